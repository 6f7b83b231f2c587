/*
 * Keeps the elements of the level as static members, so code deriving from the class, such as the
 * walkthrough, reaches them by bare name without an instance.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 158, in the order of its save, and their numbered families as lists.
class LevelBase158 : public LevelBase {
public:
    // Static storage makes these null until they are assigned, and the whole program shares one
    // set.
    static inline Element *camThroughPortal, *note7Cinema, *SSrock, *SSFrame, *note7, *note3Hint, *Circle, *viaTrail2,
        *zoomGate, *zoomJunk, *zoomBush, *zoomBeach, *camJunk, *camBeach, *viaTrail1, *viaBridge, *camBush, *camBridge,
        *viaMain1, *camGate, *Portal, *water, *Cube, *Plane, *zoomBridge, *camMain, *leaves1, *leaves2, *palm1_1,
        *palmleaves1_1, *palm1_2, *palmleaves1_2, *palm1_3, *palmleaves1_3, *rockLime1, *rockLime2, *rockLime3,
        *sandRock1, *sandRock2, *sandRock3, *sandRock4, *sandRock5, *grass1, *grass2, *Post, *BGCliff1, *note1, *note2,
        *note3, *note4, *note5, *note6, *Lever_base, *Lever, *LeverTarget, *Table, *PortalEnergy;

    static inline ElementList BGCliffList, palm1_List, grassList, viaMainList, rockLimeList, noteList, leavesList,
        viaTrailList, sandRockList, palmleaves1_List;

    // The scene builder hands this table to its Scene before it places the first object.
    static const Bindings bindings;

    // Level 159 calls its counterpart first in init, since the steps after it already use the
    // elements.
    static void initLevel();
    static void buildLists();
};

} // namespace tolvane
