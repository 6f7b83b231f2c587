/*
 * Holds the level's scene objects as static pointers, with one binding table to fill them and
 * lists that group them by family. Everything is static, so the program has one set, and the
 * derived level uses the names directly. initLevel has to run before a pointer or a list is used.
 */
#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 186, and their numbered families as lists.
class LevelBase186 : public LevelBase {
public:
    // Null until initLevel has registered the bindings. A new object needs both a pointer here and
    // a row in that table.
    static inline Element *CrystalShard4, *CrystalShard2, *CrystalShard0, *PillarRotator, *Pillar3, *Laser7, *Laser3,
        *Crystal3, *Crystal3Frame, *Pillar2, *Laser6, *Laser2, *Crystal2, *Crystal2Frame, *Pillar1, *Laser5, *Laser1,
        *Crystal1, *Crystal1Frame, *Pillar0, *Laser4, *Crystal0Frame, *Crystal0, *Laser0;
    static inline Element *viaPortal0, *pedestalLGround, *camI2Cinema, *BigCrystalPillar, *CrystalMiddle,
        *CrystalShard1, *CrystalShard3, *camI1Cinema1, *PuzzleStandI3, *I2Pillar, *note5, *I2RotatorFrame, *I2Rotator,
        *I2Floor, *note4, *note3, *note2, *zoomFlowers, *zoomCrystals, *zoomCross, *camI3, *zoomI3, *zoomI1, *viaI1_2,
        *viaI1_1, *viaI1_0, *camI1Door, *zoomI1Door, *zoomI2, *viaI2_1, *viaI2_0, *camCross, *camCrystals, *camFlowers,
        *camI2;
    static inline Element *PuzzleStandI1, *camI1Cinema0, *PuzzleSlabI1, *panelI1, *I1Symbol15, *I1Symbol18, *I1Symbol17,
        *I1Symbol16, *I1Symbol19, *I1Symbol14, *I1Symbol11, *I1Symbol12, *I1Symbol13, *I1Symbol10, *I1Symbol05,
        *I1Symbol08, *I1Symbol07, *I1Symbol06, *I1Symbol09, *I1Symbol04, *I1Symbol01, *I1Symbol02, *I1Symbol03,
        *I1Symbol00, *I1SliderFrame1, *I1Handle1, *I1SliderFrame0, *I1Handle0, *PuzzleDoorI1, *camI1;
    static inline Element *Circle, *BigCliff2Collider0, *BigCliff2Collider1, *DoorTunnelFooter, *DoorTunnel,
        *HandleTunnel, *zoomPortal, *camPortal, *camThroughPortal, *camMain, *note1, *LaserPortal, *pedestalL, *note6,
        *I3Handle;

    // Filled by initLevel in number order. An index is a position and not the number in the name:
    // camIList[0] is camI1.
    static inline ElementList viaI1_List, camIList, CrystalShardList, PuzzleDoorIList, I1SliderFrameList, zoomIList,
        PillarList, I1SymbolList, viaI2_List, noteList, PuzzleSlabIList, I1HandleList, PuzzleStandIList,
        camI1CinemaList, LaserList, CrystalList, BigCliff2ColliderList, viaPortalList, panelIList;

    // The scene builder reads this table too, so a path changed here has to change where the
    // object is placed.
    static const Bindings bindings;

    static void initLevel();
};

} // namespace tolvane
