/*
 * Gives the byte types and the error for bad data, and turns text into bytes and back without
 * copying, so a view lasts only as long as the memory behind it.
 */
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace engine {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

/// Data that ends early or makes no sense.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline ByteView asBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}
inline std::string_view asText(ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

} // namespace engine
