#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of the wayside portal, a small place without logic of its own. The top-level object "Portal" is
/// bound to `portalArch`, so that it is not mistaken for the ring's opening `portal`; its path keeps its own name.
class LevelBase39 : public LevelBase {
public:
    static inline Element *key, *Plane, *Lamp, *Camera, *camThroughPortal, *chestKey, *placeKey, *portal, *portalEnergy,
        *SceneCamera, *portalArch, *prednji;
    static inline Element* zadnji;

    static const Bindings bindings;

    static void initLevel();
};

} // namespace tolvane
