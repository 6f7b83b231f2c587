/*
 * Plays a level at random and stops at the first gesture after which the game has logged a problem
 * or an element holds a number that is not finite. Saves are first collected along the
 * walkthrough; then each round resumes one of them if needed, makes a gesture, and looks at the
 * log and the elements. Gestures post input and step the loop so that the game takes it up.
 * Collector and monkey draw from one shared Random, so a draw added, dropped or moved changes the
 * run that a seed gives. A step may end or leave the level, hence the repeated checks of
 * isPlayable.
 */
#include "tools/dev/Monkey.h"

#include "core/LevelData.h"
#include "engine/io/Binary.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/math/Functions.h"
#include "engine/platform/Input.h"
#include "engine/platform/Loop.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Controls.h"
#include "shell/hints/WalkthroughSystem.h"
#include "shell/ingame/InGameUI.h"
#include "shell/save/PlayerSave.h"
#include "tools/dev/Run.h"
#include "tools/player/Sight.h"

#include <fmt/core.h>

#include <algorithm>

namespace tolvane {
namespace {

constexpr int GesturesPerStart = 120;

/// The warnings and errors of a gesture, less those that the rules give in fair play: a sliding board's bar that is
/// let go across its full turn and runs into a block says that it turns back to the stop it came from.
std::string problemsIn(const Log::Capture& log) {
    // Stays empty when nothing counts as a problem, which is what lets runMonkey go on.
    std::string text;
    for (const Log::Capture::Line& line : log.lines)
        if (line.level != Log::Level::Info && !line.text.starts_with("Switching to ")) text += line.text + '\n';
    return text;
}

bool isPlayable() {
    // The instance is tested first, so the level is asked about its end only while there is one.
    return CameraControls::instance && !CameraControls::hasLevelEnded();
}

// Drawn and taken at once, so that what the number is given to may draw again.
int below(Random& random, int count) {
    return random.below(count);
}

// Returns a copy of the element. The list must not be empty, as there would be no index to draw;
// callers with a list that may be empty test it first.
template <class List>
auto anyOf(const List& list, Random& random) {
    return list[below(random, int(std::size(list)))];
}

class SaveCollector : public Player::Observer {
public:
    SaveCollector(int levelId, Random& random) : levelId(levelId), random(random) {}

    void afterFrame(Player&) override {
        constexpr int FramesBetweenSaves = 90;
        // The first playable frame is saved without a draw, so the level's start is among the
        // saves. After that each playable frame has one chance in 90, which makes about 20 saves
        // in 1800 frames.
        if (!isPlayable() || (!saves.empty() && random.below(FramesBetweenSaves) != 0)) return;
        BinaryWriter writer;
        CameraControls::writeLevelSave(writer, levelId);
        saves.push_back(writer.bytes());
    }

    std::vector<Bytes> saves;

private:
    int levelId;
    Random& random;
};

std::string firstBrokenElement() {
    for (const Element* element : CameraControls::registeredElements())
        if (!std::isfinite(element->current) || !isFinite(element->gameObject->position()) ||
            !isFinite(element->gameObject->rotation()))
            return element->name + " is not a number\n";
    return {};
}

} // namespace

std::vector<Bytes> savesAlongWalkthrough(int levelId, Random& random) {
    SaveCollector collector(levelId, random);
    // A level without a walkthrough is run for a single frame, which yields one save at most. A
    // walkthrough that fails throws, since its saves would not reach to the level's end.
    if (walkthroughOf(levelId)) {
        const PlayResult played = playLevel(levelId, {.observer = &collector});
        if (!played.won) throw WalkthroughFailure(played.report);
    } else {
        startLevel(levelId);
        Player({&collector}).frame();
    }
    return collector.saves;
}

void resumeLevel(int levelId, ByteView save) {
    // Without the notes that were found on the way, which would be gone from the level.
    Files::remove(Files::dataPath(PlayerSave::FileName));
    // The save has to be in place before the start, which is when the level is restored from it.
    Files::replace(CameraControls::levelSavePath(levelId), save);
    startLevel(levelId);
}

void Monkey::run(int frames) {
    // Tested before each step, so a gesture whose tap leaves the level runs no further frames,
    // though its remaining input is still posted.
    for (int frame = 0; frame < frames && CameraControls::instance; ++frame) Loop::step();
}

Vec2 Monkey::anywhere() {
    return random.inBox(Vec2{}, Screen::size());
}

Vec2 Monkey::somethingTouchable() {
    if (!isPlayable() || random.chance(0.1f)) return anywhere();
    std::vector<Vec2> points;
    const Element* view = CameraControls::getCurrentCamera();
    for (const Element* element : CameraControls::registeredElements()) {
        // Keeps to what the present view can reach: an element counts if it shares a group with
        // the view. Without a view the list stays empty and the touch goes anywhere.
        if (!view || !element->usable || !element->visible || !element->instance->isInAnyOf(view->instance->groups))
            continue;
        const Vec3 point = CameraControls::mainCamera->worldToScreenPoint(touchCentre(element));
        if (point.z > 1 && Rect{0, 0, Screen::size().x, Screen::size().y}.contains(point.xy()))
            points.push_back(point.xy());
    }
    return points.empty() ? anywhere() : anyOf(points, random);
}

void Monkey::press(Vec2 point) {
    Input::postMove(point);
    Input::postButton(true);
    run(1);
}

void Monkey::release() {
    Input::postButton(false);
    run(1);
}

void Monkey::tap(Vec2 point) {
    press(point);
    run(below(random, 4));
    release();
}

void Monkey::tapControl(const SceneObject* control) {
    if (control) tap(control->get<UiRect>()->screenRect().center());
}

void Monkey::tapOnce() {
    tap(somethingTouchable());
}

void Monkey::tapTwice() {
    const Vec2 point = somethingTouchable();
    tap(point);
    const bool again = random.chance(0.5f);
    // The second point is chosen after the first tap has run, so it may be something that this tap
    // has just revealed.
    tap(again ? point : somethingTouchable());
}

void Monkey::drag() {
    const Vec2 from = somethingTouchable(), to = anywhere();
    // From 1 to 20 frames, so the division below is never by zero and the last move lands exactly
    // on the end point.
    const int frames = 1 + random.below(20);
    press(from);
    for (int frame = 1; frame <= frames; ++frame) {
        Input::postMove(lerp(from, to, float(frame) / float(frames)));
        run(1);
    }
    release();
}

void Monkey::circle() {
    const Vec2 centre = somethingTouchable();
    // On a screen 720 wide the radius stays within 108 pixels. The step is in radians a frame, and
    // its sign sets the direction.
    const float radius = random.range(0, 0.15f) * Screen::size().x, step = random.range(-0.5f, 0.5f);
    press(centre + Vec2{0, radius});
    // Frame 0 gives sine 0 and cosine 1, the very point that was pressed, so the circle begins
    // without a jump.
    for (int frame = 0, frames = random.below(30); frame < frames; ++frame) {
        Input::postMove(centre + Vec2{maths::sin(step * float(frame)), maths::cos(step * float(frame))} * radius);
        run(1);
    }
    release();
}

void Monkey::goBack() {
    tapControl(InGameUI::backButton);
}

void Monkey::useItem() {
    const int held =
        int(std::ranges::count_if(CameraControls::inventory, [](const auto& item) { return item.has_value(); }));
    // With two items held this draws slot 0, 1 or 2, so an empty slot is tried as well. The
    // minimum keeps the index in range when the inventory is full.
    tapControl(InGameUI::slots[below(random, std::min(held + 1, CameraControls::InventorySize))]);
    tapOnce();
}

void Monkey::tapInterface() {
    for (int taps = 1 + random.below(3); taps > 0 && isPlayable(); --taps) {
        // Gathered anew for each tap, because the tap before may have opened or closed a screen.
        std::vector<const SceneObject*> controls;
        for (SceneObject* canvas : {SceneObject::find("GameUI"), SceneObject::find("GameUIFront")})
            for (const Button* button : canvas->getInChildren<Button>())
                if (button->running()) controls.push_back(&button->object());
        if (!controls.empty()) tapControl(anyOf(controls, random));
        run(below(random, 30));
    }
}

void Monkey::pressEscape() {
    Input::postKey(Key::Escape, true);
    Input::postKey(Key::Escape, false);
    run(2);
}

void Monkey::watchHint() {
    // Each button is looked up after the tap before it, which may have brought it up. One that is
    // not found is passed over by tapControl.
    for (const char* control : {"HelpButton", "WatchHintButton", "RewatchHintButton"})
        tapControl(SceneObject::find(control));
    run(below(random, 90));
}

void Monkey::resize() {
    // The first size is listed twice to double its chance, to two in six.
    constexpr int Sizes[][2] = {{720, 1280}, {720, 1280}, {720, 1600}, {960, 1280}, {1280, 720}, {160, 900}};
    const int* size = Sizes[random.below(std::size(Sizes))];
    Screen::resize(size[0], size[1]);
}

void Monkey::restartMidGesture() {
    if (random.chance(0.5f))
        tapOnce();
    else
        press(somethingTouchable());
    run(below(random, 20));
    if (!isPlayable()) return;
    Loop::pause(true);
    // Unlike resumeLevel, this puts no save in place: the level starts with what is on disk at
    // this moment.
    startLevel(levelId);
}

void Monkey::dawdle() {
    run(below(random, 150));
}

/// Most of the time belongs to the level, so whatever covers it is soon closed.
void Monkey::leaveScreens() {
    if (InGameUI::menuActive || WalkthroughSystem::isPlaying() || SceneObject::find("ClosePhotosButton"))
        pressEscape();
    else if (InGameUI::noteButton->activeInHierarchy())
        tapControl(InGameUI::noteButton);
}

bool Monkey::gesture() {
    static constexpr struct {
        void (Monkey::*act)();
        int weight;
    } habits[] = {
        {&Monkey::tapOnce, 130},   {&Monkey::tapTwice, 50},         {&Monkey::drag, 60},     {&Monkey::circle, 25},
        {&Monkey::goBack, 25},     {&Monkey::useItem, 30},          {&Monkey::dawdle, 20},   {&Monkey::tapInterface, 2},
        {&Monkey::pressEscape, 2}, {&Monkey::restartMidGesture, 3}, {&Monkey::watchHint, 1}, {&Monkey::resize, 3},
    };
    if (isPlayable() && random.chance(0.6f)) leaveScreens();
    // Closing a screen may itself have left the level, so this is asked again before a habit is
    // chosen.
    if (!isPlayable()) return false;

    int total = 0;
    for (const auto& habit : habits) total += habit.weight;
    int pick = random.below(total);
    // Takes each weight off the pick until it falls below zero. The weights sum to 351; a pick of
    // 200 goes to 70, 20 and then -40, which is the drag. As the pick is less than the total, a
    // habit is always found.
    const auto* chosen = std::ranges::find_if(habits, [&](const auto& habit) { return (pick -= habit.weight) < 0; });
    (this->*chosen->act)();
    const bool pause = !random.chance(0.3f);
    run(pause ? below(random, 30) : 0);
    return isPlayable();
}

PlayResult runMonkey(int levelId, std::uint64_t seed, int gestures) {
    const std::string name = fmt::format("Level{} monkey seed {}", levelId, seed);
    // Said first, since a crash says nothing.
    fmt::print(stderr, "{}\n", name);
    Random random(seed);
    const Vec2 size = Screen::size();
    const std::vector<Bytes> saves = savesAlongWalkthrough(levelId, random);

    Monkey monkey(levelId, random);
    bool playing = false;
    std::string problems;
    int done = 0;
    for (; done < gestures && problems.empty(); ++done) {
        // A new capture for each round, opened before the resume so that complaints about the save
        // count too.
        const Log::Capture log;
        // A level that was left is resumed at once, and one still in play is dropped after 120
        // gestures for another point of the walkthrough.
        if (!playing || done % GesturesPerStart == 0) resumeLevel(levelId, anyOf(saves, random));
        playing = monkey.gesture();
        problems = problemsIn(log) + (playing ? firstBrokenElement() : "");
    }
    // The monkey may have resized the window, so the size is put back before either result is
    // returned.
    Screen::resize(int(size.x), int(size.y));
    // The count has already moved past the failing gesture, so a problem in the very first one is
    // reported as gesture 1.
    if (!problems.empty()) return {false, fmt::format("{} FAILED at gesture {}\n{}", name, done, problems)};
    return {true, fmt::format("{} survived {} gestures", name, done)};
}

} // namespace tolvane
