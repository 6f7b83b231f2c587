/*
 * Ties the names of the scene's objects to the static pointers through which the level's logic
 * reaches them, then gathers the numbered ones into lists. The table holds the addresses of the
 * pointers, so it can be built before any object exists. `initLevel` registers the table first and
 * fills the lists from the pointers afterwards. Code that picks an object by its place in a list
 * relies on the order set here, where place 0 is number 1.
 */
#include "levels/episode3/59/LevelBase59.h"

namespace tolvane {

// A dotted path spells out the chain of parents, so an object hung elsewhere in the scene needs
// its path changed here too, along with those of its children.
const Bindings LevelBase59::bindings = [] {
    // The ship's controls are bound in the order in which they were fitted, not by their numbers; the lists below run
    // by their numbers.
    static constexpr Binding table[] = {
        {"outZoom2", &outZoom2},
        {"camMoon2", &camMoon2},
        {"empShaker3", &empShaker3},
        {"empShaker3.empShaker2", &empShaker2},
        {"empShaker3.empShaker2.empShaker1", &empShaker1},
        {"empShaker3.empShaker2.empShaker1.camWindow", &camWindow},
        {"empShaker3.empShaker2.empShaker1.empAnim2", &empAnim2},
        {"empShaker3.empShaker2.empShaker1.empAnim2.camTEST", &camTEST},
        {"empShaker3.empShaker2.empShaker1.empAnim2.empAnim1", &empAnim1},
        {"empShaker3.empShaker2.empShaker1.empAnim2.empAnim1.camAnim1", &camAnim1},
        {"empShaker3.empShaker2.empShaker1.camRoto1", &camRoto1},
        {"empShaker3.empShaker2.empShaker1.camRoto2", &camRoto2},
        {"empShaker3.empShaker2.empShaker1.camEngine2", &camEngine2},
        {"empShaker3.empShaker2.empShaker1.camEngine1", &camEngine1},
        {"empShaker3.empShaker2.empShaker1.camShip", &camShip},
        {"camMoon", &camMoon},
        {"outZoom", &outZoom},
        {"moonFloor", &moonFloor},
        {"camVias", &camVias},
        {"door2", &door2},
        {"door1", &door1},
        {"spaceShit", &spaceShit},
        {"spaceShit.celling6", &celling6},
        {"spaceShit.celling5", &celling5},
        {"spaceShit.celling4", &celling4},
        {"spaceShit.celling3", &celling3},
        {"spaceShit.celling2", &celling2},
        {"spaceShit.celling1", &celling1},
        {"spaceShit.engineRiser1", &engineRiser1},
        {"spaceShit.engineRiser2", &engineRiser2},
        {"spaceShit.empStart", &empStart},
        {"spaceShit.empStart.buttonFly", &buttonFly},
        {"spaceShit.empStart.startB4", &startB4},
        {"spaceShit.empStart.startB5", &startB5},
        {"spaceShit.empStart.startB6", &startB6},
        {"spaceShit.empStart.startB1", &startB1},
        {"spaceShit.empStart.startB2", &startB2},
        {"spaceShit.empStart.startB3", &startB3},
        {"spaceShit.hiderBtn", &hiderBtn},
        {"spaceShit.engineHandle2", &engineHandle2},
        {"spaceShit.engineHandle1", &engineHandle1},
        {"spaceShit.roto2", &roto2},
        {"spaceShit.roto1", &roto1},
        {"spaceShit.empButtons", &empButtons},
        {"spaceShit.empButtons.btn6", &btn6},
        {"spaceShit.empButtons.btn5", &btn5},
        {"spaceShit.empButtons.btn9", &btn9},
        {"spaceShit.empButtons.btn8", &btn8},
        {"spaceShit.empButtons.btn7", &btn7},
        {"spaceShit.empButtons.btn1", &btn1},
        {"spaceShit.empButtons.btn2", &btn2},
        {"spaceShit.empButtons.btn3", &btn3},
        {"spaceShit.empButtons.btn4", &btn4},
        {"spaceShit.empButtons.btn10", &btn10},
        {"spaceShit.lever4Zoom", &lever4Zoom},
        {"spaceShit.lever2Zoom", &lever2Zoom},
        {"spaceShit.windowZoom", &windowZoom},
        {"spaceShit.lever3Zoom", &lever3Zoom},
        {"spaceShit.lever1Zoom", &lever1Zoom},
        {"camPanel", &camPanel},
        {"goClickZoom", &goClickZoom},
        {"goShipZoom", &goShipZoom},
        {"camVia1", &camVia1},
        {"camVia2", &camVia2},
        {"camInside", &camInside},
        {"go4Zoom", &go4Zoom},
        {"go3Zoom", &go3Zoom},
        {"go2Zoom", &go2Zoom},
        {"go1Zoom", &go1Zoom},
        {"path3", &path3},
        {"path2", &path2},
        {"path1", &path1},
        {"path4", &path4},
        {"camAdvance3", &camAdvance3},
        {"camAdvance2", &camAdvance2},
        {"camAdvance1", &camAdvance1},
        {"moon", &moon},
        {"world", &world},
        {"world.buttonPath", &buttonPath},
        {"world.open1", &open1},
        {"world.open2", &open2},
        {"camMain", &camMain},
    };
    // The table is static, so it outlives this lambda whether or not `Bindings` keeps a copy of
    // it.
    return Bindings(table);
}();

void LevelBase59::initLevel() {
    // This must come first: the lists below take the pointers' values, which are null until the
    // objects are registered.
    registerElements(bindings);
    camAdvanceList = {camAdvance1, camAdvance2, camAdvance3};
    // The door's codes are places in this list: {0, 7} means `btn1` and `btn8`, and {3, 6} means
    // `btn4` and `btn7`. The scene draws the keypad's plates from the same places, so another
    // order here would make them show the wrong keys.
    btnList = {btn1, btn2, btn3, btn4, btn5, btn6, btn7, btn8, btn9, btn10};
    empAnimList = {empAnim1, empAnim2};
    doorList = {door1, door2};
    // `takeOffPattern` is matched by place, so its on, on, off, on, off, on asks for `startB1`,
    // `startB2`, `startB4` and `startB6`.
    startBList = {startB1, startB2, startB3, startB4, startB5, startB6};
    rotoList = {roto1, roto2};
    // From the platform towards the hatch: each span is 4.8 long, so `path1` starts at x = 35 and
    // `path4` at 20.6.
    pathList = {path1, path2, path3, path4};
    engineRiserList = {engineRiser1, engineRiser2};
    camEngineList = {camEngine1, camEngine2};
    engineHandleList = {engineHandle1, engineHandle2};
    camMoonList = {camMoon2};
    // From the innermost shaker to the outermost, the reverse of their nesting in the paths.
    empShakerList = {empShaker1, empShaker2, empShaker3};
    openList = {open1, open2};
    camViaList = {camVia1, camVia2};
    cellingList = {celling1, celling2, celling3, celling4, celling5, celling6};
    outZoomList = {outZoom2};
    camAnimList = {camAnim1};
    // These follow the dials' numbers, not those of the marks that lead to them: `lever4Zoom` goes
    // to `camRoto1` and `lever2Zoom` to `camRoto2`.
    camRotoList = {camRoto1, camRoto2};
}

} // namespace tolvane
