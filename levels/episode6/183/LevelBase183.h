/*
 * Gives the scene objects of the level names as static pointers and groups the numbered ones in
 * lists, so that the level's code can use them directly. It holds no puzzle logic. The pointers
 * start out null, and Level183::init therefore calls initLevel before it works on them. Being
 * static, they exist once for the whole program.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 183, and their numbered families as lists.
class LevelBase183 : public LevelBase {
public:
    // The two notes are hidden differently: note1Crystals covers note1, while note2 lies behind
    // note2RockDoor. BoatEmpty carries the water sound and is advanced while the boat is under
    // way.
    static inline Element *BoatEmpty, *note3, *SuperSecretHint, *PortalDoorL, *PortalDoorR, *LetPath, *RightPath,
        *Divider, *viaI3L, *viaI3R, *viaI2, *camB1Cinema, *camA1Cinema, *viaBelevator, *viaAelevator, *note2,
        *note1Crystals, *HintI4L, *HintI4LHint, *DoorFooterB1, *DoorB1, *DoorFooterA1, *DoorA1, *camI4L, *bridgeL01,
        *bridgeL02, *bridgeL00, *bridgeL04, *bridgeL03, *bridgeL05, *bridgeL07, *bridgeL08, *bridgeL06, *bridgeL10,
        *bridgeL09, *bridgeL11, *LaddersFrameL, *LaddersL, *camI4R, *bridgeR10, *bridgeR11, *bridgeR09, *bridgeR07,
        *bridgeR06, *bridgeR08, *bridgeR04, *bridgeR05, *bridgeR03;
    // zoomPortal can't be used until PortalDoor has reached its end. There are five I4 rotators on
    // each side, one for each number in QuarterTurns.
    static inline Element *PortalBuilding, *PortalDoor, *panelI4L, *I4LRotator4, *I4LRotator3, *I4LRotator2,
        *I4LRotator1, *I4LRotator0, *I4LHandleFrame, *I4LHandle, *I4LBFrame, *I4LButton, *Portal, *camPortal,
        *camThroughPortal, *PortalEnergy, *PortalKeyPlaced, *PortalKeyTarget, *panelI4R, *I4RRotator0, *I4RRotator1,
        *I4RRotator2, *I4RRotator3, *I4RRotator4, *I4RHandleFrame, *I4RHandle, *I4RBFrame, *I4RButton;
    // The left lever needs three elements: leverI3LBase is where it is placed, leverI3LPlaced is
    // invisible at first and is the one the player drags, and leverI3LRotator turns with the drag.
    static inline Element *camPortalCinema, *I3RHint, *I3LHint, *leverI3LBase, *leverI3LRotator, *leverI3LPlaced,
        *BoatPos10, *note2Rock, *note2RockDoor, *zoomI4L, *zoomB3, *zoomBelevator, *camB2Cross;
    // The members of a family are declared in no numerical order, so go through the lists to reach
    // them by number. B2Symbol00 to B2Symbol26 make 27 elements, three kinds for each of the nine
    // cells in the second picture.
    static inline Element *PuzzleStandB2, *camB2Cinema, *camB2, *PuzzleSlabB2, *panelB2, *B2SliderFrame, *B2Handle,
        *B2Symbol06, *B2Symbol01, *B2Symbol04, *B2Symbol07, *B2Symbol02, *B2Symbol05, *B2Symbol08, *B2Symbol00,
        *B2Symbol03, *B2BFrame0, *B2Button1, *B2BFrame1, *B2Button0, *B2BFrame2, *B2Button2, *B2Symbol12, *B2Symbol09,
        *B2Symbol17, *B2Symbol14, *B2Symbol11, *B2Symbol16, *B2Symbol13, *B2Symbol10, *B2Symbol15, *B2Symbol24,
        *B2Symbol19, *B2Symbol22, *B2Symbol25, *B2Symbol20, *B2Symbol23, *B2Symbol26, *B2Symbol18, *B2Symbol21,
        *B2BFrame3, *B2Button3, *PuzzleDoorB2;
    static inline Element *camBelevator, *zoomB1, *zoomB2Cross, *zoomI4R, *zoomA3, *zoomAelevator, *zoomA2,
        *camAelevator, *camI3L;
    // Four rotators, to match the four entries of A2Current. onUpdate springs A2Reset back, so the
    // button doesn't stay down after a press.
    static inline Element *PuzzleStandA2, *camA2Cinema, *PuzzleDoorA2, *PuzzleSlabA2, *panelA2, *A2Rotator0,
        *A2Rotator1, *A2Rotator2, *A2Rotator3, *A2ResetBFrame, *A2Reset, *A2SliderFrame, *A2Handle, *camA2;
    // As on B2, 27 symbols serve nine cells. B3Handle settles on one of the stops in hotspots2
    // when it is released.
    static inline Element *zoomB2, *viaB2Cross1, *viaB2Cross0, *PuzzleStandB3, *camB3Cinema, *PuzzleDoorB3,
        *PuzzleSlabB3, *panelB3, *B3BFrame3, *B3Button3, *B3Symbol21, *B3Symbol18, *B3Symbol26, *B3Symbol23,
        *B3Symbol20, *B3Symbol25, *B3Symbol22, *B3Symbol19, *B3Symbol24, *B3Symbol15, *B3Symbol10, *B3Symbol13,
        *B3Symbol16, *B3Symbol11, *B3Symbol14, *B3Symbol17, *B3Symbol09, *B3Symbol12, *B3BFrame2, *B3Button2,
        *B3BFrame0, *B3Button0, *B3BFrame1, *B3Button1, *B3Symbol03, *B3Symbol00, *B3Symbol08, *B3Symbol05, *B3Symbol02,
        *B3Symbol07, *B3Symbol04, *B3Symbol01, *B3Symbol06, *B3SliderFrame, *B3Handle, *camB3;
    // These four rotators have three positions each, where those of A1 and A2 have two.
    static inline Element *PuzzleStandA3, *camA3Cinema, *camA3, *PuzzleSlabA3, *panelA3, *A3Rotator3, *A3Rotator2,
        *A3Rotator1, *A3Rotator0, *A3SliderFrame, *A3Handle, *A3ResetBFrame, *A3Reset, *PuzzleDoorA3;
    // Not every zoom here is a landing. offerLandings switches six of them with the boat's
    // position and leaves zoomA1 and zoomA2Cross alone.
    static inline Element *viaA2Cross0, *viaA2Cross1, *camA2Cross, *zoomA2Cross, *zoomA1, *zoomI3R, *zoomI3L,
        *zoomA1Cross, *zoomB1Cross, *zoomI2, *zoomI1;
    // Both levers are picked up at this stand, and their pickups start out unusable. The three
    // handles are dragged vertically, one for each number in a row of I2Patterns.
    static inline Element *PuzzleStandI2, *camI2, *PuzzleSlabI2, *leverI3LPickup, *panelI2, *I2HFrame2, *I2HFrame0,
        *I2HFrame1, *I2SliderFrame2, *I2Handle2, *I2SliderFrame1, *I2Handle1, *I2SliderFrame0, *I2Handle0, *I2Hint0,
        *I2Hint1, *I2Hint2, *leverI3RPickup, *PuzzleDoorI2;
    static inline Element *camI3R, *BoatPos08, *BoatPos09, *BoatPos07, *BoatPos06, *BoatPos05;
    // B1 has 18 symbols, since its picture has six cells of three kinds.
    static inline Element *PuzzleStandB1, *PuzzleDoorB1, *PuzzleSlabB1, *panelB1, *B1Symbol01, *B1Symbol00, *B1Symbol06,
        *B1Symbol07, *B1Symbol13, *B1Symbol12, *B1Symbol16, *B1Symbol14, *B1Symbol17, *B1Symbol15, *B1Symbol09,
        *B1Symbol11, *B1Symbol08, *B1Symbol10, *B1BFrame0, *B1Button0, *B1BFrame1, *B1Button1, *B1Symbol04, *B1Symbol02,
        *B1Symbol05, *B1Symbol03, *B1SliderFrame, *B1Handle, *B1BFrame2, *B1Button2, *camB1;
    static inline Element *camB1Cross, *BoatPos04, *BoatPos03, *BoatPos02, *BoatPos01, *BoatPos00;
    // BoatC, C0, C1 and C2 are the pivots whose four states decide where the boat is. The eleven
    // minimap pins go with the eleven stops, and the pin numbered like boatPos is the one that is
    // brought out. Locks and buttons are numbered differently: BoatPedestalLock2 belongs to
    // BoatButton0.
    static inline Element *BoatC, *C0, *C1, *C2, *Boat, *MinimapPin00, *MinimapPin03, *MinimapPin01, *MinimapPin02,
        *MinimapPin05, *MinimapPin04, *MinimapPin06, *MinimapPin09, *MinimapPin07, *MinimapPin08, *MinimapPin10,
        *MinimapFrame, *camBoat, *BoatPedestal, *BoatPedestalLock2, *BoatPedestalLock3, *BoatPedestalLock0,
        *BoatPedestalLock1, *BoatBFrame0, *BoatButton0, *BoatBFrame1, *BoatButton1, *BoatBFrame2, *BoatButton2,
        *BoatBFrame3, *BoatButton3;
    // There are ten buttons but nine points. I1Pressed holds indexes up to 8, so I1Button9 can't
    // be stored there as a point. The sixteen triangles are the numbers 0 to 15 that I1Shapes
    // refers to.
    static inline Element *zoomBoat, *SSTreeHint0, *PuzzleStandI1, *PuzzleDoorI1, *PuzzleSlabI1, *I1HFrame2, *I1HFrame0,
        *I1HFrame1, *I1Hint2, *I1Hint1, *I1Hint0, *panelI1, *I1BFrame9, *I1Button9, *I1Triangle05, *I1Triangle13,
        *I1Triangle11, *I1Triangle03, *I1Triangle02, *I1Triangle10, *I1Triangle12, *I1Triangle04, *I1Triangle06,
        *I1Triangle07, *I1Triangle15, *I1Triangle14, *I1Triangle08, *I1Triangle09, *I1Triangle01, *I1Triangle00,
        *I1Laser11, *I1Laser12, *I1Laser03, *I1Laser02, *I1Laser07, *I1Laser08, *I1Laser17, *I1Laser16, *I1Laser06,
        *I1Laser15, *I1Laser14, *I1Laser05, *I1Laser04, *I1Laser13, *I1Laser19, *I1Laser18, *I1Laser09, *I1Laser10,
        *I1Laser01, *I1Laser00, *I1BFrame0, *I1Button0, *I1BFrame3, *I1Button3, *I1BFrame6, *I1Button6, *I1BFrame8,
        *I1Button8, *I1BFrame5, *I1Button5, *I1BFrame2, *I1Button2, *I1BFrame1, *I1Button1, *I1BFrame4, *I1Button4,
        *I1BFrame7, *I1Button7, *PortalKeyPickup, *camI1;
    // Three rotators, one fewer than A2 and A3, which is why A1Current has three entries.
    static inline Element *viaI1, *PuzzleStandA1, *camA1, *PuzzleSlabA1, *panelA1, *A1SliderFrame, *A1Handle,
        *A1ResetBFrame, *A1Reset, *A1Rotator0, *A1Rotator1, *A1Rotator2, *PuzzleDoorA1;
    // camMain is the camera that init pushes, so it is the view the level starts with. The right
    // lever's base, rotator and placed element have the same roles as on the left.
    static inline Element *camA1Cross, *Plane, *zoomPortal, *camMain, *water, *HouseEntrance, *leverI3RBase,
        *leverI3RRotator, *leverI3RPlaced, *bridgeR01, *bridgeR00, *bridgeR02, *LaddersFrameR, *LaddersR, *HintI4R,
        *HintI4RHint, *note1;
    static inline Element *Pot11, *Pot11_0, *Pot11_1, *Pot11_2, *Pot11_3, *Pot11_4, *Pot11_5, *Pot11_6, *Pot12,
        *Pot12_0, *Pot12_1, *Pot12_2, *Pot12_3, *Pot12_4, *Pot12_5, *Pot12_6, *Pot13, *Pot13_0, *Pot13_1, *Pot13_2,
        *Pot13_3, *Pot13_4, *Pot13_5, *Pot13_6, *Pot21, *Pot21_0, *Pot21_1, *Pot21_2, *Pot21_3, *Pot22, *Pot22_0,
        *Pot22_1, *Pot22_2, *Pot22_3, *Pot23, *Pot23_0, *Pot23_1, *Pot23_2, *Pot23_3, *Pot32, *Pot32_0, *Pot32_1,
        *Pot32_2, *Pot32_3, *Pot32_4, *Pot32_5, *Pot32_6, *Pot32_7, *Pot32_8, *Pot33, *Pot33_0, *Pot33_1, *Pot33_2,
        *Pot33_3, *Pot33_4, *Pot33_5, *Pot33_6, *Pot33_7, *Pot33_8;
    static inline Element* pottedPlant2;

    // Code picks members by position, so order matters. BoatButtonList and BoatBFrameList must
    // follow Heading, MinimapPinList must follow Stop and have at least eleven entries, and
    // BoatPedestalLockList[2] must be the lock of the Forward button.
    static inline ElementList B1BFrameList, I1HFrameList, B3SymbolList, zoomBList, MinimapPinList, BoatPedestalLockList,
        I1ButtonList, PuzzleStandIList, PuzzleSlabAList, PotList, zoomAList, I2HintList, zoomIList, DoorAList, noteList,
        B3BFrameList, SSTreeHintList, PuzzleDoorAList, I1TriangleList, PuzzleSlabIList, pottedPlantList, BoatBFrameList,
        Pot33_List, panelBList, Pot11_List, B1ButtonList, I4RRotatorList, DoorFooterBList, I4LRotatorList, Pot12_List,
        A2RotatorList, panelIList, B3ButtonList, camBList, B1SymbolList, I2SliderFrameList, bridgeLList,
        PuzzleStandAList, Pot32_List, bridgeRList, B2ButtonList, A1RotatorList, PuzzleStandBList, Pot13_List,
        Pot22_List, B2SymbolList, viaIList, Pot21_List, viaA2CrossList, I2HandleList, CList, I1HintList, A3RotatorList,
        PuzzleSlabBList, BoatButtonList, PuzzleDoorIList, panelAList, BoatPosList, viaB2CrossList, I1LaserList,
        Pot23_List, DoorBList, camIList, B2BFrameList, PuzzleDoorBList, camAList, I2HFrameList, DoorFooterAList,
        I1BFrameList;

    // Declared here without a value, so one source file has to define it.
    static const Bindings bindings;

    static void initLevel();
};

} // namespace tolvane
