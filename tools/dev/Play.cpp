#include "tools/dev/Play.h"

#include "app/CommandLine.h"
#include "app/Game.h"
#include "engine/io/Binary.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/math/Functions.h"
#include "engine/platform/Loop.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Sight.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "shell/ingame/InGameUI.h"
#include "shell/save/PlayerSave.h"
#include "tools/dev/Run.h"
#include "tools/player/Clipping.h"
#include "tools/player/Feedback.h"
#include "tools/player/Framing.h"
#include "tools/player/Sight.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <map>
#include <set>
#include <vector>

namespace tolvane {
namespace {

Vec3 eye() {
    return CameraControls::mainCamera->object().position();
}

class Restarter : public Player::Observer {
public:
    explicit Restarter(int levelId) : levelId(levelId) {}

    void afterQuest(Player& player, std::string_view) override {
        if (!CameraControls::instance || CameraControls::hasLevelEnded()) return;
        const std::vector<std::string> openQuests = LevelBase::openQuests;
        player.pressControl("MenuButton");
        player.pressControl("ExitButton");
        player.waitUntil([] { return Scenes::activeName() == HomeScene; }, "the menu is back");
        startLevel(levelId);
        player.wait(2);
        player.expect(LevelBase::openQuests == openQuests, "the same quests are open after a restart");
    }

private:
    int levelId;
};

/// Fails the walkthrough when the camera passes through something opaque.
class WallWatch : public Player::Observer {
public:
    void afterFrame(Player& player) override {
        // Close-ups cut, a restored view starts from behind its place, the way out leads into the portal's light, and a
        // jump that the level hides by fading the screen to black is a cut too.
        const bool watching = CameraControls::instance && !CameraControls::isActionCameraRunning() &&
                              !CameraControls::hasLevelEnded() && Time::sinceSceneLoad() > 1 && !screenFaded();
        framesWatched = watching ? framesWatched + 1 : 0;
        if (!watching) return;
        const Vec3 from = std::exchange(last, eye());
        // At rest the camera may be carried, and whatever is around it is carried too.
        if (framesWatched < 3 || !CameraControls::cameraInTransition || distance(from, last) < 0.01f) return;
        if (const SceneObject* wall = opaqueBetween(from, last))
            player.fail(fmt::format("the camera passes through {} at ({:.0f}, {:.0f}, {:.0f})", wall->path(), last.x,
                                    last.y, last.z));
    }

private:
    static bool screenFaded() {
        const Image* overlay = InGameUI::screenOverlay;
        return overlay && overlay->object().activeInHierarchy() && overlay->color.a > 0;
    }

    Vec3 last;
    int framesWatched = 0;
};

/// Takes a picture where each touch begins, well into each close-up and after each quest.
class Photographer : public Player::Observer {
public:
    Photographer(int levelId, std::string folder) : levelId(levelId), folder(std::move(folder)) {}

    void afterFrame(Player& player) override {
        constexpr int FramesIntoCloseUp = 100;
        if (!std::exchange(wasDown, player.isFingerDown()) && wasDown && !player.currentStep().starts_with("back"))
            shoot(player.currentStep(), player.fingerPosition());
        closeUpFrames = CameraControls::instance && CameraControls::isActionCameraRunning() ? closeUpFrames + 1 : 0;
        if (closeUpFrames == FramesIntoCloseUp) shoot("close-up");
    }
    void afterQuest(Player&, std::string_view quest) override { shoot(fmt::format("after {}", quest)); }

    void shoot(std::string name, std::optional<Vec2> finger = {}) {
        Picture picture = Graphics::captureFrame();
        for (float angle = 0; finger && angle < 2 * Pi; angle += 0.02f) {
            const Vec2 at = *finger + Vec2{maths::sin(angle), maths::cos(angle)} * (float(picture.width) * 0.025f);
            if (Rect{0, 0, float(picture.width), float(picture.height)}.contains(at))
                picture.at(int(at.x), picture.height - 1 - int(at.y)) = {255, 0, 255, 255};
        }
        std::ranges::replace(name, ' ', '-');
        writePicture(picture, folder, fmt::format("{}-{:03}-{}", levelId, ++count, name));
    }

private:
    int levelId;
    std::string folder;
    int count = 0;
    int closeUpFrames = 0;
    bool wasDown = false;
};

/// Collects what is framed badly, once for each view and element, and where a folder is given pictures it.
class FramingJudge : public QuestStates {
public:
    FramingJudge(int levelId, std::string folder) : QuestStates(levelId), levelId(levelId), folder(std::move(folder)) {}

    /// As the level starts, a view's camera may stand inside a door that has yet to open, on a way that is not yet
    /// open: that solid is kept as the view's own, and only another one found round the eye later, such as a device
    /// that a quest moved into it, is a fault. Where the walkthrough touches, the player stands there, and any is.
    enum class Pass { Start, Walk, AfterQuest };

    /// Judges the view as it is now.
    void judge(std::string_view when, Pass pass) {
        const Element* view = CameraControls::getCurrentCamera();
        std::vector<Misframing> fresh;
        for (Misframing& found : misframings(rests ? &*rests : nullptr)) {
            const std::string line =
                fmt::format("Level{} at {}x{}, {}: {}: {}", levelId, Screen::width(), Screen::height(),
                            view->gameObject->name, found.element->name, found.problem);
            if (seen.insert(line).second) {
                lines.push_back(when.empty() ? line : fmt::format("{} ({})", line, when));
                fresh.push_back(std::move(found));
            }
        }
        // A place that asks for no view has no camera to stand inside anything.
        if (view && lookInside && standsInsideAnew(view->gameObject->name, pass, when) && fresh.empty() &&
            !folder.empty())
            picture(view->gameObject->name, {});
        if (!fresh.empty() && !folder.empty()) picture(view->gameObject->name, fresh);
    }

    /// A walkthrough begins, from the level's start.
    void beginPlay() { rests.reset(); }
    /// Judges views without a walkthrough.
    void endPlay() { rests.reset(); }

    void afterFrame(Player& player) override {
        if (!rests && CameraControls::instance) rests = restPoses();
        // Before each touch the view has come to rest on what is to be touched.
        if (!std::exchange(wasDown, player.isFingerDown()) && wasDown)
            judge(fmt::format("before \"{}\" in the walkthrough", player.currentStep()), Pass::Walk);
    }

    std::vector<std::string> lines;

private:
    /// Whether the camera stands inside a solid that is a fault, told of once.
    bool standsInsideAnew(const std::string& view, Pass pass, std::string_view when) {
        const SceneObject* solid = solidAroundEye();
        const std::string holder = solid ? solid->path() : std::string();
        if (pass == Pass::Start) {
            solidsAtStart[view] = holder;
            return false;
        }
        const auto atStart = solidsAtStart.find(view);
        if (!solid || (pass == Pass::AfterQuest && atStart != solidsAtStart.end() && atStart->second == holder))
            return false;
        const std::string line = fmt::format("Level{} at {}x{}, {}: the camera stands inside {}", levelId,
                                             Screen::width(), Screen::height(), view, holder);
        if (!seen.insert(line).second) return false;
        lines.push_back(when.empty() ? line : fmt::format("{} ({})", line, when));
        return true;
    }

    void picture(const std::string& view, const std::vector<Misframing>& found) {
        Picture shot = Graphics::captureFrame();
        const auto mark = [&](int x, int y) {
            if (x >= 0 && y >= 0 && x < shot.width && y < shot.height)
                shot.at(x, shot.height - 1 - y) = {255, 0, 255, 255};
        };
        for (const Misframing& each : found) {
            if (!each.seen) continue;
            const Rect box = *each.seen;
            for (int x = int(box.x); x <= int(box.max().x); ++x) mark(x, int(box.y)), mark(x, int(box.max().y));
            for (int y = int(box.y); y <= int(box.max().y); ++y) mark(int(box.x), y), mark(int(box.max().x), y);
        }
        writePicture(shot, folder,
                     fmt::format("{}-{}x{}-{:02}-{}", levelId, Screen::width(), Screen::height(), ++count, view));
    }

    int levelId;
    std::string folder;
    std::set<std::string> seen;
    std::map<std::string, std::string> solidsAtStart;

public:
    /// Whether a camera that stands inside a solid is a fault.
    bool lookInside = true;

private:
    std::optional<RestPoses> rests;
    bool wasDown = false;
    int count = 0;
};

class QuestSaver : public Player::Observer {
public:
    explicit QuestSaver(int levelId) : levelId(levelId) {}

    void afterQuest(Player&, std::string_view quest) override {
        if (!CameraControls::instance || CameraControls::hasLevelEnded()) return;
        BinaryWriter writer;
        CameraControls::writeLevelSave(writer, levelId);
        saves.push_back({std::string(quest), writer.bytes()});
    }

    std::vector<QuestSave> saves;

private:
    int levelId;
};

int countNotes() {
    const auto isNote = [](const Element* element) { return isNoteName(element->gameObject->name); };
    return int(std::ranges::count_if(CameraControls::registeredElements(), isNote));
}

} // namespace

void QuestStates::keep() {
    if (!CameraControls::instance || CameraControls::hasLevelEnded()) return;
    const std::vector<std::string>& now = LevelBase::openQuests;
    if (!std::exchange(started, true)) open = LevelBase::questNames;
    std::string closed;
    for (const std::string& quest : open)
        if (std::ranges::find(now, quest) == now.end()) closed += (closed.empty() ? "" : " and ") + quest;
    open = now;
    if (closed.empty()) return;
    BinaryWriter writer;
    CameraControls::writeLevelSave(writer, levelId);
    saves.push_back({closed, writer.bytes()});
}

// A name's bytes above 127 are negative as a plain char, which the character classes of the C library do not take.
bool isNoteName(std::string_view name) {
    return name.size() == 5 && name.starts_with("note") && std::isdigit(static_cast<unsigned char>(name.back()));
}

PlayResult playLevel(int levelId, const PlayOptions& options) {
    const Log::Capture log;
    WallWatch wallWatch;
    Photographer photographer(levelId, options.shotsFolder);
    Restarter restarter(levelId);
    StepRestarter stepRestarter(levelId, options.restartSteps.value_or(RestartSteps{}));
    ClippingWatch clippingWatch;
    FeedbackWatch feedbackWatch;
    const bool shooting = !options.shotsFolder.empty();

    std::vector<Player::Observer*> observers{&wallWatch};
    if (options.observer) observers.push_back(options.observer);
    if (shooting) observers.push_back(&photographer);
    if (options.restore) observers.push_back(&restarter);
    if (options.restartSteps) observers.push_back(&stepRestarter);
    if (options.clipping) observers.push_back(&clippingWatch);
    if (options.clipping && shooting)
        clippingWatch.found = [&](const std::string&) {
            photographer.shoot(fmt::format("clipping-{}", clippingWatch.lines.size()));
        };
    if (options.feedback) observers.push_back(&feedbackWatch);
    if (shooting || options.feedback) openGraphics();

    const std::string name = levelSceneName(levelId);
    try {
        CameraControls::eraseLevelSave(levelId);
        startLevel(levelId);
        const int notes = countNotes();
        Player player(observers);
        player.handlesMustFollow = options.handlesMustFollow;
        walkthroughOf(levelId)(player);
        player.finish();
        player.waitUntil([] { return !CameraControls::instance || CameraControls::hasLevelEnded(); }, "the level ends",
                         90);

        const int quests = int(LevelBase::questNames.size()), solved = quests - int(LevelBase::openQuests.size());
        const int taken = std::popcount(unsigned(PlayerSave::current->notesCollected[levelId - 1]));
        const bool won = solved == quests && taken == notes && log.problems().empty() && clippingWatch.lines.empty() &&
                         feedbackWatch.lines.empty();
        std::string strays;
        for (const std::string& stray : player.straying) strays += "\n  " + stray;
        for (const std::string& clip : clippingWatch.lines) strays += "\n  " + clip;
        for (const std::string& silent : feedbackWatch.lines) strays += "\n  " + silent;
        const std::string restarts =
            options.restartSteps ? fmt::format(" restarts {}/{}", stepRestarter.restarts, player.stepsBegun()) : "";
        return {won, fmt::format("{} {} quests {}/{} notes {}/{}{}{}{}{}", name, won ? "won" : "FAILED", solved, quests,
                                 taken, notes, restarts, log.problems().empty() ? "" : "\n", log.problems(), strays)};
    } catch (const WalkthroughFailure& failure) {
        if (shooting) photographer.shoot("FAILED");
        const std::string restarts =
            options.restartSteps ? fmt::format(" after {} restarts", stepRestarter.restarts) : "";
        return {false, fmt::format("{} FAILED in {}{}", name, failure.what(), restarts)};
    }
}

PlayedSaves playForSaves(int levelId) {
    QuestSaver saver(levelId);
    PlayResult result = playLevel(levelId, {.observer = &saver});
    return {std::move(result), std::move(saver.saves)};
}

std::string firstDifference(const std::vector<QuestSave>& a, const std::vector<QuestSave>& b) {
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        if (a[i].quest != b[i].quest)
            return fmt::format("the walkthrough ends quest {} with {} once and {} once", i + 1, a[i].quest, b[i].quest);
        const Bytes &x = a[i].save, &y = b[i].save;
        const auto parted = std::ranges::mismatch(x, y);
        if (parted.in1 != x.end() || parted.in2 != y.end())
            return fmt::format("after {} the save differs from byte {} of {} and {}", a[i].quest,
                               parted.in1 - x.begin(), x.size(), y.size());
    }
    if (a.size() != b.size()) return fmt::format("{} quests ended once and {} once", a.size(), b.size());
    return {};
}

void writeQuestSaves(const std::vector<QuestSave>& saves, const std::string& folder) {
    for (std::size_t i = 0; i < saves.size(); ++i) {
        const std::string path = Files::join(folder, fmt::format("{:02}-{}.save", i + 1, saves[i].quest));
        if (!Files::replace(path, saves[i].save)) throw std::runtime_error("cannot write " + path);
    }
}

namespace {

void run(float seconds) {
    for (float time = 0; time < seconds; time += Time::delta()) Loop::step();
}

/// The level's camera positions, by their places among its elements, as it has just started.
std::vector<int> viewsOfLevel() {
    std::vector<int> views;
    for (int index = 0; index < CameraControls::elementCount; ++index) {
        const Element* element = CameraControls::elements[index];
        const std::string& name = element->gameObject->name;
        // A room's one view may have a name of its own.
        const bool first = !CameraControls::cameraStack.empty() && element == CameraControls::getCurrentCamera();
        if ((name.starts_with("cam") && name != "camThroughPortal") || first) views.push_back(index);
    }
    return views;
}

/// Starts the level and waits until its first view, or the one restored, is at rest.
void startAtRest(int levelId) {
    startLevel(levelId);
    run(3);
    // A level may open with a long glide, and a view asked for on the way would be dropped.
    for (float time = 0; time < 60 && !CameraControls::isViewAtRest(); time += Time::delta()) Loop::step();
}

} // namespace

void forEachView(int levelId, const std::function<void(const std::string&)>& visit,
                 const std::function<bool(const std::string&)>& wanted) {
    // Only a level just started is read: one that has been played may have let go of what some elements show.
    startLevel(levelId);
    run(3);
    const std::vector<int> views = viewsOfLevel();
    // A place that asks for no view is seen as it loads.
    if (CameraControls::cameraStack.empty() && (!wanted || wanted("start"))) visit("start");
    for (const int index : views) {
        if (wanted && !wanted(CameraControls::elements[index]->gameObject->name)) continue;
        // A level may answer a view by moving on, so each is shown in a fresh one, whose elements are new.
        startAtRest(levelId);
        Element* camera = CameraControls::elements[index];
        const std::string name = camera->gameObject->name;
        CameraControls::pushCamera(camera, nullptr, 1000);
        run(2);
        visit(name);
    }
}

void forEachViewAfterQuests(int levelId, const std::vector<QuestSave>& saves,
                            const std::function<void(const std::string&, const std::string&)>& visit) {
    const std::string path = CameraControls::levelSavePath(levelId);
    for (const QuestSave& save : saves) {
        if (!Files::replace(path, save.save)) throw std::runtime_error("cannot write " + path);
        // The player walks from view to view in the place as the quest left it. Restoring it afresh for each view
        // would cost a level's start a view; it is done only where a view changed what is open.
        startAtRest(levelId);
        const std::vector<std::string> restoredQuests = LevelBase::openQuests;
        const auto restore = [&] {
            Files::replace(path, save.save);
            startAtRest(levelId);
        };
        for (const int index : viewsOfLevel()) {
            if (!CameraControls::instance || CameraControls::hasLevelEnded() ||
                LevelBase::openQuests != restoredQuests || CameraControls::isActionCameraRunning())
                restore();
            Element* camera = CameraControls::elements[index];
            CameraControls::pushCamera(camera, nullptr, 1000);
            run(2);
            // A view that leads on by itself is asked for again as the place is restored.
            if (CameraControls::getCurrentCamera() != camera) {
                restore();
                camera = CameraControls::elements[index];
                CameraControls::pushCamera(camera, nullptr, 1000);
                run(2);
            }
            // The view that the place was left in may still stand turned: it is judged at its rest, as the others.
            if (CameraControls::canBeRecentered()) {
                CameraControls::back();
                run(2);
            }
            visit(save.quest, camera->gameObject->name);
        }
    }
    CameraControls::eraseLevelSave(levelId);
}

bool writeViews(int levelId, const std::string& folder, bool dropped) {
    openGraphics();
    bool same = true;
    forEachView(levelId, [&](const std::string& name) {
        if (!dropped) return writePicture(Graphics::captureFrame(), folder, fmt::format("{}-{}", levelId, name));
        sight::enabled = false;
        const Picture everything = Graphics::captureFrame();
        sight::enabled = true;
        // The view finds what it hides once it has stood still for a frame, and leaves it out of the next.
        (void)Graphics::captureFrame();
        const Picture finding = Graphics::captureFrame();
        const Picture seen = Graphics::captureFrame();
        std::size_t differing = 0;
        for (const Picture* each : {&finding, &seen}) {
            differing += each->pixels.size() == everything.pixels.size() ? 0 : each->pixels.size();
            for (std::size_t i = 0; i < std::min(each->pixels.size(), everything.pixels.size()); ++i)
                differing += each->pixels[i] != everything.pixels[i];
        }
        same &= differing == 0;
        fmt::print(
            "{} {}: {} clusters, {} of {} opaque triangles, left out; {} of them moved; {} triangles more faced away; {} "
            "pixels differ as it finds and after\n",
            levelId, name, sight::lastDropped.clusters, sight::lastDropped.triangles,
            sight::lastDropped.opaqueTriangles, sight::lastDropped.movingTriangles,
            sight::lastDropped.facingAwayTriangles, differing);
        sight::showDropped = true;
        writePicture(Graphics::captureFrame(), folder, fmt::format("{}-{}-dropped", levelId, name));
        sight::showDropped = false;
    });
    return same;
}

} // namespace tolvane

namespace tolvane {

std::vector<std::string> checkFraming(int levelId, const std::string& folder, bool afterQuests) {
    constexpr ScreenSize Shapes[] = {{720, 1280}, {720, 1600}, {960, 1280}};
    if (!folder.empty()) openGraphics();
    FramingJudge judge(levelId, folder);
    judge.lookInside = afterQuests;
    for (const ScreenSize size : Shapes) {
        Screen::resize(size.width, size.height);
        const TempFolder scratch;
        Files::setDataFolder(scratch.path());
        forEachView(levelId, [&](const std::string&) { judge.judge({}, FramingJudge::Pass::Start); });
        if (walkthroughOf(levelId)) {
            judge.beginPlay();
            judge.forget();
            const PlayResult played = playLevel(levelId, {.observer = &judge});
            judge.endPlay();
            if (!played.won) judge.lines.push_back(played.report);
            if (afterQuests)
                forEachViewAfterQuests(levelId, judge.saves, [&](const std::string& quest, const std::string&) {
                    judge.judge(fmt::format("after {}", quest), FramingJudge::Pass::AfterQuest);
                });
        }
    }
    return judge.lines;
}

} // namespace tolvane
