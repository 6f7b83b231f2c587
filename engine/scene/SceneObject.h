#pragma once

#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

/// What stays the same when an object gets another parent.
enum class Keep { WorldPose, LocalPose };

/// A named node of a scene: a transform, children and components. The engine owns it; keep it in a `Ref`.
class SceneObject final : public Referent {
public:
    /// A new, active object. Without a parent it joins the scene that is being built, or else the active scene.
    static SceneObject& create(std::string name = {}, SceneObject* parent = nullptr);
    SceneObject& addChild(std::string childName = {}) { return create(std::move(childName), this); }

    /// A deep copy with the same name, local pose, components and activity. Components are made by their copy
    /// constructors, so what they refer to stays the original; those that cannot be copied are left out.
    SceneObject& clone(SceneObject* parent = nullptr) const;

    /// Takes the object and its descendants out of the scene at once, and references to them read as none. The memory
    /// is kept to the end of the step, so a component may destroy its own object.
    void destroy();
    /// Lets a root object outlive its scene.
    void keepAcrossScenes();

    /// The shallowest active object of this name in the loaded scenes; "parent/child" then descends.
    static SceneObject* find(std::string_view path);
    static SceneObject* findWithTag(std::string_view tag);
    /// A direct child, or "child/grandchild"; active or not.
    SceneObject* findChild(std::string_view path) const;

    std::string name;
    std::string tag;
    Layer layer = DefaultLayer;
    void setLayerRecursively(Layer newLayer);

    bool active() const { return isActive; }
    bool activeInHierarchy() const { return isActiveInHierarchy; }
    void setActive(bool active);

    SceneObject* parent() const { return parentObject; }
    std::span<SceneObject* const> children() const { return childObjects; }
    void setParent(SceneObject* newParent, Keep keep = Keep::WorldPose);
    bool isWithin(const SceneObject& ancestor) const; ///< True for the ancestor itself too.
    /// The names from the root down, joined by "/".
    std::string path() const;

    Vec3 localPosition() const { return local.position; }
    Quat localRotation() const { return local.rotation; }
    Vec3 localScale() const { return scale; }
    Vec3 localEulerAngles() const { return local.rotation.eulerAngles(); }
    void setLocalPosition(Vec3 position);
    void setLocalRotation(Quat rotation);
    void setLocalScale(Vec3 newScale);
    void setLocalEulerAngles(Vec3 angles) { setLocalRotation(Quat::euler(angles)); }

    /// A world position or rotation that was set reads back bit for bit while nothing above the object moves.
    Vec3 position() const;
    Quat rotation() const;
    Pose pose() const { return {position(), rotation()}; }
    Vec3 eulerAngles() const { return rotation().eulerAngles(); }
    /// The scale along the object's own axes in the world.
    Vec3 worldScale() const;
    void setPosition(Vec3 position);
    void setRotation(Quat rotation);
    void setPose(const Pose& pose);
    void setEulerAngles(Vec3 angles) { setRotation(Quat::euler(angles)); }

    Vec3 right() const { return rotation() * Vec3::right; }
    Vec3 up() const { return rotation() * Vec3::up; }
    Vec3 forward() const { return rotation() * Vec3::forward; }

    const Affine& localToWorld() const;
    Affine worldToLocal() const { return localToWorld().inverse(); }
    Vec3 toWorldPoint(Vec3 point) const { return localToWorld().point(point); }
    Vec3 toLocalPoint(Vec3 point) const;

    template <class T, class... Args>
    T& add(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        if constexpr (std::is_copy_constructible_v<T>)
            component->copier = [](const Component& c) -> Component* { return new T(static_cast<const T&>(c)); };
        attach(component);
        return *component;
    }
    void remove(Component& component);
    std::span<Component* const> components() const { return ownComponents; }

    /// The first component that is a `T`, or none.
    template <class T>
    T* get() const {
        for (Component* component : ownComponents)
            if (T* found = dynamic_cast<T*>(component)) return found;
        return nullptr;
    }
    /// The nearest on this object or above it.
    template <class T>
    T* getInParents() const {
        for (const SceneObject* at = this; at; at = at->parentObject)
            if (T* found = at->get<T>()) return found;
        return nullptr;
    }
    /// All on this object and below it, inactive ones too, depth first.
    template <class T>
    std::vector<T*> getInChildren() {
        std::vector<T*> all;
        visit([&](SceneObject& at) {
            for (Component* component : at.ownComponents)
                if (T* found = dynamic_cast<T*>(component)) all.push_back(found);
        });
        return all;
    }
    /// Calls `visitor` with this object and then with all below it, depth first.
    template <class Visitor>
    void visit(Visitor&& visitor) {
        visitor(*this);
        for (SceneObject* child : childObjects) child->visit(visitor);
    }

private:
    friend class Lifecycle;
    friend class Scenes;

    /// What has to be worked out again before it is read.
    enum Stale : std::uint8_t { StalePosition = 1, StaleRotation = 2, StaleMatrix = 4, AllStale = 7 };

    SceneObject() = default;
    ~SceneObject() override;
    void attach(Component* component);
    void link(SceneObject* newParent);
    void unlink();
    void updateActivity();
    SceneObject& copyTree(SceneObject* parent) const;
    void restoreWorld(const Pose& pose, Vec3 wantedScale);
    void invalidateWorld(int parts);
    void updateWorld() const;

    SceneObject* parentObject = nullptr;
    std::vector<SceneObject*> childObjects;
    std::vector<Component*> ownComponents;
    bool isActive = true;
    bool isActiveInHierarchy = true;
    bool outlivesScenes = false;
    bool isDestroyed = false;

    Pose local;
    Vec3 scale = Vec3::one;
    mutable Pose world;
    mutable Affine worldMatrix;
    mutable std::uint8_t stale = AllStale;
};

} // namespace engine
