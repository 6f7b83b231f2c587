#include "levels/episode1/16/Level16.h"
#include "tools/player/Player.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tolvane {
namespace {

struct Walkthrough16 : Level16 {
    /// How far a turning tile still has to go to its nearest upright stop, in turns.
    static float toUpright(const Element* tile) {
        const auto ahead = [tile](float stop) {
            const float left = std::fmod(stop - tile->current + 2, 1.0f);
            return left;
        };
        return isKind(tile, 's') ? std::min(ahead(0), ahead(0.5f)) : ahead(0);
    }

    static bool isIn(const Board& board, const Element* tile) {
        for (std::size_t i = 0; i < board.tiles.size(); ++i)
            if (board.tiles[i] == tile) return isPushed(tile, board.rest[i]);
        return false;
    }

    /// A tile is pressed just before its mark comes upright, and settles the rest of the way.
    static void pressUpright(Player& player, const Board& board, const Element* tile) {
        player.waitUntil([tile] { return toUpright(tile) > 0.02f && toUpright(tile) < 0.07f; },
                         "the tile's mark is coming upright", 10);
        player.tapAtOnce(tile);
        player.waitUntil([&board, tile] { return isIn(board, tile) && isUpright(tile); }, "the tile has settled", 3);
    }

    /// Presses in every tile of the figure, those that spring back last; they spring out again if the last of them is
    /// late, and are pressed again until they are all in at once.
    static void solveStand(Player& player, const Board& board) {
        player.settle();
        std::vector<const Element*> returning;
        // The level makes its lists anew when the program restarts; the elements in them stay the same.
        const ElementList answer = board.answer;
        for (const Element* tile : answer) {
            if (isKind(tile, 'n')) continue;
            if (isKind(tile, 'r'))
                returning.push_back(tile);
            else
                pressUpright(player, board, tile);
        }
        // The first of them goes in only when the second will come upright soon after; else it is pressed all the
        // same, springs out two seconds later and turns on from upright, and so meets the second at another moment.
        if (returning.size() == 1) pressUpright(player, board, returning[0]);
        for (int attempt = 0; returning.size() == 2 && attempt < 12 && !wasStamped(board.guard); ++attempt) {
            const Element *first = returning[0], *second = returning[1];
            pressUpright(player, board, first);
            if (toUpright(second) > 0.03f && toUpright(second) < 0.28f) {
                pressUpright(player, board, second);
                break;
            }
            player.waitUntil([&board, first] { return !isIn(board, first); }, "the tile has sprung out", 3);
        }
        player.waitUntil([&board] { return wasStamped(board.guard); }, "the stand is solved");
    }

    static const Board& board(int number) {
        static const std::array<Board, 7> all = boards();
        constexpr std::array numbers{1, 2, 4, 5, 7, 8, 9};
        return all[std::size_t(std::ranges::find(numbers, number) - numbers.begin())];
    }

    /// A stand's figure as rows of X for a tile pressed in and . for one left out; its cells are numbered from 1.
    template <std::size_t N>
    static std::string figureAnswer(const std::array<int, N>& cells, int count, int columns) {
        std::vector<int> in(std::size_t(count), 0);
        for (const int cell : cells) in[std::size_t(cell - 1)] = 1;
        return gridAnswer(in, columns);
    }

    static void standClue(Player& player, int number, Element* puzzle, Element* stone, std::string answer) {
        const std::string question =
            "The stand numbered " + std::to_string(number) +
            " in pips holds spinning tiles, each stopped by pressing it in. Which tiles must be in at once to open what "
            "it guards? Draw the rows, X for in and . for out.";
        player.clue({.question = question,
                     .puzzle = puzzle,
                     .shownIn = {stone},
                     .answer = std::move(answer),
                     .notes = {"t1level16Note1", "t1level16Note2"}});
    }

    /// Handles or rods by the notch that each must rest on, counted from the bottom.
    static std::string notchesAnswer(std::span<const float> stops, int notches, std::string_view what) {
        std::string answer;
        for (std::size_t k = 0; k < stops.size(); ++k)
            answer += std::string(answer.empty() ? "" : ", ") + std::string(what) + " " + std::to_string(k + 1) +
                      " on notch " + std::to_string(int(std::lround(stops[k] * float(notches - 1))) + 1);
        return answer + " (of " + std::to_string(notches) + ", counted from the bottom; numbered from the left)";
    }

    static void play(Player& player) {
        player.aside();
        player.tap(note1);

        // The portal's key lies over the south cleft, which no way crosses until the eighth stand lets its bridge down.
        player.expectOutOfReach(item_chestKeyPickup);

        player.quest(Quest::OpenBridge1);
        player.tap(left1Zoom);
        player.expectOutOfReach(item_chestKeyPickup);
        player.tap(left2Zoom);
        player.clue({.question = "Two handles ride up and down their grooves. Where must each rest to let the first "
                                 "bridge down?",
                     .puzzle = camLeft2,
                     .shownIn = {camLeft2},
                     .answer = notchesAnswer(bridge1Answer, 5, "handle")});
        player.slide(puzzle1BridgeHandle1, bridge1Answer[0]);
        player.slide(puzzle1BridgeHandle2, bridge1Answer[1]);
        player.waitUntil([] { return isAtEnd(puzzle1Bridge); }, "the first bridge is down");

        player.quest(Quest::SolveRot1);
        player.tap(puzzle1Zoom);
        player.expectOutOfReach(item_puzzle2BridgeKeyPickup);
        standClue(player, 1, camPuzzle1, camPuzzle1, figureAnswer(p1Answer, 25, StandColumns));
        solveStand(player, board(1));
        player.waitUntil([] { return isAtEnd(puzzle2BridgeKeyCover); }, "the case is open");

        player.quest(Quest::GetBridgeKey);
        player.tap(item_puzzle2BridgeKeyPickup);

        player.quest(Quest::UseBridgeKey);
        player.backTo(camLeft1);
        player.tap(frontLeverZoom);
        player.use(Items::Puzzle2BridgeKey, puzzle2BridgeKeyPlacement);
        player.slide(puzzle2BridgeKeyPlaced, 0.8f);
        player.waitUntil([] { return isAtEnd(puzzle2Bridge); }, "the second bridge is down");
        player.settle();

        player.quest(Quest::SolveRot2);
        player.backTo(camLeft1);
        standClue(player, 2, camPuzzle2, camPuzzle2, figureAnswer(p2Answer, 25, StandColumns));
        player.tap(leftForwardZoom, puzzle2Zoom);
        solveStand(player, board(2));

        player.quest(Quest::SolveRot4);
        player.backTo(camLeftForward);
        player.expectOutOfReach(item_rotButton1Pickup);
        standClue(player, 4, camPuzzle4, camPuzzle4, figureAnswer(p4Answer, 25, StandColumns));
        player.tap(puzzle4Zoom);
        solveStand(player, board(4));
        player.waitUntil([] { return isAtEnd(rotPuzzleHintLid); }, "the chest is open");

        player.quest(Quest::GetRotButtons);
        player.backTo(camLeftForward);
        player.tap(item_rotButton1Pickup, item_rotButton2Pickup);

        player.quest(Quest::SolveBridgePuzzle);
        player.backTo(camMain);
        player.tap(puzzleBridgeRightZoom);
        player.use(Items::RotButton1, rotButton1Placement);
        player.use(Items::RotButton2, rotButton2Placement);
        player.clue({.question =
                         "Three handles ride up and down their grooves beside the two turning buttons. Where must "
                         "each rest to let the right bridge down?",
                     .puzzle = camPuzzleBridgeRight,
                     .shownIn = {camLeftForward},
                     .answer = notchesAnswer(handlesAnswer, 3, "handle")});
        for (std::size_t k = 0; k < 3; ++k) player.slide(std::array{handle1, handle2, handle3}[k], handlesAnswer[k]);
        solveStand(player, board(9));
        player.waitUntil([] { return isAtEnd(bridgeRight); }, "the right bridge is down");
        player.settle();

        player.quest(Quest::SolveRot7);
        player.backTo(camMain);
        standClue(player, 7, camPuzzle7, camPuzzle7, figureAnswer(p7Answer, 25, StandColumns));
        player.tap(right1Zoom, puzzle7Zoom);
        solveStand(player, board(7));

        player.quest(Quest::GetBall);
        player.tap(item_ball);

        player.quest(Quest::SolveRot5);
        player.backTo(camRight1);
        standClue(player, 5, camPuzzle5, camPuzzle5, figureAnswer(p5Answer, 9, SmallStandColumns));
        player.tap(puzzle5Zoom);
        solveStand(player, board(5));

        player.quest(Quest::GetBallPlacement);
        player.tap(item_ballPlacement);

        player.aside();
        player.backTo(camRight1);
        player.tap(noteRock);
        player.waitUntil([] { return isAtEnd(noteRock); }, "the rock has rolled away");
        player.tap(note2);
        player.waitUntil([] { return isAtEnd(puzzle8Bridge); }, "the bridge to the eighth stand is down");
        player.settle();

        player.quest(Quest::SolveRot8);
        standClue(player, 8, camPuzzle8, camPuzzle8, figureAnswer(p8Answer, 25, StandColumns));
        player.tap(puzzle8Zoom);
        solveStand(player, board(8));
        player.waitUntil([] { return isAtEnd(puzzle8Cover); }, "the eighth case is open");

        player.quest(Quest::GetStick);
        player.tap(item_stick);

        player.quest(Quest::GetKey);
        player.backTo(camMain);
        player.tap(left1Zoom, leftLeftZoom, item_chestKeyPickup);

        // The stick, the cup and the ball go onto the third rod in that order, and the rods come close.
        player.quest(Quest::OpenPortalDoor);
        player.backTo(camMain);
        player.use(Items::Stick, rod3);
        player.use(Items::BallPlacement, rod3);
        player.use(Items::Ball, rod3);
        player.settle();
        player.pauseQuest();

        // The rods falling by a stop each open the flap by the stair first.
        player.aside();
        player.clue(
            {.question = "Four rods by the stair ride up and down. Where must each rest to open the box beside "
                         "the stair, over the third page?",
             .puzzle = camMain,
             .shownIn = {camStepsHint},
             .answer = notchesAnswer(rodsSecrets[0], 5, "rod") + "\nor: " + notchesAnswer(rodsSecrets[1], 5, "rod"),
             .notes = {"t1level16Note3"}});
        const std::array<std::pair<const Element*, const Element*>, 4> rods{
            {{rod1, rod1}, {rod2, rod2}, {rod3, stickPlaced}, {rod4, rod4}}};
        for (std::size_t k = 0; k < 4; ++k) player.slide(rods[k].first, rods[k].second, rodsSecrets[0][k]);
        player.waitUntil([] { return isAtEnd(flap); }, "the flap is open");
        player.settle();
        player.backTo(camMain);
        player.tap(frontStepsZoom, stepsHintZoom, note3);

        player.quest(Quest::OpenPortalDoor);
        player.backTo(camMain);
        player.clue({.question = "Where must each of the four rods by the stair rest to open the portal's door?",
                     .puzzle = camMain,
                     .shownIn = {camStepsButtons},
                     .answer = notchesAnswer(rodsAnswer, 5, "rod"),
                     .notes = {"t1level16Note3"}});
        player.tap(rod1);
        for (std::size_t k = 0; k < 4; ++k) player.slide(rods[k].first, rods[k].second, rodsAnswer[k]);
        player.waitUntil([] { return isAtEnd(portalDoor); }, "the portal's door is open");
        player.settle();

        player.quest(Quest::UseKey);
        player.backTo(camMain);
        player.tap(frontStepsZoom, stepsUpZoom, portalZoom);
        player.use(Items::Key, placeKey);
        player.tap(portal);
    }
};

} // namespace

template <>
void walkThrough<16>(Player& player) {
    Walkthrough16::play(player);
}

} // namespace tolvane
