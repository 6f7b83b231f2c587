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

constexpr float RiverLevel = -3;

// The menu wears the palette of the episode's first level. Until level 1 has a theme of its own, a fresh morning
// stands in for it: return that theme here once it is there.
Theme palette() {
    Theme look = themes::morning;
    look.clouds = 0.6f;
    return look;
}

// A green bank by a slow river, with a cottage, orchard trees and a footbridge towards the viewer.
Shape bank() {
    const std::vector orchard{nature::tree(1), nature::tree(2), nature::bush(3)};
    return landforms::mesa(30, 7, 2).at(0, IslandTop, 20) +
           buildings::house(20, 16, 17).yawed(-20).at(-30, IslandTop, 34) + nature::tree(5).at(-21, IslandTop, 12) +
           nature::tree(6).scaled(0.8f).at(24, IslandTop, 22) + nature::bush(4).at(14, IslandTop, 6) +
           nature::bush(7).at(-12, IslandTop, 4) +
           strewn({nature::grass(1), nature::flowers(2), nature::grass(3)}, 60, 8, 26).at(0, IslandTop, 20) +
           (landforms::mesa(60, 10, 5) + strewn(orchard, 14, 0, 50, 6)).at(110, 2, 150);
}

Shape crossing() {
    Shape shape = buildings::bridge(34, 10).at(0, IslandTop - 0.2f, -44);
    for (int i = 0; i < 6; ++i)
        shape += (nature::reeds(i + 1) + nature::boulders(i + 2).scaled(0.5f))
                     .at((i % 2 ? -1.0f : 1.0f) * (16 + 5.0f * float(i)), RiverLevel - 0.5f, -30 + 9.0f * float(i));
    return shape;
}

void place() {
    addShape("River", landforms::water(), {0, RiverLevel, 0});
    addShape("RiverBed", disc(2600, 1, theme().water.shaded(0.7f)).laidFlat(), {0, RiverLevel - 6, 0});
    addShape("Bank", bank());
    addShape("Crossing", crossing());
    addShape("Hills", landforms::skyline(landforms::Skyline::Hills, 2, 800, 150));
    addShape("Clouds", landforms::cloud(140, 1).at(landforms::inSky(-25, 14)) +
                           landforms::cloud(110, 2).at(landforms::inSky(20, 18)));
}

} // namespace

Look episode1() {
    return {palette(), place};
}

} // namespace tolvane::backdrop
