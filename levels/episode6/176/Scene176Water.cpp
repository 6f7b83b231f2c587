#include "levels/episode6/176/Scene176.h"

// The channel from the spring to the pond, and all that the water moves or wakes.
namespace tolvane::scene176 {
namespace {

using namespace solids;
using Line = std::vector<Vec3>;

constexpr float Width = 3.6f, WaterLevel = 0.75f, PondLevel = -1.5f;
/// How far the body of the water stops short of a bend, of the corner basin's middle, of a gate and of a lock's middle.
constexpr float BendTrim = 0.4f, BasinRadius = 3.5f, AtGate = 0.4f, AtLock = 1.9f;
constexpr Vec3 Corner{0, 0, Spring.z}, SpoutFoot{Spout.x - 2, 0, Spout.z};

Vec3 along(int index, float z, float y = 0) {
    return house(index).moved(0, y, z).position;
}

Vec3 snag(int index) {
    return along(index, SnagZ, -Drop);
}

/// From a point of a house's floor, down its stairs, to `end`.
Line downstairs(int index, float z, Vec3 end) {
    return {along(index, z), along(index, StairsZ), along(index, StairsFootZ, -Drop), end};
}

/// The bed of each stretch of water, in the order of `waterList`.
std::vector<Line> stretches() {
    return {{SpoutFoot, Corner, along(0, -0.6f)},       downstairs(0, -0.6f, lockBelow(0).position),
            {lockBelow(0).position, along(1, -0.6f)},   downstairs(1, -0.6f, lockBelow(1).position),
            {lockBelow(1).position, along(2, -0.6f)},   {along(2, -0.6f), along(2, DoorZ - 0.6f)},
            {along(2, DoorZ - 0.6f), along(2, StairsZ)}};
}

/// How far along the line each of its points lies, from 0 to 1.
std::vector<float> shares(const Line& line) {
    std::vector<float> way{0};
    for (std::size_t i = 1; i < line.size(); ++i) way.push_back(way.back() + distance(line[i - 1], line[i]));
    for (float& share : way) share /= way.back();
    return way;
}

/// Along z from the origin. Its kerbs can stop short, to leave a corner open.
Shape channel(float length, float shortAtStart, float shortAtEnd) {
    const float kerbLength = length - shortAtStart - shortAtEnd;
    const Shape kerb = box({0.8f, 3.4f, kerbLength}, theme().stone, 0.12f).at(Width / 2 + 0.55f, -0.6f) +
                       box({0.3f, 3.2f, kerbLength}, theme().trim, 0).at(Width / 2 + 0.1f, -0.6f);
    return box({Width + 0.2f, 3, length}, Clay, 0).at(0, -1.15f, length / 2) +
           kerb.at(0, 0, shortAtStart + kerbLength / 2).withMirror();
}

/// A small round basin, where the channel turns.
Shape cornerBasin() {
    return prism(12, 4.4f, 0.4f, Clay) +
           (ring(3.6f, 4.7f, 1.2f, theme().stone, 16, 30, 60) + ring(3.6f, 4.7f, 1.2f, theme().stone, 16, 120, 330))
               .laidFlat();
}

Shape blooms(float length, int seed) {
    Shape shape;
    for (float z = 5; z < length - 3; z += 9, ++seed) {
        const Shape plant = seed % 3 == 0 ? nature::fern(seed).scaled(0.55f) : nature::flowers(seed);
        shape += (plant + nature::grass(seed, theme().foliage).at(0, 0, 2)).at(seed % 2 ? 4.2f : -4.2f, 0, z);
    }
    return shape;
}

/// The water runs down the line while the element's value rises to `arrival`.
void flow(Scene& scene, Element* const& water, const Line& line, float arrival) {
    const std::vector<float> way = shares(line);
    for (std::size_t i = 1; i < line.size(); ++i) {
        const Spot bed = Spot(line[i - 1]).lookingAt(line[i]);
        const float length = distance(line[i - 1], line[i]);
        const bool level = line[i - 1].y == line[i].y;
        constexpr float Opening = 3.8f;
        scene.decorate(channel(length, line[i - 1] == Corner ? Opening : 0, line[i] == Corner ? Opening : 0), bed);

        // Where the bed bends over a brink or at a stair's foot, the body of the water stops short of the bend, so
        // that it does not dip into the bed beyond; it stops at the corner basin's own water, before the closed gate at
        // the end of its stretch and either side of a lock's sluice. The surface runs on over all of them.
        const auto isLock = [](Vec3 point) { return point == lockBelow(0).position || point == lockBelow(1).position; };
        const float trimStart = line[i - 1] == Corner ? BasinRadius : i > 1 ? BendTrim : isLock(line[0]) ? AtLock : 0;
        const float trimEnd = line[i] == Corner     ? BasinRadius
                              : i + 1 < line.size() ? BendTrim
                              : isLock(line[i])     ? AtLock
                                                    : AtGate;
        const float bodyLength = length - trimStart - trimEnd;
        const Shape sheet = box({Width - 0.3f, 0.1f, bodyLength}, theme().water, 0)
                                .at(0, WaterLevel - 0.2f, trimStart + bodyLength / 2) +
                            landforms::water(Width, length).at(0, WaterLevel, length / 2);
        growWith(scene.attach("Water", sheet, bed).castsNoShadow(), water, way[i - 1] * arrival, way[i] * arrival,
                 {1, 1, 0});
        if (level)
            growWith(scene.attach("Blooms", blooms(length, int(i)), bed), water, way[i - 1] * arrival, 1, {1, 0, 1});
        else
            growWith(scene.emit(effects::spray(2), line[i]), water, way[i], 1, Vec3::one);
    }
}

/// A piece of the note floats down the line, swaying, and lies straight at either end.
Prop& drift(Scene& scene, std::string_view name, const Line& line) {
    const std::vector<float> way = shares(line);
    std::vector<Prop::Key> keys;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const float sway = i == 0 || i + 1 == line.size() ? 0 : i % 2 ? 40 : -40;
        keys.push_back({way[i], Spot(line[i] + Vec3::up * (WaterLevel + 0.7f)).facing(Bend + sway).tilted(55)});
    }
    return scene.place(name, props::note(), keys.front().spot).follows(keys);
}

} // namespace

void buildWaterCourse(Scene& scene) {
    Element* const* const waters[] = {&Level176::water0, &Level176::water1, &Level176::water2, &Level176::water3,
                                      &Level176::water4, &Level176::water5, &Level176::water6};
    const std::vector<Line> lines = stretches();
    for (int i = 0; i < std::ssize(lines); ++i) {
        scene.place(numbered("water", i), {}, lines[i].front());
        // The last stretch goes on to fill the pond.
        flow(scene, *waters[i], lines[i], i + 1 == std::ssize(lines) ? 0.25f : 1);
    }
    scene.decorate(cornerBasin().at(Corner) + block({4.4f, 1.1f, 5.4f}, theme().trim).at(SpoutFoot + Vec3{2.2f, 0, 0}));
    growWith(scene.attach("Water",
                          prism(12, BasinRadius, 0.7f, theme().water, 0) + landforms::water(BasinRadius).at(0, 0.8f),
                          Corner),
             Level176::water0, 0.2f, 0.35f);
    growWith(
        scene.attach("Fall", landforms::waterfall(3, Spout.y - 0.5f).scaled({1, 1, 0.8f}), Spot(Spout).facing(east)),
        Level176::water0, 0, 0.1f, {1, 0, 1});
}

void buildDriftingNote(Scene& scene, const View& firstSnag, const View& secondSnag, const View& end) {
    const auto beforeLock = [](int index) { return lockBelow(index).moved(0, 0, -3.6f).position; };
    const Vec3 lip = Spout + Vec3{1, -0.6f, -0.8f};
    drift(scene, "note3a", {lip, lip + Vec3{-3, 0, 0}, SpoutFoot + Vec3{-2, 0, 0}, Corner, along(0, -3)});
    drift(scene, "note3b", {along(0, -3), along(0, DoorZ), along(0, DomeZ)});
    drift(scene, "note3c", downstairs(0, DomeZ, snag(0)));
    drift(scene, "note3cC", {snag(0), beforeLock(0)}).from(firstSnag);
    drift(scene, "note3d", {beforeLock(0), lockBelow(0).position, along(1, -20)});
    drift(scene, "note3e", {along(1, -20), along(1, -12), along(1, -3)});
    drift(scene, "note3f", downstairs(1, -3, snag(1)));
    drift(scene, "note3fF", {snag(1), beforeLock(1)}).from(secondSnag);
    drift(scene, "note3g", {beforeLock(1), lockBelow(1).position, along(2, -3)});
    drift(scene, "note3h", {along(2, -3), along(2, DoorZ - 3)});
    drift(scene, "note3", {along(2, DoorZ - 3), along(2, DomeZ - 10), along(2, DomeZ + 2)}).from(end);

    const Shape branch = tube({{-3.4f, 1.2f, 1}, {-0.6f, 1.3f, 1.6f}, {3.2f, 1.2f, 0.6f}}, 0.18f, theme().wood) +
                         rod({-0.6f, 1.3f, 1.6f}, {1.2f, 2.2f, 2.6f}, 0.12f, theme().wood);
    for (int i = 0; i < 2; ++i) scene.decorate(branch, house(i).moved(0, -Drop, SnagZ));
    scene.decorate(branch, house(2).moved(0, 0, DomeZ + 2));
}

// The portal stands on a raft, which lies stranded on the dry bed until the pond fills.
void buildPond(Scene& scene) {
    constexpr float Afloat = 0.3f;
    const Spot pond = house(2).moved(0, 0, PondZ);
    const Shape bank = ring(PondRadius, PondRadius + 4, PondDepth + 4, Ochre, 24).at(0, 0, PondDepth + 4.4f) +
                       ring(PondRadius - 0.5f, PondRadius + 4.5f, 1, theme().stone, 24).at(0, 0, 1.1f) +
                       ring(PondRadius - 0.2f, PondRadius + 1, 1.6f, theme().trim, 24).at(0, 0, 2.7f);
    scene.decorate(bank.laidFlat() + prism(24, PondRadius + 1, 1, Clay, 0).at(0, -PondDepth - 0.6f), pond);

    const float depth = PondDepth + PondLevel - 0.4f;
    const Shape lilies = strewn({nature::lilyPad(1), nature::lilyPad(2), nature::lilyPad(3)}, 22, 22, PondRadius - 3);
    const Shape water = prism(24, PondRadius + 0.4f, 0.1f, theme().water, 0).at(0, depth - 0.6f) +
                        (landforms::water(PondRadius + 0.4f) + lilies).at(0, depth);
    growWith(scene.attach("Pond", water, pond.moved(0, PondLevel - depth)).castsNoShadow(), Level176::water6, 0.25f, 1,
             {1, 0, 1});

    const props::Portal portal = props::portal(scene, pond.moved(0, -0.4f, -8));
    Shape raft;
    for (float x = -13; x <= 13; x += 2) {
        const float reach = 15 - 0.035f * x * x;
        raft += box({1.9f, 1.8f, 2 * reach - 5}, theme().wood.shaded(1.25f + 0.1f * speckle({x, 0, 0}, 1)))
                    .at(x, -0.9f, -3);
    }
    portal.gate.decorate(raft + nature::seedling().at(5.5f, 0, -9));
    // The rocks ride on the raft, and a touch on them, or on the reeds, is one on the portal.
    const Shape rocks[] = {nature::rock(1).scaled(0.5f) + nature::reeds(1).at(1, 0, 2), nature::rock(2).scaled(0.4f)};
    const Vec3 rockSpots[] = {{-10, 0, -7.5f}, {10.5f, 0, -7}};
    for (int i = 0; i < 2; ++i) {
        portal.gate.place(numbered("pondRock", i), rocks[i], rockSpots[i]);
        portal.gate.touchShape(rocks[i].at(rockSpots[i]));
    }
    portal.gate.moves([](float value) {
        const float aground = 1 - smoothStep(0, 1, inverseLerp(Afloat, 1, value));
        return Spot(Vec3{9, -5, 18} * aground).yawed(38 * aground).rolled(9 * aground);
    });
}

} // namespace tolvane::scene176
