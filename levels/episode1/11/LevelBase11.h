/*
 * Declares the static element pointers of level 11, the lists that group them and the table that
 * links them to scene names. Level11 inherits them and uses them by their plain names, and since
 * all are static there is one set for the whole program. They are usable only after initLevel has
 * run.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 11, and their numbered families as lists.
class LevelBase11 : public LevelBase {
public:
    // Null from program start until the scene's objects are bound, because static pointers are
    // zero-initialised. A new member also needs a row in the bindings table, or nothing links it
    // to its scene object.
    static inline Element *note3, *note2, *camBuildingFiveTopVia, *camBuildingOneTopVia, *camBuildingFourTopVia,
        *camBuildingTwoTopVia1, *camBuildingTwoTopVia2, *camBuildingThreeTopVia, *r4, *r4stand, *r2, *r3, *testBend,
        *symHint, *Plane, *water, *p4c5, *buildingFiveEnterZoom, *buildingThreeEnterZoom, *buildingTwoEnterZoom,
        *buildingFourEnterZoom, *buildingOneEnterZoom, *leftMidZoom, *midRightDownZoom, *rightMidZoom,
        *buildingFiveZoom, *buildingTwoZoom, *buildingFourZoom, *buildingOneZoom, *buildingThreeZoom, *middleZoom,
        *p3c4, *p3c5, *p2c2, *p2c1, *p2c5, *p2c4, *rockSymbol, *p4c4, *p4c2, *p4c1, *p1c5, *p1c4, *p1c2, *p1c1, *p3c2,
        *p3c1, *camRightMid, *camMidRightDownUnder, *camLeftMid, *laser4, *laser3, *laser2, *Cylinder,
        *camBuildingThreeTop, *Icosphere, *camMiddle, *flap, *camBuildingThree, *camBuildingTwo, *camBuildingTwoTop,
        *camBuildingFourTop, *camBuildingFour, *p5Door, *camBuildingFiveTop, *camBuildingFive, *camBuildingOne,
        *camBuildingOneTop, *floorInner10, *p1Door, *p3Door, *p2Door, *p4Door, *Cube, *laser1, *pot5, *pot_5_3,
        *pot_5_2, *pot_5_1, *pot4, *pot_4_3, *pot_4_2, *pot_4_4, *pot_4_1, *pot3, *pot_3_3, *pot_3_1, *pot_3_2,
        *pot_3_4, *portalGate, *camThroughPortal, *chestKey, *placeKey, *portal, *portalEnergy, *item_chestKeyFloor,
        *laserOrigin, *receiver, *pot11, *pot11_1, *pot11_2, *pot11_3, *pot9, *pot9_2, *pot9_3, *pot6, *pot6_1, *pot6_2,
        *pot6_3, *pot1, *pot1_1, *pot1_2, *pot1_3, *pot2, *pot2_1, *pot2_2, *pot2_3, *pot12, *pot12_1, *pot12_2,
        *pot12_3, *pot10, *pot10_1, *pot10_2, *pot10_3, *pot8, *pot8_1, *pot8_2, *pot8_3, *pot7, *pot7_1, *pot7_2,
        *pot7_3, *pot7_4, *note1;

    // Empty until initLevel runs. They hold copies of the pointers above, so changing a pointer
    // afterwards does not change its list.
    static inline ElementList pot11_List, pot12_List, rList, p4cList, camBuildingTwoTopViaList, pot_4_List, pot2_List,
        p2cList, floorInnerList, p1cList, pot8_List, pot_5_List, noteList, pot_3_List, pot9_List, pot6_List, potList,
        p3cList, pot7_List, pot1_List, laserList, pot10_List;

    // Defined in the .cpp file and not inline, so the table exists once.
    static const Bindings bindings;

    // Call before reading any pointer or list of this class; Level11::init does so first.
    static void initLevel();
};

} // namespace tolvane
