/*
 * Holds the handles through which level 17 reaches its scene, as static members that exist once
 * for the whole program and need no level object. The pointers have no initializer, so they are
 * null until something assigns them, and whatever is assigned stays until it is overwritten. The
 * derived Level17 uses them by plain name in its tables. Its beam links keep references to the
 * pointers and so see a later assignment, while its list of board cameras copies the pointers when
 * called and must be asked for only after they are set.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 17, and their numbered families as lists.
class LevelBase17 : public LevelBase {
public:
    // The order here is not the number order, and gaps in the numbers carry meaning. On knight
    // boards the number after "o" or "Glow" is the square: k2o4, k2o6 and k2o14 are absent because
    // the second board plan lacks squares 4, 6 and 14. Camera numbers do not follow board numbers:
    // board k2 is played from camChessPuzzle4 and k4 from camChessPuzzle2. Of the stepping stones,
    // step1r1, step2r2, step3r1 and step4r3 have no "piece" elements; they are the carrying stones
    // 0, 1, 0, 2 counted from 0. The timed boards are p1, p2, p3 and p5; there is no p4.
    static inline Element *note3, *camNote, *targetNote, *targetNoteActive, *step2r3Area, *k1Glow10, *note2,
        *k2EmptyParent, *k2Target2Inactive, *k2Target4Inactive, *k2Target3Inactive, *k2Target2, *k2Target4, *k2Target1,
        *k4Distraction5, *k4Distraction4, *k4Distraction6, *k2Target3, *k2o9, *k2o8, *k2o7, *k2o5, *k2o3, *k2Glow20,
        *k2o20, *k2o2, *k2Glow1, *k2Glow19, *k2o19, *k2Glow18, *k2o18, *k2Glow17, *k2o17, *k2Glow16, *k2o16, *k2Glow15,
        *k2o15, *k2Glow13, *k2o13, *k2Glow12, *k2o12, *k2Glow11, *k2o11, *k2Glow10, *k2o10, *k2o1, *k2, *k2Lid,
        *k2Glow7, *k2Glow8, *k2Glow9, *k2Glow2, *k2Glow3, *k2Glow5, *k4EmptyParent, *k4Target5Inactive,
        *k4Target4Inactive, *k4Target2Inactive, *k4Target3Inactive, *k4Target3, *k4Target1, *k4Target2, *k4Target4,
        *flap, *k4o7, *k4Glow7, *k4Target5, *k4Glow9, *k4o9, *k4Glow8, *k4o8, *k4Glow6, *k4o6, *k4Glow4, *k4o4,
        *k4Glow3, *k4o3, *k4Glow2, *k4Glow20, *k4o20, *k4o2, *k4Glow19, *k4o19, *k4Glow18, *k4o18, *k4Glow17, *k4o17,
        *k4Glow16, *k4o16, *k4Glow15, *k4o15, *k4Glow14, *k4o14, *k4Glow13, *k4o13, *k4Glow12, *k4o12, *k4Glow11,
        *k4o11, *k4Glow10, *k4o10, *k4, *k4Distraction, *camActionPuzzle3Far, *camActionPuzzle3Near, *k3Target2Inactive,
        *k3Target3Inactive, *k3Target4Inactive, *k3Target5Inactive, *k3Target2, *k3Target3, *k3Target4, *k3Target1,
        *k1Target4Inactive, *k1Target3Inactive, *k1Target2Inactive, *k1Target4, *k1Target2, *k1Target1,
        *camActionChessPuzzle4, *camActionChessPuzzle3, *camActionChessPuzzle2, *camActionChessPuzzle1, *p5start,
        *p3start, *p1start, *k3Lid, *b4, *b3, *b2, *b1, *r2, *laserOriginB, *k4Distraction1, *k4Distraction3,
        *k4Distraction2, *k3Glow7, *k3o7, *camActionTargetR, *camActionTargetB, *step4r1Area, *step4r3Area,
        *step4r2Area, *step3r2Area, *step3r3Area, *step3r1Area, *step2r2Area, *step2r1Area, *step1r1Area, *step1r3Area,
        *step1r2Area, *camActionPuzzle5, *p5Lid, *p3Lid, *camActionTempleEnterDoor, *camActionButtonsPuzzle,
        *laserB5Miss, *laserB4Miss, *laserB3Miss, *laserB2Miss, *laserR3Miss, *laserR2Miss, *targetRActive,
        *targetBActive, *camActionLaserMidDoor, *endLastRoomZoom, *laserMidZoom, *laserRightZoom, *laserLeftZoom,
        *templeEnter2Zoom, *templeMidStartZoom, *buttonsZoom, *puzzle1Zoom, *puzzle3Zoom, *puzzle5Zoom, *puzzle2Zoom,
        *templeEnterZoom, *chessPuzzle3Zoom, *chessPuzzle4Zoom, *frontStepsZoom, *chessPuzzle2Zoom, *chessPuzzle1Zoom,
        *camEnd, *camLaserMid, *camLaserLeft, *camLaserRight, *camStep4, *camStep3, *camStep2, *camStep1, *step4r3,
        *step4r3dsa, *step4r2, *step4r2piece2, *step4r2piece1, *step4r2piece3, *step4r2piece4, *step4r1, *step4r1piece2,
        *step4r1piece1, *step4r1piece3, *step3r3, *step3r3piece2, *step3r3piece3, *step3r3piece1, *step3r2,
        *step3r2piece2, *step3r2piece1, *step3r2piece3, *step3r1, *step3r1dsa, *step2r3, *step2r3piece2, *step2r3piece4,
        *step2r3piece3, *step2r3piece1, *step2r2, *step2r2dsa, *step2r1, *step2r1piece4, *step2r1piece1, *step2r1piece3,
        *step2r1piece2, *step2r1piece5, *step1r1, *step1r1dsa, *step1r3, *step1r3piece3, *step1r3piece1, *step1r3piece2,
        *step1r2, *step1r2piece2, *step1r2piece3, *step1r2piece1, *laserR3, *laserR2, *laserB5, *laserB4, *laserB3,
        *laserB2, *laserB1, *empDoorLast, *doorLastRight, *doorLastLeft, *camTempleMiddleStart, *empButton4, *seqb4,
        *empButton3, *seqb3, *empButton1, *seqb1, *empButton2, *seqb2, *p5Parent, *puzzleRot5_Lid, *puzzleRot3_Lid,
        *p1Parent, *puzzleRot1_Lid, *empDoorTwo, *door2Left, *door2Right, *camPuzzle5, *puzzle5Panel, *p5a4, *p5i4,
        *p5r2b2, *p5r2b1, *p5r2b3, *p5r1b1, *p5r1b2, *p5a2, *p5i2, *p5r3b2, *p5i1, *p5a1, *p5r3b1, *p5r3b3, *p5r1b3,
        *p5r4b3, *p5i3, *p5a3, *p5r4b1, *p5r4b2, *camChessPuzzle4, *camChessPuzzle3, *camChessPuzzle2, *camChessPuzzle1,
        *empDoorFirst, *frontDoor, *camTempleEnter2, *noteRock, *camButtonsPuzzle, *pillarTwo, *camTempleEnter,
        *camFrontSteps, *p2Parent, *puzzleRot2_Lid, *camMain, *puzzle3Panel, *p3r3b2, *p3r3b1, *p3a3, *p3i3, *p3r3b3,
        *p3r2b3, *p3r1b3, *p3r1b1, *p3a1, *p3i1, *p3r1b2, *p3i2, *p3a2, *p3r2b2, *p3r2b1, *camPuzzle3, *puzzle2Panel,
        *p2r2b1, *p2r2b2, *p2a2, *p2i2, *p2r1b2, *p2i1, *p2a1, *p2r1b1, *camPuzzle2, *puzzle1Panel, *p1i3, *p1i2,
        *p1r3b1, *p1a3, *p1a2, *p1r2b1, *p1r1b1, *p1a1, *p1i1, *camPuzzle1, *Cylinder, *k1, *k1o1, *k1o10, *k1o11,
        *k1Glow11, *k1o12, *k1Glow12, *k1o13, *k1Glow13, *k1o14, *k1Glow14, *k1o15, *k1Glow15, *k1o16, *k1Glow16,
        *k1o17, *k1Glow17, *k1o18, *k1Glow18, *k1o19, *k1Glow19, *k1Glow1, *k1o2, *k1o20, *k1Glow20, *k1Glow2, *k1o3,
        *k1Glow3, *k1o4, *k1Glow4, *k1o5, *k1Glow5, *k1o6, *k1Glow6, *k1o7, *k1Glow7, *k1o8, *k1Glow8, *k1o9, *k1Glow9,
        *k1Target3, *k3, *k3o1, *k3o10, *k3Glow10, *k3o11, *k3Glow11, *k3o12, *k3Glow12, *k3o13, *k3Glow13, *k3o14,
        *k3Glow14, *k3o15, *k3Glow15, *k3o16, *k3Glow16, *k3o17, *k3Glow17, *k3o19, *k3Glow19, *k3Glow1, *k3o2, *k3o20,
        *k3Glow20, *k3Glow2, *k3o4, *k3Glow4, *k3o5, *k3Glow5, *k3o6, *k3Glow6, *k3o9, *k3Glow9, *k3Target5,
        *item_chestKeyPickup, *laserR1, *target, *laserOriginR, *r1, *testBend, *p2start, *hintLeft, *portalGate,
        *chestKey, *portal, *portalEnergy, *placeKey, *camThroughPortal, *note1, *pot1, *pot1_1, *pot1_2, *pot1_3,
        *pot2, *pot_2_1, *pot_2_2, *pot_2_3, *pot3, *pot_3_1, *pot_3_2, *pot_3_3, *pot4, *pot4_1, *pot4_2, *pot4_3,
        *pot5, *pot5_1, *pot5_2, *pot5_3, *pot5_4, *pot6, *pot6_1, *pot6_2, *pot6_3, *pot6_4, *pot7, *pot7_1, *pot7_2,
        *pot7_3, *pot8, *pot8_1, *pot8_2, *pot8_3, *pot8_4, *pot9, *pot9_1, *pot9_2, *pot9_3, *Roundcube;

    // A list is named after the shared stem of its family, with the last number dropped: p5r3bList
    // stands for p5r3b1 to p5r3b3. Take care when turning a number into an index. Names count from
    // 1 while the tables in Level17 count rows and buttons from 0, so a right button of 2 in the
    // first row of p5 means p5r1b3. Families with gaps, such as k3o without 3, 8 and 18, cannot be
    // indexed by number minus one unless the gaps hold a place. The camera order 1, 4, 3, 2 used
    // for the knight boards is likewise not the number order.
    static inline ElementList potList, k4DistractionList, k3GlowList, step2rList, step2r1pieceList, pot7_List,
        k3TargetList, noteList, step1rList, step3r2pieceList, laserRList, p5aList, step4rList, p5r4bList, pot4_List,
        pot5_List, bList, camActionChessPuzzleList, seqbList, p2r2bList, pot9_List, step4r2pieceList, k2GlowList,
        k2TargetList, camChessPuzzleList, k2oList, p1r1bList, camActionPuzzleList, p2r1bList, laserBList, k3oList,
        pot1_List, k4oList, step3r3pieceList, p1r2bList, p5r3bList, step1r2pieceList, p1aList, rList, k1TargetList,
        k1GlowList, camPuzzleList, step4r1pieceList, p5iList, p1r3bList, p3iList, empButtonList, p3r2bList,
        step2r3pieceList, camStepList, p5r1bList, k4TargetList, pot_3_List, camTempleEnterList, step1r3pieceList,
        p1iList, kList, pot6_List, p3aList, pot_2_List, k4GlowList, p2aList, p5r2bList, p2iList, pot8_List, k1oList,
        step3rList, p3r3bList, p3r1bList;

    // Unlike the fields above, this one is not inline, so exactly one source file must define it:
    // none, or a second, breaks the link. Being const, it gets its contents from that definition
    // and is not reassigned while the game runs.
    static const Bindings bindings;

    // Static, so it has no object to work on and can reach only static state. It has a different
    // name from Level17::init, so neither hides the other, and calling one does not by itself call
    // the other.
    static void initLevel();
};

} // namespace tolvane
