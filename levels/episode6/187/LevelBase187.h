/*
 * Gives the level's code one named handle for each scene object, and lists for the families it
 * goes through by number. Level187 inherits these members and reads positions, visibility and
 * usability straight from them, so the elements themselves carry much of the puzzles' state. As
 * the members are static, there is one set for the whole program, and a pointer is null until it
 * has been assigned. The code pairs lists by index, which makes the order inside a list part of
 * the puzzle logic.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 187, and their numbered families as lists.
class LevelBase187 : public LevelBase {
public:
    // The declarations do not follow the numbers: Pot33_8 stands before Pot33_7. An index
    // therefore has to come from a list, not from the order seen here.
    static inline Element *Pot33, *Pot33_8, *Pot33_7, *Pot33_6, *Pot33_5, *Pot33_4, *Pot33_3, *Pot33_2, *Pot33_1,
        *Pot33_0, *Pot13, *Pot13_6, *Pot13_5, *Pot13_4, *Pot13_3, *Pot13_2, *Pot13_1, *Pot13_0;
    // PortalFlip is stamped when the cube is solved, and zoomPortal becomes usable when it reaches
    // its end. camPreTemple is the view that approachTemple pushes while the key is placed and
    // DoorA3 is not fully open.
    static inline Element *zoomPreBig1, *camPreBig1, *zoomA3, *camPreTemple,
        *B3HintWallBackgroundGlyphsMarkerRectangleHighlight_0, *PortalFlip, *Portal, *PortalUnderside,
        *camThroughPortal, *camPortal, *PortalEnergy, *PortalKeyPlaced, *PortalKeyTarget, *Matrix52, *Matrix50,
        *Matrix53, *Matrix51, *Matrix49, *Matrix48;
    // A glyph's place in HintGlyphList picks its pace, and its current value is its place on the
    // loop: up to 0.3 before B3Stand is stamped, and then on towards 0.99.
    static inline Element *BSetHintDrop, *HintGlyph11, *HintGlyph10, *HintGlyph09, *HintGlyph08, *HintGlyph07,
        *HintGlyph06, *HintGlyph00, *HintGlyph05, *HintGlyph04, *HintGlyph03, *HintGlyph02, *HintGlyph01;
    // BigGlyph0 to BigGlyph5 are the six wheels, one for each value in BigCurrent. NoteDoorSummon
    // is pressed to bring DoorNote2, which can be dragged once the button is at its end.
    static inline Element *BigGlyph1, *BigGlyph2, *BigGlyph3, *BigGlyph4, *BigGlyph5, *BigGlyph0, *NoteDoorSummon,
        *Decor, *note1Plant, *zoomI1, *zoomPortal, *zoomI2, *zoomI2Hint, *I2HintTable, *camI2Hint, *I2HintHandle,
        *camPortalArea;
    // I2Side0 to I2Side4 are what the player taps, I2CubeSide0 to I2CubeSide4 what lights up for
    // the selection. Tiles 00 and 01 belong to no side; the other 45 come in nines, so side 0 has
    // 02 to 10 and side 4 has 38 to 46. I2Butt0 to I2Butt8 stand for the nine tiles of the
    // selected side.
    static inline Element *I2Table, *Empty, *I2CubeSide5, *I2CubeSide4, *I2CubeSide2, *I2CubeSide3, *I2CubeSide1,
        *I2CubeSide0, *I2Side1, *I2Side3, *I2Side2, *I2Side0, *I2Side4, *I2Tile38, *I2Tile45, *I2Tile39, *I2Tile42,
        *I2Tile40, *I2Tile46, *I2Tile41, *I2Tile43, *I2Tile44, *I2Tile26, *I2Tile11, *I2Tile13, *I2Tile37, *I2Tile17,
        *I2Tile01, *I2Tile23, *I2Tile25, *I2Tile05, *I2Tile07, *I2Tile12, *I2Tile18, *I2Tile30, *I2Tile36, *I2Tile02,
        *I2Tile31, *I2Tile29, *I2Tile22, *I2Tile28, *I2Tile19, *I2Tile20, *I2Tile04, *I2Tile06, *I2Tile24, *I2Tile00,
        *I2Tile33, *I2Tile15, *I2Tile10, *I2Tile08, *I2Tile21, *I2Tile27, *I2Tile03, *I2Tile09, *I2Tile16, *I2Tile32,
        *I2Tile34, *I2Tile14, *I2Tile35, *I2TileBase, *I2Butt0, *I2Butt5, *I2Butt2, *I2Butt4, *I2Butt1, *I2Butt7,
        *I2Butt8, *I2Butt6, *I2Butt3, *I2HandleBase, *I2Handle, *camI2;
    // In a glyph's name the row comes before the column: B3Glyph2_1 shows cell 2 * 4 + 1 = 9 of
    // the grid. B3Button0 to B3Button3 are the columns, B3Button4 is reset and B3Button5 is go.
    // B3Stand is the reward of this recorder, and its stamp also sends the hint glyphs to their
    // high loop.
    static inline Element *I2CubeHint, *B3Stand, *camB3Cinema, *B3Slab, *B3Panel, *B3Tile, *B3Glyph3_0, *B3Glyph3_1,
        *B3Glyph3_3, *B3ButtBase2, *B3Button3, *B3ButtBase0, *B3Button1, *B3ButtBase1, *B3Button0, *B3LampBase2,
        *B3Lamp2, *B3LampBase0, *B3Lamp0, *B3LampBase1, *B3Lamp1, *B3ResetBase, *B3Button4, *B3GoBase, *B3Button5,
        *B3ButtBase3, *B3Button2, *B3LampBase3, *B3Lamp3, *B3Glyph3_2, *B3Glyph2_2, *B3Glyph2_3, *B3Glyph2_1,
        *B3Glyph2_0, *B3Glyph1_0, *B3Glyph1_1, *B3Glyph1_3, *B3Glyph1_2, *B3Glyph0_2, *B3Glyph0_3, *B3Glyph0_1,
        *B3Glyph0_0, *B3Door, *camB3;
    // A door bears the name of the recorder it leads to, not of the one that opens it: B2Door is
    // the reward of the first recorder and B3Door that of the second. Each must be at its end
    // before the matching zoom can be used.
    static inline Element *zoomB3, *zoomB2, *zoomB1, *B2Stand, *camB2Cinema, *camB2, *B2Door, *B2Slab, *B2Panel,
        *B2Glyph0_0, *B2Glyph0_1, *B2Glyph0_3, *B2Glyph0_2, *B2Glyph1_2, *B2Glyph1_3, *B2Glyph1_1, *B2Glyph1_0,
        *B2Glyph2_0, *B2Glyph2_1, *B2Glyph2_3, *B2Glyph2_2, *B2Glyph3_2, *B2LampBase3, *B2Lamp3, *B2ButtBase3,
        *B2Button2, *B2GoBase, *B2Button5, *B2ResetBase, *B2Button4, *B2LampBase1, *B2Lamp1, *B2LampBase0, *B2Lamp0,
        *B2LampBase2, *B2Lamp2, *B2ButtBase1, *B2Button0, *B2ButtBase0, *B2Button1, *B2ButtBase2, *B2Button3,
        *B2Glyph3_3, *B2Glyph3_1, *B2Glyph3_0, *B2Tile;
    // This grid has three columns, so reset and go move down by one against the larger grids:
    // B1Button3 is reset and B1Button4 is go. B1Tile reveals the rows on its way and must be back
    // at its start before the grid counts as solved.
    static inline Element *B1Stand, *camB1Cinema, *B1Slab, *B1Panel, *B1Glyph2_1, *B1Glyph2_0, *B1Glyph2_2, *B1Tile,
        *B1Glyph1_2, *B1Glyph1_0, *B1Glyph1_1, *B1Glyph0_2, *B1Glyph0_0, *B1Glyph0_1, *B1ButtBase2, *B1Button2,
        *B1ButtBase0, *B1Button1, *B1ButtBase1, *B1Button0, *B1LampBase2, *B1Lamp2, *B1LampBase0, *B1Lamp0,
        *B1LampBase1, *B1Lamp1, *B1ResetBase, *B1Button3, *B1GoBase, *B1Button4, *B1Door, *camB1;
    // Big1Handle0 to Big1Handle5 step the wheels with the same numbers. BigTrap0 and BigTrap1 are
    // stamped together when all wheels are home, but only BigTrap0 decides when the portal key can
    // be taken. zoomPreTemple has no entry in the zoom table, as approachTemple chooses its
    // target. The Matrix drums are stamped every frame and repeat.
    static inline Element *Matrix01, *Matrix00, *Matrix02, *Matrix03, *Matrix05, *Matrix04, *Matrix06, *Matrix07,
        *Matrix15, *Matrix14, *Matrix12, *Matrix13, *Matrix11, *Matrix10, *Matrix08, *Matrix09, *zoomBig1, *zoomBSet,
        *zoomElevator, *zoomEntrance, *zoomPreTemple, *zoomA2, *zoomA1, *Matrix23, *Matrix22, *Matrix20, *Matrix21,
        *Matrix19, *Matrix18, *Matrix16, *Matrix17, *Matrix25, *Matrix24, *Matrix26, *Matrix27, *Matrix29, *Matrix28,
        *Matrix30, *Matrix31, *Matrix47, *Matrix46, *Matrix44, *Matrix45, *Matrix43, *Matrix42, *Matrix40, *Matrix41,
        *Matrix33, *Matrix32, *Matrix34, *Matrix36, *Matrix37, *Matrix35, *Matrix38, *Matrix39, *Big1, *BigTrap0,
        *Big1Handle2, *Big1Handle1, *Big1Handle0, *BigTrap1, *Big1Handle5, *Big1Handle4, *Big1Handle3, *camBig1,
        *camEntrance, *viaEnter3, *viaEnter2, *viaEnter1, *camA3, *viaBig1, *viaBSet1, *camBSet, *camElevatorExit,
        *MistBarrier;
    // The highlights 00 to 43 form the arc of 44 lights, and light 22 has its place at 22 / 44 =
    // 0.5. It is lit while the two handles leave that place between them. ElevatorTrap1 has to
    // reach its end before the elevator buttons work: EButton1 sends the elevator up, EButton0
    // down. ElevatorMark copies the elevator's position every frame.
    static inline Element *Elevator, *camI1Cinema, *I1Stand, *I1Slab, *I1Panel, *I1Ring0, *I1Ring1, *I1Ring2,
        *I1ButtonBase, *I1Button, *SpinnerWheel0, *I1Highlight01, *I1Highlight03, *I1Highlight05, *I1Highlight07,
        *I1Highlight09, *I1Highlight11, *I1Highlight13, *I1Highlight15, *I1Highlight17, *I1Highlight19, *I1Highlight21,
        *I1Highlight43, *I1Highlight41, *I1Highlight39, *I1Highlight37, *I1Highlight35, *I1Highlight33, *I1Highlight31,
        *I1Highlight29, *I1Highlight27, *I1Highlight25, *I1Highlight23, *I1Highlight02, *I1Highlight04, *I1Highlight06,
        *I1Highlight08, *I1Highlight10, *I1Highlight12, *I1Highlight14, *I1Highlight16, *I1Highlight18, *I1Highlight20,
        *I1Highlight22, *I1Highlight42, *I1Highlight40, *I1Highlight38, *I1Highlight36, *I1Highlight34, *I1Highlight32,
        *I1Highlight30, *I1Highlight28, *I1Highlight26, *I1Highlight24, *I1Highlight00, *SpinnerHandle1,
        *SpinnerHandle0, *I1Door, *camI1, *zoomElevatorExit, *ElevatorMark, *camElevator, *DoorFooterElevator,
        *DoorElevator, *ElevatorCtrl, *ElevatorPanel, *ElevatorTrap2, *ElevatorTrap1, *EPanel, *EButtonBase0, *EButton0,
        *EButtonBase1, *EButton1, *Pot30, *Pot30_0, *Pot30_2, *Pot30_3, *Pot30_4, *Pot30_5, *Pot30_6, *Pot30_7,
        *Pot30_8, *Pot30_9;
    // DoorNote2 has two tasks: at its end it lets note2 be read, and at its start it lets
    // zoomElevator be used. Cross1Ctrl is put back to its start and stamped each time the player
    // walks into the mist.
    static inline Element *zoomArchive, *zoomPortalArea, *camArchive, *DoorFooterNote2, *DoorNote2, *note2, *Cube,
        *Cross1Ctrl, *camCross1;
    // The first number names the piece and the second its cell, so A3JigSaw6_2 is cell 2 of piece
    // 6. All nine pieces share the eight buttons, and A3Handle selects which of them the buttons
    // shape. DoorA3 is stamped when all nine are right, and zoomEntrance waits until it is at its
    // end.
    static inline Element *DoorFooterA3, *DoorA3, *A3Panel, *A3JigSaw6, *A3JigSaw6_7, *A3JigSaw6_0, *A3JigSaw6_3,
        *A3JigSaw6_5, *A3JigSaw6_4, *A3JigSaw6_6, *A3JigSaw6_1, *A3JigSaw6_2, *A3JigSaw7, *A3JigSaw7_2, *A3JigSaw7_1,
        *A3JigSaw7_6, *A3JigSaw7_4, *A3JigSaw7_5, *A3JigSaw7_3, *A3JigSaw7_0, *A3JigSaw7_7, *A3JigSaw8, *A3JigSaw8_7,
        *A3JigSaw8_0, *A3JigSaw8_3, *A3JigSaw8_5, *A3JigSaw8_4, *A3JigSaw8_6, *A3JigSaw8_1, *A3JigSaw8_2, *A3JigSaw5,
        *A3JigSaw5_2, *A3JigSaw5_1, *A3JigSaw5_6, *A3JigSaw5_4, *A3JigSaw5_5, *A3JigSaw5_3, *A3JigSaw5_0, *A3JigSaw5_7,
        *A3JigSaw2, *A3JigSaw2_7, *A3JigSaw2_0, *A3JigSaw2_3, *A3JigSaw2_5, *A3JigSaw2_4, *A3JigSaw2_6, *A3JigSaw2_1,
        *A3JigSaw2_2, *A3JigBBase3, *A3JigButton6, *A3JigButton7, *A3JigBBase1, *A3JigButton2, *A3JigButton3,
        *A3JigBBase2, *A3JigButton5, *A3JigButton4, *A3JigSaw0, *A3JigSaw0_7, *A3JigSaw0_0, *A3JigSaw0_3, *A3JigSaw0_5,
        *A3JigSaw0_4, *A3JigSaw0_6, *A3JigSaw0_1, *A3JigSaw0_2, *A3JigBBase0, *A3JigButton1, *A3JigButton0, *A3JigSaw1,
        *A3JigSaw1_2, *A3JigSaw1_1, *A3JigSaw1_6, *A3JigSaw1_4, *A3JigSaw1_5, *A3JigSaw1_3, *A3JigSaw1_0, *A3JigSaw1_7,
        *A3JigSaw4, *A3JigSaw4_7, *A3JigSaw4_0, *A3JigSaw4_3, *A3JigSaw4_5, *A3JigSaw4_4, *A3JigSaw4_6, *A3JigSaw4_1,
        *A3JigSaw4_2, *A3JigSaw3, *A3JigSaw3_2, *A3JigSaw3_1, *A3JigSaw3_6, *A3JigSaw3_4, *A3JigSaw3_5, *A3JigSaw3_3,
        *A3JigSaw3_0, *A3JigSaw3_7, *A3HandleBase, *A3Handle, *A3Hint;
    // The pieces are numbered 38 to 41 while their cells use 0 to 3: A2JigSaw38 goes with
    // A2JigSaw0_0 to A2JigSaw0_7, and A2JigSaw41 with A2JigSaw3_0 to A2JigSaw3_7. One index is
    // used for both, so A2JigSawList has to hold the pieces in that order.
    static inline Element *A2Stand, *A2Slab, *A2Panel, *A2Hint, *A2HandleBase, *A2Handle, *A2JigSaw40, *A2JigSaw2_7,
        *A2JigSaw2_0, *A2JigSaw2_3, *A2JigSaw2_5, *A2JigSaw2_4, *A2JigSaw2_6, *A2JigSaw2_1, *A2JigSaw2_2, *A2JigSaw41,
        *A2JigSaw3_2, *A2JigSaw3_1, *A2JigSaw3_6, *A2JigSaw3_4, *A2JigSaw3_5, *A2JigSaw3_3, *A2JigSaw3_0, *A2JigSaw3_7,
        *A2JigSaw39, *A2JigSaw1_7, *A2JigSaw1_0, *A2JigSaw1_3, *A2JigSaw1_5, *A2JigSaw1_4, *A2JigSaw1_6, *A2JigSaw1_1,
        *A2JigSaw1_2, *A2JigBBase0, *A2JigButton0, *A2JigButton1, *A2JigSaw38, *A2JigSaw0_2, *A2JigSaw0_1, *A2JigSaw0_6,
        *A2JigSaw0_4, *A2JigSaw0_5, *A2JigSaw0_3, *A2JigSaw0_0, *A2JigSaw0_7, *A2JigBBase2, *A2JigButton4,
        *A2JigButton5, *A2JigBBase1, *A2JigButton3, *A2JigButton2, *A2JigBBase3, *A2JigButton7, *A2JigButton6,
        *keyPickup0, *A2Door, *camA2;
    // The cells of this single piece are called JigSaw1_0 to JigSaw1_7, without the A1 of their
    // buttons. With one piece there is no handle and no selection: button 3 always stands for cell
    // 3.
    static inline Element *zoomCross1, *camMain, *A1Stand, *camA1Cinema, *camA1, *A1Door, *A1Slab, *A1Panel,
        *JigSawFrame, *A1Hint, *A1JigBBase3, *A1JigButton6, *A1JigButton7, *A1JigBBase1, *A1JigButton2, *A1JigButton3,
        *A1JigBBase2, *A1JigButton5, *A1JigButton4, *A1JigSaw, *JigSaw1_7, *JigSaw1_0, *JigSaw1_3, *JigSaw1_5,
        *JigSaw1_4, *JigSaw1_6, *JigSaw1_1, *JigSaw1_2, *A1JigBBase0, *A1JigButton1, *A1JigButton0;
    // keyPlaced1 does more than show the key: while it is visible approachTemple lets the player
    // on, and its current value thins the fog. note3 can be read once note3Door is at its end.
    static inline Element *PortalKeyPickup, *pedestalTall0, *note3, *note3Door, *HouseEntrance, *TempleRoof1, *Wall,
        *keyBase1, *keyPlaced1;
    static inline Element *Pot10, *Pot10_0, *Pot10_1, *Pot10_2, *Pot10_3, *Pot10_4, *Pot10_5, *Pot10_6, *Pot11,
        *Pot11_0, *Pot11_1, *Pot11_2, *Pot11_3, *Pot11_4, *Pot11_5, *Pot11_6, *Pot12, *Pot12_0, *Pot12_1, *Pot12_2,
        *Pot12_3, *Pot12_4, *Pot12_5, *Pot12_6, *Pot20, *Pot20_0, *Pot20_1, *Pot20_2, *Pot20_3, *Pot21, *Pot21_0,
        *Pot21_1, *Pot21_2, *Pot21_3, *Pot22, *Pot22_0, *Pot22_1, *Pot22_2, *Pot22_3, *Pot31, *Pot31_0, *Pot31_1,
        *Pot31_2, *Pot31_3, *Pot31_4, *Pot31_5, *Pot31_6, *Pot31_7, *Pot31_8, *Pot32, *Pot32_0, *Pot32_1, *Pot32_2,
        *Pot32_3, *Pot32_4, *Pot32_5, *Pot32_6, *Pot32_7, *Pot32_8;
    // Not usable at first; onTap passes it to uncoverNote together with note1Plant, which covers
    // it.
    static inline Element* note1;

    // Several of these lists are read side by side with one index: Big1HandleList and BigGlyphList
    // with BigCurrent, A1JigButtonList with JigSaw1_List, I2ButtList with the tiles of a side. A
    // changed order or length in one of them pairs the wrong elements or reads past the end. In
    // the ButtonList of a recorder, reset and go must follow the columns.
    static inline ElementList DoorNoteList, I1RingList, B1Glyph1_List, EButtonBaseList, A3JigSaw6_List, HintGlyphList,
        A1JigBBaseList, B1ButtBaseList, zoomBigList, Pot11_List, camCrossList, DoorFooterNoteList, A3JigSaw8_List,
        A2JigButtonList, camPreBigList, keyBaseList, B2ButtonList, B1ButtonList, SpinnerWheelList, B2Glyph3_List,
        camBList, A2JigBBaseList, Pot33_List, A3JigSaw0_List, Pot12_List, MatrixList, B2Glyph0_List, B2LampBaseList,
        A3JigSaw1_List, B3LampList, B3HintWallBackgroundGlyphsMarkerRectangleHighlight_List, A3JigSaw5_List, Pot31_List,
        B3Glyph2_List, A3JigBBaseList, DoorAList, viaBSetList, I2CubeSideList, B2Glyph1_List, A2JigSawList, zoomBList,
        Pot10_List, BigGlyphList, A2JigSaw1_List, zoomIList, pedestalTallList, keyPlacedList, zoomCrossList,
        I1HighlightList, B1LampList, keyPickupList, B3ButtonList, B3Glyph1_List, zoomPreBigList, Pot13_List,
        JigSaw1_List, camIList, B3ButtBaseList, B3LampBaseList, viaBigList, SpinnerHandleList, PotList, Pot21_List,
        A3JigSaw3_List, noteList, B1Glyph0_List, A2JigSaw2_List, Big1HandleList, DoorFooterAList, BigTrapList,
        B1LampBaseList, B2LampList, B2Glyph2_List, A2JigSaw3_List, camBigList, Pot32_List, EButtonList, A3JigSaw4_List,
        viaEnterList, BigList, Pot20_List, I2TileList, camAList, ElevatorTrapList, B2ButtBaseList, I2SideList,
        Pot30_List, TempleRoofList, I2ButtList, B3Glyph0_List, A1JigButtonList, zoomAList, A3JigSawList, A3JigSaw2_List,
        A3JigSaw7_List, Pot22_List, B1Glyph2_List, B3Glyph3_List, A3JigButtonList, A2JigSaw0_List;

    // Unlike the inline members above, this one is only declared here and needs exactly one
    // definition in a source file.
    static const Bindings bindings;

    // Level187::init calls this first, before it touches any of the elements.
    static void initLevel();
};

} // namespace tolvane
