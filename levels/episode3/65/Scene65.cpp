#include "levels/episode3/65/LevelBase65.h"
#include "scenery/Scenery.h"
#include "scenery/episodes/Episode3.h"
#include "scenery/world/Landforms.h"
#include "scenery/world/Nature.h"

// One of the builders' cubes, a block of slate bound at its edges in green copper, standing on its plinth in a hollow
// of the snowfield under a frozen fall. Nothing here answers a touch: it is seen from the hollow's rim as it loads.
namespace tolvane {
namespace {

using namespace solids;

constexpr float Side = 6;

Shape boundCube() {
    Shape cube = block({Side, Side, Side}, theme().stone);
    const Shape edge = box({Side + 0.3f, 0.5f, 0.5f}, episode3::Verdigris, 0.08f);
    for (float y : {0.25f, Side - 0.25f})
        for (float z : {-Side / 2, Side / 2}) cube += edge.at(0, y, z);
    for (float x : {-Side / 2, Side / 2})
        for (float z : {-Side / 2, Side / 2}) cube += box({0.5f, Side, 0.5f}, episode3::Verdigris, 0.08f).at(x, 0, z);
    return cube + disc(1.1f, 0.3f, shining(episode3::Brass), 12).at(0, Side / 2, -Side / 2 - 0.2f);
}

} // namespace

template <>
void buildLevelScene<65>() {
    Scene scene(65, LevelBase65::bindings, episode3::frost);
    Terrain land = episode3::ground({0, 0}, 200, 65);
    land.pad({0, 0, 20}, 30, 30);
    scene.decorate(episode3::dress(land, 30));
    episode3::sky(scene, north, 65);
    scene.emit(episode3::snowfall(50), {0, 36, 20});

    const Spot plinth{0, 0, 24};
    scene.decorate(prism(8, 6, 1.2f, theme().trim, 0.3f) + episode3::drift(10, 4).at(4, 0, 3), plinth);
    scene.place("Cube", boundCube(), plinth.moved(0, 1.2f, 0).yawed(20)).untouchable();
    scene.decorate(landforms::cliff(80, 40, 65) + episode3::frozenFall(14, 34, 6).at(-8, 38, -2), {0, 0, 60});
    scene.decorate(episode3::fir(3).at(-16, 0, 30) + episode3::fir(7).at(15, 0, 36) +
                   nature::boulders(2).at(18, 0, 14));

    scene.seenFrom({-4, View::EyeHeight, -6}, plinth.position + Vec3{0, 4, 0});
    scene.finish();
}

} // namespace tolvane
