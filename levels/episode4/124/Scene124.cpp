#include "levels/episode4/124/Level124.h"
#include "scenery/Accent.h"
#include "scenery/Ambience.h"
#include "scenery/Reveal.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode4.h"
#include "scenery/world/Weathering.h"

#include <algorithm>

// The terraced isle, under a grey morning drizzle: a meadow at the foot of two granite terraces, with a board of
// turning stones and a stand of discs on either side of a flight of stairs that a key panel raises out of its pit. On
// the first terrace the portal, a second board and stand, and the stair up to the second terrace behind a gate that the
// stand opens; on the second, where a boulder shuts the stair behind, a third board and stand, a lever whose shrine
// shows how the last stand's discs must lie, and a hall with the last board and a lift that runs down the terraces'
// side to the meadow.
namespace tolvane {
namespace {

using namespace solids;
using namespace episode4;
using L = Level124;

constexpr float StartZ = 72, BoardsZ = 38, PanelZ = 24, StairsZ = 14, Terrace1Front = 8, Terrace1 = 8;
constexpr float Plateau00Z = -2, CrossX = 20, CrossZ = -16, Boards2Z = -32, GateZ = -49, Terrace2Front = -48;
constexpr float Terrace2 = 16, Plateau01Z = -56, Boards3Z = -86, LeverZ = -96, HallZ = -114, HallX = 28;
constexpr float LiftX = 50, LiftTopZ = -102, LiftFootZ = 24;
constexpr float StairsRise = 16;
constexpr float TilePitch = 2.6f, DiscStep = 0.9f;

/// The discs differ by shape as by colour: a round one, a square, a triangle and a hexagon.
const int DiscSides[] = {20, 4, 3, 6};
const Color DiscColours[] = {Gold, Crimson, Moss, Color::hex(0x4a6a8c)};
Shape discShape(int disc, float scale = 1) {
    return prism(DiscSides[disc], 1.5f * scale, 0.7f * scale, DiscColours[disc]);
}

/// A board's tiles: hexagons with a groove across their face, which shows how far each has turned.
Shape tileFace() {
    return box({1.6f, 0.3f, 0.1f}, theme().ink, 0).at(0, 0, -0.35f);
}

/// A small fork, its stem below and its two tines up, which marks where a path divides.
Shape fork(Color colour) {
    return stroke({{0, -0.32f}, {0, 0}}, 0.1f, 0.02f, colour) + stroke({{-0.22f, 0.28f}, {0, 0}}, 0.1f, 0.02f, colour) +
           stroke({{0.22f, 0.28f}, {0, 0}}, 0.1f, 0.02f, colour);
}

/// The order in which the path tiles must be walked: each tile's number on a picture of the board, the tiles of one
/// tree in one colour; a tile without a number is on no path.
Shape pathPicture(const L::Paths& paths, int columns, int rows, int firstRootOfSecondTree) {
    Shape shape = plate(rectangle(float(columns) * 1.6f + 1, float(rows) * 1.6f + 1, 0.4f), 0.3f, theme().panel);
    std::vector<int> order(std::size_t(columns * rows), 0);
    std::vector<bool> second(order.size(), false);
    for (const std::vector<int>& path : paths)
        for (std::size_t at = 0; at < path.size(); ++at) {
            order[std::size_t(path[at])] = int(at) + 1;
            second[std::size_t(path[at])] = path[0] == firstRootOfSecondTree;
        }
    // Where a path divides, the number before the branches carries a fork: from there each branch is walked on to
    // its end, counting on from that number.
    std::vector<std::vector<int>> next(order.size());
    for (const std::vector<int>& path : paths)
        for (std::size_t at = 1; at < path.size(); ++at) {
            std::vector<int>& after = next[std::size_t(path[at - 1])];
            if (std::find(after.begin(), after.end(), path[at]) == after.end()) after.push_back(path[at]);
        }
    // Past a fork each branch is told by a mark under its numbers, a dot for the first way and a ring for the second,
    // one more mark for each fork passed: the stones of one branch carry the same marks, and a stone past the next fork
    // carries them with its own after them.
    std::vector<std::vector<int>> branch(order.size());
    for (const std::vector<int>& path : paths)
        for (std::size_t at = 1; at < path.size(); ++at) {
            const std::vector<int>& after = next[std::size_t(path[at - 1])];
            std::vector<int> marks = branch[std::size_t(path[at - 1])];
            if (after.size() > 1) marks.push_back(int(std::find(after.begin(), after.end(), path[at]) - after.begin()));
            branch[std::size_t(path[at])] = marks;
        }
    for (int k = 0; k < columns * rows; ++k) {
        const Vec2 cell = gridCell(k, columns, rows, {1.6f, 1.6f});
        shape += plate(polygon(6, 0.76f), 0.1f, theme().stone.shaded(0.8f)).at(cell.x, cell.y, -0.3f);
        const Color colour = second[std::size_t(k)] ? Crimson : Gold;
        const std::vector<int>& marks = branch[std::size_t(k)];
        const float lift = marks.empty() ? 0 : 0.22f;
        if (order[std::size_t(k)] > 0)
            shape += glyphs::numeral(order[std::size_t(k)], colour)
                         .scaled(marks.empty() ? 0.9f : 0.64f)
                         .at(cell.x, cell.y + lift, -0.4f);
        for (std::size_t m = 0; m < marks.size(); ++m) {
            const Shape mark = marks[m] == 0 ? glyphs::dot(theme().ink) : glyphs::hollowDot(theme().ink);
            shape += mark.scaled(0.42f).at(cell.x + (float(m) - float(marks.size() - 1) / 2) * 0.46f, cell.y - 0.42f,
                                           -0.42f);
        }
        if (next[std::size_t(k)].size() > 1) shape += fork(theme().ink).at(cell.x + 0.62f, cell.y + 0.5f, -0.42f);
    }
    return shape;
}

const L::Paths& pathsOf(int board) {
    switch (board) {
    case 1: return L::pathPuzzleCorrect1;
    case 2: return L::pathPuzzleCorrect2;
    case 3: return L::pathPuzzleCorrect3;
    default: return L::pathPuzzleCorrect4;
    }
}

/// A stand's answer: its discs stacked as they must lie, from the bottom.
Shape stackPicture(std::span<const int> stack) {
    Shape shape = plate(rectangle(4.4f, 1.2f * float(stack.size()) + 1.4f, 0.4f), 0.3f, theme().panel);
    const float bottom = -0.6f * float(stack.size()) + 0.6f;
    for (std::size_t j = 0; j < stack.size(); ++j)
        if (stack[j] >= 0) shape += discShape(stack[j], 0.7f).tilted(-90).at(0, bottom + 1.2f * float(j), -0.4f);
    return shape;
}

/// A grey morning of drizzle over the isle: a pale overcast, a low cool light and a close mist.
constexpr Theme drizzle = islesUnder({.zenith = Color::hex(0x6f7680),
                                      .horizon = Color::hex(0xc9c6c0),
                                      .sun = {0.56f, 0.54f, 0.52f},
                                      .skyLight = {0.62f, 0.64f, 0.68f},
                                      .groundLight = {0.5f, 0.48f, 0.44f},
                                      .sunDirection = {0.4f, 0.5f, -0.76f},
                                      .fogDensity = 0.0048f,
                                      .clouds = 0.7f});

void buildLand(Scene& scene) {
    Terrain land = ground({0, 0}, 220, 124);
    land.pad(ahead(0, 0, StartZ - 20), 80, 70);
    land.path({ahead(0, 0, StartZ + 10), ahead(0, 0, StairsZ + 6)});
    scene.decorate(dress(land, 0));
    sky(scene, south, -6, 124);
    scene.emit(fallingLeaves(70, Gold), onWay(0, 40, 0));
    ambience::birds(scene, onWay(0, 90, -120), 24, theme().ink);
    // The two terraces of granite, moss on their tops.
    scene.decorate(capped(block({70, Terrace1, 56}, theme().stone), Moss, -Infinity, 0.9f), onWay(10, 0, -20));
    scene.decorate(capped(block({70, Terrace2, 84}, theme().stone.shaded(0.95f)), Moss, -Infinity, 0.9f),
                   onWay(10, 0, Terrace2Front - 42));
    scene.decorate(steps(12, Terrace2 - Terrace1, 8).yawed(180), onWay(CrossX, Terrace1, Terrace2Front + 8));
    for (const Vec3 at : {ahead(-36, 0, StartZ + 6), ahead(38, 0, StartZ + 2), ahead(-24, Terrace1, -44),
                          ahead(-30, Terrace2, -124), ahead(-10, Terrace2, -126)})
        scene.decorate(maple(int(at.z) & 7, 0.9f), Spot(at).yawed(at.x * 5));
}

/// A board of turning tiles on a stand, the door under it that keeps its prize, and beside it a stele with the
/// picture of its paths.
View& buildBoard(Scene& scene, View& from, int number, const Spot& at, int columns, int rows, int secondRoot,
                 std::string_view prize, const Model& prizeModel, const ItemKind& kind) {
    const std::string name = "A" + std::to_string(number);
    const int digits = number == 1 ? 1 : 2;
    const Vec2 size{float(columns) * TilePitch + 1.4f, float(rows) * TilePitch + 1.4f};
    // The chest stands tall enough for the picture of the paths on its face to be read from the board's view.
    constexpr float Foot = 8.4f;
    // The board stands on a granite chest whose door keeps the prize.
    Prop& board = scene.place(name, block({size.x + 1, Foot, 3}, theme().stone), at);
    board.untouchable();
    board.decorate(frame(size) + plate(rectangle(size.x, size.y), 0.4f, theme().panel).at(0, 0, 0.3f),
                   {0, Foot + size.y / 2 + 0.4f, 0});
    for (int k = 0; k < columns * rows; ++k) {
        const Vec2 cell = gridCell(k, columns, rows, {TilePitch, TilePitch});
        board.place(numbered(name + "rotate", k, digits), props::tile(polygon(6, 1.2f), tileFace()),
                    {cell.x, Foot + size.y / 2 + 0.4f + cell.y, -0.3f});
    }
    View& close = scene.view(
        "cam" + name,
        Spot(at.moved(0, Foot + 1, -size.y - 8).position).lookingAt(at.moved(0, Foot + size.y / 2 - 4, 0).position));
    // Each tile is touched on its own hexagon: a box round it would reach over the row below, seen from above.
    for (Prop* tile : board.children()) tile->from(close).touchShape();
    // The chest's door, and the prize in the niche behind it.
    // The niche stands out of the chest's face, its door before it, and beside it the picture of the board's paths.
    const float nicheX = size.x / 4 + 0.25f;
    // The picture fills the face beside the niche, as wide as it leaves and as high as the chest.
    const float pictureScale = std::min({1.05f, (nicheX - 2.3f + (size.x + 1) / 2 - 1.2f) / (float(columns) * 1.6f + 1),
                                         (Foot - 0.6f) / (float(rows) * 1.6f + 1)});
    board.decorate(block({4.4f, 0.4f, 2}, theme().trim).at(nicheX, 0.6f, -2.4f) +
                       block({0.4f, 3.8f, 2}, theme().trim).at(nicheX + 2, 0.6f, -2.4f) +
                       block({0.4f, 3.8f, 2}, theme().trim).at(nicheX - 2, 0.6f, -2.4f) +
                       pathPicture(pathsOf(number), columns, rows, secondRoot)
                           .scaled(pictureScale)
                           .at((nicheX - 2.3f - (size.x + 1) / 2) / 2, Foot / 2, -1.6f),
                   {});
    Prop& door = board.place(name + "Door", block({3.6f, 3.4f, 0.4f}, Lacquer.shaded(0.8f)), {nicheX, 1, -3.5f});
    door.glides({0, -3.6f, 0}).untouchable();
    // The prize leans across the niche, clear of its door.
    board.place(prize, prizeModel, Spot(nicheX, 2.5f, -2.4f).rolled(40)).item(kind).from(close).touch(0.4f);
    from.zoom("zoom" + name, at.moved(0, 0, -4).position);
    return close;
}

/// A stand of rods: its base, a tap target round each rod, the slots up each rod, and its discs. `missing` rods stand
/// only once placed, with their placed rod under their target.
struct StandNames {
    std::string_view stand, door;
    std::vector<std::string_view> targets;
    std::vector<std::vector<std::string_view>> slots;
    std::vector<std::string_view> discs;
    /// By rod: the placed rod that stands there once put in, or empty.
    std::vector<std::string_view> placed;
};

View& buildStand(Scene& scene, View& from, const StandNames& names, const Spot& at, std::string_view zoom,
                 std::string_view camera, std::span<const int> solved) {
    const float rods = float(names.targets.size()), width = rods * 4.4f + 2;
    const float height = float(names.slots[0].size()) * DiscStep + 2.4f;
    // A lifted disc clears the rods' tops: it rises the logic's lift above its slot before it crosses.
    const float rodHeight = 4.2f;
    Prop& stand = scene.place(names.stand, block({width, 4, 5}, theme().stone), at);
    stand.untouchable();
    stand.decorate(post(height + 1.2f, 0.8f).at(width / 2, 4, 1.8f).withMirror() +
                       box({width + 1, 0.6f, 0.8f}, theme().trim).at(0, 4 + height + 1.5f, 1.8f),
                   {});
    View& close = scene.view(camera, Spot(at.moved(0, 12, -19).position).lookingAt(at.moved(0, 5, 0).position));
    for (std::size_t k = 0; k < names.targets.size(); ++k) {
        const float x = (float(k) - (rods - 1) / 2) * 4.4f;
        // A rod's touch is its socket and the rod over it, where its discs lie.
        const float reach = height + 0.6f;
        const bool missing = !names.placed[k].empty();
        Prop& target = stand.place(names.targets[k],
                                   disc(1.9f, 0.3f, theme().trim).tilted(90) +
                                       (missing ? Shape{} : rod({0, 0, 0}, {0, rodHeight, 0}, 0.35f, Bronze)),
                                   {x, 4.15f, 0});
        target.from(close).touch({4, reach, 4}, {0, reach / 2 - 0.1f, 0});
        if (missing)
            stand.place(names.placed[k], rod({0, 0, 0}, {0, rodHeight, 0}, 0.35f, Bronze), {x, 4.2f, 0}).untouchable();
        for (std::size_t j = 0; j < names.slots[k].size(); ++j)
            stand.place(names.slots[k][j], {}, {x, 4.5f + DiscStep * float(j), 0}).untouchable();
    }
    // The discs are laid on their slots by the start, wherever they are bound.
    for (std::size_t d = 0; d < names.discs.size(); ++d) {
        const Shape shape = ring(0.85f, 1.6f, 0.7f, DiscColours[d], DiscSides[d]).tilted(90);
        (names.discs[d] == "B3disc3" ? scene.place(names.discs[d], shape, at) : stand.place(names.discs[d], shape))
            .untouchable();
    }
    // The stand's answer on its back board, and its door on the chest beside it.
    if (!solved.empty()) stand.decorate(stackPicture(solved).scaled(0.8f), {-width / 4 - 0.4f, 2, -2.6f});
    if (!names.door.empty())
        stand.place(names.door, block({3.2f, 3.2f, 0.4f}, Lacquer.shaded(0.8f)), {width / 4 + 0.4f, 0.4f, -2.8f})
            .glides({0, -3.4f, 0})
            .untouchable();
    from.zoom(zoom, at.moved(0, 0, -8).position);
    return close;
}

View& buildStart(Scene& scene) {
    View& start = scene.view("camMain", ahead(0, 0, StartZ), ahead(0, 8, StairsZ));
    const Spot seat = onWay(-6, 0, StartZ - 10).yawed(30);
    scene.decorate(bench(), seat);
    props::pot(scene, "Pot10", onWay(8, 0, StartZ - 6)).from(start);
    props::pot(scene, "Pot12", onWay(-26, 0, StartZ - 22)).from(start);
    return start;
}

/// The key panel at the foot of the stairs: three slots, their keys, the two bolts that the keys draw back, and the
/// lever that raises the stairs as far as the bolts let it. Beside each slot a mark of how far its key lets them rise.
View& buildPanel(Scene& scene, View& start) {
    const Spot at = onWay(7, 0, PanelZ);
    Prop& pedestal = scene.place("MainPanelPedastal", block({8, 5, 3}, theme().stone), at);
    pedestal.untouchable();
    Prop& panel = pedestal.place("MainPanel", props::panel({8, 6}), Spot(0, 8, -1.6f));
    View& close = scene.view("camStairs00", ahead(3, 0, PanelZ + 17), ahead(5, 6, PanelZ - 2));
    panel.from(close).untouchable();
    const float travel = panel.fingerTravel(0.3f, {2.6f, 0, -0.3f}, Vec3::up);
    panel.decorate(props::groove({0, travel}, 3).at(2.6f, -travel / 2, 0));
    Prop& lever = panel.place("handle00", props::handle({0, travel}, {1.6f, 1.2f}), {2.6f, -travel / 2, -0.3f});
    lever.slides({0, travel, 0}).from(close);
    // The bolts across the lever's groove, at its middle and its top stop.
    for (const auto& [name, y] : {std::pair{"MainPanelLock1", 0.25f}, std::pair{"MainPanelLock2", 0.75f}})
        pedestal.place(name, box({1.6f, 0.4f, 0.4f}, Bronze, 0.05f), {4.4f, 8 - travel / 2 + travel * y, -2.1f})
            .slides({1.8f, 0, 0})
            .untouchable();
    for (int k = 0; k < 3; ++k) {
        const float y = 2.2f - 2.2f * float(k);
        Prop& slot = panel.place(numbered("keyTarget", k, 2), props::socket(polygon(4, 0.45f)), {-1.6f, y, -0.3f});
        slot.from(close).touchShape();
        slot.place(numbered("keyPlaced", k, 2), props::key(polygon(4, 0.4f)).shape, {0, 0, -0.3f}).untouchable();
        // A full stair by the first two slots, a half stair by the third.
        panel.decorate(glyphs::numeral(k < 2 ? 2 : 1, Gold).scaled(0.8f), {-3.3f, y, -0.3f});
    }
    start.zoom("zoomStairs00", ahead(4, 0, PanelZ + 6));

    // The stairs rise out of their pit to the terrace at the half stop, and past it at the top stop, where the
    // portal's key comes up on their foot.
    Prop& flight = scene.place("stairs",
                               steps(12, Terrace1, Terrace1Front - StairsZ + 6).yawed(180) +
                                   block({12, StairsRise, 6}, theme().stone.shaded(0.8f)).at(0, -StairsRise, 0),
                               onWay(0, -Terrace1, StairsZ));
    flight.glides({0, StairsRise, 0}).untouchable();
    flight.place("portalKeyPickup", props::portalKey(), Spot(0, -6, -3.4f).tilted(-20))
        .item(L::itemKinds[L::Items::PortalKey])
        .from(close);
    close.zoom("zoomPlateau00", ahead(0, Terrace1, Terrace1Front - 2));
    return close;
}

/// The first terrace: the portal on its left, and to the right the crossing to the second board and stand, and the
/// stair up to the second terrace behind its gate.
void buildTerrace1(Scene& scene) {
    View& top = scene.view("camPlateau00", ahead(0, Terrace1, Plateau00Z), ahead(0, Terrace1 + 6, -40));
    View& portalView = scene.view("camPortal", ahead(-10, Terrace1, -10), ahead(-14, Terrace1 + 10, -30));
    episode4::portal(portalView, onWay(-14, Terrace1, -30));
    top.zoom("zoomPortal", ahead(-10, Terrace1, -20));
    props::pot(scene, "Pot20", onWay(-4, Terrace1, -22)).from(portalView);
    props::pot(scene, "Pot21", onWay(-22, Terrace1, -20)).from(portalView);

    top.zoom("zoomCross00", ahead(CrossX, Terrace1, CrossZ + 4));
    for (int i = 0; i < 3; ++i)
        scene.via("zoomCross00", i,
                  ahead(CrossX * float(i + 1) / 4, Terrace1 + View::EyeHeight, Plateau00Z - 4 * float(i)),
                  ahead(CrossX, Terrace1 + 6, Boards2Z));
    View& cross = scene.view("camCross00", ahead(CrossX, Terrace1, CrossZ), ahead(CrossX, Terrace1 + 6, Boards2Z - 10));
    buildBoard(scene, cross, 2, onWay(CrossX - 12, Terrace1, Boards2Z).yawed(20), 4, 4, -1, "B2rod1Pickup",
               Model{rod({0, -2, 0}, {0, 2, 0}, 0.35f, Bronze)}, L::itemKinds[L::Items::Rod2]);
    View& stand2 =
        buildStand(scene, cross,
                   {"B2",
                    "",
                    {"B2target0", "B2target1", "B2target2"},
                    {{"B2slotL0", "B2slotL1", "B2slotL2"},
                     {"B2slotM0", "B2slotM1", "B2slotM2"},
                     {"B2slotR0", "B2slotR1", "B2slotR2"}},
                    {"B2disc0", "B2disc1", "B2disc2"},
                    {"B2rod1Placed", "B2rod0Placed", ""}},
                   onWay(CrossX + 13, Terrace1, Boards2Z).yawed(-20), "zoomB2", "camB2", L::hanoiPuzzleCorrect2);
    // The gate at the head of the stair to the second terrace, which the second stand opens.
    Prop& wall = scene.place("wall", episode4::wall(16, 14, 3).at(12, 0).withMirror() + gateway(8.4f, 17),
                             onWay(CrossX, Terrace2, GateZ));
    wall.untouchable();
    wall.place("doorTriM", block({8, 15, 0.8f}, Lacquer.shaded(0.7f)), {0, 0, 0}).glides({0, -15.5f, 0}).untouchable();
    View& stair = scene.view("camStairs01", ahead(CrossX, Terrace1, GateZ + 14), ahead(CrossX, Terrace2 + 5, GateZ));
    cross.zoom("zoomStairs01", ahead(CrossX, Terrace1, GateZ + 8));
    (void)stand2;
    stair.zoomArea("zoomPlateau01", onWay(CrossX, Terrace2 + 7, GateZ - 0.6f), {8, 14, 1});
    scene.via("viaPlateau00", ahead(CrossX, Terrace2 + View::EyeHeight, GateZ - 2), ahead(CrossX, Terrace2 + 6, -80));
    props::pot(scene, "Pot22", onWay(CrossX + 4, Terrace1, CrossZ - 2)).from(cross);
    props::pot(scene, "Pot13", onWay(CrossX - 6, Terrace1, CrossZ - 6)).from(cross);
}

/// The second terrace: the boulder over the stair, the third board and stand, the hint lever with its shrine, and the
/// hall with the last board and the lift.
void buildTerrace2(Scene& scene) {
    View& top = scene.view("camPlateau01", ahead(CrossX, Terrace2, Plateau01Z), ahead(CrossX, Terrace2 + 6, HallZ));
    Prop& boulder = scene.place("rockBlock", mossyRock(5, 1.2f), onWay(CrossX + 10, Terrace2, Terrace2Front - 4));
    boulder.moves(
        [](float value) {
            // It rolls along behind the wall to the gateway, through it over the sunken gate, and drops onto the
            // stair.
            const float t = clamp01(value), along = clamp01(t / 0.45f), through = clamp01((t - 0.45f) / 0.25f);
            const float drop = clamp01((t - 0.7f) / 0.3f);
            return Spot(Vec3{-10 * along, -(Terrace2 - Terrace1) * drop * drop, -4 * through - 4 * drop});
        },
        30);
    scene.view("camPlateau01Cinematic", ahead(CrossX, Terrace2 + 4, Plateau01Z + 6), ahead(CrossX, Terrace2, HallZ));
    // The boulder is watched from behind its way, as it rolls through the gateway and drops onto the stair.
    scene.view("camPlateau01RockCinematic", ahead(CrossX - 2, Terrace2 + 2, Plateau01Z - 6),
               ahead(CrossX + 2, Terrace1 + 2, GateZ + 6));
    scene.via("viaA3_0", ahead(CrossX - 8, Terrace2 + View::EyeHeight, Plateau01Z - 4),
              ahead(4, Terrace2 + 6, Boards3Z));
    buildBoard(scene, top, 3, onWay(6, Terrace2, Boards3Z).yawed(-20), 5, 4, -1, "B3rod0Pickup",
               Model{rod({0, -2, 0}, {0, 2, 0}, 0.35f, Bronze)}, L::itemKinds[L::Items::Rod3]);
    View& stand3 = buildStand(scene, top,
                              {"B3",
                               "B3door",
                               {"B3target0", "B3target1", "B3target2"},
                               {{"B3slotL0", "B3slotL1", "B3slotL2", "B3slotL3"},
                                {"B3slotM0", "B3slotM1", "B3slotM2", "B3slotM3"},
                                {"B3slotR0", "B3slotR1", "B3slotR2", "B3slotR3"}},
                               {"B3disc0", "B3disc1", "B3disc2", "B3disc3"},
                               {"", "B3rod0Placed", ""}},
                              onWay(29, Terrace2, Boards3Z + 5).yawed(-20), "zoomB3", "camB3", {});
    Prop& handlePrize =
        scene.place("handlePickup", props::leverArm(2.4f), scene["B3"].world(Spot(3, 1.4f, -2.3f).rolled(90)));
    handlePrize.item(L::itemKinds[L::Items::Handle]).from(stand3).touchShape();
    // The third page behind the little door in the stand's side.
    scene["B3"]
        .place("B3doorNote3", block({2.4f, 2.4f, 0.3f}, Lacquer), {-5.6f, 1.4f, -2.7f})
        .glides({0, -2.6f, 0})
        .untouchable();
    scene.place("note3", props::note(), scene["B3"].world(Spot(-5.6f, 1.4f, -2.4f).tilted(-80))).from(stand3);
    // On the stand's face beside the little door, what opens it: the middle rod's three discs, and the triangle carried
    // four times between the outer rods.
    Shape sign =
        plate(rectangle(6, 5.4f, 0.4f), 0.3f, theme().panel) + props::noteSign().scaled(0.8f).at(-2.2f, 2, -0.3f);
    for (int j = 0; j < 3; ++j)
        sign += discShape(L::hanoiPuzzleCorrectNote[std::size_t(j)], 0.45f)
                    .tilted(-90)
                    .at(0, -1.6f + 0.8f * float(j), -0.3f);
    sign += discShape(2, 0.45f).tilted(-90).at(-2, -1.6f, -0.3f) +
            glyphs::arrow(Gold).scaled(0.6f).at(-0.4f, 1.4f, -0.3f) +
            glyphs::numeral(4, Gold).scaled(0.8f).at(1.6f, 1.6f, -0.3f);
    scene["B3"].decorate(sign.scaled(0.7f), Spot(-1.2f, 2, -2.5f));

    // The lever and the shrine whose shutters open on the last stand's answer.
    View& lever =
        scene.view("camHouseLever", ahead(CrossX, Terrace2, LeverZ + 13), ahead(CrossX, Terrace2 + 5, LeverZ - 4));
    top.zoom("zoomHouseLever", ahead(CrossX, Terrace2, LeverZ + 6));
    scene.via("viaHouseLever0", ahead(CrossX + 2, Terrace2 + View::EyeHeight, LeverZ + 20),
              ahead(CrossX, Terrace2 + 5, LeverZ));
    const Spot leverAt = onWay(CrossX + 4, Terrace2, LeverZ);
    Prop& base = scene.place("leverBase", block({2, 5, 2}, theme().stone), leverAt);
    base.from(lever).untouchable();
    // Seen from the side of the terrace the grip's arc is foreshortened, so the lever swings wider to keep under the
    // finger.
    const float swing = base.fingerSwing(-1, 5, Spot(0, 5, -1.2f)) * 1.5f;
    Prop& arm =
        base.place("handle", props::leverArm(5) + props::leverGrip().at(0, 5), Spot(0, 5, -1.2f).rolled(-swing / 2));
    arm.swings(swing, towardsViewer).from(lever).touchShape();
    arm.place("handleFw", {}, {0, 5, -0.6f}).untouchable();
    const Spot shrine = onWay(CrossX - 4, Terrace2, LeverZ - 4);
    scene.decorate(block({9, 12, 3}, theme().stone) + roof(11, 5, 2).at(0, 12, 0), shrine);
    for (int i = 0; i < 4; ++i)
        scene
            .place(numbered("B3hint", i), discShape(L::hanoiPuzzleCorrect3[std::size_t(i)], 0.8f).tilted(-90),
                   shrine.moved(0, 2.2f + 1.6f * float(i), -1.2f))
            .glides({0, 0, -1.2f})
            .untouchable();
    for (int i = 4; i < 8; ++i)
        scene
            .place(numbered("B3hint", i), glyphs::chevron(Gold).scaled(0.6f).rolled(180),
                   shrine.moved(3.2f, 2.2f + 1.6f * float(i - 4), -1.6f))
            .glides({0, 0, -0.6f})
            .untouchable();
    scene.place("HintDoor1", block({3.2f, 8, 0.4f}, Lacquer.shaded(0.8f)), shrine.moved(-1.6f, 1.6f, -1.9f))
        .slides({-3.2f, 0, 0})
        .untouchable();
    scene.place("HintDoor2", block({3.2f, 8, 0.4f}, Lacquer.shaded(0.8f)), shrine.moved(1.6f, 1.6f, -1.9f))
        .slides({3.2f, 0, 0})
        .untouchable();

    // The hall, its last board, and the lift at its far side.
    // The hall stands far enough behind the last board that its eaves cross no row of it, seen from its views.
    scene.decorate(hall(32, 24, 22), onWay(HallX, Terrace2, HallZ - 8));
    lever.zoomArea("zoomHouse", onWay(HallX - 2, Terrace2 + 6, HallZ + 8.5f), {8, 12, 1});
    // The hall's view stands back on the terrace, just inside its rim by the lift, so that the last board is seen whole
    // before the hall, with the pots and the lift's landing beside it; the last stand keeps far enough to its left that
    // its posts pass at the edge of the view, clear of the board.
    scene.via("viaHouse00", ahead(HallX + 8, Terrace2 + View::EyeHeight, HallZ + 36),
              ahead(HallX, Terrace2 + 6, HallZ - 10));
    View& house =
        scene.view("camHouse", ahead(HallX + 15, Terrace2, HallZ + 38), ahead(HallX + 7, Terrace2 + 7, HallZ + 8));
    buildBoard(scene, house, 4, onWay(HallX + 8, Terrace2, HallZ + 10).yawed(10), 6, 4, 22, "keyPickup01",
               props::key(polygon(4, 0.6f)), L::itemKinds[L::Items::Key2]);
    props::pot(scene, "Pot40", onWay(HallX - 9, Terrace2, HallZ - 6)).from(house);
    props::pot(scene, "Pot41", onWay(HallX + 6, Terrace2, HallZ + 2)).from(house);

    Prop& lift = scene.place("tunnelLift", props::lift(4), onWay(LiftX, Terrace2, LiftTopZ));
    lift.glides({0, -Terrace2, -(LiftFootZ - LiftTopZ)}).untouchable();
    house.zoom("zoomLiftPortal", ahead(LiftX - 6, Terrace2 + 4, LiftTopZ));
    View& inLift = scene.view("camLiftPortal", ahead(LiftX, Terrace2, LiftTopZ + 3),
                              ahead(LiftX - 46, Terrace2 - 20, LiftTopZ + 3));
    Prop& pedestal = lift.place("liftPanelPedastal", block({1.6f, 8, 1.6f}, theme().stone), Spot(-6, 0, -3).yawed(-90));
    pedestal.untouchable();
    Prop& socket = pedestal.place("liftPanelTarget", props::socket(polygon(4, 0.7f)), {0, 7, -0.9f});
    socket.from(inLift).touchShape();
    // The socket is seen from above, its slot foreshortened: the handle travels further to keep under the finger.
    const float travel = socket.fingerTravel(0.5f, {-2.1f, 0, -0.4f}, Vec3::up) * 1.3f;
    socket.place("handlePlaced", props::handle({0, travel}, {1, 1}), {-2.1f, 0, -0.4f})
        .slides({0, -travel, 0})
        .from(inLift);
    scene.place("tunnelExit", block({10, 8, 1}, theme().trim), onWay(LiftX, 0, LiftFootZ - 6))
        .glides({0, -8, 0})
        .untouchable();
    scene["zoomStairs00"].alsoFrom(inLift);
}

/// The meadow's rock with the second page under it, the pots by the way, and the scenery that the bindings name.
void buildDecor(Scene& scene, View& start) {
    const Spot rockAt = onWay(-6, 0, StartZ - 20);
    scene.decorate(block({3, 0.5f, 2.6f}, theme().stone), rockAt);
    scene.place("RockMover", mossyRock(9, 0.95f), rockAt).from(start).touchShape().glides({9, 0, 2});
    scene.place("note2", props::note(), rockAt.moved(0, 0.35f, 0).tilted(80)).from(start).touchShape();
    // The first page lies on the ground at the foot of a pot by the path, on the side away from the rock.
    Prop& holding = props::potHolding(scene, "Pot30", onWay(-4, 0, StartZ - 30), "note1");
    holding.from(start);
    holding.place("note1", props::note(), Spot(-3.2f, 0.06f, -1.2f).tilted(90).yawed(-25)).from(start).touchShape();
    props::pot(scene, "Pot31", onWay(9, 0, StartZ - 28)).from(start);
    struct Piece {
        const char* name;
        Shape shape;
        Spot at;
    };
    const Piece pieces[] = {
        {"rock0", mossyRock(2, 1.4f), onWay(-30, 0, StartZ - 30)},
        {"BigCliff01", mossyRock(6, 6), onWay(-70, 0, -60)},
        {"treeWhite04Decimate", maple(4, 1.2f), onWay(-60, 0, 10)},
        {"treeWhite10Decimate", maple(5, 1.1f), onWay(70, 0, 0)},
        {"treeWhiteL11Decimate", maple(6, 1.3f), onWay(-50, 0, -100)},
        {"treeWhiteL11", maple(1, 0.9f), onWay(-8, Terrace1, -36)},
        {"treeWhite10", maple(2, 0.8f), onWay(32, 0, StartZ - 2)},
        {"treeWhite04", maple(3, 0.8f), onWay(-26, Terrace2, -90)},
        {"landMass02", mossyRock(7, 8), onWay(90, -6, -140)},
        {"landMass05", mossyRock(8, 9), onWay(-100, -6, -160)},
        {"heap0", leafLitter(3, 30, 5).scaled({1, 6, 1}), onWay(16, 0, StartZ - 12)},
        {"rockSmall", mossyRock(3, 0.6f), onWay(-20, 0, StartZ - 4)},
        {"PaintGrassLP0", mapleShrub(2), onWay(24, 0, BoardsZ + 6)},
        {"PaintGrass0", mapleShrub(3), onWay(-26, 0, BoardsZ + 4)},
        {"leaves0", leafLitter(10, 40, 3), onWay(0, 0.05f, StartZ - 12)},
        {"leaves1", leafLitter(8, 30, 4), onWay(CrossX, Terrace1 + 0.05f, CrossZ - 4)},
        {"SpearPlant0", mapleShrub(4), onWay(36, Terrace2, Plateau01Z - 2)},
        {"SpearPlantPot0", basin(1.6f), onWay(36, Terrace2, Plateau01Z + 3)},
        {"coinSmall", disc(0.4f, 0.1f, Gold), onWay(30, Terrace2, Plateau01Z + 3)},
    };
    for (const Piece& piece : pieces) scene.place(piece.name, piece.shape, piece.at).untouchable();
    scene.unseen({"SpadeInventory"});
}
} // namespace

template <>
void buildLevelScene<124>() {
    Scene scene(124, L::bindings, L::zooms, drizzle);
    buildLand(scene);
    View& start = buildStart(scene);
    buildBoard(scene, start, 1, onWay(-12, 0, BoardsZ).yawed(20), 3, 3, -1, "keyPickup00", props::key(polygon(4, 0.6f)),
               L::itemKinds[L::Items::Key1]);
    buildStand(scene, start,
               {"B1",
                "B1door",
                {"B1target0", "B1target1"},
                {{"B1slotL0", "B1slotL1"}, {"B1slotR0", "B1slotR1"}},
                {"B1disc0", "B1disc1"},
                {"", ""}},
               onWay(12, 0, BoardsZ).yawed(-20), "zoomB1", "camB1", L::hanoiPuzzleCorrect1);
    scene["B1"]
        .place("B2rod0Pickup", rod({0, 0, 0}, {0, 3, 0}, 0.35f, Bronze), Spot(3.6f, 1.6f, -2.2f).rolled(90))
        .item(L::itemKinds[L::Items::Rod1])
        .from(scene.destination("zoomB1"))
        .touch({1.2f, 3.4f, 1.2f}, {0, 1.5f, 0});
    buildPanel(scene, start);
    buildTerrace1(scene);
    buildTerrace2(scene);
    buildDecor(scene, start);
    scene.finish();
}

} // namespace tolvane
