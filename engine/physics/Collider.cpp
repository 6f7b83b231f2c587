/*
 * Keeps the list of enabled colliders that queries walk, and works out their bounds in world
 * space.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/ActiveColliders.h"
#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace engine {
namespace {

constinit std::vector<ActiveCollider> active;

} // namespace

std::span<const ActiveCollider> activeColliders() {
    // A view into the vector itself: enabling or disabling a collider can invalidate it, so
    // neither may happen during a walk.
    return active;
}

shapes::Ball worldBall(const SphereCollider& sphere) {
    const Affine& transform = sphere.object().localToWorld();
    const float scale = std::max({length(transform.x), length(transform.y), length(transform.z)});
    return {transform.point(sphere.center), std::abs(sphere.radius) * scale};
}

Bounds Collider::worldBounds() const {
    // Taken from the world ball, because the transformed local box would grow as the object turns.
    if (const auto* sphere = dynamic_cast<const SphereCollider*>(this)) return worldBall(*sphere).bounds();
    return localBounds().transformed(object().localToWorld());
}

void Collider::onEnable() {
    // The casts are done once here, so that queries need none.
    active.push_back({this, &object(), dynamic_cast<SphereCollider*>(this), dynamic_cast<MeshCollider*>(this)});
}

void Collider::onDisable() {
    std::erase_if(active, [&](const ActiveCollider& entry) { return entry.collider == this; });
}

Bounds MeshCollider::localBounds() const {
    return mesh ? mesh->bounds() : Bounds{};
}

} // namespace engine
