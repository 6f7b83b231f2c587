#pragma once

#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/QuadBatch.h"
#include "engine/ui/TextLayout.h"

namespace engine {

/// Turns shapes, sprites and text into quads. It lives as long as the graphics context.
class UiPainter {
public:
    /// A rectangle in a space of its own, and a colour that whatever is painted there is multiplied by.
    struct Place {
        Rect rect;
        Affine toScreen;
        Color tint;
    };

    void begin() { batch.begin(atlas.texture()); }
    void clipTo(std::optional<Rect> rect) { batch.clipTo(rect); }
    void end() { batch.end(); }

    void paint(const Image& image, const Place& place);
    void paint(const Text& text, const Place& place);
    void paintRichText(std::string_view richText, TextLayout::Style style, Alignment alignment, const Place& place);

private:
    void paintShape(const Image& image, const Place& place);
    void paintSprite(const Image& image, const Place& place);
    /// Paints the layout over a shadow, if that has any colour.
    void paintLetters(const Place& place, Color shadow);
    void paintLetter(const TextLayout::Letter& letter, Vec2 offset, Color color, const Affine& toScreen);

    QuadBatch batch;
    GlyphAtlas atlas;
    TextLayout layout;
};

} // namespace engine
