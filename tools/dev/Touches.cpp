#include "tools/dev/Touches.h"

#include "core/CameraControls.h"
#include "core/controller/Steps.h"
#include "engine/io/Files.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/ui/PointerEvents.h"
#include "tools/dev/Play.h"
#include "tools/dev/Run.h"
#include "tools/player/IdPicture.h"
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

/// Where a touch on the element goes: to the element that it forwards its touches to, while that can take them.
const Element* receiverOf(const Element* element) {
    if (!element || element->forwardId.empty()) return element;
    for (const Element* other : CameraControls::registeredElements()) {
        const std::string_view ownName = std::string_view(other->name).substr(other->name.rfind('.') + 1);
        if (ownName == element->forwardId) return other->usable && other->visible ? other : element;
    }
    return element;
}

/// A point or two where a thing's rim meets another's is as a fingertip finds it: fewer than this many points that
/// go wrong are no fault.
constexpr int LeastFaultyPoints = 3;

/// What is seen of a part that waits, such as the shards of a whole pot, is seen of the thing that it is part of.
const Element* offeredOwner(const Element* owner) {
    for (const Element* at = owner; at; at = at->gameObject->parent() ? ownerOf(*at->gameObject->parent()) : nullptr)
        if (isOffered(at)) return at;
    return nullptr;
}

Color32 colourOf(const Element* element) {
    const std::size_t hash = std::hash<std::string>{}(element->name);
    return {std::uint8_t(64 + hash % 192), std::uint8_t(64 + (hash >> 8) % 192), std::uint8_t(64 + (hash >> 16) % 192),
            255};
}

/// What decides where each tap on the view lands: the camera, what each point shows and whether the interface takes it,
/// and each touch that a tap from this view can find, where it lies and what it passes its touches to. A view that
/// is alike in all of it, as most are from one quest to the next, is judged alike, and is judged once.
std::size_t fingerprintOf(const Element& view, const Camera& camera, const IdPicture& picture) {
    std::size_t hash = 0;
    const auto mix = [&](std::size_t value) { hash ^= value + 0x9e3779b97f4a7c15 + (hash << 6) + (hash >> 2); };
    const auto mixName = [&](const Element* element) { mix(element ? std::hash<std::string>{}(element->name) : 1); };
    // To a hundredth of a unit, which no tap tells apart.
    const auto mixPoint = [&](Vec3 point) {
        for (const float value : {point.x, point.y, point.z}) mix(std::hash<long>{}(std::lround(value * 100)));
    };
    const auto mixPose = [&](const Affine& pose) {
        for (const Vec3 axis : {pose.x, pose.y, pose.z, pose.origin}) mixPoint(axis);
    };
    mixName(&view);
    mixPose(camera.object().localToWorld());
    for (int row = 0; row < picture.rows; ++row)
        for (int column = 0; column < picture.columns; ++column) {
            const std::size_t at = std::size_t(row * picture.columns + column);
            mixName(picture.shown[at]);
            mix(std::hash<long>{}(std::lround(picture.nearness[at] * 1e4f)));
            if (picture.shown[at]) mix(PointerEvents::rayCast(picture.screenPoint(column, row)).empty());
        }
    for (const Element* element : CameraControls::registeredElements()) {
        if (!element->gameObject || !controller::isTouchableFrom(*element, view)) continue;
        mixName(element);
        mixName(receiverOf(element));
        for (const Collider* collider : element->gameObject->getInChildren<Collider>()) {
            if (!collider->enabled() || !collider->object().activeInHierarchy()) continue;
            mixPose(collider->object().localToWorld());
            mixPoint(collider->localBounds().min);
            mixPoint(collider->localBounds().max);
        }
    }
    return hash;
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

class TouchJudge : public QuestStates {
public:
    TouchJudge(int levelId, std::string folder) : QuestStates(levelId), levelId(levelId), folder(std::move(folder)) {}

    /// Judges the view as it is now.
    void judge(std::string_view when) {
        const Element* view = CameraControls::getCurrentCamera();
        if (!view || !CameraControls::mainCamera || CameraControls::isActionCameraRunning() ||
            CameraControls::cameraInTransition || CameraControls::isInputDisabled())
            return;
        const Camera& camera = *CameraControls::mainCamera;
        const IdPicture picture = drawIds(camera, offeredOwner, Stride);
        if (!judged.insert(fingerprintOf(*view, camera, picture)).second) return;
        std::map<const Element*, Tally> tallies;
        std::vector<Fault> faults;
        for (int row = 0; row < picture.rows; ++row)
            for (int column = 0; column < picture.columns; ++column) {
                const Element* shown = picture.shown[std::size_t(row * picture.columns + column)];
                if (!shown) continue;
                const Vec2 point = picture.screenPoint(column, row);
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
    std::set<std::size_t> judged;
    bool wasDown = false;
    int count = 0;
};

} // namespace

std::vector<std::string> touchFaultsHere(int levelId) {
    TouchJudge judge(levelId, {});
    judge.judge({});
    return judge.lines;
}

std::vector<std::string> checkTouches(int levelId, const std::string& folder, bool afterQuests) {
    if (!folder.empty()) openGraphics();
    TouchJudge judge(levelId, folder);
    forEachView(levelId, [&](const std::string&) { judge.judge({}); });
    if (walkthroughOf(levelId)) {
        const TempFolder scratch;
        Files::setDataFolder(scratch.path());
        const PlayResult played = playLevel(levelId, {.observer = &judge});
        if (!played.won) judge.lines.push_back(played.report);
        if (afterQuests)
            forEachViewAfterQuests(levelId, judge.saves, [&](const std::string& quest, const std::string&) {
                judge.judge(fmt::format("after {}", quest));
            });
    }
    return judge.lines;
}

} // namespace tolvane
