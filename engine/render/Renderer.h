#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera;

/// Something that cameras draw.
class Renderer : public Component {
public:
    explicit Renderer(std::vector<MaterialPtr> materials);
    /// The copy gets its own copies of the materials that were the original's own.
    Renderer(const Renderer& other);

    /// All that are enabled on active objects.
    static std::span<Renderer* const> all();

    int materialCount() const { return int(slots.size()); }
    /// The material as it is drawn now.
    const Material& material(int index = 0) const {
        return slots[index].own ? *slots[index].own : *slots[index].shared;
    }
    /// The material that the renderer was given, and that others may have too.
    const MaterialPtr& sharedMaterial(int index = 0) const { return slots[index].shared; }
    /// A copy for this renderer alone, made on the first call.
    Material& ownMaterial(int index = 0);
    void setMaterial(MaterialPtr material, int index = 0);

    virtual Bounds worldBounds() const = 0;
    /// Whether its bounds reach into the view of this camera, or of any running camera that draws its layer.
    bool isSeenBy(const Camera& camera) const;
    bool isSeen() const;

    void onEnable() override;
    void onDisable() override;

private:
    struct Slot {
        MaterialPtr shared;
        std::unique_ptr<Material> own;
    };
    std::vector<Slot> slots;
};

/// Draws each part of a mesh with the material of the same index.
class MeshRenderer : public Renderer {
public:
    MeshRenderer(MeshPtr mesh, std::vector<MaterialPtr> materials)
        : Renderer(std::move(materials)), mesh(std::move(mesh)) {}
    MeshRenderer(MeshPtr mesh, MaterialPtr material)
        : MeshRenderer(std::move(mesh), std::vector{std::move(material)}) {}

    /// The parts that have a material.
    int partCount() const;
    Bounds worldBounds() const override;

    MeshPtr mesh;
    bool castsShadow = true; ///< Only `Shader::Lit` parts do, and not those that hang in the sky.
};

/// A band through a row of points that always faces the camera.
class LineRenderer : public Renderer {
public:
    explicit LineRenderer(MaterialPtr material) : Renderer({std::move(material)}) {}

    Vec3 worldPoint(std::size_t index) const;
    Bounds worldBounds() const override;

    std::vector<Vec3> points;
    bool inWorldSpace = true;
    float startWidth = 1, endWidth = 1; ///< In world units.
    Color startColor, endColor;
};

} // namespace engine
