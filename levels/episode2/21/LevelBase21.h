/*
 * Declares the one shared set of pointers through which level 21 reaches its scene, with the table
 * that names them and the lists that group them. Level21 inherits them all, and initLevel has to
 * run before they are used.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 21, in the order of its save, and their numbered families as lists.
class LevelBase21 : public LevelBase {
public:
    // Being static, these start out null and belong to the class, not to an instance.
    static inline Element *pot234, *pot234_3, *pot234_2, *pot234_1, *note3, *note3Lid, *note2, *item_portalKey,
        *camBridgeAction, *camPortalFinish, *portalKeyHit, *camGateAction, *OBJECTS, *handleFw, *handle, *doorZoom,
        *symbolsZoom, *islandZoom, *bridgeZoom, *camIsland, *camBridge, *Cube, *bridge, *finalDoor, *nis, *door,
        *camWallRight, *camWallLeft, *camTop, *deviceZoom, *camMain, *camMenu, *Empty, *stand, *g1, *g10, *g11, *g12,
        *g13, *g14, *g15, *g16, *g17, *g18, *g19, *g2, *g20, *g21, *g22, *g23, *g24, *g25, *g3, *g4, *g5, *g6, *g7, *g8,
        *g9, *Camera, *Portal, *item_portalKeyPlaced, *prednji, *zadnji, *note1, *pot23, *pot23_1, *pot23_2, *pot23_3,
        *pot23_4, *pot26, *pot26_1, *pot26_2, *pot26_3, *pot28, *po28_3, *pot28_1, *pot28_2, *pot28_4, *pot5, *pot5_1,
        *pot5_2, *pot5_3, *pot5_4, *pot9, *pot9_1, *pot9_2, *pot9_3, *pot55, *pot55_1, *pot55_2, *pot55_3;

    // Empty until initLevel fills them from the pointers above.
    static inline ElementList pot26_List, pot23_List, pot28_List, po28_List, pot234_List, pot5_List, pot55_List,
        noteList, pot9_List, potList, gList;

    static const Bindings bindings;

    static void initLevel();
};

} // namespace tolvane
