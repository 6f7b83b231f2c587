#include "engine/math/Random.h"
#include "levels/episode4/118/Level118.h"
#include "scenery/Accent.h"
#include "scenery/Ambience.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode4.h"
#include "scenery/world/Weathering.h"

// The lantern court, the second of the temple islands: a walled court of granite and maples behind a gate on the
// landing. On its right a door in the wall carries three levers in their grooves, which a stele by the gate shows where
// to set; the door rises and bares a pedestal with a key. On its left a shrine's door carries three stone circles, each
// with a gold notch to be turned under the notch above it, and a ball in a shaft beside the door rises with every
// circle set in order; at the top of its shaft the door slides aside, and in the shrine a spinner waits for the key in
// its base. Turned all the way round, its gears roll two great rocks out of the passage at the court's far end, where
// the portal stands; its key lies on a lantern in the court.
namespace tolvane {
namespace {

using namespace solids;
using L = Level118;

/// An overcast morning after rain: a pale sun low in the east behind thin cloud, the stone dark and the maples bright.
constexpr Theme wetMorning = episode4::islesUnder({.zenith = Color::hex(0x5e6a86),
                                                   .horizon = Color::hex(0xe8d2b8),
                                                   .sun = {0.72f, 0.64f, 0.52f},
                                                   .skyLight = {0.58f, 0.58f, 0.66f},
                                                   .groundLight = {0.5f, 0.46f, 0.42f},
                                                   .sunDirection = {0.78f, 0.34f, 0.52f},
                                                   .fogDensity = 0.0045f,
                                                   .clouds = 0.55f});

constexpr float StartZ = 50, EntranceZ = 24, CourtZ = -14, SidesZ = -24, RocksZ = -62, PortalZ = -96;
/// The right wall of the court, with the levers' door, and the front of the shrine on the left.
constexpr float RightX = 30, ShrineX = -30;
constexpr float GateWidth = 12, GateHeight = 16;
constexpr float DoorWidth = 10, DoorHeight = 13;
constexpr float LeverRows[] = {9, 6.5f, 4};
/// The circles on the shrine's door, their radius and their heights.
constexpr float CircleRadius = 1.3f;
constexpr float CircleRows[] = {11, 6.8f, 2.6f};
/// The ball's shaft beside the shrine's door, and how far the ball climbs it.
constexpr float ShaftX = 8, BallRadius = 1.1f, ShaftFoot = 1.5f, ShaftClimb = 14;
constexpr float SpinnerRadius = 3.2f;

/// Where a thing in the right wall or the shrine's front stands, facing the middle of the court.
Spot inRightWall(float along, float y) {
    return onWay(RightX, y, SidesZ + along).yawed(90);
}
Spot inShrine(float along, float y) {
    return onWay(ShrineX, y, SidesZ - along).yawed(-90);
}

void buildLand(Scene& scene) {
    Terrain land = episode4::ground({0, -30}, 220, 7);
    land.pad(ahead(0, 0, StartZ), 40, 30).pad(ahead(0, 0, CourtZ - 20), 90, 96).pad(ahead(0, 0, PortalZ), 60, 50);
    land.path({ahead(0, 0, StartZ + 12), ahead(0, 0, EntranceZ)});
    scene.decorate(episode4::dress(land, 30));
    scene.place("Plane", landforms::water(1400, 300), onWay(0, -3, 220)).untouchable();
    // Walks of granite flags cross the court: from the gate to the rocks, and from the shrine to the levers' wall.
    scene.decorate(block({10, 0.4f, EntranceZ - RocksZ - 4}, theme().path.shaded(0.9f)),
                   onWay(0, -0.25f, (EntranceZ + RocksZ) / 2));
    scene.decorate(block({RightX - ShrineX - 4, 0.4f, 9}, theme().path.shaded(0.9f)), onWay(0, -0.25f, SidesZ));
    // Lanterns along the walks, and maple shrubs against the walls.
    for (const float x : {-7.0f, 7.0f})
        for (const float z : {EntranceZ - 20, RocksZ + 12}) scene.decorate(episode4::lantern(5), onWay(x, 0, z));
    for (const Vec3 at : {ahead(-24, 0, EntranceZ - 8), ahead(24, 0, EntranceZ - 6), ahead(-22, 0, RocksZ + 6),
                          ahead(22, 0, RocksZ + 5), ahead(26, 0, SidesZ - 14)})
        scene.decorate(episode4::mapleShrub(int(at.x + at.z) & 3), Spot(at).yawed(at.z * 3));
    for (const Vec3 at : {ahead(-18, 0, RocksZ + 3), ahead(17, 0, EntranceZ - 4)})
        scene.decorate(episode4::mossyRock(int(at.z) & 3, 0.6f), Spot(at));
    for (const Vec3 patch : {ahead(0, 0, StartZ - 6), ahead(-14, 0, CourtZ), ahead(12, 0, CourtZ - 26)})
        scene.decorate(episode4::leafLitter(12, 50, int(patch.x)), Spot(patch).moved(0, 0.1f, 0));
    for (const Vec3 at : {ahead(-18, 0, StartZ - 10), ahead(20, 0, StartZ - 4), ahead(-40, 0, EntranceZ + 14),
                          ahead(44, 0, EntranceZ + 8), ahead(-46, 0, RocksZ - 20), ahead(48, 0, RocksZ - 16)})
        scene.decorate(episode4::maple(int(at.x * at.z) & 7, 0.9f), Spot(at).yawed(at.x * 5));
    episode4::sky(scene, south, -4, 6);
    scene.emit(episode4::fallingLeaves(50), onWay(0, 30, CourtZ));
    scene.emit(episode4::fallingLeaves(40, episode4::Gold), onWay(0, 30, RocksZ));
    ambience::birds(scene, onWay(0, 80, PortalZ), 30, theme().ink);
}

/// The figure of the three levers: for each of the three grooves, from the top, the rest where its lever must stand.
Shape leverFigure() {
    std::vector<int> rests;
    for (const int code : L::rightPuzzleDoorCorrect)
        for (int rest = 0; rest < 5; ++rest) rests.push_back(rest == code ? 1 : 0);
    return clues::plaque(clues::pattern(5, 3, rests, episode4::Gold).scaled(1.3f));
}

/// The landing and the court's gate, with a stele of the levers' figure beside it and a page on the landing's bench.
View& buildEntrance(Scene& scene) {
    View& start = scene.view("camMain", ahead(0, 0, StartZ + 6), ahead(0, 9, EntranceZ));
    scene.decorate(episode4::pontoon(10, 24, 6), onWay(0, 0.2f, StartZ + 40).yawed(180));
    const Spot bench = onWay(-5, 0, StartZ - 8).yawed(20);
    scene.decorate(episode4::bench(), bench);
    scene.place("note1", props::note(), bench.moved(0.6f, 1.5f, 0).tilted(80).yawed(-10)).from(start);
    const Spot spade = onWay(-13, 0, StartZ - 10).yawed(-20);
    scene.decorate(episode4::leafLitter(3, 30, 4).scaled({1, 8, 1}), spade);
    scene.place("SpadeInventory", episode4::spade(), spade.moved(1.4f, 1, 0).rolled(20)).untouchable();
    props::pot(scene, "Pot10", onWay(10, 0, StartZ - 6)).from(start);
    props::pot(scene, "Pot11", onWay(-12, 0, StartZ + 2)).from(start);

    // The court's wall with its gate, which stands open.
    Prop& gate = scene.place("Entrance",
                             episode4::wall(40, 12, 4).at(GateWidth / 2 + 20.5f, 0).withMirror() +
                                 episode4::gateway(GateWidth + 0.4f, GateHeight + 2),
                             onWay(0, 0, EntranceZ));
    gate.untouchable();
    start.zoom("EntryZoom", ahead(0, 0, EntranceZ - 6));
    // By the way to the gate, a stele keeps the figure of the levers under the mark of their door, far enough on for
    // all five rests of each row to stand in the narrowest window.
    scene.decorate(episode4::stele(6, 11) + leverFigure().at(0, 6.8f, -0.75f) +
                       glyphs::padlock(episode4::Gold).scaled(1.2f).at(0, 2.6f, -0.75f),
                   onWay(6.5f, 0, StartZ - 19).seenFrom(ahead(0, 0, StartZ + 6)));
    return start;
}

/// The right wall: a door of granite in a timber frame, whose three levers slide in grooves of five rests.
void buildLevers(Scene& scene, View& entrance) {
    const Spot at = inRightWall(0, 0);
    scene.decorate(episode4::wall(26, 22, 4).at(DoorWidth / 2 + 13, 0).withMirror() +
                       block({DoorWidth + 2, 22 - DoorHeight, 4}, theme().stone).at(0, DoorHeight) +
                       box({0.8f, DoorHeight, 1.6f}, theme().trim, 0.05f).at(DoorWidth / 2 + 0.4f, 0).withMirror(),
                   at);
    View& view = scene.view("camRight", ahead(RightX - 15, 0, SidesZ), ahead(RightX, 6.5f, SidesZ));
    entrance.zoom("RightZoom", ahead(10, 0, SidesZ + 8));
    const Vec3 look = ahead(RightX, 7, SidesZ);
    scene.via("RightZoom", 0, ahead(5, View::EyeHeight, EntranceZ - 16), ahead(14, 8, SidesZ));
    scene.via("RightZoom", 1, ahead(10, View::EyeHeight, EntranceZ - 24), look);
    scene.via("RightZoom", 2, ahead(13, View::EyeHeight, EntranceZ - 34), look);
    scene.via("RightZoom", 3, ahead(14, View::EyeHeight, SidesZ + 8), look);

    Prop& door = scene.place("Levers_door", block({DoorWidth, DoorHeight, 1.2f}, theme().stone.shaded(0.8f)), at);
    door.glides({0, DoorHeight - 0.5f, 0}).from(view).untouchable();
    door.decorate(rim(rectangle(DoorWidth - 0.6f, DoorHeight - 0.6f), 0.3f, 0.2f, episode4::Bronze),
                  {0, DoorHeight / 2, -0.62f});
    door.decorate(glyphs::padlock(episode4::Gold).scaled(1.1f), {0, 1.5f, -0.62f});
    // Each lever slides along its groove of five rests as far as the finger goes.
    const float travel = door.fingerTravel(L::LeverGain, Spot(0, 6.5f, -0.7f), Vec3::right);
    for (int i = 0; i < 3; ++i) {
        // The middle lever answers a drag the other way, so it starts at the right and slides to the left.
        const float way = i % 2 == 0 ? 1 : -1, from = -way * travel / 2;
        const Spot rest(from, LeverRows[i], -0.65f);
        door.decorate(props::groove({way * travel, 0}, 5), rest);
        door.decorate(glyphs::pips(i + 1, episode4::Gold).scaled(1.1f), {-travel / 2 - 1.4f, LeverRows[i], -0.65f});
        door.place(numbered("Lever", i), props::handle({way * travel, 0}, {1, 1.5f}), rest).from(view);
    }

    // Behind the door, in a niche, a pedestal in its collar carries the key, a page hidden on its back; the collar is
    // marked with a turn and a push up.
    const Spot niche = inRightWall(0, 0).moved(0, 0, 3);
    scene.decorate(block({DoorWidth, 0.4f, 6}, theme().stone.shaded(0.6f)) +
                       block({DoorWidth, DoorHeight, 0.6f}, theme().stone.shaded(0.5f)).at(0, 0, 3) +
                       block({0.6f, DoorHeight, 6}, theme().stone.shaded(0.55f)).at(DoorWidth / 2, 0).withMirror(),
                   niche);
    const Spot collar = niche.moved(0, 0.4f, 0);
    scene.decorate(ring(1.3f, 2.2f, 3, theme().stone.shaded(0.9f), 16).tilted(90).at(0, 3) +
                       glyphs::turnArrow(true, episode4::Gold).scaled(0.9f).at(-0.7f, 1.6f, -2.25f) +
                       glyphs::chevron(episode4::Gold).scaled(0.9f).at(0.7f, 1.6f, -2.25f),
                   collar);
    Prop& pedestal = scene.place(
        "keyPedestal", prism(12, 1.2f, 5.4f, theme().stone) + prism(12, 1.5f, 0.5f, theme().trim).at(0, 5.4f), collar);
    pedestal.from(view).touch({3.2f, 6.4f, 3.2f}, {0, 3.2f, 0});
    // It rises with the finger once it has turned.
    const float riseFor1 = pedestal.fingerTravel(L::PedestalGain, {}, Vec3::up);
    pedestal.moves([riseFor1](float value) {
        const float turn = std::min(value, L::PedestalTurned) / L::PedestalTurned;
        const float rise = std::max(value - L::PedestalTurned, 0.0f);
        return Spot(0, rise * riseFor1, 0).yawed(180 * turn);
    });
    pedestal.place("note3", props::note(), Spot(0, 4.6f, 1.25f).yawed(180).tilted(8)).from(view);
    pedestal.place("keyPickUp", props::key(polygon(4, 1)), Spot(0, 7, 0).tilted(-20))
        .from(view)
        .item(L::itemKinds[L::Items::Key]);
    scene.place("keyArea", {}, niche.moved(0, 4, 0)).untouchable();
    props::pot(scene, "Pot12", onWay(RightX - 3, 0, SidesZ + 6)).from(view);
}

/// The shrine on the left: its door carries the three circles, and a ball climbs the shaft beside it.
void buildShrine(Scene& scene, View& entrance, View& center) {
    const Spot front = inShrine(0, 0);
    // Its walls are hollow, a room behind the door, under a broad roof.
    constexpr float Width = 30, Depth = 20, Height = 18, Side = (Width - DoorWidth) / 2;
    scene.decorate(
        block({Side, Height, 2}, theme().stone).at((DoorWidth + Side) / 2, 0, 1).withMirror() +
            block({DoorWidth, Height - DoorHeight, 2}, theme().stone).at(0, DoorHeight, 1) +
            block({Width, Height, 2}, theme().stone.shaded(0.9f)).at(0, 0, Depth - 1) +
            block({2, Height, Depth}, theme().stone.shaded(0.9f)).at(Width / 2 - 1, 0, Depth / 2).withMirror() +
            block({Width, 1, Depth}, theme().stone.shaded(0.6f)).at(0, Height - 1, Depth / 2) +
            block({Width - 4, 0.3f, Depth - 4}, theme().wood.shaded(0.8f)).at(0, 0, Depth / 2) +
            episode4::roof(Width + 6, Depth + 6, 8).at(0, Height, Depth / 2) +
            block({DoorWidth + 1, 1, 1}, theme().trim).at(0, DoorHeight + 0.5f, -0.6f),
        front);
    // The shaft is a slot in the shrine's front, with a ring for each circle set, and the top where the door opens.
    scene.decorate(
        block({BallRadius * 2 + 0.6f, ShaftClimb + BallRadius * 2 + 1, 0.4f}, theme().panel).at(ShaftX, ShaftFoot - 1),
        front.moved(0, 0, -0.05f));
    float mark = L::BallRest;
    for (const float offset : L::circlesPuzzleBallOffsets) {
        mark += offset;
        scene.decorate(box({3, 0.25f, 0.3f}, episode4::Gold, 0),
                       front.moved(ShaftX, ShaftFoot + BallRadius + mark * ShaftClimb, -0.3f));
    }
    scene.decorate(glyphs::chevron(episode4::Gold).scaled(1.4f),
                   front.moved(ShaftX, ShaftFoot + ShaftClimb + 3.6f, -0.2f));
    scene.place("Ball", ball(BallRadius, episode4::Bronze), front.moved(ShaftX, ShaftFoot + BallRadius, -0.9f))
        .slides({0, ShaftClimb, 0})
        .untouchable();

    entrance.zoom("LeftZoom", ahead(-10, 0, SidesZ + 8));
    scene.via("LeftZoom", 0, ahead(-8, View::EyeHeight, EntranceZ - 22), ahead(ShrineX, 7, SidesZ));
    scene.via("LeftZoom", 1, ahead(-13, View::EyeHeight, SidesZ + 9), ahead(ShrineX, 7, SidesZ));

    Prop& door = scene.place("Ball_door", block({DoorWidth, DoorHeight, 1.2f}, theme().stone.shaded(0.8f)), front);
    door.glides({-DoorWidth, 0, 0}).untouchable();
    // The circles are turned from close before the door.
    View& left = door.closeUp("camLeft", {DoorWidth + 1, DoorHeight + 1}, Spot(0, DoorHeight / 2, 0));
    door.decorate(rim(rectangle(DoorWidth - 0.6f, DoorHeight - 0.6f), 0.3f, 0.2f, episode4::Bronze),
                  {0, DoorHeight / 2, -0.62f});
    for (int i = 0; i < 3; ++i) {
        const Spot at(0, CircleRows[i], -0.62f);
        // The fixed notch above each circle, its number in pips beside it.
        door.decorate(ring(CircleRadius + 0.1f, CircleRadius + 0.4f, 0.1f, theme().trim, 24), at);
        door.decorate(plate(polygon(3, 0.45f), 0.1f, episode4::Gold, 0).rolled(180),
                      at.moved(0, CircleRadius + 0.75f, 0));
        door.decorate(glyphs::pips(i + 1, episode4::Gold).scaled(1.1f), at.moved(-CircleRadius - 1.4f, 0, 0));
        Prop& circle = door.place(numbered("Circle", i + 1),
                                  props::dial(CircleRadius, Vec3::right, disc(0.2f, 0.05f, theme().trim)), at);
        circle.orient(Vec3::right, Vec3::forward).from(left).touchShape();
        circle.place(numbered("Circle", i + 1) + "Target", box({0.3f, 0.8f, 0.12f}, episode4::Gold, 0),
                     {0, CircleRadius - 0.5f, -0.5f});
    }
    scene.place("Circle_door", {}, front.moved(0, DoorHeight / 2, 0)).untouchable();

    View& ballView = scene.view("camBall", ahead(-10, 0, SidesZ - 8), ahead(ShrineX, 8, SidesZ));
    center.zoom("BallZoom", ahead(-10, 0, SidesZ - 10));
    scene.via("camViaBall", ahead(-10, View::EyeHeight, CourtZ - 8), ahead(ShrineX, 8, SidesZ));
    ballView.zoomArea("EnterZoom", front.moved(0, DoorHeight / 2, 0.5f), {DoorWidth, DoorHeight, 1});
    props::pot(scene, "Pot20", onWay(ShrineX + 5, 0, SidesZ + 10)).from(left);
    props::pot(scene, "Pot21", onWay(ShrineX + 9, 0, SidesZ - 13)).from(ballView);
}

/// The relief in the shrine's floor before the wheel, which says what the wheel does: on the left the wheel with its
/// crank and an arrow all the way round it, then a gold arrow on, and on the right the passage with its two rocks
/// rolling out of it to either side.
Shape wheelRelief() {
    constexpr float Width = 9, Height = 3.4f, Proud = -0.4f;
    const Paint gold = episode4::Gold;
    Shape relief = plate(Width, Height, 0.3f, theme().stone.shaded(0.75f)) +
                   rim(rectangle(Width, Height), 0.15f, 0.45f, theme().trim);
    // The wheel, turned all the way round.
    relief += (disc(0.9f, 0.1f, theme().wood, 16) + rod({0, 0, 0}, {0, 0.75f, 0}, 0.1f, theme().trim).at(0, 0, -0.1f) +
               glyphs::turnArrow(true, gold).scaled(1.1f).at(0, 0, -0.2f))
                  .scaled(1.15f)
                  .at(-2.9f, 0, Proud);
    relief += glyphs::arrow(gold).rolled(90).scaled(0.9f).at(-1.0f, 0, Proud - 0.1f);
    // The passage between its two posts, and the two rocks that close it rolling out of it to either side.
    const Paint post = episode4::Crimson;
    Shape passage = box({2.9f, 0.22f, 0.1f}, post, 0).at(0, 0.95f);
    for (const float side : {-1.0f, 1.0f}) {
        passage += box({0.22f, 1.9f, 0.1f}, post, 0).at(1.2f * side, -0.1f);
        passage += plate(polygon(7, 0.45f), 0.1f, theme().stone.shaded(1.2f), 0.03f).at(0.5f * side, -0.55f, -0.05f);
        passage += glyphs::arrow(gold).rolled(90 * side).scaled(0.55f).at(1.75f * side, -0.55f, -0.1f);
    }
    relief += passage.scaled(1.1f).at(2.0f, 0, Proud);
    return relief;
}

/// Inside the shrine: the spinner on its base, its crank stopped by a peg until the key is in the base, and the
/// gears on the wall that turn with it.
void buildSpinner(Scene& scene) {
    const Spot back = inShrine(0, 0).moved(0, 0, 17);
    View& room = scene.view("camRoomLeft", ahead(ShrineX - 3, 0, SidesZ), ahead(ShrineX - 17, 6, SidesZ));
    Prop& base = scene.place("Spinner_base", block({8, 3, 3}, theme().stone), back.moved(0, 0, -1.5f));
    base.untouchable();
    Prop& wheel = base.place("Spinner_wheel",
                             disc(SpinnerRadius, 0.6f, theme().wood, 24) +
                                 clues::ticks(12, SpinnerRadius - 0.7f, episode4::Gold).at(0, 0, -0.62f),
                             Spot(0, 7, -1.6f));
    wheel.untouchable();
    wheel.decorate(glyphs::turnArrow(true, episode4::Gold).scaled(1.2f), {0, 0, -0.7f});
    Prop& crank = wheel.place("Spinner_lever",
                              rod({0, 0, 0}, {0, SpinnerRadius - 0.4f, 0}, 0.3f, theme().trim) +
                                  touchable(ball(0.7f, Accent)).shape.at(0, SpinnerRadius - 0.4f, -0.3f),
                              Spot(0, 0, -0.9f));
    crank.swings(360, towardsViewer).from(room).touch({2, SpinnerRadius + 1, 1.4f}, {0, SpinnerRadius / 2, 0});
    // The peg stands where the crank's grip comes to a half turn, until the key in the base draws it in.
    const float peg = 360 * L::SpinnerHeld + 14;
    wheel
        .place("Spinner_break", prism(8, 0.45f, 1.4f, theme().stone.shaded(0.7f)).tilted(-90),
               Spot(polar(SpinnerRadius - 0.4f, peg)).moved(0, 0, -0.6f))
        .slides({0, 0, 1.6f})
        .untouchable();
    Prop& socket = base.place("keyBase", props::socket(polygon(4, 1)), Spot(0, 1.6f, -1.55f));
    socket.from(room);
    socket.place("keyPlaced", props::key(polygon(4, 1)).shape, Spot(0, 0, -0.3f)).untouchable();
    // The gears on the wall above, each meshing with the one before, the last a little one that shows how far round
    // the crank has gone. They stand close over the wheel, so that the room's view takes in the whole train.
    const auto gearAt = [&](std::string_view name, float radius, int teeth, float x, float y, float turns) {
        base.place(name, episode4::gear(radius, teeth), Spot(x, y, -0.2f))
            .swings(360 * turns, towardsViewer)
            .untouchable();
    };
    gearAt("Gear0", 2, 12, -2.5f, 12.4f, -1);
    gearAt("Gear1", 1.5f, 9, 1.15f, 12.4f, 1.3f);
    gearAt("Gea2", 1, 6, 3.3f, 10.85f, -2);
    scene.place("Pillar", prism(8, 1, 18, theme().trim), inShrine(-8, 0).moved(0, 0, 10)).untouchable();
    scene.place("ColumnRotate", prism(8, 1, 18, theme().trim), inShrine(8, 0).moved(0, 0, 10)).untouchable();
    props::pot(scene, "Pot31", inShrine(-11, 0).moved(0, 0, 12)).from(room);
    base.decorate(wheelRelief().scaled(0.9f).tilted(55), {0, 0.5f, -3.7f});
}

/// The court's middle: the portal's key on a lantern, rubble over a page, and at the far end the passage that two
/// great rocks close.
View& buildCourt(Scene& scene, View& entrance) {
    View& center = scene.view("camCenter", ahead(0, 0, CourtZ), ahead(0, 8, RocksZ));
    entrance.zoom("CenterZoom", ahead(0, 0, CourtZ + 2));
    scene.via("CenterZoom", 0, ahead(0, View::EyeHeight, EntranceZ - 8), ahead(0, 8, RocksZ));
    scene.via("CenterZoom", 1, ahead(-2, View::EyeHeight, EntranceZ - 18), ahead(0, 8, RocksZ));
    scene.via("CenterZoom", 2, ahead(-1, View::EyeHeight, CourtZ + 8), ahead(0, 8, RocksZ));
    scene.via("camViaCenter4", ahead(0, View::EyeHeight, CourtZ - 10), ahead(0, 8, RocksZ));

    const Spot lantern = onWay(9, 0, CourtZ - 16);
    scene.decorate(episode4::lantern(5), lantern);
    scene.place("portalKeyPickUp", props::portalKey(), lantern.moved(0, 6.6f, 0).tilted(-20))
        .from(center)
        .item(L::itemKinds[L::Items::PortalKey]);

    const Spot heap = onWay(3, 0, CourtZ - 26);
    scene.place("note2", props::note(), heap.moved(0, 0.3f, 0).tilted(85).yawed(15)).from(center);
    Shape rubble;
    Random random(118);
    for (int stone = 0; stone < 7; ++stone) {
        const float x = random.range(-1.6f, 1.6f);
        const float z = random.range(-1.2f, 1.2f);
        rubble += episode4::mossyRock(stone, 0.25f).at(x, 0, z);
    }
    scene.place("note2Rubble", rubble, heap).slides({-4, 0, 0}).from(center).touch(0.2f);

    // The passage out of the court, in a wall, which the two rocks close.
    scene.decorate(episode4::wall(30, 14, 4).at(22, 0).withMirror() + episode4::gateway(14.4f, 20),
                   onWay(0, 0, RocksZ));
    Prop& rockL = scene.place("RockPropL", episode4::mossyRock(3, 2.2f), onWay(-4, 0, RocksZ + 1));
    rockL.glides({-9, 0, 2}).untouchable();
    Prop& rockR = scene.place("RockPropR", episode4::mossyRock(5, 2.2f), onWay(4, 0, RocksZ + 1));
    rockR.glides({9, 0, 2}).untouchable();
    scene.view("camRockCinema", ahead(-6, 0, RocksZ + 26), ahead(0, 5, RocksZ));
    // Its waymark lies behind the rocks, and shows once they have rolled aside.
    center.zoom("PortalZoom", ahead(0, 0, RocksZ - 5));
    scene.place("Cube", block({3, 3, 3}, theme().stone.shaded(0.9f)), onWay(-14, 0, CourtZ - 30).yawed(20))
        .untouchable();
    scene.place("treeWhite10", episode4::maple(4, 0.7f), onWay(18, 0, CourtZ - 34)).untouchable();
    props::pot(scene, "Pot40", onWay(-15, 0, CourtZ - 8)).from(center);
    props::pot(scene, "Pot41", onWay(14, 0, CourtZ - 24)).from(center);
    return center;
}

void buildPortal(Scene& scene) {
    View& view = scene.view("camPortal", ahead(0, 0, RocksZ - 8), ahead(0, 10, PortalZ));
    episode4::portal(view, onWay(0, 0, PortalZ),
                     {.portal = "Portal",
                      .energy = "portalEnergy",
                      .socket = "PortalKeyTarget",
                      .placedKey = "portalKeyPlaced",
                      .through = "camThroughPortal"});
    scene.decorate(episode4::hall(40, 20, 28), onWay(0, 0, PortalZ - 22));
    scene.decorate(episode4::pagoda(4, 12), onWay(-30, 0, PortalZ - 10));
}

} // namespace

template <>
void buildLevelScene<118>() {
    Scene scene(118, L::bindings, L::zooms, wetMorning);
    buildLand(scene);
    View& start = buildEntrance(scene);
    View& entrance = scene.view("camEntrance", ahead(0, 0, EntranceZ - 8), ahead(0, 8, CourtZ - 20));
    buildLevers(scene, entrance);
    View& center = buildCourt(scene, entrance);
    buildShrine(scene, entrance, center);
    buildSpinner(scene);
    buildPortal(scene);
    (void)start;
    scene.finish();
}

} // namespace tolvane
