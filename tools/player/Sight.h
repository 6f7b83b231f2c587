#pragma once

#include "core/Element.h"
#include "engine/render/Renderer.h"

namespace tolvane {

/// What a person in front of the screen could make of an element at this moment.
struct Sighting {
    /// Where to touch it.
    std::optional<Vec2> point;
    /// Why there is no such place.
    std::string obstacle;
};

/// Looks for a place where the element is on the screen, clear of the interface, behind nothing opaque, and the one
/// that a touch finds, with room for a fingertip around it.
Sighting sight(const Element* element);
/// Whether a touch at this point of the screen would find the element.
bool touchFinds(const Element* element, Vec2 screenPoint);
/// Whether the element waits to be touched from this view: usable, shown, with a collider and in the view's group.
bool isOffered(const Element* element);
/// Whether any touch on the element would find it, seen or not.
bool canBeHit(const Element* element);
/// The middle of the element's colliders in the world.
Vec3 touchCentre(const Element* element);
/// The middle of the element's own colliders in the world, without those of what passes its touches to it.
Vec3 ownTouchCentre(const Element* element);
/// Whether the point is clear of the interface and of every element.
bool isFreeSpace(Vec2 screenPoint);
/// Whether what it draws hides what lies behind it.
bool isOpaque(const MeshRenderer& renderer);
/// The first opaque object on the way from one point to another, or none.
const SceneObject* opaqueBetween(Vec3 from, Vec3 to, const SceneObject* ignored = nullptr);

} // namespace tolvane
