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

constexpr float LakeLevel = -3;

// The menu wears the palette of the episode's first level. Until level 111 has a theme of its own, a crisp autumn
// afternoon stands in for it: return that theme here once it is there.
Theme palette() {
    return themes::autumn;
}

// A temple island among maples. Its stone step before the portal keeps the secret of the three leaves.
Shape island() {
    return landforms::mesa(26, 6, 5).at(0, IslandTop, 22) + buildings::templeFront(40, 24).at(0, IslandTop, 40) +
           nature::tree(2).at(-21, IslandTop, 16) + nature::tree(3).scaled(0.8f).at(22, IslandTop, 20) +
           nature::bush(5).at(-14, IslandTop, 6) + nature::bush(6).at(15, IslandTop, 7) +
           strewn({nature::grass(1), nature::fern(2), nature::pebble(3)}, 50, 8, 22).at(0, IslandTop, 22);
}

// The step stands on a landing, which stone lanterns guard, and a causeway leads to it, low enough to leave it in view.
Shape landing() {
    const Shape lantern = block({3, 5, 3}, theme().stone.shaded(0.8f)) + buildings::lantern().scaled(0.8f).at(0, 5);
    return block({25, 4, 15}, theme().stone.shaded(0.75f)).at(0, -4, -1.4f) +
           block({15, 1, 9}, theme().stone.shaded(0.85f)).at(0, StepFoot.y - 1, StepFoot.z) +
           lantern.at(9, LakeLevel - 1, -12).withMirror() +
           buildings::paving(9, 30, theme().stone.shaded(0.9f)).at(0, LakeLevel + 0.3f, -32);
}

Shape shores() {
    const std::vector maples{nature::tree(7), nature::tree(8), nature::bush(9)};
    Shape shape;
    for (const Vec3 shore : {Vec3{-160, 3, 140}, Vec3{190, 6, 210}, Vec3{-60, 2, 300}}) {
        const int seed = int(shore.x) & 15;
        shape += (landforms::mesa(50, 12, seed) + strewn(maples, 12, 0, 40, seed)).at(shore);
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
    addShape("Mountains", landforms::skyline(landforms::Skyline::Mountains, 6, 850, 200));
}

} // namespace

Look episode4() {
    return {palette(), place, true};
}

} // namespace tolvane::backdrop
