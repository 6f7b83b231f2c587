/*
 * Declares the static pointers and lists that the rules of level 118 inherit, with the table that
 * names the pointers and the call that makes them ready.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 118, in the order of its save, and their numbered families as lists.
class LevelBase118 : public LevelBase {
public:
    // One shared set for the whole program, null at the start. A new object needs both a pointer
    // here and a row in `bindings`, at the same place in the order.
    static inline Element *note2Rubble, *keyPedestal, *note3, *keyPickUp, *camRockCinema, *Cube, *RockPropR, *RockPropL,
        *Levers_door, *Lever0, *Lever1, *Lever2, *camViaBall, *EntryZoom, *camMain, *keyArea, *Spinner_base, *Gear1,
        *Gea2, *Gear0, *Spinner_wheel, *Spinner_lever, *Spinner_break, *keyBase, *keyPlaced, *camRoomLeft, *EnterZoom,
        *camViaLeft2, *camViaRight4, *camViaRight3, *camViaRight2, *camViaCenter2, *camViaRight1, *camViaLeft1,
        *camViaCenter4, *camViaCenter3, *camViaCenter1, *camBall, *PortalZoom, *BallZoom, *portalKeyPickUp, *CenterZoom,
        *RightZoom, *LeftZoom, *ColumnRotate, *camRight, *camLeft, *camCenter, *camEntrance, *camPortal, *Entrance,
        *Plane, *Circle_door, *Ball_door, *Circle2, *Circle2Target, *Circle1, *Circle1Target, *Circle3, *Circle3Target,
        *Ball, *camThroughPortal, *Portal, *portalEnergy, *portalKeyPlaced, *PortalKeyTarget, *treeWhite10, *Pillar,
        *Pot10, *Pot1_0, *Pot1_1, *Pot1_2, *Pot11, *Pot11_0, *Pot11_1, *Pot11_2, *Pot12, *Pot12_0, *Pot12_1, *Pot12_2,
        *Pot20, *Pot2_0, *Pot2_1, *Pot2_2, *Pot2_3, *Pot21, *Pot21_0, *Pot21_1, *Pot21_2, *Pot21_3, *Pot31, *Pot31_0,
        *Pot31_1, *Pot31_2, *Pot40, *Pot40_0, *Pot40_1, *Pot40_3, *Pot41, *Pot41_0, *Pot41_1, *Pot41_2, *Pot41_3,
        *note1, *note2, *SpadeInventory;

    // Filled by `initLevel`. `Level118` matches `LeverList` and `CircleList` by index with its own
    // tables of codes, starts and offsets.
    static inline ElementList CircleList, Pot21_List, Pot41_List, camViaCenterList, camViaRightList, Pot12_List,
        LeverList, GearList, Pot40_List, treeWhiteList, camViaLeftList, Pot31_List, Pot2_List, PotList, noteList,
        Pot11_List, GeaList, Pot1_List;

    // The scene builder and `initLevel` both take this table.
    static const Bindings bindings;

    // Must run before the rest of `Level118::init`, which goes straight on to dereference the
    // pointers.
    static void initLevel();
};

} // namespace tolvane
