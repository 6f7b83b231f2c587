/*
 * Ties four scene names to static element pointers, which initLevel registers.
 */
#include "levels/episode1/19/LevelBase19.h"

namespace tolvane {

const Bindings LevelBase19::bindings = [] {
    // The dotted name reaches the handle through down.
    static constexpr Binding table[] = {
        {"door", &door},
        {"camMain", &camMain},
        {"down", &down},
        {"down.handle", &handle},
    };
    return Bindings(table);
}();

void LevelBase19::initLevel() {
    registerElements(bindings);
}

} // namespace tolvane
