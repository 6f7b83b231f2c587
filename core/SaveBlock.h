#pragma once

#include "engine/math/Quat.h"
#include "shell/EngineNames.h"

#include <cstddef>
#include <iterator>
#include <limits>
#include <span>
#include <string>
#include <type_traits>

namespace engine {
class BinaryReader;
class BinaryWriter;
} // namespace engine

namespace tolvane {

class Element;

/// A level's or a puzzle's part of a save, in either direction: one list of fields both writes and reads it, so the
/// two cannot drift apart. Reading throws `DataError` at anything that the game cannot have written.
class SaveBlock {
public:
    /// The layout that a block written now has: the newest.
    static constexpr int Newest = std::numeric_limits<int>::max();

    explicit SaveBlock(BinaryWriter& writer) : writer(&writer) {}
    /// `version` is the level's save version that the block was written with, for a level that reads older layouts.
    explicit SaveBlock(BinaryReader& reader, int version = Newest) : reader(&reader), storedVersion(version) {}

    bool loading() const { return reader != nullptr; }
    /// The level's save version of the layout being read; `Newest` while writing, or when the file is of this build.
    int version() const { return storedVersion; }
    /// Marks the save as damaged unless `sound` holds. Does nothing while writing.
    void require(bool sound, const char* what) const;

    void field(bool& value);
    void field(int& value);
    /// Numbers must be finite.
    void field(float& value);
    void field(Vec2& value);
    void field(Vec3& value);
    void field(Quat& value);
    void field(std::string& value);
    /// A registered element, or none.
    void field(Element*& element);
    template <class... Fields>
    void fields(Fields&... values) {
        (field(values), ...);
    }

    /// A number in which NaN or infinity means "unset".
    void anyFloat(float& value);
    /// An int from `low` to `high`, both included.
    void ranged(int& value, int low, int high);
    void index(int& value, int count) { ranged(value, 0, count - 1); }
    /// An index, or -1 for none.
    void optionalIndex(int& value, int count) { ranged(value, -1, count - 1); }
    /// An enum whose values run from zero to `last`.
    template <class Enum>
    requires std::is_enum_v<Enum>
    void choice(Enum& value, Enum last) {
        int number = int(value);
        ranged(number, 0, int(last));
        value = Enum(number);
    }

    /// The length of an array that `init` has made. Returns how many items follow: when reading, at most `size`, and
    /// none for an absent array.
    std::size_t length(std::size_t size);

    /// An array's length and its items, filled in place. `each` lists the fields of one item.
    template <class Array, class Each>
    void array(Array& items, Each each) {
        const std::size_t count = length(std::size(items));
        for (std::size_t i = 0; i < count; ++i) each(items[i]);
    }
    template <class Array>
    void array(Array& items) {
        array(items, [this](auto& item) { this->field(item); });
    }
    /// An array whose stored count is taken as it stands, into the array that `init` made. A count larger than the
    /// array reads every stored item and lets go of those beyond it, so that the fields after it are read from their
    /// own place; a smaller one leaves the rest as `init` made them, and -1, or any count below one, reads none.
    template <class Array, class Each>
    void storedArray(Array& items, Each each) {
        const std::size_t size = std::size(items);
        int count = int(size);
        field(count);
        for (int i = 0; i < count; ++i) {
            if (std::size_t(i) < size) {
                each(items[std::size_t(i)]);
                continue;
            }
            std::remove_cvref_t<decltype(items[0])> spare{};
            field(spare);
        }
    }
    template <class Array>
    void storedArray(Array& items) {
        storedArray(items, [this](auto& item) { this->field(item); });
    }

    /// An array of ints from `low` to `high`.
    void ranged(std::span<int> items, int low, int high);
    void indices(std::span<int> items, int count) { ranged(items, 0, count - 1); }
    /// An array that holds each of its own indices once.
    void permutation(std::span<int> items);

    /// A list that grows and shrinks in play: its count, at most `limit`, and its items.
    template <class List, class Each>
    void list(List& items, int limit, Each each) {
        int count = int(items.size());
        ranged(count, 0, limit);
        items.resize(count);
        for (auto& item : items) each(item);
    }

    /// Rows of equal length: both lengths, then the items row by row.
    template <class Rows, class Each>
    void grid(Rows& rows, Each each) {
        if (!hasShape(std::size(rows), std::empty(rows) ? 0 : std::size(rows[0]))) return;
        for (auto& row : rows)
            for (auto& item : row) each(item);
    }
    /// Rows of any length: their count, then all items.
    template <class Rows, class Each>
    void jagged(Rows& rows, Each each) {
        if (!hasShape(std::size(rows))) return;
        for (auto& row : rows)
            for (auto& item : row) each(item);
    }

private:
    /// False for an absent array.
    bool hasShape(std::size_t rows);
    bool hasShape(std::size_t rows, std::size_t columns);

    BinaryWriter* writer = nullptr;
    BinaryReader* reader = nullptr;
    int storedVersion = Newest;
};

} // namespace tolvane
