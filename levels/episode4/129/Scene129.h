#pragma once

#include "scenery/Scene.h"
#include "scenery/Theme.h"

// The ridge temple's parts, each laid out by a file of its own.
namespace tolvane::ridge129 {

/// A clear cold morning after a night of frost: a pale sky, a low white sun in the east and the lake like glass.
Theme frostyMorning();

/// Where things stand. The way runs south: the shore of the start, the lake, and the ridge across it with the temple.
/// The temple is a tower of five storeys over a basement that its plinth holds, round a shaft up which the laser climbs
/// from the basement; each storey's floor stands where the beam stops while the lid over the shaft on that floor is
/// shut.
struct Layout {
    static constexpr float Water = -3;
    static constexpr float StartZ = 70;
    static constexpr float TowerX = -14, TowerZ = 44, TeleportX = 14, TeleportZ = 42;
    static constexpr float SphereX = -30, SphereZ = 18;
    /// The ridge across the lake, and the temple on it.
    static constexpr float Ridge = 20, RidgeZ = -44, TempleZ = -112, Half = 15, DoorZ = TempleZ + Half;
    /// The laser's emitter in the basement, and the floors, each two under the end of the beam as it stands while the
    /// floor's lid is shut: 17, 33, 54 and 72 up, and 100 with every lid open, twelve over the top floor.
    static constexpr float Emitter = Ridge + 1;
    static constexpr float FloorB = Emitter - 1, Floor0 = Emitter + 15, Floor1 = Emitter + 31, Floor2 = Emitter + 52,
                           Floor3 = Emitter + 70, FloorTop = Emitter + 88;
    static constexpr float Lid = 2, ShaftSize = 4;
    /// The terrace before the door, on the plinth, and the stairs up to it from the ridge.
    static constexpr float TerraceDepth = 22, StairsRun = 20;
    /// Every board hangs on the south wall, the stairs up run along the east wall and the stairs down along the west.
    static constexpr float BoardZ = TempleZ - Half + 3, StairX = 10;
};

/// The floors from the basement up, as the layout gives them.
inline constexpr float FloorHeights[] = {Layout::FloorB, Layout::Floor0, Layout::Floor1,
                                         Layout::Floor2, Layout::Floor3, Layout::FloorTop};

void buildLand(Scene& scene);
/// The shore of the start, with the teleporter and the mini tower. Returns the first view.
View& buildShore(Scene& scene);
/// The mini tower's spheres and button, which are bound under the top board; the board must stand by then.
void buildMiniTower(Scene& scene, View& shore);
/// The ridge where the teleporter sets the player down, and the temple's door.
void buildRidge(Scene& scene);
/// The temple's storeys, stairs and shaft, with the laser, its hatches and lids. Returns each floor's view, from the
/// basement up.
std::vector<View*> buildTemple(Scene& scene);
/// The stone boards on floors 1 to 3 and the top floor.
void buildBoards(Scene& scene, const std::vector<View*>& floors);
/// The wall of wires in the basement.
void buildWall(Scene& scene, View& basement);
/// The top floor's stairs to the portal, the portal's stand and the rubble of the second note.
void buildPortal(Scene& scene, View& top);

} // namespace tolvane::ridge129
