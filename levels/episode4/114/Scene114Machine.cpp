#include "levels/episode4/114/Level114.h"
#include "levels/episode4/114/Scene114.h"
#include "scenery/Accent.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode4.h"
#include "scenery/world/Weathering.h"

#include <algorithm>

// The big magnet on the right of the crossroad: a crane of dark timber on a granite pillar, whose great horseshoe
// magnet holds a slab of granite down over the stairwell to the underground. The key of the last arrow grid, set in the
// socket on the pillar that has its shape, turns the crane aside with the slab, and a shard of the floor gives way
// below.
namespace tolvane::grove114 {

using namespace solids;
using namespace episode4;
using namespace at;
using L = Level114;

namespace {

constexpr float CrossZ = -40;
/// The stairwell down to the underground, and the crane's pillar on its right.
constexpr float WellX = UnderWellX, WellZ = UnderWellZ, WellWidth = UnderWellWidth, WellLength = UnderWellLength;
constexpr float PillarX = WellX + 10, PillarHeight = 9, ArmLength = 10;
/// The crane's arm turns aside by this much when the machine runs, and the slab rises under the magnet.
constexpr float Swing = 100, SlabLift = 1.5f;
/// The machine is stamped only this far, and has run all its way by then.
constexpr float Run = 0.2f;

float share(float value) {
    return std::clamp(value / Run, 0.0f, 1.0f);
}

} // namespace

void buildMachine(Scene& scene, View& cross) {
    // The stairwell: a pit in the terrace, its stairs going down ahead.
    scene
        .place("BigMagnetStairs", steps(WellWidth - 1, 7, WellLength - 1).at(0, -7, WellLength / 2 - 0.5f),
               onWay(WellX, Landing, WellZ))
        .untouchable();
    scene.decorate(rim(rectangle(WellWidth + 1.2f, WellLength + 1.2f), 0.6f, 0.3f, Granite.shaded(0.7f)).tilted(90),
                   onWay(WellX, Landing + 0.05f, WellZ));
    scene
        .place("FloorShard", plate(WellWidth - 1.2f, 2.4f, 0.4f, theme().stone.shaded(0.8f)).tilted(90),
               onWay(WellX, Landing - 0.2f, WellZ - WellLength / 2 + 1.6f))
        .moves([](float v) { return Spot(0, -3 * share(v), 0).tilted(25 * share(v)); })
        .untouchable();

    // The pillar and the crane on it, which turns about the pillar's top.
    const Spot pillar = onWay(PillarX, Landing, WellZ);
    scene.decorate(capped(block({3.4f, PillarHeight, 3.4f}, theme().stone), Moss, -Infinity, 0.9f), pillar);
    Prop& crane = scene.place("BigMagnetBase",
                              disc(1.8f, 0.6f, Bronze, 16).tilted(90).at(0, 0.3f) +
                                  box({ArmLength + 2, 1, 1.2f}, Lacquer.shaded(0.8f), 0.1f).at(-ArmLength / 2, 1.1f),
                              pillar.moved(0, PillarHeight, 0));
    crane.moves([](float v) { return Spot().yawed(Swing * share(v)); }).untouchable();
    Prop& magnet = crane.place("MagnetBig",
                               ring(1.2f, 2.4f, 1.4f, Crimson, 20, -90, 90) +
                                   box({1.2f, 2.2f, 1.4f}, Granite, 0.05f).at(1.8f, -1.1f).withMirror() +
                                   rod({0, 2.4f, 0}, {0, 6.2f, 0}, 0.2f, theme().trim),
                               {-ArmLength, -5.55f, 0});
    magnet.untouchable();
    // The slab hangs from the magnet's poles, down over the stairwell.
    magnet.place("BigBlock", block({WellWidth + 1, 1.2f, WellLength + 1}, theme().stone.shaded(0.9f)), {0, -3.4f, 0})
        .moves([](float v) { return Spot(0, SlabLift * share(v), 0); })
        .untouchable();

    // The socket on the pillar's face towards the crossroad, cut to the key's three corners.
    Prop& base =
        scene.place("KeyMagnetBase", plate(2.6f, 2.6f, 0.3f, Lacquer) + rim(rectangle(2.6f, 2.6f), 0.2f, 0.4f, Bronze),
                    onWay(PillarX, Landing + 5, WellZ + 1.75f));
    base.untouchable();
    View& close = base.closeUp("camMagnet02", {8, 10});
    scene.via("BigMagnet", 0, ahead(PillarX - 6, Landing + View::EyeHeight, CrossZ),
              ahead(PillarX, Landing + 5, WellZ));
    cross.zoom("BigMagnet", ahead(PillarX - 3, Landing, WellZ + 8));
    Prop& target = base.place("keyPlacedTarget",
                              touchable(plate(polygon(3, 0.95f), 0.1f, theme().panel) +
                                            stroke(polygon(3, 1.0f), 0.12f, 0.05f, Accent, true).at(0, 0, -0.1f),
                                        0.4f),
                              {0, 0, -0.35f});
    target.from(close);
    accentSpentWhen(target, [] { return L::keyPlaced->visible; });
    target.place("keyPlaced", props::key(polygon(3, 0.8f)), {0, 0, -0.2f}).untouchable();
    scene.view("camMagnetCinema", ahead(WellX - 14, Landing + 4, WellZ + 18), ahead(WellX + 4, Landing + 3, WellZ - 2));

    // The way down, open once the slab has gone.
    cross.zoomArea("Underground", onWay(WellX, Landing + 1, WellZ), {WellWidth, 2, WellLength});
    scene
        .place("GroundedCube", block({2.2f, 2.2f, 2.2f}, theme().stone.shaded(0.75f)) + mossyRock(4, 0.4f).at(0, 2.2f),
               onWay(PillarX + 4, Landing, WellZ + 4).yawed(20))
        .untouchable();
    scene
        .place("Cube", block({1.6f, 1.6f, 1.6f}, theme().stone.shaded(0.85f)),
               onWay(PillarX + 3.5f, Landing, WellZ - 3).yawed(40))
        .untouchable();
    props::pot(scene, "Pot32", onWay(-7, Landing, CrossZ - 10)).from(cross);
}

} // namespace tolvane::grove114
