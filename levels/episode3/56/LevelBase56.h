/*
 * Holds the level's scene objects as static pointers, together with lists of the numbered ones and
 * a table that ties paths to the fields. Being static, they exist once for the whole program, and
 * Level56 uses them by plain name through inheritance. The pointers start out null and the lists
 * empty, so the set-up has to run before any of them is used. Level56 also reaches the board cells
 * through the table, by names it puts together at run time, so renaming an object takes more than
 * changing the uses that the compiler can find.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 56, in the order of its save, and their numbered families as lists.
class LevelBase56 : public LevelBase {
public:
    // The names of the board cells follow a pattern that Level56::cellLabel builds: empP, the
    // board's number and the cell's label for an anchor, and p, number, label and Select for its
    // tap target. Gaps in the S numbers are the blocked cells: board 4 has no S7, S9, S17 or S19,
    // and has X1 to X4 in their place. Turning a free cell into a blocked one in a layout
    // therefore calls for other objects here. The MovableBase objects match the cubes in the
    // layouts, 4, 6, 8 and 13 for boards 1 to 4.
    static inline Element *note1, *note2Move, *note2Mover, *Plane, *pot12, *pot12_3, *pot12_2, *pot12_1, *pot7, *pot7_3,
        *pot7_2, *pot7_1, *debris2, *debris1, *goPortalZoom, *camPortal, *camPortVia, *dropDownZoom, *camSunkenVia,
        *camP4, *empPuzzles2, *doorTemple, *p4Hint, *p4HintG1N1, *p4HintG3N4, *p4HintG3N3, *p4HintG3N2, *p4HintG3N1,
        *p4Board, *p4X4Select, *empP4X4, *p4X3Select, *empP4X3, *p4X2Select, *empP4X2, *p4X1Select, *empP4X1,
        *p4MovableBase5, *p4Movable5, *p4L5Right, *p4L5Up, *p4L5Left, *p4L5Down, *p4MovableBase4, *p4Movable4,
        *p4L4Down, *p4L4Left, *p4L4Up, *p4L4Right, *p4MovableBase3, *p4Movable3, *p4L3Right, *p4L3Up, *p4L3Left,
        *p4L3Down, *p4MovableBase2, *p4Movable2, *p4L2Down, *p4L2Left, *p4L2Up, *p4L2Right, *p4MovableBase1,
        *p4Movable1, *p4L1Right, *p4L1Up, *p4L1Left, *p4L1Down, *p4MovableBase8, *p4Movable8, *p4L8Down, *p4L8Left,
        *p4L8Up, *p4L8Right, *p4MovableBase7, *p4Movable7, *p4L7Right, *p4L7Up, *p4L7Left, *p4L7Down, *p4MovableBase6,
        *p4L6Down, *p4L6Left, *p4L6Up, *p4L6Right, *p4Movable6, *p4MovableBase13, *p4Movable13, *p4L13Right, *p4L13Up,
        *p4L13Left, *p4L13Down, *p4MovableBase12, *p4Movable12, *p4L12Down, *p4L12Left, *p4L12Up, *p4L12Right,
        *p4MovableBase11, *p4Movable11, *p4L11Right, *p4L11Up, *p4L11Left, *p4L11Down, *p4MovableBase10, *p4Movable10,
        *p4L10Down, *p4L10Left, *p4L10Up, *p4L10Right, *empP4S16, *empP4S18, *empP4S20, *empP4S15, *empP4S14, *empP4S13,
        *empP4S12, *empP4S11, *empP4S10, *empP4S8, *empP4S6, *empP4S1, *empP4S2, *empP4S3, *empP4S4, *empP4S5,
        *empP4S25, *empP4S24, *empP4S23, *empP4S22, *p4S25Select, *p4S24Select, *p4S23Select, *p4S22Select,
        *p4S20Select, *p4S18Select, *p4S16Select, *p4S11Select, *p4S12Select, *p4S13Select, *p4S14Select, *p4S15Select,
        *p4S10Select, *p4S8Select, *p4S5Select, *p4S6Select, *p4S4Select, *p4S3Select, *p4S2Select, *p4S1Select,
        *p4MovableBase9, *p4L9Right, *p4L9Up, *p4L9Left, *p4L9Down, *p4Movable9, *p4S21Select, *empP4S21,
        *camPortalFinish, *portalKeyPlace, *empTemple, *BezierCurve, *empBoat, *boat, *oarsMove, *camBoat, *oar,
        *oarPlaced, *door1Zoom, *beforeDoor1Zoom, *afterBarrelZoom, *goInShipZoom, *empShip, *floater2, *floater1,
        *barrelfloat, *Cylinder, *empPuzzles, *wheelHolder, *note3Hider, *note3, *forkZoom, *doorPlanks, *keyPlaced,
        *keyPlaceZoom, *camDeckRightKey, *camLookDoor1Puzzle, *camRotateBarrel, *camBarrelVia, *camBarrelLook,
        *orangeMover, *greenMover, *redMover, *yellowMover, *camLaddersVia2, *camLaddersVia1, *laddersRemove,
        *laddersDropper, *camP3, *p3Board, *p3MovableBase1, *p3L1Left, *p3L1Down, *p3L1Right, *p3L1Up, *p3Movable1,
        *p3MovableBase2, *p3L2Up, *p3L2Right, *p3L2Down, *p3L2Left, *p3Movable2, *p3MovableBase3, *p3L3Left, *p3L3Down,
        *p3L3Right, *p3L3Up, *p3Movable3, *p3MovableBase4, *p3L4Up, *p3L4Right, *p3L4Down, *p3L4Left, *p3Movable4,
        *p3MovableBase8, *p3L8Left, *p3L8Down, *p3L8Right, *p3L8Up, *p3Movable8, *p3MovableBase7, *p3L7Up, *p3L7Right,
        *p3L7Down, *p3L7Left, *p3Movable7, *p3MovableBase6, *p3L6Left, *p3L6Down, *p3L6Right, *p3L6Up, *p3Movable6,
        *empP3S13, *p3S13Select, *p3S14Select, *empP3S14, *empP3S16, *p3S16Select, *empP3S15, *p3S15Select,
        *p3S11Select, *empP3S11, *p3S12Select, *empP3S12, *empP3S10, *p3S10Select, *p3S9Select, *empP3S9, *empP3S5,
        *p3S5Select, *p3S6Select, *empP3S6, *empP3S8, *p3S8Select, *empP3S7, *p3S7Select, *p3S3Select, *empP3S3,
        *p3S4Select, *empP3S4, *empP3S2, *p3S2Select, *p3S1Select, *empP3S1, *p3MovableBase5, *p3L5Up, *p3L5Right,
        *p3L5Down, *p3L5Left, *p3Movable5, *camTopVia2, *camTopVia1, *camLaddersBottom, *camTopLeft, *camTopRight,
        *p2Door, *p2Hint, *p2HintG1N3, *p2HintG1N2, *p2HintG1N1, *p2HintG3N1, *p2Board, *p2X7Select, *empP2X7,
        *p2X6Select, *empP2X6, *p2X5Select, *empP2X5, *p2X4Select, *empP2X4, *p2X3Select, *empP2X3, *p2X2Select,
        *empP2X2, *p2X1Select, *empP2X1, *p2MovableBase6, *p2Movable6, *p2L6Right, *p2L6Up, *p2L6Left, *p2L6Down,
        *p2MovableBase5, *p2Movable5, *p2L5Right, *p2L5Up, *p2L5Left, *p2L5Down, *p2MovableBase4, *p2L4Down, *p2L4Left,
        *p2L4Up, *p2L4Right, *p2Movable4, *p2MovableBase3, *p2Movable3, *p2L3Down, *p2L3Left, *p2L3Up, *p2L3Right,
        *p2MovableBase2, *p2Movable2, *p2L2Right, *p2L2Up, *p2L2Left, *p2L2Down, *empP2S16, *p2S16Select, *p2S13Select,
        *empP2S13, *empP2S12, *p2S12Select, *p2S9Select, *empP2S9, *empP2S8, *p2S8Select, *p2S7Select, *empP2S7,
        *empP2S3, *p2S3Select, *p2S2Select, *empP2S2, *empP2S1, *p2S1Select, *p2MovableBase1, *p2L1Down, *p2L1Left,
        *p2L1Up, *p2L1Right, *p2Movable1, *p2Zoom, *camP2, *mastZoom, *wheelZoom, *wheel, *camWheel, *upFirstLeftZoom,
        *upFirstRightZoom, *shipUpper2Zoom, *camDeckRight, *camDeckLeft, *camChest, *shipUpperZoom, *camShipDeck,
        *chestBase, *empChestTop, *chestTop, *chestHandlePull, *camLowerDeck, *camShipDeckVia2, *camShipDeckVia1,
        *shipDeckZoom, *chestZoom, *door, *p1Board, *p1MovableBase2, *p1Movable2, *p1L2Down, *p1L2Left, *p1L2Up,
        *p1L2Right, *p1MovableBase1, *p1L1Right, *p1L1Up, *p1L1Left, *p1L1Down, *p1Movable1, *p1MovableBase4,
        *p1Movable4, *p1L4Down, *p1L4Left, *p1L4Up, *p1L4Right, *p1S9Select, *empP1S9, *empP1S8, *p1S8Select,
        *p1S7Select, *empP1S7, *empP1S4, *p1S4Select, *p1S5Select, *empP1S5, *empP1S6, *p1S6Select, *p1S3Select,
        *empP1S3, *empP1S2, *p1S2Select, *p1S1Select, *empP1S1, *p1MovableBase3, *p1L3Right, *p1L3Up, *p1L3Left,
        *p1L3Down, *p1Movable3, *p1Hint, *p1HintG2N2, *p1HintG2N1, *camDoor1Puzzle, *camIn1Via, *item_key, *p3Hint,
        *p3HintG2N2, *p3HintG2N1, *p3HintG4N1, *sunken1Zoom, *camSunken1, *boardsZoom, *camBoards, *portalGate, *zadnji,
        *pot2, *pot2_1, *pot2_2, *pot2_3, *pot3, *pot3_1, *pot3_2, *pot3_3, *pot47, *pot47_1, *pot47_2, *pot47_3, *pot5,
        *pot5_1, *pot5_2, *pot5_3, *pot6, *pot6_1, *pot6_2, *pot6_3, *pot6_4, *note2, *item_portalKey, *portalKeyPlaced;

    // Level56 depends on the MovableBase and Movable lists of the four boards: cubesOf and dialsOf
    // pick them by number, buildBoards hands both to the puzzle, and initSounds walks the first
    // kind to give every cube its sound. A list that is still empty raises no error there; the
    // loop just does nothing and the cubes stay without that sound. The lists therefore have to be
    // filled before initState and initSounds run.
    static inline ElementList p2HintG1NList, p3MovableBaseList, empPuzzlesList, p1HintG2NList, pot5_List, camPList,
        empP4SList, empP2SList, p3MovableList, p1MovableBaseList, potList, camShipDeckViaList, camLaddersViaList,
        p4HintG3NList, empP2XList, empP3SList, p2MovableBaseList, p2MovableList, pot47_List, floaterList, pot6_List,
        camSunkenList, pot2_List, debrisList, p4MovableList, pot3_List, noteList, empP4XList, pot7_List, p4HintG1NList,
        p3HintG4NList, camTopViaList, pot12_List, empP1SList, p3HintG2NList, p4MovableBaseList, p2HintG3NList,
        p1MovableList;

    // Each entry pairs a path with the address of one of the pointers above, so a lookup gives
    // whatever the pointer holds at that moment, and null if it has not been set yet.
    // Level56::bound searches the entries in order by the part after the last dot, which makes
    // both the order and the uniqueness of those last parts matter. It is only declared here and,
    // not being inline, needs exactly one definition in a source file.
    static const Bindings bindings;

    // Level56::init calls this before anything else, and makes no call of its own to buildLists.
    // Both the pointers and the lists must therefore be ready when this returns: the next steps
    // set camera types, hide objects, and build the boards from the lists. Since the lists are
    // made from the fields as they are at that moment, the fields have to be set first; lists
    // built earlier would gather null pointers.
    static void initLevel();
    /// The numbered families, from the fields as they stand.
    static void buildLists();
};

} // namespace tolvane
