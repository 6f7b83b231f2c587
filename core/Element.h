#pragma once

#include "core/Binding.h"
#include "engine/scene/SceneObject.h"
#include "shell/EngineNames.h"
#include "shell/audio/Sound.h"

#include <optional>
#include <string>
#include <vector>

namespace tolvane {

struct Instance;

enum class RepeatMode : int { Clamp, Repeat };

/// How the view at a camera element may be looked around.
enum class CameraType : int {
    Fixed,
    LookX50,
    LookX100,
    LookX150,
    LookX200,
    LookX250,
    LookYP40,
    LookX360,
    LookCraneHorizontal,
    LookCraneFree,
    LookCraneFree2,
    LookCraneFree2InvertY,
};

/// All that a level hears of the player. `Up` is a tap, and comes before the `DragEnd` of its touch.
enum class InteractionEventType : int { Drag, DragEnd, Up, Update };

enum class FingerState : int { Down, Up, Moving, None };

/// A value on an axis.
struct ConstraintState {
    float displayed = -1; ///< As last shown on the object.
    float current = 0;
    float target = 0;
    float commited = 0; ///< At the end of the last completed interaction.
    float min = 0;
    float max = 1;
    RepeatMode repeatMode = RepeatMode::Clamp;
};

/// A level's handle on one scene object or camera position. The level changes its value and its flags, and the
/// controller shows them on the object once a frame. Elements are never freed, so a stale pointer does no harm.
class Element : public ConstraintState {
public:
    Ref<SceneObject> gameObject;
    const Instance* instance = nullptr;
    std::string forwardId; ///< Touches go to the element whose path ends in this name.
    std::string name;      ///< The dotted path.
    std::vector<float> originalHighlight;

    Vec3 axis; ///< A value of 1 is a full turn about it. Without one, the value samples the keyframes.
    Quat originalLocalRotation;
    Vec3 originalLocalScale;
    CameraType cameraType = CameraType::Fixed;

    float stamp = -1; ///< When the timed animation was started; negative for never.
    float currentAtStamp = 0;
    float direction = 1; ///< Signed speed, in units of value a second.
    float delay = 0;
    float animateMaterialTo = 0; ///< The highlight at a value of 1; zero leaves the materials alone.

    float laserMaxLength = 0; ///< Above 10, the element is a beam along its x axis.
    Element* laserHit = nullptr;
    Ref<SceneObject> laserHitEffect;

    /// The limits, in degrees, of the crane of this camera.
    float cameraMinX = -Infinity, cameraMaxX = Infinity;
    float cameraMinY = -Infinity, cameraMaxY = Infinity;
    Element* cameraCrane = nullptr; ///< Turns when the view at this camera is dragged.
    float craneX = 0, craneY = 0;

    float slideStoppedTime = -1; ///< The last frame in which the value changed.
    float slideStartedTime = -1; ///< The last frame in which it did not.
    int soundSkipPlays = 0;      ///< So many of the coming stamps are silent.
    std::optional<Sound> soundSlide, soundActivate, soundLoop, soundHotspot, soundGrab, soundRelease, soundCustom;

    bool focused = false; ///< The touch began on it.
    bool hit = false;     ///< The last hit test, at the press or the release, found it.
    bool paused = false;
    bool usable = false;
    bool visible = false;
    bool breakable = false;
    bool dragPriority = false;    ///< Drags on it reach the level even where they would turn the view.
    bool invalidateLaser = false; ///< While it is focused or lit by a laser, lasers are cast in every frame.
};

/// Leads from a collider's object back to its element.
class ElementReference : public Component {
public:
    explicit ElementReference(Element* reference = nullptr) : reference(reference) {}

    /// The element bound to the object, or none.
    static Element* of(const SceneObject& object);

    Element* reference;
};

/// A stop on an element's axis.
struct Hotspot {
    float position = 0;
    float radius = 0;
};

using Hotspots = std::vector<Hotspot>;

/// The clock of all stamps and timers: seconds played in this level, earlier visits included.
struct LevelTime {
    static inline float time = 0;
    static inline float deltaTime = 0;
};

} // namespace tolvane
