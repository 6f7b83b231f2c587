#include "scenery/episodes/Episode5.h"
#include "scenery/shapes/Solids.h"
#include "scenery/world/Landforms.h"
#include "scenery/world/Weathering.h"
#include "screens/menu/Backdrop.h"

namespace tolvane::backdrop {
namespace {

using namespace solids;

constexpr float LagoonLevel = -3;

// The menu wears the palette of the episode's first level, the ferry cove of the lagoon.
Theme palette() {
    return episode5::lagoon;
}

// An isle of white coral sand with palms leaning over the shallows, a stepped temple of pale sandstone behind the
// portal, and a jetty with the ferry moored at it.
Shape isle() {
    return landforms::mesa(30, 6, 5, theme().ground).at(0, IslandTop, 22) +
           episode5::temple(34, 24, 22).at(0, IslandTop, 48) + episode5::palm(1).at(-22, IslandTop, 14) +
           episode5::palm(2, 0.85f).yawed(200).at(23, IslandTop, 20) + episode5::palm(3, 0.7f).at(-15, IslandTop, 34) +
           episode5::shrub(4).at(-12, IslandTop, 6) + episode5::shrub(5).at(13, IslandTop, 5) +
           episode5::shells(20, 40, 5).at(0, IslandTop, 18) + episode5::seaRock(6, 0.5f).at(17, IslandTop, 2);
}

// The portal's step of sandstone on the sand, and a jetty that runs out from the isle with the ferry beside it.
Shape landing() {
    return block({22, 4, 14}, episode5::Sandstone.shaded(0.85f)).at(0, -4, -1.4f) +
           block({15, 1, 9}, episode5::Coral).at(0, StepFoot.y - 1, StepFoot.z) +
           episode5::jetty(7, 34, 6).yawed(180).at(-24, LagoonLevel + 1.2f, -4) +
           episode5::ferry(16, 8).at(-33, LagoonLevel + 1, -22);
}

Shape stacks() {
    Shape shape;
    for (const Vec3 stack :
         {Vec3{-170, LagoonLevel - 2, 160}, Vec3{200, LagoonLevel - 2, 230}, Vec3{-70, LagoonLevel - 2, 320}}) {
        const int seed = int(stack.x) & 15;
        shape +=
            (episode5::cliff(44, 50 + float(seed), 36, seed) + episode5::palm(seed, 1.6f).at(0, 50 + float(seed), 10))
                .at(stack);
    }
    return shape;
}

void place() {
    addShape("Lagoon", landforms::water(2600, theme().water.shaded(0.85f)), {0, LagoonLevel - 0.3f, 0});
    addShape("Shallows", disc(120, 0.2f, episode5::Shallows, 40).laidFlat(), {0, LagoonLevel - 0.1f, 20});
    addShape("Isle", isle() + landing());
    addShape("Stacks", stacks());
}

} // namespace

Look episode5() {
    return {palette(), place};
}

} // namespace tolvane::backdrop
