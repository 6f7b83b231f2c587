/*
 * Plays elements forwards for on and backwards for off, and builds on that a single selection that
 * moves along a list. The index of the selection belongs to the caller and must be valid before
 * each move, because the old element is switched off first.
 */
#include "levels/common/Lights.h"

#include <algorithm>

namespace tolvane {

void switchTo(Element* light, bool on, float speed) {
    LevelBase::stampNow(light, on ? speed : -speed);
}

void lightFirst(Elements lights, int count) {
    for (int i = 0; i < std::ssize(lights); ++i) switchTo(lights[i], i < count);
}

void moveSelection(Elements elements, int& selected, int next) {
    switchTo(elements[selected], false);
    selected = next;
    switchTo(elements[selected], true);
}

void selectNext(Elements elements, int& selected) {
    // With three elements, 2 is followed by 3 % 3 = 0. The list must not be empty.
    moveSelection(elements, selected, (selected + 1) % int(elements.size()));
}

bool selectTapped(Elements elements, int& selected) {
    const int tapped = elements.focusedIndex();
    if (tapped < 0 || tapped == selected) return false;
    moveSelection(elements, selected, tapped);
    return true;
}

bool visibleAs(Elements elements, std::span<const int> pattern) {
    return std::ranges::equal(elements, pattern,
                              [](const Element* element, int on) { return element->visible == (on != 0); });
}

} // namespace tolvane
