/*
 * Judges when each board of tiles is solved, and moves the tiles of the counter panels. In every
 * arrangement entry i is the slot on which tile i stands, and TileSwap::tileOn goes the other way.
 * A number panel is judged by its sums alone. On a counter panel a button starts a swap,
 * updateSwap sees it through, and arrival on a marked cell raises the moved tile's count. A solved
 * board opens a part of the scene, and a zoom that leads past a door becomes usable only when that
 * door has reached its end.
 */
#include "levels/episode6/190/Level190.h"

#include "levels/common/Mechanics.h"

#include <algorithm>
#include <numeric>

// The number panels, the counter panels and the cloner's tiles, which share one exchange of tiles.
namespace tolvane {

// Slots 0 to 3 may read 2, 3, 1, 2 (2+3=5, 1+2=3, 2-1=1, 3-2=1) or 3, 2, 2, 1 (3+2=5, 2+1=3,
// 3-2=1, 2-1=1).
const Level190::NumberPanel Level190::A1{
    {2, 3, 1, 2},
    {{'+', {0, 1}, 5}, {'+', {2, 3}, 3}, {'-', {0, 2}, 1}, {'-', {1, 3}, 1}},
};
const Level190::NumberPanel Level190::A2{
    {5, 3, 1, 2, 2, 1},
    {{'+', {0, 1}, 8}, {'+', {2, 3}, 3}, {'+', {4, 5}, 3}, {'-', {0, 2, 4}, 2}, {'-', {1, 3, 5}, 0}},
};
// The order of slots matters in a subtraction, as the first is the one taken from: with each tile
// in its own slot, {4, 2, 0} gives 8 - 2 - 4 = 2.
const Level190::NumberPanel Level190::A3{
    {4, 3, 2, 1, 8, 5},
    {{'-', {0, 1}, 1}, {'-', {2, 3}, 1}, {'-', {4, 5}, 3}, {'-', {4, 2, 0}, 2}, {'-', {5, 3, 1}, 1}},
};

// The last list holds the count that a tile on each cell must have; -1 can't be met, as counts
// start at 0. So tiles 1 and 2 must end on cells 0 and 1, in either order, with a count of 2 on
// cell 0 and 1 on cell 1.
const Level190::CounterPanel Level190::B1{2, {0, 1, 1, 0}, {3}, {2, 1, -1, -1}};
const Level190::CounterPanel Level190::B2{3, {0, 1, 0, 1, 0, 1, 0, 1, 0}, {4}, {2, -1, 2, -1, -1, -1, 1, -1, 1}};
// Seven tiles count and seven cells have a target of 0 or more, so the two blank tiles must end on
// cells 2 and 6.
const Level190::CounterPanel Level190::B3{3, {1, 1, 0, 1, 1, 1, 0, 1, 1}, {2, 6}, {2, 2, -1, 0, 2, 0, -1, 2, 2}};

namespace {

constexpr float SwapSpeed = 4;
/// The cloner's tiles stand in the place itself rather than in their table, so the way into the table is given in the
/// place's frame: its court faces east, and the tiles come out of it towards the west by their own depth, as tiles do
/// from any other board.
constexpr Vec3 ClonerDip = Vec3::right;

// Compares numbers, not tiles, so two tiles with the same number may stand in for each other.
bool addsUp(const Level190::NumberPanel& panel, std::span<const int> current) {
    const auto numberOn = [&](int slot) { return panel.numbers[TileSwap::tileOn(current, slot)]; };
    return std::ranges::all_of(panel.equations, [&](const Level190::Equation& equation) {
        int value = numberOn(equation.slots.front());
        for (int slot : std::span(equation.slots).subspan(1))
            value += equation.operation == '+' ? numberOn(slot) : -numberOn(slot);
        return value == equation.result;
    });
}

/// The cell to which a button leads; -1 at the edge.
int neighbour(int cell, int button, int width) {
    // A move button makes one of the two differences 1 or -1 and leaves the other 0. The reset
    // button would leave both at 0, so the caller deals with it first.
    const int down = (button == Level190::MoveDown) - (button == Level190::MoveUp);
    const int right = (button == Level190::MoveRight) - (button == Level190::MoveLeft);
    return cellBeside(cell, right, down, width, width);
}

} // namespace

void Level190::initPanels() {
    swap = {};
    I5Current = {2, 1, 0, 4, 3, 5, 7, 6};
    A1Current = {2, 3, 1, 0};
    A2Current = {2, 3, 5, 0, 4, 1};
    A3Current = {5, 2, 3, 4, 1, 0};
    TileSwap::arrange(I5TileList, I5Current);
    TileSwap::arrange(A1TileList, A1Current);
    TileSwap::arrange(A2TileList, A2Current);
    TileSwap::arrange(A3TileList, A3Current);
    for (const ElementList* tiles : {&I5TileList, &A1TileList, &A2TileList, &A3TileList})
        setHighlight(*tiles, TileShade);

    // The selected tile must be one that counts: tile 0 is blank on the first two panels. Taps
    // keep to this rule.
    B1Selected = B2Selected = 1;
    B3Selected = 0;
    for (const Counters& panel : counterPanels()) {
        std::iota(panel.current.begin(), panel.current.end(), 0);
        std::ranges::fill(panel.currentSum, 0);
        setHighlight(panel.buttons, ButtonGlow);
        for (std::size_t i = 0; i < panel.tiles.size(); ++i)
            if (panel.rules.values[i]) setHighlight(panel.tiles[i], TileShade);
    }
}

// Gathers each panel's rules, elements and state, so that one set of functions serves all three.
// Writing through a Counters, even a const one, changes the level's own arrangement, counts and
// selection.
std::array<Level190::Counters, 3> Level190::counterPanels() {
    return {{
        {B1, B1TileList, B1ButtonList, B1Current, B1CurrentSum, B1Selected},
        {B2, B2TileList, B2ButtonList, B2Current, B2CurrentSum, B2Selected},
        {B3, B3TileList, B3ButtonList, B3Current, B3CurrentSum, B3Selected},
    }};
}

void Level190::updateSwap() {
    const bool onCloner = Elements(I5TileList).indexOf(swap.swapElem1) >= 0;
    if (!swap.advance(SwapSpeed, onCloner ? ClonerDip : Vec3::down)) return;
    // Must come before finish, because countArrival reads the moved tile from the swap. A tile of
    // another board is found on none of the three panels and changes nothing.
    for (const Counters& panel : counterPanels()) countArrival(panel);
    swap.finish();
}

bool Level190::areClonerTilesInOrder() {
    // Only the place within a set matters, not which set. With eight tiles in two sets of four,
    // tile 1 is right on slot 1 and on slot 5.
    for (int tile = 0; tile < int(I5Current.size()); ++tile)
        if (I5Current[tile] % I5SetSize != tile % I5SetSize) return false;
    return true;
}

void Level190::updateNumberPanels() {
    if (addsUp(A1, A1Current)) openAndShow(PuzzleDoorA2, Quest::SolvePuzzleA1, camA1Cinema);
    zoomA2->usable = isAtEnd(PuzzleDoorA2);
    if (addsUp(A2, A2Current)) openAndShow(PuzzleDoorA3, Quest::SolvePuzzleA2, camA2Cinema);
    zoomA3->usable = isAtEnd(PuzzleDoorA3);
    // The sums are tested on every update, so the stamp hangs on the result of openAndShow and not
    // on the sums alone.
    if (addsUp(A3, A3Current) && openAndShow(I3Lock, Quest::SolvePuzzleA3, camA3Cinema)) stampNow(PlaneI3, 1, 1);
}

void Level190::tapCounterPanel(const Counters& panel) {
    const int tile = Elements(panel.tiles).focusedIndex();
    if (tile >= 0 && tile != panel.selected && panel.rules.values[tile])
        moveSelection(panel.tiles, panel.selected, tile);

    // No button works while a swap is under way, since a second move would overwrite it. Selecting
    // another tile is still possible then.
    const int button = swap.swapElem2 ? -1 : pressAnyButton(panel.buttons);
    if (button == ResetCounts)
        std::ranges::fill(panel.currentSum, 0);
    else if (button >= 0)
        moveSelectedTile(panel, neighbour(panel.current[panel.selected], button, panel.rules.width));
}

// Unlike a tile that is swapped by two taps, this one stays selected.
void Level190::moveSelectedTile(const Counters& panel, int cell) {
    // A move over the edge is ignored.
    if (cell < 0) return;
    const int displaced = TileSwap::tileOn(panel.current, cell);
    swap.swapElem1 = panel.tiles[panel.selected];
    swap.swapElem2 = panel.tiles[displaced];
    swap.swapElemDestPos1 = swap.swapElem2->gameObject->localPosition();
    swap.swapElemDestPos2 = swap.swapElem1->gameObject->localPosition();
    swap.swapTime = 0;
    // The arrangement changes when the move starts, the count only when it ends. Moving tile 1
    // from cell 1 to cell 3 turns {0, 1, 2, 3} into {0, 3, 2, 1}.
    std::swap(panel.current[panel.selected], panel.current[displaced]);
}

// A tile that is only pushed aside does not count.
void Level190::countArrival(const Counters& panel) {
    // Goes by the swap and not by the selection, which a tap may have changed during the move.
    const int tile = Elements(panel.tiles).indexOf(swap.swapElem1);
    if (tile < 0 || !panel.rules.values[tile] || panel.currentSum[tile] >= HighestCount) return;
    if (std::ranges::count(panel.rules.markedCells, panel.current[tile])) ++panel.currentSum[tile];
}

bool Level190::countsMatch(const Counters& panel) {
    for (std::size_t tile = 0; tile < panel.tiles.size(); ++tile)
        if (panel.rules.values[tile] && panel.currentSum[tile] != panel.rules.targets[panel.current[tile]])
            return false;
    // Blank tiles are passed over wherever they stand.
    return true;
}

void Level190::updateCounterPanels() {
    const auto panels = counterPanels();
    for (const Counters& panel : panels) stampOnce(panel.tiles[panel.selected]);
    const auto& [first, second, third] = panels;

    if (countsMatch(first)) openAndShow(PuzzleDoorB2, Quest::SolvePuzzleB1, camB1Cinema);
    zoomB2->usable = isAtEnd(PuzzleDoorB2);
    showCounts(first, {B1Tile1DotList, B1Tile2DotList});

    if (countsMatch(second)) openAndShow(PuzzleDoorB3, Quest::SolvePuzzleB2, camB2Cinema);
    zoomB3->usable = isAtEnd(PuzzleDoorB3);
    showCounts(second, {B2Tile1DotList, B2Tile3DotList, B2Tile5DotList, B2Tile7DotList});

    // The test of the counts has to stand first, or the stamp would be set before the puzzle is
    // solved.
    if (countsMatch(third) && stampOnce(BigPanelB3, 1, 0.5f)) solveQuest(Quest::SolvePuzzleB3);
    zoomI5->usable = isAtEnd(BigPanelB3);
    showCounts(third, {B3Tile0DotList, B3Tile1DotList, B3Tile3DotList, B3Tile4DotList, B3Tile5DotList, B3Tile7DotList,
                       B3Tile8DotList});
}

// The dot lists must come in the order of the tiles that count, one for each, because the pointer
// moves on only at such a tile.
void Level190::showCounts(const Counters& panel, std::initializer_list<Elements> dotsOfCountingTiles) {
    const Elements* dots = dotsOfCountingTiles.begin();
    for (std::size_t tile = 0; tile < panel.tiles.size(); ++tile) {
        if (!panel.rules.values[tile]) continue;
        for (int count = 0; count <= HighestCount; ++count) (*dots)[count]->visible = count == panel.currentSum[tile];
        ++dots;
    }
}

} // namespace tolvane
