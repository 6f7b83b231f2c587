/*
 * Numbers layer names by their place in a list that only grows, so a number once given stays
 * valid.
 */
#include "engine/scene/Layers.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

Layer layerNamed(std::string_view name) {
    static std::vector<std::string> names{"Default"};
    if (const auto known = std::ranges::find(names, name); known != names.end()) return Layer(known - names.begin());
    // With 32 names, the last layer is bit 31 of a `LayerMask`.
    if (names.size() == std::numeric_limits<LayerMask>::digits)
        throw std::length_error("No layer is left for \"" + std::string(name) + "\"");
    names.emplace_back(name);
    return Layer(names.size() - 1);
}

} // namespace engine
