#include "engine/math/Functions.h"
#include "engine/math/Random.h"
#include "levels/episode3/47/Level47.h"
#include "scenery/Accent.h"
#include "scenery/Ambience.h"
#include "scenery/Scenery.h"
#include "scenery/episodes/Episode3.h"
#include "scenery/world/Buildings.h"
#include "scenery/world/Landforms.h"
#include "scenery/world/Weathering.h"

#include <algorithm>

// A bell road up the side of a frozen fall. From the snow at its foot a stair climbs to a terrace, shut by a slate
// door whose little bell swings the peal that its two bell keys want; beyond it a second door takes the peal of the
// shape laid in its socket, which its own bell swings, and then a gate with a great lever on each leaf lets one up to
// the upper terrace. There the left chapel's door opens to its two levers, and a gallery behind it looks on the four
// rings of the great bell, each turned by a lever; the right chapel is sealed by a fall of ice, and inside it a table
// plays on its two keys the peal of any shape laid on it, and the bell controller beside it, rung with all three
// peals, gives up the portal's key. A gate of ten dials, whose arrows must all follow its copper line, keeps the
// bell's rope; four strokes of the bell shake the drifts off the way down to the portal.
namespace tolvane {
namespace {

using namespace solids;
using Level = Level47;

/// The foot, the first terrace and the upper terrace, by height.
constexpr float Terrace = 6, Upper = 14;
constexpr float TerraceFront = 26, FirstDoorZ = 60, SecondDoorZ = 110, GateZ = 150, UpperFront = 162;
constexpr float DoorWidth = 9, DoorHeight = 13, GateWidth = 16, GateHeight = 18;
/// The chapels stand either side of the upper terrace, their doors turned to the way up and across it, so that the
/// head of the stair sees both of them and the bell gate between.
constexpr float ChapelX = 14, ChapelZ = 196, ChapelTurn = 60, ChapelDoorWidth = 9, ChapelDoorHeight = 13;
constexpr float BellGateZ = 234, BellZ = 262, BellTop = Upper + 26, PortalZ = 306;
constexpr float BellRadius = 6.5f, BellHeight = 12;
constexpr float KeyRadius = 0.8f;

Spot at(float x, float y, float z) {
    return Spot(x, y, z).facing(north);
}

/// Late in the afternoon: the sun low in the west behind the walker's left shoulder, gilding the fronts of the doors
/// and the bells, and the sky going gold over the fall.
Theme lateAfternoon() {
    Theme colors = episode3::frost;
    colors.horizon = Color::hex(0xf2cf94);
    colors.zenith = Color::hex(0x46658c);
    colors.clouds = 0.3f;
    colors.fogDensity = 0.003f;
    // The snow and the slate in shade stay cool under the warm sun.
    colors.skyLight = {0.46f, 0.52f, 0.66f};
    colors.groundLight = {0.56f, 0.54f, 0.58f};
    colors.sunDirection = {-0.72f, 0.28f, -0.55f};
    colors.sun = {0.98f, 0.74f, 0.46f};
    return colors;
}

/// The middle of a chapel's doorway on the floor, facing out of it: the left chapel's for `side` -1, the right's for 1.
Spot chapelFront(float side) {
    return Spot(side * ChapelX, Upper, ChapelZ).facing(side * ChapelTurn);
}

/// A point of a chapel's floor plan, `across` its front and `in` from its doorway, `up` from the floor.
Vec3 inChapel(const Spot& front, float across, float up, float in) {
    return front.moved(across, up, in).position;
}

/// A chapel of slate slabs under a copper cone, its doorway at the middle of its front and its floor open inside. One
/// that opens on a gallery at its back has no back wall.
Shape chapel(float depth, bool openBack = false) {
    constexpr float Half = 13, Height = 16;
    const float side = Half - ChapelDoorWidth / 2;
    return episode3::wall(side, Height, 2.5f).at(ChapelDoorWidth / 2 + side / 2, 0, 0).withMirror() +
           block({ChapelDoorWidth + 2, Height - ChapelDoorHeight, 2.5f}, theme().stone).at(0, ChapelDoorHeight, 0) +
           episode3::wall(depth, Height, 2.5f).yawed(90).at(Half + 1.2f, 0, depth / 2).withMirror() +
           (openBack ? Shape() : episode3::wall(Half * 2 + 2.5f, Height, 2.5f).at(0, 0, depth + 1.2f)) +
           cone(12, Half * 1.35f, 1.5f, 10, episode3::Verdigris).at(0, Height, depth / 2) +
           episode3::drumTower(2.6f, Height + 6).at(Half + 1, 0, 0).withMirror();
}

/// A copper bell hanging from its crown at y = 0, its mouth `height` below, `radius` wide.
Shape bell(float radius, float height, Paint paint = episode3::Verdigris) {
    const std::vector<Vec2> profile{{radius * 1.02f, -height},
                                    {radius * 0.98f, -height * 0.93f},
                                    {radius * 0.74f, -height * 0.7f},
                                    {radius * 0.6f, -height * 0.38f},
                                    {radius * 0.56f, -height * 0.12f},
                                    {radius * 0.34f, -height * 0.02f},
                                    {0.01f, 0}};
    return lathe(16, profile, paint) +
           ring(radius * 0.8f, radius * 1.04f, height * 0.05f, episode3::Brass, 16)
               .tilted(90)
               .at(0, -height * 0.95f, 0) +
           ball(radius * 0.16f, theme().metal).at(0, -height * 0.96f, 0) +
           box({radius * 0.3f, height * 0.1f, radius * 0.3f}, theme().metal).at(0, height * 0.05f, 0);
}

/// A peal swung on a bell: for each stroke the bell goes out to the side of the key that it asks for, and back.
template <std::size_t N>
auto pealSwing(const std::array<int, N>& peal, float angle = 28) {
    return [peal, angle](float value) {
        const int stroke = std::min(int(value * float(N)), int(N) - 1);
        const float within = value * float(N) - float(stroke);
        const float side = peal[std::size_t(stroke)] == 1 ? 1.0f : -1.0f;
        return Spot().rolled(side * angle * maths::sin(Pi * within));
    };
}

/// The sign on a bell key: an arrow to the side of its bell, left for the first and right for the second.
Shape keySign(int bell) {
    return glyphs::arrow(theme().ink).rolled(bell == 0 ? -90.0f : 90.0f).scaled(0.5f);
}

/// A bell key that goes in and comes out again with each press.
Prop& bellKey(Place& on, std::string_view name, const Spot& spot, const Shape& sign, const View& view) {
    on.decorate(props::buttonFrame(KeyRadius), spot);
    Prop& key = on.place(name, props::button(KeyRadius, sign), spot);
    key.moves([](float value) { return Spot(0, 0, 0.35f * maths::sin(Pi * value)); });
    // Touched on itself and its own narrow margin: a wider box would reach over the page and the slab beside it.
    key.from(view);
    return key;
}

/// A brass gem that a slate shutter uncovers as it slides down: the door's count and the table's lights.
Prop& shutteredLamp(Place& on, std::string_view name, const Spot& spot, const Shape& gem) {
    on.decorate(gem.at(0, 0, -0.1f) + rim(rectangle(1.3f, 1.3f), 0.15f, 0.3f, episode3::Verdigris), spot);
    Prop& shutter = on.place(name, box({1.2f, 1.2f, 0.25f}, theme().trim, 0.05f), spot.moved(0, 0, -0.35f));
    shutter.slides({0, -1.3f, 0}).untouchable();
    return shutter;
}

/// The shape of each of the three, as it lies in a socket or stands on a lamp.
Shape shapeOf(Level::Shape shape, float size, Paint paint) {
    switch (shape) {
    case Level::Shape::Circle: return disc(size * 0.55f, 0.4f, paint, 20);
    case Level::Shape::Triangle: return plate(polygon(3, size * 0.7f), 0.4f, paint, 0.05f);
    default: return plate(rectangle(size, size), 0.4f, paint, 0.05f);
    }
}

/// A slate token with a brass shape on it, one of the three that the doors and the table take.
Model token(Level::Shape shape) {
    return touchable(plate(polygon(8, 1.3f), 0.35f, theme().stone, 0.08f) +
                         shapeOf(shape, 1.2f, shining(episode3::Brass)).at(0, 0, -0.3f),
                     0.8f);
}

void buildLand(Scene& scene) {
    Terrain land = episode3::ground({0, 120}, 300, 47);
    land.pad({0, 0, 8}, 40, 40);
    land.path({{0, 0, -60}, {0, 0, -20}, {0, 0, TerraceFront - 2}});
    scene.decorate(episode3::dress(land, 30));
    // The first terrace: a shelf of slate along the fall, stepped up from the snow, and the upper terrace above it.
    scene.decorate(layered(block({60, Terrace, GateZ + 10 - TerraceFront}, theme().stone), 2, 3),
                   at(0, 0, (TerraceFront + GateZ + 10) / 2));
    for (int step = 0; step < 4; ++step)
        scene.decorate(block({10, Terrace * float(step + 1) / 4, 2}, theme().trim),
                       at(0, 0, TerraceFront - 7 + 2 * float(step)));
    // The terrace's face is slabs of slate set on end either side of the stair, and a pillar under copper stands at
    // each side of its head, so that the way up is seen from the snow.
    for (float side : {-1.0f, 1.0f}) {
        scene.decorate(episode3::wall(24, Terrace + 2, 2), at(side * 18, 0, TerraceFront - 0.6f));
        scene.decorate(episode3::column(7, 2.4f), at(side * 6.6f, Terrace, TerraceFront + 1.2f));
    }
    scene.decorate(layered(block({110, Upper, PortalZ + 20 - UpperFront}, theme().stone), 3, 4),
                   at(0, 0, (UpperFront + PortalZ + 20) / 2));
    scene.decorate(buildings::paving(56, GateZ - TerraceFront - 4), at(0, Terrace + 0.05f, (TerraceFront + GateZ) / 2));
    scene.decorate(buildings::paving(104, PortalZ - UpperFront), at(0, Upper + 0.05f, (UpperFront + PortalZ) / 2 + 6));
    // Walls of slate along both sides of the first terrace; the fall hangs frozen on the cliff to the left.
    for (float x : {-30.0f, 30.0f})
        scene.decorate(episode3::wall(GateZ - TerraceFront - 10, 9, 3).yawed(90),
                       at(x, Terrace, (TerraceFront + GateZ) / 2));
    scene.decorate(landforms::cliff(200, 70, 47).yawed(-90).at(-62, 0, 170) +
                       episode3::frozenFall(26, 60, 4).yawed(-90).at(-61, 68, 110) +
                       landforms::cliff(200, 60, 48).yawed(90).at(66, 0, 200),
                   {});
    scene.decorate(episode3::frozenFall(20, 40, 6).at(0, 62, PortalZ + 30) +
                       landforms::cliff(160, 64, 49).at(0, 0, PortalZ + 40),
                   {});
    episode3::sky(scene, north, 47);
    scene.emit(episode3::snowfall(90), at(0, 50, 120));
    ambience::birds(scene, at(-30, 90, 220), 40, theme().ink);
}

/// The foot of the road: the stair up to the first terrace, the bell road's first post with the first page in its
/// copper box, and a pot by the foot of the terrace's wall.
View& buildFoot(Scene& scene) {
    View& main = scene.view("camMain", {0, 0, -6}, {0, 8, FirstDoorZ});
    // Where the road leaves the snow a slate post carries a little bell under a copper hood, as every post of a bell
    // road does, and a copper box on its shoulder, open, in which the first page was left.
    const Spot post = at(-4.5f, 0, 13).yawed(-20);
    scene.decorate(layered(block({1.4f, 5.2f, 1.4f}, theme().stone), 1, 3) +
                       episode3::copperBand(1.5f).at(0, 4.4f, -0.75f) +
                       box({2.8f, 0.3f, 1.8f}, episode3::Verdigris, 0.05f).at(0, 2.3f, -1.6f) +
                       box({2.8f, 0.7f, 0.2f}, episode3::Verdigris, 0.05f).at(0, 2.6f, -2.45f) +
                       box({0.2f, 0.7f, 1.8f}, episode3::Verdigris, 0.05f).at(1.35f, 2.6f, -1.6f) +
                       box({0.2f, 0.7f, 1.8f}, episode3::Verdigris, 0.05f).at(-1.35f, 2.6f, -1.6f) +
                       rod({0, 4.9f, 0}, {1.9f, 4.9f, 0}, 0.12f, episode3::Brass) +
                       prism(12, 0.75f, 0.4f, episode3::Verdigris).at(1.8f, 5.0f) + bell(0.5f, 0.9f).at(1.8f, 4.95f) +
                       episode3::drift(5, 2).scaled({1, 0.5f, 1}).at(0.8f, 0, 1.2f),
                   post);
    scene.place("note1", props::note(), post.moved(0, 2.55f, -1.6f).tilted(70)).from(main);
    props::pot(scene, "pot8", at(11, 0, TerraceFront - 3.5f)).from(main);
    scene.decorate(
        episode3::fir(3).at(-22, 0, 2) + episode3::fir(5).at(20, 0, 8) + episode3::drift(14, 4).at(14, 0, 18), {});
    return main;
}

/// The first door: its two bell keys, the four lamps that count their strokes, and the little bell above, which the
/// brass button beside the door sets swinging with the door's peal.
std::pair<View*, View*> buildFirstDoor(Scene& scene, View& main) {
    View& mid = scene.view("camFirstMid", {0, Terrace, 32}, {0, Terrace + 6, FirstDoorZ});
    main.zoom("platform1LeftZoom", {0, Terrace, 32});
    const Spot front = at(0, Terrace, FirstDoorZ);
    scene.decorate(episode3::gateway(DoorWidth, DoorHeight + 0.6f) +
                       episode3::wall(20, 12, 3).at(DoorWidth / 2 + 14, 0, 1).withMirror(),
                   front.moved(0, 0, 0.5f));
    View& bells = scene.view("camBells", {0, Terrace, FirstDoorZ - 16}, {0, Terrace + 6, FirstDoorZ});
    mid.zoomArea("bells1Zoom", front.moved(0, DoorHeight / 2, -1.5f), {DoorWidth, DoorHeight, 2});
    Prop& door = scene.place("doorFirst", block({DoorWidth, DoorHeight, 1.2f}, theme().stone), front.moved(0, 0, 0.2f));
    door.glides({0, DoorHeight + 6, 0}).untouchable();
    door.decorate(episode3::copperBand(DoorWidth).at(0, DoorHeight - 1.2f, -0.65f) +
                  episode3::copperBand(DoorWidth).at(0, 0.4f, -0.65f));
    Prop& holder = door.place("buttonHolderStart", plate(6, 2.6f, 0.3f, theme().panel, 0.1f), Spot(0, 4.5f, -0.6f));
    holder.untouchable();
    bellKey(holder, "doorStartLeft", Spot(-1.5f, 0, -0.2f), keySign(0), bells);
    bellKey(holder, "doorStartRight", Spot(1.5f, 0, -0.2f), keySign(1), bells);
    for (int i = 0; i < 4; ++i)
        shutteredLamp(door, numbered("hStart", i + 1), Spot(-2.4f + 1.6f * float(i), 7.2f, -0.7f),
                      disc(0.45f, 0.2f, shining(episode3::Brass), 12));
    // The bell hangs in a bracket over the door's middle, seen swinging to the side of each key in turn.
    const Shape bracket = rod({0, 0, 0}, {0, 0, -1.6f}, 0.15f, episode3::Verdigris) +
                          rod({-1.4f, 0, -1.6f}, {1.4f, 0, -1.6f}, 0.15f, episode3::Verdigris);
    Prop& hanger1 = door.place("empBell1", {}, Spot(0, DoorHeight - 2.2f, -2.2f));
    hanger1.untouchable();
    hanger1.decorate(bracket.at(0, 0, 1.6f));
    hanger1.place("bell1", bell(1.1f, 2.2f)).moves(pealSwing(Level::FirstDoorPeal)).untouchable();
    Prop& hanger2 = door.place("empBell2", {}, Spot(0, DoorHeight - 0.6f, -0.7f));
    hanger2.untouchable();
    hanger2.decorate(episode3::gear(0.9f, 10, 0.3f));
    // The brass button that rings the bell, on a post at the door's right.
    const Spot post = at(5.6f, Terrace, FirstDoorZ - 2.5f);
    scene.decorate(
        layered(block({1.8f, 5, 1.8f}, theme().stone), 1, 2) + episode3::copperBand(1.8f).at(0, 4.4f, -0.95f), post);
    scene.decorate(props::buttonFrame(0.7f), post.moved(0, 5.1f, -0.4f).tilted(-50));
    scene
        .place("triHintButton", props::button(0.7f, glyphs::triangle(theme().ink).scaled(0.5f)),
               post.moved(0, 5.1f, -0.4f).tilted(-50))
        .from(bells)
        .touch(0.5f);
    scene.place("Cube", {}, at(0, -40, 0)).untouchable();
    // Through the door once it is open, the road goes on to the second door.
    scene.via("camFirstVia", {0, Terrace + 12, FirstDoorZ - 4}, {0, Terrace + 10, SecondDoorZ});
    scene.via("camDoorAction2", {-6, Terrace + 12, FirstDoorZ - 20}, {0, Terrace + 8, FirstDoorZ});
    props::pot(scene, "pot1", at(-8, Terrace, 44)).from(mid);
    return {&mid, &bells};
}

/// The second door: a socket for a shape, and above it the bell that swings the peal of the shape laid in it, with a
/// lamp for each shape whose peal it has heard.
View& buildSecondDoor(Scene& scene, View& mid, View& bells) {
    View& platform = scene.view("camPlatform1", {0, Terrace, 76}, {0, Terrace + 6, SecondDoorZ});
    // Through the open door from before it, or from the terrace.
    bells.zoom("platform1RightZoom", {0, Terrace, 76}).alsoFrom(mid);
    View& gate = scene.view("camGate1", {0, Terrace, SecondDoorZ - 13}, {0, Terrace + 6, SecondDoorZ});
    platform.zoom("door2Zoom", {0, Terrace, SecondDoorZ - 13});
    scene.place("item_CirclePickup", token(Level::Shape::Circle), at(-2.5f, Terrace + 0.2f, 90).tilted(90))
        .item(Level::itemKinds[Level::Items::CirclePickup])
        // Each token lying on the ground is touched on itself: a box in the turned axes of its slot stands over
        // what lies round it.
        .untouchable()
        .touchShape()
        .from(platform);
    props::pot(scene, "pot2", at(9, Terrace, 90)).from(platform);
    const Spot front = at(0, Terrace, SecondDoorZ);
    scene.decorate(episode3::gateway(DoorWidth, DoorHeight + 0.6f) +
                       episode3::wall(20, 12, 3).at(DoorWidth / 2 + 14, 0, 1).withMirror(),
                   front.moved(0, 0, 0.5f));
    Prop& door =
        scene.place("doorSecond", block({DoorWidth, DoorHeight, 1.2f}, theme().stone), front.moved(0, 0, 0.2f));
    door.glides({0, DoorHeight + 6, 0}).untouchable();
    door.decorate(episode3::copperBand(DoorWidth).at(0, DoorHeight - 1.2f, -0.65f));
    // The bells of the door hang in a niche at its top: one at rest, and one for each shape to swing its peal.
    door.decorate(plate(4, 3.6f, 0.2f, theme().panel, 0.1f).at(0, 10.5f, -0.62f));
    const Spot hang = Spot(0, 12.1f, -1.2f);
    door.place("bellDoor2Off", bell(0.9f, 1.9f), hang).untouchable();
    door.place("circleHint", bell(0.9f, 1.9f) + disc(0.3f, 0.1f, shining(episode3::Brass), 12).at(0, -1.1f, -0.7f),
               hang)
        .moves(pealSwing(Level::CirclePeal))
        .untouchable();
    door.place("triangleHint",
               bell(0.9f, 1.9f) + plate(polygon(3, 0.4f), 0.1f, shining(episode3::Brass), 0).at(0, -1.1f, -0.7f), hang)
        .moves(pealSwing(Level::TrianglePeal))
        .untouchable();
    door.place("squareHint", bell(0.9f, 1.9f), hang).moves(pealSwing(Level::SquarePeal)).untouchable();
    Prop& holder = door.place("buttonHolder2", plate(7, 4.4f, 0.3f, theme().panel, 0.1f), Spot(0, 6.4f, -0.6f));
    holder.untouchable();
    for (int side = 0; side < 2; ++side) {
        const float x = side == 0 ? -2.2f : 2.2f;
        bellKey(holder, side == 0 ? "door2Left" : "door2Right", Spot(x, -0.8f, -0.2f), keySign(side), gate);
        // A copper collar round each key comes forward while a shape lies in the socket, as the keys are live.
        holder
            .place(side == 0 ? "buttonDoor1" : "buttonDoor2",
                   ring(KeyRadius * 1.3f, KeyRadius * 1.6f, 0.3f, episode3::Verdigris, 16), Spot(x, -0.8f, -0.1f))
            .slides({0, 0, -0.35f})
            .untouchable();
    }
    // The lamps of the two shapes: dark slate until the door has heard its peal, bright brass after.
    const Spot circleLamp(-2.2f, 1.2f, -0.3f), triangleLamp(2.2f, 1.2f, -0.3f);
    holder.place("circleOff", shapeOf(Level::Shape::Circle, 1.1f, theme().trim), circleLamp).untouchable();
    holder.place("circleOn", shapeOf(Level::Shape::Circle, 1.1f, shining(episode3::Brass)), circleLamp).untouchable();
    holder.place("triangleOff", shapeOf(Level::Shape::Triangle, 1.1f, theme().trim), triangleLamp).untouchable();
    holder.place("triangleOn", shapeOf(Level::Shape::Triangle, 1.1f, shining(episode3::Brass)), triangleLamp)
        .untouchable();
    // The socket stands on a post before the door, which rises clear of it.
    const Spot post = front.moved(0, 0, -3.6f);
    scene.decorate(layered(block({2.8f, 3.4f, 2.4f}, theme().stone), 1.1f, 8) +
                       episode3::copperBand(2.8f).at(0, 2.8f, -1.25f),
                   post);
    const Spot socket = post.moved(0, 3.5f, 0).tilted(60);
    // Touched where it is drawn: a box, tilted with the socket, would stand over the token lying before the post.
    scene.place("placeKey2", props::closeSocket(polygon(8, 1.5f)), socket).from(gate);
    for (const auto& [name, shape] :
         {std::pair{"circlePlaced", Level::Shape::Circle}, std::pair{"trianglePlaced", Level::Shape::Triangle}})
        scene.place(name, token(shape).shape, socket.moved(0, 0, -0.2f)).untouchable();
    scene.place("item_TriPickup", token(Level::Shape::Triangle), at(3.2f, Terrace + 0.2f, SecondDoorZ - 4).tilted(90))
        .item(Level::itemKinds[Level::Items::TriPickup])
        .untouchable()
        .touchShape()
        .from(gate);
    return gate;
}

/// The gate at the end of the first terrace: a great lever on each leaf, the left pulled down and the right pushed
/// up, and behind it the stair to the upper terrace.
View& buildGate(Scene& scene, View& from) {
    View& gate = scene.view("camBigDoor", {0, Terrace, GateZ - 21}, {0, Terrace + 8, GateZ});
    scene.via("goThirdGateZoom", 0, {0, Terrace + 12, SecondDoorZ - 2}, {0, Terrace + 8, GateZ});
    from.zoom("goThirdGateZoom", {0, Terrace, GateZ - 21});
    const Spot front = at(0, Terrace, GateZ);
    scene.decorate(episode3::gateway(GateWidth, GateHeight + 0.6f) +
                       episode3::wall(18, 16, 4).at(GateWidth / 2 + 12, 0, 1).withMirror(),
                   front.moved(0, 0, 0.6f));
    const char* leaves[2] = {"bigDoor1", "bigDoor2"};
    const char* levers[2] = {"leverBig1", "leverBig2"};
    for (int i = 0; i < 2; ++i) {
        const float s = i == 0 ? -1.0f : 1.0f;
        Prop& leaf = scene.place(leaves[i], {}, front.moved(s * GateWidth / 2, 0, 0.2f));
        // The leaves stand a little apart, so that their edges swing clear of each other.
        leaf.decorate(block({GateWidth / 2 - 0.4f, GateHeight, 0.9f}, theme().trim).at(-s * (GateWidth / 4 - 0.2f), 0) +
                      episode3::copperBand(GateWidth / 2).at(-s * GateWidth / 4, GateHeight - 2, -0.5f) +
                      episode3::copperBand(GateWidth / 2).at(-s * GateWidth / 4, 1, -0.5f));
        leaf.swings(-s * 100, Vec3::up).untouchable();
        const float way = i == 0 ? -1.0f : 1.0f;
        const Spot leverAt = Spot(-s * 2.2f, 7 - way * 1.5f, -0.7f);
        Prop& lever = leaf.place(levers[i], box({1.1f, 1.4f, 0.9f}, Accent, 0.15f), leverAt);
        lever.from(gate);
        const float travel = std::min(lever.fingerTravel(Level::LeverGain, {}, way > 0 ? Vec3::up : Vec3::down), 4.0f);
        leaf.decorate(box({0.45f, travel + 1.6f, 0.3f}, theme().panel, 0.05f)
                          .at(leverAt.position.x, leverAt.position.y + way * travel / 2 - 0.8f, -0.55f) +
                      glyphs::chevron(episode3::Verdigris)
                          .rolled(way > 0 ? 0 : 180)
                          .scaled(0.8f)
                          .at(leverAt.position.x - s * 1.3f, leverAt.position.y + way * travel / 2, -0.55f));
        lever.slides({0, way * travel, 0}).touch(0.5f);
    }
    // The stair behind the gate.
    for (int step = 0; step < 8; ++step)
        scene.decorate(block({12, Terrace + (Upper - Terrace) * float(step + 1) / 8, 1.6f}, theme().trim),
                       at(0, 0, GateZ + 2 + 1.5f * float(step)));
    props::pot(scene, "pot3", at(10, Terrace, GateZ - 7)).from(gate);
    return gate;
}

/// The left chapel: two levers on its door, and behind it the ladders down and up to the gallery over the belfry,
/// where four levers turn the great bell's rings.
void buildLeftChapel(Scene& scene, View& top) {
    const Spot front = chapelFront(-1);
    scene.decorate(chapel(20, true), front);
    View& door = scene.view("camLeftGateTemple", inChapel(front, 0, 0, -12), inChapel(front, 0, 6, 0));
    // From the head of the stair each chapel is reached by touching its door.
    top.zoomArea("leftTempleZoom", front.moved(0, ChapelDoorHeight / 2, -2), {ChapelDoorWidth, ChapelDoorHeight, 1});
    Prop& slab = scene.place("doorLeftTemple", block({ChapelDoorWidth, ChapelDoorHeight, 1}, theme().stone),
                             front.moved(0, 0, -1));
    slab.glides({0, ChapelDoorHeight + 0.5f, 0}).untouchable();
    slab.decorate(episode3::copperBand(ChapelDoorWidth).at(0, ChapelDoorHeight - 1.5f, -0.55f));
    const char* levers[2] = {"lever1Gate2", "lever2Gate2"};
    for (int i = 0; i < 2; ++i) {
        const float way = i == 0 ? -1.0f : 1.0f;
        const Spot leverAt = Spot(way * 2.2f, 6.5f - way * 1.5f, -0.6f);
        Prop& lever = slab.place(levers[i], box({1, 1.3f, 0.9f}, Accent, 0.15f), leverAt);
        lever.from(door);
        const float travel = std::min(lever.fingerTravel(Level::LeverGain, {}, way > 0 ? Vec3::up : Vec3::down), 3.5f);
        slab.decorate(box({0.4f, travel + 1.5f, 0.3f}, theme().panel, 0.05f)
                          .at(leverAt.position.x, leverAt.position.y + way * travel / 2 - 0.75f, -0.5f) +
                      glyphs::chevron(episode3::Verdigris)
                          .rolled(way > 0 ? 0 : 180)
                          .scaled(0.7f)
                          .at(leverAt.position.x + way * 1.2f, leverAt.position.y + way * travel / 2, -0.5f));
        // A margin for the finger that stays clear of the jar below the right one.
        lever.slides({0, way * travel, 0}).touch(0.3f);
    }
    door.zoomArea("leftTempleInsideZoom", front.moved(0, ChapelDoorHeight / 2, 1),
                  {ChapelDoorWidth, ChapelDoorHeight, 2});
    scene.via("camLaddersDown", inChapel(front, 0, 6, 8), inChapel(front, 4, 0, 20));
    scene.via("camLaddersUp", inChapel(front, 0, 10, 26), {0, Upper + 20, BellZ});
    props::pot(scene, "pot5", front.moved(4, 0, -3)).from(door);
}

/// The belfry behind the bell gate: the great bell in its frame with its four rings, the rope, and the gallery of
/// the left chapel from which the rings' levers are worked.
View& buildBelfry(Scene& scene) {
    const Spot base = at(0, Upper, BellZ);
    // The frame: two slate piers and a copper beam, from which the bell hangs.
    scene.decorate(
        (layered(block({3, 28, 3}, theme().stone), 2, 5).at(10, 0, 0) + episode3::copperBand(3).at(10, 24, -1.55f))
                .withMirror() +
            box({24, 2, 2.4f}, episode3::Verdigris, 0.2f).at(0, 27, 0),
        base);
    Prop& holder = scene.place("empBellHolder", {}, at(0, BellTop, BellZ));
    holder.untouchable();
    Prop& body = holder.place("bellBody", bell(BellRadius, BellHeight));
    body.moves([](float value) { return Spot().tilted(10 * maths::sin(4 * Pi * value) * (1 - value)); }).untouchable();
    // The rings: bands round the bell's waist, each with seven coloured marks round it, in the same order on each;
    // the four show the same colour to one side only when they stand on the same place.
    const Color marks[7] = {Color::hex(0xd9a73a), Color::hex(0x8a2a3e), Color::hex(0x3f7cab), Color::hex(0xf4f8fa),
                            Color::hex(0x2f5e3a), Color::hex(0x1f2630), Color::hex(0xc9653a)};
    const float heights[4] = {-3.4f, -5.6f, -7.8f, -10};
    for (int r = 0; r < 4; ++r) {
        const float h = heights[r];
        const float radius = BellRadius * (0.6f + 0.4f * (-h - 2) / (BellHeight - 2)) + 0.25f;
        Shape band = lathe(21, {{radius, h - 0.8f}, {radius, h + 0.8f}}, theme().trim);
        for (int m = 0; m < 7; ++m) {
            const float angle = float(m) * 360 / 7;
            band += box({1.4f, 1.3f, 0.4f}, marks[m], 0.05f).at(0, h, -radius - 0.15f).yawed(angle);
        }
        body.place(numbered("bellLevel", r + 1), band).swings(360, Vec3::up).untouchable();
    }
    // The rope hangs from the bell's crown down past its lip; once the rings are aligned it drops into reach.
    Prop& rope = holder.place("empRope", {}, Spot(BellRadius + 1.5f, 0, -1));
    rope.moves([](float value) { return Spot().rolled(6 * maths::sin(4 * Pi * value)); }).untouchable();
    Prop& ropeBell = rope.place("ropeBell", rod({0, 0, 0}, {0, -18, 0}, 0.2f, theme().wood));
    ropeBell.slides({0, -4, 0}).untouchable();
    View& ringing = scene.view("camRingBell", {3, Upper, BellZ - 18}, {2, Upper + 12, BellZ});
    ropeBell.place("ballsBell", ball(0.9f, Accent), Spot(0, -18.5f, 0)).from(ringing).touch(1.2f);

    // The gallery of the left chapel looks on the bell from before its left pier, over a lectern with the four ring
    // levers.
    constexpr float Gallery = Upper + 10;
    const Vec3 galleryGround{-14, Gallery, BellZ - 20}, bellWaist{0, BellTop - 6, BellZ};
    View& gallery = scene.view("camLeftbellRotator", galleryGround, bellWaist);
    scene.decorate(layered(block({14, Gallery - Upper, 12}, theme().stone), 2, 6) +
                       block({8, Gallery - Upper, 16}, theme().stone).at(-8, 0, -12),
                   at(-16, Upper, BellZ - 21));
    const Spot eye = Spot(galleryGround + Vec3{0, View::EyeHeight, 0}).lookingAt(bellWaist);
    // Low enough in the view to leave the bell's lowest ring in sight over it.
    const Spot lectern = eye.moved(0, -4.9f, 10);
    Prop& movers = scene.place("bellMoversHolder", plate(9, 3, 0.3f, theme().panel, 0.1f), lectern);
    movers.untouchable();
    const char* names[4] = {"bellLevel1Mover", "bellLevel2Mover", "bellLevel3Mover", "bellLevel4Mover"};
    for (int i = 0; i < 4; ++i) {
        const Spot pivot = Spot(-3.3f + 2.2f * float(i), -0.9f, -0.3f);
        movers.decorate(glyphs::pips(i + 1, episode3::Brass).scaled(0.4f).at(pivot.position + Vec3{0, -0.45f, -0.1f}));
        constexpr float Arm = 1.8f;
        Prop& lever = movers.place(names[i],
                                   rod({0, 0, 0}, {0, Arm, 0}, 0.14f, theme().metal) +
                                       ball(0.42f, Accent).at(0, Arm, 0) + disc(0.3f, 0.3f, theme().metal, 10),
                                   pivot);
        lever.from(gallery);
        const float swing = std::min(lever.fingerSwing(-Level::RingLeverGain, Arm), 50.0f);
        lever.moves([swing](float value) { return Spot().rolled((value - 0.5f) * swing); })
            .touch({1.4f, Arm + 1, 1.4f}, {0, Arm / 2, 0});
    }
    // The same count of brass studs on the bell's pier beside each ring, so that each lever is seen to turn its own.
    for (int r = 0; r < 4; ++r)
        scene.decorate(glyphs::pips(r + 1, episode3::Brass).scaled(0.6f), at(-10, BellTop + heights[r], BellZ - 1.6f));
    props::pot(scene, "pot6", at(-19, Gallery, BellZ - 17)).from(gallery);
    return ringing;
}

/// The gate of ten dials before the belfry: an arrow on each, which must all point along the copper line between
/// them.
void buildBellGate(Scene& scene, View& top) {
    const Spot front = at(0, Upper, BellGateZ);
    scene.decorate(episode3::gateway(14, 14.6f) + episode3::wall(10, 18, 4).at(14, 0, 1).withMirror(), front);
    Prop& gate = scene.place("bigBellGate", block({14, 14, 1.2f}, theme().stone), front.moved(0, 0, -0.1f));
    gate.glides({0, 20, 0}).untouchable();
    Prop& board = gate.place("empBigRotator", plate(14.4f, 6.4f, 0.3f, theme().panel, 0.1f), Spot(0, 7, -0.7f));
    board.untouchable();
    View& close = board.closeUp("camBigGatePuzzle", {15.4f, 7.5f});
    top.zoom("topPlatformZoom");
    for (int row = 0; row < 2; ++row) {
        const float y = row == 0 ? 1.5f : -1.5f;
        // The line runs out past the dials at both ends, and its head beyond the last says which way it goes.
        board.decorate(box({13.4f, 0.3f, 0.1f}, episode3::Verdigris, 0).at(-0.2f, y, -0.36f) +
                       glyphs::chevron(episode3::Verdigris).rolled(90).scaled(0.9f).at(6.5f, y, -0.38f));
        for (int column = 0; column < 5; ++column) {
            const int number = row * 5 + column + 1;
            const Shape face = disc(0.95f, 0.3f, theme().stone, 16) +
                               box({1.3f, 0.25f, 0.1f}, shining(episode3::Brass), 0).at(0.1f, 0, -0.32f) +
                               glyphs::chevron(shining(episode3::Brass)).rolled(90).scaled(0.45f).at(0.75f, 0, -0.34f);
            // Rim to rim along the row, and each touched on itself: a box round one would stand over the next.
            Prop& dial = board.place(numbered("chain2Puzzle", number), face + ring(0.95f, 1.08f, 0.35f, Accent, 16),
                                     Spot(-4.4f + 2.2f * float(column), y, -0.4f));
            dial.orient(Vec3::right, towardsViewer).from(close).touchShape();
        }
    }
    close.zoom("bellRingZoom", {0, Upper, BellZ - 18});
}

/// The right chapel: sealed by ice until three blows break it; inside, the bell controller on the left, with the key's
/// drawer under it, and on the right the table that plays the peal of the shape laid on it.
void buildRightChapel(Scene& scene, View& top) {
    const Spot front = chapelFront(1);
    scene.decorate(chapel(28), front);
    View& door = scene.view("camRightGateTemple", inChapel(front, 0, 0, -12), inChapel(front, 0, 6, 0));
    top.zoomArea("rightTempleZoom", front.moved(0, ChapelDoorHeight / 2, -2.8f),
                 {ChapelDoorWidth, ChapelDoorHeight, 1});
    // The ice over the doorway: clear at first with a crack, then cracked, then broken, its pieces falling.
    Prop& ice = scene.place("empIceDoor", {}, front.moved(0, 0, -1.2f));
    ice.untouchable();
    const Shape seal = episode3::iceSeal(ChapelDoorWidth, ChapelDoorHeight, 0.8f).at(0, ChapelDoorHeight / 2, 0);
    scene.place("iceStart", seal, front.moved(0, 0, -1.2f)).untouchable();
    const Shape crack = stroke({{-2, 9}, {-0.5f, 7}, {0.5f, 7.5f}, {1.5f, 5}, {3, 4}}, 0.2f, 0.1f, episode3::Snow);
    scene.place("iceCrack", crack, front.moved(0, 0, -2.1f)).untouchable();
    scene.place("ice1", seal + crack + crack.rolled(40).at(3, -2, 0), front.moved(0, 0, -1.2f)).untouchable();
    scene
        .place("ice2",
               seal + crack + crack.rolled(40).at(3, -2, 0) + crack.rolled(-70).at(-4, 6, 0) +
                   crack.rolled(150).at(2, 10, 0),
               front.moved(0, 0, -1.2f))
        .untouchable();
    scene
        .place("ice3", episode3::iceBlock({3, 1, 2}) + episode3::iceBlock({2, 0.8f, 2}).at(3, 0, 1),
               front.moved(-2, 0, -3))
        .untouchable();
    for (int i = 0; i < 4; ++i) {
        const float x = -3 + 2 * float(i);
        ice.place(numbered("iceFall", i + 1), episode3::iceBlock({2.2f, 2.2f, 0.8f}), Spot(x, 9 - 2 * float(i % 2), 0))
            .glides({0.5f * x, -8 + 2 * float(i % 2), -2})
            .untouchable();
    }
    for (int i = 0; i < 2; ++i)
        scene.place(numbered("iceCrack", i + 1), crack.rolled(90), front.moved(0, 2, -2.2f)).untouchable();
    // What is struck wears the touchable colour round the ice, as the sockets do, until the ice is broken.
    scene
        .place("iceBreak", rim(rectangle(ChapelDoorWidth + 0.5f, ChapelDoorHeight + 0.5f), 0.35f, 0.3f, Accent),
               front.moved(0, ChapelDoorHeight / 2, -2.1f))
        .from(door)
        .touch({ChapelDoorWidth, ChapelDoorHeight, 2});

    View& inside = scene.view("camRightTempleInside", inChapel(front, 0, 0, 4), inChapel(front, 0, 5, 24));
    // Just within the doorway, where the chapel is first seen whole.
    scene.via("camInsideTemple2", inChapel(front, 0, 12, 1), inChapel(front, 0, 7, 24));
    door.zoomArea("goInsideRightTempleZoom", front.moved(0, ChapelDoorHeight / 2, 1), {ChapelDoorWidth, 10, 2});
    scene.decorate(buildings::paving(22, 24), front.moved(0, 0.1f, 14));

    // The controller on the left: a slate lectern whose sloping top carries the panel of its two bell keys, the lamps
    // of the three peals along its upper edge and a little bell above; under the panel lies the portal's key.
    const Spot stand = front.moved(-6, 0, 20).yawed(-20);
    scene.decorate(layered(block({9, 4.2f, 4}, theme().stone), 1.4f, 3) + episode3::copperBand(9).at(0, 3.5f, -2.05f),
                   stand);
    const Spot face = stand.moved(0, 4.6f, 0).tilted(40);
    scene.decorate(plate(9.4f, 5.6f, 0.4f, theme().trim, 0.1f).at(0, 0, 0.4f) +
                       rim(rectangle(4.8f, 2), 0.2f, 0.3f, episode3::Verdigris).at(-0.4f, -0.2f, 0),
                   face);
    Prop& puzzle = scene.place("empBellPuzzle", {}, face);
    puzzle.untouchable();
    View& controller = puzzle.closeUp("camRightTempleInsidePuzzle", {10.5f, 8.5f}, Spot(0, 1.2f, 0));
    inside.zoomArea("rightTempleLeftZoom", stand.moved(0, 4, 0), {9, 8, 4});
    // The little bell hangs in a copper frame over the lectern: at rest, or out to the side of the key just pressed.
    const Spot hang = stand.moved(0, 11.5f, 1);
    scene.decorate(rod({-2, 0.3f, 0}, {2, 0.3f, 0}, 0.15f, episode3::Verdigris) +
                       rod({-2, -7.5f, 0}, {-2, 0.3f, 0}, 0.15f, episode3::Verdigris).withMirror(),
                   hang);
    puzzle.place("bellPassiveInside", bell(0.9f, 1.9f), hang).untouchable();
    puzzle.place("belLLeft", bell(0.9f, 1.9f), hang)
        .moves([](float value) { return Spot().rolled(-28 * maths::sin(Pi * value)); })
        .untouchable();
    puzzle.place("bellRight", bell(0.9f, 1.9f), hang)
        .moves([](float value) { return Spot().rolled(28 * maths::sin(Pi * value)); })
        .untouchable();
    // The lamps of the three peals along the upper edge: dark slate until the controller has heard each.
    Prop& lamps = puzzle.place("onOffHolder", {}, Spot(0, 2.1f, -0.05f));
    lamps.untouchable();
    const struct {
        const char *on, *off;
        Level::Shape shape;
        float x;
    } results[] = {{"circleOn2", "circleOff2", Level::Shape::Circle, -2.2f},
                   {"triOn2", "triOff2", Level::Shape::Triangle, 0},
                   {"squareOn2", "squareOff2", Level::Shape::Square, 2.2f}};
    for (const auto& result : results) {
        const Spot lamp(result.x, 2.1f, -0.05f);
        puzzle.place(result.on, shapeOf(result.shape, 1, shining(episode3::Brass)), lamp).untouchable();
        puzzle.place(result.off, shapeOf(result.shape, 1, theme().panel.shaded(0.8f)), lamp).untouchable();
    }
    // The key lies in a drawer under the panel, which rises up the slope and off it once all three peals are rung.
    Prop& drawer =
        puzzle.place("portalKeyHolder", box({4.4f, 1.8f, 0.4f}, theme().panel, 0.05f), Spot(-0.4f, -0.2f, 0.3f));
    drawer.glides({0, 0, -0.25f}).untouchable();
    drawer.place("item_portalKeyPickup", props::portalKey(), Spot(-0.4f, -0.2f, 0.05f).rolled(90))
        .item(Level::itemKinds[Level::Items::PortalKey])
        .from(controller);
    Prop& panel =
        drawer.place("bellControlerHolder", box({8.4f, 2.4f, 0.5f}, theme().panel, 0.1f), Spot(0, -0.2f, -0.3f));
    panel.glides({0, 4.6f, -1.2f}).untouchable();
    bellKey(panel, "bellGoLeft", Spot(-2.2f, -0.2f, -0.6f), keySign(0), controller);
    bellKey(panel, "bellGoRight", Spot(1.4f, -0.2f, -0.6f), keySign(1), controller);
    // The third page lies in a niche at the panel's right end, under a slab carved with three squares,
    // as large as the slab holds, so that they are counted from where the controller is worked.
    panel.place("note3", props::note().shape.scaled(0.7f), Spot(3.4f, -0.2f, -0.6f)).from(controller).touch(0.3f);
    Prop& hider = panel.place("note3Hider",
                              box({1.6f, 2, 0.4f}, theme().stone, 0.08f) +
                                  glyphs::row({glyphs::square(episode3::Brass), glyphs::square(episode3::Brass),
                                               glyphs::square(episode3::Brass)},
                                              1.1f)
                                      .scaled(0.55f)
                                      .rolled(90)
                                      .at(0, 0, -0.22f),
                              Spot(3.4f, -0.2f, -0.75f));
    // The slab keeps the touch off the page until it has slid away.
    hider.glides({0, -2.6f, 0}).from(controller).touch(0.4f);

    // The table of peals on the right.
    const Spot table = front.moved(6, 0, 20).yawed(20);
    scene.decorate(layered(block({7, 4, 4}, theme().stone), 1.3f, 3) + episode3::copperBand(7).at(0, 3.4f, -2.05f),
                   table);
    const Spot tableTop = table.moved(0, 4, 0).tilted(90).moved(0, 0, -0.05f);
    View& hint = scene.view("camRightTempleHint", table.moved(0, 12, -7).tilted(50));
    inside.zoomArea("rightTempleRightZoom", table.moved(0, 3, 0), {7, 6, 4});
    scene.place("hintPlacement", props::socket(polygon(8, 1.5f)), tableTop.moved(0, 0.6f, 0)).from(hint).touch(0.6f);
    for (const auto& [name, shape] :
         {std::pair{"circlePlacedTopHint", Level::Shape::Circle}, std::pair{"triPlacedTopHint", Level::Shape::Triangle},
          std::pair{"squarePlacedTopHint", Level::Shape::Square}})
        scene.place(name, token(shape).shape, tableTop.moved(0, 0.6f, -0.2f)).untouchable();
    for (int side = 0; side < 2; ++side) {
        const float x = side == 0 ? -2.2f : 2.2f;
        const Spot key = tableTop.moved(x, -0.9f, 0);
        scene.decorate(props::buttonFrame(KeyRadius), key);
        // The table plays its keys itself: they are brass, as the clues are, and not the colour of what is touched.
        scene
            .place(side == 0 ? "leftButtonHint" : "rightButtonHint",
                   plate(polygon(16, KeyRadius), 0.42f, episode3::Brass, KeyRadius * 0.18f) +
                       keySign(side).at(0, 0, -0.42f),
                   key)
            .slides({0, 0, 0.35f})
            .untouchable();
        shutteredLamp(scene, side == 0 ? "LeftTriangleOn" : "rightTriangleOn", tableTop.moved(x, 1.3f, -0.05f),
                      plate(polygon(3, 0.5f), 0.2f, shining(episode3::Brass), 0).rolled(side == 0 ? 90.0f : -90.0f));
    }
    // Before the doorway, clear of the ice and of the rim that is struck to break it.
    scene.place("item_SquarePickup", token(Level::Shape::Square), front.moved(-2.6f, 0.2f, -4.4f).tilted(90))
        .item(Level::itemKinds[Level::Items::SquarePickup])
        .untouchable()
        .touchShape()
        .from(door);
    (void)hint;
}

/// The way down from the belfry to the portal, under five drifts that the bell shakes off, and the portal at its end.
void buildPortal(Scene& scene, View& ringing) {
    View& view = scene.view("camPortal", {0, Upper, PortalZ - 30}, {0, Upper + 8, PortalZ});
    scene.via("camPortalVia", {15, Upper + 12, BellZ}, {0, Upper + 8, PortalZ});
    ringing.zoom("portalZoom", {0, Upper, PortalZ - 30});
    for (int i = 0; i < 5; ++i) {
        const float z = BellZ + 10 + 5.5f * float(i);
        const float side = i % 2 == 0 ? 1.0f : -1.0f;
        scene.place(numbered("snowBell", i + 1), episode3::drift(18, 10 + i).scaled({1, 1.6f, 1.6f}), at(0, Upper, z))
            .glides({side * 22, -4, 0})
            .untouchable();
    }
    episode3::portal(view, at(0, Upper, PortalZ),
                     {.socket = "portalKeyPlace", .placedKey = "portalKeyPlaced", .through = "camThroughPortal"});
    scene.place("bellPlaced", bell(0.6f, 1.2f, shining(episode3::Brass)), at(4, Upper + 7, PortalZ - 5))
        .swings(360, Vec3::up)
        .untouchable();
    scene.decorate(rod({4, Upper, PortalZ - 5}, {4, Upper + 7.2f, PortalZ - 5}, 0.15f, episode3::Verdigris), {});
}

} // namespace

template <>
void buildLevelScene<47>() {
    Scene scene(47, Level47::bindings, Level47::zooms, lateAfternoon());
    buildLand(scene);
    View& main = buildFoot(scene);
    const auto [mid, bells] = buildFirstDoor(scene, main);
    View& secondDoor = buildSecondDoor(scene, *mid, *bells);
    View& bigDoor = buildGate(scene, secondDoor);
    View& top = scene.view("camTopPlatform", {0, Upper, UpperFront + 6}, {0, Upper + 8, BellGateZ});
    top.camera();
    bigDoor.zoom("upPlatformZoom", {0, Upper, UpperFront + 6});
    // A keeper's bench at the head of the stair, with the second page.
    scene.decorate(layered(block({3.4f, 3, 2.2f}, theme().stone), 1, 3) + episode3::drift(4, 2).at(1, 0, 1),
                   at(-5, Upper, 186).yawed(20));
    scene.place("note2", props::note(), at(-5, Upper + 3.15f, 186).yawed(20).tilted(60)).from(top);
    View& ringing = buildBelfry(scene);
    buildLeftChapel(scene, top);
    buildRightChapel(scene, top);
    buildBellGate(scene, top);
    buildPortal(scene, ringing);
    // Once a door is open its bell, its keys and its socket have nothing more to tell, once the gate is up its dials
    // have nothing more to open, and once the key is in the portal its socket is done; once the key is given up the
    // controller's keys have nothing more to ring, and the table's socket stays live for the three squares until the
    // third page is found.
    accentSpentOnceOpened(scene, {{"triHintButton", "doorStartLeft", "doorStartRight"}}, Level47::doorFirst);
    accentSpentOnceOpened(scene, {{"door2Left", "door2Right", "placeKey2"}}, Level47::doorSecond);
    accentSpentOnceOpened(scene, {namesNumbered("chain2Puzzle", 1, 10)}, Level47::bigBellGate);
    accentSpentWhen(scene["portalKeyPlace"], [] { return Level47::portalKeyPlaced->visible; });
    accentSpentOnceOpened(scene, {{"bellGoLeft", "bellGoRight"}}, Level47::bellControlerHolder);
    accentSpentWhen(scene["hintPlacement"],
                    [] { return Level47::bellControlerHolder->stamp >= 0 && Level47::note3Hider->stamp >= 0; });
    scene.unseen({"rightRotatorHolder"});
    scene.finish();
}

} // namespace tolvane
