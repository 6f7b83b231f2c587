#pragma once

namespace tolvane {

/// The lagoon hides three secret tiles, one in each of three of its places. The player's save keeps a byte of its
/// episode data for each, 1 once the tile has been taken in any play; the place of the tile board reads all three, and
/// takes these as its own names.
struct LagoonTiles {
    static constexpr int T5_CUSTOM_DATA_TILE_1 = 3, T5_CUSTOM_DATA_TILE_2 = 4, T5_CUSTOM_DATA_TILE_3 = 5;
};

} // namespace tolvane
