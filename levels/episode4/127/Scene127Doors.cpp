#include "levels/episode4/127/Level127.h"
#include "levels/episode4/127/Scene127.h"
#include "scenery/Accent.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode4.h"
#include "scenery/world/Weathering.h"

#include <string>

// The houses' doors, each seen close from before it: the first house's door carries the first blob board, which opens
// it; the other three each have the hollow of a shape, which opens it once the shape is set in.
namespace tolvane::houses127 {

using namespace solids;
using namespace episode4;
using namespace at;
using L = Level127;

namespace {

/// The door's middle, before the house's front.
constexpr float FrontZ = -HouseDepth / 2 - 0.7f;

/// A shape's outline, as the hollow on its door and the piece that fills it have it.
Outline shapeOutline(L::Items shape, float size) {
    switch (shape) {
    case L::Items::Circle: return polygon(24, size / 2);
    case L::Items::Triangle: return polygon(3, size * 0.58f);
    default: return rectangle(size * 0.86f, size * 0.86f);
    }
}

/// A door of dark lacquered timber in bronze straps, standing on y = 0 and sinking into the base under it.
Shape doorLeaf() {
    Shape shape = block({DoorWidth, DoorHeight, 0.6f}, Lacquer.shaded(0.75f));
    for (const float y : {1.2f, DoorHeight - 1.2f})
        shape += box({DoorWidth, 0.5f, 0.2f}, Bronze, 0.05f).at(0, y, -0.35f);
    return shape;
}

} // namespace

View& doorView(Prop& house, std::string_view camera) {
    return house.closeUp(camera, {DoorWidth + 3, DoorHeight + 1}, Spot(0, DoorHeight / 2 + 1, FrontZ));
}

View& buildShapeDoor(Scene& scene, View& cross, std::string_view houseName, int number, L::Items shape) {
    Prop& house = scene[houseName];
    const std::string n = std::to_string(number);
    View& view = doorView(house, "camH" + n + "Door");
    cross.zoom("zoomH" + n + "Door");
    Prop& door = house.place("door" + n, doorLeaf(), {0, 0, FrontZ + 0.4f});
    door.slides({0, -(DoorHeight + 0.2f), 0}).untouchable();
    // The hollow at the door's middle, framed in gold, and under it the shape that it takes, drawn small.
    const Spot hollow{0, DoorHeight / 2 + 0.6f, -0.62f};
    const std::string_view name = shape == L::Items::Circle     ? "circle"
                                  : shape == L::Items::Triangle ? "triangle"
                                                                : "square";
    const Outline outline = shapeOutline(shape, 2.4f);
    Prop& target =
        door.place(std::string(name) + "Target",
                   plate(outline, 0.1f, theme().panel.shaded(0.6f), 0) + rim(outline, 0.18f, 0.14f, Accent), hollow);
    target.from(view).touch(0.4f);
    Prop& placed = door.place(std::string(name) + "Placed", plate(shapeOutline(shape, 2.1f), 0.3f, shining(Gold)),
                              hollow.moved(0, 0, -0.05f));
    placed.untouchable();
    accentSpentOnceShown(target, placed);
    door.decorate(plate(shapeOutline(shape, 0.9f), 0.05f, Gold, 0), {0, 1.9f, -0.62f});
    return view;
}

View& buildBoardDoor(Scene& scene, View& cross) {
    Prop& house = scene["house1"];
    View& view = doorView(house, "camH1Door");
    cross.zoom("zoomH1Door");
    Prop& door = house.place("door1A1", doorLeaf(), {0, 0, FrontZ + 0.4f});
    // The board's out is the door's down, as its logic lifts it.
    door.slides({0, -(DoorHeight + 0.2f), 0}).orient(Vec3::down, towardsViewer).unit(BoardUnit).untouchable();
    // Four slots, two carriers above, and under them the blobs: one on the left slot, two on the right.
    constexpr float P = 2.4f;
    layBlobBoard({.board = 0,
                  .centre = {0, DoorHeight / 2 + 0.8f, -0.3f},
                  .size = {5.4f, 8.2f},
                  .slots = {{-P / 2, P / 2}, {P / 2, P / 2}, {-P / 2, -P / 2}, {P / 2, -P / 2}},
                  .blobs = {{-P / 2, -P / 2}, {P / 2 - 0.4f, -P / 2}, {P / 2 + 0.4f, -P / 2}},
                  .blobStarts = {{-P / 2, -P / 2}, {P / 2, -P / 2}, {P / 2, -P / 2}},
                  .reset = {0, -P - 0.95f}},
                 door, view);
    return view;
}

} // namespace tolvane::houses127
