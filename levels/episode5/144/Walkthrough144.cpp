/*
 * Plays the level from the first camera to the portal as one fixed script of taps, slides, drags
 * and pauses sent through Player. The steps run strictly in order, and where a step depends on
 * something still moving, the script first waits for the scene to show it or pauses for a set
 * time. Paddle rows are worked out from the level's own answer arrays, which feed both the clue
 * texts and the moves. The other puzzles are spelled out as literal taps that count on the state
 * left by the taps before them.
 */
#include "levels/episode5/144/Level144.h"
#include "tools/player/Player.h"

#include <string>

namespace tolvane {
namespace {

// Inherits the level only so that its cameras, elements and answer arrays can be named without a
// prefix. No object is made: every function is static, and the lambdas passed to waitUntil capture
// no level.
struct Walkthrough144 : Level144 {
    /// The other way about from a figure: each paddle that it has up, down, and each down, up.
    template <std::size_t N>
    static std::array<int, N> turned(const int (&figure)[N]) {
        // The figure may hold only 0 and 1: {1, 0, 0} becomes {0, 1, 1}. The length comes from the
        // array's type, so the result always has as many entries as the figure.
        std::array<int, N> other{};
        for (std::size_t i = 0; i < N; ++i) other[i] = 1 - figure[i];
        return other;
    }

    /// A row of blades in words, from the left.
    static std::string blades(std::span<const int> figure) {
        // {1, 0, 1} reads "from the left: up, down, up". Any value but 1 reads as down, the same
        // rule that setPaddles follows, so the words and the moves agree.
        std::string words = "from the left:";
        for (std::size_t i = 0; i < figure.size(); ++i)
            words += (i == 0 ? " " : ", ") + std::string(figure[i] == 1 ? "up" : "down");
        return words;
    }

    // Brings a row to the wanted figure from whatever position it is in, tapping only the paddles
    // that stand wrong. The figure needs at least one entry for each paddle, since the index isn't
    // checked against it.
    static void setPaddles(Player& player, const ElementList& paddles, std::span<const int> wanted) {
        for (std::size_t i = 0; i < paddles.size(); ++i) {
            Element* paddle = paddles[i];
            // A paddle past its middle counts as up. At 1.0 with 1 wanted both sides are true and
            // it is skipped; at 0.0 with 1 wanted they differ and it is tapped. Tapping one that
            // already stands right would turn it wrong.
            if ((paddle->current > 0.5f) == (wanted[i] == 1)) continue;
            player.tap(paddle);
            // One paddle comes to rest at either end before the next is looked at, so a turn may
            // finish up or down and the wait must accept both.
            player.waitUntil(
                [paddle] { return paddle->stamp < 0 || isAtEnd(paddle) || closeEnough(paddle->current, 0); },
                "the paddle has turned");
        }
    }

    static void play(Player& player) {
        // The taps that follow start from the main view, so nothing is touched until the opening
        // walk has reached it.
        player.waitUntil([] { return CameraControls::getCurrentCamera() == camMain; }, "the walk in from the sea");
        // Here aside() opens the stretches that serve no quest, such as the notes and the hidden
        // tile; quest() opens the others.
        player.aside();
        player.tap(note1);

        player.quest(Quest::SolveRightPuzzle);
        player.tap(zoomPetraRhint);
        player.clue({.question = "The right rock's door has a row of eight paddles, each with its blade up or down. "
                                 "How must they stand to open it?",
                     .puzzle = camPetraR,
                     .shownIn = {camPetraRhint},
                     .answer = "Blades " + blades(turned(rightPuzzleCorrect)),
                     .notes = {"t5level4Note1"}});
        player.tap(zoomPetraR);
        // The same turned array that the clue puts into words: a 0 in rightPuzzleCorrect ends as a
        // blade up.
        setPaddles(player, B1PaddleList, turned(rightPuzzleCorrect));
        player.waitUntil([] { return wasStamped(DoorR) && isAtEnd(DoorR); }, "the right door has sunk");

        player.quest(Quest::PullBarrel_GetHammer);
        player.tap(zoomBeach, zoomWinch);
        player.circle(SpinnerHandle, 1);
        // The barrel is tapped next, so the script waits on the barrel itself and not on the
        // handle that was turned.
        player.waitUntil([] { return closeEnough(barrelHammerEmpty->current, 1); }, "the barrel is up");
        player.tap(barrelTarget);
        player.tap(HammerPickup);

        player.aside();
        player.back();
        player.tap(note2Target);
        player.tap(note2Target);
        player.waitUntil([] { return isAtEnd(note2Stair1); }, "the page's hollow stands open");
        player.tap(note2);

        player.quest(Quest::BreakPlanksWithHammer);
        player.backTo(camMain);
        player.tap(zoomPetraM);
        // Three blows, each followed by a pause; the wait after the loop is what confirms that the
        // way is clear.
        for (int blow = 0; blow < 3; ++blow) {
            player.use(Items::Hammer, hammerTarget);
            player.wait(0.6f);
        }
        player.waitUntil([] { return isAtEnd(plank1debris); }, "the last plank has fallen");

        player.quest(Quest::OpenChest_GetPaddle);
        player.tap(zoomMiddle, zoomPuzzleC);
        player.clue(
            {.question = "The chest's door has three latches in slots and a handle along its top. What opens it?",
             .puzzle = camPuzzleC,
             .shownIn = {camPuzzleC},
             .answer = "Push all three latches up, then draw the handle out to the right as far as it goes",
             .notes = {"t5level4Note2"}});
        // All the latches go to the top before the handle is drawn, the order that the clue gives.
        for (Element* latch : chestPaddleList) player.slide(latch, 1);
        player.slide(tableHandle, 1);
        player.waitUntil([] { return isAtEnd(tableCdoor); }, "the chest's door is down");
        player.tap(B2MasterPaddlePickup);

        player.aside();
        player.clue({.question = "Three little buttons with signs along the table's edge: in what order must they be "
                                 "pressed to open the compartment in the chest's door?",
                     .puzzle = camPuzzleC,
                     .shownIn = {camPuzzleC},
                     .answer = "Square, circle, triangle, and so three times over: the nine signs of the plaque beside "
                               "them, from the left"});
        // The entries are positions in SSbuttonList, not signs, and the same button comes up again
        // and again, so the array must be played whole and in order.
        for (const int button : SecretPuzzleCorrect) player.tap(SSbuttonList[std::size_t(button)]);
        player.waitUntil([] { return isAtEnd(SSdoor0); }, "the compartment is open");
        // The tile is tapped only if it is showing; otherwise the script goes on without it.
        if (SStile0->visible) player.tap(SStile0);

        player.quest(Quest::SolveLeftPuzzle1);
        player.backTo(camMain);
        player.tap(zoomPetraL);
        player.clue({.question = "The left rock's outer door has a board of two tiles with a sign over each place, "
                                 "two covers over a recess and a brass bar in a notched slot. How does a tile move, "
                                 "and where must the tile with the shell stand for the covers to draw aside?",
                     .puzzle = camPetraL,
                     .shownIn = {camPetraL},
                     .answer = "Tap the shell tile, then the other tile: the two trade places. The shell tile must "
                               "stand on the left place, whose sign has its bar lit, moving up and down",
                     .notes = {"t5level4Note1"}});
        // Only the marked tile can be picked up; it trades places with the tile that is tapped next.
        player.tap(A1Slot1, A1Slot0);
        // The buttons rise only after the tiles have traded places, and pressing has to wait until
        // they can be used.
        player.waitUntil([] { return A1ButtonDown->usable; }, "the buttons are up");
        player.clue({.question = "The covers of the outer door have drawn aside and two buttons have risen. Which "
                                 "button must be pressed, and how many times, to open the door?",
                     .puzzle = camPetraL,
                     .shownIn = {camPetraL},
                     .answer = "The down button, three times: each press walks the bar one notch down, to the empty "
                               "notch cut for it, three of four down",
                     .notes = {"t5level4Note1"}});
        for (int press = 0; press < 3; ++press) player.tap(A1ButtonDown);
        player.waitUntil([] { return isAtEnd(DoorL); }, "the outer door has sunk");

        player.quest(Quest::SolveLeftPuzzle2);
        player.tap(zoomPetraL1);
        player.clue({.question = "The inner door has a board of three tiles with a sign over each place, two covers "
                                 "and two brass bars in notched slots. What do the signs say, and where must the tile "
                                 "with the shell stand for the buttons under the covers to move both bars?",
                     .puzzle = camPetraL1,
                     .shownIn = {camPetraL1},
                     .answer = "Each sign shows which bars move while the shell tile stands on that place: both on "
                               "the first, the right one alone on the middle one, none on the last, where the covers "
                               "stay shut. Tap the shell tile, then the tile on the first place, to trade them",
                     .notes = {"t5level4Note1"}});
        // The shell tile is tapped first, then the one it trades with, which puts it on the first
        // place, where both bars move.
        player.tap(A2Slot2, A2Slot0);
        player.waitUntil([] { return A2ButtonDown->usable; }, "the buttons are up");
        player.clue({.question = "The shell tile stands on the first place, the covers have drawn aside and two "
                                 "buttons have risen. How are both bars brought to the notches cut for them?",
                     .puzzle = camPetraL1,
                     .shownIn = {camPetraL1},
                     .answer = "Press down four times, which walks both bars four notches of five down, the left one "
                               "into its notch; then move the shell tile to the middle place, where only the "
                               "right bar moves, and press up twice, lifting it into its notch, two of five down",
                     .notes = {"t5level4Note1"}});
        // Both bars go from 0 to 4 notches down. That is the left bar's place but two too far for
        // the right one.
        for (int press = 0; press < 4; ++press) player.tap(A2ButtonDown);
        // A2Slot2 is again the shell tile although it now stands on the first place: the name goes
        // with the tile, not with the place.
        player.tap(A2Slot2, A2Slot1);
        // Only the right bar answers here: 4 - 2 = 2 notches down, while the left one stays at 4.
        // The two stages can't be merged, because on the first place these presses would lift the
        // left bar too.
        for (int press = 0; press < 2; ++press) player.tap(A2ButtonUp);
        player.waitUntil([] { return isAtEnd(PetraLwallDoor); }, "the inner door has sunk");

        player.quest(Quest::PlacePaddle);
        player.tap(zoomPetraL2, zoomB2M);
        player.use(Items::Paddle, B2MasterPaddleTarget);
        player.wait(3.5f);

        player.quest(Quest::SolvePortalKeyPuzzle_GetPortalKey);
        player.back();
        player.clue({.question = "With the master paddle in its stand, its arrow pointing right, how must the five "
                                 "paddles of the right frame stand?",
                     .puzzle = camB2R,
                     .shownIn = {camB2M},
                     .answer = "Blades " + blades(portalKeyPuzzleCorrectRight) + "\n(or all the other way about)",
                     .notes = {"t5level4Note2"}});
        player.tap(zoomB2R);
        // This figure is used as it stands, without turned(), just as the clue words it.
        setPaddles(player, B2PaddleRList, portalKeyPuzzleCorrectRight);
        player.wait(2.5f);
        player.back();
        player.tap(zoomB2M);
        // Tapping the placed paddle turns its arrow from right to left, so the right frame must be
        // finished before this and the left frame set after it.
        player.tap(B2MasterPaddlePlaced);
        player.wait(1);
        player.back();
        player.clue({.question = "Turned over, the master paddle's arrow points left. How must the five paddles of "
                                 "the left frame stand?",
                     .puzzle = camB2L,
                     .shownIn = {camB2M},
                     .answer = "Blades " + blades(portalKeyPuzzleCorrectLeft) + "\n(or all the other way about)",
                     .notes = {"t5level4Note2"}});
        player.tap(zoomB2L);
        setPaddles(player, B2PaddleLList, portalKeyPuzzleCorrectLeft);
        player.wait(3);
        player.back();
        player.tap(zoomB2M, PortalKeyPickup);

        player.aside();
        player.back();
        // Both figures are turned here, unlike those for the portal key, and the clue and the two
        // setPaddles calls must stay alike in this.
        player.clue({.question = "The plaque by the hatch with a page on it, on the right frame's stand, draws two "
                                 "rows of paddles. How must the two frames' paddles stand to open the hatch?",
                     .puzzle = camB2R,
                     .shownIn = {camB2R},
                     .answer = "Left frame, blades " + blades(turned(Note3PuzzleCorrectLeft)) +
                               ".\nRight frame, blades " + blades(turned(Note3PuzzleCorrectRight)) +
                               ".\nThen the beam rests on the right frame's middle paddle, and the hatch opens after "
                               "three seconds",
                     .notes = {"t5level4Note2"}});
        player.tap(zoomB2L);
        // The frames still stand as the portal key puzzle left them, so only the paddles that
        // differ between the two figures are tapped.
        setPaddles(player, B2PaddleLList, turned(Note3PuzzleCorrectLeft));
        player.back();
        player.tap(zoomB2R);
        setPaddles(player, B2PaddleRList, turned(Note3PuzzleCorrectRight));
        // The hatch opens some seconds after the last paddle is right, so the wait is on its door
        // and not on the paddles.
        player.waitUntil([] { return isAtEnd(note3Door); }, "the hatch is open", 8);
        player.tap(note3);

        player.quest(Quest::PlacePortalKey);
        player.backTo(camMain);
        // The zooms are followed one after another from the main view, each tap leading to the
        // view where the next can be made.
        player.tap(zoomPetraM, zoomMiddle, zoomPortal);
        player.use(Items::PortalKey, PortalKeyTarget);
        player.tap(Portal);
    }
};

} // namespace

// The only way in from outside, as the struct above is local to this source file. The level number
// picks this specialization.
template <>
void walkThrough<144>(Player& player) {
    Walkthrough144::play(player);
}

} // namespace tolvane
