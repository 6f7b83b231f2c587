#pragma once

#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"

#include <memory>

namespace engine {

class Mesh;

/// A shape that casts and overlap tests can find, given in its object's own space. An object may have several.
class Collider : public Component {
public:
    virtual Bounds localBounds() const = 0;
    Bounds worldBounds() const;

    void onEnable() override;
    void onDisable() override;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec3 size = Vec3::one, Vec3 center = {}) : size(size), center(center) {}
    explicit BoxCollider(const Bounds& bounds) : BoxCollider(bounds.size(), bounds.center()) {}
    Bounds localBounds() const override { return Bounds::around(center, size); }

    Vec3 size;
    Vec3 center;
};

/// Grows with the largest of its object's scales.
class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, Vec3 center = {}) : radius(radius), center(center) {}
    Bounds localBounds() const override { return Bounds::around(center, Vec3::one * (2 * radius)); }

    float radius;
    Vec3 center;
};

/// The triangles of a mesh. Rays meet only their front sides.
class MeshCollider : public Collider {
public:
    explicit MeshCollider(std::shared_ptr<const Mesh> mesh) : mesh(std::move(mesh)) {}
    Bounds localBounds() const override;

    std::shared_ptr<const Mesh> mesh;
};

} // namespace engine
