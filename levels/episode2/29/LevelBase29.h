/*
 * Gives a level's code direct names for the objects in its scene, as static pointers and lists
 * shared by the whole program, with a binding table and an init function declared beside them.
 * Level29 derives from this class, so its tables and methods use the names unqualified. The
 * pointers have no initializer and so are null until something assigns them; code that follows one
 * has to run after that.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 29, in the order of its save, and their numbered families as lists.
class LevelBase29 : public LevelBase {
public:
    // Level29::drives keeps references to leftTemplePuzzle1 to 3, not copies of their values, so
    // it sees whatever is assigned to them later. The stones b1 to b24 and bl1 to bl22 are not
    // declared in number order, yet masks go by number: pressing<22>({15, 16, 17}) sets entries
    // 14, 15 and 16, so a list matched against it needs bl15 at index 14.
    static inline Element *noteRock, *note2, *pot89, *pot89_3, *pot89_2, *pot89_1, *waterfallGO2, *waterfallGO1,
        *camMiddle, *Cube, *camRightLogsAction, *camLeftLogsAction, *camFinishLevel, *camPortalAction, *sliderRightHit,
        *ziplineHit, *empDoorPortal, *doorPortal, *camPortal, *camKeyRoom, *camHandle, *empHandle, *handle, *handleFw,
        *floor4Zoom, *floor3Zoom, *empLift, *lift, *empHandleLift, *liftHintZoom, *liftPuzzleZoom, *camliftMain,
        *camLiftHint, *camLiftPuzzle, *empButtonsLift, *note3Lid, *bl7, *bl16, *bl12, *bl22, *bl17, *bl13, *bl18, *bl14,
        *bl9, *bl5, *bl1, *bl19, *bl8, *bl10, *bl6, *bl2, *bl20, *bl15, *bl11, *bl3, *bl21, *bl4, *empNote3, *note3,
        *note1, *floor2Zoom, *empRightTempleRiser, *rightTempleRiser, *handleItem, *a, *rightTemplePuzzle3,
        *rightTemplePuzzle6, *rightTemplePuzzle10, *rightTemplePuzzle8, *rightTemplePuzzle2, *rightTemplePuzzle4,
        *rightTemplePuzzle7, *rightTemplePuzzle5, *rightTemplePuzzle9, *rightTemplePuzzle1, *camRightTempleInside,
        *rightTempleinsideZoom, *thirdLogRZoom, *secondLogRZoom, *firstLogRZoom, *camRightLogs4, *camRightLogs3,
        *camRightLogs2, *empWaterRight, *waterRight, *empLogRight3, *logRight3, *empLogRight2, *logRight2, *logRight1,
        *empLeftTempleRiser, *leftTempleRiser, *ziplinePickUp, *empLeftPuzzleRiser, *leftPuzzleRiser, *empGearPuzzle,
        *gearPuzzle, *empLeftTemplePuzzle, *leftTemplePuzzle3, *leftTemplePuzzle2, *leftTemplePuzzle1,
        *leftTempleInsideZoom, *empZiplineSliderPlaceHolder, *ziplineSliderPlaceHolder, *camZiplineGo, *empZiplineLeft,
        *ziplineLeft, *empZiplineRight, *ziplineRight, *camLeftTempleInside, *camZiplineRightAction,
        *camZiplineLeftAction, *camLeftLogs4, *thirdLogZoom, *camLeftlogs3, *secondLogZoom, *camLeftLogs2,
        *firstLogZoom, *empWaterLeft, *waterLeft, *empLogleft3, *logLeft3, *empLogLeft2, *logLeft2, *logLeft1,
        *rightTempleZoom, *leftTempleZoom, *ziplineMiddleZoom, *ziplineRightZoom, *ziplineLeftZoom, *sliderZoom,
        *camTearPuzzle, *tearPuzzleZoom, *middleZoom, *startUpZoom, *startRightZoom, *startLeftZoom, *camStartRigt,
        *camStartLeft, *camMain, *camZiplineRight, *emprightZiplineSlider, *rightZiplineSlider,
        *rightZiplineSliderHandlePosition, *empleftZiplineSlider, *leftZiplineSlider, *leftZiplineSliderHandlePosition,
        *camZipline, *camZiplineLeft, *camZiplineOverview, *camRightLogs, *camLeftLogs, *empHintStartLeft,
        *hintStartLeft, *empHintStartRight, *hintStartRight, *empButtonsWheel, *b5, *b23, *b3, *b12, *b17, *b22, *b2,
        *b7, *b11, *b16, *b9, *b21, *b1, *b6, *b10, *b15, *b20, *b14, *b19, *b24, *b4, *b8, *b13, *b18, *portalKeyHit,
        *item_portalKey, *item_portalKeyPlaced, *Portal, *prednji, *zadnji, *pot29, *pot29_1, *pot29_2, *pot29_3,
        *pot36, *pot35_4, *pot36_1, *pot36_2, *pot36_3, *pot88, *pot88_1, *pot88_2, *pot88_3, *pot45, *pot45_1,
        *pot45_2, *pot45_3, *pot14, *pot14_1, *pot14_2, *pot14_3, *pot14_4;

    // Case alone separates some names: empLogLeftList and empLogleftList are two lists, as are
    // camLeftLogsList and camLeftlogsList. Filling or reading one leaves its twin untouched.
    static inline ElementList camRightLogsList, logLeftList, pot35_List, leftTemplePuzzleList, camLeftlogsList, potList,
        empNoteList, camLeftLogsList, pot29_List, empLogRightList, empLogLeftList, noteList, blList, pot45_List,
        logRightList, rightTemplePuzzleList, pot36_List, bList, pot88_List, pot89_List, empLogleftList, waterfallGOList,
        pot14_List;

    // Not inline, unlike the members above, so exactly one source file has to define it.
    static const Bindings bindings;

    // Static and not virtual: Level29::init has another name and neither hides nor replaces it.
    static void initLevel();
};

} // namespace tolvane
