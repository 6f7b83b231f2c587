/*
 * Binds the scene's single cube to its static pointer when initLevel registers the table.
 */
#include "levels/episode3/65/LevelBase65.h"

namespace tolvane {

const Bindings LevelBase65::bindings = [] {
    static constexpr Binding table[] = {
        {"Cube", &Cube},
    };
    return Bindings(table);
}();

void LevelBase65::initLevel() {
    registerElements(bindings);
}

} // namespace tolvane
