#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

using Layer = int;
using LayerMask = std::uint32_t;

inline constexpr Layer DefaultLayer = 0;
inline constexpr LayerMask AllLayers = ~LayerMask(0);

/// The layer of this name. A name gets its number, one of 32, when it is first used.
Layer layerNamed(std::string_view name);

template <class... Names>
LayerMask layerMask(Names... names) {
    return ((LayerMask(1) << layerNamed(names)) | ...);
}

constexpr bool hasLayer(LayerMask mask, Layer layer) {
    return mask >> layer & 1;
}

} // namespace engine
