#include "levels/episode4/127/Level127.h"
#include "levels/episode4/127/Scene127.h"
#include "scenery/Accent.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode4.h"

// The first house, inside: its ground floor with the second blob board on the back wall, the heap of leaves over the
// first note, and the ladder up through the trapdoor to the upper floor, whose balcony carries the lever that lets the
// first bridge down across the way to the second house.
namespace tolvane::houses127 {

using namespace solids;
using namespace episode4;
using namespace at;
using L = Level127;

namespace {} // namespace

void buildHouse1(Scene& scene, View& cross00, View& door) {
    Prop& house = scene["house1"];

    // The ground floor, seen from just inside the door.
    View& floor = scene.view("camH1Floor", inHouse(house, {0, 0, -HouseDepth / 2 + 2.5f}),
                             inHouse(house, {0, 5, HouseDepth / 2}));
    door.zoomArea("zoomH1Floor", house.world(Spot(0, DoorHeight / 2, -HouseDepth / 2)),
                  {DoorWidth - 1, DoorHeight - 1, 2});

    // A floor of granite flags, lanterns in the back corners and the house's gold banners either side of the board.
    tiledFloor(house);
    lightRoom(house, 0.1f, Gold, true);

    // The second board on the back wall, with the hatch that keeps the triangle beside it.
    Prop& board = house.place("A2", plate(rectangle(11, 7.2f, 0.4f), 0.2f, theme().panel, 0.05f),
                              {0, 6.2f, HouseDepth / 2 - 0.7f});
    // Its out is its left, as its logic lifts it.
    board.orient(Vec3::left, towardsViewer).unit(BoardUnit).untouchable();
    View& boardView = board.closeUp("camH1A2", {12, 8.4f});
    floor.zoom("zoomH1A2");
    constexpr float P = 2.4f;
    layBlobBoard({.board = 1,
                  .centre = {-0.8f, 0, 0},
                  .size = {0, 0},
                  .slots = {{-3.6f, P / 2}, {-3.6f, -P / 2}, {-P / 2, P / 2}, {P / 2, P / 2}, {0, -P / 2}, {P, -P / 2}},
                  .blobs = {{-0.6f, -P / 2}, {P / 2, -0.8f}, {P / 2, -1.7f}, {0, 1.8f}, {0, 0}},
                  .blobStarts = {{-0.6f, -P / 2}, {P / 2, -0.8f}, {P / 2, -1.7f}, {0, 1.8f}, {0, 0}},
                  .reset = {P + 1.6f, P / 2}},
                 board, boardView);
    Prop& hatch = board.place("A2Door", plate(rectangle(1.8f, 1.8f), 0.3f, Lacquer.shaded(0.8f)), {4.4f, -1.8f, -0.2f});
    hatch.slides({0, -2.2f, 0}).untouchable();
    board.decorate(plate(rectangle(2, 2), 0.05f, theme().trim, 0), {4.4f, -1.8f, -0.1f});
    board.decorate(plate(polygon(3, 0.5f), 0.04f, Gold, 0), {4.4f, -0.4f, -0.24f});
    board.place("trianglePickup", plate(polygon(3, 0.7f), 0.3f, shining(Gold)), {4.4f, -1.8f, -0.1f})
        .item(L::itemKinds[L::Items::Triangle])
        .from(boardView)
        .touch();

    // Along the right wall, where a look round from the door finds it, a heap of fallen leaves that someone has raked
    // over a page.
    const Spot corner{HouseWidth / 2 - 5, 0, 5};
    Prop& heap = house.place("heapNote1", leafLitter(1.6f, 40, 21).scaled({1, 6, 1}), corner);
    heap.slides({-4.5f, 0, 1.5f}).from(floor).touch(0.1f);
    house.place("note1", props::note(), corner.moved(0, 0.1f, 0).tilted(90)).from(floor);
    props::pot(house, "Pot21", {-HouseWidth / 2 + 2.5f, 0, -1}).from(floor);
    props::pot(house, "Pot40", {-HouseWidth / 2 + 2.5f, 0, -HouseDepth / 2 + 3}).from(floor);

    // The ladder up through the trapdoor, which closes as the house goes down.
    const Vec3 hatchAt{HatchX, Storey, HatchZ};
    house.decorate(
        box({0.3f, Storey, 0.3f}, theme().trim, 0.03f).at(-0.9f, Storey / 2, 0).withMirror() +
            [] {
                Shape rungs;
                for (float y = 1; y < Storey; y += 1.4f) rungs += box({1.8f, 0.2f, 0.2f}, theme().trim, 0).at(0, y, 0);
                return rungs;
            }(),
        Spot(hatchAt.x, 0, hatchAt.z + 1.2f));
    Prop& trapdoor = house.place("house1Trapdoor", box({3, 0.3f, 2.6f}, theme().wood, 0.05f).at(0, 0, 1.3f),
                                 Spot(hatchAt.x, Storey + 0.3f, hatchAt.z - 1.3f));
    trapdoor.swings(-100, Vec3::right).untouchable();
    floor.zoomArea("zoomH1Roof", house.world(Spot(hatchAt.x, Storey / 2, hatchAt.z + 1.2f)), {3, Storey - 2, 2});
    scene.via("zoomH1Roof", 0, inHouse(house, {hatchAt.x + 1, 4, hatchAt.z - 2}), inHouse(house, hatchAt));
    scene.via("zoomH1Roof", 1, inHouse(house, {hatchAt.x + 1, Storey + 1, hatchAt.z}),
              inHouse(house, {0, Storey + 4, -HouseDepth / 2}));

    // The upper floor, looking out over its balcony to the way and the second house, lit from its back corners.
    lightRoom(house, Storey + 0.8f, Gold, false);
    // The hatch lies by the left wall, so the furniture stands by the right.
    furnishUpperRoom(house, Storey + 0.8f, Gold, 1);
    View& upper = scene.view("camH1Roof", inHouse(house, {0, Storey, HouseDepth / 2 - 2.5f}),
                             inHouse(house, {0, Storey + 5, -HouseDepth / 2 - BalconyDepth}));
    house.decorate(box({HouseWidth, 0.5f, BalconyDepth}, theme().wood, 0.05f)
                       .at(0, Storey - 0.25f, -HouseDepth / 2 - BalconyDepth / 2));
    // The balcony's gate stands up while the house is up, and lies down to let one in from the ground when it is not.
    Prop& gate = house.place("lever1hide", box({4, 1.6f, 0.3f}, theme().trim, 0.05f).at(0, 0.8f, 0),
                             {0, Storey, -HouseDepth / 2 - BalconyDepth});
    gate.swings(90, Vec3::right).untouchable();

    // The lever just inside the upper floor's open front lets the bridge down; it is seen from the room, against the
    // balcony and the way, so that the walk to it and on over the bridge stays clear of the walls.
    const Spot leverAt = Spot(3, Storey, -HouseDepth / 2 + 1.6f).yawed(180);
    Prop& base = house.place("lever1Base", disc(0.6f, 0.6f, theme().trim, 10).tilted(90), leverAt.moved(0, 1.2f, 0));
    base.untouchable();
    house.place("lever1Stand", box({1, 1.2f, 1}, theme().stone, 0.05f).at(0, 0.6f, 0), leverAt).untouchable();
    // Seen from a little to its right, so that the way on out over the bridge passes beside it.
    View& leverView = base.closeUp("camH1Lever", {10, 10}, Spot(2.4f, 1.5f, 0));
    upper.zoom("zoomH1Lever");
    const float swing = leverSwing(base);
    Prop& lever = base.place("lever1Handle", props::leverArm(LeverArm) + props::leverGrip().at(0, LeverArm),
                             Spot(0, 0, -0.4f).rolled(-swing / 2));
    lever.swings(swing, towardsViewer).heldAnywhere(LeverArm, towardsViewer).from(leverView).touchShape();
    lever.place("handle1Fw", {}, {0, LeverArm, -0.5f}).untouchable();

    // The bridge, hinged at the balcony's edge, swings down across the way.
    const Spot hinge{-2, Storey, -HouseDepth / 2 - BalconyDepth};
    house.decorate(bridgeSill(), hinge);
    Prop& bridge = house.place("bridge1", raisedBridge(BridgeLength), hinge.moved(0, BridgeLift, 0));
    bridge.swings(-BridgeFall, Vec3::right).untouchable();
    leverView.zoom("zoomH2Roof", inHouse(house, {-2, Storey, -HouseDepth / 2 - BalconyDepth - BridgeLength + 2}));
    // With the house down, its balcony is at the ground, and the lever is reached from the crossing.
    cross00.zoom("zoomH1LeverAlt", inHouse(house, {0, Storey, -HouseDepth / 2 - BalconyDepth - 2}));
    scene.via("zoomH1LeverAlt", 0, inHouse(house, {-3, Storey + View::EyeHeight, -HouseDepth / 2 - BalconyDepth - 6}),
              inHouse(house, leverAt.position));
}

} // namespace tolvane::houses127
