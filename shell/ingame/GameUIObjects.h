#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/EngineNames.h"

namespace tolvane {

class Note;
class Screenshots;

/// What the scene "GameUI" hands to its `InGameUI`.
struct GameUIObjects {
    /// Drawn over the inventory's items, at the scale of the interface's own canvas.
    Ref<Canvas> frontCanvas;

    // A screen is open while it is active.
    Ref<SceneObject> gameplayScreen, menuScreen, rateNowScreen;
    Ref<SceneObject> hintsWatchAllLevels, hintsRewatchScreen, walkthroughScreen;
    Ref<Screenshots> screenshots;

    // The menu's two pages, and the places between which they slide.
    Ref<SceneObject> menuPanelMain, menuPanelNotes;
    Ref<SceneObject> menuOffscreenLeft, menuOnScreen, menuOffscreenRight;
    Ref<Text> musicSetting, soundSetting, noteButtonText;
    Ref<SceneObject> achievementsButton;
    Ref<SceneObject> menuButtonRef; ///< Where a closed note flies.

    // For the statics of the same names.
    Ref<Image> rotationHintX, rotationHintY;
    Ref<SceneObject> backButtonRef, helpButtonRef, noteButtonRef, hintGlowRef, actionCameraFrameRef;
    /// What the back button shows while a press on it would only turn a turned view straight again: to the left, or
    /// to the right.
    SpritePtr backRecentresRef, backRecentresRightwardsRef;
    Ref<CanvasGroup> hintForHintsRef;
    Ref<Image> screenOverlayRef, loadingEllipsesRef, pointerRef;
    Ref<Image> tutorialDragDownRef, tutorialDragLeftRef, tutorialDragRightRef, tutorialItemRef, tutorialPlaceKeyRef;
    Ref<Text> levelNameRef;
    std::vector<Ref<SceneObject>> slotsRef, slotsWalkhtroughRef;
    Ref<Note> noteRef;
    std::vector<Ref<Note>> menuNotesRef;
    Ref<SceneObject> noteOverlayRef, noteOverlayBackgroundRef;
};

} // namespace tolvane
