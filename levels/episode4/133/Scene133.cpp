#include "levels/episode4/133/Level133.h"
#include "scenery/Ambience.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode4.h"
#include "scenery/world/Weathering.h"

#include <fmt/format.h>

// The islands' secret: a walled court of grey granite on a small isle, open to the evening, its paving filled by a
// spiral of clay pots that coils inwards to a golden one on a pedestal. By the court's gate, under the maples, a great
// urn and a little chamber pot on its stand keep watch; from the gate's threshold the whole coil is seen.
namespace tolvane {
namespace {

using namespace solids;

constexpr float StartZ = 86, PottyZ = 64, PorchZ = 44, GateZ = 24, CourtZ = -28, BackZ = -82;
constexpr float CourtHalfWidth = 52, WallHeight = 9, Threshold = 5, WaterLevel = -3;
/// The coil: its outer end, its turns this far apart, and the pots this far from each other along it.
constexpr float CoilOuter = 44, CoilTurn = 7, PotPitch = 6.5f;
constexpr float PedestalHeight = 3;

/// A late and golden hour over the isle, the sun low behind the court and the haze warm.
constexpr Theme goldenHour = episode4::islesUnder({.zenith = Color::hex(0x4a4a7a),
                                                   .horizon = Color::hex(0xf3c58a),
                                                   .sun = {0.98f, 0.78f, 0.5f},
                                                   .skyLight = {0.5f, 0.5f, 0.62f},
                                                   .groundLight = {0.6f, 0.5f, 0.38f},
                                                   .sunDirection = {0.5f, 0.35f, -0.8f},
                                                   .fogDensity = 0.003f,
                                                   .clouds = 0.35f});

Vec3 courtMiddle() {
    return ahead(0, 0, CourtZ);
}

/// The pots' places along the coil, from its outer end before the gate inwards, each the same walk from the last.
std::vector<Vec3> coil(int count) {
    std::vector<Vec3> places;
    float angle = 0;
    for (int i = 0; i < count; ++i) {
        const float radius = CoilOuter - CoilTurn * angle / 360;
        const Vec2 around = onCircle(radius, angle);
        places.push_back(ahead(around.x, 0, CourtZ + around.y));
        angle += PotPitch / radius * 180 / Pi;
    }
    return places;
}

void buildLand(Scene& scene) {
    Terrain land = episode4::ground({0, 0}, 200, 17);
    land.pad(ahead(0, 0, StartZ), 30, 24)
        .pad(ahead(0, 0, PottyZ), 36, 26)
        .pad(courtMiddle(), CourtHalfWidth + 12, -BackZ + GateZ + 20);
    land.path({ahead(0, 0, StartZ + 10), ahead(-3, 0, PottyZ + 14), ahead(0, 0, GateZ + 4)});
    scene.decorate(episode4::dress(land, 26));
    episode4::sky(scene, south, WaterLevel, 17);
    for (const Vec3 at : {ahead(-22, 0, StartZ - 8), ahead(24, 0, StartZ - 20), ahead(-30, 0, PottyZ + 4),
                          ahead(30, 0, PottyZ - 6), ahead(-60, 0, CourtZ + 30), ahead(62, 0, CourtZ - 10)})
        scene.decorate(episode4::maple(int(at.x + at.z) & 7, 0.9f), Spot(at).yawed(at.z * 7));
    for (const Vec3 patch : {ahead(0, 0, StartZ - 6), ahead(-6, 0, PottyZ - 2), ahead(8, 0, PorchZ)})
        scene.decorate(episode4::leafLitter(14, 50, int(patch.z)), Spot(patch).moved(0, 0.05f, 0));
    scene.emit(episode4::fallingLeaves(50), onWay(0, 30, PottyZ));
    ambience::birds(scene, onWay(0, 80, CourtZ), 24, theme().ink);
}

/// The court's four walls round the coil, its gate facing the way, and a pagoda over the back wall.
void buildCourt(Scene& scene) {
    const float depth = GateZ - BackZ, side = (CourtHalfWidth * 2 - 18) / 2;
    scene.decorate(episode4::wall(side, WallHeight).at(-(9 + side / 2), 0, 0).withMirror(), onWay(0, 0, GateZ));
    scene.decorate(episode4::wall(CourtHalfWidth * 2, WallHeight), onWay(0, 0, BackZ));
    scene.decorate(episode4::wall(depth, WallHeight).yawed(90).at(CourtHalfWidth, 0, 0).withMirror(),
                   onWay(0, 0, (GateZ + BackZ) / 2));
    scene.decorate(episode4::gateway(16, 18), onWay(0, 0, GateZ));
    // The threshold is a broad granite step, from which the coil is seen whole.
    scene.decorate(block({18, Threshold, 12}, theme().stone.shaded(0.85f)), onWay(0, 0, GateZ + 4));
    scene.decorate(episode4::steps(10, Threshold, 8), onWay(0, 0, GateZ + 14).yawed(180));
    scene.decorate(episode4::pagoda(5, 16), onWay(-18, 0, BackZ - 20));
    scene.decorate(episode4::hall(34, 16, 18), onWay(28, 0, BackZ - 16));
    for (const float x : {-CourtHalfWidth + 6, CourtHalfWidth - 6})
        for (const float z : {GateZ - 6, BackZ + 6}) scene.decorate(episode4::lantern(6), onWay(x, 0, z));
    scene
        .place("Plane", block({CourtHalfWidth * 2, 0.3f, depth}, theme().path, 0.05f), onWay(0, 0, (GateZ + BackZ) / 2))
        .untouchable();
    scene.place("Cube", prism(16, 6, 0.8f, theme().stone.shaded(0.9f)), Spot(courtMiddle())).untouchable();
}

/// The way up to the court from the landing, between the maples.
View& buildLanding(Scene& scene) {
    View& start = scene.view("camMain", ahead(0, 0, StartZ + 6), ahead(0, 8, GateZ));
    scene.decorate(episode4::pontoon(10, 26, 6), onWay(-2, 0.2f, StartZ + 30).yawed(180));
    scene.decorate(episode4::boat(13).yawed(75), onWay(-14, WaterLevel + 0.8f, StartZ + 22));
    scene.decorate(episode4::stele(4, 8) + episode4::leafMark(2.2f, shining(episode4::Bronze)).at(0, 5, -0.65f),
                   onWay(9, 0, StartZ - 10).yawed(-20));
    return start;
}

/// Before the gate: a great urn on the left, and on the right, on a stand of its own, the little chamber pot that
/// gave the court its name among the builders.
View& buildPorch(Scene& scene, View& landing) {
    View& porch = scene.view("camPotty", ahead(0, 0, PottyZ), ahead(0, 4, PorchZ - 6));
    landing.zoom("PottyZoom");
    const Spot urn = onWay(-8.5f, 0, PorchZ);
    scene.decorate(prism(10, 3, 1, theme().stone.shaded(0.8f)), urn);
    props::pot(scene, "PottyBreak", urn.moved(0, 1, 0)).from(porch);
    const Spot stand = onWay(8.5f, 0, PorchZ);
    scene.place("ThePottyBreak", block({3.4f, 3, 3.4f}, theme().stone.shaded(0.8f)), stand).untouchable();
    const Shape potty = prism(14, 1.2f, 1.1f, theme().crystal) +
                        ring(1.2f, 1.45f, 0.25f, theme().crystal, 14).at(0, 1.1f) +
                        ring(0.35f, 0.55f, 0.25f, theme().crystal, 10).rolled(90).at(1.55f, 0.6f);
    scene.place("ThePotty", potty, stand.moved(0, 3, 0)).untouchable();
    scene.place("Empty", Model{}, stand.moved(0, 5, 0)).untouchable();
    const Spot spade = onWay(13, 0, PorchZ + 3).yawed(-30);
    scene.decorate(episode4::leafLitter(3, 24, 5), spade);
    scene.place("SpadeInventory", episode4::spade(), spade.moved(0.8f, 1, 0).rolled(-18)).untouchable();
    return porch;
}

/// The threshold of the gate, and the coil of pots that fills the court, the first of them nearest.
View& buildCoil(Scene& scene, View& porch) {
    View& inside = scene.view("camInside", ahead(0, Threshold, GateZ + 1), ahead(0, 0, CourtZ + 22));
    porch.zoom("InsideZoom");
    const std::vector<Vec3> places = coil(Level133::PotsInTheRow - 1);
    for (std::size_t i = 0; i < places.size(); ++i) {
        const std::string name = fmt::format("Pot{:03}", i);
        props::pot(scene, name, Spot(places[i]).yawed(float(i) * 37)).from(inside);
    }
    return inside;
}

/// The golden pot on its pedestal in the coil's heart, and the view of the whole court from above at the end.
void buildHeart(Scene& scene, View& inside) {
    View& heart = scene.view("camGold", ahead(0, 0, CourtZ + 14), ahead(0, PedestalHeight + 2, CourtZ));
    inside.zoom("GoldZoom", ahead(0, 0, CourtZ + 9));
    const Spot pedestal = Spot(courtMiddle()).moved(0, 0.8f, 0);
    scene
        .place("GoldenPotPedestal",
               prism(12, 2.6f, PedestalHeight, theme().stone) +
                   prism(12, 2.9f, 0.3f, shining(episode4::Gold)).at(0, PedestalHeight - 0.3f),
               pedestal)
        .untouchable();
    props::gildedPot(scene, "Pot120", pedestal.moved(0, PedestalHeight, 0)).from(heart);
    scene.emit(effects::sparks(episode4::Gold), pedestal.moved(0, PedestalHeight + 5, 0));
    scene.view("camGoldFinish", ahead(0, 30, CourtZ + 44), ahead(0, 0, CourtZ));
}

} // namespace

template <>
void buildLevelScene<133>() {
    Scene scene(133, Level133::bindings, Level133::zooms, goldenHour);
    buildLand(scene);
    buildCourt(scene);
    View& landing = buildLanding(scene);
    View& porch = buildPorch(scene, landing);
    View& inside = buildCoil(scene, porch);
    buildHeart(scene, inside);
    scene.finish();
}

} // namespace tolvane
