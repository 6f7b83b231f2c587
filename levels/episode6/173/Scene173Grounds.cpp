/*
 * Lays out the surroundings of level 173: the two buttes with their plants, the sky, the hamlet
 * and the trimmings of the court. buildGrounds runs the four parts one after another on the same
 * scene, and nothing is handed from one to the next. Most positions are world coordinates, while
 * the court's are counted from CourtDoor. Scattered things come from fixed seeds, so that the
 * level looks the same each time it is built.
 */
#include "engine/math/Random.h"
#include "levels/episode6/173/Scene173.h"
#include "scenery/Ambience.h"
#include "scenery/world/Dressing.h"
#include "scenery/world/Weathering.h"

// A white hamlet round the station, its wind pump, and the balloons that pass it.
namespace tolvane::scene173 {
namespace {

using namespace solids;
using namespace dressing;

// The scatter in buildLand uses the radii 94 and 68 round these centres, 4 less than the mesas' 98
// and 72, which keeps the grass off the rim.
constexpr Vec3 NearButte{-14, 0, 70}, FarButte{34, 0, 362};

void buildLand(Scene& scene) {
    scene.place("Plane", landforms::mesa(98, 150, 1), NearButte);
    scene.place("Cube", landforms::mesa(72, 150, 2), FarButte);
    scene.decorate(landforms::cloudSea(), {0, -70, 180});
    scene.decorate(landforms::skyline(landforms::Skyline::Mesas, 173, 800, 260), {0, -90, 180});
    scene.decorate(landforms::spire(30, 230, 3).at(-95, -110, 300) + landforms::spire(40, 270, 4).at(150, -110, 400));

    constexpr Vec2 Growth[] = {{-13, 14}, {15, 22},  {24, 44},  {-24, 20}, {-22, 100}, {-52, 40}, {-50, 104},
                               {50, 128}, {10, 334}, {60, 338}, {4, 366},  {76, 372},  {44, 330}};
    int seed = 0;
    for (Vec2 at : Growth) {
        // The seed goes up before the first test, so the later branches and the yaw see the new
        // value: spot 1 gets an agave, spot 2 a rock, spot 3 a cactus. A spot inserted in the list
        // changes the plants of those after it.
        const Shape plant = ++seed % 3 == 0 ? nature::cactus(seed)
                            : seed % 3 == 1 ? nature::agave(seed)
                                            : nature::slatedRock(seed).scaled(0.6f);
        scene.decorate(plant + nature::pebble(seed).at(4, 0, -2) + nature::flowers(seed).at(-3.5f, 0, -2),
                       Spot(at.x, 0, at.y).yawed(70.0f * float(seed)));
    }
    Random random(173);
    for (int i = 0; i < 420; ++i) {
        const Vec3 centre = i % 3 == 0 ? FarButte : NearButte;
        const float bearing = random.range(0, 360);
        // The square root spreads the points evenly over the disc. A draw of 0.25 lands at half
        // the radius, within which lies a quarter of the area; without the root they would crowd
        // round the centre.
        const Vec2 offset = onCircle(std::sqrt(random.range(0, 1)) * (i % 3 == 0 ? 68 : 94), bearing);
        const Vec3 at = centre + Vec3{offset.x, 0, offset.y};
        // Points on built ground are dropped and not drawn again, so fewer than 420 remain. Both
        // random numbers are taken before this test, so changing a limit leaves the other plants
        // where they are.
        const bool builtOn = (at.z > 104 && at.z < 330) || at.z > 372 || (at.x > -5 && at.x < 36 && at.z < 200);
        if (!builtOn) scene.decorate(i % 4 == 0 ? nature::pebble(i) : nature::grass(i, theme().foliage), at);
    }
    scene.decorate(nature::palm(1).at(30, 0, 52) + nature::palm(2).at(-24, 0, 36) +
                   nature::umbrellaTree(2).at(-56, 0, 128) + nature::umbrellaTree(3).at(-8, 0, 392));
}

/// A trodden way with flagstones, through points of x and z.
Shape lane(const std::vector<Vec2>& points, float height) {
    Shape shape = stroke(points, 9, height, theme().path);
    // The seed is the number of points, so two lanes of equal length in points share their run of
    // shades, sizes and turns.
    Random random(points.size());
    for (std::size_t i = 1; i < points.size(); ++i) {
        // A stretch 30 long gets 20 stones. One shorter than 1.5 gets none, and then the division
        // by count below is never reached.
        const int count = int(distance(points[i - 1], points[i]) / 1.5f);
        for (int k = 0; k < count; ++k) {
            // The fraction stays below 1, so a stretch stops short of its end point and the next
            // one lays the first stone there.
            const Vec2 at = lerp(points[i - 1], points[i], float(k) / float(count));
            const Color color = theme().stone.shaded(random.range(0.86f, 0.98f));
            const auto [size, turn] = random.ranges({{0.9f, 1.3f}, {0, 360}});
            // The stones go round in threes at -2.6, 0 and 2.6 in x. That is across the way
            // because the lanes run mostly along z.
            shape += plate(polygon(5 + k % 2, size), height + 0.1f, color, 0)
                         .rolled(turn)
                         .at(at.x + 2.6f * float(k % 3 - 1), at.y);
        }
    }
    // Up to here the lane is drawn upright, with z in the place of y.
    return shape.laidFlat();
}

Shape balloon(Color color) {
    constexpr int Gores = 12;
    Shape shape =
        block({3.4f, 2.6f, 3.4f}, theme().wood) + ringOf(rod({1.5f, 2.6f, 0}, {2.5f, 7, 0}, 0.12f, theme().wood), 4);
    // Each band starts at the radius and height where the one below ends, such as {7, 13}; change
    // one and its neighbour has to follow, or a gap shows.
    shape += lathe(Gores, {{2.5f, 7}, {7, 13}}, color) + lathe(Gores, {{7, 13}, {10, 18}}, theme().ink) +
             lathe(Gores, {{10, 18}, {10.8f, 22}, {10, 26}}, color) +
             lathe(Gores, {{10, 26}, {7.4f, 30}, {3.5f, 32.3f}, {0, 32.8f}}, theme().ink);
    return shape;
}

void buildSky(Scene& scene) {
    scene.decorate(landforms::moon(150), landforms::inSky(-4, 29));
    ambience::floating(scene, balloon(theme().blossom), {48, 88, 200}, 4, 12);
    ambience::floating(scene, balloon(theme().water), {-108, 36, 196}, 3, 10);
    ambience::floating(scene, balloon(theme().trim), {-30, 120, 420}, 5, 15);
    ambience::floating(scene, balloon(theme().blossom), {20, 70, 540}, 4, 13);
    ambience::birds(scene, {0, 72, 130}, 40, theme().ink);
    ambience::birds(scene, {30, 52, 300}, 50, theme().ink);
}

void buildWindPump(Scene& scene, const Spot& spot) {
    constexpr float Height = 46;
    constexpr int Blades = 14;
    scene.decorate(buildings::pylon(Height, 7) + rod({0, Height, -3}, {0, Height, 8}, 0.4f, theme().metal) +
                       box({0.2f, 4, 6}, theme().blossom).at(0, Height, 9),
                   spot);
    // The wheel is kept apart from the tower because it turns, about the front end of the shaft at
    // z = -3.
    Shape wheel = disc(1.2f, 0.8f, theme().metal, 8) + ring(5.6f, 6, 0.2f, theme().metal);
    // Each blade is pitched by 20 degrees first and then carried round the hub in steps of 360 /
    // 14. The number of blades has to be even for the two colours to alternate all the way round.
    for (int i = 0; i < Blades; ++i)
        wheel += plate({{-0.2f, 1}, {0.2f, 1}, {1.4f, 9}, {-1.4f, 9}}, 0.15f, i % 2 ? theme().ink : theme().trim, 0)
                     .yawed(20)
                     .rolled(360 * float(i) / Blades);
    ambience::turning(scene, wheel, spot.moved(0, Height, -3), towardsViewer, 50);
}

Shape stall() {
    // The posts are 11 and 14 high, and the awning hangs from the higher pair, so it slopes down
    // over the counter.
    const Shape post = rod({5.4f, 0, -2.6f}, {5.4f, 11, -2.6f}, 0.25f, theme().wood) +
                       rod({5.4f, 0, 2.6f}, {5.4f, 14, 2.6f}, 0.25f, theme().wood);
    return post.withMirror() + awning(12, 7, theme().blossom).at(0, 14, 2.8f) + block({10, 4.4f, 4}, theme().wood) +
           frieze(10).at(0, 3, -2) + rowOf(nature::pottedPlant(3).scaled(0.6f), 3, {-3.2f, 4.4f, 0}, {3.2f, 4.4f, 0});
}

void buildHamlet(Scene& scene) {
    // The main lane lies a little higher than the two others, 0.08 to 0.05, so that surfaces don't
    // fight for the same plane where the side lane meets it.
    scene.decorate(lane({{0, -30}, {0, 30}, {8, 74}, {-10, 104}, {-10, 115}}, 0.08f) +
                   lane({{11, 78}, {28, 96}, {30, 111}}, 0.05f) + lane({{30, 330}, {40, 356}, {44, 376}}, 0.05f));
    scene.decorate(buildings::domedHouse(10, 20), Spot(56, 0, 108).facing(50));
    scene.decorate(stall(), Spot(26, 0, 70).facing(40));
    buildWindPump(scene, Spot(45, 0, 122).facing(20));
    // The bunting is strung between the lamps and then lifted by 6, to 25, where the thin poles on
    // top of the lamps end.
    scene.decorate(buildings::lamp(19).at(-9, 0, 74) + buildings::lamp(19).at(18, 0, 78) +
                   bunting({-9, 19, 74}, {18, 19, 78}).at(0, 6) + rod({-9, 19, 75}, {-9, 25, 74}, 0.2f, theme().panel) +
                   rod({18, 19, 79}, {18, 25, 78}, 0.2f, theme().panel));
    scene.decorate(flowerBed(7, 12, 1).at(10, 0, 20) + flowerBed(11, 6, 2).at(8, 0, 104) +
                   flowerBed(6, 11, 3).at(-7, 0, 56));
    ambience::butterflies(scene, {9, 6, 20}, 3.5f, theme().ink);

    scene.decorate(flowerBed(6, 10, 4).at(30, 0, 366) + flowerBed(7, 5, 5).at(21, 0, 346) +
                   nature::palm(3).at(68, 0, 378) + buildings::domedHouse(11, 24).at(2, 0, 396) +
                   buildings::lamp().at(51, 0, 364));
    // The z of each stack doubles as the seed of its mesa, which gives the two different shapes.
    for (const Spot& stack : {Spot(-48, -14, 262), Spot(104, -8, 272)})
        scene.decorate(landforms::mesa(20, 130, int(stack.position.z)) + buildings::domedHouse(9, 16).at(4, 0) +
                           nature::palm(4).at(-12, 0, -4),
                       stack);
}

void dressCourt(Scene& scene) {
    const Shape front = buildings::tower(8, 52).at(-27, 0, 6) + bellGable().at(0, 28) + frieze(44).at(0, 24.6f, -1) +
                        sconce().at(10, 14, -1).withMirror() + creeper(10, 20, 1).at(16.5f, 27.5f, -2.2f) +
                        creeper(8, 12, 2).at(-15, 27.5f, -2.2f) + bunting({-19, 44, 2}, {-6, 40, 0}) +
                        bunting({6, 40, 0}, {23, 29, 0});
    // Drawn about its own origin and moved to z = 51 below, where the room ends: it is 50 deep and
    // centred 26 behind the door.
    const Shape back =
        frieze(44).at(0, 23.8f) + creeper(12, 11, 3).at(14, 25).withMirror() + sconce().at(8, 17).withMirror();
    Shape pergola;
    // The creepers take turns on the left and right, at z = 25, 31, 37 and 43, just above the
    // room's height of 26. Seeds 4 to 7 make them differ.
    for (int i = 0; i < 4; ++i) pergola += creeper(11, 4, 4 + i).at(i % 2 ? 10 : -10, 26.4f, 25 + 6 * float(i));
    scene.decorate(front + back.at(0, 0, 51) + pergola + runner(8, 36).at(0, 0, 4) +
                       flowerBed(5, 7, 6).at(9, 0, 30).withMirror(),
                   CourtDoor);
    // The court's side wall runs along the platform.
    scene.decorate(creeper(22, 17, 8).at(0, 27) + frieze(48).at(10, 9) + sconce().at(-4, 14),
                   Spot(CourtDoor + Vec3{24.3f, 0, 16}).facing(west));
}

} // namespace

void buildGrounds(Scene& scene) {
    buildLand(scene);
    buildSky(scene);
    buildHamlet(scene);
    dressCourt(scene);
}

} // namespace tolvane::scene173
