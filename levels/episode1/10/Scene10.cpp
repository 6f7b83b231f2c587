#include "engine/math/Functions.h"
#include "levels/episode1/10/Level10.h"
#include "scenery/Ambience.h"
#include "scenery/Scenery.h"
#include "scenery/episodes/Episode1.h"

// The signal terraces at dusk: a walled town of courts on the valley's last shelf, whose doors listen to stone keys
// held short and long. Its right wing holds the board of nine stones, its left the lookout, the beam and the gate, and
// the portal stands on the high terrace above the left wing.
namespace tolvane {
namespace {

using namespace solids;
using Signal = Level10::Signal;

/// The valley at dusk: the sun down on the horizon, the stone rosy, the sky deepening to a violet in which the first
/// stars show, so that the keys' lights carry.
constexpr Theme duskTheme = [] {
    Theme theme = episode1::valley;
    theme.rock = Color::hex(0x9a5245);
    theme.stone = Color::hex(0xd9ab86);
    theme.trim = Color::hex(0x7a3f38);
    theme.ground = Color::hex(0xb98f68);
    theme.path = Color::hex(0xdcc09a);
    theme.zenith = Color::hex(0x3c4f86);
    theme.horizon = Color::hex(0xf0a27c);
    theme.sun = {0.62f, 0.42f, 0.34f};
    theme.skyLight = {0.5f, 0.5f, 0.66f};
    theme.sunDirection = {-0.6f, 0.28f, -0.75f};
    theme.stars = 0.25f;
    return theme;
}();

constexpr float DrumRadius = 2.8f;
constexpr float DoorWidth = 10, DoorHeight = 16, WallHeight = 22, TopY = 20;
/// Where the portal terrace stands, above the left wing.
constexpr float TopZ = 210, TopX = -40;

Vec3 on(float x, float z, float y = 0) {
    return {x, y, z};
}

/// The point `distance` from `from` towards `to`, on the ground: where a door stands on the way between two views, so
/// that the walk passes through it.
Vec3 toward(Vec3 from, Vec3 to, float distance) {
    const Vec3 way = to - from;
    return from + way * (distance / length(way));
}

// The views between which a door stands, on the ground under their eyes.
constexpr Vec3 Step1{0, 0, 26}, Step2{0, 0, 62}, Step3{0, 0, 96}, Step4{2, 0, 128};
constexpr Vec3 Right1{36, 0, 80}, Right2{62, 0, 102}, Right3{70, 0, 124}, Ramp{78, 0, 162}, Back2{112, 0, 146};
constexpr Vec3 Left2{-40, 0, 52}, Inside{-40, 0, 96}, LeftB{-40, 0, 124}, Left4{-37, 0, 151};

/// A press drawn as the keys' own lights show it: a round for a short one, a bar for a long one.
Shape signalGlyph(Signal signal, Color color = theme().ink) {
    return signal == Signal::Long ? plate(1.1f, 0.4f, 0.05f, color, 0.1f) : glyphs::dot(color).scaled(0.5f);
}

/// A figure of presses round a drum, oldest first from its mark, left to right across its front: the drum turns it
/// past from the mark on.
Shape drumBand(std::span<const Signal> figure, float radius, float y) {
    Shape band = ring(radius - 0.05f, radius + 0.12f, 0.12f, theme().ink, 28).laidFlat().at(0, y - 0.7f, 0);
    constexpr float Span = 150;
    const float step = Span / float(figure.size());
    const auto atAngle = [&](const Shape& glyph, float angle) {
        return glyph.at(0, 0, -radius - 0.03f).yawed(angle).at(0, y, 0);
    };
    band += atAngle(episode1::meander().scaled(0.8f), Span / 2);
    for (std::size_t k = 0; k < figure.size(); ++k)
        band += atAngle(signalGlyph(figure[k], episode1::Glaze), Span / 2 - step * float(k + 1));
    return band;
}

/// The signs of the two doors that the middle key opens, carved on each door and at the end of its song's row.
Shape rampDoorSign(Paint paint) {
    return glyphs::symbol(22, paint);
}
Shape keyRoomSign(Paint paint) {
    return glyphs::symbol(19, paint);
}

/// The songs written out flat, for whoever comes while the drum shows only its back: a row for each figure, the lowest
/// first as on the drum, each read from its mark left to right. Where a post has two figures, each row ends in the sign
/// of the door that it opens: the first the ramp's, the second the key's room's.
Shape songRows(std::initializer_list<std::span<const Signal>> figures) {
    Shape rows;
    float y = 0;
    std::size_t row = 0;
    const bool twoDoors = figures.size() > 1;
    for (std::span<const Signal> figure : figures) {
        const std::size_t marks = figure.size() + (twoDoors ? 2 : 1);
        const float step = 0.85f, from = -step * float(marks - 1) / 2;
        rows += episode1::meander().scaled(0.6f).at(from, y);
        for (std::size_t k = 0; k < figure.size(); ++k)
            rows += signalGlyph(figure[k], episode1::Glaze).scaled(0.7f).at(from + step * float(k + 1), y);
        if (twoDoors)
            rows += (row == 0 ? rampDoorSign : keyRoomSign)(episode1::Glaze)
                        .scaled(0.7f)
                        .at(from + step * float(figure.size() + 1), y);
        y += 1.0f;
        ++row;
    }
    return rows;
}

/// The two pullers as a little chart: which of the two is down, for a grid's figure.
Shape pullerChart(std::array<int, 2> stops) {
    Shape chart;
    for (int k = 0; k < 2; ++k) {
        const float x = k == 0 ? -0.7f : 0.7f;
        chart += plate(0.22f, 2.2f, 0.05f, theme().ink, 0).at(x, 0);
        chart += glyphs::square(episode1::Glaze).scaled(0.6f).at(x, stops[std::size_t(k)] == 1 ? -0.9f : 0.9f);
    }
    return chart;
}

void buildLand(Scene& scene) {
    Terrain land = episode1::ground({0, 90}, 230, 10);
    land.pad(on(0, 80), 150, 190).path({on(2, -60), on(0, -10), on(0, 20)});
    scene.decorate(episode1::dress(land, 30));
    episode1::sky(scene, north - 25, 10);
    ambience::birds(scene, on(-20, 150, 90), 50, theme().trim);
    scene.emit(effects::motes({120, 14, 160}, Color::hex(0xffe2c0)), on(0, 90, 10));

    // The town's outer wall, and its towers at the corners.
    const Shape front = episode1::wall(54, WallHeight, 5);
    scene.decorate(front.at(-42, 0, 14) + front.at(42, 0, 14) + episode1::gateway(14, 18).at(0, 0, 14) +
                   episode1::wall(16, 4.5f, 5).at(0, 18, 14));
    scene.decorate(episode1::steppedTower(12, 40).at(-70, 0, 14) + episode1::steppedTower(12, 36).at(72, 0, 14) +
                   episode1::steppedTower(10, 30).at(110, 0, 150));
    scene.decorate(episode1::butte(60, 70, 3).at(-150, 0, 260) + episode1::butte(40, 50, 5).at(140, 0, 280));
}

/// A signal key on its post, its lights above it and the drum that turns out its figures. Returns the close-up.
View& signalPost(Scene& scene, View& from, const Spot& at, std::string_view post, std::string_view key,
                 std::string_view drum, std::string_view camera, std::string_view zoomName,
                 std::initializer_list<std::span<const Signal>> figures, std::array<std::string_view, 2> lights) {
    // The post stands taller than the key and its lights, so that the songs fit on its face above them.
    constexpr float PostHeight = 12;
    Prop& stone = scene.place(post, episode1::stele(7, PostHeight), at);
    stone.untouchable();
    const Spot face{0, 5.2f, -0.8f};
    stone.decorate(plate(5.8f, 9.8f, 0.2f, theme().panel, 0.1f), face.moved(0, 1.1f, 0));
    const float rowsFrom = figures.size() > 1 ? 9.1f : 9.6f;
    stone.decorate(songRows(figures), face.moved(0, rowsFrom - face.position.y, -0.22f));
    const Spot closeAt = face.moved(0, 3.4f, 0);
    View& close = stone.closeUp(camera, {9, 15}, closeAt);
    stone.place(key, props::button(1.5f, {}, 20), face.moved(0, -1.4f, -0.15f)).from(close);
    stone.decorate(props::buttonFrame(1.5f, 20), face.moved(0, -1.4f, -0.1f));

    // The lights: a round one for a short press and a bar for a long one, each a glowing stone behind a shutter.
    const Spot lamp = face.moved(0, 2.1f, -0.1f);
    const Spot shortLamp = lamp.moved(-1.3f, 0, 0), longLamp = lamp.moved(1.1f, 0, 0);
    stone.decorate(disc(0.55f, 0.1f, Energy, 16).tilted(90) + rim(polygon(16, 0.75f), 0.2f, 0.25f, theme().metal),
                   shortLamp);
    stone.decorate(plate(1.8f, 0.55f, 0.1f, Energy, 0.1f) + rim(rectangle(2.2f, 0.95f), 0.2f, 0.25f, theme().metal),
                   longLamp);
    scene.place(lights[0], disc(0.6f, 0.15f, theme().trim, 16).tilted(90), stone.world(shortLamp.moved(0, 0, -0.2f)))
        .untouchable()
        .glides({0, -1.0f, 0});
    scene.place(lights[1], plate(1.9f, 0.65f, 0.15f, theme().trim, 0.1f), stone.world(longLamp.moved(0, 0, -0.2f)))
        .untouchable()
        .glides({0, -1.0f, 0});

    // The drum on the post's top, with a band for each figure.
    Shape bands;
    float y = 1.3f;
    for (std::span<const Signal> figure : figures) {
        bands += drumBand(figure, DrumRadius, y);
        y += 1.6f;
    }
    const Shape drumBody = prism(24, DrumRadius, y + 0.2f, theme().stone);
    stone.place(drum, drumBody + bands, {0, PostHeight + 0.2f, 0}).untouchable().orient({0, 1, 0}, Vec3::up);
    stone.decorate(disc(DrumRadius + 0.4f, 0.5f, theme().trim, 24).laidFlat().at(0, PostHeight, 0));
    // The way to the close-up is touched on the post and its drum, and not on the air beside them, through which the
    // doors and the marks of the court are seen.
    from.zoom(zoomName).untouchable().touchShape(
        (episode1::stele(7, PostHeight) + drumBody.at(0, PostHeight + 0.2f, 0)).at(closeAt.inverse()));
    return close;
}

/// A key of a grid. It stands out of its panel as a raised stone of the board does, and a tap sinks it into the panel
/// as a sunk stone lies in the board, so that a grid set like the board looks like it.
constexpr float KeyDepth = 1.1f, KeySunk = 0.85f;
Model gridKey() {
    // Touched where it is drawn: a box round it, seen from below, would reach over the key above it.
    Model key(plate(polygon(4, 0.85f), KeyDepth, Accent, 0.15f));
    key.touchedByShape = true;
    key.travel = {0, 0, KeySunk};
    return key;
}

/// How far a lit stud stands out of the face of a key or stone that has sunk over it.
constexpr float StudShows = 0.3f;

/// A lit stud fixed in a panel under a key or stone whose face, when the key is pressed or the stone sunk, lies
/// `sunkFace` before the panel. A raised key or stone swallows it; a pressed key or sunk stone lets it through, so that
/// the stones that the board sinks wear the same light as the keys that must be pressed, before any key is.
Shape keyLight(float sunkFace) {
    return plate(polygon(4, 0.48f), sunkFace + StudShows, Energy, 0.08f);
}

/// A grid of nine keys that a tap sinks or raises, under the chart of the pullers that show its figure on the board.
View& gridStand(Scene& scene, View& from, const Spot& at, std::string_view stand, std::string_view prefix,
                std::string_view camera, std::string_view zoomName, std::array<int, 2> pullers) {
    Prop& body = scene.place(stand, block({8.4f, 11, 3.2f}, theme().stone), at);
    body.untouchable();
    const Spot face{0, 6.2f, -1.65f};
    body.decorate(
        plate(7, 7, 0.25f, theme().panel, 0.15f).at(face.position) +
        plate(3.4f, 3.2f, 0.3f, theme().panel, 0.1f).at(0, 12.4f, -1.1f) + pullerChart(pullers).at(0, 12.4f, -1.8f) +
        box({8.8f, 0.6f, 3.6f}, theme().trim, 0.1f).at(0, 10.5f, 0) + episode1::meanderBand(7.6f).at(0, 1.2f, -1.62f));
    const Spot closeAt = face.moved(0, 2.4f, 0);
    View& close = body.closeUp(camera, {9, 14}, closeAt);
    constexpr float PanelFront = -0.25f, KeyBack = -0.15f;
    for (int k = 0; k < Level10::BoardStones; ++k) {
        const Vec2 cell = gridCell(k, 3, 3, {2.1f, 2.1f});
        body.place(numbered(prefix, k + 1), gridKey(), face.moved(cell.x, cell.y, KeyBack)).from(close);
        body.decorate(keyLight(PanelFront - (KeyBack - KeyDepth + KeySunk)), face.moved(cell.x, cell.y, PanelFront));
    }
    // The way to the close-up is touched on the stand and its chart, and not on the air beside them, through which the
    // doors of the court are seen.
    from.zoom(zoomName).untouchable().touchShape(
        (block({8.4f, 11, 3.2f}, theme().stone) + plate(3.4f, 3.2f, 0.3f, theme().panel, 0.1f).at(0, 12.4f, -1.1f))
            .at(closeAt.inverse()));
    return close;
}

/// A door in a wall across the way, which glides aside into the wall.
Prop& wallDoor(Scene& scene, std::string_view name, const Spot& at, float wallWidth, Vec3 travel = {-11, 0, 0}) {
    const float side = (wallWidth - DoorWidth) / 2 - 2.2f;
    scene.decorate(episode1::gateway(DoorWidth, DoorHeight) +
                       episode1::wall(side, WallHeight, 5).at(DoorWidth / 2 + 2.2f + side / 2, 0) +
                       episode1::wall(side, WallHeight, 5).at(-DoorWidth / 2 - 2.2f - side / 2, 0),
                   at);
    // Touched where it is drawn, so that the things beside it keep their own touches. The mark of the way through
    // stands some five units beyond the door's spot, so that the closed door hides it whole and its touch stays behind
    // the door.
    return scene.place(name, props::door(DoorWidth, DoorHeight), at.moved(0, 0, 1.2f)).touchShape().glides(travel);
}

// The way in, and the first two courts.
struct Courts {
    View *step1, *step2, *step3;
};

Courts buildCourts(Scene& scene, View& start) {
    View& step1 = scene.view("camStep1", Step1, on(0, 56, 10));
    start.zoom("step1");
    scene.decorate(buildings::paving(40, 60).at(0, 0.02f, 50));
    props::pot(scene, "pot3", on(15, 38)).from(step1);

    // The left door, and the grid beside it.
    const Spot left = Spot(toward(Step1, Left2, 20)).seenFrom(step1.eye());
    Prop& doorLeft = wallDoor(scene, "doorLeft", left, 30);
    doorLeft.from(step1);
    step1.zoom("stepLeft1", toward(Step1, Left2, 23));
    scene.via("stepLeft1", 0, toward(Step1, Left2, 24) + Vec3{0, 12, 0}, Left2 + Vec3{0, 12, 0});
    gridStand(scene, step1, Spot(on(10, 48)).seenFrom(step1.eye()), "c2", "j", "camC2", "zoomC2",
              Level10::gridPullers[1]);

    // The middle court: the first key on the left, the first right door.
    View& step2 = scene.view("camStep2", Step2, on(0, 92, 10));
    step1.zoom("step2");
    scene.decorate(episode1::wall(3, WallHeight, 40).at(-26, 0, 76) + buildings::paving(46, 40).at(0, 0.03f, 82));
    const View& simon1 = signalPost(scene, step2, Spot(on(-7, 84)).seenFrom(step2.eye()), "go", "button", "rotatorHint",
                                    "camSimon1", "sim1", {Level10::signals1Key}, {"blinkShort1", "blinkLong1"});
    (void)simon1;
    const Spot right = Spot(toward(Step2, Right1, 22)).seenFrom(step2.eye());
    wallDoor(scene, "doorRight1", right, 30).from(step2);
    step2.zoom("stepRight1", toward(Step2, Right1, 25));
    props::pot(scene, "pot4", on(-14, 70)).from(step2);

    // The inner court, with the grid before the straight door.
    View& step3 = scene.view("camStep3", Step3, on(0, 126, 9));
    step2.zoom("step3");
    const Spot straight = Spot(toward(Step3, Step4, 26)).seenFrom(step3.eye());
    wallDoor(scene, "doorStraight", straight, 40).from(step3);
    step3.zoom("step4", toward(Step3, Step4, 31));
    gridStand(scene, step3, Spot(on(-11, 114)).seenFrom(step3.eye()), "c1", "g", "camC1", "zoomC1",
              Level10::gridPullers[0]);
    // Shards of a pot that fell long ago.
    for (int k = 1; k <= 3; ++k)
        scene
            .place(numbered("pot2_", k), box({1.2f, 0.3f, 0.9f}, theme().trim, 0.1f).yawed(40 * float(k)),
                   on(10 + 1.6f * float(k), 108 + float(k % 2)))
            .untouchable();
    return {&step1, &step2, &step3};
}

/// The shrine behind the straight door, where the plank and the first note lie.
void buildShrine(Scene& scene) {
    View& shrine = scene.view("camStep4", Step4, on(2, 150, 4));
    scene.decorate(buildings::paving(24, 30).at(2, 0.04f, 140) + episode1::wall(30, 14, 4).at(2, 0, 156) +
                   episode1::wall(3, 14, 30).at(-12, 0, 140) + episode1::wall(3, 14, 30).at(16, 0, 140));
    const Spot bench = Spot(on(2, 146)).seenFrom(shrine.eye());
    scene.decorate(block({12, 2.4f, 4}, theme().stone), bench);
    scene.place("item_plank", box({10, 0.5f, 1.8f}, Accent, 0.1f), bench.moved(0, 2.65f, 0).yawed(8))
        .from(shrine)
        // Touched where it is drawn, long and broad enough for a finger, so that the note and the pot by it keep
        // their own touches.
        .touchShape()
        .item(Level10::itemKinds[Level10::Items::Plank]);
    scene.place("note1", props::note(), bench.moved(-4.5f, 2.45f, -0.4f).tilted(85))
        .from(shrine)
        // Touched on its sheet, which lies under the plank's edge.
        .untouchable()
        .touchShape();
    props::pot(scene, "pot9", on(12, 150)).from(shrine);
}

// The right wing: the second key, the board, the middle key with its two doors, the ramp and the key's room.
void buildRightWing(Scene& scene) {
    View& right1 = scene.view("camRight1", Right1, on(60, 96, 9));
    scene.decorate(buildings::paving(50, 60).at(58, 0.03f, 96));
    signalPost(scene, right1, Spot(on(42, 93)).seenFrom(right1.eye()), "ggg", "button3", "rotatorHint3", "camSimon3",
               "sim3", {Level10::signals3Key}, {"blinkShort2", "blinkLong2"});
    const Spot door2 = Spot(toward(Right1, Right2, 20)).seenFrom(right1.eye());
    wallDoor(scene, "doorRight2", door2, 18).from(right1);
    right1.zoom("stepRight2", toward(Right1, Right2, 25));
    props::pot(scene, "pot5", on(47, 80)).from(right1);

    // The board: nine stones that the two pullers set to one of four figures.
    View& right2 = scene.view("camRight2", Right2, on(64, 130, 8));
    const Spot boardAt = Spot(on(56, 124)).seenFrom(right2.eye());
    Prop& board =
        scene.attach("hintBoard",
                     block({16, 12, 3}, theme().stone) + box({17, 0.8f, 3.6f}, theme().trim, 0.2f).at(0, 12, 0) +
                         episode1::meanderBand(15).at(0, 11, -1.55f),
                     boardAt);
    const Spot face{-2.5f, 6, -1.6f};
    board.decorate(plate(8, 8, 0.25f, theme().panel, 0.15f), face);
    // Seen from a little above, so that a stone that stands out shows its sides. Each stone is cut as a key of the
    // grids is and moves as far: a raised stone stands out of the board as a key not pressed stands out of its grid,
    // and a sunk one lies almost flush in the dark, as a pressed key does, so that a grid set like the board looks
    // like it. A sunk stone lets through the light that a pressed key does, so that the stones to press are lit.
    View& hint = board.closeUp("camHint", {16, 11}, Spot(0, 6, -1.6f).tilted(30));
    constexpr float StoneBack = 0.7f, StoneDepth = 1.1f, PanelFront = -0.25f;
    for (int k = 0; k < Level10::BoardStones; ++k) {
        const Vec2 cell = gridCell(k, 3, 3, {2.3f, 2.3f});
        board
            .place(numbered("b", k + 1), plate(polygon(4, 0.93f), StoneDepth, theme().stone, 0.15f),
                   face.moved(cell.x, cell.y, StoneBack))
            .untouchable()
            .glides({0, 0, -1.5f});
        board.decorate(keyLight(PanelFront - (StoneBack - StoneDepth)), face.moved(cell.x, cell.y, PanelFront));
    }
    // The pullers beside it: each pulled down to its second stop.
    for (int k = 0; k < 2; ++k) {
        const Spot at = face.moved(5.6f + 2 * float(k), 0, -0.1f);
        const float travel = board.fingerTravel(Level10::PullerFactor, at, Vec3::down);
        const Spot top = at.moved(0, travel / 2, 0);
        board.decorate(props::groove({0, -travel}, 2), top);
        board.place(k == 0 ? "puller1" : "puller2", props::handle({0, -travel}, {1.5f, 1.3f}), top.moved(0, 0, -0.1f))
            .from(hint)
            // Touched where it is drawn: a box round its grip, seen at a slant, would reach over its neighbour's.
            .untouchable()
            .touchShape();
    }
    right2.zoom("zoomHint");

    // The middle key, and the two doors that its two figures open.
    View& right3 = scene.view("camRight3", Right3, on(70, 150, 9));
    right2.zoom("stepRight3");
    scene.decorate(buildings::paving(50, 40).at(72, 0.04f, 142));
    signalPost(scene, right3, Spot(on(65, 139)).seenFrom(right3.eye()), "bbb", "button2", "rotatorHint2", "camSimon2",
               "sim2", {Level10::signals2AKey, Level10::signals2BKey}, {"blinkShort3", "blinkLong3"});
    const Spot door3 = Spot(toward(Right3, Ramp, 22)).seenFrom(right3.eye());
    wallDoor(scene, "doorRight3", door3, 24)
        .from(right3)
        .decorate(rampDoorSign(episode1::Glaze).scaled(3), {0, DoorHeight * 0.7f, -0.65f});
    right3.zoom("stepRight4", toward(Right3, Ramp, 27));
    const Vec3 door4At = on(92, 136);
    const Spot door4 = Spot(door4At).seenFrom(right3.eye());
    wallDoor(scene, "doorRight4", door4, 24)
        .from(right3)
        .decorate(keyRoomSign(episode1::Glaze).scaled(3), {0, DoorHeight * 0.7f, -0.65f});
    right3.zoom("stepRight5", toward(Right3, door4At, 28));
    const Vec3 eye{0, 12, 0};
    scene.via("stepRight5", 0, toward(Right3, door4At, 26) + eye, toward(Right3, door4At, 40) + eye);
    scene.via("stepRight5", 1, toward(Right3, door4At, 36) + eye, Back2 + eye);
    props::pot(scene, "pot6", on(82, 130)).from(right3);
    scene.unseen({"stepRight6"});

    // The ramp: a pit whose two pillars hold the key, and a cleft in the rim where a pole can lie across.
    View& ramp = scene.view("camRamp", Ramp, on(80, 180, 1));
    const Spot pit = Spot(on(80, 178));
    scene.decorate(ring(5.5f, 7.5f, 1, theme().stone, 20).laidFlat().at(pit.position + Vec3{0, 0.5f, 0}) +
                   disc(5.6f, 0.2f, theme().panel, 20).laidFlat().at(pit.position + Vec3{0, 0.1f, 0}) +
                   episode1::wall(30, 12, 4).at(80, 0, 190));
    Prop& empty = scene.place("Empty", {}, pit);
    empty.untouchable();
    scene.place("placePole", rim(rectangle(10, 1.6f), 0.3f, 0.2f, Accent).laidFlat(), pit.moved(0, 1.2f, -6.5f))
        .from(ramp)
        .touch({11, 2.5f, 3});
    scene.place("polePlaced", rod({-5, 0, 0}, {5, 0, 0}, 0.4f, theme().metal, 8), pit.moved(0, 1.5f, -6.5f))
        .untouchable();
    empty.place("plankPlaced", box({1.8f, 0.5f, 12}, Accent, 0.1f).at(0, 0, 4), {0, 2.1f, -8})
        .from(ramp)
        .touch({3, 2, 12}, {0, 0, 4})
        .swings(12, Vec3::right);
    // The two props stand clear of the plank's edges, and behind the mouth of the channel down which the key rolls,
    // and fall away from each other.
    for (int k = 0; k < 2; ++k)
        empty.place(k == 0 ? "pp1" : "pp2", prism(8, 0.7f, 5, theme().stone), {k == 0 ? -1.9f : 1.9f, 0, 2.5f})
            .untouchable()
            .swings(k == 0 ? 80.0f : -80.0f, Vec3::forward);
    // The key rolls out of the pit through a channel into the room beyond the fourth door.
    View& back = scene.view("camBack2", Back2, on(117, 166, 4));
    const Spot keyEnd = Spot(on(118, 164, 0.9f)).seenFrom(back.eye());
    empty.place("item_chestKeyFloor", props::portalKey(), {0, 1.2f, 1})
        .from(back)
        .follows({{0, Spot(pit.position + Vec3{0, 1.2f, 1})}, {0.5f, Spot(on(100, 172, 0.9f))}, {1, keyEnd}})
        .item(Level10::itemKinds[Level10::Items::Key].pose);
    // The channel down which the key rolls, the room where it stops, and the niche that waits for it.
    const Vec3 channelFrom = pit.position + Vec3{0, 0.3f, 1}, channelTo = keyEnd.position - Vec3{0, 0.6f, 0};
    scene.decorate(rod(channelFrom, on(100, 172, 0.3f), 0.9f, theme().trim, 6) +
                   rod(on(100, 172, 0.3f), channelTo, 0.9f, theme().trim, 6));
    scene.decorate(buildings::paving(30, 34).at(116, 0.04f, 160) + episode1::wall(32, 14, 4).at(118, 0, 178) +
                   episode1::wall(3, 14, 30).at(130, 0, 162) + episode1::banner(5, 9).at(112, 12, 175.9f) +
                   episode1::banner(5, 9).at(124, 12, 175.9f) + episode1::juniper(7).scaled(0.5f).at(126, 0, 170));
    scene.decorate(props::pedestal(0.6f, 2.2f), Spot(on(118, 164)));
    const Spot niche = Spot(on(118, 168)).seenFrom(back.eye());
    scene.decorate(episode1::stele(6, 9) + rim(polygon(6, 1.6f), 0.25f, 0.2f, episode1::Glaze).at(0, 5.5f, -0.8f),
                   niche);
    scene.place("note2", props::note(), Spot(on(110, 157, 0.3f)).tilted(85).yawed(30)).from(back);
}

// The left wing: the lookout, the beam and the gate, the round court and the terrace of the portal.
struct LeftWing {
    View *left2, *leftB;
};

LeftWing buildLeftWing(Scene& scene) {
    View& left2 = scene.view("camLeft2", Left2, on(-40, 86, 8));
    scene.decorate(buildings::paving(40, 50).at(-40, 0.03f, 68));

    // The gate: pulled down, it sinks into its slot; a weight rises in the pier as it goes.
    const Spot gateAt = Spot(on(-40, 84)).seenFrom(left2.eye());
    scene.decorate(episode1::gateway(12, 14) + episode1::wall(14, WallHeight, 5).at(15, 0) +
                       episode1::wall(14, WallHeight, 5).at(-15, 0),
                   gateAt);
    const float gateReach = distance(left2.eye(), gateAt.moved(0, 10, 0).position);
    const float gateTravel = props::fingerTravel(Level10::GateFactor, gateReach);
    // A grille of bronze bars in a frame, with a polished boss at its head that throws the beam up. Over the boss the
    // head rail has a notch, and the bar behind it stops short: once the gate is drawn a little down, the boss has
    // sunk below the beam's line and the beam goes on through the notch, touching nothing.
    constexpr float NotchFrom = -0.3f, NotchTo = 1.8f, Head = 13.5f;
    constexpr float BeamY = 10.5f, BeamRadius = 0.18f, BossHeight = 1.4f;
    // The beam passes as soon as the gate has sunk a finger's breadth, so the boss's head stands just over the beam's
    // underside and the bar behind it ends there too: drawn that far, both are clear of it.
    const float sunkAsTheBeamPasses = gateTravel * smoothStep(0, 1, Level10::GateShutBelow);
    const float bossTop = BeamY - BeamRadius + sunkAsTheBeamPasses - 0.05f, bossY = bossTop - BossHeight / 2;
    const auto rail = [&](float from, float to, float y) {
        return box({to - from, 1, 0.8f}, theme().trim, 0.1f).at((from + to) / 2, y, 0);
    };
    Shape grille = rail(-6, NotchFrom, Head) + rail(NotchTo, 6, Head) + rail(-6, 6, 0.5f);
    for (int bar = 0; bar < 6; ++bar) {
        const float x = -5 + 2 * float(bar);
        const bool underNotch = x > NotchFrom && x < NotchTo;
        grille += rod({x, 0.5f, 0}, {x, underNotch ? bossTop : Head, 0}, 0.3f, theme().metal, 6);
    }
    grille += box({0.8f, 14, 0.8f}, theme().trim, 0.1f).at(-5.8f, 7, 0) +
              box({0.8f, 14, 0.8f}, theme().trim, 0.1f).at(5.8f, 7, 0);
    Prop& gate = scene.place("gate2", grille, gateAt.moved(0, 0, -0.9f));
    gate.untouchable().glides({0, -gateTravel, 0});
    gate.decorate(disc(BossHeight / 2 - 0.1f, 0.3f, Color::hex(0xf0d9a0), 20).at(0, bossY, -0.5f) +
                  box({2.2f, BossHeight, 0.4f}, theme().trim, 0.1f).at(0, bossY, -0.2f));
    // Its grip stands aside of the notch, clear of the beam on its way to the boss.
    gate.place("gate2Proxy", props::handle({0, -gateTravel}, {3, 1.6f}), {-3, 13, -0.6f})
        .from(left2)
        .touch({4.2f, 2.6f, 2});
    scene.place("gate3", box({2, 4, 2}, theme().trim, 0.2f), gateAt.moved(8.6f, 4, -2.6f))
        .untouchable()
        .glides({0, gateTravel * 0.4f, 0});

    // The beam: from the emitter on the left, over the gate when it is down, or on through the open gate.
    const Vec3 emitter = gateAt.moved(-8, BeamY, -8).position, mirror = gateAt.moved(0, BeamY, -1.5f).position;
    const Vec3 mast = gateAt.moved(8, 0, -8).position;
    scene.place("rayOrigin", props::emitter(1.4f), Spot(emitter).lookingAt(mirror)).untouchable();
    scene.decorate(props::pedestal(10, 1.6f), Spot(emitter - Vec3{0, BeamY, 0}));
    const auto beam = [&](std::string_view name, Vec3 from, Vec3 to) {
        scene.place(name, rod({0, 0, 0}, {0, 0, distance(from, to)}, BeamRadius, Energy, 8), Spot(from).lookingAt(to))
            .untouchable()
            .castsNoShadow();
    };
    beam("rayPass", emitter, mirror + (mirror - emitter) * 1.2f);
    const float receiverTop = 15;
    beam("rayBounce", mirror, mast + Vec3{0, receiverTop, 0});
    beam("rayBounceBad", mirror, mast + Vec3{0, 4, 0});
    scene.decorate(prism(8, 0.8f, 17, theme().metal).at(mast) + disc(1.6f, 0.6f, theme().trim).laidFlat().at(mast));
    const float receiverReach = distance(left2.eye(), mast + Vec3{0, 10, 0});
    const float lift = props::fingerTravel(-Level10::ReceiverFactor, receiverReach);
    scene
        .place("receiver", box({2.6f, 2.2f, 2.6f}, Accent, 0.3f) + disc(0.9f, 0.2f, Energy).at(0, 0, -1.35f),
               Spot(mast + Vec3{0, receiverTop - lift, 0}).seenFrom(left2.eye()))
        .from(left2)
        .touch({3.6f, 3.6f, 3.6f})
        .slides({0, lift, 0});

    // The conductor's socket at the emitter's foot, and the frame whose stones light once it is in.
    const Spot socket = Spot(emitter - Vec3{0, 6, 0}).seenFrom(left2.eye()).moved(0, 0, -1.7f);
    scene.place("powerFrame", rim(rectangle(3.4f, 3.4f), 0.3f, 0.3f, theme().metal), socket).untouchable();
    scene.place("placeConductor", props::socket(polygon(6, 0.9f)), socket.moved(0, 0, -0.1f))
        .from(left2)
        .touch({3.2f, 3.2f, 1.5f});
    scene.place("conductorPlaced", prism(6, 0.8f, 0.6f, theme().metal).tilted(-90), socket.moved(0, 0, -0.3f))
        .untouchable();
    scene.place("conductorPowerInactive", disc(0.4f, 0.2f, theme().trim).tilted(90), socket.moved(0, 2.6f, -0.1f))
        .untouchable();
    scene.place("conductorPowerActive", disc(0.45f, 0.25f, Energy).tilted(90), socket.moved(0, 2.6f, -0.2f))
        .untouchable();
    scene.via("camLookLaserActivated", gateAt.moved(-4, 13, -26).position, gateAt.moved(-4, 8, 0).position);

    // The rack that holds the pole, by the mast.
    const Spot rack = Spot(gateAt.moved(3, 0, -14).position).seenFrom(left2.eye());
    Prop& holder = scene.place("holder", block({7, 4.5f, 1.4f}, theme().stone), rack);
    holder.untouchable();
    holder.place("item_pole", rod({-3.2f, 0, 0}, {3.2f, 0, 0}, 0.35f, Accent, 8), {0, 3.6f, -1.2f})
        .from(left2)
        .touch({7, 2, 2})
        .glides({0, -3.2f, -1.8f})
        .item(Level10::itemKinds[Level10::Items::Pole]);
    for (int k = 0; k < 2; ++k)
        holder
            .place(k == 0 ? "clamp1" : "clamp2", box({0.9f, 1.6f, 1}, theme().metal, 0.1f),
                   {k == 0 ? -2.4f : 2.4f, 3.6f, -1.4f})
            .untouchable()
            .swings(k == 0 ? 80.0f : -80.0f, Vec3::forward, {0, 0.8f, 0});
    scene.via("camOverview", (mast + Vec3{-16, 10, -18}), mast + Vec3{-5, 5, -5});
    props::pot(scene, "pot7", on(-53, 58)).from(left2);

    // The lookout: a tower at the wing's corner from which every door of the town can be seen.
    constexpr float LookoutY = 24;
    View& lookout = scene.view("camLookout", Spot(on(-54, 100, LookoutY + 12)).lookingAt(on(-10, 70, 8)));
    scene.decorate(block({14, LookoutY, 14}, theme().stone).at(-54, 0, 96) +
                   box({15, 0.8f, 15}, theme().trim, 0.2f).at(-54, LookoutY, 96) +
                   episode1::meanderBand(13).at(-54, LookoutY - 2, 88.9f) +
                   block({14, 1.2f, 1}, theme().stone).at(-54, LookoutY + 0.8f, 89.5f) +
                   block({1, 1.2f, 14}, theme().stone).at(-47.5f, LookoutY + 0.8f, 96));
    // The emitter's pedestal would hide a waymark at the tower's foot: the tower's head, seen over the wing's wall,
    // takes the player up.
    left2.zoomArea("lookoutZoom", Spot(on(-54, 89, LookoutY)).seenFrom(left2.eye()), {14, 6, 2});
    const Spot ledge = Spot(on(-49.5f, 96, LookoutY + 0.8f)).seenFrom(lookout.eye());
    scene.decorate(block({3, 1.6f, 3}, theme().stone), ledge);
    scene.place("item_conductor", prism(6, 0.8f, 0.6f, Accent).tilted(-90), ledge.moved(0, 2.4f, 0))
        .from(lookout)
        .touch({2.4f, 2.4f, 2.4f})
        .item(Level10::itemKinds[Level10::Items::Conductor]);
    // The cut-aways that show a grid's door open, each from high above the court before it.
    const Vec3 high{0, 30, 0}, doorMiddle{0, 8, 0};
    scene.via("camLookC1", Step3 + high + Vec3{0, 0, 2}, toward(Step3, Step4, 26) + doorMiddle);
    scene.via("camLookC2", Step1 + high + Vec3{0, 0, -6}, toward(Step1, Left2, 20) + doorMiddle);
    scene.via("camLookC3", LeftB + high + Vec3{0, 0, -6}, toward(LeftB, Left4, 21) + doorMiddle);

    // Through the gate, the round court, and the way to the flap, the third grid and the door before the stair.
    View& inside = scene.view("camInsideTurn", Inside, on(-40, 122, 8));
    left2.zoomArea("insideTurnAround", Spot(gateAt.moved(0, 5, 2.5f).position), {11, 9, 2});
    scene.decorate(episode1::wall(3, WallHeight, 34).at(-58, 0, 106) +
                   episode1::wall(3, WallHeight, 34).at(-22, 0, 106) + buildings::paving(36, 36).at(-40, 0.04f, 102));
    View& leftB = scene.view("camLeftB", LeftB, on(-40, 144, 8));
    inside.zoom("zoomLeft3");
    scene.via("zoomLeft3", 0, on(-40, 110, 12), on(-40, 140, 8));
    props::pot(scene, "pot8", on(-52, 128)).from(leftB);
    return {&left2, &leftB};
}

/// The court before the stair: the third grid, the case whose flap the portal's key opens, and the door.
void buildStairCourt(Scene& scene, View& leftB) {
    gridStand(scene, leftB, Spot(on(-47, 140)).seenFrom(leftB.eye()), "c3", "h", "camC3", "zoomC3",
              Level10::gridPullers[2]);
    const Spot door = Spot(toward(LeftB, Left4, 21)).seenFrom(leftB.eye());
    wallDoor(scene, "doorLeft4", door, 28).from(leftB);
    leftB.zoom("zoomLeft4", toward(LeftB, Left4, 26));

    // The case carries the portal key's figure, standing proud of its dark plate, and the sign of a page under it.
    // Both keep to the half of its face that is nearer the middle of the court's view, where the narrowest screen
    // still shows them.
    const Spot caseAt = Spot(on(-33, 141)).seenFrom(leftB.eye());
    Shape figure;
    for (std::size_t k = 0; k < Level10::signals4Key.size(); ++k)
        figure += signalGlyph(Level10::signals4Key[k], episode1::Glaze).scaled(0.42f).at(0.6f * (float(k) - 3), 0);
    scene.decorate(block({7, 4.4f, 4}, theme().stone) +
                       plate(4.4f, 1.2f, 0.2f, theme().panel, 0.1f).at(-1.3f, 2.6f, -2.1f) +
                       figure.at(-1.3f, 2.6f, -2.35f) + props::noteSign().scaled(0.8f).at(-1.3f, 1.0f, -2.1f),
                   caseAt);
    scene.place("flap", block({7.4f, 0.6f, 4.4f}, theme().trim), caseAt.moved(0, 4.7f, 0))
        .untouchable()
        .swings(110, Vec3::right, {0, 0, 2.2f});
    scene.place("note3", props::note(), caseAt.moved(0, 4.5f, 0).tilted(80)).from(leftB);

    // The stair to the terrace.
    View& left4 = scene.view("camLeft4", Left4, on(-38, 180, 10));
    scene.decorate(episode1::terraceSteps(10, TopY, 21).at(-38, 0, 160) +
                   block({60, TopY, 70}, theme().stone).at(TopX, 0, TopZ));
    scene.via("zoomLeft5", 0, on(-38, 168, 22), on(-38, TopZ, TopY + 8));
    left4.zoom("zoomLeft5", on(-38, 166, 5.8f));
    scene.unseen({"stepLeft2"});
}

/// The portal on the terrace, with the fourth key in its gate.
void buildPortal(Scene& scene) {
    View& top = scene.view("camTop", on(TopX, TopZ - 31, TopY), on(TopX, TopZ, TopY + 9));
    const Spot at = Spot(on(TopX, TopZ, TopY));
    Prop& gate = scene.place("portalGate", {}, at);
    props::touchedOnItsGate(gate.place("portal", props::portalGate()).from(top));
    gate.place("portalEnergy", props::portalEnergy().at(0, 8, 0), {0, props::PortalCentre.y - 8, 0})
        .unit(8 / 0.21f)
        .castsNoShadow();
    scene.via("camThroughPortal", at.moved(0, props::PortalCentre.y, 0.9f));
    const Spot socket = episode1::portalKeySocket();
    gate.decorate(episode1::portalKeyStand());
    gate.place("placeKey", props::socket(polygon(6, 1.25f)), socket).from(top);
    gate.place("chestKey", props::portalKey().shape, socket.moved(0, 0, -1)).glides({0, 0, 0.8f});
    gate.place("button4", props::button(1.2f, {}, 6), socket.moved(0, 0, -0.1f))
        .from(top)
        // Touched on its face: the corners of a box round it would stand out over the stand's rim.
        .untouchable()
        .touchShape();

    // Its lights stand on a post beside the stand.
    const Spot post = Spot(at.moved(5, 0, -11).position).seenFrom(top.eye());
    scene.decorate(
        block({3.6f, 9, 1.6f}, theme().stone) + plate(3, 3.2f, 0.2f, theme().panel, 0.1f).at(0, 7.4f, -0.85f), post);
    Prop& lights = scene.place("containerblink4", {}, post.moved(0, 7.4f, -1));
    lights.untouchable();
    lights.decorate(disc(0.45f, 0.1f, Energy, 16).tilted(90).at(0, 0.7f, 0) +
                    plate(1.6f, 0.5f, 0.1f, Energy, 0.1f).at(0, -0.7f, 0));
    scene.place("blinkShort4", disc(0.5f, 0.15f, theme().trim, 16).tilted(90), post.moved(0, 8.1f, -1.2f))
        .untouchable()
        .glides({0, -0.9f, 0});
    scene.place("blinkLong4", plate(1.8f, 0.6f, 0.15f, theme().trim, 0.1f), post.moved(0, 6.7f, -1.2f))
        .untouchable()
        .glides({0, -0.9f, 0});
    scene.place("artifact", glyphs::star(episode1::Glaze).scaled(1.5f), at.moved(-8, 1, -8)).untouchable();
    scene.via("camMenu", on(0, -50, 46), on(0, 90, 10));
    scene.unseen({"goShortBlinkInactive4", "goShortBlinkInactive", "bbbLongBlinkInactive", "bbbShortBlinkInactive",
                  "gggShortBlinkInactive", "gggLongBlinkInactive", "containerblink", "Plane", "Cube", "matica",
                  "floorInner4", "polefw"});
    // What the slots show of the pole and the plank.
    scene.place("item_poleInventory", rod({-3, 0, 0}, {3, 0, 0}, 0.35f, Accent, 8), on(0, -80))
        .item(Level10::itemKinds[Level10::Items::Pole].pose)
        .untouchable();
    scene.place("item_plankInventory", box({6, 0.4f, 1.4f}, Accent, 0.1f), on(0, -84))
        .item(Level10::itemKinds[Level10::Items::Plank].pose)
        .untouchable();
}

} // namespace

template <>
void buildLevelScene<10>() {
    Scene scene(10, Level10::bindings, Level10::zooms, duskTheme);
    buildLand(scene);
    View& start = scene.view("camMain", on(0, -16), on(0, 30, 12));
    props::pot(scene, "pot1", on(-6, 6)).from(start);
    const Courts courts = buildCourts(scene, start);
    (void)courts;
    buildShrine(scene);
    buildRightWing(scene);
    const LeftWing left = buildLeftWing(scene);
    buildStairCourt(scene, *left.leftB);
    buildPortal(scene);
    scene.finish();
}

} // namespace tolvane
