#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 156, in the order of its save, and their numbered families as lists.
class LevelBase156 : public LevelBase {
public:
    static inline Element *zoomCenter, *Circle, *camIn, *TolvanePillar, *TolvanePlanet, *moonEmpty, *Tmoon3, *Tmoon2,
        *Tmoon1, *Tmoon0, *EarthPillar, *Earth, *Moon, *pedastalSlider, *Handle, *PedastalTallDoor, *viaMain0,
        *viaMain1, *zoomIn, *camCenter, *CenterPool, *camEntrance, *Icosphere, *Cube, *Plane, *zoomEntrance, *camMain,
        *BGCliff2, *BGCliff3, *StoneCliff_2, *DoorFooter, *Door, *PedastalTall, *Button;

    static inline ElementList StoneCliff_List, TmoonList, viaMainList, BGCliffList;

    static const Bindings bindings;

    static void initLevel();
    static void buildLists();
};

} // namespace tolvane
