/*
 * Builds the two lift houses and the views and zooms that lead through them. Each house is one
 * shape put together from shared parts such as posts, windows, skirt roofs and the belfry; doors,
 * lifts and stands are then placed in the house's own frame, and world() converts a place wherever
 * a camera needs it. In the tower house the way leads from the caller's view to the door, the hall
 * and the lift, and each step makes the view to which the next adds its zooms. The laser platform
 * hangs at the top of that shaft.
 */
#include "levels/episode6/180/Scene180.h"

// White walls, vermilion timber and snow on every roof: the lift house in the valley, and the tower house.
namespace tolvane::scene180 {
namespace {

using namespace solids;

constexpr float DoorWidth = 12, DoorHeight = 19;
constexpr float CarWidth = 14, ShaftWidth = 17;

Shape icicles(float length) {
    Shape shape;
    // The length is part of the speckle's seed, so eaves of equal length get the same row. Drops
    // of 0.5 or less are left out: a speckle of -0.4 gives 0.3 and so a gap, one of 0.4 gives 1.5.
    // A length of 1 or less yields no icicles.
    for (float x = 1 - length / 2; x < length / 2; x += 1.7f)
        if (const float drop = 0.9f + 1.5f * speckle({x, length, 0}, 180); drop > 0.5f)
            shape += cone(4, 0.28f, 0, drop, theme().crystal).tilted(180).at(x, 0);
    return shape;
}

/// A lit lattice window, to mount on a wall.
Shape latticeWindow(float width, float height) {
    Shape shape = plate(width, height, 0.15f, shining(buildings::Lamplight), 0) +
                  rim(rectangle(width + 1, height + 1), 0.6f, 0.5f, theme().trim);
    // Bars at a sixth of the width either side of the middle cut the pane into thirds: at width 6
    // they are at -1 and 1. The three crossbars below cut the height into quarters.
    shape += rowOf(plate(0.22f, height, 0.3f, theme().trim, 0), 2, {-width / 6, 0, 0}, {width / 6, 0, 0});
    shape += rowOf(plate(width, 0.22f, 0.28f, theme().trim, 0), 3, {0, -height / 4, 0}, {0, height / 4, 0});
    return shape + box({width + 2, 0.6f, 1.4f}, Snow).at(0, height / 2 + 0.8f, -0.5f);
}

Shape cornerPosts(float width, float height) {
    return ringOf(block({1.3f, height, 1.3f}, theme().trim).at(width / 2, 0, width / 2), 4);
}

/// The open top storey of a shaft, with its winding wheel under two roofs.
Shape belfry() {
    constexpr float Height = 23;
    const Shape beams = ringOf(box({ShaftWidth + 3, 1.2f, 1}, theme().trim).at(0, Height - 1.4f, ShaftWidth / 2), 4);
    const Shape wheel = ring(1.6f, 2.3f, 0.8f, theme().metal, 12) + disc(0.7f, 0.8f, theme().panel, 8);
    // The parts stack up from the belfry's floor: the lower roof rises from 23 to 27 around a
    // stone block that reaches from 26 to 32, and the upper roof starts on top of that block. Its
    // inner width of 0.2 closes it almost to a point, which the finial covers.
    return cornerPosts(ShaftWidth, Height) + beams + skirtRoof(10, ShaftWidth + 9, 4).at(0, Height) +
           block({10, 6, 10}, theme().stone).at(0, Height + 3) +
           ringOf(wheel.scaled(0.7f).at(0, Height + 6.2f, -5), 4) + skirtRoof(0.2f, 16, 6).at(0, Height + 9) +
           cone(6, 0.7f, 0, 6, theme().trim).at(0, Height + 14);
}

/// A deck with rails at its sides; it is entered from the south and left to the north.
Shape liftCar() {
    constexpr float Edge = CarWidth / 2 - 0.4f;
    Shape car = box({CarWidth, 1, CarWidth}, theme().trim).at(0, -0.2f);
    // Seven planks at a pitch of about 1.87 and a width of 1.75 leave narrow gaps through which
    // the darker deck shows.
    car += rowOf(box({1.75f, 0.2f, CarWidth - 1}, theme().wood.shaded(1.35f)), 7, {-5.6f, 0.35f, 0}, {5.6f, 0.35f, 0});
    return mottled(car) + buildings::railing({{Edge, 0.3f, -Edge}, {Edge, 0.3f, Edge}}, theme().trim).withMirror();
}

/// On either lift.
constexpr Vec3 DeskPlace{0, 0.4f, 5}, RiderPlace{0, 0, -5.5f};

View& riderView(Prop& car, std::string_view camera) {
    // Both points are taken from the car as it stands during this call, at its lower stop.
    return car.scene().view(camera, car.world(RiderPlace).position, car.world({0, 10.5f, 20}).position);
}

Shape rug(float width, float depth) {
    Shape shape =
        plate(width, depth, 0.1f, theme().trim, 0) + rim(rectangle(width - 1, depth - 1), 0.35f, 0.14f, theme().ink);
    // The number of diamonds follows the depth, one for every full 5 units: 38 gives 7 and 20
    // gives 4. A rug less than 5 deep gets none.
    shape += rowOf(glyphs::diamond(theme().crystal).scaled(width * 0.36f), int(depth / 5),
                   {0, 3.5f - depth / 2, -0.02f}, {0, depth / 2 - 3.5f, -0.02f});
    return shape.laidFlat().at(0, buildings::FloorTop);
}

// The tower house, in the frame of its door.
constexpr float HallWidth = 40, HallDepth = 60, HallHeight = 26, ShaftZ = 51.5f, TowerHeight = 44;

Shape hall() {
    const buildings::Opening door{0, DoorWidth, DoorHeight};
    Shape shape = buildings::room({HallWidth, HallDepth, HallHeight, {door}, {}, {}, {}, buildings::Ceiling::Open})
                      .at(0, 0, HallDepth / 2 + 1);
    // The shaft begins at z 43, and the gable ends there: 49 deep and centred on 18.5, it runs
    // from -6, well before the door, to 43. Beside the shaft, flat strips of snow 14.5 wide cover
    // the rest.
    constexpr float Front = ShaftZ - ShaftWidth / 2, Aisle = (HallWidth - ShaftWidth) / 2 + 3;
    shape += snowyGable(HallWidth + 12, Front + 6, 15).at(0, HallHeight + 0.6f, Front / 2 - 3);
    shape += block({Aisle, 1.6f, 22}, Snow).at(ShaftWidth / 2 + Aisle / 2, HallHeight + 0.4f, Front + 10).withMirror();
    shape += rowOf(box({HallWidth, 1.4f, 1.2f}, theme().trim), 4, {0, HallHeight - 1.2f, 11},
                   {0, HallHeight - 1.2f, Front - 1});
    shape += latticeWindow(5, 8).at(14.5f, 13, -1).withMirror() + latticeWindow(6, 5).at(0, HallHeight + 6, -4);
    // Each window is made twice, once for the outer face of the wall at 22 and once for the inner
    // face at 20, turned opposite ways.
    for (float z : {12, 28, 44}) {
        shape += latticeWindow(5, 8).yawed(-90).at(HallWidth / 2 + 2, 14, z).withMirror();
        shape += latticeWindow(5, 8).yawed(90).at(HallWidth / 2, 16, z).withMirror();
    }
    shape += (buildings::lantern() + rod({0, 3, 0}, {0, 5.5f, 0}, 0.1f, theme().panel)).at(9, 20, 26).withMirror();
    return shape + beamDiagram().scaled(1.15f).at(0, 13.5f, HallDepth + 0.8f) + rug(8, 38).at(0, 0, 23);
}

Shape tower() {
    // The walls start at the hall's height and leave the shaft open below, so that the car can be
    // entered from the hall. They rise 17, from 26 to 43, and the trim on them fills the last unit
    // up to the belfry's floor at 44.
    constexpr float Rise = TowerHeight - HallHeight - 1;
    const Shape side = box({ShaftWidth + 2, Rise, 1.4f}, theme().stone).at(0, Rise / 2, -ShaftWidth / 2 - 0.3f) +
                       latticeWindow(4, 6).at(0, 9, -ShaftWidth / 2 - 1) +
                       box({ShaftWidth + 5, 1.2f, 3.6f}, theme().trim).at(0, Rise + 0.4f, -ShaftWidth / 2 - 0.7f);
    return cornerPosts(ShaftWidth - 1.6f, TowerHeight - 1.5f) + ringOf(side, 4).at(0, HallHeight) +
           belfry().at(0, TowerHeight);
}

void buildTowerLift(Prop& house, View& inside) {
    constexpr float Arm = 3, Swing = 27;
    Prop& car = house.place("Elevator2", liftCar(), {0, 0, ShaftZ}).glides({0, TowerHeight, 0});
    View& rider = riderView(car, "camElevator2");
    car.from(rider);
    inside.zoom("zoomElevator2", car.world({0, 0, -11}).position);

    const Shape quadrant = ring(1.7f, 3.1f, 0.3f, theme().panel, 24, -75, 75) +
                           glyphs::arrow().rolled(180).scaled(0.8f).at(-2.1f, 1.2f, -0.3f) +
                           glyphs::arrow().scaled(0.8f).at(2.1f, 1.2f, -0.3f);
    Prop& base =
        car.place("leverBase0", taperedBlock({3, 5, 1.6f}, 0.6f, theme().stone) + quadrant.at(0, 4.4f), DeskPlace);
    // The pivot has no shape of its own; it carries the lever and its touch target, so that both
    // turn together. Starting at -27 degrees and swinging by 54, it ends at 27, as far to the
    // other side of upright.
    Prop& pivot = base.place("leverRotator", {}, Spot(0, 4.4f, -1).rolled(-Swing)).swings(2 * Swing, towardsViewer);
    pivot.place("lever0", props::leverArm(Arm).scaled({0.7f, 1, 0.7f}));
    pivot.place("leverTarget0", touchable(props::leverGrip().scaled(0.8f), 0.5f), {0, Arm, 0});

    constexpr float Length = 26, Half = 10;
    Shape deck = box({2 * Half, 1.2f, Length}, theme().trim).at(0, -0.55f, Length / 2);
    deck += mottled(
        rowOf(box({2 * Half - 1, 0.3f, 1.85f}, theme().wood.shaded(1.35f)), 13, {0, 0.1f, 1}, {0, 0.1f, Length - 1}));
    deck += (buildings::railing({{Half, 0, 2}, {Half, 0, Length}}, theme().trim) +
             rod({8, -15, 2}, {8, -1, Length - 5}, 0.7f, theme().trim, 4))
                .withMirror();
    // The deck is at the height of the car's upper stop and begins 0.2 beyond the car's north
    // edge, so the rider can walk straight on. Change TowerHeight or CarWidth and both follow.
    Prop& platform = house.place("LaserPlatform", deck, {0, TowerHeight, ShaftZ + CarWidth / 2 + 0.2f});
    buildLaser(platform, {0, 0, 22});
    rider.zoomArea("zoomLaser", platform.world({0, 8, 21}), {12, 10, 4});
}

} // namespace

Shape skirtRoof(float innerWidth, float outerWidth, float rise) {
    const auto slope = [&](float from, float to, float outer, Color color) {
        const float inner = innerWidth / 2;
        // The cross-section at one corner. As x and z are equally far out at the eave and again at
        // the top, the cut runs along the diagonal, and the four copies that ringOf turns into
        // place meet without a gap.
        const auto mitre = [&](float side) {
            return Section{{{side * outer, from, -outer},
                            {side * outer, to, -outer},
                            {side * inner, rise + to, -inner},
                            {side * inner, rise + from, -inner}}};
        };
        return loft({mitre(1), mitre(-1)}, color);
    };
    const float outer = outerWidth / 2;
    // The snow starts at 0.9, where the timber ends, and stays 0.4 back from the eave so that the
    // timber shows beneath it.
    return ringOf(slope(0, 0.9f, outer, theme().trim) + slope(0.9f, 1.7f, outer - 0.4f, Snow) +
                      icicles(outerWidth).at(0, 0, 0.3f - outer),
                  4);
}

Shape snowyGable(float width, float depth, float height) {
    const float half = width / 2, thickness = 0.5f + height * 0.07f;
    // One layer of the right-hand slope, centred along the ridge. The snow is lifted by exactly
    // the timber's thickness, 1.55 for a height of 15, and is 0.3 shorter, which leaves a timber
    // edge. The attic wall spans both sides already and so is kept out of the mirroring.
    const auto layer = [&](float lift, float shorter, Color color) {
        const Outline slope{{0, height + lift},
                            {half - shorter, lift},
                            {half - shorter, lift + thickness},
                            {0, height + lift + thickness}};
        return plate(slope, depth - shorter, color, 0).at(0, 0, (depth - shorter) / 2);
    };
    const Shape attic =
        plate({{-half, 0}, {half, 0}, {0, height}}, depth * 0.9f, theme().wood.shaded(1.4f), 0).at(0, 0, depth * 0.45f);
    return attic +
           (layer(0, 0, theme().trim) + layer(thickness, 0.3f, Snow) + icicles(depth).yawed(90).at(half - 0.3f, 0))
               .withMirror();
}

void buildValleyLift(View& start, Vec3 landing) {
    // The house stands below height 0 by Rise, so a car that glides up by Rise stops at height 0
    // in the scene. Front is 1 beyond the south wall's 13.
    constexpr float Width = 26, Height = 19, Rise = -ValleyLift.y, Front = -Width / 2 - 1, Door = 15.5f;
    Scene& scene = start.scene();
    Shape walls = buildings::room({Width, Width, Height, {{0, DoorWidth, Door}}, {}, {}, {}, buildings::Ceiling::Open});
    walls += skirtRoof(ShaftWidth, Width + 11, 3).at(0, Height) + cornerPosts(ShaftWidth, Rise) + belfry().at(0, Rise);
    walls += latticeWindow(5, 6).yawed(-90).at(Width / 2 + 2, 10, 0).withMirror() +
             buildings::lantern().at(10.5f, 10, Front - 2).withMirror();
    Prop& house = scene.place("Cube", walls, ValleyLift);
    house.place("Lattice", latticeWindow(2.4f, 7).at(8.4f, 0).withMirror() + beamDiagram().scaled(1.2f),
                {0, 12.5f, Width / 2 - 0.1f});
    house.place("DarkGrooves", block({0.5f, Rise + 21, 0.8f}, theme().panel).at(CarWidth / 2 + 0.3f, 0).withMirror());
    house.place("carpet", buildings::paving(16, 22) + rug(8, 20), {0, 0, Front - 12});
    house.place("pottedPlant1", nature::pottedPlant(3), {-10, 0, Front - 5});
    house.place("pottedPlant2", nature::pottedPlant(7), {10, 0, Front - 5});
    // The door sinks by all but 0.1 of its height, and that remainder stays hidden within the
    // footer, which is 0.4 high. The tower's door does the same.
    house.place("DoorRoomFooter1", block({DoorWidth + 2, 0.4f, 3}, theme().metal), {0, 0, Front})
        .place("DoorRoom1", props::door(DoorWidth, Door) + glyphs::chevron(Accent).scaled(4).at(0, 9, -0.6f))
        .glides({0, 0.1f - Door, 0});
    start.zoomArea("zoomElevator1", house.world({0, 8, Front - 2}), {20, 20, 3});

    Prop& car = house.place("Elevator1", liftCar()).glides({0, Rise, 0});
    View& rider = riderView(car, "camElevator1");
    // The panel and its button share this spot, so they must keep using the same one to stay
    // aligned.
    const Spot face = Spot(0, 6.2f, -0.5f).tilted(35);
    Prop& desk = car.from(rider).place(
        "pedestalTall0", taperedBlock({2.6f, 5.6f, 1.8f}, 0.6f, theme().stone) + props::panel({2.8f, 2.8f}).at(face),
        DeskPlace);
    const Shape up = glyphs::triangle().scaled(0.55f).at(0, 0.28f);
    placeButton(desk, "Elevator1ButtB", "Elevator1Button", up + up.rolled(180), face);
    house.place("BezierCurve", buildings::boardwalk(30, 11), {0, Rise, CarWidth / 2 + 0.3f});
    // The car is still at the bottom here, so Rise is added to get the rider's eye at the upper
    // stop.
    rider.zoom("zoomCross1", landing, car.world({0, Rise + View::EyeHeight, 0}).position);
}

void buildTowerHouse(View& from) {
    Scene& scene = from.scene();
    Prop& house = scene.place("Build1", hall() + tower().at(0, 0, ShaftZ), HouseDoor);
    Prop& door = house.place("Door1Footer", block({DoorWidth + 6, 0.4f, 8}, theme().metal))
                     .place("B1Door", props::door(DoorWidth, DoorHeight))
                     .glides({0, 0.1f - DoorHeight, 0});
    // The lock is a child of the door and sinks with it. Its size and its tiles must be asked for
    // with the same stand number, as both are read from one plan.
    Prop& lock = door.place("B1Panel", props::panel(slidingPanelSize(1)), {0, 11, -0.95f});
    View& atDoor = lock.closeUp("camB1", {9, 11});
    fillSlidingPanel(lock, 1);
    from.zoom("zoomB1");

    View& inside = scene.view("camBuild1", house.world({0, 0, 2}).position, house.world({0, 13, 40}).position);
    atDoor.zoom("zoomBuild1", house.world({0, 0, 18}).position);
    fillSlidingPanel(namedStand(inside, "B2", Spot(-10.6f, 0, 37).yawed(-18), slidingPanelSize(2), false).panel, 2);
    // This stand is shut behind a door, while B2 above is open; namedStand still makes an element
    // called B2Door there, a metal bar below the panel.
    const props::Stand last = namedStand(inside, "B3", Spot(10.6f, 0, 37).yawed(18), slidingPanelSize(3), true);
    fillSlidingPanel(last.panel, 3);
    // The sign in the niche is the one that fillSlidingPanel puts at the source of the cable.
    last.slab.decorate(glyphs::symbol(10, shining(Energy)).scaled(2.6f), last.niche.moved(0, 0, 0.7f));
    scene.via("camB2Cinema", house.world({-1, 12, 17}).position, last.panel.world().position);
    scene.via("camB3Cinema", house.world({0, 11, 15}).position, house.world({5, 13, ShaftZ}).position);
    buildTowerLift(house, inside);

    constexpr Vec3 Plants[] = {{-9.5f, 0, -4}, {9.5f, 0, -4}, {-11, 0, 57}, {11, 0, 57}};
    for (int i = 0; i < 4; ++i) house.place(numbered("pottedPlantB", i + 1), nature::pottedPlant(3 + 4 * i), Plants[i]);
    props::pot(inside, "Pot20", {-8, 0.2f, 24});
    props::pot(inside, "Pot21", {9, 0.2f, 26});
}

} // namespace tolvane::scene180
