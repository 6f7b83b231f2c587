#include "engine/math/Functions.h"
#include "engine/math/Random.h"
#include "scenery/props/Fixtures.h"

namespace tolvane::props {
namespace {

constexpr int ProfilePoints = 6;
/// Radius and height, from the foot to the lip.
constexpr Vec2 Profiles[][ProfilePoints] = {
    {{0.9f, 0}, {1.7f, 1.3f}, {1.85f, 2.3f}, {1.5f, 3.3f}, {0.7f, 4.1f}, {1, 4.8f}},
    {{1.1f, 0}, {1.9f, 0.9f}, {2.05f, 1.6f}, {1.9f, 2.2f}, {1.3f, 2.8f}, {1.5f, 3.2f}},
    {{0.8f, 0}, {1.2f, 1.6f}, {1.5f, 3.2f}, {1.4f, 4.1f}, {0.6f, 5}, {0.85f, 5.9f}},
};
constexpr int GlazedBand = 2;
constexpr int LeastSides = 8;

/// The wall between two angles, closed all round so that it still looks solid when it lies on the ground.
Shape shard(std::span<const Vec2> profile, float from, float to, int facets) {
    const auto corner = [&](int point, int facet, bool inner) {
        const Vec2 around =
            onCircle(profile[point].x - (inner ? 0.18f : 0), lerp(from, to, float(facet) / float(facets)));
        return Vec3{around.x, profile[point].y, around.y};
    };
    const Color clay = lerp(Color::hex(0xb9714f), theme().stone, 0.25f), inside = clay.shaded(0.55f);
    Shape shape;
    for (int f = 0; f < facets; ++f) {
        for (int p = 0; p + 1 < ProfilePoints; ++p) {
            const Color color = p == GlazedBand ? theme().crystal : clay.shaded(p == 0 ? 0.85f : 1);
            shape.addQuad(corner(p, f, false), corner(p, f + 1, false), corner(p + 1, f + 1, false),
                          corner(p + 1, f, false), color);
            shape.addQuad(corner(p, f + 1, true), corner(p, f, true), corner(p + 1, f, true),
                          corner(p + 1, f + 1, true), inside);
        }
        constexpr int Lip = ProfilePoints - 1;
        shape.addQuad(corner(Lip, f, false), corner(Lip, f + 1, false), corner(Lip, f + 1, true), corner(Lip, f, true),
                      clay);
    }
    return shape;
}

/// Topples outwards within half a second and comes to rest on its back.
void scatter(Prop& piece, float heading, Random& random) {
    const Quat outwards = Quat::euler(0, heading, 0);
    const float reach = random.range(0.2f, 1.4f), twist = random.range(-60, 60), fall = random.range(84, 96);
    piece.moves(
        [&](float value) {
            const float t = clamp01(value * 2.2f);
            const Vec3 foot = outwards * Vec3{0, 1.25f * t + 0.8f * maths::sin(t * Pi), reach * t};
            return Pose{foot, outwards * Quat::euler(fall * t * t, twist * t, 0) * outwards.inverse()};
        },
        20);
}

} // namespace

Prop& pot(Place& place, std::string_view name, const Spot& spot) {
    // "Pot10" and "Pot11" are two of the first form.
    const std::size_t digit = name.find_first_of("123456789");
    const auto& profile = Profiles[digit == name.npos ? 0 : (name[digit] - '1') % std::size(Profiles)];
    const float height = profile[ProfilePoints - 1].y;
    Prop& whole = place.place(name, solids::prism(LeastSides, profile[0].x, 0.15f, theme().trim), spot);
    whole.touch({4.2f, height, 4.2f}, {0, height / 2, 0}).breakable();

    const int count = int(whole.children().size());
    Random random(name.back());
    for (int i = 0; i < count; ++i) {
        const float from = 360.0f * float(i) / float(count), to = 360.0f * float(i + 1) / float(count);
        const Prop& child = *whole.children()[i];
        Prop& piece = whole.place(child.path(), shard(profile, from, to, (LeastSides + count - 1) / count));
        scatter(piece, (from + to) / 2, random);
        for (const Prop* splinter : piece.children()) piece.place(splinter->path());
    }
    return whole;
}

} // namespace tolvane::props
