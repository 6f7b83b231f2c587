/*
 * Ties the level's scene objects to the static Element pointers that the level code uses. The
 * table pairs each object's path in the scene with the address of its pointer, and initLevel hands
 * it to registerElements before it gathers the pointers into lists by family. The scene builder is
 * given the same table, so the names it places and the paths here have to agree. The lists let
 * level code go from a computed index to an element, so their order is part of the puzzles' rules.
 */
#include "levels/episode6/186/LevelBase186.h"

namespace tolvane {

// A path names an object through its parents, joined by dots:
// PuzzleStandI3.I2RotatorFrame.I2Rotator is the dial in its frame on that stand. When an object
// moves to another parent, its path and those of everything below it must change too. The rows
// follow no numbering; the lists in initLevel restore it.
const Bindings LevelBase186::bindings = [] {
    // Static storage keeps the rows in being after the lambda has returned, which matters to a
    // Bindings that refers to them instead of holding its own.
    static constexpr Binding table[] = {
        {"CrystalShard4", &CrystalShard4},
        {"CrystalShard2", &CrystalShard2},
        {"CrystalShard0", &CrystalShard0},
        {"PillarRotator", &PillarRotator},
        {"PillarRotator.Pillar3", &Pillar3},
        {"PillarRotator.Pillar3.Laser7", &Laser7},
        {"PillarRotator.Pillar3.Laser3", &Laser3},
        {"PillarRotator.Pillar3.Crystal3", &Crystal3},
        {"PillarRotator.Pillar3.Crystal3Frame", &Crystal3Frame},
        {"PillarRotator.Pillar2", &Pillar2},
        {"PillarRotator.Pillar2.Laser6", &Laser6},
        {"PillarRotator.Pillar2.Laser2", &Laser2},
        {"PillarRotator.Pillar2.Crystal2", &Crystal2},
        {"PillarRotator.Pillar2.Crystal2Frame", &Crystal2Frame},
        {"PillarRotator.Pillar1", &Pillar1},
        {"PillarRotator.Pillar1.Laser5", &Laser5},
        {"PillarRotator.Pillar1.Laser1", &Laser1},
        {"PillarRotator.Pillar1.Crystal1", &Crystal1},
        {"PillarRotator.Pillar1.Crystal1Frame", &Crystal1Frame},
        {"PillarRotator.Pillar0", &Pillar0},
        {"PillarRotator.Pillar0.Laser4", &Laser4},
        {"PillarRotator.Pillar0.Crystal0Frame", &Crystal0Frame},
        {"PillarRotator.Pillar0.Crystal0", &Crystal0},
        {"PillarRotator.Pillar0.Laser0", &Laser0},
        {"viaPortal0", &viaPortal0},
        {"pedestalLGround", &pedestalLGround},
        {"camI2Cinema", &camI2Cinema},
        {"BigCrystalPillar", &BigCrystalPillar},
        {"BigCrystalPillar.CrystalMiddle", &CrystalMiddle},
        {"CrystalShard1", &CrystalShard1},
        {"CrystalShard3", &CrystalShard3},
        {"camI1Cinema1", &camI1Cinema1},
        {"PuzzleStandI3", &PuzzleStandI3},
        {"PuzzleStandI3.I2Pillar", &I2Pillar},
        {"PuzzleStandI3.note5", &note5},
        {"PuzzleStandI3.I2RotatorFrame", &I2RotatorFrame},
        {"PuzzleStandI3.I2RotatorFrame.I2Rotator", &I2Rotator},
        {"I2Floor", &I2Floor},
        {"note4", &note4},
        {"note3", &note3},
        {"note2", &note2},
        {"zoomFlowers", &zoomFlowers},
        {"zoomCrystals", &zoomCrystals},
        {"zoomCross", &zoomCross},
        {"camI3", &camI3},
        {"zoomI3", &zoomI3},
        {"zoomI1", &zoomI1},
        {"viaI1_2", &viaI1_2},
        {"viaI1_1", &viaI1_1},
        {"viaI1_0", &viaI1_0},
        {"camI1Door", &camI1Door},
        {"zoomI1Door", &zoomI1Door},
        {"zoomI2", &zoomI2},
        {"viaI2_1", &viaI2_1},
        {"viaI2_0", &viaI2_0},
        {"camCross", &camCross},
        {"camCrystals", &camCrystals},
        {"camFlowers", &camFlowers},
        {"camI2", &camI2},
        {"PuzzleStandI1", &PuzzleStandI1},
        {"PuzzleStandI1.camI1Cinema0", &camI1Cinema0},
        {"PuzzleStandI1.PuzzleSlabI1", &PuzzleSlabI1},
        {"PuzzleStandI1.PuzzleSlabI1.panelI1", &panelI1},
        {"PuzzleStandI1.PuzzleSlabI1.panelI1.I1Symbol15", &I1Symbol15},
        {"PuzzleStandI1.PuzzleSlabI1.panelI1.I1Symbol18", &I1Symbol18},
        {"PuzzleStandI1.PuzzleSlabI1.panelI1.I1Symbol17", &I1Symbol17},
        {"PuzzleStandI1.PuzzleSlabI1.panelI1.I1Symbol16", &I1Symbol16},
        {"PuzzleStandI1.PuzzleSlabI1.panelI1.I1Symbol19", &I1Symbol19},
        {"PuzzleStandI1.PuzzleSlabI1.panelI1.I1Symbol14", &I1Symbol14},
        {"PuzzleStandI1.PuzzleSlabI1.panelI1.I1Symbol11", &I1Symbol11},
        {"PuzzleStandI1.PuzzleSlabI1.panelI1.I1Symbol12", &I1Symbol12},
        {"PuzzleStandI1.PuzzleSlabI1.panelI1.I1Symbol13", &I1Symbol13},
        {"PuzzleStandI1.PuzzleSlabI1.panelI1.I1Symbol10", &I1Symbol10},
        {"PuzzleStandI1.PuzzleSlabI1.panelI1.I1Symbol05", &I1Symbol05},
        {"PuzzleStandI1.PuzzleSlabI1.panelI1.I1Symbol08", &I1Symbol08},
        {"PuzzleStandI1.PuzzleSlabI1.panelI1.I1Symbol07", &I1Symbol07},
        {"PuzzleStandI1.PuzzleSlabI1.panelI1.I1Symbol06", &I1Symbol06},
        {"PuzzleStandI1.PuzzleSlabI1.panelI1.I1Symbol09", &I1Symbol09},
        {"PuzzleStandI1.PuzzleSlabI1.panelI1.I1Symbol04", &I1Symbol04},
        {"PuzzleStandI1.PuzzleSlabI1.panelI1.I1Symbol01", &I1Symbol01},
        {"PuzzleStandI1.PuzzleSlabI1.panelI1.I1Symbol02", &I1Symbol02},
        {"PuzzleStandI1.PuzzleSlabI1.panelI1.I1Symbol03", &I1Symbol03},
        {"PuzzleStandI1.PuzzleSlabI1.panelI1.I1Symbol00", &I1Symbol00},
        {"PuzzleStandI1.PuzzleSlabI1.panelI1.I1SliderFrame1", &I1SliderFrame1},
        {"PuzzleStandI1.PuzzleSlabI1.panelI1.I1SliderFrame1.I1Handle1", &I1Handle1},
        {"PuzzleStandI1.PuzzleSlabI1.panelI1.I1SliderFrame0", &I1SliderFrame0},
        {"PuzzleStandI1.PuzzleSlabI1.panelI1.I1SliderFrame0.I1Handle0", &I1Handle0},
        {"PuzzleStandI1.PuzzleDoorI1", &PuzzleDoorI1},
        {"PuzzleStandI1.camI1", &camI1},
        {"Circle", &Circle},
        {"BigCliff2Collider0", &BigCliff2Collider0},
        {"BigCliff2Collider1", &BigCliff2Collider1},
        {"DoorTunnelFooter", &DoorTunnelFooter},
        {"DoorTunnelFooter.DoorTunnel", &DoorTunnel},
        {"DoorTunnelFooter.DoorTunnel.HandleTunnel", &HandleTunnel},
        {"zoomPortal", &zoomPortal},
        {"camPortal", &camPortal},
        {"camThroughPortal", &camThroughPortal},
        {"camMain", &camMain},
        {"note1", &note1},
        {"LaserPortal", &LaserPortal},
        {"pedestalL", &pedestalL},
        {"pedestalL.note6", &note6},
        {"pedestalL.I3Handle", &I3Handle},
    };
    return Bindings(table);
}();

// This has to run before an element is used, since the pointers start out null. Level186::init
// calls it first.
void LevelBase186::initLevel() {
    // The lists below read the pointers, so registration comes first; the other way round, they
    // would be filled with nulls on the first run.
    registerElements(bindings);
    viaI1_List = {viaI1_0, viaI1_1, viaI1_2};
    camIList = {camI1, camI2, camI3};
    CrystalShardList = {CrystalShard0, CrystalShard1, CrystalShard2, CrystalShard3, CrystalShard4};
    PuzzleDoorIList = {PuzzleDoorI1};
    I1SliderFrameList = {I1SliderFrame0, I1SliderFrame1};
    zoomIList = {zoomI1, zoomI2, zoomI3};
    // PillarAtStop in Level186.cpp indexes this list, so Pillar3 must be at index 3.
    PillarList = {Pillar0, Pillar1, Pillar2, Pillar3};
    // An index here is group * 5 + symbol, and both showChosenSymbol and targetSymbols count on
    // it: I1Symbol13 at index 13 is symbol 3 of group 2. A name out of order would change which
    // settings solve the puzzle.
    I1SymbolList = {I1Symbol00, I1Symbol01, I1Symbol02, I1Symbol03, I1Symbol04, I1Symbol05, I1Symbol06,
                    I1Symbol07, I1Symbol08, I1Symbol09, I1Symbol10, I1Symbol11, I1Symbol12, I1Symbol13,
                    I1Symbol14, I1Symbol15, I1Symbol16, I1Symbol17, I1Symbol18, I1Symbol19};
    viaI2_List = {viaI2_0, viaI2_1};
    // Notes count from one, so note1 is at index 0 and note6 at index 5.
    noteList = {note1, note2, note3, note4, note5, note6};
    PuzzleSlabIList = {PuzzleSlabI1};
    I1HandleList = {I1Handle0, I1Handle1};
    // The numbers skip I2, so index 1 is PuzzleStandI3.
    PuzzleStandIList = {PuzzleStandI1, PuzzleStandI3};
    camI1CinemaList = {camI1Cinema0, camI1Cinema1};
    // The first four are the beams of the ring; the last four take their place during the finale.
    LaserList = {Laser0, Laser1, Laser2, Laser3, Laser4, Laser5, Laser6, Laser7};
    // isRingOfLightClosed compares LaserList[i] with the next entry here, wrapping after the last,
    // so both lists must run round the frame in the same order.
    CrystalList = {Crystal0, Crystal1, Crystal2, Crystal3};
    BigCliff2ColliderList = {BigCliff2Collider0, BigCliff2Collider1};
    viaPortalList = {viaPortal0};
    panelIList = {panelI1};
}

} // namespace tolvane
