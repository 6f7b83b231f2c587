#include "scenery/episodes/Episode4.h"
#include "scenery/shapes/Solids.h"
#include "scenery/world/Buildings.h"
#include "scenery/world/Landforms.h"
#include "scenery/world/Nature.h"
#include "scenery/world/Weathering.h"
#include "screens/menu/Backdrop.h"

namespace tolvane::backdrop {
namespace {

using namespace solids;

constexpr float LakeLevel = -3;

// The menu wears the palette of the episode's first level, the maple isle of the temple islands.
Theme palette() {
    return episode4::isles;
}

// A temple island among maples: a hall of dark timber on its granite plinth, a pagoda behind it, and crimson and gold
// maples round them. Its stone step before the portal keeps the secret of the three leaves.
Shape island() {
    return landforms::mesa(26, 6, 5, episode4::Moss).at(0, IslandTop, 22) +
           episode4::hall(30, 16, 22).at(0, IslandTop, 40) + episode4::pagoda(4, 10).at(-18, IslandTop, 52) +
           episode4::maple(1).at(-21, IslandTop, 16) + episode4::maple(2, 0.8f).at(22, IslandTop, 20) +
           episode4::mapleShrub(3).at(-14, IslandTop, 6) + episode4::mapleShrub(4).at(15, IslandTop, 7) +
           episode4::leafLitter(22, 70, 5).at(0, IslandTop, 22) +
           strewn({nature::grass(1, episode4::Moss), nature::fern(2, episode4::Moss), nature::pebble(3)}, 40, 8, 22)
               .at(0, IslandTop, 22);
}

// The step stands on a landing, which stone lanterns guard, and a causeway leads to it, low enough to leave it in view.
Shape landing() {
    const Shape lantern = block({3, 5, 3}, theme().stone.shaded(0.8f)) + episode4::lantern(5).at(0, 5);
    return block({25, 4, 15}, theme().stone.shaded(0.75f)).at(0, -4, -1.4f) +
           block({15, 1, 9}, theme().stone.shaded(0.85f)).at(0, StepFoot.y - 1, StepFoot.z) +
           lantern.at(9, LakeLevel - 1, -12).withMirror() +
           buildings::paving(9, 30, theme().stone.shaded(0.9f)).at(0, LakeLevel + 0.3f, -32);
}

Shape shores() {
    const std::vector maples{episode4::maple(7), episode4::maple(8), episode4::mapleShrub(9)};
    Shape shape;
    for (const Vec3 shore : {Vec3{-160, 3, 140}, Vec3{190, 6, 210}, Vec3{-60, 2, 300}}) {
        const int seed = int(shore.x) & 15;
        shape += (landforms::mesa(50, 12, seed, episode4::Moss) + strewn(maples, 12, 0, 40, seed)).at(shore);
    }
    for (int i = 0; i < 6; ++i)
        shape += nature::lilyPad(i + 1).scaled(0.7f).at((i % 2 ? -1.0f : 1.0f) * (9 + 4.0f * float(i)),
                                                        LakeLevel + 0.1f, -20 - 4.0f * float(i));
    return shape;
}

void place() {
    addShape("Lake", landforms::water(), {0, LakeLevel, 0});
    addShape("LakeBed", disc(2600, 1, theme().water.shaded(0.7f)).laidFlat(), {0, LakeLevel - 6, 0});
    addShape("Island", island() + landing());
    addShape("Shores", shores());
    addShape("Mountains", landforms::skyline(landforms::Skyline::Hills, 6, 850, 160));
}

} // namespace

Look episode4() {
    return {palette(), place, true};
}

} // namespace tolvane::backdrop
