#include "levels/episode2/35/Level35.h"
#include "scenery/Ambience.h"
#include "scenery/Scenery.h"
#include "scenery/episodes/Episode2.h"
#include "scenery/world/Dressing.h"
#include "scenery/world/Landforms.h"
#include "scenery/world/Nature.h"

#include <fmt/format.h>

// The twin temples: a clearing, a cross path whose arms lead to a temple on either side of a gorge of waterfalls, and
// at the gorge's head a third temple whose door opens when both temples' beams strike it. Behind it the falls pour into
// a basin; stopped, they let the basin fill, and stones rise to carry the way across to the portal.
namespace tolvane {
namespace {

using namespace solids;
using L = Level35;

constexpr float StartZ = -90, CrossZ = -45, ArmX = 40, TempleZ = 10, TempleDepth = 34, TempleWidth = 30;
constexpr float GorgeHalf = 12, TerraceZ = 80, MiddleZ = 100, MiddleDepth = 36, BasinNear = 140, BasinFar = 200;
constexpr float PortalZ = 215, DoorWidth = 10, DoorHeight = 16;
constexpr float BasinFloor = -14, BasinWater = -9;
/// The clearing lies in a hollow below the cross path's terrace, and a broad stair climbs out of it.
constexpr float ClearingFloor = -6, StairFoot = -80, StairTop = -66, StairWidth = 16, TerraceWall = StairTop + 1.5f;

/// The logic's lists are made as the level starts; the scene names their members by field.
using Fields = std::vector<Element**>;
const Fields buttonsLeft{&L::buttonsLeft1, &L::buttonsLeft2, &L::buttonsLeft3, &L::buttonsLeft4};
const Fields buttonsRight{&L::buttonsRight1, &L::buttonsRight2, &L::buttonsRight3,
                          &L::buttonsRight4, &L::buttonsRight5, &L::buttonsRight6};
const Fields buttonsMiddle{&L::buttonsMiddle1, &L::buttonsMiddle2, &L::buttonsMiddle3, &L::buttonsMiddle4,
                           &L::buttonsMiddle5, &L::buttonsMiddle6, &L::buttonsMiddle7, &L::buttonsMiddle8,
                           &L::buttonsMiddle9, &L::buttonsMiddle10};
const Fields piecesLeft{&L::puzzleJigLeft1, &L::puzzleJigLeft2};
const Fields piecesRight{&L::puzzleJigRight1, &L::puzzleJigRight2, &L::puzzleJigRight3, &L::puzzleJigRight4};
const Fields piecesMiddle{&L::puzzleJigMiddle1, &L::puzzleJigMiddle2, &L::puzzleJigMiddle3, &L::puzzleJigMiddle4};
const Fields ivy1{&L::ivyCut1_1, &L::ivyCut1_2, &L::ivyCut1_3, &L::ivyCut1_4, &L::ivyCut1_5,
                  &L::ivyCut1_6, &L::ivyCut1_7, &L::ivyCut1_8, &L::ivyCut1_9, &L::ivyCut1_10};
const Fields ivy2{&L::ivyCut2_1, &L::ivyCut2_2, &L::ivyCut2_3, &L::ivyCut2_4,
                  &L::ivyCut2_5, &L::ivyCut2_6, &L::ivyCut2_7, &L::ivyCut2_8};
const Fields ivy3{&L::ivyCut3_1, &L::ivyCut3_2, &L::ivyCut3_3, &L::ivyCut3_4, &L::ivyCut3_5, &L::ivyCut3_6};

/// A temple that can be walked into: basalt walls round a court open to the sky, a doorway in the front, and a
/// stepped crown over the back wall.
Shape hollowTemple(float width, float depth, float height, bool openBack = false) {
    const float pier = (width - DoorWidth) / 2 - 1.4f;
    const Shape front = episode2::wall(pier, height, 3).at(DoorWidth / 2 + 1.4f + pier / 2, 0, 0).withMirror() +
                        episode2::wall(DoorWidth + 2.8f, height - DoorHeight - 0.6f, 3).at(0, DoorHeight + 0.6f, 0);
    const float backGap = 2 * DoorWidth, backPier = (width - backGap) / 2;
    Shape walls = front +
                  (openBack ? episode2::wall(backPier, height, 3).at(backGap / 2 + backPier / 2, 0, depth).withMirror()
                            : episode2::wall(width, height, 3).at(0, 0, depth)) +
                  episode2::wall(depth, height, 3).yawed(90).at(width / 2, 0, depth / 2).withMirror();
    if (!openBack) walls = walls + episode2::shrine(width * 0.6f, height * 0.5f).at(0, height - 2, depth + 4);
    return walls + episode2::gateway(DoorWidth, DoorHeight);
}

/// What the forest has made of a temple's court: columns in its corners, ivy down its back wall, a band of water eyes
/// round the walls and ferns where the paving has cracked. Nothing stands in the middle, where its puzzles are.
Shape templeCourt(float width, float depth, float height, int seed) {
    const float inX = width / 2 - 3.2f;
    Shape court = episode2::column(height - 4).at(inX, 0, 4).withMirror() +
                  episode2::column(height - 9, 1.4f).at(inX, 0, depth - 4).withMirror();
    court = court + episode2::vines(width * 0.4f, 9, seed).at(-width * 0.18f, height - 1, depth - 1.7f) +
            episode2::vines(width * 0.25f, 6, seed + 5).at(width * 0.25f, height - 1, depth - 1.7f);
    for (const float across : {-1.0f, 1.0f})
        court =
            court +
            episode2::eyeBand(depth - 12).yawed(across * -90).at(across * (width / 2 - 1.6f), height - 7, depth / 2);
    court = court + nature::fern(seed).at(-inX + 1.5f, 0, depth * 0.45f) +
            nature::fern(seed + 2).yawed(160).at(inX - 1.5f, 0, depth * 0.7f) +
            nature::mushrooms(seed).at(inX - 0.5f, 0, 6.5f);
    return court;
}

/// The left temple stands at -x, the right one at +x.
float side(bool left) {
    return left ? -1.0f : 1.0f;
}

void buildLand(Scene& scene) {
    Terrain land = episode2::ground({0, 40}, 240, 35);
    land.chasm({{0, BasinFloor, -30}, {0, BasinFloor, TerraceZ - 18}}, 2 * GorgeHalf);
    land.pad({0, 0, CrossZ - 4}, 110, 30);
    for (const bool left : {true, false}) {
        land.pad({side(left) * ArmX, 0, TempleZ + 10}, 40, 70);
        land.pad({side(left) * 22, 0, 50}, 14, 70);
    }
    land.pad({0, 0, TerraceZ + 20}, 70, 60).pad({0, 0, PortalZ + 8}, 50, 30);
    // The basin behind the middle temple, dry until the falls are stopped.
    land.chasm({{0, BasinFloor, BasinNear}, {0, BasinFloor, BasinFar + 6}}, 64);
    land.path({{0, ClearingFloor, StartZ - 30}, {0, ClearingFloor, StairFoot}})
        .path({{0, 0, StairTop}, {0, 0, CrossZ}})
        .path({{-ArmX, 0, CrossZ}, {ArmX, 0, CrossZ}})
        .path({{-ArmX, 0, CrossZ}, {-ArmX, 0, TempleZ}})
        .path({{ArmX, 0, CrossZ}, {ArmX, 0, TempleZ}});
    // The hollow is walled on its far side, where the cross path's terrace stands over it.
    land.pit({0, ClearingFloor, (StartZ - 60 + TerraceWall + 1.5f) / 2}, 130, TerraceWall + 1.5f - (StartZ - 60), 3);
    scene.decorate(episode2::dress(land, 50));
    scene.decorate(landforms::water(2 * GorgeHalf + 4, TerraceZ + 12), Spot(0, BasinFloor + 2, TerraceZ / 2 - 24));
    episode2::sky(scene, 0, 35);
    scene.emit(episode2::mist({24, 4, 100}), Spot(0, BasinFloor + 5, 30));
    scene.emit(effects::motes({90, 14, 120}, Color::hex(0xfff0c0)), Spot(0, 10, 0));
    ambience::birds(scene, {0, 90, 160}, 70, theme().trim);
    ambience::butterflies(scene, {0, ClearingFloor + 6, StartZ}, 16, theme().blossom);
}

/// The clearing in its hollow, seen from its left-hand corner: the stair that climbs to the cross path, with a lantern
/// on either cheek, and over its head the twin temples' rings. The first note stands on a stele under the great tree
/// on the left, and the second lies under a stone that rolls aside at the stair's foot.
View& buildClearing(Scene& scene) {
    View& start = scene.view("camMain", {13, ClearingFloor, StartZ - 38}, {-4, 3, CrossZ});
    scene.decorate(buildings::stairs(StairWidth, -ClearingFloor, StairTop - StairFoot),
                   Spot(0, ClearingFloor, StairFoot));
    const float wallWidth = 65 - StairWidth / 2 - 1.5f;
    scene.decorate(episode2::wall(wallWidth, 1 - ClearingFloor, 3)
                       .at(65 - wallWidth / 2, ClearingFloor, TerraceWall)
                       .withMirror() +
                   episode2::vines(10, 4, 3).at(-22, 1, TerraceWall - 1.6f) +
                   episode2::vines(8, 3.5f, 6).at(27, 1, TerraceWall - 1.6f));
    for (const bool left : {true, false})
        scene.decorate(episode2::stoneLantern(7, left ? 1 : 2),
                       Spot(side(left) * (StairWidth / 2 + 3), 0, StairTop + 3));
    const Spot stele = Spot(16, ClearingFloor, StairFoot + 4).yawed(-20);
    scene.decorate(episode2::stele(2.8f, 5.5f), stele);
    scene.place("note1", props::note(), stele.moved(0, 3.6f, -0.9f)).from(start);
    const Spot rock{-13, ClearingFloor, StairFoot - 4};
    // The note's touch leaves a fingertip's room round its sheet, but less on the side where the rock comes to rest.
    scene.place("note2", props::note(), rock.moved(0, 0.2f, 0).tilted(90))
        .from(start)
        .untouchable()
        .touch({2.6f, 3.9f, 1.7f}, {0.4f, 0, 0});
    // The rock is touched where it is drawn, and rolls off the note to its side as seen from the path, clear of the
    // note's touch rather than behind it.
    scene.place("noteRock", nature::rock(3).scaled(0.45f), rock).from(start).slides({9, 0, -3}).touchShape();
    props::pot(scene, "pot12", Spot(7, ClearingFloor, StairFoot - 14)).from(start);
    props::pot(scene, "pot18", Spot(StairWidth / 2 + 7, 0, StairTop + 4)).from(start);
    scene.decorate(nature::fern(3).at(-20, ClearingFloor, StartZ - 4) +
                   nature::fern(6).at(22, ClearingFloor, StairFoot + 2) +
                   episode2::canopyTree(3).scaled(1.2f).at(-26, ClearingFloor, StartZ - 22) +
                   episode2::canopyTree(5).at(36, ClearingFloor, StartZ - 4));
    return start;
}

/// The cross path, and the wheel on its post that opens the key's niche.
View& buildCross(Scene& scene, View& start) {
    View& cross = scene.view("camCrossPath", {0, 0, CrossZ}, {0, 8, TempleZ + 30});
    start.zoom("crossPathZoom");
    scene.decorate(buildings::paving(24, 14), Spot(0, 0.05f, CrossZ));
    for (const bool left : {true, false}) {
        scene.decorate(episode2::column(10).at(side(left) * 10, 0, CrossZ + 6));
        scene.via(left ? "camCrossLeftVia" : "camCrossRightVia", {side(left) * 14, 12, CrossZ - 20},
                  {side(left) * ArmX, 8, CrossZ + 10});
    }

    // The wheel stands on a post beside the path; a circular drag turns it.
    const Spot post{14, 0, CrossZ + 10};
    scene.decorate(block({3, 7, 3}, theme().stone) + box({3.6f, 0.6f, 3.6f}, theme().trim, 0.1f).at(0, 7), post);
    Prop& empWheel = scene.place("empWheelLid", {}, post.moved(0, 9.5f, -1.8f)).untouchable();
    empWheel
        .place("wheelLid", ring(1.6f, 2.4f, 0.5f, episode2::Bronze, 16) + disc(0.6f, 0.8f, episode2::Bronze, 10) +
                               box({4.2f, 0.4f, 0.3f}, episode2::Bronze, 0.05f) +
                               box({0.4f, 4.2f, 0.3f}, episode2::Bronze, 0.05f))
        .orient(Vec3::right, Vec3::forward)
        .touch(0.4f);
    empWheel.place("Circle", ring(2.6f, 3, 0.3f, theme().trim, 20), Spot(0, 0, 0.3f)).untouchable();
    View& wheel = empWheel.closeUp("camWheel", {8, 8});
    scene["wheelLid"].from(wheel);
    cross.zoom("wheelCloseZoom");
    return cross;
}

/// A side temple's front with its door and the handle that pulls it up.
void buildTempleFront(Scene& scene, View& from, bool left) {
    const std::string_view name = left ? "Left" : "Right";
    const float x = side(left) * ArmX;
    const Spot front{x, 0, TempleZ};
    scene.decorate(hollowTemple(TempleWidth, TempleDepth, 26) +
                       episode2::vines(10, 8, left ? 3 : 4).at(-6, DoorHeight + 1.5f, -1),
                   front);
    Prop& empDoor = scene.place(fmt::format("empTempleDoor_{}", name), {}, front.moved(0, 0, 0.4f)).untouchable();
    Prop& door = empDoor.place(fmt::format("templeDoor_{}", name), props::door(DoorWidth, DoorHeight));
    door.glides({0, DoorHeight - 0.5f, 0}).untouchable();
    door.place(left ? "leftDoorFw" : "rightDoorFw", {}, Spot(0, 4, -0.8f)).untouchable();
    // The handle runs up a groove on the door's face; pulled past half way, the door follows it up.
    Prop& handle =
        door.place(fmt::format("templeDoor_{}Handle", name), props::handle({0, 1}, {1.6f, 1.6f}), Spot(0, 3, -0.9f));
    // The handle answers the whole length of the drag, and this travel keeps it under the finger on its way up.
    const float travel = 2.08f * from.fingerTravel(1, front.moved(0, 3, -0.5f));
    handle.from(from).slides({0, travel, 0}).touch(1);
    door.decorate(props::groove({0, travel}).at(0, 3, -0.75f));
    Prop& grit = scene.attach(left ? "FallingSand2 (1)" : "FallingSand2 (2)", {}, front.moved(0, DoorHeight, -1));
    grit.object().add<ParticleSystem>(episode2::fallingGrit(DoorWidth, 3));
}

/// The ring on a temple's roof, raised by its last board, and the small glow that shows before it.
void buildRing(Scene& scene, bool left) {
    const std::string_view name = left ? "Left" : "Right";
    const Spot top{side(left) * ArmX, 31, TempleZ + TempleDepth / 2};
    Prop& emp = scene.place(fmt::format("empTemple{}_Ring", name), {}, top).untouchable();
    emp.place(fmt::format("temple{}_Ring", name), ring(2.4f, 3.2f, 0.8f, episode2::Jade, 18))
        .slides({0, 4, 0})
        .untouchable();
    scene
        .place(fmt::format("temple{}_LaserSmall", name),
               // Only a stub of light leaves the crystal while the ring is down.
               props::laser(episode2::Jade, 0.4f).shape.scaled({1, 1, 0.05f}), top.moved(0, 1, 0))
        .untouchable();
    // The crystal stands on a post just behind the ring, and shows through it once the ring is raised.
    scene.decorate(block({0.9f, 7, 0.9f}, theme().trim), top.moved(0, -3.2f, 1.8f));
    scene
        .place(left ? "empCrystal_Left" : "empCrystal_Right", prism(6, 1, 2.4f, theme().crystal),
               top.moved(0, 3.8f, 1.8f))
        .untouchable();
}

/// A beam of light, `length` long, from `from` toward `to`.
Shape beam(float length) {
    return box({0.35f, 0.35f, length}, Color::hex(0x9ff0d8), 0).at(0, 0, length / 2);
}

void placeBeam(Scene& scene, std::string_view name, Vec3 from, Vec3 to) {
    scene.place(name, beam(distance(from, to)), Spot(from).lookingAt(to)).untouchable();
}

/// A board of buttons on its own face: each button sits on the cell that its parent's name gives, and the two kinds
/// differ by shape, round studs joining round studs and square ones square.
View& buildLineBoard(Scene& scene, Place& in, const Spot& at, std::string_view face, const Fields& buttons,
                     std::span<const L::Cell> cells, std::span<const int> kinds, std::string_view camera, int columns,
                     int rows) {
    constexpr float Pitch = 2.6f;
    Prop& board = in.place(face, {}, at).untouchable();
    board.decorate(
        plate(Pitch * float(columns) + 1.6f, Pitch * float(rows) + 1.6f, 0.4f, theme().panel, 0.2f).at(0, 0, 0.45f));
    View& view = board.closeUp(camera, {Pitch * float(columns) + 2.4f, Pitch * float(rows) + 2.4f});
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const Spot cell((float(cells[i].column) - float(columns - 1) / 2) * Pitch,
                        (float(rows - 1) / 2 - float(cells[i].row)) * Pitch, 0);
        const Shape stud =
            kinds[i] == 0 ? disc(0.75f, 0.5f, episode2::Jade, 16) : box({1.3f, 1.3f, 0.5f}, episode2::Jade, 0.08f);
        const std::string_view path = scene.pathOf(*buttons[i]);
        const std::size_t dot = path.rfind('.');
        if (dot != std::string_view::npos) board.place(path.substr(0, dot), {}, cell).untouchable();
        board.place(dot == std::string_view::npos ? path : path.substr(dot + 1), stud, cell).from(view).touch(0.4f);
    }
    return view;
}

/// A bronze ridge across the way between each walled pair of buttons, so far along from the first of the pair, which
/// keeps it clear of the lines that the board does allow.
void wallOff(Prop& board, std::span<const L::Cell> cells, std::span<const L::Pair> walled, std::span<const float> along,
             int columns, int rows) {
    constexpr float Pitch = 2.6f;
    const auto place = [&](int i) {
        return Vec2{(float(cells[i].column) - float(columns - 1) / 2) * Pitch,
                    (float(rows - 1) / 2 - float(cells[i].row)) * Pitch};
    };
    Shape ridges;
    for (std::size_t k = 0; k < walled.size(); ++k) {
        const Vec2 from = place(walled[k][0]), to = place(walled[k][1]), at = from + (to - from) * along[k];
        const float angle = degrees(maths::atan2(to.y - from.y, to.x - from.x));
        ridges = ridges + box({0.3f, 1.4f, 0.6f}, episode2::Bronze, 0.05f).rolled(-angle).at(at.x, at.y, 0.15f);
    }
    board.decorate(ridges);
}

/// The left temple inside: two boards on the back wall and one on the side wall, the later ones behind lids.
void buildLeftTemple(Scene& scene, View& templeView) {
    const float x = -ArmX;
    View& inside = scene.view("camTempleLeftEnter", {x, 0, TempleZ + 4}, {x, 7, TempleZ + 30});
    templeView.zoomArea("templeLeftEnterZoom", Spot(x, DoorHeight / 2, TempleZ - 0.6f), {DoorWidth, DoorHeight, 2});
    scene.decorate(buildings::paving(24, 28, theme().trim), Spot(x, 0.05f, TempleZ + 16));
    scene.decorate(templeCourt(TempleWidth, TempleDepth, 26, 3), Spot(x, 0, TempleZ));
    const Spot back{x, 0, TempleZ + 28};

    const Spot first = back.moved(-6, 9, -0.5f), second = back.moved(6, 9, -0.5f);
    buildLineBoard(scene, scene, first, "empTempleLeftLeftPuzzle", buttonsLeft, L::buttonsLeftCells,
                   L::puzzleConnectLeftTypes, "camTempleLeftLeftPuzzle", 2, 2);
    scene["empTempleLeftLeftPuzzle"].place("empButtonsLeft_DownLeft", {}, Spot(-1.3f, -1.3f, 0)).untouchable();
    inside.zoomArea("templeLeftLeftPuzzleZoom", first.moved(0, 0, -0.5f), {7, 7, 2});
    buildLineBoard(scene, scene, second, "empTempleLeftRightPuzzle", buttonsRight, L::buttonsRightCells,
                   L::puzzleConnectRightTypes, "camTempleLeftRightPuzzle", 2, 3);
    inside.zoomArea("templeLeftRightPuzzleZoom", second.moved(0, -1, -0.5f), {7, 9, 2});
    scene["empTempleLeftRightPuzzle"].place("templeLeftRightPuzzleLid", {}, Spot(0, 4.3f, -0.9f));
    // The third board lies on the side wall, in the depth and the height of the temple.
    const Spot third = Spot(x + 11, 10, TempleZ + 16).yawed(90);
    buildLineBoard(scene, scene, third, "empTempleLeftMiddlePuzzle", buttonsMiddle, L::buttonsMiddleCells,
                   L::puzzleConnectMiddleTypes, "camTempleLeftMiddlePuzzle", 3, 5);
    // Where along each walled pair its ridge stands: clear of the lines that the board's answer draws.
    constexpr float WallAlong[] = {0.25f, 0.85f};
    wallOff(scene["empTempleLeftMiddlePuzzle"], L::buttonsMiddleCells, L::blockedConnections, WallAlong, 3, 5);
    inside.zoomArea("templeLeftMiddlePuzzleZoom", third.moved(0, -2, -0.5f), {10, 14, 2});
    scene["empTempleLeftMiddlePuzzle"].place("templeLeftMiddlePuzzleLid", {}, Spot(0, 7.4f, -0.9f));
    for (const auto& [lid, size] : {std::pair{"templeLeftRightPuzzleLid", Vec2{7.2f, 9.4f}},
                                    std::pair{"templeLeftMiddlePuzzleLid", Vec2{9.8f, 14.6f}}}) {
        Prop& cover = scene[lid];
        cover.decorate(block({size.x, size.y, 0.8f}, theme().stone).at(0, -size.y, 0) +
                       episode2::eyeBand(size.x - 1).at(0, -1.4f, -0.45f));
        cover.glides({0, size.y + 1, 0}).untouchable();
    }
    scene.via("camActionLeftTemple", {x, 4, TempleZ + 8}, {x + 6, 9, TempleZ + 28});
    scene.via("camTempleLeftAction2", {x - 4, 4, TempleZ + 8}, {x + 11, 8, TempleZ + 16});
}

/// The carving on a piece: an arrow along the board at a reading of 0, or two arrows back to back on a piece that shows
/// the same after a half turn.
Shape pieceCarving(bool twoWay, Color color = episode2::Jade) {
    const Shape arrow = glyphs::arrow(color).scaled(1.6f).tilted(90);
    return twoWay ? arrow.at(0, 0, 0.6f) + arrow.yawed(180).at(0, 0, -0.6f) : arrow;
}

/// The same carving turned by so many quarter turns, as the piece shows it at that reading.
Shape turnedCarving(bool twoWay, int quarters, Color color = episode2::Jade) {
    return pieceCarving(twoWay, color).yawed(-90.0f * float(quarters));
}

/// A small picture of a board's pieces at these readings, in the board's own layout.
Shape boardPicture(std::span<const int> readings, std::span<const bool> twoWay, float pitch, Color color) {
    Shape picture;
    const int columns = 2, rows = int(readings.size()) / 2;
    for (std::size_t i = 0; i < readings.size(); ++i) {
        const Vec2 cell = gridCell(int(i), columns, rows, {pitch, pitch});
        picture = picture + box({pitch - 0.15f, 0.1f, pitch - 0.15f}, theme().panel, 0).at(cell.x, 0, cell.y) +
                  turnedCarving(twoWay[i], readings[i], color).scaled(pitch / 3.2f).at(cell.x, 0.08f, cell.y);
    }
    return picture;
}

/// A board of pieces on a low table, each turning about the upright in quarter turns. The table's front margin carries
/// the picture that the pieces must show.
View& buildRotationBoard(Scene& scene, const Spot& at, std::string_view face, std::string_view holder,
                         const Fields& pieces, std::span<const bool> twoWay, std::span<const int> solution,
                         std::string_view camera) {
    constexpr float Pitch = 3.2f, Margin = 3.4f;
    Prop& table = scene.place(face, {}, at).untouchable();
    const int count = int(pieces.size());
    const int columns = 2, rows = count / 2;
    const float depth = Pitch * float(rows) + 1.6f + Margin;
    table.decorate(block({Pitch * float(columns) + 1.6f, 5, depth}, theme().stone).at(0, -5, -Margin / 2));
    table.decorate(boardPicture(solution, twoWay, 1.4f, episode2::Bronze)
                       .at(0, 0.05f, -Pitch * float(rows) / 2 - Margin / 2 - 0.4f));
    // The board is seen from above, as one bends over the table.
    View& view =
        table.closeUp(camera, {Pitch * float(columns) + 2, depth + 0.6f}, Spot(0, 0.3f, -Margin / 2).tilted(90));
    table.place(holder, {}, {}).untouchable();
    for (int i = 0; i < count; ++i) {
        const Vec2 cell = gridCell(i, columns, rows, {Pitch, Pitch});
        // Round, so that a piece turning in its cell keeps clear of its neighbours.
        const Shape piece =
            disc(Pitch / 2 - 0.2f, 0.5f, theme().panel, 24).tilted(-90) + pieceCarving(twoWay[i]).at(0, 0.28f, 0);
        table
            .place(scene.pathOf(*pieces[i]).substr(scene.pathOf(*pieces[i]).rfind('.') + 1), piece,
                   Spot(cell.x, 0.25f, cell.y))
            .orient(Vec3::up, Vec3::down)
            .from(view)
            .touch(0.2f);
    }
    return view;
}

// Which pieces read alike after a half turn, as the boards' equal answers say.
constexpr bool TwoWayLeft[] = {false, false}, TwoWayRight[] = {true, false, false, false},
               TwoWayMiddle[] = {false, false, true, false};

void buildRightTemple(Scene& scene, View& templeView) {
    const float x = ArmX;
    View& inside = scene.view("camTempleRightEnter", {x, 0, TempleZ + 4}, {x, 5, TempleZ + 30});
    templeView.zoomArea("templeRightEnter", Spot(x, DoorHeight / 2, TempleZ - 0.6f), {DoorWidth, DoorHeight, 2});
    scene.decorate(buildings::paving(24, 28, theme().trim), Spot(x, 0.05f, TempleZ + 16));
    scene.decorate(templeCourt(TempleWidth, TempleDepth, 26, 8), Spot(x, 0, TempleZ));
    const Spot left{x - 7, 5, TempleZ + 18}, right{x + 7, 5, TempleZ + 18}, middle{x, 5, TempleZ + 26};
    buildRotationBoard(scene, left, "empTempleRightLeftPuzzle", "empPuzzleJigLeft", piecesLeft, TwoWayLeft,
                       L::puzzleJigLeftCorrect, "camTempleRightLeftPuzzle");
    buildRotationBoard(scene, right, "empTempleRightRightPuzzle", "empPuzzleJigRight", piecesRight, TwoWayRight,
                       L::puzzleJigRightCorrect, "camTempleRightRightPuzzle");
    buildRotationBoard(scene, middle, "empTempleRightMiddlePuzzle", "emppuzzleJigMiddle", piecesMiddle, TwoWayMiddle,
                       L::puzzleJigMiddleCorrect, "camTempleRightMiddlePuzzle");
    // The open board is touched on its face, as it is seen from above, and not over the pot that stands behind it.
    inside.zoomArea("templeRightLeftPuzzleZoom", left.moved(0, 0.1f, -0.5f), {7, 0.4f, 4});
    inside.zoomArea("templeRightRightPuzzleZoom", right.moved(0, 1, 0), {8, 3, 8});
    inside.zoomArea("templeRightMiddlePuzzleZoom", middle.moved(0, 1, 0), {8, 3, 8});
    for (const auto& [lid, at] :
         {std::pair{"templeRightLeftPuzzleLid", left}, std::pair{"templeRightRightPuzzleLid", right},
          std::pair{"templeRightMiddlePuzzleLid", middle}}) {
        const bool open = std::string_view(lid) == "templeRightLeftPuzzleLid";
        if (open) {
            scene.place(lid, {}, at.moved(-5, -4, 0)).glides({0, -6, 0}).untouchable();
            continue;
        }
        // A slab over the pieces, hinged along the table's back edge: it swings up and over, clear of the board.
        Prop& cover = scene.place(lid, {}, at.moved(0, 0.6f, 0));
        cover.decorate(block({8.2f, 0.6f, 8.2f}, theme().stone));
        cover.swings(110, Vec3::right, {0, 0, 4.1f}).untouchable();
    }
    scene.via("camTempleRightAction", {x - 3, 9, TempleZ + 8}, right.position);
    scene.via("camTempleRightAction2", {x + 3, 9, TempleZ + 8}, middle.position);
}

/// Along the gorge's rims: the note's casket on the left, the ivy over the key's niche on the right.
View& buildLeftRim(Scene& scene, View& crossLeft) {
    View& rim = scene.view("camCrossLeftFoward", {-17, 0, 5}, {0, 8, MiddleZ});
    crossLeft.zoom("crossLeftFowardZoom", {-33, 0, -22});
    const Spot casket = Spot(-19, 0, 34).yawed(-20);
    // The casket's face wears a picture that no table asks for: the second table's pieces turned another way.
    scene.decorate(
        block({7, 6, 4}, theme().stone) + episode2::eyeBand(6).at(0, 5, -2.05f) +
            boardPicture(L::puzzleJigRightSecret, TwoWayRight, 1.2f, episode2::Jade).tilted(-90).at(0, 2.6f, -2.1f),
        casket);
    Prop& lid = scene.place("note3Lid", {}, casket.moved(0, 6, 0));
    lid.decorate(block({6.6f, 0.8f, 3.6f}, theme().trim));
    lid.slides({0, 0, 4}).untouchable();
    View& close = lid.closeUp("camCrossLeftFowardLeftPuzzle", {9, 7}, Spot(0, -1, -2));
    scene.place("note3", props::note(), casket.moved(0, 6.1f, 0).tilted(90)).from(close);
    rim.zoomArea("cossLeftFowardLeftPuzzleZoom", casket.moved(0, 4, -2), {7, 6, 3});
    scene
        .place("item_machete",
               {box({0.25f, 0.6f, 5}, theme().metal, 0.05f) + box({0.4f, 0.8f, 1.6f}, theme().wood).at(0, 0, -3)},
               Spot(-12, 1.2f, 26).yawed(30))
        .from(rim)
        .touch(0.6f)
        .item(L::itemKinds[L::Items::Machete]);
    scene.place("item_macheteFw", {}, Spot(-12, 1.2f, 26)).untouchable();
    return rim;
}

View& buildRightRim(Scene& scene, View& crossRight) {
    View& rim = scene.view("camCrossRightFoward", {17, 0, 5}, {0, 8, MiddleZ});
    crossRight.zoom("cossRightFowardZoom", {33, 0, -22});
    const Spot niche = Spot(17, 0, 40).yawed(15);
    scene.decorate(block({12, 12, 4}, theme().stone) + episode2::vines(12, 3, 8).at(0, 12, -2.1f),
                   niche.moved(0, 0, 2));
    Prop& ivyFace = scene.place("ivy", {}, niche.moved(0, 0, -0.5f)).untouchable();
    View& close = ivyFace.closeUp("camCrossRightFowardRightPuzzle", {15, 14}, Spot(0, 5.5f, 0));
    rim.zoomArea("crossRightFowardRightPuzzleZoom", niche.moved(0, 5.5f, -1), {10, 11, 3});
    // The key's lid behind the ivy, opened by the wheel.
    scene.place("gateKeyLid", block({5, 5, 0.6f}, theme().trim), niche.moved(0, 3, -1.2f))
        .glides({0, -4.5f, 0})
        .untouchable();
    scene.place("item_GateKeyPickup", props::portalKey(), niche.moved(0, 5.5f, -0.5f))
        .from(close)
        .item(L::itemKinds[L::Items::Key]);
    // Three layers of ivy hang before it: each stroke of the machete brings down the front one. The last, at the
    // back, is thick with shade behind its leaves, so that nothing of the key is seen through it before it falls.
    const std::array<const Fields*, 3> layers{&ivy1, &ivy2, &ivy3};
    for (int layer = 0; layer < 3; ++layer) {
        const Fields& strands = *layers[layer];
        const float width = 9.0f / float(strands.size()) + 0.4f;
        const Shape shade =
            layer == 2 ? plate(width, 7, 0.1f, theme().foliage.shaded(0.45f), 0).at(0, -4.5f, 0.4f) : Shape{};
        for (std::size_t i = 0; i < strands.size(); ++i) {
            const float across = (float(i) + 0.5f) / float(strands.size()) * 9 - 4.5f;
            scene
                .place(scene.pathOf(*strands[i]), episode2::vines(width, 9, int(i) + 3 * layer) + shade,
                       niche.moved(across, 10, -2.8f + 0.4f * float(layer)))
                .glides({0, -11, 0})
                .untouchable();
        }
    }
    scene.place("ivyCutFw", {}, niche.moved(0, 5.5f, -3.6f)).from(close).touch({10, 10, 1});
    return rim;
}

/// The middle temple's front across the terrace: its door between two discs that catch the beams.
View& buildMiddleFront(Scene& scene, View& leftRim, View& rightRim) {
    View& terrace = scene.view("camTempleMiddle", {0, 0, TerraceZ - 10}, {0, 9, MiddleZ});
    leftRim.zoomArea("templeMiddleZoom", Spot(-6, 3, TerraceZ + 4), {8, 6, 4});
    rightRim.zoomArea("templeMiddleZoom2", Spot(6, 3, TerraceZ + 4), {8, 6, 4});
    scene.via("camCrossVia", {0, 10, 50}, {0, 8, MiddleZ});
    scene.decorate(buildings::paving(60, 40), Spot(0, 0.05f, TerraceZ));
    const Spot front{0, 0, MiddleZ};
    scene.decorate(hollowTemple(40, MiddleDepth, 28, true), front);
    Prop& empDoor = scene.place("empTempleDoor_Middle", {}, front.moved(0, 0, 0.4f)).untouchable();
    empDoor.place("templeDoor_Middle", props::door(DoorWidth, DoorHeight))
        .glides({0, -DoorHeight + 0.5f, 0})
        .untouchable();
    Prop& grit = scene.attach("FallingSand2", {}, front.moved(0, DoorHeight, -1));
    grit.object().add<ParticleSystem>(episode2::fallingGrit(DoorWidth, 3));
    terrace.zoomArea("templeMiddleEnterZoom", front.moved(0, DoorHeight / 2, -1), {DoorWidth, DoorHeight, 2});

    for (const bool left : {true, false}) {
        const Spot at = front.moved(side(left) * 8.5f, 11, -2.4f);
        Prop& emp = left ? scene.place("CircleLeft",
                                       disc(2.2f, 0.6f, theme().stone, 16) +
                                           box({0.6f, 3.8f, 0.3f}, episode2::Bronze, 0.05f).at(0, 0, -0.35f),
                                       at)
                         : scene.place("empCircleRight", {}, at).untouchable();
        Prop& turner =
            left ? emp
                 : emp.place("CircleRight", disc(2.2f, 0.6f, theme().stone, 16) +
                                                box({0.6f, 3.8f, 0.3f}, episode2::Bronze, 0.05f).at(0, 0, -0.35f));
        turner.from(terrace).touch(0.6f);
        turner.place(left ? "sensorLeft" : "sensorRight", ball(0.7f, theme().crystal), Spot(0, 0, -0.5f)).untouchable();
        // From the side temple's ring, the beam runs to the disc; from the disc, on to the door or off to the rock.
        const Vec3 ring{side(left) * ArmX, 32, TempleZ + TempleDepth / 2};
        placeBeam(scene, left ? "templeLeft_Laser" : "templeRight_Laser", ring, at.position);
        placeBeam(scene, left ? "templeLeft_LaserRear" : "templeRight_LaserRear", at.position,
                  front.moved(side(left) * 3, DoorHeight + 1, -1).position);
        placeBeam(scene, left ? "templeLeft_LaserRear2" : "templeRight_LaserRear2", at.position,
                  front.moved(side(left) * 20, 16, -6).position);
        Prop& hit = scene.attach(left ? "PParticlesLaserHitLeft" : "PParticlesLaserHitRight", {},
                                 front.moved(side(left) * 20, 16, -6));
        hit.object().add<ParticleSystem>(effects::sparks(episode2::Jade));
    }
    scene.via("camTempleMiddleAction", {0, 6, TerraceZ - 14}, {0, 9, MiddleZ});
    return terrace;
}

/// Inside the middle temple: a valve on each side, and behind the hall the basin that the falls feed.
void buildMiddleHall(Scene& scene) {
    View& hall = scene.view("camTempleMiddleEnter", {0, 0, MiddleZ + 6}, {0, 6, BasinNear});
    scene.decorate(buildings::paving(30, 34, theme().trim), Spot(0, 0.05f, MiddleZ + 18));
    // The hall: two rows of columns under the ivy, one of them fallen across the corner, and the drowned forest's
    // water eye over the way out to the basin.
    Shape halls;
    for (const float z : {8.0f, 30.0f}) halls = halls + episode2::column(24).at(17, 0, z).withMirror();
    halls = halls + episode2::column(11).at(-17, 0, 19) + episode2::fallenColumn(12, 4).yawed(70).at(-15, 0.8f, 13) +
            episode2::vines(14, 10, 6).at(-8, 27, 1.8f) + episode2::vines(10, 7, 9).at(10, 27, 1.8f) +
            episode2::waterEye().scaled(4).at(0, 22, MiddleDepth - 1.2f) + nature::fern(4).at(-12, 0, 32) +
            nature::fern(7).at(12, 0, 4);
    scene.decorate(halls, Spot(0, 0, MiddleZ));

    // The left valve lies on a pedestal and turns about the upright; the right one stands on the wall.
    const Spot leftPost{-9, 0, MiddleZ + 24};
    scene.decorate(props::pedestal(4, 1.8f), leftPost);
    Prop& empLeft = scene.place("empValveLeft", {}, leftPost.moved(0, 4.4f, 0)).untouchable();
    empLeft
        .place("valveLeft",
               ring(1.4f, 2, 0.4f, episode2::Bronze, 14).tilted(90) + box({3.6f, 0.3f, 0.4f}, episode2::Bronze, 0.05f))
        .touch(0.4f);
    // Seen from straight above, so that its spokes go round as the finger does.
    View& leftClose = empLeft.closeUp("camTempleMiddleLeftPuzzle", {7, 7}, Spot().tilted(90));
    scene["valveLeft"].from(leftClose);
    hall.zoomArea("templeMiddleLeftPuzzleZoom", leftPost.moved(0, 3, 0), {5, 6, 5});

    const Spot rightWall = Spot(14, 7, MiddleZ + 22).yawed(90);
    scene.decorate(plate(6, 6, 0.5f, theme().panel, 0.2f), rightWall.moved(0, -3, 0.3f));
    Prop& empRight = scene.place("empValveRight", {}, rightWall.moved(0, 0, -0.4f)).untouchable();
    empRight
        .place("valveRight",
               ring(1.4f, 2, 0.4f, episode2::Bronze, 14) + box({3.6f, 0.3f, 0.4f}, episode2::Bronze, 0.05f))
        .orient(Vec3::right, Vec3::forward)
        .touch(0.4f);
    View& rightClose = empRight.closeUp("camTempleMiddleRightPuzzle", {7, 7});
    scene["valveRight"].from(rightClose);
    hall.zoomArea("templeMiddleRightPuzzleZoom", rightWall.moved(0, 0, -0.5f), {5, 5, 2});

    // The basin, its falls from the cliffs at either side, and the stones that the rising water lifts.
    // The cliffs part behind the basin, and the portal stands in the gap with the haze beyond it.
    scene.decorate(landforms::cliff(34, 40, 7).at(-30, BasinFloor, BasinFar + 8) +
                   landforms::cliff(34, 44, 11).at(30, BasinFloor, BasinFar + 8));
    // Along the shores the forest has kept a colonnade, up to its knees in the basin, a few of its drums fallen.
    Shape shores;
    for (int i = 0; i < 4; ++i) {
        const float z = BasinNear + 10 + 14 * float(i);
        shores =
            shores + episode2::column(i == 2 ? 13.0f : 24.0f + 2 * float(i % 2)).at(25, BasinFloor, z).withMirror();
    }
    shores = shores + episode2::fallenColumn(10, 5).yawed(-30).at(-21, BasinWater - 0.4f, BasinNear + 30) +
             episode2::fallenColumn(8, 6).yawed(40).at(22, BasinWater - 0.4f, BasinNear + 45) +
             nature::reeds(2).at(-24, BasinWater, BasinNear + 4) + nature::reeds(5).at(23, BasinWater, BasinNear + 8) +
             episode2::canopyTree(7).at(-40, 24, BasinFar + 14) + episode2::canopyTree(9).at(42, 28, BasinFar + 16);
    scene.decorate(shores);
    Prop& empWater = scene.place("empWater", {}, Spot(0, BasinWater, (BasinNear + BasinFar) / 2)).untouchable();
    Prop& water = empWater.place("water", landforms::water(60, BasinFar - BasinNear));
    // The stones keep clear of the far shore's slope, which rises into the basin before the portal's dais, so that
    // the last of them comes up in open water instead of out through the bank.
    for (int i = 0; i < 5; ++i)
        water.decorate(prism(8, 3, 1.2f, theme().stone).at(i % 2 == 0 ? -2.0f : 2.0f, 0, -23 + 9 * float(i)));
    water.glides({0, -BasinWater, 0}).untouchable();
    for (const bool left : {true, false}) {
        // The spouts are set into the cliffs' faces.
        const Spot lip{side(left) * 18, 20, BasinFar + 6.5f};
        scene.place(left ? "empWaterfallLeft" : "empWaterfallRight", {}, lip).untouchable();
        Prop& fall = scene.attach(left ? "T2Waterfall" : "Waterfall35", {}, lip);
        for (std::string_view name : {"Particle System", "Particle System (1)"}) {
            Prop& particles = fall.attach(name, {}, Spot(0, name.size() > 15 ? BasinWater - lip.position.y : 0, 0));
            particles.object().add<ParticleSystem>(effects::spray(8));
        }
        // Each fall pours from a spout carved with the water eye.
        scene.decorate(box({9, 3, 3}, theme().trim).at(0, 0, 1) + episode2::waterEye().scaled(2).at(0, 0.2f, -0.6f),
                       lip);
        scene.via(left ? "camActionBigLeftPipe" : "camActionBigRightPipe", {side(left) * 6, 6, BasinNear - 4},
                  lip.position);
        scene.via(left ? "camActionBigLeft" : "camActionBigRight", {side(left) * 4, 8, BasinNear - 8},
                  {0, BasinWater, (BasinNear + BasinFar) / 2});
    }
    for (int i = 0; i < 4; ++i) {
        const std::string name = i == 0 ? "T2WaterFoam" : fmt::format("T2WaterFoam ({})", i);
        const Vec3 at = i < 2 ? Vec3{(i == 0 ? 18.0f : -18.0f), BasinWater + 0.5f, BasinFar + 3}
                              : Vec3{(i == 2 ? -8.0f : 8.0f), BasinWater + 0.5f, BasinNear + 10};
        scene.attach(name, disc(3, 0.2f, Color::hex(0xe8f4f0), 12).tilted(90), Spot(at)).untouchable();
    }
    View& crossing = scene.view("camTempleMiddleCross", {0, 0.6f, (BasinNear + BasinFar) / 2}, {0, 1, PortalZ});
    hall.zoomArea("templeMiddleCrossZoom", Spot(0, 2, BasinNear + 6), {10, 5, 3});
    View& end = scene.view("camTempleMiddleEnd", {0, 0, PortalZ - 32}, {0, 7, PortalZ});
    crossing.zoom("templeMiddleEndZoom");
    episode2::portal(end, Spot(0, 0, PortalZ));
    // The portal is entered through its light, which shows once the key is in.
    scene["prednji"].from(end).touchShape();
    scene.place("empLakeSmall", {}, Spot(0, BasinWater, BasinNear)).untouchable();
}
} // namespace

template <>
void buildLevelScene<35>() {
    Scene scene(35, Level35::bindings, Level35::zooms, episode2::jungle);
    buildLand(scene);
    View& start = buildClearing(scene);
    View& cross = buildCross(scene, start);
    std::array<View*, 2> rims{};
    for (const bool left : {true, false}) {
        View& arm = scene.view(left ? "camCrossLeft" : "camCrossRight", {side(left) * ArmX, 0, CrossZ},
                               {side(left) * ArmX, 9, TempleZ});
        cross.zoom(left ? "crossLeftZoom" : "crossRightZoom", {side(left) * 14, 0, CrossZ + 26});
        View& front = scene.view(left ? "camTempleLeft" : "camTempleRight", {side(left) * ArmX, 0, TempleZ - 22},
                                 {side(left) * ArmX, 8, TempleZ});
        arm.zoom(left ? "templeLeftZoom" : "templeRightZoom");
        buildTempleFront(scene, front, left);
        buildRing(scene, left);
        if (left)
            buildLeftTemple(scene, front);
        else
            buildRightTemple(scene, front);
        rims[left ? 0 : 1] = left ? &buildLeftRim(scene, arm) : &buildRightRim(scene, arm);
    }
    buildMiddleFront(scene, *rims[0], *rims[1]);
    buildMiddleHall(scene);
    props::pot(scene, "pot29", Spot(-ArmX - 10, 0, CrossZ + 8)).from(scene.destination("crossLeftZoom"));
    props::pot(scene, "pot33", Spot(ArmX + 10, 0, CrossZ + 8)).from(scene.destination("crossRightZoom"));
    props::pot(scene, "pot35", Spot(-ArmX - 8, 0, TempleZ + 22)).from(scene.destination("templeLeftEnterZoom"));
    props::pot(scene, "pot45", Spot(ArmX - 8, 0, TempleZ + 24)).from(scene.destination("templeRightEnter"));
    props::pot(scene, "pot80", Spot(-20, 0, TerraceZ + 12)).from(scene.destination("templeMiddleZoom"));
    props::pot(scene, "pot88", Spot(20, 0, TerraceZ + 12)).from(scene.destination("templeMiddleZoom"));
    scene.place("pot3_1", nature::pebble(2), Spot(-6, 0, TerraceZ + 6)).untouchable();
    scene.unseen({"aa", "da", "Cylinder", "Plane", "Cube"});
    scene.finish();
}

} // namespace tolvane
