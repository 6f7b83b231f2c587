/*
 * Ties paths in the scene to the static element pointers and groups those pointers into lists. The
 * table pairs each path with the address of a pointer; initLevel passes it on for registration and
 * only then builds the lists from the pointers. The puzzle tables of Level179 refer to many of
 * these lists, and there an index carries a meaning: a cell, a tile, a place, a button or a step
 * of the lock. A change of order or length here changes how a puzzle plays, and the compiler
 * doesn't notice.
 */
#include "levels/episode6/179/LevelBase179.h"

namespace tolvane {

// The lambda runs once, when the static objects are initialised. It uses only the addresses of the
// pointers, which are fixed from the start, so the pointers themselves may still be unset.
const Bindings LevelBase179::bindings = [] {
    // Static storage lets the table outlive the lambda, so whatever refers to it stays valid. A
    // path names the objects from the outermost inwards, parted by dots: in ACntrl.planetA.note2
    // the note hangs below planetA, and that below ACntrl, so it rises and turns with them. An
    // object that is renamed or moved in the scene needs its path changed here as well.
    static constexpr Binding table[] = {
        {"planetoidPos0P", &planetoidPos0P},
        {"planetoidPControl", &planetoidPControl},
        {"planetoidPControl.planetoidP", &planetoidP},
        {"planetoidPControl.planetoidP.Battery2Placed", &Battery2Placed},
        {"planetoidPControl.planetoidP.Battery2Target", &Battery2Target},
        {"planetoidPControl.planetoidP.Battery2TargetBase", &Battery2TargetBase},
        {"planetoidPControl.planetoidP.Battery1TargetBase", &Battery1TargetBase},
        {"planetoidPControl.planetoidP.Battery1Target", &Battery1Target},
        {"planetoidPControl.planetoidP.Battery1Placed", &Battery1Placed},
        {"planetoidPControl.planetoidP.Battery0Placed", &Battery0Placed},
        {"planetoidPControl.planetoidP.Battery0Target", &Battery0Target},
        {"planetoidPControl.planetoidP.Battery0TargetBase", &Battery0TargetBase},
        {"planetoidPControl.planetoidP.PuzzleStandI1", &PuzzleStandI1},
        {"planetoidPControl.planetoidP.PuzzleStandI1.camI1UnlockCinema", &camI1UnlockCinema},
        {"planetoidPControl.planetoidP.PuzzleStandI1.PuzzleSlabI1", &PuzzleSlabI1},
        {"planetoidPControl.planetoidP.PuzzleStandI1.PuzzleSlabI1.I1Hint3", &I1Hint3},
        {"planetoidPControl.planetoidP.PuzzleStandI1.PuzzleSlabI1.I1Hint0", &I1Hint0},
        {"planetoidPControl.planetoidP.PuzzleStandI1.PuzzleSlabI1.I1Hint1", &I1Hint1},
        {"planetoidPControl.planetoidP.PuzzleStandI1.PuzzleSlabI1.I1Hint2", &I1Hint2},
        {"planetoidPControl.planetoidP.PuzzleStandI1.PuzzleSlabI1.panelI1", &panelI1},
        {"planetoidPControl.planetoidP.PuzzleStandI1.PuzzleSlabI1.panelI1.I1HintFrame3", &I1HintFrame3},
        {"planetoidPControl.planetoidP.PuzzleStandI1.PuzzleSlabI1.panelI1.I1HintFrame4", &I1HintFrame4},
        {"planetoidPControl.planetoidP.PuzzleStandI1.PuzzleSlabI1.panelI1.I1HintFrame5", &I1HintFrame5},
        {"planetoidPControl.planetoidP.PuzzleStandI1.PuzzleSlabI1.panelI1.I1HintFrame2", &I1HintFrame2},
        {"planetoidPControl.planetoidP.PuzzleStandI1.PuzzleSlabI1.panelI1.I1HintFrame1", &I1HintFrame1},
        {"planetoidPControl.planetoidP.PuzzleStandI1.PuzzleSlabI1.panelI1.I1HintFrame0", &I1HintFrame0},
        {"planetoidPControl.planetoidP.PuzzleStandI1.PuzzleSlabI1.panelI1.I1Highlight3", &I1Highlight3},
        {"planetoidPControl.planetoidP.PuzzleStandI1.PuzzleSlabI1.panelI1.I1Highlight4", &I1Highlight4},
        {"planetoidPControl.planetoidP.PuzzleStandI1.PuzzleSlabI1.panelI1.I1Highlight5", &I1Highlight5},
        {"planetoidPControl.planetoidP.PuzzleStandI1.PuzzleSlabI1.panelI1.I1Highlight2", &I1Highlight2},
        {"planetoidPControl.planetoidP.PuzzleStandI1.PuzzleSlabI1.panelI1.I1Highlight1", &I1Highlight1},
        {"planetoidPControl.planetoidP.PuzzleStandI1.PuzzleSlabI1.panelI1.I1Highlight0", &I1Highlight0},
        {"planetoidPControl.planetoidP.PuzzleStandI1.PuzzleSlabI1.panelI1.Handle1Placed", &Handle1Placed},
        {"planetoidPControl.planetoidP.PuzzleStandI1.PuzzleSlabI1.panelI1.Handle0Placed", &Handle0Placed},
        {"planetoidPControl.planetoidP.PuzzleStandI1.PuzzleSlabI1.I1HandleTarget1", &I1HandleTarget1},
        {"planetoidPControl.planetoidP.PuzzleStandI1.PuzzleSlabI1.I1HandleTarget0", &I1HandleTarget0},
        {"planetoidPControl.planetoidP.PuzzleStandI1.PuzzleSlabI1.PortalKeyPickup", &PortalKeyPickup},
        {"planetoidPControl.planetoidP.PuzzleStandI1.PuzzleDoorI1", &PuzzleDoorI1},
        {"planetoidPControl.planetoidP.PuzzleStandI1.camI1", &camI1},
        {"planetoidPControl.planetoidP.zoomI1", &zoomI1},
        {"planetoidPControl.planetoidP.zoomPBat2", &zoomPBat2},
        {"planetoidPControl.planetoidP.camPBat2", &camPBat2},
        {"planetoidPControl.planetoidP.zoomPortal", &zoomPortal},
        {"planetoidPControl.planetoidP.zoomPBat0", &zoomPBat0},
        {"planetoidPControl.planetoidP.zoomPBat1", &zoomPBat1},
        {"planetoidPControl.planetoidP.zoomPortalEntrance", &zoomPortalEntrance},
        {"planetoidPControl.planetoidP.Pinterior", &Pinterior},
        {"planetoidPControl.planetoidP.PinteriorPath", &PinteriorPath},
        {"planetoidPControl.planetoidP.camPBat0", &camPBat0},
        {"planetoidPControl.planetoidP.camPortalEntrance", &camPortalEntrance},
        {"planetoidPControl.planetoidP.Portal", &Portal},
        {"planetoidPControl.planetoidP.Portal.camPortal", &camPortal},
        {"planetoidPControl.planetoidP.Portal.camThroughPortal", &camThroughPortal},
        {"planetoidPControl.planetoidP.Portal.PortalEnergy", &PortalEnergy},
        {"planetoidPControl.planetoidP.Portal.PortalKeyPlaced", &PortalKeyPlaced},
        {"planetoidPControl.planetoidP.Portal.PortalKeyTarget", &PortalKeyTarget},
        {"planetoidPControl.planetoidP.camPBat1", &camPBat1},
        {"planetoidPos0", &planetoidPos0},
        {"BControl", &BControl},
        {"BControl.planetoidB", &planetoidB},
        {"BControl.planetoidB.PStandB3", &PStandB3},
        {"BControl.planetoidB.PStandB3.PSlabB3", &PSlabB3},
        {"BControl.planetoidB.PStandB3.PSlabB3.panelB3", &panelB3},
        {"BControl.planetoidB.PStandB3.PSlabB3.panelB3.B3BFrame0", &B3BFrame0},
        {"BControl.planetoidB.PStandB3.PSlabB3.panelB3.B3BFrame0.B3Button0", &B3Button0},
        {"BControl.planetoidB.PStandB3.PSlabB3.panelB3.B3BFrame1", &B3BFrame1},
        {"BControl.planetoidB.PStandB3.PSlabB3.panelB3.B3BFrame1.B3Button1", &B3Button1},
        {"BControl.planetoidB.PStandB3.PSlabB3.panelB3Rot", &panelB3Rot},
        {"BControl.planetoidB.PStandB3.PSlabB3.panelB3Rot.B3Tile1", &B3Tile1},
        {"BControl.planetoidB.PStandB3.PSlabB3.panelB3Rot.B3Pos0", &B3Pos0},
        {"BControl.planetoidB.PStandB3.PSlabB3.panelB3Rot.B3Pos1", &B3Pos1},
        {"BControl.planetoidB.PStandB3.PSlabB3.panelB3Rot.B3Pos2", &B3Pos2},
        {"BControl.planetoidB.PStandB3.PSlabB3.panelB3Rot.B3Pos3", &B3Pos3},
        {"BControl.planetoidB.PStandB3.PSlabB3.panelB3Rot.B3Tile3", &B3Tile3},
        {"BControl.planetoidB.PStandB3.PSlabB3.panelB3Rot.B3Tile2", &B3Tile2},
        {"BControl.planetoidB.PStandB3.PSlabB3.panelB3Rot.B3Tile0", &B3Tile0},
        {"BControl.planetoidB.PStandB3.PSlabB3.panelB3Rot.B3Rotator", &B3Rotator},
        {"BControl.planetoidB.PStandB3.PSlabB3.panelB3Rot.B3Rotator.B3RotPos1", &B3RotPos1},
        {"BControl.planetoidB.PStandB3.PSlabB3.panelB3Rot.B3Rotator.B3RotPos0", &B3RotPos0},
        {"BControl.planetoidB.PStandB3.PSlabB3.panelB3Rot.B3Rotator.B3RotPos3", &B3RotPos3},
        {"BControl.planetoidB.PStandB3.PSlabB3.panelB3Rot.B3Rotator.B3RotPos2", &B3RotPos2},
        {"BControl.planetoidB.PStandB3.PSlabB3.Battery2Pickup", &Battery2Pickup},
        {"BControl.planetoidB.PStandB3.PuzzleDoorB3", &PuzzleDoorB3},
        {"BControl.planetoidB.PStandB3.camB3", &camB3},
        {"BControl.planetoidB.camB3Mid", &camB3Mid},
        {"BControl.planetoidB.camB2", &camB2},
        {"BControl.planetoidB.camBPickup", &camBPickup},
        {"BControl.planetoidB.BinteriorPath", &BinteriorPath},
        {"BControl.planetoidB.Binterior", &Binterior},
        {"BControl.planetoidB.Binterior.Pot12", &Pot12},
        {"BControl.planetoidB.Binterior.Pot12.Pot12_0", &Pot12_0},
        {"BControl.planetoidB.Binterior.Pot12.Pot12_1", &Pot12_1},
        {"BControl.planetoidB.Binterior.Pot12.Pot12_2", &Pot12_2},
        {"BControl.planetoidB.Binterior.Pot12.Pot12_3", &Pot12_3},
        {"BControl.planetoidB.Binterior.Pot12.Pot12_4", &Pot12_4},
        {"BControl.planetoidB.Binterior.Pot12.Pot12_5", &Pot12_5},
        {"BControl.planetoidB.Binterior.Pot12.Pot12_6", &Pot12_6},
        {"BControl.planetoidB.Binterior.Pot31", &Pot31},
        {"BControl.planetoidB.Binterior.Pot31.Pot31_0", &Pot31_0},
        {"BControl.planetoidB.Binterior.Pot31.Pot31_1", &Pot31_1},
        {"BControl.planetoidB.Binterior.Pot31.Pot31_2", &Pot31_2},
        {"BControl.planetoidB.Binterior.Pot31.Pot31_3", &Pot31_3},
        {"BControl.planetoidB.Binterior.Pot31.Pot31_4", &Pot31_4},
        {"BControl.planetoidB.Binterior.Pot31.Pot31_5", &Pot31_5},
        {"BControl.planetoidB.Binterior.Pot31.Pot31_6", &Pot31_6},
        {"BControl.planetoidB.Binterior.Pot31.Pot31_7", &Pot31_7},
        {"BControl.planetoidB.Binterior.Pot31.Pot31_8", &Pot31_8},
        {"BControl.planetoidB.DoorFB2", &DoorFB2},
        {"BControl.planetoidB.DoorFB2.DoorB2", &DoorB2},
        {"BControl.planetoidB.DoorFB2.DoorB2.BUnlockTarget", &BUnlockTarget},
        {"BControl.planetoidB.DoorFB2.DoorB2.BUnlockPlaced", &BUnlockPlaced},
        {"BControl.planetoidB.DoorFB2.panelB2", &panelB2},
        {"BControl.planetoidB.DoorFB2.panelB2.panelB2Rot", &panelB2Rot},
        {"BControl.planetoidB.DoorFB2.panelB2.panelB2Rot.B2Pos0", &B2Pos0},
        {"BControl.planetoidB.DoorFB2.panelB2.panelB2Rot.B2Pos1", &B2Pos1},
        {"BControl.planetoidB.DoorFB2.panelB2.panelB2Rot.B2Pos2", &B2Pos2},
        {"BControl.planetoidB.DoorFB2.panelB2.panelB2Rot.B2Tile0", &B2Tile0},
        {"BControl.planetoidB.DoorFB2.panelB2.panelB2Rot.B2Tile2", &B2Tile2},
        {"BControl.planetoidB.DoorFB2.panelB2.panelB2Rot.B2Tile1", &B2Tile1},
        {"BControl.planetoidB.DoorFB2.panelB2.panelB2Rot.B2Rotator", &B2Rotator},
        {"BControl.planetoidB.DoorFB2.panelB2.panelB2Rot.B2Rotator.B2RotPos1", &B2RotPos1},
        {"BControl.planetoidB.DoorFB2.panelB2.panelB2Rot.B2Rotator.B2RotPos0", &B2RotPos0},
        {"BControl.planetoidB.DoorFB2.panelB2.panelB2Rot.B2Rotator.B2RotPos3", &B2RotPos3},
        {"BControl.planetoidB.DoorFB2.panelB2.panelB2Rot.B2Rotator.B2RotPos2", &B2RotPos2},
        {"BControl.planetoidB.DoorFB2.panelB2.B2BFrame1", &B2BFrame1},
        {"BControl.planetoidB.DoorFB2.panelB2.B2BFrame1.B2Button1", &B2Button1},
        {"BControl.planetoidB.DoorFB2.panelB2.B2BFrame", &B2BFrame},
        {"BControl.planetoidB.DoorFB2.panelB2.B2BFrame.B2Button0", &B2Button0},
        {"BControl.planetoidB.pedestalB", &pedestalB},
        {"BControl.planetoidB.PStandB1", &PStandB1},
        {"BControl.planetoidB.PStandB1.camB1", &camB1},
        {"BControl.planetoidB.PStandB1.PuzzleDoorB1", &PuzzleDoorB1},
        {"BControl.planetoidB.PStandB1.PSlabB1", &PSlabB1},
        {"BControl.planetoidB.PStandB1.PSlabB1.BUnlockPickup", &BUnlockPickup},
        {"BControl.planetoidB.PStandB1.PSlabB1.panelB1", &panelB1},
        {"BControl.planetoidB.PStandB1.PSlabB1.panelB1.B1BFrame1", &B1BFrame1},
        {"BControl.planetoidB.PStandB1.PSlabB1.panelB1.B1BFrame1.B1Button1", &B1Button1},
        {"BControl.planetoidB.PStandB1.PSlabB1.panelB1.B1BFrame", &B1BFrame},
        {"BControl.planetoidB.PStandB1.PSlabB1.panelB1.B1BFrame.B1Button0", &B1Button0},
        {"BControl.planetoidB.PStandB1.PSlabB1.panelB1Rot", &panelB1Rot},
        {"BControl.planetoidB.PStandB1.PSlabB1.panelB1Rot.B1Pos1", &B1Pos1},
        {"BControl.planetoidB.PStandB1.PSlabB1.panelB1Rot.B1Pos0", &B1Pos0},
        {"BControl.planetoidB.PStandB1.PSlabB1.panelB1Rot.B1Tile1", &B1Tile1},
        {"BControl.planetoidB.PStandB1.PSlabB1.panelB1Rot.B1Tile0", &B1Tile0},
        {"BControl.planetoidB.PStandB1.PSlabB1.panelB1Rot.B1Rotator", &B1Rotator},
        {"BControl.planetoidB.PStandB1.PSlabB1.panelB1Rot.B1Rotator.B1RotPos0", &B1RotPos0},
        {"BControl.planetoidB.PStandB1.PSlabB1.panelB1Rot.B1Rotator.B1RotPos1", &B1RotPos1},
        {"BControl.planetoidB.zoomB2", &zoomB2},
        {"BControl.planetoidB.zoomB1", &zoomB1},
        {"BControl.planetoidB.zoomBPickup", &zoomBPickup},
        {"BControl.planetoidB.zoomB3Mid", &zoomB3Mid},
        {"BControl.planetoidB.zoomB3", &zoomB3},
        {"BControl.planetoidB.Handle0Pickup", &Handle0Pickup},
        {"ACntrl", &ACntrl},
        {"ACntrl.planetA", &planetA},
        {"ACntrl.planetA.note2Door", &note2Door},
        {"ACntrl.planetA.zoomNote2", &zoomNote2},
        {"ACntrl.planetA.note2", &note2},
        {"ACntrl.planetA.camNote2", &camNote2},
        {"ACntrl.planetA.Handle1Pickup", &Handle1Pickup},
        {"ACntrl.planetA.zoomA3", &zoomA3},
        {"ACntrl.planetA.zoomA3Mid", &zoomA3Mid},
        {"ACntrl.planetA.zoomAPickup", &zoomAPickup},
        {"ACntrl.planetA.zoomA1", &zoomA1},
        {"ACntrl.planetA.zoomA2", &zoomA2},
        {"ACntrl.planetA.PStndA1", &PStndA1},
        {"ACntrl.planetA.PStndA1.PSlbA1", &PSlbA1},
        {"ACntrl.planetA.PStndA1.PSlbA1.AUnlockPickup", &AUnlockPickup},
        {"ACntrl.planetA.PStndA1.PSlbA1.pnlA1", &pnlA1},
        {"ACntrl.planetA.PStndA1.PSlbA1.pnlA1.A1BFrame0", &A1BFrame0},
        {"ACntrl.planetA.PStndA1.PSlbA1.pnlA1.A1BFrame0.A1Button0", &A1Button0},
        {"ACntrl.planetA.PStndA1.PSlbA1.pnlA1.A1BFrame2", &A1BFrame2},
        {"ACntrl.planetA.PStndA1.PSlbA1.pnlA1.A1BFrame2.A1Button2", &A1Button2},
        {"ACntrl.planetA.PStndA1.PSlbA1.pnlA1.A1BFrame3", &A1BFrame3},
        {"ACntrl.planetA.PStndA1.PSlbA1.pnlA1.A1BFrame3.A1Button3", &A1Button3},
        {"ACntrl.planetA.PStndA1.PSlbA1.pnlA1.A1BFrame1", &A1BFrame1},
        {"ACntrl.planetA.PStndA1.PSlbA1.pnlA1.A1BFrame1.A1Button1", &A1Button1},
        {"ACntrl.planetA.PStndA1.PSlbA1.pnlA1.A1Mover", &A1Mover},
        {"ACntrl.planetA.PStndA1.PSlbA1.pnlA1.A1Penta0", &A1Penta0},
        {"ACntrl.planetA.PStndA1.PSlbA1.pnlA1.A1Square0", &A1Square0},
        {"ACntrl.planetA.PStndA1.PSlbA1.pnlA1.A1Triangle0", &A1Triangle0},
        {"ACntrl.planetA.PStndA1.PSlbA1.pnlA1.A1Triangle1", &A1Triangle1},
        {"ACntrl.planetA.PStndA1.PSlbA1.pnlA1.A1Triangle3", &A1Triangle3},
        {"ACntrl.planetA.PStndA1.PSlbA1.pnlA1.A1Triangle2", &A1Triangle2},
        {"ACntrl.planetA.PStndA1.PSlbA1.pnlA1.A1Square1", &A1Square1},
        {"ACntrl.planetA.PStndA1.PSlbA1.pnlA1.A1Square3", &A1Square3},
        {"ACntrl.planetA.PStndA1.PSlbA1.pnlA1.A1Square2", &A1Square2},
        {"ACntrl.planetA.PStndA1.PSlbA1.pnlA1.A1Penta1", &A1Penta1},
        {"ACntrl.planetA.PStndA1.PSlbA1.pnlA1.A1Penta3", &A1Penta3},
        {"ACntrl.planetA.PStndA1.PSlbA1.pnlA1.A1Penta2", &A1Penta2},
        {"ACntrl.planetA.PStndA1.PSlbA1.pnlA1.A1Pos0", &A1Pos0},
        {"ACntrl.planetA.PStndA1.PSlbA1.pnlA1.A1Pos1", &A1Pos1},
        {"ACntrl.planetA.PStndA1.PSlbA1.pnlA1.A1Pos3", &A1Pos3},
        {"ACntrl.planetA.PStndA1.PSlbA1.pnlA1.A1Pos2", &A1Pos2},
        {"ACntrl.planetA.PStndA1.PSlbA1.pnlA1.A1Pos4", &A1Pos4},
        {"ACntrl.planetA.PStndA1.PSlbA1.pnlA1.A1BFrame4", &A1BFrame4},
        {"ACntrl.planetA.PStndA1.PSlbA1.pnlA1.A1BFrame4.A1Button4", &A1Button4},
        {"ACntrl.planetA.PStndA1.PuzzleDoorA1", &PuzzleDoorA1},
        {"ACntrl.planetA.PStndA1.camA1", &camA1},
        {"ACntrl.planetA.pedestalA", &pedestalA},
        {"ACntrl.planetA.DoorFA2", &DoorFA2},
        {"ACntrl.planetA.DoorFA2.DoorA2alt", &DoorA2alt},
        {"ACntrl.planetA.DoorFA2.DoorA2alt.panelA2", &panelA2},
        {"ACntrl.planetA.DoorFA2.DoorA2alt.panelA2.A2BFrame0", &A2BFrame0},
        {"ACntrl.planetA.DoorFA2.DoorA2alt.panelA2.A2BFrame0.A2Button0", &A2Button0},
        {"ACntrl.planetA.DoorFA2.DoorA2alt.panelA2.A2BFrame2", &A2BFrame2},
        {"ACntrl.planetA.DoorFA2.DoorA2alt.panelA2.A2BFrame2.A2Button2", &A2Button2},
        {"ACntrl.planetA.DoorFA2.DoorA2alt.panelA2.A2BFrame3", &A2BFrame3},
        {"ACntrl.planetA.DoorFA2.DoorA2alt.panelA2.A2BFrame3.A2Button3", &A2Button3},
        {"ACntrl.planetA.DoorFA2.DoorA2alt.panelA2.A2BFrame1", &A2BFrame1},
        {"ACntrl.planetA.DoorFA2.DoorA2alt.panelA2.A2BFrame1.A2Button1", &A2Button1},
        {"ACntrl.planetA.DoorFA2.DoorA2alt.panelA2.A2Mover", &A2Mover},
        {"ACntrl.planetA.DoorFA2.DoorA2alt.panelA2.A2Penta0", &A2Penta0},
        {"ACntrl.planetA.DoorFA2.DoorA2alt.panelA2.A2Square0", &A2Square0},
        {"ACntrl.planetA.DoorFA2.DoorA2alt.panelA2.A2Triangle0", &A2Triangle0},
        {"ACntrl.planetA.DoorFA2.DoorA2alt.panelA2.A2Triangle1", &A2Triangle1},
        {"ACntrl.planetA.DoorFA2.DoorA2alt.panelA2.A2Triangle4", &A2Triangle4},
        {"ACntrl.planetA.DoorFA2.DoorA2alt.panelA2.A2Triangle3", &A2Triangle3},
        {"ACntrl.planetA.DoorFA2.DoorA2alt.panelA2.A2Triangle6", &A2Triangle6},
        {"ACntrl.planetA.DoorFA2.DoorA2alt.panelA2.A2Triangle7", &A2Triangle7},
        {"ACntrl.planetA.DoorFA2.DoorA2alt.panelA2.A2Square1", &A2Square1},
        {"ACntrl.planetA.DoorFA2.DoorA2alt.panelA2.A2Square4", &A2Square4},
        {"ACntrl.planetA.DoorFA2.DoorA2alt.panelA2.A2Square3", &A2Square3},
        {"ACntrl.planetA.DoorFA2.DoorA2alt.panelA2.A2Square6", &A2Square6},
        {"ACntrl.planetA.DoorFA2.DoorA2alt.panelA2.A2Square7", &A2Square7},
        {"ACntrl.planetA.DoorFA2.DoorA2alt.panelA2.A2Penta1", &A2Penta1},
        {"ACntrl.planetA.DoorFA2.DoorA2alt.panelA2.A2Penta4", &A2Penta4},
        {"ACntrl.planetA.DoorFA2.DoorA2alt.panelA2.A2Penta3", &A2Penta3},
        {"ACntrl.planetA.DoorFA2.DoorA2alt.panelA2.A2Penta6", &A2Penta6},
        {"ACntrl.planetA.DoorFA2.DoorA2alt.panelA2.A2Penta7", &A2Penta7},
        {"ACntrl.planetA.DoorFA2.DoorA2alt.panelA2.A2Pos0", &A2Pos0},
        {"ACntrl.planetA.DoorFA2.DoorA2alt.panelA2.A2Pos1", &A2Pos1},
        {"ACntrl.planetA.DoorFA2.DoorA2alt.panelA2.A2Pos3", &A2Pos3},
        {"ACntrl.planetA.DoorFA2.DoorA2alt.panelA2.A2Pos2", &A2Pos2},
        {"ACntrl.planetA.DoorFA2.DoorA2alt.panelA2.A2Pos4", &A2Pos4},
        {"ACntrl.planetA.DoorFA2.DoorA2alt.panelA2.A2Pos5", &A2Pos5},
        {"ACntrl.planetA.DoorFA2.DoorA2alt.panelA2.A2Pos6", &A2Pos6},
        {"ACntrl.planetA.DoorFA2.DoorA2alt.panelA2.A2BFrame4", &A2BFrame4},
        {"ACntrl.planetA.DoorFA2.DoorA2alt.panelA2.A2BFrame4.A2Button4", &A2Button4},
        {"ACntrl.planetA.DoorFA2.DoorA2", &DoorA2},
        {"ACntrl.planetA.DoorFA2.DoorA2.AUnlockPlaced", &AUnlockPlaced},
        {"ACntrl.planetA.DoorFA2.DoorA2.AUnlockTarget", &AUnlockTarget},
        {"ACntrl.planetA.Ainterior", &Ainterior},
        {"ACntrl.planetA.Ainterior.Pot11", &Pot11},
        {"ACntrl.planetA.Ainterior.Pot11.Pot11_0", &Pot11_0},
        {"ACntrl.planetA.Ainterior.Pot11.Pot11_1", &Pot11_1},
        {"ACntrl.planetA.Ainterior.Pot11.Pot11_2", &Pot11_2},
        {"ACntrl.planetA.Ainterior.Pot11.Pot11_3", &Pot11_3},
        {"ACntrl.planetA.Ainterior.Pot11.Pot11_4", &Pot11_4},
        {"ACntrl.planetA.Ainterior.Pot11.Pot11_5", &Pot11_5},
        {"ACntrl.planetA.Ainterior.Pot11.Pot11_6", &Pot11_6},
        {"ACntrl.planetA.Ainterior.Pot21", &Pot21},
        {"ACntrl.planetA.Ainterior.Pot21.Pot21_0", &Pot21_0},
        {"ACntrl.planetA.Ainterior.Pot21.Pot21_1", &Pot21_1},
        {"ACntrl.planetA.Ainterior.Pot21.Pot21_2", &Pot21_2},
        {"ACntrl.planetA.Ainterior.Pot21.Pot21_3", &Pot21_3},
        {"ACntrl.planetA.AinteriorPath", &AinteriorPath},
        {"ACntrl.planetA.PuzzleStandA3", &PuzzleStandA3},
        {"ACntrl.planetA.PuzzleStandA3.camA3", &camA3},
        {"ACntrl.planetA.PuzzleStandA3.PuzzleDoorA3", &PuzzleDoorA3},
        {"ACntrl.planetA.PuzzleStandA3.PuzzleSlabA3", &PuzzleSlabA3},
        {"ACntrl.planetA.PuzzleStandA3.PuzzleSlabA3.Battery1Pickup", &Battery1Pickup},
        {"ACntrl.planetA.PuzzleStandA3.PuzzleSlabA3.panelA3", &panelA3},
        {"ACntrl.planetA.PuzzleStandA3.PuzzleSlabA3.panelA3.A3BFrame4", &A3BFrame4},
        {"ACntrl.planetA.PuzzleStandA3.PuzzleSlabA3.panelA3.A3BFrame4.A3Button4", &A3Button4},
        {"ACntrl.planetA.PuzzleStandA3.PuzzleSlabA3.panelA3.A3Pos9", &A3Pos9},
        {"ACntrl.planetA.PuzzleStandA3.PuzzleSlabA3.panelA3.A3Pos8", &A3Pos8},
        {"ACntrl.planetA.PuzzleStandA3.PuzzleSlabA3.panelA3.A3Pos7", &A3Pos7},
        {"ACntrl.planetA.PuzzleStandA3.PuzzleSlabA3.panelA3.A3Pos6", &A3Pos6},
        {"ACntrl.planetA.PuzzleStandA3.PuzzleSlabA3.panelA3.A3Pos3", &A3Pos3},
        {"ACntrl.planetA.PuzzleStandA3.PuzzleSlabA3.panelA3.A3Pos4", &A3Pos4},
        {"ACntrl.planetA.PuzzleStandA3.PuzzleSlabA3.panelA3.A3Pos5", &A3Pos5},
        {"ACntrl.planetA.PuzzleStandA3.PuzzleSlabA3.panelA3.A3Pos2", &A3Pos2},
        {"ACntrl.planetA.PuzzleStandA3.PuzzleSlabA3.panelA3.A3Pos1", &A3Pos1},
        {"ACntrl.planetA.PuzzleStandA3.PuzzleSlabA3.panelA3.A3Pos0", &A3Pos0},
        {"ACntrl.planetA.PuzzleStandA3.PuzzleSlabA3.panelA3.A3Penta8", &A3Penta8},
        {"ACntrl.planetA.PuzzleStandA3.PuzzleSlabA3.panelA3.A3Penta7", &A3Penta7},
        {"ACntrl.planetA.PuzzleStandA3.PuzzleSlabA3.panelA3.A3Penta6", &A3Penta6},
        {"ACntrl.planetA.PuzzleStandA3.PuzzleSlabA3.panelA3.A3Penta3", &A3Penta3},
        {"ACntrl.planetA.PuzzleStandA3.PuzzleSlabA3.panelA3.A3Penta4", &A3Penta4},
        {"ACntrl.planetA.PuzzleStandA3.PuzzleSlabA3.panelA3.A3Penta5", &A3Penta5},
        {"ACntrl.planetA.PuzzleStandA3.PuzzleSlabA3.panelA3.A3Penta2", &A3Penta2},
        {"ACntrl.planetA.PuzzleStandA3.PuzzleSlabA3.panelA3.A3Penta1", &A3Penta1},
        {"ACntrl.planetA.PuzzleStandA3.PuzzleSlabA3.panelA3.A3Square8", &A3Square8},
        {"ACntrl.planetA.PuzzleStandA3.PuzzleSlabA3.panelA3.A3Square7", &A3Square7},
        {"ACntrl.planetA.PuzzleStandA3.PuzzleSlabA3.panelA3.A3Square6", &A3Square6},
        {"ACntrl.planetA.PuzzleStandA3.PuzzleSlabA3.panelA3.A3Square3", &A3Square3},
        {"ACntrl.planetA.PuzzleStandA3.PuzzleSlabA3.panelA3.A3Square4", &A3Square4},
        {"ACntrl.planetA.PuzzleStandA3.PuzzleSlabA3.panelA3.A3Square5", &A3Square5},
        {"ACntrl.planetA.PuzzleStandA3.PuzzleSlabA3.panelA3.A3Square2", &A3Square2},
        {"ACntrl.planetA.PuzzleStandA3.PuzzleSlabA3.panelA3.A3Square1", &A3Square1},
        {"ACntrl.planetA.PuzzleStandA3.PuzzleSlabA3.panelA3.A3Triangle8", &A3Triangle8},
        {"ACntrl.planetA.PuzzleStandA3.PuzzleSlabA3.panelA3.A3Triangle7", &A3Triangle7},
        {"ACntrl.planetA.PuzzleStandA3.PuzzleSlabA3.panelA3.A3Triangle6", &A3Triangle6},
        {"ACntrl.planetA.PuzzleStandA3.PuzzleSlabA3.panelA3.A3Triangle3", &A3Triangle3},
        {"ACntrl.planetA.PuzzleStandA3.PuzzleSlabA3.panelA3.A3Triangle4", &A3Triangle4},
        {"ACntrl.planetA.PuzzleStandA3.PuzzleSlabA3.panelA3.A3Triangle5", &A3Triangle5},
        {"ACntrl.planetA.PuzzleStandA3.PuzzleSlabA3.panelA3.A3Triangle2", &A3Triangle2},
        {"ACntrl.planetA.PuzzleStandA3.PuzzleSlabA3.panelA3.A3Triangle1", &A3Triangle1},
        {"ACntrl.planetA.PuzzleStandA3.PuzzleSlabA3.panelA3.A3Triangle0", &A3Triangle0},
        {"ACntrl.planetA.PuzzleStandA3.PuzzleSlabA3.panelA3.A3Square0", &A3Square0},
        {"ACntrl.planetA.PuzzleStandA3.PuzzleSlabA3.panelA3.A3Penta0", &A3Penta0},
        {"ACntrl.planetA.PuzzleStandA3.PuzzleSlabA3.panelA3.A3Mover", &A3Mover},
        {"ACntrl.planetA.PuzzleStandA3.PuzzleSlabA3.panelA3.A3BFrame1", &A3BFrame1},
        {"ACntrl.planetA.PuzzleStandA3.PuzzleSlabA3.panelA3.A3BFrame1.A3Button1", &A3Button1},
        {"ACntrl.planetA.PuzzleStandA3.PuzzleSlabA3.panelA3.A3BFrame3", &A3BFrame3},
        {"ACntrl.planetA.PuzzleStandA3.PuzzleSlabA3.panelA3.A3BFrame3.A3Button3", &A3Button3},
        {"ACntrl.planetA.PuzzleStandA3.PuzzleSlabA3.panelA3.A3BFrame2", &A3BFrame2},
        {"ACntrl.planetA.PuzzleStandA3.PuzzleSlabA3.panelA3.A3BFrame2.A3Button2", &A3Button2},
        {"ACntrl.planetA.PuzzleStandA3.PuzzleSlabA3.panelA3.A3BFrame0", &A3BFrame0},
        {"ACntrl.planetA.PuzzleStandA3.PuzzleSlabA3.panelA3.A3BFrame0.A3Button0", &A3Button0},
        {"ACntrl.planetA.camAPickup", &camAPickup},
        {"ACntrl.planetA.camA2", &camA2},
        {"ACntrl.planetA.camA3Mid", &camA3Mid},
        {"FlowerNote3", &FlowerNote3},
        {"FlowerNote3.note3", &note3},
        {"note1Rock", &note1Rock},
        {"camI0Battery", &camI0Battery},
        {"zoomI0Battery", &zoomI0Battery},
        {"zoomI0", &zoomI0},
        {"pedestal0", &pedestal0},
        {"pedestal0.I0BFrame4", &I0BFrame4},
        {"pedestal0.I0BFrame4.I0button4", &I0button4},
        {"pedestal0.I0BFrame5", &I0BFrame5},
        {"pedestal0.I0BFrame5.I0button5", &I0button5},
        {"pedestal0.I0BFrame6", &I0BFrame6},
        {"pedestal0.I0BFrame6.I0button6", &I0button6},
        {"pedestal0.I0BFrame3", &I0BFrame3},
        {"pedestal0.I0BFrame3.I0button3", &I0button3},
        {"pedestal0.I0BFrame2", &I0BFrame2},
        {"pedestal0.I0BFrame2.I0button2", &I0button2},
        {"pedestal0.I0BFrame0", &I0BFrame0},
        {"pedestal0.I0BFrame0.I0button0", &I0button0},
        {"pedestal0.I0BFrame1", &I0BFrame1},
        {"pedestal0.I0BFrame1.I0button1", &I0button1},
        {"camI0", &camI0},
        {"camI0Cross", &camI0Cross},
        {"zoomI0Cross", &zoomI0Cross},
        {"Plane", &Plane},
        {"camMain", &camMain},
        {"BigCliff2", &BigCliff2},
        {"BigCliff1", &BigCliff1},
        {"Battery0Pickup", &Battery0Pickup},
        {"SlatedRock", &SlatedRock},
        {"SlatedRock2", &SlatedRock2},
        {"Rock", &Rock},
        {"note1", &note1},
        {"Pot10", &Pot10},
        {"Pot10.Pot10_0", &Pot10_0},
        {"Pot10.Pot10_1", &Pot10_1},
        {"Pot10.Pot10_2", &Pot10_2},
        {"Pot10.Pot10_3", &Pot10_3},
        {"Pot10.Pot10_4", &Pot10_4},
        {"Pot10.Pot10_5", &Pot10_5},
        {"Pot10.Pot10_6", &Pot10_6},
        {"Pot20", &Pot20},
        {"Pot20.Pot20_0", &Pot20_0},
        {"Pot20.Pot20_1", &Pot20_1},
        {"Pot20.Pot20_2", &Pot20_2},
        {"Pot20.Pot20_3", &Pot20_3},
        {"Pot30", &Pot30},
        {"Pot30.Pot30_0", &Pot30_0},
        {"Pot30.Pot30_2", &Pot30_2},
        {"Pot30.Pot30_3", &Pot30_3},
        {"Pot30.Pot30_4", &Pot30_4},
        {"Pot30.Pot30_5", &Pot30_5},
        {"Pot30.Pot30_6", &Pot30_6},
        {"Pot30.Pot30_7", &Pot30_7},
        {"Pot30.Pot30_8", &Pot30_8},
        {"Pot30.Pot30_9", &Pot30_9},
    };
    return Bindings(table);
}();

// Has to run before any method that goes through the puzzle tables, because their references lead
// to lists that are filled only here. The lists are assigned and not appended to, so a second run
// leaves no duplicates.
void LevelBase179::initLevel() {
    // Comes first because the lists below take the pointers as they are at that moment. A list
    // built earlier would keep the old values and not follow the registration.
    registerElements(bindings);
    // Six cells, two to a row, and then A2Pos6 as the parking place at index 6, which is what
    // parking() returns for six symbols.
    A2PosList = {A2Pos0, A2Pos1, A2Pos2, A2Pos3, A2Pos4, A2Pos5, A2Pos6};
    camPBatList = {camPBat0, camPBat1, camPBat2};
    // One entry per cell, nine in all. The display loop runs over the symbols and uses the same
    // index here, so a missing entry would be read past the end.
    A3PentaList = {A3Penta0, A3Penta1, A3Penta2, A3Penta3, A3Penta4, A3Penta5, A3Penta6, A3Penta7, A3Penta8};
    // The names skip 2 and 5, the indices don't: cell 2 shows A2Triangle3 and cell 5 shows
    // A2Triangle7. The positions of this grid are numbered without gaps, so the number in a name
    // is no guide to the cell.
    A2TriangleList = {A2Triangle0, A2Triangle1, A2Triangle3, A2Triangle4, A2Triangle6, A2Triangle7};
    // Frame and button correspond by index: the paths put A1Button0 below A1BFrame0, and so on up
    // to 4.
    A1BFrameList = {A1BFrame0, A1BFrame1, A1BFrame2, A1BFrame3, A1BFrame4};
    // DoorA2 stands at index 0, so the number in the name is not the index.
    DoorAList = {DoorA2};
    // Seven frames in the order of I0buttonList, whose buttons lie below them in the scene.
    I0BFrameList = {I0BFrame0, I0BFrame1, I0BFrame2, I0BFrame3, I0BFrame4, I0BFrame5, I0BFrame6};
    Pot21_List = {Pot21_0, Pot21_1, Pot21_2, Pot21_3};
    // The frame carries both DoorA2 and DoorA2alt, although only DoorA2 is in DoorAList.
    DoorFAList = {DoorFA2};
    // Sorted by puzzle and not by face. The planetoid code needs them by face, where zoomA1
    // belongs to face 4 and zoomA2 to face 0, and therefore keeps a list of its own.
    zoomAList = {zoomA1, zoomA2, zoomA3};
    // Holds only the slab of A3. The one of A1 is named PSlbA1 and stands in PSlbAList, so a loop
    // over this list doesn't reach it.
    PuzzleSlabAList = {PuzzleSlabA3};
    // The index is the tile number that places, turns and the solution tables use. At orientation
    // 0, tile 1 has to lie in slot 2 with one quarter turn; with two entries swapped, the wrong
    // picture would count as solved.
    B3TileList = {B3Tile0, B3Tile1, B3Tile2, B3Tile3};
    PuzzleSlabIList = {PuzzleSlabI1};
    // Must follow SymbolButton: left, up, right, down, reset. The index of the pressed button is
    // cast to that enum without a further check.
    A2ButtonList = {A2Button0, A2Button1, A2Button2, A2Button3, A2Button4};
    B3BFrameList = {B3BFrame0, B3BFrame1};
    // Sorted by puzzle. zoomB3Mid and zoomBPickup are separate elements and are not reached
    // through this list.
    zoomBList = {zoomB1, zoomB2, zoomB3};
    // Index 0 is TurnRow and index 1 TurnTable. Swapped, the button for the row would turn the
    // table.
    B3ButtonList = {B3Button0, B3Button1};
    // Holds SlatedRock2 alone; SlatedRock, without a number, is not in it.
    SlatedRockList = {SlatedRock2};
    DoorFBList = {DoorFB2};
    Pot31_List = {Pot31_0, Pot31_1, Pot31_2, Pot31_3, Pot31_4, Pot31_5, Pot31_6, Pot31_7, Pot31_8};
    // Six frames, as many as the lock has steps, in the same order as the highlights.
    I1HintFrameList = {I1HintFrame0, I1HintFrame1, I1HintFrame2, I1HintFrame3, I1HintFrame4, I1HintFrame5};
    // The names count from 1 and the list from 0, so BigCliff1 is at index 0.
    BigCliffList = {BigCliff1, BigCliff2};
    PSlbAList = {PSlbA1};
    Pot11_List = {Pot11_0, Pot11_1, Pot11_2, Pot11_3, Pot11_4, Pot11_5, Pot11_6};
    // Indexed by I1Current, so there must be one for each of the LockSteps, in the order in which
    // the steps are due. After the sixth step I1Current is 6, one past the end, and
    // followLockSteps moves the slab instead of lighting an entry.
    I1HighlightList = {I1Highlight0, I1Highlight1, I1Highlight2, I1Highlight3, I1Highlight4, I1Highlight5};
    // There is no slab for B2, whose panel hangs in the frame of the door. Index 1 is therefore
    // PSlabB3.
    PSlabBList = {PSlabB1, PSlabB3};
    PStndAList = {PStndA1};
    // Three rows of three, so index 4 is the centre. The solution wants triangles in cells 2, 3
    // and 6.
    A3TriangleList = {A3Triangle0, A3Triangle1, A3Triangle2, A3Triangle3, A3Triangle4,
                      A3Triangle5, A3Triangle6, A3Triangle7, A3Triangle8};
    // Here index and name agree, but the two lie apart: zoomI0 stands free in the scene, while
    // zoomI1 is below planetoidP and moves with it.
    zoomIList = {zoomI0, zoomI1};
    // Slots in the order that the solution and the entries count them. With four tiles, place 6 is
    // slot 6 - 4 = 2, so at orientation 0 a tile enters at B3RotPos2.
    B3RotPosList = {B3RotPos0, B3RotPos1, B3RotPos2, B3RotPos3};
    // Only the pedestal with the buttons; pedestalA and pedestalB belong to the planetoids and are
    // left out.
    pedestalList = {pedestal0};
    // Starts with note1, so a note's index is its number less one. The three lie in different
    // branches of the scene: note2 is below planetA and note3 below FlowerNote3.
    noteList = {note1, note2, note3};
    // Only one symbol of a cell is visible at a time, so the three lists of this grid have to
    // agree on the cell behind each index. The solution shows a square in cell 1 alone.
    A1SquareList = {A1Square0, A1Square1, A1Square2, A1Square3};
    // The solution shows triangles in cells 0 and 2, the left column of the grid of two by two.
    A1TriangleList = {A1Triangle0, A1Triangle1, A1Triangle2, A1Triangle3};
    camNoteList = {camNote2};
    // Two tiles, as many as B1Current has entries; display takes its count from there and not from
    // this list.
    B1TileList = {B1Tile0, B1Tile1};
    PuzzleStandAList = {PuzzleStandA3};
    // Pairs by index with zoomIList, in agreement with the pairs in zooms.
    camIList = {camI0, camI1};
    FlowerNoteList = {FlowerNote3};
    // Four cells and A1Pos4 as the parking place. Without the fifth entry a reset would send the
    // marker to an index past the end.
    A1PosList = {A1Pos0, A1Pos1, A1Pos2, A1Pos3, A1Pos4};
    // Four slots for three tiles, and the fourth is needed: at orientation 0 the solution has tile
    // 2 in slot 3, which is place 3 + 3 = 6.
    B2RotPosList = {B2RotPos0, B2RotPos1, B2RotPos2, B2RotPos3};
    // Must follow PedestalButton. The first three indices also select the row in planetoids: A, P,
    // B. From index 3 on, the index less RollUp is the direction, so I0button4 gives 1, a roll to
    // the right. Only that second part springs back by itself.
    I0buttonList = {I0button0, I0button1, I0button2, I0button3, I0button4, I0button5, I0button6};
    Pot20_List = {Pot20_0, Pot20_1, Pot20_2, Pot20_3};
    camBList = {camB1, camB2, camB3};
    // The row has as many places as there are tiles and no parking place. Higher place numbers go
    // on in B2RotPosList.
    B2PosList = {B2Pos0, B2Pos1, B2Pos2};
    panelIList = {panelI1};
    // Starts with panelA2, as the panel of A1 is named pnlA1 and stands in pnlAList. An index here
    // is the puzzle number less two.
    panelAList = {panelA2, panelA3};
    pnlAList = {pnlA1};
    // Like the slabs, the stands skip B2: index 1 is PStandB3.
    PStandBList = {PStandB1, PStandB3};
    // note2 has index 1 in noteList, but its zoom has index 0 here, so the two lists can't be
    // walked with one index.
    zoomNoteList = {zoomNote2};
    PuzzleStandIList = {PuzzleStandI1};
    // The same order as for the other turntables, since all of them cast the index to
    // TurntableButton.
    B2ButtonList = {B2Button0, B2Button1};
    // The reset button has to stay last: index 4 is Reset, and tap returns for it before it works
    // out a move.
    A1ButtonList = {A1Button0, A1Button1, A1Button2, A1Button3, A1Button4};
    // Skips the same numbers as the triangles and pentagons of this grid. All three must leave out
    // the same ones, or a cell would show its symbols in different spots.
    A2SquareList = {A2Square0, A2Square1, A2Square3, A2Square4, A2Square6, A2Square7};
    // Holds the doors of A1 and A3, so index 1 is PuzzleDoorA3. The doors of A2 have other names
    // and are in DoorAList or in no list.
    PuzzleDoorAList = {PuzzleDoorA1, PuzzleDoorA3};
    // Sorted by socket, whereas the faces that carry these zooms are 1, 3 and 4.
    zoomPBatList = {zoomPBat0, zoomPBat1, zoomPBat2};
    // The solution wants a pentagon in cell 2, which by this order is A2Penta3.
    A2PentaList = {A2Penta0, A2Penta1, A2Penta3, A2Penta4, A2Penta6, A2Penta7};
    // display measures the distance between the first two places of a row as the scale for lifting
    // the tiles, so a row needs at least these two.
    B1PosList = {B1Pos0, B1Pos1};
    // Ten entries for nine cells: A3Pos9 is the parking place, beside the first cell.
    A3PosList = {A3Pos0, A3Pos1, A3Pos2, A3Pos3, A3Pos4, A3Pos5, A3Pos6, A3Pos7, A3Pos8, A3Pos9};
    // B1Button0 lies in B1BFrame, which has no number and is not in the list. Index 0 is thus the
    // frame of B1Button1 and doesn't match index 0 of B1ButtonList.
    B1BFrameList = {B1BFrame1};
    // The pots of the open scene and of both interiors together. Each has its parts in a list of
    // its own, such as Pot10_List.
    PotList = {Pot10, Pot11, Pot12, Pot20, Pot21, Pot30, Pot31};
    // placeHandle moves all of them at once, so their order has no effect there.
    I1HintList = {I1Hint0, I1Hint1, I1Hint2, I1Hint3};
    A3BFrameList = {A3BFrame0, A3BFrame1, A3BFrame2, A3BFrame3, A3BFrame4};
    PuzzleDoorIList = {PuzzleDoorI1};
    // planetoidPos0P is bound in the table as well but does not belong to this list.
    planetoidPosList = {planetoidPos0};
    // Switched as a pair: initLock makes both unusable, and the third battery makes both usable.
    // Which handle goes to which place is left open.
    I1HandleTargetList = {I1HandleTarget0, I1HandleTarget1};
    Pot12_List = {Pot12_0, Pot12_1, Pot12_2, Pot12_3, Pot12_4, Pot12_5, Pot12_6};
    DoorBList = {DoorB2};
    // Four row places for four tiles. A tile may leave for the table only when the place after it
    // is empty, so this order also decides which tile can go first: the one at B3Pos3.
    B3PosList = {B3Pos0, B3Pos1, B3Pos2, B3Pos3};
    // The solution wants squares in cells 0, 1, 7 and 8.
    A3SquareList = {A3Square0, A3Square1, A3Square2, A3Square3, A3Square4, A3Square5, A3Square6, A3Square7, A3Square8};
    PuzzleDoorBList = {PuzzleDoorB1, PuzzleDoorB3};
    // Two slots suffice because a tile enters only at orientations 0 and 2, at places 3 and 2,
    // which are slots 1 and 0. At the other orientations NoEntry keeps the tiles in the row.
    B1RotPosList = {B1RotPos0, B1RotPos1};
    // As with B1, only the numbered frame is listed; B2Button0 lies in B2BFrame.
    B2BFrameList = {B2BFrame1};
    Pot10_List = {Pot10_0, Pot10_1, Pot10_2, Pot10_3, Pot10_4, Pot10_5, Pot10_6};
    A2BFrameList = {A2BFrame0, A2BFrame1, A2BFrame2, A2BFrame3, A2BFrame4};
    B1ButtonList = {B1Button0, B1Button1};
    // Complete from B1 to B3, unlike the lists of slabs and stands, so an index here is the puzzle
    // number less one.
    panelBList = {panelB1, panelB2, panelB3};
    // Tile numbers again. The solution asks for 1, 0 and 2 quarter turns in this order.
    B2TileList = {B2Tile0, B2Tile1, B2Tile2};
    // There is no Pot30_1. Index 0 is Pot30_0, and from index 1 on the number in the name is one
    // higher than the index, up to Pot30_9 at index 8.
    Pot30_List = {Pot30_0, Pot30_2, Pot30_3, Pot30_4, Pot30_5, Pot30_6, Pot30_7, Pot30_8, Pot30_9};
    // Sorted by puzzle; camA3Mid and camAPickup are left out.
    camAList = {camA1, camA2, camA3};
    // The same button order as for the two smaller grids, because one tap method serves all three.
    A3ButtonList = {A3Button0, A3Button1, A3Button2, A3Button3, A3Button4};
    // The solution has its only pentagon in cell 3, the last one of the grid.
    A1PentaList = {A1Penta0, A1Penta1, A1Penta2, A1Penta3};
}

} // namespace tolvane
