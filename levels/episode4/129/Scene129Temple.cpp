#include "core/LooksAlongItsWay.h"
#include "levels/episode4/129/Level129.h"
#include "levels/episode4/129/Scene129.h"
#include "scenery/Accent.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode4.h"
#include "scenery/props/Controls.h"
#include "scenery/props/Fixtures.h"
#include "scenery/world/Weathering.h"

#include <string>

// The temple: a granite plinth that holds the basement, with a terrace and a door on its north face, and on it a tower
// of dark timber, five storeys round a shaft. A laser climbs the shaft from the basement; a lid over the shaft on
// each floor stops it, and each floor's board, once solved, slides its lid aside. The stairs up run along the east and
// west walls by turns.
namespace tolvane::ridge129 {

using namespace solids;
using namespace episode4;
using L = Level129;

namespace {

constexpr float Z = Layout::TempleZ, Half = Layout::Half, Shaft = Layout::ShaftSize, LidHeight = Layout::Lid;
constexpr float Slab = 1.5f, WellWidth = 6, WellLength = 22;
/// The door in the plinth's north face sinks into its footing as its grip is pulled down.
constexpr float DoorWidth = 8, DoorHeight = 15, DoorGripHeight = 4, DoorHeld = 0.55f;

/// The side on which the stairs from floor `floor` (0 the ground floor) rise to the next: east, then west by turns.
float stairSide(int floor) {
    return floor % 2 == 0 ? 1.0f : -1.0f;
}

/// A floor of the tower: a granite slab with the shaft through its middle and, where a stair comes up through it, a
/// well on that side.
Shape floorSlab(std::initializer_list<float> wells) {
    std::vector<Rect> openings{{-Shaft / 2, -Shaft / 2, Shaft, Shaft}};
    for (float side : wells)
        openings.push_back({side * Layout::StairX - WellWidth / 2, -WellLength / 2, WellWidth, WellLength});
    return piercedPlate({2 * Half, 2 * Half}, openings, Slab, theme().stone.shaded(0.92f))
        .tilted(90)
        .at(0, -Slab / 2, 0);
}

/// The curb round the shaft on a floor, on which the lid lies.
Shape shaftCurb() {
    Shape curb;
    for (float side : {-1.0f, 1.0f}) {
        curb += block({Shaft + 2, LidHeight, 1}, theme().stone.shaded(0.8f)).at(0, 0, side * (Shaft / 2 + 0.5f));
        curb += block({1, LidHeight, Shaft}, theme().stone.shaded(0.8f)).at(side * (Shaft / 2 + 0.5f), 0, 0);
    }
    return curb;
}

/// A lid over the shaft, a slab of bronze-bound timber.
Shape shaftLid(float width) {
    return block({width, 0.6f, Shaft + 0.6f}, Lacquer.shaded(0.7f)) +
           box({width, 0.15f, 0.4f}, Bronze, 0.05f).at(0, 0.6f, 0);
}

/// The tower's posts, parapet and eaves round a storey.
Shape storey(float height, bool walled) {
    Shape shape;
    for (float x : {-Half + 0.6f, -Half / 3, Half / 3, Half - 0.6f})
        for (float z : {-Half + 0.6f, Half - 0.6f}) {
            shape += block({1.1f, height, 1.1f}, theme().trim).at(x, 0, z);
            shape += block({1.1f, height, 1.1f}, theme().trim).at(z, 0, x);
        }
    if (walled) return shape;
    for (float side : {-1.0f, 1.0f}) {
        shape += block({2 * Half, 1.2f, 0.4f}, theme().wood).at(0, 0, side * (Half - 0.6f));
        shape += block({0.4f, 1.2f, 2 * Half}, theme().wood).at(side * (Half - 0.6f), 0, 0);
    }
    // The eaves that ring the storey's ceiling, their tiles dark over the lake.
    for (float side : {-1.0f, 1.0f}) {
        shape += box({2 * Half + 8, 0.6f, 4}, theme().panel, 0.1f).at(0, height - 0.4f, side * (Half + 2));
        shape += box({4, 0.6f, 2 * Half}, theme().panel, 0.1f).at(side * (Half + 2), height - 0.4f, 0);
    }
    return shape;
}

/// The ground floor's furnishings, in the floor's own frame with the door at -z: against the far wall between the
/// stairs' wells an altar of dark timber under a hanging banner with the builders' leaf and two lanterns beside it,
/// and a bench against each side of the door, all clear of the wells and of the shaft.
Shape groundFloorFurnishings() {
    const float back = Half - 1.6f;
    Shape room = block({8, 3, 2.6f}, theme().trim).at(0, 0, back - 1.3f) +
                 box({8.6f, 0.3f, 3.0f}, theme().wood, 0.05f).at(0, 3.1f, back - 1.3f);
    room += plate(3.6f, 7, 0.15f, Crimson.shaded(0.8f)).at(0, 8, back) +
            box({4.2f, 0.3f, 0.3f}, theme().wood, 0.05f).at(0, 11.6f, back - 0.2f) +
            leafMark(2.4f, Gold).at(0, 8.6f, back - 0.2f);
    for (const float side : {-1.0f, 1.0f}) {
        room += lantern(4.5f).at(side * 5.5f, 0, back - 1.5f);
        room += bench().yawed(180).at(side * 9.8f, 0, -(Half - 2.6f));
    }
    return room;
}

void placeDoor(Scene& scene, View& entrance) {
    constexpr float F0 = Layout::Floor0;
    const Spot at = onWay(0, F0, Layout::DoorZ);
    Prop& door = scene.place("doorTriM", block({DoorWidth, DoorHeight, 0.8f}, Lacquer.shaded(0.75f)), at);
    door.decorate(box({DoorWidth, 0.6f, 0.3f}, Bronze, 0.05f), {0, DoorHeight - 1.5f, -0.5f});
    // The triangle of the builders, point down: the way that the door goes.
    door.place("sliderCol", glyphs::triangle(Gold).rolled(180).scaled(2.2f), {0, 8.5f, -0.5f}).untouchable();
    Prop& grip =
        door.place("sliderHandle", touchable(props::handle({}, {3, 1.2f}).shape, 1), {0, DoorGripHeight, -0.6f});
    grip.from(entrance);
    door.slidesThenRuns({0, -(DoorHeight - 0.4f), 0}, grip.fingerTravel(L::DoorGain, {}, Vec3::down), DoorHeld);
    door.from(entrance).untouchable();
    entrance.zoomArea("zoomFloor0", at.moved(0, DoorHeight / 2, 0.5f), {DoorWidth, DoorHeight, 1});
}

} // namespace

std::vector<View*> buildTemple(Scene& scene) {
    constexpr float B = Layout::FloorB, F0 = Layout::Floor0;
    const Spot centre = onWay(0, 0, Z);
    // The plinth: four walls of granite round the basement, the ground floor's slab over it, the door in its north
    // face.
    Shape plinth;
    for (float side : {-1.0f, 1.0f}) {
        plinth += wall(2 * Half, F0 - B, 2).at(0, B, side * (Half - 1)).yawed(0);
        plinth += wall(2 * Half, F0 - B, 2).yawed(90).at(side * (Half - 1), B, 0);
    }
    scene.decorate(plinth, centre);
    scene
        .place("floorB", block({2 * Half - 2, 1, 2 * Half - 2}, theme().stone.shaded(0.85f)).at(0, -1, 0),
               centre.moved(0, B, 0))
        .untouchable();
    // The ground floor: walls with the door in the north, which is the centre's local -z as it faces south, and the
    // wells of both stairs, down to the west, up to the east.
    scene.place("floor0", floorSlab({-1, 1}), centre.moved(0, F0, 0)).untouchable();
    Shape groundWalls =
        wall(2 * Half, 16, 1.6f).at(0, 0, Half - 0.8f) + wall(2 * Half, 16, 1.6f).yawed(90).at(Half - 0.8f, 0, 0) +
        wall(2 * Half, 16, 1.6f).yawed(90).at(-(Half - 0.8f), 0, 0) +
        (wall(Half - DoorWidth / 2 - 1, 16, 1.6f).at((Half + DoorWidth / 2 + 1) / 2, 0, -(Half - 0.8f))).withMirror() +
        block({DoorWidth + 2, 16 - DoorHeight, 1.6f}, theme().stone).at(0, DoorHeight, -(Half - 0.8f));
    scene.decorate(groundWalls + storey(Layout::Floor1 - F0, true) + groundFloorFurnishings(), centre.moved(0, F0, 0));
    scene.place("floorAlt0", floorSlab({stairSide(0)}), centre.moved(0, Layout::Floor1, 0)).untouchable();
    scene.decorate(floorSlab({stairSide(1)}), centre.moved(0, Layout::Floor2, 0));
    scene.place("floor3", floorSlab({stairSide(2)}), centre.moved(0, Layout::Floor3, 0)).untouchable();
    scene.place("floor4", floorSlab({stairSide(3)}), centre.moved(0, Layout::FloorTop, 0)).untouchable();
    for (int f = 1; f < 5; ++f)
        scene.decorate(storey(FloorHeights[f + 1] - FloorHeights[f], false), centre.moved(0, FloorHeights[f], 0));
    // The top floor's hall and the tower's crown.
    scene.decorate(storey(16, false) + roof(2 * Half + 10, 2 * Half + 10, 8).at(0, 16, 0) + pagoda(2, 10).at(0, 24, 0),
                   centre.moved(0, Layout::FloorTop, 0));

    // The shaft: its curbs on every floor, the emitter at its foot and the beam up it.
    for (int f = 1; f < 6; ++f) scene.decorate(shaftCurb(), centre.moved(0, FloorHeights[f], 0));
    scene.decorate(block({Shaft + 2, 1, Shaft + 2}, theme().trim) + props::emitter(1.4f).at(0, 1, 0),
                   centre.moved(0, B, 0));
    scene.place("laserBeam0", rod({}, {0, 100, 0}, 0.35f, Energy, 8), centre.moved(0, Layout::Emitter, 0))
        .orient(Vec3::right, Vec3::up)
        .untouchable();
    Prop& hatch = scene.place("laserHatch", {}, centre.moved(0, F0 + LidHeight, 0));
    hatch.untouchable();
    for (float side : {-1.0f, 1.0f})
        hatch
            .place(side < 0 ? "laserHatchL" : "laserHatchR", shaftLid(Shaft / 2 + 0.3f),
                   {side * (Shaft / 4 + 0.15f), 0, 0})
            .glides({side * (Shaft / 2 + 1), 0, 0})
            .untouchable();
    const char* lids[] = {"A1Blocker", "A2Blocker", "A3Blocker"};
    for (int f = 0; f < 3; ++f)
        scene.place(lids[f], shaftLid(Shaft + 0.6f), centre.moved(0, FloorHeights[f + 2] + LidHeight, 0))
            .glides({stairSide(f + 1) * -(Shaft + 1.5f), 0, 0})
            .untouchable();

    // The views of the floors, each from the north side looking south over the shaft.
    std::vector<View*> floors;
    const char* cameras[] = {"camFloorB", "camFloor0", "camFloor1", "camFloor2", "camFloor3", "camFloorTop"};
    for (int f = 0; f < 6; ++f) {
        const float y = FloorHeights[f];
        // A floor with a board looks a little towards it; the board of floor f stands on the side of its number's
        // parity, as the boards' builder puts it.
        const float towards = f >= 2 ? ((f - 1) % 2 == 1 ? 2.5f : -2.5f) : 0;
        floors.push_back(&scene.view(cameras[f], ahead(0, y, Z + Half - 4), ahead(towards, y + 6, Z - Half)));
    }
    View& entrance = const_cast<View&>(scene.destination("zoomTempleEntrance"));
    placeDoor(scene, entrance);

    // The stairs: down to the basement along the west wall from its head in the south, and up by turns along the east
    // and the west from their feet in the south, so that every way starts ahead of the floor's view.
    scene.decorate(steps(WellWidth - 1, F0 - B, WellLength - 2).yawed(180),
                   onWay(-Layout::StairX, B, Z + WellLength / 2 - 1));
    for (int f = 1; f < 5; ++f)
        scene.decorate(steps(WellWidth - 1, FloorHeights[f + 1] - FloorHeights[f], WellLength - 2),
                       onWay(stairSide(f - 1) * Layout::StairX, FloorHeights[f], Z - WellLength / 2 + 1));
    // Each way climbs or goes down its flight northwards and turns round at its end to look over the floor.
    const auto stairway = [&](const char* zoom, View& from, float x, float low, float high, int count) {
        from.zoom(zoom, ahead(x, low, Z - WellLength / 2 - 1.5f));
        for (int v = 0; v < count; ++v) {
            const float t = float(v) / float(count - 1);
            const float y = low + (high - low) * std::min(1.0f, t * 1.15f) + View::EyeHeight;
            const float z = Z - WellLength / 2 + t * (WellLength - 4);
            const Vec3 lookAt =
                v + 1 < count ? ahead(x, y + (high > low ? 2.0f : -3.0f), z + 10) : ahead(0, high + 6, Z - Half);
            scene.via(zoom, v, ahead(x, y, z), lookAt).object().add<LooksAlongItsWay>();
        }
    };
    const struct {
        const char* zoom;
        int from;
        int vias;
    } ways[] = {{"zoomFloor1", 1, 5}, {"zoomFloor2", 2, 4}, {"zoomFloor3", 3, 4}, {"zoomFloorTop", 4, 6}};
    for (const auto& [zoom, from, count] : ways)
        stairway(zoom, *floors[std::size_t(from)], stairSide(from - 1) * Layout::StairX, FloorHeights[from],
                 FloorHeights[from + 1], count);
    stairway("zoomFloorB", *floors[1], -Layout::StairX, F0, B, 4);

    // The lids seen opening: the hatches from the ground floor, each blocker from its own floor.
    scene.via("camPuzzleBigCinema", ahead(-6, F0 + 10, Z + 8), ahead(0, F0 + 1, Z));
    const char* cinemas[] = {"camA1Cinematic", "camA2Cinematic", "camA3Cinematic"};
    for (int f = 0; f < 3; ++f) {
        const float y = FloorHeights[f + 2];
        scene.via(cinemas[f], ahead(-7 * stairSide(f + 1), y + 10, Z + 9), ahead(0, y + 1, Z));
    }
    return floors;
}

} // namespace tolvane::ridge129
