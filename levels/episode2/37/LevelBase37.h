/*
 * Gives the level one program-wide set of handles to its scene objects, so that game code can
 * reach a wheel, a door or a key as a plain static member. The scene builder hands
 * Level37::bindings to the Scene it constructs, then places its objects under string names that
 * these members echo. All the members are static, so no instance carries its own state, and two
 * copies of the level could not be kept apart.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of the tower temple, in the order of its save, and their numbered families as lists. Three rings
/// of the portal door share their last names with three loose rings of the key station, so those six are named by their
/// whole paths.
class LevelBase37 : public LevelBase {
public:
    // Each pointer is null until something assigns it, as static storage starts zeroed. The
    // spelling follows the scene's names, with an underscore where a C++ name can't hold a dot:
    // the loose ring "empKeyConnectorLeft.001.keyConnectorLeft" is
    // empKeyConnectorLeft_001_keyConnectorLeft. Case matters, since portal and Portal are two
    // members. Numbers don't follow the declaration order: puzzle4Mover runs 5 to 1, then 12 to 7,
    // and 6 comes much later, so take a member by its name and not by its place here.
    static inline Element *pot13, *pot13_3, *pot13_2, *pot13_1, *pot11, *pot11_1, *pot11_2, *pot11_3, *note2, *pot80,
        *pot80_3, *pot80_2, *pot80_1, *puzzle5Mover5, *puzzle5Mover4, *puzzle5Mover3, *puzzle5Mover2, *puzzle5Mover1,
        *leafZoom, *leaf1, *leaf2, *leaf4, *leaf5, *leaf3, *item_Key1, *item_Key2, *key3Show, *key1Show, *key2Show,
        *glower2, *glower, *camFirstFloorPuzzleAction, *saveZoneZoomSecondFloor, *saveZoneZoomFirstFloor,
        *empPuzzle4Mover5, *puzzle4Mover5, *empPuzzle4Mover4, *puzzle4Mover4, *empPuzzle4Mover3, *puzzle4Mover3,
        *empPuzzle4Mover2, *puzzle4Mover2, *empPuzzle4Mover1, *puzzle4Mover1, *empPuzzle4Mover12, *puzzle4Mover12,
        *empPuzzle4Mover11, *puzzle4Mover11, *empPuzzle4Mover10, *puzzle4Mover10, *empPuzzle4Mover9, *puzzle4Mover9,
        *empPuzzle4Mover8, *puzzle4Mover8, *empPuzzle4Mover7, *puzzle4Mover7, *pickupLadderHit, *camTopFloor1,
        *camLadderHelp1, *saveZoneZoomBottom, *laddersFixHit1, *empDoorSecondFloor, *doorSecondFloor,
        *empDoorFirstFloor, *doorFirstFloor, *ladderWoodReveal1, *Cube, *camLadderHelp2, *camPortalFinish, *portal,
        *keyConnectorHit, *laddersFixHit2, *GroundZoom, *empDoorPortal, *doorPortal, *empDoorLever, *doorLever,
        *keyPlacer1, *empHolder, *empDoorPortal_doorPortal_empHolder_keyConnectorLeft,
        *empDoorPortal_doorPortal_empHolder_keyConnectorBottom, *empDoorPortal_doorPortal_empHolder_keyConnectorRight,
        *keyPlacer, *keyPlacerHit, *portalZoom, *camPortalDoor, *laddersTopLevelGoDownZoom,
        *secondBranchShakeBranchZoom, *camSecondFloorBranchShake, *empShakerBranch, *shakeBranch, *empKey3Inbranch,
        *item_Key3, *camMain, *empCamGroundFloor, *camGroundFloor, *camTopFloor, *laddersTopFloorZoom,
        *empKeyConnectorAnimation2, *keyConnectorAnimation2, *empKeyConnectorAnimation3, *keyConnectorAnimation3,
        *empKeyConnectorAnimation1, *keyConnectorAnimation1, *item_keyConnected, *keyPlacerConnector, *empP4Int,
        *puzzle4Interactable, *camColumnPuzzle, *item_PortalKey, *secondBranchPuzzleZoom, *empCamColumnPuzzle,
        *secondFloorDoorGoUpZoom, *camSecondFloorBranch, *camSecondFloorClmbHelp, *secondFloorPuzzleZoom,
        *secondFloorDoorZoom, *laddersGoGroundFloorZoom, *camSecondFloorAction, *camSecondFloorDoor, *empCamSecondFloor,
        *camSecondFloor, *camPuzzleSecondFloor, *ladderFirstFloorGoUpZoom, *camBranch1Zoom, *camFirstFloorBranchOnTop,
        *camFirstFloorBranch, *camFirstFloorGoUpstairsHelp2, *camFirstFloorGoUpstairsHelp1,
        *camFirstFloorWalkUpstairsZoom, *camFirstFloorDoor, *firstFloorDoorZoom, *firstFloorPuzzleZoom,
        *laddersGoGroundZoom, *empCamFirstFloorMain, *camFirstFloorMain, *camLadderGroundHelp2, *camLadderGroundHelp1,
        *laddersGroundFixGoUpZoom, *item_ladderPiecePickup1, *empBranchDoorOpener, *branchDoorOpener,
        *camFirstFloorPuzzle, *item_ladderPiecePickup2, *ladderWoodReveal2, *laddersGroundZoom, *puzzleGroundFloorZoom,
        *camLadderGround, *camPuzzleGroundFloor, *empKeyConnectorRight_001_keyConnectorRight,
        *empKeyConnectorLeft_001_keyConnectorLeft, *empKeyConnectorBottom_001_keyConnectorBottom, *camKeyConnector,
        *empPuzzle4Mover6, *puzzle4Mover6, *empPuzzle3Interactable, *puzzle3Interactable, *empPuzzle3Mover7,
        *puzzle3Mover7, *empPuzzle3Mover6, *puzzle3Mover6, *empPuzzle3Mover5, *puzzle3Mover5, *empPuzzle3Mover4,
        *puzzle3Mover4, *empPuzzle3Mover3, *puzzle3Mover3, *empPuzzle3Mover2, *puzzle3Mover2, *empPuzzle3Mover1,
        *puzzle3Mover1, *empPuzzle2Rotator, *puzzle2Rotator, *empPuzzle2Mover1, *puzzle2Mover1, *empPuzzle2Mover2,
        *puzzle2Mover2, *empPuzzle2Mover3, *puzzle2Mover3, *empPuzzle2Mover4, *puzzle2Mover4, *empPuzzle2Mover5,
        *puzzle2Mover5, *empPuzzle2Mover6, *puzzle2Mover6, *empPuzzle1Mover6, *puzzle1Mover6, *empPuzzle1Mover5,
        *puzzle1Mover5, *empPuzzle1Mover4, *puzzle1Mover4, *empPuzzle1Mover3, *puzzle1Mover3, *empPuzzle1Mover2,
        *puzzle1Mover2, *empPuzzle1Mover1, *puzzle1Mover1, *empPuzzle1Rotator, *puzzle1Rotator, *Empty, *Camera,
        *Cylinder, *keyConnectorZoom, *Plane, *PortalKeyPlacer, *Portal, *portalKeyHit, *prednji, *zadnji, *note3Liana,
        *empNote3, *note3, *pot12, *pot12_1, *pot12_2, *pot12_3, *pot45, *pot45_1, *pot45_2, *pot45_3, *note1, *pot55,
        *pot55_1, *pot55_2, *pot55_3, *pot9, *pot9_1, *pot9_2, *pot9_3, *pot9_4;

    // The numbers in the names start at 1, while the level's tables start at 0: the scene builder
    // seats puzzle4Mover12 by Puzzle4Places[11]. The pots' numbers have gaps (9, 11, 12, 13, 45,
    // 55, 80), so a pot's number can't serve as an index. pot9 has four numbered pieces and the
    // other pots three, so a loop over pieces must not assume one fixed count.
    static inline ElementList pot9_List, puzzle3MoverList, camLadderGroundHelpList, pot13_List, noteList,
        puzzle1MoverList, empNoteList, empKeyConnectorAnimationList, pot12_List, puzzle4MoverList, keyPlacerList,
        ladderWoodRevealList, camFirstFloorGoUpstairsHelpList, empPuzzle3MoverList, pot45_List, glowerList,
        empPuzzle1MoverList, camLadderHelpList, empPuzzle2MoverList, puzzle2MoverList, item_ladderPiecePickupList,
        pot55_List, camTopFloorList, pot11_List, keyConnectorAnimationList, item_KeyList, puzzle5MoverList,
        empPuzzle4MoverList, leafList, potList, pot80_List, laddersFixHitList;

    // Only declared here, without inline, so unlike the members above it needs exactly one
    // definition in a source file.
    static const Bindings bindings;

    // Has no object to work on, so the state it sets up must live in statics such as those above.
    // It isn't virtual either: a derived class that declares its own initLevel hides this one, and
    // the class named in the call decides which runs.
    static void initLevel();
};

} // namespace tolvane
