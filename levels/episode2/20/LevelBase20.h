#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of the forest's secret glade: the view from its edge, the lanterns and the grave with their views,
/// the three key sockets of the grave, and a few stones that only stand there.
class LevelBase20 : public LevelBase {
public:
    static inline Element *Cube, *camGrave, *graveZoom, *keyConnectorRight, *keyConnectorLeft, *keyConnectorBottom,
        *Empty, *Camera, *Cylinder, *camLanterns, *camMain, *lanternZoom;

    static const Bindings bindings;

    static void initLevel();
};

} // namespace tolvane
