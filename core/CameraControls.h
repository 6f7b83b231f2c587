#pragma once

#include "core/Element.h"
#include "core/Item.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {
class BinaryReader;
class BinaryWriter;
class Camera;
} // namespace engine

namespace tolvane {

class LevelContainer;
class Note;
struct ObjectFrame;

enum class FirstCameraMode : int { FlyIn, Spin180 };

/// Whether an item is dragged out of its slot or selected by a tap.
enum class InventoryMode : int { Drag, Tap };

/// The level controller: one on the main camera of every level scene. It turns the pointer into events for the level,
/// shows the elements, moves the view, and keeps the inventory, the notes and the level's save. Its state is static,
/// and made anew whenever a controller is created.
class CameraControls : public Component {
public:
    static constexpr int MaxElements = 1024;
    static constexpr int InventorySize = 6;
    static constexpr int LEVEL_SAVE_VERSION = 3;
    /// A touch that travels less than this many pointer units is a tap.
    static constexpr float TapThreshold = 1.75f;

    /// One view of the camera stack, or a close-up.
    struct EscapeCamera {
        float axisX = 0, axisY = 0; ///< Look angles, in degrees.
        float commitedAxisX = 0, commitedAxisY = 0;
        float timestamp = 0;                           ///< When it became the current view.
        float duration = 0, delay = 0, transition = 0; ///< Of a close-up.
        float distance = 0;                            ///< The length of the move to it, divided by the speed.
        float distanceOriginal = 0;                    ///< That of the way in, and so of the way back.
        bool recenter = false;
        Element* reference = nullptr;
        ElementList via;     ///< The path of the latest move to it, ending in `reference`.
        ElementList viaBack; ///< The path of the way in.
    };

    using Inventory = std::array<std::optional<Item>, InventorySize>;
    using SlotAnchors = std::array<Ref<SceneObject>, InventorySize>;

    // The level

    /// The running controller; none outside a level.
    static inline Ref<CameraControls> instance;
    static inline Ref<engine::Camera> mainCamera;
    static inline Ref<LevelContainer> levelContainer;
    static inline Ref<SceneObject> hiddenClone; ///< The copy of the level root on which hints play.
    static inline int levelNumber = -1;         ///< The level's position in its episode, from 1; 0 for none.
    static inline float levelEndTimestamp = -1;
    static inline bool levelAlreadyCompleted = false;
    static inline float hintHintTimestamp = 0; ///< The last progress; the hint button glows a minute later.
    static inline float tolvane3endingOverlay = 0;
    static inline int numBreakablesOnLevel = 0, numBreakablesBroken = 0;

    static void finishLevel(Element* portalCamera = nullptr);
    static bool hasLevelEnded() { return levelEndTimestamp > 0; }
    /// Vertical, in degrees, for a screen of this width over height.
    static float fieldOfViewFor(float aspect);

    // Elements

    static inline std::array<Element*, MaxElements> elements{};
    static inline int elementCount = 0;

    static std::span<Element* const> registeredElements() { return {elements.data(), std::size_t(elementCount)}; }
    /// None, and a warning, when the scene or its level data lacks the dotted path.
    static Element* registerElement(std::string_view name);
    /// A bound of NaN stays as it is.
    static Element* setElementAxis(Element* element, Vec3 axis, RepeatMode repeatMode = RepeatMode::Clamp,
                                   float min = NaN, float max = NaN);
    static bool tryToMarkAsChange(ConstraintState* state);
    static void forceDisplayElementSync(Element* element);
    static ObjectFrame sampleFrame(std::span<const ObjectFrame> frames, float samplePosition);
    static void syncFocusedState();
    /// Has every laser cast again; for when something moved into or out of a beam.
    static void invalidateLaserCache();
    static void createAudioSourcesForElements();

    // The pointer

    static inline Element* focusObject = nullptr;
    static inline Element* hitObject = nullptr;
    /// Has the focus during a touch that began on the interface.
    static Element* const fakeGuiElement;
    /// In pointer units. Both differences are the earlier point minus the later, so they point against the finger.
    static inline Vec3 downPosition, difference, differenceFrame;
    static inline float differenceDistance = 0;
    static inline float timeToRecord = 0; ///< The delay of the step that the test recorder is recording.

    /// The pointer in screen pixels, or the test recorder's while that plays.
    static Vec3 customMouseInput();
    /// A screen point in pointer units.
    static Vec3 pointerPointAt(Vec2 screenPoint);
    /// The element that a touch along this ray would find from the current view.
    static Element* elementAlong(const Ray& ray);
    static void syncHitObject(const Ray& ray) { hitObject = elementAlong(ray); }
    /// During a close-up, a hint or a note.
    static bool isInputDisabled();
    static void processEvent(InteractionEventType type);

    // The camera stack

    static std::vector<EscapeCamera> cameraStack; ///< The last is the current view.
    static std::optional<EscapeCamera> cameraSignalPush;
    static inline int cameraSignalPop = 0;
    static inline int cameraStackLockIndex = 1; ///< Going back stops at this depth.
    static inline bool cameraInTransition = false;
    static inline float cameraDistanceThreshold = 60; ///< Longer moves take longer.
    static inline FirstCameraMode firstCameraMode = FirstCameraMode::FlyIn;

    /// The record along which the camera moves: the top of the stack, or the view that is being replaced.
    static EscapeCamera& escapeCamera();
    static Element* getCurrentCamera() { return cameraStack.empty() ? nullptr : cameraStack.back().reference; }
    /// The view runs along the element's own x axis, towards negative x.
    static Quat viewRotation(const Element* cameraElement);

    /// Dropped when the camera is the current one or another request is pending. `inheritAxisAngle` keeps the look
    /// angle between two `LookX360` views; `removeLoops` cuts the stack back to an earlier visit of the same camera.
    static void pushCamera(Element* cameraElement, Element* via = nullptr, float speed = 1,
                           bool inheritAxisAngle = false, bool removeLoops = false, float axisAngleOverride = NaN);
    static void pushCamera(Element* cameraElement, const ElementList& via, float speed = 1,
                           bool inheritAxisAngle = false, bool removeLoops = false, float axisAngleOverride = NaN);
    /// A third flag would pass for the angle.
    static void pushCamera(Element*, const ElementList&, float, bool, bool, std::same_as<bool> auto) = delete;
    static bool readyToPushCam(const Element* cameraElement);
    static void popCamera() { ++cameraSignalPop; }
    static void replaceCamera(Element* cameraElement, Element* via = nullptr, float speed = 1);
    /// The back button: recentres a turned view, or else leaves it.
    static void back();
    static bool canBeRecentered();
    static bool isBackButtonActive();
    /// Going back cannot leave the current or just requested view, or the one `offset` below it.
    static void limitCameraStackFromHere(int offset = 0);
    static void unlockCameraStackLimit() { cameraStackLockIndex = 1; }
    /// No move or close-up is requested or under way, and the camera has come to rest.
    static bool isViewAtRest();
    static float calculateCameraKeyframeDistance(Vec3 aPosition, Quat aRotation, Vec3 bPosition, Quat bRotation);
    static void setMovementSound(const Element* camera1, const Element* camera2);

    // Close-ups and the shake

    static void showActionCamera(Element* cameraElement, float duration, float delay = 0, float transition = 0.5f);
    static bool isActionCameraRunning();
    static void shakeCamera(float duration);
    static void stopShake();

    // The inventory

    static Inventory inventory;
    static inline InventoryMode inventoryMode = InventoryMode::Tap;
    static inline int selectedItemIndex = -1;
    static inline int draggingItemIndex = -1;
    static inline int walkthroughSelectedItem = -1;
    static inline SlotAnchors inventorySlotPositions, inventorySlotPositionsWalkthrough;
    static inline Ref<SceneObject> screenQuad, itemsGame, itemsWalkthrough, itemCamera;

    /// Takes one of the items given to `LevelBase::initItems`. False when the inventory is full.
    template <ItemId Id>
    static bool takeItem(Id item, bool disableSceneItem = true, bool playTakeSound = true) {
        return takeListedItem(int(item), disableSceneItem, playTakeSound);
    }
    /// Takes this element's object as the item, which counts as progress.
    template <ItemId Id>
    static bool takeItem(Element* sceneItem, Id itemId, bool disableSceneItem = true, bool playTakeSound = true) {
        return takeElementAsItem(sceneItem, int(itemId), disableSceneItem, playTakeSound);
    }
    /// The item in the selected slot, or none.
    static Item* selectedItem();
    static void removeUsedItem();
    static void setupItemFromSceneItem(int itemIndex, Item& item, Element* sceneItem);

    // Notes

    static inline std::array<Element*, 3> notes{};
    static inline Element* activeNote = nullptr; ///< The note that is flying in.

    static void takeNote(Element* note);
    /// The texts are those of the level at that place in an episode, counted from 1; 0 is the episode that is played.
    static void assignNoteData(Note& note, int levelNumber, int noteId, int episode = 0);

    // Hints

    /// The first open quest; empty for none.
    static std::string getNextQuest();
    /// Plays the hint of the next quest, and returns that quest.
    static std::string playWalkthrough();
    static void closeWalkthrough();
    static void syncWalkthroughItems(std::span<const int> itemIndicies, int selectedItem);
    static void syncWalkthroughPointer(Vec3 position, FingerState state);

    // The level's save

    /// False when the file could not be written. Before the first restore and after the level's end there is nothing
    /// to save. The player save is flushed in every case.
    static bool saveLevel();
    /// A damaged file is set aside, and the scene is loaded afresh.
    static void loadLevel();
    static std::string levelSavePath(int levelId);
    static bool levelSaveExists(int levelId);
    static void eraseLevelSave(int levelId);
    static void writeLevelSave(BinaryWriter& writer, int levelSaveId);
    /// False, with nothing applied, for another version. Throws `DataError` for a damaged save.
    static bool readLevelSave(BinaryReader& reader, int levelIdCheck);
    static void writeElement(BinaryWriter& writer, const Element* element);
    static Element* readElement(BinaryReader& reader);

    // Developers' aids

    bool drawDebugLevelSelect = false; ///< A grid of all views; a click jumps to one.
    bool drawDebugItems = false;       ///< Buttons that grant the items.
    bool debugFlyMode = false;         ///< Leaves the camera where it is put.

    /// Marks everything that can be touched from the current view.
    static void FakeFocusAllObjects();
    static void DeleteFakeFocusedObjects();

    // What the scene connects

    SlotAnchors inventorySlotsConnector, inventorySlotsConnectorWalkthrough;
    Ref<SceneObject> screenQuadConnector, itemsGameConnector, itemsWalkthroughConnector, itemCameraConnector;

    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onLateFrame() override;
    void onImmediatePass() override;
    void onPause(bool paused) override;

private:
    static bool takeListedItem(int itemId, bool disableSceneItem, bool playTakeSound);
    static bool takeElementAsItem(Element* sceneItem, int itemId, bool disableSceneItem, bool playTakeSound);
};

} // namespace tolvane
