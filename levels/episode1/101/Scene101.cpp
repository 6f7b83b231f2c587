#include "levels/episode1/101/LevelBase101.h"
#include "scenery/Scenery.h"
#include "scenery/episodes/Episode1.h"
#include "scenery/world/Dressing.h"
#include "scenery/world/Nature.h"

// A cistern at dusk: the ring stands on an island of stone in still water, and a page lies on the lid of the chest at
// the water's edge. Nothing here answers a touch.
namespace tolvane {
namespace {

using namespace solids;

constexpr Vec3 Eye{-6, View::EyeHeight, -36}, RingAt{0, 0, 20}, ChestAt{10, 0, -18};

Theme dusk() {
    Theme colors = episode1::valley;
    colors.zenith = Color::hex(0x2b3f6e);
    colors.horizon = Color::hex(0xf0a46a);
    colors.sunDirection = {0.7f, 0.14f, -0.7f};
    colors.sun = {0.62f, 0.4f, 0.28f};
    colors.skyLight = {0.42f, 0.46f, 0.6f};
    colors.stars = 0.3f;
    return colors;
}

void buildCistern(Scene& scene) {
    scene.place("Plane", buildings::paving(70, 80, theme().path), {0, -0.2f, 0});
    scene.decorate(landforms::water(40, 36), {0, 0.1f, 16});
    scene.decorate(buildings::roundPlatform(12, 1.2f).at(RingAt.x, -1, RingAt.z) +
                   buildings::stairs(6, 1, 8).at(0, -0.2f, 4));
    // Colonnades on three sides, their piers reflected in the water.
    for (int i = -3; i <= 3; ++i)
        scene.decorate(buildings::pillar(16, 1.4f).at(float(i) * 9, 0, 44) +
                       buildings::pillar(16, 1.4f).at(34, 0, float(i) * 9 + 12) +
                       buildings::pillar(16, 1.4f).at(-34, 0, float(i) * 9 + 12));
    scene.decorate(episode1::meanderBand(70).at(0, 16, 42.5f));
    scene.place("Lamp", buildings::lamp(10), {-16, 0, -4});
}

void buildChest(Scene& scene) {
    const Spot at = Spot(ChestAt).yawed(25);
    scene.decorate(block({6, 3.6f, 4}, theme().stone) + box({6.4f, 0.8f, 4.4f}, theme().trim, 0.2f).at(0, 3.6f), at);
    scene.place("note1", props::note(), at.moved(0, 4.45f, 0).tilted(85).yawed(10));
}

} // namespace

template <>
void buildLevelScene<101>() {
    Scene scene(101, LevelBase101::bindings, dusk());
    episode1::sky(scene, 0, 101);
    buildCistern(scene);
    buildChest(scene);
    View& chest = scene.view("camChest", Vec3{4, 0, -30}, ChestAt + Vec3{0, 3, 0});
    episode1::portalRing(chest, Spot(RingAt));
    scene.via("Camera", Eye, RingAt + Vec3{2, 9, 0});
    scene.seenFrom(Eye, RingAt + Vec3{2, 9, 0});
    scene.finish();
}

} // namespace tolvane
