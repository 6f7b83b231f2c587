/*
 * Holds the one shared set of pointers through which the code of level 189 reaches its scene
 * objects. Static inline members exist once however many source files include the header, so each
 * user sees the same objects. The pointers start as null and must be bound before they are
 * followed. The scene builder hands bindings to its Scene and places objects under the names used
 * here, so a member and its scene name have to change together. Families with more than ten
 * members pad their numbers to two digits, as in I1Cube07.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 189, and their numbered families as lists.
class LevelBase189 : public LevelBase {
public:
    // ShortTeleSound is also a visible object: the scene gives it two nested cones of light and a
    // glowing disc over the teleport pad at the telescope. camSelectorCinema is a via beside that
    // same pad.
    static inline Element *ShortTeleSound, *TelescopeCrosshairSolved, *note3, *Note3Hint1, *Note3Hint0,
        *camSelectorCinema, *camCSelectorCinema, *camCcinema;
    // The families differ in length: B3Dot runs from 00 to 44, while the symbols, the X marks and
    // the boxes of pillars 0 and 1 run from 0 to 4. Pillar 2 has no boxes. The order of
    // declaration is not the order of the numbers.
    static inline Element *B3Lock, *B3Pillar1, *B3Pillar1Box4, *B3Pillar1Box3, *B3Pillar1Box2, *B3Pillar1Box1,
        *B3Pillar1Box0, *B3Pillar2, *B3X4, *B3X2, *B3X3, *B3X1, *B3X0, *B3Symbol1, *B3Symbol3, *B3Symbol2, *B3Symbol0,
        *B3Symbol4, *B3Dot44, *B3Dot43, *B3Dot42, *B3Dot39, *B3Dot40, *B3Dot41, *B3Dot38, *B3Dot37, *B3Dot36, *B3Dot02,
        *B3Dot01, *B3Dot00, *B3Dot03, *B3Dot05, *B3Dot04, *B3Dot08, *B3Dot07, *B3Dot06, *B3Dot17, *B3Dot16, *B3Dot15,
        *B3Dot14, *B3Dot13, *B3Dot12, *B3Dot11, *B3Dot10, *B3Dot09, *B3Dot26, *B3Dot25, *B3Dot24, *B3Dot23, *B3Dot22,
        *B3Dot21, *B3Dot20, *B3Dot19, *B3Dot18, *B3Dot35, *B3Dot34, *B3Dot33, *B3Dot30, *B3Dot31, *B3Dot32, *B3Dot29,
        *B3Dot28, *B3Dot27, *B3Pillar0, *B3Pillar0Box4, *B3Pillar0Box3, *B3Pillar0Box2, *B3Pillar0Box1, *B3Pillar0Box0;
    // One size smaller than B3: 36 dots, four symbols and four boxes on each of pillars 0 and 1.
    // Code shared between the two has to take its bounds from the lists, not from constants that
    // fit one of them.
    static inline Element *B2Lock, *B2Pillar0, *B2Pillar0Box3, *B2Pillar0Box2, *B2Pillar0Box1, *B2Pillar0Box0,
        *B2Pillar2, *B2Dot27, *B2Dot28, *B2Dot29, *B2Dot32, *B2Dot31, *B2Dot30, *B2Dot33, *B2Dot34, *B2Dot35, *B2Dot18,
        *B2Dot19, *B2Dot20, *B2Dot21, *B2Dot22, *B2Dot23, *B2Dot24, *B2Dot25, *B2Dot26, *B2Dot09, *B2Dot10, *B2Dot11,
        *B2Dot12, *B2Dot13, *B2Dot14, *B2Dot15, *B2Dot16, *B2Dot17, *B2Dot06, *B2Dot07, *B2Dot08, *B2Dot04, *B2Dot05,
        *B2Dot03, *B2Dot00, *B2Dot01, *B2Dot02, *B2Symbol0, *B2Symbol1, *B2Symbol2, *B2Symbol3, *B2Pillar1,
        *B2Pillar1Box3, *B2Pillar1Box2, *B2Pillar1Box1, *B2Pillar1Box0;
    // The four hints are numbered and have SelectorHintList; the two hint frames carry no number
    // and are reached by their own names.
    static inline Element *camB2Cinema, *camB1Cinema, *SelectorHintFrameZ, *SelectorHintFrame, *SelectorHint2,
        *SelectorHint1, *SelectorHint0, *SelectorHint3;
    // B1PillarFrame0 and B1PillarFrame2 have no 1 between them, so a position in B1PillarFrameList
    // need not equal the number in the name. The nine dots need one digit, unlike those of B2 and
    // B3.
    static inline Element *TableB1, *FrameB1, *B1HighlightFrame, *B1Highlight, *B1PillarFrame2, *B1Pillar1, *B1Dot0,
        *B1Dot1, *B1Dot2, *B1Dot5, *B1Dot4, *B1Dot3, *B1Dot8, *B1Dot7, *B1Dot6, *B1PillarFrame0, *B1Pillar0,
        *B1Pillar0Box2, *B1Pillar0Box1, *B1Pillar0Box0;
    // B2 and B3 have two highlights, each with a frame of the same number, and lists for both
    // families. B1 has a single unnumbered pair and no such list.
    static inline Element *TableB2, *B2Hint, *FrameB2, *B2HighlightFrame0, *B2Highlight0, *B2HighlightFrame1,
        *B2Highlight1, *B2PillarFrame0, *B2PillarFrame2, *B2PillarFrame1, *camB2;
    // The key part pickups are numbered 0, 1 and 3, whereas the placed parts run from 0 to 3. Do
    // not pair PortalKeyPartPickupList with PortalKeyPartPlacedList by position.
    static inline Element *TableB3, *FrameB3Reward, *B3Hint, *PortalKeyPartPickup3, *B3HighlightFrame1, *B3Highlight1,
        *B3HighlightFrame0, *B3Highlight0, *FrameB3, *B3PillarFrame1, *B3PillarFrame2, *B3PillarFrame0;
    // The right frame holds stacks 4 to 7, thus cubes 16 to 31. A cube's number is its stack times
    // four plus its level from the bottom: I1Cube22 is stack 5, level 2. The circle and the
    // triangle of the same number share its place as separate elements.
    static inline Element *I1RFrame, *I1CubeCircle19, *I1CubeTriangle19, *I1CubeCircle18, *I1CubeTriangle18,
        *I1CubeTriangle17, *I1CubeCircle17, *I1CubeCircle16, *I1CubeTriangle16, *I1CubeCircle23, *I1CubeTriangle23,
        *I1CubeTriangle22, *I1CubeCircle22, *I1CubeCircle21, *I1CubeTriangle21, *I1CubeTriangle20, *I1CubeCircle20,
        *I1CubeTriangle31, *I1CubeCircle31, *I1CubeCircle30, *I1CubeTriangle30, *I1CubeTriangle29, *I1CubeCircle29,
        *I1CubeCircle25, *I1CubeTriangle25, *I1CubeCircle26, *I1CubeTriangle26, *I1CubeTriangle24, *I1CubeCircle24,
        *I1CubeCircle28, *I1CubeTriangle28, *I1CubeTriangle27, *I1CubeCircle27, *I1Target6, *I1Target7, *I1Target5,
        *I1Target4, *I1Cube24, *I1Cube28, *I1Cube25, *I1Cube26, *I1Cube29, *I1Cube30, *I1Cube27, *I1Cube31, *I1Cube23,
        *I1Cube19, *I1Cube22, *I1Cube21, *I1Cube18, *I1Cube17, *I1Cube20, *I1Cube16;
    // The left frame holds stacks 0 to 3, thus cubes 00 to 15. Both cube pickups are placed in
    // this frame as well, one for each kind of mark.
    static inline Element *I1LFrame, *I1CubeCircle07, *I1CubeTriangle07, *I1CubeTriangle06, *I1CubeCircle06,
        *I1CubeCircle05, *I1CubeTriangle05, *I1CubeTriangle04, *I1CubeCircle04, *I1CubeCircle00, *I1CubeTriangle00,
        *I1CubeTriangle01, *I1CubeCircle01, *I1CubeCircle02, *I1CubeTriangle02, *I1CubeTriangle03, *I1CubeCircle03,
        *I1CubeTriangle15, *I1CubeCircle15, *I1CubeCircle14, *I1CubeTriangle14, *I1CubeCircle12, *I1CubeTriangle12,
        *I1CubeTriangle13, *I1CubeCircle13, *I1CubeTriangle08, *I1CubeCircle08, *I1CubeCircle09, *I1CubeTriangle09,
        *I1CubeTriangle10, *I1CubeCircle10, *I1CubeCircle11, *I1CubeTriangle11, *I1CubePickup1, *I1CubePickup0,
        *I1Target3, *I1Target1, *I1Target0, *I1Target2, *I1Cube15, *I1Cube07, *I1Cube03, *I1Cube11, *I1Cube10,
        *I1Cube02, *I1Cube06, *I1Cube14, *I1Cube13, *I1Cube05, *I1Cube01, *I1Cube09, *I1Cube08, *I1Cube00, *I1Cube04,
        *I1Cube12;
    // note2 lies in a cupboard behind note2Door, which sinks to uncover it. zoomACross and
    // zoomCCross are touch areas on the teleport pad at the telescope, at the same point as
    // zoomMines.
    static inline Element *note2, *note2Door, *camA1Cinema, *zoomACross, *zoomCCross, *zoomCSelector, *zoomC,
        *camCCross, *viaA1_2, *viaA1_1, *viaA1_0, *viaA2_2, *viaA2_1, *viaA2_0, *zoomA1, *zoomA2, *zoomA3, *camACross,
        *BRotatorFrame;
    // The C1 pieces are declared between PuzzleSlabC3 and PuzzleDoorC3, and the C3 pieces between
    // PuzzleSlabC1 and PuzzleDoorC1. Do not assume that a stand and the pieces near it share a
    // number. C3 has 16 tiles and C2 has nine, so only the tiles of C3 are padded to two digits.
    static inline Element *BRotator, *PuzzleStandC3, *PuzzleSlabC3, *panelC3, *C1Hint3, *C1Hint0, *C1Hint2, *C1Hint1,
        *C1Highlight2, *C1Highlight1, *C1RFrame, *C1Rotator, *C1Frame, *C1Highlight3, *C1Highlight0, *C1BFrame,
        *C1Button, *PuzzleDoorC3, *PuzzleStandC1, *PuzzleSlabC1, *panelC1, *C3Hint5, *C3Hint6, *C3Hint7, *C3Hint3,
        *C3Hint2, *C3Hint0, *C3Hint1, *C3RFrame, *C3Rotator, *C3Frame, *C3Tile03, *C3Tile04, *C3Tile05, *C3Tile06,
        *C3Tile11, *C3Tile15, *C3Tile14, *C3Tile12, *C3Tile09, *C3Tile08, *C3Tile13, *C3Tile10, *C3Tile07, *C3Tile02,
        *C3Tile01, *C3Tile00, *C3BFrame, *C3Button, *C3Hint4, *PortalKeyPartPickup0, *PuzzleDoorC1, *PuzzleStandC2,
        *PuzzleDoorC2, *PuzzleSlabC2, *panelC2, *C2Hint1, *C2Hint2, *C2Hint5, *C2Hint4, *C2Hint3, *C2BFrame, *C2Button,
        *C2Frame, *C2Tile8, *C2Tile7, *C2Tile6, *C2Tile3, *C2Tile0, *C2Tile4, *C2Tile1, *C2Tile2, *C2Tile5, *C2RFrame,
        *C2Rotator, *C2Hint0;
    // viaShortTele lies 2600 units above the teleport pad, so a camera led through it rises far
    // over the ridge. CrystalNote1 encloses note1 on its pedestal until it glides down.
    static inline Element *CSelectFrame, *CSelectHighlight3, *CSelectHighlight5, *CSelectHighlight4, *CSelectHighlight1,
        *CSelectHighlight2, *CSelectHighlight0, *CSelectRotator, *camC, *camCSelector, *zoomB2, *camCrossB2, *zoomB3,
        *zoomCrossB2, *zoomB1, *Plane, *camMines, *viaSelectorCross0, *viaPortalCross0, *zoomSelector, *viaShortTele,
        *zoomMines, *CrystalNote1, *camMachine, *zoomMachine;
    // PkeySymbol and PkeyActualSymbol both run from 00 to 31, as does PkeyPSymbol among the
    // portal's elements below. A change to the numbering of one family has to be checked against
    // the other two.
    static inline Element *PortalTable, *PortalMakerDoor, *PortalMaker, *PkeySymbol31, *PkeySymbol22, *PkeySymbol30,
        *PkeySymbol23, *PkeySymbol15, *PkeySymbol14, *PortalMakerButtonDoor, *PortalMakerBFrame, *PortalMakerButton,
        *PortalHexWheel, *PkeyTile2, *PkeyTile3, *PkeyTile1, *PkeyTile0, *PkeySymbol19, *PkeySymbol18, *PkeySymbol20,
        *PkeySymbol17, *PkeySymbol21, *PkeySymbol16, *PkeySymbol24, *PkeySymbol29, *PkeySymbol25, *PkeySymbol28,
        *PkeySymbol26, *PkeySymbol27, *PkeySymbol11, *PkeySymbol10, *PkeySymbol12, *PkeySymbol09, *PkeySymbol13,
        *PkeySymbol08, *PkeySymbol00, *PkeySymbol05, *PkeySymbol01, *PkeySymbol04, *PkeySymbol02, *PkeySymbol03,
        *PortalTray, *PortalKeyPartPlaced1, *PortalKeyPartPlaced0, *PortalKeyPartPlaced3, *PortalKeyPartPlaced2,
        *PortalKeyPickup, *PkeyActualSymbol31, *PkeyActualSymbol23, *PkeyActualSymbol07, *PkeyActualSymbol15,
        *PkeyActualSymbol14, *PkeyActualSymbol06, *PkeyActualSymbol22, *PkeyActualSymbol30, *PkeyActualSymbol03,
        *PkeyActualSymbol02, *PkeyActualSymbol04, *PkeyActualSymbol01, *PkeyActualSymbol05, *PkeyActualSymbol00,
        *PkeyActualSymbol08, *PkeyActualSymbol13, *PkeyActualSymbol09, *PkeyActualSymbol12, *PkeyActualSymbol10,
        *PkeyActualSymbol11, *PkeyActualSymbol27, *PkeyActualSymbol26, *PkeyActualSymbol28, *PkeyActualSymbol25,
        *PkeyActualSymbol29, *PkeyActualSymbol24, *PkeyActualSymbol16, *PkeyActualSymbol21, *PkeyActualSymbol17,
        *PkeyActualSymbol20, *PkeyActualSymbol18, *PkeyActualSymbol19, *PkeySymbol06, *PkeySymbol07;
    // A zoom and a cam with the same ending belong together: the scene makes zoomI1L right after
    // the close-up camI1L. zoomCross0 is made on the court's view and camCross0 is the view at the
    // fork beyond the door.
    static inline Element *portalHuge, *TelescopeCrosshair, *camSelector, *zoomPortalCross, *zoomSelectorCross,
        *camSelectorCross, *camPortalCross, *zoomI1R, *zoomI1L, *zoomCross0, *camCross0, *camB3, *camB1;
    // Nine tiles with five lines each: line number = tile times five plus the segment, so A3Line38
    // is segment 3 of tile 7. PortalKeyPartPickup1 becomes usable when PuzzleSlabA3 has reached
    // its end.
    static inline Element *PuzzleStandA3, *PuzzleSlabA3, *PortalKeyPartPickup1, *panelA3, *A3Frame, *A3Tile3, *A3Line16,
        *A3Line19, *A3Line18, *A3Line17, *A3Line15, *A3Tile4, *A3Line20, *A3Line22, *A3Line23, *A3Line24, *A3Line21,
        *A3Tile1, *A3Line06, *A3Line09, *A3Line08, *A3Line07, *A3Line05, *A3Tile0, *A3Line00, *A3Line02, *A3Line03,
        *A3Line04, *A3Line01, *A3BFrame1, *A3Button4, *A3BFrame3, *A3Button2, *A3BFrame0, *A3Button1, *A3BFrame4,
        *A3Button3, *A3BFrame2, *A3Button0, *A3Tile7, *A3Line36, *A3Line39, *A3Line38, *A3Line37, *A3Line35, *A3Tile6,
        *A3Line30, *A3Line32, *A3Line33, *A3Line34, *A3Line31, *A3Tile8, *A3Line40, *A3Line42, *A3Line43, *A3Line44,
        *A3Line41, *A3Tile2, *A3Line10, *A3Line12, *A3Line13, *A3Line14, *A3Line11, *A3Tile5, *A3Line26, *A3Line29,
        *A3Line28, *A3Line27, *A3Line25, *PuzzleDoorA3, *camA3;
    // Numbered like A3, with 45 lines for nine tiles. Joining the links of this panel opens
    // PuzzleDoorA3, with camA2Cinema as the camera that shows it.
    static inline Element *camA2Cinema, *PuzzleStandA2, *camA2, *PuzzleDoorA2, *PuzzleSlabA2, *panelA2, *A2Frame,
        *A2Tile5, *A2Line25, *A2Line27, *A2Line28, *A2Line29, *A2Line26, *A2Tile2, *A2Line11, *A2Line14, *A2Line13,
        *A2Line12, *A2Line10, *A2Tile8, *A2Line41, *A2Line44, *A2Line43, *A2Line42, *A2Line40, *A2Tile6, *A2Line31,
        *A2Line34, *A2Line33, *A2Line32, *A2Line30, *A2Tile7, *A2Line35, *A2Line37, *A2Line38, *A2Line39, *A2Line36,
        *A2BFrame2, *A2Button0, *A2BFrame4, *A2Button3, *A2BFrame0, *A2Button1, *A2BFrame3, *A2Button2, *A2BFrame1,
        *A2Button4, *A2Tile0, *A2Line01, *A2Line04, *A2Line03, *A2Line02, *A2Line00, *A2Tile1, *A2Line05, *A2Line07,
        *A2Line08, *A2Line09, *A2Line06, *A2Tile4, *A2Line21, *A2Line24, *A2Line23, *A2Line22, *A2Line20, *A2Tile3,
        *A2Line15, *A2Line17, *A2Line18, *A2Line19, *A2Line16;
    // Four tiles in two columns, hence 20 lines. There are still five buttons, since these stand
    // for the segments of one tile and not for the tiles. Solving this panel opens PuzzleDoorA2.
    static inline Element *PuzzleStandA1, *PuzzleSlabA1, *panelA1, *A1Frame, *A1Tile2, *A1Line11, *A1Line14, *A1Line13,
        *A1Line12, *A1Line10, *A1Tile3, *A1Line15, *A1Line17, *A1Line18, *A1Line19, *A1Line16, *A1Tile1, *A1Line06,
        *A1Line09, *A1Line08, *A1Line07, *A1Line05, *A1Tile0, *A1Line00, *A1Line02, *A1Line03, *A1Line04, *A1Line01,
        *A1BFrame1, *A1Button4, *A1BFrame3, *A1Button2, *A1BFrame0, *A1Button1, *A1BFrame4, *A1Button3, *A1BFrame2,
        *A1Button0, *PuzzleDoorA1, *camA1;
    // Door0 is placed inside DoorFooter0, so its position and its glide are relative to that
    // frame. camMain is the view of the court.
    static inline Element *camI1R, *camI1L, *DoorFooter0, *Door0, *zoomPortal, *camMain;
    // These symbols carry the same 32 numbers as the PkeySymbol and PkeyActualSymbol families.
    static inline Element *Portal, *PortalKeyPlaced, *PkeyPSymbol19, *PkeyPSymbol18, *PkeyPSymbol20, *PkeyPSymbol17,
        *PkeyPSymbol21, *PkeyPSymbol16, *PkeyPSymbol24, *PkeyPSymbol29, *PkeyPSymbol25, *PkeyPSymbol28, *PkeyPSymbol26,
        *PkeyPSymbol27, *PkeyPSymbol11, *PkeyPSymbol10, *PkeyPSymbol12, *PkeyPSymbol09, *PkeyPSymbol13, *PkeyPSymbol08,
        *PkeyPSymbol00, *PkeyPSymbol05, *PkeyPSymbol01, *PkeyPSymbol04, *PkeyPSymbol02, *PkeyPSymbol03, *PkeyPSymbol30,
        *PkeyPSymbol22, *PkeyPSymbol06, *PkeyPSymbol14, *PkeyPSymbol15, *PkeyPSymbol07, *PkeyPSymbol23, *PkeyPSymbol31,
        *camPortal, *camThroughPortal, *PortalEnergy, *PortalKeyTarget;
    // Cube is no cube: the scene builds the court's paving, walls and pillars under this name. The
    // numbered pieces of a pot vary, with seven for Pot11 to Pot13, four for Pot22 and Pot23 and
    // nine for Pot31 to Pot33, so loops must use the length of the pot's own list.
    static inline Element *SteamMound2, *ShortTele0, *Earth, *EarthWater, *Cube, *Pot11, *Pot11_0, *Pot11_1, *Pot11_2,
        *Pot11_3, *Pot11_4, *Pot11_5, *Pot11_6, *Pot12, *Pot12_0, *Pot12_1, *Pot12_2, *Pot12_3, *Pot12_4, *Pot12_5,
        *Pot12_6, *Pot13, *Pot13_0, *Pot13_1, *Pot13_2, *Pot13_3, *Pot13_4, *Pot13_5, *Pot13_6, *Pot22, *Pot22_0,
        *Pot22_1, *Pot22_2, *Pot22_3, *Pot23, *Pot23_0, *Pot23_1, *Pot23_2, *Pot23_3, *Pot31, *Pot31_0, *Pot31_1,
        *Pot31_2, *Pot31_3, *Pot31_4, *Pot31_5, *Pot31_6, *Pot31_7, *Pot31_8, *Pot32, *Pot32_0, *Pot32_1, *Pot32_2,
        *Pot32_3, *Pot32_4, *Pot32_5, *Pot32_6, *Pot32_7, *Pot32_8, *Pot33, *Pot33_0, *Pot33_1, *Pot33_2, *Pot33_3,
        *Pot33_4, *Pot33_5, *Pot33_6, *Pot33_7, *Pot33_8;
    // note1 is a child of pedestalTall0, next to the crystal CrystalNote1, and moves with the
    // pedestal if that is moved.
    static inline Element *note1, *TelescopeCtrlPanel, *TelescopeSphere, *pedestalTall0, *TolvanePlanet,
        *SelectorTarget5, *SelectorTarget4, *SelectorTarget2, *SelectorTarget3, *SelectorTarget1, *SelectorTarget0,
        *PuzzleStandCselect, *PuzzleDoorCselect, *PuzzleSlabCselect;

    // A list is named after its family without the number. The line panels index theirs by number,
    // for example lines[tile * 5 + segment], so the lists of tiles, lines and buttons must be in
    // ascending order whatever the order of the pointers above. A family with one member, such as
    // Door0, has a list too.
    static inline ElementList B3SymbolList, camCrossBList, C3HintList, A1ButtonList, B2HighlightFrameList, B2DotList,
        PuzzleSlabAList, DoorList, A1TileList, PkeyActualSymbolList, B3DotList, I1CubePickupList, zoomBList, B3XList,
        PuzzleDoorAList, A2ButtonList, B1Pillar0BoxList, viaA1_List, C3TileList, I1CubeCircleList, Pot11_List,
        CSelectHighlightList, Pot12_List, viaA2_List, PuzzleStandCList, PuzzleDoorCList, PuzzleStandAList, Pot32_List,
        ShortTeleList, Pot13_List, A3BFrameList, B2SymbolList, camCrossList, DoorFooterList, B1DotList, PuzzleSlabCList,
        A1LineList, viaPortalCrossList, PkeySymbolList, C1HighlightList, B1PillarFrameList, B2Pillar0BoxList,
        B2PillarList, A2LineList, A2BFrameList, B3PillarList, panelCList, SelectorHintList, B2HighlightList,
        PortalKeyPartPickupList, PotList, zoomAList, zoomCrossList, C2TileList, I1TargetList, B3HighlightList, noteList,
        zoomCrossBList, B3PillarFrameList, A1BFrameList, CrystalNoteList, B1PillarList, B2Pillar1BoxList, TableBList,
        I1CubeTriangleList, B3Pillar0BoxList, pedestalTallList, A3ButtonList, Pot33_List, PkeyTileList,
        B2PillarFrameList, B3HighlightFrameList, camBList, Pot22_List, I1CubeList, Pot23_List, A3TileList,
        PkeyPSymbolList, SelectorTargetList, B3Pillar1BoxList, C2HintList, FrameBList, SteamMoundList,
        viaSelectorCrossList, panelAList, PortalKeyPartPlacedList, A2TileList, camAList, Pot31_List, Note3HintList,
        C1HintList, A3LineList;

    // Only declared here, and passed to the Scene that builds this level. It is const, so the set
    // of names is fixed once it has been initialised.
    static const Bindings bindings;

    // Being static, it runs without an object and cannot be overridden; a derived class that
    // declares the same name hides it.
    static void initLevel();
};

} // namespace tolvane
