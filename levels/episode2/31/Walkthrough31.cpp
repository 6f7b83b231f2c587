#include "levels/episode2/31/Level31.h"
#include "tools/player/Player.h"

#include <cmath>

namespace tolvane {
namespace {

struct Walkthrough31 : Level31 {
    /// Circles each disc of a set round to the turn of the figure, the short way: a circle against the clock turns a
    /// disc on.
    static void turnSet(Player& player, const ElementList& discs, const Turns& turns) {
        for (std::size_t k = 0; k < discs.size(); ++k) {
            float change = turns[k][0] - discs[k]->current;
            change -= std::round(change);
            if (change != 0) player.circle(discs[k], -change);
        }
        player.wait(1.5f);
    }

    /// Where each disc's mark points, in rows of three from the top left, for the answer of a clue. The discs turn
    /// against the clock as their value rises.
    static std::string marks(const Turns& turns) {
        static constexpr const char* ways[] = {"up", "left", "down", "right"};
        const auto way = [](float turn) { return ways[int(std::lround(turn * 4)) % 4]; };
        std::string words;
        for (std::size_t k = 0; k < turns.size(); ++k) {
            words += k == 0 ? "" : k == 3 ? "\n" : ", ";
            words += way(turns[k][0]);
            if (turns[k][1] != turns[k][0]) words += std::string(" or ") + way(turns[k][1]);
        }
        return words;
    }
    static constexpr std::string_view DiscQuestion = "Say for each of the six discs, in two rows of three from the top "
                                                     "left, where its mark must point: up, down, left or right.";

    static void play(Player& player) {
        player.aside();
        player.tap(note1);
        player.expectOutOfReach(doorZoomTemple);

        player.quest(Quest::SolvePuzzle1);
        player.tap(gateZoomFirstRight);
        player.expectOutOfReach(button);
        player.clue({.question = DiscQuestion,
                     .puzzle = camBridgeCon1,
                     .shownIn = {camBridgeCon1},
                     .answer = marks(firstSetOpens)});
        turnSet(player, LRotationList, firstSetOpens);
        player.waitUntil([] { return isAtEnd(FirstLid); }, "the lid over the slab is up");
        // In two strokes, so that the hint shows the slab following the finger down before the bridge takes the view.
        player.slide(button, 0.5f);
        player.slide(button, 1);
        player.waitUntil([] { return isAtEnd(bridge); }, "the bridge is out");
        player.settle();

        // The portal key's hint is seen while the lifts are still down, so it shows a lift raised and its key taken;
        // and each key's hint, seen while its lift is still down, shows that lift raised.
        player.quest(Quest::GetPortalKey);
        player.tap(gateZoomBridge);
        player.tap(doorZoomTemple);
        player.tap(gateZoomTempleLeft);
        player.expectOutOfReach(item_Key1);
        player.pauseQuest();

        player.quest(Quest::PullLever1);
        player.alsoInHint(Quest::GetPortalKey);
        player.alsoInHint(Quest::GetKey2);
        player.slide(l1, 0.8f);
        player.waitUntil([] { return isAtEnd(LeftLift); }, "the left column has risen");
        player.settle();

        player.aside();
        player.tap(note2);

        player.quest(Quest::GetKey2);
        player.alsoInHint(Quest::GetPortalKey);
        player.tap(item_Key1);

        // The drawing for the second discs waits at the top of the left stairs.
        player.quest(Quest::GetPortalKey);
        player.use(Items::StairKey, keyArea1);
        player.waitUntil([] { return isAtEnd(stairL1); }, "the left stairs are out");
        player.tap(gateZoomLeftStairs);
        player.wait(1.5f);
        player.backTo(camBridge2);
        player.tap(gateZoomBridgeLeftPuzzle);
        player.expectOutOfReach(item_portalKey);
        player.clue({.question = DiscQuestion,
                     .puzzle = camBridgeCon2,
                     .shownIn = {camBottomLeftUp},
                     .answer = marks(secondSetOpens)});
        turnSet(player, L2RotationList, secondSetOpens);
        player.waitUntil([] { return isAtEnd(keyDoors); }, "the doors over the portal key are open");
        player.tap(item_portalKey);

        player.quest(Quest::PullLever2);
        player.alsoInHint(Quest::GetKey1);
        player.back();
        player.tap(doorZoomTemple);
        player.tap(gateZoomTempleRight);
        player.expectOutOfReach(item_Key2);
        player.slide(l2, 0.8f);
        player.waitUntil([] { return isAtEnd(RightLift); }, "the right column has risen");
        player.settle();

        player.quest(Quest::GetKey1);
        player.tap(item_Key2);

        // The drawing for the door's buttons waits at the top of the right stairs, which take both keys.
        player.quest(Quest::SolveDoorPuzzle);
        player.back();
        player.tap(gateZoomTempleLeft);
        player.tap(item_keyPlaced1);
        player.back();
        player.tap(gateZoomTempleRight);
        player.use(Items::StairKey, keyArea2);
        player.use(Items::StairKey, keyArea3);
        player.waitUntil([] { return isAtEnd(stairR1); }, "the right stairs are out");
        player.tap(gateZoomRightStairs);
        player.wait(1.5f);
        player.backTo(camBottom);
        player.tap(gateZoomTempleFront);
        player.expectOutOfReach(portalZoom);
        std::array<int, 5> pattern{1, 1, 1, 1, 1};
        for (int k : correctPuzzleIndexes) pattern[k] = 0;
        player.clue({.question = "Which of the door's five buttons must be pressed to open it? Write them from the "
                                 "left, X for pressed and . for not.",
                     .puzzle = camGateOutside,
                     .shownIn = {camBottomRightUp},
                     .answer = gridAnswer(pattern, 5) + "\n(or its exact negative)"});
        player.setButtons(gList, pattern);
        player.waitUntil([] { return isAtEnd(door); }, "the temple's door is open");
        player.settle();

        // Both sets as the casket's lid shows them open it.
        player.aside();
        player.expectOutOfReach(note3);
        player.backTo(camBridge2);
        player.clue({.question = "Both sets of six discs, the one on the causeway's left and the one at the first "
                                 "shrine, must show the same figure to open the casket. Say for each disc of a set, in "
                                 "two rows of three from the top left, where its mark must point: up, down, left or "
                                 "right.",
                     .puzzle = camBridgeCon2,
                     .shownIn = {camBridge2},
                     .answer = marks(noteSetsOpen),
                     .notes = {"t2level3Note1"}});
        player.tap(gateZoomBridgeLeftPuzzle);
        turnSet(player, L2RotationList, noteSetsOpen);
        player.backTo(camBridgeCon1);
        turnSet(player, LRotationList, noteSetsOpen);
        player.waitUntil([] { return isAtEnd(note3Lid); }, "the casket is open");
        player.settle();
        player.tap(gateZoomBridge);
        player.tap(note3);

        player.quest(Quest::UsePortalKey);
        player.tap(doorZoomTemple);
        player.tap(gateZoomTempleFront);
        player.tap(portalZoom);
        player.use(Items::Portalkey, portalKeyHit);
        player.tap(prednji);
    }
};

} // namespace

template <>
void walkThrough<31>(Player& player) {
    Walkthrough31::play(player);
}

} // namespace tolvane
