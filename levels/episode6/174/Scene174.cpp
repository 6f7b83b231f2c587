/*
 * Builds the level's landscape and everything that stands in it. buildLevelScene sets the colours,
 * makes the Scene, lays the land and then creates the three views along the road, from which the
 * table, temple, garden and ship are reached. The builders share the landmarks below, and mostly
 * place things in the frame of a view or a parent object rather than in the world. Rules that look
 * objects up by name come after all building, and finish comes last.
 */
#include "levels/episode6/174/Scene174.h"

#include "levels/episode6/174/Level174.h"
#include "scenery/Accent.h"
#include "scenery/world/Weathering.h"

// A road through the wheat leads to the ship, past a temple of the sun on the left and a garden on the right.
namespace tolvane {
namespace {

using namespace solids;
using namespace meadow;

// Landmarks on the ground, at height 0. Roads, views and buildings all use them, so moving one
// moves these together, but not the pads and clear strips that buildLand gives in plain numbers.
constexpr Vec3 Start{0, 0, -20}, Fork{-2, 0, 48}, Forecourt{12, 0, 112}, Ship{14, 0, 270};
constexpr Vec3 TempleDoor{-27, 0, 114}, GardenGate{42, 0, 168}, Garden{66, 0, 176}, GardenStand{104, 0, 200};
constexpr float TempleHeading = -20;
constexpr Color Straw = Color::hex(0xd2bf78), Ears = Color::hex(0xf0e0a0), Cornflower = Color::hex(0x6f9fe0);

Vec3 eyeOver(Vec3 ground) {
    // Road points lie at height 0, while the waypoints of a zoom are places of the eye: without
    // this the camera would skim the ground.
    return ground + Vec3::up * View::EyeHeight;
}

/// A few stalks that nod the same way.
Shape wheat(int seed) {
    Shape tuft;
    for (int i = 0; i < 6; ++i) {
        // Each use has a salt of its own, so that a stalk's height, turn, lean and place do not
        // vary in step.
        const auto chance = [&](float salt) { return speckle({float(i), salt, 0}, seed); };
        const float height = 3 + chance(0) * 0.7f;
        Shape blade;
        blade.addTriangle({-0.1f, 0, 0}, {0, height + 0.5f, 0}, {0.1f, 0, 0}, Straw);
        blade.addQuad({0, height, 0}, {-0.16f, height + 0.5f, 0}, {0.15f, height + 1.7f, 0}, {0.2f, height + 0.5f, 0},
                      Ears);
        // The blade is flat, so its copy mirrored in z lies on the same points and serves as its
        // back. The turn comes before the lean: the other way round, each stalk would nod in a
        // direction of its own.
        tuft += (blade + blade.scaled({1, 1, -1}))
                    .yawed(chance(1) * 90)
                    .rolled(8 + chance(2) * 8)
                    .at(chance(3) * 2.6f, 0, chance(4) * 2.6f);
    }
    return tuft;
}

Shape haystack() {
    return roughened(lathe(9, {{4.4f, 0}, {5, 3}, {4, 7}, {1.2f, 10.5f}, {0, 11}}, Ears.shaded(0.92f)),
                     Vec3::one * 0.3f, 1) +
           rod({0, 10, 0}, {0.3f, 13.5f, 0}, 0.2f, theme().wood);
}

void buildLand(Scene& scene) {
    // The road ends at the foot of the ship's steps: 270 - 78 puts that at z 192.
    const Vec3 steps = Ship + Vec3{0, 0, -ShipStepsReach};
    Terrain land({.center = {15, 140}, .radius = 230, .roughness = 2.5f, .hills = 30, .seed = 174});
    // The pad at (-36, 138) carries the temple's court, whose middle is 27 behind TempleDoor along
    // a heading of -20: about (-36, 139). Change it along with either of those.
    land.pad(Ship, 76).pad({-36, 0, 138}, 30).pad({92, 0, 192}, 28).pad({14, 0, 22}, 6).pad({0, 0, 56}, 7);
    land.path({{0, 0, -70}, Start, {0, 0, 14}, Fork, {5, 0, 84}, Forecourt, {14, 0, 150}, steps});
    land.path({Fork, {-14, 0, 78}, TempleDoor}, 7)
        .path({{14, 0, 140}, {26, 0, 158}, GardenGate, Garden, GardenStand}, 7);
    // These strips keep the sight of the pots open: the first ends just before Pot11 and Pot20,
    // the second runs from the forecourt towards Pot13 and Pot30. They must be set before anything
    // is scattered.
    land.keepClear({-12, 98}, {-12, 106}, 4).keepClear({6, 140}, {2, 158}, 6);
    scene.place("Plane", land.shape());
    scene.place("Ground", ring(50, 53, 0.3f, theme().path, 40).laidFlat() + disc(34, 0.2f, theme().rock).laidFlat(),
                Ship);

    const std::vector<Shape> corn{wheat(1), wheat(2), wheat(3)};
    scene.decorate(land.scatter(corn, {.count = 400, .center = {5, 30}, .radius = 55, .clearance = 2}) +
                   land.scatter(corn, {.count = 420, .center = {20, 130}, .radius = 75, .clearance = 2, .seed = 2}));
    scene.decorate(land.meadow(0.5f) +
                   land.scatter({nature::flowers(1, Cornflower), nature::flowers(2)},
                                {.count = 50, .center = {10, 70}, .radius = 90, .clearance = 0}) +
                   land.woods({nature::umbrellaTree(1), nature::poplar(2), nature::umbrellaTree(3)}, 22));
    for (Vec2 at : {Vec2{34, 66}, Vec2{47, 80}, Vec2{48, 128}, Vec2{-40, 52}})
        scene.decorate(haystack(), land.at(at.x, at.y));
    scene.decorate(landforms::skyline(landforms::Skyline::Hills, 174, 800, 120), {15, 0, 140});
    scene.decorate(landforms::moon(110), landforms::inSky(-18, 33));
    // What the level has a pointer for is placed under its name; the rest of the landscape is only
    // decoration.
    scene.place("BigCliff1", landforms::cliff(170, 55, 1), Spot(-190, 0, 370).facing(-30));
    scene.place("BigCliff2", landforms::cliff(190, 70, 2), Spot(250, 0, 320).facing(55));
    // The posts take their height from the finished land, so pads and paths have to be laid before
    // this.
    scene.place("Wall", buildings::fence({land.at(-10, -2), land.at(-12, 12), land.at(-12, 26), land.at(-15, 40)}));
    scene.emit(effects::motes({50, 10, 110}), {10, 10, 100});
}

/// Two leaning towers, and a winged sun over the doorway between them.
Shape templeGate() {
    const Theme& colors = theme();
    Shape tower = taperedBlock({15, 33, 10}, 0.72f, colors.stone) + block({16, 2, 11}, colors.trim);
    tower += taperedBlock({11, 3, 7.4f}, 1.25f, colors.trim).at(0, 33) + block({12.4f, 1, 8.6f}, colors.trim).at(0, 23);
    Shape ear = plate(0.4f, 15, 0.3f, colors.trim).at(0, 7.5f);
    for (int grain = 0; grain < 4; ++grain)
        ear += plate(polygon(4, 1), 0.3f, colors.trim)
                   .scaled({0.5f, 1.3f, 1})
                   .rolled(35)
                   .at(1.1f, 8 + 2.2f * float(grain))
                   .withMirror();
    // The tilt lays the ear against the tower's sloping front: half the depth shrinks from 5 to
    // 3.6 over a height of 33, which is a slope of about 2.4 degrees.
    tower += ear.tilted(2.4f).at(0, 4, -4.75f);

    Shape wing;
    for (int feather = 0; feather < 3; ++feather)
        wing +=
            plate(
                {{1.8f, 0}, {7.6f - 1.4f * float(feather), 0.3f}, {6.8f - 1.4f * float(feather), -0.6f}, {1.8f, -0.7f}},
                0.3f, colors.trim)
                .at(0, 1.1f - 0.9f * float(feather));
    const Shape lintel = block({19, 7, 5}, colors.stone) + block({20, 1.2f, 6.4f}, colors.trim).at(0, 7) +
                         (wing.withMirror() + disc(1.6f, 0.5f, Ears)).at(0, 3.8f, -2.5f);
    // Only the right half is built and then mirrored. The jamb's inner edge is at 7.7 - 1.7 = 6,
    // which leaves a doorway 12 wide, and the lintel rests at 20: the door in buildTemple has just
    // this size.
    return (tower.at(14.5f, 0) + block({3.4f, 20, 4.4f}, colors.stone).at(7.7f, 0)).withMirror() + lintel.at(0, 20);
}

/// Columns like sheaves, under a ring that is open to the sky.
Shape sunCourt(float radius) {
    const Theme& colors = theme();
    const Shape column = lathe(8, {{2, 0}, {1.5f, 2}, {1.2f, 20}, {1.5f, 23}, {2.8f, 27}}, colors.stone) +
                         prism(8, 1.6f, 1.2f, colors.trim).at(0, 19.4f);
    // Eight columns stand 45 degrees apart. Half a step of turn puts a gap, not a column, in line
    // with the doorway.
    return ringOf(column.at(0, 0, radius), 8).yawed(22.5f) +
           ring(radius - 3, radius + 3, 2, colors.trim, 24).laidFlat().at(0, 27) +
           ring(radius - 4, radius + 4, 0.8f, colors.stone, 24).laidFlat().at(0, 29);
}

void buildTemple(Scene& scene, View& fork) {
    constexpr Vec3 Court{0, 0, 27};
    constexpr float CourtRadius = 21;
    Prop& gate = scene.place("TempleEntrance", templeGate(), Spot(TempleDoor).facing(TempleHeading));
    gate.place("TempleRoof1", sunCourt(CourtRadius), Court);
    // The wall spans 270 degrees, and the open quarter is the way in from the gate.
    gate.place("TempleWall",
               buildings::curvedWall(CourtRadius + 3.5f, 7, -135, 135) + buildings::roundPaving(CourtRadius + 3),
               Court);
    // The door is 20 high and sinks by 19.8, so the last 0.2 stays hidden in the footer, which is
    // 0.4 high.
    Prop& door = gate.place("footerA1", block({14, 0.4f, 9}, theme().trim))
                     .place("DoorA1", props::door(12, 20))
                     .glides({0, -19.8f, 0});
    View& atDoor = buildTempleLock(door);
    // As with the other zooms here, this is added only after the view it leads to has been built.
    // Keep to that order.
    fork.zoom("zoomDoor");
    buildFirstSums(gate, Court + Vec3{0, 0, 7});
    // The board stands behind the door, so the way to it starts from the door's close-up and not
    // from the fork.
    atDoor.zoom("zoomA1");
    gate.place("pottedPlantAlt0", nature::pottedPlant(1).scaled(1.3f), Court + Vec3{-9, 0, 8});
    gate.place("pottedPlantAlt1", nature::pottedPlant(5).scaled(1.3f), Court + Vec3{9, 0, 8});
    // The pots are set out in the gate's frame but belong to the fork's view, so their places go
    // through world coordinates into that view's frame.
    props::pot(fork, "Pot11", fork.local(gate.world({10, 0, -10})));
    props::pot(fork, "Pot20", fork.local(gate.world({14, 0, -11})));
}

/// A hoop of iron, overgrown with a flowering climber.
Shape bower(int seed) {
    std::vector<Vec3> iron{{-9, 0, 0}};
    // The arch has its centre 13 up and a radius of 9, so it tops out at 22. A step of 22.5 is
    // exact in a float, so the loop surely reaches 90 and the arc meets the right foot.
    for (float angle = -90; angle <= 90; angle += 22.5f) iron.push_back(Spot(onCircle(9, angle)).moved(0, 13).position);
    iron.push_back({9, 0, 0});
    Shape shape = tube(iron, 0.35f, theme().stone);
    for (Vec3 joint : iron) {
        const float lushness = speckle(joint, seed);
        // Some joints stay bare iron. Those that pass have a ball of leaves with a radius of at
        // least 1.25.
        if (lushness < -0.5f) continue;
        shape += roughened(ball(1.5f + 0.5f * lushness, theme().foliage), Vec3::one * 0.3f, seed).at(joint) +
                 ball(0.5f, theme().blossom, 0).at(joint + Vec3{lushness, -0.6f, -1.5f});
    }
    return shape;
}

void buildGarden(Scene& scene, View& forecourt) {
    View& view = scene.view("camGardenPath", Garden, eyeOver(GardenStand));
    forecourt.zoom("zoomGardenPath", {29, 0, 160});
    // Two waypoints lead round the bend: the first looks from the road to the gate, the second
    // from the gate into the garden.
    scene.via("zoomGardenPath", 0, eyeOver({22, 0, 152}), eyeOver(GardenGate));
    scene.via("zoomGardenPath", 1, eyeOver(GardenGate), eyeOver(Garden));
    scene.place("BezierCurve", bower(1) + bower(2).at(0, 0, 10), Spot(GardenGate).facing(68));

    // The view looks at the stand, so in its frame the stand lies straight ahead, about 44.9 along
    // z.
    const Spot stand{0, 0, distance(Garden, GardenStand)};
    buildSecondSums(view, stand);
    view.zoom("zoomA2");
    scene.via("zoomA2", 0, view.world({0, 12, 20}));
    // Solving the board in the temple opens PuzzleDoorA2 out here, out of the player's sight. This
    // camera looks at that stand from about 24 before it.
    scene.via("camA1Cinema", view.world({-2, 13, 21}).position, GardenStand + Vec3{0, 10, 0});
    view.decorate(buildings::roundPaving(15) + bower(3).scaled(1.15f).at(0, 0, 5), stand.moved(0, 0, -3));
    for (int i = 0; i < 9; ++i) {
        // Nine bushes go round the stand from -112 to 112 degrees, which leaves 136 degrees open
        // towards the viewer. Every second one has a poplar 10 behind it.
        const Spot round = stand.moved(0, 0, -3).yawed(float(i - 4) * 28);
        view.decorate(nature::bush(i), round.moved(0, 0, 19));
        if (i % 2) view.decorate(nature::poplar(i), round.moved(0, 0, 29));
    }
    for (int i = 0; i < 6; ++i)
        view.decorate(nature::flowers(i, i % 2 ? Cornflower : theme().blossom).at(6, 0).withMirror(),
                      {0, 0, 12 + 3 * float(i)});
    const Spot bench = Spot(-14, 0, 33).yawed(-50);
    view.decorate(buildings::bench(), bench);
    view.place("note1", props::note(), bench.moved(2.5f, 4.6f).tilted(15));
    view.place("pottedPlant1", nature::pottedPlant(3).scaled(1.3f), {10, 0, 38});
    props::pot(view, "Pot12", {12, 0, 31});
    props::pot(view, "Pot21", {16, 0, 28});
}

} // namespace

template <>
void buildLevelScene<174>() {
    Theme theme = themes::prairie;
    theme.ground = Color::hex(0xcfb86c);
    theme.stone = Color::hex(0xe9dfc8);
    theme.sun = {0.5f, 0.43f, 0.31f};
    theme.sunDirection = {-0.12f, 0.56f, -0.82f};
    theme.groundLight = {0.64f, 0.6f, 0.53f};
    Scene scene(174, Level174::bindings, Level174::zooms, theme);
    buildLand(scene);

    View& start = scene.view("camMain", Start, {8, 58, 270});
    View& fork = scene.view("camCrossBuilding", Fork, {-10, 21, 120});
    View& forecourt = scene.view("camCrossSpaceship", Forecourt, Ship + Vec3{24, 50, 0});
    start.zoom("zoomCrossBuilding", {-1, 0, 30});
    scene.via("zoomCrossBuilding", 0, eyeOver({0, 0, 14}), {-4, 22, 120});
    fork.zoom("zoomCrossSpaceship", {5, 0, 86});
    buildTable(scene, Spot(14, 0, 23).facing(20));
    start.zoom("zoomI1");
    scene.via("zoomI1", 0, eyeOver({4, 0, -2}), {14, 12, 23});
    props::pot(start, "Pot10", {-9, 0, 30});
    props::pot(forecourt, "Pot13", {-14, 0, 44});
    props::pot(forecourt, "Pot30", {-18, 0, 49});

    buildTemple(scene, fork);
    buildGarden(scene, forecourt);
    buildShip(scene, Ship, forecourt);
    // A solved puzzle's controls change nothing once what it opens has begun to open.
    accentSpentOnceOpened(scene, {namesNumbered("A1Tile", 0, 6)}, Level174::PuzzleDoorA2);
    accentSpentOnceOpened(scene, {namesNumbered("A2Tile", 0, 10)}, Level174::PuzzleSlabA2);
    // PuzzleDoorB2 is stamped as the first panel of paths is solved, and from then on
    // tapPathPanels no longer reads that panel's buttons. PuzzleSlabB2 does the same for the
    // second.
    accentSpentOnceOpened(scene, {namesNumbered("B1Button", 0, 9), {"B1ResetButton"}}, Level174::PuzzleDoorB2);
    // The last argument asks for two digits, as in B2Button00: with twelve buttons this panel pads
    // its numbers, unlike B1.
    accentSpentOnceOpened(scene, {namesNumbered("B2Button", 0, 12, 2), {"B2ResetButton"}}, Level174::PuzzleSlabB2);
    accentSpentOnceOpened(scene, {namesNumbered("I3Tile", 0, 3), namesNumbered("I3Handle", 0, 2)}, Level174::DoorI3);
    accentSpentOnceOpened(scene, {{"I2RotatorPlaced"}}, Level174::DoorShip);
    // The table's parts lead to the key, then to a note: once that is taken they have nothing more to give.
    for (const char* part : {"I1Handle0", "I1Handle1", "I1Door0"})
        accentSpentWhen(scene[part], [] { return Level174::note3->stamp >= 0 && !Level174::note3->visible; });
    scene.finish();
}

} // namespace tolvane
