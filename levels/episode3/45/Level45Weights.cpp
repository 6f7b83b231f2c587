/*
 * Runs one stick frame: it remembers the weights lying on the slots, turns them into a level for
 * each row, slides the sticks there and tells when the frame is balanced. Events come in through
 * Process: a drag moves the rows with handles, while a tap changes placedWeights and the slots'
 * usable flags, and the next Update carries that change to the sticks. The solved check reads the
 * sticks and not the weights, so a weight counts only once its stick has moved.
 */
#include "core/SaveBlock.h"
#include "levels/episode3/45/Level45.h"
#include "puzzles/SaveFields.h"

#include <algorithm>

namespace tolvane {

using WeightsPuzzle = Level45::WeightsPuzzle;

// Handles and startingPositions need an entry for each stick, and a null handle marks a row that
// weights drive. The weights grid needs the shape of the slots grid, because placedWeights takes
// its size from the one and is indexed through the other.
WeightsPuzzle::WeightsPuzzle(ElementList handles, SlotGrid slots, WeightGrid weights, ElementList sticks, int numLevels,
                             std::vector<int> startingPositions, int largeWeightEnum, std::vector<int> solution)
    : levels(LevelBase::regularHotspots(numLevels)), handles(std::move(handles)), sticks(std::move(sticks)),
      slots(std::move(slots)), weights(std::move(weights)), largeWeightEnum(largeWeightEnum),
      solution(std::move(solution)), startingPositions(std::move(startingPositions)) {
    // The parameters of the same names have been moved from by now, so the members are reached
    // through this.
    for (const auto& row : this->weights) {
        placedWeights.emplace_back(row.size(), -1);
        for (const auto& sizes : row)
            for (Element* shown : sizes)
                if (shown) shown->visible = false;
    }
    // A row's weights stack up from its first slot, so only that one takes a weight at first.
    for (const auto& row : this->slots)
        for (std::size_t slot = 1; slot < row.size(); ++slot)
            if (row[slot]) row[slot]->usable = false;
    for (std::size_t row = 0; row < this->sticks.size(); ++row) {
        Element* stick = this->sticks[row];
        // With both values equal the frame starts at rest, and levelOf gives the starting level
        // before the first Update.
        stick->current = stick->commited = levels[std::size_t(this->startingPositions[row])].position;
    }
}

int WeightsPuzzle::levelOf(std::size_t row) const {
    return LevelBase::pickHotspotIndex(sticks[row], levels);
}

// A row that starts on 1 goes to 1 + 3 = 4 under a large weight. A small one on top makes 5, which
// the clamp brings back to 4 on a frame of five levels.
int WeightsPuzzle::targetLevel(std::size_t row) const {
    int level = startingPositions[row];
    for (int weight : placedWeights[row])
        if (weight >= 0) level += weight == largeWeightEnum ? Level45::LargeWeightLevels : Level45::SmallWeightLevels;
    return std::clamp(level, 0, int(levels.size()) - 1);
}

// Without a solution the first row sets the level for the rest. Starting from {2, 5, 0}, a small
// weight on the first row and a large one on the third give 2 + 1 = 3 and 0 + 3 = 3, so the middle
// stick must be pulled to 3.
bool WeightsPuzzle::IsLogicSolved() const {
    for (std::size_t row = 0; row < sticks.size(); ++row) {
        const int wanted = solution.empty() ? levelOf(0) : solution[row];
        if (levelOf(row) != wanted) return false;
    }
    return true;
}

bool WeightsPuzzle::IsSomethingAnimating() const {
    return std::ranges::any_of(sticks, [this](const Element* stick) {
        return !LevelBase::closeEnough(stick->current, LevelBase::pickHotspot(stick, levels)->position);
    });
}

// Whatever is not the large weight shares the small picture, Weight1n2 included. An empty slot's
// -1 would also land there, so callers check for a weight first.
Element* WeightsPuzzle::shown(std::size_t row, std::size_t slot, int weight) const {
    return weights[row][slot][weight == largeWeightEnum ? 1 : 0];
}

bool WeightsPuzzle::takeBack(std::size_t row, std::size_t slot, bool sound) {
    const int weight = placedWeights[row][slot];
    // The slot is cleared only after the item is accepted, so a refused weight keeps weighing its
    // row.
    if (!CameraControls::takeItem(shown(row, slot, weight), weight, true, sound)) return false;
    placedWeights[row][slot] = -1;
    return true;
}

void WeightsPuzzle::place(std::size_t row, std::size_t slot, int weight) {
    placedWeights[row][slot] = weight;
    shown(row, slot, weight)->visible = true;
}

bool WeightsPuzzle::Process(InteractionEventType type, int usingWeightEnum) {
    switch (type) {
    case InteractionEventType::Drag:
    case InteractionEventType::DragEnd:
        // Once the levels are right, pulls are ignored, so a handle cannot upset a balanced frame.
        if (IsLogicSolved()) return false;
        for (std::size_t row = 0; row < sticks.size(); ++row)
            if (handles[row] && handles[row]->focused)
                LevelBase::stateOffset(sticks[row], CameraControls::difference.y * Level45::PullGain,
                                       type == InteractionEventType::DragEnd);
        return false;
    case InteractionEventType::Update: {
        // Released handles settle before the solved check, at a quarter of the step that weighed
        // rows get.
        for (std::size_t row = 0; row < sticks.size(); ++row)
            if (handles[row] && !handles[row]->focused)
                LevelBase::moveTowardsHotspot(sticks[row], LevelBase::pickHotspot(sticks[row], levels),
                                              LevelTime::deltaTime * 0.25f);
        // A solved frame at rest no longer weighs its rows, so its weights can come off without moving a stick.
        if (!IsSomethingAnimating() && IsLogicSolved()) return false;
        for (std::size_t row = 0; row < sticks.size(); ++row) {
            if (handles[row]) continue;
            Element* stick = sticks[row];
            LevelBase::moveTowardsHotspot(stick, levels[std::size_t(targetLevel(row))], LevelTime::deltaTime);
            // Committing each step makes levelOf follow the stick itself rather than the level it
            // is heading for.
            stick->commited = stick->current;
        }
        return false;
    }
    case InteractionEventType::Up: {
        bool placed = false;
        for (std::size_t row = 0; row < slots.size(); ++row)
            for (std::size_t slot = 0; slot < slots[row].size(); ++slot) {
                Element* target = slots[row][slot];
                if (!target || !target->focused) continue;
                Element* below = slot > 0 ? slots[row][slot - 1] : nullptr;
                Element* above = slot + 1 < slots[row].size() ? slots[row][slot + 1] : nullptr;
                const bool occupied = placedWeights[row][slot] >= 0;
                // Tapping an occupied slot takes its weight even with another in use; the two are
                // not swapped.
                if (usingWeightEnum < 0 || IsLogicSolved() || occupied) {
                    // A full inventory refuses the weight, which then stays where it is.
                    if (!occupied || !takeBack(row, slot, true)) continue;
                    if (below) below->usable = true;
                    if (above) above->usable = false;
                } else {
                    place(row, slot, usingWeightEnum);
                    // Only the top weight and the next free slot can be tapped. With two slots,
                    // filling the first opens the second, and filling the second locks the first
                    // until the second is emptied.
                    if (above) above->usable = true;
                    if (below) below->usable = false;
                    placed = true;
                }
            }
        return placed;
    }
    default: return false;
    }
}

void WeightsPuzzle::TakeAllWeights() {
    bool sound = true;
    for (std::size_t row = 0; row < weights.size(); ++row)
        for (std::size_t slot = 0; slot < weights[row].size(); ++slot) {
            if (placedWeights[row][slot] < 0) continue;
            const Element* visual = shown(row, slot, placedWeights[row][slot]);
            if (!visual || !visual->visible) continue;
            // One sound serves the whole batch: it stays on until a first weight is accepted.
            if (takeBack(row, slot, sound)) sound = false;
        }
}

void WeightsPuzzle::fields(SaveBlock& block) {
    block.array(handles, fixedField(block));
    block.array(sticks, fixedField(block));
    block.grid(slots, fixedField(block));
    // The weights' grid has a third dimension, the two sizes, which the save gives as a third length.
    fixedField(block)(int(weights.size()), int(weights.empty() ? 0 : weights[0].size()), int(2));
    for (auto& row : weights)
        for (auto& sizes : row)
            for (Element* shownWeight : sizes) fixedField(block)(shownWeight);
    fixedField(block)(largeWeightEnum);
    block.array(solution, fixedField(block));
    block.grid(placedWeights, [&](int& weight) {
        block.ranged(weight, -1, int(Level45::Items::PortalKey));
        // The range alone would let other items through: Key is 6, within -1 to 7, but only 3, 4
        // and 5 are weights.
        block.require(weight < 0 || weight == int(Level45::Items::Weight1) ||
                          weight == int(Level45::Items::Weight1n2) || weight == int(Level45::Items::Weight3),
                      "a slot holds what is no weight");
    });
    block.array(startingPositions, fixedField(block));
    if (!block.loading()) return;
    // A slot holds a weight only where there is one to show.
    for (std::size_t row = 0; row < placedWeights.size(); ++row)
        for (std::size_t slot = 0; slot < placedWeights[row].size(); ++slot)
            block.require(placedWeights[row][slot] < 0 || slots[row][slot], "a weight lies where no slot is");
}

} // namespace tolvane
