#pragma once

#include "levels/episode5/140/LevelBase140.h"

namespace tolvane {

/// The builders' yard on a beach of the lagoon, where their portals, casks, ferry and fittings stand ready, a still
/// life: one view, and nothing to solve. No menu leads here.
class Level140 : public LevelBase140 {
public:
    static void init();
};

} // namespace tolvane
