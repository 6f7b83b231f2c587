/*
 * Runs three memory grids in which the player enters one row at a time without seeing the result.
 * tap takes the buttons: go stores a row, and the last row sends the tile across. update then
 * reveals the glyphs as the tile passes, sends it back and compares the grid once it is home. A
 * solved recorder stamps its reward, and the first two thereby open the way to the next one. The
 * Recorder objects are built anew for each call and refer to static state.
 */
#include "levels/common/Mechanics.h"
#include "levels/episode6/187/Level187.h"

#include <algorithm>

namespace tolvane {

/// A square grid that is entered row by row, and shown only when a tile sweeps over it at the end.
struct Level187::Recorder {
    // The number of lamps is the side of the square: rows, columns and value buttons alike.
    int size() const { return int(lamps.size()); }
    Elements valueButtons() const { return Elements(buttons).first(size()); }
    // On the grid of three, buttons 0 to 2 are the columns, 3 is reset and 4 is go.
    Element* resetButton() const { return buttons[size()]; }
    Element* goButton() const { return buttons[size() + 1]; }

    void tap() const {
        toggleButtons(valueButtons());
        // With the grid full, reset and go are ignored until the tile has reached its end.
        if (phase == size()) return;
        if (pressButton(resetButton())) clear();
        if (pressButton(goButton())) recordRow();
    }

    void clear() const {
        std::ranges::fill(grid, 0);
        phase = 0;
        for (int row = 0; row < size(); ++row) setVisible(*glyphRows[row], false);
    }

    void recordRow() const {
        for (int column = 0; column < size(); ++column) {
            // In the second row of a grid of three, column 2 goes to cell 1 * 3 + 2 = 5. The value
            // is read before the next line releases the button.
            grid[phase * size() + column] = buttons[column]->current >= 0.5f;
            stampSilently(buttons[column], -4);
        }
        if (++phase == size()) stampNow(tile, 0.6f);
    }

    void update() const {
        springBack({resetButton(), goButton()});
        if (phase == size() && isAtEnd(tile)) {
            stampNow(tile, -4, 0.5f);
            // Only the row count starts over; the grid is kept, since isSolved still has to
            // compare it when the tile is back.
            phase = 0;
        }
        for (int row = 0; row < size(); ++row) {
            switchTo(lamps[row], row < phase);
            // On the grid of three the first row appears once the tile is past 0.33, the last one
            // past 0.99.
            if (tile->current > revealedAt[row]) reveal(row);
        }
        if (!isSolved() || !stampOnce(reward, 1, 1)) return;
        solveAndShow(quest, cinema, cinemaTime);
    }

    void reveal(int row) const {
        for (int column = 0; column < size(); ++column)
            (*glyphRows[row])[column]->visible = grid[row * size() + column] == 1;
    }

    bool isSolved() const {
        // A tile that has just set off is also still at its start. The second of waiting keeps a
        // full grid from counting before the sweep.
        return std::ranges::equal(grid, correct) && isAtStart(tile) && timeElapsedTimer(tile->stamp) > 1;
    }

    const ElementList& buttons; ///< One for each column, then reset and go.
    const ElementList& lamps;
    // The smaller grid fills three places and leaves the last one null, so loops must stop at
    // size().
    std::array<const ElementList*, 4> glyphRows;
    Element* tile;
    std::span<const float> revealedAt;
    std::span<int> grid;
    int& phase;
    std::span<const int> correct;
    Element* reward;
    QuestName quest;
    Element* cinema;
    float cinemaTime;
};

std::array<Level187::Recorder, 3> Level187::recorders() {
    // The recorders keep spans of these arrays after this function returns, so the arrays must be
    // static.
    static constexpr float Thirds[] = {0.33f, 0.66f, 0.99f}, Quarters[] = {0.25f, 0.5f, 0.75f, 0.99f};
    return {{
        {B1ButtonList,
         B1LampList,
         {&B1Glyph0_List, &B1Glyph1_List, &B1Glyph2_List},
         B1Tile,
         Thirds,
         B1Current,
         B1Phase,
         B1Correct,
         B2Door,
         Quest::SolvePuzzleB1,
         camB1Cinema,
         1.5f},
        {B2ButtonList,
         B2LampList,
         {&B2Glyph0_List, &B2Glyph1_List, &B2Glyph2_List, &B2Glyph3_List},
         B2Tile,
         Quarters,
         B2Current,
         B2Phase,
         B2Correct,
         B3Door,
         Quest::SolvePuzzleB2,
         camB2Cinema,
         1.5f},
        {B3ButtonList,
         B3LampList,
         {&B3Glyph0_List, &B3Glyph1_List, &B3Glyph2_List, &B3Glyph3_List},
         B3Tile,
         Quarters,
         B3Current,
         B3Phase,
         B3Correct,
         B3Stand,
         Quest::SolvePuzzleB3,
         camB3Cinema,
         2.5f},
    }};
}

void Level187::initRecorders() {
    for (const Recorder& recorder : recorders()) {
        // Also empties the static grid and row count, so nothing entered earlier is carried over.
        recorder.clear();
        setHighlight(recorder.lamps, -1);
    }
    B3HintWallBackgroundGlyphsMarkerRectangleHighlight_0->visible = false;
}

void Level187::tapRecorders() {
    for (const Recorder& recorder : recorders()) recorder.tap();
}

void Level187::updateRecorders() {
    for (const Recorder& recorder : recorders()) recorder.update();
    zoomB2->usable = isAtEnd(B2Door);
    zoomB3->usable = isAtEnd(B3Door);
}

} // namespace tolvane
