#include "scenery/Themes.h"
#include "scenery/shapes/Solids.h"
#include "scenery/world/Buildings.h"
#include "scenery/world/Landforms.h"
#include "scenery/world/Nature.h"
#include "scenery/world/Weathering.h"
#include "screens/menu/Backdrop.h"

namespace tolvane::backdrop {
namespace {

using namespace solids;

constexpr float PoolLevel = -2.5f;

// The menu wears the palette of the episode's first level. Until level 21 has a theme of its own, noon on pale sand
// stands in for it: return that theme here once it is there.
Theme palette() {
    Theme look = themes::desert;
    look.clouds = 0.2f;
    return look;
}

// An oasis: a pool under palms, white domed houses, and red mesas on every side.
Shape oasis() {
    return landforms::mesa(26, 6, 4).at(0, IslandTop, 18) + buildings::domedHouse(12, 15).at(-28, IslandTop, 30) +
           buildings::domedHouse(9, 11).at(30, IslandTop, 38) + nature::palm(1).at(-18, IslandTop, 10) +
           nature::palm(2).scaled(0.85f).at(19, IslandTop, 14) + nature::agave(3).at(11, IslandTop, 3) +
           nature::cactus(4).at(-12, IslandTop, 2) +
           strewn({nature::agave(1), nature::pebble(2), nature::grass(3)}, 40, 8, 24).at(0, IslandTop, 18);
}

Shape dunes() {
    Shape shape = buildings::paving(14, 40).at(0, PoolLevel + 0.4f, -40);
    for (int i = 0; i < 5; ++i)
        shape += landforms::mesa(70, 18, i + 7, theme().ground.shaded(0.92f))
                     .scaled({1, 0.3f, 1})
                     .at((i % 2 ? -1.0f : 1.0f) * (95 + 30.0f * float(i)), PoolLevel - 4, -40 + 60.0f * float(i));
    return shape + (landforms::mesa(40, 30, 3, theme().rock) + landforms::mesa(30, 46, 9, theme().rock).at(60, 0, 40))
                       .at(-150, 0, 260);
}

void place() {
    addShape("Sand", disc(2600, 1, theme().ground).laidFlat(), {0, PoolLevel - 1.5f, 0});
    addShape("Pool", landforms::water(70), {0, PoolLevel, 0});
    addShape("Oasis", oasis());
    addShape("Dunes", dunes());
    addShape("Mesas", landforms::skyline(landforms::Skyline::Mesas, 3, 850, 170));
    addShape("Sun", landforms::moon(120, Color::hex(0xfff4d6)), landforms::inSky(-30, 30));
}

} // namespace

Look episode2() {
    return {palette(), place};
}

} // namespace tolvane::backdrop
