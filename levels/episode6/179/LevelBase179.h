/*
 * Gives the level one program-wide set of pointers to its scene objects, lists for numbered groups
 * of them, a binding table and an entry function. Being static inline, the pointers need no
 * definition elsewhere and start out null, so code must not follow one before it has been set.
 * Their names are spelled like the strings with which Scene179.cpp places its objects, such as
 * I0BFrame0 or note1, so keep the two spellings in step. Nothing here belongs to one object of the
 * class: two instances would share these members.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 179, and their numbered families as lists.
class LevelBase179 : public LevelBase {
public:
    // Each name carries its own asterisk; one added without it would declare an Element instead of
    // a pointer. The raw pointers own nothing, so overwriting one frees no object. Scene179.cpp
    // gives the name planetoidPos0P to the berth of the moon at SelectP.
    static inline Element *planetoidPos0P, *planetoidPControl, *planetoidP, *Battery2Placed, *Battery2Target,
        *Battery2TargetBase, *Battery1TargetBase, *Battery1Target, *Battery1Placed, *Battery0Placed, *Battery0Target,
        *Battery0TargetBase, *PuzzleStandI1, *camI1UnlockCinema, *PuzzleSlabI1, *I1Hint3, *I1Hint0, *I1Hint1, *I1Hint2,
        *panelI1, *I1HintFrame3, *I1HintFrame4, *I1HintFrame5, *I1HintFrame2, *I1HintFrame1, *I1HintFrame0,
        *I1Highlight3, *I1Highlight4, *I1Highlight5, *I1Highlight2, *I1Highlight1, *I1Highlight0, *Handle1Placed,
        *Handle0Placed, *I1HandleTarget1, *I1HandleTarget0, *PortalKeyPickup, *PuzzleDoorI1, *camI1, *zoomI1,
        *zoomPBat2, *camPBat2, *zoomPortal, *zoomPBat0, *zoomPBat1, *zoomPortalEntrance, *Pinterior, *PinteriorPath,
        *camPBat0, *camPortalEntrance, *Portal, *camPortal, *camThroughPortal, *PortalEnergy, *PortalKeyPlaced,
        *PortalKeyTarget, *camPBat1;
    // The number in a name, not its place in this declaration, tells the members of a group apart:
    // B3Tile1 is written before B3Tile0. The frames that go with B1Button0 and B2Button0 are
    // B1BFrame and B2BFrame, without a 0, while B3 has B3BFrame0, so a name built from a prefix
    // and a number does not fit all three.
    static inline Element *planetoidPos0, *BControl, *planetoidB, *PStandB3, *PSlabB3, *panelB3, *B3BFrame0, *B3Button0,
        *B3BFrame1, *B3Button1, *panelB3Rot, *B3Tile1, *B3Pos0, *B3Pos1, *B3Pos2, *B3Pos3, *B3Tile3, *B3Tile2, *B3Tile0,
        *B3Rotator, *B3RotPos1, *B3RotPos0, *B3RotPos3, *B3RotPos2, *Battery2Pickup, *PuzzleDoorB3, *camB3, *camB3Mid,
        *camB2, *camBPickup, *BinteriorPath, *Binterior, *Pot12, *Pot12_0, *Pot12_1, *Pot12_2, *Pot12_3, *Pot12_4,
        *Pot12_5, *Pot12_6, *Pot31, *Pot31_0, *Pot31_1, *Pot31_2, *Pot31_3, *Pot31_4, *Pot31_5, *Pot31_6, *Pot31_7,
        *Pot31_8, *DoorFB2, *DoorB2, *BUnlockTarget, *BUnlockPlaced, *panelB2, *panelB2Rot, *B2Pos0, *B2Pos1, *B2Pos2,
        *B2Tile0, *B2Tile2, *B2Tile1, *B2Rotator, *B2RotPos1, *B2RotPos0, *B2RotPos3, *B2RotPos2, *B2BFrame1,
        *B2Button1, *B2BFrame, *B2Button0, *pedestalB, *PStandB1, *camB1, *PuzzleDoorB1, *PSlabB1, *BUnlockPickup,
        *panelB1, *B1BFrame1, *B1Button1, *B1BFrame, *B1Button0, *panelB1Rot, *B1Pos1, *B1Pos0, *B1Tile1, *B1Tile0,
        *B1Rotator, *B1RotPos0, *B1RotPos1, *zoomB2, *zoomB1, *zoomBPickup, *zoomB3Mid, *zoomB3, *Handle0Pickup;
    // A1 numbers its triangles, squares and pentas 0 to 3 and A3 numbers them 0 to 8, but A2 uses
    // 0, 1, 3, 4, 6 and 7. A plain count from 0 to 7 over the A2 shapes would meet no pointer at 2
    // and 5.
    static inline Element *ACntrl, *planetA, *note2Door, *zoomNote2, *note2, *camNote2, *Handle1Pickup, *zoomA3,
        *zoomA3Mid, *zoomAPickup, *zoomA1, *zoomA2, *PStndA1, *PSlbA1, *AUnlockPickup, *pnlA1, *A1BFrame0, *A1Button0,
        *A1BFrame2, *A1Button2, *A1BFrame3, *A1Button3, *A1BFrame1, *A1Button1, *A1Mover, *A1Penta0, *A1Square0,
        *A1Triangle0, *A1Triangle1, *A1Triangle3, *A1Triangle2, *A1Square1, *A1Square3, *A1Square2, *A1Penta1,
        *A1Penta3, *A1Penta2, *A1Pos0, *A1Pos1, *A1Pos3, *A1Pos2, *A1Pos4, *A1BFrame4, *A1Button4, *PuzzleDoorA1,
        *camA1, *pedestalA, *DoorFA2, *DoorA2alt, *panelA2, *A2BFrame0, *A2Button0, *A2BFrame2, *A2Button2, *A2BFrame3,
        *A2Button3, *A2BFrame1, *A2Button1, *A2Mover, *A2Penta0, *A2Square0, *A2Triangle0, *A2Triangle1, *A2Triangle4,
        *A2Triangle3, *A2Triangle6, *A2Triangle7, *A2Square1, *A2Square4, *A2Square3, *A2Square6, *A2Square7, *A2Penta1,
        *A2Penta4, *A2Penta3, *A2Penta6, *A2Penta7, *A2Pos0, *A2Pos1, *A2Pos3, *A2Pos2, *A2Pos4, *A2Pos5, *A2Pos6,
        *A2BFrame4, *A2Button4, *DoorA2, *AUnlockPlaced, *AUnlockTarget, *Ainterior, *Pot11, *Pot11_0, *Pot11_1,
        *Pot11_2, *Pot11_3, *Pot11_4, *Pot11_5, *Pot11_6, *Pot21, *Pot21_0, *Pot21_1, *Pot21_2, *Pot21_3,
        *AinteriorPath, *PuzzleStandA3, *camA3, *PuzzleDoorA3, *PuzzleSlabA3, *Battery1Pickup, *panelA3, *A3BFrame4,
        *A3Button4, *A3Pos9, *A3Pos8, *A3Pos7, *A3Pos6, *A3Pos3, *A3Pos4, *A3Pos5, *A3Pos2, *A3Pos1, *A3Pos0, *A3Penta8,
        *A3Penta7, *A3Penta6, *A3Penta3, *A3Penta4, *A3Penta5, *A3Penta2, *A3Penta1, *A3Square8, *A3Square7, *A3Square6,
        *A3Square3, *A3Square4, *A3Square5, *A3Square2, *A3Square1, *A3Triangle8, *A3Triangle7, *A3Triangle6,
        *A3Triangle3, *A3Triangle4, *A3Triangle5, *A3Triangle2, *A3Triangle1, *A3Triangle0, *A3Square0, *A3Penta0,
        *A3Mover, *A3BFrame1, *A3Button1, *A3BFrame3, *A3Button3, *A3BFrame2, *A3Button2, *A3BFrame0, *A3Button0,
        *camAPickup, *camA2, *camA3Mid;
    // The note rides on the flower: buildFlower places note3 as a part of FlowerNote3, so it
    // follows that object's motion.
    static inline Element *FlowerNote3, *note3, *note1Rock, *camI0Battery, *zoomI0Battery, *zoomI0;
    // Frames and buttons both run from 0 to 6, as in the loop of buildPedestal. The small b in
    // I0button differs from A1Button and matters, since that loop builds the name as text.
    static inline Element *pedestal0, *I0BFrame4, *I0button4, *I0BFrame5, *I0button5, *I0BFrame6, *I0button6,
        *I0BFrame3, *I0button3, *I0BFrame2, *I0button2, *I0BFrame0, *I0button0, *I0BFrame1, *I0button1;
    static inline Element *camI0, *camI0Cross, *zoomI0Cross, *Plane, *camMain, *BigCliff2, *BigCliff1, *Battery0Pickup,
        *SlatedRock, *SlatedRock2, *Rock, *note1;
    // The pieces of Pot30 skip number 1, so counting these names from zero gives Pot30_2 position
    // 1, not 2.
    static inline Element *Pot10, *Pot10_0, *Pot10_1, *Pot10_2, *Pot10_3, *Pot10_4, *Pot10_5, *Pot10_6, *Pot20,
        *Pot20_0, *Pot20_1, *Pot20_2, *Pot20_3, *Pot30, *Pot30_0, *Pot30_2, *Pot30_3, *Pot30_4, *Pot30_5, *Pot30_6,
        *Pot30_7, *Pot30_8, *Pot30_9;

    // The underscore in Pot10_List, as in Pot10_0, keeps the lists for the pieces of one pot apart
    // from PotList.
    static inline ElementList A2PosList, camPBatList, A3PentaList, A2TriangleList, A1BFrameList, DoorAList,
        I0BFrameList, Pot21_List, DoorFAList, zoomAList, PuzzleSlabAList, B3TileList, PuzzleSlabIList, A2ButtonList,
        B3BFrameList, zoomBList, B3ButtonList, SlatedRockList, DoorFBList, Pot31_List, I1HintFrameList, BigCliffList,
        PSlbAList, Pot11_List, I1HighlightList, PSlabBList, PStndAList, A3TriangleList, zoomIList, B3RotPosList,
        pedestalList, noteList, A1SquareList, A1TriangleList, camNoteList, B1TileList, PuzzleStandAList, camIList,
        FlowerNoteList, A1PosList, B2RotPosList, I0buttonList, Pot20_List, camBList, B2PosList, panelIList, panelAList,
        pnlAList, PStandBList, zoomNoteList, PuzzleStandIList, B2ButtonList, A1ButtonList, A2SquareList,
        PuzzleDoorAList, zoomPBatList, A2PentaList, B1PosList, A3PosList, B1BFrameList, PotList, I1HintList,
        A3BFrameList, PuzzleDoorIList, planetoidPosList, I1HandleTargetList, Pot12_List, DoorBList, B3PosList,
        A3SquareList, PuzzleDoorBList, B1RotPosList, B2BFrameList, Pot10_List, A2BFrameList, B1ButtonList, panelBList,
        B2TileList, Pot30_List, camAList, A3ButtonList, A1PentaList;

    // Not inline, unlike the members above, so it needs exactly one definition in a source file.
    static const Bindings bindings;

    // Being static, it has no object to work on and cannot override a virtual method.
    static void initLevel();
};

} // namespace tolvane
