/*
 * Builds, copies, searches, moves and switches the object tree. `create` and `setParent` both link
 * an object into its parent's children or the roots and then call `updateActivity`, which passes a
 * change of activity down the tree and on to `Lifecycle`, so callbacks see finished links and
 * flags. An object's destructor frees its components and children, while `destroy` leaves the
 * callbacks and the delayed freeing to `Lifecycle`.
 */
#include "engine/scene/SceneObject.h"

#include "engine/io/Log.h"
#include "engine/scene/Lifecycle.h"

#include <climits>

namespace engine {
namespace {

/// Finds the shallowest active object for which `match` has an answer; of equally deep ones, the first.
template <class Match>
struct ShallowestSearch {
    Match match;
    SceneObject* found = nullptr;
    int foundDepth = INT_MAX;

    SceneObject* among(std::span<SceneObject* const> objects, int depth = 0) {
        for (SceneObject* object : objects) {
            // Once a match at depth 1 is found, nothing else at that depth or deeper is tried,
            // while a match at depth 2 still gives way to a later one at depth 1.
            if (depth >= foundDepth) break;
            if (!object->activeInHierarchy()) continue;
            if (SceneObject* answer = match(*object)) {
                found = answer;
                foundDepth = depth;
            }
            among(object->children(), depth + 1);
        }
        return found;
    }
};

template <class Match>
SceneObject* findShallowest(Match match) {
    return ShallowestSearch<Match>{match}.among(Lifecycle::roots());
}

/// Where `path` leads when its first name is that of `object`.
SceneObject* follow(SceneObject& object, std::string_view path, bool activeOnly) {
    // For "a/b" the name compared is "a" and the children get "b"; without a slash `substr` yields
    // the whole rest. Children that share a name are tried in turn.
    const std::size_t slash = path.find('/');
    if (object.name != path.substr(0, slash) || (activeOnly && !object.active())) return nullptr;
    if (slash == path.npos) return &object;
    for (SceneObject* child : object.children())
        if (SceneObject* found = follow(*child, path.substr(slash + 1), activeOnly)) return found;
    return nullptr;
}

} // namespace

SceneObject& SceneObject::create(std::string name, SceneObject* parent) {
    SceneObject& object = *new SceneObject;
    object.name = std::move(name);
    object.link(parent);
    // The object stays linked to its destroyed parent, whose destructor will free it, but
    // references to it read as none.
    if (parent && parent->isDestroyed) {
        object.isDestroyed = true;
        object.expire();
    }
    object.updateActivity();
    return object;
}

SceneObject::~SceneObject() {
    for (Component* component : ownComponents) delete component;
    for (SceneObject* child : childObjects) delete child;
}

SceneObject& SceneObject::clone(SceneObject* parent) const {
    SceneObject* copy = nullptr;
    Lifecycle::assemble([&] {
        // The parent comes last, as it may lie within what is being copied.
        copy = &copyTree(nullptr);
        copy->setParent(parent, Keep::LocalPose);
    });
    return *copy;
}

SceneObject& SceneObject::copyTree(SceneObject* parent) const {
    SceneObject& copy = create(name, parent);
    copy.tag = tag;
    copy.layer = layer;
    copy.local = local;
    copy.scale = scale;
    copy.setActive(isActive);
    for (const Component* original : ownComponents) {
        if (!original->copier) continue;
        Component* component = original->copier(*original);
        // The component's copy constructor does not carry `copier` over, and without it the copy
        // would be left out when cloned in turn.
        component->copier = original->copier;
        copy.attach(component);
    }
    for (const SceneObject* child : childObjects) child->copyTree(&copy);
    return copy;
}

void SceneObject::destroy() {
    if (!isDestroyed) Lifecycle::destroy(*this);
}

void SceneObject::keepAcrossScenes() {
    // `destroyRoots` reads this on roots only, so a child goes with its root.
    outlivesScenes = true;
}

SceneObject* SceneObject::find(std::string_view path) {
    return findShallowest([&](SceneObject& object) { return follow(object, path, true); });
}

SceneObject* SceneObject::findWithTag(std::string_view tag) {
    return findShallowest([&](SceneObject& object) { return object.tag == tag ? &object : nullptr; });
}

SceneObject* SceneObject::findChild(std::string_view path) const {
    for (SceneObject* child : childObjects)
        if (SceneObject* found = follow(*child, path, false)) return found;
    return nullptr;
}

void SceneObject::setLayerRecursively(Layer newLayer) {
    visit([&](SceneObject& object) { object.layer = newLayer; });
}

void SceneObject::setActive(bool active) {
    if (isActive == active) return;
    isActive = active;
    updateActivity();
}

void SceneObject::updateActivity() {
    constexpr auto shouldBeActive = [](const SceneObject& at) {
        return at.isActive && !at.isDestroyed && (!at.parentObject || at.parentObject->isActiveInHierarchy);
    };
    if (isActiveInHierarchy == shouldBeActive(*this)) return;
    // `visit` reaches parents before children, so each object reads a parent's flag that is
    // already up to date; one with its own `isActive` off stays inactive, and so does all below
    // it. Every flag is set before the first callback.
    visit([&](SceneObject& object) { object.isActiveInHierarchy = shouldBeActive(object); });
    Lifecycle::settleTree(*this);
}

void SceneObject::setParent(SceneObject* newParent, Keep keep) {
    if (newParent == parentObject || isDestroyed) return;
    if (newParent && newParent->isDestroyed) return destroy();
    if (newParent && newParent->isWithin(*this)) return Log::error("\"" + path() + "\" cannot be put inside itself");

    // Read before the links change, since the world pose depends on the old parents.
    const Pose oldPose = pose();
    const Vec3 oldScale = worldScale();
    unlink();
    link(newParent);
    invalidateWorld(AllStale);
    if (keep == Keep::WorldPose) restoreWorld(oldPose, oldScale);
    updateActivity();
}

void SceneObject::link(SceneObject* newParent) {
    parentObject = newParent;
    (parentObject ? parentObject->childObjects : Lifecycle::roots()).push_back(this);
}

void SceneObject::unlink() {
    std::erase(parentObject ? parentObject->childObjects : Lifecycle::roots(), this);
    // The object is now in no list: the caller has to link it again or pass it to `destroyed`.
    parentObject = nullptr;
}

bool SceneObject::isWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parentObject && parentObject->isWithin(ancestor));
}

std::string SceneObject::path() const {
    return parentObject ? parentObject->path() + '/' + name : name;
}

void SceneObject::attach(Component* component) {
    component->owner = this;
    ownComponents.push_back(component);
    // Comes last, because it reads `owner` and may run callbacks that look for the component or
    // remove it.
    Lifecycle::admit(*component);
}

void SceneObject::remove(Component& component) {
    if (component.owner == this) Lifecycle::remove(component);
}

} // namespace engine
