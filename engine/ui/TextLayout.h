#pragma once

#include "engine/math/Geometry.h"
#include "engine/ui/Typeface.h"

#include <vector>

namespace engine {

/// Breaks text into lines and places its glyphs. One layout is used again and again, so that it stops allocating.
class TextLayout {
public:
    struct Style {
        Font font = Font::Sans;
        float size = 0;
        Color color;
    };

    struct Letter {
        char32_t character;
        Typeface* typeface;
        unsigned glyph;
        float size;
        Color color;
        float kerning, advance; ///< Towards the letter before, and its own width.
        Vec2 pen;               ///< On the baseline, in the space of the rectangle.
    };

    /// Both replace what was laid out before.
    void layOut(const Text& text, Rect rect);
    void layOutRichText(std::string_view richText, Style style, Rect rect, Alignment alignment);

    std::span<const Letter> letters() const { return placed; }
    Vec2 size() const { return extent; }

private:
    struct Line {
        std::size_t begin, end;
        float width, textSize;
    };

    void append(std::string_view text, Style style);
    void shrink(float factor);
    void breakLines(float maxWidth);
    Line lineFrom(std::size_t begin, float maxWidth) const;
    void place(Rect rect, Alignment alignment);

    std::vector<Letter> placed;
    std::vector<Line> lines;
    float lineSpacing = 1, letterSpacing = 0;
    Vec2 extent;
    bool splitsWord = false;
};

} // namespace engine
