/*
 * Assembles the scene of level 188: the dunes with their crossing and court, the travelling
 * platform, and the islands it docks at. One build function calls a builder per area and hands
 * them the shared Scene, while the Docks table ties platform, islands and zooms to the same
 * points. The control stand comes before the towers, because their dishes and beams are aimed at
 * its receiver. Props are placed under names, and the last step looks the controls up by those
 * names to say when their accents are spent.
 */
#include "levels/episode6/188/Scene188.h"

#include "engine/math/Functions.h"
#include "engine/math/Random.h"
#include "scenery/Accent.h"
#include "scenery/world/Weathering.h"

// Rose dunes in the evening, and three islands of rock that only the platform reaches.
namespace tolvane {
namespace scene188 {

using namespace solids;

// Tries how.count spots in a disc round how.centre, measured from the dock, and drops those in the
// lane along the dock's z axis or within DockRadius of it. The count is therefore an upper limit,
// not the number planted. The kinds are taken in turn by index, so the list must not be empty.
void plant(Scene& scene, const Spot& dock, const std::vector<Shape>& kinds, const Planting& how) {
    constexpr float DockRadius = 19;
    Random random(how.seed);
    for (int i = 0; i < how.count; ++i) {
        const float bearing = random.range(0.0f, 360.0f);
        // The square root spreads the plants evenly over the area; a plain random radius would
        // crowd them at the centre. Half the radius holds a quarter of the area, and the root
        // falls below 0.5 for a quarter of the draws.
        const Vec2 at = how.centre + onCircle(how.radius * std::sqrt(random.range(0.0f, 1.0f)), bearing);
        const auto [size, turn] = random.ranges({{0.7f, 1.2f}, {0.0f, 360.0f}});
        const Shape one = kinds[i % kinds.size()].scaled(size).yawed(turn);
        // The test comes after the random draws, so a rejected plant uses up as many numbers as a
        // planted one and a change of lane leaves the others where they were.
        if (std::abs(at.x) > how.lane / 2 && length(at) > DockRadius) scene.decorate(one, dock.moved(at.x, 0, at.y));
    }
}

Shape track(const std::vector<Vec2>& points, float width) {
    return stroke(points, width, 0.08f, theme().path).laidFlat();
}

namespace {

constexpr float IslandHeight = 26;
// Indexed by Level188::Station, so the order has to follow that enumeration, with an entry for
// each station up to StationCount. Islands, towers and zooms are laid out from these points and
// move along with them.
constexpr Vec3 Docks[] = {{0, 0, 92}, {-112, IslandHeight, 230}, {122, IslandHeight, 230}, {0, 44, 440}};
constexpr float PlatformRadius = 10, Deck = 1.2f, Ascent = 34;
// Start here is a standing point on the sand, whereas Level188::Start is a station index into
// Docks. The land path in buildDunes uses both.
constexpr Vec3 Start{0, 0, -58}, Crossing{0, 0, -4}, Court{-84, 0, -22};

Theme crossingSands() {
    // Starts from a copy of the sunset theme, so whatever is not set below keeps that theme's
    // value.
    Theme sands = themes::sunset;
    sands.ground = Color::hex(0xe8b2a6);
    sands.path = Color::hex(0xf0d2bc);
    sands.rock = Color::hex(0xa17890);
    sands.trim = Color::hex(0x7a5a80);
    sands.panel = Color::hex(0x322a48);
    sands.metal = Color::hex(0x948ca8);
    sands.foliage = Color::hex(0x35625c);
    sands.blossom = Color::hex(0xfae4ee);
    sands.crystal = Color::hex(0xd2b4f4);
    sands.water = Color::hex(0x58a8b8);
    sands.zenith = Color::hex(0x6a62a8);
    sands.horizon = Color::hex(0xfac4ac);
    sands.sunDirection = {0.66f, 0.42f, -0.62f};
    sands.fogDensity = 0.0011f;
    sands.clouds = 0.35f;
    return sands;
}

/// A crescent with a sharp crest: a long slope towards the viewer, and a steep one behind.
Shape dune(float width, float height) {
    constexpr int Ribs = 12;
    // Points of the cross-section as depth and height, in units of the rib's size. The crest is at
    // 0, the long slope runs out to -3.2 and the steep one to 1.8, and both feet lie below zero so
    // that they end under the sand.
    constexpr Vec2 Profile[] = {{-3.2f, -0.35f}, {-2, 0.3f}, {-0.9f, 0.72f}, {0, 1}, {1.8f, -0.35f}};
    const auto corner = [&](int rib, Vec2 point) {
        // Ribs run from -1 at one tip to 1 at the other, and the size falls to zero at both. For a
        // height of 5, rib 6 has along 0 and size 5, so its crest stands at 4. At ribs 0 and 12
        // the whole profile shrinks to one point at -1, which buries the tips.
        const float along = 2 * float(rib) / Ribs - 1, size = height * (1 - along * along);
        // The squared term bends both tips the same way into a crescent, by 0.16 of the width:
        // about 5.4 for a width of 34. The sine adds a slight sway so the two halves are not
        // mirror images.
        return Vec3{along * width / 2, point.y * size - 1,
                    point.x * size + width * (0.16f * along * along + 0.05f * maths::sin(along * 4))};
    };
    Shape sand;
    for (int rib = 0; rib < Ribs; ++rib)
        for (std::size_t i = 0; i + 1 < std::size(Profile); ++i)
            sand.addQuad(corner(rib, Profile[i]), corner(rib, Profile[i + 1]), corner(rib + 1, Profile[i + 1]),
                         corner(rib + 1, Profile[i]), theme().ground.shaded(1 + 0.035f * float(i)));
    return mottled(sand, 0.015f);
}

void buildDunes(Scene& scene) {
    Terrain land({.center = {0, 130}, .radius = 290, .roughness = 8, .hills = 40, .seed = 188});
    land.hill({78, 60}, 46, 15).hill({-70, 120}, 44, 11).hill({20, 210}, 60, 12).hill({55, -30}, 30, 7);
    // The last pad is centred 45 west of Court, because the court looks that way and its buildings
    // stand 30 to 86 units along its view.
    land.pad({0, 0, 62}, 80, 80).pad(Crossing, 18).pad(Start, 8).pad(Court + Vec3{-45, 0, 0}, 110, 70);
    land.path({{-4, 0, -110}, Start, {1, 0, -30}, Crossing, Docks[Level188::Start]});
    land.path({{0, 0, -42}, {-11, 0, -26}, {-34, 0, -18}, {-60, 0, -24}, Court});
    land.keepClear({0, -60}, {0, 60}, 22).keepClear({0, 0}, {32, 18}, 14);
    scene.decorate(land.shape() + land.stones(0.6f));
    scene.decorate(
        land.scatter({nature::grass(1, Moss), nature::grass(2, theme().path), nature::agave(3, Moss).scaled(0.7f)},
                     {.count = 260, .center = {-20, 20}, .radius = 130}));
    scene.decorate(land.scatter({nature::slatedRock(1), nature::deadTree(2), nature::boulders(3)},
                                {.count = 36, .clearance = 12}));
    scene.decorate(landforms::skyline(landforms::Skyline::Mesas, 188, 1050, 210), {0, 0, 130});
    scene.decorate(landforms::moon(150, theme().blossom), landforms::inSky(-9, 27));
    scene.emit(effects::motes({70, 10, 90}), {-20, 10, 20});

    struct Dune {
        float x, z, width, height;
    };
    constexpr Dune Crests[] = {{-44, 22, 34, 5},   {30, -14, 36, 6},     {74, 40, 70, 15},  {-78, 116, 90, 17},
                               {-38, 176, 80, 13}, {62, 160, 100, 19},   {8, 250, 110, 22}, {-10, 340, 120, 26},
                               {150, 90, 120, 26}, {-170, 130, 120, 24}, {-34, -52, 36, 5}};
    Shape crests;
    // The height comes from land.at, so a crest follows the hill beneath it and its place in the
    // table needs no height. The crests are joined into one shape because they share the single
    // name SandScale.
    for (const Dune& crest : Crests) crests += dune(crest.width, crest.height).yawed(-62).at(land.at(crest.x, crest.z));
    scene.place("SandScale", crests);
}

/// A mast whose dish beams at the control stand. One that a puzzle raises starts sunk up to its dish.
void buildTower(Scene& scene, int index, Vec3 foot, Vec3 receiver, float sunk = 0) {
    constexpr float Height = 50;
    // Looked up by tower index, so the index has to be 0 to 3. Towers 1 and 2 carry the signs of
    // the stations on whose islands they stand.
    constexpr int Signs[] = {13, StationSigns[Level188::AreaA], StationSigns[Level188::AreaB], 5};
    const Spot ground = Spot(foot).seenFrom(receiver);
    scene.decorate(prism(8, 7, 2, theme().trim), ground);
    const Shape mast = cone(8, 4, 2, Height - 4, theme().stone) + prism(8, 3.4f, 1.4f, theme().trim).at(0, Height - 5) +
                       prism(8, 4, 1.2f, theme().trim).at(0, 14) +
                       rod({0, Height - 5, 0}, {0, Height, 0}, 1, theme().metal);
    // The mast is placed lower by sunk and glides up by the same amount, so it ends exactly on its
    // foot. With the default of 0 it stands there from the start.
    Prop& tower = scene.place(numbered("SatelliteTower", index), mast, ground.moved(0, -sunk)).glides({0, sunk, 0});
    tower.decorate(disc(2.8f, 1.2f, theme().panel) + glyphs::symbol(Signs[index]).scaled(3.6f).at(0, 0, -1.2f),
                   {0, Height - 11, -2});

    // This is the hub of the raised tower. The dish below is a prop of its own that starts lower
    // by sunk, but its aim and the length of its beam are taken from here, so they fit the
    // receiver once the tower is fully up. Tower 2's beam is hidden until then by
    // updateNeighbourPanels.
    const Vec3 hub = foot + Vec3::up * Height;
    const Shape dish =
        lathe(12, {{0, -1.4f}, {3, -0.8f}, {6.6f, 1.8f}, {6.2f, 2}, {3, 0.1f}, {0, -0.4f}}, theme().stone).tilted(90);
    Prop& satellite = scene.place(numbered("Satellite", index), dish,
                                  Pose{hub - Vec3::up * sunk, Quat::lookRotation(receiver - hub)});
    satellite.place(numbered("LaserCrystal", index), nature::crystal(1, 5.5f, Energy).tilted(90));
    const Vec3 end{0, 0, distance(hub, receiver)};
    satellite
        .place(numbered("LaserBeam", index),
               rod({}, end, 0.16f, shining(Energy)) + rod({}, end, 0.45f, glow(Energy, 0.15f)))
        .castsNoShadow();
}

/// Four masts that carry the hoop of light in which the platform leaps from station to station.
Shape dockFrame() {
    // The hoop must clear the eye of a viewer on the raised platform. At TravelPosEnd the eye is
    // at 34 plus the deck's 1.2 plus EyeHeight, and the hoop is at 34 plus EyeHeight plus 6, which
    // leaves 4.8 between them.
    constexpr float Radius = PlatformRadius + 3.5f, Hoop = Ascent + View::EyeHeight + 6;
    const Shape veil = disc(Radius - 1, 0.05f, glow(Energy, 0.09f));
    const Shape mast = (block({2.6f, 2.4f, 2.6f}, theme().trim) + taperedBlock({1.5f, Hoop, 1.5f}, 0.5f, theme().stone))
                           .at(0, 0, Radius);
    // Turning the mast by 45 degrees before it is repeated puts the four on the diagonals, so none
    // stands in the line along which the dock is approached and left.
    return buildings::roundPaving(Radius + 3) + ringOf(mast.yawed(45), 4) +
           (ring(Radius - 0.8f, Radius + 1, 1.6f, theme().trim) +
            ring(Radius - 1.2f, Radius + 1.3f, 0.6f, shining(Energy)).at(0, 0, 0.3f) + veil + veil.yawed(180))
               .laidFlat()
               .at(0, Hoop);
}

View& buildPlatform(Scene& scene) {
    for (int station = 0; station < Level188::StationCount; ++station) {
        scene.place(numbered("TravelPosStart", station), {}, Docks[station]);
        scene.place(numbered("TravelPosEnd", station), {}, Docks[station] + Vec3::up * Ascent);
        // The frame at the start station is left out here because it is placed under its own name
        // below; drawing it twice would put two on the same spot.
        if (station != Level188::Start) scene.decorate(dockFrame(), Docks[station]);
    }
    const Spot dock = Docks[Level188::Start];
    scene.place("Travel0Frame", dockFrame(), dock);
    const Shape bar = cone(5, 0.5f, 0.15f, 11, theme().metal).at(0, 0, PlatformRadius + 1.4f);
    const Shape band = ring(PlatformRadius + 1.1f, PlatformRadius + 1.7f, 0.6f, theme().trim, 24).laidFlat();
    // The bars are 11 high and glide down 11.2, so their tips finish 0.2 under the dock. They
    // stand at radius 11.4, outside the platform's 10 and inside the frame's masts at 13.5.
    scene.place("Travel0Lock", ringOf(bar, 24) + band.at(0, 3) + band.at(0, 7.5f), dock).glides({0, -11.2f, 0});

    Shape deck = lathe(
        12,
        {{0, -6}, {4, -2.6f}, {PlatformRadius - 1, -0.6f}, {PlatformRadius, 0.4f}, {PlatformRadius, Deck}, {0, Deck}},
        theme().metal);
    deck += ring(7.6f, 8.2f, 0.06f, shining(Energy), 12).laidFlat().at(0, Deck) +
            lathe(6, {{0, -9.5f}, {1.8f, -4.6f}, {0, -4}}, shining(Energy));
    std::vector<Vec3> rail;
    // One side of the rail; withMirror adds the other. It begins 30 degrees off the front and ends
    // 30 degrees short of the back, leaving a gap of 60 degrees at both ends. The post at 90
    // degrees is at x 9.4, just inside the edge.
    for (float angle : {30, 60, 90, 120, 150})
        rail.push_back(Quat::euler(0, angle, 0) * Vec3{0, Deck, PlatformRadius - 0.6f});
    Prop& platform = scene.place("Travel0", deck + buildings::railing(rail, theme().trim).withMirror(), dock);
    View& view = scene.view("camTravel0", dock.moved(0, Deck + View::EyeHeight, -5).tilted(5));
    platform.from(view);
    travelConsole(platform, {0, Deck, 5});
    scene.via("camI1Cinema", dock.moved(6, 14, -62).position, dock.moved(0, 20).position);
    return view;
}

/// A rock with a target on it, balanced on a spire. It lies over the note until a thrown stone brings it down.
void buildBalancedRock(Scene& scene, View& crossing) {
    constexpr float Top = 13, Radius = 3.2f;
    const Spot foot = Spot(31, 0, 18).seenFrom(Crossing);
    scene.decorate(landforms::spire(3.6f, Top, 4) + nature::pebble(2).at(-3, 0, -4), foot);
    const Shape target = ring(1.2f, 1.65f, 1.2f, Accent) + disc(0.6f, 1.2f, Accent);
    const Shape boulder =
        mottled(roughened(ball(Radius, theme().rock), Vec3::one * 0.25f, 7)) + target.at(0, 0, 0.95f - Radius);
    // The ball's centre is at 15.4, so it sinks 0.8 into the top of the spire and does not hover
    // on a single point.
    Prop& rock = scene.place("RockToss1", boulder, foot.moved(0, Top + Radius - 0.8f))
                     .from(crossing)
                     .touch({9, 12, 9}, {0, 1, 0});
    // The drop is quadratic and capped, so it is complete at t of about 0.79 while the slide and
    // the roll go on to 1: the rock lands, then rolls on. It falls 11.8 in all, which takes its
    // centre from 15.4 to 3.6 above the foot.
    rock.moves(
        [](float t) { return Spot(-4 * t, (1.2f - Top) * std::min(1.0f, t * t * 1.6f), -6 * t).tilted(-62 * t); });
    // The note lies on the rock's far shoulder, out of sight of the crossing, until the fall rolls it up into view.
    const float shoulder = (Radius + 0.15f) * 0.71f;
    // 0.71 is close to the cosine of 45 degrees, so the note sits about 2.38 up and 2.38 back,
    // 0.15 clear of the ball's surface. Being placed on the rock, it takes part in the roll.
    rock.place("note3", props::note(), Spot(0, shoulder, shoulder).tilted(135));

    const Vec3 hit = foot.moved(0, Top + Radius, -Radius).position, hand = Crossing + Vec3{3, 7, 2};
    const Vec3 rest = foot.moved(3, 0.5f, -7).position;
    // The stone's path as positions over its progress. The midpoint is lifted by 4 to make an arc,
    // the target is struck at 0.5, and the stone then slows on its way to the ground.
    scene.place("RockToss0", nature::pebble(5, Accent), hand)
        .follows({{0, hand},
                  {0.25f, lerp(hand, hit, 0.5f) + Vec3::up * 4},
                  {0.5f, hit},
                  {0.65f, lerp(hit, rest, 0.15f)},
                  {1, rest}});
}

void buildCrossing(Scene& scene, View& crossing) {
    scene.place("Circle", buildings::roundPaving(15), Crossing + Vec3{0, 0, 24});
    const props::Portal portal = props::portal(scene, Spot(-27, 0, 66).seenFrom(Crossing));
    crossing.zoom("zoomPortal");
    portal.gate.decorate(nature::seedling(), {6, 0, -9});
    props::pot(portal.view, "Pot33", {-7, 0, 18});
    props::pot(crossing, "Pot11", {-27, 0, 26});
    crossing.decorate(poseStone(1), Spot(-23, 0, 14).yawed(-56));
    buildBalancedRock(scene, crossing);
}

/// A court under the cliff, with the stand that frees the platform and the door that the control stand opens.
void buildCourt(Scene& scene, View& start) {
    const Spot court = Spot(Court).facing(west);
    // Turns court coordinates into world positions. What is placed or decorated on the view is
    // given in the view's own coordinates, while calls on scene and the places of zooms take world
    // ones, so the same door is {11, 0, 54} for one and needs court.moved or at for the other.
    const auto at = [&](float x, float y, float z) { return court.moved(x, y, z).position; };
    View& view = scene.view("camI1Cross", Court, at(0, 14, 50));
    start.zoom("zoomI1Cross", Vec3{-11, 0, -26});
    // The waypoints follow the path drawn to the court in buildDunes, at a steady height of 12,
    // and turn step by step from -25 degrees to west. Moving one of the two means moving the
    // other.
    int waypoint = 0;
    for (const Spot& step : {Spot(-4, 12, -38).facing(-25), Spot(-14, 12, -25).facing(-55),
                             Spot(-34, 12, -18).facing(-85), Spot(-60, 12, -24).facing(west)})
        scene.via("zoomI1Cross", waypoint++, step);

    view.decorate(buildings::paving(44, 30), {1, 0, 38});
    view.decorate(buildings::room({.width = 20, .depth = 26, .height = 27}), {11, 0, 68});
    view.decorate(landforms::cliff(70, 52, 1), {-38, 0, 48});
    view.decorate(landforms::cliff(56, 46, 2), {55, 0, 46});
    view.decorate(landforms::cliff(110, 74, 3), {8, 0, 86});
    view.decorate(buildings::lamp().at(21, 0, 50) + nature::agave(4, Moss).at(-19, 0, 42));
    obstacleStand(scene, court.moved(-9, 0, 38).yawed(-10));
    view.zoom("zoomI1");

    // The door is 20 high and sinks by 19.9. Its ornament and the heap of sand are attached to it
    // and so go down with it, clearing the way to the route stand in the room behind.
    Prop& door = view.place("BigCliffDoor", props::door(12, 20), {11, 0, 54}).glides({0, -19.9f, 0});
    door.decorate(ring(2.6f, 3, 0.1f, Energy) + ringOf(ball(0.7f, theme().ink).at(0, 0, 2.8f), 4).tilted(90),
                  {0, 12.5f, -0.6f});
    door.place("HeapSecret",
               roughened(cone(9, 6, 0.5f, 2.6f, theme().ground), Vec3::one * 0.3f, 1).scaled({1, 1, 0.6f}),
               {1, 0, -1.5f});
    scene.via("camControlCinema", at(5, 9, 18), at(11, 12, 54));
    scene.via("zoomI2", 0, court.moved(11, 12, 42));
    routeStand(scene, court.moved(11, 0, 74));
    // The area has the width and height of the door and lies 2 units in front of it, so the whole
    // doorway can be touched.
    view.zoomArea("zoomI2", court.moved(11, 10, 52), {12, 20, 1});

    const Spot nest = Spot(15, 0, 22).yawed(34);
    view.decorate(nature::crystalPile(3).at(1, 0, 5), nest);
    // The crystal tips over sideways about a pivot 1.4 from its middle, which bares the note lying
    // behind it.
    view.place("CrystalNote1", touchable(nature::crystal(1.7f, 7.5f, Accent), 0.4f), nest)
        .swings(-78, Vec3::forward, {1.4f, 0, 0});
    view.place("note1", props::note(), nest.moved(-0.4f, 1.3f, 2).tilted(20));
    view.decorate(poseStone(2), Spot(-17, 0, 23).yawed(-36));
    props::pot(view, "Pot22", {1, 0, 44});
}

void plantIsland(Scene& scene, const Spot& dock, Vec2 centre, float radius, const std::vector<Shape>& trees,
                 int count) {
    // Trees keep 28 units clear on either side of the middle line, where the stands are, while the
    // ground cover comes as close as 5.5. The tree count also serves as the seed, and one more
    // than it seeds the undergrowth, so the two layers do not fall into the same pattern.
    plant(scene, dock, trees, {centre, radius, 56, count, count});
    plant(scene, dock,
          {nature::grass(1, Moss), nature::fern(2).scaled(0.6f), nature::grass(3, Moss), nature::flowers(4),
           nature::pebble(5)},
          {centre, radius, 11, int(radius * 5), count + 1});
}

/// Pine woods with two of the grids. The third stands on a stack beyond a broken way.
void buildWoods(Scene& scene, Vec3 receiver) {
    const Spot dock = Docks[Level188::AreaA];
    const auto at = [&](float x, float y, float z) { return dock.moved(x, y, z).position; };
    const std::vector<Shape> pines{nature::pine(1), nature::pine(2, Moss.shaded(0.7f)), nature::pine(3)};
    scene.place("PlaneWoods",
                landforms::mesa(62, 40, 5, Moss).at(0, 0, 45) + landforms::mesa(28, 40, 6, Moss).at(0, 0, 194), dock);
    plantIsland(scene, dock, {0, 45}, 62, pines, 64);
    // The two pines beyond the gap are set by hand, since plantIsland reaches no further than 107
    // from the dock and the stack is centred at 194.
    scene.decorate(track({{0, 14}, {1, 40}, {0, 70}, {0, 110}}) + pines[0].at(-17, 0, 198) + pines[1].at(-5, 0, 212),
                   dock);

    View& view = scene.view("camA1Cross", at(0, 0, 38), at(0, 12, 80));
    dropGridStand(scene, 1, dock.moved(-12, 0, 80).yawed(-14));
    view.zoom("zoomA1");
    dropGridStand(scene, 2, dock.moved(12, 0, 80).yawed(14));
    view.zoom("zoomA2");
    dropGridStand(scene, 3, dock.moved(0, 0, 188));
    view.zoomArea("zoomA3", dock.moved(0, 8, 110), {20, 22, 1});

    // The way to the stack is made of three pieces that have to meet: this boardwalk from 107 to
    // 131, the rising rock from 130 to 146, and the hinged segment from 167 back to 145. Changing
    // one length or place opens a gap.
    scene.decorate(buildings::boardwalk(24), dock.moved(0, 0.3f, 107));
    scene.place("CliffAnimated", landforms::mesa(8, 44, 7, Moss), dock.moved(0, -21.4f, 138)).glides({0, 20, 0});
    // It starts tilted by 80 degrees and swings by -80, so it comes to rest level. The half turn
    // makes it reach back from the stack towards the rising rock.
    scene.place("BridgeSegment_1", buildings::boardwalk(22).yawed(180), dock.moved(0, 0.3f, 167).tilted(80))
        .swings(-80, Vec3::right);
    // Sunk by 33, the hub at 50 starts 17 above the ground, so the dish is in sight before the
    // tower rises.
    buildTower(scene, 1, at(17, 0, 198), receiver, 33);
    scene.via("camA1Cinema", at(3, 12, 54), at(12, 10, 80));
    scene.via("camA2Cinema", at(13, 22, 96), at(0, 2, 150));
    scene.via("camA3Cinema", at(4, 16, 132), at(13, 26, 198));

    view.decorate(props::pedestal(4, 1.6f), {15, 0, 17});
    // With room round it for a fingertip, short of the pot behind it.
    view.place("NoteStonePickUp", touchable(nature::pebble(5, Accent).at(0, -0.4f), 0.4f), {15, 4.5f, 17})
        .item(Level188::itemKinds[Level188::Items::NoteRock]);
    view.decorate(poseStone(3), Spot(-19, 0, 20).yawed(-44));
    props::pot(view, "Pot12", {21, 0, 32});
}

/// A slab of rock that is pulled up by its grip, and has a little door in it.
void buildCliffNote(View& view, const Spot& spot) {
    // The pull carries the note from 1.6 below the spot to 5.8 above it, clear of the rock base,
    // which is 2.4 high.
    constexpr float Rise = 7.4f;
    view.decorate(nature::slatedRock(2).at(0, 0, 6) +
                      roughened(block({7.4f, 2.4f, 5.4f}, theme().rock), Vec3::one * 0.3f, 2),
                  spot);
    Prop& slab =
        view.place("CliffNote2", block({5, 12, 3}, theme().rock.shaded(1.15f)).at(0, -6), spot).slides({0, Rise, 0});
    slab.decorate(props::handle({0, 1}, {3, 1.3f}).shape, {0, 5, -1.5f});
    slab.decorate(glyphs::chevron().scaled(1.3f), {0, 3.4f, -1.5f});
    // Touched on its upper part, round the grip, no wider than the slab nor far above it.
    slab.touch({5, 5.4f, 4}, {0, 3.7f, 0});
    slab.decorate(plate(3.2f, 3.6f, 0.05f, theme().panel, 0), {0, -1.6f, -1.5f});
    slab.place("note2", props::note(), {0, -1.6f, -1.75f});
    // The panel, the note and the door lie at -1.5, -1.75 and -1.9, so the door covers the note
    // until it is swung. Its hinge at -1.8 is half its width of 3.6, which puts it on the edge.
    slab.place("CliffNote2Door", plate(3.6f, 4, 0.3f, theme().trim), {0, -1.6f, -1.9f})
        .swings(140, Vec3::up, {-1.8f, 0, 0});
}

/// A walled shrine behind a gate of bars, for the second or the third panel.
void buildShrine(Scene& scene, View& from, int number, const Spot& gate) {
    constexpr float Width = 10, Height = 19;
    // The names built from this must match the elements the level uses: 2 gives B2Lock and zoomB2,
    // which updateNeighbourPanels opens and makes usable.
    const std::string id = numbered("B", number);
    scene.decorate(props::doorFrame(Width, Height) + buildings::paving(14, 24).at(0, 0, 10) +
                       buildings::wall(20, 7).yawed(90).at(7, 0, 12).withMirror(),
                   gate);
    const Shape bars = rowOf(prism(6, 0.32f, Height, theme().metal), 6, {-4.2f, 0, 0}, {4.2f, 0, 0}) +
                       rowOf(box({Width, 0.7f, 0.9f}, theme().trim), 3, {0, 2, 0}, {0, Height - 2, 0});
    const Shape seal = disc(2, 0.9f, theme().panel) + glyphs::pips(number).scaled(2.4f).at(0, 0, -0.9f);
    scene.place(id + "Lock", bars + seal.at(0, Height / 2), gate).glides({0, -Height, 0});
    neighbourStand(scene, number, gate.moved(0, 0, 18));
    scene.via("zoom" + id, 0, gate.moved(0, 12, -14));
    scene.via("zoom" + id, 1, gate.moved(0, 12, -2));
    // The shot bears the number of the panel before, because solving that one opens this gate:
    // gate 3 is shown by camB2Cinema.
    scene.via(numbered("camB", number - 1) + "Cinema", gate.moved(0, 9, -28).position, gate.moved(0, 10).position);
    from.zoomArea("zoom" + id, gate.moved(0, Height / 2, -1), {Width + 2, Height, 1});
}

/// Flat-crowned trees round a pool, and the three panels of lamps.
void buildPool(Scene& scene, Vec3 receiver) {
    constexpr float PoolRadius = 11;
    const Spot dock = Docks[Level188::AreaB];
    const auto at = [&](float x, float y, float z) { return dock.moved(x, y, z).position; };
    scene.place("PlaneTravel2", landforms::mesa(88, 40, 8, lerp(Moss, theme().path, 0.25f)).at(0, 0, 72), dock);
    plantIsland(scene, dock, {0, 72}, 86, {nature::umbrellaTree(1), nature::palm(2), nature::pine(3), nature::palm(4)},
                44);
    // The fork lies 0.03 higher than the main track, since two overlapping surfaces at the same
    // height would flicker.
    scene.decorate(track({{0, 14}, {-1, 60}, {0, 104}}) + track({{-11, 122}, {0, 102}, {11, 122}}).at(0, 0.03f), dock);

    // The pool reaches from 5 to 27 units beside the middle line, within the 28 that plantIsland
    // keeps free of trees. A larger or more distant pool could have trunks standing in it.
    const Spot pool = dock.moved(16, 0, 72);
    scene.place("PoolFloor", prism(16, PoolRadius, 0.3f, theme().water.shaded(0.6f)), pool)
        .decorate(ringOf(nature::pebble(3, theme().stone).scaled({2.6f, 2, 1.6f}).at(0, 0, PoolRadius), 17));
    scene.place("WatterPool", landforms::water(PoolRadius), pool.moved(0, 0.8f));
    scene.decorate(nature::lilyPad(1).at(-4, 0.9f, -4) + nature::lilyPad(3).at(2, 0.9f, 3) +
                       nature::reeds(1).at(7, 0, 7) + nature::reeds(2).at(-2, 0, 10),
                   pool);

    View& view = scene.view("camB1Cross", at(0, 0, 38), at(0, 11, 80));
    neighbourStand(scene, 1, dock.moved(-11, 0, 76).yawed(-14));
    view.zoom("zoomB1");
    buildCliffNote(view, Spot(-15, 0, 21).yawed(-35));
    view.decorate(poseStone(4), Spot(16, 0, 20).yawed(38));
    props::pot(view, "Pot13", {-19, 0, 34});

    View& shrines = scene.view("camB2Cross", at(0, 0, 80), at(0, 14, 124));
    view.zoom("zoomB2Cross");
    buildShrine(scene, shrines, 2, dock.moved(-11, 0, 126).yawed(-10));
    buildShrine(scene, shrines, 3, dock.moved(11, 0, 126).yawed(10));
    shrines.decorate(poseStone(5), Spot(-17, 0, 22).yawed(-38));
    props::pot(shrines, "Pot23", {17, 0, 28});
    buildTower(scene, 2, at(0, 0, 154), receiver, 33);
    scene.via("camB3Cinema", at(0, 26, 92), at(0, 32, 154));
}

void build() {
    Scene scene(188, Level188::bindings, Level188::zooms, crossingSands());
    buildDunes(scene);
    View& start = scene.view("camMain", Start, {0, 22, 92});
    View& crossing = scene.view("camPortalCross", Crossing, {0, 17, 92});
    start.zoom("zoomPortalCross");
    start.decorate(poseStone(0), Spot(15, 0, 24).yawed(32));
    props::pot(start, "Pot30", {10, 0, 36});
    buildCrossing(scene, crossing);
    buildCourt(scene, start);

    // Has to come before the towers, as each of them is aimed at control.receiver, and before
    // buildWoods and buildPool, which pass it on to towers 1 and 2.
    const ControlStand control = controlStand(scene, Spot(28, 0, 68).seenFrom(Crossing));
    crossing.zoom("zoomControl");
    buildTower(scene, 0, {-48, 0, 68}, control.receiver);
    buildTower(scene, 3, {46, 0, 112}, control.receiver);

    View& platform = buildPlatform(scene);
    crossing.zoom("zoomTravel0", Docks[Level188::Start] + Vec3{0, 0, -18});
    // A single platform view serves every station, so each way off names its dock as well as the
    // point 44 units beyond it. These are added after the islands are built, in keeping with the
    // rest of the file, where a zoom follows the view or stand it belongs to.
    const auto stepOff = [&](std::string_view zoom, Level188::Station station) {
        platform.zoom(zoom, Docks[station] + Vec3{0, 0, 44}, Docks[station]);
    };
    buildWoods(scene, control.receiver);
    buildPool(scene, control.receiver);
    buildSecretIsland(scene, Docks[Level188::SecretArea]);
    stepOff("zoomA1Cross", Level188::AreaA);
    stepOff("zoomB1Cross", Level188::AreaB);
    stepOff("zoomSS1", Level188::SecretArea);
    scene.unseen({"NoteActivator"});
    // A solved puzzle's controls change nothing once what it opens has begun to open.
    accentSpentOnceOpened(scene, {namesNumbered("A1Button", 0, 4), {"A1Handle0"}}, Level188::PuzzleDoorA2);
    accentSpentOnceOpened(scene, {namesNumbered("A2Button", 0, 4), {"A2Handle0"}}, Level188::CliffAnimated);
    accentSpentOnceOpened(scene, {namesNumbered("A3Button", 0, 5), {"A3Handle0"}}, Level188::SatelliteTower1);
    accentSpentOnceOpened(scene,
                          {{"B1Button01", "B1Button02", "B1Button03", "B1Button05", "B1Button07", "B1Button08",
                            "B1Button09", "B1Button11"}},
                          Level188::B2Lock);
    // The range takes in the reset button: nine cells and B2Button9 here, sixteen cells and
    // B3Button16 in the next line.
    accentSpentOnceOpened(scene, {namesNumbered("B2Button", 0, 10)}, Level188::B3Lock);
    accentSpentOnceOpened(scene, {namesNumbered("B3Button", 0, 17, 2)}, Level188::SatelliteTower2);
    accentSpentOnceOpened(scene, {{"I1Rotator", "I1Button"}}, Level188::Travel0Lock);
    accentSpentOnceOpened(scene, {{"I2Rotator", "I2Button"}}, Level188::PuzzleSlabI2);
    // The control stand's frames also show the poses that free the secret way's button.
    const auto controlsDone = [] {
        return Level188::BigCliffDoor->stamp >= 0 && Level188::Travel0SecretButtonLock->stamp >= 0;
    };
    for (const std::string& control : namesNumbered("ControlButton", 0, 4))
        accentSpentWhen(scene[control], controlsDone);
    accentSpentWhen(scene["ControlRotator"], controlsDone);
    // Comes last, after the lookups by name above and once every area has added its props.
    scene.finish();
}

} // namespace
} // namespace scene188

template <>
void buildLevelScene<188>() {
    scene188::build();
}

} // namespace tolvane
