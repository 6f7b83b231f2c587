#pragma once

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/render/Mesh.h"
#include "shell/EngineNames.h"

#include <concepts>
#include <span>
#include <vector>

namespace engine {
class SceneObject;
}

namespace tolvane {

enum class Surface : std::uint8_t {
    Matte,   ///< Opaque and lit.
    Shining, ///< Opaque, in its own light.
    Glass,
    Veil, ///< Unlit and see-through.
    Glow, ///< Adds light.
    Water,
    Celestial, ///< Unlit, and beyond the fog: planets and moons.
};

struct Paint {
    constexpr Paint(Color color = Color::white, Surface surface = Surface::Matte) : color(color), surface(surface) {}

    Color color;
    Surface surface;
};

constexpr Paint shining(Color color) {
    return {color, Surface::Shining};
}
constexpr Paint glass(Color color, float alpha = 0.35f) {
    return {color.withAlpha(alpha), Surface::Glass};
}
constexpr Paint glow(Color color, float strength = 1) {
    return {color.withAlpha(strength), Surface::Glow};
}

/// Flat-shaded, coloured triangles, put together like a value: `plinth + ball.at(0, 4, 0)`.
///
/// Shapes are in world units and modelled for a viewer who looks along z: x is to the right, y is up, and the front
/// faces -z. What stands, stands on y = 0; what is mounted on a wall has its back at z = 0.
class Shape {
public:
    struct Triangle {
        Vec3 corners[3]; ///< Clockwise from the front.
        Color32 colors[3];
        Surface surface;
    };

    Shape();
    Shape(const Shape&);
    Shape(Shape&&) noexcept;
    Shape& operator=(const Shape&);
    Shape& operator=(Shape&&) noexcept;
    ~Shape();

    void addTriangle(Vec3 a, Vec3 b, Vec3 c, Paint paint);
    void addQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Paint paint);
    void add(const Triangle& triangle);
    Shape& operator+=(const Shape& other);
    friend Shape operator+(Shape a, const Shape& b) { return std::move(a += b); }
    /// Lets go of a shape made for the sum as soon as it is added, rather than at the end of the statement.
    friend Shape operator+(Shape a, Shape&& b) {
        a += b;
        std::vector<Triangle>().swap(b.faces);
        return a;
    }

    // Each of these makes a new shape of a shape that is kept, and changes in place one that is not, so that a
    // large shape placed in one statement is not held once for every step.
    Shape transformed(const Affine& transform) const&;
    Shape transformed(const Affine& transform) &&;
    /// One face as `transformed` places it; `mirrors` is whether the transform turns the world inside out.
    static Triangle transformed(Triangle face, const Affine& transform, bool mirrors);
    Shape at(Vec3 offset) const&;
    Shape at(Vec3 offset) &&;
    Shape at(float x, float y, float z = 0) const& { return at({x, y, z}); }
    Shape at(float x, float y, float z = 0) && { return std::move(*this).at({x, y, z}); }
    /// A template, so that three numbers in braces always mean an offset.
    template <std::derived_from<Pose> P>
    Shape at(const P& pose) const& {
        return transformed(Affine::from(pose.position, pose.rotation));
    }
    template <std::derived_from<Pose> P>
    Shape at(const P& pose) && {
        return std::move(*this).transformed(Affine::from(pose.position, pose.rotation));
    }
    Shape turned(Quat rotation) const&;
    Shape turned(Quat rotation) &&;
    /// Clockwise from above; leaning away from the viewer; clockwise as the viewer sees it.
    Shape yawed(float angle) const&;
    Shape yawed(float angle) &&;
    Shape tilted(float angle) const&;
    Shape tilted(float angle) &&;
    Shape rolled(float angle) const&;
    Shape rolled(float angle) &&;
    /// Lays what is mounted on a wall on the floor, face up and with its top away from the viewer.
    Shape laidFlat() const& { return tilted(90); }
    Shape laidFlat() && { return std::move(*this).tilted(90); }
    Shape scaled(float factor) const&;
    Shape scaled(float factor) &&;
    Shape scaled(Vec3 factors) const&;
    Shape scaled(Vec3 factors) &&;
    /// Itself and its mirror image in x.
    Shape withMirror() const&;
    Shape withMirror() &&;
    Shape painted(Paint paint) const&;
    Shape painted(Paint paint) &&;
    Shape shaded(float factor) const&;
    Shape shaded(float factor) &&;

    bool empty() const { return faces.empty(); }
    /// Makes room for that many triangles in all.
    void reserve(std::size_t triangles) { faces.reserve(triangles); }
    std::span<const Triangle> triangles() const { return faces; }
    std::span<Triangle> triangles() { return faces; }
    Bounds bounds() const;

    /// Gives the object a renderer for the shape, with one material for each surface in it.
    void attachTo(SceneObject& object, Mesh::Use use = Mesh::Use::Everything) const;
    /// Its triangles alone, for rays to meet, as a collider's: nothing of it is drawn.
    std::shared_ptr<const Mesh> touchMesh() const;

private:
    std::vector<Triangle> faces;
};

} // namespace tolvane
