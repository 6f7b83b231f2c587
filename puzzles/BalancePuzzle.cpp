/*
 * Each Update turns the held handles into two tilt angles, lets the ball roll by them and then
 * rotates the board. The ball belongs to one current crossing at a time and heads for that node's
 * neighbours or back to its origin. Reaching a neighbour that has a node of its own makes that
 * node current, so the next choice of direction starts from there.
 */
#include "puzzles/BalancePuzzle.h"

#include "core/LevelBase.h"
#include "puzzles/MotionSound.h"
#include "puzzles/SaveFields.h"

#include <algorithm>

namespace tolvane {
namespace {

constexpr float LeastTilt = 1; ///< In degrees; the ball rests on anything flatter.
constexpr float SpeedPerDegree = 0.01f;
constexpr float ArrivalDistance = 0.01f;

// Holding both handles cancels out and keeps the tilt, whereas letting go of both brings the board
// back to level. At 30 degrees a second it takes half a second from level to the limit of 15.
float nextTilt(float tilt, const Element* lowering, const Element* raising) {
    const float step = BalancePuzzle::TILT_SPEED * LevelTime::deltaTime;
    if (!lowering->focused && !raising->focused) return moveTowards(tilt, 0, step);
    if (lowering->focused) tilt -= step;
    if (raising->focused) tilt += step;
    return clamp(tilt, -BalancePuzzle::MAX_TILT, BalancePuzzle::MAX_TILT);
}

} // namespace

BalancePuzzle::BalancePuzzle(Element* board, ElementList handles, Element* slider, std::vector<Crossing> crossings,
                             int currentCrossing, Element* goal)
    : board(board), handles(std::move(handles)), slider(slider), goal(goal), crossings(std::move(crossings)),
      currentCrossing(currentCrossing), originalRotation(board->gameObject->rotation()) {}

void BalancePuzzle::process(InteractionEventType type) {
    if (type != InteractionEventType::Update) return;
    const Vec2 before{tiltHorizontal, tiltVertical};
    tiltHorizontal = nextTilt(tiltHorizontal, handles[0], handles[1]);
    tiltVertical = nextTilt(tiltVertical, handles[2], handles[3]);
    if (usable) slideSlider();
    // Built from the starting rotation instead of the last one, so rounding errors do not pile up
    // and a tilt of 0 gives the starting pose again.
    board->gameObject->setRotation(originalRotation * Quat::euler(tiltVertical, tiltHorizontal, 0));

    // The sound follows the tilt, not the ball: it pauses at the limit even while a handle is
    // held.
    if (LevelBase::closeEnough(tiltHorizontal, before.x) && LevelBase::closeEnough(tiltVertical, before.y))
        pauseMotionSound(*board);
    else
        playMotionSound(*board);
}

// Between two nodes the ball keeps to the axis along which it left.
void BalancePuzzle::slideSlider() {
    if (state != SliderState::Vertical) {
        const bool rolled = roll(tiltHorizontal, crossing().left, crossing().right);
        // The roll may just have changed the crossing, so this compares with the new node's
        // origin. On a node both axes are open, and the vertical roll below follows in the same
        // frame.
        if (isSliderClose(crossing().origin))
            state = SliderState::OnOrigin;
        else if (rolled)
            state = SliderState::Horizontal;
        if (state == SliderState::Horizontal) return;
    }
    const bool rolled = roll(tiltVertical, crossing().down, crossing().up);
    if (isSliderClose(crossing().origin))
        state = SliderState::OnOrigin;
    else if (rolled)
        state = SliderState::Vertical;
}

bool BalancePuzzle::roll(float tilt, Element* ifPositive, Element* ifNegative) {
    if (std::abs(tilt) <= LeastTilt || (!ifPositive && !ifNegative)) return false;
    const Element* downhill = tilt > 0 ? ifPositive : ifNegative;
    // With no neighbour downhill the ball heads for the origin, which brings it back from the
    // opposite arm. A tilt of 10 gives a speed of 0.1.
    moveTowardsElement(downhill ? downhill : crossing().origin, std::abs(tilt) * SpeedPerDegree);
    if (downhill) changeCurrentCrossingIfClose(downhill);
    return true;
}

void BalancePuzzle::moveTowardsElement(const Element* element, float speed) {
    LevelBase::moveTowardsLocalPosition(slider, element, speed);
}

void BalancePuzzle::changeCurrentCrossingIfClose(const Element* element) {
    if (!isSliderClose(element)) return;
    // A neighbour without a node of its own leaves the crossing as it is, so the ball can still
    // roll back from there.
    const auto reached = std::ranges::find(crossings, element, &Crossing::origin);
    if (reached != crossings.end()) currentCrossing = int(reached - crossings.begin());
}

bool BalancePuzzle::isSliderClose(const Element* element) const {
    return LevelBase::closeEnoughLocalPosition(slider, element, ArrivalDistance);
}

void BalancePuzzle::fields(SaveBlock& block) {
    const auto fixed = fixedField(block);
    fixed(board);
    block.array(handles, fixed);
    fixed(slider, goal);
    block.choice(state, SliderState::Vertical);
    block.array(crossings,
                [&](const Crossing& node) { fixed(node.origin, node.up, node.down, node.left, node.right); });
    block.index(currentCrossing, int(crossings.size()));
    block.fields(tiltHorizontal, tiltVertical, originalRotation, isFinished, usable);
    block.require(std::abs(tiltHorizontal) <= MAX_TILT && std::abs(tiltVertical) <= MAX_TILT, "a board tilts too far");
}

} // namespace tolvane
