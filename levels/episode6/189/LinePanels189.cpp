/*
 * Runs three panels of tiles on which line segments are lit until given points on the border are
 * joined. Taps change which segments are visible; updateLinePanels then floods from the entry of
 * each link through visible segments, and opens the next door or moves the last slab when the
 * exits are reached. Segments are numbered through the whole panel: tile times five plus the place
 * in the tile, where 0 is the centre.
 */
#include "levels/episode6/189/Level189.h"

#include "levels/common/Mechanics.h"

#include <algorithm>

namespace tolvane {
namespace {

using LinePanel = Level189::LinePanel;
using enum Level189::Segment;

// With five segments to a tile, 7 is arm 2 of tile 1 and 13 is arm 3 of tile 2.
constexpr Level189::Link A1Links[] = {{7, 13}}, A2Links[] = {{19, 38}, {1, 42}},
                         A3Links[] = {{11, 43}, {27, 4}, {19, 34}};

/// The arm of the next tile that this one meets; -1 for one that ends at the border.
int facingArm(int segment, int columns) {
    // The last row is found from columns as well, so a panel must be square. A centre would fall
    // into the default case; flood passes arms only.
    const int tile = segment / SegmentsPerTile, row = tile / columns, column = tile % columns;
    switch (segment % SegmentsPerTile) {
    case UpArm: return row > 0 ? (tile - columns) * SegmentsPerTile + DownArm : -1;
    case RightArm: return column < columns - 1 ? (tile + 1) * SegmentsPerTile + LeftArm : -1;
    case DownArm: return row < columns - 1 ? (tile + columns) * SegmentsPerTile + UpArm : -1;
    default: return column > 0 ? (tile - 1) * SegmentsPerTile + RightArm : -1;
    }
}

/// Sets the bit of each lit segment that is joined to this one.
void flood(const LinePanel& panel, int segment, std::uint64_t& reached) {
    // The sign comes first because facingArm gives -1 at the border, which must neither index nor
    // shift. The bit test ends the recursion where lit segments form a loop. The largest panel has
    // 45 segments, which fit the 64 bits.
    if (segment < 0 || !panel.lines[segment]->visible || (reached >> segment & 1)) return;
    reached |= std::uint64_t{1} << segment;
    const int centre = segment - segment % SegmentsPerTile;
    // Arms of one tile meet only through its centre, so an unlit centre keeps two lit arms apart.
    if (segment == centre) {
        for (int arm = UpArm; arm <= LeftArm; ++arm) flood(panel, centre + arm, reached);
    } else {
        flood(panel, centre, reached);
        flood(panel, facingArm(segment, panel.columns), reached);
    }
}

bool isConnected(const LinePanel& panel) {
    return std::ranges::all_of(panel.links, [&](Level189::Link link) {
        // A fresh mask for each link, so that what one route reached does not count for the next.
        std::uint64_t reached = 0;
        flood(panel, link.entry, reached);
        return (reached >> link.exit & 1) != 0;
    });
}

} // namespace

// The entries are const, yet selected stays writable through them.
const LinePanel Level189::linePanels[] = {
    {A1TileList, A1LineList, A1ButtonList, A1Selected, 2, A1Links},
    {A2TileList, A2LineList, A2ButtonList, A2Selected, 3, A2Links},
    {A3TileList, A3LineList, A3ButtonList, A3Selected, 3, A3Links},
};

void Level189::initLinePanels() {
    for (const LinePanel& panel : linePanels) {
        panel.selected = 0;
        setHighlight(panel.tiles, TileShade);
        setHighlight(panel.buttons, ButtonGlow);
        setVisible(panel.lines, false);
    }
}

// The five buttons stand for the segments of whichever tile is selected.
void Level189::tapLinePanel(const LinePanel& panel) {
    // Reads panel.selected at each call, so a button press changes the tile chosen before the tap,
    // while the loop below reads the tile chosen by it.
    const auto line = [&](int segment) { return panel.lines[panel.selected * SegmentsPerTile + segment]; };
    if (const int button = toggleButtons(panel.buttons); button >= 0)
        line(button)->visible = panel.buttons[button]->direction > 0;

    if (!selectTapped(panel.tiles, panel.selected)) return;
    // The buttons are set to the new tile's segments; otherwise they would still show those of the
    // old one.
    for (int segment = 0; segment < SegmentsPerTile; ++segment)
        switchTo(panel.buttons[segment], line(segment)->visible);
}

void Level189::updateLinePanels() {
    for (const LinePanel& panel : linePanels) stampOnce(panel.tiles[0], 4);
    // Solving a panel opens the way to the next one, so the order of linePanels matters here.
    if (isConnected(linePanels[0])) openAndShow(PuzzleDoorA2, Quest::SolvePuzzleA1, camA1Cinema);
    if (isConnected(linePanels[1])) openAndShow(PuzzleDoorA3, Quest::SolvePuzzleA2, camA2Cinema);
    if (isConnected(linePanels[2])) stampOnce(PuzzleSlabA3, 1, 0.5f);
    PortalKeyPartPickup1->usable = isAtEnd(PuzzleSlabA3);
}

} // namespace tolvane
