#include "tools/dev/Touches.h"

#include "core/CameraControls.h"
#include "engine/io/Files.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/ui/PointerEvents.h"
#include "tools/dev/Play.h"
#include "tools/dev/Run.h"
#include "tools/player/Sight.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <set>
#include <unordered_map>

namespace tolvane {
namespace {

/// The grid of points judged, in pixels.
constexpr int Stride = 4;
/// A point or two where a thing's rim meets another's is as a fingertip finds it: fewer than this many points that
/// go wrong are no fault.
constexpr int LeastFaultyPoints = 3;

/// What the view shows at each point of the grid: the thing offered to a touch, or none where the place or the sky
/// is seen.
struct IdPicture {
    int columns = 0, rows = 0;
    std::vector<float> nearness; ///< One over the depth of what is seen; 0 where nothing is.
    std::vector<const Element*> shown;

    static Vec2 screenPoint(int column, int row) {
        return {float(column * Stride) + Stride / 2.0f, float(row * Stride) + Stride / 2.0f};
    }
};

/// The element that an object is part of: its own, or that of the nearest object above it that has one.
const Element* ownerOf(const SceneObject& object) {
    for (const SceneObject* at = &object; at; at = at->parent())
        if (const Element* element = ElementReference::of(*at)) return element;
    return nullptr;
}

/// Where a touch on the element goes: to the element that it forwards its touches to, while that can take them.
const Element* receiverOf(const Element* element) {
    if (!element || element->forwardId.empty()) return element;
    for (const Element* other : CameraControls::registeredElements()) {
        const std::string_view ownName = std::string_view(other->name).substr(other->name.rfind('.') + 1);
        if (ownName == element->forwardId) return other->usable && other->visible ? other : element;
    }
    return element;
}

/// Draws triangles, already cut at the near plane and on the screen, into the grid.
class Rasteriser {
public:
    Rasteriser(const Camera& camera, IdPicture& picture) : camera(camera), picture(picture) {
        const Vec2 low = camera.viewportToScreenPoint({0, 0}), high = camera.viewportToScreenPoint({1, 1});
        screenLow = low;
        screenSize = high - low;
        spread = camera.spread(camera.aspect());
        turn = camera.object().rotation().inverse();
        eye = camera.object().position();
    }

    Vec3 toView(Vec3 world) const { return turn * (world - eye); }

    /// A triangle in the camera's space, corners clockwise from its front unless `mirrored`.
    void triangle(Vec3 a, Vec3 b, Vec3 c, const Element* id, bool mirrored) {
        // Cut at the near plane.
        std::array<Vec3, 4> kept;
        int count = 0;
        const std::array<Vec3, 3> corners{a, b, c};
        const float near = camera.nearPlane;
        for (int i = 0; i < 3; ++i) {
            const Vec3 from = corners[i], to = corners[(i + 1) % 3];
            const bool fromIn = from.z >= near, toIn = to.z >= near;
            if (fromIn) kept[count++] = from;
            if (fromIn != toIn) kept[count++] = from + (to - from) * ((near - from.z) / (to.z - from.z));
        }
        for (int i = 1; i + 1 < count; ++i) flat(kept[0], kept[i], kept[i + 1], id, mirrored);
    }

private:
    /// In grid units, with one over the depth.
    Vec3 project(Vec3 view) const {
        const float x = screenLow.x + (view.x / (2 * view.z * spread.x) + 0.5f) * screenSize.x;
        const float y = screenLow.y + (view.y / (2 * view.z * spread.y) + 0.5f) * screenSize.y;
        return {(x - Stride / 2.0f) / Stride, (y - Stride / 2.0f) / Stride, 1 / view.z};
    }

    void flat(Vec3 a, Vec3 b, Vec3 c, const Element* id, bool mirrored) {
        const Vec3 p = project(a), q = project(b), r = project(c);
        const auto edge = [](Vec3 from, Vec3 to, float x, float y) {
            return (to.x - from.x) * (y - from.y) - (to.y - from.y) * (x - from.x);
        };
        const float area = edge(p, q, r.x, r.y);
        // Clockwise on a screen whose y rises is a negative area; the back of a face is not drawn.
        if (area == 0 || ((area > 0) != mirrored)) return;
        const int left = std::max(0, int(std::ceil(std::min({p.x, q.x, r.x}))));
        const int right = std::min(picture.columns - 1, int(std::floor(std::max({p.x, q.x, r.x}))));
        const int bottom = std::max(0, int(std::ceil(std::min({p.y, q.y, r.y}))));
        const int top = std::min(picture.rows - 1, int(std::floor(std::max({p.y, q.y, r.y}))));
        for (int row = bottom; row <= top; ++row)
            for (int column = left; column <= right; ++column) {
                const float x = float(column), y = float(row);
                const float u = edge(q, r, x, y) / area, v = edge(r, p, x, y) / area, w = edge(p, q, x, y) / area;
                if (u < 0 || v < 0 || w < 0) continue;
                const float nearness = u * p.z + v * q.z + w * r.z;
                const std::size_t at = std::size_t(row) * std::size_t(picture.columns) + std::size_t(column);
                if (nearness <= picture.nearness[at]) continue;
                picture.nearness[at] = nearness;
                picture.shown[at] = id;
            }
    }

    const Camera& camera;
    IdPicture& picture;
    Vec2 screenLow, screenSize, spread;
    Quat turn;
    Vec3 eye;
};

/// Each thing that the view offers in its own colour, and the rest of what the camera draws opaque only as it hides
/// what lies behind it.
IdPicture drawIds(const Camera& camera) {
    IdPicture picture;
    picture.columns = Screen::width() / Stride;
    picture.rows = Screen::height() / Stride;
    picture.nearness.assign(std::size_t(picture.columns * picture.rows), 0);
    picture.shown.assign(picture.nearness.size(), nullptr);
    Rasteriser rasteriser(camera, picture);
    for (const Renderer* renderer : Renderer::all()) {
        const auto* mesh = dynamic_cast<const MeshRenderer*>(renderer);
        const SceneObject& object = renderer->object();
        if (!mesh || !mesh->mesh || !mesh->mesh->hasTriangles() || !hasLayer(camera.layers, object.layer)) continue;
        if (!renderer->isSeenBy(camera)) continue;
        const Element* owner = ownerOf(object);
        const Element* id = owner && isOffered(owner) ? owner : nullptr;
        const Affine toWorld = object.localToWorld();
        const bool mirrored = toWorld.determinant() < 0;
        const std::span<const Vertex> vertices = mesh->mesh->vertices();
        const std::span<const std::uint32_t> indices = mesh->mesh->indices();
        const std::span<const Mesh::Part> parts = mesh->mesh->parts();
        for (int part = 0; part < mesh->partCount(); ++part) {
            const Material& material = mesh->material(part);
            if (material.shader != Shader::Lit && material.shader != Shader::Unlit) continue;
            const Mesh::Part run = parts.empty() ? Mesh::Part{0, std::uint32_t(indices.size())} : parts[part];
            for (std::uint32_t i = run.first; i + 3 <= run.first + run.count && i + 3 <= indices.size(); i += 3) {
                const auto corner = [&](std::uint32_t k) {
                    return rasteriser.toView(toWorld.point(vertices[indices[k]].position));
                };
                rasteriser.triangle(corner(i), corner(i + 1), corner(i + 2), id, mirrored);
            }
        }
    }
    return picture;
}

Color32 colourOf(const Element* element) {
    const std::size_t hash = std::hash<std::string>{}(element->name);
    return {std::uint8_t(64 + hash % 192), std::uint8_t(64 + (hash >> 8) % 192), std::uint8_t(64 + (hash >> 16) % 192),
            255};
}

struct Fault {
    int column, row;
    const Element* shown;
    const Element* picked;
};

/// What the points of one thing reach.
struct Tally {
    int seen = 0;
    std::map<std::string, int> wrong; ///< By what they reach instead, "nothing" for nothing.
};

class TouchJudge : public Player::Observer {
public:
    TouchJudge(int levelId, std::string folder) : levelId(levelId), folder(std::move(folder)) {}

    /// Judges the view as it is now.
    void judge(std::string_view when) {
        const Element* view = CameraControls::getCurrentCamera();
        if (!view || !CameraControls::mainCamera || CameraControls::isActionCameraRunning() ||
            CameraControls::cameraInTransition || CameraControls::isInputDisabled())
            return;
        const Camera& camera = *CameraControls::mainCamera;
        const IdPicture picture = drawIds(camera);
        std::map<const Element*, Tally> tallies;
        std::vector<Fault> faults;
        for (int row = 0; row < picture.rows; ++row)
            for (int column = 0; column < picture.columns; ++column) {
                const Element* shown = picture.shown[std::size_t(row * picture.columns + column)];
                if (!shown) continue;
                const Vec2 point = IdPicture::screenPoint(column, row);
                if (!PointerEvents::rayCast(point).empty()) continue; // The interface takes it.
                const Element* picked = CameraControls::elementAlong(camera.screenPointToRay(point));
                Tally& tally = tallies[shown];
                ++tally.seen;
                if (picked == receiverOf(shown)) continue;
                ++tally.wrong[picked ? picked->gameObject->name : "nothing"];
                faults.push_back({column, row, shown, picked});
            }

        bool fresh = false;
        for (const auto& [element, tally] : tallies)
            for (const auto& [reached, count] : tally.wrong) {
                if (count < LeastFaultyPoints) continue;
                const std::string key = fmt::format("{} {} {} {}", Screen::width(), view->gameObject->name,
                                                    element->gameObject->name, reached);
                if (!reported.insert(key).second) continue;
                fresh = true;
                lines.push_back(fmt::format("Level{} at {}x{}, {}: {}: {} of its {} points seen reach {}{}", levelId,
                                            Screen::width(), Screen::height(), view->gameObject->name,
                                            element->gameObject->name, count, tally.seen, reached,
                                            when.empty() ? "" : fmt::format(" ({})", when)));
            }
        if (fresh && !folder.empty()) draw(view->gameObject->name, picture, faults);
    }

    void afterFrame(Player& player) override {
        // Before each touch the view has come to rest on what is to be touched.
        if (!std::exchange(wasDown, player.isFingerDown()) && wasDown)
            judge(fmt::format("before \"{}\" in the walkthrough", player.currentStep()));
    }

    std::vector<std::string> lines;

private:
    /// The frame beside its ID picture, the points that go wrong ringed on both.
    void draw(const std::string& view, const IdPicture& picture, const std::vector<Fault>& faults) {
        const Picture frame = Graphics::captureFrame();
        const int width = frame.width, height = frame.height;
        Picture both = Picture::filled(width * 2, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                both.at(x, y) = frame.at(x, y);
                const int column = std::min(x / Stride, picture.columns - 1);
                const int row = std::min((height - 1 - y) / Stride, picture.rows - 1);
                const std::size_t at = std::size_t(row * picture.columns + column);
                const float nearness = picture.nearness[at];
                const auto grey = std::uint8_t(nearness > 0 ? 40 + std::min(1.0f, nearness * 20) * 100 : 0);
                both.at(width + x, y) =
                    picture.shown[at] ? colourOf(picture.shown[at]) : Color32{grey, grey, grey, 255};
            }
        for (const Fault& fault : faults) {
            const Color32 mark = fault.picked ? Color32{255, 230, 0, 255} : Color32{255, 0, 255, 255};
            const int cx = fault.column * Stride + Stride / 2, cy = height - 1 - (fault.row * Stride + Stride / 2);
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (cx + dx >= 0 && cx + dx < width && cy + dy >= 0 && cy + dy < height) {
                        both.at(cx + dx, cy + dy) = mark;
                        both.at(width + cx + dx, cy + dy) = mark;
                    }
        }
        writePicture(both, folder, fmt::format("{}-{}x{}-{:02}-{}", levelId, width, height, ++count, view));
    }

    int levelId;
    std::string folder;
    std::set<std::string> reported;
    bool wasDown = false;
    int count = 0;
};

} // namespace

std::vector<std::string> checkTouches(int levelId, const std::string& folder) {
    if (!folder.empty()) openGraphics();
    TouchJudge judge(levelId, folder);
    forEachView(levelId, [&](const std::string&) { judge.judge({}); });
    if (walkthroughOf(levelId)) {
        const TempFolder scratch;
        Files::setDataFolder(scratch.path());
        const PlayResult played = playLevel(levelId, {.observer = &judge});
        if (!played.won) judge.lines.push_back(played.report);
    }
    return judge.lines;
}

} // namespace tolvane
