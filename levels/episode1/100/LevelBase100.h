#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of the shrine by the chest, a small place without logic of its own.
class LevelBase100 : public LevelBase {
public:
    static inline Element *Plane, *Lamp, *Camera, *portalGate, *camThroughPortal, *chestKey, *placeKey, *portal,
        *portalEnergy, *camChest;

    static const Bindings bindings;

    static void initLevel();
};

} // namespace tolvane
