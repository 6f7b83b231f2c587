#include "core/ControllerRig.h"
#include "levels/episode5/162/Level162.h"
#include "scenery/Accent.h"
#include "scenery/Ambience.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode5.h"
#include "scenery/props/Controls.h"

#include <algorithm>
#include <string>

// The three isles on their columns, in the lavender twilight of the eighth day, the first stars out over the reef and
// the last light on the water that the builders' fountains throw up. From a jetty on the beach a console of three
// columns raises and lowers the isles; where two stand level a crossing joins them, where the next stands a third
// higher a ladder does. The first isle carries three frames of linked columns on its deck and two huts on its face,
// the panel that turns over and the picture of twenty-five tiles; the second and third carry the frames of master
// columns, and the second hides a room of six buttons in its face. A channel runs along the isles' east side, gapped
// on each, and the water that the turned panel sends along it raises the ladder to the portal on the sea stack beyond.
namespace tolvane {
namespace {

using namespace solids;
using namespace episode5;
using L = Level162;

/// The lavender twilight of the eighth day: the sun just down in the west behind the reef, the sky violet over rose,
/// the first stars out, the water still bright with the last light.
constexpr Theme twilight = [] {
    Theme colors = lagoonAt({.zenith = Color::hex(0x4a4f92),
                             .horizon = Color::hex(0xeab8c6),
                             .sun = {0.98f, 0.78f, 0.86f},
                             .skyLight = {0.72f, 0.7f, 1.0f},
                             .groundLight = {0.74f, 0.64f, 0.78f},
                             .sunDirection = {0.9f, 0.12f, 0.2f},
                             .fogDensity = 0.0024f,
                             .clouds = 0.35f});
    colors.water = Color::hex(0x3aa7b4);
    colors.stars = 0.55f;
    return colors;
}();

/// The water lies this low; the isles' decks stand level with the beach at the bottom of their columns, and rise by
/// this much at the top, a third of it for each stop.
constexpr float Water = -3, IslandTravel = 18, Third = IslandTravel / 3;
constexpr float IslandWidth = 36, IslandDepth = 30, IslandBody = 32;
/// The isles stand a crossing's stride of water apart.
constexpr float Island0Z = 37, Island1Z = 3, Island2Z = -31;
constexpr float BeachZ = 70, StartZ = 112, JettyZ = 64;
/// The sea stack of the portal, south of the last isle, whose top the ladder reaches from the last isle at its top.
constexpr float StackNear = -56, StackFar = -96, StackTop = IslandTravel + 8, PortalZ = -80;
/// The channel of the water course runs down the isles' east side.
constexpr float ChannelX = 12;
/// The pitch of a frame's cells.
constexpr float Pitch = 1.0f;
/// A frame's columns slide this far before its face.
constexpr float ColumnsBefore = 0.35f;

/// The sign that a tile of the linked columns shows, and that the cell where it belongs shows dimmed.
Shape linkedSign(int tile, Paint paint) {
    switch (tile) {
    case 0: return glyphs::dot(paint).scaled(0.55f);
    case 1: return glyphs::diamond(paint).scaled(0.6f);
    default: return glyphs::triangle(paint).scaled(0.6f);
    }
}

/// A value of the master columns' tiles, as pips; 0 shows one pip so that no tile is blank.
Shape valuePips(int value, Paint paint) {
    return glyphs::pips(value + 1, paint).scaled(0.75f);
}

/// The symbols of the turning panel: 0 blank, then a shell, a star, a cross, a square, a diamond, a triangle.
Shape panelSymbol(int value, Paint paint) {
    switch (value) {
    case 1: return shellMark(0.9f, paint);
    case 2: return glyphs::star(paint).scaled(0.8f);
    case 3: return glyphs::cross(paint).scaled(0.8f);
    case 4: return glyphs::square(paint).scaled(0.7f);
    case 5: return glyphs::diamond(paint).scaled(0.8f);
    case 6: return glyphs::triangle(paint).scaled(0.8f);
    default: return {};
    }
}

/// A part of the picture of twenty-five tiles: a value's own glyph, so that like parts look alike.
Shape pictureGlyph(int value, Paint paint) {
    if (value == 0) return {};
    return glyphs::symbol(value - 1, paint).scaled(0.8f);
}

/// An isle: its body of sandstone under a deck of sand, risen as its column rises.
Prop& buildIsland(Scene& scene, std::string_view name, float centreZ) {
    Prop& island = scene.place(name, {}, onWay(0, 0, centreZ));
    island.slides({0, IslandTravel, 0}).untouchable();
    return island;
}

/// A room cut into an isle's north face: from `left` to `right`, from `floor` to `ceiling`, `depth` deep.
struct Hollow {
    float left = 0, right = 0, floor = 0, ceiling = 0, depth = 0;
};

void bodyOf(Prop& island, int seed, Hollow room = {}) {
    const float half = IslandDepth / 2;
    if (room.depth <= 0) {
        island.decorate(block({IslandWidth, IslandBody, IslandDepth}, Sandstone).at(0, -IslandBody, 0));
    } else {
        // The body behind the room, and round it the face, left, right, under and over it.
        const float back = IslandDepth - room.depth;
        island.decorate(block({IslandWidth, IslandBody, back}, Sandstone).at(0, -IslandBody, half - back / 2));
        const float faceZ = -half + room.depth / 2;
        const float leftWidth = room.left + IslandWidth / 2, rightWidth = IslandWidth / 2 - room.right;
        island.decorate(block({leftWidth, IslandBody, room.depth}, Sandstone)
                            .at(-IslandWidth / 2 + leftWidth / 2, -IslandBody, faceZ));
        island.decorate(block({rightWidth, IslandBody, room.depth}, Sandstone)
                            .at(IslandWidth / 2 - rightWidth / 2, -IslandBody, faceZ));
        const float width = room.right - room.left, middle = (room.left + room.right) / 2;
        island.decorate(block({width, room.floor + IslandBody, room.depth}, Sandstone).at(middle, -IslandBody, faceZ));
        island.decorate(block({width, -room.ceiling, room.depth}, Sandstone).at(middle, room.ceiling, faceZ));
    }
    island.decorate(plate(IslandWidth - 0.4f, IslandDepth - 0.4f, 0.3f, theme().ground, 0.05f).laidFlat());
    // Bands of sea-green at each third of its travel, so that isles standing level are seen to.
    for (int band = 1; band <= 3; ++band) {
        const float y = -Third * float(band);
        island.decorate(box({IslandWidth + 0.2f, 0.4f, 0.2f}, SeaGreen, 0.02f).at(0, y, half));
        island.decorate(box({0.2f, 0.4f, IslandDepth}, SeaGreen, 0.02f).at(-IslandWidth / 2, y, 0).withMirror());
        if (room.depth <= 0 || y < room.floor || y > room.ceiling)
            island.decorate(box({IslandWidth + 0.2f, 0.4f, 0.2f}, SeaGreen, 0.02f).at(0, y, -half));
    }
    island.decorate(palm(seed, 0.7f), Spot(-15, 0, -12));
    island.decorate(shrub(seed + 1), Spot(15, 0, 12));
    // The channel of the water course along its east side.
    island.decorate(box({2.4f, 0.6f, IslandDepth}, Sandstone.shaded(0.85f), 0.05f).at(ChannelX + 1.6f, 0.3f, 0));
    island.decorate(plate(1.6f, IslandDepth, 0.05f, theme().water, 0).laidFlat().at(ChannelX, 0.34f, 0));
}

/// The ladder that hangs a third down an isle's face, for the next isle a stop lower.
Shape hangingLadder() {
    Shape ladder = box({0.3f, Third, 0.3f}, theme().wood, 0.05f).at(-1.2f, -Third / 2, 0).withMirror();
    for (int rung = 1; rung < 3; ++rung)
        ladder += box({2.4f, 0.25f, 0.25f}, theme().wood, 0.05f).at(0, -2.0f * rung, 0);
    return ladder;
}

/// A pipe's gap in the channel: its base, which the pipe bridges once placed, the outlet below it that the water's
/// stamp raises, the view of it and the way there from `from`, marked at `mark` from the gap.
void pipeGap(Scene& scene, Prop& island, View& from, const Spot& gap, int number, Vec3 mark) {
    const std::string pipe = "pipe" + std::to_string(number);
    island.decorate(box({3.4f, 0.8f, 3}, SeaGreen, 0.05f).at(0, 0.4f, 0), gap.moved(0, 0, 2.4f));
    Prop& base = island.place(pipe + "Base", box({2.6f, 0.5f, 2}, Sandstone.shaded(0.9f), 0.05f), gap);
    base.untouchable();
    const std::string camera = "camIsland" + std::to_string(number) + "Pipe";
    View& pipeView =
        scene.view(camera, island.world(gap.moved(-6, 0, -9)).position, island.world(gap.moved(0, 1, 0)).position);
    from.zoom("zoomIsland" + std::to_string(number) + "Pipe", island.world(gap.moved(mark.x, mark.y, mark.z)).position,
              from.eye());
    island.place(pipe + "Target", {}, gap.moved(0, 0.6f, 0)).from(pipeView).touch({2.6f, 1.4f, 2.6f});
    base.place(pipe + "Placed", prism(12, 0.45f, 4, Brass).tilted(90), Spot(0, 0.7f, 0)).untouchable();
    island.place(numbered("particleEmpty", number), {}, gap.moved(0, -2.5f, 0)).slides({0, 2.8f, 0}).untouchable();
}

/// A frame of columns on its stand, facing the way it is come to, and its close-up.
struct Stand {
    Prop& frame;
    View& view;
    int stops;
};
/// How a frame's columns are slid: the logic's share of their travel for a unit of the pointer, and their stops.
struct Columns {
    float gain;
    int stops;
};
/// A column may run ahead of the finger by this much of the finger's way, less than a fingertip over a stop: its view
/// stands no further off than that needs, so that the tiles on the tallest frames stay large enough to take.
constexpr float ColumnLead = 1.1f;
/// A frame that frees a pipe shows `niche` more of its stand, where the pipe comes out. Its close-up stands as far off
/// as lets a column slid by the finger keep up with it: the further off, the more of the frame a pointer unit spans,
/// and a column travels a cell a stop.
Stand standFor(Prop& island, std::string_view name, std::string_view camera, const Spot& at, Vec2 size, Columns columns,
               float niche = 0) {
    island.decorate(block({size.x + 1.6f, 2, 2.4f}, Sandstone), at.moved(0, 0, 0.6f));
    Prop& frame = island.place(name, plate(size.x, size.y, 0.4f, theme().panel, 0.05f), at.moved(0, 2 + size.y / 2, 0));
    frame.untouchable();
    frame.decorate(rim(rectangle(size.x, size.y), 0.3f, 0.3f, SeaGreen), Spot(0, 0, -0.2f));
    const float travel = float(columns.stops - 1) * Pitch;
    const float distance = columns.gain * travel / worldUnitsPerPointerUnit(1) / ColumnLead + ColumnsBefore;
    View& view = frame.closeUp(camera, {size.x + 1.2f, size.y + 1.2f + niche}, Spot(0, -niche / 2, 0), 0, distance);
    return {frame, view, columns.stops};
}

/// The niche in a frame's stand from which the pipe that it frees comes forward, at `height` below its middle.
void pipeNiche(const Stand& stand, std::string_view holder, std::string_view pickup, const ItemKind& kind,
               float height) {
    stand.frame.decorate(rim(rectangle(5, 1.4f), 0.3f, 0.3f, SeaGreen), Spot(0, height, -0.8f));
    Prop& pipe = stand.frame.place(holder, {}, Spot(0, height, 1));
    pipe.slides({0, 0, -1.6f}).untouchable();
    pipe.place(pickup, prism(12, 0.45f, 4, Brass).rolled(90), Spot()).item(kind).from(stand.view).touch(0.3f);
}

/// Cells and tiles are named with two digits where a frame has more than ten cells.
int digitsFor(const L::Rows& rows, const L::Rows& more = {}) {
    int most = 0;
    for (const L::Rows* table : {&rows, &more})
        for (const std::vector<int>& row : *table)
            for (const int cell : row) most = std::max(most, cell);
    return most >= 10 ? 2 : 1;
}

/// The cells of one column, counted downwards from its top: a column raised by a stop brings its next cell level with
/// the cell that its neighbour had there.
Vec3 cellIn(int row) {
    return {0, -float(row) * Pitch, -0.3f};
}

/// The ribbed tab above a column's top cell, by which it is slid when tiles cover its cells.
Shape gripTab(float width) {
    Shape tab = box({width, Pitch * 0.55f, 0.3f}, Accent, 0.05f).at(0, Pitch * 0.85f, -0.05f);
    for (int rib = -1; rib <= 1; ++rib)
        tab +=
            box({width * 0.7f, 0.06f, 0.05f}, Accent.shaded(0.8f), 0).at(0, Pitch * 0.85f + 0.14f * float(rib), -0.22f);
    return tab;
}

/// Where a column of `rows` cells that rises by `travel` stands at the bottom of its way, so that its cells stay on the
/// frame all the way up: its top cell's height.
float columnFoot(int rows, float travel) {
    return (float(rows) * Pitch + travel) / 2 - Pitch / 2 - travel;
}

/// The linked columns of A1 to A3: each column a bar that slides up by a cell a stop, its cells on it, the tiles drawn
/// at their cells by the logic; the cell where a tile belongs shows the tile's sign, dimmed.
void buildLinked(Prop& carrier, const View& view, const L::LinkedPuzzle& puzzle, std::string_view prefix, int stops,
                 Prop* lock) {
    Prop& base = lock ? *lock : carrier;
    const int columns = int(puzzle.columnIndex.size());
    const int rows = int(puzzle.columnIndex[0].size());
    const float travel = float(stops - 1) * Pitch;
    for (int c = 0; c < columns; ++c) {
        const float x = (float(c) - float(columns - 1) / 2) * Pitch * 1.5f;
        // The groove in which it slides, as long as all its stops.
        base.decorate(box({Pitch * 1.1f, float(rows) * Pitch + travel, 0.1f}, theme().panel.shaded(0.7f), 0),
                      Spot(x, columnFoot(rows, travel) + travel / 2 - float(rows - 1) * Pitch / 2, -0.22f));
        Prop& column = base.place(
            std::string(prefix) + "Col" + std::to_string(c),
            box({Pitch * 0.5f, float(rows) * Pitch, 0.2f}, Accent, 0.05f).at(0, -float(rows - 1) * Pitch / 2, 0) +
                gripTab(Pitch * 0.9f),
            Spot(x, columnFoot(rows, travel), -ColumnsBefore));
        column.slides({0, travel, 0}).from(view).touch();
        for (int r = 0; r < rows; ++r) {
            const int cell = puzzle.columnIndex[std::size_t(c)][std::size_t(r)];
            if (cell < 0) continue;
            const auto wanted = std::ranges::find(puzzle.correct, cell);
            Shape bed = props::tileBed(rectangle(Pitch * 0.7f, Pitch * 0.7f));
            if (wanted != puzzle.correct.end())
                bed += linkedSign(int(wanted - puzzle.correct.begin()), theme().panel).at(0, 0, -0.1f);
            column.decorate(bed, Spot(cellIn(r)).moved(0, 0, 0.18f));
            const int digits = digitsFor(puzzle.columnIndex);
            column.place(numbered(std::string(prefix) + "Pos", cell, digits), {}, Spot(cellIn(r))).untouchable();
        }
    }
    for (std::size_t t = 0; t < puzzle.current.size(); ++t)
        carrier
            .place(numbered(std::string(prefix) + "Tile", int(t)),
                   props::tile(Pitch * 0.8f, linkedSign(int(t), props::tileInk())), Spot(0, 0, -0.6f))
            .from(view)
            .touchShape();
}

/// A frame of master columns: the master on the left, its inner columns side by side on its carrier, and the movable
/// columns on the mover; each movable cell shows the value that it asks for, and each tile its own.
void buildMaster(Prop& carrier, const View& view, const L::MasterPuzzle& puzzle, std::string_view prefix, int stops,
                 Prop* lock) {
    Prop& base = lock ? *lock : carrier;
    const int inner = int(puzzle.masterIndex.size());
    const int rows = int(puzzle.columnIndex[0].size());
    const float travel = float(stops - 1) * Pitch;
    const float innerWidth = float(inner) * Pitch;
    const float left = -(innerWidth + float(puzzle.columnIndex.size()) * Pitch * 1.3f) / 2;
    const int digits = digitsFor(puzzle.columnIndex, puzzle.masterIndex);
    // The master column and its carrier of inner columns, staired from the shortest on the left.
    Prop& master = base.place(std::string(prefix) + "Col0",
                              box({innerWidth, Pitch * float(inner), 0.2f}, Accent, 0.05f)
                                      .at(innerWidth / 2 - Pitch / 2, -float(inner - 1) * Pitch / 2, 0) +
                                  gripTab(Pitch * 0.9f),
                              Spot(left + Pitch / 2, columnFoot(std::max(inner, rows), travel), -ColumnsBefore));
    master.slides({0, travel, 0}).from(view).touch();
    Prop& masterCells = master.place(std::string(prefix) + "Col0Master", {}, Spot());
    masterCells.untouchable();
    for (int k = 0; k < inner; ++k)
        for (int r = 0; r < int(puzzle.masterIndex[std::size_t(k)].size()); ++r) {
            const int cell = puzzle.masterIndex[std::size_t(k)][std::size_t(r)];
            if (cell < 0) continue;
            const Spot at = Spot(cellIn(r)).moved(float(k) * Pitch, 0, 0);
            // A cell that stands in two inner columns is drawn once, in the first.
            const std::string name = numbered(std::string(prefix) + "Pos", cell, digits);
            if (masterCells.scene()[name].isPlaced()) continue;
            masterCells.decorate(props::tileBed(rectangle(Pitch * 0.7f, Pitch * 0.7f)), at.moved(0, 0, 0.18f));
            masterCells.place(name, {}, at).untouchable();
        }
    Prop& mover = base.place(std::string(prefix) + "Mover", {}, Spot(left + innerWidth + Pitch * 0.6f, 0, 0));
    mover.slides({Pitch * 0.3f, 0, 0}).untouchable();
    for (std::size_t m = 0; m < puzzle.columnIndex.size(); ++m) {
        Prop& column =
            mover.place(std::string(prefix) + "Col" + std::to_string(m + 1),
                        box({Pitch, float(rows) * Pitch, 0.2f}, Accent, 0.05f).at(0, -float(rows - 1) * Pitch / 2, 0) +
                            gripTab(Pitch * 0.9f),
                        Spot(float(m) * Pitch * 1.3f, columnFoot(std::max(inner, rows), travel), -ColumnsBefore));
        column.slides({0, travel, 0}).from(view).touch();
        for (int r = 0; r < rows; ++r) {
            const int cell = puzzle.columnIndex[m][std::size_t(r)];
            const int wanted = puzzle.required[std::size_t(cell)];
            Shape bed = props::tileBed(rectangle(Pitch * 0.7f, Pitch * 0.7f));
            if (wanted >= 0) bed += valuePips(wanted, theme().panel).scaled(0.8f).at(0, 0, -0.1f);
            column.decorate(bed, Spot(cellIn(r)).moved(0, 0, 0.18f));
            column.place(numbered(std::string(prefix) + "Pos", cell, digits), {}, Spot(cellIn(r))).untouchable();
        }
    }
    for (std::size_t t = 0; t < puzzle.current.size(); ++t)
        carrier
            .place(numbered(std::string(prefix) + "Tile", int(t), puzzle.current.size() > 10 ? 2 : 1),
                   props::tile(Pitch * 0.9f, valuePips(puzzle.values[t], props::tileInk())), Spot(0, 0, -0.6f))
            .from(view)
            .touchShape();
}

void buildLand(Scene& scene) {
    Terrain land = episode5::ground({0, 20}, 220, 30);
    // The lagoon in which the isles stand, up to the beach.
    land.basin(ahead(0, Water, -30), 96, 24);
    land.pad(ahead(0, 0, 96), 50, 40);
    scene.decorate(episode5::dress(land, 10));
    scene.place("water", landforms::water(1800, 1800), onWay(0, Water, -40)).untouchable();
    scene.place("Plane", plate(30, 24, 0.1f, theme().path, 0.02f).laidFlat(), onWay(0, 0.03f, StartZ - 14))
        .untouchable();
    scene.place("BeachStart", block({16, 0.6f, 10}, Sandstone), onWay(0, -0.3f, BeachZ + 14)).untouchable();
    scene.place("NaturalStep", seaRock(3, 0.9f), onWay(-12, 0, BeachZ + 6)).untouchable();
    episode5::sky(scene, south, Water, 12);
    for (const auto& [name, x, z, seed] :
         {std::tuple{"BGCliff1", -90.0f, -40.0f, 1}, {"BGCliff2", 96.0f, -60.0f, 2}, {"BGCliff3", 0.0f, -190.0f, 3}})
        scene.place(name, cliff(120, 40, 26, seed),
                    onWay(x, Water, z)
                        .yawed(x < 0   ? 80
                               : x > 0 ? -80
                                       : 0))
            .untouchable();
    scene.place("StoneCliff_1", cliff(40, 22, 16, 4), onWay(-44, Water, BeachZ + 6).yawed(70)).untouchable();
    scene.place("StoneCliff_2", cliff(40, 22, 16, 5), onWay(46, Water, BeachZ + 2).yawed(-70)).untouchable();
    for (const auto& [x, z, seed] : {std::tuple{-26.0f, 96.0f, 1}, {28.0f, 100.0f, 2}, {-18.0f, 78.0f, 3}})
        scene.decorate(palm(seed), onWay(x, 0, z).yawed(x * 6));
    scene.emit(spray(60), onWay(0, Water + 1, 0));
    // The first stars' light on the motes over the water.
    scene.emit(effects::motes({80, 14, 80}, Color::hex(0xfff0e0)), onWay(0, 12, 10));
}

/// The beach and its jetty out towards the first isle, and the builders' barrels left on the sand.
View& buildBeach(Scene& scene, View& start) {
    scene.decorate(jetty(8, BeachZ - JettyZ + 6, 3), onWay(0, 0, (JettyZ + BeachZ) / 2));
    View& beach = scene.view("camBeach", ahead(0, 0.5f, JettyZ + 8), ahead(0, 5, Island0Z + 14));
    start.zoom("zoomBeach", ahead(0, 0.6f, JettyZ + 12));
    props::barrel(scene, "barrel11", onWay(9, 0, BeachZ + 10)).untouchable();
    props::barrel(scene, "barrel21", onWay(11, 0, BeachZ + 13)).untouchable();
    return beach;
}

/// The terrace on the dune above the beach, from which the isles are raised and lowered: a console of three columns,
/// one for each isle, and beside it the little doors of the third page.
void buildOverlook(Scene& scene, View& start) {
    constexpr float Terrace = 3;
    const Vec3 ground = ahead(-14, Terrace, 93);
    scene.decorate(block({16, Terrace, 16}, Sandstone) + box({16.4f, 0.4f, 16.4f}, SeaGreen, 0.05f).at(0, Terrace, 0),
                   onWay(-14, 0, 90));
    const Vec3 eye = ground + Vec3{0, View::EyeHeight, 0};
    const Spot consoleAt = Spot(ahead(-11, Terrace, 82)).seenFrom(eye);
    View& overlook = scene.view("camOverlook", ground, ahead(-6, Terrace + 3, 62));
    start.zoom("zoomOverlook", ahead(-12, Terrace + 0.3f, 97));
    scene.via("zoomOverlook", 0, ahead(-8, Terrace + View::EyeHeight, 102), ahead(-14, Terrace + 6, 88));

    scene.decorate(block({6, 4.6f, 2}, Sandstone) + box({6.4f, 0.4f, 2.4f}, SeaGreen, 0.05f).at(0, 4.6f, 0), consoleAt);
    Prop& console = scene.place("I0Frame", plate(5.4f, 3.6f, 0.3f, theme().panel, 0.05f),
                                consoleAt.moved(0, 6.2f, 0.2f).tilted(35));
    console.from(overlook);
    const float travel = console.fingerTravel(0.7f, Spot(0, -1.3f, -0.3f));
    console.untouchable();
    const float travelShown = std::min(travel, 2.6f);
    for (int t = 0; t < 3; ++t) {
        const float x = -1.6f + 1.6f * float(t);
        console.decorate(props::groove({0, travelShown}, 4), Spot(x, -1.3f, -0.3f));
        // The isle that the column carries, counted in pips above its groove.
        console.decorate(glyphs::pips(t + 1, Shell).scaled(0.35f), Spot(x, 1.62f, -0.35f));
        console.place(numbered("I0Column", t), props::handle({0, travelShown}, {0.8f, 0.6f}), Spot(x, -1.3f, -0.4f))
            .slides({0, travelShown, 0})
            .from(overlook);
    }
    // The three little doors of the third page, in a cabinet left of the console.
    const Spot cabinet = Spot(ahead(-5.6f, Terrace, 85.5f)).seenFrom(eye);
    scene.decorate(block({3.6f, 4.4f, 2.4f}, Sandstone), cabinet);
    const char* doors[] = {"note3Door0", "note3Door1", "note3Door2"};
    for (int d = 0; d < 3; ++d) {
        Prop& door = scene.place(doors[d], box({3, 1.1f, 0.2f}, theme().wood, 0.03f).at(1.5f, 0, 0),
                                 cabinet.moved(-1.5f, 0.8f + 1.3f * float(d), -1.3f));
        door.swings(-120, Vec3::up).untouchable();
    }
    scene.place("note3", props::note(), cabinet.moved(0, 2.2f, -1.1f).tilted(-90)).from(overlook).touch(0.2f);
}

/// The first isle: the huts of the turning panel and of the picture on its face, the three frames of linked columns
/// on its deck, and the first gap of the channel.
View& buildIsland0(Scene& scene, View& beach) {
    Prop& island = buildIsland(scene, "island0", Island0Z);
    bodyOf(island, 1);
    const float front = IslandDepth / 2;
    // The ladder from the beach's level to the deck, on the face, a third high.
    const Shape ladder = hangingLadder();
    island.decorate(ladder, Spot(0, 0, -front - 0.3f));

    // The huts, on ledges of the face at two thirds and the whole of the travel down: each stands at the beach's level
    // when its isle stands that high.
    const auto hut = [&](std::string_view room, float x, float floor) -> Prop& {
        // Open to the beach, its back against the isle.
        Prop& hutProp = island.place(room, {}, Spot(x, floor, -front - 4));
        hutProp.untouchable();
        hutProp.decorate(block({10, 0.6f, 8}, Sandstone).at(0, -0.6f, 0));
        hutProp.decorate(box({10, 9, 0.6f}, SeaGreen, 0.05f).at(0, 4.5f, 4) +
                         box({0.6f, 9, 8}, SeaGreen, 0.05f).at(-5, 4.5f, 0) +
                         box({0.6f, 9, 8}, SeaGreen, 0.05f).at(5, 4.5f, 0) + thatchRoof(12, 10, 4).at(0, 9, 0));
        return hutProp;
    };
    Prop& roomI1 = hut("roomI1", -5.5f, -IslandTravel);
    Prop& roomI2 = hut("roomI2", 5.5f, -Third * 2);

    // The turning panel on the back wall of its hut: the fixed frame, its middle turning about x.
    Prop& frameI1 = roomI1.place("I1Frame", plate(8.8f, 6.4f, 0.3f, theme().panel, 0.05f), Spot(0, 5, 3.5f));
    View& viewI1 = frameI1.closeUp("camI1", {9.6f, 7.6f}, Spot(0, -0.4f, 0));
    frameI1.from(viewI1);
    beach.zoom("zoomI1", roomI1.world(Spot(0, 0.1f, -1)).position, beach.eye());
    Prop& rotator = frameI1.place("I1FrameRotator", box({7, 2.2f, 0.3f}, theme().panel.shaded(1.3f), 0.05f),
                                  Spot(-0.75f, 0.6f, -0.35f));
    rotator.untouchable();
    // Slots 0 to 3 on the shown face, 6 to 9 on the other, 4 and 5 beside the middle on the fixed frame.
    for (int slot = 0; slot < 10; ++slot) {
        Spot at;
        Place* on = &rotator;
        if (slot < 4)
            at = Spot(-2.55f + 1.7f * float(slot), 0, -0.35f);
        else if (slot < 6) {
            at = Spot(3.5f, 1.4f - 1.7f * float(slot - 4), -0.35f);
            on = &frameI1;
        } else
            at = Spot(-2.55f + 1.7f * float(slot - 6), 0, 0.35f).tilted(180);
        if (slot >= 4 && slot < 6) {
            frameI1.decorate(props::tileBed(rectangle(1.5f, 1.5f)), at.moved(0, 0, 0.2f));
        }
        on->place(numbered("I1Tile", slot), props::tile(1.5f, panelSymbol(L::I1PuzzleValues[slot], props::tileInk())),
                  at)
            .from(viewI1);
    }
    // The handle that turns the middle over, pulled to the right.
    const float handleTravel = frameI1.fingerTravel(0.5f, Spot(-3.2f, -2.4f, -0.3f), Vec3::right);
    frameI1.decorate(props::groove({std::min(handleTravel, 6.0f), 0}, 2), Spot(-3.2f, -2.4f, -0.25f));
    frameI1.place("I1Handle", props::handle({std::min(handleTravel, 6.0f), 0}, {0.9f, 0.9f}), Spot(-3.2f, -2.4f, -0.3f))
        .slides({std::min(handleTravel, 6.0f), 0, 0})
        .from(viewI1);
    frameI1.untouchable();
    // The layouts that the panel takes, over its middle: on the top row the face of diamond, triangle, star, square;
    // on the lower row the other face, whose star, cross and square stand side by side at either of its ends, the
    // place left over empty, for whatever tile is left. The arrows at the top row's ends are the middle turning over.
    Shape clue;
    const int faceA[] = {5, 6, 2, 4}, faceB[] = {2, 3, 4};
    const auto cellAt = [&](float x, float y, int symbol) {
        const Paint ground = symbol ? Shell : theme().panel.shaded(1.6f);
        clue += plate(0.9f, 0.9f, 0.05f, ground, 0).at(x, y, 0);
        if (symbol) clue += panelSymbol(symbol, theme().panel).scaled(0.6f).at(x, y, -0.06f);
    };
    for (int i = 0; i < 4; ++i) cellAt(-1.5f + float(i), 0.6f, faceA[i]);
    for (int end = 0; end < 2; ++end) {
        const float left = end == 0 ? -4.25f : 1.25f;
        for (int i = 0; i < 4; ++i)
            cellAt(left + float(i), -0.5f, end == 0 ? (i < 3 ? faceB[i] : 0) : (i > 0 ? faceB[i - 1] : 0));
    }
    clue += glyphs::turnArrow(true, Brass).scaled(0.5f).at(-3.1f, 0.6f, -0.06f);
    clue += glyphs::turnArrow(true, Brass).scaled(0.5f).at(3.1f, 0.6f, -0.06f);
    // Clear of the middle below it, which stands in front of the fixed frame.
    frameI1.decorate(clues::plaque(clue, 0.3f).scaled(0.55f), Spot(-0.75f, 2.35f, -0.2f));

    // The picture of twenty-five tiles, and beside it the picture whole; the rim behind it.
    Prop& slabI2 =
        roomI2.place("PuzzleSlabInsideI2", plate(7.4f, 8.4f, 0.3f, theme().panel, 0.05f), Spot(0, 4.5f, 3.5f));
    slabI2.untouchable();
    View& viewI2 = slabI2.closeUp("camI2", {8, 9});
    beach.zoom("zoomI2", roomI2.world(Spot(0, 0.1f, -1)).position, beach.eye());
    slabI2.place("rimPickup", prism(16, 0.9f, 0.3f, Brass), Spot(0, 1.5f, -0.3f).tilted(90))
        .item(L::itemKinds[L::Items::Rim])
        .from(viewI2)
        .touchShape();
    Prop& frameI2 =
        slabI2.place("I2Frame", plate(5.6f, 5.6f, 0.2f, theme().panel.shaded(1.2f), 0.03f), Spot(0, 1.5f, -0.7f));
    frameI2.slides({0, -7, 0}).untouchable();
    for (int slot = 0; slot < 25; ++slot)
        frameI2
            .place(numbered("I2Tile", slot, 2),
                   props::tile(0.98f, pictureGlyph(L::I2PuzzleValues[slot], props::tileInk())),
                   Spot(-2.12f + 1.06f * float(slot % 5), 2.12f - 1.06f * float(slot / 5), -0.25f))
            .from(viewI2);
    Shape picture;
    for (int slot = 0; slot < 25; ++slot) {
        const float x = -0.84f + 0.42f * float(slot % 5), y = 0.84f - 0.42f * float(slot / 5);
        picture += plate(0.39f, 0.39f, 0.05f, Shell, 0).at(x, y, 0) +
                   pictureGlyph(L::I2PuzzleValues[slot], theme().panel).scaled(0.32f).at(x, y, -0.06f);
    }
    slabI2.decorate(clues::plaque(picture, 0.2f), Spot(0, -2.55f, -0.2f));
    roomI2.place("InteriorExtraWalls", box({0.4f, 9, 6}, Sandstone, 0.05f), Spot(-4, 4.5f, 1)).untouchable();
    for (int p = 0; p < 3; ++p)
        roomI2.place(numbered("PottedPlant", p + 1), shrub(p + 3).scaled(0.35f), Spot(-5 + 1.2f * float(p), 0, -4))
            .untouchable();

    // The deck: the crossing by its north edge, the frames of linked columns, and the crossing by its south edge.
    View& cross1 =
        scene.view("camA1Cross", island.world(Spot(0, 0, -front + 2)).position, island.world(Spot(0, 6, 8)).position);
    beach.zoom("zoomA1Cross", island.world(Spot(4, 0.3f, -front + 1)).position, beach.eye());
    beach.zoom("zoomA1CrossLadder", island.world(Spot(0, -Third + 0.1f, -front - 2)).position, beach.eye());
    scene.via("zoomA1CrossLadder", 0, island.world(Spot(0, -Third + View::EyeHeight, -front - 3)).position,
              island.world(Spot(0, 0, 0)).position);
    scene.via("zoomA1CrossLadder", 1, island.world(Spot(0, View::EyeHeight, -front)).position,
              island.world(Spot(0, 6, 8)).position);
    View& cross3 =
        scene.view("camA3Cross", island.world(Spot(0, 0, 0)).position, island.world(Spot(0, 2, front + 10)).position);
    cross1.zoom("zoomA3Cross", island.world(Spot(0, 0.3f, 1)).position, cross1.eye());

    const Stand a1 = standFor(island, "A1Frame", "camA1", Spot(-8, 0, -3), {6, 7.4f}, {L::puzzleA1().columnGain, 4});
    cross1.zoom("zoomA1");
    buildLinked(a1.frame, a1.view, L::puzzleA1(), "A1", a1.stops, nullptr);
    const Stand a2 = standFor(island, "A2Frame", "camA2", Spot(7, 0, -3), {6, 7.4f}, {L::puzzleA2().columnGain, 4});
    cross1.zoom("zoomA2");
    // The second frame's columns come forward out of it on their lock once the first is solved.
    Prop& lock2 = a2.frame.place("A2Lock", {}, Spot(0, 0, 1.4f));
    lock2.slides({0, 0, -1.4f}).untouchable();
    buildLinked(a2.frame, a2.view, L::puzzleA2(), "A2", a2.stops, &lock2);
    scene.via("camA1Cinema", island.world(Spot(2, 12, -front + 6)).position, a2.frame.world().position);

    const Stand a3 =
        standFor(island, "A3Frame", "camA3", Spot(-8, 0, 10), {6, 9.4f}, {L::puzzleA3().columnGain, 5}, 2.4f);
    cross3.zoom("zoomA3");
    Prop& lock3 = a3.frame.place("A3Lock", {}, Spot(0, 0.4f, 1.4f));
    lock3.slides({0, 0, -1.4f}).untouchable();
    buildLinked(a3.frame, a3.view, L::puzzleA3(), "A3", a3.stops, &lock3);
    scene.via("camA2Cinema", island.world(Spot(-2, 12, 2)).position, a3.frame.world().position);
    // The pipe comes out of a niche under the frame once it is solved.
    pipeNiche(a3, "A3Pipe", "pipe0Pickup", L::itemKinds[L::Items::Pipe0], -5.7f);

    // The first gap of the channel, by the south edge, with its outlet; the pipe bridges it.
    const Spot gap = Spot(ChannelX, 0.3f, front - 6);
    pipeGap(scene, island, cross3, gap, 0, {-6, 0.2f, 3});
    scene.via("camI1Cinema0", island.world(gap.moved(-8, 10, -10)).position, island.world(gap).position);

    island.place("RoomSmallRoof", thatchRoof(6, 5, 2.5f), Spot(-14, 0, 12)).untouchable();
    for (const auto& [name, at] :
         {std::pair{"barrel12", Spot(14, 0, -10)}, {"barrel13", Spot(15.5f, 0, -8)}, {"barrel22", Spot(-15, 0, 2)}})
        props::barrel(island, name, at).untouchable();
    return cross3;
}

/// The second isle: the first two frames of master columns, the room of six buttons in its face, the page by the
/// second frame, and the second gap of the channel.
View& buildIsland1(Scene& scene, View& cross3) {
    Prop& island = buildIsland(scene, "island1", Island1Z);
    bodyOf(island, 2, {.left = 3, .right = 15, .floor = -Third * 2, .ceiling = -Third * 2 + 9, .depth = 9});
    const float front = IslandDepth / 2;
    // The ladder down its face to the first isle's deck, for the first isle a third lower.
    const Shape ladder = hangingLadder();
    island.place("island0Ladder", ladder, Spot(0, 0, -front - 0.3f)).untouchable();

    View& cross1 =
        scene.view("camB1Cross", island.world(Spot(0, 0, -front + 3)).position, island.world(Spot(0, 3, 4)).position);
    cross3.zoom("zoomB1Cross", island.world(Spot(-4, 0.3f, -front + 1.5f)).position, cross3.eye());
    cross3.zoom("zoomB1CrossLadder", island.world(Spot(0, -Third + 0.1f, -front - 1)).position, cross3.eye());
    scene.via("zoomB1CrossLadder", 0, island.world(Spot(0, -Third + View::EyeHeight, -front - 2)).position,
              island.world(Spot(0, 0, 0)).position);
    scene.via("zoomB1CrossLadder", 1, island.world(Spot(0, View::EyeHeight, -front + 1)).position,
              island.world(Spot(0, 6, 6)).position);

    // The room of six buttons, cut into the face two thirds down.
    Prop& room = island.place("RoomI3", {}, Spot(9, -Third * 2, -front + 4.5f));
    room.untouchable();
    room.decorate(plate(11.6f, 8.6f, 0.1f, Sandstone.shaded(0.8f), 0).laidFlat().at(0, 0.05f, 0));
    Prop& slab = room.place("PuzzleSlabInsidei3", plate(9, 8, 0.3f, theme().panel, 0.05f), Spot(0, 4.6f, 3.9f));
    slab.untouchable();
    View& viewI3 = slab.closeUp("camI3", {10.4f, 9.2f});
    cross3.zoom("zoomI3", room.world(Spot(0, 0.1f, -1)).position, cross3.eye());
    Prop& frame = slab.place("I3Frame", {}, Spot(0, 1.2f, -0.2f));
    frame.from(viewI3);
    // Three buttons on each side; beside each, under a cover, the pips of its turn in the order.
    for (int b = 0; b < 6; ++b) {
        const float x = b < 3 ? -3 : 0.9f, y = 1.4f - 1.4f * float(b % 3);
        frame.decorate(props::buttonFrame(0.5f), Spot(x, y, 0));
        frame.place(numbered("I3Button", b), props::button(0.5f), Spot(x, y, -0.05f)).from(viewI3);
        const int turn = int(std::ranges::find(L::I3PuzzleCorrect1, b) - std::begin(L::I3PuzzleCorrect1));
        slab.decorate(glyphs::pips(turn + 1, Brass).scaled(0.7f), Spot(x + 1.1f, y + 1.2f, -0.32f));
    }
    frame.place("I3Hide", {}, Spot(0, 0, -0.2f)).untouchable();
    // Each cover spans one side's pips: the left one grows from its left edge, the right one shrinks to its right.
    frame.place("I3HideL", box({1.1f, 4.2f, 0.1f}, Sandstone, 0.02f).at(0.55f, 0, 0), Spot(-2.45f, 0, -0.15f))
        .untouchable();
    frame.place("I3HideR", box({1.1f, 4.2f, 0.1f}, Sandstone, 0.02f).at(-0.55f, 0, 0), Spot(2.55f, 0, -0.15f))
        .untouchable();
    // The handle slides the covers down its groove.
    const float travel = std::min(frame.fingerTravel(0.7f, Spot(3.2f, 1.4f, -0.2f), Vec3::down), 2.8f);
    frame.decorate(props::groove({0, -travel}, 6), Spot(3.2f, 1.4f, -0.1f));
    frame.place("I3Handle", props::handle({0, -travel}, {0.6f, 0.6f}), Spot(3.2f, 1.4f, -0.2f))
        .slides({0, -travel, 0})
        .from(viewI3);
    frame.untouchable();
    // The key lies in a niche at the panel's foot behind a little door, which sinks once the buttons are down.
    slab.decorate(rim(rectangle(3, 2.2f), 0.2f, 0.2f, SeaGreen), Spot(2.6f, -2.6f, -0.2f));
    slab.place("PortalKeyPickup", props::portalKey(), Spot(2.6f, -2.6f, -0.2f))
        .item(L::itemKinds[L::Items::PortalKey])
        .from(viewI3)
        .touchShape();
    slab.place("I3Door", box({3, 2.2f, 0.2f}, theme().wood, 0.03f), Spot(2.6f, -2.6f, -1.1f))
        .slides({0, -2.4f, 0})
        .untouchable();
    scene.via("camI1Cinema1", island.world(Spot(ChannelX - 8, 10, 4)).position,
              island.world(Spot(ChannelX, 0, front - 6)).position);

    // The first two frames of master columns; the second's columns come forward on their lock.
    const Stand b1 = standFor(island, "B1Frame", "camB1", Spot(-9, 0, -2), {7.4f, 7.4f}, {L::MasterColumnGain, 4});
    cross1.zoom("zoomB1");
    buildMaster(b1.frame, b1.view, L::puzzleB1(), "B1", b1.stops, nullptr);
    View& cross2 =
        scene.view("camB2Cross", island.world(Spot(0, 0, 0)).position, island.world(Spot(0, 2, front + 10)).position);
    cross1.zoom("zoomB2Cross", island.world(Spot(0, 0.3f, 3)).position, cross1.eye());
    const Stand b2 = standFor(island, "B2Frame", "camB2", Spot(-5, 0, 12), {8.6f, 9.4f}, {L::MasterColumnGain, 5});
    cross2.zoom("zoomB2");
    Prop& lock2 = b2.frame.place("B2Lock", {}, Spot(0, 0, 1.4f));
    lock2.slides({0, 0, -1.4f}).untouchable();
    buildMaster(b2.frame, b2.view, L::puzzleB2(), "B2", b2.stops, &lock2);
    scene.via("camB1Cinema", island.world(Spot(0, 12, -2)).position, b2.frame.world().position);

    // The second page, behind a plank leaning on a slab by the first frame.
    Prop& hint = island.place("PuzzleSlabHintB2", block({4, 3, 1}, Sandstone), Spot(5, 0, 0));
    hint.untouchable();
    hint.place("note2", props::note(), Spot(0, 1.8f, -0.55f).tilted(-90)).from(cross1).touch(0.3f);
    hint.place("note2Plank", box({3.6f, 2.8f, 0.3f}, theme().wood, 0.03f), Spot(0, 1.6f, -0.9f))
        .swings(80, Vec3::right, {0, -1.4f, 0})
        .from(cross1)
        .touch(0.2f);

    // The second gap of the channel.
    const Spot gap = Spot(ChannelX, 0.3f, front - 6);
    pipeGap(scene, island, cross2, gap, 1, {-5, 0.2f, 4});

    // The barrel by the crossing holds the first page, which shows once it is broken: the page lies in the barrel's
    // foot, which stays as the staves fly off above it.
    props::barrelWithFind(island, "barrel14", Spot(-3.5f, 0, -5)).from(cross1);
    Prop& note1 = island.scene()["note1"];
    // Folded small enough to lie inside the barrel's foot, down on its floor, below the staves that tip over it.
    note1.decorate(props::note().shape.scaled(0.5f).at(0, 0, 0.6f));
    note1.from(cross1).touchShape();
    props::barrel(island, "barrel23", Spot(15, 0, 8)).untouchable();
    return cross2;
}

/// The third isle: the last frame of master columns, the rim's gap and the ladder that the water raises to the stack.
void buildIsland2(Scene& scene, View& cross2) {
    Prop& island = buildIsland(scene, "island2", Island2Z);
    bodyOf(island, 3);
    const float front = IslandDepth / 2;
    const Shape ladder = hangingLadder();
    island.place("island1Ladder", ladder, Spot(3, 0, -front - 0.3f)).untouchable();

    View& cross3 = scene.view("camB3Cross", island.world(Spot(0, 0, -front + 3)).position,
                              island.world(Spot(0, 4, front)).position);
    cross2.zoom("zoomB3Cross", island.world(Spot(3.5f, 0.3f, -front + 1.5f)).position, cross2.eye());
    cross2.zoom("zoomB3CrossLadder", island.world(Spot(3, -Third + 0.1f, -front - 1)).position, cross2.eye());
    scene.via("zoomB3CrossLadder", 0, island.world(Spot(3, -Third + View::EyeHeight, -front - 2)).position,
              island.world(Spot(3, 0, 0)).position);
    scene.via("zoomB3CrossLadder", 1, island.world(Spot(3, View::EyeHeight, -front + 1)).position,
              island.world(Spot(0, 6, 6)).position);

    const Stand b3 =
        standFor(island, "B3Frame", "camB3", Spot(-8, 0, 0), {10.4f, 11.4f}, {L::MasterColumnGain, 6}, 2.4f);
    cross3.zoom("zoomB3");
    Prop& lock3 = b3.frame.place("B3Lock", {}, Spot(0, 0.3f, 1.4f));
    lock3.slides({0, 0, -1.4f}).untouchable();
    buildMaster(b3.frame, b3.view, L::puzzleB3(), "B3", b3.stops, &lock3);
    scene.via("camB2Cinema", island.world(Spot(0, 12, -6)).position, b3.frame.world().position);
    pipeNiche(b3, "B3Pipe", "pipe1Pickup", L::itemKinds[L::Items::Pipe1], -6.7f);
    island.place("PuzzleSlabB3Hint", stele(3, 5), Spot(-15, 0, 8)).untouchable();

    // The last gap, which the rim closes, and the ladder up the stack that the water raises.
    const Spot gap = Spot(ChannelX, 0.3f, 2);
    island.decorate(box({3.4f, 0.8f, 3}, SeaGreen, 0.05f).at(0, 0.4f, 0), gap.moved(0, 0, 2.4f));
    View& pipeView = scene.view("camIsland2Pipe", island.world(gap.moved(-6, 0, -9)).position,
                                island.world(gap.moved(0, 1, 0)).position);
    cross3.zoom("zoomIsland2Pipe", island.world(gap.moved(-8, 0.2f, 0)).position, cross3.eye());
    island.place("I3PipeTarget", {}, gap.moved(0, 0.6f, 0)).from(pipeView).touch({2.6f, 1.4f, 2.6f});
    island.place("rimPlaced", prism(16, 0.9f, 0.3f, Brass), gap.moved(0, 0.7f, 0)).untouchable();
    island.place("particleEmpty2", {}, gap.moved(0, -2.5f, 0)).slides({0, 2.8f, 0}).untouchable();
    scene.via("camI1Cinema2", island.world(Spot(-6, 14, -10)).position, island.world(Spot(6, 1, 8)).position);

    Prop& ladderFrame = island.place("Ladder0Frame", {}, Spot(0, 0, front - 0.6f));
    ladderFrame.untouchable();
    Shape tall = box({0.3f, 9, 0.3f}, theme().wood, 0.05f).at(-1.2f, 4.5f, 0).withMirror();
    for (int rung = 1; rung < 5; ++rung) tall += box({2.4f, 0.25f, 0.25f}, theme().wood, 0.05f).at(0, 1.8f * rung, 0);
    ladderFrame.place("Ladder0", tall, Spot(0, -9.5f, 0)).slides({0, 9.5f, 0}).untouchable();
    View& court = scene.view("camPortal", ahead(0, StackTop, StackNear - 1), ahead(0, StackTop + 7, PortalZ));
    cross3.zoom("zoomPortal", island.world(Spot(0, 0.3f, front - 3)).position, cross3.eye());
    scene.via("zoomPortal", 0, island.world(Spot(0, View::EyeHeight + 8, front - 2)).position,
              ahead(0, StackTop + 6, PortalZ));
    scene.via("zoomPortal", 1, ahead(0, StackTop + View::EyeHeight, StackNear - 1), ahead(0, StackTop + 8, PortalZ));
    props::barrel(island, "barrel24", Spot(15, 0, -8)).untouchable();

    // The sea stack and the portal on it.
    scene.decorate(block({40, StackTop - Water, StackNear - StackFar}, theme().rock),
                   onWay(0, Water, (StackNear + StackFar) / 2));
    scene.decorate(plate(38, 38, 0.2f, theme().ground, 0.05f).laidFlat(),
                   onWay(0, StackTop, (StackNear + StackFar) / 2));
    episode5::portal(court, onWay(0, StackTop, PortalZ));
    scene.place("island3", {}, onWay(60, Water, -20)).untouchable();
}

/// The water of the three outlets: no elements, they follow the outlets' markers.
void buildFountains(Scene& scene) {
    for (int k = 0; k < 3; ++k)
        scene.attach(numbered("fountain", k), {}, onWay(ChannelX, -10, 0)).emit(effects::spray(3));
}

} // namespace

template <>
void buildLevelScene<162>() {
    Scene scene(162, Level162::bindings, Level162::zooms, twilight);
    buildLand(scene);
    View& start = scene.view("camMain", ahead(0, 0, StartZ), ahead(0, 8, Island0Z));
    buildOverlook(scene, start);
    View& beach = buildBeach(scene, start);
    View& firstSouth = buildIsland0(scene, beach);
    View& secondSouth = buildIsland1(scene, firstSouth);
    buildIsland2(scene, secondSouth);
    buildFountains(scene);
    scene.finish();
}

} // namespace tolvane
