/*
 * Three sliding-tile panels share one set of code: a tap moves the selected tile, crossing between
 * rows changes its dot count, and a matching layout opens something elsewhere in the level.
 * dotPanels() builds short-lived views over the level's own positions, sums and selections, so the
 * state outlives each call. Taps change that state, while updateDotPanels() draws it and then
 * tests for the goal. initDotPanels() fills positions and sums from the rules and has to run
 * before play.
 */
#include "levels/common/Mechanics.h"
#include "levels/episode6/182/Level182.h"

#include <algorithm>

// The three panels whose tiles gain and lose dots as they cross from row to row.
namespace tolvane {
namespace {

constexpr float ButtonSpeed = 6;

} // namespace

// Entry n lists the n dots, numbered 0 to 8, that show the count n: a sum of 3 lights dots 2, 4
// and 6. Sums index this table directly, so they must stay within 0 and MostDots.
const std::array<std::vector<int>, Level182::MostDots + 1> Level182::dotsMapping{{
    {},
    {4},
    {2, 6},
    {2, 4, 6},
    {0, 2, 6, 8},
    {0, 2, 4, 6, 8},
    {0, 2, 3, 5, 6, 8},
    {0, 2, 3, 4, 5, 6, 8},
    {0, 1, 2, 3, 5, 6, 7, 8},
    {0, 1, 2, 3, 4, 5, 6, 7, 8},
}};

// Each pair is a slot and a sum. Slots count along the rows, so {5, 1} in a two-column panel is
// row 2, column 1, with one dot. The moves stand in the order of the panel's button list.
const std::array<Level182::DotRules, 3> Level182::dotRules{{
    {1, {Move::Up, Move::Down, Move::Reset}, {{1, 4}}, {{1, 3}}},
    {2,
     {Move::Left, Move::Up, Move::Down, Move::Right, Move::Reset},
     {{2, 3}, {3, 3}, {1, 1}},
     {{0, 1}, {5, 1}, {1, 4}}},
    {2,
     {Move::Left, Move::Up, Move::Right, Move::Down, Move::Reset},
     {{2, 2}, {3, 2}, {1, 5}},
     {{0, 6}, {5, 3}, {3, 2}}},
}};

struct Level182::DotPanel {
    const DotRules& rules;
    Elements tiles, slots, buttons;
    // A panel with one tile fills only the first pointer. The others stay null, and show() never
    // reaches them because it stops at tiles.size().
    std::array<ElementList*, 3> dots;
    std::span<int> positions, sums;
    int& selected;

    void reset() const {
        std::ranges::transform(rules.start, positions.begin(), &DotTile::slot);
        std::ranges::transform(rules.start, sums.begin(), &DotTile::sum);
    }

    /// -1 for a free slot.
    int tileOn(int slot) const {
        const auto found = std::ranges::find(positions, slot);
        return found == positions.end() ? -1 : int(found - positions.begin());
    }

    // Looks up whichever tile stands on each wanted slot, so tiles are interchangeable and only
    // slot and sum count.
    bool isSolved() const {
        return std::ranges::all_of(rules.goal, [&](DotTile wanted) {
            const int tile = tileOn(wanted.slot);
            return tile >= 0 && sums[tile] == wanted.sum;
        });
    }

    void slide(int right, int down) const {
        const int slot = cellBeside(positions[selected], right, down, rules.columns, DotRows);
        // Off the grid or onto another tile, the whole move is dropped and the sum stays as it
        // was.
        if (slot < 0 || tileOn(slot) >= 0) return;
        // The smaller slot names the border crossed, whichever way the tile goes: with two
        // columns, 1 to 3 and 3 to 1 both give row 0. Both directions therefore add the same gain,
        // and going back doesn't undo it.
        const int upperRow = std::min(slot, positions[selected]) / rules.columns;
        if (down != 0) sums[selected] = std::clamp(sums[selected] + crossingGains[upperRow], 0, MostDots);
        positions[selected] = slot;
    }

    void tapButtons() const {
        const int button = pressAnyButton(buttons, ButtonSpeed);
        if (button < 0) return;
        switch (rules.buttons[button]) {
        case Move::Left: return slide(-1, 0);
        case Move::Up: return slide(0, -1);
        case Move::Down: return slide(0, 1);
        case Move::Right: return slide(1, 0);
        case Move::Reset: return reset();
        }
    }

    void tapTiles() const {
        const int tile = tiles.focusedIndex();
        if (tile < 0 || !isAtStart(tiles[tile])) return;
        moveSelection(tiles, selected, tile);
    }

    void show() const {
        for (std::size_t tile = 0; tile < tiles.size(); ++tile) {
            moveTowardsLocalPosition(tiles[tile], slots[positions[tile]], 0.5f);
            setVisible(*dots[tile], false);
            for (int dot : dotsMapping[sums[tile]]) (*dots[tile])[dot]->visible = true;
        }
    }
};

std::array<Level182::DotPanel, 3> Level182::dotPanels() {
    const std::array A2Dots{&A2_Num1_List, &A2_Num2_List, &A2_Num3_List};
    const std::array A3Dots{&A3_Num1_List, &A3_Num2_List, &A3_Num3_List};
    return {{
        {dotRules[0], A1Tile, A1Pos_List, A1Button_List, {&A1_Num_List}, A1CurrentPos, A1CurrentSum, A1Selected},
        {dotRules[1], A2TileList, A2Pos_List, A2Button_List, A2Dots, A2CurrentPos, A2CurrentSum, A2Selected},
        {dotRules[2], A3TileList, A3Pos_List, A3Button_List, A3Dots, A3CurrentPos, A3CurrentSum, A3Selected},
    }};
}

void Level182::initDotPanels() {
    for (const DotPanel& panel : dotPanels()) {
        panel.reset();
        panel.selected = 0;
        setHighlight(panel.buttons, ButtonGlow);
        setHighlight(panel.tiles, -0.2f);
    }
}

void Level182::updateDotPanels() {
    const auto panels = dotPanels();
    for (const DotPanel& panel : panels) {
        springBack(panel.buttons, ButtonSpeed);
        stampOnce(panel.tiles.front());
        panel.show();
    }

    // The solved test has to come first, as && then keeps stampOnce() from starting the door
    // early.
    if (panels[0].isSolved() && stampOnce(J2Door, 1, 1)) showResult(camA1Cinema);
    J2Handle->usable = isAtEnd(J2Door);

    if (panels[1].isSolved() && !wasStamped(Ladder0)) {
        stampAll(LadderList, 1, 1);
        solveAndShow(Quest::SolvePuzzleA2, camJumpLand2);
    }
    setUsable({zoomPlatoe, zoomJump3}, isAtEnd(Ladder0));

    if (panels[2].isSolved() && stampOnce(laserBeam)) solveAndShow(Quest::SolvePuzzleA3, camA3Cinema);
    laserBeam->visible = isAtEnd(laserBeam);
}

void Level182::tapDotPanels() {
    for (const DotPanel& panel : dotPanels()) {
        panel.tapButtons();
        if (panel.tiles.size() > 1) panel.tapTiles();
    }
}

void Level182::dotPanelFields(SaveBlock& block) {
    // All positions go in before any sums, so merging the loops would change the field order. The
    // limits are those that show() needs to index slots and dotsMapping.
    for (const DotPanel& panel : dotPanels()) block.indices(panel.positions, DotRows * panel.rules.columns);
    for (const DotPanel& panel : dotPanels()) block.ranged(panel.sums, 0, MostDots);
}

} // namespace tolvane
