#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The glade of the grave and its lanterns as a place without logic: the secret glade's own objects, with a carved
/// text where the glade has its plain block. Nothing starts it, and it says where it is seen from itself.
class LevelBase40 : public LevelBase {
public:
    static inline Element *Text, *camGrave, *graveZoom, *keyConnectorRight, *keyConnectorLeft, *keyConnectorBottom,
        *Empty, *Camera, *Cylinder, *camLanterns, *camMain, *lanternZoom;

    static const Bindings bindings;

    static void initLevel();
};

} // namespace tolvane
