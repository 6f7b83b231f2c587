#pragma once

#include "engine/ui/Text.h"

#include <span>
#include <unordered_map>

struct FT_FaceRec_;

namespace engine {

/// One of the system's font files. Measures are in ems. A font that is not installed has no glyphs.
class Typeface {
public:
    struct Glyph {
        unsigned index = 0;
        float advance = 0;
    };

    /// A glyph's coverage, the top row first; valid until the next is painted.
    struct Bitmap {
        int width = 0, height = 0;
        int left = 0, top = 0; ///< Its upper left corner from the pen, with y up.
        int rowLength = 0;
        const std::uint8_t* pixels = nullptr;
    };

    // Every font is set on the same lines, so that they can be mixed.
    static constexpr float Ascent = 0.925f, LineHeight = 1.15f;

    /// The typeface that has this character in this font.
    static Typeface& of(Font font, char32_t character);

    explicit Typeface(std::string_view fileName);
    ~Typeface();
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;

    Glyph glyph(char32_t character);
    float kerning(unsigned leftGlyph, unsigned rightGlyph) const;
    /// `shift` moves it to the right by a part of a pixel.
    Bitmap paint(unsigned glyphIndex, float pixelSize, float shift);

private:
    FT_FaceRec_* face = nullptr;
    std::unordered_map<char32_t, Glyph> glyphs;
};

} // namespace engine
