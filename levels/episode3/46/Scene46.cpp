#include "engine/math/Random.h"
#include "levels/episode3/46/Level46.h"
#include "scenery/Accent.h"
#include "scenery/Ambience.h"
#include "scenery/Scenery.h"
#include "scenery/episodes/Episode3.h"
#include "scenery/world/Buildings.h"
#include "scenery/world/Dressing.h"
#include "scenery/world/Landforms.h"
#include "scenery/world/Nature.h"

#include <cmath>

// The pilots' hamlet under the sea cliffs: a yard between two lookout towers joined high up by a bridge, and a gate in
// its north wall into the one street of the place. The street forks to the west and the east, each fork with a house
// and a side room, and runs on north to the foot of the cliff, where a lift cage climbs the rock to the ledge of the
// portal.
namespace tolvane {
namespace {

using namespace solids;
using L = Level46;

/// The yard between the towers, its north wall and the gate in it.
constexpr float TowerX = 14, TowerZ = -32, TowerRadius = 6, TowerHeight = 46, YardWallZ = -16;
constexpr float BridgeY = 32, GateWidth = 10, GateHeight = 15;
/// Each tower's door looks at the middle of the yard, where one stands to choose between them.
constexpr Vec3 YardGround{0, 0, -52};
const float DoorTurn = degrees(maths::atan2(TowerX, TowerZ - YardGround.z));
/// A tower's door, on the side `side` (-1 left, 1 right), seen from the yard; and a point this far out from it.
Spot towerDoor(float side) {
    const float heading = 180 + side * DoorTurn;
    const Vec3 centre{side * TowerX, 0, TowerZ};
    return Spot(centre + Vec3{maths::sin(radians(heading)), 0, maths::cos(radians(heading))} * (TowerRadius + 0.2f))
        .facing(heading + 180);
}
Vec3 outFrom(float side, float distance, float height = 0) {
    return towerDoor(side).moved(0, height, -distance).position;
}

/// The street, its forks, and the cliff at its north end.
constexpr float ForkZ = 22, RoomX = 40, RoomZ = 2, HouseX = 44, HouseZ = 46, CliffZ = 92, LedgeY = 64;
constexpr float DoorWidth = 7, DoorHeight = 16;
/// The lift climbs this far, from the street to the ledge.
constexpr float LiftRise = LedgeY;

Color copper() {
    return episode3::Verdigris;
}

/// Noon on the day after a snowfall: the sun high and white in a clear sky, and the fresh snow throwing its light back
/// up into the doorways, the towers and the houses.
Theme noon() {
    Theme colors = episode3::frost;
    colors.sunDirection = {0.3f, 0.86f, -0.4f};
    colors.sun = {0.52f, 0.53f, 0.52f};
    colors.zenith = Color::hex(0x4f7fa8);
    colors.horizon = Color::hex(0xe0f2dc);
    colors.skyLight = {0.5f, 0.58f, 0.68f};
    colors.groundLight = {0.62f, 0.66f, 0.72f};
    colors.fogDensity = 0.0024f;
    colors.clouds = 0.06f;
    return colors;
}

/// The pilots lime-washed the inside of their towers and houses, so that a lamp or a doorway lights a whole room.
constexpr Color Limewash = Color::hex(0xd8dcd6);

/// A side room's corners: a crate of stores and a water barrel, and a lamp on a side wall.
Shape sideRoomFurnishing() {
    return buildings::crate(3).yawed(10).at(-6, 0, 6) + buildings::crate(2.2f).yawed(-8).at(-6, 3, 6) +
           buildings::barrel().scaled(0.55f).at(6.2f, 0, 6.2f) + dressing::sconce().yawed(-90).at(-8.4f, 14, -2);
}

/// A chart of the inlets pinned to a wall, `width` across: pale paper, the shore drawn on it and the soundings marked.
Shape chart(float width, int seed) {
    Random random{std::uint64_t(seed) * 29 + 5};
    const float height = width * 0.7f;
    std::vector<Vec2> shore;
    for (float x = -width / 2 + 0.4f; x <= width / 2 - 0.4f; x += width / 8)
        shore.push_back({x, random.range(-height * 0.3f, height * 0.3f)});
    Shape shape =
        plate(width, height, 0.05f, Color::hex(0xe6dcc0), 0) + stroke(shore, 0.12f, 0.08f, theme().trim).at(0, 0, 0.0f);
    for (int k = 0; k < 6; ++k) {
        const float x = random.range(-width * 0.4f, width * 0.4f);
        const float y = random.range(-height * 0.4f, height * 0.4f);
        shape = shape + disc(0.12f, 0.1f, Color::hex(0x3a5a7a), 6).at(x, y, 0);
    }
    return shape + rim(rectangle(width, height), 0.15f, 0.1f, theme().wood);
}

/// A ship's wheel hung on a wall, `radius` to the ends of its spokes.
Shape shipsWheel(float radius) {
    Shape shape = ring(radius * 0.62f, radius * 0.72f, 0.3f, theme().wood.shaded(1.3f), 16) +
                  disc(radius * 0.14f, 0.4f, episode3::Brass, 10);
    for (int k = 0; k < 8; ++k)
        shape = shape + stroke({{0, 0}, {0, radius}}, 0.14f, 0.25f, theme().wood.shaded(1.3f)).rolled(45 * float(k));
    return shape;
}

/// A stud of a board: a key in its sleeve that stays pressed in until it is pressed again.
constexpr float StudRadius = 0.4f;

/// A stud is a round button with a domed face, standing low out of its sleeve, so that a board reads as a board of
/// buttons at any slant.
Model stud() {
    constexpr float Proud = 0.8f;
    Model model = touchable(plate(polygon(16, StudRadius), Proud, Accent, StudRadius * 0.35f) +
                                disc(StudRadius * 0.6f, 0.1f, Accent.shaded(1.15f), 16).at(0, 0, -Proud),
                            StudRadius * 0.15f);
    // Pressed in, only its face stays out of the sleeve.
    model.travel = {0, 0, Proud - 0.2f};
    return model;
}
Shape studSleeve() {
    return ring(StudRadius * 1.02f, StudRadius * 1.25f, 0.3f, shining(episode3::Brass.shaded(0.8f)), 16) +
           disc(StudRadius * 1.05f, 0.05f, theme().panel.shaded(0.4f), 16);
}

/// The ground: snow over the hamlet's terrace, the cliff behind it and the sea ice in front.
void buildLand(Scene& scene) {
    Terrain land = episode3::ground({0, 10}, 300, 46);
    land.pad({0, 0, -10}, 170, 230);
    land.path({{0, 0, -100}, {0, 0, -60}, {0, 0, YardWallZ}, {0, 0, ForkZ}, {0, 0, CliffZ - 10}})
        .path({{-60, 0, ForkZ}, {60, 0, ForkZ}});
    scene.decorate(episode3::dress(land, 34));
    scene.place("Plane", {}, Spot(0, 0, 0)).untouchable();
    // The cliff over the hamlet, its top the ledge of the portal, and a fall frozen on it beside the lift.
    scene.decorate(landforms::cliff(220, LedgeY, 46).at(0, 0, CliffZ + 4), {});
    // The cliff's top is a snowfield of its own, with firs and drifts round the portal's dais.
    scene.decorate(box({240, 2, 90}, theme().ground, 0.5f), Spot(0, LedgeY - 1, CliffZ + 50));
    scene.decorate(episode3::fir(3).scaled(1.2f).at(-24, 0, 30) + episode3::fir(5).at(-36, 0, 48) +
                       episode3::fir(8).scaled(1.3f).at(28, 0, 44) + episode3::fir(2).at(40, 0, 26) +
                       episode3::drift(16, 4).at(-18, 0, 12) + episode3::drift(12, 6).at(20, 0, 16) +
                       nature::boulders(6).at(-30, 0, 16),
                   Spot(0, LedgeY, CliffZ));
    scene.decorate(episode3::frozenFall(16, LedgeY - 6, 4), Spot(-30, LedgeY, CliffZ - 1));
    scene.decorate(episode3::frozenFall(10, LedgeY - 20, 7), Spot(46, LedgeY, CliffZ - 1));
    // Below the hamlet the shore falls to the frozen sea.
    scene.decorate(box({1400, 0.4f, 500}, glass(episode3::Ice, 0.55f), 0.1f), Spot(0, -24, -420));
    Random random{46};
    for (int i = 0; i < 12; ++i) {
        const float x = random.range(-200, 200);
        const float z = random.range(-420, -220);
        const float size = random.range(10, 26);
        scene.decorate(episode3::iceBlock({size, 2.4f, size * 0.7f}).yawed(random.range(0, 90)), Spot(x, -24.6f, z));
    }
    episode3::sky(scene, south, 46);
    scene.emit(episode3::snowfall(120), Spot(0, 50, 0));
    ambience::birds(scene, Spot(40, 90, 60), 40, theme().ink);
}

/// A lookout tower, hollow, so that its ladder can be climbed inside: a slate drum with a doorway at its foot facing
/// the yard and another at the bridge facing `bridgeHeading`, bound in copper hoops under a copper cone.
Shape lookoutTower(float doorHeading, float bridgeHeading) {
    constexpr float Wall = 1.2f, Gap = 36;
    constexpr int Staves = 24;
    // The drum is laid in staves of slate round its axis, leaving out those where a doorway opens.
    const auto opened = [](float bottom, float top, float heading) {
        Shape shape;
        const float width = 2 * Pi * TowerRadius / Staves * 1.04f;
        for (int k = 0; k < Staves; ++k) {
            const float angle = 360.0f * float(k) / Staves;
            if (heading >= 0 && std::abs(std::remainder(angle - heading, 360.0f)) < Gap) continue;
            const Vec3 at = Vec3{maths::sin(radians(angle)), 0, maths::cos(radians(angle))} * (TowerRadius - Wall / 2);
            const Vec3 in =
                Vec3{maths::sin(radians(angle)), 0, maths::cos(radians(angle))} * (TowerRadius - Wall - 0.02f);
            shape =
                shape +
                box({width, top - bottom, Wall}, theme().stone, 0.1f).yawed(angle).at(at.x, (bottom + top) / 2, at.z) +
                box({width * 0.96f, top - bottom, 0.1f}, Limewash, 0).yawed(angle).at(in.x, (bottom + top) / 2, in.z);
        }
        return shape;
    };
    const auto drum = [&](float bottom, float top, float, float) { return opened(bottom, top, -1); };
    const float doorTop = DoorHeight + 1, bridgeTop = BridgeY + DoorHeight + 1;
    Shape shape = opened(0, doorTop, doorHeading) + drum(doorTop, BridgeY, 0, 360) +
                  opened(BridgeY, bridgeTop, bridgeHeading) + drum(bridgeTop, TowerHeight, 0, 360);
    for (float y : {doorTop + 0.4f, BridgeY - 0.4f, bridgeTop + 0.4f, TowerHeight * 0.9f})
        shape = shape + ring(TowerRadius - 0.1f, TowerRadius + 0.25f, 0.8f, copper(), 24).tilted(90).at(0, y);
    shape = shape + prism(24, TowerRadius + 0.7f, 0.9f, theme().trim, 0.1f).at(0, TowerHeight);
    // A floor of flags inside, where the ladder stands, that the snow of the yard stops at.
    shape = shape + prism(24, TowerRadius - Wall, 0.3f, theme().stone.shaded(0.8f), 0.1f).at(0, 0.15f);
    // On top, the pilots' watch room: a glazed drum under a flat copper cap, and a mast for the signal flags.
    constexpr float Watch = 5;
    const float cap = TowerHeight + 0.9f + Watch;
    for (int k = 0; k < 8; ++k) {
        const float angle = radians(45.0f * float(k) + 22.5f);
        shape = shape + box({0.5f, Watch, 0.5f}, copper(), 0.05f)
                            .at(maths::sin(angle) * (TowerRadius - 1.2f), TowerHeight + 0.9f + Watch / 2,
                                maths::cos(angle) * (TowerRadius - 1.2f));
    }
    shape = shape + prism(24, TowerRadius - 1.3f, Watch, glass(episode3::Ice, 0.45f), 0.05f).at(0, TowerHeight + 0.9f) +
            prism(24, TowerRadius + 0.3f, 0.7f, copper().shaded(0.85f), 0.2f).at(0, cap) +
            rod({0, cap, 0}, {0, cap + 9, 0}, 0.18f, theme().wood) +
            plate(rectangle(3, 1.6f), 0.12f, episode3::Brass, 0.05f).at(1.6f, cap + 7.8f, 0);
    return shape;
}

/// The inside of a wall, `length` long: lime-washed above a wainscot of boards, with `openings` (round its middle, at
/// their height above the floor) left for the niches in it. Its back is at z = 0 and it faces -z.
Shape lining(float length, float height, const std::vector<Rect>& openings = {}) {
    std::vector<Rect> holes;
    for (const Rect& hole : openings) holes.push_back({hole.x, hole.y - height / 2, hole.width, hole.height});
    return piercedPlate({length, height}, holes, 0.1f, Limewash).at(0, height / 2) +
           plate(length, 3.6f, 0.3f, theme().wood.shaded(1.3f), 0.05f).at(0, 1.8f, -0.1f) +
           box({length, 0.4f, 0.5f}, theme().wood, 0.05f).at(0, 3.7f, -0.35f);
}

/// A house of slate slabs with a door in its south face, open above to a copper roof, `width` by `depth`; inside, its
/// walls are lined, and `east` are the openings left in the lining of its east wall, along it from south to north.
Shape house(float width, float depth, float height = 22, const std::vector<Rect>& east = {}) {
    const float side = (width - DoorWidth - 2) / 2;
    // Up to the lowest slab of the walls, so that the lining stays inside them.
    const float lined = height * 0.66f, inX = width / 2 - 1.5f, inZ = depth / 2 - 1.5f;
    const float front = inX - (DoorWidth + 2) / 2;
    Shape inside = lining(2 * inX, lined).at(0, 0, inZ) + lining(2 * inZ, lined, east).yawed(90).at(inX, 0, 0) +
                   lining(2 * inZ, lined).yawed(-90).at(-inX, 0, 0) +
                   lining(front, lined).yawed(180).at((DoorWidth + 2) / 2 + front / 2, 0, -inZ).withMirror();
    // Beams under the roof.
    for (float z : {-depth * 0.25f, depth * 0.25f})
        inside = inside + box({width - 3, 1.2f, 1}, theme().wood, 0.1f).at(0, height - 0.6f, z);
    // The walls turn their drifts outwards, and a floor of boards keeps the snow out of the house.
    return inside + episode3::wall(width, height, 3).yawed(180).at(0, 0, depth / 2) +
           box({width - 3, 0.3f, depth - 3}, theme().wood.shaded(1.1f), 0.1f).at(0, 0.15f) +
           episode3::wall(depth, height, 3).yawed(-90).at(width / 2, 0, 0).withMirror() +
           episode3::wall(side, height, 3).at((width - side) / 2, 0, -depth / 2).withMirror() +
           box({DoorWidth + 2, height - DoorHeight - 1, 3}, theme().stone)
               .at(0, DoorHeight + (height - DoorHeight) / 2, -depth / 2) +
           box({1.4f, height, 3.4f}, theme().trim, 0.1f).at(DoorWidth / 2 + 0.6f, height / 2, -depth / 2).withMirror() +
           box({width + 4, 0.8f, depth + 4}, copper().shaded(0.7f), 0.2f).at(0, height + 0.4f) +
           episode3::copperBand(DoorWidth + 2).at(0, DoorHeight + 0.4f, -depth / 2 - 1.6f);
}

/// A board of studs and rings of lamps on `holder`, seen close up: the studs in their sleeves, each ring's lamps in the
/// middle of a circle cut round them as far as they reach.
View& buildMineBoard(Place& at, int number, std::string_view holderName, std::string_view camera, const Spot& spot) {
    const L::MineBoard& plan = L::mineBoards[std::size_t(number - 1)];
    Vec2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
    for (Vec2 stud : plan.studs) {
        low = {std::min(low.x, stud.x), std::min(low.y, stud.y)};
        high = {std::max(high.x, stud.x), std::max(high.y, stud.y)};
    }
    const Vec2 middle = (low + high) * 0.5f, size = high - low + Vec2{3.4f, 3.4f};
    const std::string n = std::to_string(number);
    Prop& empty = at.place("empP" + n, {}, spot);
    empty.untouchable();
    empty.decorate(plate(size.x + 1.6f, size.y + 1.6f, 0.6f, theme().trim, 0.2f).at(0, 0, 0.6f) +
                   rim(rectangle(size.x + 1.6f, size.y + 1.6f), 0.5f, 0.5f, copper()).at(0, 0, 0.1f));
    Prop& holder = empty.place(holderName, {}, Spot(-middle.x, -middle.y, 0));
    holder.untouchable();
    View& view = empty.closeUp(camera, {size.x + 2, size.y + 2});
    holder.decorate(plate(size.x, size.y, 0.3f, theme().panel, 0.1f).at(middle.x, middle.y, 0.1f));
    const float reach = L::reach(plan);
    for (std::size_t i = 0; i < plan.studs.size(); ++i) {
        const Vec2 s = plan.studs[i];
        holder.decorate(studSleeve(), {s.x, s.y, -0.2f});
        Prop& key = holder.place("mine" + n + "b" + std::to_string(i + 1), stud(), {s.x, s.y, -0.25f});
        key.from(view);
        accentSpentWhen(key, [number] { return L::mine(number).solved; });
    }
    const char* const lampNames[3][4][3] = {
        {{"mine1Light1"}, {"mine1Light2_1", "mine1Light2_2"}},
        {{"m2Solo1"}, {"m2double1_1", "m2double1_2"}, {"m2double2_1", "m2double2_2"}},
        {{"m3Solo1_1"}, {"m3triple1_1", "m3triple1_2", "m3triple1_3"}, {"m3double1_1", "m3double1_2"}, {"m3Solo1_2"}},
    };
    for (std::size_t ring = 0; ring < plan.rings.size(); ++ring) {
        const Vec2 c = L::ringMiddle(plan, ring);
        // The circle lies between the studs that the ring reaches and those that it does not.
        holder.decorate(solids::ring(reach - 0.36f, reach - 0.22f, 0.08f, episode3::Brass.shaded(0.8f), 48),
                        {c.x, c.y, -0.22f});
        for (std::size_t k = 0; k < plan.rings[ring].size(); ++k) {
            const Vec2 lamp = plan.rings[ring][k];
            holder.place(lampNames[number - 1][ring][k], props::light(0.32f, episode3::Ice), {lamp.x, lamp.y, -0.22f})
                .untouchable();
        }
    }
    return view;
}

/// The lamps of a board stand as the logic counts them: this board's rings, in the logic's order.
void buildStart(Scene& scene, View& start) {
    // The yard's walls, the two towers and the bridge between their tops.
    scene.decorate((episode3::wall(30, 14, 4).at(TowerX + 17, 0, YardWallZ) +
                    episode3::wall(36, 12, 4).yawed(90).at(TowerX + 18, 0, -44))
                           .withMirror() +
                       episode3::bellGate(GateWidth, GateHeight).at(0, 0, YardWallZ),
                   {});
    scene.decorate(lookoutTower(180 - DoorTurn, 90), Spot(-TowerX, 0, TowerZ));
    scene.decorate(lookoutTower(180 + DoorTurn, 270), Spot(TowerX, 0, TowerZ));
    scene.decorate(box({2 * (TowerX - TowerRadius) + 1, 1.2f, 7}, theme().stone, 0.2f) +
                       box({2 * (TowerX - TowerRadius) + 1, 2.4f, 0.6f}, theme().trim, 0.1f).at(0, 1.8f, 3.2f) +
                       box({2 * (TowerX - TowerRadius) + 1, 2.4f, 0.6f}, theme().trim, 0.1f).at(0, 1.8f, -3.2f) +
                       episode3::copperBand(2 * (TowerX - TowerRadius)).at(0, -1, -3.6f),
                   Spot(0, BridgeY - 0.6f, TowerZ));
    scene.place("Cube", {}, Spot(0, BridgeY, TowerZ)).untouchable();

    View& yard = scene.view("camMiddle2", YardGround, {0, 9, YardWallZ});
    start.zoom("p1aZoom");
    scene.via("p1aZoom", 0, {0, 14, -70}, {0, 10, YardWallZ});

    // The left tower's door slides down into its sill at a pull.
    const Spot leftDoor = towerDoor(-1), rightDoor = towerDoor(1);
    View& doorLeft = scene.view("camDoorLeft", outFrom(-1, 18), outFrom(-1, 0, 6));
    yard.zoomArea("startLeftZoom", leftDoor.moved(0, DoorHeight / 2, -1), {DoorWidth + 2, DoorHeight, 3});
    Prop& entrance = scene.place("doorEntrance", props::door(DoorWidth, DoorHeight), leftDoor);
    entrance.from(doorLeft);
    const float pull = entrance.fingerTravel(0.5f, Spot(0, DoorHeight / 2, 0), Vec3::down);
    // The door keeps up with the finger a little past the point where letting go sends it down, so that it only runs
    // on by itself once released.
    entrance.slidesThenRuns({0, -DoorHeight, 0}, pull, L::LetGoAt + 0.1f).touch(0.5f);
    entrance.decorate(ring(0.5f, 0.8f, 0.3f, copper(), 12).at(0, DoorHeight * 0.7f, -0.8f) +
                      glyphs::chevron(copper()).rolled(180).scaled(1.2f).at(0, DoorHeight * 0.45f, -0.8f));
    // Inside, the towers' doors are braced in copper, with a ring to pull them by, and read as doors from the floor.
    const Shape braced = episode3::copperBand(DoorWidth - 1).yawed(180).at(0, DoorHeight * 0.25f, 0.7f) +
                         episode3::copperBand(DoorWidth - 1).yawed(180).at(0, DoorHeight * 0.62f, 0.7f) +
                         ring(0.5f, 0.8f, 0.3f, copper(), 12).at(0, DoorHeight * 0.44f, 0.8f);
    entrance.decorate(braced);
    doorLeft.zoomArea("goInStartLeftZoom", leftDoor.moved(0, DoorHeight / 2, 0.5f), {DoorWidth, DoorHeight, 1});
    scene.via("camLaddersBottom", outFrom(-1, -TowerRadius, 8), outFrom(-1, -TowerRadius - 5, 30));
    scene.via("camLaddersTop", {-TowerX, BridgeY + 6, TowerZ - 1}, {-TowerX + 4, BridgeY + 8, TowerZ});
    scene.via("camLaddersTurn", {-TowerX + 3, BridgeY + 12, TowerZ}, {TowerX, BridgeY + 10, TowerZ});
    // A ladder up the inside of each tower, seen through its doors.
    for (float side : {-1.0f, 1.0f})
        scene.decorate(rod({-1.2f, 0, 0}, {-1.2f, BridgeY + 4, 0}, 0.2f, theme().wood) +
                           rod({1.2f, 0, 0}, {1.2f, BridgeY + 4, 0}, 0.2f, theme().wood),
                       Spot(outFrom(side, -2 * TowerRadius + 1.6f)).facing(180 + side * DoorTurn));

    // On the bridge: the board of studs on its parapet, and the right tower's hatch that the board opens.
    View& bridge = scene.view("camTopBridge", {-5, BridgeY, TowerZ - 2}, {TowerX - TowerRadius, BridgeY + 6, TowerZ});
    const Spot boardAt = Spot(1, BridgeY + 6.5f, TowerZ + 3.6f).facing(north);
    scene.decorate(box({12, 8, 0.8f}, theme().stone, 0.2f), Spot(1, BridgeY + 3.2f, TowerZ + 4));
    buildMineBoard(scene, 1, "mine1Holder", "camPuzzleOne", boardAt);
    bridge.zoom("startPuzzleZoom");
    Prop& hatch = scene.place("doorTopSmall", props::door(DoorWidth - 1, DoorHeight - 2),
                              Spot(TowerX - TowerRadius + 0.1f, BridgeY, TowerZ).facing(east));
    hatch.glides({0, DoorHeight, 0}).untouchable();
    bridge.zoomArea("topGoDownZoom", Spot(TowerX - TowerRadius, BridgeY + DoorHeight / 2, TowerZ).facing(east),
                    {DoorWidth, DoorHeight, 3});
    scene.view("camP1Action", {-8, BridgeY, TowerZ - 10}, {TowerX - TowerRadius, BridgeY + 5, TowerZ});
    scene.via("camLadders2Via", {TowerX - 2, BridgeY + 6, TowerZ}, {TowerX + 2, BridgeY, TowerZ});
    scene.via("camLadders2Top", {TowerX, BridgeY + 4, TowerZ + 1}, {TowerX, 4, TowerZ - 2});
    scene.via("camLadders2Bot", outFrom(1, -TowerRadius, 8), outFrom(1, 0, 6));

    // At the foot of the right tower, inside: the gate's key on its hook, and the side door out to the yard.
    View& inside = scene.view("camBottom2Door", outFrom(1, -TowerRadius - 2), rightDoor.moved(-1.8f, 6, 0).position);
    Prop& sideDoor = scene.place("doorFrontRight", props::door(DoorWidth, DoorHeight), rightDoor);
    sideDoor.glides({0, -DoorHeight, 0}).untouchable();
    sideDoor.decorate(braced);
    // The hook hangs on the drum's inner face beside the doorway, its key turned to the middle of the floor.
    const Spot hook = rightDoor.moved(-3.5f, 7, 3.2f).yawed(-130);
    scene.decorate(box({2.4f, 3, 0.4f}, theme().wood, 0.1f), hook.moved(0, 0, 0.3f));
    Prop& holder = scene.place("keyHolder", {}, hook);
    holder.untouchable();
    holder.place("item_keyPlacedStart", props::key(polygon(5, 0.8f)), Spot(0, 0, -0.3f))
        .item(L::itemKinds[L::Items::FrontKey])
        .untouchable();
    scene.place("keyInsideTake", {}, hook.moved(0, 0, -0.6f)).from(inside).touch({2.6f, 3, 1.2f});
    inside.zoomArea("startRightOutZoom", rightDoor.moved(0, DoorHeight / 2, -1), {DoorWidth, DoorHeight, 2});
    inside.zoomArea("sRZoom1", Spot(TowerX + 3.4f, 9, TowerZ - 1).yawed(60), {3, 12, 2});
    // Back up the ladder and over the bridge, and down the left tower to its door.
    View& upAgain = scene.view("camUpReverse2", {5, BridgeY, TowerZ + 1}, {-TowerX, BridgeY + 6, TowerZ});
    scene.via("camUpReverse", {TowerX - 3, BridgeY + 12, TowerZ}, {-TowerX, BridgeY + 8, TowerZ});
    upAgain.zoomArea("upReverse1Zoom", Spot(-TowerX + TowerRadius, BridgeY + DoorHeight / 2, TowerZ).facing(west),
                     {DoorWidth, DoorHeight, 3});
    scene.via("camTowerReverse1", {-TowerX + 3, BridgeY + 12, TowerZ}, {-TowerX, BridgeY + 4, TowerZ});
    View& down = scene.view("camTower1BottomReverse", outFrom(-1, -TowerRadius - 2), outFrom(-1, 0, 6));
    down.zoomArea("bottom1ReverseZoom", leftDoor.moved(0, DoorHeight / 2, -1), {DoorWidth, DoorHeight, 2});
    yard.zoomArea("startRightZoom", rightDoor.moved(0, DoorHeight / 2, -1), {DoorWidth + 2, DoorHeight, 3});
    scene.view("camDoorRight", outFrom(1, 18), outFrom(1, 0, 6));

    // The gate in the yard's north wall, and the lock beside it that takes the key from the right tower.
    const Spot gate = Spot(0, 0, YardWallZ - 0.4f);
    View& gateView = scene.view("camMiddleDoor", {0, 0, YardWallZ - 25}, {-1, 7, YardWallZ});
    yard.zoomArea("startMidZoom", gate.moved(0, GateHeight / 2, -1), {GateWidth, GateHeight, 3});
    Prop& gateDoor = scene.place("doorFrontMain", props::door(GateWidth, GateHeight), gate);
    // The gate sinks into its sill, clear of the bell hung over it.
    gateDoor.glides({0, -GateHeight - 0.5f, 0}).untouchable();
    // The lock is set in the face of the gate's left pier.
    const Spot lock = Spot(-GateWidth / 2 - 3, 6, YardWallZ - 3.9f);
    scene.decorate(box({3, 4, 0.6f}, theme().trim, 0.1f), lock.moved(0, 0, 0.4f));
    scene.place("keyOutTake", props::socket(polygon(5, 0.8f)), lock).from(gateView);
    Prop& keyHolder2 = scene.place("keyHolder2", {}, lock);
    keyHolder2.untouchable();
    Prop& placedKey = scene.place("keyPlacedStart2", props::key(polygon(5, 0.8f)).shape, lock.moved(0, 0, -1.4f));
    placedKey.glides({0, 0, 1}).untouchable();
    gateView.zoomArea("goMiddleZoom", gate.moved(0, GateHeight / 2, 1), {GateWidth, GateHeight, 2});
    scene.via("camMiddleVia", {0, 12, YardWallZ + 4}, {0, 10, ForkZ + 20});

    // The pilots' boats are laid up before the yard for the winter; the traveller before left a page on the nearest.
    // Broadside on, so that a boat is seen for one; the page lies on the near side of the keel.
    const Spot boat = Spot(-6, 0, -64).yawed(80);
    scene.decorate(episode3::upturnedBoat(12, 46), boat);
    scene.decorate(episode3::upturnedBoat(13, 7), Spot(-21, 0, -54).yawed(66));
    scene.decorate(episode3::upturnedBoat(11, 3), Spot(19, 0, -66).yawed(100));
    scene
        .place("note1", props::note(),
               Spot(boat.moved(0.8f, 12 * 0.3f - 0.1f, 0).position).seenFrom(start.eye()).tilted(70))
        .from(start);
    // The pot stands by the right tower's door, beside the oars leant against the drum.
    props::pot(scene, "pot47", Spot(9.5f, 0, -44)).from(start);
    Shape oars;
    for (int k = 0; k < 3; ++k) {
        const Vec3 foot{0.9f * float(k), 0, 0}, head{1.2f * float(k) - 0.4f, 11, 1.6f};
        oars = oars + rod(foot, head, 0.14f, theme().wood.shaded(1.3f)) +
               box({0.9f, 3, 0.15f}, theme().wood.shaded(1.5f), 0.05f).at(head.x, head.y - 1, head.z);
    }
    scene.decorate(oars, Spot(15.6f, 0, -40.2f).yawed(-20));
}

/// A table of pointers and capsules. `frame` is its top, x to the east, y to the north and z down into it; the crane
/// that its view turns on stands upright over its middle.
struct TableParts {
    View& view;
};

/// The pointer: a copper arrow on a pin, pointing along its -x, that turns as its value rises.
Model pointer() {
    Model model = touchable(stroke({{1.4f, 0}, {-1.1f, 0}}, 0.34f, 0.22f, Accent) +
                                plate(polygon(3, 0.55f), 0.24f, Accent, 0.05f).rolled(-90).at(-1.3f, 0, 0) +
                                disc(0.45f, 0.3f, Accent.shaded(0.7f), 12),
                            0.6f);
    return model;
}

/// A capsule: a glass tube in a brass collar, one band for each pointer that it wants, which rises out of the table
/// as pointers find it.
Shape capsule(int height) {
    const float tall = 1.1f * float(height);
    Shape shape = prism(12, 0.55f, tall, glass(episode3::Ice, 0.7f), 0.1f).tilted(-90) +
                  disc(0.62f, 0.2f, episode3::Brass, 12).tilted(-90).at(0, 0, -tall);
    return shape;
}
Shape collar(int height) {
    Shape shape = ring(0.62f, 0.9f, 0.3f, shining(episode3::Brass.shaded(0.8f)), 14);
    for (int k = 0; k < height; ++k)
        shape = shape + ring(1.0f + 0.28f * float(k), 1.12f + 0.28f * float(k), 0.1f, copper(), 18);
    return shape;
}

/// Lays out a table's pointers, capsules and view on `holder`, which stands at the table's top.
View& buildTable(Scene& scene, Prop& holder, int number) {
    const L::AimBoard& plan = L::aimBoards[std::size_t(number - 1)];
    const std::string n = std::to_string(number);
    float radius = 0;
    for (const std::vector<Vec2>* places : {&plan.pointers, &plan.capsules})
        for (Vec2 place : *places) radius = std::max(radius, length(place) + 1.8f);
    holder.decorate(prism(28, radius, 1.6f, theme().stone, 0.3f).tilted(90) +
                    prism(12, 1.6f, 4, theme().trim, 0.2f).tilted(90).at(0, 0, 1.4f) +
                    ring(radius - 0.4f, radius + 0.1f, 0.2f, copper(), 28).at(0, 0, -0.05f));
    // The crane stands upright whichever way the table is seen from, as a crane at rest does.
    const Spot top = holder.world();
    Prop& pivot = holder.place("empP" + n + "b", {}, Spot(Pose{{}, top.rotation.inverse()}));
    pivot.untouchable();
    // The view rides with the table, so a table that rises takes it up with it.
    // Seen steeply from above, so that the whole table fits the narrowest screen and the crane's circle stays inside
    // the room, and nearly square on, so that a pointer is seen to turn as far round as the finger circling it goes.
    const float distance = radius / 0.42f;
    const Vec3 eye = top.moved(0, -distance * 0.3f, -distance * 0.95f).position;
    View& view = scene.view("camP" + n + "b", Spot(eye).lookingAt(top.moved(0, radius * 0.1f, 0).position));
    for (std::size_t i = 0; i < plan.pointers.size(); ++i) {
        const Vec2 p = plan.pointers[i];
        const std::string k = std::to_string(i + 1);
        Prop& pin = holder.place("empP" + n + "bR" + k, {}, Spot(p.x, p.y, 0));
        pin.untouchable();
        pin.decorate(disc(0.7f, 0.2f, episode3::Brass.shaded(0.7f), 14));
        Prop& arrow = pin.place("p" + n + "bR" + k, pointer(), Spot(0, 0, -0.35f));
        arrow.swings(360, Vec3::forward).from(view);
        // Once the table is solved and the drawer open, a pointer can change nothing more.
        accentSpentWhen(arrow, [number] { return L::aim(number).solved && LevelBase::wasStamped(L::noteHider); });
    }
    for (std::size_t i = 0; i < plan.capsules.size(); ++i) {
        const Vec2 c = plan.capsules[i];
        const std::string k = std::to_string(i + 1);
        const int height = plan.heights[i];
        Prop& socket = holder.place("empP" + n + "bC" + k, {}, Spot(c.x, c.y, 0));
        socket.untouchable();
        socket.decorate(collar(height));
        Prop& tube = socket.place("p" + n + "bC" + k, capsule(height), Spot(0, 0, 1.1f * float(height)));
        tube.glides({0, 0, -1.1f * float(height) - 0.2f}).untouchable();
    }
    return view;
}

/// A niche in a wall with a slab across it that slides aside, and the item on a shelf in it.
Prop& buildNiche(Scene& scene, std::string_view base, std::string_view door, std::string_view pickup,
                 std::string_view item, const Model& itemModel, const ItemKind& kind, const Spot& at, View& view) {
    scene.decorate(box({5, 5, 1.2f}, theme().panel, 0.1f) + rim(rectangle(5.6f, 5.6f), 0.4f, 0.5f, copper()), at);
    Prop& holder = scene.place(base, {}, at);
    holder.untouchable();
    holder.place(item, itemModel, Spot(0, -0.4f, -0.4f)).item(kind).untouchable();
    holder.place(pickup, {}, Spot(0, 0, -0.8f)).from(view).touch({4, 4, 1});
    Prop& slab = holder.place(door, plate(4.8f, 4.8f, 0.5f, theme().stone, 0.1f), Spot(0, 0, -1.2f));
    slab.glides({0, 5, 0}).untouchable();
    return holder;
}

void buildStreet(Scene& scene, View& mid) {
    mid.zoom("goLeftZoom", {-16, 0, ForkZ});
    mid.zoom("goRightZoom", {16, 0, ForkZ});
    props::pot(scene, "pot6", Spot(-7, 0, 19)).from(mid);
    // The pilots' signal mast beside the street, its yard flying the flags that told the boats which inlet was clear.
    constexpr float Mast = 28, Yard = 22;
    Shape mast = taperedBlock({2.4f, 1.6f, 2.4f}, 0.8f, theme().stone) +
                 rod({0, 0, 0}, {0, Mast, 0}, 0.3f, theme().wood.shaded(1.2f), 8) +
                 rod({-5, Yard, 0}, {5, Yard, 0}, 0.18f, theme().wood.shaded(1.2f)) +
                 ball(0.5f, episode3::Brass).at(0, Mast + 0.3f);
    const Color flags[] = {theme().blossom, theme().ink, theme().trim.shaded(1.6f)};
    for (int k = 0; k < 3; ++k) {
        const float x = -3.2f + 3.2f * float(k);
        mast = mast + rod({x, Yard, 0}, {x, Yard - 1.2f, 0}, 0.05f, theme().panel, 3) +
               plate(2.6f, 1.8f, 0.08f, flags[k], 0).at(x, Yard - 2.1f, 0.04f) +
               plate(2.6f, 1.8f, 0.08f, flags[k], 0).yawed(180).at(x, Yard - 2.1f, -0.04f);
    }
    scene.decorate(mast, Spot(-8, 0, 40).yawed(-10));
    // A page on a stone bench by the street.
    scene.decorate(block({6, 2, 2.4f}, theme().stone), Spot(9, 0, 13).yawed(-20));
    scene.place("note2", props::note(), Spot(9, 2.15f, 13).yawed(-20).tilted(80)).from(mid);
}

/// The west fork: the side room whose door opens by its handle, and the house that the lock of two bolts keeps.
void buildWest(Scene& scene) {
    View& fork = scene.view("camFork2", {-12, 0, ForkZ + 1}, {-RoomX, 8, ForkZ + 1});
    // The side room, south of the street, its door facing north.
    const Spot room = Spot(-RoomX, 0, RoomZ).facing(south);
    scene.decorate(house(20, 20) + sideRoomFurnishing(), room);
    Prop& roomDoorHolder = scene.place("empRoomLDoor", {}, room.moved(DoorWidth / 2, 0, -10.2f));
    roomDoorHolder.untouchable();
    Prop& roomDoor = roomDoorHolder.place("roomLDoor", props::door(DoorWidth, DoorHeight).at(-DoorWidth / 2, 0), {});
    roomDoor.swings(100, Vec3::down).untouchable();
    View& roomDoorView = scene.view("camRightDoor", room.moved(0, 0, -24).position, room.moved(0, 6, -10).position);
    scene.place("Empty", {}, room.moved(0, 0, -24)).untouchable();
    fork.zoomArea("houseLDoorZoom", room.moved(0, DoorHeight / 2, -11), {DoorWidth + 2, DoorHeight, 3});
    // A long arm, so that within its quarter turn the grip keeps up with the finger.
    constexpr float Arm = 4.4f;
    Prop& handle = roomDoor.place("handle", props::leverArm(Arm) + props::leverGrip().at(0, Arm),
                                  Spot(-DoorWidth + 1.4f, 4, -0.8f));
    // Taken anywhere along its arm down to its hub, the point taken keeps up with the finger.
    handle.from(roomDoorView).touch({2, Arm + 1.2f, 1.4f}, {0, Arm * 0.7f, 0}).touchShape();
    handle.swings(std::min(handle.fingerSwing(0.5f, Arm), 80.0f), Vec3::back).heldAnywhere(Arm, Vec3::back);
    roomDoorView.zoomArea("goInHouseZoom", room.moved(0, DoorHeight / 2, -9), {DoorWidth, DoorHeight, 2});
    // Inside, the table of two pointers, and the niche in the back wall that it opens.
    Prop& helper = scene.place("empHelper", {}, Spot(room.moved(0, 5, 0).position).facing(south).tilted(90));
    helper.untouchable();
    helper.place("p1bBoard", {}, {}).untouchable();
    View& table = buildTable(scene, helper, 1);
    helper.place("p1bZoom", {}, Spot(0, 0, -1)).untouchable();
    View& niche = scene.view("camRoomLItem", room.moved(0, 0, -2).position, room.moved(0, 6, 9).position);
    buildNiche(scene, "keyBase", "triangleItemDoor", "keyPickup", "item_key", props::key(polygon(4, 0.9f)),
               L::itemKinds[L::Items::Key], room.moved(0, 6, 7.8f), niche);
    table.zoomArea("roomLItemZoom", room.moved(0, 6, 6.9f), {5, 5, 1});
    props::pot(scene, "pot2", room.moved(-7, 0, -13)).from(roomDoorView);

    // The house, north of the street, its door facing south.
    const Spot home = Spot(-HouseX, 0, HouseZ);
    // The east wall's lining leaves the triangle's niche open.
    scene.decorate(house(26, 22, 22, {{-2.8f, 4.4f, 5.6f, 5.6f}}), home);
    View& doorView = scene.view("camHouseLDoor", home.moved(0, 0, -25).position, home.moved(0, 6, -11).position);
    fork.zoomArea("houseRDoorZoom", home.moved(0, DoorHeight / 2, -12), {DoorWidth + 2, DoorHeight, 3});
    Prop& doorHolder = scene.place("house1", {}, home);
    doorHolder.untouchable();
    Prop& empDoor = doorHolder.place("empDoorHouse1", {}, Spot(0, 0, -11.2f));
    empDoor.untouchable();
    Prop& door = empDoor.place("doorHouse1", props::door(DoorWidth, DoorHeight), {});
    door.glides({0, DoorHeight + 0.5f, 0}).untouchable();
    // The lock: a wheel with a bar across it that rests on sixths of a turn, and a channel across the door in which
    // the bar's two bolts draw out to either side once it lies along it.
    Prop& lockBase = door.place("doorMechBase", {}, Spot(0, 6, -0.7f));
    lockBase.untouchable();
    lockBase.decorate(box({DoorWidth - 0.6f, 1.1f, 0.2f}, theme().panel, 0.05f));
    Prop& wheel = lockBase.place("doorMech", disc(1.6f, 0.4f, copper(), 24) + disc(0.5f, 0.5f, episode3::Brass, 12),
                                 Spot(0, 0, -0.3f));
    wheel.swings(360, Vec3::back).untouchable();
    for (float side : {-1.0f, 1.0f}) {
        Prop& bolt = wheel.place(side < 0 ? "doorMechL" : "doorMechR",
                                 box({1, 0.6f, 0.3f}, episode3::Brass, 0.05f).at(side * 0.9f, 0), Spot(0, 0, -0.3f));
        bolt.slides({side * 1, 0, 0}).untouchable();
        Prop& grip = lockBase.place(side < 0 ? "doorMechLMove" : "doorMechRMove", box({0.9f, 1.3f, 0.6f}, Accent, 0.1f),
                                    Spot(side * 2.9f, 0, -0.4f));
        grip.from(doorView).touch({2, 3, 1.4f});
    }
    doorView.zoomArea("houseLZoom", home.moved(0, DoorHeight / 2, -10), {DoorWidth, DoorHeight, 2});
    // Inside: two boards of studs on the back wall, the second behind a cover until the first is done, and the
    // triangle's niche in the east wall.
    View& hall = scene.view("camHouseL", home.moved(0, 0, -6).position, home.moved(0, 8, 10).position);
    Prop& p2 = doorHolder.place("empP2a", {}, Spot(-5.5f, 9, 9.4f));
    p2.untouchable();
    p2.place("p2aBase", {}, {}).untouchable();
    buildMineBoard(scene, 2, "mine2Holder", "camP2a", home.moved(-5.5f, 9, 9.3f));
    hall.zoom("p2aZoom");
    Prop& p3 = doorHolder.place("empP3a", {}, Spot(5.5f, 9, 9.4f));
    p3.untouchable();
    Prop& p3Base = p3.place("p3aBase", {}, {});
    p3Base.untouchable();
    buildMineBoard(scene, 3, "mine3Holder", "camP3a", home.moved(5.5f, 9, 9.3f));
    Prop& cover = p3Base.place(
        "p3aCover", plate(10.6f, 9.2f, 0.6f, theme().stone, 0.2f) + episode3::copperBand(10).at(0, -1, -0.7f),
        Spot(0, 0, -1.2f));
    cover.glides({0, 11, 0}).untouchable();
    hall.zoomArea("p3aZoom", home.moved(5.5f, 9, 9), {9, 8, 1});
    View& triangleView = scene.view("camHouseLItem", home.moved(2, 0, 0).position, home.moved(12, 7, 0).position);
    Prop& triangle = doorHolder.place("triangleBase", {}, Spot(12.3f, 7, 0).facing(east));
    triangle.untouchable();
    scene.decorate(box({1.2f, 5, 5}, theme().panel, 0.1f), home.moved(12.4f, 7, 0));
    triangle.place("item_triangle", props::key(polygon(3, 1)), Spot(0, -0.4f, -0.4f))
        .item(L::itemKinds[L::Items::Triangle])
        .untouchable();
    triangle.place("trianglePickup", {}, Spot(0, 0, -0.8f)).from(triangleView).touch({4, 4, 1});
    Prop& triangleSlab =
        triangle.place("triangleDoor", plate(4.8f, 4.8f, 0.5f, theme().stone, 0.1f), Spot(0, 0, -1.2f));
    triangleSlab.glides({0, 5, 0}).untouchable();
    hall.zoomArea("houseLItemZoom", home.moved(10.8f, 7, 0), {2.4f, 6, 6});
    scene.view("camP3aAction", home.moved(0, 0, -4).position, home.moved(12, 7, 0).position);
    // The pilots' stores along the west wall, the wheel of a lost boat over them and a lamp beside it, and the
    // triangle's niche framed in copper. The stores stand towards the door, clear of the left board's edge.
    scene.decorate(episode3::stores(9, 46).yawed(-90).at(-11.4f, 0, 0.5f) +
                       shipsWheel(3).yawed(-90).at(-11.35f, 15, 4.5f) +
                       dressing::sconce().yawed(-90).at(-11.4f, 12, -4) +
                       rim(rectangle(5.8f, 5.8f), 0.4f, 0.4f, copper()).yawed(90).at(11.4f, 7, 0),
                   home);
    props::pot(scene, "pot3", home.moved(-6, 0, -1.5f)).from(hall);
}

/// The east fork: the side room that the bow key opens, and the house that the hexagon opens.
void buildEast(Scene& scene) {
    View& fork = scene.view("camFork0", {12, 0, ForkZ + 1}, {RoomX, 8, ForkZ + 1});
    const Spot room = Spot(RoomX, 0, RoomZ).facing(south);
    scene.decorate(house(20, 20) + sideRoomFurnishing(), room);
    Prop& roomDoorHolder = scene.place("empRoomRDoor", {}, room.moved(-DoorWidth / 2, 0, -10.2f));
    roomDoorHolder.untouchable();
    Prop& roomDoor = roomDoorHolder.place("roomRDoor", props::door(DoorWidth, DoorHeight).at(DoorWidth / 2, 0), {});
    roomDoor.swings(100, Vec3::up).untouchable();
    View& roomDoorView = scene.view("camRoomRDoor", room.moved(0, 0, -24).position, room.moved(0, 6, -10).position);
    fork.zoomArea("right2Zoom", room.moved(0, DoorHeight / 2, -11), {DoorWidth + 2, DoorHeight, 3});
    roomDoor.place("keyPlace", props::socket(polygon(4, 0.9f)), Spot(DoorWidth - 1.4f, 6, -0.7f)).from(roomDoorView);
    roomDoor.place("keyPlaced", props::key(polygon(4, 0.9f)).shape, Spot(DoorWidth - 1.4f, 6, -1.3f)).untouchable();
    roomDoorView.zoomArea("goInHouse2Zoom", room.moved(0, DoorHeight / 2, -9), {DoorWidth, DoorHeight, 2});
    scene.via("camP2bVia1", room.moved(0, 12, -8).position, room.moved(0, 6, 4).position);
    Prop& board = scene.place("p2bBoard", {}, Spot(room.moved(0, 5, 0).position).facing(south).tilted(90));
    board.untouchable();
    board.place("p2Bottom", {}, {}).untouchable();
    View& table = buildTable(scene, board, 2);
    View& niche = scene.view("camRoomRItem", room.moved(0, 0, -2).position, room.moved(0, 6, 9).position);
    buildNiche(scene, "hexBase", "hexItemDoor", "hexPickup", "item_hex", props::key(polygon(6, 0.9f)),
               L::itemKinds[L::Items::Hex], room.moved(0, 6, 7.8f), niche);
    table.zoomArea("roomRItemZoom", room.moved(0, 6, 6.9f), {5, 5, 1});

    const Spot home = Spot(HouseX, 0, HouseZ);
    // The house of the chart tables is the hamlet's largest, and its tables stand well apart.
    constexpr float Width = 44, Front = -13;
    // Charts of the inlets pinned over the tables, the pilots' wheel on the west wall and lamps on the back one.
    scene.decorate(house(Width, -2 * Front, 30) + chart(7, 1).at(12, 15, 11.4f) + chart(6, 2).at(4.5f, 16.5f, 11.4f) +
                       chart(5, 3).yawed(90).at(20.4f, 14, 2) + shipsWheel(3.4f).yawed(-90).at(-20.4f, 15, 2) +
                       dressing::sconce().at(-12, 16, 11.4f) + dressing::sconce().at(17, 21, 11.4f),
                   home);
    // The house's door is seen from a step to the west of where the side room's door swings open, and the way here
    // from the fork passes that door by.
    View& doorView =
        scene.view("camHouseRDoor", home.moved(-3, 0, Front - 15).position, home.moved(1, 6, Front).position);
    fork.zoomArea("right1Zoom", home.moved(0, DoorHeight / 2, Front - 1), {DoorWidth + 2, DoorHeight, 3});
    Prop& house2 = scene.place("house2", {}, home);
    house2.untouchable();
    Prop& empDoor = house2.place("empDoorHouseR", {}, Spot(0, 0, Front - 0.2f));
    empDoor.untouchable();
    Prop& door = empDoor.place("doorHouseR", props::door(DoorWidth, DoorHeight), {});
    door.glides({0, DoorHeight + 0.5f, 0}).untouchable();
    house2.place("hexPlace", props::socket(polygon(6, 0.9f)), Spot(DoorWidth / 2 + 1.6f, 6, Front - 1.7f))
        .from(doorView);
    door.place("hexPlaced", props::key(polygon(6, 0.9f)).shape, Spot(DoorWidth / 2 + 1.6f, 6, -1.5f)).untouchable();
    doorView.zoomArea("houseRZoom", home.moved(0, DoorHeight / 2, Front + 1), {DoorWidth, DoorHeight, 2});

    View& hall = scene.view("camHouseR", home.moved(0, 0, Front + 3).position, home.moved(0, 4, 6).position);
    // The smaller table on the left, and on the right the larger one under its cover.
    Prop& small = house2.place("p3bBoard", {}, Spot(-13, 5, 2).tilted(90));
    small.untouchable();
    buildTable(scene, small, 3);
    hall.zoomArea("p3bZoom", home.moved(-13, 5, 2), {14, 2, 14});
    constexpr float Rise = 1.6f;
    Prop& base = house2.place("empP4bBase", {}, Spot(8.5f, 5 - Rise, 0).tilted(90));
    base.glides({0, 0, -Rise}).untouchable();
    Prop& big = base.place("p4bBoard", {}, {});
    big.untouchable();
    buildTable(scene, big, 4);
    Prop& lid = house2.place("p4bCover",
                             prism(28, 11, 1, theme().wood.shaded(1.1f), 0.3f) +
                                 episode3::copperBand(10).scaled({1, 0.5f, 1}).at(0, 1),
                             Spot(8.5f, 5.2f, 0));
    // The lid swings up on its hinge along the back of its top and stands before the back wall, clear of the charts on
    // it.
    lid.swings(84, Vec3::right, {0, 1, 11}).untouchable();
    hall.zoomArea("p4bZoom", home.moved(8.5f, 5, 0), {21, 2, 21});
    scene.view("camP3bAction", home.moved(-6, 0, Front + 2).position, home.moved(8.5f, 5, 0).position);
    // The portal key's niche in the west wall, and the drawer under it that keeps the third page.
    View& keyView = scene.view("camHouseRItem", home.moved(-3.4f, 0, -3).position, home.moved(-3.4f, 6, 12).position);
    Prop& keyBase = house2.place("portalKeyBase", {}, Spot(-3.4f, 8, 11.3f));
    keyBase.untouchable();
    scene.decorate(box({5, 5, 1.2f}, theme().panel, 0.1f), home.moved(-3.4f, 8, 11.4f));
    keyBase.place("item_portalKey", props::portalKey(), Spot(0, -0.4f, -0.4f))
        .item(L::itemKinds[L::Items::PortalKey])
        .untouchable();
    keyBase.place("portalKeyPickup", {}, Spot(0, 0, -0.8f)).from(keyView).touch({4, 4, 1});
    Prop& keySlab = keyBase.place("portalKeyItemDoor", plate(4.8f, 4.8f, 0.5f, theme().stone, 0.1f), Spot(0, 0, -1.2f));
    keySlab.glides({0, 5, 0}).untouchable();
    hall.zoomArea("houseRItemZoom", home.moved(-3.4f, 8, 10.2f), {6, 6, 2.4f});
    Prop& drawer = house2.place("noteHider", box({4, 1.6f, 3}, theme().trim, 0.1f), Spot(-3.4f, 3, 9.8f));
    drawer.glides({0, 0, -2.6f}).untouchable();
    // On its face, three arrows run into a glass of two bands, and none into the glass of one band beside it: the
    // tables' pointers as the drawer wants them, each on a glass of two bands and none on a glass of one. The glasses
    // are drawn large enough that their bands can be counted from the niche's view.
    Shape sign = collar(2).scaled(0.62f).at(-1, 0, 0) + collar(1).scaled(0.62f).at(1.25f, 0, 0);
    for (float angle : {90.0f, 210.0f, 330.0f})
        sign = sign + (stroke({{1.45f, 0}, {2.1f, 0}}, 0.16f, 0.1f, episode3::Brass) +
                       plate(polygon(3, 0.34f), 0.1f, episode3::Brass, 0.02f).rolled(90).at(1.2f, 0))
                          .rolled(angle)
                          .at(-1, 0, 0);
    drawer.decorate(sign, {0, 0.1f, -1.55f});
    scene.place("note3", props::note(), home.moved(-3.4f, 3.9f, 9.8f).tilted(80)).from(keyView);
}

/// The lift at the cliff's foot: its door takes the triangle, and its cage climbs the rock while its lever is held up.
void buildLift(Scene& scene, View& mid) {
    const Spot foot = Spot(0, 0, CliffZ - 6);
    View& doorView = scene.view("camDoorElev", {0, 0, CliffZ - 30}, {0, 7, CliffZ - 6});
    scene.decorate(box({14, 0.8f, 12}, theme().trim, 0.2f), foot.moved(0, 0.4f, 2));
    for (float side : {-1.0f, 1.0f})
        scene.decorate(box({0.8f, LiftRise + 14, 0.8f}, copper(), 0.1f),
                       foot.moved(side * 6.6f, (LiftRise + 14) / 2, 6));
    Prop& liftDoor = scene.place("doorElevatorFront", props::door(DoorWidth + 1, DoorHeight), foot.moved(0, 0, -4.4f));
    liftDoor.glides({0, -DoorHeight, 0}).untouchable();
    liftDoor.place("trianglePlace", props::socket(polygon(3, 1)), Spot(0, 7, -0.7f)).from(doorView);
    liftDoor.place("trianglePlaced", props::key(polygon(3, 1)).shape, Spot(0, 7, -1)).untouchable();
    doorView.zoomArea("elevInsideZoom", foot.moved(0, DoorHeight / 2, -3), {DoorWidth, DoorHeight, 2});
    Prop& holder = scene.place("holderElevator", {}, foot.moved(0, 0.8f, 2));
    holder.slides({0, LiftRise, 0}).untouchable();
    // The cage: a copper floor and roof on four posts, railed at its sides and open to the street.
    Shape rails;
    for (float y : {6.0f, 10.0f}) rails = rails + box({0.4f, 0.4f, 9.4f}, copper(), 0.1f).at(5.7f, y).withMirror();
    for (float z : {-1.6f, 1.6f})
        rails = rails + box({0.3f, 17.4f, 0.3f}, copper().shaded(0.85f), 0.1f).at(5.7f, 9, z).withMirror();
    Prop& cage = holder.place("elevator",
                              box({12, 0.6f, 10}, copper().shaded(0.7f), 0.1f) +
                                  box({12, 0.6f, 10}, copper().shaded(0.7f), 0.1f).at(0, 18) +
                                  box({0.6f, 18, 0.6f}, copper(), 0.1f).at(5.7f, 9, 4.7f).withMirror() +
                                  box({0.6f, 18, 0.6f}, copper(), 0.1f).at(5.7f, 9, -4.7f).withMirror() + rails,
                              {});
    cage.untouchable();
    // Both views ride with the cage; the second looks out over the ledge once the cage has climbed to it.
    View& inside = scene.view("camInElevator",
                              Spot(foot.moved(-3.5f, 12, -2.6f).position).lookingAt(foot.moved(3.4f, 5, 6).position));
    Prop& lever = cage.place("leverElevator", props::leverArm(3) + props::leverGrip().at(0, 3), Spot(3.8f, 3.6f, 4.4f));
    lever.from(inside).touch(0.6f);
    // The lever stands upright at rest, and leans over as far as the finger takes it either way.
    const float swing = std::min(lever.fingerSwing(1, 3), 70.0f);
    lever.moves([swing](float value) { return Spot().tilted((0.5f - value) * swing); });
    scene.decorate(box({4, 2, 1}, theme().trim, 0.1f), foot.moved(3.8f, 4.4f, 7.8f));
    View& top =
        scene.view("camElevatorTurn", Spot(foot.moved(0, 12.8f, 0).position).lookingAt(foot.moved(0, 13, 40).position));
    const Vec3 ledgeEye = foot.moved(0, 12.8f + LiftRise, 0).position;
    top.zoom("portalZoom", {0, LedgeY, CliffZ + 14}, ledgeEye);
    View& portalView = scene.view("camPortal", {0, LedgeY, CliffZ + 12}, {0, LedgeY + 8, CliffZ + 36});
    episode3::portal(portalView, Spot(0, LedgeY, CliffZ + 36).facing(north),
                     {.portal = "portalGate",
                      .energy = "zadnji",
                      .socket = "portalKeyPlace",
                      .placedKey = "portalKeyPlaced",
                      .through = "camPortalThrough"});
    props::pot(scene, "pot5", Spot(8, LedgeY, CliffZ + 24)).from(portalView);
    mid.zoom("goElevatorZoom", {0, 0, CliffZ - 26});
}

} // namespace

template <>
void buildLevelScene<46>() {
    Scene scene(46, Level46::bindings, Level46::zooms, noon());
    buildLand(scene);
    View& start = scene.view("camStart", {0, 0, -96}, {0, 12, -30});
    buildStart(scene, start);
    View& mid = scene.view("camMid", {0, 0, -2}, {0, 8, ForkZ + 20});
    buildStreet(scene, mid);
    buildWest(scene);
    buildEast(scene);
    buildLift(scene, mid);
    // A socket that holds its item is done with.
    accentSpentWhen(scene["keyOutTake"], [] { return L::keyPlacedStart2->visible; });
    accentSpentWhen(scene["keyPlace"], [] { return L::keyPlaced->visible; });
    accentSpentWhen(scene["hexPlace"], [] { return L::hexPlaced->visible; });
    accentSpentWhen(scene["trianglePlace"], [] { return L::trianglePlaced->visible; });
    accentSpentWhen(scene["portalKeyPlace"], [] { return L::portalKeyPlaced->visible; });
    // A waymark of the lift that no way leads from.
    scene.unseen({"elevZoom"});
    scene.finish();
}

} // namespace tolvane
