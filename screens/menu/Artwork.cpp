/*
 * Computes small pictures pixel by pixel, with no image files. A painter gets a point, measures
 * how far it lies outside each shape, and turns that distance into a soft edge through coverage,
 * laying colours over each other from back to front. Distances are in pixels, negative inside.
 * Nothing is kept between calls, so each call paints its picture again.
 */
#include "screens/menu/Artwork.h"

#include "engine/io/Picture.h"
#include "engine/math/Random.h"
#include "screens/Style.h"

namespace tolvane::artwork {
namespace {

struct Mood {
    std::uint32_t zenith, horizon, land;
};

constexpr Mood Moods[] = {
    {0x6fa8d6, 0xfbe3bd, 0x2f5d55}, {0x5c7fc4, 0xf6d9dc, 0x4a4f86}, {0xd98a6a, 0xfde7b0, 0x6b3f3a},
    {0x58aab8, 0xeef3c8, 0x36603a}, {0x4d86bd, 0xd4f0ea, 0x1f5468}, {0xd9a05b, 0xfcefcf, 0x84502f},
    {0x6d6aa8, 0xf7c3a1, 0x3d3357}, {0x27386b, 0x86a9cf, 0x182544}, {0xb56f94, 0xffdcb8, 0x523454},
};

/// Calls `colorAt` with the middle of each pixel, measured from the lower left corner.
template <class Painter>
SpritePtr paint(int width, int height, Painter colorAt) {
    Picture picture = Picture::filled(width, height);
    // Rows run downwards while y runs upwards: in a picture 240 high, row 0 gets y = 239.5 and the
    // last row 0.5.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.at(x, y) = Color32::from(colorAt(Vec2{float(x) + 0.5f, float(height - y) - 0.5f}));
    return Sprite::from(std::move(picture));
}

/// How much of a pixel a shape covers, by how far the pixel lies outside its edge.
float coverage(float outside) {
    // Fades over one pixel across the edge: 1 at -0.5, a half on the edge itself, 0 at 0.5.
    return clamp01(0.5f - outside);
}

float distanceToLine(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    // The clamp holds the nearest point between the two ends, which gives round caps. The ends
    // must differ, or this divides zero by zero.
    return distance(point, from + along * clamp01(dot(point - from, along) / dot(along, along)));
}

float outsideOfBox(Vec2 offset, Vec2 halfSize, float cornerRadius) {
    // Measures from a box shrunk by the corner radius, which is taken off again at the end. With
    // half size 22 by 28 and radius 6, the offset (22, 0) gives (6, -22), and so 6 + 0 - 6 = 0: on
    // the edge.
    const Vec2 beyond{std::abs(offset.x) - halfSize.x + cornerRadius, std::abs(offset.y) - halfSize.y + cornerRadius};
    return length(Vec2{std::max(beyond.x, 0.0f), std::max(beyond.y, 0.0f)}) +
           std::min(std::max(beyond.x, beyond.y), 0.0f) - cornerRadius;
}

/// A skyline of straight slopes.
class Ridge {
public:
    Ridge(Random& random, float level, float relief, float spacing) : spacing(spacing), shift(random.range(0, 2)) {
        // Even points are valleys at the level itself, odd ones peaks that rise by 0.2 to 1 times
        // the relief.
        for (std::size_t i = 0; i < heights.size(); ++i) heights[i] = level + relief * random.range(0.2f, 1) * (i % 2);
    }

    float heightAt(float x) const {
        const float place = x / spacing + shift;
        // Both index and index + 1 must stay within the ten heights, so x may not be negative and
        // place must stay below 9. The tightest ridge here reaches at most 240 / 44 + 2, about
        // 7.5.
        const auto index = std::size_t(place);
        return lerp(heights[index], heights[index + 1], place - float(index));
    }

private:
    float spacing, shift;
    std::array<float, 10> heights;
};

} // namespace

SpritePtr vista(int number) {
    constexpr int Side = 240;
    constexpr Vec2 Middle{Side / 2, Side / 2};
    constexpr float PortalRadius = 25, PortalRim = 5;

    const Mood& mood = Moods[number % std::size(Moods)];
    const Color zenith = Color::hex(mood.zenith), horizon = Color::hex(mood.horizon), land = Color::hex(mood.land);
    // Seeded by the number alone, so a vista looks the same each time. Adding or reordering draws
    // would change the pictures.
    Random random(number + 7);
    const Ridge ridges[] = {{random, 96, 62, 44}, {random, 70, 36, 62}, {random, 48, 14, 90}};
    const float portalX = random.range(85, 155);
    // Lifted by its radius, the portal stands on the front ridge.
    const Vec2 portal{portalX, ridges[2].heightAt(portalX) + PortalRadius};
    const Vec2 sun = random.inBox(Vec2{65, 150}, Vec2{175, 190});
    const float sunRadius = random.range(12, 27);

    Color hills[3];
    float crests[3][Side];
    for (int i = 0; i < 3; ++i) {
        // The share of land colour grows from 0.3 through 0.65 to 1, so nearer hills look darker
        // or stronger and the farthest melts into the sky.
        hills[i] = lerp(lerp(horizon, zenith, 0.45f), land, 0.3f + 0.35f * float(i));
        // A crest depends on x only, so it is worked out once per column, at the pixel's middle,
        // and not for each pixel.
        for (int x = 0; x < Side; ++x) crests[i][x] = ridges[i].heightAt(float(x) + 0.5f);
    }

    return paint(Side, Side, [&](Vec2 point) {
        Color color = lerp(horizon, zenith, inverseLerp(100, Side, point.y));
        const auto cover = [&color](Color with, float outside) {
            if (outside < 0.5f) color = lerp(color, with, coverage(outside));
        };
        cover(style::Ivory, distance(point, sun) - sunRadius);
        // The height above a slope is more than the distance to it, so it is scaled down; the edge
        // then softens over about 1.3 pixels.
        for (int i = 0; i < 3; ++i) cover(hills[i], (point.y - crests[i][int(point.x)]) * 0.75f);
        const float fromPortal = distance(point, portal) - PortalRadius;
        // A land disc of radius 30 under a horizon disc of radius 20 leaves a rim 10 wide, so the
        // order matters.
        cover(land, fromPortal - PortalRim);
        cover(horizon, fromPortal + PortalRim);
        return color.withAlpha(coverage(distance(point, Middle) - Middle.x + 1));
    });
}

SpritePtr notes(int found) {
    constexpr int Cell = 64;
    return paint(3 * Cell, Cell, [found](Vec2 point) {
        // Each note is 44 wide and centred at 24 of its 64 pixels, so it covers 2 to 46 and leaves
        // a gap of 20 before the next.
        const Vec2 offset{wrap(point.x, Cell) - 24, point.y - Cell / 2};
        const float outside = outsideOfBox(offset, {22, 28}, 6);
        // With two found, the first two cells show sheets and the third an outline, 3 pixels wide
        // and just inside the edge.
        if (int(point.x) / Cell >= found)
            return style::Mist.withAlpha(0.6f * coverage(std::abs(outside + 1.5f) - 1.5f));

        Color color = style::Paper;
        for (const float line : {-11.0f, 0.0f, 11.0f})
            color = lerp(color, style::Ink, 0.6f * coverage(distanceToLine(offset, {-11, line}, {11, line}) - 1.5f));
        return color.withAlpha(coverage(outside));
    });
}

SpritePtr checkBadge() {
    return paint(96, 96, [](Vec2 point) {
        const float fromTick =
            std::min(distanceToLine(point, {28, 47}, {42, 33}), distanceToLine(point, {42, 33}, {69, 62}));
        const Color color = lerp(style::Amber, style::Night, coverage(fromTick - 5));
        return color.withAlpha(coverage(distance(point, {48, 48}) - 47));
    });
}

} // namespace tolvane::artwork
