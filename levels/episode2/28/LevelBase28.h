/*
 * Holds the scene objects of the lake as one set of static pointers, shared by the code that
 * builds the scene and the code that runs the level. Level28 derives from the class and so uses
 * the fields by their bare names, while the scene builder hands `bindings` to its Scene and places
 * objects by the same names as strings. `Scene::pathOf` leads back from a field to its dotted
 * path. The pointers start null, so a table made before they are set must refer to the pointer
 * itself, as `RotBoard` does with `Element*&`, and not copy its value.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of the drowned lake's islands, in the order of its save, and their numbered families as lists.
class LevelBase28 : public LevelBase {
public:
    // Names and numbers here follow no single scheme, so check where the scene places an object
    // before relying on either. `door1` and `door3` are upper leaves that rise, with `door1Bottom`
    // and `door3Bottom` below them, but `door2` is the lower leaf and `door2Top` the upper. Board
    // numbers differ from indexes too: `fillBoard` with index 3 fills the board seen from
    // `camRotPuzz5`, and index 2 the one on `p4`, seen from `camRotPuzz3`. The `GZM_` and `MH`
    // names go to `scene.unseen` and are given no shape. Each name needs its own star, or it
    // declares an Element instead of a pointer.
    static inline Element *gem2Placement, *gem3Placement, *note3, *gem3, *empGem3, *gem3Placed, *handle, *pot49,
        *pot49_3, *pot49_2, *pot49_1, *waterfallGO1, *camRotPuzz3Action, *camRotPuzzAction, *chainParent,
        *chain1Puzzle6, *chain1Puzzle5, *chain1Puzzle4, *chain1Puzzle3, *chain1Puzzle2, *chain1Puzzle1,
        *insideBarrelsZoom, *camBarrelPuzzle, *Empty, *r8hint12, *r8hint34, *r8hint23, *r8hint01, *r8hint56, *r8hint35,
        *r8hint25, *r8hint45, *r8hint26, *r8hint06, *r8hint16, *drawbridge, *zkhkhkh, *lighthouseLight1,
        *lighthouseLightSmall1, *camRotPuzz8Action, *islandPlatoInsideZoom, *camislandInsidePlatoKey, *gem2,
        *lastIslandCover, *lastIslandCoverHandle, *gem1, *door3Bottom, *p6, *r6hint06, *r6hint15, *r6hint56, *r6hint01,
        *r6hint12, *rotPuzz65, *rotPuzz66, *rotPuzz60, *rotPuzz61, *door3, *p61, *r6hint34, *r6hint45, *r6hint23,
        *rotPuzz64, *rotPuzz62, *rotPuzz63, *door2Left, *door2Right, *door2, *p7, *rotPuzz75, *rotPuzz74, *rotPuzz70,
        *rotPuzz71, *r7hint12, *r7hint47, *r7hint03, *r7hint56, *r7hint01, *r7hint45, *door2Top, *r7hint12a, *r7hint03a,
        *p71, *rotPuzz76, *rotPuzz77, *rotPuzz72, *rotPuzz73, *r7hint67, *r7hint23, *r7hint47a, *r7hint56a, *block2,
        *block1, *door1Side, *door1Bottom, *p51, *rotPuzz50, *rotPuzz51, *bottomDoor1, *r5hint05, *r5hint04, *r5hint01,
        *r5hint12, *door1, *p5, *rotPuzz53, *rotPuzz55, *rotPuzz54, *rotPuzz52, *topDoor1, *r5hint34, *r5hint35,
        *r5hint23, *r5hint24, *r5hint25, *rotItem, *camInsideHidden, *hiddenIslandInsideZoom, *hiddenIslandGate,
        *hiddenIslandLever, *camPortalHint, *housePortalKeyHintZoom, *portalkeyLid, *p8, *rotPuzz86, *rotPuzz85,
        *rotPuzz84, *rotPuzz83, *rotPuzz82, *rotPuzz81, *rotPuzz80, *rotItemPlacement, *Cube, *doorMain,
        *mainDoorKeyPlaced, *doorMainKeyhole, *doorKey, *doorMain2, *doorMain3, *doorMain1, *islandBarrelsBarrels5Zoom,
        *islandBarrelsBarrels4Zoom, *islandBarrelsBarrels3Zoom, *islandBarrelsBarrels2Zoom, *camIslandBarrel4,
        *camIslandBarrel3, *camIslandBarrel5, *camIslandBarrel2, *empBarrel5Cover, *barrelCover5, *empBarrel4Cover,
        *barrelCover4, *empBarrel3, *barrelCover3, *empBarrel2, *barrelCover2, *empBarrel1Cover, *barrelCover1,
        *gem2Placed, *empPuzzle1, *letsgo2_2, *letsgo2_1, *letsgo2, *r2hint12, *r2hint13, *rotPuzz23, *rotPuzz22,
        *rotPuzz21, *introButton, *housePortalKeyZoom, *camHousePortalKey, *houseInsideZoom, *camLighthouseInside,
        *lighthouseInsideZoom, *camLighthouseEnter, *lighthouseEnterZoom, *hiddenIslandZoom, *door3PuzzleZoom,
        *door2PuzzleZoom, *door1PuzzleZoom, *doorMainKeyholezoom, *keyPanelZoom, *p1Zoom, *p3Zoom, *keyTempleInsideZoom,
        *camIslandBarrelBarrel, *islandBarrelsBarrelsZoom, *startZoom, *wheelShipLeftZoom, *groundd, *empLighthouseDoor,
        *lighthouseDoor, *islandInsideZoom, *islandTempleDoorKeyDoorZoom, *camKeyTempleInside, *islandTempleDoorKeyZoom,
        *camIslandMiddleLeftTopDoorVia0, *islandMiddleLeftTopDoorZoom, *camIslandMiddleLeftTop,
        *islandMiddleLeftTopZoom, *islandBarrelsTempleZoom, *camIslandBarrelsTemple, *islandBarrelsZoom,
        *camHiddenIslandMain, *door3Action, *camDoor2Action, *camRotPuzz5, *door1Action, *camDoorMainKeyhole,
        *camDoorMainAction, *empShip, *rotationWheelParent, *wheelLid, *empWheelLid, *leverParent, *lever,
        *camInsideShip, *camIslandBarrels, *camIslandTempleDoorKeyDoor, *camIslandTempleDoorKey,
        *camIslandMiddleLeftTopDoor, *hint, *camRotPuzz7, *camRotPuzz6, *Cylinder, *p2, *camIntroButtonAction,
        *camRotPuzz2, *camRotPuzz, *camKeyPanel, *insideShipZoom, *camShipEnter, *camMain, *empCenterGate,
        *keyTempleGate, *keyDoorLever, *empLeftInsideBox, *keyInsideBoxLid, *Plane, *camRotPuzz3, *p4, *camRotPuzz4,
        *p4HintParent, *letsgo4, *r4hint12, *r4hint23, *r4hint25, *r4hint34, *r4hint45, *r4hint56, *r4hint58, *r4hint67,
        *r4hint78, *r4hint89, *rotPuzz41, *rotPuzz42, *rotPuzz43, *rotPuzz44, *rotPuzz45, *rotPuzz46, *rotPuzz47,
        *rotPuzz48, *rotPuzz49, *finalPuzzleHint, *camRotPuzz8, *camTempleEnter, *gem1Placed, *standardWP, *wp5patch,
        *wp6, *wp8, *wp12, *wp15, *wp5, *wp4, *wp0, *wp10, *wp11, *wp13, *wp14, *wp16, *wp2, *wp3, *wp7, *wp9, *wpa0,
        *wpa1, *wpa10, *wpa2, *wpa3, *wpa4, *wpa5, *wpa6, *wpa7, *wpa8, *wpa9, *wpb0, *wpb1, *wpb2, *wpb3, *wpb4, *wpb5,
        *wpb6, *wpc1, *wpc10, *wpc2, *wpc3, *wpc4, *wpc5, *wpc6, *wpc7, *wpc8, *wpc9, *wpd1, *wpd2, *wpd3, *wpd4,
        *camIslandMain, *camPortalFinish, *Portal, *portalKeyHit, *prednji, *zadnji, *doorTempleSecond,
        *empTempleLeftRightPuzzle, *rotPuzz14, *rotPuzz15, *rotPuzz13, *rotPuzz12, *rotPuzz16, *rotPuzz11, *r1hint36,
        *r1hint56, *r1hint16, *r1hint45, *r1hint23, *r1hint14, *r1hint25, *r1hint34, *r1hint12, *empBigRotator, *riser,
        *chain2Puzzle1, *chain2Puzzle10, *chain2Puzzle2, *chain2Puzzle3, *chain2Puzzle4, *chain2Puzzle5, *chain2Puzzle6,
        *chain2Puzzle7, *chain2Puzzle8, *chain2Puzzle9, *portalKeyPlaced, *pot54, *pot54_1, *pot54_2, *pot54_3, *pot57,
        *pot57_1, *pot57_2, *pot57_3, *pot57_4, *pot39, *pot39_1, *pot39_2, *pot39_3, *pot51_1, *pot51_2, *pot51_3,
        *pot81, *pot81_1, *pot81_2, *pot81_3, *note1, *pot47, *pot47_1, *pot47_2, *pot47_3, *pot8, *pot8_1, *pot8_2,
        *pot8_3, *pot67, *pot67_1, *pot67_2, *pot67_3, *pot42, *pot42_1, *pot42_2, *pot42_3, *pot64, *pot64_1, *pot64_2,
        *pot64_3, *pot43, *pot43_1, *pot43_2, *pot43_3, *pot7, *pot7_1, *pot7_2, *pot7_3, *pot7_4, *pot1, *pot1_1,
        *pot1_2, *pot1_3, *note2, *pot55, *pot55_1, *pot55_2, *pot55_3, *GZM_Circle025, *GZM_CircleHips,
        *GZM_CircleInvChest, *GZM_CircleInvSpine, *MHBall025, *MHCircle025, *MHCircle05, *MHCube025, *MHCube05, *MHFace,
        *MHFoot, *MHFootCtrl_L, *MHFootCtrl_R, *MHHand, *MHHandCtrl_L, *MHHandCtrl_R, *MHHead, *MHJaw, *MHKnuckle,
        *MHNeck, *MHRevFoot, *MHRevToe, *MHShoulder, *MHToe_L, *MHToe_R, *gem1Placement;

    // The number in a name is no index into a list: `wpa` and `wpb` count from 0, `wpc` and `wpd`
    // from 1. The ring has no `wp1` and has `wp5patch` between `wp5` and `wp6`, so among its 17
    // stakes in order of travel `wp2` stands at index 1 and `wp6` at index 6. The boat's order of
    // travel is kept apart, in Level28's `wpStandard`.
    static inline ElementList doorMainList, pot8_List, r5hintList, pot7_List, chain1PuzzleList, topDoorList, MHCubeList,
        camIslandMiddleLeftTopDoorViaList, r6hintList, barrelCoverList, MHCircleList, pot57_List, wpbList, doorList,
        lighthouseLightList, r2hintList, gemList, blockList, wpaList, r4hintList, MHBallList, pot47_List,
        GZM_CircleList, wpdList, camIslandBarrelList, pot39_List, pot51_List, potList, empPuzzleList, pot81_List,
        camRotPuzzList, wpList, pot54_List, letsgoList, rotPuzzList, pot42_List, pot49_List, wpcList, pList,
        chain2PuzzleList, empBarrelList, bottomDoorList, pot1_List, noteList, pot64_List, r7hintList, pot55_List,
        lighthouseLightSmallList, letsgo2_List, r8hintList, r1hintList, empGemList, waterfallGOList, pot67_List,
        pot43_List;

    // Paths in this table also decide which face carries a cog or mark, since `fillBoard` takes
    // the longest given prefix that the path starts with. A path under `door1Bottom.p51` matches
    // `door1` (5 characters), `door1Bottom` (11) and `door1Bottom.p51` (15), and so lands on
    // `p51`. Changing a path can therefore move a piece to another leaf, and the compiler does not
    // check the scene's strings against these names.
    static const Bindings bindings;

    // Needs no object, as the fields it shares a class with are static. Level28 declares an `init`
    // of its own but no `initLevel`, so `Level28::initLevel` still means this one.
    static void initLevel();
};

} // namespace tolvane
