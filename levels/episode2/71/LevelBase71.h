/*
 * Gives the code of level 71 one shared set of static pointers to the things in its scene, with
 * lists for the families among them, so no object of the class is needed to reach them. The scene
 * builder makes its props and views under strings that match these member names, and it passes
 * Level71::bindings to the Scene it fills. A name therefore has to stay the same in the builder
 * and here.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of the lift shaft in the drowned temple, and their numbered families as lists.
class LevelBase71 : public LevelBase {
public:
    // Static storage starts each pointer as null, and it stays null until something assigns it.
    // Each name needs its own star, or it would declare an Element instead of a pointer. Some
    // names are put together from numbers in the scene builder, so a search for the whole name
    // misses them there: stones count from 1 along the rows, so p2b7 has index 6 on the board of 4
    // by 4, the third stone of the second row, and p2h7 is its lamp. Likewise phone3_2 is the
    // second lamp of the third row.
    static inline Element *camSecretAction, *note3Hider, *camSecret, *downSZoom, *note3, *note2, *camHAction, *p2Holder,
        *p2b11, *p2h11, *p2b2, *p2h2, *p2b3, *p2h3, *p2b4, *p2h4, *p2b8, *p2h8, *p2b7, *p2h7, *p2b6, *p2h6, *p2b5,
        *p2h5, *p2b9, *p2h9, *p2b10, *p2h10, *p2b1, *p2h1, *p2b12, *p2h12, *p2b16, *p2h16, *p2b15, *p2h15, *p2b14,
        *p2h14, *p2b13, *p2h13, *rotationDoorZoom, *camPortal, *down0Zoom, *p3Zoom, *camPuzzleRightTop, *p3HolderDown,
        *item2Hider, *leverHint3, *doorUpRight, *itemPlaceUp2_2, *camUpTripleDoor, *itemUpPlaced2_2, *itemPlaceUp2_3,
        *itemPlaceUp2_1, *itemUpPlaced2_3, *itemUpPlaced2_1, *camRotator, *interactDoor1, *rotoauto3, *rotoauto2,
        *rotoauto1, *roto1, *puzzle2Zoom, *p2HolderDown, *item3Hider, *p3Holder, *p3b21, *p3h21, *p3b22, *p3h22, *p3b23,
        *p3h23, *p3b25, *p3h25, *p3b24, *p3h24, *p3b19, *p3h19, *p3b20, *p3h20, *p3b18, *p3h18, *p3b17, *p3h17, *p3b16,
        *p3h16, *p3b11, *p3h11, *p3b12, *p3h12, *p3b13, *p3h13, *p3b15, *p3h15, *p3b14, *p3h14, *p3b10, *p3h10, *p3b9,
        *p3h9, *p3b8, *p3h8, *p3b7, *p3h7, *p3b4, *p3h4, *p3b5, *p3h5, *p3b3, *p3h3, *p3b2, *p3h2, *p3b1, *p3h1, *p3b6,
        *p3h6, *camPuzzle2, *item_key3, *camCross3, *cross3RightZoom, *cross3LeftZoom, *middle3Zoom, *camHint3,
        *mid3Zoom, *itemUpPlaced1, *camDoorUp1, *itemUpPlaced2, *itemPlaceUp1, *itemPlaceUp2, *doorUpLeft,
        *hider3Holder, *hint3Hider, *midLeverHolder, *leverHint2, *camUpHint, *h2Zoom, *doorUp, *camRightDoorUp,
        *itemRight, *itemLeftPlace, *item_key1, *item2Placed, *door3, *empD1_4, *empD1_3, *empD1_2, *empD1_1,
        *door1Mover, *rightHintBottomZoom, *camRightDoor, *callever1, *downLeverHolder, *leverHint1, *camHint2,
        *camUpLeft, *middle2Zoom, *cross21LeftZoom, *cross21RightZoom, *mid1Zoom, *hider2Holder, *hint2Hider,
        *camCross2, *Cube, *elevatorGo, *camElevatorRight, *elevatorRightZoom, *elevatorLeftZoom, *camElevatorLeft,
        *camActionEl3, *hiderLeverElevator, *leverSecret, *elevator2Holder, *item_portalKey, *elevator2HiderDoor,
        *elevator1Holder, *item_key2, *elevator1HiderDoor, *camActionEl2, *camActionEl1, *leverElevator, *camElevator2,
        *elevatorDownZoom, *elevatorRotator, *phone4_5, *phone4_1, *phone4_4, *phone4_3, *phone4_2, *phone3_2,
        *phone3_3, *phone3_4, *phone3_1, *phone3_5, *phone2_5, *phone2_1, *phone2_4, *phone2_3, *phone2_2, *phone1_2,
        *phone1_3, *phone1_4, *phone1_1, *phone1_5, *camElevator, *handle, *p1Zoom, *cross1RightZoom, *cross1LeftZoom,
        *down2Zoom, *down1Zoom, *camPuzzle1, *camDoorBottom, *p1HolderDown, *item1Hider, *p1Holder, *p1b7, *p1h7, *p1b9,
        *p1h9, *p1b3, *p1h3, *p1b6, *p1h6, *p1b2, *p1h2, *p1b5, *p1h5, *p1b8, *p1h8, *p1b1, *p1h1, *p1b4, *p1h4,
        *camHint, *hider1Holder, *hint1Hider, *camCross1, *note3Lid, *waterfallLeft, *item1Placed, *pot39, *pot39_1,
        *pot39_2, *pot39_3, *pot42, *pot42_1, *pot42_2, *pot42_3, *pot6, *pot6_1, *pot6_2, *pot6_3, *pot6_4,
        *camPortalFinish, *Portal, *portalKeyPlaced, *portalKeyHit, *prednji, *zadnji, *pot43, *pot43_1, *pot43_2,
        *pot43_3, *pot47, *pot47_1, *pot47_2, *pot47_3, *pot49, *pot49_1, *pot49_2, *pot49_3, *pot54, *pot54_1,
        *pot54_2, *pot54_3, *pot67, *pot67_1, *pot67_2, *pot67_3, *pot8, *pot8_1, *pot8_2, *pot8_3, *note1;

    // The underscore before List tells similar families apart: itemUpPlacedList fits itemUpPlaced1
    // and itemUpPlaced2, while itemUpPlaced2_List fits itemUpPlaced2_1 to itemUpPlaced2_3.
    static inline ElementList p3hList, pot47_List, item_keyList, pot8_List, camHintList, camPuzzleList, camDoorUpList,
        pot67_List, interactDoorList, itemPlaceUp2_List, p1bList, pot42_List, pot54_List, camActionElList,
        leverHintList, phone1_List, calleverList, pot43_List, doorList, phone4_List, rotoautoList, p3bList, noteList,
        potList, empD1_List, p2bList, camCrossList, phone3_List, rotoList, pot49_List, itemUpPlaced2_List,
        itemUpPlacedList, p1hList, pot6_List, itemPlaceUpList, camElevatorList, p2hList, phone2_List, pot39_List;

    // Handed to the Scene constructor before the first prop or view is made, so it must be
    // initialised by then.
    static const Bindings bindings;

    // Has no instance to work on, so it reaches the scene's elements through static state such as
    // the members above.
    static void initLevel();
};

} // namespace tolvane
