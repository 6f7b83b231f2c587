#include "levels/episode4/117/Level117.h"
#include "levels/episode4/117/Scene117.h"
#include "scenery/Ambience.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode4.h"
#include "scenery/world/Landforms.h"

// The shore of the lake, where the level starts, and the boat at the pontoon. The boat's panel stands in its stern:
// a fixed board with two sockets, and above it a flip board that turns over on its lever, four sockets on each face.
// Each face's tiles carry one to four leaves, the front's in bronze and the back's in crimson, and a stele on the
// landing shows both faces in order; the two blank tiles fill the fixed board.
namespace tolvane::tower117 {

using namespace solids;
using namespace episode4;

namespace {

constexpr float Water = -3;
constexpr float StartZ = 44, PontoonZ = 0, DockZ = -150;
/// The boat's length and beam, where its hull lies from the middle of the place that rides, and where its panel stands
/// there: a ferry broad enough that the panel and the lever's post beside it stand within its sides, its bow where the
/// ride brings it to the dock and its stern under the seat.
constexpr float BoatLength = 32, BoatBeam = 14, HullZ = -4, PanelZ = -2;
/// The tiles: their size, their pitch on the boards, and the flip board's size.
constexpr float TileSize = 1.6f, TilePitch = 2, FlipWidth = 8.4f, FlipHeight = 2.4f, FlipDepth = 0.5f;
constexpr float FixedRow = -2.4f;

/// The leaves that a tile carries, and their colour: tiles 0 to 3 one to four in bronze, 6 to 9 one to four in crimson.
int leavesOn(int tile) {
    return tile < Level117::FixedSlotA ? tile + 1 : tile - Level117::FixedSlotB;
}

Shape tileFace(int tile) {
    if (Level117::squarePuzzleValues[std::size_t(tile)] == 0) return {};
    const int leaves = leavesOn(tile);
    const Paint ink = tile < Level117::FixedSlotA ? Bronze : Crimson;
    Shape face;
    for (int i = 0; i < leaves; ++i) {
        const float x = (float(i) - float(leaves - 1) / 2) * 0.36f;
        face += leafMark(0.42f, ink).at(x, 0, 0);
    }
    return face;
}

/// Where slot k stands on its board. The back's slots are the front's turned half round the board's upright: slot 6 + k
/// lies behind slot 3 - k, so that once the board has turned over its back reads 6 to 9 from the left. A tile that
/// changes faces by way of the fixed board keeps its turn, and so looks as the tiles of the face that it comes to; the
/// back's tiles stand upside down once it is turned over, which their counts of leaves do not mind.
Spot slotSpot(int slot) {
    const auto across = [](int column) { return (float(column) - 1.5f) * TilePitch; };
    if (slot < Level117::FixedSlotA) return Spot(across(slot), 0, -FlipDepth / 2);
    if (slot > Level117::FixedSlotB) return Spot(-across(9 - slot), 0, FlipDepth / 2).yawed(180);
    return Spot((float(slot) - 4.5f) * TilePitch * 1.5f, FixedRow, -0.3f);
}

/// A row of the stele's picture: one face's four tiles in order.
Shape faceRow(int firstTile) {
    Shape row = plate(rectangle(FlipWidth, FlipHeight), 0.2f, theme().panel);
    for (int column = 0; column < 4; ++column)
        row +=
            (plate(rectangle(TileSize, TileSize), 0.15f, theme().stone) + tileFace(firstTile + column).at(0, 0, -0.2f))
                .at((float(column) - 1.5f) * TilePitch, 0, -0.25f);
    return row;
}

} // namespace

Theme lakeEvening() {
    return islesUnder({.zenith = Color::hex(0x4a4470),
                       .horizon = Color::hex(0xf0b890),
                       .sun = {0.95f, 0.7f, 0.5f},
                       .skyLight = {0.5f, 0.46f, 0.62f},
                       .groundLight = {0.46f, 0.36f, 0.34f},
                       .sunDirection = {-0.3f, 0.22f, -0.93f},
                       .fogDensity = 0.0035f,
                       .clouds = 0.35f});
}

void buildLake(Scene& scene) {
    Terrain land = ground({0, 40}, 160, 117);
    land.chasm({ahead(-400, Water - 14, PontoonZ - 80), ahead(400, Water - 14, PontoonZ - 80)}, 190);
    land.pad(ahead(0, 0, StartZ), 40, 24).path({ahead(0, 0, StartZ + 10), ahead(-10, 0, PontoonZ + 8)});
    scene.decorate(dress(land, 26));
    scene.place("WaterPlane", landforms::water(1400, 400), onWay(0, Water, PontoonZ - 140)).untouchable();
    for (const Vec3 at : {ahead(-16, 0, StartZ + 6), ahead(18, 0, StartZ - 4), ahead(24, 0, StartZ + 14)})
        scene.decorate(maple(int(at.x) & 7, 0.9f), Spot(at).yawed(at.x * 9));
    scene.decorate(leafLitter(14, 50, 117), onWay(0, 0.05f, StartZ - 2));
    sky(scene, south, Water - 1, 117);
    scene.emit(fallingLeaves(50), onWay(0, 30, StartZ));
    ambience::birds(scene, onWay(0, 70, DockZ), 30, theme().ink);
}

View& buildBoat(Scene& scene) {
    View& start = scene.view("camMain", ahead(4, 0, StartZ + 8), ahead(BoatX, 4, BoatZ));
    // The stele by the landing: the front face's four tiles above, the back face's below, each in order.
    scene.decorate(stele(7, 12) + faceRow(0).scaled(0.7f).at(0, 8.6f, -0.8f) +
                       faceRow(6).scaled(0.7f).at(0, 6.2f, -0.8f),
                   onWay(3, 0, StartZ - 24).yawed(-15));
    scene.decorate(pontoon(6, 34, 6), onWay(BoatX + 10.3f, 0.2f, PontoonZ));
    start.zoom("BoatZoom", ahead(BoatX + 9, 0.2f, BoatZ + 12));
    for (int i = 0; i < 3; ++i)
        scene.via("BoatZoom", i, ahead(2 - 3.0f * float(i), 12, StartZ - 10 - 8 * float(i)), ahead(BoatX, 4, BoatZ));
    View& boatView = scene.view("camBoat", ahead(BoatX + 9, 0.2f, BoatZ + 12), ahead(BoatX, 0, BoatZ));

    // The boat rides from the pontoon across the lake to the tower's dock as its value goes from 0 to 1.
    const Spot moored = onWay(BoatX, Water + 2, BoatZ);
    Prop& carrier = scene.place("Empty", {}, moored);
    carrier.moves([](float t) { return Spot(0, 0, (BoatZ - DockZ - 20) * t); });
    carrier.untouchable();
    carrier.place("Boat", boat(BoatLength, BoatBeam), Spot(0, 0, HullZ).yawed(180)).untouchable();
    boatView.zoomArea("BoatEnter", moored.moved(0, 2, HullZ), {BoatBeam - 2, 4, BoatLength});

    Prop& console =
        carrier.place("BoatPanel", block({FlipWidth + 1.6f, 5.2f, 1}, theme().wood.shaded(0.8f)), Spot(0, 0, PanelZ));
    console.untouchable();
    console.slides({0, -5.6f, 0});
    View& seat = console.closeUp("camInBoat", {FlipWidth + 8, 9}, {0.6f, 3.4f, 0});
    Prop& flip =
        console.place("BoatPuzzleFlipPanel", box({FlipWidth, FlipHeight, FlipDepth}, theme().panel), {0, 5.2f, -0.7f});
    flip.untouchable();
    for (int tile = 0; tile < 10; ++tile) {
        Place& board = tile == 4 || tile == 5 ? static_cast<Place&>(console) : flip;
        const Spot at = tile == 4 || tile == 5 ? slotSpot(tile).moved(0, 3.4f, -0.5f) : slotSpot(tile);
        // The logic turns a tile about its own y, which must stand out of its face.
        board.place(numbered("BoatTile_", tile), props::tile(TileSize, tileFace(tile)), at)
            .orient(Vec3::up, Vec3::back)
            .from(seat);
    }
    slider(console, console, "BoatFlipLever", {-4.2f, 2.7f, -0.6f}, Vec3::right, seat);
    // The boat's control lever stands up beside the panel, and is pushed down to cast off.
    Prop& post =
        carrier.place("BoatPanel2", block({1.4f, 3, 1.2f}, theme().wood), Spot(FlipWidth / 2 + 1.5f, 0, PanelZ - 0.4f));
    post.untouchable();
    slider(post, console, "BoatCtrlLever", {0, 0.4f, -0.7f}, Vec3::up, seat);
    return start;
}

} // namespace tolvane::tower117
