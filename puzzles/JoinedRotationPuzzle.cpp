/*
 * A tap moves the stops of a button's dials at once, and Update then turns the dials towards their
 * stops. The constructor gives each button the list of dials it turns, worked out from its place
 * in the button grid, so a press needs no layout rules. targetHotspots tells where a dial is going
 * and the element's value where it stands; the solved check reads only the latter.
 */
#include "puzzles/JoinedRotationPuzzle.h"

#include "core/LevelBase.h"
#include "puzzles/SaveFields.h"

namespace tolvane {
namespace {

constexpr int StopCount = 4;
constexpr float TurnSpeed = 0.5f;
constexpr float SnapDistance = 0.001f;

/// This frame's step towards a stop, the shorter way round.
void turnTowards(Element* dial, float stop) {
    float way = stop - dial->current;
    if (std::abs(way) <= SnapDistance) return LevelBase::stateSet(dial, stop);
    // Values wrap at 1, so the way may lead through the wrap. From 0 to a stop at 0.75 the way is
    // 0.75, more than half a turn, and becomes -0.25: the dial runs down from 1 instead.
    if (std::abs(way) >= 0.5f) way -= sign(way);
    const float step = TurnSpeed * LevelTime::deltaTime;
    LevelBase::stateSet(dial, wrap(dial->current + clamp(way, -step, step), 1));
}

} // namespace

JoinedRotationPuzzle::JoinedRotationPuzzle(Grid<RotationGrid> grid, ElementGrid objects, const ElementGrid& buttons,
                                           Grid<float> targetCurrents)
    : hotspot4(LevelBase::regularHotspots(StopCount)), grid(std::move(grid)), objects(std::move(objects)),
      targetCurrents(std::move(targetCurrents)),
      targetHotspots(mapped(this->objects, [](const Element*) { return 0; })) {
    addColumnButtons(buttons.front(), true);
    // The first row of buttons serves the columns, so button row 1 turns dial row 0.
    for (int row = 1; row < rowCount(buttons) - 1; ++row) addRowButtons(buttons[row], row - 1);
    addColumnButtons(buttons.back(), false);
}

void JoinedRotationPuzzle::addColumnButtons(const ElementList& buttons, bool clockwise) {
    for (int column = 0; column < int(buttons.size()); ++column) {
        rotButtons.push_back({buttons[column], {}, clockwise});
        for (int row = 0; row < rowCount(objects); ++row) rotButtons.back().dials.push_back({row, column});
    }
}

void JoinedRotationPuzzle::addRowButtons(const ElementList& buttons, int row) {
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        rotButtons.push_back({buttons[i], {}, i % 2 == 1});
        for (int column = 0; hasCell(objects, row, column); ++column) rotButtons.back().dials.push_back({row, column});
    }
}

void JoinedRotationPuzzle::process(InteractionEventType type) {
    // This comes before the check for a solved board, so dials still under way go on to their
    // stops.
    if (type == InteractionEventType::Update) turnDials();
    if (type != InteractionEventType::Up || alreadySolved) return;
    for (const RotButton& rotButton : rotButtons)
        if (rotButton.button->focused) press(rotButton);
}

void JoinedRotationPuzzle::press(const RotButton& rotButton) {
    LevelBase::stampNow(rotButton.button, rotButton.button->current > 0.5f ? -1 : 1);
    for (const auto [row, column] : rotButton.dials) {
        // Two reversals cancel out: a forward button turns an inverse dial back, and a back button
        // turns it forward.
        const bool forward = rotButton.cloclwise != (grid[row][column] == RotationGrid::Inverse);
        int& stop = targetHotspots[row][column];
        // StopCount is added first because the remainder of a negative number is not positive in
        // C++: back from 0 gives (0 + 4 - 1) % 4 = 3.
        stop = (stop + StopCount + (forward ? 1 : -1)) % StopCount;
    }
}

void JoinedRotationPuzzle::turnDials() {
    for (int row = 0; row < rowCount(objects); ++row)
        for (int column = 0; hasCell(objects, row, column); ++column)
            if (grid[row][column] != RotationGrid::None)
                turnTowards(objects[row][column], hotspot4[targetHotspots[row][column]].position);
}

bool JoinedRotationPuzzle::showsTargets() const {
    for (int row = 0; row < rowCount(objects); ++row)
        for (int column = 0; hasCell(objects, row, column); ++column)
            if (grid[row][column] != RotationGrid::None &&
                !LevelBase::closeEnough(objects[row][column]->current, targetCurrents[row][column]))
                return false;
    return true;
}

bool JoinedRotationPuzzle::isSolved() {
    alreadySolved = alreadySolved || showsTargets();
    return alreadySolved;
}

void JoinedRotationPuzzle::fields(SaveBlock& block) {
    const auto fixed = fixedField(block);
    block.jagged(grid, fixed);
    block.jagged(objects, fixed);
    block.jagged(targetCurrents, fixed);
    block.jagged(targetHotspots, [&](int& stop) { block.index(stop, StopCount); });
    block.field(alreadySolved);
}

} // namespace tolvane
