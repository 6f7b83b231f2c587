/*
 * Keeps one shared set of handles to the level's scene objects, so that static level code can
 * reach them without an instance. The scene builder places props, views and walking marks under
 * string names, and the members here carry the same names. The bindings table goes to the Scene
 * when it is constructed, before the first object is placed. Numbered objects also have lists, so
 * that code can run over a board's tiles or a tile's dots by index. Because this state is static,
 * it outlives a single visit to the level and is shared by everything that uses the class.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of the sunken hall under the palm isle, in the order of its save, and their numbered families as
/// lists.
class LevelBase155 : public LevelBase {
public:
    // These start out null, as static storage does, so nothing may follow them before they are
    // set. A boards stand on the left and B boards on the right, but some names cross over:
    // handle1Placed sits on the left lift and handle0Placed on the right, and A3Hint is placed on
    // the B3 slab. Numbers are padded to two digits for A3, B2, B3 and the I3 rings, so tile 5 is
    // A3Tile05 but A2Tile5. Declaration order does not follow the numbers: the A3 tiles begin 01,
    // 06, 02, 15, so a number cannot be read off from a position here.
    static inline Element *handle1Lock, *handle0Lock, *note3Door, *note3, *B3DoorL, *B3DoorR, *A3DoorR, *A3DoorL,
        *LeverPickupTarget, *camPedestalCinema, *camA2Cinema, *camA1Cinema, *zoomA3, *camB2cinema, *camB1cinema,
        *zoomB3, *I3frame, *I3heightControl, *I3Rotator03, *I3Rotator10, *I3Rotator11, *I3Rotator00, *I3Rotator09,
        *I3Rotator08, *I3Rotator07, *I3Rotator06, *I3Rotator05, *I3Rotator04, *I3Rotator01, *I3Rotator02, *I3lock3,
        *I3lock2, *I3lock1, *I3lock0, *I1frame, *I1frameRotator0, *I1frameRotator1, *I1frameRotator2, *viaI2_1,
        *treeTrunkTarget, *PuzzleSlabInsideB1, *B1Frame, *B1Tile2, *B1Tile1, *B1Tile6, *B1Tile8, *B1Tile7, *B1Tile0,
        *B1Tile5, *B1Tile5Dot4, *B1Tile5Dot0, *B1Tile5Dot3, *B1Tile5Dot8, *B1Tile5Dot2, *B1Tile5Dot5, *B1Tile5Dot7,
        *B1Tile5Dot1, *B1Tile5Dot6, *B1Tile4, *B1Tile3, *B1Tile3Dot4, *B1Tile3Dot0, *B1Tile3Dot3, *B1Tile3Dot8,
        *B1Tile3Dot2, *B1Tile3Dot5, *B1Tile3Dot7, *B1Tile3Dot1, *B1Tile3Dot6, *B1Hint, *B1Ladder, *camB1cross,
        *zoomB1cross, *camB1, *zoomB2cross, *zoomB1, *zoomB2, *zoomB3cross, *camB2, *camB2cross, *camB3, *B2Ladder,
        *viaB2cross0, *viaB3cross0, *camB3cross, *PuzzleSlabInsideB2, *B2Hint, *B2Frame, *B2Tile01, *B2Tile01Dot4,
        *B2Tile01Dot6, *B2Tile01Dot1, *B2Tile01Dot7, *B2Tile01Dot5, *B2Tile01Dot2, *B2Tile01Dot8, *B2Tile01Dot3,
        *B2Tile01Dot0, *B2Tile14, *B2Tile14Dot4, *B2Tile14Dot6, *B2Tile14Dot1, *B2Tile14Dot7, *B2Tile14Dot5,
        *B2Tile14Dot2, *B2Tile14Dot8, *B2Tile14Dot3, *B2Tile14Dot0, *B2Tile05, *B2Tile02, *B2Tile02Dot4, *B2Tile02Dot6,
        *B2Tile02Dot1, *B2Tile02Dot7, *B2Tile02Dot5, *B2Tile02Dot2, *B2Tile02Dot8, *B2Tile02Dot3, *B2Tile02Dot0,
        *B2Tile13, *B2Tile13Dot4, *B2Tile13Dot6, *B2Tile13Dot1, *B2Tile13Dot7, *B2Tile13Dot5, *B2Tile13Dot2,
        *B2Tile13Dot8, *B2Tile13Dot3, *B2Tile13Dot0, *B2Tile06, *B2Tile03, *B2Tile00, *B2Tile09, *B2Tile07, *B2Tile15,
        *B2Tile10, *B2Tile12, *B2Tile08, *B2Tile11, *B2Tile04, *PuzzleSlabInsideB3, *A3Hint, *B3Hint, *B3Frame,
        *B3Tile09, *B3Tile05, *B3Tile06, *B3Tile08, *B3Tile19, *B3Tile15, *B3Tile16, *B3Tile18, *B3Tile23, *B3Tile13,
        *B3Tile11, *B3Tile21, *B3Tile22, *B3Tile02, *B3Tile03, *B3Tile01, *B3Tile07, *B3Tile20, *B3Tile20Dot4,
        *B3Tile20Dot0, *B3Tile20Dot3, *B3Tile20Dot8, *B3Tile20Dot2, *B3Tile20Dot5, *B3Tile20Dot7, *B3Tile20Dot1,
        *B3Tile20Dot6, *B3Tile24, *B3Tile24Dot4, *B3Tile24Dot0, *B3Tile24Dot3, *B3Tile24Dot8, *B3Tile24Dot2,
        *B3Tile24Dot5, *B3Tile24Dot7, *B3Tile24Dot1, *B3Tile24Dot6, *B3Tile10, *B3Tile10Dot4, *B3Tile10Dot0,
        *B3Tile10Dot3, *B3Tile10Dot8, *B3Tile10Dot2, *B3Tile10Dot5, *B3Tile10Dot7, *B3Tile10Dot1, *B3Tile10Dot6,
        *B3Tile14, *B3Tile14Dot4, *B3Tile14Dot0, *B3Tile14Dot3, *B3Tile14Dot8, *B3Tile14Dot2, *B3Tile14Dot5,
        *B3Tile14Dot7, *B3Tile14Dot1, *B3Tile14Dot6, *B3Tile17, *B3Tile12, *B3Tile04, *B3Tile04Dot4, *B3Tile04Dot0,
        *B3Tile04Dot3, *B3Tile04Dot8, *B3Tile04Dot2, *B3Tile04Dot5, *B3Tile04Dot7, *B3Tile04Dot1, *B3Tile04Dot6,
        *B3Tile00, *B3Tile00Dot4, *B3Tile00Dot0, *B3Tile00Dot3, *B3Tile00Dot8, *B3Tile00Dot2, *B3Tile00Dot5,
        *B3Tile00Dot7, *B3Tile00Dot1, *B3Tile00Dot6, *PortalKeyPickup, *PuzzleSlabInsideA3, *A3Frame, *A3Tile01,
        *A3Tile06, *A3Tile02, *A3Tile15, *A3Tile15Dot7, *A3Tile15Dot4, *A3Tile15Dot1, *A3Tile15Dot0, *A3Tile15Dot3,
        *A3Tile15Dot8, *A3Tile15Dot2, *A3Tile15Dot5, *A3Tile15Dot6, *A3Tile00, *A3Tile00Dot7, *A3Tile00Dot4,
        *A3Tile00Dot1, *A3Tile00Dot6, *A3Tile00Dot5, *A3Tile00Dot2, *A3Tile00Dot8, *A3Tile00Dot3, *A3Tile00Dot0,
        *A3Tile05, *A3Tile05Dot7, *A3Tile05Dot4, *A3Tile05Dot1, *A3Tile05Dot6, *A3Tile05Dot5, *A3Tile05Dot2,
        *A3Tile05Dot8, *A3Tile05Dot3, *A3Tile05Dot0, *A3Tile03, *A3Tile03Dot7, *A3Tile03Dot4, *A3Tile03Dot1,
        *A3Tile03Dot6, *A3Tile03Dot5, *A3Tile03Dot2, *A3Tile03Dot8, *A3Tile03Dot3, *A3Tile03Dot0, *A3Tile10,
        *A3Tile10Dot7, *A3Tile10Dot4, *A3Tile10Dot1, *A3Tile10Dot6, *A3Tile10Dot5, *A3Tile10Dot2, *A3Tile10Dot8,
        *A3Tile10Dot3, *A3Tile10Dot0, *A3Tile12, *A3Tile12Dot7, *A3Tile12Dot4, *A3Tile12Dot1, *A3Tile12Dot6,
        *A3Tile12Dot5, *A3Tile12Dot2, *A3Tile12Dot8, *A3Tile12Dot3, *A3Tile12Dot0, *A3Tile14, *A3Tile13, *A3Tile07,
        *A3Tile11, *A3Tile09, *A3Tile08, *A3Tile04, *keyPickup, *A3Reset, *PuzzleSlabInsideA2, *A2frame, *A2Reset,
        *A2Tile3, *A2Tile5, *A2Tile7, *A2Tile4, *A2Tile1, *A2Tile6, *A2Tile6Dot7, *A2Tile6Dot4, *A2Tile6Dot1,
        *A2Tile6Dot0, *A2Tile6Dot3, *A2Tile6Dot8, *A2Tile6Dot2, *A2Tile6Dot5, *A2Tile6Dot6, *A2Tile2, *A2Tile2Dot1,
        *A2Tile2Dot7, *A2Tile2Dot4, *A2Tile2Dot0, *A2Tile2Dot3, *A2Tile2Dot8, *A2Tile2Dot2, *A2Tile2Dot5, *A2Tile2Dot6,
        *A2Tile8, *A2Tile8Dot7, *A2Tile8Dot4, *A2Tile8Dot1, *A2Tile8Dot0, *A2Tile8Dot3, *A2Tile8Dot8, *A2Tile8Dot2,
        *A2Tile8Dot5, *A2Tile8Dot6, *A2Tile0, *A2Tile0Dot1, *A2Tile0Dot7, *A2Tile0Dot4, *A2Tile0Dot0, *A2Tile0Dot3,
        *A2Tile0Dot8, *A2Tile0Dot2, *A2Tile0Dot5, *A2Tile0Dot6, *A2Hint, *camA3cross, *viaA3cross0, *viaA2cross0,
        *A2Ladder, *camA3, *camA2cross, *camA2, *zoomA3cross, *zoomA2, *zoomA1, *zoomA2cross, *camA1, *zoomA1cross,
        *slabI2, *I2frame, *I2tile1, *I2tile2, *I2tile0, *I2tile0Dot2, *I2tile0Dot4, *I2tile0Dot1, *I2tile0Dot3,
        *I2tile0Dot0, *I2Reset, *handle0Pickup, *handle1Pickup, *viaElevatorL0, *viaI2_0, *viaElevatorR0, *elevatorL,
        *elevatorLframe, *handle1Placed, *elevatorLreset, *camElevatorL, *I3Handle, *camA1cross, *elevatorRbase,
        *viaPalm0, *bigPalm, *bigPalmChunk1, *bigPalmChunk2, *Rope, *bigPalmChunk0, *bigPalmLeaf5, *bigPalmLeaf4,
        *bigPalmLeaf3, *bigPalmLeaf2, *bigPalmLeaf1, *bigPalmLeaf0, *bigTreeFrame, *bigTreeFrameR, *bigTreeFrameL,
        *viaCross0, *viaElevatorL1, *camI2, *zoomElevatorR, *zoomI2, *camPalm, *camPedestal, *camCross, *zoomPalm,
        *zoomPedestal, *zoomCross, *zoomElevatorL, *elevator1, *elevator0, *zoomUnderground, *elevator, *LeverTarget,
        *camElevator, *Lever_base, *Lever, *LeverPlaced, *LeverPickup, *camUnderground, *camI1, *zoomI1, *zoomElevator,
        *Plane, *zoomPortal, *camMain, *Portal, *viaPortal0, *viaPortal1, *camPortal, *camThroughPortal, *PortalEnergy,
        *PortalKeyPlaced, *PortalKeyTarget, *Temple1, *palm1_1, *palmleaves1_1, *palm1_2, *palmleaves1_2, *starFish1,
        *starFish2, *starFish3, *DoorFooter2, *Door2, *templePortal, *elevatorR, *camElevatorR, *elevatorRframe,
        *elevatorRreset, *handle0Placed, *Circle, *A1Ladder, *PuzzleSlabInsideA1, *A1Hint, *A1Frame, *A1Reset, *A1Tile3,
        *A1Tile3Dot4, *A1Tile3Dot0, *A1Tile3Dot3, *A1Tile3Dot8, *A1Tile3Dot2, *A1Tile3Dot5, *A1Tile3Dot7, *A1Tile3Dot1,
        *A1Tile3Dot6, *A1Tile0, *A1Tile0Dot4, *A1Tile0Dot6, *A1Tile0Dot1, *A1Tile0Dot7, *A1Tile0Dot5, *A1Tile0Dot2,
        *A1Tile0Dot8, *A1Tile0Dot3, *A1Tile0Dot0, *A1Tile4, *A1Tile4Dot4, *A1Tile4Dot6, *A1Tile4Dot1, *A1Tile4Dot7,
        *A1Tile4Dot5, *A1Tile4Dot2, *A1Tile4Dot8, *A1Tile4Dot3, *A1Tile4Dot0, *A1Tile2, *A1Tile1, *A1Tile5,
        *PottedPlant1, *PottedPlant2, *barrel11, *barrel11_0, *barrel11_1A, *barrel11_2A, *barrel11_2B, *barrel11_3A,
        *barrel11_3B, *barrel11_7, *barrel11_8A, *barrel11_9B, *barrel13, *barrel13_0, *barrel13_1A, *barrel13_2A,
        *barrel13_2B, *barrel13_3A, *barrel13_3B, *barrel13_7, *barrel13_8A, *barrel13_9B, *barrel14, *barrel14_0,
        *barrel14_1A, *barrel14_2A, *barrel14_2B, *barrel14_3A, *barrel14_3B, *barrel14_7, *barrel14_8A, *barrel14_9B,
        *barrel21, *barrel21_0, *barrel21_1A, *barrel21_2A, *barrel21_3A, *barrel21_7, *barrel21_8A, *barrel22,
        *barrel22_0, *barrel22_1A, *barrel22_2A, *barrel22_3A, *barrel22_7, *barrel22_8A, *barrel23, *barrel23_0,
        *barrel23_1A, *barrel23_2A, *barrel23_3A, *barrel23_7, *barrel23_8A, *barrel24, *barrel24_0, *barrel24_1A,
        *barrel24_2A, *barrel24_3A, *barrel24_7, *barrel24_8A, *note1, *note2, *plank2, *note2Plank, *keyBase,
        *keyPlaced;
    // A board's tiles share one list, and each dotted tile has a dot list of its own; blank, sun
    // and moon tiles have none. buildGrid places nine dots only where the grid's value is Dotted,
    // so changing a tile's kind there also means changing its Dot pointers and its list here. On
    // those boards dot n lies in column n % 3 and row n / 3, counted from the top left: dot 5
    // gives column 2, row 1, the right end of the middle row. I2tile0 differs, with five dots laid
    // out as on a die, so a loop over its list must not assume nine.
    static inline ElementList B3Tile24DotList, I1frameRotatorList, A3TileList, A2Tile6DotList, B2TileList,
        B1Tile5DotList, A2Tile0DotList, I2tile0DotList, A1TileList, B2Tile13DotList, B3Tile04DotList, B1TileList,
        A2TileList, B1Tile3DotList, B2Tile02DotList, A3Tile03DotList, B3Tile14DotList, A2Tile2DotList, A3Tile00DotList,
        B3TileList, B3Tile10DotList, A2Tile8DotList, A3Tile10DotList, A3Tile05DotList, I3RotatorList, B2Tile01DotList,
        B2Tile14DotList, A1Tile4DotList, B3Tile00DotList, I2tileList, A1Tile0DotList, A3Tile12DotList, A1Tile3DotList,
        A3Tile15DotList, B3Tile20DotList;

    // Only declared here, so it needs exactly one definition in a source file, unlike the inline
    // members above. The scene names its objects by string, which the compiler cannot check
    // against the members, and the spelling is uneven: A1Frame but A2frame, camA1Cinema but
    // camB1cinema. A renamed object therefore has to be changed in the scene and here alike,
    // letter for letter.
    static const Bindings bindings;

    // Runs without an instance, so whatever it sets up lies in static state. Values left by an
    // earlier run stay in the pointers and lists until something overwrites them.
    static void initLevel();
    // The lists are separate objects from the single pointers, and setting a pointer does not by
    // itself change a list. Entries taken from the pointers need those set first, since they begin
    // as null. Where a list is read by index, its order has to match the numbers in the names, not
    // the order of declaration.
    static void buildLists();
};

} // namespace tolvane
