#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of level 4, and their numbered families as lists. The lever cover's small block is
/// `leversCoverCube`, so that it is not mistaken for the root object `Cube`; its path keeps its own name.
class LevelBase4 : public LevelBase {
public:
    static inline Element *camBallVia, *empNoteReciver, *noteThing, *noteTarget, *noteMiddle, *camActionFlap, *note3,
        *Cube, *note2, *smallMiddle, *bigMiddle, *bigTarget, *ladders, *camUpVia2, *camUpVia0, *camActionBox,
        *camUpVia1, *overBridgeZoom, *camBridge, *smallTarget, *puzzleZoom, *item_puzzlePieceFour, *item_puzzlePieceOne,
        *thing, *movingWall, *Empty, *camLevers, *leversZoom, *flap, *leverTwo, *leverOne, *symbol, *leverThree,
        *leverFour, *leverFive, *item_puzzlePieceThree, *boxZoom, *returnZoom, *ssss, *box, *item_puzzlePieceTwo,
        *bridgeLevers, *leversCover, *leversCoverCube, *camBox, *Cylinder, *floorInner8, *camChest, *chestZoom,
        *camPuzzle, *puzzlePlacement, *camUp, *stairsZoom, *camLeft, *leftZoom, *camBallSelect, *smallBallSelectZoom,
        *bigBallSelectZoom, *camMain, *smallBall, *camSmallBall, *smallBallLaser, *camMenu, *bigBall, *camBigBall,
        *bigBallLaser, *bridge, *puzzlePieceThreePlacement, *puzzlePieceOnePlacement, *puzzlePieceTwoPlacement,
        *puzzlePieceFourPlacement, *doorPanel, *item_chestKeyWall, *portalGate, *camThroughPortal, *chestKey, *placeKey,
        *portal, *portalEnergy, *note1, *pot20, *pot20_1, *pot20_2, *pot20_3, *pot26, *pot26_1, *pot26_2, *pot26_3,
        *pot28, *po28_3, *pot28_1, *pot28_2, *pot28_4, *pot23, *pot23_1, *pot23_2, *pot23_3, *pot23_4, *pot5, *pot5_1,
        *pot5_2, *pot5_3, *pot5_4, *pot9, *pot9_1, *pot9_2, *pot9_3;

    static inline ElementList pot28_List, pot26_List, floorInnerList, pot20_List, pot23_List, camUpViaList, potList,
        po28_List, pot5_List, pot9_List, noteList;

    static const Bindings bindings;

    static void initLevel();
};

} // namespace tolvane
