/*
 * Keeps the list of enabled renderers that all() hands out, the materials of each, and the bounds
 * by which cameras decide whether they see it. A renderer joins the list in onEnable and leaves it
 * in onDisable, so a class that overrides these must call them, as particle systems do.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace engine {
namespace {

/// Never destroyed, since objects may still leave it while the program ends.
std::vector<Renderer*>& runningRenderers() {
    static auto& renderers = *new std::vector<Renderer*>;
    return renderers;
}

} // namespace

Renderer::Renderer(std::vector<MaterialPtr> materials) {
    slots.reserve(materials.size());
    for (MaterialPtr& material : materials) slots.push_back({std::move(material), nullptr});
}

// Shared materials stay shared, while own ones are cloned, so changing the copy's does not touch
// the original's.
Renderer::Renderer(const Renderer& other) : Component(other) {
    slots.reserve(other.slots.size());
    for (const Slot& slot : other.slots)
        slots.push_back({slot.shared, slot.own ? std::make_unique<Material>(*slot.own) : nullptr});
}

// The span looks into the live list: enabling or disabling a renderer while going through it can
// invalidate it.
std::span<Renderer* const> Renderer::all() {
    return runningRenderers();
}

Material& Renderer::ownMaterial(int index) {
    Slot& slot = slots[index];
    if (!slot.own) slot.own = std::make_unique<Material>(*slot.shared);
    return *slot.own;
}

void Renderer::setMaterial(MaterialPtr material, int index) {
    // This also drops the slot's own copy, so a reference got earlier from ownMaterial() dangles.
    slots[index] = {std::move(material), nullptr};
}

bool Renderer::isSeenBy(const Camera& camera) const {
    return running() && camera.sees(worldBounds());
}

bool Renderer::isSeen() const {
    return std::ranges::any_of(Camera::all(), [this](const Camera* camera) {
        return hasLayer(camera->layers, object().layer) && isSeenBy(*camera);
    });
}

void Renderer::onEnable() {
    runningRenderers().push_back(this);
}

void Renderer::onDisable() {
    std::erase(runningRenderers(), this);
}

int MeshRenderer::partCount() const {
    // Three parts with two materials give 2, so that no part asks for a slot that does not exist.
    return mesh ? std::min(int(mesh->parts().size()), materialCount()) : 0;
}

Bounds MeshRenderer::worldBounds() const {
    return mesh ? mesh->bounds().transformed(object().localToWorld()) : Bounds{};
}

Vec3 LineRenderer::worldPoint(std::size_t index) const {
    return inWorldSpace ? points[index] : object().toWorldPoint(points[index]);
}

Bounds LineRenderer::worldBounds() const {
    // The wider end is used at every point. A box around the points also holds the straight
    // stretches between them.
    const Vec3 thickness = Vec3::one * std::max(startWidth, endWidth);
    Bounds bounds;
    for (std::size_t i = 0; i < points.size(); ++i) bounds.include(Bounds::around(worldPoint(i), thickness));
    return bounds;
}

} // namespace engine
