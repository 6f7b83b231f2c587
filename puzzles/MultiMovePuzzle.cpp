/*
 * Moves the shapes in the grid at once and lets their transforms follow over the next updates. An
 * Up event turns the focused button into a step, for which move settles a new cell or a bump for
 * each shape. Updates then glide each transform towards its cell's position plus that bump. The
 * cells are thus ahead of what is shown, and isSolved waits for both to agree.
 */
#include "puzzles/MultiMovePuzzle.h"

#include "puzzles/DirectionButtons.h"
#include "puzzles/SaveFields.h"

#include <algorithm>

namespace tolvane {
namespace {

constexpr float shapeMoveSpeed = 10;
constexpr float shapeInvalidMoveOffset = 0.5f;
constexpr float buttonAnimationSpeed = 2;
constexpr float ArrivalDistance = 0.01f;

} // namespace

MultiMovePuzzle::MultiMovePuzzle(Grid<int> initialGrid, Grid<Vec3> gridPositions, Element* buttonUp,
                                 Element* buttonDown, Element* buttonLeft, Element* buttonRight)
    : grid(std::move(initialGrid)), gridWorldSpacePositions(std::move(gridPositions)), buttonUp(buttonUp),
      buttonDown(buttonDown), buttonLeft(buttonLeft), buttonRight(buttonRight) {}

void MultiMovePuzzle::registerShape(const Element* shape, int x, int y) {
    shapes.push_back({.cell = {x, y}, .transform = shape->gameObject});
}

void MultiMovePuzzle::process(InteractionEventType type) {
    if (isSolved()) return;
    if (type == InteractionEventType::Update) updateShapePositions(LevelTime::deltaTime);
    if (type == InteractionEventType::Up) pressFocused();
}

void MultiMovePuzzle::pressFocused() {
    const std::pair<Element*, Cell> buttons[] = {
        {buttonUp, StepUp}, {buttonDown, StepDown}, {buttonLeft, StepLeft}, {buttonRight, StepRight}};
    if (std::ranges::any_of(buttons, [](const auto& button) { return LevelBase::isAnimating(button.first); })) return;
    for (const auto& [button, step] : buttons) {
        if (!button->focused) continue;
        move(step);
        replayPress(button, buttonAnimationSpeed);
    }
}

bool MultiMovePuzzle::canMoveTo(Cell cell) const {
    return hasCell(grid, cell.y, cell.x) && grid[cell.y][cell.x] != Wall &&
           std::ranges::find(shapes, cell, &Shape::cell) == shapes.end();
}

// A shape that is held up only by another follows it in a later pass.
void MultiMovePuzzle::move(Cell step) {
    // A shape's x runs left and its y up, while steps count right and down, so both signs flip: a
    // step right, (1, 0), gives (-0.5, 0, 0).
    const Vec3 bump = Vec3{float(-step.x), float(-step.y), 0} * shapeInvalidMoveOffset;
    for (Shape& shape : shapes) shape.wasMoved = false;
    // Take A at x 1 and B at x 2, listed in that order, and a step right. The first pass bumps A
    // against B and moves B to 3; the second moves A to 2 and clears its bump; the third moves
    // nothing and ends the loop. wasMoved keeps a shape from going twice.
    for (bool anyMoved = true; std::exchange(anyMoved, false);)
        for (Shape& shape : shapes) {
            if (shape.wasMoved) continue;
            if (canMoveTo(shape.cell + step)) {
                shape.cell = shape.cell + step;
                shape.tempPos = {};
                // Without isMoving set here, isSolved could hold as soon as the cells fit, and
                // process would stop before the glide.
                shape.wasMoved = shape.isMoving = anyMoved = true;
            } else {
                shape.tempPos = shape.transform->rotation() * bump;
            }
        }
}

void MultiMovePuzzle::updateShapePositions(float deltaTime) {
    for (Shape& shape : shapes) {
        const Vec3 target = gridWorldSpacePositions[shape.cell.y][shape.cell.x] + shape.tempPos;
        shape.transform->setPosition(moveTowards(shape.transform->position(), target, shapeMoveSpeed * deltaTime));
        const bool arrived = distance(shape.transform->position(), target) < ArrivalDistance;
        // This still sees the bump that the next line clears, so a shape at the far point of its
        // bump counts as moving until it is back on its cell.
        shape.isMoving = !arrived || !nearlyEqual(shape.tempPos, Vec3::zero);
        if (arrived) shape.tempPos = {};
    }
}

// With no shapes this is true, and process does nothing.
bool MultiMovePuzzle::isSolved() const {
    return std::ranges::all_of(
        shapes, [this](const Shape& shape) { return !shape.isMoving && grid[shape.cell.y][shape.cell.x] == Dot; });
}

void MultiMovePuzzle::fields(SaveBlock& block) {
    const auto fixed = fixedField(block);
    const int width = columnCount(grid), height = rowCount(grid);
    fixed(width, height);
    block.grid(grid, fixed);
    block.grid(gridWorldSpacePositions, plainField(block));
    // The cells are bounded by the grid's size because updateShapePositions and isSolved use them
    // as indices without a check.
    block.array(shapes, [&](Shape& shape) {
        block.index(shape.cell.x, width);
        block.index(shape.cell.y, height);
        block.fields(shape.tempPos, shape.wasMoved, shape.isMoving);
    });
    fixed(buttonUp, buttonDown, buttonLeft, buttonRight);
}

} // namespace tolvane
