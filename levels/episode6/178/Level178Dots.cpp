#include "levels/common/Mechanics.h"
#include "levels/episode6/178/Level178.h"

#include <algorithm>

// The dot panels: a rotator that turns one way only lights each place that it passes, unless a tile blocks it.
namespace tolvane {
namespace {

/// How near a rotator must come to a place. It is also its longest step, so that it can skip none.
constexpr float Reach = 1.0f / 32;

/// The place that the rotator lights now, or -1.
int litPlace(const Element* rotator, int blockedPlace) {
    for (int place = 0; place < Level178::Places; ++place)
        if (place != blockedPlace && LevelBase::closeEnough(rotator->current, Level178::placeAngle(place), Reach))
            return place;
    return -1;
}

/// The tiles that can be chosen first: this one alone.
std::array<int, Level178::Places> only(int tile) {
    std::array<int, Level178::Places> leads{};
    leads[tile] = 1;
    return leads;
}

} // namespace

void Level178::initDotPanels() {
    swap = {};
    I1PuzzleCurrent = I2PuzzleCurrent = {0, 1, 2, 3, 4, 5, 6};
    I2PuzzleIsNear = false;
    setHighlight({I1TileList[I1Blocker], I2TileList[I2Blocker]}, TileShade);
    setHighlight({I1ResetButton, I2ResetButton}, ButtonGlow);
    setAxis({I1RotatorPlaced, I2Rotator}, Vec3::down, RepeatMode::Repeat);
    setVisible(I1DotList, false);
    setVisible(I2DotList, false);
}

void Level178::turnForward(InteractionEventType type, Element* rotator) {
    if (!rotator->focused) return;
    const float turn = dragRotate(type, rotator, false, -1);
    if (turn > 0) stateOffset(rotator, std::min(turn, Reach), true);
}

void Level178::tapDotPanels() {
    swap.tap(I1TileList, I1PuzzleCurrent, PuzzleDoorI2, only(I1Blocker));
    swap.tap(I2TileList, I2PuzzleCurrent, PKeyDoor, only(I2Blocker));
    startReset(I1ResetButton, I1RotatorPlaced);
    startReset(I2ResetButton, I2Rotator);
}

void Level178::startReset(Element* button, Element* rotator) {
    if (!pressButton(button)) return;
    rotator->usable = false;
}

// The button stays in until the rotator has run home, and only then do the dots go out.
void Level178::runReset(Element* button, Element* rotator, const ElementList& dots) {
    if (!closeEnough(button->current, 1)) return;
    stateTowards(rotator, 0, 2);
    if (!isAtStart(rotator)) return;
    stampNow(button, -4);
    setVisible(dots, false);
    rotator->usable = true;
}

void Level178::updateFirstDots() {
    if (const int place = litPlace(I1RotatorPlaced, I1PuzzleCurrent[I1Blocker]); place >= 0)
        I1DotList[place]->visible = true;
    if (visibleAs(I1DotList, I1PuzzleCorrect))
        openAndShow(PuzzleDoorI2, Quest::PlaceI1Rotator_SolvePuzzleI1, camI1Cinema);
}

void Level178::updateSecondDots() {
    const int place = litPlace(I2Rotator, I2PuzzleCurrent[I2Blocker]);
    if (place >= 0 && !I2PuzzleIsNear) {
        Element *once = I2DotList[place], *twice = I2DotList[place + Places];
        twice->visible |= once->visible;
        once->visible = !twice->visible;
    }
    I2PuzzleIsNear = place >= 0;
    if (visibleAs(I2DotList, I2PuzzleCorrect) && stampOnce(PKeyDoor, 1, 1)) showResult(camI2Cinema);
}

} // namespace tolvane
