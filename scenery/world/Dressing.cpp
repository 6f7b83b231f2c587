/*
 * Builds the ornaments that go on and around buildings, joining small solids into one Shape per
 * call. Wall pieces are modelled upright against z = 0 and face -z, while the kerb and the carpet
 * are drawn upright and then laid flat. Scattered pieces draw from a Random that lives only for
 * the call, so equal arguments under one theme give equal shapes. The order of those draws counts,
 * since an extra one changes everything after it.
 */
#include "scenery/world/Dressing.h"

#include "engine/math/Random.h"
#include "scenery/shapes/Solids.h"
#include "scenery/world/Buildings.h"
#include "scenery/world/Nature.h"
#include "scenery/world/Weathering.h"

namespace tolvane::dressing {
namespace {

using namespace solids;

/// A flat diamond that faces -z.
Shape lozenge(float width, float height, Color color) {
    Shape shape;
    shape.addQuad({0, height / 2, 0}, {width / 2, 0, 0}, {0, -height / 2, 0}, {-width / 2, 0, 0}, color);
    return shape;
}

} // namespace

// The line is cut into whole pieces of about 2.4, so 25 units give int(10.4) = 10 flags. Ends less
// than 2.4 apart give an empty shape, and the division by count is then never reached.
Shape bunting(Vec3 from, Vec3 to, Color third) {
    const Color colors[] = {theme().trim, theme().ink, third};
    const int count = int(distance(from, to) / 2.4f);
    // The sag, count * t * (1 - t), is zero at both ends and count / 4 in the middle, which is 2.5
    // for 10 flags. Cord and cloth both take their points from here, so they hang together.
    const auto point = [&](float flags) {
        const float t = flags / float(count);
        return lerp(from, to, t) + Vec3::down * (float(count) * t * (1 - t));
    };
    Shape shape;
    for (int i = 0; i < count; ++i) {
        const Vec3 a = point(float(i) + 0.15f), b = point(float(i) + 0.85f), tip = (a + b) / 2 + Vec3{0, -2, 0.3f};
        shape += rod(point(float(i)), point(float(i + 1)), 0.06f, theme().panel, 3);
        shape.addTriangle(a, b, tip, colors[i % 3]);
        shape.addTriangle(b, a, tip, colors[i % 3]);
    }
    return shape;
}

Shape creeper(float width, float drop, int seed, Color blossom) {
    Random random{std::uint64_t(seed)};
    Shape shape;
    for (float x = -width / 2; x <= width / 2; x += 0.9f) {
        // The last factor falls from 1 in the middle to 0.35 at the ends, so the creeper tapers to
        // both sides.
        const float length = drop * random.range(0.35f, 1) * (1 - std::abs(x) / width * 1.3f);
        for (float y = 0; y < length; y += 0.6f) {
            const bool blooms = random.range(0, 1) < 0.2f + 0.4f * y / length;
            const float size = lerp(1.6f, 0.8f, y / length);
            const Color shade = (blooms ? blossom : theme().foliage).shaded(random.range(0.85f, 1.15f));
            const auto [roll, tilt, depth, shift] = random.ranges({{-45, 45}, {5, 30}, {0.4f, 0.8f}, {-0.3f, 0.3f}});
            shape += lozenge(size * 0.75f, size, shade).rolled(roll).tilted(tilt).at(x + shift, -y, -depth);
        }
    }
    for (float x = 0.6f - width / 2; x < width / 2; x += 1.5f) {
        const Color shade = theme().foliage.shaded(random.range(0.9f, 1.1f));
        shape += ball(random.range(0.9f, 1.4f), shade, 0).at(x, 0.3f);
    }
    return shape;
}

Shape awning(float width, float reach, Color color) {
    // The count is odd, so both outer stripes take the main colour. A width of 12 gives 4 * 2 + 1
    // = 9 stripes.
    const int stripes = int(width / 3) * 2 + 1;
    const float stripe = width / float(stripes);
    Shape shape;
    for (int i = 0; i < stripes; ++i) {
        const Color cloth = i % 2 ? theme().ink : color;
        // Tilted by 30 degrees, the cloth's outer edge comes to half the reach down and 0.866 of
        // it out, which is where the half ring hangs as a scallop.
        shape += (box({stripe, 0.15f, reach}, cloth, 0).at(0, 0, -reach / 2).tilted(-30) +
                  ring(0, stripe / 2, 0.1f, cloth, 8, 90, 270).at(0, -reach / 2, -reach * 0.866f))
                     .at(stripe * (float(i) + 0.5f) - width / 2, 0);
    }
    return shape;
}

Shape sconce() {
    return plate(0.8f, 2.4f, 0.3f, theme().panel) +
           tube({{0, -0.8f, 0}, {0, -1, -1.5f}, {0, 0, -1.7f}}, 0.14f, theme().panel) +
           buildings::lantern().at(0, 0, -1.7f);
}

Shape frieze(float width, Color color) {
    const Vec3 end{width / 2 - 1.1f, 0, -0.36f};
    return plate(width, 1.6f, 0.3f, color, 0) +
           rowOf(lozenge(1.1f, 1.1f, theme().ink), int(width / 1.7f), {-end.x, 0, end.z}, end);
}

Shape roseWindow(float radius) {
    constexpr int Panes = 12;
    constexpr float Step = 360.0f / Panes;
    const Color colors[] = {theme().crystal, theme().blossom, theme().water};
    Shape shape = disc(radius, 0.3f, theme().panel, 24) + ring(radius * 0.95f, radius * 1.15f, 0.7f, theme().trim, 24) +
                  disc(radius * 0.2f, 0.4f, shining(buildings::Lamplight), Panes);
    // Even panes pair colours 0 and 2, odd ones 1 and 0. The 2 or 3 degrees left free at each side
    // let the disc behind show as bars.
    for (int i = 0; i < Panes; ++i)
        shape += (ring(radius * 0.26f, radius * 0.58f, 0.4f, shining(colors[i % 2]), 24, 3, Step - 3) +
                  ring(radius * 0.64f, radius * 0.9f, 0.4f, shining(colors[2 - i % 2 * 2]), 24, 2, Step - 2))
                     .rolled(Step * float(i));
    return shape;
}

Shape flowerBed(float width, float depth, int seed, Color blossom) {
    Random random{std::uint64_t(seed)};
    Shape shape = rim(rectangle(width, depth, 0.8f), 0.6f, 1.1f, theme().stone).laidFlat() +
                  block({width - 1, 0.8f, depth - 1}, theme().foliage.shaded(0.7f), 0);
    for (int i = 0; i < int(width * depth / 4); ++i) {
        const auto [across, deep] = random.ranges({{-0.5f, 0.5f}, {-0.5f, 0.5f}});
        const Vec3 at{across * (width - 2.4f), 0.8f, deep * (depth - 2.4f)};
        shape += (i % 3 == 0 ? ball(1.2f, theme().foliage.shaded(random.range(0.9f, 1.2f)), 0)
                             : nature::flowers(seed + i, i % 4 ? blossom : theme().ink))
                     .at(at);
    }
    return shape;
}

Shape runner(float width, float length, Color color) {
    // Drawn upright with its length along y, then laid down and moved so that it starts at the
    // origin. The pattern lies at 0.13 against the cloth's 0.08, so the two don't share a plane.
    const Shape carpet = plate(width, length, 0.08f, color, 0) +
                         rim(rectangle(width - 1, length - 1), 0.3f, 0.13f, theme().ink) +
                         rowOf(lozenge(1.8f, 2.8f, theme().ink), int(length / 5), {0, 3.5f - length / 2, -0.13f},
                               {0, length / 2 - 3.5f, -0.13f});
    return carpet.laidFlat().at(0, buildings::FloorTop, length / 2);
}

Shape bellGable() {
    const Shape bell = lathe(10, {{2, 0}, {1.4f, 0.9f}, {1.1f, 2.8f}, {0, 3.5f}}, theme().metal) +
                       ball(0.45f, theme().panel, 0) + rod({0, 3, 0}, {0, 5, 0}, 0.2f, theme().wood);
    // The arch is 9 + 3.6 = 12.6 high, which is where the roof sits. The bell's rod ends at 4.2 +
    // 5 = 9.2, just inside the stone above the opening.
    return buildings::arch(6, 9, 2.6f) + bell.at(0, 4.2f) + block({12, 1.2f, 2.8f}, theme().stone).at(0, 11.4f) +
           block({2.2f, 6, 2.2f}, theme().stone).at(4.7f, 5.6f).withMirror() +
           buildings::gableRoof(13, 3.6f, 4.4f).at(0, 12.6f);
}

} // namespace tolvane::dressing
