#pragma once

#include "levels/common/Elements.h"

#include <array>

namespace tolvane {

class SaveBlock;

// A chess knight on a board of numbered squares, five to a row: the squares a knight's move away glow, a tap on a
// glow moves the figure there, and the board is done once the figure has stood on each of its targets in their order.
// Every list of a board has an entry per square, square n at index n - 1; a hole in the board is a null entry.
namespace knights {

/// The squares of every board that the valley's builders laid: four rows of five.
inline constexpr int Squares = 20;

/// How a board is laid: the square its knight starts on, the squares it must reach in their order, and the squares
/// the board lacks. Both lists end at their first 0.
struct Plan {
    int start = 0;
    std::array<int, 6> targets{};
    std::array<int, 7> holes{};

    constexpr bool lacks(int square) const {
        for (int hole : holes)
            if (hole == 0)
                return false;
            else if (hole == square)
                return true;
        return false;
    }
    constexpr int targetCount() const {
        int count = 0;
        while (count < int(targets.size()) && targets[std::size_t(count)] > 0) ++count;
        return count;
    }
};

/// The column, 1 to 5, of a square.
int getColNumber(int number);

/// A board's squares, square n at index n - 1, from the members that the scene has for it in the order of their
/// squares; a hole's place stays empty.
ElementList onSquares(const Plan& plan, Elements present);

/// Lays a board out from its plan: its figures and glows on their squares, the figures of its targets in their order,
/// and the knight on its first square.
void lay(const Plan& plan, Elements figuresPresent, Elements glowsPresent, ElementList& figures, ElementList& glows,
         ElementList& targets, Element*& current);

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
    /// The board in the level's save: its knight, then its targets, markers, bars, figures and glows. Only the lists
    /// that the level's start made are read back, and a knight only on its own board; one that is still to be brought
    /// may be missing where `knightMayWait`.
    void fields(SaveBlock& block, bool knightMayWait = false) const;

private:
    void showGlowsAround(Element* figure) const;
};

namespace knights {

/// The four boards of a level whose fields carry the boards' own names: `k1CurrentElement`, `k1Elements`,
/// `k1GlowElements`, `k1TargetElements`, `k1TargetElementsHints` and `k1TargetElementsHintsInactive`, and the same
/// with `k2` to `k4`.
template <class Level>
std::array<KnightBoard, 4> fourBoards() {
    return {{
        {Level::k1CurrentElement, Level::k1Elements, Level::k1GlowElements, Level::k1TargetElements,
         Level::k1TargetElementsHints, Level::k1TargetElementsHintsInactive},
        {Level::k2CurrentElement, Level::k2Elements, Level::k2GlowElements, Level::k2TargetElements,
         Level::k2TargetElementsHints, Level::k2TargetElementsHintsInactive},
        {Level::k3CurrentElement, Level::k3Elements, Level::k3GlowElements, Level::k3TargetElements,
         Level::k3TargetElementsHints, Level::k3TargetElementsHintsInactive},
        {Level::k4CurrentElement, Level::k4Elements, Level::k4GlowElements, Level::k4TargetElements,
         Level::k4TargetElementsHints, Level::k4TargetElementsHintsInactive},
    }};
}

} // namespace knights

} // namespace tolvane
