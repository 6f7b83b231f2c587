/*
 * Plays level 71 from its first puzzle to the portal by sending touches through a Player, and
 * hands over each puzzle's question and answer as a clue on the way. walkThrough<71> calls play,
 * which takes the quests in the order the level opens them; ride, dialCode, pressStones and
 * useKeys do the moves that come back several times. Progress is kept only in the level's own
 * state, which the waits read directly, because a touch often needs the result of the one before.
 * The board orders serve both the presses and the written answers, so the two agree.
 */
#include "core/CameraControls.h"
#include "engine/math/Functions.h"
#include "engine/render/Camera.h"
#include "levels/episode2/71/Level71.h"
#include "tools/player/Player.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tolvane {
namespace {

// Deriving from Level71 lets these static functions name the level's elements and state without
// qualification; no object of the struct is made here.
struct Walkthrough71 : Level71 {
    /// Holds the drive lever over until the car stands by the landing, and lets it settle there.
    static void ride(Player& player, int stop) {
        // When the car already stands at the stop nothing is touched, so the camera also stays
        // where it was instead of going to camElevator.
        if (liftStop() == stop) return;
        player.backTo(camElevator);
        const float target = hotspot4[std::size_t(stop)].position;
        // The direction is settled once, before the press, and decides both which way the lever is
        // pushed and from which side the wait below watches the target. The car should be at rest
        // when this is read, or the side could change under it.
        const bool up = target > elevatorGo->current;
        player.press(leverElevator);
        player.moveBy({up ? 0.4f : -0.4f, 0}, 2);
        // The lever is let go 0.08 short of the landing, and the car settles the rest of the way.
        // For a target of 0.75 that means above 0.67 on the way up and below 0.83 on the way down.
        player.waitUntil(
            [&] { return up ? elevatorGo->current > target - 0.08f : elevatorGo->current < target + 0.08f; },
            "the car nears the landing");
        player.release();
        // This tests exact equality: the settled value has to be the hotspot's very position, not
        // merely one close to it.
        player.waitUntil([&] { return elevatorGo->commited == target; }, "the car stands by the landing");
    }

    /// Takes the dial by its rim and turns it clockwise, a little at a time, until the sign stands at the stop; lets
    /// go there. The way from the press to the top of the rim may turn the dial back a hair, past its rest and round
    /// to the end of its range: read so, it has not yet turned.
    static void turnDial(Player& player, float value) {
        const Vec3 centre = elevatorRotator->gameObject->position();
        const SceneObject& eye = CameraControls::mainCamera->object();
        // The rim's circle is built from the camera's own right and up vectors, so clockwise means
        // clockwise as the player sees it, however the dial is turned in the world.
        const Vec3 right = eye.right(), up = eye.up();
        constexpr float Rim = 1.5f;
        constexpr int Steps = 180;
        const auto turned = [] {
            const float current = elevatorRotator->current;
            // A reading just under 1 becomes one just under 0. Without this, a dial nudged back to
            // the end of its range would seem to be past every stop, and the loop would end before
            // the first step. It also means that a stop above 1 - DialCatch could never be
            // reached.
            return current > 1 - DialCatch ? current - 1 : current;
        };
        player.press(elevatorDownZoom);
        // The top of the rim is the circle's point for angle 0, so the first step of the loop goes
        // on from here without a jump.
        player.moveTo(centre + up * Rim);
        // The dial is read before each step of 2 degrees (360 / 180), so the finger stops as soon
        // as the sign has come far enough. The limit on k ends the drag after one full circle even
        // if the stop was not reached, and the release still follows.
        for (int k = 1; turned() < value && k <= Steps; ++k) {
            const float angle = 2 * Pi * float(k) / Steps;
            // Sine goes with right and cosine with up, which makes the path clockwise from the
            // top: at k = 45 the angle is Pi / 2 and the finger is at the right end of the rim.
            player.moveTo(centre + (right * maths::sin(angle) + up * maths::cos(angle)) * Rim);
        }
        player.release();
    }

    /// Turns each sign of the code to the stop in turn, and waits for the dial to judge it.
    static void dialCode(Player& player, const Code& code) {
        player.backTo(camElevator);
        player.tap(elevatorDownZoom);
        for (int position : code) {
            // turnDial measures from rest, so each sign has to start from exactly 0. Were the dial
            // still at 0.3 on its way back and the next stop at 0.2, the turn would count as done
            // at once and the finger would let go at the wrong place.
            player.waitUntil([] { return elevatorRotator->current == 0; }, "the dial is back at rest");
            turnDial(player, hintPositions[std::size_t(position)]);
        }
        // This says only that the judging is over, not that the code was right; the callers wait
        // for the door or cover that the code opens.
        player.waitUntil([] { return selectedPhoneHints.empty(); }, "the dial has judged the code");
        player.settle();
        // Ending at camElevator lets the callers tap the car's left or right zoom straight away.
        player.backTo(camElevator);
    }

    /// Presses the board's stones in order, each once its lamp is lit.
    static void pressStones(Player& player, const ElementList& stones, const ElementList& lamps,
                            std::span<const int> cells) {
        // A cell number indexes stones and lamps alike, so both lists have to run in the same
        // order. The function returns right after the last tap, which is why its callers then wait
        // for what the board uncovers.
        for (int cell : cells) {
            const std::size_t i = std::size_t(cell);
            player.waitUntil([&] { return lamps[i]->current > 0.5f; }, "the stone's lamp is lit");
            player.tap(stones[i]);
        }
    }

    /// A code as the names of its four signs, from the left.
    static std::string codeAnswer(const Code& code) {
        // A sign's number picks its name here and its stop in hintPositions in dialCode, so the
        // two tables have to keep the same order, and a code may hold only the numbers 0 to 4.
        static constexpr std::string_view signs[] = {"disc", "triangle", "square", "star", "plus"};
        std::string words;
        // Both += group from the right: the separator takes the sign's name first, then the pair
        // is added to words. The codes 0 and 1 give "disc", then ", triangle".
        for (std::size_t k = 0; k < code.size(); ++k) words += std::string(k ? ", " : "") += signs[code[k]];
        return words + ", each turned up to the jade mark and let go in turn";
    }
    static constexpr std::string_view BoardQuestion =
        "A pressed stone of the board lights every stone that its arrows point at, up to the board's edge, and only a "
        "lit stone will go in; the ringed stone starts and the stone with the eye ends. In what order must the stones "
        "be pressed? Give the board's rows from the top, with each stone's turn, . for a stone left alone.";
    static constexpr std::string_view CodeQuestion =
        "The dial in the car has five signs round its rim; four signs turned up to its mark in turn make a word. "
        "Which four signs, in order, open the place named?";
    // Cells count from 0, row by row from the top. On this board of 3 by 3, cell 6 is the bottom
    // left stone and cell 2 the top right one.
    static constexpr std::array<int, 4> board1Order{6, 0, 2, 8};
    static constexpr std::array<int, 5> board2Order{12, 4, 6, 2, 10};
    static constexpr std::array<int, 13> board3Order{24, 22, 7, 9, 19, 16, 11, 10, 13, 3, 4, 0, 5};
    /// A board's stones, row by row from the top, each with the turn at which it is pressed or "." for none.
    template <std::size_t N>
    static std::string orderAnswer(const std::array<int, N>& cells, int size) {
        std::vector<std::string> marks(std::size_t(size * size), ".");
        int turn = 0;
        // Turns count from 1. For board1Order, cells 6, 0, 2 and 8 get 1, 2, 3 and 4, so the rows
        // read "2 . 3", ". . ." and "1 . 4". A cell has to be below size * size, and one listed
        // twice would show only its later turn.
        for (int cell : cells) marks[std::size_t(cell)] = std::to_string(++turn);
        std::string rows;
        for (int i = 0; i < size * size; ++i) {
            // A width of 3 keeps the columns straight when turns reach two digits, as on the third
            // board with its 13 presses.
            rows += fmt::format("{:>3}", marks[std::size_t(i)]);
            // The second test leaves out the line break after the last row.
            if (i % size == size - 1 && i + 1 < size * size) rows += '\n';
        }
        return rows;
    }

    // The first slot gets Key1, the second Key2 and the third Key3, so the order of the slots
    // matters and there may be at most three.
    static void useKeys(Player& player, std::initializer_list<Element*> slots) {
        static constexpr Items keys[] = {Items::Key1, Items::Key2, Items::Key3};
        int k = 0;
        for (Element* slot : slots) player.use(keys[k++], slot);
    }

    // The order of the steps is fixed by the level: keys, doors and notes gained in one quest are
    // used in later ones, so a step moved earlier would wait for something that cannot happen yet.
    static void play(Player& player) {
        player.quest(Quest::Puzzle1);
        player.tap(down1Zoom, down2Zoom, cross1LeftZoom, p1Zoom);
        player.clue({.question = BoardQuestion,
                     .puzzle = camPuzzle1,
                     .shownIn = {camPuzzle1},
                     .answer = orderAnswer(board1Order, 3),
                     .notes = {"t2level19Note1"}});
        pressStones(player, p1bList, p1hList, board1Order);
        player.waitUntil([] { return item1Hider->current > 0.5f; }, "the key is uncovered");
        player.tap(item_key1);

        player.aside();
        player.backTo(camCross1);
        player.tap(note1);

        player.quest(Quest::Hint1);
        player.tap(cross1RightZoom);
        // The bolt's track turns twice: each leg is a drag of its own, the first to the left, then down, then on to
        // the left, each begun where the last one turned.
        player.slide(door1Mover, 0.25f);
        player.slide(door1Mover, door1Mover, 0.75f, {0, -1});
        player.slide(door1Mover, door1Mover, 1, {-1, 0});
        // Both tests are needed, as a door that has not started to move is not animating either.
        player.waitUntil([] { return wasStamped(door3) && !isAnimating(door3); }, "the door is up");
        player.tap(rightHintBottomZoom);
        player.slide(leverHint1, 1);
        player.settle();

        player.quest(Quest::Key1);
        player.clue({.question = std::string(CodeQuestion).append(" The place is the car's small door over a key."),
                     .puzzle = camElevator2,
                     .shownIn = {camHint},
                     .answer = codeAnswer(phoneSolution1),
                     .notes = {"t2level19Note2"}});
        dialCode(player, phoneSolution1);
        player.tap(elevatorLeftZoom);
        player.waitUntil([] { return elevator1HiderDoor->current > 0.5f; }, "the small door is open");
        player.tap(item_key2);

        player.quest(Quest::Hint2);
        ride(player, 2);
        player.tap(mid1Zoom, middle2Zoom, cross21LeftZoom);
        useKeys(player, {itemLeftPlace, itemRight});
        // The keys have to be back in hand before the next useKeys, which places Key1 and Key2
        // again in other slots. A slot that reads -1 holds no key.
        player.waitUntil([] { return keySlotCurrentKeys[0] == -1 && wasStamped(doorUp); }, "the keys come back");
        player.tap(h2Zoom);
        player.slide(leverHint2, 1);
        player.settle();

        player.aside();
        player.backTo(camCross2);
        player.tap(cross21RightZoom, note2);

        player.quest(Quest::PortalKey);
        player.clue(
            {.question = std::string(CodeQuestion).append(" The place is the car's small door over the portal key."),
             .puzzle = camElevator2,
             .shownIn = {camHint2},
             .answer = codeAnswer(phoneSolution2),
             .notes = {"t2level19Note2"}});
        dialCode(player, phoneSolution2);
        player.tap(elevatorLeftZoom);
        player.waitUntil([] { return elevator2HiderDoor->current > 0.5f; }, "the small door is open");
        player.tap(item_portalKey);

        player.quest(Quest::Circular);
        ride(player, 3);
        player.tap(mid3Zoom, middle3Zoom, cross3LeftZoom);
        useKeys(player, {itemPlaceUp1, itemPlaceUp2});
        player.waitUntil([] { return keySlotCurrentKeys[2] == -1 && wasStamped(doorUpLeft); }, "the keys come back");
        player.tap(rotationDoorZoom);
        player.circle(roto1, -16);
        player.waitUntil([] { return wasStamped(interactDoor1); }, "the rings turn together");

        player.quest(Quest::Puzzle3);
        // The stamp waited for above comes while the round door may still be moving, so its end is
        // waited for separately before the tap on what lies behind it.
        player.waitUntil([] { return !isAnimating(interactDoor1); }, "the round door is open");
        player.tap(puzzle2Zoom);
        player.clue({.question = BoardQuestion,
                     .puzzle = camPuzzle2,
                     .shownIn = {camPuzzle2},
                     .answer = orderAnswer(board2Order, 4),
                     .notes = {"t2level19Note1"}});
        pressStones(player, p2bList, p2hList, board2Order);
        player.waitUntil([] { return item3Hider->current > 0.5f; }, "the key is uncovered");
        player.tap(item_key3);

        player.quest(Quest::Puzzle4);
        player.backTo(camCross3);
        player.tap(cross3RightZoom);
        useKeys(player, {itemPlaceUp2_1, itemPlaceUp2_2, itemPlaceUp2_3});
        player.waitUntil([] { return keySlotCurrentKeys[4] == -1 && wasStamped(doorUpRight); }, "the keys come back");
        player.tap(p3Zoom);
        player.clue({.question = BoardQuestion,
                     .puzzle = camPuzzleRightTop,
                     .shownIn = {camPuzzleRightTop},
                     .answer = orderAnswer(board3Order, 5),
                     .notes = {"t2level19Note1"}});
        pressStones(player, p3bList, p3hList, board3Order);

        player.quest(Quest::Hint3);
        player.waitUntil([] { return item2Hider->current > 0.6f; }, "the lever is uncovered");
        player.slide(leverHint3, 1);
        player.settle();

        player.quest(Quest::SecretBasement);
        player.clue(
            {.question = std::string(CodeQuestion).append(" The place is the cover over the car's right cabinet."),
             .puzzle = camElevator2,
             .shownIn = {camHint3},
             .answer = codeAnswer(phoneSolution3),
             .notes = {"t2level19Note2"}});
        dialCode(player, phoneSolution3);
        player.tap(elevatorRightZoom);
        player.waitUntil([] { return hiderLeverElevator->current > 0.9f; }, "the cover is open");
        player.slide(leverSecret, 1);
        // ride takes its direction from the car's present place, so the car has to reach the foot
        // before the next ride begins.
        player.waitUntil([] { return elevatorGo->current == 0; }, "the car is at the foot");

        player.aside();
        ride(player, 1);
        player.clue({.question = std::string(CodeQuestion).append(" The place is the niche by the first landing."),
                     .puzzle = camElevator2,
                     .shownIn = {camElevator},
                     .answer = codeAnswer(phoneSolutionSecret),
                     .notes = {"t2level19Note3"}});
        dialCode(player, phoneSolutionSecret);
        player.waitUntil([] { return note3Hider->current > 0.9f; }, "the niche is open");
        player.tap(downSZoom, note3);
        player.back();

        player.quest(Quest::PlacePortalKey);
        ride(player, 0);
        player.tap(down0Zoom);
        player.use(Items::PortalKey, portalKeyHit);
        player.aside();
        // The ring leads out wherever the lit portal is touched: in the middle of its light as on its stones.
        player.tapMiddle(Portal);
    }
};

} // namespace

// This specialization is the way in from other files, since Walkthrough71 sits in an unnamed
// namespace and cannot be named outside this one.
template <>
void walkThrough<71>(Player& player) {
    Walkthrough71::play(player);
}

} // namespace tolvane
