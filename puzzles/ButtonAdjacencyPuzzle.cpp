/*
 * A tap flips the focused button and its listed neighbours in `selections`, and each flip sends
 * the button's animation the matching way. The neighbour table must be registered before the first
 * tap, which indexes it by button. Once solved, the puzzle ignores all further events.
 */
#include "puzzles/ButtonAdjacencyPuzzle.h"

#include "puzzles/Buttons.h"
#include "puzzles/SaveFields.h"
#include "shell/audio/AudioPlayer.h"

#include <algorithm>

namespace tolvane {
namespace {

constexpr float Highlight = 4;
constexpr float Speed = 1;

} // namespace

ButtonAdjacencyPuzzle::ButtonAdjacencyPuzzle(ElementList allButtons, Element* resetBtn)
    : buttons(std::move(allButtons)), resetBtn(resetBtn), selections(buttons.size()) {
    highlightWithValue(buttons, Highlight);
}

void ButtonAdjacencyPuzzle::process(InteractionEventType type) {
    if (solved) return;
    animating = anyAnimating(buttons);
    if (type == InteractionEventType::Up) tap();
    // Judged only at a standstill, so the last button finishes lighting up first. With the table
    // {1}, {0, 2}, {1} and all three buttons off, one tap on the middle one solves it.
    if (type == InteractionEventType::Update && !animating) solved = std::ranges::count(selections, false) == 0;
}

void ButtonAdjacencyPuzzle::tap() {
    for (int index = 0; index < std::ssize(buttons); ++index) {
        if (!buttons[index]->focused) continue;
        AudioPlayer::play(buttons[index]->soundCustom);
        toggleButton(index);
        for (const int neighbour : adjacents[index]) toggleButton(neighbour);
    }
    if (!resetBtn->focused) return;
    stampToOtherEnd(resetBtn, Speed);
    // Runs after the toggles above, so a reset has the last word.
    for (int index = 0; index < std::ssize(buttons); ++index) switchButton(index, false);
}

void ButtonAdjacencyPuzzle::switchButton(int index, bool on) {
    selections[index] = on;
    restamp(buttons[index], on ? Speed : -Speed);
}

void ButtonAdjacencyPuzzle::fields(SaveBlock& block) {
    block.array(buttons, fixedField(block));
    fixedField(block)(resetBtn);
    block.jagged(adjacents, fixedField(block));
    // A `std::vector<bool>` hands out no `bool&`, so each flag goes through a copy.
    block.array(selections, flagField(block));
    block.fields(animating, solved);
}

} // namespace tolvane
