/*
 * Keeps one shared set of pointers and lists through which the code of level 145 reaches its scene
 * elements without needing an object. buildLevelScene<145> places props under names spelled like
 * these pointers and passes the bindings to the Scene. Its glow checks then read the pointers and
 * lists again while the level runs, and count a part as lit when its current value is above 0.5.
 * Since the members are static, there is a single copy for the whole program, and anything that
 * changes one changes it for every reader.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 145, in the order of its save, and their families as lists.
class LevelBase145 : public LevelBase {
public:
    // These start out null. glowsWhenLit keeps a reference to the pointer itself and tests it for
    // null, so a glow stays dark until its pointer is set and picks up a later assignment. The
    // number in a name fixes the place in the scene: TempleStair_00 is the lowest step of one
    // flank, 2 high at x = 46.5, TempleStair_10 the top one, 22 high at x = 26.5, and 11 to 21
    // mirror them. The buttons are shifted by one: ButtonI2_1 sits under Key2Gear_0, while
    // ButtonI2_0 stands apart beside the handle.
    static inline Element *TempleSideThingy, *SwitchSide1, *SwitchSide1Hint, *SwitchSide2, *SwitchSide2Hint, *Temple,
        *LaserWallCollision, *HandleLock1, *HandleLock0, *Stairs_L, *note2wall, *note2, *Plank2, *Plank, *zoomPortal2,
        *zoomPortal1, *TempleStair_11, *TempleStair_12, *TempleStair_13, *TempleStair_14, *TempleStair_15,
        *TempleStair_16, *TempleStair_17, *TempleStair_18, *TempleStair_19, *TempleStair_20, *TempleStair_21,
        *TempleStair_01, *TempleStair_02, *TempleStair_03, *TempleStair_04, *TempleStair_05, *TempleStair_06,
        *TempleStair_07, *TempleStair_08, *TempleStair_09, *TempleStair_10, *TempleStair_00, *TempleRaling2,
        *TempleRaling1, *PortalKeyPlatform, *PedastalTall, *PortalKeyPickUp, *barrel12, *barrel12_0, *barrel12_1A,
        *barrel12_2A, *barrel12_2B, *barrel12_3A, *barrel12_3B, *barrel12_7, *barrel12_8A, *barrel12_9B,
        *PlankSupport2Target, *PlankSupport1Target, *PlankSupport2_2, *PlankSupport1_2, *PlankSupport2_1,
        *PlankSupport1_1, *camPortalKey, *LaserBallTargetPanel, *LaserBallTarget_8, *LaserBallTarget_7,
        *LaserBallTarget_6, *LaserBallTarget_3, *LaserBallTarget_4, *LaserBallTarget_5, *LaserBallTarget_2,
        *LaserBallTarget_1, *LaserBallTarget_0, *InteriorExtraWalls, *LaserballHint, *camLaserBallHint,
        *zoomLaserBallHint, *camLaserBall, *viaLadder2, *viaLadder1, *zoomLaserBall, *Balcony, *LaserBallStand,
        *LaserBall, *laserBeam2, *Ladder, *zoomTemple2, *camSlabP1Cinema, *zoomPortalKey, *camSlabP1, *camSlabP2,
        *zoomSlabP1, *zoomSlabP2, *camLaserTarget1, *viaStairs1L, *zoomStairs1L, *zoomStairs1R, *camLaser1,
        *viaStairs1R, *zoomTempleIn, *camTempleIn, *LaserPlatformV2, *HandleSlot, *LaserHandlePlaced, *LaserVTargetPad,
        *LaserVTarget, *LaserPlatformV1, *LaserVertical, *laserBeam1, *PuzzleSlabP1, *P1Hint, *P1Panel, *ButtonResetP1,
        *P1Blocker, *P1Circle_0, *P1Circle_1, *P1Circle_2, *ButtonP1, *CellingDeco, *CircleRotator, *Empty, *Circle,
        *PuzzleSlabP2, *KeyLock, *P2Hint, *P2Panel, *ButtonP2, *P2Circle_0, *P2Circle_1, *P2Circle_2, *P2Blocker,
        *P2Circle_3, *ButtonResetP2, *PuzzleSlabDoorL, *PuzzleSlabDoorR, *keyPickUp, *PottedPlant2, *DoorFooter, *Door,
        *DoorFooter2, *Door2, *TempleDoor2Panel, *Handle2, *KeyGear2, *KeyGear1, *Handle1, *ButtonDoor, *camTemple,
        *camTemple2, *zoomTempleIn2, *camTempleIn2, *zoomTemple, *PuzzleSlabI2, *I2Panel, *ButtonI2_3, *ButtonI2_1,
        *ButtonI2_2, *Key2Gear_2, *ButtonI2_0, *Key2Gear_0, *Key2Gear_1, *HandleI2_3, *PuzzleSlabP3, *Axe,
        *AxeHolderLock, *ButtonP3, *P3Circle_0, *P3Circle_1, *P3Circle_4, *P3Circle_3, *P3Circle_2, *P3Blocker,
        *ButtonResetP3, *zoomSlabI2, *zoomSlabP3, *camSlabI2, *camSlabP3, *Pedastal, *LaserTargetHandlePickUp,
        *barrel14, *barrel14_0, *barrel14_1A, *barrel14_2A, *barrel14_2B, *barrel14_3A, *barrel14_3B, *barrel14_7,
        *barrel14_8A, *barrel14_9B, *barrel22, *barrel22_0, *barrel22_1A, *barrel22_2A, *barrel22_3A, *barrel22_7,
        *barrel22_8A, *barrel13, *barrel13_0, *barrel13_1A, *barrel13_2A, *barrel13_2B, *barrel13_3A, *barrel13_3B,
        *barrel13_7, *barrel13_8A, *barrel13_9B, *barrel23, *barrel23_0, *barrel23_1A, *barrel23_2A, *barrel23_3A,
        *barrel23_7, *barrel23_8A, *note1, *note3Pedastal, *note3, *SwitchTempleB, *camThroughPortal, *camPortal,
        *viaPortal, *PortalBridge, *Portal, *PortalEnergy, *PortalKeyPlaced, *PortalKeyTarget, *viaTemple0, *viaTemple1,
        *zoomRotator, *camRotator, *BeachStart, *water, *camMain, *grass2, *leaves1, *rockLime1, *rockLime2, *rockLime3,
        *StoneCliff_1, *StoneCliff_2, *BGCliff1, *BGCliff2, *BGCliff3, *palm1_1, *palmleaves1_1, *palm1_2,
        *palmleaves1_2, *palm1_3, *palmleaves1_3, *sandRock2, *sandRock3, *sandRock4, *sandRock5, *SpinnerWheel,
        *SpinnerDoor2, *keyBase, *keyPlaced, *SpinnerDoor1, *SpinnerHandle, *barrel11, *barrel11_0, *barrel11_1A,
        *barrel11_2A, *barrel11_2B, *barrel11_3A, *barrel11_3B, *barrel11_7, *barrel11_8A, *barrel11_9B, *barrel21,
        *barrel21_0, *barrel21_1A, *barrel21_2A, *barrel21_3A, *barrel21_7, *barrel21_8A;

    // Order matters in the lists that the scene reads by index. The glow over P3Circle_2 reads
    // entry 2 of P3Circle_List, so entries must follow the number in the name, not the declaration
    // order above, which runs 0, 1, 4, 3, 2. In LaserBallTarget_List entry 0 is the top left
    // target seen from the pulpit, 4 the middle and 8 the bottom right.
    static inline ElementList camLaserTargetList, KeyGearList, viaTempleList, zoomSlabPList, PlankSupport2_List,
        P1Circle_List, PlankSupport1_List, camSlabPList, ButtonResetPList, zoomPortalList, camTempleList, barrel13_List,
        SwitchSideList, noteList, HandleLockList, P2Circle_List, TempleStair_List, LaserBallTarget_List, barrel12_List,
        HandleI2_List, PlankList, HandleList, zoomSlabIList, SpinnerDoorList, grassList, DoorFooterList, barrel11_List,
        ButtonPList, TempleRalingList, barrel21_List, Key2Gear_List, camTempleInList, PuzzleSlabIList, BGCliffList,
        barrel23_List, barrel22_List, camLaserList, rockLimeList, PottedPlantList, zoomTempleList, LaserPlatformVList,
        palmleaves1_List, DoorList, viaLadderList, ButtonI2_List, camSlabIList, laserBeamList, palm1_List,
        P3Circle_List, barrel14_List, leavesList, StoneCliff_List, PuzzleSlabPList, sandRockList, barrelList,
        zoomTempleInList;

    // Only declared here, so it needs exactly one definition in a source file. The Scene takes it
    // in its constructor, before the first prop is placed.
    static const Bindings bindings;

    static void initLevel();
    // The glow checks compare a list's size with their index before reading, so an empty or short
    // list merely leaves glows dark. They don't test the entry itself, so a null entry among the
    // circles or grid targets would be dereferenced.
    static void buildLists();
};

} // namespace tolvane
