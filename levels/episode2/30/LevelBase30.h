/*
 * Gives the scene builder and the level's logic one shared set of pointers to the same objects.
 * buildLevelScene<30> hands the bindings to the Scene and places props under the names of these
 * fields, while Level30 inherits the fields and works on their state, such as focused, current and
 * visible. The Element pointers are static, so they start null and belong to the class, not to an
 * instance. Handlers such as onDrag follow them without a null test, so they must be set before
 * the first drag or update.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of the stone circles, in the order of their save, and their numbered families as lists. Many are
/// never read by the logic and hold their places only so that everything after them keeps its index. Two blockers
/// of the portal door stand under each other's holders, and stay so.
class LevelBase30 : public LevelBase {
public:
    // Numbers in the names do not always show what belongs together: buildRings places
    // pillar1Hitframe with column2 and column2HitArea, but pillar3Hitframe with column3. The field
    // handle is the lever; RotateCircles has a parameter of the same name that hides it and there
    // means a ring's own handle. A ring's current counts in turns, so the stop where the lever
    // raises a column, 5 eighths, lies at 0.625, and BlockRotation tests against 0.125 and 0.875,
    // the first and seventh stops.
    static inline Element *arrowHintRightCollider, *arrowHintLeftCollider, *note2, *note1, *note3Lid,
        *camPortalPieceVia, *camBackMidVia2, *camBackMidVia1, *camPuz2Action4, *camPuz2Action2, *camPuz2Action1,
        *camPuz2Action3, *camPuz1Action3, *camPuz1Action6, *camPuz1Action5, *camPuz1Action2, *camPuz1Action1,
        *camPuz1Action4, *item_portalKey, *item_rotatingHandle3, *item_rotatingHandle2, *item_rotatingHandle1,
        *rotator3Placeholder, *rotator2Placeholder, *rotator1Placeholder, *camTopAction, *topCover2, *topCover1,
        *wallClock, *wallClockTwo, *empArrowPuzzle1, *arrowPuzzle1, *rotatorZoom, *camClimb0, *camPortalClimb0,
        *camPortalClimb4, *camPortalClimb3, *camPortalClimb2, *camPortalClimb1, *camPortal, *empRotatingHint,
        *rotatingHintCenter, *rotatingHint, *rh6, *rh1, *rh2, *rh3, *rh4, *rh5, *Cylinder, *Cube, *portalDoorZoom,
        *portalPuzzle4Zoom, *portalPuzzle6Zoom, *portalPuzzle5Zoom, *portalPuzzle3Zoom, *portalPuzzle2Zoom,
        *portalPuzzle1Zoom, *camPortalPuzzle1, *camPortalPuzzle4, *camPortalPuzzle6, *camPortalPuzzle5,
        *camPortalPuzzle3, *camPortalPuzzle2, *empPortalButton6, *portalButton6, *empPortalButton5, *portalButton5,
        *empPortalButton4, *portalButton4, *empPortalButton1, *portalButton1, *empPortalButton2, *portalButton2,
        *empPortalButton3, *portalButton3, *empPortalBlocker4, *portalBlocker4, *empPortalBlocker5, *portalBlocker5,
        *empPortalBlocker6, *portalBlocker6, *empPortalBlocker3, *portalBlocker3, *empPortalBlocker2, *portalBlocker1,
        *empPortalBlocker1, *portalBlocker2, *empDoor, *door, *laserEnd1, *laserEnd4, *laserEnd6, *laserEnd5,
        *laserEnd3, *laserEnd2, *camCenterDoor, *centerPlacer, *templeRightItemZoom, *camItemRightTemple,
        *backStartZoom, *camClimb3, *camClimb2, *camClimb1, *portalPieceZoom, *camPortalPiece, *templeLeftZoom,
        *handleZoom, *startZoom, *empCircle3, *circle3, *empColumn3, *column3, *pillar3Hitframe, *column3HitArea,
        *block10, *block12, *block11, *block9, *empFirstCircle, *firstCircle, *firstColumn, *block1, *block4, *block2,
        *block3, *climbColumnsZoom, *empSecondCircle, *secondCircle, *empColumn2, *column2, *block7, *block8, *block6,
        *block5, *pillar1Hitframe, *column2HitArea, *rec1, *empCamCenter, *camCenter, *templeRight4Zoom, *rTLaser7,
        *empRTButton7, *rTButton7, *empRTRiser7, *rTRiser7, *empRTButton8, *rTButton8, *rTLaser8, *empRTRiser8,
        *rTRiser8, *rTButton9, *templeRight6Zoom, *rTLaser11, *empRTButton11, *rTButton11, *empRTRiser11, *rTRiser11,
        *rTLaser12, *empRTRiser12, *rTRiser12, *rTButton10, *empRTButton12, *rTButton12, *empRTButton6, *rTButton6,
        *rTButton4, *empRTRiser6, *rTRiser6, *rTLaser6, *empRTRiser5, *rTRiser5, *empRTButton5, *rTButton5, *rTLaser5,
        *templeRight3Zoom, *empRTRiser2, *rTRiser2, *rTLaser2, *empRTButton2, *rTButton2, *empArrowHintRight,
        *arrowHintRight, *caminsideRight, *empRTRiser1, *rTRiser1, *empRTButton1, *rTButton1, *rTLaser1,
        *empArrowHinftLeft, *arrowHinftLeft, *cam4Puzzle2, *cam6Puzzle2, *cam3Puzzle2, *cam1Puzzle2, *camTemple2Help2,
        *camTemple2Help1, *camTemple2Help3, *camTemple2Help4, *templeRight1Zoom, *empCircle2DoorRight,
        *circle2DoorRight, *empCircle2DoorLeft, *circle2DoorLeft, *LaserSourceSecond, *LaserCentersecond,
        *LaserSourceFirst, *LaserCenterfirst, *camHelpLever2, *camHelpLever1, *camLever, *KeyHolder, *empKeyDoor,
        *keyDoor, *empHolderHandle, *handle, *handleFw, *camMain, *templeHintZoom, *camHint1, *templeLeft5Zoom,
        *templeLeft4Zoom, *templeLeft6Zoom, *templeLeft3Zoom, *templeLeft1Zoom, *templeLeft2Zoom, *camTemple1Help1,
        *camTemple1Help2, *cam1Puzzle1, *cam2Puzzle1, *cam3Puzzle1, *cam6Puzzle1, *cam5Puzzle1, *cam4Puzzle1, *lTLaser5,
        *r1, *empLTButton5, *lTButton5, *empLTRiser5, *lTRiser5, *empLTRiser4, *lTRiser4, *empLTButton4, *lTButton4,
        *lTLaser4, *empLTRiser6, *lTRiser6, *empLTButton6, *lTButton6, *lTLaser6, *lTLaser3, *empLTButton3, *lTButton3,
        *empLTRiser3, *lTRiser3, *lTLaser1, *empLTButton1, *lTButton1, *empLTRiser1, *lTRiser1, *empLTRiser2, *lTRiser2,
        *empLTButton2, *lTButton2, *camInsideLeft, *lTLaser2, *camPortalFinish, *Portal, *portalKeyHit, *prednji,
        *zadnji, *item_portalKeyPlaced, *note3, *pot33, *pot33_1, *pot33_2, *pot33_3, *pot45, *pot45_1, *pot45_2,
        *pot45_3, *pot29, *pot29_1, *pot29_2, *pot29_3, *pot88, *pot88_1, *pot88_2, *pot88_3, *pot14, *pot14_1,
        *pot14_2, *pot14_3, *pot14_4, *pot36, *pot35_4, *pot36_1, *pot36_2, *pot36_3, *pot55, *pot55_1, *pot55_2,
        *pot55_3;
    // The gates depend on what these lists hold and in what order. rhList[h] lights while
    // PortalDoorLasers[h] is off, so both must run alike, and since the sweep tables reach 5,
    // rhList needs six entries. camPuz1ActionList is indexed by a close-up's place in
    // puzzle1cameras and must follow that order. rightTempleGate waits for exactly 8 raised in
    // rTRiserList, which matches the eight rTRiser fields; rTButton4, rTButton9 and rTButton10
    // have no riser of their number. pressButtons moves a button only if it is in lTButtonList,
    // rTButtonList or portalButtonList.
    static inline ElementList empArrowPuzzleList, rTButtonList, arrowPuzzleList, camClimbList, pot35_List,
        cam5PuzzleList, pot55_List, lTButtonList, pot88_List, rList, item_rotatingHandleList, camTemple2HelpList,
        laserEndList, rTRiserList, pot29_List, rhList, empLTRiserList, camHelpLeverList, potList, camHintList,
        pot36_List, camPortalClimbList, cam2PuzzleList, noteList, topCoverList, recList, camPuz2ActionList,
        camBackMidViaList, cam3PuzzleList, portalBlockerList, circleList, cam6PuzzleList, lTLaserList, empRTRiserList,
        empCircleList, portalButtonList, pot14_List, camPuz1ActionList, cam1PuzzleList, empLTButtonList, rTLaserList,
        empPortalButtonList, cam4PuzzleList, columnList, empPortalBlockerList, empColumnList, lTRiserList,
        camTemple1HelpList, pot45_List, camPortalPuzzleList, empRTButtonList, blockList, pot33_List;

    // Only declared here: not being inline, it needs exactly one definition in a source file. The
    // scene builder reaches it as Level30::bindings and passes it to the Scene beside
    // Level30::zooms, before any prop is placed.
    static const Bindings bindings;

    // Has no instance to work on, so it can set up only static state. Level30 calls its own
    // routine init, a different name, so this one is not hidden and can still be called through
    // Level30.
    static void initLevel();
};

} // namespace tolvane
