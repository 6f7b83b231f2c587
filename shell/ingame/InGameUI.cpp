/*
 * Binds the interface to its scene and keeps it current. Creation copies the scene's objects into
 * the statics through which other code reaches them, while the screens that only the interface
 * handles stay in `objects`. Each frame then handles the Escape key, refits the canvases and
 * refreshes the setting icons, the menu flag and the note count.
 */
#include "shell/ingame/InGameUI.h"

#include "core/CameraControls.h"
#include "core/Note.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "shell/ingame/GameUIObjects.h"
#include "shell/ingame/Screenshots.h"
#include "shell/menu/Menu.h"
#include "shell/services/GameServices.h"

namespace tolvane {
namespace {

/// On a screen taller than this, by height over width, the canvas leans from matching its height towards its width.
constexpr float TallScreenRatio = 1.76f;
// At a ratio of 2.0 the match is 1 - (2.0 - 1.76) * 1.089472, about 0.74.
constexpr float MatchLossPerRatio = 1.089472f;

const char* speakerIcon(bool isOn) {
    return isOn ? "\uf028" : "\uf026";
}

} // namespace

InGameUI::InGameUI(GameUIObjects sceneObjects) : objects(std::make_unique<GameUIObjects>(std::move(sceneObjects))) {}

// Defined here because the header only declares `GameUIObjects`, and destroying the `unique_ptr`
// needs the complete type.
InGameUI::~InGameUI() = default;

void InGameUI::onCreate() {
    // The save comes first, as every frame reads the sound and music settings from it.
    PlayerSave::init();

    canvas = &object();
    uiCamera = object().get<Canvas>()->camera;
    gameplay = objects->gameplayScreen;
    backButton = objects->backButtonRef;
    backRecentres = objects->backRecentresRef;
    backRecentresRightwards = objects->backRecentresRightwardsRef;
    helpButton = objects->helpButtonRef;
    noteButton = objects->noteButtonRef;
    rotationHintXImage = objects->rotationHintX;
    rotationHintYImage = objects->rotationHintY;
    hintForHints = objects->hintForHintsRef;
    hintGlow = objects->hintGlowRef;
    actionCameraFrame = objects->actionCameraFrameRef;
    screenOverlay = objects->screenOverlayRef;
    loadingEllipses = objects->loadingEllipsesRef;
    tutorialDragDown = objects->tutorialDragDownRef;
    tutorialDragLeft = objects->tutorialDragLeftRef;
    tutorialDragRight = objects->tutorialDragRightRef;
    tutorialItem = objects->tutorialItemRef;
    tutorialPlaceKey = objects->tutorialPlaceKeyRef;
    levelName = objects->levelNameRef;
    slots = objects->slotsRef;
    slotsWalkthrough = objects->slotsWalkhtroughRef;
    pointer = objects->pointerRef;
    note = objects->noteRef;
    notesMenu = objects->menuNotesRef;
    noteOverlay = objects->noteOverlayRef;
    noteOverlayBackground = objects->noteOverlayBackgroundRef;
    menuActive = false;

    fitCanvas();
}

void InGameUI::onStart() {
    Menu::commonInit();
    hintForHints->object().setActive(false);
}

void InGameUI::onFrame() {
    // Escape is handled before `menuActive` is worked out, so a screen that it opens or closes
    // counts in the same frame.
    if (Input::wentDown(Key::Escape)) onEscape();
    fitCanvas();
    showOptions();
    menuActive = objects->menuScreen->active() || objects->hintsRewatchScreen->active() ||
                 objects->hintsWatchAllLevels->active();
    Menu::updateAnimations();
    showNoteCount();
}

void InGameUI::back() {
    if (!isBusy()) CameraControls::back();
}

void InGameUI::SetInventoryVisibility(bool value) {
    // A place in the inventory may be empty, and an item may have no object to show.
    for (const std::optional<Item>& item : CameraControls::inventory)
        if (item && item->gameObject) item->gameObject->setActive(value);
}

bool InGameUI::isBusy() {
    return actionCameraFrame->active() || note->object().active();
}

// One press closes one screen, the first open one in this order; only when none is open does it
// open the menu. A new screen that Escape should close needs its place in this chain.
void InGameUI::onEscape() {
    if (objects->rateNowScreen->active()) {
        rateNowBack();
    } else if (objects->hintsRewatchScreen->active()) {
        hintsReplayBack();
    } else if (objects->hintsWatchAllLevels->active()) {
        hintsAllLevelsBack();
    } else if (objects->walkthroughScreen->active()) {
        walkthroughClose();
    } else if (objects->screenshots->isBrowserOpen()) {
        objects->screenshots->CloseScreenshotBrowser();
    } else if (objects->menuScreen->active()) {
        objects->menuScreen->setActive(false);
        // Slides the main page back in, so that a menu closed on its notes page opens on the main
        // one next time. It also plays the click for this branch.
        menuNotesBack();
    } else {
        objects->menuScreen->setActive(true);
    }
}

void InGameUI::fitCanvas() {
    // Height over width, so a portrait screen gives more than 1. Both canvases must get the same
    // match, or what the front one draws would no longer line up with the interface.
    const float ratio = Screen::size().y / Screen::size().x;
    const float match = ratio <= TallScreenRatio ? 1 : 1 - (ratio - TallScreenRatio) * MatchLossPerRatio;
    object().get<Canvas>()->matchHeight = objects->frontCanvas->matchHeight = match;
}

void InGameUI::showOptions() {
    objects->achievementsButton->setActive(GameServices::isSignedIn());
    objects->soundSetting->text = speakerIcon(PlayerSave::current->soundEnabled);
    objects->musicSetting->text = speakerIcon(PlayerSave::current->musicEnabled);
}

void InGameUI::showNoteCount() {
    // Levels count from 1 and the notes' index from 0. With no last level the count is 0.
    const int count = Menu::lastLevel >= 1 ? Menu::foundNotesOnLevel(Menu::lastLevel - 1) : 0;
    // The text is rebuilt only when the count changes. `noteCountLast` starts at -1, so the first
    // frame writes even a count of 0.
    if (std::exchange(noteCountLast, count) != count)
        objects->noteButtonText->text = "(" + std::to_string(count) + "/3)";

    // A level outside the episodes has neither notes nor a number.
    if (CameraControls::levelNumber == 0) {
        objects->noteButtonText->object().parent()->setActive(false);
        levelName->setEnabled(false);
    }
}

} // namespace tolvane
