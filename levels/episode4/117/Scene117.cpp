#include "levels/episode4/117/Scene117.h"
#include "levels/episode4/117/Level117.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode4.h"

// The tower on the lake: the shore where the boat waits with its panel of leaf tiles, the crossing, and the tower whose
// cabin rides from the basement's glyph boards past the memory panels to the open top with the portal's key.
namespace tolvane {
namespace {

using namespace solids;
using namespace episode4;

constexpr float StartZ = 44;

/// The shore's finds: the first note on the landing's bench, and the second in a maple shrub that gives it up once
/// its two boughs have been shaken aside.
void buildShore(Scene& scene, View& start) {
    const Spot bench = onWay(-9, 0, StartZ - 14).yawed(20);
    scene.decorate(episode4::bench(), bench);
    scene.place("note1", props::note(), bench.moved(0.6f, 2.6f, 0).tilted(80).yawed(10)).from(start);
    const Spot shrub = onWay(14, 0, StartZ - 16);
    scene.place("LeavesNote", mapleShrub(4), shrub).from(start).touch({7, 6, 5}, {0, 3, 0});
    scene.place("note2", props::note(), shrub.moved(0, 2.4f, -1).tilted(70)).from(start);
    scene.place("LeavesMover1", mapleShrub(6).scaled(0.6f), shrub.moved(-1.2f, 1.8f, -1.8f))
        .slides({-3, 0, 0})
        .untouchable();
    scene.place("LeavesMover2", mapleShrub(8).scaled(0.6f), shrub.moved(1.2f, 1.8f, -1.8f))
        .slides({3, 0, 0})
        .untouchable();
    props::pot(scene, "Pot10", onWay(-14, 0, StartZ - 8)).from(start);
    props::pot(scene, "Pot12", onWay(10, 0, StartZ - 4)).from(start);
    scene
        .place("Cube", block({3, 2, 3}, theme().stone.shaded(0.8f)) + mossyRock(2, 0.3f).at(0, 2),
               onWay(-20, 0, StartZ + 4).yawed(30))
        .untouchable();
    scene.unseen({"Plane", "ForestBall2", "SpadeInventory"});
}

} // namespace

template <>
void buildLevelScene<117>() {
    Scene scene(117, Level117::bindings, Level117::zooms, tower117::lakeEvening());
    tower117::buildLake(scene);
    View& start = tower117::buildBoat(scene);
    buildShore(scene, start);
    tower117::buildTower(scene, start);
    scene.finish();
}

} // namespace tolvane
