#pragma once

#include "levels/common/Elements.h"

namespace tolvane {

class SaveBlock;

/// Two tapped tiles change places. One of these serves all of a level's boards, since each has its own view.
///
/// A board is a list of tiles and a permutation: tile i stands where the scene put tile `current[i]`. The permutation
/// changes at the second tap, while the tiles are still to move.
class TileSwap {
public:
    /// The exchange is over when `swapTime` passes this.
    static constexpr float EndTime = 1.1f;

    /// Moves the tiles from where the scene put them to their starting places.
    static void arrange(Elements tiles, std::span<const int> current);
    /// The tile that stands on a place.
    static int tileOn(std::span<const int> current, int place);
    static bool isInOrder(std::span<const int> current);

    /// Handles a tap on a board that is open until `guard` is stamped. With `leads`, only a tile whose entry is not
    /// zero can be chosen first. True when an exchange began.
    bool tap(Elements tiles, std::span<int> current, const Element* guard, std::span<const int> leads = {});

    /// The frame's step. `dip` is the way into the board, in the tiles' parent: they rise against it to pass each
    /// other.
    void update(float speed, Vec3 dip = Vec3::down) {
        if (advance(speed, dip)) finish();
    }
    /// The same step for a level with its own end of an exchange: true when that is due.
    bool advance(float speed, Vec3 dip = Vec3::down);
    void finish() { swapElem1 = swapElem2 = nullptr; }

    bool isExchanging() const { return swapElem1 && swapElem2; }
    void select(Element* tile);
    void deselect();
    /// Sets the selected tile and this one moving.
    void exchangeWith(Element* tile);

    void fields(SaveBlock& block);

    Element* swapElem1 = nullptr;
    Element* swapElem2 = nullptr;
    Vec3 swapElemDestPos1, swapElemDestPos2; ///< Local positions.
    float swapTime = 0;
    Element* swapCamera = nullptr; ///< The selection is dropped when the view leaves it.
};

} // namespace tolvane
