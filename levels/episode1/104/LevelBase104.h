/*
 * Declares the shared pointers, lists and binding table for the court and its gate;
 * `buildLevelScene<104>` places objects under these names.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of the last gate, a larger place without logic of its own.
class LevelBase104 : public LevelBase {
public:
    // The three via points step 8 along z from the eye at -18, giving -10, -2 and 6, before
    // `camGoDown` at 14.
    static inline Element *camGoDown, *camGoDownVia1, *camGoDownVia2, *camGoDownVia3, *camGoIn, *camGoOut, *camMain,
        *camStart, *camStartVia, *goDown, *goIn, *goOut;
    static inline Element *goStart, *camGateAction, *camPortalFinish, *camTop, *camWallLeft, *Cube, *deviceZoom,
        *doorZoom, *finalDoor, *nis, *item_portalKey, *item_portalKeyPlaced;
    static inline Element *note3, *note3Lid, *Portal, *portalKeyHit, *pot23, *pot23_1, *pot23_2, *pot23_3, *pot23_4,
        *pot234, *pot234_1, *pot234_2;
    static inline Element *pot234_3, *pot28, *po28_3, *pot28_1, *pot28_2, *pot28_4, *pot5, *pot5_1, *pot5_2, *pot5_3,
        *pot5_4, *pot9;
    // `buildStand` makes `g1` to `g25` children of `stand`, from i + 1. Symbols repeat after
    // twelve, so `g1`, `g13` and `g25` share one.
    static inline Element *pot9_1, *pot9_2, *pot9_3, *prednji, *stand, *g1, *g10, *g11, *g12, *g13, *g14, *g15;
    static inline Element *g16, *g17, *g18, *g19, *g2, *g20, *g21, *g22, *g23, *g24, *g25, *g3;
    static inline Element *g4, *g5, *g6, *g7, *g8, *g9, *symbolsZoom, *zadnji;

    static inline ElementList camGoDownViaList, pot234_List, po28_List, pot5_List, potList, pot28_List, noteList,
        pot9_List, pot23_List, gList;

    static const Bindings bindings;

    static void initLevel();
};

} // namespace tolvane
