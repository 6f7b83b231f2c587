/*
 * Builds the level's valley: its terrain and planting, the stops along the road and the tunnel to
 * the side garden. buildLevelScene forms the terrain first, because planting and some props take
 * their ground height from it. The builders of the main road each return their View, and zoom
 * spots are then hung on the view from which they are tapped. Objects passed to place carry names
 * that the binding table expects, while decorate adds scenery without one. Functions such as
 * lanternCount and shardHeights supply the numbers that the clues along the way show.
 */
#include "levels/episode6/186/Scene186.h"

#include "scenery/Accent.h"
#include "scenery/world/Weathering.h"

// Tolvane: out of a tunnel and down through a valley in blossom, at sunrise.
namespace tolvane {
namespace {

using namespace solids;
using namespace valley;

// Shared by the terrain and the builders, so that a pad or path lies under what is built there; a
// place changed here moves both.
constexpr Vec3 TunnelMouth{0, 9, 4}, Orchard{-4, 3, 34}, Bench{-14, 2, 54}, Hollow{3, 1, 62}, Shards{23, 0, 92},
    Crossing{0, 0, 88}, SideDoor{-56, 0, 156};
constexpr float SideHeading = -60, SideLength = 30;
constexpr Color Pink = Color::hex(0xf9bcc8), Bluebell = Color::hex(0x9aa4f0), Poppy = Color::hex(0xf0707c);

constexpr Theme sunrise() {
    Theme colors = themes::dawn;
    colors.ground = Color::hex(0x8fbf72);
    colors.path = Color::hex(0xead9a8);
    colors.rock = Color::hex(0x8f8c9c);
    colors.stone = Color::hex(0xeee4cc);
    colors.trim = Color::hex(0x6c9c94);
    colors.panel = Color::hex(0x2f4048);
    colors.foliage = Color::hex(0x5aa564);
    colors.blossom = Color::hex(0xfff4f0);
    colors.crystal = Color::hex(0x9cc4f4);
    colors.zenith = Color::hex(0xa4b8e8);
    colors.horizon = Color::hex(0xffdc90);
    colors.sun = {0.6f, 0.49f, 0.28f};
    colors.skyLight = {0.66f, 0.68f, 0.72f};
    colors.sunDirection = {0.7f, 0.5f, -0.51f};
    colors.fogDensity = 0.0011f;
    return colors;
}

// The terrain's pads and the tunnel's masonry both measure from this spot, so they turn together
// when SideHeading changes.
Spot sideTunnel() {
    return Spot(SideDoor).facing(SideHeading);
}

Terrain formValley() {
    // The garden is built at SideLength + 22 = 52 beyond the door and this pad is centred at 46,
    // so with its 14 it reaches from 32, just past the tunnel's end, to 60, behind the garden's
    // centre.
    const Vec3 grotto = sideTunnel().moved(0, 0, SideLength + 16).position;
    Terrain land({.center = {0, 150}, .radius = 190, .roughness = 2.5f, .hills = 70, .seed = 186});
    land.hill({0, -10}, 70, 9).hill({-75, 70}, 50, 14).hill({90, 130}, 55, 16);
    land.pad(TunnelMouth + Vec3{0, 0, -34}, 16, 56).pad(Bench, 6).pad(Shards, 9).pad({0, 0, 108}, 8);
    land.pad({0, 0, Dais.z}, 15).pad(RingCentre, PoolRadius + 1).pad(Forecourt + Vec3{0, 0, 18}, 16);
    land.pad({LastDoor.x, 0, LastDoor.z}, 24).pad(SideDoor, 12).pad(grotto, 14);
    land.path({{0, 7, 14}, Orchard, {0, Bench.y, 50}, Hollow, Crossing, {0, 0, 128}});
    land.path({{0, 0, 108}, {-19, 0, 136}, sideTunnel().moved(0, 0, -20).position, SideDoor, grotto});
    land.path({{0, 0, 108}, {20, 0, 140}, {40, 0, 180}, Forecourt, {40, 0, 262}});
    land.keepClear({0, 0}, {0, 200}, 12).keepClear({0, 88}, {44, 224}, 8).keepClear({-26, 138}, {0, 200}, 10);
    return land;
}

void plantValley(Scene& scene, const Terrain& land) {
    scene.decorate(land.shape() + land.meadow(0.9f));
    scene.decorate(
        land.woods({blossomTree(1), blossomTree(2, Pink), nature::poplar(3), nature::tree(4), nature::tree(5)}, 42));
    // The seed runs on through both loops: the flowers get 1 to 4 and the single trees 5 to 8, so
    // none repeats and the trees alternate between blossom and pink.
    int seed = 0;
    for (Color petals : {theme().blossom, Pink, Bluebell, Poppy}) {
        ++seed;
        scene.decorate(land.scatter({nature::flowers(seed, petals)},
                                    {.count = 55, .center = {0, 85}, .radius = 70, .clearance = 0.5f, .seed = seed}));
    }
    constexpr Vec2 Blossoming[] = {{-27, 66}, {27, 46}, {-36, 104}, {44, 118}};
    for (Vec2 at : Blossoming) {
        ++seed;
        scene.decorate(blossomTree(seed, seed % 2 ? theme().blossom : Pink), land.at(at.x, at.y));
    }
    scene.emit(effects::flakes(70, theme().blossom), {0, 42, 70});
    scene.emit(effects::motes({60, 12, 70}), {10, 14, 190});
}

/// The cliffs that keep the wind out. They also stop a beam that has missed its crystal.
void encloseValley(Scene& scene) {
    for (int side = 0; side < 2; ++side) {
        const float outwards = side == 0 ? -1 : 1;
        scene
            .place(numbered("BigCliff2Collider", side), landforms::cliff(230, 85, 3 + side),
                   Spot(112 * outwards, -3, 262).facing(58 * outwards))
            .touch({230, 70, 2}, {0, 35, 22})
            .castsNoShadow();
    }
    scene.decorate(landforms::cliff(150, 58, 7) + landforms::waterfall(11, 56).at(-32, 56, 4), {0, -2, 345});
    scene.emit(effects::spray(14), {-32, 3, 343});
    scene.decorate(landforms::skyline(landforms::Skyline::SnowyMountains, 186, 720, 230), {0, 0, 150});
}

Shape crag(Vec3 size, int seed) {
    const Shape rock = roughened(taperedBlock(size, 0.86f, theme().rock, 2.5f), {1, 1.2f, 1}, seed);
    return capped(mottled(layered(rock, 5, seed)), theme().ground, size.y * 0.7f);
}

/// A paved barrel vault along z, whose arch springs from walls of this height.
Shape vault(float radius, float walls, float length) {
    constexpr float Course = 5, Thickness = 3.5f;
    constexpr int Stones = 9;
    Shape tunnel = buildings::paving(2 * radius, length).at(0, 0, length / 2);
    for (float z = 0; z < length; z += Course) {
        // The first and last courses have the stone colour and stand 0.5 further in than the rest,
        // which makes a rim at each mouth. A length that is no multiple of Course would push the
        // last one beyond the paving; 60 and 30 give 12 and 6 whole courses.
        const bool outermost = z == 0 || z + Course >= length;
        const Color color = outermost ? theme().stone : theme().rock;
        const float inner = radius + (outermost ? 0 : 0.5f), outer = inner + Thickness, half = 90.0f / Stones;
        const Shape stone =
            plate({onCircle(inner, -half), onCircle(inner, half), onCircle(outer, half), onCircle(outer, -half)},
                  Course, color, 0.25f);
        // Each stone covers 2 * half = 20 degrees, and the nine are rolled to -80, -60 and so on
        // up to 80, which closes the half circle from -90 to 90.
        for (int i = 0; i < Stones; ++i)
            tunnel += stone.rolled(half * float(2 * i + 1 - Stones)).at(0, walls, z + Course);
        const Shape ashlar =
            box({Thickness, walls / 3, Course}, color, 0.25f).at(inner + Thickness / 2, 0, z + Course / 2);
        tunnel += rowOf(ashlar, 3, {0, walls / 6, 0}, {0, walls * 5 / 6, 0}).withMirror();
    }
    return mottled(tunnel);
}

/// It hangs from the origin, and flowers at every other knot.
Shape creeper(int knots) {
    Shape strand;
    for (int i = 0; i < knots; ++i) {
        const Vec3 knot{i % 2 ? 0.4f : -0.4f, -1.5f * float(i), -0.2f * float(i)};
        // The balls shrink by 0.09 a knot, so 15 knots is the most that keeps each radius above
        // zero; the longest strand used here has 8.
        strand += ball(1.35f - 0.09f * float(i), theme().foliage, 0).at(knot);
        if (i % 2) strand += ball(0.5f, shining(Pink), 0).at(knot + Vec3{-0.4f, 0, -1});
    }
    return mottled(strand);
}

Shape milestone(int sight) {
    const Shape stone =
        plate({{-1.9f, 0}, {1.9f, 0}, {1.9f, 3.6f}, {1, 4.6f}, {-1, 4.6f}, {-1.9f, 3.6f}}, 1.3f, theme().stone, 0.2f);
    return stone.at(0, -0.4f, 1.3f) + clues::plaque(sightSign(sight).scaled(1.25f), 0.3f).at(0, 2.4f);
}

void leaveNote(Scene& scene, const View& view, int number, const Spot& spot) {
    // The number completes a name that the bindings list without a parent, which holds for note1
    // to note4; note5 and note6 belong to stands.
    scene.place(numbered("note", number), props::note(), spot.seenFrom(view.eye()).tilted(14)).from(view);
}

View& buildWayIn(Scene& scene) {
    constexpr float Radius = 10, Walls = 15, Length = 60;
    const Spot mouth = TunnelMouth;
    scene.decorate(vault(Radius, Walls, Length).at(0, 0, -Length) + buildings::stairs(14, 2, 5).yawed(180).at(0, -2, 5),
                   mouth);
    for (int i = 0; i < lanternCount(); ++i) {
        // The hook is the height of the arch above this x: at x = 6 it is 15 + sqrt(100 - 36) =
        // 23, so the rod reaches into the stone at 23.3. An x beyond the radius would take the
        // root of a negative number.
        const float x = gridCell(i, lanternCount(), 1, {4, 0}).x, hook = Walls + std::sqrt(Radius * Radius - x * x);
        scene.decorate(buildings::lantern().scaled(0.8f).at(0, hook - 4.6f) +
                           rod({0, hook - 2, 0}, {0, hook + 0.3f, 0}, 0.07f, theme().metal),
                       mouth.moved(x, 0, -2));
    }
    View& view = scene.view("camMain", mouth.moved(0, 0, -24).position, RingCentre + Vec3{0, 18, 0});
    scene.decorate(milestone(0), mouth.moved(-6, 0, -2.5f).yawed(-12));
    scene.decorate(props::pedestal(2.6f, 1.3f), mouth.moved(6.6f, 0, -3));
    leaveNote(scene, view, 1, mouth.moved(6.6f, 3.8f, -3));
    return view;
}

Shape teacup() {
    const Color china = Color::white, glaze = Color::hex(0x4f86c8);
    return prism(12, 0.95f, 0.12f, glaze, 0) +
           lathe(12, {{0.35f, 0.1f}, {0.62f, 0.5f}, {0.72f, 1.2f}, {0.62f, 1.2f}, {0.6f, 1}}, china) +
           prism(12, 0.62f, 0.05f, theme().wood, 0).at(0, 1) +
           tube({{0.66f, 1, 0}, {1.1f, 0.95f, 0}, {1.05f, 0.55f, 0}, {0.55f, 0.4f, 0}}, 0.08f, china, 4);
}

/// Like every bench on the road, it faces the way that one has come.
View& buildBench(Scene& scene, const Terrain& land) {
    // Seat follows Size, so the cups and the note stay on the seat when the bench is scaled: here
    // 3.4 * 1.15 = 3.91.
    constexpr float Size = 1.15f, Seat = 3.4f * Size;
    View& view = scene.view("camFlowers", Orchard + Vec3{-2, 0, -3}, Bench + Vec3{0, 9, 22});
    const Spot bench = Spot(Bench).facing(-22);
    scene.decorate(buildings::bench().scaled(Size), bench);
    for (int i = 0; i < cupCount(); ++i) {
        const Spot cup = bench.moved(1.6f + gridCell(i, cupCount(), 1, {3, 0}).x, Seat, -0.4f);
        scene.decorate(teacup().scaled(1.2f), cup);
        scene.emit(effects::steam(0.7f), cup.moved(0, 1.5f));
    }
    leaveNote(scene, view, 2, bench.moved(-3.6f, Seat + 1.15f, 0.4f));
    scene.decorate(milestone(1).scaled(0.85f), bench.moved(1.5f, 0, -4.6f).tilted(12));
    int seed = 0;
    for (float x : {-8.0f, -5.5f, -2.0f, 1.5f, 5.0f}) {
        const Vec3 at = bench.moved(x, 0, x < -7 ? 0 : 4.5f).position;
        ++seed;
        scene.decorate(nature::flower(seed, seed % 2 ? Poppy : Bluebell).scaled(1.7f), land.at(at.x, at.z));
    }
    return view;
}

View& buildShards(Scene& scene) {
    View& view = scene.view("camCrystals", Hollow + Vec3{3, 0, -2}, Shards + Vec3{-7, 11, 0});
    // Turned towards the eye, so that the row stands across the view and its heights can be read
    // from one side to the other.
    const Spot bed = Spot(Shards).seenFrom(view.eye());
    const std::span<const int> heights = shardHeights();
    for (int i = 0; i < int(heights.size()); ++i) {
        // The row is centred on index 2, so five shards lie from -6.6 to 6.6. The bindings name
        // CrystalShard0 to CrystalShard4, so the number of heights has to stay at five.
        const Spot foot = bed.moved(3.3f * float(i - 2), 0).yawed(23 * float(i));
        scene.place(numbered("CrystalShard", i), nature::crystal(1.55f, 2.5f + 3.6f * float(heights[i])), foot);
        scene.decorate(nature::rock(i + 1).scaled({0.55f, 0.3f, 0.6f}), foot);
    }
    scene.emit(effects::motes({9, 8, 4}, Energy), bed.moved(0, 10));
    scene.decorate(milestone(2), bed.moved(-2.5f, 0, -12));
    scene.decorate(nature::rock(9).scaled(0.4f), bed.moved(2.5f, 0, -9));
    leaveNote(scene, view, 3, bed.moved(2.5f, 2.9f, -10.2f));
    return view;
}

View& buildCrossing(Scene& scene) {
    View& view = scene.view("camCross", Crossing, RingCentre + Vec3{0, 13, 0});
    const Spot stone = Crossing + Vec3{0, 0, 22};
    scene.decorate(buildings::roundPaving(9) + taperedBlock({5.4f, 3.2f, 2.6f}, 0.85f, theme().stone) +
                       clues::plaque(lastMark().scaled({3.2f, 3.2f, 1}), 0.6f).tilted(35).at(0, 3.5f, -1.1f) +
                       milestone(3).scaled(0.85f).at(-5.6f, 0) + props::pedestal(1.8f, 1.2f).at(5, 0),
                   stone);
    leaveNote(scene, view, 4, stone.moved(5, 3));
    return view;
}

/// A lock gate that is pushed down, and behind it a passage through the rock to a hidden garden.
void buildSideTunnel(Scene& scene, View& cross) {
    constexpr float Radius = 6.5f, Walls = 11, Height = Radius + Walls;
    const Spot mouth = sideTunnel();
    scene.decorate(vault(Radius, Walls, SideLength), mouth);
    scene.decorate(crag({22, 28, 28}, 1).at(-19, -2, 16) + crag({22, 29, 28}, 2).at(19, -2, 16) +
                       crag({34, 8, 26}, 3).at(0, Height + 1, 15.5f) + landforms::cliff(46, 20, 5).at(0, 25, 9) +
                       blossomTree(8, Pink).scaled(0.6f).at(7, 25, 6) + nature::bush(1).at(-13, 0, -1) +
                       nature::bush(2).at(13, 0, -1) + nature::bush(3).at(-6, 26, 5),
                   mouth);

    // Strands grow longer away from the middle: at x = -2 there are 3 knots, at -11.5 there are 8.
    // Those within 5.5 of the centre end above the opening's top of 17.5 and leave the gate in
    // view.
    for (float x : {-11.5f, -9.0f, -5.5f, -2.0f, 3.0f, 8.0f, 10.5f})
        scene.decorate(creeper(2 + int(std::abs(x) * 0.6f)), mouth.moved(x, 26, 1.6f));

    View& view = scene.view("camI1Door", mouth.moved(0, 0, -26).position, mouth.moved(0, 12).position);
    cross.zoom("zoomI1Door", {-17, 0, 134});
    Shape gate;
    for (int plank = 0; plank < 7; ++plank)
        gate += block({1.95f, Height + 0.5f, 1}, theme().wood.shaded(plank % 2 ? 1.2f : 1.08f))
                    .at(2.0f * float(plank - 3), 0);
    gate += rowOf(box({14, 0.9f, 1.4f}, theme().panel), 2, {0, 2.5f, 0}, {0, 15, 0}) +
            rowOf(glyphs::chevron().rolled(180).scaled(2.2f), 2, {0, 6.4f, -0.5f}, {0, 8.4f, -0.5f});
    Prop& door = scene.place("DoorTunnelFooter", block({14, 0.6f, 3}, theme().metal), mouth.moved(0, 0, 2))
                     .from(view)
                     .place("DoorTunnel", touchable(gate));
    // The finger meets the handle, but onDrag asks DoorTunnel, so the handle's touches are passed
    // on.
    door.place("HandleTunnel", touchable(props::handle({0, -1}, {2.6f, 1}).shape.scaled(1.9f)), {0, 12, -0.5f})
        .forwardsTo("DoorTunnel");
    // The gate is 18 high and sinks by 17.7, so its top stops 0.3 above where its foot stood.
    // DoorDrag is the factor that onDrag uses and the point is the handle's own position, so these
    // must change together.
    door.slidesThenRuns({0, 0.3f - Height - 0.5f, 0}, door.fingerTravel(Level186::DoorDrag, {0, 12, -0.5f}));

    const Spot garden = mouth.moved(0, 0, SideLength + 22);
    buildSymbolStand(scene, garden);
    view.zoom("zoomI1", mouth.moved(0, 0, 14).position);
    // The camera passes the mouth, the middle and the far end, at 0, 15 and 30 along the tunnel;
    // the numbers match viaI1_0 to viaI1_2.
    for (int i = 0; i < 3; ++i) scene.via("zoomI1", i, mouth.moved(0, 11.5f, SideLength / 2 * float(i)));
    scene.decorate(blossomTree(11).scaled(0.75f).at(-9, 0, 16) + blossomTree(12, Pink).at(15, 0, 26) +
                       nature::bush(4).at(-10, 0, 3) + nature::bush(5).at(10, 0, 3),
                   garden);
}

} // namespace

Shape valley::blossomTree(int seed, Color petals) {
    const Color shade = petals * Color::hex(0xecc4c8);
    // White foliage lets the loop tell leaf from wood, by comparing the blue of a face's first
    // corner with the red of the wood colour. The sprays gather in their own shape, because adding
    // them to the tree would change the triangles that the loop is going through.
    Shape tree = nature::tree(seed, Color::white), sprays;
    for (Shape::Triangle& face : tree.triangles()) {
        const bool isWood = face.colors[0].toColor().b < theme().wood.r;
        if (isWood) continue;
        const auto& [a, b, c] = face.corners;
        const Vec3 outwards = normalized(cross(b - a, c - a));
        const float chance = speckle(a + b + c, seed);
        // A face side-on to the sun gets a weight of 0.55 and one turned right away gets 0, which
        // leaves the shade colour, before the speckle adds a tenth of chance.
        const Color color = lerp(shade, petals, 0.55f + 0.55f * dot(outwards, theme().sunDirection) + 0.1f * chance);
        face.surface = Surface::Shining;
        for (Color32& corner : face.colors) corner = Color32::from(color);
        if (chance > 0.55f)
            sprays += cone(5, 0.8f, 0, 0.6f, shining(lerp(color, chance > 0.75f ? Poppy : Color::white, 0.45f)))
                          .turned(Quat::fromTo(Vec3::up, outwards))
                          .at((a + b + c) / 3);
    }
    return tree + sprays;
}

template <>
void buildLevelScene<186>() {
    Scene scene(186, Level186::bindings, Level186::zooms, sunrise());
    const Terrain land = formValley();
    plantValley(scene, land);
    encloseValley(scene);

    View& tunnel = buildWayIn(scene);
    View& bench = buildBench(scene, land);
    View& shards = buildShards(scene);
    View& cross = buildCrossing(scene);
    // A zoom spot belongs to the view before the one it leads to, so the views are built first:
    // the way runs from camMain to camFlowers, camCrystals and camCross.
    tunnel.zoom("zoomFlowers", Orchard + Vec3{2, -1, 8});
    bench.zoom("zoomCrystals", land.at(-1, 70));
    shards.zoom("zoomCross", Crossing + Vec3{8, 0, 6});

    buildSideTunnel(scene, cross);
    buildRing(scene, cross);
    buildLastDoor(scene, cross);
    // A solved puzzle's controls change nothing once what it opens has begun to open.
    accentSpentOnceOpened(scene, {{"I1Handle0", "I1Handle1"}}, Level186::BigCrystalPillar);
    accentSpentOnceOpened(scene, {{"I2Pillar", "I2Rotator"}}, Level186::pedestalLGround);
    scene.finish();
}

} // namespace tolvane
