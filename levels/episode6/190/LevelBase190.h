/*
 * Keeps the elements of level 190 as static pointers, singly and in lists, so that the level's
 * logic and the builders of its scene speak of the same parts. The scene places its parts under
 * these same names as strings and is given the bindings when it is made. As everything is static
 * there is one set for the whole program, and the pointers are null until they are assigned.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 190, and their numbered families as lists.
class LevelBase190 : public LevelBase {
public:
    // Some of these names are put together where the parts are placed, so a search for the whole
    // name won't find the spot: "KeyScaler" and "S" make KeyScalerS, and "SpecialKeyBig", 4 and
    // "Placed" make SpecialKeyBig4Placed. A change of name has to be made in both places.
    static inline Element *note3Target, *note3Key, *camB2Cinema, *camB1Cinema, *camA1Cinema, *camA2Cinema, *camA3Cinema,
        *I6Pillar0, *SpecialKeyBig4Placed, *SpecialKeySmall4Placed, *SpecialKey4Placed, *SpecialKey3Placed,
        *SpecialKeySmall3Placed, *SpecialKeyBig3Placed, *I6Pillar1, *PortalKeyPickup, *I5Tile7, *I5Tile6, *I5Tile4,
        *I5Tile5, *I5Tile2, *I5Tile3, *I5Tile1, *I5Tile0, *I5Stand, *I5ClonerFrame, *SpecialKey2Target0,
        *SpecialKey2Placed0, *SpecialKey2Target1, *SpecialKey2Placed1, *SpecialKeyBig1Placed, *SpecialKey1Placed,
        *SpecialKeySmall1Placed, *PuzzleStandI4, *camI4Cinema, *PuzzleSlabI4, *I4FrameHighlightL, *I4FrameHighlightM,
        *I4FrameHighlightS, *SpecialKeyBig1Target, *SpecialKey1Target, *SpecialKeySmall1Target, *panelI4, *camI4,
        *PlaneI3, *I3Tray, *KeyScalerL, *KeyScalerS, *KeyScalerM, *A3SliderFrame, *A3Handle, *camI2Cinema,
        *I2MachineRing, *I2Machine, *SpecialKey0Placed;
    // The order of declaration means nothing, as the I1Tile pointers show. Code that goes by
    // number uses the lists.
    static inline Element *I1Machine, *note3DoorParent, *note3Door, *note3, *SpecialKey0Pickup, *I1Frame, *I1Tile2,
        *I1Tile1, *I1Tile0, *I1Tile5, *I1Tile4, *I1Tile3;
    // zoomA2, zoomA3, zoomB2, zoomB3 and zoomI5 are switched by the panels' updates, each
    // following the door in front of it.
    static inline Element *A3Frame, *A3Tile5, *A3Tile4, *A3Tile2, *A3Tile3, *A3Tile1, *A3Tile0, *note2, *Note2CliffDoor,
        *CrystalNote1, *Plane, *camI6, *zoomA3, *zoomA2, *zoomA1, *zoomI5, *zoomB1, *zoomB2, *zoomB3, *zoomI3, *zoomI4,
        *zoomCrossB, *DoorFooterCross, *DoorCross, *zoomCrossA, *zoomCrossI, *zoomCrossPortal, *zoomI1, *zoomI2,
        *zoomCross, *tableI5, *camI5, *camI3, *camI2, *camI1, *camCrossB, *DoorFooterCrossB, *DoorCrossB, *camCrossI,
        *camCrossA, *zoomI6, *camCrossPortal, *camCross, *I6Stand, *tableI3, *I3Lock, *I2Table, *Note2Cliff;
    // Only tiles 1, 3, 5 and 7 have dots, the same four that count in the rules of B2. Dot0 to
    // Dot2 stand for counts of 0 to 2, so a higher count would need more elements here.
    static inline Element *PuzzleStandB2, *PuzzleSlabB2, *panelB2, *B2BFrame0, *B2Button0, *B2BFrame3, *B2Button3,
        *B2BFrame2, *B2Button2, *B2BFrame1, *B2Button1, *B2BFrame4, *B2Button4, *B2Frame, *B2Tile4, *B2Tile2, *B2Tile8,
        *B2Tile1, *B2Tile1Dot0, *B2Tile1Dot1, *B2Tile1Dot2, *B2Tile0, *B2Tile3, *B2Tile3Dot2, *B2Tile3Dot1,
        *B2Tile3Dot0, *B2Tile5, *B2Tile5Dot0, *B2Tile5Dot1, *B2Tile5Dot2, *B2Tile7, *B2Tile7Dot2, *B2Tile7Dot1,
        *B2Tile7Dot0, *B2Tile6, *PuzzleDoorB2, *camB2;
    // A door bears the number of the panel behind it, but a cinema camera that of the panel just
    // solved: solving A1 opens PuzzleDoorA2, seen through camA1Cinema.
    static inline Element *PuzzleStandB1, *camB1, *PuzzleDoorB1, *PuzzleSlabB1, *panelB1, *B1Frame, *B1Tile2,
        *B1Tile2Dot0, *B1Tile2Dot1, *B1Tile2Dot2, *B1Tile3, *B1Tile1, *B1Tile1Dot2, *B1Tile1Dot1, *B1Tile1Dot0,
        *B1Tile0, *B1BFrame4, *B1Button4, *B1BFrame1, *B1Button1, *B1BFrame2, *B1Button2, *B1BFrame3, *B1Button3,
        *B1BFrame0, *B1Button0, *PuzzleStandA3, *PuzzleSlabA3, *panelA3, *PuzzleDoorA3, *camA3, *PuzzleStandA2, *camA2,
        *PuzzleDoorA2, *PuzzleSlabA2, *panelA2, *PuzzleStandA1, *PuzzleSlabA1, *panelA1, *A1Frame, *A1Tile3, *A1Tile2,
        *A1Tile0, *A1Tile1, *PuzzleDoorA1, *camA1, *A2Frame, *A2Tile0, *A2Tile1, *A2Tile3, *A2Tile2, *A2Tile4, *A2Tile5,
        *zoomPortal, *camMain, *Portal, *camPortal, *camThroughPortal, *PortalEnergy, *PortalKeyPlaced,
        *PortalKeyTarget;
    // Tiles 2 and 6 are blank and have no dots. BigPanelB3 is panel and door in one, and its own
    // opening makes zoomI5 usable.
    static inline Element *BigStandB3, *camB3, *BigPanelB3, *panelB3, *B3Frame, *B3Tile6, *B3Tile7, *B3Tile7Dot0,
        *B3Tile7Dot1, *B3Tile7Dot2, *B3Tile5, *B3Tile5Dot2, *B3Tile5Dot1, *B3Tile5Dot0, *B3Tile3, *B3Tile3Dot0,
        *B3Tile3Dot1, *B3Tile3Dot2, *B3Tile0, *B3Tile0Dot2, *B3Tile0Dot1, *B3Tile0Dot0, *B3Tile1, *B3Tile1Dot2,
        *B3Tile1Dot1, *B3Tile1Dot0, *B3Tile8, *B3Tile8Dot2, *B3Tile8Dot1, *B3Tile8Dot0, *B3Tile2, *B3Tile4,
        *B3Tile4Dot0, *B3Tile4Dot1, *B3Tile4Dot2, *B3BFrame4, *B3Button4, *B3BFrame1, *B3Button1, *B3BFrame2,
        *B3Button2, *B3BFrame3, *B3Button3, *B3BFrame0, *B3Button0, *PuzzleDoorB3;
    // The number of pieces goes with the first digit: seven for Pot11 to Pot13, four for Pot22 and
    // Pot23, nine for Pot32 and Pot33.
    static inline Element *Pot11, *Pot11_0, *Pot11_1, *Pot11_2, *Pot11_3, *Pot11_4, *Pot11_5, *Pot11_6, *Pot12,
        *Pot12_0, *Pot12_1, *Pot12_2, *Pot12_3, *Pot12_4, *Pot12_5, *Pot12_6, *Pot13, *Pot13_0, *Pot13_1, *Pot13_2,
        *Pot13_3, *Pot13_4, *Pot13_5, *Pot13_6, *Pot22, *Pot22_0, *Pot22_1, *Pot22_2, *Pot22_3, *Pot23, *Pot23_0,
        *Pot23_1, *Pot23_2, *Pot23_3, *Pot32, *Pot32_0, *Pot32_1, *Pot32_2, *Pot32_3, *Pot32_4, *Pot32_5, *Pot32_6,
        *Pot32_7, *Pot32_8, *Pot33, *Pot33_0, *Pot33_1, *Pot33_2, *Pot33_3, *Pot33_4, *Pot33_5, *Pot33_6, *Pot33_7,
        *Pot33_8;
    static inline Element* note1;

    // In the tile lists of the panels the index must be the number in the name, since rules and
    // arrangements are looked up by it. In a dot list the index is the count shown, so Dot0 comes
    // first.
    static inline ElementList noteList, CrystalNoteList, PlaneIList, BigStandBList, B2Tile1DotList, camIList,
        B1ButtonList, B3Tile3DotList, B2Tile7DotList, A2TileList, B3TileList, Pot33_List, B3Tile7DotList,
        B3Tile1DotList, panelIList, B3Tile4DotList, B1BFrameList, Pot13_List, PuzzleSlabBList, I1TileList,
        PuzzleDoorAList, SpecialKey2PlacedList, PuzzleSlabIList, tableIList, B2Tile3DotList, I5TileList, zoomIList,
        camAList, I6PillarList, PuzzleStandAList, B3Tile8DotList, BigPanelBList, PuzzleSlabAList, B1TileList,
        B3Tile5DotList, zoomAList, SpecialKey2TargetList, A3TileList, B2TileList, Pot23_List, PuzzleDoorBList,
        zoomBList, Pot12_List, PuzzleStandIList, B1Tile2DotList, B2BFrameList, B1Tile1DotList, camBList, Pot11_List,
        B3Tile0DotList, B2ButtonList, Pot22_List, panelAList, A1TileList, Pot32_List, panelBList, B2Tile5DotList,
        B3BFrameList, PotList, PuzzleStandBList, B3ButtonList;

    // Handed to the Scene together with the level's number and zooms.
    static const Bindings bindings;

    static void initLevel();
};

} // namespace tolvane
