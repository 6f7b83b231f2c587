/*
 * Holds the one shared set of element pointers and lists that level 161's code works on, and
 * declares the steps that prepare them. Level161 derives from the class here and uses the members
 * by their bare names, for example to pair zoom areas with cameras and pickups with items.
 * Everything is static, so there is one copy per program whatever number of level objects exists,
 * and a value written by one method is seen by the others. Code that follows a pointer or measures
 * a list relies on it having been filled first.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 161, in the order of its save, and their numbered families as lists.
class LevelBase161 : public LevelBase {
public:
    // Static storage makes these pointers start as null, so none may be followed before it has
    // been set. They are separate objects, not an array: code can't step from one to the next, and
    // their order here is not numerical (B1Tile1, B1Tile3, B1Tile5, B1Tile2). Families that pass
    // ten pad their numbers, as in B3Tile00 to B3Tile19, while B1Tile0 to B1Tile8 do not.
    static inline Element *camBig2Hint, *zoomBig2Hint, *zoomSpinner, *camSpinner, *note3, *NotePost, *NotePostMover,
        *sandRockMover, *starFish4, *HugeClamSand, *zoomPortal, *camThroughPortal, *camPortal, *camB2Cinema,
        *camB1Cinema, *camSpinerCinema, *ClamOpener, *ClamOpenerHand, *ClamKnifeTarget, *ClamKnifePlaced, *camClam,
        *BigHintCliff, *BigHintGlyph, *zoomShellUnder, *zoomASet, *camASet, *ClamMain, *ClamTop, *ClamKnifePickUp,
        *B3Hatch, *B1Puzzle, *B1Tile1, *B1Tile3, *B1Tile5, *B1Tile2, *B1Tile6, *B1Tile7, *B1ResetBase, *B1Reset,
        *B1ButtonBase, *B1Button, *B1Tile4, *B1Tile0, *B1Tile8, *B1Clicker5, *B1Clicker2, *B1Clicker8, *B1Clicker6,
        *B1Clicker3, *B1Clicker0, *B1Clicker1, *B1Clicker4, *B1Clicker7, *B2DoorL, *B2DoorR, *UnderslabRotator,
        *RotatingIsland2, *A3Puzzle, *A3Box, *A3BoxDoor, *ClamHandlePickUp, *A3GoButtonBase, *A3GoButton,
        *A3ButtonBase1, *A3Button1, *A3ButtonBase0, *A3Button0, *A3ResetBase, *A3Reset, *A3TileExtractor, *A3Tile13,
        *A3Tile14, *A3Tile10, *A3Tile09, *A3Tile05, *A3Tile06, *A3Tile02, *A3Tile01, *A3Tile00, *A3Tile04, *A3Tile08,
        *A3Tile12, *A3Tile03, *A3Tile07, *A3Tile11, *A3Tile15, *A3ButtonBase2, *A3Button2, *A3ButtonBase3, *A3Button3,
        *RotatingIsland1, *A2Puzzle, *A2ButtonBase3, *A2Button3, *A2ButtonBase2, *A2Button2, *A2TileExtractor,
        *A2Tile15, *A2Tile11, *A2Tile07, *A2Tile03, *A2Tile12, *A2Tile08, *A2Tile04, *A2Tile00, *A2Tile01, *A2Tile02,
        *A2Tile06, *A2Tile05, *A2Tile09, *A2Tile10, *A2Tile14, *A2Tile13, *A2ResetBase, *A2Reset, *A2ButtonBase0,
        *A2Button0, *A2ButtonBase1, *A2Button1, *A2GoButtonBase, *A2GoButton, *RotatingIsland0, *A1Puzzle,
        *A1TileExtractor, *A1Tile6, *A1Tile7, *A1Tile5, *A1Tile4, *A1Tile2, *A1Tile3, *A1Tile1, *A1Tile0,
        *A1GoButtonBase, *A1GoButton, *A1ButtonBase1, *A1Button1, *A1ButtonBase0, *A1Button0, *A1ResetBase, *A1Reset,
        *viaShellCave1, *camShellUnder, *viaShellCave2, *AnchorPoint, *zoomCross2, *viaCross1, *RoomUnder, *viaBeach4,
        *viaBeach3, *camShellCave, *zoomShellCave, *camBeach, *viaBeach2, *viaBeach1, *camBig1, *zoomBeach, *zoomBig1,
        *camCross2, *viaBig2, *viaCaveL2, *camB3, *camB2, *camB1, *camI2, *viaCaveH1, *zoomClam, *zoomBig2, *zoomI2,
        *zoomB3, *zoomB2, *zoomB1, *Footer, *Stone, *Big2Puzzle, *Big2Panel, *Big2HandleSlide, *Big2Handle,
        *Big2Clicker2, *Big2Clicker7, *Big2Clicker8, *Big2Clicker4, *Big2Clicker5, *Big2Clicker3, *Big2Clicker6,
        *Big2Clicker0, *Big2Clicker1, *ClamHandle, *camBig2, *CaveEntry, *viaCaveL1, *zoomCaveLow, *zoomCaveHigh,
        *zoomValley, *zoomCross1, *camCaveLow, *camCaveHigh, *camValley, *camCross1, *HugeClam, *Big1Puzzle,
        *Big1Holder0, *Big1Arrow_H, *Big1Holder1, *Big1Arrow_V, *Big1ButtonBase1, *Big1Button1, *Big1ButtonBase0,
        *Big1Button0, *Big1Panel_S, *Big1Clicker3, *Big1Clicker1, *Big1Clicker0, *Big1Clicker2, *Big1Panel_L,
        *Big1Tile05, *Big1Tile04, *Big1Tile03, *Big1Tile07, *Big1Tile06, *Big1Tile11, *Big1Tile15, *Big1Tile14,
        *Big1Tile08, *Big1Tile10, *Big1Tile02, *Big1Tile00, *Big1Tile12, *Big1Tile13, *Big1Tile09, *Big1Tile01,
        *B3Puzzle, *B3Tile11, *B3Tile13, *B3Tile16, *B3Tile14, *B3Tile02, *B3Tile04, *B3Tile17, *B3Tile15, *B3Tile03,
        *B3Tile05, *B3Tile08, *B3Tile18, *B3Tile06, *B3Tile00, *B3Tile09, *B3Tile19, *B3Tile07, *B3Clicker17,
        *B3Clicker16, *B3Clicker18, *B3Clicker19, *B3Clicker15, *B3Clicker07, *B3Clicker11, *B3Clicker03, *B3Tile01,
        *B3Tile12, *B3Tile10, *B3DoorR, *B3DoorL, *B3Clicker01, *B3Clicker00, *B3Clicker02, *B3Clicker10, *B3Clicker06,
        *B3Clicker14, *B3Clicker12, *B3Clicker08, *B3Clicker04, *B3Clicker05, *B3Clicker09, *B3Clicker13, *B3ResetBase,
        *B3Reset, *B3ButtonBase, *B3Button, *Circle, *Ledge, *Heap, *Plane, *camMain, *BGCliff2, *StoneCliff_1,
        *StoneCliff_2, *B2Puzzle, *B2Tile5, *B2Tile6, *B2Tile7, *B2Tile1, *B2Tile0, *B2Tile8, *B2Tile2, *B2Tile3,
        *B2Tile4, *B2ButtonBase, *B2Button, *B2ResetBase, *B2Reset, *B2Clicker7, *B2Clicker4, *B2Clicker1, *B2Clicker0,
        *B2Clicker3, *B2Clicker6, *B2Clicker8, *B2Clicker2, *B2Clicker5, *Portal, *PortalKeyTileTarget, *PortalEnergy,
        *PortalKeyPlaced, *PortalKeyTarget, *PortalKeyTilePickup, *PortalKeyPickUp, *PortalKeyTilePlaced,
        *PortalKeyTilePlacedTop, *PalmStone, *HintStoneGlyph, *SpinnerWheel, *SpinnerShield, *SpinnerHandle, *I2Puzzle,
        *I2Panel, *I2ButtonBase1, *I2Button1, *I2ButtonBase0, *I2Button0, *I2Arrows, *I2Cylinder0, *I2Cylinder1,
        *I2Cylinder2, *note1, *note2, *barrel11, *barrel11_0, *barrel11_1A, *barrel11_2A, *barrel11_2B, *barrel11_3A,
        *barrel11_3B, *barrel11_7, *barrel11_8A, *barrel11_9B, *barrel12, *barrel12_0, *barrel12_1A, *barrel12_2A,
        *barrel12_2B, *barrel12_3A, *barrel12_3B, *barrel12_7, *barrel12_8A, *barrel12_9B, *barrel13, *barrel13_0,
        *barrel13_1A, *barrel13_2A, *barrel13_2B, *barrel13_3A, *barrel13_3B, *barrel13_7, *barrel13_8A, *barrel13_9B,
        *barrel14, *barrel14_0, *barrel14_1A, *barrel14_2A, *barrel14_2B, *barrel14_3A, *barrel14_3B, *barrel14_7,
        *barrel14_8A, *barrel14_9B, *barrel21, *barrel21_0, *barrel21_1A, *barrel21_2A, *barrel21_3A, *barrel21_7,
        *barrel21_8A, *barrel22, *barrel22_0, *barrel22_1A, *barrel22_2A, *barrel22_3A, *barrel22_7, *barrel22_8A,
        *barrel23, *barrel23_0, *barrel23_1A, *barrel23_2A, *barrel23_3A, *barrel23_7, *barrel23_8A, *barrel24,
        *barrel24_0, *barrel24_1A, *barrel24_2A, *barrel24_3A, *barrel24_7, *barrel24_8A;
    // A number in a name is not always a position in a list. The camB cameras count from 1,
    // starFish4 is the sole starFish declared, and barrel11 has nine parts whose suffixes run 0,
    // 1A, 2A, 2B, 3A, 3B, 7, 8A, 9B. Nor is a family always one route: zoomBeach goes by viaBeach1
    // and viaBeach2, zoomShellCave by viaBeach3 and viaBeach4.
    static inline ElementList A3ButtonBaseList, viaBeachList, barrel12_List, A2TileList, I2ButtonList, Big1HolderList,
        Big1ButtonList, RotatingIslandList, BGCliffList, starFishList, zoomBList, B2ClickerList, B1TileList, zoomIList,
        StoneCliff_List, barrel23_List, viaCaveLList, A3TileList, zoomCrossList, barrel11_List, Big1ButtonBaseList,
        Big1ClickerList, viaCaveHList, barrel14_List, viaShellCaveList, camBigList, A2ButtonBaseList, viaCrossList,
        Big1TileList, camIList, noteList, barrel21_List, B3TileList, I2ButtonBaseList, I2CylinderList, barrel22_List,
        barrelList, barrel24_List, viaBigList, B1ClickerList, A3ButtonList, B3ClickerList, A1TileList, camBList,
        camCrossList, zoomBigList, A1ButtonBaseList, Big2ClickerList, A1ButtonList, barrel13_List, B2TileList,
        A2ButtonList;

    // Unlike the inline members above, this is only a declaration, so exactly one source file must
    // define it. Initialisers of static objects in other source files should not read it, because
    // C++ does not fix their order across files.
    static const Bindings bindings;

    // Static and not virtual, so it runs only where it is called by name; Level161::init has a
    // different name and neither overrides nor hides it. It returns nothing, so a caller gets no
    // success value to test.
    static void initLevel();
    // List sizes matter to the puzzles: Island::width() is the button count, so two buttons over
    // ARows = 4 rows match the eight entries of A1PuzzleCorrect, and an empty list gives width 0.
    // Island and DropPanel hold references to their lists and see later changes to them, but they
    // copy their single Element pointers, so one made before those pointers are set keeps the old
    // values.
    static void buildLists();
};

} // namespace tolvane
