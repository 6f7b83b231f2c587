/*
 * Holds static pointers to the level's scene objects and gathers the numbered ones into lists, for
 * code that finds them by index. Level131 derives from this class and uses the names directly; its
 * mazes, lifts and boards keep references to the pointers and lists, not copies, so they see
 * whatever is bound later. The pointers have to be bound first and the lists built from them next,
 * before play code walks a list. Being static, they exist once in the program, with no instance to
 * own them.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 131, in the order of its save, and their numbered families as lists.
class LevelBase131 : public LevelBase {
public:
    // Static storage starts these pointers as null, so none may be followed before it is bound.
    // Their order is neither alphabetical nor by number, and since it goes with the save, don't
    // sort them for neatness. A number in a name is not always an index: there is no Bbutton4, so
    // the eight buttons from Bbutton0 to Bbutton8 answer to indices 0 to 7 in Level131's paths and
    // line ends.
    static inline Element *note2rockHandle, *note2rockDebris, *note2rock, *note2, *camEcinematic, *camCcinematic,
        *WaterfallAnimated3, *WaterfallAnimatedDoor4, *WaterfallAnimatedDoor5, *WaterfallAnimated2,
        *WaterfallAnimatedDoor2, *WaterfallAnimatedDoor3, *WaterfallAnimated1, *WaterfallAnimatedDoor1,
        *WaterfallAnimatedDoor0, *Pot13, *Pot13_2, *Pot13_1, *Pot13_0, *Pot42, *Pot42_3, *Pot42_2, *Pot42_1, *Pot42_0,
        *Pot32, *Pot32_2, *Pot32_1, *Pot32_0, *Belevatorhint1, *camG, *zoomBlift, *camBroom, *zoomDlift, *waterfall3R,
        *waterfall3L, *waterfall2, *waterfall2L, *waterfall2R, *water1Center, *waterfall1R, *waterfall1L, *waterfall1,
        *water0, *water1, *water2, *Fframe, *F, *Fbutton02, *Fline24, *Fline25, *Fline26, *Fline27, *Fline20, *Fline19,
        *Fline18, *Fline17, *Fline10, *Fline11, *Fline12, *Fline13, *Fline06, *Fline05, *Fline04, *Fline03, *Fline30,
        *Fline29, *Fline28, *Fline21, *Fline22, *Fline23, *Fline16, *Fline15, *Fline14, *Fline07, *Fline08, *Fline09,
        *Fline02, *Fline01, *Fbutton20, *Fbutton21, *Fbutton22, *Fbutton23, *Fbutton12, *Fbutton13, *Fbutton14,
        *Fbutton15, *Fbutton11, *Fbutton10, *Fbutton09, *Fbutton08, *Fbutton04, *Fbutton05, *Fbutton06, *Fbutton07,
        *Fbutton03, *Fbutton01, *Fline00, *Fbutton00, *WaterSeparator4, *Dframe, *D, *Dbutton04, *Dline18, *Dline19,
        *Dline17, *Dline22, *Dline21, *Dbutton01, *Dbutton13, *Dbutton00, *Dbutton14, *Dline14, *Dline07, *Dline01,
        *Dline15, *Dline08, *Dline10, *Dline12, *Dline11, *Dline03, *Dline05, *Dline04, *Dline00, *Dbutton06,
        *Dbutton09, *Dbutton05, *Dbutton02, *Dbutton10, *Dbutton08, *Dbutton12, *WaterSeparator2, *elevator2, *Gframe,
        *Gplate21, *Gplate22, *Gplate23, *Gplate20, *Gplate16, *Gplate19, *Gplate18, *Gplate17, *Gplate13, *Gplate14,
        *Gplate15, *Gplate12, *Gplate08, *Gplate11, *Gplate10, *Gplate09, *Gplate05, *Gplate06, *Gplate07, *Gplate03,
        *Gplate02, *Gplate01, *Gplate04, *Gplate00, *portalKeyPickUp, *FelevatorPuzzle, *FelevatorButton8,
        *FelevatorButton5, *FelevatorButton4, *FelevatorButton2, *FelevatorButton7, *FelevatorButton3,
        *FelevatorButton1, *FelevatorButton6, *FelevatorButton0, *zoomG, *camFlift, *Pot22, *Pot22_3, *Pot22_2,
        *Pot22_1, *Pot22_0, *elevator1, *camDlift, *DelevatorPuzzle, *DelevatorButton4, *DelevatorButton3,
        *DelevatorButton1, *DelevatorButton0, *DelevatorButton8, *DelevatorButton7, *DelevatorButton5,
        *DelevatorButton2, *DelevatorButton6, *NoteHatch, *note3, *elevator0, *BelevatorPuzzle, *BelevatorButton01,
        *BelevatorButton06, *BelevatorButton02, *BelevatorButton05, *BelevatorButton07, *BelevatorButton08,
        *BelevatorButton00, *BelevatorButton03, *BelevatorButton04, *camBlift, *Belevatorhint0, *zoomPortal,
        *camAcinematic, *zoomFlever, *camFlever, *zoomFlift, *zoomDroom, *zoomBroom, *zoomE, *zoomFdoor, *zoomC,
        *zoomDdoor, *zoomBdoor, *zoomA, *zoomPlateau00, *camFdoor, *camE, *camPlateau02, *camDroom, *camC, *camDdoor,
        *camPlateau01, *camBdoor, *camA, *camPlateau00, *E, *Eplate08, *Eplate11, *Eplate10, *Eplate07, *Eplate06,
        *Eplate03, *Eplate04, *Eplate05, *Eplate00, *Eplate01, *Eplate09, *WaterSeparator3, *Eplate02, *C, *Cplate7,
        *Cplate6, *Cplate4, *Cplate5, *Cplate3, *Cplate2, *Cplate0, *Cplate1, *A, *Aplate5, *Aplate4, *Aplate3,
        *Aplate2, *Aplate0, *WaterSeparator1, *Aplate1, *Bframe, *B, *Bline10, *Bline01, *Bline07, *Bline09, *Bline02,
        *Bline04, *Bbutton2, *Bbutton5, *Bbutton8, *Bbutton7, *Bbutton6, *Bbutton3, *Bbutton0, *Bbutton1,
        *WaterSeparator0, *rock0, *BigCliff01, *treeWhite04Decimate, *treeWhite10Decimate, *treeWhiteL11Decimate,
        *treeWhiteL11, *treeWhite10, *treeWhite04, *landMass02, *landMass05, *heap0, *camMain, *rockSmall,
        *PaintGrassLP0, *PaintGrass0, *leaves1, *SpearPlant0, *SpearPlantPot0, *ForestBall1, *portal, *viaPortal1,
        *viaPortal0, *camPortal, *camThroughPortal, *portalEnergy, *portalKeyPlaced, *portalKeyTarget, *leverStand,
        *leverBase, *handleFw, *leverHandlePlaced, *leverHandlePickup, *handlePickupCol, *Pot11, *Pot11_0, *Pot11_1,
        *Pot11_2, *Pot12, *Pot12_0, *Pot12_1, *Pot12_2, *Pot21, *Pot21_0, *Pot21_1, *Pot21_2, *Pot21_3, *Pot30, *Pot3_0,
        *Pot3_1, *Pot3_2, *Pot31, *Pot31_0, *Pot31_1, *Pot31_2, *Pot41, *Pot41_0, *Pot41_1, *Pot41_2, *Pot41_3,
        *WaterfallAnimated0, *note1, *SpadeInventory;

    // Level131's tables run parallel to the lists of plates, buttons and lines, entry k of a table
    // speaking of element k of its list: AStartPlaces begins with 4, so the first plate of
    // AplateList starts on place 4. The sizes must agree too: GplateList goes with 24 kinds,
    // places and turns, FlineList with the 31 pairs of FPuzzleLines. Adding, dropping or moving an
    // element in such a list needs the same change in its tables.
    static inline ElementList Pot13_List, rockList, waterList, Pot22_List, viaPortalList, Pot11_List, waterfallList,
        WaterSeparatorList, Pot41_List, WaterfallAnimatedDoorList, Pot31_List, WaterfallAnimatedList, elevatorList,
        treeWhiteLList, treeWhiteList, PaintGrassLPList, AplateList, BigCliffList, Pot21_List, SpearPlantList,
        Pot42_List, noteList, FelevatorButtonList, PaintGrassList, BelevatorButtonList, PotList, DlineList, FlineList,
        BelevatorhintList, Pot32_List, FbuttonList, BlineList, camPlateauList, Pot12_List, leavesList,
        DelevatorButtonList, ForestBallList, BbuttonList, landMassList, DbuttonList, CplateList, SpearPlantPotList,
        zoomPlateauList, EplateList, GplateList, Pot3_List, heapList;

    // Declared without inline, unlike the fields above, so exactly one source file must define it.
    // The level's scene is built from this same table.
    static const Bindings bindings;

    // Binding has to come before buildLists, which takes the pointers as it finds them: run
    // sooner, it would gather nulls.
    static void initLevel();
    /// The numbered families, from the fields as they stand.
    static void buildLists();
};

} // namespace tolvane
