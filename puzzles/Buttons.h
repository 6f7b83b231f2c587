#pragma once

#include "core/SaveBlock.h"
#include "puzzles/Grid.h"

namespace tolvane {

bool anyAnimating(const ElementList& elements);
bool anyAnimating(const ElementGrid& elements);

/// Lets the highlight of each follow its value, up to `highlight` at 1.
void highlightWithValue(const ElementList& elements, float highlight);
void highlightWithValue(const ElementGrid& elements, float highlight);

/// Starts the animation anew, even where it already runs at this speed.
void restamp(Element* element, float direction);
/// Sends the value to the end that is further away.
void stampToOtherEnd(Element* element, float speed);

/// Lists a flag that is not kept in a `bool` of its own.
inline auto flagField(SaveBlock& block) {
    return [&block](auto&& item) {
        bool flag = item;
        block.field(flag);
        item = flag;
    };
}

} // namespace tolvane
