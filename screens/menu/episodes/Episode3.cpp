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

// The menu wears the palette of the episode's first level. Until level 41 has a theme of its own, a soft garden
// forenoon stands in for it: return that theme here once it is there.
Theme palette() {
    Theme look = themes::garden;
    look.zenith = Color::hex(0x4f86c6);
    look.clouds = 0.3f;
    return look;
}

// Islands that float over a sea of cloud, grown with bamboo and crystal, with stepping islets towards the viewer.
Shape islands() {
    Shape shape = landforms::floatingIsland(26, 16, 3).at(0, IslandTop, 18) + nature::bamboo(1).at(-18, IslandTop, 14) +
                  nature::bamboo(2).scaled(0.8f).at(19, IslandTop, 20) + nature::crystalPile(3).at(13, IslandTop, 4) +
                  nature::crystal(1.2f, 7).at(-12, IslandTop, 3) + buildings::pavilion(10, 16).at(-26, IslandTop, 34) +
                  strewn({nature::fern(1), nature::flowers(2), nature::mushrooms(3)}, 40, 8, 22).at(0, IslandTop, 18);
    for (int i = 0; i < 4; ++i)
        shape += landforms::floatingIsland(4.5f - 0.4f * float(i), 5, i + 5)
                     .at((i % 2 ? -1.2f : 1.2f) * 3, IslandTop - 2 - 1.5f * float(i), -17 - 8 * float(i));
    const Vec3 far[] = {{-120, 30, 210}, {140, 50, 260}, {-60, -10, 120}, {90, 10, 110}};
    for (int i = 0; i < 4; ++i)
        shape += (landforms::floatingIsland(18 + 6 * float(i % 2), 14, i + 11) + nature::bamboo(i + 3).at(4, 0, 3))
                     .at(far[i]);
    return shape;
}

void place() {
    addShape("Clouds", landforms::cloudSea(3), {0, -28, 0});
    addShape("Islands", islands());
    addShape("Spires", landforms::skyline(landforms::Skyline::Spires, 5, 900, 200));
    addShape("Planet", landforms::planet(110, theme().water, theme().foliage, 2), landforms::inSky(-28, 24));
}

} // namespace

Look episode3() {
    return {palette(), place};
}

} // namespace tolvane::backdrop
