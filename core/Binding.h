#pragma once

#include <span>
#include <vector>

namespace tolvane {

class Element;

using ElementList = std::vector<Element*>;

/// Ties a dotted hierarchy path to the field through which a level's logic reaches it.
/// The order of a level's bindings is the order of its element table, and so a part of its save format.
struct Binding {
    const char* path;
    Element** field;
};

using Bindings = std::span<const Binding>;

/// Registers every path in order and fills its field.
void registerElements(Bindings bindings);

} // namespace tolvane
