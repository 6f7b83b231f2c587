#include "scenery/episodes/Episode3.h"
#include "scenery/shapes/Solids.h"
#include "scenery/world/Landforms.h"
#include "scenery/world/Weathering.h"
#include "screens/menu/Backdrop.h"

namespace tolvane::backdrop {
namespace {

using namespace solids;

constexpr float IceLevel = -2.5f;

// The menu wears the palette of the episode's first level, the frozen inlet of the northern coast.
Theme palette() {
    return episode3::frost;
}

// A snowy headland over the frozen sea, with the builders' rotunda and a drum tower on it, slabs of slate on end along
// its edge, and falls frozen on the cliffs behind.
Shape headland() {
    return landforms::mesa(30, 5, 6).at(0, IslandTop, 24) + episode3::temple(40, 26).at(0, IslandTop, 40) +
           episode3::drumTower(3.4f, 14).at(-21, IslandTop, 16) +
           episode3::wall(16, 7, 3).yawed(20).at(18, IslandTop, 12) +
           episode3::fir(1).scaled(0.7f).at(-30, IslandTop, 34) + episode3::fir(2).scaled(0.6f).at(30, IslandTop, 36) +
           episode3::drift(12, 2).at(-6, IslandTop, 6) + episode3::drift(9, 3).at(10, IslandTop, 4);
}

// Blocks of ice adrift in the inlet before the headland.
Shape floes() {
    Shape shape;
    for (int i = 0; i < 6; ++i)
        shape += episode3::iceBlock({5 + float(i % 3), 1.2f, 4 + float(i % 2) * 2})
                     .yawed(25 * float(i))
                     .at((i % 2 ? -1.0f : 1.0f) * (12 + 6.0f * float(i)), IceLevel - 0.6f, -34 + 8.0f * float(i));
    return shape;
}

void place() {
    addShape("Sea", landforms::water(), {0, IceLevel, 0});
    addShape("Headland", headland());
    addShape("Floes", floes());
    addShape("Ranges", landforms::skyline(landforms::Skyline::SnowyMountains, 3, 800, 200));
    addShape("Falls", episode3::frozenFall(40, 150, 2), {120, 150, 420});
}

} // namespace

Look episode3() {
    return {palette(), place};
}

} // namespace tolvane::backdrop
