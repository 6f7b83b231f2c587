/*
 * Builds the scenery round the puzzles: the salt flat with its roads, brine pans, heaps and
 * plants, the workshops, the giant key, and the keyhole gate with its door. Most functions return
 * bare shapes, while buildWorkshop and buildFlat put theirs into the scene. Gate and door take
 * their outlines from the same keyholeEdge, so a change to the keyhole constants reaches both. In
 * buildFlat, roads and pans must reserve their ground before the plants are scattered.
 */
#include "levels/episode6/190/Scene190.h"

// The salt flat, and the buildings of the works.
namespace tolvane::scene190 {
namespace {

using namespace solids;

constexpr Vec2 FlatCentre{25, 125};
constexpr float FlatRadius = 250;
// The opening follows a circle down to KeyholeWaist, in degrees from the top, then a straight
// flank to the foot. The waist lies at about x = 3.69, y = 10.77, and the flank ends at x = 6 on
// the ground.
constexpr float KeyholeCentre = 15.5f, KeyholeRadius = 6, KeyholeWaist = 142, KeyholeFoot = 6;
constexpr Color Brine = Color::hex(0x3f8fe0), Glasswort = Color::hex(0xc4586a);

/// The right edge of the keyhole, from its top to the ground, this far outside the opening.
Outline keyholeEdge(float margin) {
    Outline edge;
    // A wider margin also ends the arc sooner, by 4 degrees a unit, so that the waist moves
    // outwards with the rest: margin 1.2 gives radius 7.2 and 137.2 degrees, hence x = 4.89
    // instead of 3.69.
    for (int i = 0; i <= 10; ++i)
        edge.push_back(Vec2{0, KeyholeCentre} +
                       onCircle(KeyholeRadius + margin, (KeyholeWaist - 4 * margin) * float(i) / 10));
    edge.push_back({KeyholeFoot + margin, 0});
    return edge;
}

/// The ridges along which the dried salt has broken into rough hexagons.
Shape saltCrust() {
    constexpr float Side = 5.5f, Width = 0.32f, Height = 0.16f;
    constexpr int Reach = 32;
    const auto corner = [](Vec2 exact) {
        // The shift depends on the exact position, so a corner shared by several cells moves alike
        // for each of them and the ridges still meet.
        const Vec2 at = exact + FlatCentre + Vec2{noise(exact / 4, 1), noise(exact / 4, 2)} * 2;
        return Vec3{at.x, 0, at.y};
    };
    Shape crust;
    for (int row = -Reach; row <= Reach; ++row) {
        for (int column = -Reach; column <= Reach; ++column) {
            // For negative odd rows row % 2 is -1, which still counts as true, so the half-cell
            // offset holds on both sides of the centre.
            const Vec2 cell{(float(column) + (row % 2 ? 0.5f : 0)) * Side * std::sqrt(3.0f), float(row) * Side * 1.5f};
            // Cells stop at 212.5, short of the land's edge at 250. Reach has to cover that: 32
            // rows of 8.25 come to 264.
            if (length(cell) > FlatRadius * 0.85f) continue;
            // Three sides per cell are enough, as the opposite three belong to its neighbours;
            // drawing six would double the ridges.
            for (float angle : {0, 60, 120}) {
                const Vec3 from = corner(cell + onCircle(Side, angle)), to = corner(cell + onCircle(Side, angle + 60));
                const Vec3 aside = normalized(cross(Vec3::up, to - from)) * Width, up = Vec3::up * Height;
                crust.addQuad(from - aside, to - aside, to + up, from + up, Color::white);
                crust.addQuad(from + up, to + up, to + aside, from + aside, Color::white);
            }
        }
    }
    return crust;
}

/// Blue tiles between copper strips.
Shape road(Vec3 from, Vec3 to) {
    constexpr float Pitch = 3.2f;
    const float way = distance(from, to);
    // Rounding down and then stretching the rows fills the way exactly: 10 units give 3 rows of
    // 3.33. Under 3.2 units there are no rows, so the loop and its division by rows are skipped
    // and just the bed and strips remain.
    const int rows = int(way / Pitch);
    Shape tiles = block({0.35f, 0.26f, way}, Copper, 0).at(3.4f, 0, way / 2).withMirror() +
                  plate(6.6f, way, 0.18f, Salt, 0).laidFlat().at(0, 0, way / 2);
    for (int i = 0; i < 2 * rows; ++i) {
        const Vec2 at = gridCell(i, 2, rows, {Pitch, way / float(rows)});
        const Color glaze = lerp(Cobalt, Salt, 0.55f + 0.14f * speckle({at.x, at.y, way}, 3));
        tiles +=
            plate(Pitch - 0.15f, way / float(rows) - 0.15f, 0.23f, glaze, 0).laidFlat().at(at.x, 0, at.y + way / 2);
    }
    return tiles.at(Spot(from).lookingAt(to));
}

Shape saltHeap(float radius, int seed) {
    return mottled(roughened(cone(11, radius, radius * 0.06f, radius * 0.85f, Color::white),
                             Vec3{1, 0.2f, 1} * (radius * 0.06f), seed))
        .at(0, -0.3f);
}

/// On one leg, looking to the right.
Shape flamingo() {
    constexpr Color Pink = Color::hex(0xf58fa0);
    return rod({}, {0, 3.8f, 0}, 0.09f, Glasswort, 4) +
           tube({{0, 3.8f, 0}, {-0.9f, 2.6f, 0}, {0.1f, 2.2f, 0}}, 0.08f, Glasswort, 4) +
           ball(1, Pink, 0).scaled({1.7f, 0.9f, 0.9f}).rolled(-15).at(0, 4.4f) +
           tube({{1.1f, 4.7f, 0}, {1.8f, 5.5f, 0}, {1.2f, 6.7f, 0}, {1.4f, 7.6f, 0}, {2, 7.7f, 0}}, 0.24f, Pink, 4) +
           rod({2, 7.7f, 0}, {2.5f, 7, 0}, 0.15f, theme().panel, 4);
}

/// Brine that dries between low kerbs, with birds in it and the raked salt heaped along one side.
Shape saltPan(float width, float depth, Color brine) {
    return (plate(width, depth, 0.3f, shining(brine), 0) + rim(rectangle(width + 1, depth + 1), 1, 0.7f, Salt))
               .laidFlat() +
           rowOf(saltHeap(2.8f, 1), int(width / 7), {3 - width / 2, 0, depth / 2 + 4},
                 {width / 2 - 3, 0, depth / 2 + 4}) +
           strewn({flamingo()}, int(depth / 4), 1, depth / 2 - 1, int(width));
}

} // namespace

Shape gear(float radius, float depth, Color color) {
    // A radius of 4.4 gives 8 + 6 = 14 teeth. Their roots at 0.82 of the radius lie inside the
    // ring's edge at 0.86, so no gap shows.
    const int teeth = 8 + int(radius * 1.5f);
    const float pitch = 2 * Pi * radius / float(teeth);
    Shape shape =
        ring(radius * 0.6f, radius * 0.86f, depth, color, 2 * teeth) + disc(radius * 0.22f, depth * 1.2f, color, 8);
    const Outline tooth{{-pitch * 0.28f, radius * 0.82f},
                        {pitch * 0.28f, radius * 0.82f},
                        {pitch * 0.15f, radius},
                        {-pitch * 0.15f, radius}};
    for (int i = 0; i < teeth; ++i)
        shape += plate(tooth, depth * 0.95f, color, 0).rolled(360.0f * float(i) / float(teeth));
    for (float angle : {45, 135}) shape += plate(radius * 0.16f, radius * 1.3f, depth * 0.8f, color, 0).rolled(angle);
    return shape;
}

Shape keyholeGate() {
    constexpr float Radius = 10, Shoulder = 16.5f, Depth = 3;
    // The half wall runs down the opening, out along the ground and back over the shoulder to the
    // top, which is why the arc below counts down from 90 degrees to 0.
    Outline half = keyholeEdge(0.3f), lining = keyholeEdge(0);
    half.push_back({Radius + 0.8f, 0});
    for (int i = 8; i >= 0; --i) half.push_back(Vec2{0, Shoulder} + onCircle(Radius, 90.0f * float(i) / 8));
    const Outline outer = keyholeEdge(1.2f);
    // The outer edge is added backwards so that both edges close into a band; in forward order the
    // outline would cross itself.
    lining.insert(lining.end(), outer.rbegin(), outer.rend());
    const Shape side = plate(half, Depth, Salt, 0).at(0, 0, Depth / 2) +
                       plate(lining, Depth + 0.6f, Cobalt, 0).at(0, 0, Depth / 2 + 0.3f) +
                       block({4, 2, Depth + 1.2f}, Cobalt).at(9.4f, 0);
    return side.withMirror() +
           ring(Radius - 0.3f, Radius + 0.5f, Depth + 0.8f, Copper, 32, -90, 90).at(0, Shoulder, Depth / 2 + 0.4f);
}

Shape keyholeDoor() {
    // Margin 0.15 lies between the lining's opening at 0 and the wall's cut at 0.3, so the rim of
    // the door is hidden in the lining.
    Outline half = keyholeEdge(0.15f);
    half.push_back({0, 0});
    return plate(half, 1, Copper, 0).at(0, 0, 0.5f).withMirror() +
           gear(4.4f, 0.3f, Copper.shaded(0.75f)).at(0, KeyholeCentre, -0.5f) +
           rowOf(plate(0.35f, 9, 0.2f, Copper.shaded(0.75f), 0), 3, {-2, 5.4f, -0.5f}, {2, 5.4f, -0.5f});
}

void buildWorkshop(Place& place, const Spot& spot, int bays, const Shape& emblem) {
    constexpr float Bay = 14, Height = 24, Depth = 22, Tooth = 8;
    const float width = Bay * float(bays);
    Shape bay = plate({{-Bay / 2, 0}, {Bay / 2, 0}, {Bay / 2, Tooth}}, Depth, Salt, 0).at(0, Height, Depth);
    bay += stroke({{-Bay / 2, 0.3f}, {Bay / 2 + 0.6f, Tooth + 0.6f}}, 0.9f, Depth + 2, Copper).at(0, Height, Depth + 1);
    bay += block({0.3f, Tooth - 2, Depth - 2}, Cobalt, 0).at(Bay / 2, Height + 1, Depth / 2);
    bay += plate(6, 9, 0.2f, Cobalt, 0).at(0, 11) + ring(0, 3, 0.2f, Cobalt, 16, -90, 90).at(0, 15.5f);
    bay += plate(0.3f, 12, 0.3f, Salt, 0).at(0, 12.5f) +
           rowOf(plate(6, 0.3f, 0.32f, Salt, 0), 3, {0, 9.5f, 0}, {0, 15.5f, 0});

    Shape hall = (block({width, Height, Depth}, Salt) + block({width + 0.8f, 3, Depth + 0.8f}, Cobalt) +
                  block({width + 0.6f, 0.9f, Depth + 0.6f}, Cobalt).at(0, Height - 2.5f))
                     .at(0, 0, Depth / 2);
    // Bays are centred on the hall: 3 of them are 42 wide, with centres at -14, 0 and 14 and
    // pillars on their borders at -21, -7, 7 and 21.
    hall += rowOf(bay, bays, {(Bay - width) / 2, 0, 0}, {(width - Bay) / 2, 0, 0});
    hall += rowOf(block({1.6f, Height - 2.5f, 1.4f}, Salt), bays + 1, {-width / 2, 0, 0}, {width / 2, 0, 0});
    hall += (disc(5.4f, 1, Copper, 24) + disc(4.7f, 1.2f, Cobalt, 24) + emblem.scaled(3.6f).at(0, 0, -1.2f))
                .at(0, Height + 2, -1);

    // This is measured from the hall's own origin, so the steam has to add it to spot. With 3 bays
    // the chimney stands at x = 7. The steam starts 27 above the roof line, just over the copper
    // cap that ends at 26.9.
    const Vec3 chimney{width / 2 - Bay, Height, Depth * 0.7f};
    hall += (cone(10, 2.8f, 1.9f, 26, Salt) + prism(10, 2.4f, 2, Cobalt).at(0, 19) +
             prism(10, 2.4f, 1.4f, Copper).at(0, 25.5f))
                .at(chimney);
    place.decorate(hall, spot);
    place.emit(effects::steam(4), spot.moved(chimney.x, chimney.y + 27, chimney.z));
}

// It stands on its tip, with the teeth to the left.
Shape giantKey() {
    constexpr float Shaft = 4.6f, Neck = 98, Bow = 21;
    Shape key = prism(12, 9, 3, Cobalt) + prism(12, Shaft, Neck + 3, Copper);
    for (float y : {20.0f, 72.0f, 84.0f, 91.0f})
        key += prism(12, Shaft + (y > 80 ? 2.4f : 0.8f), 3, y > 80 ? Salt : Cobalt).at(0, y);
    const Outline bit{{0, 27},   {-25, 27}, {-25, 36}, {-15, 36}, {-15, 42}, {-21, 42},
                      {-21, 50}, {-12, 50}, {-12, 56}, {-25, 56}, {-25, 65}, {0, 65}};
    Shape front = plate(bit, 2.2f, Copper, 0.6f) + rowOf(plate(1.2f, 32, 2.5f, Cobalt), 2, {-7, 46, 0}, {-9.5f, 46, 0});
    for (float y : {31.5f, 60.5f}) front += rowOf(plate(polygon(4, 1.5f), 2.7f, Salt), 2, {-21, y, 0}, {-15, y, 0});
    Shape bow = ring(Bow - 7.5f, Bow, 3.4f, Copper, 32) + ring(Bow - 8.3f, Bow - 6, 4, Cobalt, 32);
    // Each stud is first put at the top of the ring, then swung round the centre in steps of 30
    // degrees, so at() has to come before rolled().
    for (int stud = 0; stud < 12; ++stud)
        bow += plate(polygon(4, 1.7f), 4, Salt).at(0, Bow - 3).rolled(30.0f * float(stud));
    front += bow.at(0, Neck + Bow - 1);
    // The parts in front grow towards negative z, so a copy mirrored in z makes the back of the
    // key.
    return key + front + front.scaled({1, 1, -1});
}

void buildFlat(Scene& scene, const std::vector<std::vector<Vec3>>& roads) {
    Terrain land({.center = FlatCentre, .radius = FlatRadius, .roughness = 0, .hills = 0, .seed = 190});
    scene.place("Plane", land.shape() + saltCrust()).castsNoShadow();
    for (const std::vector<Vec3>& points : roads) {
        for (std::size_t i = 1; i < points.size(); ++i) {
            scene.decorate(road(points[i - 1], points[i]));
            land.keepClear({points[i - 1].x, points[i - 1].z}, {points[i].x, points[i].z}, 5);
        }
    }

    const struct {
        Spot spot;
        float width, depth, dried;
    } pans[] = {
        {Spot(-1, 0, 20).facing(103), 26, 12, 0},      {Spot(-66, 0, 12).facing(0), 30, 22, 0.3f},
        {Spot(-52, 0, 84).facing(-70), 36, 24, 0.1f},  {Spot(54, 0, 84).facing(70), 36, 24, 0.35f},
        {Spot(-19, 0, 156).facing(-90), 24, 13, 0.2f}, {Spot(19, 0, 156).facing(90), 26, 13, 0},
        {Spot(18, 0, 264).facing(0), 56, 30, 0.2f},
    };
    for (const auto& [spot, width, depth, dried] : pans) {
        scene.decorate(saltPan(width, depth, lerp(Brine, Energy, dried)), spot);
        // The segment is one unit long, so it reserves nearly a circle round the pan, with radius
        // 20 for a width of 36.
        land.keepClear({spot.position.x, spot.position.z}, {spot.position.x, spot.position.z + 1}, width / 2 + 2);
    }
    // The middle number is the radius of the heap, not its height, and x doubles as the seed for
    // its roughness.
    const Vec3 heaps[] = {{-110, 22, 120}, {-128, 15, 92}, {62, 20, 300},  {92, 28, 318},
                          {-50, 24, 330},  {120, 18, 70},  {250, 26, 150}, {262, 18, 226}};
    for (const Vec3& heap : heaps) scene.decorate(saltHeap(heap.y, int(heap.x)), {heap.x, 0, heap.z});

    // This has to follow the loops above: plants scattered earlier could land on roads and pans
    // whose ground was not yet reserved.
    scene.decorate(
        land.scatter({nature::grass(1, Glasswort), nature::grass(2, Glasswort), nature::grass(5, theme().foliage),
                      nature::agave(3).scaled(0.45f), nature::pebble(4, Salt)},
                     {.count = 750, .clearance = 0}));
    scene.decorate(landforms::skyline(landforms::Skyline::Mountains, 190, 900, 130), {FlatCentre.x, 0, FlatCentre.y});
}

} // namespace tolvane::scene190
