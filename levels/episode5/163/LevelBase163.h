#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 163, and their numbered families as lists.
class LevelBase163 : public LevelBase {
public:
    static inline Element *Plane, *camMain, *Portal, *camThroughPortal, *PortalEnergy, *PortalKeyPlaced,
        *PortalKeyTarget, *water, *BGCliff1, *BGCliff2, *grass1, *grass2, *leaves1, *leaves2, *Post, *rockLime1,
        *rockLime2, *rockLime3, *sandRock1, *sandRock2, *sandRock5, *starFish1, *starFish2, *starFish3;

    static inline ElementList sandRockList, rockLimeList, leavesList, grassList, BGCliffList, starFishList;

    static const Bindings bindings;

    static void initLevel();
};

} // namespace tolvane
