#include "levels/episode3/45/Level45.h"
#include "tools/player/Player.h"

#include <span>
#include <string>

namespace tolvane {
namespace {

struct Walkthrough45 : Level45 {
    /// Pulls a stick of a frame by its handle onto a level.
    static void pullTo(Player& player, const Element* pull, const Element* stick, int level, int numLevels) {
        player.slide(pull, stick, float(level) / float(numLevels));
        player.waitUntil([=] { return !isAnimating(stick) && closeEnough(stick->current, stick->commited); },
                         "the stick has settled");
    }

    static void waitForFrame(Player& player, const Element* reward) {
        player.waitUntil([=] { return wasStamped(reward); }, "the frame is balanced");
        player.waitUntil([=] { return !isAnimating(reward); }, "the frame has settled");
    }

    /// Turns the disc with its buttons until the groove of token `k` lies in the window.
    static void bringRound(Player& player, int k) {
        const int wanted = k + 2;
        while (doorRotatorPuzzleCurrentHotspot % 10 != wanted % 10) {
            player.tap(doorRotatorPuzzleCurrentHotspot < wanted ? p2aB1 : p2aB2);
            player.waitUntil([] { return !isAnimating(p2aB1) && !isAnimating(p2aB2); }, "the button is back");
        }
        player.waitUntil([] { return closeEnough(p2aR->current, float(doorRotatorPuzzleCurrentHotspot) / 10, 0.001f); },
                         "the disc has turned");
    }

    /// The stop of each slider, counted from the one where it starts.
    static std::string stops(std::span<const int> code, std::string_view what) {
        std::string all;
        for (std::size_t i = 0; i < code.size(); ++i)
            all += (all.empty() ? "" : ", ") + std::string(what) + " " + std::to_string(i + 1) + " at stop " +
                   std::to_string(code[i]);
        return all + " (stops 0 to 4, 0 where it starts)";
    }

    /// The hook's sticks, from the left, up or down.
    static std::string hookSticks() {
        std::string all;
        for (bool down : hookPattern) all += (all.empty() ? "" : ", ") + std::string(down ? "down" : "up");
        return "From the left: " + all;
    }

    static void play(Player& player) {
        player.aside();
        player.settle();
        player.tap(note1);
        player.expectOutOfReach(item_w1);

        player.quest(Quest::PickUpWeights);
        player.tap(item_w3);
        player.tap(item_w1n2);
        player.pauseQuest();

        // The catch's setting is scratched on the gate under its sliders.
        player.quest(Quest::OpenDoor);
        player.tap(p1aZoom);
        player.clue({.question = "Three sliders on the gate each stop at one of five places. Where must each stand?",
                     .puzzle = camP1a,
                     .shownIn = {camP1a},
                     .answer = stops(firstBoardCode, "slider"),
                     .notes = {"t3level7Note1"}});
        for (std::size_t i = 0; i < firstBoardCode.size(); ++i)
            player.slide(p1aTokenList[i], float(firstBoardCode[i]) / 4);
        player.waitUntil([] { return isAtEnd(p1aBoard); }, "the gate has sunk");

        player.quest(Quest::PickUpWeights);
        player.waitUntil([] { return isAtEnd(item_w1); }, "the weight has come out of its niche");
        player.tap(item_w1);

        // The sign over the frame shows its sticks side by side, their feet on one line.
        player.quest(Quest::SolvePuzzle1);
        player.tap(fork1Zoom);
        player.tap(p1Zoom);
        player.clue({.question =
                         "A frame holds four copper sticks, each pulled up or down between its notches. How must "
                         "they hang, by the sign over the frame?",
                     .puzzle = camP1,
                     .shownIn = {camP1},
                     .answer = "All four at the same height, their feet on one line",
                     .notes = {"t3level7Note2"}});
        for (std::size_t r = 1; r < 4; ++r) pullTo(player, p1PullList[r], p1StickList[r], 2, 5);
        waitForFrame(player, empP1);
        player.tap(p1RewardPickup);

        // The plaque on the hook's arm shows the sticks as the hook wants them: the middle two down, the outer two up.
        player.aside();
        player.clue({.question = "The hook beside the frame wears a little plaque of four sticks. Which of the frame's "
                                 "sticks must be up and which down to bring the hook down?",
                     .puzzle = camP1,
                     .shownIn = {camP1},
                     .answer = hookSticks()});
        for (std::size_t r = 0; r < 4; ++r) {
            player.slide(p1PullList[r], p1StickList[r], hookPattern[r] ? 1.0f : 0.0f);
            player.waitUntil([=] { return !isAnimating(p1StickList[r]); }, "the stick has settled");
        }
        player.waitUntil([] { return isAtEnd(hookSecret); }, "the hook is down");
        player.use(Items::Weight1, secretSlot);
        player.use(Items::Weight1n2, secretSlot);
        player.use(Items::Weight3, secretSlot);
        player.waitUntil([] { return isAtEnd(noteHider); }, "the slab has slid off the note");
        player.tap(note3);
        for (int k = 0; k < 3; ++k) player.tap(secretSlot);

        player.quest(Quest::MoveRock);
        player.back();
        player.tap(rocksZoom);
        player.use(Items::Stick, rockInteract);
        player.tap(rockInteract);
        player.waitUntil([] { return balconyZoom->usable; }, "the rock is off the ledge");

        player.aside();
        player.tap(balconyZoom);
        player.tap(jump1Zoom);
        player.tap(note2);

        // Two small weights lift the right-hand stick to the level that the left one hangs on, and the pull brings
        // the middle one down to them.
        player.quest(Quest::SolvePuzzle2);
        player.tap(fork2Zoom);
        player.tap(p2Zoom);
        pullTo(player, p2Pull2, p2Stick2, 2, 6);
        player.use(Items::Weight1, p2Slot31);
        player.use(Items::Weight1n2, p2Slot32);
        waitForFrame(player, empP2);
        player.tap(p2RewardPickup);
        player.tap(p2RewardPickup);

        player.quest(Quest::UsePicks);
        player.back();
        player.tap(wallDescentZoom);
        player.use(Items::Pick1, pick1Spot);
        player.tap(pick1SpotZoom);
        player.use(Items::Pick2, pick2Spot);

        // The tablet beside the stele counts the tokens with pips and marks the stop of each.
        player.quest(Quest::GetDoorKey);
        player.tap(pick2SpotZoom);
        player.tap(p2aZoom);
        player.clue({.question =
                         "The disc carries seven sliders, counted by their pips; the disc is turned to bring each "
                         "to the window. Where must each slider stand?",
                     .puzzle = camP2a,
                     .shownIn = {camFork3, camP2a},
                     .answer = stops(discCode, "slider"),
                     .notes = {"t3level7Note3"}});
        for (int k = 0; k < 7; ++k) {
            bringRound(player, k);
            player.slide(p2aTokenList[std::size_t(k)], float(discCode[std::size_t(k)]) / 4);
        }
        player.waitUntil([] { return isAtEnd(p2aDoor); }, "the disc's door is open");
        player.tap(p2aRewardPickup);

        // The notches of brass on the rails mark the levels that the third frame asks for.
        player.quest(Quest::SolvePuzzle3);
        player.back();
        player.tap(p3Zoom);
        player.use(Items::Key, keyBase);
        player.waitUntil([] { return isAtEnd(keyDoor); }, "the key door is open");
        pullTo(player, p3Pull1, p3Stick1, 4, 5);
        player.use(Items::Weight1, p3Slot21);
        player.use(Items::Weight3, p3Slot31);
        waitForFrame(player, empP3);

        player.quest(Quest::GetKey);
        player.tap(fork5Zoom);
        player.tap(p4Zoom);
        pullTo(player, p4Pull2, p4Stick2, 1, 5);
        player.use(Items::Weight3, p4Slot31);
        player.use(Items::Weight1, p4Slot32);
        player.use(Items::Weight1n2, p4Slot41);
        waitForFrame(player, empP4);
        player.tap(p4RewardPickup);

        player.quest(Quest::UseKey);
        player.back();
        player.tap(groundZoom);
        player.tap(portalZoom);
        player.use(Items::PortalKey, portalKeyPlace);
        // The ring leads out wherever the lit portal is touched: in the middle of its light as on its stones.
        player.tapMiddle(portalGate);
    }
};

} // namespace

template <>
void walkThrough<45>(Player& player) {
    Walkthrough45::play(player);
}

} // namespace tolvane
