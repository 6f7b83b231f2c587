#pragma once

#include "levels/common/Elements.h"

// Elements that are on or off: lamps, frames and whatever marks a selection.
namespace tolvane {

/// Sends the value towards 1 or towards 0. It can be called in every frame.
void switchTo(Element* light, bool on, float speed = 4);
/// The first `count` are on, and the others off.
void lightFirst(Elements lights, int count);

/// The light goes from the selected element to the one at `next`, which is then the selected one.
void moveSelection(Elements elements, int& selected, int next);
/// On to the one that follows, and from the last to the first.
void selectNext(Elements elements, int& selected);
/// On a tap on another than the selected one. True when the selection moved.
bool selectTapped(Elements elements, int& selected);

/// Whether the visible elements are exactly those whose entry in the pattern is not zero.
bool visibleAs(Elements elements, std::span<const int> pattern);

} // namespace tolvane
