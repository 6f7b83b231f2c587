/*
 * Builds the scene of level 193: a vaulted hall, a round chamber and the views that lead through
 * them. All of it lies along the z axis, with the hall running from -121 to -31 and the chamber
 * standing round the origin. The small helpers return loose shapes, and the build functions place
 * these under the names that the level's bindings know. buildLevelScene calls them in turn; it
 * needs the galaxy before it can aim the last camera, and the third view before it can set up the
 * button.
 */
#include "levels/episode6/193/Scene193.h"

#include "engine/math/Functions.h"
#include "engine/math/Random.h"
#include "engine/render/Environment.h"
#include "levels/episode6/193/Level193.h"
#include "scenery/Accent.h"

// A hall adrift in the dark. It leads north into a round chamber, whose whole wall is the door that the button opens.
namespace tolvane {
namespace {

using namespace solids;
using namespace scene193;

constexpr float ChamberRadius = 32, WallHeight = 66;
constexpr int WallPanels = 16;
constexpr float HallHalfWidth = 13, Spring = 22, BayLength = 15, HallEnd = -31;
constexpr int Bays = 6;
// Six bays of 15 make 90, so the hall reaches from -31 south to -121, with its middle at -76.
constexpr float HallLength = BayLength * Bays, HallMiddle = HallEnd - HallLength / 2;
constexpr Color Starlight = Color::hex(0xb9b4ff);

Theme starRoom() {
    // A copy, so that the changes below leave the shared night theme as it is.
    Theme colors = themes::night;
    colors.rock = Color::hex(0x2c2448);
    colors.stone = Color::hex(0x4a3c7c);
    colors.trim = Color::hex(0x2a2050);
    colors.panel = Color::hex(0x130e2a);
    colors.metal = Color::hex(0x8c84bc);
    colors.crystal = Color::hex(0xa898ff);
    colors.zenith = Color::hex(0x04030c);
    colors.horizon = Color::hex(0x0e0822);
    colors.sunDirection = {-0.72f, 0.56f, -0.3f};
    colors.sun = {0.3f, 0.3f, 0.38f};
    colors.fogDensity = 0.00008f;
    colors.clouds = 0;
    return colors;
}

/// The right half of the hall's pointed arch, from the floor to the apex, this far outside its opening.
std::vector<Vec2> archLine(float outside) {
    constexpr int Steps = 6;
    // The arc is struck from the opposite side, at x = -13, so the two halves meet in a point. The
    // sweep ends where x comes to 0: with outside 0 the radius is 26 and the sweep 60 degrees,
    // which puts the apex at 22 + 22.5 = 44.5.
    const float radius = 2 * HallHalfWidth + outside, sweep = maths::acos(HallHalfWidth / radius);
    std::vector<Vec2> line{{HallHalfWidth + outside, 0}};
    for (int step = 0; step <= Steps; ++step) {
        const float angle = sweep * float(step) / Steps;
        line.push_back({radius * maths::cos(angle) - HallHalfWidth, Spring + radius * maths::sin(angle)});
    }
    return line;
}

/// Between two such lines, from z = 0 towards the viewer; with `from` 1 it leaves out the uprights.
Shape archBand(float inner, float outer, float depth, Paint paint, std::size_t from = 0) {
    // Both lines have eight points whatever their offset, so equal indexes lie opposite each
    // other. The first piece is the upright, from the floor to the spring.
    const std::vector<Vec2> inside = archLine(inner), outside = archLine(outer);
    Shape half;
    for (std::size_t i = from; i + 1 < inside.size(); ++i)
        half += plate({inside[i], inside[i + 1], outside[i + 1], outside[i]}, depth, paint, 0);
    return half.withMirror();
}

Shape inlaidStar(float radius, Color color = Starlight) {
    Outline outline;
    // Each odd corner is drawn in to 0.28 of the radius, which turns eight corners into a star of
    // four points.
    for (int corner = 0; corner < 8; ++corner)
        outline.push_back(onCircle(corner % 2 ? radius * 0.28f : radius, 45 * float(corner)));
    return plate(outline, 0.06f, shining(color), 0);
}

Shape rib(float brightness) {
    const Shape foot = block({3.4f, 3, 3.6f}, theme().trim) + block({3, 1, 3.2f}, theme().metal).at(0, Spring - 1);
    // The lit band reaches 0.2 into the opening and is 0.1 deeper than the stone, so the stone
    // doesn't hide it.
    return (archBand(0, 3, 2.2f, theme().stone) + archBand(-0.2f, 0.1f, 2.3f, shining(Starlight.shaded(brightness))))
               .at(0, 0, 1.1f) +
           foot.at(HallHalfWidth + 1.1f, 0).withMirror();
}

/// From one rib to the one before it: the vault, and on either side a tall window with a crystal in it.
Shape bay(int seed) {
    const Shape jamb = block({1.2f, Spring, 4}, theme().trim);
    // The jambs stand 2 inside either end of the bay, at -2 and -13, with the crystal midway at
    // -7.5.
    const Shape side = jamb.at(0, 0, -2) + jamb.at(0, 0, 2 - BayLength) +
                       block({2.4f, 4, BayLength}, theme().trim).at(0, 0, -BayLength / 2) +
                       nature::crystalPile(seed).scaled(0.55f).at(-3.2f, 0, -BayLength / 2);
    return archBand(1.6f, 2.6f, BayLength, theme().panel, 1) + side.at(HallHalfWidth + 2, 0).withMirror();
}

void buildHall(Scene& scene) {
    Shape floor = buildings::platform(2 * HallHalfWidth + 8, HallLength, 5) +
                  block({8, 0.3f, HallLength}, theme().panel, 0) +
                  block({0.18f, 0.34f, HallLength}, shining(Starlight.shaded(0.7f)), 0).at(4, 0).withMirror();
    floor += rowOf(inlaidStar(1.2f).laidFlat(), 2 * Bays, {0, 0.3f, 3 - HallLength / 2}, {0, 0.3f, HallLength / 2 - 4});
    scene.place("Cube", floor, {0, 0, HallMiddle});

    // Six bays need seven ribs. This one closes the south end, and the loop adds the others,
    // dimming from 1 to 0.35 on the way.
    Prop& hall = scene.place("interiorRoomTall", rib(0.3f).at(0, 0, -HallLength), {0, 0, HallEnd});
    for (int i = 0; i < Bays; ++i) hall.decorate(rib(1 - 0.13f * float(i)) + bay(i + 1), {0, 0, -BayLength * float(i)});
    for (int i = 0; i < 4; ++i)
        scene.decorate(landforms::floatingIsland(17, 36 - 5 * float(i), i + 2, theme().rock),
                       {0, -4, HallEnd - 12 - 22 * float(i)});
    scene.emit(effects::motes({10, 14, 60}, Starlight), {0, 16, HallMiddle});

    // The rod hangs where the second rib stands, just above its apex at 44.5, and ends over the
    // star at 35.
    scene.decorate(rod({0, 45, 0}, {0, 37, 0}, 0.08f, theme().metal), {0, 0, HallEnd - BayLength});
    scene.place("Stars000", sparkle(3.4f, Starlight) + sparkle(1.8f, Color::white).rolled(45),
                {0, 35, HallEnd - BayLength});
}

/// A chain of stars that climbs a panel of the wall.
Shape constellation(Random& random) {
    std::vector<Vec2> points;
    Shape shape;
    for (float y = random.range(41, 45); y < WallHeight - 3; y += random.range(3, 5)) {
        // The order of the draws counts: size, then place, then the step to the next height. One
        // draw more or less changes the stars that follow, on later panels too.
        const float size = random.range(0.5f, 1);
        shape += inlaidStar(size).at(Spot(points.emplace_back(Vec2{random.range(-4, 4), y})));
    }
    return shape + stroke(points, 0.1f, 0.03f, shining(Starlight.shaded(0.45f)));
}

Shape chamberWall() {
    constexpr float Step = 360.0f / WallPanels;
    // The side of a 16-sided ring whose faces are 32 from the centre: 64 times the tangent of
    // 11.25 degrees, about 12.7. At this width neighbouring panels meet at their edges.
    const float width = 2 * ChamberRadius * maths::tan(radians(Step / 2));
    const Shape panel = block({width, WallHeight, 1}, theme().panel, 0).at(0, 0, 0.5f) +
                        plate(width, 5, 0.4f, theme().trim).at(0, 2.5f) +
                        plate(width, 0.2f, 0.5f, shining(Starlight.shaded(0.6f)), 0).at(0, 5.1f) +
                        plate(width, 0.6f, 0.3f, theme().trim).at(0, 31) +
                        block({0.7f, WallHeight, 0.9f}, theme().trim).at(width / 2, 0);
    // The fixed seed gives the same stars at each build. The 13 panels share this one generator,
    // so each goes on where the last one stopped.
    Random random(WallPanels);
    Shape wall;
    // The three panels to the south are left out for the hall.
    for (int i = 2 - WallPanels / 2; i <= WallPanels / 2 - 2; ++i)
        wall += (panel + constellation(random)).at(0, 0, ChamberRadius).yawed(Step * float(i));
    // A dial on which the galaxy stands out from the far end of the hall.
    Shape medallion = disc(14.1f, 0.2f, shining(Color::hex(0x150c38)), 48) +
                      ring(14, 14.4f, 0.3f, shining(Starlight), 48) +
                      ring(16.8f, 17, 0.3f, shining(Starlight.shaded(0.6f)), 48);
    // The stars sit at radius 15.6, between the rings at 14.4 and 16.8, large and small by turns.
    for (int i = 0; i < 24; ++i) medallion += inlaidStar(i % 2 ? 0.6f : 1.1f).at(0, 15.6f).rolled(15 * float(i));
    return wall + medallion.at(0, 24, ChamberRadius - 4.6f);
}

void buildChamber(Scene& scene) {
    // The shaft below the floor takes in the wall.
    const float outside = ChamberRadius + 3;
    // The back of the wall is 33 from the centre, and the shaft has a radius of 35. Its straight
    // side goes down to -68, deep enough for the wall, which is 66 high.
    const Shape shaft = lathe(WallPanels,
                              {{0, -WallHeight - 34},
                               {outside, -WallHeight - 2},
                               {outside, -5},
                               {outside + 2, -3},
                               {outside + 2, -0.1f},
                               {0, -0.1f}},
                              theme().trim);
    Prop& footer =
        scene.place("DoorFooter", shaft.yawed(180.0f / WallPanels) + buildings::roundPaving(ChamberRadius - 1));
    footer.decorate(ringOf(inlaidStar(2.6f).at(0, -14, -outside), WallPanels));
    // The wall sinks by its full height and 0.2 more, so that its top ends below the floor level.
    footer.place("Door2", chamberWall()).glides({0, -WallHeight - 0.2f, 0});

    Shape orbits = disc(11, 0.06f, theme().panel, 32);
    for (float radius : {5.0f, 11.0f, 19.0f, 29.0f})
        orbits += ring(radius, radius + 0.18f, 0.1f, shining(Starlight.shaded(0.75f)), 48);
    scene.place("Circle", orbits.laidFlat() + ringOf(inlaidStar(1.5f).laidFlat().at(0, 0.06f, 15), 12),
                {0, buildings::FloorTop, 0});

    const Shape post = taperedBlock({1.8f, 6, 1.8f}, 0.6f, theme().stone) +
                       nature::crystal(0.5f, 2.4f).painted(shining(Starlight)).at(0, 6);
    // The turn of 30 degrees keeps the six posts off the north-south axis, where the hall opens
    // and the cameras look.
    scene.decorate(ringOf(post.at(0, 0, ChamberRadius - 6.5f).yawed(30), 6));
    scene.decorate(nature::seedling(), {7.5f, buildings::FloorTop, 9});
}

void buildButton(View& view) {
    Scene& scene = view.scene();
    Prop& pedestal = scene.place("pedestalTall0", props::pedestal(6, 2), {0, 0, -6}).from(view);
    const Spot face = Spot(0, 7.1f, -0.5f).tilted(48);
    pedestal.decorate(disc(1.85f, 1.2f, theme().stone, 8), face.moved(0, 0, 1.2f));
    pedestal.place("BFrame0", props::buttonFrame(1.15f), face)
        .place("Button0", props::button(1.15f, inlaidStar(0.8f, Color::white)));
}

} // namespace

template <>
void buildLevelScene<193>() {
    Scene scene(193, Level193::bindings, Level193::zooms, starRoom());
    Environment::current().shadowStrength = 0; // Starlight comes from every side.
    buildHall(scene);
    buildChamber(scene);
    const Vec3 heart = buildGalaxy(scene);

    // The three views move north along the axis: -86 and -47 are in the hall, -17 is inside the
    // chamber.
    View& start = scene.view("camMain", {0, 0, -86}, {0, 17, 0});
    View& halfway = scene.view("camHalfway", {0, 0, -47}, {0, 16, 0});
    View& stars = scene.view("camStars", {0, 0, -17}, {0, 14, 5});
    start.zoom("zoomHalfway");
    halfway.zoom("zoomStars");
    scene.via("zoomStars", 0, {0, 12, HallEnd}, {0, 16, 5});
    buildButton(stars);

    scene.via("cinemaDoor", {0, 12, HallEnd}, {0, 24, ChamberRadius});
    scene.via("cinemaExplosion", {48, 84, -215}, {-95, 10, 600});
    // Both points lie on one straight line from the origin, the first at 14 percent of the way to
    // the second.
    scene.via("camThroughPortal", heart * 0.14f, heart);
    // The button starts the ending, once.
    accentSpentOnceOpened(scene, {{"Button0"}}, Level193::Button0);
    scene.finish();
}

} // namespace tolvane
