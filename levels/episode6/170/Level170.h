#pragma once

#include "levels/episode6/170/LevelBase170.h"

namespace tolvane {

/// The potter's yard, a still life of props: one view, and nothing to solve. No menu leads here.
class Level170 : public LevelBase170 {
public:
    static void init();
};

} // namespace tolvane
