#pragma once

#include "core/SaveBlock.h"
#include "puzzles/Grid.h"

namespace tolvane {

/// Lists one item of an array, a grid or a jagged array as it is.
inline auto plainField(SaveBlock& block) {
    return [&block](auto& item) { block.field(item); };
}

/// Lists what is stored although play never changes it: an element, a size or a rule. Any other value than the one
/// that the level has built marks the save as damaged.
inline auto fixedField(SaveBlock& block) {
    return [&block]<class... T>(const T&... built) {
        const auto check = [&]<class Value>(const Value& value) {
            std::conditional_t<std::is_enum_v<Value>, int, Value> stored = decltype(stored)(value);
            block.field(stored);
            block.require(stored == decltype(stored)(value), "a puzzle is not built as it was saved");
        };
        (check(built), ...);
    };
}

/// An array that the level has either built or left out. An absent one is stored with a length of -1.
template <class Array, class Each>
void optionalArray(SaveBlock& block, std::optional<Array>& items, Each each) {
    if (items) return block.array(*items, each);
    int absent = -1;
    block.ranged(absent, -1, 0);
}

/// A cell that is stored as a 2D vector.
void cellAsVector(SaveBlock& block, Cell& cell);

/// Two cells that belong together: the ends of a passage or of a teleporter.
struct CellPair {
    Cell from, to;
};

/// A list of pairs of `board`'s cells, which is made anew on loading and may be absent.
void cellPairs(SaveBlock& block, std::optional<std::vector<CellPair>>& pairs, const ElementGrid& board);

} // namespace tolvane
