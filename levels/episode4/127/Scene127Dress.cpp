#include "levels/episode4/127/Level127.h"
#include "levels/episode4/127/Scene127.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode4.h"
#include "scenery/world/Nature.h"

// What stands about the island besides its puzzles: the pots that a tap breaks, on the houses' balconies and
// doorsteps and along the way; the birches and the boulders by the way; two islets out in the lake; a heap of
// leaves, grass and a spear plant by the landing.
namespace tolvane::houses127 {

using namespace solids;
using namespace episode4;
using namespace at;

namespace {

/// A birch: a maple's crown over a pale trunk, as the white trees of the island stand among the maples.
Shape birch(int seed, float scale) {
    return nature::poplar(seed, Gold.shaded(1.05f)).scaled(scale) +
           box({0.9f, 8 * scale, 0.9f}, Color::hex(0xe4e0d6), 0.3f).at(0, 4 * scale, 0);
}

} // namespace

void buildDressing(Scene& scene, View& landing, View& cross00, View& cross01) {
    // The pots on the balconies, seen from the roofs' views, and on the doorsteps, seen from the crossings.
    Prop& house3 = scene["house3"];
    Prop& house4 = scene["house4"];
    const View& roof3 = scene.destination("zoomH3Roof");
    const View& roof4 = scene.destination("zoomH4Roof");
    const float balconyZ = -HouseDepth / 2 - BalconyDepth / 2;
    props::pot(house3, "Pot13", {HouseWidth / 2 - 4, Storey, -HouseDepth / 2 - 0.8f}).from(roof3);
    props::pot(house3, "Pot10", {HouseWidth / 2 - 7, Storey, balconyZ - 0.4f}).from(roof3);
    props::pot(house4, "Pot41", {HouseWidth / 2 - 2, Storey, balconyZ}).from(roof4);
    props::pot(house3, "Pot32", {DoorWidth / 2 + 3, 0, -HouseDepth / 2 - 2}).from(cross01);

    // Along the way.
    props::pot(scene, "Pot11", onWay(9, 0, StartZ - 14)).from(landing);
    props::pot(scene, "Pot12", onWay(13, 0, StartZ - 6)).from(landing);
    props::pot(scene, "Pot20", onWay(-8, 0, Cross00Z - 14)).from(cross00);
    props::pot(scene, "Pot30", onWay(9, 0, Cross01Z - 2)).from(cross01);

    // The white trees stand where the way leaves the landing and by the bluff; their distant copies are the same.
    scene.place("treeWhite04", birch(4, 0.55f), onWay(24, 0, StartZ - 20).yawed(30)).untouchable();
    scene.place("treeWhite10", birch(10, 0.6f), onWay(-26, 0, PanelZ - 8).yawed(110)).untouchable();
    scene.place("treeWhiteL11", birch(11, 0.7f), onWay(-16, 0, PortalZ + 4).yawed(200)).untouchable();
    scene.unseen({"treeWhite04Decimate", "treeWhite10Decimate", "treeWhiteL11Decimate"});

    scene.place("rock0", mossyRock(2, 1.4f), onWay(-15, 0, TrackX1Z - 6)).untouchable();
    scene.place("rockSmall", mossyRock(6, 0.7f), onWay(-9, 0, PanelZ - 8)).untouchable();
    scene.place("BigCliff01", mossyRock(8, 5), onWay(HouseX + 22, -2, PortalZ - 6)).untouchable();
    scene.place("landMass02", mossyRock(9, 9), onWay(-120, Water - 4, 40)).untouchable();
    scene.place("landMass05", mossyRock(5, 11), onWay(130, Water - 5, -60)).untouchable();

    scene.place("heap0", leafLitter(2.2f, 50, 5).scaled({1, 5, 1}), onWay(5, 0, Cross00Z + 6)).untouchable();
    scene.place("leaves1", leafLitter(5, 30, 9), onWay(-3, 0.05f, TrackX1Z + 4)).untouchable();
    scene.place("PaintGrass0", nature::grass(3).scaled(1.6f), onWay(8, 0, StartZ - 4)).untouchable();
    scene.place("PaintGrassLP0", nature::grass(7).scaled(1.3f), onWay(-9, 0, Cross01Z + 6)).untouchable();
    scene.place("SpearPlantPot0", nature::pottedPlant(2), onWay(-8, 0, StartZ - 10)).untouchable();
    scene.place("SpearPlant0", nature::agave(4).scaled(0.6f), onWay(-11, 0, StartZ - 9)).untouchable();
    // The level binds these, and they show nothing of their own here.
    scene.unseen({"Circle", "SpadeInventory", "firstWall"});
}

} // namespace tolvane::houses127
