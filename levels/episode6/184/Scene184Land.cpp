/*
 * Builds the scene's fixed outdoors and offers the road as a coordinate system: road(z) turns a
 * distance along the z axis into a spot on the road's middle, facing along it. The asphalt, the
 * levelled ground beneath it, the tree belts, the fallen leaves and the leaf emitters take their
 * places from it, so a change to the bends moves them together. The other pads, the framing trees
 * and the cliffs have coordinates of their own and do not follow. buildLand shapes the terrain
 * first, because the woods and the meadow are then laid out on that same terrain.
 */
#include "engine/math/Functions.h"
#include "engine/math/Random.h"
#include "levels/episode6/184/Scene184.h"

// The road, the autumn woods on both sides of it, and the river's canyon.
namespace tolvane::scene184 {
namespace {

using namespace solids;

constexpr float RoadStart = -88, RoadEnd = 552, RoadTop = 0.14f, RiverLevel = -52;
constexpr float CanyonZ = (NearRim + FarRim) / 2;

// Starts from the first bend's x and adds the change of each later stretch, eased: a stretch
// behind z counts in full, one still ahead counts nothing. At z = 35, halfway from 14 to 56, that
// is 10 - 10 + 0 + 9 * 0.5 = 4.5. Bends must stay sorted by z; past the last one the road runs
// straight on at x = 0.
float roadX(float z) {
    constexpr struct {
        float z, x;
    } Bends[] = {{RoadStart, 10}, {-30, 0}, {14, 0}, {56, 9}, {122, -20}, {202, -20}, {268, 16}, {478, 16}, {532, 0}};
    float x = Bends[0].x;
    for (std::size_t i = 1; i < std::size(Bends); ++i)
        x += (Bends[i].x - Bends[i - 1].x) * smoothStep(0, 1, inverseLerp(Bends[i - 1].z, Bends[i].z, z));
    return x;
}

/// A strip along the road, between two distances to the right of its middle.
Shape lane(float from, float to, float left, float right, float height, Color color) {
    Shape strip;
    // Both ends come from road(), so strips that share a z meet edge to edge, even in a bend.
    strip.addQuad(road(from) * Vec3{left, height, 0}, road(to) * Vec3{left, height, 0},
                  road(to) * Vec3{right, height, 0}, road(from) * Vec3{right, height, 0}, color);
    return strip;
}

Shape roadway() {
    constexpr float Step = 4, Edge = RoadHalfWidth - 0.9f;
    const Shape marker = block({0.6f, 4, 0.6f}, theme().ink, 0) + box({0.66f, 0.7f, 0.66f}, Maple, 0).at(0, 3.1f);
    Shape shape = disc(17, RoadTop - 0.04f, Asphalt, 24).laidFlat().at(road(RoadEnd + 4));
    for (int i = 0; RoadStart + Step * float(i) < RoadEnd; ++i) {
        const float z = RoadStart + Step * float(i), next = z + Step;
        // Only pieces wholly between the rims are left out. One that straddles a rim is laid, so
        // the asphalt does not stop short of the edge.
        if (z >= NearRim && next <= FarRim) continue;
        // The layers lie at 0.05, 0.14 and 0.19, since surfaces at one height would flicker
        // through each other.
        shape +=
            lane(z, next, -RoadHalfWidth - 1.6f, RoadHalfWidth + 1.6f, 0.05f, theme().path) +
            lane(z, next, -RoadHalfWidth, RoadHalfWidth, RoadTop, Asphalt.shaded(1 + 0.025f * speckle({z, 0, 0}, 1)));
        for (float x : {-Edge, Edge}) shape += lane(z, next, x - 0.18f, x + 0.18f, RoadTop + 0.05f, theme().ink);
        // One piece in three, drawn out by 1, gives a dash of 5 in every 12 units.
        if (i % 3 == 0) shape += lane(z, next + 1, -0.25f, 0.25f, RoadTop + 0.05f, Mustard);
        // Tested every 20 units, so posts stand only where the road shifts by more than 0.5 within
        // 4. Mirroring comes before the move to road(z), which sets the pair about the road's
        // middle and not the world's.
        if (i % 5 == 0 && std::abs(roadX(next) - roadX(z)) > 0.5f && z > 30)
            shape += marker.at(RoadHalfWidth + 2.4f, 0).withMirror().at(road(z));
    }
    return shape;
}

Terrain formLand() {
    Terrain land({.center = {0, 280}, .radius = 370, .roughness = 0, .hills = 70, .seed = 184});
    for (float z = RoadStart; z < RoadEnd + 110; z += 20) {
        const Vec3 at = road(z).position;
        // Ground within 80 of the canyon's middle gets no pad here, but the clear strip runs on
        // through it and beyond the road's end.
        if (std::abs(z - CanyonZ) > 80) land.pad(at, 12);
        land.keepClear({at.x, at.z}, {at.x, at.z + 20}, 12);
    }
    land.pad({-38, 0, 50}, 24).pad({24, 0, 24}, 10).pad({-56, 0, 215}, 28).pad({2, 0, 175}, 10).pad({-16, 0, 345}, 18);
    land.pad({14, 0, 640}, 22).pad({-16, 0, 575}, 10);
    land.keepClear({42, 330}, {42, 400}, 14).keepClear({-24, 350}, {-24, 400}, 12).keepClear({-10, 470}, {62, 474}, 10);
    // No tree stands between the sun and the places where the player stops.
    for (Vec2 stop : {Vec2{-20, 122}, Vec2{-16, 345}, Vec2{0, 535}}) land.keepClear(stop, stop - Vec2{16, 30}, 14);
    land.keepClear({-75, 385}, {-24, 385}, 10);
    land.hill({85, 90}, 75, 34).hill({-120, 110}, 70, 30).hill({75, 205}, 65, 26).hill({-125, 290}, 80, 38);
    land.hill({135, 320}, 70, 30).hill({-85, 620}, 75, 36).hill({100, 630}, 75, 40).hill({10, 790}, 90, 45);
    // The bed lies at -63, 11 below the water's surface, and the chasm is 6 wider than the
    // distance between the rims.
    const float bed = RiverLevel - 11;
    land.chasm({{-700, bed, 330},
                {-220, bed, 410},
                {-70, bed, CanyonZ},
                {100, bed, CanyonZ},
                {260, bed, 400},
                {700, bed, 480}},
               FarRim - NearRim + 6);
    return land;
}

/// Trees close along the road, and cheaper ones over the hills behind them.
Shape woods(const Terrain& land) {
    constexpr Color Rust = Color::hex(0xb85c3a), Wine = Color::hex(0x9c3440);
    const auto farTree = [](int seed, Color leaves) {
        const Shape crown =
            ball(10, leaves).at(0, 23) + ball(8.5f, leaves, 0).at(7, 16, 2) + ball(8, leaves, 0).at(-6.5f, 17, -3);
        return cone(4, 1.4f, 1, 16, theme().wood) +
               graded(roughened(crown, Vec3::one * 1.3f, seed), leaves.shaded(0.75f), leaves.shaded(1.1f));
    };
    const std::vector near{nature::tree(1, Maple), nature::poplar(2, Mustard), nature::tree(3, Mustard),
                           nature::pine(4, Spruce), nature::tree(5, Rust)};
    const std::vector far{farTree(1, Maple), farTree(2, Mustard), farTree(3, Wine), nature::pine(6, Spruce),
                          farTree(4, Rust)};
    // These frame the stations, where nothing is strewn.
    constexpr Vec2 Framing[] = {{14, 218}, {36, 246}, {-24, 282}, {16, 196}, {-56, 276}, {-52, 366}, {-26, 480}};
    Shape shape;
    // Steps of two through the five kinds pick 0, 2, 4, 1, 3, 0, 2, so neighbours in the list
    // differ.
    for (std::size_t i = 0; i < std::size(Framing); ++i)
        shape += near[i * 2 % near.size()].scaled(0.85f).at(land.at(Framing[i].x, Framing[i].y));
    // Seven rounds, 100 apart, overlap with radii of 75 and 190. The seeds z and z + 1 are not
    // shared by any two scatterings.
    for (int z = 40; z < 700; z += 100) {
        const Vec2 centre{roadX(float(z)), float(z)};
        shape +=
            land.scatter(near, {.count = 8, .center = centre, .radius = 75, .clearance = 13, .lowest = -1, .seed = z});
        shape += land.scatter(
            far, {.count = 19, .center = centre, .radius = 190, .clearance = 34, .lowest = -1, .seed = z + 1});
    }
    return shape;
}

Shape fallenLeaves() {
    // A fixed seed and a fixed order of draws give the same leaves every time; one more draw in
    // the loop would move all that follow.
    Random random(184);
    Shape shape;
    for (int i = 0; i < 1500; ++i) {
        const float z = random.range(-25, 640), side = random.range(-1, 1);
        if (std::abs(z - CanyonZ) < 50) continue;
        const float size = random.range(0.3f, 0.6f);
        // A leaf ends up 11 + |side| * out from the middle, so between 2 and 27: side -0.5 and out
        // 16 give -19. The height of 0.26 keeps it above the painted lines at 0.19.
        const float out = random.range(-9, 16);
        const Spot spot = road(z).moved(sign(side) * 11 + side * out, 0.26f).yawed(random.range(0, 360));
        shape.addQuad(spot * Vec3{0, 0, -size}, spot * Vec3{-size * 0.6f, 0, 0}, spot * Vec3{0, 0.1f, size},
                      spot * Vec3{size * 0.6f, 0, 0}, i % 3 ? Maple : Mustard);
    }
    return shape;
}

} // namespace

Spot road(float z) {
    // The slope is taken from one unit before z to one after, hence the 2 in the arctangent.
    return Spot(roadX(z), 0, z).facing(degrees(maths::atan2(roadX(z + 1) - roadX(z - 1), 2.0f)));
}

Shape stripes(float width, float height, Color light, Color dark) {
    // Width 9 and height 0.9 give int(5.55) = 5 stripes with a pitch of 1.8. Each leans by 0.3 of
    // the pitch, and a tenth of it stays free at both ends of the band.
    const int count = std::max(2, int(width / height / 1.8f));
    const float pitch = width / float(count), top = height / 2;
    Shape band = plate(width, height, 0.06f, light, 0);
    for (int i = 0; i < count; ++i) {
        const float x = pitch * (float(i) + 0.1f) - width / 2;
        band += plate({{x, -top}, {x + pitch * 0.5f, -top}, {x + pitch * 0.8f, top}, {x + pitch * 0.3f, top}}, 0.14f,
                      dark, 0);
    }
    return band;
}

Shape roadSign(const Shape& glyph) {
    const Shape board =
        disc(2.4f, 0.2f, theme().ink) + ring(1.95f, 2.5f, 0.3f, Maple) + glyph.scaled(2.4f).at(0, 0, -0.25f);
    return prism(6, 0.25f, 15, theme().metal) + board.at(0, 14, -0.3f);
}

Shape trafficCone() {
    // At 1.4 up, the cone's radius has shrunk to about 0.54, so the band's 0.6 stands out around
    // it.
    return block({2.2f, 0.4f, 2.2f}, Soot) + cone(8, 0.85f, 0.15f, 3.2f, Maple) +
           cone(8, 0.6f, 0.45f, 0.7f, theme().ink).at(0, 1.4f);
}

void buildLand(Scene& scene) {
    const Terrain land = formLand();
    scene.place("Plane", land.shape());
    scene.place("BezierCurve", roadway()).castsNoShadow();
    scene.place("water", landforms::water(1500, 260), {0, RiverLevel, CanyonZ});
    scene.decorate(woods(land) + fallenLeaves() + land.meadow(0.6f));
    scene.decorate(landforms::skyline(landforms::Skyline::Mountains, 184, 900, 260), {0, 0, 300});

    // Both cliffs start 5 below the river's surface, so their feet are under water.
    scene.place("BigCliff1", landforms::cliff(130, 125, 1), Spot(-92, RiverLevel - 5, FarRim - 22).facing(-6));
    scene.place("BigCliff2", landforms::cliff(130, 140, 2), Spot(152, RiverLevel - 5, FarRim - 26).facing(12));
    for (const Spot& lip : {Spot(-50, 58, FarRim - 14).facing(-20), Spot(104, 40, FarRim - 22).facing(50)}) {
        // Lips at 58 and 40 give drops of 110 and 92. Fall, rock and spray all use the drop, so
        // they still reach the river when a lip's height changes.
        const float drop = lip.position.y - RiverLevel;
        const Shape shoulder =
            roughened(block({9, drop + 9, 30}, theme().rock), {1.2f, 2, 1}, 3).at(9.5f, -drop - 4, 12).withMirror();
        scene.decorate(landforms::waterfall(10, drop) +
                           layered(shoulder + block({14, drop, 28}, theme().rock).at(0, -drop, 14), 7),
                       lip);
        scene.emit(effects::spray(12), lip.moved(0, -drop, -5));
    }

    for (float z : {10, 190, 330, 580}) {
        for (Color color : {Maple, Mustard}) {
            ParticleSettings leaves = effects::flakes(55, color);
            leaves.rate = 7;
            scene.emit(leaves, road(z).moved(0, 40));
        }
    }
}

} // namespace tolvane::scene184
