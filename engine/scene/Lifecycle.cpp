/*
 * Keeps the scene's roots and turns changes of state into callbacks. `settle` compares how a
 * component stands with what it was last told, and puts a running one on the lists that `run` goes
 * through: first the start list, then, once started, those of the frame phases. Destruction has
 * two steps: callbacks and expiry come at once, while the memory waits in `destroyed` for
 * `freeDestroyed`. All of this shares one `World`, without locks.
 */
#include "engine/scene/Lifecycle.h"

#include "engine/scene/Time.h"

#include <algorithm>
#include <array>
#include <memory>

namespace engine {
namespace {

constexpr Phase framePhases[] = {Phase::Frame, Phase::LateFrame, Phase::ImmediatePass};

struct Entry {
    std::uint64_t birth;
    Ref<Component> component;
};

/// The components that have something to do in a phase. Those that join wait for its next run.
struct PhaseList {
    std::vector<Entry> members, joiners;

    void admitJoiners() {
        if (joiners.empty()) return;
        members.insert(members.end(), joiners.begin(), joiners.end());
        joiners.clear();
        // A joiner may be older than a member: births 3 and 8 joined by 5 must run as 3, 5, 8.
        std::ranges::sort(members, {}, &Entry::birth);
    }
};

struct RunningRoutine {
    Ref<Component> owner;
    Routine routine;
    std::int64_t startStep;
};

struct World {
    std::vector<SceneObject*> roots;
    std::array<PhaseList, 1 + std::size(framePhases)> phases;
    std::vector<RunningRoutine> routines;
    std::vector<std::unique_ptr<Referent>> destroyed;
    /// The lists of the walks in progress, the innermost last.
    std::vector<Entry> walks;
    std::vector<Ref<Component>> heldBack;
    int assemblyDepth = 0;
    std::uint64_t births = 0;
};

// Never destroyed: objects that are alive at exit must not be torn down among statics that have already gone.
World& world() {
    static World& instance = *new World;
    return instance;
}

/// Resumes the innermost routine of a chain, and each outer one whose wait that ends.
void resume(Routine::Handle routine) {
    // If A waits for B and B for C, only C is resumed at first; when it finishes, B goes on within
    // the same call, and A too if B then finishes.
    if (Routine::Handle& awaited = routine.promise().awaited) {
        resume(awaited);
        if (!awaited.done()) return;
        awaited = nullptr;
    }
    routine.resume();
}

} // namespace

std::vector<SceneObject*>& Lifecycle::roots() {
    return world().roots;
}

void Lifecycle::assemble(const std::function<void()>& build) {
    int& depth = world().assemblyDepth;
    ++depth;
    try {
        build();
    } catch (...) {
        --depth;
        throw;
    }
    if (--depth > 0) return;
    // The list is taken out first, since an `onCreate` may run an assembly of its own and fill it
    // again.
    for (const Ref<Component>& component : std::exchange(world().heldBack, {}))
        if (component) settle(*component);
}

void Lifecycle::admit(Component& component) {
    component.birth = ++world().births;
    if (component.owner->isDestroyed)
        component.expire();
    else if (world().assemblyDepth > 0)
        world().heldBack.emplace_back(&component);
    else
        settle(component);
}

void Lifecycle::settle(Component& component) {
    if (!component.created) {
        if (component.ended || !component.owner->isActiveInHierarchy) return;
        if (world().assemblyDepth > 0) {
            // A component can be held back twice, as when its object is switched off and on during
            // the build; the second `settle` then finds nothing to change.
            world().heldBack.emplace_back(&component);
            return;
        }
        // Set before the call, so that a `setEnabled` within `onCreate` cannot bring about a
        // second one.
        component.created = true;
        component.onCreate();
    }
    const bool shouldRun = component.isEnabled && !component.ended && component.owner->isActiveInHierarchy;
    if (shouldRun == component.isRunning) return;
    component.isRunning = shouldRun;
    if (!shouldRun) {
        component.onDisable();
        return;
    }
    // Before `onStart` only the start list takes the component, afterwards only the frame lists,
    // so at most one of these two lines has an effect.
    enlist(component, Phase::Start);
    for (Phase phase : framePhases) enlist(component, phase);
    component.onEnable();
}

void Lifecycle::settleTree(SceneObject& top) {
    forEachBelow(std::array{&top}, [](Component& component) { settle(component); });
}

// With `ended` set, `settle` can only switch the component off, so `onDisable` comes before
// `onDestroy`, and one that never had `onCreate` hears neither.
void Lifecycle::end(Component& component) {
    if (std::exchange(component.ended, true)) return;
    settle(component);
    if (component.created) component.onDestroy();
}

void Lifecycle::destroy(SceneObject& top) {
    // The whole tree is marked before the first callback, so whatever a callback adds to it is
    // dead from the start. References expire only after the callbacks, which lets the components
    // still reach each other until then.
    top.visit([](SceneObject& object) {
        object.isDestroyed = true;
        object.isActiveInHierarchy = false;
    });
    forEachBelow(std::array{&top}, end);
    top.visit([](SceneObject& object) {
        for (Component* component : object.ownComponents) component->expire();
        object.expire();
    });
    top.unlink();
    world().destroyed.emplace_back(&top);
}

void Lifecycle::remove(Component& component) {
    end(component);
    component.expire();
    // If a callback of `end` removes the same component, the inner call erases and lists it, and
    // this one finds nothing left to free.
    if (std::erase(component.owner->ownComponents, &component) > 0) world().destroyed.emplace_back(&component);
}

void Lifecycle::destroyRoots(bool spareSurvivors) {
    const auto mustGo = [&](const SceneObject* root) { return !(spareSurvivors && root->outlivesScenes); };
    // Searched anew each time, since an object may make or destroy others as it goes.
    for (auto root = roots().begin(); (root = std::ranges::find_if(roots(), mustGo)) != roots().end();)
        (*root)->destroy();
    freeDestroyed();
}

void Lifecycle::freeDestroyed() {
    // Routines go first, because their locals may point into their owners.
    std::erase_if(world().routines,
                  [](const RunningRoutine& running) { return !running.owner || running.routine.handle.done(); });
    // One at a time, because a destructor may destroy more.
    for (auto& destroyed = world().destroyed; !destroyed.empty();) {
        const std::unique_ptr<Referent> last = std::move(destroyed.back());
        destroyed.pop_back();
    }
}

bool Lifecycle::belongs(const Component& component, Phase phase) {
    if (!component.isRunning) return false;
    if (phase == Phase::Start) return !component.started;
    return component.started && !(component.idlePhases & bit(phase));
}

void Lifecycle::enlist(Component& component, Phase phase) {
    // `listedPhases` keeps a component that goes off and on between two runs from being entered
    // twice.
    if (!belongs(component, phase) || component.listedPhases & bit(phase)) return;
    component.listedPhases |= bit(phase);
    world().phases[std::size_t(phase)].joiners.push_back({component.birth, &component});
}

void Lifecycle::call(Component& component, Phase phase) {
    switch (phase) {
    case Phase::Start:
        component.started = true;
        for (Phase next : framePhases) enlist(component, next);
        return component.onStart();
    case Phase::Frame: return component.onFrame();
    case Phase::LateFrame: return component.onLateFrame();
    case Phase::ImmediatePass: return component.onImmediatePass();
    }
}

void Lifecycle::run(Phase phase) {
    PhaseList& list = world().phases[std::size_t(phase)];
    // What one start brings about starts in the same step.
    do {
        list.admitJoiners();
        for (Entry& entry : list.members) {
            Component* component = entry.component;
            if (!component) continue;
            if (belongs(*component, phase)) call(*component, phase);
            // Asked again, since the call may have disabled, idled or destroyed the component; a
            // destroyed one keeps its memory for now and reads as not running.
            if (belongs(*component, phase)) continue;
            component->listedPhases &= std::uint8_t(~bit(phase));
            entry.component = nullptr;
        }
        std::erase_if(list.members, [](const Entry& entry) { return !entry.component; });
    } while (phase == Phase::Start && !list.joiners.empty());
}

void Lifecycle::addRoutine(Component& owner, Routine routine) {
    world().routines.push_back({&owner, std::move(routine), Time::stepCount()});
}

void Lifecycle::resumeRoutines() {
    const auto& routines = world().routines;
    for (std::size_t i = 0; i < routines.size(); ++i) {
        // Resuming may add routines and move the vector, so the handle is copied out and the size
        // read anew each time.
        const Routine::Handle handle = routines[i].routine.handle;
        // A routine has already run to its first wait in the step that added it, so it goes on
        // from the next step. Its owner need only exist, not be enabled.
        if (routines[i].owner && routines[i].startStep != Time::stepCount() && !handle.done()) resume(handle);
    }
}

void Lifecycle::forEachActive(const std::function<void(Component&)>& call) {
    forEachBelow(roots(), [&](Component& component) {
        if (component.created && component.owner->isActiveInHierarchy) call(component);
    });
}

void Lifecycle::forEachRunning(const std::function<void(Component&)>& call) {
    forEachBelow(roots(), [&](Component& component) {
        if (component.isRunning) call(component);
    });
}

void Lifecycle::forEachBelow(std::span<SceneObject* const> tops, const std::function<void(Component&)>& call) {
    std::vector<Entry>& walks = world().walks;
    // Walks nest on one stack: a walk begun at size 5 uses the slots from 5 up and cuts back to 5,
    // leaving the outer entries as they were.
    const std::size_t first = walks.size();
    for (SceneObject* top : tops) {
        top->visit([&](SceneObject& object) {
            for (Component* component : object.ownComponents) walks.push_back({component->birth, component});
        });
    }
    std::ranges::sort(std::span(walks).subspan(first), {}, &Entry::birth);
    for (std::size_t i = first, last = walks.size(); i < last; ++i)
        if (Component* component = walks[i].component) call(*component);
    walks.resize(first);
}

} // namespace engine
