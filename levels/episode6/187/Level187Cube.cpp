/*
 * Runs the cube whose sides each carry a pattern of nine tiles, edited through one shared set of
 * nine buttons. The handle decides which sides can be tapped, a tap selects one, and selectSide
 * moves the buttons to match its tiles. updateCube compares the patterns of all five sides every
 * frame and flips the portal once they fit.
 */
#include "levels/common/Mechanics.h"
#include "levels/episode6/187/Level187.h"

namespace tolvane {

// Side 2, for example, owns the nine tiles from 2 + 2 * 9 = 20 to 28.
Elements Level187::tilesOf(int side) {
    return Elements(I2TileList).subspan(FirstSideTile + side * SideTiles, SideTiles);
}

void Level187::initCube() {
    I2Selected = 0;
    setHighlight(I2TileList, TileShade);
    setHighlight(I2CubeSideList, TileShade);
    for (int side = 0; side < CubeSides; ++side) setVisible(tilesOf(side), false);
    I2CubeHint->repeatMode = RepeatMode::Repeat;
}

void Level187::selectSide(int side) {
    stampNow(I2CubeSideList[I2Selected], -4);
    stampAll(tilesOf(I2Selected), -4);
    I2Selected = side;
    stampNow(I2CubeSideList[side], 4);
    stampAll(tilesOf(side), 4);
    for (int i = 0; i < SideTiles; ++i) switchTo(I2ButtList[i], tilesOf(side)[i]->visible);
}

void Level187::tapCube() {
    // The tapped button has only just set off, so its position is still the old one: below 0.5
    // means it was off, and the tile now appears.
    if (const int button = toggleButtons(I2ButtList); button >= 0)
        tilesOf(I2Selected)[button]->visible = I2ButtList[button]->current < 0.5f;
    if (const int side = Elements(I2SideList).focusedIndex(); side >= 0 && side != I2Selected) selectSide(side);
}

void Level187::updateCube() {
    if (stampOnce(I2CubeSide0)) stampAll(tilesOf(0));
    snapReleased({I2Handle, I2HintHandle}, hotspots1);
    Empty->current = I2Handle->current;
    I2CubeHint->current = I2HintHandle->current * 0.5f;
    setUsable({I2Side0, I2Side1}, isAtStart(I2Handle));
    setUsable({I2Side2, I2Side3, I2Side4}, isAtEnd(I2Handle));

    // The two tiles that belong to no side count as well, so the solution needs them visible.
    bool solved = allVisible({I2Tile00, I2Tile01});
    for (int side = 0; side < CubeSides; ++side) solved &= visibleAs(tilesOf(side), I2Correct[side]);
    if (solved && stampOnce(PortalFlip, 0.5f, 1)) solveAndShow(Quest::SolvePuzzleI2, camPortalArea, 2.5f);
    zoomPortal->usable = isAtEnd(PortalFlip);

    // The buttons never work on a side that has turned away.
    if (I2Handle->focused) return;
    // Turning the handle to its start with side 3 selected falls back to side 0; with side 1
    // selected nothing changes.
    if (isAtStart(I2Handle) && I2Selected >= FirstBackSide) selectSide(0);
    if (isAtEnd(I2Handle) && I2Selected < FirstBackSide) selectSide(FirstBackSide);
}

} // namespace tolvane
