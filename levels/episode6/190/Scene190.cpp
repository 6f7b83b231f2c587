/*
 * Lays out level 190 as a chain of courts and fills each with its machines, panels, gates and
 * scenery. buildLevelScene<190> makes the Scene, gives each court's builder a view that standAt
 * has set up, and then adds roads, plazas and distant halls. What is placed in a view is measured
 * from where its camera stands, with z leading ahead, while what goes straight into the scene, and
 * the points given to zooms, are in the world's frame. The names given to parts, cameras and zooms
 * must be those that the level is bound to.
 */
#include "levels/episode6/190/Scene190.h"
#include "scenery/Accent.h"

// Workshops on a salt flat at noon. From the yard a keyhole leads to the crossroads: the number panels lie to the left,
// the giant key and the portal ahead, and to the right the scaler, with the counters and the cloner beyond it.
namespace tolvane {
namespace scene190 {
namespace {

using namespace solids;

// These are the points on the ground where the cameras stand, except Fork, where the roads part.
constexpr Vec3 Yard{-26, 0, -30}, Crossing{0, 0, 85}, Fork{0, 0, 118};
constexpr Vec3 NumberCourt{-48, 0, 140}, ScalerCourt{48, 0, 140}, PortalCourt{0, 0, 148};
constexpr float ScalerHeading = 52;

// Heading 0 leads along z and a positive one turns towards x. A negative way goes backwards.
Vec3 ahead(Vec3 from, float heading, float way) {
    return Spot(from).facing(heading).moved(0, 0, way).position;
}

// The camera looks at a point 60 ahead, so a greater lookHeight tilts the view upwards.
View& standAt(Scene& scene, std::string_view camera, Vec3 ground, float heading, float lookHeight = 15) {
    return scene.view(camera, ground, ahead(ground, heading, 60) + Vec3::up * lookHeight);
}

/// A camera that shows the subject of a close-up from further back.
void showFromAfar(Scene& scene, std::string_view camera, const View& closeUp, float way = 24) {
    // Negative z lies on the viewer's side of a close-up, so the camera stands that far in front
    // of it, a little to the left and above, and looks at its middle.
    scene.via(camera, closeUp.world({-2, 1, -way}).position, closeUp.world().position);
}

Shape plaza(float radius) {
    // The ring overlaps the paving by 0.3 to leave no gap: for a radius of 10 it runs from 9.7 to
    // 10.7.
    return buildings::roundPaving(radius, Salt).at(0, 0.1f) +
           ring(radius - 0.3f, radius + 0.7f, 0.4f, Cobalt, 32).laidFlat();
}

/// A keyhole between two low walls. The camera shows its door sinking.
void buildGate(Scene& scene, std::string_view footer, std::string_view door, std::string_view camera, const Spot& spot,
               float wall) {
    Prop& gate = scene.place(footer, keyholeGate(), spot);
    // The door is a part of the gate, so its way down is measured in the gate's frame.
    gate.place(door, keyholeDoor()).glides(DoorTravel);
    scene.via(camera, spot.moved(-3, 12, -34).position, spot.moved(0, 13).position);
    const Shape pier = block({3, 9, 3}, Salt) + taperedBlock({3.8f, 1.8f, 3.8f}, 0.2f, Copper).at(0, 9);
    // The gate is 21 wide, so a wall that starts at 10 reaches half a unit into it. With a wall of
    // 64 the wall runs from 10 to 74, the pier stands at its end, and the mirror adds the other
    // side.
    scene.decorate((buildings::wall(wall, 7).at(10 + wall / 2, 0) + pier.at(10 + wall, 0)).withMirror(), spot);
}

Shape saltCrystals(int seed) {
    return nature::crystalPile(seed, Color::hex(0xdcecfb));
}

/// A post with a board that points to one side.
Shape signpost(float side, const Shape& sign) {
    // The side, 1 or -1, only flips the board: -1 puts its tip at x = -3.6. The sign on it is not
    // mirrored.
    const Outline board{
        {-2.6f * side, -1.5f}, {2.2f * side, -1.5f}, {3.6f * side, 0}, {2.2f * side, 1.5f}, {-2.6f * side, 1.5f}};
    return prism(8, 1, 0.8f, Cobalt) + prism(8, 0.3f, 15, Copper) + ball(0.6f, Copper).at(0, 15.3f) +
           (plate(board, 0.4f, Cobalt) + sign.at(0, 0, -0.4f)).at(0, 12.6f, -0.3f);
}

/// A rack of key blanks that wait to be cut.
Shape keyRack() {
    const Shape blank = keyPicture(Level190::Small, Copper, 0.2f).rolled(90).at(0, 5.9f, -0.2f);
    return block({0.6f, 8.4f, 0.6f}, Cobalt).at(4, 0).withMirror() + block({9.4f, 0.6f, 0.7f}, Cobalt).at(0, 7.6f) +
           rowOf(blank, 4, {-2.6f, 0, 0}, {2.6f, 0, 0});
}

void buildYard(Scene& scene, View& yard) {
    // The gate stands on the straight line between the two cameras, at about (-9.4, 0, 43.6), and
    // faces the yard.
    const Spot gate = Spot(lerp(Yard, Crossing, 0.64f)).seenFrom(Yard);
    buildGate(scene, "DoorFooterCross", "DoorCross", "camI2Cinema", gate, 64);
    // Five units before the gate, in the world's frame like the gate itself.
    yard.zoom("zoomCross", gate.moved(0, 0, -5).position);
    buildCaster(yard, Spot(-13.5f, 0, 44).yawed(-8));
    yard.zoom("zoomI1");
    buildKeyMachine(yard, {-3.5f, 0, 60});
    yard.zoom("zoomI2");
    yard.decorate(buildings::pipe({{0, 1.2f, 61}, {4, 1.2f, 61}, {4, 1.2f, 73}}, 0.6f, Copper));
    yard.decorate(keyRack(), Spot(-30, 0, 50).yawed(-25));
    props::pot(yard, "Pot11", {-9.5f, 0, 27});
    props::pot(yard, "Pot22", {-5.2f, 0, 29});

    // A corner of the note shows behind the crystal.
    const Spot outcrop{12, 0, 34};
    yard.decorate(saltCrystals(2).scaled(0.7f), outcrop.moved(1.5f, 0, 3));
    yard.place("note1", props::note(), outcrop.moved(-1, 1.5f, 0.6f).tilted(20).rolled(-15));
    const Shape crystal = nature::crystal(1.4f, 5, lerp(Accent, Salt, 0.25f));
    yard.place("CrystalNote1", touchable(crystal, 0.8f), outcrop.moved(0, 0, -1.4f))
        .swings(80, towardsViewer, {1, 0, 0});
}

void buildCrossing(View& crossing) {
    // A quarter of the way down the side road, at (-12, 0, 123.5), so that the left and right
    // zooms lie apart on the screen.
    crossing.zoom("zoomCrossA", lerp(Fork, NumberCourt, 0.25f));
    crossing.zoom("zoomCrossI", lerp(Fork, ScalerCourt, 0.25f));
    crossing.zoom("zoomCrossPortal", lerp(Fork, PortalCourt, 0.7f));
    // Both posts are 52 ahead of the camera and so 19 beyond the fork, each with its tip towards
    // the court it names.
    crossing.decorate(signpost(-1, sumsSign(Salt).scaled(1.9f)), {-12, 0, 52});
    crossing.decorate(signpost(1, keyPicture(Level190::Medium, Salt)), {12, 0, 52});
    // Fork is a point in the world, so this goes into the scene and not into the view.
    crossing.scene().decorate(plaza(10) + gear(5, 0.45f).laidFlat(), Fork);
    props::pot(crossing, "Pot32", {19, 0, 24});
}

void buildNumberCourt(Scene& scene, View& court) {
    for (int number = 1; number <= 3; ++number) {
        // Runs through -1, 0 and 1, which sets the stands on a shallow arc: x is -13.2, 0 and
        // 13.2, z is 46, 48 and 46, and the outer two are turned by 12 degrees.
        const float side = float(number - 2);
        const View& stand =
            buildNumberStand(court, number, Spot(13.2f * side, 0, 48 - 2 * side * side).yawed(12 * side));
        court.zoom(numbered("zoomA", number));
        // The camera is named after the panel that was solved and shows the next one, so stand 2
        // gets camA1Cinema. The one for the last panel shows the scaler and is made in that court.
        if (number > 1) showFromAfar(scene, numbered("camA", number - 1) + "Cinema", stand);
    }
    court.decorate(buildings::paving(52, 30, Salt), {0, 0.1f, 48});
    buildWorkshop(court, {0, 0, 62}, 4, sumsSign(Salt));
    court.decorate(saltCrystals(4).scaled(0.55f), {9, 0, 27});
    props::pot(court, "Pot12", {-10, 0, 28});
}

void buildScalerCourt(Scene& scene, View& court) {
    // Turned into the world's frame, because buildGate places its parts in the scene itself.
    const Spot gate = court.world({0, 0, 62});
    buildGate(scene, "DoorFooterCrossB", "DoorCrossB", "camI4Cinema", gate, 30);
    court.zoom("zoomCrossB", gate.moved(0, 0, -5).position);
    const View& scaler = buildScaler(court, Spot(-14, 0, 47).yawed(-15));
    court.zoom("zoomI3");
    // The third number panel opens the lock on the scaler, so its camera looks here.
    showFromAfar(scene, "camA3Cinema", scaler, 28);
    buildKeyPanel(court, Spot(14, 0, 47).yawed(15));
    court.zoom("zoomI4");
    court.decorate(buildings::pipe({{13, 1.2f, 49}, {9, 1.2f, 53}, {9, 1.2f, 60}}, 0.6f, Copper));
    court.decorate(keyRack(), Spot(28, 0, 38).yawed(35));
    props::pot(court, "Pot23", {9, 0, 26});
}

// It faces east, which makes the cloner's tiles swing out of their panel when they change places.
void buildCounterCourt(Scene& scene, View& court) {
    buildCounterStand(court, 1, Spot(-14, 0, 47).yawed(-15));
    court.zoom("zoomB1");
    const View& second = buildCounterStand(court, 2, Spot(14, 0, 47).yawed(15));
    court.zoom("zoomB2");
    showFromAfar(scene, "camB1Cinema", second);
    // The third panel hangs on the door that closes the court, and the cloner stands 26 behind it.
    View& third = buildCounterDoor(court, {0, 0, 62});
    court.zoom("zoomB3");
    showFromAfar(scene, "camB2Cinema", third);
    buildCloner(court, {0, 0, 88});
    // Belongs to the close-up of the third panel and not to the court, so the way to the cloner
    // leads through that panel.
    third.zoom("zoomI5");

    // From 10 to 46 on either side, which leaves the middle to the door.
    court.decorate(buildings::wall(36, 9).at(28, 0, 62).withMirror());
    buildWorkshop(court, {0, 0, 100}, 5, keyPicture(Level190::Medium, Salt).scaled(0.5f));
    court.decorate(keyRack().at(11, 0, 90).withMirror());
    props::pot(court, "Pot13", {-9, 0, 26});
}

/// A stack of sawn salt blocks, one of which can be pushed aside.
void buildSaltStack(View& view, const Spot& spot) {
    const Shape sawn = block({4.4f, 3.6f, 4.4f}, Salt, 0.3f);
    // The blocks of the second layer reach from 2 to 6.4 on either side and leave a gap 4 wide.
    // The two on top meet above it and close it from there.
    Shape stack = rowOf(sawn, 3, {-4.5f, 0, 0}, {4.5f, 0, 0}) + sawn.at(4.2f, 3.6f, 0.3f).withMirror() +
                  sawn.at(2.3f, 7.2f, 0.2f).withMirror();
    // A dark back for the gap. The note lies before it and the door before the note.
    stack += block({4, 3.6f, 2}, theme().panel, 0).at(0, 3.6f, 1);
    Prop& cliff = view.place("Note2Cliff", mottled(stack), spot);
    cliff.place("note2", props::note(), {0, 5.3f, -0.6f});
    const Shape door =
        box({3.9f, 3.4f, 0.7f}, Salt.shaded(0.92f)) + ring(0.55f, 0.85f, 0.25f, Accent, 12).at(0, 0, -0.35f);
    // The door is 3.9 wide and glides by just that, which bares the whole gap. It stands in front
    // of the neighbouring blocks, so it passes them without touching.
    cliff.place("Note2CliffDoor", touchable(door, 0.4f), {0, 5.4f, -2.4f}).glides({3.9f, 0, 0});
}

void buildPortalCourt(Scene& scene, View& court) {
    const Spot pillars = Spot(-13, 0, 50).yawed(-10);
    buildPillars(court, pillars);
    court.zoom("zoomI6");
    // The turn of 10 degrees cancels that of the pillars, so the giant key behind them stands
    // square to the court.
    court.decorate(giantKey().scaled(0.92f), pillars.moved(0, 0, 11).yawed(10));
    const props::Portal portal = props::portal(court, Spot(7, 0, 80).yawed(5));
    court.zoom("zoomPortal");
    portal.gate.decorate(nature::seedling(), {6.5f, 0, -10});
    scene.decorate(plaza(17), portal.gate.world({0, 0, -3}));
    buildSaltStack(court, Spot(19, 0, 50).yawed(20));
    props::pot(court, "Pot33", {-9, 0, 27});
}

Theme saltFlat() {
    // Starts from the desert theme, so whatever isn't set below keeps the desert's value.
    Theme theme = themes::desert;
    theme.ground = Color::hex(0xdde2ea);
    theme.path = theme.stone = theme.ink = Salt;
    theme.rock = Color::hex(0x7f95cc);
    theme.trim = theme.crystal = Cobalt;
    theme.metal = Copper.shaded(1.12f);
    theme.panel = Color::hex(0x1d2850);
    theme.foliage = Color::hex(0x6fa39c);
    theme.zenith = Color::hex(0x1f57c8);
    theme.horizon = Color::hex(0xdceaf8);
    theme.sun = {0.47f, 0.44f, 0.36f};
    theme.skyLight = {0.6f, 0.64f, 0.73f};
    theme.groundLight = {0.76f, 0.76f, 0.78f};
    theme.sunDirection = {-0.18f, 0.8f, -0.55f};
    theme.fogDensity = 0.0009f;
    return theme;
}

} // namespace
} // namespace scene190

template <>
void buildLevelScene<190>() {
    using namespace scene190;
    Scene scene(190, Level190::bindings, Level190::zooms, saltFlat());
    // The gate of the scaler's court is 62 ahead on the same heading, so this camera stands 18
    // beyond it.
    const Vec3 counterCourt = ahead(ScalerCourt, ScalerHeading, 80);

    buildYard(scene, standAt(scene, "camMain", Yard, 4, 19));
    buildCrossing(standAt(scene, "camCross", Crossing, north, 21));
    buildNumberCourt(scene, standAt(scene, "camCrossA", NumberCourt, -42));
    buildScalerCourt(scene, standAt(scene, "camCrossI", ScalerCourt, ScalerHeading));
    buildCounterCourt(scene, standAt(scene, "camCrossB", counterCourt, east));
    buildPortalCourt(scene, standAt(scene, "camCrossPortal", PortalCourt, north, 18));

    // The first point lies 35 behind the yard's camera. From the yard, 12.7 degrees is the
    // direction of the crossing (26 across, 115 ahead), so the road runs straight under the
    // camera. The number court's road stops 33 ahead, where its paving begins.
    buildFlat(scene, {{ahead(Yard, 12.7f, -35), Crossing, Fork, PortalCourt, PortalCourt + Vec3{5.5f, 0, 64}},
                      {Fork, NumberCourt, ahead(NumberCourt, -42, 33)},
                      {Fork, ScalerCourt, counterCourt, ahead(counterCourt, east, 87)}});
    // A small plaza under each camera but the one in the yard.
    for (Vec3 place : {Crossing, NumberCourt, ScalerCourt, PortalCourt, counterCourt})
        scene.decorate(plaza(5.5f), place);
    for (const Spot& spot : {Spot(66, 0, 250).facing(25), Spot(-74, 0, 262).facing(-12), Spot(198, 0, 262).facing(45)})
        buildWorkshop(scene, spot, 3, gear(1, 0.05f, Salt));
    // A solved puzzle's controls change nothing once what it opens has begun to open.
    accentSpentOnceOpened(scene, {namesNumbered("A1Tile", 0, 4)}, Level190::PuzzleDoorA2);
    // The part named last must be the one that this panel opens in the level's updates; a change
    // there has to be made here too.
    accentSpentOnceOpened(scene, {namesNumbered("A2Tile", 0, 6)}, Level190::PuzzleDoorA3);
    accentSpentOnceOpened(scene, {namesNumbered("A3Tile", 0, 6)}, Level190::I3Lock);
    accentSpentOnceOpened(scene, {namesNumbered("B1Tile", 0, 4), namesNumbered("B1Button", 0, 5)},
                          Level190::PuzzleDoorB2);
    accentSpentOnceOpened(scene, {namesNumbered("B2Tile", 0, 9), namesNumbered("B2Button", 0, 5)},
                          Level190::PuzzleDoorB3);
    // This panel opens by moving itself, so its tiles and buttons go by their own board.
    accentSpentOnceOpened(scene, {namesNumbered("B3Tile", 0, 9), namesNumbered("B3Button", 0, 5)},
                          Level190::BigPanelB3);
    accentSpentOnceOpened(scene, {namesNumbered("I1Tile", 0, 6)}, Level190::I1Frame);
    // The cloner runs only once.
    accentSpentOnceOpened(scene, {namesNumbered("I5Tile", 0, 8)}, Level190::I5ClonerFrame);
    scene.finish();
}

} // namespace tolvane
