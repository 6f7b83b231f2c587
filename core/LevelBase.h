#pragma once

#include "core/CameraControls.h"
#include "core/QuestName.h"
#include "core/Zoom.h"
#include "shell/audio/AudioPlayer.h"

#include <initializer_list>

namespace engine {
class Image;
}

namespace tolvane {

/// Heard while the camera moves between two views, either way. The move into the level starts from no camera.
struct CameraPairSound {
    CameraPairSound(Element* camera1, Element* camera2, const Sound& sound)
        : camera1(camera1), camera2(camera2), sound(sound) {}
    /// Steps that go on for as long as the move lasts.
    static CameraPairSound steps(Element* camera1, Element* camera2, const SoundEffect& effect) {
        return {camera1, camera2, Sound(effect, true)};
    }

    Element* camera1;
    Element* camera2;
    Sound sound;
    float stoppedTime = 0; ///< The last frame in which the camera was far from its destination.
    float startedTime = 0; ///< The last frame in which it was near.
};

/// The base of every level: the words in which level logic is written. Speeds are per second.
class LevelBase {
public:
    using QuestNames = std::span<const std::string_view>;
    using HotspotSpan = std::span<const Hotspot>;

    // Values

    /// Fits the value into the bounds.
    static void stateSet(ConstraintState* state, float current, bool commit = true);
    /// Measures from the committed value. Returns how far `current` moved.
    static float stateOffset(ConstraintState* state, float change, bool commit);
    /// Returns whether it has arrived.
    static bool stateTowards(Element* element, float target, float speed, bool commit = true, bool exact = false);
    /// A bound of NaN stays as it is.
    static void boundsSet(ConstraintState* state, float min, float max);
    static bool isAtEnd(const Element* element, float maxOffset = 0) { return element->current >= 1 - maxOffset; }
    static bool isAtStart(const Element* element, float maxOffset = 0) { return element->current <= maxOffset; }
    static bool closeEnough(float numberA, float numberB, float maxDifference = 0.01f) {
        return std::abs(numberA - numberB) < maxDifference;
    }

    // Timed animation

    /// Starts the value moving at the speed `direction`. False when it was already stamped with that very speed.
    static bool stampNow(Element* element, float direction = 1, float delay = 0);
    static bool unstamp(Element* element);
    static bool wasStamped(const Element* element) { return element->stamp >= 0; }
    /// Until it has covered one unit or met its bound. Never for a stamp made by `init`.
    static bool isAnimating(const Element* element);
    static void stateAnimate01(Element* element, bool commit = true);
    static void syncHighlightMaterial(Element* element);

    // Timers, which are idle while negative

    /// Leaves a running timer alone.
    static void stampTimer(float& timestamp);
    /// With `once`, a timer that has run out becomes idle.
    static bool waitForTimer(float& timestamp, float waitTime, bool once);
    static float timeElapsedTimer(float timestamp) { return LevelTime::time - timestamp; }
    static bool timerActive(float timestamp) { return timestamp >= 0; }

    // Hotspots

    /// `count` + 1 stops from 0 to 1.
    static Hotspots regularHotspots(int count);
    /// The stop nearest to the committed value, in its own radii; -1 without stops.
    static int pickHotspotIndex(const ConstraintState* state, HotspotSpan hotspots);
    static int pickCurrentHotspotIndex(const ConstraintState* state, HotspotSpan hotspots);
    static const Hotspot* pickHotspot(const ConstraintState* state, HotspotSpan hotspots);
    /// The stop on which the value rests exactly, or -1.
    static int selectedHotspot(const ConstraintState* state, HotspotSpan hotspots);
    static void currentToHotspot(ConstraintState* state, const Hotspot& hotspot);
    static void currentToHotspot(ConstraintState* state, const Hotspot* hotspot);
    /// One step of `delta`; it commits on arrival.
    static void moveTowardsHotspot(Element* element, const Hotspot& hotspot, float delta);
    static void moveTowardsHotspot(Element* element, const Hotspot* hotspot, float delta);
    /// This frame's step towards the stop that `pickHotspot` gives.
    static void snapToHotspot(Element* element, HotspotSpan hotspots, float speed);

    // Quests

    static std::vector<std::string> questNames;
    static std::vector<std::string> openQuests;   ///< The help plays the hint of the first.
    static std::vector<std::string> solvedQuests; ///< An empty entry for each quest, whatever is solved.

    static void initQuests(QuestNames questNameArray, QuestNames questsToOpen);
    static void initQuests(QuestNames questNameArray, std::initializer_list<std::string_view> questsToOpen);
    static void initQuests(QuestNames questNameArray, std::string_view questToOpen);
    static void solveQuest(QuestName solvedQuest, std::initializer_list<QuestName> openNewQuests = {});
    static void solveQuest(QuestName solvedQuest, QuestName openNewQuest);
    static bool isQuestOpen(std::string_view quest);

    // Items, each table by item number

    static std::vector<std::string> items;
    static std::vector<ItemTransformOffset> itemTransforms; ///< Without them, items are scaled to fit their slots.
    static ElementList itemObjects;                         ///< Hidden when the item is taken.
    static ElementList itemAltObjects;                      ///< Copied into the slot.

    static void initItems(std::initializer_list<std::string_view> names,
                          std::vector<ItemTransformOffset> transforms = {}, ElementList itemElements = {});
    /// From the level's one table of them. A row out of the order of its number is an error.
    static void initItems(const ItemTable& kinds);
    /// Whether this item is the selected one.
    template <ItemId Id>
    static bool usingItem(Id item) {
        const Item* selected = CameraControls::selectedItem();
        return selected && selected->itemId == int(item);
    }

    // Moves and turns of an element's object. A turning speed of 1 is a quarter turn a second.

    static void moveTowardsPosition(Element* elementMover, const Element* elementTo, float speed);
    static void moveTowardsLocalPosition(Element* elementMover, const Element* elementTo, float speed, float offX = 0,
                                         float offY = 0, float offZ = 0);
    static void moveTowardsRotation(Element* elementMover, Vec3 eulerAngle, float speed);
    static void moveTowardsLocalRotation(Element* elementMover, Vec3 eulerAngle, float speed);
    static bool closeEnoughPosition(const Element* elementMover, const Element* elementTo, float distance);
    static bool closeEnoughLocalPosition(const Element* elementMover, const Element* elementTo, float distance);
    static bool closeEnoughRotation(const Element* elementMover, Vec3 eulerAngle, float distance);
    static bool closeEnoughLocalRotation(const Element* elementMover, Vec3 eulerAngle, float distance);

    static inline Vec2 dragRotateLastVector;
    /// A counter-clockwise circle of the finger around the element changes its value by `magnitude`. Within `deadZone`
    /// of its centre nothing turns: pixels of the usual screen, 720 by 1280, and as much of the view on any other.
    /// Returns this frame's change.
    static float dragRotate(InteractionEventType type, Element* element, bool performRotation = true,
                            float magnitude = 1, float deadZone = 20);

    // The tutorial's pictures, to be called in every frame

    /// Slides the image from a point of the scene to that point plus `offset`, over and over.
    static void animateTutorialObject(engine::Image* tutorialObject, Vec3 location, Vec3 offset,
                                      float alphaMultiplier = 1);
    /// Pulses the image at a point of the scene.
    static void animateTutorialObjectScale(engine::Image* tutorialObject, Vec3 location, float alphaMultiplier = 1);

    // The portal, and sounds

    static inline Ref<SceneObject> portalParticles;
    static std::vector<CameraPairSound> movementSounds;

    static void registerPortalSounds(Element* portal, Element* insertedKey, Element* energy);
    static void initMovementSounds(std::vector<CameraPairSound> sounds);
};

} // namespace tolvane
