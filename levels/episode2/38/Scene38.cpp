#include "levels/episode2/38/Level38.h"
#include "scenery/Accent.h"
#include "scenery/Ambience.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode2.h"
#include "scenery/shapes/Clues.h"
#include "scenery/world/Dressing.h"
#include "scenery/world/Landforms.h"
#include "scenery/world/Nature.h"

#include <fmt/core.h>

// The eighth day's place: a carousel temple standing in a flooded terrace. Two rows of domino stones cross the water
// on stepping stones to the gate in the temple's low wall; behind it a square tower climbs out of the water, and a
// stair winds round its outside from balcony to balcony. At the windows of its balconies stone wheels of carved pieces
// turn, and on the stair past each balcony a great domino slab bars the way up until its push stone is uncovered and
// pushed. On its roof a gatehouse, two side shrines, and behind a wall of three more dominoes the portal's court.
namespace tolvane {
namespace {

using namespace solids;
using L = Level38;

constexpr float StartZ = 70, RowNear = 40, WallZ = 0, TowerZ = -80;
constexpr float RowX = 11, RowPitch = 5.2f;
/// The round tower's radius, the height of a floor, and how far a balcony stands out from the wall.
constexpr float Radius = 32, Storey = 8, Balcony = 26;
/// Round the wall from a balcony's place: the balcony's middle, its window, the two slabs on the walk past it, and
/// where the walk's steps begin and end.
constexpr float BalconyMiddle = -4, WindowAlong = -6, FirstSlab = 1.8f, SecondSlab = 6.6f, StepsFrom = 12;
/// A quarter of the way round the wall: from one balcony to the next.
constexpr float Quarter = Pi / 2 * Radius;
constexpr float Roof = 6 * Storey;
constexpr float WaterLevel = 0.4f;

/// The tower's wall as someone outside it sees it, a quarter turn on for each `side`: x round the wall in the way the
/// stair climbs, y up, z into the tower. The stair winds from the front round to the right, the back and the left.
/// A point `along` the wall lies that far round it, at a height, `out` from it.
Spot onFace(int side, float along, float y, float out) {
    const float angle = 90.0f * float(side) + degrees(along / Radius);
    const float reach = Radius + out, turn = angle * Pi / 180;
    return onWay(0, 0, TowerZ).moved(reach * maths::sin(turn), y, -reach * maths::cos(turn)).yawed(-angle);
}
Vec3 atFace(int side, float along, float y, float out) {
    return onFace(side, along, y, out).position;
}

/// The floors of the stair: which face each balcony is on and at what height.
int sideOf(int floor) {
    return (floor - 1) % 4;
}
float heightOf(int floor) {
    return Storey * float(floor - 1);
}

/// The roof, as someone who comes in through the gatehouse on the back face sees it: x to their right, z ahead.
Spot onRoof(float x, float y, float z) {
    return onFace(2, 0, Roof, 0).moved(x, y, z + Radius);
}
Vec3 atRoof(float x, float y, float z) {
    return onRoof(x, y, z).position;
}

/// A domino stone: a tall slab of basalt with a jade band, standing on its foot.
Shape domino(float width, float height, float depth) {
    return block({width, height, depth}, theme().stone) +
           box({width + 0.1f, 0.5f, depth + 0.1f}, episode2::Jade.shaded(0.7f), 0.05f).at(0, height * 0.72f) +
           episode2::waterEye().scaled(width * 0.5f).at(0, height * 0.45f, -depth / 2 - 0.05f);
}

/// Pips carved on a carousel's piece: its label as the forest's builders counted, one dot for each.
Shape piece(int label, float radius) {
    return prism(10, radius, 0.7f, theme().stone.shaded(1.15f), 0.12f).tilted(-90) +
           glyphs::pips(label, episode2::Jade).scaled(radius * 1.45f).at(0, 0, -0.75f);
}

/// Where slot `slot` of a ring of `count` sits, clockwise from the top as its viewer sees it.
Vec2 slotAt(int slot, int count, float radius) {
    const float angle = 2 * Pi * float(slot) / float(count);
    return {radius * maths::sin(angle), radius * maths::cos(angle)};
}

/// How large the pieces of a ring may be. While a slot is held the piece before it glides straight past it to the slot
/// after, and the others glide on round the ring beside the one that crosses: at this size none of them meet.
float pieceRadiusFor(int count, float radius) {
    const float pastHeld = (1 - maths::cos(2 * Pi / float(count))) / 2;
    return radius * std::min(0.3f, 0.95f * pastHeld);
}

/// A carousel: its parent on the wall, a ring of slots round a hub, the pieces in the starting order of the logic's
/// rings, and the bronze tooth that marks the first slot. Touches go to the slots, which stand out round each piece.
struct Ring {
    std::vector<std::string> slots, pieces;
};

void buildRing(Scene& scene, const Spot& at, const View& view, const Ring& carousel, float radius, float pieceRadius) {
    const int count = int(carousel.slots.size());
    scene.decorate(disc(radius + pieceRadius + 0.9f, 0.5f, theme().panel, 28).at(0, 0, 0.3f) +
                       ring(radius - 0.25f, radius + 0.25f, 0.2f, theme().trim, 28).at(0, 0, -0.1f) +
                       disc(radius * 0.35f, 0.6f, episode2::Bronze, 16),
                   at);
    // The first slot wears a jade tooth above it, from which every carving of the rings counts.
    const Vec2 first = slotAt(0, count, radius);
    scene.decorate(
        plate(polygon(3, 0.45f), 0.2f, episode2::Jade, 0).rolled(180).at(first.x, first.y + pieceRadius + 0.7f, -0.2f),
        at);
    for (int k = 0; k < count; ++k) {
        const Vec2 seat = slotAt(k, count, radius);
        Model socket(ring(pieceRadius + 0.05f, pieceRadius + 0.4f, 0.5f, Accent, 16));
        scene.place(carousel.slots[std::size_t(k)], std::move(socket), at.moved(seat.x, seat.y, -0.1f))
            .from(view)
            .touch({pieceRadius * 2 + 0.6f, pieceRadius * 2 + 0.6f, 1.2f});
        const std::string& name = carousel.pieces[std::size_t(k)];
        // The logic glides each piece to its slot's own place, so it is modelled standing in front of it, clear of the
        // slot's collar, over which it glides on to the next.
        scene.place(name, piece(name.back() - '0', pieceRadius).at(0, 0, -0.6f), at.moved(seat.x, seat.y, -0.1f))
            .untouchable();
    }
}

/// A ring of carved stones as the builders drew it: each stone with its pips, round from the top.
Shape ringOfPips(const std::vector<int>& labels, float radius) {
    const int count = int(labels.size());
    const float stone = std::min(0.75f, radius * 2.6f / float(count));
    Shape shape;
    for (int k = 0; k < count; ++k) {
        const Vec2 at = slotAt(k, count, radius);
        shape += disc(stone, 0.15f, theme().stone.shaded(0.8f), 12).at(at.x, at.y, 0) +
                 glyphs::pips(labels[std::size_t(k)], episode2::Jade).scaled(stone * 1.2f).at(at.x, at.y, -0.12f);
    }
    return shape;
}

/// The carving over a ring that must show a row: the labels that its slots must show, counted from the tooth.
Shape ringCarving(const std::vector<int>& labels, float radius) {
    return clues::plaque(ringOfPips(labels, radius) +
                             plate(polygon(3, 0.4f), 0.1f, episode2::Bronze, 0).rolled(180).at(0, radius + 1.1f, -0.1f),
                         0.5f);
}

/// The carving over a ring that must run in order: each label followed round by the next, from any stone and either
/// way, as the two arrows in its middle say.
Shape orderCarving(int count, float radius) {
    std::vector<int> labels;
    for (int k = 1; k <= count; ++k) labels.push_back(k);
    return clues::plaque(ringOfPips(labels, radius) +
                             glyphs::turnArrow(true, episode2::Bronze).scaled(radius * 0.7f).at(0, 0, -0.1f) +
                             glyphs::turnArrow(false, episode2::Bronze).scaled(radius * 0.4f).at(0, 0, -0.15f),
                         0.5f);
}

void buildLand(Scene& scene) {
    Terrain land = episode2::ground({0, 0}, 280, 38);
    land.pad(ahead(0, 0, StartZ), 40, 30).pad(ahead(0, -2, (RowNear + WallZ) / 2), 70, 60);
    land.pad(ahead(0, -2, TowerZ), 150, 150);
    land.path({ahead(0, 0, StartZ + 30), ahead(0, 0, StartZ - 10)});
    scene.decorate(episode2::dress(land, 60));
    scene.decorate(landforms::water(600, 400), onWay(0, WaterLevel - 0.2f, TowerZ + 20));
    episode2::sky(scene, south, 8);
    scene.emit(episode2::mist({160, 6, 120}), onWay(0, 4, TowerZ + 30));
    scene.emit(effects::motes({60, 30, 60}, Color::hex(0xfff0c0)), onWay(0, 20, 20));
    ambience::birds(scene, onWay(0, 90, TowerZ - 20), 80, theme().blossom);
    ambience::butterflies(scene, onWay(0, 5, StartZ - 14), 12, theme().blossom);
    // Drowned trees stand in the water all round the terrace, and broken columns lie in it.
    scene.decorate(
        episode2::canopyTree(3).scaled(1.3f).at(-60, 0, 30) + episode2::canopyTree(5).scaled(1.2f).at(64, 0, 20) +
            episode2::canopyTree(7).scaled(1.5f).at(-80, 0, -70) + episode2::canopyTree(9).scaled(1.4f).at(86, 0, -90) +
            episode2::fallenColumn(12, 3).yawed(30).at(-30, 0.2f, 22) +
            episode2::fallenColumn(9, 5).yawed(-50).at(34, 0.2f, -8) + nature::fern(4).at(-12, 0, StartZ - 8) +
            nature::fern(6).at(12, 0, StartZ - 10),
        onWay(0, 0, 0));
    // The flooded terrace's paving shows under the water.
    scene.decorate(buildings::paving(90, 80, theme().stone.shaded(0.7f)), onWay(0, -0.3f, (RowNear + TowerZ) / 2));
}

/// The first place: the shore of the terrace with the first letter and the rock that hides the second.
void buildShore(Scene& scene, View& start) {
    scene.decorate(episode2::stele(3, 7), onWay(6, 0, StartZ - 22).yawed(-15));
    scene.place("note1", props::note(), onWay(6, 5.2f, StartZ - 21.1f).yawed(-15)).from(start);
    scene.place("dada", {}, onWay(-6, 0, StartZ - 19)).untouchable();
    scene.place("rock", nature::boulders(11).scaled(0.3f), onWay(-9, 0, StartZ - 22)).untouchable();
    // The rock rolls aside on a tap, and the letter lies in the hollow it leaves.
    // Touched by its own shape, so that the letter beside it, once it has rolled, is touched where it is seen.
    scene.place("noteRock", nature::rock(6).scaled(0.32f), onWay(-6, 0, StartZ - 19))
        .glides({3.2f, 0, -1.2f})
        .from(start)
        .touchShape();
    // The letter lies flat, its box would stand up over the rock beside it.
    scene.place("note2", props::note(), onWay(-6, 0.4f, StartZ - 19).tilted(80)).from(start).untouchable().touchShape();
    props::pot(scene, "pot80", onWay(-7, 0, StartZ - 31)).from(start);
}

/// A row of domino stones on stepping stones across the water, set off by a touch on its first, and the button on its
/// plinth that the last knocks down.
void buildRow(Scene& scene, const View& push, float x, const std::vector<std::string>& stones, const char* button,
              const char* buttonFrame, const char* sand) {
    for (std::size_t k = 0; k < stones.size(); ++k) {
        const Spot at = onWay(x, 0, RowNear - RowPitch * float(k));
        scene.decorate(nature::steppingStone(int(k) + 2).scaled(0.7f), at.moved(0, -0.2f, 0));
        Prop& stone = scene.place(stones[k], domino(3.6f, 6.4f, 1), at.moved(0, 0.2f, 0));
        // Each falls away from the shore onto the next, about its far foot.
        stone.swings(72, Vec3::left, {0, 0, 0.5f});
        if (k == 0)
            stone.from(push).touch(0.4f);
        else
            stone.untouchable();
    }
    const Spot plinth = onWay(x, 0, RowNear - RowPitch * float(stones.size()) - 1);
    scene.decorate(block({5, 2.4f, 4}, theme().trim) + episode2::eyeBand(4.4f).scaled(0.6f).at(0, 1.2f, -2.05f),
                   plinth);
    scene.place(buttonFrame, {}, plinth.moved(0, 2.4f, 0)).untouchable();
    scene.place(button, prism(8, 1.5f, 0.9f, episode2::Bronze, 0.1f), plinth.moved(0, 2.4f, 0))
        .glides({0, -0.8f, 0})
        .untouchable();
    Prop& dust = scene.attach(sand, {}, onWay(x, 7, RowNear - RowPitch * 2.5f));
    dust.object().add<ParticleSystem>(episode2::fallingGrit(4, 3));
}

/// The terrace between the rows, the low wall across it with the main door, and the two rows.
void buildTerrace(Scene& scene, View& start) {
    View& between = scene.view("camBetweenDominos", ahead(0, 0, RowNear + 6), ahead(0, 8, WallZ));
    start.zoom("betweenDominosZoom");
    View& left = scene.view("camPushLeft", ahead(-RowX, 0, RowNear + 13), ahead(-RowX, 4, RowNear - 8));
    View& right = scene.view("camPushRight", ahead(RowX, 0, RowNear + 13), ahead(RowX, 4, RowNear - 8));
    // The marks to the rows stand on the terrace before them, in sight from between them.
    between.zoom("dominoLeftZoom", ahead(-RowX + 5, 0, RowNear - 20));
    between.zoom("dominoRightZoom", ahead(RowX - 5, 0, RowNear - 20));
    scene.via("camActionleft", ahead(-RowX - 22, 12, RowNear - 4), ahead(-RowX, 2, RowNear - 16));
    scene.via("camActionRight", ahead(RowX + 22, 12, RowNear - 4), ahead(RowX, 2, RowNear - 16));
    scene.place("rightDominoes", {}, onWay(RowX, 0, RowNear)).untouchable();
    scene.place("leftDominoes", {}, onWay(-RowX, 0, RowNear)).untouchable();
    buildRow(scene, left, -RowX, {"dom1", "dom2", "dom3", "dom4", "dom5", "dom6"}, "leftDominoTargetButton",
             "empLeftDominoTargetButton", "FallingSand2");
    buildRow(scene, right, RowX, {"domr1", "domr2", "domr3", "domr4", "domr5", "domr6"}, "rightDominoTargetButton",
             "empRightDominoTargetButton", "FallingSand2 (1)");

    // The wall, and its door, which sinks once both buttons are down.
    constexpr float DoorWidth = 10, DoorHeight = 14;
    const Spot gate = onWay(0, 0, WallZ);
    scene.decorate((episode2::wall(34, 12, 4).at(DoorWidth / 2 + 2.6f + 17, 0) +
                    episode2::column(18, 1.4f).at(DoorWidth / 2 + 1.4f, 0) +
                    episode2::vines(10, 6, 4).at(DoorWidth / 2 + 12, 12, -2.2f))
                           .withMirror() +
                       episode2::gateway(DoorWidth, DoorHeight),
                   gate);
    // The two buttons' channels run along the wall's foot to the door, as the builders cut them.
    scene.decorate(
        (box({0.8f, 0.15f, RowPitch * 7}, episode2::Jade.shaded(0.5f), 0.05f).at(RowX, 0.1f, RowPitch * 3.5f + 4) +
         box({RowX - DoorWidth / 2, 0.15f, 0.8f}, episode2::Jade.shaded(0.5f), 0.05f)
             .at((RowX + DoorWidth / 2) / 2, 0.1f, 3))
            .withMirror(),
        gate);
    scene.place("empDoorBot", {}, gate).untouchable();
    scene.place("doorMainOut", props::door(DoorWidth, DoorHeight), gate.moved(0, 0, 0.3f))
        .glides({0, -DoorHeight - 0.4f, 0})
        .untouchable();
    View& door = scene.view("camDoorMainOut", ahead(0, 0, WallZ + 20), ahead(0, 7, WallZ));
    between.zoom("doorMainOutZoom", ahead(0, 0, WallZ + 14));
    door.zoomArea("towerEnterZoom", gate.moved(0, DoorHeight / 2, -1), {DoorWidth, DoorHeight, 2});
    scene.via("camMainDoorAction", ahead(0, 10, RowNear), ahead(0, 6, WallZ));
    scene.via("camLeftDominoAction", ahead(-RowX, 12, RowNear + 12), ahead(-RowX, 0, RowNear - 20));
    scene.via("camRightDominoAction", ahead(RowX, 12, RowNear + 12), ahead(RowX, 0, RowNear - 20));
    scene.via("camActionRaisedDominos", ahead(0, 16, RowNear + 20), ahead(0, 0, RowNear - 20));
    props::pot(scene, "pot29", onWay(-6, 0, WallZ + 6)).from(door);
    props::pot(scene, "pot45", onWay(6, 0, WallZ + 5)).from(door);
}

/// The tower's body: a square of basalt with jade courses and moss, the stair's walkways and balconies round it, and
/// the gatehouse on its roof.
void buildTower(Scene& scene) {
    const Spot base = onWay(0, 0, TowerZ);
    // Each storey was quarried from its own bed, so that whoever climbs knows the floors apart by their stone: warm at
    // the foot, then mossy, pale, rust, slate and green under the roof.
    constexpr Color storeys[6] = {Color::hex(0x6e6a54), Color::hex(0x4f6a52), Color::hex(0x76807a),
                                  Color::hex(0x6e5c50), Color::hex(0x56646e), Color::hex(0x55645c)};
    for (int storey = 0; storey < 6; ++storey)
        scene.decorate(prism(32, Radius, Storey, storeys[storey], 0.3f), base.moved(0, Storey * float(storey), 0));
    for (int course = 1; course <= 6; ++course)
        scene.decorate(prism(32, Radius + 0.25f, 0.8f, course % 2 ? episode2::Jade.shaded(0.6f) : theme().trim, 0.1f),
                       base.moved(0, Storey * float(course) - 0.8f, 0));
    // A parapet round the roof, and vines hung from it. It breaks at the gatehouse on the back face, so that a door
    // raised even a little shows the roof's daylight under it and the way through is plain.
    const float gap = degrees(6.5f / Radius);
    scene.decorate(ring(Radius - 1.2f, Radius + 0.3f, 3, theme().trim, 32, gap, 360 - gap).laidFlat(),
                   base.moved(0, Roof + 1.5f, 0));
    // The last hangs a little further round, clear of the fifth floor's window frame just under the roof.
    for (int k = 0; k < 8; ++k)
        scene.decorate(episode2::vines(9, 8, k + 2),
                       onFace(0, Radius * (0.4f + 0.785f * float(k)) - (k == 7 ? 6.0f : 0.0f), Roof - 0.5f, 0.4f));
    // Balconies on corbels, and the stair between them: level where the slabs stand, then steps on round the wall.
    for (int floor = 1; floor <= 7; ++floor) {
        const int side = floor == 7 ? 2 : sideOf(floor);
        const float y = floor == 7 ? Roof : heightOf(floor);
        const Spot at = onFace(side, BalconyMiddle, y, Balcony / 2);
        scene.decorate(box({16, 1, Balcony}, theme().trim, 0.2f).at(0, -0.5f), at);
        if (y > 0)
            scene.decorate(taperedBlock({3, std::min(y, 6.0f), Balcony - 4}, 0.3f, theme().stone).rolled(180).at(0, -1),
                           at);
        scene.decorate(box({16, 1.2f, 0.6f}, theme().stone, 0.1f).at(0, 0.6f, -Balcony / 2 + 0.3f), at);
        if (floor == 7) break;
        // Jade burns in a bowl on a corbel beside each window, as in the forest's temples, above the head of whoever
        // comes up the stair.
        scene.decorate(box({1.6f, 0.8f, 1.8f}, theme().trim, 0.1f).at(0, -0.4f, 0.6f) + episode2::fireBowl(0.6f, 9),
                       onFace(side, -11.5f, y + 9, 1));
        constexpr int Level = 6, Steps = 14;
        constexpr float Flat = StepsFrom, Top = Quarter + BalconyMiddle - 8;
        for (int s = 0; s < Level; ++s)
            scene.decorate(box({2, 0.8f, 6}, theme().trim, 0.05f).at(0, -0.4f, -3),
                           onFace(side, 4 + (Flat - 4) * (float(s) + 0.5f) / Level, y, 0));
        const float rise = floor == 6 ? Roof - y : Storey;
        for (int s = 0; s < Steps; ++s)
            scene.decorate(box({2.1f, 0.8f, 6}, theme().stone, 0.05f).at(0, -0.4f, -3),
                           onFace(side, Flat + (Top - Flat) * (float(s) + 0.5f) / Steps,
                                  y + rise * float(s + 1) / (Steps + 1), 0));
    }
}

/// What bars the stair past a balcony: two domino slabs, a chock, the push stone on the first slab and its lid.
struct Floor {
    int number;
    const char* dominoes;
    const char* first;
    const char* second;
    const char* cover;
    const char* push;
    const char* unblock;
    const char* sand;
    /// The chock, as the level binds it once the scene is built: once it has dropped, the push has done its work.
    Element* const* unblocked;
};

View& buildSlabs(Scene& scene, const Floor& floor) {
    const int side = sideOf(floor.number);
    const float y = heightOf(floor.number);
    View& slabs = scene.view(numbered("camW", floor.number) + "D1", atFace(side, -9, y, 18),
                             atFace(side, FirstSlab, y + 4.5f, 3));
    scene.place(floor.dominoes, {}, onFace(side, FirstSlab, y, 3)).untouchable();
    // The slabs stand across the walk with their faces to the balcony, and fall up it: the first onto the second.
    const Spot first = onFace(side, FirstSlab, y, 3).yawed(90);
    Prop& slab = scene.place(floor.first, domino(6, 8.4f, 1.2f), first);
    // The first comes to rest leaning on the second, which has begun to fall when the first reaches it.
    slab.swings(66, Vec3::right, {0, 0, 0.6f}).untouchable();
    scene.place(floor.second, domino(6, 8.4f, 1.2f), onFace(side, SecondSlab, y, 3).yawed(90))
        .swings(84, Vec3::right, {0, 0, 0.6f})
        .untouchable();
    // The chock at the first slab's foot holds it up until the push has gone home.
    scene.place(floor.unblock, box({5, 0.8f, 1}, theme().trim, 0.1f), first.moved(0, 0.4f, 1.2f))
        .glides({0, -0.7f, 0})
        .untouchable();
    // The push stone sits in a socket on the slab's face, under a lid that slides up once the window is done.
    const Spot socket = first.moved(0, 4.2f, -0.65f);
    slab.decorate(plate(2.6f, 3.6f, 0.2f, theme().panel, 0.05f), slab.local(socket.moved(0, 0, 0.05f)));
    const float travel = slabs.fingerTravel(1, slabs.local(socket), Vec3::down);
    Prop& push = scene
                     .place(floor.push,
                            box({1.8f, 1.4f, 0.6f}, Accent, 0.1f) +
                                plate(polygon(3, 0.4f), 0.1f, Accent.shaded(1.3f), 0).rolled(180).at(0, 0, -0.35f),
                            socket.moved(0, 0.8f, -0.2f))
                     .slides({0, -travel, 0})
                     .from(slabs)
                     .touch(0.5f);
    // Pressed home and the slabs fallen, it still answers but can move nothing more.
    accentSpentWhen(push, [unblocked = floor.unblocked] { return LevelBase::wasStamped(*unblocked); });
    scene.place(floor.cover, box({2.6f, 3.6f, 0.4f}, theme().stone.shaded(1.2f), 0.1f), socket.moved(0, 0, -0.6f))
        .glides({0, 4, 0})
        .untouchable();
    Prop& dust = scene.attach(floor.sand, {}, onFace(side, (FirstSlab + SecondSlab) / 2, y + 12, 3));
    dust.object().add<ParticleSystem>(episode2::fallingGrit(6, 2.5f));
    return slabs;
}

/// Where a balcony's window stands: its frame's middle, and the middle of what it shows, the ring below and the
/// builders' carving above it.
constexpr float WindowWidth = 8, WindowHeight = 14, WindowMiddle = 8.5f, RingDrop = 2.8f, CarvingRise = 3.4f;
Spot windowAt(int floor) {
    return onFace(sideOf(floor), WindowAlong, heightOf(floor) + WindowMiddle, 0.4f);
}

View& buildWindow(Scene& scene, View& step, int floor, const char* parent) {
    const int side = sideOf(floor);
    const float y = heightOf(floor);
    const Spot at = windowAt(floor);
    // A deep frame let into the face, with a sill and the builders' eyes over it.
    scene.decorate(plate(WindowWidth, WindowHeight, 0.4f, theme().panel, 0.1f).at(0, 0, 0.5f) +
                       rim(rectangle(WindowWidth, WindowHeight), 0.9f, 0.8f, theme().trim).at(0, 0, 0.1f) +
                       box({WindowWidth + 1, 0.8f, 1.4f}, theme().trim, 0.1f).at(0, -WindowHeight / 2 - 0.4f, -0.2f) +
                       episode2::eyeBand(WindowWidth - 1).scaled(0.7f).at(0, WindowHeight / 2 + 0.6f, -0.1f),
                   at);
    Prop& frame = scene.place(parent, {}, at.moved(0, -RingDrop, 0));
    frame.untouchable();
    View& view = frame.closeUp(numbered("camWindow", floor), {WindowWidth - 1, WindowHeight - 1}, Spot(0, RingDrop, 0));
    step.zoom(numbered("window", floor) + "Zoom");
    scene.via(fmt::format("camWindow{}Action", floor), atFace(side, -8, y + 12, 20), atFace(side, FirstSlab, y + 5, 0));
    return view;
}

/// The fifth floor's window has no ring: a round lid that winds open clockwise, as its carved arrow shows.
void buildWheelLid(Scene& scene, View& view, const Spot& at) {
    scene.place("empWheelLid", {}, at).untouchable();
    // The lid comes to rest under the finger wherever the wind left it, so the frame carries a stud where its eye
    // starts and one where it stands once open: a player sees both the way and the end of the turn.
    const Shape stud = box({0.4f, 0.5f, 0.3f}, episode2::Jade, 0.08f).at(0, 3.0f, -0.4f);
    scene
        .place("Circle", ring(2.6f, 3.4f, 0.5f, theme().trim, 24) + stud + stud.rolled(360 / L::WheelLidPerTurn),
               at.moved(0, 0, -0.1f))
        .untouchable();
    Model lid(disc(2.5f, 0.6f, Accent, 24) + box({0.7f, 4.2f, 0.5f}, Accent.shaded(1.2f), 0.1f).at(0, 0, -0.5f) +
              box({0.45f, 0.6f, 0.3f}, episode2::Jade, 0.08f).at(0, 1.7f, -0.8f) +
              episode2::waterEye(theme().trim).scaled(1.2f).at(0, 1.2f, -0.45f));
    lid.touchedByShape = true;
    scene.place("wheelLid", std::move(lid), at.moved(0, 0, -0.3f))
        .moves([](float value) { return Spot().rolled(360 * value / L::WheelLidPerTurn).moved(0, 0, -value * 0.6f); })
        .from(view);
    scene.decorate(clues::plaque(glyphs::turnArrow(true, episode2::Jade).scaled(2.4f), 0.4f),
                   at.moved(0, RingDrop + CarvingRise, -0.1f));
}

View& buildFloors(Scene& scene) {
    View& foot = scene.view("camTowerEnter", ahead(0, 0, WallZ - 8), ahead(0, 10, TowerZ + Radius));
    View* steps[7] = {};
    for (int floor = 1; floor <= 6; ++floor) {
        const int side = sideOf(floor);
        const float y = heightOf(floor);
        steps[floor] =
            &scene.view(numbered("camStep", floor), atFace(side, -5, y, Balcony - 3), atFace(side, -0.5f, y + 6, 0));
        // Halfway up the flight from the balcony below.
        const Vec3 eye = atFace(side - 1, (StepsFrom + Quarter + BalconyMiddle - 8) / 2, y - Storey / 2 + 10, 3),
                   look = atFace(side, BalconyMiddle, y + 6, 4);
        if (floor > 1 && floor != 4) scene.via(fmt::format("camStep{}Via1", floor), eye, look);
        if (floor == 4) scene.via("step4Zoom", 0, eye, look);
    }
    foot.zoom("step1Zoom", atFace(0, 0, 0, Balcony - 6));

    const Floor floors[] = {
        {1, "w1Dominos", "w1d1", "w1d2", "w1dominoCover", "w1dominoPush", "w1DominoUnblock", "FallingSand2 (3)",
         &L::w1DominoUnblock},
        {2, "w2Dominos", "w2d1", "w2d2", "w2dominoCover", "w2dominoPush", "w2DominoUnblock", "FallingSand2 (4)",
         &L::w2DominoUnblock},
        {4, "w4Dominos", "w4d1", "w4d2", "w4dominoCover", "w4dominoPush", "w3DominoUnblock", "FallingSand2 (5)",
         &L::w3DominoUnblock},
        {5, "w5Dominos", "w5d1", "w5d2", "w5dominoCover", "w5dominoPush", "w4DominoUnblock", "FallingSand2 (6)",
         &L::w4DominoUnblock},
    };
    View* slabs[7] = {};
    for (const Floor& floor : floors) slabs[floor.number] = &buildSlabs(scene, floor);

    // The windows: the first two rings must count round in order; the fourth must show the carved row.
    // The fourth floor's carving of eight small stones is cut larger than the others, as large as the window holds.
    const auto window = [&](int floor, const char* parent, const Ring& ring, const Shape& carving, float radius,
                            float carvingScale = 0.55f) {
        View& view = buildWindow(scene, *steps[floor], floor, parent);
        buildRing(scene, windowAt(floor).moved(0, -RingDrop, 0), view, ring, radius,
                  pieceRadiusFor(int(ring.slots.size()), radius));
        scene.decorate(carving.scaled(carvingScale), windowAt(floor).moved(0, CarvingRise, -0.1f));
    };
    window(1, "p1Parent", {{"p1_1", "p1_2", "p1_3", "p1_4"}, {"p1_e1", "p1_e3", "p1_e2", "p1_e4"}},
           orderCarving(4, 1.6f), 2.2f);
    window(2, "p2Parent",
           {{"p2_1", "p2_2", "p2_3", "p2_4", "p2_5", "p2_6"}, {"p2_e2", "p2_e1", "p2_e5", "p2_e4", "p2_e3", "p2_e6"}},
           orderCarving(6, 1.9f), 2.5f);
    window(4, "p3Parent",
           {{"p3_1", "p3_2", "p3_3", "p3_4", "p3_5", "p3_6", "p3_7", "p3_8"},
            {"p3_e42", "p3_e81", "p3_e51", "p3_e71", "p3_e32", "p3_e22", "p3_e12", "p3_e61"}},
           ringCarving({std::begin(L::FourthFloorPattern), std::end(L::FourthFloorPattern)}, 2.2f), 2.6f, 0.72f);
    View& lid = buildWindow(scene, *steps[5], 5, "empP78ChangeRot");
    buildWheelLid(scene, lid, windowAt(5).moved(0, -RingDrop, 0));

    // The ways up: past each balcony's slabs once they have fallen; the third floor has none.
    constexpr float LowWay = 4.5f, LowStart = 5;
    const char* zooms[] = {nullptr, nullptr, "step2Zoom", "step3Zoom", "step4Zoom", "step5Zoom", "step6Zoom"};
    for (int floor = 2; floor <= 6; ++floor) {
        const int below = floor - 1;
        // The way on is the stair behind the slabs, where they stand and where they lie once fallen; a tap on the
        // first slab, or on the push stone in its face, goes there too, as the slabs bar the way.
        const float y = heightOf(below);
        Prop& zoom = steps[below]->zoomArea(zooms[floor], onFace(sideOf(below), 6.25f, y + 7, 3), {11.5f, 14, 6});
        if (slabs[below]) {
            zoom.alsoFrom(*slabs[below]);
            // Low down, the way begins behind where the push stone comes to lie once the first slab has fallen, so
            // that the stone, spent, keeps its own touches.
            zoom.untouchable()
                .touch({11.5f, 14 - LowWay, 6}, {0, LowWay / 2, 0})
                .touch({12 - LowStart, LowWay, 6}, {(12 + LowStart) / 2 - 6.25f, LowWay / 2 - 7, 0});
        }
    }
    // The third floor has no ring: its blind window wears the builders' picture of a chain of falling stones.
    Shape chain = plate(WindowWidth - 1, WindowHeight - 5, 0.3f, theme().panel, 0.1f);
    for (int k = 0; k < 5; ++k)
        chain += box({0.5f, 3, 0.3f}, episode2::Jade.shaded(0.8f), 0.05f)
                     .rolled(-16.0f * float(k))
                     .at(-2.6f + 1.3f * float(k), -1.5f + 0.1f * float(k), -0.25f);
    scene.decorate(rim(rectangle(WindowWidth, WindowHeight), 0.9f, 0.8f, theme().trim).at(0, 0, 0.1f) +
                       chain.at(0, -1, 0.2f) +
                       episode2::eyeBand(WindowWidth - 1).scaled(0.7f).at(0, WindowHeight / 2 + 0.6f, -0.1f),
                   windowAt(3));
    props::pot(scene, "pot12", onFace(sideOf(3), 2, heightOf(3), Balcony - 16)).from(*steps[3]);
    return *steps[6];
}

/// The top of the stair: the gatehouse on the roof's back edge, its door that a held lever winds up, and the niche
/// over it from which the portal's key drops into the bowl on the lever's post.
void buildGatehouse(Scene& scene, View& step6) {
    constexpr float DoorWidth = 8, DoorHeight = 14.5f;
    const float y = Roof;
    View& view = scene.view("camTowerDoorInsideTop", atFace(2, 0, y, 21), atFace(2, 0, y + 6, 0));
    step6.zoomArea("towerDoorInsideTopZoom", onFace(1, 7.5f, heightOf(6) + 7, 3), {9, 14, 6});
    const Spot gate = onFace(2, 0, y, 0.3f);
    scene.decorate((episode2::wall(9, 19, 3).at(DoorWidth / 2 + 4.5f, 0, 1.5f) +
                    episode2::column(20, 1.1f).at(DoorWidth / 2 + 9.6f, 0, 0.4f))
                           .withMirror() +
                       block({DoorWidth, 4.5f, 3}, theme().stone).at(0, DoorHeight, 1.5f) +
                       episode2::eyeBand(DoorWidth + 16).at(0, DoorHeight + 2.4f, -0.1f),
                   gate);
    scene.place("empDoorInside", {}, gate).untouchable();
    scene.place("towerDoorInsideTop", props::door(DoorWidth, DoorHeight), gate.moved(0, 0, 0.8f))
        .glides({0, DoorHeight - 0.6f, 0})
        .untouchable();
    view.zoomArea("topOutsideZoom", gate.moved(0, DoorHeight / 2, 0), {DoorWidth, DoorHeight, 2});

    // The lever runs down a groove in its post: held down, it winds the door up; let go, it springs back.
    const Spot post = onFace(2, -6, y, 1.6f);
    scene.decorate(block({2.4f, 8, 2}, theme().trim) + box({2.8f, 0.5f, 2.4f}, episode2::Bronze, 0.1f).at(0, 8), post);
    const Spot top = post.moved(0, 7, -1.1f);
    const float travel = view.fingerTravel(1.5f, view.local(top), Vec3::down);
    scene.decorate(props::groove({0, -travel}, 2), top.moved(0, 0, 0.05f));
    Model knob(prism(8, 0.8f, 1, Accent, 0.1f).tilted(-90) +
               box({0.5f, 1.6f, 0.4f}, Accent.shaded(1.2f), 0.05f).at(0, 0, -0.6f));
    scene.place("leverTopDoor", std::move(knob), top.moved(0, 0, -0.3f)).slides({0, -travel, 0}).from(view).touch(0.6f);

    // The key's niche above the door's right pier, and the bowl it drops into.
    const Spot bowl = onFace(2, 6, y, 1.8f);
    scene.decorate(props::pedestal(3.6f, 1.2f), bowl);
    scene.decorate(ring(0.9f, 1.4f, 0.5f, episode2::Bronze, 14).laidFlat(), bowl.moved(0, 3.8f, 0));
    scene.decorate(plate(3.2f, 3.2f, 0.3f, theme().panel, 0.05f).at(0, 0, 0.1f) +
                       rim(rectangle(3.2f, 3.2f), 0.35f, 0.5f, episode2::Bronze),
                   onFace(2, 6, y + 11.4f, 0.1f));
    scene.place("item_portalKey", props::portalKey(), onFace(2, 6, y + 11.4f, 0.6f).tilted(-20))
        .glides({0, -7.2f, 0})
        .untouchable()
        .item(L::itemKinds[L::Items::Key]);
    scene.place("portalKey", {}, bowl.moved(0, 4.4f, 0)).from(view).touch({2.6f, 2.6f, 2.6f});
}

/// The two shrines on the roof: how far out to either side they stand, how far back, and their size.
constexpr float RoomX = 16, RoomZ = -10, RoomSize = 13, RoomHeight = 17;

/// A shrine's wall, coursed on both faces: from inside it frames the rings, from the roof it is the temple's front.
Shape shrineWall(float width, float height) {
    return episode2::wall(width, height, 1).at(0, 0, -0.5f) +
           episode2::wall(width, height, 1).yawed(180).at(0, 0, 0.5f);
}

/// Daylight let down through a well in a shrine's lid onto its floor: a pale shaft and the bright patch it throws.
Shape lightWell(float height) {
    const Paint air{buildings::Lamplight.withAlpha(0.08f), Surface::Veil};
    return box({4, height, 4}, air, 0).at(0, height / 2) +
           plate(4.6f, 4.6f, 0.05f, {buildings::Lamplight.withAlpha(0.25f), Surface::Veil}, 0).tilted(90).at(0, 0.1f) +
           plate(4.2f, 4.2f, 0.3f, glow(buildings::Lamplight, 0.9f), 0).tilted(90).at(0, height - 0.1f);
}

/// A shrine on the roof, open towards its middle: three walls under a flat lid. `direction` is -1 on the left.
/// Inside, as in every temple of the forest, jade burns in fire bowls in its back corners, a line of jade runs along
/// the foot of its walls, and daylight falls through a well in its lid onto a pale floor.
void shrineRoom(Scene& scene, float direction) {
    const Spot middle = onRoof(direction * RoomX, 0, RoomZ);
    constexpr float Half = RoomSize / 2;
    Shape shape = shrineWall(RoomSize + 2, RoomHeight).yawed(direction * 90).at(direction * (Half + 1), 0, 0) +
                  shrineWall(RoomSize, RoomHeight).at(0, 0, -Half - 1) +
                  shrineWall(RoomSize, RoomHeight).at(0, 0, Half + 1) +
                  box({RoomSize + 3, 1.2f, RoomSize + 4}, theme().trim, 0.2f).at(0, RoomHeight) +
                  episode2::eyeBand(RoomSize).yawed(90).at(-direction * (Half + 1.5f), RoomHeight - 1.6f, 0) +
                  episode2::vines(8, 5, int(direction) + 5).at(-direction * 3, RoomHeight, -Half - 2.2f) +
                  buildings::paving(RoomSize, RoomSize, theme().stone.shaded(1.35f)) + lightWell(RoomHeight);
    for (float z : {-Half + 1.1f, Half - 1.1f}) shape += episode2::fireBowl(0.8f).at(direction * (Half - 1.1f), 0, z);
    const Paint line = glow(episode2::Jade, 0.5f);
    shape += box({0.3f, 0.3f, RoomSize - 1}, line, 0).at(direction * (Half - 0.2f), 0.4f, 0);
    for (float z : {-Half + 0.2f, Half - 0.2f}) shape += box({RoomSize - 1, 0.3f, 0.3f}, line, 0).at(0, 0.4f, z);
    // A jade course round the walls at the height of what is set into them.
    for (float z : {-Half + 0.1f, Half - 0.1f})
        shape += box({RoomSize - 0.4f, 0.35f, 0.1f}, glow(episode2::Jade, 0.6f), 0).at(0, 11.6f, z);
    shape += box({0.1f, 0.35f, RoomSize - 0.4f}, glow(episode2::Jade, 0.6f), 0).at(direction * (Half - 0.1f), 11.6f, 0);
    scene.decorate(shape, middle);
}

/// A niche in a shrine's back wall, facing its open side, with the frame of what covers it.
Spot nicheIn(float direction) {
    return onRoof(direction * (RoomX + RoomSize / 2 - 0.2f), 6, RoomZ).yawed(direction * 90);
}
void nicheFrame(Scene& scene, const Spot& niche) {
    scene.decorate(plate(5, 4, 0.3f, theme().panel, 0.1f).at(0, 0, 0.3f) +
                       rim(rectangle(5, 4), 0.4f, 0.6f, episode2::Bronze),
                   niche);
}

/// The left shrine: the twin rings on its right wall, their carving on its left wall, and the left key behind the
/// stone on its back wall that the twins slide aside.
void buildLeftRoom(Scene& scene, View& middle) {
    constexpr float Half = RoomSize / 2;
    shrineRoom(scene, -1);
    scene.place("Empty", {}, onRoof(-RoomX, 0, RoomZ)).untouchable();
    View& room = scene.view("camLeftInside", atRoof(-2, 0, RoomZ), atRoof(-RoomX - 2, 6, RoomZ));
    middle.zoomArea("topLeftZoom", onRoof(-RoomX + RoomSize / 2, 7, RoomZ), {1, 12, RoomSize - 2});
    View& back = scene.view("camLeftInsideMiddle", atRoof(-RoomX + 7, 0, RoomZ), atRoof(-RoomX - Half, 6, RoomZ));
    room.zoomArea("leftInsideMiddleZoom", nicheIn(-1).moved(0, 0, -0.5f), {6, 5, 1});
    View& twins =
        scene.view("camLeftInsideRight", atRoof(-RoomX, 0, RoomZ - Half + 1), atRoof(-RoomX, 6, RoomZ + Half));
    const Spot twinWall = onRoof(-RoomX, 7, RoomZ + Half - 0.1f);
    room.zoomArea("leftInsideRightZoom", twinWall.moved(0, 0, -0.5f), {12, 6, 1});
    View& left = scene.view("camLeftInsideLeft", atRoof(-RoomX, 0, RoomZ + Half - 1), atRoof(-RoomX, 6, RoomZ - Half));
    const Spot carvingWall = onRoof(-RoomX, 7, RoomZ - Half + 0.1f).yawed(180);
    room.zoomArea("leftInsideLeftZoom", carvingWall.moved(0, 0, -0.5f), {12, 6, 1});
    scene.via("camLeftInsideRightAction", atRoof(-RoomX + 9, 4, RoomZ - 3), atRoof(-RoomX - Half, 6, RoomZ));

    // The twins, side by side on the right wall, each with its first slot under a tooth.
    scene.place("p5Parent", {}, twinWall).untouchable();
    scene.place("p5Static", plate(12.4f, 6, 0.3f, theme().panel, 0.1f), twinWall.moved(0, 0, 0.2f)).untouchable();
    scene.place("p5_1", {}, twinWall.moved(0, -3.4f, 0)).untouchable();
    buildRing(scene, twinWall.moved(-2.7f, 0, -0.2f), twins,
              {{"p5_2", "p5_3", "p5_4", "p5_5"}, {"p5_e22", "p5_e33", "p5_e52", "p5_e43"}}, 1.4f,
              pieceRadiusFor(4, 1.4f));
    buildRing(scene, twinWall.moved(2.7f, 0, -0.2f), twins,
              {{"p6_2", "p6_3", "p6_4", "p6_5"}, {"p6_e22", "p6_e33", "p6_e52", "p6_e43"}}, 1.4f,
              pieceRadiusFor(4, 1.4f));
    // Across the room the builders carved both rings as they must stand together.
    const std::vector<int> twin(std::begin(L::TwinPattern), std::end(L::TwinPattern));
    scene.decorate(ringCarving(twin, 1.5f).at(-2.9f, 0) + ringCarving(twin, 1.5f).at(2.9f, 0), carvingWall);
    props::pot(scene, "pot3", onRoof(-RoomX - 4, 0, RoomZ - Half + 3)).from(left);

    const Spot niche = nicheIn(-1);
    nicheFrame(scene, niche);
    scene
        .place("leftKeyCover", block({4.6f, 3.8f, 0.6f}, theme().stone.shaded(1.15f)).at(0, -1.9f),
               niche.moved(0, 0, -0.5f))
        .glides({5.2f, 0, 0})
        .untouchable();
    scene.place("leftKey", props::key(polygon(6, 0.7f)), niche.moved(0, 0, 0.1f))
        .from(back)
        .touch(0.4f)
        .item(L::itemKinds[L::Items::LeftKey]);
}

/// The right shrine: the right key behind a cover on its back wall that the hand drags down until it drops away.
void buildRightRoom(Scene& scene, View& middle) {
    constexpr float Half = RoomSize / 2;
    shrineRoom(scene, 1);
    View& room = scene.view("camRightInside", atRoof(2, 0, RoomZ), atRoof(RoomX + 2, 6, RoomZ));
    middle.zoomArea("topRightZoom", onRoof(RoomX - RoomSize / 2, 7, RoomZ), {1, 12, RoomSize - 2});
    View& back = scene.view("camRightInsideMiddle", atRoof(RoomX - 7, 0, RoomZ), atRoof(RoomX + Half, 6, RoomZ));
    const Spot niche = nicheIn(1);
    room.zoomArea("rightInsideMiddleZoom", niche.moved(0, 0, -0.8f), {6, 5, 1});
    scene.place("vbvvb", {}, niche).untouchable();
    nicheFrame(scene, niche);
    const float travel = back.fingerTravel(0.6f, back.local(niche), Vec3::down);
    Model cover(block({4.6f, 3.8f, 0.6f}, Accent).at(0, -1.9f) +
                box({2.4f, 0.5f, 0.4f}, Accent.shaded(1.2f), 0.1f).at(0, 1.2f, -0.45f));
    scene.place("rightKeyCover", std::move(cover), niche.moved(0, 0, -0.5f))
        .slides({0, -travel, 0})
        .from(back)
        .touch(0.3f);
    scene.place("rightKey", props::key(polygon(4, 0.8f)), niche.moved(0, 0, 0.1f))
        .from(back)
        .alsoFrom(room)
        .touch(0.4f)
        .item(L::itemKinds[L::Items::RightKey]);
    props::pot(scene, "pot35", onRoof(RoomX + 3, 0, RoomZ + Half - 3)).from(room);
}

/// The wall across the roof with its gateway, the three dominoes that stand in it, the two sockets and the push on
/// the first; beyond it the portal's court, with the cubes' bench and the third letter.
void buildCourt(Scene& scene, View& middle) {
    constexpr float GateWidth = 10, WallHeight = 7, WallHalf = 30;
    const Spot gate = onRoof(0, 0, -2);
    scene.decorate((episode2::wall(WallHalf - GateWidth / 2, WallHeight, 2).at((WallHalf + GateWidth / 2) / 2, 0) +
                    episode2::column(WallHeight + 3, 1).at(GateWidth / 2 + 0.8f, 0))
                       .withMirror(),
                   gate);
    scene.place("empTopBridge", {}, gate).untouchable();
    const char* stones[] = {"topDomino1", "topDomino2", "topDomino3"};
    for (int k = 0; k < 3; ++k) {
        Prop& stone = scene.place(stones[k], domino(7, 9, 1.2f), gate.moved(0, 0, -0.8f + 4.2f * float(k)));
        // They fall together towards the first, each leaning as far as the one before it lets it, which it rests on;
        // the first lies on the roof.
        stone.swings(k == 0 ? 82 : 72, Vec3::left, {0, 0, 0.6f}).untouchable();
    }
    Prop& first = scene["topDomino1"];
    const Spot face = gate.moved(0, 0, -1.45f);
    // Two sockets on its face, one for each key, and the push between them under its lid.
    const Spot one = face.moved(-2, 5.6f, 0), two = face.moved(2, 5.6f, 0);
    first.decorate(disc(0.9f, 0.2f, theme().panel, 12), first.local(one));
    first.decorate(disc(0.9f, 0.2f, theme().panel, 12), first.local(two));
    scene.place("keyOnePlacement", {}, one).from(middle).touch({1.8f, 1.8f, 1});
    scene.place("keyTwoPlacement", {}, two).from(middle).touch({1.8f, 1.8f, 1});
    // A key set in its socket answers for itself, where it is drawn, and shows that it has done its work: a tap on
    // it is no tap on the other socket.
    Prop& placedOne =
        scene.place("keyOnePlaced", props::key(polygon(6, 0.7f)).shape.scaled(0.8f), one.moved(0, 0, -0.3f))
            .moves([](float value) { return Spot().rolled(-90 * value); })
            .from(middle)
            .untouchable()
            .touchShape();
    accentSpentWhen(placedOne, [] { return !L::keyOnePlacement->usable; });
    Prop& placedTwo =
        scene.place("keyTwoPlaced", props::key(polygon(4, 0.8f)).shape.scaled(0.8f), two.moved(0, 0, -0.3f))
            .moves([](float value) { return Spot().rolled(-90 * value); })
            .from(middle)
            .untouchable()
            .touchShape();
    accentSpentWhen(placedTwo, [] { return !L::keyTwoPlacement->usable; });
    scene.place("dassda", {}, face.moved(0, 3, 0)).untouchable();
    const Spot socket = face.moved(0, 3, -0.1f);
    first.decorate(plate(2.4f, 3, 0.2f, theme().panel, 0.05f), first.local(socket));
    const float travel = middle.fingerTravel(1, middle.local(socket), Vec3::down);
    scene.place("topDominoPush", box({1.8f, 1.2f, 0.5f}, Accent, 0.1f), socket.moved(0, 0.7f, -0.25f))
        .slides({0, -travel, 0})
        .from(middle)
        .touch(0.5f);
    scene.place("topDominoCover", box({2.4f, 3, 0.4f}, theme().stone.shaded(1.2f), 0.1f), socket.moved(0, 0, -0.55f))
        .glides({0, 3.4f, 0})
        .untouchable();
    Prop& dust = scene.attach("FallingSand2 (7)", {}, gate.moved(0, 10, 4));
    dust.object().add<ParticleSystem>(episode2::fallingGrit(8, 3));
    scene.via("camTopMiddleAction", atRoof(-8, 6, -14), atRoof(0, 4, -2));

    // Beyond the gateway, the portal on its dais.
    View& court = scene.view("camTopMiddleDoor", atRoof(0, 0, -12), atRoof(0, 9, 20));
    middle.zoomArea("topMiddleFrontZoom", gate.moved(0, 4, 0), {GateWidth, 8, 2});
    scene.via("topMiddleFrontZoom", 0, atRoof(0, 4, -15), atRoof(0, 8, 10));
    episode2::portal(court, onRoof(0, 0, 18)).untouchable();
    for (const char* energy : {"prednji", "zadnji"}) scene[energy].from(court).touchShape();

    // The bench on the court's left, where two cubes run in grooves and the wall over it wears the same grooves with
    // a mark where each must stop; under it the casket of the third letter.
    const Spot bench = onRoof(-22, 0, 12).yawed(-90);
    View& cubes = scene.view("camMiddleInside", atRoof(-7, 0, 12), atRoof(-23, 4, 12));
    court.zoom("topMiddleDoorZoom", atRoof(-6, 0, 4));
    scene.decorate(block({14, 3.6f, 3}, theme().trim) + box({14.4f, 0.4f, 3.4f}, episode2::Bronze, 0.1f).at(0, 3.6f),
                   bench);
    const Spot top = bench.moved(0, 4, -0.4f);
    const float travel2 = cubes.fingerTravel(1, cubes.local(top), Vec3::left);
    const float length = std::min(travel2, 5.5f);
    const Spot grooveAt[] = {top.moved(-3.4f, 0, 0), top.moved(3.4f, 0, 0)};
    // The left cube rises as the finger moves left, the right one as it moves right.
    const Vec3 way[] = {Vec3::left, Vec3::right};
    const char* names[] = {"cubeLeft", "cubeRight"};
    const Spot wallAt = bench.moved(0, 8.4f, 1.3f);
    scene.decorate(plate(15, 4, 0.3f, theme().panel, 0.1f), wallAt.moved(0, 0, 0.2f));
    for (int k = 0; k < 2; ++k) {
        const Vec3 start = way[k] * (-length / 2);
        scene.decorate(box({length + 1.2f, 0.2f, 1}, theme().panel, 0.05f), grooveAt[k].moved(0, -0.05f, 0));
        Model cube(box({1, 1, 1}, Accent, 0.1f).at(0, 0.5f));
        scene.place(names[k], std::move(cube), grooveAt[k].moved(start.x, 0, 0))
            .slides(way[k] * length)
            .from(cubes)
            .touch(0.3f);
        // The wall's groove, with a tick at each stop and a jade mark at the one that opens the casket.
        Shape marks = box({length + 1.2f, 0.25f, 0.1f}, episode2::Bronze, 0.02f);
        for (int stop = 0; stop <= 4; ++stop) {
            const float x = start.x + way[k].x * length * float(stop) / 4;
            marks += box({0.16f, 0.7f, 0.1f}, episode2::Bronze, 0.02f).at(x, 0);
            if (stop == L::NoteSecretStops[k]) marks += disc(0.35f, 0.12f, episode2::Jade, 10).at(x, 0.9f);
        }
        scene.decorate(marks, wallAt.moved(k == 0 ? -3.4f : 3.4f, 0, -0.15f));
    }
    const Spot casket = bench.moved(0, 1.8f, -1.6f);
    scene.decorate(plate(5, 2.4f, 0.2f, theme().panel, 0.05f), casket.moved(0, 0, 0.1f));
    scene.place("note3", props::note(), casket.moved(0, 0, -0.1f)).from(cubes);
    scene
        .place("note3Lid",
               block({5.2f, 2.6f, 0.4f}, theme().stone.shaded(1.1f)).at(0, -1.3f) +
                   props::noteSign().scaled(0.5f).at(0, -1.3f, -0.25f),
               casket.moved(0, 1.3f, -0.4f))
        .swings(100, Vec3::right)
        .untouchable();
    props::pot(scene, "pot57", onRoof(16, 0, 8)).from(court);
    props::pot(scene, "pot69", onRoof(8, 0, -22)).from(middle);
}

void buildRoof(Scene& scene) {
    View& inside = scene.view("camTopOutside", atRoof(0, 0, -Radius + 4), atRoof(0, 6, -8));
    scene.decorate(buildings::roundPaving(Radius - 1), onRoof(0, 0.05f, 0));
    View& middle = scene.view("camTopMiddle", atRoof(0, 0, -16), atRoof(0, 5, -4));
    inside.zoom("topMiddleZoom", atRoof(0, 0, -16));
    buildLeftRoom(scene, middle);
    buildRightRoom(scene, middle);
    buildCourt(scene, middle);
}

} // namespace

template <>
void buildLevelScene<38>() {
    Scene scene(38, Level38::bindings, Level38::zooms, episode2::jungle);
    buildLand(scene);
    View& start = scene.view("camMain", ahead(0, 0, StartZ), ahead(0, 14, TowerZ + Radius));
    buildShore(scene, start);
    buildTerrace(scene, start);
    buildTower(scene);
    buildGatehouse(scene, buildFloors(scene));
    buildRoof(scene);
    scene.unseen({"zzzzz", "p7Parent", "keyPillarMover", "pillar", "hlupaCube", "Cube", "Cylinder", "tree", "stepy",
                  "empDoorRight", "empDoorCenter", "empDoorLeft", "templeMiddleEndZoom"});
    scene.finish();
}

} // namespace tolvane
