#include "levels/episode1/11/Level11.h"
#include "scenery/Ambience.h"
#include "scenery/Scenery.h"
#include "scenery/episodes/Episode1.h"
#include "scenery/world/Dressing.h"
#include "scenery/world/Nature.h"

// The hamlet on the high meadow, the first morning beyond the arch: five small stone houses round a paved court in
// the grass, a pillar of turning rings before each of the first four, and a beam that runs from its source along three
// turning mirrors to the fifth. A pool lies below the court, and the portal stands across it.
namespace tolvane {
namespace {

using namespace solids;

/// Cool, clear morning on the grass: pale limestone, green turf, the sun still low in the east.
constexpr Theme morningTheme = [] {
    Theme theme = episode1::valley;
    theme.ground = Color::hex(0x86ad62);
    theme.path = Color::hex(0xd8d5c4);
    theme.rock = Color::hex(0x9c9a8a);
    theme.stone = Color::hex(0xe6e1d0);
    theme.trim = Color::hex(0x6d7c68);
    theme.panel = Color::hex(0x384640);
    theme.ink = Color::hex(0xf4f1e4);
    theme.foliage = Color::hex(0x3f7a45);
    theme.blossom = Color::hex(0xf0d45a);
    theme.water = Color::hex(0x3f9fb6);
    theme.zenith = Color::hex(0x4f9ed6);
    theme.horizon = Color::hex(0xe2eef0);
    theme.sun = {0.62f, 0.6f, 0.54f};
    theme.skyLight = {0.52f, 0.62f, 0.72f};
    theme.groundLight = {0.5f, 0.58f, 0.46f};
    theme.sunDirection = {0.72f, 0.4f, 0.3f};
    theme.fogDensity = 0.0015f;
    theme.clouds = 0.3f;
    return theme;
}();

Vec3 on(float x, float z, float y = 0) {
    return {x, y, z};
}

Vec3 heading(float degreesFromNorth, float distance, float y = 0) {
    const float angle = radians(degreesFromNorth);
    return {distance * maths::sin(angle), y, distance * maths::cos(angle)};
}

// The houses.
constexpr float HouseWidth = 22, HouseDepth = 24, HouseHeight = 16, DoorWidth = 10, DoorHeight = 14;
/// The first four stand round the north of the court, each facing its middle, with its pillar before it.
constexpr float HouseHeadings[] = {290, 330, 30, 70};
/// The stair climbs the front of a house, and the roof covers the rest from here back.
constexpr float RoofFrom = 10;
/// What a roof keeps lies to the right of the stair's head, clear of the way up, as one faces the court from the back.
constexpr float RoofAside = 4.5f;
constexpr float HouseFront = 44, PillarAt = 32, PillarAside = 6, FrontViewAt = 15, WaymarkAt = 24;

// The pillars: a plinth, five tiers of which the middle one is fixed, and a cap.
constexpr float RingRadius = 2.1f, Tier = 1.75f, Plinth = 1.6f;

// The beam: its source, the mirrors r3, r4 and r2 in that order, and the fifth house's eye. It runs knee-high.
constexpr float BeamY = 4;
constexpr Vec3 Source{-18, BeamY, -10}, MirrorR3{-18, BeamY, -34}, MirrorR4{22, BeamY, -34}, MirrorR2{22, BeamY, -58};
/// The fifth house stands south of the court, its door facing north; the beam meets its east wall.
constexpr Vec3 FifthFront{-6, 0, -50};
constexpr Vec3 Eye{FifthFront.x + HouseWidth / 2 + 0.3f, BeamY, MirrorR2.z};
constexpr Vec3 PortalAt{22, 0, -90}, Pool{58, -1.2f, -58};

/// Which side of its house's door a pillar stands on, as one faces the door: the third stands on the left, for the
/// chest by its door stands on the right.
float pillarSide(int index) {
    return index == 2 ? -1 : 1;
}

/// The carving of a ring's face at a stop: home is the valley's spiral, the other five their plainest signs.
Shape faceSign(int stop, Color color = theme().ink) {
    if (stop == 0) return episode1::meander(episode1::Glaze);
    return glyphs::symbol(stop, color);
}

/// A ring of a pillar with a sign on each of its six faces. The sign of stop k faces the viewer when the ring stands
/// at k sixths of a turn.
Shape pillarRing(Color color) {
    Shape shape = prism(6, RingRadius, Tier - 0.1f, color).yawed(30);
    const float apothem = RingRadius * 0.866f;
    for (int stop = 0; stop < Level11::RingStops; ++stop)
        shape += faceSign(stop).scaled(1.05f).at(0, (Tier - 0.1f) / 2, -apothem - 0.03f).yawed(-60.0f * float(stop));
    return shape;
}

/// A column of the pillar as the carvings show it: c5 at the top, the fixed spiral, c1 at the foot.
Shape pillarFigure(std::span<const float> stops, float pitch = 1.3f) {
    Shape figure;
    const int order[] = {3, 2, -1, 1, 0};
    for (int row = 0; row < 5; ++row) {
        const int ring = order[row];
        const int stop = ring < 0 ? 0 : Level11::stopInSixths(stops[std::size_t(ring)]);
        figure += faceSign(stop).scaled(0.9f).at(0, pitch * (2 - float(row)), -0.05f);
        figure += rim(rectangle(1.15f, 1.15f), 0.08f, 0.05f, theme().ink).at(0, pitch * (2 - float(row)), 0);
    }
    return figure;
}

void buildLand(Scene& scene) {
    Terrain land = episode1::ground({0, -10}, 230, 11);
    land.pad(on(0, 0), 70, 80).pad(FifthFront + Vec3{0, 0, -8}, 30, 30).basin(Pool, 22, 5);
    for (float h : HouseHeadings) land.pad(heading(h, HouseFront + HouseDepth / 2), 16);
    land.path({on(0, 120), on(0, 70), on(0, 30)}).path({on(24, -30), on(32, -60), PortalAt});
    land.keepClear({0, 0}, {PortalAt.x, PortalAt.z}, 12);
    scene.decorate(land.shape() + land.meadow(1.3f) + land.stones(0.4f) +
                   land.woods({nature::tree(11), nature::poplar(12), episode1::juniper(13), nature::bush(14)}, 26));
    scene.decorate(nature::flowers(3).at(-14, 0, 22) + nature::flowers(5).at(16, 0, 26) +
                   nature::flowers(7).at(-33, 0, -2) + nature::reeds(2).at(Pool + Vec3{-16, 1.2f, 8}) +
                   nature::reeds(4).at(Pool + Vec3{-12, 1.2f, -14}));
    // Behind the hamlet, where the road came up, the valley's great arch stands on the northern sky.
    episode1::sky(scene, north, 11);
    ambience::birds(scene, on(-20, 40, 90), 60, theme().trim);
    ambience::butterflies(scene, on(0, 0, 4), 30, theme().blossom);
    scene.emit(effects::motes({90, 14, 120}, Color::hex(0xf2fbff)), on(0, 0, 10));
    scene.place("water", landforms::water(21), Spot(Pool + Vec3{0, 0.6f, 0})).untouchable();
    scene
        .place("testBend", tube({{0, 0, 0}, {0, 3, 0}, {-2, 4.2f, 0}, {-4, 3.6f, 0}}, 0.5f, theme().metal, 8),
               Spot(Pool + Vec3{16, 0.6f, -6}))
        .untouchable();
    scene
        .place("Cylinder", prism(12, 3.2f, 2.4f, theme().stone) + prism(12, 3.5f, 0.5f, theme().trim).at(0, 2.4f),
               Spot(Pool + Vec3{18, 1.2f, 8}))
        .untouchable();
}

/// What makes the stair up to a roof a way that someone keeps: a cloth up its middle, a rail on each side wall, and a
/// lantern on each rail where it starts and where it reaches the roof.
Shape stairwell(int seed) {
    constexpr float width = DoorWidth - 1.6f, run = RoofFrom - 1, side = width / 2 + 0.75f;
    // Each house's cloth is edged in the hamlet's glaze, a broad band or a narrow one.
    const float edge = seed % 2 == 0 ? 0.16f : 0.08f;
    Shape shape =
        buildings::stairRunner(width * 0.4f, HouseHeight, run, episode1::Glaze) +
        buildings::stairRunner(width * 0.4f - 2 * edge, HouseHeight, run, theme().trim).at(0, 0.012f, -0.012f);
    for (float x : {-side, side}) {
        shape += buildings::railing({{x, 2.2f, 0.4f}, {x, HouseHeight + 1.7f, run - 0.4f}});
        shape += buildings::lantern().scaled(0.6f).at(x, HouseHeight + 1.7f, run - 0.2f);
    }
    return shape;
}

/// A small house of pale stone: its door in a gateway, a stair behind the door up to the flat roof over its back half,
/// and the roof's parapet. `front` stands in the doorway, facing in. Returns the door.
Prop& house(Scene& scene, std::string_view door, const Spot& front, int pips) {
    const float side = (HouseWidth - DoorWidth) / 2 - 3.2f;
    constexpr float roofFrom = RoofFrom;
    scene.decorate(episode1::gateway(DoorWidth, DoorHeight) +
                       episode1::wall(side, HouseHeight, 4).at(DoorWidth / 2 + 3.2f + side / 2, 0).withMirror() +
                       block({HouseWidth, HouseHeight, 1.6f}, theme().stone).at(0, 0, HouseDepth) +
                       block({1.6f, HouseHeight, HouseDepth}, theme().stone)
                           .at(HouseWidth / 2 - 0.8f, 0, HouseDepth / 2)
                           .withMirror() +
                       block({HouseWidth - 3.2f, 1.2f, HouseDepth - roofFrom}, theme().stone)
                           .at(0, HouseHeight - 1.2f, roofFrom + (HouseDepth - roofFrom) / 2) +
                       buildings::paving(HouseWidth - 4, HouseDepth - roofFrom - 1.6f)
                           .at(0, HouseHeight, roofFrom + (HouseDepth - roofFrom) / 2 - 0.4f) +
                       episode1::terraceSteps(DoorWidth - 1.6f, HouseHeight, roofFrom - 1).at(0, 0, 1.2f) +
                       stairwell(pips).at(0, 0, 1.2f) +
                       glyphs::pips(pips, episode1::Glaze).scaled(2).at(0, DoorHeight + 1.8f, -2.7f) +
                       dressing::creeper(6, 9, pips).at(-HouseWidth / 2 + 3, HouseHeight, -2.1f),
                   front);
    return scene.place(door, props::door(DoorWidth, DoorHeight), front.moved(0, 0, 0.2f))
        .glides({0, 0.6f - DoorHeight, 0});
}

/// The way from the court through the door and up the stair onto the roof, and the roof's view back over the court.
View& roof(Scene& scene, View& before, const Spot& front, std::string_view enter, std::string_view camera,
           std::initializer_list<float> viaDepths) {
    int index = 0;
    for (float depth : viaDepths) {
        const float rise = depth < 3 ? 11 : 11 + (HouseHeight - 1) * depth / RoofFrom;
        scene.via(enter, index++, front.moved(0, rise, depth).position, front.moved(0, rise + 4, depth + 12).position);
    }
    // On the roof at the stair's head, looking on over the roof to what it keeps.
    View& top = scene.view(camera, front.moved(-5, HouseHeight, HouseDepth - 2).position,
                           front.moved(RoofAside, HouseHeight + 3, RoofFrom + 3).position);
    before.zoomArea(enter, front.moved(0, DoorHeight / 2, 0.8f), {DoorWidth, DoorHeight, 2});
    return top;
}

/// A pillar of four turning rings round a fixed spiral, before its house. Returns its front view's frame.
void pillar(Scene& scene, View& view, int number, const Spot& at) {
    const Spot base = at.seenFrom(view.eye());
    scene.decorate(prism(6, RingRadius + 0.5f, Plinth, theme().stone).yawed(30) +
                       prism(6, RingRadius + 0.7f, 0.4f, theme().trim).yawed(30) +
                       glyphs::pips(number, episode1::Glaze)
                           .scaled(1.1f)
                           .at(0, Plinth / 2, -(RingRadius + 0.5f) * 0.866f - 0.05f) +
                       pillarRing(theme().stone).at(0, Plinth + 2 * Tier) +
                       prism(6, RingRadius + 0.4f, 0.6f, theme().trim).yawed(30).at(0, Plinth + 5 * Tier),
                   base);
    const int rings[] = {1, 2, 4, 5};
    for (int k : rings)
        scene
            .place(numbered(numbered("p", number) + "c", k), pillarRing(Accent),
                   base.moved(0, Plinth + float(k - 1) * Tier))
            .from(view)
            // Touched where it is drawn: a square box round the six-sided ring would reach at its corners over the
            // rings above and below it.
            .touchShape()
            .orient(Vec3::up, Vec3::up);
}

/// The first four houses, each with its pillar, its door that shows the pillar turned home, and its roof.
struct Houses {
    View* front[4];
    View* top[4];
    Spot door[4];
};

Houses buildHouses(Scene& scene, View& middle) {
    Houses houses{};
    const char* doors[] = {"p1Door", "p2Door", "p3Door", "p4Door"};
    const char* views[] = {"camBuildingOne", "camBuildingTwo", "camBuildingThree", "camBuildingFour"};
    const char* zooms[] = {"buildingOneZoom", "buildingTwoZoom", "buildingThreeZoom", "buildingFourZoom"};
    const char* enters[] = {"buildingOneEnterZoom", "buildingTwoEnterZoom", "buildingThreeEnterZoom",
                            "buildingFourEnterZoom"};
    const char* tops[] = {"camBuildingOneTop", "camBuildingTwoTop", "camBuildingThreeTop", "camBuildingFourTop"};
    const std::initializer_list<float> vias[] = {{1}, {1, 5}, {1}, {1}};
    const std::array<float, 4> home{};
    for (int n = 0; n < Level11::Pillars; ++n) {
        const float h = HouseHeadings[n];
        const Spot front = Spot(heading(h, HouseFront)).facing(h);
        // Looking between the door and the pillar, so that both are seen whole.
        View& view = scene.view(views[n], heading(h, FrontViewAt),
                                Spot(heading(h, HouseFront - 6)).facing(h).moved(3 * pillarSide(n), 6).position);
        middle.zoom(zooms[n], heading(h, WaymarkAt));
        Prop& door = house(scene, doors[n], front, n + 1);
        // The door shows its pillar as it must stand to open it: every ring with the spiral to the front.
        const Shape figure = clues::plaque(pillarFigure(home), 0.5f);
        if (n == 3)
            door.place("Cube", figure, {0, DoorHeight / 2 + 0.6f, -0.7f}).untouchable();
        else
            door.decorate(figure, {0, DoorHeight / 2 + 0.6f, -0.7f});
        door.from(view).untouchable();
        const Vec3 aside = Spot(heading(h, PillarAt)).facing(h).moved(PillarAside * pillarSide(n), 0).position;
        pillar(scene, view, n + 1, Spot(aside));
        houses.front[n] = &view;
        houses.door[n] = front;
        houses.top[n] = &roof(scene, view, front, enters[n], tops[n], vias[n]);
    }
    return houses;
}

/// The court: its paving, the first note on a low stone, the flap by the third house, the covered carving of the
/// third note's figure on the second roof, and the plan of the beam on the fourth.
void buildCourt(Scene& scene, View& middle, const Houses& houses) {
    scene.place("Plane", buildings::roundPaving(30), on(0, 0, 0.03f)).untouchable();
    // A stone ball on a post marks the court's middle; the first note leans on the stone before it.
    scene.place("Icosphere", ball(1.3f, theme().stone, 1), on(0, 18, 4.4f)).untouchable();
    scene.decorate(prism(8, 1.1f, 3.2f, theme().stone).at(0, 0, 18) + prism(8, 1.6f, 0.6f, theme().trim).at(0, 0, 18));
    const Spot stone = Spot(on(-4, 13)).seenFrom(middle.eye());
    scene.decorate(episode1::stele(3, 3.6f), stone);
    scene.place("note1", props::note(), stone.moved(0, 2.6f, -0.9f).tilted(-10)).from(middle);
    props::pot(scene, "pot1", on(9, 16)).from(middle);
    props::pot(scene, "pot2", on(-9, -6)).from(middle);

    // House one's roof keeps the second note.
    const Spot& one = houses.door[0];
    scene.decorate(episode1::stele(3, 3), one.moved(RoofAside, HouseHeight, RoofFrom + 3).yawed(180));
    scene
        .place("note2", props::note(), one.moved(RoofAside, HouseHeight + 2.4f, RoofFrom + 3.9f).yawed(180).tilted(-10))
        .from(*houses.top[0]);
    props::pot(scene, "pot3", one.moved(-5, 0, -6)).from(*houses.front[0]);

    // On house two's roof, a stone whose cover sinks into the roof at a tap: behind it the four pillars as the third
    // note wants them.
    // The stone is turned square to the roof's view, and large enough that each pillar's spirals and pips can be told
    // from there.
    const Spot& two = houses.door[1];
    const Spot slab = Spot(two.moved(RoofAside, HouseHeight, RoofFrom + 2.5f).position).seenFrom(houses.top[1]->eye());
    Shape figures;
    for (int n = 0; n < Level11::Pillars; ++n) {
        const float x = (float(n) - 1.5f) * 1.9f;
        figures += pillarFigure(Level11::secretFigure[std::size_t(n)], 1.25f).at(x, 0.6f);
        figures += glyphs::pips(n + 1, episode1::Glaze).scaled(1.1f).at(x, -2.95f, -0.05f);
    }
    figures += props::noteSign().scaled(0.9f).at(0, 4.3f, -0.05f);
    scene.decorate(episode1::stele(8.6f, 10) + plate(8.2f, 9.6f, 0.3f, theme().panel, 0.2f).at(0, 5.5f, -0.85f) +
                       figures.scaled(1.02f).at(0, 5.35f, -1.2f),
                   slab);
    scene
        .place("symHint", plate(8.6f, 10, 0.5f, Accent, 0.2f) + episode1::meanderBand(7).at(0, 2.4f, -0.55f),
               slab.moved(0, 5.5f, -1.3f))
        .from(*houses.top[1])
        .touch()
        .glides({0, -10.6f, 0});
    props::pot(scene, "pot4", two.moved(-6, HouseHeight, RoofFrom + 2)).from(*houses.top[1]);

    // By the third house's door, a chest of stone whose lid only the third note's figure opens.
    const Spot& three = houses.door[2];
    const Spot chest = three.moved(6.5f, 0, -4);
    scene.decorate(block({5, 3.6f, 3.4f}, theme().stone) + episode1::meanderBand(4).at(0, 1.8f, -1.75f) +
                       props::noteSign().scaled(0.8f).at(0, 2.8f, -1.8f),
                   chest);
    scene.place("flap", block({5.4f, 0.5f, 3.8f}, theme().trim), chest.moved(0, 3.6f, 0))
        .untouchable()
        .swings(110, Vec3::right, {0, 0, 1.9f});
    scene.place("note3", props::note(), chest.moved(0, 3.55f, 0).tilted(80)).from(*houses.front[2]);
    props::pot(scene, "pot5", three.moved(RoofAside, HouseHeight, RoofFrom + 3)).from(*houses.top[2]);
    props::pot(scene, "pot6", three.moved(-7, 0, -8)).from(*houses.front[2]);

    // The fourth roof looks south over the court: a stone there carries the way of the beam.
    const Spot& four = houses.door[3];
    Shape plan = disc(0.5f, 0.1f, episode1::Glaze, 12).tilted(90).at(-3, 2.2f) +
                 stroke({{-3, 2.2f}, {-3, -0.6f}, {3, -0.6f}, {3, -2.6f}, {0.4f, -2.6f}}, 0.2f, 0.05f, episode1::Glaze);
    for (Vec2 turn : {Vec2{-3, -0.6f}, Vec2{3, -0.6f}, Vec2{3, -2.6f}})
        plan += ring(0.45f, 0.7f, 0.08f, theme().ink, 16).at(turn.x, turn.y, -0.05f);
    plan += block({2.2f, 1.6f, 0.2f}, theme().ink).at(-0.7f, -3.4f);
    scene
        .place("rockSymbol", nature::rock(4).scaled(0.55f) + clues::plaque(plan, 0.5f).at(0, 3.4f, -2.4f),
               four.moved(RoofAside, HouseHeight, RoofFrom + 3).yawed(180))
        .untouchable();
    props::pot(scene, "pot7", four.moved(8, 0, -6)).from(*houses.front[3]);
}

/// A mirror's head: a drum along the beam that comes in, and a spout that lets it out sideways. Turned home, the spout
/// points along `out`, at the next stage.
Shape mirrorHead(Vec3 out) {
    constexpr float Radius = 1.5f, Length = 2.6f;
    Shape head = rod({0, 0, -Length / 2}, {0, 0, Length / 2}, Radius, Accent, 12) +
                 rod({0, 0, -Length / 2 - 0.2f}, {0, 0, Length / 2 + 0.2f}, Radius * 0.45f, theme().trim, 12) +
                 rod({}, out * (Radius + 1.1f), 0.62f, Accent, 8) +
                 rod({}, out * (Radius + 1.2f), 0.3f, glow(Energy), 8);
    return head;
}

/// Where the beam leaves a mirror along `out`, and where one that comes in along `in` meets it.
Vec3 spoutTip(Vec3 mirror, Vec3 out) {
    return mirror + out * 2.7f;
}
Vec3 intake(Vec3 mirror, Vec3 in) {
    return mirror - in * 1.5f;
}

Prop& beam(Scene& scene, std::string_view name, Vec3 from, Vec3 to) {
    return scene.place(name, rod(from, to, 0.24f, glow(Energy), 8)).untouchable().castsNoShadow();
}

/// A mirror on its post, its head turning about the beam that comes in along `in`, touched from `view`.
Prop& mirror(Scene& scene, std::string_view name, const View& view, Vec3 at, Vec3 in, Vec3 out) {
    const Vec3 foot{at.x, 0, at.z};
    const Vec3 post = foot - in * 0.6f;
    scene.decorate(prism(8, 1.1f, at.y - 1.2f, theme().stone).at(post) + prism(8, 1.6f, 0.5f, theme().trim).at(post));
    return scene.place(name, mirrorHead(Quat::lookRotation(in).inverse() * out), Spot(at).lookingAt(at + in))
        .from(view)
        .touch({3.4f, 3.4f, 3.4f})
        // And over all of its head, whose tip rises out of that box.
        .touch(0.2f)
        .orient(Vec3::forward, Vec3::forward);
}

/// The beam's source on the court's west side: a stone lantern whose shutter a handle pushes up, the three mirrors
/// that carry the beam round to the fifth house, and the views of them.
View& buildBeam(Scene& scene, View& middle) {
    const Vec3 south{0, 0, -1}, east{1, 0, 0}, west{-1, 0, 0};
    View& left = scene.view("camLeftMid", on(Source.x + 2, Source.z + 14), on(Source.x, Source.z - 12, 0));
    // Touched only on itself, as it stands before the first house's mark.
    middle.closeZoom("leftMidZoom");
    const Spot lantern = Spot(on(Source.x, Source.z)).seenFrom(left.eye());
    scene.decorate(block({3.4f, BeamY + 1.6f, 3.4f}, theme().stone) +
                       box({4.2f, 0.6f, 4.2f}, theme().trim, 0.15f).at(0, BeamY + 1.6f) +
                       props::groove({0, 3}, 2).at(0, 1, -1.75f),
                   lantern);
    const float travel = props::fingerTravel(-Level11::BeamSourceFactor, length(left.eye() - Source));
    Prop& handle = scene.place("laserOrigin", props::handle({0, travel}, {1.8f, 1.1f}), lantern.moved(0, 1, -1.9f));
    handle.from(left);
    // Chevrons on the lantern's face: the handle goes up.
    scene.decorate(glyphs::chevron(theme().ink).scaled(0.7f).at(-1.25f, 3, -1.75f) +
                       glyphs::chevron(theme().ink).scaled(0.7f).at(-1.25f, 4, -1.75f),
                   lantern);
    beam(scene, "laser1", Source + south * 1.8f, intake(MirrorR3, south));
    mirror(scene, "r3", left, MirrorR3, south, east);

    View& right = scene.view("camRightMid", on(12, -18), on(MirrorR4.x, MirrorR4.z, 3));
    middle.zoom("rightMidZoom");
    beam(scene, "laser2", spoutTip(MirrorR3, east), intake(MirrorR4, east));
    scene
        .place("r4stand", prism(8, 2.4f, 0.8f, theme().trim) + prism(8, 1.8f, 1.2f, theme().stone).at(0, 0.8f),
               Spot(on(MirrorR4.x, MirrorR4.z - 1.5f)))
        .untouchable();
    mirror(scene, "r4", right, MirrorR4, east, south);

    View& down = scene.view("camMidRightDownUnder", on(34, -44), on(22, -72, 4));
    middle.zoom("midRightDownZoom");
    down.zoom("middleZoom", on(0, 0));
    beam(scene, "laser3", spoutTip(MirrorR4, south), intake(MirrorR2, south));
    mirror(scene, "r2", down, MirrorR2, south, west);
    beam(scene, "laser4", spoutTip(MirrorR2, west), Eye + east * 0.2f);
    props::pot(scene, "pot10", on(-26, -18)).from(left);
    props::pot(scene, "pot11", on(17, -27)).from(right);
    return down;
}

/// The fifth house, opened by the beam on its eye; the portal's key lies on its roof.
void buildFifthHouse(Scene& scene, View& middle) {
    const Spot front = Spot(FifthFront).facing(south);
    View& view = scene.view("camBuildingFive", FifthFront + Vec3{2, 0, 26}, FifthFront + Vec3{0, 6, -4});
    middle.zoom("buildingFiveZoom");
    Prop& door = house(scene, "p5Door", front, 5);
    door.from(view).untouchable();
    // The door shows what opens it: a beam that runs into the eye on the house's side.
    const Shape answer =
        glyphs::row({glyphs::arrow(episode1::Glaze).rolled(90), glyphs::symbol(17, episode1::Glaze)}, 1.4f);
    door.decorate(clues::plaque(answer.scaled(1.6f), 0.5f), {0, DoorHeight / 2 + 0.6f, -0.7f});
    scene.place("floorInner10", buildings::paving(DoorWidth + 4, RoofFrom - 1), front.moved(0, 0.05f, RoofFrom / 2))
        .untouchable();
    scene
        .place("receiver",
               disc(1.3f, 0.4f, episode1::Glaze, 16).tilted(90) + rim(polygon(16, 1.7f), 0.4f, 0.5f, theme().trim),
               Spot(Eye).facing(west))
        .untouchable();
    View& top = roof(scene, view, front, "buildingFiveEnterZoom", "camBuildingFiveTop", {1});
    scene.decorate(props::pedestal(3.2f, 1.4f), front.moved(RoofAside, HouseHeight, RoofFrom + 3));
    scene
        .place("item_chestKeyFloor", props::portalKey(),
               front.moved(RoofAside, HouseHeight + 4.2f, RoofFrom + 3).yawed(180).tilted(-30))
        .from(top)
        .item(Level11::itemKinds[Level11::Items::Key]);
    Prop& sand = scene.attach("PParticlesSand", {}, front.moved(0, DoorHeight + 0.4f, -1));
    sand.object().add<ParticleSystem>(episode1::fallingSand(DoorWidth, 3));
    props::pot(scene, "pot12", front.moved(8, 0, -5)).from(view);
}

/// The portal across the pool, seen from its bank.
void buildPortal(View& bank) {
    Scene& scene = bank.scene();
    episode1::portalRing(bank, Spot(PortalAt).seenFrom(bank.eye()));
    props::pot(scene, "pot8", on(26, -66)).from(bank);
    props::pot(scene, "pot9", on(30, -64)).from(bank);
}

} // namespace

template <>
void buildLevelScene<11>() {
    Scene scene(11, Level11::bindings, Level11::zooms, morningTheme);
    buildLand(scene);
    View& middle = scene.view("camMiddle", on(0, 0), on(0, 40, 4));
    const Houses houses = buildHouses(scene, middle);
    buildCourt(scene, middle, houses);
    View& bank = buildBeam(scene, middle);
    buildFifthHouse(scene, middle);
    buildPortal(bank);
    scene.finish();
}

} // namespace tolvane
