/*
 * Builds the level's scenery and playable props as a chain of rocks joined by launchers.
 * buildLevelScene() lays the sea, creates the four landing views, and then calls one builder per
 * stack, giving each but the last the view that its launcher leads to. The builders mostly place
 * things in a view's own coordinates and convert with world() where something belongs to the whole
 * scene. Props carry the names that game code knows them by, so a changed name or number breaks
 * that link. finish() comes after everything has been placed.
 */
#include "levels/episode6/182/Scene182.h"

#include "engine/math/Random.h"
#include "scenery/Accent.h"
#include "scenery/world/Weathering.h"

#include <algorithm>

// Five sea stacks that zigzag north and upwards at sunset, with a leap from each to the next.
namespace tolvane {
namespace harbour {
namespace {

using namespace solids;

constexpr float SeaLevel = -64, DeckHeight = 18;
// The ground point of each landing view, in launcher order. buildLevelScene() indexes this by
// launcher, so it needs at least LauncherCount entries.
constexpr Vec3 Landings[] = {{-36, -2, 88}, {48, 6, 140}, {-48, 46, 265}, {72, 64, 352}};

/// A rock with surf round its foot.
void raiseStack(Scene& scene, Vec3 top, float radius, int seed) {
    const Shape surf = roughened(prism(18, radius * 1.85f + 3, 0.4f, shining(Color::hex(0xf3d3c8))), {3, 0, 3}, seed);
    // The extra 4 makes the rock taller than its rise above the sea: a top at -2 stands 62 above
    // SeaLevel and gets a height of 66, so no gap shows at the waterline.
    scene.decorate(landforms::mesa(radius, top.y - SeaLevel + 4, seed), top);
    scene.decorate(surf, {top.x, SeaLevel, top.z});
}

/// One with thrift and sea grass, but for the ways from the view's own ground to what stands on it.
void raiseGreenStack(View& view, Vec3 top, float radius, int seed, std::initializer_list<Vec3> ways) {
    // The rock is placed in scene coordinates, but the plants below go through the view, so only
    // this call converts the top.
    raiseStack(view.scene(), view.world(top).position, radius, seed);
    const Color grass = theme().foliage.shaded(1.25f);
    const Shape small[] = {nature::grass(1, grass), nature::flowers(1), nature::grass(2, grass),
                           nature::flowers(2, Cream), nature::pebble(1)};
    const Shape large[] = {nature::bush(1).scaled(0.7f), nature::agave(2), nature::rock(3).scaled(0.6f)};
    // Measures the distance to the straight way from the view's origin to each end. For an end at
    // {0, 0, 50}, a place at {4, 0, 25} projects to 0.5 of the way and is 4 off, so it is in the
    // way, while {6, 0, 25} is free. The clamp keeps the nearest point between origin and end. An
    // end must not be the origin itself, as that would divide by zero.
    const auto isInTheWay = [&](Vec3 place) {
        return std::ranges::any_of(ways, [&](Vec3 end) {
            const Vec3 nearest = end * clamp01(dot(place, end) / dot(end, end));
            return distance(place, nearest) < 5.5f || distance(place, end) < 11;
        });
    };

    // A fixed seed gives the same planting on each build. Both numbers are drawn before the test
    // for ways, so changing a way removes or adds plants without shifting the others.
    Random random{std::uint64_t(seed)};
    for (int i = 0; i < int(radius * 5); ++i) {
        // The square root spreads places evenly over the disc; a plain random share of the radius
        // would crowd them at the centre.
        const float out = std::sqrt(random.range(0.0f, 1.0f));
        const Vec2 offset = onCircle(radius * out, random.range(0.0f, 360.0f));
        const Vec3 place = top + Vec3{offset.x, 0, offset.y};
        // Ways are given at height 0, so the ground's own height is taken out first. On the quay
        // that is -9, which would otherwise count as distance and let plants onto the way.
        if (isInTheWay(place - Vec3::up * top.y)) continue;
        // Large plants keep to the rim: beyond 0.94 of the radius lies 1 - 0.94 * 0.94, about 12%
        // of the area.
        view.decorate(out > 0.94f ? large[i % 3] : small[i % 5], Spot(place).yawed(float(i) * 47));
    }
}

/// Everything that flutters is blown east.
Shape windsock(float height) {
    constexpr int Bands = 5;
    Shape shape = rod({}, {0, height, 0}, 0.25f, Cream) + cone(8, 1.2f, 0.4f, 1.5f, Navy);
    for (int band = 0; band < Bands; ++band) {
        // Each band ends at the radius where the next begins, 1.3 to 1.14, then 1.14 to 0.98, so
        // the sock tapers without steps. The bands are stacked upright first and then rolled as
        // one by 98 degrees, 8 past level, which makes the sock droop.
        const float radius = 1.3f - 0.16f * float(band);
        shape += cone(8, radius, radius - 0.16f, 1.5f, band % 2 ? Cream : Coral)
                     .at(0, 1.5f * float(band))
                     .rolled(98)
                     .at(0.3f, height - 1.2f);
    }
    return shape;
}

Shape bunting(Vec3 from, Vec3 to) {
    constexpr Color Colors[] = {Coral, Cream, Navy};
    // The ends must be at least 2.6 apart, or flags is 0 and t below becomes 0 / 0.
    const int flags = int(distance(from, to) / 2.6f);
    std::vector<Vec3> line;
    for (int i = 0; i <= flags; ++i) {
        const float t = float(i) / float(flags);
        line.push_back(lerp(from, to, t) + Vec3::down * (float(flags) * t * (1 - t)));
    }
    Shape shape = tube(line, 0.08f, Navy, 3);
    for (int i = 0; i < flags; ++i) {
        // A flag takes up three quarters of its stretch of line, which leaves a gap before the
        // next. Its tip is pushed towards +x, the direction in which blowWind() sends its motes.
        const Vec3 end = lerp(line[i], line[i + 1], 0.75f), tip = line[i] + Vec3{1.5f, -2.2f, 0};
        shape.addTriangle(line[i], end, tip, Colors[i % 3]);
        // The same triangle with its corners in reverse order, so that the flag has a face on both
        // sides.
        shape.addTriangle(end, line[i], tip, Colors[i % 3]);
    }
    return shape;
}

Shape windblownTree(int seed) {
    return nature::umbrellaTree(seed).scaled(0.75f).rolled(12).at(0, -0.6f);
}

Shape lighthouse() {
    Shape shape;
    // Five bands of 9 add up to 45, where the gallery sits. The lamp starts at 46 and is 6 high,
    // so the roof goes on at 52. Changing the number or height of the bands means moving all
    // three.
    for (int band = 0; band < 5; ++band)
        shape += cone(12, 7 - 0.5f * float(band), 6.5f - 0.5f * float(band), 9, band % 2 ? Coral : Cream)
                     .at(0, 9 * float(band));
    return shape + prism(12, 6.5f, 1.2f, Navy).at(0, 45) + prism(8, 3.4f, 6, shining(buildings::Lamplight)).at(0, 46) +
           cone(12, 5, 0, 6, Navy).at(0, 52);
}

Shape gull() {
    const Shape wing = tube({{0, 0, 0}, {1.6f, 0.9f, 0}, {3.6f, 0.3f, -0.4f}}, 0.2f, shining(Cream), 3);
    return wing.withMirror();
}

void buildSea(Scene& scene) {
    // A second, darker sheet of water lies 2 below the surface.
    scene.decorate(landforms::water().painted(theme().water.shaded(0.8f)), {0, SeaLevel - 2, 200});
    scene.decorate(landforms::water(), {0, SeaLevel, 200});
    scene.decorate(landforms::skyline(landforms::Skyline::Spires, 182, 950, 150), {0, SeaLevel, 200});
    scene.decorate(landforms::moon(120), landforms::inSky(14, 27));

    const struct {
        Vec3 top;
        float radius;
    } skerries[] = {{{-125, -22, 170}, 14}, {{-160, 8, 300}, 19}, {{150, -30, 150}, 13}, {{62, -40, 62}, 9},
                    {{-92, -42, 60}, 10},   {{20, -10, 480}, 18}, {{200, 20, 440}, 22},  {{-190, -5, 470}, 20}};
    // Counted up before each use, so the first skerry has seed 21 and gets a tree, the next has 22
    // and gets boulders, and so on in turn. The clouds carry on from the same counter.
    int seed = 20;
    for (const auto& [top, radius] : skerries) {
        raiseStack(scene, top, radius, ++seed);
        scene.decorate(seed % 2 ? windblownTree(seed) : nature::boulders(seed), top);
    }
    raiseStack(scene, {150, 8, 310}, 17, 19);
    scene.decorate(lighthouse(), {150, 8, 310});

    for (Vec3 cloud : {Vec3{-260, 90, 420}, {300, 130, 560}, {-60, 190, 760}, {330, 40, 240}, {-330, 30, 200}})
        scene.decorate(landforms::cloud(60, ++seed).scaled({1.5f, 0.6f, 0.8f}), cloud);
    for (Vec3 bird : {Vec3{22, 52, 80}, {30, 57, 92}, {14, 60, 100}, {-60, 50, 180}, {40, 75, 270}, {-30, 105, 380}})
        scene.decorate(gull(), Spot(bird).rolled(15 * speckle(bird, 1)));
}

/// Streaks of spray on the wind.
void blowWind(View& view) {
    ParticleSettings wind = effects::motes({45, 12, 30}, Cream);
    wind.velocity = {9, 0.4f, 0};
    view.emit(wind, {-15, 33, 44});
}

void offerLauncher(View& from, int number, Vec3 spot, View& landing) {
    // The spot is in the view's coordinates, but buildLauncher() works on the scene. Launcher 3
    // doesn't come through here, because buildLadder() already makes zoomJump3.
    const Vec3 pad = from.world(spot).position;
    buildLauncher(from.scene(), number, pad, landing);
    from.zoomArea(numbered("zoomJump", number), pad + Vec3{0, 7, 0}, {16, 14, 12});
}

/// A way of planks between two points of a view's ground.
void layPlanks(View& view, Vec3 from, Vec3 to) {
    // From and to must be at least 2.2 apart, or count is 0 and the share below becomes 0 / 0. A
    // way of 34 gets count 15 and so 16 planks, about 2.27 apart; at 1.8 deep they leave narrow
    // gaps.
    const int count = int(distance(from, to) / 2.2f);
    for (int i = 0; i <= count; ++i) {
        const Vec3 place = lerp(from, to, float(i) / float(count));
        // The plank is turned by a point one full length behind the start. Using the start itself
        // would give the first plank no direction, as it lies exactly there.
        view.decorate(block({7, 0.3f, 1.8f}, theme().path.shaded(1 + 0.05f * speckle(place, 1))),
                      Spot(place).seenFrom(from * 2 - to).yawed(4 * speckle(place, 2)));
    }
}

void buildQuay(Scene& scene, View& landing) {
    // The start view stands this far above its ground, so things on the ground have a height of
    // -Lookout in the view and 0 in the scene.
    constexpr float Lookout = 9;

    View& start = scene.view("camMain", {0, Lookout, -26}, {0, 24, 100});
    raiseGreenStack(start, {0, -Lookout, 24}, 35, 1, {{-2, 0, 44}});
    scene.decorate(buildings::roundPlatform(7, Lookout), {0, Lookout, -27});
    offerLauncher(start, 1, {-2, -Lookout, 43}, landing);
    layPlanks(start, {0, -Lookout, 10}, {-1, -Lookout, 35});
    blowWind(start);

    scene.decorate(windsock(17), {13, 0, 20});
    const Shape buoy =
        ring(1, 1.8f, 0.6f, Cream, 12) + ring(0.95f, 1.85f, 0.65f, Coral, 2, -20, 20).rolled(90).withMirror();
    scene.place("Circle", buoy, {13, 6, 19.7f});
    // button0 is placed on the frame and not in the scene, so its position counts from there: 2.4
    // is the frame's height.
    scene.place("buttonFrame0", prism(8, 1.1f, 2.4f, Navy), {-16, 0, 14})
        .place("button0", prism(8, 1.6f, 0.7f, Navy), {0, 2.4f});
    props::pot(start, "Pot11", {8, -Lookout, 36});
    props::pot(start, "Pot22", {-11, -Lookout, 33});
}

void buildFirstStack(Scene& scene, View& view, View& next) {
    // The ways lead to where the panel and the launcher stand. If either is moved, its way has to
    // follow, or plants may grow in front of it.
    raiseGreenStack(view, {0, 0, 24}, 33, 2, {{-11, 0, 38}, {10, 0, 37}});
    const props::Stand stand = buildDotPanel(view, 0, Spot(-11, 0, 39).yawed(-12));
    stand.body.place("A1Door", props::door(6, 9).scaled({1, 1, 0.3f}), {0, 1, 2.2f});
    offerLauncher(view, 2, {3.5f, 0, 37}, next);
    buildLid(scene);
    // Found by name, so launcher 2 has to be built before this. Solving panel A1 shows
    // camA1Cinema, and the camera looks at this launcher because the solution frees its handle.
    const Prop& pad = scene["Jump2"];
    scene.via("camA1Cinema", pad.world({2, 15, -8}).position, pad.world({0, 9, 8}).position);

    view.decorate(tube({{-7, 0.3f, 38}, {-4, 0.3f, 36}, {-1, 0.3f, 37}}, 0.3f, Navy));
    layPlanks(view, {0, 0, 10}, {-8, 0, 31});
    view.decorate(windblownTree(3), {-9, 0, 54});
    props::pot(view, "Pot12", {-10.5f, 0, 26});
    props::pot(view, "Pot30", {9, 0, 24});
    blowWind(view);
}

/// Planks on a rock of their own, railed but for the edge that the ladder meets.
void buildDeck(View& view, Vec3 centre, Vec2 size, int seed) {
    constexpr float PlankWidth = 2.75f;
    const Vec2 half = size / 2;
    Shape deck = box({size.x + 1, 1.8f, size.y + 1}, Navy).at(0, -1.1f);
    // Starts half a plank in from the edge, so the planks fill the deck exactly when its depth is
    // a multiple of 2.75: 33 takes 12 and 44 takes 16. Another depth would leave the last plank
    // uneven with the edge.
    for (float z = PlankWidth / 2 - half.y; z < half.y; z += PlankWidth)
        deck += box({size.x, 0.4f, PlankWidth - 0.15f}, theme().path.shaded(1 + 0.04f * speckle({z, 0, 0}, seed)), 0)
                    .at(0, -0.2f, z);
    for (float z : {-1, 1})
        deck += rod({half.x - 2, -1.5f, z * (half.y - 2)}, {5, -26, z * 6}, 0.7f, Navy).withMirror();
    deck += buildings::railing({{half.x, 0, -half.y}, {half.x, 0, half.y}}, Cream).scaled({1, 0.7f, 1}).withMirror();
    view.decorate(deck, centre);
    raiseStack(view.scene(), view.world(centre + Vec3{0, -2.1f, 0}).position, 13, seed);
}

/// A ladder that is hauled up its guides, and the climb up it.
void buildLadder(View& cross, int index, Vec3 foot, std::string_view zoom) {
    // The ladder is 3 longer than the climb. It is placed 11 too high and glides down by the same
    // 11, so at its end it stands on the base and reaches 3 above the deck.
    constexpr float Haul = 11, Length = DeckHeight + 3;
    const Shape guide = block({0.9f, 7, 1.4f}, Navy).at(2.9f, DeckHeight - 3).withMirror();
    const Shape ladder = block({0.6f, Length, 0.6f}, Coral).at(2.1f, 0).withMirror() +
                         rowOf(rod({-2, 0, 0}, {2, 0, 0}, 0.25f, Cream), 10, {0, 1.5f, 0}, {0, Length - 1.5f, 0});
    cross.place(numbered("LadderBase", index), guide + block({6.5f, 0.5f, 3}, Navy), foot)
        .place(numbered("Ladder", index), ladder, {0, Haul})
        .glides({0, -Haul, 0});
    cross.zoom(zoom, cross.world(foot + Vec3{0, 0, -4}).position);
    // Two stops above the same point, one at eye height and one DeckHeight higher, make the view
    // climb straight up before it moves on.
    for (int step = 0; step < 2; ++step)
        cross.scene().via(zoom, step, cross.world(foot + Vec3{0, View::EyeHeight + DeckHeight * float(step), -6}));
}

void buildSecondStack(Scene& scene, View& view, View& next) {
    raiseGreenStack(view, {0, 0, 30}, 37, 3, {{0, 0, 52}, {-14, 0, 60}, {14, 0, 60}});
    // This view stands 16 further on than the landing, so the panel at 36 here is at 52 in the
    // landing's coordinates, which is the first way given above.
    View& cross = scene.view("camA2Cross", view.world({0, 0, 16}).position, view.world({0, 16, 80}).position);
    view.zoom("zoomA2Cross", view.world({0, 0.2f, 29}).position);
    layPlanks(view, {0, 0, 10}, {0, 0, 44});
    buildDotPanel(cross, 1, {0, 0, 36});
    buildLadder(cross, 0, {12.5f, 0, 43}, "zoomPlatoe");
    buildLadder(cross, 1, {-12.5f, 0, 43}, "zoomJump3");
    props::pot(view, "Pot13", {-9, 0, 25});
    props::pot(cross, "Pot32", {15, 0, 25});
    blowWind(cross);

    // Its near edge is at 76.5 - 16.5 = 60, and the other deck's at 82 - 22 = 60. The ladders
    // stand at 16 + 43 = 59, just in front of both, so decks and ladders must be moved together.
    buildDeck(view, {-22, DeckHeight, 76.5f}, {32, 33}, 4);
    buildLauncher(scene, 3, view.world({-21, DeckHeight, 77}).position, next);
    view.decorate(windsock(16), {-8, DeckHeight, 91});

    buildDeck(view, {24, DeckHeight, 82}, {40, 44}, 5);
    View& plateau = scene.view("camPlatoe", view.world({24, DeckHeight, 64}).position,
                               view.world({24, DeckHeight + 11, 100}).position);
    buildDotPanel(plateau, 2, Spot(-8.5f, 0, 33).yawed(-12));
    const Vec3 cannon{8, 0, 30};
    buildLaser(plateau, cannon);
    raiseStack(scene, plateau.world(cannon + Vec3{0, -27, BoardDistance + 3}).position, 14, 6);
    plateau.decorate(tube({{-4, 0.3f, 33}, {0, 0.3f, 34}, {5, 0.3f, 31}}, 0.3f, Navy));
    plateau.decorate(buildings::crate(4) + buildings::barrel().at(0.5f, 0, 5), {16, 0, 18});
    plateau.place("note1", props::note(), Spot(16, 5.2f, 18).yawed(35).tilted(10));
}

/// A vault of striped canvas behind a gable with a sunburst, open to the apron at its back.
void buildHangar(View& view, const Spot& spot) {
    constexpr float Radius = 21, Wall = 8, Depth = 20, DoorWidth = 14, DoorHeight = 18;
    constexpr int Bays = 5;
    // Half of the gable's outline, to be mirrored: round the doorway, out to the foot of the wall,
    // then by seven arc points between the wall top at {21, 8} and the crown at {0, 29}.
    Outline half{{0, DoorHeight}, {DoorWidth / 2, DoorHeight}, {DoorWidth / 2, 0}, {Radius, 0}};
    for (float angle = 90; angle >= 0; angle -= 15) half.push_back(onCircle(Radius, angle) + Vec2{0, Wall});
    const Shape gable = plate(half, 0.9f, Cream, 0).withMirror();
    Shape hall = gable + gable.yawed(180);
    // Seven rays from -66 to 66 degrees. Each is turned about the origin first and only then
    // lifted above the door, so they fan out from one point.
    for (float angle = -66; angle < 70; angle += 22)
        hall += plate({{-0.3f, 2.6f}, {0.3f, 2.6f}, {1.1f, 7}, {-1.1f, 7}}, 1.05f, Coral, 0)
                    .rolled(angle)
                    .at(0, DoorHeight + 1.5f);
    for (int bay = 0; bay < Bays; ++bay) {
        const float depth = Depth / Bays;
        const Color color = bay % 2 ? Cream : Navy;
        const Shape vault = ring(Radius - 0.4f, Radius + 1, depth / 2, color, 12, -90, 90).at(0, Wall);
        hall += (vault + vault.yawed(180) + block({1.4f, Wall, depth}, color).at(Radius + 0.3f, 0).withMirror())
                    .at(0, 0, depth * float(bay) + 0.5f);
    }
    hall += (ring(1.2f, 2.4f, 0.3f, Navy, 14) + disc(1.3f, 0.2f, shining(buildings::Lamplight), 14))
                .at(14, 11, -0.9f)
                .withMirror();

    Prop& entrance = view.place("HangarEntrance", hall, spot);
    const Shape lock = glyphs::row({laserTarget(), laserTarget(), laserTarget()}, 7).scaled(0.5f).at(0, 10, -0.6f);
    // The lock is part of the door's shape, so the three targets sink with the door when it glides
    // down by its full height.
    entrance.place("HangarFooter", block({DoorWidth + 4, 0.5f, 4}, Coral))
        .place("HangarDoor", props::door(DoorWidth, DoorHeight) + lock)
        .glides({0, -DoorHeight, 0});
    view.zoom("zoomHangar", entrance.world({0, 0, -5}).position);
    view.scene().via("camLaserCinema", entrance.world({-6, 14, -44}).position, entrance.world({0, 15, 0}).position);
}

void buildThirdStack(Scene& scene, View& view, View& next) {
    constexpr Vec3 Door{-12, 0, 54}, Ships[] = {{-17, 0, 54}, {0, 0, 66}, {17, 0, 54}};
    raiseGreenStack(view, {-2, 0, 26}, 38, 7,
                    {Door + Vec3{0, 0, 9}, Door + Vec3{-16, 0, 9}, Door + Vec3{15, 0, 9}, {11, 0, 35}});
    // The rock for the apron overlaps the first one: their centres are about 73 apart and their
    // radii are 38 and 45. Setting it 0.15 lower keeps the two tops from lying in the same plane
    // and flickering.
    raiseStack(scene, view.world(Door + Vec3{0, -0.15f, 44}).position, 45, 8);
    layPlanks(view, {0, 0, 10}, Door + Vec3{0, 0, -4});
    buildHangar(view, Door);
    offerLauncher(view, 4, {4.5f, 0, 35}, next);
    buildHighNote(scene);
    props::pot(view, "Pot23", {-10, 0, 25});
    blowWind(view);

    View& hangar =
        scene.view("camHangar", view.world(Door + Vec3{0, 0, 8}).position, view.world(Door + Vec3{0, 19, 70}).position);
    hangar.decorate(buildings::paving(38, 24, theme().path), {0, 0, 4});
    // Slightly below the straight paving, for the same reason.
    hangar.decorate(buildings::roundPaving(34, theme().path), {0, -0.05f, 43});
    hangar.decorate(bunting({-19, 19, 10}, {19, 19, 10}).at(0, 6));
    for (int i = 0; i < 3; ++i) buildShip(hangar, i, Spot(Ships[i]).seenFrom({}));
    // The camera for B1 looks at the second ship and the one for B2 at the third, since each of
    // these puzzles opens the door of the next ship.
    scene.via("camB1Cinema", hangar.world({-4, 13, 22}).position, hangar.world(Ships[1] + Vec3{0, 15, 0}).position);
    scene.via("camB2Cinema", hangar.world({2, 13, 14}).position, hangar.world(Ships[2] + Vec3{0, 15, 0}).position);
    hangar.decorate(buildings::crate(5) + buildings::barrel().at(-3, 0, -5), {-20, 0, 26});
    props::pot(hangar, "Pot33", {13, 0, 22});
}

void buildLastStack(View& view) {
    raiseGreenStack(view, {0, 0, 26}, 33, 9, {{0, 0, 50}});
    const props::Portal portal = props::portal(view, {0, 0, 50});
    view.zoom("zoomPortal");
    layPlanks(view, {0, 0, 10}, {0, 0, 34});
    portal.gate.decorate(nature::seedling(), {7, 0, -9});
    // The line is tied at 33.5, just under the tops of the two poles at 34, and the whole arch
    // stands over the portal's position.
    view.decorate(rod({}, {0, 34, 0}, 0.35f, Cream).at(17, 0).withMirror() + bunting({-17, 33.5f, 0}, {17, 33.5f, 0}),
                  {0, 0, 50});
    view.decorate(windblownTree(5), {-24, 0, 40});
    blowWind(view);
}

Theme harbourTheme() {
    // Works on a copy of the sunset theme, so whatever isn't set below stays as it is there.
    Theme theme = themes::sunset;
    theme.ground = Color::hex(0xdcae90);
    theme.rock = Color::hex(0xa5686a);
    theme.trim = Navy;
    theme.water = Color::hex(0x35588f);
    theme.zenith = Color::hex(0x40509a);
    theme.horizon = Color::hex(0xffa878);
    // Close to length 1, which a replacement should keep.
    theme.sunDirection = {-0.45f, 0.45f, -0.77f};
    theme.fogDensity = 0.0011f;
    return theme;
}

} // namespace
} // namespace harbour

template <>
void buildLevelScene<182>() {
    using namespace harbour;
    Scene scene(182, Level182::bindings, Level182::zooms, harbourTheme());
    buildSea(scene);

    // All landing views exist before the first stack is built, because each launcher needs the
    // view on the next stack. The pointers have to stay valid while the builders add more views.
    std::array<View*, Level182::LauncherCount> landings;
    for (int i = 0; i < Level182::LauncherCount; ++i)
        landings[i] = &scene.view(numbered("camJumpLand", i + 1), Landings[i], Landings[i] + Vec3{0, 13, 50});
    buildQuay(scene, *landings[0]);
    buildFirstStack(scene, *landings[0], *landings[1]);
    buildSecondStack(scene, *landings[1], *landings[2]);
    buildThirdStack(scene, *landings[2], *landings[3]);
    buildLastStack(*landings[3]);
    // A solved puzzle's controls change nothing once what it opens has begun to open.
    accentSpentOnceOpened(scene, {{"A1Tile"}, namesNumbered("A1Button_", 0, 3)}, Level182::J2Door);
    // The two numbers are the first one and how many: 1 and 3 give A2Tile1 to A2Tile3, and 0 and 5
    // give A2Button_0 to A2Button_4.
    accentSpentOnceOpened(scene, {namesNumbered("A2Tile", 1, 3), namesNumbered("A2Button_", 0, 5)}, Level182::Ladder0);
    accentSpentOnceOpened(scene, {namesNumbered("A3Tile", 1, 3), namesNumbered("A3Button_", 0, 5)},
                          Level182::laserBeam);
    accentSpentOnceOpened(scene, {namesNumbered("B1Col_", 0, 2), {"B1Reset"}}, Level182::ShipDoorB2);
    accentSpentOnceOpened(scene, {namesNumbered("B2Col_", 0, 3), {"B2Reset"}}, Level182::ShipDoorB3);
    accentSpentOnceOpened(scene, {namesNumbered("B3Col_", 0, 4), {"B3Reset"}}, Level182::PortalKeyPickup);
    scene.finish();
}

} // namespace tolvane
