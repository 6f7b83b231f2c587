#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of the portal on the ledge, a small place without logic of its own. The top-level object "Portal"
/// is bound to `portalArch`, so that it is not mistaken for the ring's opening `portal`; its path keeps its own name.
class LevelBase103 : public LevelBase {
public:
    static inline Element *Plane, *Lamp, *Camera, *camThroughPortal, *chestKey, *placeKey, *portal, *portalEnergy,
        *camChest, *portalArch, *prednji;

    static const Bindings bindings;

    static void initLevel();
};

} // namespace tolvane
