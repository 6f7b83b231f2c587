/*
 * Builds the visible world of the level: the land with its moon berths, the pedestal with its
 * buttons, the camp with a battery and a flower, and the terrace between them. buildLevelScene
 * first settles the colours and light, then makes the scene and hands it to the builders in turn.
 * The start and terrace views are made there and passed on, because several builders add props or
 * zoom areas to them. Objects placed by name use the spellings of LevelBase179, while plain
 * scenery goes in through decorate without a name.
 */
#include "levels/episode6/179/Scene179.h"

#include "scenery/Accent.h"
#include "scenery/world/Weathering.h"

// A terrace above a crater's floor, over which three small moons hang in their berths.
namespace tolvane {
namespace {

using namespace solids;
using namespace scene179;

// The level runs along positive z: from the Overlook at -92 past the Terrace at -44 to the Camp at
// 12.
constexpr Vec3 Overlook{0, 13, -92}, Terrace{0, 0, -44}, Camp{-17, 0, 12};

// A moon's berth is the point where the moon hangs, so its y is replaced to get the foot of the
// tower straight below.
Vec3 onFloor(Vec3 point) {
    return {point.x, CraterFloor, point.z};
}

/// A dish on a tower of this height, with horns that reach towards the moon above it.
Shape berth(const Moon& moon) {
    // Measured from the tower's foot on the crater floor, this puts the top of the dish 8 below
    // the moon's lowest point. The horns end 14 above the dish, so they reach 6 higher than that
    // lowest point, 34 out from the axis.
    const float height = moon.berth.y - MoonRadius - 8 - CraterFloor;
    const Shape horn = tube({{0, -4, 15}, {0, 0, 24}, {0, 7, 31}, {0, 14, 34}}, 1.3f, theme().stone) +
                       ball(2, shining(moon.crystal)).at(0, 15, 34.3f);
    const Shape dish = lathe(18, {{0, -6}, {9, -6}, {20, -1}, {20, 0}, {0, 0}}, theme().stone) +
                       ring(13, 16, 0.3f, shining(moon.land), 18).laidFlat() + ringOf(horn, 4).yawed(45);
    // The tower stops at height - 5 while the underside of the dish is at height - 6, so the two
    // overlap by 1 and show no gap. A taller tower gets a wider base: a height of 60 gives 9 + 6 =
    // 15.
    const Shape tower = cone(9, 9 + height * 0.1f, 7, height - 5, theme().metal) + prism(18, 24, 2, theme().trim);
    return tower + dish.at(0, height);
}

/// The rings over which the chosen moon hangs.
Shape stage() {
    // Both steps start at the floor, so the upper one shows 2.6 - 1.5 = 1.1 of its side. The rings
    // lie at 2.6, exactly on its top; change the two together.
    return prism(24, 34, 1.5f, theme().trim) + prism(24, 26, 2.6f, theme().stone) +
           (ring(19, 21, 0.2f, shining(Energy), 24) + ring(9, 10, 0.2f, shining(Energy), 24)).laidFlat().at(0, 2.6f);
}

void buildLand(Scene& scene) {
    // The ground is fully formed, with its pads and path, before shape() is taken and before
    // stones, craters and rocks are set on it. Shaping it later would leave them at the old
    // heights.
    Terrain land({.center = {0, 90}, .radius = 260, .height = CraterFloor, .roughness = 2, .hills = 70, .seed = 179});
    land.plateau({0, 0, -45}, 66).hill({0, -125}, 70, 18);
    land.pad({0, 0, -14}, 30).pad(Overlook + Vec3{0, 0, 4}, 18).pad(onFloor(Stage), 34);
    // The pad of 26 leaves 2 around a tower's foot of 24; the stage's pad of 34 is just as wide as
    // its lower step.
    for (const Moon& moon : Moons) land.pad(onFloor(moon.berth), 26);
    land.path({Overlook + Vec3{0, 0, -40}, Overlook + Vec3{0, 0, 20}, {0, 0, -40}});
    scene.place("Plane", land.shape());
    scene.decorate(land.stones(1.4f));
    // The height limit of 5 above the crater floor keeps the craters off the raised terrace.
    scene.decorate(land.scatter({landforms::crater(12, 1), landforms::crater(20, 2)},
                                {.count = 36, .clearance = 22, .highest = CraterFloor + 5}));
    scene.decorate(land.scatter({nature::crystalPile(1), nature::crystalPile(2).scaled(1.6f)},
                                {.count = 40, .clearance = 8, .seed = 2}));
    // Centred on the same x and z as the terrain, so that the mountains surround it evenly.
    scene.decorate(landforms::skyline(landforms::Skyline::Mountains, 179, 700, 150), {0, CraterFloor, 90});
    scene.decorate(landforms::planet(230, Color::hex(0x4a78c0), Color::hex(0xb8d8c8), 179), landforms::inSky(14, 25));
    scene.place("BigCliff1", landforms::cliff(190, 70, 1), Spot(-200, CraterFloor, 290).facing(-42));
    scene.place("BigCliff2", landforms::cliff(190, 85, 2), Spot(205, CraterFloor, 290).facing(42));
    scene.place("SlatedRock", nature::slatedRock(1), land.at(30, 8));
    scene.place("SlatedRock2", nature::slatedRock(2), land.at(-22, -42));
    scene.place("Rock", nature::boulders(3), land.at(24, -36));

    scene.place("planetoidPos0", stage(), onFloor(Stage)).emit(effects::motes({22, 14, 22}, Energy), {0, 16, 0});
    const Moon& gold = Moons[Level179::SelectP];
    // This berth gets a name because LevelBase179 has a pointer for it. The other two have none
    // and are plain scenery.
    scene.place("planetoidPos0P", berth(gold), onFloor(gold.berth));
    for (int selector : {Level179::SelectA, Level179::SelectB})
        scene.decorate(berth(Moons[selector]), onFloor(Moons[selector].berth));
    scene.emit(effects::motes({40, 10, 50}, theme().crystal), {0, 14, -30});
}

/// The selectors lie as the moons hang in their berths.
View& buildPedestal(Scene& scene, View& terrace) {
    // Centres of the two button groups, measured on the tilted desk: the moon selectors to the
    // left, the roll controls around the ball to the right.
    constexpr Vec2 Selectors{-2.15f, -0.25f}, Ball{2.15f, 0};
    // Far enough apart that no button's touch reaches over its neighbour's.
    constexpr Vec2 SelectorPlaces[] = {{-1.1f, -0.65f}, {0, 1.1f}, {1.1f, -0.65f}};
    // Indexed by i - RollUp, so the order is that of the button numbers and not a walk round the
    // circle: the last entry, 180, lies straight across from the first.
    constexpr float RollAngles[] = {0, 90, 270, 180};
    // The panel, ball, divider and buttons are all placed from this spot, so the tilt is set once
    // for the whole desk.
    const Spot desk = Spot(0, 9.6f, 0).tilted(32);

    View& view = scene.view("camI0", {0, 0, 0}, {0, 29, Stage.z});
    const Shape column =
        prism(8, 4.6f, 0.9f, theme().trim) +
        lathe(8, {{3, 0}, {1.5f, 3}, {1.3f, 6}, {1.9f, 7.2f}, {0, 7.2f}}, theme().stone).at(0, 0, 0.8f);
    Prop& pedestal =
        view.place("pedestal0",
                   column + plate(rectangle(9.6f, 5.2f, 0.8f), 1.2f, theme().stone, 0.2f).at(desk.moved(0, 0, 1.3f)) +
                       props::panel({8.6f, 4.2f}).at(desk),
                   {0, 0, 11.8f});
    // The ring spans 1.25 to 1.33, so the roll buttons, centred 1.28 out, sit on it.
    pedestal.decorate(ring(1.25f, 1.33f, 0.03f, theme().metal, 32) + ball(0.5f, theme().metal).scaled({1, 1, 0.4f}),
                      desk.moved(Ball.x, Ball.y));
    pedestal.decorate(plate(0.06f, 3.4f, 0.03f, theme().metal, 0), desk);

    // The numbers below RollUp are selectors, the rest up to and including RollDown are roll
    // buttons. SelectorPlaces has three entries and RollAngles four, so a new button needs a new
    // entry there as well.
    for (int i = 0; i <= Level179::RollDown; ++i) {
        const bool selects = i < Level179::RollUp;
        // The test also guards the lookup: for a selector, i - RollUp is negative and must not
        // index RollAngles.
        const float radius = selects ? 0.74f : 0.55f, angle = selects ? 0 : RollAngles[i - Level179::RollUp];
        // Selector 0, for example, lands at -2.15 - 1.1 = -3.25 across and -0.25 - 0.65 = -0.9 up.
        // Neighbouring roll buttons are about 1.81 apart, with a radius of 0.55 each.
        const Vec2 at = selects ? Selectors + SelectorPlaces[i] : Ball + onCircle(1.28f, angle);
        // A selector shows the emblem of the moon with the same index, so the selector numbers
        // must follow the order of Moons. A roll arrow is turned by the angle that also placed its
        // button.
        const Shape sign = selects ? disc(0.56f, 0.03f, theme().panel) +
                                         glyphs::symbol(Moons[i].emblem, Moons[i].land).scaled(0.88f).at(0, 0, -0.03f)
                                   : glyphs::arrow(theme().panel).scaled(0.7f).rolled(angle);
        pedestal.place(numbered("I0BFrame", i), props::buttonFrame(radius), desk.moved(at.x, at.y))
            .place(numbered("I0button", i), props::button(radius, sign));
    }
    // The pedestal stands in its own view but the zoom area belongs to the terrace, hence the
    // position in world coordinates.
    terrace.zoomArea("zoomI0", pedestal.world({0, 6.5f, 0}), {11, 13, 5});
    return view;
}

/// The flower screws out of its cup as it is wound counter-clockwise, and at last turns its back, where the note is.
void buildFlower(View& view, const Spot& foot) {
    constexpr Vec3 Head{0, 10, -0.5f};
    Shape stem = tube({{0, 0, 1.5f}, {0.6f, 4, 2}, {0, 8, 2}, Head + Vec3{0, 0, 1.4f}, Head + Vec3{0, 0, 0.4f}}, 0.25f,
                      theme().foliage) +
                 ringOf(nature::leaf(4.5f, 1.8f, 60), 5).at(0, 0, 1.5f) +
                 ball(0.8f, theme().foliage).at(Head + Vec3{0, 0, 1});
    // Rounded, because a float quotient such as 3.9999 would be cut to 3. With 0.25 per turn the
    // plaque shows a tally of 4, and it follows the constant if that changes.
    const int turns = int(std::lround(1 / Level179::FlowerPerTurn));
    const Shape clue = glyphs::row({glyphs::turnArrow(false), glyphs::tally(turns), props::noteSign()}, 1.3f);
    stem +=
        block({0.3f, 4, 0.3f}, theme().metal).at(0, 0, -0.8f) + clues::plaque(clue.scaled(0.9f), 0.3f).at(0, 4.4f, -1);
    view.decorate(stem, foot);

    const Shape petal = plate({{0, 0}, {0.75f, 1.5f}, {-0.45f, 2.5f}, {-0.6f, 1.3f}}, 0.12f, theme().blossom, 0.05f);
    Shape bloom = disc(1.7f, 0.1f, theme().foliage).at(0, 0, 0.2f) + disc(0.95f, 0.4f, Accent) +
                  glyphs::turnArrow(false, theme().panel).scaled(1.2f).at(0, 0, -0.4f);
    // Eight petals at steps of 45 degrees fill the circle. Odd ones are darker and lie 0.1 further
    // back, so that overlapping petals do not share a plane.
    for (int i = 0; i < 8; ++i)
        bloom += petal.shaded(i % 2 ? 0.85f : 1).at(0, 0, i % 2 ? 0.05f : -0.05f).rolled(45 * float(i));
    Prop& flower = view.place("FlowerNote3", touchable(bloom), foot.moved(Head.x, Head.y, Head.z));
    flower.moves(
        [](float value) {
            // Up to FlowerLetsGo the flower comes forward, by 2.4 times the value; from there that
            // distance stays fixed and opened runs from 0 to 1. Halfway through that second part
            // the yaw is 90 degrees. FlowerLetsGo must stay below 1, or this part has no length.
            const float wound = std::min(value, Level179::FlowerLetsGo),
                        opened = inverseLerp(Level179::FlowerLetsGo, 1, value);
            // It keeps turning with the finger while it turns its back, and rests in the same pose either way, since
            // both the let-go point and the end are whole turns.
            return Spot(0, 0, -2.4f * wound)
                .yawed(180 * smoothStep(0, 1, opened))
                .rolled(-360 * value / Level179::FlowerPerTurn);
        },
        300);

    // Fixed to the back of the bloom and facing away; the flower's own half turn adds up with this
    // one to 360 degrees and brings the note round to the front.
    flower.place("note3", props::note(), Spot(0, 0, 0.35f).yawed(180));
}

/// A lander that has stood here for long, with its battery in an open bay.
Shape lander() {
    const Shape leg =
        rod({0, 6, 2.6f}, {0, 0.3f, 5.2f}, 0.22f, theme().metal) + prism(8, 0.9f, 0.3f, theme().trim).at(0, 0, 5.2f);
    const Shape dish = lathe(12, {{0, 0}, {1.4f, 0.25f}, {2.3f, 1}, {2.2f, 1.05f}, {0, 0.3f}}, theme().stone) +
                       rod({}, {0, 2, 0}, 0.08f, theme().trim);
    // Half of an eighth turn puts a flat side to the front instead of an edge. That side lies 3.3
    // * cos(22.5) = 3.05 from the axis, so the bay panel at 3.15 stands just clear of it.
    const Shape hull =
        lathe(8, {{0, 4.4f}, {2.4f, 4.4f}, {3.3f, 5.6f}, {3.3f, 10}, {1.8f, 12.4f}, {0, 12.6f}}, theme().stone)
            .yawed(22.5f);
    // The small shelf at z -4 is where buildCamp sets the battery, at the same z; move both
    // together.
    return hull + ringOf(leg, 4).yawed(45) + cone(8, 1.5f, 0.7f, 2, theme().panel).at(0, 2.5f) +
           prism(8, 3.4f, 0.5f, theme().trim).yawed(22.5f).at(0, 9.8f) +
           rod({0, 12, 0}, {0, 14.2f, 0}, 0.15f, theme().metal) + dish.tilted(-35).rolled(20).at(0, 14.2f) +
           props::panel({2.4f, 3.4f}).at(0, 7.7f, -3.15f) + box({2.6f, 0.25f, 1.8f}, theme().trim).at(0, 6, -4);
}

void buildCamp(Scene& scene, View& terrace) {
    // The camera stands 20 in front of the camp and looks past it along z. The lander and flower
    // are given relative to this view, not to the world.
    View& view = scene.view("camI0Battery", Camp + Vec3{2, 0, -20}, Camp + Vec3{2, 9, 0});
    Prop& craft = view.attach("Lander", lander(), {-3.8f, 0, 22});
    // The battery is a part of the lander, so it keeps its place in the bay if the lander is
    // moved.
    craft.place("Battery0Pickup", battery(), {0, 7.45f, -4}).item(Level179::batteryPose);
    buildFlower(view, Spot(4.2f, 0, 18).yawed(12));
    terrace.zoomArea("zoomI0Battery", craft.world({3, 8, 0}), {15, 16, 6});
}

void buildTerrace(View& start, View& terrace) {
    // Props of a view are given in its own coordinates, so the world point has to be converted: z
    // 4 is 48 ahead of the Terrace at -44.
    terrace.decorate(buildings::roundPaving(17), terrace.local(Vec3{0, 0, 4}));
    for (float side : {-1, 1})
        terrace.decorate(buildings::lantern(theme().crystal).at(0, 4) + props::pedestal(4, 1.5f), {side * 15, 0, 16});
    props::pot(terrace, "Pot20", {15, 0, 44});
    props::pot(terrace, "Pot30", {18, 0, 48});

    // A corner of the first note shows under a stone.
    const Spot stone{6.5f, 0, 24};
    // At 1.62 the mark lies just above the stone's height of 1.6; any lower and the stone would
    // cover it.
    const Shape mark = props::noteSign().painted(Accent).scaled(1.1f).laidFlat().at(0, 1.62f);
    // The stone slides right and away, while the note lies to its left and nearer, so sliding
    // uncovers the note. Both are placed from the same spot and must keep these opposite
    // directions.
    start.place("note1Rock", touchable(mottled(prism(7, 2.3f, 1.6f, theme().rock, 0.5f)) + mark, 0.4f), stone)
        .glides({1.2f, 0, 4.2f});
    start.place("note1", props::note(), stone.moved(-1.2f, 0.3f, -1.5f).yawed(20).tilted(80));
    props::pot(start, "Pot10", {-9, 0, 27});
    start.decorate(nature::crystalPile(4).scaled(0.55f), {-6.8f, 0, 19});
    start.decorate(nature::mushrooms(2, theme().crystal).scaled(0.7f), {-3.6f, 0, 17});
    for (float side : {-1, 1}) {
        // The sign also shifts the depth, giving 19 on the left and 27 on the right, so the pair
        // does not look mirrored.
        terrace.decorate(landforms::crater(4.5f, 3).scaled({1, 1.6f, 1}), {side * 7.5f, 0, 23 + side * 4});
        terrace.decorate(nature::lanternPlant(side > 0 ? 1 : 2), {side * 24, 0, 34});
    }
    // The stones end at 28 ahead of the view, or z -16 in the world, 3 short of the paving's edge
    // at 4 - 17 = -13.
    terrace.decorate(
        rowOf(nature::steppingStone(1, theme().trim).scaled({0.5f, 0.4f, 0.5f}), 5, {0, 0, 10}, {0, 0, 28}));
}

} // namespace

template <>
void buildLevelScene<179>() {
    // A copy, so the changes below leave the shared moon theme as it is. Within this function the
    // name hides theme(), which the builders call for their colours.
    Theme theme = themes::moon;
    // Low and from behind the pedestal, so that it shines into the hollows.
    theme.sunDirection = {0.36f, 0.42f, -0.83f};
    theme.sun = {0.46f, 0.44f, 0.4f};
    theme.skyLight = {0.7f, 0.7f, 0.76f};
    theme.groundLight = {0.64f, 0.63f, 0.66f};
    theme.ground = Color::hex(0x9698a0);
    theme.stone = Color::hex(0xc6c9d0);
    theme.horizon = Color::hex(0x2a3054);
    // The colours and light are complete by now, before any builder makes a shape from them.
    Scene scene(179, Level179::bindings, Level179::zooms, theme);
    buildLand(scene);

    View& start = scene.view("camMain", Overlook, {0, 26, 200});
    View& terrace = scene.view("camI0Cross", Terrace, {0, 30, Stage.z});
    start.zoom("zoomI0Cross", Vec3{0, 0, -26});
    // The pedestal's view is kept because buildMoons needs it together with the terrace.
    const View& pedestal = buildPedestal(scene, terrace);
    buildTerrace(start, terrace);
    buildCamp(scene, terrace);
    buildMoons(scene, terrace, pedestal);
    // A solved puzzle's controls change nothing once what it opens has begun to open.
    accentSpentOnceOpened(scene, {namesNumbered("A1Button", 0, 5)}, Level179::PSlbA1);
    // The range 0, 5 stands for A2Button0 to A2Button4, the five buttons that A2 has. Adding a
    // button or tile means widening its range here.
    accentSpentOnceOpened(scene, {namesNumbered("A2Button", 0, 5)}, Level179::DoorA2alt);
    accentSpentOnceOpened(scene, {namesNumbered("A3Button", 0, 5)}, Level179::PuzzleSlabA3);
    accentSpentOnceOpened(scene, {namesNumbered("B1Button", 0, 2), namesNumbered("B1Tile", 0, 2)}, Level179::PSlabB1);
    // Here the panel itself is what opens, where B1 and B3 watch a slab. The three tiles count as
    // controls as well as the two buttons.
    accentSpentOnceOpened(scene, {namesNumbered("B2Button", 0, 2), namesNumbered("B2Tile", 0, 3)}, Level179::panelB2);
    accentSpentOnceOpened(scene, {namesNumbered("B3Button", 0, 2), namesNumbered("B3Tile", 0, 4)}, Level179::PSlabB3);
    // This puzzle has no buttons; the two placed handles are its controls, listed by name.
    accentSpentOnceOpened(scene, {{"Handle0Placed", "Handle1Placed"}}, Level179::PuzzleSlabI1);
    // Stays last, after all views, props and accents have been added.
    scene.finish();
}

} // namespace tolvane
