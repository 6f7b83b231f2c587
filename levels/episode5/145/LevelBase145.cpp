/*
 * Ties the level's scene elements to static members by their dotted paths and then groups those
 * members into lists. The table of paths is built once, as a static object, and holds addresses,
 * so it does not depend on what the members contain at that moment. When the level starts, the
 * table is handed over for registration first, and the lists are then put together from the same
 * members. Rules that work by index, such as the solutions in Level145, rely on the order inside
 * these lists, not on the order of the table.
 */
#include "levels/episode5/145/LevelBase145.h"

namespace tolvane {

// Each row pairs a path with the address of the member that stands for the element. A dot leads
// from parent to child, and a parent's row stands above those of its children: Temple, then
// Temple.Balcony, then Temple.Balcony.LaserBallStand. The path is a plain string that the compiler
// does not check against the member, so renaming either one means looking at the other. A row put
// in the middle shifts the place of all rows after it, which matters because the save follows this
// order.
const Bindings LevelBase145::bindings = [] {
    // The temple's targets and the barrels' staves are bound out of their numbers' order, and the save keeps that
    // order; their lists run by number, which the rules go by.
    static constexpr Binding table[] = {
        {"TempleSideThingy", &TempleSideThingy},
        {"SwitchSide1", &SwitchSide1},
        {"SwitchSide1.SwitchSide1Hint", &SwitchSide1Hint},
        {"SwitchSide2", &SwitchSide2},
        {"SwitchSide2.SwitchSide2Hint", &SwitchSide2Hint},
        {"Temple", &Temple},
        {"Temple.LaserWallCollision", &LaserWallCollision},
        {"Temple.HandleLock1", &HandleLock1},
        {"Temple.HandleLock0", &HandleLock0},
        {"Temple.Stairs_L", &Stairs_L},
        {"Temple.note2wall", &note2wall},
        {"Temple.note2", &note2},
        {"Temple.Plank2", &Plank2},
        {"Temple.Plank", &Plank},
        {"Temple.zoomPortal2", &zoomPortal2},
        {"Temple.zoomPortal1", &zoomPortal1},
        {"Temple.TempleStair_11", &TempleStair_11},
        {"Temple.TempleStair_12", &TempleStair_12},
        {"Temple.TempleStair_13", &TempleStair_13},
        {"Temple.TempleStair_14", &TempleStair_14},
        {"Temple.TempleStair_15", &TempleStair_15},
        {"Temple.TempleStair_16", &TempleStair_16},
        {"Temple.TempleStair_17", &TempleStair_17},
        {"Temple.TempleStair_18", &TempleStair_18},
        {"Temple.TempleStair_19", &TempleStair_19},
        {"Temple.TempleStair_20", &TempleStair_20},
        {"Temple.TempleStair_21", &TempleStair_21},
        {"Temple.TempleStair_01", &TempleStair_01},
        {"Temple.TempleStair_02", &TempleStair_02},
        {"Temple.TempleStair_03", &TempleStair_03},
        {"Temple.TempleStair_04", &TempleStair_04},
        {"Temple.TempleStair_05", &TempleStair_05},
        {"Temple.TempleStair_06", &TempleStair_06},
        {"Temple.TempleStair_07", &TempleStair_07},
        {"Temple.TempleStair_08", &TempleStair_08},
        {"Temple.TempleStair_09", &TempleStair_09},
        {"Temple.TempleStair_10", &TempleStair_10},
        {"Temple.TempleStair_00", &TempleStair_00},
        {"Temple.TempleRaling2", &TempleRaling2},
        {"Temple.TempleRaling1", &TempleRaling1},
        {"Temple.PortalKeyPlatform", &PortalKeyPlatform},
        {"Temple.PortalKeyPlatform.PedastalTall", &PedastalTall},
        {"Temple.PortalKeyPlatform.PedastalTall.PortalKeyPickUp", &PortalKeyPickUp},
        {"Temple.PortalKeyPlatform.barrel12", &barrel12},
        {"Temple.PortalKeyPlatform.barrel12.barrel12_0", &barrel12_0},
        {"Temple.PortalKeyPlatform.barrel12.barrel12_1A", &barrel12_1A},
        {"Temple.PortalKeyPlatform.barrel12.barrel12_2A", &barrel12_2A},
        {"Temple.PortalKeyPlatform.barrel12.barrel12_2B", &barrel12_2B},
        {"Temple.PortalKeyPlatform.barrel12.barrel12_3A", &barrel12_3A},
        {"Temple.PortalKeyPlatform.barrel12.barrel12_3B", &barrel12_3B},
        {"Temple.PortalKeyPlatform.barrel12.barrel12_7", &barrel12_7},
        {"Temple.PortalKeyPlatform.barrel12.barrel12_8A", &barrel12_8A},
        {"Temple.PortalKeyPlatform.barrel12.barrel12_9B", &barrel12_9B},
        {"Temple.PlankSupport2Target", &PlankSupport2Target},
        {"Temple.PlankSupport1Target", &PlankSupport1Target},
        {"Temple.PlankSupport2_2", &PlankSupport2_2},
        {"Temple.PlankSupport1_2", &PlankSupport1_2},
        {"Temple.PlankSupport2_1", &PlankSupport2_1},
        {"Temple.PlankSupport1_1", &PlankSupport1_1},
        {"Temple.camPortalKey", &camPortalKey},
        {"Temple.LaserBallTargetPanel", &LaserBallTargetPanel},
        {"Temple.LaserBallTargetPanel.LaserBallTarget_8", &LaserBallTarget_8},
        {"Temple.LaserBallTargetPanel.LaserBallTarget_7", &LaserBallTarget_7},
        {"Temple.LaserBallTargetPanel.LaserBallTarget_6", &LaserBallTarget_6},
        {"Temple.LaserBallTargetPanel.LaserBallTarget_3", &LaserBallTarget_3},
        {"Temple.LaserBallTargetPanel.LaserBallTarget_4", &LaserBallTarget_4},
        {"Temple.LaserBallTargetPanel.LaserBallTarget_5", &LaserBallTarget_5},
        {"Temple.LaserBallTargetPanel.LaserBallTarget_2", &LaserBallTarget_2},
        {"Temple.LaserBallTargetPanel.LaserBallTarget_1", &LaserBallTarget_1},
        {"Temple.LaserBallTargetPanel.LaserBallTarget_0", &LaserBallTarget_0},
        {"Temple.InteriorExtraWalls", &InteriorExtraWalls},
        {"Temple.InteriorExtraWalls.LaserballHint", &LaserballHint},
        {"Temple.camLaserBallHint", &camLaserBallHint},
        {"Temple.zoomLaserBallHint", &zoomLaserBallHint},
        {"Temple.camLaserBall", &camLaserBall},
        {"Temple.viaLadder2", &viaLadder2},
        {"Temple.viaLadder1", &viaLadder1},
        {"Temple.zoomLaserBall", &zoomLaserBall},
        {"Temple.Balcony", &Balcony},
        {"Temple.Balcony.LaserBallStand", &LaserBallStand},
        {"Temple.Balcony.LaserBallStand.LaserBall", &LaserBall},
        {"Temple.Balcony.LaserBallStand.LaserBall.laserBeam2", &laserBeam2},
        {"Temple.Balcony.Ladder", &Ladder},
        {"Temple.zoomTemple2", &zoomTemple2},
        {"Temple.camSlabP1Cinema", &camSlabP1Cinema},
        {"Temple.zoomPortalKey", &zoomPortalKey},
        {"Temple.camSlabP1", &camSlabP1},
        {"Temple.camSlabP2", &camSlabP2},
        {"Temple.zoomSlabP1", &zoomSlabP1},
        {"Temple.zoomSlabP2", &zoomSlabP2},
        {"Temple.camLaserTarget1", &camLaserTarget1},
        {"Temple.viaStairs1L", &viaStairs1L},
        {"Temple.zoomStairs1L", &zoomStairs1L},
        {"Temple.zoomStairs1R", &zoomStairs1R},
        {"Temple.camLaser1", &camLaser1},
        {"Temple.viaStairs1R", &viaStairs1R},
        {"Temple.zoomTempleIn", &zoomTempleIn},
        {"Temple.camTempleIn", &camTempleIn},
        {"Temple.LaserPlatformV2", &LaserPlatformV2},
        {"Temple.LaserPlatformV2.HandleSlot", &HandleSlot},
        {"Temple.LaserPlatformV2.HandleSlot.LaserHandlePlaced", &LaserHandlePlaced},
        {"Temple.LaserPlatformV2.LaserVTargetPad", &LaserVTargetPad},
        {"Temple.LaserPlatformV2.LaserVTargetPad.LaserVTarget", &LaserVTarget},
        {"Temple.LaserPlatformV1", &LaserPlatformV1},
        {"Temple.LaserPlatformV1.LaserVertical", &LaserVertical},
        {"Temple.LaserPlatformV1.LaserVertical.laserBeam1", &laserBeam1},
        {"Temple.PuzzleSlabP1", &PuzzleSlabP1},
        {"Temple.PuzzleSlabP1.P1Hint", &P1Hint},
        {"Temple.PuzzleSlabP1.P1Panel", &P1Panel},
        {"Temple.PuzzleSlabP1.P1Panel.ButtonResetP1", &ButtonResetP1},
        {"Temple.PuzzleSlabP1.P1Panel.P1Blocker", &P1Blocker},
        {"Temple.PuzzleSlabP1.P1Panel.P1Circle_0", &P1Circle_0},
        {"Temple.PuzzleSlabP1.P1Panel.P1Circle_1", &P1Circle_1},
        {"Temple.PuzzleSlabP1.P1Panel.P1Circle_2", &P1Circle_2},
        {"Temple.PuzzleSlabP1.P1Panel.ButtonP1", &ButtonP1},
        {"Temple.CellingDeco", &CellingDeco},
        {"Temple.CircleRotator", &CircleRotator},
        {"Temple.CircleRotator.Empty", &Empty},
        {"Temple.CircleRotator.Circle", &Circle},
        {"Temple.PuzzleSlabP2", &PuzzleSlabP2},
        {"Temple.PuzzleSlabP2.KeyLock", &KeyLock},
        {"Temple.PuzzleSlabP2.P2Hint", &P2Hint},
        {"Temple.PuzzleSlabP2.P2Panel", &P2Panel},
        {"Temple.PuzzleSlabP2.P2Panel.ButtonP2", &ButtonP2},
        {"Temple.PuzzleSlabP2.P2Panel.P2Circle_0", &P2Circle_0},
        {"Temple.PuzzleSlabP2.P2Panel.P2Circle_1", &P2Circle_1},
        {"Temple.PuzzleSlabP2.P2Panel.P2Circle_2", &P2Circle_2},
        {"Temple.PuzzleSlabP2.P2Panel.P2Blocker", &P2Blocker},
        {"Temple.PuzzleSlabP2.P2Panel.P2Circle_3", &P2Circle_3},
        {"Temple.PuzzleSlabP2.P2Panel.ButtonResetP2", &ButtonResetP2},
        {"Temple.PuzzleSlabP2.PuzzleSlabDoorL", &PuzzleSlabDoorL},
        {"Temple.PuzzleSlabP2.PuzzleSlabDoorR", &PuzzleSlabDoorR},
        {"Temple.PuzzleSlabP2.keyPickUp", &keyPickUp},
        {"Temple.PottedPlant2", &PottedPlant2},
        {"Temple.DoorFooter", &DoorFooter},
        {"Temple.DoorFooter.Door", &Door},
        {"Temple.DoorFooter2", &DoorFooter2},
        {"Temple.DoorFooter2.Door2", &Door2},
        {"Temple.DoorFooter2.Door2.TempleDoor2Panel", &TempleDoor2Panel},
        {"Temple.DoorFooter2.Door2.TempleDoor2Panel.Handle2", &Handle2},
        {"Temple.DoorFooter2.Door2.TempleDoor2Panel.KeyGear2", &KeyGear2},
        {"Temple.DoorFooter2.Door2.TempleDoor2Panel.KeyGear1", &KeyGear1},
        {"Temple.DoorFooter2.Door2.TempleDoor2Panel.Handle1", &Handle1},
        {"Temple.DoorFooter2.Door2.TempleDoor2Panel.ButtonDoor", &ButtonDoor},
        {"Temple.camTemple", &camTemple},
        {"Temple.camTemple2", &camTemple2},
        {"Temple.zoomTempleIn2", &zoomTempleIn2},
        {"Temple.camTempleIn2", &camTempleIn2},
        {"Temple.zoomTemple", &zoomTemple},
        {"Temple.PuzzleSlabI2", &PuzzleSlabI2},
        {"Temple.PuzzleSlabI2.I2Panel", &I2Panel},
        {"Temple.PuzzleSlabI2.I2Panel.ButtonI2_3", &ButtonI2_3},
        {"Temple.PuzzleSlabI2.I2Panel.ButtonI2_1", &ButtonI2_1},
        {"Temple.PuzzleSlabI2.I2Panel.ButtonI2_2", &ButtonI2_2},
        {"Temple.PuzzleSlabI2.I2Panel.Key2Gear_2", &Key2Gear_2},
        {"Temple.PuzzleSlabI2.I2Panel.ButtonI2_0", &ButtonI2_0},
        {"Temple.PuzzleSlabI2.I2Panel.Key2Gear_0", &Key2Gear_0},
        {"Temple.PuzzleSlabI2.I2Panel.Key2Gear_1", &Key2Gear_1},
        {"Temple.PuzzleSlabI2.I2Panel.HandleI2_3", &HandleI2_3},
        {"Temple.PuzzleSlabP3", &PuzzleSlabP3},
        {"Temple.PuzzleSlabP3.Axe", &Axe},
        {"Temple.PuzzleSlabP3.AxeHolderLock", &AxeHolderLock},
        {"Temple.PuzzleSlabP3.AxeHolderLock.ButtonP3", &ButtonP3},
        {"Temple.PuzzleSlabP3.AxeHolderLock.P3Circle_0", &P3Circle_0},
        {"Temple.PuzzleSlabP3.AxeHolderLock.P3Circle_1", &P3Circle_1},
        {"Temple.PuzzleSlabP3.AxeHolderLock.P3Circle_4", &P3Circle_4},
        {"Temple.PuzzleSlabP3.AxeHolderLock.P3Circle_3", &P3Circle_3},
        {"Temple.PuzzleSlabP3.AxeHolderLock.P3Circle_2", &P3Circle_2},
        {"Temple.PuzzleSlabP3.AxeHolderLock.P3Blocker", &P3Blocker},
        {"Temple.PuzzleSlabP3.AxeHolderLock.ButtonResetP3", &ButtonResetP3},
        {"Temple.zoomSlabI2", &zoomSlabI2},
        {"Temple.zoomSlabP3", &zoomSlabP3},
        {"Temple.camSlabI2", &camSlabI2},
        {"Temple.camSlabP3", &camSlabP3},
        {"Temple.Pedastal", &Pedastal},
        {"Temple.Pedastal.LaserTargetHandlePickUp", &LaserTargetHandlePickUp},
        {"Temple.barrel14", &barrel14},
        {"Temple.barrel14.barrel14_0", &barrel14_0},
        {"Temple.barrel14.barrel14_1A", &barrel14_1A},
        {"Temple.barrel14.barrel14_2A", &barrel14_2A},
        {"Temple.barrel14.barrel14_2B", &barrel14_2B},
        {"Temple.barrel14.barrel14_3A", &barrel14_3A},
        {"Temple.barrel14.barrel14_3B", &barrel14_3B},
        {"Temple.barrel14.barrel14_7", &barrel14_7},
        {"Temple.barrel14.barrel14_8A", &barrel14_8A},
        {"Temple.barrel14.barrel14_9B", &barrel14_9B},
        {"Temple.barrel22", &barrel22},
        {"Temple.barrel22.barrel22_0", &barrel22_0},
        {"Temple.barrel22.barrel22_1A", &barrel22_1A},
        {"Temple.barrel22.barrel22_2A", &barrel22_2A},
        {"Temple.barrel22.barrel22_3A", &barrel22_3A},
        {"Temple.barrel22.barrel22_7", &barrel22_7},
        {"Temple.barrel22.barrel22_8A", &barrel22_8A},
        {"Temple.barrel13", &barrel13},
        {"Temple.barrel13.barrel13_0", &barrel13_0},
        {"Temple.barrel13.barrel13_1A", &barrel13_1A},
        {"Temple.barrel13.barrel13_2A", &barrel13_2A},
        {"Temple.barrel13.barrel13_2B", &barrel13_2B},
        {"Temple.barrel13.barrel13_3A", &barrel13_3A},
        {"Temple.barrel13.barrel13_3B", &barrel13_3B},
        {"Temple.barrel13.barrel13_7", &barrel13_7},
        {"Temple.barrel13.barrel13_8A", &barrel13_8A},
        {"Temple.barrel13.barrel13_9B", &barrel13_9B},
        {"Temple.barrel23", &barrel23},
        {"Temple.barrel23.barrel23_0", &barrel23_0},
        {"Temple.barrel23.barrel23_1A", &barrel23_1A},
        {"Temple.barrel23.barrel23_2A", &barrel23_2A},
        {"Temple.barrel23.barrel23_3A", &barrel23_3A},
        {"Temple.barrel23.barrel23_7", &barrel23_7},
        {"Temple.barrel23.barrel23_8A", &barrel23_8A},
        {"Temple.note1", &note1},
        {"note3Pedastal", &note3Pedastal},
        {"note3", &note3},
        {"SwitchTempleB", &SwitchTempleB},
        {"camThroughPortal", &camThroughPortal},
        {"camPortal", &camPortal},
        {"viaPortal", &viaPortal},
        {"PortalBridge", &PortalBridge},
        {"PortalBridge.Portal", &Portal},
        {"PortalBridge.Portal.PortalEnergy", &PortalEnergy},
        {"PortalBridge.Portal.PortalKeyPlaced", &PortalKeyPlaced},
        {"PortalBridge.Portal.PortalKeyTarget", &PortalKeyTarget},
        {"viaTemple0", &viaTemple0},
        {"viaTemple1", &viaTemple1},
        {"zoomRotator", &zoomRotator},
        {"camRotator", &camRotator},
        {"BeachStart", &BeachStart},
        {"water", &water},
        {"camMain", &camMain},
        {"grass2", &grass2},
        {"leaves1", &leaves1},
        {"rockLime1", &rockLime1},
        {"rockLime2", &rockLime2},
        {"rockLime3", &rockLime3},
        {"StoneCliff_1", &StoneCliff_1},
        {"StoneCliff_2", &StoneCliff_2},
        {"BGCliff1", &BGCliff1},
        {"BGCliff2", &BGCliff2},
        {"BGCliff3", &BGCliff3},
        {"palm1_1", &palm1_1},
        {"palm1_1.palmleaves1_1", &palmleaves1_1},
        {"palm1_2", &palm1_2},
        {"palm1_2.palmleaves1_2", &palmleaves1_2},
        {"palm1_3", &palm1_3},
        {"palm1_3.palmleaves1_3", &palmleaves1_3},
        {"sandRock2", &sandRock2},
        {"sandRock3", &sandRock3},
        {"sandRock4", &sandRock4},
        {"sandRock5", &sandRock5},
        {"SpinnerWheel", &SpinnerWheel},
        {"SpinnerWheel.SpinnerDoor2", &SpinnerDoor2},
        {"SpinnerWheel.SpinnerDoor2.keyBase", &keyBase},
        {"SpinnerWheel.SpinnerDoor2.keyBase.keyPlaced", &keyPlaced},
        {"SpinnerWheel.SpinnerDoor1", &SpinnerDoor1},
        {"SpinnerWheel.SpinnerHandle", &SpinnerHandle},
        {"barrel11", &barrel11},
        {"barrel11.barrel11_0", &barrel11_0},
        {"barrel11.barrel11_1A", &barrel11_1A},
        {"barrel11.barrel11_2A", &barrel11_2A},
        {"barrel11.barrel11_2B", &barrel11_2B},
        {"barrel11.barrel11_3A", &barrel11_3A},
        {"barrel11.barrel11_3B", &barrel11_3B},
        {"barrel11.barrel11_7", &barrel11_7},
        {"barrel11.barrel11_8A", &barrel11_8A},
        {"barrel11.barrel11_9B", &barrel11_9B},
        {"barrel21", &barrel21},
        {"barrel21.barrel21_0", &barrel21_0},
        {"barrel21.barrel21_1A", &barrel21_1A},
        {"barrel21.barrel21_2A", &barrel21_2A},
        {"barrel21.barrel21_3A", &barrel21_3A},
        {"barrel21.barrel21_7", &barrel21_7},
        {"barrel21.barrel21_8A", &barrel21_8A},
    };
    // The table is static, so its rows still exist after the lambda has returned, whether Bindings
    // copies them or points to them.
    return Bindings(table);
}();
// The order of the two calls matters: the lists are made from the very members whose addresses the
// bindings carry, so registration has to come before them. Lists built earlier would be made from
// members not yet registered.
void LevelBase145::initLevel() {
    registerElements(bindings);
    buildLists();
}

// Assigns each list as a whole instead of adding to it, so a second call replaces the entries and
// does not double them. Places count from 0 while many element numbers start at 1 or 2, so place
// and number agree just where a list starts with element 0 and skips none.
void LevelBase145::buildLists() {
    camLaserTargetList = {camLaserTarget1};
    // The door's solution, gearsCorrect1 = {3, 2}, is read by place: KeyGear1 at place 0 needs
    // three quarter turns and KeyGear2 at place 1 needs two. The table binds KeyGear2 first, so
    // taking its order would swap the two answers.
    KeyGearList = {KeyGear1, KeyGear2};
    // Same order as the way points in the zooms to camTemple and camTemple2, which pass viaTemple0
    // and then viaTemple1.
    viaTempleList = {viaTemple0, viaTemple1};
    // One of five lists that run side by side over the three slabs of circles, with camSlabPList,
    // ButtonResetPList, ButtonPList and PuzzleSlabPList. Place i is slab i + 1 in all of them, so
    // place 2 gives zoomSlabP3, camSlabP3, ButtonResetP3, ButtonP3 and PuzzleSlabP3. Change the
    // order in one and the others have to follow.
    zoomSlabPList = {zoomSlabP1, zoomSlabP2, zoomSlabP3};
    // The first number names the support and the second its piece; this list holds both pieces of
    // support 2, and PlankSupport1_List those of support 1. The elements PlankSupport1Target and
    // PlankSupport2Target belong to neither list.
    PlankSupport2_List = {PlankSupport2_1, PlankSupport2_2};
    // Has as many entries as upLeftPuzzleCorrect = {1, 0, 1}, which asks for P1Circle_0 and
    // P1Circle_2 lit and P1Circle_1 dark. The two lengths must stay equal, since entry i of the
    // solution speaks for circle i here.
    P1Circle_List = {P1Circle_0, P1Circle_1, P1Circle_2};
    PlankSupport1_List = {PlankSupport1_1, PlankSupport1_2};
    camSlabPList = {camSlabP1, camSlabP2, camSlabP3};
    ButtonResetPList = {ButtonResetP1, ButtonResetP2, ButtonResetP3};
    zoomPortalList = {zoomPortal1, zoomPortal2};
    // Lists of this kind leave out the element without a number, so place 0 is the one numbered 2:
    // here camTemple2, with camTemple absent. The same holds for PlankList, DoorList,
    // DoorFooterList, PottedPlantList, zoomTempleList, camTempleInList and zoomTempleInList. Code
    // that means both elements has to name the first one itself.
    camTempleList = {camTemple2};
    // Holds the two staves whose names end in a bare number, so place 1 is stave 7, not stave 1.
    // Staves with a letter, such as barrel13_1A or barrel13_9B, are not in the list. The lists of
    // the other six barrels are made the same way.
    barrel13_List = {barrel13_0, barrel13_7};
    SwitchSideList = {SwitchSide1, SwitchSide2};
    // Note n is at place n - 1. The first two are children of Temple while note3 stands at the top
    // level of the scene, so the three do not share a parent. The element note2wall is not part of
    // the list.
    noteList = {note1, note2, note3};
    HandleLockList = {HandleLock0, HandleLock1};
    // Goes with upRightPuzzleCorrect = {1, 0, 1, 0}: P2Circle_0 and P2Circle_2 must be lit, the
    // other two dark.
    P2Circle_List = {P2Circle_0, P2Circle_1, P2Circle_2, P2Circle_3};
    // Runs without a gap from 0 to 21, so the place equals the stair's number. The table starts
    // with stair 11 and ends with stair 00, so its order would put stair 11 at place 0.
    TempleStair_List = {TempleStair_00, TempleStair_01, TempleStair_02, TempleStair_03, TempleStair_04, TempleStair_05,
                        TempleStair_06, TempleStair_07, TempleStair_08, TempleStair_09, TempleStair_10, TempleStair_11,
                        TempleStair_12, TempleStair_13, TempleStair_14, TempleStair_15, TempleStair_16, TempleStair_17,
                        TempleStair_18, TempleStair_19, TempleStair_20, TempleStair_21};
    // Place equals number here, and laserGridCorrect = {2, 5, 4, 7, 8} depends on it: the beam
    // visits LaserBallTarget_2 first and LaserBallTarget_8 last. The table binds these targets as
    // 8, 7, 6, 3, 4, 5, 2, 1, 0; in that order place 2 would be LaserBallTarget_6 and the route
    // would be a different one.
    LaserBallTarget_List = {LaserBallTarget_0, LaserBallTarget_1, LaserBallTarget_2,
                            LaserBallTarget_3, LaserBallTarget_4, LaserBallTarget_5,
                            LaserBallTarget_6, LaserBallTarget_7, LaserBallTarget_8};
    barrel12_List = {barrel12_0, barrel12_7};
    // A single entry, so HandleI2_3 is found at place 0 in spite of its number.
    HandleI2_List = {HandleI2_3};
    PlankList = {Plank2};
    // Same order as KeyGearList, so one index gives a door gear and the handle with the same
    // number.
    HandleList = {Handle1, Handle2};
    zoomSlabIList = {zoomSlabI2};
    SpinnerDoorList = {SpinnerDoor1, SpinnerDoor2};
    grassList = {grass2};
    DoorFooterList = {DoorFooter2};
    barrel11_List = {barrel11_0, barrel11_7};
    ButtonPList = {ButtonP1, ButtonP2, ButtonP3};
    TempleRalingList = {TempleRaling1, TempleRaling2};
    barrel21_List = {barrel21_0, barrel21_7};
    // Read against gearsCorrect2 = {3, 1, 3}: the middle gear, Key2Gear_1, needs one quarter turn
    // and the outer two need three. The table binds gear 2 first, then 0 and 1, which would give
    // the single turn to Key2Gear_0.
    Key2Gear_List = {Key2Gear_0, Key2Gear_1, Key2Gear_2};
    camTempleInList = {camTempleIn2};
    PuzzleSlabIList = {PuzzleSlabI2};
    BGCliffList = {BGCliff1, BGCliff2, BGCliff3};
    barrel23_List = {barrel23_0, barrel23_7};
    barrel22_List = {barrel22_0, barrel22_7};
    camLaserList = {camLaser1};
    rockLimeList = {rockLime1, rockLime2, rockLime3};
    PottedPlantList = {PottedPlant2};
    zoomTempleList = {zoomTemple2};
    // The first platform carries LaserVertical with laserBeam1, the second the handle's slot and
    // the receiver LaserVTarget, so the places are not interchangeable.
    LaserPlatformVList = {LaserPlatformV1, LaserPlatformV2};
    palmleaves1_List = {palmleaves1_1, palmleaves1_2, palmleaves1_3};
    DoorList = {Door2};
    // The zoom to camLaserBall passes these points in this order, while the table binds viaLadder2
    // first.
    viaLadderList = {viaLadder1, viaLadder2};
    // Four buttons face three gears: places 0 to 2 have a gear of the same number in
    // Key2Gear_List, but place 3 lies past that list's end. An index from here must be checked
    // before it is used there.
    ButtonI2_List = {ButtonI2_0, ButtonI2_1, ButtonI2_2, ButtonI2_3};
    camSlabIList = {camSlabI2};
    // Place 0 is the beam of LaserVertical, place 1 the beam of LaserBall on the balcony.
    laserBeamList = {laserBeam1, laserBeam2};
    palm1_List = {palm1_1, palm1_2, palm1_3};
    // Goes with downLeftPuzzleCorrect = {0, 0, 1, 0, 0}, where just P3Circle_2 is to be lit. The
    // table binds the circles as 0, 1, 4, 3, 2, so by its order the lit one would be P3Circle_4.
    P3Circle_List = {P3Circle_0, P3Circle_1, P3Circle_2, P3Circle_3, P3Circle_4};
    barrel14_List = {barrel14_0, barrel14_7};
    leavesList = {leaves1};
    StoneCliff_List = {StoneCliff_1, StoneCliff_2};
    PuzzleSlabPList = {PuzzleSlabP1, PuzzleSlabP2, PuzzleSlabP3};
    // Numbers start at 2, so a rock's place is its number less two: sandRock5 is at place 3.
    sandRockList = {sandRock2, sandRock3, sandRock4, sandRock5};
    // Sorted by number, although the barrels hang in different parts of the scene: barrel11 and
    // barrel21 at the top level, barrel12 on the portal key's platform, the others directly under
    // Temple. Places 0 to 3 are barrels 11 to 14 and places 4 to 6 are barrels 21 to 23.
    barrelList = {barrel11, barrel12, barrel13, barrel14, barrel21, barrel22, barrel23};
    zoomTempleInList = {zoomTempleIn2};
}

} // namespace tolvane
