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

constexpr float IceLevel = -3;

// The menu wears the palette of the episode's first level. Until level 141 has a theme of its own, a bright winter
// day stands in for it: return that theme here once it is there.
Theme palette() {
    return themes::winter;
}

// A snowy knoll with pines and a watchtower over a frozen lake, under snowy peaks.
Shape knoll() {
    const std::vector pines{nature::pine(1), nature::pine(2), nature::pine(3)};
    return landforms::mesa(28, 7, 6).at(0, IslandTop, 20) + buildings::tower(7, 34).at(-27, IslandTop, 34) +
           nature::pine(4).at(-19, IslandTop, 12) + nature::pine(5).scaled(0.8f).at(20, IslandTop, 18) +
           nature::pine(6).scaled(0.6f).at(14, IslandTop, 6) + nature::standingStone(2).at(-11, IslandTop, 3) +
           (landforms::mesa(60, 14, 8) + strewn(pines, 18, 0, 52, 9)).at(-150, 4, 180) +
           (landforms::mesa(50, 10, 10) + strewn(pines, 12, 0, 42, 11)).at(170, 2, 220);
}

Shape ice() {
    Shape shape;
    for (int i = 0; i < 7; ++i)
        shape += nature::rock(i + 1, theme().ink)
                     .scaled(0.45f)
                     .at((i % 2 ? -1.0f : 1.0f) * (8 + 6.0f * float(i)), IceLevel - 1.2f, -18 - 6.0f * float(i));
    return shape;
}

void place() {
    addShape("Ice", landforms::water(2600, theme().crystal.shaded(0.9f)), {0, IceLevel, 0});
    addShape("Knoll", knoll());
    addShape("Floes", ice());
    addShape("Peaks", landforms::skyline(landforms::Skyline::SnowyMountains, 7, 850, 230));
}

} // namespace

Look episode5() {
    return {palette(), place};
}

} // namespace tolvane::backdrop
