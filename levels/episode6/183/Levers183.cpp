/*
 * Reads the stops of handles and levers and turns the right settings into stamps and solved
 * quests. The handle panel frees the two levers, each of which then has its own sequence of stops
 * to follow on a base. Progress lives in the stamps and in I3CurrentL and I3CurrentR, so a pattern
 * or a stop need not be held once it has been counted.
 */
#include "levels/episode6/183/Level183.h"

#include "levels/common/Mechanics.h"

#include <algorithm>

// The stand that holds the two levers, and the bases on which they are turned.
namespace tolvane {

void Level183::updateHandlePanel() {
    snapReleased(I2HandleList, hotspots2);
    Stops stops;
    for (std::size_t i = 0; i < stops.size(); ++i) stops[i] = pickHotspotIndex(I2HandleList[i], hotspots2);
    // The stamp on its hint remembers a pattern, so the patterns can be set one after another in
    // any order.
    for (std::size_t i = 0; i < I2HintList.size(); ++i)
        if (stops == I2Patterns[i]) stampOnce(I2HintList[i]);
    if (std::ranges::all_of(I2HintList, wasStamped)) stampOnce(PuzzleSlabI2, 1, 0.5f);
    setUsable({leverI3LPickup, leverI3RPickup}, isAtEnd(PuzzleSlabI2));
}

void Level183::takeLevers() {
    const bool taken = pickUp(leverI3LPickup, Items::LeverL) || pickUp(leverI3RPickup, Items::LeverR);
    if (taken && !leverI3LPickup->visible && !leverI3RPickup->visible) solveQuest(Quest::SolvePuzzleI2_GetLevers);
}

// Either lever fits either base.
void Level183::placeLever(Element* base, Element* placed) {
    placeAnyItem({Items::LeverL, Items::LeverR}, base, placed);
}

void Level183::updateLevers() {
    if (followsSequence(leverI3LRotator, leverI3LPlaced, I3SequenceL, I3CurrentL) && stampOnce(HintI4L, 1, 1))
        solveQuest(Quest::PlaceLeverLeft_SolvePuzzleI3Left);
    if (followsSequence(leverI3RRotator, leverI3RPlaced, I3SequenceR, I3CurrentR) && stampOnce(HintI4R, 1, 1))
        solveQuest(Quest::PlaceLeverRight_SolvePuzzleI3Right);
}

/// Counts the stops on which the lever is let go. True in the frame in which it completes the sequence.
bool Level183::followsSequence(Element* rotator, const Element* lever, const Stops& sequence, int& matched) {
    if (lever->focused) return false;
    snapToHotspot(rotator, hotspots2, 2);
    const int stop = pickHotspotIndex(rotator, hotspots2), length = int(sequence.size());
    if (matched < length && stop == sequence[matched]) return ++matched == length;
    // Resting on the stop matched last keeps the count, and another stop clears it. If the stop
    // that cleared it equals sequence[0], the next call counts it as 1.
    if (matched != 0 && stop != sequence[matched - 1]) matched = 0;
    return false;
}

void Level183::updateThirdNote() {
    const bool set = allAtEnd({leverI3LRotator, leverI3RRotator, I2Handle0}) && closeEnough(I2Handle1->current, 0.5f) &&
                     isAtStart(I2Handle2);
    const bool inSight = CameraControls::getCurrentCamera() == camI3L;
    // stampOnce stands before the last test so that the hint is stamped from either camera.
    if (set && stampOnce(I3LHint, 1, inSight ? 0 : 1) && !inSight) showResult(camI3L);
    note3->usable = isAtEnd(I3LHint);
}

} // namespace tolvane
