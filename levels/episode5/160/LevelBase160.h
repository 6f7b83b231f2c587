/*
 * Holds the scene of level 160 as static pointers and lists that Level160 inherits and uses by
 * name, so its rules run without an object of the class. `initLevel` comes first in
 * `Level160::init`; the cameras, items, sounds and starting boards set up after it work on what is
 * held here. The pointers serve single objects such as a door or a pick-up, while the lists let a
 * rule go from a tile's number to its object. The state is shared by the whole program, so there
 * is one copy of the level at a time.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 160, in the order of its save, and their numbered families as lists.
class LevelBase160 : public LevelBase {
public:
    // Statics without an initialiser start as null, and Level160 follows many of these without a
    // test: `settleHouseDoor` reads `doorI1Target->focused` on every frame. They must therefore be
    // bound before the first frame or tap. The order here is not that of the numbers in the names:
    // I1Tile7 stands before I1Tile0, and the markers of B3Tile5 run 0, 1, 3, 2. Code that needs an
    // object by its number takes it from a list below.
    static inline Element *camPortalCliff, *zoomPortalCliff, *key0Lock, *arrowLock0, *portalRoom, *note3Rock2,
        *note3Door, *note3, *Plane, *camI1Cinema, *plank0Target, *plank1Target, *B3Frame, *B3Tile5, *B3Tile5_0,
        *B3Tile5_1, *B3Tile5_3, *B3Tile5_2, *B3Tile4, *B3Tile4_2, *B3Tile4_3, *B3Tile4_1, *B3Tile4_0, *B3Tile3,
        *B3Tile3_0, *B3Tile3_1, *B3Tile3_3, *B3Tile3_2, *B3Tile2, *B3Tile2_2, *B3Tile2_3, *B3Tile2_1, *B3Tile2_0,
        *B3Tile1, *B3Tile1_0, *B3Tile1_1, *B3Tile1_3, *B3Tile1_2, *B3Button3, *B3Button2, *B3Button1, *B3Button0,
        *B3Button4, *B3Pos00, *B3Pos01, *B3Pos02, *B3Pos03, *B3Pos04, *B3Pos05, *B3Pos06, *B3Pos07, *B3Pos11, *B3Pos10,
        *B3Pos09, *B3Pos08, *B3Pos12, *B3Pos13, *B3Pos14, *B3Pos15, *B3Tile0, *B3Tile0_2, *B3Tile0_3, *B3Tile0_1,
        *B3Tile0_0, *B2Frame, *B2Tile5, *B2Tile5_2, *B2Tile5_3, *B2Tile5_1, *B2Tile5_0, *B2Tile4, *B2Tile4_0,
        *B2Tile4_1, *B2Tile4_3, *B2Tile4_2, *B2Tile3, *B2Tile3_2, *B2Tile3_3, *B2Tile3_1, *B2Tile3_0, *B2Tile2,
        *B2Tile2_0, *B2Tile2_1, *B2Tile2_3, *B2Tile2_2, *B2Tile1, *B2Tile1_2, *B2Tile1_3, *B2Tile1_1, *B2Tile1_0,
        *B2Pos11, *B2Pos10, *B2Pos09, *B2Pos06, *B2Pos07, *B2Pos08, *B2Pos05, *B2Pos04, *B2Pos03, *B2Pos02, *B2Pos01,
        *B2Pos00, *B2Button4, *B2Button0, *B2Button1, *B2Button2, *B2Button3, *B2Tile0, *B2Tile0_0, *B2Tile0_1,
        *B2Tile0_3, *B2Tile0_2, *B3PuzzleSlabDoorL, *B3PuzzleSlabDoorR, *B2PuzzleSlabDoorR, *B2PuzzleSlabDoorL,
        *B1Frame, *B1Tile1, *B1Tile1_2, *B1Tile1_3, *B1Tile1_1, *B1Tile1_0, *B1Tile2, *B1Tile2_0, *B1Tile2_1,
        *B1Tile2_3, *B1Tile2_2, *B1Tile3, *B1Tile3_2, *B1Tile3_3, *B1Tile3_1, *B1Tile3_0, *B1Button3, *B1Button2,
        *B1Button1, *B1Button0, *B1Button4, *B1Pos0, *B1Pos1, *B1Pos2, *B1Pos5, *B1Pos4, *B1Pos3, *B1Pos6, *B1Pos7,
        *B1Pos8, *B1Tile0, *B1Tile0_0, *B1Tile0_1, *B1Tile0_3, *B1Tile0_2, *A1Frame, *A1ButtonR, *A1MasterTile,
        *A1MasterTile2, *A1MasterTile3, *A1MasterTile1, *A1MasterTile0, *A1Pos8, *A1Pos7, *A1Pos6, *A1Pos3, *A1Pos4,
        *A1Pos5, *A1Pos2, *A1Pos1, *A1Pos0, *A1Button4, *A1Button0, *A1Button1, *A1Button2, *A1Button3, *A1Tile1,
        *A1Tile0, *A2Frame, *A2Tile2, *A2Tile1, *A2Tile3, *A2Tile4, *A2Button3, *A2Button2, *A2Button1, *A2Button0,
        *A2Button4, *A2ButtonR, *A2Pos00, *A2Pos01, *A2Pos02, *A2Pos03, *A2Pos04, *A2Pos05, *A2Pos08, *A2Pos07,
        *A2Pos06, *A2Pos09, *A2Pos10, *A2Pos11, *A2MasterTile, *A2MasterTile0, *A2MasterTile1, *A2MasterTile3,
        *A2MasterTile2, *A2Tile0, *ArrowPickup, *camB2Cinema, *camB1Cinema, *camA2Cinema, *camA1Cinema, *note2,
        *Cylinder, *PkeyTargetTarget, *barrelPkey, *barrelPkey_9B, *barrelPkey_8A, *barrelPkey_7, *barrelPkey_3B,
        *barrelPkey_3A, *barrelPkey_2B, *barrel11Pkey_2A, *barrelPkey_1A, *barrelPkey_0, *PortalKeyPickup, *PortalDoor,
        *key0Base, *key0Placed, *key0Target, *note3Rock1, *camB2, *camB3, *camPlankPickup, *camB1, *camA3, *camA2,
        *zoomA3, *zoomA2, *viaA2Cross0, *camA2Cross, *camA1, *zoomA1, *zoomA2Cross, *camPortal, *camB3Cross, *zoomB3,
        *zoomPortal, *zoomB2, *zoomB3Cross, *zoomPlankPickup, *camB2Cross, *zoomB1, *zoomB2Cross, *PuzzleSlabA3,
        *PuzzleSlabA2, *Plank1Pickup, *PuzzleSlabB3, *PuzzleSlabB2, *PuzzleSlabB1, *Ladder1Frame, *Ladder1,
        *viaA1Cross0, *viaA1Cross1, *camCrossbow, *zoomCrossbow, *camPlank1, *zoomPlank1, *camA1Cross, *viaPlank0_0,
        *viaPlank0_1, *camPlank0, *camB1Cross, *zoomA1Cross, *zoomPlank0, *zoomB1Cross, *zoomCaveCross, *zoomI1,
        *Plank1Placed, *Plank0Placed, *viaCaveCross0, *camI1, *zoomHouseInside, *camHouseInside, *zoomCross,
        *camHouseDoor, *camCross, *TempleI1, *barrel11, *barrel11_0, *barrel11_1A, *barrel11_2A, *barrel11_2B,
        *barrel11_3A, *barrel11_3B, *barrel11_7, *barrel11_8A, *barrel11_9B, *barrel21, *barrel21_0, *barrel21_1A,
        *barrel21_2A, *barrel21_3A, *barrel21_7, *barrel21_8A, *camBarrels, *camMain, *palm1_1, *palmleaves1_1,
        *palm1_2, *palmleaves1_2, *zoomHouseDoor, *zoomBarrels, *DoorFooterI1, *DoorI1, *doorI1Target, *Portal,
        *camThroughPortal, *PortalEnergy, *PortalKeyPlaced, *PortalKeyTarget, *Plank0Pickup, *PuzzleSlabI1,
        *I1Highlight2, *I1Highlight1, *I1Highlight0, *I1Frame, *I1Tile7, *I1Tile6, *I1Tile3, *I1Tile8, *I1Tile4,
        *I1Tile5, *I1Tile2, *I1Tile1, *I1Tile0, *trapDoor, *camCaveCross, *Rope, *viaCaveCross1, *stair2Step0,
        *stair2Step2, *Crossbow, *ArrowPlaced, *ArrowAnim_6, *ArrowAnim_7, *ArrowTarget, *BrokenBridge, *BGCliff2,
        *Ladder0Frame, *Ladder0, *elevatorRbase, *ramp, *PuzzleSlabA1, *water, *grass2, *leaves1, *Post, *note2Debris,
        *note3Rock0, *barrel12, *barrel12_0, *barrel12_1A, *barrel12_2A, *barrel12_2B, *barrel12_3A, *barrel12_3B,
        *barrel12_7, *barrel12_8A, *barrel12_9B, *barrel13, *barrel13_0, *barrel13_1A, *barrel13_2A, *barrel13_2B,
        *barrel13_3A, *barrel13_3B, *barrel13_7, *barrel13_8A, *barrel13_9B, *barrel14, *barrel14_0, *barrel14_1A,
        *barrel14_2A, *barrel14_2B, *barrel14_3A, *barrel14_3B, *barrel14_7, *barrel14_8A, *barrel14_9B, *barrel22,
        *barrel22_0, *barrel22_1A, *barrel22_2A, *barrel22_3A, *barrel22_7, *barrel22_8A, *barrel23, *barrel23_0,
        *barrel23_1A, *barrel23_2A, *barrel23_3A, *barrel23_7, *barrel23_8A, *barrel24, *barrel24_0, *barrel24_1A,
        *barrel24_2A, *barrel24_3A, *barrel24_7, *barrel24_8A, *note1, *A3Frame, *A3ButtonR, *A3Tile0, *A3Tile4,
        *A3Tile2, *A3Tile3, *A3Tile1, *A3MasterTile, *A3MasterTile2, *A3MasterTile3, *A3MasterTile1, *A3MasterTile0,
        *A3Pos15, *A3Pos14, *A3Pos13, *A3Pos12, *A3Pos08, *A3Pos09, *A3Pos10, *A3Pos11, *A3Pos07, *A3Pos06, *A3Pos05,
        *A3Pos04, *A3Pos03, *A3Pos02, *A3Pos01, *A3Pos00, *A3Button4, *A3Button0, *A3Button1, *A3Button2, *A3Button3,
        *A3PuzzleSlabDoorL, *A3PuzzleSlabDoorR, *key0Pickup, *barrel15, *barrel15_0, *barrel15_1A, *barrel15_2A,
        *barrel15_2B, *barrel15_3A, *barrel15_3B, *barrel15_7, *barrel15_8A, *barrel15_9B, *barrel25, *barrel25_0,
        *barrel25_1A, *barrel25_2A, *barrel25_3A, *barrel25_7, *barrel25_8A, *SSchest, *SSchestDoor, *key1Base,
        *key1Placed, *SSchestTop, *SStile2;
    // A place in a list has a meaning, so each must keep its rules' order. Entry m of `I1TileList`
    // goes with `I1PuzzleValues[m]`: entry 0 has kind 1 and may be picked first, entry 7 has kind
    // 0 and may not. Filled in the order declared above, the list would have I1Tile7 at entry 0
    // and make it pickable. Plaque k of `I1HighlightList` likewise answers to figure k, and a
    // marker's place in its tile's list is its side, 0 to 3.
    static inline ElementList B3Tile0_List, A2TileList, A2PosList, B1TileList, A1MasterTileList, B2Tile2_List,
        B2Tile5_List, I1TileList, B2Tile4_List, B3Tile1_List, A3TileList, B1ButtonList, B3PosList, B2Tile0_List,
        A3ButtonList, B3Tile2_List, A3PosList, B3ButtonList, B2ButtonList, A2MasterTileList, B1PosList, B3TileList,
        B3Tile3_List, I1HighlightList, A3MasterTileList, B2TileList, B2Tile3_List, B3Tile4_List, B3Tile5_List,
        A1PosList, B1Tile0_List, B1Tile3_List, B2PosList, A1TileList, B2Tile1_List, B1Tile2_List, A1ButtonList,
        B1Tile1_List, A2ButtonList;

    // Not inline, unlike the members above, so it needs exactly one definition in a source file; a
    // second one breaks the link.
    static const Bindings bindings;

    // Must run before anything else in the start of the level: the next steps already hand over
    // `camMain` and the other cameras, and `initSounds` and `arrange` write through the pointers
    // and walk the lists.
    static void initLevel();
    // The lists must be full before play, as an empty one passes for success: `runHutPanel` asks
    // whether all plaques are stamped, which holds for no plaques, and would open the trapdoor at
    // once. Fill the lists in place, since `initState` keeps the addresses of the marker lists and
    // not their contents. No entry may be null, for the loops over buttons and tiles follow each
    // one untested.
    static void buildLists();
};

} // namespace tolvane
