/*
 * Holds one shared set of pointers to the scene's objects, plus lists that group the numbered
 * ones, for the level's logic and its scene builder. All of it is static, so the pointers are null
 * until something binds them, and there is one set for the whole program. buildLevelScene hands
 * the bindings to Scene, and the builders place objects under these same names. The puzzle code
 * then reads and writes state such as current, max and usable directly through the pointers.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 181, and their numbered families as lists.
class LevelBase181 : public LevelBase {
public:
    static inline Element *BigParent, *BigSlab, *BigSlabTop, *BigSlot1, *BigTilePlaced1, *BigSlot3, *BigTilePlaced3,
        *BigSlot2, *BigTilePlaced2, *BigSlot4, *BigTilePlaced4, *BigSlot5, *BigTilePlaced5, *BigSlot6, *BigTilePlaced6,
        *BigSlot7, *BigTilePlaced7, *BigLaser16, *BigLaser15, *BigLaser12, *BigLaser11, *BigLaser14, *BigLaser10,
        *BigLaser13, *BigLaser09, *BigLaser07, *BigLaser05, *BigLaser08, *BigLaser06, *BigLaser04, *BigLaser03,
        *BigLaser02, *BigLaser01, *BigSlot0, *BigTilePlaced0, *BigFakeLines, *BigLaser00, *BezierCircleBigPuzzle,
        *BIgPuzzleBackup, *BIgPuzzle, *BIgPuzzleBackup2;
    // BHintRotator carries progress as well as a position: rewardPath moves its max to the next
    // hint, and isPanelOpen reads that max to tell whether the first or second panel is still
    // unsolved. Writing the max elsewhere could open or close panels.
    static inline Element *BHintStatic, *BHintRotator, *B2Hint, *B3Hint, *B1Hint, *B1HintSlab, *B2HintSlab, *B3HintSlab;
    // With five tracks, countHandles takes handle 10 as the third on track 0, above 00 and 05, and
    // handle 11 as the third on track 1. Handles 04 and 09 share track 4, which counts negatively.
    static inline Element *A3Reward, *terrarium4, *A3Handle11, *A3Handle10, *A3Handle05, *A3Handle06, *A3Handle07,
        *A3Handle08, *A3Handle09, *A3Symbol19, *A3Symbol18, *A3Symbol20, *A3Symbol21, *A3Symbol22, *A3Symbol23,
        *A3Symbol17, *A3Symbol16, *A3Symbol15, *A3Symbol14, *A3Symbol12, *A3Symbol13, *A3Symbol07, *A3Symbol06,
        *A3Symbol08, *A3Symbol09, *A3Symbol10, *A3Symbol11, *A3Symbol05, *A3Symbol04, *A3Symbol03, *A3Handle04,
        *A3Handle03, *A3Handle02, *A3Handle01, *A3Handle00, *A3Symbol02, *A3Symbol00, *A3Symbol01, *BigTile2Pickup,
        *BigTile1Pickup;
    static inline Element *note2PlantDoor, *note2, *note1Plant, *zoomF3Cross, *camF3Cross, *camA2Cinema, *camA1Cinema,
        *camBCinema;
    // B3Pos00 to B3Pos15 have two digits because that grid has 16 cells; one digit is enough for
    // the nine cells of B1Pos and of B2Pos. buildGarden pads its names to match.
    static inline Element *BRotator, *B2HFrame2, *B2HFrame1, *B2HFrame0, *B1HFrame1, *B1HFrame0, *B3HFrame3, *B3HFrame2,
        *B3HFrame1, *B3HFrame0, *B3Doors, *B2Pos8, *B2Pos7, *B2Pos6, *B2Pos4, *B2Pos5, *B2Pos3, *B2Pos2, *B2Pos0,
        *B2Pos1, *B1Pos1, *B1Pos0, *B1Pos2, *B1Pos3, *B1Pos5, *B1Pos4, *B1Pos6, *B1Pos7, *B1Pos8, *B3Pos13, *B3Pos14,
        *B3Pos15, *B3Pos11, *B3Pos10, *B3Pos09, *B3Pos12, *B3Pos08, *B3Pos05, *B3Pos06, *B3Pos07, *B3Pos04, *B3Pos03,
        *B3Pos02, *B3Pos00, *B3Pos01, *B2Mover, *B2HintHighlight1, *B2HintHighlight0, *B2HintHighlight2,
        *B3HintHighlight3, *B3HintHighlight2, *B3HintHighlight0, *B3HintHighlight1, *B3Mover, *B1Mover, *B1BFrame0,
        *B1Button0, *B1HintHighlight1, *B1HintHighlight0, *B1Panel, *B1BFrame2, *B1Button2, *B1BFrame3, *B1Button3,
        *B1BFrame4, *B1Button4, *B1BFrame1, *B1Button1, *B2Panel, *B2BFrame2, *B2Button2, *B2BFrame3, *B2Button3,
        *B2BFrame4, *B2Button4, *B2BFrame1, *B2Button1, *B2BFrame0, *B2Button0, *B3Panel, *B3BFrame0, *B3Button0,
        *B3BFrame1, *B3Button1, *B3BFrame4, *B3Button4, *B3BFrame3, *B3Button3, *B3BFrame2, *B3Button2;
    static inline Element *zoomI1Hint, *zoomI1, *camI1Hint, *zoomB, *camB, *camF2Cross, *zoomF2Cross, *zoomA1, *zoomA2,
        *zoomA3, *camA3, *camA2, *terrariumBase4, *terrariumBase2, *terrariumBase3, *terrariumBase1, *camA1,
        *terrariumBase0, *terrarium2, *terrarium3;
    static inline Element *terrarium1, *A2Handle3, *A2Handle4, *A2Handle2, *A2Symbol7, *A2Symbol6, *A2Symbol8,
        *A2Symbol5, *A2Symbol3, *A2Symbol4, *A2Handle5, *A2Handle1, *A2Handle0, *A2Symbol1, *A2Symbol0, *A2Symbol2;
    static inline Element *terrariumA1, *A1Symbol4, *A1Symbol3, *A1Symbol5, *A1Symbol2, *A1Symbol0, *A1Symbol1,
        *A1Handle2, *A1Handle1, *A1Handle0, *viaBig1, *Circle, *viaBig0, *zoomBig, *camBig, *zoomF0Cross, *zoomPortal;
    // Door2's stamp also serves as a clock: holdViewDuringRide measures from it how long ago the
    // door began to open. EpanelBar is not driven by a stamp but copies Elevator's current.
    static inline Element *Elevator, *viaI0_1, *viaI0_0, *zoomI0Hint, *zoomI0, *Plane, *camMain, *DoorFooter, *Door2,
        *camI0Hint, *Epanel, *note3, *EpanelBar, *ElevatorBF0, *ElevatorB0, *ElevatorBF2, *ElevatorB2, *ElevatorBF4,
        *ElevatorB4, *ElevatorBF5, *ElevatorB5, *ElevatorBF3, *ElevatorB3, *ElevatorBF1, *ElevatorB1, *camI0;
    static inline Element *zoomF1Cross, *camF1Cross, *camF0Cross, *Portal, *camPortal, *camThroughPortal, *PortalEnergy,
        *PortalKeyPlaced, *PortalKeyTarget, *PortalKeyPickup, *PillarL, *stairs, *interiorWall, *laser0;
    // The stamp on PuzzleSlabI1 marks the third panel as solved, and the slab reaching its end
    // makes BigTile0Pickup and BigTile3Pickup usable.
    static inline Element *PuzzleStandI1, *PuzzleDoorI1, *PuzzleSlabI1, *BigTile3Pickup, *BigTile0Pickup, *I1Frame,
        *I1BFrame3, *I1Button3, *I1BFrame2, *I1Button2, *I1BFrame0, *I1Button0, *I1Rotator, *I1BFrame1, *I1Button1;
    static inline Element *camI1Cinema, *camI1, *note1, *Pot12, *Pot12_0, *Pot12_1, *Pot12_2, *Pot12_3, *Pot12_4,
        *Pot12_5, *Pot12_6, *Pot13, *Pot13_0, *Pot13_1, *Pot13_2, *Pot13_3, *Pot13_4, *Pot13_5, *Pot13_6, *Pot22,
        *Pot22_0, *Pot22_1, *Pot22_2, *Pot22_3, *Pot23, *Pot23_0, *Pot23_1, *Pot23_2, *Pot23_3, *Pot31, *Pot31_0,
        *Pot31_1, *Pot31_2, *Pot31_3, *Pot31_4, *Pot31_5, *Pot31_6, *Pot31_7, *Pot31_8, *Pot32, *Pot32_0, *Pot32_1,
        *Pot32_2, *Pot32_3, *Pot32_4, *Pot32_5, *Pot32_6, *Pot32_7, *Pot32_8, *Pot33, *Pot33_0, *Pot33_1, *Pot33_2,
        *Pot33_3, *Pot33_4, *Pot33_5, *Pot33_6, *Pot33_7, *Pot33_8;

    // Position in a list carries meaning: a cell number indexes the path panels' position lists, a
    // handle's track is its index modulo the track count, and symbols are found by column and
    // count. The pointers above are declared in no numeric order, so these lists must follow the
    // numbers in the names instead.
    static inline ElementList BigSlotList, viaBigList, I1BFrameList, A2SymbolList, B3BFrameList, A2HandleList,
        I1ButtonList, B2HintHighlightList, B1BFrameList, B2ButtonList, camIList, viaI0_List, Pot31_List, zoomAList,
        DoorList, PotList, B1HintHighlightList, BIgPuzzleBackupList, noteList, BigTilePlacedList, B2BFrameList,
        B1HFrameList, A3HandleList, A3SymbolList, Pot33_List, B1PosList, ElevatorBFList, B3PosList, B3HFrameList,
        BigLaserList, B2PosList, terrariumBaseList, Pot13_List, Pot23_List, A1HandleList, zoomIList, ElevatorBList,
        PuzzleSlabIList, Pot32_List, A1SymbolList, terrariumList, B2HFrameList, B3HintHighlightList, laserList,
        B1ButtonList, PuzzleDoorIList, PuzzleStandIList, camAList, terrariumAList, B3ButtonList, Pot12_List, Pot22_List;

    static const Bindings bindings;

    static void initLevel();
};

} // namespace tolvane
