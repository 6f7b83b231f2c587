#include "levels/episode4/132/Level132.h"
#include "scenery/Ambience.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode4.h"
#include "scenery/world/Weathering.h"

// The end of the lake: the last island, where the fire mountain stands. From the landing where Ivo's boat is drawn
// up the way passes three hot pools and a grove of white trees, crosses two runs of lava on a causeway of granite,
// winds among the boulders under the great cliff and between the builders' pillars, and climbs to a terrace where a
// portal stands open inside the ruin of a far greater ring.
namespace tolvane {
namespace {

using namespace solids;

/// A smoky evening under the mountain: the sky bruised violet overhead and red along the lake, the sun low in the west,
/// the lava's glow on everything that faces it.
constexpr Theme fireEvening = episode4::islesUnder({.zenith = Color::hex(0x3e3564),
                                                    .horizon = Color::hex(0xf0a27c),
                                                    .sun = {0.86f, 0.52f, 0.34f},
                                                    .skyLight = {0.46f, 0.4f, 0.58f},
                                                    .groundLight = {0.62f, 0.4f, 0.3f},
                                                    .sunDirection = {-0.7f, 0.2f, -0.68f},
                                                    .fogDensity = 0.004f,
                                                    .clouds = 0.45f});

constexpr float StartZ = 86, PoolsZ = 44, GroveZ = 2, LavaNearZ = -30, LandingZ = -42, LavaFarZ = -56, RocksZ = -90,
                PillarsZ = -124, StairZ = -148, PortalZ = -196;
constexpr float Terrace = 9, WaterLevel = -3, LavaLevel = -1.2f;

constexpr Color LavaRed = Color::hex(0xff5a1e), LavaGold = Color::hex(0xffb040), Cinder = Color::hex(0x2c2424),
                Bark = Color::hex(0xe9e2d6), Bloom = Color::hex(0xf6f1ea), HotWater = Color::hex(0x5fa6a8);

Paint lava(Color color = LavaRed) {
    return {color, Surface::Shining};
}

/// A tree of the mountain's isle, whose bark and leaves the ash has bleached white; `large` is the grove's eldest.
Shape whiteTree(int seed, float scale) {
    return nature::tree(seed, Bloom).painted({Bark}).scaled(scale);
}

/// A run of lava in a channel of black cinder, `width` across the way and `depth` along it.
Shape lavaRun(float width, float depth, int seed) {
    Shape shape = block({width, 0.3f, depth}, lava(), 0);
    for (int i = 0; i < 7; ++i) {
        const float x = -width / 2 + width * (float(i) + 0.5f) / 7;
        shape += ball(0.9f + 0.2f * float((seed + i) % 3), lava(LavaGold), 1)
                     .scaled({2.2f, 0.25f, 1.2f})
                     .at(x, 0.2f, (float((seed * 5 + i * 3) % 7) - 3) * depth / 9);
    }
    return shape;
}

/// The fire mountain, far off over the island, its crater aglow.
Shape mountain() {
    return landforms::mountain(360, 300, 4) + ball(30, lava(LavaGold), 1).scaled({1, 0.3f, 1}).at(0, 292, 0);
}

void buildLand(Scene& scene) {
    Terrain land = episode4::ground({0, -40}, 230, 13);
    land.pad(ahead(0, 0, StartZ), 34, 26)
        .pad(ahead(0, 0, PoolsZ), 50, 30)
        .pad(ahead(0, 0, GroveZ), 46, 28)
        .pad(ahead(0, 0, RocksZ), 60, 40)
        .pad(ahead(0, 0, PillarsZ), 30, 30)
        .pad(ahead(0, Terrace, PortalZ + 6), 64, 64);
    land.chasm({ahead(-300, LavaLevel - 3, LavaNearZ), ahead(0, LavaLevel - 3, LavaNearZ),
                ahead(300, LavaLevel - 3, LavaNearZ + 4)},
               12);
    land.chasm({ahead(-300, LavaLevel - 3, LavaFarZ - 4), ahead(0, LavaLevel - 3, LavaFarZ),
                ahead(300, LavaLevel - 3, LavaFarZ)},
               12);
    land.path({ahead(0, 0, StartZ + 8), ahead(-2, 0, PoolsZ), ahead(3, 0, GroveZ), ahead(0, 0, LavaNearZ + 8)})
        .path({ahead(0, 0, LavaFarZ - 8), ahead(4, 0, RocksZ), ahead(0, 0, StairZ + 4)});
    scene.place("ground", land.shape() + land.stones(0.7f)).untouchable();
    episode4::sky(scene, south, WaterLevel, 13);
    scene.place("Vulcano2", mountain(), onWay(120, -10, -560)).untouchable();
    // The lava comes down the mountain's flank in one long tongue and splits into the two runs that cross the way.
    scene
        .place("FlowingLava",
               tube({{-20, 0, 0}, {0, 0.4f, 6}, {20, 3, 60}, {50, 40, 220}, {84, 150, 420}}, 5, lava(), 6),
               onWay(36, LavaLevel, LavaFarZ - 2))
        .untouchable();
    scene.emit(effects::steam(6, Color::hex(0xd8c8c0)), onWay(20, 2, LavaNearZ));
    scene.emit(effects::steam(6, Color::hex(0xd8c8c0)), onWay(-22, 2, LavaFarZ));
    scene.emit(effects::sparks(LavaGold), onWay(6, 1, LavaFarZ));
    scene.emit(episode4::fallingLeaves(50, Bloom), onWay(0, 30, GroveZ));
    ambience::birds(scene, onWay(0, 90, PortalZ), 30, theme().ink);
}

/// The isle along the way: the last maples of the lake by the landing, white trees further in, lanterns that the
/// builders set along their road, cinders and steam by the fire, and the mountain's smoke over all of it.
void dressTheWay(Scene& scene) {
    for (const Vec3 at : {ahead(-20, 0, StartZ - 4), ahead(22, 0, StartZ - 10), ahead(-30, 0, StartZ - 30)})
        scene.decorate(episode4::maple(int(at.x) & 7, 0.8f), Spot(at).yawed(at.z * 5));
    const Vec3 whiteTrees[] = {
        ahead(24, 0, PoolsZ - 18),         ahead(-32, 0, PoolsZ - 6),      ahead(30, 0, GroveZ + 4),
        ahead(-36, 0, GroveZ - 16),        ahead(22, 0, GroveZ - 14),      ahead(-30, 0, RocksZ + 6),
        ahead(34, 0, RocksZ - 8),          ahead(-24, 0, PillarsZ + 2),    ahead(26, 0, PillarsZ - 6),
        ahead(-30, Terrace, PortalZ + 10), ahead(30, Terrace, PortalZ + 4)};
    int seed = 20;
    for (const Vec3 at : whiteTrees) {
        ++seed;
        scene.decorate(whiteTree(seed, 0.7f + 0.05f * float(seed % 5)), Spot(at));
    }
    for (const float z : {StartZ - 34, PoolsZ - 16, GroveZ - 16, RocksZ - 20, PillarsZ + 18})
        scene.decorate(episode4::lantern(5) + episode4::lantern(5).at(-14, 0, 2), onWay(7, 0, z));
    // Cinders heaped along the runs of lava, and the cracks in the crust by them still aglow.
    for (int i = 0; i < 6; ++i) {
        const float x = -34 + 13 * float(i);
        if (x > -8 && x < 8) continue;
        for (const float z : {LavaNearZ, LavaFarZ}) {
            scene.decorate(nature::rubble(i + 1, Cinder).scaled(0.5f), onWay(x, 0, z + (i % 2 ? 8 : -8)));
            scene.decorate(stroke({{0, 0}, {2, 3}, {1, 6}, {3, 9}}, 0.5f, 0.1f, lava()).laidFlat(),
                           onWay(x + 3, 0.1f, z + 6).yawed(30 * float(i)));
        }
    }
    scene.emit(effects::steam(40, Color::hex(0x9a8a90)), onWay(120, 300, -560));
    scene.emit(effects::flakes(70, Color::hex(0xb8aeb0)), onWay(0, 40, LavaFarZ));
    // By the foot of the stair the builders set up a stele with their leaf, the last of the lake's marks.
    scene.decorate(episode4::stele(5, 9) + episode4::leafMark(2.6f, shining(episode4::Bronze)).at(0, 5.4f, -0.75f),
                   onWay(-10, 0, StairZ + 14).yawed(20));
}

/// The landing where Ivo's boat is drawn up, and a page on a bench under the first white tree.
View& buildLanding(Scene& scene) {
    View& start = scene.view("camMain", ahead(0, 0, StartZ + 4), ahead(0, 5, PoolsZ - 10));
    scene.decorate(episode4::pontoon(10, 30, 6), onWay(-3, 0.2f, StartZ + 36).yawed(180));
    scene.decorate(episode4::boat(14).yawed(70), onWay(-15, WaterLevel + 0.8f, StartZ + 22));
    const Spot bench = onWay(6.5f, 0, StartZ - 24).yawed(-25);
    scene.decorate(episode4::bench(), bench);
    scene.place("note1", props::note(), bench.moved(0.6f, 1.5f, 0).tilted(80).yawed(10)).from(start);
    const Spot spade = onWay(-10, 0, StartZ - 14).yawed(25);
    scene.decorate(episode4::leafLitter(3, 30, 5).scaled({1, 8, 1}), spade);
    scene.place("SpadeInventory", episode4::spade(), spade.moved(1.4f, 1, 0).rolled(-20)).untouchable();
    scene.decorate(episode4::lantern(6), onWay(-6, 0, StartZ - 6));
    start.zoom("zoomCam1", ahead(0, 0, PoolsZ + 12));
    return start;
}

/// Three hot pools in rims of granite, steaming, with a stone in the middle of the largest.
View& buildPools(Scene& scene) {
    View& view = scene.view("camCam1", ahead(0, 0, PoolsZ + 14), ahead(0, 4, PoolsZ - 8));
    const struct {
        const char* name;
        Vec3 at;
        float radius;
    } pools[] = {{"water0", ahead(-12, 0, PoolsZ), 6},
                 {"water1", ahead(3, 0, PoolsZ - 6), 8},
                 {"water2", ahead(15, 0, PoolsZ + 2), 5}};
    for (const auto& pool : pools) {
        scene.decorate(ring(pool.radius, pool.radius + 1.6f, 1.2f, theme().stone, 18) +
                           ring(pool.radius + 1.2f, pool.radius + 1.8f, 0.4f, episode4::Moss, 18).at(0, 0.6f, 0),
                       Spot(pool.at).moved(0, 0.6f, 0).tilted(90));
        scene
            .place(pool.name, disc(pool.radius + 0.2f, 0.2f, {HotWater, Surface::Water}, 18).laidFlat(),
                   Spot(pool.at).moved(0, 0.9f, 0))
            .untouchable();
        scene.emit(effects::steam(4), Spot(pool.at).moved(0, 1, 0));
    }
    scene.place("water1Center", episode4::mossyRock(3, 0.35f), Spot(pools[1].at).moved(0, -0.5f, 0)).untouchable();
    scene.place("note2", props::note(), Spot(pools[1].at).moved(0.5f, 2.1f, 0).tilted(75).yawed(-20)).from(view);
    // Moss, grass and a spear plant in a pot that someone set by the pools.
    scene.place("PaintGrass0", nature::grass(2, episode4::Moss).scaled(2), onWay(-6, 0, PoolsZ + 6)).untouchable();
    scene.place("PaintGrassLP0", nature::grass(3, episode4::Moss).scaled(2.4f), onWay(9, 0, PoolsZ + 8)).untouchable();
    const Spot pot = onWay(-19, 0, PoolsZ + 8);
    scene.place("SpearPlantPot0", episode4::basin(1.6f, 2.4f), pot).untouchable();
    scene.place("SpearPlant0", nature::agave(2, episode4::Moss).scaled(0.8f), pot.moved(0, 2.2f, 0)).untouchable();
    scene.place("ForestBall1", ball(1.6f, episode4::Moss, 1), onWay(20, 1.2f, PoolsZ - 4)).untouchable();
    view.zoom("zoomCam3", ahead(4, 0, GroveZ + 12));
    scene.via("zoomCam3", 0, ahead(8, View::EyeHeight, PoolsZ - 14), ahead(4, 10, GroveZ));
    return view;
}

/// The grove of white trees, the eldest of them with a page in its roots.
View& buildGrove(Scene& scene) {
    View& view = scene.view("camCam3", ahead(4, 0, GroveZ + 14), ahead(-2, 7, GroveZ - 10));
    scene.place("treeWhiteL11", whiteTree(11, 1.25f), onWay(-8, 0, GroveZ - 12)).untouchable();
    // The eldest tree's roots heave up a boulder, where the page waits.
    scene.decorate(episode4::mossyRock(7, 0.3f), onWay(-3.5f, 0, GroveZ - 10));
    scene.place("treeWhite04", whiteTree(4, 0.9f), onWay(15, 0, GroveZ - 8)).untouchable();
    scene.place("treeWhite10", whiteTree(10, 0.85f), onWay(-27, 0, GroveZ + 8)).untouchable();
    // The grove goes on up the slope, far and small.
    scene.place("treeWhiteL11Decimate", whiteTree(12, 1.1f), onWay(-44, 2, GroveZ - 40)).untouchable();
    scene.place("treeWhite04Decimate", whiteTree(5, 0.9f), onWay(38, 1, GroveZ - 34)).untouchable();
    scene.place("treeWhite10Decimate", whiteTree(6, 0.8f), onWay(-60, 3, GroveZ - 20)).untouchable();
    scene.place("leaves1", episode4::leafLitter(12, 70, 3).painted({Bloom}), onWay(-8, 0.05f, GroveZ - 2))
        .untouchable();
    scene.place("note3", props::note(), onWay(-3.5f, 2.6f, GroveZ - 10).tilted(70).yawed(15)).from(view);
    view.zoom("zoomCam4", ahead(0, 0, LandingZ + 4));
    return view;
}

/// The causeway of granite over the two runs of lava, in its frame of kerbs, with a landing between them.
View& buildCauseway(Scene& scene) {
    const float length = (LavaNearZ + 10) - (LavaFarZ - 10);
    Shape deck = block({8, 1.2f, length}, theme().path, 0.1f);
    for (int i = 0; i < 9; ++i)
        deck += block({1, 1.4f, 1}, theme().stone).at(-4.5f, 0.2f, -length / 2 + length * float(i) / 8);
    deck += deck.yawed(0).scaled({-1, 1, 1});
    scene.place("stonesFrame", deck, onWay(0, -0.6f, (LavaNearZ + LavaFarZ) / 2)).untouchable();
    scene.place("lava1", lavaRun(600, 10, 1), onWay(0, LavaLevel, LavaNearZ)).untouchable();
    scene.place("lava2", lavaRun(600, 10, 2), onWay(0, LavaLevel, LavaFarZ)).untouchable();

    View& view = scene.view("camCam4", ahead(0, 0.6f, LandingZ), ahead(4, 3, RocksZ + 10));
    scene.via("zoomCam4", 0, ahead(0, View::EyeHeight, LavaNearZ + 14), ahead(0, 8, LavaNearZ - 20));
    scene.via("zoomCam4", 1, ahead(0, View::EyeHeight + 0.6f, LavaNearZ - 4), ahead(0, 6, LavaFarZ - 20));
    scene.decorate(episode4::lantern(5), onWay(-5, 0.6f, LandingZ - 6));
    scene.decorate(episode4::post(6, 1.4f), onWay(-2.6f, 0.6f, LandingZ - 11));
    scene.place("note4", props::note(), onWay(-2.6f, 6.8f, LandingZ - 11).tilted(70)).from(view);
    view.zoom("zoomRocks", ahead(4, 0, RocksZ + 14));
    return view;
}

/// Boulders under the great cliff, and the island's far land masses to either side: a place to look round.
View& buildRocks(Scene& scene) {
    View& view = scene.view("camRocks", ahead(4, 0, RocksZ + 14), ahead(0, 8, RocksZ - 20));
    scene.place("rock0", nature::boulders(3, theme().rock), onWay(-12, 0, RocksZ - 6)).untouchable();
    scene.place("rockSmall", nature::rock(5, theme().rock).scaled(0.6f), onWay(12, 0, RocksZ)).untouchable();
    scene.place("heap0", nature::rubble(4, Cinder), onWay(18, 0, RocksZ - 14)).untouchable();
    scene.decorate(nature::steppingStone(2), onWay(-1, -0.4f, RocksZ - 4));
    scene.place("note5", props::note(), onWay(-1, 0.5f, RocksZ - 4).tilted(80).yawed(-20)).from(view);
    scene.place("BigCliff01", landforms::cliff(220, 70, 3, episode4::Moss), onWay(20, Terrace - 2, PortalZ - 50))
        .untouchable();
    scene.place("landMass02", landforms::mesa(70, 40, 2, episode4::Moss), onWay(-140, WaterLevel - 2, -240))
        .untouchable();
    scene.place("landMass05", landforms::mesa(90, 55, 5, episode4::Moss), onWay(170, WaterLevel - 2, -320))
        .untouchable();
    view.zoom("zoomPillars", ahead(0, 0, PillarsZ + 12));
    return view;
}

/// The builders' pillars along the last of the way, a page at the foot of one.
View& buildPillars(Scene& scene) {
    View& view = scene.view("camPillars", ahead(0, 0, PillarsZ + 14), ahead(0, 10, StairZ - 10));
    for (int i = 0; i < 3; ++i) {
        const float z = PillarsZ + 4 - 10 * float(i);
        scene.decorate(episode4::post(16, 2.4f).at(8, 0, 0).withMirror(), onWay(0, 0, z));
    }
    scene.decorate(block({4, 1.2f, 3}, theme().stone), onWay(4, 0, PillarsZ - 4));
    scene.place("note6", props::note(), onWay(4, 1.3f, PillarsZ - 4).tilted(80).yawed(-10)).from(view);
    scene.decorate(episode4::steps(14, Terrace, 16), onWay(0, 0, StairZ + 8).yawed(180));
    return view;
}

/// The terrace with its portal, which stands open inside the broken ring of a far older and greater one.
void buildPortal(Scene& scene, View& pillars) {
    const Spot at = onWay(0, Terrace, PortalZ);
    scene
        .place("portalBig",
               ring(17, 21.5f, 3, theme().stone, 28, 0, 290).at(0, 19, 0) +
                   taperedBlock({7, 8, 6}, 0.8f, theme().stone).at(19, 0, 0).withMirror() +
                   nature::rubble(3, theme().stone).at(-24, 0, 4),
               at.moved(0, 0, 12))
        .untouchable();
    View& view = scene.view("camPortal", ahead(0, Terrace, PortalZ + 36), ahead(0, Terrace + 15, PortalZ));
    episode4::portal(view, at, {.socket = "", .placedKey = ""});
    pillars.zoom("zoomPortal", ahead(0, 0, StairZ + 14));
    scene.via("zoomPortal", 0, ahead(0, View::EyeHeight, StairZ + 12), ahead(0, Terrace + 8, PortalZ));
    scene.via("zoomPortal", 1, ahead(0, Terrace + View::EyeHeight, StairZ - 10), ahead(0, Terrace + 13, PortalZ));
}

} // namespace

template <>
void buildLevelScene<132>() {
    Scene scene(132, Level132::bindings, Level132::zooms, fireEvening);
    buildLand(scene);
    dressTheWay(scene);
    buildLanding(scene);
    buildPools(scene);
    buildGrove(scene);
    buildCauseway(scene);
    buildRocks(scene);
    View& pillars = buildPillars(scene);
    buildPortal(scene, pillars);
    scene.finish();
}

} // namespace tolvane
