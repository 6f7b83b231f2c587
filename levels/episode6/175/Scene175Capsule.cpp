/*
 * Small helpers build the models out of simple solids, and two builders place them under names in
 * the roof's view and in the scene. Dish and beam share one aim, taken from the point where the
 * capsule waits, so they stay in line if either end is moved. Hull and petals each turn their
 * value into a pose against the same two marks: fall, bounce, then opening. That order holds only
 * while their values run together. The petals and the key are placed in the hull and travel with
 * it, while the balloon is placed in the scene and does not.
 */
#include "levels/episode6/175/Scene175.h"

// The control and the dish on the roof, and the capsule that they call down.
namespace tolvane::scene175 {
namespace {

using namespace solids;

// Hover takes its z from LandingGround because the fall moves only in x and y; with another z the
// capsule would miss the ring.
constexpr Vec3 DishPivot{7, 52, -8}, Hover{-26, 60, LandingGround.z};
/// The values at which the capsule touches down and begins to open.
constexpr float Touchdown = 0.42f, Opening = 0.6f;
constexpr float HullHeight = 3.6f, HullRadius = 3.3f;

// Stays at 0 before `from` and at 1 after `to`, so that phases can follow one another on a single
// value without disturbing each other.
float progress(float from, float to, float value) {
    return clamp01(inverseLerp(from, to, value));
}

/// A thin shell about y between two bearings, from a profile of radii and heights.
Shape shell(const std::vector<Vec2>& profile, float from, float to, int facets, Paint outside, Paint inside) {
    // Facets split the bearings evenly: from -60 to 60 in 4 facets, facet 1 lies at -30. A point
    // of radius 0 gives the same corner for each facet, which closes the shell in a tip.
    const auto corner = [&](std::size_t point, int facet) {
        const Vec2 around = polar(profile[point].x, lerp(from, to, float(facet) / float(facets)));
        return Vec3{around.x, profile[point].y, around.y};
    };
    Shape shape;
    for (int f = 0; f < facets; ++f)
        for (std::size_t p = 0; p + 1 < profile.size(); ++p) {
            // The same four corners are added twice in opposite order, so that each side of the
            // shell has a face and a paint of its own.
            shape.addQuad(corner(p, f), corner(p, f + 1), corner(p + 1, f + 1), corner(p + 1, f), outside);
            shape.addQuad(corner(p, f + 1), corner(p, f), corner(p + 1, f), corner(p + 1, f + 1), inside);
        }
    return shape;
}

/// Panels of two colours in turn, all round.
Shape gored(const std::vector<Vec2>& profile, int gores, Color first, Color second) {
    Shape shape;
    for (int i = 0; i < gores; ++i) {
        // The number of gores must be even, or two of one colour meet where the circle closes.
        const Color color = i % 2 ? first : second;
        shape += shell(profile, 0, 360 / float(gores), 1, color, color).yawed(360 * float(i) / float(gores));
    }
    return shape;
}

/// Looks along z.
Shape dish() {
    constexpr float Radius = 15, Depth = 5, Focus = 13;
    std::vector<Vec2> bowl;
    // A parabola raised by 2: halfway out, the radius is 7.5 and the height 3.25. The rim and the
    // feed below add the same 2 to their heights.
    for (float t : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) bowl.push_back({Radius * t, 2 + Depth * t * t});
    Shape shape =
        gored(bowl, 20, theme().ink, theme().ink.shaded(0.88f)) + cone(10, 2, 4.5f, 4, theme().trim).at(0, -1.8f);
    shape += ring(Radius - 0.5f, Radius + 0.5f, 0.8f, theme().metal).laidFlat().at(0, Depth + 1.7f);
    std::vector<Vec3> rib;
    for (Vec2 point : bowl) rib.push_back({0, point.y - 0.45f, point.x});
    shape += ringOf(tube(rib, 0.35f, theme().metal, 4), 10);
    shape += ringOf(rod({0, Depth + 2, Radius - 0.5f}, {0, Focus + 2, 0}, 0.22f, theme().metal), 3);
    shape += (ball(1.3f, theme().trim) + ball(0.8f, shining(Energy)).at(0, 1)).at(0, Focus + 2);
    return shape.tilted(90);
}

// Modelled in the hull's coordinates, so both are placed at Hover: the ropes start at 9.6, just
// under the tip of the nose at 3.6 + 6.1 = 9.7.
Shape balloon() {
    const std::vector<Vec2> profile{{1.5f, 15}, {5, 19}, {8.6f, 24}, {9.6f, 28.5f}, {8.2f, 33}, {4.6f, 36}, {0, 37}};
    return gored(profile, 12, theme().ink, theme().blossom.shaded(0.8f)) +
           prism(8, 1.7f, 0.8f, theme().metal).at(0, 14.4f) +
           ringOf(rod({0, 9.6f, 0}, {0, 14.5f, 1.5f}, 0.12f, theme().metal, 3), 3);
}

// The feet stand at height 0, so the capsule's position is that of the ground under it. The petals
// and the key are set from HullHeight.
Shape hull() {
    const Shape leg =
        rod({0, 2.6f, 2.4f}, {0, 0.2f, 4}, 0.25f, theme().metal) + prism(6, 0.7f, 0.3f, theme().trim).at(0, 0, 4);
    return lathe(12, {{1, 0.8f}, {2.6f, 1.8f}, {HullRadius, HullHeight - 0.5f}}, theme().trim) +
           prism(12, HullRadius + 0.15f, 0.5f, theme().metal).at(0, HullHeight - 0.5f) + ringOf(leg, 3) +
           ring(1.5f, 2, 0.05f, shining(Energy), 12).laidFlat().at(0, HullHeight) +
           cone(6, 0.8f, 0.25f, 1.3f, theme().metal).at(0, HullHeight);
}

/// A third of the nose, on the side of z.
Shape petal() {
    // Begins at the hull's radius and ends at 0, so that three petals close the nose. Four facets
    // over 120 degrees are 30 each, as wide as the hull's twelve sides.
    const std::vector<Vec2> profile{{HullRadius, 0}, {3.2f, 1.8f}, {2.5f, 3.8f}, {1.3f, 5.4f}, {0, 6.1f}};
    return shell(profile, -60, 60, 4, theme().metal.shaded(1.25f), theme().trim) +
           (disc(0.8f, 0.3f, theme().trim, 10) + disc(0.55f, 0.4f, shining(Energy), 10)).at(0, 1.6f, -3).yawed(180);
}

} // namespace

void buildSatelliteControl(View& roof, const Spot& spot) {
    // Groove and handle both take this travel, so the handle stays within its slot.
    constexpr Vec2 Pull{0, -2.6f};
    const Spot face = Spot(0, 6.2f, 0).tilted(35);
    Prop& control = roof.place(
        "SateliteCtrl0",
        block({12, 0.8f, 7}, theme().trim) + taperedBlock({10, 5, 3.4f}, 0.85f, theme().stone).at(0, 0, 1.4f), spot);
    const Shape dishSign = ring(0.5f, 0.68f, 0.05f, theme().ink, 20, 100, 260).at(0, 0.3f) +
                           ring(0.3f, 0.38f, 0.05f, theme().ink, 20, -45, 45) +
                           ring(0.55f, 0.63f, 0.05f, theme().ink, 20, -40, 40) + disc(0.12f, 0.05f, theme().ink, 8);
    control.decorate(box({11.4f, 7.2f, 1.4f}, theme().stone).at(0, 0, 0.9f) + props::panel({10.4f, 6.2f}) +
                         dishSign.at(0, 2.2f),
                     face);
    for (int i = 0; i < 2; ++i) {
        const float side = i == 0 ? -1 : 1;
        const Spot bay = face.moved(3.7f * side, -0.6f), top = face.moved(1.3f * side, 0.7f);
        Model socket = props::socket(rectangle(1.7f, 3.3f, 0.3f));
        socket.shape += glyphs::symbol(10, theme().metal).at(0, 0, -0.04f);
        control.place(numbered("Battery", i) + "Target", socket, bay);
        // It comes in from far enough before the socket that it stops on the socket's floor, and not through it.
        control.place(numbered("BatteryPlaced_", i), props::battery().shape, bay.moved(0, 0, -1.9f)).glides({0, 0, 1});
        // The leads run from the battery to the lever, and from the lever's upper end to the dish
        // sign at height 2.2; `side` mirrors them.
        const Shape leads =
            stroke({{2.6f * side, -0.6f}, {1.4f * side, -0.6f}}, 0.12f, 0.02f, theme().metal) +
            stroke({{1.3f * side, 0.7f}, {1.3f * side, 2.2f}, {0.85f * side, 2.2f}}, 0.12f, 0.02f, theme().metal);
        control.decorate(leads, face);
        // The control itself has the name with 0, so the grooves count from 1 while their handles
        // count from 0.
        control.place(numbered("SateliteCtrl", i + 1), props::groove(Pull), top)
            .place(numbered("SateliteHandle_", i), props::handle(Pull, {1.6f, 1.1f}));
    }
}

void buildCapsule(Scene& scene, View& mound) {
    const Spot aim = Spot(DishPivot).lookingAt(Hover + Vec3{0, 6, 0});
    const float mastHeight = DishPivot.y - RoofHeight;
    scene.decorate(dish(), aim);
    scene.decorate(prism(10, 6, 2, theme().trim) + buildings::pylon(mastHeight - 2, 7) +
                       ball(2.8f, theme().metal).at(0, mastHeight - 0.5f),
                   {DishPivot.x, RoofHeight, DishPivot.z});
    // The beam starts in the glowing ball of the feed, 13 + 2 + 1 = 16 from the pivot, and runs
    // far beyond the capsule.
    const Vec3 start{0, 0, 16}, end{0, 0, 900};
    scene
        .place("laserBeam",
               rod(start, end, 0.45f, glow(Color::white), 8) + rod(start, end, 1.4f, glow(Energy, 0.45f), 8), aim)
        .castsNoShadow();

    // The capsule waits so far overhead that the mound's view cannot reach the tap target that it carries.
    Prop& capsule = scene.place("CapsuleAnim_0", hull(), Hover).moves([](float value) {
        const float fallen = progress(0, Touchdown, value), bounce = progress(Touchdown, Opening, value);
        const Vec3 way = LandingGround - Hover;
        // Even sideways and quadratic downwards, as in a free fall: at 0.21 the offset is 8.5
        // across and 16.6 down. The bounce term is 0 at both its ends, so the path has no jump,
        // and it peaks at 1.5 when the value is 0.51.
        return Vec3{way.x * fallen, way.y * fallen * fallen + 6 * bounce * (1 - bounce), 0};
    });
    scene.place("CapsuleAnim_4", balloon(), Hover).glides({-25, 45, -10});
    for (int i = 0; i < 3; ++i)
        capsule.place(numbered("CapsuleAnim_", i + 1), petal(), Spot(0, HullHeight).yawed(120.0f * float(i)))
            .moves([](float value) {
                const Vec3 hinge{0, 0, HullRadius};
                // Read from the right: the hinge goes to the origin, the petal turns, and the
                // hinge goes back, so the foot stays on the rim. At 0.8 the petal is half open, at
                // 40 degrees.
                return Pose{hinge, Quat::euler(80 * smoothStep(0, 1, progress(Opening, 1, value)), 0, 0)} *
                       Pose{-hinge, {}};
            });
    // Set by Hover and not placed in the capsule, so it does not follow the fall.
    mound.zoomArea("zoomCapsule", Hover + Vec3{0, 4, 0}, {9, 8, 6});

    View& close = scene.view("camCapsule", LandingGround + Vec3{-1, -1, -23.5f}, LandingGround + Vec3{0, 9, 0});
    capsule.place("PortalKeyPickup", props::portalKey(), {0, HullHeight + 2.4f, 0})
        .item(Level175::itemKinds[Level175::Items::PortalKey])
        .from(close);
    // Unlike the close view, these points are not derived from LandingGround and must be changed
    // with it.
    scene.via("capsuleCinema", {-30, 4, -152}, {-12, 24, -85});

    const Shape beacon = prism(6, 0.5f, 0.9f, theme().metal) + ball(0.4f, shining(Energy)).at(0, 1.1f);
    // The feet reach 4 + 0.7 = 4.7 from the middle, inside the ring at 5, and the beacons stand
    // outside it at 6.7.
    scene.decorate(prism(16, 7.5f, 0.25f, theme().rock) + ring(5, 5.6f, 0.32f, theme().ink, 16).laidFlat() +
                       ringOf(beacon.at(0, 0.2f, 6.7f), 8),
                   LandingGround);
}

} // namespace tolvane::scene175
