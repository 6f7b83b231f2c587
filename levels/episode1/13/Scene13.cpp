#include "levels/episode1/13/Level13.h"
#include "scenery/Accent.h"
#include "scenery/Ambience.h"
#include "scenery/Reveal.h"
#include "scenery/Scenery.h"
#include "scenery/episodes/Episode1.h"
#include "scenery/world/Dressing.h"
#include "scenery/world/Nature.h"

// The twin keeps over the gorge on an overcast afternoon. The near keep stands on the cliff top, with the dial gate,
// a knight board in its floor and another under a shutter in its wall; the bridge from its back gate reaches the far
// keep, which rises from the river flats to the height of the cliff. From the far keep's walkway a lift goes down into
// its court: the machine of pillars, a third board by the great door, and the chest room with the fourth board up its
// steps. The portal waits on the river terrace behind the great door.
namespace tolvane {
namespace {

using namespace solids;

constexpr Theme overcast = [] {
    Theme theme = episode1::valley;
    // The storm is breaking: a low gold sun comes in under the cloud from the west and rakes the keeps' weathered
    // stone, while the side turned from it stays in the cool of the overcast.
    theme.ground = Color::hex(0x8a8c5c);
    theme.path = Color::hex(0xc9b994);
    theme.rock = Color::hex(0x86786a);
    theme.stone = Color::hex(0xb9ab94);
    theme.trim = Color::hex(0x4d5866);
    theme.foliage = Color::hex(0x4f6b3c);
    theme.water = Color::hex(0x5d8590);
    theme.zenith = Color::hex(0x5d6f86);
    theme.horizon = Color::hex(0xe9c795);
    theme.sun = {0.66f, 0.52f, 0.34f};
    theme.skyLight = {0.46f, 0.5f, 0.58f};
    theme.groundLight = {0.5f, 0.46f, 0.4f};
    theme.sunDirection = {0.72f, 0.42f, -0.55f};
    theme.fogDensity = 0.0026f;
    theme.clouds = 0.75f;
    return theme;
}();

/// The cliff top and the river flats, from which the far keep rises to the cliff's height.
constexpr float Low = -36;
constexpr float GateZ = 40, BackGateZ = 116, FarFrontZ = 166, FarBackZ = 250, FarSide = 40;
/// The deck spans from the landing over the cliff's edge to the far keep, and waits on the river flats.
constexpr float LandingEnd = BackGateZ + 12, BridgeLength = FarFrontZ - LandingEnd - 0.5f, BridgeRise = -Low - 2;
/// The walkway of the far keep, at the height of the cliff.
constexpr float WalkEnd = 190, WalkHalf = 12;
constexpr Vec3 LiftAt{5, 0, WalkEnd + 7};
constexpr float CourtX = 0, MachineZ = 238, EastWallX = FarSide, GreatDoorZ = 220, ChestRoomZ = 194, BoardThreeZ = 206;
/// The dais stands clear of the chest room's north wall, so that the fourth board in its wall shows every square.
constexpr float ChestsX = 86, DaisY = Low + 8, DaisZ = 203;
constexpr Vec3 PortalAt{100, Low, GreatDoorZ};

/// The four faces that a drum and a ring show in turn: the face a quarter turn brings before the viewer.
Shape facedDrum(float radius, float height, Color color) {
    Shape drum = prism(20, radius, height, color).at(0, -height / 2);
    for (int face = 0; face < 4; ++face)
        drum += glyphs::symbol(face).scaled(radius * 0.75f).at(0, 0, -radius - 0.04f).yawed(90.0f * float(face));
    return drum;
}

/// A drum on a vertical axis that a swipe across turns: the face that it shows follows the finger. It is touched
/// within its own height, whichever way its axes point, so that a finger on what is carved above it misses it. A tap
/// on it, which turns nothing, shows beside it the two ways that a swipe turns it.
Prop& drum(Place& place, std::string_view name, const Spot& spot, const View& from, Element* const& field) {
    Prop& dial = place.place(name, facedDrum(1.1f, 1.8f, Accent), spot);
    dial.from(from).touchUpright({2.6f, 2.0f, 2.6f});
    const Shape way = glyphs::chevron().scaled(0.8f);
    showOnTap(place.attach(std::string(name) + "Ways", way.rolled(-90).at(-0.6f, 0) + way.rolled(90).at(0.6f, 0),
                           spot.moved(0, -1.4f, -1.3f)),
              field);
    return dial;
}

/// A drum as the builders drew it, in lines cut into a plaque: its sides, its rims and the face that it shows. A
/// drawing, and no drum, so that nobody takes it for one to turn.
Shape drumDrawing(int face) {
    constexpr float Half = 0.5f, Rise = 0.5f, Bow = 0.16f, Line = 0.07f;
    std::vector<Vec2> top, bottom;
    for (int i = 0; i <= 24; ++i) {
        const Vec2 around = onCircle(1, 15.0f * float(i));
        top.push_back({Half * around.y, Rise + Bow * around.x});
    }
    for (int i = 0; i <= 12; ++i)
        bottom.push_back({Half * onCircle(1, 15.0f * float(i)).y, -Rise - Bow * onCircle(1, 15.0f * float(i)).x});
    return stroke(top, Line, glyphs::Depth, theme().ink, true) + stroke(bottom, Line, glyphs::Depth, theme().ink) +
           stroke({{-Half, Rise}, {-Half, -Rise}}, Line, glyphs::Depth, theme().ink) +
           stroke({{Half, Rise}, {Half, -Rise}}, Line, glyphs::Depth, theme().ink) +
           glyphs::symbol(face).scaled(0.45f).at(0, -0.08f);
}

/// What a machine's button does, carved on it: a ring with an arrow bowing round its face, as the face that it
/// shows moves on. A circling arrow alone would read as a button that puts things back.
Shape ringTurning() {
    constexpr float Half = 0.5f, Rise = 0.32f, Bow = 0.15f, Line = 0.08f;
    std::vector<Vec2> top, bottom, bow;
    for (int i = 0; i <= 24; ++i) {
        const Vec2 around = onCircle(1, 15.0f * float(i));
        top.push_back({Half * around.y, Rise + Bow * around.x});
    }
    for (int i = 0; i <= 12; ++i)
        bottom.push_back({Half * onCircle(1, 15.0f * float(i)).y, -Rise - Bow * onCircle(1, 15.0f * float(i)).x});
    for (int i = 0; i <= 8; ++i) {
        const Vec2 around = onCircle(1, 160 - 15.0f * float(i));
        bow.push_back({0.75f * Half * around.y, 0.04f - Bow * around.x});
    }
    const Vec2 tip = bow.back();
    const Paint ink = theme().ink;
    return stroke(top, Line, glyphs::Depth, ink, true) + stroke(bottom, Line, glyphs::Depth, ink) +
           stroke({{-Half, Rise}, {-Half, -Rise}}, Line, glyphs::Depth, ink) +
           stroke({{Half, Rise}, {Half, -Rise}}, Line, glyphs::Depth, ink) + stroke(bow, Line, glyphs::Depth, ink) +
           glyphs::triangle(ink).rolled(-75).scaled(0.38f).at(tip.x + 0.04f, tip.y + 0.02f);
}

using episode1::knightFigure;

/// A board set into a floor or a wall whose face `face` is, named after its number.
View& knightBoard(Scene& scene, int number, const Spot& face, bool inFloor) {
    const Level13::BoardPlan& plan = Level13::plans[std::size_t(number - 1)];
    const std::string k = "k" + std::to_string(number), camera = "cam" + k;
    return episode1::knightBoard(scene,
                                 {.number = number,
                                  .camera = camera,
                                  .targets = plan.targets,
                                  .holes = plan.holes,
                                  .inFloor = inFloor,
                                  .glow = [k](int square) { return k + "o" + std::to_string(square) + "Glow"; }},
                                 face);
}

// The way in

void buildLand(Scene& scene) {
    Terrain land = episode1::ground({0, 120}, 260, 13);
    land.pad({0, 0, 50}, 130, 136).pad({30, Low, 210}, 200, 110).pad({0, Low, 142}, 300, 36);
    land.path({{2, 0, -40}, {0, 0, 0}, {0, 0, GateZ}});
    scene.decorate(episode1::dress(land, 30));
    // The river runs at the foot of the near cliff, whose banded face the bridge crosses.
    scene.decorate(landforms::water(600, 26), {0, Low + 1.2f, 134});
    scene.decorate(nature::reeds(1).at(-30, Low, 146) + nature::reeds(2).at(34, Low, 144) +
                   nature::boulders(5).at(-70, Low, 150) + nature::boulders(6).at(80, Low, 142) +
                   nature::reeds(5).at(120, Low, 236));
    scene.decorate(episode1::gorgeWall(260, -Low, 13).yawed(180), {0, 0, BackGateZ + 4});
    episode1::sky(scene, north, 13);
    ambience::birds(scene, {-40, 70, 160}, 60, theme().trim);
}

View& buildGate(Scene& scene) {
    View& start = scene.view("camMain", {0, 0, 0}, {0, 9, GateZ});
    // The near keep's front, with its towers and banners.
    const Spot front{0, 0, GateZ};
    constexpr float Leaf = 7, LeafHeight = 16;
    scene.decorate((episode1::wall(22, 20, 5).at(Leaf + 3.5f + 11, 0) +
                    episode1::steppedTower(11, 30).at(Leaf + 38, 0) +
                    episode1::banner(4, 11, Color::hex(0x3f5a73)).at(Leaf + 6, 18, -2.6f) +
                    dressing::creeper(8, 12, 3).at(Leaf + 20, 19, -2.6f))
                           .withMirror() +
                       episode1::gateway(2 * Leaf, LeafHeight + 1),
                   front);
    scene.place("EmptyDoor1", prism(8, 0.5f, LeafHeight, theme().trim), front.moved(-Leaf, 0, 0.2f)).untouchable();
    Prop& hinge2 =
        scene.place("EmptyDoor2", prism(8, 0.5f, LeafHeight, theme().trim), front.moved(Leaf, 0, 0.2f)).untouchable();
    // The close-up takes in the lintel as well as the drums, so that the faces carved on it stand clear of the
    // slots along the top of the screen.
    View& door = scene.closeUp("camFrontDoor", {2 * Leaf + 1, 16}, front.moved(0, 12.8f, -1.6f));
    start.zoom("frontDoorZoom");

    // The wings open inwards about their hinges.
    Prop& left = scene.place("frontDoor1", props::door(Leaf - 0.15f, LeafHeight).at(Leaf / 2 - 0.075f, 0),
                             front.moved(-Leaf, 0, 0.6f));
    left.swings(100, Vec3::down, {0, 0, 0}).untouchable();
    left.place("Cylinder", rod({Leaf - 0.6f, 4, -0.9f}, {Leaf - 0.6f, 12, -0.9f}, 0.35f, theme().metal, 8), {})
        .untouchable();
    Prop& right =
        hinge2.place("frontDoor2", props::door(Leaf - 0.15f, LeafHeight).at(-Leaf / 2 + 0.075f, 0), {0, 0, 0.4f});
    right.swings(100, Vec3::up, {0, 0, 0}).untouchable();
    // Two drums on each wing; the lintel over the gate carves the faces that they must show.
    const float drumX[] = {2.2f, 4.8f};
    constexpr std::array<Element* const*, 4> drumFields{&Level13::fd1, &Level13::fd2, &Level13::fd3, &Level13::fd4};
    for (int i = 0; i < 2; ++i) {
        drum(left, "fd" + std::to_string(i + 1), Spot(Leaf - drumX[1 - i], 8, -1.7f), door, *drumFields[i])
            .orient({0, 1, 0}, Vec3::down);
        drum(right, "fd" + std::to_string(i + 3), Spot(-Leaf + drumX[i], 8, -1.7f), door, *drumFields[i + 2])
            .orient({0, 1, 0}, Vec3::down);
    }
    // Each wing's pair of drums sits in a housing whose cheeks hide their other faces once the wing swings open.
    const auto housing = [&drumX](float side) {
        Shape frame = block({drumX[1] - drumX[0] + 2.9f, 0.3f, 2.4f}, theme().trim).at(0, 9.0f) +
                      block({drumX[1] - drumX[0] + 2.9f, 0.3f, 2.4f}, theme().trim).at(0, 6.7f);
        for (float x : {drumX[0] - 1.3f, (drumX[0] + drumX[1]) / 2, drumX[1] + 1.3f})
            frame += block({0.3f, 2.6f, 2.4f}, theme().trim).at(x - (drumX[0] + drumX[1]) / 2, 6.7f);
        return frame.at(side * (Leaf - (drumX[0] + drumX[1]) / 2), 0, -1.7f);
    };
    left.decorate(housing(1));
    right.decorate(housing(-1));
    std::vector<Shape> faces;
    for (float stop : Level13::frontDoorAnswer) faces.push_back(glyphs::symbol(int(std::lround(stop * 4))));
    scene.decorate(clues::plaque(glyphs::row(faces, 2.6f).scaled(1.1f), 0.5f),
                   front.moved(0, LeafHeight + 3.4f, -2.6f));

    // The road up to the gate: two old stones with the first note, pots and the moss of a wet summer.
    scene.place("aa", episode1::stele(3, 6), Spot(-9, 0, 22).yawed(20)).untouchable();
    scene.place("note1", props::note(), Spot(-8.6f, 3.8f, 20.9f).yawed(20)).from(start);
    // The two pots on the right of the road stand one near and one by the wall, so that neither hides the other.
    props::pot(scene, "pot2", Spot(6.5f, 0, 19.5f)).from(start);
    props::pot(scene, "pot3", Spot(11, 0, 34.5f)).from(start);
    props::pot(scene, "pot4", Spot(-5.5f, 0, 31)).from(start);
    scene.decorate(nature::fern(2).at(-14, 0, 26) + nature::fern(3).at(15, 0, 31) + nature::bush(2).at(-20, 0, 34) +
                   nature::boulders(4).at(28, 0, 18));
    scene.via("camMenu", {20, 24, -30}, {0, 6, 120});
    return door;
}

// The near keep

View& buildNearKeep(Scene& scene, View& door) {
    View& hall = scene.view("camMiddleUp", {0, 0, 52}, {0, 4, 100});
    door.zoomArea("frontInZoom", Spot(0, 8, GateZ + 1.5f), {14, 16, 2});
    scene.place("Plane", buildings::paving(60, 72), Spot(0, 0, 78)).untouchable();
    scene.decorate((episode1::wall(76, 20, 4).yawed(90).at(32, 0, 78) +
                    episode1::banner(5, 12, Color::hex(0x3f5a73)).yawed(-90).at(29.8f, 19, 60) +
                    dressing::creeper(10, 14, 5).yawed(-90).at(29.8f, 19, 100))
                       .withMirror());
    scene.decorate(episode1::wall(22, 20, 4).at(20, 0, BackGateZ).withMirror() +
                   episode1::gateway(14, 16).at(0, 0, BackGateZ));
    // The keep's two towers stand behind its back wall, built up from the river against the foot of the cliff, and
    // rise above the front wall, so that from the road the keep reads as deep as it is; from within, the wall hides
    // their feet and leaves the court open.
    constexpr float TowerX = 28, TowerWidth = 14, TowerZ = BackGateZ + 2 + TowerWidth / 2, TowerTop = 80;
    scene.decorate((episode1::steppedTower(TowerWidth, TowerTop - Low).at(TowerX, Low, TowerZ) +
                    episode1::banner(5, 14, Color::hex(0x3f5a73)).at(TowerX, 36, TowerZ - TowerWidth / 2 - 0.2f))
                       .withMirror());

    // Board 1 lies in the floor on the left, far enough ahead and in that it shows whole as one comes in; board 2 is
    // set into the back wall behind a shutter, right of the back gate, where it is in sight as one comes in too and no
    // turn of the view is needed to find it.
    constexpr Vec3 BoardOne{-5, 0.35f, 84}, BoardTwo{18, 9, BackGateZ - 2.6f};
    View& k1 = knightBoard(scene, 1, Spot(BoardOne).tilted(90), true);
    hall.zoom("k1Zoom");
    View& k2 = knightBoard(scene, 2, Spot(BoardTwo), false);
    hall.zoom("k2Zoom");
    Prop& cover =
        scene.place("puzzleCoverLid", block({14.6f, 12, 0.8f}, theme().stone), Spot(BoardTwo + Vec3{0, -6, -0.8f}));
    // It sinks into the paving, and leaves the carving over the board in sight.
    cover.glides({0, -12.6f, 0}).untouchable();
    cover.decorate(episode1::meanderBand(13).at(0, 0.8f, -0.45f));
    scene.via("camActionk1", {-6, 14, 66}, BoardTwo);
    // A knight's leap, as the builders carved it over the boards: two squares along and one aside.
    const Shape leap = clues::plaque(clues::path({{-1, -1}, {-1, 1}, {0, 1}}) +
                                         knightFigure(theme().ink).tilted(-90).scaled(0.6f).at(-1, -1.3f, -0.3f),
                                     0.5f);
    scene.decorate(leap.scaled(1.4f), Spot(BoardTwo + Vec3{0, 8.5f, 0}));
    scene.decorate(leap.scaled(1.4f).tilted(0), Spot(BoardOne + Vec3{-4, 4.15f, 8}));
    // The page that tells of the boards lies by the first of them, where one who comes in meets it before any board.
    scene.place("note2", props::note(), Spot(BoardOne + Vec3{9, buildings::FloorTop + 0.6f, -4}).tilted(40).yawed(-10))
        .from(hall);
    (void)k1;
    (void)k2;

    // Pots on paving stand on its slabs, so that their shards lie on the stone rather than in it. These stand in
    // sight as one comes in, clear of the boards, the carving and the back gate, where a pot that breaks is seen to.
    props::pot(scene, "pot5", Spot(9, buildings::FloorTop, 78)).from(hall);
    props::pot(scene, "pot6", Spot(24, buildings::FloorTop, 88)).from(hall);
    props::pot(scene, "pot7", Spot(-19, buildings::FloorTop, 104)).from(hall);
    scene.decorate(nature::fern(5).at(-27, 0, 66) + nature::fern(6).at(26, 0, 106) + nature::grass(3).at(-8, 0, 96) +
                   dressing::bunting({-30, 17, 92}, {30, 17, 96}, Color::hex(0x3f5a73)) +
                   nature::bush(4).at(-26, 0, 110) + dressing::creeper(9, 12, 2).at(-18, 20, BackGateZ - 2.2f));

    // The deck lies down on the river flats and rises between the landing and the far keep.
    Prop& bridge = scene.place("bridge2", box({10, 1.6f, BridgeLength}, theme().stone),
                               Spot(0, -0.9f - BridgeRise, LandingEnd + BridgeLength / 2));
    bridge.glides({0, BridgeRise, 0}).untouchable();
    bridge.decorate(box({0.8f, 2.2f, BridgeLength}, theme().trim, 0.2f).at(4.6f, 1.4f).withMirror());
    scene
        .place("plate", box({12, 1.6f, LandingEnd - BackGateZ + 6}, theme().trim),
               Spot(0, -0.8f, (BackGateZ + LandingEnd) / 2 - 3))
        .untouchable();
    scene.via("camActionk2", {-34, 10, 152}, {0, -16, 146});
    return hall;
}

// The far keep, from its walkway down to its court

void buildFarKeepWalls(Scene& scene) {
    const float height = -Low + 4;
    // The east wall opens on the chest room and, through the great door, on the river terrace.
    const auto eastWall = [height](float from, float to) {
        return episode1::wall(to - from, height, 5).yawed(90).at(FarSide, Low, (from + to) / 2);
    };
    scene.decorate(
        episode1::wall(FarBackZ - FarFrontZ, height, 5).yawed(90).at(-FarSide, Low, (FarFrontZ + FarBackZ) / 2) +
        eastWall(FarFrontZ, ChestRoomZ - 5) + eastWall(ChestRoomZ + 5, GreatDoorZ - 6) +
        eastWall(GreatDoorZ + 6, FarBackZ) +
        episode1::steppedTower(12, height + 14).at(FarSide, Low, FarBackZ).withMirror() +
        episode1::wall(FarSide - 6, height, 5).at(-(FarSide + 6) / 2, Low, FarFrontZ).withMirror() +
        episode1::wall(2 * FarSide, height, 5).at(0, Low, FarBackZ));
    // The walkway from the bridge, and the shaft of the lift beside it.
    scene.decorate(box({2 * WalkHalf, 2, WalkEnd - FarFrontZ}, theme().stone).at(0, -1.6f, (FarFrontZ + WalkEnd) / 2) +
                   buildings::paving(2 * WalkHalf, WalkEnd - FarFrontZ).at(0, 0, (FarFrontZ + WalkEnd) / 2) +
                   buildings::railing({{-WalkHalf, 0, FarFrontZ + 2}, {-WalkHalf, 0, WalkEnd}}) +
                   buildings::railing({{WalkHalf, 0, FarFrontZ + 2}, {WalkHalf, 0, WalkEnd - 14}}) +
                   episode1::banner(5, 14, Color::hex(0x3f5a73)).at(-18, 2, FarFrontZ + 2.6f) +
                   episode1::banner(5, 14, Color::hex(0x3f5a73)).at(30, 2, FarFrontZ + 2.6f));
    // The lift runs down the near side of its shaft, on two rails.
    for (float x : {LiftAt.x - 5, LiftAt.x + 5})
        scene.decorate(rod({x, Low, LiftAt.z - 7}, {x, 6, LiftAt.z - 7}, 0.4f, theme().metal, 6));
}

View& buildWalkway(Scene& scene, View& hall) {
    // From the bridge's end the whole console and the lift beside it are in sight.
    View& walk = scene.view("camOverTheBridge", {-1, 0, FarFrontZ - 2}, {-1, 3, WalkEnd + 2});
    // The six drums of the lift, and over them the face that all six show when it may come up.
    const Spot console{-7, 0, WalkEnd - 2};
    scene.decorate(block({8, 9, 3}, theme().stone) + episode1::meanderBand(7).at(0, 0.8f, -1.55f), console);
    View& wheels = scene.closeUp("camLRotation", {9, 13.6f}, console.moved(0, 6.3f, -1.6f));
    constexpr std::array<Element* const*, 6> wheelFields{&Level13::LRotation1, &Level13::LRotation2,
                                                         &Level13::LRotation3, &Level13::LRotation4,
                                                         &Level13::LRotation5, &Level13::LRotation6};
    for (int i = 0; i < 6; ++i)
        drum(scene, "LRotation" + std::to_string(i + 1),
             console.moved(i % 2 == 0 ? -1.5f : 1.5f, 7.4f - 2.6f * float(i / 2), -2.2f), wheels,
             *wheelFields[std::size_t(i)])
            .orient({0, 0, 1}, Vec3::down);
    // Six drums drawn on the lintel, each with the disc forward, in two columns of three as the drums below stand:
    // the console's face as it is when the lift may come up. The lintel stands high enough over the drums that a
    // finger on the drawing reaches none of them.
    Shape layout;
    for (int i = 0; i < 6; ++i)
        layout += drumDrawing(0).scaled(0.75f).at(i % 2 == 0 ? -0.65f : 0.65f, 1.1f - 1.1f * float(i / 2));
    scene.decorate(block({8.6f, 4.2f, 1.2f}, theme().stone) +
                       clues::plaque(layout, 0.25f).scaled(0.95f).at(0, 2.1f, -0.65f),
                   console.moved(0, 8.6f, -0.9f));
    walk.zoom("LRotationZoom");

    // The lift's floor with its stand; the button comes up out of the stand once the drums agree.
    Prop& floor = scene.place("movingMiddleUpFloor", box({13, 1, 13}, theme().trim), Spot(LiftAt + Vec3{0, -0.5f, 0}));
    floor.glides({0, Low, 0}).untouchable();
    // Its railing leaves open the side on which one steps off into the court, so that from the walkway the court and
    // its mural lie in sight over the lift's edge.
    floor.decorate(buildings::railing({{-6, 0.5f, 6}, {-6, 0.5f, -6}, {6, 0.5f, -6}, {6, 0.5f, 6}}));
    // The stand is low enough that the mural down in the court shows over it from the platform.
    Prop& stand = floor.place("buttonLiftStand", block({3, 3, 3}, theme().stone), {0, 0.5f, 4});
    stand.untouchable();
    Prop& back = stand.place("backgroundCube2", box({2.4f, 0.5f, 2.4f}, theme().trim), {0, 3, 0});
    back.untouchable();
    Prop& button = back.place(
        "buttonLift", props::button(0.8f, glyphs::triangle().rolled(180).scaled(0.6f)).shape.tilted(90), {0, 0.25f, 0});
    button.moves(
        [](float value) { return Spot(0, value <= 0.5f ? -1.2f + 2.4f * value : 0.0f - 0.9f * (value - 0.5f), 0); });
    View& ride = scene.view("camChestForward", Spot(LiftAt + Vec3{0, 12, -6}).lookingAt(LiftAt + Vec3{0, 3, 4}));
    button.from(ride).touch({2.4f, 2.4f, 2.4f});
    walk.zoom("chestForwardZoom", LiftAt + Vec3{0, 0, -4});
    scene.via("camActionChestForward", LiftAt + Vec3{12, 10, -12}, LiftAt + Vec3{0, 5.5f, 4});
    props::pot(scene, "pot8", Spot(6, buildings::FloorTop, FarFrontZ + 16)).from(walk);
    (void)hall;
    return walk;
}

/// Where the stone carved with the machine's six secret pulls stands, beside the machine.
constexpr Vec3 PullsAt{CourtX + 17, Low, MachineZ - 4};

/// The mural over the machine: its middle, its side and the height of its top.
constexpr float MuralMiddle = Low + 24.5f, MuralSide = 11, MuralScale = 1.05f,
                MuralTop = MuralMiddle + MuralSide / 2 + 0.5f;

/// The machine: three pillars that rise and sink in their pits, each with three rings of faces, and under each its
/// two levers and its button. The line across the front marks the ring that the button turns.
View& buildMachine(Scene& scene, View& court) {
    constexpr float Pitch = 3, Gap = 6.5f, RingLift = 2.2f;
    const Spot at{CourtX, Low, MachineZ};
    Prop& machine = scene.place("machine", block({24, 6, 6}, theme().stone), at).untouchable();
    // The levers stand on a ledge before the machine, clear of the rings that sink behind them.
    machine.decorate(box({24, 3.6f, 1.8f}, theme().trim, 0.2f).at(0, 1.8f, -3.9f));
    machine.decorate(box({25, 0.6f, 6.6f}, theme().trim, 0.2f).at(0, 6) +
                     box({22, 0.3f, 0.3f}, Energy, 0).at(0, 6 + RingLift, -3.2f));
    // The close-up takes in the mural on the wall over the machine, so that the rings are set with it in sight.
    View& close = scene.closeUp("camRotPuzzle", {24, MuralTop - Low}, at.moved(0, (MuralTop - Low) / 2, -4));
    // No wider than the machine, so that the pot beside it keeps its own touches.
    Prop& toMachine = court.zoomArea("rotPuzzleZoom", at.moved(0, 9, -4), {22.6f, 18, 3});
    // The stone carved with the six pulls beside the machine is read at its levers: a tap on it leads there too.
    toMachine.touch({7, 9.4f, 6}, toMachine.local(Spot(PullsAt + Vec3{0, 4.7f, 0})).position);
    scene.via("rotPuzzleZoom", 0, {CourtX - 8, Low + 14, MachineZ - 30}, {CourtX, Low + 8, MachineZ});
    for (int p = 0; p < 3; ++p) {
        const float x = Gap * float(p - 1);
        Prop& pillar =
            scene.place("r" + std::to_string(p + 1), prism(12, 0.8f, 3 * Pitch + 2, theme().trim), at.moved(x, 6, 0));
        pillar.slides({0, -2 * Pitch, 0}).untouchable();
        for (int i = 0; i < 3; ++i) {
            Prop& piece =
                pillar.place("r" + std::to_string(p + 1) + "o" + std::to_string(i + 1),
                             facedDrum(1.9f, 2.4f, theme().stone), {0, 2 * Pitch - float(i) * Pitch + RingLift, 0});
            piece.swings(360, Vec3::down).untouchable();
        }
        const auto& fields = Level13::pillarControlFields[std::size_t(p)];
        const std::string downName(scene.pathOf(*fields[0]).substr(8)), upName(scene.pathOf(*fields[1]).substr(8)),
            buttonName(scene.pathOf(*fields[2]).substr(8));
        Prop& raise =
            machine.place(upName, props::leverArm(2.2f) + props::leverGrip().at(0, 2.2f), {x - 1.6f, 3.6f, -4.6f});
        // Each lever is touched from its hub to its grip, so that no part of it that is seen lets a touch through.
        raise.swings(40, Vec3::right).from(close).touch({1.7f, 4.2f, 1.4f}, {0, 1.3f, 0});
        Prop& lower =
            machine.place(downName, props::leverArm(2.2f) + props::leverGrip().at(0, 2.2f), {x + 1.6f, 3.6f, -4.6f});
        lower.swings(40, Vec3::right).from(close).touch({1.7f, 4.2f, 1.4f}, {0, 1.3f, 0});
        // What each lever does is cut into the ledge under it, which stays still while the lever rocks on each pull.
        // The cut is dark where the pillar has gone as far as that lever takes it, and pale while it can go on.
        const Shape up = glyphs::chevron(theme().ink.shaded(0.5f)).scaled(0.8f), down = up.rolled(180);
        machine.decorate(up.at(x - 1.6f, 2.5f, -4.85f) + down.at(x + 1.6f, 2.5f, -4.85f));
        Element* const* pillarField = std::array{&Level13::r1, &Level13::r2, &Level13::r3}[std::size_t(p)];
        showWhile(machine.attach(upName + "Mark", glyphs::chevron().scaled(0.8f), {x - 1.6f, 2.5f, -4.9f}),
                  [pillarField] { return (*pillarField)->current > 0; });
        showWhile(
            machine.attach(downName + "Mark", glyphs::chevron().rolled(180).scaled(0.8f), {x + 1.6f, 2.5f, -4.9f}),
            [pillarField] { return (*pillarField)->current < 1; });
        machine.place(buttonName, props::button(0.8f, ringTurning().scaled(1.2f)), {x, 1.6f, -4.85f}).from(close);
    }
    return close;
}

View& buildCourt(Scene& scene, View& walk) {
    // The lift comes down facing the court, with the machine ahead and the way on into the court beside it, so that
    // one who cannot go back up sees at once where to go. One stands on the lift's left, clear of its stand, whose
    // spent button would be cut off at the foot of the screen and taken for a way back up.
    View& arrival = scene.view("camTrapdorDown", Spot(LiftAt + Vec3{-4, Low + 12, -2}).lookingAt({-8, Low + 3, 224}));
    (void)walk;
    View& court = scene.view("camDownMiddle", {CourtX - 6, Low, 208}, {CourtX + 10, Low + 7, 240});
    arrival.zoom("downMiddleZoom", {CourtX - 6, Low, 208});
    scene.place("floorInner12", buildings::paving(70, 76), Spot(0, Low, 210)).untouchable();
    View& machine = buildMachine(scene, court);

    // The mural of the machine as its makers left it: each pillar at its height against the line, and each ring's face.
    // It is set into the back wall over the machine, above the tops of the pillars, where it is seen from the court,
    // from the lift and from before the levers.
    Shape mural;
    for (int p = 0; p < 3; ++p) {
        // A pillar at 0 stands up with its last ring on the line, one at 1 has sunk until its first ring is there.
        const float x = 3.2f * float(p - 1), onLine = 2 - 2 * Level13::pillarAnswer[std::size_t(p)];
        for (int i = 0; i < 3; ++i) {
            const float y = 2 * (onLine - float(i)) - 0.5f;
            mural += box({2.4f, 1.7f, 0.2f}, theme().trim, 0).at(x, y);
            const float face = Level13::ringAnswer[std::size_t(p)][std::size_t(i)];
            if (face >= 0) mural += glyphs::symbol(int(std::lround(face * 4))).scaled(1.1f).at(x, y, -0.15f);
        }
    }
    mural += box({10, 0.16f, 0.2f}, Energy, 0).at(0, -0.5f, -0.12f);
    const Spot wall = Spot(CourtX, MuralMiddle, FarBackZ - 2.8f);
    Prop& relief = scene.place(
        "Cube", block({MuralSide + 1, MuralSide + 1, 0.6f}, theme().stone).at(0, -(MuralSide + 1) / 2), wall);
    relief.untouchable();
    relief.decorate(plate(MuralSide, MuralSide, 0.3f, theme().panel, 0.2f) +
                        clues::plaque(mural, 0.3f).scaled(MuralScale).at(0, 0.4f, -0.2f),
                    {0, 0, -0.35f});
    View& hint = relief.closeUp("camRotPuzzleHint", {MuralSide + 1, MuralSide + 1}, {0, 0, -0.35f});
    court.zoom("rotPuzzleHintZoom");
    scene.via("rotPuzzleHintZoom", 0, {CourtX - 4, Low + 14, 222}, {CourtX, MuralMiddle, FarBackZ});
    (void)hint;

    // The flap in the machine's side: six pulls of its levers, carved beside it, open it.
    const Spot side = Spot(CourtX + 13, Low, MachineZ - 1).facing(west + 90);
    Prop& flap = scene.place("flap", block({3.4f, 0.4f, 3}, theme().trim), side.moved(0, 6.3f, 0));
    flap.swings(100, Vec3::right, {0, 0, 1.5f}).untouchable();
    scene.decorate(block({3.4f, 6.1f, 3}, theme().stone), side);
    scene.place("note3", props::note(), side.moved(0, 6.2f, 0).tilted(80)).from(machine).alsoFrom(court);
    // The carving stands on a stone of its own beside the flap's, turned to the court, the pulls read along its rows.
    Shape pulls;
    int pull = 0;
    for (Element* const* lever : Level13::secretFields) {
        int pillar = 0;
        bool up = false;
        for (int p = 0; p < 3; ++p) {
            if (Level13::pillarControlFields[std::size_t(p)][0] == lever) pillar = p;
            if (Level13::pillarControlFields[std::size_t(p)][1] == lever) pillar = p, up = true;
        }
        std::vector<int> dots(3, 0);
        dots[std::size_t(pillar)] = 1;
        // Each pull is numbered, so that the rows are read as an order of pulls and not as a key to the levers.
        const float x = 1.5f * float(pull % 3 - 1), y = pull < 3 ? 1.1f : -1.1f;
        pulls += (glyphs::numeral(pull + 1).scaled(0.32f).at(-0.55f, 0.95f) +
                  clues::pattern(3, 1, dots).scaled(0.4f).at(0, 0.4f) +
                  glyphs::chevron().rolled(up ? 0 : 180).scaled(0.5f).at(0, -0.4f))
                     .at(x, y);
        ++pull;
    }
    pulls += props::noteSign().scaled(0.6f).at(0, 2.6f);
    scene.decorate(episode1::stele(7, 9) + clues::plaque(pulls, 0.25f).scaled(1.4f).at(0, 5.6f, -0.75f),
                   Spot(PullsAt).seenFrom(court.eye()));
    scene.via("camActionFlap", {CourtX + 4, Low + 12, MachineZ - 14}, {CourtX + 13, Low + 6, MachineZ - 1});

    // The court keeps its colours under the cloud: banners on the west wall, moss down the stones, bunting overhead,
    // strung over the west side of the court so that it hangs clear of the machine and its mural.
    const Color blue = Color::hex(0x3f5a73);
    scene.decorate(episode1::banner(5, 14, blue).yawed(90).at(-FarSide + 2.6f, Low + 30, 206) +
                   episode1::banner(5, 14, blue).yawed(90).at(-FarSide + 2.6f, Low + 30, 232) +
                   dressing::creeper(12, 18, 7).at(-22, Low + 36, FarBackZ - 2.6f) +
                   dressing::creeper(8, 12, 9).yawed(90).at(-FarSide + 2.6f, Low + 36, 190) +
                   dressing::bunting({-FarSide + 3, Low + 22, 204}, {-15, Low + 27, FarBackZ - 3}, blue));
    props::pot(scene, "pot9", Spot(-13, Low + buildings::FloorTop, 226)).from(court);
    props::pot(scene, "pot10", Spot(-19, Low + buildings::FloorTop, 236)).from(court);
    props::pot(scene, "pot11", Spot(-17, Low + buildings::FloorTop, 247)).from(court);
    props::pot(scene, "pot28", Spot(20, Low + buildings::FloorTop, 222)).from(court);
    props::pot(scene, "pot29", Spot(24, Low + buildings::FloorTop, 231)).from(court);
    scene.decorate(nature::fern(7).at(-30, Low, 240) + nature::fern(8).at(33, Low, 243) +
                   nature::bush(9).at(-32, Low, 196));
    return court;
}

/// The east side of the court: board 3 by the great door with its four locks, and the chest room's doorway.
View& buildEast(Scene& scene, View& court) {
    View& eastView = scene.view("camDownMiddle2", {0, Low, BoardThreeZ}, {EastWallX, Low + 8, BoardThreeZ});
    // The mark stands before the carving of the pulls: it is touched about itself alone, so that a finger on the
    // carving does not walk off to the great door.
    court.zoom("downMiddle2Zoom", {8, Low, 226}).untouchable().touch({6, 5, 6}, {0, 2, 0});
    View& k3 = knightBoard(scene, 3, Spot(EastWallX - 2.6f, Low + 8, BoardThreeZ).facing(east), false);
    scene
        .place("blockPlacement", props::socket(polygon(16, 0.8f)),
               Spot(EastWallX - 2.6f, Low + 8, BoardThreeZ).facing(east).moved(-4.6f, -3.45f, -0.8f))
        .from(k3);
    eastView.zoom("cubesPuzzleEnterZoom");
    (void)k3;

    // The great door: two leaves that sink into the floor once the four bolts across them are drawn.
    const Spot door = Spot(EastWallX, Low, GreatDoorZ).facing(east);
    scene.decorate(episode1::gateway(12, 16), door);
    Prop& leaf1 = scene.place("door1", props::door(6, 16).at(-3, 0), door.moved(0, 0, 0.2f));
    leaf1.glides({0, -16.5f, 0}).untouchable();
    Prop& leaf2 = scene.place("door2", props::door(6, 16).at(3, 0), door.moved(0, 0, 0.2f));
    leaf2.glides({0, -16.5f, 0}).untouchable();
    const Vec3 bolts[] = {{-3, 12, -1}, {3, 12, -1}, {-3, 5, -1}, {3, 5, -1}};
    for (int i = 0; i < 4; ++i) {
        Prop& bolt = scene.place("lock" + std::to_string(i + 1), block({5, 1.2f, 1}, theme().metal),
                                 door.moved(bolts[i].x, bolts[i].y, bolts[i].z));
        bolt.glides({bolts[i].x < 0 ? -6.0f : 6.0f, 0, 0}).untouchable();
        bolt.decorate(glyphs::pips(i + 1).scaled(0.5f).at(0, 0, -0.55f));
    }
    scene.via("camActionLocks", {16, Low + 10, GreatDoorZ - 4}, {EastWallX, Low + 8, GreatDoorZ});
    scene.decorate(episode1::gateway(10, 14), Spot(EastWallX, Low, ChestRoomZ).facing(east));
    // Its two pots stand out on the floor, below the two doorways rather than before them.
    props::pot(scene, "pot12", Spot(20, Low + buildings::FloorTop, 213)).from(eastView);
    props::pot(scene, "pot13", Spot(20, Low + buildings::FloorTop, 199)).from(eastView);
    return eastView;
}

/// The depth of a chest's lid, from its front edge to its hinge.
constexpr float LidDepth = 4.6f;
/// A dragged lid keeps up with the finger for this much of its value, and opens the rest of the way by itself.
constexpr float LidHeld = 0.7f;

/// A lid hinged along its back edge: its front edge rises under the finger, and once let go the lid swings on until
/// it stands open, leaning back a little on its hinge.
auto liftsOnItsHinge(float degreesPerUnit) {
    return [degreesPerUnit](float value) {
        constexpr float Open = 105;
        const float angle =
            std::min(Open, value <= LidHeld ? degreesPerUnit * value
                                            : lerp(degreesPerUnit * LidHeld, Open, (value - LidHeld) / (1 - LidHeld)));
        const Vec3 hinge{0, 0, LidDepth / 2};
        return Spot(Pose{hinge, Quat::angleAxis(angle, Vec3::right)} * Pose{-hinge, {}});
    };
}

/// A lid that slides aside under the finger until its middle has passed the chest's left edge, then tips over that
/// edge and comes to stand on the floor against the chest's side, clear of its neighbours.
auto slidesOff(float pulled) {
    return [pulled](float value) {
        constexpr float Over = 3.6f, Edge = 3.05f, Drop = 0.3f, Slid = 0.35f;
        const float held = std::min(pulled * LidHeld, Over);
        if (value <= LidHeld) return Spot(-std::min(pulled * value, Over), 0, 0);
        const float rest = (value - LidHeld) / (1 - LidHeld);
        if (rest <= Slid) return Spot(-lerp(held, Over, rest / Slid), 0, 0);
        const float tip = (rest - Slid) / (1 - Slid);
        const Vec3 edge{-Edge, 0, 0};
        return Spot(Pose{edge + Vec3{0, -Drop * tip, 0}, Quat::angleAxis(88 * tip, Vec3::forward)} *
                    Pose{-edge + Vec3{-Over, 0, 0}, {}});
    };
}

void buildChestRoom(Scene& scene, View& eastView) {
    // From the doorway both the chests and the fourth board up the steps are in sight.
    View& enter = scene.view("camChestsRoomEnter", {42, Low, ChestRoomZ}, {ChestsX - 2, Low + 5, ChestRoomZ - 2});
    eastView.zoomArea("chestRoomEnterZoom", Spot(EastWallX, Low + 8, ChestRoomZ).facing(east), {10, 14, 2});
    scene.decorate((episode1::wall(54, 20, 4).at(67, Low, 150) + episode1::wall(54, 20, 4).at(67, Low, 212) +
                    episode1::wall(62, 20, 4).yawed(90).at(94, Low, 181)));
    // The chests are seen from above, but not so steeply that the board up the steps, as one looks round to it,
    // rises under the slots.
    View& chests = scene.view("camChestsDown", {66, Low, 180}, {ChestsX, Low + 5.5f, 180});
    // The mark before the chests is touched about itself, and the chests themselves lead to it too, so that the mark
    // at the foot of the steps beside them is not taken by it.
    Prop& toChests = enter.zoom("chestsDownZoom", {62, Low, 186});
    toChests.untouchable().touch({5.2f, 4, 5.2f}, {0, 1.6f, 0});
    toChests.touch({26, 7, 9}, toChests.local(Spot(ChestsX, Low + 2.5f, 180)).position);
    // The third chest stands on the left, with the floor open beside it for its lid to slide off onto; the second
    // and fourth stand to its right.
    const float zs[] = {180, 188, 172};
    for (int c = 0; c < 3; ++c) {
        const int n = c + 2;
        const Spot at = Spot(ChestsX, Low, zs[c]).facing(east);
        scene.decorate(block({6, 4, 4.4f}, theme().wood) + box({6.2f, 0.3f, 4.6f}, theme().metal, 0).at(0, 1.5f), at);
        const std::string name = "chestLid_" + std::to_string(n);
        // The third chest's close-up takes in the floor at its left, where its lid comes to stand.
        // A tap on the chest itself leads to it, and not one on the floor beside it.
        const float aside = n == 3 ? 2.2f : 0;
        const Spot top = at.moved(0, 4.4f, -1).tilted(50);
        View& close = scene.closeUp("camChest_" + std::to_string(n), {8 + 2 * aside, 7}, top.moved(-aside, 0, 0));
        chests.zoomArea("chests_" + std::to_string(n) + "_Zoom", top, {8, 7, 3});
        Prop& lid = scene.place(name, block({6.2f, 0.8f, LidDepth}, Accent), at.moved(0, 4, 0));
        lid.from(close).touch({6.4f, 2, 4.8f}, {0, 0.6f, 0});
        // Worn grooves on each lid show which way it gives: the third slides aside, the others lift.
        const Shape groove = glyphs::chevron(theme().trim).scaled(1.4f);
        if (n == 3) {
            lid.moves(slidesOff(lid.fingerTravel(1, {}, Vec3::left)));
            lid.decorate((groove.rolled(-90).at(-0.8f, 0) + groove.rolled(-90).at(0.8f, 0)).tilted(90).at(0, 0.82f, 0));
        } else {
            lid.moves(liftsOnItsHinge(lid.fingerSwing(1, LidDepth, {0, 0, -LidDepth / 2})));
            lid.decorate((groove.at(0, -0.8f) + groove.at(0, 0.8f)).tilted(90).at(0, 0.82f, 0));
        }
    }
    // The knight stands about its own middle, and fills less of its slot than a round item, so that its head and
    // foot stay within the ring.
    const Spot two = Spot(ChestsX, Low, zs[0]).facing(east);
    constexpr float KnightMiddle = 0.85f;
    scene.place("item_block3", knightFigure(theme().ink).at(0, -KnightMiddle), two.moved(0, 2.5f + KnightMiddle, 0))
        .from(scene.destination("chests_2_Zoom"))
        .item(Level13::itemKinds[Level13::Items::Block], 0.7f)
        .touch({2, 1, 2}, {0, 0.7f - KnightMiddle, 0});
    Prop& sand = scene.attach("PParticlesSand", {}, Spot(ChestsX, Low + 4.6f, zs[1]));
    sand.object().add<ParticleSystem>(episode1::fallingSand(5, 3));

    // The dais on the left, up its steps, with the fourth board in its wall.
    scene.decorate(buildings::platform(22, 10, 8).at(81, Low, DaisZ) +
                   buildings::stairs(8, 8, 8).at(74, Low, DaisZ - 13));
    // From the head of the steps the whole board is in sight.
    View& top = scene.view("camChestsTop", {74, DaisY, DaisZ}, {92, DaisY + 8, DaisZ});
    scene.via("chestsStepsLeftZoom", 0, {70, Low + 14, DaisZ - 14}, {92, DaisY + 8, DaisZ});
    // A mark at the foot of the steps shows them to be a way; the steps themselves lead up too.
    Prop& steps = enter.zoom("chestsStepsLeftZoom", {74, Low, DaisZ - 15});
    steps.touch({8, 8, 8}, steps.local(Spot(74, Low + 4, DaisZ - 9)).position);
    knightBoard(scene, 4, Spot(91.4f, DaisY + 7, DaisZ).facing(east), false);
    top.zoom("k4Zoom");
    props::pot(scene, "pot20", Spot(59, Low, 192.5f)).from(enter);
    // Clear of the third chest and its lid, between them and the steps.
    props::pot(scene, "pot21", Spot(88, Low, 199)).from(chests);
    props::pot(scene, "pot23", Spot(88, Low, 160)).from(chests); // Beside the fourth chest, not behind it.
    // This one stands by the fourth chest, clear of the third chest's lid as it slides off.
    props::pot(scene, "pot24", Spot(78, Low, 165)).from(chests);
}

void buildEnd(Scene& scene, View& eastView) {
    View& end = scene.view("camEnd", {60, Low, GreatDoorZ + 2}, PortalAt + Vec3{0, 10, 0});
    scene.via("secretDoorZoom", 0, {EastWallX - 6, Low + 12, GreatDoorZ}, {EastWallX + 20, Low + 10, GreatDoorZ});
    eastView.zoomArea("secretDoorZoom", Spot(EastWallX, Low + 8, GreatDoorZ - 1).facing(east), {12, 16, 2});
    episode1::portalRing(end, Spot(PortalAt).facing(east));
    scene.decorate(props::pedestal(4.5f, 1.6f), Spot(72, Low, GreatDoorZ + 5));
    scene
        .place("item_portalKeyPickup", props::portalKey(),
               Spot(72, Low + 5.8f, GreatDoorZ + 5).facing(west).tilted(-30))
        .from(end)
        // Touched where it is drawn, large as it is seen from here: a box in the turned axes that it takes as an item
        // would reach over the pot behind it.
        .untouchable()
        .touchShape()
        .item(Level13::itemKinds[Level13::Items::Key]);
    // Three pots on the terrace, clear of the chest room's wall and of the portal's stand, so that their shards fall
    // on open ground.
    props::pot(scene, "pot25", Spot(86, Low, GreatDoorZ + 10)).from(end);
    props::pot(scene, "pot26", Spot(78, Low, GreatDoorZ - 1)).from(end);
    props::pot(scene, "pot27", Spot(PortalAt.x + 4, Low, GreatDoorZ + 12)).from(end);
    scene.decorate(
        nature::reeds(3).at(112, Low, GreatDoorZ - 20) + nature::reeds(4).at(114, Low, GreatDoorZ + 16) +
        episode1::banner(4, 10, Color::hex(0x3f5a73)).yawed(90).at(EastWallX + 2.6f, Low + 18, GreatDoorZ - 10));
}

} // namespace

template <>
void buildLevelScene<13>() {
    Scene scene(13, Level13::bindings, Level13::zooms, overcast);
    buildLand(scene);
    View& door = buildGate(scene);
    View& hall = buildNearKeep(scene, door);
    buildFarKeepWalls(scene);
    View& walk = buildWalkway(scene, hall);
    // The back gate leads over the bridge once it is out: till then the mark in the gateway stands grey, and the
    // gateway itself, which leads on with it, takes no touch.
    Prop& overTheBridge = hall.zoom("overTheBridgeZoom", {0, 0, BackGateZ - 4});
    overTheBridge.touch({12, 16, 3}, overTheBridge.local(Spot(0, 8, BackGateZ)).position);
    accentSpentWhen(overTheBridge, [&bridge = Level13::bridge2] { return bridge && !LevelBase::wasStamped(bridge); });
    View& court = buildCourt(scene, walk);
    View& east = buildEast(scene, court);
    buildChestRoom(scene, east);
    buildEnd(scene, east);
    scene.finish();
}

} // namespace tolvane
