/*
 * Builds the ship out of solids and sets it in the scene with its doors, lift, views and zooms.
 * Round parts are made once, as a facet or profile at the front, which is towards negative z, and
 * ringOf copies them about the upright axis. Hull heights count from the ground, while deck, nose
 * and hall count from their own base and are raised when placed. buildShip places the ship first
 * because the rest hangs on it, then follows the visitor's way: each builder returns the view to
 * which the zoom to the next place is added, from the ship's door through hall and lift to the
 * portal.
 */
#include "engine/math/Functions.h"
#include "levels/episode6/174/Scene174.h"
#include "scenery/world/Weathering.h"

// The ship is one tall hall. A glass lift winds up its back to the portal, on an open deck under the nose.
namespace tolvane::meadow {
namespace {

using namespace solids;

// The porthole test in hull() takes sides modulo 5, a quarter of this count, to match the four
// fins. A new count needs a new test there.
constexpr int Sides = 20;
constexpr float SideAngle = 360.0f / Sides;
// Radii reach to the middle of a flat side, not to a corner. With 20 sides the corners of the hull
// stand at 42 / cos(9°), about 42.5.
constexpr float HullRadius = 42, DeckRadius = 35, Deck = 142, Nose = Deck + 33;
// With a radius of 11 the shaft covers z from 10 to 32, so it stays within the deck's radius of
// 35.
constexpr Vec3 Shaft{0, ShipFloor, 21};
constexpr float ShaftRadius = 11, LiftRise = Deck - ShipFloor;
constexpr float DoorWidth = 12, DoorHeight = 20;

/// The facet that faces the viewer in a band between two (distance from the axis, height) points.
Shape facet(Vec2 low, Vec2 high, Paint paint) {
    // Half the side's width per unit of distance. At 42 it gives about 6.65, so twenty copies
    // turned by 18 degrees each meet edge to edge, and bands that share a point join without a
    // gap.
    const float spread = maths::tan(radians(SideAngle / 2));
    Shape shape;
    shape.addQuad({-low.x * spread, low.y, -low.x}, {-high.x * spread, high.y, -high.x},
                  {high.x * spread, high.y, -high.x}, {low.x * spread, low.y, -low.x}, paint);
    return shape;
}

/// The same facet as it is seen from within.
Shape lining(Vec2 low, Vec2 high, Paint paint) {
    // Swapping the two points reverses the winding of the quad, which turns its visible face
    // towards the axis.
    return facet(high, low, paint);
}

// The corners run up the outside, inwards over the top, down the inside and back out below. This
// order makes every face look away from the solid; the modulo closes the loop from the last corner
// to the first.
Shape hoop(float radius, float thickness, float height, Paint paint) {
    const Vec2 corners[] = {{radius, 0}, {radius, height}, {radius - thickness, height}, {radius - thickness, 0}};
    Shape piece;
    for (int i = 0; i < 4; ++i) piece += facet(corners[i], corners[(i + 1) % 4], paint);
    return ringOf(piece, Sides);
}

Shape porthole(float radius) {
    const Shape side =
        ring(radius, radius * 1.3f, 1.2f, theme().trim, 14) + disc(radius, 0.8f, shining(theme().crystal), 14);
    // The half turn gives the window a second face, so it shows from inside the hall as well as
    // from outside.
    return side + side.yawed(180);
}

/// The lowest storey: the doorway in front, and windows on the meadow all round the back.
Shape hallWalls() {
    const Theme& colors = theme();
    const auto wall = [](float from, float to, Paint paint) {
        const Vec2 low{HullRadius, ShipFloor + from}, high{HullRadius, ShipFloor + to};
        return facet(low, high, paint) + lining(low, high, paint);
    };
    const Shape rib = block({1.3f, DoorHeight + 20, 2}, colors.stone).at(0, ShipFloor, -HullRadius + 0.2f);
    Shape walls;
    // Side 0 faces the front and is left out: that gap is the doorway. Sides 1, 2, 18 and 19 next
    // to it are stone, and 3 to 17 are glazed.
    for (int side = 1; side < Sides; ++side) {
        const bool glazed = side > 2 && side < Sides - 2;
        const Shape bay =
            wall(0, 6, colors.trim) + wall(6, DoorHeight, glazed ? glass(colors.crystal, 0.15f) : colors.stone);
        walls += bay.yawed(SideAngle * float(side));
        // Ribs cover the joints between bays, at half steps from 1.5 to 18.5. The joints at 0.5
        // and 19.5 border the doorway and get none.
        if (side > 1) walls += rib.yawed(SideAngle * (float(side) - 0.5f));
    }
    return walls;
}

Shape hull() {
    const Theme& colors = theme();
    const struct {
        Vec2 top;
        Color color;
    } bands[] = {
        {{HullRadius, 54}, colors.stone}, {{HullRadius, 60}, colors.trim},   {{42, 78}, colors.stone},
        {{41, 98}, colors.stone},         {{39, 118}, colors.stone},         {{38.3f, 123}, colors.trim},
        {{37.8f, 126}, colors.stone},     {{DeckRadius, Deck}, colors.trim},
    };
    Shape stave = facet({24, 6}, {37, 9}, colors.metal) + facet({37, 9}, {HullRadius, ShipFloor}, colors.trim);
    // The closed bands begin above the doorway's storey, which hallWalls() fills. Each band starts
    // at the top of the one before, so the table must stay in rising order.
    Vec2 low{HullRadius, ShipFloor + DoorHeight};
    for (const auto& [top, color] : bands) {
        stave += facet(low, top, color) + lining(low, top, color);
        low = top;
    }
    const Shape fin =
        plate({{41, 96}, {56, 70}, {72, 34}, {76, 1}, {69, 1}, {60, 24}, {41, 34}}, 1.8f, colors.trim, 0.8f);
    const Shape foot = lathe(8, {{6, 0}, {6, 1.5f}, {3.4f, 3}, {4.6f, 14}, {3.6f, 28}, {0, 42}}, colors.stone);
    Shape shape = mottled(ringOf(stave, Sides), 0.02f) + hallWalls() + cone(Sides, 20, 26, 7, colors.panel);
    // The half turn followed by the mirror flips only z, which gives the fin its other face in the
    // same place. Turning the ring of four by 45 degrees puts the fins on the diagonals, clear of
    // the doorway.
    shape += ringOf(fin + fin.yawed(180).scaled({-1, 1, 1}) + foot.at(73, 0), 4).yawed(45);
    // Fins stand at side 2.5, 7.5, 12.5 and 17.5, so the sides on both flanks of each are skipped.
    // That leaves 4 to 6, 9 to 11 and 14 to 16; the sides next to the front stay out through the
    // loop's bounds.
    for (int side = 2; side < Sides - 1; ++side)
        if (side % 5 != 2 && side % 5 != 3)
            shape += porthole(2.4f).at(0, 44, -HullRadius).yawed(SideAngle * float(side));
    shape += ringOf(porthole(3).at(0, 70, -HullRadius), Sides / 2) + porthole(4.6f).tilted(4).at(0, 97, -41.2f);
    return shape + hoop(HullRadius + 1, 2.4f, 1.6f, colors.trim).at(0, ShipFloor + DoorHeight);
}

/// The deck is open where the lift comes through.
Shape deck() {
    const Theme& colors = theme();
    const auto rim = [](int i) {
        // The half step puts these points at the corners between facets. Index 20 comes round to
        // the angle of index 0, so i + 1 needs no modulo.
        const Vec2 point = onCircle(DeckRadius + 1, SideAngle * (float(i) + 0.5f));
        return Vec3{point.x, 0, point.y};
    };
    // The hole has its own centre at the shaft but uses the direction of the rim point with the
    // same index, so the quads between the two circles do not cross.
    const auto hole = [&](int i) { return normalized(rim(i)) * (ShaftRadius - 2) + Vec3{0, 0, Shaft.z}; };
    Shape floor;
    for (int i = 0; i < Sides; ++i) {
        floor.addQuad(hole(i), rim(i), rim(i + 1), hole(i + 1), colors.path.shaded(i % 2 ? 0.92f : 0.86f));
        // The same quad in reverse order is the underside, seen from the hall.
        floor.addQuad(hole(i + 1), rim(i + 1), rim(i), hole(i), colors.stone);
    }
    const Shape baluster = block({0.4f, 5, 0.4f}, colors.metal).at(0, 0, 0.4f - DeckRadius);
    // Six struts carry the nose. Turned by 30 degrees they stand at 30, 90, 150 and so on, which
    // leaves the front and the back of the deck open.
    const Shape strut = tube({{0, 0, -DeckRadius}, {0, 17, -33}, {0, Nose - Deck, -28.5f}}, 1.3f, colors.stone);
    return floor + hoop(DeckRadius + 1.6f, 2.4f, 1.4f, colors.stone).at(0, -1) + ringOf(baluster, 2 * Sides) +
           hoop(DeckRadius, 0.7f, 0.5f, colors.trim).at(0, 5) + ringOf(strut, 6).yawed(30);
}

Shape nose() {
    const Theme& colors = theme();
    return lathe(Sides, {{0, 1}, {30.5f, 0}, {28.5f, 7}, {23.5f, 20}, {17.5f, 32}}, colors.stone) +
           lathe(Sides, {{17.5f, 32}, {10, 44}, {3, 53}, {0.6f, 57}, {0, 74}}, colors.trim) +
           hoop(31, 3, 2.4f, colors.trim).at(0, -1) + ball(1.8f, shining(Energy)).at(0, 68);
}

// Position relative to the shaft's foot for a lift value from 0 to 1: at 0.5 it is halfway up and
// turned by 90 degrees. Cabin and rails both use it, so they stay together if the path changes.
Spot liftAt(float value) {
    return Spot(0, LiftRise * value).yawed(180 * value);
}

/// Hoops of light, and the two rails that turn the lift round on its way up.
Shape shaft() {
    constexpr int Steps = 16;
    Shape shape;
    std::vector<Vec3> rail;
    for (int step = 0; step <= Steps; ++step) {
        const Spot spot = liftAt(float(step) / Steps);
        rail.push_back(spot.moved(ShaftRadius - 0.5f, 0).position);
        // Steps 3 to 15 get a hoop. The lowest ones would cross the entrance, and the last would
        // lie at deck level.
        if (step > 2 && step < Steps) shape += hoop(ShaftRadius, 0.5f, 0.5f, shining(Energy)).at(spot.position);
    }
    const Shape pane = facet({ShaftRadius, DoorHeight + 2}, {ShaftRadius, LiftRise}, glass(theme().crystal, 0.2f));
    const Shape rails = tube(rail, 0.6f, theme().trim);
    return shape + rails + rails.yawed(180) + ringOf(pane, Sides) +
           hoop(ShaftRadius + 0.5f, 1, 2, theme().trim).at(0, DoorHeight + 1);
}

Shape bunk() {
    const Theme& colors = theme();
    const Shape bed = block({14, 1, 6}, colors.metal) + block({10, 1.1f, 5.4f}, colors.trim).at(1.6f, 1) +
                      block({2.8f, 1.4f, 4.4f}, colors.ink).at(-5, 1);
    const Shape post = block({0.7f, 14, 0.7f}, colors.metal).at(7, 0);
    return bed.at(0, 2) + bed.at(0, 10) + (post.at(0, 0, -3) + post.at(0, 0, 3)).withMirror();
}

/// A model of a ringed world over a chart table.
Shape orrery() {
    return props::pedestal(5.5f, 4) + prism(8, 3.3f, 0.1f, shining(Energy.shaded(0.7f))).at(0, 5.5f) +
           (ball(1.9f, shining(theme().crystal), 2) +
            hoop(3.6f, 0.8f, 0.1f, shining(theme().ink)).rolled(20).tilted(-15))
               .at(0, 10);
}

Shape hall() {
    const Theme& colors = theme();
    // A prism has its corners where the walls have their middles, so half a side's turn lines the
    // floor up with the walls. Its top lies at height 0, the level on which the furniture stands.
    Shape shape = prism(Sides, HullRadius + 0.3f, 0.6f, colors.panel.shaded(1.9f)).yawed(SideAngle / 2).at(0, -0.6f);
    shape += ring(24, 40, 0.04f, colors.trim.shaded(0.85f), Sides).laidFlat().yawed(SideAngle / 2);
    // The flat layers grow in thickness, 0.04 for the ring, 0.08 for the path and 0.12 for the
    // lights, so that no two surfaces share a height and flicker where they overlap.
    shape += plate(10, 48, 0.08f, colors.path, 0).laidFlat().at(0, 0, -17);
    shape += rowOf(plate(0.4f, 2, 0.12f, shining(Energy), 0).laidFlat().at(4.3f, 0).withMirror(), 10, {0, 0, -34},
                   {0, 0, 3});
    for (float height : {30, 62})
        shape += (hoop(HullRadius - 1.5f, 5, 1.2f, colors.trim) + hoop(HullRadius - 6.4f, 0.4f, 0.5f, shining(Energy)) +
                  hoop(HullRadius - 6, 0.4f, 0.4f, colors.metal).at(0, 5))
                     .at(0, height + 11);
    shape +=
        bunk().at(Spot(27, 0, 22).facing(52)) + orrery().at(17, 0, 4) + buildings::crate().at(Spot(30, 0, 2).yawed(20));
    return shape + shaft().at(0, 0, Shaft.z);
}

/// A frame with rounded shoulders round a door that rises into the wall above.
Prop& hatch(Prop& ship, std::string_view frameName, std::string_view doorName, const Spot& spot) {
    // Half of the frame; its inner edge at 6 is half of DoorWidth. The door is larger than the
    // opening by 1 and 2, so its edges stay hidden, and it rises by 19.6. The door, not the frame,
    // is what the caller gets back.
    const Shape side = plate({{6, 0}, {9.5f, 0}, {9.5f, 19}, {6.5f, 24}, {0, 24}, {0, 19.5f}, {4, 19.5f}, {6, 17.5f}},
                             2.6f, theme().metal);
    const Shape front = side.withMirror() + plate(5, 0.7f, 2.8f, shining(Energy)).at(0, 21.8f);
    return ship.place(frameName, front.at(0, 0, -1.7f), spot)
        .place(doorName, props::door(DoorWidth + 1, DoorHeight + 2))
        .glides({0, DoorHeight - 0.4f, 0});
}

/// Returns the view from its back towards its doors.
View& buildLift(Scene& scene, Prop& ship) {
    constexpr float Front = 6.6f, LeafWidth = 4, LeafHeight = 17;
    const Theme& colors = theme();
    Shape cabin = prism(Sides, ShaftRadius - 1.4f, 1, colors.metal).at(0, -0.8f) +
                  ring(3, 3.5f, 0.05f, colors.trim).laidFlat().at(0, 0.2f);
    cabin += block({1, LeafHeight, 1}, colors.stone).at(LeafWidth + 0.5f, 0, Front - 0.8f).withMirror();
    cabin += block({2 * LeafWidth + 3, 1.4f, 2}, colors.trim).at(0, LeafHeight, Front - 0.5f);
    cabin += block({0.5f, 7, 0.5f}, colors.metal).at(2.9f, 0, 4.5f);
    // smoothStep softens the start and the stop. At the foot the cabin's doors face the back of
    // the ship, and visitors come in through its open rear; the half turn on the way up brings the
    // doors round to the portal.
    Prop& lift =
        ship.place("elevator", cabin, Shaft).moves([](float value) { return liftAt(smoothStep(0, 1, value)); });
    View& view = scene.view("camElevator", lift.world({0, 0, -6}).position, lift.world({0, 10.5f, Front}).position);
    lift.from(view);

    // Each leaf is 4 wide and centred 2 from the middle. Gliding 4 outwards takes the right one
    // from 0..4 to 4..8, which clears the whole opening.
    for (float side : {-1, 1}) {
        const Shape frame = rim(rectangle(LeafWidth, LeafHeight), 0.35f, 0.3f, colors.trim) +
                            plate(LeafWidth, 4, 0.2f, colors.stone).at(0, 2 - LeafHeight / 2);
        lift.place(side < 0 ? "elevatorDoorL" : "elevatorDoorR",
                   frame + plate(LeafWidth, LeafHeight, 0.05f, glass(colors.crystal, 0.2f), 0),
                   {side * LeafWidth / 2, LeafHeight / 2, Front})
            .glides({side * LeafWidth, 0, 0});
    }
    const Spot console{2.9f, 8.6f, 4};
    lift.decorate(props::panel({2, 3.8f}), console);
    // Button 0 is the lower one with its triangle turned to point down, button 1 the upper one
    // pointing up.
    for (int i = 0; i < 2; ++i) {
        const Spot spot = console.moved(0, i ? 0.9f : -0.9f);
        lift.place(numbered("elevatorButtonFrame", i), props::buttonFrame(0.65f), spot);
        lift.place(numbered("elevatorButton", i),
                   props::button(0.65f, glyphs::triangle(colors.panel).scaled(0.7f).rolled(i ? 0 : 180)), spot);
    }
    return view;
}

void buildPathStands(Scene& scene, Prop& ship, View& entrance) {
    View& view = scene.view("camBcross", ship.world({-6, ShipFloor, -12}).position,
                            ship.world({-28, ShipFloor + 12, 11}).position);
    entrance.zoom("zoomBcross", ship.world({-8.5f, ShipFloor, -9}).position);
    scene.via("zoomBcross", 0, entrance.world({0, 12, 10}).yawed(-18));
    buildFirstPaths(view, Spot(-6.7f, 0, 31).yawed(-10));
    view.zoom("zoomB1");
    buildSecondPaths(view, Spot(6.7f, 0, 31).yawed(10));
    view.zoom("zoomB2");
    // The first stand powers the second one's shutter.
    const Shape cable = stroke({{-6.2f, 28.5f}, {-5.4f, 23}, {5.4f, 23}, {6.2f, 28.5f}}, 0.4f, 0.1f, shining(Energy)) +
                        glyphs::triangle(shining(Energy)).scaled({2, 2, 4}).rolled(90).at(0, 23);
    // The cable is drawn upright and then laid on the floor, so its heights become distances from
    // the view. Its ends at 28.5 stop just short of the stands at 31; move them together.
    view.decorate(cable.laidFlat());
    scene.via("camB1Cinema", view.world({0, 12, 10}).position, view.world({6, 11, 31}).position);
}

void buildTop(Scene& scene, Prop& ship, View& inLift) {
    const props::Portal portal = props::portal(ship, Spot(0, Deck, -22).facing(south));
    portal.gate.decorate(nature::seedling().at(0, 1.4f) + prism(8, 1.8f, 1.5f, theme().trim), {-6.2f, 0, -7.6f});
    scene.via("zoomPortal", 0, ship.world(Spot(0, Deck + 12, 13).facing(south)));
    // These points are given in the ship's space, since the view's own coordinates were set with
    // the lift at the bottom. After the half turn the eye, 6 behind the cabin's middle, is at z 21
    // + 6 = 27.
    inLift.zoom("zoomPortal", ship.world({0, Deck, 0}).position, ship.world({0, Deck + 12, Shaft.z + 6}).position);
}

} // namespace

void buildShip(Scene& scene, Vec3 ground, View& approach) {
    constexpr float Landing = 12;
    Prop& ship = scene.place("spaceship", hull() + deck().at(0, Deck) + nose().at(0, Nose), ground).castsNoShadow();
    ship.place("spaceshipInterior", hall(), {0, ShipFloor}).castsNoShadow();
    // The stairs end where the landing begins, at z -54. The landing is 13 deep and ends at -41,
    // one unit inside the hull, so no gap shows at the sill.
    scene.decorate(buildings::stairs(13, ShipFloor, ShipStepsReach - HullRadius - Landing).at(0, 0, -ShipStepsReach) +
                       block({16, ShipFloor, Landing + 1}, theme().stone).at(0, 0, -HullRadius - Landing / 2 + 0.5f),
                   ground);

    View& atDoor = buildShipLock(hatch(ship, "DoorFooterShip", "DoorShip", {0, ShipFloor, 2 - HullRadius}));
    approach.zoom("zoomI2");
    scene.via("zoomI2", 0, ground + Vec3{0, 15, -ShipStepsReach - 6}, ground + Vec3{0, ShipFloor + 12, -HullRadius});

    const Vec3 floor = ground + Vec3{0, ShipFloor, 0};
    // Things placed through this view use its own space, which starts at z -36: the plant at 45
    // stands at ship z 9, beside the lift's door.
    View& entrance = scene.view("camInsideCross", floor + Vec3{0, 0, -36}, floor + Vec3{0, 16, 10});
    atDoor.zoom("zoomInsideCross", floor + Vec3{0, 0, -22});
    // The touch area has the size of the doorway and is moved from the spot on the floor towards
    // the opening, so a tap on the doorway counts.
    scene["zoomInsideCross"].touch({DoorWidth, DoorHeight, 1}, {0, 11, -12});
    entrance.place("note2", props::note(), Spot(14.6f, 6.7f, 38).yawed(20).tilted(12));
    entrance.place("pottedPlantAlt2", nature::pottedPlant(4).scaled(1.3f), {-11.5f, 0, 45});
    props::pot(entrance, "Pot31", {10, 0, 27});
    buildPathStands(scene, ship, entrance);

    View& atLift = buildLiftLock(hatch(ship, "DoorFooterI3", "DoorI3", Shaft + Vec3{0, 0, -ShaftRadius - 0.8f}));
    entrance.zoom("zoomI3");
    View& inLift = buildLift(scene, ship);
    atLift.zoom("zoomElevator", ground + Shaft + Vec3{0, 0.2f, 0});
    scene["zoomElevator"].touch({DoorWidth, DoorHeight, 1}, {0, 10, -6});
    buildTop(scene, ship, inLift);
}

} // namespace tolvane::meadow
