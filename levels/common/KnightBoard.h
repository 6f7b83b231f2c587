#pragma once

#include "levels/common/Elements.h"

namespace tolvane {

// A chess knight on a board of numbered squares, five to a row: the squares a knight's move away glow, a tap on a
// glow moves the figure there, and the board is done once the figure has stood on each of its targets in their order.
// Every list of a board has an entry per square, square n at index n - 1; a hole in the board is a null entry.
namespace knights {

/// The column, 1 to 5, of a square.
int getColNumber(int number);

/// Lights the glows of the squares a knight's move away from square `currentElementNumber` and darkens the rest. A
/// later target stays dark while its barring marker shows.
void setGlowingPiecesknightBoard(int currentElementNumber, Elements glowElements, Elements kElements,
                                 Elements targetLevelsHintsInactives, Elements targetElements);

/// The glow being tapped, as an index into the squares (-1 for none), and the target that the tap reaches (-1 for
/// none, also for a target already reached).
int handleKnightPuzzle(Elements glowElements, Elements kElements, int& newCurrentElementIndex, Elements targetElements,
                       Elements targetElementsHints);

} // namespace knights

/// One board, as the six fields of the level that owns it.
struct KnightBoard {
    Element*& current; ///< The figure that shows, on the knight's square.
    Elements figures, glows;
    Elements targets; ///< The figures of the target squares, in their order.
    Elements markers; ///< The marker of each target; the next one's shows.
    Elements barring; ///< One fewer than the targets: entry j - 1 bars target j until target j - 1 is reached.

    /// The board as it begins: one figure, the glows around it, and the first target's marker.
    void start() const;
    /// What the level does on a release while the board's view is the current one. True in the one tap that reaches
    /// the last target, after which no glow lights again.
    bool tap() const;

private:
    void showGlowsAround(Element* figure) const;
};

} // namespace tolvane
