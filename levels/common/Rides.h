#pragma once

#include "levels/common/Elements.h"

// Lifts and cars that carry the view. Going back from one that has left would step out into the air, so a ride starts
// with `CameraControls::limitCameraStackFromHere`, and the level saves that lock with `cameraLockField`.
namespace tolvane {

/// Whether it has been sent back to its start, and is there: the moment to unlock the camera stack.
inline bool hasComeHome(const Element* car) {
    return LevelBase::isAtStart(car) && car->direction < 0;
}

/// After `delay` it sets off for a floor from 0 to 1, and stops there because that is made its bound.
inline void sendToFloor(Element* lift, float floor, float speed, float delay) {
    const bool rising = floor == 1 || lift->current < floor;
    LevelBase::boundsSet(lift, rising ? 0 : floor, rising ? floor : 1);
    LevelBase::unstamp(lift);
    LevelBase::stampNow(lift, rising ? speed : -speed, delay);
}

} // namespace tolvane
