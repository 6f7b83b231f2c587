#pragma once

#include "puzzles/Grid.h"

#include <array>

namespace tolvane {

class SaveBlock;

enum class SwapColors : int { Mustard, Burgundy };

/// Tiles with coloured edges, which are exchanged in pairs, and between them two-coloured rotators, which are flipped,
/// until every edge meets its own colour. A solved board can be disturbed again.
///
/// The board: grids are [y][x], with row 0 at the top. Everything is in world units, and the cells' positions are
/// taken once, so the board must not move. A tile lifts by 1 or 2 along its own z axis, which points out of the board;
/// it has no keyframes. The level gives each rotator its axis. At the value 0 a rotator shows its first colour above
/// and on the left, and at 0.5 below and on the right.
class SwapRotatorPuzzle {
public:
    /// Up, down, left, right.
    using TileColors = std::array<SwapColors, 4>;
    using RotatorColors = std::array<SwapColors, 2>;

    static constexpr int NoTile = -1;

    /// A tile.
    struct Swap {
        bool isAnimating() const { return !nearlyEqual(element->gameObject->position(), targetPos); }
        bool isFloating() const { return floatLevel != 0; }

        Element* element;
        Cell cell;
        TileColors colors;
        Vec3 targetPos;
        float floatLevel = 0;
        bool waitingForSwap = false; ///< The first of a pair, until the exchange.
        int swapSwap = NoTile;       ///< On the second of a pair: the first, until the exchange.
    };

    struct ColorRotator {
        /// Above it and on its left.
        SwapColors leadingColor() const { return colors[currentHotspotIndex]; }
        SwapColors trailingColor() const { return colors[1 - currentHotspotIndex]; }

        Element* element;
        RotatorColors colors;
        int currentHotspotIndex = 0;
    };

    /// Horizontal rotator [y][x] stands to the right of cell (x, y), and vertical rotator [y][x] below it.
    SwapRotatorPuzzle(const ElementGrid& swapElements, Grid<Vec3> swapPositions, const ElementGrid& horizontalRotators,
                      const ElementGrid& verticalRotators, const Grid<TileColors>& swapColors,
                      const Grid<RotatorColors>& horizontalRotatorColors,
                      const Grid<RotatorColors>& verticalRotatorColors, Hotspots rotatorHotspots);

    /// The starting layout. Tiles are numbered in the order of `swapElements`, row by row.
    void setState(const Grid<int>& swapIndexes, const Grid<int>& horizontalRotatorCurrentHotspots,
                  const Grid<int>& verticalRotatorCurrentHotspots);
    void process(InteractionEventType type);
    bool isSolved() const { return !IsSomethingAnimating() && IsLogicSolved(); }
    void fields(SaveBlock& block);

    bool usable = true; ///< While it is not, taps are ignored but moves are finished.
    std::vector<Swap> swaps;
    Grid<ColorRotator> horizontalRotators, verticalRotators;

private:
    template <class Self, class Visit>
    static void forEachRotator(Self& self, Visit visit);

    void refreshTargetPos(Swap& tile) const;
    void lift(Swap& tile, float level);
    void tap();
    void tapTile(int index);
    void update();
    void updateTile(Swap& tile);
    bool IsLogicSolved() const;
    bool IsSomethingAnimating() const;
    void tileFields(SaveBlock& block, Swap& tile, int depth);
    void linkFields(SaveBlock& block, int& index, int depth);

    Grid<Vec3> swapPositions;
    Hotspots hotspots;
    int width, height;
    int currentSwap = NoTile; ///< Lifted, and waiting for a partner.
};

} // namespace tolvane
