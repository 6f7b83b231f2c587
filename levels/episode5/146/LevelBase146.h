/*
 * Holds the level's scene objects as static pointers and lists, so that the rules and the scene's
 * builder can name them without an instance. The pointers start null and the lists empty;
 * `initLevel` registers the pointers through `bindings` and then fills the lists from them. An
 * object that is added needs a pointer here and an entry in the table, and a place in its family's
 * list if the rules go through that list.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 146, in the order of its save, and their numbered families as lists.
class LevelBase146 : public LevelBase {
public:
    // Being static, these have fixed addresses, which lets the table and the gear boxes' lanes and
    // lamps refer to the pointers themselves before any element is set. The order of declaration
    // has no effect on the table, which spells out its own.
    static inline Element *note3, *note3Door, *note1Target, *I2puzzle, *I2rotator0, *I2rotator1, *I2rotator2,
        *I2rotator3, *I2puzzleDoor, *note1, *camIntro, *stair3Step0, *stair3Step1, *stair3Step2, *stair3Step3,
        *note2Rock0, *note2Rock1, *stair2Step0, *handleTarget, *handleFrame, *handlePlaced, *stair2Step1, *stair2Step2,
        *stair1Step1, *stair1Step0, *stair1StepDoor, *camThroughPortal, *camStairs1, *camPortal, *zoomPortal,
        *camP2cinema, *P2frame, *P2highlight3, *P2highlight4, *P2highlight2, *P2highlight1, *P2highlight0, *P2empty7,
        *P2empty6, *P2empty5, *P2empty4, *P2empty3, *P2empty2, *P2empty1, *P2empty0, *P2knob, *zoomP1, *camP1, *I3frame,
        *I3End, *I3Hole, *I3Start, *I3Rotator, *I3Ball0, *camI1cinema, *DoorFooter3, *Door2, *I4frame, *I4End2, *I4End1,
        *I4Start1, *I4Start2, *I4Ball2, *I4Ball1, *I4Ball0, *I4Rotator, *I4End0, *I4Hole, *I4Start0, *P1frame,
        *P1highlight1, *P1highlight2, *P1highlight0, *P1empty4, *P1empty3, *P1empty2, *P1empty1, *P1empty0, *P1knob,
        *viaP3_0, *viaPlateau2_0, *zoomI2, *camI2, *stair1Step3, *I2hintSlider, *stair1Step2, *viaMain0, *pool,
        *zoomPlateau3, *zoomP3, *zoomP2, *zoomP2hint, *zoomStairs3, *zoomI3, *zoomI4, *zoomStairs2, *zoomPlateau2,
        *zoomI1, *zoomStairs1, *camP3, *camStairs3, *camP2hint, *camP2, *camPlateau3, *camStairs2, *camI3, *camI4,
        *Temple2, *slabI3, *Temple1, *camPlateau2, *camI1, *slabP2hint, *slabP2, *slabI1, *I1frame, *I1Slider10,
        *I1Slider11, *I1Slider12, *I1Slider13, *Cube, *water, *camMain, *Portal, *PortalEnergy, *PortalKeyPlaced,
        *PortalKeyTarget, *DoorFooter2, *Door3, *P3frame, *P3highlight6, *P3highlight5, *P3highlight4, *P3highlight3,
        *P3highlight1, *P3highlight0, *P3empty8, *P3knob, *P3empty0, *P3empty1, *P3empty2, *P3empty3, *P3empty4,
        *P3empty5, *P3empty6, *P3empty7, *PuzzleSlabInside, *PuzzleSlabInsideDoor, *handlePickup, *barrel11,
        *barrel11_0, *barrel11_1A, *barrel11_2A, *barrel11_2B, *barrel11_3A, *barrel11_3B, *barrel11_7, *barrel11_8A,
        *barrel11_9B, *barrel12, *barrel12_0, *barrel12_1A, *barrel12_2A, *barrel12_2B, *barrel12_3A, *barrel12_3B,
        *barrel12_7, *barrel12_8A, *barrel12_9B, *barrel14, *barrel14_0, *barrel14_1A, *barrel14_2A, *barrel14_2B,
        *barrel14_3A, *barrel14_3B, *barrel14_7, *barrel14_8A, *barrel14_9B, *barrel21, *barrel21_0, *barrel21_1A,
        *barrel21_2A, *barrel21_3A, *barrel21_7, *barrel21_8A, *barrel22, *barrel22_0, *barrel22_1A, *barrel22_2A,
        *barrel22_3A, *barrel22_7, *barrel22_8A, *barrel23, *barrel23_0, *barrel23_1A, *barrel23_2A, *barrel23_3A,
        *barrel23_7, *barrel23_8A, *barrel24, *barrel24_0, *barrel24_1A, *barrel24_2A, *barrel24_3A, *barrel24_7,
        *barrel24_8A, *leaves2, *note2, *PortalKeyPickup;

    // `buildLists` assigns into these same objects, so a reference to one, such as a gear box's
    // `allLamps`, stays good and sees the new contents.
    static inline ElementList zoomPList, stair2StepList, P3emptyList, barrel21_List, P1highlightList, barrel14_List,
        camIList, slabPList, viaP3_List, zoomPlateauList, I4EndList, I4BallList, viaMainList, viaPlateau2_List,
        P1emptyList, P2emptyList, note2RockList, stair1StepList, P2highlightList, TempleList, barrel24_List, noteList,
        barrel22_List, barrelList, leavesList, DoorList, I2rotatorList, camPlateauList, barrel23_List, zoomStairsList,
        zoomIList, barrel12_List, stair3StepList, I4StartList, camPList, P3highlightList, I3BallList, I1SliderList,
        DoorFooterList, barrel11_List, slabIList, camStairsList;

    // Defined in the source file, so static initialisers elsewhere should not count on it being
    // built already.
    static const Bindings bindings;

    // Takes both steps in the order they need; calling `buildLists` alone is not enough for a
    // fresh start.
    static void initLevel();
    // Reads the pointers as they stand, so it has to run again whenever they are set anew.
    static void buildLists();
};

} // namespace tolvane
