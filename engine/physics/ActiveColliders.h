#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/Shapes.h"

#include <span>

namespace engine {

/// A collider that queries can find, with what they need to pass over it cheaply.
struct ActiveCollider {
    Collider* collider;
    SceneObject* object;
    /// The collider as one of these; as neither when it is a box.
    const SphereCollider* sphere;
    const MeshCollider* mesh;
};

/// In the order in which they were enabled.
std::span<const ActiveCollider> activeColliders();

shapes::Ball worldBall(const SphereCollider& sphere);

} // namespace engine
