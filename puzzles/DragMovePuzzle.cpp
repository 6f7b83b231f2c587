/*
 * Connects one `CellDrag` piece to a layout of marks: drag events move the slider through open
 * cells, and Update settles it and fires the activations of the cell it has reached. An activation
 * starts its elements and may clear blockers in the layout, which opens new ways for the next
 * drag. The layout belongs to the caller and is changed in place, so it must outlive the puzzle.
 */
#include "puzzles/DragMovePuzzle.h"

#include "core/LevelBase.h"
#include "puzzles/SaveFields.h"

namespace tolvane {
namespace {

// Both indices run against their local axis: x grows downwards while z points up, and y grows to
// the right while local y points left.
constexpr CellDrag::Axis AlongX{2, -1}, AlongY{1, -1};
constexpr float ActivationReach = 0.005f;
constexpr float DoneAt = 0.95f;

} // namespace

DragMovePuzzle::DragMovePuzzle(Grid<int>& puzzleLayout, const ElementGrid& positionsElements,
                               std::vector<DragActivation> activations, Element* slider, int sliderX, int sliderY,
                               float dragSpeed, bool usable)
    : puzzleLayout(puzzleLayout), slider(slider, sliderX, sliderY), usable(usable),
      board(positionsElements, AlongX, AlongY, dragSpeed), activations(std::move(activations)) {}

bool DragMovePuzzle::isOpen(Cell cell) const {
    // The bounds come first, because a drag also asks about cells off the board.
    return hasCell(puzzleLayout, cell.x, cell.y) && puzzleLayout[cell.x][cell.y] == Empty;
}

void DragMovePuzzle::process(InteractionEventType type) {
    if (!usable || type == InteractionEventType::Up) return;
    if (type == InteractionEventType::Update)
        update();
    else if (slider.dragElement->focused)
        board.drag(slider, [this](Cell cell) { return isOpen(cell); });
}

void DragMovePuzzle::update() {
    dragSound.update(slider.dragElement);
    board.settle(slider);

    // A held slider counts too, as soon as it has taken the cell and is this close to its anchor.
    if (distance(slider.dragElement->gameObject->localPosition(), board.anchorOf(slider.cell())) >= ActivationReach)
        return;
    for (const DragActivation& activation : activations)
        if (slider.cell() == Cell{activation.x, activation.y}) activate(activation);
}

void DragMovePuzzle::activate(const DragActivation& activation) {
    for (Element* element : activation.elementsToActivate) LevelBase::stampNow(element);
    // The two lists are read in pairs and must be equally long. Clearing the bit turns 9 into 1,
    // which is open; doing it again in later frames changes nothing.
    for (std::size_t i = 0; i < activation.xBlockers.size(); ++i)
        puzzleLayout[activation.xBlockers[i]][activation.yBlockers[i]] &= ~Blocker;
}

bool DragMovePuzzle::isSolved() const {
    // Without any elements to activate, the puzzle counts as solved from the start.
    for (const DragActivation& activation : activations)
        for (const Element* element : activation.elementsToActivate)
            if (element->current < DoneAt) return false;
    return true;
}

void DragMovePuzzle::fields(SaveBlock& block) {
    const auto fixed = fixedField(block);
    // The upper bound is 1 | 2 | 8 = 11, all marks together.
    block.jagged(puzzleLayout, [&](int& marks) { block.ranged(marks, 0, Empty | Wall | Blocker); });
    fixed(slider.dragElement);
    block.jagged(board.positions, plainField(block));
    block.array(activations, [&](DragActivation& activation) {
        fixed(activation.x, activation.y);
        block.array(activation.elementsToActivate, fixed);
        block.array(activation.xBlockers, fixed);
        block.array(activation.yBlockers, fixed);
    });
    // Has to follow the anchor positions, against which the slider's cells are checked.
    slider.placeFields(block, board.positions);
    block.fields(usable, board.dragSpeed, dragSound.lastFramePos, dragSound.standingStillFor);
}

} // namespace tolvane
