/*
 * Declares the pointers, lists and binding table that level 110 shares between its logic and its
 * scene. All of it is static, so `Level110` inherits the names and no object is needed to use
 * them. The pointers start as null and the lists are filled by `initLevel`, which has to run
 * before either is used.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 110, and their numbered families as lists.
class LevelBase110 : public LevelBase {
public:
    // A dot can't stand in a member name, and the piece "Pot40.Pot40" would clash with its parent
    // if it kept only its last part, hence `Pot40_Pot40`.
    static inline Element *sandRock01, *sandRock02, *sandCliff2_1, *sandCliff2_2, *sandCliff1_2, *sandCliff1_1,
        *forestRock03, *forestRock02, *forestRock01, *bezierTrunk2, *bezierTrunk1, *bezierTrunk0, *palmLeaveWinner2,
        *palmLeaveWinner3, *palmLeaveWinner1, *Empty, *palmLeaves3_2, *palmLeaves3_1, *palmLeaves5_1, *palmLeaves5_2,
        *palmLeaves4_2, *palmLeaves2_2, *palmLeaves1_2, *palmLeaves4_1, *palmLeaves2_1, *palmLeaves1_1, *palmLeaves,
        *Pot40, *Pot40_Pot40, *Pot30;
    // Pieces of the other pots drop the parent from their names: `Pot3_1` is bound as
    // "Pot30.Pot3_1".
    static inline Element *Pot3_1, *Pot3_2, *Pot3_0, *Pot20, *Pot2_2, *Pot2_3, *Pot2_1, *Pot2_0, *Pot10, *Pot1_1,
        *Pot1_2, *Pot1_0, *treeWhite19, *treeWhite18, *treeWhite17, *treeWhite16, *treeWhiteL15, *treeWhiteL14,
        *treeWhiteL13, *treeWhiteL12, *treeWhiteL10, *treeWhiteL11, *SpearPlant03, *SpearPlant02, *SpearPlant01,
        *EyeballPlant03, *EyeballPlant02, *EyeballPlant00, *BlobPlant03, *BlobPlant02;
    static inline Element *BlobPlant01, *CactusPlant03, *CactusPlant02, *CactusPlant01, *bigMassSmall03,
        *bigMassSmall02, *grass06, *grass07, *grass08, *grass09, *grass10, *bigMassSmall01, *bigMassSmall00, *grass05,
        *grass03, *grass02, *grass01, *grass00, *smallRocks05, *smallRocks07, *smallRocks06, *smallRocks08,
        *smallRocks09, *smallRocks04, *smallRocks03, *smallRocks02, *smallRocks01, *smallRocks00, *treeLWhite02,
        *treeLWhite03;
    static inline Element *treeLWhite00, *treeLWhite01, *bigMassFar01, *bigMassFar00, *bigMass03, *bigMass02,
        *bigMass01, *bigMass00, *landMass05, *landMass04, *landMass03, *landMass02, *landMass01, *landMass00, *Plane,
        *treeWhite03, *treeWhite04, *treeBlack02, *treeBlack03, *testFrame, *Bush03, *Bush01, *Bush00, *Bush04, *Bush02,
        *treeWhite00, *treeBlack00, *treeBlack01, *treeWhite01, *treeWhite02;
    // Late members of families declared above; declaration order carries no meaning, and the lists
    // put them back by number.
    static inline Element *testTemple, *BlobPlant00, *CactusPlant00, *EyeballPlant01, *SpearPlant00;

    // An index is not always the object's number, since some families start above 0 or skip
    // numbers. `treeWhiteLList` and `treeLWhiteList` are two separate families despite their like
    // names.
    static inline ElementList palmLeaves3_List, Pot1_List, bezierTrunkList, Pot40_PotList, bigMassList, sandCliff1_List,
        SpearPlantList, Pot2_List, bigMassSmallList, landMassList, grassList, smallRocksList, palmLeaves4_List,
        palmLeaves1_List, EyeballPlantList, bigMassFarList, palmLeaves5_List, sandCliff2_List, CactusPlantList,
        treeWhiteLList, palmLeaveWinnerList, treeBlackList, treeLWhiteList, forestRockList, palmLeaves2_List,
        BlobPlantList, BushList, sandRockList, Pot3_List, treeWhiteList, PotList;

    // Defined in the source file, unlike the inline members above, because its table needs their
    // addresses.
    static const Bindings bindings;

    static void initLevel();
};

} // namespace tolvane
