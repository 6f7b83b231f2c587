/*
 * Keeps one shared set of pointers to the level's elements, so that scene and level code can reach
 * a door or a stretch of water by name without an instance. The fields are static, so they begin
 * as null and are of no use until they are bound. The scene builds its objects under the same
 * names as strings, some of them joined from a prefix and a number, and hands pointers such as
 * DoorA1 to the helpers that watch an element. A rename has to keep field, string and binding in
 * step.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 176, and their numbered families as lists.
class LevelBase176 : public LevelBase {
public:
    // The scene ties the tree crowns of the three houses to water1, water3 and water6, while the
    // controls of the two locks lose their accent by water2 and water4.
    static inline Element *note3fF, *note3cC, *note3, *note3h, *note3g, *note3f, *note3e, *note3d, *note3c, *note3b,
        *note3a, *note2Door, *camA2Cinema, *camA1Cinema, *camW1Cinema, *Icosphere, *camW2Cinema, *water4, *water5,
        *water3, *WI2Frame, *WI2Pole, *WI2Cube0, *WI2Cube1, *WI2Cube2, *WI2Plug, *BigPuzzleDoor, *water2, *WI1Frame,
        *WI1Pole, *WI1Plug, *WI1Cube2, *WI1Cube1, *WI1Cube0, *water1, *water0, *BigPuzzleProgress0, *BigPuzzleProgress2,
        *BigPuzzleProgress1, *BigPuzzleHighlight2, *BigPuzzleHighlight1, *BigPuzzleHighlight0, *BigDisc1Placed,
        *BigDisc0Placed, *camBigCinema, *note2, *water6, *camHab3, *zoomHab3, *viaW1Cross0, *zoomHab2, *camPedestal,
        *viaPedestal1, *viaPedestal0, *camA3, *camW2, *zoomA3, *zoomW2, *camW2Cross, *zoomW2Cross, *zoomPedestal,
        *DoorFooterHab3, *DoorHab3;
    // Door1A3 breaks the pattern of DoorA1 and DoorA2, so a gate door's name can't be made from
    // its number alone; the scene passes each one in full.
    static inline Element *DoorFooterA3, *Door1A3, *A3Frame, *A3Hint1, *A3Hint0, *A3FrameHighlight8, *A3FrameHighlight7,
        *A3FrameHighlight6, *A3FrameHighlight3, *A3FrameHighlight4, *A3FrameHighlight5, *A3FrameHighlight2,
        *A3FrameHighlight1, *A3FrameHighlight0, *A3Tile6, *A3Tile7, *A3Tile8, *A3Tile5, *A3Tile4, *A3Tile1, *A3Tile3,
        *A3Tile2, *A3Tile0;
    // There are four rotators here, I2Rotator0 to I2Rotator3, but three on the first stand, so the
    // two can't share a count.
    static inline Element *camHab2, *slatedRock, *viaI2_1, *viaI2_0, *PuzzleStandI2, *PuzzleSlabI2, *BigDisc1Pickup,
        *I2Highlight1, *I2Highlight0, *panelI2, *I2Rotator2, *I2Rotator1, *I2Rotator3, *I2Rotator0, *PuzzleDoorI2,
        *camI2;
    static inline Element *DoorFooterHab2, *Door1Hab2, *camA2, *camW1, *BigPuzzle, *BigDisc1Target, *BigDisc0Target,
        *Cube, *zoomA2, *zoomW1;
    // Declaration order is not tile order: A2Tile1 comes after A2Tile3. Go by the number in the
    // name.
    static inline Element *DoorFooterA2, *DoorA2, *A2Frame, *A2Hint1, *A2Hint0, *A2Tile0, *A2Tile2, *A2Tile3, *A2Tile1,
        *A2Tile4, *A2Tile5, *A2Tile8, *A2Tile7, *A2Tile6, *A2FrameHighlight0, *A2FrameHighlight1, *A2FrameHighlight2,
        *A2FrameHighlight5, *A2FrameHighlight4, *A2FrameHighlight3, *A2FrameHighlight6, *A2FrameHighlight7,
        *A2FrameHighlight8;
    static inline Element *camW1Cross, *zoomW1Cross, *zoomI2, *camHab1, *zoomHab1, *DoorFooterHab1, *DoorHab1, *camBig,
        *camA1, *viaI1_1, *viaI1_0, *zoomI1, *zoomBig, *zoomA1, *zoomPortal, *Portal, *pondRock1, *pondRock0,
        *camPortal, *camThroughPortal, *PortalEnergy, *PortalKeyPlaced, *PortalKeyTarget, *PortalKeyPickup, *camMain,
        *BigCliff2, *Tree2;
    static inline Element *DoorFooterA1, *DoorA1, *A1Hint0, *A1Frame, *A1FrameHighlight5, *A1FrameHighlight4,
        *A1FrameHighlight2, *A1FrameHighlight3, *A1FrameHighlight1, *A1FrameHighlight0, *A1Tile4, *A1Tile5, *A1Tile3,
        *A1Tile1, *A1Tile2, *A1Tile0;
    static inline Element *PuzzleStandI1, *camI1, *PuzzleDoorI1, *PuzzleSlabI1, *BigDisc0Pickup, *I1Highlight0,
        *I1Highlight1, *panelI1, *I1Rotator2, *I1Rotator1, *I1Rotator0, *interiorRoomTall, *Door2, *pedestalTall0,
        *note1, *buttonBigFrame, *buttonBig;
    // The first digit goes with the number of parts: Pot1x has seven, _0 to _6, Pot2x has four and
    // Pot3x has nine.
    static inline Element *Pot10, *Pot10_0, *Pot10_1, *Pot10_2, *Pot10_3, *Pot10_4, *Pot10_5, *Pot10_6, *Pot11,
        *Pot11_0, *Pot11_1, *Pot11_2, *Pot11_3, *Pot11_4, *Pot11_5, *Pot11_6, *Pot12, *Pot12_0, *Pot12_1, *Pot12_2,
        *Pot12_3, *Pot12_4, *Pot12_5, *Pot12_6, *Pot20, *Pot20_0, *Pot20_1, *Pot20_2, *Pot20_3, *Pot21, *Pot21_0,
        *Pot21_1, *Pot21_2, *Pot21_3, *Pot31, *Pot31_0, *Pot31_1, *Pot31_2, *Pot31_3, *Pot31_4, *Pot31_5, *Pot31_6,
        *Pot31_7, *Pot31_8, *Pot32, *Pot32_0, *Pot32_1, *Pot32_2, *Pot32_3, *Pot32_4, *Pot32_5, *Pot32_6, *Pot32_7,
        *Pot32_8;

    // Families are split by their exact prefix, so DoorAList and Door1AList are separate lists, as
    // are DoorHabList and Door1HabList.
    static inline ElementList Pot20_List, zoomHabList, TreeList, Door1AList, A2HintList, DoorHabList, PuzzleStandIList,
        viaW1CrossList, DoorFooterAList, Pot21_List, DoorFooterHabList, viaI2_List, panelIList, viaPedestalList,
        Pot31_List, DoorAList, PuzzleSlabIList, Pot32_List, camAList, WI2CubeList, viaI1_List, Door1HabList,
        A3FrameHighlightList, A3TileList, PuzzleDoorIList, PotList, BigPuzzleProgressList, zoomIList, pedestalTallList,
        I1RotatorList, A2FrameHighlightList, A1FrameHighlightList, BigPuzzleHighlightList, zoomWList, I2RotatorList,
        Pot11_List, A1HintList, WI1CubeList, camHabList, Pot10_List, zoomAList, camIList, I2HighlightList, pondRockList,
        waterList, noteList, Pot12_List, BigCliffList, A2TileList, I1HighlightList, A1TileList, DoorList, camWList,
        A3HintList;

    static const Bindings bindings;

    static void initLevel();
};

} // namespace tolvane
