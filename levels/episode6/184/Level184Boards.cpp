/*
 * Defines the weights and rules of six tile boards, sets up their tiles and turns a solved board
 * into an opened way. Taps go through the shared swap, which works on a board's Current array, and
 * updateBoards then judges that array in each frame. Pickups and zooms wait until the stamped
 * element has reached its end.
 */
#include "levels/common/Mechanics.h"
#include "levels/episode6/184/Level184.h"

#include <algorithm>
#include <numeric>

// The six boards of weighted tiles.
namespace tolvane {
namespace {

constexpr int Tray = Level184::Board::Tray;

} // namespace

const Level184::Board Level184::I1Board{{3, 4, 2, 1}, {0, 1, 2, 3}, {{0, 1}, {1, 2}, {2, 3}}};
// The four weightless tiles start in the groups and the heavy ones in the tray. Since each group
// needs a sum above 0, all four heavy tiles must be brought in. Sums of 3, 5, 4 and 6 would solve
// it.
const Level184::Board Level184::I2Board{
    {0, 0, 0, 0, 3, 4, 5, 6}, {0, 1, 2, 3, Tray, Tray, Tray, Tray}, {{0, 1}, {2, 1}, {2, 3}}};
const Level184::Board Level184::I3Board{{3, 4, 5, 6}, {0, 1, 2, 3}, {{1, 0}, {1, 3}, {2, 3}, {2, 0}}};
const Level184::Board Level184::A1Board{{3, 1, 2, 4}, {0, 1, 2, 3}, {{1, 0}, {3, 1}, {2, 3}}};
const Level184::Board Level184::A2Board{
    {2, 2, 2, 2, 3, 1, 3, 3}, {0, 0, 1, 1, 2, 2, 3, 3}, {{0, 1}, {3, 1}, {3, 2}, {0, 2}}};
// In the starting order groups 0 to 3 weigh 6, 8, 9 and 8. Only the second comparison fails,
// because 8 is not less than 8.
const Level184::Board Level184::A3Board{{1, 2, 2, 2, 2, 1, 3, 1, 3, 3, 3, 2, 2, 1, 2, 1},
                                        {0, 0, 1, 1, 0, 0, 1, 1, 2, 2, 3, 3, 2, 2, 3, 3},
                                        {{0, 1}, {1, 3}, {3, 2}}};

bool Level184::Board::isSolvedBy(std::span<const int> slotOfTile) const {
    int sums[Groups] = {};
    for (std::size_t tile = 0; tile < weights.size(); ++tile)
        if (const int group = groupOfSlot[slotOfTile[tile]]; group != Tray) sums[group] += weights[tile];
    // The first test rejects a group left empty or holding only weightless tiles, even where the
    // comparisons would allow it.
    return std::ranges::min(sums) > 0 &&
           std::ranges::all_of(rule, [&](Comparison pair) { return sums[pair.lighter] < sums[pair.heavier]; });
}

void Level184::initBoards() {
    swap = {};
    I1Current = A1Current = {0, 1, 2, 3};
    I2Current = {0, 1, 2, 3, 4, 5, 6, 7};
    I3Current = {0, 3, 2, 1};
    A2Current = {4, 1, 2, 3, 0, 5, 6, 7};
    std::iota(A3Current.begin(), A3Current.end(), 0);
    for (const ElementList* tiles : {&I1TileList, &I3TileList, &A1TileList, &A2TileList, &A3TileList}) {
        setActivateSound(*tiles, AudioLib::T6_button);
        setHighlight(*tiles, TileShade);
    }
    setActivateSound(I2TileList, AudioLib::T6_button);
    setHighlight({I2Tile4, I2Tile5, I2Tile6, I2Tile7}, TileShade);
    // A2 and I3 are the boards that do not start with each tile in the slot of its own number, so
    // their tiles must be moved to match.
    TileSwap::arrange(A2TileList, A2Current);
    TileSwap::arrange(I3TileList, I3Current);
}

void Level184::tapBoards() {
    // The element passed with each board is the one that updateBoards stamps when that board is
    // solved, so the two must be changed together.
    swap.tap(I3TileList, I3Current, PuzzleSlabI3);
    swap.tap(A1TileList, A1Current, B1Lock0);
    swap.tap(A2TileList, A2Current, PuzzleDoorA3);
    swap.tap(A3TileList, A3Current, TollGate0);
    swap.tap(I2TileList, I2Current, PuzzleSlabI2, I2Board.weights);
    swap.tap(I1TileList, I1Current, DoorI1);
}

void Level184::updateBoards() {
    if (I3Board.isSolvedBy(I3Current)) stampOnce(PuzzleSlabI3, 1, 0.5f);
    PortalKeyPickup->usable = isAtEnd(PuzzleSlabI3);

    if (A1Board.isSolvedBy(A1Current) && stampOnce(B1Lock0, 1, 1)) {
        stampNow(B1Lock1, 1, 1);
        solveAndShow(Quest::SolvePuzzleA1, camA1Cinema);
    }
    // B1Lock0 is moved by board A1 and opens the way to A2, despite its name.
    zoomA2Cross->usable = isAtEnd(B1Lock0);

    if (A2Board.isSolvedBy(A2Current)) openAndShow(PuzzleDoorA3, Quest::SolvePuzzleA2, camA2Cinema);
    zoomA3->usable = isAtEnd(PuzzleDoorA3);

    if (A3Board.isSolvedBy(A3Current) && stampOnce(TollGate0, 1, 1)) {
        stampNow(TollGate1, 1, 1);
        solveAndShow(Quest::SolvePuzzleA3, camA3Cinema);
    }

    if (I2Board.isSolvedBy(I2Current)) stampOnce(PuzzleSlabI2, 1, 0.5f);
    BatteryPickup1->usable = isAtEnd(PuzzleSlabI2);

    if (I1Board.isSolvedBy(I1Current) && stampOnce(DoorI1, 1, 0.5f)) solveQuest(Quest::SolvePuzzleI1);
    zoomI2Cross->usable = isAtEnd(DoorI1);
}

} // namespace tolvane
