/*
 * Offers the next hint and plays its walkthrough. A press on the help button opens one of two
 * offers, depending on whether that same hint was the last one watched. Accepting either one
 * starts the walkthrough and swaps the gameplay screen for the walkthrough screen, until closing
 * it swaps them back.
 */
#include "core/CameraControls.h"
#include "core/LevelData.h"
#include "engine/io/Log.h"
#include "engine/services/Analytics.h"
#include "shell/audio/AudioPlayer.h"
#include "shell/hints/WalkthroughSystem.h"
#include "shell/ingame/GameUIObjects.h"
#include "shell/ingame/InGameUI.h"

namespace tolvane {

void InGameUI::help() {
    // Set up on demand: while a container is absent or the setup fails, a press ends here
    // uncounted, and the next one tries again.
    if (!initedHints) {
        Log::info("Initing hints");
        initedHints = CameraControls::levelContainer && CameraControls::hiddenClone &&
                      WalkthroughSystem::init(*CameraControls::levelContainer, *CameraControls::hiddenClone);
        if (!initedHints) return;
    }
    helpClicked++;
    if (isBusy()) return;

    const std::string quest = CameraControls::getNextQuest();
    Analytics::customEvent("Quest_" + std::to_string(CameraControls::levelNumber) + "_" + quest);
    // With "A" watched last, a next quest of "A" offers a replay and "B" a first viewing. Before
    // the first viewing nothing is remembered, which counts as not watched.
    const bool wasWatched = !lastWatchedHint.empty() && lastWatchedHint == quest;
    (wasWatched ? objects->hintsRewatchScreen : objects->hintsWatchAllLevels)->setActive(true);
    AudioPlayer::click();
}

void InGameUI::hintsWatchHint() {
    lastWatchedHint = CameraControls::playWalkthrough();
    showWalkthrough();
}

void InGameUI::hintsReplay() {
    CameraControls::playWalkthrough();
    showWalkthrough();
}

void InGameUI::hintsAllLevelsBack() {
    objects->hintsWatchAllLevels->setActive(false);
    AudioPlayer::click();
}

void InGameUI::hintsReplayBack() {
    objects->hintsRewatchScreen->setActive(false);
    AudioPlayer::click();
}

void InGameUI::walkthroughClose() {
    objects->gameplayScreen->setActive(true);
    objects->walkthroughScreen->setActive(false);
    CameraControls::closeWalkthrough();
    AudioPlayer::click();
}

void InGameUI::closeHintForHints() {
    helpClicked++;
    hintForHints->object().setActive(false);
}

void InGameUI::showWalkthrough() {
    pointer->color.a = 0; // The finger of the last hint may still be down.
    objects->walkthroughScreen->setActive(true);
    for (SceneObject* screen : {objects->gameplayScreen, objects->hintsWatchAllLevels, objects->hintsRewatchScreen})
        screen->setActive(false);
    AudioPlayer::click();
}

} // namespace tolvane
