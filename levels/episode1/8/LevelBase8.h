/*
 * Gives the level's logic and its scene builder one shared set of static handles to the scene
 * objects, which initLevel must prepare before the logic uses them.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 8, and their numbered families as lists.
class LevelBase8 : public LevelBase {
public:
    // Without initialisers these static pointers start as null. Level8::signs and noteReceiver
    // hold references to the pointers and not copies, so they see whatever is assigned later.
    static inline Element *camPortalVia2, *note3, *item_chestKeyFloor, *ock, *note2, *stand, *camActionSecondRing,
        *camActionFirstRing, *r2, *r4, *r3, *r1, *l4, *l1, *l3, *l2, *lame, *camPortalVia, *portalZoom, *shelfZoom,
        *noteRock, *camShelf, *portalKeyPlacementCover, *portalCoverKeyhole, *portalKeyholeCoverCover, *camPortal,
        *portalCover, *Plane, *parrent, *p2c4, *p2c3, *p2c2, *p2c1, *Empty, *p1c4, *p1c3, *p1c2, *p1c1, *Cube, *flap,
        *laserSecond, *laserThird, *laserFourth, *laserFirst, *r2l2, *r2l3, *r2l4, *r2l1, *r1l1, *floorInner2,
        *camDiamond, *diamondZoom, *rightBallZoom, *leftBallZoom, *finalRingZoom, *finalRingPuzzleLeftZoom,
        *finalRingPuzzleRightZoom, *secondRingPuzzleZoom, *stepsSecondRingZoom, *firstRingPuzzleZoom, *smallBallRight,
        *camRightBall, *smallBallLaserRight, *gateSecondRot_19, *gateSecondRot_3, *gateSecondRot_11, *gateSecondRot_7,
        *gateSecondRot_2, *gateSecondRot_1, *camFinalRingPuzzleLeft, *gateSecondRot_4, *gateSecondRot,
        *gateSecondRot_14, *gateSecondRot_8, *gateSecondRot_9, *gateSecondRot_15, *gateSecondRot_20, *gateSecondRot_17,
        *gateSecondRot_13, *gateSecondRot_10, *gateSecondRot_16, *gateSecondRot_18, *gateSecondRot_6, *gateSecondRot_12,
        *gateSecondRot_5, *r1l4, *r1l3, *camStepsSecondRing, *camFinalRing, *camFinalRingPuzzleRight,
        *camSecondRingPuzzle, *gateFirstRot_1, *gateFirstRot_3, *gateFirstRot_5, *gateFirstRot_6, *gateFirstRot_4,
        *gateFirstRot_2, *gateFirstRot_7, *camFirstRingPuzzle, *camMenu, *RingBuilding, *Torus, *camMain, *steps,
        *steps2, *r1l2, *smallBallLeft, *smallBallLaserLeft, *camLeftBall, *portalGate, *camThroughPortal, *chestKey,
        *placeKey, *portal, *portalEnergy, *item_shelfKey, *shelfKeyhole, *shelfCover, *note1, *pot3, *pot3_1, *pot3_2,
        *pot3_3, *pot3_4, *pot5, *pot5_1, *pot5_2, *pot5_3, *pot5_4, *pot6, *pot6_1, *pot6_2, *pot6_3, *pot10, *pot10_1,
        *pot10_2, *pot10_3, *pot4, *pot4_1, *pot4_2, *pot4_3, *pot4_4;

    // Order matters in the lists of turning pieces: Level8 pairs start values by index and takes a
    // wall piece's number from its position, so index 7 of gateSecondRot_List must be piece 8.
    static inline ElementList camPortalViaList, gateFirstRot_List, floorInnerList, potList, gateSecondRot_List, r1lList,
        pot6_List, noteList, stepsList, p2cList, r2lList, p1cList, pot5_List, pot10_List, rList, pot4_List, lList,
        pot3_List;

    // Not inline, so it needs exactly one definition outside the class; the scene builder passes
    // it to Scene.
    static const Bindings bindings;

    // Level8::init calls this before it touches an element or a list, and that order must stay.
    static void initLevel();
};

} // namespace tolvane
