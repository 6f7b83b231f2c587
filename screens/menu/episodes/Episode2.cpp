#include "scenery/episodes/Episode2.h"
#include "scenery/shapes/Solids.h"
#include "scenery/world/Landforms.h"
#include "scenery/world/Nature.h"
#include "scenery/world/Weathering.h"
#include "screens/menu/Backdrop.h"

namespace tolvane::backdrop {
namespace {

using namespace solids;

constexpr float PoolLevel = -2.5f;

// The menu wears the palette of the episode's first level, the mist gate of the drowned forest.
Theme palette() {
    return episode2::jungle;
}

// A shrine on an island in a still pool, under forest trees hung with vines, and towers of rock in the haze.
Shape island() {
    return landforms::mesa(30, 5, 6).at(0, IslandTop, 22) + episode2::shrine(26, 30).at(0, IslandTop, 34) +
           episode2::column(16).at(-19, IslandTop, 16) + episode2::column(11).at(18, IslandTop, 14) +
           episode2::canopyTree(1).scaled(0.8f).at(-30, IslandTop, 34) +
           episode2::canopyTree(2).scaled(0.7f).at(31, IslandTop, 38) + nature::fern(3).at(10, IslandTop, 6) +
           nature::fern(4).at(-11, IslandTop, 5) +
           strewn({nature::fern(1), nature::pebble(2), nature::grass(3)}, 40, 8, 24).at(0, IslandTop, 22);
}

Shape pool() {
    Shape shape = episode2::fallenColumn(12, 3).yawed(30).at(-22, PoolLevel, -30);
    for (int i = 0; i < 6; ++i)
        shape += nature::lilyPad(i + 1).at((i % 2 ? -1.0f : 1.0f) * (12 + 6.0f * float(i)), PoolLevel + 0.1f,
                                           -36 + 8.0f * float(i));
    return shape;
}

void place() {
    addShape("Pool", landforms::water(), {0, PoolLevel, 0});
    addShape("PoolBed", disc(2600, 1, theme().water.shaded(0.6f)).laidFlat(), {0, PoolLevel - 6, 0});
    addShape("Island", island());
    addShape("Pads", pool());
    addShape("Towers", landforms::skyline(landforms::Skyline::Spires, 3, 800, 200));
    addShape("Falls", episode2::waterfall(30, 160), {120, 150, 420});
}

} // namespace

Look episode2() {
    return {palette(), place};
}

} // namespace tolvane::backdrop
