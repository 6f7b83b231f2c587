#include "engine/math/Functions.h"
#include "engine/math/Random.h"
#include "levels/episode3/45/Level45.h"
#include "scenery/Ambience.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode3.h"
#include "scenery/world/Landforms.h"
#include "scenery/world/Nature.h"
#include "scenery/world/Weathering.h"

#include <array>
#include <string>

// A mountain path above the frozen coast. A slate gate across a cleft answers three copper sliders; past it the path
// forks under the cliff, where the builders hung stick frames of copper and slate, balanced by pulls and by weights.
// A rock levered off the ledge opens the way to a balcony over the coast; beyond it two ice picks set into a frozen
// wall lead down to the lower path, where a disc of seven sliders hides the key of a door, and the frames behind and
// below it open the way to the portal at the foot of the descent.
namespace tolvane {
namespace {

using namespace solids;
using Items = Level45::Items;

/// A moonlit night on the mountain path: a deep blue sky full of stars, the moon high over the coast, and the snow
/// lit by it and by the sky, bright enough to read the builders' frames by.
Theme moonlight() {
    Theme colors = episode3::frost;
    colors.zenith = Color::hex(0x131c38);
    colors.horizon = Color::hex(0x3c4c7c);
    colors.sunDirection = {0.45f, 0.5f, -0.74f};
    colors.sun = {0.5f, 0.58f, 0.78f};
    colors.skyLight = {0.56f, 0.63f, 0.84f};
    colors.groundLight = {0.4f, 0.46f, 0.62f};
    colors.fogDensity = 0.0026f;
    colors.clouds = 0.1f;
    colors.stars = 1;
    return colors;
}

/// Along the path: the start, the cleft, the first fork, the rock, the balcony's gap, the second fork and the brink.
constexpr float StartZ = 40, CleftZ = 22, Fork1Z = 6, RockZ = -24, GapZ = -40, Fork2Z = -62, BrinkZ = -80;
/// The lower path, this far below the upper one, and its stations.
constexpr float Low = -24, Fork3Z = -94, DiscZ = -118, KeyDoorZ = -124, Fork5Z = -138, Frame4Z = -150, GroundZ = -160,
                PortalZ = -196;
/// The drop to the coast beyond the path's right-hand edge.
constexpr float EdgeX = 24, Coast = -90;

constexpr Color Copper = episode3::Verdigris;
constexpr Color Brass = episode3::Brass;

/// A small weight: a copper drum with a ring to hang it by. A large one is a slate block bound in copper.
Shape smallWeight() {
    return prism(10, 0.55f, 1.0f, Copper, 0.1f).at(0, -0.5f, 0) + ring(0.12f, 0.3f, 0.12f, Brass, 10).at(0, 0.7f, 0);
}
Shape largeWeight() {
    return box({1.5f, 1.5f, 1.2f}, theme().stone, 0.15f).at(0, -0.75f, 0) +
           box({1.6f, 0.3f, 1.3f}, Copper, 0.05f).at(0, -0.2f, 0) + ring(0.15f, 0.4f, 0.15f, Brass, 10).at(0, 0.8f, 0);
}

/// A stick of a frame: a copper rod that hangs from its top, where its weight pegs are, and slides down its rail a
/// level for each step of its value.
Shape stickShape(float length) {
    return rod({0, 0, 0}, {0, -length, 0}, 0.28f, Copper, 8) + box({1.6f, 0.35f, 0.5f}, Brass, 0.05f) +
           box({1.2f, 0.3f, 0.45f}, Brass, 0.05f).at(0, -length, 0);
}

/// The notches of a rail, one for each level from the top down, with a brass mark at `mark` when the frame asks for
/// that level.
Shape rail(int numLevels, float step, int mark) {
    Shape shape = box({0.25f, step * float(numLevels) + 0.6f, 0.25f}, theme().trim, 0.05f)
                      .at(-1.15f, -step * float(numLevels) / 2, 0.5f);
    for (int level = 0; level <= numLevels; ++level) {
        const bool marked = level == mark;
        shape +=
            box({marked ? 1.1f : 0.6f, marked ? 0.22f : 0.12f, 0.2f}, marked ? Paint(Brass) : Paint(theme().ink), 0.02f)
                .at(-1.15f, -step * float(level), 0.3f);
    }
    return shape;
}

struct Frame {
    Prop* housing;
    Prop* inner;
    View* view;
    float step, travel;
    int numLevels;
};

/// A frame's housing of slate in a copper rim on the cliff, its inner part that settles once the frame is balanced,
/// and its close-up. Its rows stand side by side, and its sticks' tops rest on the housing's top rail at level 0.
Frame frameHousing(Scene& scene, const Spot& face, int index, float besideRight = 0) {
    const std::string n = std::to_string(index + 1);
    const Level45::FrameRules& rules = Level45::frameRules[std::size_t(index)];
    const int rows = int(rules.startingPositions.size());
    constexpr float GuessedStep = 1.1f, StickLength = 5;
    const float width = 3.2f * float(rows) + 2.4f;
    const float depth = GuessedStep * float(rules.numLevels) + StickLength + 2;
    Prop& housing = scene.place("p" + n + "Frame", {}, face).untouchable();
    housing.decorate(plate(width + 1.4f, depth + 8, 0.8f, theme().stone, 0.2f).at(0, 3 - (depth + 8) / 2, 1.3f) +
                     rim(rectangle(width + 1.4f, depth + 8), 0.45f, 0.6f, Copper).at(0, 3 - (depth + 8) / 2, 0.8f) +
                     box({width + 2.4f, 0.7f, 2}, theme().trim, 0.1f).at(0, 3.4f, 0.2f));
    // A frame that asks for no levels of its own bears the builders' sign over it: its sticks hanging side by side,
    // their feet on one brass line.
    if (rules.solution.empty()) {
        const float signWidth = 1.1f * float(rows) + 1.2f;
        Shape sign = plate(signWidth, 2.6f, 0.3f, theme().panel, 0.08f) +
                     box({signWidth - 0.6f, 0.16f, 0.1f}, Brass, 0.02f).at(0, -0.7f, -0.35f);
        for (int r = 0; r < rows; ++r)
            sign += box({0.3f, 1.5f, 0.1f}, Copper, 0.02f).at(1.1f * (float(r) - float(rows - 1) / 2), 0.1f, -0.35f);
        housing.decorate(sign.at(0, 5.2f, 0));
    }
    // The view takes in the weights stacked over the sticks' tops, and whatever hangs beside the frame.
    View& view =
        housing.closeUp("camP" + n, {width + 2.4f + 2 * besideRight, depth + 14}, Spot(0, 6 - (depth + 14) / 2 + 1, 0));
    Prop& inner = housing.place("empP" + n, {}, {});
    inner.glides({0, -0.6f, 0}).untouchable();
    const float travel = housing.fingerTravel(Level45::PullGain, Spot(0, -depth + 2, 0), Vec3::down);
    return {&housing, &inner, &view, travel / float(rules.numLevels), travel, rules.numLevels};
}

float rowX(int row, int rows) {
    return 3.2f * (float(row) - float(rows - 1) / 2);
}

/// A stick placed on `parent` at its row, with the rail it runs on drawn on `railOn`.
Prop& stick(Frame& frame, Place& parent, const std::string& name, float x, int mark, Place& railOn, float railX,
            float stickLength = 5) {
    railOn.decorate(rail(frame.numLevels, frame.step, mark).at(railX, 0, 0));
    Prop& made = parent.place(name, stickShape(stickLength), {x, 0, 0});
    made.slides({0, -frame.travel, 0}).untouchable();
    return made;
}

/// The pull below a stick: a stirrup of a handle hung from the stick's foot, which the finger drags down and up. It
/// is drawn as a handle, bar and straps, so that it cannot be taken for one of the weights that hang on the pegs.
void pull(Frame& frame, Prop& stick, const std::string& name, float stickLength = 5) {
    const Shape grip = rod({-0.8f, 0, 0}, {0.8f, 0, 0}, 0.26f, Accent, 8) +
                       rod({-0.8f, 0, 0}, {-0.3f, 1.05f, 0}, 0.13f, Accent) +
                       rod({0.8f, 0, 0}, {0.3f, 1.05f, 0}, 0.13f, Accent);
    stick.place(name, grip, {0, -stickLength - 1.2f, -0.3f}).from(*frame.view).touch({2.4f, 2.2f, 1.6f}, {0, 0.4f, 0});
}

/// The two weight pegs on a stick's top, lower first, each with the small and the large weight that it can hold.
void pegs(Frame& frame, Prop& stick, const std::string& slot1, const std::string& slot2,
          std::array<std::string, 4> shown) {
    const std::array<std::string, 2> slots{slot1, slot2};
    for (int j = 0; j < 2; ++j) {
        const Spot at{0, 0.9f + 1.9f * float(j), -0.4f};
        stick.decorate(box({0.9f, 0.2f, 0.6f}, Brass, 0.04f).at(0, at.position.y + 0.6f, -0.2f));
        stick.place(slots[std::size_t(j)], ring(0.2f, 0.5f, 0.25f, Accent, 12).at(0, 0.6f, -0.3f), at)
            .from(*frame.view)
            // Round the ring, which stands above the peg, so that the ring of the lower peg keeps out of the upper
            // one's box.
            .touch({2.2f, 1.8f, 1.6f}, {0, 0.3f, 0});
        // A weight tapped off its peg flies back into the inventory as the very weight that was hung there, so it
        // takes the pose and size there of the weight picked up on the path.
        stick.place(shown[std::size_t(2 * j)], smallWeight(), at)
            .seats(smallWeight(), Level45::itemKinds[Items::Weight1].pose, 1)
            .untouchable();
        stick.place(shown[std::size_t(2 * j + 1)], largeWeight(), at)
            .seats(largeWeight(), Level45::itemKinds[Items::Weight3].pose, 1)
            .untouchable();
    }
}

/// The shelf under a frame, which its reward lies on.
Prop& board(Frame& frame, const std::string& name, float width, float drop = 0) {
    Prop& made =
        frame.inner->place(name, box({width, 0.8f, 2.4f}, theme().trim, 0.1f), {0, -frame.travel - 7.4f - drop, -0.6f});
    made.untouchable();
    return made;
}

void buildLand(Scene& scene) {
    Terrain land = episode3::ground({0, -60}, 320, 45);
    // The coast lies far below the path's right-hand edge, and the lower path below the frozen wall.
    land.chasm({ahead(EdgeX + 60, Coast, 120), ahead(EdgeX + 60, Coast, -300)}, 110);
    land.chasm({ahead(-80, Low, BrinkZ - 40), ahead(0, Low, BrinkZ - 60), ahead(0, Low, PortalZ - 40)}, 90);
    land.chasm({ahead(-80, Low - 2, BrinkZ - 14), ahead(80, Low - 2, BrinkZ - 14)}, 30);
    land.chasm({ahead(EdgeX - 4, -30, GapZ - 2), ahead(EdgeX + 40, Coast, GapZ - 2)}, 10);
    land.pad(ahead(0, 0, StartZ - 10), 40, 60)
        .pad(ahead(0, 0, RockZ + 10), 40, 60)
        .pad(ahead(0, 0, Fork2Z + 8), 40, 20);
    land.pad(ahead(0, Low, (Fork3Z - 10 + GroundZ) / 2), 44, Fork3Z - 10 - GroundZ)
        .pad(ahead(0, Low, PortalZ + 10), 60, 50);
    land.path({ahead(0, 0, StartZ + 30), ahead(0, 0, CleftZ), ahead(0, 0, Fork1Z), ahead(4, 0, RockZ)});
    scene.decorate(episode3::dress(land, 20));
    scene.decorate(box({1600, 0.4f, 900}, glass(episode3::Ice, 0.7f), 0.1f), onWay(EdgeX + 300, Coast, -100));
    Random random{45};
    for (int i = 0; i < 14; ++i) {
        const float x = random.range(EdgeX + 60, EdgeX + 260);
        const float z = random.range(-300, 100);
        const float turn = random.range(0, 90);
        const float size = random.range(10, 22);
        scene.decorate(episode3::iceBlock({size, 2.4f, size * 0.6f}).yawed(turn), onWay(x, Coast, z));
    }
    // The cliff that the path runs under, on its left.
    for (float z = StartZ + 20; z > PortalZ - 40; z -= 18)
        scene.decorate(episode3::wall(18, 40, 8).yawed(90), onWay(-28, z < BrinkZ ? Low : 0, z));
    episode3::sky(scene, south, 45);
    scene.emit(episode3::snowfall(90), onWay(0, 40, -60));
    ambience::birds(scene, onWay(EdgeX + 50, 40, -60), 30, theme().ink);
}

/// A slate tablet with a row of five stops for each slider, and the stop that each must stand on filled with brass,
/// drawn from the code that opens its board. `numbered` counts each row with pips, as the disc's tokens are.
Shape codeTablet(std::span<const int> code, bool numbered) {
    const float rows = float(code.size());
    // A numbered tablet is wider on the left, for the count of each row to stand clear of its stops.
    const float width = numbered ? 8.2f : 7, left = numbered ? -0.6f : 0;
    Shape shape = plate(width, rows * 1.2f + 1.2f, 0.4f, theme().panel, 0.1f).at(left, 0, 0) +
                  rim(rectangle(width, rows * 1.2f + 1.2f), 0.25f, 0.3f, Copper).at(left, 0, -0.1f);
    for (std::size_t r = 0; r < code.size(); ++r) {
        const float y = (rows - 1) * 0.6f - float(r) * 1.2f;
        shape += box({4.4f, 0.1f, 0.1f}, theme().ink, 0.02f).at(0.6f, y, -0.41f);
        for (int stop = 0; stop < 5; ++stop)
            shape +=
                disc(stop == code[r] ? 0.32f : 0.14f, 0.12f, stop == code[r] ? Paint(Brass) : Paint(theme().ink), 12)
                    .at(-1.6f + 1.1f * float(stop), y, -0.36f);
        if (numbered) shape += glyphs::pips(int(r) + 1, Brass).scaled(0.75f).at(-3.3f, y, -0.44f);
    }
    return shape;
}

/// A slider token: a copper puck in its groove.
Model token() {
    return touchable(prism(12, 0.7f, 0.6f, Accent, 0.1f).tilted(90).at(0, 0, -0.3f), 0.3f);
}

/// A hand sledge of pale slats on two brass runners that curl up at its front, from its runners at y = 0; its deck
/// lies `SledgeDeck` up.
constexpr float SledgeDeck = 1.1f;
Shape handSledge() {
    Shape shape;
    for (float x : {-1.5f, -0.5f, 0.5f, 1.5f})
        shape += box({0.85f, 0.25f, 5.6f}, theme().wood.shaded(1.6f), 0.05f).at(x, SledgeDeck - 0.12f, 0);
    for (float x : {-1.8f, 1.8f}) {
        shape += tube({{x, 0.15f, -2.8f}, {x, 0.15f, 2.6f}, {x, 0.6f, 3.4f}, {x, 1.5f, 3.5f}}, 0.14f, theme().metal);
        for (float z : {-2.0f, 0.0f, 2.0f}) shape += rod({x, 0.15f, z}, {x, SledgeDeck - 0.2f, z}, 0.1f, theme().metal);
    }
    return shape + rod({-1.8f, 1.5f, 3.5f}, {1.8f, 1.5f, 3.5f}, 0.12f, theme().wood.shaded(1.3f));
}

/// A waymark of the path: a slate post with a copper lantern hung from its arm, lit for whoever climbs by night, and
/// at its foot a flat stone to rest a load on. The stone's top lies `WaymarkLedge` up.
constexpr float WaymarkLedge = 1.6f;
Shape waymark() {
    Shape shape = layered(taperedBlock({1.8f, 10, 1.8f}, 0.75f, theme().stone), 1.4f, 4) +
                  roughened(block({3.6f, WaymarkLedge, 2.6f}, theme().stone.shaded(1.1f)), {0.15f, 0.05f, 0.15f}, 45)
                      .at(-0.4f, 0, -1.6f);
    shape = capped(shape, episode3::Snow, 1, 0.75f) + episode3::drift(5, 3).scaled({1, 0.5f, 1}).at(0, 0, 1.2f);
    // The lantern hangs from a copper arm: a cap and a foot round its glowing glass.
    return shape + box({2.8f, 0.35f, 0.4f}, Copper, 0.05f).at(1.6f, 9.4f, 0) +
           rod({2.6f, 9.2f, 0}, {2.6f, 8.4f, 0}, 0.06f, Brass) +
           prism(6, 0.7f, 1.4f, glow(buildings::Lamplight, 0.8f), 0.05f).at(2.6f, 6.8f, 0) +
           cone(6, 0.9f, 0.2f, 0.6f, Copper).at(2.6f, 8.2f, 0) + prism(6, 0.8f, 0.25f, Copper, 0.05f).at(2.6f, 6.6f, 0);
}

/// The start: a sledge left in the snow with the two weights that the builders brought up, a lantern on its post by
/// the way, and the slate gate across the cleft ahead, whose three sliders set its catch.
void buildStart(Scene& scene, View& main) {
    const Spot sledge = onWay(-3.2f, 0, StartZ - 4).yawed(20);
    scene.decorate(handSledge(), sledge);
    scene.place("item_w3", largeWeight(), sledge.moved(-0.8f, 2.6f, 0.8f))
        .item(Level45::itemKinds[Items::Weight3])
        .from(main)
        // The weights on the sledge are touched on themselves: boxes in the turned axes of their slots stand over
        // each other and the jar beside them.
        .untouchable()
        .touchShape();
    scene.place("item_w1n2", smallWeight(), sledge.moved(1, 2.2f, -1.2f))
        .item(Level45::itemKinds[Items::Weight1n2])
        .from(main)
        .untouchable()
        .touchShape();
    // The last to climb by night left a page on the waymark's stone, under its lantern; a pot stands where the cliff
    // keeps the wind off it.
    const Spot mark = onWay(4.2f, 0, StartZ - 5).yawed(-35);
    scene.decorate(waymark(), mark);
    scene.place("note1", props::note(), mark.moved(-0.4f, WaymarkLedge + 0.05f, -1.6f).tilted(80)).from(main);
    props::pot(scene, "pot1", onWay(-9, 0, CleftZ + 5)).from(main);
    scene.decorate(nature::boulders(3).at(14, 0, -4) + episode3::fir(2).at(-18, 0, 2) + episode3::fir(4).at(20, 0, 6),
                   onWay(0, 0, StartZ));
}

View& buildCleft(Scene& scene, View& main) {
    const Spot gate = onWay(0, 0, CleftZ);
    scene.decorate(episode3::wall(12, 16, 5).at(14, 0, 1).withMirror() + episode3::slabGate(10, 12.6f, 45), gate);
    Prop& holder = scene.place("empP1a", {}, gate.moved(0, 0, -0.2f)).untouchable();
    Prop& door = holder.place("p1aBoard", plate(9.6f, 12, 0.8f, theme().stone, 0.15f).at(0, 6, 0) +
                                              rim(rectangle(9.6f, 12), 0.35f, 0.5f, Copper).at(0, 6, -0.4f));
    // The gate sinks into its footing once its catch is set.
    door.glides({0, -11.6f, 0}).untouchable();
    constexpr Vec2 Subject{13, 11};
    const Spot subject(0, 6.5f, 0);
    View& view = door.closeUp("camP1a", Subject, subject);
    // The way to the board's close-up is over the board, and sinks with it: the open gateway then leads on, to the
    // weight and the mark behind it.
    const float least = distance(main.eye(), door.world(subject).position) * 0.15f;
    door.place("p1aZoom", {}, subject).from(main).touch({std::max(Subject.x, least), std::max(Subject.y, least), 3});
    const float travel = door.fingerTravel(Level45::TokenGain, Spot(0, 7, -0.6f), Vec3::right);
    const float rows[] = {9, 7, 5};
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        door.decorate(box({travel + 1.6f, 0.5f, 0.2f}, theme().trim, 0.05f).at(0, rows[i], -0.9f));
        for (int stop = 0; stop < 5; ++stop)
            door.decorate(
                box({0.12f, 1.1f, 0.2f}, theme().ink, 0.02f).at(-travel / 2 + travel * float(stop) / 4, rows[i], -1));
        Prop& slot = door.place("empP1aToken" + n, {}, {-travel / 2, rows[i], -1.1f});
        slot.untouchable();
        slot.place("p1aToken" + n, token()).from(view).slides({travel, 0, 0});
    }
    // The first weight hangs on a bracket in the gateway behind the board, and swings forward as the board sinks. The
    // bracket stands by the gateway's jamb, clear of the way on through it.
    const Spot bracket = gate.moved(-3, 4.2f, 1.8f);
    scene.decorate(box({3, 0.4f, 1.8f}, theme().trim, 0.05f).at(0, -0.8f, 0) +
                       rod({0, -0.6f, 0.6f}, {0, 1.6f, 0.6f}, 0.14f, Copper) +
                       box({0.3f, 0.3f, 1}, Copper, 0.04f).at(0, 1.5f, 0.2f),
                   bracket);
    Prop& w1Holder = scene.place("empW1", {}, bracket.moved(0, 0, -0.2f)).untouchable();
    w1Holder.place("item_w1", smallWeight())
        .item(Level45::itemKinds[Items::Weight1])
        .from(view)
        .alsoFrom(main)
        .glides({0, 0, -1.2f})
        // Touched on itself, and not over the mark of the way on below it.
        .untouchable()
        .touchShape();
    // Under the sliders the builders scratched the setting of the catch, for those who come up after them.
    door.decorate(codeTablet(Level45::firstBoardCode, false).scaled(0.62f).at(0, 2.6f, -0.85f));
    main.zoom("fork1Zoom", ahead(0, 0, Fork1Z + 4));
    scene["fork1Zoom"].alsoFrom(view);
    return view;
}

/// The first frame, four sticks on pulls, with the hook beside it that the builders hung their weights on.
void buildFrame1(Scene& scene, View& fork) {
    const Spot face = onWay(-15, 19, Fork1Z - 12).seenFrom(ahead(0, 0, Fork1Z));
    Frame frame = frameHousing(scene, face, 0, 5);
    fork.zoom("p1Zoom");
    for (int r = 0; r < 4; ++r) {
        const std::string n = std::to_string(r + 1);
        Prop& made = stick(frame, *frame.inner, "p1Stick" + n, rowX(r, 4), -1, *frame.housing, rowX(r, 4));
        pull(frame, made, "p1Pull" + n);
    }
    // The shelf hangs lower here, for the hider on it to slide clear of the pulls when the hook wants them down.
    Prop& shelf = board(frame, "p1Board", 14, 1);
    const Vec3 stickAt{-2.6f, 0.7f, -0.4f};
    shelf.place("item_stick", rod({-2.4f, 0, 0}, {2.4f, 0, 0}, 0.26f, theme().wood.shaded(1.7f), 8), stickAt)
        .item(Level45::itemKinds[Items::Stick])
        .untouchable();
    // Two brass clasps on the housing hold the stick while the frame hangs unbalanced; once balanced, the frame's
    // inner part settles and the stick drops out of them onto its shelf, free to take.
    const Vec3 held = Vec3{0, -frame.travel - 7.4f - 1, -0.6f} + stickAt;
    for (float x : {-1.7f, 1.7f})
        frame.housing->decorate(
            ring(0.3f, 0.5f, 0.5f, Brass, 10).yawed(90).at(held.x + x, held.y, held.z) +
            box({0.3f, 0.3f, -held.z + 1.2f}, Brass, 0.04f).at(held.x + x, held.y + 0.45f, (held.z + 1.2f) / 2));
    shelf.place("p1RewardPickup", {}, {-2.6f, 0.7f, -0.4f}).from(*frame.view).touch({6, 2, 2});
    shelf.place("note3", props::note(), Spot(3.4f, 0.45f, -0.3f).tilted(90)).from(*frame.view);
    shelf.place("noteHider", box({3.4f, 0.5f, 2.4f}, theme().stone, 0.1f), {3.4f, 0.75f, -0.3f})
        .glides({3.8f, 0, 0})
        .untouchable();

    // The hook hangs from an arm of copper beside the frame, high out of reach; a plaque on its arm shows the frame's
    // sticks as the hook wants them: the outer two up, the middle two pulled down.
    // The plaque is drawn as the frame's own sign is, copper sticks under a brass rail in a brass rim, large enough
    // to be read from the frame.
    const Spot arm = face.moved(8.6f, 4, 0.2f);
    Shape plaque = plate(4.4f, 2.8f, 0.3f, theme().panel, 0.08f) +
                   rim(rectangle(4.4f, 2.8f), 0.18f, 0.2f, Brass).at(0, 0, -0.1f) +
                   box({3.8f, 0.14f, 0.1f}, Brass, 0.02f).at(0, 0.95f, -0.36f);
    for (int r = 0; r < 4; ++r) {
        const float x = -1.5f + 1.0f * float(r), top = Level45::hookPattern[std::size_t(r)] ? 0.1f : 0.8f;
        plaque += box({0.36f, 1.2f, 0.1f}, Copper, 0.02f).at(x, top - 0.6f, -0.38f) +
                  box({0.7f, 0.22f, 0.1f}, Brass, 0.02f).at(x, top - 1.2f, -0.4f);
    }
    // The arm is braced down the frame's own side, so that from the path it plainly belongs to this frame.
    scene.decorate(box({0.6f, 0.6f, 6}, Copper, 0.1f).at(0, 0, 2) + box({4, 0.5f, 0.6f}, Copper, 0.1f).at(1.6f, 0, 0) +
                       rod({-0.3f, -8, 0.8f}, {2.4f, -0.2f, 0.2f}, 0.22f, Copper) +
                       box({0.5f, 9, 0.6f}, Copper, 0.05f).at(-0.3f, -4.5f, 0.8f) +
                       plaque.scaled(1.3f).at(0.6f, 2.3f, -0.4f),
                   arm);
    Prop& hook = scene.place("hookSecret",
                             rod({0, 0, 0}, {0, -4, 0}, 0.12f, theme().metal) +
                                 ring(0.6f, 0.9f, 0.3f, Copper, 14, 0.5f).at(0, -4.6f, 0),
                             arm.moved(3, -0.3f, 0));
    hook.glides({0, -9, 0}).untouchable();
    hook.place("secretSlot", disc(1.1f, 0.3f, Accent, 14).at(0, -6.2f, 0), {})
        .from(*frame.view)
        .touch({3, 5, 2}, {0, -4.6f, 0});
    for (int k = 0; k < 3; ++k) {
        const Spot at{0, -6 + 1.7f * float(k), -0.3f};
        hook.place("secret" + std::to_string(k + 1) + "_1", smallWeight(), at).untouchable();
        hook.place("secret" + std::to_string(k + 1) + "_2", largeWeight(), at).untouchable();
    }
}

/// The rock on the ledge, which a stick wedged under its foot levers over the edge, and the gap to the balcony.
void buildRocks(Scene& scene, View& rocks) {
    const Spot foot = onWay(9, 0, RockZ);
    Prop& holder = scene.place("empRocks", {}, foot).untouchable();
    holder.place("rock", nature::rock(45).scaled(0.9f))
        .follows({{0, foot}, {0.25f, foot.moved(3, 2, -1).rolled(25)}, {1, foot.moved(40, Coast + 8, -16).rolled(200)}})
        .untouchable();
    holder.place("stickPlaced", rod({0, 0, 0}, {-4.6f, 1.8f, 1}, 0.22f, theme().wood, 8), {-2.6f, 0.6f, 0})
        .swings(28, Vec3::forward, {-2, 0.8f, 0.4f})
        .untouchable();
    // Under the rock's near edge a dark gap, rimmed where a lever would go in, and a flat stone before it to lever on.
    scene.decorate(roughened(block({1.6f, 0.9f, 1.4f}, theme().stone.shaded(1.1f)), {0.1f, 0.05f, 0.1f}, 45),
                   foot.moved(-4.6f, 0, 0.4f));
    const Shape gap = box({1.8f, 0.6f, 0.3f}, theme().stone.shaded(0.35f), 0.05f) +
                      rim(rectangle(2.4f, 1.1f), 0.2f, 0.3f, Accent).at(0, 0, -0.1f);
    scene.place("rockInteract", gap.scaled(1.3f).at(0.9f, -0.75f, -1.4f), foot.moved(-4, 1.5f, 0))
        .from(rocks)
        .touch({4, 3, 4}, {0, 0, 0});
    rocks.zoom("balconyZoom", ahead(9, 0, RockZ - 6));
}

void buildBalcony(Scene& scene, View& via1, View& balcony) {
    // A shelf of slate juts out over the coast beyond a gap in the ledge, railed in copper by the builders.
    const Spot shelf = onWay(EdgeX + 8, 0, GapZ - 10);
    // Its slab stands on a buttress of slate out of the drop, and the snow lies on it as on the ledge behind.
    scene.decorate(block({14, 1.2f, 12}, theme().stone).at(0, -0.6f, 0) +
                       box({13.4f, 0.3f, 11.4f}, episode3::Snow, 0.1f).at(0, 0.75f, 0) +
                       taperedBlock({9, 30, 8}, 0.6f, theme().trim).at(0, -30.6f, 0) +
                       episode3::drift(5, 3).at(4.5f, 0.6f, 4) + rod({6.5f, 0, 5.5f}, {6.5f, 0, -5.5f}, 0.2f, Copper) +
                       rod({6.5f, 2.6f, 5.5f}, {6.5f, 2.6f, -5.5f}, 0.18f, Copper) +
                       prism(6, 0.25f, 2.6f, Copper, 0.05f).at(6.5f, 0, 5.5f) +
                       prism(6, 0.25f, 2.6f, Copper, 0.05f).at(6.5f, 0, -5.5f),
                   shelf);
    via1.zoomArea("jump1Zoom", onWay(EdgeX + 6, 2, GapZ - 8), {8, 5, 8});
    scene.via("jump1Zoom", 0, ahead(EdgeX - 4, 16, GapZ + 4), ahead(EdgeX + 8, 2, GapZ - 12));
    scene.via("jump1Zoom", 1, ahead(EdgeX + 6, 8, GapZ - 6), ahead(EdgeX + 30, -10, GapZ - 30));
    scene.place("note2", props::note(), shelf.moved(-0.5f, 0.95f, 3.5f).tilted(90)).from(balcony);
    props::pot(scene, "pot3", shelf.moved(-4.5f, 0.9f, -4)).from(balcony);
    balcony.zoom("fork2Zoom", ahead(EdgeX - 3, 0, Fork2Z + 2));
}

/// The second frame: a pull between two rows weighed down by weights, over the shelf with the two ice picks.
void buildFrame2(Scene& scene, View& fork) {
    const Spot face = onWay(-15, 18, Fork2Z - 8).seenFrom(ahead(6, 0, Fork2Z));
    Frame frame = frameHousing(scene, face, 1);
    fork.zoom("p2Zoom");
    Prop& s1 = stick(frame, *frame.inner, "p2Stick1", rowX(0, 3), -1, *frame.housing, rowX(0, 3));
    pegs(frame, s1, "p2Slot11", "p2Slot12", {"p2s11w1", "p2s11w3", "p2s12w1", "p2s12w3"});
    Prop& s2 = stick(frame, *frame.inner, "p2Stick2", rowX(1, 3), -1, *frame.housing, rowX(1, 3));
    pull(frame, s2, "p2Pull2");
    Prop& s3 = stick(frame, *frame.inner, "p2Stick3", rowX(2, 3), -1, *frame.housing, rowX(2, 3));
    pegs(frame, s3, "p2Slot31", "p2Slot32", {"p2s31w1", "p2s31w3", "p2s32w1", "p2s32w3"});
    Prop& shelf = board(frame, "p2Board", 11);
    // An ice pick: a short haft, and a steel head with a long drooping pick on one side and a blunt hammer on the
    // other, so that it reads as a climber's tool and not as a crank.
    const Shape pick = rod({0, 0, 0}, {0, 3.2f, 0}, 0.16f, theme().wood, 6) +
                       box({0.7f, 0.45f, 0.4f}, theme().metal, 0.05f).at(0, 3.2f, 0) +
                       rod({0.3f, 3.3f, 0}, {1.3f, 3.0f, 0}, 0.14f, theme().metal, 6) +
                       rod({1.3f, 3.0f, 0}, {1.9f, 2.5f, 0}, 0.08f, theme().metal, 6) +
                       box({0.5f, 0.55f, 0.5f}, theme().metal, 0.05f).at(-0.55f, 3.2f, 0);
    shelf.place("item_pick1", pick.rolled(70), {-1.6f, 0.6f, -0.4f})
        .item(Level45::itemKinds[Items::Pick1])
        .untouchable();
    shelf.place("item_pick2", pick.rolled(70), {1.4f, 0.6f, -0.4f})
        .item(Level45::itemKinds[Items::Pick2])
        .untouchable();
    shelf.place("p2RewardPickup", {}, {0, 0.9f, -0.4f}).from(*frame.view).touch({8, 2.4f, 2});
}

/// The frozen wall down to the lower path, the left side of a gully: two cracks in it take the ice picks, one below
/// the other.
Spot wallFace() {
    return onWay(-16, Low, BrinkZ - 8).seenFrom(ahead(0, Low, BrinkZ - 8));
}
Spot crack(int index) {
    return wallFace().moved(index == 0 ? -2.0f : 2.0f, index == 0 ? -Low - 6 : -Low - 15, -2.4f);
}

void buildDescent(Scene& scene, View& top, View& onPick1) {
    scene.decorate(episode3::iceWall(20, -Low + 2, 4, 45), wallFace());
    const Shape pick = rod({0, 0, 0}, {0, 0, -3}, 0.16f, theme().wood, 6) +
                       box({0.3f, 2.2f, 0.3f}, theme().metal, 0.05f).at(0, 0.4f, -3);
    // Each crack is a dark cleft in the ice, rimmed where a pick can be driven in.
    const Shape cleft = box({2, 0.7f, 0.4f}, theme().stone.shaded(0.35f), 0.05f) +
                        rim(rectangle(2.6f, 1.3f), 0.2f, 0.3f, Accent).at(0, 0, -0.1f);
    // Once its pick is in, a tap on a crack climbs on to the pick, as one on the air before it does.
    scene.place("pick1Spot", cleft, crack(0)).from(top).touch({3, 3, 2}).forwardsTo("pick1SpotZoom");
    scene.place("pick1Placed", pick, crack(0)).untouchable();
    scene.place("pick2Spot", cleft, crack(1)).from(onPick1).touch({3, 3, 2}).forwardsTo("pick2SpotZoom");
    scene.place("pick2Placed", pick, crack(1)).untouchable();
    top.zoomArea("pick1SpotZoom", crack(0).moved(0, 0, -1.5f), {4, 4, 3});
    onPick1.zoomArea("pick2SpotZoom", crack(1).moved(0, 0, -1.5f), {4, 4, 3});
    // Off the wall, the climber turns to the lower path and the disc's stele on it.
    scene.via("pick2SpotZoom", 0, Spot(crack(1).moved(0, 2, -5).position).lookingAt(ahead(4, Low + 8, KeyDoorZ - 12)));
}

/// The disc of seven sliders on its stele, turned by two buttons; a window in its cover shows one groove at a time,
/// and the door below it keeps the key.
void buildDisc(Scene& scene, View& fork) {
    const Spot foot = onWay(10, Low, DiscZ).seenFrom(ahead(0, Low, Fork3Z));
    scene.decorate(episode3::stele(14, 22), foot);
    const Spot face = foot.moved(0, 13, -1);
    Prop& holder = scene.place("empP2a", {}, face).untouchable();
    Prop& boardProp = holder.place("p2aBoard", plate(12, 18, 0.4f, theme().panel, 0.1f).at(0, -2, 0.3f));
    boardProp.untouchable();
    View& view = boardProp.closeUp("camP2a", {13.5f, 19}, Spot(0, -2.4f, 0));
    fork.zoom("p2aZoom");
    const float travel = boardProp.fingerTravel(Level45::TokenGain, Spot(3, 2, -0.8f), Vec3::right);
    // The hub leaves room for the seven tokens to stand apart at the foot of their grooves.
    const float inner = 2.2f, radius = inner + travel + 0.8f;
    Prop& axle = boardProp.place("empP2aR", {}, {0, 2, -0.5f});
    axle.untouchable();
    Shape discShape =
        disc(radius, 0.4f, theme().stone, 40).at(0, 0, 0.25f) + ring(radius - 0.3f, radius, 0.5f, Copper, 40);
    Prop& discProp = axle.place("p2aR", discShape);
    discProp.swings(360, Vec3::back).untouchable();
    for (int k = 0; k < 7; ++k) {
        // Each token reaches the window on the right at its own stop of the disc, the first at the second stop.
        const float angle = 36.0f * float(k + 2);
        const Spot spoke =
            Spot(inner * maths::cos(radians(angle)), inner * maths::sin(radians(angle)), -0.3f).rolled(-angle);
        Shape groove = box({travel + 1, 0.35f, 0.1f}, theme().trim, 0.03f).at(travel / 2, 0, 0.05f);
        for (int stop = 0; stop < 5; ++stop)
            groove += box({0.1f, 0.9f, 0.1f}, theme().ink, 0.02f).at(travel * float(stop) / 4, 0, 0);
        discProp.decorate(groove, spoke);
        Prop& made = discProp.place(numbered("p2aToken", k + 1), token(), spoke);
        // Round, and turned with its spoke: touched where it is drawn, as a box turned with it stands over the next.
        made.from(view).slides({travel, 0, 0}).untouchable().touchShape();
        // Counted as on dice, large on the puck's face, so that each slider is known from the window.
        made.place(numbered("p2aToken", k + 1) + "Test",
                   glyphs::pips(k + 1, theme().ink).scaled(0.85f).at(0, 0, -0.62f))
            .untouchable();
    }
    // The cover leaves a window over the groove on the right.
    const Shape cover = rim(rectangle(travel + 1.6f, 1.8f), 0.3f, 0.3f, Copper).at(inner + travel / 2, 2, -1.9f);
    Prop& coverProp = boardProp.place("p2aCover", cover);
    coverProp.untouchable();
    const std::array<std::string, 2> buttons{"p2aB1", "p2aB2"};
    for (int b = 0; b < 2; ++b) {
        const float x = b == 0 ? 3.5f : -3.5f;
        Prop& buttonHolder = boardProp.place(b == 0 ? "empP2aB1" : "empP2aB2", {}, {x, -4.8f, -0.6f});
        buttonHolder.untouchable();
        buttonHolder
            .place(buttons[std::size_t(b)],
                   props::button(0.9f, glyphs::arrow(theme().ink).rolled(b == 0 ? 90.0f : -90.0f).scaled(0.7f)))
            .from(view)
            .slides({0, 0, 0.4f});
    }
    boardProp
        .place("p2aDoor", plate(4.4f, 3.2f, 0.4f, theme().stone, 0.1f) + episode3::copperBand(3.8f).at(0, 0.7f, -0.3f),
               {0, -4.8f, -0.7f})
        .glides({0, -3.3f, 0})
        .touch();
    scene.place("item_key", episode3::key(0.6f).shape, face.moved(0, -4.8f, 0.1f))
        .item(Level45::itemKinds[Items::Key])
        .untouchable();
    scene.place("p2aRewardPickup", {}, face.moved(0, -4.8f, -0.2f)).from(view).touch({3.6f, 2.6f, 1.5f});
    // The builders' rosette of the disc's code, scratched into a slab beside the stele.
    scene.decorate(solids::block({1.6f, 6, 1.2f}, theme().trim) +
                       codeTablet(Level45::discCode, true).scaled(0.9f).at(0, 6.6f, -0.7f),
                   foot.moved(-8.6f, 0, -2).yawed(8));
}

/// The third frame behind its key door in the cliff.
void buildFrame3(Scene& scene, View& fork) {
    const Spot face = onWay(-11, Low + 17, KeyDoorZ).seenFrom(ahead(0, Low, Fork3Z));
    Frame frame = frameHousing(scene, face, 2);
    fork.zoom("p3Zoom");
    scene.via("p3Zoom", 0, ahead(-3, Low + 12, KeyDoorZ + 16), ahead(-11, Low + 10, KeyDoorZ));
    const std::vector<int>& solution = Level45::frameRules[2].solution;
    Prop& s1Holder = frame.inner->place("empP3Stick1", {}, {rowX(0, 3), 0, 0});
    s1Holder.untouchable();
    Prop& s1 = stick(frame, s1Holder, "p3Stick1", 0, solution[0], *frame.housing, rowX(0, 3));
    pull(frame, s1, "p3Pull1");
    frame.inner->place("empP3Stick3", {}, {rowX(2, 3), 0, 0}).untouchable();
    frame.inner->place("empP3Stick2", {}, {rowX(1, 3), 0, 0}).untouchable();
    frame.inner->place("p3Stick4", {}, {0, 2, 0}).untouchable();
    Prop& s3 = stick(frame, *frame.inner, "p3Stick3", rowX(2, 3), solution[2], *frame.housing, rowX(2, 3));
    pegs(frame, s3, "p3Slot31", "p3Slot32", {"p3s31w1", "p3s31w3", "p3s32w1", "p3s32w3"});
    // The middle stick hangs from the right one on a bracket, and runs on a rail that the bracket carries.
    s3.decorate(
        box({rowX(2, 3) - rowX(1, 3) + 0.6f, 0.4f, 0.4f}, Brass, 0.05f).at(-(rowX(2, 3) - rowX(1, 3)) / 2, 3.6f, 0.3f));
    Prop& s2 = stick(frame, s3, "p3Stick2", rowX(1, 3) - rowX(2, 3), solution[1], s3, rowX(1, 3) - rowX(2, 3));
    pegs(frame, s2, "p3Slot21", "p3Slot22", {"p3s21w1", "p3s21w3", "p3s22w1", "p3s22w3"});
    board(frame, "p3Board", 11);
    // The key door stands before the frame, with its lock in the middle.
    const Spot doorAt = face.moved(0, -7, -2.2f);
    Prop& holder = scene.place("empKeyDoor", {}, doorAt).untouchable();
    Prop& door = holder.place("keyDoor", plate(13.6f, 22, 0.6f, theme().stone, 0.15f) +
                                             rim(rectangle(13.6f, 22), 0.4f, 0.5f, Copper).at(0, 0, -0.3f));
    door.glides({-14.2f, 0, 0}).touch();
    Prop& lock = door.place("keyBase",
                            disc(1.3f, 0.4f, Brass, 16).at(0, 0, -0.4f) +
                                box({0.4f, 1.2f, 0.2f}, theme().ink, 0.02f).at(0, 0, -0.65f),
                            {0, 2, -0.2f});
    lock.from(*frame.view).touch({3, 3, 1.6f});
    lock.place("keyPlaced", episode3::key(0.6f).shape.tilted(-90).at(0, 0, -1.2f), {})
        .swings(90, Vec3::back)
        .untouchable();
    fork.zoomArea("fork5Zoom", onWay(-2, Low + 3, KeyDoorZ - 6), {8, 6, 6});
    scene["fork5Zoom"].alsoFrom(*frame.view);
    scene.via("fork5Zoom", 0, ahead(0, Low + 12, KeyDoorZ - 6), ahead(0, Low + 8, Fork5Z));
    scene.via("fork5Zoom", 1, ahead(0, Low + 12, Fork5Z + 10), ahead(-6, Low + 10, Frame4Z));
}

/// The fourth frame: a row that stays on its first level, the pull, and two weighed rows, one hung from the other,
/// over the shelf with the portal key.
void buildFrame4(Scene& scene, View& fork) {
    const Spot face = onWay(-14, Low + 18, Frame4Z).seenFrom(ahead(0, Low, Fork5Z));
    Frame frame = frameHousing(scene, face, 3);
    fork.zoom("p4Zoom");
    scene.via("p4Zoom", 0, ahead(-3, Low + 12, Frame4Z + 14), ahead(-14, Low + 10, Frame4Z));
    const std::vector<int>& solution = Level45::frameRules[3].solution;
    frame.inner->place("empP4Stick4", {}, {rowX(3, 4), 0, 0}).untouchable();
    Prop& s3Holder = frame.inner->place("empP4Stick3", {}, {rowX(2, 4), 0, 0});
    s3Holder.untouchable();
    Prop& s3 = stick(frame, s3Holder, "p4Stick3", 0, solution[2], *frame.housing, rowX(2, 4));
    pegs(frame, s3, "p4Slot31", "p4Slot32", {"p4s31w1", "p4s31w3", "p4s32w1", "p4s32w3"});
    const float pitch = rowX(1, 4) - rowX(0, 4);
    Prop& s4 = stick(frame, s3, "p4Stick4", pitch, solution[3], s3, pitch);
    pegs(frame, s4, "p4Slot41", "p4Slot42", {"p4s41w1", "p4s41w3", "p4s42w1", "p4s42w3"});
    Prop& s2 = stick(frame, s3, "p4Stick2", -pitch, solution[1], s3, -pitch);
    pull(frame, s2, "p4Pull2");
    s3.decorate(box({2 * pitch + 0.6f, 0.4f, 0.4f}, Brass, 0.05f).at(0, 3.6f, 0.3f));
    frame.inner->place("empP4Stick2", {}, {rowX(1, 4), 0, 0}).untouchable();
    stick(frame, *frame.inner, "p4Stick1", rowX(0, 4), solution[0], *frame.housing, rowX(0, 4));
    Prop& shelf = board(frame, "p4Board", 14);
    // The key is taken where it is seen, and not round it over the grip of the stick beside it.
    shelf.place("item_portalKey", props::portalKey(), {0, 1.4f, -0.4f})
        .item(Level45::itemKinds[Items::PortalKey])
        .untouchable()
        .touchShape()
        .from(*frame.view)
        .forwardsTo("p4RewardPickup");
    shelf.place("p4RewardPickup", {}, {0, 1.4f, -0.4f}).from(*frame.view);
}

/// A fifth frame that the builders never finished lies broken in the snow at the foot of the descent.
void buildFallenFrame(Scene& scene) {
    const Spot at = onWay(18, Low, GroundZ - 6).yawed(-30);
    Prop& base = scene.place("p5Base", block({10, 1, 6}, theme().trim), at);
    base.untouchable();
    base.place("empW1n2", {}, {0, 1, 0}).untouchable();
    Prop& doors = base.place("empP5Door", {}, {0, 1, 0});
    doors.untouchable();
    for (int d = 1; d <= 4; ++d)
        doors
            .place(numbered("p5Door", d), plate(2, 3, 0.3f, theme().stone, 0.05f).laidFlat(),
                   {-4.5f + 2.2f * float(d), 0.2f, 1})
            .untouchable();
    for (int k = 1; k <= 4; ++k) {
        Prop& holder = base.place(numbered("empP5Stick", k), {}, {-4.2f + 1.7f * float(k), 1, -1.5f});
        holder.untouchable();
        Prop& made = holder.place(numbered("p5Stick", k), stickShape(4).tilted(80 + 4 * float(k)));
        made.untouchable();
        made.place(numbered("p5Pull", k), box({1, 0.8f, 0.6f}, theme().trim, 0.1f), {0, 0.3f, -4}).untouchable();
    }
    scene.via("camP5", ahead(12, Low + 10, GroundZ + 4), ahead(18, Low, GroundZ - 6));
    scene.place("p5Zoom", {}, at.moved(0, 2, 0)).untouchable();
}

} // namespace

template <>
void buildLevelScene<45>() {
    Scene scene(45, Level45::bindings, Level45::zooms, moonlight());
    buildLand(scene);
    View& main = scene.view("camMain", ahead(0, 0, StartZ + 12), ahead(0, 7, CleftZ));
    buildStart(scene, main);
    buildCleft(scene, main);

    View& fork1 = scene.view("camFork1", ahead(0, 0, Fork1Z), ahead(0, 6, RockZ));
    buildFrame1(scene, fork1);
    fork1.zoom("rocksZoom", ahead(4, 0, RockZ + 10));
    View& rocks = scene.view("camRocks", ahead(3, 0, RockZ + 12), ahead(8, 3, RockZ));
    buildRocks(scene, rocks);
    View& via1 = scene.view("camBalconyVia1", ahead(10, 0, RockZ - 8), ahead(EdgeX + 8, 2, GapZ - 10));
    View& balcony = scene.view("camBalcony", ahead(EdgeX + 6, 0, GapZ - 4), ahead(EdgeX - 4, -14, GapZ - 60));
    buildBalcony(scene, via1, balcony);

    // Back from the fork, the frame on the cliff and the brink of the descent are seen together.
    View& fork2 = scene.view("camFork2", ahead(2, 0, Fork2Z + 20), ahead(-8, 6, BrinkZ - 2));
    buildFrame2(scene, fork2);
    fork2.zoom("wallDescentZoom", ahead(4, 0, BrinkZ + 6));
    View& top = scene.view("camWallDescent", Spot(ahead(-4, 12, BrinkZ + 4)).lookingAt(crack(0).position));
    View& onPick1 = scene.view("camPick1Spot", Spot(crack(0).moved(0, 3, -6).position).lookingAt(crack(1).position));
    buildDescent(scene, top, onPick1);

    View& fork3 = scene.view("camFork3", ahead(0, Low, Fork3Z), ahead(0, Low + 7, KeyDoorZ));
    buildDisc(scene, fork3);
    buildFrame3(scene, fork3);
    View& fork5 = scene.view("camFork5", ahead(0, Low, Fork5Z), ahead(-6, Low + 6, Frame4Z));
    buildFrame4(scene, fork5);
    fork5.zoom("groundZoom", ahead(-4, Low, GroundZ + 10));
    scene.via("groundZoom", 0, ahead(2, Low + 12, Fork5Z - 10), ahead(0, Low + 8, GroundZ));
    View& ground = scene.view("camGround", ahead(0, Low, GroundZ), ahead(0, Low + 8, PortalZ));
    buildFallenFrame(scene);
    props::pot(scene, "pot6", onWay(-8, Low, GroundZ - 8)).from(ground);
    ground.zoom("portalZoom", ahead(0, Low, PortalZ + 16));
    View& portalView = scene.view("camPortal", ahead(0, Low, PortalZ + 26), ahead(0, Low + 9, PortalZ));
    episode3::portal(portalView, onWay(0, Low, PortalZ),
                     {.socket = "portalKeyPlace", .placedKey = "portalKeyPlaced", .through = "camPortalFinish"});
    scene.unseen({"Plane"});
    scene.finish();
}

} // namespace tolvane
