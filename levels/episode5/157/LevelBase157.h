/*
 * Keeps one program-wide set of scene pointers and lists, which the level's own class reaches by
 * inheritance and uses by bare name. The data and the two functions are static, so no instance
 * carries a copy: a change made through one class is seen by the other. Data goes from the single
 * pointers to the lists, which group the numbered families so that puzzle code can go by index.
 * Pointers must therefore be set first, lists filled next, and only then can the level's taps,
 * drags and updates follow either.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of the shore of the tiki house, the temple behind the falls and the room of the portal beneath it,
/// in the order of the level's save, and their numbered families as lists.
class LevelBase157 : public LevelBase {
public:
    // With no initialiser and static storage, each pointer is null until it is assigned, so
    // nothing may be dereferenced before that. TileSums and KeyDoor in Level157 hold references to
    // such pointers, not copies, and so see an element assigned after those tables were built.
    // Declaration order is not number order: buttonB1_3 comes first of its nine and buttonB1_0
    // stands far from the rest, so an index must come from the number in the name. For instance
    // I2Slot06 is slot 6, and 6 / 4 = 1 puts it on I2Disc1.
    static inline Element *I2Lock1, *I2Lock0, *Key0Lock, *viaPortalRoom2, *targetRampBreak, *note3Door, *note3,
        *PortalKeyTileTarget, *viaCannonCross0, *Empty, *TikiHouseDoor2, *TikiHouseDoor4, *TikiHouseDoor3, *note2Target,
        *note2Rock, *note2, *TikiHouseDoor1, *TikiHouseDoor0, *camLeverageCinema, *camI4Cinema, *I3Highlight0,
        *I3Highlight1, *I3Highlight2, *camA2Cinema, *camA1Cinema, *CannonBase, *camB2Cinema, *camB1Cinema,
        *PuzzleSlabB1Hint, *B1Hint, *PuzzleSlabB2Hint, *B2Hint, *viaPortalRoom0, *zoomShaft, *plank2Target,
        *PuzzleSlabB3Hint, *B3Hint, *I3Frame, *I3Progress1, *I3Progress0, *I3Progress2, *I3Button, *I3Pipe,
        *I3ValveTarget, *valvePlaced, *CannonballPickup, *Waterfall15, *Waterfall14, *rampLog0, *rampLog1, *rampLog3,
        *rampLog2, *counterLockR, *counterLockL, *platformR, *rockWeight2, *rockWeight0, *rockWeight1,
        *counterweightBase, *counterRopeR, *counterRopeL, *PuzzleSlabDoorRA3, *PuzzleSlabDoorLA3, *buttonB2_3,
        *buttonB2_5, *buttonB2_8, *buttonB2_7, *buttonB2_6, *buttonB2_4, *buttonB2_2, *buttonB2_1, *buttonB2_0,
        *buttonB3_0, *buttonB3_1, *buttonB3_2, *buttonB3_4, *buttonB3_6, *buttonB3_7, *buttonB3_8, *buttonB3_5,
        *buttonB3_3, *note1, *plank1Target, *buttonB1_3, *buttonB1_5, *buttonB1_8, *buttonB1_7, *buttonB1_6,
        *buttonB1_4, *buttonB1_2, *buttonB1_1, *DoorFooterB2, *DoorB2, *key3Base, *key3Pickup, *DoorFooterB3, *DoorB3,
        *key2Base, *key2Pickup, *DoorFooterB1, *DoorB1, *key1Base, *key1Pickup, *leverBaseKeys, *key3Target,
        *key3Placed, *key1Target, *key1Placed, *key2Target, *key2Placed, *LeverBaseAnimated, *Lever_base, *Lever,
        *camLeverage, *camChests, *zoomLeverage, *zoomChests, *platformL, *PkeyChest, *PortalKeyTilePos,
        *PortalKeyTilePickup, *PkeyChestTop, *ChestHandle, *PortalKeyPickup, *SSchest, *SSchest0, *SSchest1,
        *SSchestTop, *SStile1, *Chest, *ChestTop, *PortalKeyTilePlaced, *ramp, *TikiHouseDoorBackup, *viaA3_0,
        *camChestsCross, *PuzzleSlabB1, *B1Frame, *B1Pos4, *B1Pos2, *B1Pos0, *B1Pos5, *B1Pos3, *B1Pos1, *B1Tile0,
        *B1Tile1, *B1Tile2, *B1Rotate, *B1Left, *B1Right, *PuzzleSlabB3, *B3Frame, *B3Pos13, *B3Pos12, *B3Pos11,
        *B3Pos10, *B3Tile1, *B3Tile3, *B3Pos06, *B3Pos05, *B3Pos04, *B3Pos00, *B3Pos01, *B3Pos02, *B3Pos07, *B3Pos08,
        *B3Pos09, *B3Pos03, *B3Tile0, *B3Tile2, *B3Rotate, *B3Left, *B3Right, *camB2, *camB3, *camB1, *zoomB2, *zoomB3,
        *zoomB1, *camB1Door, *camB3Door, *camB2Door, *plank0Target, *Waterfall13, *Waterfall12, *Waterfall11,
        *Waterfall07, *Waterfall06, *Waterfall04, *Waterfall00, *Waterfall01, *zoomChestsCross, *zoomB1Door,
        *zoomB2Door, *zoomB3Door, *viaAcross0, *Waterfall02, *Waterfall03, *Waterfall05, *Waterfall08, *Waterfall09,
        *waterfallDoor, *camBcross, *PuzzleSlabI4, *I4Frame, *I4Rotator0, *I4Rotator4, *I4Rotator3, *I4Rotator2,
        *I4Rotator1, *I4Tile, *zoomI4, *zoomBcross, *camI4, *TempleB1, *TempleB2, *TempleB3, *camI4cross, *viaI4cross_1,
        *zoomI4crossR, *camPortalRoom, *viaPortalRoom1, *camShaft, *zoomIcross, *zoomPortalRoom, *zoomI3, *zoomI2,
        *camI3, *camI2, *PuzzleSlabI2, *valvePickup, *I2Frame, *I2Disc1, *I2Slot06, *I2Slot07, *I2Slot05, *I2Slot04,
        *I2Tile2, *I2Tile3, *I2Disc0, *I2Slot00, *I2Slot01, *I2Slot02, *I2Slot03, *I2Tile0, *I2Tile1, *I2Button,
        *I2Disc2, *I2Slot10, *I2Slot11, *I2Slot09, *I2Slot08, *I2Tile4, *I2Tile5, *camIcross, *camPlanks, *zoomPlanks,
        *zoomBoat, *zoomCannon, *zoomA2, *zoomCannonCross, *zoomA3, *zoomA1, *zoomAcross, *TempleIcross, *plank2_1,
        *plank2_1debris, *plank2_0, *plank2_0debris, *plank1_0, *plank1_0debris, *plank1_1, *plank1_1debris, *plank1_2,
        *plank1_2debris, *plank0_2, *plank0_2debris, *plank0_1, *plank0_1debris, *plank0_0, *plank0_0debris, *camCannon,
        *camCannonCross, *camA2, *camA1, *camA3, *PuzzleSlabA2, *A2Frame, *A2Tile15, *A2Tile14, *A2Tile13, *A2Tile12,
        *A2Tile08, *A2Tile09, *A2Tile10, *A2Tile11, *A2Tile07, *A2Tile06, *A2Tile05, *A2Tile04, *A2Tile00, *A2Tile01,
        *A2Tile02, *A2Tile03, *A2Reset, *A2Button0, *A2Highlight03, *A2Highlight07, *A2Highlight11, *A2Highlight15,
        *A2Highlight02, *A2Highlight06, *A2Highlight10, *A2Highlight14, *A2Highlight01, *A2Highlight05, *A2Highlight09,
        *A2Highlight13, *A2Highlight00, *A2Highlight04, *A2Highlight08, *A2Highlight12, *A2Button1, *A2Button2,
        *A2Button3, *A3Frame, *A3Tile13, *A3Tile12, *A3Tile15, *A3Tile14, *A3Tile10, *A3Tile11, *A3Tile08, *A3Tile05,
        *A3Tile04, *A3Tile07, *A3Tile03, *A3Tile00, *A3Tile01, *A3Tile02, *A3Tile09, *A3Tile06, *A3Button3, *A3Button2,
        *A3Button1, *A3Highlight12, *A3Highlight08, *A3Highlight04, *A3Highlight00, *A3Highlight13, *A3Highlight09,
        *A3Highlight05, *A3Highlight01, *A3Highlight14, *A3Highlight10, *A3Highlight06, *A3Highlight02, *A3Highlight15,
        *A3Highlight11, *A3Highlight07, *A3Highlight03, *A3Button0, *A3Reset, *PuzzleSlabA1, *A1Frame, *A1Button3,
        *A1Button2, *A1Button1, *A1Highlight12, *A1Highlight08, *A1Highlight04, *A1Highlight00, *A1Highlight13,
        *A1Highlight09, *A1Highlight05, *A1Highlight01, *A1Highlight14, *A1Highlight10, *A1Highlight06, *A1Highlight02,
        *A1Highlight15, *A1Highlight11, *A1Highlight07, *A1Highlight03, *A1Button0, *A1Reset, *PuzzleSlabA3, *camAcross,
        *camRamp, *zoomRamp, *zoomI1, *zoomI1Door, *zoomHammer, *zoomTikkiHouse, *camTikkiHouse, *camI1, *camI1Door,
        *camHammer, *Plane, *water, *zoomPortal, *Portal, *camPortal, *camThroughPortal, *PortalEnergy,
        *PortalKeyPlaced, *PortalKeyTarget, *camMain, *TikiHouse_0, *TikiHouseHeap, *DoorFooter2, *Door2, *TempleI1,
        *HammerPickup, *CannonProjectile, *camProjectile, *CannonballPlaced, *Boat, *boatPanel, *boatControlsFrame,
        *boatBackward, *boatForward, *key0Base, *key0Placed, *camBoat, *buttonB1_0, *Dock, *DoorFooterI1, *DoorI1,
        *doorI1Target, *PetraL, *Waterfall10, *Ladder, *PuzzleSlabB2, *B2Frame, *B2Pos11, *B2Pos08, *B2Pos05, *B2Pos02,
        *B2Pos10, *B2Pos07, *B2Pos04, *B2Pos01, *B2Pos09, *B2Pos06, *B2Pos03, *B2Pos00, *B2Right, *B2Left, *B2Rotate,
        *B2Tile2, *B2Tile1, *B2Tile0, *B2Tile3, *PuzzleSlabI1, *I1Frame, *I1Highlight2, *I1Highlight1, *I1Highlight0,
        *I1Slider, *I1Handle, *I1Paddle0, *I1Paddle1, *I1Paddle2, *Rope, *PuzzleSlabDoorLA2, *PuzzleSlabDoorRA2,
        *barrel11, *barrel11_0, *barrel11_1A, *barrel11_2A, *barrel11_2B, *barrel11_3A, *barrel11_3B, *barrel11_7,
        *barrel11_8A, *barrel11_9B, *barrel12, *barrel12_0, *barrel12_1A, *barrel12_2A, *barrel12_2B, *barrel12_3A,
        *barrel12_3B, *barrel12_7, *barrel12_8A, *barrel12_9B, *barrel13, *barrel13_0, *barrel13_1A, *barrel13_2A,
        *barrel13_2B, *barrel13_3A, *barrel13_3B, *barrel13_7, *barrel13_8A, *barrel13_9B, *barrel14, *barrel14_0,
        *barrel14_1A, *barrel14_2A, *barrel14_2B, *barrel14_3A, *barrel14_3B, *barrel14_7, *barrel14_8A, *barrel14_9B,
        *barrel21, *barrel21_0, *barrel21_1A, *barrel21_2A, *barrel21_3A, *barrel21_7, *barrel21_8A, *barrel22,
        *barrel22_0, *barrel22_1A, *barrel22_2A, *barrel22_3A, *barrel22_7, *barrel22_8A, *barrel23, *barrel23_0,
        *barrel23_1A, *barrel23_2A, *barrel23_3A, *barrel23_7, *barrel23_8A, *barrel24, *barrel24_0, *barrel24_1A,
        *barrel24_2A, *barrel24_3A, *barrel24_7, *barrel24_8A, *key0PickUp, *Cannon, *CannonHatch, *CannonLeverPlaced,
        *LeverTarget, *elevatorRbase, *InteriorExtraWalls;
    // A list is named after its family, with the underscore kept where the number follows one:
    // plank0_2 belongs to plank0_List. Position matters wherever a list is read beside a table.
    // For the third slab the tables have four tile rows and fourteen place rows, matching B3Tile0
    // to B3Tile3 and B3Pos00 to B3Pos13, so a changed order would pair a tile with another's
    // numbers. Do not take index and number to be equal everywhere: DoorB runs from 1 to 3,
    // PuzzleSlabDoorLA has just 2 and 3, and barrel11 has both a 2A and a 2B.
    static inline ElementList barrel21_List, DoorIList, A2HighlightList, A2TileList, DoorList, barrelList,
        I3HighlightList, I3ProgressList, buttonB2_List, buttonB3_List, zoomBList, DoorFooterIList, B1TileList,
        zoomIList, barrel12_List, viaCannonCrossList, A1HighlightList, I1PaddleList, barrel23_List, TempleBList,
        I2TileList, camAList, A3TileList, barrel11_List, viaAcrossList, PuzzleSlabDoorRAList, I2SlotList, B3PosList,
        rockWeightList, WaterfallList, barrel14_List, plank0_List, zoomAList, PuzzleSlabBList, A1ButtonList, DoorBList,
        SSchestList, I2DiscList, viaPortalRoomList, A3ButtonList, camIList, DoorFooterList, B1PosList, noteList,
        A2ButtonList, B3TileList, buttonB1_List, TempleIList, I1HighlightList, barrel22_List, plank1_List,
        barrel24_List, PuzzleSlabAList, TikiHouseDoorList, B2PosList, DoorFooterBList, rampLogList, SStileList,
        A3HighlightList, TikiHouse_List, camBList, plank2_List, I4RotatorList, viaA3_List, barrel13_List,
        PuzzleSlabDoorLAList, B2TileList, I2LockList, viaI4cross_List, PuzzleSlabIList;

    // Only declared here: unlike the inline members above, it needs exactly one definition in a
    // source file, and being const it cannot be reassigned afterwards. The pointers are already
    // null before any dynamic initialisation starts, so its initialiser can rely on their
    // addresses, but reading their values that early would give null unless something had already
    // assigned them.
    static const Bindings bindings;

    // Static and not virtual, so it has no object to work on and a call is bound by name at
    // compile time. Level157 declares init, initState and arrange but nothing called initLevel, so
    // an unqualified call from there reaches this one. Giving the derived class a function of the
    // same name would hide it without any override taking place.
    static void initLevel();
    // Depends on the single pointers, since the lists group the same elements: they have to be
    // assigned before this runs. A pointer copied into a list does not follow a later assignment
    // to the member it came from, so replacing an element afterwards calls for its list to be
    // brought up to date too. A new member of a numbered family likewise needs both its own
    // pointer and its place in the list, at the position that the tables read beside it expect.
    static void buildLists();
};

} // namespace tolvane
