/*
 * Plays level 34 from start to finish by tapping, dragging, using items and aiming a beam through
 * the player, and waits on the level's own state between steps. The run is one fixed sequence, and
 * its order matters: the same keys move from door to door on one panel of ten sockets, and a door
 * can be tried once enough keys are in hand. The socket and ring answers given with the clues are
 * built from the level's solution tables, while the moves are written out as numbers. A changed
 * solution therefore changes the clue by itself, but the matching move has to be changed by hand.
 */
#include "levels/episode2/34/Level34.h"
#include "tools/player/Player.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

namespace tolvane {
namespace {

// Deriving from the level lets these functions name its static elements, tables and helpers
// without a prefix. Every member here is static and no object is made, so the run acts on the one
// shared state of the level.
struct Walkthrough34 : Level34 {
    static Vec3 where(const Element* element) { return element->gameObject->position(); }
    /// Between the middle column and the right one, at the ball's height: the beam rests there on no button.
    static constexpr Vec3 BeamAtRest{-4.5f, 30, 76};

    /// Takes the keys of these sockets back, and puts keys from the hand into those.
    static void sockets(Player& player, std::initializer_list<int> out, std::initializer_list<int> in) {
        // Sockets are counted from 1 and the list from 0, so socket 4 is segmentClickerList[3].
        // Keys come out before any goes in, because each call below spends them again: for the
        // right temple the three keys from 4, 7 and 8, with one newly found, fill 3, 6, 9 and 10.
        for (int k : out) player.tap(segmentClickerList[std::size_t(k - 1)]);
        for (int k : in) player.use(Items::Item_Key, segmentClickerList[std::size_t(k - 1)]);
    }

    /// Drags each ring of stones to its stop, then waits until all of them have come to rest there.
    static void turnRings(Player& player, const ElementList& ring, std::initializer_list<float> values) {
        // Values are matched to stones by position, so they must follow the list's order and may
        // not outnumber its stones.
        std::size_t k = 0;
        for (float value : values) {
            Element* stone = ring[k++];
            // A stone already within 0.03 of its value is left alone. A value of 0.02 therefore
            // asks for no drag of a ring that still reads 0, but does turn back one that reads
            // 0.25.
            if (std::abs(stone->commited - value) > 0.03f) player.slide(stone, stone, value, {1, 0});
        }
    }

    /// Holds the beam on the button that raises pillar `i` until the pillar stands at least at `stop` sixths.
    static void raise(Player& player, int i, int stop) {
        player.aim(where(HitButtonDownList[std::size_t(i)]), ballMainLaser);
        // The height is watched only after the beam is known to rest on this very button, so a
        // beam that something else stops shows up in this wait and not as a pillar that fails to
        // rise.
        player.waitUntil([&] { return ballMainLaser->laserHit == HitButtonDownList[std::size_t(i)]; },
                         "the beam rests on the button", 2);
        // The wait ends slightly short of the stop, so that it does not hang on an exact float.
        // Stop 4 asks for 0.667 - 0.03, about 0.637; the full rise, stop 6, has the narrower
        // margin and asks for 0.99.
        const float wanted = float(stop) / 6 - (stop == 6 ? 0.01f : 0.03f);
        player.waitUntil([&] { return pillars[std::size_t(i)]->current >= wanted; }, "the pillar has risen");
    }

    /// The sockets that a door asks filled, in the panel's two rows of five.
    static std::string socketAnswer(const SlotMask& mask) {
        std::array<int, 10> filled{};
        // The array has ten places, so a mask may be no longer than that; places past a shorter
        // mask stay 0 and read as empty.
        for (std::size_t k = 0; k < mask.size(); ++k) filled[k] = mask[k];
        return gridAnswer(filled, 5);
    }
    /// Where each ring's mark must point, the outer ring first, as the hours of a clock.
    static std::string ringAnswer(const std::array<int, 3>& stops) {
        static constexpr std::string_view names[] = {"outer", "middle", "inner"};
        std::string words;
        for (std::size_t k = 0; k < 3; ++k) {
            // A stop is an eighth of a turn, which is an hour and a half on a clock, or three half
            // hours. Stop 3 gives 9 half hours, so hour 4 with one left over: 4:30. Stop 0 gives
            // hour 0, which a clock shows as 12.
            const int halfHours = 3 * stops[k], hour = halfHours / 2 == 0 ? 12 : halfHours / 2;
            words += fmt::format("{}the {} ring's mark at {}{} o'clock", k ? "; " : "", names[k], hour,
                                 halfHours % 2 ? ":30" : "");
        }
        return words;
    }
    /// How high each pillar of the field stands for a staircase, in sixths, as the plans draw the field.
    static std::string stairAnswer(std::array<int, 3> cells) {
        std::string rows;
        for (int i = 0; i < 9; ++i) {
            // The cells name the field's places 0 to 8, row by row, in the order of StairStops.
            // With {1, 2, 5} the first row is a dot and then the first two stops, and the second
            // row is two dots and the third stop. Each stop is written as one character, so it
            // must be a single digit.
            const auto at = std::ranges::find(cells, i);
            rows += at == cells.end() ? '.' : char('0' + StairStops[std::size_t(at - cells.begin())]);
            if (i % 3 == 2 && i < 8) rows += '\n';
        }
        return rows;
    }
    // The shared opening of the socket clues. Each use appends a sentence that names its door,
    // which is why the appended text begins with a space.
    static constexpr std::string_view SocketQuestion =
        "Any key fits any of the ten sockets on the panel by the great gate. Which sockets must hold a key, and which "
        "be left empty, to open the door named? Give the panel's two rows, X for a key and . for empty.";
    static constexpr std::string_view RingQuestion =
        "Three rings of stone turn on the face, each with its own mark. Where must each ring's mark point?";

    // Steps that set a door, a riser or a quest going are followed by a wait on that very state,
    // because the taps after them reach for what it opens. Moving a step ahead of its wait can
    // make the next tap come too early.
    static void play(Player& player) {
        player.aside();
        player.tap(note1);

        player.quest(Quest::GetKey1);
        player.tap(item_Key1);

        player.quest(Quest::GetKey5);
        player.tap(pillarsBottomRightZoom, item_Key5);

        // The left temple's door wears sockets 4, 7 and 8: the key of the second socket and the two found fill them.
        player.quest(Quest::GetKey3);
        player.tap(pillarsTopRightZoom, centerTempleZoomInfront, centerTempleZoomInFrontPuzzle);
        player.clue({.question = std::string(SocketQuestion).append(" The door is the left temple's."),
                     .puzzle = camCenterTemplePuzzle,
                     .shownIn = {camLeftTempleFront},
                     .answer = socketAnswer(leftDoorCorrect),
                     .notes = {"t2level12Note1"}});
        sockets(player, {2}, {4, 7, 8});
        player.waitUntil([] { return wasStamped(doorLeftTemple); }, "the left temple's door opens");
        player.settle();
        player.back();
        player.tap(leftTempleZoomTo, leftTempleZoomInside, item_Key3);

        // The right temple's door wears sockets 3, 6, 9 and 10; inside, its rings lift the fourth key.
        player.quest(Quest::GetKey4);
        player.back(2);
        player.tap(centerTempleZoomInFrontPuzzle);
        player.clue({.question = std::string(SocketQuestion).append(" The door is the right temple's."),
                     .puzzle = camCenterTemplePuzzle,
                     .shownIn = {camRightTempleFront},
                     .answer = socketAnswer(rightDoorCorrect),
                     .notes = {"t2level12Note1"}});
        sockets(player, {4, 7, 8}, {3, 6, 9, 10});
        player.waitUntil([] { return wasStamped(doorRightTemple); }, "the right temple's door opens");
        player.settle();
        player.back();
        player.tap(rightTempleZoomTo, rightTempleZoomInside);
        player.clue({.question = std::string(RingQuestion).append(" These are the rings in the right temple."),
                     .puzzle = camRightTempleInside,
                     .shownIn = {camRightTempleInside},
                     .answer = ringAnswer(firstRotSolution)});
        turnRings(player, firstRot, {0.75f, 0.25f, 0.02f});
        // The stamp says that the riser has been set off, and isAtEnd that it has finished, so the
        // key is tapped where it comes to rest.
        player.waitUntil([] { return wasStamped(rightTempleKeyRiser) && isAtEnd(rightTempleKeyRiser); },
                         "the key has risen");
        player.tap(item_Key4);

        // The great gate wears the first five sockets.
        player.quest(Quest::OpenMiddleGate);
        player.back(2);
        player.tap(centerTempleZoomInFrontPuzzle);
        player.clue({.question = std::string(SocketQuestion).append(" The door is the great gate."),
                     .puzzle = camCenterTemplePuzzle,
                     .shownIn = {camCenterTempleFront},
                     .answer = socketAnswer(middleDoorCorrect),
                     .notes = {"t2level12Note1"}});
        // Five keys are in play now: the four from sockets 3, 6, 9 and 10 and the one just picked
        // up. Sockets 1 to 5 take them all, so the next door, which wears six, has to wait for
        // another key.
        sockets(player, {3, 6, 9, 10}, {1, 2, 3, 4, 5});
        player.waitUntil([] { return wasStamped(doorMiddleTemple); }, "the great gate opens");
        player.settle();

        player.quest(Quest::SolveLeftPuzzle);
        player.back();
        player.tap(centerTempleZoomGoInside, centerTempleZoomGoUpstairs, centerTempleZoomLeftPuzzleUpstairs);
        player.clue({.question = std::string(RingQuestion).append(" These are the rings on the upper floor's left."),
                     .puzzle = camCenterTempleInsideLeftPuzzleUpstairs,
                     .shownIn = {camCenterTempleInsideLeftPuzzleUpstairs},
                     .answer = ringAnswer(thirdRotSolution)});
        turnRings(player, thirdRot, {0.375f, 0.75f, 0.02f});
        // No door is watched at this step; the closing of the quest is the sign that the rings
        // were accepted.
        player.waitUntil([] { return !isQuestOpen(Quest::SolveLeftPuzzle); }, "the left rings stand");
        player.settle();

        player.quest(Quest::SolveRightPuzzle);
        player.back();
        player.tap(centerTempleZoomRightPuzzleUpstairs);
        player.clue({.question = std::string(RingQuestion).append(" These are the rings on the upper floor's right."),
                     .puzzle = camCenterTempleInsideRightPuzzleUpstairs,
                     .shownIn = {camCenterTempleInsideRightPuzzleUpstairs},
                     .answer = ringAnswer(secondRotSolution)});
        turnRings(player, secondRot, {0.5f, 0.25f, 0.875f});
        player.waitUntil([] { return !isQuestOpen(Quest::SolveRightPuzzle); }, "the right rings stand");
        player.settle();

        // From the ball: the plans in the hall give each staircase's steps, the buttons which pillar each moves.
        player.quest(Quest::AdjustStairs);
        player.back(2);
        player.inspect(centerTempleHintLeftZoom);
        player.inspect(centerTempleHintRightZoom);
        player.tap(centerTempleZoomGoUpstairs);
        player.waitUntil([] { return isAtEnd(Stairs); }, "the stair reaches the gallery");
        player.tap(centerTempleZoomLadders);
        player.clue({.question = "The ball's beam on a column's button raises or lowers a pillar of the field of nine. "
                                 "How high must each pillar stand, in sixths of its rise, for the two staircases? "
                                 "Give the field as the ball sees it, far row first, . for a pillar left down.",
                     .puzzle = camBallMain,
                     .shownIn = {camCenterTempleInsideHintLeft, camCenterTempleInsideHintRight},
                     .answer = "the left staircase:\n" + stairAnswer({1, 2, 5}) + "\nthe right staircase:\n" +
                               stairAnswer({7, 4, 3}),
                     .notes = {"t2level12Note2"}});
        // The first three pairs are the left staircase's cells and the next three the right one's,
        // in the order handed to stairAnswer above. Pillar 0 belongs to neither staircase, and
        // neither does pillar 6, which is raised later.
        for (auto [pillar, stop] : {std::pair{1, 6}, {2, 4}, {5, 2}, {7, 6}, {4, 4}, {3, 2}, {0, 6}})
            raise(player, pillar, stop);
        // A raise returns with the beam still on its button, so the beam is parked away from the
        // buttons before the run waits or moves on.
        player.aim(BeamAtRest, ballMainLaser);
        player.waitUntil([] { return !isQuestOpen(Quest::AdjustStairs); }, "both staircases stand");

        player.aside();
        raise(player, 6, 6);
        player.aim(BeamAtRest, ballMainLaser);

        player.back(3);
        player.tap(pillarsTopRightZoom, note2);

        player.quest(Quest::GetKey2);
        player.tap(pillarsTopRightZoom, key2Pickup);

        // The door over the left staircase wears sockets 3, 4, 5, 7, 8 and 10.
        player.quest(Quest::OpenPortalKeyDoor);
        player.tap(pillarsTopRightZoom, centerTempleZoomInfront, centerTempleZoomInFrontPuzzle);
        player.clue({.question = std::string(SocketQuestion).append(" The door is the one over the left staircase."),
                     .puzzle = camCenterTemplePuzzle,
                     .shownIn = {camGoingUpstairsLeftTempleFour},
                     .answer = socketAnswer(portalKeyDoorCorrect),
                     .notes = {"t2level12Note1"}});
        // Sockets 3, 4 and 5 keep their keys from the great gate. The two taken out of 1 and 2 and
        // the one just picked up fill 7, 8 and 10, which makes the six.
        sockets(player, {1, 2}, {7, 8, 10});
        player.waitUntil([] { return wasStamped(doorLeftTempleUpstairs); }, "the door over the stair opens");
        player.settle();

        player.quest(Quest::GetPortalKey);
        player.back();
        player.tap(pillarsTopLeftZoom, pillarsTopLeftZoom, pillarBottomMiddle, templeTopLeftInsideZoom, item_PortalKey);

        player.quest(Quest::UsePortalKey);
        player.back(2);
        player.tap(pillarsTopLeftZoom, pillarTopMiddle);
        // The zoom turns usable on the level's own time after the taps above, so its flag is
        // watched before it is tapped.
        player.waitUntil([] { return templeTopRightInsideZoom->usable; }, "the gatehouse door opens");
        player.tap(templeTopRightInsideZoom);
        player.use(Items::Item_PortalKey, portalKeyHit);

        // The key in the portal's key is the seventh: with it the sockets drawn on the letter's box open it.
        player.aside();
        player.slide(portalKeyHit, innerKey, 0.95f, {1, 0});
        player.tap(portalKeyHit);
        // The sockets below count on a seventh key, so the run does not leave until the inner key
        // has its stamp.
        player.waitUntil([] { return wasStamped(innerKey); }, "the inner key is taken");
        player.back(2);
        player.tap(centerTempleZoomInfront, centerTempleZoomInFrontPuzzle);
        player.clue({.question = std::string(SocketQuestion).append(" The door is the lid of the box in the hall."),
                     .puzzle = camCenterTemplePuzzle,
                     .shownIn = {camCenterTempleInsideHint},
                     .answer = socketAnswer(secretCorrect),
                     .notes = {"t2level12Note3"}});
        // Sockets 3, 5 and 10 stay filled from the last door. The three keys taken out and the
        // inner key go into 1, 2, 6 and 9, so seven are filled in the end: 1, 2, 3, 5, 6, 9 and
        // 10.
        sockets(player, {4, 7, 8}, {1, 2, 6, 9});
        player.waitUntil([] { return wasStamped(note3Lid) && isAtEnd(note3Lid); }, "the letter's box is open");
        player.settle();
        player.back();
        player.tap(centerTempleZoomGoInside, note3);

        player.back(2);
        player.tap(pillarTopMiddle, templeTopRightInsideZoom, prednji);
    }
};

} // namespace

// An explicit specialisation has to be declared before any use that would instantiate the template
// for 34. The struct above has internal linkage, so other files reach the run through this
// function.
template <>
void walkThrough<34>(Player& player) {
    Walkthrough34::play(player);
}

} // namespace tolvane
