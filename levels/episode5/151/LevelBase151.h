/*
 * Holds the shared handles through which the level's rules and its scene meet. The scene builder
 * hands the bindings to the Scene and then places each prop under a string name, while Level151
 * inherits the pointers and writes them straight into its item and zoom tables. Everything here is
 * static, so there is one set for the whole program and no instance carries any of it. The
 * pointers start null and the lists empty, so binding has to come before anything reads through
 * them.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 151, in the order of its save, and their numbered families as lists.
class LevelBase151 : public LevelBase {
public:
    // The odd spellings matter, because the scene builder puts many names together from parts. On
    // the second slider, tile 2 is "A2Tile" + "2", its flash "A2Tile" + "2" + "Bg", but its dot 4
    // is "A2TIle" + "2" + "Dot4", with a capital I; the third slider uses that spelling for its
    // tiles too. Numbers can also mislead: I3Disc0Pickup is the item Disc1, and the I3button2 row
    // is built in the middle of the panel, between rows 0 and 1, since the handle reaches it half
    // way.
    static inline Element *B3lock0, *leverTarget, *note3, *note3Cinema, *note3Door, *I3slotsTarget, *woodenGateL,
        *camI3Cinema, *camB2Cinema, *camB1Cinema, *camI1cinema, *portalBaseFrame, *portalBase, *Portal, *camPortal,
        *camThroughPortal, *PortalEnergy, *PortalKeyPlaced, *PortalKeyTarget, *line, *camA3Cinema, *camA1Cinema,
        *camIsland3leverCinema, *slabA3, *A3frame, *A3TIle6, *A3TIle6Bg, *A3TIle6Dot3, *A3TIle6Dot0, *A3TIle6Dot8,
        *A3TIle6Dot5, *A3TIle6Dot2, *A3TIle6Dot7, *A3TIle6Dot4, *A3TIle6Dot1, *A3TIle6Dot6, *A3TIle2, *A3TIle1,
        *A3TIle3, *A3TIle0, *A3TIle7, *A3TIle7Bg, *A3TIle7Dot3, *A3TIle7Dot0, *A3TIle7Dot8, *A3TIle7Dot5, *A3TIle7Dot2,
        *A3TIle7Dot7, *A3TIle7Dot4, *A3TIle7Dot1, *A3TIle7Dot6, *A3TIle4, *A3TIle5, *A3TIle5Bg, *A3TIle5Dot3,
        *A3TIle5Dot0, *A3TIle5Dot8, *A3TIle5Dot5, *A3TIle5Dot2, *A3TIle5Dot7, *A3TIle5Dot4, *A3TIle5Dot1, *A3TIle5Dot6,
        *A3Reset, *camA3cross, *zoomA3cross, *slabA2R, *slabA2L, *I3slab, *I3handle, *I3triangle, *I3button2_3,
        *I3button2_5, *I3button2_6, *I3button2_7, *I3button2_4, *I3button2_2, *I3button2_1, *I3button2_0, *I3button1_0,
        *I3button1_1, *I3button1_2, *I3button1_4, *I3button1_7, *I3button1_6, *I3button1_5, *I3button1_3, *I3button0_3,
        *I3button0_5, *I3button0_6, *I3button0_7, *I3button0_4, *I3button0_2, *I3button0_1, *I3button0_0, *I3slots,
        *I3Disc0Placed, *I3Disc2Placed, *I3Disc1Placed, *I3Disc1Pickup, *I3Disc2Pickup, *I3Disc0Pickup, *I2frameSlider,
        *I2disc, *I2handle, *I2frame, *I2door1, *I2door2, *I2door0, *I1frame, *I1door0, *I1door3, *I1door2, *I1door1,
        *PortalKeyPickup, *note2, *note1RockEmpty, *note1Rock, *DoorFooterBig, *DoorBig, *DoorFooterA2, *DoorA2,
        *A2frame, *A2Reset, *A2Tile2, *A2Tile2Bg, *A2TIle2Dot3, *A2TIle2Dot0, *A2TIle2Dot8, *A2TIle2Dot5, *A2TIle2Dot2,
        *A2TIle2Dot7, *A2TIle2Dot4, *A2TIle2Dot1, *A2TIle2Dot6, *A2Tile3, *A2Tile3Bg, *A2TIle3Dot3, *A2TIle3Dot0,
        *A2TIle3Dot8, *A2TIle3Dot5, *A2TIle3Dot2, *A2TIle3Dot7, *A2TIle3Dot4, *A2TIle3Dot1, *A2TIle3Dot6, *A2Tile0,
        *A2Tile1, *zoomCableCar, *zoomDisc0Pickup, *zoomIsland0, *camDisc0Pickup, *camIsland0, *camSpinnerCinema,
        *woodenGate, *palmNote2, *camI1, *camI2, *zoomI1, *zoomI2, *viaIsland2_0, *camIsland2, *zoomAspinner, *zoomA3,
        *zoomA2, *zoomA1, *zoomI3, *zoomIsland4door, *camI3, *camIsland4door, *Plane, *zoomB2, *zoomB3, *zoomBcross0,
        *camBcross1, *zoomBcross1, *zoomB1, *camB3, *camB2, *camB1, *camBcross0, *slabB3, *B3Tile8, *B3Tile8Dot4,
        *B3Tile8Dot1, *B3Tile8Dot0, *B3Tile8Dot2, *B3Tile8Dot3, *B3Tile7, *B3Tile6, *B3Tile6Dot4, *B3Tile6Dot1,
        *B3Tile6Dot0, *B3Tile6Dot2, *B3Tile6Dot3, *B3Tile3, *B3Tile4, *B3Tile4Dot4, *B3Tile4Dot1, *B3Tile4Dot0,
        *B3Tile4Dot2, *B3Tile4Dot3, *B3Tile5, *B3Tile2, *B3Tile2Dot4, *B3Tile2Dot1, *B3Tile2Dot0, *B3Tile2Dot2,
        *B3Tile2Dot3, *B3Tile1, *B3Tile0, *B3Tile0Dot4, *B3Tile0Dot1, *B3Tile0Dot0, *B3Tile0Dot2, *B3Tile0Dot3,
        *slabB3L, *slabB3R, *B3frame, *B3Reset, *slabB2, *slabB2L, *slabB2R, *B2frame, *B2Reset, *B2Tile5, *B2Tile1,
        *B2Tile3, *B2Tile3Dot3, *B2Tile3Dot2, *B2Tile3Dot0, *B2Tile3Dot1, *B2Tile3Dot4, *B2Tile0, *B2Tile0Dot3,
        *B2Tile0Dot2, *B2Tile0Dot0, *B2Tile0Dot1, *B2Tile0Dot4, *B2Tile2, *B2Tile2Dot4, *B2Tile2Dot1, *B2Tile2Dot0,
        *B2Tile2Dot2, *B2Tile2Dot3, *B2Tile4, *B2Tile4Dot3, *B2Tile4Dot2, *B2Tile4Dot0, *B2Tile4Dot1, *B2Tile4Dot4,
        *slabI2L, *slabI2R, *slabB1, *B1frame, *B1Tile2, *B1Tile2Dot4, *B1Tile2Dot1, *B1Tile2Dot0, *B1Tile2Dot2,
        *B1Tile2Dot3, *B1Tile0, *B1Tile1, *B1Tile1Dot4, *B1Tile1Dot1, *B1Tile1Dot0, *B1Tile1Dot2, *B1Tile1Dot3,
        *B1Reset, *camIsland3lever, *zoomIsland3lever, *zoomIsland3door, *camIsland3door, *island3house,
        *island3catwalk, *slabI1, *camAspinner, *camA3, *camA2, *camA1, *camIsland1, *zoomIsland1, *zoomIsland2,
        *zoomIsland3, *zoomIsland4, *BezierCurve, *cableCar, *cableCarDoorL2, *cableCarDoorL1, *cableCarDoorR2,
        *cableCarDoorR1, *camCableCar, *PuzzlePanelD1, *cableCarBackward, *cableCarForward, *camIsland4, *camIsland3,
        *zoomPortal, *camMain, *Cube, *island1, *island3gate, *Dock, *SpinnerWheel, *SpinnerHandle, *SpinnerDoorL,
        *SpinnerDoorR, *slabI2, *DoorFooter, *island3door, *keyBase, *keyPlaced, *palm1_1, *palmleaves1_1, *palm1_2,
        *palmleaves1_2, *palm1_3, *palmleaves1_3, *leaves1, *leaves2, *PottedPlant1, *PottedPlant2, *PottedPlant3,
        *starFish1, *starFish2, *starFish3, *Post, *grass1, *BGCliff2, *slabA1, *A1frame, *A1Tile1, *A1Tile0, *A1Tile2,
        *A1Tile2Bg, *A1TIle2Dot3, *A1TIle2Dot0, *A1TIle2Dot8, *A1TIle2Dot5, *A1TIle2Dot2, *A1TIle2Dot7, *A1TIle2Dot4,
        *A1TIle2Dot1, *A1TIle2Dot6, *A1Reset, *barrel11, *barrel11_0, *barrel11_1A, *barrel11_2A, *barrel11_2B,
        *barrel11_3A, *barrel11_3B, *barrel11_7, *barrel11_8A, *barrel11_9B, *barrel12, *barrel12_0, *barrel12_1A,
        *barrel12_2A, *barrel12_2B, *barrel12_3A, *barrel12_3B, *barrel12_7, *barrel12_8A, *barrel12_9B, *barrel13,
        *barrel13_0, *barrel13_1A, *barrel13_2A, *barrel13_2B, *barrel13_3A, *barrel13_3B, *barrel13_7, *barrel13_8A,
        *barrel13_9B, *barrel14, *barrel14_0, *barrel14_1A, *barrel14_2A, *barrel14_2B, *barrel14_3A, *barrel14_3B,
        *barrel14_7, *barrel14_8A, *barrel14_9B, *barrel21, *barrel21_0, *barrel21_1A, *barrel21_2A, *barrel21_3A,
        *barrel21_7, *barrel21_8A, *barrel22, *barrel22_0, *barrel22_1A, *barrel22_2A, *barrel22_3A, *barrel22_7,
        *barrel22_8A, *barrel23, *barrel23_0, *barrel23_1A, *barrel23_2A, *barrel23_3A, *barrel23_7, *barrel23_8A,
        *barrel24, *barrel24_0, *barrel24_1A, *barrel24_2A, *barrel24_3A, *barrel24_7, *barrel24_8A, *note1, *keyPickup,
        *PuzzleSlabInside, *Lever_base, *Lever, *leverCol, *leverPlaced, *leverPickup, *InteriorExtraWalls, *Stairs_L;
    // Order within a list counts, since the level's tables go by tile and dot number, and the
    // pointers above are not declared in numeric order. A slider tile with the sum 3 shows dots 0,
    // 2, 6 and 8, its four corners, so a shuffled dot list would draw another face. Board tiles
    // have a dot list only where their entry in the values table is non-zero: B2PuzzleValues is 1,
    // 0, 1, 1, 1, 0, which gives lists for tiles 0, 2, 3 and 4 and none for 1 and 5.
    static inline ElementList B1Tile1DotList, A2TIle2DotList, A2TileList, A1TileList, A3TIle7DotList, B1TileList,
        I3button1_List, B3Tile4DotList, B3Tile2DotList, B3Tile0DotList, A3TIleList, B2Tile4DotList, A3TIle5DotList,
        B2Tile0DotList, B2Tile2DotList, A3TIle6DotList, I3button0_List, B3Tile8DotList, B1Tile2DotList, A1TIle2DotList,
        A2TIle3DotList, I2doorList, B3Tile6DotList, I3button2_List, B3TileList, I1doorList, B2Tile3DotList, B2TileList;

    // Unlike the inline members above, this is only a declaration and needs exactly one definition
    // in a source file. A name changed there must change in the scene builder's strings as well,
    // which the compiler does not check.
    static const Bindings bindings;

    // Being static, it works on the one shared set of members, so a second call meets whatever the
    // first left behind.
    static void initLevel();
    // Needs the pointers bound first, as the lists are made of them. Slider and Board refer to
    // their tile lists by reference, so they see a list refilled in place, but they hold plain
    // copies of pointers such as the reset button's and have to be built again if those are
    // rebound.
    static void buildLists();
};

} // namespace tolvane
