#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of the demo scene: a door, and a handle on its lever.
class LevelBase19 : public LevelBase {
public:
    static inline Element *door, *camMain, *down, *handle;

    static const Bindings bindings;

    static void initLevel();
};

} // namespace tolvane
