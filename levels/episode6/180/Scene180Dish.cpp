/*
 * Builds the laser, the two beams that run from crystal to crystal and on to the collector, and
 * the tilting dish with its portal. Booms, collector and portal are placed on the dish, so the
 * motion given by tiltAt carries them along, and buildBeams asks the same function where the
 * collector is, which keeps beam and dish together. buildLaser works on a platform that its caller
 * hands in, and hangs barrel, beam and note flap on one ball.
 */
#include "levels/episode6/180/Scene180.h"

// The laser, the beams that the crystals pass on, and the Great Ear.
namespace tolvane::scene180 {
namespace {

using namespace solids;

// The dish is modelled round its axle as it ends up: facing south, with the portal on the ground before it.
constexpr float AxleHeight = 76, DishRadius = 70, SkyTilt = 23;
constexpr int Sectors = 24, Bands = 6;
// Both places are measured from the axle. The collector is 73 along it but just 9 off it, so the
// full turn of 23 degrees shifts it by about 3.6 units. The portal, much farther off, rises from
// 0.3 to about 32 above the ground.
constexpr Vec3 Collector{-73, 0, -9}, PortalPlace{0, -AxleHeight + 0.3f, -66};

/// A point of the bowl, `share` of the way from its middle to its rim.
Vec3 onBowl(float share, float angle) {
    const Vec2 point = onCircle(DishRadius * share, angle);
    // The depth grows with the square of the share, which makes a paraboloid open towards -z: z is
    // -9 in the middle, -13.5 halfway out and -27 at the rim.
    return {point.x, point.y, -9 - 18 * share * share};
}

// Value 0 is the full tilt of 23 degrees and value 1 is level; halfway, the eased curve gives
// 11.5. The dish and the beam's target both depend on this.
Spot tiltAt(float value) {
    return Spot().tilted(SkyTilt * (1 - smoothStep(0, 1, value)));
}

Shape bowl() {
    constexpr float Step = 360.0f / Sectors;
    constexpr Vec3 Behind{0, 0, 1};
    Shape shape;
    for (int sector = 0; sector < Sectors; ++sector) {
        const float from = Step * float(sector), to = from + Step;
        for (int band = 0; band < Bands; ++band) {
            const float inner = float(band) / Bands, outer = float(band + 1) / Bands;
            const Vec3 a = onBowl(inner, from), b = onBowl(outer, from), c = onBowl(outer, to), d = onBowl(inner, to);
            const Color color = band == 0 ? theme().trim : band == Bands - 1 ? theme().water : Snow;
            shape.addQuad(a, b, c, d, color.shaded(lerp(0.8f, 1, outer) - 0.05f * float(sector % 2)));
            // The back is the same quad one unit behind, its corners in reverse order so that it
            // faces the other way. In the innermost band a equals d, so both quads shrink to
            // triangles.
            shape.addQuad(d + Behind, c + Behind, b + Behind, a + Behind, theme().metal);
            shape += rod(a, b, 0.22f, theme().metal, 3);
        }
        shape += rod(onBowl(1, from), onBowl(1, to), 1.9f, theme().trim);
        if (sector % 2 == 0) shape += rod({0, 0, -2}, onBowl(0.8f, from) + Behind * 2, 0.7f, theme().trim, 4);
    }
    return shape + rod({0, 0, -9}, {0, 0, 12}, 5, theme().metal, 10);
}

/// The booms that carry the portal, the stays that hold them, and the spike in the bowl's middle.
Shape booms() {
    const Vec3 foot = PortalPlace + Vec3{11, 1.5f, 4};
    Shape side = rod(foot, onBowl(1, 165), 1.1f, theme().trim, 4) + rod(foot, onBowl(1, 120), 0.5f, theme().trim, 4);
    side += rod(PortalPlace + Vec3{5, 22, 1}, onBowl(1, 30), 0.3f, theme().metal, 4);
    const Shape spike =
        lathe(8, {{4, 0}, {1.2f, 8}, {0.7f, 22}, {2, 24}, {0, 28}}, theme().metal).tilted(-90).at(0, 0, -9);
    // Booms and stays are modelled on one side and mirrored. The spike and the sill lie across the
    // mirror plane and are added afterwards, or they would be doubled in place.
    return side.withMirror() + spike + box({4, 0.6f, 8}, theme().trim).at(PortalPlace + Vec3{0, 0.25f, -8});
}

Shape mount() {
    Shape shape = prism(8, 21, 3, theme().trim) + cone(8, 17, 6.5f, AxleHeight - 9, theme().stone).at(0, 3);
    shape += cone(8, 14.7f, 14.2f, 3, theme().trim).at(0, 20) + prism(8, 7.5f, 2, theme().trim).at(0, AxleHeight - 8);
    return shape + rod({-8, AxleHeight, 0}, {8, AxleHeight, 0}, 6.5f, theme().trim, 12);
}

Shape beam(float length) {
    return rod({}, {0, 0, length}, 0.45f, shining(Beam)) + rod({}, {0, 0, length}, 1, glow(Beam, 0.3f));
}

void buildBeams(Scene& scene, const Spot& axle) {
    scene.place("laserBeamI1", beam(distance(FirstCrystal, SecondCrystal)), Spot(FirstCrystal).lookingAt(SecondCrystal))
        .castsNoShadow();

    const auto target = [&](float value) { return axle * (tiltAt(value) * Collector); };
    constexpr float Squeeze = Level180::DishBeamScale.x / Level180::DishBeamScale.y;
    // The start scale shortens the beam by Squeeze, so it is modelled longer by the same factor:
    // at a ratio of 0.5, a gap of 100 would need a rod of 200. The gap is measured with the dish
    // at value 0; the motion after that turns the beam and leaves its length alone.
    scene.place("laserBeamI2", beam(distance(SecondCrystal, target(0)) / Squeeze), SecondCrystal)
        .orient(Vec3::right, Vec3::forward)
        .unit(Level180::DishBeamScale.y)
        .startsScaled({Squeeze, 1, 1})
        .castsNoShadow()
        .moves([&](float value) { return Spot().lookingAt(target(value) - SecondCrystal); });
}

/// The beam must hop from sign to sign, clear of those between.
Shape noteClue() {
    Shape clue = props::noteSign().scaled(0.8f).at(2.9f, 0);
    for (int step = 0; step < 3; ++step) {
        const float x = 1.5f * float(step - 1);
        clue += (ring(0.52f, 0.6f, 0.04f, theme().trim, 12) +
                 pillarSign(Level180::note3Order[step], theme().ink).scaled(0.8f))
                    .at(x, 0);
        const Shape hop = ring(0.56f, 0.68f, 0.04f, Beam, 20, -80, 70) +
                          glyphs::triangle(Beam).scaled(0.42f).rolled(160).at(0.6f, 0.17f);
        // With the signs at -1.5, 0 and 1.5, the hops stand at -0.75, 0.75 and 2.25, so the last
        // one leads to the note at 2.9.
        clue += hop.at(x + 0.75f, 0.65f);
    }
    return clues::plaque(clue.at(-0.6f, -0.35f), 0.3f);
}

} // namespace

Shape dishSign() {
    return ring(1.1f, 1.5f, 0.04f, theme().ink, 16, 70, 250).at(0.2f, 0.5f) +
           disc(0.28f, 0.04f, theme().ink).at(0, 0.8f) + glyphs::triangle().at(0.3f, -1.3f);
}

Shape beamDiagram() {
    constexpr Vec2 Laser{-3.2f, -2}, First{-2.2f, 0.8f}, Second{0.2f, 0.8f}, Dish{2.8f, 1.2f};
    const auto gem = [](Color color) { return glyphs::diamond(shining(color)).scaled({1, 1.7f, 3}); };
    const Shape diagram = stroke({Laser, First, Second, Dish + Vec2{-0.3f, 0.7f}}, 0.14f, 0.02f, shining(Beam)) +
                          disc(0.55f, 0.1f, theme().ink).at(Spot(Laser)) + gem(Beam).at(Spot(First)) +
                          gem(theme().water).at(Spot(Second)) + dishSign().at(Spot(Dish));
    return clues::plaque(diagram.at(-0.3f, 0));
}

void buildLaser(Prop& platform, const Spot& spot) {
    constexpr float Height = 8, Radius = 2.3f;
    const Shape fork =
        taperedBlock({0.7f, 2.4f, 2.4f}, 0.5f, theme().trim).at(Radius + 0.3f, Height - 3.2f).withMirror();
    platform.decorate(props::pedestal(Height - 3, 3) + fork, spot);
    View& view = platform.scene().view("camLaser", Spot(platform.world(spot.moved(0, 15, -17))).tilted(14));
    platform.decorate(noteClue().scaled(1.35f), spot.moved(0, 2.8f, -4.6f).tilted(40));

    const Shape grip = tube({{1.6f, 0, -1}, {2.7f, 0, -2.6f}}, 0.2f, theme().panel) +
                       rod({2.7f, -0.8f, -2.6f}, {2.7f, 1, -2.6f}, 0.36f, Accent, 8);
    const Shape barrel = rod({}, {0, 0, 6}, 0.8f, theme().metal, 10) +
                         rowOf(rod({}, {0, 0, 0.4f}, 1.1f, theme().trim, 10), 3, {0, 0, 3}, {0, 0, 5.4f});
    const Shape locker = box({2.7f, 3, 2}, theme().trim).at(0, 0, -1.5f);
    Prop& ball = platform
                     .place("laserBall", solids::ball(Radius, theme().stone, 2) + barrel + locker + grip.withMirror(),
                            spot.moved(0, Height))
                     .from(view);
    ball.place("laserBeam", props::laser(Beam, 0.2f), {0, 0, 1.5f})
        .castsNoShadow()
        .decorate(rod({}, {0, 0, 100}, 0.3f, shining(Beam)));

    // The note is on the inside of the flap, which folds down.
    const Shape flap = box({2.4f, 2.8f, 0.16f}, theme().panel) + props::noteSign().scaled(1.2f).at(0, 0, -0.08f);
    // The hinge, at -1.45, is just under the flap's lower edge at -1.4. The note is a child of the
    // flap and turned by 180 degrees to face the ball, so it comes into view as the flap falls.
    ball.place("note3Door", flap, {0, 0, -2.8f})
        .swings(-150, Vec3::right, {0, -1.45f, 0})
        .place("note3", props::note(), Spot(0, 0, 0.14f).tilted(180));
}

void buildDish(View& from) {
    Scene& scene = from.scene();
    const Spot axle = DishFoot + Vec3{0, AxleHeight, 0};
    scene.decorate(mount(), DishFoot);
    Prop& dish = scene.place("Satellite", bowl(), axle).moves(tiltAt);
    dish.place("SatelliteAntenna", booms());
    Shape collector = mottled(ball(4.2f, shining(theme().water)), 0.22f);
    // Subtracting Collector takes the rim points from the dish's frame into the collector's own,
    // in which this shape is built.
    for (float angle : {255, 270, 285}) collector += rod({}, onBowl(1, angle) - Collector, 0.6f, theme().trim, 4);
    dish.place("SatelliteLaserCollider", collector, Collector).touch({8, 8, 8}).from({});
    buildBeams(scene, axle);
    scene.via("camDishCinema", {-84, 62, 180}, {2, 56, 305});

    const props::Portal portal = props::portal(dish, PortalPlace);
    // The place on the ground below the portal at value 1. Paving and seedling belong to the
    // scene, not to the dish, so they stay when the portal swings away.
    const Vec3 berth = DishFoot + Vec3{0, 0, PortalPlace.z};
    scene.decorate(buildings::roundPaving(25, theme().path) +
                       rim(rectangle(29, 23), 0.7f, 0.3f, theme().trim).laidFlat(),
                   berth + Vec3{0, 0, -4});
    scene.decorate(nature::seedling(), berth + Vec3{-5.8f, 0, -9});
    from.zoom("zoomPortal", berth + Vec3{2, 0, -18});
    props::pot(portal.view, "Pot32", {7, 0, 19});
}

} // namespace tolvane::scene180
