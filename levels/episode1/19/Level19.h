#pragma once

#include "levels/episode1/19/LevelBase19.h"

namespace tolvane {

/// A door and the lever beside it, to try the touch of things on: one view, and nothing that answers. It stands in no
/// episode's way.
class Level19 : public LevelBase19 {
public:
    static void init();
    // It has no handlers: every touch is left as the controller handles it.
};

} // namespace tolvane
