/*
 * Holds a level's scene objects as static pointers and gathers their numbered families into lists,
 * so that puzzle code can reach an object by name or by its index in a family. Everything here is
 * static: there is one set of fields for the whole program, shared by whatever code touches the
 * level, and no instance is needed to read it. Control runs from the single fields to the lists,
 * because the lists are made from the fields and not the other way round. The temple puzzles then
 * walk the lists and use the single fields for locks, close-ups and zooms.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 125, in the order of its save, and their numbered families as lists.
class LevelBase125 : public LevelBase {
public:
    // These pointers have static storage, so they start out null and stay null until something
    // assigns them, while the temple code follows them without testing for null. The opening
    // tables therefore store the address of a lock or camera field, such as &T2Puzzle2Lock, and
    // read the pointer only when a puzzle opens; the table does not depend on the field being
    // filled when it is built. Each name needs its own asterisk, since one without it would
    // declare a whole Element. Families stand here out of number order, as with T2P1Prism_7, 6, 8,
    // 5, so declaration order is no guide to an index.
    static inline Element *rockNote2_2, *camTelescope, *camTeleportNoteCinema, *camTeleportNote, *TeleportNoteDoor,
        *Note3Pedestal, *camNotePlatoe, *TeleportNote2, *TeleportNote1, *TeleportNoteZoom, *note2, *rockNote2_1,
        *rockNote2_0, *camT4Puzzle2Cinema, *camT4Puzzle1Cinema, *camT3Puzzle2Cinema, *camT3Puzzle1Cinema,
        *PortalKeyZoom, *camPortalKey, *PortalKeyPedestal, *camViaLava1, *camViaLava0, *Teleport4KeyPlaced,
        *CubeCode4_3, *CubeCode4_4, *CubeCode4_5, *CubeCode4_2, *CubeCode4_1, *CubeCode4_0, *CubeCode4_6, *CubeCode4_7,
        *CubeCode4_8, *Teleport3KeyPlaced, *CubeCode3_8, *CubeCode3_7, *CubeCode3_6, *CubeCode3_0, *CubeCode3_1,
        *CubeCode3_2, *CubeCode3_5, *CubeCode3_4, *CubeCode3_3, *PortalZoom, *CubeBlank3PickUp, *CubeBlank2PickUp,
        *Ore_5, *Ore_3, *Ore_1, *Vulcano2, *rockNote1, *camVulcanoHutCinema, *T4Puzzle3Lock, *T4Puzzle2Lock, *T4P2Panel,
        *T4P2Button_0, *T4P2Button_2, *T4P2Button_1, *T4P1Panel, *T4P1Button_1, *T4P1Button_0, *T4P1Button_2,
        *T3Puzzle2Lock, *T3Puzzle3Lock, *camT2Puzzle2Cinema, *camT2Puzzle1Cinema, *T2Puzzle3Lock, *T2Puzzle2Lock,
        *T2PuzzlePanel2, *T2P2Prism_4, *T2P2Prism_3, *T2P2Prism_0, *T2P2Prism_1, *T2P2Prism_2, *T2P2Prism_5,
        *T2P2Prism_8, *T2P2Prism_6, *T2P2Prism_7, *T2P2ResetButton, *T2PuzzlePanel1, *T2P1Prism_7, *T2P1Prism_6,
        *T2P1Prism_8, *T2P1Prism_5, *T2P1Prism_2, *T2P1Prism_1, *T2P1Prism_0, *T2P1Prism_3, *T2P1Prism_4,
        *T2P1ResetButton, *FreezeRayCtrl, *camT4LaserCinema, *T4CtrlZoom, *T4Puzzle2Zoom, *T4Puzzle1Zoom,
        *T4Puzzle3Zoom, *camT4Ctrl, *camViaT4Laser, *camT4Puzzle3, *camT4Puzzle2, *camT4Puzzle1, *T4Puzzle1, *T4Puzzle2,
        *Temple4Zoom, *camTemple4, *camVia4Temple0, *camVia4Temple2, *camVia4Temple1, *camPlatoe4, *TeleportT4,
        *LaserCtrl3, *Laser3Lever, *TeleportHintT4, *Temple4, *Laser3, *laserBeam3, *Temple4Stairs_10,
        *Temple4Stairs_09, *Temple4Stairs_08, *Temple4Stairs_06, *Temple4Stairs_07, *Temple4Stairs_00, *T4P3Panel,
        *T4P3Button_0, *T4P3Button_2, *T4P3Button_1, *T4P3Button_3, *Temple4Stairs_01, *Temple4Stairs_02,
        *Temple4Stairs_05, *Temple4Stairs_04, *Temple4Stairs_03, *Temple4Stairs_11, *Temple3, *Temple3Stairs_11,
        *Temple3Stairs_03, *Temple3Stairs_04, *Temple3Stairs_05, *Temple3Stairs_02, *Temple3Stairs_01,
        *Temple3Stairs_00, *T3Panel3, *T3P3Tile_6, *T3P3Tile_2, *T3P3Tile_5, *T3P3Tile_4, *T3P3Tile_3, *T3P3Prism,
        *T3P3Solution2_0, *T3P3Solution2_1, *T3P3Solution2_2, *T3P3Solution2_3, *T3P3Solution2_7, *T3P3Solution2_6,
        *T3P3Solution2_5, *T3P3Solution2_4, *T3P3Solution1_4, *T3P3Solution1_5, *T3P3Solution1_6, *T3P3Solution1_7,
        *T3P3Solution1_3, *T3P3Solution1_2, *T3P3Solution1_1, *T3P3Solution1_0, *T3P3Tile_0, *T3P3Tile_1,
        *Temple3Stairs_07, *Temple3Stairs_06, *Temple3Stairs_08, *Temple3Stairs_09, *Temple3Stairs_10, *Laser2,
        *laserBeam2, *TeleportHintT3, *LaserCtrl2, *Laser2Lever, *TeleportT3, *camPlatoe3, *camVia3Temple1,
        *camVia3Temple2, *camVia3Temple0, *camTemple3, *Temple3Zoom, *T3Puzzle2, *T3Panel2, *T3P2Tile_6, *T3P2Tile_4,
        *T3P2Tile_1, *T3P2Tile_0, *T3P2Prism, *T3P2Solution2_09, *T3P2Solution2_10, *T3P2Solution2_11,
        *T3P2Solution1_11, *T3P2Solution1_10, *T3P2Solution1_09, *T3P2Solution2_05, *T3P2Solution2_06,
        *T3P2Solution2_07, *T3P2Solution2_08, *T3P2Solution2_03, *T3P2Solution2_02, *T3P2Solution2_01,
        *T3P2Solution2_00, *T3P2Solution2_04, *T3P2Solution1_04, *T3P2Solution1_00, *T3P2Solution1_01,
        *T3P2Solution1_02, *T3P2Solution1_03, *T3P2Solution1_08, *T3P2Solution1_07, *T3P2Solution1_06,
        *T3P2Solution1_05, *T3P2Tile_3, *T3P2Tile_5, *T3P2Tile_2, *T3Puzzle1, *T3Panel1, *T3P1Tile_1, *T3P1Tile_5,
        *T3P1Tile_0, *T3P1Prism, *T3P1Solution2_0, *T3P1Solution2_1, *T3P1Solution2_2, *T3P1Solution2_3,
        *T3P1Solution2_4, *T3P1Solution2_5, *T3P1Solution2_6, *T3P1Solution2_7, *T3P1Solution1_7, *T3P1Solution1_6,
        *T3P1Solution1_5, *T3P1Solution1_4, *T3P1Solution1_3, *T3P1Solution1_2, *T3P1Solution1_1, *T3P1Solution1_0,
        *T3P1Tile_4, *T3P1Tile_3, *T3P1Tile_2, *camT3Puzzle1, *camT3Puzzle2, *camT3Puzzle3, *camViaT3Laser, *camT3Ctrl,
        *T3Puzzle3Zoom, *T3Puzzle1Zoom, *T3Puzzle2Zoom, *T3CtrlZoom, *camT3LaserCinema, *FreezeRayColumn,
        *FreezeRayGem1, *FreezeRayGem3, *FreezeRayGem2, *FreezeRayPedestal, *FreezeRayLaser, *FreezeRayBeam,
        *camT2LaserCinema, *T2CtrlZoom, *T2Puzzle2Zoom, *T2Puzzle1Zoom, *T2Puzzle3Zoom, *camT2Ctrl, *camViaT2Laser,
        *camT2Puzzle3, *camT2Puzzle2, *camT2Puzzle1, *T2Puzzle1, *T2Puzzle2, *Temple2Zoom, *camTemple2, *camVia2Temple0,
        *camVia2Temple2, *camVia2Temple1, *camPlatoe2, *TeleportT2, *LaserCtrl1, *Laser1Lever, *FreezeRayLever, *Circle,
        *Water, *camViaVulcano0, *VulcanoHutZoom, *VulcanoZoom, *camPlatoe4Teleport, *camPlatoe2Teleport,
        *camPlatoe3Teleport, *camPlatoe5Teleport, *Platoe5TeleporterZoom, *TelescopeViewerZoom, *Teleport5,
        *camVulcanoHut, *camViaVulcano4, *camViaVulcano3, *camViaVulcano2, *camPortal, *camViaVulcano1, *LavaPlane,
        *camVulcano, *VulcanoHut, *Plane, *TeleportT5, *camPlatoe5, *camTelescopeCrane, *TeleportHintT2, *Platoe4Zoom,
        *Platoe2Zoom, *Platoe3Zoom, *TeleCtrl4Target, *TeleCtrl2Target, *TeleCtrl3Target, *camTemple1Roof,
        *camTemple1Printer, *camTemple1TeleCtrl, *TelescopePlatform, *TelescopeViewer, *TelescopeCtrlPanel,
        *TelescopeSphere, *camTelescopeViewer, *camViaT1Stairs3, *camViaT1Stairs2, *camViaT1Stairs1, *camViaT1Stairs0,
        *Temple1TeleCtrlZoom, *Temple1PrinterZoom, *Temple1RoofZoom, *TempleFloor, *Teleport1KeyPickUp,
        *Teleport1KeyPlaced, *camViaTemple1, *Ore_2, *Ore_0, *Ore_4, *camQuarry, *camViaQuarry1, *QuarryZoom,
        *Temple1Zoom, *camTeleportPlatform1, *TeleportPlatform1Zoom, *Roundcube, *PrinterBase, *PrinterPanel,
        *PrinterButtonPrint, *PrinterButton_2, *PrinterButton_4, *PrinterButton_5, *PrinterButton_7, *PrinterButton_8,
        *PrinterButton_3, *PrinterButton_6, *PrinterButton_0, *PrinterButton_1, *PrinterCubeBase, *CubeKeyPlaced,
        *CubeCode_8, *CubeCode_7, *CubeCode_6, *CubeCode_0, *CubeCode_1, *CubeCode_2, *CubeCode_5, *CubeCode_4,
        *CubeCode_3, *PrinterJaw, *PrinterPressurePlate, *Teleport2KeyPlaced, *CubeCode2_3, *CubeCode2_4, *CubeCode2_5,
        *CubeCode2_2, *CubeCode2_1, *CubeCode2_0, *CubeCode2_6, *CubeCode2_7, *CubeCode2_8, *CubeBlank1PickUp,
        *camTemple1, *camPlatoe1, *Teleport2, *Teleport4, *Teleport3, *Temple2, *Laser1, *laserBeam1, *Temple2Stairs_10,
        *Temple2Stairs_09, *Temple2Stairs_08, *Temple2Stairs_06, *Temple2Stairs_07, *Temple2Stairs_00, *T2PuzzlePanel3,
        *T2P3ResetButton, *T2P3Prism_4, *T2P3Prism_3, *T2P3Prism_0, *T2P3Prism_1, *T2P3Prism_2, *T2P3Prism_5,
        *T2P3Prism_8, *T2P3Prism_6, *T2P3Prism_7, *Temple2Stairs_01, *Temple2Stairs_02, *Temple2Stairs_05,
        *Temple2Stairs_04, *Temple2Stairs_03, *Temple2Stairs_11, *Teleport1, *camViaMain1, *TeleportSwitchTarget,
        *FirstTeleportZoom, *TeleportHint, *cam1TeleportPuzzle, *FlowingLava, *Teleport0, *camMain, *Temple1,
        *camThroughPortal, *portal, *portalEnergy, *portalKeyPlaced, *portalKeyTarget, *portalKeyPickUp, *PickAxePickUp,
        *Pot10, *Pot1_0, *Pot1_1, *Pot1_2, *Pot11, *Pot11_0, *Pot11_1, *Pot11_2, *Pot12, *Pot12_0, *Pot12_1, *Pot12_2,
        *Pot20, *Pot2_0, *Pot2_1, *Pot2_2, *Pot2_3, *Pot21, *Pot21_0, *Pot21_1, *Pot21_2, *Pot21_3, *Pot30, *Pot3_0,
        *Pot3_1, *Pot3_2, *Pot31, *Pot31_0, *Pot31_1, *Pot31_2, *Pot32, *Pot32_0, *Pot32_1, *Pot32_2, *Pot40, *Pot40_0,
        *Pot40_1, *Pot40_2, *Pot40_3, *Pot41, *Pot41_0, *Pot41_1, *Pot41_2, *note1, *note3, *SpadeInventory;

    // Position in a list carries meaning, because the puzzle tables are indexed in parallel with
    // it. In the prism lists index 5 is row 1, column 2: tapped while showing 1, it goes to 2 and
    // pushes indices 2, 8 and 4, and the fourth neighbour falls off the grid. Tile lists line up
    // with classes and slots in the same way, and switch lists with their flips. The front of a
    // stairs list also tells whether a third puzzle has already been opened. Reordering a list
    // changes the puzzle even though every object is still in it.
    static inline ElementList T2PuzzleList, camViaQuarryList, camVia4TempleList, T4PuzzleList, camT2PuzzleList,
        Temple3Stairs_List, T3P1Solution1_List, T4P2Button_List, T3P1Tile_List, camViaVulcanoList,
        camTeleportPlatformList, PotList, camViaMainList, LaserList, CubeCode_List, Pot2_List, Pot40_List,
        CubeCode4_List, T2P3Prism_List, Pot1_List, laserBeamList, T4P3Button_List, PrinterButton_List, T3P2Tile_List,
        camPlatoeList, Temple4Stairs_List, T2PuzzlePanelList, Pot12_List, T3P2Solution2_List, T3P2Solution1_List,
        Pot21_List, T3P3Tile_List, FreezeRayGemList, T4P1Button_List, CubeCode3_List, T3PanelList, T3P1Solution2_List,
        LaserCtrlList, CubeCode2_List, TempleList, rockNoteList, T3PuzzleList, camViaLavaList, camVia3TempleList,
        TeleportList, camT4PuzzleList, camViaT1StairsList, Pot11_List, Pot31_List, T3P3Solution2_List, camViaTempleList,
        TeleportNoteList, camT3PuzzleList, Pot32_List, TeleportTList, Pot41_List, rockNote2_List, VulcanoList,
        T2P1Prism_List, Ore_List, TeleportHintTList, Temple2Stairs_List, camTempleList, T3P3Solution1_List, noteList,
        camVia2TempleList, T2P2Prism_List, Pot3_List;

    // Only declared here, so it needs exactly one definition in a source file, unlike the inline
    // fields above. The scene builder hands it to the scene before any place is built, so it must
    // be ready by then. Reading it from another source file's static initializer is risky unless
    // it is constant-initialized, as the order of such initialization across files is not fixed.
    static const Bindings bindings;

    // Being static, this is not virtual: a function of the same name in a derived class hides it,
    // and has to call it by its qualified name if both are to run. The order of setup matters,
    // since the lists take the fields as they stand: the pointers have to be in place before the
    // lists are built, and the lists before the puzzles are checked. An empty switch list would
    // pass the all-switches-on test, since a test over no elements is true, and would open its
    // puzzle at once; an empty figure list counts as matched for the same reason.
    static void initLevel();
    /// The numbered families, from the fields as they stand.
    static void buildLists();
};

} // namespace tolvane
