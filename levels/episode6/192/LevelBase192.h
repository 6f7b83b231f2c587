#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 192, and their numbered families as lists.
class LevelBase192 : public LevelBase {
public:
    static inline Element *Portal, *camThroughPortal, *PortalEnergy, *PortalKeyPlaced, *PortalKeyTarget, *camMain,
        *Tree3;

    static inline ElementList TreeList;

    static const Bindings bindings;

    static void initLevel();
};

} // namespace tolvane
