#include "screens/GameUISprites.h"

#include "engine/io/Picture.h"
#include "engine/math/Functions.h"
#include "screens/Style.h"

#include <algorithm>

namespace tolvane::sprites {
namespace {

constexpr int Pixels = 144;
constexpr Vec2 Leftwards{-1, 0}, Rightwards{1, 0}, Upwards{0, 1}, Downwards{0, -1};

// A shape is the distance from a point to its edge, negative inside. A picture runs from -1 to 1 both ways.

float ring(Vec2 point, float radius, float width) {
    return std::abs(length(point) - radius) - width / 2;
}

float stroke(Vec2 point, Vec2 from, Vec2 to, float width) {
    const Vec2 way = to - from;
    return distance(point, from + way * clamp01(dot(point - from, way) / dot(way, way))) - width / 2;
}

float chevron(Vec2 point, Vec2 direction, float tip, float arm, float width) {
    const Vec2 folded{dot(point, direction), std::abs(cross(direction, point))};
    return stroke(folded, {tip, 0}, {tip - arm, arm}, width);
}

Color over(Color ground, Color color, float coverage) {
    const float top = color.a * coverage, alpha = top + ground.a * (1 - top);
    return alpha > 0 ? lerp(ground, color, top / alpha).withAlpha(alpha) : ground;
}

Color filled(Color ground, Color color, float shape) {
    return over(ground, color, clamp01(0.5f - shape * Pixels / 2));
}

/// A light shape in a dark halo.
Color haloed(float shape, Color color = style::Ivory) {
    constexpr float HaloWidth = 0.11f;
    return filled(style::Night.withAlpha(smoothStep(0.75f, 0, shape / HaloWidth)), color, shape);
}

template <class Painter>
SpritePtr paint(Painter colorAt) {
    const auto coordinate = [](int pixel) { return (float(pixel) + 0.5f) / Pixels * 2 - 1; };
    Picture picture = Picture::filled(Pixels, Pixels);
    for (int y = 0; y < Pixels; y++)
        for (int x = 0; x < Pixels; x++) picture.at(x, y) = Color32::from(colorAt(Vec2{coordinate(x), -coordinate(y)}));
    return Sprite::from(std::move(picture));
}

// One shaft with a head at each end, the sign of a swipe: apart, the two heads and a dot between them read as
// buttons to press.
SpritePtr doubleArrow(Vec2 direction) {
    return paint([=](Vec2 point) {
        constexpr float Tip = 0.82f, Arm = 0.24f, Width = 0.09f;
        return haloed(std::min({chevron(point, direction, Tip, Arm, Width), chevron(point, -direction, Tip, Arm, Width),
                                stroke(point, direction * -Tip, direction * Tip, Width)}));
    });
}

SpritePtr drag(Vec2 direction) {
    return paint([=](Vec2 point) {
        return haloed(std::min(
            {length(point) - 0.26f, ring(point, 0.4f, 0.05f), chevron(point, direction, 0.82f, 0.22f, 0.09f)}));
    });
}

} // namespace

// Gaps in the ring show that the selected slot turns; a dark rim keeps it clear of a pale sky.
SpritePtr slot() {
    static const SpritePtr sprite = paint([](Vec2 point) {
        const float gaps = 0.07f - std::min(std::abs(point.x), std::abs(point.y));
        return haloed(std::max(ring(point, 0.84f, 0.16f), gaps), style::Amber);
    });
    return sprite;
}

SpritePtr backButton() {
    static const SpritePtr sprite = paint([](Vec2 point) {
        const Color disc = filled(style::Night.withAlpha(0), style::Night.withAlpha(0.69f), length(point) - 0.99f);
        return filled(disc, style::Ivory, chevron(point, Leftwards, 0.2f, 0.32f, 0.13f));
    });
    return sprite;
}

// An arrow that curls back over the top to the left, or mirrored to the right: the view turns back that way, and stays
// where it is.
SpritePtr backButtonRecentres(bool rightwards) {
    const auto draw = [](Vec2 point) {
        constexpr float Radius = 0.4f, Width = 0.13f, From = -20, To = 200;
        constexpr int Legs = 16;
        const Vec2 centre{0, 0.08f};
        const auto at = [&](float degrees) {
            return centre + Vec2{maths::cos(radians(degrees)), maths::sin(radians(degrees))} * Radius;
        };
        float curl = 1e9f;
        for (int leg = 0; leg < Legs; ++leg) {
            const float a = From + (To - From) * float(leg) / Legs, b = From + (To - From) * float(leg + 1) / Legs;
            curl = std::min(curl, stroke(point, at(a), at(b), Width));
        }
        const Vec2 onward{-maths::sin(radians(To)), maths::cos(radians(To))};
        const float head = chevron(point - at(To), onward, 0.1f, 0.26f, Width);
        const Color disc = filled(style::Night.withAlpha(0), style::Night.withAlpha(0.69f), length(point) - 0.99f);
        return filled(disc, style::Ivory, std::min(curl, head));
    };
    static const SpritePtr leftwards = paint(draw), mirrored = paint([&](Vec2 point) {
                                                        return draw(Vec2{-point.x, point.y});
                                                    });
    const SpritePtr& sprite = rightwards ? mirrored : leftwards;
    return sprite;
}

SpritePtr glow() {
    static const SpritePtr sprite =
        paint([](Vec2 point) { return style::Amber.withAlpha(smoothStep(1, 0, ring(point, 0.7f, 0.06f) / 0.26f)); });
    return sprite;
}

SpritePtr ellipses() {
    static const SpritePtr sprite = paint([](Vec2 point) {
        const float dots = std::min(length(point), length(Vec2{std::abs(point.x) - 0.66f, point.y})) - 0.16f;
        return filled(style::Steel.withAlpha(0), style::Steel, dots);
    });
    return sprite;
}

SpritePtr lookSideways() {
    static const SpritePtr sprite = doubleArrow(Rightwards);
    return sprite;
}

SpritePtr lookUpAndDown() {
    static const SpritePtr sprite = doubleArrow(Upwards);
    return sprite;
}

SpritePtr touch() {
    static const SpritePtr sprite =
        paint([](Vec2 point) { return haloed(std::min(length(point) - 0.3f, ring(point, 0.78f, 0.09f))); });
    return sprite;
}

SpritePtr tapRing() {
    static const SpritePtr sprite = paint([](Vec2 point) { return haloed(ring(point, 0.82f, 0.1f), style::Amber); });
    return sprite;
}

SpritePtr dragDown() {
    static const SpritePtr sprite = drag(Downwards);
    return sprite;
}

SpritePtr dragLeft() {
    static const SpritePtr sprite = drag(Leftwards);
    return sprite;
}

SpritePtr dragRight() {
    static const SpritePtr sprite = drag(Rightwards);
    return sprite;
}

// Drawn in the note's ink on its paper, leaning as a shovel leans on a wall, in a ring that says that it can be tapped:
// a grip across the top of the shaft, and a rounded blade at its foot.
SpritePtr shovel() {
    static const SpritePtr sprite = paint([](Vec2 point) {
        constexpr float Lean = 0.5f;
        const Vec2 along = normalized(Vec2{maths::sin(Lean), maths::cos(Lean)}), across{along.y, -along.x};
        const Vec2 p{dot(point, across), dot(point, along)};
        const float shaft = stroke(p, {0, -0.18f}, {0, 0.52f}, 0.1f);
        const float grip =
            std::min(stroke(p, {-0.17f, 0.6f}, {0.17f, 0.6f}, 0.1f), stroke(p, {0, 0.5f}, {0, 0.6f}, 0.07f));
        // The blade: square shoulders under the shaft, and a rounded point.
        const Vec2 b = p - Vec2{0, -0.36f};
        const float blade = std::max((length(Vec2{b.x / 0.2f, std::min(b.y, 0.0f) / 0.32f}) - 1) * 0.2f, b.y - 0.16f);
        const float shape = std::min({shaft, grip, blade});
        const Color ink = style::Ink;
        return filled(filled(Color::clear, ink.withAlpha(0.85f), ring(point, 0.88f, 0.07f)), ink, shape);
    });
    return sprite;
}

} // namespace tolvane::sprites
