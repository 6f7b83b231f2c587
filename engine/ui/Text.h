#pragma once

#include "engine/ui/Image.h"

#include <string>

namespace engine {

/// Characters of the icon font can stand in any of them.
enum class Font { Sans, SansBold, Serif, SerifItalic };

enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

/// UTF-8 text in its object's rectangle. It lets the pointer through unless told otherwise.
class Text : public Graphic {
public:
    explicit Text(std::string text = {}, float size = 40, Color tint = Color::white)
        : text(std::move(text)), size(size) {
        color = tint;
        blocksPointer = false;
    }

    /// The room that it takes, in canvas units, laid out in its rectangle as it is now.
    Vec2 measure() const;

    std::string text;
    float size;
    Font font = Font::Sans;
    Alignment alignment = Alignment::MiddleCenter;
    bool wrap = true;
    bool shrinkToFit = false;
    float lineSpacing = 1;
    float letterSpacing = 0; ///< As a share of the size.
    Color shadow = Color::clear;
};

} // namespace engine
