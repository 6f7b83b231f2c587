/*
 * Each tap on a resting key flips its entry in a table of pressed flags, runs the key's animation
 * forwards or backwards, and compares the whole table with the registered patterns.
 */
#include "puzzles/GridInputPuzzle.h"

#include "core/LevelBase.h"
#include "puzzles/Buttons.h"
#include "puzzles/SaveFields.h"

#include <algorithm>

namespace tolvane {

GridInputPuzzle::GridInputPuzzle(ElementGrid keys)
    : buttons(std::move(keys)),
      buttonPressed(mapped(buttons, [](const Element* key) { return int(key->current == 1); })) {
    highlightWithValue(buttons, 1);
}

void GridInputPuzzle::Process(InteractionEventType type) {
    if (type != InteractionEventType::Up || !usable || solved) return;
    const std::optional<Cell> cell = focusedCell(buttons);
    if (!cell) return;
    Element* key = buttons[cell->y][cell->x];
    if (LevelBase::isAnimating(key)) return;

    int& pressed = buttonPressed[cell->y][cell->x];
    pressed = !pressed;
    LevelBase::stampNow(key, pressed ? buttonAnimationSpeed : -buttonAnimationSpeed);
    // Process takes no more taps once this is true, so a match stays.
    solved = std::ranges::count(solutions, buttonPressed) > 0;
}

bool GridInputPuzzle::IsSolved() const {
    // The match is found at the tap, but it is reported only when the keys are at rest.
    return solved && !anyAnimating(buttons);
}

void GridInputPuzzle::fields(SaveBlock& block) {
    block.field(usable);
    block.grid(buttons, fixedField(block));
    fixedField(block)(columnCount(buttons), rowCount(buttons));
    block.grid(buttonPressed, flagField(block));
    block.field(solved);
}

} // namespace tolvane
