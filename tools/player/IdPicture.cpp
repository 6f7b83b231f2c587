/*
 * Rasterises opaque meshes into a coarse grid that keeps, at each point, the nearest surface and
 * the id of the element it belongs to. drawIds walks the renderers, brings their corners into the
 * camera's space and hands them to the Rasteriser, which cuts, projects and depth-tests them and
 * writes straight into the picture. The order of drawing matters only between surfaces equally
 * near, where the first one drawn stays.
 */
#include "tools/player/IdPicture.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tolvane {
namespace {

/// Draws triangles into the grid, cut at the near plane.
class Rasteriser {
public:
    // The camera's pose and viewport are read once, so the camera must stay as it is while
    // triangles are drawn.
    Rasteriser(const Camera& camera, IdPicture& picture) : camera(camera), picture(picture) {
        screenLow = camera.viewportToScreenPoint({0, 0});
        screenSize = camera.viewportToScreenPoint({1, 1}) - screenLow;
        spread = camera.spread(camera.aspect());
        turn = camera.object().rotation().inverse();
        eye = camera.object().position();
    }

    // Turns and shifts but does not scale, so z is the depth in front of the eye.
    Vec3 toView(Vec3 world) const { return turn * (world - eye); }

    /// A triangle in the camera's space, its corners clockwise from its front unless `mirrored`.
    void triangle(Vec3 a, Vec3 b, Vec3 c, const Element* id, bool mirrored) {
        std::array<Vec3, 4> kept;
        int count = 0;
        const std::array<Vec3, 3> corners{a, b, c};
        const float near = camera.nearPlane;
        // Walks the three sides and keeps what lies at or beyond the near plane, in the same
        // winding. One corner behind it leaves four corners, two leave three, and three leave
        // none. With the near plane at 1, a side from z 0 to z 4 is cut a quarter of the way
        // along.
        for (int i = 0; i < 3; ++i) {
            const Vec3 from = corners[std::size_t(i)], to = corners[std::size_t((i + 1) % 3)];
            const bool fromIn = from.z >= near, toIn = to.z >= near;
            if (fromIn) kept[std::size_t(count++)] = from;
            if (fromIn != toIn) kept[std::size_t(count++)] = from + (to - from) * ((near - from.z) / (to.z - from.z));
        }
        // A fan round the first corner: four corners give two triangles, and none kept gives none.
        for (int i = 1; i + 1 < count; ++i) flat(kept[0], kept[std::size_t(i)], kept[std::size_t(i + 1)], id, mirrored);
    }

private:
    /// In points of the grid, with one over the depth.
    Vec3 project(Vec3 view) const {
        // Where view.x equals view.z * spread.x the bracket is 1, the right edge of the viewport;
        // where view.x is 0 it is 0.5, the middle.
        const float x = screenLow.x + (view.x / (2 * view.z * spread.x) + 0.5f) * screenSize.x;
        const float y = screenLow.y + (view.y / (2 * view.z * spread.y) + 0.5f) * screenSize.y;
        const float stride = float(picture.stride);
        // Undoes IdPicture::screenPoint: with a stride of 4, a screen x of 10 is column 2. One
        // over the depth is kept because it, unlike the depth, changes evenly across the screen
        // and can be blended linearly.
        return {(x - stride / 2) / stride, (y - stride / 2) / stride, 1 / view.z};
    }

    void flat(Vec3 a, Vec3 b, Vec3 c, const Element* id, bool mirrored) {
        const Vec3 p = project(a), q = project(b), r = project(c);
        // Twice the signed area of the triangle from, to, (x, y): its sign tells on which side of
        // the line the point lies.
        const auto edge = [](Vec3 from, Vec3 to, float x, float y) {
            return (to.x - from.x) * (y - from.y) - (to.y - from.y) * (x - from.x);
        };
        const float area = edge(p, q, r.x, r.y);
        // Clockwise on a screen whose y rises is a negative area; the back of a face is not drawn.
        if (area == 0 || ((area > 0) != mirrored)) return;
        // Only whole points of the grid inside the triangle's box are tried. A triangle from 2.2
        // to 2.8 gives left 3 and right 2, so it falls between the points and draws nothing.
        const int left = std::max(0, int(std::ceil(std::min({p.x, q.x, r.x}))));
        const int right = std::min(picture.columns - 1, int(std::floor(std::max({p.x, q.x, r.x}))));
        const int bottom = std::max(0, int(std::ceil(std::min({p.y, q.y, r.y}))));
        const int top = std::min(picture.rows - 1, int(std::floor(std::max({p.y, q.y, r.y}))));
        for (int row = bottom; row <= top; ++row)
            for (int column = left; column <= right; ++column) {
                const float x = float(column), y = float(row);
                // Dividing by the area makes the weights add up to 1 and be positive inside for
                // either winding. Points on an edge count as inside, so neighbouring triangles
                // leave no gap.
                const float u = edge(q, r, x, y) / area, v = edge(r, p, x, y) / area, w = edge(p, q, x, y) / area;
                if (u < 0 || v < 0 || w < 0) continue;
                const float nearness = u * p.z + v * q.z + w * r.z;
                const std::size_t at = std::size_t(row) * std::size_t(picture.columns) + std::size_t(column);
                if (nearness <= picture.nearness[at]) continue;
                picture.nearness[at] = nearness;
                // A null id is written too: that is how a surface without an id hides what lies
                // behind it.
                picture.shown[at] = id;
            }
    }

    const Camera& camera;
    IdPicture& picture;
    Vec2 screenLow, screenSize, spread;
    Quat turn;
    Vec3 eye;
};

} // namespace

// The search starts at the object itself, so its own element comes before that of a parent.
const Element* ownerOf(const SceneObject& object) {
    for (const SceneObject* at = &object; at; at = at->parent())
        if (const Element* element = ElementReference::of(*at)) return element;
    return nullptr;
}

IdPicture drawIds(const Camera& camera, const std::function<const Element*(const Element*)>& idOf, int stride) {
    IdPicture picture;
    picture.stride = stride;
    picture.columns = Screen::width() / stride;
    picture.rows = Screen::height() / stride;
    // Zero stands for infinitely far, so the first surface at a point wins over it.
    picture.nearness.assign(std::size_t(picture.columns * picture.rows), 0);
    picture.shown.assign(picture.nearness.size(), nullptr);
    Rasteriser rasteriser(camera, picture);
    for (const Renderer* renderer : Renderer::all()) {
        const auto* mesh = dynamic_cast<const MeshRenderer*>(renderer);
        const SceneObject& object = renderer->object();
        if (!mesh || !mesh->mesh || !mesh->mesh->hasTriangles() || !hasLayer(camera.layers, object.layer)) continue;
        if (!renderer->isSeenBy(camera)) continue;
        const Element* owner = ownerOf(object);
        const Element* id = owner ? idOf(owner) : nullptr;
        const Affine toWorld = object.localToWorld();
        // A mirrored pose reverses the winding of the corners, so the test for back faces must be
        // reversed with it.
        const bool mirrored = toWorld.determinant() < 0;
        const std::span<const Vertex> vertices = mesh->mesh->vertices();
        const std::span<const std::uint32_t> indices = mesh->mesh->indices();
        const std::span<const Mesh::Part> parts = mesh->mesh->parts();
        for (int part = 0; part < mesh->partCount(); ++part) {
            // What is seen through hides nothing.
            const Shader shader = mesh->material(part).shader;
            if (shader != Shader::Lit && shader != Shader::Unlit) continue;
            // A mesh without parts is drawn as one run over all its indices.
            const Mesh::Part run =
                parts.empty() ? Mesh::Part{0, std::uint32_t(indices.size())} : parts[std::size_t(part)];
            const auto corner = [&](std::uint32_t k) {
                return rasteriser.toView(toWorld.point(vertices[indices[k]].position));
            };
            // Both bounds are needed: a triangle must lie wholly within its part and within the
            // index list.
            for (std::uint32_t i = run.first; i + 3 <= run.first + run.count && i + 3 <= indices.size(); i += 3)
                rasteriser.triangle(corner(i), corner(i + 1), corner(i + 2), id, mirrored);
        }
    }
    return picture;
}

} // namespace tolvane
