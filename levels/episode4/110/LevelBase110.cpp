/*
 * Ties the path of each bound scene object of level 110 to the static pointer that stands for it,
 * then gathers the numbered pointers into lists. The table is built once during static
 * initialisation, before any level starts. `initLevel` hands it to `registerElements` and
 * afterwards fills the lists from the pointers. The scene builder walks the same table and picks
 * shape and place from the path alone, so the spelling and order of the entries matter there too.
 */
#include "levels/episode4/110/LevelBase110.h"

namespace tolvane {

// Entry order is a rule for dotted paths: the scene builder goes through the table from top to
// bottom and puts a piece such as "Pot30.Pot3_1" beside the position it reads from "Pot30", so a
// parent has to stand before its pieces. The text after the last dot also chooses the shape by its
// prefix, and its closing digits give the number: "treeWhite16" is a white tree with number 16. A
// path renamed to a prefix the builder doesn't know is placed nowhere.
const Bindings LevelBase110::bindings = [] {
    // An entry holds the address of the pointer, not the pointer's value, so the table can be a
    // compile-time constant while the pointers themselves are still null.
    static constexpr Binding table[] = {
        {"sandRock01", &sandRock01},
        {"sandRock02", &sandRock02},
        {"sandCliff2_1", &sandCliff2_1},
        {"sandCliff2_2", &sandCliff2_2},
        {"sandCliff1_2", &sandCliff1_2},
        {"sandCliff1_1", &sandCliff1_1},
        {"forestRock03", &forestRock03},
        {"forestRock02", &forestRock02},
        {"forestRock01", &forestRock01},
        {"bezierTrunk2", &bezierTrunk2},
        {"bezierTrunk1", &bezierTrunk1},
        {"bezierTrunk0", &bezierTrunk0},
        {"palmLeaveWinner2", &palmLeaveWinner2},
        {"palmLeaveWinner3", &palmLeaveWinner3},
        {"palmLeaveWinner1", &palmLeaveWinner1},
        {"Empty", &Empty},
        {"palmLeaves3_2", &palmLeaves3_2},
        {"palmLeaves3_1", &palmLeaves3_1},
        {"palmLeaves5_1", &palmLeaves5_1},
        {"palmLeaves5_2", &palmLeaves5_2},
        {"palmLeaves4_2", &palmLeaves4_2},
        {"palmLeaves2_2", &palmLeaves2_2},
        {"palmLeaves1_2", &palmLeaves1_2},
        {"palmLeaves4_1", &palmLeaves4_1},
        {"palmLeaves2_1", &palmLeaves2_1},
        {"palmLeaves1_1", &palmLeaves1_1},
        {"palmLeaves", &palmLeaves},
        {"Pot40", &Pot40},
        {"Pot40.Pot40", &Pot40_Pot40},
        {"Pot30", &Pot30},
        {"Pot30.Pot3_1", &Pot3_1},
        {"Pot30.Pot3_2", &Pot3_2},
        {"Pot30.Pot3_0", &Pot3_0},
        {"Pot20", &Pot20},
        {"Pot20.Pot2_2", &Pot2_2},
        {"Pot20.Pot2_3", &Pot2_3},
        {"Pot20.Pot2_1", &Pot2_1},
        {"Pot20.Pot2_0", &Pot2_0},
        {"Pot10", &Pot10},
        {"Pot10.Pot1_1", &Pot1_1},
        {"Pot10.Pot1_2", &Pot1_2},
        {"Pot10.Pot1_0", &Pot1_0},
        {"treeWhite19", &treeWhite19},
        {"treeWhite18", &treeWhite18},
        {"treeWhite17", &treeWhite17},
        {"treeWhite16", &treeWhite16},
        {"treeWhiteL15", &treeWhiteL15},
        {"treeWhiteL14", &treeWhiteL14},
        {"treeWhiteL13", &treeWhiteL13},
        {"treeWhiteL12", &treeWhiteL12},
        {"treeWhiteL10", &treeWhiteL10},
        {"treeWhiteL11", &treeWhiteL11},
        {"SpearPlant03", &SpearPlant03},
        {"SpearPlant02", &SpearPlant02},
        {"SpearPlant01", &SpearPlant01},
        {"EyeballPlant03", &EyeballPlant03},
        {"EyeballPlant02", &EyeballPlant02},
        {"EyeballPlant00", &EyeballPlant00},
        {"BlobPlant03", &BlobPlant03},
        {"BlobPlant02", &BlobPlant02},
        {"BlobPlant01", &BlobPlant01},
        {"CactusPlant03", &CactusPlant03},
        {"CactusPlant02", &CactusPlant02},
        {"CactusPlant01", &CactusPlant01},
        {"bigMassSmall03", &bigMassSmall03},
        {"bigMassSmall02", &bigMassSmall02},
        {"grass06", &grass06},
        {"grass07", &grass07},
        {"grass08", &grass08},
        {"grass09", &grass09},
        {"grass10", &grass10},
        {"bigMassSmall01", &bigMassSmall01},
        {"bigMassSmall00", &bigMassSmall00},
        {"grass05", &grass05},
        {"grass03", &grass03},
        {"grass02", &grass02},
        {"grass01", &grass01},
        {"grass00", &grass00},
        {"smallRocks05", &smallRocks05},
        {"smallRocks07", &smallRocks07},
        {"smallRocks06", &smallRocks06},
        {"smallRocks08", &smallRocks08},
        {"smallRocks09", &smallRocks09},
        {"smallRocks04", &smallRocks04},
        {"smallRocks03", &smallRocks03},
        {"smallRocks02", &smallRocks02},
        {"smallRocks01", &smallRocks01},
        {"smallRocks00", &smallRocks00},
        {"treeLWhite02", &treeLWhite02},
        {"treeLWhite03", &treeLWhite03},
        {"treeLWhite00", &treeLWhite00},
        {"treeLWhite01", &treeLWhite01},
        {"bigMassFar01", &bigMassFar01},
        {"bigMassFar00", &bigMassFar00},
        {"bigMass03", &bigMass03},
        {"bigMass02", &bigMass02},
        {"bigMass01", &bigMass01},
        {"bigMass00", &bigMass00},
        {"landMass05", &landMass05},
        {"landMass04", &landMass04},
        {"landMass03", &landMass03},
        {"landMass02", &landMass02},
        {"landMass01", &landMass01},
        {"landMass00", &landMass00},
        {"Plane", &Plane},
        {"treeWhite03", &treeWhite03},
        {"treeWhite04", &treeWhite04},
        {"treeBlack02", &treeBlack02},
        {"treeBlack03", &treeBlack03},
        {"testFrame", &testFrame},
        {"Bush03", &Bush03},
        {"Bush01", &Bush01},
        {"Bush00", &Bush00},
        {"Bush04", &Bush04},
        {"Bush02", &Bush02},
        {"treeWhite00", &treeWhite00},
        {"treeBlack00", &treeBlack00},
        {"treeBlack01", &treeBlack01},
        {"treeWhite01", &treeWhite01},
        {"treeWhite02", &treeWhite02},
        {"testTemple", &testTemple},
        {"BlobPlant00", &BlobPlant00},
        {"CactusPlant00", &CactusPlant00},
        {"EyeballPlant01", &EyeballPlant01},
        {"SpearPlant00", &SpearPlant00},
    };
    // `table` is static, so its entries outlive this lambda, which runs just once. The result is
    // made at program start, and a static initialiser in another source file could run earlier and
    // must not rely on it.
    return Bindings(table);
}();

// Fills the pointers first and the lists second. The lists are assigned whole, not added to, so a
// second call wouldn't double their entries. A new numbered object needs its pointer in the
// header, an entry in the table and a place in its list here; nothing derives one from another.
void LevelBase110::initLevel() {
    // Has to stay ahead of the lists: they take the pointers' values as they are at that moment,
    // and until the pointers are set those values are null.
    registerElements(bindings);
    // This family is numbered from 1, so index 0 is palmLeaves3_1. The same shift by one holds for
    // the other palm leaves, the sand cliffs and rocks, the forest rocks and palmLeaveWinner.
    palmLeaves3_List = {palmLeaves3_1, palmLeaves3_2};
    // These are the pieces bound under "Pot10", numbered from 0, so index and number agree. The
    // pot itself is in `PotList`.
    Pot1_List = {Pot1_0, Pot1_1, Pot1_2};
    bezierTrunkList = {bezierTrunk0, bezierTrunk1, bezierTrunk2};
    // A list of one: the piece bound as "Pot40.Pot40", not the pot that shares its name.
    Pot40_PotList = {Pot40_Pot40};
    bigMassList = {bigMass00, bigMass01, bigMass02, bigMass03};
    sandCliff1_List = {sandCliff1_1, sandCliff1_2};
    SpearPlantList = {SpearPlant00, SpearPlant01, SpearPlant02, SpearPlant03};
    Pot2_List = {Pot2_0, Pot2_1, Pot2_2, Pot2_3};
    bigMassSmallList = {bigMassSmall00, bigMassSmall01, bigMassSmall02, bigMassSmall03};
    landMassList = {landMass00, landMass01, landMass02, landMass03, landMass04, landMass05};
    // No grass04 is bound, so index and number part after the fourth entry: index 3 is grass03,
    // but index 4 is grass05 and index 9 is grass10.
    grassList = {grass00, grass01, grass02, grass03, grass05, grass06, grass07, grass08, grass09, grass10};
    smallRocksList = {smallRocks00, smallRocks01, smallRocks02, smallRocks03, smallRocks04,
                      smallRocks05, smallRocks06, smallRocks07, smallRocks08, smallRocks09};
    palmLeaves4_List = {palmLeaves4_1, palmLeaves4_2};
    palmLeaves1_List = {palmLeaves1_1, palmLeaves1_2};
    // List order is written out by number and owes nothing to the table, where EyeballPlant01
    // comes long after its siblings.
    EyeballPlantList = {EyeballPlant00, EyeballPlant01, EyeballPlant02, EyeballPlant03};
    bigMassFarList = {bigMassFar00, bigMassFar01};
    palmLeaves5_List = {palmLeaves5_1, palmLeaves5_2};
    sandCliff2_List = {sandCliff2_1, sandCliff2_2};
    CactusPlantList = {CactusPlant00, CactusPlant01, CactusPlant02, CactusPlant03};
    // Numbering starts at 10, so index 0 is treeWhiteL10 and index 5 is treeWhiteL15.
    treeWhiteLList = {treeWhiteL10, treeWhiteL11, treeWhiteL12, treeWhiteL13, treeWhiteL14, treeWhiteL15};
    palmLeaveWinnerList = {palmLeaveWinner1, palmLeaveWinner2, palmLeaveWinner3};
    treeBlackList = {treeBlack00, treeBlack01, treeBlack02, treeBlack03};
    treeLWhiteList = {treeLWhite00, treeLWhite01, treeLWhite02, treeLWhite03};
    forestRockList = {forestRock01, forestRock02, forestRock03};
    palmLeaves2_List = {palmLeaves2_1, palmLeaves2_2};
    BlobPlantList = {BlobPlant00, BlobPlant01, BlobPlant02, BlobPlant03};
    BushList = {Bush00, Bush01, Bush02, Bush03, Bush04};
    sandRockList = {sandRock01, sandRock02};
    Pot3_List = {Pot3_0, Pot3_1, Pot3_2};
    // The numbers jump from 04 to 16: index 4 is treeWhite04, index 5 is treeWhite16 and index 8
    // is treeWhite19.
    treeWhiteList = {treeWhite00, treeWhite01, treeWhite02, treeWhite03, treeWhite04,
                     treeWhite16, treeWhite17, treeWhite18, treeWhite19};
    // Whole pots only, numbered in tens: index 2 is Pot30, whose pieces are in `Pot3_List`.
    PotList = {Pot10, Pot20, Pot30, Pot40};
}

} // namespace tolvane
