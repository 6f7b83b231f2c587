/*
 * Small helpers that the button puzzles share: they ask whether elements still move, set their
 * highlights and start their animations in either direction. The versions for grids pass each row
 * on to those for lists.
 */
#include "puzzles/Buttons.h"

#include "core/LevelBase.h"

#include <algorithm>

namespace tolvane {

bool anyAnimating(const ElementList& elements) {
    // An empty list counts as standing still.
    return std::ranges::any_of(elements, LevelBase::isAnimating);
}

bool anyAnimating(const ElementGrid& elements) {
    return std::ranges::any_of(elements, [](const ElementList& row) { return anyAnimating(row); });
}

void highlightWithValue(const ElementList& elements, float highlight) {
    for (Element* element : elements) element->animateMaterialTo = highlight;
}

void highlightWithValue(const ElementGrid& elements, float highlight) {
    for (const ElementList& row : elements) highlightWithValue(row, highlight);
}

void restamp(Element* element, float direction) {
    LevelBase::unstamp(element);
    LevelBase::stampNow(element, direction);
}

void stampToOtherEnd(Element* element, float speed) {
    // A value of 0.7 goes back to 0, while one of 0.5 or less goes on to 1. This expects a
    // positive speed.
    LevelBase::stampNow(element, element->current > 0.5f ? -speed : speed);
}

} // namespace tolvane
