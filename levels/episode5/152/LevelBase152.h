/*
 * Keeps one static pointer per named scene object, so that the level's rules and its scenery reach
 * the same objects without passing them around. `Level152` inherits the names and uses them in its
 * tables of items, zooms and finds, while the scene is constructed with `bindings` and places its
 * props under the same names as strings. The lists gather numbered objects so that panel code can
 * work by index. They are filled as the level starts, so code that builds the scenery cannot count
 * on their contents.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 152, in the order of its save, and their numbered families as lists.
class LevelBase152 : public LevelBase {
public:
    // Being static, these pointers are null until they are bound. `Level152::digFinds` therefore
    // holds references to the pointer variables and not copies of their values, and the map
    // drawing finds the key's heap by comparing the address of `PortalKeyPickUp`, which is fixed
    // from the start. Each name needs its own star; without it the declaration would make an
    // `Element` instead of a pointer. The scene assembles many of these names from parts, for
    // example "B" + "1" + "HexShard_" + "09", so a search for the whole name can miss a use.
    static inline Element *PottedPlant2Pot, *camA3Cinema, *camA2Cinema, *camA1Cinema, *camB2Cinema, *camB1Cinema,
        *camTiki2Cinema, *camThroughPortal, *camPortal, *DigHeap_0, *EyePickUp1, *viaTikiHouse, *zoomB1, *zoomB3,
        *zoomB2, *camB3, *camB2, *camB1, *zoomDigMap, *zoomDigSite, *Map1PickUp, *Map2PickUp, *DigHeap_5, *DigHeap_4,
        *DigHeap_3, *DigHeap_2, *DigHeap_1, *camDigSite, *camDigMap, *Map2Placed, *Map1Placed, *I2Panel, *HexI2_0,
        *I2Pie_02, *I2Pie_03, *I2Pie_04, *I2Pie_05, *I2Pie_00, *I2Pie_01, *HexI2_1, *HexI2_3, *HexI2_2, *I2Pie_07,
        *I2Pie_06, *I2Pie_11, *I2Pie_10, *I2Pie_09, *I2Pie_08, *camTiki2, *camTiki1Cinema, *PottedPlant2Dirt,
        *zoomTiki1, *zoomTiki2, *zoomTiki3, *zoomA3, *zoomA2, *zoomA1, *camA3, *camA1, *camA2, *EyeContainer,
        *EyePanel_2, *EyePanel_0, *EyePanel_1, *camTiki3, *A3Puzzle, *A3Panel, *A3Hex_7, *A3Hex_6, *A3Hex_8,
        *A3ButtonBase, *A3Button, *A3SwapSigl, *A3RotateSigl, *A3Hex_5, *A3Hex_2, *A3Hex_1, *A3Hex_0, *A3Hex_3,
        *A3Hex_4, *A3PuzzleDoorR, *A3PuzzleDoorL, *A2Puzzle, *A2PuzzleDoorL, *A2PuzzleDoorR, *A2Panel, *A2Hex_4,
        *A2Hex_3, *A2Hex_0, *A2Hex_1, *A2Hex_2, *A2Hex_5, *A2ButtonBase, *A2Button, *A2RotateSigl, *A2SwapSigl,
        *A1Puzzle, *A1Panel, *A1ButtonBase, *A1SwapSigl, *A1RotateSigl, *A1Button, *A1Hex_1, *A1Hex_2, *A1Hex_0,
        *camTiki1, *I1Panel, *HexI1_2, *I1Pie_08, *I1Pie_09, *I1Pie_10, *I1Pie_11, *I1Pie_06, *I1Pie_07, *HexI1_3,
        *I1PieHint_11, *HexI1_1, *HexI1_0, *I1Pie_01, *I1Pie_00, *I1Pie_05, *I1Pie_04, *I1Pie_03, *I1Pie_02,
        *DoorFooter4, *Door4, *DoorFooter3, *Door3, *viaDig, *viaShock2, *viaShock1, *viaRight2, *viaRight1,
        *viaGround1, *viaHouse2, *viaHouse1, *zoomDigBeach, *zoomTikiShock, *zoomTikiHouse, *zoomTikiGround, *zoomLeft,
        *zoomRight, *camDigBeach, *camTikiShock, *Cube, *TikiShock, *NoseShard_1, *NoseShard_0, *Note2Target,
        *zoomPortal, *EyeBallTarget_R, *EyeBallTarget_L, *EyeSocket_L, *EyeSocket_R, *EyePlaced_L, *EyePlaced_R,
        *Portal, *PortalEnergy, *PortalKeyPlaced, *PortalKeyTarget, *note2, *note3, *PortalKeyPickUp, *camTikiHouse,
        *BrkoBase1, *Brko1, *B1Panel, *B1HexHighlight1, *B1HexHighlight0, *B1HexButtonBase, *B1HexButton_0,
        *B1HexButton_5, *B1HexButton_4, *B1HexButton_3, *B1HexButton_2, *B1HexButton_1, *B1HexBase_1, *B1HexShard_10,
        *B1HexShard_08, *B1HexShard_11, *B1HexShard_06, *B1HexShard_07, *B1HexShard_09, *B1HexBase_0, *B1HexShard_03,
        *B1HexShard_01, *B1HexShard_00, *B1HexShard_05, *B1HexShard_02, *B1HexShard_04, *B1Hint, *BrkoBase2, *Brko2,
        *B2Hint, *B2Panel, *B2HexHighlight3, *B2HexHighlight2, *B2HexHighlight1, *B2HexHighlight0, *B2HexBase_3,
        *B2HexShard_22, *B2HexShard_20, *B2HexShard_23, *B2HexShard_18, *B2HexShard_19, *B2HexShard_21, *B2HexBase_2,
        *B2HexShard_15, *B2HexShard_13, *B2HexShard_12, *B2HexShard_17, *B2HexShard_14, *B2HexShard_16, *B2HexBase_0,
        *B2HexShard_04, *B2HexShard_02, *B2HexShard_05, *B2HexShard_00, *B2HexShard_01, *B2HexShard_03, *B2HexBase_1,
        *B2HexShard_09, *B2HexShard_07, *B2HexShard_06, *B2HexShard_11, *B2HexShard_08, *B2HexShard_10,
        *B2HexButtonBase, *B2HexButton_1, *B2HexButton_2, *B2HexButton_3, *B2HexButton_4, *B2HexButton_5,
        *B2HexButton_0, *BrkoBase3, *Brko3, *B3Panel, *B3HexHighlight5, *B3HexHighlight4, *B3HexHighlight3,
        *B3HexHighlight2, *B3HexHighlight1, *B3HexHighlight0, *EyePickUp2, *B3HexBase_0, *B3HexShard_03, *B3HexShard_01,
        *B3HexShard_00, *B3HexShard_05, *B3HexShard_02, *B3HexShard_04, *B3HexBase_2, *B3HexShard_16, *B3HexShard_14,
        *B3HexShard_17, *B3HexShard_12, *B3HexShard_13, *B3HexShard_15, *B3HexBase_4, *B3HexShard_28, *B3HexShard_26,
        *B3HexShard_29, *B3HexShard_24, *B3HexShard_25, *B3HexShard_27, *B3HexBase_5, *B3HexShard_33, *B3HexShard_31,
        *B3HexShard_30, *B3HexShard_35, *B3HexShard_32, *B3HexShard_34, *B3HexButtonBase, *B3HexButton_0,
        *B3HexButton_5, *B3HexButton_4, *B3HexButton_3, *B3HexButton_2, *B3HexButton_1, *B3HexBase_3, *B3HexShard_22,
        *B3HexShard_20, *B3HexShard_23, *B3HexShard_18, *B3HexShard_19, *B3HexShard_21, *B3HexBase_1, *B3HexShard_09,
        *B3HexShard_07, *B3HexShard_06, *B3HexShard_11, *B3HexShard_08, *B3HexShard_10, *B3Hint, *TikiHouse_0,
        *TikiHouse_1, *TikiHouse_2, *camTikiGround, *camRight, *camLeft, *Plane, *Circle, *Ground, *Beach, *camMain,
        *BGCliff1, *BGCliff2, *BGCliff3, *StoneCliff_1, *StoneCliff_2, *palm1_1, *palmleaves1_1, *palm1_2,
        *palmleaves1_2, *palm1_3, *palmleaves1_3, *sandRock1, *sandRock2, *sandRock3, *sandRock4, *sandRock5, *Post,
        *barrel11, *barrel11_0, *barrel11_1A, *barrel11_2A, *barrel11_2B, *barrel11_3A, *barrel11_3B, *barrel11_7,
        *barrel11_8A, *barrel11_9B, *barrel12, *barrel12_0, *barrel12_1A, *barrel12_2A, *barrel12_2B, *barrel12_3A,
        *barrel12_3B, *barrel12_7, *barrel12_8A, *barrel12_9B, *barrel13, *barrel13_0, *barrel13_1A, *barrel13_2A,
        *barrel13_2B, *barrel13_3A, *barrel13_3B, *barrel13_7, *barrel13_8A, *barrel13_9B, *barrel14, *barrel14_0,
        *barrel14_1A, *barrel14_2A, *barrel14_2B, *barrel14_3A, *barrel14_3B, *barrel14_7, *barrel14_8A, *barrel14_9B,
        *barrel21, *barrel21_0, *barrel21_1A, *barrel21_2A, *barrel21_3A, *barrel21_7, *barrel21_8A, *barrel22,
        *barrel22_0, *barrel22_1A, *barrel22_2A, *barrel22_3A, *barrel22_7, *barrel22_8A, *barrel23, *barrel23_0,
        *barrel23_1A, *barrel23_2A, *barrel23_3A, *barrel23_7, *barrel23_8A, *barrel24, *barrel24_0, *barrel24_1A,
        *barrel24_2A, *barrel24_3A, *barrel24_7, *barrel24_8A, *DoorFooter2, *Door2, *PottedPlant1, *PottedPlant2,
        *PottedPlant3, *Table, *Pedastal, *SpadePickUp, *note1;
    // An entry's index has to equal the number in its object's name, whatever the order of the
    // pointers above. Shard k of base b is entry 6b + k, so `B1HexShard_09` is entry 9, shard 3 of
    // base 1. Pie pieces pair up by index too: piece 1 slides along (1, 1) and its reflection,
    // `IPuzzleMirrorIndex[1]` = 9, along (1, -1). The panel structs keep references to these
    // lists, so a panel made before they are filled still sees the entries later.
    static inline ElementList A1Hex_List, B1HexButton_List, B2HexBase_List, A3Hex_List, B2HexShard_List, I1Pie_List,
        DigHeap_List, B3HexButton_List, B2HexHighlightList, B1HexBase_List, B1HexHighlightList, B3HexShard_List,
        I2Pie_List, B1HexShard_List, B3HexHighlightList, B2HexButton_List, A2Hex_List, B3HexBase_List;

    // Declared without `inline`, unlike the members above, so it needs exactly one definition in a
    // source file.
    static const Bindings bindings;

    // Static, so `Level152::init()` stands beside it and overrides nothing.
    static void initLevel();
    // The scenery does not wait for this: `buildShardPanel` works out its bases as 2 * number,
    // which gives the third panel 6 bases and shards 0 to 35. A list built here in another order
    // would make the patterns and `digFinds` point at the wrong objects.
    static void buildLists();
};

} // namespace tolvane
