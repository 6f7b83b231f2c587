#pragma once

#include "engine/io/Binary.h"
#include "engine/io/Bytes.h"
#include "engine/math/Random.h"

#include <algorithm>
#include <type_traits>

namespace engine {

/// The bytes cut short, or with a few of them changed. Half of the changes fall within the first `head` bytes, where
/// counts and indices crowd.
inline Bytes damaged(Bytes bytes, Random& random, int head = 400) {
    const int size = int(bytes.size());
    if (random.chance(0.15f)) {
        bytes.resize(random.below(size));
        return bytes;
    }
    for (int changes = 1 + random.below(3); changes > 0; --changes) {
        const bool nearTheHead = random.chance(0.5f);
        std::uint8_t& byte = bytes[random.below(nearTheHead ? std::min(size, head) : size)];
        const int choices[] = {random.below(256), byte + 1, byte - 1, 0x7f, 0xff, 0};
        byte = std::uint8_t(choices[random.below(std::size(choices))]);
    }
    return bytes;
}

/// The bytes with an int32 or a float32 written over those at `offset`, as a damaged save would hold it.
template <class Number>
Bytes withValueAt(Bytes bytes, std::size_t offset, Number value) {
    BinaryWriter writer;
    if constexpr (std::is_same_v<Number, float>)
        writer.writeFloat(value);
    else
        writer.writeInt32(value);
    std::ranges::copy(writer.bytes(), bytes.begin() + std::ptrdiff_t(offset));
    return bytes;
}

} // namespace engine
