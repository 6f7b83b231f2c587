#include "levels/episode1/19/Level19.h"
#include "scenery/Scenery.h"
#include "scenery/episodes/Episode1.h"
#include "scenery/world/Dressing.h"
#include "scenery/world/Nature.h"

// A doorway in a terrace wall of the valley, with a lever in the ground beside it: a place to try a touch on.
namespace tolvane {
namespace {

using namespace solids;

constexpr float DoorWidth = 8, DoorHeight = 13, WallZ = 30;

void buildLand(Scene& scene) {
    Terrain land = episode1::ground({0, -20}, 150, 19);
    land.pad({0, 0, WallZ - 12}, 40, 30).path({{-2, 0, -20}, {0, 0, WallZ - 4}});
    scene.decorate(episode1::dress(land, 24));
    episode1::sky(scene, 20, 19);
}

void buildWall(Scene& scene, View& view) {
    const Spot front(0, 0, WallZ);
    scene.decorate(episode1::wall(22, 19, 5).at(DoorWidth / 2 + 2.2f + 11, 0).withMirror() +
                       episode1::gateway(DoorWidth, DoorHeight) +
                       episode1::steppedTower(9, 28).at(-DoorWidth / 2 - 26, 0, 3) +
                       episode1::banner(3.4f, 8).at(DoorWidth / 2 + 6, 17, -2.6f) +
                       episode1::banner(3.4f, 8).at(-DoorWidth / 2 - 6, 17, -2.6f) + nature::agave(2).at(15, 0, -6) +
                       nature::palm(4).at(-20, 0, -9),
                   front);
    scene.place("door", props::door(DoorWidth, DoorHeight), front.moved(0, 0, 0.4f)).from(view).touch(0.3f);

    // The lever stands in a stone box beside the door, its grip up and towards the wall.
    const Spot stand = front.moved(8.5f, 0, -5).yawed(15);
    Prop& down = scene.place("down", block({4.4f, 3, 4.4f}, theme().stone), stand);
    down.decorate(box({5, 0.5f, 5}, theme().trim, 0.1f).at(0, 3) + episode1::meander().scaled(2).at(0, 1.5f, -2.25f));
    // The lever is touched on its hub as drawn, and round its arm above the hub, and the box on its own faces, so that
    // neither reaches over the other where the arm rises from the box.
    down.place("handle", props::leverArm(6), {0, 3.2f, 0})
        .from(view)
        .touchShape()
        .touch({1.6f, 5.8f, 1.6f}, {0, 3.7f, 0});
    down.from(view).touchShape();
}

} // namespace

template <>
void buildLevelScene<19>() {
    Scene scene(19, Level19::bindings, episode1::valley);
    buildLand(scene);
    View& view = scene.view("camMain", {-3, 0, -6}, {2, 7, WallZ});
    buildWall(scene, view);
    scene.emit(effects::motes({40, 10, 40}, Color::hex(0xfff0c8)), {0, 6, WallZ - 10});
    scene.finish();
}

} // namespace tolvane
