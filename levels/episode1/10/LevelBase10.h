/*
 * Declares, as static members, the handles through which level 10's code reaches its scene
 * objects. `Level10` derives from the class and uses the names unqualified, and there is one
 * shared set of them rather than one for each level object. `initLevel` fills the pointers by way
 * of `bindings` and then the lists from the pointers, so it has to run before code that uses
 * either.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 10, and their numbered families as lists.
class LevelBase10 : public LevelBase {
public:
    // Null until `initLevel` has run, since static storage starts at zero. A new name needs its
    // own `*`, or the line declares an `Element` instead of a pointer, and a row in `bindings` to
    // tie it to its scene object.
    static inline Element *camLeftBVia, *camBackVia1, *goShortBlinkInactive4, *containerblink4, *blinkLong4,
        *blinkShort4, *Plane, *note3, *note1, *pot9, *pot9_4, *pot9_3, *pot9_2, *pot9_1, *pot8, *pot8_1, *pot8_2,
        *pot8_3, *pot7, *pot7_3, *pot7_2, *pot7_1, *camOverview, *polefw, *matica, *blinkLong3, *blinkShort3,
        *blinkShort2, *blinkLong2, *blinkShort1, *blinkLong1, *bbbLongBlinkInactive, *bbbShortBlinkInactive,
        *gggShortBlinkInactive, *gggLongBlinkInactive, *containerblink, *goShortBlinkInactive, *Empty,
        *item_chestKeyFloor, *pp2, *pp1, *plankPlaced, *flap, *floorInner4, *bbb, *rotatorHint2, *button2, *ggg,
        *button3, *rotatorHint3, *lookoutZoom, *camLookout, *camLookC1, *camLookC3, *camLookC2, *camLookLaserActivated,
        *camLeft6, *Cube, *holder, *clamp2, *clamp1, *item_pole, *stepLeft2, *rayBounceBad, *placeConductor, *rayBounce,
        *rayPass, *camLeft4, *zoomLeft5, *zoomLeft4, *zoomLeft3, *camLeftB, *camBack2, *camBackVia2, *item_plank,
        *placePole, *camRamp, *stepRight6, *stepRight5, *stepRight4, *camRight3, *step4, *zoomC3, *camC3, *stepRight3,
        *zoomHint, *camRight2, *stepRight2, *sim2, *camSimon3, *sim3, *camRight1, *stepRight1, *camC1, *zoomC1, *sim1,
        *camStep3, *step3, *camC2, *zoomC2, *stepLeft1, *step2, *step1, *c3, *h9, *h8, *h7, *h4, *h5, *h6, *h3, *h2,
        *h1, *c2, *j1, *j2, *j3, *j6, *j5, *j4, *j7, *j8, *j9, *doorStraight, *c1, *g9, *g8, *g7, *g4, *g5, *g6, *g3,
        *g2, *g1, *b9, *b8, *b7, *b4, *b5, *b6, *b3, *b2, *camHint, *puller2, *camSimon2, *camSimon1, *go, *rotatorHint,
        *button, *camInsideTurn, *insideTurnAround, *gate3, *camLeft2, *camLeft1, *camStep2, *camStep1, *camStep4,
        *camMain, *doorLeft4, *doorRight4, *doorRight3, *doorRight2, *doorRight1, *doorLeft, *camTop, *camMenu, *gate2,
        *gate2Proxy, *puller1, *b1, *receiver, *polePlaced, *artifact, *portalGate, *button4, *chestKey,
        *camThroughPortal, *placeKey, *portal, *portalEnergy, *item_conductor, *conductorPlaced, *powerFrame,
        *conductorPowerActive, *conductorPowerInactive, *rayOrigin, *item_plankInventory, *item_poleInventory, *note2,
        *pot1, *pot1_1, *pot1_2, *pot1_3, *pot2_1, *pot2_2, *pot2_3, *pot3, *pot3_1, *pot3_2, *pot3_3, *pot4, *pot4_1,
        *pot4_2, *pot4_3, *pot5, *pot5_1, *pot5_2, *pot5_3, *pot6, *pot6_1, *pot6_2, *pot6_3, *pot6_4;

    // Filled once from the pointers above: a pointer changed later leaves its list as it was. Look
    // up the contents before indexing by number, since some families skip numbers or start late:
    // position 0 of `bList` is `b1`, but position 0 of `gateList` is `gate2`.
    static inline ElementList pot3_List, bList, pot2_List, pot5_List, goShortBlinkInactiveList, jList, simList,
        camLeftList, stepRightList, containerblinkList, gateList, stepLeftList, pot1_List, camRightList,
        rotatorHintList, camBackList, camSimonList, cList, pot7_List, gList, blinkShortList, pullerList, zoomCList,
        stepList, zoomLeftList, doorLeftList, buttonList, ppList, hList, pot6_List, floorInnerList, camLookCList,
        pot4_List, camBackViaList, doorRightList, camCList, noteList, pot8_List, potList, pot9_List, camStepList,
        clampList, blinkLongList;

    // Defined in the source file and not inline, so a changed row does not touch the files that
    // include this header.
    static const Bindings bindings;

    // Assigns each list whole, so a second call replaces the entries and does not double them.
    static void initLevel();
};

} // namespace tolvane
