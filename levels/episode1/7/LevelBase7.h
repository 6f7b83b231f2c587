/*
 * Holds the level's scene objects as static pointers and lists, shared by the game code and the
 * scene builder. Level7 derives from this class and so uses them by their bare names. The pointers
 * are given no value here and are null at first, which is why Level7::init calls initLevel before
 * it touches them. The scene builder passes bindings to the Scene it fills.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 7, and their numbered families as lists.
class LevelBase7 : public LevelBase {
public:
    // Being static, these are one set for the whole program, so two copies of the level could not
    // keep separate objects.
    static inline Element *note2, *noteRock, *note3, *pillarFourCrane, *camPillarFour, *pillarSixCrane, *camPillarSix,
        *pillarFiveCrane, *camPillarFive, *pillarNineCrane, *camPillarNine, *pillar, *camIslandFourUpVia,
        *camActionStairs, *camActionBridgeOne, *pillar8Parent, *pillarEight, *pillar7Parent, *pillarSeven, *falling5,
        *pillarFiveButton1, *pillarFiveButton9, *pillarFiveButton8, *pillarFiveButton2, *pillarFiveButton3,
        *pillarFiveButton10, *pillarFiveButton5, *pillarFiveButton4, *pillarFiveButton7, *pillarFiveButton6,
        *pillarSixButton6, *pillarSixButton7, *pillarSixButton4, *pillarSixButton5, *line7, *pillarSixButton10, *line8,
        *line5, *pillarSixButton3, *pillarSixButton2, *pillarSixButton8, *pillarSixButton9, *camBridge, *Empty,
        *pillarFourPieceFour, *pillarFourPieceThree, *pillarFourPieceTwo, *pillarFourPieceOne, *line10,
        *islandTwoPillarsInactiveLine, *empPillar2, *pillarTwo, *empPillar1, *pillarOne, *Cylinder, *Icosphere,
        *bridgeThree, *floorInner1, *PillarParentForRotation, *pillarThree, *Cube, *bridgeButton, *falling3, *falling4,
        *islandThreePillarOnePart, *islandThreePillarOneWhole, *islandThreePillarTwoWhole, *islandThreePillarTwoPart,
        *camActionBridgeIslandTwo, *camChest, *chestZoom, *falling2, *camIslandFourUp, *islandFourStairsZoom,
        *islandFourOneZoom, *camIslandFourPillars, *camIslandFour, *islandThreeOneZoom, *pillarRandom, *randomPillar,
        *camIslandThreeOne, *bridgeThreeZoom, *pillarFourZoom, *bridgeTwoZoom, *camIslandTwo, *bridgeOneZoom,
        *camBridgeOne, *camMain, *pillarFourMesh, *pillarFive, *pillarFiveSafetyZone, *item_pickaxeArea, *pillarSix,
        *line6, *line3, *line2, *line, *line4, *pillarNine, *camMenuLevel7, *falling1, *bridgeTwo, *item_pickaxe,
        *stairs, *portalGate, *chestKey, *camThroughPortal, *placeKey, *portal, *portalEnergy, *noteRockPick,
        *item_chestKeyWall, *pillarSixButton1, *b1, *note1, *pot10, *pot10_1, *pot10_2, *pot10_3, *pot13, *pot13_1,
        *pot13_2, *pot13_3, *pot3, *pot3_1, *pot3_2, *pot3_3, *pot3_4, *pot5, *pot5_1, *pot5_2, *pot5_3, *pot5_4, *pot6,
        *pot6_1, *pot6_2, *pot6_3, *pot9, *pot9_1, *pot9_2, *pot9_3;

    // Order matters where Level7 counts by position: entry 0 of pillarFiveButtonList or
    // pillarSixButtonList is pressed as button 1 and entry 9 as button 10. The pointers above are
    // declared in a different order, which says nothing about the lists.
    static inline ElementList lineList, pot3_List, pillarSixButtonList, pot6_List, camMenuLevelList, noteList,
        pot10_List, pot5_List, pillarFiveButtonList, pot9_List, empPillarList, floorInnerList, fallingList, potList,
        bList, pot13_List;

    static const Bindings bindings;

    static void initLevel();
};

} // namespace tolvane
