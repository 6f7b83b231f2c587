#pragma once

#include "levels/episode4/130/LevelBase130.h"

namespace tolvane {

/// The step before the menu's portal, with the three leaves that the islands hide and the button behind them, as a
/// still life: one view, and nothing to solve. It reads no leaf and moves nothing. No menu leads here.
class Level130 : public LevelBase130 {
public:
    static void init();
};

} // namespace tolvane
