/*
 * Pairs five scene names with the addresses of LevelBase62's pointers, one table serving both
 * initLevel and the scene's builder.
 */
#include "levels/episode3/62/LevelBase62.h"

namespace tolvane {

const Bindings LevelBase62::bindings = [] {
    static constexpr Binding table[] = {
        {"t3KeyNew", &t3KeyNew}, {"portalKeyPlace", &portalKeyPlace}, {"portalGate", &portalGate}, {"zadnji", &zadnji},
        {"t3KeyOld", &t3KeyOld},
    };
    return Bindings(table);
}();

void LevelBase62::initLevel() {
    registerElements(bindings);
}

} // namespace tolvane
