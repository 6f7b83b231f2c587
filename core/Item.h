#pragma once

#include "core/Element.h"

#include <concepts>
#include <type_traits>

namespace tolvane {

/// A value of a level's `Items`, or its number.
template <class T>
concept ItemId = std::is_enum_v<T> || std::same_as<T, int>;

/// What an inventory slot holds.
struct Item {
    struct BoundingSphere {
        Vec3 center;
        float radius = 0;
    };

    Element* sceneItem = nullptr;
    Ref<SceneObject> gameObject; ///< The copy shown in the slot.
    int itemId = -1;
    float pickupTimestamp = 0;
    BoundingSphere boundingSphere;
    /// The copy's pose under its slot's anchor when it was taken; it flies in from there.
    Vec3 originalPosition;
    Quat originalRotation;
    Vec3 originalScale;
};

/// The pose of an item in its slot.
struct ItemTransformOffset {
    ItemTransformOffset(Vec3 position, Quat rotation, Vec3 scale)
        : position(position), rotation(rotation), scale(scale) {}
    /// A position, Euler angles and a uniform scale.
    ItemTransformOffset(float x, float y, float z, float rx, float ry, float rz, float s)
        : position{x, y, z}, rotation(Quat::euler(rx, ry, rz)), scale{s, s, s} {}

    Vec3 position;
    Quat rotation;
    Vec3 scale;
};

} // namespace tolvane
