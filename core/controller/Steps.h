#pragma once

#include "core/CameraControls.h"
#include "core/LevelData.h"
#include "shell/save/PlayerSave.h"

// What the files of the level controller ask of one another. Each keeps the private state of its subject, and makes
// it anew in its `reset`.
namespace tolvane::controller {

using Controls = CameraControls;
using View = CameraControls::EscapeCamera;

/// The rate at which parts of the interface fade, in alpha a second.
inline constexpr float InterfaceFadeSpeed = 5;

inline int levelId() {
    return Controls::levelContainer->levelId;
}
/// This level's byte in one of the player save's tables.
inline std::uint8_t& entryOfLevel(PlayerSave::LevelBytes& table, int id = levelId()) {
    return table.at(id - 1);
}
/// A level also runs without the interface's scene, so the object may be missing.
inline void setShown(SceneObject* object, bool shown) {
    if (object && object->active() != shown) object->setActive(shown);
}
inline void setShown(Component* component, bool shown) {
    if (component) setShown(&component->object(), shown);
}

// Clock.cpp
void startClock();
void advanceClock();
/// Goes on from a saved time.
void setClock(float time);
float secondsSinceStart();

// Elements.cpp
void resetElements();
void rememberHighlights();

// ElementPass.cpp
void showElements();
/// Where a faded sound belongs, by when its cause last moved and last rested.
void fadeWithMotion(Sound& sound, float lastMoving, float lastResting, float fadeOutSpeed);
void playUnlessPlaying(std::optional<Sound>& sound);

// Pointer.cpp
void resetPointer();
void readPointer(bool inputDisabled);
/// The slot whose item the finger carries out of the inventory into the view, or -1.
int carriedSlot();
bool isTouchableFrom(const Element& element, const Element& camera);
/// Where the ray through a screen point meets the screen quad, in the world.
Vec3 screenQuadPoint(Vec2 screenPoint);

// Replay.cpp: the pointer's button, as the test recorder notes or replays it
void resetReplay();
void advanceReplay();
bool isReplayStepDue();
bool pointerWentDown();
bool pointerIsHeld();
bool pointerWentUp();
void recordBackButton();

// Events.cpp
/// A new touch has not turned the view yet.
void forgetViewTurn();

// Look.cpp
/// Whether a drag goes to the level instead of turning the view.
bool dragReachesLevel();
/// Returns whether the view has turned, and so has taken the touch.
bool turnView(InteractionEventType type, bool alreadyTurning);
void hideLookHint();
/// Shows the hint of a view that can be turned, shortly after it was entered.
void offerLookHint();
void showLookHints();

// CameraStack.cpp
void resetCameraStack();
/// A scene that asks for no view is seen from where it stood the camera.
void standWhereTheSceneStands();
void stepCameraStack();
/// The camera's pose along its path, without shake, close-up or hint.
const Pose& stackPose();
Pose poseOf(const Element* cameraElement);
Quat lookRotation(const View& view);
bool isSpinningIn();
void updateBackButton(bool onRelease);
/// Puts the camera at rest at the top of a restored stack.
void restoreCameraStack(std::vector<View> views);

// CameraEffects.cpp
void resetCameraEffects();
/// Returns whether a close-up runs or has just ended.
bool stepCloseUp();
bool isCloseUpRequested();
void poseCamera();
/// After a restore the camera glides into its place.
void startShowOff();
bool isShowingOff();

// MovementSounds.cpp
void stopMovementSound();
void stepMovementSound();

// Inventory.cpp
void resetInventory();
void emptyInventory();
void shakeFullInventory();
void layOutSlots();
void showSlotSelection();
/// The slot pressed, where the object pressed is a slot that holds an item, or -1.
int pressSlot(const SceneObject& pressed);
void poseItems();
void returnDraggedItem();
/// The slot's item flies back into it from where it stands now.
void returnToSlot(int slot);
/// An active copy of the element's object under a slot's anchor, where the object stands in the world.
SceneObject& copyIntoSlot(const Element& source, SceneObject& anchor);
/// What the level has listed for an item, or none: the element to copy, and its pose in a slot.
Element* listedItemElement(int itemId);
const ItemTransformOffset* listedSlotPose(int itemId);

// Notes.cpp
void resetNotes();
void setUpNotes();
void flyInNote();
bool isNoteShown();

// Hints.cpp
void resetHints();
void showHintPrompts();

// Interface.cpp
void fadeGameplay(float towards);
void fitFieldOfView();
void showInterface(bool overlayShown);

// LevelEnd.cpp
void routeLevelEnd();

// LevelSave.cpp
void resetLevelSave();
/// Restores the save in the first late frame, unless `restores` is false. From then on the level can be saved.
void scheduleRestore(bool restores);
void restoreIfScheduled();

// DebugAids.cpp
void resetDebugAids();

} // namespace tolvane::controller
