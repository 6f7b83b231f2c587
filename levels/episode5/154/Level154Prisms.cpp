#include "levels/episode5/154/Level154.h"

#include "levels/common/Elements.h"
#include "levels/common/PushButtons.h"

#include <algorithm>

namespace tolvane {
namespace {

constexpr float ButtonSpeed = 4, ChooseSpeed = 4;
/// A prism turns at 300 degrees a second and glides at 0.07 a second to its cell.
constexpr float PrismTurn = 300.0f / 90, PrismGlide = 0.07f;
constexpr int Left = 0, Up = 1, Down = 2, Right = 3;

/// The cell that a button walks a prism to, or -1 where the grid's edge stops it.
int stepFrom(int cell, int button, int width) {
    const int column = cell % width, row = cell / width;
    switch (button) {
    case Left: return column == 0 ? -1 : cell - 1;
    case Up: return row == 0 ? -1 : cell - width;
    case Down: return row == width - 1 ? -1 : cell + width;
    case Right: return column == width - 1 ? -1 : cell + 1;
    default: return -1;
    }
}

} // namespace

Level154::Grid Level154::gridB1() {
    return {2,   B1Tile_List, B1Button_List, {B1Prism}, {&B1PuzzleCurrentPos}, {&B1PuzzleCurrentRot},
            {1}, B1Solved,    B2SlabDoorL};
}

Level154::Grid Level154::gridB2() {
    return {3,
            B2Tile_List,
            B2Button_List,
            {B2Prism_0, B2Prism_1},
            {&B2PuzzleCurrentPos0, &B2PuzzleCurrentPos1},
            {&B2PuzzleCurrentRot0, &B2PuzzleCurrentRot1},
            {1, 3},
            B2Solved,
            B3SlabDoorL};
}

Level154::Grid Level154::gridB3() {
    return {3,
            B3Tile_List,
            B3Button_List,
            {B3Prism_0, B3Prism_1, B3Prism_2},
            {&B3PuzzleCurrentPos0, &B3PuzzleCurrentPos1, &B3PuzzleCurrentPos2},
            {&B3PuzzleCurrentRot0, &B3PuzzleCurrentRot1, &B3PuzzleCurrentRot2},
            {1, 3, 3},
            B3Solved,
            LeverHolderDoor};
}

bool Level154::isSolved(const Grid& grid) {
    for (std::size_t p = 0; p < grid.prisms.size(); ++p) {
        const Stand stand{*grid.cell[p], *grid.turns[p]};
        if (std::ranges::find(grid.solved, stand) == grid.solved.end()) return false;
    }
    return true;
}

// A tap on a prism chooses it, or lets it go, and lets the grid's others go. A button, tapped at rest, walks the chosen
// prism a cell its way and turns it, unless the edge or another prism stands in the way.
void Level154::tapGrid(const Grid& grid) {
    for (std::size_t p = 0; p < grid.prisms.size(); ++p) {
        Element* prism = grid.prisms[p];
        if (prism->focused) {
            stampNow(prism, prism->current < 0.5f ? ChooseSpeed : -ChooseSpeed);
            for (Element* other : grid.prisms)
                if (other != prism) stampNow(other, -ChooseSpeed);
        }
        for (int b = 0; b < int(grid.buttons.size()); ++b) {
            if (!pressButton(grid.buttons[std::size_t(b)], ButtonSpeed) || !closeEnough(prism->current, 1)) continue;
            const int next = stepFrom(*grid.cell[p], b, grid.width);
            if (next < 0) continue;
            const bool taken = std::ranges::any_of(grid.cell, [next](const int* cell) { return *cell == next; });
            if (taken) continue;
            *grid.cell[p] = next;
            *grid.turns[p] = (*grid.turns[p] + grid.turnsPerMove[p]) % 4;
        }
    }
}

// The prisms glide and turn to what the buttons made of them; a grid solved opens the next once.
void Level154::runGrid(const Grid& grid, int number) {
    springBack(grid.buttons, ButtonSpeed);
    for (std::size_t p = 0; p < grid.prisms.size(); ++p) {
        Element* prism = grid.prisms[p];
        moveTowardsLocalRotation(prism, {0, float(*grid.turns[p]) * -90, 0}, PrismTurn);
        moveTowardsLocalPosition(prism, grid.cells[std::size_t(*grid.cell[p])], PrismGlide);
    }
    if (!isSolved(grid) || wasStamped(grid.door)) return;
    switch (number) {
    case 1:
        stampAll({B2SlabDoorL, B2SlabDoorR}, 1, 1);
        zoomB2->usable = true;
        solveQuest(Quest::SolvePuzzleB1);
        CameraControls::showActionCamera(camB1Cinema, 1.5f, 0.5f, 0.5f);
        break;
    case 2:
        stampAll({B3SlabDoorL, B3SlabDoorR}, 1, 1);
        zoomB3->usable = true;
        solveQuest(Quest::SolvePuzzleB2);
        CameraControls::showActionCamera(camB2Cinema, 1.5f, 0.5f, 0.5f);
        break;
    default:
        stampNow(LeverHolderDoor, 1, 0.5f);
        CannonLeverPickUp->usable = true;
        break;
    }
}

} // namespace tolvane
