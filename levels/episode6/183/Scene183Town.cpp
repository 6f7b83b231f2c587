/*
 * Builds the town round the canals: quays, houses, bridges, trees, lights, moorings and the stairs
 * to the dock, along with small pieces such as lanterns, windows and brickwork that other code of
 * the scene can use. buildTown lays the quays and water first, then fills the east and west sides,
 * and ends with lights, moorings and dock. One random generator is handed through the houses,
 * trees and lights, so an added or removed draw shifts every choice after it. Plans are flat, with
 * the y of a Vec2 or Rect standing for z in the scene.
 */
#include "engine/math/Random.h"
#include "levels/episode6/183/Scene183.h"
#include "scenery/world/Weathering.h"

namespace tolvane::canals {
namespace {

using namespace solids;

constexpr Color Fronts[] = {Brick,
                            Color::hex(0x8c4f52),
                            Color::hex(0xc98a74),
                            Color::hex(0x6f7fa8),
                            Color::hex(0xd6bfa8),
                            Color::hex(0x5f8890),
                            Color::hex(0xb46a5a)};
// The first colour is listed twice, so lanterns with running seeds take it half of the time. It
// also lights the windows and the streaks on the water.
constexpr Color Papers[] = {Color::hex(0xffe9a8), Color::hex(0xfff3cf), Color::hex(0xf4837c), Color::hex(0xffe9a8)};

/// In x and z. Those that lie east of the main canal have a twin in the west.
constexpr Rect Islands[] = {{-90, -130, 180, 116}, {15, -14, 95, 65}, {15, 77, 155, 38}, {15, 141, 155, 38},
                            {70, 179, 100, 103},   {15, 205, 55, 38}, {-36, 273, 72, 70}};

/// Houses side by side, whose fronts one meets when looking along `heading`.
struct Terrace {
    // In x and z on the eastern side; buildTown negates x and the heading for the west.
    Vec2 centre;
    float heading;
    int houses;
};
constexpr float HouseWidth = 13, HouseDepth = 14;
constexpr Terrace Terraces[] = {
    {{24, 14}, east, 4},   {{66, 30}, south, 4},  {{48, 101}, north, 3}, {{94, 101}, north, 4},
    {{46, 150}, north, 4}, {{86, 150}, north, 1}, {{44, 229}, north, 3}, {{96, 230}, west, 7},
    {{146, 170}, east, 4}, {{146, 237}, east, 6}, {{34, -46}, east, 4},
};

/// A clockwise, convex outline without any depth: the town has too many windows for more.
Shape flat(const Outline& outline, float z, Paint paint) {
    const auto corner = [&](std::size_t i) { return Vec3{outline[i].x, outline[i].y, z}; };
    Shape face;
    // A fan from corner 0, which is why the outline has to be convex. Six corners, as a window
    // has, make four triangles; fewer than three make none.
    for (std::size_t i = 2; i < outline.size(); ++i) face.addTriangle(corner(0), corner(i - 1), corner(i), paint);
    return face;
}

/// Narrow, with its stepped or pointed gable to the water. Its front is at z = 0.
Shape canalHouse(Random& random, bool endOfRow) {
    const Color color = Fronts[random.below(int(std::size(Fronts)))];
    const float half = HouseWidth / 2, eaves = random.range(15, 20), ridge = 7;
    // The roof is one less deep than the house and begins behind the gable, which fills the
    // foremost unit.
    Shape house =
        block({HouseWidth - 0.1f, eaves, HouseDepth}, color, 0).at(0, 0, HouseDepth / 2) +
        plate({{-half, 0}, {0, ridge}, {half, 0}}, HouseDepth - 1, theme().trim, 0).at(0, eaves, HouseDepth - 0.5f);

    const bool stepped = random.chance(0.6f);
    Shape front;
    if (stepped) {
        // Four steps, 12.9, 9.6, 6.3 and 3 wide, rise to 8.4 above the eaves, so that they hide
        // the roof's ridge at 7.
        for (float step = 0; step < 4; ++step) {
            const float width = HouseWidth - 0.1f - 3.3f * step, y = eaves + 2.1f * step;
            front += box({width, 2.1f, 1}, color, 0).at(0, y + 1.05f, 0.5f) +
                     flat(inset(rectangle(width + 0.4f, 0.4f), 0), -0.1f, theme().stone).at(0, y + 2);
        }
    } else {
        front += plate({{-half, 0}, {0, ridge + 0.6f}, {half, 0}}, 1, color, 0).at(0, eaves, 1) +
                 stroke({{-half + 0.2f, 0}, {0, ridge + 0.6f}, {half - 0.2f, 0}}, 0.7f, 1.4f, theme().stone)
                     .at(0, eaves, 1.1f);
    }
    front += (flat(polygon(6, 1.1f), -0.1f, theme().stone) + flat(polygon(6, 0.8f), -0.2f, shining(Papers[0])))
                 .at(0, eaves + 2.9f);
    // One of the three bays gets a tall dark opening from the ground as its door; the other two
    // have a window there.
    const int doorBay = random.below(3);
    for (int bay = 0; bay < 3; ++bay) {
        const float x = 3.8f * float(bay - 1);
        front += window(2, 4.2f, random.chance(0.7f)).at(x, eaves - 5);
        front += bay == doorBay ? window(2.8f, 8.4f, false).at(x, 0) : window(2, 4.4f, random.chance(0.6f)).at(x, 3.6f);
    }
    const Shape pair =
        (window(2, 4.2f).at(3, eaves - 5) + window(2, 4.4f, random.chance(0.7f)).at(3, 3.6f)).withMirror();
    // The windows are made for a wall at z = 0 about the middle of the house, so turning them by
    // 180 degrees gives the back. The shift by half the depth in the return statement puts them in
    // place.
    Shape sides = pair.at(0, 0, -HouseDepth / 2).yawed(180);
    // Only the ends of a row show their side walls. The block is 0.1 narrower than HouseWidth, so
    // its wall is at 6.45, which is where half less 0.05 puts the windows.
    if (endOfRow) sides += pair.at(0, 0, 0.05f - half).yawed(90).withMirror();
    return house + front + sides.at(0, 0, HouseDepth / 2) +
           block({1.6f, 7, 1.6f}, color.shaded(0.85f), 0).at(3, eaves + 1, 9);
}

Shape island(const Rect& area) {
    constexpr float Depth = 5;
    const Vec2 centre = area.center();
    // Nobody walks on the quays south of the second side canal.
    const float slabScale = area.y < 2 * Reach ? 2.2f : 1.3f;
    // The stone rim reaches 0.4 beyond the island on each side, so the rims of touching islands
    // overlap. The tiny height taken from area.y keeps their tops from lying in one plane, where
    // they would flicker. The paving is laid out smaller and scaled up again, which enlarges the
    // slabs but still covers the area less 2.
    return (block({area.width, Depth, area.height}, Brick.shaded(0.8f), 0).at(0, -Depth - 0.3f) +
            box({area.width + 0.8f, 0.8f, area.height + 0.8f}, theme().stone.shaded(0.85f), 0)
                .at(0, -0.35f + area.y * 0.0002f) +
            buildings::paving((area.width - 2) / slabScale, (area.height - 2) / slabScale, theme().path)
                .scaled({slabScale, 1, slabScale}))
        .at(centre.x, 0, centre.y);
}

/// The broken streak that a light leaves on the water, running towards the dock.
Shape glimmer(Random& random) {
    Shape streak;
    // Seven dashes, each 1.6 further on, shorter and fainter: the strength falls from 0.4 to 0.13.
    // They lie just above the water so as not to share its plane.
    for (float i = 0; i < 7; ++i) {
        const float length = random.range(1.2f, 3) * (1 - i * 0.08f);
        streak += flat(inset(rectangle(length, 0.7f), 0), 0, glow(Papers[0], 0.4f - i * 0.045f))
                      .laidFlat()
                      .at(random.range(-0.6f, 0.6f), 0, -1.6f * i);
    }
    return streak.at(0, WaterLevel + 0.1f);
}

void addLights(Scene& scene, Random& random) {
    for (float z : {22, 47, 84, 110, 148, 173, 211, 238}) {
        scene.decorate(festoon(35), {0, 0, z});
        for (float x : {-12, -4, 4, 12}) scene.decorate(glimmer(random), {x, 0, z - 3});
    }
    scene.emit(effects::motes({70, 14, 170}, Papers[1]), {0, 14, 140});
    // Lanterns adrift in the sky, far above the roofs. The running number as seed goes through the
    // colours in turn.
    for (int i = 0; i < 36; ++i) {
        const Vec3 at = random.inBox(Vec3{-170, 70, 230}, Vec3{170, 190, 480});
        scene.decorate(paperLantern(i).scaled(random.range(1.4f, 2.2f)), at);
    }
}

/// A striped pair of poles beside each place where the boat rests.
void addMoorings(Scene& scene) {
    Shape pole;
    // The bands are stacked from 1 below the water level, so that no foot shows above the surface.
    for (int band = 0; band < 5; ++band)
        pole += prism(6, 0.5f, 1.9f, band % 2 ? theme().stone : Papers[2].shaded(0.8f), 0)
                    .at(0, WaterLevel - 1 + 1.9f * float(band));
    pole += ball(0.65f, theme().metal, 0).at(0, 5.8f);
    // The pole is moved aside before it is mirrored, which makes the pair: 13.6 to either side of
    // the mooring.
    for (int stop = 0; stop < Level183::StopCount; ++stop)
        scene.place(numbered("BoatPos", stop, 2), pole.at(13.6f, 0, 11.8f).withMirror(), mooring(stop));
}

/// The long flight from the first view down to the boat.
void addDock(Scene& scene) {
    constexpr float Rise = 30, Foot = -30, Run = 46;
    scene.decorate(buildings::stairs(26, Rise, Run), Spot(0, 0, Foot).facing(south));
    // The block is 50 deep and centred 25 beyond the head of the stairs, so its near edge is at
    // -30 - 46 = -76, where the steps end, and its top is as high as they climb.
    scene.decorate(brickwork({40, Rise, 50}), {0, 0, Foot - Run - 25});
    scene.decorate((buildings::lamp(13).at(11, 0, -17) + nature::tree(3, theme().blossom).scaled(0.55f).at(27, 0, -22))
                       .withMirror());
    scene.place("pottedPlant2", nature::pottedPlant(3), {-16, 0, -18});
}

} // namespace

Shape brickwork(Vec3 size, Color color) {
    // The coping is centred 0.35 below the top and 0.8 high, so it ends 0.05 above the given size
    // and covers the bricks' upper face. It also juts out 0.35 on each side.
    return layered(block(size, color, 0), 2) +
           box({size.x + 0.7f, 0.8f, size.z + 0.7f}, theme().stone, 0.1f).at(0, size.y - 0.35f);
}

Shape window(float width, float height, bool lit) {
    // The height at which the sloping upper corners begin; a window 2 wide has it 0.7 below the
    // top.
    const float half = width / 2, spring = height - half * 0.7f;
    const Outline opening{{-half, 0},         {-half, spring}, {-half / 2, height},
                          {half / 2, height}, {half, spring},  {half, 0}};
    // Three flat layers, each 0.08 nearer to the viewer: a stone face 0.3 larger all round, the
    // pane, and a bar down the middle. The sill is at y = 0.
    return flat(inset(opening, -0.3f), -0.08f, theme().stone) +
           flat(opening, -0.16f, lit ? shining(Papers[0]) : Paint(theme().panel)) +
           flat({{-0.09f, 0}, {-0.09f, height}, {0.09f, height}, {0.09f, 0}}, -0.24f, theme().wood);
}

// Hangs down from its origin, so that it can be set right on a cord or hook.
Shape paperLantern(int seed) {
    const Color color = Papers[seed % std::size(Papers)];
    const Shape paper = graded(lathe(6, {{0.4f, -2.1f}, {0.85f, -1.6f}, {0.85f, -0.9f}, {0.4f, -0.4f}}, shining(color)),
                               color, color.shaded(0.82f));
    return paper + cone(3, 0.5f, 0, 0.45f, theme().panel).at(0, -0.45f);
}

Shape garland(Vec3 from, Vec3 to, float sag) {
    // The ends have to be at least 5 apart, so that there is one span or more to divide by. A
    // width of 35 gives seven spans and six lanterns, as the two ends get none.
    const int spans = int(distance(from, to) / 5);
    std::vector<Vec3> cord;
    Shape lanterns;
    for (int i = 0; i <= spans; ++i) {
        const float t = float(i) / float(spans);
        // The factor 4 * t * (1 - t) is 0 at both ends and 1 in the middle, so sag is the depth of
        // the lowest point.
        cord.push_back(lerp(from, to, t) + Vec3::down * (4 * sag * t * (1 - t)));
        if (i > 0 && i < spans) lanterns += paperLantern(i).scaled(0.8f).at(cord.back());
    }
    return lanterns + tube(cord, 0.07f, theme().panel, 3);
}

Shape festoon(float width) {
    return buildings::lamp(24).at(width / 2, 0).withMirror() +
           garland({-width / 2, 20.4f, 0}, {width / 2, 20.4f, 0}, 2);
}

Shape planter(int seed) {
    const Shape blooms = nature::flowers(seed).scaled(1.2f).at(2, 2.2f).withMirror();
    return brickwork({7, 2.2f, 3.2f}) + nature::bush(seed).scaled({0.65f, 0.5f, 0.35f}).at(0, 2.1f) +
           blooms.at(0, 0, -0.8f);
}

void buildTown(Scene& scene) {
    Random random(183);
    Shape quays;
    // Islands that begin at a positive x are mirrored to the west; the others already reach across
    // the middle.
    for (const Rect& area : Islands) quays += area.x > 0 ? island(area).withMirror() : island(area);
    scene.place("Plane", quays);
    scene.place("water", landforms::water(), {0, WaterLevel, 0});
    scene.decorate(landforms::skyline(landforms::Skyline::Hills, 183, 900, 130), {0, WaterLevel, 150});
    scene.decorate(landforms::moon(110), landforms::inSky(-15, 19));

    // The sides are built one after the other and not mirrored, so the random draws go on and the
    // west gets other houses than the east.
    for (float side : {-1, 1}) {
        for (const Terrace& terrace : Terraces) {
            const Spot middle = Spot(side * terrace.centre.x, 0, terrace.centre.y).facing(side * terrace.heading);
            // In a terrace of one house, that house is both first and last and gets windows on its
            // sides.
            for (int i = 0; i < terrace.houses; ++i)
                scene.decorate(canalHouse(random, i == 0 || i == terrace.houses - 1),
                               middle.moved(gridCell(i, terrace.houses, 1, {HouseWidth, 0}).x, 0));
        }
        for (int canal = 1; canal <= 2; ++canal)
            scene.decorate(buildings::bridge(28, 8),
                           {side * (SideReach[canal - 1] + 36), 0.6f, Reach * float(canal) - 14});
        for (Vec2 at : {Vec2{23, 92}, {76, 88}, {24, 166}, {22, 222}, {64, 215}}) {
            const Color leaves = random.chance(0.4f) ? theme().blossom : theme().foliage;
            scene.decorate(nature::tree(random.below(20), leaves).scaled(0.55f), {side * at.x, 0, at.y});
        }
    }
    addLights(scene, random);
    addMoorings(scene);
    addDock(scene);
}

} // namespace tolvane::canals
