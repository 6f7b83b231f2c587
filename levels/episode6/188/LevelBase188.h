/*
 * Gives the code of level 188 one static pointer for each named scene object and a list for each
 * numbered family. Level188 inherits them and uses them by name, or through a list when a number
 * such as the current station selects the object. All of it is shared by the whole program, not
 * held by an instance. The pointers are null until they are set, so initLevel() has to run before
 * anything reaches through them.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 188, and their numbered families as lists.
class LevelBase188 : public LevelBase {
public:
    // The numbers of TravelPosStart and TravelPosEnd are stations: updatePlatform() moves the
    // platform between the two that belong to TravelCurrent, so 3 is the secret area. Left and
    // right of the secret path have their own way points but share camSSTemplePath.
    static inline Element *ControlSSHint0, *ControlSSHint1, *ControlSSHint2, *ControlSSHint3, *ControlSSHint4,
        *ControlCollider3, *ControlCollider1, *ControlCollider2, *ControlCollider0, *NoteActivator, *RockToss0,
        *RockToss1, *note3, *NoteStonePickUp, *camSSEnd, *Bleckness, *zoomSSTemple1, *camSSTemple0, *viaSS7, *viaSS6,
        *viaSS5, *viaSS4, *camSSTemplePath, *viaSSL0, *viaSSL1, *viaSSL2, *zoomSSTemple0, *viaSSR2, *viaSSR1, *viaSSR0,
        *viaSS2, *viaSS3, *viaSS1, *viaSS0, *zoomSSLeft, *zoomSSLaser, *zoomSSRight, *zoomSS1, *Monument1,
        *MonuSymbol06, *MonuSymbol05, *MonuSymbol04, *MonuSymbol07, *Monument2, *MonuSymbol10, *MonuSymbol09,
        *MonuSymbol08, *MonuSymbol11, *Monument3, *MonuSymbol14, *MonuSymbol13, *MonuSymbol12, *MonuSymbol15,
        *Monument0, *MonuSymbol02, *MonuSymbol01, *MonuSymbol00, *MonuSymbol03, *TravelPosStart3, *TravelPosEnd3,
        *TravelPosEnd0, *TravelPosStart0, *TravelPosStart1, *TravelPosEnd1, *TravelPosEnd2, *TravelPosStart2,
        *PoolFloor, *SSLaserBase, *laserBall, *laserBeam, *camSSLaser, *BezierCurve, *Circle, *Cube, *SandScale,
        *SatelliteTower3, *Satellite3, *LaserCrystal3, *LaserBeam3, *SatelliteTower0, *Satellite0, *LaserCrystal0,
        *LaserBeam0, *BigCliffDoor, *HeapSecret, *camSS1, *CrystalNote1, *Travel0Lock, *Travel0Frame, *camI1Cinema,
        *camControlCinema, *zoomI1, *zoomI2;
    // I1Button chooses one of the four obstacles and I1Rotator shifts its mover, which holds the
    // position that counts. I1Mover is the slider that has to get past them, and its max is worked
    // out anew in each update.
    static inline Element *PuzzleStandI1, *PuzzleSlabI1, *I1ObstacleMover3, *I1Obstacle3, *I1ObstacleMover2,
        *I1Obstacle2, *I1ObstacleMover1, *I1Obstacle1, *I1Mover, *panelI1, *I1RotatorFrame, *I1Rotator, *I1BFrame,
        *I1Button, *I1ObstacleMover0, *I1Obstacle0, *PuzzleDoorI1, *camI1;
    // The thirteen positions are the rows of I2Moves under the same numbers. They are declared out
    // of order, so only I2MoverPosList may be used to go from a number to a position. PuzzleSlabI2
    // has to reach its end before PortalKeyPickup can be taken.
    static inline Element *PuzzleStandI2, *PuzzleSlabI2, *panelI2, *I2MoverPos04, *I2MoverPos05, *I2MoverPos03,
        *I2MoverPos02, *I2MoverPos08, *I2MoverPos09, *I2MoverPos11, *I2MoverPos10, *I2MoverPos07, *I2MoverPos06,
        *I2MoverPos00, *I2MoverPos01, *I2MoverPos12, *I2Mover, *I2BFrame, *I2Button, *I2RotatorFrame, *I2Rotator,
        *PortalKeyPickup, *PuzzleDoorI2, *camI2;
    // Three of these depend on each other: CliffNote2 dragged to its end opens CliffNote2Door, and
    // that door at its end makes note2 usable. LaserBeam2 decides whether the control stand's
    // laser 0 is seen. zoomA2 and zoomA3 are opened by the puzzles A1 and A2.
    static inline Element *viaI2_0, *camB3Cinema, *viaB2_0, *viaB2_1, *viaB3_1, *viaB3_0, *camB2Cinema, *zoomB3,
        *zoomB2, *zoomB1, *zoomB2Cross, *zoomB1Cross, *camB2Cross, *camB1Cross, *PlaneTravel2, *B2Lock, *B3Lock,
        *CliffNote2, *note2, *CliffNote2Door, *SatelliteTower2, *Satellite2, *LaserCrystal2, *LaserBeam2, *WatterPool,
        *zoomA2, *zoomA1, *zoomA3, *zoomA1Cross, *PuzzleStandB1, *camB1Cinema, *camB1, *PuzzleDoorB1, *PuzzleSlabB1;
    // Ten frames and ten buttons, numbered alike from 0 to 9.
    static inline Element *PuzzleStandB2, *PuzzleSlabB2, *panelB2, *B2BFrame1, *B2Button1, *B2BFrame4, *B2Button4,
        *B2BFrame7, *B2Button7, *B2BFrame6, *B2Button6, *B2BFrame3, *B2Button3, *B2BFrame0, *B2Button0, *B2BFrame2,
        *B2Button2, *B2BFrame5, *B2Button5, *B2BFrame8, *B2Button8, *B2BFrame9, *B2Button9, *PuzzleDoorB2, *camB2;
    // Thirteen frames but only eight buttons: 00, 04, 06, 10 and 12 are frames alone. A frame's
    // number therefore says nothing about a button's place in B1ButtonList.
    static inline Element *panelB1, *B1BFrame02, *B1Button02, *B1BFrame00, *B1BFrame01, *B1Button01, *B1BFrame03,
        *B1Button03, *B1BFrame12, *B1BFrame09, *B1Button09, *B1BFrame06, *B1BFrame04, *B1BFrame07, *B1Button07,
        *B1BFrame10, *B1BFrame11, *B1Button11, *B1BFrame08, *B1Button08, *B1BFrame05, *B1Button05;
    // Here each of the seventeen frames, 00 to 16, has a button of the same number.
    static inline Element *PuzzleStandB3, *camB3, *PuzzleDoorB3, *PuzzleSlabB3, *panelB3, *B3BFrame16, *B3Button16,
        *B3BFrame03, *B3Button03, *B3BFrame07, *B3Button07, *B3BFrame11, *B3Button11, *B3BFrame15, *B3Button15,
        *B3BFrame14, *B3Button14, *B3BFrame10, *B3Button10, *B3BFrame06, *B3Button06, *B3BFrame02, *B3Button02,
        *B3BFrame00, *B3Button00, *B3BFrame04, *B3Button04, *B3BFrame08, *B3Button08, *B3BFrame12, *B3Button12,
        *B3BFrame13, *B3Button13, *B3BFrame09, *B3Button09, *B3BFrame05, *B3Button05, *B3BFrame01, *B3Button01;
    // The 75 symbols are 25 cells in three colours, with all cells of one colour before the next:
    // A3Symbol55 is cell 5 in the third colour. Button 0 pushes, 1 to 3 choose a colour and 4
    // clears.
    static inline Element *PuzzleStandA3, *camA3Cinema, *PuzzleSlabA3, *panelA3, *A3BFrame4, *A3Button4, *A3BFrame3,
        *A3Button3, *A3Frame, *A3Symbol50, *A3Symbol55, *A3Symbol60, *A3Symbol65, *A3Symbol70, *A3Symbol51, *A3Symbol52,
        *A3Symbol53, *A3Symbol54, *A3Symbol59, *A3Symbol58, *A3Symbol57, *A3Symbol56, *A3Symbol61, *A3Symbol62,
        *A3Symbol63, *A3Symbol64, *A3Symbol69, *A3Symbol68, *A3Symbol67, *A3Symbol66, *A3Symbol71, *A3Symbol72,
        *A3Symbol73, *A3Symbol74, *A3Symbol05, *A3Symbol10, *A3Symbol24, *A3Symbol23, *A3Symbol22, *A3Symbol21,
        *A3Symbol49, *A3Symbol48, *A3Symbol47, *A3Symbol46, *A3Symbol20, *A3Symbol15, *A3Symbol41, *A3Symbol42,
        *A3Symbol43, *A3Symbol44, *A3Symbol16, *A3Symbol17, *A3Symbol18, *A3Symbol19, *A3Symbol14, *A3Symbol13,
        *A3Symbol12, *A3Symbol11, *A3Symbol39, *A3Symbol38, *A3Symbol37, *A3Symbol36, *A3Symbol31, *A3Symbol32,
        *A3Symbol33, *A3Symbol34, *A3Symbol06, *A3Symbol07, *A3Symbol08, *A3Symbol09, *A3Symbol04, *A3Symbol03,
        *A3Symbol02, *A3Symbol01, *A3Symbol29, *A3Symbol28, *A3Symbol27, *A3Symbol26, *A3Symbol45, *A3Symbol40,
        *A3Symbol35, *A3Symbol30, *A3Symbol25, *A3Symbol00, *A3BFrame1, *A3Button1, *A3BFrame2, *A3Button2, *A3BFrame0,
        *A3Button0, *A3HandleFrame, *A3Handle0, *PuzzleDoorA3, *camA3;
    // Eighteen symbols make nine cells in two colours, so A2Symbol13 is cell 4 in the second.
    // PuzzleDoorA2 is opened by solving A1, not A2.
    static inline Element *PuzzleStandA2, *camA2Cinema, *camA2, *PuzzleDoorA2, *PuzzleSlabA2, *panelA2, *A2BFrame3,
        *A2Button3, *A2HandleFrame, *A2Handle0, *A2BFrame0, *A2Button0, *A2BFrame2, *A2Button2, *A2BFrame1, *A2Button1,
        *A2Frame, *A2Symbol00, *A2Symbol09, *A2Symbol03, *A2Symbol12, *A2Symbol15, *A2Symbol06, *A2Symbol13,
        *A2Symbol10, *A2Symbol11, *A2Symbol14, *A2Symbol17, *A2Symbol16, *A2Symbol01, *A2Symbol02, *A2Symbol05,
        *A2Symbol04, *A2Symbol08, *A2Symbol07;
    // Laid out like A2: A1Symbol09 is cell 0 in the second colour, and button 3 clears the grid.
    static inline Element *PuzzleStandA1, *camA1Cinema, *PuzzleSlabA1, *panelA1, *A1BFrame3, *A1Button3, *A1Frame,
        *A1Symbol07, *A1Symbol08, *A1Symbol04, *A1Symbol05, *A1Symbol02, *A1Symbol01, *A1Symbol16, *A1Symbol17,
        *A1Symbol14, *A1Symbol11, *A1Symbol10, *A1Symbol13, *A1Symbol06, *A1Symbol15, *A1Symbol12, *A1Symbol03,
        *A1Symbol09, *A1Symbol00, *A1BFrame1, *A1Button1, *A1BFrame2, *A1Button2, *A1BFrame0, *A1Button0,
        *A1HandleFrame, *A1Handle0, *PuzzleDoorA1, *camA1;
    // Travel0 is at its start when docked and at its end when risen, and its buttons carry the
    // numbers of the stations. Travel0Button3 works only after Travel0SecretButtonLock has reached
    // its end. CliffAnimated and BridgeSegment_1 are set going together when A2 is solved.
    static inline Element *camA1Cross, *PlaneWoods, *CliffAnimated, *BridgeSegment_1, *Travel0, *TravelStand0,
        *Travel0BFrame2, *Travel0SecretButtonLock, *Travel0Button3, *Travel0BFrame0, *Travel0Button2, *Travel0BFrame3,
        *Travel0Button0, *Travel0BFrame1, *Travel0Button1, *camTravel0;
    static inline Element *viaI1Cross3, *viaI1Cross1, *viaI1Cross2, *viaI1Cross0, *camI1Cross, *zoomI1Cross,
        *zoomPortalCross, *zoomControl, *zoomTravel0, *camPortalCross, *zoomPortal, *camMain, *Portal, *camPortal,
        *camThroughPortal, *PortalEnergy, *PortalKeyPlaced, *PortalKeyTarget;
    // A number ties a button, a frame and a laser together: ControlButton2 hands ControlBFrame2 to
    // the one shared dial, and the beam of LaserControl2 is tested as that frame's.
    static inline Element *ControlStand, *ControlRotatorFrame, *camControl, *ControlRotator, *ControlBFrame3,
        *ControlButton3, *LaserControl3, *ControlBFrame2, *LaserControl2, *ControlButton2, *ControlBFrame1,
        *LaserControl1, *ControlButton1, *ControlBFrame0, *ControlButton0, *LaserControl0;
    // SatelliteTower1 at its end is what makes LaserBeam1 visible. The parts of Pot30 skip the
    // number 1, so a place in its list should not be read off a name.
    static inline Element *SatelliteTower1, *Satellite1, *LaserBeam1, *LaserCrystal1, *Pot11, *Pot11_0, *Pot11_1,
        *Pot11_2, *Pot11_3, *Pot11_4, *Pot11_5, *Pot11_6, *Pot12, *Pot12_0, *Pot12_1, *Pot12_2, *Pot12_3, *Pot12_4,
        *Pot12_5, *Pot12_6, *Pot13, *Pot13_0, *Pot13_1, *Pot13_2, *Pot13_3, *Pot13_4, *Pot13_5, *Pot13_6, *Pot22,
        *Pot22_0, *Pot22_1, *Pot22_2, *Pot22_3, *Pot23, *Pot23_0, *Pot23_1, *Pot23_2, *Pot23_3, *Pot30, *Pot30_0,
        *Pot30_2, *Pot30_3, *Pot30_4, *Pot30_5, *Pot30_6, *Pot30_7, *Pot30_8, *Pot30_9, *Pot33, *Pot33_0, *Pot33_1,
        *Pot33_2, *Pot33_3, *Pot33_4, *Pot33_5, *Pot33_6, *Pot33_7, *Pot33_8;
    // note1 cannot be used until CrystalNote1 uncovers it.
    static inline Element *note1, *HangarFooter, *HangarDoor;

    // The level's code indexes many of these by number, as in TravelPosStartList[TravelCurrent],
    // so their order must follow the numbers in the names and not the order of the declarations
    // above. The puzzle tables keep references to some of the lists, which must therefore be
    // filled in place.
    static inline ElementList camBList, viaSSRList, A2ButtonList, camAList, Pot33_List, camIList, SatelliteList,
        camSSList, MonumentList, PuzzleSlabBList, A2BFrameList, camSSTempleList, noteList, PuzzleStandAList, viaSSList,
        zoomSSList, B2BFrameList, I2MoverPosList, panelBList, PuzzleSlabIList, PuzzleStandBList, A1ButtonList, PotList,
        Pot23_List, LaserCrystalList, viaSSLList, CrystalNoteList, A1SymbolList, B1BFrameList, zoomIList, panelAList,
        PlaneTravelList, zoomTravelList, A3ButtonList, I1ObstacleMoverList, camTravelList, Pot22_List,
        TravelPosStartList, MonuSymbolList, TravelPosEndList, A2HandleList, ControlColliderList, LaserControlList,
        viaB2_List, viaI2_List, A3SymbolList, B3ButtonList, A1HandleList, PuzzleDoorBList, PuzzleStandIList,
        TravelStandList, viaI1CrossList, RockTossList, B3BFrameList, BridgeSegment_List, CliffNoteList, A1BFrameList,
        LaserBeamList, viaB3_List, Travel0ButtonList, Pot11_List, SatelliteTowerList, TravelList, B1ButtonList,
        Pot13_List, ControlSSHintList, zoomAList, A2SymbolList, B2ButtonList, zoomSSTempleList, panelIList,
        ControlButtonList, I1ObstacleList, PuzzleDoorIList, A3BFrameList, Travel0BFrameList, PuzzleSlabAList,
        Pot30_List, zoomBList, A3HandleList, PuzzleDoorAList, ControlBFrameList, Pot12_List;

    // Being neither inline nor constexpr, this needs its definition in exactly one source file.
    static const Bindings bindings;

    // Level188::init() calls this before its other steps, which already read elements such as
    // camMain and LaserControl0.
    static void initLevel();
};

} // namespace tolvane
