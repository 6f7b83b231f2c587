/*
 * Builds the scene of level 178 in code: small functions make shapes, and build functions place
 * them under names and add motions, cameras and the routes between views. buildLevelScene<178>
 * drives them, passing one Scene along; some return a view, a spot or a gem's position that a
 * later step needs. The names have to agree with the level's bindings. Positions given to the
 * scene are the world's, those given to a view or prop are relative to it, and world and local
 * convert between the two.
 */
#include "levels/episode6/178/Scene178.h"

#include "engine/math/Functions.h"
#include "engine/math/Random.h"
#include "scenery/Accent.h"
#include "scenery/world/Weathering.h"

// A misty lake: a chain of islets, a walled garden that runs through a great ring, and the portal on a cliff beyond.
namespace tolvane {
namespace {

using namespace solids;
using namespace ringLake;

// Ground to walk on is at y = 0, so the lake lies 3.5 below it. Lilies, sunken rocks and the foot
// of the ring's waterfall take their height from this value.
constexpr float WaterLevel = -3.5f;
constexpr Vec3 MoonGate{0, 0, 170}, RingCentre{0, 64, 294}, PortalCliff{0, 56, 342};
// With the centre at y = 64, the inner edge reaches down to 64 - 72 = -8, under the water, so the
// garden runs over the ring's lowest part. At y = 0 the opening still leaves about 33 to either
// side of the middle.
constexpr float RingInner = 72, RingOuter = 88, RingDepth = 22;
constexpr Color Spring = Color::hex(0x2fb4c4);
constexpr Vec3 EyeLevel{0, View::EyeHeight, 0};

struct Islet {
    Vec3 centre;
    float radius;
};
// The last three on x = 0 overlap and carry the garden: 198 + 34 = 232 passes 254 - 24 = 230, and
// 254 + 24 = 278 passes 294 - 19 = 275. Moving or shrinking one of them can open a gap in the
// walk.
constexpr Islet Islets[] = {
    {{0, 0, -18}, 30},   {{-15, 0, 67}, 18}, {{-2, 0, 117}, 15}, {{47, 0, 163}, 17},
    {{103, 0, 192}, 22}, {{0, 0, 198}, 34},  {{2, 0, 254}, 24},  {{0, 0, 294}, 19},
};

// Grass and pebbles go towards the rim, reeds and rocks beyond it at y = -4, half a unit under
// water. Their numbers follow the radius, cut to whole numbers: 60 and 15 for a radius of 30, 30
// and 7 for one of 15.
Shape islet(float radius, int seed) {
    const std::vector<Shape> turf{nature::grass(seed, theme().foliage), nature::grass(seed + 1),
                                  nature::grass(seed + 2), nature::pebble(seed).scaled(0.7f)};
    const std::vector<Shape> shore{nature::reeds(seed).scaled(0.8f), nature::rock(seed).scaled(0.5f)};
    return landforms::mesa(radius, 14, seed) + strewn(turf, int(radius * 2), radius * 0.62f, radius * 1.05f, seed) +
           strewn(shore, int(radius / 2), radius * 1.25f, radius * 1.35f, seed).at(0, WaterLevel - 0.5f);
}

/// Its top is at y = 0, and its foot on the lake's bed.
Shape steppingRock(int seed) {
    // The roughening has no vertical part, so the top stays level at 0. The turn by seed keeps
    // neighbours from looking alike.
    return roughened(lathe(8, {{4.4f, -12}, {3.4f, -2}, {3.9f, -0.8f}, {3.8f, -0.3f}, {3.2f, 0}}, theme().path),
                     {0.25f, 0, 0.25f}, seed)
        .yawed(37.0f * float(seed));
}

// Needs a count of at least 2, since the spacing divides by count - 1. With 4 rocks from z = 22 to
// z = 45 they stand at fractions 0, 1/3, 2/3 and 1, the second at about z = 29.7. Both ends get a
// rock.
Shape steppingRocks(Vec3 from, Vec3 to, int count) {
    Shape rocks;
    for (int i = 0; i < count; ++i)
        rocks += steppingRock(i + count).at(lerp(from, to, float(i) / float(count - 1)) + Vec3{0, 0.25f, 0});
    return rocks;
}

// The points are x and z on the ground, drawn as a flat figure first and then laid down.
Shape gravelPath(const std::vector<Vec2>& points, float top) {
    return stroke(points, 7, top, theme().path).laidFlat();
}

// The parts stack by height: the pedestal ends at 4.5, the lit block of 1.5 fills the space up to
// 6, and the roof starts there.
Shape stoneLantern() {
    return props::pedestal(4.5f, 1.2f) + block({1.4f, 1.5f, 1.4f}, shining(buildings::Lamplight)).at(0, 4.5f) +
           buildings::pagodaRoof(3.8f, 3.8f, 1.7f).at(0, 6);
}

ParticleSettings mist() {
    // Starts from the steam effect and slows it: low rate, long life, gravity cleared. At 0.8
    // sideways over a life of 12, a puff drifts about 9.6, so it creeps over the water instead of
    // rising off it.
    ParticleSettings bank = effects::steam(18);
    bank.rate = 0.8f;
    bank.lifetime = 12;
    bank.area = {30, 1, 20};
    bank.velocity = {0.8f, 0.1f, 0};
    bank.scatter = 0.3f;
    bank.gravity = {};
    bank.startColor = Color::white.withAlpha(0.25f);
    return bank;
}

void floatLilies(Scene& scene) {
    constexpr Vec2 Beds[] = {{12, 30},  {-20, 30}, {18, 56},   {14, 88},   {-26, 100}, {-16, 146}, {12, 152}, {36, 120},
                             {74, 190}, {76, 150}, {-34, 254}, {-56, 228}, {48, 254},  {50, 282},  {44, 70}};
    // A fixed seed gives the same shades of green on each build.
    Random random(178);
    int seed = 0;
    for (Vec2 bed : Beds) {
        // The disc runs from 15 to 345 degrees, which leaves a pad its notch of 30 degrees.
        const Shape pad = ring(0, 2, 0.08f, theme().foliage.shaded(random.range(1.05f, 1.3f)), 10, 15, 345).laidFlat();
        scene.decorate(strewn({pad, pad.scaled(0.6f), pad + lotus().scaled(1.5f)}, 11, 1, 11, ++seed),
                       {bed.x, WaterLevel + 0.05f, bed.y});
    }
}

void buildLake(Scene& scene) {
    scene.place("water", landforms::water(), {0, WaterLevel, 170});
    // The same sheet in a darker shade serves as the lake's bed. Its depth of 12 is also where the
    // stepping rocks and the tall stacks have their feet.
    scene.decorate(landforms::water().painted(theme().water.shaded(0.7f)), {0, -12, 170});
    scene.decorate(landforms::skyline(landforms::Skyline::Spires, 178, 560, 190), {0, -4, 190});
    int seed = 0;
    for (const auto& [centre, radius] : Islets) {
        ++seed;
        // Each islet lies a hundredth lower than the one before, from -0.01 to -0.08, so the tops
        // of overlapping islets don't share a plane and flicker.
        scene.decorate(islet(radius, seed), centre + Vec3{0, -0.01f * float(seed), 0});
    }
    floatLilies(scene);

    constexpr Vec3 Stacks[] = {{-105, 34, 150}, {-185, 52, 310}, {-150, 26, 235}, {190, 70, 290},
                               {165, 30, 215},  {120, 84, 420},  {215, 44, 330},  {-60, 12, 96}};
    for (Vec3 top : Stacks) {
        // A stack's y is the height of its top, and its girth and tree grow with it. For y = 84
        // the radius is 6 + 13.44 = 19.44, the mesa is 96 tall so as to reach the bed at -12, and
        // the tree's scale is 1.08. The seed runs on from the islets, so no shape repeats theirs.
        const float radius = 6 + top.y * 0.16f;
        ++seed;
        scene.decorate(landforms::mesa(radius, top.y + 12, seed) +
                           nature::umbrellaTree(seed, seed % 2 ? theme().blossom : theme().foliage).scaled(radius / 18),
                       top);
    }
    scene.decorate(landforms::cliff(190, 125, 4), Spot(-135, -8, 400).facing(-25));
    scene.place("Waterfall_0", landforms::waterfall(4, 70, Spring).tilted(8), Spot(-128, 65.5f, 322).facing(-50))
        .decorate(landforms::mesa(14, 80, 9).at(0, 0, 14) + nature::pine(4).scaled(0.6f).at(5, 0, 14));
    for (Vec3 bank : {Vec3{-70, 0, 170}, {80, 0, 240}, {-60, 0, 300}, {60, 0, 330}, {150, 0, 250}})
        scene.emit(mist(), bank);
    scene.emit(effects::motes({70, 10, 130}, theme().blossom), {10, 12, 150});

    // The name belongs to the bindings; what is placed under it is the stepping rocks between the
    // islets, merged into one shape.
    scene.place("BezierCircle",
                steppingRocks({-2, 0, 22}, {-9, 0, 45}, 4) + steppingRocks({-6, 0, 90}, {-3, 0, 98}, 2) +
                    steppingRocks({-1, 0, 138}, {0, 0, 156}, 3) + steppingRocks({16, 0, 130}, {29, 0, 147}, 4) +
                    steppingRocks({68, 0, 163}, {83, 0, 171}, 3));
}

Shape ringStones() {
    constexpr int Stones = 24;
    constexpr float Span = 360.0f / Stones;
    // A slightly smaller ring of trim fills the joints. Each of the 24 stones has 15 degrees to
    // itself but spans -7.25 to 7.25, so half a degree of trim shows between neighbours.
    Shape stones = ring(RingInner + 0.6f, RingOuter - 0.6f, RingDepth - 1, theme().trim, 48).at(0, 0, -0.5f);
    for (int i = 0; i < Stones; ++i) {
        const Color color = theme().stone.shaded(0.96f + 0.05f * speckle({float(i), 0, 0}, 1));
        stones += ring(RingInner, RingOuter, RingDepth, color, 48, 0.25f - Span / 2, Span / 2 - 0.25f)
                      .rolled(Span * float(i));
    }
    // Moving by half the depth centres the ring on its origin. The inlay, the spring and the first
    // beam rely on this when they take -RingDepth / 2 as its near face.
    return capped(stones, theme().ground, RingInner / 2, 0.5f).at(0, 0, RingDepth / 2);
}

Shape ringInlay() {
    Shape inlay = ring(RingInner - 0.8f, RingInner + 2.2f, 1, theme().foliage, 48) +
                  ring(RingOuter - 2, RingOuter + 0.4f, 1, theme().foliage, 48);
    const Shape medallion = disc(4.4f, 0.6f, theme().trim, 12) + lotus().scaled(3.6f).tilted(-90).at(0, 0, -0.6f);
    for (int i = 0; i < 12; ++i) inlay += medallion.at(0, (RingInner + RingOuter) / 2).rolled(30.0f * float(i));
    return inlay.at(0, 0, -RingDepth / 2);
}

/// Trees on the ring's crown, and creepers that hang from it.
Shape ringGarden() {
    Shape garden;
    for (int i = -5; i <= 5; ++i) {
        const Vec2 foot = onCircle(RingOuter - 1.5f, 8.5f * float(i));
        // Trees shrink from 0.75 at the crown to 0.45 at 42.5 degrees to either side. The odd and
        // even test below also works for negative i, as -1 counts as true.
        const float size = 0.75f - 0.06f * float(std::abs(i));
        garden += (i % 2 ? nature::pine(i + 9) : nature::tree(i + 9, theme().blossom))
                      .scaled(size)
                      .at(foot.x, foot.y, i % 2 ? 4 : -4);
        garden += nature::bush(i + 9).scaled(1.4f).at(foot.x + 4, foot.y, -9);
    }
    for (int i = -9; i <= 9; ++i) {
        const Vec2 root = onCircle(RingInner + 0.5f, 4.3f * float(i));
        // A creeper is 11 long, give or take up to what the speckle adds. The square of i modulo 5
        // can be 0, 1 or 4, so the creepers hang in three rows, at z = -7, -4 and 5.
        const float length = 11 + 7 * speckle({float(i), 0, 0}, 2);
        garden += lathe(4, {{0, -length}, {0.9f, -length * 0.6f}, {1.3f, 0}}, i % 3 ? theme().foliage : theme().blossom)
                      .at(root.x, root.y, float(i * i % 5) * 3 - 7);
    }
    return garden;
}

void buildRing(Scene& scene) {
    scene.place("ringmain", ringStones(), RingCentre).castsNoShadow();
    scene.place("ringDeco", ringInlay(), RingCentre).castsNoShadow();
    scene.place("ringGarden", ringGarden(), RingCentre).castsNoShadow();

    // 22.5 degrees is the joint between two stones, and lies clear of the medallions at 0 and 30
    // degrees.
    const Vec2 spring = onCircle(RingInner + 8, 22.5f);
    const Vec3 spout = RingCentre + Vec3{spring.x, spring.y, -RingDepth / 2 - 3};
    scene.decorate(box({5, 2, 5}, theme().trim), spout + Vec3{0, -1.2f, 2});
    // The fall is as long as the spout is high above the lake, about 138 + 3.5, and the spray is
    // put down by the same distance, so both stay right if the ring is moved.
    scene.place("Waterfall_1", landforms::waterfall(4, spout.y - WaterLevel, Spring), spout)
        .castsNoShadow()
        .emit(effects::spray(9), {0, WaterLevel - spout.y, -4});

    // A second ring has sunk to its middle, far out on the lake.
    const Spot wreck = Spot(300, -10, 400).facing(55).tilted(12);
    scene.place("ringmainBKP", ringStones(), wreck);
    scene.place("ringDecoBKP", ringInlay(), wreck);
    scene.unseen({"laserBKP"});
}

/// The beams show what a solved panel has woken.
void placeBeam(Scene& scene, std::string_view name, Vec3 from, Vec3 to) {
    scene.place(name, rod(from, to, 0.1f, shining(Energy)) + rod(from, to, 0.25f, glow(Energy, 0.08f))).castsNoShadow();
}

/// Sets a gem on a roof and returns where it is.
Vec3 crownWithGem(Prop& prop, float height) {
    // The gem is placed relative to the prop, but the caller gets its place in the world, because
    // the beams are placed on the scene and join gems of different stands.
    prop.decorate(lathe(6, {{0, -1.3f}, {0.8f, 0}, {0, 1.3f}}, shining(Energy)), {0, height, 0.6f});
    return prop.world({0, height, 0.6f}).position;
}

// Returns the gem above the first stand, where the first beam ends and the second begins;
// buildEastIslets needs it.
Vec3 buildFirstIslet(Scene& scene, View& start, View& cross) {
    start.zoom("zoomI1Cross", {-7, 0.2f, 37});
    scene.via("zoomI1Cross", 0, {-3, 12, 20}, {-6, 22, 120});
    const props::Stand stand = dotStand(cross, 1, Spot(-8, 0, 34).yawed(-12));
    cross.decorate(buildings::roundPaving(11), {-4, 0, 26});
    cross.decorate(props::pedestal(4.5f, 1.5f) + lotus().scaled(2.4f).at(0, 4.3f), {7, 0, 24});
    cross.place("I1RotatorPickup", touchable(dotRotator(), 0.5f), Spot(7, 7, 24).yawed(14).tilted(15))
        .item(Level178::itemKinds[Level178::Items::I1Rotator]);
    cross.decorate(nature::tree(3, theme().blossom).scaled(0.8f), {-21, 0, 34});
    props::pot(cross, "Pot11", {-7, 0, 24});
    return crownWithGem(stand.body, 23);
}

Shape bandedPlant() {
    return nature::pottedPlant(3).scaled(1.25f) + prism(8, 2.3f, 0.5f, Accent).at(0, 3);
}

void buildCrossing(Scene& scene, View& first, View& cross) {
    first.zoom("zoomDoorCross", {-4, 0.2f, 96});
    scene.via("zoomDoorCross", 0, {-9, 13, 62}, {-2, 20, 170});
    scene.via("zoomDoorCross", 1, {-7, 12, 84}, {4, 20, 170});
    scene.decorate(buildings::roundPaving(9), {-1, 0, 118});
    scene.decorate(stoneLantern().at(14, 0).withMirror(), MoonGate + Vec3{0, 0, -6});
    // The note leans on the back of the pot, and shows as the pot slides aside.
    cross.place("note1Plant", touchable(bandedPlant()), {-6.5f, 0, 24}).glides({4.2f, 0, -0.8f});
    cross.place("note1", props::note(), Spot(-6.5f, 1.3f, 26.7f).tilted(20));
    cross.place("pottedPlant1", nature::pottedPlant(1), {-12, 0, 20});
    props::pot(cross, "Pot12", {1.5f, 0, 27});
}

/// A stone lantern whose drum sinks away from the portal's key.
Vec3 buildKeyShrine(Scene& scene, View& from) {
    const Shape posts = ringOf(prism(6, 0.28f, 6.4f, theme().wood).at(2.5f, 9, 2.5f), 4);
    Prop& shrine =
        from.place("PKeyPedestal",
                   prism(8, 4.6f, 1, theme().trim) + cone(8, 3.6f, 3, 8.4f, theme().stone) +
                       prism(8, 4.2f, 0.7f, theme().trim).at(0, 8.3f) + posts + lotus().scaled(1.7f).at(0, 9) +
                       buildings::pagodaRoof(9.5f, 9.5f, 4, theme().foliage).at(0, 15.2f),
                   Spot(9.5f, 0, 33).yawed(14));
    shrine.closeUp("camPKey", {11, 12}, {0, 12, 0});
    // The drum is a sleeve, open where the roof covers it, so that it sinks round the key and not through it.
    const Shape sleeve = ring(2.3f, 2.5f, 6.2f, theme().metal, 12).laidFlat();
    // Lifting the sleeve by its lowest point puts its foot at 0. From y = 9 it then reaches 15.2,
    // exactly the height of the roof.
    const Shape drum =
        sleeve.at(0, -sleeve.bounds().min.y, 0) + glyphs::polygon(6, theme().panel).scaled(2).at(0, 3.2f, -2.52f);
    // Sinking 6.3 takes the top from 15.2 to 8.9, just under the floor at 9. With a radius of 2.5
    // the drum fits inside the stone below, which is 3 wide at its narrowest.
    shrine.place("PKeyDoor", drum, {0, 9, 0}).glides({0, -6.3f, 0});
    // A child of the shrine and not of the drum, so the key stays in place when the drum goes
    // down.
    shrine.place("PortalKeyPickup", props::portalKey(), {0, 11.6f, 0})
        .item(Level178::itemKinds[Level178::Items::PortalKey]);
    from.zoom("zoomPKey");
    // Although this camera belongs to the second dot stand, it looks at the shrine, since that
    // stand's panel opens the drum. camI1Cinema likewise looks at the second stand, and
    // camA3Cinema at the portal's cliff.
    scene.via("camI2Cinema", shrine.world({-3, 13, -24}).position, shrine.world({0, 13}).position);
    return crownWithGem(shrine, 21.4f);
}

Shape pagoda() {
    Shape tower = block({17, 2, 17}, theme().trim);
    for (int floor = 0; floor < 4; ++floor) {
        // Sides go 13, 11, 9, 7 and floors rise by 11 from y = 2, so the top floor is 7 wide and
        // starts at 35.
        const float side = 13 - 2 * float(floor);
        const Shape window = disc(1.9f, 0.2f, theme().wood) + disc(1.5f, 0.3f, shining(buildings::Lamplight));
        tower += (block({side, 10, side}, theme().stone) + ringOf(window.at(0, 5.6f, -side / 2), 4) +
                  buildings::pagodaRoof(side + 9, side + 9, 6, theme().foliage).at(0, 9.5f))
                     .at(0, 2 + 11 * float(floor));
    }
    return tower;
}

// The pickup, the gate's socket and the key set into it share this outline, so they fit each
// other. It is made on first use and lives on, which makes the reference safe to keep.
const Outline& gateKey() {
    static const Outline drop{{0, 1.4f},       {0.95f, 0.1f},   {0.95f, -0.6f}, {0.45f, -1.1f},
                              {-0.45f, -1.1f}, {-0.95f, -0.6f}, {-0.95f, 0.1f}};
    return drop;
}

void buildEastIslets(Scene& scene, View& crossing, Vec3 firstGem) {
    View& second = scene.view("camI2Cross", {28, 0, 145}, {105, 20, 205});
    View& last = scene.view("camPKeyCross", {80, 0, 169}, {150, 20, 239});
    crossing.zoom("zoomI2Cross", {20.3f, 0.2f, 135.7f});
    second.zoom("zoomPKeyCross", {75.5f, 0.2f, 167});
    scene.via("zoomI2Cross", 0, {14, 12, 126}, {80, 18, 200});
    scene.via("zoomPKeyCross", 0, {58, 12, 158}, {140, 18, 220});

    const props::Stand dots = dotStand(second, 2, Spot(-7, 0, 33).yawed(-10));
    second.decorate(buildings::roundPaving(11), {-2, 0, 26});
    scene.via("camI1Cinema", dots.body.world({4, 13, -28}).position, dots.body.world({0, 14}).position);
    props::pot(second, "Pot20", {-7, 0, 23});

    const props::Stand rings = ringStand(last, 1, Spot(-8, 0, 35).yawed(-12));
    rings.slab.place("key0Pickup", props::key(gateKey()), rings.niche).item(Level178::itemKinds[Level178::Items::Key0]);
    last.decorate(buildings::roundPaving(15), {0, 0, 30});
    last.decorate(landforms::mesa(14, 18, 5).at(0, 4), {6, 0, 74});
    last.place("interiorRoomTall", pagoda(), Spot(6, 4, 74).yawed(25));
    last.decorate(nature::tree(6, theme().blossom).scaled(0.8f).at(-15, 0, 47) +
                  nature::bamboo(2).scaled(0.7f).at(19, 0, 42));
    last.place("pottedPlant2", nature::pottedPlant(2), {1.5f, 0, 39});
    props::pot(last, "Pot22", {-6.5f, 0, 25});

    const Vec3 secondGem = crownWithGem(dots.body, 23);
    // The beams form a chain from the top of the ring to the first gem, the second gem and the
    // shrine, so each starts where the last one ended.
    placeBeam(scene, "laser0", RingCentre + Vec3{0, RingInner + 8, -RingDepth / 2}, firstGem);
    placeBeam(scene, "laser1", firstGem, secondGem);
    // The shrine is built here, as an argument, because the beam needs the gem it returns.
    // Removing this beam would remove the shrine as well.
    placeBeam(scene, "laser2", secondGem, buildKeyShrine(scene, last));
}

/// A round door that rolls aside into the garden's wall.
View& buildMoonGate(Scene& scene, View& from) {
    constexpr float Radius = 9.5f, Middle = 9.5f, Width = 33, Height = 22, Roll = 20;
    Outline half{{0, -8}, {Width, -8}, {Width, Height}, {0, Height}};
    // Traces the right half of the doorway, from its top at (0, 19) round to (0, 0), so the
    // opening ends level with the ground; the mirror adds the left half. Steps of 15 are exact in
    // a float, so the loop does reach 180.
    for (float angle = 0; angle <= 180; angle += 15) half.push_back(onCircle(Radius, angle) + Vec2{0, Middle});
    const Shape front = plate(half, 1.6f, theme().stone, 0).withMirror() +
                        ring(Radius - 0.3f, Radius + 1.3f, 2, theme().trim, 24).at(0, Middle) +
                        (plate(21, 2.4f, 2, theme().trim).at(22.5f, 1.2f) +
                         (ring(2.6f, 3.3f, 1.9f, theme().trim, 8) + disc(2.7f, 1.7f, theme().panel, 8) +
                          lotus().scaled({2, 0.6f, 2}).tilted(-90).at(0, 0, -1.7f))
                             .at(21, 12) +
                         block({2.6f, Height + 8, 4.4f}, theme().trim).at(Width, -8))
                            .withMirror();
    const Shape coping = buildings::gableRoof(7, 2 * Width + 5, 2.6f, theme().foliage).yawed(90).at(0, Height);
    Prop& wall = scene.place("DoorFooter1", front + front.yawed(180) + coping, MoonGate);

    Prop& door = wall.place("Door1", disc(Radius + 0.3f, 1, theme().foliage, 32).at(0, 0, 0.6f), {0, Middle, 0});
    // Turns the door by the distance over the radius, so it rolls without sliding: 20 / 9.5 is
    // about 2.1 radians, or 121 degrees. At the end the door, 9.8 in radius, covers 10.2 to 29.8,
    // which clears the opening at 9.5 and stays within the wall's 33.
    door.moves([](float value) {
        const float way = Roll * smoothStep(0, 1, value);
        return Spot(way, 0).rolled(degrees(way / Radius));
    });
    View& view = door.closeUp("camDoor", {24, 24}, {0, 2.5f, 0});
    door.place("Plane", lotus().scaled({7.4f, 0.7f, 7.4f}).tilted(-90) + disc(2.5f, 0.75f, theme().stone),
               {0, 0, -0.4f});
    door.place("keyBase0", props::socket(gateKey()), {0, 0, -1.15f})
        .place("key0Placed", props::key(gateKey()).shape.scaled({1, 1, 0.6f}), {0, 0, -0.1f});
    from.zoom("zoomDoor");
    return view;
}

/// A post with a lever's groove, and the rocks that the lever raises between here and a stand. Returns where the lever
/// starts.
Spot buildFord(View& view, const std::string& side, float postX) {
    const Spot face = Spot(0, 7.2f, -0.5f).tilted(25);
    // The same travel is computed in lever(), and the two have to stay equal for the handle to fit
    // its groove. Half of it is taken off to find the top, so the groove is centred on the panel.
    const Vec2 pull{0, -props::fingerTravel(Level178::HandleFactor, 14)};
    const Spot top = face.moved(-0.7f, -pull.y / 2);
    const Shape waves = glyphs::symbol(12, theme().crystal).scaled({1, 0.6f, 1}),
                rock = glyphs::polygon(6).scaled({0.9f, 0.6f, 1});
    const Shape post = props::pedestal(3.6f, 2) + block({1.8f, 3.6f, 1.2f}, theme().stone).at(0, 3.5f, 0.2f) +
                       box({4.3f, 5.9f, 1.2f}, theme().stone).at(face.moved(0, 0, 0.75f)) +
                       props::panel({3.5f, 5.1f}).at(face) + props::groove(pull).at(top) +
                       (waves.at(0, 0.35f) + rock.at(0, -0.35f)).at(top.moved(1.7f, 0)) +
                       (rock.at(0, 0.35f) + waves.at(0, -0.35f)).at(top.moved(1.7f, pull.y));
    Prop& pedestal = view.place("pedestal" + side, post, Spot(postX, 0, 14).yawed(postX * 3));

    // The rocks wait with their tops 0.1 above the water and rise by 3.5 to y = 0.1. They stand at
    // z = 28, 37.5 and 47, on the way to the islet round z = 64.
    for (int i = 0; i < 3; ++i)
        view.place(numbered("garden" + side + "rock", i), steppingRock(i),
                   {i % 2 ? 1.5f : -0.5f, WaterLevel + 0.1f, 28 + 9.5f * float(i)})
            .glides({0, -WaterLevel, 0});
    view.decorate(islet(9, 20) + buildings::roundPaving(7.5f), {0, 0, 64});
    // This is a place in the world, so callers turn it back with local before placing a lever in
    // their view.
    return pedestal.world(top);
}

Model lever() {
    return props::handle({0, -props::fingerTravel(Level178::HandleFactor, 14)}, {1.6f, 1.1f});
}

void buildFords(Scene& scene, View& near, View& far) {
    View& left = scene.view("camGardenL", Spot(Vec3{-16, 0, 214} + EyeLevel).facing(-50).tilted(5));
    near.zoom("zoomGardenL", {-12, 0, 214});
    // The left ford has its lever from the start. The right one has just a socket, and the lever
    // for it lies in the niche of the ring stand beyond the left ford, so the left side comes
    // first.
    left.place("handleL", lever(), left.local(buildFord(left, "L", -3.6f)));
    const props::Stand second = ringStand(left, 2, {0, 0, 67});
    second.slab.place("handleRPickup", touchable(lever().shape.at(0, 0, 0.3f), 0.6f), second.niche.moved(0, -0.4f))
        .item(Level178::itemKinds[Level178::Items::HandleR]);

    View& right = scene.view("camGardenR", Spot(Vec3{10, 0, 260} + EyeLevel).facing(80).tilted(5));
    far.zoom("zoomGardenR", {12, 0, 263});
    const Spot socket = right.local(buildFord(right, "R", 3.6f));
    // The empty socket and the placed lever share one spot, so the lever appears exactly where it
    // is put in.
    right.place("handleRTarget", props::socket(rectangle(1, 0.6f)), socket);
    right.place("handleRPlaced", lever(), socket);
    ringStand(right, 3, {0, 0, 67});
}

void hideGardenNotes(Scene& scene, View& near, View& far) {
    // Of the garden's two vents, one is stopped up.
    near.place("SteamMound2", nature::steamMound(2).scaled(0.8f), {11, 0, 41}).emit(effects::steam(3), {0, 4, 0});
    // Touched round its plug, and wherever else the mound is seen.
    Prop& vent = near.place("note2Steam", nature::steamMound(1).scaled(0.8f), {7, 0, 32})
                     .touch({7, 8, 7}, {0, 4, 0})
                     .touchShape();
    const Shape plug = lathe(7, {{1.1f, 0}, {1.7f, 1}, {1.5f, 2.4f}, {0.5f, 3.2f}}, theme().rock) +
                       prism(7, 1.78f, 0.5f, Accent).at(0, 1);
    // The plug hops aside in an arc and tips over: halfway it is at x = -2 and 2.95 up, and at the
    // end at x = -4, 2.1 below its start and turned by 100 degrees.
    vent.place("note2SteamBreak", plug, {0, 3.7f, 0}).moves([](float value) {
        return Spot(-4 * value, 4 * maths::sin(value * Pi) - 2.1f * value, -1.5f * value).rolled(-100 * value);
    });
    vent.place("note2", props::note(), {0, 5.1f, 0});

    const Spot spot = Spot(-9, 0, 31).yawed(-14);
    const Shape stone = mottled(roughened(taperedBlock({10, 11, 4.5f}, 0.9f, theme().rock, 0.9f), {0.25f, 0.4f, 0}, 3));
    Prop& rock = far.place("note3Rock", capped(stone, theme().ground) + uprightRings().at(0, 6.6f, -2.3f), spot)
                     .glides({0, -11, 0});
    // The rock is 11 high and sinks by 11. The pedestal and note share its spot but are placed on
    // the view, so they stay and come into sight.
    far.decorate(props::pedestal(4, 1.2f), spot);
    far.place("note3", props::note(), spot.moved(0, 5.2f));
    scene.via("note3Cinema", rock.world({3, 11, -20}).position, rock.world({0, 6}).position);
}

/// The cliff holds the portal in the middle of the ring, until it sinks to the level of the garden.
void buildPortalCliff(Scene& scene, View& from) {
    Prop& cliff = scene.place("portalCliff", landforms::mesa(16, PortalCliff.y + 14, 7), PortalCliff);
    // Brings the top from 56 down to 0.1. The paving, plants and portal are children of the cliff
    // and ride down with it.
    cliff.glides({0, 0.1f - PortalCliff.y, 0});
    cliff.decorate(buildings::roundPaving(14) + nature::seedling().at(-6, 0.2f, -7) +
                   nature::bush(8, theme().blossom).scaled(0.8f).at(13, 0, 8).withMirror());
    // Multiplying by 47 modulo 120 scatters the bushes over 120 to 239 degrees, the side towards
    // the garden, while each sits 4 lower than the last.
    for (int i = 0; i < 9; ++i) {
        const Vec2 ledge = onCircle(19 + 0.35f * float(i), 120 + float(i * 47 % 120));
        cliff.decorate(nature::bush(i, i % 3 ? theme().foliage : theme().blossom).scaled(0.7f),
                       {ledge.x, -9 - 4.0f * float(i), ledge.y});
    }
    props::portal(cliff, {0, 0, 2});
    from.zoom("zoomPortal", {1, 0, 296});
    scene.via("camA3Cinema", {4, 24, 256}, PortalCliff + Vec3{0, -22, 0});
    // Bridges the gap between the last islet, which ends near z = 313, and the lowered cliff,
    // which begins near 326.
    scene.decorate(steppingRock(4), {0, 0.25f, 319});
}

void buildGarden(Scene& scene, View& gate) {
    View& near = scene.view("camGardenCross0", {0, 0, 178}, {0, 30, 290});
    View& far = scene.view("camGardenCross1", {-1, 0, 228}, {7, 27, 330});
    gate.zoom("zoomGardenCross0", {0, 0, 188});
    near.zoom("zoomGardenCross1", {0, 0, 234});
    // The side paths lie at 0.07 and the main one at 0.1, so the main path covers them where they
    // meet and no two share a height.
    scene.decorate(gravelPath({{0, 160}, {-1, 200}, {1, 232}, {3, 262}, {0, 312}}, 0.1f) +
                   gravelPath({{-1, 200}, {-14, 213}, {-29, 226}}, 0.07f) +
                   gravelPath({{2, 250}, {11, 260}, {28, 263}}, 0.07f));
    scene.decorate(nature::tree(1, theme().blossom).at(24, 0, 222) +
                   nature::tree(2, theme().blossom).scaled(0.7f).at(-17, 0, 274) +
                   nature::tree(4, theme().blossom).at(-24, 0, 184) + nature::bamboo(1).at(26, 0, 182) +
                   nature::bush(1).at(-12, 0, 232) + nature::fern(2).at(9, 0, 236) +
                   nature::bush(3, theme().blossom).at(15, 0, 284) + stoneLantern().at(7, 0, 304).withMirror());
    buildFords(scene, near, far);
    hideGardenNotes(scene, near, far);
    buildPortalCliff(scene, far);
    props::pot(near, "Pot30", {-6.5f, 0, 41});
    props::pot(far, "Pot31", {-6, 0, 28});
    props::pot(far, "Pot32", {4.5f, 0, 56});
}

} // namespace

template <>
void buildLevelScene<178>() {
    Theme theme = themes::mist;
    theme.fogDensity = 0.0021f;
    // From straight behind the way in, since the garden's panels face both east and west.
    theme.sunDirection = {-0.24f, 0.66f, -0.71f};
    // The build functions look up and place by name in this one scene, so it has to exist before
    // the first of them runs.
    Scene scene(178, Level178::bindings, Level178::zooms, theme);
    buildLake(scene);
    buildRing(scene);

    // These references are used long after further views have been added, so the scene has to keep
    // its views at fixed addresses.
    View& start = scene.view("camMain", {2, 0, -14}, {0, 52, 294});
    View& first = scene.view("camI1Cross", {-9, 0, 42}, {-10, 24, 170});
    View& crossing = scene.view("camDoorCross", {-2, 0, 100}, {13, 22, 170});
    start.decorate(gravelPath({{0, -20}, {-1, 14}, {-3, 32}}, 0.1f) + stoneLantern().at(-10, 0, 27));
    props::pot(start, "Pot10", {7, 0, 29});

    const Vec3 firstGem = buildFirstIslet(scene, start, first);
    buildCrossing(scene, first, crossing);
    buildEastIslets(scene, crossing, firstGem);
    // The gate is built first, as an argument, and the view it returns is the close-up of the
    // door, from which the garden is entered.
    buildGarden(scene, buildMoonGate(scene, crossing));
    // A solved puzzle's controls change nothing once what it opens has begun to open.
    accentSpentOnceOpened(scene, {namesNumbered("I1Tile", 0, 7), {"I1RotatorPlaced", "I1ResetButton"}},
                          Level178::PuzzleDoorI2);
    // For each dot panel the element given is what its solution opens: the second stand's door for
    // I1, the drum round the portal's key for I2.
    accentSpentOnceOpened(scene, {namesNumbered("I2Tile", 0, 7), {"I2Rotator", "I2ResetButton"}}, Level178::PKeyDoor);
    // The three ring panels, all set upright, also free a note: each is done once that and what it opens have.
    const std::pair<const char*, Element* const&> ringPanels[] = {
        {"A1", Level178::PuzzleSlabA1}, {"A2", Level178::PuzzleSlabA2}, {"A3", Level178::portalCliff}};
    // The pairs hold references to the static pointers and not their values, so the conditions
    // read whatever is bound when they are asked. They refer past this local array to the pointers
    // themselves and stay valid after the function returns. A panel whose slab has a stamp of 3
    // while note3Rock's is still negative is not spent.
    for (const auto& [panel, opened] : ringPanels)
        for (const char* ring : {"BigRotator", "SmallRotator"})
            accentSpentWhen(scene[std::string(panel) + ring],
                            [&door = opened] { return door->stamp >= 0 && Level178::note3Rock->stamp >= 0; });
    // Comes after the last prop and accent rule have been added.
    scene.finish();
}

} // namespace tolvane
