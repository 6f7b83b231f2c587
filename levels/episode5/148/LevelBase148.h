/*
 * Declares, as shared static state, the pointers and lists through which code for level 148
 * reaches its scene objects; no instance is needed. The scene builder is given the bindings and
 * creates its props, views and zooms under strings that match the member names, such as
 * "drawbridge" or "camP1". Callbacks set up there then read live values through these members, for
 * example the winch's current value to choose which latch to show. Names therefore have to agree
 * between the strings and the members, and the pointers must be set before such a callback runs.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 148, in the order of its save, and their numbered families as lists.
class LevelBase148 : public LevelBase {
public:
    // Each pointer starts as null, being static, and callbacks such as the one reading
    // SpinnerHandle->current dereference without a check. Props, cameras, zooms and empty markers
    // share one type, so the compiler cannot catch a mix-up between them. Numbers in names are
    // often computed: slot 1 on pole 2 is 4 * 2 + 1 = 9, giving I2Slot09, and height 2 in crane
    // column 1 is 4 * 1 + 2 = 6, giving P5Pos06. The 16 tiles of P3 use two digits, the nine of P1
    // and P2 one. Pieces added with attach, such as bridgeLatch, have no member here.
    static inline Element *viaP5_0, *note3Target, *note3, *plankDebris1, *note2, *note2Plank, *viaI2Right0, *viaI2Left0,
        *camP4Cinema, *I2Pole2, *I2CoinPlaced11, *I2CoinPlaced10, *I2CoinPlaced09, *I2Pole2Handle, *I2Slot08, *I2Slot09,
        *I2Slot10, *I2Slot11, *I2CoinPlaced08, *I2Pole3, *I2CoinPlaced15, *I2CoinPlaced14, *I2CoinPlaced13,
        *I2CoinPlaced12, *I2Slot15, *I2Slot14, *I2Slot13, *I2Slot12, *I2Pole3Handle, *I2Pole1, *I2CoinPlaced07,
        *I2CoinPlaced06, *I2CoinPlaced05, *I2Pole1Handle, *I2Slot04, *I2Slot05, *I2Slot06, *I2Slot07, *I2CoinPlaced04,
        *camI2Right, *zoomI2Right, *camI2Left, *I2Pole0, *I2Slot03, *I2Slot02, *I2Slot01, *I2Slot00, *I2Pole0Handle,
        *I2CoinPickup0, *I2CoinPickup1, *I2CoinPickup2, *I2CoinPickup3, *I2CoinPlaced03, *I2CoinPlaced02,
        *I2CoinPlaced01, *I2CoinPlaced00, *zoomI2Dock, *P5TopPos2, *P5TopPos1, *P5TopPos0, *P5Pos08, *P5Pos09, *P5Pos10,
        *P5Pos11, *P5Pos04, *P5Pos05, *P5Pos06, *P5Pos07, *P5Pos00, *P5Pos01, *P5Pos02, *P5Pos03, *P5Beam, *P5Top,
        *P5Rope, *P5Grabber, *P5GrabberL, *P5GrabberR, *P5Cube0, *P5Frame, *P5Door, *PortalKeyPickup, *P5Left, *P5Right,
        *P5Grab, *cubeRandoms, *P5Cube3, *P5Cube1, *P5Cube2, *zoomP5, *camP5, *zoomP4, *fish1Target, *fish2Target,
        *fish0Target, *zoomP4Dock, *portalPlatform, *Portal, *camThroughPortal, *zoomPortal, *camPortal, *PortalEnergy,
        *PortalKeyPlaced, *PortalKeyTarget, *zoomI2Left, *camI2Dock, *camP4Dock, *camP4, *DoorP4, *P4Frame,
        *fish2Placed, *fish0Placed, *fish1Placed, *fish1Pickup, *fish0Pickup, *fish2Pickup, *DoorFooterP4,
        *DoorFooterP3, *DoorFooterP2, *DoorFooterP1, *camSpinner, *zoomSpinner, *DoorP3, *P3Frame, *P3Tile11, *P3Tile15,
        *P3Tile09, *P3Tile14, *P3Tile08, *P3Tile07, *P3Tile06, *P3Tile05, *P3Tile13, *P3Tile02, *P3Tile10, *P3Tile04,
        *P3Tile01, *P3Highlight12, *P3Highlight03, *P3Tile03, *P3Highlight15, *P3Highlight11, *P3Highlight07,
        *P3Highlight14, *P3Highlight13, *P3Highlight04, *P3Highlight08, *P3Highlight05, *P3Highlight09, *P3Highlight01,
        *P3Highlight00, *P3Highlight02, *P3Highlight10, *P3Highlight06, *P3Tile12, *P3Tile00, *P3BFrame4, *P3Button4,
        *P3BFrame2, *P3Button2, *P3BFrame3, *P3Button3, *P3BFrame0, *P3Button0, *P3BFrame1, *P3Button1, *camP3, *zoomP3,
        *drawbridge, *zoomP1Dock, *zoomI1Dock, *camP2Fishing, *camP2, *zoomP2Fishing, *zoomP2, *zoomP2Room, *camP2Room,
        *zoomBoat, *zoomP1, *zoomI1, *camP1, *camP1Dock, *Circle, *FishingRodRotate, *fishingRodTarget,
        *fishingRodPlaced, *fishingRope, *fishingRodPickup, *camI1Dock, *camI1, *Temple2, *BezierCurve, *Boat,
        *PaddleTarget, *boatPedestal, *boatControlsFrame, *boatBackward, *boatForward, *boatSliderFrame,
        *boatSliderHandle, *camBoat, *BoatPaddlePlaced, *fishingSliderFrame, *fishingHandle, *fishingFrame,
        *fishingDown, *fishingLeft, *fishingUp, *fishingRight, *BoatPaddlePickup, *viaDock0, *camDock, *camPaddles,
        *zoomDock, *zoomPaddles, *FishingRodTable, *zoomCave, *camCave, *Plane, *stairsStep, *water, *camMain, *DoorP2,
        *P2Frame, *P2Tile8, *P2Tile7, *P2Tile5, *P2Tile4, *P2Tile3, *P2Tile2, *P2Tile1, *P2Highlight6, *P2Tile6,
        *P2Highlight5, *P2Highlight8, *P2Highlight2, *P2Highlight0, *P2Highlight1, *P2Highlight7, *P2Highlight4,
        *P2Highlight3, *P2Tile0, *P2BFrame1, *P2Button1, *P2BFrame0, *P2Button0, *P2BFrame3, *P2Button3, *P2BFrame2,
        *P2Button2, *P2BFrame4, *P2Button4, *DoorP1, *P1BFrame4, *P1Button4, *P1BFrame2, *P1Button2, *P1BFrame3,
        *P1Button3, *P1BFrame0, *P1Button0, *P1BFrame1, *P1Button1, *P1Frame, *P1Tile3, *P1Tile4, *P1Tile5, *P1Tile7,
        *P1Tile8, *P1Tile2, *P1Tile1, *P1Tile0, *P1Highlight6, *P1Highlight3, *P1Highlight4, *P1Highlight7,
        *P1Highlight1, *P1Highlight0, *P1Highlight2, *P1Highlight8, *P1Highlight5, *P1Tile6, *Dock, *BridgeFrame,
        *SpinnerWheel, *SpinnerHandle, *barrel11, *barrel11_0, *barrel11_1A, *barrel11_2A, *barrel11_2B, *barrel11_3A,
        *barrel11_3B, *barrel11_7, *barrel11_8A, *barrel11_9B, *barrel12, *barrel12_0, *barrel12_1A, *barrel12_2A,
        *barrel12_2B, *barrel12_3A, *barrel12_3B, *barrel12_7, *barrel12_8A, *barrel12_9B, *barrel13, *barrel13_0,
        *barrel13_1A, *barrel13_2A, *barrel13_2B, *barrel13_3A, *barrel13_3B, *barrel13_7, *barrel13_8A, *barrel13_9B,
        *barrel14, *barrel14_0, *barrel14_1A, *barrel14_2A, *barrel14_2B, *barrel14_3A, *barrel14_3B, *barrel14_7,
        *barrel14_8A, *barrel14_9B, *barrel21, *barrel21_0, *barrel21_1A, *barrel21_2A, *barrel21_3A, *barrel21_7,
        *barrel21_8A, *barrel22, *barrel22_0, *barrel22_1A, *barrel22_2A, *barrel22_3A, *barrel22_7, *barrel22_8A,
        *barrel23, *barrel23_0, *barrel23_1A, *barrel23_2A, *barrel23_3A, *barrel23_7, *barrel23_8A, *plankDebris,
        *barrel24, *barrel24_0, *barrel24_1A, *barrel24_2A, *barrel24_3A, *barrel24_7, *barrel24_8A, *barrel25,
        *barrel25_0, *barrel25_1A, *barrel25_2A, *barrel25_3A, *barrel25_7, *barrel25_8A, *note1;
    // Position in a tile list has to equal the tile's number, whatever the order of the pointers
    // above: P1Tile3 is declared before P1Tile0, yet the ring round a chosen marker reads entry 3
    // for tile 3. The house boards keep the address of P1TileList, P2TileList or P3TileList and
    // index it when the callback runs, so a list may be filled after the scene code has taken its
    // address, but must be complete before the first such call.
    static inline ElementList I2CoinPlacedList, barrel21_List, barrel23_List, P5PosList, P5CubeList, barrel11_List,
        P2HighlightList, P1HighlightList, P2ButtonList, P3HighlightList, zoomPList, camPList, DoorFooterPList,
        P1ButtonList, barrel13_List, plankDebrisList, P3BFrameList, barrel24_List, noteList, I2CoinPickupList,
        P1BFrameList, P3TileList, viaDockList, viaI2RightList, P3ButtonList, DoorPList, I2SlotList, viaP5_List,
        P2BFrameList, TempleList, zoomIList, barrel12_List, barrel14_List, P5TopPosList, barrel25_List, camIList,
        P2TileList, barrel22_List, barrelList, P1TileList, viaI2LeftList, I2PoleList;

    // Only declared here, so it needs exactly one definition in a source file, unlike the inline
    // members above. The scene's constructor takes it together with the level's zooms, before the
    // first object is placed.
    static const Bindings bindings;

    static void initLevel();
    // List entries are used as pointers to elements, so a list filled before the single pointers
    // are set would hold nulls, and setting those pointers later would not change it.
    static void buildLists();
};

} // namespace tolvane
