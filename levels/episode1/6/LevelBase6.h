/*
 * Holds the static state through which level 6's scene and its rules share the same objects.
 * Level6 inherits it and so names the fields unqualified, as its item and zoom tables do, while
 * buildLevelScene<6> hands the bindings and those zooms to the Scene it builds. Since everything
 * is static, there is one set for the whole program, whatever instance or derived class it is
 * reached through.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 6, and their numbered families as lists. The parts of the four machines are named
/// after their machine too, since every machine has the same.
class LevelBase6 : public LevelBase {
public:
    // As statics these start null, before dynamic initialisers run, so a field may be followed
    // only once it has been set. Each name needs its own star, or it would declare an Element
    // object. The underscore stands where the scene's name has a dot: newMachine4_r1 is placed as
    // "newMachine4.r1".
    static inline Element *note3, *Cylinder, *lensFrameBrokenPiece, *laserBlocker, *emp, *item_chestKeyFloor,
        *compartment, *holder, *note2, *stampDoorRight, *Emptyaa, *button, *stampDoorLeft, *aw, *lensPickupExtender,
        *placeMaterial, *lensMaterial, *smasher, *lensMachine, *item_lensPickup, *coverRight, *em, *item_weightPickup,
        *emp2, *leftViewer, *reflect, *leftTop, *zzzz, *lens, *laserBounce, *Cube, *ladderRightTower, *rightTowerDoor,
        *flap, *falling1, *falling3, *falling8, *falling7, *falling4, *falling6, *downPiece2, *falling5, *downPiece3,
        *falling2, *downPiece, *leftMachineHintZoom, *camLeftMachineHint, *firstBlock, *hintFlap, *firstHint, *puller1,
        *newMachine4, *newMachine4_r1, *newMachine4_r2, *newMachine4_r3, *newMachine4_weight, *newMachine4_l1,
        *newMachine1, *newMachine1_r1, *newMachine1_r2, *newMachine1_r3, *newMachine1_weight, *newMachine1_l1,
        *placeMachine1, *weight, *newMachine2, *newMachine2_l1, *newMachine2_weight, *newMachine2_r3, *newMachine2_r2,
        *newMachine2_r1, *newMachine3, *insides, *newMachine3_r1, *newMachine3_r2, *newMachine3_r3, *newMachine3_weight,
        *newMachine3_l1, *leverExtender, *insideRightZoom, *camInsideRight, *pipeFirst, *sign2, *sign1,
        *item_lensMaterialPickup, *insideLeftZoom, *pipe4, *camInsideLeft, *chestZoom, *camTreasure, *conduit,
        *conduitZoom, *camRightTowerTopConduit, *element2, *element1, *element4, *element3, *lever, *pyramidSlot,
        *laserPyramid, *laserOrigin, *blocked, *bottomRightTower, *camRightTowerTop, *climbRightTower,
        *camRightTowerInside, *leftTowerSlot, *camLeftTowerTop, *climbLeftTower, *camLeftTowerInside, *bottomLeftTower,
        *rightTowerDoorZoom, *leftTowerDoorZoom, *camRightTowerDoor, *camLeftTowerDoor, *walls, *frontDoor,
        *spinnerBottom, *doorHintRight, *doorHintLeft, *slot2, *slot4, *slot3, *slot1, *spinnerRight, *spinnerLeft,
        *spinnerTop, *puzzle, *camMenuLevel6, *camInside, *insideZoom, *machine3Zoom, *camMachine3, *camActionMachine3,
        *camMachine4, *machine4Zoom, *camFrontDoor, *frontDoorZoom, *machine1Zoom, *camMain, *machine2Zoom,
        *camMachine2, *camMachine1, *ladderLeftTower, *leftTowerDoors, *Empty, *clamp1, *clamp2, *fwL, *fwR,
        *portalGate, *camThroughPortal, *chestKey, *placeKey, *portal, *portalEnergy, *smallMiddle, *symbol,
        *lensMaterialPickFw, *note1, *pot3, *pot3_4, *pot3_2, *pot3_1, *pot3_3, *pot6, *pot6_3, *pot6_2, *pot6_1, *pot8,
        *pot8_2, *pot8_3, *pot8_4, *pot8_1, *pot13, *pot13_2, *pot13_1, *pot13_3, *pot12, *pot12_2, *pot12_1, *pot12_3,
        *pot10, *pot10_3, *pot10_2, *pot10_1, *pot5, *pot5_3, *pot5_2, *pot5_1, *pot5_4, *pot1, *pot1_1, *pot1_2,
        *pot1_3, *pot1_4, *pot1_5, *pot2, *pot2_2, *pot2_1, *pot2_3, *pot4, *pot4_2, *pot4_1, *pot4_3, *pot11, *pot11_4,
        *pot11_1, *pot11_3, *pot11_2, *pot7, *pot7_4, *pot7_2, *pot7_3, *pot7_1, *pot9, *pot9_3, *pot9_2, *pot9_1;

    // Order matters in elementList: Level6's conduitStart and conduitTargets are indexed by it,
    // and buildConduit cuts the holes for element1 to element4 from the same targets. So index 1
    // must be element2, which starts at 0.9 and lets the light by at 0.5891. The pointers above
    // are declared in another order, element2 before element1, and are no guide.
    static inline ElementList newMachine4_lList, noteList, newMachine2_rList, pot3_List, slotList, pot4_List, pot9_List,
        pot1_List, pullerList, pot6_List, pot11_List, clampList, newMachine3_rList, pot7_List, newMachine3_lList,
        pipeList, pot5_List, newMachine1_lList, pot10_List, pot12_List, pot13_List, pot8_List, placeMachineList,
        potList, empList, newMachineList, newMachine4_rList, pot2_List, fallingList, camMenuLevelList, camMachineList,
        downPieceList, camActionMachineList, elementList, newMachine2_lList, newMachine1_rList, signList;

    // Only declared here, being neither inline nor constexpr, so exactly one source file must
    // define it.
    static const Bindings bindings;

    // Static, so Level6 cannot override it; a function of the same name there would hide this one.
    static void initLevel();
};

} // namespace tolvane
