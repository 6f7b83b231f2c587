/*
 * Gives level 27 one shared table of named scene objects, which the scene builder and the puzzle
 * code both work from. The builder receives the bindings, then places objects by their names as
 * strings; the puzzle code reaches objects through the static pointers and lists and reads or
 * moves them there. As the state is static, there is one set for the whole program, not one for
 * each level object. The pointers have to be set and the lists filled before the first drag or
 * puzzle check, since the handle code dereferences the entries directly.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 27, in the order of its save, and their numbered families as lists.
class LevelBase27 : public LevelBase {
public:
    // These start out null, as statics without an initializer do, and being inline they can be
    // defined in the header without clashing between the sources that include it. A name here
    // matches the string the scene code uses, such as "holder", or a prefix and a number counted
    // from 1, so slot 0 of "portalPuzzle" goes with portalPuzzle1. The compiler doesn't compare
    // the two spellings, so rename both together. Numbers neither follow the declaration order nor
    // run without gaps: portalPuzzle6 stands before portalPuzzle4, and arrowpiece3 is followed by
    // arrowpiece5 in the numbering.
    static inline Element *bridge3, *bridge2, *bridge1, *startZoom, *camStartMiddle, *note2, *note1, *item_portalKey,
        *note3Lid, *crossbowDownZoom, *overCrossbowWalkZoom, *item_rotatorPlaced7, *item_rotatorPlaced6,
        *item_rotatorPlaced5, *item_rotatorPlaced4, *item_rotatorPlaced3, *item_rotatorPlaced2, *item_rotatorPlaced1,
        *empHold2, *blocker3, *holder, *item_s3PlacedKey5, *item_s3PlacedKey4, *item_s3PlacedKey6, *item_s3PlacedKey7,
        *item_s1PlacedKey7, *item_s1PlacedKey6, *item_s1PlacedKey4, *item_s1PlacedKey5, *item_s2PlacedKey5,
        *item_s2PlacedKey4, *item_s2PlacedKey6, *item_s2PlacedKey7, *item_keyPiece3, *portalPuzzleSecondSide6,
        *portalPuzzleSecondSide7, *portalPuzzleSecondSide5, *portalPuzzleThirdSide7, *portalPuzzleThirdSide6,
        *portalPuzzleThirdSide4, *portalPuzzleThirdSide5, *portalPuzzle6, *portalPuzzle7, *portalPuzzle5,
        *portalPuzzle4, *portalPuzzleSecondSide4, *item_keyPiece5, *camUpstairs5Via1, *camUpstairs5Via2,
        *camUpstairs3Via1, *camUpstairs3Via2, *camUpstairs1Via2, *camUpstairs1Via1, *empHolderMain, *bridgeSpinner1,
        *bridgeSpinner6, *bridgeSpinner7, *bridgeSpinner5, *bridgeSpinner4, *bridgeSpinner2, *bridgeSpinner3,
        *bridgeRotatorPuzzleZoom, *camBridgeRotatorPuzzle, *camCrossbowMiddle2, *empPuzzleLeftMovableA2,
        *puzzleLeftMovableA2, *empPuzzleLeftMovableA4, *puzzleLeftMovableA4, *camPortalFinish, *PortalKeyHitZoom,
        *camTower2Action, *camTower1Action, *camPuzzle1Action, *mainCrossbowZoom, *camCrossbowEnd, *camCrossbowMiddle,
        *camAction1, *camAction3, *camAction2, *empDoorPortal, *doorPortal, *tower3ColumnZoom, *tower3GoToZoom,
        *tower2CrossbowZoom, *tower2PuzzleZoom, *tower2HintZoom, *tower2GoToZoom, *upstairs3Zoom, *tower2OutsideZoom,
        *tower1InsidePuzzleZoom, *tower1InsideHintZoom, *tower1InsideKeyZoom, *tower1GoToZoom, *upstairs2Zoom,
        *tower1OutsideZoom, *upstairs1Zoom, *bridgeStartAcrossZoom, *startHintZoom, *startPuzzleZoom,
        *empCrossbowPuller, *crossbowPuller, *item_keyPiece6, *Target, *empCrossbowRotator, *crossbowRotator,
        *crossbowRotatorUpDown, *bow, *bow2, *arrowpiece23, *arrowpiece22, *arrowpiece21, *arrowpiece20, *arrowpiece19,
        *arrowpiece18, *arrowpiece17, *arrowpiece16, *arrowpiece15, *arrowpiece14, *arrowpiece13, *arrowpiece12,
        *arrowpiece11, *arrowpiece10, *arrowpiece9, *arrowpiece8, *arrowpiece7, *arrowpiece6, *arrowpiece5,
        *arrowpiece3, *arrowpiece2, *arrowpiece1, *arrowpiece24, *arrowpiece25, *arrowpiece26, *camCrossbowLook,
        *crossbowArrow, *crossbowArrowCharger, *camCrossbowDown, *camCrossbow, *cam5Tower2, *cam1Tower2,
        *rmpRightTempleKeyRisingElement, *rightTempleKeyRisingElement, *item_keyPiece4, *cam4Tower2,
        *empPuzzleRightMovable4, *puzzleRightMovableA4, *empPuzzleRightMovable2, *puzzleRightMovableB2,
        *empPuzzleRightMovable3, *puzzleRightMovableB1, *empPuzzleRightMovable1, *puzzleRightMovableA3,
        *empPuzzleRightMovable6, *puzzleRightMovableA2, *empPuzzleRightMovable5, *puzzleRightMovableA1, *cam3Tower2,
        *cam2Tower2, *Cube, *camUpstairs5, *camUpstairs4, *camUpstairs3, *camUpstairs1, *camUpstairs2, *cam2Tower3,
        *cam1Tower3, *camPuzzle1Hint, *cam4Tower1, *empLeftTempleKeyRisingElement, *leftTempleKeyRisingElement,
        *item_keyPiece2, *item_keyPiece1, *cam5Tower1, *empPuzzleLeftMovableB3, *puzzleLeftMovableB3,
        *empPuzzleLeftMovableB2, *puzzleLeftMovableB2, *empPuzzleLeftMovableB1, *puzzleLeftMovableB1,
        *empPuzzleLeftMovableB6, *puzzleLeftMovableB6, *empPuzzleLeftMovableB5, *puzzleLeftMovableB5,
        *empPuzzleLeftMovableB4, *puzzleLeftMovableB4, *empPuzzleLeftMovableA3, *puzzleLeftMovableA3,
        *empPuzzleLeftMovableA1, *puzzleLeftMovableA1, *cam3Tower1, *cam2Tower1, *cam1Tower1, *cambridgeStart,
        *empBridgeStart, *bridgeStart, *empRotatingPlatform, *rotatingPlatform, *bridge, *camTowerMainBottom, *camMain,
        *empPuzzleStartMovable8, *puzzleStartMovable8, *empPuzzleStartMovable7, *puzzleStartMovable7,
        *empPuzzleStartMovable6, *puzzleStartMovable6, *empPuzzleStartMovable5, *puzzleStartMovable5,
        *empPuzzleStartMovable4, *puzzleStartMovable4, *empPuzzleStartMovable3, *puzzleStartMovable3,
        *empPuzzleStartMovable2, *puzzleStartMovable2, *empPuzzleStartMovable1, *puzzleStartMovable1, *camPuzzle1,
        *bridgeZoom, *item_portalKeyPlaced, *Gate, *prednji, *zadnji, *empCamRotatingTower3, *camRotatingTower3,
        *empPortalKeyOpener, *portalKeyOpener, *blocker4, *item_s3PlacedKey2, *item_s3PlacedKey1, *item_s3PlacedKey3,
        *item_s1PlacedKey3, *item_s1PlacedKey1, *item_s1PlacedKey2, *item_s2PlacedKey2, *item_s2PlacedKey1,
        *item_s2PlacedKey3, *portalPuzzleSecondSide3, *portalPuzzleSecondSide2, *portalPuzzleSecondSide1,
        *portalPuzzleThirdSide2, *portalPuzzleThirdSide1, *portalPuzzleThirdSide3, *portalPuzzle1, *portalPuzzle2,
        *portalPuzzle3, *note3, *pot47, *pot47_1, *pot47_2, *pot47_3, *pot67, *pot67_1, *pot67_2, *pot67_3, *pot43,
        *pot43_1, *pot43_2, *pot43_3, *pot64, *pot64_1, *pot64_2, *pot64_3, *pot58, *pot58_1, *pot58_2, *pot58_3,
        *pot10, *pot10_1, *pot10_2, *pot10_3, *pot44, *pot44_1, *pot44_2, *pot44_3, *pot4, *pot4_1, *pot4_2, *pot4_3,
        *pot2, *pot2_1, *pot2_2, *pot2_3, *pot69, *pot69_1, *pot69_2, *pot69_3, *pot70, *pot70_1, *pot70_2, *pot70_3,
        *pot41_1, *pot41_2, *pot41_3;

    // Position in a list carries meaning. The sliding handles pair entry i with the entry half a
    // list further on: puzzleStartMovableList needs eight entries, paired 0-4, 1-5, 2-6 and 3-7,
    // puzzleLeftMovableAList four, paired 0-2 and 1-3, and puzzleLeftMovableBList six, paired 0-3,
    // 1-4 and 2-5. The ring lists must follow the handles round the ring in rising position,
    // because the neighbours are taken as i - 1 and i + 1 modulo the size; in a list of four,
    // entry 0 lies between entries 3 and 1. Reordering a list would change which handles block
    // each other.
    static inline ElementList camUpstairs3ViaList, puzzleRightMovableAList, portalPuzzleSecondSideList, pot43_List,
        pot70_List, puzzleStartMovableList, blockerList, bridgeSpinnerList, cam4TowerList, pot2_List, cam3TowerList,
        empPuzzleLeftMovableAList, item_rotatorPlacedList, camActionList, arrowpieceList, camUpstairsList,
        portalPuzzleThirdSideList, empCamRotatingTowerList, pot4_List, pot44_List, camCrossbowMiddleList,
        item_s2PlacedKeyList, noteList, pot69_List, puzzleLeftMovableAList, cam1TowerList, potList, camUpstairs1ViaList,
        cam2TowerList, empPuzzleStartMovableList, pot10_List, camPuzzleList, empPuzzleRightMovableList, empHoldList,
        pot41_List, pot64_List, pot58_List, puzzleRightMovableBList, item_s3PlacedKeyList, pot67_List,
        empPuzzleLeftMovableBList, cam5TowerList, puzzleLeftMovableBList, bowList, camRotatingTowerList,
        item_keyPieceList, portalPuzzleList, item_s1PlacedKeyList, camUpstairs5ViaList, pot47_List, bridgeList;

    // Only declared here: unlike the inline members above, it needs exactly one definition in a
    // source file. buildLevelScene<27> passes it to the Scene's constructor, ahead of the calls
    // that place objects by name.
    static const Bindings bindings;

    // Static, so it can be called without a level object and has no instance state to work on,
    // only static members such as those above.
    static void initLevel();
};

} // namespace tolvane
