/*
 * Keeps the level's elements as static pointers, along with lists of the ones that share a name
 * and differ by number. The scene builder in Scene50.cpp creates objects under these same names,
 * written as strings, and hands the bindings to its Scene. The pointers have to be bound first and
 * the lists made second, since the lists are drawn from the pointers. All of this state is static:
 * there is one set for the whole program, it needs no instance, and it keeps its old values until
 * something assigns them again.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 50, in the order of its save, and their numbered families as lists.
class LevelBase50 : public LevelBase {
public:
    // Null until bound. The order is the save's, so it must not be sorted: the cells of board 4
    // run 1 to 5, then 10 down to 6, then 11 to 15. Odd spellings such as laserReciver and
    // Controler recur in the scene's strings, so a rename here has to be made there too. Left and
    // right can cross over: the left laser is aimed at laserReciverTopRight, whose beam is
    // laserBeamRightTop, and that lights laserReciverLeft on column1. Of the near twins,
    // laserHiter3, laserHiter4 and laserHiter5 carry receivers, while the laserHitter names are
    // only listed as unseen.
    static inline Element *note3, *note2, *pot9, *pot9_1, *pot9_2, *pot9_3, *pot9_4, *pot8, *pot8_3, *pot8_2, *pot8_1,
        *pot1, *pot1_4, *pot1_3, *pot1_2, *pot1_1, *hiderRight, *hiderLeft, *floorBase, *laserHitter3, *laserHitter,
        *Empty87, *doorLeft, *snowMiddle1, *camPortalInside, *doorLaserRightHandle, *portalKeyPlace,
        *camLaserLeftControlActionMain, *camLaserLeftControlAction, *camLaserRightControlAction, *rightTopReciverZoom,
        *camLaserRightControl, *rightZoomInside, *keyPlacedLaserRight, *keyPlacedLaserLeft1, *keyPlacedLaserLeft2,
        *portalZoom, *camPortal, *laserHiter5, *floorReciver2, *laserHiter4, *floorReciver1, *laserHiter3, *doorReciver,
        *camRightLaser, *empLaserRight, *laserRightHolder, *leverLaserRight, *laserRightSphere, *laserBeamRight,
        *rightLaserPlacement1, *rightTopLaserZoom, *leftTopLaserZoom, *empLaserLeft, *laserLeftHolder,
        *leftLaserPlacement1, *leftLaserPlacement2, *laserLeftSphere, *laserBeamLeft, *leverLaserLeft,
        *doorLaserLeftHandle, *camLeftLaser, *empRightControler, *rightControlerBox, *leverReciverRight,
        *leftTopReciverZoom, *empLeftControler, *leftControlerBox, *leverReciverLeft, *camLaddersRight,
        *camLaddersRightVia1, *camLaddersRightVia2, *camLaddersRightVia3, *rightBottomLaddersZoom,
        *leftBottomLaddersZoom, *camLaddersLeftVia3, *camLaddersLeftVia2, *camLaddersLeftVia1, *camLaddersLeft, *ring,
        *camLaserLeftControl, *laserReciverRight, *laserBeamRightMiddle, *laserReciverTopRight, *laserBeamRightTop,
        *laserReciverTopLeft, *laserBeamLeftTop, *laserHiter, *column1, *column2, *laserReciverLeft,
        *laserBeamLeftMiddle, *doorPortal, *rightTopBottomInsideZoom, *rightTopPlacement1, *rightTopPlacement2,
        *rightTopPlacement3, *rightBottomPlacement3, *rightBottomPlacement2, *rightBottomPlacement1,
        *rightBottomInsideZoom, *leftBottomPlacement2, *leftBottomPlacement1, *leftBottomInsideZoom, *leftTopInsideZoom,
        *leftTopPlacement, *leftZoomInside, *camPuzzle4, *empP4Hold, *p4Mover2, *p4Mover3, *p4Holder, *empP4Buttons,
        *p4Button3, *p4Button2, *p4Button1, *p4Button4, *empMoverP4_1, *empMoverP4_2, *empMoverP4_3, *empMoverP4_4,
        *empMoverP4_5, *empMoverP4_10, *empMoverP4_9, *empMoverP4_8, *empMoverP4_7, *empMoverP4_6, *empMoverP4_11,
        *empMoverP4_12, *empMoverP4_13, *empMoverP4_14, *empMoverP4_15, *empMoverP4_20, *empMoverP4_19, *empMoverP4_18,
        *empMoverP4_17, *empMoverP4_16, *empMoverP4_21, *empMoverP4_22, *empMoverP4_23, *empMoverP4_24, *empMoverP4_25,
        *p4Door, *p4Mover1, *item_Key3, *camPuzzle3, *empP3Hold, *p3Mover1, *p3Mover2, *p3Door, *p3Holder,
        *empMoverP3_25, *empMoverP3_24, *empMoverP3_23, *empMoverP3_22, *empMoverP3_21, *empMoverP3_16, *empMoverP3_17,
        *empMoverP3_18, *empMoverP3_19, *empMoverP3_20, *empMoverP3_15, *empMoverP3_14, *empMoverP3_13, *empMoverP3_12,
        *empMoverP3_11, *empMoverP3_6, *empMoverP3_7, *empMoverP3_8, *empMoverP3_9, *empMoverP3_10, *empMoverP3_5,
        *empMoverP3_4, *empMoverP3_3, *empMoverP3_2, *empMoverP3_1, *empP3Buttons, *p3Button4, *p3Button1, *p3Button2,
        *p3Button3, *topRightZoom, *rightZoom, *rightBottomZoom, *leftBottomZoom, *leftTopZoom, *leftZoom, *camPuzzle2,
        *item_Key2, *empP2Hold, *p2Mover2, *p2Holder, *empMoverP2_13, *empMoverP2_14, *empMoverP2_15, *empMoverP2_16,
        *empMoverP2_12, *empMoverP2_11, *empMoverP2_10, *empMoverP2_9, *empMoverP2_5, *empMoverP2_6, *empMoverP2_7,
        *empMoverP2_8, *empMoverP2_4, *empMoverP2_3, *empMoverP2_2, *empMoverP2_1, *empP2Buttons, *p2Button3,
        *p2Button2, *p2Button1, *p2Button4, *p2Door, *p2Mover1, *keyPlacedRightTop1, *keyPlacedRightTop3,
        *keyPlacedRightTop2, *keyPlacedRightBottom2, *keyPlacedRightBottom3, *keyPlacedRightBottom1,
        *keyPlacedLeftBottom1, *keyPlacedLeftBottom2, *keyPlacedLeftTop, *empP1Hold, *p1Mover, *p1Door, *p1Holder,
        *empMoverP1_7, *empMoverP1_8, *empMoverP1_9, *empMoverP1_5, *empMoverP1_6, *empMoverP1_4, *empMoverP1_3,
        *empMoverP1_2, *empMoverP1_1, *empP1Buttons, *p1Button4, *p1Button1, *p1Button2, *p1Button3, *camPuzzle1,
        *camDoorRight, *camDoorRightTop, *camDoorRightDown, *camDoorLeftTop, *camDoorLeftDown, *camDoorLeft,
        *camMainVia, *laserHitter2, *doorLeftBottom, *doorRightBottom, *doorRight, *doorTopRight, *doorTopLeft,
        *laserHitter4, *camCenter, *camMain, *Plane, *Cylinder, *Cube, *Text, *item_Key1, *laserHiter2, *item_portalKey,
        *pot2, *pot2_1, *pot2_2, *pot2_3, *pot3, *pot3_1, *pot3_2, *pot3_3, *pot4, *pot4_1, *pot4_2, *pot4_3, *pot5,
        *pot5_1, *pot5_2, *pot5_3, *pot6, *pot6_1, *pot6_2, *pot6_3, *pot6_4, *portalGate, *flamePlaced,
        *portalKeyPlaced, *zadnji, *note1;

    // A list exists where names carry numbers, so single elements such as p1Mover,
    // leftTopPlacement and keyPlacedLeftTop have none. The underscore matters: potList is for the
    // pots, pot6_List for the numbered parts of pot6. Numbers are not sure indices, as the pots go
    // from pot6 to pot8. The empMover families match square boards: 9 cells for 3 by 3, 16 for 4
    // by 4, and 25 each for the two of 5 by 5.
    static inline ElementList keyPlacedLeftBottomList, pot6_List, camLaddersLeftViaList, empMoverP2_List,
        empMoverP1_List, p2MoverList, p3ButtonList, laserHiterList, rightTopPlacementList, item_KeyList,
        leftBottomPlacementList, rightBottomPlacementList, p4MoverList, rightLaserPlacementList, keyPlacedRightTopList,
        pot3_List, floorReciverList, keyPlacedLaserLeftList, pot8_List, laserHitterList, EmptyList, pot5_List,
        keyPlacedRightBottomList, columnList, pot4_List, pot2_List, p1ButtonList, p4ButtonList, pot9_List, pot1_List,
        camPuzzleList, leftLaserPlacementList, p3MoverList, snowMiddleList, empMoverP3_List, camLaddersRightViaList,
        p2ButtonList, potList, noteList, empMoverP4_List;

    // Unlike the inline members above, this is only declared here and needs exactly one definition
    // in a source file. The scene is constructed with it, before any object is placed.
    static const Bindings bindings;

    // Static, so it is not dispatched virtually and works on the shared pointers rather than on an
    // instance.
    static void initLevel();
    /// The numbered families, from the bound elements.
    static void makeLists();
};

} // namespace tolvane
