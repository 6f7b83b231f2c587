/*
 * Surrounds the puzzles of level 171 with land, sky and ornament. buildGrounds runs seven builders
 * that add decorations, particles and ambient motion but place nothing under a name, so no puzzle
 * can refer to their work. They take the stations from Scene171.h, and several heights and widths
 * repeat those of the buildings in Scene171.cpp, so the two have to change together.
 */
#include "levels/episode6/171/Scene171.h"
#include "scenery/Ambience.h"
#include "scenery/world/Dressing.h"
#include "scenery/world/Weathering.h"

// An orchard in blossom before the gate, the mill and the falls of the gorge, and the temple's garden.
namespace tolvane::scene171 {
namespace {

using namespace solids;
using namespace dressing;

constexpr float RiverLevel = -40, MillX = -44, MillZ = -208;
constexpr Color Rose = Color::hex(0xd9657a), Lavender = Color::hex(0xa493dc), Verdigris = Color::hex(0x5fa9a4);

void buildLand(Scene& scene) {
    Terrain land({.center = {0, -130}, .radius = 230, .seed = 171});
    // The bed at -46 lies 6 under the river. The cut runs straight from x -90 to 90, where the
    // bridge crosses it, and its width of 52 is less than the bridge's 54.
    land.chasm({{-500, -46, GorgeZ + 60}, {-90, -46, GorgeZ}, {90, -46, GorgeZ}, {500, -46, GorgeZ - 70}}, 52);
    land.pad({0, 0, GateZ - 12}, 70, 40).pad({0, 0, -205}, 64, 90).pad({0, 0, TempleZ - 40}, 70, 90);
    // The land counts x the other way round from onWay. The mill, at -44 on the way, needs its
    // level ground at 44 here; without the minus it would lie across the way from the mill.
    land.pad({-MillX, 0, MillZ}, 10).pad({-2, 0, -24}, 36, 50);
    // Two paths and not one, since the gorge lies between the gate and the cross.
    land.path({{-14, 0, 40}, {-6, 0, 0}, {0, 0, -30}, {0, 0, GateZ}}).path({{0, 0, CrossZ}, {0, 0, TempleZ}});
    scene.decorate(land.shape() + land.meadow() +
                   land.woods({nature::tree(1), nature::poplar(2), nature::tree(3, theme().blossom)}, 44));
    scene.decorate(landforms::skyline(landforms::Skyline::Mountains, 171), {0, 0, -130});
    // At the land's edge, 230 out, the cut has bent by 24 at most. With half its width that makes
    // about 50, still within the water's 65 to either side.
    scene.decorate(landforms::water(1200, 130), {0, RiverLevel, GorgeZ});

    // The last three stand behind the portal, and are seen through it.
    constexpr Vec2 Orchard[] = {{-22, -22}, {30, -20},   {38, -172}, {-33, -226},
                                {36, -230}, {-14, -334}, {15, -340}, {0, -368}};
    int seed = 0;
    // The seed is raised before use, so the eight trees take 1 to 8. The list counts x as the way
    // does, hence the minus: the tree at 30 stands at -30 on the land.
    for (Vec2 at : Orchard) scene.decorate(nature::tree(++seed, theme().blossom), land.at(-at.x, at.y));
    for (float z : {-15, -150}) scene.emit(effects::flakes(45, theme().blossom), {0, 38, z});
    scene.emit(effects::motes({50, 10, 140}), {0, 12, -130});
}

void buildSky(Scene& scene) {
    scene.decorate(landforms::ringedPlanet(210), landforms::inSky(192, 28));
    // One seed varies the island, its tree and its bush together, while the tower stays the same.
    const auto isle = [](int seed) {
        return landforms::floatingIsland(24, 30, seed) + nature::tree(seed, theme().blossom).scaled(0.8f).at(-8, 0) +
               buildings::tower(4, 26).at(10, 0, 2) + nature::bush(seed).at(2, 0, -14);
    };
    ambience::floating(scene, isle(1), onWay(-88, 176, -300), 3, 11);
    ambience::floating(scene, isle(2).scaled(0.7f), onWay(150, 150, -420), 3, 14);
    ambience::birds(scene, {0, 74, -120}, 44, theme().ink);
}

void buildAvenue(Scene& scene) {
    const Spot gate = onWay(0, 0, GateZ);
    // Negative z from a spot on the way points back towards the visitor: lamps at -36 from the
    // gate stand at z -26.
    scene.decorate((buildings::lamp(15).at(9.5f, 0, -36) + flowerBed(9, 16, 1, Rose).at(13, 0, -24)).withMirror(),
                   gate);
    // Not mirrored, because at z -6 the path is still 4.8 off the middle: beds at -8 and 16 lie
    // 12.8 and 11.2 to either side of it.
    scene.decorate(flowerBed(7, 14, 2, Lavender).at(-8, 0, -56) + flowerBed(6, 12, 3, Lavender).at(16, 0, -56), gate);
    ambience::butterflies(scene, onWay(12, 6, -8), 4, theme().ink);
}

void dressGate(Scene& scene) {
    // The blocks and the gable stand at 25, the height of the wall that buildGate places. Only
    // this half is mirrored; the creepers below differ from left to right.
    const Shape side = sconce().at(9.6f, 14, -1) + buildings::wall(70, 13).at(72, -1) +
                       rowOf(block({2.6f, 2.4f, 2.2f}, theme().stone), 4, {9.5f, 25, 0}, {22, 25, 0}) +
                       bunting({6, 37, -1.5f}, {25, 37, -4}, Rose);
    scene.decorate(side.withMirror() + bellGable().at(0, 25) + frieze(48, Verdigris).at(0, 23, -1) +
                       creeper(12, 19, 1, Rose).at(-16, 25, -1.3f) + creeper(10, 12, 2, Rose).at(17, 25, -1.3f),
                   onWay(0, 0, GateZ));
}

void buildMill(Scene& scene) {
    constexpr float Hub = 46;
    const Spot mill = onWay(MillX, 0, MillZ).yawed(-12);
    scene.decorate(buildings::tower(7, 46) + rod({0, Hub, 0}, {0, Hub, -12}, 0.8f, theme().wood), mill);
    // Built upright with its inner end at the origin, so that a roll turns it about the hub.
    const Shape sail = box({0.7f, 24, 0.7f}, theme().wood).at(0, 12) + box({5.4f, 18, 0.2f}, theme().ink, 0).at(3, 15) +
                       rowOf(box({5.8f, 0.35f, 0.4f}, Rose, 0), 5, {3, 6, 0}, {3, 24, 0});
    Shape sails = ball(1.5f, theme().trim, 0);
    for (float angle : {25, 115, 205, 295}) sails += sail.rolled(angle);
    // The sails turn at the end of the axle, 12 in front of the tower. Their arms are 24 long
    // under a hub at 46, so the tips pass 22 above the ground.
    ambience::turning(scene, sails, mill.moved(0, Hub, -12), towardsViewer, 16);
}

/// Posts on both rims show where the bridge belongs while it is still sunk.
void dressGorge(Scene& scene) {
    const Shape post = block({2.6f, 5, 2.6f}, theme().stone) + buildings::lantern().at(0, 5);
    // 3 beyond the bridge's end: -128 - 27 - 3 = -158.
    const Spot farRim = onWay(0, 0, GorgeZ - BridgeLength / 2 - 3);
    scene.decorate((post.at(7.6f, 0) + buildings::fence({{10, 0, 0}, {20, 0, 1}, {32, 0, 1}})).withMirror() +
                       buildings::paving(16, 14).at(0, 0, 5),
                   farRim);
    const Shape chute = box({7, 3, 18}, theme().stone).at(0, -1.6f, 9) +
                        box({1, 4, 18}, theme().stone).at(3.4f, -1, 9).withMirror() +
                        box({5.8f, 0.2f, 18}, shining(theme().water), 0).at(0, 0, 9) +
                        creeper(6, 14, 3, Rose).at(7.4f, -0.6f, 2).withMirror();
    // The lip hangs 19 out from the rim, at z -139, and the chute reaches 18 back from it to the
    // bank. The water falls 40, from the level of the way to the river.
    for (float x : {-19, 19}) {
        const Spot lip = farRim.moved(x, 0, -19);
        scene.decorate(landforms::waterfall(5.6f, -RiverLevel) + chute, lip);
        scene.emit(effects::spray(7), lip.moved(0, RiverLevel, -4));
    }
}

void dressTemple(Scene& scene) {
    // The windows stand 45 degrees apart. The half step of 22.5 sets a pair to either side of the
    // front instead of one in its middle.
    const Shape drum = buildings::curvedWall(16, 14) + buildings::dome(17.5f, Verdigris).at(0, 14) +
                       ringOf(roseWindow(2.4f).at(0, 9, -17), 8).yawed(22.5f);
    const Shape side = buildings::tower(5, 52).at(28, 0, 6) + buildings::banner(27, Rose).at(25, 0, -16) +
                       sconce().at(9.4f, 14, -1) + flowerBed(9, 14, 4, Rose).at(14, 0, -22) +
                       flowerBed(5, 7, 5, Lavender).at(10.5f, 0, -57);
    // Set back by 28, half the temple's depth, the drum stands over the middle of the room, and at
    // 34 it clears the room's height of 32.
    scene.decorate(side.withMirror() + drum.at(0, 34, 28) + roseWindow(3.2f).at(0, 26, -1) +
                       frieze(46, Verdigris).at(0, 31.4f, -13) + creeper(12, 13, 4, Rose).at(-16, 32, -13.4f) +
                       creeper(9, 9, 5, Rose).at(17, 32, -13.4f) + runner(7, 66, Rose).at(0, 0, -28),
                   onWay(0, 0, TempleZ));
    ambience::butterflies(scene, onWay(-9, 6, TempleZ + 57), 3, theme().ink);

    // Counted from the room's back wall at z -303: the pillars come forward into the room, while
    // the last bed, at 12, lies behind the wall in line with its opening.
    const Shape aisle = rowOf(buildings::pillar(32, 1.5f), 3, {15, 0, -36}, {15, 0, -6}) +
                        flowerBed(6, 9, 6, Lavender).at(9, 0, -27) + buildings::lamp(13).at(11.5f, 0, -14);
    scene.decorate(aisle.withMirror() + creeper(14, 8, 6, Rose).at(10, 30, -1).withMirror() +
                       flowerBed(26, 7, 7, Lavender).at(0, 0, 12),
                   onWay(0, 0, TempleZ - TempleDepth - 1));
}

} // namespace

void buildGrounds(Scene& scene) {
    buildLand(scene);
    buildSky(scene);
    buildAvenue(scene);
    dressGate(scene);
    buildMill(scene);
    dressGorge(scene);
    dressTemple(scene);
}

} // namespace tolvane::scene171
