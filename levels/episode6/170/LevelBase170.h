/*
 * Gives level 170 one named pointer for each scene object and one list for each numbered family,
 * so that level code can reach an object without looking it up by name. The scene is built
 * elsewhere under matching names, and the bindings tie those names to these pointers. Everything
 * is static, so the whole program shares one set and no instance is needed. Until something
 * assigns them, the pointers are null and the lists empty, so initLevel has to come before any
 * use.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 170, and their numbered families as lists.
class LevelBase170 : public LevelBase {
public:
    // Inline lets these definitions stand in a header: all files that include it share the same
    // pointers, with no separate definition in a source file.
    static inline Element *pottedPlantBackup3, *pottedPlantBackup2, *pottedPlantBackup1, *pottedPlantBackup0,
        *PortalOld, *Portal222, *TempleRoof2Emission, *TempleEntranceEmission, *TempleRoof1Emission,
        *HouseEntranceEmission, *Portal2;
    // The scene names these keys with dots, which an identifier can't hold, so
    // PuzzleStand.002.PuzzleSlab.002.keyPickUp1 becomes the second-numbered name here, with
    // underscores.
    static inline Element *PuzzleStand_005_PuzzleSlab_005_keyPickUp1, *PuzzleStand_004_PuzzleSlab_004_keyPickUp1,
        *PuzzleStand_002_PuzzleSlab_002_keyPickUp1, *PuzzleStand_003_PuzzleSlab_003_keyPickUp1,
        *PuzzleStand_001_PuzzleSlab_001_keyPickUp1, *TempleWall;
    static inline Element *Pot33, *Pot33_0, *Pot33_1, *Pot33_2, *Pot33_3, *Pot33_4, *Pot33_5, *Pot33_6, *Pot33_7,
        *Pot33_8, *Pot23, *Pot23_0, *Pot23_1, *Pot23_2, *Pot23_3, *Pot13, *Pot13_0, *Pot13_1, *Pot13_2, *Pot13_3,
        *Pot13_4, *Pot13_5, *Pot13_6, *Pot12, *Pot12_0, *Pot12_1, *Pot12_2, *Pot12_3, *Pot12_4, *Pot12_5, *Pot12_6,
        *Pot22, *Pot22_0, *Pot22_1, *Pot22_2, *Pot22_3, *Pot32, *Pot32_0, *Pot32_1, *Pot32_2, *Pot32_3, *Pot32_4,
        *Pot32_5, *Pot32_6, *Pot32_7, *Pot32_8, *Pot31, *Pot31_0, *Pot31_1, *Pot31_2, *Pot31_3, *Pot31_4, *Pot31_5,
        *Pot31_6, *Pot31_7, *Pot31_8, *Pot21, *Pot21_0, *Pot21_1, *Pot21_2, *Pot21_3, *Pot11, *Pot11_0, *Pot11_1,
        *Pot11_2, *Pot11_3, *Pot11_4, *Pot11_5, *Pot11_6;
    static inline Element *pottedPlantAlt2, *pottedPlantAlt1, *pottedPlantAlt0, *Flower3, *Flower2, *CrystalPile2,
        *SlatedRock2, *pedestalShort0, *pottedPlant0, *pottedPlant1, *pottedPlant2, *keyBaseStand0, *keyBase0,
        *keyPlaced0, *table0, *pedestal0, *pedestalTall0, *interiorWall, *camMain, *leverBase0, *leverRotator,
        *leverTarget0, *lever0, *SpinnerWheel0, *SpinnerHandle0, *HandlePickUp0, *BigCliff2, *BigCliff1, *Crystal,
        *CrystalPile, *Portal, *PortalKeyPlaced, *PortalKeyTarget, *PortalEnergy, *camThroughPortal, *camPortal,
        *HintSlab;
    // The numbers run from 0 to 9 without a gap, as the scene makes frames and buttons in one loop
    // over ten. The order of declaration means nothing.
    static inline Element *PuzzleStand, *camPuzzle, *PuzzleDoor, *keyBase1, *keyPlaced1, *PuzzleSlab,
        *PuzzleStand_PuzzleSlab_keyPickUp1, *panel, *buttonFrame4, *button4, *buttonFrame2, *button2, *buttonFrame0,
        *button0, *buttonFrame6, *button6, *buttonFrame8, *button8, *buttonFrame9, *button9, *buttonFrame7, *button7,
        *buttonFrame1, *button1, *buttonFrame3, *button3, *buttonFrame5, *button5;
    static inline Element *Rock, *SlatedRock, *Flower, *SteamMound2, *SteamMound3, *SteamMound1, *Divider, *Temple,
        *interiorRoomTall, *PillarL, *PillarM, *PillarS, *Tree, *Tree2, *Tree3, *DoorFooter, *Door2, *Door1,
        *HouseEntrance, *TempleRoof1, *TempleEntrance, *TempleRoof2;
    // Pot30 has no piece numbered 1: its pieces go from 0 straight to 2 and end at 9. Code that
    // counts through them must not expect ten.
    static inline Element *Pot10, *Pot10_0, *Pot10_1, *Pot10_2, *Pot10_3, *Pot10_4, *Pot10_5, *Pot10_6, *Pot20,
        *Pot20_0, *Pot20_1, *Pot20_2, *Pot20_3, *Pot30, *Pot30_0, *Pot30_2, *Pot30_3, *Pot30_4, *Pot30_5, *Pot30_6,
        *Pot30_7, *Pot30_8, *Pot30_9;
    static inline Element *Wall, *note1, *note2;

    // A list holds copies of pointers, so it must be filled after the pointers themselves are set.
    static inline ElementList PuzzleStand_003_PuzzleSlab_003_keyPickUpList, SlatedRockList, FlowerList,
        pedestalShortList, CrystalPileList, Pot23_List, PuzzleStand_002_PuzzleSlab_002_keyPickUpList, DoorList,
        Pot32_List, SpinnerHandleList, Pot30_List, tableList, PuzzleStand_PuzzleSlab_keyPickUpList,
        PuzzleStand_004_PuzzleSlab_004_keyPickUpList, buttonFrameList, Pot31_List, Pot33_List, keyBaseList,
        SpinnerWheelList, PortalList, leverBaseList, Pot11_List, Pot12_List, leverList, pottedPlantAltList,
        keyPlacedList, keyBaseStandList, Pot22_List, PuzzleStand_005_PuzzleSlab_005_keyPickUpList, pedestalTallList,
        noteList, TempleRoofList, pedestalList, Pot20_List, SteamMoundList, Pot13_List, pottedPlantList, Pot21_List,
        TreeList, HandlePickUpList, PotList, PuzzleStand_001_PuzzleSlab_001_keyPickUpList, BigCliffList,
        pottedPlantBackupList, Pot10_List, leverTargetList, buttonList;

    // The scene is constructed with this table, so a renamed object needs the same change there
    // and here.
    static const Bindings bindings;

    static void initLevel();
};

} // namespace tolvane
