/*
 * Builds the scene of the level: its colours, the lift with its button panel and floor directory,
 * the portal floor, and the links between them. buildLevelScene creates the Scene with the theme,
 * then the tower, then the lift, whose view it needs for the zooms into each floor, and calls
 * finish last. Codes and stop values come from Level181::floors, the same table the lift's logic
 * reads, so the directory, the gauge and the car's stops stay in step with the puzzle.
 */
#include "levels/episode6/181/Scene181.h"

#include "levels/episode6/181/Level181.h"
#include "scenery/world/Weathering.h"

namespace tolvane::glasshouse {

using namespace solids;

Shape leafSign(Paint paint) {
    return plate({{0, -0.5f}, {-0.24f, -0.28f}, {-0.27f, 0.05f}, {0, 0.5f}, {0.27f, 0.05f}, {0.24f, -0.28f}}, 0.05f,
                 paint, 0);
}

Shape leafOrBud(bool on) {
    return on ? leafSign(theme().crystal) : glyphs::hollowDot(theme().metal).scaled(0.26f);
}

Shape stem(Paint paint) {
    Shape shape = stroke({{0, -1.6f}, {0, 0.8f}}, 0.07f, 0.03f, paint);
    // Mirrored shoots near -1, 0 and 1 give six places in two columns. Scaled by Pitch in
    // buildButtons, they fall by the button rows.
    for (float y : {-1, 0, 1}) shape += stroke({{0, y - 0.25f}, {0.36f, y - 0.07f}}, 0.06f, 0.03f, paint).withMirror();
    return shape;
}

namespace {

Theme rainyDay() {
    Theme theme = themes::garden;
    theme.ground = Color::hex(0x3f8560);
    theme.path = Color::hex(0xcfcbb0);
    theme.rock = Color::hex(0x6f8c84);
    theme.stone = Color::hex(0xe4e7dc);
    theme.trim = Color::hex(0x23866c);
    theme.panel = Color::hex(0x1b3a37);
    theme.metal = Color::hex(0x8fada3);
    theme.foliage = Color::hex(0x3aa065);
    theme.blossom = Color::hex(0xf58fb4);
    theme.crystal = Color::hex(0xa5e88f);
    theme.water = Color::hex(0x2f9c8e);
    theme.zenith = Color::hex(0x5d9a94);
    theme.horizon = Color::hex(0xa9cfb0);
    theme.sun = {0.3f, 0.3f, 0.22f};
    theme.skyLight = {0.74f, 0.8f, 0.76f};
    theme.groundLight = {0.66f, 0.75f, 0.68f};
    theme.sunDirection = {-0.2f, 0.7f, -0.68f};
    theme.fogDensity = 0.0022f;
    theme.clouds = 0.55f;
    return theme;
}

/// A floor's code as a sprig, with a leaf for each button to press.
Shape sprig(std::span<const int> code) {
    Shape shape = stem(theme().metal);
    // Even places form the left column and odd ones the right, so the roll of 62 degrees turns
    // each leaf outwards. A place to press also stands further out, 1.5 against 0.95, and a little
    // higher. The code must hold at least six entries.
    for (int i = 0; i < 6; ++i)
        shape += leafOrBud(code[i])
                     .rolled(i % 2 ? 62 : -62)
                     .at(Spot(gridCell(i, 2, 3, {code[i] ? 1.5f : 0.95f, 1})))
                     .at(0, code[i] ? 0.12f : 0);
    return shape;
}

/// Each floor's number, what is found there, and its code.
Shape directory() {
    const Shape contents[] = {glyphs::symbol(19, Energy), glyphs::symbol(20, theme().crystal),
                              glyphs::symbol(16, theme().blossom), glyphs::symbol(6, Energy)};
    Shape shape;
    for (int floor = 0; floor < Floors; ++floor) {
        Shape row = glyphs::numeral(floor + 1).scaled(0.6f).at(-1.25f, 0) +
                    contents[floor].scaled(0.65f).at(-0.45f, 0) +
                    sprig(Level181::floors[floor].code).scaled(0.38f).at(0.9f, 0.03f);
        if (floor > 0) row += plate(3.1f, 0.03f, 0.02f, theme().trim, 0).at(0, -0.72f);
        // Floor 0 comes out at -2.16 and floor 3 at 2.16, so the rows stack upwards as the floors
        // do. The rule at -0.72, half a row down, parts a row from the one below it.
        shape += row.at(0, 1.44f * (float(floor) - 1.5f));
    }
    return shape;
}

/// A board on an iron stalk, with its face at the origin.
Shape console(Vec2 size, float height) {
    // height is measured from the face's centre down to the ground. For the lift's panel, 4.6 tall
    // at height 9, the stalk ends at 6.5 while the stone box behind the board reaches down to 6.4,
    // so the two join.
    return props::panel(size) + box({size.x + 0.6f, size.y + 0.6f, 0.7f}, theme().stone).at(0, 0, 0.55f) +
           lathe(
               8,
               {{1, 0}, {0.8f, 0.4f}, {0.3f, 1}, {0.24f, height - size.y / 2 - 1}, {0.5f, height - size.y / 2 - 0.2f}},
               theme().stone)
               .at(0, -height, 0.55f);
}

void buildButtons(Prop& car, View& view) {
    constexpr Vec2 Size{3.6f, 4.6f}, Buttons{0.45f, 0.1f};
    constexpr float Pitch = 1.3f, Gauge = 3.6f, GaugeX = -1.15f;
    Prop& panel = car.place("Epanel", console(Size, 9), Spot(5.3f, 9, 8).yawed(16));
    // With room above for the note that rises out of the panel.
    panel.closeUp("camI0", {4.6f, 7.2f}, {0, 1}, 1.4f);
    view.zoom("zoomI0");
    panel.decorate(stem(theme().crystal).scaled(Pitch), Buttons);
    for (int i = 0; i < 6; ++i)
        panel.place(numbered("ElevatorBF", i), props::buttonFrame(0.42f), Buttons + gridCell(i, 2, 3, {1.4f, Pitch}))
            .place(numbered("ElevatorB", i),
                   props::button(0.42f, leafSign(theme().panel).scaled(0.55f).rolled(i % 2 ? 62 : -62)));

    panel.decorate(props::groove({0, Gauge}, 2).scaled({0.4f, 1, 1}), {GaugeX, -Gauge / 2});
    // The bar starts at -1.8 and slides up by 3.6 as its current goes from 0 to 1. A floor with
    // value 0.5 therefore has its numeral at 0, level with the bar when the car stands there.
    for (int floor = 0; floor < Floors; ++floor)
        panel.decorate(glyphs::numeral(floor + 1).scaled(0.32f),
                       {GaugeX - 0.36f, Gauge * (Level181::floors[floor].elevatorValue - 0.5f)});
    panel.place("EpanelBar", disc(0.16f, 0.1f, shining(Energy), 10), {GaugeX, -Gauge / 2}).slides({0, Gauge, 0});
    panel.place("note3", props::note(), {0, 1.1f, 0.55f}).glides({0, 2.7f, 0});
}

Shape carFloor() {
    std::vector<Vec3> rail;
    Shape shape =
        lathe(24, {{2, -7}, {5, -6.4f}, {9.5f, -3}, {CarRadius, -0.6f}, {CarRadius, 0}, {0, 0}}, theme().trim) +
        (ring(9.6f, CarRadius, 0.12f, theme().stone, 24) + ring(5, 5.5f, 0.1f, theme().stone, 24)).laidFlat();
    // This makes 41 posts and leaves 40 degrees open around bearing 0 for the gate. The outermost
    // posts stand about 3.6 to the side, next to the gate posts at 3.5.
    for (float bearing = 20; bearing <= 340; bearing += 8) {
        const Vec2 foot = onCircle(CarRadius - 0.5f, bearing);
        shape += rod({foot.x, 0, foot.y}, rail.emplace_back(Vec3{foot.x, 4.6f, foot.y}), 0.09f, theme().stone, 4);
    }
    return shape + tube(rail, 0.2f, theme().stone);
}

Shape carGate() {
    const Shape bar = rod({}, {0, 4.8f, 0}, 0.08f, theme().stone, 4) + leafSign(theme().stone).scaled(0.8f).at(0, 5.1f);
    return rowOf(bar, 7, {-2.7f, 0, 0}, {2.7f, 0, 0}) +
           rowOf(box({6.6f, 0.22f, 0.3f}, theme().stone), 2, {0, 0.6f, 0}, {0, 4.3f, 0}) +
           (ring(1, 1.2f, 0.2f, theme().stone) + leafSign(theme().crystal).scaled(1.6f)).at(0, 2.5f, -0.1f);
}

View& buildLift(Scene& scene) {
    // The ram is as long as the highest landing is high, and its top sits 5 below the car's floor,
    // inside the underside that reaches down to -7.
    const float ramLength = landing(Floors - 1).position.y;
    std::vector<Prop::Key> stops{{0, {0, 0.6f, 0}}};
    for (int floor = 0; floor < Floors; ++floor)
        stops.push_back({Level181::floors[floor].elevatorValue, landing(floor)});
    Prop& car = scene.place("Elevator", prism(12, 2, ramLength, theme().metal).at(0, -ramLength - 5), stops[0].spot);
    car.follows(stops).place("Plane", carFloor());

    const Shape gatePost = prism(6, 0.3f, 5.4f, theme().stone) + ball(0.42f, shining(buildings::Lamplight)).at(0, 5.7f);
    car.place("DoorFooter", gatePost.at(3.5f, 0).withMirror() + block({7, 0.3f, 0.9f}, theme().metal), {0, 0, 9.9f})
        .place("Door2", carGate())
        .glides({0, -5.6f, 0});

    View& view = scene.view("camMain", car.world(Spot(0, View::EyeHeight, -9).tilted(-7)));
    buildButtons(car, view);
    // Taken as a world spot for the scene's close-up, then turned back into the car's space for
    // the board, so that both refer to the same place.
    const Spot board = car.world(Spot(-5.3f, 9.6f, 8).yawed(-16));
    car.decorate(console({3.6f, 5.9f}, 9.6f) + directory(), car.local(board));
    scene.closeUp("camI0Hint", {4.6f, 7.2f}, board);
    view.zoom("zoomI0Hint");
    scene.unseen({"viaI0_0", "viaI0_1"});
    return view;
}

void buildPortalFloor(Scene& scene, View& view) {
    const props::Portal portal = props::portal(scene, terrace(3).moved(0, 0, 14));
    view.zoomArea("zoomPortal", portal.gate.world({0, 11, -3}), {20, 22, 3});
    portal.gate.decorate(prism(8, 1.8f, 0.9f, theme().trim) + nature::seedling().at(0, 0.9f), {6, 0, -9});
    view.place("note1Plant", nature::pottedPlant(4).scaled(1.3f), {-10, 0, 26});
    view.place("note1", props::note(), Spot(-8.2f, 4.7f, 26.4f).rolled(18));
    props::pot(view, "Pot33", {11, 0, 30});
}

} // namespace
} // namespace tolvane::glasshouse

namespace tolvane {

template <>
void buildLevelScene<181>() {
    using namespace glasshouse;
    Scene scene(181, Level181::bindings, Level181::zooms, rainyDay());
    buildTower(scene);
    View& lift = buildLift(scene);

    // Indexed by floor number, so the order must follow Level181::floors. An entry left out would
    // be a null pointer that the loop calls.
    constexpr void (*furnish[Floors])(Scene&, View&) = {buildDrumFloor, buildTerrariumFloor, buildBeetleFloor,
                                                        buildPortalFloor};
    for (int floor = 0; floor < Floors; ++floor) {
        const std::string name = numbered("F", floor) + "Cross";
        const Spot entrance = terrace(floor).moved(0, 0, -TerraceRadius - 1);
        furnish[floor](scene, scene.view("cam" + name, entrance.moved(0, View::EyeHeight)));
        lift.zoom("zoom" + name, entrance.position, landing(floor).position);
    }
    scene.finish();
}

} // namespace tolvane
