/*
 * Gives the level one static pointer for each named scene object, and lists for the numbered
 * families among them. The storage is static, so the whole program shares a single set, and a
 * pointer is null until something fills it; code that runs earlier must not follow one.
 * buildLevelScene<185> creates props and views under these same names and hands `bindings` to the
 * Scene before it places anything. A name therefore has to agree in both places: renaming a member
 * here means renaming the string that the builder uses.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 185, and their numbered families as lists.
class LevelBase185 : public LevelBase {
public:
    // The grouping of these declarations carries no meaning for the code. RisingSteamPos2 stands
    // here while RisingSteamPos0 and RisingSteamPos1 are declared further down, so search for a
    // name instead of expecting its family in one place.
    static inline Element *camNote3, *RisingSteamPos2, *note2Door, *FlipperBase, *FlipperRotator, *camFlipper,
        *camFlipperCinema, *viaAB1Cross0, *zoomFlipperCross, *camFlipperCross, *zoomFlipper;
    // Largely the turning platform and what it carries: the stands of both faces, the slider gate,
    // the portal, the locker's note and three pots. Members stand in no numerical order (A1Tile8
    // comes first and A1Tile0 last), so the order of declaration must not be used as an index.
    // Numbers are padded to two digits in families that go past 9, such as A3Tile00 to A3Tile15,
    // and left bare in shorter ones such as A1Tile0 to A1Tile8.
    static inline Element *FlipperPlatform, *note3, *note3Door, *zoomNote3, *zoomBig, *camBig, *zoomB3, *zoomB1,
        *zoomB2, *PuzzleStandI2, *PuzzleSlabI2, *panelI2, *I2ResetFrame, *I2ButtonR, *I2BFrame3, *I2Button3, *I2BFrame0,
        *I2Button0, *I2BFrame2, *I2Button2, *I2BFrame1, *I2Button1, *I2Frame, *I2Highlight09, *I2Highlight07,
        *I2Highlight05, *I2Highlight11, *I2Highlight24, *I2Highlight37, *I2Highlight50, *I2Highlight23, *I2Highlight36,
        *I2Highlight49, *I2Highlight10, *I2Highlight13, *I2Highlight14, *I2Highlight15, *I2Highlight16, *I2Highlight55,
        *I2Highlight42, *I2Highlight29, *I2Highlight08, *I2Highlight06, *I2Highlight12, *I2Highlight04, *I2Highlight03,
        *I2Highlight28, *I2Highlight00, *I2Highlight01, *I2Highlight02, *I2Highlight17, *I2Highlight30, *I2Highlight43,
        *I2Highlight19, *I2Highlight32, *I2Highlight45, *I2Highlight47, *I2Highlight34, *I2Highlight21, *I2Highlight27,
        *I2Highlight26, *I2Highlight39, *I2Highlight40, *I2Highlight41, *I2Highlight25, *I2Highlight38, *I2Highlight51,
        *I2Highlight54, *I2Highlight53, *I2Highlight52, *I2Highlight44, *I2Highlight31, *I2Highlight18, *I2Highlight20,
        *I2Highlight33, *I2Highlight46, *I2Highlight48, *I2Highlight35, *I2Highlight22, *keyPickup0, *PuzzleDoorI2,
        *camI2, *camB2Cross, *zoomB2Cross, *zoomI2, *zoomA3, *camA2Cross, *zoomA2, *zoomA1, *zoomA2Cross, *camB1Cross,
        *zoomB1Cross, *zoomA1Cross, *camA1Cross, *PuzzleStandA1, *camA1Cinema, *camA1, *PuzzleDoorA1, *PuzzleSlabA1,
        *panelA1, *A1Hint, *A1Frame, *A1Tile8, *A1Tile7, *A1Tile6, *A1Tile3, *A1Tile4, *A1Tile5, *A1Tile2, *A1Tile1,
        *A1Tile0, *A1Highlight15, *A1Highlight14, *A1Highlight07, *A1Highlight08, *A1Highlight10, *A1Highlight12,
        *A1Highlight09, *A1Highlight11, *A1Highlight13, *A1Highlight06, *A1Highlight04, *A1Highlight05, *A1Highlight01,
        *A1Highlight03, *A1Highlight02, *A1Highlight00, *PuzzleStandA2, *camA2Cinema, *PuzzleSlabA2, *panelA2, *A2Frame,
        *A2Highlight00, *A2Highlight02, *A2Highlight03, *A2Highlight01, *A2Highlight05, *A2Highlight04, *A2Highlight06,
        *A2Highlight13, *A2Highlight11, *A2Highlight09, *A2Highlight12, *A2Highlight10, *A2Highlight08, *A2Highlight07,
        *A2Highlight14, *A2Highlight15, *A2Tile0, *A2Tile1, *A2Tile2, *A2Tile5, *A2Tile4, *A2Tile3, *A2Tile6, *A2Tile7,
        *A2Tile8, *PuzzleDoorA2, *camA2, *PuzzleStandA3, *camA3, *PuzzleDoorA3, *PuzzleSlabA3, *panelA3, *A3Frame,
        *A3Tile12, *A3Tile13, *A3Tile14, *A3Tile15, *A3Tile11, *A3Tile10, *A3Tile09, *A3Tile08, *A3Tile04, *A3Tile05,
        *A3Tile06, *A3Tile07, *A3Tile03, *A3Tile02, *A3Tile01, *A3Tile00, *A3Highlight30, *A3Highlight31,
        *A3Highlight32, *A3Highlight22, *A3Highlight21, *A3Highlight20, *A3Highlight10, *A3Highlight11, *A3Highlight12,
        *A3Highlight28, *A3Highlight26, *A3Highlight24, *A3Highlight14, *A3Highlight16, *A3Highlight18, *A3Highlight29,
        *A3Highlight27, *A3Highlight25, *A3Highlight23, *A3Highlight13, *A3Highlight15, *A3Highlight17, *A3Highlight19,
        *A3Highlight09, *A3Highlight07, *A3Highlight05, *A3Highlight08, *A3Highlight06, *A3Highlight02, *A3Highlight01,
        *A3Highlight04, *A3Highlight03, *A3Highlight00, *keyPickup1, *PuzzleStandB3, *PuzzleSlabB3, *panelB3,
        *B3BFrame0, *B3Button0, *B3Hint, *B3Frame, *B3Tile5, *B3Tile7, *B3Tile3, *B3Tile1, *B3Tile0, *B3Tile2, *B3Tile6,
        *B3Tile4, *B3Highlight2, *B3Highlight0, *B3Highlight1, *B3BFrame1, *B3Button1, *PortalKeyPickup, *PuzzleDoorB3,
        *camB3, *PuzzleStandB2, *camB2Cinema, *camB2, *PuzzleDoorB2, *PuzzleSlabB2, *panelB2, *B2Frame, *B2Hightlight,
        *B2Tile4, *B2Tile6, *B2Tile2, *B2Tile0, *B2Tile1, *B2Tile3, *B2Tile7, *B2Tile5, *B2Hint, *B2BFrame0, *B2Button0,
        *PuzzleStandB1, *camB1Cinema, *PuzzleSlabB1, *panelB1, *B1BFrame0, *B1Button0, *B1Hint, *B1Frame, *B1Tile3,
        *B1Tile1, *B1Tile5, *B1Tile2, *B1Tile0, *B1Tile4, *B1Hightlight, *PuzzleDoorB1, *camB1, *Portal, *camPortal,
        *camThroughPortal, *PortalEnergy, *PortalKeyPlaced, *PortalKeyTarget, *zoomPortal, *Pot22, *Pot22_0, *Pot22_1,
        *Pot22_2, *Pot22_3, *Pot11, *Pot11_0, *Pot11_1, *Pot11_2, *Pot11_3, *Pot11_4, *Pot11_5, *Pot11_6, *Pot31,
        *Pot31_0, *Pot31_1, *Pot31_2, *Pot31_3, *Pot31_4, *Pot31_5, *Pot31_6, *Pot31_7, *Pot31_8, *BigStand, *BigPanel,
        *BigSlider5, *BigCircle08, *BigCircle09, *BigCircle10, *BigCircle11, *BigSquare11, *BigSquare10, *BigSquare09,
        *BigSquare08, *BigSlider1, *BigSquare00, *BigSquare01, *BigSquare02, *BigSquare03, *BigCircle03, *BigCircle02,
        *BigCircle01, *BigCircle00, *BigSlider3, *BigCircle04, *BigCircle05, *BigCircle06, *BigCircle07, *BigSquare07,
        *BigSquare06, *BigSquare05, *BigSquare04, *BigSlider4, *BigSlider0, *BigSlider2, *BigHighlight2, *BigHighlight1,
        *BigHighlight0, *BigSliderFrame1, *BigHandle1, *BigSliderFrame0, *BigHandle0, *BigBFrame, *BigButton, *BigDoor,
        *keyBase1, *keyPlaced1, *keyBase0, *keyPlaced0;
    // The way from the shore through the spring. water0 and water1 are its left and right halves;
    // they carry the waterfalls and the steam points, so moving a half moves those too. Of the two
    // levers only number 1 is declared here.
    static inline Element *PlatformStart, *viaLeverCross1, *viaLeverCross0, *water1, *Waterfall2, *RisingSteamPos0,
        *Waterfall0, *camSeparation, *water0, *Waterfall1, *RisingSteamPos1, *BigCliff1, *zoomLeverR, *zoomLeverL,
        *zoomElevator, *zoomLeverCross, *zoomLeverPickup, *zoomI1, *camLeverPickup, *camLeverR, *camLeverL, *leverBase1,
        *leverRotator1, *lever1Placed, *lever1Pickup, *camLeverCross;
    // The first path puzzle: four direction buttons, a reset button and 33 lights, numbered 00 to
    // 32. PathPanel looks a light up by its lattice number, so the span of highlights it is given
    // has to run in numerical order, which this declaration does not. lever0Pickup belongs here
    // because it lies in the niche of this stand's slab.
    static inline Element *PuzzleStandI1, *PuzzleSlabI1, *panelI1, *I1ResetFrame, *I1ButtonR, *I1Frame, *I1Highlight08,
        *I1Highlight18, *I1Highlight28, *I1Highlight26, *I1Highlight16, *I1Highlight06, *I1Highlight04, *I1Highlight14,
        *I1Highlight24, *I1Highlight30, *I1Highlight31, *I1Highlight32, *I1Highlight29, *I1Highlight19, *I1Highlight09,
        *I1Highlight22, *I1Highlight21, *I1Highlight20, *I1Highlight10, *I1Highlight11, *I1Highlight07, *I1Highlight17,
        *I1Highlight27, *I1Highlight25, *I1Highlight15, *I1Highlight05, *I1Highlight23, *I1Highlight13, *I1Highlight03,
        *I1Highlight02, *I1Highlight01, *I1Highlight00, *I1Highlight12, *I1BFrame1, *I1Button1, *I1BFrame2, *I1Button2,
        *I1BFrame0, *I1Button0, *I1BFrame3, *I1Button3, *lever0Pickup, *PuzzleDoorI1, *camI1;
    // The opening view, lever 0 and the lift. The gates, the pedestal and its button are placed on
    // the car, directly or through one another, and so ride up with it.
    static inline Element *camMain, *leverBase0, *leverRotator0, *lever0Placed, *elevator, *elevatorDoor1,
        *elevatorDoor0, *camElevator, *pedestalTall0, *Elevator1ButtB, *Elevator1Button;
    // The pots that stand off the platform. The first digit of a pot tells how many numbered parts
    // it has: seven for 1, four for 2 and nine for 3, so Pot12 ends at Pot12_6 and Pot32 at
    // Pot32_8.
    static inline Element *Pot12, *Pot12_0, *Pot12_1, *Pot12_2, *Pot12_3, *Pot12_4, *Pot12_5, *Pot12_6, *Pot13,
        *Pot13_0, *Pot13_1, *Pot13_2, *Pot13_3, *Pot13_4, *Pot13_5, *Pot13_6, *Pot23, *Pot23_0, *Pot23_1, *Pot23_2,
        *Pot23_3, *Pot32, *Pot32_0, *Pot32_1, *Pot32_2, *Pot32_3, *Pot32_4, *Pot32_5, *Pot32_6, *Pot32_7, *Pot32_8,
        *Pot33, *Pot33_0, *Pot33_1, *Pot33_2, *Pot33_3, *Pot33_4, *Pot33_5, *Pot33_6, *Pot33_7, *Pot33_8;
    // note3 is declared with the platform instead, because it lies in the locker that turns with
    // it.
    static inline Element *pottedPlant1, *note1, *note2;

    // A list is named after its family without the number: A1TileList goes with A1Tile0 to
    // A1Tile8. Pots have two levels, PotList for the pots themselves and Pot32_List for the parts
    // of one. Some families count from 0 (keyBase0) and others from 1 (PuzzleDoorA1), so check
    // where a family starts before turning a number in a name into an index. A family may have a
    // single member, as BigCliff1 and pedestalTall0 do.
    static inline ElementList B1BFrameList, A1TileList, zoomNoteList, zoomBList, A2HighlightList, I1ButtonList,
        BigHighlightList, RisingSteamPosList, PuzzleSlabAList, PotList, zoomAList, I2BFrameList, keyPlacedList,
        WaterfallList, I1HighlightList, zoomIList, A1HighlightList, B3HighlightList, I2ButtonList, elevatorDoorList,
        viaAB1CrossList, B2ButtonList, leverRotatorList, PuzzleDoorAList, Pot32_List, PuzzleSlabIList, camIList,
        B2TileList, B1ButtonList, Pot11_List, Pot31_List, Pot33_List, BigCliffList, noteList, pedestalTallList,
        Pot22_List, panelIList, B3ButtonList, BigSliderFrameList, PuzzleStandIList, camBList, B3TileList, panelBList,
        PuzzleStandAList, PuzzleDoorBList, B3BFrameList, A3TileList, BigCircleList, BigSquareList, PuzzleStandBList,
        keyBaseList, I2HighlightList, leverBaseList, waterList, Pot12_List, pottedPlantList, PuzzleSlabBList,
        BigSliderList, PuzzleDoorIList, panelAList, A3HighlightList, viaLeverCrossList, B1TileList, Pot23_List,
        BigHandleList, A2TileList, B2BFrameList, camNoteList, camAList, Pot13_List, keyPickupList, I1BFrameList;

    // Unlike the pointers above, this is not inline, so it needs exactly one definition in a
    // source file. buildLevelScene<185> passes it to the Scene constructor.
    static const Bindings bindings;

    // Static, so it runs without an object, and whatever state of this class it touches has to be
    // static as well.
    static void initLevel();
};

} // namespace tolvane
