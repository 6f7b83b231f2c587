#pragma once

#include "engine/math/Geometry.h"
#include "engine/scene/Layers.h"

#include <optional>
#include <span>
#include <vector>

namespace engine {

class Collider;
class Mesh;
class SceneObject;

struct RayHit {
    Collider* collider = nullptr;
    SceneObject* object = nullptr;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

struct OrientedBox {
    Vec3 center;
    Vec3 halfExtents;
    Quat rotation;
};

/// Questions about the enabled colliders of active objects, as they stand at this moment.
///
/// A ray does not meet a collider that it starts in. A sweep reports what it overlaps at its start, at distance zero.
/// Each collider is reported once, in an order that is the same in every run: casts give the nearest first.
class Physics {
public:
    static std::optional<RayHit> rayCast(const Ray& ray, float maxDistance = Infinity, LayerMask layers = AllLayers);

    /// These fill `hits` as far as it goes, without allocating, and return the part that they filled.
    static std::span<RayHit> rayCastAll(const Ray& ray, std::span<RayHit> hits, float maxDistance = Infinity,
                                        LayerMask layers = AllLayers);
    static std::span<RayHit> sphereCastAll(const Ray& ray, float radius, std::span<RayHit> hits,
                                           float maxDistance = Infinity, LayerMask layers = AllLayers);
    static std::span<RayHit> boxCastAll(const OrientedBox& box, Vec3 direction, std::span<RayHit> hits,
                                        float maxDistance = Infinity, LayerMask layers = AllLayers);

    static std::vector<Collider*> overlapSphere(Vec3 center, float radius, LayerMask layers = AllLayers);
    static std::vector<Collider*> overlapBox(const OrientedBox& box, LayerMask layers = AllLayers);

    /// The nearest front side of a mesh that stands at `transform`; it needs no collider, and the hit names none.
    static std::optional<RayHit> rayCastMesh(const Ray& ray, const Mesh& mesh, const Affine& transform,
                                             float maxDistance = Infinity);
};

} // namespace engine
