/*
 * Holds the level's objects as static members, shared by the whole program, so that the level's
 * code can use them by name without an instance.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 1, and their numbered families as lists.
class LevelBase1 : public LevelBase {
public:
    // Null until the level is set up. The variables' own addresses are used by the bindings and by
    // footsteps that name a way.
    static inline Element *note3, *camActionFlap, *flap, *note2, *hintRight, *hintLeft, *itemKey, *camLookDoor,
        *camTopVia1, *portalGate, *placeKey, *portal, *portalEnergy, *camThroughPortal, *chestKey, *Cube, *b, *a,
        *doorLockR, *doorLockL, *rightWall, *leftWall, *bridge, *b1, *fwL, *camWallRight, *camWallLeft, *camTop,
        *climbUp, *deviceZoom, *camDevice, *overBridge, *camOverBridge, *fwR, *bridgeZoom, *camBridge, *camMain, *stand,
        *g2, *g3, *g4, *g5, *g6, *g7, *g8, *g9, *g10, *g24, *g23, *g22, *g21, *g20, *g19, *g18, *g17, *g16, *g15, *g14,
        *g13, *g12, *g11, *g1, *g25, *mainDoor, *ground, *gate, *handle, *camMenu, *Plane, *note1, *pot1, *pot1_4,
        *pot1_1, *pot1_2, *pot1_3, *pot2, *pot2_2, *pot2_3, *pot2_1, *pot3, *pot3_3, *pot3_1, *pot3_2;

    // Empty until `initLevel` fills them.
    static inline ElementList pot1_List, pot3_List, camTopViaList, bList, pot2_List, gList, noteList, potList;

    static const Bindings bindings;

    // Has to run before other code uses the pointers or lists; `Level1::init` calls it first.
    static void initLevel();
};

} // namespace tolvane
