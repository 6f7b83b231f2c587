#include "engine/math/Random.h"
#include "levels/episode4/115/Level115.h"
#include "scenery/Accent.h"
#include "scenery/Ambience.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode4.h"

#include <cmath>

// The island of the three temples, along one road from a gate in the island's wall. The gate's leaf carries a round
// shield crossed by two spears, drawn out along their slants to let it sink. On the right of the road the temple of
// the handles, whose door has an empty round socket and two spears behind it; on a hill on the left the temple of the
// ring, whose door's shield is turned to a mark before its spears will move; inside it six shields on the back wall,
// each turned back under its notch, raise a pillar with a shield. That shield goes into the right temple's door; inside
// two handles in one frame free two wheels that let a brass traveller down its zigzag track, and at the bottom a stand
// rises with a sword. At the road's end a hall of dark timber, where a rock hangs on a rope over the floor, and the
// portal on its terrace beside it.
namespace tolvane {
namespace {

using namespace solids;
using L = Level115;

/// A still, misty dawn: the sun just over the lake in the east, cool blue shadow, gold on the roof ridges.
constexpr Theme mistyDawn = episode4::islesUnder({.zenith = Color::hex(0x44507a),
                                                  .horizon = Color::hex(0xf0c7a0),
                                                  .sun = {0.86f, 0.7f, 0.52f},
                                                  .skyLight = {0.5f, 0.54f, 0.68f},
                                                  .groundLight = {0.46f, 0.42f, 0.4f},
                                                  .sunDirection = {-0.72f, 0.26f, 0.64f},
                                                  .fogDensity = 0.006f,
                                                  .clouds = 0.3f});

constexpr float StartZ = 84, GateZ = 62, Road1Z = 46, Road2Z = 12, Road3Z = -16, HallZ = -52;
/// The right temple's front, beside the road, and the left temple's on its hill.
constexpr float TempleBX = 26, TempleBZ = 30, TempleCX = -26, TempleCZ = -2, HillHeight = 3;
constexpr float PortalX = 30, PortalZ = -34;
constexpr float GateWidth = 14, GateHeight = 18, DoorWidth = 12, DoorHeight = 15;
/// The temples' rooms behind their doors, and how deep they reach.
constexpr float RoomWidth = 26, RoomDepth = 26, RoomHeight = 19;
/// The shields: on the gate and the doors, and the little ones of the ring.
constexpr float ShieldRadius = 2.6f, RingShieldRadius = 1.25f, RingRadius = 3.6f;
/// Where a spear crosses its shield: the spear's half length.
constexpr float SpearHalf = 4.2f;
/// The hall's rock hangs this high over the floor.
constexpr float RockHeight = 13, RockRadius = 2.6f;
const float Slant = std::sqrt(0.5f);

/// Where a thing in the right temple's front, or the left temple's, stands facing the road.
Spot inTempleB(float along, float y) {
    return onWay(TempleBX, y, TempleBZ + along).yawed(90);
}
Spot inTempleC(float along, float y) {
    return onWay(TempleCX, HillHeight + y, TempleCZ - along).yawed(-90);
}

void buildLand(Scene& scene) {
    Terrain land = episode4::ground({0, -10}, 230, 11);
    land.pad(ahead(0, 0, StartZ), 40, 30)
        .pad(ahead(0, 0, (GateZ + Road3Z) / 2), 50, 90)
        .pad(ahead(TempleBX + RoomDepth / 2, 0, TempleBZ), RoomDepth + 16, RoomWidth + 16)
        .pad(ahead(0, 0, HallZ - 10), 80, 50);
    land.path({ahead(0, 0, StartZ + 10), ahead(0, 0, GateZ)});
    scene.decorate(episode4::dress(land, 34));
    scene.attach("lake", landforms::water(1400, 300), onWay(0, -3, 230)).untouchable();
    // The road of granite flags from the gate to the hall, and a walk to each temple.
    scene.decorate(block({9, 0.4f, GateZ - HallZ - 10}, theme().path.shaded(0.9f)),
                   onWay(0, -0.25f, (GateZ + HallZ) / 2));
    scene.decorate(block({TempleBX - 4, 0.4f, 7}, theme().path.shaded(0.9f)), onWay(TempleBX / 2, -0.25f, TempleBZ));
    scene
        .place("pathwayStone00", block({-TempleCX - 4, 0.4f, 7}, theme().path.shaded(0.85f)),
               onWay(TempleCX / 2, -0.2f, TempleCZ))
        .untouchable();
    scene.place("hillTempleC", landforms::mesa(16, HillHeight, 11), onWay(TempleCX - RoomDepth / 2, 0, TempleCZ))
        .untouchable();
    scene
        .place("hillTempleB", block({RoomDepth + 6, 0.8f, RoomWidth + 6}, theme().stone.shaded(0.7f)),
               onWay(TempleBX + RoomDepth / 2 + 4.5f, -0.4f, TempleBZ))
        .untouchable();
    for (const float z : {GateZ - 8, Road2Z + 6, Road3Z - 8})
        for (const float x : {-7.0f, 7.0f}) scene.decorate(episode4::lantern(5), onWay(x, 0, z));
    for (const Vec3 at : {ahead(-20, 0, StartZ - 6), ahead(22, 0, StartZ - 10), ahead(-18, 0, Road1Z - 6),
                          ahead(-30, 0, Road2Z + 18), ahead(-16, 0, Road3Z - 10), ahead(46, 0, HallZ + 4),
                          ahead(-46, 0, HallZ - 6), ahead(-40, 0, Road1Z + 2), ahead(62, 0, Road2Z - 12)})
        scene.decorate(episode4::maple(int(at.x * at.z) & 7, 0.9f), Spot(at).yawed(at.z * 3));
    for (const Vec3 at : {ahead(-9, 0, GateZ + 6), ahead(14, 0, Road1Z + 8), ahead(-12, 0, Road2Z + 2)})
        scene.decorate(episode4::mapleShrub(int(at.z) & 3), Spot(at));
    for (const Vec3 patch : {ahead(0, 0, StartZ - 8), ahead(4, 0, Road1Z - 6), ahead(-6, 0, Road2Z - 8)})
        scene.decorate(episode4::leafLitter(14, 50, int(patch.z)), Spot(patch).moved(0, 0.1f, 0));
    episode4::sky(scene, south, -4, 5);
    scene.emit(episode4::fallingLeaves(50), onWay(0, 30, Road1Z));
    scene.emit(episode4::fallingLeaves(40, episode4::Gold), onWay(0, 30, Road3Z));
    ambience::birds(scene, onWay(0, 70, HallZ), 24, theme().ink);
}

/// A shield's face: a bronze disc in a dark rim, with a gold hand from its middle to the top of its rim.
Shape shieldFace(float radius) {
    return disc(radius, 0.5f, episode4::Bronze, 24) +
           ring(radius - 0.3f, radius, 0.6f, episode4::Lacquer, 24).at(0, 0, -0.05f) +
           box({radius * 0.22f, radius * 0.9f, 0.2f}, episode4::Gold, 0).at(0, radius * 0.5f, -0.6f) +
           ball(radius * 0.18f, episode4::Gold).at(0, 0, -0.55f);
}

/// The eight marks round a door's shield, fixed on the door: a larger one at the top, which a hand at mark 0 meets.
Shape shieldMarks(float radius) {
    return clues::ticks(8, radius + 0.35f, theme().ink) +
           glyphs::triangle(episode4::Gold).scaled(0.8f).rolled(180).at(0, radius + 1.2f, 0);
}

/// A picture of a shield with its hand at a mark, in eighths of a turn the way a finger turns it.
Shape shieldAt(int mark, float radius) {
    return shieldFace(radius).rolled(-45.0f * float(mark)) + shieldMarks(radius);
}

/// A spear lying along its slant across a shield: its shaft, its leaf-shaped head at the lower end.
Shape spear(Vec2 way) {
    const Vec3 along{way.x, way.y, 0};
    return rod(along * -SpearHalf, along * SpearHalf, 0.22f, theme().wood) +
           rod(along * -SpearHalf, along * -(SpearHalf + 1.5f), 0.45f, episode4::Granite, 4);
}

/// A spear laid along `way` across a shield at `centre` of its parent, drawn out along `drawnOut` to 1, with its grip
/// at the upper end and the slot that it slides out along.
Prop& placeSpear(Prop& parent, View& view, std::string_view name, std::string_view grip, Vec2 way, Vec2 drawnOut,
                 const Spot& centre, float depth) {
    const Vec3 out = Vec3{drawnOut.x, drawnOut.y, 0} * Slant;
    const Vec3 along{way.x, way.y, 0};
    const float travel = parent.fingerTravel(L::SpearGain / Slant, centre, out);
    Prop& shaft = parent.place(name, spear(way), centre.moved(0, 0, depth));
    shaft.slides(out * travel).untouchable();
    shaft.place(grip, ball(0.75f, Accent), Spot(along * SpearHalf).moved(0, 0, -0.3f)).from(view).touchShape();
    parent.decorate(props::groove({out.x * travel, out.y * travel}, 2),
                    centre.moved(along.x * SpearHalf, along.y * SpearHalf, depth + 0.2f));
    return shaft;
}

View& buildGate(Scene& scene) {
    View& start = scene.view("camMain", ahead(0, 0, StartZ + 4), ahead(0, 9, GateZ));
    const Spot bench = onWay(-6, 0, StartZ - 13).yawed(20);
    scene.decorate(episode4::bench(), bench);
    scene.place("note1", props::note(), bench.moved(0.6f, 1.5f, 0).tilted(80).yawed(-10)).from(start);
    const Spot spade = onWay(12, 0, StartZ - 4).yawed(-20);
    scene.decorate(episode4::leafLitter(3, 30, 4).scaled({1, 8, 1}), spade);
    scene.place("SpadeInventory", episode4::spade(), spade.moved(1.4f, 1, 0).rolled(20)).untouchable();
    props::pot(scene, "Pot10", onWay(11, 0, StartZ - 10)).from(start);
    props::pot(scene, "Pot11", onWay(-13, 0, StartZ + 1)).from(start);

    Prop& wall = scene.place("firstWall",
                             episode4::wall(50, 14, 4).at(GateWidth / 2 + 25.5f, 0).withMirror() +
                                 episode4::gateway(GateWidth + 0.4f, GateHeight + 2) +
                                 block({GateWidth + 2, 0.6f, 3}, theme().stone).at(0, -0.3f),
                             onWay(0, 0, GateZ));
    wall.untouchable();
    // The gate's leaf sinks into its footing once both spears are out.
    Prop& door = wall.place("firstDoor", block({GateWidth, GateHeight, 1}, episode4::Lacquer.shaded(0.7f)));
    door.glides({0, -GateHeight + 0.3f, 0}).untouchable();
    for (float y : {2.0f, GateHeight - 2})
        door.decorate(box({GateWidth, 0.8f, 0.3f}, episode4::Bronze, 0.05f), {0, y, -0.6f});
    const Spot centre(0, 9, -0.6f);
    View& view = door.closeUp("cam_firstGate", {GateWidth + 1, GateHeight - 2}, Spot(0, 9, 0));
    start.zoom("firstGate");
    Prop& shield = door.place("firstDoorShield", shieldFace(ShieldRadius), centre);
    shield.untouchable();
    placeSpear(shield, view, "firstDoorSpearL", "firstDoorSpearLTarget", {-Slant, Slant}, {1, -1}, {}, -0.7f);
    placeSpear(shield, view, "firstDoorSpearR", "firstDoorSpearRTarget", {Slant, Slant}, {-1, -1}, {}, -1.2f);
    accentSpentOnceOpened(scene, {{"firstDoorSpearLTarget", "firstDoorSpearRTarget"}}, L::firstDoor);
    view.zoomArea("zoomRoad01", onWay(0, GateHeight / 2, GateZ - 1), {GateWidth, GateHeight, 1});
    return view;
}

/// A temple's room of granite under its roof, its door's opening in the front wall at `front`, its timber floor
/// within.
void templeRoom(Scene& scene, std::string_view walls, std::string_view roof, const Spot& front) {
    scene
        .place(walls,
               block({(RoomWidth - DoorWidth) / 2, RoomHeight, 2}, theme().stone)
                       .at((RoomWidth + DoorWidth) / 4, 0, 1)
                       .withMirror() +
                   block({DoorWidth, RoomHeight - DoorHeight, 2}, theme().stone).at(0, DoorHeight, 1) +
                   block({RoomWidth, RoomHeight, 2}, theme().stone.shaded(0.8f)).at(0, 0, RoomDepth - 1) +
                   block({2, RoomHeight, RoomDepth}, theme().stone.shaded(0.85f))
                       .at(RoomWidth / 2 - 1, 0, RoomDepth / 2)
                       .withMirror() +
                   block({RoomWidth - 4, 0.3f, RoomDepth - 4}, theme().wood.shaded(0.7f)).at(0, 0, RoomDepth / 2),
               front)
        .untouchable();
    scene.place(roof, episode4::roof(RoomWidth + 6, RoomDepth + 6, 9), front.moved(0, RoomHeight, RoomDepth / 2))
        .untouchable();
}

/// The right temple: its door with the empty socket, its locks and spears; inside, the handles, the wheels with the
/// traveller, and the sword's stand.
void buildTempleB(Scene& scene, View& road) {
    const Spot front = inTempleB(0, 0);
    templeRoom(scene, "templeB", "templeBroof", front);

    Prop& door =
        scene.place("templeBdoor", block({DoorWidth, DoorHeight, 1.2f}, episode4::Lacquer.shaded(0.6f)), front);
    door.glides({0, -DoorHeight + 0.3f, 0}).untouchable();
    View& view = door.closeUp("cam_templeB", {DoorWidth + 6, DoorHeight + 4}, Spot(0, 9.5f, 0));
    road.zoom("zoomTempleB", ahead(TempleBX - 8, 0, TempleBZ));
    scene.via("zoomTempleB", 0, ahead(4, View::EyeHeight, TempleBZ + 10), ahead(TempleBX, 8, TempleBZ));
    scene.via("zoomTempleB", 1, ahead(TempleBX - 16, View::EyeHeight, TempleBZ + 2), ahead(TempleBX, 8, TempleBZ));
    // Two bronze bars hold the door shut until the shield is in its socket.
    for (auto [name, y, way] : {std::tuple{"templeBdoorLock1", 13.0f, 1.0f}, {"templeBdoorLock2", 3.0f, -1.0f}}) {
        Prop& bar = door.place(name, box({DoorWidth - 2, 0.9f, 0.5f}, episode4::Bronze, 0.05f), {0, y, -0.9f});
        bar.glides({way * (DoorWidth - 1), 0, 0}).untouchable();
    }
    const Spot centre(0, 8, -0.6f);
    Prop& base = door.place("templeBshieldBase", props::socket(polygon(24, ShieldRadius)), centre);
    // The socket is touched over the whole cross of its spears, which are its own parts; the spears' grips and the
    // shield stand before it.
    base.from(view).touch({15, 15, 0.6f}, {0, 0, 0.1f});
    door.decorate(shieldMarks(ShieldRadius), centre.moved(0, 0, -0.1f));
    Prop& placed =
        base.place("templeBshieldPlaced", props::dial(ShieldRadius - 0.3f, Vec3::up, shieldFace(ShieldRadius - 0.3f)),
                   Spot(0, 0, -2));
    placed.orient(Vec3::up, Vec3::forward).from(view).touchShape();
    accentSpentOnceShown(base, placed);
    accentSpentOnceOpened(scene, {{"templeBshieldPlaced"}}, L::templeBdoor);
    // The spears rest behind the door's face until the socket is filled, then come forward to be drawn.
    Prop& mover = base.place("SpearLockMover", {}, Spot(0, 0, -0.5f));
    mover.slides({0, 0, -0.6f}).untouchable();
    placeSpear(mover, view, "templeBSpearL", "templeBSpearLTarget", {-Slant, Slant}, {-1, 1}, {}, -0.2f);
    placeSpear(mover, view, "templeBSpearR", "templeBSpearRTarget", {Slant, Slant}, {1, 1}, {}, -0.6f);
    for (const char* grip : {"templeBSpearLTarget", "templeBSpearRTarget"})
        accentSpentWhen(scene[grip],
                        [] { return !L::templeBshieldPlaced->visible || LevelBase::wasStamped(L::templeBdoor); });
    // Over the door, carved in the lintel: which mark frees which spear, and the way that it is drawn out.
    scene.decorate(clues::plaque(shieldAt(L::rightPuzzleLeftCorrect, 1).at(-2.2f, 0) +
                                     glyphs::arrow(episode4::Gold).scaled(0.9f).rolled(-45).at(-4.4f, 1) +
                                     shieldAt(L::rightPuzzleRightCorrect, 1).at(2.2f, 0) +
                                     glyphs::arrow(episode4::Gold).scaled(0.9f).rolled(45).at(4.4f, 1),
                                 0.5f),
                   front.moved(0, DoorHeight + 2.1f, -0.2f));
    view.zoomArea("zoomTempleBinside", front.moved(0, DoorHeight / 2, 1), {DoorWidth, DoorHeight, 1});

    // Inside, the back wall: the handles' frame on the left, the traveller's board on the right.
    const Spot back = inTempleB(0, 0).moved(0, 0, RoomDepth - 2);
    View& inside =
        scene.view("cam_templeBinside", ahead(TempleBX + 4, 0, TempleBZ), ahead(TempleBX + RoomDepth, 8, TempleBZ));
    const Spot handlesAt = back.moved(-6.5f, 0, 0);
    Prop& handles = scene.place("templeBhandlesL", block({8, 14, 1}, theme().panel), handlesAt);
    handles.untouchable();
    View& left = handles.closeUp("cam_templeBleft", {9, 15}, Spot(0, 7.5f, 0));
    inside.zoom("zoomTempleBleft");
    // Both handles run in one frame: a bar joins them, and the plaque shows where both must stand.
    const float travel = handles.fingerTravel(L::HandleGain, Spot(0, 6, -0.6f), Vec3::up);
    for (auto [name, x, start] : {std::tuple{"handle00", -2.0f, 0}, {"handle01", 2.0f, 1}}) {
        const Spot foot(x, 3, -0.6f);
        handles.decorate(props::groove({0, travel}, 5), foot);
        for (int rest = 0; rest <= 4; ++rest)
            handles.decorate(box({0.9f, 0.15f, 0.1f}, theme().ink, 0),
                             foot.moved(x < 0 ? -1.1f : 1.1f, travel * float(rest) / 4, -0.05f));
        handles.place(name, props::handle({0, travel}, {1.4f, 1.4f}), foot).from(left);
        (void)start;
    }
    handles.decorate(rod({-2, 0, 0}, {2, 0, 0}, 0.12f, episode4::Bronze), {0, 1.6f, -0.8f});
    handles.decorate(clues::plaque(clues::pattern(2, 5, {0, 0, 0, 0, 0, 0, 1, 1, 0, 0}, episode4::Gold).scaled(1.1f)),
                     {0, 12, -0.6f});
    props::pot(scene, "Pot21", inTempleB(-9, 0).moved(0, 0, 5)).from(inside);
    props::pot(scene, "Pot20", inTempleB(9, 0).moved(0, 0, 5)).from(inside);

    // The traveller's board: its track is laid through the stations as the world has them.
    const Spot boardAt = back.moved(5.5f, 0, 0);
    Prop& board = scene.place("templeBhandlesR", block({10, 17, 1}, theme().panel), boardAt);
    board.untouchable();
    View& right = board.closeUp("cam_templeBright", {11, 17}, Spot(0, 8.5f, 0));
    inside.zoom("zoomTempleBright");
    const Spot travellerAt(-1, 14.6f, -2.4f);
    Prop& traveller =
        board.place("Traveler", ball(0.7f, episode4::Gold) + ring(0.75f, 1, 0.3f, episode4::Bronze), travellerAt);
    traveller.untouchable();
    const Vec3 start = board.world(travellerAt).position;
    std::vector<Vec3> track{start};
    for (const Vec3 offset : L::travelerOffsets) track.push_back(start + offset);
    // The drops are gold and the crossings crimson, as the wheels that drive them are; beside each wheel, the way
    // that a finger drags it.
    for (std::size_t i = 0; i + 1 < track.size(); ++i)
        scene.decorate(rod(track[i], track[i + 1], 0.36f, i % 2 == 0 ? episode4::Gold : episode4::Crimson));
    for (const Vec3 stop : track) scene.decorate(ball(0.55f, theme().ink), Spot(stop));
    const auto wheel = [&](std::string_view name, Paint paint, Spot at, float way) {
        const Shape face = disc(1, 0.15f, paint, 16) + box({0.3f, 2.2f, 0.2f}, theme().ink, 0).at(0, 0, -0.2f);
        Prop& prop = board.place(name, props::dial(1.6f, Vec3::forward, face), at);
        prop.orient(Vec3::forward, towardsViewer).from(right).touchShape();
        const Shape arrows =
            glyphs::arrow(paint).scaled(1.1f).at(0, 0.7f) + glyphs::arrow(paint).scaled(1.1f).rolled(180).at(0, -0.7f);
        board.decorate(arrows.rolled(way), at.moved(way == 0 ? 0 : 0, way == 0 ? 2.9f : 2.6f, 0));
        return &prop;
    };
    wheel("Wheel2", episode4::Gold, Spot(-3.3f, 10.5f, -0.8f), 0);
    wheel("Wheel1", episode4::Crimson, Spot(-3.3f, 5, -0.8f), 90);
    // The handles have done their work once the lock is drawn, the wheels once the sword's stand has risen.
    accentSpentOnceOpened(scene, {{"handle00", "handle01"}}, L::templeBLock);
    accentSpentOnceOpened(scene, {{"Wheel1", "Wheel2"}}, L::templeBswordStand);
    // The lock, a bronze bar through both wheels, which the handles draw aside.
    scene.place("templeBLock", box({0.8f, 9, 0.6f}, episode4::Bronze, 0.05f), board.world(Spot(-3.3f, 7.75f, -1.6f)))
        .glides({-2.8f, 0, 0})
        .untouchable();
    // The sword's stand rises from the floor beside the board when the traveller reaches the bottom of its track.
    Prop& standBase = scene.place("templeBswordStandBase", block({4, 0.6f, 4}, theme().stone), back.moved(-1, 0, -3));
    standBase.untouchable();
    Prop& stand =
        standBase.place("templeBswordStand", prism(8, 1.2f, 4, theme().stone.shaded(0.9f)), Spot(0, -10.6f, 0));
    stand.glides({0, 10.6f, 0}).untouchable();
    stand
        .place("sword",
               rod({0, 0, 0}, {0, 6, 0}, 0.2f, episode4::Granite) +
                   box({1.8f, 0.3f, 0.3f}, episode4::Bronze).at(0, 1.5f, 0),
               Spot(0, 4, 0))
        .from(inside)
        .touchShape()
        .item(L::itemKinds[L::Items::Sword]);
    scene.view("cam_templeBrightCinema", ahead(TempleBX + RoomDepth - 16, 0, TempleBZ - 3),
               ahead(TempleBX + RoomDepth, 5, TempleBZ - 3));
    scene.view("cam_templeBswordCinema", ahead(TempleBX + RoomDepth - 14, 0, TempleBZ - 8),
               ahead(TempleBX + RoomDepth - 3, 3, TempleBZ - 13));
}

/// The left temple on its hill: the shield on its door frees its spears by its marks; inside, the ring of six shields
/// round the pillar with the shield on it.
void buildTempleC(Scene& scene, View& road) {
    const Spot front = inTempleC(0, 0);
    templeRoom(scene, "templeC", "templeCroof", front);
    Prop& door = scene.place("templeCdoor", block({DoorWidth, DoorHeight - 0.5f, 1.2f}, episode4::Lacquer.shaded(0.6f)),
                             front.moved(0, 0.5f, 0));
    // It swings into the temple on its left edge; the hill that the temple stands on is under its sill.
    door.swings(-100, Vec3::up, {-DoorWidth / 2, 0, 0}).untouchable();
    View& view = door.closeUp("cam_templeC", {DoorWidth + 6, DoorHeight + 4}, Spot(0, 9.5f, 0));
    road.zoom("zoomTempleC", ahead(TempleCX + 9, 0, TempleCZ));
    scene.via("zoomTempleC", 0, ahead(-8, View::EyeHeight + 1, TempleCZ + 4), ahead(TempleCX, 8, TempleCZ));
    const Spot centre(0, 8, -0.6f);
    door.decorate(shieldMarks(ShieldRadius), centre);
    Prop& shield = door.place("templeCshield", props::dial(ShieldRadius, Vec3::up, shieldFace(ShieldRadius)), centre);
    shield.orient(Vec3::up, Vec3::forward).from(view).touchShape();
    placeSpear(door, view, "templeCSpearL", "templeCSpearLTarget", {-Slant, Slant}, {1, -1}, centre, -1.6f);
    placeSpear(door, view, "templeCSpearR", "templeCSpearRTarget", {Slant, Slant}, {-1, -1}, centre, -2.0f);
    accentSpentOnceOpened(scene, {{"templeCshield", "templeCSpearLTarget", "templeCSpearRTarget"}}, L::templeCdoor);
    scene.decorate(clues::plaque(shieldAt(L::leftPuzzleBothCorrect, 1) +
                                     glyphs::arrow(episode4::Gold).scaled(0.9f).rolled(-135).at(-2.4f, -0.6f) +
                                     glyphs::arrow(episode4::Gold).scaled(0.9f).rolled(135).at(2.4f, -0.6f),
                                 0.5f),
                   front.moved(0, DoorHeight + 2.1f, -0.2f));
    // The way in is the half of the doorway that the swung door leaves clear.
    view.zoomArea("zoomTempleCinside", front.moved(DoorWidth / 4, DoorHeight / 2, 1), {DoorWidth / 2, DoorHeight, 1});

    // Beside the door, a stele: the shield with its hand at the mark that frees both spears, both spears drawn out.
    const Spot stele = inTempleC(-11, 0).moved(0, 0, -2);
    scene.decorate(episode4::stele(6, 12) + shieldAt(L::leftPuzzleBothCorrect, 1.6f).at(0, 8, -0.8f) +
                       glyphs::arrow(episode4::Gold).scaled(0.9f).rolled(135).at(1.8f, 5.6f, -0.8f) +
                       glyphs::arrow(episode4::Gold).scaled(0.9f).rolled(-135).at(-1.8f, 5.6f, -0.8f) +
                       glyphs::check(episode4::Gold).scaled(1.2f).at(0, 3.2f, -0.8f),
                   stele);

    // Inside: the ring of shields on the back wall, and the pillar's pit in front of it.
    const Spot back = inTempleC(0, 0).moved(0, 0, RoomDepth - 2);
    View& inside = scene.view("cam_templeCinside", ahead(TempleCX - 4, HillHeight, TempleCZ),
                              ahead(TempleCX - RoomDepth, HillHeight + 7, TempleCZ));
    Prop& ring6 = scene.place("templeCpuzzle", block({11, 14.5f, 1}, theme().panel), back);
    ring6.untouchable();
    View& close = ring6.closeUp("cam_templeCpuzzle", {11.5f, 15}, Spot(0, 7.2f, 0));
    inside.zoom("zoomTempleCpuzzle");
    for (int i = 0; i < 6; ++i) {
        const float angle = 60.0f * float(i);
        const Vec2 at = polar(RingRadius, angle) + Vec2{0, 8};
        const Spot place(at.x, at.y, -0.6f);
        ring6.decorate(plate(polygon(3, 0.4f), 0.1f, episode4::Gold, 0).rolled(180),
                       place.moved(0, RingShieldRadius + 0.55f, 0));
        Prop& small = ring6.place(numbered("shieldPuzzle", i, 2),
                                  props::dial(RingShieldRadius, Vec3::up, shieldFace(RingShieldRadius)), place);
        small.orient(Vec3::up, Vec3::forward).from(close).touchShape();
    }
    accentSpentOnceOpened(scene, {namesNumbered("shieldPuzzle", 0, 6, 2)}, L::templeCpuzzlePillar);
    // The pillar rises out of the floor before the ring with the shield on its top.
    Prop& pillar =
        ring6.place("templeCpuzzlePillar", prism(8, 0.9f, 5, theme().stone.shaded(0.9f)), Spot(0, -7, -3.2f));
    pillar.glides({0, 10, 0}).untouchable();
    pillar.place("templeBshieldPickUp", shieldFace(1.1f).tilted(-20), Spot(0, 5.3f, -0.3f))
        .from(close)
        .alsoFrom(inside)
        .touchShape()
        .item(L::itemKinds[L::Items::Shield]);
    scene.view("cam_templeCCinema", ahead(TempleCX - RoomDepth + 14, HillHeight, TempleCZ + 3),
               ahead(TempleCX - RoomDepth + 2, HillHeight + 4, TempleCZ));
    props::pot(scene, "Pot31", inTempleC(-9, 0).moved(0, 0, RoomDepth - 6)).from(inside);
    props::pot(scene, "Pot30", inTempleC(9, 0).moved(0, 0, 5)).from(inside);
}

/// At the road's end, the hall of the rope: the rock hangs over its floor with the portal's key in it; a split rock by
/// its wall keeps the third page.
void buildHall(Scene& scene, View& road3) {
    const Spot front = onWay(0, 0, HallZ);
    constexpr float Width = 36, Depth = 30, Height = 22;
    scene
        .place("templeD",
               block({10, Height, 2}, theme().stone).at(Width / 2 - 5, 0, 1).withMirror() +
                   block({Width, Height, 2}, theme().stone.shaded(0.8f)).at(0, 0, Depth - 1) +
                   block({2, Height, Depth}, theme().stone.shaded(0.85f)).at(Width / 2 - 1, 0, Depth / 2).withMirror() +
                   block({Width - 4, 0.3f, Depth - 4}, theme().wood.shaded(0.7f)).at(0, 0, Depth / 2),
               front)
        .untouchable();
    scene.place("templeDroof", episode4::roof(Width + 8, Depth + 8, 10), front.moved(0, Height, Depth / 2))
        .untouchable();
    View& hall = scene.view("cam_templeD", ahead(0, 0, HallZ + 6), ahead(0, RockHeight - 4, HallZ - Depth / 2));
    road3.zoom("zoomTempleD", ahead(0, 0, HallZ + 8));
    scene.via("zoomTempleD", 0, ahead(-2, View::EyeHeight, Road3Z - 12), ahead(0, 10, HallZ));
    scene.via("zoomTempleD", 1, ahead(0, View::EyeHeight, HallZ + 14), ahead(0, 10, HallZ - 10));

    const Spot hang = onWay(0, 0, HallZ - Depth / 2);
    scene
        .place("templeDrope",
               rod({0, RockHeight + RockRadius, 0}, {0, Height, 0}, 0.16f, episode4::Bronze.shaded(0.7f)), hang)
        .untouchable();
    scene.place("RopeCut_Target", {}, hang.moved(0, RockHeight + RockRadius + 2.2f, 0))
        .from(hall)
        .touch({1.6f, 4, 1.6f});
    Prop& rock = scene.place("portalRock", {}, hang.moved(0, RockHeight, 0));
    rock.glides({0, -RockHeight + RockRadius * 0.6f, 0}).untouchable();
    Random random(115);
    for (int i = 1; i <= 7; ++i) {
        const float angle = 360.0f * float(i) / 7;
        const Vec2 out = polar(1, angle);
        Prop& shard = rock.place(numbered("portalRock_shard", i), episode4::mossyRock(i, 0.9f),
                                 Spot(out.x * 1.1f, out.y * 1.1f, 0));
        shard.glides({out.x * 3.5f, -RockRadius * 0.4f, random.range(0.5f, 3.0f)}).untouchable();
    }
    rock.place("portalRock_hook", ring(0.4f, 0.7f, 0.3f, episode4::Bronze).yawed(90), Spot(0, RockRadius, 0))
        .glides({0, RockHeight - RockRadius * 0.6f, 0})
        .untouchable();
    rock.place("portalKeyPickUp", props::portalKey(), Spot(0, -0.6f, -RockRadius - 0.6f))
        .from(scene.view("cam_templeDfloorMid", ahead(0, 0, HallZ + 1), ahead(0, 1.5f, HallZ - Depth / 2 + 6)))
        .item(L::itemKinds[L::Items::PortalKey]);
    scene
        .place("portalRockCrack", ring(RockRadius, RockRadius + 2.5f, 0.1f, theme().stone.shaded(0.5f)).tilted(90),
               hang.moved(0, 0.05f, 0))
        .startsScaled({0.01f, 1, 0.01f})
        .untouchable();
    hall.zoomArea("zoomTempleDfloor", hang.moved(0, 1.5f, 0), {6, 2, 6});
    scene.view("cam_RockCinema", ahead(-8, 0, HallZ - 2), ahead(0, 7, HallZ - Depth / 2));

    // The ways round the rock to the back of the hall, where the split rock stands.
    View& mid = scene.view("cam_templeDmid", ahead(6, 0, HallZ - Depth + 9), ahead(-10, 2, HallZ - Depth + 3));
    hall.zoom("zoomTempleDright", ahead(7, 0, HallZ - 14));
    hall.zoom("zoomTempleDleft", ahead(-7, 0, HallZ - 14));
    for (int side : {1, -1}) {
        const std::string zoom = side > 0 ? "zoomTempleDright" : "zoomTempleDleft";
        scene.via(zoom, 0, ahead(side * 9, View::EyeHeight, HallZ - 6), ahead(side * 10, 6, HallZ - Depth / 2));
        scene.via(zoom, 1, ahead(side * 11, View::EyeHeight, HallZ - Depth / 2), ahead(side * 6, 6, HallZ - Depth + 2));
        scene.via(zoom, 2, ahead(side * 6, View::EyeHeight, HallZ - Depth + 6), ahead(-10, 4, HallZ - Depth + 3));
    }
    const Spot split = onWay(-10, 0, HallZ - Depth + 3).yawed(-30);
    Prop& rockNote = scene.place("rockNote3", block({5, 0.6f, 4}, theme().stone.shaded(0.7f)), split);
    rockNote.untouchable();
    for (auto [name, side] : {std::pair{"rockNote3Door1", -1.0f}, {"rockNote3Door2", 1.0f}}) {
        Prop& half = rockNote.place(name, episode4::mossyRock(side > 0 ? 2 : 5, 0.6f).scaled({0.7f, 1, 1}),
                                    Spot(side * 1.3f, 0.6f, 0));
        half.glides({side * 2.6f, 0, 0}).untouchable();
    }
    rockNote.place("note3SwordTarget", box({0.25f, 2.4f, 2}, episode4::Gold, 0), Spot(0, 2.4f, -0.2f)).untouchable();
    rockNote.place("note3Target", {}, Spot(0, 2.4f, 0)).from(mid).touch({2.4f, 4, 3});
    scene.place("note3", props::note(), split.moved(0, 1.2f, 0).tilted(70)).from(mid);
    scene
        .place("swordPlacedNote3",
               rod({0, 0, 0}, {0, 6, 0}, 0.2f, episode4::Granite) +
                   box({1.8f, 0.3f, 0.3f}, episode4::Bronze).at(0, 1.5f, 0),
               split.moved(0, 2.2f, 0))
        .untouchable();
    props::pot(scene, "Pot40", onWay(12, 0, HallZ - Depth + 5)).from(mid);
    props::pot(scene, "Pot41", onWay(-14, 0, HallZ - 6)).from(hall);
}

void buildRoad(Scene& scene, View& gate) {
    View& road1 = scene.view("cam_road01", ahead(0, 0, Road1Z), ahead(0, 8, Road2Z));
    (void)gate;
    buildTempleB(scene, road1);
    View& road2 = scene.view("cam_road02", ahead(0, 0, Road2Z), ahead(0, 8, Road3Z - 20));
    road1.zoom("zoomRoad02", ahead(0, 0, Road2Z + 4));
    buildTempleC(scene, road2);
    View& road3 = scene.view("cam_road03", ahead(0, 0, Road3Z), ahead(0, 8, HallZ));
    road2.zoom("zoomRoad03", ahead(0, 0, Road3Z + 4));
    // A rock by the road, under a maple, leans over the second page.
    const Spot leaning = onWay(7, 0, Road2Z - 19);
    scene.place("note2", props::note(), leaning.moved(-1, 0.2f, 0).tilted(85)).from(road2);
    scene.place("RockMover", episode4::mossyRock(3, 0.6f), leaning).slides({4.5f, 0, 0}).from(road2).touch(0.2f);
    props::pot(scene, "Pot12", onWay(-9, 0, Road1Z - 10)).from(road1);
    props::pot(scene, "Pot32", onWay(-9, 0, Road3Z - 8)).from(road3);
    scene.place("Cube", block({3, 3, 3}, theme().stone.shaded(0.9f)), onWay(14, 0, Road3Z - 6).yawed(20)).untouchable();
    scene.place("Pillar", prism(8, 1, 16, theme().trim), onWay(-12, 0, Road2Z + 8)).untouchable();
    buildHall(scene, road3);

    View& portalView = scene.view("cam_Portal", ahead(PortalX - 24, 0, PortalZ), ahead(PortalX, 8, PortalZ));
    road3.zoom("zoomPortal", ahead(PortalX - 14, 0, PortalZ + 6));
    episode4::portal(portalView, onWay(PortalX, 0, PortalZ).yawed(90));
}

} // namespace

template <>
void buildLevelScene<115>() {
    Scene scene(115, L::bindings, L::zooms, mistyDawn);
    buildLand(scene);
    View& gate = buildGate(scene);
    buildRoad(scene, gate);
    scene.finish();
}

} // namespace tolvane
