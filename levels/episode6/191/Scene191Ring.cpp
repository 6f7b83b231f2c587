/*
 * Builds the stone ring with its touchable targets, and the cannon with the views and the tablet
 * that belong to it. Level191::I1Correct drives both halves: buildRing uses it to draw the beam's
 * figure step by step, and orderClue draws the same path in small for the tablet that buildCannon
 * sets up. Both get their angles from targetPlace, so clue and ring cannot disagree about where a
 * target stands.
 */
#include "engine/math/Functions.h"
#include "levels/episode6/191/Scene191.h"

// The great ring with its six targets, and the cannon that is aimed at them.
namespace tolvane::scene191 {
namespace {

using namespace solids;

constexpr float InnerRadius = 45, OuterRadius = 60, TargetCircle = 51, TargetRadius = 10, RingDepth = 6;
constexpr float BallHeight = 8;
/// The crane reaches 7 degrees up and 20 down, so it rests this far above the ring's centre.
constexpr float RestElevation = 6.5f;

// Targets count from 0 here, at 30, 90 and so on up to 330 degrees, while the names of the placed
// props count from 1. The radius is free so that the clue can reuse the same angles.
Vec2 targetPlace(int target, float radius = TargetCircle) {
    return onCircle(radius, 30 + 60 * float(target));
}

Shape ringBody() {
    constexpr int Stones = 24;
    Shape half = ring(InnerRadius - 1.5f, InnerRadius + 1, 3, Obsidian, 48) +
                 ring(InnerRadius - 2.2f, InnerRadius - 1.4f, 1.5f, shining(Ember), 48);
    // Twenty-four stones of 15 degrees close the circle. The number must stay even, or two stones
    // of the same shade would meet where the ring closes.
    for (int stone = 0; stone < Stones; ++stone) {
        const Outline outline{onCircle(InnerRadius, 0), onCircle(InnerRadius, 15), onCircle(OuterRadius, 15),
                              onCircle(OuterRadius, 0)};
        half += plate(outline, RingDepth, theme().stone.shaded(stone % 2 ? 1 : 0.92f), 0.7f).rolled(15 * float(stone));
    }
    const Shape ray = plate({{-6, 48}, {6, 48}, {7, 62}, {0, 88}, {-7, 62}}, RingDepth + 1, theme().trim, 1) +
                      plate({{0, 54}, {2.2f, 62}, {0, 75}, {-2.2f, 62}}, RingDepth + 1.3f, shining(Ember), 0);
    const Shape spur = plate({{-7, 56}, {7, 56}, {0, 74}}, RingDepth - 1, Obsidian, 1);
    for (int i = 0; i < 6; ++i) half += ray.rolled(60 * float(i)) + spur.rolled(30 + 60 * float(i));
    // Only one face is modelled. The copy turned by 180 degrees gives the ring the same look from
    // behind.
    return half + half.yawed(180);
}

/// The ring in small, with the way of the beam from target to target.
Shape orderClue() {
    constexpr float Radius = 2.4f;
    Shape clue = ring(Radius - 0.2f, Radius + 0.2f, 0.01f, theme().trim, 24);
    for (int step = 0; step < Level191::TargetCount; ++step) {
        const Vec2 to = targetPlace(Level191::I1Correct[step], Radius);
        // The first target has none before it, so it gets the numeral and no arrow. Going on from
        // here would read I1Correct at index -1.
        if (step == 0) {
            clue += (plate(hexagon(0.75f), 0.1f, shining(Energy), 0) +
                     glyphs::numeral(1, theme().panel).scaled(0.85f).at(0, 0, -0.1f))
                        .at(Spot(to));
            continue;
        }
        // The direction has unit length, which lets the offsets below count in the clue's own
        // units. Two equal targets in a row would leave it without a direction.
        const Vec2 from = targetPlace(Level191::I1Correct[step - 1], Radius), way = normalized(to - from);
        // The arguments are x before y because the angle is measured from the y axis, along which
        // the triangle points before it is rolled: a way of (0, 1) gives 0 degrees and (1, 0)
        // gives 90.
        const Shape head =
            glyphs::triangle(shining(Energy)).scaled({0.7f, 0.9f, 2}).rolled(degrees(maths::atan2(way.x, way.y)));
        clue += plate(hexagon(0.5f), 0.1f, shining(Ember), 0).at(Spot(to)) + head.at(Spot(to - way * 0.95f)) +
                stroke({from, to - way}, 0.14f, 0.05f, shining(Energy));
    }
    return clue;
}

Shape cannonBall() {
    // The barrel is built upright and then tilted by 90 degrees to lie along z, the axis on which
    // buildCannon sets the beam.
    const Shape barrel = cone(6, 1.1f, 0.6f, 6.5f, theme().stone) + prism(6, 1.25f, 0.6f, theme().trim).at(0, 2.8f) +
                         prism(6, 0.95f, 0.6f, theme().trim).at(0, 5.9f);
    return ball(1.9f, Accent, 2) + barrel.tilted(90) + ring(0.7f, 1.05f, 0.4f, Obsidian, 6).at(0, 0, -1.6f);
}

} // namespace

void buildRing(Scene& scene) {
    Prop& gate = scene.place("PortalBig", ringBody(), Ring);
    gate.place("Cube", taperedBlock({64, 16, 22}, 0.75f, Obsidian), {0, -RingCentre.y - 8, 0});
    gate.place("PortalEnergyBig", props::portalEnergy().scaled(InnerRadius / 8)).castsNoShadow();
    // This faint disc takes touches over the whole ring, out to OuterRadius. It lies at -1, behind
    // the targets at -RingDepth, so that it does not cover them.
    gate.place("PortalColliderLaser", disc(OuterRadius, 0.1f, glow(Ember, 0.06f), 24), {0, 0, -1})
        .touchShape()
        .castsNoShadow();
    // These two have no shape of their own, only a box that takes touches on either side of the
    // ring.
    for (int side = 0; side < 2; ++side)
        gate.place(numbered("cliffCollider", side), {}, {side ? 69.0f : -69.0f, -63, 0}).touch({24, 36, 20});

    // The loop follows the solution and not the circle, because each trace needs the target before
    // it. I1Correct must hold each target once; a repeated one would give two props the same name
    // and leave another target out.
    for (int step = 0; step < Level191::TargetCount; ++step) {
        const int target = Level191::I1Correct[step];
        const Spot spot = Spot(targetPlace(target)).moved(0, 0, -RingDepth);
        gate.place(numbered("LaserTargetFrame", target + 1),
                   plate(hexagon(TargetRadius), 2, Obsidian) + rim(hexagon(TargetRadius), 1.8f, 2.6f, theme().ink),
                   spot)
            .touchShape();
        gate.place(numbered("LaserTarget", target + 1), plate(hexagon(4.6f), 3, shining(Ember), 1), spot);

        // The figure that the beam has drawn so far.
        Shape trace = plate(hexagon(7), 3.3f, shining(Energy), 1).at(spot);
        if (step > 0)
            trace += stroke({targetPlace(Level191::I1Correct[step - 1]), targetPlace(target)}, 1.2f, 0.2f, glow(Energy))
                         .at(0, 0, -RingDepth - 1.5f);
        // A trace has a lower bound only, so earlier ones stay: with I1Current at 3, three
        // hexagons and the two lines between them are lit. Its hexagon is wider and thicker than
        // the target, 7 and 3.3 against 4.6 and 3, and so hides it.
        showWhile(gate.attach("Trace", trace).castsNoShadow(), Level191::I1Current, step + 1);
    }
}

View& buildCannon(Scene& scene) {
    const Shape fork =
        plate({{-2, 4}, {2, 4}, {1, BallHeight + 1}, {-1, BallHeight + 1}}, 0.8f, theme().trim).yawed(-90);
    Prop& platform = scene.place("LaserPlatform",
                                 prism(6, 6.5f, 0.8f, theme().stone) + cone(6, 3.6f, 2.2f, 4, Obsidian) +
                                     prism(6, 3.5f, 0.9f, theme().stone).at(0, 3.8f) + fork.at(2, 0).withMirror(),
                                 Cannon);
    // The crane turns about the platform's axes. Upside down, they make the beam follow the finger.
    platform.orient(Vec3::up, Vec3::down, Vec3::right, Vec3::right);
    // The rest is worked out in the world, where the ring's centre is known, and only then brought
    // into the platform's space. Starting 6.5 degrees high makes the crane's reach even about the
    // centre: 6.5 + 7 = 13.5 above and 20 - 6.5 = 13.5 below.
    const Spot rest = Spot(CannonFoot + Vec3{0, BallHeight, 0}).lookingAt(RingCentre).tilted(-RestElevation);
    // The beam is a child of the ball, so it turns with the barrel and needs no aiming of its own.
    platform.place("LaserBall", cannonBall(), platform.local(rest))
        .place("laserBeam", props::laser(Energy, 0.2f), {0, 0, 2})
        .castsNoShadow();

    // Views take places in the world; this lets them be written as offsets from the platform, so
    // they follow if Cannon is moved.
    const auto at = [&](float x, float y, float z) { return platform.world({x, y, z}).position; };
    scene.view("camLaser", Spot(at(0, BallHeight + 6, -15)).lookingAt(RingCentre - Vec3{0, 24, 0}));
    scene.via("zoomLaser", 0, at(1, 13, -22), RingCentre);
    View& view = scene.view("camCrossLaser", at(0, 0, -36), at(-0.5f, 12, 0));
    view.zoomArea("zoomLaser", platform.world({0, 5, -4}), {8, 11, 3});

    const props::Tablet tablet = props::tablet({6.6f, 6.2f});
    const Spot tabletSpot = Spot(-5.9f, 0, 24).yawed(-15);
    const Shape carving = rowOf(plate(hexagon(0.7f), 0.15f, theme().trim), 3, {-2.2f, 5, -1}, {2.2f, 5, -1});
    view.place("LaserHint", tablet.shape + carving + orderClue().at(tablet.face), tabletSpot);
    return view;
}

} // namespace tolvane::scene191
