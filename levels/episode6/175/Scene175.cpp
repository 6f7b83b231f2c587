/*
 * Builds the scene in one pass from shapes and named props. buildLevelScene sets the theme, makes
 * the Scene and calls a function for each area; some return a View, because a later area hangs its
 * walk marks or props on it. Places are worked out from the house's middle with outwards and the
 * shared radii, and the tower reuses roundHouse. Names tie the props to the level's pointers, so
 * they must match those in LevelBase175. The accents come near the end, when the controls can be
 * looked up by name.
 */
#include "levels/episode6/175/Scene175.h"
#include "scenery/Accent.h"

#include <algorithm>

// Listening Hill: a round house on a heather moor. Its left door leads to a ring garden, its centre door to the portal,
// and its right door to a tower, from whose top a bridge reaches the house's roof.
namespace tolvane::scene175 {
namespace {

using namespace solids;

constexpr int Sides = 10;
// These must change together: a wall 27 from the middle puts the corners at 27 / cos 18 = 28.4 and
// makes each side 2 * 27 * tan 18 = 17.5 wide.
constexpr float SideAngle = 360.0f / Sides, WallRadius = 27, CornerRadius = 28.4f, SideWidth = 17.5f;
constexpr float DoorWidth = 9, DoorHeight = 18;
// Measured from middle to middle. On bearing 36 the tower's centre lies at about (44.7, 0, 61.5),
// and 76 - 2 * 27 leaves 22 between the two walls.
constexpr float TowerDistance = 76;
// The ground climbs along the approach, from -19 at Start through -15.5 and -11 to -2 at the
// forecourt, just under the house's floor at 0. The path and the views share these points, so they
// move together.
constexpr Vec3 Start{-6, -19, -194}, Bend{3, -15.5f, -156}, Mound{-1, -11, -123}, Forecourt{0, -2, -66};
constexpr Vec3 GardenGate{-54, 0, 84}, Garden{-54, 0, 108}, PortalGround{0, 0, 104};
constexpr Vec3 Eye{0, View::EyeHeight, 0};

/// The frame of whoever walks out from the middle of the house on this bearing.
Spot outwards(float bearing, float distance) {
    return Spot().facing(bearing).moved(0, 0, distance);
}

Shape heather(int seed, Color bloom) {
    const Shape sprig =
        graded(lathe(3, {{0, 0.6f}, {0.24f, 1.3f}, {0, 2.1f}}, bloom), bloom.shaded(0.8f), bloom.shaded(1.2f));
    // The seed goes into both the roughening here and the strewing of the sprigs, so the three
    // heathers differ in form as well as in colour.
    const Shape cushion =
        mottled(roughened(ball(2.4f, bloom.shaded(0.74f), 0).scaled({1, 0.5f, 1}), Vec3::one * 0.4f, seed));
    return cushion + strewn({sprig.tilted(20)}, 12, 0.2f, 1.7f, seed);
}

void buildMoor(Scene& scene) {
    // Whatever shapes or reserves ground has to be set before land.shape(), scatter and at are
    // called, since those work from the terrain as it then stands.
    Terrain land({.center = {0, -30}, .radius = 230, .roughness = 2.5f, .hills = 30, .seed = 175});
    land.hill({0, -205}, 175, -20).hill({-175, -80}, 140, -20).hill({175, -90}, 140, -20);
    // The pads of 31 reach past the roof trim, whose corners lie at 28.4 + 2.2 = 30.6. The third
    // sits at 118 because the stair's newel stands 42 beyond the tower's centre at 76, and its 14
    // equals the radius of the stair's paving.
    land.pad({}, 31).pad(outwards(SideAngle, TowerDistance).position, 31).pad(outwards(SideAngle, 118).position, 14);
    land.pad(Garden, 22).pad(PortalGround, 14).pad(LandingGround, 4).pad({0, 0, -38}, 9);
    // It begins 40 behind Start, so it already runs underfoot there, and ends at z -30, 3 short of
    // the entrance wall.
    land.path({Start + Vec3{0, -1, -40}, Start, Bend, Mound, {7, -6.5f, -92}, Forecourt, {0, 0, -50}, {0, 0, -30}}, 7);
    land.path({{0, 0, 28}, PortalGround}, 8);
    // It leaves the left doorway at 28, just outside the wall, and bends so as to enter the garden
    // through its gate.
    land.path({outwards(-SideAngle, 28).position, {-32, 0, 42}, {-50, 0, 56}, GardenGate, Garden}, 7);
    const Vec2 landing{LandingGround.x, LandingGround.z};
    land.keepClear(landing, landing, 6).keepClear({-10, -174}, {-11, -166}, 2.5f);
    scene.place("Plane", land.shape());

    const std::vector<Shape> heath{heather(1, theme().blossom), heather(2, Color::hex(0xb678d6)),
                                   heather(3, Color::hex(0xd77fb8))};
    const Vec2 drifts[] = {{-5, -165}, {-8, -105}, {-10, 70}};
    for (int i = 0; i < 3; ++i)
        scene.decorate(land.scatter(
            heath, {.count = 90, .center = drifts[i], .radius = 55, .clearance = 2.5f, .smallest = 0.5f, .seed = i}));
    scene.decorate(
        land.scatter(heath, {.count = 70, .smallest = 1, .largest = 2, .seed = 4}) + land.meadow(0.45f) +
        land.scatter(
            heath,
            {.count = 16, .center = {-12, -104}, .radius = 9, .clearance = 1.5f, .smallest = 0.4f, .largest = 0.7f}) +
        land.woods({nature::pine(1), nature::pine(2), nature::standingStone(3)}, 24));
    scene.decorate(landforms::skyline(landforms::Skyline::Hills, 175));
    scene.place("Sphere", landforms::moon(130), landforms::inSky(14, 33));
    scene.place("BigCliff1", landforms::cliff(130, 42, 1), Spot(-110, -2, 190).facing(-25));
    scene.place("BigCliff2", landforms::cliff(120, 54, 2), Spot(60, -2, 230).facing(15));

    // The pair in at is x and z. land.at supplies the height there, so a feature follows changes
    // to the terrain.
    const struct {
        const char* name;
        Shape shape;
        Vec2 at;
    } features[] = {
        {"Tree", nature::umbrellaTree(1), {-58, -40}},
        {"Tree2", nature::pine(3), {-26, 132}},
        {"Tree3", nature::umbrellaTree(2, theme().blossom), {-72, 142}},
        {"Rock", nature::boulders(1), {24, -150}},
        {"SlatedRock", nature::slatedRock(1), {-26, -158}},
        {"SlatedRock2", nature::slatedRock(2), {-24, -66}},
        {"PillarL", nature::standingStone(1).scaled(1.3f), {28, -100}},
        {"PillarM", nature::standingStone(2), {36, -110}},
        {"PillarS", nature::standingStone(4).scaled(0.7f), {-30, -112}},
        {"SteamMound1", nature::steamMound(1, theme().rock), {48, -62}},
        {"SteamMound2", nature::steamMound(2, theme().rock), {-52, -96}},
        {"SteamMound3", nature::steamMound(3, theme().rock), {-26, 76}},
        {"Crystal", nature::crystal(), {-20, -146}},
        {"CrystalPile", nature::crystalPile(1), {-65, 122}},
        {"CrystalPile2", nature::crystalPile(2), {16, 108}},
        {"Flower", nature::flower(1), {-14, -168}},
        {"Flower2", nature::flower(2), {-46, 116}},
        {"Flower3", nature::flower(3), {-62, 114}},
    };
    for (const auto& [name, shape, at] : features) scene.place(name, shape, land.at(at.x, at.y));
    // The mounds are looked up by name, so this has to follow the loop that places them.
    for (int i = 1; i <= 3; ++i) scene[numbered("SteamMound", i)].emit(effects::steam(4), {0, 5, 0});
    for (Vec2 at : {Vec2{11, -146}, Vec2{-17, -58}, Vec2{17, -58}, Vec2{-40, 58}})
        scene.decorate(buildings::lamp(13), land.at(at.x, at.y));
    for (Vec3 swarm : {Vec3{0, -4, -140}, Vec3{-25, 10, 95}}) scene.emit(effects::motes(), swarm);
}

/// Ten walls between plum piers, under a paved roof with a railing. The sides are numbered clockwise from z.
Shape roundHouse(std::initializer_list<int> doorSides, std::initializer_list<int> roofGaps) {
    const auto has = [](std::initializer_list<int> sides, int side) { return std::ranges::count(sides, side) > 0; };
    const Shape porthole =
        (ring(1.9f, 2.6f, 2.8f, theme().metal, 12) + disc(1.9f, 2.5f, shining(buildings::Lamplight), 12))
            .at(0, 0, 1.3f);
    // The pier's foot lies 1 below the floor, so its top is at RoofHeight + 1.4, exactly where the
    // cap begins.
    const Shape pier = block({2.6f, RoofHeight + 2.4f, 3.6f}, theme().trim).at(0, -1) +
                       cone(4, 1.5f, 0, 2.4f, theme().metal).at(0, RoofHeight + 1.4f);
    const Shape railing = buildings::railing({{-7, RoofHeight, 0}, {7, RoofHeight, 0}});

    Shape house = buildings::roundPaving(CornerRadius + 1.5f) + buildings::roundPaving(WallRadius).at(0, RoofHeight) +
                  prism(Sides, CornerRadius + 2.2f, 1.6f, theme().trim).yawed(SideAngle / 2).at(0, RoofHeight - 1.55f) +
                  prism(Sides, CornerRadius, 1, theme().stone).yawed(SideAngle / 2).at(0, RoofHeight - 2.5f);
    for (int side = 0; side < Sides; ++side) {
        Shape wall = has(doorSides, side) ? buildings::wall(SideWidth, RoofHeight - 1, {{0, DoorWidth, DoorHeight}})
                                          : buildings::wall(SideWidth, RoofHeight - 1) + porthole.at(0, 17);
        // The railing is left off where a bridge or the stair's landing meets the roof; elsewhere
        // it closes the edge.
        if (!has(roofGaps, side)) wall += railing;
        // The pieces are moved out first and turned about the middle afterwards; the other order
        // would leave them all on one side. The pier gets half a side more, so side 1 has its wall
        // at 36 degrees and its pier at 54, and each corner gets one pier.
        house += (wall.at(0, 0, WallRadius) + pier.at(0, 0, CornerRadius).yawed(SideAngle / 2))
                     .yawed(SideAngle * float(side));
    }
    return house;
}

/// Brass spokes under the ceiling, and a ring of lanterns that hangs from them.
Shape chandelier() {
    // Centred halfway out, the arm spans from the middle of the room to the wall.
    const Shape arm = box({0.9f, 1, WallRadius}, theme().metal).at(0, RoofHeight - 3, WallRadius / 2);
    const Shape light = rod({0, 23, 9}, {0, RoofHeight - 3, 9}, 0.08f, theme().metal) +
                        buildings::lantern().scaled(0.7f).at(0, 20.8f, 9);
    // Half a side of yaw points the spokes at the piers and not at the doors. The hanging lights
    // are 9 out, within the ring's band from 8.8 to 9.2.
    return (ringOf(arm, Sides) + ringOf(light, 5)).yawed(SideAngle / 2) +
           ring(8.8f, 9.2f, 0.3f, theme().metal, 20).laidFlat().at(0, 24);
}

// A leaf's front is its -z side, so boss and sign step that way: the sign ends up 0.6 + 0.4 = 1 in
// front of the leaf's origin. In a spot from outwards, that side faces the room.
Shape doorLeaf(const Shape& sign) {
    const Shape boss =
        disc(2.5f, 0.3f, theme().metal) + disc(2.15f, 0.4f, theme().panel) + sign.scaled(2.8f).at(0, 0, -0.4f);
    return props::door(DoorWidth, DoorHeight) + boss.at(0, 11.5f, -0.6f);
}

/// A brass threshold, and the door that sinks through it.
Prop& sinkingDoor(Place& place, std::string_view footer, std::string_view name, const Shape& leaf, const Spot& spot) {
    return place.place(footer, block({DoorWidth, 0.4f, 3}, theme().metal), spot)
        .place(name, leaf)
        .glides({0, -DoorHeight, 0});
}

// It takes the mound's view because the walk mark that leads here belongs there, and returns the
// forecourt's view for the mark that leads on into the house.
View& buildEntrance(Scene& scene, View& mound) {
    View& forecourt = scene.view("camEnter", Forecourt, {0, 17, 0});
    scene.via("zoomEnter", 0, Vec3{7, -6, -92} + Eye, {0, 16, 0});
    scene.via("zoomEnter", 1, Vec3{4, -3, -78} + Eye, {0, 16, 0});
    mound.zoom("zoomEnter", {5.4f, -5.4f, -86});

    const Spot doorway{0, 0, -WallRadius};
    Shape leaf = props::door(DoorWidth, DoorHeight);
    for (float y : {10.5f, 8.5f, 6.5f}) leaf += glyphs::chevron(theme().metal).scaled(2.4f).rolled(180).at(0, y, -0.6f);
    Prop& door = sinkingDoor(scene, "DoorFooter2", "Door2", leaf, doorway);
    // The handle is placed on the leaf, so it sinks along with the door while it is being dragged.
    const Prop& handle =
        door.place("Door2HandleCol", touchable(props::handle({0, -1}, {5, 2.4f}).shape, 1), {0, 14, -0.6f})
            .from(forecourt);
    // The distance repeats that of sinkingDoor, and the finger's travel is worked out from
    // DoorDrag, so a change to that constant carries over to this movement.
    door.slidesThenRuns({0, -DoorHeight, 0}, handle.fingerTravel(Level175::DoorDrag));
    scene.place("HouseEntrance", buildings::arch(12, 24.5f, 4) + buildings::lantern().at(7.5f, 12, -3).withMirror(),
                doorway.moved(0, 0, -3));
    scene.decorate(buildings::roundPaving(11), {0, 0, -41});
    scene.decorate(noteStone(1), Spot(-8.8f, 0, -37).facing(-12));
    props::pot(forecourt, "Pot10", {10.5f, 2, 31});
    props::pot(forecourt, "Pot20", {6.6f, 2, 26});
    return forecourt;
}

void buildChamber(Scene& scene, View& forecourt) {
    // Sides 9, 0 and 1 hold the left, centre and right doors, and side 5, at 180 degrees, the
    // entrance. The roof railing is open at side 1 alone, where the bridge from the tower arrives.
    scene.place("Circle", roundHouse({9, 0, 1, 5}, {1}) + chandelier());
    View& chamber = scene.view("camDisk", {0, 0, -24.5f}, {0, 8, WallRadius});
    forecourt.zoom("zoomDisk", {0, 0, -22});
    // Fifteen ahead of a camera at z -24.5 is z -9.5, the point from which the brass floor lines
    // start. If the pedestal moves, they have to follow.
    buildDiscPedestal(chamber, {0, 0, 15});

    constexpr const char *Doors[] = {"LeftDoor", "CenterDoor", "RightDoor"},
                         *Zooms[] = {"zoomI1", "zoomPortal", "zoomRoom1"};
    for (int door = 0; door < 3; ++door) {
        // The index 0, 1, 2 becomes a bearing of -36, 0 or 36, so the order of Doors and Zooms has
        // to run from left to right.
        const Spot doorway = outwards(SideAngle * float(door - 1), WallRadius);
        const Shape emblem = doorEmblem(door, shining(theme().ink));
        sinkingDoor(scene, std::string(Doors[door]) + "Footer", Doors[door], doorLeaf(emblem), doorway);
        scene.decorate(disc(2.1f, 0.3f, theme().panel) + emblem.scaled(2.7f).at(0, 0, -0.3f),
                       doorway.moved(0, 22.6f, -1));
        // The mark lies 3.5 beyond the door. For the side doors it also shifts by 0.9 towards the
        // centre door: +0.9 for the left one, -0.9 for the right one.
        chamber.zoom(Zooms[door], doorway.moved(0.9f * float(1 - door), 0, 3.5f).position);
        const Vec3 sill = doorway.moved(0, 0, -1.5f).position;
        scene.decorate(stroke({{0, -9.5f}, {sill.x, sill.z}}, 0.7f, 0.3f, theme().metal).laidFlat());
    }
    scene.place("pottedPlant0", nature::pottedPlant(1), outwards(SideAngle / 2, 23));
    scene.place("pottedPlantAlt0", nature::pottedPlant(3), outwards(-SideAngle / 2, 23));
}

void buildRingGarden(Scene& scene) {
    // This point and the next lie on the door's own bearing, at 17 and 36 with the wall at 27
    // between them, so the walk goes straight through the doorway.
    scene.via("zoomI1", 0, outwards(-SideAngle, 17).moved(0, Eye.y));
    scene.via("zoomI1", 1, outwards(-SideAngle, 36).moved(0, Eye.y));
    scene.via("zoomI1", 2, Vec3{-36, 0, 45} + Eye, GardenGate + Eye);
    scene.via("zoomI1", 3, Vec3{-51, 0, 58} + Eye, GardenGate + Eye);
    // The wall runs from -160 to 160 degrees, which leaves 40 open around -z, where the gate
    // stands 24 from the garden's centre.
    scene.place("Cube", buildings::curvedWall(25, 9, -160, 160) + buildings::roundPaving(15), Garden);
    // The sill is split where the door sinks, wide enough for the ring lock that stands out from the door's face.
    const Shape sill = block({12, 0.3f, 0.5f}, theme().metal).at(0, 0, -2.15f) +
                       block({12, 0.3f, 1.3f}, theme().metal).at(0, 0, 1.35f);
    scene.place("TempleEntrance", props::doorFrame(12, 20) + sill, GardenGate);
    scene.place("TempleRoof1", buildings::pagodaRoof(22, 9, 6), GardenGate + Vec3{0, 22.2f, 0});

    View& gate = buildRingGate(scene, GardenGate);
    // Props on a view are placed in its own coordinates, so this turns an offset from Garden into
    // the gate view's frame.
    const auto inGarden = [&](float x, float y, float z) { return gate.local(Garden + Vec3{x, y, z}); };
    buildRingStand(gate, inGarden(0, 0, 6));
    gate.place("pedestalShort0", props::pedestal(4, 1.7f), inGarden(8, 0, -6));
    // With less room round it than a note has, which would reach over the pot behind it.
    gate.place("note1", props::note(), inGarden(8, 5.1f, -6).yawed(15).tilted(12)).untouchable().touch(0.2f);
    gate.decorate(noteStone(2), inGarden(-9.4f, 0, -2).yawed(-15));
    props::pot(gate, "Pot32", inGarden(12.5f, 0, 0.5f));
}

void buildPortalWalk(Scene& scene) {
    const props::Portal portal = props::portal(scene, PortalGround);
    portal.gate.decorate(nature::seedling(), {-4.4f, 0, -7.5f});
    portal.view.decorate(props::pedestal(5, 1.5f), {6.2f, 0, 18});
    // The item comes from the table through the same enum that the level uses, which keeps pickup
    // and inventory entry paired.
    portal.view.place("BatteryPickup1", props::battery(), {6.2f, 6.5f, 18})
        .item(Level175::itemKinds[Level175::Items::Battery1]);
    props::pot(portal.view, "Pot21", {-6.4f, 0, 17});
}

/// It winds once round a newel, from just left of the way in to a landing above it.
Shape spiralStair() {
    // Each step turns 290 / 24, about 12.1 degrees. The climb is divided by Steps + 1, so the last
    // step stops at 24/25 of RoofHeight, one equal rise below the landing.
    constexpr int Steps = 24;
    constexpr float Radius = 13, From = 215, Sweep = 290;
    Shape stair = prism(10, 3, RoofHeight + 14, theme().stone) + buildings::roundPaving(Radius + 1);
    std::vector<Vec3> handrail;
    for (int step = 0; step < Steps; ++step) {
        const float from = From + Sweep * float(step) / Steps, top = RoofHeight * float(step + 1) / (Steps + 1);
        stair += ring(2.5f, Radius, 1.2f, theme().stone.shaded(0.9f), 30, from, from + Sweep / Steps)
                     .laidFlat()
                     .at(0, top - 1.2f);
        // The rail's point sits at the middle of the step and 0.5 in from its outer edge, at the
        // height of the tread.
        const Vec2 edge = polar(Radius - 0.5f, from + Sweep / Steps / 2);
        handrail.push_back({edge.x, top, edge.y});
    }
    // The landing fills the 360 - 290 = 70 degrees that the steps leave open. Its radius of 16
    // round a newel at 42 reaches back to 26, over the tower's wall at 27, so it joins the roof
    // without a gap.
    return stair + buildings::railing(handrail) +
           ring(2.5f, Radius + 3, 1.2f, theme().stone, 30, From + Sweep, From + 360)
               .laidFlat()
               .at(0, RoofHeight - 1.1f);
}

void buildNotePillar(View& room, const Spot& spot) {
    const Shape niche = block({3.4f, 3.4f, 0.8f}, theme().panel).at(0, 0, 1.1f) +
                        block({0.4f, 3.4f, 3}, theme().stone).at(1.5f, 0).withMirror();
    const Shape cap =
        block({3.6f, 0.9f, 3.2f}, theme().stone) + cone(4, 2.2f, 0.5f, 1.4f, Accent).yawed(45).at(0, 0.9f);
    // The pillar is hollow: the niche rises out of a shaft in it, which its cap covers.
    constexpr float Floor = 2.6f;
    const Shape wall = block({3.5f, 6, 0.35f}, theme().stone, 0);
    // The hollow measures 3.5 by 3.1. The niche is 3.4 wide and 3 deep, so it slides with 0.05 to
    // spare on each side; widening either part alone would make them cut into each other.
    const Shape shaft = block({0.35f, 6, 3.8f}, theme().stone).at(1.925f, 0).withMirror() + wall.at(0, 0, 1.725f) +
                        wall.at(0, 0, -1.725f) + block({3.5f, Floor, 3.1f}, theme().stone, 0);
    room.place(
        "PillarMBase",
        block({5.4f, 0.9f, 5}, theme().trim) + shaft +
            (disc(1.1f, 0.1f, theme().panel) + props::noteSign().scaled(1.2f).at(0, 0, -0.1f)).at(0, 3.6f, -1.9f),
        spot);
    // At rest the niche stands on Floor, and 2.6 + 3.4 = 6 brings its top level with the shaft's
    // rim, where the cap closes it. A glide of 3.5 lifts its foot to 6.1, just clear of the rim.
    // The note is placed on the mover and rises with it.
    room.place("PillarMover", niche + cap.at(0, 3.4f), spot.moved(0, Floor))
        .touch({4.2f, 5, 3.8f}, {0, 3.4f, 0})
        .glides({0, 3.5f, 0})
        .place("note2", props::note(), {0, 1.6f, -0.2f});
}

void buildTowerRoom(Scene& scene, const Spot& tower) {
    // The tower's frame faces away from the house, so side 5 meets the passage and side 0 leads to
    // the stair. Both sides are open at floor level and on the roof.
    scene.place("interiorRoomTall", roundHouse({0, 5}, {0, 5}) + chandelier(), tower);
    const float gap = TowerDistance - 2 * WallRadius;
    const Shape passage = buildings::paving(13, gap).at(0, -0.05f) +
                          buildings::platform(12, gap, 2).at(0, RoofHeight + 0.05f) +
                          (buildings::arch(gap - 8, 24, 2).yawed(90).at(7.5f, 0) +
                           buildings::railing({{5.6f, RoofHeight, -gap / 2}, {5.6f, RoofHeight, gap / 2}}))
                              .withMirror();
    // Centred at 38, the 22 of the passage fill the space from the house's wall at 27 to the
    // tower's at 49.
    scene.decorate(passage, outwards(SideAngle, TowerDistance / 2));
    scene.via("zoomRoom1", 0, outwards(SideAngle, 17).moved(0, Eye.y));
    scene.via("zoomRoom1", 1, outwards(SideAngle, 36).moved(0, Eye.y));

    // The camera stands 76 - 21 = 55 from the house's middle, 6 inside the tower's near wall.
    View& room = scene.view("camRoom1", tower.moved(0, Eye.y, -21));
    buildMarkerStand(room, 1, Spot(-10.4f, 0, 36).yawed(-18));
    buildNotePillar(room, Spot(10.5f, 0, 31).yawed(22));
    const Spot doorway = tower.moved(0, 0, WallRadius);
    sinkingDoor(scene, "Room2DoorFooter", "Room2Door", doorLeaf(doorEmblem(2, shining(Energy))), doorway);
    room.zoom("zoomRoom2", doorway.moved(0, 0, 3).position);
    scene.via("camA1Cinema", tower.moved(2, Eye.y, -6));
    room.place("pottedPlantAlt1", nature::pottedPlant(2), {7.5f, 0, 44});
    room.decorate(buildings::bench(), Spot(21, 0, 27).yawed(72));
    props::pot(room, "Pot11", {-19, 0, 27});
    props::pot(room, "Pot30", {-21, 0, 21});

    const Spot newel = tower.moved(0, 0, 42);
    scene.decorate(spiralStair(), newel);
    scene.place("TempleRoof2", prism(10, 7, 1, theme().metal) + buildings::dome(6.4f).at(0, 1),
                newel.moved(0, RoofHeight + 14));
    // The four points start 4 outside the far wall and then climb round the newel at 18, 28 and 40
    // above the floor, while the yaw goes from 20 to 190, so the walk ends looking back towards
    // the house.
    scene.via("zoomRoom2", 0, tower.moved(0, Eye.y, 31));
    scene.via("zoomRoom2", 1, newel.moved(-9, 18, 1).yawed(20));
    scene.via("zoomRoom2", 2, newel.moved(1, 28, 10).yawed(100));
    scene.via("zoomRoom2", 3, newel.moved(9, 40, -2).yawed(190));
}

View& buildTowerTop(Scene& scene, const Spot& tower) {
    // Turned by 180, this view looks back at the house, so its local z runs against the tower's.
    View& top = scene.view("camRoom2", tower.moved(0, RoofHeight + Eye.y, 26).yawed(180));
    buildMarkerStand(top, 2, Spot(-11.8f, 0, 39).yawed(-14));
    const props::Stand third = buildMarkerStand(top, 3, Spot(11.8f, 0, 39).yawed(14));
    // The note is placed on the third stand's slab, so it moves when openNoteSlab raises that.
    third.slab.place("note3", props::note(), third.niche);

    // The tower's centre is 26 ahead and the wall 27 further on. That makes 53 here, or -27 in the
    // tower's frame: the roof's edge above side 5, where the bridge begins.
    const Spot doorway = top.world({0, 0, 26 + WallRadius});
    // The pivot lies half a door's width to the side, so the leaf turns on its edge and not about
    // its middle.
    scene.place("RoofDoorFooter", props::doorFrame(DoorWidth, DoorHeight), doorway)
        .place("RoofDoor", doorLeaf(glyphs::symbol(10, shining(Energy))))
        .swings(-88, Vec3::up, {-DoorWidth / 2, 0, 0});
    top.zoom("zoomRoof", doorway.moved(0.5f, 0, 4).position);
    scene.via("camA3Cinema", doorway.moved(0, Eye.y, -32));
    scene.via("zoomRoof", 0, doorway.moved(0, Eye.y));
    // 25 beyond the doorway is past the bridge's 22, so this point is already over the house's
    // roof.
    scene.via("zoomRoof", 1, doorway.moved(0, Eye.y, 25));
    props::pot(top, "Pot31", {7.5f, 0, 22});
    top.place("pottedPlantAlt2", nature::pottedPlant(3), {-7.5f, 0, 22});

    // This is the view returned, not top, so what the caller adds to it is placed relative to the
    // house's roof.
    View& roof = scene.view("camRoof", Spot(-7, RoofHeight + Eye.y, 21).facing(181).tilted(-1));
    roof.decorate(noteStone(3), Spot(8.6f, 4, 30).yawed(14));
    roof.decorate(block({8, 3.2f, 4}, theme().trim), Spot(8.6f, 0, 30).yawed(14));
    return roof;
}

View& buildApproach(Scene& scene) {
    View& start = scene.view("camMain", Start, {-4, 38, 0});
    View& mound = scene.view("camMound", Mound, {-6, 5, 0});
    // The mark lies at Bend although the walk ends at Mound. Its one way point uses Bend as well,
    // so the walk passes over the mark.
    start.zoom("zoomMound", Bend);
    scene.via("zoomMound", 0, Bend + Eye, {-4, 16, 0});
    mound.place("pedestal0", props::pedestal(7, 1.6f), {7.6f, -0.5f, 21});
    // Touched on itself: near the viewer, the usual room round it reached over the walk mark behind it.
    mound.place("BatteryPickup0", props::battery(), {7.6f, 8, 21})
        .item(Level175::itemKinds[Level175::Items::Battery0])
        .untouchable()
        .touchShape();
    props::pot(start, "Pot22", {-5.5f, 1, 28});
    return mound;
}

} // namespace
} // namespace tolvane::scene175

namespace tolvane {

template <>
void buildLevelScene<175>() {
    using namespace scene175;
    Theme theme = themes::dusk;
    theme.ground = Color::hex(0x7a6c92);
    theme.metal = Color::hex(0xb8a468);
    // From the east, so that it also reaches the stands on the tower, which face away from the house.
    theme.sunDirection = {0.8f, 0.45f, -0.4f};
    theme.skyLight = {0.68f, 0.68f, 0.78f};
    theme.groundLight = {0.66f, 0.6f, 0.62f};
    theme.sun = {0.46f, 0.36f, 0.26f};
    // The theme is complete before the Scene takes it, and the build functions, which read their
    // colours through theme(), run only afterwards.
    Scene scene(175, Level175::bindings, Level175::zooms, theme);
    buildMoor(scene);

    View& mound = buildApproach(scene);
    // The inner call finishes first: buildChamber needs the forecourt's view, and buildEntrance
    // the mound's.
    buildChamber(scene, buildEntrance(scene, mound));
    buildRingGarden(scene);
    buildPortalWalk(scene);
    const Spot tower = outwards(SideAngle, TowerDistance);
    buildTowerRoom(scene, tower);
    // The controls go into the roof view that buildTowerTop returns.
    buildSatelliteControl(buildTowerTop(scene, tower), {0, 0, 16});
    buildCapsule(scene, mound);
    // A solved ring lock's buttons change nothing once what it opens has begun to open.
    accentSpentOnceOpened(scene, {namesNumbered("I1Button_", 0, 2)}, Level175::I1Door);
    accentSpentOnceOpened(scene, {namesNumbered("I2Button_", 0, 2)}, Level175::PuzzleSlabI2);
    // A stand's pattern opens its door, and the three stands' second patterns together raise the note's slab: a
    // stand is done once both have.
    const auto doneOnceOpened = [](Element* const& door) {
        // The capture refers to the static pointer itself, so it reads the element bound when the
        // test runs, not when it is made. The argument must therefore be one of the static
        // members; a temporary would dangle. A stamp of 0 or more counts as having begun to open.
        return [&opened = door] { return opened->stamp >= 0 && Level175::A3Slab->stamp >= 0; };
    };
    for (const std::string& control : namesNumbered("A1Button_", 0, 5))
        accentSpentWhen(scene[control], doneOnceOpened(Level175::Room2Door));
    for (const char* control : {"A1Mover", "A1MoverI", "A1MoverII"})
        accentSpentWhen(scene[control], doneOnceOpened(Level175::Room2Door));
    // The door to name here is A3Door, which the second stand opens, and not A2Door, which starts
    // open.
    for (const std::string& control : namesNumbered("A2Button_", 0, 5))
        accentSpentWhen(scene[control], doneOnceOpened(Level175::A3Door));
    // A marker's two looks are bound of their own, so each is told too.
    for (const char* control : {"A2Mover_0", "A2Mover_1", "A2Mover0_0", "A2Mover0_1", "A2Mover1_0", "A2Mover1_1"})
        accentSpentWhen(scene[control], doneOnceOpened(Level175::A3Door));
    for (const std::string& control : namesNumbered("A3Button_", 0, 5))
        accentSpentWhen(scene[control], doneOnceOpened(Level175::RoofDoor));
    // For marker 1 the three names are A3Mover_1, A3Mover1_0 and A3Mover1_1: the mover and its two
    // looks.
    for (int marker = 0; marker < 3; ++marker)
        for (const std::string& control :
             {numbered("A3Mover_", marker), numbered("A3Mover" + std::to_string(marker) + "_", 0),
              numbered("A3Mover" + std::to_string(marker) + "_", 1)})
            accentSpentWhen(scene[control], doneOnceOpened(Level175::RoofDoor));
    scene.finish();
}

} // namespace tolvane
