/*
 * Gives level 191 its scene objects as static pointers and lists, which the static methods of
 * Level191 use by name without an instance. Being inline, each has a single definition shared by
 * the sources that include this header. The pointers are null and the lists empty until initLevel
 * has run, so Level191::init calls it before anything else. Where code works by index, it goes
 * through the lists, and their order carries meaning; the order of the declarations does not.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 191, and their numbered families as lists.
class LevelBase191 : public LevelBase {
public:
    // The two ControlBlock elements set how far the console can go, and the second one moves only
    // when KeyPlaced1 and KeyPlaced2 are both visible. PortalColliderLaser is the one object
    // besides the targets that the beam may touch without starting the sequence over.
    static inline Element *PortalColliderLaser, *note3Area, *note3, *note3Door, *camLaser, *viaLaser0, *BallParent,
        *camA3Cinema, *PlateauPillars4, *zoomInterior, *camInterior, *ControlBlock1, *ControlBlock0, *KeyBase2,
        *KeyPlaced2, *KeyBase1, *KeyPlaced1, *PlateauPillars3, *PlateauPillars1, *PlateauPillars2;
    // A1Hex20 and A1Hex39 are the two links that start the first ball. Elsewhere the panels reach
    // links by their index in the hex lists. Names here begin at 01 or 001 while indices begin at
    // 0, so a number in a name should not be taken for a node. The links listed after A3Rotator0,
    // A3Rotator1 and A3Rotator2 are numbered 045 to 066, 155 to 176 and 133 to 154, and the stops
    // 45, 157 and 135 fall in these same ranges.
    static inline Element *spaceship, *A3Door, *A2Door, *spaceshipDoor, *panelA1, *A1Hex30, *A1Hex41, *A1Hex34,
        *A1Hex24, *A1Hex33, *A1Hex39, *A1Hex40, *A1Hex25, *A1Hex35, *A1Hex42, *A1Hex31, *A1Hex32, *A1Hex43, *A1Hex36,
        *A1Hex26, *A1Hex27, *A1Hex37, *A1Hex44, *A1Hex38, *A1Hex28, *A1Hex29, *A1Hex23, *A1Hex01, *A1Hex07, *A1Hex06,
        *A1Hex16, *A1Hex22, *A1Hex15, *A1Hex05, *A1Hex04, *A1Hex14, *A1Hex21, *A1Hex10, *A1Hex09, *A1Hex20, *A1Hex13,
        *A1Hex03, *A1Hex18, *A1Hex17, *A1Hex11, *A1Hex02, *A1Hex12, *A1Hex19, *AsetHexBackup, *A1Hex08, *A1Ball,
        *A1HexStart1, *A1HexStart0, *A1Control, *A1Button5, *A1Button0, *A1Button1, *A1Button2, *A1Button3, *A1Button4,
        *KeyPickup0, *panelA2, *A2Hex08, *A2Hex19, *A2Hex12, *A2Hex02, *A2Hex11, *A2Hex17, *A2Hex18, *A2Hex03, *A2Hex13,
        *A2Hex20, *A2Hex09, *A2Hex10, *A2Hex21, *A2Hex14, *A2Hex04, *A2Hex05, *A2Hex15, *A2Hex22, *A2Hex16, *A2Hex06,
        *A2Hex07, *A2Hex01, *A2Hex23, *A2Hex29, *A2Hex28, *A2Hex38, *A2Hex44, *A2Hex37, *A2Hex27, *A2Hex26, *A2Hex36,
        *A2Hex43, *A2Hex32, *A2Hex31, *A2Hex42, *A2Hex35, *A2Hex25, *A2Hex40, *A2Hex39, *A2Hex33, *A2Hex24, *A2Hex34,
        *A2Hex41, *A2Hex30, *A2Hex52, *A2Hex63, *A2Hex56, *A2Hex46, *A2Hex55, *A2Hex61, *A2Hex62, *A2Hex47, *A2Hex57,
        *A2Hex64, *A2Hex53, *A2Hex54, *A2Hex65, *A2Hex58, *A2Hex48, *A2Hex49, *A2Hex59, *A2Hex66, *A2Hex60, *A2Hex50,
        *A2Hex51, *A2Hex45, *A2Hex67, *A2Hex73, *A2Hex72, *A2Hex82, *A2Hex88, *A2Hex81, *A2Hex71, *A2Hex70, *A2Hex80,
        *A2Hex87, *A2Hex76, *A2Hex75, *A2Hex86, *A2Hex79, *A2Hex69, *A2Hex84, *A2Hex83, *A2Hex77, *A2Hex68, *A2Hex78,
        *A2Hex85, *A2Hex74, *A2Path00, *A2Ball, *A2Control, *A2Button4, *A2Button3, *A2Button2, *A2Button1, *A2Button0,
        *A2Button5, *A2HexStart1, *A2HexStart0, *panelA3, *A3Rotator1, *A3HexStart3, *A3Hex162, *A3Hex173, *A3Hex166,
        *A3Hex156, *A3Hex165, *A3Hex171, *A3Hex172, *A3Hex157, *A3Hex167, *A3Hex174, *A3Hex163, *A3Hex164, *A3Hex175,
        *A3Hex168, *A3Hex158, *A3Hex159, *A3Hex169, *A3Hex176, *A3Hex170, *A3Hex160, *A3Hex161, *A3Hex155, *A3Rotator0,
        *A3HexStart1, *A3Hex045, *A3Hex051, *A3Hex050, *A3Hex060, *A3Hex066, *A3Hex059, *A3Hex049, *A3Hex048, *A3Hex058,
        *A3Hex065, *A3Hex054, *A3Hex053, *A3Hex064, *A3Hex057, *A3Hex047, *A3Hex062, *A3Hex061, *A3Hex055, *A3Hex046,
        *A3Hex056, *A3Hex063, *A3Hex052, *A3Rotator2, *A3HexStart2, *A3Hex133, *A3Hex139, *A3Hex138, *A3Hex148,
        *A3Hex154, *A3Hex147, *A3Hex137, *A3Hex136, *A3Hex146, *A3Hex153, *A3Hex142, *A3Hex141, *A3Hex152, *A3Hex145,
        *A3Hex135, *A3Hex150, *A3Hex149, *A3Hex143, *A3Hex134, *A3Hex144, *A3Hex151, *A3Hex140, *A3Hex118, *A3Hex129,
        *A3Hex122, *A3Hex112, *A3Hex121, *A3Hex127, *A3Hex128, *A3Hex113, *A3Hex123, *A3Hex130, *A3Hex119, *A3Hex120,
        *A3Hex131, *A3Hex124, *A3Hex114, *A3Hex115, *A3Hex125, *A3Hex132, *A3Hex126, *A3Hex116, *A3Hex117, *A3Hex111,
        *A3Hex089, *A3Hex095, *A3Hex094, *A3Hex104, *A3Hex110, *A3Hex103, *A3Hex093, *A3Hex092, *A3Hex102, *A3Hex109,
        *A3Hex098, *A3Hex097, *A3Hex108, *A3Hex101, *A3Hex091, *A3Hex106, *A3Hex105, *A3Hex099, *A3Hex090, *A3Hex100,
        *A3Hex107, *A3Hex096, *A3Hex074, *A3Hex085, *A3Hex078, *A3Hex068, *A3Hex077, *A3Hex083, *A3Hex084, *A3Hex069,
        *A3Hex079, *A3Hex086, *A3Hex075, *A3Hex076, *A3Hex087, *A3Hex080, *A3Hex070, *A3Hex071, *A3Hex081, *A3Hex088,
        *A3Hex082, *A3Hex072, *A3Hex073, *A3Hex067, *A3Hex030, *A3Hex041, *A3Hex034, *A3Hex024, *A3Hex033, *A3Hex039,
        *A3Hex040, *A3Hex025, *A3Hex035, *A3Hex042, *A3Hex031, *A3Hex032, *A3Hex043, *A3Hex036, *A3Hex026, *A3Hex027,
        *A3Hex037, *A3Hex044, *A3Hex038, *A3Hex028, *A3Hex029, *A3Hex023, *A3Hex001, *A3Hex007, *A3Hex006, *A3Hex016,
        *A3Hex022, *A3Hex015, *A3Hex005, *A3Hex004, *A3Hex014, *A3Hex021, *A3Hex010, *A3Hex009, *A3Hex020, *A3Hex013,
        *A3Hex003, *A3Hex018, *A3Hex017, *A3Hex011, *A3Hex002, *A3Hex012, *A3Hex019, *A3Hex008, *A3Ball, *A3HexStart0,
        *A3Control, *A3Button5, *A3Button0, *A3Button1, *A3Button2, *A3Button3, *A3Button4, *shipDeco, *KeyPickup1,
        *pedestalTall0, *PortalKeyPickup;
    // The via points are passed on the way to a camera in the order given in Level191::zooms, so
    // viaA0 comes before viaA1 although it is declared after it. zoomB3 and zoomCrossB2 are made
    // usable on each update only while the door or the ladders before them are fully open.
    static inline Element *HexBackup14, *HexBackup10, *HexBackup15, *HexBackup16, *HexBackup17, *HexBackup18,
        *HexBackup19, *HexBackup20, *HexBackup11, *HexBackup08, *HexBackup21, *HexBackup12, *HexBackup01, *HexBackup09,
        *HexBackup13, *HexBackup07, *HexBackup02, *HexBackup03, *HexBackup04, *HexBackup05, *HexBackup06, *HexBackup22,
        *note2, *Note2Door, *cliffCollider1, *LaserHint, *note3Flower, *note3Crystal, *cliffCollider0, *viaA1, *viaA0,
        *viaCrossLaser0, *viaCrossLaser1, *zoomB3, *zoomB2, *zoomI2, *zoomA, *zoomLaser, *zoomCrossI2, *camShip,
        *zoomShip, *zoomCrossPortal, *zoomB1, *zoomCrossB2, *zoomCrossB1, *zoomCrossShip, *zoomCrossLaser,
        *viaCrossB2_0, *viaCrossB2_1, *camCrossB2, *camCrossB1;
    // Four rows of three lights, matching the twelve values of B3Correct. Row 2, for example, has
    // B3HighlightFrame2 and the lights 06 to 08, so the lists of frames and lights must keep the
    // same order of rows.
    static inline Element *PuzzleStandB3, *PuzzleSlabB3, *panelB3, *B3Hint, *B3HighlightFrame1, *B3Highlight05,
        *B3Highlight04, *B3Highlight03, *B3HexFrame1, *B3HighlightFrame2, *B3HexFrame2, *B3Highlight06, *B3Highlight07,
        *B3Highlight08, *B3HighlightFrame3, *B3Highlight11, *B3Highlight10, *B3Highlight09, *B3HexFrame3,
        *B3HandleFrame1, *B3Handle1, *B3HighlightFrame0, *B3HexFrame0, *B3Highlight00, *B3Highlight01, *B3Highlight02,
        *B3HandleFrame0, *B3Handle0, *PuzzleDoorB3, *camB3;
    // Two rows of three lights. PuzzleDoorB3 opens when these six match B2Correct, which leaves
    // only the last one dark.
    static inline Element *PuzzleStandB2, *camB2Cinema, *camB2, *PuzzleSlabB2, *panelB2, *B2HexFrame1, *B2HexFrame0,
        *B2HighlightFrame1, *B2Highlight3, *B2Highlight4, *B2Highlight5, *B2HandleFrame0, *B2Handle0,
        *B2HighlightFrame0, *B2Highlight2, *B2Highlight1, *B2Highlight0, *B2Hint, *B2HandleFrame1, *B2Handle1;
    // This panel has a single row, so its frame has no number and is not tapped to choose a row.
    // B1Selected therefore stays 0.
    static inline Element *PuzzleStandB1, *camB1Cinema, *PuzzleSlabB1, *panelB1, *B1HighlightFrame, *B1HexFrame,
        *B1Highlight0, *B1Highlight1, *B1Highlight2, *B1HandleFrame1, *B1Handle1, *B1Hint, *B1HandleFrame0, *B1Handle0,
        *PuzzleDoorB1, *camB1;
    // camMain and camThroughPortal have no entry in Level191::zooms. init pushes the first as the
    // starting view, and the second is joined to camPortal in the footstep table.
    static inline Element *camCrossLaser, *camA, *camI2, *camCrossI2, *camCrossPortal, *camCrossShip, *Plane,
        *zoomCross, *camCross, *zoomPortal, *Portal, *camPortal, *camThroughPortal, *PortalEnergy, *PortalKeyPlaced,
        *PortalKeyTarget, *camMain, *PillarL;
    // The frames are numbered from 1, but I1Correct holds indices from 0 into
    // LaserTargetFrameList, so its first value, 0, matches no frame's name. PortalEnergyBig is
    // visible from the moment the ship is called.
    static inline Element *PortalBig, *LaserTargetFrame2, *LaserTarget2, *LaserTarget6, *LaserTargetFrame6,
        *LaserTargetFrame4, *LaserTarget4, *LaserTarget3, *LaserTargetFrame3, *LaserTargetFrame5, *LaserTarget5,
        *PortalEnergyBig, *LaserTarget1, *LaserTargetFrame1;
    // LaddersR opens with the first light panel and leads to the second. laserBeam is stamped by
    // the third and becomes visible only when that movement has ended.
    static inline Element *Cube, *TowerB, *LaddersR, *note3Volcano, *LaserPlatform, *LaserBall, *laserBeam;
    // Part numbers start again at 0 for each pot, and Pot30 has no part 1, so a position in its
    // list need not equal the number in the name.
    static inline Element *Pot10, *Pot10_0, *Pot10_1, *Pot10_2, *Pot10_3, *Pot10_4, *Pot10_5, *Pot10_6, *Pot11,
        *Pot11_0, *Pot11_1, *Pot11_2, *Pot11_3, *Pot11_4, *Pot11_5, *Pot11_6, *Pot12, *Pot12_0, *Pot12_1, *Pot12_2,
        *Pot12_3, *Pot12_4, *Pot12_5, *Pot12_6, *Pot20, *Pot20_0, *Pot20_1, *Pot20_2, *Pot20_3, *Pot21, *Pot21_0,
        *Pot21_1, *Pot21_2, *Pot21_3, *Pot22, *Pot22_0, *Pot22_1, *Pot22_2, *Pot22_3, *Pot23, *Pot23_0, *Pot23_1,
        *Pot23_2, *Pot23_3, *Pot30, *Pot30_0, *Pot30_2, *Pot30_3, *Pot30_4, *Pot30_5, *Pot30_6, *Pot30_7, *Pot30_8,
        *Pot30_9, *Pot31, *Pot31_0, *Pot31_1, *Pot31_2, *Pot31_3, *Pot31_4, *Pot31_5, *Pot31_6, *Pot31_7, *Pot31_8;
    // Base 0 is the special one: a single key on it is enough to move the first block.
    // HandleControl chooses the berth.
    static inline Element *note1, *BridgeSegment_8, *ShipControl, *HandleControl, *pedestalL, *KeyBase0, *KeyPlaced0;

    // Several lists are read side by side and must agree in order: KeyBaseList with KeyPlacedList,
    // and A3RotatorList with the stops of the third panel. In the handle lists, entry 0 is the
    // selector and entry 1 the switch. The light panels hold references to their lists, so they
    // see the contents even though they are set up before the lists are filled.
    static inline ElementList A1ButtonList, A2ButtonList, BridgeSegment_List, A3HexStartList, B1HandleFrameList,
        PotList, B2HandleList, zoomCrossBList, A3HexList, LaserTargetFrameList, viaCrossB2_List, noteList,
        B3HighlightFrameList, B3HighlightList, camBList, viaLaserList, PlateauPillarsList, B2HighlightFrameList,
        viaCrossLaserList, A1HexList, zoomBList, Pot10_List, Pot30_List, B3HandleList, Pot20_List, KeyBaseList,
        zoomCrossIList, KeyPickupList, B1HighlightList, Pot22_List, B3HandleFrameList, panelBList, camCrossIList,
        Pot31_List, A2HexStartList, A1HexStartList, panelAList, A2HexList, viaAList, B2HighlightList, B2HexFrameList,
        camIList, Pot12_List, cliffColliderList, PuzzleStandBList, A3RotatorList, A3ButtonList, B1HandleList,
        HexBackupList, Pot21_List, LaserTargetList, camCrossBList, Pot23_List, Pot11_List, A2PathList, KeyPlacedList,
        ControlBlockList, PuzzleDoorBList, PuzzleSlabBList, zoomIList, B2HandleFrameList, B3HexFrameList,
        pedestalTallList;

    static const Bindings bindings;

    // Must run before a list is indexed, as LightPanel::selector, for one, reads handles[0]
    // without a check for an empty list.
    static void initLevel();
};

} // namespace tolvane
