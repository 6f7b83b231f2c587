#include "core/LooksAlongItsWay.h"
#include "levels/episode4/126/Level126.h"
#include "levels/episode4/126/Scene126.h"
#include "scenery/Accent.h"
#include "scenery/Ambience.h"
#include "scenery/Reveal.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode4.h"
#include "scenery/world/Weathering.h"

#include <algorithm>
#include <cmath>
#include <tuple>

// The walled garden of the library, under a clear frosty dawn: a first garden behind the landing, where a statue keeps
// the door's key and the code of its switches, a hall with the portal, and the library, whose balcony looks over a
// labyrinth of nine hedged rooms. The panel on the balcony is the labyrinth's map: its plates are the rooms, and what
// is done to a plate is done to its room, so that the way through them leads to the right garden's path boards, the
// left garden's fish boards, the hidden room of the piece, the upper garden's last panel, or the two corners where the
// third page waits.
namespace tolvane {
namespace {

using namespace solids;
using namespace episode4;
using L = Level126;

constexpr float StartZ = 70, Garden1Z = 30, DoorZ = -6, HallZ = -34, LibraryZ = -78, Balcony = 8;
/// The labyrinth: nine rooms of this size, the bottom row nearest the library.
constexpr float Room = 30, MazeNear = -96;
/// The rooms stand a little over the ground, so that they move clear of it.
constexpr float RoomLift = 0.4f;
constexpr float Hedge = 7;
/// How far the third board of each side garden rises to bare its plate.
constexpr float BoardRise = 5;
/// The light of a path board's pips and of its gate once open, and the dark socket of a pip.
constexpr Color PipLight = Color::hex(0xffe680), PipSocket = Color::hex(0x2b2420);

/// A frosty dawn: a pale rose sky over the labyrinth, a low gold sun from the east and a little mist on the hedges.
constexpr Theme dawn = islesUnder({.zenith = Color::hex(0x6d7fa6),
                                   .horizon = Color::hex(0xf4d2c2),
                                   .sun = {0.9f, 0.7f, 0.52f},
                                   .skyLight = {0.56f, 0.58f, 0.7f},
                                   .groundLight = {0.5f, 0.45f, 0.4f},
                                   .sunDirection = {0.8f, 0.3f, -0.5f},
                                   .fogDensity = 0.0034f,
                                   .clouds = 0.2f});

/// The middle of cell `cell`'s room, at `up` over the ground: column 0 on the walker's left, row 0 farthest ahead.
Vec3 roomCentre(int cell, float up = 0) {
    return ahead(float(cell % 3 - 1) * Room, up, MazeNear - Room / 2 - float(2 - cell / 3) * Room);
}
/// A point of a room as the panel shows it: x to the right, z up the panel, which is ahead.
Vec3 inRoom(int cell, float x, float y, float z) {
    return roomCentre(cell) + Vec3{-x, y, -z};
}

/// A shape laid out with the panel's right in x, up in y and the panel's up in z, as a room lies: the logic turns the
/// rooms about their own z, which stands up.
Shape roomShape(const Shape& plan) {
    // A little short of the room's full size, so that neighbouring rooms turn and trade places clear of each other.
    return plan.scaled(0.98f).tilted(-90).yawed(180);
}

/// A clipped hedge of this plan size, its foot at y = 0.
Shape hedge(float width, float depth, float height = Hedge) {
    return capped(block({width, height, depth}, Color::hex(0x3d5a2e)), Color::hex(0x577a3c), -Infinity, 0.6f);
}

/// A room's floor of pale gravel with a kerb.
Shape roomFloor() {
    return block({Room - 0.4f, 0.3f, Room - 0.4f}, theme().path.shaded(0.95f), 0.05f).at(0, -0.3f, 0);
}

/// A bend from the bottom to the right, as a room at its zero turn.
Shape bendRoom() {
    constexpr float H = Room / 2, W = 5;
    return roomFloor() + hedge(H - W, Room).at(-(H + W) / 2, 0, 0) +
           hedge(H + W, H - W).at(W / 2 + 0 * H, 0, (H + W) / 2) +
           hedge(H - W, H - W).at((H + W) / 2, 0, -(H + W) / 2) + leafLitter(4, 12, 3).at(0, 0.05f, 0);
}
Shape straightRoom() {
    constexpr float H = Room / 2, W = 5;
    return roomFloor() + hedge(H - W, Room).at(-(H + W) / 2, 0, 0) + hedge(H - W, Room).at((H + W) / 2, 0, 0);
}
Shape closedRoom(int seed) {
    return roomFloor() + hedge(Room - 1, Room - 1, Hedge - 1) + maple(seed, 0.5f).at(0, Hedge - 1, 0);
}

/// A plate of the library's panel: the room it stands for, its ways drawn in gold on dark stone.
constexpr float PlatePitch = 2.3f, PlateSize = 1.6f;
/// The plates are thin and their corners clear of their neighbours as they turn, so that an exchange's lift carries
/// one over the other.
Shape wayOnPlate(bool straight) {
    const float h = PlateSize / 2;
    return straight ? stroke({{0, -h}, {0, h}}, 0.45f, 0.01f, Gold)
                    : stroke({{0, -h}, {0, 0}, {h, 0}}, 0.45f, 0.01f, Gold);
}
Shape plateFace(int kind) {
    Shape face = plate(rectangle(PlateSize, PlateSize), 0.025f, theme().panel.shaded(1.3f));
    if (kind == L::Bend) face += wayOnPlate(false).at(0, 0, -0.02f);
    if (kind == L::Fixed) face += glyphs::cross(theme().stone.shaded(0.8f)).scaled(0.7f).at(0, 0, -0.02f);
    return face;
}

/// The panel's frame: beside each way out of the labyrinth the sign of where it leads.
Shape panelSigns() {
    const float edge = 1.5f * PlatePitch + 0.9f;
    Shape signs;
    signs += glyphs::arrow(Gold).scaled(0.8f).at(0, -edge, -0.3f);
    signs += glyphs::symbol(25, Gold).scaled(0.8f).at(-edge, 0, -0.3f);
    signs += glyphs::pips(3, Gold).scaled(0.6f).at(edge, 0, -0.3f);
    signs += leafMark(0.9f, Gold).at(0, edge, -0.3f);
    signs += props::noteSign().scaled(0.7f).at(-edge, -PlatePitch, -0.3f);
    signs += props::noteSign().scaled(0.7f).at(edge, -PlatePitch, -0.3f);
    signs += glyphs::star(Gold).scaled(0.6f).at(PlatePitch, edge, -0.3f);
    return signs;
}

/// The shutters that keep a garden's later board shut until the one before it is solved: slats of lacquered wood
/// with a bronze lock, and the board's number in pips on it.
Shape shutters(float width, float height, int number) {
    Shape shape = plate(rectangle(width, height), 0.4f, theme().trim);
    for (float y = -height / 2 + 1.2f; y < height / 2 - 0.6f; y += 1.6f)
        shape += box({width - 1.2f, 0.9f, 0.3f}, Lacquer.shaded(0.8f), 0.05f).at(0, y, -0.4f);
    shape += disc(1.3f, 0.3f, Bronze).at(0, 0, -0.7f) + glyphs::pips(number, theme().ink).scaled(1.6f).at(0, 0, -1.05f);
    return shape;
}

/// The discs of the last panel, four in a row over four, and those that its piece covers and holds, which zigzag
/// across the panel from the lower left: its pads joined by a bar.
constexpr float DiscPitch = 2.6f;
Vec2 discAt(int disc) {
    return gridCell(disc, 4, 2, {DiscPitch, DiscPitch});
}
std::vector<Vec2> piecePads() {
    std::vector<Vec2> pads;
    for (int disc : {4, 1, 6, 3}) pads.push_back(discAt(disc));
    return pads;
}
Shape pieceShape() {
    Shape shape = stroke(piecePads(), 0.9f, 0.4f, Bronze);
    for (Vec2 pad : piecePads()) shape += plate(rectangle(2.3f, 2.3f), 0.4f, Bronze).at(pad.x, pad.y, 0);
    return shape;
}
/// The bars between the piece's pads, as they show between its discs.
Shape pieceBars() {
    const std::vector<Vec2> pads = piecePads();
    Shape shape;
    for (std::size_t k = 0; k + 1 < pads.size(); ++k) {
        const Vec2 a = pads[k], b = pads[k + 1], way = (b - a) * (1.25f / length(b - a));
        shape += stroke({a + way, b - way}, 0.6f, 0.05f, Bronze);
    }
    return shape;
}
/// The piece's outline on the panel, where it goes: a frame round each disc that it covers, clear of the discs.
Shape pieceOutline() {
    Shape shape;
    for (Vec2 pad : piecePads()) shape += rim(rectangle(2.55f, 2.55f), 0.12f, 0.05f, Bronze).at(pad.x, pad.y, 0);
    return shape;
}

void buildLand(Scene& scene) {
    Terrain land = ground({0, -60}, 260, 126);
    land.pad(ahead(0, 0, StartZ - 10), 50, 40).pad(ahead(0, 0, -60), 80, 120).pad(ahead(0, 0, -150), 200, 140);
    land.path({ahead(0, 0, StartZ + 10), ahead(0, 0, DoorZ + 4)});
    scene.decorate(dress(land, 16));
    sky(scene, south, -5, 126);
    scene.place("WaterPlane", landforms::water(900, 200), onWay(0, -4, StartZ + 110)).untouchable();
    scene.emit(fallingLeaves(60, Gold), onWay(0, 30, Garden1Z));
    scene.emit(fallingLeaves(90), onWay(0, 40, -150));
    ambience::birds(scene, onWay(0, 80, -150), 24, theme().ink);
    // The outer wall round the whole garden.
    for (float side : {-1.0f, 1.0f}) scene.decorate(wall(220, 10, 3).yawed(90), onWay(side * 108, 0, -80));
    scene.decorate(wall(220, 10, 3), onWay(0, 0, -232));
}

View& buildStart(Scene& scene) {
    View& start = scene.view("camMain", ahead(0, 0, StartZ), ahead(0, 8, Garden1Z));
    scene.place("StartFloor", block({24, 0.4f, 24}, theme().stone, 0.1f).at(0, -0.3f, 0), onWay(0, 0, StartZ - 4))
        .untouchable();
    scene.place("FirstTeleportZoom", {}, onWay(0, 0, StartZ + 6)).untouchable();
    scene.decorate(gateway(14, 16), onWay(0, 0, StartZ - 18));
    scene.decorate(wall(40, 9, 3).at(27, 0).withMirror(), onWay(0, 0, StartZ - 18));
    const Spot bench = onWay(4, 0, StartZ - 16).yawed(-20);
    scene.decorate(episode4::bench(), bench);
    scene.place("note1", props::note(), bench.moved(0.8f, 2.6f, 0).tilted(80).yawed(10)).from(start);
    const Spot spade = onWay(-8, 0, StartZ - 8).yawed(20);
    scene.decorate(leafLitter(3, 30, 9), spade);
    scene.place("SpadeInventory", episode4::spade(), spade.moved(1.6f, 1, 0).rolled(-25)).untouchable();
    props::pot(scene, "Pot10", onWay(-6, 0, StartZ - 17)).from(start);
    props::pot(scene, "Pot11", onWay(10, 0, StartZ - 3)).from(start);
    props::pot(scene, "Pot12", onWay(-11, 0, StartZ - 2)).from(start);
    start.zoom("Garden1Zoom", ahead(0, 0, Garden1Z + 14));
    return start;
}

/// The first garden: the statue on the left, the cracked pillar on the right, the coded door ahead.
View& buildGarden1(Scene& scene) {
    View& garden = scene.view("camGarden1", ahead(0, 0, Garden1Z + 12), ahead(0, 8, DoorZ));
    scene.decorate(leafLitter(18, 80, 4), onWay(0, 0.05f, Garden1Z));
    for (const Vec3 at : {ahead(-22, 0, Garden1Z + 4), ahead(24, 0, Garden1Z - 8)})
        scene.decorate(maple(int(at.x) & 7, 0.8f), Spot(at));

    // The statue of a gardener with the key in her open hand, and on her plinth the door's code: eight columns of
    // leaves, four over four, each as high as its switch must stand.
    const Spot statueAt = onWay(-10, 0, Garden1Z - 6).yawed(-30);
    Prop& statue =
        scene.place("Statue",
                    block({6, 5, 6}, theme().stone) + prism(8, 1.6f, 7, theme().stone.shaded(1.1f)).at(0, 5) +
                        ball(1.6f, theme().stone.shaded(1.1f)).at(0, 13.2f),
                    statueAt);
    statue.untouchable();
    Shape code = plate(rectangle(5.4f, 4.4f), 0.2f, theme().panel);
    for (int j = 0; j < 8; ++j) {
        const float x = (float(j % 4) - 1.5f) * 1.2f, base = j < 4 ? 1.9f : -0.2f;
        // The upper row hangs down from its rail, as the door's upper switches go; the lower stands up.
        code += box({1, 0.12f, 0.1f}, Bronze, 0).at(x, j < 4 ? base : base - 1.9f, -0.25f);
        for (int k = 0; k < L::firstPuzzleCorrect[std::size_t(j)]; ++k)
            code += glyphs::dot(Gold).scaled(0.45f).at(
                x, j < 4 ? base - 0.45f - 0.45f * float(k) : base - 1.45f + 0.45f * float(k), -0.26f);
    }
    statue.decorate(code, {0, 2.6f, -3.05f});
    // Her arm held out, and the open palm on which the key lies.
    statue.decorate(box({2.6f, 0.7f, 0.8f}, theme().stone.shaded(1.1f), 0.2f).at(1.9f, 9.8f, -0.9f) +
                        box({2.2f, 0.3f, 1.8f}, theme().stone.shaded(1.1f), 0.1f).at(2.6f, 10.05f, -1.4f),
                    {});
    View& close =
        scene.view("camStatue", Spot(statueAt.moved(0, 7, -13).position).lookingAt(statueAt.moved(0, 5, 0).position));
    statue
        .place("DoorKeyPickUp", props::key(rectangle(0.6f, 2.4f), glyphs::dot(theme().ink)),
               Spot(2.6f, 10.55f, -1.4f).rolled(90))
        .from(close)
        .item(L::itemKinds[L::Items::DoorKey])
        .touch(0.5f);
    // The statue itself leads to her close-up.
    scene.place("StatueZoom", {}, statueAt).from(garden).touch({7, 15, 7}, {0, 7.5f, 0});

    // The pillar of the second page: its top cracks at the first tap, and its two halves fall apart at the second.
    const Spot pillarAt = onWay(12, 0, Garden1Z - 4);
    Prop& pillar = scene.place("note2Pillar", block({4, 6, 4}, theme().stone), pillarAt);
    pillar.untouchable();
    Prop& target = scene.place("note2Target", {}, pillarAt.moved(0, 6, 0));
    target.from(garden).touch({4.4f, 5, 4.4f}, {0, 2.5f, 0});
    scene.place("note2PillarDebris0", block({2, 5, 4}, theme().stone.shaded(0.95f)), pillarAt.moved(-1, 6, 0))
        .follows({{0, pillarAt.moved(-1, 6, 0)}, {1, pillarAt.moved(-1.6f, 6, 0).rolled(-8)}})
        .untouchable();
    scene.place("note2PillarDebris1", block({2, 5, 4}, theme().stone.shaded(0.9f)), pillarAt.moved(1, 6, 0))
        .follows({{0, pillarAt.moved(1, 6, 0)},
                  {0.4f, pillarAt.moved(3.6f, 6.5f, 0).rolled(30)},
                  {1, pillarAt.moved(5, 0, -1).rolled(85)}})
        .untouchable();
    scene.place("note2", props::note(), pillarAt.moved(0, 6.8f, 0).tilted(70)).from(garden);
    props::pot(scene, "Pot20", onWay(-16, 0, Garden1Z + 6)).from(garden);
    props::pot(scene, "Pot21", onWay(17, 0, Garden1Z - 12)).from(garden);
    garden.zoom("PuzzleDoorZoom", ahead(0, 0, DoorZ + 10));
    scene.via("PuzzleDoorZoom", 0, ahead(-3, View::EyeHeight, Garden1Z - 4), ahead(0, 8, DoorZ));
    scene.via("PuzzleDoorZoom", 1, ahead(-1, View::EyeHeight, DoorZ + 22), ahead(0, 8, DoorZ));
    return garden;
}

/// The door into the hall: eight switches in two rows over the key's slot.
View& buildDoor(Scene& scene, View& garden) {
    const Spot at = onWay(0, 0, DoorZ);
    scene.place("Facade", wall(90, 16, 4).at(52, 0).withMirror() + gateway(16, 18), at).untouchable();
    // The door stands before the wall and slides aside along it, taking its switches out of the close-up whole.
    Prop& door = scene.place("PuzzleDoor", block({14, 17, 1.2f}, Lacquer.shaded(0.7f)), at.moved(0, 0, -2.8f));
    door.glides({16, 0, 0}).untouchable();
    View& close = door.closeUp("camPuzzleDoor", {12, 12}, Spot(0, 8.5f, 0));
    for (int j = 0; j < 8; ++j) {
        const float x = (float(j % 4) - 1.5f) * 2.4f;
        const bool upper = j < 4;
        const Spot rest(x, upper ? 13.6f : 3.4f, -0.7f);
        // The upper switches go down as their value rises, the lower ones up, as the finger draws them.
        const float travel = door.fingerTravel(0.6f, rest, upper ? Vec3::down : Vec3::up);
        const Vec2 way{0, upper ? -travel : travel};
        door.decorate(props::groove(way, 5), rest);
        door.place(numbered("DoorSwitch_", j), props::handle(way, {1.4f, 1.1f}), rest.moved(0, 0, -0.05f)).from(close);
    }
    door.decorate(rim(rectangle(3, 1.6f), 0.25f, 0.3f, Bronze), {0, 8.5f, -0.65f});
    door.place("DoorKeyTarget", props::socket(rectangle(2.6f, 1.2f)), {0, 8.5f, -0.7f}).from(close);
    door.place("DoorKeyPlaced", props::key(rectangle(0.6f, 2.4f)).shape.rolled(90), {0, 8.5f, -0.9f}).untouchable();
    scene.place("MainHallZoom", {}, at).from(garden);
    scene["MainHallZoom"].touch({12, 16, 2}, {0, 8, 0});
    return close;
}

/// The hall behind the door: the portal on the right, and the stair up to the library ahead.
View& buildHall(Scene& scene) {
    View& hall = scene.view("camMainHall", ahead(0, 0, HallZ + 14), ahead(0, 9, LibraryZ));
    scene.place("Temple2", episode4::hall(36, 24, 22), onWay(-30, 0, HallZ - 6).yawed(90)).untouchable();
    scene.place("Temple3", pagoda(4, 12), onWay(40, 0, HallZ - 20)).untouchable();
    scene.place("Temple4", pagoda(3, 10), onWay(-44, 0, LibraryZ - 4)).untouchable();
    scene.place("MainHallStairs", steps(16, Balcony, 10).yawed(180), onWay(0, 0, LibraryZ + 14)).untouchable();
    scene.place("Cube", {}, onWay(0, 0, HallZ)).untouchable();
    scene.place("Plane", {}, onWay(0, 0, HallZ)).untouchable();
    props::pot(scene, "Pot30", onWay(-12, 0, HallZ + 4)).from(hall);
    props::pot(scene, "Pot32", onWay(9, 0, HallZ - 10)).from(hall);

    View& portalView = scene.view("camPortal", ahead(14, 0, HallZ - 6), ahead(30, 10, HallZ - 24));
    Prop& gate = portal(portalView, Spot(ahead(30, 0, HallZ - 26)).seenFrom(ahead(14, 0, HallZ - 6)));
    gate.decorate(props::pedestal(4.2f, 1.3f), {-7, 0, -6});
    hall.zoom("PortalZoom", ahead(14, 0, HallZ - 2));
    scene.via("PortalZoom", 0, ahead(4, View::EyeHeight, HallZ + 4), ahead(30, 10, HallZ - 24));
    scene.via("PortalZoom", 1, ahead(10, View::EyeHeight, HallZ - 2), ahead(30, 10, HallZ - 24));
    hall.zoom("LibraryZoom", ahead(0, 0, LibraryZ + 18));
    scene.via("LibraryZoom", 0, ahead(0, View::EyeHeight, HallZ - 4), ahead(0, 10, LibraryZ));
    scene.via("LibraryZoom", 1, ahead(0, View::EyeHeight, LibraryZ + 22), ahead(0, 14, LibraryZ));
    scene.via("LibraryZoom", 2, ahead(0, View::EyeHeight + Balcony / 2, LibraryZ + 12), ahead(0, 16, LibraryZ - 10));
    scene.via("LibraryZoom", 3, ahead(0, View::EyeHeight + Balcony, LibraryZ + 9), ahead(0, 14, MazeNear - 30));
    return hall;
}

/// The library's balcony over the labyrinth, its shelf of books, the panel of plates and its two turning buttons.
View& buildLibrary(Scene& scene) {
    View& library = scene.view("camLibrary", ahead(0, Balcony, LibraryZ + 8), ahead(0, 2, MazeNear - 40));
    const Spot floorAt = onWay(0, 0, LibraryZ);
    scene
        .place("Balcony",
               block({40, Balcony, 24}, theme().stone) +
                   box({40, 1.4f, 0.6f}, theme().trim, 0.05f).at(0, Balcony + 0.7f, -11.6f),
               floorAt)
        .untouchable();
    scene
        .place("BookShelf", block({10, 14, 2}, theme().wood).at(10, 0, 0).withMirror() + roof(36, 10, 4).at(0, 20, 4),
               onWay(0, Balcony, LibraryZ + 11))
        .untouchable();

    // The map of the labyrinth lies on a table to the left, its top towards the labyrinth's far row, as the rooms lie
    // below; the two buttons that turn its middle plate stand at its near edge.
    const Spot table = onWay(-7, Balcony, LibraryZ - 5);
    scene.decorate(block({12, 6, 14}, theme().wood.shaded(0.8f)) + box({13, 0.6f, 15}, theme().wood, 0.1f).at(0, 6, 0),
                   table);
    Prop& panel =
        scene.place("LibraryPanel", props::panel({3 * PlatePitch + 2.6f, 3 * PlatePitch + 2.6f}) + panelSigns(),
                    table.moved(0, 6.35f, 1.6f).tilted(90));
    panel.orient(Vec3::right, towardsViewer);
    panel.untouchable();
    View& close = panel.closeUp("camLibraryPanel", {11, 15}, Spot(0, -2.4f, 0));
    for (int p = 0; p < 9; ++p) {
        const Vec2 cell = gridCell(p, 3, 3, {PlatePitch, PlatePitch});
        Prop& plate = panel.place(numbered("LibraryPlate_", p), plateFace(L::squareValuesStart[std::size_t(p)]),
                                  Spot(cell.x, cell.y, -0.1f));
        plate.from(close).touchShape();
    }
    const Shape gardenPlate = plate(rectangle(PlateSize - 0.3f, PlateSize - 0.3f), 0.012f, Bronze);
    scene["LibraryPlate_3"]
        .place("LibraryPlate_Placed1", gardenPlate + wayOnPlate(false).at(0, 0, -0.012f), Spot(0, 0, -0.028f))
        .untouchable();
    scene["LibraryPlate_5"]
        .place("LibraryPlate_Placed2", gardenPlate + wayOnPlate(true).at(0, 0, -0.012f), Spot(0, 0, -0.028f))
        .untouchable();
    Prop& base = panel.place("LibraryCtrlBase", block({8, 2.4f, 0.6f}, theme().stone), Spot(0, -7.6f, 0.1f));
    base.untouchable();
    Prop& buttons = base.place("LibraryCtrlBaseButton", {}, {});
    buttons.untouchable();
    buttons
        .place("plateRotL", props::button(0.8f, glyphs::turnArrow(false, theme().ink).scaled(0.8f)),
               Spot(-2, 1.2f, -0.35f))
        .from(close);
    buttons
        .place("plateRotR", props::button(0.8f, glyphs::turnArrow(true, theme().ink).scaled(0.8f)),
               Spot(2, 1.2f, -0.35f))
        .from(close);
    scene.place("LibraryPanelZoom", {}, table).from(library).touch({12, 5.8f, 14}, {0, 2.9f, 0});
    // The gate at the foot of the balcony's stair, where the walk into the labyrinth begins.
    Prop& into = scene.place("LibraryLevelsZoom", touchable(gateway(10, 17)), onWay(0, 0, MazeNear + 2));
    into.from(library);
    props::pot(scene, "Pot40", onWay(12, Balcony, LibraryZ - 4)).from(library);
    return library;
}

/// The nine rooms of the labyrinth, each carrying the ways on which the view walks through it.
void buildMaze(Scene& scene) {
    const auto room = [&scene](int plate, const Shape& plan) -> Prop& {
        return scene.place(numbered("LibraryLevel_", plate), roomShape(plan),
                           Spot(roomCentre(plate, RoomLift)).tilted(-90));
    };
    room(0, closedRoom(1)).untouchable();
    room(1, closedRoom(2)).untouchable();
    room(4, closedRoom(3)).untouchable();
    // A bend's ways: in at its first end, round, and out at its second, and the other way.
    const auto bendWays = [&scene](int cell, char letter, int first) {
        constexpr float In = Room / 2 - 3;
        const Vec3 a = inRoom(cell, 0, View::EyeHeight, -In), m = inRoom(cell, 0, View::EyeHeight, 0),
                   b = inRoom(cell, In, View::EyeHeight, 0);
        const std::string name = std::string("camViaLevel") + letter;
        const auto via = [&](int k, Vec3 at, Vec3 look) {
            scene.via(name + std::to_string(first + k), at, look).object().add<LooksAlongItsWay>();
        };
        via(0, a, m);
        via(1, m, b);
        via(2, b, b + (b - m));
        via(3, b, m);
        via(4, m, a);
        via(5, a, a + (a - m));
    };
    room(6, bendRoom()).untouchable();
    bendWays(6, 'B', 1);
    room(7, bendRoom()).untouchable();
    bendWays(7, 'A', 1);
    room(8, bendRoom()).untouchable();
    bendWays(8, 'C', 1);
    Prop& third = room(3, bendRoom());
    third.untouchable();
    scene.place("LibraryLevel_5_block", roomShape(hedge(8, 8, Hedge + 1)), Spot(roomCentre(3, RoomLift)).tilted(-90))
        .untouchable();
    bendWays(3, 'D', 1);
    Prop& fifth = room(5, straightRoom());
    fifth.untouchable();
    scene.place("LibraryLevel_3_block", roomShape(hedge(8, 8, Hedge + 1)), Spot(roomCentre(5, RoomLift)).tilted(-90))
        .untouchable();
    const Vec3 middle = inRoom(5, 0, View::EyeHeight, 0);
    scene.via("camViaLevelE3", middle, inRoom(5, 0, View::EyeHeight, 10)).object().add<LooksAlongItsWay>();
    scene.via("camViaLevelE6", middle, inRoom(5, 0, View::EyeHeight, -10)).object().add<LooksAlongItsWay>();

    // The hidden room: low walls round a pedestal, and on it the piece of the last panel.
    Prop& hidden =
        room(2, roomFloor() + hedge(Room - 1, 1.5f, 5).at(0, 0, Room / 2 - 1) +
                    hedge(1.5f, Room - 1, 5).at(Room / 2 - 1, 0, 0) + hedge(1.5f, Room - 1, 5).at(-Room / 2 + 1, 0, 0));
    hidden.untouchable();
    View& room2 = scene.view("camHiddenRoom", inRoom(2, -6, 0, -10), inRoom(2, 0, 4, 2));
    const Vec3 pedestal = inRoom(2, 0, RoomLift, 2);
    scene.place("PiecePedestal", roomShape(props::pedestal(4, 1.6f)), Spot(pedestal).tilted(-90)).untouchable();
    View& piece = scene.view("camPiece", Spot(pedestal + Vec3{0, 9, 8}).lookingAt(pedestal + Vec3{0, 4, 0}));
    scene.place("PuzzlePiecePickUp", pieceShape().scaled(0.5f), Spot(pedestal + Vec3{0, 4.6f, 0}))
        .from(piece)
        .item(L::itemKinds[L::Items::PuzzlePiece])
        .touch(0.4f);
    scene.place("PieceZoom", {}, Spot(pedestal + Vec3{0, 3, 0})).from(room2).touch({5, 6, 5}, {0, 0, 0});
}

/// A board of fish in the left garden: a grid of nine places with its walls, the fish, its go, turn and reset
/// buttons, and the dials of moves and turns spent, each marked with as many ticks as it may spend.
View& buildFishBoard(Scene& scene, View& from, int number, const Spot& at, float rise = 0) {
    const std::string n = std::to_string(number);
    const auto& kind = L::rocketPuzzle(number - 1);
    Prop& base = scene.place("PuzzleBaseA" + n, block({10, 5, 4}, theme().stone), at);
    base.untouchable();
    Prop& board = base.place("PuzzlePlateA" + n, props::panel({9, 11}), Spot(0, 10.5f, -2.1f));
    board.orient(Vec3::right, Vec3::forward);
    board.untouchable();
    View& close = board.closeUp("camPuzzleA" + n, {10.5f, 12.5f}, {}, rise);
    constexpr float Pitch = 2.4f;
    const auto place = [](int node) {
        const Vec2 c = gridCell(node, 3, 3, {Pitch, Pitch});
        return Vec3{c.x, c.y + 1.6f, -0.1f};
    };
    for (int node = 0; node < 9; ++node) {
        board.decorate(disc(0.9f, 0.1f, theme().stone.shaded(0.8f)), place(node));
        for (int h : {2, 3}) {
            const int next = kind.paths[std::size_t(node)][std::size_t(h)];
            if (next < 0) continue;
            const Vec3 a = place(node), b = place(next);
            board.decorate(stroke({{a.x, a.y}, {b.x, b.y}}, 0.35f, 0.05f, theme().stone.shaded(0.9f)), {0, 0, -0.12f});
        }
        board
            .place(std::string(number == 1 ? "FishALoc_" : "FishA" + n + "Loc_") + std::to_string(node), {},
                   place(node))
            .untouchable();
    }
    board.decorate(ring(0.9f, 1.2f, 0.1f, Gold), place(kind.goal) + Vec3{0, 0, -0.15f});
    board
        .place("FishA" + n, disc(0.75f, 0.3f, Crimson) + glyphs::arrow(Gold).scaled(0.9f).at(0, 0, -0.5f),
               place(kind.startNode) + Vec3{0, 0, -0.3f})
        .untouchable();
    const float row = -3.6f;
    board.place("GoButtonA" + n, props::button(0.75f, glyphs::arrow(theme().ink).scaled(0.6f)), {-2.8f, row, -0.1f})
        .from(close);
    board
        .place("RotateButtonA" + n, props::button(0.75f, glyphs::turnArrow(false, theme().ink).scaled(0.6f)),
               {0, row, -0.1f})
        .from(close);
    board.place("ResetButtonA" + n, props::button(0.75f, glyphs::cross(theme().ink).scaled(0.5f)), {2.8f, row, -0.1f})
        .from(close);
    const auto dial = [&](std::string_view name, int budget, float x) {
        board.decorate(disc(1, 0.1f, theme().stone.shaded(0.7f)) + clues::ticks(budget + 1, 0.9f, Gold),
                       {x, row - 1.7f, -0.1f});
        board.place(name, props::dial(0.7f, Vec3::back), {x, row - 1.7f, -0.25f})
            .orient(Vec3::back, towardsViewer)
            .untouchable();
    };
    dial("GoCountA" + n, kind.moves, -2.8f);
    dial("RotCountA" + n, kind.turns, 0);
    from.zoom("PuzzleA" + n + "Zoom", at.moved(0, 0, -5).position);
    return close;
}

/// The left garden, east of the labyrinth's middle row: the three fish boards in a row under the maples.
void buildLeftGarden(Scene& scene) {
    const Vec3 gate = roomCentre(3) + Vec3{Room / 2 + 1, 0, 0};
    View& entry = scene.view("camGardenA", gate + Vec3{-4, 0, 0}, gate + Vec3{30, 8, 0});
    View& garden = scene.view("camGardenA2", gate + Vec3{14, 0, 0}, gate + Vec3{40, 7, 0});
    scene.place("GardenA", leafLitter(22, 70, 6), Spot(gate + Vec3{30, 0.05f, 0})).untouchable();
    scene.place("PathA", block({30, 0.2f, 6}, theme().path), Spot(gate + Vec3{15, 0, 0}).facing(east)).untouchable();
    entry.zoom("GardenA2Zoom", gate + Vec3{22, 0, 0});
    scene.decorate(maple(5, 0.8f), Spot(gate + Vec3{44, 0, 16}));
    scene.decorate(maple(6, 0.8f), Spot(gate + Vec3{44, 0, -16}));
    std::array<View*, 3> boards{};
    for (int k = 0; k < 3; ++k)
        boards[std::size_t(k)] = &buildFishBoard(
            scene, garden, k + 1, Spot(gate + Vec3{34, 0, float(1 - k) * 12}).facing(east), k == 2 ? BoardRise : 0);
    scene.via("camPuzzleA1Cinema", gate + Vec3{22, 14, 0}, gate + Vec3{34, 8, 0});
    scene.via("camPuzzleA2Cinema", gate + Vec3{22, 14, -10}, gate + Vec3{34, 8, -12});
    // The shutters of the second and third boards rise and tip back over their boards, clear of the third's plate.
    for (int k = 1; k < 3; ++k) {
        const std::string n = std::to_string(k + 1);
        const Spot at = Spot(gate + Vec3{34, 0, float(1 - k) * 12}).facing(east);
        scene["PuzzleBaseA" + n]
            .place("PuzzleLockA" + n, shutters(9.6f, 11.6f, k + 1), Spot(0, 10.5f, -3.6f))
            .follows({{0, at.moved(0, 10.5f, -3.6f)}, {0.5f, at.moved(0, 23, -3.6f)}, {1, at.moved(0, 23, 3)}})
            .untouchable();
    }
    scene["PuzzlePlateA3"].glides({0, BoardRise, 0});
    scene["PuzzleBaseA3"]
        .place("LibraryPlate2PickUp", plate(rectangle(2, 2), 0.3f, Bronze) + wayOnPlate(true).at(0, 0, -0.31f),
               Spot(0, 3.6f, -2.2f))
        .from(*boards[2])
        .item(L::itemKinds[L::Items::LibraryPlate2])
        .touch(0.4f);
    props::pot(scene, "Pot41", Spot(gate + Vec3{10, 0, 10})).from(garden);
}

/// A board of a path in the right garden: its stones with the ways between them, the way out below the last, a gold
/// disc in each stone's ring that rises with each step onto it, full once it stands level with the rim, the token, and
/// the four buttons and the reset below.
View& buildPathBoard(Scene& scene, View& from, int number, const Spot& at, int columns, int rows, float rise = 0) {
    const std::string n = std::to_string(number);
    const Level126::PathPuzzle puzzle = L::pathPuzzle(number - 1);
    constexpr float Pitch = 2.2f;
    const float width = float(columns) * Pitch + 2, height = float(rows + 1) * Pitch + 5;
    Prop& base = scene.place("PuzzleBaseB" + n, block({width + 1, 5, 4}, theme().stone), at);
    base.untouchable();
    Prop& board = base.place("PuzzlePlateB" + n, props::panel({width, height}), Spot(0, 5 + height / 2, -2.1f));
    board.untouchable();
    View& close = board.closeUp("camPuzzleB" + n, {width + 1.5f, height + 1.5f}, {}, rise);
    const int digits = number == 1 ? 1 : 2;
    const auto place = [&](int node) {
        if (node == puzzle.exit()) {
            const Vec2 c = gridCell(columns * rows - 1, columns, rows + 1, {Pitch, Pitch});
            return Vec3{c.x, c.y - Pitch + 2, -0.1f};
        }
        const Vec2 c = gridCell(node, columns, rows + 1, {Pitch, Pitch});
        return Vec3{c.x, c.y + 2, -0.1f};
    };
    for (int node = 0; node <= puzzle.exit(); ++node) {
        for (int d : {2, 3}) {
            const int next = puzzle.paths[std::size_t(node)][std::size_t(d)];
            if (next < 0) continue;
            const Vec3 a = place(node), b = place(next);
            board.decorate(stroke({{a.x, a.y}, {b.x, b.y}}, 0.4f, 0.05f, theme().stone.shaded(0.9f)), {0, 0, -0.12f});
        }
        board.place(numbered("Pacman" + n + "Loc_", node, digits), {}, place(node) + Vec3{0, 0, -1.3f}).untouchable();
        if (node == puzzle.exit()) {
            // The way out: a little gate drawn in gold under the last stone, with an arrow cut under its lintel that
            // the ball walks down through. Once every ring is full the gate lights, and its arrow with it.
            const auto gate = [](Paint paint, float swell) {
                return stroke({{-0.7f, -0.5f}, {-0.7f, 0.6f}, {0.7f, 0.6f}, {0.7f, -0.5f}}, 0.3f + swell, 0.05f,
                              paint) +
                       box({2 + swell, 0.3f + swell, 0.1f}, paint, 0).at(0, 0.8f, 0) +
                       glyphs::arrow(paint).scaled(0.7f).rolled(180).at(0, -0.05f, -0.02f);
            };
            board.decorate(gate(Gold, 0), place(node) + Vec3{0, 0, -0.12f});
            showWhile(board.attach("Pacman" + n + "GateLit", gate(shining(PipLight), 0.04f),
                                   place(node) + Vec3{0, 0, -0.14f}),
                      [visits = puzzle.visits, wanted = puzzle.visitsWanted] {
                          return std::ranges::all_of(visits, [&](int taken) { return taken == wanted; });
                      });
            continue;
        }
        board.decorate(ring(0.6f, 0.8f, 0.6f, theme().stone.shaded(1.2f)), place(node) + Vec3{0, 0, -0.2f});
        // On the ring's rim a pip for each step onto it that it wants in all, lit while that step is still to take: the
        // gold rises as they go dark, and a ring with none lit is full and takes the ball no more. They sit between the
        // ways, where no way meets the ring, the first two low, clear of the ball that stands before the ring.
        for (int pip = 0; pip < puzzle.visitsWanted; ++pip) {
            constexpr float Bearings[] = {225, 135, 315, 45};
            const float bearing = Bearings[pip % 4];
            const Vec2 on = onCircle(0.7f, bearing);
            const Vec3 at = place(node) + Vec3{on.x, on.y, -0.8f};
            board.decorate(disc(0.19f, 0.04f, PipSocket, 12), at);
            showWhile(board.attach(numbered("Pacman" + n + "Pip_" + std::to_string(node) + "_", pip),
                                   disc(0.14f, 0.06f, shining(PipLight), 12), at + Vec3{0, 0, -0.01f}),
                      [visits = puzzle.visits, node, pip, wanted = puzzle.visitsWanted] {
                          return pip < wanted - visits[std::size_t(node)];
                      });
        }
        board
            .place(numbered("Pacman" + n + "Flake_", node, digits), disc(0.55f, 0.15f, Gold),
                   place(node) + Vec3{0, 0, 0.25f})
            .slides({0, 0, -0.85f})
            .untouchable();
    }
    board.place("Pacman" + n, ball(0.55f, Crimson), place(0) + Vec3{0, 0, -1.3f}).untouchable();
    const float y = -height / 2 + 1.6f;
    const Vec2 offsets[] = {{0, 1}, {-1, 0}, {0, -1}, {1, 0}};
    const float rolls[] = {0, -90, 180, 90};
    for (int b = 0; b < 4; ++b)
        board
            .place(numbered("Pacman" + n + "Button_", b),
                   props::button(0.55f, glyphs::arrow(theme().ink).scaled(0.45f).rolled(rolls[b])),
                   {-1.6f + offsets[b].x * 1.25f, y + offsets[b].y * 1.1f, -0.1f})
            .from(close);
    board
        .place(numbered("Pacman" + n + "Button_", 4), props::button(0.55f, glyphs::cross(theme().ink).scaled(0.4f)),
               {2.6f, y, -0.1f})
        .from(close);
    from.zoom("PuzzleB" + n + "Zoom", at.moved(0, 0, -5).position);
    return close;
}

/// The right garden, west of the labyrinth's middle row: the first path board by the gate, the other two beyond.
void buildRightGarden(Scene& scene) {
    const Vec3 gate = roomCentre(5) - Vec3{Room / 2 + 1, 0, 0};
    View& entry = scene.view("camGardenB1", gate + Vec3{4, 0, 0}, gate + Vec3{-30, 7, 0});
    View& far = scene.view("camGardenB2", gate + Vec3{-22, 0, 4}, gate + Vec3{-50, 7, 4});
    scene.place("GardenB", leafLitter(24, 70, 7), Spot(gate + Vec3{-34, 0.05f, 0})).untouchable();
    scene.place("GroundB", block({60, 0.2f, 40}, theme().ground.shaded(0.95f)), Spot(gate + Vec3{-32, -0.15f, 0}))
        .untouchable();
    scene.place("PathB", block({40, 0.25f, 6}, theme().path), Spot(gate + Vec3{-22, 0, 0}).facing(west)).untouchable();
    const Vec3 entryEye = gate + Vec3{4, 0, 0}, farEye = gate + Vec3{-22, 0, 4};
    buildPathBoard(scene, entry, 1, Spot(gate + Vec3{-16, 0, -5}).seenFrom(entryEye), 3, 3);
    entry.zoom("GardenB2Zoom", gate + Vec3{-18, 0, 6});
    const Vec3 second = gate + Vec3{-44, 0, 11}, third = gate + Vec3{-44, 0, -3};
    buildPathBoard(scene, far, 2, Spot(second).seenFrom(farEye), 4, 4);
    View& thirdView = buildPathBoard(scene, far, 3, Spot(third).seenFrom(farEye), 4, 5, BoardRise);
    scene.via("camPuzzleB1Cinema", farEye + Vec3{0, 14, -2}, second + Vec3{0, 10, 0});
    scene.via("camPuzzleB2Cinema", farEye + Vec3{0, 14, 2}, third + Vec3{0, 10, 0});
    // The shutters rise and tip back over their boards.
    for (const auto& [n, at, height, middle] : {std::tuple{2, Spot(second).seenFrom(farEye), 17.0f, 14.0f},
                                                std::tuple{3, Spot(third).seenFrom(farEye), 19.0f, 15.0f}})
        scene["PuzzleBaseB" + std::to_string(n)]
            .place("PuzzleLockB" + std::to_string(n), shutters(11, height, n), Spot(0, middle, -4.3f))
            .follows({{0, at.moved(0, middle, -4.3f)},
                      {0.5f, at.moved(0, middle + height + 1, -4.3f)},
                      {1, at.moved(0, middle + height + 1, 3)}})
            .untouchable();
    scene["PuzzlePlateB3"].glides({0, BoardRise, 0});
    scene
        .place("LibraryPlatePickUp", plate(rectangle(2, 2), 0.3f, Bronze) + wayOnPlate(false).at(0, 0, -0.31f),
               Spot(third).seenFrom(farEye).moved(0, 3.5f, -2.2f))
        .from(thirdView)
        .item(L::itemKinds[L::Items::LibraryPlate1])
        .touch(0.4f);
}

/// The upper garden, past the labyrinth's far row: steps up to the last panel, its eight turning discs under the
/// outline of the piece, and the stele that shows how the discs must stand.
void buildUpperGarden(Scene& scene) {
    const Vec3 gate = roomCentre(1) - Vec3{0, 0, Room / 2 + 1};
    View& garden = scene.view("camGardenC", gate + Vec3{0, 0, 4}, gate + Vec3{0, 8, -30});
    scene.place("GardenC", leafLitter(22, 60, 8), Spot(gate + Vec3{0, 0.05f, -20})).untouchable();
    scene.place("PathC", block({6, 0.25f, 20}, theme().path), Spot(gate + Vec3{0, 0, -10})).untouchable();
    scene.place("PlatoeC", block({24, 3, 16}, theme().stone), Spot(gate + Vec3{0, 0, -30})).untouchable();
    scene.decorate(steps(8, 3, 4).yawed(180), Spot(gate + Vec3{0, 0, -20}));
    scene.via("PuzzleCZoom", 0, gate + Vec3{0, View::EyeHeight, -8}, gate + Vec3{0, 8, -30});
    scene.via("PuzzleCZoom", 1, gate + Vec3{0, View::EyeHeight + 3, -18}, gate + Vec3{0, 9, -34});
    const Spot at = Spot(gate + Vec3{0, 3, -32}).facing(south);
    Prop& base = scene.place("PuzzleBaseC", block({12, 5, 3}, theme().stone), at);
    base.untouchable();
    // The plaque on the base: the discs as they must stand, in their rows, each arrow as its disc's must point; the two
    // discs left uncarved may stand as they are.
    Shape plaque = plate(rectangle(8.4f, 4.2f), 0.1f, theme().panel);
    for (int j = 0; j < 8; ++j) {
        const Vec2 c = gridCell(j, 4, 2, {1.9f, 1.9f});
        plaque += L::finalPuzzleCorrect[std::size_t(j)] == 0
                      ? glyphs::arrow(Gold).scaled(0.8f).rolled(180).at(c.x, c.y, -0.11f)
                      : ring(0.25f, 0.35f, 0.05f, theme().stone.shaded(0.8f)).at(c.x, c.y, -0.11f);
    }
    base.decorate(plaque, {0, 2.6f, -1.55f});
    Prop& panel = scene.place("PuzzlePanelC", props::panel({11, 6}), at.moved(0, 8.5f, -1.6f));
    panel.glides({0, 6, 0}).untouchable();
    View& close = panel.closeUp("camPuzzleC", {12, 8});
    garden.zoom("PuzzleCZoom", (at.moved(0, 0, -4)).position);
    for (int j = 0; j < 8; ++j) {
        const Vec2 c = discAt(j);
        panel.decorate(props::buttonFrame(1.05f), {c.x, c.y, -0.05f});
        panel
            .place(numbered("PieceRotate_", j), props::dial(1, Vec3::back, glyphs::arrow(Gold).scaled(0.8f)),
                   Spot(c.x, c.y, -0.15f).rolled(180))
            .orient(Vec3::back, Vec3::forward)
            .from(close)
            .touchShape();
    }
    // The piece covers the four discs of its outline.
    panel.place("PuzzlePieceTarget", touchable(pieceOutline() + pieceBars()), {0, 0, -0.02f}).touchShape().from(close);
    panel.place("PuzzlePiecePlaced", pieceShape(), {0, 0, -0.5f}).untouchable();
    scene.place("portalKeyPickUp", props::portalKey(), at.moved(0, 7.5f, -1).tilted(-20))
        .from(close)
        .item(L::itemKinds[L::Items::PortalKey])
        .touch(0.5f);
}

/// The two corners of the labyrinth's near row, where the third page waits behind a little door.
void buildNoteCorners(Scene& scene) {
    const Vec3 left = roomCentre(6) + Vec3{Room / 2 + 4, 0, 0}, right = roomCentre(8) - Vec3{Room / 2 + 4, 0, 0};
    View& leftView = scene.view("camNote3L", left, left + Vec3{12, 6, 0});
    View& rightView = scene.view("camNote3R", right, right - Vec3{12, -6, 0});
    Prop& one =
        scene.place("HintButtonPanel1", block({5, 8, 2}, theme().stone) + glyphs::pips(1, Gold).at(0, 6.6f, -1.05f),
                    Spot(left + Vec3{12, 0, 0}).facing(east));
    one.untouchable();
    one.place("HintButton1", props::button(1), {0, 4.5f, -1.05f}).from(leftView);
    Prop& two =
        scene.place("HintButtonPanel2", block({5, 8, 2}, theme().stone) + glyphs::pips(2, Gold).at(0, 6.6f, -1.05f),
                    Spot(right - Vec3{12, 0, 0}).facing(west));
    two.untouchable();
    two.place("HintButton2", props::button(1), {0, 4.5f, -1.05f}).from(rightView);
    const Spot hatch = Spot(right - Vec3{12, 0, 0}).facing(west).moved(0, 1.8f, -1.05f);
    scene.place("note3", props::note(), hatch.moved(0, 0, -0.1f).rolled(90)).from(rightView);
    scene.place("HintButtonPanel2Door", plate(2.8f, 2, 0.3f, theme().trim), hatch.moved(0, 0, -0.3f))
        .slides({0, -2.2f, 0})
        .untouchable();
}

} // namespace

void garden126::buildPlace() {
    Scene scene(126, Level126::bindings, Level126::zooms, dawn);
    buildLand(scene);
    buildStart(scene);
    View& garden = buildGarden1(scene);
    buildDoor(scene, garden);
    buildHall(scene);
    buildLibrary(scene);
    buildMaze(scene);
    buildLeftGarden(scene);
    buildRightGarden(scene);
    buildUpperGarden(scene);
    buildNoteCorners(scene);
    scene.finish();
}

} // namespace tolvane
