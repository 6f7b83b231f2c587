/*
 * Holds one static pointer for each scene object the level works with, lists that group the
 * numbered ones, and the binding table that the scene builder hands to its Scene before it places
 * anything. The builder places its objects under strings spelled like these fields, so an object
 * is known by its name on both sides. All the state is static: it belongs to the class, not to a
 * level object, and every user of the class shares it. The lists are drawn from the pointers, so
 * the pointers have to be filled before buildLists runs.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of the two moving islands, in the order of their save, and their numbered families as lists.
class LevelBase128 : public LevelBase {
public:
    // Static pointers start out null. Keep odd spellings such as TeleportPlatoe and EnviromentA,
    // since the builder places objects under those same strings. The sequence is not numeric
    // (SliderTileA_5, _3, _4), so a tile's number can't be told from its place here. Tile counts
    // follow the boards: slider A has 3 handle cells and 3 columns of 2, giving 0 to 8; slider C
    // has 4 and 3 columns of 3, giving 00 to 12, with two digits.
    static inline Element *Pot22, *Pot22_3, *Pot22_2, *Pot22_1, *Pot22_0, *camIslandCinemaB, *camIslandCinemaA, *Pot41,
        *Pot41_3, *Pot41_2, *Pot41_1, *Pot11, *Pot11_2, *Pot11_1, *Pot11_0, *CubeIcon, *IslandACtrlPanel, *ACtrlLever,
        *camViaCtrl1, *Empty, *Cylinder, *Plane, *camIslandCtrl, *IslandCtrlZoom, *IslandBZoom, *IslandAZoom,
        *camIslandCross, *PortalKeyVault, *LockB, *LockA, *PortalKeyDoor, *BKeyBase, *BKeyPlaced, *AKeyBase,
        *AKeyPlaced, *portalKeyPickUp, *camViaRoom3, *camRoom, *camViaRoom2, *camViaRoom1, *IslandCrossZoom, *RoomZoom,
        *PortalZoom, *camViaPortal1, *camBridge, *BridgeZoom, *IslandA, *note2cube, *note2cubeDoor, *note2cubeButton,
        *note2, *Pot21, *Pot21_3, *Pot21_2, *Pot21_1, *Pot21_0, *PuzzleA3Zoom, *PuzzleA2Zoom, *camViaA1, *PuzzleA1Zoom,
        *camIslandA, *MagBridgeA2, *BaseA1, *StairHeapsA, *camPuzzleA1, *camViaA2, *BaseA2, *camViaA3, *camPuzzleA2,
        *PuzzleA1, *SliderTileA_8, *SliderTileA_7, *SliderTileA_6, *SliderTileA_5, *SliderTileA_3, *SliderTileA_4,
        *SliderHandleA, *SliderTileA_0, *SliderTileA_1, *SliderTileA_2, *SliderA, *BaseA3, *camPuzzleA3, *PuzzleA3,
        *SliderTileC_07, *SliderTileC_12, *SliderTileC_09, *SliderTileC_05, *SliderTileC_08, *SliderTileC_10,
        *SliderTileC_11, *SliderTileC_04, *SliderTileC_06, *SliderHandleC, *SliderTileC_00, *SliderTileC_01,
        *SliderTileC_02, *SliderTileC_03, *SliderC, *AKeyPickUp, *ZipAZoom, *ZipLineHandleA, *camZipA, *PuzzleA2,
        *SliderTileB_3, *SliderTileB_6, *SliderHandleB, *SliderTileB_0, *SliderTileB_1, *SliderTileB_2, *SliderB,
        *SliderTileB_4, *SliderTileB_5, *SliderTileB_7, *SliderTileB_8, *HeapsA, *EnviromentA, *StatueCube, *WallA,
        *Moss_1, *Moss_0, *Moss_3, *Moss_2, *Pot30, *Pot30_0, *Pot30_1, *Pot30_2, *IslandB, *note3Door, *note3col,
        *note3, *ZipBZoom, *Pot31, *Pot31_2, *Pot31_1, *Pot31_0, *PuzzleB3Zoom, *PuzzleB2Zoom, *MagBridgeB2,
        *PuzzleB1Zoom, *camIslandB, *HeapsB, *PlatformB3, *camPuzzleB3, *PuzzleB2, *WaveTileB_4, *WaveTileB_7,
        *WaveTileB_2, *WaveTileB_8, *WaveTileB_5, *WaveTileB_6, *WaveButtonB_0, *WaveButtonB_1, *WaveButtonB_3,
        *WaveButtonB_2, *WaveTileB_0, *WaveTileB_9, *WaveTileB_3, *WaveTileB_1, *PuzzleB3, *WaveTileC_02, *WaveTileC_01,
        *WaveTileC_06, *WaveTileC_04, *WaveTileC_05, *WaveTileC_03, *WaveTileC_07, *WaveTileC_09, *WaveTileC_08,
        *WaveTileC_10, *WaveTileC_14, *WaveTileC_12, *WaveTileC_13, *WaveTileC_11, *WaveTileC_15, *WaveTileC_17,
        *WaveTileC_16, *WaveTileC_00, *WaveButtonC_2, *WaveButtonC_3, *WaveButtonC_1, *WaveButtonC_0, *WaveTileC_18,
        *BKeyPickUp, *ZipLineHandleB, *camZipB, *PlatformB2, *camPuzzleB2, *camViaB3, *PuzzleB1, *WaveTileA_1,
        *WaveTileA_3, *WaveTileA_2, *WaveTileA_4, *WaveTileA_0, *WaveButtonA_2, *WaveButtonA_3, *WaveButtonA_1,
        *WaveButtonA_0, *PlatformB1, *camViaB1, *camViaB2, *camPuzzleB1, *EnviromentB, *StatueCircle, *WallB, *Moss_6,
        *Moss_5, *Moss_4, *CircleIcon, *MagBridgeB1, *MagBridgeA1, *Circle, *Cube, *camMain, *BigCliff_0,
        *TeleportPlatoe, *camPortal, *camThroughPortal, *portal, *portalKeyPlaced, *portalKeyTarget, *portalEnergy,
        *AcroStairs, *IslandBCtrlPanel, *BCtrlLever, *ForestBall2, *Pot20, *Pot20_0, *Pot20_1, *Pot20_2, *Pot20_3,
        *Pot10, *Pot10_0, *Pot10_1, *Pot10_2, *Pot40, *Pot40_0, *note1, *Pot40_1, *Pot40_2, *Pot40_3, *SpadeInventory;

    // Families don't all begin at the same number: Pot40_ begins at 0, Pot41_ and PuzzleA at 1, so
    // a list position need not equal the number in a name. A family can also span both islands:
    // Moss_0 to Moss_3 grow on WallA, Moss_4 to Moss_6 on WallB.
    static inline ElementList SliderTileB_List, camPuzzleBList, PotList, PlatformBList, Pot10_List, Pot40_List,
        camViaAList, Pot11_List, SliderTileA_List, Moss_List, WaveTileA_List, camViaBList, PuzzleAList, MagBridgeAList,
        BigCliff_List, Pot22_List, PuzzleBList, Pot31_List, BaseAList, WaveButtonB_List, camViaCtrlList, camViaRoomList,
        ForestBallList, WaveTileC_List, SliderTileC_List, camViaPortalList, MagBridgeBList, Pot41_List,
        WaveButtonA_List, Pot20_List, Pot21_List, noteList, Pot30_List, WaveButtonC_List, camPuzzleAList,
        WaveTileB_List;

    // Only declared here, as it is not inline, so it needs exactly one definition in a source
    // file.
    static const Bindings bindings;

    // Static, so it runs without a level object and works on the shared fields above.
    static void initLevel();
    /// The numbered families, from the fields as they stand.
    static void buildLists();
};

} // namespace tolvane
