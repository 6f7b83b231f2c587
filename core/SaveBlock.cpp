/*
 * Moves single values and arrays between the game and a save, in the direction set by whichever of
 * `writer` and `reader` the constructor filled. The larger fields are built from the small ones,
 * so order and checks are settled in one place. Checks act only while reading, and throw at the
 * first value that does not fit.
 */
#include "core/SaveBlock.h"

#include "core/CameraControls.h"
#include "engine/io/Binary.h"

#include <algorithm>

namespace tolvane {
namespace {

/// Stands for the length of an array that was never made.
constexpr int Absent = -1;

} // namespace

void SaveBlock::require(bool sound, const char* what) const {
    if (loading() && !sound) throw DataError(std::string("Save is damaged, ") + what);
}

void SaveBlock::field(bool& value) {
    if (writer) return writer->writeBool(value);
    // Read as a byte, so that a 2 is noticed instead of passing for true.
    const std::uint8_t stored = reader->readByte();
    require(stored <= 1, "a flag is neither set nor clear");
    value = stored == 1;
}

void SaveBlock::field(int& value) {
    if (writer) return writer->writeInt32(value);
    value = reader->readInt32();
}

void SaveBlock::anyFloat(float& value) {
    if (writer) return writer->writeFloat(value);
    value = reader->readFloat();
}

void SaveBlock::field(float& value) {
    // The copy keeps `value` as it was when the check throws.
    float stored = value;
    anyFloat(stored);
    require(std::isfinite(stored), "a number is not finite");
    value = stored;
}

void SaveBlock::field(Vec2& value) {
    fields(value.x, value.y);
}

void SaveBlock::field(Vec3& value) {
    fields(value.x, value.y, value.z);
}

void SaveBlock::field(Quat& value) {
    fields(value.x, value.y, value.z, value.w);
}

void SaveBlock::field(std::string& value) {
    if (writer) return writer->writeString(value);
    value = reader->readString();
}

void SaveBlock::field(Element*& element) {
    if (writer) return CameraControls::writeElement(*writer, element);
    element = CameraControls::readElement(*reader);
}

void SaveBlock::ranged(int& value, int low, int high) {
    int stored = value;
    field(stored);
    require(stored >= low && stored <= high, "a value is out of range");
    value = stored;
}

std::size_t SaveBlock::length(std::size_t size) {
    int count = int(size);
    // For an array of 4, a stored 3 fills the first three items, -1 fills none and 5 throws.
    ranged(count, Absent, int(size));
    return std::max(count, 0);
}

void SaveBlock::ranged(std::span<int> items, int low, int high) {
    array(items, [&](int& item) { ranged(item, low, high); });
}

void SaveBlock::permutation(std::span<int> items) {
    indices(items, int(items.size()));
    if (!loading()) return;
    // The range check alone would let 2, 0, 2 through; here index 0 is found once, but 1 not at
    // all, which throws.
    for (int index = 0; index < std::ssize(items); ++index)
        require(std::ranges::count(items, index) == 1, "two pieces share a place");
}

bool SaveBlock::hasShape(std::size_t rows) {
    int stored = int(rows);
    field(stored);
    require(stored == Absent || stored == int(rows), "an array has another length");
    return stored != Absent;
}

bool SaveBlock::hasShape(std::size_t rows, std::size_t columns) {
    const bool hasRows = hasShape(rows);
    // Both lengths are stored even for an absent array, so the second is read in either case, and
    // must be absent too.
    require(hasShape(columns) == hasRows, "an array has half a shape");
    return hasRows;
}

} // namespace tolvane
