/*
 * Carries the player from the control stand's hints to the secret level. Poses of the frames stamp
 * their hints, and all the hints together free the secret button. Struck symbols count `SSCurrent`
 * up, and the full count opens the hangar door. Entering the hangar notes the time, from which the
 * fade and the load are run.
 */
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "levels/common/Mechanics.h"
#include "levels/episode6/188/Level188.h"
#include "shell/ingame/InGameUI.h"
#include "shell/menu/ShowAdAndLoadLevel.h"

namespace tolvane {
namespace {

/// A frame just short of a full turn counts as standing at zero.
bool framesShow(const Level188::HintPose& pose) {
    constexpr float Tolerance = 0.015f;
    for (int i = 0; i < 4; ++i) {
        const float value = Level188::ControlBFrameList[i]->current;
        // For a pose of 0 a frame at 0.99 passes, being within 0.015 of 1.
        if (!LevelBase::closeEnough(value, pose.frames[i], Tolerance) &&
            !LevelBase::closeEnough(value, pose.frames[i] + 1, Tolerance))
            return false;
    }
    return true;
}

} // namespace

void Level188::updateSecretHints() {
    for (const HintPose& pose : hintPoses)
        if (framesShow(pose)) stampOnce(ControlSSHintList[pose.hint]);
    if (allAtEnd(ControlSSHintList)) stampOnce(Travel0SecretButtonLock, 1, 1);
}

// The beam may rest on the symbol that it struck last; any other but the next starts the sequence over.
void Level188::followSecretSequence() {
    const int struck = Elements(MonuSymbolList).indexOf(laserBeam->laserHit);
    if (struck >= 0 && SSCurrent < SecretLength) {
        if (struck == secretSequence[SSCurrent])
            ++SSCurrent;
        else if (SSCurrent > 0 && struck != secretSequence[SSCurrent - 1])
            SSCurrent = 0;
    }
    for (Element* symbol : MonuSymbolList) switchTo(symbol, symbol == laserBeam->laserHit);
    if (SSCurrent == SecretLength) stampOnce(HangarDoor, 0.25f);
    zoomSSTemple1->usable = isAtEnd(HangarDoor);
}

void Level188::enterHangar() {
    if (!zoomSSTemple1->focused) return;
    CameraControls::pushCamera(camSSEnd, nullptr, 2);
    CameraControls::limitCameraStackFromHere();
    secretLevelLoadTime = LevelTime::time;
}

void Level188::fadeIntoSecretLevel() {
    if (secretLevelLoadTime == 0) return;
    const float elapsed = timeElapsedTimer(secretLevelLoadTime);
    if (Image* overlay = InGameUI::screenOverlay) {
        overlay->object().setActive(true);
        // The screen is covered at 0.5, well before the load at 1.
        overlay->color.a = clamp01(elapsed * 2);
    }
    if (elapsed <= 1) return;
    // Zero means that no load is pending, so clearing it first lets the load start only once.
    secretLevelLoadTime = 0;
    ShowAdAndLoadLevel::levelToLoad = SecretLevelId;
    Scenes::load("Ads");
}

} // namespace tolvane
