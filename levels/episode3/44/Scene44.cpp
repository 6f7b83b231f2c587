#include "engine/math/Random.h"
#include "levels/episode3/44/Level44.h"
#include "scenery/Accent.h"
#include "scenery/Ambience.h"
#include "scenery/Scenery.h"
#include "scenery/episodes/Episode3.h"
#include "scenery/world/Landforms.h"
#include "scenery/world/Weathering.h"

#include <string>

// A snowbound headland of the far coast. From the landing a path forks to the first beam's stele and to a chasm that
// its bridge crosses to the builders' temple, whose door is pulled up by hand. Inside, two boards of charges open the
// hider of the second one and the door out to the cliff, where a lever moves the wall from the second beam. Over the
// second bridge the third board frees the portal's key, and the third beam opens the tower whose ladders climb to the
// portal.
namespace tolvane {
namespace {

using namespace solids;
using Items = Level44::Items;

constexpr Color Copper = episode3::Verdigris;
constexpr Color Brass = episode3::Brass;

/// Along the way, which runs toward -z: the landing, the fork, the first chasm, the temple, the cliff, the second
/// chasm, the far ledge, the tower and the portal above it.
constexpr float StartZ = 60, ForkZ = 40, Chasm1Near = 22, Chasm1Far = 2, TempleZ = -22, CliffZ = -62, Chasm2Near = -74,
                Chasm2Far = -94, LedgeZ = -108, TowerZ = -128;
/// The hall's front, where the hand-pulled door stands, and its back, with the door out to the cliff.
constexpr float HallFront = TempleZ + 2, HallBack = TempleZ - 28.5f;

/// A grey afternoon with the wind up: the sun a pale smear behind the cloud, the light flat and cold, and the snow
/// driven across the headland from the sea.
Theme windAndSnow() {
    Theme colors = episode3::frost;
    colors.zenith = Color::hex(0x5a6876);
    colors.horizon = Color::hex(0xb6c0c8);
    colors.sun = {0.52f, 0.54f, 0.58f};
    colors.sunDirection = {-0.5f, 0.42f, 0.75f};
    colors.skyLight = {0.64f, 0.68f, 0.74f};
    colors.groundLight = {0.58f, 0.62f, 0.68f};
    colors.fogDensity = 0.0075f;
    colors.clouds = 0.85f;
    return colors;
}

/// Snow blown hard across the way, thicker than the coast's usual fall.
ParticleSettings drivenSnow() {
    ParticleSettings snow = episode3::snowfall(90);
    snow.rate = 110;
    snow.lifetime = 6;
    snow.velocity = {-9, -5, 2};
    snow.scatter = 1.6f;
    return snow;
}

Spot facingFrom(Vec3 at, Vec3 eye) {
    return Spot(at).seenFrom(eye);
}

/// A ring of the beams: a copper hoop with a slot across it, through which the beam passes when the slot lies along
/// it, as it does at a whole turn, and a knob of ice on its rim that points up at a whole turn.
Model beamRing(float radius) {
    return ring(radius * 0.55f, radius, 0.5f, Accent, 24) +
           box({radius * 2.1f, 0.35f, 0.2f}, Brass, 0.03f).at(0, 0, -0.3f) +
           box({0.3f, 0.45f, 0.4f}, episode3::Ice, 0.05f).at(0, radius + 0.12f, -0.25f);
}

/// A block of clear ice standing on the snow, with frost on its top.
Shape iceSlab(Vec3 size) {
    return box(size, glass(episode3::Ice, 0.7f), 0.3f).at(0, size.y / 2) +
           box({size.x - 0.4f, 0.25f, size.z - 0.4f}, episode3::Snow, 0.1f).at(0, size.y + 0.1f);
}

/// A beam's panel: a slab of slate framed in copper, with the emitter's housing at its first point.
Prop& beamPanel(Scene& scene, const std::string& holder, const Spot& face, Vec2 size) {
    Prop& panel = scene.place(holder, props::panel(size), face);
    panel.untouchable();
    panel.decorate(rim(rectangle(size.x + 0.6f, size.y + 0.6f), 0.3f, 0.4f, Copper).at(0, 0, 0.1f));
    // The slab of slate that carries it, down to the snow.
    const float feet = face.position.y;
    panel.decorate(box({size.x + 2, feet + size.y / 2 + 1.5f, 1.6f}, theme().stone, 0.2f)
                       .at(0, (size.y / 2 + 1.5f - feet) / 2, 1.1f));
    return panel;
}

void beamPoint(Prop& panel, const std::string& name, Vec2 at) {
    panel.place(name, {}, Spot(at.x, at.y, -0.4f)).untouchable();
}

/// A ring on its panel. Under it the builders cut a small dial of its old mark: where its knob once stood.
void ringAt(Prop& on, const std::string& name, Vec2 at, const View& view, int mark) {
    on.decorate(disc(1.3f, 0.2f, theme().trim), Spot(at.x, at.y, -0.1f));
    const Spot dial(at.x, at.y - 1.85f, -0.05f);
    on.decorate(glyphs::hollowDot(episode3::Ice).scaled(1.25f), dial);
    const Vec3 knob = Quat::angleAxis(Level44::SecretTurns[mark] * 360, {0, 0, 1}) * Vec3{0, 0.4f, 0};
    on.decorate(glyphs::dot(episode3::Ice).scaled(0.4f), dial.moved(knob.x, knob.y, -0.02f));
    // Touched on the whole round of it and its notch, its middle that a drag circles too, and within its own depth
    // only, so that a ring seen aslant is not taken for its neighbour.
    const Model model = beamRing(1.2f);
    const Bounds around = model.shape.bounds();
    on.place(name, model, Spot(at.x, at.y, -0.4f))
        .from(view)
        .untouchable()
        .touchShape()
        .touchShape(
            disc(around.size().x / 2, around.size().z, theme().trim).at(0, 0, around.center().z + around.size().z / 2));
}

/// A board of charges: cells marked on its face, and its buttons along its sides, each with the lights of its
/// charges and the charges themselves waiting at it, hidden.
struct Board {
    Prop* holder;
    View* view;
    float cell;
};

/// A button at a side of a board. `side` is the way from the board's middle to it; `line` its row or column.
void pushButton(Board& board, const std::string& name, Vec2 at, int charges, bool oneLight = false,
                const std::string& lightName = {}) {
    Prop& button = board.holder->place(name, props::button(0.55f), Spot(at.x, at.y, -0.1f));
    button.slides({0, 0, 0.3f}).from(*board.view).touchShape();
    board.holder->decorate(props::buttonFrame(0.55f), Spot(at.x, at.y, -0.1f));
    for (int i = 0; i < charges; ++i) {
        const std::string light = oneLight ? lightName : name + "_h" + std::to_string(i + 1);
        const Spot lightAt(0.5f * (float(i) - float(charges - 1) / 2), 0.9f, -0.1f);
        button.place(light, props::light(0.18f), lightAt).untouchable();
        // Its charges are seen as part of it, and touched so, where they stand over the edge of the button above.
        button.touchShape(props::light(0.18f).at(lightAt));
        board.holder
            ->place(name + "_mover" + std::to_string(i + 1), ball(0.45f, shining(Energy)), Spot(at.x, at.y, -0.5f))
            .untouchable();
    }
}

/// The cell of a board at a row and a column, round the board's middle.
Vec2 cellAt(const Board& board, int row, int column, int rows, int columns) {
    return {board.cell * (float(column) - float(columns - 1) / 2), -board.cell * (float(row) - float(rows - 1) / 2)};
}

/// A board's cells, by rows: a marker's name, or "" for a broken cell.
void cells(Board& board, const std::vector<std::vector<std::string>>& rows) {
    const int count = int(rows.size());
    for (int r = 0; r < count; ++r) {
        const int columns = int(rows[std::size_t(r)].size());
        for (int c = 0; c < columns; ++c) {
            const std::string& name = rows[std::size_t(r)][std::size_t(c)];
            const Vec2 at = cellAt(board, r, c, count, columns);
            if (name.empty() || name.back() == '!') {
                board.holder->decorate(
                    box({board.cell * 0.8f, board.cell * 0.8f, 0.6f}, glass(episode3::Ice, 0.7f), 0.2f),
                    Spot(at.x, at.y, -0.3f));
                if (!name.empty()) board.holder->place(name.substr(0, name.size() - 1), {}, Spot(at.x, at.y, -0.4f));
                continue;
            }
            board.holder->decorate(plate(board.cell * 0.85f, board.cell * 0.85f, 0.1f, theme().trim, 0.05f),
                                   Spot(at.x, at.y, -0.05f));
            board.holder->place(name, {}, Spot(at.x, at.y, -0.5f)).untouchable();
        }
    }
}

/// Where a side's button stands for its row or column.
Vec2 sideAt(const Board& board, char side, int line, int rows, int columns) {
    const float outX = board.cell * (float(columns) / 2 + 0.6f), outY = board.cell * (float(rows) / 2 + 0.6f);
    switch (side) {
    case 't': return {cellAt(board, 0, line, rows, columns).x, outY};
    case 'b': return {cellAt(board, 0, line, rows, columns).x, -outY};
    case 'l': return {-outX, cellAt(board, line, 0, rows, columns).y};
    default: return {outX, cellAt(board, line, 0, rows, columns).y};
    }
}

Board board(Scene& scene, const std::string& holder, const std::string& camera, const Spot& face, int rows,
            int columns) {
    constexpr float Cell = 1.6f;
    const Vec2 size{Cell * float(columns) + 4, Cell * float(rows) + 4};
    Prop& made = scene.place(holder, props::panel(size), face);
    made.untouchable();
    made.decorate(rim(rectangle(size.x + 0.6f, size.y + 0.6f), 0.3f, 0.4f, Copper).at(0, 0, 0.1f));
    View& view = made.closeUp(camera, {size.x + 4, size.y + 2});
    return {&made, &view, Cell};
}

/// The builders' hall: slabs of slate set on end round a floor, open to the sky under copper beams, with two drum
/// towers at its front and a doorway at each end.
void buildHall(Scene& scene, const View& front) {
    constexpr float Front = HallFront, Back = HallBack, Side = 16, Height = 22;
    const Vec3 inside{0, 8, (Front + Back) / 2};
    // Each end is two stretches of wall with the doorway between, and a lintel over it.
    const auto end = [&scene](float z, float opening, float lintel, Vec3 seenFrom) {
        const float stretch = Side - opening / 2;
        for (float sideX : {-1.0f, 1.0f})
            scene.decorate(episode3::wall(stretch, Height, 3),
                           facingFrom({sideX * (opening / 2 + stretch / 2), 0, z}, seenFrom));
        scene.decorate(box({opening + 2, Height - lintel, 2.6f}, theme().stone, 0.2f) +
                           episode3::copperBand(opening + 2).at(0, -(Height - lintel) / 2 + 0.4f, -1.4f),
                       facingFrom({0, (Height + lintel) / 2, z}, seenFrom));
    };
    end(Front, 10.4f, 17.5f, front.eye());
    end(Back, 9.4f, 16.5f, {0, 12, Front});
    const float length = Front - Back;
    for (float sideX : {-1.0f, 1.0f})
        scene.decorate(episode3::wall(length, Height, 3),
                       facingFrom({sideX * (Side + 1.5f), 0, (Front + Back) / 2}, {0, 12, (Front + Back) / 2}));
    // Copper beams across the open roof, and the towers that the coast sees from afar.
    for (float z = Front - 5; z > Back + 2; z -= 7)
        scene.decorate(box({2 * Side + 4, 1, 1.2f}, Copper, 0.1f) + box({2 * Side + 4, 0.3f, 1.3f}, Brass, 0.05f),
                       Spot(0, Height - 1, z));
    for (float sideX : {-1.0f, 1.0f})
        scene.decorate(episode3::drumTower(4, Height + 4), Spot(sideX * (Side + 2), 0, Front + 1).facing(south));
    scene.decorate(box({2 * Side, 0.4f, length}, theme().trim, 0.1f), Spot(0, 0.1f, (Front + Back) / 2));
    (void)inside;
}

void buildTemple(Scene& scene) {
    View& inside = scene.view("camTempleInside", {0, 0, TempleZ - 2}, {0, 8, TempleZ - 26});
    // Both boards hang on the back wall either side of the door out, so that the first look down the hall finds them.
    constexpr float BoardX = 10.4f, BoardZ = HallBack + 2.3f;

    // The second board, on the walker's right of the door.
    Board b2 =
        board(scene, "p2ButtonsHolder", "camKey2", facingFrom({-BoardX, 8, BoardZ}, {-BoardX, 8, TempleZ}), 2, 3);
    cells(b2, {{"empP2_4", "empP2_5", "empP2_6"}, {"", "empP2_8", ""}});
    pushButton(b2, "p1b1", sideAt(b2, 't', 0, 2, 3), 1);
    pushButton(b2, "p1b2", sideAt(b2, 't', 1, 2, 3), 1);
    pushButton(b2, "p1b3", sideAt(b2, 'l', 0, 2, 3), 1);
    pushButton(b2, "p1b4", sideAt(b2, 'r', 0, 2, 3), 1, true, "p1b14h1");
    scene.place("p1Reset", props::button(0.5f), b2.holder->world(Spot(3.5f, -3.1f, -0.1f)))
        .slides({0, 0, 0.3f})
        .from(*b2.view)
        .touch(0.2f);
    inside.zoom("templePanelZoom");
    scene.view("camKey2Action", {-3, 0, TempleZ - 8}, {BoardX, 9, BoardZ});

    // The third board on the walker's left of the door, behind the hider that the second one opens.
    Board b3 = board(scene, "p1ButtonsHolder", "camWindowsPuzzle",
                     facingFrom({BoardX, 8, BoardZ}, {BoardX, 8, TempleZ}), 3, 3);
    cells(b3, {{"empP3_3", "empP3_4", ""}, {"empP3_6", "empP3_7", "empP3_8"}, {"", "empP3_11", "empP3_12"}});
    pushButton(b3, "p3b1", sideAt(b3, 't', 0, 3, 3), 2);
    pushButton(b3, "p3b5", sideAt(b3, 'b', 2, 3, 3), 2);
    pushButton(b3, "p3b2", sideAt(b3, 'l', 0, 3, 3), 1);
    pushButton(b3, "p3b3", sideAt(b3, 'r', 1, 3, 3), 1);
    pushButton(b3, "p3b4", sideAt(b3, 'r', 2, 3, 3), 1);
    b3.holder->place("p3Reset", props::button(0.5f), Spot(3.5f, -3.6f, -0.1f))
        .slides({0, 0, 0.3f})
        .from(*b3.view)
        .touch(0.2f);
    // The hider is a sheet of ice, through which the board waits dimly seen.
    scene.place("p2Hider", episode3::iceSeal(10.5f, 10, 0.8f), b3.holder->world(Spot(0, 0, -1.6f)))
        .slides({0, 11, 0})
        .untouchable();
    inside.zoom("windowsZoom");
    scene.view("camWindowsPuzzleAction", {0, 0, TempleZ - 6}, {0, 8, TempleZ - 30});

    // The back door, out to the cliff.
    View& backDoor = scene.view("camTempleInsideDoor", {0, 0, TempleZ - 14}, {0, 8, TempleZ - 30});
    inside.zoomArea("templeDoorInsideZoom", facingFrom({0, 8, HallBack + 1.5f}, inside.eye()), {9, 14, 1});
    scene.place("doorTempleIn", props::door(9, 15), facingFrom({0, 0, TempleZ - 28}, backDoor.eye()))
        .slides({0, -15.2f, 0})
        .untouchable();
    backDoor.zoomArea("p2GoToZoom", facingFrom({0, 7, TempleZ - 29}, backDoor.eye()), {8, 13, 1});
    props::pot(scene, "pot3", facingFrom({-12, 0, TempleZ - 11}, inside.eye())).from(inside);
}

void buildCliff(Scene& scene) {
    View& via = scene.view("camp2Via", {0, 0, CliffZ + 8}, {0, 8, Chasm2Near - 10});

    // The second beam on the walker's right, with the wall that stands in it between its first ring and its second.
    const Vec3 panelAt{-12, 7, CliffZ - 4};
    const Vec3 seenFrom{-4, 12, CliffZ + 4};
    Prop& p2 = beamPanel(scene, "p2Holder_1", facingFrom(panelAt, seenFrom), {15, 5});
    View& puzzle2 = p2.closeUp("camPuzzle2_1", {16, 6});
    via.zoom("p2LeftZoom");
    const float xs[] = {-6.8f, -4.5f, -1.5f, 1.5f, 4.5f, 6.8f};
    const char* points[] = {"empP2Laser1", "empP2Laser2", "empP2Laser3", "empP2Laser4", "empP2Laser5", "empP2Laser6"};
    for (int i = 0; i < 6; ++i) beamPoint(p2, points[i], {xs[i], 0});
    // The wall is the beam's lock: it stops the beam that leaves the second ring, so it hangs between the second and
    // the third.
    const float wallX = (xs[2] + xs[3]) / 2;
    beamPoint(p2, "empRings2Wall", {wallX, 0});
    const char* rings[] = {"p2Ring1", "p2Ring2", "p2Ring3", "p2Ring4"};
    for (int i = 0; i < 4; ++i) ringAt(p2, rings[i], {xs[i + 1], 0}, puzzle2, 2 + i);
    p2.decorate(box({1, 1.4f, 1.2f}, Copper, 0.1f), Spot(-7.1f, 0, -0.5f));
    p2.decorate(disc(0.6f, 0.3f, Brass), Spot(7.1f, 0, -0.2f));
    // The wall hangs before the beam from a copper arm on a post behind the panel, by a chain up which the lever
    // draws it clear.
    scene.decorate(box({0.8f, 8, 0.8f}, Copper, 0.1f), p2.world(Spot(wallX, 6.5f, 1.5f)));
    scene.decorate(box({0.8f, 0.8f, 3.4f}, Copper, 0.1f) + box({1, 0.3f, 0.6f}, Brass, 0.05f).at(0, 0.5f, -1.3f),
                   p2.world(Spot(wallX, 10.4f, 0)));
    scene.decorate(box({0.14f, 8, 0.14f}, Brass, 0.02f), p2.world(Spot(wallX, 6.2f, -1.3f)));
    scene.place("rings2Mover", box({0.5f, 4.4f, 0.5f}, theme().stone, 0.1f), p2.world(Spot(wallX, 0, -1.3f)))
        .slides({0, 6, 0})
        .untouchable();
    // A closer look at the wall on its chain, from in front of it.
    Vec3 wallSeenFrom = p2.world(Spot(wallX, 0, -10)).position;
    wallSeenFrom.y = 0;
    scene.view("camPuzzle2_2", wallSeenFrom, p2.world(Spot(wallX, 4, 0)).position);
    via.zoomArea("p2RightZoom", p2.world(Spot(wallX, 8, -0.6f)), {2.4f, 5, 2});

    // The lever on the walker's left, in a housing whose copper pipe runs across the snow to the wall's.
    const Vec3 housingAt{10, 0, CliffZ - 6};
    Prop& housing =
        scene.place("p2Holder_2", box({5, 6, 2}, theme().stone, 0.2f).at(0, 3, 0.6f), facingFrom(housingAt, via.eye()));
    housing.untouchable();
    View& mover = housing.closeUp("camRingsMover", {7, 5}, Spot(0, 4, 0));
    via.zoom("rings2MoverZoom");
    constexpr float LeverFrom = -1.6f, LeverWidth = 1.2f;
    Prop& lever = scene.place("leverRings2", box({LeverWidth, 1.6f, 1.2f}, Accent, 0.2f),
                              housing.world(Spot(LeverFrom, 4.6f, -0.9f)));
    lever.from(mover);
    const float leverTravel = lever.fingerTravel(-Level44::LeverGain, {}, Vec3::right);
    lever.slides({leverTravel, 0, 0}).touch(0.5f);
    // The lever's slot runs from where it rests to where it stops, so that its end is seen to be reached.
    const float slot = leverTravel + LeverWidth + 0.4f;
    housing.decorate(rim(rectangle(slot, 2.2f), 0.2f, 0.3f, Copper).at(LeverFrom + leverTravel / 2, 4.6f, -0.5f));
    housing.decorate(glyphs::arrow(Brass).rolled(90).scaled(1.4f), Spot(LeverFrom + leverTravel / 2, 2.2f, -0.45f));
    const float pipe = distance(Vec2{housingAt.x, housingAt.z}, Vec2{panelAt.x, panelAt.z});
    scene.decorate(box({pipe, 0.6f, 0.6f}, Copper, 0.1f) + episode3::copperBand(1.2f).at(0, -0.5f, -0.4f),
                   Spot(Vec3{(housingAt.x + panelAt.x) / 2, 0.3f, (housingAt.z + panelAt.z) / 2})
                       .facing(degrees(maths::atan2(panelAt.z - housingAt.z, housingAt.x - panelAt.x))));
    scene.view("camPuzzle2Action", {0, 0, CliffZ + 2}, {0, 0, (Chasm2Near + Chasm2Far) / 2});

    // The second bridge, raised on the far edge like the first, where it leaves the cliff's beam and lever in sight.
    const float span = Chasm2Near - Chasm2Far + 4;
    scene.place("bridge2", episode3::drawbridge(8, span), Spot(0, 0, Chasm2Far - 1).facing(north).tilted(-90))
        .swings(90, Vec3::right)
        .untouchable();
    via.closeZoom("acrossBridge2Zoom", {0, 0, Chasm2Near + 2});
    props::pot(scene, "pot5", facingFrom({4, 0, CliffZ - 9}, via.eye())).from(via);
}

void buildLedge(Scene& scene) {
    // Over the bridge, the walker stands past its hinge, with the ledge ahead.
    View& ledge = scene.view("camAcrossBridge2", {0, 0, Chasm2Far - 3}, {0, 6, TowerZ});
    scene.view("camPuzzle3Choose", {-4, 0, LedgeZ + 6}, {-16, 8, LedgeZ - 4});

    // The third beam runs along the ledge's left wall through three panels.
    const Vec3 seenFrom{-4, 12, LedgeZ + 6};
    const Vec3 wallAt{-16, 7, LedgeZ - 4};
    Prop& p3 = beamPanel(scene, "p3Holder_1", facingFrom(wallAt, seenFrom), {22, 5});
    const float xs[] = {-10.5f, -8, -5, -1.5f, 1.5f, 5, 8, 10.5f};
    for (int i = 0; i < 8; ++i) beamPoint(p3, "empP3Laser" + std::to_string(i + 1), {xs[i], 0});
    p3.decorate(box({1, 1.4f, 1.2f}, Copper, 0.1f), Spot(-10.8f, 0, -0.5f));
    // The view from the middle of the row takes in the whole beam, from its emitter to its cup, and every ring on it
    // answers there; the views at either end come closer to the three rings of their half.
    View& p31 = p3.closeUp("camPuzzle3_1", {13, 6}, Spot(-5.7f, 0, 0));
    ringAt(p3, "p3Ring1", {xs[1], 0}, p31, 6);
    ringAt(p3, "p3Ring2", {xs[2], 0}, p31, 7);
    Prop& h2 = scene.place("p3Holder_2", {}, p3.world(Spot(0, 0, -0.05f)));
    h2.untouchable();
    View& p32 = h2.closeUp("camPuzzle3_2", {24, 7});
    ringAt(h2, "p3Ring3", {xs[3], 0}, p32, 8);
    ringAt(h2, "p3Ring4", {xs[4], 0}, p32, 9);
    Prop& h3 = scene.place("p3Holder_3", {}, p3.world(Spot(6.5f, 0, -0.05f)));
    h3.untouchable();
    View& p33 = h3.closeUp("camPuzzle3_3", {13, 6}, Spot(-0.8f, 0, 0));
    ringAt(h3, "p3Ring5", {xs[5] - 6.5f, 0}, p33, 10);
    ringAt(h3, "p3Ring6", {xs[6] - 6.5f, 0}, p33, 11);
    for (const char* ring : {"p3Ring1", "p3Ring2", "p3Ring5", "p3Ring6"}) scene[ring].alsoFrom(p32);
    scene["p3Ring3"].alsoFrom(p31);
    scene["p3Ring4"].alsoFrom(p33);
    // Each way in is tapped on its own third of the row.
    constexpr float Third = 7.3f;
    ledge.zoomArea("puzzle3_1Zoom", p3.world(Spot(-Third, 0, 0)), {Third, 6, 3});
    ledge.zoomArea("puzzle3_2Zoom", p3.world(Spot(0, 0, 0)), {Third, 6, 3});
    ledge.zoomArea("puzzle3_3Zoom", p3.world(Spot(Third, 0, 0)), {Third, 6, 3});
    scene.view("camPuzzle3Action", {0, 0, LedgeZ + 4}, {0, 8, TowerZ});

    // The first board on the right wall of the ledge, with the portal's key behind its hider.
    Board b1 = board(scene, "p3ButtonsHolder", "camPkey", facingFrom({14, 8, LedgeZ - 4}, {4, 12, LedgeZ + 6}), 4, 4);
    cells(b1, {{"empP1_5", "empP1_6", "empP1_7", "empP1_8"},
               {"empP1_11", "empP1_12", "empP1_13", "empP1_14!"},
               {"empP1_15", "empP1_16!", "empP1_17!", "empP1_18"},
               {"empP1_20", "empP1_21", "empP1_22", "empP1_23"}});
    pushButton(b1, "p2b1", sideAt(b1, 't', 0, 4, 4), 3);
    pushButton(b1, "p2b2", sideAt(b1, 't', 1, 4, 4), 1);
    pushButton(b1, "p2b3", sideAt(b1, 't', 2, 4, 4), 2);
    pushButton(b1, "p2b4", sideAt(b1, 't', 3, 4, 4), 1);
    pushButton(b1, "p2b8", sideAt(b1, 'b', 1, 4, 4), 1);
    pushButton(b1, "p2b9", sideAt(b1, 'b', 3, 4, 4), 1);
    pushButton(b1, "p2b6", sideAt(b1, 'l', 1, 4, 4), 1);
    pushButton(b1, "p2b7", sideAt(b1, 'l', 3, 4, 4), 2);
    pushButton(b1, "p2b5", sideAt(b1, 'r', 0, 4, 4), 1);
    b1.holder->place("p2Reset", props::button(0.5f), Spot(4.5f, -4.5f, -0.1f))
        .slides({0, 0, 0.3f})
        .from(*b1.view)
        .touch(0.2f);
    // The key's niche below the board, and its hider.
    const Spot niche = b1.holder->world(Spot(0, -6.4f, -0.6f));
    scene.decorate(box({4, 3, 1}, theme().trim, 0.1f), b1.holder->world(Spot(0, -6.4f, 0.2f)));
    scene.place("item_PortalKey", props::portalKey(), niche)
        .item(Level44::itemKinds[Items::Key])
        .from(*b1.view)
        .untouchable()
        .touchUpright({3, 3, 1.2f});
    b1.holder->place("portalKeyHider", plate(4.2f, 3.2f, 0.5f, theme().stone, 0.1f), Spot(0, -6.4f, -1.2f))
        .slides({4.4f, 0, 0})
        .untouchable();
    ledge.zoom("RightPanelZoom");

    // The tower: a crag of slate whose copper ladders climb from a door at its foot to the portal on its top.
    constexpr float Top = 34;
    View& towerDoor = scene.view("camTowerDoor", {0, 0, TowerZ + 18}, {0, 10, TowerZ});
    // The tower's door is touched where it stands, at the far end of the ledge.
    ledge.zoomArea("towerZoom", facingFrom({0, 6.5f, TowerZ + 4}, ledge.eye()), {9, 13, 1});
    scene.decorate(landforms::cliff(60, Top - 1, 44, episode3::Snow), Spot(0, 0, TowerZ).facing(south));
    scene.decorate(capped(box({64, Top, 52}, theme().rock, 0.4f), episode3::Snow, 0, 0.6f),
                   Spot(0, Top / 2, TowerZ - 34));
    for (float x : {-2.2f, 2.2f})
        scene.decorate(box({0.5f, Top + 2, 0.5f}, Copper, 0.05f), Spot(x, (Top + 2) / 2, TowerZ + 1.6f));
    for (float y = 1; y < Top + 1.5f; y += 2)
        scene.decorate(box({4.4f, 0.3f, 0.3f}, Brass, 0.05f), Spot(0, y, TowerZ + 1.6f));
    // The door in its slate frame closes the ladders' foot.
    scene.decorate(box({10, 2, 2.4f}, theme().stone, 0.2f) + episode3::copperBand(10).at(0, 0, -1.3f),
                   facingFrom({0, 13, TowerZ + 2.6f}, towerDoor.eye()));
    for (float x : {-4.2f, 4.2f})
        scene.decorate(box({1.6f, 13, 2.4f}, theme().stone, 0.2f),
                       facingFrom({x, 6.5f, TowerZ + 2.6f}, towerDoor.eye()));
    scene.place("doorTower", props::door(7, 12), facingFrom({0, 0, TowerZ + 3}, towerDoor.eye()))
        .slides({0, -12.2f, 0})
        .untouchable();
    scene.via("goUpZoom", 0, {0, Top + 8, TowerZ + 8}, {0, Top + 6, TowerZ - 10});
    towerDoor.zoomArea("goUpZoom", facingFrom({0, 6, TowerZ + 2}, towerDoor.eye()), {6, 11, 1});
    View& topView =
        scene.view("camLaddersTop", Spot(Vec3{0, Top + 12, TowerZ - 4}).lookingAt({0, Top + 1, TowerZ - 30}));
    View& portalView = scene.view("camPortal", {0, Top, TowerZ - 18}, {0, Top + 9, TowerZ - 44});
    topView.zoom("portalZoom", {0, Top, TowerZ - 18});
    episode3::PortalParts parts;
    parts.socket = "portalKeyPlace";
    parts.placedKey = "portalKeyPlaced";
    parts.through = "camThroughPortal";
    episode3::portal(portalView, Spot(0, Top, TowerZ - 44).facing(south), parts);
    props::pot(scene, "pot6", facingFrom({10, Top, TowerZ - 48}, portalView.eye())).from(portalView);

    // The secret: the third note under a block of slate beside the portal, which sinks once the rings stand at their
    // marks; the second one lies on a block of ice by the ledge's edge.
    const Spot noteAt = facingFrom({-7, Top + 4.3f, TowerZ - 40}, portalView.eye());
    scene.decorate(box({4.4f, 4, 3.8f}, theme().stone, 0.2f) + episode3::copperBand(4.4f).at(0, 1.2f, -2),
                   noteAt.moved(0, -2.3f, 0));
    // Touched where it is drawn: a box round it would reach over the portal's gate behind it.
    scene.place("note3", props::note(), noteAt.tilted(70)).from(portalView).untouchable().touchShape();
    scene.place("note3Hider", box({4.2f, 3, 3.2f}, theme().stone, 0.2f), noteAt.moved(0, 1.5f, 0))
        .slides({0, -4.4f, 0})
        .untouchable();
    scene.place("note2Rock", iceSlab({3, 2, 2}), facingFrom({-5, 0, LedgeZ - 2}, ledge.eye())).untouchable();
    scene.place("note2", props::note(), facingFrom({-5, 2.45f, LedgeZ - 2}, ledge.eye()).tilted(70)).from(ledge);
    props::pot(scene, "po7", facingFrom({7, 0, TowerZ + 8}, ledge.eye())).from(ledge);
}

/// Whether the element is bound at this name, at the root or under a holder.
bool boundAs(const Element& element, std::string_view name) {
    const std::string_view path = element.name;
    return path == name ||
           (path.size() > name.size() && path.ends_with(name) && path[path.size() - name.size() - 1] == '.');
}

/// A board's buttons lose their accent as each pushes its last charge, and all of them with the reset once the board
/// is full, so that a filled board is told at a glance from one that still waits.
void spentWithBoard(Scene& scene, const std::optional<Level44::PushPuzzle>& board,
                    const std::vector<std::string>& buttons, const std::string& reset) {
    for (const std::string& name : buttons)
        accentSpentWhen(scene[name], [&board, name] {
            if (!board) return false;
            if (board->isSolved) return true;
            for (const Level44::PushPuzzle::Side* side :
                 {&board->topBtns, &board->botBtns, &board->leftBtns, &board->rightBtns})
                if (*side)
                    for (const Level44::PushPuzzle::PushButton& button : **side)
                        if (!button.placeholder() && boundAs(*button.button, name)) return button.spent();
            return false;
        });
    accentSpentWhen(scene[reset], [&board] { return board && board->isSolved; });
}

/// A beam's rings still turn for the old marks once the beam has done its work; they are spent only when that is
/// done too and the slate by the portal has sunk.
void spentWithMarks(Scene& scene, const std::vector<std::string>& rings, Element* const& opened) {
    for (const std::string& name : rings)
        accentSpentWhen(scene[name], [&opened] { return opened->stamp >= 0 && Level44::note3Hider->stamp >= 0; });
}

} // namespace

template <>
void buildLevelScene<44>() {
    Scene scene(44, Level44::bindings, Level44::zooms, windAndSnow());

    // The land: snowfields, two chasms across the way, and the sea far below on the right.
    Terrain land = episode3::ground({0, -30}, 320, 44);
    land.chasm({{-120, -40, (Chasm1Near + Chasm1Far) / 2}, {120, -40, (Chasm1Near + Chasm1Far) / 2}}, 16);
    land.chasm({{-120, -40, (Chasm2Near + Chasm2Far) / 2}, {120, -40, (Chasm2Near + Chasm2Far) / 2}}, 16);
    land.pad({0, 0, StartZ - 10}, 50, 60).pad({0, 0, TempleZ - 10}, 60, 50).pad({0, 0, TowerZ + 10}, 60, 50);
    scene.decorate(episode3::dress(land, 24));
    episode3::sky(scene, south, 44);
    scene.emit(drivenSnow(), Spot(30, 30, -20));

    // The landing and the fork.
    View& main = scene.view("camMain", {0, 0, StartZ + 14}, {0, 9, StartZ - 20});
    scene.via("startZoom", 0, {0, 12, StartZ}, {0, 9, ForkZ - 20});
    View& choose = scene.view("camChoose1", {0, 0, ForkZ + 8}, {0, 6, Chasm1Near - 10});
    main.zoom("startZoom", {0, 0, ForkZ + 10});
    // The landing's cairn, its top stone flat, where the first page was weighted down against the wind; the way on to
    // the fork is marked by slate posts under copper caps, drifted on the side the wind comes from.
    const Spot cairn = facingFrom({6, 0, StartZ - 2}, main.eye());
    scene.decorate(
        roughened(ball(1, theme().stone, 1), {0.2f, 0.12f, 0.2f}, 44).scaled({1.8f, 0.8f, 1.5f}) +
            roughened(ball(1, theme().stone, 1), {0.2f, 0.12f, 0.2f}, 45).scaled({1.3f, 0.6f, 1.1f}).at(0, 1, 0) +
            roughened(block({2.3f, 0.45f, 1.9f}, theme().rock), {0.1f, 0.05f, 0.1f}, 46).yawed(-8).at(0, 1.45f, 0) +
            episode3::drift(4, 44).scaled({1, 0.6f, 0.8f}).at(1.4f, 0, 0.6f),
        cairn);
    scene.place("note1", props::note(), cairn.moved(0, 2, 0).tilted(70)).from(main);
    props::pot(scene, "pot1", facingFrom({-9, 0, ForkZ + 1}, main.eye())).from(main);
    const Shape marker = block({0.9f, 3.4f, 0.9f}, theme().stone) + prism(4, 0.75f, 0.5f, Copper).at(0, 3.4f) +
                         episode3::drift(2.4f, 3).scaled({0.8f, 0.7f, 0.8f}).at(0.7f, 0, 0);
    scene.decorate(marker.at(-7, 0, StartZ + 4) + marker.at(8, 0, StartZ - 10) + marker.at(-8, 0, StartZ - 14) +
                   episode3::snowHeap(6, 1.4f, 44).at(14, 0, StartZ - 4) +
                   episode3::snowHeap(5, 1.1f, 45).at(-15, 0, StartZ - 6));

    // The first beam, on its stele at the fork's left.
    const Vec3 stele1{-14, 0, ForkZ - 6};
    Prop& p1 = beamPanel(scene, "p1Holder", facingFrom(stele1 + Vec3{0, 6, -2.5f}, choose.eye()), {10, 5});
    View& puzzle1 = p1.closeUp("camPuzzle1", {11, 6});
    choose.zoom("laser1Zoom");
    beamPoint(p1, "empP1Laser1", {-4.3f, 0});
    beamPoint(p1, "empP1Laser2", {-1.5f, 0});
    beamPoint(p1, "empLaser1Static2", {1.5f, 0});
    beamPoint(p1, "empP1Laser4", {4.3f, 0});
    p1.decorate(box({1, 1.4f, 1.2f}, Copper, 0.1f), Spot(-4.6f, 0, -0.5f));
    p1.decorate(disc(0.6f, 0.3f, Brass), Spot(4.6f, 0, -0.2f));
    ringAt(p1, "p1Ring1", {-1.5f, 0}, puzzle1, 0);
    ringAt(p1, "p1Ring2", {1.5f, 0}, puzzle1, 1);
    scene.view("camPuzzle1Action", {-4, 0, ForkZ + 4}, {0, 0, (Chasm1Near + Chasm1Far) / 2});

    // The first chasm and its bridge, which stands raised on the far edge, so that the chasm is seen open before it,
    // and comes down across it toward the walker.
    View& bridge1View = scene.view("camBridge1", {0, 0, Chasm1Near + 6}, {0, 4, Chasm1Far - 10});
    choose.zoom("bridge1Zoom", {0, 0, Chasm1Near + 6});
    const float span1 = Chasm1Near - Chasm1Far + 4;
    scene.place("bridge1", episode3::drawbridge(8, span1), Spot(0, 0, Chasm1Far - 1).facing(north).tilted(-90))
        .swings(90, Vec3::right)
        .untouchable();
    // Just off the bridge's far end, clear of where it stands raised, and looking on to the temple.
    scene.via("bridgeCrossZoom", 0, {0, 12, Chasm1Far - 3}, {0, 10, TempleZ});
    bridge1View.zoom("bridgeCrossZoom", {0, 0, Chasm1Far - 2});

    // The temple: its front and its door pulled up by hand.
    View& front = scene.view("camTempleFront", {0, 0, TempleZ + 22}, {0, 10, TempleZ});
    buildHall(scene, front);
    // The door is pulled down into its sill, and let go past the lower half it sinks the rest of the way; the
    // chevrons cut in its face say which way it goes.
    Prop& doorLeft = scene.place("doorLeft", props::door(10, 16), facingFrom({0, 0, TempleZ + 2}, front.eye()));
    for (float y : {12.5f, 10.0f, 7.5f}) doorLeft.decorate(glyphs::chevron(Brass).rolled(180).scaled(2), {0, y, -0.6f});
    doorLeft.decorate(box({6, 0.9f, 0.7f}, Accent, 0.15f), {0, 14.6f, -0.6f});
    doorLeft.from(front);
    doorLeft.slidesThenRuns({0, -15.8f, 0}, doorLeft.fingerTravel(Level44::DoorGain, Spot(0, 10, 0)), 0.65f)
        .touch(0.4f);
    front.zoomArea("temple1InsideZoom", facingFrom({0, 8, TempleZ}, front.eye()), {9, 14, 1});

    buildTemple(scene);
    buildCliff(scene);
    buildLedge(scene);
    spentWithBoard(scene, Level44::push2, {"p1b1", "p1b2", "p1b3", "p1b4"}, "p1Reset");
    spentWithBoard(scene, Level44::push3, {"p3b1", "p3b2", "p3b3", "p3b4", "p3b5"}, "p3Reset");
    spentWithBoard(scene, Level44::push1, {"p2b1", "p2b2", "p2b3", "p2b4", "p2b5", "p2b6", "p2b7", "p2b8", "p2b9"},
                   "p2Reset");
    spentWithMarks(scene, {"p1Ring1", "p1Ring2"}, Level44::bridge1);
    spentWithMarks(scene, {"p2Ring1", "p2Ring2", "p2Ring3", "p2Ring4"}, Level44::bridge2);
    spentWithMarks(scene, {"p3Ring1", "p3Ring2", "p3Ring3", "p3Ring4", "p3Ring5", "p3Ring6"}, Level44::doorTower);
    // A waymark over a chasm leads nowhere, and looks so, until its bridge has come down.
    const std::pair<const char*, Element* const*> marks[] = {{"bridgeCrossZoom", &Level44::bridgeCrossZoom},
                                                             {"acrossBridge2Zoom", &Level44::acrossBridge2Zoom}};
    for (const auto& [name, way] : marks)
        accentSpentWhen(scene[name], [way = way] {
            const Element* bridge = Level44::waitsFor(*way);
            return bridge && bridge->stamp < 0;
        });
    scene.unseen({"Plane",    "Cube",     "portalHolder", "empP1_1",  "empP1_2",  "empP1_3",  "empP1_4", "empP1_9",
                  "empP1_10", "empP1_19", "empP1_24",     "empP1_25", "empP2_1",  "empP2_2",  "empP2_3", "empP2_7",
                  "empP3_1",  "empP3_2",  "empP3_5",      "empP3_9",  "empP3_10", "empP3_13", "empP3_14"});
    scene.finish();
}

} // namespace tolvane
