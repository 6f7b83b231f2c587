/*
 * Runs the three marker stands. initStands builds stands out of references to the static positions
 * and ranges, taps change those, and updateStand lights the tiles round the markers and opens a
 * door when they match the solution. openNoteSlab compares the same tiles with a second pattern,
 * which the stands must show together. initStands has to come first, because all_of over an empty
 * stands is true and would raise the slab.
 */
#include "levels/episode6/175/Level175.h"

#include "levels/common/Mechanics.h"

#include <algorithm>

namespace tolvane {
namespace {

constexpr float GlideSpeed = 0.6f;
constexpr float FadeSpeed = 2;

} // namespace

void Level175::initStands() {
    A1CurrentPos0 = 10;
    A2CurrentPos0 = 10;
    A2CurrentPos1 = 14;
    A3CurrentPos0 = 21;
    A3CurrentPos1 = 22;
    A3CurrentPos2 = 23;
    const std::vector<Marker> first{{A1CurrentPos0, A1CurrentRange0, A1Mover, A1MoverI, A1MoverII}};
    const std::vector<Marker> second{{A2CurrentPos0, A2CurrentRange0, A2Mover_0, A2Mover0_0, A2Mover0_1},
                                     {A2CurrentPos1, A2CurrentRange1, A2Mover_1, A2Mover1_0, A2Mover1_1}};
    const std::vector<Marker> third{{A3CurrentPos0, A3CurrentRange0, A3Mover_0, A3Mover0_0, A3Mover0_1},
                                    {A3CurrentPos1, A3CurrentRange1, A3Mover_1, A3Mover1_0, A3Mover1_1},
                                    {A3CurrentPos2, A3CurrentRange2, A3Mover_2, A3Mover2_0, A3Mover2_1}};
    stands = std::vector<Stand>{
        {grids[0], A1Tile_List, A1Button_List, first, A1Selected, Room2Door, camA1Cinema, zoomRoom2,
         Quest::TurnDisc_SolvePuzzleA1},
        {grids[1], A2Tile_List, A2Button_List, second, A2Selected, A3Door, camA2Cinema, zoomA3, Quest::SolvePuzzleA2},
        {grids[2], A3Tile_List, A3Button_List, third, A3Selected, RoofDoor, camA3Cinema, zoomRoof,
         Quest::SolvePuzzleA3},
    };

    for (const Stand& stand : stands) {
        stand.selected = 0;
        for (const Marker& marker : stand.markers) marker.range = 0;
        setHighlight(stand.buttons, ButtonGlow);
        setHighlight(stand.tiles, TileShade);
    }
    setHighlight(A2Mover_List, TileShade);
    setHighlight(A3Mover_List, TileShade);
    // These two start at their end state; the doors that the stands open are Room2Door, A3Door and
    // RoofDoor.
    stateSet(A1Door, 1);
    stateSet(A2Door, 1);
}

void Level175::updateStand(const Stand& stand) {
    if (stand.markers.size() > 1) stampOnce(stand.markers[0].mover);
    springBack(stand.buttons);
    for (const Marker& marker : stand.markers) {
        marker.nearLook->visible = marker.range == 0;
        marker.farLook->visible = marker.range != 0;
        moveTowardsLocalPosition(marker.mover, stand.tiles[marker.cell], GlideSpeed);
    }
    for (int cell = 0; cell < std::ssize(stand.tiles); ++cell)
        stampNow(stand.tiles[cell], isLit(stand, cell) ? FadeSpeed : -FadeSpeed);

    if (shows(stand, stand.grid.solution)) openAndShow(stand.door, stand.quest, stand.cinema);
    stand.zoomBeyond->usable = isAtEnd(stand.door);
}

// On the grid of side 4, a marker in cell 12 (column 0, row 3) at range 1 lights the cells at
// distance 2: 4, 5, 6, 10 and 14, the first stand's solution. A marker's own cell is at distance
// 0, so only another marker can light it.
bool Level175::isLit(const Stand& stand, int cell) {
    const int side = stand.grid.side;
    return std::ranges::any_of(stand.markers, [&](const Marker& marker) {
        const int columns = std::abs(cell % side - marker.cell % side),
                  rows = std::abs(cell / side - marker.cell / side);
        return std::max(columns, rows) == marker.range + 1;
    });
}

/// It reads the tiles, so a pattern counts only once they have finished fading.
bool Level175::shows(const Stand& stand, std::string_view pattern) {
    // Lists of unequal length never match, and the tiles must be in the pattern's row order.
    return std::ranges::equal(stand.tiles, pattern,
                              [](const Element* tile, char lit) { return closeEnough(tile->current, lit == '1'); });
}

void Level175::pressStandButton(const Stand& stand) {
    const int button = pressAnyButton(stand.buttons);
    if (button < 0) return;
    // Marker holds references, so writing through this const object still changes the level's
    // statics.
    const Marker& marker = stand.markers[stand.selected];
    if (button == SwitchRange) {
        marker.range = 1 - marker.range;
        return;
    }

    const int side = stand.grid.side;
    const int cell = cellBeside(marker.cell, buttonSteps[button][0], buttonSteps[button][1], side, side);
    // A negative result means there is no cell to move to, and the marker stays.
    if (cell < 0) return;
    // An occupied cell refuses the move, so markers never come to share one. The moving marker
    // cannot block itself, as each move button has a step other than zero.
    if (std::ranges::none_of(stand.markers, [&](const Marker& other) { return other.cell == cell; }))
        marker.cell = cell;
}

void Level175::selectMarker(const Stand& stand) {
    if (stand.markers.size() == 1) return;
    for (int index = 0; index < std::ssize(stand.markers); ++index) {
        if (!tappedAtRest(stand.markers[index].mover)) continue;
        // This loop stamps the chosen mover backwards too, so its own forward stamp has to come
        // after.
        for (const Marker& marker : stand.markers) stampNow(marker.mover, -4);
        stampNow(stand.markers[index].mover, 4);
        stand.selected = index;
    }
}

// From anywhere but the third stand, a close-up shows what has happened there.
void Level175::openNoteSlab() {
    const bool allShown =
        std::ranges::all_of(stands, [](const Stand& stand) { return shows(stand, stand.grid.notePattern); });
    const bool watching = CameraControls::getCurrentCamera() == camA3;
    // The slab is stamped before watching is tested, so it rises from either view.
    if (allShown && stampOnce(A3Slab, 1, watching ? 0.5f : 1) && !watching) showResult(camA2Cinema);
    note3->usable = isAtEnd(A3Slab);
}

} // namespace tolvane
