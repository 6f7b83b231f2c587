#pragma once

#include "levels/episode6/192/LevelBase192.h"

namespace tolvane {

/// One tree on an islet, a still life: one view, and nothing to solve. No menu leads here.
class Level192 : public LevelBase192 {
public:
    static void init();
};

} // namespace tolvane
