#pragma once

#include "levels/episode5/163/LevelBase163.h"

namespace tolvane {

/// A beach of the lagoon with its portal standing open, a still life: one view, and nothing to solve. No menu leads
/// here.
class Level163 : public LevelBase163 {
public:
    static void init();
};

} // namespace tolvane
