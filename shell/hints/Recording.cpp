/*
 * Packs key times, highlights and inventory slots into small integers, and unpacks the slots
 * again.
 */
#include "shell/hints/Recording.h"

namespace tolvane {
namespace {

constexpr int BitsPerSlot = 8;

/// Towards zero, keeping the low 16 bits.
std::uint16_t truncateTo16Bits(float value) {
    // Reducing with fmod first keeps the conversion to int in range: 65537.9 becomes 1, and -1.5
    // becomes -1, then 65535.
    return std::isfinite(value) ? std::uint16_t(int(std::fmod(value, 65536.0f))) : 0;
}

} // namespace

std::uint16_t timestampToUShort(float seconds) {
    return truncateTo16Bits(seconds * 256);
}

std::int16_t animateToToShort(float highlight) {
    return std::int16_t(truncateTo16Bits(highlight * 128));
}

std::uint8_t currentToByte(float current) {
    return std::uint8_t(truncateTo16Bits(clamp01(current) * 255));
}

std::uint64_t itemArrayToUlong(const RecordedItems& items) {
    std::uint64_t packed = 0;
    // Storing item + 1 makes an empty slot a zero byte: 0, -1, 2 followed by empty slots packs to
    // 0x030001.
    for (std::size_t slot = 0; slot < items.size(); ++slot)
        packed |= std::uint64_t(std::uint8_t(items[slot] + 1)) << (slot * BitsPerSlot);
    return packed;
}

RecordedItems ulongToItemArray(std::uint64_t items) {
    RecordedItems slots;
    for (std::size_t slot = 0; slot < slots.size(); ++slot)
        slots[slot] = std::uint8_t(items >> (slot * BitsPerSlot)) - 1;
    return slots;
}

} // namespace tolvane
