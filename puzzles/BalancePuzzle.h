#pragma once

#include "core/SaveBlock.h"
#include "puzzles/Grid.h"

namespace tolvane {

/// A node of a `BalancePuzzle`'s track: its anchor, and those that can be reached from it.
struct Crossing {
    explicit Crossing(Element* origin) : origin(origin) {}

    Crossing& addUp(Element* anchor) { return link(up, anchor); }
    Crossing& addDown(Element* anchor) { return link(down, anchor); }
    Crossing& addLeft(Element* anchor) { return link(left, anchor); }
    Crossing& addRight(Element* anchor) { return link(right, anchor); }

    Element* origin;
    Element *up = nullptr, *down = nullptr, *left = nullptr, *right = nullptr;

private:
    Crossing& link(Element*& neighbour, Element* anchor) {
        neighbour = anchor;
        return *this;
    }
};

/// A board that tilts while a handle is held, and a ball that rolls downhill along a track to its goal.
///
/// The ball and the anchors are children of the board, in a space scaled by about 100: the ball rolls at most 0.15 a
/// second and has arrived within 0.01. The board's z axis points out of its face, y is `up` and x is `left`. The four
/// handles lower, in this order, the right, left, upper and lower edge.
class BalancePuzzle {
public:
    static constexpr float MAX_TILT = 15;
    static constexpr float TILT_SPEED = 30;

    enum class SliderState : int { OnOrigin, Horizontal, Vertical };

    /// The goal need not be a node's origin. The board's custom sound is heard while it moves.
    BalancePuzzle(Element* board, ElementList handles, Element* slider, std::vector<Crossing> crossings,
                  int currentCrossing, Element* goal);

    void process(InteractionEventType type);
    /// Only for as long as the ball stays there.
    bool isSolved() const { return isSliderClose(goal); }
    void togglePuzzle(bool enable) { usable = enable; }
    void fields(SaveBlock& block);

    bool usable = true; ///< Without it the board still tilts, but the ball stays.

private:
    void slideSlider();
    bool roll(float tilt, Element* ifPositive, Element* ifNegative);
    void moveTowardsElement(const Element* element, float speed);
    void changeCurrentCrossingIfClose(const Element* element);
    bool isSliderClose(const Element* element) const;
    const Crossing& crossing() const { return crossings[currentCrossing]; }

    Element* board;
    ElementList handles;
    Element *slider, *goal;
    SliderState state = SliderState::OnOrigin;
    std::vector<Crossing> crossings;
    int currentCrossing;
    float tiltHorizontal = 0, tiltVertical = 0; ///< In degrees.
    Quat originalRotation;
    bool isFinished = false; ///< Only holds its place in the save.
};

} // namespace tolvane
