/*
 * Runs a level through the callbacks of its controller. onCreate clears the static state that the
 * previous level left, takes over the scene's connectors and finds the level root; onStart runs
 * the level's own set-up and schedules the restore of its save. From then on onFrame advances the
 * clock, reads the pointer and plays the level in a fixed order, while onLateFrame saves and
 * restores once that work is done.
 */
#include "core/CameraControls.h"

#include "core/LevelBase.h"
#include "core/LevelTable.h"
#include "core/controller/Steps.h"
#include "engine/platform/Input.h"
#include "engine/render/Environment.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/services/Analytics.h"
#include "shell/EngineUtils.h"
#include "shell/hints/WalkthroughSystem.h"
#include "shell/ingame/InGameUI.h"
#include "shell/menu/Menu.h"
#include "shell/services/GameServices.h"

#include <algorithm>
#include <stdexcept>

namespace tolvane {

using namespace controller;

namespace {

constexpr std::string_view InterfaceScene = "GameUI";
constexpr Key SaveKey{'U'}, RestoreKey{'I'};

constexpr int LastLevelWithTintedWater = 19;
/// By level number, as 0xRRGGBBAA.
constexpr std::uint32_t WaterTints[] = {
    0x7FB8B478, 0x7FB8B478, 0x99ADA378, 0x99ADA378, 0x99ADA378, 0x89C9C478, 0x00EAFF78, 0x89C9C478,
    0x89C9C478, 0xC7997B78, 0x70DDE778, 0xC7997B78, 0xAEB2B378, 0x6CC9D578, 0x2CC4D878, 0xA4A8A478,
    0xC7997B78, 0xC7997B78, 0x5EBD8678, 0x5EBD8678, 0x5EBD8678, 0x5EBD8678, 0x5EBD8678, 0x5EBD8678,
};

/// A hint has moved the camera away from the level's view.
bool cameraLentToHint = false;

void startShell() {
    PlayerSave::init();
    AudioLib::load();
    AudioPlayer::init();
    // The interface is a scene of its own beside the level. A program that never defined it runs
    // without one, and one already loaded is not added again.
    if (Scenes::exists(InterfaceScene) && !Scenes::isLoaded(InterfaceScene)) Scenes::loadAdditive(InterfaceScene);
}

void forgetLevelTables() {
    LevelBase::questNames.clear();
    LevelBase::openQuests.clear();
    LevelBase::solvedQuests.clear();
    LevelBase::items.clear();
    LevelBase::itemTransforms.clear();
    LevelBase::itemObjects.clear();
    LevelBase::itemAltObjects.clear();
    LevelBase::movementSounds.clear();
    LevelBase::portalParticles = nullptr;
    LevelBase::dragRotateLastVector = {};
}

// Static state outlives the scene, so whatever is not reset here carries over into the next level.
// A new static that belongs to one level needs its reset here too.
void forgetPreviousLevel() {
    // hasLevelEnded asks for a value above 0, so -1 stands for a level still being played.
    Controls::levelEndTimestamp = -1;
    Controls::levelAlreadyCompleted = false;
    Controls::tolvane3endingOverlay = 0;
    cameraLentToHint = false;
    startClock();
    stopMovementSound();
    forgetLevelTables();
    resetElements();
    resetPointer();
    resetReplay();
    resetCameraStack();
    resetCameraEffects();
    resetInventory();
    resetNotes();
    resetHints();
    resetLevelSave();
    resetDebugAids();
}

// A missing root and a root without a LevelContainer both end in the exception, so the caller gets
// a reference it need not check.
LevelContainer& findLevel() {
    const SceneObject* root = SceneObject::findWithTag(LevelContainer::RootTag);
    LevelContainer* container = root ? root->get<LevelContainer>() : nullptr;
    if (!container) throw std::logic_error("The scene has a level controller but no level root");
    return *container;
}

/// The first three episodes have music of their own.
void playMusicOfEpisode(int id) {
    AudioPlayer::playSoundtracks(AudioPlayer::soundtracksOfLevel(id));
}

/// The level's place in its episode's menu, from 1; 0 for a level that no episode's menu offers.
int positionInEpisode(int id) {
    // The search goes on after a match, so an id listed in several episodes takes its place from
    // the last of them. The third id of an episode gives 3.
    int number = 0;
    for (const std::span<const int> episode : Menu::levelPlaces)
        if (const auto found = std::ranges::find(episode, id); found != episode.end())
            number = int(found - episode.begin()) + 1;
    return number;
}

void tintWater(const SceneObject& root, int number) {
    // The limit goes by level id, but the tint by place in the episode: place 1 takes
    // WaterTints[0]. Place 0, a level in no menu, must stop here, as it would index -1.
    if (levelId() > LastLevelWithTintedWater || number < 1 || number > std::ssize(WaterTints)) return;
    for (const SceneObject* child : root.children()) {
        Renderer* renderer = child->get<Renderer>();
        if (renderer && renderer->materialCount() > 0 && renderer->sharedMaterial()->name == "PWater")
            renderer->ownMaterial().tint = EngineUtils::hexToColor32(WaterTints[number - 1]).toColor();
    }
}

// The copy is made out of sight, so that none of its components wakes before a hint needs it.
SceneObject& makeHiddenClone(const SceneObject& root) {
    SceneObject& backstage = SceneObject::create();
    backstage.setActive(false);
    SceneObject& clone = root.clone(&backstage);
    clone.name = "WalkthroughClone";
    // The copy carries the root's tag, and findLevel could otherwise take it for the level itself.
    clone.tag.clear();
    // The copy must be inactive itself before it leaves its inactive parent, or it would wake on
    // the way out. It must also leave before backstage is destroyed, or it would go with it.
    clone.setActive(false);
    clone.setParent(nullptr, Keep::LocalPose);
    backstage.destroy();
    return clone;
}

// Called on every frame, even while a hint plays, so that time counts as playTime too.
void updateServices() {
    GameServices::update();
    PlayerSave::current->playTime += Time::delta();
    AudioPlayer::update();
}

/// Returns whether a close-up covers the interface.
bool playLevel() {
    showElements();
    const bool closeUpShown = stepCloseUp();
    // During a close-up the stack, the items and the camera's pose all wait. Fly mode holds back
    // the pose alone, so the stack still moves on beneath it.
    if (!Controls::isActionCameraRunning()) {
        stepCameraStack();
        poseItems();
        if (!Controls::instance->debugFlyMode) poseCamera();
    }
    Controls::processEvent(InteractionEventType::Update);
    return closeUpShown;
}

} // namespace

void CameraControls::onCreate() {
    startShell();
    forgetPreviousLevel();

    instance = this;
    mainCamera = object().get<Camera>();
    // The scene fills the connectors of this one controller, but other code reads the static
    // fields. They must be overwritten for each new controller, as they may still refer to the
    // previous scene.
    inventorySlotPositions = inventorySlotsConnector;
    inventorySlotPositionsWalkthrough = inventorySlotsConnectorWalkthrough;
    screenQuad = screenQuadConnector;
    itemsGame = itemsGameConnector;
    itemsWalkthrough = itemsWalkthroughConnector;
    itemCamera = itemCameraConnector;
    fitFieldOfView();

    levelContainer = &findLevel();
    Menu::lastLevel = levelId();
    levelNumber = positionInEpisode(levelId());
    playMusicOfEpisode(levelId());
    Analytics::levelStart(levelNumber);
    tintWater(levelContainer->object(), levelNumber);
    // Copied after the water is tinted and before onStart runs the level's init, so hints start
    // from the scene as it was built.
    hiddenClone = &makeHiddenClone(levelContainer->object());
}

void CameraControls::onStart() {
    Menu::finishedLastLevelSignal = false;
    Menu::commonInit();
    startClock();

    const LevelDelegates* level = LevelTable::find(levelId());
    if (level && level->init) level->init();

    const bool isSecret = Menu::isSecretLevel(levelId());
    if (isSecret) GameServices::saveAchievement(GameServices::achievementSecretLevel);
    // Only schedules: the save is read in onLateFrame, when the level's init has already run.
    scheduleRestore(!isSecret);
    if (const RoomStartedByController* room = LevelTable::findRoom(levelId())) {
        // Must come before the view is read: room->view is the address of a field, and the binding
        // fills that field.
        room->bind();
        Element* view = *room->view;
        view->cameraType = CameraType::LookX360;
        pushCamera(view);
    }
    standWhereTheSceneStands();

    createAudioSourcesForElements();
    rememberHighlights();
    setUpNotes();
    if (InGameUI::levelName) InGameUI::levelName->text = std::to_string(levelNumber) + '.';
}

void CameraControls::onFrame() {
    // Behind a hint the level stands still: its casts would meet the hint's copy instead of its own objects.
    const bool hintPlays = WalkthroughSystem::isPlaying();
    // exchange stores this frame's state and returns the last one's, so the pose is put back just
    // once, on the first frame after a hint ends.
    if (std::exchange(cameraLentToHint, hintPlays) && !hintPlays) object().setPose(stackPose());

    advanceClock();
    shakeFullInventory();
    updateServices();
    routeLevelEnd();

    const bool inputDisabled = isInputDisabled();
    layOutSlots();
    showSlotSelection();
    const bool noteShown = isNoteShown();
    flyInNote();
    // Read before playLevel, so that the level's Update event meets this frame's pointer.
    readPointer(inputDisabled);

    // The order of the operands matters: while a hint plays, playLevel is not called at all, and
    // no close-up counts as shown.
    const bool closeUpShown = !hintPlays && playLevel();

    showInterface(noteShown || closeUpShown);
    fitFieldOfView();
    Environment::current().sky.rotation = LevelTime::time;
    WalkthroughSystem::update(object());
}

void CameraControls::onLateFrame() {
    if (Input::wentDown(SaveKey)) saveLevel();
    if (Input::wentDown(RestoreKey)) loadLevel();
    restoreIfScheduled();
}

void CameraControls::onPause(bool paused) {
    if (paused) saveLevel();
}

} // namespace tolvane
