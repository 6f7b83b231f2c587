#include "levels/episode5/154/Scene154.h"

#include "scenery/Accent.h"
#include "scenery/Ambience.h"

// The wreck beach, on a golden late afternoon. A ship lies broadside across the far end of a long beach, her hold
// shut. On the way there a gate between two red cliffs is worked by a ship's wheel and its ring, and behind it, beside
// the portal, a barrel holds an arrow; the crossbow on the wreck's deck shoots it through the rope that holds the
// cargo gate shut. Below deck three tables of gears, turned home one after another, give up a cannonball; three
// grids of prisms on the beach free the cannon's lever; and the cannon, fired, blows the rocks off the old chest whose
// lid of nine signs keeps the portal's key.
namespace tolvane {

using namespace solids;
using namespace episode5;
using namespace scene154;

namespace {

/// The fifth day's late afternoon: the sun low in the west over the walker's right, long shadows, a warm haze.
constexpr Theme golden = lagoonAt({.zenith = Color::hex(0x4f7cb8),
                                   .horizon = Color::hex(0xf2cf96),
                                   .sun = {1.25f, 0.96f, 0.66f},
                                   .skyLight = {0.56f, 0.56f, 0.66f},
                                   .groundLight = {0.78f, 0.64f, 0.5f},
                                   .sunDirection = {-0.78f, 0.28f, -0.56f},
                                   .fogDensity = 0.0019f,
                                   .clouds = 0.25f});

constexpr float Water = -3;

void buildLand(Scene& scene) {
    Terrain land = episode5::ground({0, -10}, 130, 154);
    land.pad(ahead(0, 0, StartZ - 30), 70, 130);
    land.pad(ahead(16, 0, -70), 80, 60);
    scene.decorate(episode5::dress(land, 16));
    scene.place("Plane", plate(60, 40, 0.1f, theme().ground.shaded(0.96f), 0.02f).laidFlat(), onWay(0, 0.02f, 40))
        .untouchable();
    scene
        .place("Circle", plate(polygon(16, 9), 0.1f, theme().ground.shaded(1.04f), 0.02f).laidFlat(),
               onWay(0, 0.03f, 12))
        .untouchable();
    scene.attach("water", landforms::water(1600, 1400), onWay(0, Water, -120));
    episode5::sky(scene, south, Water, 11);
    scene.emit(spray(80), onWay(-60, Water + 1, -40));
    ambience::birds(scene, onWay(0, 60, -40), 30, Shell);
    // The beach is walled on the left by the red cliffs, and the sea lies open on the right.
    scene.place("StoneCliff_1", cliff(70, 34, 18, 3), onWay(-50, 0, -8).yawed(90)).untouchable();
    scene.place("StoneCliff_2", cliff(46, 30, 16, 5), onWay(-44, 0, -60).yawed(90)).untouchable();
    scene.place("WaterRock", seaRock(4, 2.4f), onWay(120, Water, 20)).untouchable();
    scene.place("Cube", block({6, 3, 6}, Sandstone), onWay(12, 0, 50).yawed(20)).untouchable();
    scene.place("Post", mooring(7), onWay(9, 0, 64)).untouchable();
}

void buildDressing(Scene& scene) {
    for (const auto& [name, leaves, at] : {std::tuple{"palm1_1", "palmleaves1_1", onWay(-22, 0, 60)},
                                           std::tuple{"palm1_2", "palmleaves1_2", onWay(24, 0, 40)},
                                           std::tuple{"palm1_3", "palmleaves1_3", onWay(-30, 0, 30)}}) {
        Prop& trunk = scene.place(name, palm(int(at.position.z) & 3), at.yawed(at.position.x * 5));
        trunk.untouchable();
        trunk.place(leaves, {}, {0, 27, 0}).untouchable();
    }
    scene.place("leaves1", shrub(2), onWay(-18, 0, 54)).untouchable();
    scene.place("leaves2", shrub(4), onWay(20, 0, 58)).untouchable();
    scene.place("grass1", shrub(5), onWay(-10, 0, 26)).untouchable();
    scene.place("grass2", shrub(6), onWay(8, 0, 2)).untouchable();
    const std::tuple<const char*, float, float, float> rocks[] = {
        {"rockLime1", -20, 8, 1.4f},  {"rockLime2", 28, -2, 1.1f}, {"rockLime3", -8, -38, 1.2f},
        {"sandRock1", -34, 48, 1.6f}, {"sandRock2", 32, 20, 1.3f}, {"sandRock3", -28, -24, 1.8f},
        {"sandRock4", 86, -4, 1.5f},  {"sandRock5", 4, -46, 0.9f},
    };
    for (const auto& [name, x, z, size] : rocks)
        scene.place(name, seaRock(int(x + z) & 7, size), onWay(x, 0, z)).untouchable();
    for (int i = 1; i <= 3; ++i)
        scene
            .place(numbered("starFish", i), glyphs::star(Coral).laidFlat().scaled(0.9f),
                   onWay(-14.0f + 9 * float(i), 0.08f, 22 - 5 * float(i)).yawed(float(i) * 40))
            .untouchable();
}

} // namespace

// The landing: the first page under a starfish, which a tap sends sliding off it.
View& scene154::buildBeach(Scene& scene) {
    View& start = scene.view("camMain", ahead(0, 0, StartZ + 4), ahead(0, 6, 36));
    const Spot page = onWay(-6, 0.05f, StartZ - 16).yawed(-20);
    scene.decorate(plate(polygon(9, 3.4f), 0.3f, theme().ground.shaded(0.9f), 0.1f).laidFlat(), page);
    scene.place("note1", props::note(), page.moved(0, 0.35f, 0).tilted(90)).from(start);
    Prop& star = scene.place("starFishMover", glyphs::star(Accent).laidFlat().scaled(2.6f).at(0, 0.5f, 0), page);
    star.slides({-5, 0, 3}).from(start).touch(0.3f);
    for (const auto& [name, x, z] : {std::tuple{"barrel11", -12.0f, 62.0f}, {"barrel12", 11.0f, 64.0f}})
        props::barrel(scene, name, onWay(x, 0, z)).from(start);
    return start;
}

Shape scene154::gear(float radius) {
    Shape wheel = disc(radius * 0.8f, 0.5f, Brass, 24);
    for (int tooth = 0; tooth < 12; ++tooth)
        wheel += box({radius * 0.28f, radius * 0.3f, 0.5f}, Brass, 0.03f)
                     .at(0, radius * 0.86f, 0)
                     .rolled(30.0f * float(tooth));
    wheel += disc(radius * 0.5f, 0.3f, Accent, 20).at(0, 0, -0.3f);
    wheel += glyphs::arrow(theme().ink).scaled(radius * 0.9f).at(0, radius * 0.1f, -0.8f);
    return wheel;
}

template <>
void buildLevelScene<154>() {
    Scene scene(154, Level154::bindings, Level154::zooms, golden);
    buildLand(scene);
    buildDressing(scene);
    View& start = buildBeach(scene);
    View& beach1 = scene.view("camBeach1", ahead(0, 0, 44), ahead(0, 5, 8));
    View& beach2 = scene.view("camBeach2", ahead(0, 0, 14), ahead(-2, 6, -20));
    View& beach3 = scene.view("camBeach3", ahead(18, 0, -4), ahead(28, 6, -34));
    View& strand = scene.view("camStrand", ahead(27, 0, -28), ahead(27, 9, -56));
    buildCannonAndChest(scene, beach1);
    View& gate = buildGate(scene, beach2);
    buildPieces(scene, beach3);
    buildShip(scene, strand);
    (void)gate;

    start.zoom("zoomBeach1", ahead(0, 0, 47));
    scene.via("zoomBeach1", 0, ahead(0, 12, 62), ahead(0, 6, 30));
    beach1.zoom("zoomBeach2", ahead(0, 0, 17));
    beach2.zoom("zoomBeach3", ahead(14, 0, -1));
    scene.via("zoomBeach3", 0, ahead(8, 12, 6), ahead(16, 6, -20));
    beach3.zoom("zoomStrand", ahead(26, 0, -25));
    scene.finish();
}

} // namespace tolvane
