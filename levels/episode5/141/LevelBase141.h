/*
 * Holds the level's shared state of scene objects: static pointers, and lists that copy some of
 * them. Level141 inherits them for its rules, and the scene builder reads them for its conditions,
 * such as whether Door2 has been stamped. Since everything is static, there is one set for the
 * whole program, and initLevel must run before the lists are used.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 141, in the order of its save, and their numbered families as lists.
class LevelBase141 : public LevelBase {
public:
    // These start as null and are filled through their addresses in the bindings; a pointer added
    // here without an entry there stays null.
    static inline Element *PuzzlePanelHint2, *PuzzlePanelHint1, *PuzzlePanelHint0, *note3Door, *note3, *note2,
        *camThroughPortal, *camSlabRcinema, *Sphere, *Plane, *DoorFooter2, *Door2, *PuzzlePanelHintFrame, *PuzzlePanel,
        *Button_05, *Button_04, *Button_06, *Button_07, *Button_00, *Button_01, *Button_08, *Button_11, *Button_10,
        *Button_03, *Button_02, *Button_09, *camTemple, *viaTemple3, *viaTemple2, *viaTemple1, *zoomTemple, *zoomSlabR,
        *zoomSlabL, *zoomCross, *zoomDock, *camSlabR, *camSlabL, *TemplePlane, *zoomFerryEnd, *zoomFirstDoor, *camCross,
        *camDock, *camFirstDoor, *Cube, *water, *island2, *island1, *camMain, *wallDoor5, *StoneCliff_1, *StoneCliff_2,
        *leaves2, *wall3, *Post, *PuzzleSlab, *Temple1, *Lever_base, *Lever, *LeverTarget, *Dock, *Ferry, *camFerryEnd,
        *SpinnerWheel, *SpinnerHandle, *DoorFooter, *Door, *BGCliff1, *BGCliff2, *BGCliff3, *Portal, *PortalKeyPickUp,
        *PortalEnergy, *PortalKeyPlaced, *PortalKeyTarget, *palm1_1, *palmleaves1_1, *palm1_2, *palmleaves1_2, *palm1_3,
        *palmleaves1_3, *barrel12, *barrel12_0, *barrel12_1A, *barrel12_2A, *barrel12_2B, *barrel12_3A, *barrel12_3B,
        *barrel12_7, *barrel12_8A, *barrel12_9B, *barrel13, *barrel13_0, *barrel13_1A, *barrel13_2A, *barrel13_2B,
        *barrel13_3A, *barrel13_3B, *barrel13_7, *barrel13_8A, *barrel13_9B, *barrel14, *barrel14_0, *barrel14_1A,
        *barrel14_2A, *barrel14_2B, *barrel14_3A, *barrel14_3B, *barrel14_7, *barrel14_8A, *barrel14_9B, *barrel22,
        *barrel22_0, *barrel22_1A, *barrel22_2A, *barrel22_3A, *barrel22_7, *barrel22_8A, *barrel23, *barrel23_0,
        *barrel23_1A, *barrel23_2A, *barrel23_3A, *barrel23_7, *barrel23_8A, *barrel24, *barrel24_0, *barrel24_1A,
        *barrel24_2A, *barrel24_3A, *barrel24_7, *barrel24_8A, *note1;

    // Empty until buildLists runs; a loop over one before that does nothing and gives no sign of
    // it.
    static inline ElementList viaTempleList, Button_List, barrel24_List, BGCliffList, barrel23_List, StoneCliff_List,
        barrel13_List, islandList, TempleList, noteList, leavesList, palmleaves1_List, DoorList, PuzzlePanelHintList,
        palm1_List, wallDoorList, barrel12_List, barrel14_List, wallList, barrel22_List, barrelList, DoorFooterList;

    static const Bindings bindings;

    static void initLevel();
    // Reads the pointers, so it is only useful after they have been registered; initLevel keeps
    // that order.
    static void buildLists();
};

} // namespace tolvane
