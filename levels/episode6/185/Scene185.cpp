/*
 * Builds the level's scene from code: fixed scenery is decorated, moving or touchable things are
 * placed as named props, and views are joined by zooms. Positions chain from ford() to landing()
 * to the platform, so shifting the ford carries along all that is measured from it.
 * buildLevelScene<185> calls the builders in the order of the player's way, because each hangs its
 * zooms on a view that an earlier step made. What is placed on a prop moves with it, which is how
 * the spring, the lift and the platform carry their parts.
 */
#include "engine/math/Functions.h"
#include "levels/episode6/185/Level185.h"
#include "levels/episode6/185/Scene185Panels.h"
#include "scenery/Accent.h"
#include "scenery/Scenery.h"
#include "scenery/world/Weathering.h"

// A caldera of black basalt. From its shore a causeway leads through a stepped spring to a lift, and from the lift's
// top the two-faced platform reaches out over the lake on its axle.
namespace tolvane {
namespace {

using namespace solids;
using namespace scene185;

// Height is the climb from the ford to the landing. The lift's travel, its masts and the bearings
// of the axle all derive from it.
constexpr float LakeLevel = -7, Height = 70;
// The start view at (0, 0, -30) is about 192 from this centre, well inside the innermost ring of
// the wall at 236.
constexpr Vec3 CalderaCentre{30, 0, 160};
constexpr float CalderaRadius = 270;

/// In the frame of the ford, which lies before the two levers.
constexpr float SpringAt = 88, SpringRadius = 34, Parting = 11, ShaftAt = 140;
/// In the frame of the landing, which lies at the top of the lift.
constexpr float LandingEnd = 60, DeckStart = 62.5f;
// The deck turns about the middle of its thickness, so each face lies 7 from the axle. It starts
// 2.5 beyond the landing's end.
constexpr float DeckWidth = 54, DeckLength = 140, DeckThickness = 14;

Spot ford() {
    return Spot(-12, 0, 48).facing(-24);
}
// The move comes before the turn, so ShaftAt is measured along the ford's heading, not the
// landing's.
Spot landing() {
    return ford().moved(0, Height, ShaftAt).facing(80);
}

// Some colours do double duty. Blossom marks side A of the platform and water side B, on floors,
// emblems and wheel teeth alike, so the two must stay easy to tell apart. Crystal is also the
// sulphur crust and the spring's rims.
Theme calderaTheme() {
    Theme colors = themes::dawn;
    colors.ground = Color::hex(0x5c6066);
    colors.path = Color::hex(0xc4c39a);
    colors.rock = Color::hex(0x40454e);
    colors.stone = Color::hex(0xdedfd2);
    colors.trim = Color::hex(0x2f6b72);
    colors.panel = Color::hex(0x20262e);
    colors.foliage = Color::hex(0x7fa548);
    colors.blossom = Color::hex(0xe6e24e);
    colors.crystal = Color::hex(0xe0e468);
    colors.water = Color::hex(0x35c4c4);
    colors.zenith = Color::hex(0x7cbcd8);
    colors.horizon = Color::hex(0xecf3e6);
    colors.sun = {0.47f, 0.45f, 0.38f};
    colors.groundLight = {0.56f, 0.64f, 0.62f};
    colors.sunDirection = {-0.45f, 0.72f, -0.53f};
    colors.fogDensity = 0.0012f;
    return colors;
}

/// One column of basalt, up from the lake's bed.
Shape column(Vec2 at, float radius, float top, Paint cap) {
    // `top` is an absolute height, not a length: a top of 13 gives a prism 25 tall, standing on
    // the bed at -12. It has to be above the bed.
    constexpr float Bed = LakeLevel - 5;
    const Color rock = theme().rock.shaded(1 + 0.16f * speckle({at.x, 0, at.y}, 1));
    return (prism(6, radius, top - Bed, rock, 0).at(0, Bed) +
            plate(polygon(6, radius), 0.3f, cap, 0).laidFlat().at(0, top))
        .at(at.x, 0, at.y);
}

/// Bare, mossy, or crusted with sulphur.
Color crust(Vec2 at) {
    // Dividing by 17 makes the patches many columns wide. A caller can stretch them further, as
    // the caldera wall does with at / 3.
    const float patch = noise(at / 17, 3);
    return patch > 0.35f   ? theme().crystal.shaded(0.85f)
           : patch < -0.4f ? theme().foliage.shaded(0.85f)
                           : theme().ground.shaded(1 + 0.12f * speckle({at.x, 0, at.y}, 2));
}

/// The middles of the columns of this radius that fill a circle.
std::vector<Vec2> honeycomb(float radius, float columnRadius) {
    // More rows than needed, since rows lie 1.5 column radii apart: radius 34 with columns of 2.6
    // gives 13, which reaches 50.7. The length test below trims the surplus.
    const int reach = int(radius / columnRadius);
    std::vector<Vec2> middles;
    for (int row = -reach; row <= reach; ++row)
        for (int i = -reach; i <= reach; ++i) {
            // Neighbours end up the square root of 3 times the radius apart, both within a row and
            // between rows, so the hexagons touch. For negative odd rows `row % 2` is -1, which
            // still counts as true and shifts them too.
            const Vec2 at = Vec2{(float(i) + (row % 2 ? 0.5f : 0)) * std::sqrt(3.0f), float(row) * 1.5f} * columnRadius;
            if (length(at) <= radius) middles.push_back(at);
        }
    return middles;
}

/// Columns that step down from a level middle to the lake.
Shape outcrop(float radius, float top, float columnRadius, float levelShare = 0.3f) {
    Shape shape;
    for (Vec2 at : honeycomb(radius, columnRadius)) {
        // The distance runs from 0 in the middle to 1 at the rim, roughened a little for each
        // column. The descent would reach the lake only at 1.15, so rim columns still show: with a
        // top of 14 and no roughening, one at distance 1 ends near -3.3, above the lake at -7.
        const float out = length(at) / radius + 0.12f * speckle({at.x, top, at.y}, 4);
        shape += column(at, columnRadius * 0.98f, lerp(top, LakeLevel, inverseLerp(levelShare, 1.15f, out)),
                        crust(at + Vec2{top, 0}));
    }
    return shape;
}

void buildCaldera(Scene& scene) {
    constexpr int Columns = 90;
    Shape wall;
    for (int tier = 0; tier < 4; ++tier)
        for (int i = 0; i < Columns; ++i) {
            // Columns are 4 degrees apart, and odd tiers are turned by 2 so that they stand behind
            // the gaps of the tier before.
            const float bearing = 360 * (float(i) + float(tier % 2) / 2) / Columns;
            // The tiers have radii 236, 253, 270 and 287. Even on the widest, middles are about 20
            // apart, less than the 20.8 across a column's flats, so the wall has no gaps.
            const Vec2 at = onCircle(CalderaRadius + 17 * float(tier - 2), bearing);
            const float full = 96 + 12 * maths::cos(radians(bearing - 110)) + 20 * noise(at / 90, 5);
            // The inner tiers form benches: for a full height of 96 they reach about 13 and 46,
            // and the two outer ones 96.
            const float share = tier >= 2 ? 1 : 0.14f + 0.34f * float(tier);
            wall += column(at, 12, full * share + 13 * speckle({at.x, 0, at.y}, 6), crust(at / 3));
        }
    // The surface lies over a darker disc at the bed's height. Both reach past the middles of the
    // outermost columns, so the water has no visible rim.
    scene.decorate(wall + landforms::water(CalderaRadius + 20).at(0, LakeLevel) +
                       disc(CalderaRadius + 20, 1, theme().water.shaded(0.7f)).laidFlat().at(0, LakeLevel - 5),
                   CalderaCentre);
    scene.decorate(landforms::skyline(landforms::Skyline::Mountains, 185, 800, 260), CalderaCentre);

    for (float bearing : {-32, 6, 36}) {
        constexpr float Drop = 104;
        // The lip is at height 97 and 230 from the centre, just in front of the wall's innermost
        // tier.
        const Spot lip = Spot(CalderaCentre).facing(bearing).moved(0, LakeLevel + Drop, CalderaRadius - 40);
        // Built for half the drop and then doubled, which gives the full 104 down to the lake.
        scene.decorate(landforms::waterfall(12, Drop / 2).scaled(2), lip);
        // The columns form a trough: the middle one ends at 96, one below the lip, and the outer
        // ones at 104.8. They are placed at height 0 because column() takes absolute heights.
        for (float x : {-22, -11, 0, 11, 22})
            scene.decorate(column({x, 10 + std::abs(x) * 0.1f}, 11, LakeLevel + Drop + std::abs(x) * 0.4f - 1,
                                  crust({x, bearing})),
                           lip.moved(0, -lip.position.y));
        scene.emit(effects::spray(40), lip.moved(0, -Drop, -10));
    }
    for (Vec3 islet : {Vec3{70, 14, 96}, {150, 34, 120}, {-130, 40, 110}, {40, 20, 300}, {215, 26, 150}}) {
        // The islet's y is the height of its top, already given to outcrop(), so the place itself
        // must have y = 0. The steam below uses the whole vector and rises from the top.
        scene.decorate(outcrop(18, islet.y, 3.6f), {islet.x, 0, islet.z});
        scene.emit(effects::steam(13), islet);
    }
}

// Shared by the console's panel, its close-ups and the pivots of the levers, so they shift
// together. The -1.3 puts the panel just in front of the box, whose face is at -1.2.
constexpr Spot ConsoleFace{0, 11, -1.3f};

/// A panel on a post, for a lever.
Shape console(Vec2 size) {
    return block({8, 1, 5}, theme().trim) + taperedBlock({5.4f, 7, 2.2f}, 0.7f, theme().stone) +
           box({size.x + 1.2f, size.y + 1.2f, 2.4f}, theme().stone).at(0, ConsoleFace.position.y) +
           props::panel(size).at(ConsoleFace);
}

// The origin is at the foot and the knob at 2.5. buildLever relies on that 2.5 for its GripAt, so
// change both together.
Shape lever() {
    return rod({}, {0, 2.3f, 0}, 0.17f, theme().metal) + ball(0.5f, Accent).at(0, 2.5f) +
           prism(4, 0.36f, 0.6f, Accent).at(0, -0.1f);
}

// Lowering it by 1.4 first brings its middle to the origin, so the roll turns it in place instead
// of swinging it aside.
Model looseLever() {
    // With room round it for a fingertip, and not over the stone that stands beside the one on the crate.
    return touchable(lever().at(0, -1.4f).rolled(40), 0.3f);
}

/// A camp on the shore: one lever lies on a crate, and a loose stone hides a note.
void buildCamp(Scene& scene, View& start) {
    const Spot camp = Spot(21, 0, 26).facing(20);
    Shape rocks;
    // Heights from left to right are 5.8, 10.7, 13, 12.7 and 9.8. The remainder is -1 for i = -1,
    // which brings that column forward and sets the one at 1 back.
    for (int i = -2; i <= 2; ++i)
        rocks +=
            column({3.9f * float(i), 5 + float(i % 2)}, 2.3f, 13 - 1.3f * float(i * i) + float(i), theme().crystal);
    scene.decorate(rocks + buildings::crate(4.4f).at(-2.4f, 0, -1.5f) +
                       buildings::lantern().scaled(0.7f).at(-6.2f, 0, -1) + nature::fern(2).scaled(0.7f).at(6, 0, -1),
                   camp);
    View& view = scene.view("camLeverPickup", camp.moved(0, 0, -15).position, camp.moved(0, 5.5f).position);
    start.zoomArea("zoomLeverPickup", camp.moved(0, 6), {12, 12, 4});
    // Props placed through a view are given in its frame, so view.local converts the camp's spots.
    // The scenery above takes them directly.
    view.place("lever1Pickup", looseLever(), view.local(camp.moved(-2.4f, 5.6f, -1.8f).tilted(25)))
        .item(Level185::itemKinds[Level185::Items::Lever1]);
    view.place("note2", props::note(), view.local(camp.moved(2.8f, 1, 1.6f).tilted(15)));
    const Shape stone =
        prism(6, 2.2f, 4.6f, theme().ground.shaded(1.3f)) + ring(0.5f, 0.78f, 0.25f, Accent, 10).at(0, 2.8f, -2.2f);
    // The stone is 4.6 tall and sinks 4.55, leaving a sliver of 0.05 above the ground and the note
    // behind it in sight.
    view.place("note2Door", touchable(stone), view.local(camp.moved(2.8f, 0, -1.2f))).glides({0, -4.55f, 0});
}

void buildShore(Scene& scene, View& start) {
    Shape shore;
    for (Vec2 at : honeycomb(66, 3.4f)) {
        // Zero up to about 54 from the middle, with noise to bend the coastline. Further out the
        // tops fall by 0.45 per unit: at 66, without noise, they are some 5.4 lower, close to the
        // lake.
        const float edge = std::max(0.0f, length(at) + 5 * noise(at / 14, 7) - 54);
        shore += column(at, 3.3f, -0.3f - edge * 0.45f - 0.12f * (1 + speckle({at.x, 0, at.y}, 8)), crust(at));
    }
    scene.decorate(shore, {-4, 0, 30});
    const Vec3 bend{7, 0, 18};
    scene.place("PlatformStart", buildings::roundPaving(9), {2, 0, -14});
    // Three stones lead to the bend and six on towards the ford. The last stands at 5 / 6.5, about
    // 77% of that stretch, where the causeway takes over.
    for (int i = 0; i < 9; ++i) {
        const Vec3 at =
            i < 3 ? lerp(Vec3{3, 0, -2}, bend, float(i) / 3) : lerp(bend, ford().position, float(i - 3) / 6.5f);
        scene.decorate(prism(6, 2.7f, 0.5f, theme().stone).yawed(17.0f * float(i)),
                       at + Vec3{float(i % 2) - 0.5f, -0.25f, 0});
    }
    // Waypoints refer to a zoom by name, so they can be given here although buildLevelScene adds
    // zoomLeverCross only later.
    scene.via("zoomLeverCross", 0, bend + Vec3{0, 12, -4}, ford().moved(0, 16, 60).position);
    scene.via("zoomLeverCross", 1, ford().moved(0, 12, -12));

    constexpr Vec2 Growth[] = {{-7, -2}, {14, 0},   {14, 48}, {-24, 14}, {32, 12},
                               {6, 60},  {-42, 46}, {22, 58}, {-48, 60}};
    int seed = 0;
    for (Vec2 at : Growth) {
        // The increment happens in the first test, so the second test, the plants and the flowers
        // below see the new value. The nine places get a fern, an agave and a crystal pile in
        // turn.
        const Shape plant = ++seed % 3 == 0 ? nature::crystalPile(seed).scaled(0.7f)
                            : seed % 3 == 1 ? nature::fern(seed).scaled(0.8f)
                                            : nature::agave(seed).scaled(0.7f);
        scene.decorate(plant + nature::flowers(seed).at(3, 0, 2), {at.x, -0.2f, at.y});
    }
    scene.decorate(nature::steamMound(1, theme().crystal), {34, -0.5f, 56});
    scene.emit(effects::steam(), {34, 4, 56});

    const props::Stand stand = pathStand(scene, Spot(-12, 0, 22).facing(-20), 1);
    // The prize is placed on the slab and comes out with it.
    stand.slab.place("lever0Pickup", looseLever(), stand.niche).item(Level185::itemKinds[Level185::Items::Lever0]);
    start.zoom("zoomI1");
    buildCamp(scene, start);
    scene.place("pottedPlant1", nature::pottedPlant(1), {-20, 0, 18});
    props::pot(start, "Pot12", {-7.5f, 0, 35});
    props::pot(start, "Pot23", {11, 0, 40});
}

/// Each lever is pulled the way that its half of the spring will go; `side` is -1 for the left.
void buildLever(Scene& scene, View& cross, float side) {
    // The knob of lever() is at 2.5, so scaling by Reach puts the grip 3.625 from the pivot.
    constexpr float Reach = 1.45f, GripAt = 2.5f * Reach;
    const int number = side < 0 ? 0 : 1;
    const std::string letter = side < 0 ? "L" : "R";
    const Spot pivot = ConsoleFace.moved(0, -2.6f);
    // It dives below the lake's surface and ends 57 along the ford, just under the spring's near
    // edge, so that the lever seems joined to its half.
    const Shape pipe =
        buildings::pipe({{0, 3, 1}, {0, 3, 5}, {0, 0.6f, 7}, {0, -1, 22}, {0, LakeLevel - 1, 24}}, 0.8f, theme().trim);
    Prop& base = cross.place(numbered("leverBase", number), console({6.4f, 7.6f}) + pipe, {11 * side, 0, 33});
    View& view = base.closeUp("camLever" + letter, {8.4f, 9}, ConsoleFace);
    cross.zoom("zoomLever" + letter);
    // The grip keeps up with the finger.
    const float swing = base.fingerSwing(Level185::LeverDrag, GripAt, pivot.moved(0, GripAt)) / 2;
    // The arc spans the whole swing. Its radius of 4.5 clears the knob, whose outer edge is at
    // 4.35, and the arrow points towards `side`.
    base.decorate(ring(4.5f, 4.62f, 0.05f, theme().metal, 72, -swing, swing) +
                      glyphs::arrow().scaled(1.1f).rolled(90 * side).at(0, 5.25f),
                  pivot);

    const Shape hub = disc(1, 0.6f, theme().metal, 12) + props::socket(rectangle(0.7f, 0.7f)).shape.at(0, 0, -0.6f);
    // It starts leaning away from its side, and the swing of twice that angle ends as far over on
    // the other: for the left lever from +swing to -swing.
    Prop& rotator = base.place(numbered("leverRotator", number), touchable(hub, 0.6f), pivot.rolled(-side * swing));
    rotator.from(view).swings(2 * swing * side, towardsViewer);
    // It is taken round its grip or anywhere along it, and the point taken keeps up with the finger.
    rotator.place("lever" + std::to_string(number) + "Placed", lever().scaled(Reach), {0, 0, -0.8f})
        .touch({2, 2.4f, 1.6f}, {0, GripAt - 0.3f, 0})
        .touchShape()
        .heldAnywhere(GripAt, towardsViewer, {0, 0, 0.8f});
    scene.decorate(buildings::lamp(13), cross.world({18 * side, 0, 34}));
}

/// One half of the spring: terraces of brimming pools, each behind a rim of taller columns.
Shape springHalf(float side) {
    constexpr float Radius = 2.6f, TerraceWidth = 11.5f;
    Shape shape;
    for (Vec2 at : honeycomb(SpringRadius, Radius)) {
        // Both halves walk the same honeycomb, so each column lands in exactly one. Columns on the
        // centre line, at x = 0, go to the left half.
        if ((at.x > 0.1f) != (side > 0)) continue;
        // Terraces are counted from the outer edge inwards: a column 34 from the middle has level
        // 4, one at 20 has 12 and one at 5 has 20.
        const float inwards = (SpringRadius - length(at)) / TerraceWidth, level = 4 + 8 * std::floor(inwards);
        // The outer 36% of a terrace, about 4 units, is its rim and rises at least partly above
        // the pool that it holds.
        const bool rim = inwards - std::floor(inwards) < 0.36f;
        const float chance = speckle({at.x, 0, at.y}, 9);
        shape += rim ? column(at, Radius, level + 0.9f + 0.7f * chance, theme().crystal)
                     : column(at, Radius, level, shining(theme().water.shaded(1.05f + 0.04f * chance)));
    }
    return shape;
}

/// The spring stands across the causeway until its halves draw apart and spill over.
void buildSpring(Scene& scene, View& cross) {
    // It begins at z = 38, where the wider platform below it in the code ends. The slight drop
    // keeps the two floors from sharing a plane.
    scene.decorate(buildings::platform(12, ShaftAt - 50, 12), cross.world({0, -0.05f, ShaftAt / 2 + 13}));
    scene.decorate(buildings::platform(44, 38, 12), cross.world({0, 0, 19}));
    // Each half moves 11 sideways, which opens a gap of 22 for a causeway 12 wide.
    Prop& left = cross.place("water0", springHalf(-1), {0, 0, SpringAt}).glides({-Parting, 0, 0});
    Prop& right = cross.place("water1", springHalf(1), {0, 0, SpringAt}).glides({Parting, 0, 0});
    left.place("BigCliff1",
               column({}, 2.8f, 34, theme().crystal) + column({-4.4f, 1}, 2.6f, 29, theme().crystal) +
                   column({-2, -4}, 2.6f, 26, theme().crystal),
               {-3, 0, 2});

    // The lips sit 1.2 above a pool, just outside its terrace, and the drop of 9 ends 0.2 above
    // the next pool: 21.2 - 9 = 12.2 over level 12, and 13.2 - 9 = 4.2 over level 4.
    const struct {
        Prop& half;
        Vec3 lip;
        float drop;
    } falls[] = {{right, {6, 21.2f, -11.5f}, 9}, {left, {-8, 13.2f, -23}, 9}, {right, {8, 13.2f, -23}, 9}};
    for (int i = 0; i < 3; ++i) {
        const auto& [half, lip, drop] = falls[i];
        // The fall starts inside the spring, lower and further back, and glides out to its lip by
        // the opposite of this offset.
        const Vec3 hidden{0, -4.5f, 9}, foot = lip + Vec3{0, -drop, -4};
        half.place(numbered("Waterfall", i), landforms::waterfall(8, drop), lip + hidden).glides(-hidden);
        // A point without a shape, for steam to follow. It rides on its half, and the third also
        // drifts 11 further to the right.
        half.place(numbered("RisingSteamPos", i), {}, foot).glides({i == 2 ? Parting : 0, 2, 0});
        scene.attach(numbered("RisingSteam", i)).emit(effects::steam(8));
    }
    scene.via("camSeparation", cross.world({0, 44, 8}).position, cross.world({0, 8, SpringAt}).position);
    cross.zoom("zoomElevator", cross.world({0, 0, 62}).position);
}

/// An open car between four masts. It is entered from the right, and left through the gates in front.
View& buildLift(Scene& scene) {
    constexpr float Half = 9;
    const Spot foot = landing().moved(0, -Height);
    // The mast's inner face is at 9.3, which leaves 0.3 beside the car.
    const Shape mast = block({1.8f, Height + 28, 1.8f}, theme().trim).at(Half + 1.2f, 0, Half + 1.2f);
    const Shape tie = box({2 * Half + 2, 1.2f, 1.2f}, theme().stone).at(0, 0, Half + 1.2f);
    // One mast with its ties makes a quarter, repeated four times. The tie at Height - 1 has its
    // top at 69.6, just below the landing, so it does not bar the way out.
    Shape tower = ringOf(mast + tie.at(0, 26) + tie.at(0, 47) + tie.at(0, Height - 1) + tie.at(0, Height + 27), 4);
    tower += buildings::pagodaRoof(27, 27, 9).at(0, Height + 28) + buildings::roundPlatform(19, 12).at(0, -0.1f);
    scene.decorate(tower, foot);

    // The railing guards the near and left sides only. The right stays open for entering, and the
    // two gates below close the far side.
    const Shape car =
        block({2 * Half, 0.9f, 2 * Half}, theme().metal) +
        ring(2.6f, 3.2f, 0.05f, theme().blossom, 6).laidFlat().at(0, 0.9f, 3) +
        buildings::railing(
            {{8.5f, 0.9f, -8.5f}, {0, 0.9f, -8.5f}, {-8.5f, 0.9f, -8.5f}, {-8.5f, 0.9f, 0}, {-8.5f, 0.9f, 8.5f}},
            theme().trim);
    Prop& lift = scene.place("elevator", car, foot).glides({0, Height - 0.6f, 0});
    View& view = scene.view("camElevator", lift.world({0, 12.9f, -7}).tilted(4));
    lift.from(view);
    // Each gate is hinged at its corner and reaches 8.2 towards the middle, leaving 0.6 between
    // them. The signs differ so that they swing open as a pair, in opposite directions.
    for (int door : {0, 1}) {
        const float side = door == 0 ? -1 : 1;
        lift.place(numbered("elevatorDoor", door),
                   buildings::railing({{}, {-4.1f * side, 0, 0}, {-8.2f * side, 0, 0}}, theme().blossom),
                   {8.5f * side, 0.9f, 8.5f})
            .swings(90 * side, Vec3::up);
    }
    const Spot desk = Spot(0, 6.4f, -0.4f).tilted(45);
    const Shape arrows = glyphs::triangle(theme().panel).scaled(0.55f).at(0, 0.35f);
    // Calls to place nest: the frame sits on the pedestal and the button on the frame, so the
    // button needs no spot of its own.
    lift.place("pedestalTall0",
               taperedBlock({2.2f, 5.8f, 1.8f}, 0.7f, theme().stone) + props::panel({2.6f, 2.6f}).at(desk),
               {2.2f, 0.9f, 4.4f})
        .place("Elevator1ButtB", props::buttonFrame(0.85f), desk)
        .place("Elevator1Button", props::button(0.85f, arrows + arrows.rolled(180)));
    return view;
}

/// The lever points at the emblem of the side that is up. Beside the middle of its way is the sign of the third note.
void buildFlipper(View& cross) {
    constexpr float Arm = 2.2f, Swing = 48;
    Shape signs = props::groove({0, -2}).at(-1.2f, 1) + sideSign(false, theme().blossom).scaled(1.5f).at(-1.2f, 3.3f) +
                  sideSign(true, theme().water).scaled(1.5f).at(-1.2f, -3.3f);
    // The number on the sign is Level185::HalfWayWait itself, so the hint follows if that constant
    // changes.
    signs += glyphs::row({glyphs::triangle().scaled(0.6f).rolled(-90), glyphs::symbol(8),
                          glyphs::numeral(Level185::HalfWayWait), props::noteSign()},
                         1.05f)
                 .scaled(0.72f)
                 .at(1.55f, 0);
    Prop& base = cross.place("FlipperBase", console({6.6f, 9}) + signs.at(ConsoleFace), Spot(-11.5f, 0, 35).yawed(-15));
    base.closeUp("camFlipper", {8.4f, 11}, ConsoleFace);
    cross.zoom("zoomFlipper");
    const Shape arm = rod({}, {0, 0, -Arm}, 0.2f, theme().metal) +
                      rod({-0.4f, 0, 0}, {0.4f, 0, 0}, 0.7f, theme().metal, 10) +
                      rod({-0.9f, 0, -Arm}, {0.9f, 0, -Arm}, 0.38f, Accent, 8);
    // From 48 degrees one way to 48 the other: 96 in all, passing straight out from the panel
    // half-way, level with the sign.
    base.place("FlipperRotator", touchable(arm, 0.4f), ConsoleFace.moved(-1.2f, 0).tilted(Swing))
        .swings(-2 * Swing, Vec3::right);
}

/// Two stacks and a girder, which carry one end of the axle.
Shape bearing() {
    // The axle is at 63. The stacks end at 51, the girder lies on them up to 55, and the block
    // above it holds the drum, whose radius of 5.6 takes in the shaft's 3.4.
    constexpr float Axle = Height - DeckThickness / 2;
    return outcrop(12, Axle - 12, 2.8f, 0.45f).at(22, 0).withMirror() +
           block({54, 4, 9}, theme().trim).at(0, Axle - 12) +
           taperedBlock({19, 10, 8}, 0.6f, theme().stone).at(0, Axle - 8) +
           rod({0, Axle, -5.4f}, {0, Axle, 5.4f}, 5.6f, theme().trim, 12);
}

void buildLanding(Scene& scene, View& cross) {
    const Spot top = landing();
    // The narrow part begins at z = 9, the front of the lift's car, and meets the wide one at 30.
    // The wide one ends at LandingEnd.
    scene.decorate(buildings::platform(46, 30, 3).at(0, 0, LandingEnd - 15) +
                       buildings::platform(20, 21, 3).at(0, 0, 19.5f) +
                       block({45, DeckThickness, 3}, theme().trim).at(0, -DeckThickness - 0.5f, LandingEnd - 1.6f),
                   top);
    // Mirrored, the rail leaves the way from the lift open, and an opening 20 wide towards the
    // platform.
    scene.decorate(
        buildings::railing(
            {{9.5f, 0, 19}, {9.5f, 0, 30.5f}, {22.5f, 0, 30.5f}, {22.5f, 0, 45}, {22.5f, 0, 59}, {10, 0, 59}})
            .withMirror(),
        top);
    scene.decorate(bearing(), top.moved(0, -Height, LandingEnd - 9));
    // The deck's shaft ends at 224.5 in the landing's frame, inside this drum, which spans 219.5
    // plus or minus 5.4. Keep the 17 in step with the shaft's length in deckShape().
    scene.decorate(bearing(), top.moved(0, -Height, DeckStart + DeckLength + 17));

    buildFlipper(cross);
    cross.decorate(buildings::crate(4), {11.5f, 0, 32});
    // Clear of the pot behind it, with less room round it than a note has, which would reach over the pot.
    cross.place("note1", props::note(), Spot(10.9f, 5.2f, 32).yawed(25).tilted(10)).untouchable().touch(0.25f);
    props::pot(cross, "Pot13", {15.5f, 0, 37});
    props::pot(cross, "Pot33", {-16, 0, 27});
    scene.via("zoomA1Cross", 0, top.moved(0, 12, LandingEnd - 8));
    scene.via("camFlipperCinema", top.moved(72, 14, -12).position, top.moved(0, -8, DeckStart + 42).position);
}

/// One face of the platform, with its floor at y = 0: paved in its own colour, and marked with its emblem.
Shape deckFace(bool sideB) {
    const Color color = sideB ? theme().water : theme().blossom;
    constexpr float Edge = DeckWidth / 2 - 1;
    Shape face = box({DeckWidth, 3, DeckLength}, color).at(0, -1.5f, DeckLength / 2);
    face +=
        buildings::paving(DeckWidth - 4, DeckLength - 4, lerp(theme().stone, color, 0.22f)).at(0, 0, DeckLength / 2);
    for (float z : {26, 70})
        face += (ring(5.2f, 6, 0.04f, theme().trim, 24) + sideSign(sideB, theme().trim).scaled({8, 8, 1}))
                    .laidFlat()
                    .at(0, buildings::FloorTop, z);

    std::vector<Vec3> rail;
    // Posts run from z = 1 to 139, one short of either end of the deck.
    for (float z = 1; z < DeckLength; z += 11.5f) rail.push_back({Edge, 0, z});
    Shape side = buildings::railing(rail, theme().trim);
    for (float z : {22, 66, 108}) side += buildings::lamp(15).at(Edge - 2, 0, z);
    for (float z : {50, 96, 128}) {
        const Shape growth =
            sideB ? nature::crystalPile(int(z), theme().water).scaled(1.3f) : nature::poplar(int(z)).scaled(0.5f);
        side += (prism(6, 3.2f, 1.6f, theme().trim) + growth.at(0, 1.4f)).at(Edge - 4, 0, z);
    }
    if (sideB) face += buildings::pavilion(12, 15).at(0, 0, 120);
    // Built with its floor at 0, then lifted by 7 so that it is measured from the axle. That lets
    // deckShape() make the underside with a plain half turn.
    return (face + side.withMirror()).at(0, DeckThickness / 2);
}

/// In the frame of its axle.
Shape deckShape() {
    // The core is 9 thick and reaches 4.5 from the axle, while the face slabs lie from 4 to 7, so
    // they overlap and no seam opens.
    Shape deck = box({DeckWidth - 3, DeckThickness - 5, DeckLength}, theme().rock).at(0, 0, DeckLength / 2);
    // The ribs stand 0.3 proud of the sides and stay 0.5 below the floors, so they show only along
    // the edges.
    const Shape rib = box({DeckWidth + 0.6f, DeckThickness - 1, 1.8f}, theme().trim);
    deck += rowOf(rib, 11, {0, 0, 4}, {0, 0, DeckLength - 4}) +
            rod({0, 0, -6}, {0, 0, DeckLength + 22}, 3.4f, theme().metal, 10);

    // The wheel that turns it.
    constexpr float Radius = 40;
    Shape wheel = ring(Radius - 3.5f, Radius, 2, theme().trim, 36);
    // Teeth 0 to 11 lie between -82.5 and 82.5 degrees, the upper half, and have side A's colour.
    // The others have side B's, so the colour on top tells which face is up.
    for (int tooth = 0; tooth < 24; ++tooth)
        wheel += plate(3.6f, 4, 1.6f, tooth < 12 ? theme().blossom : theme().water)
                     .at(0, Radius + 1.2f)
                     .rolled(15.0f * float(tooth) - 82.5f);
    for (float angle : {-90, -45, 45, 90, 135, 225})
        wheel += plate(2, Radius - 3, 1.2f, theme().metal).at(0, Radius / 2 - 1.5f).rolled(angle);
    deck += (wheel + wheel.scaled({1, 1, -1})).at(0, 0, DeckLength + 2);
    return deck + deckFace(false) + deckFace(true).rolled(180);
}

/// The two views and the near pair of stands are alike on both faces. `floor` is the middle of a face's near edge.
struct Face {
    Prop& deck;
    Spot floor;
    std::string letter;

    View& crossing(int number, View& from, float z) const {
        const std::string name = letter + std::to_string(number) + "Cross";
        // The mark lies 4 beyond the view it leads to. The names formed here must match the zoom
        // and cam members of LevelBase185.
        Prop& mark = from.zoom("zoom" + name, deck.world(floor.moved(0, 0, z + 4)).position);
        // Side B is built hanging, and its waymarks with it.
        if (letter == "B") mark.moves([](float) { return Spot().rolled(180); }, 1);
        return deck.scene().view("cam" + name, deck.world(floor.moved(0, View::EyeHeight, z)));
    }

    // The side is a factor, not only a sign: -1.12 puts a stand 12.88 to the left and turns it a
    // little further, by 15.68 degrees.
    Spot standAt(float side, float z) const { return floor.moved(11.5f * side, 0, z).yawed(14 * side); }

    /// Puts up the three stands that open one another, and returns the far crossing with the last of them.
    std::pair<View&, props::Stand> build(View& landing, props::Stand (*makeStand)(Place&, const Spot&, int)) const {
        View& first = crossing(1, landing, 4);
        View& second = crossing(2, first, 47);
        const props::Stand stands[] = {makeStand(deck, standAt(-1, 43), 1), makeStand(deck, standAt(1, 43), 2),
                                       makeStand(deck, standAt(-1.12f, 88), 3)};
        // The first two stands are reached from the first crossing, and the third from the second.
        for (int i = 0; i < 3; ++i) (i < 2 ? first : second).zoom(numbered("zoom" + letter, i + 1));
        // The index and the name differ by one on purpose: camA1Cinema looks at stands[1], the
        // second stand, because solving the first puzzle opens the second's door.
        for (int i : {1, 2})
            deck.scene().via("cam" + letter + std::to_string(i) + "Cinema",
                             stands[i].body.world({0, 12, -24}).tilted(4));
        return {second, stands[2]};
    }
};

/// It is let into the platform's near end, and stands upright and clear of the landing when the platform is half-way.
void buildLocker(Prop& deck, View& cross) {
    constexpr float FromAxle = 18;
    // At rest it lies on its side, 18 left of the axle. A quarter turn of the deck brings it
    // upright to 18 above the axle, which is 11 above the landing's floor.
    const Spot locker = Spot(-FromAxle, 0, -0.2f).rolled(-90);
    deck.decorate(props::panel({4.6f, 5}), locker);
    // The view is aimed at the place that the locker reaches half-way, not at where it is built,
    // so its spot is given in the deck's resting frame.
    View& view = deck.scene().closeUp("camNote3", {10, 10}, deck.world({0, FromAxle}));
    deck.place("note3", props::note(), locker.moved(0, 0, -0.3f)).from(view);
    // Panel, note and door are layered outwards at 0, -0.3 and -0.6. The door is 4.8 tall and
    // slides 5.2, which uncovers the note entirely.
    deck.place("note3Door", plate(4.4f, 4.8f, 0.3f, theme().metal) + props::noteSign().scaled(2).at(0, 0, -0.3f),
               locker.moved(0, 0, -0.6f))
        .glides({0, -5.2f, 0});
    cross.zoomArea("zoomNote3", deck.world(locker), {12, 14, 2});
}

void buildPlatform(Scene& scene, View& cross) {
    // Lowered by half the thickness, so that the origin is the axle and the upper face is level
    // with the landing.
    Prop& deck = scene.place("FlipperPlatform", deckShape(), landing().moved(0, -DeckThickness / 2, DeckStart));
    // A value of 0 shows side A, 0.5 stands the deck on edge at 90 degrees and 1 shows side B.
    deck.moves([](float value) { return Spot().rolled(180 * smoothStep(0, 1, value)); });
    buildLocker(deck, cross);

    // Side B is rolled before it is moved, so its "up" points down and its floor lies 7 below the
    // axle while the deck rests.
    const Face sideA{deck, {0, DeckThickness / 2}, "A"},
        sideB{deck, Spot().rolled(180).moved(0, DeckThickness / 2), "B"};
    const auto [crossA, lastA] = sideA.build(cross, lineStand);
    // One gate key is won here on side A, and the other from the path stand on side B, so both
    // faces have to be visited.
    lastA.slab.place("keyPickup1", gateKey(), lastA.niche).item(Level185::itemKinds[Level185::Items::Key1]);
    View& atGate = sliderGate(deck, sideA.floor.moved(0, 0, 99));
    crossA.zoom("zoomBig");
    const props::Portal portal = props::portal(deck, sideA.floor.moved(0, 0, 133));
    atGate.zoomArea("zoomPortal", deck.world(sideA.floor.moved(0, 10, 103)), {12, 20, 2});
    portal.gate.decorate(nature::seedling(), {6, 0, -9});
    props::pot(deck, "Pot11", sideA.floor.moved(13, 0, 84)).from(crossA);
    props::pot(deck, "Pot22", sideA.floor.moved(-6.5f, 0, 123)).from(portal.view);

    const auto [crossB, lastB] = sideB.build(cross, cubeStand);
    lastB.slab.place("PortalKeyPickup", props::portalKey(), lastB.niche)
        .item(Level185::itemKinds[Level185::Items::PortalKey]);
    // The mirror image of side B's third stand, at 12.88 to the right, and reached from the same
    // crossing.
    const props::Stand path = pathStand(deck, sideB.standAt(1.12f, 88), 2);
    path.slab.place("keyPickup0", gateKey(), path.niche).item(Level185::itemKinds[Level185::Items::Key0]);
    crossB.zoom("zoomI2");
    props::pot(deck, "Pot31", sideB.floor.moved(5, 0, 92)).from(crossB);
}

} // namespace

template <>
void buildLevelScene<185>() {
    // Comes first because the helpers read theme() while they make their shapes, and this is where
    // the level's colours are handed over.
    Scene scene(185, Level185::bindings, Level185::zooms, calderaTheme());
    buildCaldera(scene);

    View& start = scene.view("camMain", {0, 0, -30}, {20, 36, 180});
    View& levers = scene.view("camLeverCross", ford().moved(0, View::EyeHeight).tilted(-3));
    buildShore(scene, start);
    start.zoom("zoomLeverCross", {3, 0, 25});
    for (float side : {-1, 1}) buildLever(scene, levers, side);
    props::pot(levers, "Pot32", {-9.5f, 0, 24});
    buildSpring(scene, levers);

    View& car = buildLift(scene);
    View& cross = scene.view("camFlipperCross", landing().moved(0, View::EyeHeight, 18));
    car.zoom("zoomFlipperCross", landing().moved(-1, 0, 28).position, landing().moved(0, 12, -7).position);
    buildLanding(scene, cross);
    buildPlatform(scene, cross);
    // A solved puzzle's controls change nothing once what it opens has begun to open.
    accentSpentOnceOpened(scene, {namesNumbered("A1Tile", 0, 9)}, Level185::PuzzleDoorA2);
    // In a row of stands the controls of one are spent when the door of the next opens. The third
    // has no next, so its own slab counts.
    accentSpentOnceOpened(scene, {namesNumbered("A2Tile", 0, 9)}, Level185::PuzzleDoorA3);
    // These tiles have two-digit names, A3Tile00 to A3Tile15, hence the further argument.
    accentSpentOnceOpened(scene, {namesNumbered("A3Tile", 0, 16, 2)}, Level185::PuzzleSlabA3);
    accentSpentOnceOpened(scene, {namesNumbered("B1Tile", 0, 6), {"B1Button0"}}, Level185::PuzzleDoorB2);
    accentSpentOnceOpened(scene, {namesNumbered("B2Tile", 0, 8), {"B2Button0"}}, Level185::PuzzleDoorB3);
    accentSpentOnceOpened(scene, {namesNumbered("B3Tile", 0, 8), namesNumbered("B3Button", 0, 2)},
                          Level185::PuzzleSlabB3);
    accentSpentOnceOpened(scene, {namesNumbered("I1Button", 0, 4), {"I1ButtonR"}}, Level185::PuzzleSlabI1);
    accentSpentOnceOpened(scene, {namesNumbered("I2Button", 0, 4), {"I2ButtonR"}}, Level185::PuzzleSlabI2);
    accentSpentOnceOpened(scene, {namesNumbered("BigHandle", 0, 2), {"BigButton"}}, Level185::BigPanel);
    // Both levers depend on the left half alone, which stands for the whole spring.
    accentSpentOnceOpened(scene, {{"lever0Placed", "lever1Placed"}}, Level185::water0);
    scene.finish();
}

} // namespace tolvane
