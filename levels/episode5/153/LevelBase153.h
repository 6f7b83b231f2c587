/*
 * Holds the level's scene elements as static pointers, so that the code that builds the scene and
 * the code that runs the puzzles reach the same objects without passing them around. Scene
 * conditions keep the address of a pointer or a list and look through it each time they are asked,
 * while the puzzle code works on the elements themselves. The lists give numbered families an
 * index, which ties an element to its cell, its kind and its place in a solution. Being static,
 * this state is shared by the whole program and outlives any single level object.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 153, in the order of its save, and their numbered families as lists.
class LevelBase153 : public LevelBase {
public:
    // Each pointer is null until it is assigned. The glow conditions therefore test it before
    // reading `current` or `visible`, but the slab boards read `reset->current` directly and need
    // it set before they run. The order here is no guide to a tile's number: A1Tile10 follows
    // A1Tile00, and finalTile8 comes before finalTile0.
    static inline Element *viaPortalCross0, *zoomPortalCross, *camPortalCross, *note3Door, *note3, *camS2Cinema,
        *camS1Cinema, *slabFinal, *finalFrameHint0, *finalFrame, *rotatorRtarget, *rotatorLtarget, *finalRotatorRPlaced,
        *finalRotatorLPlaced, *finalTile8, *finalTile7, *finalTile6, *finalTile0, *finalTile1, *finalTile2, *finalTile5,
        *finalTile4, *finalTile3, *finalButton, *finalFrameHint1, *PortalKeyPickup, *RpuzzleReset, *RpuzzleFrame,
        *RpuzzleButton6, *RpuzzleButton4, *RpuzzleButton9, *RpuzzleButton8, *RpuzzleButton3, *RpuzzleButton7,
        *RpuzzleButton2, *RpuzzleButton1, *RpuzzleButton5, *RpuzzleButton0, *LpuzzleFrame, *LpuzzleReset,
        *LpuzzleButton0, *LpuzzleButton5, *LpuzzleButton1, *LpuzzleButton2, *LpuzzleButton7, *LpuzzleButton3,
        *LpuzzleButton8, *LpuzzleButton9, *LpuzzleButton4, *LpuzzleButton6, *camB1Cinema, *rockB2Hint, *rockB1hint,
        *rockA1Hint, *A1Hint, *rockA2Hint, *A2Hint, *zoomA1hint, *camA1hint, *templeHintL, *templeHintR, *I2HintRock,
        *I2Hint, *I1HintRock, *I1Hint, *I1panel, *I1highlight04, *I1HandleX, *I1HandleY, *I1highlight16, *I1highlight15,
        *I1highlight10, *I1highlight05, *I1highlight00, *I1highlight11, *I1highlight06, *I1highlight01, *I1highlight12,
        *I1highlight17, *I1highlight07, *I1highlight02, *I1highlight13, *I1highlight18, *I1highlight08, *I1highlight03,
        *I1highlight14, *I1highlight19, *I1highlight09, *key0Pickup, *I2panel, *I2highlight00, *I2highlight01,
        *I2highlight03, *I2highlight02, *I2highlight04, *I2highlight05, *I2highlight07, *I2highlight06, *I2highlight08,
        *I2highlight09, *I2highlight10, *I2highlight12, *I2highlight13, *I2highlight14, *I2highlight15, *I2highlight11,
        *I2HandleY, *I2HandleX, *I2Reset, *I2Button, *note2Rock, *S2hiddenDoorItem, *pedestalS2, *finalRotatorLPickup,
        *note2RockBase, *camB2cinema, *S2hiddenDoor, *viaA1_1, *zoomB1, *zoomB2, *zoomS2, *camS2, *camB2, *camB1,
        *camS2laser, *LaserBallStand2, *LaserBall2, *laserBeam2, *zoomS2laser, *PuzzleSlabB2, *B2Frame, *B2Button6,
        *B2Button7, *B2Button3, *B2Button4, *B2Button8, *B2Button5, *B2Button2, *B2Button0, *B2Button1, *PuzzleSlabB1,
        *B1Frame, *B1Button1, *B1Button0, *B1Button3, *B1Button2, *A2slab, *A2Frame, *A2Tile14, *A2Tile12, *A2Tile13,
        *A2Tile04, *A2Tile08, *A2Tile11, *A2Tile07, *A2Tile15, *A2Tile02, *A2Tile10, *A2Tile09, *A2Tile06, *A2Tile05,
        *A2Tile01, *A2Tile03, *A2Tile00, *A2Reset, *A1slab, *A1Frame, *A1Reset, *A1Tile00, *A1Tile10, *A1Tile04,
        *A1Tile01, *A1Tile05, *A1Tile03, *A1Tile07, *A1Tile02, *A1Tile06, *A1Tile08, *A1Tile11, *A1Tile09, *zoomS1laser,
        *camS1, *viaS1_0, *viaA2_0, *zoomS1, *zoomA2, *camA2, *Cube, *camA1, *viaA1_0, *viaLeft2, *viaLeft1, *viaLeft0,
        *zoomMiddle, *viaA1hint_0, *viaCross0, *zoomA1, *zoomLeft, *PuzzleSlabI2, *key1Lock, *PuzzleSlabI1, *key0Lock,
        *zoomCross, *camCross, *zoomTemple, *camTemple, *zoomI2, *zoomTempleDoor, *zoomI1, *zoomI2cross, *zoomI1cross,
        *camI2, *camI1, *camI1cross, *camI2cross, *camTempleDoor, *Plane, *zoomPortal, *camMain, *Portal, *camPortal,
        *camThroughPortal, *PortalEnergy, *PortalKeyPlaced, *PortalKeyTarget, *camMiddle, *camLeft, *water,
        *StoneCliff_2, *rockLime2, *BGCliff1, *BGCliff3, *Temple1, *wall3, *palm1_1, *palmleaves1_1, *palm1_2,
        *palmleaves1_2, *palm1_3, *palmleaves1_3, *LaserBallStand1, *LaserBall1, *laserBeam1, *camS1laser, *pedestalS1,
        *finalRotatorRPickup, *PuzzleSlabDoorL, *PuzzleSlabDoorR, *DoorFooter, *doorTemple, *key0Base, *key0Placed,
        *key0Target, *key1Base, *key1Placed, *key1Target, *stairsStep, *barrel11, *barrel11_0, *barrel11_1A,
        *barrel11_2A, *barrel11_2B, *barrel11_3A, *barrel11_3B, *barrel11_7, *barrel11_8A, *barrel11_9B, *barrel12,
        *barrel12_0, *barrel12_1A, *barrel12_2A, *barrel12_2B, *barrel12_3A, *barrel12_3B, *barrel12_7, *barrel12_8A,
        *barrel12_9B, *barrel13, *barrel13_0, *barrel13_1A, *barrel13_2A, *barrel13_2B, *barrel13_3A, *barrel13_3B,
        *barrel13_7, *barrel13_8A, *barrel13_9B, *barrel14, *barrel14_0, *barrel14_1A, *barrel14_2A, *barrel14_2B,
        *barrel14_3A, *barrel14_3B, *barrel14_7, *barrel14_8A, *barrel14_9B, *barrel21, *barrel21_0, *barrel21_1A,
        *barrel21_2A, *barrel21_3A, *barrel21_7, *barrel21_8A, *barrel22, *barrel22_0, *barrel22_1A, *barrel22_2A,
        *barrel22_3A, *barrel22_7, *barrel22_8A, *barrel23, *barrel23_0, *barrel23_1A, *barrel23_2A, *barrel23_3A,
        *barrel23_7, *barrel23_8A, *barrel24, *barrel24_0, *barrel24_1A, *barrel24_2A, *barrel24_3A, *barrel24_7,
        *barrel24_8A, *note1, *note2, *key1Pickup, *PedastalTall;
    // The lists are known by address as well as by content: `runSlabBoard` compares `&board.tiles`
    // with `&A1TileList` to choose which zoom to open and which quest to solve, so a board must
    // refer to the list itself, and a copy of the first list would count as the second board.
    static inline ElementList A2TileList, B1ButtonList, RpuzzleButtonList, LpuzzleButtonList, B2ButtonList,
        I2highlightList, finalTileList, A1TileList, I1highlightList;

    // Handed to the `Scene` constructor along with the zooms. Unlike the pointers it is not
    // inline, so it needs exactly one definition, in a source file.
    static const Bindings bindings;

    static void initLevel();
    // Users of the lists rely on position n holding the element numbered n. Lights of the first
    // slab count up each column of five, so I1highlight07 is 5 * 1 + 2, the third light from the
    // foot of the second column. On a slab board the same index picks the tile's kind and its
    // entry in `layout`, and a reset sends tile n to cell n; a list in another order would give
    // tiles the wrong kinds and cells.
    static void buildLists();
};

} // namespace tolvane
