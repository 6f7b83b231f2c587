#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of the shrine with a page, a small place without logic of its own.
class LevelBase101 : public LevelBase {
public:
    static inline Element *Plane, *Lamp, *Camera, *portalGate, *camThroughPortal, *chestKey, *placeKey, *portal,
        *portalEnergy, *camChest, *note1;

    static inline ElementList noteList;

    static const Bindings bindings;

    static void initLevel();
};

} // namespace tolvane
