#include "core/CameraControls.h"
#include "engine/math/Random.h"
#include "levels/episode1/17/Level17.h"
#include "scenery/Ambience.h"
#include "scenery/Reveal.h"
#include "scenery/Scenery.h"
#include "scenery/episodes/Episode1.h"
#include "scenery/world/Dressing.h"
#include "scenery/world/Nature.h"
#include "scenery/world/Weathering.h"

#include <algorithm>
#include <cmath>

// The storm temple at the valley's head, late on a stormy afternoon: it stands on a lake under bruised violet cloud,
// rain falls over it, and low sun catches its wet stone. Two knight boards lie in the shore's paving; stepping stones
// lead over the water to the temple's landing, where two more boards wait under shutters beside the great door. Inside,
// the first hall holds the four boards of lit rows and the four floor stones; beyond the inner door the second hall is
// flooded, and only one stone of each row of stepping stones carries. The hall of mirrors turns a blue and a red beam
// onto the two eyes beside the last doors, and the portal stands in the room behind them.
namespace tolvane {
namespace {

using namespace solids;

constexpr Theme storm = [] {
    Theme theme = episode1::valley;
    theme.ground = Color::hex(0x7a6d5c);
    theme.path = Color::hex(0xa39a8c);
    theme.rock = Color::hex(0x5a5460);
    theme.stone = Color::hex(0x8a8290);
    theme.trim = Color::hex(0x4a4252);
    theme.panel = Color::hex(0x2a2530);
    theme.foliage = Color::hex(0x47603c);
    theme.water = Color::hex(0x4c5d86);
    theme.zenith = Color::hex(0x3a2c54);
    theme.horizon = Color::hex(0xe8a070);
    // A low sun under the cloud's edge, behind the player's left shoulder, and the violet light of the storm.
    theme.sun = {1.0f, 0.7f, 0.44f};
    theme.skyLight = {0.6f, 0.54f, 0.74f};
    theme.groundLight = {0.5f, 0.45f, 0.5f};
    theme.sunDirection = {-0.7f, 0.42f, -0.58f};
    theme.fogDensity = 0.0036f;
    theme.clouds = 0.95f;
    return theme;
}();

constexpr Color Violet = Color::hex(0x5a3f78), BlueBeam = Color::hex(0x6ab4ff), RedBeam = Color::hex(0xff5a4a);

/// The shore, the temple's landing and its floors, the lake between them and the water of the flooded hall.
constexpr float ShoreEnd = 28, LandingZ = 54, FrontZ = 76, InnerZ = 130, FloodEnd = 194, MirrorEnd = 250, BackZ = 292;
constexpr float Floor = 3, HalfWidth = 30, WallHeight = 24;
constexpr float StepZ[] = {146, 158, 170, 182}, StepX[] = {-8, 0, 8};
/// The shore's two boards, either side of the way to the lake.
constexpr float BoardX = 7.8f, BoardZ = 24;

// The storm's wet

/// Rings that the rain strikes on still water, strewn over a patch of this half size, lying at y = 0.
Shape rainRings(Vec2 reach, int count, int seed) {
    Random random{std::uint64_t(seed)};
    Shape rings;
    const Paint paint{Color::hex(0xe4e8fa, 0.3f), Surface::Veil};
    for (int i = 0; i < count; ++i) {
        const auto [x, z, size] = random.ranges({{-reach.x, reach.x}, {-reach.y, reach.y}, {0.5f, 1.3f}});
        rings += ring(size * 0.8f, size, 0.02f, paint, 14).tilted(90).at(x, 0.04f, z);
    }
    return rings;
}

/// Puddles on a floor, where the paving has sunk a little and holds the rain.
Shape puddles(Vec2 reach, int count, int seed) {
    Random random{std::uint64_t(seed) + 100};
    Shape pools;
    for (int i = 0; i < count; ++i) {
        const auto [x, z, size, stretch, turn] =
            random.ranges({{-reach.x, reach.x}, {-reach.y, reach.y}, {1.6f, 3.4f}, {1, 2.2f}, {0, 180}});
        pools += disc(size, 0.02f, Paint{theme().water, Surface::Water}, 12)
                     .tilted(90)
                     .scaled({stretch, 1, 1})
                     .yawed(turn)
                     .at(x, 0.07f, z);
    }
    return pools;
}

/// A pilaster against a hall's wall with a lamp lit against the storm, facing into the hall from the wall at z = 0.
Shape pilaster(float height) {
    return block({3.2f, height, 1.4f}, theme().stone).at(0, height / 2, -0.7f) +
           block({4, 1.2f, 2}, theme().trim).at(0, height - 0.6f, -0.9f) +
           block({4, 1, 2}, theme().trim).at(0, 0.5f, -0.9f) + dressing::sconce().at(0, 11, -1.4f);
}

/// The temple's seal, carved on the stone shutters that hide the boards not yet due: a great spiral in a square frame.
Shape coverSeal() {
    return rim(rectangle(11, 11), 0.6f, 0.2f, theme().trim) + plate(9.6f, 9.6f, 0.1f, theme().stone.shaded(0.85f)) +
           episode1::meander().scaled(6).at(0, 0, -0.12f);
}

/// Bronze studs and a band of the valley's spiral across a door leaf of this size whose middle is at `x`.
Shape leafDress(float width, float height, float x) {
    const Shape stud = disc(0.32f, 0.2f, theme().metal, 8);
    const float reach = width / 2 - 1.6f;
    return (episode1::meanderBand(width - 2).at(0, height * 0.62f, -0.62f) +
            rowOf(stud, 3, {-reach, height * 0.3f, -0.62f}, {reach, height * 0.3f, -0.62f}) +
            rowOf(stud, 3, {-reach, height * 0.85f, -0.62f}, {reach, height * 0.85f, -0.62f}))
        .at(x, 0);
}

// The knight boards

using episode1::knightFigure;

/// A board of four rows of five squares set into a floor or a wall whose face `face` is, square 1 at the upper left
/// as its view sees it. Its view's camera is named by `camera`.
View& knightBoard(Scene& scene, int number, std::string_view camera, const Spot& face, bool inFloor) {
    const Level17::BoardPlan& plan = Level17::boardPlans[std::size_t(number - 1)];
    const std::string k = "k" + std::to_string(number);
    // A lacking square is a hole down into the dark water under the board.
    return episode1::knightBoard(scene,
                                 {.number = number,
                                  .camera = camera,
                                  .targets = plan.targets,
                                  .holes = plan.holes,
                                  .inFloor = inFloor,
                                  .hole = Color::hex(0x15131a),
                                  .glow = [k](int square) { return k + "Glow" + std::to_string(square); },
                                  .countedTargets = true},
                                 face);
}

// The shore

void buildLand(Scene& scene) {
    Terrain land = episode1::ground({0, -40}, 220, 17);
    // The shore's pad ends short of the quay, so that the lake comes right up to its wall.
    land.pad({0, 0, -6}, 90, 40);
    // The lake's bed lies well under its water from the shore to the far ridges.
    land.basin({0, -0.6f, 200}, 190, 12);
    land.path({{3, 0, -60}, {0, 0, 0}, {0, 0, ShoreEnd}});
    scene.decorate(episode1::dress(land, 24));
    scene.decorate(landforms::water(900, 300), {0, -0.6f, 175});
    // The lake fills the valley's head between two dark ridges.
    scene.decorate(landforms::cliff(260, 70, 17).yawed(90).at(-150, 0, 190) +
                   landforms::cliff(260, 80, 18).yawed(-90).at(150, 0, 170) +
                   landforms::mountain(160, 150, 17).at(30, 0, 470));
    episode1::sky(scene, north, 17);
    ambience::birds(scene, {-30, 60, 140}, 40, theme().trim);
    scene.decorate(nature::reeds(17).at(-26, -0.5f, 40) + nature::reeds(18).at(30, -0.5f, 38) +
                   nature::boulders(17).at(-44, 0, 22) + nature::boulders(18).at(48, 0, 30) +
                   nature::deadTree(17).at(-40, 0, -6) + nature::standingStone(17).at(34, 0, 4));
}

View& buildShore(Scene& scene) {
    // The shore's view stands back far enough for both boards in the paving to lie whole before it.
    View& start = scene.view("camMain", {0, 0, -14}, {0, 8, 60});
    scene.place("Roundcube", buildings::paving(44, 30, theme().path), Spot(0, 0.05f, 20)).untouchable();
    // The paving is a quay: its wall of wet stone drops into the lake.
    scene.decorate(box({44.6f, 4, 30.6f}, theme().stone, 0.3f).at(0, -4, 20));
    // Board 1 lies in the paving on the left, board 4 on the right, with the way to the stepping stones between them.
    knightBoard(scene, 1, "camChessPuzzle1", Spot(-BoardX, 0.35f, BoardZ).tilted(90), true);
    // Touched over the board and the knights on it, and not so high over its far edge that it takes the touches of the
    // rock beyond.
    start.zoom("chessPuzzle1Zoom").untouchable().touch({13.5f, 10.4f, 0.8f}, {0, 0, 0.1f});
    scene.place("k4EmptyParent", {}, Spot(BoardX, 0, BoardZ));
    knightBoard(scene, 4, "camChessPuzzle2", Spot(BoardX, 0.35f, BoardZ).tilted(90), true);
    start.zoom("chessPuzzle2Zoom");

    // The knights that were never used stand about the boards; one lies toppled in the water.
    scene.place("k4Distraction", knightFigure(theme().trim).scaled(1.6f), Spot(20.5f, 0, 26).yawed(-30)).untouchable();
    scene.place("k4Distraction1", knightFigure(theme().trim).scaled(1.8f), Spot(-21, 0, 27).yawed(40)).untouchable();
    scene.place("k4Distraction2", knightFigure(theme().trim).scaled(1.5f), Spot(-4.5f, 0, 33).yawed(10)).untouchable();
    scene.place("k4Distraction3", knightFigure(theme().trim).scaled(1.5f).rolled(80), Spot(27, -0.3f, 40))
        .untouchable();

    // Beyond board 4's far corner a flap covers a hollow: the beam of the mirror hall opens it.
    const Spot hollow(BoardX + 2, 0.35f, BoardZ + 7);
    Prop& flap = scene.place("flap", block({3, 0.4f, 3}, theme().trim), hollow);
    flap.swings(110, Vec3::right, {0, 0, 1.5f}).untouchable();
    scene.decorate(box({3.4f, 0.5f, 3.4f}, Color::hex(0x15131a), 0), hollow.moved(0, -0.3f, 0));
    // From the shore the board's own way covers it: the note is taken at the board.
    scene.place("note3", props::note(), hollow.moved(0, -0.05f, 0).tilted(90))
        .from(scene.destination("chessPuzzle2Zoom"));

    // The knight's leap, as the builders carved it at the head of the shore: two squares along and one aside.
    const Shape leap = clues::plaque(clues::path({{-1, -1}, {-1, 1}, {0, 1}}) +
                                         knightFigure(theme().ink).tilted(-90).scaled(0.6f).at(-1, -1.3f, -0.3f),
                                     0.5f);
    const Spot leapAt = Spot(-16, 0, 33).yawed(15);
    scene.place("pillarTwo", episode1::stele(3.4f, 7), leapAt).untouchable();
    scene.decorate(leap.scaled(1.3f), leapAt.moved(0, 4.6f, -0.6f));
    scene.place("note1", props::note(), leapAt.moved(-0.6f, 1.8f, -0.75f)).from(start);
    scene.place("noteRock", nature::rock(17).scaled(0.25f), Spot(-10, 0, 33.5f)).from(start).touch({3, 2.4f, 3});
    scene.via("camNote", {-12, 9, 14}, {-16, 3, 33});

    props::pot(scene, "pot1", Spot(-19, 0, 8)).from(start);
    props::pot(scene, "pot2", Spot(18, 0, 6)).from(start);
    props::pot(scene, "pot3", Spot(-24, 0, 14)).from(start);

    // Rain on the lake, the lilies by the reeds, and the rain that stands in the quay's hollows.
    scene.decorate(rainRings({50, 9}, 70, 17).at(0, -0.6f, 38) + nature::lilyPad(1).at(-18, -0.55f, 36) +
                   nature::lilyPad(3).at(21, -0.55f, 33) + nature::lilyPad(2).at(-31, -0.55f, 43) +
                   nature::lilyPad(5).at(33, -0.55f, 44) + puddles({19, 13}, 7, 17).at(0, 0.05f, 20));
    // The stones over the water to the landing.
    for (int i = 0; i < 4; ++i)
        scene.decorate(nature::steppingStone(i + 1).at(float(i % 2) * 3 - 1.5f, -0.4f, ShoreEnd + 3 + 4.5f * float(i)));
    // A ground board solved, the shutter of the wall board that it opens is seen rising from out over the lake, with
    // the great door beside it, so that one knows where to go on.
    scene.via("camActionChessPuzzle1", {-9, 12, 40}, {-12, 11, FrontZ - 2});
    scene.via("camActionChessPuzzle2", {9, 12, 40}, {12, 11, FrontZ - 2});
    return start;
}

// The temple's front

void buildTempleWalls(Scene& scene) {
    const Color dark = theme().trim;
    // Three halls one behind the other, roofless to the storm, on a plinth over the lake.
    // Its stairs stand out in front of it, down into the water.
    scene.decorate(
        box({2 * HalfWidth + 12, Floor + 2, BackZ - LandingZ + 1}, dark).at(0, -2, (LandingZ + BackZ - 1) / 2));
    // The flooded hall between them has no floor but its stepping stones.
    scene.decorate(buildings::paving(2 * HalfWidth, InnerZ - FrontZ).at(0, Floor, (FrontZ + InnerZ) / 2) +
                   buildings::paving(2 * HalfWidth, BackZ - FloodEnd).at(0, Floor, (FloodEnd + BackZ) / 2));
    for (const auto& [from, to] : {std::pair{FrontZ, InnerZ}, std::pair{InnerZ, FloodEnd},
                                   std::pair{FloodEnd, MirrorEnd}, std::pair{MirrorEnd, BackZ}})
        scene.decorate(
            episode1::wall(to - from, WallHeight, 4).yawed(90).at(HalfWidth + 2, Floor, (from + to) / 2).withMirror());
    for (float z : {FrontZ, InnerZ, MirrorEnd})
        scene.decorate(episode1::wall(HalfWidth - 7, WallHeight, 4).at((HalfWidth + 7) / 2, Floor, z).withMirror() +
                       episode1::gateway(14, 18).at(0, Floor, z));
    scene.decorate(episode1::wall(2 * HalfWidth + 8, WallHeight, 4).at(0, Floor, BackZ));
    scene.decorate(episode1::steppedTower(12, WallHeight + 16).at(HalfWidth + 4, Floor, FrontZ).withMirror() +
                   episode1::steppedTower(10, WallHeight + 10).at(HalfWidth + 4, Floor, BackZ).withMirror());
    // The banners of the valley in the storm's colour, and the moss of the lake's damp: both hang outside the boards
    // beside the door, so that none of their squares is hidden.
    scene.decorate(episode1::banner(4, 12, Violet).at(23.5f, Floor + 20, FrontZ - 2.6f).withMirror() +
                   dressing::creeper(5, 14, 17).at(-23.5f, Floor + 22, FrontZ - 2.4f) +
                   dressing::creeper(8, 12, 18).at(20, Floor + 22, InnerZ - 2.4f));
}

View& buildFront(Scene& scene, View& start) {
    // The view of the front stands at the quay's end, where the stepping stones set out over the lake: far enough back
    // for both boards beside the door to lie whole before it.
    View& steps = scene.view("camFrontSteps", {0, 0.2f, ShoreEnd + 1.5f}, {0, Floor + 9, FrontZ});
    start.zoom("frontStepsZoom", {0, 0, ShoreEnd + 1.5f});
    scene.decorate(buildings::stairs(16, Floor, 6).at(0, 0, LandingZ - 7));

    // Board 2 on the left of the door and board 3 on the right, each behind a shutter that rises.
    const Spot leftFace = Spot(-13.2f, Floor + 9, FrontZ - 2.3f), rightFace = Spot(13.2f, Floor + 9, FrontZ - 2.3f);
    scene.place("k2EmptyParent", {}, leftFace);
    // A tap on either from the shore leads to it too: its lit squares show there as soon as its shutter is up.
    knightBoard(scene, 2, "camChessPuzzle4", leftFace, false);
    steps.zoom("chessPuzzle4Zoom").alsoFrom(start);
    knightBoard(scene, 3, "camChessPuzzle3", rightFace, false);
    steps.zoom("chessPuzzle3Zoom").alsoFrom(start);
    Prop& leftLid = scene.place("k2Lid", block({13, 11, 0.8f}, theme().stone), leftFace.moved(0, -5.5f, -1.2f));
    leftLid.glides({0, 12.5f, 0}).untouchable();
    leftLid.decorate(episode1::meanderBand(12).at(0, 0.8f, -0.45f) + coverSeal().scaled(0.7f).at(0, 5.5f, -0.4f));
    Prop& rightLid = scene.place("k3Lid", block({13, 11, 0.8f}, theme().stone), rightFace.moved(0, -5.5f, -1.2f));
    rightLid.glides({0, 12.5f, 0}).untouchable();
    rightLid.decorate(episode1::meanderBand(12).at(0, 0.8f, -0.45f) + coverSeal().scaled(0.7f).at(0, 5.5f, -0.4f));
    // The broken knights of the second board lie at its foot.
    for (int i = 4; i <= 6; ++i)
        scene
            .place("k4Distraction" + std::to_string(i), knightFigure(theme().trim).scaled(1.3f).rolled(85),
                   leftFace.moved(-4.5f + 3 * float(i - 4), -8.6f, -2))
            .untouchable();

    // The great door sinks into the landing: half way for each of the two boards beside it.
    Prop& group = scene.place("empDoorFirst", {}, Spot(0, Floor, FrontZ));
    Prop& door = group.place("frontDoor", props::door(14, 18), {0, 0, 0.4f});
    door.slides({0, -18.5f, 0}).untouchable().decorate(leafDress(14, 18, 0));
    // Once the door is down, a waymark on the landing before the doorway leads into the hall.
    steps.zoom("templeEnterZoom", {0, Floor, FrontZ - 4});
    Prop& sand = scene.attach("PParticlesSand", {}, Spot(0, Floor + 18.5f, FrontZ - 1.2f));
    sand.object().add<ParticleSystem>(episode1::fallingSand(14, 4));

    props::pot(scene, "pot4", Spot(-5, Floor, LandingZ + 9)).from(steps);
    props::pot(scene, "pot5", Spot(5.5f, Floor, LandingZ + 8)).from(steps);
    // A wall board solved is seen whole, its knight on the last target, beside the half of the door that sinks.
    scene.via("camActionChessPuzzle3", {8, Floor + 10, LandingZ - 8}, {8, Floor + 7, FrontZ});
    scene.via("camActionChessPuzzle4", {-8, Floor + 10, LandingZ - 8}, {-8, Floor + 7, FrontZ});
    return steps;
}

// The first hall

/// The sign above a board of lit rows: one line a row, the right button of each filled in.
Shape rowsClue(std::size_t board, std::size_t rows, std::size_t buttons) {
    std::vector<int> on(rows * buttons, 0);
    for (std::size_t r = 0; r < rows; ++r) on[r * buttons + std::size_t(Level17::rightButtons[board][r])] = 1;
    return clues::plaque(clues::pattern(int(buttons), int(rows), on), 0.4f);
}

/// The slot down which a board's lever is pulled, `travel` long from its top: arrows cut in it point the way.
Shape leverSlot(float travel) {
    const Color cut = Color::hex(0xe8dcc4);
    const Shape arm = block({0.9f, 0.2f, 0.06f}, cut, 0);
    const Shape arrow = arm.rolled(35).at(-0.3f, 0.18f) + arm.rolled(-35).at(0.3f, 0.18f);
    Shape slot = rim(rectangle(2, travel + 2.4f, 0.3f), 0.22f, 0.3f, theme().trim).at(0, -travel / 2) +
                 plate(2, travel + 2.4f, 0.1f, theme().panel, 0.3f).at(0, -travel / 2, 0.1f) +
                 props::groove({0, -travel}).at(0, 0, 0.2f);
    for (float share : {0.3f, 0.55f, 0.8f}) slot += arrow.at(0, -travel * share, -0.02f);
    return slot;
}

/// A board of buttons in rows on a wall, with its row lights, its lever, the shutter that opens when it is solved and
/// the sign of its right buttons above it.
View& timedBoard(Scene& scene, std::size_t index, int number, std::size_t rows, std::size_t buttons, const Spot& face) {
    const std::string p = "p" + std::to_string(number);
    constexpr float Pitch = 2.4f;
    const float width = float(buttons) * Pitch + 4, height = float(rows) * Pitch + 1.6f;
    Prop& panel = scene.place("puzzle" + std::to_string(number) + "Panel", props::panel({width, height}), face);
    panel.untouchable();
    // Wide enough to show the shutter of the seal at its left, which opens when the board is solved.
    View& view = panel.closeUp("camPuzzle" + std::to_string(number), {width + 11, height + 9}, {-1, 2.5f, 0});
    for (std::size_t r = 0; r < rows; ++r) {
        const float y = Pitch * (float(rows - 1) / 2 - float(r));
        const std::string row = p + "r" + std::to_string(r + 1);
        for (std::size_t b = 0; b < buttons; ++b)
            panel
                .place(row + "b" + std::to_string(b + 1), props::button(0.85f),
                       {Pitch * (float(b) - float(buttons - 1) / 2) + 1, y, -0.3f})
                .from(view);
        // The row's light: dark while the row waits, lit while it is live.
        const Vec3 light{-width / 2 + 1.2f, y, -0.3f};
        panel.place(p + "i" + std::to_string(r + 1), props::light(0.45f, theme().trim), light).untouchable();
        panel.place(p + "a" + std::to_string(r + 1), props::light(0.5f, Energy), light + Vec3{0, 0, -0.05f})
            .untouchable();
    }
    panel.decorate(rowsClue(index, rows, buttons).scaled(0.9f), {1, height / 2 + 2.4f, -0.2f});
    // The lever beside the board, pulled down to start it: a cross grip in a framed slot, with arrows cut down the
    // slot.
    const float travel = panel.fingerTravel(Level17::LeverGain, {width / 2 + 1.8f, height / 2 - 1, -0.5f});
    Prop& lever = scene.place(p + "start", props::handle({0, -travel}, {2.4f, 1.1f}),
                              face.moved(width / 2 + 1.8f, height / 2 - 1, -0.5f));
    lever.from(view);
    scene.decorate(leverSlot(travel), face.moved(width / 2 + 1.8f, height / 2 - 1, -0.3f));
    // Solved, the shutter over the board's seal slides aside.
    // It hangs over the whole of the seal, so that none of the seal's light shows before its time.
    Prop& lid =
        scene.place("puzzleRot" + std::to_string(number) + "_Lid", block({3, 3, 0.5f}, theme().stone).at(0, -1.5f, 0),
                    face.moved(-width / 2 - 2.4f, height / 2 - 1.5f, -0.6f));
    lid.slides({0, -3.4f, 0}).untouchable();
    scene.decorate(disc(1.2f, 0.2f, glow(Energy, 0.6f)), face.moved(-width / 2 - 2.4f, height / 2 - 1.5f, -0.3f));
    return view;
}

View& buildFirstHall(Scene& scene, View& steps) {
    // Just inside the door, where a look to either side, as far as it turns, takes in the first two boards whole.
    View& hall = scene.view("camTempleEnter", {0, Floor, FrontZ + 1}, {0, Floor + 7, FrontZ + 40});
    (void)steps;
    const Spot left1 = Spot(-HalfWidth + 0.4f, Floor + 9, 93.5f).facing(west),
               right1 = Spot(HalfWidth - 0.4f, Floor + 9, 93.5f).facing(east),
               left3 = Spot(-HalfWidth + 0.4f, Floor + 9, 116).facing(west),
               right5 = Spot(HalfWidth - 0.4f, Floor + 9, 116).facing(east);
    scene.place("p1Parent", {}, left1);
    scene.place("p2Parent", {}, right1);
    scene.place("p5Parent", {}, right5);
    // The boards hang on the side walls, out of sight from the hall's door: a waymark for each on the floor ahead,
    // on the side of its board and the nearer boards' the nearer, leads to it. Each answers where it is drawn, so that
    // a near mark does not take the touches meant for the far one behind it.
    const auto floorMark = [&hall](std::string_view name, Vec3 at) -> Prop& { return hall.zoom(name, at); };
    timedBoard(scene, 0, 1, 3, 1, left1);
    Prop& zoom1 = floorMark("puzzle1Zoom", {-6.5f, Floor, 101});
    timedBoard(scene, 1, 2, 2, 2, right1);
    Prop& zoom2 = floorMark("puzzle2Zoom", {6.5f, Floor, 101});
    timedBoard(scene, 2, 3, 3, 3, left3);
    Prop& zoom3 = floorMark("puzzle3Zoom", {-13, Floor, 118});
    timedBoard(scene, 3, 5, 4, 3, right5);
    Prop& zoom5 = floorMark("puzzle5Zoom", {13, Floor, 118});
    // The two deeper boards lie behind stone covers until the first two are solved.
    // They sink into the floor, below the hall's paving.
    Prop& cover3 = scene.place("p3Lid", block({16, 19, 1}, theme().stone), left3.moved(0, -9, -1.8f));
    cover3.slides({0, -19.5f, 0}).untouchable();
    cover3.decorate(episode1::meanderBand(14).at(0, 17, -0.55f) + coverSeal().at(0, 9, -0.5f));
    Prop& cover5 = scene.place("p5Lid", block({16, 21, 1}, theme().stone), right5.moved(0, -9, -1.8f));
    cover5.slides({0, -21.5f, 0}).untouchable();
    cover5.decorate(episode1::meanderBand(14).at(0, 19, -0.55f) + coverSeal().at(0, 9, -0.5f));

    // The four floor stones around the hall's middle, pressed in the order that the sign by the inner door shows.
    View& middle = scene.view("camButtonsPuzzle", {0, Floor, 102}, {0, Floor + 2, 124});
    floorMark("buttonsZoom", {0, Floor, 100});
    // Standing among the floor stones, one looks round at all four boards, and can walk to any of them.
    for (Prop* zoom : {&zoom1, &zoom2, &zoom3, &zoom5}) zoom->alsoFrom(middle);
    const std::array<Vec3, 4> stones{Vec3{-6, 0, 6}, Vec3{6, 0, 6}, Vec3{6, 0, 14}, Vec3{-6, 0, 14}};
    std::vector<Vec2> order;
    for (int i = 0; i < 4; ++i) {
        const Vec3 at = Vec3{0, Floor, 110} + stones[std::size_t(i)];
        Prop& group = scene.place("empButton" + std::to_string(i + 1), {}, Spot(at));
        scene.decorate(ring(1.5f, 2, 0.1f, theme().trim).tilted(90), Spot(at + Vec3{0, 0.05f, 0}));
        Prop& stone = group.place("seqb" + std::to_string(i + 1),
                                  prism(8, 1.4f, 1.6f, Accent) + glyphs::diamond().tilted(90).at(0, 1.62f), {});
        // Sunk at 0, standing up at a quarter, and pressed back down as it goes on to 1.
        stone.moves([](float value) {
            return Spot(0,
                        value <= Level17::SequenceRaised
                            ? -1.6f + 1.6f * value / Level17::SequenceRaised
                            : -1.1f * (value - Level17::SequenceRaised) / (1 - Level17::SequenceRaised),
                        0);
        });
        stone.from(middle).touch({3.2f, 3, 3.2f}, {0, 0.8f, 0});
        order.push_back({stones[std::size_t(i)].x / 6, (stones[std::size_t(i)].z - 10) / 4});
    }
    // Seen from above as the hall lies: the stones' places, joined in their order from the first. It stands on a low
    // stele amid the four stones, so that it is before the player wherever the stones are in sight.
    const Spot clue = Spot(0, Floor, 120);
    scene.decorate(episode1::stele(5, 5.6f), clue);
    scene.decorate(
        clues::plaque(clues::path(order) + glyphs::dot().scaled(0.8f).at(order[0].x, order[0].y), 0.5f).scaled(1.1f),
        clue.moved(0, 3.4f, -0.7f));

    // High beside the inner door, so that from the hall's door it shows above the floor stones' waymark, not in it.
    scene.place("note2", props::note(), Spot(10.6f, Floor + 11, InnerZ - 2.3f)).from(middle).alsoFrom(hall);
    props::pot(scene, "pot6", Spot(-22, Floor, 103)).from(hall);
    props::pot(scene, "pot7", Spot(22, Floor, 104)).from(hall);
    // Lamps on the pilasters between the boards, lit against the storm, and the rain standing on the floor.
    for (float z : {81.0f, 104.0f})
        scene.decorate(pilaster(WallHeight).at(Spot(-HalfWidth, Floor, z).facing(west)) +
                       pilaster(WallHeight).at(Spot(HalfWidth, Floor, z).facing(east)));
    scene.decorate(puddles({21, 8}, 8, 18).at(0, Floor, 92));
    scene.decorate(nature::fern(17).at(-26, Floor, 124) + nature::fern(18).at(25, Floor, 84) +
                   dressing::bunting({-HalfWidth, Floor + 24, 100}, {HalfWidth, Floor + 24, 104}, Violet));

    scene.via("camActionPuzzle3Near", {-10, Floor + 12, 96}, {-HalfWidth, Floor + 8, 116});
    scene.via("camActionPuzzle3Far", {14, Floor + 12, 92}, {-HalfWidth, Floor + 8, 116});
    // Seen from just inside the hall's door, the way one will look for it on coming back from the third board.
    scene.via("camActionPuzzle5", {-2, Floor + 12, FrontZ + 8}, {HalfWidth, Floor + 8, 116});
    scene.via("camActionButtonsPuzzle", {0, Floor + 16, 92}, {0, Floor, 112});
    scene.via("camActionTempleEnterDoor", {0, Floor + 10, 100}, {0, Floor + 8, InnerZ});

    // The inner door's leaves slide apart into the wall.
    Prop& inner = scene.place("empDoorTwo", {}, Spot(0, Floor, InnerZ));
    inner.place("door2Left", props::door(7, 18).at(-3.5f, 0), {0, 0, 0.4f})
        .slides({-7.5f, 0, 0})
        .untouchable()
        .decorate(leafDress(7, 18, -3.5f));
    inner.place("door2Right", props::door(7, 18).at(3.5f, 0), {0, 0, 0.4f})
        .slides({7.5f, 0, 0})
        .untouchable()
        .decorate(leafDress(7, 18, 3.5f));
    middle.zoomArea("templeMidStartZoom", Spot(0, Floor + 9, InnerZ), {14, 18, 2});
    return middle;
}

// The flooded hall

/// The ring round a stepping stone that a tap can reach, lying on the water.
Shape stoneRing() {
    return ring(3.2f, 3.6f, 0.08f, shining(Accent), 20).tilted(90);
}

View& buildFloodedHall(Scene& scene) {
    View& edge = scene.view("camTempleMiddleStart", {0, Floor, InnerZ + 4}, {0, Floor, 170});
    scene.decorate(
        landforms::water(2 * HalfWidth, FloodEnd - InnerZ - 8).at(0, Floor - 1.2f, (InnerZ + FloodEnd) / 2 + 2));
    scene.decorate(box({2 * HalfWidth, 1, 6}, theme().stone).at(0, Floor - 0.5f, InnerZ + 3) +
                   box({2 * HalfWidth, 1, 6}, theme().stone).at(0, Floor - 0.5f, FloodEnd - 3));
    // The storm rains into the flooded hall; pilasters stand in its water with their lamps above it.
    scene.decorate(rainRings({28, 28}, 90, 19).at(0, Floor - 1.2f, 162) +
                   nature::lilyPad(7).at(-22, Floor - 1.15f, 150) + nature::lilyPad(9).at(23, Floor - 1.15f, 176) +
                   nature::lilyPad(4).at(-20, Floor - 1.15f, 186));
    for (float z : {160.0f, 184.0f})
        scene.decorate(pilaster(WallHeight + 1.2f).at(Spot(-HalfWidth, Floor - 1.2f, z).facing(west)) +
                       pilaster(WallHeight + 1.2f).at(Spot(HalfWidth, Floor - 1.2f, z).facing(east)));
    View* from = &edge;
    for (int s = 0; s < 4; ++s) {
        const int carries = Level17::carryingStone[std::size_t(s)];
        View* next = nullptr;
        for (int c = 0; c < 3; ++c) {
            const std::string cell = "step" + std::to_string(s + 1) + "r" + std::to_string(c + 1);
            const Spot at(StepX[c], Floor - 1.2f, StepZ[s]);
            Prop& base = scene.place(cell, {}, at);
            if (c == carries) {
                base.place(cell + "dsa", nature::steppingStone(s * 3 + c + 1).scaled(0.8f), {0, 0.6f, 0}).untouchable();
                next = &scene.view("camStep" + std::to_string(s + 1), {StepX[c], Floor, StepZ[s]},
                                   {StepX[c] * 0.3f, Floor + 3, StepZ[s] + 14});
            } else {
                // Loose stones, laid to look as sound as the one that carries, and inside its ring as it is. Trodden
                // on, each first tips away from the pile's middle and then goes down, so that one sees them give.
                const int pieces = int(scene.has(cell + "piece4")) + int(scene.has(cell + "piece5")) + 3;
                for (int p = 0; p < pieces; ++p) {
                    const float angle = 6.2832f * float(p) / float(pieces);
                    const Vec3 at{1.1f * maths::cos(angle), 1.6f, 1.1f * maths::sin(angle)};
                    Prop& stone = base.place(cell + "piece" + std::to_string(p + 1),
                                             nature::pebble(s * 7 + c * 3 + p + 1).scaled({1.25f, 1.2f, 1.25f}), at);
                    const float heading = degrees(maths::atan2(at.x, at.z));
                    stone
                        .moves([heading](float value) {
                            constexpr float Tip = 0.35f;
                            const float tipped = std::min(value / Tip, 1.0f),
                                        sunk = std::max(value - Tip, 0.0f) / (1 - Tip);
                            return Spot(0, -0.4f * tipped - 4.6f * sunk * sunk, 0)
                                .yawed(heading)
                                .tilted(28 * tipped)
                                .yawed(-heading);
                        })
                        .untouchable();
                }
            }
        }
        for (int c = 0; c < 3; ++c) {
            const std::string area = "step" + std::to_string(s + 1) + "r" + std::to_string(c + 1) + "Area";
            if (c == carries)
                from->zoomArea(area, Spot(StepX[c], Floor, StepZ[s]), {6.5f, 3, 6});
            else
                scene.place(area, {}, Spot(StepX[c], Floor, StepZ[s])).from(*from).touch({6.5f, 3, 6});
            // All three stones of the row ahead are ringed alike, for the sign on the beam to tell which carries: a
            // ring goes once its stones are under.
            Prop& mark = scene.attach(area + "Mark", stoneRing(), Spot(StepX[c], Floor - 1.1f, StepZ[s]));
            showWhile(mark, [s, c] {
                using L = Level17;
                const std::array<Element* const*, 4> views{&L::camTempleMiddleStart, &L::camStep1, &L::camStep2,
                                                           &L::camStep3};
                const std::array<std::array<Element* const*, 3>, 4> firstStones{{
                    {nullptr, &L::step1r2piece1, &L::step1r3piece1},
                    {&L::step2r1piece1, nullptr, &L::step2r3piece1},
                    {nullptr, &L::step3r2piece1, &L::step3r3piece1},
                    {&L::step4r1piece1, &L::step4r2piece1, nullptr},
                }};
                if (CameraControls::getCurrentCamera() != *views[std::size_t(s)]) return false;
                if (CameraControls::isActionCameraRunning()) return false;
                Element* const* stone = firstStones[std::size_t(s)][std::size_t(c)];
                // It stays while the stones are going down, so that one sees which way gave.
                return !stone || (*stone)->current < 1;
            });
        }
        from = next;
    }
    View& far = scene.view("camTempleEnter2", {0, Floor, FloodEnd + 4}, {0, Floor + 6, 226});
    from->zoomArea("templeEnter2Zoom", Spot(0, Floor + 1, FloodEnd - 3), {20, 3, 5});

    // The stones that carry, as the builders drew them on a sign hung over the water from a beam across the hall: one
    // in each row, the nearest row at the foot. It hangs to the left of the way, before the player from the water's
    // edge and from the first stone, and out of the way of the stones ahead.
    std::vector<int> safe(12, 0);
    for (int s = 0; s < 4; ++s) safe[std::size_t((3 - s) * 3 + Level17::carryingStone[std::size_t(s)])] = 1;
    const Spot sign(-10, Floor + 11, 164);
    scene.decorate(clues::plaque(clues::pattern(3, 4, safe), 0.5f).scaled(1.6f), sign);
    scene.decorate(block({2 * HalfWidth + 4, 1.6f, 1.8f}, theme().stone).at(0, Floor + WallHeight - 0.8f, 164) +
                   rod({-1.6f, 3.6f, 0.3f}, {-1.6f, WallHeight - 11.8f, 0.3f}, 0.1f, theme().metal).at(sign) +
                   rod({1.6f, 3.6f, 0.3f}, {1.6f, WallHeight - 11.8f, 0.3f}, 0.1f, theme().metal).at(sign));

    // The key lies on a plinth in the water beside the second row.
    const View& second = scene.destination("step2r2Area");
    scene.decorate(props::pedestal(Floor + 2.5f, 1.6f), Spot(4, Floor - 2, StepZ[1] + 5));
    scene.place("item_chestKeyPickup", props::portalKey(), Spot(4, Floor + 4.8f, StepZ[1] + 5).facing(west).tilted(-30))
        .from(second)
        .item(Level17::itemKinds[Level17::Items::Key]);
    props::pot(scene, "pot8", Spot(-22, Floor, InnerZ + 4)).from(edge);
    return far;
}

// The hall of mirrors

/// A beam from one point to another, in the colour of its chain.
Shape beam(Vec3 from, Vec3 to, Color color) {
    return rod(from, to, 0.12f, glow(Color::white), 8) + rod(from, to, 0.3f, glow(color, 0.45f), 8);
}

/// A mirror on its post that turns a quarter at a tap: at 0 it sends the beam from `in` on towards `out`.
Prop& mirror(Scene& scene, std::string_view name, Vec3 at, Vec3 in, Vec3 out, const View& view) {
    const Vec3 normal = normalized(normalized(out - at) - normalized(at - in));
    const float heading = degrees(maths::atan2(normal.x, normal.z));
    scene.decorate(prism(8, 1.3f, at.y - Floor - 1.6f, theme().trim), Spot(at.x, Floor, at.z));
    // Polished bronze that holds the storm: violet below, the pale of the clouds' edge above, and a streak of the
    // low sun across it. Its frame is what the finger turns, and the beam strikes the middle of its glass.
    const Color sunStreak = Color::hex(0xf6e6cf);
    const Shape glass =
        graded(block({2.6f, 3, 0.1f}, shining(Color::white)), Color::hex(0x5d6596), Color::hex(0xc8cdea))
            .at(0, 0.2f, -0.2f) +
        block({0.34f, 2.2f, 0.04f}, shining(sunStreak)).rolled(-32).at(-0.5f, 0.6f, -0.27f) +
        block({0.14f, 1.7f, 0.04f}, shining(sunStreak)).rolled(-32).at(0.25f, 0.7f, -0.27f);
    const Shape face = block({3, 3.4f, 0.35f}, Accent) + glass + block({2.6f, 3, 0.1f}, theme().trim).at(0, 0.2f, 0.2f);
    Prop& turner =
        scene.place(name, face.at(0, -1.7f, 0).yawed(heading) + prism(8, 0.9f, 0.8f, Accent).at(0, -2.1f), Spot(at));
    turner.orient({0, 0, 1}, Vec3::up).from(view).touch({4, 5, 4});
    return turner;
}

View& buildMirrorHall(Scene& scene, View& far) {
    View& left = scene.view("camLaserLeft", {-14, Floor, FloodEnd - 4}, {-10.5f, Floor + 4, 226});
    far.zoom("laserLeftZoom", {-12, Floor, FloodEnd + 6});
    View& right = scene.view("camLaserRight", {17, Floor, FloodEnd + 2}, {18, Floor + 5, 224});
    far.zoom("laserRightZoom", {17, Floor, FloodEnd + 8});
    View& middle = scene.view("camLaserMid", {0, Floor, 234}, {0, Floor + 8, MirrorEnd});
    far.zoom("laserMidZoom", {0, Floor, 228}).alsoFrom(right);

    const float y = Floor + 8;
    const Vec3 originB{-18, y, 200}, b1{-18, y, 210}, b2{-8, y, 210}, b3{-3, y + 3, 230}, b4{-16, y + 3, 234},
        targetB{-16, y + 3, MirrorEnd - 2.4f}, noteEye{-8, y, 200};
    const Vec3 originR{26, y, 200}, r1{26, y, 220}, r2{10, y, 220}, targetR{10, y, MirrorEnd - 2.4f};
    scene.place("laserOriginB", props::emitter(1.4f), Spot(originB).facing(north)).untouchable();
    scene.place("laserOriginR", props::emitter(1.4f), Spot(originR).facing(north)).untouchable();
    mirror(scene, "b1", b1, originB, b2, left);
    mirror(scene, "b2", b2, b1, b3, left);
    mirror(scene, "b3", b3, b2, b4, left);
    mirror(scene, "b4", b4, b3, targetB, left);
    mirror(scene, "r1", r1, originR, r2, right);
    mirror(scene, "r2", r2, r1, targetR, right);
    const auto line = [&scene](std::string_view name, Vec3 from, Vec3 to, Color color) {
        scene.place(name, beam(from, to, color)).untouchable();
    };
    line("laserB1", originB, b1, BlueBeam);
    line("laserB2", b1, b2, BlueBeam);
    line("laserB2Miss", b1, {-HalfWidth, y, 210}, BlueBeam);
    line("laserB3", b2, b3, BlueBeam);
    // Turned a quarter, the second mirror throws the beam back onto the carved eye by the hall's door.
    line("laserB3Miss", b2, noteEye + Vec3{0, 0, 0.4f}, BlueBeam);
    line("laserB4", b3, b4, BlueBeam);
    line("laserB4Miss", b3, {4.4f, y + 3, 232.6f}, BlueBeam);
    line("laserB5", b4, targetB, BlueBeam);
    line("laserB5Miss", b4, {-HalfWidth, y + 3, 234}, BlueBeam);
    line("laserR1", originR, r1, RedBeam);
    line("laserR2", r1, r2, RedBeam);
    line("laserR2Miss", r1, {26, y, MirrorEnd - 2.4f}, RedBeam);
    line("laserR3", r2, targetR, RedBeam);
    line("laserR3Miss", r2, {5.4f, y, 220}, RedBeam);
    scene.decorate(buildings::pillar(14, 1.6f).at(6, Floor, 233) + buildings::pillar(14, 1.6f).at(3.8f, Floor, 220) +
                   block({3, y - Floor + 2.5f, 1.6f}, theme().stone).at(noteEye.x, Floor, noteEye.z - 0.6f));

    // The far mirrors stand higher, so that the near ones hide neither them nor their beams.
    // The two eyes beside the last doors, and a third by the hall's door under the second note's sign.
    const auto eye = [&scene](std::string_view dark, std::string_view lit, Spot at, Color color) {
        scene.place(dark, disc(1.6f, 0.3f, theme().panel), at.moved(0, 0, 0.15f)).untouchable();
        scene.place(lit, disc(1.3f, 0.2f, glow(color, 0.8f)), at.moved(0, 0, -0.1f)).untouchable();
        // A carved sun of stone round each eye, its rays in the colour of the beam that it waits for.
        Shape rays = ring(1.7f, 2.5f, 0.35f, theme().stone, 16);
        for (int i = 0; i < 8; ++i)
            rays += plate(0.4f, 1.3f, 0.25f, color.shaded(0.7f)).at(0, 3.3f).rolled(45 * float(i));
        scene.decorate(rays, at.moved(0, 0, 0.3f));
    };
    eye("target", "targetBActive", Spot(targetB), BlueBeam);
    eye("testBend", "targetRActive", Spot(targetR), RedBeam);
    // The eye on the block by the hall's door looks back into the hall, under the sign of a note.
    eye("targetNote", "targetNoteActive", Spot(noteEye).facing(south), Color::hex(0xfff0c8));
    scene.decorate(props::noteSign().scaled(1.4f), Spot(noteEye).facing(south).moved(0, 2.6f, -0.2f));

    Prop& last = scene.place("empDoorLast", {}, Spot(0, Floor, MirrorEnd));
    last.place("doorLastLeft", props::door(7, 18).at(-3.5f, 0), {0, 0, 0.4f})
        .slides({-7.5f, 0, 0})
        .untouchable()
        .decorate(leafDress(7, 18, -3.5f));
    last.place("doorLastRight", props::door(7, 18).at(3.5f, 0), {0, 0, 0.4f})
        .slides({7.5f, 0, 0})
        .untouchable()
        .decorate(leafDress(7, 18, 3.5f));
    middle.zoomArea("endLastRoomZoom", Spot(0, Floor + 9, MirrorEnd), {14, 18, 2});
    // Over the last doors the builders carved the hexagon of the portal's key, its stone lit as the key's is, so that
    // one who carries it knows that it goes on through these doors.
    scene.decorate(plate(polygon(6, 1.7f), 0.3f, theme().metal, 0.15f) +
                       ring(0.95f, 1.3f, 0.1f, theme().panel, 6).at(0, 0, -0.3f) +
                       plate(polygon(6, 0.8f), 0.25f, shining(Energy), 0.2f).at(0, 0, -0.3f),
                   Spot(0, Floor + 19.8f, MirrorEnd - 2.9f));

    scene.via("camActionTargetB", {-8, Floor + 12, 234}, {-16, y, MirrorEnd});
    scene.via("camActionTargetR", {16, Floor + 12, 234}, {10, y, MirrorEnd});
    scene.via("camActionLaserMidDoor", {0, Floor + 10, 226}, {0, Floor + 8, MirrorEnd});
    // Beside the way to the right mirror and a little behind it, clear of its mark.
    props::pot(scene, "pot9", Spot(22, Floor, FloodEnd + 3)).from(far);
    scene.decorate(pilaster(WallHeight).at(Spot(-HalfWidth, Floor, 242).facing(west)) +
                   pilaster(WallHeight).at(Spot(HalfWidth, Floor, 242).facing(east)) +
                   puddles({20, 9}, 7, 20).at(0, Floor, 214));
    return middle;
}

void buildEnd(Scene& scene) {
    View& end = scene.view("camEnd", {0, Floor, MirrorEnd + 6}, {0, Floor + 9, BackZ - 10});
    episode1::portalRing(end, Spot(0, Floor, BackZ - 12).facing(north));
    scene.decorate(episode1::banner(4, 12, Violet).at(14, Floor + 20, BackZ - 2.6f).withMirror() +
                   nature::fern(19).at(-22, Floor, BackZ - 8) + nature::fern(20).at(22, Floor, BackZ - 6));
    scene.decorate(pilaster(WallHeight).at(Spot(-HalfWidth, Floor, 264).facing(west)) +
                   pilaster(WallHeight).at(Spot(HalfWidth, Floor, 264).facing(east)) +
                   puddles({18, 6}, 5, 21).at(0, Floor, 268));
    scene.unseen({"Cylinder", "hintLeft"});
}

} // namespace

template <>
void buildLevelScene<17>() {
    Scene scene(17, Level17::bindings, Level17::zooms, storm);
    buildLand(scene);
    View& start = buildShore(scene);
    buildTempleWalls(scene);
    View& steps = buildFront(scene, start);
    buildFirstHall(scene, steps);
    View& far = buildFloodedHall(scene);
    buildMirrorHall(scene, far);
    buildEnd(scene);
    // The storm's rain over the shore and the roofless halls.
    constexpr Color Rain = Color::hex(0xd8def5, 0.24f);
    ambience::rain(scene, Spot(0, 22, 20), {44, 22, 40}, 900, Rain, {-6, 0, 3});
    ambience::rain(scene, Spot(0, Floor + 20, (LandingZ + BackZ) / 2), {34, 20, (BackZ - LandingZ) / 2}, 2600, Rain,
                   {-6, 0, 3});
    scene.finish();
}

} // namespace tolvane
