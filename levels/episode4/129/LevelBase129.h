/*
 * Holds the pointers through which the level's code reaches its scene objects, and gathers the
 * numbered ones into lists so that the puzzles can address them by index. All of it is static, so
 * there is one set for the whole program, which Level129 inherits and uses by bare name. The
 * pointers start out null and the lists are made from them, so the pointers must be filled before
 * the lists are built, and both before play reads them. Level129's boards refer to these very
 * fields and lists instead of copying them, so a later binding or rebuild shows through.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of the hill temple, in the order of its save, and their numbered families as lists.
class LevelBase129 : public LevelBase {
public:
    // Each name needs its own asterisk, since one without it would declare an Element and not a
    // pointer. The scene code composes the same names from a board's number, a part and an index,
    // so a spelling such as A4SldierFrame must stay the same on both sides. The top board's cells
    // and stones take two digits, as in A4Black00, but its buttons and reset positions take one.
    // There is no A4Pos07: neither path table of that board leads to cell 7, and the scene places
    // no anchor there.
    static inline Element *camThroughPortalEnd, *A4Yellow10, *A4Black09, *A4Black08, *A4Black07, *A4Black06, *A4Black05,
        *A4Black04, *A4Black03, *A4Black02, *A4Black10, *A4Black01, *A4Yellow09, *A4Yellow08, *A4Yellow07, *A4Yellow06,
        *A4Yellow05, *A4Yellow04, *A4Yellow03, *A4Yellow02, *A4Yellow01, *A2StartPos, *A1Black8, *A1Black7, *A1Black6,
        *A1Black5, *A1Black4, *A1Black3, *A1Black2, *A1Black1, *A1Yellow8, *A1Yellow7, *A1Yellow6, *A1Yellow5,
        *A1Yellow4, *A1Yellow3, *A1Yellow2, *A1Yellow1, *A1StartPos, *camPuzzleBigCinema, *camA3Cinematic,
        *camA2Cinematic, *camMiniTowerCinema, *note3, *note2, *stairsDebris1, *stairsDebris0, *stairsDebris2,
        *note2Target, *Pot14, *Pot14_2, *Pot14_1, *Pot14_0, *Pot13, *Pot13_2, *Pot13_1, *Pot13_0, *Pot32, *Pot32_2,
        *Pot32_1, *Pot32_0, *Pot22, *Pot22_3, *Pot22_2, *Pot22_1, *Pot22_0, *miniTowerSphere1, *miniTowerSphere2,
        *miniTower, *portalStandPlatform, *portalStandFake, *portalStand, *portalPlacement, *portalKeyPlaced,
        *portalKeyTarget, *A4FrameLock, *A3Blocker, *A2Blocker, *camA1Cinematic, *A1Blocker, *A1, *A1ResetPos2,
        *A1ResetPos1, *A1ResetPos0, *A1FrameLock, *A1Frame, *A1Puzzle, *A1Hint, *A1Slider, *A1SpawnPos, *A1sliderHandle,
        *A1Button0, *A1Button1, *A1SliderFrame, *A1Pos0, *A1Pos3, *A1Pos6, *A1Pos7, *A1Pos4, *A1Pos1, *A1Pos2, *A1Pos5,
        *A1Pos8, *A1Reset, *A1ResetFrame, *A1Yellow0, *A1Black0, *A3FrameLock, *A2FrameLock, *A2, *A2ResetPos0,
        *A2ResetPos1, *A2ResetPos2, *A2ResetFrame, *A2Reset, *A2Pos8, *A2Pos5, *A2Pos2, *A2Pos1, *A2Pos4, *A2Pos7,
        *A2Pos6, *A2Pos3, *A2Pos0, *A2SliderFrame, *A2Slider, *A2SpawnPos, *A2Black8, *A2Black7, *A2Black6, *A2Black5,
        *A2Black4, *A2Black3, *A2Black2, *A2Black1, *A2Yellow8, *A2Yellow7, *A2Yellow6, *A2Yellow5, *A2Yellow4,
        *A2Yellow3, *A2Yellow2, *A2Yellow1, *A2Button1, *A2Button0, *A2sliderHandle, *A2Black0, *A2Yellow0, *A2Frame,
        *A2Hint, *A2Puzzle, *A3, *A3ResetPos2, *A3ResetPos1, *A3ResetPos0, *A3Yellow6, *A3Yellow5, *A3Yellow4,
        *A3Yellow3, *A3Yellow2, *A3Yellow1, *A3Reset, *A3ResetFrame, *A3Frame, *A3Black6, *A3Black5, *A3Black4,
        *A3Black3, *A3Black2, *A3Black1, *A3Puzzle, *A3Hint, *A3Black0, *A3Slider, *A3StartPos, *A3SpawnPos,
        *A3sliderHandle, *A3Button0, *A3Button1, *A3Button2, *A3SliderFrame, *A3Pos0, *A3Pos3, *A3Pos6, *A3Pos7,
        *A3Pos4, *A3Pos1, *A3Pos2, *A3Pos5, *A3Pos8, *A3Yellow0, *A4, *miniTowerButton, *miniTowerFrame, *A4ResetFrame,
        *A4Reset, *A4HiddenDoor, *A4SldierFrame, *A4Slider, *A4StartPos, *A4SpawnPos, *A4Button2, *A4Button1,
        *A4sliderHandle, *A4Button0, *A4Frame, *A4ResetPos0, *A4ResetPos1, *A4ResetPos2, *A4Pos11, *A4Pos08, *A4Pos05,
        *A4Pos02, *A4Pos01, *A4Pos04, *A4Pos10, *A4Pos09, *A4Pos06, *A4Pos03, *A4Pos00, *A4Hint, *A4Puzzle,
        *portalKeyPickUp, *A4Yellow00, *A4Black00, *laserHatch, *laserHatchR, *laserHatchL, *Teleport2,
        *camThroughPortal, *zoomPortal, *viaThroughPortal, *viaFloorTop5, *camPuzzleBig, *zoomPuzzleBig, *camA2,
        *zoomA2, *camA1, *zoomA1, *camA3, *zoomA3, *camA4, *camPortalStairs, *zoomA4, *zoomPortalStairs, *finalStairs,
        *camFloorTop, *viaFloorTop3, *viaFloorTop4, *viaFloorTop2, *viaFloorTop1, *viaFloorTop0, *zoomFloorTop,
        *zoomFloor3, *camFloor3, *viaFloor3_3, *viaFloor3_2, *viaFloor3_0, *viaFloor3_1, *viaFloor2_0, *viaFloor2_1,
        *viaFloor2_2, *viaFloor2_3, *camFloor2, *zoomFloor2, *puzzleBigBase, *puzzleBigPanelNote, *puzleBigWire12,
        *puzleBigWire10, *puzleBigWire09, *puzleBigWire13, *puzleBigWire11, *puzleBigWire14, *puzzleBigPanel,
        *puzzleBigSliderPos0, *puzzleBigSliderPos2, *puzzleBigSlider, *puzzleBigSliderActive, *puzzleBigSliderPos1,
        *puzleBigWire08, *puzleBigWire02, *puzleBigWire01, *puzleBigWire00, *puzleBigWire03, *puzleBigWire07,
        *puzleBigWire06, *puzleBigWire04, *puzleBigWire05, *puzzleBigButton03, *puzzleBigButton07, *puzzleBigButton06,
        *puzzleBigButton11, *puzzleBigButton09, *puzzleBigButton10, *puzzleBigButton05, *puzzleBigButton08,
        *puzzleBigButton04, *puzzleBigButton02, *puzzleBigButton01, *puzzleBigButton00, *puzleBigTriangle4,
        *puzleBigTriangle2, *puzleBigTriangle1, *puzleBigTriangle5, *puzleBigTriangle3, *puzleBigTriangle6, *camFloorB,
        *viaFloorB_3, *viaFloorB_2, *viaFloorB_1, *viaFloorB_0, *viaFloor1_4, *viaFloor1_3, *viaFloor1_2, *viaFloor1_1,
        *viaFloor1_0, *camFloor1, *zoomFloorB, *zoomFloor1, *zoomFloor0, *camFloor0, *floor0, *floorAlt0, *floorB,
        *floor4, *floor3, *zoomTempleEntrance, *camTempleEntrance, *viaRidge0, *river, *bigSphere, *bigSphere3,
        *bigSphere1, *bigSphere2, *Cylinder, *camRidge, *zoomTeleporter, *camTeleporter, *camMiniTower, *zoomMiniTower,
        *ground, *rock0, *BigCliff01, *treeWhite04Decimate, *treeWhite10Decimate, *treeWhiteL11Decimate, *treeWhiteL11,
        *treeWhite10, *treeWhite04, *landMass02, *landMass05, *heap0, *camMain, *rockSmall, *PaintGrassLP0,
        *PaintGrass0, *leaves1, *SpearPlant0, *SpearPlantPot0, *zoomRidge, *Teleport1, *portalEnergy, *laserBeam0,
        *doorTriM, *sliderCol, *sliderHandle, *ForestBall1, *Pot11, *Pot11_0, *Pot11_1, *Pot11_2, *Pot12, *Pot12_0,
        *Pot12_1, *Pot12_2, *Pot21, *Pot21_0, *Pot21_1, *Pot21_2, *Pot21_3, *Pot30, *Pot3_0, *Pot3_1, *Pot3_2, *Pot31,
        *Pot31_0, *Pot31_1, *Pot31_2, *Pot41, *Pot41_0, *Pot41_1, *Pot41_2, *Pot41_3, *WaterfallAnimatedShort, *note1,
        *SpadeInventory;

    // The number in a name, not the place of its declaration, is what the puzzle tables count by:
    // A4Button2 is declared before A4Button0, yet the drop buttons are picked as 0 yellow, 1 black
    // and 2 sliding. Cells run in rows of three, so A1Pos7 lies in column 7 mod 3 = 1 and row 7
    // div 3 = 2, and its reset path leads to exit 1, A1ResetPos1. A list does not follow a pointer
    // that is bound again later; it has to be rebuilt. While the scene is being laid out the lists
    // are not yet made, so buildBoard takes its stone count from the value arrays.
    static inline ElementList viaFloor3_List, floorList, A2BlackList, Pot14_List, viaRidgeList, zoomAList, A4ButtonList,
        A3PosList, BigCliffList, Pot11_List, viaFloorB_List, A2PosList, treeWhiteLList, AList, heapList, bigSphereList,
        A3ButtonList, rockList, Pot41_List, A4BlackList, SpearPlantList, Pot13_List, A3YellowList, puzleBigTriangleList,
        A4PosList, Pot12_List, A1YellowList, TeleportList, A3ResetPosList, zoomFloorList, Pot3_List,
        puzzleBigSliderPosList, miniTowerSphereList, viaFloorTopList, A2YellowList, PaintGrassLPList, SpearPlantPotList,
        laserBeamList, A2ResetPosList, stairsDebrisList, landMassList, PotList, PaintGrassList, puzleBigWireList,
        A1BlackList, Pot21_List, leavesList, Pot31_List, camFloorList, viaFloor1_List, A1ResetPosList, camAList,
        ForestBallList, Pot22_List, Pot32_List, A4YellowList, viaFloor2_List, treeWhiteList, puzzleBigButtonList,
        A1ButtonList, A4ResetPosList, A1PosList, noteList, A2ButtonList, A3BlackList, floorAltList;

    // The scene is constructed with this table before any part is placed. It is only declared here
    // and needs exactly one definition in a source file; the order in which statics of different
    // source files are initialised is not fixed, so another file's static initialiser should not
    // read it.
    static const Bindings bindings;

    // Static and not virtual, so Level129::init stands beside it and does not override it. With no
    // parameters and no result, it can hand its work on only through shared state such as the
    // fields above.
    static void initLevel();
    /// The numbered families, from the fields as they stand.
    static void buildLists();
};

} // namespace tolvane
