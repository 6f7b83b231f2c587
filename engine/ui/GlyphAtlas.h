#pragma once

#include "engine/math/Geometry.h"
#include "engine/render/Held.h"
#include "engine/render/gl/Gl.h"
#include "engine/ui/Typeface.h"

#include <map>

namespace engine {

/// A texture of glyphs, each painted at the very size at which it is shown.
class GlyphAtlas {
public:
    /// Sizes and positions are told apart down to these parts of a pixel.
    static constexpr int SizeSteps = 2, ShiftSteps = 3;

    struct Key {
        Typeface* typeface;
        unsigned glyph;
        int size, shift; ///< In steps.

        auto operator<=>(const Key&) const = default;
    };

    struct Entry {
        Rect area; ///< In pixels from the pen.
        Rect source;
    };

    GlyphAtlas();

    GLuint texture() { return pixels.name(); }
    /// Paints the glyph if it is new. None when there is no room left for it.
    const Entry* find(const Key& key);
    void clear();

private:
    static constexpr int Side = 1024;

    void upload(int x, int y, int width, int height, int rowLength, const std::uint8_t* coverage);

    gl::Texture pixels;
    held::Share share{held::glyphBytes};
    std::map<Key, Entry> entries;
    // Glyphs stand side by side on shelves.
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
};

} // namespace engine
