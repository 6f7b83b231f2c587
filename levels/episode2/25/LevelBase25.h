/*
 * Holds one shared set of handles to the objects of a single level, so that level code can reach
 * them as plain members instead of looking each up by name. The scene builder creates the objects
 * under strings spelled like these members, and the bindings table is what it hands to its scene
 * for the level. Single objects are reached through the pointers, numbered families through the
 * lists. As all of it is static, there is one copy for the whole program, whatever number of
 * instances exists, and code that runs before the pointers are set finds them null.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of the pyramid temple, in the order of its save, and their numbered families as lists.
class LevelBase25 : public LevelBase {
public:
    // Inline lets this header be included in many sources and still give one definition of each
    // pointer; a new name needs its own star, or it declares an Element object. Odd spellings such
    // as cellinngDoor1 and celingPortalPools match the scene's strings, so keep both sides alike.
    // Numbers count from 1 while the builder counts from 0: k = 8 on floor = 2 makes floor3g9 and
    // its anchor empG9Floor3. The second hint panel skips k = 2 and k = 5, hence no
    // level2HintPanelButton3 or 6. The drum columnFloorRotate1 hangs on empty89, whereas drums 2
    // to 4 hang on empColumnFloor2Rotate to empColumnFloor4Rotate.
    static inline Element *gravityRoom4BackZoom, *gravityRoom8BackZoom, *portalKeyRiser, *item_portalKey, *pot63,
        *pot63_3, *pot63_2, *pot63_1, *pot44, *pot44_3, *pot44_2, *pot44_1, *pot61, *pot61_3, *pot61_2, *pot61_1,
        *pot22, *pot22_3, *pot22_2, *pot22_1, *note2, *note1, *note3Lid, *floor3ActivePuzzle3, *floor3ActivePuzzle4,
        *floor3ActivePuzzle1, *camTempleFloor2InsideLeftAction, *camTempleFloor3InsideLeftAction, *cam2GravityRoom4Via,
        *celingPortalPools, *gravityMachine2Parent, *gravityMachine2CenterPiecePosition, *gravityMachine2CenterPiece1,
        *gravityMachine2CenterPiece2, *item_gravityMachinePiecePickup2, *gravityMachine1Parent,
        *gravityMachine1CenterPiece2, *gravityMachine1CenterPiece1, *gravityMachine1CenterPiecePosition,
        *item_gravityMachinePiecePickup1, *keyHolderRight, *keyHolderLeft, *empGravityMachine2ButtonNormal,
        *gravityMachine2ButtonNormal, *empGravityMachine2ButtonReverse, *gravityMachine2ButtonReverse,
        *empGravityMachine2MiddlePiece, *empGravityMachine2SmallPiece, *empGravityMachine2BottomPiece,
        *empGravityMachine2ButtonReveal1, *gravityMachine2ButtonReveal1, *empGravityMachine2ButtonReveal2,
        *gravityMachine2ButtonReveal2, *empGravityMachine1ButtonReveal2, *gravityMachine1ButtonReveal2,
        *empGravityMachine1ButtonReveal1, *gravityMachine1ButtonReveal1, *camTempleTopFloorUpstairsInside,
        *camActionColumn, *key2InPlace, *keyHolder2, *camPortalFinish, *empCellinngDoor4, *cellinngDoor4,
        *empCellinngDoor3, *cellinngDoor3, *empCellinngDoor1, *cellinngDoor1, *empCellinngDoor2, *cellinngDoor2,
        *empty89, *columnFloorRotate1, *Empty, *cam1GravityRoomHelpRight5, *cam1GravityRoomHelpLeft5,
        *cam1GravityRoomHelp2, *camTempleFloor3InsideMidKey, *floor3InsideMiddleZoom, *floor2InsideMidZoom,
        *camTempleFloor2InsideMidKey, *camTempleFloor1InsideColumn, *floor1InsideMiddleZoom, *portalZoom, *camPortal,
        *camGravityRoom9, *cam3GravityRoom8, *gravityRoom9Zoom, *gravityRoom7Zoom, *cam3GravityRoom4, *cam2GravityRoom8,
        *empGravityStone4, *gravityStone4, *empGravityStone5, *gravityStone5, *cam2GravityRoom4, *empGravityStone3,
        *gravityStone3, *empGravityStone2, *gravityStone2, *empGravityStone1, *gravityStone1,
        *empGravityMachine1ButtonReverse, *gravityMachine1ButtonReverse, *empGravityMachine1ButtonNormal,
        *gravityMachine1ButtonNormal, *cam1GravityRoom8, *gravityRoom8Zoom, *cam1GravityRoom4, *gravityRoom4Zoom,
        *cam1GravityRoom6, *gravityRoom6Zoom, *gravityRoom5Zoom, *gravityRoom3Zoom, *gravityRoom1Zoom,
        *cam1GravityRoom5, *empPortalKeyRiser, *camGravityRoom1, *cam2GravityRoom2, *cam1GravityRoom3,
        *cam1GravityRoom2, *insideTopFloorZoom, *camTempleTopFloorDownstairsInside, *floor3InsideRightZoom,
        *floor3InsideLeftZoom, *floor2InsideLeftZoom, *floor2InsideRightZoom, *floor3ActivePuzzle2,
        *floor1InsideRightZoom, *floor1InsideLeftZoom, *camTempleFloor3, *templeClimbZoom, *camTempleFloor1,
        *column3Zoom, *column2Zoom, *column1Zoom, *empLevel3KeyRiser, *level3KeyRiser, *key2, *camTempleFloor3InsideMid,
        *empG1Floor3, *floor3g1, *empG2Floor3, *floor3g2, *empG3Floor3, *floor3g3, *empG6Floor3, *floor3g6,
        *empG5Floor3, *floor3g5, *empG4Floor3, *floor3g4, *empG7Floor3, *floor3g7, *empG8Floor3, *floor3g8,
        *empG9Floor3, *floor3g9, *camTempleFloor3InsideLeft, *camTempleFloor3InsideRight, *empSliderFloor3,
        *sliderFloor3, *level3HintPanelButton1, *level3HintPanelButton2, *level3HintPanelButton3,
        *level3HintPanelButton6, *level3HintPanelButton5, *level3HintPanelButton4, *level3HintPanelButton7,
        *level3HintPanelButton8, *level3HintPanelButton9, *empLevel2KeyRiser, *level2KeyRiser, *key1, *empSliderFloor2,
        *sliderFloor2, *camTempleFloor2InsideMid, *empG1Floor2, *floor2g1, *empG2Floor2, *floor2g2, *empG3Floor2,
        *floor2g3, *empG6Floor2, *floor2g6, *empG5Floor2, *floor2g5, *empG4Floor2, *floor2g4, *empG7Floor2, *floor2g7,
        *empG8Floor2, *floor2g8, *empG9Floor2, *floor2g9, *camTempleFloor2InsideLeft, *camTempleFloor2InsideRight,
        *level2HintPanelButton1, *level2HintPanelButton2, *level2HintPanelButton5, *level2HintPanelButton4,
        *level2HintPanelButton7, *level2HintPanelButton8, *level2HintPanelButton9, *level1HintPanelButton9,
        *level1HintPanelButton8, *level1HintPanelButton7, *level1HintPanelButton4, *level1HintPanelButton5,
        *level1HintPanelButton6, *level1HintPanelButton3, *level1HintPanelButton2, *level1HintPanelButton1,
        *empSliderFloor1, *sliderFloor1, *camTempleFloor1InsideRight, *camTempleFloor1InsideLeft, *empG9Floor1,
        *floor1g9, *empG8Floor1, *floor1g8, *empG7Floor1, *floor1g7, *empG4Floor1, *floor1g4, *empG5Floor1, *floor1g5,
        *empG6Floor1, *floor1g6, *empG3Floor1, *floor1g3, *empG2Floor1, *floor1g2, *empG1Floor1, *floor1g1,
        *empFloor1ColumnRevealer, *floor1ColumnRevealer, *empColumnFloor4Rotate, *columnFloorRotate4,
        *empColumnFloor3Rotate, *columnFloorRotate3, *camColumn3, *empColumnFloor2Rotate, *columnFloorRotate2,
        *camRightBridge, *empColumnFloor1Rotate, *camColumn1, *templeInFrontZoom, *leftBridgeAcrossZoom,
        *rightBridgeZoom, *leftBridgeZoom, *Cube, *camMain, *empDoorOutsideTemple, *camTempleTopLevel, *camTempleFloor2,
        *camTempleFloor1InsideMid, *camInfrontTemple, *camLeftBridgeAcross, *camLeftbridge, *camColumn2,
        *empDoorPyramidCenter, *doorPyramidCenter, *empPyramidLevel4, *pyramidLevel4, *bar4, *empPyramidLevel3,
        *pyramidLevel3, *bar3, *empPyramidLevel2, *pyramidLevel2, *bar2, *empPyramidLevel1, *pyramidLevel1, *bar1,
        *keyHolder1, *key1InPlace, *handle, *handleFw, *portalKeyHit, *item_portalKeyPlaced, *Portal, *prednji, *zadnji,
        *note3, *pot39, *pot39_1, *pot39_2, *pot39_3, *pot54, *pot54_1, *pot54_2, *pot54_3, *pot10, *pot10_1, *pot10_2,
        *pot10_3, *pot42, *pot42_1, *pot42_2, *pot42_3, *pot6_1, *pot6_2, *pot6_3, *pot6_4, *pot41, *pot41_1, *pot41_2,
        *pot41_3, *pot68, *pot68_1, *pot68_2, *pot68_3, *pot70, *pot70_1, *pot70_2, *pot70_3, *pot2, *pot2_1, *pot2_2,
        *pot2_3, *pot4, *pot4_1, *pot4_2, *pot4_3, *pot69, *pot69_1, *pot69_2, *pot69_3, *pot9, *pot9_1, *pot9_2,
        *pot9_3, *pot9_4, *pot58, *pot58_1, *pot58_2, *pot58_3, *bar0;

    // The families are cut along different numbers. The stones have a list for each of the three
    // floors, floor1gList to floor3gList, but their anchors have one for each of the nine stones,
    // empG1FloorList to empG9FloorList; so stone floor2g5 belongs with floor 2, and its anchor
    // empG5Floor2 with stone 5. Take care when turning a name's number into an index: the second
    // panel has seven studs numbered up to 9, so 9 - 1 = 8 would run past the last index, 6, of a
    // list of those seven. The bars start at bar0, not at 1.
    static inline ElementList pot22_List, gravityMachine2CenterPieceList, floor3ActivePuzzleList, pot69_List, pot4_List,
        empPyramidLevelList, pot9_List, empG1FloorList, pot39_List, cam2GravityRoomList, sliderFloorList,
        pyramidLevelList, level2HintPanelButtonList, empG8FloorList, gravityStoneList, empG5FloorList, empG4FloorList,
        pot41_List, pot2_List, camGravityRoomList, cam3GravityRoomList, level1HintPanelButtonList, barList,
        cellinngDoorList, pot61_List, pot70_List, pot44_List, cam1GravityRoomHelpList, floor3gList, camTempleFloorList,
        pot68_List, pot10_List, cam1GravityRoomList, cam1GravityRoomHelpLeftList, level3HintPanelButtonList,
        camColumnList, pot58_List, gravityMachine1CenterPieceList, empG7FloorList, empGravityMachine1ButtonRevealList,
        gravityMachine2ButtonRevealList, item_gravityMachinePiecePickupList, columnFloorRotateList,
        cam1GravityRoomHelpRightList, pot42_List, empCellinngDoorList, empG2FloorList, gravityMachine1ButtonRevealList,
        emptyList, floor1gList, pot6_List, potList, empG3FloorList, keyHolderList, keyList, empG9FloorList, pot54_List,
        empGravityStoneList, empSliderFloorList, floor2gList, noteList, pot63_List, empGravityMachine2ButtonRevealList,
        empG6FloorList;

    // Declared here without inline, so exactly one source file must define it. The scene builder
    // passes it to the Scene constructor along with the level's number, 25, before the first
    // object is placed, so it must be complete by then. Initialisers of statics in other source
    // files should not read it, since the order between files is not fixed.
    static const Bindings bindings;

    // Being static and without parameters, it has no instance to work on and reaches the level
    // through the shared members above; those it dereferences must be set before the call. It
    // returns nothing, so a caller gets no result to test. A static method cannot override a
    // virtual one, so it has to be called by name, not through a base pointer's dispatch.
    static void initLevel();
};

} // namespace tolvane
