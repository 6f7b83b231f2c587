#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 130, and their numbered families as lists.
class LevelBase130 : public LevelBase {
public:
    static inline Element *portalStepMover, *SupaSecretButton, *SSSlot_1, *SSSlot_2, *SSSlot_3, *SSSymbol_3,
        *SSSymbol_2, *SSSymbol_1, *portalStep, *Plane, *FirstTeleportZoom, *camMain, *camThroughPortal, *portal,
        *portalKeyTarget, *portalEnergy, *portalKeyPlaced;

    static inline ElementList SSSlot_List, SSSymbol_List;

    static const Bindings bindings;

    static void initLevel();
};

} // namespace tolvane
