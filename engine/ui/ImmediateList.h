#pragma once

#include "engine/ui/Immediate.h"

#include <span>

namespace engine {

/// A control of the latest immediate-mode pass, waiting to be drawn.
struct ImmediateItem {
    enum class Kind { Label, Button, Toggle };

    Kind kind = Kind::Label;
    Rect rect; ///< From the upper left corner.
    std::string text;
    Alignment alignment = Alignment::UpperLeft;
    bool isLit = false; ///< A button that is held, or a toggle that is on.
};

std::span<const ImmediateItem> immediateItems();

} // namespace engine
