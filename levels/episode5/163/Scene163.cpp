#include "levels/episode5/163/Level163.h"
#include "scenery/Ambience.h"
#include "scenery/Scenery.h"
#include "scenery/episodes/Episode5.h"

// A beach of the lagoon at the end of an afternoon: white sand running down into the shallows between two red cliffs,
// and the portal standing open on it, its key in the socket and its light astir, as if someone had just come through.
// It is seen from up the beach, and nothing here answers a touch.
namespace tolvane {
namespace {

using namespace solids;
using namespace episode5;

constexpr float Water = -3, PortalX = 14, PortalZ = 24, ShoreZ = 62;

/// A palm frond blown down onto the sand.
Shape fallenFrond(float length, int seed) {
    return nature::leaf(length, length / 5, 70 + 6 * float(seed), theme().foliage.shaded(0.8f)).tilted(84);
}

View& buildBeach(Scene& scene) {
    Terrain land = episode5::ground({0, 40}, 200, 163);
    land.basin({0, Water, ShoreZ + 110}, 104, 10).pad({PortalX, 0, PortalZ}, 30);
    scene.place("Plane", episode5::dress(land, 16)).untouchable();
    scene.place("water", landforms::water(400, 220), {0, Water, ShoreZ + 110}).untouchable();
    for (const Vec3 patch : {Vec3{-14, 0, 4}, {16, 0, -6}, {6, 0, PortalZ + 14}})
        scene.decorate(shells(10, 24, int(patch.x)), Spot(patch).moved(0, 0.05f, 0));
    episode5::sky(scene, north, Water, 163);
    scene.emit(spray(60), {0, Water + 1, ShoreZ + 80});
    ambience::birds(scene, {0, 60, ShoreZ + 60}, 16, Shell);
    return scene.view("camMain", {-4, 0, -40}, {2, 9, PortalZ + 30});
}

void buildCliffs(Scene& scene) {
    scene.place("BGCliff1", cliff(120, 46, 30, 1), Spot(-96, 0, 96).facing(-32)).untouchable();
    scene.place("BGCliff2", cliff(140, 58, 30, 2), Spot(104, 0, 118).facing(28)).untouchable();
}

void strewBeach(Scene& scene) {
    const struct {
        const char* name;
        Shape shape;
        Spot at;
    } things[] = {
        {"Post", mooring(6), {-16, 0, ShoreZ - 14}},
        {"rockLime1", nature::rock(1, Shell.shaded(0.9f)).scaled(0.7f), Spot(-30, 0, 30).facing(20)},
        {"rockLime2", nature::rock(2, Shell.shaded(0.85f)).scaled(0.5f), Spot(-24, 0, 40).facing(-40)},
        {"rockLime3", nature::rock(3, Sandstone).scaled(0.45f), Spot(30, 0, 14).facing(70)},
        {"sandRock1", seaRock(1, 0.8f), Spot(-40, Water + 1, ShoreZ + 2)},
        {"sandRock2", seaRock(2, 0.6f), Spot(36, Water + 1, ShoreZ + 8).facing(50)},
        {"sandRock5", seaRock(5, 1.2f), Spot(-58, Water, ShoreZ + 30).facing(-30)},
        {"starFish1", starfish(2.2f, Coral), Spot(-7, 0.05f, -12).facing(20)},
        {"starFish2", starfish(1.6f, Ochre), Spot(9, 0.05f, -4).facing(-15)},
        {"starFish3", starfish(1.9f, Coral.shaded(1.1f)), Spot(-3, 0.05f, PortalZ + 22).facing(50)},
        {"grass1", shrub(1), {-20, 0, 8}},
        {"grass2", shrub(2), {22, 0, 34}},
        {"leaves1", fallenFrond(9, 1), Spot(-13, 0.1f, 16).facing(60)},
        {"leaves2", fallenFrond(7, 2), Spot(15, 0.1f, 2).facing(-120)},
    };
    for (const auto& [name, shape, at] : things) scene.place(name, shape, at);
}

} // namespace

template <>
void buildLevelScene<163>() {
    Scene scene(163, Level163::bindings, episode5::lagoon);
    View& view = buildBeach(scene);
    buildCliffs(scene);
    strewBeach(scene);
    // It stands open and takes no touch: the still life's one view has nothing to offer.
    Prop& gate = episode5::portal(view, Spot(PortalX, 0, PortalZ).facing(-14));
    gate.untouchable();
    scene["Portal.PortalKeyTarget"].untouchable();
    scene["Portal.PortalKeyPlaced"].untouchable();
    scene.finish();
}

} // namespace tolvane
