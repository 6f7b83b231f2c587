#include "levels/episode2/23/Level23.h"
#include "scenery/Accent.h"
#include "scenery/Ambience.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode2.h"
#include "scenery/world/Landforms.h"
#include "scenery/world/Nature.h"

#include <fmt/core.h>

#include <map>

// The serpent temple in the hillside over the pool. Steps climb from the forest to a terrace, where the first door
// carries a board of stone snakes; behind it a cave runs into the hill to a door held by two columns, and a hall with
// a lever wheel that winds up a liana door. Above, the second snake door opens on the plateau: two more boards and a
// track of rotators, three lids over their buttons, and a round pool whose three wheels keep the key. Across a cleft a
// last door and a draw bridge lead to the portal.
namespace tolvane {
namespace {

using namespace solids;
using L = Level23;
using Items = Level23::Items;
using Direction = Level23::Direction;

constexpr float Pitch = L::SNAKE_TO_TRAVEL;
constexpr float BoardWidth = Pitch * L::Columns, BoardHeight = Pitch * L::Rows;
/// How high a door's board stands over its foot, where its button is.
constexpr float BoardRaise = 4.5f, DoorHeight = BoardHeight + BoardRaise + 1.8f;
/// The height on a door that its view looks at: the middle of its board and button together.
constexpr float DoorMiddle = (DoorHeight + 0.5f) / 2;
constexpr float MainZ = 80, StepsZ = 50, TerraceZ = 28, TerraceY = 8, DoorOneZ = 0;
constexpr float CaveZ = -30, CaveDoorZ = -58, HallZ = -82, LianaDoorZ = -96, DoorTwoZ = -130, DoorTwoY = TerraceY;
constexpr float PlateauY = 30, PlateauZ = -140, BoardsZ = -190, PoolZ = -176, CleftX = -56, CleftZ = -170,
                PortalZ = -210;

/// Where a cell of a board lies on its face, the board's middle at the origin and its rows running down.
Vec2 cellOn(int cell) {
    const int row = cell / L::Columns, column = cell % L::Columns;
    return {(float(column) - 3) * Pitch, (4 - float(row)) * Pitch};
}
/// The way a grid direction runs on a board's face.
Vec3 directionOn(Direction direction) {
    switch (direction) {
    case Direction::Down: return Vec3::down;
    case Direction::Left: return Vec3::left;
    case Direction::Up: return Vec3::up;
    case Direction::Right: return Vec3::right;
    }
    return Vec3::down;
}

/// A snake's sign: one, two or three jade dots, on its head and on its own mark.
Shape snakeSign(int snake, float size = 1) {
    return glyphs::pips(snake, episode2::Jade).scaled(0.9f * size);
}

/// A serpent's head, pointing along +y of the board, its sign on its crown as large as the crown holds, to be matched
/// with its mark from across the board, and dark eyes that are not taken for its dots. The heads that a tap turns wear
/// the accent; the last snake's, which only its rotators drive, is of stone.
Shape headShape(int snake, Color color = Accent) {
    return box({2.1f, 2.2f, 1.3f}, color, 0.4f) +
           taperedBlock({2.1f, 1.2f, 1.3f}, 0.5f, color.shaded(0.9f)).rolled(0).at(0, 1.1f) +
           disc(0.22f, 0.1f, theme().panel, 8).at(-0.6f, 1.4f, -0.66f) +
           disc(0.22f, 0.1f, theme().panel, 8).at(0.6f, 1.4f, -0.66f) + snakeSign(snake, 1.3f).at(0, -0.3f, -0.7f);
}

/// A body drum: round, so that it reads the same whichever way it rolls.
Shape segmentShape() {
    return ball(0.75f, theme().stone.shaded(0.95f), 1) +
           ring(0.35f, 0.55f, 0.2f, episode2::Jade.shaded(0.6f), 12).at(0, 0, -0.68f);
}

/// A board of cells cut in a slab, its walls standing proud and each snake's mark in the cell where it must stop.
/// The terrace, with a slot across it under the first door, into which the door and its board sink as it opens.
Shape terrace() {
    constexpr float Back = -(TerraceZ + 6), Front = 6, SlotBack = -3, SlotFront = 0.2f, Half = 30;
    constexpr float Jamb = BoardWidth / 2 + 2;
    const auto part = [](float left, float right, float back, float front) {
        const Vec3 middle{(left + right) / 2, 0, (back + front) / 2};
        return block({right - left, TerraceY, front - back}, theme().stone).at(middle) +
               box({right - left + 0.6f, 0.5f, front - back + 0.6f}, theme().trim, 0.1f).at(middle + Vec3{0, TerraceY});
    };
    return part(-Half, Half, Back, SlotBack) + part(-Half, Half, SlotFront, Front) +
           (part(Jamb, Half, SlotBack, SlotFront)).withMirror();
}

Shape boardFace(const L::Grid& grid) {
    Shape face = plate(BoardWidth + 1.6f, BoardHeight + 1.6f, 0.6f, theme().panel, 0.2f).at(0, 0, 0.4f);
    for (int cell = 0; cell < L::Cells; ++cell) {
        const Vec2 at = cellOn(cell);
        const int value = grid[std::size_t(cell)];
        if (value == L::WallCell)
            face += box({Pitch - 0.15f, Pitch - 0.15f, 1.2f}, theme().stone.shaded(0.85f), 0.15f)
                        .at(at.x, at.y - Pitch / 2, -0.5f);
        else
            face += plate(Pitch - 0.35f, Pitch - 0.35f, 0.1f, theme().trim, 0.05f).at(at.x, at.y, 0);
        // A mark stands proud of the slab's face, its dots proud of its ring, so that neither sinks into the stone.
        if (value > L::TargetCode)
            face += ring(0.9f, 1.2f, 0.1f, episode2::Jade, 16).at(at.x, at.y, -0.3f) +
                    snakeSign((value - L::TargetCode) / 10, 1.6f).at(at.x, at.y, -0.45f);
    }
    return face;
}

/// Heads and drums are small enough in their cells that a head crawling into a cell that another snake's drum leaves
/// sideways in the same move, or turning towards a neighbour, keeps clear of it.
constexpr float HeadSize = 0.5f;

/// A board's snakes: the heads on their start cells, facing their way, and the drums of each body waiting hidden under
/// its head, so that each move draws the next one out and carries every other onto the place of the one before.
void placeSnakes(Prop& group, int context, const std::vector<std::string>& tailGroups, const View& view) {
    const L::Grid& grid = L::startingGrids[std::size_t(context)];
    const std::array<std::array<Direction, 3>, 4> facings{{{Direction::Down, Direction::Down, Direction::Down},
                                                           {Direction::Down, Direction::Down, Direction::Down},
                                                           {Direction::Right, Direction::Right, Direction::Right},
                                                           {Direction::Down, Direction::Left, Direction::Up}}};
    std::map<std::string, Prop*> groups;
    for (const std::string& name : tailGroups) groups[name] = &group.place(name, {}, {}).untouchable();
    const int snakes = context == 0 ? 2 : 3;
    std::array<Vec2, 3> starts{};
    for (int n = 0; n < snakes; ++n) {
        const int cell = int(std::find(grid.begin(), grid.end(), 10 * (n + 1)) - grid.begin());
        const Vec2 at = cellOn(cell);
        starts[std::size_t(n)] = at;
        const Vec3 way = directionOn(facings[std::size_t(context)][std::size_t(n)]);
        const std::string headName = fmt::format("Snake{}Head{}",
                                                 context == 0   ? 1
                                                 : context == 1 ? 2
                                                                : context + 2,
                                                 n + 1);
        // The head is turned in the board's face to point its way, and crawls along its own forward axis; it turns
        // about the face's normal, towards the viewer, a quarter a tap, down, left, up and right in turn.
        const Quat pointing = way == Vec3::down ? Quat::angleAxis(180, Vec3::forward) : Quat::fromTo(Vec3::up, way);
        // A fingertip's room round the head across the board's face, and none out of it: seen at a slant, a box that
        // stood proud of the head would reach over the head in the next cell.
        const Shape head = headShape(n + 1).scaled(HeadSize);
        const Bounds bounds = head.bounds();
        group.place(headName, head, Spot(at.x, at.y, -1).turned(pointing))
            .orient(Vec3::up, Vec3::back, Vec3::forward, Vec3::up)
            .touch(bounds.size() + Vec3{0.8f, 0.8f, 0}, bounds.center())
            .from(view);
    }
    // The drums, named GameBSnakeNTailK, go into the groups that the bindings hold them in.
    const std::string prefix = group.path() + ".";
    for (const Binding& binding : L::bindings) {
        const std::string_view path = binding.path;
        if (!path.starts_with(prefix)) continue;
        const std::string_view rest = path.substr(prefix.size());
        const std::size_t dot = rest.find('.');
        if (dot == std::string_view::npos) continue;
        const std::string_view name = rest.substr(dot + 1);
        const int snake = name[10] - '1';
        const Vec2 at = starts[std::size_t(snake)];
        groups.at(std::string(rest.substr(0, dot)))->place(name, segmentShape(), Spot(at.x, at.y, -1)).untouchable();
    }
}

/// A bronze gear facing the viewer, with a notch on its rim so that its spin shows.
Shape gearShape() {
    Shape gear = ring(0.6f, 1.8f, 0.5f, episode2::Bronze, 12);
    for (int n = 0; n < 8; ++n) {
        const Vec2 tooth = onCircle(1.95f, 45 * float(n));
        gear += box({0.4f, 0.4f, 0.5f}, episode2::Bronze, 0.05f).at(tooth.x, tooth.y);
    }
    return gear + disc(0.25f, 0.6f, episode2::Jade, 8).at(0, 1.2f, -0.1f);
}

Prop& startButton(Prop& on, std::string_view name, const Spot& at, const View& view) {
    on.decorate(props::buttonFrame(1.1f, 8), at);
    return on.place(name, props::button(1.1f, glyphs::chevron(theme().ink).rolled(180).scaled(0.8f), 8), at).from(view);
}

void buildLand(Scene& scene) {
    Terrain land = episode2::ground({0, -60}, 260, 23);
    // The forest floor lies level from the path's end to the foot of the hill, and no tree grows on the way.
    land.pad(ahead(0, 0, (MainZ + TerraceZ) / 2 + 10), 90, MainZ - TerraceZ + 50)
        .path({ahead(0, 0, MainZ + 40), ahead(0, 0, StepsZ)});
    land.keepClear({0, MainZ + 30}, {0, -20}, 30);
    scene.decorate(episode2::dress(land, 50));
    episode2::sky(scene, south, 23);
    // The hill that the temple is cut into rises behind the terrace, and the plateau is its top.
    // The hill closes round the cave on either side, and its top is the plateau beyond the second door.
    scene.decorate((landforms::cliff(70, TerraceY + 30, 23).at(60, 0)).withMirror(), onWay(0, 0, -12));
    scene.decorate((block({60, PlateauY + 6, 130}, theme().rock).at(56, 0)).withMirror(), onWay(0, 0, -70));
    scene.decorate(block({170, PlateauY, 130}, theme().rock), onWay(0, 0, -200));
    scene.emit(effects::motes({80, 14, 80}, Color::hex(0xfff0c0)), onWay(0, 10, MainZ - 20));
    ambience::birds(scene, onWay(0, 90, -200), 60, theme().trim);
    ambience::butterflies(scene, onWay(6, 6, MainZ - 12), 14, theme().blossom);
}

View& buildApproach(Scene& scene) {
    // The temple is first seen from among the ferns off the path, across it to the steps, with the fallen drums of a
    // column that once stood by the way lying on its far side.
    View& main = scene.view("camMain", ahead(-8, 0, MainZ + 2), ahead(4, 6, StepsZ - 4));
    scene.decorate(episode2::fallenColumn(16, 23), onWay(13, 0, MainZ - 26).yawed(35));
    scene.decorate(episode2::canopyTree(23).scaled(0.8f), onWay(-17, 0, MainZ - 42));
    View& steps = scene.view("camStepsFirst", ahead(0, 0, StepsZ + 10), ahead(0, 4, TerraceZ + 8));
    main.zoom("stepsFirstZoom");
    // The steps climb away from the forest to the terrace's edge.
    scene.decorate(buildings::stairs(16, TerraceY, 14), onWay(0, 0, StepsZ - 2).facing(south));
    scene.decorate(terrace(), onWay(0, 0, 0));
    scene.decorate(episode2::stele(3, 4), onWay(-7, 0, MainZ - 14));
    scene.place("note1", props::note(), onWay(-7, 3.4f, MainZ - 13.1f).tilted(-15)).from(main);
    props::pot(scene, "pot70", onWay(5, 0, MainZ - 16)).from(main);
    props::pot(scene, "pot2", onWay(-8, TerraceY, TerraceZ + 4)).from(steps);
    // The knife lies on a block at the foot of the steps.
    scene.decorate(block({4, 4.4f, 3}, theme().stone), onWay(4, 0, StepsZ));
    // Its blade is drawn across its face, and the knife laid face up, so that its slot shows it side on.
    scene
        .place("knife",
               Model{(box({3, 0.3f, 0.1f}, theme().metal, 0.05f) +
                      box({1.2f, 0.5f, 0.4f}, theme().wood, 0.1f).at(-1.8f, 0, 0))
                         .rolled(-30)},
               onWay(4, 4.6f, StepsZ).yawed(-60).tilted(90))
        .touch(0.6f)
        .from(steps)
        .item(L::itemKinds[Items::Knife], 0.85f);
    return steps;
}

View& buildTerrace(Scene& scene, View& steps) {
    View& terrace = scene.view("camStairsMiddle", ahead(0, TerraceY, TerraceZ + 6), ahead(0, TerraceY + 5, DoorOneZ));
    steps.zoom("doorFirstZoom");
    // The note's rock, and a coil of liana left on a block.
    const Spot rock = onWay(6, TerraceY, TerraceZ - 14);
    // Rolled aside, it shows the letter behind it.
    // The rock and the coil before it are touched by their own shapes: a box round the coil, which lies flat, would
    // stand up over the rock behind it, and one round the rock over the waymark that it is rolled beside.
    scene.place("noteRock", nature::boulders(2).scaled(0.5f), rock).glides({-6, 0, 0}).touchShape().from(terrace);
    scene.place("RockFormation1", nature::boulders(5).scaled(0.8f), rock.moved(4, 0, -3)).untouchable();
    // The letter keeps a fingertip's room round its sheet, short of the rock that rolls past it.
    scene.place("note2", props::note(), rock.moved(0, 0.3f, 1.8f).tilted(80)).untouchable().touch(0.3f).from(terrace);
    scene.decorate(block({3, 3, 3}, theme().stone), onWay(3.5f, TerraceY, TerraceZ - 6));
    // The coil faces its own front and lies face up, so that its slot shows it as the ring it is.
    scene
        .place("lianaUp", Model{ring(0.8f, 1.4f, 0.5f, theme().foliage, 12)},
               onWay(3.5f, TerraceY + 3.3f, TerraceZ - 6).tilted(90))
        .touchShape()
        .from(terrace)
        .item(L::itemKinds[Items::Liana], 0.75f);
    props::pot(scene, "pot31", onWay(-14, TerraceY, TerraceZ - 4)).from(terrace);
    props::pot(scene, "pot69", onWay(16, TerraceY, TerraceZ - 2)).from(terrace);

    // The tree to the right, from whose branch the column handle hangs on a liana.
    View& tree =
        scene.view("camHandleTree", ahead(-6, TerraceY, TerraceZ - 14), ahead(-24, TerraceY + 8, TerraceZ - 18));
    // Its mark is touched on its ring alone, which the rolled rock comes to lie beside.
    terrace.closeZoom("handleTreeZoom");
    scene.via("camTreeStartVia1", ahead(-3, TerraceY + 4, TerraceZ - 2), ahead(-24, TerraceY + 8, TerraceZ - 18));
    scene.decorate(episode2::canopyTree(3), onWay(-30, TerraceY, TerraceZ - 20));
    const Spot hang = onWay(-24, TerraceY + 10, TerraceZ - 16);
    scene.place("knifeLianaArea", Model{rod({0, 0, 0}, {0, 6, 0}, 0.2f, theme().foliage)}, hang).touch(0.8f).from(tree);
    Prop& cut = scene.place("empAnimationCut", {}, hang).untouchable();
    // The handle is modelled round its middle, its knob on the arm's end, so that it sits inside its slot.
    cut.place("handleBridgeLeft",
              Model{(box({0.6f, 4, 0.6f}, theme().wood, 0.1f) + ball(0.7f, episode2::Bronze).at(0, 2.3f)).at(0, -0.5f)},
              Spot(0, -2.5f, 0))
        .glides({0, -3.8f, 0})
        .touch(0.6f)
        .from(tree)
        .item(L::itemKinds[Items::Handle], 0.75f);
    props::pot(scene, "pot4", onWay(-20, TerraceY, TerraceZ - 14)).from(tree);
    return terrace;
}

View& buildDoorOne(Scene& scene, View& terrace) {
    View& view =
        scene.view("camDoorFirst", ahead(0, TerraceY, DoorOneZ + 28), ahead(0, TerraceY + DoorMiddle, DoorOneZ));
    const Spot front = onWay(0, TerraceY, DoorOneZ);
    // The door stands close before the terrace: one steps up to its board by tapping it.
    terrace.zoomArea("doorFirst2Zoom", front.moved(0, DoorHeight / 2, -1.5f), {BoardWidth + 4, DoorHeight, 1});
    scene.via("camDoor1Via1", ahead(0, TerraceY + 14, TerraceZ), ahead(0, TerraceY + 12, DoorOneZ));
    scene.decorate(episode2::gateway(BoardWidth + 4, DoorHeight + 0.4f) +
                       (episode2::wall(40, DoorHeight + 4, 5).at(BoardWidth / 2 + 24, 0)).withMirror(),
                   front);
    Prop& handler = scene.place("doorHandler1", {}, front.moved(0, 0, -0.6f)).untouchable();
    Prop& door = handler.place("door1", block({BoardWidth + 3.6f, DoorHeight, 1.2f}, theme().stone), {});
    door.glides({0, -DoorHeight - 0.4f, 0}).untouchable();
    Prop& holder = door.place("SnakePuzzle", {}, Spot(0, BoardHeight / 2 + BoardRaise, -0.7f)).untouchable();
    holder.decorate(boardFace(L::startingGrids[0]));
    Prop& snakes = holder.place("Snakes", {}, {}).untouchable();
    placeSnakes(snakes, 0, {"Snake1Tails", "Snake2Tails"}, view);
    startButton(door, "BtnStart1", Spot(0, BoardRaise / 2, -0.8f), view);
    scene.attach("FallingSand3", {}, front.moved(0, DoorHeight + 0.4f, -1))
        .object()
        .add<ParticleSystem>(episode2::fallingGrit(BoardWidth, 3));
    return view;
}

View& buildCave(Scene& scene, View& doorOne) {
    View& enter = scene.view("camCaveEnter", ahead(0, TerraceY, DoorOneZ - 6), ahead(0, TerraceY + 6, CaveDoorZ));
    doorOne.zoom("caveEnterZoom");
    View& inside = scene.view("camCaveInside", ahead(0, TerraceY, CaveDoorZ + 30), ahead(0, TerraceY + 4, CaveDoorZ));
    enter.zoom("caveInsideZoom");
    scene.via("camCaveInsideAction", ahead(0, TerraceY + 4, CaveDoorZ + 34), ahead(0, TerraceY + 7, CaveDoorZ));
    // The cave's walls and roof.
    const Spot mid = onWay(0, TerraceY, (DoorOneZ + CaveDoorZ) / 2);
    scene.decorate(
        (block({6, 26, 70}, theme().rock).at(18, 0)).withMirror() + block({42, 4, 62}, theme().rock).at(0, 24, 4), mid);
    scene.decorate(episode2::fireBowl(), onWay(12, TerraceY, CaveZ));
    scene.decorate(episode2::fireBowl(), onWay(-12, TerraceY, CaveDoorZ + 6));

    // The cave door, held by two columns: it opens when one stands three quarters up and the other one quarter.
    const Spot door = onWay(0, TerraceY, CaveDoorZ);
    scene.decorate(episode2::gateway(12, 16) + (episode2::wall(12, 22, 4).at(12, 0)).withMirror(), door);
    scene.place("empDoorAutomatic", {}, door.moved(0, 0, -0.4f))
        .untouchable()
        .place("doorAutomatic", props::door(12, 16), {})
        .glides({0, 16, 0})
        .untouchable();
    constexpr float ColumnTravel = 10;
    const std::array<std::pair<const char*, const char*>, 2> columns{
        {{"empColumnMove1", "columnMove1"}, {"empColumnMove2", "columnMove2"}}};
    for (int k = 0; k < 2; ++k) {
        const Spot at = door.moved(k == 0 ? -9 : 9, -ColumnTravel / 2, -3);
        scene.place(columns[std::size_t(k)].first, {}, at)
            .untouchable()
            .place(columns[std::size_t(k)].second, episode2::column(14, 1.2f), {})
            .glides({0, ColumnTravel, 0})
            .untouchable();
    }
    // The handles that drive them: the right one is there, the left one waits for its lever.
    const Spot right = onWay(-6, TerraceY, CaveDoorZ + 8);
    scene.decorate(block({2.4f, 3, 2.4f}, theme().stone), right);
    scene.place("empHandleBridgeRight", {}, right.moved(0, 3, 0))
        .untouchable()
        .place("handleBridgeRight", props::leverArm(4) + props::leverGrip().at(0, 4), {})
        .swings(-60, Vec3::right)
        .touch(0.8f)
        .from(inside);
    const Spot left = onWay(6, TerraceY, CaveDoorZ + 8);
    scene.decorate(block({2.4f, 3, 2.4f}, theme().stone), left);
    Prop& socket = scene.place("empHandleBridgeLeft", {}, left.moved(0, 3, 0))
                       .untouchable()
                       .place("handleBridgeLeftBottom", Model{disc(0.8f, 0.5f, episode2::Bronze, 10).tilted(90)}, {});
    // The socket is touched by its disc and, once the lever is on it, by the lever too, where a touch works the lever.
    socket.swings(-60, Vec3::right)
        .touchShape(disc(0.8f, 0.5f, episode2::Bronze, 10).tilted(90) + props::leverArm(4) +
                    props::leverGrip().at(0, 4))
        .forwardsTo("handleLeftPlaced")
        .from(inside);
    socket.place("handleLeftPlaced", props::leverArm(4) + props::leverGrip().at(0, 4), {}).touch(0.8f).from(inside);

    // Off to the side, before the door, a stele keeps the columns' picture.
    View& niche =
        scene.view("camHintGatesSquares", ahead(0, TerraceY, CaveDoorZ + 14), ahead(12, TerraceY + 6, CaveDoorZ + 6));
    // Its waymark lies before the stands, on the stele's side of the way and below the levers' knobs, where neither
    // the stand nor the lever on it hides it.
    inside.zoom("doorSecondZoom", ahead(3.5f, TerraceY, CaveDoorZ + 15));
    scene.via("camHintGatesSquaresVia1", ahead(0, TerraceY + 3, CaveDoorZ + 22),
              ahead(12, TerraceY + 6, CaveDoorZ + 6));
    const Spot carving = onWay(12, TerraceY, CaveDoorZ + 6).yawed(-50);
    scene.decorate(episode2::stele(7, 10), carving);
    Prop& slab = scene.attach("columnsCarving", {}, carving.moved(0, 6, -0.9f)).untouchable();
    // Each column's bar rises from a common foot towards the line of a column at its top, with a tick at each of the
    // quarters where a column rests.
    constexpr float Foot = -3.2f, Full = 6.1f;
    for (int k = 0; k < 2; ++k) {
        const float share = L::ColumnAnswer[std::size_t(k)], x = k == 0 ? -1.5f : 1.5f;
        slab.decorate(box({1.2f, Full * share, 0.2f}, episode2::Jade, 0.05f).at(x, Foot + Full * share / 2), {});
        slab.decorate(box({1.8f, 0.2f, 0.2f}, theme().ink, 0.02f).at(x, Foot + Full), {});
        for (int q = 1; q < 4; ++q)
            slab.decorate(box({0.3f, 0.12f, 0.2f}, theme().ink, 0).at(x + 0.85f, Foot + Full * float(q) / 4), {});
    }
    slab.closeUp("camDoorSecond", {7, 8});
    // The left stand's socket lies right below the stele's view, where a lever in hand is put on it as readily.
    socket.alsoFrom(niche);
    niche.zoom("doorGatesHintZoom");
    props::pot(scene, "pot44", onWay(-12, TerraceY, CaveZ - 4)).from(enter);
    return inside;
}

View& buildHall(Scene& scene, View& inside) {
    View& exit = scene.view("camCaveExit", ahead(0, TerraceY, CaveDoorZ + 2), ahead(0, TerraceY + 6, HallZ));
    inside.zoom("caveExitZoom");
    View& hall = scene.view("camCave1", ahead(0, TerraceY, HallZ + 10), ahead(0, TerraceY + 8, LianaDoorZ));
    exit.zoom("cave1Zoom");
    const Spot mid = onWay(0, TerraceY, (CaveDoorZ + LianaDoorZ) / 2);
    scene.decorate(
        (block({6, 30, 50}, theme().rock).at(22, 0)).withMirror() + block({50, 4, 50}, theme().rock).at(0, 28), mid);
    scene.decorate(episode2::fireBowl(), onWay(-14, TerraceY, HallZ - 6));

    // The lever wheel on its pillar in the hall, and the ivy wheels that it turns.
    const Spot wheelAt = onWay(7, TerraceY + 6, HallZ - 10).yawed(-35);
    scene.decorate(block({7, 12, 2}, theme().stone).at(0, -6, 1.5f), wheelAt);
    Prop& emp = scene.place("empWheel", {}, wheelAt).untouchable();
    Prop& wheel = emp.place("leverWheel",
                            Model{ring(1.8f, 2.6f, 0.6f, episode2::Bronze, 16) + disc(0.8f, 0.8f, theme().stone, 10) +
                                  box({0.4f, 4.8f, 0.4f}, episode2::Bronze, 0.05f) +
                                  box({4.8f, 0.4f, 0.4f}, episode2::Bronze, 0.05f)},
                            {});
    // The hall's tap on the wheel leads up to it; only there is it turned.
    wheel.touch(0.5f);
    wheel.place("knifePlaced", Model{box({0.3f, 0.1f, 3}, theme().metal, 0.05f)}, Spot(2.2f, 0, -1.2f)).untouchable();
    View& close = emp.closeUp("camCave1Puzzle", {8, 8});
    hall.zoom("puzzleCaveZoom");
    wheel.from(close);
    scene.place("empIvyWheelLeft", {}, wheelAt.moved(0, 4.6f, 0.3f))
        .untouchable()
        .place("ivyWheelLeft", Model{ring(0.6f, 1.2f, 0.4f, theme().wood, 12)}, {})
        .untouchable();

    // The liana door ahead, its pulley above, and the hook where the liana goes.
    const Spot door = onWay(0, TerraceY, LianaDoorZ);
    scene.decorate(episode2::gateway(10, 14) + (episode2::wall(16, 28, 4).at(13, 0)).withMirror(), door);
    scene.place("lianaDoorParent", {}, door.moved(0, 0, -0.4f))
        .untouchable()
        .place("lianaDoor", props::door(10, 14), {})
        .glides({0, 14, 0})
        .untouchable();
    scene.place("empIvyWheelRight", {}, door.moved(0, 17.5f, -3.8f))
        .untouchable()
        .place("wheelLiana", Model{ring(0.6f, 1.4f, 0.5f, theme().wood, 12)}, {})
        .untouchable();
    scene.place("lianaPlace", Model{ring(0.3f, 0.6f, 0.3f, episode2::Bronze, 8)}, door.moved(0, 15, -4.6f))
        .touch(1.2f)
        .from(hall);
    scene
        .place("item_lianaPlaced", Model{rod({0, 0, 0}, {0, -6, 0}, 0.2f, theme().foliage)},
               door.moved(0.8f, 17.5f, -4))
        .untouchable();
    scene.attach("FallingSand1", {}, door.moved(0, 14.5f, -1))
        .object()
        .add<ParticleSystem>(episode2::fallingGrit(10, 3));
    scene.via("camCave1Action", ahead(0, TerraceY + 4, HallZ), ahead(0, TerraceY + 7, LianaDoorZ));
    // The liana door is seen from beside the lever wheel's pillar, not from behind it, so that the pillar does not
    // stand across the doorway.
    View& three = scene.view("camDoorThree", ahead(-5, TerraceY, LianaDoorZ + 12), ahead(-2, TerraceY + 6, LianaDoorZ));
    // The hall looks down on the mark before the liana door, so it is touched low, and the lever wheel on its pillar
    // and the pot by the door, seen over it, keep their own taps.
    hall.zoom("doorThreeZoom", ahead(0, TerraceY, LianaDoorZ + 10)).untouchable().touch({9, 5, 5}, {0, 2, 0});
    // The gear kept behind the liana door.
    scene.decorate(block({3, 3, 3}, theme().stone), onWay(-3.5f, TerraceY, LianaDoorZ - 3));
    // Touched by its own outline, so that the waymark beside its block keeps its ring.
    scene.place("rotator3", Model{gearShape()}, onWay(-3.5f, TerraceY + 4.2f, LianaDoorZ - 3).tilted(90))
        .touchShape()
        .from(three)
        .item(L::itemKinds[Items::rotator3], 0.75f);
    props::pot(scene, "pot64", onWay(12, TerraceY, HallZ + 6)).from(hall);
    props::pot(scene, "pot47", onWay(-14, TerraceY, HallZ + 2)).from(hall);
    props::pot(scene, "pot10", onWay(-7.5f, TerraceY, LianaDoorZ + 1.5f)).from(hall);
    return three;
}

View& buildDoorTwo(Scene& scene, View& three) {
    View& view =
        scene.view("camDoorFour", ahead(0, DoorTwoY, DoorTwoZ + 28), ahead(0, DoorTwoY + DoorMiddle, DoorTwoZ));
    three.zoom("doorFourZoom");
    // Through the liana door, under its lintel, into the court before the second door.
    const float eye = TerraceY + View::EyeHeight;
    scene.via("camDoorFourVia0", ahead(0, eye, LianaDoorZ + 6), ahead(0, eye, DoorTwoZ));
    scene.via("camDoorFourVia1", ahead(0, eye, LianaDoorZ - 2), ahead(0, eye + 2, DoorTwoZ));
    scene.via("camDoorFourVia2", ahead(0, eye, DoorTwoZ + 29), ahead(0, eye + 3, DoorTwoZ));
    scene.decorate(buildings::paving(BoardWidth + 8, DoorTwoZ - LianaDoorZ).at(0, 0.05f, 0),
                   onWay(0, TerraceY, LianaDoorZ - 0.5f));
    const Spot front = onWay(0, DoorTwoY, DoorTwoZ);
    scene.decorate(episode2::gateway(BoardWidth + 4, DoorHeight + 0.4f) +
                       (episode2::wall(30, DoorHeight + 4, 5).at(BoardWidth / 2 + 19, 0)).withMirror(),
                   front);
    Prop& handler = scene.place("doorHandler2", {}, front.moved(0, 0, -0.6f)).untouchable();
    Prop& door = handler.place("door2", block({BoardWidth + 3.6f, DoorHeight, 1.2f}, theme().stone), {});
    door.glides({0, DoorHeight + 0.4f, 0}).untouchable();
    Prop& holder = door.place("SnakePuzzle2", {}, Spot(0, BoardHeight / 2 + BoardRaise, -0.7f)).untouchable();
    holder.decorate(boardFace(L::startingGrids[1]));
    Prop& snakes = holder.place("Snakes2", {}, {}).untouchable();
    placeSnakes(snakes, 1, {"Game2Snake1Tails", "Game2Snake2Tails", "Game2Snake3Tails"}, view);
    startButton(door, "BtnStart2", Spot(0, BoardRaise / 2, -0.8f), view);
    scene.attach("FallingSand2", {}, front.moved(0, DoorHeight + 0.4f, -1))
        .object()
        .add<ParticleSystem>(episode2::fallingGrit(BoardWidth, 3));
    return view;
}

/// A lid over a button on the plateau, from its top edge at `at`, that sinks into the ground to uncover it, with the
/// handle that slides along it in quarters, its value rising as it is drawn to the right.
void buildLid(Scene& scene, int k, const Spot& at, const View& view) {
    Prop& emp = scene.place(numbered("empDoorHandle", k), {}, at).untouchable();
    const float travel = props::fingerTravel(0.6f, distance(view.eye(), at.position));
    const float width = std::abs(travel) + 2.4f;
    Prop& lid = emp.place(numbered("doorHandle", k), block({width, 4, 0.6f}, theme().stone).at(0, -4), {});
    lid.glides({0, -4.4f, 0}).untouchable();
    if (k == 1) lid.place("empHandleOne", {}, {}).untouchable();
    lid.decorate(props::groove({travel, 0}, 5).at(-travel / 2, -2, -0.35f), {});
    lid.place(numbered("handle", k), props::handle({travel, 0}), Spot(-travel / 2, -2, -0.5f))
        .slides({travel, 0, 0})
        .from(view);
}

View& buildPlateau(Scene& scene, View& doorTwo) {
    View& top = scene.view("camTopPlato", ahead(0, PlateauY, PlateauZ), ahead(0, PlateauY + 4, BoardsZ));
    // The plateau lies up the hill beyond the second door: one goes by tapping the open doorway.
    doorTwo.zoomArea("topPlatoZoom", onWay(0, DoorTwoY + DoorHeight / 2, DoorTwoZ - 2),
                     {BoardWidth + 3, DoorHeight, 2});
    scene.via("camTopPlatoVia1", ahead(0, PlateauY, DoorTwoZ + 2), ahead(0, PlateauY + 6, PlateauZ));
    scene.via("camTopPlatoVia2", ahead(0, PlateauY + 12, DoorTwoZ - 8), ahead(0, PlateauY + 2, BoardsZ));
    scene.via("camActionTopSnakes", ahead(0, PlateauY + 10, PlateauZ + 4), ahead(0, PlateauY, BoardsZ));
    scene.place("rotator2", Model{gearShape()}, onWay(-8, PlateauY + 1.2f, PlateauZ - 6).tilted(90))
        .touch(0.5f)
        .from(top)
        .item(L::itemKinds[Items::rotator2], 0.75f);
    // The lids' picture: the three boards in small, side by side as they stand, each with its slot under it and the
    // handle where it must stand. It stands right behind the gear, facing the plateau's first view, so that the view
    // turned to take the gear has it whole in its middle.
    const Spot stele = onWay(-10.5f, PlateauY, PlateauZ - 9.5f).yawed(-48);
    scene.decorate(episode2::stele(11, 6.2f), stele);
    for (int k = 0; k < 3; ++k) {
        // The boards stand along x, the left-named one at +x, and the stele faces the way they do.
        const float x = 3.6f * float(1 - k), slot = 2.6f;
        scene.decorate(plate(2.6f, 2.2f, 0.2f, theme().panel, 0.08f).at(x, 5.5f, -0.85f) +
                           props::groove({slot, 0}, 5).at(x - slot / 2, 3.5f, -0.9f) +
                           disc(0.45f, 0.25f, episode2::Jade, 10)
                               .at(x - slot / 2 + slot * L::LidAnswer[std::size_t(k)], 3.5f, -1.05f),
                       stele);
    }

    const std::array<float, 3> xs{28, 0, -28};
    const std::array<const char*, 3> views{"camTopPuzzleLeft", "camTopPuzzleMiddle", "camTopPuzzleRight"};
    const std::array<const char*, 3> zooms{"topPuzzleLeftZoom", "topPuzzleMiddleZoom", "topPuzzleRightZoom"};
    const std::array<const char*, 3> actions{"camTopPuzzleLeftAction", "camTopPuzzleMiddleAction",
                                             "camTopPuzzleRightAction"};
    std::array<View*, 3> boardViews{};
    for (int k = 0; k < 3; ++k) {
        boardViews[std::size_t(k)] =
            &scene.view(views[std::size_t(k)], ahead(xs[std::size_t(k)], PlateauY, BoardsZ + 28),
                        ahead(xs[std::size_t(k)], PlateauY + DoorMiddle, BoardsZ));
        // The middle board's view stands over the pool's rim: its waymark waits before the rim, where it shows whole.
        if (k == 1)
            top.zoom(zooms[std::size_t(k)], ahead(0, PlateauY, PoolZ + 18.5f));
        else
            top.zoom(zooms[std::size_t(k)]);
        scene.via(actions[std::size_t(k)], ahead(0, PlateauY + 14, PoolZ + 20), ahead(0, PlateauY, PoolZ));
    }
    for (int k = 0; k < 2; ++k) {
        const int context = k + 2;
        const Spot face = onWay(xs[std::size_t(k)], PlateauY, BoardsZ);
        scene.decorate(block({BoardWidth + 4, DoorHeight, 3}, theme().stone).at(0, 0, 1.5f), face);
        Prop& holder =
            scene
                .place(k == 0 ? "SnakePuzzle4" : "SnakePuzzle5", {}, face.moved(0, BoardHeight / 2 + BoardRaise, -0.2f))
                .untouchable();
        holder.decorate(boardFace(L::startingGrids[std::size_t(context)]));
        Prop& snakes = holder.place(k == 0 ? "Snakes4" : "Snakes5", {}, {}).untouchable();
        placeSnakes(snakes, context,
                    k == 0 ? std::vector<std::string>{"Game4Snake3Tails", "Game4Snake2Tails", "Game4Snake1Tails"}
                           : std::vector<std::string>{"Game5Snake1Tails", "Game5Snake3Tails", "Game5Snake2Tails"},
                    *boardViews[std::size_t(k)]);
        // The button under the board, and the lid that hides it until the plateau's handles are set.
        const Spot buttonAt(0, -BoardHeight / 2 - BoardRaise / 2, -0.8f);
        // Once its board is solved the button still goes down, and starts nothing.
        accentSpentWhen(startButton(holder, k == 0 ? "BtnStart4" : "BtnStart5", buttonAt, *boardViews[std::size_t(k)]),
                        [context] { return L::contexts[std::size_t(context)].isFinished; });
        buildLid(scene, k + 1, holder.world(buttonAt.moved(0, 2, -1.2f)), *boardViews[std::size_t(k)]);
    }

    // The last snake's track up the right face, past its three rotators.
    const Spot face = onWay(xs[2], PlateauY, BoardsZ);
    const View& rightView = *boardViews[2];
    scene.decorate(block({22, 26, 3}, theme().stone).at(0, 0, 1.5f), face);
    Prop& six = scene.place("SnakePuzzle6", {}, face.moved(0, 2, -0.2f)).untouchable();
    six.decorate(plate(3, 22, 0.3f, theme().trim, 0.1f).at(-6, 11));
    Prop& track = six.place("lastGameSnakeTails", {}, {}).untouchable();
    const auto along = [](float share, float lag) {
        return Spot(-6, 2 + 20 * std::clamp(share - lag, 0.f, 1.f), -0.8f);
    };
    const std::array<std::pair<const char*, float>, 4> parts{
        {{"SnakeLastHead", 0}, {"SnakeLastTail2", 0.06f}, {"SnakeLastTail1", 0.03f}, {"SnakeLastTail3", 0.09f}}};
    for (const auto& [name, lag] : parts)
        track
            .place(name,
                   name == std::string_view("SnakeLastHead") ? headShape(1, theme().stone.shaded(1.15f))
                                                             : segmentShape(),
                   along(0, 0))
            .moves([&, lag = lag](float v) { return along(v, lag); })
            .untouchable();
    const std::array<const char*, 3> rotators{"rotator1", "rotator2Area", "rotator3Area"};
    for (int k = 0; k < 3; ++k) {
        const Spot at(2, 6 + 6 * float(k), -0.6f);
        // Each arrow shows the way that its rotator must spin, large enough to read from the board's view: a spin that
        // lowers its speed turns it clockwise.
        six.decorate(glyphs::turnArrow(L::RotatorWays[std::size_t(k)] < 0, theme().ink)
                         .scaled(2)
                         .at(5.6f, 6 + 6 * float(k), -0.5f));
        if (k == 0) {
            scene.place("rotator1", Model{gearShape()}, six.world(at))
                .orient(Vec3::right, Vec3::back)
                .touch(0.6f)
                .from(rightView);
        } else {
            // Once its gear is in, the ring round it turns that gear.
            six.place(rotators[std::size_t(k)], Model{ring(1.7f, 2.0f, 0.2f, theme().ink, 12)}, at)
                .touch(0.6f)
                .forwardsTo(k == 1 ? "rotator2Placed" : "rotator3Placed")
                .from(rightView);
            scene.place(k == 1 ? "rotator2Placed" : "rotator3Placed", Model{gearShape()}, six.world(at))
                .orient(Vec3::right, Vec3::back)
                .touch(0.6f)
                .from(rightView);
        }
    }
    six.place("hint", {}, {}).untouchable();
    // Well clear of the cleft's waymark, so that each keeps its own tap.
    props::pot(scene, "pot9", onWay(-28, PlateauY, PlateauZ - 1)).from(top);
    props::pot(scene, "pot41", onWay(18, PlateauY, PlateauZ - 2)).from(top);
    const Spot buttonAt(6, 1, -0.8f);
    // Once the snake has climbed the whole track and lifted its wheel, its button starts nothing any more.
    accentSpentWhen(startButton(six, "BtnStart6", buttonAt, rightView), [] { return L::empSmallWheelRot->stamp >= 0; });
    buildLid(scene, 3, six.world(buttonAt.moved(0, 2.5f, -1.2f)), rightView);
    return top;
}

void buildPool(Scene& scene, View& top) {
    // The pool is seen from high over its near rim, so that the large wheel shows whole and its mark is not
    // foreshortened wherever it has turned to; the waymark stands on the ground below.
    const Vec3 poolEye = ahead(7, PlateauY + 18, PoolZ + 18);
    View& pool = scene.view("camCircleRotPuzzle", poolEye, ahead(0, PlateauY - 2, PoolZ + 2));
    top.zoom("circleRotPuzzleZoom", {poolEye.x, PlateauY, poolEye.z});
    const Spot at = onWay(0, PlateauY - 1, PoolZ);
    scene.decorate(ring(12, 14, 1.2f, theme().stone, 24).laidFlat().at(0, 0.6f), at);
    scene.place("waterPoll", Model{disc(12, 0.2f, theme().water, 24).laidFlat()}, at.moved(0, -0.5f, 0)).untouchable();
    const std::array<std::tuple<const char*, const char*, const char*, float, float>, 3> wheels{
        {{"empLargeRotSecondAnim", "empLargeWheelRot", "largeWheelRot", 7.5f, 10.5f},
         {"empMiddleRotSecondAnim", "empMediumWheelRot", "mediumWheelRot", 4.5f, 7.2f},
         {"empSmallRotSecondAnim", "empSmallWheelRot", "smallWheelRot", 1.2f, 4.2f}}};
    // Each wheel stands a step over the one round it, so that the inner ones are touched above the outer.
    float step = 0;
    for (const auto& [second, lift, wheelName, inner, outer] : wheels) {
        Prop& secondAnim = scene.place(second, {}, at).untouchable();
        secondAnim.glides({0, -0.6f, 0});
        Prop& riser = secondAnim.place(lift, {}, Spot(0, -3 + step, 0)).untouchable();
        step += 0.7f;
        riser.glides({0, 3, 0});
        Shape face = ring(inner, outer, 0.6f, theme().stone.shaded(1.1f), 24).laidFlat();
        for (int n = 0; n < 8; ++n) {
            const Vec2 notch = onCircle((inner + outer) / 2, 45 * float(n));
            face += box({0.3f, 0.2f, 0.8f}, theme().trim, 0.05f).at(notch.x, 0.35f, notch.y);
        }
        // The jade mark is a stripe across the ring, so that the pool's view, which looks down the rings at a slant,
        // sees each one plainly. The large wheel's, by which the other two are set, stands up as a block that rises
        // out of the shade of the pool's rim, yet below the middle wheel's face, which is touched above it.
        const Vec2 mark = onCircle((inner + outer) / 2, 0);
        const bool large = std::string_view(wheelName) == "largeWheelRot";
        const float markHeight = large ? 0.6f : 0.2f;
        face += box({large ? 1.4f : 1, markHeight, (outer - inner) * 0.8f}, episode2::Jade, 0.05f)
                    .at(mark.x, 0.55f + markHeight / 2, mark.y);
        Prop& wheel = riser.place(wheelName, Model{face}, {});
        // Touched by its own ring: the square box round an inner ring would reach over the ring round it. The small
        // wheel is touched over its middle too, where the key stands in it.
        const bool small = std::string_view(wheelName) == "smallWheelRot";
        wheel.orient(Vec3::forward, Vec3::up)
            .touchShape(small ? face + disc(inner, 0.6f, theme().stone, 24).laidFlat() : face)
            .from(pool);
        if (small)
            wheel.place("item_portalKey", props::portalKey(), Spot(0, 0.6f, 0).tilted(-90))
                .from(pool)
                .item(L::itemKinds[Items::Key], 0.85f);
    }
    for (const char* circle : {"ParticlesBigCircle", "ParticlesSmallCircle"})
        scene.attach(circle,
                     Model{ring(circle[9] == 'B' ? 13 : 8.5f, circle[9] == 'B' ? 13.3f : 8.8f, 0.1f,
                                theme().ink.withAlpha(0.5f), 24)},
                     at.moved(0, 0.2f, 0).tilted(90));
    // Whirlpools turn in the water round the wheels.
    Prop& eddies = scene.place("Empty", {}, at).untouchable();
    for (int k = 1; k <= 5; ++k) {
        const Vec2 where = onCircle(17, 72 * float(k));
        const Spot spot = Spot(where.x, 0.1f, where.y);
        eddies
            .place(numbered("whirlpool", k),
                   Model{ring(0.8f, 2.2f, 0.1f, theme().water.shaded(1.4f), 12, 0, 300).laidFlat()}, spot)
            .moves([spot](float v) { return spot.yawed(360 * v); })
            .untouchable();
    }
    props::pot(scene, "pot43", onWay(14, PlateauY, PoolZ + 8)).from(pool);
    props::pot(scene, "pot58", onWay(-1, PlateauY, PoolZ + 16.5f)).from(pool);
}

void buildCleft(Scene& scene, View& top) {
    View& jump = scene.view("camJumpDoor", ahead(CleftX, PlateauY, CleftZ + 12), ahead(CleftX, PlateauY + 6, PortalZ));
    // The cleft lies off to the right of the plateau, past the rotators' track.
    top.zoom("jumpZoom", ahead(-20, PlateauY, PlateauZ - 6));
    const Spot socketAt = onWay(CleftX + 3, PlateauY, CleftZ - 4);
    // The key's post, with a little shrine in its face: two gates that open outwards once the key is in, and behind
    // them two slabs that part over the letter.
    scene.decorate(block({4.4f, 7, 3}, theme().stone), socketAt);
    scene.place("portalKeyHit", props::socket(polygon(6, 1.1f)), socketAt.moved(0, 7.2f, 0).tilted(-60)).from(jump);
    Prop& placed = scene.place("item_portalKeyPlaced", props::portalKey(), socketAt.moved(0, 7.8f, 0).tilted(-60));
    placed.untouchable();
    Prop& gate = placed.place("empGate", {}, placed.local(socketAt.moved(0, 2.8f, -2.1f))).untouchable();
    // The gates, and the letter between them, are touched by their own shapes: they stand too close for boxes.
    gate.place("leftGate", block({1.8f, 3.2f, 0.3f}, theme().stone).at(0.9f, 0), Spot(-1.8f, 0, 0))
        .swings(100, Vec3::up)
        .touchShape()
        .from(jump);
    gate.place("rightGate", block({1.8f, 3.2f, 0.3f}, theme().stone).at(-0.9f, 0), Spot(1.8f, 0, 0))
        .swings(-100, Vec3::up)
        .touchShape()
        .from(jump);
    scene.place("note3Lid", block({1.6f, 3, 0.2f}, theme().trim), socketAt.moved(-0.8f, 2.9f, -1.85f))
        .glides({-1.5f, 0, 0})
        .untouchable();
    scene.place("note3Lid2", block({1.6f, 3, 0.2f}, theme().trim), socketAt.moved(0.8f, 2.9f, -1.85f))
        .glides({1.5f, 0, 0})
        .untouchable();
    scene.place("note3", props::note(), socketAt.moved(0, 4.4f, -1.65f).tilted(-15))
        .untouchable()
        .touchShape()
        .from(jump);

    const Spot door = onWay(CleftX, PlateauY, PortalZ + 20);
    scene.decorate(episode2::gateway(12, 16) + (episode2::wall(8, 22, 4).at(10, 0)).withMirror(), door);
    scene.place("empDoorFinale", {}, door.moved(0, 0, -0.4f))
        .untouchable()
        .place("doorFinale", props::door(12, 16), {})
        .glides({0, 16, 0})
        .untouchable();
    // The draw bridge stands raised before the door, and comes down through it over the cleft to the portal.
    scene.place("empDrawBridgeEnd", {}, onWay(CleftX, PlateauY, PortalZ + 22))
        .untouchable()
        .place("drawBridgeEnd", box({10, 20, 0.8f}, theme().wood, 0.1f), {})
        .swings(-90, Vec3::right)
        .untouchable();
    View& end = scene.view("camJumpEnd", ahead(CleftX, PlateauY, PortalZ + 30), ahead(CleftX, PlateauY + 8, PortalZ));
    jump.zoom("jumpZoomEnd");
    scene.view("camEnd", ahead(CleftX, PlateauY, PortalZ + 14), ahead(CleftX, PlateauY + 8, PortalZ));
    // The last leap, through the ring.
    end.zoomArea("jumpToPortalZoom", onWay(CleftX, PlateauY + 8, PortalZ), {14, 14, 3});
    props::pot(scene, "pot68", onWay(CleftX + 8, PlateauY, CleftZ + 8)).from(jump);
    scene.view("camJump", ahead(CleftX, PlateauY + 4, CleftZ), ahead(CleftX, PlateauY + 6, PortalZ));
    Prop& ring = scene.place("Portal", props::portalGate(), onWay(CleftX, PlateauY, PortalZ)).untouchable();
    ring.decorate(props::portalEnergy().at(0, 8, 0));
    // The last look, close before the ring, with its rim round the light.
    scene.via("camPortalFinish", ahead(CleftX, PlateauY + 8, PortalZ + 9), ahead(CleftX, PlateauY + 8, PortalZ));
}

} // namespace

template <>
void buildLevelScene<23>() {
    Scene scene(23, Level23::bindings, Level23::zooms, episode2::jungle);
    buildLand(scene);
    View& steps = buildApproach(scene);
    View& terrace = buildTerrace(scene, steps);
    View& doorOne = buildDoorOne(scene, terrace);
    View& inside = buildCave(scene, doorOne);
    View& three = buildHall(scene, inside);
    View& doorTwo = buildDoorTwo(scene, three);
    View& top = buildPlateau(scene, doorTwo);
    buildPool(scene, top);
    buildCleft(scene, top);
    scene.place("waterfallGO1", {}, onWay(30, PlateauY, PoolZ)).untouchable();
    scene.place("waterfallGO2", {}, onWay(-30, TerraceY, TerraceZ)).untouchable();
    scene.unseen({"zzzzz", "ggg", "aaaa", "Cube", "Cylinder", "snakeHead", "cut", "lianaTopRight", "lianaTopLeft",
                  "topPuzzleZoom"});
    scene.finish();
}

} // namespace tolvane
