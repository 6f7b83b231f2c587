/*
 * Slides a shape from cell to cell until a wall or a rim that does not wrap stops it, or it comes
 * to the end cell. A tap only sets its direction or, if the way is blocked, a short wobble; Update
 * then carries it towards the next cell's anchor, where arrive decides whether it teleports, goes
 * on or stops. The cell changes only on arrival, so nextCell names the same goal throughout a
 * step. The position shown is basePosition plus tempOffset, kept apart so that a wobble leaves the
 * path alone.
 */
#include "puzzles/MazePuzzle.h"

#include "puzzles/DirectionButtons.h"

#include <algorithm>

namespace tolvane {
namespace {

constexpr float shapeMoveSpeed = 31;
constexpr float shapeRotationSpeed = 180;
constexpr float shapeJitterSpeed = 10;
constexpr float shapeJitterDistance = 0.75f;
constexpr float buttonAnimationSpeed = 2.5f;

constexpr float ArrivalDistance = 0.01f;
/// Of the normals of two faces that count as one.
constexpr float SameFaceDot = 0.99f;

int Repeat(int value, int count) {
    // In C++ the remainder takes the sign of the dividend, so -1 % 5 is -1; adding 5 and taking
    // the remainder again gives 4.
    return (value % count + count) % count;
}

} // namespace

MazePuzzle::Walls MazePuzzle::walls(int rows, int columns, std::initializer_list<Cell> cells) {
    Walls table(rows, std::vector<int>(columns));
    for (Cell cell : cells) table.at(cell.y).at(cell.x) = 1;
    return table;
}

MazePuzzle::MazePuzzle(Walls horizontalBlockers, Walls verticalBlockers, ElementGrid gridTransforms,
                       const Element* shape, ElementList topButtons, ElementList botButtons, ElementList leftButtons,
                       ElementList rightButtons, Cell start, Cell end, bool canWrapX, bool canWrapY)
    : shape{.cell = start, .basePosition = shape->gameObject->position(), .transform = shape->gameObject},
      gridWorldSpaceTransforms(std::move(gridTransforms)), horizontalBlockers(std::move(horizontalBlockers)),
      verticalBlockers(std::move(verticalBlockers)), topButtons(std::move(topButtons)),
      botButtons(std::move(botButtons)), leftButtons(std::move(leftButtons)), rightButtons(std::move(rightButtons)),
      end(end), canWrapX(canWrapX), canWrapY(canWrapY) {}

MazePuzzle::MazePuzzle(Walls horizontalBlockers, Walls verticalBlockers, ElementGrid gridTransforms,
                       const Element* shape, Element* topButton, Element* botButton, Element* leftButton,
                       Element* rightButton, Cell start, Cell end, bool canWrapX, bool canWrapY)
    : MazePuzzle(std::move(horizontalBlockers), std::move(verticalBlockers), std::move(gridTransforms), shape,
                 ElementList{topButton}, ElementList{botButton}, ElementList{leftButton}, ElementList{rightButton},
                 start, end, canWrapX, canWrapY) {}

void MazePuzzle::RegisterTeleporter(Cell from, Cell to) {
    teleporters.value().push_back({from, to});
}

void MazePuzzle::process(InteractionEventType type) {
    if (isSolved()) return;
    if (type == InteractionEventType::Update) updateShapePositions(LevelTime::deltaTime);
    if (type != InteractionEventType::Up || shape.IsMoving()) return;
    pressFocused(topButtons, StepUp);
    pressFocused(botButtons, StepDown);
    pressFocused(leftButtons, StepLeft);
    pressFocused(rightButtons, StepRight);
}

void MazePuzzle::pressFocused(const ElementList& buttons, Cell direction) {
    for (Element* button : buttons) {
        if (!button->focused || LevelBase::isAnimating(button)) continue;
        move(direction);
        replayPress(button, buttonAnimationSpeed);
    }
}

void MazePuzzle::move(Cell direction) {
    // The direction is set before the question, because canShapeMove and nextCell read it, and is
    // taken back if the way is blocked. The wobble negates y, as rows count downwards.
    shape.moveDirection = direction;
    if (canShapeMove()) return;
    shape.moveDirection = {};
    shape.targetTempOffset =
        shape.transform->rotation() * Vec3{float(direction.x), float(-direction.y), 0} * shapeJitterDistance;
}

Cell MazePuzzle::nextCell() const {
    const Cell next = shape.cell + shape.moveDirection;
    return {Repeat(next.x, columnCount(gridWorldSpaceTransforms)), Repeat(next.y, rowCount(gridWorldSpaceTransforms))};
}

bool MazePuzzle::canShapeMove() const {
    const Cell direction = shape.moveDirection;
    if (direction == Cell{}) return false;
    const bool sideways = direction.x != 0;
    // A step left from column 0 of 5 leads to column 4 and not to -1; this difference shows that
    // it crosses the rim.
    const bool wraps = nextCell() != shape.cell + direction;
    if (wraps && !(sideways ? canWrapX : canWrapY)) return false;

    // A wall belongs to the cell on its left, or above it.
    const Cell owner = direction == StepRight || direction == StepDown ? shape.cell : nextCell();
    // Both sides of a wall thus read one entry: a step right from column 2 looks at column 2, and
    // so does a step left from column 3.
    return !(sideways ? horizontalBlockers : verticalBlockers)[owner.y][owner.x];
}

void MazePuzzle::updateShapePositions(float deltaTime) {
    if (shape.IsMoving()) slide(deltaTime);
    shape.tempOffset = moveTowards(shape.tempOffset, shape.targetTempOffset, shapeJitterSpeed * deltaTime);
    // Once reached, the target goes back to zero, so the same movement brings the shape home: 0.75
    // at 10 a second is 0.075 seconds out and as long back.
    if (nearlyEqual(shape.tempOffset, shape.targetTempOffset)) shape.targetTempOffset = {};
    shape.transform->setPosition(shape.basePosition + shape.tempOffset);
}

void MazePuzzle::slide(float deltaTime) {
    const Cell next = nextCell();
    const SceneObject& anchor = anchorOf(next);
    if (dot(anchor.forward(), shape.transform->forward()) < SameFaceDot) return turnOverEdge(anchor, deltaTime);

    // A dot product of 0.99 is about 8 degrees, so this takes up the small angle that turnOverEdge
    // leaves.
    shape.transform->setRotation(anchor.rotation());
    shape.basePosition = moveTowards(shape.basePosition, anchor.position(), shapeMoveSpeed * deltaTime);
    if (distance(shape.basePosition, anchor.position()) < ArrivalDistance) arrive(next);
}

/// The shape goes on to the plane of the next face, and turns there.
void MazePuzzle::turnOverEdge(const SceneObject& anchor, float deltaTime) {
    const Vec3 normal = anchor.forward();
    // Takes away the part of the distance that lies along the normal. With the anchor at the
    // origin and facing (0, 0, 1), a shape at (3, 0, 2) heads for (3, 0, 0).
    const Vec3 edge = shape.basePosition - normal * dot(shape.basePosition - anchor.position(), normal);
    shape.basePosition = moveTowards(shape.basePosition, edge, shapeMoveSpeed * deltaTime);
    if (distance(shape.basePosition, edge) >= ArrivalDistance) return;
    shape.basePosition = edge;
    shape.transform->setRotation(
        rotateTowards(shape.transform->rotation(), anchor.rotation(), shapeRotationSpeed * deltaTime));
}

void MazePuzzle::arrive(Cell cell) {
    shape.cell = cell;
    if (cell == end) {
        shape.moveDirection = {};
        return;
    }
    // The direction is kept through a teleporter, so the shape slides on from the far cell if
    // nothing blocks it. The far cell is not looked up in turn, so a pair that leads straight back
    // does not bounce the shape.
    if (teleporters)
        if (const auto pair = std::ranges::find(*teleporters, cell, &CellPair::from); pair != teleporters->end()) {
            shape.cell = pair->to;
            shape.basePosition = anchorOf(shape.cell).position();
        }
    if (canShapeMove()) return;
    shape.basePosition = anchorOf(shape.cell).position();
    shape.moveDirection = {};
}

void MazePuzzle::fields(SaveBlock& block) {
    const auto fixed = fixedField(block);
    for (Walls* table : {&horizontalBlockers, &verticalBlockers})
        block.grid(*table, [&](int wall) { fixed(wall != 0); });

    block.index(shape.cell.x, columnCount(gridWorldSpaceTransforms));
    block.index(shape.cell.y, rowCount(gridWorldSpaceTransforms));
    block.ranged(shape.moveDirection.x, -1, 1);
    block.ranged(shape.moveDirection.y, -1, 1);
    // canShapeMove looks at one table for each step, so a diagonal step would pass by the walls of
    // the other.
    block.require(shape.moveDirection.x == 0 || shape.moveDirection.y == 0, "a shape slides diagonally");
    block.fields(shape.basePosition, shape.tempOffset, shape.targetTempOffset);

    for (ElementList* buttons : {&topButtons, &botButtons, &leftButtons, &rightButtons}) block.array(*buttons, fixed);
    fixed(end.x, end.y, canWrapX, canWrapY);
    cellPairs(block, teleporters, gridWorldSpaceTransforms);
}

} // namespace tolvane
