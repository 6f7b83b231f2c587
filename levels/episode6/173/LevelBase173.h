/*
 * Gives level 173 one shared set of pointers to its scene objects, together with lists that group
 * the numbered ones. Everything is static, so no instance is needed, and inline, so the whole
 * program shares one copy although the header is included in several places. The pointers start
 * out null and the lists empty, which is why Level173::init calls initLevel before it touches
 * either. The names are the same strings under which the scene builder places its objects, so a
 * rename has to be made on both sides.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 173, and their numbered families as lists.
class LevelBase173 : public LevelBase {
public:
    // The frames called I3ButtonFrame belong to the right button panel, round the I2RButton
    // objects, and not to the rotator stand.
    static inline Element *note2, *viaPortal0, *camI2Cinema, *I2RStand, *I2RSlab, *I2RPanel, *I3ButtonFrame9,
        *I2RButton9, *I3ButtonFrame8, *I2RButton8, *I3ButtonFrame7, *I2RButton7, *I3ButtonFrame6, *I2RButton6,
        *I3ButtonFrame5, *I2RButton5, *I3ButtonFrame4, *I2RButton4, *I3ButtonFrame3, *I2RButton3, *I3ButtonFrame2,
        *I2RButton2, *I3ButtonFrame1, *I2RButton1, *I3ButtonFrame0, *I2RButton0, *key0Pickup, *I2RDoor, *camI2R;
    static inline Element *zoomPortal, *zoomI3, *viaI3Cross0, *zoomMonorail, *zoomI3Cross, *camI3Cross, *zoomI2R,
        *zoomI2, *camI2, *I2I3Hint;
    static inline Element *I2Stand, *I2Slab, *I2Panel, *I2ButtonFrame0, *I2Button0, *I2ButtonFrame1, *I2Button1,
        *I2ButtonFrame2, *I2Button2, *I2ButtonFrame3, *I2Button3, *I2ButtonFrame4, *I2Button4, *I2ButtonFrame5,
        *I2Button5, *I2ButtonFrame6, *I2Button6, *I2ButtonFrame7, *I2Button7, *I2ButtonFrame8, *I2Button8,
        *I2ButtonFrame9, *I2Button9, *I2Door;
    static inline Element *camI2Cross, *zoomI2Cross, *viaRail0, *viaOverlook1, *viaOverlook0, *monorail, *viaMonorail0,
        *monorailPedestal, *key0Background, *key0Target, *key0Placed, *monorailControls, *monorailButtonFrame0,
        *monorailButton0, *monorailButtonFrame1, *monorailButton1, *monorailFooter1, *monorailDoor1, *monorailFooter0,
        *monorailDoor0, *camMonorail;
    // I1Handle3 and I1Handle4 are the locked twins of I1Handle0 and I1Handle1; I1Handle2 is the
    // switch between them and has no twin.
    static inline Element *Cube, *camRail, *camI1, *zoomRail, *zoomI1, *camOverlook, *zoomOverlook, *camCross1,
        *zoomCross1, *camCross0, *zoomCross0, *Plane, *camMain, *Portal, *camPortal, *camThroughPortal, *PortalEnergy,
        *PortalKeyPlaced, *PortalKeyTarget, *interiorRoomTall, *DoorFooter, *DoorI1, *I1Panel, *I1Handle4, *I1Handle3,
        *I1Handle1, *I1Handle0, *I1Handle2;
    // I3Handle4 to I3Handle7 are the locked twins of I3Handle0 to I3Handle3.
    static inline Element *I3Stand, *camI3, *I3Door, *I3Slab, *note3Door, *PortalKeyPickup, *I3Panel, *note3,
        *I3Handle7, *I3Handle5, *I3Handle6, *I3Handle4, *I3Handle0, *I3Handle2, *I3Handle1, *I3Rotator, *I3Handle3;
    static inline Element *note1, *TempleEntrance, *TempleRoof1, *Wall, *Pot10, *Pot10_0, *Pot10_1, *Pot10_2, *Pot10_3,
        *Pot10_4, *Pot10_5, *Pot10_6, *Pot11, *Pot11_0, *Pot11_1, *Pot11_2, *Pot11_3, *Pot11_4, *Pot11_5, *Pot11_6,
        *Pot20, *Pot20_0, *Pot20_1, *Pot20_2, *Pot20_3, *Pot21, *Pot21_0, *Pot21_1, *Pot21_2, *Pot21_3, *Pot30,
        *Pot30_0, *Pot30_2, *Pot30_3, *Pot30_4, *Pot30_5, *Pot30_6, *Pot30_7, *Pot30_8, *Pot30_9, *Pot31, *Pot31_0,
        *Pot31_1, *Pot31_2, *Pot31_3, *Pot31_4, *Pot31_5, *Pot31_6, *Pot31_7, *Pot31_8;

    // Level173 finds partners by position, such as I3HandleList[i] and I3HandleList[i + 4], and
    // compares button lists with its patterns entry by entry, so those lists have to run in the
    // order of the numbers and not in the order of declaration above.
    static inline ElementList monorailButtonFrameList, I2RButtonList, viaOverlookList, Pot30_List, monorailDoorList,
        I3ButtonFrameList, viaI3CrossList, Pot21_List, noteList, Pot31_List, I3HandleList, monorailButtonList,
        zoomCrossList, TempleRoofList, Pot10_List, camCrossList, PotList, I2ButtonList, viaRailList, I2ButtonFrameList,
        Pot20_List, I1HandleList, DoorIList, viaMonorailList, Pot11_List, zoomIList, monorailFooterList, viaPortalList,
        camIList;

    static const Bindings bindings;

    static void initLevel();
};

} // namespace tolvane
