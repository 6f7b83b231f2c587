#include "levels/episode4/114/Level114.h"
#include "levels/episode4/114/Scene114.h"
#include "scenery/Accent.h"
#include "scenery/Reveal.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode4.h"
#include "scenery/world/Nature.h"
#include "scenery/world/Weathering.h"

// The crossroad at the far end of the landing, the pool before it where the small magnet lies on a column, and the
// grove behind its gate on the left. The gate is of dark timber with an iron plate at its edge; beside it runs a
// slider in a track, worked by a handle: set the small magnet on the slider, push it up to the gate's plate, and pull
// it back, and the magnet drags the gate open.
namespace tolvane::grove114 {

using namespace solids;
using namespace episode4;
using namespace at;
using L = Level114;

namespace {

constexpr float CrossZ = -40, TerraceEnd = -120;
/// The grove's wall runs along the way on the left, its gate facing the crossroad.
constexpr float GroveWallX = -18, GateZ = CrossZ - 4, GateHeight = 12;
constexpr float PoolZ = CrossZ - 26;

/// A spot on the grove's wall, `along` to the right of the gate as seen from the crossroad, facing into the grove.
Spot onGroveWall(float along, float y) {
    return onWay(GroveWallX, Landing + y, GateZ - along).yawed(-90);
}

/// The small magnet: a crimson horseshoe with granite poles, its poles down.
Shape magnetShape() {
    return ring(0.35f, 0.75f, 0.4f, Crimson, 20, -90, 90) +
           box({0.4f, 0.6f, 0.4f}, Accent, 0.04f).at(0.55f, -0.3f).withMirror();
}

} // namespace

View& buildCrossroad(Scene& scene, View& landing) {
    // The terrace runs on beyond the landing at its height, with the crossroad's paved circle.
    // It is the roof of the underground hall, on walls of granite, open where the stairwell goes down.
    const float front = LandingZ - LandingDepth / 2, wellFront = UnderWellZ + UnderWellLength / 2,
                wellBack = UnderWellZ - UnderWellLength / 2, half = LandingWidth / 2;
    const auto roof = [](float left, float right, float near, float far) {
        return capped(block({right - left, 1, near - far}, theme().stone), Moss, -Infinity, 0.9f)
            .at((left + right) / 2, Landing - 1, -(near + far) / 2);
    };
    const auto wallPiece = [](float left, float right, float near, float far) {
        return block({right - left, Landing - 1, near - far}, theme().stone.shaded(0.8f))
            .at((left + right) / 2, 0, -(near + far) / 2);
    };
    scene
        .place("Arhitecture",
               roof(-half, half, front, wellFront) + roof(-half, half, wellBack, TerraceEnd) +
                   roof(-half, UnderWellX - UnderWellWidth / 2, wellFront, wellBack) +
                   roof(UnderWellX + UnderWellWidth / 2, half, wellFront, wellBack) +
                   wallPiece(-half, -half + 1, front, TerraceEnd) + wallPiece(half - 1, half, front, TerraceEnd) +
                   wallPiece(-half, half, TerraceEnd + 1, TerraceEnd),
               onWay(0, 0, 0))
        .untouchable();
    scene
        .place("Circle", slab(polygon(24, 7), 0.1f, Granite.shaded(1.1f)) + ring(6.4f, 7, 0.15f, Bronze, 24).tilted(90),
               onWay(0, Landing, CrossZ))
        .untouchable();
    landing.zoom("Crossroad", ahead(0, Landing, CrossZ + 4));
    View& cross = scene.view("camCrossroad", ahead(0, Landing, CrossZ + 4), ahead(0, Landing + 5, PoolZ - 10));

    // The pool, with a column of granite in it on which the small magnet lies in a lacquered dish.
    scene.place("Pool_3", basin(8, 1.6f), onWay(0, Landing, PoolZ)).untouchable();
    scene
        .place("WaterPlane", plate(polygon(24, 7.4f), 0.05f, Color::hex(0x3a5a6a)).tilted(90),
               onWay(0, Landing + 1.2f, PoolZ))
        .untouchable();
    Prop& column = scene.place("PoolColumn_02", capped(block({1.8f, 5, 1.8f}, theme().stone), Moss, -Infinity, 0.9f),
                               onWay(0, Landing, PoolZ + 4));
    column.untouchable();
    Prop& dish = column.place("MagnetBase", disc(1.1f, 0.3f, Lacquer, 20).tilted(90), {0, 5.15f, 0});
    dish.untouchable();
    dish.place("MagnetPickUp", touchable(magnetShape(), 0.3f), Spot(0, 0.8f, 0).yawed(20))
        .from(cross)
        .item(L::itemKinds[L::Items::SmallMagnet]);
    props::pot(scene, "Pot13", onWay(11, Landing, CrossZ - 6)).from(cross);
    return cross;
}

void buildGroveGate(Scene& scene, View& cross) {
    // The grove's plateau behind its wall, higher than the terrace.
    scene
        .place("GrovePlatoe", capped(block({60, 1, 70}, theme().stone), Moss, -Infinity, 0.9f),
               onWay(GroveWallX - 30, Landing - 0.9f, GateZ - 10))
        .untouchable();
    View& gateView = scene.view("camGrove01", ahead(GroveWallX + 30, Landing, GateZ - 6.5f),
                                ahead(GroveWallX, Landing + 6, GateZ - 6.5f));
    cross.zoom("GroveLever", ahead(GroveWallX + 5, Landing, GateZ - 8));

    // The handle slides in a groove along the wall, right of the gate; drawn out to the right it sends the slider,
    // through the two gears between them, the other way, up to the gate. The slider rests where the handle's travel,
    // as far as keeps it under the finger, ends beside the gate.
    constexpr float GateWidth = 6.4f, Near = GateWidth / 2 - 0.6f, HandleFrom = GateWidth / 2 + 1.4f;
    const Spot grip = onGroveWall(HandleFrom, 4).moved(0, 0, -1.05f);
    Prop& handle = scene.place("GroveMagnetHandle", props::handle({1, 0}, {1.4f, 1.2f}), grip);
    handle.from(gateView);
    // Once the gate has been drawn open the handle still slides, but draws nothing any more.
    accentSpentWhen(handle, [] { return L::GroveGate->stamp >= 0; });
    const float travel = handle.fingerTravel(0.3f, {}, Vec3::right);
    handle.slides({travel, 0, 0});
    scene.decorate(props::groove({travel, 0}, 2), grip.moved(0, 0, 0.05f));

    // The slider rides in a track above the handle's groove, its two gears turning on it as it goes.
    const Spot rest = onGroveWall(Near + travel, 7).moved(0, 0, -1.05f);
    scene.decorate(box({travel + 3, 0.5f, 0.6f}, theme().trim, 0.05f).at(-travel / 2, -0.9f, 0.2f), rest);
    Prop& slider = scene.place("MagnetSliderBase", box({2.6f, 1.6f, 0.8f}, Bronze, 0.1f), rest.moved(0, 0, -0.3f));
    slider.slides({-travel, 0, 0}).untouchable();
    for (const auto& [name, x] : {std::pair{"Gear1", -0.8f}, std::pair{"Gear2", 0.8f}})
        slider.place(name, gear(0.55f, 10, 0.3f), {x, -0.9f, -0.4f}).swings(360, towardsViewer).untouchable();
    Prop& seat = slider.place("MagnetSliderTarget", touchable(rim(rectangle(1.8f, 1.2f), 0.2f, 0.2f, Accent), 0.3f),
                              {0, 0.2f, -0.45f});
    seat.from(gateView);
    accentSpentWhen(seat, [] { return L::MagnetPlaced->stamp >= 0; });
    seat.place("MagnetPlaced", magnetShape().rolled(-90), {0, 0, -0.3f}).untouchable();

    // The gate: dark timber behind the wall's line, with an iron plate at its right edge that the magnet takes hold
    // of through the opening, and that it draws in behind the wall on the right.
    // On the left the wall stops short of the first flight on the left, which climbs past its end.
    scene.decorate(episode4::wall(14, GateHeight + 2, 2).at(-GateWidth / 2 - 7, 0) +
                       episode4::wall(20, GateHeight + 2, 2).at(GateWidth / 2 + 10, 0) +
                       box({GateWidth + 2, 1.2f, 2.4f}, Lacquer, 0.1f).at(0, GateHeight + 0.6f),
                   onGroveWall(0, 0));
    Prop& gate = scene.place(
        "GroveGate",
        block({GateWidth, GateHeight, 0.8f}, Lacquer.shaded(0.7f)) +
            box({0.8f, GateHeight, 1.0f}, Granite.shaded(0.6f), 0.05f).at(GateWidth / 2 - 0.4f, GateHeight / 2) +
            leafMark(3, shining(Bronze)).at(-0.4f, GateHeight * 0.6f, -0.45f),
        onGroveWall(0, 0).moved(0, 0, 1.5f));
    gate.slides({travel, 0, 0}).untouchable();
    gateView.zoomArea("GroveEnter", onGroveWall(0, GateHeight / 2), {GateWidth, GateHeight, 2});
    props::pot(scene, "Pot21", onWay(GroveWallX + 4, Landing, GateZ + 3)).from(gateView);
}

void buildGrove(Scene& scene) {
    // Through the middle of the gateway, under its lintel.
    scene.via("GroveEnter", 0, ahead(GroveWallX + 3, Landing + GateHeight - 3, GateZ),
              ahead(GroveWallX - 30, Landing + 8, GateZ - 2));
    View& grove = scene.view("camGrove03", ahead(GroveWallX - 4, Landing, GateZ - 1),
                             ahead(GroveWallX - 30, Landing + 6, GateZ - 7));
    const Spot tree = onWay(GroveWallX - 30, Landing, GateZ - 8);
    scene.place("treeWhiteL11", maple(5, 0.8f), tree).untouchable();
    scene.place("grass02", nature::grass(3, Moss).scaled(1.6f), onWay(GroveWallX - 22, Landing, GateZ - 2))
        .untouchable();
    scene.decorate(leafLitter(12, 60, 11), tree.moved(0, 0.06f, 0));
    // Against the maple's trunk leans a pickaxe.
    scene
        .place("PickAxePickUp",
               Model{rod({0, -1.8f, 0}, {0, 1.8f, 0}, 0.2f, theme().wood) +
                     box({2.6f, 0.4f, 0.4f}, Accent, 0.1f).at(0, 1.8f) +
                     cone(6, 0.22f, 0.05f, 0.7f, Accent).rolled(90).at(1.6f, 1.8f)},
               onWay(GroveWallX - 26, Landing + 2, GateZ - 6).yawed(-60).rolled(-15))
        .from(grove)
        .touch({3.4f, 4.2f, 2})
        .item(L::itemKinds[L::Items::Pickaxe]);
    // A page caught in the maple's fork, which shakes its boughs when taken.
    scene.place("note3", props::note(), onWay(GroveWallX - 28.2f, Landing + 5.5f, GateZ - 7.4f).yawed(-75)).from(grove);
    props::pot(scene, "Pot30", onWay(GroveWallX - 22, Landing, GateZ - 14)).from(grove);
}

} // namespace tolvane::grove114
