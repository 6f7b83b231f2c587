/*
 * Keeps the pressed cells in order and derives the rest from them: taps change the list, and each
 * update works out the sum, frames and lights anew.
 */
#include "levels/episode6/184/SumPath.h"

#include "levels/common/Mechanics.h"

#include <algorithm>

namespace tolvane {
namespace {

constexpr float SwitchSpeed = 4;
constexpr float LightShade = -0.8f;

} // namespace

void SumPath::init(const Rules& panelRules, const ElementList& panelButtons, const ElementList& panelFrames,
                   const ElementList& panelLights) {
    *this = {panelRules, panelButtons, panelFrames, panelLights, std::vector(panelButtons.size(), NoCell), 0};
    initButtons(buttons);
    setHighlight(frames, TileShade);
    setHighlight(lights, LightShade);
}

bool SumPath::contains(int cell) const {
    return std::ranges::find(cells, cell) != cells.end();
}

bool SumPath::canStepTo(int cell) const {
    // The first NoCell marks the path's end. With width 3, cells 2 and 3 are 2 + 1 = 3 steps
    // apart, so a path cannot wrap into the next row.
    const auto free = std::ranges::find(cells, NoCell);
    if (free == cells.begin()) return cell == 0;
    const int last = *(free - 1), width = rules.width;
    const int steps = std::abs(last % width - cell % width) + std::abs(last / width - cell / width);
    return steps == 1 && !contains(cell) && !reachesEnd();
}

void SumPath::tap() {
    const int cell = toggleButtons(buttons, SwitchSpeed);
    if (cell < 0) return;
    // Raising 2 in the path 0, 1, 2, 5, 8 leaves 0, 1. A stray button is not found, so nothing is
    // cut.
    if (buttons[cell]->direction < 0)
        std::fill(std::ranges::find(cells, cell), cells.end(), NoCell);
    else if (LevelBase::isAtEnd(frames[cell]) && canStepTo(cell))
        *std::ranges::find(cells, NoCell) = cell;
}

void SumPath::update() {
    sum = 0;
    for (int cell = 0; cell < std::ssize(cells); ++cell) {
        switchTo(frames[cell], canStepTo(cell));
        if (contains(cell))
            sum += rules.weights[cell];
        else if (LevelBase::closeEnough(buttons[cell]->current, 1))
            stampSilently(buttons[cell], -SwitchSpeed);
    }
    lightFirst(lights, sum);
}

void SumPath::fields(SaveBlock& block) {
    // A gap would hide the cells behind it, since the first NoCell counts as the end. The sum is
    // left out because update counts it again.
    block.ranged(cells, NoCell, int(cells.size()) - 1);
    block.require(std::ranges::is_partitioned(cells, [](int cell) { return cell != NoCell; }), "a path with a gap");
}

} // namespace tolvane
