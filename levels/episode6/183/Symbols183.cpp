/*
 * Runs the three panels on which symbols are dropped into columns until they match a picture.
 * symbolPanels bundles each panel's elements with what its solution opens. A tap drops the kind
 * chosen by the handle or clears the panel, and the update compares the cells with the picture.
 * The visibility of the symbols is the whole state, so the bundles can be made anew on every call.
 */
#include "levels/episode6/183/Level183.h"

#include "levels/common/Mechanics.h"

namespace tolvane {

/// Columns that fill from the bottom. Each cell has a symbol of every kind, of which at most one is visible.
struct Level183::SymbolPanel {
    const std::vector<int>& picture;
    Elements symbols;
    Elements buttons; ///< One for each column, and then the one that clears them.
    Element* selector;
    Way way;

    int columns() const { return int(buttons.size()) - 1; }
    int cells() const { return columns() * SymbolRows; }
    Element* symbol(int cell, int kind) const { return symbols[cell + cells() * kind]; }

    /// -1 for an empty cell.
    int kindIn(int cell) const {
        for (int kind = 0; kind < SymbolKinds; ++kind)
            if (symbol(cell, kind)->visible) return kind;
        return -1;
    }

    void drop(int column, int kind) const {
        // The search begins in the bottom row and climbs one row at a time. It falls below 0 when
        // the column is full, and the drop is then ignored.
        int cell = column + cells() - columns();
        while (cell >= 0 && kindIn(cell) >= 0) cell -= columns();
        if (cell >= 0) symbol(cell, kind)->visible = true;
    }

    bool showsPicture() const {
        // Empty cells count as -1, so they match only where the picture has -1 too.
        for (int cell = 0; cell < cells(); ++cell)
            if (kindIn(cell) != picture[cell]) return false;
        return true;
    }
};

std::array<Level183::SymbolPanel, 3> Level183::symbolPanels() {
    return {{
        {symbolPictures[0],
         B1SymbolList,
         B1ButtonList,
         B1Handle,
         {DoorB1, zoomB2Cross, camB1Cinema, Quest::SolvePuzzleB1}},
        {symbolPictures[1],
         B2SymbolList,
         B2ButtonList,
         B2Handle,
         {LaddersL, zoomBelevator, camB2Cinema, Quest::SolvePuzzleB2}},
        {symbolPictures[2],
         B3SymbolList,
         B3ButtonList,
         B3Handle,
         {bridgeLList, zoomI4L, camB3Cinema, Quest::SolvePuzzleB3, 0.5f, 2.5f}},
    }};
}

void Level183::tapSymbolPanels() {
    for (const SymbolPanel& panel : symbolPanels()) {
        // The index one past the last column is the clearing button; a negative one means that
        // nothing was pressed.
        const int pressed = pressAnyButton(panel.buttons);
        if (pressed == panel.columns())
            setVisible(panel.symbols, false);
        else if (pressed >= 0)
            panel.drop(pressed, pickHotspotIndex(panel.selector, hotspots2));
    }
}

void Level183::updateSymbolPanels() {
    for (const SymbolPanel& panel : symbolPanels()) {
        springBack(panel.buttons);
        panel.way.update(panel.showsPicture());
    }
}

} // namespace tolvane
