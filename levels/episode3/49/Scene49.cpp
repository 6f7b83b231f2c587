#include "engine/math/Random.h"
#include "levels/episode3/49/Level49.h"
#include "scenery/Accent.h"
#include "scenery/Ambience.h"
#include "scenery/Scenery.h"
#include "scenery/episodes/Episode3.h"
#include "scenery/world/Buildings.h"
#include "scenery/world/Landforms.h"
#include "scenery/world/Weathering.h"

#include <fmt/core.h>

// A signal station on a headland of the frozen coast, where the builders kept their beacon codes. A door in the
// station's plinth, with a keypad of nine keys, opens on the stair to its yard. On either side of the yard a copper
// post beside a signal mast keeps a keypad under a lid; the mast's board shows its code, and the code raises a causeway
// over the cleft to a lamp house, whose double door opens to its two levers. In the right house three boards of slate
// tiles, whose edges must meet the colours of the turners between them, lower its ceiling and open the niche of the
// stone that lowers the portal; in the left house a panel and a column of keys, whose codes are cut in the house's
// other column and on its wall, lower its ceiling to the keepers' seat and the portal's key. The portal hangs in the
// lamp of the beacon tower at the yard's far end until the stone brings it down.
namespace tolvane {
namespace {

using namespace solids;
using Level = Level49;

/// Dawn over the headland: the sun just up behind the beacon tower, pink and gold along the ranges, and the station's
/// face still in the blue of the night's end.
Theme dawn() {
    Theme colors = episode3::frost;
    colors.zenith = Color::hex(0x56689a);
    colors.horizon = Color::hex(0xf4c09c);
    colors.sunDirection = {0.12f, 0.1f, 0.99f};
    colors.sun = {1.0f, 0.72f, 0.56f};
    colors.skyLight = {0.6f, 0.62f, 0.76f};
    colors.groundLight = {0.62f, 0.56f, 0.62f};
    colors.fogDensity = 0.004f;
    colors.clouds = 0.3f;
    return colors;
}

/// The yard stands on the station's plinth, this high above the snow.
constexpr float Yard = 10;
constexpr float PlinthFront = -20, PlinthBack = 76, PlinthHalf = 30;
constexpr float DoorWidth = 9, DoorHeight = 12;
constexpr float TowerZ = 68, PortalRaised = 20;
/// The stair in the plinth's slot: its half width, where it starts behind the door and where it reaches the yard.
constexpr float StairHalf = 5, StairFoot = -18, StairTop = 10;
constexpr int StairSteps = 14;
/// The lamp houses: their front walls stand this far out from the yard's middle line, and they are this deep and wide.
constexpr float HouseFront = 64, HouseDepth = 30, HouseHalf = 15, HouseHeight = 18, HouseDoorWidth = 10,
                HouseDoorHeight = 16;
/// The upper floor of a house starts this far in from its front wall, round a hole for its ceiling slab.
constexpr float FloorFrom = 4, HoleHalf = 4, HoleFrom = 12, HoleTo = 20;
constexpr float KeyPitch = 1.5f, KeyRadius = 0.55f;
constexpr float TilePitch = 3.6f, TileSize = 2.1f;

constexpr Color Mustard = Color::hex(0xd9a73a), Burgundy = Color::hex(0x8a2a3e);

Spot at(float x, float y, float z) {
    return Spot(x, y, z).facing(north);
}

/// A spot on one side of the yard, in the frame of someone who walks out from the yard's middle towards that side's
/// lamp house: x to their right, z ahead.
Spot onSide(float side, float x, float y, float z) {
    return Spot(0, Yard, 24).facing(side > 0 ? east : west).moved(x, y, z);
}

Color colorOf(SwapColors color) {
    return color == SwapColors::Mustard ? Mustard : Burgundy;
}

/// The builders told the two colours apart by touch as well: a mustard edge carries a round boss, a burgundy one a
/// bar.
Shape edgeMark(SwapColors color) {
    return color == SwapColors::Mustard ? disc(0.2f, 0.08f, shining(episode3::Brass), 10)
                                        : box({0.46f, 0.16f, 0.08f}, theme().ink, 0.02f);
}

/// A tile's face: a triangle of each side's colour, pointing in from that side, with its mark.
Shape tileFace(const SwapRotatorPuzzle::TileColors& colors) {
    Shape face;
    const float half = TileSize * 0.42f;
    // Up, down, left, right, each turned from the top.
    const float rolls[] = {0, 180, -90, 90};
    for (int side = 0; side < 4; ++side) {
        const Shape wedge =
            plate({{-half, half}, {half, half}, {0, 0.12f}}, 0.06f, colorOf(colors[std::size_t(side)]), 0) +
            edgeMark(colors[std::size_t(side)]).at(0, half * 0.62f, -0.06f);
        face += wedge.rolled(rolls[side]);
    }
    return face;
}

/// A turner: a bar of two halves, the first colour on its upper or left half at rest.
Model turner(SwapRotatorPuzzle::RotatorColors colors, bool across) {
    // It turns within the gap between two cells, so that it never reaches into a tile, whichever has been swapped in
    // beside it. It is round, two half discs as wide as the gap, so that its colours fill all the room that the gap
    // has and still read from the gallery over the lamp room's floor.
    const float radius = (TilePitch - TileSize) * 0.45f;
    // Angles run clockwise from the top: the first colour's half lies on the left.
    // Its pin is dark, so that it is not taken for a mustard boss.
    Shape bar = ring(0.05f, radius, 0.35f, colorOf(colors[0]), 16, 180, 360).at(0, 0, 0.175f) +
                edgeMark(colors[0]).scaled(0.9f).at(-radius * 0.55f, 0, -0.2f) +
                ring(0.05f, radius, 0.35f, colorOf(colors[1]), 16, 0, 180).at(0, 0, 0.175f) +
                edgeMark(colors[1]).scaled(0.9f).at(radius * 0.55f, 0, -0.2f) + disc(0.08f, 0.4f, theme().ink, 8);
    if (!across) bar = bar.rolled(90);
    // The board gives it its touch, the gap that it turns in.
    return bar;
}

/// Lays out one board of slate tiles on a face: its cells' anchors, its tiles on their starting cells and its
/// turners, all touched from `view`.
void buildBoard(Prop& holder, int index, const View& view) {
    const Level::Board& rules = Level::boards[std::size_t(index)];
    const int prefix = index + 1;
    const auto cellSpot = [&](float x, float y) {
        return Spot((x - float(rules.width - 1) / 2) * TilePitch, (float(rules.height - 1) / 2 - y) * TilePitch);
    };
    holder.decorate(plate(float(rules.width) * TilePitch + 0.8f, float(rules.height) * TilePitch + 0.8f, 0.3f,
                          theme().panel, 0.1f) +
                    rim(rectangle(float(rules.width) * TilePitch + 1.2f, float(rules.height) * TilePitch + 1.2f), 0.4f,
                        0.5f, episode3::Verdigris));
    for (int y = 0; y < rules.height; ++y)
        for (int x = 0; x < rules.width; ++x) {
            const int cell = y * rules.width + x;
            holder
                .place(fmt::format("empRP{}_{}", prefix, cell + 1), {}, cellSpot(float(x), float(y)).moved(0, 0, -0.4f))
                .untouchable();
            holder.decorate(props::tileBed(rectangle(TileSize, TileSize)).at(cellSpot(float(x), float(y)).position));
            const int tile = rules.startTiles[std::size_t(y)][std::size_t(x)];
            const auto& colors = rules.tiles[std::size_t(tile / rules.width)][std::size_t(tile % rules.width)];
            holder
                .place(fmt::format("moverRP{}_{}", prefix, tile + 1), props::tile(TileSize, tileFace(colors)),
                       cellSpot(float(x), float(y)).moved(0, 0, -0.4f))
                .orient(Vec3::forward, Vec3::back)
                .from(view);
        }
    const Level::BoardElements names = Level::boardElements(index);
    (void)names;
    const auto placeTurner = [&](std::string_view name, Spot spot, SwapRotatorPuzzle::RotatorColors colors, bool across,
                                 int stop) {
        Prop& turnerProp = holder.place(name, turner(colors, across), spot.moved(0, 0, -0.5f));
        // Touched over the gap between its two cells and along their sides, so that a fingertip finds it, but no
        // further out than its own face, below the tiles' faces, so that a board seen from the gallery above still
        // gives every tile's edge to its tile; and wherever it is drawn.
        const float width = TilePitch - TileSize - 0.15f;
        turnerProp.swings(360, Vec3::back)
            .from(view)
            .touch(across ? Vec3{width, 1.8f, 0.4f} : Vec3{1.8f, width, 0.4f}, {0, 0, 0.2f})
            .touchShape();
        (void)stop;
    };
    // The turners' names follow the scene's own numbering, which runs round each board as the builders set them.
    static const char* const horizontalNames[3][3][2] = {
        {{"rotatorRP1_1", "rotatorRP1_2"}},
        {{"rotatorRP2_4"}, {"rotatorRP2_2"}},
        {{"rotatorRP3_1", "rotatorRP3_2"}, {"rotatorRP3_6", "rotatorRP3_7"}, {"rotatorRP3_11", "rotatorRP3_12"}},
    };
    static const char* const verticalNames[3][2][3] = {
        {},
        {{"rotatorRP2_1", "rotatorRP2_3"}},
        {{"rotatorRP3_3", "rotatorRP3_4", "rotatorRP3_5"}, {"rotatorRP3_8", "rotatorRP3_9", "rotatorRP3_10"}},
    };
    for (int y = 0; y < rules.height; ++y)
        for (int x = 0; x + 1 < rules.width; ++x)
            placeTurner(horizontalNames[index][y][x], cellSpot(float(x) + 0.5f, float(y)),
                        rules.horizontal[std::size_t(y)][std::size_t(x)], true,
                        rules.startHorizontal[std::size_t(y)][std::size_t(x)]);
    for (int y = 0; y + 1 < rules.height; ++y)
        for (int x = 0; x < rules.width; ++x)
            placeTurner(verticalNames[index][y][x], cellSpot(float(x), float(y) + 0.5f),
                        rules.vertical[std::size_t(y)][std::size_t(x)], false,
                        rules.startVertical[std::size_t(y)][std::size_t(x)]);
}

/// The name of key (column, row) of a keypad, from the top left.
std::string keyName(int keypad, int column, int row) {
    switch (keypad) {
    case 0: return fmt::format("p0b{}", row * 3 + column + 1);
    case 1: return fmt::format("p1b{}", row * 3 + column + 1);
    case 2: return fmt::format("p2b{}", row * 4 + column + 1);
    case 3: return fmt::format("pTLb{}", row * 4 + column + 1);
    default: return fmt::format("columnb{}", (3 - row) * 4 + column + 1);
    }
}

/// A keypad's keys in their brass sleeves on a holder's face, touched from `view`. A solved keypad takes no more
/// presses, and its keys lose their amber as it takes the code: one that stays amber has not been given it.
void buildKeys(Prop& holder, int keypad, const View& view) {
    const int size = keypad < 2 ? 3 : 4;
    for (int row = 0; row < size; ++row)
        for (int column = 0; column < size; ++column) {
            const Vec3 spot{(float(column) - float(size - 1) / 2) * KeyPitch,
                            (float(size - 1) / 2 - float(row)) * KeyPitch, -0.2f};
            holder.decorate(episode3::keySleeve(KeyRadius).at(spot));
            accentSpentWhen(holder.place(keyName(keypad, column, row), episode3::key(KeyRadius), spot).from(view),
                            [keypad] { return Level::keypad(keypad).IsSolved(); });
        }
}

/// A code of the beacon as the builders painted it: a full lamp for a key pressed in, a dark ring for one left out.
Shape codeBoard(int keypad) {
    const Level::Code& code = Level::codes[std::size_t(keypad)];
    std::vector<int> on;
    for (const auto& row : code) on.insert(on.end(), row.begin(), row.end());
    const int size = int(code.size());
    return clues::plaque(clues::pattern(size, size, on, shining(episode3::Brass)).scaled(1.2f));
}

/// A signal mast of slate and copper with a code board hung from its yard.
Shape signalMast(int keypad, float height = 18, float boardSize = 1.1f) {
    return block({1.6f, 1, 1.6f}, theme().trim) + prism(8, 0.45f, height, episode3::Verdigris, 0.05f) +
           rod({-3, height - 2, 0}, {3, height - 2, 0}, 0.25f, episode3::Verdigris) +
           ball(0.6f, shining(episode3::Brass)).at(0, height + 0.3f) +
           codeBoard(keypad).scaled(boardSize).at(0, height - 7.5f, -0.6f);
}

void buildLand(Scene& scene) {
    Terrain land = episode3::ground({0, 20}, 260, 49);
    land.pad({0, 0, -50}, 40, 40).pad({0, 0, 28}, 210, 110);
    land.path({{0, 0, -110}, {0, 0, -70}, {0, 0, PlinthFront - 2}});
    scene.decorate(episode3::dress(land, 30));
    // The station's plinth: courses of slate bound in copper, the yard's paving on top, and a slot in its front where
    // the stair climbs from the landing's door.
    const float sideWidth = PlinthHalf - StairHalf, length = PlinthBack - PlinthFront;
    for (float side : {-1.0f, 1.0f})
        scene.decorate(layered(block({sideWidth, Yard, length}, theme().stone), 2.5f, side > 0 ? 4 : 5),
                       at(side * (StairHalf + sideWidth / 2), 0, (PlinthFront + PlinthBack) / 2));
    scene.decorate(layered(block({StairHalf * 2, Yard, PlinthBack - StairTop}, theme().stone), 2.5f, 6),
                   at(0, 0, (StairTop + PlinthBack) / 2));
    for (int step = 0; step < StairSteps; ++step) {
        const float rise = Yard * float(step + 1) / float(StairSteps);
        const float depth = (StairTop - StairFoot) / float(StairSteps);
        scene.decorate(block({StairHalf * 2, rise, depth + 0.05f}, theme().trim.shaded(0.9f + 0.1f * float(step % 2))),
                       at(0, 0, StairFoot + depth * (float(step) + 0.5f)));
    }
    scene.decorate(buildings::paving(PlinthHalf * 2 - 2, PlinthBack - StairTop - 2),
                   at(0, Yard + 0.05f, (StairTop + PlinthBack) / 2));
    for (float x : {-PlinthHalf + 0.5f, PlinthHalf - 0.5f})
        scene.decorate(episode3::copperBand(PlinthBack - PlinthFront).yawed(90), at(x, Yard - 1.2f, 28));
    scene.decorate(episode3::copperBand(PlinthHalf * 2).at(0, 0, -0.3f), at(0, Yard - 1.2f, PlinthFront));
    // The headland falls to the frozen sea all round.
    scene.decorate(box({1600, 0.4f, 1600}, glass(episode3::Ice, 0.55f), 0.1f), at(0, -24, 0));
    Random random{49};
    for (int i = 0; i < 16; ++i) {
        const float angle = random.range(0, 360);
        const float distance = random.range(180, 320);
        const float size = random.range(10, 26);
        scene.decorate(episode3::iceBlock({size, 2.4f, size * 0.7f}).yawed(angle),
                       at(onCircle(distance, angle).x, -24.6f, onCircle(distance, angle).y));
    }
    episode3::sky(scene, north, 49);
    scene.emit(episode3::snowfall(90), at(0, 40, 10));
    ambience::birds(scene, at(40, 80, 120), 40, theme().ink);
}

/// The gatehouse over the plinth's door, from the front of its columns at z = 0 back to z = GatehouseDepth: two piers
/// of slate either side of the stair's passage, a course over the passage, and a parapet with the station's signal
/// fire, so that the door and the station read as one building. It stands high enough to hide the beacon tower beyond
/// from whoever comes up the road.
constexpr float GatehouseHalf = 13, GatehouseHeight = 30, GatehouseDepth = 7;
Shape gatehouse(float passageWidth, float passageHeight) {
    const float pier = GatehouseHalf - passageWidth / 2;
    const float z = 0.5f + GatehouseDepth / 2;
    Shape shape = layered(block({pier, GatehouseHeight, GatehouseDepth}, theme().stone), 2.5f, 7)
                      .at(GatehouseHalf - pier / 2, 0, z)
                      .withMirror();
    shape += layered(block({passageWidth, GatehouseHeight - passageHeight, GatehouseDepth}, theme().stone), 2.5f, 8)
                 .at(0, passageHeight, z);
    for (float y : {18.0f, GatehouseHeight - 1}) shape += episode3::copperBand(2 * GatehouseHalf + 0.2f).at(0, y, 0.4f);
    // A slit in each pier, from which the keepers watched the road.
    for (float side : {-1.0f, 1.0f})
        shape +=
            plate(1, 5, 0.3f, theme().panel, 0.05f).at(side * (GatehouseHalf + passageWidth / 2) / 2, 22.5f, 0.45f) +
            box({1.8f, 0.4f, 0.8f}, theme().trim, 0.05f).at(side * (GatehouseHalf + passageWidth / 2) / 2, 20, 0.3f);
    // Over the door a slab closes the passage, so that the yard is not seen through it until the door is up.
    shape +=
        block({passageWidth, passageHeight - DoorHeight + 0.3f, 0.6f}, theme().trim).at(0, DoorHeight - 0.3f, 0.8f);
    // The parapet of copper-capped merlons round the roof, and the brass cage of the signal fire in its middle.
    shape += box({2 * GatehouseHalf + 1.2f, 1, GatehouseDepth + 1.2f}, theme().trim, 0.1f).at(0, GatehouseHeight, z);
    for (float x = -GatehouseHalf + 0.6f; x <= GatehouseHalf; x += (2 * GatehouseHalf - 1.2f) / 6)
        shape += box({1.4f, 1.8f, 1}, theme().stone, 0.08f).at(x, GatehouseHeight + 1.4f, 0.3f) +
                 box({1.6f, 0.3f, 1.2f}, episode3::Verdigris, 0.04f).at(x, GatehouseHeight + 2.45f, 0.3f);
    shape += prism(6, 0.4f, 3.5f, episode3::Verdigris.shaded(0.8f)).at(0, GatehouseHeight + 0.5f, z) +
             prism(6, 1.4f, 2, shining(episode3::Brass), 0.1f).at(0, GatehouseHeight + 4, z) +
             cone(6, 1.6f, 0.1f, 1.2f, episode3::Verdigris.shaded(0.9f)).at(0, GatehouseHeight + 6, z);
    return capped(mottled(shape), episode3::Snow, 16, 0.7f);
}

/// The keepers' message post: a slate post with a copper box on it, whose lid stands open on its hinge. Its floor
/// lies `MessageBoxFloor` up.
constexpr float MessageBoxFloor = 5.2f;
Shape messagePost() {
    return layered(taperedBlock({1.6f, MessageBoxFloor - 0.3f, 1.6f}, 0.8f, theme().stone), 1.2f, 5) +
           box({3, 0.3f, 2.2f}, episode3::Verdigris, 0.05f).at(0, MessageBoxFloor - 0.15f) +
           box({3, 1, 0.2f}, episode3::Verdigris, 0.04f).at(0, MessageBoxFloor + 0.35f, -1.0f) +
           box({0.2f, 1, 2.2f}, episode3::Verdigris, 0.04f).at(1.4f, MessageBoxFloor + 0.35f).withMirror() +
           box({3, 1.4f, 0.2f}, episode3::Verdigris, 0.04f).at(0, MessageBoxFloor + 0.55f, 1.0f) +
           box({3.1f, 0.15f, 2.3f}, episode3::Verdigris.shaded(0.85f), 0.03f)
               .tilted(-75)
               .at(0, MessageBoxFloor + 1.9f, 1.7f) +
           box({1.2f, 0.5f, 0.1f}, shining(episode3::Brass), 0.03f).at(0, MessageBoxFloor + 0.4f, -1.12f) +
           episode3::drift(4, 5).scaled({1, 0.5f, 1}).at(0.4f, 0, 0.6f);
}

/// The landing under the plinth: the door with its keypad in the gatehouse, the first mast with the door's code, and
/// the stair behind.
View& buildLanding(Scene& scene) {
    View& start = scene.view("camAnimationStart", {0, 0, -64}, {0, 8, PlinthFront});
    View& door = scene.view("camDoor1", {0, 0, PlinthFront - 13}, {0, 6.5f, PlinthFront});
    start.zoom("doorStartZoom", {0, 0, PlinthFront - 13});
    const Spot front = at(0, 0, PlinthFront);
    scene.decorate(episode3::columnGate(DoorWidth, DoorHeight + 0.6f), front.moved(0, 0, -0.5f));
    scene.decorate(gatehouse(DoorWidth + 0.6f, DoorHeight + 3.6f), front);
    Prop& slab =
        scene.place("doorStart", block({DoorWidth, DoorHeight, 1.2f}, theme().stone), front.moved(0, 0, -0.3f));
    slab.glides({0, DoorHeight + 1, 0}).untouchable();
    slab.decorate(episode3::copperBand(DoorWidth).at(0, DoorHeight - 1.2f, -0.65f) +
                  episode3::copperBand(DoorWidth).at(0, 0.4f, -0.65f));
    Prop& grid = slab.place("ButtonGrid2", plate(5.4f, 5.4f, 0.3f, theme().panel, 0.1f), Spot(0, 6.5f, -0.6f));
    grid.untouchable();
    grid.decorate(rim(rectangle(5.8f, 5.8f), 0.3f, 0.4f, episode3::Verdigris));
    buildKeys(grid, 0, door);
    // The first mast stands on the snow beside the landing, its board showing the door's code to whoever comes up,
    // large enough to be read from the road.
    scene.decorate(signalMast(0, 18, 1.5f) + episode3::drift(8, 3).at(1, 0, 1), at(-11, 0, PlinthFront - 8).yawed(15));
    // The stair climbs inside the plinth to the yard.
    // Low enough under the slab over the door.
    scene.via("startTopZoom", 0, {0, 10.5f, -12}, {0, Yard + 8, StairTop});
    scene.via("startTopZoom", 1, {0, Yard + 9, 4}, {0, Yard + 10, 30});
    door.zoomArea("startTopZoom", front.moved(0, DoorHeight / 2, 1.5f), {DoorWidth, DoorHeight, 2});
    // The last keeper left a page in the message post on the road up, and a pot at the first mast's foot.
    const Spot post = at(5, 0, -47).yawed(-20);
    scene.decorate(messagePost(), post);
    scene.place("note1", props::note(), post.moved(0, MessageBoxFloor + 0.1f, -0.1f).tilted(60)).from(start);
    props::pot(scene, "pot11", at(-8, 0, -31)).from(start);
    scene.decorate(episode3::fir(4).at(-20, 0, 4) + episode3::fir(5).at(24, 0, 14) +
                       episode3::drift(12, 7).at(-16, 0, 0),
                   at(0, 0, -44));
    return door;
}

/// The post beside a mast on one side of the yard: a lid with its lever on top, and the keypad that rises from
/// under it.
void buildPost(Scene& scene, View& side, float sign, int keypad) {
    const std::string n = sign > 0 ? "1" : "2";
    const Spot post = onSide(sign, -4.5f, 0, 22);
    scene.decorate(layered(block({4, 6, 4}, theme().stone), 1.5f, 3) + episode3::copperBand(4).at(0, 5.2f, -2.05f),
                   post);
    scene.decorate(signalMast(keypad), onSide(sign, 4.5f, 0, 27));
    Prop& holder = scene.place(sign > 0 ? "buttonPuzzle1Holder" : "buttonPuzzle2Holder",
                               plate(6.6f, 6.6f, 0.4f, theme().panel, 0.1f), post.moved(0, 6 - 7.2f, -0.6f));
    holder.glides({0, 11, 0}).untouchable();
    holder.decorate(rim(rectangle(7, 7), 0.3f, 0.5f, episode3::Verdigris));
    View& close = holder.closeUp(sign > 0 ? "camButtonsRightZoom" : "camButtonsLeftZoom", {8, 8}, {}, 11);
    if (sign > 0) {
        Prop& grid = holder.place("ButtonGrid1", {}, Spot(0, 0, -0.2f));
        grid.untouchable();
        buildKeys(grid, 1, close);
    } else {
        buildKeys(holder, 2, close);
    }
    // The keypad is walked up to where it stands once risen, on its plate and no further, so that the walk mark on
    // the causeway beyond, seen just past the plate's corner, keeps its own touch.
    side.zoomArea(sign > 0 ? "buttonsRightZoom" : "buttonsLeftZoom", post.moved(0, 6 - 7.2f + 11, -0.6f), {7, 7, 1});
    Prop& empty = scene.place("emplidPuzzle" + n, {}, post.moved(0, 6, 2));
    empty.untouchable();
    Prop& lid = empty.place("lidPuzzle" + n, box({4.4f, 0.6f, 4.4f}, theme().trim, 0.1f).at(0, 0, -2.2f));
    lid.swings(110, Vec3::right).untouchable();
    // The lever stands on the lid's front and is pulled down.
    Prop& lever = lid.place("lid" + n + "Lever", box({1, 1.4f, 1}, Accent, 0.15f), Spot(0, 0.6f, -4.8f));
    lever.from(side);
    const float pull = std::min(lever.fingerTravel(Level::LidGain, {}, Vec3::down), 3.0f);
    lid.decorate(box({0.5f, pull + 1.6f, 0.4f}, theme().panel, 0.05f).at(0, 0.6f - pull - 0.1f, -4.5f) +
                 glyphs::chevron(episode3::Verdigris).rolled(180).scaled(0.6f).at(1, 0.6f - pull / 2, -4.75f));
    lever.slides({0, -pull, 0}).untouchable();
    lever.place("lid" + n + "LeverZoom", {}, {}).from(side).touch({2, 2.4f, 2});
}

/// One side of the yard: the way out to it, its post and mast, the causeway over the cleft and the door of its lamp
/// house with a lever on each leaf.
View& buildSide(Scene& scene, View& square, float sign) {
    const bool right = sign > 0;
    // The side's view stands far enough back that the keypad risen from the post and the mast's board beside it both
    // show whole, the code beside the keys that it opens.
    const Vec3 sideEye = onSide(sign, -0.5f, 0, 3).position;
    View& side = scene.view(right ? "camRight" : "camLeft", sideEye, onSide(sign, -0.5f, 3, 36).position);
    scene.via(right ? "camRightVia" : "camLeftVia", onSide(sign, 3, 12, 2).position, onSide(sign, 0, 8, 30).position);
    square.zoom(right ? "centerRightZoom" : "centerLeftZoom", sideEye);
    buildPost(scene, side, sign, right ? 1 : 2);
    // The cleft between the plinth and the house's rock, and the causeway that rises out of it.
    scene.decorate(layered(block({50, Yard + 24, 50}, theme().rock), 3, 5), onSide(sign, 0, -Yard - 24, 75));
    // It rises clear of the copper band along the plinth's edge, and into the rock of the house's side.
    constexpr float BridgeFrom = PlinthHalf + 0.8f, BridgeTo = 50.5f, BridgeLength = BridgeTo - BridgeFrom;
    Prop& bridge = scene.place(right ? "bridgeRight" : "bridgeLeft",
                               block({7, 2, BridgeLength}, theme().stone) +
                                   episode3::copperBand(7).at(0, 1.4f, -BridgeLength / 2 - 0.05f),
                               onSide(sign, 0, -16, (BridgeFrom + BridgeTo) / 2));
    bridge.glides({0, 14, 0}).untouchable();
    View& door = scene.view(right ? "camDoorRight" : "camDoorLeft", onSide(sign, 0, 0, 47).position,
                            onSide(sign, 0, 6, HouseFront).position);
    side.zoom(right ? "overRightZoom" : "overLeftZoom", onSide(sign, 0, 0, 47).position);
    // The house: slabs of slate between two square bastions, its double door in front.
    const Spot front = onSide(sign, 0, 0, HouseFront);
    scene.decorate(episode3::wall(HouseHalf - HouseDoorWidth / 2, HouseHeight + 4, 3)
                           .at((HouseHalf + HouseDoorWidth / 2) / 2, 0, 0)
                           .withMirror() +
                       block({HouseDoorWidth + 2, 4, 3}, theme().stone).at(0, HouseDoorHeight, 0) +
                       episode3::bastion(9, HouseHeight * 2 - 4).at(HouseHalf + 2, 0, HouseDepth / 2).withMirror(),
                   front);
    const char* leaves[2] = {right ? "bigDoorRight1" : "bigDoorLeft1", right ? "bigDoorRight2" : "bigDoorLeft2"};
    const char* levers[2] = {right ? "leveBigDR1" : "leveBigDL1", right ? "leveBigDR2" : "leveBigDL2"};
    for (int i = 0; i < 2; ++i) {
        const float s = i == 0 ? -1.0f : 1.0f;
        Prop& leaf = scene.place(leaves[i], {}, front.moved(s * HouseDoorWidth / 2, 0, 0.2f));
        // The leaves leave a gap between them, so that the edge of one that swings open does not sweep into the other.
        constexpr float Leaf = HouseDoorWidth / 2 - 0.5f;
        leaf.decorate(block({Leaf, HouseDoorHeight, 0.8f}, theme().trim).at(-s * Leaf / 2, 0) +
                      episode3::copperBand(Leaf - 0.3f).at(-s * Leaf / 2, HouseDoorHeight - 2, -0.45f));
        leaf.swings(-s * 100, Vec3::up).untouchable();
        // The first lever is pulled down, the second pushed up, as the chevrons beside them show.
        const float way = i == 0 ? -1.0f : 1.0f;
        const Spot leverAt = Spot(-s * 1.6f, 6.5f - way * 1.2f, -0.6f);
        Prop& lever = leaf.place(levers[i], box({0.9f, 1.2f, 0.8f}, Accent, 0.15f), leverAt);
        lever.from(door);
        const float travel =
            std::min(lever.fingerTravel(Level::DoorLeverGain, {}, way > 0 ? Vec3::up : Vec3::down), 3.0f);
        leaf.decorate(box({0.4f, travel + 1.4f, 0.3f}, theme().panel, 0.05f)
                          .at(leverAt.position.x, leverAt.position.y + way * travel / 2 - 0.7f, -0.5f) +
                      glyphs::chevron(episode3::Verdigris)
                          .rolled(way > 0 ? 0 : 180)
                          .scaled(0.7f)
                          .at(leverAt.position.x - s * 1.1f, leverAt.position.y + way * travel / 2, -0.5f));
        lever.slides({0, way * travel, 0}).touch(0.5f);
    }
    door.zoomArea(right ? "templeRightUpZoom" : "templeLeftUpZoom", front.moved(0, HouseDoorHeight / 2, 1),
                  {HouseDoorWidth, HouseDoorHeight, 2});
    scene.via(right ? "camRightTopVia1" : "camLeftTopVia1", onSide(sign, 0, 12, HouseFront - 4).position,
              onSide(sign, 0, 7, HouseFront + 20).position);
    scene.via(right ? "camRightTopVia2" : "camLeftTopVia2", onSide(sign, 0, 12, HouseFront + 2).position,
              onSide(sign, 0, 7, HouseFront + 25).position);
    props::pot(scene, right ? "pot05" : "pot06", onSide(sign, 3.5f, 0, 21)).from(side);
    return side;
}

/// A spot in a lamp house, in the frame of someone who has come in at its door: x to their right, z ahead from its
/// front wall.
Spot inHouse(float side, float x, float y, float z) {
    return onSide(side, x, y, HouseFront + z);
}

/// The shell of a lamp house inside: its walls, its upper floor with the hole that its ceiling slab leaves, and the
/// slab, which comes down to make the way up.
void buildHouseShell(Scene& scene, float sign, std::string_view ceiling) {
    const Spot inside = inHouse(sign, 0, 0, 0);
    scene.decorate(buildings::paving(HouseHalf * 2, HouseDepth), inside.moved(0, 0.06f, HouseDepth / 2));
    const Paint floor = theme().trim;
    Shape shell = (episode3::wall(HouseDepth, HouseHeight * 2, 3).yawed(90).at(HouseHalf + 1.5f, 0, HouseDepth / 2))
                      .withMirror() +
                  episode3::wall(HouseHalf * 2 + 6, HouseHeight * 2, 3).at(0, 0, HouseDepth + 1.5f) +
                  block({HouseHalf * 2 + 6, HouseHeight * 2 - HouseDoorHeight - 4, 3}, theme().stone)
                      .at(0, HouseDoorHeight + 4, -1.5f) +
                  cone(12, HouseHalf * 1.5f, 2, 14, episode3::Verdigris).at(0, HouseHeight * 2, HouseDepth / 2);
    shell += box({HouseHalf - HoleHalf, 1.4f, HouseDepth - FloorFrom}, floor)
                 .at((HouseHalf + HoleHalf) / 2, HouseHeight - 1.4f, (FloorFrom + HouseDepth) / 2)
                 .withMirror();
    shell +=
        box({HoleHalf * 2, 1.4f, HoleFrom - FloorFrom}, floor).at(0, HouseHeight - 1.4f, (FloorFrom + HoleFrom) / 2);
    shell += box({HoleHalf * 2, 1.4f, HouseDepth - HoleTo}, floor).at(0, HouseHeight - 1.4f, (HoleTo + HouseDepth) / 2);
    // Copper rails round the hole upstairs, open towards the back where one steps off the slab.
    shell +=
        (rod({HoleHalf, HouseHeight + 2.5f, HoleFrom}, {HoleHalf, HouseHeight + 2.5f, HoleTo}, 0.2f,
             episode3::Verdigris) +
         rod({HoleHalf, HouseHeight, HoleFrom}, {HoleHalf, HouseHeight + 2.5f, HoleFrom}, 0.2f, episode3::Verdigris))
            .withMirror();
    scene.decorate(shell, inside);
    Prop& slab = scene.place(ceiling, box({HoleHalf * 2 - 0.2f, 1.2f, HoleTo - HoleFrom - 0.2f}, theme().stone, 0.1f),
                             inside.moved(0, HouseHeight - 1.3f, (HoleFrom + HoleTo) / 2));
    slab.glides({0, -HouseHeight + 1.4f, 0}).untouchable();
    const float middle = (HoleFrom + HoleTo) / 2;
    scene.via(sign > 0 ? "camRightInsideVia1" : "camLeftInsideVia1", inHouse(sign, 0, 12.5f, middle - 1).position,
              inHouse(sign, 0, HouseHeight + 10, middle - 6).position);
    scene.via(sign > 0 ? "camRightInsideVia2" : "camLeftInsideVia2",
              inHouse(sign, 0, HouseHeight + 12.5f, middle).position, inHouse(sign, 0, HouseHeight + 8, 6).position);
}

/// The right lamp house: on its back wall the first board with its lever and shutter and the second behind its own
/// shutter, the ceiling slab between them and the door, and upstairs in the lamp room the third board in the floor,
/// the stone's niche and the third note.
void buildRightHouse(Scene& scene) {
    View& inside = scene.view("camRightInside", inHouse(1, 0, 0, 3).position, inHouse(1, 0, 6, HouseDepth).position);
    inside.camera();
    buildHouseShell(scene, 1, "cellingRight");
    const Spot back = inHouse(1, 0, 0, HouseDepth - 0.2f);
    const Spot board1At = back.moved(-7, 7, 0);
    Prop& board1 = scene.place("rotPuzzle1Holder", {}, board1At);
    board1.untouchable();
    // The close-up takes in the lever beside the board, which is worked from there.
    View& p1 = board1.closeUp("camRightInsideP1", {15, 6}, Spot(-1.2f, 0));
    buildBoard(board1, 0, p1);
    inside.zoom("tRightInsideLZoom");
    Prop& hider1 = scene.place("leftPuzzleHider", box({11, 5, 0.5f}, theme().trim, 0.1f), board1At.moved(0, 0, -1.4f));
    hider1.glides({0, 5.5f, 0}).untouchable();
    // Each shutter says what lifts it: the first rises as the lever beside it goes down, the second is locked until the
    // board of three has been set.
    const auto shutterFrame = [](Vec2 size) {
        const Shape rail = box({size.x - 0.6f, 0.35f, 0.15f}, episode3::Verdigris, 0.05f),
                    side = box({0.35f, size.y - 0.6f, 0.15f}, episode3::Verdigris, 0.05f);
        return rail.at(0, size.y / 2 - 0.45f, -0.3f) + rail.at(0, -size.y / 2 + 0.45f, -0.3f) +
               side.at(size.x / 2 - 0.45f, 0, -0.3f) + side.at(-size.x / 2 + 0.45f, 0, -0.3f);
    };
    hider1.decorate(shutterFrame({11, 5}) + glyphs::chevron(episode3::Brass).scaled(1.6f).at(-1.2f, 0.5f, -0.3f) +
                    glyphs::chevron(episode3::Brass).scaled(1.6f).at(-1.2f, -0.6f, -0.3f) +
                    glyphs::chevron(episode3::Brass).scaled(1.6f).at(1.2f, 0.5f, -0.3f) +
                    glyphs::chevron(episode3::Brass).scaled(1.6f).at(1.2f, -0.6f, -0.3f));
    // The first board's lever is pulled down, and its shutter rises with it. It stands out beyond the shutter's edge
    // and before its face, so that the shutter hides none of it from the house's door or from the board.
    const Spot leverAt = back.moved(-13.5f, 8.2f, -2.2f);
    Prop& lever = scene.place("leverPuzzleLeft", box({1, 1.4f, 1}, Accent, 0.15f), leverAt);
    lever.from(p1);
    const float pull = std::min(lever.fingerTravel(Level::BoardLeverGain, {}, Vec3::down), 4.5f);
    scene.decorate(box({0.5f, pull + 1.6f, 0.3f}, theme().panel, 0.05f).at(0, -pull, 0.4f) +
                       glyphs::chevron(episode3::Verdigris).rolled(180).scaled(0.7f).at(1, -pull / 2, 0.3f),
                   leverAt);
    lever.slides({0, -pull, 0}).touch(0.6f);
    const Spot board2At = back.moved(7, 7, 0);
    Prop& board2 = scene.place("rotPuzzle2Holder", {}, board2At);
    board2.untouchable();
    View& p2 = board2.closeUp("camRightInsideP2", {8, 8});
    buildBoard(board2, 1, p2);
    inside.zoom("tRightInsideRZoom");
    Prop& hider2 = scene.place("rightPuzzleHider", box({8, 8, 0.5f}, theme().trim, 0.1f), board2At.moved(0, 0, -1.4f));
    // Once unlocked it rises out of sight under the gallery, so that its lock is not left hanging over the board as
    // one more thing to open.
    hider2.glides({0, 13.5f, 0}).untouchable();
    Shape rowOfThree = box({3.6f, 0.2f, 0.1f}, episode3::Brass, 0.02f).at(0, 0, -0.3f);
    for (int i = 0; i < Level::boards[0].width; ++i)
        rowOfThree += glyphs::square(episode3::Brass).scaled(1).at(1.5f * float(i - 1), 0, -0.35f);
    hider2.decorate(shutterFrame({8, 8}) + glyphs::padlock(episode3::Brass).scaled(2.6f).at(0, 1.2f, -0.3f) +
                    rowOfThree.at(0, -2, 0));
    scene.view("camRightInsideAction", inHouse(1, -3, 0, 8).position, board2At.position);
    scene.view("canCellingAction2", inHouse(1, 3, 0, 4).position, inHouse(1, 0, 6, (HoleFrom + HoleTo) / 2).position);
    scene.place("canCellingAction1", {}, inHouse(1, 0, 12, 6)).untouchable();
    inside.zoomArea("tRightInsideUpZoom", inHouse(1, 0, 2, (HoleFrom + HoleTo) / 2), {8, 4, 8});

    // Upstairs the lamp room: the third board in its floor, before the niche of the stone.
    // The board is read from the keepers' gallery at the back of the room, over the hole.
    constexpr float Gallery = 5;
    scene.decorate(layered(block({HouseHalf * 2, Gallery, HouseDepth - HoleTo}, theme().stone), 1.2f, 7) +
                       episode3::copperBand(HouseHalf * 2).at(0, Gallery - 0.8f, -(HouseDepth - HoleTo) / 2 - 0.05f),
                   inHouse(1, 0, HouseHeight, (HoleTo + HouseDepth) / 2));
    View& top = scene.view("camRightTop", inHouse(1, 0, HouseHeight + Gallery, HoleTo + 0.5f).position,
                           inHouse(1, 0, HouseHeight, 7).position);
    const Spot floor = inHouse(1, 0, HouseHeight + 0.05f, 9).yawed(180).tilted(90);
    Prop& board3 = scene.place("rotPuzzle3Holder", {}, floor);
    board3.untouchable();
    buildBoard(board3, 2, top);
    const Spot niche = inHouse(1, 0, HouseHeight, 0.5f).yawed(180);
    scene.decorate(rim(rectangle(4, 4), 0.6f, 1.6f, episode3::Verdigris).at(0, 3, 0) +
                       plate(4, 4, 0.2f, theme().panel).at(0, 3, 1.5f),
                   niche);
    scene.place("doorKey1", block({4, 4, 0.6f}, theme().stone), niche.moved(0, 1, -0.4f))
        .glides({0, 4.2f, 0})
        .untouchable();
    scene
        .place("item_PortalDowner",
               prism(6, 1, 2.2f, episode3::Verdigris, 0.1f) + ball(0.6f, shining(episode3::Brass)).at(0, 2.4f),
               niche.moved(0, 1.6f, 0.6f))
        .item(Level::itemKinds[Level::Items::PortalDowner])
        .from(top)
        .touch(0.3f);
    // The third note lies under a slab beyond the board, on the side of the bottom row's left turner, whose likeness
    // the builders cut into it held on edge, beside the sign of a hidden page; it slides away from the board.
    const Spot slabAt = inHouse(1, 6.5f, HouseHeight, 2);
    scene.place("note3", props::note(), slabAt.moved(0, 0.15f, 0).tilted(90)).from(top);
    Prop& cover = scene.place("note3Hider", box({4.2f, 0.5f, 3.4f}, theme().stone, 0.1f), slabAt);
    cover.glides({4.6f, 0, 0}).untouchable();
    cover.decorate(turner(Level::boards[2].horizontal[2][0], false).shape.scaled(1.2f).laidFlat().at(-0.9f, 0.55f, 0) +
                   props::noteSign().scaled(1.3f).laidFlat().at(1.2f, 0.3f, 0));
    props::pot(scene, "pot07", inHouse(1, 11, 0, 6)).from(inside);
}

/// The left lamp house: the panel of keys on its back wall, the column of keys on the right, the codes of both on the
/// second column and the back wall, the ceiling slab, and upstairs the keepers' seat with the portal's key.
void buildLeftHouse(Scene& scene) {
    View& inside = scene.view("camLeftInside", inHouse(-1, 0, 0, 3).position, inHouse(-1, 0, 6, HouseDepth).position);
    inside.camera();
    buildHouseShell(scene, -1, "cellingLeft");
    const Spot back = inHouse(-1, 0, 0, HouseDepth - 0.2f);
    Prop& panel = scene.place("buttonPanel3", plate(6.6f, 6.6f, 0.4f, theme().panel, 0.1f), back.moved(-8, 5, 0));
    panel.untouchable();
    panel.decorate(rim(rectangle(7, 7), 0.3f, 0.5f, episode3::Verdigris));
    View& left = panel.closeUp("camLeftLeft", {8, 8});
    buildKeys(panel, 3, left);
    inside.zoom("tLeftPuzzleLeftZoom");
    scene.view("camLeftLeftAction", inHouse(-1, -6, 0, 6).position,
               inHouse(-1, 0, 10, (HoleFrom + HoleTo) / 2).position);

    // The column of keys stands on the right, seen from a crane that turns round it.
    const Spot columnAt = inHouse(-1, 10, 0, 14);
    scene.decorate(episode3::column(HouseHeight - 2, 7), columnAt);
    // The column stands too near the wall for a crane to swing round it, so its crane turns where the eye stands, and
    // rests square to the world, which is where its view returns to. The keys face the eye at its height, so that
    // none stands before another: they lean back a little from the column, square to the eye.
    const Vec3 columnEye = columnAt.moved(-8, 0, -11).position;
    const Vec3 columnKeys = columnAt.position + normalized(columnEye - columnAt.position) * 3.7f + Vec3{0, 10, 0};
    scene.place("empCamColumnRight", {}, Spot(columnEye + Vec3{0, View::EyeHeight, 0})).untouchable();
    View& columnView = scene.view("camColumnRight", columnEye, columnKeys);
    Prop& face = scene.place("columnRight", plate(6.4f, 6.4f, 0.3f, theme().panel, 0.1f),
                             Spot(columnKeys).lookingAt(2 * columnKeys - columnEye - Vec3{0, View::EyeHeight, 0}));
    face.untouchable();
    buildKeys(face, 4, columnView);
    inside.zoomArea("tLeftColumnRightZoom", columnAt.moved(0, 7, 0), {8, 14, 8});
    scene.view("camColumnRightAction", inHouse(-1, 5, 0, 6).position,
               inHouse(-1, 0, 10, (HoleFrom + HoleTo) / 2).position);

    // Each code stands with its own kind: the back wall's board is the code of the panel on the back wall, and the
    // board on the second column, on the left, is the code of the column of keys. That board faces into the room,
    // between the door and the column of keys, so that it is seen from the door's view turned to it, and its close
    // view stands before it.
    const Spot secondAt = inHouse(-1, -11, 0, 12);
    const Vec3 toRoom = normalized(inHouse(-1, 0, 0, 9).position - secondAt.position);
    const Vec3 secondEye = secondAt.position + toRoom * 10;
    scene.decorate(episode3::column(HouseHeight - 2, 7), secondAt);
    // The board hangs out from the column on that side, clear of its curve.
    scene.decorate(
        codeBoard(4).scaled(0.85f),
        Spot(secondAt.position + toRoom * 4.2f + Vec3{0, 9, 0}).seenFrom(secondEye + Vec3{0, View::EyeHeight, 0}));
    // Its crane, too, turns where the eye stands, clear of the walls.
    scene.place("empCamColumnLeft", {}, Spot(secondEye + Vec3{0, View::EyeHeight, 0})).untouchable();
    scene.view("camColumnLeft", secondEye, secondAt.position + toRoom * 4.2f + Vec3{0, 9, 0});
    inside.zoomArea("tLeftColumnLeftZoom", secondAt.moved(0, 7, 0), {8, 14, 8});
    const Spot wallClue = back.moved(7, 9, -0.2f);
    scene.decorate(codeBoard(3).scaled(1.2f), wallClue);
    scene.view("camRightRight", wallClue.moved(0, -12, -12).position, wallClue.position);
    inside.zoomArea("tLeftPuzzleRightZoom", wallClue, {7, 7, 1});
    const float middle = (HoleFrom + HoleTo) / 2;
    Prop& snow = scene.attach("T3SnowDrop", {}, inHouse(-1, 0, HouseHeight - 0.5f, middle - 2));
    snow.object().add<ParticleSystem>(episode3::snowDrop(8, 3));
    Prop& snow2 = scene.attach("T3SnowDrop2", {}, inHouse(-1, 0, HouseHeight - 0.5f, middle + 2));
    snow2.object().add<ParticleSystem>(episode3::snowDrop(8, 3));
    inside.zoomArea("tLeftTopZoom", inHouse(-1, 0, 2, middle), {8, 4, 8});

    // Upstairs, the keepers' seat, with the key in its lap under a copper clasp whose lever is pulled down.
    View& top = scene.view("camLeftTop", inHouse(-1, 0, HouseHeight, HoleTo + 1).position,
                           inHouse(-1, 0, HouseHeight + 4, 6).position);
    const Spot seat = inHouse(-1, 0, HouseHeight, 7).yawed(180);
    Prop& throne = scene.place("KeyThrone",
                               block({6, 3, 4}, theme().stone) + block({6, 8, 1.2f}, theme().stone).at(0, 0, 2) +
                                   episode3::copperBand(6).at(0, 7, 1.35f),
                               seat);
    throne.untouchable();
    Prop& clasp = throne.place("doorKeyLeft", box({1, 1.4f, 1}, Accent, 0.15f), Spot(2.2f, 4.5f, -2.4f));
    clasp.from(top);
    const float push = std::min(clasp.fingerTravel(-Level::ThroneGain), 3.0f);
    throne.decorate(box({0.5f, push + 1.6f, 0.3f}, theme().panel, 0.05f).at(2.2f, 3.7f, -2.1f) +
                    glyphs::chevron(episode3::Verdigris).scaled(0.7f).at(3.2f, 4.5f + push / 2, -2.1f));
    clasp.slides({0, push, 0}).touch(0.6f);
    scene.place("item_PortalKey", props::portalKey(), seat.moved(0, 3.5f, -0.6f).tilted(70))
        .item(Level::itemKinds[Level::Items::PortalKey])
        .from(top);
}

/// The beacon tower at the yard's far end: the portal hangs in its lamp on a copper column until the stone, set in
/// the socket before it, brings it down.
void buildBeacon(Scene& scene, View& square) {
    View& view = scene.view("camPortal", {0, Yard, 26}, {0, Yard + 9, TowerZ});
    // The beacon itself is the way to it.
    square.zoomArea("portalKeysZoom", at(0, Yard + 9, TowerZ - 8), {22, 18, 4});
    const Spot base = at(0, Yard, TowerZ);
    scene.decorate((episode3::drumTower(5, 44).at(14, 0, 4) + episode3::wall(6, 30, 3).at(10, 0, 8)).withMirror() +
                       box({30, 3, 14}, theme().trim).at(0, 40, 6) +
                       cone(12, 16, 3, 12, episode3::Verdigris).at(0, 43, 6) + episode3::wall(26, 40, 4).at(0, 0, 14),
                   base);
    Prop& column = scene.place("portalColumn",
                               prism(8, 3, 2, episode3::Verdigris, 0.1f).at(0, -2) +
                                   prism(8, 2.2f, 40, theme().stone, 0.1f).at(0, -42),
                               base.moved(0, PortalRaised, 0));
    column.glides({0, -PortalRaised, 0}).untouchable();
    View& close = scene.view("camPortalClose", {0, Yard, TowerZ - 20}, {0, Yard + 8, TowerZ});
    episode3::portalRingOn(column, close, {}, {.through = "camPortalInside"});
    // The key's socket is set in the dais, which is within reach only once the column is down.
    // It stands before the gate, which is touched wherever it shows round the socket.
    Prop& socket = column.place("portalKeyPlace", props::closeSocket(polygon(6, 1.1f)),
                                Spot(0, episode3::PortalDais + 0.4f, -6).tilted(60));
    socket.from(close);
    Prop& placed = column.place("portalKeyPlaced", props::portalKey().shape,
                                Spot(0, episode3::PortalDais + 0.6f, -6.4f).tilted(60));
    // Once it is in, the key is part of the portal: a tap on it goes through, as one on the ring does.
    placed.from(close).touchShape().forwardsTo("portalGate");
    accentSpentOnceShown(socket, placed);
    props::pot(column, "pot3", Spot(-4.5f, episode3::PortalDais, -8)).from(close);
    props::pot(column, "pot6", Spot(4.5f, episode3::PortalDais, -8)).from(close);
    view.zoom("portalZoom", {0, Yard, TowerZ - 20});
    // A keeper's bench by the tower, with the second page on it.
    scene.decorate(layered(block({3, 4, 2.4f}, theme().stone), 1, 3) + episode3::drift(5, 4).at(1, 0, 1.2f),
                   at(-5, Yard, 42).yawed(15));
    scene.place("note2", props::note(), at(-5, Yard + 4.15f, 42).yawed(15).tilted(60)).from(view);
    // The socket for the stone, on a post before the tower.
    const Spot post = at(5, Yard, TowerZ - 25).yawed(-15);
    scene.decorate(layered(taperedBlock({3, 4.4f, 2.6f}, 0.8f, theme().stone), 1.2f, 2) +
                       episode3::copperBand(3).at(0, 3.2f, -1.35f),
                   post);
    scene.place("portalDownerPlace", props::socket(polygon(6, 1.1f)), post.moved(0, 4.6f, -0.4f).tilted(40))
        .from(view)
        .touch({3, 3, 2});
    scene.place("portalDownerPlaced", prism(6, 1, 2.2f, episode3::Verdigris, 0.1f), post.moved(0, 4.6f, -0.4f))
        .untouchable();
    scene.place("blockerColumn", {}, base.moved(0, 2, -8)).untouchable();
}

} // namespace

template <>
void buildLevelScene<49>() {
    Scene scene(49, Level49::bindings, Level49::zooms, dawn());
    buildLand(scene);
    buildLanding(scene);
    View& square = scene.view("camSquare", {0, Yard, 8}, {0, Yard + 2, TowerZ});
    square.camera();
    props::pot(scene, "pot2", at(-11, Yard, 46)).from(square);
    buildSide(scene, square, 1);
    buildSide(scene, square, -1);
    buildRightHouse(scene);
    buildLeftHouse(scene);
    buildBeacon(scene, square);
    for (const char* unused : {"Plane", "Cylinder", "Cube", "Text"})
        scene.place(unused, {}, at(0, -40, 0)).untouchable();
    scene.finish();
}

} // namespace tolvane
