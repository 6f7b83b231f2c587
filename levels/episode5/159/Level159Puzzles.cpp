#include "levels/episode5/159/Level159.h"

#include "levels/common/Elements.h"

#include <algorithm>
#include <array>
#include <span>

namespace tolvane {
namespace {

/// Buttons and lights go down and come up, or on and off, in a quarter of a second; the panels' solved lights in a
/// fifth.
constexpr float ButtonSpeed = 4, SolvedLightSpeed = 5;

bool at(const Element* element, float value) {
    return LevelBase::closeEnough(element->current, value);
}

bool listed(std::span<const int> table, int value) {
    return std::ranges::find(table, value) != table.end();
}

/// Every element at 1 exactly where the table names it: one on its way counts as dark.
bool litExactly(const ElementList& elements, std::span<const int> named) {
    for (std::size_t i = 0; i < elements.size(); ++i)
        if (at(elements[i], 1) != listed(named, int(i))) return false;
    return true;
}

struct LinePanel {
    const ElementList& buttons;
    const ElementList& lasers;
    Element* highlight;
    const Level159::Lines& lines;
    std::span<const int> correct;
};

std::array<LinePanel, 3> linePanels() {
    using L = Level159;
    return {{{L::A1ButtonList, L::A1LaserList, L::A1Highlight, L::A1PuzzleLines, L::A1PuzzleCorrect},
             {L::A2ButtonList, L::A2LaserList, L::A2Highlight, L::A2PuzzleLines, L::A2PuzzleCorrect},
             {L::A3ButtonList, L::A3LaserList, L::A3Highlight, L::A3PuzzleLines, L::A3PuzzleCorrect}}};
}

/// The first of the buttons that stands away from `value`'s test, and the last one after it, or -1.
std::pair<int, int> pairOf(const ElementList& buttons, bool (*counts)(const Element*)) {
    int first = -1, second = -1;
    for (std::size_t b = 0; b < buttons.size(); ++b) {
        if (!counts(buttons[b])) continue;
        if (first < 0)
            first = int(b);
        else
            second = int(b);
    }
    return {first, second};
}

struct IslandGrid {
    const ElementList& cells;
    Element* reset;
    Element* lock;
    Element* pickup;
    std::span<const int> correct;
    int width;
};

std::array<IslandGrid, 3> islandGrids() {
    using L = Level159;
    return {{{L::F1HighlightList, L::F1Reset, L::handleF1Lock, L::HandleF1Pickup, L::F1PuzzleCorrect, L::F1Width},
             {L::F2HighlightList, L::F2Reset, L::handleF2Lock, L::HandleF2Pickup, L::F2PuzzleCorrect, L::F2Width},
             {L::F3HighlightList, L::F3Reset, L::handleF3Lock, L::HandleF3Pickup, L::F3PuzzleCorrect, L::F3Width}}};
}

struct CliffGrid {
    const ElementList& cells;
    Element* lock;
    Element* pickup;
    Element* elevatorReset;
    std::span<const int> columns;
    std::span<const int> rows;
};

static_assert(std::size(Level159::C3PuzzleCorrectCol) <= 4 && std::size(Level159::C3PuzzleCorrectRow) <= 4);

std::array<CliffGrid, 3> cliffGrids() {
    using L = Level159;
    return {{{L::C1HighlightList, L::handleC1Lock, L::HandleC1Pickup, L::elevatorC1Reset, L::C1PuzzleCorrectCol,
              L::C1PuzzleCorrectRow},
             {L::C2HighlightList, L::handleC2Lock, L::HandleC2Pickup, L::elevatorC2Reset, L::C2PuzzleCorrectCol,
              L::C2PuzzleCorrectRow},
             {L::C3HighlightList, L::handleC3Lock, L::HandleC3Pickup, L::elevatorC3Reset, L::C3PuzzleCorrectCol,
              L::C3PuzzleCorrectRow}}};
}

/// A solved grid's lock opens half a second later, and frees its crank.
void openLock(Element* lock, Element* pickup) {
    if (LevelBase::wasStamped(lock)) return;
    LevelBase::stampNow(lock, 1, 0.5f);
    pickup->usable = true;
}

} // namespace

// A line panel: a tap presses a button, and a tap on a second one switches the line between the two, if there is one.
// The pair then springs back, and taps wait until both are up again.
void Level159::tapLinePanels() {
    for (const LinePanel& panel : linePanels()) {
        auto [first, second] = pairOf(panel.buttons, [](const Element* button) { return !at(button, 0); });
        for (std::size_t k = 0; k < panel.buttons.size(); ++k) {
            Element* button = panel.buttons[k];
            if (!button->focused || wasStamped(panel.highlight)) continue;
            if (first < 0) {
                stampNow(button, ButtonSpeed);
            } else if (first != int(k) && second < 0) {
                stampNow(button, ButtonSpeed);
                for (std::size_t l = 0; l < panel.lines.size(); ++l) {
                    const auto [a, b] = panel.lines[l];
                    if ((a == first && b == int(k)) || (b == first && a == int(k))) {
                        Element* laser = panel.lasers[l];
                        stampNow(laser, laser->current < 0.5f ? ButtonSpeed : -ButtonSpeed);
                    }
                }
                second = int(k);
            } else if (second < 0 && first == int(k)) {
                stampNow(button, -ButtonSpeed);
            }
        }
    }
}

void Level159::runLinePanels() {
    for (const LinePanel& panel : linePanels()) {
        const auto [first, second] = pairOf(panel.buttons, [](const Element* button) { return at(button, 1); });
        if (first >= 0 && second >= 0) {
            stampNow(panel.buttons[std::size_t(first)], -ButtonSpeed);
            stampNow(panel.buttons[std::size_t(second)], -ButtonSpeed);
        }
    }
    const auto panels = linePanels();
    bool matched[3];
    for (std::size_t p = 0; p < 3; ++p) matched[p] = litExactly(panels[p].lasers, panels[p].correct);
    if (matched[0] && !wasStamped(A1Highlight)) stampNow(A1Highlight, SolvedLightSpeed);
    if (matched[1] && !wasStamped(A2Highlight)) stampNow(A2Highlight, SolvedLightSpeed);
    if (matched[2]) {
        if (!wasStamped(A3Highlight)) stampNow(A3Highlight, SolvedLightSpeed);
        if (matched[0] && matched[1] && !wasStamped(StoneDoor)) {
            stampNow(StoneDoor, 1, 1);
            zoomPathway->usable = true;
            solveQuest(Quest::SolvePuzzleSetA);
            CameraControls::showActionCamera(camStoneDoor, 2, 0, 0.5f);
        }
    }
    for (const LinePanel& panel : panels)
        for (Element* laser : panel.lasers) laser->visible = !at(laser, 0);
}

bool Level159::underBlocker(int grid, int cell) {
    if (grid == 1) return cell == F2PuzzleCurrent[F2Blocker];
    if (grid == 2)
        return std::ranges::any_of(F3Blockers, [cell](int blocker) { return cell == F3PuzzleCurrent[blocker]; });
    return false;
}

// An island grid: a tap lights the cells around the tapped one and never darkens any; only the reset does.
void Level159::tapIslands() {
    const auto grids = islandGrids();
    for (std::size_t g = 0; g < grids.size(); ++g) {
        const IslandGrid& grid = grids[g];
        const int width = grid.width;
        for (std::size_t j = 0; j < grid.cells.size(); ++j) {
            if (!grid.cells[j]->focused || wasStamped(grid.lock)) continue;
            for (const auto& [dx, dy] : IslandPuzzleOffsets) {
                const int column = int(j) % width + dx, row = int(j) / width + dy;
                if (column < 0 || column >= width || row < 0 || row >= IslandRows) continue;
                const int cell = column + width * row;
                if (!underBlocker(int(g), cell)) stampNow(grid.cells[std::size_t(cell)], ButtonSpeed);
            }
        }
        if (grid.reset->focused && at(grid.reset, 0)) {
            stampNow(grid.reset, ButtonSpeed);
            stampAll(grid.cells, -ButtonSpeed);
        }
        if (wasStamped(grid.lock)) continue;
        // Only a blocker is picked first; it trades places with any tile of its grid.
        if (g == 1) swap.tap(F2TileList, F2PuzzleCurrent, {.mayPick = [](int tile) { return tile == F2Blocker; }});
        if (g == 2)
            swap.tap(F3TileList, F3PuzzleCurrent,
                     {.mayPick = [](int tile) { return tile == F3Blockers[0] || tile == F3Blockers[1]; }});
    }
    // The pad home sends the cranks, and with them the ferries, back to their landings.
    if (zoomFerryReturn->focused)
        for (Element* crank : {HandleF1Placed, HandleF2Placed, HandleF3Placed}) stateSet(crank, 0, true);
}

void Level159::runIslands() {
    const auto grids = islandGrids();
    for (std::size_t g = 0; g < grids.size(); ++g) {
        const IslandGrid& grid = grids[g];
        if (at(grid.reset, 1)) stampNow(grid.reset, -ButtonSpeed);
        if (litExactly(grid.cells, grid.correct)) openLock(grid.lock, grid.pickup);
        // With nothing picked only the blockers answer a tap; the cells under the tiles take the rest.
        if (g == 1) {
            setUsable(F2TileList, swap.isPicked());
            F2Tile12->usable = true;
        }
        if (g == 2) {
            setUsable(F3TileList, swap.isPicked());
            setUsable({F3Tile15, F3Tile16}, true);
        }
    }
}

// A cliff grid: a tap switches one cell; the grid is solved by how many cells each column and each row holds lit.
void Level159::tapCliffs() {
    for (const CliffGrid& grid : cliffGrids()) {
        if (!wasStamped(grid.lock))
            for (Element* cell : grid.cells)
                if (cell->focused) stampNow(cell, cell->current < 0.5f ? ButtonSpeed : -ButtonSpeed);
        if (grid.elevatorReset->focused && at(grid.elevatorReset, 0)) stampNow(grid.elevatorReset, 2);
    }
    // The pad home lets all three elevators down at once.
    if (zoomCliffReturn->focused)
        for (Element* elevator : elevatorCList) stateSet(elevator, 0, true);
}

void Level159::runCliffChecks() {
    for (const CliffGrid& grid : cliffGrids()) {
        // Counted in place, the widest grid being four by four, so that a frame asks the heap for nothing.
        const std::size_t width = grid.columns.size();
        std::array<int, 4> columnCounts{}, rowCounts{};
        const std::span<int> columns(columnCounts.data(), width), rows(rowCounts.data(), grid.rows.size());
        for (std::size_t g = 0; g < grid.cells.size(); ++g) {
            if (!at(grid.cells[g], 1)) continue;
            ++columns[g % width];
            ++rows[g / width];
        }
        if (std::ranges::equal(columns, grid.columns) && std::ranges::equal(rows, grid.rows))
            openLock(grid.lock, grid.pickup);
    }
}

// A crank let go past half a turn finishes it, and one let go short of it turns back; the ferry rides with it.
void Level159::runFerries() {
    Element* const cranks[] = {HandleF1Placed, HandleF2Placed, HandleF3Placed};
    Element* const arrivals[] = {zoomFerryIsland2, zoomFerryIsland3, zoomFerryIsland4};
    for (std::size_t f = 0; f < 3; ++f) {
        Element* crank = cranks[f];
        if (!crank->focused) moveTowardsHotspot(crank, pickHotspot(crank, hotspots1), LevelTime::deltaTime);
        stateSet(FerryList[f], crank->current, true);
        arrivals[f]->usable = at(FerryList[f], 1);
    }
}

// A pump handle springs back up when let go; the elevator sinks while its reset is held down, and the reset comes
// back up once the elevator is at the bottom.
void Level159::runElevators() {
    Element* const pumps[] = {handleC1Placed, handleC2Placed, handleC3Placed};
    Element* const resets[] = {elevatorC1Reset, elevatorC2Reset, elevatorC3Reset};
    Element* const arrivals[] = {zoomCliffLvl1, zoomCliffLvl2, zoomCliffLvl3};
    for (std::size_t c = 0; c < 3; ++c) {
        Element* pump = pumps[c];
        Element* elevator = elevatorCList[c];
        if (!pump->focused) {
            moveTowardsHotspot(pump, hotspots1[0], 2 * LevelTime::deltaTime);
            pump->commited = pump->current;
        }
        if (at(resets[c], 1)) stateOffset(elevator, -0.5f * LevelTime::deltaTime, true);
        if (at(resets[c], 1) && at(elevator, 0)) stampNow(resets[c], -2);
        arrivals[c]->usable = at(elevator, 1);
    }
}

// While an elevator or a ferry is away from its foot, the way back out of its view is shut: the way on is the next
// level or island. Elsewhere the lock that a pad set is lifted a second after the jump.
void Level159::runCameraStack() {
    Element* const view = CameraControls::getCurrentCamera();
    if (view == camCliffs || view == camFerry) return CameraControls::unlockCameraStackLimit();
    const std::pair<Element*, Element*> rides[] = {
        {camCliffElevator1, elevatorC1},
        {camCliffElevator2, elevatorC2},
        {camCliffElevator3, elevatorC3},
        {camFerry1, Ferry1},
        {camFerry2, Ferry2},
        {camFerry3, Ferry3},
    };
    for (const auto& [camera, ride] : rides) {
        if (view != camera) continue;
        if (at(ride, 0))
            CameraControls::unlockCameraStackLimit();
        else
            CameraControls::limitCameraStackFromHere();
        return;
    }
    if (LevelTime::time > teleportTime + 1) CameraControls::unlockCameraStackLimit();
}

} // namespace tolvane
