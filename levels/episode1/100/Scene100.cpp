#include "levels/episode1/100/LevelBase100.h"
#include "scenery/Scenery.h"
#include "scenery/episodes/Episode1.h"
#include "scenery/world/Dressing.h"
#include "scenery/world/Nature.h"

// A walled garden at noon, with the ring at its far end and a stone chest under the juniper by the gate. Nothing
// here answers a touch.
namespace tolvane {
namespace {

using namespace solids;

constexpr Vec3 Eye{0, View::EyeHeight, -34}, RingAt{0, 0, 22}, ChestAt{-14, 0, -8};

Theme noon() {
    Theme colors = episode1::valley;
    colors.sunDirection = {0.12f, 0.92f, -0.36f};
    colors.sun = {0.7f, 0.6f, 0.44f};
    colors.clouds = 0.05f;
    return colors;
}

void buildGarden(Scene& scene) {
    scene.place("Plane", buildings::paving(56, 70), {0, 0, 0});
    const Shape side = episode1::wall(70, 9, 3).yawed(90);
    scene.decorate(side.at(30, 0, 0) + side.at(-30, 0, 0) + episode1::wall(60, 11, 3).at(0, 0, 36) +
                   episode1::steppedTower(8, 20).at(30, 0, 36) + episode1::steppedTower(8, 20).at(-30, 0, 36));
    // Beds of flowers either side of the way, and junipers in the corners.
    scene.decorate((dressing::flowerBed(8, 40, 100).at(14, 0, -4) + episode1::juniper(3).at(22, 0, -26) +
                    episode1::banner(3, 7).at(12, 11, 34.4f))
                       .withMirror());
    scene.place("Lamp", buildings::lamp(11), {8, 0, 12});
}

void buildChest(Scene& scene) {
    const Spot at = Spot(ChestAt).yawed(-30);
    scene.decorate(block({6, 3.6f, 4}, theme().stone) + box({6.4f, 0.8f, 4.4f}, theme().trim, 0.2f).at(0, 3.6f) +
                       episode1::meanderBand(5).at(0, 1.8f, -2.05f),
                   at);
}

} // namespace

template <>
void buildLevelScene<100>() {
    Scene scene(100, LevelBase100::bindings, noon());
    episode1::sky(scene, 0, 100);
    buildGarden(scene);
    buildChest(scene);
    View& chest = scene.view("camChest", Vec3{-4, 0, -22}, ChestAt + Vec3{0, 2, 0});
    episode1::portalRing(chest, Spot(RingAt));
    scene.via("Camera", Eye, RingAt + Vec3{0, 10, 0});
    scene.seenFrom(Eye, RingAt + Vec3{0, 10, 0});
    scene.emit(effects::motes({40, 10, 50}, Color::hex(0xfff0c8)), {0, 6, 4});
    scene.finish();
}

} // namespace tolvane
