// Where a scene object stands. The world position and rotation are cached apart, and a setter puts its value straight
// into the cache: so it reads back exactly, until that very part or something above the object changes.

#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

/// One NaN in a transform would spread to everything that is measured against it, so it is turned away.
template <class Value>
bool accepts(const SceneObject& object, Value value) {
    if (isFinite(value)) return true;
    Log::error("\"" + object.path() + "\" was given a transform that is not finite");
    return false;
}

/// Leaves a sound rotation as it is, and mends one that has drifted through many products.
Quat unitRotation(Quat rotation) {
    constexpr float tolerance = 1e-5f;
    return std::abs(dot(rotation, rotation) - 1) < tolerance ? rotation : normalized(rotation);
}

/// How far the transform stretches its axes; negative for one that it turns against the way of `rotation`.
Vec3 stretchOf(const Affine& transform, Quat rotation) {
    const auto along = [&](Vec3 image, Vec3 axis) { return length(image) * sign(dot(image, rotation * axis)); };
    return {along(transform.x, Vec3::right), along(transform.y, Vec3::up), along(transform.z, Vec3::forward)};
}

} // namespace

void SceneObject::setLocalPosition(Vec3 position) {
    if (position == local.position || !accepts(*this, position)) return;
    local.position = position;
    invalidateWorld(StalePosition);
}

void SceneObject::setLocalRotation(Quat rotation) {
    if (rotation == local.rotation || !accepts(*this, rotation)) return;
    local.rotation = unitRotation(rotation);
    invalidateWorld(StaleRotation);
}

void SceneObject::setLocalScale(Vec3 newScale) {
    if (newScale == scale || !accepts(*this, newScale)) return;
    scale = newScale;
    invalidateWorld(StaleMatrix);
}

Vec3 SceneObject::position() const {
    if (stale & StalePosition) updateWorld();
    return world.position;
}

Quat SceneObject::rotation() const {
    if (stale & StaleRotation) updateWorld();
    return world.rotation;
}

Vec3 SceneObject::worldScale() const {
    return parentObject ? stretchOf(localToWorld(), rotation()) : scale;
}

void SceneObject::setPosition(Vec3 newPosition) {
    if (newPosition == position() || !accepts(*this, newPosition)) return;
    local.position = parentObject ? parentObject->toLocalPoint(newPosition) : newPosition;
    world.position = newPosition;
    invalidateWorld(StaleMatrix);
}

void SceneObject::setRotation(Quat newRotation) {
    if (newRotation == rotation() || !accepts(*this, newRotation)) return;
    world.rotation = unitRotation(newRotation);
    local.rotation = parentObject ? unitRotation(parentObject->rotation().inverse() * world.rotation) : world.rotation;
    invalidateWorld(StaleMatrix);
}

void SceneObject::setPose(const Pose& pose) {
    setPosition(pose.position);
    setRotation(pose.rotation);
}

void SceneObject::restoreWorld(const Pose& pose, Vec3 wantedScale) {
    setPose(pose);
    Vec3 inherited = Vec3::one;
    if (parentObject)
        inherited = stretchOf(parentObject->localToWorld() * Affine::from({}, local.rotation), rotation());
    Vec3 newScale = scale;
    for (int axis = 0; axis < 3; ++axis)
        if (std::isnormal(inherited[axis])) newScale[axis] = wantedScale[axis] / inherited[axis];
    setLocalScale(newScale);
}

const Affine& SceneObject::localToWorld() const {
    if (stale) updateWorld();
    return worldMatrix;
}

Vec3 SceneObject::toLocalPoint(Vec3 point) const {
    // Subtracting first keeps the precision far from the world's origin.
    return worldToLocal().vector(point - position());
}

void SceneObject::invalidateWorld(int parts) {
    // Nothing below a stale object is fresh.
    const bool wasFresh = !stale;
    stale |= std::uint8_t(parts | StaleMatrix);
    if (!wasFresh) return;
    for (SceneObject* child : childObjects) child->invalidateWorld(AllStale);
}

void SceneObject::updateWorld() const {
    worldMatrix = Affine::from(local.position, local.rotation, scale);
    if (parentObject) worldMatrix = parentObject->localToWorld() * worldMatrix;
    if (stale & StalePosition) world.position = worldMatrix.origin;
    if (stale & StaleRotation)
        world.rotation = parentObject ? parentObject->rotation() * local.rotation : local.rotation;
    worldMatrix.origin = world.position;
    stale = 0;
}

} // namespace engine
