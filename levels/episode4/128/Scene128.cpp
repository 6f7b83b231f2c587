#include "levels/episode4/128/Level128.h"
#include "scenery/Accent.h"
#include "scenery/Scene.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode4.h"
#include "scenery/props/Controls.h"
#include "scenery/world/Landforms.h"
#include "scenery/world/Weathering.h"

#include <string>

// The shore of the two moving islands at dusk. From the landing the way crosses a little bridge to a fork: the
// pavilion of the key vault on the left, the portal on its bluff on the right, and ahead the pier, whose control panel
// brings the two islands in across the lake. Island A climbs in three terraces, each with a slider board; island B in
// three platforms, each with a wave board; the last board of each gives a key, and a zip line carries it back.
namespace tolvane {
namespace {

using namespace solids;
using namespace episode4;
using L = Level128;

Theme violetDusk() {
    return islesUnder({.zenith = Color::hex(0x4a4a7e),
                       .horizon = Color::hex(0xf0c890),
                       .sun = {1.0f, 0.78f, 0.52f},
                       .skyLight = {0.55f, 0.52f, 0.7f},
                       .groundLight = {0.45f, 0.38f, 0.34f},
                       .sunDirection = {-0.6f, 0.26f, -0.76f},
                       .fogDensity = 0.005f,
                       .clouds = 0.35f});
}

constexpr float Water = -3;
constexpr float StartZ = 70, BridgeZ = 50, ForkZ = 38, PierZ = 6;
/// The islands come to rest before the pier, one on either side of it; they start this far out on the lake.
constexpr float IslandX = 32, IslandZ = -34;
constexpr Vec3 IslandAFrom{-16, 0, 30}, IslandBFrom{16, 0, 30};
/// The terraces and platforms rise this far once their boards are solved.
constexpr float TerraceRise = 3;
/// The two keys, each with the pips of its island, and the sockets of the vault that take either.
const Outline KeyOutline = polygon(6, 1);

/// A number of pips in gold, or a ring for none.
Shape pipsOf(int count, Paint paint) {
    if (count == 0) return rim(polygon(16, 0.42f), 0.12f, 0.08f, paint);
    return glyphs::pips(count, paint).scaled(0.9f);
}

/// An island: a low granite mass in the lake with moss on its top, which the lever brings in along `from`.
Prop& island(Scene& scene, std::string_view name, const Spot& at, Vec3 from) {
    Prop& rock =
        scene.place(name,
                    capped(block({52, 6, 30}, theme().stone.shaded(0.8f)), Moss, -Infinity, 0.7f).at(0, -6, 0) +
                        mossyRock(2, 1.5f).at(-14, 0, 10) + mossyRock(4, 1.2f).at(13, 0, 11),
                    at);
    rock.moves([from](float value) { return Spot(from * (1 - value)); });
    return rock;
}

// The slider boards: a board of cells joined by grooves, and a handle above it whose row of cells slides between three
// stops. Each cell of the handle has over it, on the handle's rail, the pips of the piece that it asks for.

/// Where each cell of a slider board lies on its board, the handle's cells as the handle rests at stop 0, at this
/// pitch: the board's columns from the middle, the handle's row over them ending over the first column.
std::vector<Vec2> sliderCells(int number, float p) {
    const int handleCells = number < 2 ? 3 : 4, rows = number < 2 ? 2 : 3;
    const float top = float(rows) * p / 2;
    std::vector<Vec2> cells;
    for (int c = 0; c < handleCells; ++c) cells.push_back({float(c - handleCells + 1) * p, top});
    // The board's cells lie column by column, top first.
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < rows; ++row) cells.push_back({float(column) * p, top - p * float(row + 1)});
    return cells;
}

Shape sliderPiece(int value, float size) {
    const Outline square = rectangle(size, size, 0.2f);
    if (value < 0) return plate(square, 0.3f, theme().stone.shaded(1.05f), 0.05f) + rim(square, 0.08f, 0.32f, Accent);
    return plate(square, 0.4f, Lacquer.shaded(1.2f), 0.05f) + rim(square, 0.16f, 0.43f, Accent) +
           pipsOf(value, Gold).scaled(size / 2).at(0, 0, -0.42f);
}

std::string tileName(std::string_view stem, int number, int k) {
    return numbered(stem, k, number == 2 ? 2 : 1);
}

/// The size of a slider board's close view: its handle's whole travel and the board below.
Vec2 sliderView(int number) {
    return number < 2 ? Vec2{13, 11} : Vec2{15, 13};
}

/// Lays a slider board's tiles on `board`, its handle above them with the grip, and the grooves; touched from `close`.
/// The pitch is what the handle travels for a stop, so that it keeps up with the finger.
void laySliderBoard(int number, Prop& board, View& close) {
    const L::SliderBoard& b = L::sliderBoards[number];
    const char letter = char('A' + number);
    const float p = board.fingerTravel(L::HandleGain, Spot{}, Vec3::right) / 2, size = p * 0.84f;
    const std::vector<Vec2> cells = sliderCells(number, p);
    const int handleCells = number < 2 ? 3 : 4, rows = number < 2 ? 2 : 3;
    const float middle = cells[std::size_t(handleCells)].y - p * float(rows - 1) / 2;
    board.decorate(plate(rectangle(3 * p + 0.8f, float(rows) * p + 0.8f, 0.3f), 0.4f, theme().panel, 0.05f),
                   Spot(p, middle, 0.2f));
    // The grooves between the board's cells.
    for (std::size_t cell = std::size_t(handleCells); cell < b.paths.size(); ++cell)
        for (const int next : b.paths[cell]) {
            if (next < int(cell) || next < handleCells) continue;
            board.decorate(stroke({cells[cell], cells[std::size_t(next)]}, 0.45f, 0.1f, theme().trim.shaded(0.5f)),
                           Spot(0, 0, -0.02f));
        }
    // The join under the handle's last cell at each stop.
    for (int stop = 0; stop < 3; ++stop) {
        const Vec2 joined = cells[std::size_t(b.sliderPaths[std::size_t(stop)][1])];
        board.decorate(box({0.45f, p - size + 0.4f, 0.1f}, Gold, 0), Spot(joined.x, joined.y + p / 2, -0.02f));
    }
    // The handle: a rail over the board that slides a pitch for each stop, the pips of the piece that each of its
    // cells asks for over it.
    const std::string handleName = std::string("SliderHandle") + letter;
    const float rowY = cells[0].y, left = cells[0].x, right = cells[std::size_t(handleCells - 1)].x;
    const float width = right - left + p + 0.4f, centre = (left + right) / 2;
    Prop& handle = board.place(handleName, {}, Spot(centre, rowY, -0.1f));
    handle.slides({2 * p, 0, 0});
    handle.decorate(box({width, p + 0.9f, 0.3f}, theme().trim, 0.05f), Spot(0, 0.75f, 0.25f));
    handle.decorate(stroke({{left - centre, 0}, {right - centre, 0}}, 0.45f, 0.1f, theme().trim.shaded(0.5f)),
                    Spot(0, 0, -0.05f));
    for (int cell = 0; cell < handleCells; ++cell)
        handle.decorate(pipsOf(b.correct[std::size_t(cell)], Gold).scaled(0.6f),
                        Spot(cells[std::size_t(cell)].x - centre, p / 2 + 0.55f, -0.05f));
    handle.touchShape().from(close);
    // The grip stands clear of the board's cell below it at every stop, so that a tap on that cell's top edge is not
    // taken for a pull.
    board
        .place(std::string("Slider") + letter, box({1.1f, p + 0.9f, 0.6f}, Accent, 0.1f),
               Spot(right + p / 2 + 0.8f, rowY + 0.65f, -0.3f))
        .forwardsTo(handleName)
        .from(close)
        .touch();
    for (std::size_t tile = 0; tile < b.paths.size(); ++tile)
        board
            .place(tileName(std::string("SliderTile") + letter + "_", number, int(tile)),
                   sliderPiece(b.values[tile], size), Spot(cells[tile].x, cells[tile].y, -0.3f))
            .from(close)
            .touchShape();
}

// The wave boards: a grid of tiles with the blockers parked in a column on its left, and a button on each side that
// pushes the loose tiles that way. The cells that ask for a number show its pips in gold on the frame beside them.

constexpr float WavePitch = 2.3f, WaveTile = 2.0f;

Shape waveTile(int value) {
    const Outline square = rectangle(WaveTile, WaveTile, 0.2f);
    if (value < 0) return plate(square, 0.5f, Granite.shaded(0.45f), 0.08f) + rim(square, 0.16f, 0.53f, Accent);
    if (value == 0) return plate(square, 0.25f, theme().stone.shaded(1.1f), 0.05f) + rim(square, 0.06f, 0.27f, Accent);
    return plate(square, 0.35f, Crimson.shaded(1.1f), 0.05f) + rim(square, 0.12f, 0.38f, Accent) +
           pipsOf(value, Gold).at(0, 0, -0.37f);
}

Vec2 waveCell(const L::WaveBoard& b, int cell) {
    const float width = float(b.columns) * WavePitch, height = float(b.rows) * WavePitch;
    if (cell < b.blockers) return {-width / 2 - WavePitch * 1.2f, height / 2 - WavePitch * (float(cell) + 0.5f)};
    const int x = (cell - b.blockers) % b.columns, y = (cell - b.blockers) / b.columns;
    return {-width / 2 + WavePitch * (float(x) + 0.5f), height / 2 - WavePitch * (float(y) + 0.5f)};
}

void layWaveBoard(int number, Prop& board, View& close) {
    const L::WaveBoard& b = L::waveBoards[number];
    const char letter = char('A' + number);
    const float width = float(b.columns) * WavePitch, height = float(b.rows) * WavePitch;
    board.decorate(plate(rectangle(width + 1, height + 1, 0.3f), 0.4f, theme().panel, 0.05f), Spot(0, 0, 0.2f));
    board.decorate(
        plate(rectangle(WavePitch + 0.6f, float(b.blockers) * WavePitch + 0.6f, 0.3f), 0.3f, theme().trim, 0.05f),
        Spot(-width / 2 - WavePitch * 1.2f, height / 2 - float(b.blockers) * WavePitch / 2, 0.2f));
    for (int cell = b.blockers; cell < int(b.correct.size()); ++cell) {
        const Vec2 at = waveCell(b, cell);
        board.decorate(rim(rectangle(WavePitch - 0.1f, WavePitch - 0.1f), 0.06f, 0.1f, theme().trim.shaded(1.6f)),
                       Spot(at.x, at.y, -0.02f));
    }
    // The asked numbers, each on the frame's edge beside its cell's column and row, where a tile never covers it.
    Shape asked;
    const float mapPitch = 1.05f;
    asked += plate(rectangle(float(b.columns) * mapPitch + 0.4f, float(b.rows) * mapPitch + 0.4f), 0.1f, theme().panel,
                   0.03f);
    for (int cell = b.blockers; cell < int(b.correct.size()); ++cell) {
        const int x = (cell - b.blockers) % b.columns, y = (cell - b.blockers) / b.columns;
        const Vec2 at{(float(x) - float(b.columns - 1) / 2) * mapPitch, (float(b.rows - 1) / 2 - float(y)) * mapPitch};
        asked += rim(rectangle(mapPitch - 0.08f, mapPitch - 0.08f), 0.04f, 0.12f, theme().trim.shaded(1.8f))
                     .at(at.x, at.y, -0.05f);
        if (const int want = b.correct[std::size_t(cell)]; want > 0)
            asked += pipsOf(want, Gold).scaled(0.42f).at(at.x, at.y, -0.12f);
    }
    board.decorate(asked, Spot(width / 2 + float(b.columns) * mapPitch / 2 + 1.2f,
                               height / 2 - 0.3f - float(b.rows) * mapPitch / 2, 0));
    for (std::size_t tile = 0; tile < b.correct.size(); ++tile) {
        const Vec2 at = waveCell(b, int(tile));
        board
            .place(tileName(std::string("WaveTile") + letter + "_", number, int(tile)),
                   touchable(waveTile(b.values[tile]), 0.05f), Spot(at.x, at.y, -0.3f))
            .orient(Vec3::right, Vec3::back)
            .from(close)
            .touchShape();
    }
    // The buttons: left, up, down, right, each with its arrow.
    const Vec2 sides[4] = {{-width / 2 - WavePitch * 0.6f, -height / 2 - 1.2f},
                           {0, height / 2 + 1.3f},
                           {0, -height / 2 - 1.3f},
                           {width / 2 + 1.3f, -height / 2 + 0.6f}};
    const float arrows[4] = {-90, 0, 180, 90};
    for (int button = 0; button < 4; ++button) {
        const Spot at(sides[button].x, sides[button].y, -0.3f);
        board.decorate(props::buttonFrame(0.6f), at);
        board
            .place(numbered(std::string("WaveButton") + letter + "_", button),
                   props::button(0.6f, glyphs::chevron(theme().ink).rolled(arrows[button]).scaled(0.45f)), at)
            .slides({0, 0, 0.2f})
            .from(close)
            .touch(0.25f);
    }
}

void buildShore(Scene& scene) {
    Terrain land = ground({0, 10}, 160, 128);
    // The lake that the islands lie in, its shore just short of the pier's foot.
    land.basin(ahead(0, Water, -48), 66, 14);
    land.pad(ahead(0, 0, StartZ), 30, 24).pad(ahead(0, 0, ForkZ), 60, 24).pad(ahead(-30, 0, 26), 30, 26);
    land.path({ahead(0, 0, StartZ + 10), ahead(0, 0, BridgeZ), ahead(0, 0, ForkZ), ahead(0, 0, PierZ + 10)});
    // Nothing is strewn before the portal's bluff, where its view looks across at the ring.
    for (const Vec3 across : {ahead(4, 0, 22), ahead(64, 0, 22)}) {
        const Vec3 bluff = ahead(34, 0, 22);
        land.keepClear({bluff.x, bluff.z}, {across.x, across.z}, 9);
    }
    scene.decorate(dress(land, 26));
    scene.decorate(landforms::water(400, 200), onWay(0, Water, -48));
    sky(scene, south, Water - 1, 128);
    scene.emit(fallingLeaves(50), onWay(0, 30, ForkZ));
    for (const Vec3 patch : {ahead(0, 0, StartZ - 6), ahead(-6, 0, ForkZ), ahead(8, 0, PierZ + 14)})
        scene.decorate(leafLitter(12, 40, int(patch.z)), Spot(patch).moved(0, 0.05f, 0));
    for (const Vec3 tree : {ahead(-22, 0, StartZ - 6), ahead(20, 0, StartZ - 12), ahead(-40, 0, 44), ahead(40, 0, 48),
                            ahead(-14, 0, 14), ahead(16, 0, 16)})
        scene.decorate(maple(int(tree.x * 3 + tree.z) & 7, 0.9f), Spot(tree).yawed(tree.z * 11));
}

void buildStart(Scene& scene) {
    View& start = scene.view("camMain", ahead(0, 0, StartZ), ahead(0, 6, BridgeZ - 10));
    scene.decorate(pontoon(10, 24, 6), onWay(0, 0.2f, StartZ + 26).yawed(180));
    for (const float side : {-1.0f, 1.0f}) scene.decorate(lantern(6), onWay(side * 6, 0, StartZ - 8));
    start.zoom("BridgeZoom", ahead(0, 0, BridgeZ + 4));
    props::pot(scene, "Pot10", onWay(-6, 0, StartZ - 18)).from(start);
    props::pot(scene, "Pot11", onWay(7, 0, StartZ - 20)).from(start);
    // The little bridge over the brook, in two halves of timber.
    for (const float side : {-1.0f, 1.0f})
        scene
            .place(side < 0 ? "MagBridgeA1" : "MagBridgeB1", box({4, 0.6f, 8}, Lacquer.shaded(0.9f), 0.1f),
                   onWay(side * 2.1f, 0.3f, BridgeZ))
            .untouchable();
    scene.decorate(box({60, 0.2f, 5}, theme().water, 0), onWay(0, -0.6f, BridgeZ));
}

void buildFork(Scene& scene) {
    View& fork = scene.view("camBridge", ahead(0, 0, ForkZ), ahead(0, 6, PierZ - 20));
    // On the left the pavilion of the vault; on the right the bluff of the portal; ahead the pier.
    scene.decorate(hall(22, 16, 14), onWay(-38, 0, 26).facing(west));
    fork.zoom("RoomZoom", ahead(-10, 0, 30));
    scene.via("RoomZoom", 0, ahead(-3, View::EyeHeight, 34), ahead(-24, 7, 27));
    scene.via("RoomZoom", 1, ahead(-5, View::EyeHeight, 30), ahead(-26, 7, 26));
    scene.via("RoomZoom", 2, ahead(-6, View::EyeHeight, 27), ahead(-26, 7, 26));
    // The vault stands before the pavilion's door, its face to the way.
    Prop& vault = scene.place("PortalKeyVault", block({10, 12, 3}, theme().stone.shaded(0.9f), 0.2f),
                              Spot(ahead(-24, 0, 26)).seenFrom(ahead(-8, 0, 26)));
    View& room = vault.closeUp("camRoom", {14, 12}, Spot(0, 6, -1.5f));
    vault.untouchable();
    const Spot doorAt(0, 8, -1.6f);
    vault.decorate(plate(rectangle(5, 5), 0.3f, theme().ink, 0.05f), doorAt.moved(0, 0, 0.1f));
    vault.place("PortalKeyDoor", box({4.6f, 4.6f, 0.5f}, Lacquer, 0.1f), doorAt.moved(0, 0, -0.2f))
        .glides({0, 5, 0})
        .untouchable();
    vault.place("portalKeyPickUp", props::portalKey(), doorAt.moved(0, 0, 0.3f))
        .item(L::itemKinds[L::Items::PortalKey])
        .from(room)
        .touch();
    for (const float side : {-1.0f, 1.0f}) {
        const bool a = side < 0;
        const Spot baseAt(side * 3, 3, -1.6f);
        Prop& base = vault.place(a ? "AKeyBase" : "BKeyBase", props::socket(KeyOutline), baseAt);
        base.from(room).touch(0.2f);
        base.place(a ? "AKeyPlaced" : "BKeyPlaced", props::key(KeyOutline, glyphs::pips(a ? 1 : 2, Gold)).shape,
                   Spot(0, 0, -0.4f))
            .untouchable();
        vault.place(a ? "LockA" : "LockB", box({0.6f, 3, 0.6f}, Bronze, 0.1f), doorAt.moved(side * 2.7f, 0, -0.5f))
            .slides({side * 1.5f, 0, 0})
            .untouchable();
        vault.decorate(glyphs::pips(a ? 1 : 2, Gold).scaled(0.8f), baseAt.moved(0, -1.8f, -0.05f));
    }

    // The portal on its bluff, up the steps.
    const Spot bluff = onWay(34, 0, 22);
    scene.place("BigCliff_0", capped(block({20, 6, 18}, theme().stone.shaded(0.85f)), Moss, -Infinity, 0.8f), bluff)
        .untouchable();
    scene.place("AcroStairs", steps(6, 6, 8), bluff.moved(13, 0, 0).facing(east)).untouchable();
    scene.place("TeleportPlatoe", disc(6, 0.4f, theme().stone, 16), bluff.moved(0, 6, 0)).untouchable();
    Prop& gate = portal(fork, bluff.moved(0, 6.4f, 0).facing(east));
    View& portalView =
        scene.view("camPortal", gate.world(Spot(0, -PortalDais, -25)).position, gate.world(Spot(0, 8.5f, 0)).position);
    gate.from(portalView);
    for (const char* part : {"portalKeyTarget", "portalKeyPlaced"}) scene[part].from(portalView);
    fork.zoom("PortalZoom", ahead(16, 0, 30));
    scene.via("PortalZoom", 0, ahead(18, View::EyeHeight + 3, 26), gate.world(Spot(0, 7, 0)).position);
    fork.zoom("IslandCrossZoom", ahead(0, 0, PierZ + 8));
}

void buildPier(Scene& scene) {
    View& cross = scene.view("camIslandCross", ahead(0, 0, PierZ), ahead(0, 4, IslandZ));
    scene.decorate(pontoon(10, 20, 6), onWay(0, 0.2f, PierZ - 6).yawed(180));
    // The control panel at the pier's end: a lever for each island in its groove, the island's sign over it.
    const Spot panelAt = Spot(ahead(11, 0, PierZ - 4)).seenFrom(ahead(0, 0, PierZ + 4));
    for (const float side : {-1.0f, 1.0f}) {
        Prop& panel = scene.place(side < 0 ? "IslandACtrlPanel" : "IslandBCtrlPanel", props::panel({4, 7}),
                                  panelAt.moved(side * 2.6f, 6, 0));
        panel.untouchable();
        panel.decorate(post(6, 1.4f), Spot(0, -6, 0.6f));
    }
    View& ctrl = scene["IslandACtrlPanel"].closeUp("camIslandCtrl", {12, 9}, Spot(2.6f, 0, 0));
    cross.zoom("IslandCtrlZoom");
    scene.via("IslandCtrlZoom", 0, ahead(4, View::EyeHeight, PierZ + 2), ahead(11, 6, PierZ - 4));
    for (const float side : {-1.0f, 1.0f}) {
        const bool a = side < 0;
        Prop& panel = scene[a ? "IslandACtrlPanel" : "IslandBCtrlPanel"];
        panel.from(ctrl);
        const float travel = panel.fingerTravel(1, Spot(0, 2, -0.3f), Vec3::down);
        panel.decorate(props::groove({0, -travel}), Spot(0, 2, -0.2f));
        panel.decorate(glyphs::pips(a ? 1 : 2, Gold).scaled(0.8f), Spot(0, 3.2f, -0.2f));
        panel.place(a ? "ACtrlLever" : "BCtrlLever", props::handle({0, -travel}), Spot(0, 2, -0.4f))
            .slides({0, -travel, 0})
            .from(ctrl)
            .touch(0.3f);
    }
    // Where the islands come to rest, the marks of the ways onto them.
    cross.zoom("IslandAZoom", ahead(-IslandX + 12, 0, IslandZ + 8));
    cross.zoom("IslandBZoom", ahead(IslandX - 12, 0, IslandZ + 8));
    scene.via("camIslandCinemaA", ahead(-4, 22, PierZ + 6), ahead(-IslandX, 0, IslandZ));
    scene.via("camIslandCinemaB", ahead(4, 22, PierZ + 6), ahead(IslandX, 0, IslandZ));
}

/// The moss on an island's wall.
void moss(Prop& wallProp, int first, int count) {
    for (int k = first; k < first + count; ++k)
        wallProp.place(numbered("Moss_", k), box({2, 1, 0.4f}, Moss, 0.2f), Spot(float(k - first) * 2.5f - 3, 4, -1.1f))
            .untouchable();
}

/// A board's stand: two posts and a beam of dark timber behind it, from its base's top up to the board.
Shape boardStand(float width, float height) {
    return post(height + 2, 1.2f).at(width / 2 + 0.4f, 0, 1).withMirror() +
           roof(width + 4, 3, 1.6f).at(0, height + 2, 1);
}

/// The boards of an island stand in a row across it, facing the pier, on their terraces or platforms; the first on
/// the second's, the second and third on the third's.
constexpr float BoardX = 16, BoardZ = 6, BaseTop = 3, BoardHeight = 7.5f;

/// Island A: three terraces, each with a slider board on the next, in a row across the island.
void buildIslandA(Scene& scene) {
    Prop& rock = island(scene, "IslandA", onWay(-IslandX, 0, IslandZ), IslandAFrom);
    View& home = scene.view("camIslandA", rock.world(Spot(0, 0, -12)).position, rock.world(Spot(0, 6, 8)).position);
    Prop& wallA = rock.place("WallA", wall(30, 5, 2), Spot(0, 0, 13));
    wallA.untouchable();
    moss(wallA, 0, 4);
    rock.place("EnviromentA", mossyRock(7, 1.4f), Spot(16, 0, 6)).untouchable();
    rock.place("HeapsA", leafLitter(4, 20, 3), Spot(-6, 0.05f, -6)).untouchable();
    rock.place("StatueCube", box({2, 2, 2}, theme().stone.shaded(1.1f), 0.2f) + post(3, 1), Spot(-15, 0, 0))
        .untouchable();
    rock.place("MagBridgeA2", box({4, 0.6f, 6}, Lacquer.shaded(0.9f), 0.1f), Spot(8, 0.3f, -15)).untouchable();

    Prop& baseA1 = rock.place("BaseA1", block({8, 1.5f, 5}, theme().stone, 0.2f), Spot(-BoardX, 0, -3));
    baseA1.slides({0, TerraceRise, 0}).untouchable();
    baseA1.place("StairHeapsA", steps(4, 1.5f, 2), Spot(0, 0, -3)).untouchable();
    Prop& baseA2 =
        rock.place("BaseA2", block({9, BaseTop, 6}, theme().stone.shaded(0.9f), 0.2f), Spot(-BoardX, 0, BoardZ));
    baseA2.slides({0, TerraceRise, 0}).untouchable();
    Prop& baseA3 = rock.place("BaseA3", block({2 * BoardX + 8, BaseTop + 1, 6}, theme().stone.shaded(0.85f), 0.2f),
                              Spot(BoardX / 2, 0, BoardZ));
    baseA3.untouchable();

    const Spot board1At(-BoardX, BaseTop + BoardHeight, BoardZ - 2);
    baseA2.decorate(boardStand(11, BoardHeight + 4), baseA2.local(rock.world(Spot(-BoardX, BaseTop, BoardZ - 2))));
    Prop& board1 = rock.place("PuzzleA1", {}, board1At);
    View& close1 = board1.closeUp("camPuzzleA1", sliderView(0));
    laySliderBoard(0, board1, close1);
    home.zoom("PuzzleA1Zoom", rock.world(Spot(-BoardX, 1.5f, -3)).position);
    const Vec3 board1Seen = board1.world(Spot{}).position;
    scene.via("PuzzleA1Zoom", 0, rock.world(Spot(-4, View::EyeHeight, -10)).position, board1Seen);
    scene.via("PuzzleA1Zoom", 1, rock.world(Spot(-BoardX, View::EyeHeight + 2, -10)).position, board1Seen);

    // The second board, reached from the island too once the first board's way is shut.
    const Spot board2At(0, BaseTop + 1 + BoardHeight, BoardZ - 2);
    baseA3.decorate(boardStand(11, BoardHeight + 4), baseA3.local(rock.world(Spot(0, BaseTop + 1, BoardZ - 2))));
    Prop& board2 = rock.place("PuzzleA2", {}, board2At);
    View& close2 = board2.closeUp("camPuzzleA2", sliderView(1));
    laySliderBoard(1, board2, close2);
    close1.closeZoom("PuzzleA2Zoom", board1.world(Spot(2, -4.8f, 0)).position).alsoFrom(home);
    scene.via("PuzzleA2Zoom", 0, rock.world(Spot(-5, View::EyeHeight + 2, -8)).position, board2.world(Spot{}).position);

    // The third board, with the key behind it, and the zip line home.
    const Spot board3At(BoardX, BaseTop + 1 + BoardHeight + 1, BoardZ - 2);
    baseA3.decorate(boardStand(13, BoardHeight + 5), baseA3.local(rock.world(Spot(BoardX, BaseTop + 1, BoardZ - 1))));
    Prop& board3 = rock.place("PuzzleA3", {}, board3At);
    // Solved, the board lifts a little off its stand, and shows the key at its foot lit.
    board3.slides({0, 3, 0});
    View& close3 = board3.closeUp("camPuzzleA3", sliderView(2), {}, 3);
    laySliderBoard(2, board3, close3);
    close2.closeZoom("PuzzleA3Zoom", board2.world(Spot(2, -4.8f, 0)).position);
    // The key is taken by its own shape: a box round it would reach up over the board's bottom row once lifted.
    rock.place("AKeyPickUp", props::key(KeyOutline, glyphs::pips(1, Gold)), board3At.moved(0, -4.9f, -0.5f))
        .item(L::itemKinds[L::Items::KeyA])
        .from(close3)
        .untouchable()
        .touchShape();
    const Spot ropeStart = board3At.moved(8.5f, 9, 0);
    const Vec3 ropeFrom = rock.world(ropeStart).position, ropeTo = rock.world(Spot(0, 21, -14)).position;
    scene.decorate(rod(ropeFrom, ropeTo, 0.08f, theme().ink));
    Prop& zipHandle = rock.place("ZipLineHandleA", box({0.8f, 1.6f, 0.8f}, Bronze, 0.1f), ropeStart.moved(0, -0.9f));
    zipHandle.slides(rock.local(Spot(ropeTo)).position - ropeStart.position).untouchable();
    scene.via("camZipA", ropeFrom + Vec3{0, -2, 0}, ropeTo);
    close3.zoom("ZipAZoom", rock.world(board3At.moved(2.8f, -5.5f, -1.5f)).position);

    // The note cube, which a button on its top lifts out of the moss.
    Prop& cube = rock.place("note2cube", box({3, 3, 3}, theme().stone.shaded(1.1f), 0.2f), Spot(12, -3, -5));
    cube.glides({0, 3, 0}).untouchable();
    cube.place("note2cubeButton", props::button(0.6f), Spot(0, 3.05f, 0).tilted(-90))
        .slides({0, 0, 0.15f})
        .from(home)
        .touch(0.3f);
    cube.place("note2cubeDoor", box({2.4f, 2.4f, 0.3f}, Lacquer, 0.05f), Spot(0, 1.5f, -1.6f))
        .slides({0, 2.6f, 0})
        .untouchable();
    cube.place("note2", props::note(), Spot(0, 0.8f, -1.3f)).from(home);
    props::pot(rock, "Pot21", Spot(-16, 0, -9)).from(home);
    props::pot(rock, "Pot30", Spot(-17.5f, 0, 3)).from(home);
}

/// Island B: three platforms, each with a wave board, in a row across the island the other way.
void buildIslandB(Scene& scene) {
    Prop& rock = island(scene, "IslandB", onWay(IslandX, 0, IslandZ), IslandBFrom);
    View& home = scene.view("camIslandB", rock.world(Spot(0, 0, -12)).position, rock.world(Spot(0, 6, 8)).position);
    Prop& wallB = rock.place("WallB", wall(30, 5, 2), Spot(0, 0, 13));
    wallB.untouchable();
    moss(wallB, 4, 3);
    rock.place("EnviromentB", mossyRock(9, 1.4f), Spot(-23, 0, 9)).untouchable();
    rock.place("HeapsB", leafLitter(4, 20, 5), Spot(6, 0.05f, -6)).untouchable();
    rock.place("MagBridgeB2", box({4, 0.6f, 6}, Lacquer.shaded(0.9f), 0.1f), Spot(-8, 0.3f, -15)).untouchable();

    Prop& platform1 = rock.place("PlatformB1", block({8, 1.5f, 5}, theme().stone, 0.2f), Spot(BoardX, 0, -3));
    platform1.slides({0, TerraceRise, 0}).untouchable();
    Prop& platform2 =
        rock.place("PlatformB2", block({9, BaseTop, 6}, theme().stone.shaded(0.9f), 0.2f), Spot(BoardX, 0, BoardZ));
    platform2.slides({0, TerraceRise, 0}).untouchable();
    Prop& platform3 =
        rock.place("PlatformB3", block({2 * BoardX + 10, BaseTop + 1, 6}, theme().stone.shaded(0.85f), 0.2f),
                   Spot(-BoardX / 2, 0, BoardZ));
    platform3.untouchable();

    const Spot board1At(BoardX, BaseTop + BoardHeight, BoardZ - 2);
    platform2.decorate(boardStand(11, BoardHeight + 3), platform2.local(rock.world(Spot(BoardX, BaseTop, BoardZ - 2))));
    Prop& board1 = rock.place("PuzzleB1", {}, board1At);
    View& close1 = board1.closeUp("camPuzzleB1", {16, 10}, Spot(0, 0, 0));
    layWaveBoard(0, board1, close1);
    home.zoom("PuzzleB1Zoom", rock.world(Spot(BoardX, 1.5f, -3)).position);
    const Vec3 board1Seen = board1.world(Spot{}).position;
    scene.via("PuzzleB1Zoom", 0, rock.world(Spot(4, View::EyeHeight, -10)).position, board1Seen);
    scene.via("PuzzleB1Zoom", 1, rock.world(Spot(BoardX, View::EyeHeight + 2, -10)).position, board1Seen);

    const Spot board2At(0, BaseTop + 1 + BoardHeight, BoardZ - 2);
    platform3.decorate(boardStand(12, BoardHeight + 4), platform3.local(rock.world(Spot(0, BaseTop + 1, BoardZ - 2))));
    Prop& board2 = rock.place("PuzzleB2", {}, board2At);
    View& close2 = board2.closeUp("camPuzzleB2", {18.5f, 12});
    layWaveBoard(1, board2, close2);
    close1.closeZoom("PuzzleB2Zoom", board1.world(Spot(-1.5f, -6.5f, 0)).position);
    scene.via("PuzzleB2Zoom", 0, rock.world(Spot(5, View::EyeHeight + 2, -8)).position, board2.world(Spot{}).position);

    const Spot board3At(-BoardX - 1, BaseTop + 1 + BoardHeight + 1, BoardZ - 2);
    platform3.decorate(boardStand(15, BoardHeight + 6),
                       platform3.local(rock.world(Spot(-BoardX - 1, BaseTop + 1, BoardZ - 1))));
    Prop& board3 = rock.place("PuzzleB3", {}, board3At);
    board3.slides({0, 3, 0});
    View& close3 = board3.closeUp("camPuzzleB3", {21.5f, 18}, {}, 3);
    layWaveBoard(2, board3, close3);
    close2.closeZoom("PuzzleB3Zoom", board2.world(Spot(-2.5f, -7.4f, 0)).position);
    // The key sits a little below the board's down button, and is taken by its own shape, clear of that button.
    rock.place("BKeyPickUp", props::key(KeyOutline, glyphs::pips(2, Gold)), board3At.moved(0, -7.8f, -0.5f))
        .item(L::itemKinds[L::Items::KeyB])
        .from(close3)
        .untouchable()
        .touchShape();
    const Spot ropeStart = board3At.moved(-10, 9, 0);
    const Vec3 ropeFrom = rock.world(ropeStart).position, ropeTo = rock.world(Spot(0, 21, -14)).position;
    scene.decorate(rod(ropeFrom, ropeTo, 0.08f, theme().ink));
    Prop& zipHandle = rock.place("ZipLineHandleB", box({0.8f, 1.6f, 0.8f}, Bronze, 0.1f), ropeStart.moved(0, -0.9f));
    zipHandle.slides(rock.local(Spot(ropeTo)).position - ropeStart.position).untouchable();
    scene.via("camZipB", ropeFrom + Vec3{0, -2, 0}, ropeTo);
    close3.zoom("ZipBZoom", rock.world(board3At.moved(-5.5f, -7.4f, -1.5f)).position);

    // The statue that turns a fifth at each touch, and opens the door before the third note at the fifth.
    Prop& statue =
        rock.place("StatueCircle", prism(8, 1.6f, 4, theme().stone.shaded(1.1f)) + leafMark(2, Gold).at(0, 2.5f, -1.7f),
                   Spot(-12, 0, -4));
    statue.swings(360, Vec3::up).from(home).touch(0.2f);
    Prop& door = rock.place("note3Door", box({2.4f, 3, 0.3f}, Lacquer, 0.05f), Spot(-4, 0, -5));
    door.swings(-110, Vec3::up, {-1.2f, 0, 0}).untouchable();
    door.place("note3col", {}, Spot(0, 1.5f, 0)).untouchable();
    door.place("note3", props::note(), Spot(0, 1.5f, 0.3f).yawed(180)).from(home);
    props::pot(rock, "Pot31", Spot(16, 0, -9)).from(home);
}

/// The pots along the shore, the first note in the last of them.
void buildPots(Scene& scene) {
    const View& fork = scene.destination("BridgeZoom");
    const View& pier = scene.destination("IslandCrossZoom");
    const View& top = scene.destination("PortalZoom");
    props::pot(scene, "Pot20", onWay(-6, 0, ForkZ - 20)).from(fork);
    props::pot(scene, "Pot22", onWay(6, 0, ForkZ - 16)).from(fork);
    props::potWithFind(scene, "Pot40", onWay(-7, 0, PierZ - 8)).from(pier);
    // Folded small enough to lie inside the pot's foot, clear of the wall as it flies off.
    Prop& note1 = scene["note1"];
    note1.decorate(props::note().shape.scaled(0.55f));
    note1.from(pier).touchShape();
    props::pot(scene, "Pot41", scene["portal"].world(Spot(-8.5f, -PortalDais, 1)).position).from(top);
    scene.unseen(
        {"CubeIcon", "CircleIcon", "Empty", "Cylinder", "Plane", "Circle", "Cube", "ForestBall2", "SpadeInventory"});
}

} // namespace

template <>
void buildLevelScene<128>() {
    Scene scene(128, L::bindings, L::zooms, violetDusk());
    buildShore(scene);
    buildStart(scene);
    buildFork(scene);
    buildPier(scene);
    buildIslandA(scene);
    buildIslandB(scene);
    buildPots(scene);
    scene.finish();
}

} // namespace tolvane
