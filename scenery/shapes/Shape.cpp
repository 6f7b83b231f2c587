#include "scenery/shapes/Shape.h"

#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "scenery/Theme.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstring>
#include <unordered_map>

namespace tolvane {
namespace {

constexpr int SurfaceCount = int(Surface::Celestial) + 1;

MaterialPtr makeMaterial(const char* name, Shader shader, float fog = 1) {
    auto material = std::make_shared<Material>();
    material->name = name;
    material->shader = shader;
    material->fog = fog;
    return material;
}

const MaterialPtr& materialOf(Surface surface) {
    static const std::array<MaterialPtr, SurfaceCount> materials{
        makeMaterial("Matte", Shader::Lit),          makeMaterial("Shining", Shader::Unlit),
        makeMaterial("Glass", Shader::Glass),        makeMaterial("Veil", Shader::Blended),
        makeMaterial("Glow", Shader::Additive),      makeMaterial("PWater", Shader::Water),
        makeMaterial("Celestial", Shader::Unlit, 0),
    };
    return materials[int(surface)];
}

/// The accent's surfaces have materials of their own, so that a prop can tone its accent down without the rest.
const MaterialPtr& accentMaterialOf(Surface surface) {
    static const MaterialPtr matte = makeMaterial("MatteAccent", Shader::Lit),
                             shining = makeMaterial("ShiningAccent", Shader::Unlit);
    return surface == Surface::Shining ? shining : matte;
}

bool takesAccent(Surface surface) {
    return surface == Surface::Matte || surface == Surface::Shining;
}

/// The accent colour in any light or shade that a shape was given: creases and weathering only darken it.
bool isAccent(const Shape::Triangle& face) {
    if (!takesAccent(face.surface)) return false;
    constexpr Vec3 accent{Accent.r, Accent.g, Accent.b};
    constexpr float Likeness = 0.998f;
    for (const Color32& corner : face.colors) {
        const Vec3 color{float(corner.r), float(corner.g), float(corner.b)};
        if (std::max({color.x, color.y, color.z}) < 40 || dot(normalized(color), normalized(accent)) < Likeness)
            return false;
    }
    return true;
}

/// Triangles become vertices and indices here. Those that make up one flat face share their corners. A welder that
/// only counts keeps no more than the vertices it compares with, so that the mesh's lists can be made their own size
/// before they are filled: a storey of the forest's pyramid would otherwise hold room for three vertices a face, and
/// for a moment a second list of the size it used.
struct Welder {
    /// A face's triangles follow one another, so only the newest vertices are worth comparing.
    static constexpr std::size_t Searched = 5;

    explicit Welder(bool keeps) : keeps(keeps) {}

    void add(const Shape::Triangle& face) {
        // Not `normalized`, to which the area of a tiny face is nothing.
        const auto& [a, b, c] = face.corners;
        const Vec3 area = cross(b - a, c - a);
        const PackedNormal normal = area * (1 / length(area));
        for (int i = 0; i < 3; ++i) {
            const std::uint32_t index = indexOf({face.corners[i], normal, face.colors[i]});
            if (keeps) indices.push_back(index);
        }
        cornerCount += 3;
    }

    std::uint32_t indexOf(const Vertex& vertex) {
        for (std::size_t i = count - std::min(count, Searched); i < count; ++i) {
            const Vertex& seen = keeps ? vertices[i] : newest[i % Searched];
            if (seen.normal == vertex.normal && seen == vertex) return std::uint32_t(i);
        }
        if (keeps)
            vertices.push_back(vertex);
        else
            newest[count % Searched] = vertex;
        return std::uint32_t(count++);
    }

    bool keeps;
    std::size_t count = 0, cornerCount = 0;
    std::array<Vertex, Searched> newest;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

/// Props that repeat, the tiles of a board or the pots along a wall, weld to the very same triangles, and are drawn
/// from one mesh: the program and the renderer each hold it once. A mesh is compared while the program still holds its
/// triangles, which a prop's does until its level's first frame hands it to the renderer, so the props of one scene
/// find each other; a mesh that is only drawn is not shared with one that rays must meet.
class SameMeshes {
public:
    MeshPtr find(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices,
                 const std::vector<Mesh::Part>& parts, Mesh::Use use) {
        const std::uint64_t key = hashOf(vertices, indices);
        const auto [first, last] = known.equal_range(key);
        for (auto each = first; each != last; ++each) {
            const MeshPtr mesh = each->second.lock();
            if (mesh && mesh->hasTriangles() && mesh->onlyDrawn() == (use == Mesh::Use::DrawingOnly) &&
                same(*mesh, vertices, indices, parts))
                return mesh;
        }
        return nullptr;
    }

    void add(const MeshPtr& mesh) {
        // Meshes of scenes that have gone, or handed to the renderer, are forgotten now and then.
        if (known.size() >= 2 * std::max<std::size_t>(sizeAfterForgetting, 1024)) {
            std::erase_if(known, [](const auto& entry) {
                const MeshPtr held = entry.second.lock();
                return !held || !held->hasTriangles();
            });
            sizeAfterForgetting = known.size();
        }
        known.emplace(hashOf(mesh->vertices(), mesh->indices()), mesh);
    }

private:
    static std::uint64_t hashOf(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices) {
        std::uint64_t hash = 0xcbf29ce484222325ull;
        // Eight bytes at a time, since the largest props have hundreds of thousands of vertices.
        const auto mix = [&](const void* data, std::size_t size) {
            const auto* bytes = static_cast<const std::uint8_t*>(data);
            for (std::size_t at = 0; at < size; at += 8) {
                std::uint64_t word = 0;
                std::memcpy(&word, bytes + at, std::min<std::size_t>(8, size - at));
                hash = (hash ^ word) * 0x100000001b3ull;
                hash ^= hash >> 29;
            }
        };
        static_assert(sizeof(Vertex) == 24, "a vertex has no padding to hash");
        mix(vertices.data(), vertices.size_bytes());
        mix(indices.data(), indices.size_bytes());
        return hash;
    }

    static bool same(const Mesh& mesh, const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices,
                     const std::vector<Mesh::Part>& parts) {
        return std::ranges::equal(mesh.vertices(), vertices) && std::ranges::equal(mesh.indices(), indices) &&
               std::ranges::equal(mesh.parts(), parts, [](const Mesh::Part& a, const Mesh::Part& b) {
                   return a.first == b.first && a.count == b.count;
               });
    }

    std::unordered_multimap<std::uint64_t, std::weak_ptr<const Mesh>> known;
    std::size_t sizeAfterForgetting = 0;
} sameMeshes;

} // namespace

Shape::Shape() = default;
Shape::Shape(const Shape&) = default;
Shape::Shape(Shape&&) noexcept = default;
Shape& Shape::operator=(const Shape&) = default;
Shape& Shape::operator=(Shape&&) noexcept = default;
Shape::~Shape() = default;

void Shape::addTriangle(Vec3 a, Vec3 b, Vec3 c, Paint paint) {
    const Color32 color = Color32::from(paint.color);
    add({{a, b, c}, {color, color, color}, paint.surface});
}

void Shape::addQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Paint paint) {
    addTriangle(a, b, c, paint);
    addTriangle(a, c, d, paint);
}

void Shape::add(const Triangle& triangle) {
    const auto& [a, b, c] = triangle.corners;
    if (a != b && b != c && c != a) faces.push_back(triangle);
}

Shape& Shape::operator+=(const Shape& other) {
    if (&other == this) return *this += Shape(other);
    faces.insert(faces.end(), other.faces.begin(), other.faces.end());
    return *this;
}

Shape Shape::transformed(const Affine& transform) const& {
    return Shape(*this).transformed(transform);
}

Shape Shape::transformed(const Affine& transform) && {
    const bool mirrors = transform.determinant() < 0;
    for (Triangle& face : faces) face = transformed(face, transform, mirrors);
    return std::move(*this);
}

Shape::Triangle Shape::transformed(Triangle face, const Affine& transform, bool mirrors) {
    for (Vec3& corner : face.corners) corner = transform.point(corner);
    if (mirrors) {
        std::swap(face.corners[1], face.corners[2]);
        std::swap(face.colors[1], face.colors[2]);
    }
    return face;
}

Shape Shape::at(Vec3 offset) const& {
    return Shape(*this).at(offset);
}

Shape Shape::at(Vec3 offset) && {
    for (Triangle& face : faces)
        for (Vec3& corner : face.corners) corner += offset;
    return std::move(*this);
}

Shape Shape::turned(Quat rotation) const& {
    return Shape(*this).turned(rotation);
}

Shape Shape::turned(Quat rotation) && {
    return std::move(*this).transformed(Affine::from({}, rotation));
}

Shape Shape::yawed(float angle) const& {
    return Shape(*this).yawed(angle);
}

Shape Shape::yawed(float angle) && {
    return std::move(*this).turned(Quat::angleAxis(angle, Vec3::up));
}

Shape Shape::tilted(float angle) const& {
    return Shape(*this).tilted(angle);
}

Shape Shape::tilted(float angle) && {
    return std::move(*this).turned(Quat::angleAxis(angle, Vec3::right));
}

Shape Shape::rolled(float angle) const& {
    return Shape(*this).rolled(angle);
}

Shape Shape::rolled(float angle) && {
    return std::move(*this).turned(Quat::angleAxis(-angle, Vec3::forward));
}

Shape Shape::scaled(float factor) const& {
    return Shape(*this).scaled(factor);
}

Shape Shape::scaled(float factor) && {
    return std::move(*this).scaled(Vec3::one * factor);
}

Shape Shape::scaled(Vec3 factors) const& {
    return Shape(*this).scaled(factors);
}

Shape Shape::scaled(Vec3 factors) && {
    return std::move(*this).transformed(Affine::from({}, {}, factors));
}

Shape Shape::withMirror() const& {
    return Shape(*this).withMirror();
}

Shape Shape::withMirror() && {
    Shape mirror = scaled({-1, 1, 1});
    reserve(2 * faces.size());
    *this += mirror;
    return std::move(*this);
}

Shape Shape::painted(Paint paint) const& {
    return Shape(*this).painted(paint);
}

Shape Shape::painted(Paint paint) && {
    for (Triangle& face : faces) {
        std::ranges::fill(face.colors, Color32::from(paint.color));
        face.surface = paint.surface;
    }
    return std::move(*this);
}

Shape Shape::shaded(float factor) const& {
    return Shape(*this).shaded(factor);
}

Shape Shape::shaded(float factor) && {
    for (Triangle& face : faces)
        for (Color32& color : face.colors) color = Color32::from(color.toColor().shaded(factor));
    return std::move(*this);
}

Bounds Shape::bounds() const {
    Bounds box;
    for (const Triangle& face : faces)
        for (Vec3 corner : face.corners) box.include(corner);
    return box;
}

void Shape::attachTo(SceneObject& object, Mesh::Use use) const {
    if (empty()) return;
    std::bitset<SurfaceCount> used, accented;
    for (const Triangle& face : faces) (isAccent(face) ? accented : used).set(std::size_t(face.surface));
    // The faces of each surface, the accent's after the rest, make one part.
    const auto weld = [&](Welder& welder, auto partDone) {
        for (const bool accent : {false, true})
            for (int surface = 0; surface < SurfaceCount; ++surface) {
                if (!(accent ? accented : used)[surface]) continue;
                const std::size_t first = welder.cornerCount;
                for (const Triangle& face : faces)
                    if (face.surface == Surface(surface) && isAccent(face) == accent) welder.add(face);
                partDone(accent, Surface(surface), first, welder.cornerCount);
            }
    };
    Welder counter(false);
    weld(counter, [](bool, Surface, std::size_t, std::size_t) {});

    Welder welder(true);
    welder.vertices.reserve(counter.count);
    welder.indices.reserve(counter.cornerCount);
    std::vector<Mesh::Part> parts;
    std::vector<MaterialPtr> materials;
    weld(welder, [&](bool accent, Surface surface, std::size_t first, std::size_t end) {
        parts.push_back({std::uint32_t(first), std::uint32_t(end - first)});
        materials.push_back(accent ? accentMaterialOf(surface) : materialOf(surface));
    });
    MeshPtr mesh = sameMeshes.find(welder.vertices, welder.indices, parts, use);
    if (!mesh) {
        mesh =
            std::make_shared<const Mesh>(std::move(welder.vertices), std::move(welder.indices), std::move(parts), use);
        sameMeshes.add(mesh);
    }
    object.add<MeshRenderer>(std::move(mesh), std::move(materials));
}

std::shared_ptr<const Mesh> Shape::touchMesh() const {
    Welder welder(true);
    for (const Triangle& face : faces) welder.add(face);
    return std::make_shared<const Mesh>(std::move(welder.vertices), std::move(welder.indices));
}

} // namespace tolvane
