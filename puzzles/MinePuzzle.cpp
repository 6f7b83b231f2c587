/*
 * Flips the mark on a tapped cell and shows at each group of lights how many marks lie near it. An
 * Up event does the marking, recounts the groups into adjacents and stamps their lights. The
 * updates that follow compare those counts with solutions, but not while a cell animates. Once
 * solved is true, process returns at once, so marks and lights stay as they are.
 */
#include "puzzles/MinePuzzle.h"

#include "core/LevelBase.h"
#include "engine/io/Log.h"
#include "puzzles/Buttons.h"
#include "puzzles/SaveFields.h"

#include <algorithm>

namespace tolvane {
namespace {

constexpr float CellHighlight = 1, LightHighlight = 2;
constexpr float Speed = 2;
constexpr float Leeway = 1;

Vec3 middleOf(const ElementList& group) {
    Vec3 sum;
    for (const Element* light : group) sum += light->gameObject->position();
    // The floor of 1 keeps an empty group from dividing by zero.
    return sum / std::max(float(group.size()), 1.0f);
}

} // namespace

// The sizes come from the members, as the arguments have been moved from by then. This relies on
// buttons and lights being declared before selections and adjacents.
MinePuzzle::MinePuzzle(ElementList cells, ElementGrid groups, float distAdjMin)
    : buttons(std::move(cells)), lights(std::move(groups)), selections(buttons.size()), adjacents(lights.size()),
      distAdjMin(distAdjMin) {
    highlightWithValue(buttons, CellHighlight);
    highlightWithValue(lights, LightHighlight);
    for (const ElementList& group : lights) lightsMid.push_back(middleOf(group));
}

void MinePuzzle::process(InteractionEventType type) {
    if (solved) return;
    animating = anyAnimating(buttons);
    if (type == InteractionEventType::Up) {
        markFocusedCell();
        for (std::size_t group = 0; group < lights.size(); ++group) countAndShow(group);
    } else if (type == InteractionEventType::Update && !animating) {
        // This compares the number of marks, not of lit lights. Lists of different lengths are
        // unequal, so a board with groups stays unsolved until a solution is registered.
        solved = std::ranges::equal(adjacents, solutions, {}, [](const auto& marks) { return int(marks.size()); });
    }
}

void MinePuzzle::markFocusedCell() {
    for (std::size_t cell = 0; cell < buttons.size(); ++cell) {
        if (!buttons[cell]->focused) continue;
        selections[cell].flip();
        LevelBase::stampNow(buttons[cell], selections[cell] ? Speed : -Speed);
    }
}

// A group with more marks than lights goes dark.
void MinePuzzle::countAndShow(std::size_t group) {
    std::vector<int>& marks = adjacents[group];
    marks.clear();
    for (int cell = 0; cell < std::ssize(buttons); ++cell)
        if (selections[cell] && distance(buttons[cell]->gameObject->position(), lightsMid[group]) < distAdjMin + Leeway)
            marks.push_back(cell);

    // With three lights, two marks light the first two, and four marks light none.
    const std::size_t lit = marks.size() <= lights[group].size() ? marks.size() : 0;
    for (std::size_t i = 0; i < lights[group].size(); ++i)
        LevelBase::stampNow(lights[group][i], i < lit ? Speed : -Speed);
}

void MinePuzzle::fields(SaveBlock& block) {
    block.array(buttons, fixedField(block));
    block.jagged(lights, fixedField(block));
    block.array(lightsMid);
    block.array(selections, flagField(block));
    block.array(solutions, fixedField(block));
    block.fields(solved, animating, distAdjMin);
    adjacentsFields(block);
}

// Only an Up event recounts the marks, so after loading, the check in process relies on adjacents
// as it was stored.
void MinePuzzle::adjacentsFields(SaveBlock& block) {
    const int cellCount = int(buttons.size());
    const std::string label = block.loading() ? "L" : "WL";
    fixedField(block)(rowCount(adjacents));
    Log::info(label + " " + std::to_string(adjacents.size()));
    for (std::vector<int>& marks : adjacents) {
        block.list(marks, cellCount, [&](int& cell) { block.index(cell, cellCount); });
        Log::info(label + "2 " + std::to_string(marks.size()));
    }
}

} // namespace tolvane
