/*
 * Runs three grids whose cells are lit by dialling a row and a column, and a turntable that brings
 * the chosen grid round. A released dial stores its line, and the next update turns a complete
 * pair into one lit cell. A solved grid lights the selector lamp of the next, and the third moves
 * the slab that frees a key piece. Dials have to be read on release, before returnGridControls
 * handles them.
 */
#include "levels/episode6/189/Level189.h"

#include "levels/common/Mechanics.h"

#include <algorithm>

namespace tolvane {
namespace {

constexpr int C1Readings[] = {3, 5}, C2Readings[] = {4, 6, 2}, C3Readings[] = {5, 7, 1, 3};
constexpr int C1Correct[] = {1, 0, 0, 1};
constexpr int C2Correct[] = {0, 0, 1, 1, 1, 0, 0, 0, 1};
constexpr int C3Correct[] = {0, 1, 0, 0, 0, 0, 0, 1, 1, 0, 1, 0, 0, 1, 0, 0};
constexpr int Stands = 3;

} // namespace

// The members are references, so even a const grid writes C1Selected0 and its siblings, and sees
// the element pointers as they are at the time of use.
const Level189::DialGrid Level189::dialGrids[] = {
    {C1Rotator, C1Button, C1HighlightList, C1HintList, C1Selected0, C1Selected1, C1Readings, C1Correct},
    {C2Rotator, C2Button, C2TileList, C2HintList, C2Selected0, C2Selected1, C2Readings, C2Correct},
    {C3Rotator, C3Button, C3TileList, C3HintList, C3Selected0, C3Selected1, C3Readings, C3Correct},
};

int Level189::getRotatorIndex(const ConstraintState* state, HotspotSpan hotspots) {
    // A dial at -0.375 points the same way as one at 0.625 and is read as stop 5 of eight. The
    // sign is lost here, so the caller has to test it separately.
    const ConstraintState onCircle{.commited = state->commited < 0 ? state->commited + 1 : state->commited};
    return pickHotspotIndex(&onCircle, hotspots);
}

void Level189::initDialGrids() {
    for (const DialGrid& grid : dialGrids) {
        grid.row = grid.column = -1;
        setHighlight(grid.cells, TileShade);
        setHighlight(grid.hints, TileShade);
        setHighlight(grid.resetButton, ButtonGlow);
        CameraControls::setElementAxis(grid.dial, Vec3::up, RepeatMode::Clamp, -1);
    }
    CTarget = turntableStops[0];
    setHighlight(CSelectHighlightList, TileShade);
    setAxis(CSelectRotator, Vec3::up, RepeatMode::Repeat);
}

// A counter-clockwise turn chooses a row, and a clockwise one a column.
void Level189::dragGridDials(InteractionEventType type) {
    for (const DialGrid& grid : dialGrids) {
        if (!grid.dial->focused) continue;
        dragRotate(type, grid.dial);
        if (type != InteractionEventType::DragEnd) continue;
        const auto line = std::ranges::find(grid.readings, getRotatorIndex(grid.dial, hotspots8));
        // A stop outside the readings leaves the earlier choice standing. On the first grid, 0.375
        // is stop 3 and sets row 0, while -0.375 is stop 5 and sets column 1.
        if (line != grid.readings.end())
            (grid.dial->current > 0 ? grid.row : grid.column) = int(line - grid.readings.begin());
    }
    if (CSelectRotator->focused) dragRotate(type, CSelectRotator);
}

void Level189::tapResetButton(const DialGrid& grid) {
    if (!pressButton(grid.resetButton)) return;
    grid.row = grid.column = -1;
    stampAll(grid.cells, -4);
}

void Level189::returnGridControls() {
    for (const DialGrid& grid : dialGrids) {
        springBack(grid.resetButton);
        returnReleased(grid.dial);
    }
}

// The selector takes only a stand whose lamp is lit.
void Level189::updateTurntable() {
    if (!wasStamped(C1Highlight0)) stampNow(CSelectHighlight0);
    if (!CSelectRotator->focused) {
        snapToHotspot(CSelectRotator, hotspots3, 2);
        const int stand = pickHotspotIndex(CSelectRotator, hotspots3) % Stands;
        // The comparison with CTarget keeps the camera from being shown again in every frame for a
        // stand that is already chosen.
        if (isAtEnd(CSelectHighlightList[stand]) && CTarget != turntableStops[stand]) {
            CTarget = turntableStops[stand];
            CameraControls::showActionCamera(camCSelectorCinema, 1.5f);
        }
    }
    stateTowards(BRotator, CTarget, 0.3f);

    for (int stand = 0; stand < Stands; ++stand) {
        Element* lamp = CSelectHighlightList[stand];
        lamp->visible = !isAtStart(lamp);
        CSelectHighlightList[Stands + stand]->visible = !lamp->visible;
    }
}

/// Returns whether the grid shows its pattern.
bool Level189::updateDialGrid(const DialGrid& grid) {
    const int size = int(grid.readings.size());
    for (int line = 0; line < size; ++line) {
        switchTo(grid.hints[line], line == grid.row);
        switchTo(grid.hints[size + line], line == grid.column);
    }
    // Both lines are needed, in either order. Row 1 and column 2 in a grid of three light cell 1 *
    // 3 + 2 = 5, and clearing the pair makes the next cell start afresh.
    if (grid.row >= 0 && grid.column >= 0) {
        stampNow(grid.cells[grid.row * size + grid.column]);
        grid.row = grid.column = -1;
    }
    // A wanted cell counts only when its light has reached the end, and a single wrongly lit cell
    // spoils the pattern.
    return std::ranges::equal(grid.cells, grid.correct,
                              [](const Element* cell, int lit) { return isAtEnd(cell) == (lit == 1); });
}

void Level189::updateSideC() {
    updateTurntable();
    if (updateDialGrid(dialGrids[0])) openAndShow(CSelectHighlight1, Quest::SolvePuzzleC1, camCcinema);
    if (updateDialGrid(dialGrids[1])) openAndShow(CSelectHighlight2, Quest::SolvePuzzleC2, camCcinema);
    if (updateDialGrid(dialGrids[2])) stampOnce(PuzzleSlabC1, 1, 0.5f);
    PortalKeyPartPickup0->usable = isAtEnd(PuzzleSlabC1);
}

} // namespace tolvane
