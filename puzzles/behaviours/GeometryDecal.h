#pragma once

#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"
#include "shell/EngineNames.h"

#include <optional>

namespace tolvane {

/// Marks an object whose mesh takes decals. It needs a collider to be found, and a mesh that keeps its triangles
/// (`Mesh::Use::Everything`), as a prop touched by its own shape has.
class DecalTarget : public Component {
public:
    std::uint32_t collectionAlgorithmMarker = 0; ///< The last search that found it.
};

/// Lays a picture on whatever lies within its object's unit cube, projected along its y axis. The result becomes the
/// mesh of the object's `MeshRenderer`, and is made again whenever the object moves, turns or is scaled.
class GeometryDecal : public Component {
public:
    /// In vertices. What does not fit is left out.
    static constexpr std::size_t MAXIMUM_DECAL_BASE = 32000;

    /// The targets that touch the sphere, each once.
    static std::vector<SceneObject*> collectObjects(Vec3 position, float radius);
    static void constructDecal(SceneObject& decalContainer, std::span<SceneObject* const> objects);
    /// A decal that is made once, and projected along the z axis of `rotation`.
    static SceneObject& spawnDecal(Vec3 position, Quat rotation, Vec3 scale, MaterialPtr material, SceneObject* parent);

    void onFrame() override;

private:
    std::optional<Pose> lastPose;
    Vec3 lastLocalScale;
};

} // namespace tolvane
