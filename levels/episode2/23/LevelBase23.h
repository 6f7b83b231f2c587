/*
 * Gives the level one shared set of handles to its scene: a static pointer for each named object
 * and static lists for objects handled as a group. Level23 derives from the class, so its item
 * table, its zoom table and its handlers can use the handles by bare name. Everything here is
 * static, so there is one copy for the whole program and none per level object; a change made
 * through one function is seen by all others. The pointers start out null, so code that follows
 * one must run after the scene's objects have been assigned.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of the serpent temple over the pool, in the order of its save, and their numbered families as
/// lists.
class LevelBase23 : public LevelBase {
public:
    // Each name needs its own star, because the star belongs to the name and not to the type:
    // without it the line would declare an Element object. As statics these are null before any
    // table is built, so a table made at program start that copies a pointer's value gets null,
    // while one that refers to the variable sees the later assignment. Level23's Items also has a
    // rotator2 and a rotator3; they don't hide these pointers only because that enum is scoped.
    // The numbers in the snake names skip 3 (Snakes, Snakes2, Snakes4, Snakes5), so they are no
    // index into the four contexts.
    static inline Element *note3Lid2, *noteRock, *note2, *camDoorFourVia1, *snakeHead, *note3, *note3Lid, *note1,
        *pot70, *pot70_1, *pot70_2, *pot70_3, *pot2, *pot2_2, *pot2_3, *pot2_1, *pot31, *pot31_1, *pot31_2, *pot31_3,
        *pot69, *pot69_3, *pot69_2, *pot69_1, *pot4, *pot4_3, *pot4_2, *pot4_1, *pot44, *pot44_1, *pot44_2, *pot44_3,
        *pot64, *pot64_1, *pot64_2, *pot64_3, *pot43, *pot43_3, *pot43_2, *pot43_1, *waterfallGO2, *waterfallGO1,
        *lianaUp, *rotator3Placed, *rotator2Placed, *rotator1, *rotator2, *rotator3, *camCave1Action, *puzzleCaveZoom,
        *camCave1Puzzle, *empSmallRotSecondAnim, *empSmallWheelRot, *smallWheelRot, *item_portalKey,
        *empMiddleRotSecondAnim, *empMediumWheelRot, *mediumWheelRot, *empLargeRotSecondAnim, *empLargeWheelRot,
        *largeWheelRot, *camCaveInsideAction, *jumpToPortalZoom, *empAnimationCut, *handleBridgeLeft, *SnakePuzzle6,
        *rotator2Area, *rotator3Area, *lastGameSnakeTails, *SnakeLastHead, *SnakeLastTail2, *SnakeLastTail1,
        *SnakeLastTail3, *hint, *BtnStart6, *SnakePuzzle4, *BtnStart4, *Snakes4, *Snake4Head3, *Snake4Head2,
        *Snake4Head1, *Game4Snake3Tails, *Game4Snake2Tail3, *Game4Snake2Tail2, *Game4Snake2Tail1, *Game4Snake2Tail4,
        *Game4Snake2Tail5, *Game4Snake2Tails, *Game4Snake3Tail4, *Game4Snake3Tail1, *Game4Snake3Tail2,
        *Game4Snake3Tail3, *Game4Snake1Tails, *Game4Snake1Tail2, *Game4Snake1Tail1, *Game4Snake1Tail3, *SnakePuzzle5,
        *Snakes5, *Game5Snake1Tails, *Game5Snake1Tail3, *Game5Snake1Tail1, *Game5Snake1Tail2, *Game5Snake3Tails,
        *Game5Snake3Tail3, *Game5Snake3Tail2, *Game5Snake3Tail1, *Game5Snake2Tails, *Game5Snake2Tail5,
        *Game5Snake2Tail4, *Game5Snake2Tail1, *Game5Snake2Tail2, *Game5Snake2Tail3, *Snake5Head1, *Snake5Head2,
        *Snake5Head3, *BtnStart5, *jumpZoomEnd, *empDrawBridgeEnd, *drawBridgeEnd, *empDoorFinale, *doorFinale,
        *camTopPlatoVia2, *doorGatesHintZoom, *camHintGatesSquaresVia1, *camDoorFourVia2, *doorHandler2, *door2,
        *SnakePuzzle2, *Snakes2, *Snake2Head2, *Snake2Head3, *Game2Snake3Tails, *Game2Snake3Tail2, *Game2Snake3Tail1,
        *Snake2Head1, *Game2Snake2Tails, *Game2Snake2Tail1, *Game2Snake2Tail2, *Game2Snake1Tails, *Game2Snake1Tail1,
        *Game2Snake1Tail2, *BtnStart2, *empDoorAutomatic, *doorAutomatic, *empHandleBridgeLeft, *handleBridgeLeftBottom,
        *handleLeftPlaced, *empHandleBridgeRight, *handleBridgeRight, *empColumnMove2, *columnMove2, *empColumnMove1,
        *columnMove1, *camCaveInside, *camTreeStartVia1, *camDoor1Via1, *doorFirst2Zoom, *handleTreeZoom,
        *camHandleTree, *Cube, *RockFormation1, *camDoorFourVia0, *camEnd, *lianaPlace, *camTopPuzzleRightAction,
        *camTopPuzzleMiddleAction, *camTopPuzzleLeftAction, *camActionTopSnakes, *portalKeyHit, *empDoorHandle3,
        *doorHandle3, *handle3, *empDoorHandle2, *doorHandle2, *handle2, *empDoorHandle1, *doorHandle1, *empHandleOne,
        *handle1, *camCircleRotPuzzle, *circleRotPuzzleZoom, *waterPoll, *lianaTopRight, *lianaTopLeft,
        *empIvyWheelRight, *wheelLiana, *empIvyWheelLeft, *ivyWheelLeft, *knife, *item_lianaPlaced, *cut, *Cylinder,
        *empWheel, *leverWheel, *knifePlaced, *camCave1, *cave1Zoom, *knifeLianaArea, *camJumpEnd, *camJump, *jumpZoom,
        *topPuzzleRightZoom, *topPuzzleMiddleZoom, *topPuzzleLeftZoom, *camTopPuzzleLeft, *camTopPuzzleMiddle,
        *camTopPuzzleRight, *camTopPlatoVia1, *camStairsMiddle, *Empty, *whirlpool5, *whirlpool4, *whirlpool1,
        *whirlpool3, *whirlpool2, *doorFourZoom, *topPuzzleZoom, *topPlatoZoom, *doorThreeZoom, *caveExitZoom,
        *doorSecondZoom, *caveInsideZoom, *caveEnterZoom, *doorFirstZoom, *stepsFirstZoom, *camTopPlato, *camDoorFour,
        *zzzzz, *ggg, *camMain, *camStepsFirst, *camDoorFirst, *camCaveEnter, *camDoorSecond, *camCaveExit,
        *camDoorThree, *camJumpDoor, *aaaa, *doorHandler1, *door1, *BtnStart1, *SnakePuzzle, *Snakes, *Snake1Head2,
        *Snake1Tails, *Game1Snake1Tail2, *Game1Snake1Tail1, *Snake2Tails, *Game1Snake2Tail2, *Game1Snake2Tail1,
        *Snake1Head1, *lianaDoorParent, *lianaDoor, *camPortalFinish, *camHintGatesSquares, *Portal,
        *item_portalKeyPlaced, *empGate, *rightGate, *leftGate, *pot47, *pot47_1, *pot47_2, *pot47_3, *pot10, *pot10_1,
        *pot10_2, *pot10_3, *pot58, *pot58_1, *pot58_2, *pot58_3, *pot9, *pot9_1, *pot9_2, *pot9_3, *pot9_4, *pot41,
        *pot41_1, *pot41_2, *pot41_3, *pot68, *pot68_1, *pot68_2, *pot68_3;

    // Don't infer a list's order from the pointers above, which are not declared in numeric order:
    // the whirlpools, for one, run 5, 4, 1, 3, 2. Lengths differ within a family too: pot9 has
    // pieces up to pot9_4 where the other pots stop at 3, and Game4Snake2 has five tails where
    // Game4Snake1 has three. Loops should therefore go by a list's own size.
    static inline ElementList doorList, Game2Snake3TailList, potList, pot43_List, pot68_List, Game1Snake1TailList,
        empColumnMoveList, waterfallGOList, pot69_List, Game4Snake3TailList, columnMoveList, pot70_List, Snake4HeadList,
        Game5Snake2TailList, camHintGatesSquaresViaList, pot10_List, pot2_List, Snake1HeadList, camTreeStartViaList,
        BtnStartList, Game2Snake1TailList, pot4_List, Game4Snake2TailList, Game1Snake2TailList, pot47_List,
        camTopPlatoViaList, Game5Snake3TailList, SnakePuzzleList, Snake2HeadList, Game4Snake1TailList,
        RockFormationList, camCaveList, SnakesList, Game2Snake2TailList, pot58_List, handleList, whirlpoolList,
        SnakeLastTailList, empDoorHandleList, pot31_List, Snake5HeadList, note3LidList, pot64_List, rotatorList,
        doorHandlerList, camDoorFourViaList, pot9_List, pot41_List, pot44_List, doorHandleList, camDoor1ViaList,
        noteList, Game5Snake1TailList;

    // Unlike the inline members above, this is only a declaration, so the table needs exactly one
    // definition in a source file.
    static const Bindings bindings;

    // Being static, it is not virtual and runs only when called by name; Level23's init has a
    // different name and so doesn't hide it.
    static void initLevel();
};

} // namespace tolvane
