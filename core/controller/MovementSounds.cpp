/*
 * Plays a sound while the view moves between two cameras that form a pair, and fades it out near
 * the end. `initMovementSounds` gives the pairs their sources, `setMovementSound` chooses the pair
 * for a move, and `stepMovementSound` drives its volume until `stopMovementSound` lets go of it.
 */
#include "core/LevelBase.h"
#include "core/controller/Steps.h"

namespace tolvane {

using namespace controller;

namespace {

constexpr float ArrivalDistance = 5;
constexpr float FadeOutSpeed = 1.5f;

/// The pair of the running move, within `LevelBase::movementSounds`.
CameraPairSound* movementSound = nullptr;

} // namespace

std::vector<CameraPairSound> LevelBase::movementSounds;

void LevelBase::initMovementSounds(std::vector<CameraPairSound> sounds) {
    // Comes first because `movementSound` points into the vector that is about to be replaced.
    stopMovementSound();
    movementSounds = std::move(sounds);
    for (CameraPairSound& pair : movementSounds) {
        const Element* camera = pair.camera1 ? pair.camera1 : pair.camera2;
        if (!camera) continue;
        AudioPlayer::create3DSource(pair.sound, *camera->gameObject);
        pair.sound.source->spatialBlend = 0;
        pair.sound.source->volume = 0;
    }
}

void CameraControls::setMovementSound(const Element* camera1, const Element* camera2) {
    stopMovementSound();
    for (CameraPairSound& pair : LevelBase::movementSounds) {
        // A pair serves both directions, and the first match wins.
        if ((pair.camera1 == camera1 && pair.camera2 == camera2) ||
            (pair.camera1 == camera2 && pair.camera2 == camera1)) {
            pair.stoppedTime = -1;
            pair.startedTime = LevelTime::time;
            movementSound = &pair;
            return;
        }
    }
}

void controller::stopMovementSound() {
    if (AudioSource* source = movementSound ? movementSound->sound.source.get() : nullptr) {
        source->volume = 0;
        source->stop();
    }
    movementSound = nullptr;
}

void controller::stepMovementSound() {
    if (!movementSound || !movementSound->sound.source) return;
    CameraPairSound& pair = *movementSound;
    const Vec3 destination = Controls::escapeCamera().via.back()->gameObject->position();
    // On the way `stoppedTime` follows the clock; within 5 units of the destination it freezes and
    // `startedTime` follows instead, so arriving at 12 seconds leaves `stoppedTime` at about 12.
    const bool onTheWay = distance(destination, stackPose().position) > ArrivalDistance;
    (onTheWay ? pair.stoppedTime : pair.startedTime) = LevelTime::time;

    fadeWithMotion(pair.sound, pair.stoppedTime, pair.startedTime, FadeOutSpeed);
    if (pair.sound.source->volume == 0) pair.sound.source->stop();
}

} // namespace tolvane
