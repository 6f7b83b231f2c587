/*
 * Declares the pointers through which Level63 reaches its scene, all static, so that one set is
 * shared by the level's functions. They start out null, and Level63::init calls initLevel before
 * it dereferences the first of them. From then on the level works on single pointers where a piece
 * has a part of its own, and on the lists where a family is shown, stamped or shrunk together.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 63, and their numbered families as lists.
class LevelBase63 : public LevelBase {
public:
    static inline Element *note5, *noeGuy, *camSafe1Via, *camSafe3Via, *camSafe2Via;
    static inline Element *empMountShaker, *mountain7, *mountain6, *mountain5, *mountain4, *mountain2, *mountain1,
        *mountain3;
    static inline Element *columns11, *columns10, *columns9, *columns8, *columns6, *columns7, *columns3, *columns5,
        *columns4;
    // The numbers in a pair need not match: when bor5 has finished, Level63 stamps empB10, and
    // bor9 sets off empB7.
    static inline Element *empB11, *bor6, *empB10, *bor5, *empB9, *bor7, *empB8, *bor8, *empB7, *bor9;
    static inline Element *object2, *object8, *object3, *object9, *object7, *object4, *object6, *object1, *object5;
    static inline Element *empRacks2, *wallRack7, *wallRack1, *wallRack2, *wallRack3, *wallRack6, *wallRack13,
        *wallRack10, *wallRack14, *wallRack15, *wallRack16, *wallRack9, *wallRack8, *wallRack5, *wallRack12,
        *wallRack11, *wallRack4;
    static inline Element *empRacks, *iceRack4, *iceRack11, *iceRack12, *iceRack5, *iceRack8, *iceRack9, *iceRack16,
        *iceRack15, *iceRack14, *iceRack10, *iceRack13, *iceRack6, *iceRack3, *iceRack2, *iceRack1, *iceRack7;
    // The stamp of empAnimationCamera is the collapse's clock: a level restored 12 seconds after
    // it gets a view of 30 - 12 = 18 seconds.
    static inline Element *bigShaker2, *bigShaker, *empShaker, *empAnimationCamera, *camConstant2;
    static inline Element *wood17, *wood16, *wood15, *wood14, *wood13, *wood11, *wood12, *wood10, *wood2, *wood3,
        *wood4, *wood8, *wood7, *wood1, *wood9, *wood5, *wood6;
    static inline Element *rock5, *columns2, *columns1, *laserP2, *laserP1, *iceFloor, *empColumn1, *column1,
        *camConstant;
    // Level63 takes crack n from crackList[n - 1], so the list must run by number, whatever the
    // order here: the fourth blow shows indices 6, 7 and 12.
    static inline Element *crack13, *crack10, *crack4, *crack1, *crack6, *crack3, *crack2, *crack5, *crack7, *crack8,
        *crack12, *crack11, *crack9;
    static inline Element *empB5, *camStartAnimation;
    // The visibility of bobo27 answers for the family: once it is hidden, Level63 stops shrinking
    // the pieces.
    static inline Element *empBobo, *bobo27, *bobo26, *bobo20, *bobo19, *bobo18, *bobo17, *bobo25, *bobo24, *bobo22,
        *bobo15, *bobo16, *bobo21, *bobo12, *bobo13, *bobo14, *bobo23, *bobo9, *bobo8, *bobo6, *bobo5, *bobo4, *bobo7,
        *bobo11, *bobo3, *bobo10, *bobo1, *bobo2;
    static inline Element *note3, *camYouAliveVia, *youAlive5Zoom, *youAlive4Zoom, *youAlive3Zoom, *youAlive2Zoom,
        *youAlive1Zoom, *camSafe4, *camSafe3, *camSafe2, *camSafe1;
    static inline Element *bor11, *bor10, *rock8, *rock6, *rock12, *rock9, *rock7, *rock13, *columns13, *columns12,
        *rock11, *rock10, *rock4, *bigRock2, *bigRock1;
    static inline Element *empB3, *bor3, *empB4, *bor4, *empB2, *bor2, *empB1, *bor1;
    static inline Element *empHelp1, *planeBig, *breakGuy, *youAliveZoom, *camYouAlive, *empB6, *camSurvives, *up2Zoom,
        *up1Zoom, *dieZoom, *surviveZoom, *startZoom, *camLook, *camFork, *camStart, *Cube, *Plane, *Cylinder,
        *camLaser;
    static inline Element *object12, *note2, *laserRightSphere, *laser;
    static inline Element *note1, *laserHiter3, *doorReciver, *doorEntrance, *rock1, *rock2, *rock3, *note4, *object11,
        *object10;

    // Order counts in these: shrinking goes from front to back, and a restored level reads the
    // scale from the last piece.
    static inline ElementList columnsList, laserHiterList, borList, camConstantList, crackList, mountainList,
        bigRockList, empBList, objectList, boboList, laserPList, empRacksList, camSafeList, columnList, noteList,
        bigShakerList, rockList, wallRackList, empHelpList, iceRackList, woodList, empColumnList;
    static const Bindings bindings;

    static void initLevel();
};

} // namespace tolvane
