#include "levels/episode5/160/Level160.h"
#include "scenery/Accent.h"
#include "scenery/Ambience.h"
#include "scenery/Reveal.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode5.h"
#include "scenery/props/Controls.h"

#include <algorithm>
#include <optional>
#include <string>

// The rainy cove, on the grey morning of the sixth day. A beach of wet sand under a wall of red rock, where a hut on
// stilts stands over the only gap in the rock. Inside, a panel of nine tiles, set to three figures in turn, opens a
// trapdoor down through the stilts into the cove behind. There, three stones of master tiles on the left raise a
// ladder, open a pair of slabs and free an arrow; three stones of linked tiles on the right open each other's slabs
// and free a key; between them a broken boardwalk, mended with two planks, leads to a crossbow whose arrow bursts the
// barrel that holds the portal's key. The key opens the door in the cliff before the portal, or the lid of a chest
// in which the last of the lagoon's secret tiles lies.
namespace tolvane {
namespace {

using namespace solids;
using namespace episode5;
using L = Level160;

/// A grey morning after a night of rain: low cloud over the reef, a pale sun behind it in the east, everything wet.
constexpr Theme rain = lagoonAt({.zenith = Color::hex(0x6f8494),
                                 .horizon = Color::hex(0xc9d3d6),
                                 .sun = {0.78f, 0.8f, 0.82f},
                                 .skyLight = {0.56f, 0.62f, 0.68f},
                                 .groundLight = {0.5f, 0.52f, 0.52f},
                                 .sunDirection = {0.7f, 0.5f, 0.4f},
                                 .fogDensity = 0.0034f,
                                 .clouds = 0.95f});
constexpr Color WetSand = Color::hex(0xa8967a);
constexpr Color Puddle = Color::hex(0x9fb9bf);
constexpr Color WetRock = Color::hex(0x8f4634);
constexpr Color Iron = Color::hex(0x3c4246);

constexpr float StartZ = 84, CrossZ = 64;
/// The hut stands on stilts over the gap in the rock wall; its floor is this high.
constexpr float Floor = 8, HutX = -20, HutFront = 38, HutBack = 14, HutWidth = 28, HutHeight = 22;
constexpr float WallZ = 8;
constexpr float DoorWidth = 10, DoorHeight = 16;
/// The trapdoor's hole in the floor, by the hut's right wall.
constexpr float HatchX = -11, HatchZ = 26, HatchSize = 6;
constexpr float CoveZ = -20;
/// The ledge on the left of the cove, which the ladder climbs.
constexpr float Ledge = 10, LedgeX = -28, LedgeFront = -62, LedgeBack = -104;
constexpr float PanelHeight = 12;
constexpr float TilePitch = 1.7f;
/// A cove board's middle stands this high on its stone, and its buttons this far under its lowest row.
constexpr float BoardY = 13.2f, ButtonsBelow = 2.6f, NicheRoom = 3, NicheY = 2.8f;
/// A cell of a master board, and its tiles, narrower so that a brass cell shows round the tile that stands on it.
constexpr float CellSize = 1.55f, MasterTileSize = 1.25f;

/// The face of each kind of tile of the hut's panel: plain, a shell, a star.
Shape kindFace(int kind, float size) {
    if (kind == 1) return shellMark(size, Brass);
    if (kind == 2) return glyphs::star(Coral).scaled(size);
    return {};
}

/// A cell of a board of `columns` and `rows` cells, row 0 at the top, in the board's face.
Vec3 cellAt(int cell, int columns, int rows) {
    const int column = cell % columns, row = cell / columns;
    return {(float(column) - float(columns - 1) / 2) * TilePitch, (float(rows - 1) / 2 - float(row)) * TilePitch, 0};
}

/// Where an arm or a marker on `side` of a tile stands out: up, right, down, left.
Vec3 sideWay(int side) {
    constexpr Vec3 ways[] = {{0, 1, 0}, {1, 0, 0}, {0, -1, 0}, {-1, 0, 0}};
    return ways[side];
}

/// The arrow of a direction button: a column back, a row back, a row on, a column on.
Shape arrowFor(int button) {
    constexpr float rolls[] = {-90, 0, 180, 90};
    return glyphs::arrow(Shell).rolled(rolls[button]).scaled(0.55f);
}

void buildLand(Scene& scene) {
    Terrain land = episode5::ground({0, -40}, 260, 19);
    land.pad(ahead(0, 0, -50), 280, 320);
    scene.decorate(episode5::dress(land, 16));
    scene.place("water", landforms::water(1800, 1800), onWay(0, -3, -120)).untouchable();
    scene.place("Plane", plate(40, 40, 0.1f, WetSand, 0.02f).laidFlat(), onWay(0, 0.03f, StartZ - 12)).untouchable();
    episode5::sky(scene, south, -3, 11);
    // Rain over the beach, clear of the hut, and over the cove.
    ambience::rain(scene, onWay(10, 20, StartZ - 32), {26, 20, 12}, 160, Puddle.shaded(1.3f), {-2, 0, 1});
    ambience::rain(scene, onWay(0, 20, -60), {70, 20, 70}, 420, Puddle.shaded(1.3f), {-2, 0, 1});
    // Puddles left by the night's rain.
    for (const auto& [x, z, w] : {std::tuple{-6.0f, 66.0f, 3.0f},
                                  {9.0f, 58.0f, 2.2f},
                                  {-14.0f, -12.0f, 3.4f},
                                  {22.0f, -44.0f, 2.6f},
                                  {-30.0f, -40.0f, 2.8f}})
        scene.decorate(plate(polygon(10, w), 0.05f, Puddle, 0).laidFlat(), onWay(x, 0.06f, z));
    // The wall of red rock between the beach and the cove, with its one gap under the hut.
    const float gapLeft = HutX - HutWidth / 2 + 2, gapRight = HutX + HutWidth / 2 - 2;
    scene.decorate(cliff(140, 34, 18, 3), onWay(gapLeft - 70, 0, WallZ));
    scene.decorate(cliff(150, 34, 18, 4), onWay(gapRight + 75, 0, WallZ));
    // The cove's far walls.
    scene.decorate(cliff(200, 40, 20, 5), onWay(-100, 0, -100).yawed(90));
    scene.decorate(cliff(200, 40, 20, 6), onWay(110, 0, -100).yawed(-90));
    // Palms dripping along the cove's walls and beyond the beach.
    for (const auto& [x, z, seed] : {std::tuple{-70.0f, -20.0f, 1},
                                     {-84.0f, -70.0f, 2},
                                     {78.0f, -30.0f, 3},
                                     {90.0f, -80.0f, 1},
                                     {-10.0f, -150.0f, 2},
                                     {60.0f, -160.0f, 3},
                                     {-40.0f, 60.0f, 2},
                                     {44.0f, 76.0f, 1}})
        scene.decorate(palm(seed), onWay(x, 0, z).yawed(x * 5));
    scene.place("BGCliff2", cliff(160, 46, 30, 7), onWay(-20, 0, -236)).untouchable();
}

/// The beach: the first page on a rock, the first plank in the sand, palms and the wreck's barrels.
View& buildBeach(Scene& scene) {
    View& start = scene.view("camMain", ahead(0, 0, StartZ), ahead(0, 8, CrossZ - 20));
    scene.decorate(block({5, 1, 4}, Sandstone), onWay(-8, 0, StartZ - 16));
    scene.decorate(seaRock(3, 0.6f), onWay(-11, 0, StartZ - 19));
    scene.place("note1", props::note(), onWay(-8, 1.1f, StartZ - 16).tilted(90)).from(start);
    scene.place("Plank0Pickup", box({1.6f, 0.4f, 9}, theme().wood, 0.1f), onWay(8, 0.3f, StartZ - 21).yawed(30))
        .item(L::itemKinds[L::Items::Plank1])
        .from(start)
        .touch(0.4f);
    for (const auto& [name, leaves, at] : {std::tuple{"palm1_1", "palmleaves1_1", onWay(-24, 0, StartZ - 4)},
                                           std::tuple{"palm1_2", "palmleaves1_2", onWay(26, 0, StartZ - 14)}}) {
        Prop& trunk = scene.place(name, palm(int(at.position.z) & 3), at.yawed(at.position.x * 7));
        trunk.untouchable();
        trunk.place(leaves, {}, {0, 27, 0}).untouchable();
    }
    scene.place("leaves1", shrub(2), onWay(-16, 0, StartZ - 10)).untouchable();
    scene.place("grass2", shrub(5), onWay(14, 0, StartZ - 28)).untouchable();
    scene.place("Post", mooring(6), onWay(18, 0, StartZ + 4)).untouchable();
    View& cross = scene.view("camCross", ahead(0, 0, CrossZ), ahead(0, 8, 30));
    start.zoom("zoomCross", ahead(0, 0.1f, CrossZ + 4));
    return cross;
}

/// The barrels washed up by the wall on the right, and the rubble over the second page.
void buildBarrels(Scene& scene, View& cross) {
    const Spot heap = onWay(26, 0, 28);
    View& barrels = scene.view("camBarrels", ahead(20, 0, 48), heap.moved(0, 2, 0).position);
    cross.zoom("zoomBarrels", ahead(15, 0.1f, 48));
    const std::pair<const char*, Vec3> spots[] = {
        {"barrel11", {-6, 0, 2}},   {"barrel12", {-3, 0, 5}},  {"barrel13", {5, 0, 5}},   {"barrel14", {6.5f, 0, 0}},
        {"barrel15", {5, 0, -5}},   {"barrel21", {-7, 0, -3}}, {"barrel22", {-4, 0, -7}}, {"barrel23", {1, 0, -9}},
        {"barrel24", {-5, 0, -12}}, {"barrel25", {-8, 0, 6}}};
    for (const auto& [name, at] : spots) props::barrel(scene, name, heap.moved(at.x, at.y, at.z)).from(barrels);
    scene.place("note2", props::note(), heap.moved(-0.5f, 0.3f, -1.5f).tilted(90)).from(barrels);
    scene.place("note2Debris", seaRock(9, 0.6f) + seaRock(10, 0.5f).at(1.4f, 0, 0.8f), heap.moved(-0.5f, 0, -1.5f))
        .slides({0, 0, -3.6f})
        .from(barrels)
        .touchShape();
}

/// The hut on its stilts: the steps and the sunken door, the panel of nine tiles on its back wall, the trapdoor, and
/// the ladder under it down into the cove.
View& buildHut(Scene& scene, View& cross) {
    const Spot front = onWay(HutX, Floor, HutFront);
    const float depth = HutFront - HutBack;
    const Spot middle = onWay(HutX, Floor, (HutFront + HutBack) / 2);
    // The floor, with the trapdoor's hole, on its stilts; the walls round it; the thatch over it.
    const float hatchLeft = HatchX - HatchSize / 2 - (HutX - HutWidth / 2);
    const float hatchRight = (HutX + HutWidth / 2) - (HatchX + HatchSize / 2);
    Shape floor;
    floor += box({hatchLeft, 0.8f, depth}, theme().wood, 0.05f).at(-HutWidth / 2 + hatchLeft / 2, -0.4f, 0);
    floor += box({hatchRight, 0.8f, depth}, theme().wood, 0.05f).at(HutWidth / 2 - hatchRight / 2, -0.4f, 0);
    const float hatchFront = HutFront - (HatchZ + HatchSize / 2), hatchBack = (HatchZ - HatchSize / 2) - HutBack;
    floor +=
        box({HatchSize, 0.8f, hatchFront}, theme().wood, 0.05f).at(HatchX - HutX, -0.4f, -depth / 2 + hatchFront / 2);
    floor += box({HatchSize, 0.8f, hatchBack}, theme().wood, 0.05f).at(HatchX - HutX, -0.4f, depth / 2 - hatchBack / 2);
    for (const float x : {-HutWidth / 2 + 1, HutWidth / 2 - 1})
        for (const float z : {-depth / 2 + 1, depth / 2 - 1})
            floor += box({1.2f, Floor, 1.2f}, theme().wood, 0.05f).at(x, -Floor / 2, z);
    const float side = (HutWidth - DoorWidth) / 2;
    Shape walls = box({side, HutHeight, 0.8f}, SeaGreen, 0.05f).at(-(DoorWidth + side) / 2, HutHeight / 2, -depth / 2) +
                  box({side, HutHeight, 0.8f}, SeaGreen, 0.05f).at((DoorWidth + side) / 2, HutHeight / 2, -depth / 2) +
                  box({DoorWidth, HutHeight - DoorHeight, 0.8f}, SeaGreen, 0.05f)
                      .at(0, DoorHeight + (HutHeight - DoorHeight) / 2, -depth / 2) +
                  box({HutWidth, HutHeight, 0.8f}, SeaGreen, 0.05f).at(0, HutHeight / 2, depth / 2) +
                  box({0.8f, HutHeight, depth}, SeaGreen, 0.05f).at(-HutWidth / 2, HutHeight / 2, 0) +
                  box({0.8f, HutHeight, depth}, SeaGreen, 0.05f).at(HutWidth / 2, HutHeight / 2, 0) +
                  thatchRoof(HutWidth + 6, depth + 6, 9).at(0, HutHeight, 0);
    scene.place("TempleI1", floor + walls, middle).untouchable();
    // The porch and the steps up to it.
    scene.decorate(box({14, 0.8f, 8}, theme().wood, 0.05f).at(0, -0.4f, -4), front);
    scene.place("stair2Step2", block({8, Floor * 2 / 3, 3}, theme().wood), front.moved(0, -Floor, -9.5f)).untouchable();
    scene.place("stair2Step0", block({8, Floor / 3, 3}, theme().wood), front.moved(0, -Floor, -12.5f)).untouchable();

    // Raised enough that, with the door down, the figures high on the back wall stand below the items.
    View& door = scene.view("camHouseDoor", ahead(HutX, Floor, HutFront + 7.8f), ahead(HutX, Floor + 10, HutFront));
    cross.zoom("zoomHouseDoor", ahead(HutX + 2, Floor + 0.1f, HutFront + 6));
    Prop& footing = scene.place("DoorFooterI1", box({DoorWidth + 1, 0.6f, 1.4f}, SeaGreen, 0.05f), front);
    footing.from(door);
    const float travel = footing.fingerTravel(L::DoorGain, Spot(0, 8, -0.4f), Vec3::down);
    footing.untouchable();
    Prop& leaf = footing.place("DoorI1", block({DoorWidth, DoorHeight, 0.6f}, theme().wood), Spot(0, 0, 0.1f));
    // It follows the finger down, and once let go wide open it sinks on under the floor, out of the doorway.
    leaf.slidesThenRuns({0, -DoorHeight - 0.5f, 0}, std::min(travel, (DoorHeight + 0.5f) / L::DoorOpenEnough),
                        L::DoorOpenEnough)
        .untouchable();
    leaf.place("doorI1Target", box({2.4f, 1.2f, 0.6f}, Accent, 0.1f), Spot(0, 8, -0.5f)).from(door).touch(0.6f);
    View& inside = scene.view("camHouseInside", ahead(HutX, Floor, HutFront - 5), ahead(HutX, Floor + 8, HutBack));
    door.zoomArea("zoomHouseInside", front.moved(0, DoorHeight / 2, -0.5f), {DoorWidth - 1, DoorHeight - 1, 0.4f});

    // The panel on the back wall, its three figures above it.
    Prop& slab = scene.place("PuzzleSlabI1", plate(13, 13, 0.4f, theme().panel, 0.05f),
                             onWay(HutX, Floor + PanelHeight - 2, HutBack + 0.5f));
    slab.untouchable();
    View& closeI1 = slab.closeUp("camI1", {14.5f, 13.5f});
    inside.zoom("zoomI1");
    Prop& frame = slab.place("I1Frame", {}, Spot(0, -2, -0.5f));
    // The tiles dip into the panel as they pass each other, the picked one twice as deep: deep enough, and set far
    // enough apart, that the one passes wholly behind the other before their edges meet.
    frame.unit(160).untouchable();
    constexpr float I1TileSize = 1.8f, I1Pitch = 1.5f;
    for (int slot = 0; slot < 9; ++slot) {
        frame.decorate(props::tileBed(rectangle(I1TileSize, I1TileSize)), Spot(cellAt(slot, 3, 3) * I1Pitch));
        const int kind = L::I1PuzzleValues[slot];
        frame
            .place(numbered("I1Tile", slot), props::tile(I1TileSize, kindFace(kind, 1.1f)),
                   Spot(cellAt(slot, 3, 3) * I1Pitch).moved(0, 0, -0.1f))
            .from(closeI1);
    }
    for (int k = 0; k < 3; ++k) {
        Shape figure;
        for (int slot = 0; slot < 9; ++slot) {
            const Vec3 at = cellAt(slot, 3, 3) * 0.6f;
            figure += plate(0.9f, 0.9f, 0.05f, theme().ink.shaded(0.35f), 0).at(at.x, at.y, 0);
            figure += kindFace(L::I1Figures[std::size_t(k)][std::size_t(slot)], 0.55f).at(at.x, at.y, -0.06f);
        }
        Prop& plaque = slab.place(numbered("I1Highlight", k), clues::plaque(figure, 0.3f),
                                  Spot(-4.2f + 4.2f * float(k), 4.6f, -0.4f));
        plaque.glides({0, 0, -0.9f}).untouchable();
    }

    // The trapdoor, and the ladder under it.
    Prop& hatch = scene.place("trapDoor", box({HatchSize, 0.5f, HatchSize}, theme().wood, 0.05f).at(0, 0, 0),
                              onWay(HatchX, Floor - 0.25f, HatchZ));
    hatch.swings(100, Vec3::forward, {-HatchSize / 2, 0, 0}).untouchable();
    Prop& ladderFrame = scene.place("Ladder0Frame", {}, onWay(HatchX, 0, HatchZ + HatchSize / 2 + 0.4f));
    ladderFrame.untouchable();
    Shape ladder = box({0.4f, Floor, 0.4f}, theme().wood, 0.05f).at(-1.4f, Floor / 2, 0).withMirror();
    for (int rung = 1; rung < 4; ++rung) ladder += box({2.8f, 0.3f, 0.3f}, theme().wood, 0.05f).at(0, 2.0f * rung, 0);
    ladderFrame.place("Ladder0", ladder).untouchable();
    View& caveCross = scene.view("camCaveCross", ahead(-12, 0, CoveZ), ahead(-12, 6, -70));
    inside.zoomArea("zoomCaveCross", onWay(HatchX, Floor + 0.2f, HatchZ), {HatchSize - 1, 0.4f, HatchSize - 1});
    scene.via("zoomCaveCross", 0, ahead(HatchX, Floor + 8, HatchZ + 2), ahead(HatchX, 0, HatchZ - 4));
    scene.via("zoomCaveCross", 1, ahead(HatchX, 3, HatchZ - 1), ahead(-12, 4, CoveZ - 20));
    scene.via("camI1Cinema", ahead(HutX + 4, Floor + 12, HutFront - 4), ahead(HatchX, Floor, HatchZ));
    return caveCross;
}

/// A stone of the cove that carries a board, and the close-up of it.
struct Stone {
    Prop& slab;
    View& view;
};
Stone boardStone(Scene& scene, std::string_view name, std::string_view camera, const Spot& at, int columns, int rows,
                 bool niche = false) {
    // The board and the buttons below it, with the reset to their right.
    const float top = BoardY + float(rows) * TilePitch / 2 + 0.4f;
    // Under the buttons, room for a niche.
    const float bottom = BoardY - float(rows) * TilePitch / 2 - ButtonsBelow - 1.5f - 0.8f - (niche ? NicheRoom : 0);
    const float width = std::max(float(columns) * TilePitch, 4.2f) + 4.4f;
    Prop& slab = scene.place(name, block({width + 2, top + 1.5f, 2}, Sandstone), at);
    slab.untouchable();
    slab.decorate(rim(rectangle(width, top - bottom), 0.4f, 0.3f, SeaGreen), Spot(0, (top + bottom) / 2, -1));
    View& close = slab.closeUp(camera, {width + 0.6f, top - bottom + 0.6f}, Spot(0, (top + bottom) / 2, 0));
    return {slab, close};
}

/// A board of loose tiles and a master tile: its cells, the cells to cover in brass, its tiles on them, the master
/// tile with its four arms, and below them five buttons and the reset. `face(t)` is what loose tile t shows,
/// `cellMark(c)` what cell c shows on its brass.
template <class Face, class CellMark>
void buildMasterBoard(Prop& slab, const View& close, const L::MasterBoard& board, std::string_view prefix,
                      std::span<const int> wanted, Face face, CellMark cellMark) {
    const int columns = board.grid.width, rows = board.grid.height;
    const float height = float(rows) * TilePitch;
    Prop& frame = slab.place(std::string(prefix) + "Frame", {}, Spot(0, BoardY, -1.1f));
    frame.untouchable();
    const int digits = board.grid.cells() > 10 ? 2 : 1;
    for (int cell = 0; cell < board.grid.cells(); ++cell) {
        const Vec3 at = cellAt(cell, columns, rows);
        // A cell to cover is brass to its edge, which shows round a tile or the master standing on it.
        const bool brass = std::ranges::count(wanted, cell) > 0;
        frame.decorate(plate(CellSize, CellSize, 0.05f, brass ? Brass : theme().panel.shaded(1.4f), 0) +
                           (brass ? cellMark(cell).at(0, 0, -0.06f) : Shape{}),
                       Spot(at));
        frame.place(numbered(std::string(prefix) + "Pos", cell, digits), {}, Spot(at).moved(0, 0, -0.2f)).untouchable();
    }
    for (std::size_t t = 0; t < board.startPlaces.size(); ++t) {
        const Vec3 at = cellAt(board.startPlaces[t], columns, rows);
        frame
            .place(numbered(std::string(prefix) + "Tile", int(t)),
                   props::fixedTile(rectangle(MasterTileSize, MasterTileSize), face(int(t))),
                   Spot(at).moved(0, 0, -0.2f))
            .untouchable();
    }
    const Shape masterShape =
        props::fixedTile(rectangle(MasterTileSize, MasterTileSize), glyphs::hollowSquare(Brass).scaled(0.7f)) +
        box({MasterTileSize + 0.08f, MasterTileSize + 0.08f, 0.1f}, Brass, 0.02f).at(0, 0, 0.05f);
    Prop& master = frame.place(std::string(prefix) + "MasterTile", masterShape,
                               Spot(cellAt(board.startMaster, columns, rows)).moved(0, 0, -0.2f));
    master.untouchable();
    for (int arm = 0; arm < 4; ++arm) {
        const Vec3 way = sideWay(arm);
        const bool upright = arm % 2 == 0;
        master
            .place(numbered(std::string(prefix) + "MasterTile", arm),
                   box(upright ? Vec3{0.8f, 0.3f, 0.2f} : Vec3{0.3f, 0.8f, 0.2f}, Brass, 0.03f),
                   Spot(way * (MasterTileSize / 2 - 0.15f)).moved(0, 0, 0.1f))
            .slides(way * 0.35f)
            .untouchable();
    }
    // The buttons in a cross below the board, the grip in their middle, the reset to their right.
    const float below = -height / 2 - ButtonsBelow;
    const Vec3 buttonAt[] = {
        {-1.6f, below, 0}, {0, below + 1.6f, 0}, {0, below - 1.6f, 0}, {1.6f, below, 0}, {0, below, 0}};
    for (int button = 0; button < 5; ++button) {
        const Shape sign = button < 4 ? arrowFor(button) : glyphs::hollowSquare(Shell).scaled(0.5f);
        frame.decorate(props::buttonFrame(0.6f), Spot(buttonAt[button]));
        frame
            .place(numbered(std::string(prefix) + "Button", button), props::button(0.6f, sign),
                   Spot(buttonAt[button]).moved(0, 0, -0.05f))
            .from(close);
    }
    const Vec3 resetAt{float(columns) * TilePitch / 2 + 1.2f, below, 0};
    frame.decorate(props::buttonFrame(0.5f), Spot(resetAt));
    frame
        .place(std::string(prefix) + "ButtonR", props::button(0.5f, glyphs::turnArrow(false, Shell).scaled(0.5f)),
               Spot(resetAt).moved(0, 0, -0.05f))
        .from(close);
}

/// The tiles and the master hide the marks of the cells they stand on, so a board's figure is drawn again on a plaque
/// left of its buttons, where no tile can stand: brass where `mark(cell)` gives the cell a mark, and that mark on it.
/// A narrow board leaves less room beside its buttons, so its figure is drawn smaller.
template <class Mark>
void goalPlaque(Prop& slab, int columns, int rows, float x, Mark mark) {
    const float pitch = columns > 3 ? 0.58f : 0.5f;
    Shape figure;
    for (int cell = 0; cell < columns * rows; ++cell) {
        const Vec3 at = cellAt(cell, columns, rows) * (pitch / TilePitch);
        const std::optional<Shape> sign = mark(cell);
        figure +=
            plate(pitch - 0.04f, pitch - 0.04f, 0.05f, sign ? Brass : theme().panel.shaded(1.4f), 0).at(at.x, at.y, 0);
        if (sign) figure += sign->at(at.x, at.y, -0.06f);
    }
    slab.decorate(clues::plaque(figure, 0.12f), Spot(x, BoardY - float(rows) * TilePitch / 2 - ButtonsBelow, -1.1f));
}

/// A dark shell on each cell of `wanted`, as the board's own brass cells show it.
auto goalShell(std::span<const int> wanted) {
    return [wanted](int cell) {
        return std::ranges::count(wanted, cell) > 0 ? std::optional(shellMark(0.26f, theme().panel)) : std::nullopt;
    };
}

/// A board of tiles that link as they meet: its cells, the cells to cover marked, its tiles with a marker on each
/// side, and below them four arrows and the reset.
void buildLinkedBoard(Prop& slab, const View& close, const L::LinkedBoard& board, std::string_view prefix,
                      std::span<const int> correct) {
    const int columns = board.grid.width, rows = board.grid.height;
    const float height = float(rows) * TilePitch;
    Prop& frame = slab.place(std::string(prefix) + "Frame", {}, Spot(0, BoardY, -1.1f));
    frame.untouchable();
    const int digits = board.grid.cells() > 10 ? 2 : 1;
    for (int cell = 0; cell < board.grid.cells(); ++cell) {
        const Vec3 at = cellAt(cell, columns, rows);
        const bool wanted = std::ranges::count(correct, cell) > 0;
        frame.decorate(plate(1.55f, 1.55f, 0.05f, wanted ? Brass : theme().panel.shaded(1.4f), 0), Spot(at));
        frame.place(numbered(std::string(prefix) + "Pos", cell, digits), {}, Spot(at).moved(0, 0, -0.2f)).untouchable();
    }
    for (std::size_t t = 0; t < board.startPlaces.size(); ++t) {
        const std::string name = numbered(std::string(prefix) + "Tile", int(t));
        Prop& tile = frame.place(name, props::tile(1.25f, glyphs::dot(Shell).scaled(0.4f)),
                                 Spot(cellAt(board.startPlaces[t], columns, rows)).moved(0, 0, -0.25f));
        tile.from(close);
        // The chosen tile, the one that the arrows move with whatever it has met, wears a frame on its face.
        // It stands inside the markers, which rise past it.
        showWhile(tile.attach(name + "Chosen", rim(rectangle(0.72f, 0.72f), 0.1f, 0.04f, Coral),
                              Spot(0, 0, -props::TileDepth - 0.01f)),
                  [board, t] { return L::selectedTile(board) == int(t); });
        for (int side = 0; side < 4; ++side) {
            const Vec3 way = sideWay(side);
            const bool upright = side % 2 == 0;
            // A marker rises out of the tile's face by the side where it has met another tile.
            tile.place(name + "_" + std::to_string(side),
                       box(upright ? Vec3{0.6f, 0.16f, 0.08f} : Vec3{0.16f, 0.6f, 0.08f}, Brass, 0.02f),
                       Spot(way * 0.47f).moved(0, 0, -0.1f))
                .slides({0, 0, -0.2f})
                .untouchable();
        }
    }
    const float below = -height / 2 - ButtonsBelow;
    const Vec3 buttonAt[] = {{-1.5f, below, 0},
                             {0, below + 1.5f, 0},
                             {0, below - 1.5f, 0},
                             {1.5f, below, 0},
                             {float(columns) * TilePitch / 2 + 1.2f, below, 0}};
    for (int button = 0; button < 5; ++button) {
        const Shape sign = button < 4 ? arrowFor(button) : glyphs::turnArrow(false, Shell).scaled(0.5f);
        frame.decorate(props::buttonFrame(0.6f), Spot(buttonAt[button]));
        Prop& pressed = frame
                            .place(numbered(std::string(prefix) + "Button", button), props::button(0.6f, sign),
                                   Spot(buttonAt[button]).moved(0, 0, -0.05f))
                            .from(close);
        // The arrows wait for a tile to be chosen: until one is, a press moves nothing.
        if (button < 4) accentSpentWhen(pressed, [board] { return L::selectedTile(board) < 0; });
    }
}

/// The iron bars over a board's niche, with a padlock on them, which rise out of the way once the board is solved:
/// what lies behind them cannot be taken while they are down.
Shape nicheBars(float width) {
    Shape bars =
        box({width, 0.22f, 0.4f}, Iron, 0.05f).at(0, 0.4f, 0) + box({width, 0.22f, 0.4f}, Iron, 0.05f).at(0, -0.4f, 0);
    const int count = int(width / 0.9f);
    for (int i = 0; i <= count; ++i)
        bars += box({0.16f, 1.0f, 0.16f}, Iron, 0.02f).at(-width / 2 + width * float(i) / float(count), 0, 0);
    // Above the niche's middle, so that they stand clear of the buttons of the screen's corners.
    return (bars + glyphs::padlock(Brass).scaled(0.7f).at(0, 0, -0.25f)).at(0, 0.25f, 0);
}

/// The two leaves before a board, which part once the board before it is solved.
void slabDoors(Scene& scene, const Stone& stone, std::string_view left, std::string_view right, Vec2 size,
               bool lifted = false) {
    for (const auto& [name, side] : {std::pair{left, -1.0f}, std::pair{right, 1.0f}}) {
        Prop& leaf = scene.place(name, block({size.x / 2, size.y, 0.5f}, Coral),
                                 stone.slab.world(Spot(side * size.x / 4, BoardY - size.y / 2, -2.4f)));
        // Where a neighbour stands close beside, they rise instead of parting.
        leaf.slides(lifted ? Vec3{0, size.y + 1, 0} : Vec3{side * size.x / 2, 0, 0}).untouchable();
    }
}

/// The cove's left: the first board by the way, the ledge with its ladder, and on the ledge the other two boards.
void buildMasterBoards(Scene& scene, View& caveCross) {
    View& cross = scene.view("camA1Cross", ahead(-35, 0, -28), ahead(-35, 6, -64));
    caveCross.zoom("zoomA1Cross", ahead(-31, 0.1f, -44));
    scene.via("zoomA1Cross", 0, ahead(-18, 12, -24), ahead(-30, 8, -50));
    scene.via("zoomA1Cross", 1, ahead(-28, 12, -28), ahead(-34, 8, -60));
    const Stone a1 = boardStone(scene, "PuzzleSlabA1", "camA1", onWay(-47, 0, -58).yawed(-15), 3, 3);
    cross.zoom("zoomA1");
    // A shell on each cell that the tiles must cover.
    buildMasterBoard(
        a1.slab, a1.view, L::boardA1(), "A1", L::A1PuzzleCorrect, [](int) { return glyphs::dot(Shell).scaled(0.5f); },
        [](int) { return shellMark(1.1f, theme().panel); });
    goalPlaque(a1.slab, 3, 3, -3.3f, goalShell(L::A1PuzzleCorrect));

    Prop& ledge = scene.place("elevatorRbase", block({28, Ledge, LedgeFront - LedgeBack}, WetRock),
                              onWay(LedgeX, 0, (LedgeFront + LedgeBack) / 2));
    ledge.untouchable();
    Prop& ladderFrame = scene.place("Ladder1Frame", box({5, 0.5f, 0.5f}, theme().wood, 0.05f),
                                    onWay(LedgeX + 4, Ledge, LedgeFront - 0.5f));
    ladderFrame.untouchable();
    Shape ladder = box({0.4f, Ledge + 2, 0.4f}, theme().wood, 0.05f).at(-1.6f, -(Ledge + 2) / 2, 0).withMirror();
    for (int rung = 1; rung < 6; ++rung) ladder += box({3.2f, 0.3f, 0.3f}, theme().wood, 0.05f).at(0, -2.0f * rung, 0);
    // Let down from the ledge's edge once the first board is solved.
    // Once it hangs down, a touch anywhere on it climbs it, as a touch on the mark at its foot does.
    ladderFrame.place("Ladder1", ladder, Spot(0, 0, 0).tilted(-170))
        .swings(-160, Vec3::right)
        .from(cross)
        .touchShape()
        .forwardsTo("zoomA2Cross");
    View& top = scene.view("camA2Cross", ahead(LedgeX + 4, Ledge, LedgeFront - 6), ahead(LedgeX, Ledge + 8, -96));
    // On the sand where the ladder comes down, so that it lies open to the eye rather than edge on against the rock.
    cross.zoom("zoomA2Cross", ahead(LedgeX + 1, 0.1f, LedgeFront + 5), cross.eye(), 1.4f);
    scene.via("zoomA2Cross", 0, ahead(LedgeX + 4, 8, LedgeFront + 3), ahead(LedgeX + 4, Ledge + 4, LedgeFront - 10));

    const Stone a2 = boardStone(scene, "PuzzleSlabA2", "camA2", onWay(LedgeX - 8, Ledge, -90).yawed(-15), 3, 4);
    top.zoom("zoomA2");
    buildMasterBoard(
        a2.slab, a2.view, L::boardA2(), "A2", L::A2PuzzleCorrect, [](int) { return glyphs::dot(Shell).scaled(0.5f); },
        [](int) { return shellMark(1.1f, theme().panel); });
    goalPlaque(a2.slab, 3, 4, -3.3f, goalShell(L::A2PuzzleCorrect));

    const Stone a3 = boardStone(scene, "PuzzleSlabA3", "camA3", onWay(LedgeX + 8, Ledge, -92).yawed(15), 4, 4, true);
    top.zoom("zoomA3");
    // Each tile shows its number in dots, and the brass cell where it belongs the same number, dark.
    const auto wantedBy = [](int cell) {
        const auto* found = std::ranges::find(L::A3PuzzleCorrect, cell);
        return found == std::end(L::A3PuzzleCorrect) ? 0 : int(found - std::begin(L::A3PuzzleCorrect)) + 1;
    };
    buildMasterBoard(
        a3.slab, a3.view, L::boardA3(), "A3", L::A3PuzzleCorrect,
        [](int tile) { return glyphs::pips(tile + 1, Shell).scaled(0.8f); },
        [&](int cell) { return glyphs::pips(wantedBy(cell), theme().panel).scaled(0.9f); });
    goalPlaque(a3.slab, 4, 4, -3.85f, [&](int cell) {
        const int number = wantedBy(cell);
        return number > 0 ? std::optional(glyphs::pips(number, theme().panel).scaled(0.5f)) : std::nullopt;
    });
    slabDoors(scene, a3, "A3PuzzleSlabDoorL", "A3PuzzleSlabDoorR", {12, 16}, true);
    // The arrow lies in a niche under the third board, barred until the board is solved.
    const Spot niche = a3.slab.world(Spot(0, NicheY, -1));
    scene.decorate(rim(rectangle(7, 1.8f), 0.3f, 0.3f, SeaGreen), niche);
    scene
        .place("ArrowPickup",
               box({6, 0.25f, 0.25f}, theme().wood, 0.05f) + glyphs::triangle(Brass).rolled(90).at(3.2f, 0, 0),
               niche.moved(0, 0, -0.3f))
        .item(L::itemKinds[L::Items::Arrow])
        .from(a3.view)
        .touchShape();
    scene.place("arrowLock0", nicheBars(6.6f), niche.moved(0, 0, -1.0f)).slides({0, 2.4f, 0}).untouchable();
    // Square before the ledge's face, the ladder in the middle, as it swings down.
    scene.via("camA1Cinema", ahead(LedgeX - 6, 12, LedgeFront + 22), ahead(LedgeX + 4, Ledge - 3, LedgeFront));
    scene.via("camA2Cinema", ahead(LedgeX, Ledge + 12, -74), ahead(LedgeX + 8, Ledge + 6, -92));
}

/// The broken boardwalk in the middle of the cove, its two gaps, and the crossbow at its end.
void buildBridge(Scene& scene, View& caveCross) {
    constexpr float Deck = 2;
    View& first = scene.view("camPlank0", ahead(-2, 0, -52), ahead(-2, 4, -80));
    caveCross.zoom("zoomPlank0", ahead(0, 0.1f, -50));
    scene.via("zoomPlank0", 0, ahead(-8, 12, -30), ahead(-4, 6, -60));
    scene.via("zoomPlank0", 1, ahead(-4, 12, -42), ahead(-2, 4, -70));
    // A shallow channel of water under the walk, whose decks stand on piers with two gaps between them.
    scene.decorate(plate(60, 56, 0.05f, theme().water.shaded(0.8f), 0).laidFlat(), onWay(-2, 0.08f, -78));
    const auto deck = [](float from, float to) {
        Shape shape = box({7, 0.5f, from - to}, theme().wood, 0.05f).at(0, Deck - 0.25f, 0);
        for (const float z : {-(from - to) / 2 + 0.6f, (from - to) / 2 - 0.6f})
            shape += box({0.8f, Deck, 0.8f}, theme().wood, 0.05f).at(3, Deck / 2, z).withMirror();
        return shape;
    };
    constexpr float Gap0From = -61, Gap0To = -66, Gap1From = -80, Gap1To = -85;
    scene.place("BrokenBridge", deck(-55, Gap0From), onWay(-2, 0, (-55 + Gap0From) / 2)).untouchable();
    scene.decorate(deck(Gap0To, Gap1From), onWay(-2, 0, (Gap0To + Gap1From) / 2));
    scene.decorate(deck(Gap1To, -102), onWay(-2, 0, (Gap1To - 102) / 2));
    const Spot gap0 = onWay(-2, Deck - 0.2f, (Gap0From + Gap0To) / 2),
               gap1 = onWay(-2, Deck - 0.2f, (Gap1From + Gap1To) / 2);
    scene.place("plank0Target", {}, gap0).from(first).touch({6, 1, 5});
    scene.place("Plank0Placed", box({1.8f, 0.4f, 6.4f}, theme().wood, 0.1f), gap0).untouchable();
    View& second = scene.view("camPlank1", ahead(-2, Deck, -74), ahead(-2, 4, -100));
    first.zoom("zoomPlank1", ahead(-2, Deck + 0.3f, -70));
    scene.place("plank1Target", {}, gap1).from(second).touch({6, 1, 5});
    scene.place("Plank1Placed", box({1.8f, 0.4f, 6.4f}, theme().wood, 0.1f), gap1).untouchable();
    View& bow = scene.view("camCrossbow", ahead(-3, Deck, -91), ahead(12, 3, -126));
    second.zoom("zoomCrossbow", ahead(-2, Deck + 0.3f, -89));

    // The crossbow on its post, aimed across the cove at the barrel by the cliff.
    const Spot mount = onWay(-1, Deck, -99).yawed(-27);
    scene.place("Cylinder", prism(10, 0.6f, 5, theme().wood), mount).untouchable();
    Prop& crossbow = scene.place("Crossbow", box({1.2f, 0.8f, 7}, theme().wood, 0.05f), mount.moved(0, 5.4f, 0));
    crossbow.untouchable();
    crossbow.decorate(box({8, 0.4f, 0.6f}, SeaGreen, 0.05f).at(0, 0, 2.4f));
    scene.place("Rope", box({7.6f, 0.1f, 0.1f}, Shell, 0), crossbow.world(Spot(0, 0.3f, 1.2f))).untouchable();
    crossbow.place("ArrowTarget", {}, Spot(0, 0.8f, 0)).from(bow).touch({2.4f, 1.6f, 7});
    const float flight = 35;
    crossbow.place("ArrowPlaced", box({0.25f, 0.25f, 5}, theme().wood, 0.05f), Spot(0, 0.7f, 0))
        .slides({0, -2.4f, flight})
        .untouchable();
    crossbow.place("ArrowAnim_6", box({3.6f, 0.2f, 0.2f}, Shell, 0), Spot(-1.9f, 0.6f, -1.4f))
        .swings(20, Vec3::up)
        .untouchable();
    crossbow.place("ArrowAnim_7", box({3.6f, 0.2f, 0.2f}, Shell, 0), Spot(1.9f, 0.6f, -1.4f))
        .swings(-20, Vec3::up)
        .untouchable();
}

/// The barrel that holds the portal's key: its staves burst outwards, and the key drops to the sand before it.
void buildKeyBarrel(Scene& scene, const Spot& at, std::initializer_list<const View*> from) {
    Prop& barrel = scene.place("barrelPkey", {}, at);
    barrel.untouchable();
    Prop& bottom = barrel.place("barrelPkey_0", prism(12, 1.9f, 0.4f, theme().trim), Spot());
    bottom.untouchable();
    const char* staves[] = {"barrelPkey_9B", "barrelPkey_8A", "barrelPkey_7",    "barrelPkey_3B",
                            "barrelPkey_3A", "barrelPkey_2B", "barrel11Pkey_2A", "barrelPkey_1A"};
    for (int i = 0; i < 8; ++i) {
        const Spot stave = Spot(0, 0, 0).yawed(45.0f * float(i) + 22.5f);
        Prop& piece = barrel.place(
            staves[i], box({1.5f, 4.6f, 0.3f}, i % 2 == 0 ? theme().trim : theme().wood, 0.05f).at(0, 2.3f, 1.75f),
            stave);
        // Burst outwards, falling on the sand round the bottom.
        piece.follows({{0, barrel.world(stave)}, {1, barrel.world(stave.moved(0, 0, 2.6f).tilted(80))}}).untouchable();
    }
    // The key stands in the barrel, and drops out before it as the staves burst.
    bottom.place("PortalKeyPickup", props::portalKey(), Spot(0, 2.4f, 0))
        .follows({{0, barrel.world(Spot(0, 2.4f, 0))}, {1, barrel.world(Spot(0, 1.2f, -3.4f))}})
        .item(L::itemKinds[L::Items::PortalKey])
        .from(from);
}

/// The cove's right: the three boards of linked tiles, the second plank, and the cliff of the portal with its door,
/// the key's barrel and the secret chest.
void buildLinkedBoards(Scene& scene, View& caveCross) {
    View& b1Cross = scene.view("camB1Cross", ahead(24, 0, -34), ahead(30, 8, -62));
    caveCross.zoom("zoomB1Cross", ahead(7, 0.1f, -40));
    const Stone b1 = boardStone(scene, "PuzzleSlabB1", "camB1", onWay(22, 0, -52).yawed(10), 3, 3);
    b1Cross.zoom("zoomB1");
    buildLinkedBoard(b1.slab, b1.view, L::boardB1(), "B1", L::B1PuzzleCorrect);
    scene.via("camB1Cinema", ahead(34, 12, -56), ahead(54, 10, -110));

    View& b2Cross = scene.view("camB2Cross", ahead(42, 0, -62), ahead(50, 8, -92));
    b1Cross.zoom("zoomB2Cross", ahead(36, 0.1f, -57));
    const Stone b2 = boardStone(scene, "PuzzleSlabB2", "camB2", onWay(58, 0, -80).yawed(25), 3, 4, true);
    slabDoors(scene, b2, "B2PuzzleSlabDoorL", "B2PuzzleSlabDoorR", {11, 16});
    b2Cross.zoom("zoomB2");
    buildLinkedBoard(b2.slab, b2.view, L::boardB2(), "B2", L::B2PuzzleCorrect);
    // The key lies in a niche under the board, barred until the board is solved.
    const Spot niche = b2.slab.world(Spot(0, NicheY, -1));
    scene.decorate(rim(rectangle(4.6f, 1.8f), 0.3f, 0.3f, SeaGreen), niche);
    scene.place("key0Pickup", props::key(polygon(4, 0.6f)), niche.moved(0, 0, -0.4f))
        .item(L::itemKinds[L::Items::Key])
        .from(b2.view);
    scene.place("key0Lock", nicheBars(4.0f), niche.moved(0, 0, -1.0f)).slides({0, 2.4f, 0}).untouchable();
    scene.via("camB2Cinema", ahead(46, 12, -84), ahead(58, 10, -82));

    // The second plank, on a rock by the way.
    const Spot rock = onWay(30, 0, -84);
    scene.decorate(seaRock(12, 0.7f), rock);
    View& plank = scene.view("camPlankPickup", ahead(32, 0, -70), rock.moved(0, 2, 0).position);
    // Far enough out that the whole mark shows as one turns toward the rock.
    b2Cross.zoom("zoomPlankPickup", ahead(38, 0.1f, -83));
    // Lying on the sand against the rock, and taken from the crossing too, where it is seen.
    scene.place("Plank1Pickup", box({1.6f, 0.4f, 9}, theme().wood, 0.1f), rock.moved(1, 0.3f, -5).yawed(75))
        .item(L::itemKinds[L::Items::Plank2])
        .from({&plank, &b2Cross})
        .touch(0.4f);

    View& b3Cross = scene.view("camB3Cross", ahead(46, 0, -96), ahead(54, 8, -120));
    b2Cross.zoom("zoomB3Cross", ahead(46, 0.1f, -90));
    const Stone b3 = boardStone(scene, "PuzzleSlabB3", "camB3", onWay(62, 0, -112).yawed(30), 4, 4);
    slabDoors(scene, b3, "B3PuzzleSlabDoorL", "B3PuzzleSlabDoorR", {13, 16});
    b3Cross.zoom("zoomB3");
    buildLinkedBoard(b3.slab, b3.view, L::boardB3(), "B3", L::B3PuzzleCorrect);
    scene.place("ramp", block({10, 0.8f, 14}, Sandstone), onWay(74, 0, -92)).untouchable();

    // The cliff of the portal: its door, with the key's socket, and beyond it the portal.
    const Spot doorway = onWay(26, 0, -140);
    View& cliffView = scene.view("camPortalCliff", ahead(26, 0, -104), ahead(26, 5, -138));
    b3Cross.zoom("zoomPortalCliff", ahead(38, 0.1f, -114));
    scene
        .place("portalRoom",
               cliff(24, 36, 20, 8).at(-19, 0, 8) + cliff(24, 36, 20, 9).at(19, 0, 8) +
                   block({16, 14, 20}, WetRock).at(0, 20, 8),
               doorway)
        .untouchable();
    Prop& door = scene.place("PortalDoor", block({13.6f, 20, 1.2f}, theme().wood), doorway.moved(0, 0, -3.2f));
    door.glides({0, 19.6f, 0}).untouchable();
    Prop& base = door.place("key0Base", props::socket(polygon(4, 0.7f)), Spot(0, 9, -0.8f));
    base.untouchable();
    base.place("key0Target", {}, Spot(0, 0, 0)).from(cliffView).touch({2.6f, 2.6f, 1});
    base.place("key0Placed", props::key(polygon(4, 0.6f)).shape, Spot(0, 0, -0.3f)).untouchable();
    View& court = scene.view("camPortal", ahead(26, 0, -152), ahead(26, 10, -180));
    cliffView.zoomArea("zoomPortal", doorway.moved(0, 10, -0.2f), {13, 19, 0.4f});
    episode5::portal(court, onWay(26, 0, -182));
    scene.place("PkeyTargetTarget", {}, onWay(26, 3, -176)).untouchable();
    // The key drops out of its barrel in sight of the crossbow's pier: it is taken from there as from the cliff.
    buildKeyBarrel(scene, onWay(19, 0, -131), {&cliffView, &scene.destination("zoomCrossbow")});

    // The secret chest, at the cliff's foot right of the door.
    const Spot chestAt = onWay(31, 0, -124).yawed(-15);
    Prop& chest =
        scene.place("SSchest",
                    // Hollow above a false bottom, so that what lies in it is seen once the lid is up.
                    block({6, 2.6f, 4}, theme().wood) + box({6, 0.8f, 0.4f}, theme().wood, 0.05f).at(0, 3, -1.8f) +
                        box({6, 0.8f, 0.4f}, theme().wood, 0.05f).at(0, 3, 1.8f) +
                        box({0.4f, 0.8f, 3.2f}, theme().wood, 0.05f).at(-2.8f, 3, 0) +
                        box({0.4f, 0.8f, 3.2f}, theme().wood, 0.05f).at(2.8f, 3, 0) +
                        box({6.4f, 0.4f, 4.4f}, Brass, 0.05f).at(0, 1.6f, 0),
                    chestAt);
    chest.from(cliffView).untouchable();
    chest.place("SSchestTop", box({6.2f, 0.6f, 4.2f}, theme().wood, 0.05f).at(0, 0.3f, -2.1f), Spot(0, 3.4f, 2.1f))
        .swings(100, Vec3::right)
        .untouchable();
    chest.place("SSchestDoor", box({2.2f, 1.4f, 0.3f}, Accent, 0.05f), Spot(1, 2, -2.2f))
        .slides({0, -1.6f, 0})
        .from(cliffView)
        .touch(0.3f);
    Prop& socket = chest.place("key1Base", props::socket(polygon(4, 0.5f)), Spot(-2.2f, 2.2f, -2.3f));
    socket.from(cliffView);
    socket.place("key1Placed", props::key(polygon(4, 0.45f)).shape, Spot(0, 0, -0.3f)).untouchable();
    chest.place("SStile2", props::tile(2, shellMark(1.4f, Brass)), Spot(1, 2.65f, 0.4f).tilted(90)).from(cliffView);
}

/// The rocks before the third page, at the cove's crossing, each marked with its turn in dots.
void buildNote3(Scene& scene, View& caveCross) {
    const Spot wall = onWay(-18, 0, -38).yawed(-10);
    scene.decorate(block({16, 7.5f, 3}, WetRock), wall.moved(0, 0, 2));
    const char* rocks[] = {"note3Rock0", "note3Rock1", "note3Rock2"};
    const float xs[] = {-5, 0, 5};
    for (int i = 0; i < 3; ++i) {
        Prop& rock = scene.place(
            rocks[i], block({4.4f, 4.4f, 2}, Sandstone) + glyphs::pips(i + 1, Brass).scaled(2.6f).at(0, 2.2f, -1.05f),
            wall.moved(xs[i], 2.8f, 0));
        rock.slides({0, 0, 0.8f}).from(caveCross).touchShape();
    }
    // The page is pinned to the back of a little door under the rocks, which swings round to show it.
    Prop& door = scene["note3Rock2"].place("note3Door", block({3.4f, 2.6f, 0.6f}, theme().wood).at(-1.7f, 0, 0),
                                           Spot(3, -2.7f, -1.4f));
    door.swings(170, Vec3::up).touchShape().forwardsTo("note3");
    door.place("note3", props::note(), Spot(-1.7f, 1.3f, 0.45f).yawed(180)).from(caveCross).touchShape();
}

} // namespace

template <>
void buildLevelScene<160>() {
    Scene scene(160, Level160::bindings, Level160::zooms, rain);
    buildLand(scene);
    View& cross = buildBeach(scene);
    buildBarrels(scene, cross);
    View& caveCross = buildHut(scene, cross);
    buildNote3(scene, caveCross);
    buildMasterBoards(scene, caveCross);
    buildBridge(scene, caveCross);
    buildLinkedBoards(scene, caveCross);
    scene.finish();
}

} // namespace tolvane
