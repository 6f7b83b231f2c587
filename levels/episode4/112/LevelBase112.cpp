/*
 * Ties the scene's element names to the pointers through which the level reaches them, then groups
 * those pointers into lists that can be walked by index. The table holds the addresses of the
 * pointers and not their values, so it can be built before there is any scene. At the start of the
 * level initLevel hands the table to registerElements and then has buildLists read the pointers,
 * and the two steps must keep that order. Pointers and lists are static state shared with
 * Level112, whose puzzle arrays go by position in a list, so an element's place counts as much as
 * its name.
 */
#include "levels/episode4/112/LevelBase112.h"

namespace tolvane {

// Built once, by a lambda that runs when the member is initialised. A row pairs a path with the
// address of the pointer it belongs to: the path runs from the root element down through its
// parents, joined by dots, and its last part equals the member's name. So
// "Pillar_1.Frame_3.ReciverLens_3" belongs to ReciverLens_3. Parents stand in the table before
// their children. If an element gets a new parent in the scene, its own path and the paths of
// everything below it have to change together.
const Bindings LevelBase112::bindings = [] {
    // The notes are bound first, in the middle and last of all, and the panels' tiles out of their numbers' order; the
    // save keeps this order, while the lists below run by their numbers.
    static constexpr Binding paths[] = {
        {"note2", &note2},
        {"note2rubble1", &note2rubble1},
        {"note2rubble2", &note2rubble2},
        {"note2RubbleTarget", &note2RubbleTarget},
        {"Pot13", &Pot13},
        {"Pot13.Pot13_2", &Pot13_2},
        {"Pot13.Pot13_1", &Pot13_1},
        {"Pot13.Pot13_0", &Pot13_0},
        {"Roundcube", &Roundcube},
        {"SideStairs", &SideStairs},
        {"camBaseViaRight", &camBaseViaRight},
        {"camBaseViaLeft", &camBaseViaLeft},
        {"Pillar_4", &Pillar_4},
        {"Pillar_4.Frame_4", &Frame_4},
        {"Pillar_4.Frame_4.ReciverLens_4", &ReciverLens_4},
        {"Pillar_4.Frame_4.ReciverLens_4.ReciverTrigger_4", &ReciverTrigger_4},
        {"Pillar_1", &Pillar_1},
        {"Pillar_1.Frame_3", &Frame_3},
        {"Pillar_1.Frame_3.ReciverLens_3", &ReciverLens_3},
        {"Pillar_1.Frame_3.ReciverLens_3.ReciverTrigger_3", &ReciverTrigger_3},
        {"BridgePillar_0", &BridgePillar_0},
        {"BridgePillar_2", &BridgePillar_2},
        {"Pillar_3", &Pillar_3},
        {"Pillar_3.Frame_2", &Frame_2},
        {"Pillar_3.Frame_2.ReciverLens_2", &ReciverLens_2},
        {"Pillar_3.Frame_2.ReciverLens_2.ReciverTrigger_2", &ReciverTrigger_2},
        {"BridgePillar_3", &BridgePillar_3},
        {"Portal", &Portal},
        {"Portal.portalEnergy", &portalEnergy},
        {"Portal.portalKeyPlaced", &portalKeyPlaced},
        {"Portal.PortalKeyTarget", &PortalKeyTarget},
        {"BridgePillar_1", &BridgePillar_1},
        {"Circle", &Circle},
        {"Leaf04", &Leaf04},
        {"Leaf05", &Leaf05},
        {"Leaf06", &Leaf06},
        {"Leaf03", &Leaf03},
        {"Leaf02", &Leaf02},
        {"Leaf01", &Leaf01},
        {"camViaStairs", &camViaStairs},
        {"LaserKeyZoom", &LaserKeyZoom},
        {"camLaserKey", &camLaserKey},
        {"camViaEntry", &camViaEntry},
        {"camThroughPortal", &camThroughPortal},
        {"LaserSphereL02", &LaserSphereL02},
        {"LaserSphereL02.laserBeamL02", &laserBeamL02},
        {"LaserSphereL02.camLaserL2", &camLaserL2},
        {"LaserSphereR02", &LaserSphereR02},
        {"LaserSphereR02.laserBeamR02", &laserBeamR02},
        {"LaserSphereR02.camLaserR2", &camLaserR2},
        {"LaserSphereR01", &LaserSphereR01},
        {"LaserSphereR01.laserBeamR01", &laserBeamR01},
        {"LaserSphereR01.camLaserR1", &camLaserR1},
        {"LaserSphereL01", &LaserSphereL01},
        {"LaserSphereL01.laserBeamL01", &laserBeamL01},
        {"LaserSphereL01.camLaserL1", &camLaserL1},
        {"camBridgeLever", &camBridgeLever},
        {"LeverPedestal", &LeverPedestal},
        {"LeverPedestal.Lever", &Lever},
        {"LeverPedestal.note3", &note3},
        {"laserLink", &laserLink},
        {"LaserPlatoeR02", &LaserPlatoeR02},
        {"LaserPlatformR02", &LaserPlatformR02},
        {"LaserPlatformL02", &LaserPlatformL02},
        {"LaserPlatoeL02", &LaserPlatoeL02},
        {"LaserPlatformR01", &LaserPlatformR01},
        {"LaserPlatoeR01", &LaserPlatoeR01},
        {"LaserPlatoeL01", &LaserPlatoeL01},
        {"LaserPlatformL01", &LaserPlatformL01},
        {"Pillar_2", &Pillar_2},
        {"Pillar_2.Frame_1", &Frame_1},
        {"Pillar_2.Frame_1.ReciverLens_1", &ReciverLens_1},
        {"Pillar_2.Frame_1.ReciverLens_1.ReciverTrigger_1", &ReciverTrigger_1},
        {"LaserR1", &LaserR1},
        {"LaserL1", &LaserL1},
        {"LaserR2", &LaserR2},
        {"LaserL2", &LaserL2},
        {"camViaPlatoeR1", &camViaPlatoeR1},
        {"camViaPlatoeR2", &camViaPlatoeR2},
        {"camViaPlatoeR3", &camViaPlatoeR3},
        {"camBridge_R_04", &camBridge_R_04},
        {"camViaPlatoeL1", &camViaPlatoeL1},
        {"camViaPlatoeL2", &camViaPlatoeL2},
        {"camViaPlatoeL3", &camViaPlatoeL3},
        {"camBridge_L_04", &camBridge_L_04},
        {"BridgeR04", &BridgeR04},
        {"BridgeL04", &BridgeL04},
        {"BridgeR02", &BridgeR02},
        {"BridgeR03", &BridgeR03},
        {"BridgeL03", &BridgeL03},
        {"BridgeL02", &BridgeL02},
        {"BridgeSegment_static", &BridgeSegment_static},
        {"BushL", &BushL},
        {"BaseZoom", &BaseZoom},
        {"camBase", &camBase},
        {"Bridge03Zoom", &Bridge03Zoom},
        {"camPortal", &camPortal},
        {"camBridge03", &camBridge03},
        {"camViaGround3", &camViaGround3},
        {"camViaGround4", &camViaGround4},
        {"camBridge01", &camBridge01},
        {"camViaGround2", &camViaGround2},
        {"MonolithHintZoom", &MonolithHintZoom},
        {"BridgeR01", &BridgeR01},
        {"BridgeC01", &BridgeC01},
        {"BridgeL01", &BridgeL01},
        {"GroundPath", &GroundPath},
        {"camViaGround1", &camViaGround1},
        {"CliffBig_13", &CliffBig_13},
        {"CliffBig_10", &CliffBig_10},
        {"CliffBig_12", &CliffBig_12},
        {"Cube", &Cube},
        {"camBridge_R_03", &camBridge_R_03},
        {"camBridge_R_02", &camBridge_R_02},
        {"camBridge_R_01", &camBridge_R_01},
        {"BridgeSegment_right", &BridgeSegment_right},
        {"BridgeSegment_right.Gate_bridgeR03", &Gate_bridgeR03},
        {"BridgeSegment_right.Gate_bridgeR03.HexPanel03", &HexPanel03},
        {"BridgeSegment_right.Gate_bridgeR03.HexPanel03.HexButtonB_07", &HexButtonB_07},
        {"BridgeSegment_right.Gate_bridgeR03.HexPanel03.HexButtonB_11", &HexButtonB_11},
        {"BridgeSegment_right.Gate_bridgeR03.HexPanel03.HexButtonB_08", &HexButtonB_08},
        {"BridgeSegment_right.Gate_bridgeR03.HexPanel03.HexButtonB_04", &HexButtonB_04},
        {"BridgeSegment_right.Gate_bridgeR03.HexPanel03.HexButtonB_03", &HexButtonB_03},
        {"BridgeSegment_right.Gate_bridgeR03.HexPanel03.HexButtonB_00", &HexButtonB_00},
        {"BridgeSegment_right.Gate_bridgeR03.HexPanel03.HexButtonB_10", &HexButtonB_10},
        {"BridgeSegment_right.Gate_bridgeR03.HexPanel03.HexButtonB_05", &HexButtonB_05},
        {"BridgeSegment_right.Gate_bridgeR03.HexPanel03.HexButtonB_02", &HexButtonB_02},
        {"BridgeSegment_right.Gate_bridgeR03.HexPanel03.HexButtonB_01", &HexButtonB_01},
        {"BridgeSegment_right.Gate_bridgeR03.HexPanel03.HexButtonB_09", &HexButtonB_09},
        {"BridgeSegment_right.Gate_bridgeR03.HexPanel03.HexButtonB_06", &HexButtonB_06},
        {"BridgeSegment_right.Gate_bridgeR02", &Gate_bridgeR02},
        {"BridgeSegment_right.Gate_bridgeR02.HexPanel02", &HexPanel02},
        {"BridgeSegment_right.Gate_bridgeR02.HexPanel02.HexButtonM_1", &HexButtonM_1},
        {"BridgeSegment_right.Gate_bridgeR02.HexPanel02.HexButtonM_5", &HexButtonM_5},
        {"BridgeSegment_right.Gate_bridgeR02.HexPanel02.HexButtonM_7", &HexButtonM_7},
        {"BridgeSegment_right.Gate_bridgeR02.HexPanel02.HexButtonM_2", &HexButtonM_2},
        {"BridgeSegment_right.Gate_bridgeR02.HexPanel02.HexButtonM_0", &HexButtonM_0},
        {"BridgeSegment_right.Gate_bridgeR02.HexPanel02.HexButtonM_4", &HexButtonM_4},
        {"BridgeSegment_right.Gate_bridgeR02.HexPanel02.HexButtonM_6", &HexButtonM_6},
        {"BridgeSegment_right.Gate_bridgeR02.HexPanel02.HexButtonM_3", &HexButtonM_3},
        {"BridgeSegment_right.Gate_bridge_R01", &Gate_bridge_R01},
        {"BridgeSegment_right.Gate_bridge_R01.HexPanel01", &HexPanel01},
        {"BridgeSegment_right.Gate_bridge_R01.HexPanel01.HexButtonF_1", &HexButtonF_1},
        {"BridgeSegment_right.Gate_bridge_R01.HexPanel01.HexButtonF_0", &HexButtonF_0},
        {"BridgeSegment_right.Gate_bridge_R01.HexPanel01.HexButtonF_3", &HexButtonF_3},
        {"BridgeSegment_right.Gate_bridge_R01.HexPanel01.HexButtonF_2", &HexButtonF_2},
        {"BridgeSegment_center", &BridgeSegment_center},
        {"BridgeSegment_center.NotePanel", &NotePanel},
        {"BridgeSegment_center.NotePanel.NoteTarget_14", &NoteTarget_14},
        {"BridgeSegment_center.NotePanel.NoteTarget_15", &NoteTarget_15},
        {"BridgeSegment_center.NotePanel.NoteTarget_01", &NoteTarget_01},
        {"BridgeSegment_center.NotePanel.NoteTarget_02", &NoteTarget_02},
        {"BridgeSegment_center.NotePanel.NoteTarget_03", &NoteTarget_03},
        {"BridgeSegment_center.NotePanel.NoteTarget_05", &NoteTarget_05},
        {"BridgeSegment_center.NotePanel.NoteTarget_06", &NoteTarget_06},
        {"BridgeSegment_center.NotePanel.NoteTarget_07", &NoteTarget_07},
        {"BridgeSegment_center.NotePanel.NoteTarget_09", &NoteTarget_09},
        {"BridgeSegment_center.NotePanel.NoteTarget_10", &NoteTarget_10},
        {"BridgeSegment_center.NotePanel.NoteTarget_11", &NoteTarget_11},
        {"BridgeSegment_center.NotePanel.NoteTarget_08", &NoteTarget_08},
        {"BridgeSegment_center.NotePanel.NoteTarget_04", &NoteTarget_04},
        {"BridgeSegment_center.NotePanel.NoteTarget_00", &NoteTarget_00},
        {"BridgeSegment_center.NotePanel.NoteTarget_12", &NoteTarget_12},
        {"BridgeSegment_center.NotePanel.NoteTarget_13", &NoteTarget_13},
        {"BridgeSegment_center.BridgeC02", &BridgeC02},
        {"BridgeSegment_center.keyBase01", &keyBase01},
        {"BridgeSegment_center.keyBase01.keyPickUp", &keyPickUp},
        {"BridgeSegment_center.Gate_safe", &Gate_safe},
        {"BridgeSegment_center.Gate_safe.SafeLock", &SafeLock},
        {"BridgeSegment_center.Gate_safe.SafePistons_2", &SafePistons_2},
        {"BridgeSegment_center.Gate_safe.SafePistons_1", &SafePistons_1},
        {"BridgeSegment_center.Gate_safe.SafePistons_0", &SafePistons_0},
        {"BridgeSegment_center.Gate_safe.SafeLockHint", &SafeLockHint},
        {"BridgeSegment_center.BridgeHatchL", &BridgeHatchL},
        {"BridgeSegment_center.BridgeHatchR", &BridgeHatchR},
        {"BridgeSegment_center.portalKeyFound", &portalKeyFound},
        {"BridgeSegment_center.camBridge_C_02", &camBridge_C_02},
        {"camBridge_C_01", &camBridge_C_01},
        {"camBridge_L_03", &camBridge_L_03},
        {"camBridge_L_02", &camBridge_L_02},
        {"camBridge_L_01", &camBridge_L_01},
        {"BridgeSegment_left", &BridgeSegment_left},
        {"BridgeSegment_left.Gate_bridge_L03", &Gate_bridge_L03},
        {"BridgeSegment_left.Gate_bridge_L03.SquarePanelB", &SquarePanelB},
        {"BridgeSegment_left.Gate_bridge_L03.SquarePanelB.NumberButtonB_22", &NumberButtonB_22},
        {"BridgeSegment_left.Gate_bridge_L03.SquarePanelB.NumberButtonB_23", &NumberButtonB_23},
        {"BridgeSegment_left.Gate_bridge_L03.SquarePanelB.NumberButtonB_17", &NumberButtonB_17},
        {"BridgeSegment_left.Gate_bridge_L03.SquarePanelB.NumberButtonB_16", &NumberButtonB_16},
        {"BridgeSegment_left.Gate_bridge_L03.SquarePanelB.NumberButtonB_18", &NumberButtonB_18},
        {"BridgeSegment_left.Gate_bridge_L03.SquarePanelB.NumberButtonB_08", &NumberButtonB_08},
        {"BridgeSegment_left.Gate_bridge_L03.SquarePanelB.NumberButtonB_01", &NumberButtonB_01},
        {"BridgeSegment_left.Gate_bridge_L03.SquarePanelB.NumberButtonB_03", &NumberButtonB_03},
        {"BridgeSegment_left.Gate_bridge_L03.SquarePanelB.NumberButtonB_06", &NumberButtonB_06},
        {"BridgeSegment_left.Gate_bridge_L03.SquarePanelB.NumberButtonB_10", &NumberButtonB_10},
        {"BridgeSegment_left.Gate_bridge_L03.SquarePanelB.NumberButtonB_21", &NumberButtonB_21},
        {"BridgeSegment_left.Gate_bridge_L03.SquarePanelB.NumberButtonB_20", &NumberButtonB_20},
        {"BridgeSegment_left.Gate_bridge_L03.SquarePanelB.NumberButtonB_02", &NumberButtonB_02},
        {"BridgeSegment_left.Gate_bridge_L03.SquarePanelB.NumberButtonB_19", &NumberButtonB_19},
        {"BridgeSegment_left.Gate_bridge_L03.SquarePanelB.NumberButtonB_07", &NumberButtonB_07},
        {"BridgeSegment_left.Gate_bridge_L03.SquarePanelB.NumberButtonB_05", &NumberButtonB_05},
        {"BridgeSegment_left.Gate_bridge_L03.SquarePanelB.NumberSlider_5", &NumberSlider_5},
        {"BridgeSegment_left.Gate_bridge_L03.SquarePanelB.NumberButtonB_15", &NumberButtonB_15},
        {"BridgeSegment_left.Gate_bridge_L03.SquarePanelB.NumberButtonB_14", &NumberButtonB_14},
        {"BridgeSegment_left.Gate_bridge_L03.SquarePanelB.NumberButtonB_13", &NumberButtonB_13},
        {"BridgeSegment_left.Gate_bridge_L03.SquarePanelB.NumberButtonB_12", &NumberButtonB_12},
        {"BridgeSegment_left.Gate_bridge_L03.SquarePanelB.NumberButtonB_00", &NumberButtonB_00},
        {"BridgeSegment_left.Gate_bridge_L03.SquarePanelB.NumberButtonB_09", &NumberButtonB_09},
        {"BridgeSegment_left.Gate_bridge_L03.SquarePanelB.NumberButtonB_04", &NumberButtonB_04},
        {"BridgeSegment_left.Gate_bridge_L03.SquarePanelB.NumberButtonB_11", &NumberButtonB_11},
        {"BridgeSegment_left.Gate_bridge_L02", &Gate_bridge_L02},
        {"BridgeSegment_left.Gate_bridge_L02.SquarePanelM", &SquarePanelM},
        {"BridgeSegment_left.Gate_bridge_L02.SquarePanelM.NumberButtonM_01", &NumberButtonM_01},
        {"BridgeSegment_left.Gate_bridge_L02.SquarePanelM.NumberButtonM_03", &NumberButtonM_03},
        {"BridgeSegment_left.Gate_bridge_L02.SquarePanelM.NumberButtonM_06", &NumberButtonM_06},
        {"BridgeSegment_left.Gate_bridge_L02.SquarePanelM.NumberButtonM_08", &NumberButtonM_08},
        {"BridgeSegment_left.Gate_bridge_L02.SquarePanelM.NumberButtonM_15", &NumberButtonM_15},
        {"BridgeSegment_left.Gate_bridge_L02.SquarePanelM.NumberButtonM_12", &NumberButtonM_12},
        {"BridgeSegment_left.Gate_bridge_L02.SquarePanelM.NumberButtonM_13", &NumberButtonM_13},
        {"BridgeSegment_left.Gate_bridge_L02.SquarePanelM.NumberButtonM_14", &NumberButtonM_14},
        {"BridgeSegment_left.Gate_bridge_L02.SquarePanelM.NumberButtonM_04", &NumberButtonM_04},
        {"BridgeSegment_left.Gate_bridge_L02.SquarePanelM.NumberButtonM_00", &NumberButtonM_00},
        {"BridgeSegment_left.Gate_bridge_L02.SquarePanelM.NumberButtonM_09", &NumberButtonM_09},
        {"BridgeSegment_left.Gate_bridge_L02.SquarePanelM.NumberButtonM_10", &NumberButtonM_10},
        {"BridgeSegment_left.Gate_bridge_L02.SquarePanelM.NumberButtonM_11", &NumberButtonM_11},
        {"BridgeSegment_left.Gate_bridge_L02.SquarePanelM.NumberSlider_3", &NumberSlider_3},
        {"BridgeSegment_left.Gate_bridge_L02.SquarePanelM.NumberButtonM_05", &NumberButtonM_05},
        {"BridgeSegment_left.Gate_bridge_L02.SquarePanelM.NumberButtonM_07", &NumberButtonM_07},
        {"BridgeSegment_left.Gate_bridge_L02.SquarePanelM.NumberButtonM_16", &NumberButtonM_16},
        {"BridgeSegment_left.Gate_bridge_L02.SquarePanelM.NumberButtonM_02", &NumberButtonM_02},
        {"BridgeSegment_left.Gate_bridge_L02.SquarePanelM.NumberButtonM_17", &NumberButtonM_17},
        {"BridgeSegment_left.Gate_bridge_L01", &Gate_bridge_L01},
        {"BridgeSegment_left.Gate_bridge_L01.SquarePanelF", &SquarePanelF},
        {"BridgeSegment_left.Gate_bridge_L01.SquarePanelF.NumberButtonF_7", &NumberButtonF_7},
        {"BridgeSegment_left.Gate_bridge_L01.SquarePanelF.NumberButtonF_6", &NumberButtonF_6},
        {"BridgeSegment_left.Gate_bridge_L01.SquarePanelF.NumberButtonF_2", &NumberButtonF_2},
        {"BridgeSegment_left.Gate_bridge_L01.SquarePanelF.NumberButtonF_1", &NumberButtonF_1},
        {"BridgeSegment_left.Gate_bridge_L01.SquarePanelF.NumberButtonF_0", &NumberButtonF_0},
        {"BridgeSegment_left.Gate_bridge_L01.SquarePanelF.NumberSlider_1", &NumberSlider_1},
        {"BridgeSegment_left.Gate_bridge_L01.SquarePanelF.NumberButtonF_5", &NumberButtonF_5},
        {"BridgeSegment_left.Gate_bridge_L01.SquarePanelF.NumberButtonF_4", &NumberButtonF_4},
        {"BridgeSegment_left.Gate_bridge_L01.SquarePanelF.NumberButtonF_3", &NumberButtonF_3},
        {"PortalZoom", &PortalZoom},
        {"camMain", &camMain},
        {"Water", &Water},
        {"Collumn01", &Collumn01},
        {"Wall01", &Wall01},
        {"romanTemple", &romanTemple},
        {"Bush00", &Bush00},
        {"Bush01", &Bush01},
        {"Bush02", &Bush02},
        {"Bush03", &Bush03},
        {"Bush04", &Bush04},
        {"landMass00", &landMass00},
        {"landMass05", &landMass05},
        {"SpearPlant00", &SpearPlant00},
        {"SpearPlant01", &SpearPlant01},
        {"SpearPlant02", &SpearPlant02},
        {"SpearPlant03", &SpearPlant03},
        {"keyBase", &keyBase},
        {"keyBase.keyPlaced", &keyPlaced},
        {"treeWhite10", &treeWhite10},
        {"treeWhiteL11", &treeWhiteL11},
        {"treeWhiteL12", &treeWhiteL12},
        {"Pot10", &Pot10},
        {"Pot10.Pot1_0", &Pot1_0},
        {"Pot10.Pot1_1", &Pot1_1},
        {"Pot10.Pot1_2", &Pot1_2},
        {"Pot11", &Pot11},
        {"Pot11.Pot11_0", &Pot11_0},
        {"Pot11.Pot11_1", &Pot11_1},
        {"Pot11.Pot11_2", &Pot11_2},
        {"Pot12", &Pot12},
        {"Pot12.Pot12_0", &Pot12_0},
        {"Pot12.Pot12_1", &Pot12_1},
        {"Pot12.Pot12_2", &Pot12_2},
        {"Pot20", &Pot20},
        {"Pot20.Pot2_0", &Pot2_0},
        {"Pot20.Pot2_1", &Pot2_1},
        {"Pot20.Pot2_2", &Pot2_2},
        {"Pot20.Pot2_3", &Pot2_3},
        {"Pot30", &Pot30},
        {"Pot30.Pot3_0", &Pot3_0},
        {"Pot30.Pot3_1", &Pot3_1},
        {"Pot30.Pot3_2", &Pot3_2},
        {"Pot31", &Pot31},
        {"Pot31.Pot31_0", &Pot31_0},
        {"Pot31.Pot31_1", &Pot31_1},
        {"Pot31.Pot31_2", &Pot31_2},
        {"Pot40", &Pot40},
        {"Pot40.Pot40_0", &Pot40_0},
        {"Pot40.Pot40_1", &Pot40_1},
        {"Pot40.Pot40_2", &Pot40_2},
        {"Pot40.Pot40_3", &Pot40_3},
        {"Pot41", &Pot41},
        {"Pot41.Pot41_0", &Pot41_0},
        {"Pot41.Pot41_1", &Pot41_1},
        {"Pot41.Pot41_2", &Pot41_2},
        {"Pot41.Pot41_3", &Pot41_3},
        {"note1", &note1},
        {"SpadeInventory", &SpadeInventory},
    };
    // The array is static, so it outlives the lambda and stays valid for the whole run, even if
    // the result only refers to the rows. As a plain local it would be gone once the lambda
    // returned.
    return Bindings(paths);
}();

// Prepares the base class for play in two steps, where the second reads what the first has set. It
// has to run before any code that goes through an element pointer or a list.
void LevelBase112::initLevel() {
    // Gives the registration the whole table in one go, so that an element added to the level
    // needs a row there and no further call here.
    registerElements(bindings);
    // Has to come second: the lists are made from the pointers' values at this moment, and a list
    // built earlier would hold whatever the pointers held before.
    buildLists();
}

// Fills the lists by assignment, not by appending, so a second run replaces the contents instead
// of doubling them. The list objects themselves stay where they are, which matters because
// Hexagons and Squares in Level112 keep references to an ElementList and see what is assigned here
// later. No pointer is tested on its way into a list. The order of the assignments is free, as
// none of them reads another list.
void LevelBase112::buildLists() {
    // Numbering starts at 00 here, so index and number agree: BushList[3] is Bush03. BushL has a
    // row in the table but no place in this list, so a loop over the list does not reach it.
    BushList = {Bush00, Bush01, Bush02, Bush03, Bush04};
    // The table binds the pistons as 2, 1, 0; here index 0 is SafePistons_0. Code that goes by
    // piston number must use this list and not the binding order.
    SafePistons_List = {SafePistons_0, SafePistons_1, SafePistons_2};
    // These cameras are bound below their laser spheres. Index i means the same laser here as in
    // LaserSphereLList, laserBeamLList and LaserLList, so index 1 gives camLaserL2,
    // LaserSphereL02, laserBeamL02 and LaserL2. A change of order in one of the four must be made
    // in the others.
    camLaserLList = {camLaserL1, camLaserL2};
    Pot13_List = {Pot13_0, Pot13_1, Pot13_2};
    Pot41_List = {Pot41_0, Pot41_1, Pot41_2, Pot41_3};
    // Runs parallel to BridgeRList: the zooms of Level112 lead from BridgeR01 to camBridge_R_01
    // and so on up to 04, so one index picks both the zone and its camera.
    camBridge_R_List = {camBridge_R_01, camBridge_R_02, camBridge_R_03, camBridge_R_04};
    LaserPlatformLList = {LaserPlatformL01, LaserPlatformL02};
    // The order is that of the way itself: the zoom to camBridge_R_04 passes these three cameras
    // from R1 to R3.
    camViaPlatoeRList = {camViaPlatoeR1, camViaPlatoeR2, camViaPlatoeR3};
    // Holds only the second and third gates of the right span, whose names lack the underscore
    // before the R. The first gate is in Gate_bridge_RList, so index 0 here is Gate_bridgeR02 and
    // no single list covers the three gates, unlike Gate_bridge_LList on the left.
    Gate_bridgeRList = {Gate_bridgeR02, Gate_bridgeR03};
    // There is no 02 between these two, so index 1 is camBridge03. Neither number follows from the
    // index by a fixed step of one.
    camBridgeList = {camBridge01, camBridge03};
    // Only the two pieces of rubble belong here. The element note2RubbleTarget is kept apart and
    // has to be reached by its own pointer.
    note2rubbleList = {note2rubble1, note2rubble2};
    // The two cameras hang in different places: camBridge_C_01 is a root element, while
    // camBridge_C_02 is bound below BridgeSegment_center.
    camBridge_C_List = {camBridge_C_01, camBridge_C_02};
    // The table binds these as 3, 4, 2, 1, yet the zoom on GroundPath passes them from 1 to 4,
    // which is the order kept here.
    camViaGroundList = {camViaGround1, camViaGround2, camViaGround3, camViaGround4};
    // Numbering starts at 01, so the index is one less than the number: LeafList[0] is Leaf01 and
    // LeafList[5] is Leaf06.
    LeafList = {Leaf01, Leaf02, Leaf03, Leaf04, Leaf05, Leaf06};
    // Lens, frame and trigger of the same number sit below one another in the scene, so one index
    // fits ReciverLens_List, Frame_List and ReciverTrigger_List. It does not fit Pillar_List.
    ReciverLens_List = {ReciverLens_1, ReciverLens_2, ReciverLens_3, ReciverLens_4};
    // The pillars' numbers differ from those of the frames they carry: Pillar_1 has Frame_3,
    // Pillar_2 has Frame_1, Pillar_3 has Frame_2, and only Pillar_4 has the frame of its own
    // number. So Pillar_List[0] goes with Frame_List[2], and a loop must not pair the two lists by
    // index.
    Pillar_List = {Pillar_1, Pillar_2, Pillar_3, Pillar_4};
    Frame_List = {Frame_1, Frame_2, Frame_3, Frame_4};
    LaserLList = {LaserL1, LaserL2};
    Pot31_List = {Pot31_0, Pot31_1, Pot31_2};
    // The three notes have different parents: note1 and note2 are root elements, while note3 is
    // bound below LeverPedestal.
    noteList = {note1, note2, note3};
    ReciverTrigger_List = {ReciverTrigger_1, ReciverTrigger_2, ReciverTrigger_3, ReciverTrigger_4};
    // The position is the column in the layouts of the middle hexagon panel. Those layouts differ
    // only in column 4, with 0, 2 or 4 sixths, so HexButtonM_4 is the one hexagon with three
    // accepted turns. Exchanging two entries here would give that freedom, and the start turns, to
    // the wrong hexagon.
    HexButtonM_List = {HexButtonM_0, HexButtonM_1, HexButtonM_2, HexButtonM_3,
                       HexButtonM_4, HexButtonM_5, HexButtonM_6, HexButtonM_7};
    Pot3_List = {Pot3_0, Pot3_1, Pot3_2};
    Pot12_List = {Pot12_0, Pot12_1, Pot12_2};
    LaserPlatoeRList = {LaserPlatoeR01, LaserPlatoeR02};
    LaserSphereLList = {LaserSphereL01, LaserSphereL02};
    // The numbers are 10, 12 and 13, so the index says nothing about the number: index 1 is
    // CliffBig_12.
    CliffBig_List = {CliffBig_10, CliffBig_12, CliffBig_13};
    // Has one entry, the first gate of the right span, so 0 is the only valid index.
    Gate_bridge_RList = {Gate_bridge_R01};
    SpearPlantList = {SpearPlant00, SpearPlant01, SpearPlant02, SpearPlant03};
    BridgeLList = {BridgeL01, BridgeL02, BridgeL03, BridgeL04};
    CollumnList = {Collumn01};
    // Index 1 is landMass05, as the numbers between are not bound.
    landMassList = {landMass00, landMass05};
    // One slider for each square panel, from front to back: NumberSlider_1 is bound below
    // SquarePanelF, NumberSlider_3 below SquarePanelM and NumberSlider_5 below SquarePanelB. The
    // index is therefore the panel's place, and the numbers go up in twos.
    NumberSlider_List = {NumberSlider_1, NumberSlider_3, NumberSlider_5};
    // Must keep 24 entries in step with squaresBackValues and squaresBackStart. With every square
    // on its own cell, both halves add up to 17. The start exchanges squares 0 and 15, 5 and 19,
    // 10 and 14, which brings 4, 3 and 3 into the first half for 1, 1 and 0: 25 against 9.
    NumberButtonB_List = {NumberButtonB_00, NumberButtonB_01, NumberButtonB_02, NumberButtonB_03, NumberButtonB_04,
                          NumberButtonB_05, NumberButtonB_06, NumberButtonB_07, NumberButtonB_08, NumberButtonB_09,
                          NumberButtonB_10, NumberButtonB_11, NumberButtonB_12, NumberButtonB_13, NumberButtonB_14,
                          NumberButtonB_15, NumberButtonB_16, NumberButtonB_17, NumberButtonB_18, NumberButtonB_19,
                          NumberButtonB_20, NumberButtonB_21, NumberButtonB_22, NumberButtonB_23};
    // Sixteen targets numbered from 00, so index and number agree, although the table binds them
    // in a different order, with 14 and 15 first.
    NoteTarget_List = {NoteTarget_00, NoteTarget_01, NoteTarget_02, NoteTarget_03, NoteTarget_04, NoteTarget_05,
                       NoteTarget_06, NoteTarget_07, NoteTarget_08, NoteTarget_09, NoteTarget_10, NoteTarget_11,
                       NoteTarget_12, NoteTarget_13, NoteTarget_14, NoteTarget_15};
    LaserRList = {LaserR1, LaserR2};
    BridgeRList = {BridgeR01, BridgeR02, BridgeR03, BridgeR04};
    HexPanelList = {HexPanel01, HexPanel02, HexPanel03};
    camBridge_L_List = {camBridge_L_01, camBridge_L_02, camBridge_L_03, camBridge_L_04};
    BridgeCList = {BridgeC01, BridgeC02};
    // Numbered from 0, unlike Pillar_List, which starts at 1: BridgePillar_List[1] is
    // BridgePillar_1, but Pillar_List[1] is Pillar_2.
    BridgePillar_List = {BridgePillar_0, BridgePillar_1, BridgePillar_2, BridgePillar_3};
    LaserPlatformRList = {LaserPlatformR01, LaserPlatformR02};
    // These are the pieces of Pot10. The first pot of a group may drop its last digit in the names
    // of its pieces, so Pot10, Pot20 and Pot30 go with Pot1_List, Pot2_List and Pot3_List, while
    // Pot11 goes with Pot11_List and Pot40 with Pot40_List.
    Pot1_List = {Pot1_0, Pot1_1, Pot1_2};
    treeWhiteList = {treeWhite10};
    // Holds the whole pots, while their pieces are in lists of their own. The index is only a
    // running count: PotList[4] is Pot20.
    PotList = {Pot10, Pot11, Pot12, Pot13, Pot20, Pot30, Pot31, Pot40, Pot41};
    // The position is the column in hexagonsFrontCorrect and hexagonsFrontStart. HexButtonF_2
    // starts at 4 sixths of a turn, and the only accepted layout has all four hexagons at 0.
    HexButtonF_List = {HexButtonF_0, HexButtonF_1, HexButtonF_2, HexButtonF_3};
    camLaserRList = {camLaserR1, camLaserR2};
    Pot2_List = {Pot2_0, Pot2_1, Pot2_2, Pot2_3};
    LaserPlatoeLList = {LaserPlatoeL01, LaserPlatoeL02};
    laserBeamRList = {laserBeamR01, laserBeamR02};
    WallList = {Wall01};
    // The position does two jobs: it selects the square's number in squaresFrontValues, and it
    // names the cell on which the square stands in the scene. On their own cells the halves hold
    // 2+0+0+1 and 1+2+0+0, so 3 each. The start exchanges squares 1 and 5, which makes the first
    // half 2+2+0+1 = 5 and leaves 1 in the second.
    NumberButtonF_List = {NumberButtonF_0, NumberButtonF_1, NumberButtonF_2, NumberButtonF_3,
                          NumberButtonF_4, NumberButtonF_5, NumberButtonF_6, NumberButtonF_7};
    LaserSphereRList = {LaserSphereR01, LaserSphereR02};
    // Eighteen entries, matching squaresMiddleValues and squaresMiddleStart. Both halves come to
    // 11 with every square on its own cell. The start exchanges squares 2 and 9 as well as 4 and
    // 13, so the first half loses 4 and 3, gains 1 and 0, and stands at 5 against 17.
    NumberButtonM_List = {NumberButtonM_00, NumberButtonM_01, NumberButtonM_02, NumberButtonM_03, NumberButtonM_04,
                          NumberButtonM_05, NumberButtonM_06, NumberButtonM_07, NumberButtonM_08, NumberButtonM_09,
                          NumberButtonM_10, NumberButtonM_11, NumberButtonM_12, NumberButtonM_13, NumberButtonM_14,
                          NumberButtonM_15, NumberButtonM_16, NumberButtonM_17};
    // The position is the column in the back panel's layouts. Columns 3 and 6 may each be 0 or 3,
    // and the four rows are the four combinations, so HexButtonB_03 and HexButtonB_06 are accepted
    // half a turn round as well. The other ten hexagons have to stand at 0.
    HexButtonB_List = {HexButtonB_00, HexButtonB_01, HexButtonB_02, HexButtonB_03, HexButtonB_04, HexButtonB_05,
                       HexButtonB_06, HexButtonB_07, HexButtonB_08, HexButtonB_09, HexButtonB_10, HexButtonB_11};
    Pot11_List = {Pot11_0, Pot11_1, Pot11_2};
    Pot40_List = {Pot40_0, Pot40_1, Pot40_2, Pot40_3};
    treeWhiteLList = {treeWhiteL11, treeWhiteL12};
    // As on the right span, the order is that of the way: the zoom to camBridge_L_04 passes L1, L2
    // and L3 in turn.
    camViaPlatoeLList = {camViaPlatoeL1, camViaPlatoeL2, camViaPlatoeL3};
    // Here the three gates share one spelling and one list, so index 0 to 2 runs from
    // Gate_bridge_L01 to Gate_bridge_L03, in the same order as NumberSlider_List.
    Gate_bridge_LList = {Gate_bridge_L01, Gate_bridge_L02, Gate_bridge_L03};
    laserBeamLList = {laserBeamL01, laserBeamL02};
    // Contains keyBase01, which is bound below BridgeSegment_center and carries keyPickUp. The
    // root element keyBase, which carries keyPlaced, is a different one and is not in this list.
    keyBaseList = {keyBase01};
}

} // namespace tolvane
