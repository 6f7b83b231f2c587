#include "levels/episode1/39/LevelBase39.h"
#include "scenery/Scenery.h"
#include "scenery/episodes/Episode1.h"
#include "scenery/world/Dressing.h"
#include "scenery/world/Nature.h"
#include "scenery/world/Weathering.h"

// A wayside ring on a butte's flat top, where a traveller's key still lies on the step before it. Nothing here
// answers a touch: it is a place to stand in for a while, at the start of a bright morning.
namespace tolvane {
namespace {

using namespace solids;

constexpr Vec3 Eye{4, View::EyeHeight, -30}, RingAt{0, 1.2f, 14};

Theme morning() {
    Theme colors = episode1::valley;
    colors.horizon = Color::hex(0xfbe3b8);
    colors.sunDirection = {-0.55f, 0.38f, -0.74f};
    colors.sun = {0.66f, 0.52f, 0.36f};
    return colors;
}

/// The ring stands in an arch of its own, on a dais with a step before it and one behind.
void buildRing(Scene& scene) {
    Prop& ring = episode1::standingPortalRing(scene, Spot(RingAt));
    scene.place("Portal", episode1::gateway(20, 27).at(0, 0, 1.6f), Spot(RingAt).moved(0, -1.2f, 0));
    ring.place("prednji", block({18, 1.2f, 5}, theme().stone) + episode1::meanderBand(16).at(0, 0.6f, -2.55f),
               {0, -1.2f, -7});
    ring.place("zadnji", block({18, 1.2f, 5}, theme().trim), {0, -1.2f, 7});
    // Whoever came before left their key on the step, as if they meant to come back for it.
    ring.place("key", props::portalKey().shape, Spot(-4, 0.2f, -8.5f).tilted(-80).yawed(30));
}

void buildTop(Scene& scene) {
    Terrain land = episode1::ground({0, -10}, 120, 39);
    land.pad({0, 0, 10}, 36, 40).path({{6, 0, -40}, {0, 0, 4}});
    scene.decorate(episode1::dress(land, 14));
    scene.place("Plane", buildings::roundPaving(15, theme().path), {RingAt.x, 0.05f, RingAt.z - 2});
    // A lamp on a post by the way up, still burning from the night.
    scene.place("Lamp", buildings::lamp(9), {12, 0, -12});
    episode1::sky(scene, 0, 39);
    scene.decorate(episode1::butte(60, 90, 2).at(-140, -90, 260) + episode1::butte(45, 70, 5).at(160, -90, 300));
}

} // namespace

template <>
void buildLevelScene<39>() {
    Scene scene(39, LevelBase39::bindings, morning());
    buildTop(scene);
    buildRing(scene);
    scene.via("Camera", Eye, RingAt + Vec3{0, 9, 0});
    scene.seenFrom(Eye, RingAt + Vec3{0, 9, 0});
    scene.emit(effects::motes({40, 12, 40}, Color::hex(0xfff0c8)), RingAt + Vec3{0, 8, -10});
    scene.finish();
}

} // namespace tolvane
