#include "levels/episode4/119/Scene119.h"
#include "scenery/Ambience.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode4.h"
#include "scenery/shapes/Glyphs.h"
#include "scenery/world/Landforms.h"

// The prism temple, laid out place by place along its way: the landing, the Low temple by the water, the Mid temple up
// its stairs with the lever over the chasm, and the High temple on the bluff with the portal.
namespace tolvane::temple119 {

using namespace solids;
using namespace episode4;

Theme mistDawn() {
    return islesUnder({.zenith = Color::hex(0x5c5a86),
                       .horizon = Color::hex(0xf0dcc8),
                       .sun = {1.0f, 0.86f, 0.66f},
                       .skyLight = {0.6f, 0.6f, 0.7f},
                       .groundLight = {0.5f, 0.46f, 0.42f},
                       .sunDirection = {0.8f, 0.18f, 0.57f},
                       .fogDensity = 0.0075f,
                       .clouds = 0.2f});
}

Shape courtBanner(Color cloth, Color stripe) {
    return box({2.4f, 7.6f, 0.12f}, cloth, 0.02f).at(0, -4, 0) +
           box({2.4f, 0.7f, 0.16f}, stripe, 0.02f).at(0, -6.9f, 0) +
           glyphs::triangle(cloth).rolled(180).scaled({2.4f, 1.2f, 1}).at(0, -8.4f, 0) +
           box({2.9f, 0.3f, 0.3f}, theme().trim, 0.05f);
}

void buildLand(Scene& scene) {
    using L = Layout;
    Terrain land = ground({0, -10}, 200, 119);
    land.pad(ahead(0, 0, L::StartZ - 6), 46, 34)
        .pad(ahead(0, 0, L::LowZ), 70, 50)
        .path({ahead(0, 0, L::StartZ + 14), ahead(0, 0, L::LowZ + 20)});
    // The Mid terrace stands on the Low temple's hill; the chasm parts it from the bluff of the High temple.
    land.pad(ahead(0, L::MidY, L::MidZ), 80, 56).pit(ahead(0, -20, L::ChasmZ), 120, 14, 4);
    // The stairs up from the Low temple's back door climb the terrace's face in a cutting of their own, cut after the
    // terrace's level ground so that its edge does not bury them.
    land.path({ahead(0, 0, 6), ahead(0, 0, 0), ahead(0, L::MidY, -17), ahead(0, L::MidY, -20)}, 12)
        .pit(ahead(0, 0, -10.5f), 11, 15, 1);
    land.pad(ahead(0, L::HighY, L::HighZ), 90, 50);
    scene.decorate(dress(land, 26));
    scene.place("Water", landforms::water(1600, 1600), onWay(0, L::Water, 0)).untouchable();
    for (const Vec3 patch : {ahead(0, 0, L::StartZ - 8), ahead(-10, 0, L::LowZ + 16), ahead(8, L::MidY, L::MidZ + 10)})
        scene.decorate(leafLitter(14, 50, int(patch.z)), Spot(patch).moved(0, 0.05f, 0));
    sky(scene, south, L::Water - 1, 119);
    scene.emit(fallingLeaves(50), onWay(0, 30, L::LowZ));
    scene.emit(fallingLeaves(50, Gold), onWay(0, 44, L::MidZ));
    ambience::birds(scene, onWay(0, 80, L::HighZ - 40), 20, theme().ink);
}

void buildPlace(Scene& scene) {
    buildLand(scene);
    View& lowExit = buildLowTemple(scene);
    View& bridgeHead = buildMidTemple(scene, lowExit);
    buildHighTemple(scene, bridgeHead);
    buildFinds(scene);
}

} // namespace tolvane::temple119
