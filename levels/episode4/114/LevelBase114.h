/*
 * Keeps a level's scene objects as static pointers, so that code elsewhere reaches them through
 * the class, with no instance. The scene's layout takes `bindings` when it starts and then names
 * the same objects by string, while its callbacks read the pointers directly. The lists are drawn
 * from the pointers, so the pointers have to be filled before `buildLists` runs, and filling them
 * anew calls for building the lists again. As all of it is static, there is one set for the whole
 * program, and values stay until something overwrites them.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 114, in the order of its save, and their numbered families as lists.
class LevelBase114 : public LevelBase {
public:
    // These start out null, as static storage does, and must be bound before anything follows
    // them: the grove's accent callbacks, for instance, read `GroveGate->stamp` and
    // `MagnetPlaced->stamp` at the moment they run, not when the scene is laid out. Scene code
    // also spells these names as strings, as in `scene.place("GroveGate", ...)`, which the
    // compiler can't compare with the fields, so a renamed field needs its strings renamed too.
    // The order isn't numeric (`UGMPlatform_2`, `_5`, `_8`, `_7`), so don't sort it. Each name
    // needs its own star, or it would declare an `Element` instead of a pointer.
    static inline Element *viaStairsR1, *viaStairsL1, *PortalNote, *camViaPool0, *camViaNote, *camNote,
        *note2RubbleTarget, *rockNote2alt, *rockNote2, *note2, *pathMirror, *UGMPlatform_2, *UGMPlatform_5,
        *UGMPlatform_8, *UGMPlatform_7, *UGMPlatform_4, *UGMPlatform_1, *UGMPlatform_0, *UGMPlatform_3, *UGMPlatform_6,
        *Boulder2_1, *Boulder1_0, *camMagnetCinema, *camViaPool3, *StairsZoom, *Entrance, *Crossroad, *StairsL1,
        *StairsL2, *StairsL3, *StairsR3, *StairsR2, *StairsR1, *camCrossroad, *Circle, *PuzzleWallR_3, *MagnetPuzzle3,
        *Magnet03_6, *Magnet03_2, *Magnet03_3, *MagnetEnd3_2, *Magnet03_7, *Magnet03_4, *Magnet03_0, *Magnet03_1,
        *MagnetCage3, *Magnet03_5, *BaseHolder, *KeyPortalBase, *portalKeyPickUp, *PuzzleWallR_2, *MagnetPuzzle2,
        *Magnet2_4, *Magnet2_2, *Magnet2_1, *Magnet2_5, *Magnet2_3, *MagnetCage2, *MagnetEnd2, *Magnet2_6, *Magnet2_7,
        *Magnet2_0, *PuzzleWallR_1, *MagnetPuzzle1, *Magnet1_3, *Magnet1_2, *Magnet1_1, *MagnetGrid1_1, *MagnetGrid1_0,
        *MagnetGrid1_2, *MagnetGrid1_3, *Magnet1_4, *Magnet1_5, *MagnetEnd1, *MagnetCage1, *Magnet1_0, *PortalTemple,
        *Garden, *camViaStairsMain, *StairsMain, *MagnetPillar_2, *MagnetPillar_8, *MagnetPillar_6, *MagnetPillar_9,
        *MagnetPillar_3, *MagnetPillar_1, *PoolColumn_02, *MagnetBase, *MagnetPickUp, *Rock01cZoom, *Rock01bZoom,
        *camUGDown, *Rock02Zoom, *camUGRock02, *camUGRock01, *Rock01aZoom, *Boulder2_0, *Boulder1_1, *Cube, *FloorShard,
        *KeyMagnetBase, *keyPlacedTarget, *keyPlaced, *GroveMagnetHandle, *MagnetSliderBase, *MagnetSliderTarget,
        *MagnetPlaced, *Gear2, *Gear1, *Column_18, *Column_19, *Column_16, *Column_17, *Underground, *UndergroundPanel,
        *camUGPanel, *MagnetMovePanel, *StoneIcon2, *StoneIcon1, *MIconTarget_9, *MIconTarget_8, *MagnetIcon_1,
        *MagnetIcon_2, *MagnetIcon_3, *MIconTarget_3, *MagnetIcon_6, *MIconTarget_6, *MagnetIcon_9, *MagnetIcon_8,
        *MIconTarget_5, *MagnetIcon_L, *MIconTarget_7, *MagnetIcon_M, *MIconTarget_4, *MagnetIcon_H, *MIconTarget_2,
        *MIconTarget_1, *camUGStart, *camMagnet02, *camViaPool2, *PortalZoom, *GroveEnter, *BigMagnet, *GroveLever,
        *MagnetMovePlatform, *MagnetPillar_7, *MagnetFloater_M, *MagnetPillar_5, *MagnetFloater_L, *MagnetPillar_4,
        *MagnetFloater_H, *camStairsL3, *camStairsL2, *camStairsL1, *camStairsR3, *camStairsR2, *camStairsR1,
        *camViaPool1, *camGrove03, *camGrove02, *camPortal, *camUGEnter, *PortalStairs, *camGrove01, *camStairs,
        *camEntrance, *camMagnet01, *Column_08, *Arhitecture, *PickAxePickUp, *GrovePlatoe, *GroveGate, *BigMagnetBase,
        *MagnetBig, *BigBlock, *GroundedCube, *BigMagnetStairs, *PortalPlatform, *Stairs, *PuzzleWallL_1, *ResetMain,
        *ResetTile1_49, *ResetTile1_48, *ResetTile1_47, *ResetTile1_43, *ResetTile1_44, *ResetTile1_45, *ResetTile1_46,
        *ResetTile1_39, *ResetTile1_38, *ResetTile1_37, *ResetTile1_36, *ResetTile1_40, *ResetTile1_41, *ResetTile1_42,
        *ResetTile1_35, *ResetTile1_34, *ResetTile1_33, *ResetTile1_29, *ResetTile1_30, *ResetTile1_31, *ResetTile1_32,
        *ResetTile1_25, *ResetTile1_24, *ResetTile1_23, *ResetTile1_22, *ResetTile1_26, *ResetTile1_27, *ResetTile1_28,
        *ResetTile1_21, *ResetTile1_20, *ResetTile1_19, *ResetTile1_15, *ResetTile1_16, *ResetTile1_17, *ResetTile1_18,
        *ResetTile1_11, *ResetTile1_10, *ResetTile1_09, *ResetTile1_08, *ResetTile1_12, *ResetTile1_13, *ResetTile1_14,
        *ResetTile1_07, *ResetTile1_06, *ResetTile1_05, *ResetTile1_01, *ResetTile1_02, *ResetTile1_03, *ResetTile1_04,
        *PanelL1, *ArrowGrid1_2, *ArrowGrid1_3, *ArrowGrid1_1, *ArrowGrid1_0, *ArrowSet1_1, *ArrowSet1_0,
        *CubeButtonFrame, *CubeButton1, *CircleButtonFrame, *CircleButton1, *PuzzleWallL_2, *ResetMain2, *ResetTile2_04,
        *ResetTile2_03, *ResetTile2_02, *ResetTile2_01, *ResetTile2_05, *ResetTile2_06, *ResetTile2_07, *ResetTile2_14,
        *ResetTile2_13, *ResetTile2_12, *ResetTile2_08, *ResetTile2_09, *ResetTile2_10, *ResetTile2_11, *ResetTile2_18,
        *ResetTile2_17, *ResetTile2_16, *ResetTile2_15, *ResetTile2_19, *ResetTile2_20, *ResetTile2_21, *ResetTile2_28,
        *ResetTile2_27, *ResetTile2_26, *ResetTile2_22, *ResetTile2_23, *ResetTile2_24, *ResetTile2_25, *ResetTile2_32,
        *ResetTile2_31, *ResetTile2_30, *ResetTile2_29, *ResetTile2_33, *ResetTile2_34, *ResetTile2_35, *ResetTile2_42,
        *ResetTile2_41, *ResetTile2_40, *ResetTile2_36, *ResetTile2_37, *ResetTile2_38, *ResetTile2_39, *ResetTile2_46,
        *ResetTile2_45, *ResetTile2_44, *ResetTile2_43, *ResetTile2_47, *ResetTile2_48, *ResetTile2_49, *PanelL2,
        *ArrowGrid2_8, *ArrowGrid2_7, *ArrowGrid2_6, *ArrowGrid2_3, *ArrowGrid2_4, *ArrowGrid2_5, *ArrowGrid2_2,
        *ArrowGrid2_1, *ArrowGrid2_0, *ArrowSet2_0, *CircleButtonFrame2, *CircleButton2, *CubeButtonFrame2,
        *CubeButton2, *ArrowSet2_1, *ArrowSet2_2, *PuzzleWallL_3, *ResetMain3, *ResetTile3_49, *ResetTile3_48,
        *ResetTile3_47, *ResetTile3_43, *ResetTile3_44, *ResetTile3_45, *ResetTile3_46, *ResetTile3_39, *ResetTile3_38,
        *ResetTile3_37, *ResetTile3_36, *ResetTile3_40, *ResetTile3_41, *ResetTile3_42, *ResetTile3_35, *ResetTile3_34,
        *ResetTile3_33, *ResetTile3_29, *ResetTile3_30, *ResetTile3_31, *ResetTile3_32, *ResetTile3_25, *ResetTile3_24,
        *ResetTile3_23, *ResetTile3_22, *ResetTile3_26, *ResetTile3_27, *ResetTile3_28, *ResetTile3_21, *ResetTile3_20,
        *ResetTile3_19, *ResetTile3_15, *ResetTile3_16, *ResetTile3_17, *ResetTile3_18, *ResetTile3_11, *ResetTile3_10,
        *ResetTile3_09, *ResetTile3_08, *ResetTile3_12, *ResetTile3_13, *ResetTile3_14, *ResetTile3_07, *ResetTile3_06,
        *ResetTile3_05, *ResetTile3_01, *ResetTile3_02, *ResetTile3_03, *ResetTile3_04, *PanelL3, *ArrowGrid3_07,
        *ArrowGrid3_15, *ArrowGrid3_11, *ArrowGrid3_03, *ArrowGrid3_02, *ArrowGrid3_10, *ArrowGrid3_14, *ArrowGrid3_13,
        *ArrowGrid3_09, *ArrowGrid3_05, *ArrowGrid3_04, *ArrowGrid3_08, *ArrowGrid3_12, *ArrowGrid3_06, *ArrowGrid3_01,
        *ArrowGrid3_00, *ArrowSet3_3, *ArrowSet3_2, *ArrowSet3_1, *CubeButtonFrame3, *CubeButton3, *CircleButtonFrame3,
        *CircleButton3, *ArrowSet3_0, *BaseKeyHolder, *keyBase, *keyPickUp, *WaterPlane, *Pool_3, *Plane, *camMain,
        *grass02, *treeWhiteL11, *camThroughPortal, *portal, *portalEnergy, *portalKeyPlaced, *portalKeyTarget, *Pot13,
        *Pot13_0, *Pot13_1, *Pot13_2, *Pot30, *Pot3_0, *Pot3_1, *Pot3_2, *Pot41, *Pot41_0, *note1, *Pot41_1, *Pot41_2,
        *Pot41_3, *Pot11, *Pot11_0, *Pot11_1, *Pot11_2, *Pot12, *Pot12_0, *Pot12_1, *Pot12_2, *Pot21, *Pot21_0,
        *Pot21_1, *Pot21_2, *Pot21_3, *Pot32, *Pot32_0, *Pot32_1, *Pot32_2, *Pot33, *Pot33_0, *Pot33_1, *Pot33_2,
        *Pot43, *Pot43_0, *Pot43_1, *Pot43_2, *Pot43_3, *note3, *SpadeInventory;

    // A list is named after what its fields share before the number: `Magnet03_0` to `Magnet03_7`
    // belong with `Magnet03_List`, `Gear1` and `Gear2` with `GearList`. Don't take the number in a
    // name for a position in its list without checking how `buildLists` fills it: `Pool_3` is the
    // one field of its family, `MagnetIcon_` skips 4, 5 and 7 and also has `L`, `M` and `H`, and
    // `ResetMain` has no number at all. Near-twins differ too: `Pot30` is a pot of its own beside
    // `Pot3_0`, which goes with `Pot3_List`.
    static inline ElementList Pot13_List, Magnet03_List, ResetTile2_List, Boulder2_List, camMagnetList, camGroveList,
        PotList, ResetTile3_List, Pool_List, Pot32_List, ArrowGrid3_List, ResetTile1_List, treeWhiteLList,
        camViaPoolList, ArrowGrid1_List, Pot41_List, UGMPlatform_List, MIconTarget_List, Pot43_List, noteList,
        MagnetEnd3_List, Pot33_List, ArrowGrid2_List, MagnetIcon_List, Pot11_List, MagnetPillar_List, MagnetPuzzleList,
        StairsRList, Magnet1_List, viaStairsRList, CubeButtonFrameList, viaStairsLList, PanelLList, PoolColumn_List,
        ResetMainList, ArrowSet3_List, Boulder1_List, Pot12_List, StairsLList, CubeButtonList, PuzzleWallR_List,
        camStairsRList, ArrowSet1_List, MagnetCageList, rockNoteList, Column_List, Magnet2_List, camStairsLList,
        GearList, Pot21_List, camUGRockList, grassList, CircleButtonFrameList, ArrowSet2_List, MagnetGrid1_List,
        CircleButtonList, MagnetEndList, PuzzleWallL_List, Pot3_List, StoneIconList;

    // C++ keeps no field names at run time, so a string such as "GroveGate" can lead to its
    // pointer only through a table like this one. `buildLevelScene<114>` hands it to the `Scene`
    // before any object is placed. Unlike the fields above it isn't `inline`, so it needs exactly
    // one definition, in a source file. Don't read it from another file's static initialiser,
    // since the order of initialisation between source files isn't fixed.
    static const Bindings bindings;

    // Being static, this has no object to work on and acts on the shared fields. It isn't virtual
    // either: a derived class that declares its own `initLevel` hides this one, and has to call
    // `LevelBase114::initLevel()` by its full name if it wants both to run.
    static void initLevel();
    /// The numbered families, from the fields as they stand.
    static void buildLists();
};

} // namespace tolvane
