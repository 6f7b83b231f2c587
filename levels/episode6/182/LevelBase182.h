/*
 * Declares static pointers to the level's named objects and static lists for their numbered
 * families, so that game code and the scene builder can reach them without an instance. The
 * pointers start out null and must be bound before use; the scene builder hands bindings to Scene
 * for this level. Code that uses the lists relies on their order, since an index stands for a
 * launcher, slot, tile, button or dot.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 182, and their numbered families as lists.
class LevelBase182 : public LevelBase {
public:
    // J2Door links two puzzles: solving panel A1 sets it moving, and J2Handle is usable only while
    // the door is at its end.
    static inline Element *camA2Cross, *zoomA2Cross, *camB2Cinema, *camB1Cinema, *J2Stand, *J2Slab, *J2Panel, *J2Safety,
        *J2Handle, *J2ButtB, *J2Button, *J2Door, *J2Bar, *LaserPanel, *LaserTargetBase_2, *LaserTargetBase_1,
        *LaserTargetBase_0, *LaserTarget_2, *LaserTarget_1, *LaserTarget_0, *camPlatoe, *zoomA3, *zoomLaser, *A3Stand,
        *camA3Cinema, *camA3, *A3Slab, *zoomB3, *zoomB1, *zoomB2;
    // Twenty positions, 00 to 19, go with four columns and nine cubes, which comes to five
    // positions a column.
    static inline Element *B3Shell, *B3Col_3, *B3Col_2, *B3Col_1, *B3ResetPos, *B3Pos_10, *B3Pos_11, *B3Pos_12,
        *B3Pos_13, *B3Pos_14, *B3Pos_04, *B3Pos_09, *B3Pos_08, *B3Pos_03, *B3Pos_02, *B3Pos_07, *B3Pos_06, *B3Pos_01,
        *B3Pos_00, *B3Pos_05, *B3Pos_15, *B3Pos_16, *B3Pos_17, *B3Pos_18, *B3Pos_19, *B3Cube_4, *B3Cube_5, *B3Cube_6,
        *camB3, *B3Cube_2, *B3Cube_1, *B3Cube_0, *B3Cube_3, *B3Cube_7, *B3Cube_8, *B3ResetFrame, *B3Reset, *B3Col_0;
    // Fifteen positions, 00 to 14, go with three columns and seven cubes. Position numbers have
    // two digits here and in B3, so B2Pos_5 is not a name.
    static inline Element *B2Shell, *B2Col_2, *B2Col_1, *note2, *note2Door, *B2ResetFrame, *B2Reset, *B2ResetPos,
        *B2Pos_14, *B2Pos_13, *B2Pos_12, *B2Pos_11, *B2Pos_10, *B2Pos_05, *B2Pos_00, *B2Pos_01, *B2Pos_06, *B2Pos_07,
        *B2Pos_02, *B2Pos_03, *B2Pos_08, *B2Pos_09, *B2Pos_04, *B2Cube_6, *B2Cube_5, *B2Cube_3, *B2Cube_0, *B2Cube_1,
        *B2Cube_2, *B2Cube_4, *camB2, *B2Col_0;
    // Eight positions, two columns and four cubes. The prefix is B1Position_ with a single digit,
    // unlike B2Pos_ and B3Pos_, so one naming pattern doesn't fit all three.
    static inline Element *note3, *B1Shell, *B1Col_1, *B1Col_0, *B1ResetFrame, *B1Reset, *B1ResetPos, *B1Position_7,
        *B1Position_3, *B1Position_2, *B1Position_6, *B1Position_5, *B1Position_1, *B1Position_0, *B1Position_4, *camB1,
        *B1Cube_2, *B1Cube_0, *B1Cube_1, *B1Cube_3;
    // J4bar has a small b, unlike J1Bar to J3Bar. Ladder0 speaks for both ladders: its state alone
    // decides when zoomPlatoe and zoomJump3 become usable.
    static inline Element *SpaceShipB1, *ShipDoorB1, *SpaceShipB3, *ShipDoorB3, *zoomPortal, *zoomJump4, *zoomHangar,
        *viaLaser1, *viaLaser2, *zoomA2, *zoomPlatoe, *zoomJump3, *J4land, *J4Anim_3, *Jump4, *J4Slab, *J4Panel,
        *J4Safety, *J4Handle, *J4ButtB, *J4Button, *J4Anim_0, *J4Anim_1, *J4Anim_2, *camJump4, *note3Anim_2, *camNote3,
        *J4bar, *camJumpLand4, *Jump3, *J3Anim_0, *J3Anim_1, *J3Anim_2, *camJump3, *J3Slab, *J3Panel, *J3ButtB,
        *J3Button, *J3Handle, *J3Safety, *J3Bar, *camJumpLand3, *Jump2, *J2Anim_0, *J2Anim_1, *J2Anim_2, *camJump2,
        *camJumpLand2, *viaJump2, *viaJump1, *LadderBase1, *Ladder1, *J3Land, *J3Anim_3, *camHangar, *HangarEntrance,
        *HangarFooter, *HangarDoor, *SpaceShipB2, *ShipLeg2, *ShipLeg1, *ShipDoorB2, *LadderBase0, *Ladder0;
    // Six positions make two columns of three rows. Each tile has nine dots, 0 to 8, the same
    // numbers that dotsMapping lists.
    static inline Element *A2Stand, *A2Slab, *A2Panel, *A2Pos_5, *A2Pos_4, *A2Pos_0, *A2Pos_1, *A2Pos_3, *A2Pos_2,
        *A2Tile3, *A2_Num3_6, *A2_Num3_5, *A2_Num3_8, *A2_Num3_4, *A2_Num3_7, *A2_Num3_1, *A2_Num3_2, *A2_Num3_0,
        *A2_Num3_3, *A2Tile2, *A2_Num2_3, *A2_Num2_0, *A2_Num2_2, *A2_Num2_1, *A2_Num2_7, *A2_Num2_4, *A2_Num2_8,
        *A2_Num2_5, *A2_Num2_6, *A2ButtB_0, *A2Button_0, *A2ButtB_1, *A2Button_1, *A2ButtB_3, *A2Button_3, *A2ButtB_2,
        *A2Button_2, *A2ButtB_4, *A2Button_4, *A2Tile1, *A2_Num1_6, *A2_Num1_5, *A2_Num1_8, *A2_Num1_4, *A2_Num1_7,
        *A2_Num1_1, *A2_Num1_2, *A2_Num1_0, *A2_Num1_3, *camA2;
    // As large as A2, but the buttons mean different moves: index 2 is Right and 3 is Down here,
    // the other way round from A2.
    static inline Element *A3Panel, *A3Pos_4, *A3Pos_5, *A3Pos_1, *A3Pos_0, *A3Pos_2, *A3Pos_3, *A3Tile1, *A3_Num1_3,
        *A3_Num1_0, *A3_Num1_2, *A3_Num1_1, *A3_Num1_7, *A3_Num1_4, *A3_Num1_8, *A3_Num1_5, *A3_Num1_6, *A3ButtB_4,
        *A3Button_4, *A3ButtB_2, *A3Button_3, *A3ButtB_3, *A3Button_2, *A3ButtB_1, *A3Button_1, *A3ButtB_0, *A3Button_0,
        *A3Tile2, *A3_Num2_6, *A3_Num2_5, *A3_Num2_8, *A3_Num2_4, *A3_Num2_7, *A3_Num2_1, *A3_Num2_2, *A3_Num2_0,
        *A3_Num2_3, *A3Tile3, *A3_Num3_3, *A3_Num3_0, *A3_Num3_2, *A3_Num3_1, *A3_Num3_7, *A3_Num3_4, *A3_Num3_8,
        *A3_Num3_5, *A3_Num3_6;
    // A launch drives all of J1Anim_List together, but only the list's first element is asked
    // whether the flight has ended.
    static inline Element *zoomJump2, *zoomA1, *J2Land, *J2Anim_3, *J1Land, *J1Anim_3, *Jump1, *J1Anim_0, *J1Anim_1,
        *J1Anim_2, *camJump1, *J1Slab, *J1Panel, *J1ButtB, *J1Button, *J1Handle, *J1Safety, *J1Bar, *camJumpLand1,
        *zoomJump1, *camMain;
    // There is one tile here, on three positions, so no tile list exists and dotPanels() passes
    // A1Tile itself.
    static inline Element *A1Stand, *camA1Cinema, *camA1, *A1Door, *A1Slab, *A1Panel, *A1Pos_2, *A1Pos_0, *A1Pos_1,
        *A1Tile, *A1_Num_6, *A1_Num_8, *A1_Num_4, *A1_Num_7, *A1_Num_1, *A1_Num_2, *A1_Num_0, *A1_Num_5, *A1_Num_3,
        *A1ButtB_2, *A1Button_2, *A1ButtB_1, *A1Button_1, *A1ButtB_0, *A1Button_0;
    // laserBeam is shown only at its end state, towards which solving panel A3 sets it going.
    static inline Element *LaserPlatform, *camLaserCinema, *camLaser, *LaserBall, *laserBeam, *Circle, *Portal,
        *camThroughPortal, *camPortal, *PortalEnergy, *PortalKeyPlaced, *PortalKeyTarget, *PortalKeyPickup,
        *buttonFrame0, *button0;
    // Pot30_ has no number 1, so the number in a pot piece's name can't be taken for its place in
    // the list.
    static inline Element *Pot11, *Pot11_0, *Pot11_1, *Pot11_2, *Pot11_3, *Pot11_4, *Pot11_5, *Pot11_6, *Pot12,
        *Pot12_0, *Pot12_1, *Pot12_2, *Pot12_3, *Pot12_4, *Pot12_5, *Pot12_6, *Pot13, *Pot13_0, *Pot13_1, *Pot13_2,
        *Pot13_3, *Pot13_4, *Pot13_5, *Pot13_6, *Pot22, *Pot22_0, *Pot22_1, *Pot22_2, *Pot22_3, *Pot23, *Pot23_0,
        *Pot23_1, *Pot23_2, *Pot23_3, *Pot30, *Pot30_0, *Pot30_2, *Pot30_3, *Pot30_4, *Pot30_5, *Pot30_6, *Pot30_7,
        *Pot30_8, *Pot30_9, *Pot32, *Pot32_0, *Pot32_1, *Pot32_2, *Pot32_3, *Pot32_4, *Pot32_5, *Pot32_6, *Pot32_7,
        *Pot32_8, *Pot33, *Pot33_0, *Pot33_1, *Pot33_2, *Pot33_3, *Pot33_4, *Pot33_5, *Pot33_6, *Pot33_7, *Pot33_8;
    static inline Element* note1;

    // camJumpList and camJumpLandList are indexed by launcher from 0, and the A panels' Pos,
    // Button and Num lists by slot, button and dot. An entry out of order still compiles, but
    // shows the wrong view or makes a button move a tile the wrong way.
    static inline ElementList zoomJumpList, note3Anim_List, B3Cube_List, LaserTarget_List, camNoteList, J4Anim_List,
        A2Pos_List, A3TileList, B2Col_List, buttonList, J3Anim_List, A3_Num3_List, Pot22_List, buttonFrameList,
        B3Pos_List, viaLaserList, A2ButtB_List, Pot23_List, A1_Num_List, B3Col_List, camJumpList, A2TileList,
        viaJumpList, A3_Num2_List, J2Anim_List, zoomBList, A2_Num2_List, Pot33_List, Pot32_List, ShipLegList, camAList,
        B1Cube_List, A1Button_List, B2Cube_List, A1ButtB_List, camJumpLandList, PotList, LaserTargetBase_List,
        B1Position_List, A3ButtB_List, LadderBaseList, A3Button_List, Pot11_List, camBList, JumpList, A2_Num3_List,
        zoomAList, LadderList, A2Button_List, Pot30_List, SpaceShipBList, A1Pos_List, Pot13_List, Pot12_List,
        A2_Num1_List, B2Pos_List, B1Col_List, A3Pos_List, noteList, J1Anim_List, ShipDoorBList, A3_Num1_List;

    // Unlike the inline members above, this is only a declaration and needs its one definition in
    // a source file.
    static const Bindings bindings;

    static void initLevel();
};

} // namespace tolvane
