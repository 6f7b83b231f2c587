#pragma once

#include "core/LevelBase.h"

#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tolvane {

/// A step of a walkthrough could not be done, or did not do what it should.
struct WalkthroughFailure : std::runtime_error {
    using runtime_error::runtime_error;
};

/// A finger on the screen, for walkthroughs. It reads the game's state to aim and to wait, and changes it only through
/// the pointer, at a person's pace. It touches an element only where a person could see and hit it, waits until the
/// element is ready, and first turns the view towards it where the view can be turned.
class Player {
public:
    /// A puzzle whose answer is fixed or follows a rule, and where the place shows what solves it: the walkthrough
    /// names it just before it solves it, so that the clue sheet shows the place as the player then finds it.
    struct Clue {
        /// What someone who sees only the sheet is asked, such as "Which three signs open the drum lock?"
        std::string_view question;
        /// The view in which the puzzle is solved.
        const Element* puzzle = nullptr;
        /// The views that show its clue, in the order in which the way passes them.
        std::vector<const Element*> shownIn;
        /// The answer, in the words of the question.
        std::string answer;
        /// The notes whose words are part of the clue, by their text keys.
        std::vector<std::string_view> notes = {};
        /// For a puzzle that the player walks round, its view turned on its crane, in degrees, as it is also seen:
        /// the far side of a column shows only so.
        std::vector<float> craneTurns = {};
    };

    /// Follows a walkthrough, to take pictures, record hints or interrupt the game.
    struct Observer {
        virtual ~Observer() = default;
        virtual void afterFrame(Player&) {}
        virtual void beforeQuest(Player&, std::string_view /*quest*/) {}
        virtual void afterQuest(Player&, std::string_view /*quest*/) {}
        /// What follows, until the running part ends, shows in this quest's hint as well.
        virtual void alsoInHint(Player&, std::string_view /*quest*/) {}
        virtual void atClue(Player&, const Clue&) {}
        virtual void atClueAgain(Player&, const Element* /*view*/) {}
        /// After each gesture, before the walkthrough goes on. What the observer does with the finger is part of it.
        virtual void betweenSteps(Player&) {}
    };

    explicit Player(std::vector<Observer*> observers = {}) : observers(std::move(observers)) {}

    // The parts of a walkthrough

    /// What follows is this quest's hint, and must close it. A quest whose steps are done at different times can be
    /// taken up again; it is then left open by `pauseQuest`.
    void quest(std::string_view name);
    void pauseQuest();
    /// What follows, until the running quest's part ends, is also the hint of this other open quest: a step that an
    /// earlier hint must show, since that hint is seen while this step is still to be done.
    void alsoInHint(std::string_view name);
    /// What follows is in no hint: notes, secrets and checks.
    void aside();
    /// Ends the last part.
    void finish() { aside(); }
    /// Names the puzzle that comes next, its clue and its answer. It touches nothing.
    void clue(const Clue& clue);
    /// The last clue is also seen in this view as the place stands now: what a handle or a turn brought into sight
    /// on the way to the answer, such as the pips under a cover or a panel's other face.
    void clueAgain(const Element* view);

    // Taps

    /// A note is read and closed too.
    void tap(const Element* element);
    template <class... More>
    void tap(const Element* first, const Element* second, More... more) {
        tap(first);
        tap(second, more...);
    }
    /// Without waiting for anything to come to rest first.
    void tapAtOnce(const Element* element);
    /// Taps a note and, while it is read, the icon at its foot.
    void tapNoteIcon(const Element* note);
    /// A tap on one place of an element, such as one face of a block: the place is seen, and a fingertip around it
    /// finds the element.
    void tapOn(const Element* element, Vec3 place);
    /// A tap on the middle of an element's own touch, through a face of light that may lie over it, such as a lit
    /// portal's light over the opening of its ring: the tap lands on the light just before that place, and a fingertip
    /// around it finds the element.
    void tapMiddle(const Element* element);
    /// Selects the item and taps the target, as one gesture: a selection is not kept when the program closes.
    template <ItemId Id>
    void use(Id item, const Element* target) {
        useItem(int(item), target);
    }
    void useItem(int itemId, const Element* target);
    void select(int itemId);
    /// Leaves the view, recentring it first where that is needed.
    void back(int views = 1);
    void backTo(const Element* camera);
    /// Goes to a clue, looks at it for a moment and comes back.
    void inspect(const Element* zoom);

    /// Taps the toggling buttons that differ from the pattern.
    void setButtons(const ElementList& buttons, std::span<const int> pattern);
    /// Exchanges pairs of tiles until tile i stands on place `wanted[i]`, or on place i when nothing is given.
    void swapTiles(const ElementList& tiles, std::span<const int> current, std::span<const int> wanted = {});

    // Drags

    /// Drags the grip the way that it is seen to move, until `moved` stands at the value.
    void slide(const Element* grip, const Element* moved, float value);
    void slide(const Element* handle, float value) { slide(handle, handle, value); }
    /// The same where the grip does not move with the value: `rising` is the way on the screen that raises it.
    void slide(const Element* grip, const Element* moved, float value, Vec2 rising);
    /// Drags round the element's centre, clockwise for a positive number of turns.
    void circle(const Element* dial, float turns);
    /// Turns a dial that a clockwise circle raises by 1 to the value; the short way, if it goes all round.
    void turn(const Element* dial, float value);
    /// Drags by an offset in pointer units; the screen is about 7 wide.
    void drag(const Element* element, Vec2 offset);

    /// The parts of any other drag.
    void press(const Element* element);
    /// Without waiting for the element to keep still, as a player grabs something that only trembles.
    void pressAtOnce(const Element* element);
    void moveBy(Vec2 offset, float unitsPerSecond = 4);
    void moveTo(Vec3 worldPoint, float unitsPerSecond = 4);
    void release();
    /// Lifts the finger at once, as a flick ends: the moment of letting go is the caller's.
    void letGo();

    /// Turns a look camera towards a point, as far as it goes.
    void lookAt(Vec3 point);
    /// Drags a crane until the beam, or else the view, points at the point. The way there is straight.
    void aim(Vec3 point, const Element* beam = nullptr);
    /// The same for a crane that only turns about the vertical: the beam's heading meets the point's.
    void aimLevel(Vec3 point, const Element* beam);

    /// Counts the gestures that it makes as one, such as swings timed against each other, which the game does not
    /// keep when the program closes: no restart comes between them.
    void asOneGesture(std::string name, const std::function<void()>& gestures);

    // Waiting and checking

    void wait(float seconds);
    template <class Condition>
    void waitUntil(Condition condition, std::string_view what, float timeout = 30) {
        for (float waited = 0; !condition(); waited += frame())
            if (waited > timeout) fail("waited in vain until " + std::string(what));
    }
    /// Until the camera rests and the game takes input.
    void settle();
    void expect(bool condition, std::string_view what);
    /// Fails when a touch anywhere on the element would reach it now.
    void expectOutOfReach(const Element* element);
    [[noreturn]] void fail(const std::string& reason) const;

    // The interface

    /// Presses the active interface object of this name or path.
    void pressControl(std::string_view name);
    void pressControl(const SceneObject& control);

    /// Runs one step of the game and returns its length.
    float frame();

    /// Whether a handle that does not keep up with the finger, or outruns it, fails the walkthrough. Otherwise it is
    /// only told of in `straying`.
    bool handlesMustFollow = false;
    std::vector<std::string> straying;

    const std::string& currentStep() const { return stepName; }
    /// The gestures begun so far; the current one, or the one just made, is the last.
    int stepsBegun() const { return stepNumber; }
    Vec2 fingerPosition() const { return finger; }
    bool isFingerDown() const { return fingerDown; }

private:
    /// The tap of `tapOn` once the element is within reach.
    void tapSeenPlace(const Element* element, Vec3 place);
    class Step;

    void endQuest(bool mustBeClosed);
    Vec2 reach(const Element* element);
    void putFinger(Vec2 screenPoint);
    void liftFinger();
    void moveFinger(Vec2 screenPoint);
    void glideFinger(Vec2 screenPoint, float unitsPerSecond);
    void tapScreen(Vec2 screenPoint);
    void pressFreeSpace(Vec2 heading);
    void closeNote();
    /// A point of a grip, in the grip's own space.
    struct Held {
        const Element* grip;
        Vec3 point;
        Vec2 onScreen() const;
    };
    void dragToValue(const Element* moved, float value, Vec2 rising, std::optional<Held> held = {});
    void expectUnderFinger(const Held& held, Vec2 fingerFrom, Vec2 heldFrom, Vec2 rising);
    void expectGain(const Held& held, float gain);

    std::vector<Observer*> observers;
    std::string runningQuest;
    std::string stepName;
    int stepNumber = 0;
    int stepDepth = 0;
    Vec2 finger;
    bool fingerDown = false;
    bool clueNamed = false;
};

/// A pattern of buttons as rows of "X" for pressed and "." for not, the top row first, for the answer of a clue.
std::string gridAnswer(std::span<const int> pressed, int columns);

/// Where a thing stands among others as the view now shows them, for the answer of a clue: "row R column C" from the
/// top left, counting the distinct rows and columns that the others stand on.
std::string placeAsSeen(const Element* thing, std::span<const Element* const> others);

/// The solution of a level, from its first view into the portal; each level's folder defines its own.
template <int LevelId>
void walkThrough(Player& player);

} // namespace tolvane
