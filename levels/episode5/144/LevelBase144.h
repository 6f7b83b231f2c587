/*
 * Holds the one set of handles through which the level's rules reach the objects of the scene. The
 * scene places its objects under the same names, as quoted strings, and is given the bindings when
 * it is constructed, while Level144 inherits the handles and lists and uses them by name.
 * Everything is static, so there is no level object to own it and a second scene of this level
 * would share the same state. Pointers have to be set before the lists are filled from them, and
 * both before a rule uses them.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 144, in the order of its save, and their numbered families as lists.
class LevelBase144 : public LevelBase {
public:
    // Null until bound, since static pointers start at zero. The order is not that of the numbers:
    // the left frame's paddles run from 0 to 4, the right one's from 4 to 0, so take a paddle by
    // its number from a list. Renaming one means changing its quoted name too, which the scene may
    // put together: `plank0debris` comes from "plank", 0 and "debris", and a search for the whole
    // name misses it there.
    static inline Element *camB2RCinema, *camB2LCinema, *SSbutton1, *SSbutton2, *SSbutton0, *SShint, *note3Door,
        *LaserStart, *laserBeam1, *LaserCollider, *note3, *note2Target, *note2Stair1, *note2Stair0, *note2,
        *camB2McinemaControl, *camB2Mcinema, *PuzzleSlabDoorRR, *PuzzleSlabDoorRL, *tableCdoor, *SStile0, *SSdoor1,
        *SSdoor0, *tableSlider, *tableHandle, *chestPaddle3, *chestPaddle2, *chestPaddle1, *zoomPetraR, *camPetraRhint,
        *B2PaddleL0, *B2PaddleL1, *B2PaddleL2, *B2PaddleL3, *B2PaddleL4, *B2PaddleR4, *B2PaddleR3, *B2PaddleR2,
        *B2PaddleR1, *B2PaddleR0, *B2HintFrameDoor, *B2HintFrameDoorR, *B2HintFrameDoorL, *Circle, *FooterPetraR,
        *camIntro, *hammerTarget, *plank2debris, *plank1debris, *plank0debris, *barrelTarget, *plank1, *plank2, *DoorR,
        *DoorRpuzzle, *B1Paddle4, *B1Paddle5, *B1Paddle6, *B1Paddle7, *B1Paddle3, *B1Paddle2, *B1Paddle1, *B1Paddle0,
        *symbolPi, *symbolX, *B2Rframe, *B2HintButton4, *B2HintButton6, *B2HintButton8, *B2HintButton1, *B2HintButton9,
        *B2HintButton7, *B2HintButton5, *B2HintButton3, *B2HintButton2, *B2MasterPaddleTarget, *B2HintButton0, *zoomB2L,
        *zoomB2R, *zoomB2M, *camB2M, *camB2R, *camB2L, *rockRope, *PuzzleSlabB2L, *PuzzleSlabB2R, *PetraLwallDoor,
        *A2buttonDoorL, *A2buttonDoorR, *A2buttons, *A2ButtonUp, *A2ButtonDown, *A2Slot1, *DoorHousePuzzleL,
        *DoorHousePuzzleR, *A2Slot2, *A2Slot0, *tableC, *B2MasterPaddlePickup, *B2MasterPaddlePlaced,
        *barrelHammerEmpty, *barrel1_1, *barrel1_3, *barrel1_2, *barrel1_5, *barrel1_6, *barrel1_7, *barrel1_8,
        *barrel1_9, *barrel1_4, *barrel1_0, *HammerPickup, *zoomPuzzleC, *zoomPortal, *camPuzzleC, *zoomMiddle,
        *zoomWinch, *zoomBeach, *zoomPetraL2, *camPetraL2, *camPetraL1, *zoomPetraL1, *camPetraM, *camPetraR,
        *camPetraL, *zoomPetraRhint, *zoomPetraL, *zoomPetraM, *camMiddle, *camWinch, *SpinnerWheel, *SpinnerHandle,
        *beach, *camBeach, *Cube, *ground, *PetraR, *PetraL, *PetraM, *water, *camMain, *starFish2, *sandRock1,
        *sandRock2, *sandRock3, *sandRock4, *grass1, *grass2, *starFish1, *starFish3, *sandRock5, *leaves1, *rockLime1,
        *rockLime2, *rockLime3, *StoneCliff_1, *StoneCliff_2, *PuzzleSlab, *wall3, *wallDoor5, *Post, *Post2,
        *camPortal, *camThroughPortal, *palm1_1, *palmleaves1_1, *palm1_2, *palmleaves1_2, *palm1_3, *palmleaves1_3,
        *BGCliff1, *BGCliff2, *BGCliff3, *KeyBasePedastal, *keyBase, *keyPlaced, *Pedastal, *PedastalTall,
        *PottedPlant1, *PottedPlant2, *PottedPlant3, *Table, *Temple1, *chest, *Portal, *PortalEnergy, *PortalKeyPlaced,
        *PortalKeyTarget, *PortalKeyPickup, *B2HintFrame, *B2Lframe, *DoorL, *A1buttonDoorR, *A1buttonDoorL,
        *DoorLPuzzle, *A1buttons, *A1ButtonUp, *A1ButtonDown, *A1Slot0, *A1Slot1, *DoorHousePuzzle, *plank0, *barrel11,
        *barrel11_0, *barrel11_1A, *barrel11_2A, *barrel11_2B, *barrel11_3A, *barrel11_3B, *barrel11_7, *barrel11_8A,
        *barrel11_9B, *barrel12, *barrel12_0, *barrel12_1A, *barrel12_2A, *barrel12_2B, *barrel12_3A, *barrel12_3B,
        *barrel12_7, *barrel12_8A, *barrel12_9B, *barrel13, *barrel13_0, *barrel13_1A, *barrel13_2A, *barrel13_2B,
        *barrel13_3A, *barrel13_3B, *barrel13_7, *barrel13_8A, *barrel13_9B, *barrel14, *barrel14_0, *barrel14_1A,
        *barrel14_2A, *barrel14_2B, *barrel14_3A, *barrel14_3B, *barrel14_7, *barrel14_8A, *barrel14_9B, *barrel21,
        *barrel21_0, *barrel21_1A, *barrel21_2A, *barrel21_3A, *barrel21_7, *barrel21_8A, *barrel22, *barrel22_0,
        *barrel22_1A, *barrel22_2A, *barrel22_3A, *barrel22_7, *barrel22_8A, *barrel23, *barrel23_0, *barrel23_1A,
        *barrel23_2A, *barrel23_3A, *barrel23_7, *barrel23_8A, *barrel24, *barrel24_0, *barrel24_1A, *barrel24_2A,
        *barrel24_3A, *barrel24_7, *barrel24_8A, *DoorFooter2, *barrel25, *barrel25_0, *barrel25_1A, *barrel25_2A,
        *barrel25_3A, *barrel25_7, *barrel25_8A, *leaves2, *PuzzleSlabDoorLL, *PuzzleSlabDoorLR, *note1;

    // Puzzle figures index these lists, so an entry's position has to be its object's number.
    // `SecretPuzzleCorrect` begins with 2 and means `SSbutton2`; filled in the order of the
    // declarations above, entry 2 would be `SSbutton0`. Hint buttons go in pairs, 2k above and 2k
    // + 1 below, so button 7 is the lower stud of column 3.
    static inline ElementList barrel25_List, camPetraLList, chestPaddleList, barrel21_List, barrel24_List,
        barrel22_List, BGCliffList, DoorFooterList, rockLimeList, barrel1_List, barrel23_List, sandRockList,
        barrel14_List, StoneCliff_List, barrelList, barrel13_List, B2PaddleRList, PottedPlantList, wallDoorList,
        noteList, PostList, SSbuttonList, leavesList, palmleaves1_List, zoomPetraLList, SSdoorList, SStileList,
        B1PaddleList, B2HintButtonList, barrel12_List, TempleList, laserBeamList, palm1_List, A2SlotList, B2PaddleLList,
        wallList, starFishList, grassList, A1SlotList, barrel11_List, note2StairList, plankList;

    // Defined outside the class, so static initialisers in other source files can't count on it
    // being ready unless it is constant-initialised.
    static const Bindings bindings;

    // Static, so a function of this name in a derived level would hide it, not override it.
    static void initLevel();
    // A pointer copied into a list before it is bound would stay null there, even once the member
    // itself is set.
    static void buildLists();
};

} // namespace tolvane
