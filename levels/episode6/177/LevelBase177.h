/*
 * Holds one shared set of pointers to the objects of level 177, plus lists that group the numbered
 * ones. The pointers are static, so they start as null and exist once, however many level objects
 * there are. buildLevelScene<177> hands bindings to the Scene and places props under the same
 * names as the pointers, such as ContainerDoor. The level's update methods then read and change
 * the objects through these pointers and lists.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 177, and their numbered families as lists.
class LevelBase177 : public LevelBase {
public:
    // The plain Waterfall numbers are 0, 1 and 3 to 9; number 2 occurs just as SSWaterfall_2, and
    // that family has a list of its own. A number in a name is therefore no proof of a position in
    // a list.
    static inline Element *SSHint, *camSS, *zoomSS, *CrystalHit_2, *CrystalHit_1, *CrystalHit_0, *RockNote1,
        *DoorRoomFooter2, *DoorRoom2, *DoorRoomFooter1, *DoorRoom1, *BatterTarget, *Waterfall_8, *Waterfall_9,
        *Waterfall_6, *Waterfall_7, *zoomPortal, *camBridge, *Waterfall_5, *Waterfall_4, *Waterfall_3, *SSWaterfall_2,
        *Waterfall_1, *Waterfall_0, *viaPortal1;
    static inline Element *BatteryATM, *BatteryATMDoor, *ATMHook, *CrystalPlaceTarget, *ATMCrystalPlaced, *ATMRing_0,
        *BatterySplitC_0, *BatterySplitB_0, *BatterySplitA_0, *ATMRing_1, *BatterySplitC_1, *BatterySplitB_1,
        *BatterySplitA_1, *ATMHandleBase_0, *ATMHandle_0, *camBatteryATM;
    static inline Element *zoomBridge, *zoomExcavator, *zoomA3, *zoomCrystals, *zoomA2, *zoomLaser, *zoomRoom3,
        *zoomRoom2, *zoomBatteryATM, *zoomElevator, *zoomContainer, *zoomDoorCtrl, *zoomA1, *camExcavatorCinema,
        *camExcavator, *viaExcavator1, *Excavator, *ExLight_0, *ExLight_1, *ExLight_2, *ExcavatorDrill,
        *BatteryPlaced_2, *BatteryPlaced_1, *BatteryPlaced_0, *ExHandle, *BatteryPickup, *Rubble_0, *Rubble_1,
        *Rubble_2, *Rubble_3, *Rubble_4, *Rubble_5, *Rubble_6, *Rubble_7, *Rubble_8, *Rubble_9;
    static inline Element *A1Stand, *camA1, *A1Door, *A1Slab, *A1Panel, *A1Position_4, *A1Position_2, *A1Position_0,
        *A1HandleBase, *A1LaserHandle, *A1Laser, *A1Position_1, *A1Position_3, *A1Position_5, *A1Switch_2, *A1Switch_1,
        *A1Switch_0, *A1Hint2, *A1Hint1, *A1Hint0, *keyPickup0;
    // updateCannon pairs CrystalHit_List with the three pickups by position: a beam on entry 1
    // stamps ATMCrystal1Pickup.
    static inline Element *camCrystals, *ATMCrystal0Pickup, *ATMCrystal1Pickup, *ATMCrystal2Pickup, *note2Rock, *note2,
        *note2Rock1, *note2Rock0, *camRoom2, *LaserPlatform, *camLaser, *laserBall, *laserBeam;
    static inline Element *A2Stand, *A2Slab, *keyPickup1, *A2Panel, *A2Switch_0, *A2Switch_1, *A2Switch_2,
        *A2Position_5, *A2Position_3, *A2Position_1, *A2HandleBase, *A2LaserHandle, *A2Laser, *A2Position_0,
        *A2Position_2, *A2Position_4, *A2Door, *camA2;
    static inline Element *A2Hint3, *A2Hint2, *A2Hint1, *A2Hint0, *Elevator, *ElevatorFooter, *ElevatorDoor,
        *LiftPedestal, *note3Door, *LiftPanel, *note3, *keyBase2, *keyPlaced2, *keyBase1, *keyPlaced1, *LiftLock1,
        *LiftLock2, *buttonFrame2, *button2, *buttonFrame1, *button1, *buttonFrame0, *button0, *keyBase0, *keyPlaced0,
        *camElevator;
    static inline Element *DoorExcavatorFooter, *DoorExcavator, *camRoom3, *camRoom1, *camContainer, *camDoorCtrl;
    // Light i is dark and light i + LightCount is its lit twin, so these ten objects make five
    // lights: 1 goes with 6, and 4 with 9.
    static inline Element *DoorCtrl, *DoorCtrlLight_7, *DoorCtrlLight_5, *DoorCtrlLight_8, *DoorCtrlLight_9,
        *DoorCtrlLight_6, *DoorCtrlLight_1, *DoorCtrlLight_4, *DoorCtrlLight_3, *DoorCtrlLight_0, *DoorCtrlLight_2,
        *HandleControl;
    static inline Element *SuperSecretContainer, *SSBatterySlot, *BatteryPlaced_5, *BatteryPlaced_4, *BatteryPlaced_3,
        *SuperSecretDoor, *ContainerDoor, *ContainerPanel, *ContainerHandle_0, *ContainerLock_0, *ContainerHandle_1,
        *ContainerLock_1, *ContainerButtonFrame, *ContainerButton, *Container, *Cube, *zoomRoom1, *camMain, *Portal,
        *camPortal, *camThroughPortal, *PortalEnergy, *PortalKeyPlaced, *PortalKeyTarget, *PortalKeyPickup;
    // The third panel opens DoorExcavator, where the first two open A1Slab and A2Slab.
    static inline Element *A3Stand, *camA3Cinema, *camA3, *A3Door, *A3Slab, *A3Panel, *A3Hint6, *A3Hint5, *A3Hint4,
        *A3Hint3, *A3Hint2, *A3Hint1, *A3Hint0, *A3Position_0, *A3Switch_0, *A3Position_1, *A3Position_6, *A3Position_4,
        *A3Position_2, *A3HandleBase, *A3LaserHandle, *A3Laser, *A3Position_3, *A3Position_5, *A3Position_7,
        *A3Switch_3, *A3Switch_2, *A3Switch_1;
    // The first digit goes with the number of parts: 1 has seven (0 to 6), 2 has four and 3 has
    // nine.
    static inline Element *Pot12, *Pot12_0, *Pot12_1, *Pot12_2, *Pot12_3, *Pot12_4, *Pot12_5, *Pot12_6, *Pot13,
        *Pot13_0, *Pot13_1, *Pot13_2, *Pot13_3, *Pot13_4, *Pot13_5, *Pot13_6, *Pot21, *Pot21_0, *Pot21_1, *Pot21_2,
        *Pot21_3, *Pot22, *Pot22_0, *Pot22_1, *Pot22_2, *Pot22_3, *Pot23, *Pot23_0, *Pot23_1, *Pot23_2, *Pot23_3,
        *Pot32, *Pot32_0, *Pot32_1, *Pot32_2, *Pot32_3, *Pot32_4, *Pot32_5, *Pot32_6, *Pot32_7, *Pot32_8, *Pot33,
        *Pot33_0, *Pot33_1, *Pot33_2, *Pot33_3, *Pot33_4, *Pot33_5, *Pot33_6, *Pot33_7, *Pot33_8;
    static inline Element* note1;

    // Order matters in these lists: a button's position picks its floor, keyBaseList and
    // keyPlacedList share an index, and a light's twin lies LightCount further on. An entry moved
    // in one of them breaks such a pair silently.
    static inline ElementList Pot12_List, BatterySplitA_List, SSWaterfall_List, CrystalHit_List, Pot23_List,
        keyBaseList, A1Position_List, RockNoteList, note2RockList, Waterfall_List, buttonFrameList, ATMHandleBase_List,
        zoomAList, keyPickupList, A1HintList, DoorRoomList, Rubble_List, buttonList, A3Position_List,
        ContainerHandle_List, viaPortalList, ContainerLock_List, zoomRoomList, DoorRoomFooterList, Pot33_List,
        A3Switch_List, BatterySplitB_List, camRoomList, Pot21_List, BatterySplitC_List, A3HintList, ATMHandle_List,
        ATMRing_List, A2Switch_List, noteList, Pot32_List, camAList, BatteryPlaced_List, ExLight_List, keyPlacedList,
        DoorCtrlLight_List, LiftLockList, A1Switch_List, viaExcavatorList, Pot13_List, A2Position_List, PotList,
        A2HintList, Pot22_List;

    // Unlike the inline pointers above, this needs exactly one definition in a source file.
    static const Bindings bindings;

    static void initLevel();
};

} // namespace tolvane
