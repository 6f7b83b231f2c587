#include "levels/episode6/186/Scene186.h"
#include "scenery/Reveal.h"
#include "scenery/world/Weathering.h"

// The great crystal in its pool, the four pillars on their turntable, and the desk from which they are set.
namespace tolvane::valley {
namespace {

using namespace solids;
using Logic = Level186;

constexpr float RingRadius = 21, LowestHead = 20, Step = 3;
constexpr int TopStop = 4;
constexpr float CrystalRest = 21, CrystalRise = 21;
/// The bearing at which the slider takes hold of a pillar: in front, on the right.
constexpr float Hoist = 135;

struct Pillar {
    /// The stop at which the beams meet. These span all five stops, so the ring closes in one way only.
    int stop;
    Color color;
    int symbol;
    Element* const& laser;
    Element* const& crystal;
};
constexpr Pillar Pillars[Logic::PillarCount] = {
    {1, Color::hex(0xff5f8f), 11, Logic::Laser0, Logic::Crystal0},
    {4, Color::hex(0x3fa8ff), 9, Logic::Laser1, Logic::Crystal1},
    {2, Color::hex(0xb078ff), 3, Logic::Laser2, Logic::Crystal2},
    {0, Color::hex(0x2fd890), 20, Logic::Laser3, Logic::Crystal3},
};

int nextPillar(int pillar) {
    return (pillar + 1) % Logic::PillarCount;
}

/// While the frame's value is zero.
float bearingOf(int pillar) {
    return Hoist - 360 * Logic::FrameLead + 90 * float(pillar);
}

/// Where the pillar's crystal is when the ring is closed, from the ring's centre.
Vec3 solvedHead(int pillar) {
    const Vec2 foot = onCircle(RingRadius, bearingOf(pillar));
    return {foot.x, LowestHead + Step * float(Pillars[pillar].stop), foot.y};
}

/// Pointed at both ends, round the origin.
Shape gem(float radius, float height, Color color) {
    return nature::crystal(radius, height * 0.8f, color).at(0, -height * 0.3f) +
           cone(6, 0, radius * 0.7f, height * 0.2f, shining(color * color)).at(0, -height / 2);
}

/// With a solid core, since a glow alone is lost in the morning sky.
Shape ray(Vec3 to, Color color, float radius) {
    return rod({}, to, radius, shining(color), 8) + rod({}, to, radius * 2, glow(color, 0.15f), 8);
}

Model beam(Color color, float radius) {
    Model model = props::laser();
    model.shape = ray({0, 0, model.shape.bounds().max.z}, color, radius);
    return model;
}

Shape hoop(float radius, float thickness, Paint paint) {
    std::vector<Vec3> points;
    for (int angle = 0; angle <= 360; angle += 20) {
        const Vec2 point = onCircle(radius, float(angle));
        points.push_back({point.x, 0, point.y});
    }
    return tube(points, thickness, paint, 4);
}

/// It hangs from its head at the origin, with a band for each stop.
Shape pillarShaft(const Pillar& pillar) {
    constexpr float Length = LowestHead + Step * TopStop;
    Shape shaft = prism(8, 1.5f, Length - 3, theme().stone).at(0, -Length);
    shaft += lathe(8, {{1.5f, -4}, {2.2f, -2.6f}, {2.2f, -2.1f}, {0, -2.1f}}, theme().trim);
    for (int stop = 0; stop <= TopStop; ++stop)
        shaft += prism(8, 1.7f, 0.5f, pillar.color).at(0, 8 - LowestHead - Step * float(stop));
    const Shape shield = disc(1.5f, 0.4f, pillar.color, 12) + glyphs::symbol(pillar.symbol).scaled(2).at(0, 0, -0.4f);
    return shaft + ringOf(shield.at(0, -6.5f, -1.5f), 4).yawed(45);
}

/// A cage round the crystal, and a mast above it on which a beam that is too high can be counted off.
Shape crystalCage() {
    const Shape rib = tube({{1.5f, -2.2f, 0}, {2.1f, 0, 0}, {1.3f, 1.9f, 0}, {0, 2.6f, 0}}, 0.13f, theme().metal, 4);
    return ringOf(rib, 4) + rod({0, 2.4f, 0}, {0, 2 * Step, 0}, 0.25f, theme().metal) +
           rowOf(ball(0.6f, theme().stone, 0), 2, {0, Step, 0}, {0, 2 * Step, 0});
}

void addPillar(Prop& frame, int index) {
    const Pillar& plan = Pillars[index];
    const Vec3 solved = solvedHead(index);
    Prop& pillar = frame.place(numbered("Pillar", index), pillarShaft(plan), {solved.x, LowestHead, solved.z});
    pillar.slides({0, Step * TopStop, 0}).touch({2.6f, 24, 2.6f}, {0, -14, 0});
    pillar.place(numbered("Crystal", index) + "Frame", crystalCage()).touch({1, Step + 1.4f, 1}, {0, 1.5f * Step, 0});

    // A beam counts only within a third of a stop, so a pillar that is let go in the beam also comes to rest in it.
    Prop& crystal = pillar.place(numbered("Crystal", index), gem(1.3f, 3.8f, plan.color.shaded(0.65f)));
    crystal.touch({1.2f, Step * 0.5f, 1.2f});
    const Shape shine = gem(1.5f, 4.2f, lerp(plan.color, Color::white, 0.45f)) + ball(2.8f, glow(plan.color, 0.3f), 2);
    showWhileHit(crystal.attach("Shine", shine), Pillars[(index + Logic::PillarCount - 1) % Logic::PillarCount].laser,
                 plan.crystal);

    pillar.place(numbered("Laser", index), beam(plan.color, 0.3f),
                 Spot().lookingAt(solvedHead(nextPillar(index)) - solved));
    const Vec3 heart = Vec3{0, CrystalRest + CrystalRise, 0} - solved;
    pillar.place(numbered("Laser", index + Logic::PillarCount), ray(heart, plan.color, 0.35f) + shine).castsNoShadow();
}

void buildTurntable(Scene& scene) {
    Shape table = mottled(ring(RingRadius - 3, RingRadius + 3, 1.8f, theme().stone, 32).laidFlat()) +
                  ring(RingRadius - 0.4f, RingRadius + 0.4f, 1.9f, theme().trim, 32).laidFlat();
    table +=
        ringOf(block({2, 1.5f, RingRadius - 8}, theme().trim).at(0, 0, RingRadius / 2 + 2) +
                   lathe(8, {{3.6f, 0}, {3.6f, 2.6f}, {2.5f, 3.6f}, {2.2f, 6.4f}, {2.5f, 7}, {0, 7}}, theme().stone)
                       .at(0, 0, RingRadius),
               Logic::PillarCount);
    Prop& frame = scene.place("PillarRotator", table, RingCentre).orient(Vec3::forward, Vec3::up);
    for (int i = 0; i < Logic::PillarCount; ++i) addPillar(frame, i);
}

void buildPool(Scene& scene) {
    const Shape kerb = mottled(ring(PoolRadius - 2.2f, PoolRadius, 1.4f, theme().stone, 36).laidFlat());
    Prop& pool =
        scene.place("Circle", kerb + disc(PoolRadius - 1, 0.3f, theme().water.shaded(0.7f), 36).laidFlat(), RingCentre);
    pool.decorate(lathe(12, {{8.5f, 0}, {8.5f, 2.4f}, {6, 3.4f}, {4.6f, 6}, {0, 6}}, theme().stone));
    scene.decorate(landforms::water(PoolRadius - 1).at(0, 0.7f) +
                       strewn({nature::lilyPad(1), nature::lilyPad(3)}, 9, 11, 15).at(0, 0.8f),
                   RingCentre);
}

/// It sleeps low among the pillars, in a calyx of stone, and wakes as it rises.
void buildGreatCrystal(Scene& scene) {
    constexpr float Radius = 6.4f, Height = 27;
    const Shape sepal = plate({{-1.2f, 0}, {1.2f, 0}, {2.3f, 4.5f}, {0, 9}, {-2.3f, 4.5f}}, 0.8f, theme().stone);
    Shape stem = prism(6, 2.2f, CrystalRise + 6, theme().stone).at(0, -CrystalRise) +
                 ringOf((sepal + sepal.yawed(180)).tilted(30).at(0, 7, 2.2f), 6);
    stem += rowOf(prism(6, 2.7f, 0.8f, theme().trim), 4, {0, -14, 0}, {0, 6.4f, 0});
    Prop& pillar = scene.place("BigCrystalPillar", stem, RingCentre).glides({0, CrystalRise, 0});
    Prop& crystal = pillar.place("CrystalMiddle", gem(Radius, Height, theme().crystal), {0, CrystalRest + 1});

    const Shape awake = gem(Radius * 1.04f, Height * 1.04f, Color::hex(0x50d8e0)) +
                        gem(Radius * 1.25f, Height * 1.15f, {}).painted(glow(Energy, 0.12f));
    growWith(crystal.attach("Awake", awake).castsNoShadow(), Logic::BigCrystalPillar, 0.2f, 0.9f, Vec3::one * 0.9f);
    growWith(crystal.emit(effects::motes({11, 14, 11}, Energy)), Logic::BigCrystalPillar, 0.5f, 1, Vec3::one);
    const Shape halo = hoop(10, 0.22f, shining(Color::white));
    growAfter(
        crystal.attach("Halo", halo.tilted(-18).rolled(20) + halo.scaled(1.2f).tilted(-24).rolled(-24)).castsNoShadow(),
        Logic::lasersTimer, Logic::ExchangeTime, Logic::PortalLaserTime);

    // From near its tip, to pass over the masts.
    const Vec3 source = RingCentre + Vec3{0, CrystalRest + CrystalRise + 6, 0};
    scene.place("LaserPortal", beam(Energy, 0.7f), Spot(source).lookingAt(lastKeystone()));
}

/// A plan of the ring, which turns as the ring does. A link lights up between two pillars when the beam arrives.
void addPillarDial(Prop& desk, const Spot& hub) {
    constexpr float Radius = 1.95f, Orbit = 1.05f;
    const auto place = [](int pillar) { return onCircle(Orbit, bearingOf(pillar) + 360 * Logic::FrameLead); };
    Prop& dial = desk.place("I2RotatorFrame", props::buttonFrame(Radius * 0.87f, 20), hub)
                     .place("I2Rotator", props::dial(Radius, Vec3::down, glyphs::diamond(Energy).scaled(0.4f)));
    for (int i = 0; i < Logic::PillarCount; ++i) {
        const Pillar& pillar = Pillars[i];
        const std::vector<Vec2> link{place(i), place(nextPillar(i))};
        const Spot face{0, 0, -0.5f};
        dial.decorate(stroke(link, 0.05f, 0.02f, theme().metal) +
                          (disc(0.42f, 0.08f, pillar.color, 14) +
                           glyphs::symbol(pillar.symbol).scaled({0.55f, 0.55f, 1}).at(0, 0, -0.08f))
                              .at(Spot(place(i))),
                      face);
        showWhileHit(dial.attach("Link", stroke(link, 0.2f, 0.04f, shining(Energy)), face), pillar.laser,
                     Pillars[nextPillar(i)].crystal);
    }
}

void buildDesk(Scene& scene, View& view) {
    constexpr float Depth = 13, HatchRadius = 5.6f;
    constexpr Vec2 Hub{-0.2f, 0}, Foot{3.2f, -1.6f}, Lift{0, 3.2f};
    const Vec3 foot = Dais + Vec3{0, 0, 8};
    addHatch(scene, "I2Floor", foot, HatchRadius, view);

    const Spot top = Spot(0, 6.9f, -0.5f).tilted(22);
    const Shape body = taperedBlock({7.5f, 6.6f, 2.6f}, 0.8f, theme().stone).at(0, 0, 0.9f) +
                       block({8.4f, 0.8f, 3.8f}, theme().trim).at(0, 0, 0.9f) +
                       (box({9.3f, 5.2f, 1}, theme().stone).at(0, 0, 0.65f) + props::panel({8.5f, 4.5f})).at(top);
    Prop& stand =
        scene.place("PuzzleStandI3", body + prism(20, HatchRadius, 0.5f, theme().stone), foot - Vec3::up * Depth)
            .from(view);
    stand.glides({0, Depth, 0});

    Prop& desk = stand.attach("Desk", {}, top);
    addPillarDial(desk, Hub);
    const Vec2 corner = Hub + onCircle(2.3f, Hoist);
    desk.decorate(stroke({corner, {Foot.x, corner.y}}, 0.14f, 0.02f, shining(Energy)) +
                  glyphs::triangle(shining(Energy)).scaled(0.6f).rolled(Hoist + 180).at(corner.x, corner.y, -0.2f) +
                  props::groove(Lift, TopStop + 1).at(Spot(Foot)));
    // All four links alight lead on to the last door.
    desk.decorate(glyphs::hollowSquare(shining(Energy)).scaled(0.9f).at(0, 0.95f) +
                      glyphs::arrow().scaled(0.6f).rolled(180) + doorSign().scaled(0.5f).at(0, -0.95f),
                  {-3.25f, -0.1f});
    desk.place("I2Pillar", props::handle(Lift, {1.3f, 0.9f}), Foot);
    desk.place("note5", touchable(props::note().shape.scaled(0.7f), 0.25f), Spot(-3.25f, -0.2f, -0.15f).rolled(-6))
        .orient(Vec3::forward, towardsViewer, Vec3::up, Vec3::up);

    // Hoops of light show which pillar the slider holds.
    const Vec2 hoist = onCircle(RingRadius, Hoist);
    const Shape hoops = rowOf(hoop(3, 0.24f, shining(Energy.shaded(0.9f))), 3, {0, 7.5f, 0}, {0, 11, 0}) +
                        prism(12, 2.9f, 3.5f, glow(Energy, 0.08f), 0).at(0, 7.5f);
    growWith(scene.attach("Hoist", hoops, RingCentre + Vec3{hoist.x, 0, hoist.y}).castsNoShadow(), Logic::PuzzleStandI3,
             0.5f, 1);
}

} // namespace

void buildRing(Scene& scene, View& cross) {
    buildPool(scene);
    buildTurntable(scene);
    buildGreatCrystal(scene);

    scene.decorate(buildings::roundPlatform(14, 4).at(0, 0, 3) + buildings::stairs(9, Dais.y, 7).at(0, -Dais.y, -17.5f),
                   Dais);
    View& view = scene.view("camI2", Dais + Vec3{0, 0, -5}, RingCentre + Vec3{0, 15, 0});
    cross.zoom("zoomI2", Dais + Vec3{0, 0, -7});
    scene.via("zoomI2", 0, Spot(Dais + Vec3{0, 9, -24}));
    scene.via("zoomI2", 1, Spot(Dais + Vec3{0, 12, -12}));
    buildDesk(scene, view);

    scene.via("camI1Cinema0", RingCentre + Vec3{-26, 14, -56}, RingCentre + Vec3{0, 27, 0}).glides({6, 6, 6});
    scene.via("camI1Cinema1", Dais + Vec3{-3, 14, -17}, Dais + Vec3{0, 13, 12});
}

} // namespace tolvane::valley
