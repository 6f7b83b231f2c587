/*
 * Cuts the triangles of nearby targets to a decal's unit box and gathers the pieces into one mesh
 * for the decal's renderer. Control runs from onFrame or spawnDecal through collectObjects to
 * constructDecal, which brings each surface into the box's space; addMesh then hands its triangles
 * to crop and fans out the polygons that come back. Clipping happens in plan, on x and z, while y
 * is only carried along or tested against the box's height. The static buffers and the search
 * marker are shared by all decals, so decals must be built one at a time.
 */
#include "puzzles/behaviours/GeometryDecal.h"

#include "engine/io/Log.h"
#include "engine/math/Functions.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace tolvane {
namespace {

using Triangle = std::array<Vec3, 3>;
using Polygon = std::vector<Vec3>;

constexpr float Half = 0.5f;
constexpr Vec2 Corners[] = {{-Half, -Half}, {-Half, Half}, {Half, Half}, {Half, -Half}};
/// The y of a unit normal below which a face has no height to take.
constexpr float Upright = 1e-6f;

Vec2 fromAbove(Vec3 point) {
    return {point.x, point.z};
}

bool isWithinHeight(Vec3 point) {
    return std::abs(point.y) <= Half;
}

bool isInBox(Vec3 point) {
    return isWithinHeight(point) && std::abs(point.x) <= Half && std::abs(point.z) <= Half;
}

/// A triangle that runs clockwise from above contains nothing.
bool InsideTriangleIgnoreY(const Triangle& triangle, Vec2 point) {
    const auto isLeftOf = [&](Vec3 from, Vec3 to) { return cross(fromAbove(to - from), point - fromAbove(from)) >= 0; };
    const auto& [a, b, c] = triangle;
    return isLeftOf(a, b) && isLeftOf(b, c) && isLeftOf(c, a);
}

/// Where the edge crosses the side, as seen from above.
std::optional<Vec3> LineIntersectionIgnoreY(Vec3 from, Vec3 to, Vec2 sideFrom, Vec2 sideTo) {
    const Vec2 edge = fromAbove(to - from), side = sideTo - sideFrom, gap = sideFrom - fromAbove(from);
    const float slant = cross(edge, side);
    if (slant == 0) return {};
    // Both are fractions from 0 to 1. An edge from (0, 0, 0) to (1, 0.4, 0) meets the side at x =
    // 0.5 with both at 0.5, which gives (0.5, 0.2, 0).
    const float alongEdge = cross(gap, side) / slant, alongSide = cross(gap, edge) / slant;
    if (alongEdge != clamp01(alongEdge) || alongSide != clamp01(alongSide)) return {};
    return lerp(from, to, alongEdge);
}

void addCoveredCorners(const Triangle& triangle, Polygon& polygon) {
    const auto& [a, b, c] = triangle;
    const Vec3 normal = normalized(cross(b - a, c - a));
    if (std::abs(normal.y) < Upright) return;
    for (const Vec2 corner : Corners) {
        if (!InsideTriangleIgnoreY(triangle, corner)) continue;
        // The height of the triangle's plane at the corner. For a face that rises as y = x through
        // the origin, the corner at x = 0.5 gets y = 0.5.
        polygon.push_back({corner.x, a.y - dot(corner - fromAbove(a), fromAbove(normal)) / normal.y, corner.y});
    }
}

void addClippedEdge(Vec3 from, Vec3 to, Polygon& polygon) {
    if (isInBox(from)) polygon.push_back(from);
    // An index rather than an iterator, since push_back may move the storage.
    const std::ptrdiff_t firstCrossing = std::ssize(polygon);
    for (std::size_t side = 0; side < std::size(Corners); ++side) {
        const auto crossing =
            LineIntersectionIgnoreY(from, to, Corners[side], Corners[(side + 1) % std::size(Corners)]);
        if (crossing) polygon.push_back(*crossing);
    }
    std::ranges::sort(polygon.begin() + firstCrossing, polygon.end(), {}, [&](Vec3 at) { return distance(from, at); });
}

// By insertion, which keeps the order of equal angles and needs no memory.
void sortRoundMiddle(Polygon& polygon) {
    // The polygon must not be empty, as the sum is divided by its size. The square's four corners
    // about its centre get -135, -45, 45 and 135 degrees, which is the order of Corners.
    const Vec3 middle = std::accumulate(polygon.begin(), polygon.end(), Vec3::zero) / float(polygon.size());
    const auto angleOf = [&](Vec3 point) { return maths::atan2(point.x - middle.x, point.z - middle.z); };
    for (auto next = polygon.begin(); next != polygon.end(); ++next)
        std::rotate(std::ranges::upper_bound(polygon.begin(), next, angleOf(*next), {}, angleOf), next, next + 1);
}

/// The part of the triangle that lies in the box; nothing when it leaves through the top or the bottom.
void crop(const Triangle& triangle, Polygon& polygon) {
    polygon.clear();
    if (std::ranges::all_of(triangle, isInBox)) return polygon.assign(triangle.begin(), triangle.end());
    if (!std::ranges::all_of(triangle, isWithinHeight)) return;

    addCoveredCorners(triangle, polygon);
    // Four covered corners mean that the triangle covers the whole square, so its edges can add
    // nothing to the outline.
    if (polygon.size() < std::size(Corners))
        for (std::size_t i = 0; i < triangle.size(); ++i) addClippedEdge(triangle[i], triangle[(i + 1) % 3], polygon);
    if (!polygon.empty()) sortRoundMiddle(polygon);
}

/// False when the decal is full.
bool addMesh(const Mesh& mesh, const Affine& toBox, std::vector<Vertex>& vertices) {
    static Polygon cropped;
    const auto corner = [&](std::size_t index) { return toBox.point(mesh.vertices()[mesh.indices()[index]].position); };
    for (std::size_t first = 0; first + 2 < mesh.indices().size(); first += 3) {
        crop({corner(first), corner(first + 1), corner(first + 2)}, cropped);
        // A fan about the last point: five points give three triangles, and fewer than three
        // points give none.
        for (std::size_t k = 0; k + 2 < cropped.size(); ++k) {
            // Tested before the three are added, so that no triangle is split: the list stops at
            // 31998 vertices.
            if (vertices.size() + 3 > GeometryDecal::MAXIMUM_DECAL_BASE) return false;
            for (const Vec3 point : {cropped[k], cropped[k + 1], cropped.back()})
                vertices.push_back({.position = point, .uv = fromAbove(point) + Vec2{Half, Half}});
        }
    }
    return true;
}

const MeshRenderer* firstMesh(SceneObject& object, const SceneObject& except) {
    const MeshRenderer* first = nullptr;
    object.visit([&](const SceneObject& at) {
        const MeshRenderer* renderer = at.get<MeshRenderer>();
        // Leaves out the decal itself, which may hang below the target and would otherwise be cut
        // from its own last mesh.
        if (!first && renderer && renderer->mesh && &at != &except) first = renderer;
    });
    return first;
}

} // namespace

std::vector<SceneObject*> GeometryDecal::collectObjects(Vec3 position, float radius) {
    static std::uint32_t collectionMarker = 0;
    ++collectionMarker;
    std::vector<SceneObject*> objects;
    for (const Collider* collider : Physics::overlapSphere(position, radius)) {
        DecalTarget* target = collider->object().get<DecalTarget>();
        // An object with several colliders is met several times: the first meeting finds an older
        // mark and replaces it, later ones find the current mark and are passed over.
        if (target && std::exchange(target->collectionAlgorithmMarker, collectionMarker) != collectionMarker)
            objects.push_back(&collider->object());
    }
    return objects;
}

void GeometryDecal::constructDecal(SceneObject& decalContainer, std::span<SceneObject* const> objects) {
    static std::vector<Vertex> decalVertices;
    decalVertices.clear();
    decalVertices.reserve(MAXIMUM_DECAL_BASE);
    for (SceneObject* object : objects) {
        const MeshRenderer* surface = firstMesh(*object, decalContainer);
        if (!surface) continue;
        if (!surface->mesh->hasTriangles()) {
            Log::warning("The decal " + decalContainer.name + " lies on " + object->name + ", which is only drawn");
            continue;
        }
        // The matrix leads from the surface's own space through the world into the box's, where
        // the box spans -0.5 to 0.5 on each axis.
        if (!addMesh(*surface->mesh, decalContainer.worldToLocal() * surface->object().localToWorld(), decalVertices)) {
            Log::warning("The decal " + decalContainer.name + " covers too many triangles, and is cut short");
            break;
        }
    }
    std::vector<std::uint32_t> indices(decalVertices.size());
    std::iota(indices.begin(), indices.end(), 0);
    Mesh::computeNormals(decalVertices, indices);
    decalContainer.get<MeshRenderer>()->mesh = std::make_shared<Mesh>(decalVertices, std::move(indices));
}

SceneObject& GeometryDecal::spawnDecal(Vec3 position, Quat rotation, Vec3 scale, MaterialPtr material,
                                       SceneObject* parent) {
    SceneObject& decal = SceneObject::create("Decal");
    decal.setPose({position, rotation * Quat::euler(-90, 0, 0)});
    decal.setLocalScale(scale);
    decal.add<MeshRenderer>(nullptr, std::move(material));
    // Half the box's diagonal, so that the sphere reaches its corners: a scale of (2, 2, 1) gives
    // a radius of 1.5. The renderer has to be there already, since constructDecal sets its mesh.
    constructDecal(decal, collectObjects(position, length(scale) / 2));
    decal.setParent(parent);
    return decal;
}

void GeometryDecal::onFrame() {
    SceneObject& decal = object();
    // Compared with the last build, not the last frame, so that slow movement adds up until it
    // triggers a new one. With no last pose, the first frame builds.
    if (lastPose && nearlyEqual(decal.position(), lastPose->position) &&
        nearlyEqual(decal.rotation(), lastPose->rotation) && nearlyEqual(decal.localScale(), lastLocalScale))
        return;
    constructDecal(decal, collectObjects(decal.position(), length(decal.worldScale()) / 2));
    lastPose = decal.pose();
    lastLocalScale = decal.localScale();
}

} // namespace tolvane
