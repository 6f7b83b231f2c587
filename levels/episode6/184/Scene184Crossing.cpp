/*
 * Builds what stands at the canyon: the bridge and its pillars on the rims, the tower short of it,
 * and a tree on a rock of its own beyond the far rim. The way to the laser leads through the
 * tower, past a lower door with the key's socket and an upper door with puzzle B3, out to a
 * landing behind. buildTower returns the close-up of the B3 panel and buildLaser hangs its zoom on
 * that view, so the tower has to come first. Heights and depths in the tower are all counted from
 * TowerDoor, the foot of the lower door.
 */
#include "engine/math/Functions.h"
#include "levels/episode6/184/Scene184.h"
#include "scenery/Reveal.h"

// The drawbridge between its two pillars, and the tower whose laser lowers it.
namespace tolvane::scene184 {
namespace {

using namespace solids;

constexpr float Span = FarRim - NearRim, PillarHeight = 112, PillarOffset = 21;
constexpr Vec3 TowerDoor{42, 0, 342};
constexpr float TowerWidth = 20, TowerDepth = 24, UpperFloor = 34, TowerHeight = 60;

Shape pillar() {
    Shape shape = taperedBlock({22, 64, 22}, 0.85f, theme().rock.shaded(1.15f)).at(0, -60);
    constexpr Vec2 Storeys[] = {{16, 34}, {14, 78}, {11, PillarHeight}};
    float foot = 0;
    // A storey begins where the one before it ended, so the list has to run upwards: 0 to 34, 34
    // to 78 and 78 to 112.
    for (const auto [width, top] : Storeys) {
        shape += layered(block({width, top - foot, width}, theme().stone), 5).at(0, foot) +
                 block({width + 1.8f, 2, width + 1.8f}, Maple).at(0, top - 1);
        foot = top;
    }
    const Shape slit = plate(1.4f, 20, 0.3f, Soot, 0).at(2, 0).withMirror();
    // The slits are set by hand on the faces of their storeys: y 95 is in the top one, with a half
    // width of 5.5, and y 17 in the lowest, with 8. Other widths in Storeys would bury them or
    // leave them in the air.
    return shape + ringOf(slit.at(0, 95, -5.5f) + slit.at(0, 17, -8), 4) +
           buildings::lantern().scaled(3.4f).at(0, PillarHeight + 1) +
           buildings::pagodaRoof(15, 15, 11, Maple).at(0, PillarHeight + 10);
}

/// Lying across the canyon from its hinge at the origin. Its striped underside warns the road while it is up.
Shape bridgeLeaf() {
    constexpr float Edge = RoadHalfWidth + 1, Bay = Span / 8;
    // The upper rail runs from z -4 to -60, the peaks of the first and last of the eight bays,
    // each 8 long.
    Shape truss = rod({Edge, 6, -Bay / 2}, {Edge, 6, Bay / 2 - Span}, 0.45f, Maple, 4) +
                  box({1.2f, 3, Span}, Maple).at(Edge, -0.8f, -Span / 2);
    // The top of the deck comes to 0.14 and must stay below the 0.15 at which the bike rides.
    Shape deck = box({2 * Edge, 1.2f, Span}, Asphalt, 0).at(0, -0.46f, -Span / 2);
    for (int bay = 0; bay < 8; ++bay) {
        const float z = -Bay * (float(bay) + 0.5f);
        truss += tube({{Edge, 0, z - Bay / 2}, {Edge, 6, z}, {Edge, 0, z + Bay / 2}}, 0.35f, Maple, 4);
        deck += box({0.5f, 0.1f, 4}, Mustard, 0).at(0, 0.17f, z) +
                stripes(2 * Edge - 1.2f, 3.4f).tilted(-90).at(0, -1.2f, z);
    }
    const Shape cog = disc(7, 1.2f, theme().metal, 14) + ring(4, 5, 1.4f, Soot, 14);
    return deck + (truss + cog.yawed(-90).at(Edge + 0.7f, 0)).withMirror();
}

void buildDrawbridge(Scene& scene) {
    const Spot hinge = road(FarRim);
    // The hinge is on the far rim and the leaf reaches 64 back to the near one. smoothStep has its
    // edges swapped, so the leaf stands at 80 degrees for value 0 and lies level for 1.
    scene.place("RoadDrawbridge", bridgeLeaf(), hinge)
        .moves([](float value) { return Spot().tilted(80 * smoothStep(1, 0, value)); })
        .touch({20, 2, Span}, {0, 0, -Span / 2})
        .from({});
    // The blocks are 22 deep and centred 11 beyond each rim, so their faces are flush with the
    // canyon's edges. Being 60 high with the foot at -59.99, they end at 0.01, which keeps their
    // tops from sharing a plane with a surface at 0, where the two would flicker.
    const Shape abutment = layered(block({26, 60, 22}, theme().stone.shaded(0.9f)), 5).at(0, -59.99f);
    scene.decorate(abutment.at(0, 0, 11) + abutment.at(0, 0, -Span - 11), hinge);
    scene.decorate(box({2 * PillarOffset, 7, 6}, Maple).at(0, 88) + stripes(30, 3.4f, Mustard, Soot).at(0, 88, -3) +
                       box({2 * PillarOffset, 2, 4}, theme().stone).at(0, 99) +
                       rowOf(block({1.4f, 7, 2}, theme().stone), 5, {-12, 91.5f, 0}, {12, 91.5f, 0}),
                   hinge.moved(0, 0, 6));

    constexpr const char *Pillars[] = {"PillarBigL", "PillarBigR"},
                         *Frames[] = {"LasterTargetFrame0", "LaserTargetFrame1"};
    for (int side = 0; side < 2; ++side) {
        // The height sets both the target and the start of its cable. The cable steps by -outwards
        // * 6, which is towards the road on both pillars, and lies at z -8.9, the outer edge of
        // the lowest ledge: (16 + 1.8) / 2 = 8.9.
        const float outwards = side == 0 ? -1 : 1, height = side == 0 ? 50 : 67;
        Prop& post = scene.place(Pillars[side], pillar(), hinge.moved(outwards * PillarOffset, 0, 6));
        post.touch({14, PillarHeight, 14}, {0, PillarHeight / 2, 0}).from({});
        // A cable runs from each target down to the bridge's cog.
        post.decorate(
            stroke({{0, height}, {0, 38}, {-outwards * 6, 38}, {-outwards * 6, 4}}, 0.7f, 0.3f, shining(Energy)),
            {0, 0, -8.9f});
        Prop& frame = post.place(
            Frames[side], disc(6.4f, 2.6f, Soot) + ring(5.2f, 6.6f, 3.2f, Maple) + ring(4.1f, 5.2f, 3, theme().ink),
            {0, height, -7});
        frame.decorate(ring(1.6f, 2.2f, 0.3f, Energy.shaded(0.7f)), {0, 0, -2.6f});
        popUpLight(frame, numbered("LaserTarget", side), disc(4, 0.3f, Energy), {0, 0, -2.25f}, 0.9f)
            .touch({10, 10, 2}, {0, 0, -0.5f});
    }
    scene.via("camLaserCinema", hinge.moved(-88, 26, -Span - 14).position, hinge.moved(0, 6, -24).position);
}

/// The one green tree of these woods. Shaken, it drops its pears.
void buildSecretTree(Scene& scene, Vec3 foot) {
    Prop& trunk = scene.place("SuperSecretTrunk", cone(7, 2.8f, 1.7f, 9, theme().wood), foot)
                      .touch({7, 15, 7}, {0, 7.5f, 0})
                      .from({});
    trunk.decorate(landforms::mesa(11, 62, 5), {0, 0.2f});
    trunk.place("SuperSecretTree", nature::tree(7, Color::hex(0x6fa85c)))
        .moves(
            [](float value) {
                // The sway is 0 at value 0 and at 1, so the tree starts and ends upright, and the
                // factor 1 - value makes it die away: halfway it is 6 * 1 * 0.5 = 3 degrees. The
                // two fast sines have different rates, so the crown doesn't rock along a single
                // line.
                const float sway = 6 * maths::sin(value * Pi) * (1 - value);
                return Spot().rolled(sway * maths::sin(value * 110)).tilted(sway * maths::sin(value * 80) / 2);
            },
            300);
    // Has no shape, just a touch box from y 18 to 36, above the trunk's own box, which ends at 15.
    trunk.place("TreeCollider").touch({20, 18, 20}, {0, 27, 0});
    trunk.place("SuperSecretHint", ring(2.2f, 2.7f, 0.1f, glow(Energy, 0.6f)) + disc(0.7f, 0.1f, glow(Energy, 0.6f)),
                {0, 8, -3});
    const Shape pear = lathe(6, {{0, 0}, {1, 0.5f}, {0.8f, 1.4f}, {0.15f, 2.6f}}, Color::hex(0xe6e070));
    for (int i = 0; i < 7; ++i) {
        const Vec2 at = onCircle(5 + float(i % 3) * 1.8f, 70 + 37 * float(i));
        // Each pear grows in its own short stretch of the tree's value: the first from 0.06 to
        // 0.08, the seventh from 0.42 to 0.44. So they appear one by one while the tree is still
        // shaking.
        growWith(trunk.attach("Pear", pear, {at.x, 0.2f, at.y}), Level184::SuperSecretTree, 0.06f * float(i + 1),
                 0.06f * float(i + 1) + 0.02f);
    }
}

Shape cannon() {
    const Shape fin = rod({0, 0, 0}, {0, 0, 0.25f}, 0.9f, Chrome, 10);
    return ball(1.6f, Maple, 2) + rod({0, 0, -2}, {0, 0, 4.6f}, 0.6f, Soot, 10) +
           rowOf(fin, 4, {0, 0, 2}, {0, 0, 3.6f}) + rod({0, 0, 4.2f}, {0, 0, 4.8f}, 0.8f, shining(Energy), 10) +
           (rod({0, 0, -1.9f}, {1.8f, 0, -2.3f}, 0.18f, Chrome) +
            rod({1.4f, 0, -2.2f}, {2.7f, 0, -2.6f}, 0.34f, Accent, 8))
               .withMirror();
}

void buildLaser(View& upstairs, const Spot& spot) {
    constexpr float Pivot = 7.5f;
    Scene& scene = upstairs.scene();
    const Shape fork = taperedBlock({0.6f, 3, 2}, 0.5f, theme().metal).at(1.8f, Pivot - 2.5f).withMirror();
    Prop& platform = scene.place("LaserPlatform", props::pedestal(Pivot - 2.4f, 2.6f) + fork, spot);
    // The beam is placed on the ball, so it turns with the cannon. It starts at z 1, inside the
    // barrel, which reaches to 4.6, so its end doesn't show.
    platform.place("LaserBall", cannon(), {0, Pivot})
        .place("laserBeam", props::laser(Energy, 0.14f), {0, 0, 1})
        .castsNoShadow();
    scene.view("camLaser", platform.world({0, 16, -13.5f}).tilted(9));
    upstairs.zoomArea("zoomLaser", platform.world({0, 8, -9}), {14, 16, 2});
}

View& buildTower(View& bike) {
    using namespace buildings;
    // The room is 24 deep about z 13, so it spans z 1 to 25 and leaves 0 and 26 to the frames of
    // the two doors.
    constexpr float BackWall = TowerDepth + 2;
    Scene& scene = bike.scene();
    const Spot base(TowerDoor);
    const Opening high{0, 8, 12, UpperFloor + 8};
    scene.place("Circle",
                room({TowerWidth,
                      TowerDepth,
                      TowerHeight,
                      {doorway()},
                      {{0, DoorWidth, DoorHeight, UpperFloor}},
                      {high},
                      {high},
                      Ceiling::Open}),
                base.moved(0, 0, BackWall / 2));
    const Shape target = disc(4, 0.5f, Soot) + ring(3.2f, 4.2f, 0.8f, Maple) +
                         glyphs::symbol(10, shining(Energy)).scaled(4.4f).at(0, 0, -0.5f);
    scene.decorate(pagodaRoof(31, 35, 15, Maple).at(0, TowerHeight, BackWall / 2) + target.at(0, 46, -1) +
                       stripes(TowerWidth, 2.4f).at(0, 30, -1) +
                       box({TowerWidth, 1, 8}, theme().wood).at(0, UpperFloor - 0.5f, BackWall - 5) +
                       lantern().at(10, 16, -2.6f).withMirror() + paving(32, 16, theme().path).at(-2, 0, -9.1f),
                   base);
    const Shape rung = rod({-2, 0, 0}, {2, 0, 0}, 0.2f, theme().metal);
    // The upper floor covers just z 17 to 25, and the ladder stands at 16.7, right before its
    // edge. Its 16 rungs run from y 2 to 34, about 2.13 apart, and the rails go on for 4 more.
    scene.place("LaddersR",
                rowOf(rung, 16, {0, 2, 0}, {0, UpperFloor, 0}) +
                    rod({2, 0, 0}, {2, UpperFloor + 4, 0}, 0.3f, Maple).withMirror(),
                base.moved(0, 0, BackWall - 9.3f));

    Prop& door = scene.place("DoorFooterTower", props::doorFrame(12, 20), base)
                     .place("DoorTower", props::door(12, 20))
                     .glides({0, -19.9f, 0});
    // Panel, socket and close-up share this spot in the door's own frame. The socket and the panel
    // behind it are on the leaf, so they sink with it.
    const Spot lock{0, 11, -0.95f};
    View& outside = door.closeUp("camB3Door", {17, 20}, lock);
    door.decorate(props::panel({5, 5}), lock);
    door.place("key0Base", props::socket(TowerKeyOutline), lock)
        .touch({5, 5, 1})
        .place("key0Placed", props::key(TowerKeyOutline).shape, {0, 0, -0.2f});
    bike.zoomArea("zoomB3Door", base.moved(0, 12, -3), {18, 24, 2});
    outside.zoomArea("zoomB3", base.moved(0, 10, 3), {12, 20, 1});
    // From the lower door the way goes in to z 8, then straight up from y 12 to 42, which is 8
    // above the upper floor.
    scene.via("zoomB3", 0, base.moved(0, 12, 8));
    scene.via("zoomB3", 1, base.moved(0, UpperFloor + 8, 8).tilted(-10));

    const Spot landing = base.moved(0, UpperFloor, BackWall);
    Prop& upper = scene.place("DoorFooterB3", props::doorFrame(12, 20), landing)
                      .place("DoorB3", props::door(12, 20))
                      .glides({0, -19.9f, 0});
    Prop& panel = upper.place("panelB3", props::panel(pathSize(Level184::B3Rules)), {0, 11, -0.95f});
    addPath(panel, "B3", Level184::B3Rules, Level184::B3Path.sum);

    const Shape strut = rod({7, -1, 24}, {7, -24, 1}, 0.7f, Maple, 4);
    scene.decorate(
        platform(20, 28, 1.5f).at(0, 0, 15) + strut.withMirror() +
            railing({{-9.5f, 0, 2}, {-9.5f, 0, 15}, {-9.5f, 0, 28.5f}}, Maple).scaled({1, 0.7f, 1}).withMirror() +
            railing({{-9.5f, 0, 28.5f}, {9.5f, 0, 28.5f}}, Maple).scaled({1, 0.5f, 1}),
        landing);
    // The view is 1.6 larger than the panel each way, which leaves a margin of 0.8 round it.
    return panel.closeUp("camB3", pathSize(Level184::B3Rules) + Vec2{1.6f, 1.6f});
}

} // namespace

void buildCrossing(View& bike) {
    buildDrawbridge(bike.scene());
    // The laser stands at z 46 from the tower's door, 20 beyond the upper door, on the landing's
    // platform, which spans z 27 to 55.
    buildLaser(buildTower(bike), Spot(TowerDoor + Vec3{-1, UpperFloor, TowerDepth + 22}).facing(-12));
    buildSecretTree(bike.scene(), {58, 0, FarRim + 8});
}

} // namespace tolvane::scene184
