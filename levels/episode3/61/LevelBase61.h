/*
 * Declares the static pointers through which level 61 reaches its scene objects, the table that
 * binds them and the lists that group them. Everything is static, so there is one shared set,
 * which Level61 inherits and the scene builder reads through it. The pointers mean something only
 * once they have been bound, and the lists only after initLevel.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 61, in the order of its save, and their numbered families as lists.
class LevelBase61 : public LevelBase {
public:
    // Null until bound, as statics without an initialiser are. Their addresses are fixed from the
    // start, which lets Level61 list beam handles as `Element**` before any object exists. A
    // pointer added here also needs a row in the table.
    static inline Element *note3Hider, *note3, *Sphere, *Empty, *breakStone, *rock2, *rock3, *rock1, *camEnd,
        *camRightBridgeAction, *camActionLeftBridge, *camPortal, *portalKey, *trianglePlace, *camPuzzleLeft,
        *portalDoor1, *portalDoor2, *item_portalKey, *rightInsideZoom, *portalZoom, *gravHintZoom, *gravPuzzleZoom,
        *portalKeyPuzzleZoom, *goLeftZoom, *goRightZoom, *goSojenicaZoom, *middleGoZoom, *camPkeyPuzzle,
        *keyPuzzleMover6, *keyPuzzleMover1, *keyPuzzleMover4, *keyPuzzleMover3, *keyPuzzleMover5, *keyPuzzleMover2,
        *camHintGrav, *gravPuz4, *gravPuz3, *gravPuz2, *gravPuz1, *camGravPuzzle, *camChooseGravPuzzle,
        *bridgeKeyPortal, *trianglePlaced, *camRightBridge, *camSojenica, *sojenicaBoard, *sojenicaHandle1,
        *sojenicaHandle3, *sojenicaHandle2, *sojenicaHandle4, *triangle, *empSoj1, *empSoj10, *empSoj9, *empSoj8,
        *empSoj7, *empSoj6, *empSoj5, *empSoj4, *empSoj3, *empSoj2, *item_triAnimated, *sojenicaHolder, *camSojenicaVia,
        *camMiddleChoose, *Cylinder, *middleStartZoom, *rightStartZoom, *camPuzzleRight, *rightHolder,
        *rightHolderBoard, *rightNagni2, *rightNagni4, *rightNagni3, *rightNagni1, *empRight1, *empRight2,
        *item_keyRight, *note1, *note2, *Plane, *leftStartZoom, *camMain, *leftPlacement, *leftTopPlaced,
        *rightTopPlaced, *doorMainPart1, *triangleDoor, *m1, *m2, *m3, *m4, *m5, *m6, *m7, *m7Zoom, *s1, *s2, *s3, *s4,
        *s5, *s6, *s7, *t1, *t2, *t3, *t4, *t5, *t6, *t7, *Cube, *leftPuzzleMover1, *leftPuzzleMover2,
        *leftPuzzleMover3, *leftPuzzleMover4, *item_keyLeft, *camDoorCenter, *rightPlacement, *bridgePortal,
        *portalKeyPlaced, *zadnji, *portalGate, *pot03, *pot03_1, *pot03_2, *pot03_3, *pot03_4, *pot06, *pot06_1,
        *pot06_2, *pot06_3, *pot07_1, *pot07_2, *pot07_3, *pot01, *pot01_1, *pot01_2, *pot01_3, *pot02, *pot02_1,
        *pot02_2, *pot02_3, *pot05, *pot05_1, *pot05_2, *pot05_3;

    // Filled by initLevel in number order, so entry 0 is normally the object numbered 1.
    static inline ElementList pot06_List, gravPuzList, mList, tList, empSojList, pot07_List, pot05_List,
        leftPuzzleMoverList, rightNagniList, rockList, portalDoorList, pot02_List, keyPuzzleMoverList, potList,
        sojenicaHandleList, pot01_List, noteList, sList, doorMainPartList, pot03_List, empRightList;

    // Defined in the source file, since its rows need the addresses of the pointers above.
    static const Bindings bindings;

    // Call before using the lists; it assigns them whole, so running it again replaces their
    // entries instead of adding duplicates.
    static void initLevel();
};

} // namespace tolvane
