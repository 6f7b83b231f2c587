/*
 * Images and text become quads of four kinds, which go to the batch in painting order. Shapes and
 * glyphs are worked out in screen pixels, so their transforms have the scale divided out again,
 * while plain and sprite quads keep the units of their place. Text is laid out into the one shared
 * layout and painted from it at once, since the next text replaces it. Glyphs come from an atlas
 * that may have to be emptied halfway, and the batch has to be flushed before that.
 */
#include "engine/ui/UiPainter.h"

#include <algorithm>

namespace engine {
namespace {

/// A rim so wide that it fills any shape.
constexpr float Solid = 1e5f;
/// How far a shadow falls, as a share of the text's size.
constexpr Vec2 ShadowOffset{0.02f, -0.05f};
constexpr Color RichTextShadow = Color::black.withAlpha(0.8f);

float pixelsPerUnit(const Affine& toScreen) {
    return length(toScreen.y.xy());
}

/// The three columns or rows of a rectangle with a border.
struct Slices {
    Slices(Rect rect, Vec2 border)
        : x{rect.x, rect.x + border.x, rect.max().x - border.x, rect.max().x}, y{rect.y, rect.y + border.y,
                                                                                 rect.max().y - border.y,
                                                                                 rect.max().y} {}

    static constexpr int Count = 9, Middle = 4;

    // Counts along the lower row first, then upwards, so 4 is the middle.
    Rect operator[](int i) const { return {x[i % 3], y[i / 3], x[i % 3 + 1] - x[i % 3], y[i / 3 + 1] - y[i / 3]}; }

    float x[4], y[4];
};

// The smaller of the two ratios wins: 50 by 50 in a room of 200 by 100 is doubled to 100 by 100
// and centred.
Rect fitted(Rect room, Vec2 size) {
    size = size * std::min(room.width / size.x, room.height / size.y);
    const Vec2 corner = room.center() - size / 2;
    return {corner.x, corner.y, size.x, size.y};
}

} // namespace

void UiPainter::paint(const Image& image, const Place& place) {
    // A sprite takes precedence: corners, outline and softness have no effect on it.
    if (image.shownSprite())
        paintSprite(image, place);
    else if (image.cornerRadius > 0 || image.outline > 0 || image.softness > 0)
        paintShape(image, place);
    else
        batch.add({QuadBatch::Kind::Plain, place.rect, image.color * place.tint}, place.toScreen);
}

void UiPainter::paintShape(const Image& image, const Place& place) {
    const float scale = pixelsPerUnit(place.toScreen);
    const Vec2 half = place.rect.size() * (scale / 2);
    const float shortHalf = std::min(half.x, half.y);
    // Also keeps a scale of zero from the division below.
    if (shortHalf <= 0) return;
    // A radius beyond half the shorter side is cut to it, which rounds that side off completely.
    const float radius = std::min(image.cornerRadius * scale, shortHalf);
    const float outline = image.outline * scale, softness = std::max(image.softness * scale, 1.0f);
    const QuadBatch::Shape shape{half - Vec2{radius, radius}, radius, outline > 0 ? outline : Solid, softness};

    const Vec2 center = place.rect.center();
    // A space with its origin in the shape's centre and one unit to the pixel, so each slice can
    // serve as both the quad's area and its source.
    const Affine toScreen = place.toScreen * Affine::from({center.x, center.y, 0}, {}, Vec3::one / scale);
    const Color color = image.color * place.tint;

    // Only the band along the edge needs the shape's shader. It reaches a pixel beyond, where the edge fades out.
    const float band = std::min(std::max({radius, outline + 1, softness}), shortHalf) + 1;
    // For 100 by 60 pixels with a radius of 8 and no outline, the band is 9 and the middle 84 by
    // 44. As the band is at most half the shorter side plus one, the middle never gets a negative
    // size.
    const Slices slices({-half.x - 1, -half.y - 1, 2 * half.x + 2, 2 * half.y + 2}, {band, band});
    for (int i = 0; i < Slices::Count; i++)
        if (i != Slices::Middle) batch.add({QuadBatch::Kind::Shape, slices[i], color, slices[i], {}, shape}, toScreen);
    // The middle of an outlined shape stays empty.
    if (outline <= 0) batch.add({QuadBatch::Kind::Plain, slices[Slices::Middle], color}, toScreen);
}

void UiPainter::paintSprite(const Image& image, const Place& place) {
    const Sprite& sprite = *image.shownSprite();
    const Texture* texture = sprite.texture.get();
    const Vec2 pixels{float(texture->width()), float(texture->height())};
    const Rect area = image.keepAspect ? fitted(place.rect, pixels) : place.rect;
    // Where the area is too small for both borders, they shrink to meet in the middle. The sources
    // keep the full border, so the corners are squeezed rather than cropped.
    const float border = std::min({sprite.border, area.width / 2, area.height / 2});

    const Slices areas(area, {border, border});
    const Slices sources({0, 0, 1, 1}, {sprite.border / pixels.x, sprite.border / pixels.y});
    for (int i = 0; i < Slices::Count; i++)
        batch.add({QuadBatch::Kind::Sprite, areas[i], image.color * place.tint, sources[i], texture}, place.toScreen);
}

void UiPainter::paint(const Text& text, const Place& place) {
    layout.layOut(text, place.rect);
    paintLetters(place, text.shadow);
}

void UiPainter::paintRichText(std::string_view richText, TextLayout::Style style, Alignment alignment,
                              const Place& place) {
    layout.layOutRichText(richText, style, place.rect, alignment);
    paintLetters(place, RichTextShadow);
}

void UiPainter::paintLetters(const Place& place, Color shadow) {
    // All shadows go first, so that none falls on a neighbouring letter.
    if (shadow.a > 0)
        for (const TextLayout::Letter& letter : layout.letters())
            paintLetter(letter, ShadowOffset * letter.size, shadow.withAlpha(shadow.a * letter.color.a) * place.tint,
                        place.toScreen);
    for (const TextLayout::Letter& letter : layout.letters())
        paintLetter(letter, {}, letter.color * place.tint, place.toScreen);
}

void UiPainter::paintLetter(const TextLayout::Letter& letter, Vec2 offset, Color color, const Affine& toScreen) {
    const float scale = pixelsPerUnit(toScreen);
    GlyphAtlas::Key key{letter.typeface, letter.glyph, int(std::lround(letter.size * scale * GlyphAtlas::SizeSteps)),
                        0};
    // Blanks have nothing to show, and neither has text smaller than about a pixel. A scale of
    // zero ends here too, before it is divided by.
    if (letter.character <= U' ' || key.size < GlyphAtlas::SizeSteps) return;

    const Vec2 pen = letter.pen + offset;
    Affine glyphToScreen{toScreen.x / scale, toScreen.y / scale, Vec3::forward, toScreen.point({pen.x, pen.y, 0})};
    // Upright text lies exactly on the screen's pixels, and the rest of its position is painted into the glyph.
    if (toScreen.x.y == 0) {
        Vec3& origin = glyphToScreen.origin;
        const float left = std::floor(origin.x);
        // Rounding down keeps the rest between 0 and 1 on the left of the screen's edge as well:
        // -0.25 becomes -1 and a rest of 0.75.
        key.shift = int((origin.x - left) * GlyphAtlas::ShiftSteps);
        origin = {left, std::round(origin.y), 0};
    }

    const GlyphAtlas::Entry* entry = atlas.find(key);
    if (!entry) {
        // Quads already waiting point at places in the atlas that are about to be used anew, so
        // they must be drawn first.
        batch.flush();
        atlas.clear();
        entry = atlas.find(key);
    }
    // A glyph that even the emptied atlas does not yield is left out.
    if (entry) batch.add({QuadBatch::Kind::Glyph, entry->area, color, entry->source}, glyphToScreen);
}

} // namespace engine
