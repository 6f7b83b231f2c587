/*
 * Ties the names of level 36's scene objects to the static pointers through which code reaches
 * them, then gathers numbered objects into lists. The table pairs each dotted path with the
 * address of one pointer, so it can be built while the pointers are still null. At level start
 * initLevel hands that table over for registration and afterwards builds the lists from the
 * pointers themselves. The scene builder is given the same table, so names and pointers have to
 * agree on both sides.
 */
#include "levels/episode2/36/LevelBase36.h"

namespace tolvane {

// In each path the part after the last dot is the pointer's own name, and the part before it is a
// parent whose row comes earlier: empti75, then empti75.empButtonsWheel, then its g1. The scene
// builder places objects by that last part alone, so a rename has to be made there too.
const Bindings LevelBase36::bindings = [] {
    // The board's buttons are bound in the order in which their names sort, g1, g10 to g19, g2 and so on, and the
    // pillars one, three, two; the save keeps both.
    static constexpr Binding table[] = {
        {"camMiddleCircleAction", &camMiddleCircleAction},
        {"empti75", &empti75},
        {"empti75.empButtonsWheel", &empButtonsWheel},
        {"empti75.empButtonsWheel.g1", &g1},
        {"empti75.empButtonsWheel.g10", &g10},
        {"empti75.empButtonsWheel.g11", &g11},
        {"empti75.empButtonsWheel.g12", &g12},
        {"empti75.empButtonsWheel.g13", &g13},
        {"empti75.empButtonsWheel.g14", &g14},
        {"empti75.empButtonsWheel.g15", &g15},
        {"empti75.empButtonsWheel.g16", &g16},
        {"empti75.empButtonsWheel.g17", &g17},
        {"empti75.empButtonsWheel.g18", &g18},
        {"empti75.empButtonsWheel.g19", &g19},
        {"empti75.empButtonsWheel.g2", &g2},
        {"empti75.empButtonsWheel.g20", &g20},
        {"empti75.empButtonsWheel.g21", &g21},
        {"empti75.empButtonsWheel.g22", &g22},
        {"empti75.empButtonsWheel.g23", &g23},
        {"empti75.empButtonsWheel.g24", &g24},
        {"empti75.empButtonsWheel.g25", &g25},
        {"empti75.empButtonsWheel.g3", &g3},
        {"empti75.empButtonsWheel.g4", &g4},
        {"empti75.empButtonsWheel.g5", &g5},
        {"empti75.empButtonsWheel.g6", &g6},
        {"empti75.empButtonsWheel.g7", &g7},
        {"empti75.empButtonsWheel.g8", &g8},
        {"empti75.empButtonsWheel.g9", &g9},
        {"empti75.empButtonsWheel.leverWheel", &leverWheel},
        {"empti75.empButtonsWheel.stand", &stand},
        {"camActionNote3", &camActionNote3},
        {"Empty99", &Empty99},
        {"Empty99.empHint", &empHint},
        {"Empty99.empHint.item_puzzlePieceOne", &item_puzzlePieceOne},
        {"pot33", &pot33},
        {"pot33.pot33_3", &pot33_3},
        {"pot33.pot33_2", &pot33_2},
        {"pot33.pot33_1", &pot33_1},
        {"note3Lid", &note3Lid},
        {"note2", &note2},
        {"item_portalKey", &item_portalKey},
        {"h3", &h3},
        {"h2", &h2},
        {"h1", &h1},
        {"boardZoom", &boardZoom},
        {"camBoard", &camBoard},
        {"Cube", &Cube},
        {"camLeftCircleAction", &camLeftCircleAction},
        {"camLeftCircle", &camLeftCircle},
        {"camLeftCircleZoom", &camLeftCircleZoom},
        {"camMain", &camMain},
        {"camMiddle", &camMiddle},
        {"camMiddleCircle", &camMiddleCircle},
        {"camMiddleCircleZoom", &camMiddleCircleZoom},
        {"camPortal", &camPortal},
        {"camPortalFinish", &camPortalFinish},
        {"camRightCircle", &camRightCircle},
        {"camRightCircleZoom", &camRightCircleZoom},
        {"Cylinder", &Cylinder},
        {"empButtonsWheelHolder", &empButtonsWheelHolder},
        {"empButtonsWheelHolder.aaaaaa", &aaaaaa},
        {"empButtonsWheelHolder.puzzleLid", &puzzleLid},
        {"empCircleCover", &empCircleCover},
        {"empCircleCover.circleCover", &circleCover},
        {"empFourLeverPuzzle", &empFourLeverPuzzle},
        {"empFourLeverPuzzle.handleOne", &handleOne},
        {"empFourLeverPuzzle.handleTwo", &handleTwo},
        {"empGateKeyLid", &empGateKeyLid},
        {"empGateKeyLid.gateKeyLid", &gateKeyLid},
        {"empHandleThree", &empHandleThree},
        {"empHandleThree.handleThree", &handleThree},
        {"empHintGround", &empHintGround},
        {"empLeverSingle", &empLeverSingle},
        {"empLeverSingle.item_portalKeyFw", &item_portalKeyFw},
        {"empLeverSingle.handle", &handle},
        {"empLeverSingle.handleFw", &handleFw},
        {"empPillars", &empPillars},
        {"empPillars.handleOnePillar", &handleOnePillar},
        {"empPillars.handleThreePillar", &handleThreePillar},
        {"empPillars.handleTwoPillar", &handleTwoPillar},
        {"middleZoom", &middleZoom},
        {"PaintGrass1", &PaintGrass1},
        {"portalZoom", &portalZoom},
        {"puzzlePieceOnePlacement", &puzzlePieceOnePlacement},
        {"portalKeyHit", &portalKeyHit},
        {"item_portalKeyPlaced", &item_portalKeyPlaced},
        {"Portal", &Portal},
        {"prednji", &prednji},
        {"zadnji", &zadnji},
        {"note1", &note1},
        {"note3", &note3},
        {"pot29", &pot29},
        {"pot29.pot29_1", &pot29_1},
        {"pot29.pot29_2", &pot29_2},
        {"pot29.pot29_3", &pot29_3},
        {"pot45", &pot45},
        {"pot45.pot45_1", &pot45_1},
        {"pot45.pot45_2", &pot45_2},
        {"pot45.pot45_3", &pot45_3},
        {"puzzlePieceOnePickup", &puzzlePieceOnePickup},
    };
    // The table is static, so its rows outlive this lambda, whether or not the result goes on
    // referring to them.
    return Bindings(table);
}();

// Each list is assigned whole, not appended to, so a repeated call does not add duplicates.
void LevelBase36::initLevel() {
    // This has to come before the lists: the table holds the addresses of the pointers, while the
    // lists below read their values, which start out null.
    registerElements(bindings);
    // The lists run by number, whatever the row order in the table, so entry 0 is note1 although
    // note2 is bound first.
    noteList = {note1, note2, note3};
    pot45_List = {pot45_1, pot45_2, pot45_3};
    // Holds the three whole pots; the pieces of each, such as pot45_1 to pot45_3, are in that
    // pot's own list.
    potList = {pot29, pot33, pot45};
    // Numeric order matters here, because the scene puts button g(i + 1) in cell i of its five by
    // five grid. Cell 9 is therefore g10, which is entry 9 here but the second button in the
    // table. Copying the table's order would make the index point at the wrong button.
    gList = {g1,  g2,  g3,  g4,  g5,  g6,  g7,  g8,  g9,  g10, g11, g12, g13,
             g14, g15, g16, g17, g18, g19, g20, g21, g22, g23, g24, g25};
    hList = {h1, h2, h3};
    PaintGrassList = {PaintGrass1};
    pot29_List = {pot29_1, pot29_2, pot29_3};
    EmptyList = {Empty99};
    emptiList = {empti75};
    // The table binds these pieces from 3 down to 1; the list turns them round, so entry 0 is
    // pot33_1.
    pot33_List = {pot33_1, pot33_2, pot33_3};
    camActionNoteList = {camActionNote3};
}

} // namespace tolvane
