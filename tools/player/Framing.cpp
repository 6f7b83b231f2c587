#include "tools/player/Framing.h"

#include "core/CameraControls.h"
#include "core/CloseUpSubject.h"
#include "core/LevelData.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiRect.h"
#include "shell/ingame/InGameUI.h"
#include "tools/player/Sight.h"

#include <fmt/core.h>

#include <algorithm>

namespace tolvane {
namespace {

/// What rounding leaves of an edge that only touches another.
constexpr float Slack = 1.5f;
/// A view turned by less than this, in degrees, still stands at its rest.
constexpr float TurnedAway = 0.5f;
/// What spans this share of the screen either way is a piece of the place, seen well enough when it is cut: a
/// portal, a turntable, the stone round a panel.
constexpr Vec2 Large{0.6f, 0.5f};

bool isLarge(const Rect& seen, Vec2 screen) {
    return seen.width > screen.x * Large.x || seen.height > screen.y * Large.y;
}

Rect spanning(Vec2 low, Vec2 high) {
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

/// How far the two overlap, in each direction.
Vec2 overlap(const Rect& a, const Rect& b) {
    return {std::min(a.max().x, b.max().x) - std::max(a.x, b.x), std::min(a.max().y, b.max().y) - std::max(a.y, b.y)};
}

const SceneObject* controlNamed(std::string_view name) {
    return InGameUI::gameplay ? InGameUI::gameplay->findChild(name) : nullptr;
}

/// Where the triangles of what it shows fall on the screen; none when they all lie behind the eye.
std::optional<Rect> seenRect(const MeshRenderer& renderer, std::optional<Affine> pose = {}) {
    const Camera& camera = *CameraControls::mainCamera;
    const Affine& toWorld = pose ? *pose : renderer.object().localToWorld();
    Bounds covered;
    const auto take = [&](Vec3 world) {
        if (const Vec3 point = camera.worldToScreenPoint(world); point.z > 0) covered.include(point);
    };
    if (renderer.mesh->hasTriangles())
        for (const Vertex& vertex : renderer.mesh->vertices()) take(toWorld.point(vertex.position));
    else
        for (int i = 0; i < 8; ++i) take(toWorld.point(renderer.mesh->bounds().corner(i)));
    if (covered.empty()) return {};
    return spanning(covered.min.xy(), covered.max.xy());
}

const MeshRenderer* shownBy(const Element* element) {
    const SceneObject& object = *element->gameObject;
    const auto* renderer = object.get<MeshRenderer>();
    return renderer && renderer->enabled() && object.activeInHierarchy() && renderer->mesh ? renderer : nullptr;
}

/// What can be seen of what it shows over `seen`, to within a fraction of its size: a part sunk in a well or inside a
/// box is out of the picture, wherever it lies. None when nothing of it can be seen.
std::optional<Rect> visiblePart(const MeshRenderer& renderer, const Rect& seen) {
    constexpr int Samples = 15;
    constexpr float Flush = 0.12f; ///< What lies this flat on a surface hides nothing.
    if (!renderer.mesh->hasTriangles()) return seen;
    const Camera& camera = *CameraControls::mainCamera;
    const SceneObject& object = renderer.object();
    const Vec2 cell = seen.size() / float(Samples);
    Bounds covered;
    for (int row = 0; row < Samples; ++row)
        for (int column = 0; column < Samples; ++column) {
            const Vec2 point{seen.x + cell.x * (float(column) + 0.5f), seen.y + cell.y * (float(row) + 0.5f)};
            const Ray ray = camera.screenPointToRay(point);
            const auto hit = Physics::rayCastMesh(ray, *renderer.mesh, object.localToWorld());
            if (hit && !opaqueBetween(ray.origin, hit->point - ray.direction * Flush, &object)) {
                const Vec2 low = point - cell / 2, high = point + cell / 2;
                covered.include(Vec3{low.x, low.y, 0});
                covered.include(Vec3{high.x, high.y, 0});
            }
        }
    if (covered.empty()) return {};
    return spanning(covered.min.xy(), covered.max.xy());
}

bool isCamera(const Element* element) {
    return element->gameObject->name.starts_with("cam");
}

/// Whether it, or an element that carries it, is on its way at this moment. It is judged where it comes to rest.
bool isInMotion(const SceneObject* object) {
    for (; object; object = object->parent())
        if (const Element* element = ElementReference::of(*object))
            if (element->slideStoppedTime >= LevelTime::time - LevelTime::deltaTime / 2) return true;
    return false;
}

/// Whether it, or an element that carries it, has a way to move.
bool moves(const SceneObject* object) {
    for (; object; object = object->parent())
        if (const Element* element = ElementReference::of(*object))
            if (element->axis != Vec3::zero || (element->instance && !element->instance->frames.empty())) return true;
    return false;
}

/// Whether its middle stands on the face of the close-up, or before or behind it by no more than the face is wide.
bool standsOnFace(const MeshRenderer& renderer, const CloseUpSubject& subject) {
    const SceneObject& eye = CameraControls::mainCamera->object();
    const Vec3 middle = eye.rotation().inverse() * (renderer.worldBounds().center() - eye.position());
    const float depth = std::max(subject.size.x, subject.size.y) / 2;
    return std::abs(middle.x) <= subject.size.x / 2 && std::abs(middle.y) <= subject.size.y / 2 &&
           std::abs(middle.z - subject.distance) <= depth;
}

/// How far it has been slid since the level began, by itself and by what carries it. What turns, as a turntable or a
/// door, turns about its own origin and brings other faces round, so that only slides carry the face of a close-up.
Vec3 slidOnItsWay(const SceneObject* object, const RestPoses& rests) {
    Vec3 moved;
    for (; object; object = object->parent())
        if (const Element* element = ElementReference::of(*object))
            if (const auto rest = rests.find(element); rest != rests.end() && object->parent())
                moved += object->parent()->localToWorld().vector(object->localPosition() - rest->second.local);
    return moved;
}

/// What a part covered of the face of the close-up as it rested, at `before`, where its move since then has taken it.
std::optional<Rect> faceCarried(const CloseUpSubject& subject, const Rect& before, Vec3 moved) {
    const Camera& camera = *CameraControls::mainCamera;
    const SceneObject& eye = camera.object();
    // The face as it rests lies below the room left for it to rise, or above that left for it to sink.
    const Vec2 size = subject.size - Vec2{0, std::abs(subject.rise)};
    const Vec3 middle = eye.position() + eye.rotation() * Vec3{0, -subject.rise / 2, subject.distance};
    Bounds face;
    for (const Vec2 corner : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{-1, 1}, Vec2{1, 1}}) {
        const Vec3 local{corner.x * size.x / 2, corner.y * size.y / 2 - subject.rise / 2, subject.distance};
        face.include(camera.worldToScreenPoint(eye.position() + eye.rotation() * local));
    }
    const Vec2 low{std::max(face.min.x, before.x), std::max(face.min.y, before.y)};
    const Vec2 high{std::min(face.max.x, before.max().x), std::min(face.max.y, before.max().y)};
    if (low.x >= high.x || low.y >= high.y) return {};
    const Vec2 shift = (camera.worldToScreenPoint(middle + moved) - camera.worldToScreenPoint(middle)).xy();
    return spanning(low + shift, high + shift);
}

Turning turningOf(const Element& view) {
    if (view.cameraCrane) return {true, true};
    switch (view.cameraType) {
    case CameraType::Fixed: return {};
    case CameraType::LookYP40: return {false, true};
    case CameraType::LookCraneHorizontal: return {true, false};
    case CameraType::LookCraneFree:
    case CameraType::LookCraneFree2:
    case CameraType::LookCraneFree2InvertY: return {true, true};
    default: return {true, false};
    }
}

/// A view that hangs upside down, as one carried by a portal that has yet to turn over, is no place to stand.
bool isUpsideDown() {
    return CameraControls::mainCamera->object().up().y < 0;
}

bool isTurnedAway() {
    const auto& view = CameraControls::escapeCamera();
    return std::abs(view.axisX) > TurnedAway || std::abs(view.axisY) > TurnedAway;
}

/// How a ray first crosses a mesh's surface: out through the back of a face, in through the front, or not at all.
enum class Crossing { None, Out, In };

Crossing firstCrossing(const Mesh& mesh, const Affine& toWorld, Vec3 from, Vec3 way) {
    const Affine toLocal = toWorld.inverse();
    const Vec3 origin = toLocal.point(from), direction = toLocal.vector(way);
    // A mirrored pose turns the faces inside out.
    const bool mirrored = dot(cross(toWorld.x, toWorld.y), toWorld.z) < 0;
    const std::span<const Vertex> vertices = mesh.vertices();
    const std::span<const std::uint32_t> indices = mesh.indices();
    float nearest = Infinity;
    Crossing crossing = Crossing::None;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec3 a = vertices[indices[i]].position, b = vertices[indices[i + 1]].position,
                   c = vertices[indices[i + 2]].position;
        const Vec3 ab = b - a, ac = c - a, normal = cross(ab, ac);
        const float facing = dot(direction, normal);
        if (facing == 0) continue;
        const Vec3 offset = origin - a, swing = cross(offset, direction);
        const float u = -dot(ac, swing) / facing, v = dot(ab, swing) / facing, t = -dot(offset, normal) / facing;
        if (u < 0 || v < 0 || u + v > 1 || t <= 0 || t >= nearest) continue;
        nearest = t;
        crossing = (facing > 0) != mirrored ? Crossing::Out : Crossing::In;
    }
    return crossing;
}

} // namespace

const SceneObject* solidAroundEye() {
    const Element* view = CameraControls::getCurrentCamera();
    if (!view || !CameraControls::mainCamera || CameraControls::isActionCameraRunning() ||
        CameraControls::cameraInTransition)
        return nullptr;
    const Camera& camera = *CameraControls::mainCamera;
    const Vec3 eye = camera.object().position();
    constexpr Vec3 Ways[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    // A solid may be open where it stands on the ground or meets a wall: most ways out through its faces will do, as
    // long as none of them first meets a face from outside, as from a hollow within it.
    constexpr int LeastWaysOut = 4;
    for (const Renderer* renderer : Renderer::all()) {
        const auto* shown = dynamic_cast<const MeshRenderer*>(renderer);
        if (!shown || !shown->enabled() || !shown->mesh || !shown->mesh->hasTriangles()) continue;
        const SceneObject& object = shown->object();
        if (!object.activeInHierarchy() || !hasLayer(camera.layers, object.layer) || !isOpaque(*shown)) continue;
        if (!shown->worldBounds().contains(eye)) continue;
        int out = 0;
        bool hollow = false;
        for (const Vec3 way : Ways) {
            const Crossing crossing = firstCrossing(*shown->mesh, object.localToWorld(), eye, way);
            out += crossing == Crossing::Out;
            hollow |= crossing == Crossing::In;
        }
        if (!hollow && out >= LeastWaysOut) return &object;
    }
    return nullptr;
}

InterfaceRows InterfaceRows::now() {
    InterfaceRows rows;
    const Vec2 screen = Screen::size();
    Rect slots;
    bool any = false;
    for (const auto& slot : InGameUI::slots) {
        const UiRect* rect = slot ? slot->get<UiRect>() : nullptr;
        if (!rect) continue;
        const Rect seen = rect->screenRect();
        slots = any ? spanning({std::min(slots.x, seen.x), std::min(slots.y, seen.y)},
                               {std::max(slots.max().x, seen.max().x), std::max(slots.max().y, seen.max().y)})
                    : seen;
        any = true;
    }
    if (any) rows.keeps.push_back({"the item slots", spanning(slots.min(), {slots.max().x, screen.y})});

    const std::pair<const char*, const SceneObject*> buttons[] = {
        {"the back button", InGameUI::backButton.get()},
        {"the hint button", InGameUI::helpButton.get()},
        {"the camera button", controlNamed("CameraButton")},
        {"the menu button", controlNamed("MenuButton")},
    };
    for (const auto& [name, button] : buttons)
        if (const UiRect* rect = button && button->activeInHierarchy() ? button->get<UiRect>() : nullptr) {
            const Rect seen = rect->screenRect();
            rows.keeps.push_back({name, spanning({seen.x, 0}, seen.max())});
        }
    return rows;
}

std::string misfit(const Rect& seen, Vec2 screen, const InterfaceRows& rows, Turning turning) {
    // What lies wholly beyond the edges is not in this picture, and the walkthrough sees to it that what must be
    // touched can be seen.
    const Vec2 within = overlap(seen, {0, 0, screen.x, screen.y});
    if (within.x <= Slack || within.y <= Slack) return {};
    std::vector<std::string> edges;
    if (!turning.sideways && seen.x < -Slack) edges.push_back("left");
    if (!turning.sideways && seen.max().x > screen.x + Slack) edges.push_back("right");
    if (!turning.upAndDown && seen.max().y > screen.y + Slack) edges.push_back("top");
    if (!turning.upAndDown && seen.y < -Slack) edges.push_back("bottom");
    if (!edges.empty()) {
        std::string names = edges.front();
        for (std::size_t i = 1; i < edges.size(); ++i) names += (i + 1 == edges.size() ? " and " : ", ") + edges[i];
        return fmt::format("the {} edge{} cut{} it", names, edges.size() > 1 ? "s" : "", edges.size() > 1 ? "" : "s");
    }
    for (const InterfaceRows::Keep& keep : rows.keeps)
        if (const Vec2 under = overlap(seen, keep.rect); under.x > Slack && under.y > Slack)
            return fmt::format("it is under {}", keep.name);
    return {};
}

std::vector<Misframing> misframings(const RestPoses* rests) {
    std::vector<Misframing> found;
    const Element* view = CameraControls::getCurrentCamera();
    if (!view || !CameraControls::mainCamera || CameraControls::isActionCameraRunning() ||
        CameraControls::cameraInTransition || isTurnedAway() || isUpsideDown())
        return found;
    const Vec2 screen = Screen::size();
    const InterfaceRows rows = InterfaceRows::now();
    const auto* subject = view->gameObject->get<CloseUpSubject>();
    const auto judge = [&](const Element* element, std::optional<Rect> seen, bool whole = false) {
        if (!seen || (!whole && isLarge(*seen, screen))) return;
        if (misfit(*seen, screen, rows, turningOf(*view)).empty()) return;
        // Judged again by what can be seen of it.
        if (const auto part = whole ? seen : visiblePart(*shownBy(element), *seen))
            if (std::string problem = misfit(*part, screen, rows, turningOf(*view)); !problem.empty())
                found.push_back({element, std::move(problem), part});
    };

    for (const Element* element : CameraControls::registeredElements()) {
        if (element == view || !element->gameObject || isCamera(element)) continue;
        const MeshRenderer* shown = shownBy(element);
        // What shows nothing is touched through what it lies over, which is judged for itself.
        if (!shown || isInMotion(element->gameObject.get())) continue;
        if (isOffered(element)) {
            judge(element, seenRect(*shown));
        } else if (subject && moves(element->gameObject.get()) && standsOnFace(*shown, *subject)) {
            const std::optional<Rect> seen = seenRect(*shown);
            const auto rest = rests ? rests->find(element) : RestPoses::const_iterator{};
            const auto viewRest = rests ? rests->find(view) : RestPoses::const_iterator{};
            // A large part, such as the slab that carries a panel, is seen well enough cut where it rests; but where
            // it has carried the face of the close-up, that face must still be clear. A view may be carried too, as
            // the part's rest is seen from it.
            if (!seen || !isLarge(*seen, screen))
                judge(element, seen);
            else if (rests && rest != rests->end() && viewRest != rests->end())
                if (const Vec3 moved =
                        slidOnItsWay(element->gameObject.get(), *rests) - slidOnItsWay(view->gameObject.get(), *rests);
                    length(moved) > 1e-3f)
                    if (const std::optional<Rect> before =
                            seenRect(*shown, view->gameObject->localToWorld() * viewRest->second.world.inverse() *
                                                 rest->second.world))
                        if (const std::optional<Rect> carried = faceCarried(*subject, *before, moved))
                            judge(element, carried, true);
        }
    }
    return found;
}

RestPoses restPoses() {
    RestPoses rests;
    for (const Element* element : CameraControls::registeredElements())
        if (element->gameObject)
            rests[element] = {element->gameObject->localToWorld(), element->gameObject->localPosition()};
    return rests;
}

} // namespace tolvane
