/*
 * Ties the scene's object names to the static pointers that the level's code works with. The table
 * pairs each path with the address of a pointer, and `initLevel` hands it to `registerElements`
 * before grouping the pointers into lists. `buildLevelScene<4>` passes the same table to its
 * `Scene`, so both sides share one set of names. A renamed object therefore has to change here and
 * in Scene4.cpp together.
 */
#include "levels/episode1/4/LevelBase4.h"

namespace tolvane {

// The entries hold the addresses of the pointers, not their values, so the table can be a
// compile-time constant while the pointers themselves are still null.
const Bindings LevelBase4::bindings = [] {
    // The strings must match the scene's own spelling, as in `empNoteReciver`. A dot leads from a
    // parent to its child, but not every nested object is bound that way: `leverOne` is placed on
    // `symbol` and still goes by its bare name.
    static constexpr Binding table[] = {
        {"camBallVia", &camBallVia},
        {"empNoteReciver", &empNoteReciver},
        {"empNoteReciver.noteThing", &noteThing},
        {"empNoteReciver.noteTarget", &noteTarget},
        {"empNoteReciver.noteMiddle", &noteMiddle},
        {"camActionFlap", &camActionFlap},
        {"note3", &note3},
        {"Cube", &Cube},
        {"note2", &note2},
        {"smallMiddle", &smallMiddle},
        {"bigMiddle", &bigMiddle},
        {"bigTarget", &bigTarget},
        {"ladders", &ladders},
        {"camUpVia2", &camUpVia2},
        {"camUpVia0", &camUpVia0},
        {"camActionBox", &camActionBox},
        {"camUpVia1", &camUpVia1},
        {"overBridgeZoom", &overBridgeZoom},
        {"camBridge", &camBridge},
        {"smallTarget", &smallTarget},
        {"puzzleZoom", &puzzleZoom},
        {"item_puzzlePieceFour", &item_puzzlePieceFour},
        {"item_puzzlePieceOne", &item_puzzlePieceOne},
        {"thing", &thing},
        {"movingWall", &movingWall},
        {"Empty", &Empty},
        {"camLevers", &camLevers},
        {"leversZoom", &leversZoom},
        {"flap", &flap},
        {"leverTwo", &leverTwo},
        {"leverOne", &leverOne},
        {"symbol", &symbol},
        {"leverThree", &leverThree},
        {"leverFour", &leverFour},
        {"leverFive", &leverFive},
        {"item_puzzlePieceThree", &item_puzzlePieceThree},
        {"boxZoom", &boxZoom},
        {"returnZoom", &returnZoom},
        {"ssss", &ssss},
        {"box", &box},
        {"item_puzzlePieceTwo", &item_puzzlePieceTwo},
        {"bridgeLevers", &bridgeLevers},
        {"leversCover", &leversCover},
        {"leversCover.cube", &leversCoverCube},
        {"camBox", &camBox},
        {"Cylinder", &Cylinder},
        {"floorInner8", &floorInner8},
        {"camChest", &camChest},
        {"chestZoom", &chestZoom},
        {"camPuzzle", &camPuzzle},
        {"puzzlePlacement", &puzzlePlacement},
        {"camUp", &camUp},
        {"stairsZoom", &stairsZoom},
        {"camLeft", &camLeft},
        {"leftZoom", &leftZoom},
        {"camBallSelect", &camBallSelect},
        {"smallBallSelectZoom", &smallBallSelectZoom},
        {"bigBallSelectZoom", &bigBallSelectZoom},
        {"camMain", &camMain},
        {"smallBall", &smallBall},
        {"smallBall.camSmallBall", &camSmallBall},
        {"smallBall.smallBallLaser", &smallBallLaser},
        {"camMenu", &camMenu},
        {"bigBall", &bigBall},
        {"bigBall.camBigBall", &camBigBall},
        {"bigBall.bigBallLaser", &bigBallLaser},
        {"bridge", &bridge},
        {"puzzlePieceThreePlacement", &puzzlePieceThreePlacement},
        {"puzzlePieceOnePlacement", &puzzlePieceOnePlacement},
        {"puzzlePieceTwoPlacement", &puzzlePieceTwoPlacement},
        {"puzzlePieceFourPlacement", &puzzlePieceFourPlacement},
        {"doorPanel", &doorPanel},
        {"item_chestKeyWall", &item_chestKeyWall},
        {"portalGate", &portalGate},
        {"portalGate.camThroughPortal", &camThroughPortal},
        {"portalGate.chestKey", &chestKey},
        {"portalGate.placeKey", &placeKey},
        {"portalGate.portal", &portal},
        {"portalGate.portalEnergy", &portalEnergy},
        {"note1", &note1},
        {"pot20", &pot20},
        {"pot20.pot20_1", &pot20_1},
        {"pot20.pot20_2", &pot20_2},
        {"pot20.pot20_3", &pot20_3},
        {"pot26", &pot26},
        {"pot26.pot26_1", &pot26_1},
        {"pot26.pot26_2", &pot26_2},
        {"pot26.pot26_3", &pot26_3},
        {"pot28", &pot28},
        {"pot28.po28_3", &po28_3},
        {"pot28.pot28_1", &pot28_1},
        {"pot28.pot28_2", &pot28_2},
        {"pot28.pot28_4", &pot28_4},
        {"pot23", &pot23},
        {"pot23.pot23_1", &pot23_1},
        {"pot23.pot23_2", &pot23_2},
        {"pot23.pot23_3", &pot23_3},
        {"pot23.pot23_4", &pot23_4},
        {"pot5", &pot5},
        {"pot5.pot5_1", &pot5_1},
        {"pot5.pot5_2", &pot5_2},
        {"pot5.pot5_3", &pot5_3},
        {"pot5.pot5_4", &pot5_4},
        {"pot9", &pot9},
        {"pot9.pot9_1", &pot9_1},
        {"pot9.pot9_2", &pot9_2},
        {"pot9.pot9_3", &pot9_3},
    };
    // The array is static, so it outlives this lambda and anything that refers to its rows stays
    // valid.
    return Bindings(table);
}();

// Registration comes first because the lists are built from what the pointers hold at that moment,
// and they start out null. Each list is assigned whole, not appended to.
void LevelBase4::initLevel() {
    registerElements(bindings);
    // A position is not a piece's number: the third entry here is `pot28_4`, since `po28_3` goes
    // into `po28_List` under its own prefix.
    pot28_List = {pot28_1, pot28_2, pot28_4};
    pot26_List = {pot26_1, pot26_2, pot26_3};
    // A family of one: `floorInner8` sits at index 0, not 8.
    floorInnerList = {floorInner8};
    pot20_List = {pot20_1, pot20_2, pot20_3};
    pot23_List = {pot23_1, pot23_2, pot23_3, pot23_4};
    // Numbered from zero, so here the index equals the suffix.
    camUpViaList = {camUpVia0, camUpVia1, camUpVia2};
    // Only the whole pots, by rising number: index 0 is `pot5` and index 5 is `pot28`. Their
    // pieces are in the lists named after each pot.
    potList = {pot5, pot9, pot20, pot23, pot26, pot28};
    po28_List = {po28_3};
    pot5_List = {pot5_1, pot5_2, pot5_3, pot5_4};
    pot9_List = {pot9_1, pot9_2, pot9_3};
    // The index is one less than the note's number, so `note3` is at 2.
    noteList = {note1, note2, note3};
}

} // namespace tolvane
