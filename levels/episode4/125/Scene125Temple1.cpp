#include "levels/episode4/125/Level125.h"
#include "levels/episode4/125/Scene125.h"
#include "scenery/Accent.h"
#include "scenery/Reveal.h"
#include "scenery/Scenery.h"
#include "scenery/episodes/Episode4.h"
#include "scenery/props/Controls.h"
#include "scenery/props/Fixtures.h"
#include "scenery/world/Weathering.h"

#include <string>

// Temple 1 on the first plateau: an open hall of dark timber on granite, its printer on the east, its teleport control
// with three small teleports on the west, the door to the note teleport in its back wall under the four signs, and on
// its flat roof the telescope and the teleporter to the volcano.
namespace tolvane::volcano125 {

using namespace solids;
using namespace episode4;
using namespace at;
using L = Level125;

namespace {

constexpr float Floor = Plateau1.y + 1, HallHeight = 15, Roof = Floor + HallHeight + 1;
constexpr float HallFront = Plateau1.z - 20, HallBack = HallFront - 30, HallHalfWidth = 22;
constexpr Vec3 Printer{14, Floor, HallFront - 16}, Console{-10, Floor, HallFront - 16};
constexpr float RingsZ = HallBack + 4, SmallRing = 0.5f;
constexpr Vec3 NoteDoor{5, Floor, HallBack};
constexpr float NoteDoorWidth = 6, NoteDoorHeight = 9;
constexpr Vec3 Telescope{10, Roof, HallFront - 22}, RoofRing{-10, Roof, HallFront - 20};
/// The east stair, from its foot by the hall's front up to the roof at its back.
constexpr float StairX = HallHalfWidth + 4, StairFoot = HallFront + 6, StairTop = HallBack + 8;
constexpr Vec2 ButtonPitch{1.5f, 1.5f};

/// The hall: a granite plinth, a back wall with the door's opening, side walls, posts along the open front and a flat
/// roof with a parapet, on which one can stand.
Shape hallShape() {
    const float width = 2 * HallHalfWidth, depth = HallFront - HallBack, wallTop = HallHeight;
    const float doorLeft = NoteDoor.x - NoteDoorWidth / 2, doorRight = NoteDoor.x + NoteDoorWidth / 2;
    Shape shape = block({width + 4, 1, depth + 4}, theme().stone.shaded(0.9f)).at(0, -1, -depth / 2);
    // The back wall, in three pieces round the door.
    const float leftWidth = doorLeft + HallHalfWidth, rightWidth = HallHalfWidth - doorRight;
    shape += wall(leftWidth, wallTop, 2).at(-HallHalfWidth + leftWidth / 2, 0, -depth);
    shape += wall(rightWidth, wallTop, 2).at(doorRight + rightWidth / 2, 0, -depth);
    shape += block({NoteDoorWidth, wallTop - NoteDoorHeight, 2}, theme().stone).at(NoteDoor.x, NoteDoorHeight, -depth);
    for (float side : {-1.0f, 1.0f}) shape += wall(depth, wallTop, 2).yawed(90).at(side * HallHalfWidth, 0, -depth / 2);
    for (int p = 0; p < 4; ++p) shape += post(wallTop, 1.8f).at(-HallHalfWidth + 1 + float(p) * (width - 2) / 3, 0, -1);
    shape += box({width + 2, 1.2f, depth + 2}, theme().trim, 0.1f).at(0, wallTop + 0.6f, -depth / 2);
    for (float side : {-1.0f, 1.0f}) {
        shape += block({width + 2, 1.4f, 0.6f}, theme().stone).at(0, wallTop + 1.2f, side < 0 ? 0.7f : -depth - 0.7f);
        shape +=
            block({0.6f, 1.4f, depth + 2}, theme().stone).at(side * (HallHalfWidth + 0.7f), wallTop + 1.2f, -depth / 2);
    }
    // The niche behind the door, where the note teleport waits below the floor.
    shape += wall(NoteDoorWidth + 4, wallTop - 2, 1.4f).at(NoteDoor.x, 0, -depth - 9);
    for (float side : {-1.0f, 1.0f})
        shape += wall(9, wallTop - 2, 1.4f).yawed(90).at(NoteDoor.x + side * (NoteDoorWidth / 2 + 2), 0, -depth - 4.5f);
    shape += box({NoteDoorWidth + 5, 1, 10}, theme().trim, 0.1f).at(NoteDoor.x, wallTop - 1.5f, -depth - 4.5f);
    return shape;
}

/// A blank cube of pale stone, as the quarry gives them and the printer takes them.
Model cubeModel() {
    return box({1.8f, 1.8f, 1.8f}, theme().stone.shaded(1.15f), 0.2f);
}

/// The telescope's tube, bronze bands on dark timber, its lens toward the sea.
Shape cylinderTube() {
    return prism(12, 0.9f, 7, theme().trim).tilted(90).at(0, 0, -1) +
           ring(0.9f, 1.1f, 0.4f, Bronze, 12).at(0, 0, 2.4f) + ring(0.9f, 1.1f, 0.4f, Bronze, 12).at(0, 0, -4.2f);
}

/// The ball on the telescope's desk, rolled to turn it: a ball in a bronze cup, ribbed like a grip.
constexpr float BallRadius = 0.75f;
Shape sphereBall() {
    Shape shape = ball(BallRadius, shining(Accent));
    for (const float turn : {0.0f, 60.0f, 120.0f})
        shape += ring(BallRadius * 0.98f, BallRadius * 1.06f, 0.12f, Bronze, 16).yawed(turn);
    return shape;
}

/// Four chevrons round the ball on its desk, pointing away from it: it is rolled, any way, and not pressed.
Shape rollWays(float reach, float size, Paint paint) {
    Shape ways;
    for (const float turn : {0.0f, 90.0f, 180.0f, 270.0f})
        ways += glyphs::chevron(paint).scaled(size).at(0, reach).rolled(turn);
    return std::move(ways).laidFlat();
}

/// A row of lacquered lattice over the front, and lanterns inside.
Shape hallDress() {
    Shape shape;
    for (float x : {-16.0f, 16.0f}) shape += lantern(5).at(x, 0, -6);
    shape += box({2 * HallHalfWidth, 1.6f, 0.4f}, Lacquer, 0.05f).at(0, HallHeight - 1.4f, -0.6f);
    return shape;
}

/// One of the four signs over the note door: a code of nine on a dark plaque.
Shape noteSign(const L::Code& code) {
    return clues::plaque(codeFace(code, 1.5f, Gold));
}

/// The printer: a granite table with the nine buttons and the print button on its sloping panel on the left, and on
/// the right the press, whose jaw comes down on the cube in its tray.
void buildPrinter(Scene& scene, View& hall) {
    const Spot at = Spot(Printer).seenFrom(hall.eye());
    Prop& base = scene.place(
        "PrinterBase", block({9, 4.5f, 5}, theme().stone) + block({9.4f, 0.6f, 5.4f}, theme().trim).at(0, 4.5f), at);
    base.untouchable();
    View& view = base.closeUp("camTemple1Printer", {10, 7}, Spot(0, 7.6f, -1));
    hall.zoom("Temple1PrinterZoom");
    // The panel on the left, leaning back toward whoever stands before it: nine buttons and the print button.
    Prop& panel =
        base.place("PrinterPanel", plate(4.4f, 5.6f, 0.4f, theme().panel, 0.05f), Spot(-2.2f, 7.2f, -0.8f).tilted(-20));
    panel.untouchable();
    for (int i = 0; i < 9; ++i) {
        const Vec2 cell = gridCell(i, 3, 3, ButtonPitch);
        panel.decorate(props::buttonFrame(0.5f), Spot(cell.x, cell.y + 0.7f, -0.25f));
        panel.place("PrinterButton_" + std::to_string(i), props::button(0.5f), Spot(cell.x, cell.y + 0.7f, -0.25f))
            .from(view);
    }
    panel.decorate(props::buttonFrame(0.7f, 6), Spot(0, -2, -0.25f));
    panel
        .place("PrinterButtonPrint", props::button(0.7f, glyphs::chevron(theme().ink).rolled(180).scaled(0.7f), 6),
               Spot(0, -2, -0.25f))
        .from(view);

    // The press on the right: two granite posts and a beam, the jaw hanging from it over the tray.
    constexpr float PressX = 2.4f, Top = 5.1f;
    for (float side : {-1.0f, 1.0f})
        base.decorate(block({0.7f, 5.4f, 2.4f}, theme().stone), Spot(PressX + side * 1.9f, Top, 0));
    base.decorate(block({4.6f, 0.8f, 2.6f}, theme().trim), Spot(PressX, Top + 5.4f, 0));
    Prop& jaw = base.place("PrinterJaw", block({2.4f, 1.4f, 2.2f}, theme().metal.shaded(0.7f)), Spot(PressX, 9, 0));
    jaw.slides({0, -1.25f, 0}).untouchable();
    Prop& plate = base.place("PrinterPressurePlate", box({2.2f, 0.3f, 2}, Bronze, 0.05f), Spot(PressX, 8.85f, 0));
    plate.slides({0, -1.25f, 0}).untouchable();
    Prop& tray =
        base.place("PrinterCubeBase", box({2.8f, 0.5f, 2.6f}, theme().trim, 0.1f).at(0, 0.25f), Spot(PressX, Top, 0));
    tray.slides({0, 0.05f, 0}).from(view).touchShape();
    Prop& cube = tray.place("CubeKeyPlaced", cubeModel(), Spot(0, 1.4f, 0));
    cube.item(L::itemKinds[L::Items::Cube1]).from(view).touchShape();
    for (int i = 0; i < 9; ++i) {
        const Vec2 cell = gridCell(i, 3, 3, {0.5f, 0.5f});
        cube.place("CubeCode_" + std::to_string(i), disc(0.17f, 0.05f, Gold, 10), Spot(cell.x, cell.y, -0.92f))
            .untouchable();
    }
}

/// The teleport control: a granite console with three slots, each before a small teleport in the back wall.
View& buildTeleportControl(Scene& scene, View& hall) {
    View& view = scene.view("camTemple1TeleCtrl", Console + Vec3{0, 0, 11}, Console + Vec3{0, 4, -10});
    hall.zoom("Temple1TeleCtrlZoom", Console + Vec3{0, 0, 6});
    const Spot frame = Spot(Console).facing(south);
    scene.decorate(block({20, 3.6f, 3}, theme().stone) + box({20.4f, 0.5f, 3.4f}, theme().trim, 0.1f).at(0, 3.8f),
                   frame);
    for (int m = 0; m < 3; ++m) {
        const int plateau = m + 2;
        const float x = -8 + 8 * float(m);
        const std::string n = std::to_string(plateau);
        Prop& slot = scene.place("TeleCtrl" + n + "Target", props::socket(rectangle(2.2f, 2.2f)),
                                 frame.moved(x, 4.05f, 0).tilted(90));
        slot.from(view).touch({2.6f, 2.6f, 1});
        Prop& cube = scene.place("Teleport" + n + "KeyPlaced", cubeModel(), frame.moved(x, 4.9f, 0));
        cube.slides({0, -0.9f, 0}).from(view).touch(0.2f);
        for (int i = 0; i < 9; ++i) {
            const Vec2 cell = gridCell(i, 3, 3, {0.5f, 0.5f});
            cube.place("CubeCode" + n + "_" + std::to_string(i), disc(0.17f, 0.05f, Gold, 10),
                       Spot(cell.x, cell.y, -0.92f))
                .untouchable();
        }
        const Spot ringAt = frame.moved(x, 0, Console.z - RingsZ);
        Prop& ring = scene.place("Teleport" + n, teleportRing().scaled(SmallRing), ringAt);
        ring.untouchable();
        ring.attach("TeleportParticles" + n, {}, Spot(0, RingHeight * SmallRing, 0)).emit(shimmer(Energy));
        view.zoomArea("Platoe" + n + "Zoom", ringAt.moved(0, RingHeight * SmallRing, 0), {6, 6, 1.5f});
    }
    return view;
}

/// The door in the back wall that the four signs open, and the note teleport that rises behind it.
void buildNoteDoor(Scene& scene, View& hall) {
    const Spot door = Spot(NoteDoor).facing(south);
    scene
        .place("TeleportNoteDoor", block({NoteDoorWidth, NoteDoorHeight, 1}, Lacquer.shaded(0.7f)),
               door.moved(0, 0, 0.2f))
        // It sinks into the floor: the wall over it is too low to take it, and it would stand out of the roof.
        .slides({0, -NoteDoorHeight - 0.2f, 0})
        .untouchable();
    for (int r = 0; r < 4; ++r)
        scene.decorate(noteSign(L::noteCodeCorrect[std::size_t(r)]),
                       door.moved(-9 + 6 * float(r), NoteDoorHeight + 3.2f, -1.2f));
    const Spot niche = door.moved(0, 0, 4.5f);
    Prop& ring = scene.place("TeleportNote1", teleportRing().scaled(SmallRing), niche.moved(0, -RingHeight, 0));
    ring.slides({0, RingHeight, 0}).untouchable();
    ring.attach("TeleportParticles6", {}, Spot(0, RingHeight * SmallRing, 0)).emit(shimmer(Gold));
    ring.place("TeleportNoteZoom", {}, Spot(0, RingHeight * SmallRing, 0)).from(hall).touch({6, 6, 1.5f});
    scene.via("camTeleportNoteCinema", NoteDoor + Vec3{-3, View::EyeHeight, 26}, NoteDoor + Vec3{0, 7, 0});
    scene
        .place("Roundcube",
               box({2.4f, 2.4f, 2.4f}, theme().stone.shaded(1.1f), 0.5f) +
                   codeFace(L::cubeCodeCorrect1, 0.7f, Gold).at(0, 0, -1.25f),
               Spot(Vec3{-15, Plateau1.y + 1.2f, HallFront + 7}).seenFrom(hall.eye()))
        .untouchable();
}

} // namespace

void buildTemple1(Scene& scene, View& plateau1) {
    const Vec3 front{0, Floor, HallFront};
    View& hall = scene.view("camTemple1", Vec3{0, Plateau1.y, HallFront + 22}, Vec3{0, Floor + 6, HallBack});
    scene.via("Temple1Zoom", 0, Plateau1 + Vec3{-4, View::EyeHeight, 26}, Vec3{0, Floor + 6, HallBack});
    plateau1.zoom("Temple1Zoom", Vec3{0, Plateau1.y, HallFront + 26});
    Prop& temple = scene.place("Temple1", hallShape() + hallDress(), Spot(front));
    temple.untouchable();
    scene
        .place("TempleFloor", box({2 * HallHalfWidth - 2, 0.2f, HallFront - HallBack - 2}, theme().path, 0.05f),
               Spot(Vec3{0, Floor + 0.1f, (HallFront + HallBack) / 2}))
        .untouchable();
    buildPrinter(scene, hall);
    // The printer is also taken up from the teleport control across the hall, where a cube that opened nothing comes
    // back out to be pressed anew.
    scene["Temple1PrinterZoom"].alsoFrom(buildTeleportControl(scene, hall));
    buildNoteDoor(scene, hall);

    // The east stair up to the roof, and the way up it.
    scene.decorate(steps(6, Roof - Plateau1.y, StairFoot - StairTop).yawed(0),
                   Spot(StairX, Plateau1.y, StairFoot).facing(north));
    View& roof = scene.view("camTemple1Roof", Vec3{4, Roof, HallFront - 8}, Vec3{0, Roof + 4, HallBack - 40});
    const Vec3 stairLook{StairX, Roof, StairTop - 10};
    scene.via("Temple1RoofZoom", 0, Vec3{StairX - 4, Plateau1.y + View::EyeHeight, StairFoot + 6}, stairLook);
    scene.via("Temple1RoofZoom", 1, Vec3{StairX, Plateau1.y + View::EyeHeight + 4, StairFoot - 6}, stairLook);
    scene.via("Temple1RoofZoom", 2, Vec3{StairX, Roof + View::EyeHeight - 4, StairTop + 6}, stairLook);
    scene.via("Temple1RoofZoom", 3, Vec3{StairX - 6, Roof + View::EyeHeight, StairTop},
              Vec3{0, Roof + 4, HallBack - 40});
    hall.zoom("Temple1RoofZoom", Vec3{StairX - 3, Plateau1.y, StairFoot + 2});

    // The teleporter to the volcano on the roof's west side.
    const Spot ringAt = Spot(RoofRing).seenFrom(roof.eye());
    Prop& ring = scene.place("Teleport5", teleportRing(), ringAt);
    ring.untouchable();
    // It shimmers while it can be taken, as every open teleport does.
    showWhile(ring.attach("Teleport5Shimmer", {}, Spot(0, RingHeight, 0)).emit(shimmer(Energy)),
              [] { return L::Teleport5->usable; });
    roof.zoomArea("Platoe5TeleporterZoom", ringAt.moved(0, RingHeight, 0), {11, 11, 2});

    // The telescope: a bronze tube on a granite mount looking south over the sea, its picture in a frame beside it
    // and the ball that turns it on its desk.
    const Spot mount = Spot(Telescope).facing(south);
    Prop& platform = scene.place("TelescopePlatform", block({6, 1, 6}, theme().stone) + post(6, 1.4f).at(0, 1), mount);
    platform.untouchable();
    platform.decorate(cylinderTube(), Spot(3.6f, 7.6f, 0).tilted(-4));
    View& viewer = platform.closeUp("camTelescopeViewer", {8, 8.4f}, Spot(0, 10.2f, -2.6f));
    roof.zoom("TelescopeViewerZoom", mount.moved(0, 0, -6).position);
    Prop& screen =
        platform.place("TelescopeViewer", plate(PictureSize.x + 0.8f, PictureSize.y + 0.8f, 0.3f, theme().trim, 0.05f),
                       Spot(0, 11.4f, -2.4f));
    screen.untouchable();
    screen.attach("TelescopePicture", {}, Spot(0, 0, -0.5f));
    Prop& desk = platform.place("TelescopeCtrlPanel", box({3.8f, 0.6f, 3}, theme().trim, 0.1f),
                                Spot(0, 6.4f, -3.4f).tilted(-20));
    desk.untouchable();
    desk.decorate(rollWays(1.25f, 0.6f, theme().stone.shaded(1.3f)), Spot(0, 0.32f, 0));
    desk.place("TelescopeSphere", sphereBall(), Spot(0, 0.9f, 0)).from(viewer).touch(0.4f);
    // A tap, which turns nothing, shows the ways that the ball is rolled.
    showOnTap(desk.attach("TelescopeSphereWays", rollWays(1.5f, 0.7f, shining(Accent)), Spot(0, 0.5f, 0)),
              L::TelescopeSphere);
    platform.attach("TelescopeViewerCamera", {}, Spot(0, 8, 3));
    scene.via("camTelescope", mount.moved(0, 8, 2).position, mount.moved(0, 8, 40).position);
    scene.via("camTelescopeCrane", mount.moved(0, 8, 2).position, mount.moved(0, 8, 40).position);
}

} // namespace tolvane::volcano125
