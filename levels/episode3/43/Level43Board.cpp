#include "core/SaveBlock.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "levels/episode3/43/Level43.h"

namespace tolvane {
namespace {

using Board = Level43::SokobanPuzzle;
using Mark = Level43::GridMark;

/// A shape rests once it is this near the point it heads for.
constexpr float Arrived = 0.01f;

Vec3 upOf(const Board::Shape& shape) {
    return shape.element->gameObject->up();
}
Vec3 rightOf(const Board::Shape& shape) {
    return shape.element->gameObject->right();
}

} // namespace

Board::SokobanPuzzle(Marks initialGrid, Positions gridPositions, ElementList topButtons, ElementList botButtons,
                     ElementList leftButtons, ElementList rightButtons)
    : width(initialGrid.empty() ? 0 : int(initialGrid[0].size())), height(int(initialGrid.size())),
      grid(std::move(initialGrid)), gridWorldSpacePositions(std::move(gridPositions)),
      topButtons(std::move(topButtons)), botButtons(std::move(botButtons)), leftButtons(std::move(leftButtons)),
      rightButtons(std::move(rightButtons)) {}

void Board::registerShape(Element* shapeTransform, Mark shapeTargetMark, int x, int y) {
    if (shapeTargetMark == Mark::Empty || shapeTargetMark == Mark::Wall) {
        Log::error("Can't place shape with target mark == Empty or Wall");
        return;
    }
    shapes.emplace_back(shapeTransform, shapeTargetMark, x, y);
}

void Board::process(InteractionEventType type) {
    // A solved board is done with: its buttons no longer answer and its shapes stay where they rest.
    if (isSolved()) return;
    if (type == InteractionEventType::Update) updateShapePositions(LevelTime::deltaTime);
    if (type != InteractionEventType::Up) return;
    for (int column = 0; column < width; ++column)
        if (Element* button = topButtons[std::size_t(column)]; button->focused && !LevelBase::isAnimating(button)) {
            moveColUp(column, 1);
            press(button);
        }
    for (int column = 0; column < width; ++column)
        if (Element* button = botButtons[std::size_t(column)]; button->focused && !LevelBase::isAnimating(button)) {
            moveColUp(column, -1);
            press(button);
        }
    for (int row = 0; row < height; ++row)
        if (Element* button = leftButtons[std::size_t(row)]; button->focused && !LevelBase::isAnimating(button)) {
            moveRowLeft(row, 1);
            press(button);
        }
    for (int row = 0; row < height; ++row)
        if (Element* button = rightButtons[std::size_t(row)]; button->focused && !LevelBase::isAnimating(button)) {
            moveRowLeft(row, -1);
            press(button);
        }
}

// The button dips in and comes back out over its value; a press while it moves is not taken at all.
void Board::press(Element* button) {
    button->current = 0;
    LevelBase::unstamp(button);
    LevelBase::stampNow(button, buttonAnimationSpeed, 0);
}

void Board::moveColUp(int colNum, int numberOfMoves) {
    moveLine([colNum](const Shape& shape) { return shape.x == colNum; }, 0, -numberOfMoves, upOf, numberOfMoves);
}

void Board::moveRowLeft(int rowNum, int numberOfMoves) {
    moveLine([rowNum](const Shape& shape) { return shape.y == rowNum; }, -numberOfMoves, 0, rightOf, numberOfMoves);
}

// Pass after pass, so that the shape in front clears the cell for the one behind it whatever their order: each moves
// one cell at most, and one still blocked when no more can move keeps its knock.
template <class OnLine>
void Board::moveLine(OnLine onLine, int stepX, int stepY, Vec3 (*bumpAxis)(const Shape&), int numberOfMoves) {
    for (Shape& shape : shapes) shape.wasMoved = false;
    bool moved = true;
    while (moved) {
        moved = false;
        for (Shape& shape : shapes) {
            if (!onLine(shape) || shape.wasMoved) continue;
            if (canMoveTo(shape, shape.x + stepX, shape.y + stepY)) {
                shape.x += stepX;
                shape.y += stepY;
                shape.tempPos = {};
                shape.wasMoved = shape.isMoving = true;
                moved = true;
            } else {
                shape.tempPos = bumpAxis(shape) * (shapeInvalidMoveOffset * float(numberOfMoves));
            }
        }
    }
}

bool Board::canMoveTo(const Shape& movingShape, int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return false;
    const Mark mark = grid[std::size_t(y)][std::size_t(x)];
    if (mark != Mark::Empty && mark != movingShape.targetMark) return false;
    for (const Shape& other : shapes)
        if (other.targetMark != movingShape.targetMark && other.x == x && other.y == y) return false;
    return true;
}

// Every shape is set where it heads for in every frame, also when it rests; a knock ends where it began.
void Board::updateShapePositions(float deltaTime) {
    for (Shape& shape : shapes) {
        shape.isMoving = true;
        const Vec3 goal = gridWorldSpacePositions[std::size_t(shape.y)][std::size_t(shape.x)] + shape.tempPos;
        SceneObject& piece = *shape.element->gameObject;
        const Vec3 now = moveTowards(piece.position(), goal, deltaTime * shapeMoveSpeed);
        piece.setPosition(now);
        if (distance(now, goal) >= Arrived) continue;
        if (shape.tempPos == Vec3{})
            shape.isMoving = false;
        else
            shape.tempPos = {};
    }
}

bool Board::isSolved() const {
    for (const Shape& shape : shapes)
        if (shape.isMoving || shape.targetMark != grid[std::size_t(shape.y)][std::size_t(shape.x)]) return false;
    return true;
}

void Board::Shape::fields(SaveBlock& block, int boardWidth, int boardHeight) {
    block.index(x, boardWidth);
    block.index(y, boardHeight);
    block.field(tempPos);
    block.fields(wasMoved, isMoving);
    Mark mark = targetMark;
    block.choice(mark, Mark::T);
    block.require(mark == targetMark, "a shape has changed its sign");
    Element* piece = element;
    block.field(piece);
    block.require(piece == element, "a shape is another piece");
}

// A board's block: its shapes, its size, its marks and its cells' places, and its buttons. Only a block of this very
// board, as the level's start builds it, is read back; what the board later uses as an index must fit it.
void Board::fields(SaveBlock& block) {
    block.array(shapes, [&](Shape& shape) { shape.fields(block, width, height); });
    int storedWidth = width, storedHeight = height;
    block.fields(storedWidth, storedHeight);
    block.require(storedWidth == width && storedHeight == height, "a board has another size");
    block.grid(grid, [&](Mark& mark) { block.choice(mark, Mark::T); });
    block.grid(gridWorldSpacePositions, [&](Vec3& position) { block.field(position); });
    for (const ElementList* buttons : {&topButtons, &botButtons, &leftButtons, &rightButtons})
        ownElementList(block, *buttons);
}

} // namespace tolvane
