#include "engine/math/Functions.h"
#include "engine/math/Random.h"
#include "levels/episode6/193/Level193.h"
#include "levels/episode6/193/Scene193.h"

// The galaxy is modelled at its small size. It grows from a point before its heart, and that point is where the
// chamber then finds itself; afterwards it turns about the heart, and carries the planets past.
namespace tolvane::scene193 {
namespace {

constexpr int StarCount = 816, DustCount = 1400, Arms = 2;
constexpr float Radius = 7.5f;
/// From the point of growth.
constexpr Vec3 Heart{0, 1.15f, 4.6f}, GrownHeart = Heart * Level193::StarGrowth;
constexpr float TurnPerSecond = 2.6f;

constexpr Color Gold = Color::hex(0xffe9c4), Rose = Color::hex(0xf08ad0), Violet = Color::hex(0x7a58f0),
                Ice = Color::hex(0x8cc4ff);

/// The spiral is drawn on a wall, which leans back.
Spot discSpot() {
    return Spot(Heart).rolled(-24).tilted(36);
}

Quat turnAfter(float seconds) {
    return Quat::angleAxis(TurnPerSecond * seconds, discSpot().rotation * Vec3::forward);
}

/// The point of the small galaxy that lies at `offset` from the chamber so many seconds into the drift.
Vec3 passingAt(float seconds, Vec3 offset = {}) {
    return Heart + turnAfter(-seconds) * (offset / Level193::StarGrowth - Heart);
}

/// The bearing of the first arm at this share of the radius.
float armAngle(float share) {
    return 250 * maths::log(1 + 7 * share);
}

Color armColor(float share) {
    return share < 0.25f ? lerp(Gold, Rose, share * 4) : lerp(Rose, Violet, (share - 0.25f) * 3.5f);
}

/// The light of all the stars that are too faint to be told apart, in a mesh that winds with the arms.
Shape haze() {
    constexpr int Rings = 40, Sectors = 24;
    const auto setCorner = [](Shape::Triangle& face, int corner, int ring, int sector) {
        const float share = float(ring) / Rings, phase = 360.0f * float(sector) / Sectors;
        const Vec2 point = onCircle(Radius * share, armAngle(share) + phase);
        const float arm = maths::pow(0.5f + 0.5f * maths::cos(radians(phase * Arms)), 2.0f);
        const float clumps = 0.8f + 0.35f * noise(point * 1.4f, 193);
        const float light =
            (0.1f + 0.6f * arm * clumps) * (1 - share * share) + 0.45f * maths::exp(-share * share * 60);
        face.corners[corner] = {point.x, point.y, 0};
        face.colors[corner] = Color32::from(armColor(share).withAlpha(light));
    };
    Shape shape;
    for (int ring = 0; ring < Rings; ++ring) {
        for (int sector = 0; sector < Sectors; ++sector) {
            for (int half : {0, 1}) {
                Shape::Triangle face{{}, {}, Surface::Glow};
                setCorner(face, 0, ring + half, sector);
                setCorner(face, 1, ring + 1, sector + half);
                setCorner(face, 2, ring, sector + 1);
                shape.add(face);
            }
        }
    }
    return shape.at(discSpot());
}

Vec3 inArms(Random& random) {
    const float share = random.range(0.04f, 1);
    const float angle = armAngle(share) + 360.0f * float(random.below(Arms)) / Arms;
    return discSpot().moved(0, 0, -0.1f) *
           (Spot(onCircle(Radius * share, angle)).position + Vec3(random.inUnitBall()) * (0.35f + 0.55f * share));
}

/// Round the chamber's way, so that there are stars on every side, but well clear of it.
Vec3 alongTheWay(Random& random) {
    const float heading = random.range(25, 335);
    const Vec3 direction = Quat::euler(random.range(-50, 12), heading, 0) * Vec3::forward;
    return passingAt(7) + direction * random.range(3, 5.5f);
}

/// Stars are flat, and face the middle of the chamber's way.
Spot facingTheWay(Vec3 point) {
    return Spot(point).lookingAt(point * 2 - passingAt(7));
}

/// Clouds of colour for whoever turns away from the spiral.
Shape nebulae() {
    Shape shape;
    for (int i = 0; i < 5; ++i) {
        const Vec3 direction = Quat::euler(i % 2 ? -26 : -8, 80 + 50 * float(i), 0) * Vec3::forward;
        shape += halo(2.6f, i % 2 ? Rose : Violet, 0.22f).at(facingTheWay(passingAt(7) + direction * 5));
    }
    return shape;
}

Color starColor(Random& random) {
    constexpr Color Colors[] = {Color::white, Ice, Ice, Gold, Rose};
    return Colors[random.below(int(std::size(Colors)))];
}

void scatterStars(Prop& galaxy) {
    Random random(193);
    for (int star = 1; star <= StarCount; ++star) {
        const bool inArm = star % 5 < 3;
        const Spot spot = facingTheWay(inArm ? inArms(random) : alongTheWay(random));
        const float size = lerp(0.06f, 0.2f, maths::pow(random.range(0, 1), 4.0f)) * (inArm ? 1 : 0.8f);
        galaxy.place(numbered("Stars", star, 3), sparkle(size, starColor(random)), spot);
    }
    for (int speck = 0; speck < DustCount; ++speck) {
        const Shape dust = halo(0.022f, starColor(random), 1, 3);
        galaxy.decorate(dust, facingTheWay(inArms(random)));
    }
}

void placePlanets(Prop& galaxy) {
    const auto pass = [&](const char* name, const Shape& planet, float seconds, Vec3 offset) {
        // Each turns its day side to the chamber.
        galaxy.place(name, planet.scaled(1 / Level193::StarGrowth).turned(Quat::lookRotation(offset)),
                     Pose{passingAt(seconds, offset), turnAfter(-seconds)});
    };
    using namespace landforms;
    pass("PlanetEarth", planet(44, Color::hex(0x3f7fd8), Color::hex(0x6fb86a), 3), 1.5f, {40, 160, 260});
    pass("Planet00", moon(26, Color::hex(0xd8846c)), 4, {40, 25, 330});
    pass("Planet01", ringedPlanet(50, Color::hex(0xe0b0e8)), 8, {-30, 240, 380});
    pass("Planet02", moon(40, Ice), 6, {-330, 110, -90});
    pass("PlanetTolvane", planet(56, Color::hex(0x58c8c4), Color::hex(0xf0dca0), 6), 12.5f, {30, 50, 300});
}

Shape explosion() {
    Shape shape = halo(9, Rose, 0.7f, 24) + sparkle(11, Gold, 6) + sparkle(6, Ice, 6).rolled(30);
    for (float radius : {4.2f, 6.4f})
        shape +=
            solids::ring(radius, radius * 1.04f, 0.01f, glow(Ice, 0.4f), 48).tilted(32).turned(discSpot().rotation);
    return shape;
}

} // namespace

Shape halo(float radius, Color color, float strength, int sides) {
    const Color32 middle = Color32::from(color.withAlpha(strength)), edge = Color32::from(color.withAlpha(0));
    const auto corner = [&](int i) { return Spot(onCircle(radius, 360 * float(i) / float(sides))).position; };
    Shape shape;
    for (int i = 0; i < sides; ++i) shape.add({{{}, corner(i), corner(i + 1)}, {middle, edge, edge}, Surface::Glow});
    return shape;
}

Shape sparkle(float radius, Color color, int rays) {
    const Color32 root = Color32::from(lerp(color, Color::white, 0.7f)), tip = Color32::from(color.withAlpha(0.2f));
    const float width = radius * 0.11f;
    Shape ray;
    ray.add({{{-width, 0, 0}, {0, radius, 0}, {width, 0, 0}}, {root, tip, root}, Surface::Glow});
    Shape shape = halo(radius * 0.55f, color, 0.7f, 6);
    for (int i = 0; i < rays; ++i) shape += ray.rolled(360 * float(i) / float(rays));
    return shape;
}

Vec3 buildGalaxy(Scene& scene) {
    Prop& galaxy = scene.place("StarCtrl", haze() + halo(0.8f, Gold, 0.8f).at(Heart) + nebulae(), GalaxyHeart - Heart);
    galaxy.unit(Level193::SmallStarScale);
    galaxy.moves(
        [](float value) {
            const float seconds = std::max(value - Level193::GrownValue, 0.0f) / Level193::DriftSpeed;
            return Pose{GrownHeart, turnAfter(seconds)} * Pose{-GrownHeart, {}};
        },
        100);
    scatterStars(galaxy);
    placePlanets(galaxy);

    const Spot heart = galaxy.world(GrownHeart);
    scene.place("Explosion", explosion(), heart).unit(Level193::SmallExplosionScale);
    return heart.position;
}

} // namespace tolvane::scene193
