/*
 * Counts the cells that are on in each row and column and drives the lights beside the board to
 * show the counts. A tap only starts a cell towards its other end; updates count cells by their
 * current values, so a cell counts once it has nearly arrived. The puzzle is solved in the first
 * update that finds each line met with its lights up, and events are ignored after that.
 */
#include "puzzles/ShapesPuzzle.h"

#include "core/LevelBase.h"
#include "puzzles/Buttons.h"
#include "puzzles/SaveFields.h"

#include <algorithm>

namespace tolvane {
namespace {

constexpr float Darkened = -1;
constexpr float SwitchSpeed = 6, CellIsOn = 0.9f;
constexpr float LightSpeed = 5, LightIsOn = 0.95f;
constexpr float Lit = 1, Unlit = -1, Overfull = 0.5f;

/// Returns whether the line is met and fully lit.
bool showCount(const ElementList& line, int count) {
    const int needed = int(line.size());
    bool met = line.empty() || count == needed;
    for (int i = 0; i < needed; ++i) {
        // With three lights, a count of 2 lights the first two and sends the third down, while a
        // count of 4 sends all three to 0.5.
        LevelBase::stateTowards(line[i], count > needed ? Overfull : i < count ? Lit : Unlit, LightSpeed);
        LevelBase::syncHighlightMaterial(line[i]);
        // Lights that are still on their way hold the result back, so the puzzle is not solved
        // before they have come up.
        met &= line[i]->current >= LightIsOn;
    }
    return met;
}

bool updateNeededAnimations(const ShapesPuzzle::Lights& lines, const std::vector<int>& sums) {
    bool met = true;
    // Line i is compared with sum i, so a set may not have more lines than there are sums. An
    // absent set counts as met.
    for (std::size_t i = 0; lines && i < lines->size(); ++i) met &= showCount((*lines)[i], sums[i]);
    return met;
}

} // namespace

ShapesPuzzle::ShapesPuzzle(ElementGrid cells)
    : grid(std::move(cells)), columnSums(columnCount(grid)), rowSums(rowCount(grid)) {
    highlightWithValue(grid, Darkened);
}

void ShapesPuzzle::registerSolution(Lights top, Lights bottom, Lights left, Lights right) {
    neededTop = std::move(top);
    neededBot = std::move(bottom);
    neededLeft = std::move(left);
    neededRight = std::move(right);
    for (const Lights* lines : {&neededTop, &neededBot, &neededLeft, &neededRight})
        if (*lines) highlightWithValue(**lines, Darkened);
}

void ShapesPuzzle::process(InteractionEventType type) {
    if (solved) return;
    if (type == InteractionEventType::Up) {
        if (const std::optional<Cell> cell = focusedCell(grid)) stampToOtherEnd(grid[cell->y][cell->x], SwitchSpeed);
    } else if (type == InteractionEventType::Update) {
        countCells();
        solved = true;
        // `&=` does not short-circuit, so the lights on each side keep moving even when an earlier
        // side is unmet.
        for (const Lights* lines : {&neededBot, &neededTop}) solved &= updateNeededAnimations(*lines, columnSums);
        for (const Lights* lines : {&neededLeft, &neededRight}) solved &= updateNeededAnimations(*lines, rowSums);
    }
}

void ShapesPuzzle::countCells() {
    std::ranges::fill(rowSums, 0);
    std::ranges::fill(columnSums, 0);
    for (int row = 0; row < rowCount(grid); ++row) {
        for (int column = 0; column < columnCount(grid); ++column) {
            if (grid[row][column]->current <= CellIsOn) continue;
            ++rowSums[row];
            ++columnSums[column];
        }
    }
}

void ShapesPuzzle::fields(SaveBlock& block) {
    const auto fixed = fixedField(block);
    block.grid(grid, fixed);
    for (Lights* lines : {&neededTop, &neededBot, &neededLeft, &neededRight})
        optionalArray(block, *lines, [&](const ElementList& line) { std::ranges::for_each(line, fixed); });
    block.field(solved);
    // A column has as many cells as there are rows, and the other way round.
    block.ranged(columnSums, 0, rowCount(grid));
    block.ranged(rowSums, 0, columnCount(grid));
}

} // namespace tolvane
