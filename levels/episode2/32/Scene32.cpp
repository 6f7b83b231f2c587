#include "engine/math/Random.h"
#include "levels/episode2/32/Level32.h"
#include "scenery/Ambience.h"
#include "scenery/Scenery.h"
#include "scenery/episodes/Episode2.h"
#include "scenery/world/Buildings.h"
#include "scenery/world/Landforms.h"
#include "scenery/world/Nature.h"
#include "scenery/world/Weathering.h"

#include <cmath>
#include <string>

// The quarry in the cliff: the builders cut their stone out of the forest's cliff and left the cut as a hall open to
// the sky, whose doors they locked with the gear trains that still turn on them. Left of the hall the bricks lie in
// grooves of the cut faces; right of it a stairway climbs to a balcony over the flooded pit where the nine stepping
// pillars stand, raised and sunk by the three truckles on the balcony's rail. Beyond the pit lie the chest room of the
// portal's key and the gate of the portal.
namespace tolvane {
namespace {

using namespace solids;
using L = Level32;
using R = Level32::RotDir;

constexpr float CliffZ = 0, HallZ = 22, HallWidth = 40, HallEnd = 66, SideDoorZ = 42;
constexpr float DoorWidth = 12, DoorHeight = 18, FaceHeight = 36;
constexpr float PitNear = 94, PitFar = 140, PitHalf = 28, PitPitch = 14, PitFirstZ = 102;
constexpr float WaterY = -3, PillarTop = 1, PillarSunk = -9;
constexpr float LeftX = -44, LeftWallX = -60, RightX = 44, RightWallX = 63, BalconyY = 8;
constexpr float BrickPitch = 2.2f, BrickSize = 2;

/// The rain tank that the builders cut in the quarry's floor before its door, across which the way goes on stones.
constexpr float TankNear = -44, TankFar = -24, TankHalf = 17, TankWater = 0.3f;

constexpr Color Sandstone = Color::hex(0x8a7a5a);
// The basalt of the cliff where the builders split it, paler than the weathered stone of their walls.
constexpr Color CutRock = Color::hex(0x8a8a72);

/// How much nearer every second gear of a door's train stands than its neighbours: their teeth reach into each
/// other's, and so one tooth lies in front of the other where they cross, to be touched as it is seen.
constexpr float Staggered = 0.2f;

/// A stone gear of the builders, seen from its face, turning about the axis towards the viewer. The gears of a train
/// mesh, so each is touched by its own outline, teeth and all, and no box of one turns over the next.
Shape gear(float radius, int teeth, Color color, float depth = 0.8f) {
    Shape shape = disc(radius * 0.82f, depth, color, 24);
    for (int k = 0; k < teeth; ++k) {
        const float angle = 360.0f * float(k) / float(teeth);
        const Vec2 at = onCircle(radius * 0.9f, angle);
        shape += box({radius * 0.32f, radius * 0.26f, depth}, color, 0.05f).rolled(angle).at(at.x, at.y, 0);
    }
    // A spoke marked in jade shows how far it has turned.
    shape += box({radius * 0.18f, radius * 0.7f, 0.2f}, episode2::Jade, 0.04f).at(0, radius * 0.4f, -depth / 2 - 0.05f);
    shape += disc(radius * 0.2f, depth + 0.2f, theme().trim, 12);
    return shape;
}

/// The way of a gear as the builders carved it: an arrow across the gear the way that a finger drags it, from a
/// fingertip's round at its tail, so that it reads as a stroke over the gear's face and not as a turn.
Shape wayMark(R way) {
    const Shape arrow = glyphs::arrow(episode2::Jade).scaled(0.85f).at(0, 0.12f, 0) +
                        glyphs::hollowDot(episode2::Jade).scaled(0.55f).at(0, -0.55f, 0);
    switch (way) {
    case R::Up: return arrow;
    case R::Down: return arrow.rolled(180);
    case R::Left: return arrow.rolled(-90);
    case R::Right: return arrow.rolled(90);
    case R::UpRight: return arrow.rolled(45);
    case R::DownLeft: return arrow.rolled(225);
    }
    return {};
}

/// The teeth round a gear drawn on a plaque, so that the ring round a way is read as a gear.
Shape gearTeeth(float radius, Color color) {
    Shape teeth;
    for (int k = 0; k < 8; ++k) {
        const Vec2 at = onCircle(radius + 0.12f, 360.0f * float(k) / 8 + 22.5f);
        teeth += box({0.3f, 0.26f, 0.2f}, color, 0.03f).rolled(360.0f * float(k) / 8 + 22.5f).at(at.x, at.y, 0);
    }
    return teeth;
}

/// How fast a gear of a train turns, as marks under it: one for the slowest, three for the fastest. The strokes stand
/// well apart, so that two and three are told apart from across the quarry's yard.
Shape speedMark(int level) {
    constexpr float Step = 0.6f;
    Shape marks;
    for (int k = 0; k <= level; ++k)
        marks += box({0.22f, 1.1f, 0.1f}, theme().ink, 0.02f).at((float(k) - float(level) / 2) * Step, 0);
    return marks;
}

/// A train drawn on a plaque: a gear for each, the way it turns and its speed.
template <std::size_t N>
Shape trainPlan(const std::array<R, N>& ways, const std::array<int, N>& levels) {
    Shape plan;
    for (std::size_t i = 0; i < N; ++i) {
        const float x = (float(i) - float(N - 1) / 2) * 3.2f;
        plan += ring(0.95f, 1.3f, 0.2f, theme().ink, 16).at(x, 1.2f, 0) + gearTeeth(1.3f, theme().ink).at(x, 1.2f, 0) +
                wayMark(ways[i]).scaled(0.9f).at(x, 1.2f, -0.1f) + speedMark(levels[i]).at(x, -1.1f, 0);
    }
    return clues::plaque(plan, 0.8f);
}

/// A row of bricks as it must lie, front to back: jade for the marked kind, hollow for the plain.
template <std::size_t N>
Shape brickPlan(const std::array<int, N>& kinds) {
    Shape plan;
    for (std::size_t i = 0; i < N; ++i)
        plan += (kinds[i] ? glyphs::square(episode2::Jade) : glyphs::hollowSquare(theme().ink))
                    .at((float(i) - float(N - 1) / 2) * 1.3f, 0, 0);
    return clues::plaque(plan, 0.5f);
}

/// A tapped brick comes all the way out of its row in the first fifth of its push, before the row's other bricks start
/// to close up behind it, so that none of them brushes its tail.
Spot pulledOut(float value) {
    return Spot(0, 0, -2.6f * std::min(1.0f, value * 5));
}

/// A brick of a row, touched by its own shape: seen along the row, a box round one would stand over the side of the
/// next.
Shape brick(bool marked, float size = BrickSize) {
    Shape shape = box({size, size, 2.4f}, Sandstone, 0.12f);
    if (marked) shape += episode2::waterEye(episode2::Jade).scaled(1.2f * size / BrickSize).at(0, 0, -1.25f);
    return shape;
}

/// A cut face of the quarry: the cliff's basalt, paler where the builders split it off, in the beds it lies in, with
/// the grooves of their wedges along each lift and a course squared where they dressed it. The forest grows to its rim.
Shape cutFace(float width, float height, float depth = 6, int seed = 1) {
    Random random{std::uint64_t(seed) * 7919};
    Shape shape = layered(roughened(block({width, height, depth}, CutRock), {0.3f, 0.25f, 0.25f}, seed), 3.2f, seed);
    for (float y = 6.4f; y < height - 2; y += 6.4f)
        for (float x = -width / 2 + random.range(1, 3); x < width / 2 - 1; x += random.range(2.4f, 4))
            shape += box({0.35f, 1.1f, 0.3f}, CutRock.shaded(0.7f), 0.05f).at(x, y, -depth / 2 - 0.1f);
    shape += box({width + 0.4f, 0.6f, depth + 0.4f}, theme().trim, 0.1f).at(0, height * 0.62f) +
             episode2::eyeBand(width - 4).at(0, height * 0.62f - 1.2f, -depth / 2 - 0.05f);
    shape += capped(box({width + 0.6f, 0.6f, depth + 0.6f}, CutRock, 0.2f), theme().foliage.shaded(0.9f)).at(0, height);
    for (float x = -width / 2 + 3; x < width / 2 - 2; x += random.range(5, 9)) {
        const bool bush = random.range(0, 1) < 0.5f;
        const float turn = random.range(0, 360);
        const float back = random.range(-depth / 2 + 1, depth / 2);
        shape +=
            (bush ? nature::bush(seed + int(x)) : nature::fern(seed + int(x))).yawed(turn).at(x, height + 0.5f, back);
    }
    return shape + episode2::vines(width * 0.5f, height * 0.3f, seed).at(-width * 0.2f, height, -depth / 2 - 0.1f);
}

/// A door of the pit's far side: a slab of the quarry's own stone, as thick as the forest's doors, bound in bronze so
/// that it shows as a door against the faces round it.
Shape quarryDoor(float width, float height) {
    Shape leaf = layered(block({width, height, 1.2f}, CutRock.shaded(0.92f)), 3, int(width));
    const Shape edging =
        rim(rectangle(width - 1.2f, height - 1.2f, 0.8f), 0.35f, 0.15f, episode2::Bronze).at(0, height / 2, -0.6f);
    for (float y : {height * 0.2f, height * 0.8f})
        leaf += box({width - 1.6f, 0.5f, 0.2f}, episode2::Bronze.shaded(0.9f), 0.05f).at(0, y, -0.65f);
    return leaf + edging + edging.yawed(180);
}

/// A cut face along x with a doorway at its origin, `left` and `right` long to either side; its face is at z = 0 and
/// the rock behind it.
Shape faceAround(float left, float right, float height = FaceHeight, int seed = 1, float gap = DoorWidth + 6.8f) {
    Shape shape;
    if (left > gap / 2 + 0.5f) shape += cutFace(left - gap / 2, height, 6, seed).at(-(left + gap / 2) / 2, 0, 3);
    if (right > gap / 2 + 0.5f) shape += cutFace(right - gap / 2, height, 6, seed + 1).at((right + gap / 2) / 2, 0, 3);
    if (height > DoorHeight + 4.5f)
        shape += layered(block({gap + 0.2f, height - DoorHeight - 4, 6}, CutRock), 3.2f, seed).at(0, DoorHeight + 4, 3);
    return shape + episode2::gateway(DoorWidth, DoorHeight + 0.6f);
}

/// A plank broken off its frame: it swings out first, clear of the planks still nailed on, and then drops to the floor
/// `out` in front of it, the higher ones the further.
Spot fallen(float v, float height, float out, float lean) {
    const float away = std::min(1.0f, v * 3), down = std::max(0.0f, (v - 0.34f) / 0.66f);
    return Spot(0, (0.9f - height) * down * down, -out * away).rolled(12 * lean * away);
}

/// Places a bound object on a prop at a spot of the world.
Prop& put(Place& on, std::string_view name, Model model, const Spot& world) {
    return on.place(name, std::move(model), on.local(world));
}

// Outside the cliff.

/// The rain tank: a sheet of still water in a kerb of the cut stone, with lilies in its corners and stones across
/// its middle for the way to the door.
Shape rainTank() {
    const float depth = TankFar - TankNear;
    Shape tank = landforms::water(2 * TankHalf, depth).at(0, TankWater, 0);
    for (const float side : {-1.0f, 1.0f}) {
        tank +=
            box({2 * TankHalf + 3, 1.2f, 1.5f}, CutRock.shaded(0.9f), 0.15f).at(0, 0.5f, side * (depth / 2 + 0.75f));
        tank += box({1.5f, 1.2f, depth}, CutRock.shaded(0.9f), 0.15f).at(side * (TankHalf + 0.75f), 0.5f, 0);
        tank += nature::lilyPad(side > 0 ? 3 : 5).scaled(0.6f).at(side * (TankHalf - 4), TankWater + 0.1f, side * 3);
        tank += nature::reeds(side > 0 ? 2 : 4).scaled(0.6f).at(side * (TankHalf - 1.5f), 0, -side * (depth / 2 - 2));
    }
    for (int k = 0; k < 4; ++k)
        tank += nature::steppingStone(k + 1, CutRock)
                    .scaled(0.55f)
                    .yawed(float(k % 2) * 12 - 6)
                    .at(float(k % 2) * 1.2f - 0.6f, TankWater, -depth / 2 + 2.5f + 5 * float(k));
    return tank;
}

View& buildOutside(Scene& scene) {
    Terrain land = episode2::ground({0, 60}, 280, 32);
    land.pad({0, 0, -40}, 80, 70).pad({0, 0, 100}, 150, 220);
    land.path({{0, 0, -120}, {0, 0, TankNear - 1}});
    land.path({{0, 0, TankFar + 1}, {0, 0, -4}});
    scene.decorate(episode2::dress(land, 40));
    episode2::sky(scene, 0, 32);
    scene.emit(effects::motes({90, 16, 90}, Color::hex(0xfff0c0)), {0, 12, -20});
    ambience::birds(scene, {0, 90, 80}, 80, theme().trim);
    ambience::butterflies(scene, {8, 6, -50}, 12, theme().blossom);
    // The cliff into which the quarry is cut, high round it.
    scene.decorate((landforms::cliff(60, 56, 3).at(100, 0, 10) +
                    landforms::cliff(70, 60, 5).yawed(-90).at(100, 0, 110) + episode2::canopyTree(3).at(78, 0, -22) +
                    episode2::waterfall(8, 44).at(92, 44, -2))
                           .withMirror() +
                       landforms::cliff(200, 30, 7).at(0, 0, 215),
                   {});
    scene.decorate(faceAround(RightWallX + 6, RightWallX + 6, FaceHeight, 2), {0, 0, CliffZ});
    scene.decorate((cutFace(36, 44, 8, 3).at(RightWallX + 24, 0, 6)).withMirror(), {0, 0, CliffZ});

    // The quarry is first seen from off the way, near the foot of the cliff on its right, across the rain tank in its
    // floor to the door, so that the cut faces stand up beside it in their beds.
    View& start = scene.view("camMain", {26, 0, -58}, {-6, 13, CliffZ});
    props::pot(scene, "pot3", {-14, 0, -18}).from(start);
    props::pot(scene, "pot88", {22, 0, -29}).from(start);
    scene.decorate(rainTank(), {0, 0, (TankNear + TankFar) / 2});
    // The builders' stele before the door shows how its train must turn.
    const Spot stele = Spot(16, 0, -12).facing(12);
    scene.decorate(episode2::stele(11, 12) + nature::fern(4).at(5, 0, -1), stele);
    scene.decorate(trainPlan(L::frontRotCorrectDirections, L::frontRotCorrectSpeedLevels).scaled(1.05f),
                   stele.moved(0, 8, -0.9f));
    scene.place("note1", props::note(), Spot(10, 2.4f, -14).facing(12).tilted(60)).from(start);
    scene.decorate(block({4, 2, 3}, theme().stone), Spot(10, 0, -13.5f).facing(12));
    return start;
}

/// The front door, which rises into the cliff once its three gears turn as the stele shows.
View& buildFrontDoor(Scene& scene, View& start) {
    const Spot face{0, 0, CliffZ - 0.2f};
    Prop& holder = scene.place("empFrontDoor", {}, face).untouchable();
    Prop& door = put(holder, "frontDoor", props::door(DoorWidth, DoorHeight), face);
    door.glides({DoorWidth + 4, 0, 3});
    const Spot panel = face.moved(0, 10, -0.8f);
    Prop& puzzle = put(door, "empFrontDoorPuzzle", {}, panel).untouchable();
    Prop& parent = put(puzzle, "parent", {}, panel).untouchable();
    put(parent, "Cube", plate(10.4f, 4.6f, 0.4f, theme().panel, 0.1f), panel).untouchable();
    put(puzzle, "parent2", {}, panel).untouchable();
    View& close = puzzle.closeUp("camFrontDoor", {13, 8});
    const char* names[] = {"frontDoor_rot1", "frontDoor_rot2", "frontDoor_rot3"};
    for (int i = 0; i < 3; ++i)
        put(puzzle, names[i], gear(1.8f, 10, theme().stone.shaded(1.2f)),
            panel.moved(-3.5f + 3.5f * float(i), 0, -0.6f - Staggered * float(i % 2)))
            .orient(Vec3::up, towardsViewer)
            .touchShape()
            .from(close);
    start.zoom("frontDoorZoom");
    close.zoomArea("templeEnterZoom", face.moved(0, DoorHeight / 2, 3), {DoorWidth, DoorHeight, 2});
    return close;
}

// The hall: open to the sky between the cut faces, with a door on either side and the builders' alcove at its end.

void buildHall(Scene& scene, View& hall) {
    scene.decorate(buildings::paving(HallWidth, HallEnd - CliffZ), {0, 0.05f, (CliffZ + HallEnd) / 2});
    // Each side wall has its doorway at SideDoorZ; seen from the hall, the left one runs with z to the right.
    scene.decorate(faceAround(SideDoorZ - CliffZ, HallEnd - SideDoorZ + 4, FaceHeight, 4),
                   Spot(-HallWidth / 2, 0, SideDoorZ).facing(-90));
    scene.decorate(faceAround(HallEnd - SideDoorZ + 4, SideDoorZ - CliffZ, FaceHeight, 5),
                   Spot(HallWidth / 2, 0, SideDoorZ).facing(90));
    scene.decorate(cutFace(HallWidth + 12, FaceHeight, 6, 6), {0, 0, HallEnd + 3});
    // A door that the builders walled up high in the left face, long before the quarry was given up.
    scene
        .place("empLeftTempleUpDoor", plate(8, 10, 0.6f, theme().trim, 0.1f),
               Spot(-HallWidth / 2 + 0.2f, 22, HallZ - 4).facing(90))
        .untouchable();
    props::pot(scene, "pot29", {14, 0, HallZ + 8}).from(hall);
}

/// The left door of the hall, whose eight bricks slide in a groove across it; the marked ones must lead. Its bricks
/// are smaller than the other rows', so that all eight lie within the doorway, clear of its jambs.
View& buildLeftDoor(Scene& scene, View& hall) {
    constexpr float Pitch = 1.4f, Size = 1.25f;
    const Spot face = Spot(-HallWidth / 2 - 0.7f, 0, SideDoorZ).facing(-90);
    Prop& holder = scene.place("empHallLeftDoor", {}, face).untouchable();
    Prop& door = put(holder, "hallLeftDoor", props::door(DoorWidth, DoorHeight), face);
    door.glides({DoorWidth + 4, 0, 3});
    const Spot row = face.moved(-Pitch * 3.5f, 9, -1.4f);
    put(put(door, "empLeft_A_2", {}, row).untouchable(), "empLeft_A", {}, row).untouchable();
    door.decorate(box({Pitch * 8 + 0.6f, Size + 0.6f, 0.4f}, theme().panel, 0.1f), {0, 9, -0.7f});
    View& close = door.closeUp("camTempleHallwayDoorLeft", {20, 10}, Spot(0, 9, -1));
    for (int i = 0; i < 8; ++i) {
        const std::string n = std::to_string(i + 1);
        Prop& pusher = put(door, "empLeftPush_A" + n, {}, row).untouchable();
        put(pusher, "empLeft_A" + n, {}, row).untouchable().slides({Pitch * 7, 0, 0});
        put(door, "left_A" + n, brick(L::firstBrickGroupStart[std::size_t(i)], Size), row)
            .moves(pulledOut)
            .touchShape()
            .from(close);
    }
    put(door, "empSlideMaxPoint", {}, row.moved(Pitch * 7, 0, 0)).untouchable();
    hall.zoom("templeHallwayDoorLeftZoom");
    close.zoomArea("enterLeftZoom", face.moved(0, DoorHeight / 2, 3), {DoorWidth, DoorHeight, 2});
    return close;
}

/// The right door of the hall and its three gears: the outer two turned across, the middle one up.
View& buildRightDoor(Scene& scene, View& hall) {
    const Spot face = Spot(HallWidth / 2 + 0.7f, 0, SideDoorZ).facing(90);
    Prop& holder = scene.place("empHallRightDoor", {}, face).untouchable();
    Prop& door = put(holder, "hallRightDoor", props::door(DoorWidth, DoorHeight), face);
    door.glides({DoorWidth + 4, 0, 3});
    const Spot panel = face.moved(0, 10, -0.8f);
    put(door, "empRight_A", {}, panel).untouchable();
    door.decorate(plate(11, 4.6f, 0.4f, theme().panel, 0.1f), {0, 10, -0.7f});
    View& close = door.closeUp("camTempleHallwayDoorRight", {13, 8}, Spot(0, 10, -1));
    const char* names[] = {"right_A1", "right_A2", "right_A3"};
    for (int i = 0; i < 3; ++i)
        put(door, names[i], gear(1.8f, 10, theme().stone.shaded(1.2f)),
            panel.moved(-3.5f + 3.5f * float(i), 0, -0.6f - Staggered * float(i % 2)))
            .orient(Vec3::up, towardsViewer)
            .touchShape()
            .from(close);
    hall.zoom("templeHallwayDoorRightZoom");
    close.zoomArea("enterRightZoom", face.moved(0, DoorHeight / 2, 3), {DoorWidth, DoorHeight, 2});
    Prop& sand = scene.attach("FallingSand2 (2)", {}, face.moved(0, DoorHeight + 0.5f, -1));
    sand.object().add<ParticleSystem>(episode2::fallingGrit(DoorWidth, 3));
    return close;
}

/// The builders' alcove at the hall's end: their plans of the two side doors, and the lidded chest of the pickaxe.
void buildAlcove(Scene& scene, View& hall) {
    View& alcove = scene.view("camTempleHallwayHint", {0, 0, HallEnd - 22}, {0, 6, HallEnd});
    hall.zoom("templeHallwayHintZoom");
    const Spot wall{0, 0, HallEnd - 0.1f};
    scene.decorate(plate(26, 11, 0.4f, theme().panel, 0.2f), wall.moved(0, 13, 0));
    scene.decorate(trainPlan(L::firstRightRotCorrectDirections, L::firstRightRotCorrectSpeedLevels).scaled(0.75f),
                   wall.moved(5.4f, 12, -0.3f));
    scene.decorate(brickPlan(L::firstBrickPuzzleCorrect[0]).scaled(0.9f), wall.moved(-6.2f, 12, -0.3f));
    // Arrows to the doors whose plans they are.
    scene.decorate(glyphs::arrow(theme().ink).rolled(90).scaled(1.4f), wall.moved(5.4f, 16.4f, -0.3f));
    scene.decorate(glyphs::arrow(theme().ink).rolled(-90).scaled(1.4f), wall.moved(-6.2f, 16.4f, -0.3f));

    // The chest stands on the floor; its lid slides down its front when pulled. The pickaxe lies flat and low behind
    // it, so that every line from the alcove to it meets the lid, even a lid let go short of the way that opens it.
    const Spot chest{0, 0, HallEnd - 8};
    scene.decorate((box({0.6f, 5, 4}, theme().stone, 0.1f).at(4.2f, 2.5f, 0)).withMirror() +
                       box({9, 5, 0.6f}, theme().stone, 0.1f).at(0, 2.5f, 1.7f) +
                       box({9, 0.6f, 4}, theme().panel, 0.1f).at(0, 0.3f, 0) +
                       box({9.6f, 0.6f, 4.6f}, theme().trim, 0.1f).at(0, 5),
                   chest);
    scene
        .place("item_pickaxe",
               Model{box({4.2f, 0.5f, 0.5f}, theme().wood, 0.1f) +
                     box({0.6f, 0.6f, 2.2f}, theme().metal, 0.1f).at(-2, 0, 0)},
               chest.moved(0, 1.2f, -1.3f))
        .touch(0.2f)
        .from(alcove)
        .item(L::itemKinds[L::Items::Pickaxe]);
    const Spot lidAt = chest.moved(0, 2.6f, -2.9f);
    Prop& lidHolder = scene.place("empPickaxeLid", {}, lidAt).untouchable();
    const float travel = alcove.fingerTravel(0.5f, alcove.local(lidAt), Vec3::down);
    put(lidHolder, "pickaxeLid",
        plate(8.4f, 4.4f, 0.5f, theme().stone.shaded(1.1f), 0.1f) +
            box({2, 0.6f, 0.5f}, Accent, 0.1f).at(0, 1.3f, -0.4f),
        lidAt)
        .slides({0, -std::min(travel, 5.0f), 0})
        .touch(0.2f)
        .from(alcove);
    props::pot(scene, "pot33", {-12, 0, HallEnd - 6}).from(alcove);
}

// The left wing: a passage along the cut behind the left door, the window lever behind its planks, and the way round
// the corner to the brick rows and the bridge over the pit.

View& buildLeftWing(Scene& scene) {
    View& passage = scene.view("camEnterLeft", {-30, 0, SideDoorZ}, {-50.4f, 6, SideDoorZ + 12.7f});
    scene.decorate(buildings::paving(36, 76), {LeftX, 0.05f, 58});
    scene.decorate(cutFace(80, FaceHeight, 6, 7), Spot(LeftWallX, 0, 56).facing(-90).moved(0, 0, 3));
    scene.decorate(cutFace(36, FaceHeight, 6, 8), Spot(LeftX + 2, 0, 17));

    // The window lever stands in a niche barred by planks; over it the shutters of the windows into the hall.
    const Spot niche = Spot(LeftWallX + 0.6f, 0, SideDoorZ + 6).facing(-90);
    View& lever = scene.view("camLeftRocksLever", {LeftWallX + 15, 0, SideDoorZ + 6}, {LeftWallX, 7, SideDoorZ + 6});
    passage.zoomArea("leftRocksLeverZoom", niche.moved(0, 7, -1), {10, 14, 2});
    scene.place("empDoorWindowLever", {}, niche).untouchable();
    scene.decorate(plate(10, 14, 0.4f, theme().panel, 0.1f), niche.moved(0, 7, 0.3f));
    const Spot pivot = niche.moved(0, 4, -0.4f);
    // The lever's handle runs up a slot in the niche's back; at its top the shutters open.
    Prop& leverHolder = scene.place("empWindowLever", {}, pivot).untouchable();
    const float rise = std::min(lever.fingerTravel(0.5f, lever.local(pivot), Vec3::up), 8.0f);
    scene.decorate(box({0.8f, rise + 2, 0.3f}, theme().trim, 0.05f).at(0, rise / 2, 0.2f), pivot);
    put(leverHolder, "windowLever",
        box({0.5f, 0.5f, 2}, theme().metal, 0.05f).at(0, 0, -1) + props::leverGrip().at(0, 0, -2), pivot)
        .slides({0, rise, 0})
        .touch(0.6f)
        .from(lever);
    Prop& planks = scene.place("empi", {}, niche).untouchable();
    put(planks, "doorFrame1", props::doorFrame(10, 14), niche.moved(0, 0, -0.6f)).untouchable();
    static constexpr float plankY[] = {2, 4.5f, 7, 9.5f, 12};
    for (int i = 0; i < 5; ++i)
        put(planks, "wood" + std::to_string(i + 1), box({10.5f, 1.6f, 0.6f}, theme().wood, 0.1f).rolled(i % 2 ? 6 : -5),
            niche.moved(0, plankY[i], -1.4f))
            .moves([i](float v) { return fallen(v, plankY[i], 3 + 1.6f * float(i), i % 2 ? 1.0f : -1.0f); })
            .untouchable();
    // Three places where the pickaxe breaks them: the middle, the foot and the top.
    const float zoneY[] = {6, 3, 11};
    const char* zones[] = {"rocksHitZone1", "rocksHitZone2", "rocksHitZone3"};
    for (int i = 0; i < 3; ++i) scene.place(zones[i], {}, niche.moved(0, zoneY[i], -2)).touch({10, 3, 1}).from(lever);
    scene.place("empPlanks", {}, niche).untouchable();
    Prop& sand = scene.attach("FallingSand2", {}, niche.moved(0, 14, -1));
    sand.object().add<ParticleSystem>(episode2::fallingGrit(10, 2));

    // High in the hall's left face, the shutters of the windows, and the light that they let into the hall.
    const Spot windows = Spot(-HallWidth / 2 - 0.4f, 24, SideDoorZ + 12).facing(90);
    scene.place("windowsLidClosed", plate(14, 6, 0.6f, theme().trim, 0.1f), windows.moved(0, 0, 0.6f)).untouchable();
    put(scene.place("empWindowsLid", {}, windows).untouchable(), "windowsLid", plate(14, 6, 0.5f, theme().wood, 0.1f),
        windows)
        .glides({0, 6.5f, 0})
        .untouchable();
    scene.place("light", {}, {0, 20, SideDoorZ}).untouchable();
    // The patch of sunlight that the open shutters let fall on the hall's floor.
    scene.place("lightAnim", disc(6, 0.1f, Color::hex(0xfff0c0), 16).laidFlat(), {-7, -0.6f, SideDoorZ + 4})
        .slides({0, 0.75f, 0})
        .untouchable();
    scene.view("camActionWindows", {6, 0, SideDoorZ - 16}, {-14, 16, SideDoorZ + 12});
    return passage;
}

View& buildCorner(Scene& scene, View& passage) {
    View& corner = scene.view("camEnterLeftCorner", {-44, 0, SideDoorZ + 13}, {-39, 6, SideDoorZ + 52});
    passage.zoom("enterLeftCornerZoom");
    props::pot(scene, "pot45", {-33, 0, SideDoorZ + 22}).from(corner);
    scene.place("empLogs1", Model{episode2::fallenColumn(10, 4)}, {LeftX + 8, 0.6f, SideDoorZ + 8}).untouchable();
    return corner;
}

/// The second brick row, behind the back planks, pushed to the back; the lever lies under the lid beside it.
void buildBackRow(Scene& scene, View& forward) {
    // The left wing ends in a face where the builders carved the plans of the two other rows beside the second.
    scene.decorate(cutFace(36, FaceHeight, 6, 17), {-46, 0, 98});
    const Spot hintWall{-53.5f, 0, 94.8f};
    // The plans keep to the plate's left, clear of the plank frame's post as the face is seen from its foot.
    const Spot plans = hintWall.moved(-2, 0, 0);
    // Looking straight at the plans, with the note's stone below them on the right.
    View& hintView = scene.view("camLeftPuzzleHint", {-49.5f, 0, 71}, {-51, 8, 95});
    forward.zoomArea("leftPuzzleHintZoom", hintWall.moved(0, 9, -0.5f), {14, 10, 2});
    scene.place("note2", props::note(), Spot(-45, 2.4f, 86).facing(-10).tilted(55)).from(hintView);
    scene.decorate(block({5, 2, 3}, theme().stone), Spot(-45, 0, 86.5f).facing(-10));
    scene.decorate(plate(13, 10, 0.4f, theme().panel, 0.2f), hintWall.moved(0, 9, 0));
    scene.decorate(brickPlan(L::secondBrickPuzzleCorrect[0]).scaled(0.68f), plans.moved(0, 12.6f, -0.3f));
    scene.decorate(brickPlan(L::secondBrickPuzzleCorrect[1]).scaled(0.68f), plans.moved(0, 10.8f, -0.3f));
    scene.decorate(brickPlan(L::thirdBrickPuzzleCorrect[0]).scaled(0.68f), plans.moved(0.7f, 8, -0.3f));

    const Spot face{-38, 0, 94.8f};
    const Spot row = face.moved(-BrickPitch * 3.5f, 9, -1.2f);
    Prop& rowHolder = scene.place("empLeft_B", {}, row).untouchable();
    put(rowHolder, "empSlideMaxPoint2", {}, row.moved(BrickPitch * 7, 0, 0)).untouchable();
    scene.decorate(plate(22, 14, 0.4f, theme().panel, 0.1f), face.moved(0, 8, 0));
    View& close = rowHolder.closeUp("camLeftPuzzleFoward", {24, 16}, Spot(BrickPitch * 3.5f, -2, 0));
    hintView.zoom("leftPuzzleFowardZoom");
    for (int i = 0; i < 8; ++i) {
        const std::string n = std::to_string(i + 1);
        Prop& pusher = scene.place("empLeftPush_B" + n, {}, row).untouchable();
        put(pusher, "empLeft_B" + n, {}, row).untouchable().slides({BrickPitch * 7, 0, 0});
        scene.place("left_B" + n, brick(L::secondBrickGroupStart[std::size_t(i)]), row)
            .moves(pulledOut)
            .touchShape()
            .forwardsTo("empLeft_B" + n)
            .from(close);
    }
    // The back planks bar the row until the pickaxe breaks them.
    Prop& planks = scene.place("da", {}, face.moved(0, 0, -3)).untouchable();
    put(planks, "doorFrame2", props::doorFrame(20, 12), face.moved(0, 2, -3.2f)).untouchable();
    const char* woods[] = {"wood6", "wood7", "wood8", "wood9", "wood10", "wood11"};
    static constexpr float woodY[] = {7, 8.4f, 9.8f, 11.2f, 12.6f, 5.6f};
    for (int i = 0; i < 6; ++i)
        put(planks, woods[i], box({20, 1.2f, 0.5f}, theme().wood, 0.1f).rolled(i % 2 ? 3 : -3),
            face.moved(0, woodY[i], -3.6f))
            .moves([i](float v) { return fallen(v, woodY[i], 2 + 0.5f * woodY[i], i % 2 ? 1.0f : -1.0f); })
            .untouchable();
    const float zoneY[] = {7, 9.8f, 12.6f};
    const char* zones[] = {"rocksHitZone4", "rocksHitZone5", "rocksHitZone6"};
    for (int i = 0; i < 3; ++i)
        scene.place(zones[i], {}, face.moved(0, zoneY[i], -4.2f)).touch({18, 2.4f, 1}).from(close);
    scene.place("empPlanks2", {}, face.moved(0, 9, -4)).untouchable();

    // The lid over the lever, below the row: it slides aside once the row alternates.
    const Spot lid = face.moved(0, 3.4f, -0.6f);
    scene.decorate(plate(7, 3.2f, 0.5f, theme().panel, 0.1f), lid.moved(0, 0, 0.3f));
    scene
        .place("item_leverPickup", Model{props::leverArm(4) + props::leverGrip().at(0, 4)},
               lid.moved(-2, 0, -0.2f).rolled(90))
        .touch(0.3f)
        .from(close)
        .item(L::itemKinds[L::Items::Lever]);
    put(scene.place("empLeverLid", {}, lid).untouchable(), "leverLid",
        plate(7.4f, 3.4f, 0.5f, theme().stone.shaded(1.1f), 0.1f), lid.moved(0, 0, -0.8f))
        .glides({7.6f, 0, 0})
        .untouchable();
}

/// The third row, on the parapet before the bridge door that leads to the first pillar.
View& buildBridge(Scene& scene, View& forward) {
    View& bridge = scene.view("camLeftBridgePuzzle", {-20, 0, PitNear - 18}, {-14, 4, PitNear});
    forward.zoomArea("leftBridgePuzzleZoom", {-14, 4, PitNear - 6}, {18, 6, 4});
    const Spot face{-14, 0, PitNear};
    // A low parapet runs along the pit's near side, with a gate in it that sinks to let one onto the first pillar.
    constexpr float GateHeight = 7;
    const Shape parapet = block({1, GateHeight, 3}, theme().stone);
    scene.decorate(
        parapet.scaled({PitHalf - 14 - DoorWidth / 2 - 1.5f, 1, 1})
                .at(-(PitHalf - 14 + DoorWidth / 2 + 1.5f) / 2 - 0.75f, 0, 1.5f) +
            parapet.scaled({PitHalf + 14 - DoorWidth / 2 - 1.5f, 1, 1})
                .at((PitHalf + 14 + DoorWidth / 2 + 1.5f) / 2 + 0.75f, 0, 1.5f) +
            (block({1.5f, GateHeight + 2, 3.4f}, theme().trim).at(DoorWidth / 2 + 0.75f, 0, 1.5f)).withMirror(),
        face);
    Prop& holder = scene.place("empLeftBridgeDoor", {}, face).untouchable();
    put(holder, "leftBridgeDoor",
        block({DoorWidth, GateHeight, 1.2f}, theme().stone.shaded(1.1f)) +
            episode2::eyeBand(DoorWidth - 2).at(0, GateHeight - 1.5f, -0.65f),
        face)
        .glides({0, -GateHeight - 1, 0});
    const Spot row = Spot(-14 - BrickPitch * 3.5f, 0, PitNear - 6).moved(0, 4, -1.6f);
    scene.decorate(block({BrickPitch * 8 + 2, 2.6f, 3}, theme().stone) +
                       box({BrickPitch * 8 + 0.6f, BrickSize + 0.6f, 0.4f}, theme().panel, 0.1f).at(0, 4, -1.2f) +
                       block({BrickPitch * 8 + 2, 0.6f, 3.4f}, theme().trim).at(0, 2.6f),
                   Spot(-14, 0, PitNear - 6));
    Prop& rowHolder = scene.place("empLeft_C", {}, row).untouchable();
    put(rowHolder, "left_C8Immovable", brick(false), row.moved(BrickPitch * 7, 0, 0)).untouchable();
    put(rowHolder, "empSlideMaxPoint3", {}, row.moved(BrickPitch * 6, 0, 0)).untouchable();
    for (int i = 0; i < 7; ++i) {
        const std::string n = std::to_string(i + 1);
        Prop& pusher = scene.place("empLeftPush_C" + n, {}, row).untouchable();
        put(pusher, "empLeft_C" + n, {}, row).untouchable().slides({BrickPitch * 6, 0, 0});
        scene.place("left_C" + n, brick(L::thirdBrickGroupStart[std::size_t(i)]), row)
            .moves(pulledOut)
            .touchShape()
            .from(bridge);
    }
    Prop& sand = scene.attach("FallingSand2 (5)", {}, face.moved(0, 9, -1));
    sand.object().add<ParticleSystem>(episode2::fallingGrit(DoorWidth, 3));
    scene.via("camLeftBridgePuzzleAction", {-36, 18, PitNear - 18}, {-14, 4, PitNear + 2});
    return bridge;
}

// The right wing: a passage to the stairway door, and the balcony of the truckles over the pit.

View& buildRightWing(Scene& scene) {
    scene.via("camEnterRightDoorVia1", {HallWidth / 2 + 8, View::EyeHeight, SideDoorZ}, {RightX, 10, SideDoorZ + 20});
    // Near enough to the door to read the plan under its gears.
    View& passage = scene.view("camEnterRightDoors", {RightX, 0, SideDoorZ + 4}, {RightX, 8, SideDoorZ + 22});
    scene.decorate(buildings::paving(36, 52), {RightX, 0.05f, SideDoorZ});
    scene.decorate(cutFace(60, FaceHeight, 6, 10), Spot(RightWallX, 0, SideDoorZ).facing(90).moved(0, 0, 3));
    scene.decorate(cutFace(36, FaceHeight, 6, 12), Spot(RightX, 0, 13));
    const Spot face{RightX, 0, SideDoorZ + 22};
    scene.decorate(faceAround(RightX - HallWidth / 2 + 4, RightWallX - RightX + 4, FaceHeight, 11), face);
    Prop& holder = scene.place("empRightStairwayDoor", {}, face).untouchable();
    Prop& door = put(holder, "rightStairwayDoor", props::door(DoorWidth, DoorHeight), face.moved(0, 0, -0.2f));
    door.glides({DoorWidth + 4, 0, 3});
    const Spot panel = face.moved(0, 10, -1);
    put(door, "empRight_B", {}, panel).untouchable();
    door.decorate(plate(11, 4, 0.4f, theme().panel, 0.1f), {0, 10, -0.7f});
    const char* names[] = {"right_B1", "right_B2", "right_B3", "right_B4"};
    for (int i = 0; i < 4; ++i)
        put(door, names[i], gear(1.3f, 8, theme().stone.shaded(1.2f)),
            panel.moved(-3.9f + 2.6f * float(i), 0, -0.5f - Staggered * float(i % 2)))
            .orient(Vec3::up, towardsViewer)
            .touchShape()
            .from(passage);
    // The plan of the stairway train is carved on the door under its gears, the one place that the passage looks at.
    door.decorate(trainPlan(L::secondRightRotCorrectDirections, L::secondRightRotCorrectSpeedLevels).scaled(0.65f),
                  {0, 4.6f, -0.7f});
    Prop& sand = scene.attach("FallingSand2 (4)", {}, face.moved(0, DoorHeight + 0.5f, -1));
    sand.object().add<ParticleSystem>(episode2::fallingGrit(DoorWidth, 3));
    props::pot(scene, "pot55", {RightX + 10, 0, SideDoorZ + 12}).from(passage);
    return passage;
}

/// The three truckles on the balcony's rail, and the plans of the pillars that they raise.
void buildTruckles(Scene& scene, View& passage) {
    // Up the stairway, straight on from its door, the balcony looks over the pit's corner.
    View& balcony = scene.view("camEnterRightDoorSteps", {36, BalconyY, 86}, {10, 0, 110});
    passage.zoomArea("enterRightDoorStepsZoom", {RightX, DoorHeight / 2, SideDoorZ + 25}, {DoorWidth, DoorHeight, 2});
    scene.decorate(buildings::stairs(10, BalconyY, 10).at(RightX, 0, SideDoorZ + 24), {});
    scene.decorate(buildings::platform(32, 20, BalconyY + 1), {34, BalconyY, 86});
    const Spot rail = Spot(36, BalconyY, 86).facing(-46.7f).moved(0, 0, 11);
    scene.decorate(block({16, 4, 2}, theme().stone) + plate(15, 3.4f, 0.3f, theme().panel, 0.1f).at(0, 2.2f, -1.05f),
                   rail);
    Prop& holder = scene.place("empRight_C", {}, rail.moved(0, 2.2f, -1.2f)).untouchable();
    const float xs[] = {-4.2f, 0, 4.2f};
    const char* names[] = {"right_C1", "right_C2", "right_C3"};
    for (int i = 0; i < 3; ++i)
        put(holder, names[i], gear(1.6f, 12, episode2::Bronze), rail.moved(xs[i], 2.2f, -1.6f))
            .orient(Vec3::forward, towardsViewer)
            .touchShape()
            .from(balcony);
    // Over each truckle, on the rail's sloping top, the builders' plan of what it does: for the first, which column of
    // the pit it raises turning up at each of its speeds; for the third, which row it raises turning right; for the
    // second, which door its way and speed open.
    Shape plans;
    for (int order = 0; order < 3; ++order) {
        std::array<int, 9> column{}, rowMarks{};
        for (int p : L::truckle0PillarsStart[std::size_t(order)]) column[std::size_t(p)] = 1;
        for (int p : L::truckle2PillarsStart[std::size_t(order)]) rowMarks[std::size_t(p)] = 1;
        // The outer plans lean in towards the middle, so that the whole board stays in sight from the balcony.
        const float step = 1.5f * float(order - 1), first = xs[0] + 0.5f, third = xs[2] - 0.5f;
        plans += clues::pattern(3, 3, column, episode2::Jade).scaled(0.48f).at(first + step, 0.5f, 0) +
                 speedMark(order).scaled(0.42f).at(first + step, -0.85f, 0);
        plans += clues::pattern(3, 3, rowMarks, episode2::Jade).scaled(0.48f).at(third + step, 0.5f, 0) +
                 speedMark(order).scaled(0.42f).at(third + step, -0.85f, 0);
    }
    plans +=
        wayMark(R::Up).scaled(0.75f).at(xs[0] + 0.5f, 2, 0) + wayMark(R::Right).scaled(0.75f).at(xs[2] - 0.5f, 2, 0);
    plans += wayMark(R::UpRight).scaled(0.75f).at(xs[1] - 0.9f, 1.3f, 0) +
             speedMark(0).scaled(0.42f).at(xs[1] - 0.9f, -0.1f, 0) +
             wayMark(R::DownLeft).scaled(0.75f).at(xs[1] + 0.9f, 1.3f, 0) +
             speedMark(2).scaled(0.42f).at(xs[1] + 0.9f, -0.1f, 0);
    // The board leans back only a little, so that it faces whoever stands at the truckles.
    scene.decorate(plate(15, 5, 0.3f, theme().panel, 0.1f), rail.moved(0, 4.9f, 0.2f).tilted(25));
    scene.decorate(plans, rail.moved(0, 4.9f, 0).tilted(25).moved(0, 0, -0.25f));
}

// The pit: nine pillars over the flood, the chest room beside the sixth and the gate beyond the eighth.

Vec3 pillarAt(int i) {
    return {-PitPitch + PitPitch * float(i % 3), 0, PitFirstZ + PitPitch * float(i / 3)};
}

/// Where one stands on a pillar first looks: on towards the far side of the pit, but from the corners of its far row,
/// where that would be a wall at arm's length, back across the pit to its middle.
float stepHeading(int i) {
    if (i == 6) return 135;
    if (i == 8) return -135;
    return 0;
}

std::vector<View*> buildPit(Scene& scene, View& bridge) {
    const float middle = (PitNear + PitFar) / 2;
    scene.place("water", landforms::water(2 * PitHalf, PitFar - PitNear), {0, WaterY, middle}).untouchable();
    scene.decorate(block({2 * PitHalf, 10, PitFar - PitNear}, theme().rock.shaded(0.6f)), {0, -22, middle});
    scene.decorate(cutFace(PitFar - PitNear + 12, FaceHeight + 10, 6, 13),
                   Spot(-PitHalf, -10, middle).facing(-90).moved(0, 0, 0));
    scene.emit(episode2::mist({40, 3, 40}), {0, WaterY + 2, middle});
    std::vector<View*> steps(9);
    for (int i = 0; i < 9; ++i) {
        const Vec3 at = pillarAt(i);
        const std::string n = std::to_string(i + 1);
        Shape body = block({8, 24, 8}, theme().stone) + box({8.6f, 0.8f, 8.6f}, theme().trim, 0.15f).at(0, 23.6f) +
                     episode2::eyeBand(7).at(0, 20, -4.05f);
        scene.place("step" + n, body, {at.x, PillarSunk - 24, at.z})
            .slides({0, PillarTop - PillarSunk, 0})
            .untouchable();
        steps[std::size_t(i)] =
            &scene.view("camStep" + n, Spot(at.x, PillarTop + View::EyeHeight, at.z).facing(stepHeading(i)));
    }
    for (int i = 0; i < 9; ++i) {
        const Vec3 at = pillarAt(i);
        Prop& zoom = scene.place("stepZoom" + std::to_string(i + 1), {}, {at.x, PillarTop + 1, at.z});
        std::vector<const View*> from;
        if (i == 0) from.push_back(&bridge);
        for (int j = 0; j < 9; ++j)
            if (std::abs(i / 3 - j / 3) + std::abs(i % 3 - j % 3) == 1) from.push_back(steps[std::size_t(j)]);
        zoom.touch({8, 2, 8}).from(*from.front());
        for (std::size_t k = 1; k < from.size(); ++k) zoom.alsoFrom(*from[k]);
    }
    Prop& back = scene.place("stepZoomBack", {}, {-14, 4, PitNear - 6});
    back.touch({12, 8, 4}).from(*steps.front());
    for (View* v : steps) back.alsoFrom(*v);
    return steps;
}

void buildChestRoom(Scene& scene, View& step6) {
    const Vec3 at = pillarAt(L::ChestPillar);
    View& door = scene.view("camBridgeCrossDoorChest", {PitHalf - 13, PillarTop, at.z}, {PitHalf + 10, 9, at.z});
    scene.decorate(buildings::platform(10, 16, PillarTop - WaterY + 3), {PitHalf - 5, PillarTop, at.z});
    const Spot face = Spot(PitHalf, PillarTop, at.z).facing(90);
    step6.zoomArea("bridgeCrossDoorChestZoom", face.moved(0, DoorHeight / 2, -1), {DoorWidth, DoorHeight, 2});
    scene.decorate(faceAround(PitFar - at.z + 6, 0, FaceHeight, 14) +
                       block({PitFar - PitNear + 12, 12, 6}, theme().rock).at(0, -12, 3),
                   face);
    Prop& holder = scene.place("empPortalKeyDoor", {}, face.moved(0, 0, -0.3f)).untouchable();
    // The door wears the second truckle's way that opens it: up to the right, and slowest.
    Prop& portalKeyDoorLeaf = put(holder, "portalKeyDoor", quarryDoor(DoorWidth, DoorHeight), face.moved(0, 0, -0.3f));
    portalKeyDoorLeaf.glides({0, DoorHeight - 1, 0}).untouchable();
    portalKeyDoorLeaf.decorate(
        clues::plaque(wayMark(R::UpRight) + speedMark(0).scaled(0.7f).at(0, -1.6f, 0), 0.6f).scaled(1.3f),
        {0, 10, -0.8f});
    View& inside =
        scene.view("camBridgeCrossDoorChestEnter", {PitHalf + 6, PillarTop, at.z}, {PitHalf + 26, 5, at.z - 1});
    door.zoomArea("bridgeCrossDoorChestEnterZoom", face.moved(0, DoorHeight / 2, 3), {DoorWidth, DoorHeight, 2});
    scene.decorate(buildings::platform(30, 30, 12), {PitHalf + 18, PillarTop, at.z});
    scene.decorate(cutFace(30, 24, 6, 16), Spot(PitHalf + 34, PillarTop, at.z).facing(90));
    // The key box, and beside it the wheel whose hub takes the lever.
    const Spot box0 = Spot(PitHalf + 26, PillarTop, at.z + 4).facing(90);
    Prop& boxHolder = scene.place("empKeyBox", {}, box0).untouchable();
    // A hollow housing in which the box waits, sunk, until the wheel lifts it with the key on top.
    scene.decorate((box({0.8f, 7, 5.6f}, theme().stone, 0.1f).at(2.4f, 3.5f, 0)).withMirror() +
                       (box({4, 7, 0.8f}, theme().stone, 0.1f).at(0, 3.5f, 2.4f)).withMirror() +
                       box({6.4f, 0.5f, 6.4f}, theme().trim, 0.1f).at(0, 7.1f, 0),
                   box0);
    Prop& lid = put(boxHolder, "keyBox", block({4, 4, 4}, theme().stone.shaded(1.1f)), box0.moved(0, -3, 0));
    lid.glides({0, 6.4f, 0}).untouchable();
    Prop& empty = put(lid, "Empty", {}, box0.moved(0, 1.2f, 0)).untouchable();
    put(empty, "item_gateKeyPickup", props::portalKey(), box0.moved(0, 1.6f, 0).tilted(-70))
        .touch(0.3f)
        .from(inside)
        .item(L::itemKinds[L::Items::PortalKey]);
    const Spot hub = Spot(PitHalf + 26, PillarTop + 6.5f, at.z - 5).facing(90);
    scene.decorate(block({4, 6.5f, 3}, theme().stone), Spot(PitHalf + 26, PillarTop, at.z - 5).facing(90));
    Prop& wheel = put(boxHolder, "wheelLever", gear(2.4f, 8, theme().stone.shaded(1.2f)), hub.moved(0, 0, -1.8f));
    // The wheel and the lever put on its hub are each touched just where they are drawn, the lever in front.
    wheel.orient(Vec3::forward, towardsViewer).touchShape().from(inside);
    put(wheel, "item_leverPlace", Model{props::leverArm(3.4f) + props::leverGrip().at(0, 3.4f)}, hub.moved(0, 0, -2.6f))
        .touchShape()
        .from(inside);
}

void buildGate(Scene& scene, View& step8) {
    const Vec3 at = pillarAt(L::GatePillar);
    View& gate = scene.view("camBridgeCrossDoorGate", {at.x, PillarTop, PitFar + 12}, {at.x, 9, PitFar + 40});
    const Spot face{at.x, PillarTop, PitFar};
    step8.zoomArea("bridgeCrossDoorGateZoom", face.moved(0, DoorHeight / 2, -1), {DoorWidth + 6, DoorHeight, 2});
    scene.decorate(faceAround(PitHalf + 6, PitHalf + 6, FaceHeight, 15, DoorWidth + 12.8f) +
                       block({2 * PitHalf + 12, 12, 6}, theme().rock).at(0, -12, 3),
                   face);
    scene.decorate(buildings::platform(60, 70, 12), {at.x, PillarTop, PitFar + 38});
    Prop& holder = scene.place("empPortalDoor", {}, face.moved(0, 0, -0.3f)).untouchable();
    // The gate wears the second truckle's way that opens it: down to the left, and fastest.
    Prop& portalDoorLeaf = put(holder, "portalDoor", quarryDoor(DoorWidth + 6, DoorHeight), face.moved(0, 0, -0.3f));
    portalDoorLeaf.glides({0, DoorHeight - 1, 0}).untouchable();
    portalDoorLeaf.decorate(
        clues::plaque(wayMark(R::DownLeft) + speedMark(2).scaled(0.7f).at(0, -1.6f, 0), 0.6f).scaled(1.3f),
        {0, 10, -0.8f});
    episode2::portal(gate, Spot(at.x, PillarTop, PitFar + 46));
    // The way through is a touch on the energy, once the key has lit it.
    scene["prednji"].touch().from(gate);
    // The placed key's two gears, and the plan of how they turn, on the post.
    const Spot socket = scene["portalKeyHit"].world();
    for (int k = 0; k < 2; ++k)
        put(scene["item_portalKeyPlaced"], k == 0 ? "keyRot1" : "keyRot2", gear(1, 8, episode2::Jade),
            socket.moved(k == 0 ? -2.4f : 2.4f, 0, -1))
            .orient(Vec3::up, towardsViewer)
            .touch(0.3f)
            .from(gate);
    const Spot niche = Spot(at.x - 5, PillarTop, PitFar + 28).facing(12);
    scene.decorate(episode2::stele(7, 9), niche);
    scene.decorate(trainPlan(L::secretCorrectDirections, L::secretCorrectSpeedLevels).scaled(0.8f),
                   niche.moved(0, 6.4f, -0.9f));
    scene.place("note3", props::note(), niche.moved(0, 2.6f, -1.4f).tilted(60)).from(gate);
    scene.place("note3Lid", plate(3.6f, 2.4f, 0.4f, theme().stone.shaded(1.1f), 0.1f), niche.moved(0, 2.6f, -1.9f))
        .glides({0, -2.6f, 0})
        .untouchable();
}

} // namespace

template <>
void buildLevelScene<32>() {
    Scene scene(32, Level32::bindings, Level32::zooms, episode2::jungle);
    View& start = buildOutside(scene);
    View& frontDoor = buildFrontDoor(scene, start);
    View& hall = scene.view("camTempleEnter", {0, 0, HallZ - 8}, {0, 9, HallEnd});
    (void)frontDoor;
    buildHall(scene, hall);
    View& leftDoor = buildLeftDoor(scene, hall);
    View& rightDoor = buildRightDoor(scene, hall);
    buildAlcove(scene, hall);
    View& passage = buildLeftWing(scene);
    (void)leftDoor;
    View& corner = buildCorner(scene, passage);
    View& forward = scene.view("camEnterLeftStepFoward", {-38, 0, 70}, {-30, 8, 100});
    corner.zoom("enterLeftStepFowardZoom");
    View& bridge = buildBridge(scene, forward);
    buildBackRow(scene, forward);
    View& rightPassage = buildRightWing(scene);
    (void)rightDoor;
    buildTruckles(scene, rightPassage);
    const std::vector<View*> steps = buildPit(scene, bridge);
    buildChestRoom(scene, *steps[L::ChestPillar]);
    buildGate(scene, *steps[L::GatePillar]);
    scene.unseen({"Plane"});
    scene.finish();
}

} // namespace tolvane
