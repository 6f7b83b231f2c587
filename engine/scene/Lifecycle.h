#pragma once

#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"

#include <functional>

namespace engine {

enum class Phase { Start, Frame, LateFrame, ImmediatePass };

/// Owns the objects and decides when their components are called. Only the engine uses it.
///
/// Any callback may create, destroy, move or switch any object. So every walk here goes over a list of references made
/// beforehand, and each component is told only the difference between what it last heard and how things now stand.
class Lifecycle {
public:
    static constexpr std::uint8_t bit(Phase phase) { return std::uint8_t(1 << int(phase)); }

    static std::vector<SceneObject*>& roots();

    /// Runs `build`, and holds back the creation of new components until the outermost such call returns.
    static void assemble(const std::function<void()>& build);
    /// Takes in a component that has just been attached.
    static void admit(Component& component);
    /// Creates, enables or disables, as the switches of the component and its object now say.
    static void settle(Component& component);
    static void settleTree(SceneObject& top);

    static void destroy(SceneObject& top);
    static void remove(Component& component);
    /// Destroys and frees the roots, with or without those that outlive scenes.
    static void destroyRoots(bool spareSurvivors);
    static void freeDestroyed();

    static void run(Phase phase);
    static void addRoutine(Component& owner, Routine routine);
    static void resumeRoutines();

    /// Calls the created components of all active objects, or the running ones among them, oldest first.
    static void forEachActive(const std::function<void(Component&)>& call);
    static void forEachRunning(const std::function<void(Component&)>& call);

private:
    static void forEachBelow(std::span<SceneObject* const> tops, const std::function<void(Component&)>& call);
    static void enlist(Component& component, Phase phase);
    static bool belongs(const Component& component, Phase phase);
    static void call(Component& component, Phase phase);
    static void end(Component& component);
};

} // namespace engine
