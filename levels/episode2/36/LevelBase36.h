/*
 * Declares one shared set of static pointers and lists for the level, with the table that links
 * the pointers to scene names. No instance is needed to reach them, and the lists are filled only
 * when initLevel runs.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 36, in the order of its save, and their numbered families as lists.
class LevelBase36 : public LevelBase {
public:
    // Being inline statics, these are defined here once for the whole program and are null until
    // set. The scene's conditions use some of them as keys, such as empCircleCover to tell whether
    // the round stone has caught.
    static inline Element *camMiddleCircleAction, *empti75, *empButtonsWheel, *g1, *g10, *g11, *g12, *g13, *g14, *g15,
        *g16, *g17, *g18, *g19, *g2, *g20, *g21, *g22, *g23, *g24, *g25, *g3, *g4, *g5, *g6, *g7, *g8, *g9, *leverWheel,
        *stand, *camActionNote3, *Empty99, *empHint, *item_puzzlePieceOne, *pot33, *pot33_3, *pot33_2, *pot33_1,
        *note3Lid, *note2, *item_portalKey, *h3, *h2, *h1, *boardZoom, *camBoard, *Cube, *camLeftCircleAction,
        *camLeftCircle, *camLeftCircleZoom, *camMain, *camMiddle, *camMiddleCircle, *camMiddleCircleZoom, *camPortal,
        *camPortalFinish, *camRightCircle, *camRightCircleZoom, *Cylinder, *empButtonsWheelHolder, *aaaaaa, *puzzleLid,
        *empCircleCover, *circleCover, *empFourLeverPuzzle, *handleOne, *handleTwo, *empGateKeyLid, *gateKeyLid,
        *empHandleThree, *handleThree, *empHintGround, *empLeverSingle, *item_portalKeyFw, *handle, *handleFw,
        *empPillars, *handleOnePillar, *handleThreePillar, *handleTwoPillar, *middleZoom, *PaintGrass1, *portalZoom,
        *puzzlePieceOnePlacement, *portalKeyHit, *item_portalKeyPlaced, *Portal, *prednji, *zadnji, *note1, *note3,
        *pot29, *pot29_1, *pot29_2, *pot29_3, *pot45, *pot45_1, *pot45_2, *pot45_3, *puzzlePieceOnePickup;

    // Empty until initLevel fills them; entry i of gList is button g(i + 1).
    static inline ElementList noteList, pot45_List, potList, gList, hList, PaintGrassList, pot29_List, EmptyList,
        emptiList, pot33_List, camActionNoteList;

    static const Bindings bindings;

    static void initLevel();
};

} // namespace tolvane
