/*
 * Records button presses and compares the latest ones with the registered sequence. A release
 * presses the focused button; an update judges, but only once no button is moving and enough
 * presses are in. Since only the tail counts, extra presses before the right sequence do not
 * matter unless `selectedMax` clears the record in between.
 */
#include "puzzles/SequencePuzzle.h"

#include "core/LevelBase.h"
#include "puzzles/Buttons.h"
#include "puzzles/SaveFields.h"

#include <algorithm>

namespace tolvane {
namespace {

constexpr float PressSpeed = 2;
constexpr int MaxPresses = 1'000'000; ///< More than anyone taps.

} // namespace

void SequencePuzzle::resetProgress() {
    selections.clear();
    selectedCount = 0;
}

void SequencePuzzle::process(InteractionEventType type) {
    if (solved) return;
    animating = anyAnimating(buttons);
    if (type == InteractionEventType::Up) {
        // A button that moves but stands at 0 has just been pressed by another board that shares it.
        for (int index = 0; index < std::ssize(buttons); ++index)
            if (buttons[index]->focused && (!animating || buttons[index]->current == 0)) press(index);
    } else if (type == InteractionEventType::Update && !animating && selections.size() >= solution.size()) {
        judge();
    }
}

void SequencePuzzle::press(int index) {
    LevelBase::stateSet(buttons[index], 0);
    restamp(buttons[index], PressSpeed);
    selections.push_back(index);
    ++selectedCount;
}

void SequencePuzzle::judge() {
    // `last` needs at least as many presses as the solution has, which `process` checks first.
    // After 4, 0, 1, 2 a solution of 0, 1, 2 matches.
    solved = std::ranges::equal(std::span(selections).last(solution.size()), solution);
    // With a `selectedMax` of 3, a wrong attempt of three presses empties the record. The sequence
    // is compared first, so a right one still wins at the limit.
    if (!solved && selectedMax > 0 && selectedCount >= selectedMax) resetProgress();
}

void SequencePuzzle::fields(SaveBlock& block) {
    block.array(buttons, fixedField(block));
    block.array(solution, fixedField(block));
    block.list(selections, MaxPresses, [&](int& index) { block.index(index, int(buttons.size())); });
    fixedField(block)(selectedMax);
    block.ranged(selectedCount, 0, MaxPresses);
    block.fields(animating, solved);
}

} // namespace tolvane
