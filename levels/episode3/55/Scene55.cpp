#include "engine/math/Functions.h"
#include "levels/episode3/55/Level55.h"
#include "scenery/Accent.h"
#include "scenery/Ambience.h"
#include "scenery/Scenery.h"
#include "scenery/episodes/Episode3.h"
#include "scenery/world/Landforms.h"
#include "scenery/world/Weathering.h"

#include <fmt/core.h>

// A labyrinth cut into a sea cliff of the coast. The builders closed its way with slate gates, and into each gate they
// cut a maze: a copper stone that slides until a wall stops it. The first gate opens on a cleft, where a pick lies by a
// block of ice with a handle frozen in it; the handle draws the cover from the second gate's buttons. Behind that a
// court keeps a third maze that gives up one key, a column of ice round the other, and the gate of the inner court,
// which both keys open. In the inner court two copper discs carry shapes, to be turned where the portal's gate shows
// them; the gate opens on a terrace over the frozen sea, with the portal and a slate column whose four faces carry the
// last maze. The lock of the portal's key carries a fifth, for the attentive.
namespace tolvane {
namespace {

using namespace solids;

/// Dusk in a snowstorm: the last light low over the frozen sea to the west, the air thick with snow, so that the
/// cliff's gates loom out of it one by one.
Theme storm() {
    Theme colors = episode3::frost;
    colors.zenith = Color::hex(0x3c4862);
    colors.horizon = Color::hex(0xa4aabd);
    colors.sunDirection = {-0.8f, 0.1f, 0.58f};
    colors.sun = {0.64f, 0.52f, 0.52f};
    colors.skyLight = {0.58f, 0.63f, 0.76f};
    colors.groundLight = {0.52f, 0.55f, 0.64f};
    colors.fogDensity = 0.009f;
    colors.clouds = 0.85f;
    return colors;
}

/// The way runs north, into the cliff.
constexpr float MainZ = -10, Gate1Z = 36, Fork1Z = 62, Gate2Z = 92, Fork2Z = 116, KeysGateZ = 150, Fork3Z = 176;
constexpr float PortalGateZ = 206, TerraceZ = 240;
constexpr float GateWidth = 16, GateHeight = 22;
/// The height on a gate at which its maze is cut, a little above the eye.
constexpr float BoardY = 12;
/// The second gate's cover slides this far down, off its buttons.
constexpr float CoverTravel = 7.4f;

Spot at(float x, float y, float z) {
    return Spot(x, y, z).facing(north);
}
Vec3 point(float x, float y, float z) {
    return {x, y, z};
}

/// The shape that slides through a maze: a copper stone, worn smooth.
Shape mazeStone(float size) {
    return plate(polygon(8, size * 0.5f), size * 0.45f, shining(episode3::Brass), 0.1f).at(0, 0, size * 0.2f) +
           plate(polygon(8, size * 0.28f), size * 0.1f, episode3::Verdigris, 0.03f).at(0, 0, -size * 0.25f);
}

/// The cell that lets the stone out: a brass plate with a hollow of the stone's own shape.
Shape goal(float pitch) {
    return plate(pitch * 0.76f, pitch * 0.76f, 0.15f, shining(episode3::Brass), 0.05f) +
           plate(polygon(8, pitch * 0.26f), 0.04f, theme().panel, 0.01f).at(0, 0, -0.15f);
}

/// Where cell (x, y) of a flat maze lies on its board, with the cells `pitch` apart round the board's middle.
Vec2 cellAt(const Level55::MazePlan& plan, Cell cell, float pitch) {
    return {(float(cell.x) - float(plan.columns - 1) / 2) * pitch, (float(plan.rows - 1) / 2 - float(cell.y)) * pitch};
}

/// A maze as the builders cut it into slate: its cells sunk a little, its walls and rim standing proud in copper, a
/// ring where the stone starts and a brass gate where it is let out. Drawn from the logic's own plan.
Shape mazeCarving(const Level55::MazePlan& plan, float pitch) {
    const float width = float(plan.columns) * pitch, height = float(plan.rows) * pitch;
    Shape carving = plate(width + 1.4f, height + 1.4f, 0.6f, theme().panel, 0.15f).at(0, 0, 0.6f) +
                    rim(rectangle(width + 0.5f, height + 0.5f), 0.45f, 0.5f, episode3::Verdigris);
    for (int y = 0; y < plan.rows; ++y)
        for (int x = 0; x < plan.columns; ++x) {
            const Vec2 c = cellAt(plan, {x, y}, pitch);
            carving += plate(pitch * 0.84f, pitch * 0.84f, 0.08f, theme().trim.shaded(1.25f), 0.03f).at(c.x, c.y, 0);
        }
    const float bar = 0.22f * pitch;
    for (Cell wall : plan.wallsRight) {
        const Vec2 c = cellAt(plan, wall, pitch);
        carving += box({bar, pitch + bar, 0.5f}, episode3::Verdigris, 0.05f).at(c.x + pitch / 2, c.y, -0.25f);
    }
    for (Cell wall : plan.wallsBelow) {
        const Vec2 c = cellAt(plan, wall, pitch);
        carving += box({pitch + bar, bar, 0.5f}, episode3::Verdigris, 0.05f).at(c.x, c.y - pitch / 2, -0.25f);
    }
    const Vec2 start = cellAt(plan, plan.start, pitch), end = cellAt(plan, plan.end, pitch);
    carving +=
        ring(pitch * 0.3f, pitch * 0.4f, 0.15f, episode3::Verdigris.shaded(0.8f), 16).at(start.x, start.y, -0.08f);
    carving += goal(pitch).at(end.x, end.y, -0.08f);
    return carving;
}

/// Four direction buttons in a cross, as the maze's stone will move: each a copper key with its arrow, which dips as
/// it is pressed and springs back.
void directionButtons(Prop& holder, std::array<std::string, 4> names, float spacing) {
    // In the order left, up, down and right.
    const Vec2 places[] = {{-spacing, 0}, {0, spacing}, {0, -spacing}, {spacing, 0}};
    const float arrows[] = {-90, 0, 180, 90};
    holder.decorate(plate(spacing * 3.2f, spacing * 3.2f, 0.4f, theme().trim, 0.15f).at(0, 0, 0.4f));
    for (std::size_t i = 0; i < 4; ++i) {
        holder.decorate(props::buttonFrame(0.75f), Spot(places[i].x, places[i].y, 0));
        Prop& button =
            holder.place(names[i], props::button(0.75f, glyphs::arrow(theme().ink).rolled(arrows[i]).scaled(0.65f)),
                         Spot(places[i].x, places[i].y, 0));
        // Touched where it is drawn: the crosses are seen aslant, where a box round one stands over its neighbours.
        button.moves([](float t) { return Spot(0, 0, 0.25f * maths::sin(t * Pi)); }).untouchable().touchShape();
    }
}

/// The builders' plainer door frame in the labyrinth: two slate posts bound in copper and a lintel with a gear over
/// each post, `width` between the posts and `height` to the lintel. The gears keep to the ends of the lintel, so that a
/// close look at the gate's maze sees plain slate above it.
Shape slateArch(float width, float height) {
    const float post = width / 2 + 1.6f;
    Shape arch = block({3.2f, height + 3.6f, 4.4f}, theme().stone).at(post, 0).withMirror() +
                 block({width + 6.4f, 3.6f, 4.8f}, theme().trim).at(0, height) +
                 episode3::copperBand(width + 6.4f).at(0, height + 1.8f, -2.45f) +
                 episode3::gear(1.9f, 12, 0.5f, episode3::Brass).at(post, height + 1.8f, -2.7f).withMirror();
    for (float y : {2.0f, height - 2}) arch += episode3::copperBand(3.4f).at(post, y, -2.25f).withMirror();
    return arch;
}

/// Slate walls that close a court of `courtHalfWidth` either side of a gate `width` wide and `height` high.
Shape courtWalls(float width, float height, float courtHalfWidth) {
    const float side = courtHalfWidth - width / 2 + 6;
    return episode3::wall(side, height - 4, 5).at(-width / 2 - 3 - side / 2, 0, 2).withMirror();
}

/// The labyrinth's mouth, where its cleft opens in the face of the sea cliff: the cliff either side, hung with frozen
/// falls, and in the mouth the builders' gate between two square bastions whose fire-cages once guided boats in.
Shape cliffMouth(float width, float height) {
    Shape shape = episode3::bastionGate(width, height) + episode3::drift(width + 34, 8).at(0, 0, -3.5f);
    for (float side : {-1.0f, 1.0f}) {
        // The cliff's rock stands forward of the gate, so that it closes none of the cleft behind it.
        shape += landforms::cliff(50, 46, side > 0 ? 21 : 22).at(side * (width / 2 + 31), 0, -14);
        shape += episode3::frozenFall(7, 28, side > 0 ? 5 : 6).at(side * (width / 2 + 12), 10, -11);
    }
    return shape;
}

/// A gate of slate in the cliff that sinks into its sill, with what stands round it: its frame, and the slab,
/// returned.
Prop& gateInCliff(Scene& scene, const Spot& where, std::string_view frame, std::string_view slab, float width,
                  float height, const Shape& frameShape) {
    scene.decorate(frameShape, where);
    scene.place(frame, {}, where).untouchable();
    Prop& gate = scene.place(slab, block({width, height, 1.6f}, theme().stone), where.moved(0, 0, 0.4f));
    gate.glides({0, -height - 0.6f, 0}).untouchable();
    for (float y : {height - 1.4f, 0.8f}) gate.decorate(episode3::copperBand(width).at(0, y, -0.9f));
    return gate;
}

/// How a flat maze and its cross of buttons at its right lie round the middle of what they make together.
struct MazeLayout {
    static constexpr float Spacing = 1.9f, Border = 0.7f, Gap = 0.8f, ButtonRadius = 0.75f;

    MazeLayout(const Level55::MazePlan& plan, float pitch) : plan(plan), pitch(pitch) {
        const float half = float(plan.columns) * pitch / 2;
        const float left = -half - Border;
        buttons = half + Border + Gap + Spacing + ButtonRadius;
        const float right = buttons + Spacing + ButtonRadius;
        board = -(left + right) / 2;
        buttons += board;
        size = {right - left + 0.8f, std::max(float(plan.rows) * pitch + 2 * Border, 3 * Spacing) + 0.8f};
    }

    const Level55::MazePlan& plan;
    float pitch;
    float board, buttons; ///< Where the middles of the board and of the buttons lie across.
    Vec2 size;
};

/// A flat maze on a gate, with its anchors, its stone, and its buttons at its right, all round `middle` of the gate's
/// face; and the close view of it, grown by `grow` round a middle moved by `shift`, for what moves beside it.
View& flatMaze(Scene& scene, Prop& gate, const MazeLayout& layout, std::string_view board, std::string_view anchors,
               int (*slot)(Cell), std::string_view stone, std::string_view buttons, std::string_view keys,
               std::string_view camera, const Spot& middle, Vec2 grow = {}, Vec2 shift = {}) {
    const Level55::MazePlan& plan = layout.plan;
    const float pitch = layout.pitch;
    Prop& face = gate.place(board, mazeCarving(plan, pitch), middle.moved(layout.board, 0, 0));
    face.untouchable();
    for (int y = 0; y < plan.rows; ++y)
        for (int x = 0; x < plan.columns; ++x) {
            const Vec2 c = cellAt(plan, {x, y}, pitch);
            face.place(numbered(anchors, slot({x, y})), {}, Spot(c.x, c.y, -0.6f)).untouchable();
        }
    const Vec2 start = cellAt(plan, plan.start, pitch);
    face.place(stone, mazeStone(pitch * 0.62f), Spot(start.x, start.y, -0.6f)).untouchable();
    Prop& holder = gate.place(buttons, {}, middle.moved(layout.buttons, 0, -0.2f));
    holder.untouchable();
    directionButtons(holder, {numbered(keys, 1), numbered(keys, 2), numbered(keys, 3), numbered(keys, 4)},
                     MazeLayout::Spacing);
    Prop& frame = gate.attach(std::string(camera) + "Frame", {}, middle);
    frame.untouchable();
    View& close = frame.closeUp(camera, layout.size + grow, Spot(shift.x, shift.y, 0));
    for (int i = 1; i <= 4; ++i) scene[numbered(keys, i)].from(close);
    return close;
}

/// The rounded stones of a cairn by their radius, from the ground up, and the flat capstone on them.
constexpr float CairnStones[] = {2.3f, 1.9f, 1.55f, 1.2f};
constexpr float Flatness = 0.45f, Settle = 0.8f, CapstoneHeight = 0.5f;

float cairnHeight() {
    float height = 0;
    for (float radius : CairnStones) height += 2 * radius * Flatness * Settle;
    return height + CapstoneHeight;
}

/// A cairn of rounded stones, each settled on the one below, under a flat capstone of slate, snow on its shoulders.
Shape cairnShape() {
    Shape shape = episode3::drift(7, 3).scaled({1, 0.5f, 1}).at(0, 0, 1.4f);
    float y = 0;
    int turn = 0;
    for (float radius : CairnStones) {
        const float height = 2 * radius * Flatness;
        shape +=
            roughened(ball(radius, theme().path.shaded(0.7f + 0.05f * float(turn)), 1).scaled({1, Flatness, 0.85f}),
                      {0.25f, 0.15f, 0.25f}, 55 + turn)
                .yawed(float(turn) * 37)
                .at(0.15f * float(turn % 2), y + height / 2, 0);
        y += height * Settle;
        ++turn;
    }
    shape +=
        roughened(block({3, CapstoneHeight, 2.4f}, theme().stone.shaded(1.2f)), {0.12f, 0.04f, 0.12f}, 59).at(0, y);
    return capped(shape, episode3::Snow, 0.5f, 0.75f);
}

void buildLand(Scene& scene) {
    Terrain land = episode3::ground({0, 100}, 300, 55);
    land.pad(point(0, 0, 10), 50, 40).pad(point(0, 0, 120), 40, 200).pad(point(0, 0, TerraceZ), 70, 50);
    land.path({point(0, 0, -50), point(0, 0, MainZ), point(0, 0, TerraceZ)});
    // The shelf breaks off to the west, over the frozen sea.
    land.chasm({point(-75, -30, -200), point(-75, -30, 60), point(-95, -30, 320)}, 70);
    scene.decorate(episode3::dress(land, 22));
    // The frozen sea at the cliff's foot, to the west, with floes heaved up on it.
    scene.decorate(box({900, 0.4f, 1200}, glass(episode3::Ice, 0.55f), 0.1f), Spot(-490, -24, 100));
    for (int i = 0; i < 10; ++i)
        scene.decorate(episode3::iceBlock({14.0f + float(i % 3) * 5, 2.4f, 10}).yawed(float(i) * 37),
                       Spot(-110 - float(i % 4) * 40, -24.5f, -60 + float(i) * 38));
    episode3::sky(scene, north, 55);
    // The storm drives its snow along the whole way in, thicker than the coast's flurries.
    ParticleSettings storm = episode3::snowfall(90);
    storm.rate *= 2.5f;
    storm.velocity = {5, -6, 1};
    storm.startSize = storm.endSize = 0.6f;
    for (float z : {40.0f, 180.0f}) scene.emit(storm, at(0, 40, z));
    ambience::birds(scene, at(-60, 80, 120), 40, theme().ink);
}

/// The cleft between two gates: walls of cliff to either side, from `fromZ` to `toZ`.
void cleft(Scene& scene, float fromZ, float toZ, float halfWidth, int seed) {
    const float length = toZ - fromZ;
    for (float side : {-1.0f, 1.0f})
        scene.decorate(landforms::cliff(length + 8, 40, seed + int(side)).yawed(side * 90) +
                           episode3::frozenFall(8, 26, seed).yawed(side * 90).at(side * -1.5f, 10, 0),
                       at(side * (halfWidth + 6), 0, (fromZ + toZ) / 2));
}

View& buildFirstGate(Scene& scene, View& main) {
    Prop& gate = gateInCliff(scene, at(0, 0, Gate1Z), "p1gateFrame", "p1gate", GateWidth, GateHeight,
                             cliffMouth(GateWidth, GateHeight));
    View& close = flatMaze(scene, gate, MazeLayout(Level55::Maze1, 2.6f), "p1board", "empP1Slot", Level55::maze1Slot,
                           "p1movable", "empP1B", "p1b", "camPuzzle1", Spot(0, BoardY, -1.1f), {}, {0, -4.5f});
    main.zoom("puzzle1Zoom");
    main.zoomArea("fork1Zoom", at(0, GateHeight / 2, Gate1Z - 1), {GateWidth, GateHeight, 2});
    scene["fork1Zoom"].alsoFrom(close);
    accentSpentOnceOpened(scene, {namesNumbered("p1b", 1, 4)}, Level55::p1gate);
    return close;
}

/// The first fork: ahead the second gate, to the left an alcove where the pick lies by the frozen handle.
View& buildFirstFork(Scene& scene) {
    cleft(scene, Gate1Z + 2, Gate2Z, 34, 3);
    View& fork = scene.view("camFork1", point(0, 0, Fork1Z - 12), point(0, 10, Gate2Z));
    // The alcove, cut into the cleft's west wall.
    const Spot alcove = Spot(-29, 0, Fork1Z + 8).facing(west);
    scene.decorate(block({16, 1, 14}, theme().trim).at(0, 0, 3) + episode3::iceWall(18, 16, 3, 2).at(0, 0, 9) +
                       episode3::wall(6, 14, 3).at(-9, 0, 4).withMirror(),
                   alcove);
    View& left = scene.view("camFork1L", alcove.moved(2, 0, -14).position, alcove.moved(0, 4, 4).position);
    scene.via("camFork1LVia1", point(-8, 12, Fork1Z), alcove.moved(0, 5, 0).position);
    fork.zoom("fork1LZoom", alcove.moved(0, 0, -12).position);

    // The pick leans on a slate rack; the block of ice keeps the handle.
    const Spot rack = alcove.moved(-5, 0, 3);
    scene.decorate(block({3, 2, 2}, theme().stone) + box({0.4f, 5, 0.4f}, theme().trim, 0.05f).at(-1.2f, 2, 0) +
                       box({0.4f, 5, 0.4f}, theme().trim, 0.05f).at(1.2f, 2, 0),
                   rack);
    const Shape pickShape = rod({0, -2.4f, 0}, {0, 2.4f, 0}, 0.18f, theme().wood) +
                            (box({3.4f, 0.5f, 0.5f}, episode3::Verdigris, 0.1f) +
                             prism(4, 0.25f, 1.2f, shining(episode3::Brass), 0.02f).rolled(-90).at(2.2f, 0, 0))
                                .at(0, 2.3f, 0);
    Prop& pickItem = scene.place("item_Pick", pickShape, rack.moved(0, 4.6f, -0.6f).rolled(14));
    pickItem.item(Level55::itemKinds[Level55::Items::Pick]).untouchable();
    scene.place("pick", {}, rack.moved(0, 4.6f, -0.6f)).from(left).touch({4.4f, 6, 2});

    const Spot block = alcove.moved(4, 0, 2);
    scene.place("ice", {}, block).from(left).touch({5.4f, 6.4f, 4.4f}, {0, 3.1f, 0});
    Prop& holder = scene.place("empIce", {}, block).untouchable();
    holder.place("ice3", episode3::iceBlock({5, 1.6f, 4}), Spot(0, 0, 0)).untouchable();
    holder.place("iceCube", episode3::iceBlock({1.6f, 1.2f, 1.6f}), Spot(0, 1.6f, 0.4f)).untouchable();
    // A chunk turns and shrinks about its crust of snow, and is flung up before it falls, so that the crust flies
    // off over the handle below it instead of sinking on to it; it falls the further by its own height, and so comes
    // down out of sight as before.
    const auto chunk = [&](std::string_view name, Vec3 size, Vec3 place, Vec3 fall, float roll) {
        holder.place(name, episode3::iceBlock(size).at(0, -size.y, 0), Spot(place + Vec3{0, size.y, 0}))
            .moves([=](float t) {
                const float s = std::min(1.0f, t * 1.4f);
                return Spot(fall.x * s, fall.y * s - (5 + size.y) * s * s, fall.z * s).rolled(roll * s);
            })
            .scales([](float t) { return 1 - 0.85f * std::min(1.0f, t * 1.4f); })
            .untouchable();
    };
    chunk("ice1", {2.5f, 2.4f, 1.8f}, {-1.25f, 1.6f, -1.1f}, {-4, 3, -4}, 120);
    chunk("ice1_2", {2.5f, 2.4f, 1.8f}, {1.25f, 1.6f, -1.1f}, {4, 3, -4}, -120);
    chunk("ice2", {2.5f, 2.4f, 3.6f}, {-1.25f, 4, 0}, {-5, 4, 1}, 160);
    chunk("ice2_2", {2.5f, 2.4f, 3.6f}, {1.25f, 4, 0}, {5, 4, 1}, -160);
    const Shape handleShape = rod({0, 0, 0}, {0, 0, -2.2f}, 0.22f, episode3::Verdigris) +
                              rod({0, 0, -2.2f}, {1.6f, 0, -2.2f}, 0.2f, episode3::Verdigris) +
                              prism(8, 0.35f, 1.4f, theme().wood, 0.05f).at(1.6f, -0.7f, -2.2f) +
                              box({1, 1, 0.4f}, shining(episode3::Brass), 0.1f);
    Prop& handle = holder.place("item_handle", handleShape, Spot(-0.4f, 3, 0.6f));
    handle.item(Level55::itemKinds[Level55::Items::Handle]).moves([](float t) { return Spot(0, 2.2f * t, -2.4f * t); });
    scene.place("handleTake", {}, block.moved(-0.4f, 4.6f, -1.2f)).from(left).touch({4, 4, 3});
    scene.place("note2", props::note(), alcove.moved(1, 1.1f, -4).tilted(80)).from(left);
    props::pot(scene, "pot02", at(7, 0, Fork1Z + 8)).from(fork);
    return fork;
}

View& buildSecondGate(Scene& scene, View& fork) {
    Prop& gate = gateInCliff(scene, at(0, 0, Gate2Z), "p2gateFrame", "p2gate", GateWidth + 4, GateHeight,
                             courtWalls(GateWidth + 4, GateHeight, 34) + slateArch(GateWidth + 4, GateHeight) +
                                 episode3::iceWall(GateWidth + 10, 8, 2, 9).at(0, GateHeight + 3.6f, 1));
    const MazeLayout layout(Level55::Maze2, 2.1f);
    View& close = flatMaze(scene, gate, layout, "p2board", "empP2Slot", Level55::maze2Slot, "p2movable", "empP2B",
                           "p2b", "camPuzzle2", Spot(0, BoardY, -1.1f), {1.4f, CoverTravel}, {0.5f, -CoverTravel / 2});
    fork.zoom("puzzle2Zoom");
    // The cover over the buttons, drawn down by the handle that the builders took away: its slot waits for it.
    const Spot coverAt = at(layout.buttons, BoardY, Gate2Z - 1.9f);
    Prop& holder = scene.place("empP2Door", {}, coverAt).untouchable();
    Prop& cover = holder.place("p2door", plate(5.9f, 7, 0.6f, theme().trim.shaded(0.8f), 0.15f) +
                                             episode3::copperBand(5.9f).at(0, 3, -0.35f) +
                                             glyphs::chevron(episode3::Verdigris).rolled(180).at(0, -2.6f, -0.35f));
    cover.from(close).untouchable();
    const Spot grip(0, 0.6f, -0.4f);
    const float pulled = cover.fingerTravel(Level55::CoverGain, grip, Vec3::down);
    cover.slidesThenRuns({0, -CoverTravel, 0}, pulled, Level55::CoverOpensAt);
    cover.place("p2HandleSlot", props::socket(polygon(10, 0.9f)), grip).from(close).touch(0.4f);
    Prop& handle = cover.place("item_handlePlaced",
                               box({1, 1, 0.4f}, shining(episode3::Brass), 0.1f) +
                                   rod({0, 0, 0}, {0, 0, -1.6f}, 0.22f, episode3::Verdigris) +
                                   rod({-1.2f, 0, -1.6f}, {1.2f, 0, -1.6f}, 0.24f, Accent),
                               grip.moved(0, 0, -0.2f));
    handle.from(close).touch({3.2f, 2, 2.4f}, {0, 0, -1.2f});
    fork.zoomArea("fork2Zoom", at(0, GateHeight / 2, Gate2Z - 1), {GateWidth, GateHeight, 2});
    scene["fork2Zoom"].alsoFrom(close);
    scene.via("camFork2Via1", point(0, 12, Gate2Z + 4), point(0, 10, KeysGateZ));
    accentSpentOnceOpened(scene, {namesNumbered("p2b", 1, 4)}, Level55::p2gate);
    return close;
}

/// The court behind the second gate: the third maze's gate in its west wall, the column of ice in its east wall, and
/// ahead the gate of the inner court, which takes the two keys.
View& buildSecondFork(Scene& scene) {
    // The court is narrow and one stands well back in it, so that a turn to either side brings the third gate and
    // the column of ice fully into sight.
    constexpr float SideX = 25;
    cleft(scene, Gate2Z + 2, KeysGateZ, 30, 7);
    View& fork = scene.view("camFork2", point(0, 0, Fork2Z - 10), point(0, 10, KeysGateZ));

    // The third gate, in the west wall: a slab that turns about its middle, with the maze on its face and the first
    // key set in its back.
    const Spot west3 = Spot(-SideX, 0, Fork2Z + 14).facing(west);
    constexpr float Slab3Width = 18.6f, Slab3Height = 16, Sill = 1.4f, Board3Y = Sill + Slab3Height / 2;
    const MazeLayout layout(Level55::Maze3, 1.9f);
    scene.decorate(episode3::wall(10, 20, 5).at(-Slab3Width / 2 - 6, 0, 2).withMirror() +
                       block({Slab3Width + 4, Sill, 6}, theme().trim).at(0, 0, 0.4f) +
                       block({Slab3Width + 4, 4, 5}, theme().stone).at(0, Sill + Slab3Height + 0.2f, 1.4f) +
                       episode3::copperBand(Slab3Width + 4).at(0, Sill + Slab3Height + 1, -1.15f),
                   west3);
    scene.place("p3gateFrame", {}, west3).untouchable();
    Prop& gate =
        scene.place("p3gate", block({Slab3Width, Slab3Height, 1.6f}, theme().stone), west3.moved(0, Sill, 0.4f));
    gate.swings(180, Vec3::up).untouchable();
    for (float y : {0.8f, Slab3Height - 0.8f})
        gate.decorate(episode3::copperBand(Slab3Width).at(0, y, -0.9f) +
                      episode3::copperBand(Slab3Width).yawed(180).at(0, y, 0.9f));
    View& close = flatMaze(scene, gate, layout, "p3board", "empP3Slot", Level55::maze3Slot, "p3movable", "empP3B",
                           "p3b", "camPuzzle3", Spot(0, Board3Y, -1.1f), {Slab3Width - layout.size.x + 1, 1.4f});
    fork.zoom("puzzle3Zoom");
    scene.via("camPuzzle3Via1", point(-6, 12, Fork2Z), west3.moved(0, 9, 0).position);
    scene.via("camPuzzle3Via2", west3.moved(2, 11, -10).position, west3.moved(0, 9, 0).position);
    // On the slab's back, which the turn brings round, a copper cradle with the first key.
    const Spot back = west3.moved(0, Board3Y, 1.2f).yawed(180);
    gate.decorate(plate(4, 4, 0.3f, episode3::Verdigris.shaded(0.7f), 0.1f), gate.local(back.moved(0, 0, 0.1f)));
    scene.place("item_key1", props::key(polygon(6, 0.7f)), back.moved(0, 0, -0.2f))
        .item(Level55::itemKinds[Level55::Items::Key1])
        .untouchable();
    scene.place("key1Pickup", {}, back.moved(0, 0, -0.4f)).from(close).touch({3.6f, 3.6f, 1.4f});
    accentSpentOnceOpened(scene, {namesNumbered("p3b", 1, 4)}, Level55::p3gate);

    // The column of ice in the east wall, with the second key frozen in its heart.
    const Spot eastWall = Spot(SideX, 0, Fork2Z + 12).facing(east);
    scene.decorate(block({9, 1.2f, 9}, theme().trim) + episode3::iceWall(16, 22, 3, 4).at(0, 0, 5), eastWall);
    View& column = scene.view("camKey2", eastWall.moved(0, 0, -16).position, eastWall.moved(0, 6, 0).position);
    fork.zoom("key2Zoom", eastWall.moved(0, 0, -9).position);
    scene.via("camKey2Via1", point(10, 12, Fork2Z + 2), eastWall.moved(0, 6, 0).position);
    Prop& keyColumn = scene.place("keyColumn", {}, eastWall.moved(0, 1.2f, 0)).untouchable();
    keyColumn.place("item_key2", props::key(polygon(4, 0.8f)), Spot(0, 5, 0).rolled(45).tilted(-10))
        .item(Level55::itemKinds[Level55::Items::Key2])
        .untouchable();
    keyColumn.place("key2Pickup", {}, Spot(0, 5, 0)).from(column).touch({6, 11, 6}, {0, 0, 0});
    Prop& pieces = scene.place("empColumnPieces", {}, eastWall.moved(0, 1.2f, 0)).untouchable();
    // The column's blocks are stacked standing, each from its place up by its height, with its crust on its top.
    pieces.place("columnPiece5", episode3::iceBlock({5.4f, 1.6f, 5.4f}).at(0, 0.8f, 0), Spot(0, 0, 0)).untouchable();
    // The two halves of the shell are flung away to their own sides without turning, and shrink about their crusts
    // of snow, so that the crusts pass over the heart's and the key instead of sweeping down through them; they fall
    // the further for it, and come down out of sight as before.
    struct Piece {
        const char* name;
        Vec3 size, place, fall;
        float roll;
        bool aboutItsCrust = false;
    };
    const Piece shell[] = {
        {"columnPiece1", {2.7f, 5, 5}, {-1.35f, 1.6f, 0}, {-5, 4, -3}, 0, true},
        {"columnPiece2", {2.7f, 5, 5}, {1.35f, 1.6f, 0}, {5, 4, -3}, 0, true},
        {"columnPiece3", {5.4f, 3, 5.2f}, {0, 6.6f, 0}, {0, 3, -6}, 90},
        {"columnPiece4", {4.4f, 2.6f, 4.4f}, {0, 3.6f, -0.1f}, {-1, 1, -7}, 90},
    };
    for (const Piece& piece : shell) {
        const float pivot = piece.aboutItsCrust ? piece.size.y : 0;
        pieces
            .place(piece.name, episode3::iceBlock(piece.size).at(0, piece.size.y / 2 - pivot, 0),
                   Spot(piece.place + Vec3{0, pivot, 0}))
            .moves([fall = piece.fall, roll = piece.roll, drop = 5 + 1.5f * pivot](float t) {
                const float s = std::min(1.0f, t * 1.6f);
                return Spot(fall.x * s, fall.y * s - drop * s * s, fall.z * s).rolled(roll * s);
            })
            .scales([](float t) { return 1 - 0.85f * std::min(1.0f, t * 1.6f); })
            .untouchable();
    }
    props::pot(scene, "pot03", at(-14, 0, Fork2Z + 24)).from(fork);

    // The gate of the inner court, with a slot for each key on its face.
    Prop& keys = scene.place("keysGateFrame", {}, at(0, 0, KeysGateZ)).untouchable();
    // The builders' winches at its foot take the turn of the keys to the gate.
    scene.decorate(episode3::wall(34, 18, 5).at(-GateWidth / 2 - 20, 0, 2).withMirror() +
                       slateArch(GateWidth, GateHeight) + episode3::winch(-1).at(-GateWidth / 2 - 5.5f, 0, -4) +
                       episode3::winch(1).at(GateWidth / 2 + 5.5f, 0, -4),
                   at(0, 0, KeysGateZ));
    // Over its lintel the builders set their sign of two keys, crossed, so that the court reads from afar as the
    // place that the keys open.
    scene.decorate(plate(polygon(16, 4.4f), 0.6f, theme().stone, 0.15f) +
                       ring(4, 4.5f, 0.3f, episode3::Verdigris, 16).at(0, 0, -0.45f),
                   at(0, GateHeight + 7.6f, KeysGateZ - 2.2f));
    for (auto [sides, lean] : {std::pair{6, -40.0f}, {4, 40.0f}})
        scene.decorate(props::key(polygon(sides, 0.7f)).shape.scaled(3.6f).tilted(-90).rolled(lean),
                       at(0, GateHeight + 7.6f, KeysGateZ - 3.4f));
    Prop& slab = keys.place("keysGate", block({GateWidth, GateHeight, 1.6f}, theme().stone), Spot(0, 0, 0.4f));
    slab.glides({0, -GateHeight - 0.6f, 0}).untouchable();
    for (float y : {GateHeight - 1.4f, 0.8f}) slab.decorate(episode3::copperBand(GateWidth).at(0, y, -0.9f));
    View& gateView = scene.view("camKeysGate", point(0, 0, KeysGateZ - 14), point(0, BoardY - 1, KeysGateZ));
    fork.zoom("keysGateZoom", point(0, 0, KeysGateZ - 10));
    scene.via("camKeysGateVia1", point(0, 12, Fork2Z + 8), point(0, 10, KeysGateZ));
    scene.via("camKeysGateVia2", point(0, 12, KeysGateZ - 20), point(0, 10, KeysGateZ));
    for (auto [base, shown, x, sides] :
         {std::tuple{"key1Base", "key1Placed", -3.2f, 6}, {"key2Base", "key2Placed", 3.2f, 4}}) {
        // Each slot shows the shape of the key that it was cut for, though either key turns in either.
        slab.decorate(plate(polygon(sides, 1.8f), 0.3f, episode3::Verdigris.shaded(0.7f)).at(x, BoardY - 1, -0.9f));
        Prop& socket = slab.place(base, props::socket(polygon(12, 1)), Spot(x, BoardY - 1, -1.1f));
        socket.from(gateView).touch(0.5f);
        socket.place(shown, props::key(polygon(sides, 0.7f)), Spot(0, 0, -0.3f)).swings(90, Vec3::back).untouchable();
    }
    fork.zoomArea("fork3Zoom", at(0, GateHeight / 2, KeysGateZ - 1), {GateWidth, GateHeight, 2});
    scene["fork3Zoom"].alsoFrom(gateView);
    scene.via("camFork3Via1", point(0, 12, KeysGateZ - 6), point(0, 10, Fork3Z + 20));
    scene.via("camFork3Via2", point(0, 12, KeysGateZ + 6), point(0, 10, PortalGateZ));
    return fork;
}

/// One of the inner court's discs: a copper wheel on the wall with eight marks, and its two shapes, which turn round
/// its middle. The view of it is a part of it.
void buildDisc(Scene& scene, const Spot& face, std::string_view disc, std::string_view camera, std::string_view marks,
               std::array<std::string_view, 2> holders, std::array<std::string_view, 2> shapes,
               std::array<Shape, 2> outlines) {
    constexpr float Radius = 5.2f, Track = 3.8f;
    scene.decorate(
        plate(13, 13, 0.8f, theme().panel, 0.2f).at(0, 0, 0.4f) + episode3::copperBand(13).at(0, 6.2f, -0.05f), face);
    Prop& wheel = scene.place(disc,
                              episode3::gear(Radius, 16, 0.5f, episode3::Verdigris.shaded(0.8f)) +
                                  ring(Track - 0.5f, Track + 0.5f, 0.2f, theme().trim, 32).at(0, 0, -0.3f),
                              face.moved(0, 0, -0.3f));
    wheel.untouchable();
    View& close = wheel.closeUp(camera, {13.5f, 13.5f});
    for (int k = 0; k < 8; ++k) {
        const Vec2 mark = onCircle(Radius - 0.35f, float(k) * 45);
        wheel
            .place(numbered(marks, k + 1), box({0.5f, 0.5f, 0.3f}, shining(episode3::Brass), 0.05f),
                   Spot(mark.x, mark.y, -0.45f))
            .untouchable();
    }
    wheel.decorate(ball(0.8f, shining(episode3::Brass)).at(0, 0, -0.4f));
    for (std::size_t i = 0; i < 2; ++i) {
        Prop& holder = wheel.place(holders[i], {}, Spot(0, 0, -0.6f));
        holder.untouchable();
        // At a value of 0 the shape stands at the top; it turns clockwise as its value rises, as the finger does.
        Prop& shape = holder.place(shapes[i], outlines[i].at(0, Track, 0), Spot());
        // Touched where it is drawn: a box round it, turning with it, would stand over the other shape as they pass.
        shape.swings(360, Vec3::back).from(close).touchShape();
    }
}

Shape discShape(const Outline& outline) {
    return plate(outline, 0.7f, Accent, 0.1f);
}
/// The inner court: a disc on either wall, and ahead the portal's gate, which shows where the shapes must stand.
View& buildInnerCourt(Scene& scene) {
    cleft(scene, KeysGateZ + 2, PortalGateZ, 30, 11);
    View& court = scene.view("camFork3", point(0, 0, Fork3Z - 4), point(0, 10, PortalGateZ));
    const std::array<Shape, 2> left{discShape(rectangle(1.8f, 1.8f)), discShape(polygon(20, 1.05f))};
    const std::array<Shape, 2> right{discShape(polygon(3, 1.25f)), discShape(polygon(5, 1.1f))};
    const Spot westDisc = Spot(-24, 11, Fork3Z + 12).facing(west), eastDisc = Spot(24, 11, Fork3Z + 12).facing(east);
    buildDisc(scene, westDisc, "rotator1", "camFork3L", "empR1Slot", {"empR1Square", "empR1Circle"},
              {"square", "circle"}, left);
    buildDisc(scene, eastDisc, "rotator2", "camFork3R", "empR2Slot", {"empR2Triangle", "empR2Pentagon"},
              {"triangle", "pentagon"}, right);
    // The two walls must not be taken for each other: over the west disc a fall has frozen on the cliff and drifted
    // at its foot, and over the east one the builders' gears still mesh, with a winch below them.
    Shape frozen =
        box({13.6f, 0.9f, 2.4f}, episode3::Snow, 0.3f).at(0, 6.6f, -0.6f) + episode3::drift(12, 4).at(0, -11, -2.5f);
    for (int i = 0; i < 9; ++i) {
        const float drop = 0.9f + 0.5f * float((i * 5) % 3);
        frozen += cone(6, 0.45f, 0.05f, drop, shining(episode3::Ice)).rolled(180).at(-6 + 1.5f * float(i), 6.7f, -1.2f);
    }
    scene.decorate(frozen, westDisc);
    scene.decorate(episode3::gear(3.2f, 14, 0.5f, episode3::Verdigris).at(-3.2f, 9.6f, -0.5f) +
                       episode3::gear(2, 10, 0.5f, episode3::Brass).at(1.7f, 9.9f, -0.5f) +
                       episode3::winch(1).at(3.5f, -11, -3),
                   eastDisc);
    court.zoom("fork3LZoom");
    court.zoom("fork3RZoom");
    scene.via("camFork3LVia1", point(-8, 12, Fork3Z + 6), westDisc.position);
    scene.via("camFork3RVia1", point(8, 12, Fork3Z + 6), eastDisc.position);
    // A released shape still glides to its mark, but a solved disc's shapes no longer turn.
    accentSpentWhen(scene["square"], [] { return Level55::squareCircleSolved; });
    accentSpentWhen(scene["circle"], [] { return Level55::squareCircleSolved; });
    accentSpentWhen(scene["triangle"], [] { return Level55::pentaTriangleSolved; });
    accentSpentWhen(scene["pentagon"], [] { return Level55::pentaTriangleSolved; });

    // The portal's gate, and on it a copper disc of eight marks with the four shapes where they belong.
    const Spot gateAt = at(0, 0, PortalGateZ);
    scene.decorate(episode3::wall(30, 20, 5).at(-GateWidth / 2 - 15, 0, 2).withMirror() +
                       episode3::gateway(GateWidth, GateHeight + 0.6f) +
                       landforms::cliff(50, 34, 13).yawed(-90).at(-62, 0, 30) +
                       landforms::cliff(50, 34, 14).yawed(90).at(62, 0, 30),
                   gateAt);
    Prop& frame = scene.place("portalGateFrame", {}, gateAt).untouchable();
    Prop& gate = frame.place("portalGate", block({GateWidth, GateHeight, 1.6f}, theme().stone), Spot(0, 0, 0.4f));
    gate.glides({0, GateHeight + 1, 0}).untouchable();
    for (float y : {GateHeight - 1.4f, 0.8f}) gate.decorate(episode3::copperBand(GateWidth).at(0, y, -0.9f));
    constexpr float HintRadius = 4.6f, HintTrack = 3.2f;
    const Spot hint(0, BoardY, -0.9f);
    gate.place("Cylinder", plate(polygon(24, HintRadius), 0.4f, episode3::Verdigris.shaded(0.7f), 0.1f), hint)
        .untouchable();
    for (int k = 0; k < 8; ++k) {
        const Vec2 mark = onCircle(HintRadius - 0.4f, float(k) * 45);
        gate.place(numbered("empHSlot", k + 1), box({0.45f, 0.45f, 0.3f}, shining(episode3::Brass), 0.05f),
                   hint.moved(mark.x, mark.y, -0.3f))
            .untouchable();
    }
    struct Hint {
        const char* name;
        Level55::FinalPuzzleShapes shape;
        Outline outline;
    };
    const Hint hints[] = {
        {"squareHint", Level55::FinalPuzzleShapes::Square, rectangle(1.4f, 1.4f)},
        {"circleHint", Level55::FinalPuzzleShapes::Circle, polygon(20, 0.8f)},
        {"triangleHint", Level55::FinalPuzzleShapes::Triangle, polygon(3, 0.95f)},
        {"pentagonHint", Level55::FinalPuzzleShapes::Pentagon, polygon(5, 0.85f)},
    };
    for (const Hint& each : hints) {
        const int mark = Level55::finalPuzzleSolution[std::size_t(each.shape)];
        const Vec2 place = onCircle(HintTrack, float(mark) * 45);
        // Upright at its mark, as the shape on its disc stands there, turned with the disc.
        gate.place(each.name, plate(each.outline, 0.3f, shining(episode3::Brass), 0.05f),
                   hint.moved(place.x, place.y, -0.35f).rolled(float(mark) * 45))
            .untouchable();
    }
    Prop& snow = scene.attach("T3SnowDrop", {}, gateAt.moved(0, GateHeight + 0.4f, -1));
    snow.object().add<ParticleSystem>(episode3::snowDrop(GateWidth, 3));
    View& close = scene.view("camHintGate", point(0, 0, PortalGateZ - 17), point(0, BoardY - 1, PortalGateZ));
    court.zoom("hintGateZoom", point(0, 0, PortalGateZ - 12));
    scene.via("camHintGateAction", point(0, 20, Fork3Z - 2), point(0, 11, PortalGateZ));
    close.zoom("puzzle5Zoom", point(-5, 0, PortalGateZ + 10));
    close.zoom("portalZoom", point(5, 0, PortalGateZ + 10));
    scene.via("camPortalVia1", point(0, 12, PortalGateZ + 3), point(0, 10, TerraceZ));
    return court;
}

/// The slate column on the terrace, whose four faces carry the last maze, four columns of it to a face, and whose
/// back keeps the portal key behind a small door. The view circles it.
void buildColumnMaze(Scene& scene) {
    const Level55::MazePlan& plan = Level55::Maze5;
    const Vec3 axis{-20, 0, TerraceZ - 2};
    constexpr float Half = 5.6f, Pitch = 2.3f, MazeBottom = 7.6f, Height = 24;
    Prop& column = scene.place(
        "p5Base",
        block({2 * Half, Height, 2 * Half}, theme().stone) + block({2 * Half + 2, 1.4f, 2 * Half + 2}, theme().trim) +
            box({2 * Half + 0.6f, 1.2f, 2 * Half + 0.6f}, episode3::Verdigris, 0.1f).at(0, Height - 0.8f, 0) +
            taperedBlock({2 * Half + 1, 2.4f, 2 * Half + 1}, 0.6f, theme().trim).at(0, Height, 0),
        Spot(axis).facing(north));
    column.untouchable();
    scene.place("empP5Base", {}, Spot(axis).facing(north)).untouchable();
    View& view = scene.view("camPuzzle5", axis + Vec3{0, 0, -24}, axis + Vec3{0, MazeBottom + 4.6f, 0});
    // Face f is seen by one who looks at heading 0, 270, 180 and 90: the maze runs round to the right.
    const auto face = [&](int f) {
        constexpr float headings[] = {north, west, south, east};
        return Spot(axis).facing(headings[f]).moved(0, 0, -Half);
    };
    const auto cell = [&](Cell c) {
        const float x = (float(c.x % Level55::ColumnsPerFace) - 1.5f) * Pitch;
        const float y = MazeBottom + (float(plan.rows - 1 - c.y) + 0.5f) * Pitch;
        return face(c.x / Level55::ColumnsPerFace).moved(x, y, -0.55f);
    };
    const float width = Level55::ColumnsPerFace * Pitch, height = float(plan.rows) * Pitch;
    // The cells stand a little proud of the face's panel: flush with it, the two fought in a shimmer of stripes.
    for (int f = 0; f < 4; ++f) {
        Shape carving = plate(width + 0.8f, height + 0.8f, 0.3f, theme().panel, 0.1f).at(0, 0, -0.1f);
        for (int y = 0; y < plan.rows; ++y)
            for (int x = 0; x < Level55::ColumnsPerFace; ++x)
                carving += plate(Pitch * 0.86f, Pitch * 0.86f, 0.15f, theme().trim, 0.05f)
                               .at((float(x) - 1.5f) * Pitch, (float(plan.rows - 1 - y) - 1.5f) * Pitch, -0.35f);
        scene.decorate(carving, face(f).moved(0, MazeBottom + height / 2, 0));
    }
    const float bar = 0.22f * Pitch;
    for (Cell wall : plan.wallsRight) {
        const Spot c = cell(wall);
        if (wall.x % Level55::ColumnsPerFace == Level55::ColumnsPerFace - 1)
            // Between two faces the wall stands on the column's edge.
            scene.decorate(box({0.6f, Pitch + bar, 0.6f}, episode3::Verdigris, 0.05f),
                           c.moved(Pitch / 2 + 0.05f, 0, 0.25f));
        else
            scene.decorate(box({bar, Pitch + bar, 0.5f}, episode3::Verdigris, 0.05f), c.moved(Pitch / 2, 0, 0.3f));
    }
    for (Cell wall : plan.wallsBelow)
        scene.decorate(box({Pitch + bar, bar, 0.5f}, episode3::Verdigris, 0.05f),
                       cell(wall).moved(0, -Pitch / 2, 0.3f));
    // The start ring and the brass gate lie on the cells' faces, where they can be seen, not sunk in the panel.
    scene.decorate(ring(Pitch * 0.3f, Pitch * 0.4f, 0.15f, episode3::Verdigris.shaded(0.8f), 16),
                   cell(plan.start).moved(0, 0, 0.04f));
    scene.decorate(goal(Pitch), cell(plan.end).moved(0, 0, 0.04f));
    for (int y = 0; y < plan.rows; ++y)
        for (int x = 0; x < plan.columns; ++x)
            scene.place(numbered("empP5Slot", Level55::maze5Slot({x, y})), {}, cell({x, y})).untouchable();
    scene.place("p5movable", mazeStone(Pitch * 0.62f), cell(plan.start)).untouchable();
    // A cross of buttons under the maze on every face, which all move the one stone.
    for (int f = 0; f < 4; ++f) {
        const std::string set = fmt::format("p5s{}b", f + 1);
        Prop& holder = scene.place(numbered("empP5B", f + 1), {}, face(f).moved(f == 2 ? -2.4f : 0, 4, -0.1f));
        holder.untouchable();
        directionButtons(holder, {set + "1", set + "2", set + "3", set + "4"}, 1.5f);
        for (int i = 1; i <= 4; ++i) scene[set + std::to_string(i)].from(view);
    }
    // Where the stone is let out, on the back, a small door keeps the portal key.
    const Spot niche = face(2).moved(3, 3.2f, 0);
    scene.decorate(plate(3.6f, 3.6f, 0.4f, theme().panel, 0.1f).at(0, 0, -0.05f) +
                       episode3::copperBand(3.8f).at(0, 2.1f, -0.25f),
                   niche);
    scene.place("item_portalKey", props::portalKey(), niche.moved(0, -0.5f, -0.2f))
        .item(Level55::itemKinds[Level55::Items::PortalKey])
        .untouchable();
    scene.place("portalKeyPickup", {}, niche.moved(0, 0, -0.6f)).from(view).touch({3.4f, 3.4f, 1.6f});
    Prop& doorHolder = scene.place("empP5Door", {}, niche.moved(0, 0, -0.6f)).untouchable();
    doorHolder
        .place("p5Door", plate(3.4f, 3.4f, 0.3f, theme().stone, 0.1f) +
                             glyphs::chevron(episode3::Verdigris).scaled(0.7f).at(0, 0, -0.2f))
        .glides({0, 3.8f, 0})
        .untouchable();
    scene.via("camPuzzle5Action", axis + Vec3{4, 12, 22}, niche.position);
    for (int i = 1; i <= 16; ++i) scene.unseen({numbered("empP5Edge", i)});
}

/// The portal at the terrace's end, over the frozen sea, and at its right the lock of its key: a slate stele whose
/// face the builders carved with a fifth maze, of which the key's stone is the only piece.
void buildPortal(Scene& scene, View& portalView) {
    const Spot ring = at(8, 0, TerraceZ + 18);
    Prop& portal = episode3::portalRing(portalView, ring, {.portal = "portal", .through = "camPortalFinish"});
    scene.place("finishClick", {}, ring.moved(0, episode3::PortalDais + props::PortalCentre.y, -0.6f))
        .from(portalView)
        // Round, as the ring's opening is, and clear of the ring's inner edge where it is seen aslant.
        .touchShape(disc(6.3f, 0.2f, theme().panel, 32).at(0, 0, -0.4f));
    const Spot stele = at(30, 0, TerraceZ + 10);
    const MazeLayout layout(Level55::Maze6, 2.1f);
    const float mazeY = 12.5f;
    scene.decorate(episode3::stele(14, 20) + mazeCarving(Level55::Maze6, layout.pitch).at(0, mazeY, -1.6f), stele);
    View& close = scene.view("camNote3", stele.moved(-3.4f, mazeY - 12, -25).position,
                             stele.moved(-3.4f, mazeY - 1.5f, 0).position);
    // The key's socket under the maze; the key set in it brings the maze's stone.
    const Spot socket = stele.moved(0, 3.6f, -1.4f);
    scene.place("placeKey", props::socket(polygon(6, 1.25f)), socket).from(portalView).touch(0.4f);
    Prop& placed = scene.place("portalKeyPlaced", props::portalKey().shape, socket.moved(0, 0, -0.4f));
    placed.untouchable();
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x) {
            const Vec2 c = cellAt(Level55::Maze6, {x, y}, layout.pitch);
            scene.place(numbered("empPS", Level55::maze6Slot({x, y})), {}, stele.moved(c.x, mazeY + c.y, -2.2f))
                .untouchable();
        }
    const Vec2 start = cellAt(Level55::Maze6, Level55::Maze6.start, layout.pitch);
    scene.place("pSecretMovable", mazeStone(layout.pitch * 0.62f), stele.moved(start.x, mazeY + start.y, -2.2f))
        .untouchable();
    // Its four buttons are set in the portal's wheel, at the side that faces the stele.
    const Vec2 onWheel = onCircle(10.2f, 118);
    Prop& buttons = portal.attach("secretButtons", {}, Spot(onWheel.x, props::PortalCentre.y + onWheel.y, -0.9f));
    buttons.untouchable();
    directionButtons(buttons, {"secretButton1", "secretButton2", "secretButton4", "secretButton3"}, 1.4f);
    for (int i = 1; i <= 4; ++i) scene[numbered("secretButton", i)].from(close);
    // The third note lies in a niche of the dais, under a slab that slides aside.
    const Spot niche = ring.moved(5, 0.7f, -13.2f);
    scene.decorate(plate(3, 1.6f, 0.3f, theme().panel, 0.05f).at(0, 0, 0.2f), niche);
    scene.place("note3", props::note(), niche.moved(0, 0, -0.2f).tilted(0)).from(portalView);
    scene.place("note3Hider", plate(3.4f, 2, 0.4f, theme().stone, 0.1f), niche.moved(0, 0, -0.5f))
        .glides({3.6f, 0, 0})
        .untouchable();
}

} // namespace

template <>
void buildLevelScene<55>() {
    Scene scene(55, Level55::bindings, Level55::zooms, storm());
    buildLand(scene);
    View& main = scene.view("camMain", point(0, 0, MainZ), point(0, BoardY + 2, Gate1Z));
    buildFirstGate(scene, main);
    View& fork1 = buildFirstFork(scene);
    buildSecondGate(scene, fork1);
    buildSecondFork(scene);
    buildInnerCourt(scene);
    buildColumnMaze(scene);
    View& portalView = scene.view("camPortal", point(18, 0, TerraceZ - 26), point(19, 9, TerraceZ + 14));
    buildPortal(scene, portalView);
    // Whoever came this way before left a page on a cairn on the shelf, where the storm would not take it; the
    // builders kept a pot at the foot of their gate.
    const Spot cairn = at(-5, 0, MainZ + 18).yawed(-15);
    const float cairnTop = cairnHeight();
    scene.decorate(cairnShape(), cairn);
    scene.place("note1", props::note(), cairn.moved(0, cairnTop + 0.1f, -0.2f).tilted(75)).from(main);
    props::pot(scene, "pot01", at(11, 0, Gate1Z - 7)).from(main);
    scene.unseen({"Cube", "Icosphere", "Cone"});
    scene.finish();
}

} // namespace tolvane
