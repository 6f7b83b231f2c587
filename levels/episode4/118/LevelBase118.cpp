/*
 * Joins the names of the scene's objects to the static pointers through which the level's rules
 * reach them, then groups those pointers into numbered lists. One table of names and pointer
 * addresses serves both the scene, which is built with it, and `initLevel`, which registers it.
 * The rules in `Level118` share these pointers and lists as static state, so the lists have to be
 * filled before a rule walks them.
 */
#include "levels/episode4/118/LevelBase118.h"

namespace tolvane {

// The table holds the addresses of the pointers, not of the objects, so it can be a compile-time
// constant while the pointers are still null. A dotted name gives the path through the parents,
// and a parent's row stands before its children's.
const Bindings LevelBase118::bindings = [] {
    // The save keeps this order, while the lists below run by their numbers; the third gear is bound as "Gea2".
    static constexpr Binding table[] = {
        {"note2Rubble", &note2Rubble},
        {"keyPedestal", &keyPedestal},
        {"keyPedestal.note3", &note3},
        {"keyPedestal.keyPickUp", &keyPickUp},
        {"camRockCinema", &camRockCinema},
        {"Cube", &Cube},
        {"RockPropR", &RockPropR},
        {"RockPropL", &RockPropL},
        {"Levers_door", &Levers_door},
        {"Levers_door.Lever0", &Lever0},
        {"Levers_door.Lever1", &Lever1},
        {"Levers_door.Lever2", &Lever2},
        {"camViaBall", &camViaBall},
        {"EntryZoom", &EntryZoom},
        {"camMain", &camMain},
        {"keyArea", &keyArea},
        {"Spinner_base", &Spinner_base},
        {"Spinner_base.Gear1", &Gear1},
        {"Spinner_base.Gea2", &Gea2},
        {"Spinner_base.Gear0", &Gear0},
        {"Spinner_base.Spinner_wheel", &Spinner_wheel},
        {"Spinner_base.Spinner_wheel.Spinner_lever", &Spinner_lever},
        {"Spinner_base.Spinner_wheel.Spinner_break", &Spinner_break},
        {"Spinner_base.keyBase", &keyBase},
        {"Spinner_base.keyBase.keyPlaced", &keyPlaced},
        {"camRoomLeft", &camRoomLeft},
        {"EnterZoom", &EnterZoom},
        {"camViaLeft2", &camViaLeft2},
        {"camViaRight4", &camViaRight4},
        {"camViaRight3", &camViaRight3},
        {"camViaRight2", &camViaRight2},
        {"camViaCenter2", &camViaCenter2},
        {"camViaRight1", &camViaRight1},
        {"camViaLeft1", &camViaLeft1},
        {"camViaCenter4", &camViaCenter4},
        {"camViaCenter3", &camViaCenter3},
        {"camViaCenter1", &camViaCenter1},
        {"camBall", &camBall},
        {"PortalZoom", &PortalZoom},
        {"BallZoom", &BallZoom},
        {"portalKeyPickUp", &portalKeyPickUp},
        {"CenterZoom", &CenterZoom},
        {"RightZoom", &RightZoom},
        {"LeftZoom", &LeftZoom},
        {"ColumnRotate", &ColumnRotate},
        {"camRight", &camRight},
        {"camLeft", &camLeft},
        {"camCenter", &camCenter},
        {"camEntrance", &camEntrance},
        {"camPortal", &camPortal},
        {"Entrance", &Entrance},
        {"Plane", &Plane},
        {"Circle_door", &Circle_door},
        {"Ball_door", &Ball_door},
        {"Ball_door.Circle2", &Circle2},
        {"Ball_door.Circle2.Circle2Target", &Circle2Target},
        {"Ball_door.Circle1", &Circle1},
        {"Ball_door.Circle1.Circle1Target", &Circle1Target},
        {"Ball_door.Circle3", &Circle3},
        {"Ball_door.Circle3.Circle3Target", &Circle3Target},
        {"Ball", &Ball},
        {"camThroughPortal", &camThroughPortal},
        {"Portal", &Portal},
        {"Portal.portalEnergy", &portalEnergy},
        {"Portal.portalKeyPlaced", &portalKeyPlaced},
        {"Portal.PortalKeyTarget", &PortalKeyTarget},
        {"treeWhite10", &treeWhite10},
        {"Pillar", &Pillar},
        {"Pot10", &Pot10},
        {"Pot10.Pot1_0", &Pot1_0},
        {"Pot10.Pot1_1", &Pot1_1},
        {"Pot10.Pot1_2", &Pot1_2},
        {"Pot11", &Pot11},
        {"Pot11.Pot11_0", &Pot11_0},
        {"Pot11.Pot11_1", &Pot11_1},
        {"Pot11.Pot11_2", &Pot11_2},
        {"Pot12", &Pot12},
        {"Pot12.Pot12_0", &Pot12_0},
        {"Pot12.Pot12_1", &Pot12_1},
        {"Pot12.Pot12_2", &Pot12_2},
        {"Pot20", &Pot20},
        {"Pot20.Pot2_0", &Pot2_0},
        {"Pot20.Pot2_1", &Pot2_1},
        {"Pot20.Pot2_2", &Pot2_2},
        {"Pot20.Pot2_3", &Pot2_3},
        {"Pot21", &Pot21},
        {"Pot21.Pot21_0", &Pot21_0},
        {"Pot21.Pot21_1", &Pot21_1},
        {"Pot21.Pot21_2", &Pot21_2},
        {"Pot21.Pot21_3", &Pot21_3},
        {"Pot31", &Pot31},
        {"Pot31.Pot31_0", &Pot31_0},
        {"Pot31.Pot31_1", &Pot31_1},
        {"Pot31.Pot31_2", &Pot31_2},
        {"Pot40", &Pot40},
        {"Pot40.Pot40_0", &Pot40_0},
        {"Pot40.Pot40_1", &Pot40_1},
        {"Pot40.Pot40_3", &Pot40_3},
        {"Pot41", &Pot41},
        {"Pot41.Pot41_0", &Pot41_0},
        {"Pot41.Pot41_1", &Pot41_1},
        {"Pot41.Pot41_2", &Pot41_2},
        {"Pot41.Pot41_3", &Pot41_3},
        {"note1", &note1},
        {"note2", &note2},
        {"SpadeInventory", &SpadeInventory},
    };
    // The table has static storage, so its rows still exist after the lambda returns.
    return Bindings(table);
}();

// Registration comes first because the lists copy the pointers' values: a list filled from null
// pointers would keep the nulls. The lists are assigned afresh, so a second call replaces their
// contents.
void LevelBase118::initLevel() {
    registerElements(bindings);
    // The index also picks the circle's entry in `circleStarts`, `circlesDone` and
    // `circlesPuzzleBallOffsets`, so the order must follow the numbers and not the save, which has
    // Circle2 first. Circle1, at index 0, starts at 1/16 of a turn and, once done, lifts the ball
    // from 0.15 to 0.32.
    CircleList = {Circle1, Circle2, Circle3};
    Pot21_List = {Pot21_0, Pot21_1, Pot21_2, Pot21_3};
    Pot41_List = {Pot41_0, Pot41_1, Pot41_2, Pot41_3};
    camViaCenterList = {camViaCenter1, camViaCenter2, camViaCenter3, camViaCenter4};
    camViaRightList = {camViaRight1, camViaRight2, camViaRight3, camViaRight4};
    Pot12_List = {Pot12_0, Pot12_1, Pot12_2};
    // The index also picks the lever's code and drag direction: with codes 3, 2, 1 in quarters the
    // door opens at 0.75, 0.5 and 0.25, and Lever1, at the odd index, answers the other way.
    LeverList = {Lever0, Lever1, Lever2};
    // Gea2 is in a list of its own, so `Level118::onDrag` names the three gears itself to turn
    // them together.
    GearList = {Gear0, Gear1};
    // The numbers skip 2, so index 2 is Pot40_3.
    Pot40_List = {Pot40_0, Pot40_1, Pot40_3};
    treeWhiteList = {treeWhite10};
    camViaLeftList = {camViaLeft1, camViaLeft2};
    Pot31_List = {Pot31_0, Pot31_1, Pot31_2};
    Pot2_List = {Pot2_0, Pot2_1, Pot2_2, Pot2_3};
    PotList = {Pot10, Pot11, Pot12, Pot20, Pot21, Pot31, Pot40, Pot41};
    noteList = {note1, note2, note3};
    Pot11_List = {Pot11_0, Pot11_1, Pot11_2};
    GeaList = {Gea2};
    // These are the pieces of Pot10, as their bound names show.
    Pot1_List = {Pot1_0, Pot1_1, Pot1_2};
}

} // namespace tolvane
