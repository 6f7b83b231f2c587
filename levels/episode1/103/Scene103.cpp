#include "levels/episode1/103/LevelBase103.h"
#include "scenery/Scenery.h"
#include "scenery/episodes/Episode1.h"
#include "scenery/world/Dressing.h"
#include "scenery/world/Nature.h"
#include "scenery/world/Weathering.h"

// A ledge halfway down the gorge at dusk, where the ring stands in an old arch over the drop and a chest waits by the
// cliff. Nothing here answers a touch.
namespace tolvane {
namespace {

using namespace solids;

constexpr Vec3 Eye{6, View::EyeHeight, -26}, RingAt{0, 0, 12}, ChestAt{-12, 0, -6};

Theme dusk() {
    Theme colors = episode1::valley;
    colors.zenith = Color::hex(0x3a3c72);
    colors.horizon = Color::hex(0xf29a62);
    colors.sunDirection = {-0.75f, 0.12f, -0.65f};
    colors.sun = {0.6f, 0.38f, 0.26f};
    colors.stars = 0.2f;
    return colors;
}

void buildLedge(Scene& scene) {
    scene.place("Plane", roughened(buildings::platform(44, 50, 6), {0.8f, 0.3f, 0.8f}, 103), {0, -6, 2});
    // The cliff rises behind the ledge, and the gorge falls away in front and on the right.
    scene.decorate(episode1::gorgeWall(200, 160, 7).at(0, 120, 36) +
                   episode1::gorgeWall(260, 120, 4).yawed(180).at(0, -6, -160));
    scene.decorate(strewn({nature::agave(2), nature::grass(1), nature::rubble(2).scaled(0.4f)}, 16, 12, 24, 103),
                   {0, 0, 2});
    scene.place("Lamp", buildings::lantern(), {10, 8.5f, 4});
    scene.decorate(rod({10, 0, 4}, {10, 8, 4}, 0.25f, theme().metal, 6));
}

} // namespace

template <>
void buildLevelScene<103>() {
    Scene scene(103, LevelBase103::bindings, dusk());
    episode1::sky(scene, 90, 103);
    buildLedge(scene);
    episode1::standingPortalRing(scene, Spot(RingAt));
    scene.place("Portal", episode1::gateway(20, 27).at(0, 0, 1.6f), Spot(RingAt));
    scene.place("prednji", block({16, 0.8f, 4}, theme().stone) + episode1::meanderBand(14).at(0, 0.4f, -2.05f),
                Spot(RingAt).moved(0, -0.4f, -7));
    const Spot chest = Spot(ChestAt).yawed(-40);
    scene.decorate(block({6, 3.6f, 4}, theme().stone) + box({6.4f, 0.8f, 4.4f}, theme().trim, 0.2f).at(0, 3.6f), chest);
    scene.via("camChest", Vec3{-2, View::EyeHeight, -20}, ChestAt + Vec3{0, 2, 0});
    scene.via("Camera", Eye, RingAt + Vec3{0, 10, 0});
    scene.seenFrom(Eye, RingAt + Vec3{0, 10, 0});
    scene.finish();
}

} // namespace tolvane
