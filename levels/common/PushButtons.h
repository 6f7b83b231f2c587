#pragma once

#include "levels/common/Sounds.h"

// Buttons that go down for a moment, and buttons that the level moves itself.
namespace tolvane {

/// They click, and glow while they are down.
inline void initButtons(Elements buttons) {
    setActivateSound(buttons, AudioLib::T6_button);
    setHighlight(buttons, ButtonGlow);
}

/// Whether the tap is on this button, and the button is up.
inline bool tappedAtRest(const Element* button) {
    return button->focused && LevelBase::closeEnough(button->current, 0);
}

/// Sends the button down on a tap while it is up. True when it did.
inline bool pressButton(Element* button, float speed = 4) {
    if (!tappedAtRest(button)) return false;
    LevelBase::stampNow(button, speed);
    return true;
}

/// The same for any of them. Returns its index, or -1.
inline int pressAnyButton(Elements buttons, float speed = 4) {
    const int index = buttons.focusedIndex();
    return index >= 0 && pressButton(buttons[index], speed) ? index : -1;
}

/// Of these only one is down at a time: a tap on one that is up raises the others. Returns its index, or -1.
inline int chooseButton(Elements buttons, float speed = 4) {
    const int chosen = pressAnyButton(buttons, speed);
    if (chosen < 0) return -1;
    for (Element* other : buttons)
        if (other != buttons[chosen]) LevelBase::stampNow(other, -speed);
    return chosen;
}

/// Each of the buttons that has reached the bottom comes up again.
inline void springBack(Elements buttons, float speed = 4) {
    for (Element* button : buttons)
        if (LevelBase::closeEnough(button->current, 1)) LevelBase::stampNow(button, -speed);
}

/// Without its click.
inline void stampSilently(Element* element, float direction) {
    element->soundSkipPlays = 1;
    LevelBase::stampNow(element, direction);
    element->soundSkipPlays = 0;
}

} // namespace tolvane
