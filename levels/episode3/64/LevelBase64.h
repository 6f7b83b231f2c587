#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of the coast's small test place, in the order of its element table, and their numbered families
/// as lists. It binds far more than its logic uses: only the lift, the board on the door and the ways are alive.
class LevelBase64 : public LevelBase {
public:
    static inline Element *flyZoom2, *camMiddleGo, *continueZoom, *flyZoom, *startsZoom, *startZoom2, *camMain2,
        *camPortalInside, *NurbsPath, *camMain, *camPortal, *gateCrossZoom, *doorEntrance, *p2Holder, *p2Button1,
        *p2Button2, *p2Button3, *p2Button4, *empMoverP2_1, *empMoverP2_10, *empMoverP2_11, *empMoverP2_12,
        *empMoverP2_13, *empMoverP2_14, *empMoverP2_15, *empMoverP2_16, *empMoverP2_2, *empMoverP2_3, *empMoverP2_4,
        *empMoverP2_5, *empMoverP2_6, *empMoverP2_7, *empMoverP2_8, *empMoverP2_9, *p2Mover1, *p2Mover2, *Cube,
        *note2Rock, *startZoom, *portalGate, *zadnji, *bottom1ReverseZoom, *camDoorRight, *camLadders2Bot,
        *camLadders2Top, *camLadders2Via, *camLaddersBottom, *camLaddersTop, *camLaddersTurn, *camMiddleVia,
        *camP1Action, *camPuzzleOne, *camTopBridge, *camTower1BottomReverse, *camTowerReverse1, *camUpReverse,
        *camUpReverse2, *doorFrontRight, *empRoomLDoor, *roomLDoor, *handle, *empRoomRDoor, *roomRDoor, *Empty,
        *goInHouseZoom, *goInStartLeftZoom, *holderElevator, *camInElevator, *elevator, *leverElevator, *house1,
        *doorMech, *doorMechL, *doorMechR, *doorMechLMove, *doorMechRMove, *house2, *doorHouseR, *keyHolder,
        *keyHolder2, *keyOutTake, *note2, *pot6, *pot6_1, *pot6_2, *pot6_3, *pot6_4, *sRZoom1, *startRightOutZoom,
        *topGoDownZoom, *upReverse1Zoom;

    static inline ElementList empMoverP2_List, keyHolderList, camTowerReverseList, p2ButtonList, p2MoverList, houseList,
        sRZoomList, pot6_List, startZoomList, flyZoomList, noteList, camMainList, potList, camUpReverseList;

    static const Bindings bindings;

    static void initLevel();
};

} // namespace tolvane
