/*
 * Builds the level's whole scene: the desert, three terraced houses, the spring court with its
 * lookout, and the views and zooms that lead from one to the next. Houses and their contents are
 * laid out in the frame of their gate, which house() finds by stepping down the water course.
 * build() sets the order: gates come first, enterHouse() hangs a zoom on a gate's view and returns
 * the view inside, and the furnishing and leaveHouse() hang theirs on that. buildLevelScene sets
 * the theme beforehand and the rules for accents afterwards.
 */
#include "levels/episode6/176/Scene176.h"
#include "scenery/Accent.h"

// Three domed houses on dry terraces at noon, strung on one water course that curves down to a pond.
namespace tolvane::scene176 {
namespace {

using namespace solids;

constexpr Vec3 Lookout{30, 26, -112};
constexpr float Plain = -25;

// Here near and far are distances along the course, with near the smaller. The rectangle lies
// round the origin, so its corners are moved by the mean of the two: -86 and 78 give a depth of
// 164 and a shift of -4, which puts the edges back at -86 and 78.
Outline roundedPlot(float width, float near, float far) {
    Outline plot = rectangle(width, far - near, 18);
    for (Vec2& corner : plot) corner.y += (near + far) / 2;
    return plot;
}

// The land is levelled under the houses and the pond and given its hills before its shape, stones
// and plants are taken from it, so they come from the finished ground.
void buildDesert(Scene& scene) {
    Terrain land({.center = {70, 130}, .radius = 330, .height = Plain, .roughness = 4, .hills = 30, .seed = 176});
    for (int i = 0; i < 3; ++i) {
        const Vec3 middle = house(i).position;
        land.pad({middle.x, Plain, middle.z}, 78);
    }
    const Vec3 pond = house(2).moved(0, 0, PondZ).position;
    land.pad({pond.x, Plain, pond.z}, 42);
    land.hill({-150, 260}, 110, 26).hill({40, 470}, 120, 24).hill({290, 470}, 100, 30).hill({210, 120}, 80, 16);
    scene.decorate(
        land.shape() + land.stones(0.7f) +
        land.scatter({nature::cactus(1), nature::agave(2), nature::palm(3), nature::deadTree(4)}, {.count = 60}));
    scene.decorate(landforms::skyline(landforms::Skyline::Mesas, 176, 900, 170), {70, Plain, 130});
    scene.place("BigCliff2", landforms::cliff(240, 95, 2), Spot(-150, Plain, 440).facing(-25));
    scene.place("Icosphere", landforms::moon(130), landforms::inSky(12, 14));
    // Heights here are in the frame of the third house, which lies at -16, so Plain + 2 * Drop =
    // -9 comes out at -25, the plain itself. Moving each palm out by 46 before the yaw spreads
    // them on an arc from -92 to 100 degrees round the pond, clear of its radius of 35.
    for (int i = 0; i < 7; ++i)
        scene.decorate(
            nature::palm(i).scaled(1.1f + 0.1f * float(i % 3)).at(0, Plain + 2 * Drop, 46).yawed(32.0f * float(i) - 92),
            house(2).moved(0, 0, PondZ));
}

/// A terrace with its house, and the lower terraces that step down from it to the plain.
void buildTerrace(Scene& scene, int index) {
    const Spot gate = house(index);
    // The extra 2 sinks the foot below the plain, so that uneven ground shows no gap. The three
    // houses get 27, 19 and 11.
    const float height = gate.position.y - Plain + 2;
    Shape shape = terrace(roundedPlot(88, -86, StairsZ), height);
    // For the first house the limit is 24, so steps at 8 and 16 are added and 24 ends the loop;
    // the second house gets one step and the third none. The extra 0.4 keeps a step's top off the
    // level of the next house's terrace, which is exactly Drop lower.
    for (int step = 1; Drop * float(step) < height - 3; ++step)
        shape += terrace(roundedPlot(88 + 26 * float(step), -90, 60), height).at(0, -Drop * float(step) - 0.4f);
    // The third house opens wider at the back, by the same 17 as the touch area of zoomPortal.
    shape += houseWalls(index == 2 ? 17 : 14) + buildings::paving(22, 42, theme().path).at(0, 0, -9);
    shape += windTower(40 - 3 * float(index)).at(index == 1 ? 35 : -35, 0, 56);
    shape += nature::palm(index + 1).at(-25, 0, -8) + nature::palm(index + 5).scaled(0.85f).at(27, 0, 4) +
             nature::cactus(index).at(-19, 0, -20) + nature::agave(index).at(17, 0, -12) +
             nature::pottedPlant(1).at(-10.5f, 0, -7).withMirror();
    for (float side : {-1, 1})
        shape += strewn({nature::pebble(1), nature::grass(1), nature::grass(2)}, 24, 0, 14, index + int(side))
                     .at(26 * side, 0, index == 0 ? -66 : -18);
    // Only the first two houses have a lock and another house below them. The paving at the foot
    // is 26 long round 104, so it runs from 91 to 117 and overlaps both the end of the stairs at
    // 92 and the lock at 112.
    if (index < 2) {
        const Shape flight = buildings::stairs(7, -Drop, StairsFootZ - StairsZ).at(6.4f, 0, StairsZ);
        shape +=
            flight.withMirror() + buildings::paving(20, LockZ - StairsFootZ + 6, theme().path).at(0, 0.03f - Drop, 104);
        shape += (nature::agave(index + 3).at(-14, 0, 116) + nature::cactus(index + 3).at(-19, 0, 134) +
                  nature::boulders(index).scaled(0.7f).at(-13, 0, 146))
                     .at(0, -Drop);
    }
    // The landing before the stairs is paved either side of the channel, which runs on down between the flights.
    const Shape landing = buildings::paving(7.25f, 11, theme().path).at(6.375f, 0.03f, StairsZ - 5.5f);
    scene.decorate(shape + landing.withMirror(), gate);
    scene.emit(effects::motes({14, 6, 12}), gate.moved(0, 24, DomeZ + 6));
    scene.attach("Dome", tiledDome(index), gate.moved(0, DomeHeight, DomeZ)).castsNoShadow();
}

/// A bare tree in a tub, which leafs out when the water reaches its house.
void plantThirstyTree(Scene& scene, const Spot& spot, Element* const& water, int seed) {
    // An odd seed gives blossom and an even one foliage, so seeds 2 and 3 put one of each in the
    // second house.
    const Color leaves = seed % 2 ? theme().blossom : theme().foliage;
    scene.decorate(prism(8, 3.6f, 2.4f, theme().trim) + prism(8, 3, 2.5f, Clay) +
                       nature::deadTree(seed).scaled(0.6f).at(0, 2.4f),
                   spot);
    Shape crown = ball(4, leaves).at(0, 2);
    for (int i = 0; i < 5; ++i)
        crown += ball(2.8f, leaves.shaded(0.9f + 0.05f * float(i))).at(3.4f, 0).yawed(72.0f * float(i));
    // Only the crown is attached as an object of its own, since it alone grows; the tub and the
    // bare trunk stay plain scenery. The water parameter refers to the level's static pointer
    // itself, not to a copy of it.
    growWith(scene.attach("Crown", mottled(roughened(crown, Vec3::one * 0.4f, seed)), spot.moved(0, 16)), water, 0.3f,
             1);
}

/// Places a house's own door behind its gate, and the view from just inside.
View& enterHouse(Scene& scene, int index, std::string_view door, View& gate) {
    const Spot threshold = house(index).moved(0, 0, DoorZ);
    const Shape leaf =
        block({GateWidth, GateHeight, 0.8f}, theme().wood.shaded(1.15f)) +
        rowOf(plate(0.15f, GateHeight, 0.45f, theme().wood.shaded(0.7f), 0), 5, {-4, 10, 0}, {4, 10, 0}) +
        ring(0.9f, 1.3f, 0.8f, Accent).at(0, 10.5f) + glyphs::tally(index + 1).scaled(2).at(0, 14.4f, -0.45f);
    // The door is a child of its footer and sinks by its full height of 20 to clear the opening.
    // Its name is a parameter because Door1Hab2 does not follow the pattern of DoorHab1.
    scene.place(numbered("DoorFooterHab", index + 1), block({GateWidth, 0.3f, 2}, theme().metal, 0), threshold)
        .place(door, leaf)
        .slides({0, -GateHeight, 0});
    // The touch box is set off from the zoom's own point: 14 - 3 + 2 puts it at 13 down the
    // course, just in front of the leaf, and it covers the whole gate.
    gate.zoom(numbered("zoomHab", index + 1), threshold.moved(0, 0.9f, -3).position)
        .touch({GateWidth, GateHeight, 1}, {0, GateHeight / 2, 2});
    return scene.view(numbered("camHab", index + 1), threshold.moved(0, View::EyeHeight, 2.5f).tilted(-5));
}

/// The head of the stairs behind a house, above its lock and the next gate.
View& leaveHouse(Scene& scene, int index, View& inside) {
    // Holds for index 0 and 1 only, since it looks on to house(index + 1). Names count from 1, so
    // index 0 gives W1 for its own lock and zoomA2 for the next gate.
    const std::string id = numbered("W", index + 1);
    const Spot eye = house(index).moved(0, View::EyeHeight, BackZ + 7).yawed(4).tilted(9);
    View& view = scene.view("cam" + id + "Cross", eye);
    inside.zoom("zoom" + id + "Cross", house(index).moved(0, 1.1f, BackZ - 6).position);
    // Must stay ahead of the zoom to the lock: throughout this scene, a zoom given by name alone
    // follows the building of the close-up it leads to. The next gate's close-up already exists by
    // now.
    buildLock(scene, index);
    view.zoom("zoom" + id);
    view.zoom(numbered("zoomA", index + 2));
    scene.via("cam" + id + "Cinema", lockBelow(index).moved(13, 17, -14).position,
              house(index + 1).moved(0, 7, -10).position);
    return view;
}

/// The tap target of a close-up, and the two waypoints that round off the way there.
void approach(Scene& scene, View& from, std::string_view zoom, const View& to) {
    from.zoom(zoom);
    // The point called lined is behind the close-up's eye, 1.6 times as far from the subject: an
    // eye 10 away gives a point 16 away. The first waypoint is halfway from the old eye to it.
    // Both look at the subject, so the last leg runs straight in along the line of sight.
    const Vec3 subject = to.world().position, lined = to.eye() + (to.eye() - subject) * 0.6f;
    scene.via(zoom, 0, lerp(from.eye(), lined, 0.5f), subject);
    scene.via(zoom, 1, lined, subject);
}

void buildSpringCourt(Scene& scene) {
    // The 24 merlons are 15 degrees apart, and the yaw of 7.5 turns them by half a step. At 17.1
    // they stand on the parapet, which spans 16.6 to 18.
    const Shape parapet = ring(16.6f, 18, 1.2f, Ochre, 24).laidFlat() +
                          ringOf(merlons(7.6f).scaled(0.6f).at(0, 1.2f, 17.1f).yawed(7.5f), 24);
    // The tower is 26 + 25 = 51 high and is lowered by as much, so its top is level with Lookout
    // and its foot is on the plain.
    scene.decorate(prism(24, 18, Lookout.y - Plain, Ochre).at(0, Plain - Lookout.y) +
                       ring(14, 15, 0.1f, theme().trim, 24).laidFlat() + prism(24, 17, 0.05f, theme().path, 0) +
                       parapet,
                   Lookout + Vec3{0, 0, -4.5f});
    // The court overlaps the first house's terrace, so its top is 0.04 lower to keep the two
    // surfaces from flickering in one plane. Likewise its lower step is at -8.2, against -8.4 for
    // the house's own.
    scene.decorate(terrace(roundedPlot(70, -96, 10), -Plain + 2).at(45, -0.04f) +
                   terrace(roundedPlot(70, -96, 34), -Plain).at(60, -Drop - 0.2f));
    scene.decorate(buildings::roundPaving(17, theme().path).at(Spring + Vec3{0, 0, -4}) +
                   buildings::roundPaving(9, theme().path).at(52, 0, -44));
    scene.place("Tree2", nature::palm(9), {66, 0, -12});
    scene.place("slatedRock", nature::slatedRock(1).scaled(0.7f), {-12, 0, -50});
    scene.decorate(nature::agave(7).at(44, 0, -66) + nature::cactus(8).at(61, 0, -34) +
                   nature::agave(9).at(42, 0, -26));

    View& start = scene.view("camMain", Lookout, Lookout + Vec3{-1, -7, 100});
    start.zoom("zoomA1");
    buildSpring(scene);
    start.zoom("zoomBig");
    approach(scene, start, "zoomI1", buildFirstStand(scene, Spot(52, 0, -42).facing(14)));
    scene.via("camA1Cinema", {9, 20, -78}, {7, 9, -26});
    // A pot is given to a view and placed in that view's frame, so a world position has to go
    // through local() first.
    props::pot(start, "Pot10", start.local({39, 0, -52}));
    props::pot(start, "Pot20", start.local({42, 0, -45}));
}

void furnishFirstHouse(Scene& scene, View& inside) {
    // Furniture is measured from the top of the floor, not from the foot of the gate; without the
    // lift it would sink into the floor.
    const Spot floor = house(0).moved(0, buildings::FloorTop);
    approach(scene, inside, "zoomI2", buildSecondStand(scene, floor.moved(-10.5f, 0, 54).yawed(-24)));
    plantThirstyTree(scene, floor.moved(16, 0, 54), Level176::water1, 1);
    const Spot easel = floor.moved(8.6f, 0, 46).yawed(20);
    scene.decorate(block({0.7f, 12, 0.7f}, theme().wood).at(2.4f, 0, 0.4f).withMirror() + noteClue().at(0, 9.5f),
                   easel);
    props::pot(inside, "Pot11", inside.local(floor.moved(6, 0, 43)));
    const Spot crate = floor.moved(-7, 0, 40).yawed(20);
    scene.decorate(buildings::crate(3.2f), crate);
    scene.place("note1", props::note(), crate.moved(0, 4.2f).yawed(-35).tilted(25)).from(inside);
}

/// A shrine holds the portal's key, and a note in a cupboard beneath it.
void furnishSecondHouse(Scene& scene, View& inside) {
    const Spot floor = house(1).moved(0, buildings::FloorTop);
    const Shape alcove = archedWall(12, 20, {7, 18}) + frieze(12, 1.6f).at(0, 20.8f, -1) +
                         block({12, 1.6f, 2}, theme().stone, 0).at(0, 20) + merlons(12).at(0, 21.6f);
    // The door and the cupboard are children of the shrine, and the key, the note and the flap are
    // children of the cupboard. Each position is relative to its parent, so moving the shrine
    // takes them all along.
    Prop& shrine = scene.place("interiorRoomTall", alcove, floor.moved(-13, 0, 54).yawed(-32));
    shrine.place("Door2",
                 plate(archOutline(7.4f, 18), 0.3f, theme().panel, 0) + clues::ticks(12, 1).scaled(2).at(0, 12, -0.3f),
                 {0, 0, 0.8f});
    const Shape cupboard =
        block({4.4f, 5, 3}, theme().stone) + block({0.6f, 4, 3}, theme().stone).at(1.9f, 5).withMirror() +
        block({3.4f, 4, 1}, theme().panel).at(0, 5, 0.9f) + block({5.2f, 0.7f, 3.8f}, theme().trim).at(0, 9) +
        block({5.2f, 0.8f, 3.8f}, theme().trim) + prism(6, 0.8f, 1, theme().metal).at(0, 9.7f);
    Prop& pedestal = shrine.place("pedestalTall0", cupboard, {0, 0, -2.4f});
    approach(scene, inside, "zoomPedestal", pedestal.closeUp("camPedestal", {13, 15}, {0, 10.5f, 0}));
    pedestal.place("PortalKeyPickup", props::portalKey(), {0, 11.8f, 0})
        .item(Level176::itemKinds[Level176::Items::PortalKey]);
    pedestal.place("note2", props::note(), Spot(0, 6.4f, -0.3f).tilted(12));
    const Shape flap = plate(3.2f, 4, 0.2f, theme().trim) + disc(0.28f, 0.5f, Accent, 8).at(1, 0);
    // The flap, 4 high round a middle of 7, closes the gap between the boards at 5 and 9 and hides
    // the note behind it. Its hinge is at -1.6, half its width, so it turns on its edge.
    pedestal.place("note2Door", touchable(flap + plate(3.2f, 4, 0.05f, theme().trim).yawed(180)), {0, 7, -1.3f})
        .swings(115, Vec3::up, {-1.6f, 0, 0});

    plantThirstyTree(scene, floor.moved(13, 0, 53), Level176::water3, 2);
    plantThirstyTree(scene, floor.moved(-20, 0, 41), Level176::water3, 3);
    scene.decorate(buildings::bench(), floor.moved(20, 0, 41).yawed(80));
    props::pot(inside, "Pot21", inside.local(floor.moved(8, 0, 43)));
    props::pot(inside, "Pot31", inside.local(floor.moved(-7, 0, 41)));
}

void furnishThirdHouse(Scene& scene, View& inside) {
    const Spot floor = house(2).moved(0, buildings::FloorTop);
    plantThirstyTree(scene, floor.moved(14, 0, 54), Level176::water6, 5);
    plantThirstyTree(scene, floor.moved(-14, 0, 54), Level176::water6, 7);
    props::pot(inside, "Pot12", inside.local(floor.moved(8, 0, 42)));
    props::pot(inside, "Pot32", inside.local(floor.moved(-8.4f, 0, 44)));
    buildPond(scene);
    // The zoom's point is at 60, and the touch box 6 further on, at BackZ, where it fills the back
    // opening.
    inside.zoom("zoomPortal", floor.moved(0, 0.9f, BackZ - 6).position).touch({17, 22, 1}, {0, 11, 6});
}

void build(Scene& scene) {
    using L = Level176;
    buildDesert(scene);
    for (int i = 0; i < 3; ++i) buildTerrace(scene, i);
    buildWaterCourse(scene);

    // Gates are built before the court and the houses, which need their views. The first has two
    // columns for its six tiles, the others three for nine.
    View& firstGate = buildGate(scene, 0, "DoorA1", 2, {{L::A1Walker, L::A1Path, L::A1PuzzlePhase}});
    View& secondGate =
        buildGate(scene, 1, "DoorA2", 3,
                  {{L::A2Walker, L::A2Path1, L::A2PuzzlePhase1}, {L::A2Walker, L::A2Path2, L::A2PuzzlePhase2}});
    // Two markers walk here, each with its own path, while the second gate sends a single marker
    // along two. The counts of places walked are held by reference, so a gate can follow them as
    // they change.
    View& thirdGate =
        buildGate(scene, 2, "Door1A3", 3,
                  {{L::A3Walker1, L::A3Path1, L::A3PuzzlePhase1}, {L::A3Walker2, L::A3Path2, L::A3PuzzlePhase2}});
    buildSpringCourt(scene);

    View& first = enterHouse(scene, 0, "DoorHab1", firstGate);
    View& second = enterHouse(scene, 1, "Door1Hab2", secondGate);
    View& third = enterHouse(scene, 2, "DoorHab3", thirdGate);
    furnishFirstHouse(scene, first);
    furnishSecondHouse(scene, second);
    furnishThirdHouse(scene, third);

    const View& upperStairs = leaveHouse(scene, 0, first);
    const View& lowerStairs = leaveHouse(scene, 1, second);
    // Only the first house has this waypoint. It keeps the camera on the middle line at 62, just
    // short of the back wall at 66, on its way out to the stairs.
    scene.via("zoomW1Cross", 0, house(0).moved(0, View::EyeHeight, BackZ - 4));
    scene.via("camA2Cinema", house(1).moved(2, 17, -28).position, house(1).moved(0, 4, DoorZ).position);
    // Comes last because it needs the views from both stairs and from inside the third house.
    buildDriftingNote(scene, upperStairs, lowerStairs, third);
}

} // namespace

// Calls itself through lockBelow() until it reaches index 0, so the index must not be negative.
// Each move follows the heading reached so far: house(1) is 112 down the course and 8 lower, then
// 38 on after a turn of 25 degrees, and house(2) ends 16 below the first and turned by 50.
Spot house(int index) {
    constexpr float LockToGate = 38;
    return index == 0 ? Spot() : lockBelow(index - 1).yawed(Bend).moved(0, 0, LockToGate);
}

// Keeps the heading of the house above; the turn is added only in house(), so whatever is built at
// the lock lines up with the upper stretch.
Spot lockBelow(int index) {
    return house(index).moved(0, -Drop, LockZ);
}

} // namespace tolvane::scene176

template <>
void tolvane::buildLevelScene<176>() {
    // A local copy, adjusted before the scene receives it, so the shared desert theme keeps its
    // own values.
    Theme theme = themes::desert;
    theme.ground = Color::hex(0xdbb98a);
    theme.fogDensity = 0.0009f;
    Scene scene(176, Level176::bindings, Level176::zooms, theme);
    scene176::build(scene);
    // A solved puzzle's controls change nothing once what it opens has begun to open.
    accentSpentOnceOpened(scene, {namesNumbered("A1Tile", 0, 6)}, Level176::DoorA1);
    // Numbering starts at 0, so 9 covers A2Tile0 to A2Tile8. These calls name things that build()
    // has placed and so have to follow it.
    accentSpentOnceOpened(scene, {namesNumbered("A2Tile", 0, 9)}, Level176::DoorA2);
    accentSpentOnceOpened(scene, {namesNumbered("A3Tile", 0, 9)}, Level176::Door1A3);
    accentSpentOnceOpened(scene, {namesNumbered("I1Rotator", 0, 3)}, Level176::PuzzleSlabI1);
    accentSpentOnceOpened(scene, {namesNumbered("I2Rotator", 0, 4)}, Level176::PuzzleSlabI2);
    // A lock has no door to watch, so a stretch of water takes that part: water2 for the first
    // lock and water4 for the second.
    accentSpentOnceOpened(scene, {{"WI1Pole", "WI1Plug"}, namesNumbered("WI1Cube", 0, 3)}, Level176::water2);
    accentSpentOnceOpened(scene, {{"WI2Pole", "WI2Plug"}, namesNumbered("WI2Cube", 0, 3)}, Level176::water4);
    // The discs start the water, and turned on for long enough they send a note down it.
    for (const char* control : {"BigDisc0Placed", "BigDisc1Placed", "buttonBig"})
        accentSpentWhen(scene[control], [] { return Level176::water0->stamp >= 0 && Level176::note3a->stamp >= 0; });
    scene.finish();
}
