/*
 * Scene paths are tied to static element pointers by one table, and initLevel() uses it to fill
 * the pointers and then copies them into lists. The table's order belongs to the save, while the
 * order within a list gives each element its index, so the two are kept apart. Level code that
 * works by index, such as the stud pairs and the column stops, relies on the lists and not on the
 * table. The lists hold plain copies of the pointers, so they are right only if they are filled
 * after registration.
 */
#include "levels/episode3/53/LevelBase53.h"

namespace tolvane {

// The table holds the addresses of the pointers, not their values, so it can be built while they
// are still null. A dotted name is a path from parent to child, as in
// "empBonesP1.empBone12.bone12", and its last part is the name of the variable. An element moved
// under another parent in the scene needs its path changed here, but its row should keep its
// place.
const Bindings LevelBase53::bindings = [] {
    // The buttons of the boards are bound out of their numbers (the first board's from four down to one, the third's
    // from eleven down to nine before the rest, and the fifth buttons of the second and third last); the save keeps
    // this order, while the lists below run by the numbers.
    static constexpr Binding table[] = {
        {"snowRov2", &snowRov2},
        {"snowRov1", &snowRov1},
        {"explode2", &explode2},
        {"explode3", &explode3},
        {"explode1", &explode1},
        {"note3Hider", &note3Hider},
        {"note3", &note3},
        {"camTempleDoorAction", &camTempleDoorAction},
        {"camTempleDoor", &camTempleDoor},
        {"column3MoveZoom", &column3MoveZoom},
        {"column3MidZoom", &column3MidZoom},
        {"camMover3", &camMover3},
        {"camMover2", &camMover2},
        {"column2MidZoom", &column2MidZoom},
        {"column2MoveZoom", &column2MoveZoom},
        {"camMover1", &camMover1},
        {"column1MoveZoom", &column1MoveZoom},
        {"camBone2", &camBone2},
        {"camBone1", &camBone1},
        {"column1", &column1},
        {"column2", &column2},
        {"column3", &column3},
        {"Cube", &Cube},
        {"portalZoom", &portalZoom},
        {"camTempleInside", &camTempleInside},
        {"templeInsideZoom", &templeInsideZoom},
        {"bonePuzzleZoom", &bonePuzzleZoom},
        {"camP1Via1", &camP1Via1},
        {"camMawVia1", &camMawVia1},
        {"camP3Action", &camP3Action},
        {"empBonesP1", &empBonesP1},
        {"empBonesP1.empBone12", &empBone12},
        {"empBonesP1.empBone12.bone12", &bone12},
        {"empBonesP1.empBone11", &empBone11},
        {"empBonesP1.empBone11.bone11", &bone11},
        {"empBonesP2", &empBonesP2},
        {"empBonesP2.empBone22", &empBone22},
        {"empBonesP2.empBone22.bone22", &bone22},
        {"empBonesP2.empBone21", &empBone21},
        {"empBonesP2.empBone21.bone21", &bone21},
        {"empBones3", &empBones3},
        {"empBones3.empBone32", &empBone32},
        {"empBones3.empBone32.bone32", &bone32},
        {"empBones3.empBone31", &empBone31},
        {"empBones3.empBone31.bone31", &bone31},
        {"boneWithKey", &boneWithKey},
        {"boneWithKey.item_portalKey", &item_portalKey},
        {"boneWithKey.item_portalKey.explodeBones", &explodeBones},
        {"boneWithKey.item_portalKey.keyPickup", &keyPickup},
        {"empP1", &empP1},
        {"empP1.p1", &p1},
        {"empP1.p1.empP1Reset", &empP1Reset},
        {"empP1.p1.empP1Reset.p1Reset", &p1Reset},
        {"empP1.p1.empP1Buttons", &empP1Buttons},
        {"empP1.p1.empP1Buttons.p1b4slot", &p1b4slot},
        {"empP1.p1.empP1Buttons.p1b4slot.p1b4", &p1b4},
        {"empP1.p1.empP1Buttons.p1b3slot", &p1b3slot},
        {"empP1.p1.empP1Buttons.p1b3slot.p1b3", &p1b3},
        {"empP1.p1.empP1Buttons.p1b2slot", &p1b2slot},
        {"empP1.p1.empP1Buttons.p1b2slot.p1b2", &p1b2},
        {"empP1.p1.empP1Buttons.p1b1slot", &p1b1slot},
        {"empP1.p1.empP1Buttons.p1b1slot.p1b1", &p1b1},
        {"empP1.p1.p1hintDoor", &p1hintDoor},
        {"empP1.p1.p1handle", &p1handle},
        {"empP3", &empP3},
        {"empP3.p3", &p3},
        {"empP3.p3.p3handle", &p3handle},
        {"empP3.p3.p3hintDoor", &p3hintDoor},
        {"empP3.p3.empP3Buttons", &empP3Buttons},
        {"empP3.p3.empP3Buttons.p3b11slot", &p3b11slot},
        {"empP3.p3.empP3Buttons.p3b11slot.p3b11", &p3b11},
        {"empP3.p3.empP3Buttons.p3b10slot", &p3b10slot},
        {"empP3.p3.empP3Buttons.p3b10slot.p3b10", &p3b10},
        {"empP3.p3.empP3Buttons.p3b9slot", &p3b9slot},
        {"empP3.p3.empP3Buttons.p3b9slot.p3b9", &p3b9},
        {"empP3.p3.empP3Buttons.p3b1slot", &p3b1slot},
        {"empP3.p3.empP3Buttons.p3b1slot.p3b1", &p3b1},
        {"empP3.p3.empP3Buttons.p3b2slot", &p3b2slot},
        {"empP3.p3.empP3Buttons.p3b2slot.p3b2", &p3b2},
        {"empP3.p3.empP3Buttons.p3b3slot", &p3b3slot},
        {"empP3.p3.empP3Buttons.p3b3slot.p3b3", &p3b3},
        {"empP3.p3.empP3Buttons.p3b4slot", &p3b4slot},
        {"empP3.p3.empP3Buttons.p3b4slot.p3b4", &p3b4},
        {"empP3.p3.empP3Buttons.p3b6slot", &p3b6slot},
        {"empP3.p3.empP3Buttons.p3b6slot.p3b6", &p3b6},
        {"empP3.p3.empP3Buttons.p3b7slot", &p3b7slot},
        {"empP3.p3.empP3Buttons.p3b7slot.p3b7", &p3b7},
        {"empP3.p3.empP3Buttons.p3b8slot", &p3b8slot},
        {"empP3.p3.empP3Buttons.p3b8slot.p3b8", &p3b8},
        {"empP3.p3.empP3Buttons.p3b5slot", &p3b5slot},
        {"empP3.p3.empP3Buttons.p3b5slot.p3b5", &p3b5},
        {"empP3.p3.empP3Reset", &empP3Reset},
        {"empP3.p3.empP3Reset.p3Reset", &p3Reset},
        {"empP2", &empP2},
        {"empP2.p2", &p2},
        {"empP2.p2.p2handle", &p2handle},
        {"empP2.p2.p2hintDoor", &p2hintDoor},
        {"empP2.p2.empP2Buttons", &empP2Buttons},
        {"empP2.p2.empP2Buttons.p2b1slot", &p2b1slot},
        {"empP2.p2.empP2Buttons.p2b1slot.p2b1", &p2b1},
        {"empP2.p2.empP2Buttons.p2b2slot", &p2b2slot},
        {"empP2.p2.empP2Buttons.p2b2slot.p2b2", &p2b2},
        {"empP2.p2.empP2Buttons.p2b3slot", &p2b3slot},
        {"empP2.p2.empP2Buttons.p2b3slot.p2b3", &p2b3},
        {"empP2.p2.empP2Buttons.p2b4slot", &p2b4slot},
        {"empP2.p2.empP2Buttons.p2b4slot.p2b4", &p2b4},
        {"empP2.p2.empP2Buttons.p2b6slot", &p2b6slot},
        {"empP2.p2.empP2Buttons.p2b6slot.p2b6", &p2b6},
        {"empP2.p2.empP2Buttons.p2b7slot", &p2b7slot},
        {"empP2.p2.empP2Buttons.p2b7slot.p2b7", &p2b7},
        {"empP2.p2.empP2Buttons.p2b8slot", &p2b8slot},
        {"empP2.p2.empP2Buttons.p2b8slot.p2b8", &p2b8},
        {"empP2.p2.empP2Buttons.p2b5slot", &p2b5slot},
        {"empP2.p2.empP2Buttons.p2b5slot.p2b5", &p2b5},
        {"empP2.p2.empP2Reset", &empP2Reset},
        {"empP2.p2.empP2Reset.p2Reset", &p2Reset},
        {"camPortal", &camPortal},
        {"column1MidZoom", &column1MidZoom},
        {"camP2Action", &camP2Action},
        {"camP1Action", &camP1Action},
        {"camTempleOutsideVia1", &camTempleOutsideVia1},
        {"camTempleOutside", &camTempleOutside},
        {"camObstacle2Via1", &camObstacle2Via1},
        {"camObstacle2Via2", &camObstacle2Via2},
        {"camP1", &camP1},
        {"p1Zoom", &p1Zoom},
        {"camP2", &camP2},
        {"p2Zoom", &p2Zoom},
        {"p3Zoom", &p3Zoom},
        {"camP3", &camP3},
        {"templeOutsideZoom", &templeOutsideZoom},
        {"obstacle3Zoom", &obstacle3Zoom},
        {"obstacle2Zoom", &obstacle2Zoom},
        {"camBonePuzzle", &camBonePuzzle},
        {"camObstacle3", &camObstacle3},
        {"camObstacle2", &camObstacle2},
        {"camMaw", &camMaw},
        {"mawZoom", &mawZoom},
        {"camMain", &camMain},
        {"empTempleDoor", &empTempleDoor},
        {"empTempleDoor.templeDoor", &templeDoor},
        {"placeKey", &placeKey},
        {"camPortalFinish", &camPortalFinish},
        {"gate", &gate},
        {"portalGate", &portalGate},
        {"portalGate.portalKeyPlaced", &portalKeyPlaced},
        {"portalGate.zadnji", &zadnji},
        {"pot2", &pot2},
        {"pot2.pot2_1", &pot2_1},
        {"pot2.pot2_2", &pot2_2},
        {"pot2.pot2_3", &pot2_3},
        {"pot3", &pot3},
        {"pot3.pot3_1", &pot3_1},
        {"pot3.pot3_2", &pot3_2},
        {"pot3.pot3_3", &pot3_3},
        {"pot5", &pot5},
        {"pot5.pot5_1", &pot5_1},
        {"pot5.pot5_2", &pot5_2},
        {"pot5.pot5_3", &pot5_3},
        {"pot6", &pot6},
        {"pot6.pot6_1", &pot6_1},
        {"pot6.pot6_2", &pot6_2},
        {"pot6.pot6_2.note2", &note2},
        {"pot6.pot6_3", &pot6_3},
        {"pot6.pot6_4", &pot6_4},
        {"note1", &note1},
    };
    // The table is static, so it still exists after this function returns, even if the result goes
    // on referring to its rows.
    return Bindings(table);
}();

// Registration comes first because the lists copy the pointers as they are at that moment; filled
// earlier, they would hold nulls. Each assignment replaces the whole list, so a second run
// refreshes the entries and does not double them.
void LevelBase53::initLevel() {
    registerElements(bindings);
    // There are two entries for three columns: the middle zoom of the third column leads to
    // camTempleDoor, which is not in this list.
    camBoneList = {camBone1, camBone2};
    pot2_List = {pot2_1, pot2_2, pot2_3};
    camMoverList = {camMover1, camMover2, camMover3};
    // Stud n must stand at index n - 1, because pairsOf() looks it up that way. The table binds
    // these four from p1b4 down to p1b1, so its order must not be copied here.
    p1bList = {p1b1, p1b2, p1b3, p1b4};
    // The notes are not siblings in the scene: note2 hangs under pot6_2, while the other two have
    // paths of their own. note3 starts out unusable.
    noteList = {note1, note2, note3};
    camP1ViaList = {camP1Via1};
    camMawViaList = {camMawVia1};
    camTempleOutsideViaList = {camTempleOutsideVia1};
    pot5_List = {pot5_1, pot5_2, pot5_3};
    // Only the third group has this form of name; the first two are in empBonesPList. Index 0 here
    // is therefore group 3.
    empBonesList = {empBones3};
    // These are the parents of the bones in boneList, in the same order, so one index gives a bone
    // and its parent in the two lists.
    empBoneList = {empBone11, empBone12, empBone21, empBone22, empBone31, empBone32};
    // The order is the one in which the zooms table names these two on the way to camObstacle2.
    camObstacle2ViaList = {camObstacle2Via1, camObstacle2Via2};
    // The numbers have gaps, so an index cannot be worked out from the name: potList[2] is pot5.
    potList = {pot2, pot3, pot5, pot6};
    pList = {p1, p2, p3};
    pot3_List = {pot3_1, pot3_2, pot3_3};
    // Both are moved by the first handle, 0.1 after the bones of that stretch: 0.6 against 0.5.
    snowRovList = {snowRov1, snowRov2};
    empBonesPList = {empBonesP1, empBonesP2};
    // The order must match columnCorrect, which columnsSet() reads with the same index. That array
    // has three entries, so a fourth column here would be read past its end.
    columnList = {column1, column2, column3};
    pot6_List = {pot6_1, pot6_2, pot6_3, pot6_4};
    // The length counts as well as the order: openTheSecret() works out the full number of lines
    // from it. Eight studs need 28; with one left out the target would drop to 21.
    p2bList = {p2b1, p2b2, p2b3, p2b4, p2b5, p2b6, p2b7, p2b8};
    // The numbers start at 2, so camObstacle2 is at index 0.
    camObstacleList = {camObstacle2, camObstacle3};
    // The first digit is the stretch and the second the bone within it, so stretch 1 has indices 0
    // and 1, stretch 2 has 2 and 3, and stretch 3 has 4 and 5.
    boneList = {bone11, bone12, bone21, bone22, bone31, bone32};
    empPList = {empP1, empP2, empP3};
    explodeList = {explode1, explode2, explode3};
    // The required pairs go up to stud 11, which is index 10, so the list must hold all eleven in
    // order. Studs 5 to 8 are in no required pair, but they count towards the 55 lines of the
    // secret.
    p3bList = {p3b1, p3b2, p3b3, p3b4, p3b5, p3b6, p3b7, p3b8, p3b9, p3b10, p3b11};
    camPList = {camP1, camP2, camP3};
}

} // namespace tolvane
