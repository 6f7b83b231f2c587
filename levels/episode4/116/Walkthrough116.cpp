/*
 * Drives the whole level through a Player, quest by quest, from the first note to the portal.
 * play() names a quest, acts on the level's elements, and waits on the level's own state where an
 * animation has to finish before the next tap can land. The two triangle boards are worked by
 * move(), and its pairs depend on where the earlier pairs left the pieces, so no pair can be moved
 * or dropped alone. walkThrough<116>() is the way in.
 */
#include "levels/episode4/116/Level116.h"
#include "tools/player/Player.h"

#include <utility>

namespace tolvane {
namespace {

// Deriving from the level lets these static functions name its elements and state directly, and
// the waiting lambdas need no capture because that state is static.
struct Walkthrough116 : Level116 {
    /// Each move sends the marked triangle on the first place to the unmarked neighbour on the second.
    static void move(Player& player, const ElementList& board, const Marks& current,
                     std::initializer_list<std::pair<int, int>> moves) {
        // The pieces are looked up anew for each pair, since every exchange changes which piece
        // stands where. With {1, 2}, {2, 3} the same triangle is tapped on place 1 and then on
        // place 2.
        for (const auto& [from, to] : moves) {
            player.tap(board[std::size_t(PieceSwap::pieceOn(current, from))]);
            player.tap(board[std::size_t(PieceSwap::pieceOn(current, to))]);
            player.waitUntil([] { return !swap.isPicked(); }, "the triangles have changed places");
        }
    }

    static void play(Player& player) {
        player.aside();
        player.tapNoteIcon(note1);
        player.use(Items::Shovel, SSHeap);
        player.waitUntil([] { return isAtEnd(SSHeap); }, "the heap is dug away");
        player.tap(SSSymbol_1);

        player.quest(Quest::GetPlank);
        player.expectOutOfReach(zoom01);
        player.tap(plankPickUp);

        player.quest(Quest::PlacePlank);
        player.tap(zoom01, PlankHouseZoom);
        player.expectOutOfReach(TableZoom);
        player.use(Items::Plank, plankTarget);

        player.quest(Quest::GetPortalKey);
        player.tap(TableZoom);
        player.expectOutOfReach(portalKeyPickUp);
        // The key has just been found out of reach; turning the table top is what makes it usable,
        // so the wait below comes before the tap.
        player.circle(tableTopSpinner, 0.6f);
        player.waitUntil([] { return portalKeyPickUp->usable; }, "the notch stands over the key");
        player.tap(portalKeyPickUp);

        player.quest(Quest::SolveBridgePuzzleOne);
        player.back(2);
        player.tap(PontoonZoom, Triangle1Zoom);
        player.clue({.question = "On which places of the board must the three gold triangles stand?",
                     .puzzle = camTriangle1,
                     .shownIn = {camTriangle1},
                     .answer = "The two places at the top of the cross, and the outermost place on the right"});
        // One gold triangle goes 1, 2, 3, the next goes 4, 1, 2 behind it, and the last goes 6, 7,
        // which leaves them on 3, 2 and 7.
        move(player, TriangleFlip1_List, trianglePuzzleCurrent1, {{1, 2}, {2, 3}, {4, 1}, {1, 2}, {6, 7}});
        player.waitUntil([] { return isAtEnd(door2); }, "the screen has turned round");
        player.settle();

        player.quest(Quest::SolveBridgePuzzleTwo_GetBridgeKey);
        player.back();
        player.tap(Triangle2Zoom);
        player.clue({.question = "On which two places of the second board must its grey triangles stand?",
                     .puzzle = camTriangle2,
                     .shownIn = {camTrianglePath},
                     .answer = "The two places at the top of the cross"});
        // Here the grey triangles are the unmarked ones, so they travel against the pairs: the one
        // on 0 is pushed to 1, 2 and 3, and the one on 5 to 4, 1 and 2.
        move(player, TriangleFlip2_List, trianglePuzzleCurrent2, {{1, 0}, {2, 1}, {3, 2}, {4, 5}, {1, 4}, {2, 1}});
        player.waitUntil([] { return isAtEnd(puzzle2ref); }, "the sleeve has risen off the key");
        player.tap(BridgeKeyPickUp);

        player.aside();
        player.clue({.question = "Where must the second board's grey triangles stand to bare what the screen keeps?",
                     .puzzle = camTriangle2,
                     .shownIn = {camPuzzle2},
                     .answer = "The innermost place at the bottom of the cross, and the innermost place on the right"});
        // This starts from the grey triangles on 2 and 3, where the last solution left them. The
        // first goes to 6, the second to 2, 1 and 4.
        move(player, TriangleFlip2_List, trianglePuzzleCurrent2, {{6, 2}, {2, 3}, {1, 2}, {4, 1}});
        player.waitUntil([] { return note3->usable && isAtEnd(puzzle2); }, "the board has risen off the page");
        player.tap(note3);

        player.quest(Quest::PlaceBridgeKey);
        player.back(2);
        player.tap(BridgeZoom, BridgeKeyZoom);
        player.use(Items::KeyBridge, keyBase);
        player.back();
        player.waitUntil([] { return isAtEnd(Bridge_movable); }, "the bridge has swung across");

        player.aside();
        player.tap(BeachZoom);
        player.tap(rockNote2a);
        player.waitUntil([] { return note2->usable; }, "the rock has rolled off the page");
        player.tap(note2);
        player.quest(Quest::SolveDockPuzzle_GetDockKey);
        player.tap(HutZoom);
        player.inspect(Puzzle1Zoom);
        player.clue({.question = "Where must each of the four sliders rest, from the top row down?",
                     .puzzle = camSlider,
                     .shownIn = {camPuzzle1},
                     .answer = "At the right end, at the left end, two thirds of the way right, one third of the way"});
        player.tap(SliderZoom);
        // The correct values count thirds of the way, so 2 slides to about 0.67. The cast comes
        // before the division, as whole numbers would turn 1 / 3 and 2 / 3 into 0.
        for (std::size_t j = 0; j < puzzle3sliderList.size(); ++j)
            player.slide(puzzle3sliderList[j], float(slidersPuzzleCorrect[j]) / 3);
        // The pedestal comes down towards its start, unlike the other waits here, which look for
        // an end.
        player.waitUntil([] { return isAtStart(KeyFountainPedastal); }, "the pedestal has come down");
        player.settle();
        player.back(2);
        player.tap(DockKeyPickUp);

        player.quest(Quest::PlaceDockKey);
        player.tap(DockZoom);
        player.use(Items::KeyDock, DockKeyBase);
        player.waitUntil([] { return isAtEnd(DockMovable); }, "the dock has swung round");

        player.quest(Quest::PlacePortalKey);
        player.tap(PortalZoom);
        player.use(Items::PortalKey, portalKeyTarget);
        player.tap(portal);
    }
};

} // namespace

template <>
void walkThrough<116>(Player& player) {
    Walkthrough116::play(player);
}

} // namespace tolvane
