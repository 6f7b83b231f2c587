#include "levels/episode4/125/Scene125.h"
#include "levels/episode4/125/Scene125Temples.h"
#include "scenery/Ambience.h"
#include "scenery/Scenery.h"
#include "scenery/episodes/Episode4.h"
#include "scenery/world/Weathering.h"

// The sea of the last isles, their cliffs of dark old lava under moss, the volcano that smokes over them all, and the
// order in which the place is laid out.
namespace tolvane::volcano125 {

using namespace solids;
using namespace episode4;
using namespace at;

Theme underTheAsh() {
    Theme colors = islesUnder({.zenith = Color::hex(0x4a3c52),
                               .horizon = Color::hex(0xe0946a),
                               .sun = {0.98f, 0.56f, 0.36f},
                               .skyLight = {0.46f, 0.42f, 0.5f},
                               .groundLight = {0.5f, 0.38f, 0.3f},
                               .sunDirection = {0.55f, 0.26f, -0.8f},
                               .fogDensity = 0.0022f,
                               .clouds = 0.55f});
    // The islands' rock is the volcano's: dark, with rust where the old flows cooled.
    colors.rock = Color::hex(0x4c4446);
    colors.stone = Color::hex(0x8f8a86);
    colors.water = Color::hex(0x2a3a46);
    return colors;
}

Shape teleportRing() {
    return disc(RingRadius + 2.5f, 1, theme().stone, 24).tilted(90).at(0, 0.5f) +
           ring(RingRadius, RingRadius + 1, 1.2f, theme().trim, 24).at(0, RingHeight + 1) +
           ring(RingRadius + 1, RingRadius + 1.3f, 1.4f, Bronze, 24).at(0, RingHeight + 1) +
           block({1.4f, RingHeight - RingRadius + 2, 1.6f}, theme().stone).at(-RingRadius - 0.5f, 0).withMirror();
}

ParticleSettings shimmer(Color color) {
    return {.rate = 30,
            .lifetime = 2.5f,
            .area = {RingRadius, RingRadius, 0.5f},
            .velocity = {0, 2, 0},
            .swirl = 40,
            .startSize = 0.6f,
            .endSize = 0.1f,
            .startColor = color,
            .additive = true};
}

Shape codeFace(const Level125::Code& code, float size, Paint paint) {
    const std::vector<int> on(code.begin(), code.end());
    return clues::pattern(3, 3, on, paint).scaled(size);
}

void buildLand(Scene& scene) {
    Terrain land({.center = {0, -330}, .radius = 480, .height = Water - 14, .roughness = 2, .hills = 10, .seed = 125});
    land.plateau(MainPlateau, 46).plateau(Plateau1, 74).plateau(Plateau2, PlateauRadius);
    land.plateau(Plateau3, PlateauRadius).plateau(Plateau4, PlateauRadius).plateau(Plateau5, 90);
    land.plateau(NotePlateau, 32);
    land.pad(MainPlateau, 30).pad(Plateau1, 50).pad(Plateau2, 44).pad(Plateau3, 44).pad(Plateau4, 44);
    land.pad(Plateau5, 64).pad(NotePlateau, 18);
    // Rocks stand off the islands, the skerries of old flows.
    for (const Vec3 skerry : {Vec3{-90, 2, -60}, Vec3{110, 3, -90}, Vec3{-60, 1, -240}, Vec3{120, 2, -220},
                              Vec3{-300, 4, -300}, Vec3{330, 2, -480}, Vec3{-150, 3, -520}, Vec3{160, 2, -560}})
        land.hill({skerry.x, skerry.z}, 26, 16);
    scene.decorate(land.shape() + land.stones(0.6f) +
                   land.woods({maple(1), maple(2, 0.9f), mapleShrub(5), mossyRock(6), mossyRock(7, 1.4f)}, 26));
    scene.place("Water", landforms::water(2600, theme().water), Spot(0, Water, 0)).untouchable();

    // The volcano, with the lava that runs down its flank toward the fifth plateau, and its smoke.
    scene.place("Vulcano2", landforms::mountain(VolcanoRadius, Summit.y - Water, 125), Spot(Summit.x, Water, Summit.z))
        .untouchable();
    // The lava that wells out at the volcano's foot and runs down to the field before the portal.
    scene
        .place("FlowingLava", box({9, 0.5f, 44}, glow(Color::hex(0xff6a1c), 1.4f), 0).yawed(-20),
               Spot(Plateau5.x + 48, Plateau5.y + 0.1f, Plateau5.z - 66))
        .untouchable();
    scene.emit(effects::steam(12, Color::hex(0xffb070)), Spot(Summit.x, Summit.y - 4, Summit.z));
    scene.emit(effects::steam(60, Color::hex(0x3a3234)), Spot(Summit.x, Summit.y - 6, Summit.z));
    scene.emit(effects::steam(30, Color::hex(0x6a5a56)), Spot(Summit.x + 20, Summit.y - 10, Summit.z + 10));
    scene.decorate(landforms::skyline(landforms::Skyline::Mountains, 125, 900, 120));
    scene.emit(fallingLeaves(70), Spot(Plateau1.x, Plateau1.y + 30, Plateau1.z));
    ambience::birds(scene, Spot(0, 90, -300), 40, theme().ink);
}

void buildPlace(Scene& scene) {
    buildLand(scene);
    buildStart(scene);
    View& plateau1 = buildFirstPlateau(scene);
    buildTemple1(scene, plateau1);
    buildTemple2(scene, buildPlateau(scene, 2), templeSite(2));
    buildTemple3(scene, buildPlateau(scene, 3), templeSite(3));
    buildTemple4(scene, buildPlateau(scene, 4), templeSite(4));
    buildVolcano(scene);
    buildNotePlateau(scene);
}

} // namespace tolvane::volcano125
