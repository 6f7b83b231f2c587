/*
 * Keeps the level's shared state in static members: a pointer for each named scene object, lists
 * for the numbered families and one table of bindings. buildLevelScene<149> hands the bindings to
 * the Scene, then places its props, views and zooms under strings spelled like the pointers here.
 * Near its end it reads a few of the pointers, such as P2DoorL, through Level149. Nothing here
 * belongs to an instance, so all users of the class see the same objects.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of the flooded temple, in the order of its save, and their numbered families as lists.
class LevelBase149 : public LevelBase {
public:
    static inline Element *HandleLockUp, *note3, *note3Door, *P2highlightEnd, *P1highlightEnd, *sliderI3aEmpty,
        *sliderI3a, *sliderI3bEmpty, *sliderI3b, *I2line8, *I2line7, *I2line6, *I2line5, *I2line4, *I2line3, *I2line1,
        *I2line0, *I1line4, *I1line5, *I1line6, *I1line3, *I1line2, *I1frame, *I3Door1, *I3Door0, *note2, *I2DoorL,
        *I2DoorR, *camI2Cinema, *Table2, *Pedastal, *chestKeyPickup, *P2highlight12, *P2highlight13, *P2highlight11,
        *P2highlight10, *P2highlight09, *P2highlight08, *P2highlight04, *P2highlight05, *P2highlight06, *P2highlight07,
        *P2highlight03, *P2highlight02, *P2highlight01, *P2highlight00, *P2tile11, *P2tile12, *P2tile02, *P2tile06,
        *P2tile10, *P2tile05, *P2tile01, *P2tile04, *P2tile07, *P2tile03, *P2tile08, *P2tile09, *P2tile00, *camP1Cinema,
        *P1tile0, *P1tile1, *P1tile5, *P1tile3, *P1tile2, *P1tile4, *P1highlight5, *P1highlight3, *P1highlight1,
        *P1highlight0, *P1highlight2, *P1highlight4, *P1tile6, *P2frame, *buttonI3Right, *buttonI3Left, *buttonI3a,
        *I3Frame, *camI1Cinema, *buttonI2_4, *buttonI2_3, *buttonI2_2, *buttonI2_1, *I2frame, *buttonI2_0, *buttonI1_1,
        *buttonI1_0, *buttonI1_4, *buttonI1_2, *I1line1, *I1line0, *chestKeyPlaced, *handleHook, *HandlePickupTarget,
        *HandlePickup, *viaI3_0, *zoomI3, *camI3, *PuzzleSlabI3, *viaP3_0, *floor3DoorFooter, *floor3Door,
        *floor3DoorHandle, *zoomI4, *zoomP3, *P2DoorR, *P2DoorL, *zoomFloor1Inside, *floor2DoorFooter2, *floor2Door2,
        *P3highlightEnd1, *P3highlightEnd0, *P3hightligh00, *P3hightligh01, *P3hightligh02, *P3hightligh03,
        *P3hightligh20, *P3hightligh19, *P3hightligh17, *P3hightligh05, *P3hightligh04, *P3hightligh14, *P3hightligh09,
        *P3hightligh07, *P3hightligh06, *P3hightligh08, *P3hightligh16, *P3hightligh10, *P3hightligh15, *P3hightligh12,
        *P3hightligh21, *P3hightligh18, *P3hightligh13, *P3hightligh11, *P3frame, *P3tile17, *P3tile14, *P3tile15,
        *P3tile11, *P3tile06, *P3tile19, *P3tile13, *P3tile16, *P3tile12, *P3tile09, *P3tile03, *P3tile04, *P3tile05,
        *P3tile07, *P3tile01, *P3tile18, *P3tile10, *P3tile08, *P3tile02, *P3tile00, *camP3, *camI4, *camP1, *camP2,
        *zoomP2, *zoomP1, *PuzzleSlabP2, *PuzzleSlabP1, *camFloor1Inside, *camFloor3, *zoomFloor3, *zoomFloor1,
        *camFloor1, *anchorPickup, *note1Rock, *Empty, *camMain, *raft0, *panelPedestal, *PuzzlePanelD1, *waterButton3,
        *waterButton2, *waterButton1, *waterButton0, *water, *zoomTrapDoor, *zoomChest, *viaPortal1, *viaPortal0,
        *camTrapDoor, *trapDoor, *HandlePlaced, *camChest, *zoomMiddle, *camIslandMiddle, *camI2, *camI1, *zoomI1,
        *zoomI2, *zoomIslandMiddle, *ground, *zoomIsland, *camFloor2, *zoomFloor2, *zoomPortal, *Temple0, *note2Floor1,
        *note2Floor0, *Temple3, *Temple2, *floor2DoorFooter1, *floor2Door1, *keysBaseFrame, *key1Base, *key1Target,
        *key1Placed, *key0Base, *key0Target, *key0Placed, *Temple1, *floor3Hinge, *ropeHandle, *ropeAnchor, *anchorHook,
        *anchorTarget, *anchorPlaced, *templePortal, *PuzzleSlabI1, *camIsland, *camMiddle, *palm1_1, *palmleaves1_1,
        *palm1_2, *palmleaves1_2, *palm1_3, *palmleaves1_3, *BGCliff1, *BGCliff2, *BGCliff3, *Portal, *camPortal,
        *camThroughPortal, *PortalEnergy, *PortalKeyPlaced, *PortalKeyTarget, *Chest, *PortalKeyPickup, *chestKeyTarget,
        *ChestTop, *key2Pickup, *Ladder, *floor1DoorFooter, *floor1Door, *floor1DoorHandle, *barrel11, *barrel11_0,
        *barrel11_1A, *barrel11_2A, *barrel11_2B, *barrel11_3A, *barrel11_3B, *barrel11_7, *barrel11_8A, *barrel11_9B,
        *barrel12, *barrel12_0, *barrel12_1A, *barrel12_2A, *barrel12_2B, *barrel12_3A, *barrel12_3B, *barrel12_7,
        *barrel12_8A, *barrel12_9B, *barrel13, *barrel13_0, *barrel13_1A, *barrel13_2A, *barrel13_2B, *barrel13_3A,
        *barrel13_3B, *barrel13_7, *barrel13_8A, *barrel13_9B, *barrel14, *barrel14_0, *barrel14_1A, *barrel14_2A,
        *barrel14_2B, *barrel14_3A, *barrel14_3B, *barrel14_7, *barrel14_8A, *barrel14_9B, *barrel21, *barrel21_0,
        *barrel21_1A, *barrel21_2A, *barrel21_3A, *barrel21_7, *barrel21_8A, *barrel22, *barrel22_0, *barrel22_1A,
        *barrel22_2A, *barrel22_3A, *barrel22_7, *barrel22_8A, *barrel23, *barrel23_0, *barrel23_1A, *barrel23_2A,
        *barrel23_3A, *barrel23_7, *barrel23_8A, *barrel24, *barrel24_0, *barrel24_1A, *barrel24_2A, *barrel24_3A,
        *barrel24_7, *barrel24_8A, *buttonI1_3, *buttonI3b, *P1frame, *Table1, *note1, *key1Pickup, *HandleLock;
    // The same number in two families need not mean the same place. On the first board slot 4 and
    // cell 5 are both column 2, row 2, so P1tile4 starts over P1highlight5; on the second,
    // P2tile02 starts over P2highlight03. The lamps of the exits have names of their own, outside
    // the numbering.
    static inline ElementList P1highlightList, waterButtonList, I1lineList, P3tileList, buttonI2_List, P2highlightList,
        P1tileList, I2lineList, P3hightlighList, P2tileList, buttonI1_List;

    // Not inline, unlike the members above, so it needs exactly one definition in a source file.
    // The scene's constructor takes it before any object is placed.
    static const Bindings bindings;

    // Static, so it cannot be virtual: a function of the same name in a derived class hides this
    // one, and the class named in the call decides which runs.
    static void initLevel();
    // A pointer read before it is assigned gives null, so the elements must be set before a list
    // is filled from them.
    static void buildLists();
};

} // namespace tolvane
