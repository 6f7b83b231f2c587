/*
 * Builds the level's surroundings: terrain, named plants and rocks, springs, falls, sky and the
 * greenery on the buildings. buildGrounds() runs the stages, with the land first, because a later
 * step looks up an element that buildLand() has placed. What the level has bound by name goes in
 * through place(), and the rest through decorate(), emit() and the ambience helpers. Much of it is
 * set out from Garden, PortalDoor and HouseDepth, and some sizes must agree with those used in
 * Scene172.cpp.
 */
#include "levels/episode6/172/Scene172.h"
#include "scenery/Ambience.h"
#include "scenery/world/Dressing.h"
#include "scenery/world/Weathering.h"

// Hot springs and their falls, wisteria, and the isles that drift on the steam.
namespace tolvane::scene172 {
namespace {

using namespace solids;
using namespace dressing;

constexpr Color Coral = Color::hex(0xf0809c);

// Pads and paths are set before shape(), meadow() and woods() are asked for, so that all three
// work from the finished land. The second pad repeats PortalDoor's position as plain numbers and
// has to be changed along with it.
void buildLand(Scene& scene) {
    Terrain land({.center = {10, 90}, .seed = 172});
    land.pad(Garden + Vec3{0, 0, 10}, 42).pad({42, 0, 140}, 50, 120).pad({2, 0, 10}, 26).pad({42, 0, 220}, 24);
    land.path({{2, 0, -50}, {2, 0, 20}, {30, 0, 48}, Court});
    land.path({{2, 0, 20},
               {-24, 0, 42},
               roundGarden(-130, 30),
               roundGarden(-90, 30),
               roundGarden(-45, 34),
               roundGarden(0, 44)});
    // Together with the path before it, this rings the garden: both leave the main path at {2, 0,
    // 20} and meet again at bearing 0. Its first bend, roundGarden(125, 32), is also the spot
    // given to zoomGardenDoorR.
    land.path({{2, 0, 20}, roundGarden(125, 32), roundGarden(90, 30), roundGarden(45, 34), roundGarden(0, 44)});
    scene.place("Plane", land.shape());
    scene.decorate(land.meadow() +
                   land.woods({nature::tree(4), nature::poplar(5), nature::lanternPlant(6).scaled(2)}, 45));
    scene.decorate(landforms::skyline(landforms::Skyline::Hills, 172), {0, 0, 90});
    scene.place("Sphere", landforms::planet(170, theme().crystal, theme().blossom), landforms::inSky(4, 25));
    scene.place("BigCliff1", landforms::cliff(150, 75, 1), Spot(-80, 0, 215).facing(-20));
    scene.place("BigCliff2", landforms::cliff(130, 95, 2), Spot(125, 0, 215).facing(30));

    // The second number of `at` is the world's z, not a height; land.at() turns the pair into a
    // place on the land. Every name here has a row in the level's table.
    const struct {
        const char* name;
        Shape shape;
        Vec2 at;
    } growth[] = {
        {"Tree", nature::tree(1, theme().blossom), {-66, 48}},
        {"Tree2", nature::tree(2), {80, 96}},
        {"Tree3", nature::tree(3, theme().blossom), {4, 160}},
        {"SlatedRock", nature::slatedRock(1), {-38, 0}},
        {"SlatedRock2", nature::slatedRock(2), {70, 70}},
        {"Rock", nature::boulders(3), {48, 28}},
        {"Crystal", nature::crystal(), {-15, 4}},
        {"CrystalPile", nature::crystalPile(1), {-35, 88}},
        {"CrystalPile2", nature::crystalPile(2), {-12, 86}},
        {"Flower", nature::flower(1), {-6, 14}},
        {"Flower2", nature::flower(2), {-30, 94}},
        {"Flower3", nature::flower(3), {-17, 95}},
        {"SteamMound1", nature::steamMound(1), {14, 50}},
        {"SteamMound2", nature::steamMound(2), {-48, 20}},
        {"SteamMound3", nature::steamMound(3), {14, 128}},
    };
    for (const auto& [name, shape, at] : growth) scene.place(name, shape, land.at(at.x, at.y));
    // Runs after the loop above, since it finds the mounds by name. They count from 1.
    for (int i = 1; i <= 3; ++i) scene[numbered("SteamMound", i)].emit(effects::steam(), {0, 5, 0});
}

// The water lies 0.3 below the rim and reaches a little into the stone, so no gap shows. For
// pool(7, 1.4f) its radius is 6.7 at a height of 1.1, where the sloping inner wall is at 6.575.
Shape pool(float radius, float height) {
    const Shape bowl = lathe(
        12, {{radius - 0.6f, 0}, {radius + 0.6f, height}, {radius - 0.2f, height}, {radius - 0.8f, height - 0.8f}},
        theme().stone);
    return bowl + disc(radius - 0.3f, height - 0.3f, shining(theme().water), 12).laidFlat();
}

/// Three pools, each of which spills into the one before it.
void buildSpring(Scene& scene, const Spot& spot) {
    // Scaled to a drop of 4 * 0.4 = 1.6, the step between the rims at 1.4, 3 and 4.6. If one
    // pool's height changes, the spills must change too.
    const Shape spill = landforms::waterfall(4, 4).scaled(0.4f);
    scene.decorate(pool(7, 1.4f) + pool(4.8f, 3).at(0, 0, 5) + pool(3, 4.6f).at(0, 0, 8) + spill.at(0, 3, -0.2f) +
                       spill.at(0, 4.6f, 4.6f) + nature::lilyPad(1).scaled(0.6f).at(-3.4f, 1.15f, -3) +
                       nature::reeds(2).at(0, 0, 13) + nature::mushrooms(3, Coral).at(7.5f, 0, 5),
                   spot);
    scene.emit(effects::steam(3), spot.moved(0, 4.6f, 8));
}

// The shoulders are 12 wide and centred 11 out, so their inner faces stand at 5 on either side and
// frame a fall 10 wide. They also overlap the 14 wide middle block by 2, which hides the joint.
// The water drops from `height` to 1, just under the pool's surface at 1.3.
void buildFall(Scene& scene, const Spot& foot, float height) {
    const Shape shoulder =
        roughened(block({12, height + 6, 26}, theme().rock), {1.2f, 2, 1}, 3).at(11, 0, 11).withMirror();
    scene.decorate(capped(layered(shoulder + block({14, height, 26}, theme().rock).at(0, 0, 13), 7), theme().ground) +
                       landforms::waterfall(10, height - 1).at(0, height) + pool(13, 1.6f).at(0, 0, -6) +
                       nature::tree(8, theme().blossom).scaled(0.6f).at(11, height + 4, 8),
                   foot);
    scene.emit(effects::spray(10), foot.moved(0, 2, -5));
}

// The seed varies the island, its tree, crystals and creeper together, so the three isles differ.
void buildSky(Scene& scene) {
    const auto isle = [](int seed) {
        return landforms::floatingIsland(18, 26, seed) + nature::umbrellaTree(seed, theme().blossom).scaled(0.8f) +
               nature::crystalPile(seed).scaled(1.5f).at(10, 0, -8) + creeper(14, 14, seed).at(-4, 0, -20);
    };
    ambience::floating(scene, isle(1), {-46, 138, 210}, 3, 11);
    ambience::floating(scene, isle(2).scaled(0.7f), {96, 124, 250}, 2, 9);
    ambience::floating(scene, isle(3), Spot(-70, 84, -110).facing(south), 3, 13);
    ambience::birds(scene, {20, 84, 150}, 46, theme().ink);
    for (Vec3 over : {Garden, Vec3{2, 0, 5}}) scene.emit(effects::flakes(36, theme().blossom), over + Vec3{0, 38, 0});
}

/// An arch of wisteria over the way in.
void buildArbour(Scene& scene) {
    // Only one side is modelled, then mirrored. The post ends at 27, where the beam's underside
    // lies, and the rod of the lantern reaches up to the same height.
    const Shape post = buildings::pillar(27, 0.9f).at(13.5f, 0) + buildings::lantern().at(8, 20.5f) +
                       rod({8, 23.5f, 0}, {8, 27, 0}, 0.08f, theme().panel) + creeper(12, 8, 4).at(9, 28, -1);
    scene.decorate(post.withMirror() + box({34, 1, 1.2f}, theme().wood).at(0, 27.5f) +
                       rowOf(box({0.7f, 0.8f, 6}, theme().wood), 9, {-15, 28.3f, 0}, {15, 28.3f, 0}),
                   {2, 0, 1});
    ambience::butterflies(scene, {-6, 6, 6}, 3.5f, Coral);
}

void dressGarden(Scene& scene) {
    // Must match buildTotem(): a base of 4 and five stones spaced 7.5 apart give 4 + 37.5 = 41.5.
    // The tree starts 1 lower, so that its foot is sunk in the top stone.
    constexpr float TotemTop = 41.5f;
    Shape crown = nature::umbrellaTree(5, theme().blossom).scaled({0.8f, 0.5f, 0.8f}).at(0, TotemTop - 1);
    crown += ringOf(flowerBed(7, 4.4f, 1, Coral).at(0, 0, 12), 6).yawed(30);
    // Each piece is built at z = -20, the far side of a wall of radius 20, which is why 180 is
    // added to reach its bearing. One creeper hangs on the outer face and one, turned round, on
    // the inner. No bearing falls in the wall's opening around 0.
    for (float bearing : {50, 100, 150, 210, 260, 310})
        crown += (creeper(9, 6, int(bearing)).at(0, 9, -21.2f) +
                  creeper(8, 5, int(bearing) + 1).yawed(180).at(0, 9, -18.8f) + buildings::lantern().at(0, 10, -20))
                     .yawed(bearing + 180);
    scene.decorate(crown, Garden);
    ambience::butterflies(scene, Garden + Vec3{0, 9, 0}, 13, Coral);
}

void dressCourt(Scene& scene) {
    const Shape side = creeper(9, 15, 7).at(15.5f, 33, -2.6f) + sconce().at(8.8f, 14, -1) +
                       flowerBed(7, 12, 2, Coral).at(10, 0, -15) + flowerBed(4.6f, 8, 3).at(8.5f, 0, -35) +
                       nature::poplar(3).at(29, 0, -4);
    // The window, frieze and runner lie on the middle axis, so they are added after the mirroring;
    // inside it they would be doubled.
    scene.decorate(side.withMirror() + roseWindow(2.6f).at(0, 25.4f, -1) +
                       frieze(34, theme().foliage).at(0, 33, -3.2f) + runner(7, 94, theme().foliage).at(0, 0, -56),
                   PortalDoor);
    const Shape aisle = flowerBed(6, 14, 4, Coral).at(13, 0, -20) + nature::lanternPlant(4).scaled(1.4f).at(14, 0, -9) +
                        creeper(13, 9, 8).at(10, 31, -0.6f) + creeper(26, 16, 9).yawed(90).at(20, 31, -18);
    // Measured from the back wall of the room, which starts 1 behind PortalDoor and is HouseDepth
    // deep. Negative z therefore leads back into the room.
    scene.decorate(aisle.withMirror(), PortalDoor + Vec3{0, 0, HouseDepth + 1});
}

} // namespace

void buildGrounds(Scene& scene) {
    buildLand(scene);
    buildSky(scene);
    buildArbour(scene);
    buildSpring(scene, Spot(-20, 0, 12).facing(-55));
    buildSpring(scene, Spot(25, 0, 14).facing(55));
    // Takes its place from the mound itself, so the pool follows if the mound is moved in
    // buildLand(), which must have run by now.
    scene.decorate(pool(8, 1.6f), scene["SteamMound1"].world());
    buildFall(scene, Spot(-12, -1, 196).facing(-8), 72);
    buildFall(scene, PortalDoor + Vec3{0, 0, HouseDepth + 34}, 56);
    dressGarden(scene);
    dressCourt(scene);
}

} // namespace tolvane::scene172
