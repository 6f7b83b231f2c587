#include "tools/player/Sight.h"

#include "core/CameraControls.h"
#include "core/LevelData.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/PointerEvents.h"

#include <algorithm>

namespace tolvane {
namespace {

/// The least width of a target, as a share of the screen's.
constexpr float Fingertip = 0.05f;
constexpr int SamplesAcross = 11;
/// What lies this flat on a surface, as a sign on a tile does, hides nothing.
constexpr float Flush = 0.12f;

const Camera& camera() {
    return *CameraControls::mainCamera;
}

/// The elements whose colliders lead to this one: itself, and those that forward their touches to it. A touch passes
/// on only from a thing that takes touches itself, so one that is not usable, or hidden, leads nowhere.
std::vector<const Element*> receivers(const Element* element) {
    std::vector<const Element*> all{element};
    for (const Element* other : CameraControls::registeredElements())
        if (!other->forwardId.empty() && other->forwardId == element->gameObject->name && other->usable &&
            other->visible)
            all.push_back(other);
    return all;
}

Bounds touchBounds(const Element* element) {
    Bounds bounds;
    for (const Element* receiver : receivers(element))
        for (const Component* component : receiver->gameObject->components())
            if (const auto* collider = dynamic_cast<const Collider*>(component))
                bounds.include(collider->worldBounds());
    return bounds;
}

/// Points of the screen over the bounds, those nearest the middle first.
std::vector<Vec2> pointsOver(const Bounds& bounds) {
    Bounds covered;
    for (int i = 0; i < 8 && !bounds.empty(); ++i) {
        const Vec3 corner = camera().worldToScreenPoint(bounds.corner(i));
        if (corner.z > 0) covered.include(corner);
    }
    const Vec2 low{std::max(covered.min.x, 0.0f), std::max(covered.min.y, 0.0f)};
    const Vec2 high{std::min(covered.max.x, Screen::size().x), std::min(covered.max.y, Screen::size().y)};
    if (low.x >= high.x || low.y >= high.y) return {};

    std::vector<Vec2> points;
    for (int row = 0; row < SamplesAcross; ++row)
        for (int column = 0; column < SamplesAcross; ++column)
            points.push_back({lerp(low.x, high.x, (float(column) + 0.5f) / SamplesAcross),
                              lerp(low.y, high.y, (float(row) + 0.5f) / SamplesAcross)});
    std::ranges::stable_sort(points, {}, [middle = (low + high) / 2](Vec2 point) { return distance(point, middle); });
    return points;
}

bool isOpenScreen(Vec2 point) {
    return Rect{0, 0, Screen::size().x, Screen::size().y}.contains(point) && PointerEvents::rayCast(point).empty();
}

const Element* elementAt(Vec2 point) {
    return CameraControls::elementAlong(camera().screenPointToRay(point));
}

bool hasRoomForFinger(const Element* element, Vec2 point) {
    const float radius = Screen::size().x * Fingertip / 2;
    return std::ranges::all_of(std::array<Vec2, 4>{{{radius, 0}, {-radius, 0}, {0, radius}, {0, -radius}}},
                               [&](Vec2 offset) { return touchFinds(element, point + offset); });
}

/// Where the ray meets what is seen of the element; for one that shows nothing there, its collider.
struct Surface {
    Vec3 point;
    bool seen; ///< On what the element shows, not on the room round it that its collider leaves for a finger.
};

std::optional<Surface> pointOn(const Element* element, const Ray& ray) {
    const SceneObject& object = *element->gameObject;
    const auto* renderer = object.get<MeshRenderer>();
    if (renderer)
        if (const auto hit = Physics::rayCastMesh(ray, *renderer->mesh, object.localToWorld()))
            return Surface{hit->point, true};

    RayHit buffer[100];
    const std::vector<const Element*> mine = receivers(element);
    for (const RayHit& hit : Physics::rayCastAll(ray, buffer))
        if (std::ranges::count(mine, ElementReference::of(*hit.object))) return Surface{hit.point, !renderer};
    return {};
}

/// The first opaque thing that the camera draws near the way between the two points, and that `isCover` accepts;
/// nothing that belongs to `ignored` counts.
template <class Visit>
const SceneObject* findOpaque(Vec3 near, Vec3 far, const SceneObject* ignored, Visit&& isCover) {
    const float reach = distance(near, far);
    const Vec3 middle = (near + far) / 2;
    for (const Renderer* renderer : Renderer::all()) {
        const Bounds bounds = renderer->worldBounds();
        if (!Bounds::around(bounds.center(), bounds.size() + Vec3::one * reach).contains(middle)) continue;
        const auto* mesh = dynamic_cast<const MeshRenderer*>(renderer);
        const SceneObject& object = renderer->object();
        if (!mesh || !hasLayer(camera().layers, object.layer) || (ignored && object.isWithin(*ignored))) continue;
        if (isOpaque(*mesh) && isCover(*mesh, object)) return &object;
    }
    return nullptr;
}

/// What stands in front of a point of the element. Something whose face lies within a finger's breadth of the point
/// only hides it when the point lies inside it, as a key within a door does; a sign laid flat on a tile ends in front
/// of the tile and hides nothing.
const SceneObject* coverOf(Vec3 eye, Vec3 point, const SceneObject& element) {
    const Vec3 way = normalized(point - eye);
    const Vec3 flush = point - way * Flush;
    if (const SceneObject* cover = opaqueBetween(eye, flush, &element)) return cover;
    return findOpaque(flush, point, &element, [&](const MeshRenderer& mesh, const SceneObject& object) {
        const Affine pose = object.localToWorld();
        if (!Physics::rayCastMesh({flush, way}, *mesh.mesh, pose, Flush)) return false;
        // From beyond it, looking back at the point: a face met on the way shows that the thing goes on behind it.
        const float beyond = length(mesh.worldBounds().size()) + Flush;
        return Physics::rayCastMesh({point + way * beyond, -way}, *mesh.mesh, pose, beyond).has_value();
    });
}

/// Whether some of what the element shows can be seen, so that a person knows to touch round it. What hangs from it
/// is part of what it shows: a pot is the shards of its wall round a foot that the floor may hide.
bool showsItself(const Element* element) {
    SceneObject& object = *element->gameObject;
    const std::vector<MeshRenderer*> renderers = object.getInChildren<MeshRenderer>();
    if (renderers.empty()) return true;
    for (const MeshRenderer* renderer : renderers) {
        const SceneObject& part = renderer->object();
        if (!part.activeInHierarchy()) continue;
        for (Vec2 point : pointsOver(renderer->worldBounds())) {
            const Ray ray = camera().screenPointToRay(point);
            const auto hit = Physics::rayCastMesh(ray, *renderer->mesh, part.localToWorld());
            if (hit && isOpenScreen(point) && !coverOf(ray.origin, hit->point, object)) return true;
        }
    }
    return false;
}

std::string whyNotReady(const Element* element) {
    if (!element->usable) return "it is not usable";
    if (!element->visible || !element->gameObject->activeInHierarchy()) return "it is hidden";
    if (touchBounds(element).empty()) return "it has no collider";
    const Element* view = CameraControls::getCurrentCamera();
    const auto inGroup = [&](const Element* receiver) { return receiver->instance->isInAnyOf(view->instance->groups); };
    return std::ranges::any_of(receivers(element), inGroup) ? "" : "it cannot be touched from this view";
}

/// Empty when the point will do.
std::string obstacleAt(const Element* element, Vec2 point) {
    if (const auto controls = PointerEvents::rayCast(point); !controls.empty())
        return "it is under " + controls.front()->path();
    const Ray ray = camera().screenPointToRay(point);
    const Element* found = CameraControls::elementAlong(ray);
    if (found && found != element) return "a touch finds " + found->name + " instead";
    const std::optional<Surface> surface = pointOn(element, ray);
    if (!found || !surface) return "a touch misses it";
    if (!hasRoomForFinger(element, point)) return "it is too small, or too near the edge";
    if (const SceneObject* cover = coverOf(ray.origin, surface->point, *element->gameObject))
        return "it is behind " + cover->path();
    if (!surface->seen && !showsItself(element)) return "nothing of it can be seen";
    return {};
}

} // namespace

Sighting sight(const Element* element) {
    if (std::string reason = whyNotReady(element); !reason.empty()) return {{}, reason};
    const std::vector<Vec2> points = pointsOver(touchBounds(element));
    if (points.empty()) return {{}, "it is off the screen"};
    for (Vec2 point : points)
        if (obstacleAt(element, point).empty()) return {point, {}};
    return {{}, obstacleAt(element, points.front())};
}

bool touchFinds(const Element* element, Vec2 screenPoint) {
    return isOpenScreen(screenPoint) && elementAt(screenPoint) == element;
}

bool isOffered(const Element* element) {
    return whyNotReady(element).empty();
}

bool canBeHit(const Element* element) {
    return whyNotReady(element).empty() && std::ranges::any_of(pointsOver(touchBounds(element)),
                                                               [&](Vec2 point) { return elementAt(point) == element; });
}

Vec3 touchCentre(const Element* element) {
    const Bounds bounds = touchBounds(element);
    return bounds.empty() ? element->gameObject->position() : bounds.center();
}

Vec3 ownTouchCentre(const Element* element) {
    Bounds bounds;
    for (const Component* component : element->gameObject->components())
        if (const auto* collider = dynamic_cast<const Collider*>(component)) bounds.include(collider->worldBounds());
    return bounds.empty() ? element->gameObject->position() : bounds.center();
}

bool isFreeSpace(Vec2 screenPoint) {
    return touchFinds(nullptr, screenPoint);
}

bool isOpaque(const MeshRenderer& renderer) {
    for (int i = 0; i < renderer.materialCount(); ++i)
        if (renderer.material(i).shader != Shader::Lit && renderer.material(i).shader != Shader::Unlit) return false;
    return true;
}

const SceneObject* opaqueBetween(Vec3 from, Vec3 to, const SceneObject* ignored) {
    const Ray ray{from, normalized(to - from)};
    const float reach = distance(from, to);
    return findOpaque(from, to, ignored, [&](const MeshRenderer& mesh, const SceneObject& object) {
        return Physics::rayCastMesh(ray, *mesh.mesh, object.localToWorld(), reach).has_value();
    });
}

} // namespace tolvane
