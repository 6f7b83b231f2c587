/*
 * Plays the whole level from the first ball to the portal by driving a Player: it taps into views,
 * aims beams, swings lamps and slides keys, and states a clue with its answer for the puzzles
 * along the way. Progress rests on waits for the level's own state, so a step begins once the one
 * before has taken effect. play() holds the fixed order, and the helpers above it light targets,
 * time swings and word clues. Puzzle answers for the lamp boxes come from the level's masks, so
 * the moves and the written answers share one source.
 */
#include "levels/episode1/18/Level18.h"
#include "tools/player/Player.h"

#include "engine/math/Functions.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

namespace tolvane {
namespace {

// Inheriting from Level18 brings the level's names into scope unqualified. The functions are all
// static and no object is made here, so a Level18 member used in them has to be static as well.
struct Walkthrough18 : Level18 {
    // Reads the position at the moment of the call, so a part that moves must be asked again just
    // before aiming. Both the element and its gameObject must be non-null.
    static Vec3 where(const Element* element) { return element->gameObject->position(); }

    /// Lays the beam on each part in turn, and holds it there until the part is lit.
    static void light(Player& player, const Element* beam, std::initializer_list<const Element*> parts) {
        // The order of the list is the order of play: the beam does not move on to the next part
        // until the present one passes the wait.
        for (const Element* part : parts) {
            player.aim(where(part), beam);
            // The pointer is captured by value and `current` is read afresh at each check. The bar
            // sits just under 1, so a value that creeps towards 1 passes without having to reach
            // it exactly; 0.98 passes, 0.97 does not.
            player.waitUntil([part] { return part->current > 0.97f; }, "the beam has lit " + part->name);
        }
    }

    /// The parts of a pattern: those of a box that its answer lights.
    static std::vector<const Element*> partsOf(const ElementList& parts, const Mask& answer) {
        // Keeps the order of the box, which matters to swingTogether: the last part chosen is the
        // one held out. With the answer set at 0, 4 and 8, parts 0 and 4 are let go and part 8 is
        // held. The mask is read by the box's index, so it must cover every part of the box.
        std::vector<const Element*> chosen;
        for (std::size_t i = 0; i < parts.size(); ++i)
            if (answer[i]) chosen.push_back(parts[i]);
        return chosen;
    }

    /// Flicks the parts one after the other, each let go a whole number of quarter swings after the first, so that all
    /// of them swing wide at once between their turns; the last is held out, and so stays wide, until the answer shows.
    /// `pace` is the box's time scale: the slow boxes swing at less than half the speed.
    template <class Shown>
    static void swingTogether(Player& player, const std::vector<const Element*>& parts, float pace, Shown shown,
                              std::string_view what) {
        // The parts swing on the program's clock, so they hang still after a restart: the swings are one gesture.
        player.asOneGesture("swing the parts together", [&] {
            // Time of a quarter swing: a quarter of a full cycle is Pi / 2 radians, divided by a
            // swing rate of 4.5 radians per second times the pace. At pace 1 that is about 0.35 s,
            // at pace 0.4 about 0.87 s. The pace must be above zero, and must match the box, or
            // the releases drift out of step.
            const float quarter = Pi / 2 / (4.5f * pace);
            // A negative value means that no part has been let go yet; this relies on Time::now()
            // never being below zero.
            float first = -1;
            for (std::size_t n = 0; n < parts.size(); ++n) {
                // Settling comes before the first press alone. Later on the swings are already
                // running, and time spent between parts costs them.
                if (n == 0) player.settle();
                player.pressAtOnce(parts[n]);
                player.moveBy({0.8f, 0}, 12);
                // The last part is not released into a swing. Held wide, it needs no timing of its
                // own, so the answer can show as soon as the others swing wide together. A list of
                // one part comes straight here, and an empty list does nothing, not even wait for
                // `shown`.
                if (n + 1 == parts.size()) {
                    player.waitUntil(shown, what, 4);
                    player.letGo();
                    return;
                }
                if (first >= 0) {
                    // Rounds the time since the first release up to the next whole quarter. With
                    // first = 10, now = 10.5 and a quarter of 0.35, 0.5 / 0.35 is about 1.43,
                    // which rounds up to 2, so the part is let go at 10.7. The moment is fixed
                    // once, after the pull, so a slow pull just moves the release to a later
                    // quarter.
                    const float due = first + quarter * std::ceil((Time::now() - first) / quarter);
                    player.waitUntil([due] { return Time::now() >= due; }, "the part is in step with the first");
                }
                player.letGo();
                // Taken after the release, since the first part's swing starts there; the later
                // releases are counted from this moment and not from each other, so small delays
                // do not add up.
                if (first < 0) first = Time::now();
            }
        });
    }

    /// The turning shutter stands a little past its target: it comes round again only after some seconds.
    static bool hasJustPassed(std::size_t lock) {
        // Gives how far the shutter is past its target as a fraction of a turn. fmod keeps the
        // sign of its first argument, so 2 is added to keep a small negative difference positive:
        // current 0.1 and lag 0.9 give -0.8 + 2 = 1.2, hence 0.2, which counts as just passed.
        const float turn = std::fmod(bigBallBoardRightPassLockList[lock]->current - shutterLag[lock] + 2, 1.0f);
        // Below 0.1 the shutter is still too near the target, and above 0.3 too much of the free
        // time is gone for the beam to go down and light it. Both bounds are exclusive.
        return turn > 0.1f && turn < 0.3f;
    }

    /// Lamps of a box in three rows of three, X for one that swings and . for one that rests.
    static std::string lampsAnswer(const Mask& mask) {
        // The mask must have at least nine entries. Its order is taken as row by row, so entry 3
        // is the first lamp of the second row.
        std::array<int, 9> swings{};
        for (std::size_t i = 0; i < swings.size(); ++i) swings[i] = mask[i] ? 1 : 0;
        return gridAnswer(swings, 3);
    }

    static void boardClue(Player& player, Element* view, std::string_view what) {
        // `what` finishes the sentence, so callers pass a bare verb phrase such as "light the
        // other ball". It is turned into a std::string because a string_view does not join to a
        // string with +.
        const std::string question = "The ball's beam is steered across the board of round targets, each carved with "
                                     "one to four pips. In which order must the targets be lit to " +
                                     std::string(what) + "?";
        player.clue({.question = question,
                     .puzzle = view,
                     .shownIn = {view},
                     .answer = "by their pips: one, then two, then three, then four, each while the one before still "
                               "burns",
                     .notes = {"t1level18Note1"}});
    }

    /// A board whose shutters hide some of its parts: each shutter bears the mark of what it covers.
    static void shutteredBoardClue(Player& player, Element* view, std::string_view what, std::string_view order) {
        // `order` is the spoken solution for this one board and is added to a general rule in the
        // answer. It is written by hand, so it must be kept in step with the calls to light() that
        // follow each use.
        const std::string question =
            "The ball's beam is steered across the board. Each round target is carved with one to four pips; a "
            "shutter, marked with what lies under it and with the sign of the diamond that lifts it, covers some of "
            "them, and each diamond is a switch that the beam can light. In which order must the beam light the "
            "board's parts to " +
            std::string(what) + "?";
        player.clue({.question = question,
                     .puzzle = view,
                     .shownIn = {view},
                     .answer = "by their pips, each while the one before still burns, and the diamond switch before "
                               "the target whose shutter it opens: " +
                               std::string(order),
                     .notes = {"t1level18Note1"}});
    }

    // `puzzle` and `shown` may differ: the box on the left is worked in one view and its pattern
    // read in another, while the double box passes the same view twice. `answer` is taken by value
    // and moved into the clue.
    static void boxClue(Player& player, Element* puzzle, Element* shown, std::string_view what, std::string answer) {
        const std::string question =
            "The box holds nine lamps in three rows of three, each swung by a flick. Which must "
            "swing at the same moment, and which rest, to " +
            std::string(what) + "? Draw the three rows, X for swinging and . for resting.";
        player.clue({.question = question,
                     .puzzle = puzzle,
                     .shownIn = {shown},
                     .answer = std::move(answer),
                     .notes = {"t1level18Note2"}});
    }

    static void play(Player& player) {
        player.quest(Quest::SolveSmallLeft);
        player.tap(templeEnterZoom, smallBallLeftZoom);
        boardClue(player, camSmallBallLeft, "light the other ball");
        light(player, ballLaserLeft, {smallBallBoardLeftPass1, smallBallBoardLeftPass2, smallBallBoardLeftPass3});
        // The last target of a board is aimed at without waiting for its own value. What counts is
        // its effect on the level, here the right ball's beam appearing, so that is what the wait
        // watches.
        player.aim(where(smallBallBoardLeftPass4), ballLaserLeft);
        player.waitUntil([] { return ballLaserRight->visible; }, "the right ball shines");
        player.settle();
        player.back();

        player.aside();
        player.tap(note1, noteRock);
        player.settle();
        player.tap(note3);

        player.quest(Quest::SolveSmallRight);
        player.tap(smallBallRightZoom);
        // Checks the gate from the closed side: the second hall must not be reachable until this
        // board has sunk the door. The keys, the chest key and the lever are checked the same way
        // further down, each before the step that frees it.
        player.expectOutOfReach(secondRoomZoom);
        shutteredBoardClue(player, camSmallBallRight, "open the door to the second hall",
                           "one, two, the diamond switch, then three; or the diamond switch before one, for a "
                           "lifted shutter stays up until the beam leaves the board");
        light(player, ballLaserRight, {smallBallBoardRightPass1, smallBallBoardRightPass2});
        light(player, ballLaserRight, {smallBallBoardRightPassLockSwitch1});
        // The third target lies behind this shutter, so the beam must not go there before the
        // shutter has finished moving.
        player.waitUntil([] { return isAtEnd(smallBallBoardRightPassLock1); }, "the shutter is down");
        player.aim(where(smallBallBoardRightPass3), ballLaserRight);
        // The stamp marks that the door has begun to move, which is enough to leave the board. The
        // later wait for its end is what allows the tap into the second hall.
        player.waitUntil([] { return wasStamped(doorFrontLeft); }, "the door sinks");
        player.settle();
        player.back();
        player.waitUntil([] { return isAtEnd(doorFrontLeft); }, "the door is down");

        player.quest(Quest::SolveLightBC);
        player.tap(secondRoomZoom, rightRotLasersMachineZoom);
        for (const Element* key : {item_keyPickup1, item_keyPickup2}) player.expectOutOfReach(key);
        boxClue(player, camDoubleLaser, camDoubleLaser, "open the two boxes on the right at once",
                "left box:\n" + lampsAnswer(bCorrectMask) + "\nright box:\n" + lampsAnswer(cCorrectMask));
        // The two boxes are joined into one list, left before right, because a single lid waits on
        // both patterns. Two separate calls would have the first wait for the lid while the second
        // box still hung at rest. The one part held out is therefore the last of the right box.
        std::vector<const Element*> both = partsOf(blList, bCorrectMask);
        std::ranges::copy(partsOf(clList, cCorrectMask), std::back_inserter(both));
        swingTogether(
            player, both, SlowBoxes, [] { return wasStamped(lidMachineOne); }, "the lids lift");
        player.settle();

        player.quest(Quest::GetKey1);
        player.tap(item_keyPickup1);
        player.quest(Quest::GetKey2);
        player.tap(item_keyPickup2);
        player.back();

        player.aside();
        player.tap(note2);
        // What the lock and the chest hold is earned first.
        player.expectOutOfReach(item_chestKeyPickup);
        player.tap(secondRoomFrontLockZoom);
        player.expectOutOfReach(lever3);
        player.back();

        // The same nine lamps serve three answers in turn. Each round reads its pattern, moves to
        // the working view, swings that round's mask and waits for a different element, so the
        // rounds cannot change places.
        player.quest(Quest::SolveLightA1);
        player.inspect(laserLeftPuzzleMachineZoom);
        boxClue(player, camLaserLeftPuzzle, camLaserLeftPuzzleMachine,
                "show its first answer, I, and let down the lid over the second", lampsAnswer(a1CorrectMask));
        player.tap(laserLeftPuzzleZoom);
        swingTogether(
            player, partsOf(alList, a1CorrectMask), 1, [] { return wasStamped(laserHitboxPuzzleOne); },
            "the first lid lifts");
        player.settle();
        player.back();
        player.quest(Quest::SolveLightA2);
        player.inspect(laserLeftPuzzleMachineZoom);
        boxClue(player, camLaserLeftPuzzle, camLaserLeftPuzzleMachine,
                "show its second answer, II, and let down the lid over the third", lampsAnswer(a2CorrectMask));
        player.tap(laserLeftPuzzleZoom);
        // Lamps flicked for the first answer may still be in motion, and the next pattern needs
        // some lamps to rest as well as others to swing. The pause lets them die down before the
        // new gesture; the third round does the same.
        player.wait(6);
        swingTogether(
            player, partsOf(alList, a2CorrectMask), 1, [] { return wasStamped(laserHitboxPuzzleTwo); },
            "the second lid lifts");
        player.settle();
        player.back();
        player.quest(Quest::SolveLightA3);
        player.inspect(laserLeftPuzzleMachineZoom);
        boxClue(player, camLaserLeftPuzzle, camLaserLeftPuzzleMachine,
                "show its third answer, III, and let down the lever's lid by the lock", lampsAnswer(a3CorrectMask));
        player.tap(laserLeftPuzzleZoom);
        player.wait(6);
        swingTogether(
            player, partsOf(alList, a3CorrectMask), 1, [] { return wasStamped(lidMachineThree); },
            "the lever's lid drops");
        player.settle();
        player.back();

        player.quest(Quest::OpenDoor);
        player.tap(secondRoomFrontLockZoom);
        player.use(Items::Key1, key1PlaceArea);
        player.use(Items::Key2, key2PlaceArea);
        player.clue({.question = "The lock has two slots, and a key slides down each; a lever slides along the top. "
                                 "Where must the two keys stand to open the far door, and where must the keys and "
                                 "the lever stand to open the chest?",
                     .puzzle = camSecondRoomFrontLock,
                     .shownIn = {camSecondRoom},
                     .answer = "both halfway down, at the door cut in the slots, for the door; both keys at the "
                               "bottom, at the padlock, and the lever pulled along to the padlock at its end, for the "
                               "chest (the lever may be pulled before or after the keys go down)",
                     .notes = {"t1level18Note2"}});
        // Slides are given as a share of the way, so 0.5 is the middle of the slot. The door needs
        // both keys there at once, which is why the chest positions come after the doors have
        // opened.
        player.slide(keyPlaced1, 0.5f);
        player.slide(keyPlaced2, 0.5f);
        player.waitUntil([] { return wasStamped(door2Left); }, "the doors open");
        player.settle();

        player.quest(Quest::GetKey);
        player.slide(keyPlaced1, 1);
        player.slide(keyPlaced2, 1);
        // The lever can be reached by now because the third lamp answer has dropped its lid. The
        // chest needs all three at their ends, and the lever going last is a choice, not a need.
        player.slide(lever3, 1);
        player.waitUntil([] { return wasStamped(keyPickUpLid); }, "the chest opens");
        player.settle();
        player.back();
        player.tap(item_chestKeyPickup);

        player.quest(Quest::SolveBigLeft);
        player.tap(thirdRoomZoom, bigBallLeftZoom);
        shutteredBoardClue(player, camBigBallLeft, "lift the cover of the left front board",
                           "the diamond switch first, then one, two, three and four; or one, then the diamond "
                           "switch, then two, three and four");
        // Taking the switch first clears all the shutters at once, so the four targets can follow
        // without a stop in between, while each one before is still burning.
        light(player, bigBallLaserLeft, {bigBallBoardLeftPassLockSwitch1});
        player.waitUntil([] { return allAtEnd(bigBallBoardLeftPassLockList); }, "the shutters are open");
        light(player, bigBallLaserLeft, {bigBallBoardLeftPass1, bigBallBoardLeftPass2, bigBallBoardLeftPass3});
        player.aim(where(bigBallBoardLeftPass4), bigBallLaserLeft);
        player.waitUntil([] { return wasStamped(leftFrontBoardCover); }, "the left cover rises");
        player.settle();
        player.back();

        player.quest(Quest::SolveBigRight);
        player.tap(bigBallRightZoom);
        // A lit target stays lit while the beam rests on the bare board, and above the targets no shutter reaches:
        // the beam waits there for each shutter to turn past the next target, and goes down to it at once.
        light(player, bigBallLaserRight, {bigBallBoardRightPass1});
        // Each round leaves a lit target for the next. Round 0 waits above list entry 0 and then
        // lights entry 1, round 1 waits above entry 1 and lights entry 2, and round 2 waits above
        // entry 2 and goes to the fourth target, whose result is the cover rising.
        for (std::size_t lock = 0; lock < 3; ++lock) {
            player.aim(where(bigBallBoardRightPassList[lock]) + Vec3{0, 2.2f, 0}, bigBallLaserRight);
            player.waitUntil([lock] { return hasJustPassed(lock); }, "the shutter has turned past its target", 8);
            if (lock < 2)
                light(player, bigBallLaserRight, {bigBallBoardRightPassList[lock + 1]});
            else
                player.aim(where(bigBallBoardRightPass4), bigBallLaserRight);
        }
        player.waitUntil([] { return wasStamped(rightFrontBoardCover); }, "the right cover rises");
        player.settle();

        // Each front board's switches open the other's shutters, so the two beams take turns.
        player.quest(Quest::SolveLeftAndRight);
        player.back();
        player.tap(bigBallLeftZoom);
        // The beam is left resting on the switch when the player goes over to the other ball. It
        // must stay on this board, since a lifted shutter drops again once its beam leaves.
        light(player, bigBallLaserLeft, {LeftFrontBoardPassLockSwitch1});
        player.back();
        player.tap(bigBallRightZoom);
        player.waitUntil([] { return isAtEnd(rightFrontBoardPassLock1); }, "the right board's first shutter is up");
        // The right ball still rests on its side board: the sheet turns it to the far one.
        player.clue({.question = "Behind the covers, the left ball lights the left board and the right ball the right "
                                 "one. Each round target is carved with its pips, and each diamond lifts the shutters "
                                 "that bear its sign, on either board. In which order must the two beams light the "
                                 "parts to lift the middle cover?",
                     .puzzle = camBigBallRight,
                     .shownIn = {camBigBallLeft},
                     .answer = "left: the plus diamond; right: one, then the drop and the crescent diamonds; left: "
                               "one, the triangle diamond, then two; right: two (or every diamond first, then each "
                               "board's targets by their pips: a lifted shutter stays up until its beam leaves the "
                               "board)",
                     .notes = {"t1level18Note3"},
                     .craneTurns = {-80}});
        // The target comes before the two switches, so that the right beam ends on its own board
        // with the way cleared for the left one. The right board's second target has to wait until
        // the left beam has lit its second switch.
        light(player, bigBallLaserRight,
              {rightFrontBoardPass1, rightFrontBoardPassLockSwitch1, rightFrontBoardPassLockSwitch2});
        player.back();
        player.tap(bigBallLeftZoom);
        player.waitUntil([] { return isAtEnd(LeftFrontBoardPassLock2); }, "the left board's shutters are up");
        // The second switch must follow the first target and come before the second target, whose
        // shutter is not up until the wait below has passed.
        light(player, bigBallLaserLeft, {leftFrontBoardPass1, LeftFrontBoardPassLockSwitch2});
        player.waitUntil([] { return isAtEnd(LeftFrontBoardPassLock3); }, "the left board's last shutter is up");
        player.aim(where(leftFrontBoardPass2), bigBallLaserLeft);
        player.waitUntil([] { return didLeftLastCutter; }, "the left front board is done");
        player.back();
        player.tap(bigBallRightZoom);
        player.waitUntil([] { return isAtEnd(rightFrontBoardPassLock2); }, "the right board's last shutter is up");
        // The right beam has stayed on its board through the left ball's turn, so its first target
        // still counts and the second one completes the pair.
        player.aim(where(rightFrontBoardPass2), bigBallLaserRight);
        player.waitUntil([] { return wasStamped(middleBoardCover); }, "the middle cover rises");
        player.settle();

        player.quest(Quest::SolveDual);
        player.clue({.question = "Once the boards on the walls and behind the covers are lit, where must the two great "
                                 "balls' beams go to open the way to the portal?",
                     .puzzle = camBigBallRight,
                     .shownIn = {camBigBallLeft},
                     // Each eye burns while either beam lies on it, so the balls may take them either way round.
                     .answer = "both into the eyes of the stone at the same time, one beam in each eye; which ball "
                               "takes which eye does not matter",
                     .notes = {"t1level18Note3"}});
        // The cover's stamp came when it began to rise; the beams need it fully out of the way
        // before they can reach the eyes.
        player.waitUntil([] { return isAtEnd(middleBoardCover); }, "the eyes are bare");
        // The view is still that of the right ball, so its beam goes first. It stays in its eye
        // while the player changes over, which lets both eyes burn at the same time once the left
        // beam arrives.
        player.aim(where(laserTargetRightEye), bigBallLaserRight);
        player.back();
        player.tap(bigBallLeftZoom);
        player.aim(where(laserTargetLeftEye), bigBallLaserLeft);
        player.waitUntil([] { return wasStamped(empLaserPuzzleEnd); }, "the end box sinks");
        player.settle();
        player.back();
        player.waitUntil([] { return isAtEnd(empLaserPuzzleEnd); }, "the way to the portal is open");

        player.quest(Quest::UseKey);
        player.tap(portalEndZoom);
        // This is the key from the chest, not one of the two lock keys, so the whole chain through
        // the lamp boxes and the lock has to be done before this step.
        player.use(Items::Key, placeKey);
        player.finish();
        player.tap(portal);
    }
};

} // namespace

// Stands outside the unnamed namespace so that code elsewhere can link to this specialization,
// while Walkthrough18 itself stays private to this source.
template <>
void walkThrough<18>(Player& player) {
    Walkthrough18::play(player);
}

} // namespace tolvane
