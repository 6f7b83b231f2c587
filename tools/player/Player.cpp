/*
 * Plays a level as a person would, by posting pointer input and stepping the game's loop. The
 * gestures are layered: tap finds a touchable point through reach, tapScreen puts the finger down,
 * holds and lifts it, and frame advances the game and tells the observers. Gestures mostly settle
 * first, so that the view rests and takes input, while the ones named AtOnce act without waiting.
 * Quests bracket the gestures for the observers, and whatever cannot be done ends in fail, which
 * throws with the current step and view.
 */
#include "tools/player/Player.h"

#include "core/Note.h"
#include "engine/platform/Input.h"
#include "engine/platform/Loop.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiRect.h"
#include "shell/ingame/InGameUI.h"
#include "tools/player/Sight.h"
#include "tools/player/Step.h"
#include "tools/player/Takes.h"

#include <fmt/core.h>

#include <algorithm>

namespace tolvane {
namespace {

// A pace that someone who watches the hint can follow.
constexpr float TapHold = 0.15f, AfterTap = 0.4f, ReadingTime = 1.5f;

// Counts only the pauses between glances in reach, not the time spent settling: at 0.25 apiece, 25
// allows 100 tries.
constexpr float Patience = 25;
/// Something that has not stopped by now never will, and is touched as it moves.
constexpr float PatienceWithMotion = 6;
constexpr float GlanceInterval = 0.25f;

// Waits ask this first, because a gesture may end the level and the view would then have nothing
// to settle to.
bool isInLevel() {
    return CameraControls::instance && !CameraControls::hasLevelEnded();
}
// Either sign is enough, so a note counts as closed only when both are gone. Outside a level the
// note's interface is not touched.
bool isNoteOpen() {
    return isInLevel() && (CameraControls::activeNote || InGameUI::note->object().active());
}

} // namespace

// Writes X for pressed and a dot for not, with no line break after the last row: 1, 0, 0, 1 in two
// columns gives X. above .X. The columns must not be 0.
std::string gridAnswer(std::span<const int> pressed, int columns) {
    std::string rows;
    for (std::size_t i = 0; i < pressed.size(); ++i) {
        rows += pressed[i] ? 'X' : '.';
        if ((i + 1) % std::size_t(columns) == 0 && i + 1 < pressed.size()) rows += '\n';
    }
    return rows;
}

// `others` should hold the thing itself, since its row and column are counted among the lines that
// they form.
std::string placeAsSeen(const Element* thing, std::span<const Element* const> others) {
    const auto seen = [](const Element* e) {
        return CameraControls::mainCamera->worldToViewportPoint(e->gameObject->position());
    };
    // A line of the view is a run of places within this much of each other, across or down.
    constexpr float SameLine = 0.02f;
    const auto rank = [](std::vector<float> lines, float value) {
        std::ranges::sort(lines);
        int count = 0;
        float last = -1e9f;
        for (const float line : lines) {
            if (line - last > SameLine) ++count, last = line;
            if (std::abs(line - value) <= SameLine) return count;
        }
        return count;
    };
    std::vector<float> across, down;
    // Viewport heights rise upwards, so they are negated to count rows from the top.
    for (const Element* other : others) across.push_back(seen(other).x), down.push_back(-seen(other).y);
    return fmt::format("row {} column {}", rank(down, -seen(thing).y), rank(across, seen(thing).x));
}

void Player::clue(const Clue& clue) {
    const auto isView = [](const Element* view) { return view && view->gameObject; };
    expect(isView(clue.puzzle) && !clue.shownIn.empty() && std::ranges::all_of(clue.shownIn, isView) &&
               !clue.question.empty() && !clue.answer.empty(),
           "a clue names its puzzle's view, the views that show it, its question and its answer");
    for (Observer* observer : observers) observer->atClue(*this, clue);
    // Set only after the clue has passed its check and reached the observers; clueAgain refuses to
    // run before that.
    clueNamed = true;
}

void Player::clueAgain(const Element* view) {
    expect(clueNamed && view && view->gameObject, "a clue is seen again in a view once it has been named");
    for (Observer* observer : observers) observer->atClueAgain(*this, view);
}

// The waits and gestures here advance the game through this, so observers miss none of their
// frames.
float Player::frame() {
    Loop::step();
    for (Observer* observer : observers) observer->afterFrame(*this);
    return Time::delta();
}

// Runs whole frames until at least this much game time has passed; zero runs none.
void Player::wait(float seconds) {
    for (float waited = 0; waited < seconds;) waited += frame();
}

// A level that has ended counts as calm, so this returns at once then, and callers that need the
// level must check for it.
void Player::settle() {
    const auto calm = [] {
        return !isInLevel() || (CameraControls::isViewAtRest() && !CameraControls::isInputDisabled());
    };
    waitUntil(calm, "the view rests and takes input", 60);
}

// Does not return, which is why reach can end on it without a value.
void Player::fail(const std::string& reason) const {
    const Element* view = CameraControls::instance ? CameraControls::getCurrentCamera() : nullptr;
    throw WalkthroughFailure(fmt::format("step {} ({}) at {}: {}", stepNumber, stepName, nameOf(view), reason));
}

void Player::expect(bool condition, std::string_view what) {
    if (!condition) fail("expected that " + std::string(what));
}

// Settling first keeps a passing movement or a blocked input from being taken for out of reach.
void Player::expectOutOfReach(const Element* element) {
    settle();
    expect(!canBeHit(element), nameOf(element) + " is out of reach");
}

// The quest before must be solved by now: aside waits for it to close. Use pauseQuest first to
// leave one open.
void Player::quest(std::string_view name) {
    aside();
    settle();
    expect(LevelBase::isQuestOpen(name), std::string(name) + " is open");
    runningQuest = name;
    for (Observer* observer : observers) observer->beforeQuest(*this, name);
    wait(AfterTap);
}

// Valid only between quest and its end, and for another quest than the running one.
void Player::alsoInHint(std::string_view name) {
    expect(!runningQuest.empty() && name != runningQuest, std::string(name) + " is shown beside a running quest");
    expect(LevelBase::isQuestOpen(name), std::string(name) + " is open");
    for (Observer* observer : observers) observer->alsoInHint(*this, name);
}

void Player::pauseQuest() {
    endQuest(false);
}

void Player::aside() {
    endQuest(true);
}

// Does nothing when no quest runs, so quest can call it each time through aside.
void Player::endQuest(bool mustBeClosed) {
    if (runningQuest.empty()) return;
    if (mustBeClosed) waitUntil([&] { return !LevelBase::isQuestOpen(runningQuest); }, runningQuest + " is solved");
    if (isInLevel()) wait(AfterTap);
    settle();
    // The name is cleared before the observers hear of the end, so no quest is running while they
    // handle it.
    const std::string ended = std::exchange(runningQuest, {});
    for (Observer* observer : observers) observer->afterQuest(*this, ended);
}

// The pointer moves in a frame of its own before the button goes down, so the press lands where
// the finger already is.
void Player::putFinger(Vec2 screenPoint) {
    moveFinger(screenPoint);
    Input::postButton(true);
    fingerDown = true;
    frame();
}

void Player::moveFinger(Vec2 screenPoint) {
    finger = screenPoint;
    Input::postMove(screenPoint);
    frame();
}

// The watch starts before the button is released and is asked after the frame that handles it, so
// it spans what the release sets off.
void Player::liftFinger() {
    const TakeWatch take;
    Input::postButton(false);
    fingerDown = false;
    frame();
    if (const auto left = take.fault()) fail(*left);
}

void Player::tapScreen(Vec2 screenPoint) {
    putFinger(screenPoint);
    wait(TapHold);
    liftFinger();
}

/// Waits until the element can be touched and has come to rest, and says where.
Vec2 Player::reach(const Element* element) {
    bool looked = false;
    Sighting seen;
    for (float waited = 0; waited < Patience; waited += GlanceInterval) {
        settle();
        expect(isInLevel(), "the level is still running");
        // The pose is compared exactly across one frame. After more than 6 of waiting, motion no
        // longer matters and the element is touched where it is.
        const Affine before = element->gameObject->localToWorld();
        frame();
        const bool resting = element->gameObject->localToWorld() == before || waited > PatienceWithMotion;
        // Checked again because the frame just run may have set the view moving or blocked input.
        if (resting && CameraControls::isViewAtRest() && !CameraControls::isInputDisabled()) {
            seen = sight(element);
            if (seen.point) return *seen.point;
            // The view is turned towards the element once at most, and that one turn is not spent
            // while the element is unusable or invisible.
            if (element->usable && element->visible && !std::exchange(looked, true)) lookAt(touchCentre(element));
        }
        wait(GlanceInterval);
    }
    fail(fmt::format("cannot touch {}: {}", nameOf(element), seen.obstacle));
}

void Player::tap(const Element* element) {
    const Step step(*this, "tap " + nameOf(element));
    tapScreen(reach(element));
    // A tap may open a note, which would cover the next gesture, so it is read and closed here.
    if (isNoteOpen()) closeNote();
    wait(AfterTap);
}

void Player::tapNoteIcon(const Element* note) {
    const Step step(*this, "tap the icon of " + nameOf(note));
    tapScreen(reach(note));
    waitUntil(isNoteOpen, "the note is open");
    wait(ReadingTime);
    pressControl(InGameUI::note->icon->object());
    closeNote();
    wait(AfterTap);
}

// reach serves only to wait until the element can be touched; its point is dropped for the given
// place.
void Player::tapOn(const Element* element, Vec3 place) {
    const Step step(*this, "tap " + nameOf(element) + " at a place of it");
    reach(element);
    tapSeenPlace(element, place);
}

void Player::tapMiddle(const Element* element) {
    const Step step(*this, "tap the middle of " + nameOf(element));
    reach(element);
    // Half a unit nearer the eye than the middle, which is before a face of light laid over it.
    const Vec3 middle = ownTouchCentre(element), eye = CameraControls::mainCamera->object().position();
    tapSeenPlace(element, middle + normalized(eye - middle) * 0.5f);
}

// Needs a view already at rest, as its callers ensure through reach, because the place is
// projected only once.
void Player::tapSeenPlace(const Element* element, Vec3 place) {
    const Vec2 point = CameraControls::mainCamera->worldToScreenPoint(place).xy();
    const Vec3 eye = CameraControls::mainCamera->object().position();
    if (const SceneObject* hiding = opaqueBetween(eye, place, element->gameObject))
        fail(fmt::format("cannot see that place of {}: {} is in the way", nameOf(element), hiding->name));
    // On a screen 1000 wide this is 25 to each side. The same width serves up and down, so the
    // fingertip is as tall as it is wide.
    const float room = Screen::size().x * 0.025f;
    for (const Vec2 around : {Vec2{0, 0}, Vec2{room, 0}, Vec2{-room, 0}, Vec2{0, room}, Vec2{0, -room}})
        if (!touchFinds(element, point + around))
            fail(fmt::format("a fingertip at that place of {} does not find it alone", nameOf(element)));
    tapScreen(point);
    wait(AfterTap);
}

// For moments that would pass while settling: it takes one sighting, fails if that finds no point,
// and neither holds the finger nor waits afterwards.
void Player::tapAtOnce(const Element* element) {
    const Step step(*this, "tap " + nameOf(element));
    const Sighting seen = sight(element);
    if (!seen.point) fail(fmt::format("cannot touch {}: {}", nameOf(element), seen.obstacle));
    putFinger(*seen.point);
    liftFinger();
}

// The finger stays down afterwards; the caller must end the gesture with liftFinger.
void Player::pressAtOnce(const Element* element) {
    const Step step(*this, "press " + nameOf(element));
    const Sighting seen = sight(element);
    if (!seen.point) fail(fmt::format("cannot touch {}: {}", nameOf(element), seen.obstacle));
    putFinger(*seen.point);
}

void Player::closeNote() {
    wait(ReadingTime);
    pressControl(*InGameUI::noteButton);
    // The overlay is awaited as well, since it can outlast the note.
    waitUntil([] { return !isNoteOpen() && !InGameUI::noteOverlay->active(); }, "the note is closed");
}

void Player::pressControl(std::string_view name) {
    waitUntil([&] { return SceneObject::find(name); }, std::string(name) + " is shown");
    pressControl(*SceneObject::find(name));
}

void Player::pressControl(const SceneObject& control) {
    const Step step(*this, "press " + control.name);
    // Measured anew at each call, as the control may be sliding; it must have a UiRect.
    const auto centre = [&] { return control.get<UiRect>()->screenRect().center(); };
    // Off the screen, so the first look cannot match and the control must hold still between two
    // looks.
    Vec2 last{-1, -1};
    const auto isOnTopAndAtRest = [&] {
        const auto hits = PointerEvents::rayCast(centre());
        // Compares the centre with that of the look before. A hit on a child of the control counts
        // as the control.
        return std::exchange(last, centre()) == centre() && !hits.empty() && hits.front()->isWithin(control);
    };
    waitUntil(isOnTopAndAtRest, control.name + " can be pressed");
    tapScreen(centre());
}

void Player::select(int itemId) {
    const Step step(*this, "select " + LevelBase::items.at(itemId));
    settle();
    if (LevelBase::usingItem(itemId)) return;
    const auto& slots = CameraControls::inventory;
    const auto slot = std::ranges::find_if(slots, [&](const auto& item) { return item && item->itemId == itemId; });
    expect(slot != slots.end(), "the item is in the inventory");
    // An item's index in the inventory is also the index of its slot in the interface.
    pressControl(*InGameUI::slots[slot - slots.begin()]);
    wait(AfterTap);
    expect(LevelBase::usingItem(itemId), "the item is selected");
}

void Player::useItem(int itemId, const Element* target) {
    const Step step(*this, "use " + LevelBase::items.at(itemId) + " on " + nameOf(target));
    select(itemId);
    tap(target);
}

// The outer step lives until all the gestures are done, so their own steps run inside it.
void Player::asOneGesture(std::string name, const std::function<void()>& gestures) {
    const Step step(*this, std::move(name));
    gestures();
}

void Player::back(int views) {
    for (int i = 0; i < views; ++i) {
        const Step step(*this, "back");
        settle();
        const std::size_t depth = CameraControls::cameraStack.size();
        // In a view turned from its centre the first press only recentres it, so a second is
        // needed to leave. The depth of the stack, taken beforehand, proves that the view was
        // left.
        if (CameraControls::canBeRecentered()) {
            pressControl(*InGameUI::backButton);
            wait(TapHold);
            settle();
        }
        waitUntil(CameraControls::isBackButtonActive, "the back button is lit");
        pressControl(*InGameUI::backButton);
        wait(AfterTap);
        expect(CameraControls::cameraStack.size() < depth, "the back button leaves the view");
    }
}

// The camera must lie on the way back, or this goes on until a step back fails.
void Player::backTo(const Element* camera) {
    for (settle(); CameraControls::getCurrentCamera() != camera; settle()) back();
}

// Steps back once, so the tap must lead exactly one view deeper.
void Player::inspect(const Element* zoom) {
    tap(zoom);
    settle();
    wait(ReadingTime);
    back();
}

// `pattern` needs an entry for each button. A button is read when its turn comes, and one that
// already stands right is left alone.
void Player::setButtons(const ElementList& buttons, std::span<const int> pattern) {
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if ((buttons[i]->current > 0.5f) != (pattern[i] != 0)) tap(buttons[i]);
}

// `current` gives each tile's place and must follow the game as tiles change; an empty `wanted`
// sends each tile to its own number. With 1, 0, 2, tile 0 wants place 0, which tile 1 holds, so
// those two are tapped and all are home. Places must be distinct: then the partner is always a
// later tile, and those already placed stay put.
void Player::swapTiles(const ElementList& tiles, std::span<const int> current, std::span<const int> wanted) {
    for (int tile = 0; tile < int(current.size()); ++tile) {
        const int place = wanted.empty() ? tile : wanted[tile];
        if (current[tile] == place) continue;
        tap(tiles[tile], tiles[std::ranges::find(current, place) - current.begin()]);
        wait(AfterTap);
        expect(current[tile] == place, nameOf(tiles[tile]) + " has changed places");
    }
}

} // namespace tolvane
