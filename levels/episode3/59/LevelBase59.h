#pragma once

#include "core/Binding.h"
#include "core/LevelBase.h"

namespace tolvane {

/// The scene objects of the coast's secret launch site, in the order of its save, and their numbered families as
/// lists. The ship's cameras hang in three nested shakers, so that the view trembles while the ship stands still; its
/// parts and controls hang in the ship, and the launch site's ground, its stair button and its gantry's arms in the
/// world that falls away below.
class LevelBase59 : public LevelBase {
public:
    static inline Element *outZoom2, *camMoon2, *empShaker3, *empShaker2, *empShaker1, *camWindow, *empAnim2, *camTEST,
        *empAnim1, *camAnim1, *camRoto1, *camRoto2, *camEngine2, *camEngine1, *camShip, *camMoon, *outZoom, *moonFloor,
        *camVias, *door2, *door1, *spaceShit, *celling6, *celling5, *celling4, *celling3, *celling2, *celling1,
        *engineRiser1, *engineRiser2, *empStart, *buttonFly, *startB4, *startB5, *startB6, *startB1, *startB2, *startB3,
        *hiderBtn, *engineHandle2, *engineHandle1, *roto2, *roto1, *empButtons, *btn6, *btn5, *btn9, *btn8, *btn7,
        *btn1, *btn2, *btn3, *btn4, *btn10, *lever4Zoom, *lever2Zoom, *windowZoom, *lever3Zoom, *lever1Zoom, *camPanel,
        *goClickZoom, *goShipZoom, *camVia1, *camVia2, *camInside, *go4Zoom, *go3Zoom, *go2Zoom, *go1Zoom, *path3,
        *path2, *path1, *path4, *camAdvance3, *camAdvance2, *camAdvance1, *moon, *world, *buttonPath, *open1, *open2,
        *camMain;

    static inline ElementList camAdvanceList, btnList, empAnimList, doorList, startBList, rotoList, pathList,
        engineRiserList, camEngineList, engineHandleList, camMoonList, empShakerList, openList, camViaList, cellingList,
        outZoomList, camAnimList, camRotoList;

    static const Bindings bindings;

    static void initLevel();
};

} // namespace tolvane
