/*
 * Keeps one program-wide set of handles to the objects of level 162, reached through the class and
 * not through an instance, because the element pointers, the lists and the functions are all
 * static. The scene builder places its objects under the same spellings as the members here and
 * hands the bindings table, with the level number, to its Scene. Puzzle objects carry a frame
 * prefix such as A1 or B3, then their role and number, so a name tells which frame, column, cell
 * or tile is meant. The lists give the same families as collections, for code that works by number
 * and not by name.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 162, in the order of its save, and their numbered families as lists. The rooms of the
/// first island are `roomIList`, and the room of the second `RoomIList`: the names differ only in their first letter's
/// case, as the islands' builders wrote them.
class LevelBase162 : public LevelBase {
public:
    // Static storage starts these pointers at null, and inline lets the header define them once
    // for the whole program. Declaration order is not number order: note3Door1 stands before
    // note3Door0, so take a number from the name. The scene builder joins names from parts at run
    // time, "A1" with "Col" and 0, so the compiler does not notice a member renamed only here.
    // Cell numbers get two digits once a frame's highest reaches 10: A1 ends at A1Pos6, A3 at
    // A3Pos11. Master frames' tiles get two only above ten tiles: B2 has ten and ends at B2Tile9,
    // B3 has fourteen and starts at B3Tile00.
    static inline Element *note3Door1, *note3Door0, *note3Door2, *note3, *viaOverlook0, *I0Frame, *I0Column2,
        *I0Column1, *I0Column0, *camBeach, *camOverlook, *island3, *island2, *camI1Cinema2, *camB2Cinema, *viaPortal0,
        *PuzzleSlabB3Hint, *rimPlaced, *particleEmpty2, *B3Frame, *B3Lock, *B3Mover, *B3Col3, *B3Pos24, *B3Pos25,
        *B3Pos26, *B3Pos27, *B3Pos28, *B3Col1, *B3Pos18, *B3Pos17, *B3Pos16, *B3Pos15, *B3Pos14, *B3Col2, *B3Pos23,
        *B3Pos22, *B3Pos21, *B3Pos20, *B3Pos19, *B3Col0, *B3Col0Master, *B3Pos12, *B3Pos09, *B3Pos05, *B3Pos01,
        *B3Pos02, *B3Pos06, *B3Pos10, *B3Pos07, *B3Pos03, *B3Pos00, *B3Pos04, *B3Pos08, *B3Pos11, *B3Pos13, *B3Tile09,
        *B3Tile10, *B3Tile06, *B3Tile12, *B3Tile02, *B3Tile07, *B3Tile13, *B3Tile01, *B3Tile05, *B3Tile03, *B3Tile11,
        *B3Tile08, *B3Tile04, *B3Tile00, *B3Pipe, *pipe1Pickup, *viaB3Cross0, *viaB3Cross1, *zoomB3CrossLadder,
        *island1Ladder, *camB3, *camB3Cross, *camIsland2Pipe, *zoomB3Cross, *zoomIsland2Pipe, *zoomB3, *I3PipeTarget,
        *barrel24, *barrel24_0, *barrel24_1A, *barrel24_2A, *barrel24_3A, *barrel24_7, *barrel24_8A, *zoomPortal,
        *Ladder0Frame, *Ladder0, *island1, *camI1Cinema1, *camB1Cinema, *particleEmpty1, *B1Frame, *B1Col0,
        *B1Col0Master, *B1Pos04, *B1Pos01, *B1Pos02, *B1Pos00, *B1Pos05, *B1Pos03, *B1Tile1, *B1Tile4, *B1Tile2,
        *B1Tile5, *B1Tile3, *B1Tile0, *B1Mover, *B1Col1, *B1Pos08, *B1Pos07, *B1Pos06, *B1Col2, *B1Pos11, *B1Pos10,
        *B1Pos09, *B2Frame, *B2Lock, *B2Col0, *B2Col0Master, *B2Pos04, *B2Pos09, *B2Pos07, *B2Pos00, *B2Pos03, *B2Pos06,
        *B2Pos02, *B2Pos01, *B2Pos05, *B2Pos08, *B2Mover, *B2Col2, *B2Pos14, *B2Pos15, *B2Pos16, *B2Pos17, *B2Col1,
        *B2Pos10, *B2Pos11, *B2Pos12, *B2Pos13, *B2Col3, *B2Pos21, *B2Pos20, *B2Pos19, *B2Pos18, *B2Tile0, *B2Tile1,
        *B2Tile2, *B2Tile3, *B2Tile4, *B2Tile5, *B2Tile6, *B2Tile7, *B2Tile8, *B2Tile9, *camI3, *zoomI3, *viaB1Cross1,
        *zoomB1CrossLadder, *zoomB2, *zoomIsland1Pipe, *zoomB1, *camB1Cross, *camB2Cross, *camB1, *camIsland1Pipe,
        *zoomB2Cross, *zoomB1Cross, *island0Ladder, *RoomI3, *PuzzleSlabInsidei3, *PortalKeyPickup, *I3Frame,
        *I3Button1, *I3Button3, *I3Button5, *I3Button4, *I3Button2, *I3HideL, *I3HideR, *I3Hide, *I3Handle, *I3Button0,
        *I3Door, *viaB1Cross0, *pipe1Base, *pipe1Placed, *PuzzleSlabHintB2, *note2, *note2Plank, *barrel14, *barrel14_0,
        *note1, *barrel14_1A, *barrel14_2A, *barrel14_2B, *barrel14_3A, *barrel14_3B, *barrel14_7, *barrel14_8A,
        *barrel14_9B, *barrel23, *barrel23_0, *barrel23_1A, *barrel23_2A, *barrel23_3A, *barrel23_7, *barrel23_8A,
        *camB2, *pipe1Target, *island0, *camI1Cinema0, *camA2Cinema, *camA1Cinema, *pipe0Target, *particleEmpty0,
        *A1Frame, *A1Col2, *A1Pos4, *A1Pos5, *A1Pos6, *A1Tile1, *A1Col0, *A1Pos2, *A1Pos1, *A1Pos0, *A1Tile0, *A1Col1,
        *A1Pos3, *A3Frame, *A3Pipe, *pipe0Pickup, *A3Lock, *A3Col2, *A3Pos11, *A3Pos08, *A3Pos09, *A3Pos10, *A3Col0,
        *A3Pos03, *A3Pos02, *A3Pos01, *A3Pos00, *A3Col1, *A3Pos07, *A3Pos06, *A3Pos05, *A3Pos04, *A3Tile2, *A3Tile0,
        *A3Tile1, *camI1, *camI2, *zoomI1, *zoomI2, *viaA1Cross0, *viaA1Cross1, *zoomA1CrossLadder, *roomI1, *I1Frame,
        *I1FrameRotator, *I1Tile0, *I1Tile2, *I1Tile3, *I1Tile8, *I1Tile9, *I1Tile7, *I1Tile6, *I1Tile1, *I1Tile5,
        *I1Tile4, *I1Handle, *pipe0Placed, *pipe0Base, *camIsland0Pipe, *camA3, *camA2, *camA1, *camA3Cross,
        *camA1Cross, *zoomA3, *zoomIsland0Pipe, *zoomA2, *zoomA1, *zoomA3Cross, *zoomA1Cross, *roomI2,
        *PuzzleSlabInsideI2, *rimPickup, *I2Frame, *I2Tile05, *I2Tile10, *I2Tile15, *I2Tile20, *I2Tile21, *I2Tile16,
        *I2Tile12, *I2Tile22, *I2Tile17, *I2Tile11, *I2Tile06, *I2Tile07, *I2Tile08, *I2Tile13, *I2Tile18, *I2Tile23,
        *I2Tile24, *I2Tile19, *I2Tile14, *I2Tile09, *I2Tile04, *I2Tile03, *I2Tile02, *I2Tile01, *I2Tile00,
        *InteriorExtraWalls, *PottedPlant1, *PottedPlant2, *PottedPlant3, *RoomSmallRoof, *barrel12, *barrel12_0,
        *barrel12_1A, *barrel12_2A, *barrel12_2B, *barrel12_3A, *barrel12_3B, *barrel12_7, *barrel12_8A, *barrel12_9B,
        *barrel13, *barrel13_0, *barrel13_1A, *barrel13_2A, *barrel13_2B, *barrel13_3A, *barrel13_3B, *barrel13_7,
        *barrel13_8A, *barrel13_9B, *barrel22, *barrel22_0, *barrel22_1A, *barrel22_2A, *barrel22_3A, *barrel22_7,
        *barrel22_8A, *A2Frame, *A2Lock, *A2Col1, *A2Pos3, *A2Pos4, *A2Pos5, *A2Col0, *A2Pos0, *A2Pos1, *A2Pos2,
        *A2Col2, *A2Pos8, *A2Pos7, *A2Pos6, *A2Tile1, *A2Tile0, *zoomOverlook, *zoomBeach, *Plane, *camMain, *Portal,
        *viaPortal1, *camPortal, *camThroughPortal, *PortalEnergy, *PortalKeyPlaced, *PortalKeyTarget, *water,
        *BGCliff1, *BGCliff2, *BGCliff3, *StoneCliff_1, *StoneCliff_2, *BeachStart, *NaturalStep, *barrel11,
        *barrel11_0, *barrel11_1A, *barrel11_2A, *barrel11_2B, *barrel11_3A, *barrel11_3B, *barrel11_7, *barrel11_8A,
        *barrel11_9B, *barrel21, *barrel21_0, *barrel21_1A, *barrel21_2A, *barrel21_3A, *barrel21_7, *barrel21_8A;
    // Numbers in names are not uniform indices: the cliffs and plants count from 1, and the
    // barrels run 11 to 14 and 21 to 24. In the B frames Col0 is the master, so B1Col1 is built
    // from columnIndex[0] and B1Col2 from columnIndex[1], one off from the A frames, where A1Col0
    // is built from columnIndex[0]. PuzzleSlabInsideIList and PuzzleSlabInsideiList are distinct
    // members that differ by one letter's case, as do the slabs I2 and i3.
    static inline ElementList A1ColList, A1PosList, A1TileList, A2ColList, A2PosList, A2TileList, A3ColList, A3PosList,
        A3TileList, B1ColList, B1PosList, B1TileList, B2ColList, B2PosList, B2TileList, B3ColList, B3PosList,
        B3TileList, I0ColumnList, I1TileList, I2TileList, I3ButtonList, islandList, camAList, camBList, camIList,
        camI1CinemaList, zoomAList, zoomBList, zoomIList, viaA1CrossList, viaB1CrossList, viaB3CrossList,
        viaOverlookList, viaPortalList, roomIList, RoomIList, PuzzleSlabInsideIList, PuzzleSlabInsideiList,
        PuzzleSlabHintBList, LadderList, noteList, note3DoorList, particleEmptyList, barrelList, barrel11_List,
        barrel12_List, barrel13_List, barrel14_List, barrel21_List, barrel22_List, barrel23_List, barrel24_List,
        BGCliffList, StoneCliff_List, PottedPlantList;

    // Only declared here, so it needs exactly one definition in a source file. The scene builder
    // passes it to the Scene before it places the first object.
    static const Bindings bindings;

    // Static, so a call is settled by the class it names: a function of the same name in a derived
    // class hides this one and does not override it.
    static void initLevel();
    // A list filled with copies of the element pointers must be filled after those pointers are
    // set: copied earlier they are null, and a later assignment to the member does not reach the
    // copy.
    static void buildLists();
};

} // namespace tolvane
