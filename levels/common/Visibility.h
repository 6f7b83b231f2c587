#pragma once

#include "levels/common/Elements.h"

#include <algorithm>

namespace tolvane {

/// Whether the visible elements are exactly those whose entry in the pattern is not zero.
inline bool visibleAs(Elements elements, std::span<const int> pattern) {
    return std::ranges::equal(elements, pattern,
                              [](const Element* element, int on) { return element->visible == (on != 0); });
}

} // namespace tolvane
