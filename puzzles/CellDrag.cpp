/*
 * Moves a held piece along one axis at a time and decides which cell it occupies. In each drag
 * event the piece first picks the cell ahead and may take it, then slides within the open run
 * around its cell, and may turn to the other axis at an anchor. After release, `settle` draws it
 * to the anchor of the cell it took last. Signed axes let the same arithmetic serve both
 * directions, whichever way the local coordinates run.
 */
#include "puzzles/CellDrag.h"

#include "core/LevelBase.h"
#include "core/SaveBlock.h"
#include "puzzles/MotionSound.h"

namespace tolvane {
namespace {

constexpr float LeastPush = 0.01f;
constexpr float SettleSpeed = 0.05f;
constexpr float SoundLinger = 0.2f;
// Half the range of an `int`, so a loaded counter can still count about as many events again
// before it overflows.
constexpr int MaxDragEvents = 1 << 30;

/// How near an anchor a piece must be to take its cell, and to turn there.
struct Tolerances {
    float arrival, turn;
};

Tolerances tolerancesOf(SliderState state) {
    return state == SliderState::Horizontal ? Tolerances{0.01f, 0.015f} : Tolerances{0.02f, 0.01f};
}

SliderState turned(SliderState state) {
    return state == SliderState::Horizontal ? SliderState::Vertical : SliderState::Horizontal;
}

/// The part of a drag difference that pushes a piece towards higher indices.
float pushOf(Vec3 difference, SliderState state) {
    return state == SliderState::Horizontal ? -difference.x : difference.y;
}

} // namespace

void DragObject::placeFields(SaveBlock& block, const Grid<Vec3>& positions) {
    block.fields(currentX, currentY, targetX, targetY);
    block.require(hasCell(positions, currentX, currentY) && hasCell(positions, targetX, targetY),
                  "a piece lies off its board");
    block.choice(state, SliderState::Vertical);
}

void DragSound::update(Element* piece) {
    const Vec3 position = piece->gameObject->position();
    if (!nearlyEqual(position, lastFramePos)) {
        playMotionSound(*piece);
        standingStillFor = 0;
    } else {
        // Short stops within a drag do not interrupt the sound; only more than 0.2 seconds without
        // movement pauses it.
        standingStillFor += LevelTime::deltaTime;
        if (standingStillFor > SoundLinger) pauseMotionSound(*piece);
    }
    lastFramePos = position;
}

CellDrag::CellDrag(const ElementGrid& anchors, Axis alongX, Axis alongY, float dragSpeed)
    : positions(localPositions(anchors)), dragSpeed(dragSpeed), alongX(alongX), alongY(alongY) {}

void CellDrag::addNewDifference() {
    last5FrameDifference[nextDifferenceIndex++ % last5FrameDifference.size()] = CameraControls::differenceFrame;
}

bool CellDrag::fingerLeaves(SliderState state) const {
    // Summing the last ten events keeps one shaky event from turning the piece. A sum of x -0.3
    // and y 0.5 pushes 0.3 horizontally and 0.5 vertically, so a horizontal piece would leave its
    // axis; a tie keeps it.
    Vec3 recent;
    for (Vec3 difference : last5FrameDifference) recent += difference;
    return std::abs(pushOf(recent, state)) < std::abs(pushOf(recent, turned(state)));
}

std::optional<Cell> CellDrag::cellAhead(const DragObject& piece) {
    const float push = pushOf(CameraControls::differenceFrame, piece.state);
    if (std::abs(push) <= LeastPush) return {};
    const Cell step = stepAlong(piece.state);
    return piece.cell() + (push > 0 ? step : opposite(step));
}

void CellDrag::headFor(DragObject& piece, Cell target) const {
    piece.targetX = target.x;
    piece.targetY = target.y;

    const Axis axis = axisOf(piece.state);
    const float way = sign(pushOf(CameraControls::differenceFrame, piece.state));
    // What is left to the target in the direction of the push, negative once the piece is past it.
    // With 0.015 to go, a vertical piece takes the cell (below 0.02), but a horizontal one does
    // not yet (0.01).
    const float gap = (axis.of(anchorOf(target)) - axis.of(piece.dragElement->gameObject->localPosition())) * way;
    if (gap >= tolerancesOf(piece.state).arrival) return;
    piece.currentX = target.x;
    piece.currentY = target.y;
}

// In the event in which it turns, a piece still makes its move along the old axis.
void CellDrag::slide(DragObject& piece, Cell first, Cell last, bool canTurn) const {
    const SliderState state = piece.state;
    const Axis axis = axisOf(state), across = axisOf(turned(state));
    const Vec3 anchor = anchorOf(piece.cell());
    SceneObject& object = *piece.dragElement->gameObject;
    Vec3 position = object.localPosition();

    const bool atAnchor = std::abs(axis.of(position) - axis.of(anchor)) < tolerancesOf(state).turn;
    // After a turn to `Vertical`, `drag` goes on with a pass along the new axis in the same event,
    // since it tries that state last. A turn to `Horizontal` waits for the next event.
    if (canTurn && atAnchor && fingerLeaves(state)) piece.state = turned(state);

    const float pushed = axis.of(position) + pushOf(CameraControls::differenceFrame, state) * DragFactor * dragSpeed;
    // The clamp works in coordinates that grow with the index, so `first` is the lower bound.
    // Multiplying by the sign again restores the local one: with a sign of -1, 0.23 is stored as
    // -0.23.
    position[axis.component] = clamp(pushed, axis.of(anchorOf(first)), axis.of(anchorOf(last))) * axis.sign;
    // Keeps the piece in the middle of its channel, whatever the finger does sideways.
    position[across.component] = anchor[across.component];
    object.setLocalPosition(position);
}

void CellDrag::settle(const DragObject& piece) const {
    if (piece.dragElement->focused) return;
    SceneObject& object = *piece.dragElement->gameObject;
    object.setLocalPosition(
        moveTowards(object.localPosition(), anchorOf(piece.cell()), SettleSpeed * LevelTime::deltaTime));
}

void CellDrag::ringFields(SaveBlock& block) {
    block.array(last5FrameDifference);
    block.ranged(nextDifferenceIndex, 0, MaxDragEvents);
}

} // namespace tolvane
