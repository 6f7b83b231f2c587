#pragma once

#include "core/Element.h"

#include <concepts>
#include <initializer_list>
#include <string_view>
#include <type_traits>
#include <vector>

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

/// One of a level's items: its number, the name that the save and the log know it by, its pose in a slot, and the
/// element that is taken to get it. The pick-up is the level's field itself, which the scene's bindings fill in later.
struct ItemKind {
    template <ItemId Id>
    ItemKind(Id id, std::string_view name, ItemTransformOffset pose, Element*& pickup)
        : id(int(id)), name(name), pose(pose), pickup(pickup) {}

    int id;
    std::string_view name;
    ItemTransformOffset pose;
    Element*& pickup;
};

/// A level's items, in the order of their numbers.
class ItemTable {
public:
    ItemTable(std::initializer_list<ItemKind> kinds) : kinds(kinds) {}

    template <ItemId Id>
    const ItemKind& operator[](Id id) const {
        return kinds.at(std::size_t(id));
    }
    std::size_t size() const { return kinds.size(); }
    auto begin() const { return kinds.begin(); }
    auto end() const { return kinds.end(); }

private:
    std::vector<ItemKind> kinds;
};

} // namespace tolvane
