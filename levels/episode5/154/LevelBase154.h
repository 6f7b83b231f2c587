/*
 * Gives the level's logic and its scene one shared set of handles to the objects on the beach. The
 * scene is built under names spelled like these members, with the bindings handed to it first, and
 * the puzzle code then reads and writes the elements' state, such as current, usable and visible,
 * through the pointers. Since the members are static, there is one set for the whole program, and
 * a value stays until something overwrites it. The puzzle methods use pointers and lists without
 * testing for null, so both must be filled before those methods run.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 154, in the order of its save, and their numbered families as lists.
class LevelBase154 : public LevelBase {
public:
    // These start out null, being static. Several elements double as the record that a step is
    // done: runGrid asks only whether B2SlabDoorL was stamped before it opens the second grid, and
    // runCannon asks only ShardAnim_00 on behalf of all the shards. Stamping the right wing
    // without the left would let the solved branch run again on the next call. The numbers in the
    // names are no guide to position: B3Tile_1 is followed by B3Tile_3 and B3Tile_7, and there is
    // no ShardAnim_25.
    static inline Element *LeverHolderDoor, *B3Puzzle, *B3Panel, *B3Prism_2, *B3ButtonBase_0, *B3Button_0,
        *B3ButtonBase_1, *B3Button_1, *B3ButtonBase_2, *B3Button_2, *B3ButtonBase_3, *B3Button_3, *B3Tile_1, *B3Tile_3,
        *B3Tile_7, *B3Tile_5, *B3Tile_6, *B3Tile_0, *B3Tile_8, *B3Tile_2, *B3Tile_4, *B3Prism_0, *B3Hint_0, *B3Prism_1,
        *B2Puzzle, *B2Panel, *B2Hint_1, *B2Prism_1, *B2Hint_0, *B2Prism_0, *B2Tile_4, *B2Tile_2, *B2Tile_8, *B2Tile_0,
        *B2Tile_6, *B2Tile_5, *B2Tile_7, *B2Tile_3, *B2Tile_1, *B2ButtonBase_3, *B2Button_3, *B2ButtonBase_2,
        *B2Button_2, *B2ButtonBase_1, *B2Button_1, *B2ButtonBase_0, *B2Button_0, *ArrowAnim_5Target, *note3Cinema,
        *camB2Cinema, *camB1Cinema, *BoltBarellTarget, *CannonTarget, *viaHO2, *ShardAnim_00, *ShardAnim_01,
        *ShardAnim_02, *ShardAnim_03, *ShardAnim_04, *ShardAnim_05, *ShardAnim_06, *ShardAnim_07, *ShardAnim_08,
        *ShardAnim_09, *ShardAnim_10, *ShardAnim_11, *ShardAnim_12, *ShardAnim_13, *ShardAnim_14, *ShardAnim_15,
        *ShardAnim_16, *ShardAnim_17, *ShipHaul_6, *ShipHaul_5, *ShardAnim_18, *ShardAnim_19, *ShardAnim_20,
        *ShardAnim_21, *ShardAnim_22, *ShardAnim_23, *ShardAnim_24, *ShardAnim_26, *ShardAnim_27, *ShardAnim_28,
        *ShardAnim_29, *ShardAnim_30, *ShardAnim_31, *ShardAnim_32, *ShardAnim_33, *ShardAnim_34, *ShardAnim_35,
        *ShardAnim_36, *ShardAnim_37, *ShardAnim_38, *ShardAnim_39, *ShardAnim_40, *ShardAnim_41, *ShardAnim_42,
        *ShardAnim_43, *ShardAnim_44, *ShardAnim_45, *ShardAnim_46, *ShardAnim_47, *ShardAnim_48, *ShardAnim_49,
        *ShardAnim_50, *ShardAnim_51, *ShardAnim_52, *ShardAnim_53, *ShipHaul_4, *ChestBottom, *camHideout, *ChestTop,
        *ChestHandle, *ChestPanel, *ChestTile_2, *ChestTile_8, *ChestTile_7, *ChestTile_6, *ChestTile_1, *ChestTile_3,
        *ChestTile_0, *ChestTile_4, *ChestTile_5, *PortalKeyPickUp, *ShipHaul_2, *ShipHaul_0, *GateDoorR,
        *RudderHintBase_0, *RudderHint_0, *RudderHintBase_1, *RudderHint_1, *Rudder, *RudderEmblem, *RudderRing,
        *GateDoorL, *RudderHintBase_2, *RudderHint_2, *zoomB3, *zoomB2, *zoomB1, *camB3, *camB2, *camB1, *B3SlabDoorR,
        *B3SlabDoorL, *B1Puzzle, *B1Panel, *B1ButtonBase_0, *B1Button_0, *B1ButtonBase_1, *B1Button_1, *B1ButtonBase_2,
        *B1Button_2, *B1ButtonBase_3, *B1Button_3, *B1PanelHint, *B1Tile_0, *B1Tile_3, *B1Tile_1, *B1Tile_2, *B1Prism,
        *StorageDoorBase, *StorageDoor, *CannonBallPickUp, *NoteCannon, *NoteCannonHatch, *RandomCannon, *zoomStorage,
        *camStorage, *zoomA3, *zoomA2, *zoomA1, *camBelowCinema, *A3Legs, *A3Table, *camA3Cinema, *camA3, *A3Door_5,
        *A3Door_1, *A3Door_0, *A3GearCtrl_5, *A3Gear_5, *A3Turner_5, *A3GearCtrl_1, *A3Gear_1, *A3Turner_1,
        *A3GearCtrl_0, *A3Gear_0, *A3Turner_0, *A3ButtonBase0, *A3Button0, *A3ButtonBase1, *A3Button1, *A3Gear_2,
        *A3Turner_2, *A3Gear_3, *A3Turner_3, *A3Gear_4, *A3Turner_4, *A2Legs, *A2Table, *camA2Cinema, *A2Wing2,
        *A2Wing1, *camA2, *A2Gear_0, *A2Turner_0, *A2Gear_1, *A2Turner_1, *A2Gear_4, *A2Turner_4, *A2Gear_5,
        *A2Turner_5, *A2Gear_3, *A2Turner_3, *A2Gear_2, *A2Turner_2, *A1Legs, *A1Table, *camA1Cinema, *camA1, *A1Gear_0,
        *A1Turner_0, *A1Gear_1, *A1Turner_1, *A1Gear_3, *A1Turner_3, *A1Gear_2, *A1Turner_2, *ShipMast_20,
        *zoomCrossbow, *zoomBelowDeck, *ShipMast_19, *viaBelow1, *camBelowDeck, *camCrossbow, *ShipMast_18, *ShipHaul_1,
        *note3Cloth, *note3, *ArrowAnim_3, *ArrowAnim_4, *ArrowAnim_0, *ArrowAnim_1, *ArrowAnim_2, *ArrowAnim_9,
        *ShipMast_00, *ShipDeck_1, *Crossbow, *ArrowTarget, *ArrowAnim_7, *ArrowAnim_5, *ArrowAnim_6, *ShipMast_02,
        *CargoHoldGate, *ShipDeck_0, *ShipMast_01, *ArrowAnim_8, *ShipMast_09, *BoltPickUp, *starFishMover,
        *ShipMast_15, *ShipMast_11, *ShipMast_10, *HullWreck, *ShipHaul_3, *ShipMast_08, *ShipMast_07, *ShipMast_05,
        *ShipMast_03, *ShipMast_04, *ShipMast_06, *ShardAnim_54, *WaterRock, *viaStart, *viaPortal, *viaCross2,
        *viaBarrel, *viaCross1, *camThroughPortal, *zoomStrand, *zoomPieces, *zoomPortal, *zoomBarrel, *zoomBeach3,
        *zoomGate, *zoomHideout, *viaHO1, *zoomBeach2, *zoomCannon, *zoomBeach1, *camPortal, *camBarrel, *Gate,
        *camGate, *camStrand, *camPieces, *camBeach3, *camBeach2, *camCannon, *camBeach1, *Cube, *Cannon, *CannonHatch,
        *CannonBallLoad, *ShardAnim_55, *CannonLeverPlaced, *LeverTarget, *CannonLeverPickUp, *Plane, *Circle, *camMain,
        *StoneCliff_1, *StoneCliff_2, *Portal, *PortalEnergy, *PortalKeyPlaced, *PortalKeyTarget, *leaves1, *leaves2,
        *palm1_1, *palmleaves1_1, *palm1_2, *palmleaves1_2, *palm1_3, *palmleaves1_3, *rockLime1, *rockLime2,
        *rockLime3, *sandRock1, *sandRock2, *sandRock3, *sandRock4, *sandRock5, *starFish1, *starFish2, *starFish3,
        *grass1, *grass2, *Post, *B2SlabDoorL, *B2SlabDoorR, *Lever_base, *CrossLever, *CrossLeverTarget, *Table,
        *barrel11, *barrel11_0, *barrel11_1A, *barrel11_2A, *barrel11_2B, *barrel11_3A, *barrel11_3B, *barrel11_7,
        *barrel11_8A, *barrel11_9B, *barrel12, *barrel12_0, *barrel12_1A, *barrel12_2A, *barrel12_2B, *barrel12_3A,
        *barrel12_3B, *barrel12_7, *barrel12_8A, *barrel12_9B, *barrel21, *barrel21_0, *barrel21_1A, *barrel21_2A,
        *barrel21_3A, *barrel21_7, *barrel21_8A, *barrel22, *barrel22_0, *barrel22_1A, *barrel22_2A, *barrel22_3A,
        *barrel22_7, *barrel22_8A, *barrel23, *barrel23_0, *barrel23_1A, *barrel23_2A, *barrel23_3A, *barrel23_7,
        *barrel23_8A, *barrel24, *barrel24_0, *barrel24_1A, *barrel24_2A, *barrel24_3A, *barrel24_7, *barrel24_8A,
        *note1, *note2;
    // In some lists the index carries meaning. Button 0 of a grid walks a prism left, 1 up, 2 down
    // and 3 right, so in a grid three wide, button 2 takes cell 4 to cell 7 and is refused at cell
    // 7. Chest tile j owns entry j of finalPuzzleCurrent: choosing tile 2 and then tapping tile 5
    // swaps entries 2 and 5. An empty gear list counts as home, because all_of over nothing is
    // true.
    static inline ElementList A2Gear_List, B3Button_List, StoneCliff_List, A1Gear_List, B1Button_List, B2Prism_List,
        B3Tile_List, A3Gear_List, B1Tile_List, ChestTile_List, A3ButtonList, B2Button_List, B2Tile_List, ArrowAnim_List,
        ShardAnim_List;

    // Unlike the members above it is not inline, so exactly one source file must define it. A
    // renamed member has to be checked against the strings in the scene code too, and a search for
    // starFish2 there finds nothing, as the scene makes that name from "starFish" and a counter.
    static const Bindings bindings;

    static void initLevel();
    // The lists hand out element pointers, so they have to be built after the pointers are bound;
    // a null entry would be dereferenced at the first gear->focused in settle.
    static void buildLists();
};

} // namespace tolvane
