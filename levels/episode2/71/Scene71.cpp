#include "engine/math/Random.h"
#include "levels/episode2/71/Level71.h"
#include "scenery/Ambience.h"
#include "scenery/Scenery.h"
#include "scenery/episodes/Episode2.h"
#include "scenery/world/Buildings.h"
#include "scenery/world/Landforms.h"
#include "scenery/world/Nature.h"

#include <cmath>
#include <string>

// The drowned well: a square shaft of basalt sunk through an old temple of the forest, open to the haze at its top and
// flooded at its foot, where the portal stands in a hall half under water. A lift car runs up and down it on the
// builders' bronze; at each of its three upper landings a vestibule leads to a crossing with a door on either hand.
// The builders hid their dial's codes behind covers by the levers, and the keys behind boards of arrow stones.
namespace tolvane {
namespace {

using namespace solids;
using L = Level71;

constexpr float StopHeight = 30, Travel = 3 * StopHeight;
constexpr float ShaftHalf = 13, ShaftBack = -20, ShaftFront = 14, Opening = 14, OpeningHeight = 18;
constexpr float VestibuleEnd = 30, CrossEnd = 58, RoomEnd = 90, RoomHeight = 24;
constexpr float EyeBack = -15;
// A door rises clear of the eye, and stays under the floor of the landing above.
constexpr float DoorRise = 13.5f;

constexpr Color WarmFloor = Color::hex(0x8a7c62);

/// A stone of an arrow board: the arrows of its cell, the start's ring and the end's eye.
Shape arrowSign(int cell) {
    Shape sign;
    const Shape arrow = glyphs::arrow(theme().ink).scaled(0.7f);
    if (cell & L::Up) sign += arrow;
    if (cell & L::Down) sign += arrow.rolled(180);
    if (cell & L::Left) sign += arrow.rolled(-90);
    if (cell & L::Right) sign += arrow.rolled(90);
    if (cell & L::End) sign += episode2::waterEye(theme().ink).scaled(0.8f);
    if (cell & L::Start) sign += ring(0.7f, 0.85f, 0.02f, theme().ink, 16);
    return sign;
}

/// The sign of a dial position.
Shape dialSign(int position, Paint paint = theme().ink) {
    return glyphs::symbol(position, paint);
}

/// A code as the builders carved it: four signs in a row, read from the left.
Shape codeSign(const L::Code& code) {
    Shape shape;
    for (std::size_t k = 0; k < code.size(); ++k)
        shape += dialSign(code[k], episode2::Jade).at((float(k) - 1.5f) * 1.6f, 0, 0);
    return shape;
}

Prop& put(Place& on, std::string_view name, Model model, const Spot& world) {
    return on.place(name, std::move(model), on.local(world));
}

/// The floor and walls of a room that runs along z from `near` to `far` at a landing's height, with doorways left in
/// its far wall at the given x.
void room(Scene& scene, float y, float left, float right, float near, float far, const std::vector<float>& doors,
          int seed) {
    const float width = right - left, depth = far - near, middle = (left + right) / 2, centre = (near + far) / 2;
    // The floors are laid in the warm stone of the temple above, with a runner worn pale down the middle, so that the
    // well's reward reads as a place kept and not as a cellar.
    scene.decorate(box({width + 2, 2, depth}, WarmFloor).at(middle, y - 1, centre), {});
    scene.decorate(episode2::runner(std::min(width * 0.4f, 8.0f), depth - 2).at(middle, y + 0.02f, centre), {});
    // Lamplight runs along the foot of the side walls, and a bowl of fire hangs on each halfway along, over the heads
    // of whoever walks by.
    for (float side : {-1.0f, 1.0f}) {
        const float x = side < 0 ? left : right;
        scene.decorate(
            box({0.3f, 0.3f, depth - 1}, glow(buildings::Lamplight, 0.5f), 0).at(x - side * 0.2f, y + 0.4f, centre),
            {});
        if (depth > 12)
            scene.decorate(box({1.6f, 0.6f, 1.6f}, theme().trim, 0.1f).at(0, -0.6f) + episode2::fireBowl(0.5f, 11),
                           Spot(x - side * 1.1f, y + 11, centre));
    }
    scene.decorate(episode2::wall(depth, RoomHeight, 2).yawed(90).at(left - 1, y, (near + far) / 2), {});
    scene.decorate(episode2::wall(depth, RoomHeight, 2).yawed(-90).at(right + 1, y, (near + far) / 2), {});
    // The far wall, with its doorways.
    float from = left;
    std::vector<float> gaps = doors;
    std::sort(gaps.begin(), gaps.end());
    for (float door : gaps) {
        const float to = door - 5;
        if (to - from > 0.5f)
            scene.decorate(episode2::wall(to - from, RoomHeight, 2).at((from + to) / 2, y, far + 1), {});
        scene.decorate(episode2::gateway(10, 16).at(door, y, far + 1) +
                           block({10, RoomHeight - 18, 2}, theme().stone).at(door, y + 18, far + 1),
                       {});
        from = door + 5;
    }
    if (right - from > 0.5f)
        scene.decorate(episode2::wall(right - from, RoomHeight, 2).at((from + right) / 2, y, far + 1), {});
    scene.decorate(episode2::vines(width * 0.4f, 6, seed).at(middle - width * 0.2f, y + RoomHeight, near), {});
}

// The shaft and its car.

void buildShaft(Scene& scene) {
    const float top = Travel + RoomHeight + 14, depth = ShaftFront - ShaftBack, middle = (ShaftFront + ShaftBack) / 2;
    scene.decorate(episode2::wall(2 * ShaftHalf + 6, top + 8, 3).at(0, -8, ShaftBack - 1.5f), {});
    for (float side : {-1.0f, 1.0f})
        scene.decorate(episode2::wall(depth + 3, top + 8, 3).yawed(90).at(side * (ShaftHalf + 1.5f), -8, middle), {});
    // The front wall, open onto a landing at each stop.
    const float pier = (2 * ShaftHalf + 6 - Opening) / 2;
    for (int stop = 0; stop <= 3; ++stop) {
        const float y = StopHeight * float(stop);
        for (float s : {-1.0f, 1.0f})
            scene.decorate(episode2::wall(pier, StopHeight, 3).at(s * (Opening + pier) / 2, y, ShaftFront + 1.5f), {});
        scene.decorate(
            block({Opening, StopHeight - OpeningHeight, 3}, theme().stone).at(0, y + OpeningHeight, ShaftFront + 1.5f) +
                episode2::eyeBand(Opening).at(0, y + OpeningHeight + 1.2f, ShaftFront - 0.1f),
            {});
    }
    scene.decorate(block({2 * ShaftHalf + 6, 10, 3}, theme().stone).at(0, -8, ShaftFront + 1.5f), {});
    // The bronze guides of the car, and the flood at the foot.
    for (float s : {-1.0f, 1.0f})
        scene.decorate(box({0.8f, top, 0.8f}, episode2::Bronze, 0.1f).at(s * (ShaftHalf - 0.5f), top / 2 - 6, 0), {});
    scene.decorate(box({2 * ShaftHalf, 1, depth}, theme().water).at(0, -2, middle), {});
    scene.place("waterfallLeft", episode2::waterfall(3, Travel + 18), {-ShaftHalf + 1.8f, Travel + 18, ShaftBack + 4})
        .untouchable();
    scene.decorate(box({3, 1.6f, 3}, theme().trim).at(-ShaftHalf + 1.5f, Travel + 18.8f, ShaftBack + 4), {});
    // The forest has come in over the rim and down the walls, and mist lies on the flood.
    for (int k = 0; k < 4; ++k) {
        const float y = top - 2 - 26 * float(k);
        scene.decorate(episode2::vines(8, 10 + 4 * float(k % 2), 70 + k)
                           .yawed(90)
                           .at(ShaftHalf - 0.1f, y, ShaftBack + 6 + 7 * float(k)),
                       {});
        scene.decorate(
            episode2::vines(6, 8, 80 + k).yawed(-90).at(-ShaftHalf + 0.1f, y - 12, ShaftFront - 8 - 5 * float(k)), {});
    }
    scene.decorate(episode2::vines(2 * ShaftHalf, 9, 90), Spot(0, top, ShaftBack + 0.1f).yawed(180));
    scene.emit(episode2::mist({2 * ShaftHalf, 2, ShaftFront - ShaftBack}), {0, 0, (ShaftFront + ShaftBack) / 2});
}

struct CarViews {
    View* cab;
    View* left;
    View* right;
    View* dial;
};

/// The car: the dial with its lamps on the left of its front, the drive lever on the right, and in the two front
/// corners a cabinet each: the small doors over Key2 and the portal key on the left, the secret lever under its cover
/// on the right.
CarViews buildCar(Scene& scene) {
    const float width = 2 * ShaftHalf - 2, depth = ShaftFront - ShaftBack - 2, middle = (ShaftFront + ShaftBack) / 2;
    Prop& car = scene.place("elevatorGo",
                            box({width, 1, depth}, theme().trim).at(0, -0.5f, middle) +
                                box({width - 1, 0.2f, depth - 1}, theme().stone).at(0, 0.05f, middle),
                            {});
    car.slides({0, Travel, 0}).untouchable();
    for (float x : {-1.0f, 1.0f})
        for (float z : {ShaftBack + 2, ShaftFront - 2})
            car.decorate(box({0.8f, 26, 0.8f}, episode2::Bronze, 0.1f).at(x * (ShaftHalf - 2), 13, z));
    // Its roof is an open frame of bronze, so that whoever rides it sees the well rise round them to the daylight.
    for (float x : {-1.0f, 1.0f})
        car.decorate(box({1, 1, depth}, episode2::Bronze, 0.1f).at(x * (ShaftHalf - 2), 26.6f, middle));
    for (float z : {ShaftBack + 2, middle, ShaftFront - 2})
        car.decorate(box({width - 2, 0.8f, 0.8f}, episode2::Bronze, 0.1f).at(0, 26.6f, z));

    CarViews views{};
    views.cab = &scene.view("camElevator", {0, 0, EyeBack}, {0, 11, ShaftFront + 24});
    View& cab = *views.cab;

    // The drive lever: pushed left the car climbs, right it sinks; let go, it stands up again.
    const Spot pivot = Spot(3.5f, 3, 6);
    car.decorate(block({2.4f, 3, 2}, theme().stone), Spot(3.5f, 0, 6));
    constexpr float Arm = 5;
    Prop& lever = car.place("handle", props::leverArm(Arm) + props::leverGrip().at(0, Arm), pivot);
    lever.from(cab).swings(lever.fingerSwing(2, Arm), Vec3::forward).untouchable();
    car.place("leverElevator", {}, pivot.moved(0, Arm - 0.5f, 0)).touch({3, 3, 2}).from(cab);
    // Its plaque: over to the right the car climbs, to the left it sinks.
    car.decorate(clues::plaque(glyphs::arrow(theme().ink).rolled(-90).scaled(0.5f) +
                                   glyphs::arrow(theme().ink).rolled(180).scaled(0.4f).at(0, -0.9f) +
                                   glyphs::arrow(theme().ink).rolled(90).scaled(0.5f).at(2.2f, 0) +
                                   glyphs::arrow(theme().ink).scaled(0.4f).at(2.2f, 0.9f),
                               0.4f),
                 pivot.moved(0, -1.5f, -1.05f));

    // The dial on a console, its signs where each is turned to the stop at the top, and its four rows of lamps over it.
    const Spot console = Spot(-3.5f, 0, 6);
    car.decorate(block({4.4f, 4.4f, 2.4f}, theme().stone) + block({5, 0.5f, 3}, theme().trim).at(0, 4.4f), console);
    const Spot face = console.moved(0, 8.6f, 0.2f).tilted(-10);
    Prop& board = car.attach("dialBoard", plate(5.4f, 7.6f, 0.5f, theme().panel, 0.1f), face);
    board.untouchable();
    const Spot dialAt = face.moved(0, -1.5f, -0.3f);
    Shape signs;
    for (int i = 0; i < 5; ++i) {
        // Turned clockwise by its position, a sign comes up to the notch at the top.
        const Vec2 at = onCircle(1.45f, -360 * L::hintPositions[std::size_t(i)]);
        signs += dialSign(i).scaled(0.4f).at(at.x, at.y, 0);
    }
    // The dial answers through its area, which also leads to its close view.
    Prop& dial = car.place("elevatorRotator", props::dial(2, Vec3::forward, signs), dialAt);
    dial.forwardsTo("elevatorDownZoom");
    car.decorate(prism(3, 0.35f, 0.3f, episode2::Jade, 0.05f).rolled(180).at(0, 2.3f, -0.1f), dialAt);
    Prop& dialArea = car.place("elevatorDownZoom", {}, dialAt).touch({4.4f, 4.4f, 1.2f}).from(cab);
    views.dial = &board.closeUp("camElevator2", {6, 8});
    dialArea.alsoFrom(*views.dial);
    dial.from(cab).alsoFrom(*views.dial);
    // Unlit, each lamp's socket shows as a dark ring in its row.
    for (int row = 0; row < 4; ++row)
        for (int lamp = 0; lamp < 5; ++lamp)
            board.decorate(ring(0.3f, 0.38f, 0.1f, theme().trim, 12),
                           Spot(-2 + float(lamp), 3.3f - 0.8f * float(row), -0.5f));
    for (int row = 0; row < 4; ++row)
        for (int lamp = 0; lamp < 5; ++lamp) {
            int position = 0;
            for (int i = 0; i < 5; ++i)
                if (L::phoneHintIndexes[std::size_t(i)] == lamp) position = i;
            car.place("phone" + std::to_string(row + 1) + "_" + std::to_string(lamp + 1),
                      disc(0.32f, 0.15f, episode2::Jade.shaded(0.8f), 12) +
                          dialSign(position, theme().panel).scaled(0.3f).at(0, 0, -0.1f),
                      face.moved(-2 + float(lamp), 3.3f - 0.8f * float(row), -0.55f))
                .untouchable();
        }

    // The left cabinet: two small doors, one over Key2 and one over the portal key.
    const Spot leftCabinet = Spot(-8, 0, 8.5f);
    car.decorate(block({5.6f, 8, 3}, theme().stone) + box({6, 0.5f, 3.4f}, theme().trim).at(0, 8), leftCabinet);
    views.left =
        &car.attach("leftCabinetFace", {}, leftCabinet.moved(0, 5.5f, -1.5f)).closeUp("camElevatorLeft", {6, 7});
    car.place("elevatorLeftZoom", {}, leftCabinet.moved(0, 5, -1.6f)).touch({5.6f, 6, 1}).from(cab);
    const char* holders[] = {"elevator1Holder", "elevator2Holder"};
    const char* doors[] = {"elevator1HiderDoor", "elevator2HiderDoor"};
    Prop* holderProps[2] = {};
    for (int k = 0; k < 2; ++k) {
        const Spot niche = leftCabinet.moved(0, k == 0 ? 6.5f : 3.2f, -1.5f);
        Prop& holder = put(car, holders[k], plate(4.6f, 2.8f, 0.3f, theme().panel, 0.05f), niche);
        holder.untouchable();
        holderProps[k] = &holder;
        // Each door wears the sign of what it keeps.
        Prop& door =
            put(holder, doors[k], plate(4.8f, 3, 0.3f, theme().stone.shaded(1.15f), 0.08f), niche.moved(0, 0, -0.8f));
        door.slides({-4.8f, 0, 0}).untouchable();
        door.decorate((k == 0 ? glyphs::diamond(episode2::Jade) : glyphs::polygon(6, episode2::Jade)).scaled(0.9f),
                      {0, 0, -0.35f});
    }
    put(*holderProps[0], "item_key2", props::key(polygon(4, 0.8f)), leftCabinet.moved(0, 6.5f, -1.9f))
        .item(L::itemKinds[L::Items::Key2])
        .from(*views.left);
    put(*holderProps[1], "item_portalKey", props::portalKey(), leftCabinet.moved(0, 3.2f, -1.9f))
        .item(L::itemKinds[L::Items::PortalKey])
        .from(*views.left);

    // The right cabinet: the secret lever behind a cover that the third code slides away.
    const Spot rightCabinet = Spot(8, 0, 8.5f);
    car.decorate(block({5.6f, 8, 3}, theme().stone) + box({6, 0.5f, 3.4f}, theme().trim).at(0, 8), rightCabinet);
    views.right =
        &car.attach("rightCabinetFace", {}, rightCabinet.moved(0, 5, -1.5f)).closeUp("camElevatorRight", {6, 7});
    car.place("elevatorRightZoom", {}, rightCabinet.moved(0, 5, -1.6f)).touch({5.6f, 6, 1}).from(cab);
    const Spot slot = rightCabinet.moved(1.6f, 5, -1.6f);
    car.decorate(box({4, 0.3f, 0.3f}, theme().panel).at(-1.6f, 0, 0), slot);
    Prop& secret = put(car, "leverSecret", Model{box({1, 2.4f, 1}, Accent, 0.15f)}, slot.moved(0, 0, -0.3f));
    secret.from(*views.right);
    secret.slides({-secret.fingerTravel(1.1f, {}, Vec3::right), 0, 0}).touch(0.5f);
    Prop& cover = put(car, "hiderLeverElevator", plate(5, 3.4f, 0.4f, theme().stone.shaded(1.1f), 0.08f),
                      rightCabinet.moved(0, 5, -2.4f));
    cover.slides({0, -3.8f, 0}).untouchable();
    // The cover shows what it hides: a lever pushed over, and the car going down.
    cover.decorate(glyphs::arrow(episode2::Jade).rolled(-90).scaled(0.7f).at(-0.9f, 0) +
                       glyphs::arrow(episode2::Jade).rolled(180).scaled(0.7f).at(0.9f, 0),
                   {0, 0, -0.45f});

    scene.via("camActionEl1", {-2, 12, -4}, leftCabinet.moved(0, 6.5f, 0).position);
    scene.via("camActionEl2", {-2, 12, -4}, leftCabinet.moved(0, 3.2f, 0).position);
    scene.via("camActionEl3", {2, 12, -4}, rightCabinet.moved(0, 5, 0).position);
    return views;
}

// The landings.

struct Landing {
    View* hint;
    View* cross;
};

/// A landing: its vestibule with the hint board over the doorway, and the crossing beyond with two doors.
Landing buildLanding(Scene& scene, View& cab, int stop, const char* downZoom, const char* hintView, const char* onZoom,
                     const char* crossView, const char* leftZoom, const char* rightZoom, bool leftDoor,
                     bool rightDoor) {
    const float y = StopHeight * float(stop);
    room(scene, y, -9, 9, ShaftFront + 3, VestibuleEnd, {0}, stop);
    // Jade burns in the vestibule's corners, as it has since the builders left.
    for (float side : {-1.0f, 1.0f}) scene.decorate(episode2::fireBowl(), {side * 7.2f, y, VestibuleEnd - 2});
    Landing landing{};
    // The vestibule's view looks up at the board over its doorway.
    landing.hint = &scene.view(hintView, {0, y, ShaftFront + 4}, {0, y + 14, VestibuleEnd});
    cab.zoom(downZoom, {0, y, ShaftFront + 8}, {0, y + View::EyeHeight, EyeBack});
    landing.cross = &scene.view(crossView, {0, y, VestibuleEnd + 3}, {0, y + 9, CrossEnd});
    landing.hint->zoomArea(onZoom, Spot(0, y + 7, VestibuleEnd), {9, 14, 2});
    room(scene, y, -22, 22, VestibuleEnd + 2, CrossEnd, {-6, 6}, stop + 10);
    for (auto [name, x] : {std::pair{leftZoom, -6.0f}, std::pair{rightZoom, 6.0f}})
        landing.cross->zoomArea(name, Spot(x, y + 8, CrossEnd), {9, 15, 2});
    // The rooms beyond, left and right, with the wall between them.
    const auto doorway = [](bool open, float x) { return open ? std::vector<float>{x} : std::vector<float>{}; };
    room(scene, y, -22, -1, CrossEnd + 2, RoomEnd, doorway(leftDoor, -11), stop + 20);
    room(scene, y, 1, 22, CrossEnd + 2, RoomEnd, doorway(rightDoor, 11), stop + 30);
    return landing;
}

/// A hint board hung in the top of a vestibule's doorway, clear over the head of whoever walks through, behind a
/// cover that a lever slides up behind the lintel.
void hintBoard(Scene& scene, int stop, const char* holder, const char* cover, const L::Code& code) {
    const float y = StopHeight * float(stop);
    const Spot at{0, y + 14.6f, VestibuleEnd - 1.6f};
    scene.decorate(rod({-3.6f, 1.3f, 0}, {-3.6f, 2.4f, 0}, 0.12f, episode2::Bronze) +
                       rod({3.6f, 1.3f, 0}, {3.6f, 2.4f, 0}, 0.12f, episode2::Bronze),
                   at);
    Prop& board = scene.place(holder, plate(8, 2.6f, 0.4f, theme().panel, 0.1f), at);
    board.untouchable();
    board.decorate(codeSign(code).scaled(0.8f), {0, 0, -0.45f});
    put(board, cover, plate(8.6f, 3, 0.5f, theme().stone.shaded(1.1f), 0.1f), at.moved(0, 0, -0.6f))
        .slides({0, 3.4f, 0})
        .untouchable();
}

/// An arrow board: its stones in rows with a lamp at each stone's corner.
View& arrowBoard(Prop& holder, int board, std::span<const int> cells, int size, const char* camera, float below) {
    const float pitch = 2.3f, half = pitch * float(size - 1) / 2;
    holder.decorate(plate(pitch * float(size) + 1, pitch * float(size) + 1, 0.6f, theme().panel, 0.1f), {0, 0, 0.4f});
    View& close =
        holder.closeUp(camera, {pitch * float(size) + 2, pitch * float(size) + 2 + below}, Spot(0, -below / 2));
    const std::string p = "p" + std::to_string(board);
    for (int i = 0; i < size * size; ++i) {
        const float x = -half + pitch * float(i % size), y = half - pitch * float(i / size);
        Prop& stone = holder.place(p + "b" + std::to_string(i + 1),
                                   props::button(0.9f, arrowSign(cells[std::size_t(i)]).rolled(-45), 4),
                                   Spot(x, y, 0).rolled(45));
        // Its own outline: the boxes of stones turned on their points would reach over their neighbours.
        stone.slides({0, 0, 0.2f}).from(close).untouchable().touchShape();
        stone
            .place(p + "h" + std::to_string(i + 1), disc(0.22f, 0.12f, episode2::Jade.shaded(0.6f), 8),
                   Spot(0, 1.05f, -0.2f))
            .untouchable();
    }
    return close;
}

/// A lever in a slot, pulled from 0 to 1 along `way` on the screen.
Prop& slotLever(Place& on, std::string_view holder, std::string_view name, const Spot& at, Vec3 way, float factor,
                const View& from) {
    Prop& stand = put(on, holder, block({2.4f, 9, 1.6f}, theme().stone), at);
    stand.untouchable();
    Prop& lever = put(stand, name, Model{box({1.2f, 1.2f, 1.4f}, Accent, 0.15f)}, at.moved(0, 2, -1));
    lever.from(from);
    lever.slides(way * lever.fingerTravel(factor, {}, way)).touch(0.6f);
    return lever;
}

// Stop 1: the first board and the bolted door, the first hint lever behind it, and the secret niche.

void buildFirstStop(Scene& scene, View& cab) {
    const float y = StopHeight;
    const Landing landing = buildLanding(scene, cab, 1, "down1Zoom", "camHint", "down2Zoom", "camCross1",
                                         "cross1LeftZoom", "cross1RightZoom", false, true);
    hintBoard(scene, 1, "hider1Holder", "hint1Hider", L::phoneSolution1);
    // The left room: the 3 by 3 board on its stand, the key's niche under it.
    View& left = scene.view("camDoorBottom", {-11, y, CrossEnd + 6}, {-11, y + 9, RoomEnd});
    const Spot stand{-11, y, RoomEnd - 4};
    Prop& down = scene.place("p1HolderDown", block({9, 16, 2}, theme().stone), stand);
    down.untouchable();
    Prop& holder = put(down, "p1Holder", {}, stand.moved(0, 11, -1.2f));
    holder.untouchable();
    View& close = arrowBoard(holder, 1, L::puzzle1, 3, "camPuzzle1", 5);
    left.zoomArea("p1Zoom", stand.moved(0, 10, -1.5f), {9, 12, 2});
    put(down, "item1Hider", plate(3, 2.4f, 0.4f, theme().stone.shaded(1.1f), 0.08f), stand.moved(0, 5.4f, -1.4f))
        .slides({0, -2.6f, 0})
        .untouchable();
    scene.place("item_key1", props::key(polygon(4, 0.8f)), stand.moved(0, 5.4f, -1.2f))
        .item(L::itemKinds[L::Items::Key1])
        .from(close);
    // The right room: the door with its bolt, and behind it the first hint lever.
    View& right = scene.view("camRightDoor", {11, y, RoomEnd - 14}, {11, y + 9, RoomEnd});
    const Spot doorAt{11, y, RoomEnd};
    Prop& door = scene.place("door3", props::door(10, 16), doorAt.moved(0, 0, -0.4f));
    door.glides({0, DoorRise, 0}).untouchable();
    const Spot boltAt = doorAt.moved(3, 11, -1);
    door.from(right);
    const float across = put(door, "empD1_1", {}, boltAt).untouchable().fingerTravel(0.2f, {}, Vec3::right);
    const float up = put(door, "empD1_2", {}, boltAt).untouchable().fingerTravel(0.17f, {}, Vec3::up);
    // Each leg as long as the finger's drag along it: the across legs a quarter of the value, the upright one half,
    // as the finger measured them.
    const float a = across * 0.25f, b = up * 0.5f;
    put(door, "empD1_3", stroke({{0, 0}, {-a, 0}, {-a, -b}, {-2 * a, -b}}, 0.5f, 0.2f, theme().panel),
        boltAt.moved(0, 0, 0.2f))
        .untouchable();
    put(door, "empD1_4", {}, boltAt).untouchable();
    Prop& bolt = put(door, "door1Mover", Model{box({1, 1, 0.8f}, Accent, 0.15f)}, boltAt.moved(0, 0, -0.3f));
    bolt.moves(
            [a, b](float v) {
                if (v < 0.25f) return Spot(-a * v / 0.25f, 0, 0);
                if (v < 0.75f) return Spot(-a, -b * (v - 0.25f) / 0.5f, 0);
                return Spot(-a - a * (v - 0.75f) / 0.25f, -b, 0);
            },
            // Keyed finely, so that the track turns its corners sharply.
            400)
        .touch(0.6f)
        .from(right);
    right.zoomArea("rightHintBottomZoom", doorAt.moved(0, 8, 1), {9, 15, 2});
    View& leverRoom = scene.view("callever1", {11, y, RoomEnd + 3}, {11, y + 8, RoomEnd + 20});
    room(scene, y, 1, 22, RoomEnd + 2, RoomEnd + 20, {}, 41);
    slotLever(scene, "downLeverHolder", "leverHint1", Spot(7, y, RoomEnd + 16), Vec3::up, 0.35f, leverRoom);
    scene.via("camHAction", {0, y + 12, ShaftFront + 5}, {0, y + 17, VestibuleEnd});
    props::pot(scene, "pot6", Spot(16, y, RoomEnd + 17)).from(leverRoom);

    // The secret niche in the well's front wall, on the pier right of the landing's opening, where whoever stands in
    // the car sees it face on: its cover bears the fourth sign four times.
    const Spot niche = Spot(9, y + 9.5f, ShaftFront - 0.6f);
    scene.decorate(block({3.8f, 5.4f, 0.6f}, theme().panel), niche.moved(0, -2.7f, 0.3f));
    Prop& cover =
        scene.place("note3Hider", plate(4, 4.4f, 0.5f, theme().stone.shaded(1.1f), 0.1f), niche.moved(0, 0, -0.2f));
    cover.slides({0, 4.8f, 0}).untouchable();
    for (std::size_t k = 0; k < L::phoneSolutionSecret.size(); ++k)
        cover.decorate(dialSign(L::phoneSolutionSecret[k], episode2::Jade)
                           .scaled(1.1f)
                           .at(k % 2 ? 0.9f : -0.9f, k < 2 ? 0.9f : -0.9f, -0.55f));
    cab.zoomArea("downSZoom", niche.moved(0, 0, -0.5f), {5, 5, 1});
    View& secret = scene.view("camSecret", niche.moved(-3, -4, -9).position, niche.position);
    scene.place("note3", props::note(), niche.moved(0, -1, -0.1f)).from(secret);
    scene.place("note3Lid", plate(3.8f, 0.6f, 1, theme().trim, 0.05f), niche.moved(0, -2.8f, -0.4f)).untouchable();
    scene.via("camSecretAction", {0, y + 12, EyeBack + 20}, niche.position);

    scene.place("note1", props::note(), Spot(-5, y + 2, CrossEnd - 11).facing(15).tilted(50)).from(*landing.cross);
    scene.decorate(block({4, 2, 3}, theme().stone), Spot(-5, y, CrossEnd - 10.5f).facing(15));
    props::pot(scene, "pot8", Spot(6, y, CrossEnd - 6)).from(*landing.cross);
    props::pot(scene, "pot39", Spot(-18, y, RoomEnd - 6)).from(left);
}

/// A door with its key slots in two steles before the wall, to either side of the way through.
void keyDoor(Scene& scene, const char* doorName, const Spot& at, const View& from,
             std::initializer_list<std::pair<const char*, const char*>> slots) {
    scene.place(doorName, props::door(10, 16), at.moved(0, 0, -0.4f)).glides({0, DoorRise, 0}).untouchable();
    for (float side : {-1.0f, 1.0f}) scene.decorate(episode2::stele(4, 12), at.moved(side * 7, 0, -4));
    int k = 0;
    for (auto [area, model] : slots) {
        const float side = k % 2 == 0 ? -1.0f : 1.0f;
        const Spot slot = at.moved(side * 7, 8.5f - 3.5f * float(k / 2), -4.8f);
        scene.place(model, props::key(polygon(4, 0.8f)), slot.moved(0, 0, -0.2f)).untouchable();
        scene.place(area, props::socket(polygon(4, 1)), slot).from(from);
        ++k;
    }
}

// Stop 2: the door of two keys before the second hint lever, and a shrine with the second note.

void buildSecondStop(Scene& scene, View& cab) {
    const float y = 2 * StopHeight;
    buildLanding(scene, cab, 2, "mid1Zoom", "camHint2", "middle2Zoom", "camCross2", "cross21LeftZoom",
                 "cross21RightZoom", true, false);
    hintBoard(scene, 2, "hider2Holder", "hint2Hider", L::phoneSolution2);
    View& left = scene.view("camUpLeft", {-11, y, RoomEnd - 27}, {-11, y + 10, RoomEnd});
    keyDoor(scene, "doorUp", {-11, y, RoomEnd}, left, {{"itemLeftPlace", "item1Placed"}, {"itemRight", "item2Placed"}});
    left.zoomArea("h2Zoom", Spot(-11, y + 8, RoomEnd + 1), {9, 15, 2});
    View& leverRoom = scene.view("camUpHint", {-11, y, RoomEnd + 3}, {-11, y + 8, RoomEnd + 20});
    room(scene, y, -22, -1, RoomEnd + 2, RoomEnd + 20, {}, 42);
    slotLever(scene, "midLeverHolder", "leverHint2", Spot(-11, y, RoomEnd + 16), Vec3::up, 0.35f, leverRoom);
    props::pot(scene, "pot42", Spot(-15, y, RoomEnd + 16)).from(leverRoom);
    View& right = scene.view("camRightDoorUp", {11, y, CrossEnd + 6}, {11, y + 8, RoomEnd});
    scene.decorate(episode2::shrine(12, 10), {11, y, RoomEnd - 6});
    scene.place("note2", props::note(), Spot(11, y + 3, RoomEnd - 13).tilted(50)).from(right);
    scene.decorate(block({4, 2.5f, 3}, theme().stone), {11, y, RoomEnd - 12.5f});
    props::pot(scene, "pot43", Spot(15, y, RoomEnd - 8)).from(right);
}

// Stop 3: the rotor room behind the door of two keys with the second board, and the door of three keys before the
// third board.

void buildThirdStop(Scene& scene, View& cab) {
    const float y = 3 * StopHeight;
    buildLanding(scene, cab, 3, "mid3Zoom", "camHint3", "middle3Zoom", "camCross3", "cross3LeftZoom", "cross3RightZoom",
                 true, true);
    hintBoard(scene, 3, "hider3Holder", "hint3Hider", L::phoneSolution3);

    View& left = scene.view("camDoorUp1", {-11, y, RoomEnd - 27}, {-11, y + 10, RoomEnd});
    keyDoor(scene, "doorUpLeft", {-11, y, RoomEnd}, left,
            {{"itemPlaceUp1", "itemUpPlaced1"}, {"itemPlaceUp2", "itemUpPlaced2"}});
    left.zoomArea("rotationDoorZoom", Spot(-11, y + 8, RoomEnd + 1), {9, 15, 2});
    constexpr float RotorZ = RoomEnd + 26;
    View& rotorView = scene.view("camRotator", {-11, y, RotorZ - 14}, {-11, y + 10, RotorZ});
    room(scene, y, -22, -1, RoomEnd + 2, RotorZ, {-11}, 43);
    const Spot hub{-11, y + 9, RotorZ - 0.6f};
    Prop& door = scene.place("interactDoor1", plate(16, 16, 0.6f, theme().stone.shaded(0.9f), 0.1f), hub);
    door.glides({0, -19, 0}).untouchable();
    const float radii[] = {2.2f, 4.2f, 6.2f};
    const char* rings[] = {"rotoauto1", "rotoauto2", "rotoauto3"};
    for (int k = 0; k < 3; ++k) {
        Shape band = ring(radii[k] - 1, radii[k], 0.4f, theme().stone.shaded(1.2f), 24) +
                     box({0.5f, 0.9f, 0.2f}, episode2::Jade, 0.05f).at(0, radii[k] - 0.5f, -0.3f);
        put(door, rings[k], Model{band}, hub.moved(0, 0, -0.5f)).orient(Vec3::up, -towardsViewer).untouchable();
    }
    put(door, "roto1", props::dial(1.1f, Vec3::up), hub.moved(0, 0, -0.8f))
        .orient(Vec3::up, -towardsViewer)
        .from(rotorView);
    // Behind the door, the second board on its stand, the key under it.
    const Spot stand{-11, y, RotorZ + 8};
    room(scene, y, -20, -2, RotorZ + 1, RotorZ + 12, {}, 44);
    Prop& p2Down = scene.place("p2HolderDown", block({9, 16, 2}, theme().stone), stand);
    p2Down.untouchable();
    Prop& p2 = scene.place("p2Holder", {}, stand.moved(0, 11, -1.2f));
    p2.untouchable();
    View& close2 = arrowBoard(p2, 2, L::puzzle2, 4, "camPuzzle2", 5);
    // Behind the dial, which rides down with the door before the zoom opens.
    rotorView.zoomArea("puzzle2Zoom", hub.moved(0, 0, 0.6f), {12, 14, 2});
    put(p2Down, "item3Hider", plate(3, 2.4f, 0.4f, theme().stone.shaded(1.1f), 0.08f), stand.moved(0, 4.4f, -1.4f))
        .slides({0, -2.6f, 0})
        .untouchable();
    scene.place("item_key3", props::key(polygon(4, 0.8f)), stand.moved(0, 4.4f, -1.2f))
        .item(L::itemKinds[L::Items::Key3])
        .from(close2);
    props::pot(scene, "pot47", Spot(-17, y, RoomEnd + 14)).from(rotorView);

    View& right = scene.view("camUpTripleDoor", {11, y, RoomEnd - 27}, {11, y + 10, RoomEnd});
    keyDoor(scene, "doorUpRight", {11, y, RoomEnd}, right,
            {{"itemPlaceUp2_1", "itemUpPlaced2_1"},
             {"itemPlaceUp2_2", "itemUpPlaced2_2"},
             {"itemPlaceUp2_3", "itemUpPlaced2_3"}});
    right.zoomArea("p3Zoom", Spot(11, y + 8, RoomEnd + 1), {9, 15, 2});
    room(scene, y, 1, 22, RoomEnd + 2, RoomEnd + 22, {}, 45);
    const Spot stand3{11, y, RoomEnd + 18};
    Prop& p3Down = scene.place("p3HolderDown", block({14, 19, 2}, theme().stone), stand3);
    p3Down.untouchable();
    Prop& p3 = scene.place("p3Holder", {}, stand3.moved(0, 12, -1.2f));
    p3.untouchable();
    View& close3 = arrowBoard(p3, 3, L::puzzle3, 5, "camPuzzleRightTop", 6);
    put(p3Down, "item2Hider", plate(4, 2.6f, 0.4f, theme().stone.shaded(1.1f), 0.08f), stand3.moved(0, 4.2f, -1.6f))
        .slides({0, -2.8f, 0})
        .untouchable();
    Prop& lever3 =
        put(p3Down, "leverHint3", Model{box({1.2f, 1.2f, 1.2f}, Accent, 0.15f)}, stand3.moved(1, 4.2f, -1.2f));
    lever3.from(close3);
    lever3.slides({-lever3.fingerTravel(0.42f, {}, Vec3::right), 0, 0}).touch(0.5f);
    // Before the door, where the way to the third board does not cover it.
    props::pot(scene, "pot49", Spot(15, y, RoomEnd - 8)).from(right);
}

// Stop 0: the flooded hall of the portal.

void buildFoot(Scene& scene, View& cab) {
    room(scene, 0, -9, 9, ShaftFront + 3, VestibuleEnd, {0}, 50);
    room(scene, 0, -24, 24, VestibuleEnd + 2, 70, {}, 51);
    View& hall = scene.view("camPortal", {0, 0, ShaftFront + 8}, {0, 9, 50});
    cab.zoom("down0Zoom", {0, 0, ShaftFront + 8}, {0, View::EyeHeight, EyeBack});
    episode2::portal(hall, Spot(0, 0, 52), {.placedKey = "portalKeyPlaced", .ringLeadsOut = true});
    // The key that wakes the ring, once it stands in its socket, leads through the ring as the ring itself does.
    scene["portalKeyPlaced"].touchShape().from(hall).forwardsTo("Portal");
    props::pot(scene, "pot54", Spot(-14, 0, 44)).from(hall);
    // A drum of a fallen column lies in the flood beside the dais.
    scene.place("Cube", block({5, 4, 5}, theme().stone.shaded(0.85f)), Spot(12, -1.5f, 58).yawed(20)).untouchable();
    props::pot(scene, "pot67", Spot(15, 0, 40)).from(hall);
}

} // namespace

template <>
void buildLevelScene<71>() {
    Scene scene(71, Level71::bindings, episode2::jungle);
    episode2::sky(scene, 0, 71);
    buildShaft(scene);
    const CarViews car = buildCar(scene);
    buildFirstStop(scene, *car.cab);
    buildSecondStop(scene, *car.cab);
    buildThirdStop(scene, *car.cab);
    buildFoot(scene, *car.cab);
    scene.finish();
}

} // namespace tolvane
