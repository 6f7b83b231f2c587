#include "core/ControllerRig.h"
#include "engine/math/Functions.h"
#include "engine/math/Random.h"
#include "levels/episode3/48/Level48.h"
#include "scenery/Accent.h"
#include "scenery/Ambience.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode3.h"
#include "scenery/world/Buildings.h"
#include "scenery/world/Landforms.h"
#include "scenery/world/Nature.h"

#include <cmath>
#include <string>

// A stronghold of the builders on a snowfield over the coast. On the left a keep of slate climbs from door to door to
// its roof, each door shut by a board of stone buttons counted by the studs beside its rows and columns; on the right
// a lift house stands over a shaft down to the builders' halls, where two boards of bricks hold the lever that raises
// the sunken tower in the yard. The tower's two boards open the gate of two wings, beyond which the portal stands.
namespace tolvane {
namespace {

using namespace solids;
using Items = Level48::Items;

/// Deep blue dusk over the stronghold: the sun just gone behind the far wall, the first stars out, and the braziers
/// lit along the way in.
Theme dusk() {
    Theme colors = episode3::frost;
    colors.zenith = Color::hex(0x1b2a52);
    colors.horizon = Color::hex(0x8a92c4);
    colors.sun = {0.46f, 0.42f, 0.58f};
    colors.sunDirection = {-0.3f, 0.12f, -0.95f};
    colors.skyLight = {0.5f, 0.58f, 0.8f};
    colors.groundLight = {0.4f, 0.44f, 0.62f};
    colors.fogDensity = 0.003f;
    colors.clouds = 0.15f;
    colors.stars = 0.7f;
    return colors;
}

constexpr float MainZ = 88, StartZ = 56;
/// The keep on the left: its terrace and front door, its inner door, its stairs, its upper door and its roof.
constexpr float KeepX = -50, KeepFrontZ = 40, KeepInnerZ = 26, StairsFromZ = 14, StairsToZ = -6, UpperDoorZ = -12,
                RoofZ = -20, ParapetZ = -50, Terrace = 4, Upper = 20, Roof = 34;
/// The boards on the roof stand side by side, this far to either side of the keep's middle, their buttons this far
/// apart.
constexpr float RoofBoardX = 6.2f, RoofPitch = 1.15f;
/// The lift house on the right, its shaft, and the halls below.
constexpr float LiftX = 40, LiftZ = 22, HouseFrontZ = 34, ShaftBackZ = 13, LiftDrop = 60, Gallery = -30, Basement = -60,
                BasementBackZ = -70;
/// The sunken tower, how far it rises, and the gate and the portal beyond it.
constexpr float TowerX = -14, TowerFrontZ = -100, TowerRise = 36, GateX = 30, GateZ = -120, PortalZ = -160;

constexpr Color Copper = episode3::Verdigris;
constexpr Color Brass = episode3::Brass;

/// The gears at the head of the shaft stand this far apart, and have this many teeth; the gear from the roof is one.
constexpr float GearSpacing = 5.6f;
constexpr int GearTeeth = 12;
Shape liftGear() {
    return episode3::gear(GearSpacing * 0.509f, GearTeeth, 0.8f, Copper);
}

/// How far from a board of bricks its view stands, so that a brick slid by the finger keeps up with it.
float brickViewDepth() {
    return 6 / worldUnitsPerPointerUnit(1);
}

std::string nameOf(const Scene& scene, Element* const& field) {
    const std::string_view path = scene.pathOf(field);
    return std::string(path.substr(path.rfind('.') + 1));
}

/// A slab of slate framed in copper, for a board's face.
Shape boardFace(float width, float height) {
    return plate(width, height, 0.8f, theme().panel, 0.15f) + rim(rectangle(width, height), 0.5f, 0.4f, Copper);
}

/// A brass stud in a dark collar, bright until the line that it counts has its buttons down.
Shape stud() {
    return ring(0.3f, 0.4f, 0.12f, theme().trim, 12) + plate(polygon(12, 0.3f), 0.22f, Brass, 0.08f);
}

// The boards of buttons. Each row and column that asks for pressed buttons has a brass stud on either side for each
// of them; the studs darken as the buttons of their line go down, as the buttons themselves do.

void buttonBoard(Scene& scene, Prop& holder, int index, const View& view, float pitch) {
    const Level48::TileBoard& board = Level48::tileBoards[std::size_t(index)];
    const int n = board.size;
    const float half = float(n - 1) / 2;
    const std::string prefix = "newP" + std::to_string(index + 1) + "_";
    for (int i = 0; i < n * n; ++i) {
        const int row = i / n, column = i % n;
        Prop& button = holder.place(numbered(prefix, i + 1), props::button(pitch * 0.38f, {}, 20),
                                    {(float(column) - half) * pitch, (half - float(row)) * pitch, -0.1f});
        // A solved board holds its buttons where they are.
        accentSpentWhen(button.from(view), [index] { return Level48::shapePuzzle(index).solved; });
    }
    const float edge = (half + 0.5f) * pitch + 0.6f, studStep = 0.75f;
    const auto studs = [&](const Level48::Studs& lines, bool columns, float side) {
        for (std::size_t line = 0; line < lines.size(); ++line) {
            const float along = columns ? (float(line) - half) * pitch : (half - float(line)) * pitch;
            for (std::size_t j = 0; j < lines[line].size(); ++j) {
                const float out = side * (edge + studStep * float(j));
                const Spot at = columns ? Spot(along, out, -0.1f) : Spot(out, along, -0.1f);
                holder.place(nameOf(scene, *lines[line][j]), stud(), at).untouchable();
            }
        }
    };
    studs(board.left, false, -1);
    studs(board.right, false, 1);
    studs(board.top, true, 1);
    studs(board.bottom, true, -1);
    const float width = 2 * (edge + studStep * 3) + 0.4f;
    holder.decorate(boardFace(width, width).at(0, 0, 0.7f));
    // Grooves between the lines, so that what a stud counts is read along its own row or column.
    for (int k = 0; k <= n; ++k) {
        const float at = (float(k) - half - 0.5f) * pitch;
        holder.decorate(box({float(n) * pitch, 0.08f, 0.1f}, theme().trim, 0.01f).at(0, at, -0.15f));
        holder.decorate(box({0.08f, float(n) * pitch, 0.1f}, theme().trim, 0.01f).at(at, 0, -0.15f));
    }
}

/// A brass rivet that the builders set in a board's corner.
void rivet(Prop& holder, const std::string& name, Vec2 at) {
    holder.place(name, prism(8, 0.22f, 0.2f, Brass, 0.04f).tilted(90), {at.x, at.y, -0.1f}).untouchable();
}

// The boards of bricks: slate bricks in a copper-rimmed tray, each turned about its pivot stud or slid by its grip,
// until they fill the cells that the builders cut out in brass.

/// How far a turning brick rises off its tray, clear of the bricks round it, and by how much of a turn it has risen.
constexpr float BrickLift = 2.1f, BrickLiftedWithin = 3;

/// Lifts a turning brick's body off its tray as soon as it leaves a quarter turn, so that it swings over its
/// neighbours, and sets it down again as it comes to the next. The brick itself, with its probes, stays on the tray:
/// what stops it turning is the neighbour beside its arm, not the one that it passes over. The turn is read from the
/// brick's own pose, so that the board on which hints play lifts its bricks too.
class LiftedWhileTurning : public Component {
public:
    void onCreate() override {
        if (measured) return;
        const SceneObject& brick = *object().parent();
        rest = brick.localRotation();
        // The brick turns about its own x, which points out of the board towards whoever looks at it.
        lift = Vec3::right * (BrickLift / length(brick.localToWorld().x));
        measured = true;
    }
    void onLateFrame() override {
        const Quat turn = rest.inverse() * object().parent()->localRotation();
        const float turned = degrees(2 * maths::atan2(turn.x, turn.w));
        const float offStop = std::abs(turned - 90 * std::round(turned / 90));
        object().setLocalPosition(lift * smoothStep(0, 1, offStop / BrickLiftedWithin));
    }

private:
    Quat rest;
    Vec3 lift;
    bool measured = false;
};

/// How thick a brick is, and where its middle stands before the tray: its back rests on the brass of the cells to fill.
constexpr float BrickDepth = 1.5f, BrickZ = -0.34f - BrickDepth / 2;
/// How much of its cell a brick covers, and how much the brass rim of a cell to fill spans: the rim reaches out past a
/// brick's edges, so that a brass cell shows also where a brick lies on it at the start.
constexpr float BrickFilled = 0.82f, BrassCellOuter = 0.97f, BrassCellBand = 0.18f;

/// A brick of slate in one piece, whatever its cells; a turning one has its brass pivot stud, a sliding one a grip.
Shape brickShape(const std::vector<Cell>& cells, float pitch, bool slides) {
    Shape shape;
    const Cell pivot = cells.front();
    const auto at = [&](Cell cell) {
        return Vec3{float(cell.x - pivot.x) * pitch, -float(cell.y - pivot.y) * pitch, BrickZ};
    };
    constexpr float Filled = BrickFilled, Bevel = 0.25f;
    for (const Cell cell : cells) {
        shape += box({pitch * Filled, pitch * Filled, BrickDepth}, Accent, Bevel).at(at(cell));
        // Joined to its neighbours of the same brick, so that what turns together is seen to be one, and apart from
        // the others by a clear groove.
        for (const Cell other : cells) {
            if (other.x + other.y <= cell.x + cell.y || std::abs(other.x - cell.x) + std::abs(other.y - cell.y) != 1)
                continue;
            const float across = pitch * Filled - 2 * Bevel, along = pitch * (1 - Filled) + 2 * Bevel;
            const Vec3 joint = other.x != cell.x ? Vec3{along, across, 0} : Vec3{across, along, 0};
            shape += box(joint + Vec3{0, 0, BrickDepth - 0.04f}, Accent, 0.02f).at((at(cell) + at(other)) / 2);
        }
    }
    const float face = BrickZ - BrickDepth / 2;
    if (!slides)
        shape += ring(pitch * 0.15f, pitch * 0.22f, 0.15f, theme().trim, 16).at(0, 0, face) +
                 disc(pitch * 0.15f, 0.3f, shining(Brass), 16).at(0, 0, face);
    else
        shape += box({pitch * 0.5f, pitch * 0.14f, 0.3f}, theme().ink, 0.05f).at(0, 0, face - 0.05f);
    return shape;
}

void brickBoard(Scene& scene, Prop& holder, int index, const View& view, float pitch, Prop* hint = nullptr) {
    const Level48::BrickBoard& board = Level48::brickBoards[std::size_t(index)];
    const int n = board.size;
    const float half = float(n - 1) / 2;
    const auto spot = [&](Cell cell) { return Spot((float(cell.x) - half) * pitch, (half - float(cell.y)) * pitch); };
    const std::string prefix = "empP" + std::to_string(index + 1) + "_";
    for (int i = 0; i < n * n; ++i) holder.place(numbered(prefix, i + 1), {}, spot({i % n, i / n})).untouchable();

    Shape tray = boardFace(float(n) * pitch + 3, float(n) * pitch + 3).at(0, 0, 0.7f);
    for (int i = 0; i < n * n; ++i)
        tray += box({pitch * 0.94f, pitch * 0.94f, 0.2f}, theme().trim, 0.05f)
                    .at(spot({i % n, i / n}).position + Vec3{0, 0, -0.14f});
    (hint ? static_cast<Place&>(*hint) : static_cast<Place&>(holder)).decorate(tray);
    // The cells to fill are cut out in brass, their rims wide enough to be seen round a brick that lies on them.
    Shape cells;
    for (const Cell cell : board.solution)
        cells +=
            rim(rectangle(pitch * BrassCellOuter, pitch * BrassCellOuter), pitch * BrassCellBand, 0.2f, shining(Brass))
                .at(spot(cell).position + Vec3{0, 0, -0.2f});
    (hint ? static_cast<Place&>(*hint) : static_cast<Place&>(holder)).decorate(cells);

    for (const Level48::Brick& brick : board.bricks) {
        const bool slides = brick.handle != nullptr;
        const std::string name = nameOf(scene, *brick.brick);
        Prop& made =
            holder.place(name, slides ? brickShape(brick.cells, pitch, true) : Model{}, spot(brick.cells.front()));
        // A solved board's bricks no longer move.
        accentSpentWhen(made.from(view), [index] { return Level48::tetrisPuzzle(index).solved; });
        if (!slides) made.attach("Body", brickShape(brick.cells, pitch, false)).object().add<LiftedWhileTurning>();
        const Cell pivot = brick.cells.front();
        const auto arm = [&](Cell cell) {
            return Vec3{float(cell.x - pivot.x) * pitch, -float(cell.y - pivot.y) * pitch, BrickZ};
        };
        for (const Cell cell : brick.cells) made.touch({pitch * 0.9f, pitch * 0.9f, 2}, arm(cell));
        if (slides) {
            made.forwardsTo(nameOf(scene, *brick.handle));
            // As large as the brick's own cell, so that seen aslant it stands over no neighbour.
            made.place(nameOf(scene, *brick.handle), {}, {})
                .from(view)
                .touch({pitch * 0.9f, pitch * 0.9f, 2}, arm(pivot));
            continue;
        }
        // The probes stand on the arms beside the pivot, in turn. An arm on a corner of its pivot would meet a
        // neighbour's pivot half way round on some boards, and such a brick could never turn there at all.
        std::vector<Cell> arms;
        for (auto cell = brick.cells.begin() + 1; cell != brick.cells.end(); ++cell)
            if (std::abs(cell->x - pivot.x) + std::abs(cell->y - pivot.y) == 1) arms.push_back(*cell);
        for (std::size_t p = 0; p < brick.probes.size(); ++p)
            made.place(nameOf(scene, *brick.probes[p]), {}, Spot(arm(arms[p % arms.size()])))
                .from(view)
                .forwardsTo(name)
                .touch({pitch * 0.8f, pitch * 0.8f, 1.6f});
    }
}

/// A board of bricks on a face, with its view far enough back that a slid brick keeps up with the finger.
View& brickBoardOn(Scene& scene, Place& on, const std::string& holderName, const std::string& camera, int index,
                   const Spot& at, float pitch, const std::string& hint = {}) {
    Prop& holder = on.place(holderName, {}, at);
    holder.orient(Vec3::right, Vec3::back, Vec3::forward, Vec3::up).untouchable();
    const float depth = brickViewDepth();
    View& view = holder.closeUp(camera, {0.9f * depth, 1.2f * depth});
    Prop* hintProp = nullptr;
    if (!hint.empty()) {
        hintProp = &holder.place(hint, {}, {});
        hintProp->untouchable();
    }
    brickBoard(scene, holder, index, view, pitch, hintProp);
    return view;
}

void buildLand(Scene& scene) {
    Terrain land = episode3::ground({0, -20}, 320, 48);
    land.pad(ahead(0, 0, 0), 200, 300);
    land.path({ahead(0, 0, MainZ + 20), ahead(0, 0, StartZ), ahead(10, 0, 0), ahead(GateX, 0, GateZ)});
    scene.decorate(episode3::dress(land, 24));
    episode3::sky(scene, south, 48);
    scene.emit(episode3::snowfall(90), onWay(0, 40, 0));
    ambience::birds(scene, onWay(-40, 70, -80), 40, theme().ink);
    // The stronghold's walls, from the keep to the lift house round the yard, with the gate in the far one.
    scene.decorate(episode3::wall(60, 18, 6).yawed(90), onWay(-78, 0, -50));
    scene.decorate(episode3::wall(60, 18, 6).yawed(90), onWay(-78, 0, -100));
    scene.decorate(episode3::wall(70, 18, 6), onWay(-38, 0, GateZ - 4));
    scene.decorate(episode3::wall(40, 18, 6), onWay(GateX + 40, 0, GateZ - 4));
    scene.decorate(episode3::wall(60, 18, 6).yawed(90), onWay(70, 0, -30));
    scene.decorate(episode3::wall(60, 18, 6).yawed(90), onWay(70, 0, -90));
    Random random{48};
    for (int i = 0; i < 8; ++i) {
        const float x = random.range(-20, 20), z = random.range(-80, 30);
        scene.decorate(episode3::drift(random.range(6, 14), i + 1), onWay(x, 0, z));
    }
}

/// The start: the watch's stores stacked by a brazier at the way in, and the stronghold ahead.
void buildStart(Scene& scene, View& main, View& start) {
    const Spot crate = onWay(6, 0, StartZ + 8).yawed(-20);
    // Crates of pale deal, which the stores came up in.
    const Color deal = Color::hex(0x8c7658);
    Shape stores = block({4, 1.1f, 3.2f}, deal) + box({4.2f, 0.2f, 3.4f}, deal.shaded(0.8f), 0.05f).at(0, 1.1f);
    for (float x : {-1.7f, 1.7f}) stores += box({0.3f, 1.2f, 3.3f}, Copper, 0.05f).at(x, 0.6f);
    // A second crate behind it, and a sack on that.
    stores += block({3, 2.2f, 2.6f}, deal.shaded(0.9f)).yawed(12).at(0.6f, 0, 3.4f) +
              ball(1.1f, Color::hex(0x8c7c66), 1).scaled({1.2f, 0.7f, 1}).at(0.4f, 2.8f, 3.4f) +
              box({3.2f, 0.25f, 2.4f}, episode3::Snow, 0.1f).yawed(12).at(0.6f, 2.3f, 3.4f);
    scene.decorate(stores, crate);
    // Touched on the sheet, whose box, tilted with it, would reach over the pot beside the crate.
    scene.place("note1", props::note(), crate.moved(0.4f, 1.3f, -0.4f).tilted(80))
        .untouchable()
        .touchShape()
        .from(main)
        .alsoFrom(start);
    // The watch kept its braziers burning at the way in, and its pot by the stores.
    scene.decorate(episode3::brazier(), onWay(11, 0, StartZ + 4));
    scene.decorate(episode3::brazier(), onWay(-11, 0, StartZ + 4));
    props::pot(scene, "pot16", onWay(8, 0, StartZ + 1)).from(main);
    props::pot(scene, "pot10", onWay(14, 0, StartZ - 6)).from(start);
    main.zoom("zoomMain", ahead(0, 0, StartZ + 6));
    scene.via("zoomMain", 0, ahead(0, 8, StartZ + 24), ahead(0, 8, StartZ - 20));
}

/// Three heaps of snow on the plank that the builders left by the keep.
void buildSnow(Scene& scene, View& start) {
    const Spot heap = onWay(-18, 0, StartZ - 12);
    start.zoom("plankZoom", ahead(-16, 0, StartZ - 4));
    View& plank = scene.view("camPlank", ahead(-12, 0, StartZ - 2), ahead(-18, 1, StartZ - 12));
    scene.place("item_Plank", box({10, 0.5f, 1.6f}, theme().wood, 0.1f), heap.moved(1.5f, 0.3f, 1).yawed(20))
        .item(Level48::itemKinds[Items::Plank], 0.9f)
        .from(plank)
        .touch({11, 2, 3});
    const float heights[] = {4.5f, 3.5f, 2.6f};
    const Vec2 offsets[] = {{0, 0}, {-2.5f, 1.5f}, {2.5f, -1}};
    for (int k = 0; k < 3; ++k) {
        // Each heap is swept aside and sinks as it goes.
        scene
            .place(numbered("snow", k + 1), episode3::snowHeap(6 + float(k), heights[k] * 0.7f, k + 2),
                   heap.moved(offsets[k].x, 0, offsets[k].y))
            .glides({k == 1 ? -9.0f : 9.0f, -heights[k], 2})
            .untouchable();
    }
    // The builders' shovel, left standing by the heaps, says what they want.
    scene.decorate(rod({0, 0, 0}, {0, 5.5f, 0}, 0.14f, theme().wood) +
                       box({0.9f, 0.14f, 0.3f}, theme().wood, 0.03f).at(0, 5.5f, 0) +
                       box({1.4f, 1.6f, 0.12f}, Color::hex(0x6f7c86), 0.04f).at(0, 0.2f, 0),
                   heap.moved(5, 0, 2.5f).rolled(-12).yawed(30));
    scene.place("snowMove", {}, heap.moved(0, 2, 0)).from(plank).touch({12, 6, 8});
}

/// The keep on the left, its way climbing from its front door to its roof.
void buildKeep(Scene& scene, View& start) {
    // The terrace before it, its front wall with the door, the inner wall, the stairs and the upper floor.
    scene.decorate(block({40, Terrace, 22}, theme().stone), onWay(KeepX, 0, KeepFrontZ + 11));
    scene.decorate(block({40, Terrace, 76}, theme().trim), onWay(KeepX, 0, 2));
    scene.decorate(buildings::stairs(12, Terrace, 6), onWay(KeepX + 12, 0, KeepFrontZ + 25));
    const auto frontWall = [&](float z, float floor, float height) {
        scene.decorate(episode3::wall(12, height, 4).at(-14, 0, 0) + episode3::wall(12, height, 4).at(14, 0, 0) +
                           box({16, height - 20, 4}, theme().stone, 0.2f).at(0, 20 + (height - 20) / 2, 0) +
                           episode3::copperBand(16).at(0, 20.2f, -2.2f),
                       onWay(KeepX, floor, z));
    };
    frontWall(KeepFrontZ, Terrace, 28);
    frontWall(KeepInnerZ, Terrace, 26);
    for (float side : {-1.0f, 1.0f}) {
        scene.decorate(episode3::wall(76, Roof + 4, 4).yawed(90), onWay(KeepX + side * 20, 0, 2));
        // Behind the climb the walls run on, thinner, round the deep roof, and keep clear of the way past the keep's
        // back to the tower's pit.
        scene.decorate(episode3::wall(-36 - ParapetZ + 2, Roof + 4, 2).yawed(90),
                       onWay(KeepX + side * 19, 0, (-36 + ParapetZ - 2) / 2));
        scene.decorate(episode3::drumTower(5, Roof + 10), onWay(KeepX + side * 20, 0, KeepFrontZ));
    }
    View& up = scene.view("camUp3", ahead(KeepX, Terrace, KeepFrontZ + 16), ahead(KeepX, Terrace + 9, KeepFrontZ));
    start.zoom("goUpLeftZoom", ahead(KeepX + 12, Terrace, KeepFrontZ + 18));
    scene.via("goUpLeftZoom", 0, ahead(KeepX + 16, 4, KeepFrontZ + 30), ahead(KeepX, 10, KeepFrontZ));
    scene.via("goUpLeftZoom", 1, ahead(KeepX + 8, 10, KeepFrontZ + 22), ahead(KeepX, 10, KeepFrontZ));

    // The front door and its board.
    Prop& door1 = scene.place("doorLeft1", plate(16, 20, 1, theme().stone, 0.2f).at(0, 10, 0),
                              onWay(KeepX, Terrace, KeepFrontZ - 0.5f));
    door1.glides({0, -19.8f, 0}).untouchable();
    Prop& board1 = door1.place("newP1Holder", {}, {0, 11, -1});
    board1.untouchable();
    View& puzzle1 = board1.closeUp("camPuzzle1", {9, 9});
    up.zoom("letHelpZoom");
    buttonBoard(scene, board1, 0, puzzle1, 1.8f);

    // The inner door and its board, seen through the front door once it is down.
    Prop& door2 = scene.place("doorTower1", plate(16, 20, 1, theme().stone, 0.2f).at(0, 10, 0),
                              onWay(KeepX, Terrace, KeepInnerZ - 0.5f));
    door2.glides({0, -19.8f, 0}).untouchable();
    Prop& board2 = door2.place("newP2Holder", {}, {0, 11, -1});
    board2.untouchable();
    View& puzzle2 = board2.closeUp("camPuzzle2", {10, 10});
    puzzle1.zoom("leftTowerDoorZoom");
    scene["leftTowerDoorZoom"].alsoFrom(up);
    scene.via("leftTowerDoorZoom", 0, ahead(KeepX, Terrace + 12, KeepFrontZ + 2),
              ahead(KeepX, Terrace + 10, KeepInnerZ));
    buttonBoard(scene, board2, 1, puzzle2, 1.8f);
    rivet(board2, "p2Show2_1", {-4.3f, -4.3f});

    // The stairs behind it, broken half way up, and the upper door at their head.
    const float rise = Upper - Terrace, run = StairsFromZ - StairsToZ;
    // Ten steps of slate, two of them fallen out of the middle.
    constexpr int Steps = 10;
    const float stepRise = rise / Steps, stepRun = run / Steps;
    for (int k = 0; k < Steps; ++k)
        if (k != 4 && k != 5)
            scene.decorate(block({12, stepRise * float(k + 1), stepRun}, theme().stone),
                           onWay(KeepX, Terrace, StairsFromZ - stepRun * (float(k) + 0.5f)));
    scene.decorate(block({40, rise, 8}, theme().stone), onWay(KeepX, Terrace, (StairsToZ + UpperDoorZ) / 2));
    View& stairs =
        scene.view("camStairsBroken", ahead(KeepX + 2, Terrace, KeepInnerZ - 6), ahead(KeepX, Terrace + 8, StairsToZ));
    puzzle2.zoom("floor1Zoom", ahead(KeepX, Terrace, KeepInnerZ - 8));
    scene.via("floor1Zoom", 0, ahead(KeepX, Terrace + 12, KeepInnerZ + 2), ahead(KeepX, Terrace + 10, StairsToZ));
    const Spot gap = onWay(KeepX, Terrace + rise * 0.5f, (StairsFromZ + StairsToZ) / 2);
    scene.place("plankPlace", box({11, 0.6f, 4}, Accent, 0.1f), gap).from(stairs).touch({12, 3, 6});
    scene.place("plankPlaced", box({10, 0.5f, 1.6f}, theme().wood, 0.1f).yawed(90).at(0, 0.6f, 0), gap).untouchable();
    props::pot(scene, "pot11", onWay(KeepX - 9, Upper, StairsToZ - 3)).from(stairs);
    stairs.zoomArea("afterPlankZoom", onWay(KeepX, Upper + 4, StairsToZ), {10, 8, 6});
    scene.via("afterPlankZoom", 0, ahead(KeepX, Terrace + rise * 0.4f + 11, StairsFromZ - run * 0.35f),
              ahead(KeepX, Upper + 8, UpperDoorZ));
    scene.via("afterPlankZoom", 1, ahead(KeepX, Upper + 11, StairsToZ + 1), ahead(KeepX, Upper + 8, UpperDoorZ));

    frontWall(UpperDoorZ, Upper, 24);
    Prop& door3 = scene.place("doorTower2", plate(16, 20, 1, theme().stone, 0.2f).at(0, 10, 0),
                              onWay(KeepX, Upper, UpperDoorZ - 0.5f));
    door3.glides({0, 19.8f, 0}).untouchable();
    Prop& board3 = door3.place("newP3Holder", {}, {0, 10, -1});
    board3.untouchable();
    View& puzzle3 = board3.closeUp("camPuzzle3", {11, 11});
    buttonBoard(scene, board3, 2, puzzle3, 1.8f);
    rivet(board3, "p3Show2_1", {-5, -5});
    rivet(board3, "p3Show2_2", {5, -5});

    // Behind it a fall has frozen down the tower's inside, and its ledges climb to the roof.
    scene.decorate(episode3::frozenFall(14, Roof - Upper, 48), onWay(KeepX, Roof, RoofZ - 2));
    scene.decorate(block({40, Roof, RoofZ - ParapetZ + 1}, theme().stone), onWay(KeepX, 0, (RoofZ + ParapetZ - 1) / 2));
    puzzle3.zoomArea("towerUpZoom", onWay(KeepX, Upper + 6, UpperDoorZ - 4), {12, 10, 4});
    for (int k = 0; k < 3; ++k) {
        const float t = float(k + 1) / 4;
        scene.decorate(episode3::iceBlock({6, 1.2f, 4}),
                       onWay(KeepX + (k % 2 ? 4.0f : -4.0f), Upper + t * (Roof - Upper), UpperDoorZ - 4 - t * 6));
        scene.via("towerUpZoom", k,
                  ahead(KeepX + (k % 2 ? 4.0f : -4.0f), Upper + t * (Roof - Upper) + 8, UpperDoorZ - 2 - t * 6),
                  ahead(KeepX, Roof + 4, ParapetZ));
    }

    // The roof: the fourth board on the left and the fifth behind its shutter on the right, side by side, and the
    // gear's cupboard over them in a pier of the parapet. The roof runs deep behind the climb, so that all three are
    // seen whole from its head on a narrow screen.
    View& top = scene.view("camTop", ahead(KeepX, Roof, RoofZ - 0.3f), ahead(KeepX, Roof + 8, ParapetZ));
    scene.decorate(box({40, 10, 3}, theme().stone, 0.2f).at(0, 5, 0) + episode3::copperBand(40).at(0, 9.4f, -1.6f) +
                       box({10, 12, 3}, theme().stone, 0.2f).at(0, 16, 0) +
                       episode3::copperBand(10).at(0, 21.4f, -1.6f),
                   onWay(KeepX, Roof, ParapetZ));
    Prop& board4 = scene.place("newP4Holder", {}, onWay(KeepX - RoofBoardX, Roof + 5.5f, ParapetZ + 1.7f));
    board4.untouchable();
    View& puzzle4 = board4.closeUp("camPuzzle4", {10.4f, 10.4f});
    top.zoom("upLeftZoom");
    buttonBoard(scene, board4, 3, puzzle4, RoofPitch);
    rivet(board4, "p4show2_1", {-4.8f, -4.8f});
    rivet(board4, "p4show3_1", {4.8f, -4.8f});
    rivet(board4, "p4show3_2", {4.8f, 4.8f});

    Prop& board5 = scene.place("newP5Holder", {}, onWay(KeepX + RoofBoardX, Roof + 5.5f, ParapetZ + 1.7f));
    board5.untouchable();
    View& puzzle5 = board5.closeUp("camPuzzle5", {10.4f, 10.4f});
    top.zoom("upRightZoom");
    buttonBoard(scene, board5, 4, puzzle5, RoofPitch);
    rivet(board5, "p4show3_3", {-4.8f, -4.8f});
    // The shutter over the fifth board sinks into the roof once the fourth is solved: chevrons on its face point down,
    // to the slot lipped with copper at its foot.
    constexpr float Shutter = 11.2f, ShutterDrop = 13;
    const Spot shutterAt = onWay(KeepX + RoofBoardX, Roof + 5.5f, ParapetZ + 2.6f);
    Shape shutter = plate(Shutter, Shutter, 0.6f, theme().stone.shaded(1.3f), 0.15f) +
                    rim(rectangle(Shutter, Shutter), 0.4f, 0.7f, Copper) +
                    episode3::copperBand(Shutter - 1.5f).at(0, 4.4f, -0.4f);
    for (float y : {-0.6f, -3.2f}) shutter += glyphs::chevron(shining(Brass)).rolled(180).scaled(1.8f).at(0, y, -0.62f);
    scene.place("doorPuzzleTop", shutter, shutterAt)
        .glides({0, -ShutterDrop, 0})
        // Over the whole shutter, rim and all. From the roof a tap on it goes to the way to the board behind it.
        .from(puzzle5)
        .touch({Shutter, Shutter, 1.4f}, {0, 0, -0.2f});
    scene.decorate(box({Shutter + 0.6f, 0.1f, 1.4f}, theme().panel.shaded(0.4f), 0).at(0, 0.05f, -0.3f) +
                       box({Shutter + 1.2f, 0.3f, 0.4f}, Copper, 0.05f).at(0, 0.15f, -1.2f),
                   onWay(KeepX + RoofBoardX, Roof, ParapetZ + 2.6f));
    scene.via("camActionUp", ahead(KeepX, Roof + 2, RoofZ + 4), ahead(KeepX + RoofBoardX, Roof + 8, ParapetZ));

    // The gear lies in a cupboard of two leaves over the boards, out of sight until they open.
    Prop& cupboard = scene.place("empHandle2Holder", {}, onWay(KeepX, Roof + 13, ParapetZ + 1.7f));
    cupboard.decorate(box({7, 7, 0.6f}, theme().trim, 0.1f).at(0, 3, 0.5f));
    for (float side : {-1.0f, 1.0f}) {
        cupboard.decorate(box({0.5f, 7, 1.2f}, theme().trim, 0.1f).at(side * 3.25f, 3, -0.4f));
        cupboard.decorate(box({7, 0.5f, 1.2f}, theme().trim, 0.1f).at(0, 3 + side * 3.25f, -0.4f));
    }
    cupboard.untouchable();
    Prop& leaves = cupboard.place("handle2Base", {}, {0, 0, -0.8f});
    leaves.untouchable();
    View& gearView = leaves.closeUp("camGear", {11, 9}, Spot(0, 3, 0));
    top.zoom("upMiddleZoom");
    // A hair apart where they meet, so that their edges swing clear of each other.
    for (int side = 0; side < 2; ++side) {
        const float s = side == 0 ? -1.0f : 1.0f;
        leaves
            .place(side == 0 ? "handle2door1" : "handle2door2",
                   plate(2.985f, 6, 0.4f, theme().stone, 0.02f).at(-s * 1.4925f, 3, 0), {s * 3, 0, -0.3f})
            .swings(s * -100, Vec3::up)
            .untouchable();
    }
    scene.place("item_GearPickup", liftGear(), cupboard.world(Spot(0, 3, 0.15f)))
        .item(Level48::itemKinds[Items::Gear])
        .from(gearView)
        .touch(0.4f);
    scene.via("camPuz5Action", ahead(KeepX - 2, Roof + 8, RoofZ - 4), ahead(KeepX, Roof + 16, ParapetZ));
    props::pot(scene, "pot13", onWay(KeepX - 12, Terrace, KeepFrontZ + 8)).from(up);
}

/// The lift house on the right, over its shaft: the first board of bricks on its door, the lift's cage with its lever,
/// and the gears at the head of the shaft.
void buildLiftHouse(Scene& scene, View& start) {
    const float depth = brickViewDepth();
    start.zoom("goUpRightZoom", ahead(LiftX - 8, 0, HouseFrontZ + 20));
    View& before =
        scene.view("camRightVia2", ahead(LiftX - 4, 0, HouseFrontZ + depth - 8), ahead(LiftX, 12, HouseFrontZ));
    scene.via("goUpRightZoom", 0, ahead(12, 8, StartZ - 6), ahead(LiftX, 10, HouseFrontZ));
    scene.via("goUpRightZoom", 1, ahead(LiftX - 14, 8, HouseFrontZ + depth), ahead(LiftX, 10, HouseFrontZ));

    // The house: walls round the shaft, its front open behind the door.
    const float width = 28;
    scene.decorate(episode3::wall(6, 30, 4).at(-11, 0, 0) + episode3::wall(6, 30, 4).at(11, 0, 0) +
                       box({16, 8, 4}, theme().stone, 0.2f).at(0, 26, 0) + episode3::copperBand(16).at(0, 22.2f, -2.2f),
                   onWay(LiftX, 0, HouseFrontZ));
    for (float side : {-1.0f, 1.0f})
        scene.decorate(episode3::wall(HouseFrontZ - ShaftBackZ + 4, 30, 4).yawed(90),
                       onWay(LiftX + side * width / 2, 0, (HouseFrontZ + ShaftBackZ) / 2));
    scene.decorate(episode3::drumTower(4, 36), onWay(LiftX + width / 2 + 2, 0, HouseFrontZ + 1));
    // The head frame over the shaft, where the builders' great wheel winds the lift's chains.
    const Spot head = onWay(LiftX, 30, (HouseFrontZ + ShaftBackZ) / 2);
    scene.decorate(box({width + 4, 1.6f, HouseFrontZ - ShaftBackZ + 4}, theme().trim, 0.2f) +
                       rod({-8, 0, 0}, {-2, 12, 0}, 0.6f, Copper) + rod({8, 0, 0}, {2, 12, 0}, 0.6f, Copper) +
                       episode3::gear(6, 18, 1.2f, Copper).at(0, 12, 0.6f) +
                       prism(10, 1.2f, 2.4f, Brass).tilted(90).at(0, 12, 0),
                   head);
    Prop& door = scene.place("doorRight1", plate(16, 22, 1, theme().stone, 0.2f).at(0, 11, 0),
                             onWay(LiftX, 0, HouseFrontZ - 0.5f));
    door.glides({0, -21.8f, 0}).untouchable();
    View& boardView = brickBoardOn(scene, door, "p1TetrisHolder", "camDoorRight", 0, {0, 11, -1}, 4.2f);
    before.zoom("rightHelpZoom");
    // The builders' seal over the board: a brass boss above its tray.
    scene["p1TetrisHolder"]
        .place("Cylinder", prism(12, 1.2f, 0.6f, Brass, 0.1f).tilted(90), {0, 9, -0.3f})
        .untouchable();

    // The shaft, with the openings of the gallery and of the halls below in its back wall.
    const Spot back = onWay(LiftX, 0, ShaftBackZ);
    const auto wallPiece = [&](float x, float from, float to, float pieceWidth) {
        scene.decorate(box({pieceWidth, to - from, 3}, theme().trim, 0.2f).at(x, (from + to) / 2, 1.5f), back);
    };
    // Solid from the halls' floor to the house's roof, but for the gallery's door and the halls' mouth.
    wallPiece(0, Gallery + 18, 30, width);
    wallPiece(0, Basement + 18, Gallery, width);
    for (float side : {-1.0f, 1.0f}) {
        wallPiece(side * (width / 2 - 4), Gallery, Gallery + 18, 8);
        wallPiece(side * (width / 2 - 4), Basement, Basement + 18, 8);
    }
    for (float side : {-1.0f, 1.0f})
        scene.decorate(box({3, LiftDrop + 4, HouseFrontZ - ShaftBackZ}, theme().trim, 0.2f),
                       onWay(LiftX + side * (width / 2 + 1.5f), Basement - 2 + (LiftDrop + 4) / 2 - (LiftDrop + 4) / 2,
                             (HouseFrontZ + ShaftBackZ) / 2));
    scene.decorate(box({width, LiftDrop, 3}, theme().trim, 0.2f), onWay(LiftX, Basement, HouseFrontZ + 1.5f));
    boardView.zoomArea("goLiftZoom", onWay(LiftX, 8, HouseFrontZ - 4), {14, 14, 4});
    scene.via("goLiftZoom", 0, ahead(LiftX, 12, HouseFrontZ + 12), ahead(LiftX, 10, ShaftBackZ));
    scene.via("goLiftZoom", 1, ahead(LiftX, 12, HouseFrontZ + 2), ahead(LiftX, 10, ShaftBackZ));
    scene.via("goLiftZoom", 2, ahead(LiftX, 12, HouseFrontZ - 4), ahead(LiftX, 10, ShaftBackZ));
}

/// The lift: its cage with the lever in it, and the gears at the head of the shaft that the lever drives.
View& buildLift(Scene& scene) {
    const Spot floor = onWay(LiftX, 0, LiftZ);
    Prop& cage = scene.place("elevator",
                             box({20, 1, 16}, theme().trim, 0.2f).at(0, -0.25f, 0) +
                                 rim(rectangle(20, 16), 0.6f, 1, Copper).tilted(90).at(0, 4, 0) +
                                 rod({-9.6f, 0, -7.6f}, {-9.6f, 4, -7.6f}, 0.3f, Copper) +
                                 rod({9.6f, 0, -7.6f}, {9.6f, 4, -7.6f}, 0.3f, Copper),
                             floor);
    cage.slides({0, -LiftDrop, 0}).untouchable();
    View& lift = scene.view("camElevator", ahead(LiftX, 0, LiftZ + 7), ahead(LiftX, 7, ShaftBackZ));
    // The lever stands on a post at the cage's front, pushed right to go down and left to come up.
    Prop& post = cage.place("leverElevatorHolder",
                            block({2.4f, 5, 2}, theme().stone) + box({3.4f, 0.5f, 2.6f}, Copper, 0.1f).at(0, 5, 0),
                            {-2.5f, 0.25f, 5});
    post.untouchable();
    post.decorate(glyphs::arrow(theme().ink).rolled(90).scaled(0.7f).at(-1.2f, 4, -1.2f) +
                  glyphs::arrow(theme().ink).rolled(-90).scaled(0.7f).at(1.2f, 4, -1.2f));
    constexpr float Arm = 4;
    Prop& lever =
        post.place("leverElevator", rod({0, 0, 0}, {0, Arm, 0}, 0.25f, Brass, 8), Spot(0, 5.3f, -0.6f).rolled(-40));
    lever.from(lift);
    const float swing = lever.fingerSwing(1, Arm);
    lever.swings(std::min(80.0f, swing), Vec3::back).untouchable();
    lever.place("leverLiftZoom", box({1.2f, 1.2f, 1.2f}, Accent, 0.3f), {0, Arm, 0}).from(lift).touch({2.4f, 2.4f, 2});
    // On the post's top lies the third note, under a copper lid that the lever's long hold slides away.
    post.place("note3", props::note(), Spot(0, 5.35f, 0).tilted(90)).from(lift);
    post.place("note3Hider", box({2.8f, 0.3f, 2.2f}, Copper, 0.08f), {0, 5.55f, 0}).glides({3.2f, 0, 0}).untouchable();

    // The gears at the head of the shaft, over the cage as it stands at the top. The middle one is missing. The lever
    // turns all three by the same angle, so they are alike; the middle one turns the other way, half a tooth on, and
    // their teeth meet without touching. A stop of theirs is two teeth, so they mesh on whichever stops they rest.
    const Spot wall = onWay(LiftX, 11, ShaftBackZ - 0.2f);
    scene.place("gearLeft", liftGear(), wall.moved(-GearSpacing, 0, 0)).swings(360, Vec3::back).untouchable();
    Prop& right = scene.place("empGearRight", {}, wall.moved(GearSpacing, 0, 0));
    right.untouchable();
    right.place("gearRight", liftGear()).swings(360, Vec3::back).untouchable();
    scene.place("gearPlace", prism(8, 0.6f, 1.4f, Accent, 0.1f).tilted(90), wall.moved(0, 0, -0.6f))
        .from(lift)
        .touch({4, 4, 2});
    scene.place("gearMiddlePlaced", liftGear().rolled(180.0f / GearTeeth), wall.moved(0, 0, -0.2f))
        .swings(360, Vec3::forward)
        .untouchable();
    scene.decorate(box({18, 0.6f, 1}, Copper, 0.1f).at(0, -3.6f, 0) + rod({0, -3.6f, 0}, {0, -9, 0}, 0.3f, Copper),
                   wall);
    return lift;
}

/// Lamps on copper brackets along a wall, at these offsets along it, from their bracket at `at`.
void hallLamps(Scene& scene, const Spot& at, std::initializer_list<float> offsets) {
    for (float x : offsets)
        scene.decorate(box({0.5f, 0.5f, 2.6f}, Copper, 0.05f).at(0, 0, -1.3f) +
                           rod({0, 0, -2.4f}, {0, -1.2f, -2.4f}, 0.08f, theme().panel) +
                           buildings::lantern().scaled(0.8f).at(0, -3.4f, -2.4f),
                       at.moved(x, 0, 0));
}

/// A timber beam under a hall's ceiling at `at`, `width` long, clamped with copper where it meets the walls.
void ceilingBeam(Scene& scene, const Spot& at, float width) {
    Shape beam = box({width, 1.6f, 1.8f}, theme().wood.shaded(0.8f), 0.1f).at(0, -0.8f, 0);
    for (float side : {-1.0f, 1.0f}) beam += box({1.2f, 2, 2.1f}, Copper, 0.05f).at(side * (width / 2 - 2), -0.9f, 0);
    scene.decorate(beam, at);
}

/// The gallery half way down the shaft, behind the door that the key opens: the builders' tablet of the drums on the
/// left, and on the right the riser with its four drums that holds the portal key.
void buildGallery(Scene& scene, View& lift) {
    const Spot doorAt = onWay(LiftX, Gallery, ShaftBackZ - 0.5f);
    Prop& door = scene.place("doorLift", plate(12, 18, 0.8f, theme().stone, 0.15f).at(0, 9, 0), doorAt);
    door.glides({12.5f, 0, 0}).untouchable();
    // The lock is round, so that the key turns in it clear of its rim.
    door.place("leftTopPlacement", props::socket(polygon(20, 1.4f)), {-2, 14, -0.85f}).from(lift).touch({3, 4, 2});
    door.place("keyPlaced", props::key(rectangle(1.2f, 2.2f)).shape.at(0, 0, -0.3f), {-2, 14, -0.85f})
        .swings(90, Vec3::back)
        .untouchable();
    const Spot hall = onWay(LiftX, Gallery, ShaftBackZ - 17);
    scene.decorate(
        buildings::room(
            {.width = 30, .depth = 30, .height = 20, .front = {{0, 12, 18}}, .ceiling = buildings::Ceiling::Closed}),
        hall);
    lift.zoomArea("basemenMiddletZoom", onWay(LiftX, Gallery + 8, ShaftBackZ - 3), {10, 14, 3});
    scene.via("basemenMiddletZoom", 0, ahead(LiftX, Gallery + 12, ShaftBackZ + 2),
              ahead(LiftX, Gallery + 8, ShaftBackZ - 30));
    View& gallery = scene.view("camMiddleBasement", ahead(LiftX, Gallery, ShaftBackZ - 4),
                               ahead(LiftX, Gallery + 6, ShaftBackZ - 30));

    // The tablet: for each drum, the face that it must show, its pips laid out as the drums' own are.
    const Spot tabletAt = onWay(LiftX - 6, Gallery, ShaftBackZ - 30);
    Shape tablet = episode3::stele(10, 12);
    // Its columns stand as the drums do, left to right, their pips large enough to count from the room's middle.
    for (std::size_t d = 0; d < Level48::cypherCode.size(); ++d) {
        const float x = -3 + 2 * float(d);
        tablet += box({1.8f, 6.4f, 0.2f}, theme().trim, 0.05f).at(x, 8.6f, -0.9f);
        tablet += glyphs::pips(Level48::cypherCode[d], Brass).scaled(1.6f).at(x, 8.6f, -1.05f);
    }
    scene.decorate(tablet, tabletAt);
    Prop& wheel = scene.place("rotatorKey1", props::dial(1.2f, Vec3::back, {}), tabletAt.moved(0, 3.4f, -1.1f));
    scene.place("rotatorKey2", ring(1.3f, 1.7f, 0.3f, Brass, 20), tabletAt.moved(0, 3.4f, -0.9f)).untouchable();
    View& left = scene.view(
        "camLeftbasement",
        Spot(ahead(LiftX - 6, Gallery + 7, ShaftBackZ - 18)).lookingAt(ahead(LiftX - 6, Gallery + 7, ShaftBackZ - 30)));
    wheel.from(left);
    gallery.zoom("keyLockerZoom", ahead(LiftX - 4, Gallery, ShaftBackZ - 20));

    // The riser: four drums on its face, each showing pips on its eight faces, and the key in a niche below.
    const Spot riserAt = onWay(LiftX + 7, Gallery - 5, ShaftBackZ - 30);
    Prop& riser =
        scene.place("rightRiser", block({9, 15, 3}, theme().stone) + episode3::copperBand(9).at(0, 14, -1.6f), riserAt);
    riser.glides({0, 5, 0}).untouchable();
    View& right = riser.closeUp("camRightbasement", {12, 14}, Spot(0, 8, 0), 5);
    gallery.zoom("keyLockerRightZoom");
    // A slate mask before the drums shows each one's front face alone, the face that counts.
    constexpr float DrumsAt = 11.9f, DrumRadius = 1.8f, DrumsFrom = -2.2f;
    std::vector<Rect> windows;
    for (int d = 0; d < 4; ++d) windows.push_back({-3.8f + 2 * float(d), -0.56f, 1.6f, 1.12f});
    riser.decorate(
        piercedPlate({8.6f, 4}, windows, 0.1f, theme().trim).at(0, DrumsAt, DrumsFrom - DrumRadius * 0.924f - 0.04f));
    for (int d = 0; d < 4; ++d) {
        Prop& holder = riser.place(numbered("empHelp", d + 1), {}, {-3 + 2 * float(d), DrumsAt, DrumsFrom});
        holder.untouchable();
        // Turned by half a face, so that a face, not an edge, looks out at each stop.
        Shape drum = prism(8, DrumRadius, 1.7f, Accent, 0.06f).at(0, -0.85f, 0).rolled(90).tilted(22.5f);
        // Each face has its pips as a die has them, none on the first.
        for (int face = 1; face < 8; ++face)
            drum += glyphs::pips(face, theme().panel)
                        .scaled(0.8f)
                        .at(0, 0, -DrumRadius * 0.924f - 0.02f)
                        .tilted(-45.0f * float(face));
        holder.place(numbered("rotatorKeyHint", d + 1), drum).swings(360, Vec3::right).from(right).touch({1.9f, 4, 4});
    }
    scene.place("item_PortalKeyPickup", props::portalKey(), onWay(LiftX + 7, Gallery - 2.5f, ShaftBackZ - 27.6f))
        .item(Level48::itemKinds[Items::PortalKey])
        .from(right)
        .touch(0.3f);
    props::pot(scene, "pot14", onWay(LiftX - 12, Gallery, ShaftBackZ - 10)).from(gallery);

    // The gallery was a watch room: its stores along the side walls, a brazier, and lamps over the tablet and riser.
    scene.decorate(episode3::stores(14, 3), onWay(LiftX - 15, Gallery, ShaftBackZ - 22).yawed(-90));
    scene.decorate(episode3::stores(12, 5), onWay(LiftX + 15, Gallery, ShaftBackZ - 14).yawed(90));
    scene.decorate(episode3::brazier(), onWay(LiftX + 11, Gallery, ShaftBackZ - 8));
    hallLamps(scene, onWay(LiftX, Gallery + 16, ShaftBackZ - 31.5f), {-12, 0.5f, 12});
    for (float z : {ShaftBackZ - 10, ShaftBackZ - 22}) ceilingBeam(scene, onWay(LiftX, Gallery + 20, z), 30);
}

/// The halls at the foot of the shaft: two boards of bricks on the back wall, and between them the lever under its
/// cover, which raises the sunken tower.
void buildHalls(Scene& scene, View& lift) {
    const Spot hall = onWay(LiftX, Basement, (ShaftBackZ + BasementBackZ) / 2);
    scene.decorate(buildings::room({.width = 110,
                                    .depth = ShaftBackZ - BasementBackZ,
                                    .height = 26,
                                    .front = {{0, 12, 18}},
                                    .ceiling = buildings::Ceiling::Closed}),
                   hall);
    lift.zoomArea("basementZoom", onWay(LiftX, Basement + 8, ShaftBackZ - 3), {10, 14, 3});
    scene.via("basementZoom", 0, ahead(LiftX, Basement + 12, ShaftBackZ - 2),
              ahead(LiftX, Basement + 8, BasementBackZ));
    View& halls =
        scene.view("camBasement", ahead(LiftX, Basement, ShaftBackZ - 6), ahead(LiftX, Basement + 10, BasementBackZ));
    const Spot wall = onWay(0, Basement + 14, BasementBackZ + 1);
    brickBoardOn(scene, scene, "p2TetrisHolder", "camTetris2", 1, wall.moved(LiftX - 24, 0, 0), 5.5f, "p2TetrisHint");
    brickBoardOn(scene, scene, "p3TetrisHolder", "camTetris3", 2, wall.moved(LiftX + 24, 0, 0), 5.5f, "p3TetrisHint");
    halls.zoom("basementLeftZoom");
    halls.zoom("basementRightZoom");

    // The lever in its housing, under the cover that the two boards lift.
    const Spot housing = onWay(LiftX, Basement, BasementBackZ + 1.5f);
    Prop& holder = scene.place("leverHolder",
                               block({8, 14, 3}, theme().stone) + episode3::copperBand(8).at(0, 13, -1.6f), housing);
    holder.untouchable();
    View& lever = holder.closeUp("camBasementMid", {12, 20}, Spot(0, 9, 0), 9.5f);
    halls.zoom("badementMiddleZoom", ahead(LiftX, Basement, BasementBackZ + 18));
    Prop& leverBottom =
        scene.place("leverBottom", box({1.6f, 1.6f, 1.6f}, Accent, 0.3f) + rod({0, 0, 0.8f}, {0, 0, 2}, 0.3f, Brass),
                    housing.moved(0, 10, -1.6f));
    leverBottom.from(lever);
    const float pull = leverBottom.fingerTravel(1, {}, Vec3::down);
    leverBottom.slidesThenRuns({0, -8, 0}, pull).from(lever).touch({3, 3, 3});
    scene.place("bottomHider", plate(6, 10, 0.6f, theme().trim, 0.1f).at(0, 5, 0), housing.moved(0, 5, -2.2f))
        .glides({0, 9.5f, 0})
        .from(lever)
        .touch();
    scene.via("camActionBottom1", ahead(LiftX - 10, Basement + 12, BasementBackZ + 26),
              ahead(LiftX, Basement + 10, BasementBackZ));
    scene.via("camActionBottom2", ahead(LiftX + 10, Basement + 12, BasementBackZ + 26),
              ahead(LiftX, Basement + 10, BasementBackZ));
    scene
        .place("item_Key", props::key(rectangle(1.2f, 2.2f)),
               onWay(LiftX + 5, Basement + 3.2f, ShaftBackZ - 24).tilted(90))
        .item(Level48::itemKinds[Items::Key])
        .from(halls)
        .touch(1.2f);
    scene.decorate(block({4, 3, 4}, theme().trim), onWay(LiftX + 5, Basement, ShaftBackZ - 24));
    scene.place("note2", props::note(), onWay(LiftX - 5, Basement + 3.15f, ShaftBackZ - 24).tilted(90)).from(halls);
    scene.decorate(block({5, 3, 4}, theme().trim), onWay(LiftX - 5, Basement, ShaftBackZ - 24));
    props::pot(scene, "pot15", onWay(LiftX + 20, Basement, ShaftBackZ - 20)).from(halls);

    // The builders' great hall: stores beyond the boards, braziers down the floor, lamps and a frieze of copper on the
    // back wall.
    for (float side : {-1.0f, 1.0f}) {
        scene.decorate(episode3::stores(14, side < 0 ? 7 : 8),
                       onWay(LiftX + side * 45, Basement, BasementBackZ + 0.5f));
        scene.decorate(episode3::stores(16, side < 0 ? 9 : 10),
                       onWay(LiftX + side * 54.5f, Basement, BasementBackZ + 30).yawed(side * 90));
        for (float z : {ShaftBackZ - 40, BasementBackZ + 22})
            scene.decorate(episode3::brazier(), onWay(LiftX + side * 13, Basement, z));
    }
    scene.decorate(episode3::copperBand(100).scaled({1, 1.4f, 1}),
                   onWay(LiftX, Basement + 22.5f, BasementBackZ + 0.6f));
    hallLamps(scene, onWay(LiftX, Basement + 17, BasementBackZ + 0.5f), {-37, -11, 11, 37});
    for (float z = ShaftBackZ - 12; z > BasementBackZ + 4; z -= 14)
        ceilingBeam(scene, onWay(LiftX, Basement + 26, z), 110);
}

/// The tower sunk in the yard, with its two boards on its face that open the gate once it has risen.
void buildTower(Scene& scene, View& start) {
    const Spot base = onWay(TowerX, -TowerRise, TowerFrontZ);
    Prop& tower = scene.place("towerLeft",
                              block({70, TowerRise + 12, 14}, theme().stone).at(0, 0, 7) +
                                  episode3::copperBand(70).at(0, TowerRise + 10, -0.2f) +
                                  box({72, 1.6f, 16}, theme().trim, 0.2f).at(0, TowerRise + 12, 7),
                              base);
    tower.glides({0, TowerRise, 0}).untouchable();
    const float boardY = 18;
    brickBoardOn(scene, tower, "p4TetrisHolder", "camLeftLever", 3, {-18, boardY, -0.6f}, 6, "p4HintBasement");
    brickBoardOn(scene, tower, "p5TetrisHolder", "camRightlever", 4, {18, boardY, -0.6f}, 6, "p5HintBasement");
    // The kerb of its shaft, and the dark gap round it down which it has sunk.
    scene.decorate(block({80, 2, 24}, theme().trim).at(0, -2, 0) +
                       rim(rectangle(73, 17), 1.5f, 0.1f, theme().panel.shaded(0.35f)).tilted(90).at(0, 0.05f, 0),
                   onWay(TowerX, 0.2f, TowerFrontZ - 7));
    start.zoom("towerLeftZoom", ahead(TowerX - 12, 0, TowerFrontZ + 44));
    start.zoom("towerRightZoom", ahead(TowerX + 12, 0, TowerFrontZ + 44));
    for (int k = 0; k < 3; ++k) {
        const float t = float(k + 1) / 3;
        const float z = StartZ + (TowerFrontZ + 36 - StartZ) * t;
        scene.via("towerLeftZoom", k, ahead((TowerX - 18) * t, 12, z), ahead(TowerX - 18, 8, TowerFrontZ));
        scene.via("towerRightZoom", k, ahead((TowerX + 18) * t, 12, z), ahead(TowerX + 18, 8, TowerFrontZ));
    }
    scene.via("camTowersAction", ahead(TowerX + 40, 24, TowerFrontZ + 60), ahead(TowerX, 10, TowerFrontZ));
}

/// The gate of two wings in the yard's far wall, and the portal beyond it.
void buildGate(Scene& scene, View& start) {
    const Spot gate = onWay(GateX, 0, GateZ);
    scene.decorate(episode3::gateway(28, 22), gate.moved(0, 0, 1));
    for (int side = 0; side < 2; ++side) {
        const float s = side == 0 ? -1.0f : 1.0f;
        scene
            .place(side == 0 ? "doorLeft" : "doorRight",
                   plate(14, 22, 1, theme().stone, 0.2f).at(-s * 7, 11, 0) +
                       episode3::copperBand(12).at(-s * 7, 16, -0.6f),
                   gate.moved(s * 14, 0, 0))
            .swings(s * -100, Vec3::up)
            .untouchable();
    }
    scene.via("camGateAction", ahead(GateX - 10, 14, GateZ + 50), ahead(GateX, 10, GateZ));
    start.zoom("portalZoom", ahead(GateX, 0, GateZ - 10));
    View& portalView = scene.view("camPortal", ahead(GateX, 0, PortalZ + 26), ahead(GateX, 9, PortalZ));
    episode3::portal(portalView, onWay(GateX, 0, PortalZ),
                     {.socket = "portalKeyPlace", .placedKey = "portalKeyPlaced", .through = "camThroughPortal"});
    props::pot(scene, "pot6", onWay(GateX + 12, 0, PortalZ + 16)).from(portalView);
}

} // namespace

template <>
void buildLevelScene<48>() {
    Scene scene(48, Level48::bindings, Level48::zooms, dusk());
    buildLand(scene);
    View& main = scene.view("camMain", ahead(0, 0, MainZ), ahead(0, 10, StartZ - 40));
    View& start = scene.view("camStart", ahead(0, 0, StartZ), ahead(0, 8, 0));
    buildStart(scene, main, start);
    buildSnow(scene, start);
    buildKeep(scene, start);
    buildLiftHouse(scene, start);
    View& lift = buildLift(scene);
    buildGallery(scene, lift);
    buildHalls(scene, lift);
    buildTower(scene, start);
    buildGate(scene, start);
    scene.unseen({"Plane", "Cube"});
    scene.finish();
}

} // namespace tolvane
