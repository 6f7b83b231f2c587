/*
 * Ties the names of the court's scene objects to the static pointers through which the level's
 * code reaches them. initLevel has to register the table before it builds the lists, because a
 * list takes the pointers' values at that moment and does not follow them later.
 */
#include "levels/episode5/156/LevelBase156.h"

namespace tolvane {

const Bindings LevelBase156::bindings = [] {
    // A dotted name is the path through the parents: Tmoon3 hangs under moonEmpty, which turns
    // under TolvanePlanet on TolvanePillar. An object that is renamed or moved to another parent
    // in the scene needs its path changed here too.
    static constexpr Binding table[] = {
        {"zoomCenter", &zoomCenter},
        {"Circle", &Circle},
        {"camIn", &camIn},
        {"TolvanePillar", &TolvanePillar},
        {"TolvanePillar.TolvanePlanet", &TolvanePlanet},
        {"TolvanePillar.TolvanePlanet.moonEmpty", &moonEmpty},
        {"TolvanePillar.TolvanePlanet.moonEmpty.Tmoon3", &Tmoon3},
        {"TolvanePillar.TolvanePlanet.moonEmpty.Tmoon2", &Tmoon2},
        {"TolvanePillar.TolvanePlanet.Tmoon1", &Tmoon1},
        {"TolvanePillar.TolvanePlanet.Tmoon0", &Tmoon0},
        {"EarthPillar", &EarthPillar},
        {"EarthPillar.Earth", &Earth},
        {"EarthPillar.Earth.Moon", &Moon},
        {"pedastalSlider", &pedastalSlider},
        {"pedastalSlider.Handle", &Handle},
        {"PedastalTallDoor", &PedastalTallDoor},
        {"viaMain0", &viaMain0},
        {"viaMain1", &viaMain1},
        {"zoomIn", &zoomIn},
        {"camCenter", &camCenter},
        {"CenterPool", &CenterPool},
        {"camEntrance", &camEntrance},
        {"Icosphere", &Icosphere},
        {"Cube", &Cube},
        {"Plane", &Plane},
        {"zoomEntrance", &zoomEntrance},
        {"camMain", &camMain},
        {"BGCliff2", &BGCliff2},
        {"BGCliff3", &BGCliff3},
        {"StoneCliff_2", &StoneCliff_2},
        {"DoorFooter", &DoorFooter},
        {"DoorFooter.Door", &Door},
        {"PedastalTall", &PedastalTall},
        {"Button", &Button},
    };
    return Bindings(table);
}();

void LevelBase156::initLevel() {
    registerElements(bindings);
    buildLists();
}

// Assigning replaces the old contents, so no pointer of an earlier scene stays in a list.
void LevelBase156::buildLists() {
    StoneCliff_List = {StoneCliff_2};
    TmoonList = {Tmoon0, Tmoon1, Tmoon2, Tmoon3};
    viaMainList = {viaMain0, viaMain1};
    BGCliffList = {BGCliff2, BGCliff3};
}

} // namespace tolvane
