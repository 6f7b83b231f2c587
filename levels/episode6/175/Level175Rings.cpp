/*
 * Runs the two ring locks. initRingLocks sets the starting steps, a tap changes one ring's step,
 * and updateRingLocks moves each rotator towards the turn for its step and opens the gate once the
 * rings are aligned. The hotspot lists must be filled first, since their sizes set the step
 * counts.
 */
#include "levels/episode6/175/Level175.h"

#include "levels/common/Mechanics.h"

namespace tolvane {
namespace {

// With five steps, step 2 gives 2 / 4 = 0.5 and step 4 a full turn of 1; stepCount must exceed 1.
float turnAtStep(int step, int stepCount) {
    return float(step) / float(stepCount - 1);
}

} // namespace

// The entries refer to the static arrays, so a lock built afresh on each call still changes the
// level's own state.
std::array<Level175::RingLock, 2> Level175::ringLocks() {
    return {{
        {I1Ring_List, I1RingRotator_List, I1Button_List, I1Current, I1CurrentRing, int(hotspots3.size()), I1Door},
        {I2Ring_List, I2RingRotator_List, I2Button_List, I2Current, I2CurrentRing, int(hotspots5.size()), PuzzleSlabI2},
    }};
}

void Level175::initRingLocks() {
    I1Current = {0, 1, 2};
    I2Current = {1, 1, 2, 0, 4};
    for (const RingLock& lock : ringLocks()) {
        lock.selected = 0;
        setHighlight(lock.buttons, ButtonGlow);
        setHighlight(lock.rings, TileShade);
        setAxis(lock.rotators, Vec3::right);
        for (std::size_t i = 0; i < lock.steps.size(); ++i)
            stateSet(lock.rotators[i], turnAtStep(lock.steps[i], lock.stepCount));
    }
}

void Level175::updateRingLocks() {
    const auto [door, slab] = ringLocks();
    if (turnRings(door)) solveQuest(Quest::SolvePuzzleI1);
    zoomI2->usable = isAtEnd(I1Door);
    turnRings(slab);
    DiskPickup->usable = isAtEnd(PuzzleSlabI2);
}

/// True in the frame in which the lock opens.
bool Level175::turnRings(const RingLock& lock) {
    stampOnce(lock.rings[0]);
    springBack(lock.buttons);
    bool aligned = true;
    for (std::size_t i = 0; i < lock.steps.size(); ++i) {
        Element* rotator = lock.rotators[i];
        stateTowards(rotator, turnAtStep(lock.steps[i], lock.stepCount), 1);
        if (isAtEnd(rotator)) {
            lock.steps[i] = 0;
            stateSet(rotator, 0);
        }
        aligned &= closeEnough(rotator->current, 0) || closeEnough(rotator->current, 1);
    }
    // The gate is stamped only once no ring has failed the test, so partial alignment never starts
    // it.
    return aligned && stampOnce(lock.gate, 1, 0.5f);
}

void Level175::tapRingLock(const RingLock& lock) {
    const int button = pressAnyButton(lock.buttons);
    if (button == NextRing) {
        selectNext(lock.rings, lock.selected);
    } else if (button == TurnRing) {
        lock.steps[lock.selected] = (lock.steps[lock.selected] + 1) % lock.stepCount;
    }
}

} // namespace tolvane
