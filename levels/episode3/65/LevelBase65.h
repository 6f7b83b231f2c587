#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// One cube of the builders as a place without logic. Nothing starts it, and it says where it is seen from itself.
class LevelBase65 : public LevelBase {
public:
    static inline Element* Cube;

    static const Bindings bindings;

    static void initLevel();
};

} // namespace tolvane
