/*
 * Lays out the whole outdoor scene: the land first, then the views in the order in which the
 * player reaches them, with the buildings and props that belong to each. The land comes first
 * because later spots ask it for the height of the ground. The helpers that build a way return the
 * view at its end, which is passed on to the builder of what stands there. At the end the puzzle
 * controls are tied to what they open, and the scene is finished.
 */
#include "levels/episode6/180/Scene180.h"
#include "engine/math/Functions.h"
#include "scenery/Accent.h"
#include "scenery/world/Dressing.h"

// The Great Ear: a snowy plateau above a valley, with the tower house and the crag to the left, the dish to the right.
namespace tolvane::scene180 {
namespace {

using namespace solids;

// The start lies on the lift's floor at y = -24, and both crossings lie on the plateau at y = 0.
constexpr Vec3 Start{12, ValleyLift.y, -102}, FirstCrossing{-2, 0, 24}, SecondCrossing{6, 0, 96};
// Court shares the gate's x, so its view looks straight at the gate from 56 in front; DishYard
// likewise shares the dish's x.
constexpr Vec3 Court{Gate.x, 0, 164}, DishPath{70, 5, 148}, DishYard{DishFoot.x, DishFoot.y, 188};
constexpr Vec3 Eye{0, View::EyeHeight, 0};

Shape snowyFir(int seed) {
    Shape fir = prism(5, 1.1f, 7, theme().wood);
    for (int tier = 0; tier < 4; ++tier) {
        // The four tiers shrink from radius 9 to 3.3 and stand 7 apart, from y = 5 to y = 26. The
        // lowest is 13 high, so it reaches 6 into the next and leaves no gap.
        const float radius = 9 - 1.9f * float(tier), height = 13 - float(tier);
        // The snow is a second cone, a little wider than the boughs where it begins: on the lowest
        // tier it starts at radius 7.4, where the green has narrowed to about 6.8. Its tip ends at
        // 1.04 of the height, so the green doesn't poke through.
        const Shape boughs = cone(7, radius, 0, height, theme().foliage.shaded(0.85f)) +
                             cone(7, radius * 0.8f + 0.2f, 0, height * 0.8f, Snow).at(0, height * 0.24f);
        // Seed and tier both go into the roughening and the yaw, so neither the tiers nor the
        // trees look like copies.
        fir += roughened(boughs, {0.2f, 0.5f, 0.2f}, seed + tier)
                   .yawed(25.0f * float(tier + seed))
                   .at(0, 5 + 7 * float(tier));
    }
    return fir;
}

Shape snowedOn(Shape shape) {
    return capped(std::move(shape), Snow, -Infinity, 0.6f);
}

Terrain formLand() {
    Terrain land({.center = {10, 130}, .radius = 270, .height = ValleyLift.y, .roughness = 2, .seed = 180});
    // The ground starts at the valley's level, and the plateau is raised out of it: its centre at
    // z = 262 and its radius of 250 put the rim near z = 12, between the lift and the first
    // crossing.
    land.plateau({10, 0, 262}, 250).hill({DishFoot.x + 10, 215}, 120, 9);
    land.pad(ValleyLift + Vec3{0, 0, -14}, 34, 56)
        .pad(FirstCrossing + Vec3{0, 0, 14}, 16)
        .pad(HouseDoor + Vec3{0, 0, 28}, 50, 76);
    // The pad under the crag lies at y = 0 and not at Crag.y, because the crag brings its own
    // height. The last pad is centred at z = 267, so that the yard at 188 and the dish's foot at
    // 335 stand on the same level ground.
    land.pad(Gate + Vec3{0, 0, -10}, 100, 60)
        .pad(Crag - Vec3{0, Crag.y, 0}, 58)
        .pad(DishFoot + Vec3{0, 0, -68}, 70, 170);
    land.path({Start + Vec3{4, 0, -40}, Start, {2, Start.y, -70}, ValleyLift + Vec3{0, 0, -34}});
    // The next path begins at a point of this one, {-8, 0, 52}, and the path to the dish at {8, 0,
    // 122} of that one, so the branches meet.
    land.path({FirstCrossing, {-8, 0, 52}, {-34, 0, 70}, HouseDoor});
    land.path(
        {{-8, 0, 52}, {0, 0, 76}, SecondCrossing, {8, 0, 122}, {-3, 0, 146}, {-18, 0, 162}, Court + Vec3{0, 0, 10}});
    land.path({{8, 0, 122},
               {26, 0, 142},
               {48, 1, 148},
               DishPath,
               {84, 8, 180},
               DishYard + Vec3{0, 0, 16},
               DishYard + Vec3{0, 0, 54}});
    // Strips along the first view of the dish and from the first crossing to the house. They have
    // to be set before the woods and the stones are strewn.
    land.keepClear({Start.x, Start.z}, {DishFoot.x, 200}, 20)
        .keepClear({FirstCrossing.x, FirstCrossing.z}, {HouseDoor.x, HouseDoor.z}, 16);
    return land;
}

void buildLand(Scene& scene, const Terrain& land) {
    scene.place("Ground", land.shape());
    const std::vector<Shape> firs{snowyFir(1), snowyFir(2), snowyFir(3).scaled(0.7f)};
    scene.decorate(land.woods(firs, 110));
    scene.decorate(land.scatter({snowedOn(nature::boulders(1)), snowedOn(nature::rock(2)), snowedOn(nature::bush(3)),
                                 nature::crystalPile(5).scaled(0.7f), firs[0].scaled(0.3f)},
                                {.count = 170, .clearance = 7}));
    scene.decorate(land.scatter({nature::grass(1, theme().wood.shaded(1.5f)), nature::pebble(2)},
                                {.count = 500, .clearance = 1, .seed = 2}));
    scene.decorate(landforms::skyline(landforms::Skyline::SnowyMountains, 180, 850, 230), {0, ValleyLift.y, 150});
    scene.place("BigCliff1laserBlock0", landforms::cliff(200, 70, 3, Snow), {-70, 0, 385})
        .touch({200, 66, 10}, {0, 33, 20})
        .from({});

    // The faces stand on the valley floor and are 24 high, so their tops are level with the
    // plateau.
    for (const Spot& face : {Spot(-62, ValleyLift.y, -6).facing(6), Spot(62, ValleyLift.y, -6).facing(-4)})
        scene.decorate(landforms::cliff(96, -ValleyLift.y, 7, Snow), face);
    // The middle number is the tree's scale and not a height, which land.at supplies: {-24, 0.8f,
    // -48} is a fir of 0.8 at x = -24, z = -48.
    for (Vec3 fir : {Vec3{-24, 0.8f, -48},
                     {-34, 1.1f, -26},
                     {44, 0.55f, -34},
                     {34, 0.35f, -52},
                     {20, 0.9f, 78},
                     {24, 0.9f, 214},
                     {14, 0.55f, 186},
                     {-74, 1.1f, 96}})
        scene.decorate(firs[1].scaled(fir.y), land.at(fir.x, fir.z));
    // The second number is z, though Vec2 calls it y.
    for (Vec2 lamp : {Vec2{-6, -62}, {-15, 84}, {10, 150}, {116, 236}})
        scene.decorate(buildings::lamp(14), land.at(lamp.x, lamp.y));
    for (Vec3 sheet : {Vec3{10, 14, -76}, {-10, 38, 36}, {34, 38, 130}, {-40, 40, 200}, {-40, 50, 285}, {95, 48, 205}})
        scene.emit(effects::flakes(40), sheet);
    scene.decorate(dressing::bunting({18, -4, -34}, {47, -10, -8}, theme().water) +
                   dressing::bunting({-8.5f, 20, -24}, {-46, 14, 8}, theme().water));
    // A pole for the far end of each bunting. The first goes from 1 below the valley floor to 1
    // above the knot at y = -10.
    scene.decorate(rod({47, -25, -8}, {47, -9, -8}, 0.4f, theme().trim) +
                   rod({-46, -2, 8}, {-46, 15, 8}, 0.4f, theme().trim));
}

/// A corner of the note shows beside the stone; the pole that it is pushed aside with lies behind it, clear of its way.
void buildNoteRock(View& view, const Spot& spot) {
    view.place("RockDebris", touchable(snowedOn(nature::rock(4).scaled(0.55f)), 0.5f), spot).glides({-4.6f, 0, 0});
    view.place("RockMover", rod({-4, 0.4f, -3.4f}, {-1, 0.4f, -4}, 0.4f, theme().wood), spot);
    view.decorate(snowedOn(nature::rock(6).scaled(0.6f)), spot.moved(1.6f, 0, 5));
    // Placed in the view and not on the stone, so it stays where it is when the stone glides away.
    view.place("note1", props::note(), spot.moved(1.9f, 1.5f, 1.7f).tilted(20).rolled(14));
}

/// A signboard that shows the way to the dish, and turns to show its back.
void buildNoteBoard(View& view, const Spot& spot) {
    constexpr float Middle = 8.5f;
    // The inner faces of the posts are 2.85 from the middle and the board's rim reaches 2.2, which
    // leaves it room to turn.
    const Shape post = block({0.7f, 12, 0.7f}, theme().trim).at(3.2f, 0).withMirror();
    view.decorate(post + snowyGable(9, 3, 1.6f).at(0, 12) + rod({0, Middle, 0}, {0, 12, 0}, 0.12f, theme().metal),
                  spot);
    const Shape board = box({4.2f, 4.8f, 0.4f}, theme().panel) +
                        (rim(rectangle(4.4f, 5), 0.3f, 0.15f, Accent) + dishSign()).at(0, 0, -0.2f);
    // The note is a child of the board, set behind it and facing backwards, so half a turn brings
    // it round to the front.
    view.place("Note2Frame", board, spot.moved(0, Middle))
        .swings(180, Vec3::up)
        .place("note2", props::note(), Spot(1.6f, -2.1f, 0.3f).yawed(180).rolled(-12));
    // An empty shape that is there for its touch box. It isn't a child of the board, so the area
    // to tap doesn't turn along.
    view.place("Note2Target", {}, spot.moved(0, Middle)).touch({5.5f, 6, 1});
}

/// A bud hangs its head in a shrub, in the lee of a rock. In the end it stands up, and faces the player.
void buildFlower(View& view, const Spot& spot) {
    view.place("SuperSecretRock", snowedOn(nature::slatedRock(3).scaled(0.6f)), spot.moved(1.5f, 0, 5));
    // Three full swings that die away. The sine and the factor 1 - t make the angle 0 at t = 0 and
    // t = 1, so the shrub starts and ends at rest.
    Prop& shrub = view.place("SuperSecretShaker", snowedOn(nature::bush(2).scaled(0.6f)), spot).moves([](float t) {
        return Spot().rolled(9 * maths::sin(t * 6 * Pi) * (1 - t));
    });
    const Shape stem =
        rod({0, -3, 0}, {0, 3, 0}, 0.14f, theme().foliage) + ringOf(nature::leaf(2.4f, 1, 60).at(0, 0.6f), 3);
    // A child of the shrub, so it shakes along with it, and the flower at its tip rises with it by
    // 3.4.
    Prop& stalk = shrub.place("SuperSecretAnimator", stem).glides({0, 3.4f, 0});
    const Shape petal = ball(0.5f, theme().blossom).scaled({0.75f, 1.4f, 0.3f}).at(0, 0.85f, 0.1f);
    const Shape sepal = petal.painted(theme().foliage).scaled(0.93f).at(0, 0, 0.16f);
    const Shape bloom = ball(0.42f, Accent).at(0, 0, 0.1f) + ringOf((petal + sepal).laidFlat(), 8).tilted(-90);
    stalk.place("SuperSecretFlower", touchable(bloom, 0.6f), {0, 3, -0.3f}).moves([](float t) {
        return Spot().tilted(lerp(-100, 10, t));
    });
}

View& buildWayToCourt(View& crossing) {
    Scene& scene = crossing.scene();
    // The tap spot is a point of the path laid in formLand. The stops that follow lead on from
    // there with the gaze held on the gate, so the view doesn't swing during the walk.
    crossing.zoom("zoomASet", {-3, 0, 146});
    scene.via("zoomASet", 0, Vec3{2, 0, 136} + Eye, Gate + Eye);
    scene.via("zoomASet", 1, Vec3{-12, 0, 156} + Eye, Gate + Eye);
    scene.via("zoomASet", 2, Vec3{-30, 0, 162} + Eye, Gate + Eye);
    return scene.view("camASet", Court, Gate + Vec3{0, 16, 0});
}

View& buildWayToDish(View& crossing, const Terrain& land) {
    Scene& scene = crossing.scene();
    const Vec3 sight = DishFoot + Vec3{0, 44, 0};
    crossing.zoom("zoomDishPath", {26, 0, 142});
    scene.via("zoomDishPath", 0, Vec3{22, 0, 136} + Eye, sight);
    scene.via("zoomDishPath", 1, Vec3{42, 1, 146} + Eye, sight);
    scene.via("zoomDishPath", 2, Vec3{58, 2, 148} + Eye, sight);
    // These belong to the zoom that the next view offers, and keep the same sight as the stops
    // before them.
    scene.via("zoomDish", 0, Vec3{84, 7, 174} + Eye, sight);
    View& path = scene.view("camDishPath", DishPath, sight);
    path.zoom("zoomDish", land.at(84, 184));
    // land.at gives a world position, while the builder wants one seen from the view, hence
    // local().
    buildNoteBoard(path, path.local(Spot(land.at(66.5f, 182))));
    return scene.view("camDish", DishYard, sight + Vec3{-6, -4, 0});
}

void buildScene() {
    Theme theme = themes::winter;
    // Clear air, since the dish is first seen from far away.
    theme.fogDensity = 0.0008f;
    theme.skyLight = {0.66f, 0.7f, 0.77f};
    theme.groundLight = {0.68f, 0.68f, 0.72f};
    theme.sun = {0.42f, 0.39f, 0.32f};
    Scene scene(180, Level180::bindings, Level180::zooms, theme);
    // Needed before the props below, whose spots are read from it.
    const Terrain land = formLand();
    buildLand(scene, land);

    View& start = scene.view("camMain", Start, {11, 12, 20});
    buildValleyLift(start, FirstCrossing + Vec3{-2, 0, 22});
    props::pot(start, "Pot10", start.local(land.at(16, -66)));

    View& first = scene.view("camCross1", FirstCrossing, {-27, 22, 104});
    buildTowerHouse(first);
    buildNoteRock(first, first.local(Spot(land.at(-11, 49)).facing(-20)));
    first.zoom("zoomCross2", {-3, 0, 70});
    scene.via("zoomCross2", 0, Vec3{-2, 0, 66} + Eye, {6, 20, 160});

    View& second = scene.view("camCross2", SecondCrossing, {19, 22, 196});
    buildFlower(second, second.local(land.at(9, 124)));
    props::pot(second, "Pot12", second.local(land.at(18, 119)));
    buildGateCourt(buildWayToCourt(second));

    View& yard = buildWayToDish(second, land);
    buildKeyStand(yard, Spot(-11, 0, 42).yawed(-14));
    props::pot(yard, "Pot22", {11, 0, 34});
    buildDish(yard);
    // A solved puzzle's controls change nothing once what it opens has begun to open.
    accentSpentOnceOpened(scene, {namesNumbered("A1Tile_", 0, 3), namesNumbered("A1Button_", 0, 2)}, Level180::A2Door);
    accentSpentOnceOpened(scene, {namesNumbered("A2Tile_", 0, 4), namesNumbered("A2Button_", 0, 2)},
                          Level180::A3DoorLock);
    accentSpentOnceOpened(scene, {namesNumbered("A3Tile_", 0, 9), namesNumbered("A3Button_", 0, 2)}, Level180::A3Door);
    accentSpentOnceOpened(scene, {namesNumbered("B1Tile_", 0, 3), namesNumbered("B1Button_", 0, 3)}, Level180::B1Door);
    accentSpentOnceOpened(scene, {namesNumbered("B2Tile_", 0, 5), namesNumbered("B2Button_", 0, 3)}, Level180::B3Door);
    accentSpentOnceOpened(scene, {namesNumbered("B3Tile_", 0, 6), namesNumbered("B3Button_", 0, 3)}, Level180::B3Slab);
    accentSpentOnceOpened(scene, {namesNumbered("I1Handle_", 0, 5)}, Level180::PillarCrys1);
    accentSpentOnceOpened(scene, {namesNumbered("I2handle_", 0, 4)}, Level180::PillarCrys2);
    // The slab and not the hint, because the same buttons are needed for a second sequence after
    // the hint has come out.
    accentSpentOnceOpened(scene, {namesNumbered("I3Button_", 0, 4)}, Level180::I3Slab);
    // Comes last, when everything has been placed and named.
    scene.finish();
}

} // namespace
} // namespace tolvane::scene180

// Picked by the level's number; it gives the rest of the program a way to buildScene, which can't
// be seen outside this file.
template <>
void tolvane::buildLevelScene<180>() {
    scene180::buildScene();
}
