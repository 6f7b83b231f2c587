#include "tools/player/Clipping.h"

#include "core/CameraControls.h"
#include "core/Element.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace tolvane {
namespace {

/// How many edges of one must pierce the other's faces: a single one is a graze, as where a hinge rubs its frame.
constexpr int Piercings = 3;
/// Parts are looked at every few frames: a moving part is seen often enough on its way.
constexpr int FramesBetweenLooks = 4;
/// What a part sinks into, as a floor or a wall far larger than itself, hides it: it goes in, as a door into its
/// footing, and does not come through.
constexpr float FarLarger = 4;

float extent(const Bounds& bounds) {
    const Vec3 size = bounds.size();
    return std::max({size.x, size.y, size.z});
}

/// Drawn in the place as the player sees it: no item on its way to a slot, drawn over everything.
bool isInThePlace(const MeshRenderer& renderer) {
    if (!renderer.mesh || renderer.mesh->indices().empty()) return false;
    return hasLayer(CameraControls::mainCamera->layers, renderer.object().layer);
}

/// Which pieces of the mesh are opaque and lit, one bit a piece; a glow, a light shaft or a pane of glass is none.
std::uint64_t solidPieces(const MeshRenderer& renderer) {
    std::uint64_t pieces = 0;
    const int count = std::min(renderer.partCount(), 64);
    for (int i = 0; i < count; ++i)
        if (renderer.material(i).shader == Shader::Lit) pieces |= std::uint64_t(1) << i;
    return pieces;
}

bool overlap(const Bounds& a, const Bounds& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y && a.min.z < b.max.z &&
           b.min.z < a.max.z;
}

/// A part as it stands at one look.
struct Placed {
    const Mesh& mesh;
    Affine place;

    Bounds bounds() const { return mesh.bounds().transformed(place); }
};

/// The edges of the mesh's triangles that lie in the box and pass through a face of the other mesh, and with `where`,
/// the points at which they do.
int piercings(const Placed& edges, const Bounds& within, const Placed& faces, int enough,
              std::vector<Vec3>* where = nullptr) {
    const std::span<const Vertex> vertices = edges.mesh.vertices();
    const std::span<const std::uint32_t> indices = edges.mesh.indices();
    int count = 0;
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        const Vec3 corners[3] = {edges.place.point(vertices[indices[t]].position),
                                 edges.place.point(vertices[indices[t + 1]].position),
                                 edges.place.point(vertices[indices[t + 2]].position)};
        for (int e = 0; e < 3; ++e) {
            const Vec3 a = corners[e], b = corners[(e + 1) % 3];
            if (!within.contains(a) && !within.contains(b)) continue;
            const float length = distance(a, b);
            if (length < 1e-4f) continue;
            // A face is met from its front only, so the edge is followed both ways.
            const Vec3 way = (b - a) / length;
            std::optional<RayHit> hit = Physics::rayCastMesh({a, way}, faces.mesh, faces.place, length);
            if (!hit) hit = Physics::rayCastMesh({b, -way}, faces.mesh, faces.place, length);
            if (!hit) continue;
            ++count;
            if (where)
                where->push_back(hit->point);
            else if (count >= enough)
                return count;
        }
    }
    return count;
}

/// Where two parts meet, as the player could see it.
Bounds meetingPlace(const Bounds& a, const Bounds& b) {
    Bounds common;
    common.include(Vec3{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y), std::max(a.min.z, b.min.z)});
    common.include(Vec3{std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y), std::min(a.max.z, b.max.z)});
    return common;
}

bool meet(const Placed& a, const Placed& b, std::vector<Vec3>* where = nullptr) {
    const Bounds ab = a.bounds(), bb = b.bounds();
    if (!overlap(ab, bb)) return false;
    const Bounds common = meetingPlace(ab, bb);
    const int found = piercings(a, common, b, Piercings, where);
    return found >= Piercings || found + piercings(b, common, a, Piercings - found, where) >= Piercings;
}

/// Whether a line from the eye reaches the box before it has gone `length`.
bool reaches(const Ray& ray, const Bounds& box, float length) {
    float from = 0, to = length;
    for (int axis = 0; axis < 3; ++axis) {
        const float origin = ray.origin[axis], way = ray.direction[axis];
        if (std::abs(way) < 1e-8f) {
            if (origin < box.min[axis] || origin > box.max[axis]) return false;
            continue;
        }
        float near = (box.min[axis] - origin) / way, far = (box.max[axis] - origin) / way;
        if (near > far) std::swap(near, far);
        from = std::max(from, near);
        to = std::min(to, far);
        if (from > to) return false;
    }
    return true;
}

/// Whether the view shows a point of a meeting: it lies in the picture and nothing else stands before it.
bool shows(const Camera& camera, Vec3 point, const std::map<const MeshRenderer*, MeshPtr>& piecesOf) {
    const Vec3 onScreen = camera.worldToViewportPoint(point);
    if (onScreen.z <= 0 || onScreen.x < 0 || onScreen.x > 1 || onScreen.y < 0 || onScreen.y > 1) return false;
    const Vec3 eye = camera.object().position();
    const float length = distance(eye, point);
    // Short of the point itself, which lies on a face of one of the two.
    const float before = length * 0.999f;
    const Ray sight{eye, (point - eye) / length};
    // The two themselves may hide it: where one has gone into the other, only the places where it comes out show.
    for (const auto& [solid, mesh] : piecesOf) {
        const Affine place = solid->object().localToWorld();
        if (!reaches(sight, mesh->bounds().transformed(place), before)) continue;
        if (Physics::rayCastMesh(sight, *mesh, place, before)) return false;
    }
    return true;
}

/// Whether one part stands where it stood towards another, but for the rounding of the arithmetic.
bool samePlace(const Affine& a, const Affine& b) {
    const float size = length(a.x) + length(a.y) + length(a.z), tolerance = 1e-4f * size;
    return distance(a.x, b.x) <= tolerance && distance(a.y, b.y) <= tolerance && distance(a.z, b.z) <= tolerance &&
           distance(a.origin, b.origin) <= tolerance * (1 + length(a.origin));
}

/// The pieces of a pot that breaks fall and fade together, tumbling through one another as they go.
bool arePiecesOfOneBrokenThing(const SceneObject& a, const SceneObject& b) {
    const SceneObject* whole = a.parent();
    if (!whole || whole != b.parent()) return false;
    const Element* element = ElementReference::of(*whole);
    return element && element->breakable;
}

/// The mesh's solid pieces alone.
MeshPtr cutOut(const Mesh& mesh, std::uint64_t pieces) {
    std::vector<std::uint32_t> indices;
    const std::span<const Mesh::Part> parts = mesh.parts();
    for (std::size_t i = 0; i < parts.size() && i < 64; ++i) {
        if (!(pieces >> i & 1)) continue;
        const auto run = mesh.indices().subspan(parts[i].first, parts[i].count);
        indices.insert(indices.end(), run.begin(), run.end());
    }
    // Only the vertices that its triangles use, so that its bounds are the solid pieces' own.
    std::vector<Vertex> vertices;
    std::map<std::uint32_t, std::uint32_t> renumbered;
    for (std::uint32_t& index : indices) {
        const auto [at, fresh] = renumbered.try_emplace(index, std::uint32_t(vertices.size()));
        if (fresh) vertices.push_back(mesh.vertices()[index]);
        index = at->second;
    }
    return std::make_shared<Mesh>(std::move(vertices), std::move(indices));
}

std::string nameOf(const SceneObject* object) {
    return object->path();
}

} // namespace

void ClippingWatch::afterFrame(Player& player) {
    if (!CameraControls::instance || CameraControls::hasLevelEnded()) return;
    if (++frames % FramesBetweenLooks == 0) look(player.currentStep());
}

void ClippingWatch::look(const std::string& step) {
    // A level left and started again, as a restored one is, is built anew: what stood in the place before is gone,
    // though its parts may come back where the old ones were kept. The program that starts again starts its clock
    // again too.
    const std::int64_t now = Time::stepCount(),
                       loadedAt = now - std::llround(double(Time::sinceSceneLoad()) * double(Time::StepsPerSecond));
    if (loadedAt != sceneLoadedAt || now < lastLook) {
        sceneLoadedAt = loadedAt;
        poses.clear();
        firstMet.clear();
        told.clear();
        outOfSight.clear();
        cutOuts.clear();
    }
    lastLook = now;
    std::vector<const MeshRenderer*> moving;
    solids.clear();
    piecesOf.clear();
    const auto placed = [this](const MeshRenderer& part) {
        return Placed{*piecesOf.at(&part), part.object().localToWorld()};
    };
    // Where each part stood at the last look: a pair is first looked at as it comes near, and whether the two met
    // where they first showed is judged where they stood before that move.
    std::map<const MeshRenderer*, Affine> before;
    for (const Renderer* renderer : Renderer::all()) {
        const auto* mesh = dynamic_cast<const MeshRenderer*>(renderer);
        if (!mesh || !isInThePlace(*mesh)) continue;
        MeshPtr solid = solidOf(*mesh);
        if (!solid || solid->indices().empty()) continue;
        solids.push_back(mesh);
        piecesOf.emplace(mesh, std::move(solid));
        const Affine pose = mesh->object().localToWorld();
        const auto [known, fresh] = poses.try_emplace(mesh, pose);
        before.emplace(mesh, known->second);
        if (!fresh && !(known->second == pose)) moving.push_back(mesh);
        known->second = pose;
    }
    // A meeting out of sight is named once the view comes to it while the two still meet.
    for (auto unseen = outOfSight.begin(); unseen != outOfSight.end();) {
        const auto [part, other] = unseen->second;
        if (!piecesOf.contains(part) || !piecesOf.contains(other) || !meet(placed(*part), placed(*other)))
            unseen = outOfSight.erase(unseen);
        else if (tell(*part, *other, step))
            unseen = outOfSight.erase(unseen);
        else
            ++unseen;
    }
    for (const MeshRenderer* part : moving) {
        const SceneObject& mover = part->object();
        const Bounds bounds = placed(*part).bounds();
        for (const MeshRenderer* other : solids) {
            const SceneObject& still = other->object();
            // What a part carries, or is carried by, moves with it.
            if (other == part || mover.isWithin(still) || still.isWithin(mover)) continue;
            if (arePiecesOfOneBrokenThing(mover, still)) continue;
            const Bounds otherBounds = placed(*other).bounds();
            if (!overlap(bounds, otherBounds)) continue;
            const float size = extent(bounds), otherSize = extent(otherBounds);
            if (std::max(size, otherSize) > FarLarger * std::min(size, otherSize)) continue;
            const bool moverFirst = &mover < &still;
            const Pair pair = moverFirst ? Pair{&mover, &still} : Pair{&still, &mover};
            const auto apart = [&](const Affine& moverPose, const Affine& stillPose) {
                return moverFirst ? moverPose.inverse() * stillPose : stillPose.inverse() * moverPose;
            };
            const auto [first, fresh] = firstMet.try_emplace(pair);
            if (fresh)
                first->second = {meet({*piecesOf.at(part), before.at(part)}, {*piecesOf.at(other), before.at(other)}),
                                 apart(before.at(part), before.at(other))};
            if (first->second.met || told.contains(pair) || outOfSight.contains(pair)) continue;
            // Parts carried together, as two halves of a sliding door, keep their places to each other.
            const Affine moverPose = mover.localToWorld(), stillPose = still.localToWorld();
            if (samePlace(apart(moverPose, stillPose), first->second.apart) ||
                !meet({*piecesOf.at(part), moverPose}, {*piecesOf.at(other), stillPose}))
                continue;
            if (!tell(*part, *other, step)) outOfSight.emplace(pair, std::pair{part, other});
        }
    }
}

MeshPtr ClippingWatch::solidOf(const MeshRenderer& renderer) {
    const std::uint64_t pieces = solidPieces(renderer);
    if (pieces == 0) return nullptr;
    const std::size_t count = renderer.mesh->parts().size();
    if (count < 64 && pieces == (std::uint64_t(1) << count) - 1) return renderer.mesh;
    MeshPtr& cut = cutOuts[{renderer.mesh, pieces}];
    if (!cut) cut = cutOut(*renderer.mesh, pieces);
    return cut;
}

bool ClippingWatch::tell(const MeshRenderer& part, const MeshRenderer& other, const std::string& step) {
    std::vector<Vec3> points;
    meet({*piecesOf.at(&part), part.object().localToWorld()}, {*piecesOf.at(&other), other.object().localToWorld()},
         &points);
    const Camera& camera = *CameraControls::mainCamera;
    if (std::ranges::none_of(points, [&](Vec3 point) { return shows(camera, point, piecesOf); })) return false;
    const SceneObject &mover = part.object(), &still = other.object();
    told.insert(&mover < &still ? Pair{&mover, &still} : Pair{&still, &mover});
    lines.push_back(fmt::format("{} passes into {} in \"{}\"", nameOf(&mover), nameOf(&still), step));
    if (found) found(lines.back());
    return true;
}

} // namespace tolvane
