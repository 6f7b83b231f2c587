#include "levels/episode4/121/Level121.h"
#include "scenery/Accent.h"
#include "scenery/Ambience.h"
#include "scenery/Reveal.h"
#include "scenery/Scenery.h"
#include "scenery/episodes/Episode4.h"
#include "scenery/world/Weathering.h"

#include <algorithm>

// The isle of three doors, seen on a breezy morning of high white cloud. From the landing the way runs north to a
// hall of dark timber whose three doors a turning panel opens one at a time: the west door to the room of the lock,
// the east door to the room of the scales, the north door to the portal. Out past the two rooms' back doors two
// winches raise two crystals on granite pillars, and on a tower of rock by the landing a laser waits to be aimed at
// the western crystal, which passes the beam across to the eastern one and down to the lens on the key's chest.
namespace tolvane {
namespace {

using namespace solids;
using L = Level121;

/// A breezy morning of high white cloud: a clear sun high in the south-east, the shadows short and blue.
constexpr Theme breezyMorning = episode4::islesUnder({.zenith = Color::hex(0x4a78b4),
                                                      .horizon = Color::hex(0xdfe6ea),
                                                      .sun = {0.92f, 0.88f, 0.8f},
                                                      .skyLight = {0.5f, 0.56f, 0.7f},
                                                      .groundLight = {0.5f, 0.46f, 0.38f},
                                                      .sunDirection = {0.45f, 0.78f, -0.44f},
                                                      .fogDensity = 0.0022f,
                                                      .clouds = 0.65f});

/// The way runs north: x to the walker's right, z away.
constexpr float StartZ = -70, HallZ = 0, PortalZ = 70;
constexpr float HallHalf = 14, RoomLength = 40, RoomHalfDepth = 12, RoomHeight = 17;
constexpr float LeftRoomX = -HallHalf - RoomLength / 2, RightRoomX = HallHalf + RoomLength / 2;
constexpr float LockWallX = -HallHalf - RoomLength, ScalesWallX = HallHalf + RoomLength;
constexpr float DoorWidth = 8, DoorHeight = 14, HallHeight = 19;
/// The crystals' pillars stand north of the two rooms' terraces; raised, both crystals stand at CrystalHeight, so that
/// the west crystal's beam runs level to the east one.
constexpr Vec3 PillarLAt{-66, 0, 26}, PillarRAt{66, 0, 26};
constexpr float CrystalHeight = 22, PillarRise = 14;
/// The laser on its tower by the landing, south of the west pillar: aimed north, it reaches the west crystal only
/// when the crystal is raised, since it can look no further down than 10 degrees.
constexpr Vec3 LaserAt{-70, 30, -44};
constexpr Vec3 ChestAt{30, 0, -40};

/// A weight of bronze as it lies to be taken, with its grip lit.
Shape weightToTake() {
    return prism(12, 1.2f, 1.6f, episode4::Bronze) + ring(0.5f, 1.25f, 0.2f, Accent, 12).laidFlat().at(0, 1.6f);
}

/// Planks of pale timber across beams of dark, seen from below.
Shape ceiling(float width, float depth) {
    Shape shape = block({width, 0.3f, depth}, theme().wood.shaded(1.5f)).at(0, 0.5f);
    for (float x = -width / 2 + 2; x < width / 2 - 1; x += 4)
        shape += block({0.6f, 0.5f, depth}, theme().trim).at(x, 0);
    return shape;
}

Vec3 onGround(Vec3 point) {
    return {point.x, 0, point.z};
}

Shape crystal(Color color) {
    return mottled(lathe(6, {{0, -2.6f}, {1.4f, -0.8f}, {1.4f, 0.8f}, {0, 2.6f}}, shining(color)), 0.2f);
}

void buildLand(Scene& scene) {
    Terrain land = episode4::ground({0, 0}, 190, 12);
    land.pad({0, 0, StartZ}, 36, 30)
        .pad({0, 0, HallZ}, 2 * ScalesWallX + 40, 40)
        .pad({0, 0, PortalZ - 6}, 50, 46)
        .pad(PillarLAt, 24, 20)
        .pad(PillarRAt, 24, 20)
        .pad(ChestAt, 22, 22)
        .pad(onGround(LaserAt), 20, 20);
    land.path({{0, 0, StartZ + 6}, {0, 0, HallZ - HallHalf}}).path({{0, 0, HallZ + HallHalf}, {0, 0, PortalZ - 20}});
    scene.decorate(episode4::dress(land, 30));
    scene.place("Plane", landforms::water(1400, 1400), {0, -3, 0}).untouchable();
    for (const Vec3 patch : {Vec3{0, 0, StartZ + 10}, Vec3{LeftRoomX, 0, 24}, Vec3{RightRoomX, 0, 24}})
        scene.decorate(episode4::leafLitter(14, 50, int(patch.x)), Spot(patch).moved(0, 0.05f, 0));
    episode4::sky(scene, north, -4, 12);
    scene.emit(episode4::fallingLeaves(70, episode4::Gold), {0, 30, HallZ});
    ambience::birds(scene, {0, 80, PortalZ}, 30, theme().ink);

    // The island's standing stones, trees and crags, each bound though no rule names it.
    for (int i = 1; i <= 31; ++i) {
        const float angle = float(i) * 37, reach = 70 + float(i % 5) * 9;
        const Vec2 at = polar(reach, angle);
        scene.place(numbered("Rock", i, 2), episode4::mossyRock(i, 0.8f + float(i % 3) * 0.3f), {at.x, 0, at.y})
            .untouchable();
    }
    scene.place("Rock_M01", episode4::mossyRock(40, 1.6f), {-18, 0, StartZ - 6}).untouchable();
    for (int i = 1; i <= 21; ++i) {
        const Vec2 at = polar(120 + float(i % 4) * 10, float(i) * 17 + 5);
        scene
            .place(numbered("Cliff", i, 2), landforms::cliff(30, 14 + float(i % 3) * 5, i),
                   Spot(Vec3{at.x, -3, at.y}).yawed(float(i) * 17))
            .untouchable();
    }
    // The maples stand round the rooms and the landing's edge, clear of every view.
    constexpr Vec3 Maples[] = {{-26, 0, -78}, {24, 0, -84},  {-40, 0, -20}, {42, 0, -22}, {-30, 0, 22},
                               {30, 0, 22},   {-20, 0, 48},  {22, 0, 52},   {-44, 0, 58}, {46, 0, 60},
                               {-84, 0, 0},   {86, 0, 4},    {-90, 0, 40},  {88, 0, 44},  {-30, 0, 90},
                               {32, 0, 96},   {-60, 0, -80}, {62, 0, -70},  {0, 0, 118}};
    for (int i = 1; i <= 19; ++i)
        scene
            .place(numbered("Tree", i, 2), episode4::maple(i, 0.8f + float(i % 3) * 0.15f),
                   Spot(Maples[i - 1]).yawed(float(i) * 40))
            .untouchable();
    for (std::string_view name : {"Column1", "Column2"}) {
        const float side = name == "Column1" ? -1.0f : 1.0f;
        scene.place(name, episode4::post(10, 1.8f) + episode4::lantern(4).at(0, 10), {side * 9, 0, StartZ + 22})
            .untouchable();
    }
    scene.place("Cube", block({6, 2, 6}, theme().stone) + episode4::mossyRock(3, 0.3f).at(0, 2), {12, 0, StartZ + 4})
        .untouchable();
}

/// The landing: the laser's tower on the left, the chest of the key on the right, two weights on the flags.
View& buildLanding(Scene& scene) {
    View& start = scene.view("camMain", {0, 0, StartZ}, {0, 8, HallZ - 10});
    scene.decorate(episode4::pontoon(10, 30, 6), Spot(Vec3{0, 0.2f, StartZ - 26}));

    // The tower of rock with stairs of timber up its side, and the laser on its top.
    Prop& platform = scene.place("LaserPlatformL02", landforms::mesa(9, LaserAt.y - 4, 5), Spot(onGround(LaserAt)));
    platform.untouchable();
    scene.place("LaserPlatoeL02", box({16, 1, 16}, theme().stone, 0.2f), {LaserAt.x, LaserAt.y - 4, LaserAt.z})
        .untouchable();
    scene.place("Laser", props::pedestal(3, 2.4f), {LaserAt.x, LaserAt.y - 3.5f, LaserAt.z}).untouchable();
    View& laserView =
        scene.view("camLaser", Spot(LaserAt + Vec3{-2, 6.5f, -10}).lookingAt(PillarLAt + Vec3{0, CrystalHeight, 0}));
    const Shape grip = rod({2.2f, 0, -1.6f}, {2.2f, 0, 1.6f}, 0.4f, Accent, 8);
    Prop& sphere = scene.place("LaserSphere",
                               ball(2.2f, theme().stone, 2) + rod({}, {0, 0, 4}, 0.7f, theme().metal, 10) +
                                   grip.withMirror() + box({2.6f, 2.4f, 1.6f}, theme().trim).at(0, 0, -1.6f),
                               Spot(LaserAt).facing(north));
    sphere.from(laserView);
    sphere.place("laserBeam0", props::laser(episode4::Gold, 0.18f), {0, 0, 4}).castsNoShadow();
    start.zoomArea("zoomLaser", Spot(onGround(LaserAt) + Vec3{0, 8, 0}), {18, 16, 18});

    // The chest of the key: a coffer of timber with a lens on its lid, which the last beam must reach.
    scene.place("portalKeyChestFrame", block({10, 2, 8}, theme().stone), Spot(ChestAt)).untouchable();
    View& chestView = scene.view("camPortalKey", ChestAt + Vec3{-4, 0, -18}, ChestAt + Vec3{0, 4, 0});
    const Paint lacquer = episode4::Lacquer.shaded(0.7f);
    const Shape coffer = block({8, 0.4f, 6}, lacquer) + block({8, 4, 0.4f}, lacquer).at(0, 0, 2.8f) +
                         block({0.4f, 4, 6}, lacquer).at(3.8f, 0, 0).withMirror() +
                         block({8.4f, 0.5f, 6.4f}, theme().trim).at(0, 3.6f, 0);
    Prop& chest = scene.place("portalKeyChest", coffer, Spot(ChestAt + Vec3{0, 2, 0}));
    chest.glides({0, 1.5f, 0}).untouchable();
    chest.place("chestDoor", plate(7.6f, 3.4f, 0.3f, theme().trim), {0, 2, -3.2f})
        .swings(-100, Vec3::right, {0, -1.7f, 0})
        .untouchable();
    chest.place("portalKeyPickUp", props::portalKey(), Spot(0, 2.2f, -1).tilted(-30))
        .from(chestView)
        .item(L::itemKinds[L::Items::PortalKey]);
    Prop& lens = chest.place("ReceiverLens", crystal(theme().crystal).scaled(0.9f), {0, 6, 0});
    lens.touch({3, 5, 3}).from({});
    lens.place("ReceiverTrigger", {}, {}).untouchable();
    start.zoomArea("zoomPortalKey", Spot(ChestAt + Vec3{0, 5, 0}), {12, 10, 10});

    // The first two weights: bronze drums lying on stones by the way.
    const auto weightStone = [&](std::string_view name, Vec3 at, L::Items kind, const View& from) {
        scene.decorate(block({3, 1.4f, 3}, theme().stone), Spot(at));
        scene.place(name, weightToTake(), Spot(at + Vec3{0, 1.4f, 0})).from(from).touchShape().item(L::itemKinds[kind]);
    };
    weightStone("weightPickUp1", {-6, 0, StartZ + 24}, L::Items::Weight1, start);
    weightStone("weightPickUp2", {8, 0, StartZ + 28}, L::Items::Weight2, start);
    props::pot(scene, "Pot10", Spot(Vec3{-6, 0, StartZ + 6})).from(start);
    props::pot(scene, "Pot13", Spot(Vec3{7, 0, StartZ + 8})).from(start);
    props::pot(scene, "Pot31", Spot(Vec3{11, 0, StartZ + 36})).from(start);
    return start;
}

/// The hall of three doors and the panel that opens them. Returns the hall, and the panel in `panelView`.
View& buildHall(Scene& scene, View& start, View*& panelView) {
    const auto wallWithDoor = [&](Spot at) {
        const float side = (2 * HallHalf - DoorWidth) / 2;
        scene.decorate((episode4::wall(side, HallHeight, 2).at((DoorWidth + side) / 2, 0)).withMirror() +
                           block({DoorWidth, HallHeight - DoorHeight, 2}, theme().trim).at(0, DoorHeight) +
                           episode4::gateway(DoorWidth + 0.4f, DoorHeight + 2),
                       at);
    };
    wallWithDoor(Spot(Vec3{-HallHalf, 0, HallZ}).facing(west));
    wallWithDoor(Spot(Vec3{0, 0, HallZ + HallHalf}).facing(north));
    wallWithDoor(Spot(Vec3{HallHalf, 0, HallZ}).facing(east));
    scene.decorate(episode4::gateway(12, 16), Spot(Vec3{0, 0, HallZ - HallHalf}));
    scene.decorate(episode4::roof(2 * HallHalf + 6, 2 * HallHalf + 6, 7), {0, HallHeight, HallZ});
    // A ceiling of timber on beams, lit by the doors.
    scene.decorate(ceiling(2 * HallHalf, 2 * HallHalf), {0, HallHeight - 0.8f, HallZ});
    scene.decorate(block({2 * HallHalf, 0.4f, 2 * HallHalf}, theme().path.shaded(0.9f)), {0, 0, HallZ});

    View& hall = scene.view("camTriRoom", {0, 0, HallZ - 8}, {0, 7, HallZ + HallHalf});
    start.zoomArea("zoomTriRoom", Spot(Vec3{0, 7, HallZ - HallHalf}), {12, 14, 2});
    scene.via("zoomTriRoom", 0, {0, 12, HallZ - HallHalf - 10}, {0, 8, HallZ});

    const auto door = [&](std::string_view name, Spot at) {
        Prop& leaf = scene.place(name, block({DoorWidth, DoorHeight, 0.8f}, episode4::Lacquer.shaded(0.75f)), at);
        leaf.decorate(episode4::leafMark(2.4f, shining(episode4::Bronze)), {0, 7, -0.45f});
        leaf.glides({0, DoorHeight - 0.6f, 0}).untouchable();
        return std::ref(leaf);
    };
    door("doorTriL", Spot(Vec3{-HallHalf, 0, HallZ}).facing(west));
    door("doorTriM", Spot(Vec3{0, 0, HallZ + HallHalf}).facing(north));
    Prop& right = door("doorTriR", Spot(Vec3{HallHalf, 0, HallZ}).facing(east));
    // A page pinned to the east door, and the marks of the door it answers.
    right.place("note1", props::note(), Spot(2.4f, 3.4f, -0.5f).tilted(-90).rolled(8)).from(hall);
    right.place("note1Col", {}, {}).untouchable();

    // The panel in the middle of the hall, on a drum that turns it round: its front carries the slider, its back the
    // handle whose three stops open the three doors.
    Prop& stand =
        scene.place("spinnerStand", prism(10, 2.2f, 4, theme().stone), Spot(Vec3{0, 0, HallZ + 4}).facing(north));
    stand.untouchable();
    Prop& spinner = stand.place(
        "spinner", box({9, 5, 1}, theme().panel) + prism(10, 1.4f, 1.5f, theme().trim).at(0, -3.2f), {0, 7, 0});
    spinner.swings(180, Vec3::up).untouchable();
    View& panel = spinner.closeUp("camTriPuzzle", {11, 8});
    hall.zoom("zoomTriPuzzle");
    // Front: a groove with the slider at its left end and the spinner's turning arrow at its right.
    // The handles follow the finger one for one, as the rules move them: their grooves are as long as that makes them.
    const float travel = spinner.fingerTravel(1, Spot(0, -1, -0.7f), Vec3::right);
    Prop& slider = spinner.place("sliderHandle", props::handle({travel, 0}, {0.8f, 1.2f}), {-travel / 2, -1, -0.7f});
    spinner.decorate(props::groove({travel, 0}), {0, -1, -0.55f});
    spinner.decorate(glyphs::turnArrow(true, theme().ink).scaled(1.2f), {travel / 2 + 1.6f, -1, -0.55f});
    slider.slides({travel, 0, 0}).from(panel);
    // Back: the handle's groove, with the mark of each door over its stop: west, portal, east.
    spinner.decorate(props::groove({travel, 0}, 3).yawed(180), {0, -1, 0.55f});
    const Shape marks[] = {glyphs::arrow(theme().ink).rolled(90), glyphs::polygon(20, theme().ink),
                           glyphs::arrow(theme().ink).rolled(-90)};
    for (int stop = 0; stop < 3; ++stop)
        spinner.decorate(marks[stop].scaled(0.8f).yawed(180), {travel / 2 - float(stop) * travel / 2, 0.6f, 0.55f});
    // A lamp over each stop is lit while its door stands open.
    const Element* const* ways[] = {&L::zoomLroom, &L::zoomPortal, &L::zoomRroom};
    for (int stop = 0; stop < 3; ++stop) {
        const Element* const* way = ways[stop];
        showWhile(spinner.attach(numbered("doorLamp", stop), ball(0.35f, shining(episode4::Gold)),
                                 {travel / 2 - float(stop) * travel / 2, 2, 0.7f}),
                  [way] { return (*way)->usable; });
        spinner.decorate(ring(0.4f, 0.6f, 0.2f, theme().trim, 12), {travel / 2 - float(stop) * travel / 2, 2, 0.6f});
    }
    Prop& handle =
        spinner.place("spinnerHandle", props::handle({travel, 0}, {0.8f, 1.2f}), Spot(travel / 2, -1, 0.7f).yawed(180));
    handle.slides({travel, 0, 0}).from(panel);
    accentSpentWhen(slider, [] { return LevelBase::wasStamped(L::spinner); });

    scene.via("camTriPuzzleCinemaL", {4, 12, HallZ - 4}, {-HallHalf, 6, HallZ});
    scene.via("camTriPuzzleCinemaR", {-4, 12, HallZ - 4}, {HallHalf, 6, HallZ});
    scene.place("PillarGateL", {}, {}).untouchable();
    props::pot(scene, "Pot20", Spot(Vec3{-9, 0, HallZ - 10})).from(hall);
    panelView = &panel;
    return hall;
}

/// Whether the west door has opened and the lock's pillars still stand with the page behind the rock: they sink soon
/// after the door.
bool lockPillarsWaiting() {
    return LevelBase::wasStamped(L::doorL) && !LevelBase::wasStamped(L::note3Rock) &&
           std::ranges::any_of(L::pillarLList, [](const Element* pillar) { return pillar->current > 0.5f; });
}

/// The west room: a door of five dials and ten buttons, four pillars that each bear a figure of the dials.
View& buildLockRoom(Scene& scene, View& hall) {
    scene.decorate(block({RoomLength, 0.4f, 2 * RoomHalfDepth}, theme().path.shaded(0.85f)), {LeftRoomX, 0, HallZ});
    for (float side : {-1.0f, 1.0f})
        scene.decorate(episode4::wall(RoomLength, RoomHeight, 2),
                       Spot(Vec3{LeftRoomX, 0, HallZ + side * RoomHalfDepth}));
    scene.decorate(episode4::roof(RoomLength + 4, 2 * RoomHalfDepth + 6, 5), {LeftRoomX, RoomHeight, HallZ});
    scene.decorate(ceiling(RoomLength, 2 * RoomHalfDepth), {LeftRoomX, RoomHeight - 0.8f, HallZ});
    View& room = scene.view("camLroom", {-HallHalf - 6, 0, HallZ}, {LockWallX, 6, HallZ});
    (void)hall;
    scene.via("zoomLroom", 0, {-HallHalf + 4, 12, HallZ}, {LockWallX, 7, HallZ});

    const Spot wallAt = Spot(Vec3{LockWallX, 0, HallZ}).facing(west);
    const float side = (2 * RoomHalfDepth - DoorWidth - 4) / 2;
    scene.decorate((episode4::wall(side, RoomHeight, 2).at((DoorWidth + 4 + side) / 2, 0)).withMirror(), wallAt);
    Prop& door = scene.place("doorL", block({DoorWidth + 4, RoomHeight, 1}, theme().stone.shaded(0.8f)), wallAt);
    door.glides({0, RoomHeight - 1, 0}).untouchable();
    // The five dials across the door, each with its forward button above and its back button below.
    constexpr float Pitch = 2.3f, DialY = 6;
    for (int r = 0; r < 5; ++r) {
        const float x = (float(r) - 2) * Pitch;
        const int steps = L::RotatorSteps[r];
        door.decorate(clues::ticks(steps, 0.95f, theme().ink), {x, DialY, -0.55f});
        Prop& dial = door.place(numbered("doorLrotate", r + 1),
                                disc(0.8f, 0.3f, theme().stone.shaded(1.1f), 24) +
                                    box({0.24f, 0.7f, 0.1f}, episode4::Gold, 0).at(0, 0.4f, -0.4f) +
                                    disc(0.16f, 0.1f, episode4::Gold, 10).at(0, 0, -0.4f),
                                {x, DialY, -0.65f});
        dial.untouchable();
        door.place(numbered("doorLbutton", r + 6, 2), props::button(0.55f, glyphs::turnArrow(true).scaled(0.5f)),
                   {x, DialY + 1.9f, -0.55f});
        door.place(numbered("doorLbutton", r + 1, 2), props::button(0.55f, glyphs::turnArrow(false).scaled(0.5f)),
                   {x, DialY - 1.9f, -0.55f});
    }
    // Over the dials, the four figures that they must show, each after the pips of the pillar that it raises; large
    // enough that each hand is read from the door's view at a glance.
    Shape figures;
    for (int i = 0; i < 4; ++i) {
        const float y = 2.85f - 1.9f * float(i);
        figures += glyphs::pips(i + 1, theme().ink).scaled(0.75f).at(-5.1f, y);
        for (int r = 0; r < 5; ++r)
            figures += clues::dial(L::RotatorSteps[r], float(L::leftPuzzleCorrect[i][r]), episode4::Gold)
                           .scaled(1.3f)
                           .at(float(r) * 2 - 3.2f, y);
    }
    door.decorate(clues::plaque(figures, 0.25f), {0, DialY + 6.6f, -0.55f});
    View& lock = door.closeUp("camLpuzzle", {12.5f, 13}, Spot(0, DialY + 3, 0));
    room.zoom("zoomLpuzzle");
    for (Prop* child : door.children()) child->from(lock);
    accentSpentOnceOpened(scene, {namesNumbered("doorLbutton", 1, 10, 2)}, L::doorL);

    // The four pillars before the door, numbered by their pips.
    for (int i = 0; i < 4; ++i) {
        const Vec3 at{LockWallX + 8, 0, HallZ - 6 + float(i) * 4};
        Prop& frame = scene.place(numbered("pillarL", i + 1) + "frame", block({2.6f, 0.6f, 2.6f}, theme().trim),
                                  Spot(at).facing(west));
        frame.untouchable();
        Prop& pillar = frame.place(numbered("pillarL", i + 1),
                                   block({2, 5, 2}, theme().stone).at(0, -5) +
                                       glyphs::pips(i + 1, episode4::Gold).scaled(1.4f).at(0, -1.3f, -1.05f),
                                   {0, 0.6f, 0});
        pillar.glides({0, 5, 0}).touch(0.2f).from(room);
        // Once the door has opened, the raised pillars glow round their tops and the rock's order glows with them,
        // for as long as they stand: they sink again soon, and the page waits on them.
        showWhile(pillar.attach(numbered("pillarLGlow", i + 1),
                                ring(1.15f, 1.35f, 0.25f, shining(episode4::Gold), 16).laidFlat(), {0, -0.6f, 0}),
                  [i] { return lockPillarsWaiting() && L::pillarLList[std::size_t(i)]->current > 0.5f; });
    }
    scene.via("camLpuzzleCinematicL1L2", {LockWallX + 18, 10, HallZ - 8}, {LockWallX + 8, 3, HallZ - 4});
    scene.via("camLpuzzleCinematicL3L4", {LockWallX + 18, 10, HallZ + 8}, {LockWallX + 8, 3, HallZ + 4});

    // A rock in the corner, and before it, leaning back towards the room's door, the slab that is cut with the four
    // pillars' pips in a row: the order that moves the rock. Its pips are as large as the pillars' own.
    constexpr Vec3 RockAt{LockWallX + 16, 0, HallZ + 6};
    scene.decorate(block({4, 1.6f, 3}, theme().stone), RockAt);
    Prop& rock = scene.place("note3Rock", episode4::mossyRock(7, 0.45f), RockAt + Vec3{0, 1.6f, 0});
    rock.slides({0, -1.4f, -5}).untouchable();
    constexpr float OrderPitch = 1.35f, OrderPips = 0.9f;
    const Spot plaqueAt = Spot(RockAt + Vec3{3.2f, 0.75f, -1.6f}).facing(west).tilted(45);
    scene.decorate(block({1.2f, 0.3f, 4 * OrderPitch + 0.6f}, theme().stone.shaded(0.9f)),
                   RockAt + Vec3{3.4f, 0, -1.6f});
    Shape order;
    for (int step = 0; step < 4; ++step)
        order +=
            glyphs::pips(L::note3Order[step], theme().ink).scaled(OrderPips).at((float(step) - 1.5f) * OrderPitch, 0);
    scene.decorate(clues::plaque(order, 0.3f), plaqueAt);
    Shape litOrder;
    for (int step = 0; step < 4; ++step)
        litOrder += glyphs::pips(L::note3Order[step], shining(episode4::Gold))
                        .scaled(OrderPips)
                        .at((float(step) - 1.5f) * OrderPitch, 0, -0.03f);
    showWhile(scene.attach("note3OrderLit", litOrder, plaqueAt.moved(0, 0, -0.25f)), lockPillarsWaiting);
    rock.place("note3Col", {}, {}).untouchable();
    scene.place("note3", props::note(), Spot(RockAt + Vec3{0, 1.7f, 0}).facing(east).tilted(80)).from(room);

    // The third weight, on a shelf by the door.
    scene.decorate(block({3, 3, 3}, theme().stone), {LockWallX + 18, 0, HallZ - 5});
    scene.place("weightPickUp3", weightToTake(), {LockWallX + 18, 3, HallZ - 5})
        .from(room)
        .touchShape()
        .item(L::itemKinds[L::Items::Weight3]);
    props::pot(scene, "Pot30", Spot(Vec3{LockWallX + 20, 0, HallZ + RoomHalfDepth - 3})).from(room);
    return lock;
}

/// The east room: a table of four spots and three pillars that weights push down, and the door whose three dials tell
/// which of its three puzzles is being played.
View& buildScalesRoom(Scene& scene, View& hall) {
    constexpr float HintY = 12.4f;
    scene.decorate(block({RoomLength, 0.4f, 2 * RoomHalfDepth}, theme().path.shaded(0.85f)), {RightRoomX, 0, HallZ});
    for (float side : {-1.0f, 1.0f})
        scene.decorate(episode4::wall(RoomLength, RoomHeight, 2),
                       Spot(Vec3{RightRoomX, 0, HallZ + side * RoomHalfDepth}));
    scene.decorate(episode4::roof(RoomLength + 4, 2 * RoomHalfDepth + 6, 5), {RightRoomX, RoomHeight, HallZ});
    scene.decorate(ceiling(RoomLength, 2 * RoomHalfDepth), {RightRoomX, RoomHeight - 0.8f, HallZ});
    View& room = scene.view("camRroom", {HallHalf + 6, 0, HallZ}, {ScalesWallX, 5, HallZ});
    hall.zoomArea("zoomRroom", Spot(Vec3{HallHalf, DoorHeight / 2, HallZ}).facing(east), {DoorWidth, DoorHeight, 2});
    scene.via("zoomRroom", 0, {HallHalf - 4, 12, HallZ}, {ScalesWallX, 6, HallZ});
    hall.zoomArea("zoomLroom", Spot(Vec3{-HallHalf, DoorHeight / 2, HallZ}).facing(west), {DoorWidth, DoorHeight, 2});

    const Spot wallAt = Spot(Vec3{ScalesWallX, 0, HallZ}).facing(east);
    const float side = (2 * RoomHalfDepth - DoorWidth - 4) / 2;
    scene.decorate((episode4::wall(side, RoomHeight, 2).at((DoorWidth + 4 + side) / 2, 0)).withMirror(), wallAt);
    Prop& door = scene.place("doorR", block({DoorWidth + 4, RoomHeight, 1}, theme().stone.shaded(0.8f)), wallAt);
    door.glides({0, RoomHeight - 1, 0}).untouchable();
    // Three dials high on the door, which turn a third at each puzzle solved; under them the three puzzles' marks.
    // They stand over the scales, in the table's close view, where the puzzle that they tell of is played.
    for (int i = 0; i < 3; ++i) {
        const float x = (float(i) - 1) * 4;
        door.decorate(clues::ticks(3, 1.3f, theme().ink), {x, HintY, -0.55f});
        door.place(numbered("doorRhint", i + 1),
                   disc(1.05f, 0.3f, theme().stone.shaded(1.1f), 24) +
                       glyphs::triangle(episode4::Gold).scaled(0.6f).at(0, 0.5f, -0.34f),
                   {x, HintY, -0.65f})
            .untouchable();
        // Each tick carries the pips of the puzzle that the dial points to there: the first at the top, and the dial
        // turns on anticlockwise to the second and the third.
        for (int p = 0; p < 3; ++p) {
            const Vec2 tick = polar(1.9f, -120 * float(p));
            door.decorate(glyphs::pips(p + 1, episode4::Gold).scaled(0.6f), {x + tick.x, HintY + tick.y, -0.56f});
        }
    }

    // The table: four spots along its front, three pillars behind, each pillar with a scale of ten beside it. A
    // pillar stands as high as its value, in units of ValueUnit; each weight set on it presses it down.
    constexpr float TableTop = 3, ValueUnit = 0.8f, WeightHeight = 1.3f;
    const Spot tableAt = Spot(Vec3{ScalesWallX - 10, 0, HallZ + 2}).facing(east);
    Prop& table = scene.place("puzzleR", block({12, TableTop, 8}, theme().stone), tableAt);
    table.untouchable();
    View& close = table.closeUp("camRpuzzle", {14.5f, 12}, Spot(0, 4.5f, 0).tilted(30));
    room.zoom("zoomRpuzzle", {ScalesWallX - 17, 0, HallZ + 2});
    scene.place("puzzleRfrontFlap", box({12, 0.4f, 1}, theme().trim), tableAt.moved(0, TableTop, -3.6f)).untouchable();
    scene.place("puzzleRbackFlap", box({12, 0.4f, 1}, theme().trim), tableAt.moved(0, TableTop, 3.6f)).untouchable();
    const Shape weight =
        prism(12, 1.2f, WeightHeight, episode4::Bronze) + prism(12, 0.5f, 0.2f, theme().trim).at(0, WeightHeight);
    for (int k = 0; k < 4; ++k) {
        const Vec3 at{(float(k) - 1.5f) * 2.8f, TableTop, -2.5f};
        // Each spot is a bronze ring in the stone, the weight's home.
        table
            .place(numbered("weightReset", k + 1), ring(1.3f, 1.48f, 0.1f, theme().trim, 16).laidFlat(),
                   at + Vec3{0, 0.03f, 0})
            .untouchable();
        table.place(numbered("weightPlaced", k + 1), weight, at).slides({0, 1.5f, 0}).untouchable();
        scene.place(numbered("weightResetTarget", k), touchable({}, 0), tableAt.moved(at.x, at.y + 1, at.z))
            .touch({2.8f, 2.6f, 2.8f})
            .from(close);
    }
    for (int i = 0; i < 3; ++i) {
        const Vec3 at{(float(i) - 1) * 3.9f, TableTop, 2};
        // The scale: a tick at every whole value and a numeral at every second.
        Shape scale;
        for (int v = 0; v <= 10; ++v) {
            scale += box({v % 5 == 0 ? 0.7f : 0.4f, 0.08f, 0.05f}, theme().ink, 0).at(0, float(v) * ValueUnit);
            if (v % 2 == 0) scale += glyphs::numeral(v, theme().ink).scaled(0.42f).at(-0.8f, float(v) * ValueUnit);
        }
        table.decorate(box({1.2f, 10 * ValueUnit + 0.8f, 0.3f}, theme().panel).at(0, 5 * ValueUnit + 0.2f) +
                           scale.at(0.3f, 0, -0.2f),
                       at + Vec3{-1.95f, 0, -1.1f});
        Prop& pillar = table.place(numbered("puzzleRpillar", i + 1),
                                   prism(8, 1.3f, 10 * ValueUnit, theme().stone.shaded(0.95f)).at(0, -10 * ValueUnit) +
                                       box({2.2f, 0.14f, 0.12f}, shining(episode4::Gold), 0).at(-1.3f, -0.07f, -1.35f),
                                   at);
        pillar.slides({0, 10 * ValueUnit, 0}).untouchable();
        pillar.place(numbered("weightPillarTarget", i + 1), touchable({}, 0), {0, 2, 0}).touch({3, 6, 3}).from(close);
        const std::vector<std::string> slots = namesNumbered(numbered("weightPlaced", i + 1) + "_", 1, 4);
        for (int slot = 0; slot < 4; ++slot)
            pillar.place(slots[std::size_t(slot)], weight, {0, (WeightHeight + 0.2f) * float(slot), 0})
                .slides({0, 1.5f, 0})
                .untouchable();
    }
    // The tablet at the table's foot, leaning back to the table's close view: a row for each of the three puzzles,
    // marked by the pips that the door's dials point to, with the value each pillar must come to, and beside them what
    // one weight on each pillar does in that puzzle: a bronze weight over the pillar it stands on, and under the three
    // pillars an arrow down, an arrow up, or a dot where it changes nothing.
    Shape targets;
    constexpr float RowPitch = 1.9f, Column = 0.85f;
    for (int p = 0; p < 3; ++p) {
        const float y = RowPitch - float(p) * RowPitch;
        targets += glyphs::pips(p + 1, episode4::Gold).scaled(0.9f).at(-6, y);
        for (int i = 0; i < 3; ++i)
            targets +=
                glyphs::numeral(L::rightPuzzleCorrect[p][i], theme().ink).scaled(0.9f).at(float(i) * 1.1f - 4.5f, y);
        for (int i = 0; i < 3; ++i) {
            const float middle = 0.2f + float(i) * 3.1f;
            targets += box({0.06f, 1.5f, 0.04f}, theme().ink, 0).at(middle - 1.5f, y - 0.1f);
            targets +=
                prism(10, 0.32f, 0.3f, episode4::Bronze).tilted(-90).at(middle + float(i - 1) * Column, y + 0.5f);
            for (int k = 0; k < 3; ++k) {
                const int effect = L::rightPuzzleEffect[p][i][k];
                const Vec3 at{middle + float(k - 1) * Column, y - 0.3f, 0};
                targets += effect == 0 ? glyphs::dot(theme().ink).scaled(0.22f).at(at)
                                       : glyphs::arrow(theme().ink).scaled(0.6f).rolled(effect < 0 ? 180 : 0).at(at);
            }
        }
    }
    const Spot tabletAt = Spot(0, 2.6f, -5.4f).tilted(30);
    table.decorate(block({10.6f, 0.6f, 1.4f}, theme().stone.shaded(0.9f)), Spot(0, 0, -5.2f));
    table.decorate(clues::plaque(targets.at(-targets.bounds().center().x, 0).scaled(0.7f), 0.25f), tabletAt);
    scene.via("camRpuzzleCinematic", {ScalesWallX - 26, 12, HallZ - 6}, {ScalesWallX, 8, HallZ});

    scene.decorate(block({3, 3, 3}, theme().stone), {ScalesWallX - 19, 0, HallZ - 4});
    scene.place("weightPickUp4", weightToTake(), {ScalesWallX - 19, 3, HallZ - 4})
        .from(room)
        .touchShape()
        .item(L::itemKinds[L::Items::Weight4]);
    return room;
}

/// A pillar that a winch raises, with its crystal on top, and the winch on the terrace beside it.
Prop& buildPillar(Scene& scene, std::string_view frame, std::string_view pillar, std::string_view crystalName,
                  std::string_view beam, std::string_view inner, Vec3 at, Vec3 beamTo) {
    Prop& base = scene.place(
        frame, prism(8, 3.4f, 2, theme().trim) + ring(2.2f, 3.4f, 1, theme().stone, 8).laidFlat().at(0, 2), Spot(at));
    base.untouchable();
    Prop& shaft = base.place(pillar, prism(8, 2, CrystalHeight - 3, theme().stone).at(0, -PillarRise), {0, 0, 0});
    shaft.glides({0, PillarRise, 0}).untouchable();
    shaft.place(inner, prism(8, 2.3f, 0.6f, theme().trim), {0, CrystalHeight - 3 - PillarRise, 0}).untouchable();
    const Vec3 top{0, CrystalHeight - PillarRise, 0};
    Prop& gem = shaft.place(crystalName, crystal(episode4::Gold), top);
    gem.touch({3, 5.4f, 3}).from({});
    if (!beam.empty())
        gem.place(beam, props::laser(episode4::Gold, 0.18f),
                  Spot().lookingAt(beamTo - (at + Vec3{0, CrystalHeight, 0})))
            .castsNoShadow();
    return shaft;
}

void buildTerraces(Scene& scene, View& lockView, View& scalesRoom) {
    // West: the winch and the pillar out past the lock's door, and the rubble piled on the pillar's foot.
    View& westView = scene.view("camLpillar", {LockWallX - 6, 0, HallZ - 4}, {PillarLAt.x + 2, 10, PillarLAt.z - 4});
    lockView.zoomArea("zoomLpillar", Spot(Vec3{LockWallX, 6, HallZ}).facing(west), {DoorWidth, 10, 1});
    Prop& left = buildPillar(scene, "pillarFrameL", "pillarL", "CrystalL", "laserBeam1", "pillarCrystalL", PillarLAt,
                             PillarRAt + Vec3{0, CrystalHeight, 0});
    // A ledge on the pillar's face, where a page lies under two stones.
    left.decorate(box({3.4f, 0.5f, 1.6f}, theme().stone.shaded(0.9f)), {0, 1.75f, -2.6f});
    Prop& rubble = left.place("Note2RubbleTarget", touchable({}, 0), {0, 3, -2.8f});
    rubble.touch({3.4f, 2.2f, 1.8f}).from(westView);
    left.place("pillarL_1", episode4::mossyRock(21, 0.12f), {-0.6f, 2.6f, -2.8f})
        .slides({-2.5f, -2.4f, -0.5f})
        .untouchable();
    left.place("pillarL_2", episode4::mossyRock(22, 0.1f), {0.8f, 3.2f, -2.8f}).slides({2.5f, -3, -0.5f}).untouchable();
    left.place("note2", props::note(), Spot(0, 2.1f, -2.5f).tilted(-80)).from(westView);
    Prop& standL =
        scene.place("standL", block({3, 7, 3}, theme().stone), Spot(PillarLAt + Vec3{7, 0, -6}).facing(north));
    standL.untouchable();
    Prop& wheelL = standL.place("wheelFrameL", ring(1.8f, 2.2f, 0.4f, theme().trim, 16), {0, 8, -1.6f});
    wheelL.untouchable();
    wheelL
        .place(
            "winchHandleL",
            props::dial(1.8f, Vec3::back,
                        rod({}, {0, 1.6f, 0}, 0.2f, theme().trim) + rod({0, 1.6f, 0}, {0, 1.6f, -1}, 0.3f, Accent, 8)),
            {})
        .swings(360, Vec3::back)
        .from(westView)
        .touchShape();

    // East: the same past the scales' door.
    View& eastView = scene.view("camRpillar", {ScalesWallX + 6, 0, HallZ - 4}, {PillarRAt.x - 2, 10, PillarRAt.z - 4});
    scalesRoom.zoomArea("zoomRpillar", Spot(Vec3{ScalesWallX, DoorHeight / 2, HallZ}).facing(east),
                        {DoorWidth, DoorHeight, 2});
    buildPillar(scene, "pillarFrameR", "pillarR", "CrystalR", "laserBeam2", "pillarCrystalR", PillarRAt,
                ChestAt + Vec3{0, 6, 0});
    scene.place("standR", block({3, 7, 3}, theme().stone), Spot(PillarRAt + Vec3{-7, 0, -6}).facing(north))
        .untouchable();
    Prop& wheelR =
        scene.place("wheelFrameR", ring(1.8f, 2.2f, 0.4f, theme().trim, 16), Spot(PillarRAt + Vec3{-7, 8, -7.6f}));
    wheelR.untouchable();
    wheelR
        .place(
            "winchHandleR",
            props::dial(1.8f, Vec3::back,
                        rod({}, {0, 1.6f, 0}, 0.2f, theme().trim) + rod({0, 1.6f, 0}, {0, 1.6f, -1}, 0.3f, Accent, 8)),
            {})
        .swings(360, Vec3::back)
        .from(eastView)
        .touchShape();
    scene.via("camPortalKeyCinematic", ChestAt + Vec3{-10, 14, -20}, ChestAt + Vec3{0, 3, 0});
    scene.via("camAportalKeyCinematic", ChestAt + Vec3{10, 14, -20}, ChestAt + Vec3{0, 3, 0});

    // A third pillar and winch of the builders, long since broken, on the northern shore.
    const Vec3 ruin{0, 0, PortalZ + 30};
    Prop& frameD = scene.place("pillarFrameD", prism(8, 3.4f, 2, theme().trim), Spot(ruin));
    frameD.untouchable();
    Prop& pillarD = frameD.place("pillarD", prism(8, 2, 6, theme().stone).tilted(12), {0, 1, 0});
    pillarD.untouchable();
    pillarD.place("pillarCrystalD", prism(8, 2.3f, 0.6f, theme().trim), {0, 6, 0}).untouchable();
    Prop& standD = scene.place("standD", block({3, 4, 3}, theme().stone), Spot(ruin + Vec3{6, 0, -4}));
    standD.untouchable();
    Prop& frameDD = standD.place("frameD", ring(1.8f, 2.2f, 0.4f, theme().trim, 16), {0, 5, -1.6f});
    frameDD.untouchable();
    Prop& wheelD = frameDD.place("wheelD", disc(1.8f, 0.3f, theme().trim, 16), {});
    wheelD.untouchable();
    // Its two levers share a name, and are told apart by their paths.
    Prop& lever = wheelD.place("standD.frameD.wheelD.leverWheelD", rod({}, {0, 1.6f, 0}, 0.2f, theme().trim), {});
    lever.untouchable();
    lever
        .place("standD.frameD.wheelD.leverWheelD.leverWheelD", rod({0, 1.6f, 0}, {0, 1.6f, -1}, 0.3f, theme().trim), {})
        .untouchable();
}

void buildPortal(Scene& scene, View& panel) {
    View& view = scene.view("camPortal", {0, 0, PortalZ - 24}, {0, 10, PortalZ});
    Prop& gate = episode4::portal(view, Spot(Vec3{0, 0, PortalZ}).facing(north));
    (void)gate;
    panel.zoomArea("zoomPortal", Spot(Vec3{0, DoorHeight / 2, HallZ + HallHalf}), {DoorWidth, DoorHeight, 2});
    scene.via("zoomPortal", 0, {0, 12, HallZ + HallHalf - 2}, {0, 10, PortalZ});
    scene.via("zoomPortal", 1, {0, 12, HallZ + HallHalf + 8}, {0, 10, PortalZ});
    scene.via("zoomPortal", 2, {0, 12, PortalZ - 32}, {0, 10, PortalZ});
    props::pot(scene, "Pot40", Spot(Vec3{-10, 0, PortalZ - 12})).from(view);
    props::pot(scene, "Pot41", Spot(Vec3{11, 0, PortalZ - 14})).from(view);
    props::pot(scene, "Pot32", Spot(Vec3{8, 0, HallZ + HallHalf + 10})).from(view);
}

/// What is bound and has no part in this place's play: the builders' other ways and views, and a hut's fittings.
void buildUnused(Scene& scene) {
    for (std::string_view camera :
         {"camHut", "camPuzzle1", "camPuzzle2", "camSlider", "camSliderCinema", "camDwinch", "camDb", "camDc",
          "camAportalKey", "camCwinch", "camDisland", "camBisland", "camCisland", "camBpuzzle", "camCpuzzle"})
        scene.via(camera, {0, 40, StartZ - 20}, {0, 10, HallZ});
    scene.unseen({"zoomDwinch",
                  "zoomLaserR",
                  "zoomDisland2",
                  "zoomLaserL",
                  "zoomDisland1",
                  "zoomAportalKey",
                  "zoomCwinch",
                  "zoomCisland2",
                  "zoomCisland1",
                  "zoomBisland1",
                  "zoomAisland2",
                  "zoomDb",
                  "zoomDc",
                  "zoomBisland2",
                  "zoomAisland1",
                  "zoomBpuzzle",
                  "zoomCpuzzle",
                  "Puzzle1Zoom",
                  "Puzzle2Zoom",
                  "SliderZoom",
                  "SlidderWall",
                  "SlidderWall.puzzle3",
                  "SlidderWall.puzzle3.puzzle3slider1",
                  "SlidderWall.puzzle3.puzzle3slider2",
                  "SlidderWall.puzzle3.puzzle3slider3",
                  "SlidderWall.puzzle3.puzzle3slider4",
                  "SupportInHut",
                  "SpadeInventory",
                  "viaDB3",
                  "viaBD3",
                  "viaDC3",
                  "viaCA3",
                  "viaAC3",
                  "viaLaserR3",
                  "viaLaserL2",
                  "viaLaserL3",
                  "viaLaserL1",
                  "viaLaserR1",
                  "viaLaserR2",
                  "viaBA4",
                  "viaBA3",
                  "viaAB4",
                  "viaAB2",
                  "viaDB1",
                  "viaDB2",
                  "viaBD1",
                  "viaBD2",
                  "viaAC2",
                  "viaAC1",
                  "viaCA2",
                  "viaCA1",
                  "viaDC1",
                  "viaDC2",
                  "viaCD1",
                  "viaCD2",
                  "viaAB3",
                  "viaAB1",
                  "viaBA2",
                  "viaBA1"});
}

} // namespace

template <>
void buildLevelScene<121>() {
    Scene scene(121, L::bindings, L::zooms, breezyMorning);
    buildLand(scene);
    View& start = buildLanding(scene);
    View* panel = nullptr;
    View& hall = buildHall(scene, start, panel);
    View& lock = buildLockRoom(scene, hall);
    View& scales = buildScalesRoom(scene, hall);
    buildTerraces(scene, lock, scales);
    buildPortal(scene, *panel);
    buildUnused(scene);
    scene.finish();
}

} // namespace tolvane
