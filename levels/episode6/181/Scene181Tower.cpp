/*
 * Builds the glasshouse round the lift: a ring of identical iron bays under a dome, glass,
 * balconies and planting on the part that is looked at, a terrace on each floor, the pond and the
 * grounds. buildTower drives it all, and landing and terrace give the frames in which the parts of
 * a floor are modelled, with +z pointing out from the lift. One random generator is handed through
 * the builders in turn, so an added, dropped or reordered draw changes all the planting that comes
 * after it.
 */
#include "engine/math/Functions.h"
#include "engine/math/Random.h"
#include "levels/episode6/181/Scene181.h"
#include "scenery/world/Weathering.h"

// The iron and the glass, the terraces and all that grows.
namespace tolvane::glasshouse {
namespace {

using namespace solids;

constexpr int Bays = 24;
constexpr float BayAngle = 360.0f / Bays;
constexpr float WallRadius = 98, BalconyRadius = 86, TerraceDistance = 64;
constexpr float FirstFloor = 22, Storey = 25, Eaves = FirstFloor + Floors * Storey, DomeHeight = 62;
/// Nobody looks further round than this, so only the frame goes on behind.
constexpr float PlantedArc = 97.5f;

// Bearing 0 is +z, and bearings must turn the same way as yawed does: spiralStair turns its treads
// with yawed and sets their posts with this, and the two have to meet.
Vec3 around(float bearing, float radius, float height = 0) {
    const Vec2 offset = onCircle(radius, bearing);
    return {offset.x, height, offset.y};
}

// Width of a flat bay whose middle, not its corners, lies at this radius, so that 24 of them close
// the ring. It is about 25.8 at the wall and 22.6 at the balconies' inner edge.
float bayWidth(float radius) {
    return 2 * radius * maths::tan(radians(BayAngle / 2));
}

Shape bar(Vec3 from, Vec3 to, float radius) {
    return rod(from, to, radius, theme().stone, 4);
}

/// A post, and two round-headed lights beside it.
Shape window(float height) {
    // Each arch has a radius of half / 2, so the pair fills the bay from post to post. The arches
    // spring low enough for their crowns to end 2 below the top: at 13.5 or so for the first
    // floor's 22.
    const float half = bayWidth(WallRadius) / 2, spring = height - half / 2 - 2;
    const Shape head = ring(half / 2 - 0.45f, half / 2, 0.3f, theme().stone, 14, -90, 90);
    // The post stands on one side alone, as the next bay in the ring supplies the other.
    return bar({half, 0, 0}, {half, height, 0}, 0.9f) + bar({}, {0, spring, 0}, 0.35f) +
           bar({-half, height, 0}, {half, height, 0}, 0.7f) + bar({-half, 8, 0}, {half, 8, 0}, 0.18f) +
           head.at(half / 2, spring).withMirror();
}

/// A point of the dome on the edge of the bay that lies along z; `rise` runs from 0 at the eaves to 1 at the crown.
Vec3 onDome(float rise, float side) {
    // Stops at 86 degrees rather than 90, so the ribs end on a ring of radius 6.8 about the axis
    // instead of running together in a point.
    const float radius = WallRadius * maths::cos(radians(86 * rise));
    return {side * bayWidth(radius) / 2, Eaves + DomeHeight * maths::sin(radians(86 * rise)), radius};
}

constexpr int DomeCourses = 6;

Shape bayFrame() {
    Shape bay = window(FirstFloor).at(0, 0, WallRadius) +
                block({bayWidth(WallRadius), 4, 2}, theme().trim, 0).at(0, 0, WallRadius);
    // Just the landing's height is taken; its turn to one side would pull the window off the bay.
    for (int floor = 0; floor < Floors; ++floor) bay += window(Storey).at(0, landing(floor).position.y, WallRadius);
    for (int course = 0; course < DomeCourses; ++course) {
        const float low = float(course) / DomeCourses, high = float(course + 1) / DomeCourses;
        // One rib for each bay, as with the posts, and a crossbar at the top of the course that
        // spans both edges.
        bay += bar(onDome(low, 1), onDome(high, 1), 0.7f) + bar(onDome(high, -1), onDome(high, 1), 0.35f);
    }
    return bay;
}

/// Panes, and the rain that runs down them.
Shape bayGlass(Random& random) {
    const float half = bayWidth(WallRadius) / 2;
    Shape bay;
    // A single sheet from the ground to the eaves; the dome gets no panes.
    bay.addQuad({-half, 0, 0}, {-half, Eaves, 0}, {half, Eaves, 0}, {half, 0, 0}, glass(theme().water, 0.14f));
    for (int i = 0; i < 70; ++i) {
        // A streak is up to 7 long and starts no higher than 8 under the eaves, so its tip stays
        // on the glass. It lies 0.3 inside the pane, which itself is set 0.5 outside the frame.
        const auto [across, height] = random.ranges({{-half, half}, {4, Eaves - 8}});
        const Vec3 drop{across, height, -0.3f};
        bay.addTriangle(drop, drop + Vec3{0.1f, random.range(2, 7), 0}, drop + Vec3{0.2f, 0, 0},
                        {Color::white.withAlpha(0.4f), Surface::Veil});
    }
    return bay.at(0, 0, WallRadius + 0.5f);
}

Shape balconyBay() {
    const float inner = bayWidth(BalconyRadius) / 2, outer = bayWidth(WallRadius) / 2;
    // Narrower at the inner edge in the proportion of the two radii, so that the decks of
    // neighbouring bays meet without a gap or an overlap.
    const Outline deck{{-inner, BalconyRadius}, {-outer, WallRadius}, {outer, WallRadius}, {inner, BalconyRadius}};
    return slab(deck, 1.5f, theme().stone, 0).at(0, -1.8f) +
           box({2 * inner, 1.6f, 1.2f}, theme().trim, 0).at(0, 0.3f, BalconyRadius + 0.4f) +
           bar({inner, -1.8f, BalconyRadius + 1}, {outer, -10, WallRadius}, 0.4f);
}

Shape hangingLamp(float drop) {
    return rod({}, {0, -drop, 0}, 0.07f, theme().panel, 3) + cone(6, 1, 0.2f, 0.7f, theme().trim).at(0, -drop) +
           ball(1, shining(Color::hex(0xffe09a))).at(0, -drop - 0.6f) +
           ball(1.8f, glow(Color::hex(0xff9a50), 0.3f), 0).at(0, -drop - 0.6f);
}

/// One of the broad-leaved plants that fill the beds, about 9 across.
Shape exotic(Random& random) {
    const Color greens[] = {theme().foliage, theme().trim, Color::hex(0x6fbf62), Color::hex(0x2c7d55),
                            Color::hex(0xb8567f)};
    // Cut down to 0 to 4. The last colour gets just the range from 4 to 4.5, so it turns up half
    // as often as each of the others.
    const Color color = greens[int(random.range(0, 4.5f))];
    Shape plant;
    for (int i = 0; i < 7; ++i) {
        const Color shade = color.shaded(random.range(0.9f, 1.15f));
        const float lean = random.range(35, 95);
        const auto [length, turn] = random.ranges({{5, 8}, {0, 30}});
        // Seven steps of 51 degrees make 357, nearly a full round, and the random turn hides the
        // regularity.
        plant += nature::leaf(length, 2.2f, lean, shade).yawed(51.0f * float(i) + turn);
    }
    return plant;
}

Shape balconyPlants(Random& random) {
    Shape plants = hangingLamp(5).at(0, -1.8f, BalconyRadius + 1);
    for (float x : {-6, 6}) {
        // Drawn in a statement of its own, before size and shift, so that the order of the draws
        // is fixed.
        const Shape plant = exotic(random);
        const auto [size, shift] = random.ranges({{0.9f, 1.5f}, {-3, 3}});
        plants += plant.scaled(size).at(x + shift, 0, BalconyRadius + 3);
    }
    for (int i = 0; i < 3; ++i) {
        const auto [width, along] = random.ranges({{4, 13}, {-10, 10}});
        plants += creeper(width, i).scaled(1.2f).at(along, 0.6f, BalconyRadius - 0.6f);
    }
    return plants;
}

/// A ribbed saucer with a tiled floor and a railing, on brackets from the wall.
Shape terraceDeck() {
    // The origin is the middle of the floor. The long brackets run to z = 33, just short of the
    // wall, which is 98 - 64 = 34 from here.
    Shape deck =
        lathe(24, {{0, -5}, {9, -4.4f}, {TerraceRadius - 1, -1.6f}}, theme().trim) +
        prism(24, TerraceRadius + 0.5f, 1.5f, theme().stone).at(0, -1.6f) +
        ringOf(tube({{0, -5.2f, 0}, {0, -4.6f, 9}, {0, -1.7f, TerraceRadius - 1}}, 0.35f, theme().stone, 4), 12) +
        tube({{9, -4, 0}, {9, -6, 16}, {9, -11, 27}, {9, -20, 33}}, 0.5f, theme().stone, 4).withMirror();
    // The tiles lie at -0.02, a little above the slab's top at -0.1, so the two surfaces don't
    // fight. In the innermost band two corners of each quad fall together in the centre.
    constexpr int Rings = 6, Sectors = 24;
    for (int band = 0; band < Rings; ++band)
        for (int sector = 0; sector < Sectors; ++sector) {
            const auto corner = [](int r, int a) {
                return around(360.0f / Sectors * float(a), (TerraceRadius - 0.9f) * float(r) / Rings, -0.02f);
            };
            // A chequer of plain path and a tinted mix, with the stronger tint in bands 1 and 4.
            const Color tile =
                (band + sector) % 2 ? theme().path : lerp(theme().path, theme().trim, band % 3 == 1 ? 0.8f : 0.25f);
            deck.addQuad(corner(band, sector), corner(band + 1, sector), corner(band + 1, sector + 1),
                         corner(band, sector + 1), tile);
        }
    // The posts leave 20 degrees open around 180, the side towards the lift, where the gangway
    // comes in. Each post's top is stored as it is made and becomes a point of the handrail.
    std::vector<Vec3> rail;
    for (float bearing = -170; bearing <= 170; bearing += 5)
        deck += rod(around(bearing, TerraceRadius), rail.emplace_back(around(bearing, TerraceRadius, 5)), 0.12f,
                    theme().stone, 3);
    return deck + tube(rail, 0.25f, theme().stone, 4);
}

/// From the lift's gate to the terrace, in the frame of the landing.
Shape gangway() {
    // Runs from just outside the lift car to the terrace's near edge. One side is modelled and
    // then mirrored, while the cross-beams already span the width.
    constexpr float From = CarRadius + 0.3f, To = TerraceDistance - TerraceRadius;
    const Shape side = bar({4, -0.4f, From}, {4, -0.4f, To + 0.5f}, 0.45f) +
                       bar({4, 5, From}, {4.6f, 5, To + 0.4f}, 0.2f) +
                       rowOf(bar({}, {0, 5, 0}, 0.12f), 9, {4, 0, From}, {4.6f, 0, To + 0.4f});
    return side.withMirror() +
           rowOf(box({8, 0.3f, 0.35f}, theme().stone, 0), 7, {0, -0.2f, From + 0.2f}, {0, -0.2f, To - 0.5f});
}

// Kept apart from the ironwork because buildTower adds it to the scene and not to the iron, which
// casts no shadow.
Shape gangwayGlass() {
    constexpr float Length = TerraceDistance - TerraceRadius - CarRadius;
    return box({7.6f, 0.15f, Length}, glass(theme().crystal, 0.35f), 0).at(0, -0.25f, CarRadius + Length / 2);
}

Shape terraceHangings(Random& random) {
    Shape plants = hangingLamp(4).at(0, -5) + ringOf(hangingLamp(5).at(0, -2.4f, 21), 6);
    // Leaves 40 degrees free on the gangway's side; the random turn of up to 4 can take just a
    // little of that.
    for (float bearing = -160; bearing <= 160; bearing += 10) {
        const auto [width, turn] = random.ranges({{3, 11}, {-4, 4}});
        plants += creeper(width, int(bearing)).at(0, 0.3f, TerraceRadius + 0.7f).yawed(bearing + turn);
    }
    return plants;
}

Shape terracePlants(Random& random) {
    Shape plants;
    // Sixteen pots, clear of the gangway. The four at 10 and 30 degrees either way, on the side
    // away from the lift, hold the larger plants.
    for (float bearing = -150; bearing <= 150; bearing += 20) {
        const float size = std::abs(bearing) < 45 ? 1.3f : 0.8f;
        plants += (cone(6, 1.3f, 1.9f, 2.6f, theme().trim) + exotic(random).scaled(size).at(0, 2.4f))
                      .at(around(bearing, TerraceRadius - 2.4f));
    }
    for (float side : {-1, 1})
        plants += buildings::lamp(15).at(around(side * 52, TerraceRadius - 2)) +
                  nature::palm(3 + int(side)).scaled(0.62f).at(around(side * 20, TerraceRadius + 1, -0.4f));
    return plants;
}

Shape spiralStair() {
    constexpr float Rise = 1.5f, Turn = 24, Radius = 5.5f;
    const float height = landing(Floors - 1).position.y;
    Shape stair =
        prism(6, 0.7f, height + 6, theme().stone) + ball(1.2f, shining(buildings::Lamplight)).at(0, height + 7);
    std::vector<Vec3> rail;
    // A tread every 24 degrees and 1.5 up makes a full turn in 15 steps, or 22.5 of height. The
    // last tread lies at most one step below the top landing.
    for (float step = 0; step * Rise < height; ++step) {
        stair += slab({{0, 0}, {-1.2f, Radius}, {1.2f, Radius}}, 0.4f, theme().stone, 0)
                     .at(0, step * Rise)
                     .yawed(step * Turn);
        stair += rod(around(step * Turn, Radius, step * Rise),
                     rail.emplace_back(around(step * Turn, Radius, step * Rise + 4)), 0.1f, theme().stone, 3);
    }
    return stair + tube(rail, 0.25f, theme().trim, 4);
}

/// The lift starts in a lily pond, in a jungle.
void buildGround(Scene& scene, Random& random) {
    constexpr float PondRadius = 46;
    // The bed lies at -1.5, the water at -0.6 and the lily pads a hair above it at -0.55. The
    // ground is a ring that begins at the pond's edge, so it doesn't cover them.
    scene.decorate(disc(PondRadius, 0.1f, theme().water.shaded(0.55f), 32).laidFlat().at(0, -1.5f) +
                   landforms::water(PondRadius).at(0, -0.6f));
    scene.place("Circle", ring(PondRadius - 1, PondRadius + 1.5f, 2.4f, theme().stone, 32).laidFlat().at(0, -1.5f));
    scene.decorate(ring(PondRadius, 1500, 0.1f, theme().ground, 32).laidFlat());
    scene.decorate(
        strewn({nature::lilyPad(1), nature::lilyPad(2), nature::lilyPad(4)}, 40, 15, PondRadius - 5).at(0, -0.55f));
    for (int i = 0; i < 64; ++i) {
        // The reach is drawn first, as C++ leaves the order in which a call's arguments are
        // evaluated open, and two draws in one call could swap.
        const float reach = random.range(PondRadius + 16, BalconyRadius + 4);
        const Vec3 spot = around(random.range(-75, 75), reach);
        scene.decorate(exotic(random).scaled(random.range(1, 2)), spot);
    }
    for (int i = 0; i < 14; ++i) {
        const float reach = PondRadius + random.range(3, 6);
        scene.decorate(nature::flower(i).scaled(1.4f), around(random.range(-50, 50), reach));
    }
    scene.decorate(nature::palm(1).scaled(1.5f), around(-62, 64));
    scene.decorate(nature::palm(2).scaled(1.9f), around(66, 66));
    // Five cases at -44 to 44 degrees with their open fronts to the pond. The count matches the
    // seeds that glassCase takes, 0 to 4.
    for (int i = 0; i < 5; ++i) {
        const float bearing = 22.0f * float(i - 2);
        scene.decorate(terrariumBase() + glassCase(i).at(0, TerrariumBaseHeight),
                       Spot(around(bearing, PondRadius + 7)).facing(bearing));
    }
    scene.decorate(nature::bamboo(1).scaled(0.9f), around(-36, 74));
    // One prop holds both lamps, the second being the mirror image of the first across the middle.
    scene.place("PillarL", buildings::lamp(13).at(around(11, PondRadius + 2)).withMirror());
}

void buildOutdoors(Scene& scene, Random& random) {
    for (int i = 0; i < 46; ++i) {
        const Shape tree = i % 3 ? nature::pine(i, theme().trim) : nature::poplar(i);
        // From 135 out, the trees stand well clear of the wall at 98.
        const float reach = random.range(135, 330);
        const Vec3 spot = around(random.range(-PlantedArc, PlantedArc), reach);
        scene.decorate(tree.scaled(random.range(1, 2.1f)), spot);
    }
    scene.decorate(landforms::skyline(landforms::Skyline::Mountains, 181, 600, 260));
    constexpr Color Rain = Color::hex(0xe2f5f0, 0.6f);
    // Drops start at a height of 160 and fall at 62 for 2.6, about 161 in all, so they last just
    // until the ground. The emitters stand 12 beyond the wall.
    for (float bearing : {-60, -30, 0, 30, 60})
        scene.emit({.rate = 90,
                    .prewarm = true,
                    .lifetime = 2.6f,
                    .area = {32, 4, 7},
                    .velocity = {5, -62, 0},
                    .startSize = 0.6f,
                    .endSize = 0.6f,
                    .startColor = Rain,
                    .endColor = Rain},
                   Spot(around(bearing, WallRadius + 12, 160)).facing(bearing));
}

} // namespace

// Centred on the lift's axis, at 22, 47 and so on. Even floors turn to 30 degrees and odd ones to
// -30, so successive terraces don't hang right above each other.
Spot landing(int floor) {
    return Spot(0, FirstFloor + Storey * float(floor), 0).facing(floor % 2 ? -30 : 30);
}

// Keeps the landing's turn, so -z here points back to the lift; the gap in the railing relies on
// that.
Spot terrace(int floor) {
    return landing(floor).moved(0, 0, TerraceDistance);
}

// Hangs from its origin, a leaf every 0.9 on alternating sides, so a length of 3 gives four
// leaves. The last leaf's tip hangs below the given length, and a length of zero gives an empty
// shape.
Shape creeper(float length, int seed) {
    Shape strand;
    float side = seed % 2 ? 1 : -1;
    for (float y = 0; y < length; y += 0.9f, side = -side) {
        const float size = lerp(1.5f, 0.9f, y / length);
        const Vec3 root{0, -y, 0}, tip = root + Vec3{side * 0.7f, -1.1f, side * 0.3f} * size;
        const Vec3 middle = (root + tip) / 2, across = Vec3{0.4f, side * 0.25f, 0.15f} * size;
        const Color color = theme().foliage.shaded(1 + 0.22f * speckle(root, seed));
        // The leaf is drawn twice with its corners in opposite order, so that it has a face to
        // either side.
        strand.addQuad(root, middle + across, tip, middle - across, color);
        strand.addQuad(root, middle - across, tip, middle + across, color);
    }
    return strand;
}

void buildTower(Scene& scene) {
    Random random(181);
    // Under this sky the ironwork throws no shadow, which would only stripe the puzzles.
    Prop& iron = scene.place("interiorWall", ringOf(bayFrame(), Bays)).castsNoShadow();
    // Runs through the middles of thirteen bays, from -90 to 90 degrees.
    for (float bearing = -PlantedArc + BayAngle / 2; bearing < PlantedArc; bearing += BayAngle) {
        scene.decorate(bayGlass(random).yawed(bearing));
        for (int floor = 0; floor < Floors; ++floor) {
            const Spot bay = landing(floor).facing(bearing);
            iron.decorate(balconyBay(), bay);
            // Leaves out the plants where the balcony's inner edge falls within the terrace. That
            // edge is 22 from the terrace's middle in the bay straight behind it and about 29 in
            // the bays next to that.
            if (distance(bay.moved(0, 0, BalconyRadius).position, terrace(floor).position) > TerraceRadius)
                scene.decorate(balconyPlants(random), bay);
        }
    }
    for (int floor = 0; floor < Floors; ++floor) {
        iron.decorate(terraceDeck(), terrace(floor));
        iron.decorate(gangway(), landing(floor));
        scene.decorate(gangwayGlass(), landing(floor));
        scene.decorate(terracePlants(random), terrace(floor));
        scene.attach("Creepers", terraceHangings(random), terrace(floor)).castsNoShadow();
        scene.emit(effects::motes({24, 9, 24}), terrace(floor).moved(0, 12));
    }
    // At bearing 0 the stair rises between the terraces on either side, about 40 from their
    // middles.
    scene.place("stairs", spiralStair(), around(0, BalconyRadius - 6)).castsNoShadow();
    buildGround(scene, random);
    buildOutdoors(scene, random);
}

} // namespace tolvane::glasshouse
