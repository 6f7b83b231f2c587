#pragma once

#include "puzzles/Grid.h"

namespace tolvane {

class SaveBlock;

/// Rows of dials that buttons turn by quarters, a whole row or column at a time, until each shows its value.
///
/// The board: the level gives every dial an axis and lets it repeat; with that axis towards the player, forward is
/// clockwise. All dials start at 0. A button's value runs to the other end with each tap, so its keyframes should look
/// the same at 0 and at 1.
class JoinedRotationPuzzle {
public:
    enum class RotationGrid : int {
        Normal,
        Inverse, ///< Turns against its buttons.
        None,    ///< Never turns, and does not count.
    };

    /// The first row of `buttons` turns the columns forward, and the last row turns them back. Between them is a row
    /// for each row of dials: a button that turns it back, and one that turns it forward.
    JoinedRotationPuzzle(Grid<RotationGrid> grid, ElementGrid objects, const ElementGrid& buttons,
                         Grid<float> targetCurrents);

    void process(InteractionEventType type);
    /// Once this has found every dial at its value, even in passing, the board takes no more taps.
    bool isSolved();
    void fields(SaveBlock& block);

private:
    struct RotButton {
        Element* button;
        std::vector<Cell> dials; ///< With the row as x.
        bool cloclwise;
    };

    void addColumnButtons(const ElementList& buttons, bool clockwise);
    void addRowButtons(const ElementList& buttons, int row);
    void press(const RotButton& rotButton);
    void turnDials();
    bool showsTargets() const;

    std::vector<RotButton> rotButtons;
    Hotspots hotspot4;
    Grid<RotationGrid> grid;
    ElementGrid objects;
    Grid<float> targetCurrents;
    Grid<int> targetHotspots; ///< The stop to which each dial is turning.
    bool alreadySolved = false;
};

} // namespace tolvane
