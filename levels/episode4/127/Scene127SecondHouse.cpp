#include "engine/math/Functions.h"
#include "levels/episode4/127/Level127.h"
#include "levels/episode4/127/Scene127.h"
#include "scenery/Accent.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode4.h"
#include "scenery/world/Landforms.h"
#include "scenery/world/Nature.h"
#include "scenery/world/Weathering.h"

#include <algorithm>
#include <cmath>

// The second house: on its ground floor the third blob board, seen through the door that the triangle opens; on its
// upper floor the pond in its stone basin, which the board fills, the lever at its rim that lets the second bridge
// down to the fourth house, and the spear plant in its pot, with the note stuck under its foot.
namespace tolvane::houses127 {

using namespace solids;
using namespace episode4;
using namespace at;
using L = Level127;

namespace {

/// The top of the upper floor's boards, on which what stands there stands.
constexpr float Floor = Storey + 0.8f;
/// The bridge's hinge, this far along the balcony from its middle, where the window shows it from inside.
constexpr float BridgeX = 3;
/// The pond's basin on the upper floor, in the middle of the house's front, where it is seen through the window.
constexpr float BasinWidth = 8, BasinDepth = 6.4f, BasinRim = 1.8f;
constexpr Vec3 BasinAt{0, Floor - 0.2f, 2.4f};

/// A basin of granite blocks round a floor of dark wet stone, open at the top, standing on y = 0.
Shape basinShape() {
    const float w = BasinWidth, d = BasinDepth, wall = 0.7f;
    Shape walls;
    for (const float z : {-1.0f, 1.0f})
        walls += block({w + 2 * wall, BasinRim, wall}, theme().stone).at(0, 0, z * (d + wall) / 2);
    walls += block({wall, BasinRim, d}, theme().stone).at((w + wall) / 2, 0, 0).withMirror();
    Shape shape = block({w, 0.3f, d}, theme().stone.shaded(0.55f)) + capped(walls, Moss, -Infinity, 0.95f);
    // A spout of bronze in the back wall, from which the water comes.
    shape += box({0.6f, 0.6f, 1.6f}, Bronze, 0.1f).at(0, BasinRim + 0.6f, d / 2 + 0.2f);
    return shape;
}

/// The third board on the back wall of the ground floor. Its four carriers wait in a row along the top; under them
/// eight slots lie close round the one in the middle, and each blob lies where the slots whose carriers may take it
/// meet: on the line between two, or at the corner where three or four come together.
void buildBoardA3(Prop& house, View& door) {
    Prop& board = house.place("A3", plate(rectangle(10, 12.6f, 0.4f), 0.2f, theme().panel, 0.05f),
                              {0, 8.4f, HouseDepth / 2 - 0.7f});
    board.untouchable();
    board.decorate(frame({10, 12.6f}), {0, 0, 0.1f});
    Prop& face = board.place("A3Frame", {}, {});
    // Its out is its left, as its logic lifts it.
    face.orient(Vec3::left, towardsViewer).unit(BoardUnit).untouchable();
    View& view = board.closeUp("camH2A3", {10.6f, 13.2f});
    door.zoomArea("zoomH2A3", house.world(Spot(0, DoorHeight / 2, -HouseDepth / 2)),
                  {DoorWidth - 1, DoorHeight - 1, 2});
    constexpr float P = 2.4f, H = P / 2;
    const float top = 2 * P + 0.6f;
    BlobBoardLayout layout{.board = 2,
                           .centre = {0, -1.4f, 0},
                           .size = {0, 0},
                           .slots = {{-3 * H, top},
                                     {-H, top},
                                     {H, top},
                                     {3 * H, top},
                                     {-P, H},
                                     {0, P},
                                     {P, P},
                                     {P, 0},
                                     {P, -P},
                                     {0, -P},
                                     {0, 0},
                                     {-P, -H}},
                           .blobs = {{H, -P - 0.2f}, {-H, -H}, {0, -H}, {H, H}, {H, 0}, {-H, 0}, {-H, H}},
                           .blobStarts = {},
                           .reset = {-P, -P - 0.9f}};
    layout.blobStarts = layout.blobs;
    layBlobBoard(layout, face, view, &board);
    // A gold rule between the carriers' row and the field that they are sent to.
    board.decorate(box({8.6f, 0.12f, 0.05f}, Gold, 0), {0, top - 1.4f - 1.3f, -0.25f});
}

} // namespace

View& buildHouse2(Scene& scene, View& cross00, View& door) {
    Prop& house = scene["house2"];
    buildBoardA3(house, door);
    // A floor of granite flags, the house's crimson banners either side of the board and a lantern in the back corner
    // that the pot leaves free; the upper floor is lit from both back corners.
    tiledFloor(house);
    lightRoom(house, 0.1f, Crimson, true, false);
    lightRoom(house, Floor, Crimson, false);
    props::pot(house, "Pot31", {HouseWidth / 2 - 3, 0, HouseDepth / 2 - 3}).from(scene.destination("zoomH2A3"));

    // The second bridge leaves from the end of the balcony that lies toward the fourth house, across the way and to
    // the south, and lands on the nearer end of that house's balcony.
    const Prop& house4 = scene["house4"];
    float south = 1;
    Vec3 hinge, landing;
    float nearest = Infinity;
    for (const float from : {-1.0f, 1.0f})
        for (const float to : {-1.0f, 1.0f}) {
            const Vec3 a = inHouse(house, {from * BridgeX, Storey, -HouseDepth / 2 - BalconyDepth});
            const Vec3 b = inHouse(house4, {to * BridgeX, Storey, -HouseDepth / 2 - BalconyDepth});
            if (length(b - a) < nearest) {
                nearest = length(b - a);
                south = from;
                hinge = a;
                landing = b;
            }
        }

    // The upper floor, seen from its back corner away from the bridge: the pond before one, the window over the
    // balcony beyond it, where the bridge stands, and the spear plant by the window.
    View& upper = scene.view("camH2Roof", inHouse(house, {-south * 3, Floor, HouseDepth / 2 - 2.5f}),
                             inHouse(house, {south * BridgeX, Storey + 3, -HouseDepth / 2 - BalconyDepth - 6}));
    // The furniture stands by the wall that the view looks towards, beside the pond.
    furnishUpperRoom(house, Floor, Crimson, south);
    house.decorate(box({HouseWidth, 0.5f, BalconyDepth}, theme().wood, 0.05f)
                       .at(0, Storey - 0.25f, -HouseDepth / 2 - BalconyDepth / 2));
    // While the house is down its upper floor is at the ground, and one steps in over the balcony from the crossing.
    cross00.zoom("zoomH2RoofAlt", inHouse(house, {0, Storey, -HouseDepth / 2 - BalconyDepth - 2}));
    scene.via("zoomH2RoofAlt", 0, inHouse(house, {0, Storey + View::EyeHeight, -HouseDepth / 2 - BalconyDepth - 6}),
              inHouse(house, BasinAt));

    // The pond: a basin that stands dry until the third board is solved, when water runs in from its spout.
    house.decorate(basinShape(), Spot(BasinAt));
    Prop& water = house.place("pondWater", landforms::water(BasinWidth, BasinDepth), Spot(BasinAt).moved(0, -0.6f, 0));
    // Dry, it lies under the basin's floor with its lilies; full, it stands a hand under the rim.
    water.slides({0, BasinRim + 0.3f, 0}).untouchable();
    for (int pad = 0; pad < 3; ++pad)
        water.decorate(nature::lilyPad(pad + 1, Crimson).scaled(0.35f),
                       {-2.2f + 2.2f * float(pad), 0.05f, -1 + float(pad % 2) * 2});
    scene.via("camA3Cinematic", inHouse(house, {-3, Storey + 11, -HouseDepth / 2 - 10}), inHouse(house, BasinAt));

    // The pond's lever on the basin's front rim lets the second bridge down.
    const Spot leverAt{BasinWidth / 2 - 0.4f, BasinAt.y + BasinRim, BasinAt.z - BasinDepth / 2 - 1.6f};
    house.decorate(block({2, BasinRim, 1.6f}, theme().stone), leverAt.moved(0, -BasinRim, 0));
    // It is seen from before the basin, looking down over the lever into the water.
    View& pond = scene.view("camH2Pond", inHouse(house, {2, Storey - 3, -HouseDepth / 2 - BalconyDepth + 0.4f}),
                            inHouse(house, {0.5f, Storey, BasinAt.z}));
    Prop& base = house.place("lever2Base", disc(0.6f, 0.6f, theme().trim, 10).tilted(90), leverAt.moved(0, 1.2f, 0));
    base.from(pond).untouchable();
    base.place("lever2Stand", box({1, 1.2f, 1}, theme().stone, 0.05f).at(0, -0.6f, 0), {}).untouchable();
    // Beyond the basin as the upper floor is seen, clear of the buttons along the foot of the screen.
    upper.zoom("zoomH2Pond", inHouse(house, {0, Storey, BasinAt.z - BasinDepth / 2 - 3.2f}));
    const float swing = leverSwing(base);
    // Unlike the first house's lever, this one is thrown from the left over to the right.
    Prop& lever = base.place("lever2Handle", props::leverArm(LeverArm) + props::leverGrip().at(0, LeverArm),
                             Spot(0, 0, -0.4f).rolled(swing / 2));
    lever.swings(-swing, towardsViewer).heldAnywhere(LeverArm, towardsViewer).from(pond).touchShape();
    lever.place("handle2Fw", {}, {0, LeverArm, -0.5f}).untouchable();

    // The second bridge, hinged at the balcony's edge, swings down toward the fourth house's balcony.
    const Vec3 hingeLocal = house.local(Spot(hinge)).position;
    const Vec3 spanLocal = house.local(Spot(landing)).position - hingeLocal;
    // The bridge hangs from its hinge and swings out along its frame's -z, which is turned to the landing.
    const float yaw = maths::atan2(spanLocal.x, spanLocal.z) * 180 / 3.14159265f + 180;
    house.decorate(bridgeSill(), Spot(hingeLocal).yawed(yaw));
    Prop& bridge = house.place("bridge2", raisedBridge(maths::hypot(spanLocal.x, spanLocal.z)),
                               Spot(hingeLocal + Vec3{0, BridgeLift, 0}).yawed(yaw));
    bridge.swings(-BridgeFall, Vec3::right).untouchable();
    // Once it is down, with both bases up, one crosses it to the fourth house's balcony.
    upper.zoom("zoomH4Roof", inHouse(house, hingeLocal + Vec3{0, 0, -1}));
    // The walk steps out through the window to the hinge first, and on over the bridge from there.
    scene.via("zoomH4Roof", 0, hinge + Vec3{0, View::EyeHeight, 0}, landing);

    // The spear plant in its pot by the window; tipped back, it shows the page stuck under its foot. The sign on the
    // lattice over it says that something is hidden there.
    const Spot potAt{-south * 5.8f, Floor, -HouseDepth / 2 + 2.8f};
    Prop& pot = house.place("spearPlantPotNote2", nature::pottedPlant(2, Crimson.shaded(0.7f)), potAt);
    // It tips straight back on its rim's far side from the one who pulls it, so that its near side rises up the
    // screen under the finger that pulls it down. Its lip, halfway to the near side, where a finger takes it, keeps
    // up with that finger at the logic's gain: as the urn leans back the lip rises less and goes away more, so the
    // tip is fitted to how it goes halfway over.
    Vec3 toViewer = pot.local(Spot(upper.eye())).position;
    toViewer = normalized(Vec3{toViewer.x, 0, toViewer.z});
    const Vec3 rim = toViewer * -1.7f, lip = Vec3{0, 3, 0} + toViewer * 0.85f - rim;
    const Vec3 axis = cross(Vec3::up, toViewer);
    pot.from(upper).touch(0.4f);
    float tip = 0;
    for (int fit = 0; fit < 4; ++fit) {
        const Vec3 halfway = Quat::angleAxis(-tip / 2, axis) * lip;
        tip = degrees(pot.fingerTravel(L::LeverGain, Spot(rim + halfway), cross(axis, halfway)) / length(lip));
    }
    pot.swings(-tip, axis, rim);
    pot.place("note2", props::note(), Spot(0, -0.02f, 0).tilted(-90)).from(upper);
    house.decorate(props::noteSign().scaled(1.6f),
                   Spot(potAt.position.x, Floor + 6, -HouseDepth / 2 + 0.3f).yawed(180));
    return upper;
}

} // namespace tolvane::houses127
