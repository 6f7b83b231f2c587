#include "engine/math/Functions.h"
#include "levels/episode1/2/Level2.h"
#include "scenery/Accent.h"
#include "scenery/Ambience.h"
#include "scenery/Reveal.h"
#include "scenery/Scenery.h"
#include "scenery/episodes/Episode1.h"
#include "scenery/world/Dressing.h"
#include "scenery/world/Nature.h"

#include <algorithm>

// The weigh house on the basin: a quay before a house whose door, niches and key box answer weights set on their
// sockets, and behind it a still basin where blocks of stone rise from the water as bridges while the table's model of
// the basin holds a weight on their sockets. The portal stands on the tall rock at the basin's far side.
namespace tolvane {
namespace {

using namespace solids;

/// The valley in the cool of the morning, where water stands: paler stone, greener scrub, a deeper sky.
constexpr Theme basinTheme = [] {
    Theme theme = episode1::valley;
    theme.ground = Color::hex(0xc4a878);
    theme.rock = Color::hex(0xb4734c);
    theme.stone = Color::hex(0xecd7ae);
    theme.foliage = Color::hex(0x4a7752);
    theme.water = Color::hex(0x2aa5ad);
    theme.zenith = Color::hex(0x2687bd);
    theme.horizon = Color::hex(0xf2e4c2);
    theme.sun = {0.62f, 0.55f, 0.42f};
    theme.sunDirection = {0.62f, 0.58f, -0.53f};
    return theme;
}();

constexpr float FrontZ = 46, HallEnd = 96, HallHalf = 22, TerraceEnd = 104, WaterY = -3;
constexpr float DoorWidth = 12, DoorHeight = 18, HouseHeight = 26, WingX = 31;
constexpr float StoneZ = 140, StoneRadius = 12, IslandX = 62, IslandZ = 172, IslandRadius = 14;
constexpr float RockZ = 224, RockRadius = 22, RockTop = 30, FootZ = 196;
constexpr float BridgeDrop = 7, BridgeWidth = 7;
/// Where the hidden step rises, beside the bridge to the rock.
constexpr Vec3 SecretStep{14, 0, 172};

Vec3 on(float x, float z, float y = 0) {
    return {x, y, z};
}

/// Where each bridge, `a1` to `a9`, runs over the water.
struct Span {
    Vec3 from, to;
};
// Each stops short of the land and the landings at its ends, so that its blocks rise beside them and not through them.
const std::array<Span, Level2::BridgeCount> spans{{
    {on(-IslandX - IslandRadius, IslandZ), on(-88, IslandZ)},
    {on(IslandX + IslandRadius, IslandZ), on(88, IslandZ)},
    {on(-StoneRadius + 2, 146), on(-IslandX + 10, IslandZ - 10)},
    {on(0, TerraceEnd + 1.5f), on(0, StoneZ - StoneRadius)},
    {on(StoneRadius - 2, 146), on(26.9f, 152.9f)},
    {on(37.2f, 156.8f), on(IslandX - 10, IslandZ - 10)},
    {on(-11, FootZ - 0.6f), on(-57, 246.6f)},
    {on(0, StoneZ + StoneRadius), on(0, FootZ - 5.5f)},
    {on(11, FootZ - 0.6f), on(57, 246.6f)},
}};

/// How far along each bridge its socket lies on the model, where it leaves room for its neighbours.
constexpr std::array<float, Level2::BridgeCount> socketShares{0.1f, 0.1f, 0.5f, 0.5f, 0.35f, 0.7f, 0.35f, 0.5f, 0.35f};

Vec3 socketOnSpan(int bridge) {
    const Span& span = spans[std::size_t(bridge)];
    return span.from + (span.to - span.from) * socketShares[std::size_t(bridge)];
}

/// The same place on the table's model of the basin, which is pressed narrower than it is deep.
Vec2 onModel(Vec3 world) {
    return {world.x / 10, (world.z - 150) / 12};
}

/// A stone weight with a knob to lift it by, modelled round its middle; carvings show it in another paint.
Shape weight(Paint body = Accent) {
    return taperedBlock({1.7f, 1.3f, 1.7f}, 0.78f, body).at(0, -0.65f) +
           box({1.8f, 0.2f, 1.8f}, theme().trim, 0.05f).at(0, -0.75f) +
           rod({0, 0.6f, 0}, {0, 0.95f, 0}, 0.18f, theme().metal) + ball(0.3f, theme().metal).at(0, 1, 0);
}

/// A weight is touched in a box upright round it, a little larger than it: one in the turned axes that it takes as an
/// item would reach over the pots beside it.
Prop& touchedAsWeight(Prop& prop) {
    const Bounds drawn = weight().bounds();
    return prop.touchUpright(drawn.size() + Vec3::one * 0.6f, drawn.center());
}

/// How far a socket's floor lies below the middle of the weight that the logic sets on it: the weight's foot stands
/// a hair above the floor, and not in it.
constexpr float SeatHeight = 1.31f;

/// The socket that a weight stands in, below the weight's middle, and seated for a weight that the logic sets on it.
Prop& socketAt(Place& place, std::string_view name, const Spot& seat, const View& view) {
    Model model = props::socket(rectangle(2.5f, 2.5f));
    model.shape = model.shape.laidFlat().at(0, -SeatHeight, 0);
    model.touchBox.reset();
    return place.place(name, std::move(model), seat).from(view).touchShape().seats(weight(), Level2::WeightPose);
}

/// The house door as the signs draw it: its leaf with a panel set in, standing on its foot.
Shape doorSign(float width, float height) {
    return block({width, height, 0.3f}, theme().trim) +
           block({width * 0.6f, height * 0.7f, 0.1f}, theme().trim.shaded(1.3f)).at(0, height * 0.15f, -0.17f);
}

/// A glazed channel set in stone from one point to another, as the valley's builders led water to their works.
Shape channel(Vec3 from, Vec3 to) {
    return rod(from, to, 0.16f, episode1::Glaze, 4);
}

void buildLand(Scene& scene) {
    Terrain land = episode1::ground({0, 60}, 260, 5);
    land.pad(on(0, 0), 90, 110).path({on(6, -90), on(0, -40), on(0, FrontZ - 10)});
    land.pad(on(0, 80), 70, 70).basin(on(0, 205, WaterY), 100, 10);
    scene.decorate(episode1::dress(land, 40));
    episode1::sky(scene, north + 35, 2);
    ambience::birds(scene, on(-20, 180, 90), 70, theme().trim);
    scene.emit(effects::motes({90, 14, 120}, Color::hex(0xfff5d8)), on(0, 150, 8));

    // The basin: water in a hollow under a banded cliff, which it has filled since the builders left.
    scene.place("Plane", landforms::water(340, 260), Spot(on(0, 200, WaterY))).untouchable();
    scene.decorate(landforms::cliff(300, 36, 7).at(0, -6, 322));
    scene.place("w1", episode1::wall(70, 9, 5), Spot(on(-70, TerraceEnd - 2, -1))).untouchable();
    scene.place("w2", episode1::wall(70, 9, 5), Spot(on(70, TerraceEnd - 2, -1))).untouchable();
    scene.place("w4", episode1::wall(40, 7, 4).yawed(90), Spot(on(-150, 175, -1))).untouchable();
    scene.place("w5", episode1::wall(40, 7, 4).yawed(90), Spot(on(150, 175, -1))).untouchable();
}

/// The quay before the house: palms in the shelter of its wings, a well, a bench and a water runnel that leads from
/// the well along the path to the door.
void buildQuay(Scene& scene, View& start) {
    scene.decorate(
        (nature::palm(3).at(46, 0, 20) + nature::agave(4).at(36, 0, 2) + dressing::flowerBed(8, 3, 3).at(42, 0, 36))
            .withMirror() +
        nature::agave(2).at(17, 0, 24) + nature::agave(2).at(-25, 0, 30));
    scene
        .place("Cylinder",
               lathe(14, {{3.2f, 0}, {3.4f, 2.6f}, {2.8f, 2.8f}, {2.8f, 2.4f}}, theme().stone) +
                   disc(2.8f, 0.1f, shining(theme().water), 14).laidFlat().at(0, 2.3f, 0) +
                   rod({-3, 2.8f, 0}, {-3, 8, 0}, 0.3f, theme().wood) +
                   rod({3, 2.8f, 0}, {3, 8, 0}, 0.3f, theme().wood) +
                   rod({-3.2f, 8, 0}, {3.2f, 8, 0}, 0.3f, theme().wood),
               Spot(on(-16, 20)))
        .from(start)
        .touchShape();
    // A tap on the well lets a pebble fall: rings spread on its water, and the splash is heard.
    flashWhen(scene["Cylinder"].attach("CylinderRipple",
                                       ring(0.8f, 1.1f, 0.05f, shining(theme().water.shaded(1.5f)), 14).laidFlat() +
                                           ring(1.8f, 2.1f, 0.05f, shining(theme().water.shaded(1.4f)), 14).laidFlat(),
                                       Spot(0, 2.42f, 0)),
              tappedOn(Level2::Cylinder), 1);
    scene
        .place("Cube", block({6, 1.8f, 2.4f}, theme().stone) + box({6.4f, 0.4f, 2.8f}, theme().trim, 0.1f).at(0, 1.9f),
               Spot(on(21, 2)).yawed(-25))
        .untouchable();
    scene.decorate(channel(on(-12.7f, 21.5f, 0.12f), on(-3, 28, 0.12f)) +
                   channel(on(-3, 28, 0.12f), on(-3, FrontZ - 4, 0.12f)) +
                   dressing::bunting(on(-30, FrontZ - 3.5f, 23), on(-8, FrontZ - 3.5f, 19)) +
                   dressing::bunting(on(8, FrontZ - 3.5f, 19), on(30, FrontZ - 3.5f, 23)));
}

/// The house's front: a door between two wings, each with a niche that a stone cover shuts.
void buildFront(Scene& scene, View& start) {
    const Spot front = Spot(on(0, FrontZ));
    const float wing = 40 - DoorWidth / 2 - 3.2f;
    scene.decorate(
        episode1::gateway(DoorWidth, DoorHeight) +
            episode1::wall(wing, HouseHeight, 6).at(DoorWidth / 2 + 3.2f + wing / 2, 0).withMirror() +
            episode1::wall(DoorWidth + 6.4f, HouseHeight - DoorHeight - 3.6f, 6).at(0, DoorHeight + 3.6f) +
            episode1::steppedTower(10, 40).at(44, 0, 4).withMirror() +
            (episode1::banner(4, 11).at(22, HouseHeight - 2, -3.2f) + episode1::stall(8, 2).at(WingX + 8.5f, 0, -3.2f))
                .withMirror(),
        front);
    scene.place("platform", buildings::paving(90, 70), Spot(on(0, 8, 0.02f))).untouchable();
    scene.place("door1", props::door(DoorWidth, DoorHeight), front.moved(0, 0, 0.6f)).glides({0, DoorHeight - 0.6f, 0});
    scene.place("doorBlocker", box({DoorWidth + 2, 0.5f, 2}, theme().trim, 0.1f), front.moved(0, 0, -1.6f))
        .untouchable();
    start.zoomArea("goInside", front.moved(0, DoorHeight / 2, -1), {DoorWidth, DoorHeight, 3});
    // Over the door, how it is opened: two weights on the left stone hold it up.
    scene
        .place("doorPanel",
               plate(7, 3.2f, 0.2f, theme().panel, 0.1f) + weight(theme().ink).scaled(0.6f).at(-2.2f, 0, -0.2f) +
                   weight(theme().ink).scaled(0.6f).at(-0.9f, 0, -0.2f) +
                   glyphs::arrow().scaled(1.4f).at(0.7f, 0, -0.2f) + doorSign(1.6f, 2.4f).at(2.4f, -1.2f, -0.2f),
               front.moved(0, DoorHeight + 8, -4.2f))
        .untouchable();
}

/// A niche in a wing, shut by a cover that slides aside while a weight stands in the socket below it.
void buildNiche(Scene& scene, View& start, float side, std::string_view holder, std::string_view cover,
                std::string_view zoomName, std::string_view camera, std::string_view socketName,
                std::string_view weightName, Level2::Items item) {
    const Spot at = Spot(on(side * WingX, FrontZ - 3));
    // A recess in a stone frame, standing out from the wing, on a ledge with the socket.
    scene.decorate(
        block({8, 4, 4}, theme().stone) + block({8, 1.4f, 4}, theme().stone).at(0, 0, -4) +
            block({1.4f, 7, 4}, theme().stone).at(-3.3f, 4) + block({1.4f, 7, 4}, theme().stone).at(3.3f, 4) +
            block({8, 1.4f, 4}, theme().stone).at(0, 10.2f) +
            box({8.6f, 0.6f, 4.6f}, theme().trim, 0.15f).at(0, 11.8f) +
            plate(5.4f, 7, 0.3f, theme().panel, 0.1f).at(0, 7.5f, 1.8f) + episode1::meanderBand(7).at(0, 2.9f, -2.05f) +
            channel({0, 1.45f, -4.2f}, {0, 1.45f, -2.1f}) + channel({0, 1.45f, -2.1f}, {0, 4.05f, -2.1f}),
        at);
    Prop& frame = scene.place(holder, {}, at.moved(0, 4, -2));
    View& close = frame.closeUp(camera, {10, 11}, {0, 1.6f, 0}, 7);
    scene.place(weightName, weight(), at.moved(0, 4.9f, 0.2f)).from(close).touchShape().item(Level2::itemKinds[item]);
    // The cover bears the weight that it hides, and rises out of the way.
    frame
        .place(cover,
               block({5.4f, 6.6f, 0.6f}, theme().stone.shaded(0.92f)) +
                   weight(theme().trim).scaled(1.2f).at(0, 3.3f, -0.4f),
               {0, 0.1f, 0})
        .glides({0, 7, 0})
        .touch({5.4f, 6.6f, 1.2f}, {0, 3.3f, 0});
    socketAt(scene, socketName, at.moved(0, 1.4f + SeatHeight, -4.4f), close);
    start.zoom(zoomName);
}

/// The stone left of the door: its two sockets open the door, a little for one weight and wholly for both.
void buildDoorStone(Scene& scene, View& start) {
    const Spot at = Spot(on(-12, FrontZ - 7)).seenFrom(start.eye());
    Prop& stone = scene.attach("doorStone", block({7, 5, 4}, theme().stone), at);
    stone.untouchable();
    stone.decorate(box({7.6f, 0.5f, 4.6f}, theme().trim, 0.1f).at(0, 5) + episode1::meanderBand(6).at(0, 2.6f, -2.05f));
    // At its back, a small slab tells what the sockets hold up: the door, and a weight on each.
    stone.decorate(plate(6, 2.4f, 0.4f, theme().panel, 0.1f).at(0, 6.4f, 1.7f) +
                   weight(theme().ink).scaled(0.55f).at(-2, 6.5f, 1.35f) +
                   weight(theme().ink).scaled(0.55f).at(-0.8f, 6.5f, 1.35f) +
                   glyphs::arrow().scaled(1.1f).at(0.5f, 6.4f, 1.3f) + doorSign(1.3f, 1.9f).at(1.9f, 5.45f, 1.4f));
    // Seen from before it and to the right, so that the door that its weights lift stands in the same picture, and
    // a player sees it rise, and can walk in through it from here.
    View& close = scene.view("camLeftPanel", Spot(on(-8, FrontZ - 21, 15)).lookingAt(on(-9, FrontZ - 4, 4)));
    for (int k = 0; k < 2; ++k)
        socketAt(stone, numbered("cb", Level2::doorSlots[std::size_t(k)] + 1),
                 {-1.7f + 3.4f * float(k), 5.29f + SeatHeight, 0}, close);
    scene["goInside"].alsoFrom(close);
    start.zoomArea("leftPanel", at.moved(0, 4, 0), {8, 8.5f, 5});
    scene.via("camLeftPanelVia", on(-3, FrontZ - 14, 12), on(0, FrontZ + 20, 10));
}

/// What the key's box asks, carved dark on its face as the sockets before it lie: a weight on each of the six.
Shape keyBoxSign() {
    Shape sign = plate(4, 2.4f, 0.1f, theme().panel, 0.05f);
    for (int k = 0; k < 6; ++k) {
        const Vec2 cell = gridCell(k, 3, 2, {1.25f, 1.1f});
        sign += weight(theme().ink).scaled(0.42f).at(cell.x, cell.y, -0.4f);
    }
    return sign;
}

/// The stone right of the door with the key's box: six sockets, and a channel from each to the box.
void buildKeyStone(Scene& scene, View& start) {
    const Spot at = Spot(on(12, FrontZ - 7)).seenFrom(start.eye());
    Prop& stone = scene.attach("keyStone", block({12, 5, 10}, theme().stone), at);
    stone.untouchable();
    stone.decorate(box({12.6f, 0.5f, 10.6f}, theme().trim, 0.1f).at(0, 5) +
                   episode1::meanderBand(11).at(0, 2.6f, -5.05f));
    View& close = stone.closeUp("camRightPanel", {13, 13}, Spot(0, 6.5f, 0.6f).tilted(62));
    scene.place("item_bp2", weight(), Spot(on(0, -300, 10)))
        .from(close)
        .touchShape()
        .item(Level2::itemKinds[Level2::Items::Weight2]);

    // The box stands at the back; its lid rises a little for each weight, and the key hangs under it.
    const Spot boxAt{0, 5.25f, 3.6f};
    Prop& box =
        stone.place("keyContainer", block({4.4f, 3.2f, 2.6f}, theme().stone) + keyBoxSign().at(0, 1.9f, -1.3f), boxAt);
    box.untouchable();
    Prop& lid = box.place("keyDoor", block({4.8f, 0.6f, 3}, theme().trim), {0, 3.2f, 0});
    lid.glides({0, 3.6f, 0});
    lid.place("itemKey", props::portalKey(), Spot(0, -1.6f, 0).tilted(-20))
        .from(close)
        .item(Level2::itemKinds[Level2::Items::Key]);

    constexpr float Seat = 5.29f + SeatHeight;
    for (int k = 0; k < std::ssize(Level2::keyDoorSlots); ++k) {
        const Vec2 cell = gridCell(k, 3, 2, {3.4f, 4});
        const float z = -1 + cell.y;
        socketAt(stone, numbered("cb", Level2::keyDoorSlots[std::size_t(k)] + 1), {cell.x, Seat, z}, close);
        stone.decorate(channel({cell.x, 5.27f, z + 1.3f}, {cell.x * 0.3f, 5.27f, 2}));
    }
    start.zoom("rightPanel");
}

/// The hall behind the door: a court open to the sky, with the model of the basin on its table, and a relief of the
/// four far bridges on its right wall.
View& buildHall(Scene& scene) {
    View& hall = scene.view("camInside", on(0, 54), on(0, HallEnd, 8));
    const float middle = (FrontZ + HallEnd) / 2, length = HallEnd - FrontZ;
    scene.place("floorInner6", buildings::paving(HallHalf * 2, length), Spot(on(0, middle, 0.03f))).untouchable();
    const Shape side = episode1::wall(length, 20, 5).yawed(90);
    scene.decorate(side.at(-HallHalf - 2.5f, 0, middle) + side.at(HallHalf + 2.5f, 0, middle));
    // The far side opens on the basin between two piers, onto a terrace.
    scene.decorate((block({4, 20, 4}, theme().stone).at(HallHalf - 2, 0, HallEnd) +
                    episode1::wall(10, 20, 4).at(HallHalf - 9, 0, HallEnd))
                       .withMirror() +
                   box({HallHalf * 2 + 4, 3, 4}, theme().stone, 0.2f).at(0, 20, HallEnd) +
                   episode1::meanderBand(HallHalf * 2 - 4).at(0, 21.5f, HallEnd - 2.1f));
    scene.place("plat1", buildings::paving(30, TerraceEnd - HallEnd), Spot(on(0, (HallEnd + TerraceEnd) / 2, 0.03f)))
        .untouchable();
    scene.place("stairs2", episode1::terraceSteps(10, 3, 4).yawed(180), Spot(on(-20, TerraceEnd + 2, WaterY)))
        .untouchable();
    props::pot(scene, "pot10", on(15, 66)).from(hall);
    // Cloths of the valley hang along the walls, and planted jars stand by the piers.
    scene.decorate(episode1::banner(4, 9).yawed(-90).at(HallHalf - 0.1f, 17, 62) +
                   episode1::banner(4, 9).yawed(90).at(-HallHalf + 0.1f, 17, 62) +
                   nature::pottedPlant(2).at(HallHalf - 5, 0, HallEnd - 5) +
                   nature::pottedPlant(4).at(-HallHalf + 5, 0, HallEnd - 5));

    // The relief: the basin as the table shows it, drawn as the table's model is, with its nine sockets and a weight
    // standing on the four of the secret, and what that frees beside it. It crowns the far opening, where it is seen
    // on coming in.
    const Spot relief = Spot(on(0, HallEnd - 2.4f, 15));
    scene.decorate(block({18, 12, 1.4f}, theme().stone).at(0, 8.6f, 0.9f), relief);
    Shape map;
    for (Vec3 land : {on(0, StoneZ), on(-IslandX, IslandZ), on(IslandX, IslandZ), on(0, RockZ)}) {
        const Vec2 p = onModel(land);
        map += prism(10, 0.9f, 0.3f, theme().rock).tilted(-90).at(p.x, p.y, -0.15f);
    }
    for (const Span& span : spans) {
        const Vec2 from = onModel(span.from), to = onModel(span.to);
        map += channel({from.x, from.y, -0.2f}, {to.x, to.y, -0.2f});
    }
    for (int i = 0; i < Level2::BridgeCount; ++i) {
        const Vec2 p = onModel(socketOnSpan(i));
        map += rim(rectangle(2.5f, 2.5f), 0.3f, 0.12f, theme().ink).at(p.x, p.y, -0.3f);
        if (std::ranges::find(Level2::secretSlots, Level2::FirstBridgeSlot + i) != Level2::secretSlots.end())
            map += weight(theme().ink).scaled(0.75f).at(p.x, p.y - 0.2f, -0.9f);
    }
    // Beside the model, what it frees: a weight's worth of stone rises to a note.
    map += glyphs::arrow().scaled(1.6f).rolled(90).at(5.4f, -3.6f, -0.3f) +
           props::noteSign().scaled(2).at(8, -3.6f, -0.3f);
    const Shape panel =
        plate(22, 14, 0.3f, theme().panel, 0.2f) + map.at(0, -2.2f, 0) + episode1::meanderBand(21).at(0, -7.6f, 0);
    scene.decorate(panel.scaled(0.75f).at(0, 14, 0), relief);

    // By the way in, on a low stone, the page that tells what the table is.
    const Spot lectern = Spot(on(6, 74)).seenFrom(hall.eye());
    scene.decorate(block({3.2f, 3.6f, 2.4f}, theme().stone) + box({3.6f, 0.4f, 2.8f}, theme().trim, 0.1f).at(0, 3.6f),
                   lectern);
    scene.place("note2", props::note(), lectern.moved(0, 4.1f, 0).tilted(60)).from(hall);
    return hall;
}

/// The table with the model of the basin under a sliding cover: a socket on each bridge.
void buildTable(Scene& scene, View& hall) {
    const Spot at = Spot(on(-11.5f, 74)).facing(0);
    Prop& table = scene.place("stand", block({20, 7, 14}, theme().stone), at);
    table.untouchable();
    table.decorate(box({20.6f, 0.5f, 14.6f}, theme().trim, 0.1f).at(0, 7) + episode1::meanderBand(18).at(0, 4, -7.05f) +
                   block({20, 0.4f, 6}, theme().trim).at(0, 7.2f, 10));
    const float top = 7.25f;
    Shape model = plate(19, 13, 0.3f, theme().panel.shaded(1.2f), 0.2f).laidFlat().at(0, top, 0);
    // The middle stone, the islands and the rock, where the bridges meet.
    for (Vec3 land : {on(0, StoneZ), on(-IslandX, IslandZ), on(IslandX, IslandZ), on(0, RockZ)}) {
        const Vec2 p = onModel(land);
        model += prism(10, 0.9f, 0.5f, theme().rock).at(p.x, top + 0.2f, p.y);
    }
    const Vec2 house = onModel(on(0, FrontZ + 30));
    model += block({4, 0.8f, 1}, theme().stone).at(house.x, top + 0.2f, house.y);
    // The terrace from the house to the first bridge, which needs no weight.
    const Vec2 terrace = onModel(spans[3].from);
    model += box({1.2f, 0.2f, terrace.y - house.y}, theme().stone, 0.05f).at(0, top + 0.3f, (house.y + terrace.y) / 2);
    // Each bridge's line runs over the floor of its socket, as high as that socket lies, so that a socket shows on
    // which line it stands.
    for (int i = 0; i < Level2::BridgeCount; ++i) {
        const Vec2 from = onModel(spans[std::size_t(i)].from), to = onModel(spans[std::size_t(i)].to);
        const float y = top + 0.48f + 0.02f * float(i);
        model += channel({from.x, y, from.y}, {to.x, y, to.y});
    }
    table.decorate(model);

    View& close = table.closeUp("camTable", {21, 15}, Spot(0, top, 0).tilted(65));
    hall.zoom("tableZoom");
    // The weight that stands on the model from the start, over the bridge to the rock.
    // Touched where it is drawn, so that the rim of the socket that it stands in keeps its own touches.
    scene.place("item_bp1", weight(), Spot(on(0, -300)))
        .from(close)
        .touchShape()
        .item(Level2::itemKinds[Level2::Items::Weight1]);
    for (int i = 0; i < Level2::BridgeCount; ++i) {
        const Vec2 p = onModel(socketOnSpan(i));
        // Where the bridges meet, the frames of their sockets overlap: each lies a hair above the one before it, so
        // that one of two is seen and touched over the other, and they do not flicker into each other.
        const float lift = 0.02f * float(i);
        socketAt(table, numbered("cb", Level2::FirstBridgeSlot + i + 1), {p.x, top + 0.4f + SeatHeight + lift, p.y},
                 close);
    }

    // The cover slides back off the model as far as the finger pushes it, and on by itself once past the middle.
    const float pulled = table.fingerTravel(0.2f, Spot(0, top + 3.1f, -7.4f), Vec3::forward);
    Prop& cover = table.place(
        "tableCover",
        block({20, 0.5f, 14}, theme().stone).at(0, 2.6f) + block({20, 2.6f, 0.5f}, theme().stone).at(0, 0, -6.75f) +
            block({20, 2.6f, 0.5f}, theme().stone).at(0, 0, 6.75f) +
            block({0.5f, 2.6f, 13}, theme().stone).at(-9.75f, 0) + block({0.5f, 2.6f, 13}, theme().stone).at(9.75f, 0) +
            episode1::meanderBand(16).at(0, 1.4f, -7.05f) +
            rim(rectangle(17, 11), 0.5f, 0.12f, theme().trim).laidFlat().at(0, 3.12f, 0),
        {0, top + 0.05f, 0});
    // It rises as it goes back, so that its walls clear the weights on the model. A finger on it pushes it by its
    // latch.
    cover.from(close)
        .slidesThenRuns({0, 6, 15}, pulled, Level2::CoverOpensAt)
        .touch({20, 3.2f, 14}, {0, 1.55f, 0})
        .forwardsTo("latch");
    // Chevrons on its top point the way that it goes, back across the table, away from whoever stands before it.
    for (int i = 0; i < 3; ++i)
        cover.decorate(glyphs::chevron(theme().trim).scaled(2.2f).laidFlat().at(0, 3.16f, -3.5f + 2.2f * float(i)));
    Prop& latch =
        cover.place("latch", box({5, 1.2f, 1.2f}, Accent, 0.2f), {0, 3.1f, -7.4f}).from(close).touch({6, 2.4f, 2.4f});
    // A tap on it, which moves nothing, is answered with a chevron beating the way to push it.
    showOnTap(latch.attach("latchWay", glyphs::chevron(shining(Accent)).scaled(1.6f).laidFlat(), Spot(0, 0.75f, 2.2f)),
              Level2::latch, Level2::tableCover);
    Prop& sand = scene.attach("PParticlesSand", {}, at.moved(0, top + 0.8f, -7));
    sand.object().add<ParticleSystem>(episode1::fallingSand(16, 1.5f, 50));
}

/// The bridges: blocks of stone that wait under the water and rise into a causeway.
void buildBridges(Scene& scene) {
    for (int i = 0; i < Level2::BridgeCount; ++i) {
        const Span& span = spans[std::size_t(i)];
        const Vec3 along = span.to - span.from;
        const float length = engine::length(Vec3{along.x, 0, along.z});
        const int blocks = std::max(2, int(length / 6));
        Shape causeway;
        for (int b = 0; b < blocks; ++b) {
            const float z = -length / 2 + length * (float(b) + 0.5f) / float(blocks);
            causeway += block({BridgeWidth, 4, length / float(blocks) - 0.5f}, theme().stone).at(0, -4, z) +
                        box({BridgeWidth + 0.3f, 0.3f, length / float(blocks) - 0.3f}, theme().trim, 0.05f).at(0, 0, z);
        }
        const float heading = degrees(maths::atan2(along.x, along.z));
        scene
            .place(numbered("a", i + 1), causeway,
                   Spot((span.from + span.to) / 2 + Vec3{0, -BridgeDrop, 0}).facing(heading))
            .glides({0, BridgeDrop, 0})
            .untouchable();
    }
}

/// The middle stone, from which the ways go on to the islands and the rock; a step beside it rises only for the secret.
void buildMiddle(Scene& scene, View& hall) {
    const Spot stone = Spot(on(0, StoneZ, WaterY));
    scene.decorate(prism(12, StoneRadius, -WaterY + 0.2f, theme().rock).at(0, 0, 0) +
                       buildings::roundPaving(StoneRadius - 1.5f).at(0, -WaterY + 0.25f, 0),
                   stone);
    // Seen from the stone's near edge, so that the marks to the islands on either side stand in the picture.
    View& middle = scene.view("camMiddleStone", on(0, StoneZ - StoneRadius + 1), on(0, FootZ, 8));
    // A way's mark is grey while its bridge lies under the water, for the way leads nowhere then.
    const auto overBridge = [](Prop& mark, std::span<const int> slots) {
        accentSpentWhen(mark, [slots] { return Level2::filledAmong(slots) < std::ssize(slots); });
    };
    // The marks over the water stand on open stone, where nothing else is touched, and are made larger than the
    // usual, to be seen across the basin.
    constexpr float Grown = 1.5f;
    overBridge(hall.zoom("middleStoneZoom", on(5, TerraceEnd - 3), hall.eye(), Grown), Level2::middleStoneSlots);
    overBridge(middle.zoom("leftIslandZoom", on(-6, 150), middle.eye(), Grown), Level2::leftIslandSlots);
    overBridge(middle.zoom("rightIslandZoom", on(6, 150), middle.eye(), Grown), Level2::rightIslandSlots);
    overBridge(middle.zoom("topZoom", on(0, StoneZ + StoneRadius + 4), middle.eye(), Grown), Level2::topSlots);

    // The hidden step: it waits under the water beside the stone, with the third note on it.
    // It rises ahead of whoever stands on the stone, between the way to the rock and the way to the right island,
    // where it is seen on arriving and from the hall's far opening.
    const Spot step = Spot(on(SecretStep.x, SecretStep.z, -BridgeDrop)).seenFrom(middle.eye());
    Prop& secret = scene.place(
        "secretBridge", block({6, 4, 6}, theme().stone).at(0, -4) + episode1::meanderBand(5).at(0, -1, -3.05f), step);
    secret.glides({0, BridgeDrop + 0.4f, 0}).untouchable();
    secret.place("note3", props::note(), Spot(0, 0.3f, 0).tilted(85).yawed(20)).from(middle);
    scene.via("camSecret", on(SecretStep.x + 8, StoneZ - 16, 16), on(SecretStep.x, SecretStep.z, 0));
    scene.place("platform5", prism(8, 4.5f, 3.3f, theme().rock).at(0, 0, 0), Spot(on(32, 155, WaterY))).untouchable();
}

void buildIslands(Scene& scene) {
    for (float side : {-1.0f, 1.0f}) {
        scene.decorate(landforms::mesa(IslandRadius, -WaterY + 0.5f, side < 0 ? 3 : 4).at(0, WaterY, 0) +
                           episode1::juniper(side < 0 ? 5 : 6).at(side * 6, 0, 8),
                       Spot(on(side * IslandX, IslandZ, 0.1f)));
    }
    // Left: the weight on a low altar.
    View& left = scene.view("camLeftIsland", on(-IslandX + 9, IslandZ - 9), on(-IslandX - 4, IslandZ + 4, 4));
    scene.decorate(props::pedestal(3.2f, 1.8f), Spot(on(-IslandX - 4, IslandZ + 4)));
    scene.place("item_bp6", weight(), Spot(on(-IslandX - 4, IslandZ + 4, 4.05f)))
        .from(left)
        .touch(0.3f)
        .item(Level2::itemKinds[Level2::Items::Weight6]);
    props::pot(scene, "pot7", on(-IslandX - 8, IslandZ - 2)).from(left);

    // Right: the weight, and a loose rock over the first note.
    View& right = scene.view("camRightIsland", on(IslandX - 14, IslandZ - 12), on(IslandX + 2, IslandZ + 5, 4));
    scene.decorate(props::pedestal(3.2f, 1.8f), Spot(on(IslandX + 6, IslandZ + 2)));
    touchedAsWeight(scene.place("item_bp4", weight(), Spot(on(IslandX + 6, IslandZ + 2, 4.05f))).from(right))
        .item(Level2::itemKinds[Level2::Items::Weight4]);
    const Spot rockAt = Spot(on(IslandX - 1, IslandZ + 9)).seenFrom(right.eye());
    scene.place("note1", props::note(), rockAt.moved(0, 0.3f, 0).tilted(85)).from(right);
    scene.place("note2Rock", nature::rock(4).scaled(0.42f), rockAt)
        .from(right)
        .touch({5, 3.5f, 4}, {0, 1.5f, 0})
        .follows({{0, rockAt}, {1, rockAt.moved(4.5f, 0, 1).rolled(60)}});
    props::pot(scene, "pot8", on(IslandX + 9, IslandZ - 1)).from(right);
}

/// The rock at the far side, with a stair up its face and the portal on its top.
void buildRock(Scene& scene) {
    scene.decorate(landforms::mesa(RockRadius, RockTop - WaterY, 6).at(0, WaterY, 0), Spot(on(0, RockZ)));
    scene.place("platform8", buildings::platform(16, 10, -WaterY + 0.2f).at(0, WaterY, 0), Spot(on(0, FootZ)))
        .untouchable();
    scene.place("platform10", buildings::platform(10, 10, -WaterY + 0.2f).at(0, WaterY, 0), Spot(on(-60, 252)))
        .untouchable();
    scene.place("stairs", episode1::terraceSteps(8, RockTop, 18), Spot(on(0, FootZ + 5))).untouchable();
    View& top = scene.view("camTop", on(0, RockZ - 18, RockTop), on(0, RockZ + 12, RockTop + 10));
    scene.decorate(buildings::paving(30, 40), Spot(on(0, RockZ, RockTop + 0.02f)));
    props::pot(scene, "pot12", on(-9, RockZ - 6, RockTop)).from(top);

    const Spot at = Spot(on(0, RockZ + 12, RockTop));
    episode1::portalRing(top, at);
    scene.decorate(episode1::juniper(7).scaled(0.6f), Spot(on(10, RockZ + 2, RockTop)));
}

} // namespace

template <>
void buildLevelScene<2>() {
    Scene scene(2, Level2::bindings, Level2::zooms, basinTheme);
    buildLand(scene);
    View& start = scene.view("camMain", on(0, -30), on(0, FrontZ, 10));
    buildFront(scene, start);
    buildNiche(scene, start, -1, "Empty", "coverLeft", "leftWallZoom", "camLeftWall", "cb6", "item_bp5",
               Level2::Items::Weight5);
    buildNiche(scene, start, 1, "emptyright", "coverRight", "rightWallZoom", "camRightWall", "cb7", "item_bp3",
               Level2::Items::Weight3);
    buildDoorStone(scene, start);
    buildKeyStone(scene, start);
    View& hall = buildHall(scene);
    buildTable(scene, hall);
    buildBridges(scene);
    buildMiddle(scene, hall);
    buildIslands(scene);
    buildRock(scene);
    scene.via("camOverview1", on(-20, 110, 42), on(-75, IslandZ, 0));
    scene.via("camOverview2", on(20, 110, 42), on(70, IslandZ - 10, 0));
    buildQuay(scene, start);
    // A weight that stands on a socket is taken by a touch on it, through the socket if not by itself, so it shows
    // the accent all the while, whatever its own element says of where it first lay.
    for (int weight = 0; weight < Level2::WeightCount; ++weight)
        accentLiveWhen(scene[numbered("item_bp", weight + 1)], [weight] { return Level2::slotOf(weight) >= 0; });
    scene.via("camMenu", on(0, -60, 40), on(0, FrontZ, 20));
    scene.finish();
}

} // namespace tolvane
