#pragma once

#include "engine/math/Geometry.h"
#include "engine/ui/Text.h"

namespace engine {

/// Controls for developers' overlays, to be called in `onImmediatePass`. The pass runs once a step, and what it drew
/// is shown until the next. Rectangles are in pixels from the upper left corner.
class Immediate {
public:
    /// Understands <b>, <color=name or #rrggbb> and <size=pixels>.
    static void label(Rect rect, std::string_view richText, Alignment alignment = Alignment::UpperLeft);
    static bool button(Rect rect, std::string_view text);
    /// Returns the new state.
    static bool toggle(Rect rect, bool isOn, std::string_view text);

    static Vec2 pointer();
    /// Whether the primary button was released in this step and no control has taken the release yet.
    static bool hasRelease();
    static void consumeRelease();

    /// For the loop: forgets the last pass.
    static void beginPass();
};

} // namespace engine
