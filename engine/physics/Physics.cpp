/*
 * Answers ray casts, shape sweeps and overlap tests by trying each enabled collider on the wanted
 * layers. A query becomes a path, forEachHit filters the colliders and runs castAt or sweepAt on
 * them, and collectHits sorts the contacts into the caller's buffer. Rays are taken into the
 * object's space for boxes and meshes, while swept shapes are tested in world space. Both rely on
 * distances along a path meaning the same in either space. An overlap is a sweep that goes
 * nowhere.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/ActiveColliders.h"
#include "engine/physics/TriangleTree.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace engine {
namespace {

using namespace shapes;

/// A transform that can be undone. One that a zero scale has flattened gets a hair's thickness, so that what it holds
/// can still be hit like a sheet of paper; one that has shrunk to a line or a point holds nothing.
std::optional<Affine> withVolume(const Affine& m) {
    constexpr float flat = 1e-6f, hair = 1e-5f;
    const Vec3 sides[] = {cross(m.y, m.z), cross(m.z, m.x), cross(m.x, m.y)};
    const Vec3 widest = std::ranges::max(sides, {}, [](Vec3 side) { return dot(side, side); });
    const float size = std::sqrt(std::max({dot(m.x, m.x), dot(m.y, m.y), dot(m.z, m.z)})), area = length(widest);
    // The largest face area is negligible beside the longest axis squared, so at least two axes
    // have collapsed. Written as a negation so that NaN is turned away too.
    if (!(area > flat * size * size)) return {};
    if (std::abs(m.determinant()) > flat * size * area) return m;

    const Vec3 normal = widest / area, lift = normal * (hair * size);
    // The local direction that the transform flattens. With scales (2, 3, 0) the area is 6 and the
    // lost axis is (0, 0, 1), so only m.z is lifted, to a length of 3e-5, and the matrix can be
    // inverted.
    const Vec3 lostAxis = Vec3{dot(sides[0], normal), dot(sides[1], normal), dot(sides[2], normal)} / area;
    return Affine{m.x + lift * lostAxis.x, m.y + lift * lostAxis.y, m.z + lift * lostAxis.z, m.origin};
}

/// An object's own space, in which its box is upright and its mesh's tree holds.
class LocalSpace {
public:
    static std::optional<LocalSpace> of(const Affine& transform) {
        const std::optional<Affine> solid = withVolume(transform);
        return solid ? std::optional(LocalSpace(*solid)) : std::nullopt;
    }

    Path toLocal(const Path& path) const {
        // The direction is deliberately not normalized again, so a distance along the local path
        // equals the one along the world path. In an object scaled by 2, a unit direction becomes
        // 0.5 long, and a distance of 4 covers 2 local units.
        return {inverse.vector(path.origin - origin), inverse.vector(path.direction), path.reach};
    }
    Vec3 halfExtentsOf(const Bounds& bounds) const { return bounds.transformed(inverse).halfExtents(); }
    std::optional<Contact> toWorld(const std::optional<Contact>& local, const Path& worldPath) const {
        if (!local) return {};
        const Vec3 n = local->normal / length(local->normal);
        // Normals go through the transpose of the inverse, which keeps them perpendicular to the
        // surface under uneven scales. The result need not be of unit length; callers normalize
        // it.
        return Contact{
            local->distance, worldPath.at(local->distance), {dot(inverse.x, n), dot(inverse.y, n), dot(inverse.z, n)}};
    }

private:
    explicit LocalSpace(const Affine& transform) : origin(transform.origin), inverse(transform.inverse()) {
        // The origin is subtracted before the linear part is applied, so the inverse must not
        // carry a translation of its own.
        inverse.origin = {};
    }

    Vec3 origin;
    Affine inverse;
};

Path pathOf(Vec3 origin, Vec3 direction, float reach) {
    // With a unit direction, reach and hit distances are in world units.
    return {origin, normalized(direction), reach};
}

Block blockOf(const OrientedBox& box) {
    return Block::from({-Vec3::one, Vec3::one}, Affine::from(box.center, box.rotation, box.halfExtents));
}

/// Most rays miss most things by far, which then need neither their own space nor a tree.
bool comesNear(const Path& path, const Bounds& localBounds, const Affine& transform) {
    constexpr float rounding = 1e-3f;
    const Bounds bounds = localBounds.transformed(transform);
    // The margin grows with the bounds, since rounding does too: a diagonal of 10 gives 0.011. It
    // also gives flat bounds some thickness.
    return path.passes(bounds, Vec3::one * (rounding * (1 + length(bounds.size()))));
}

std::optional<Contact> castAtMesh(const Path& path, const Mesh& mesh, const Affine& transform) {
    if (!comesNear(path, mesh.bounds(), transform)) return {};
    const auto space = LocalSpace::of(transform);
    if (!space) return {};
    const Path local = space->toLocal(path);
    const auto test = [&](const Triangle& triangle, float reach) {
        // Uses the reach that the tree passes in, not that of the whole path.
        return enter({local.origin, local.direction, reach}, triangle);
    };
    return space->toWorld(TriangleTree::of(mesh).nearest(local, Vec3::zero, test), path);
}

std::optional<Contact> castAt(const Path& path, const ActiveCollider& target) {
    // A sphere stays a true ball under uneven scales, so it is met in world space and needs no
    // inverse.
    if (target.sphere) return enter(path, worldBall(*target.sphere));
    const Affine& transform = target.object->localToWorld();
    if (target.mesh) return target.mesh->mesh ? castAtMesh(path, *target.mesh->mesh, transform) : std::nullopt;
    const Bounds box = target.collider->localBounds();
    if (!comesNear(path, box, transform)) return {};
    const auto space = LocalSpace::of(transform);
    return space ? space->toWorld(enter(space->toLocal(path), box), path) : std::nullopt;
}

template <class Shape>
std::optional<Contact> sweepAt(const Shape& shape, const Path& path, const ActiveCollider& target) {
    if (target.sphere) {
        const Ball ball = worldBall(*target.sphere);
        // A ball shrunk to a point is never touched by a sweep.
        return ball.radius > 0 ? sweep(shape, path.direction, path.reach, ball) : std::nullopt;
    }
    const Affine& transform = target.object->localToWorld();
    const Bounds box = target.collider->localBounds(), shapeBounds = shape.bounds();
    // The path follows the shape's center, so widening the target by the shape's half extents
    // covers the whole sweep.
    if (!path.passes(box.transformed(transform), shapeBounds.halfExtents())) return {};
    const auto space = LocalSpace::of(transform);
    if (!space) return {};
    if (!target.mesh) return sweep(shape, path.direction, path.reach, Block::from(box, transform));

    const auto test = [&](const Triangle& t, float reach) {
        const Triangle placed{transform.point(t.a), transform.point(t.b), transform.point(t.c)};
        return sweep(shape, path.direction, reach, placed);
    };
    // The tree is searched in the mesh's own space with a box that encloses the shape there, but
    // each candidate triangle is placed in the world for the exact test. A swept ball would not
    // remain a ball in a scaled space.
    return TriangleTree::of(*target.mesh->mesh).nearest(space->toLocal(path), space->halfExtentsOf(shapeBounds), test);
}

/// Calls `report` with a hit for each collider of the layers at which `test` finds a contact.
template <class Test, class Report>
void forEachHit(const Path& path, LayerMask layers, Test test, Report report) {
    // The negated comparison refuses a NaN reach as well as a negative one; an infinite reach
    // passes.
    if (!isFinite(path.origin) || !isFinite(path.direction) || !(path.reach >= 0)) return;
    for (const ActiveCollider& target : activeColliders()) {
        if (!hasLayer(layers, target.object->layer)) continue;
        if (const std::optional<Contact> contact = test(target))
            report(
                RayHit{target.collider, target.object, contact->point, normalized(contact->normal), contact->distance});
    }
}

/// Nearest first; when there is no room for all, the farthest are left out.
template <class Test>
std::span<RayHit> collectHits(const Path& path, LayerMask layers, std::span<RayHit> hits, Test test) {
    std::size_t count = 0;
    forEachHit(path, layers, test, [&](const RayHit& hit) {
        // Hits at equal distances keep the order in which their colliders were enabled, because
        // upper_bound places the newcomer after them.
        const auto place = std::ranges::upper_bound(hits.first(count), hit.distance, {}, &RayHit::distance);
        if (place == hits.end()) return;
        count = std::min(count + 1, hits.size());
        // With room for two and hits at 3 and 7, a hit at 5 finds the second place; the count
        // stays 2, the 7 is pushed out and 3, 5 remain.
        std::shift_right(place, hits.first(count).end(), 1);
        *place = hit;
    });
    return hits.first(count);
}

template <class Shape>
std::span<RayHit> sweepAll(const Shape& shape, Vec3 direction, std::span<RayHit> hits, float reach, LayerMask layers) {
    const Path path = pathOf(shape.center, direction, reach);
    return collectHits(path, layers, hits, [&](const ActiveCollider& target) { return sweepAt(shape, path, target); });
}

template <class Shape>
std::vector<Collider*> overlapAll(const Shape& shape, LayerMask layers) {
    // Results come in the order of enabling, not by distance, with each active entry reported at
    // most once.
    const Path standing{shape.center};
    std::vector<Collider*> found;
    forEachHit(
        standing, layers, [&](const ActiveCollider& target) { return sweepAt(shape, standing, target); },
        [&](const RayHit& hit) { found.push_back(hit.collider); });
    return found;
}

} // namespace

std::optional<RayHit> Physics::rayCast(const Ray& ray, float maxDistance, LayerMask layers) {
    RayHit nearest;
    // A buffer of one keeps just the nearest hit, though every collider on the layers is still
    // tried.
    if (rayCastAll(ray, {&nearest, 1}, maxDistance, layers).empty()) return {};
    return nearest;
}

std::span<RayHit> Physics::rayCastAll(const Ray& ray, std::span<RayHit> hits, float maxDistance, LayerMask layers) {
    const Path path = pathOf(ray.origin, ray.direction, maxDistance);
    return collectHits(path, layers, hits, [&](const ActiveCollider& target) { return castAt(path, target); });
}

std::span<RayHit> Physics::sphereCastAll(const Ray& ray, float radius, std::span<RayHit> hits, float maxDistance,
                                         LayerMask layers) {
    return sweepAll(Ball{ray.origin, std::abs(radius)}, ray.direction, hits, maxDistance, layers);
}

std::span<RayHit> Physics::boxCastAll(const OrientedBox& box, Vec3 direction, std::span<RayHit> hits, float maxDistance,
                                      LayerMask layers) {
    return sweepAll(blockOf(box), direction, hits, maxDistance, layers);
}

std::vector<Collider*> Physics::overlapSphere(Vec3 center, float radius, LayerMask layers) {
    return overlapAll(Ball{center, std::abs(radius)}, layers);
}

std::vector<Collider*> Physics::overlapBox(const OrientedBox& box, LayerMask layers) {
    return overlapAll(blockOf(box), layers);
}

std::optional<RayHit> Physics::rayCastMesh(const Ray& ray, const Mesh& mesh, const Affine& transform,
                                           float maxDistance) {
    const auto contact = castAtMesh(pathOf(ray.origin, ray.direction, maxDistance), mesh, transform);
    if (!contact) return {};
    // Works on a bare mesh without any collider, so only the point, normal and distance are filled
    // in.
    return RayHit{.point = contact->point, .normal = normalized(contact->normal), .distance = contact->distance};
}

} // namespace engine
