#include "levels/episode5/157/Level157.h"

#include "levels/common/Gestures.h"
#include "levels/common/PushButtons.h"

#include <algorithm>

namespace tolvane {
namespace {

using L = Level157;

/// Buttons and lights go in a quarter of a second.
constexpr float ButtonSpeed = 4, LightSpeed = 4;

/// One of the three panels that drop lights into their columns: the level's own fields and tables, which each start
/// of the level binds anew.
struct DropPanel {
    const ElementList &buttons, &cells;
    Element *const &reset, *const &lock;
    const int* correct;
    /// The panels with stoppers: their tiles, the cell each stands on, and the tiles that hold a light.
    const ElementList* tiles = nullptr;
    std::vector<int>* current = nullptr;
    std::span<const int> stoppers = {};

    bool isLit(int cell) const { return LevelBase::closeEnough(cells[std::size_t(cell)]->current, 1); }
    bool isDark(int cell) const { return LevelBase::closeEnough(cells[std::size_t(cell)]->current, 0); }
    bool isStopperCell(int cell) const {
        return std::ranges::any_of(stoppers, [&](int tile) { return (*current)[std::size_t(tile)] == cell; });
    }
    bool isOpen() const { return !LevelBase::wasStamped(lock); }
    bool isSolved() const {
        for (int cell = 0; cell < L::Cells; ++cell)
            if (isLit(cell) != (correct[cell] == 1)) return false;
        return true;
    }
};

const DropPanel& panel(int number) {
    static const DropPanel panels[] = {
        {L::A1ButtonList, L::A1HighlightList, L::A1Reset, L::PuzzleSlabDoorLA2, L::A1PuzzleCorrect},
        {L::A2ButtonList, L::A2HighlightList, L::A2Reset, L::PuzzleSlabDoorLA3, L::A2PuzzleCorrect, &L::A2TileList,
         &L::A2PuzzleCurrent, L::A2Stoppers},
        {L::A3ButtonList, L::A3HighlightList, L::A3Reset, L::Key0Lock, L::A3PuzzleCorrect, &L::A3TileList,
         &L::A3PuzzleCurrent, L::A3Stoppers},
    };
    return panels[number - 1];
}

/// A light falls down its column as far as the cells below it are dark, passing over the stoppers; where it would
/// come to rest on a stopper, it stays one row up, and where that row is above the panel it is not dropped at all.
void drop(const DropPanel& panel, int column) {
    if (!panel.isDark(column)) return;
    int cell = column;
    while (cell + L::Columns < L::Cells && !panel.isLit(cell + L::Columns)) cell += L::Columns;
    for (std::size_t held = 0; held < panel.stoppers.size() && panel.isStopperCell(cell); ++held) {
        cell -= L::Columns;
        if (cell < 0) return;
    }
    LevelBase::stampNow(panel.cells[std::size_t(cell)], LightSpeed);
}

void tapPanel(const DropPanel& panel) {
    if (!panel.isOpen()) return;
    // A button presses even over a full column.
    const int column = pressAnyButton(panel.buttons, ButtonSpeed);
    if (column >= 0) drop(panel, column);
    if (pressButton(panel.reset, ButtonSpeed)) stampAll(panel.cells, -LightSpeed);
    if (panel.tiles) {
        const PieceSwap::Rules stoppersFirst{
            .mayPick = [&panel](int tile) { return std::ranges::find(panel.stoppers, tile) != panel.stoppers.end(); }};
        L::swap.tap(*panel.tiles, *panel.current, stoppersFirst);
    }
}

void judge(int number) {
    const DropPanel& drops = panel(number);
    springBack(drops.buttons, ButtonSpeed);
    springBack(drops.reset, ButtonSpeed);
    if (!drops.isOpen() || !drops.isSolved()) return;
    switch (number) {
    case 1:
        stampAll({L::PuzzleSlabDoorLA2, L::PuzzleSlabDoorRA2}, 1, 1);
        L::zoomA2->usable = true;
        LevelBase::solveQuest(L::Quest::SolvePuzzleA1);
        CameraControls::showActionCamera(L::camA1Cinema, 1.5f, 0.5f, 0.5f);
        break;
    case 2:
        stampAll({L::PuzzleSlabDoorLA3, L::PuzzleSlabDoorRA3}, 1, 1);
        L::zoomA3->usable = true;
        LevelBase::solveQuest(L::Quest::SolvePuzzleA2);
        CameraControls::showActionCamera(L::camA2Cinema, 1.5f, 0.5f, 0.5f);
        break;
    default:
        LevelBase::stampNow(L::Key0Lock, 1, 0.5f);
        L::key0PickUp->usable = true;
        break;
    }
}

} // namespace

void Level157::tapDropPanels() {
    for (int number = 1; number <= 3; ++number) tapPanel(panel(number));
}

void Level157::updateDropPanels() {
    for (int number = 1; number <= 3; ++number) judge(number);
}

} // namespace tolvane
