#pragma once

#include "engine/scene/Ref.h"

#include <string_view>

namespace engine {

class SceneObject;

/// A part of a scene object, and the way in which the engine calls the game.
///
/// `onCreate` and `onEnable` run when the component's object first becomes active in a finished scene: for a scene
/// that is being built, after its builder has returned. `onStart` runs before the first `onFrame`. The callbacks of a
/// step run phase by phase, and within a phase in the order in which the components were created. Only enabled
/// components of active objects are called.
class Component : public Referent {
public:
    Component() = default;
    Component(const Component& other) : Referent(other), isEnabled(other.isEnabled) {}

    SceneObject& object() const { return *owner; }

    bool enabled() const { return isEnabled; }
    void setEnabled(bool enabled);
    /// Enabled, and on an object that is active in the hierarchy.
    bool running() const { return isRunning; }

    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onStart() {}
    // A component that does not override one of these three is dropped from that phase by the default itself.
    virtual void onFrame();
    virtual void onLateFrame();
    virtual void onImmediatePass();
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onPause(bool /*paused*/) {}
    virtual void onQuit() {}
    /// Another scene has replaced the active one; called after its objects were created and before they start.
    virtual void onSceneChange(std::string_view /*sceneName*/) {}
    virtual void onMessage(std::string_view /*name*/, std::string_view /*message*/) {}

private:
    friend class SceneObject;
    friend class Lifecycle;

    SceneObject* owner = nullptr;
    Component* (*copier)(const Component&) = nullptr;
    std::uint64_t birth = 0; ///< Its place in the order of creation.
    bool isEnabled = true;
    bool isRunning = false;
    bool created = false;
    bool started = false;
    bool ended = false;
    std::uint8_t idlePhases = 0;
    std::uint8_t listedPhases = 0;
};

} // namespace engine
