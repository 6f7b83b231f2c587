#include "engine/math/Functions.h"
#include "engine/math/Random.h"
#include "engine/render/ParticleSystem.h"
#include "levels/episode3/59/Level59.h"
#include "scenery/Accent.h"
#include "scenery/Scenery.h"
#include "scenery/episodes/Episode3.h"
#include "scenery/world/Landforms.h"
#include "scenery/world/Nature.h"

// The coast's secret: on a snowfield at dusk the builders left a rocket of green copper on slate fins, held by the
// arms of a slate gantry. A stairway is run out from the gantry to its hatch; inside, an eight-sided cabin keeps the
// hatch and its keypad, the two engine handles, the start panel under its cover, the two course dials and the
// windows. Launched, the ship stands still while the coast falls away beneath it into the night, and it comes down on
// a snowy moon.
namespace tolvane {
namespace {

using namespace solids;
using episode3::Brass;
using episode3::Snow;
using episode3::Verdigris;

/// The cabin's floor, its height and the distance from its middle to each of its eight walls.
constexpr float CabinFloor = 24, CabinHeight = 20, Apothem = 15, Hull = 0.8f;
constexpr float HatchWidth = 6, HatchHeight = 14;
/// The gantry stands east of the ship, its platform level with the hatch; the stairway spans the gap.
constexpr float GantryX = 46, PlatformEdge = 35, StairEnd = Apothem + Hull;
/// How far the launch site falls away by the end of the climb.
constexpr float FallDepth = 4000;

/// Dusk on the coast: the sun on the horizon beyond the ship, its glow in the air, and the sky above it the coast's
/// slate-green. The ship's climb tints the sky towards night, and the colours are chosen to be seen so tinted.
Theme dusk() {
    Theme colors = episode3::frost;
    colors.horizon = Level59::LaunchFog;
    colors.zenith = Color::hex(0x5aa6c4);
    colors.sunDirection = {-0.15f, 0.1f, -0.98f};
    colors.sun = {0.95f, 0.66f, 0.45f};
    colors.skyLight = {0.52f, 0.55f, 0.66f};
    colors.groundLight = {0.62f, 0.52f, 0.5f};
    colors.clouds = 0.3f;
    return colors;
}

constexpr float DoorSide = east, KeypadSide = 45, EngineSide = north, WindowSide = 315, StartSide = west,
                CourseSide = 225, SternWindowSide = south, LockerSide = 135;

/// A wall of the cabin by its heading from the middle: the frame lies on the floor at the wall's inner face, looking
/// out, so that what is mounted there faces the middle.
Spot wall(float heading, float up = 0, float across = 0) {
    return Spot(0, CabinFloor, 0).facing(heading).moved(across, up, Apothem);
}

/// The window's opening in its wall, which its round frame covers at the corners.
constexpr float WindowHeight = 11, WindowOpening = 3.8f;

Shape hullPanel(float width, float height, bool window = false) {
    // Slate inside, green copper outside, riveted with brass at its edges.
    Shape shape;
    if (window) {
        const Rect opening{-WindowOpening / 2, WindowHeight - height / 2 - WindowOpening / 2, WindowOpening,
                           WindowOpening};
        shape += piercedPlate({width, height}, std::span(&opening, 1), Hull, theme().stone).at(0, height / 2, 0);
        shape += piercedPlate({width + 0.05f, height}, std::span(&opening, 1), 0.2f, Verdigris).at(0, height / 2, Hull);
    } else {
        shape += box({width, height, Hull}, theme().stone, 0.1f).at(0, height / 2, Hull / 2);
        shape += box({width + 0.05f, height, 0.2f}, Verdigris, 0.05f).at(0, height / 2, Hull);
    }
    for (float y : {1.0f, height - 1})
        shape += box({width, 0.4f, 0.25f}, Brass.shaded(0.8f), 0.05f).at(0, y, Hull + 0.1f);
    return shape;
}

/// The cabin's shell: seven whole walls, the hatch's wall round its opening, the floor and the ceiling.
Shape cabin() {
    const float side = 2 * Apothem * maths::tan(radians(22.5f)) + 0.1f;
    Shape shape;
    for (int k = 0; k < 8; ++k) {
        const float heading = 45.0f * float(k);
        const Spot at = Spot(0, CabinFloor, 0).facing(heading).moved(0, 0, Apothem);
        if (heading == DoorSide) {
            const float jamb = (side - HatchWidth) / 2;
            shape += hullPanel(jamb, CabinHeight).at(at.moved(-(HatchWidth + jamb) / 2, 0));
            shape += hullPanel(jamb, CabinHeight).at(at.moved((HatchWidth + jamb) / 2, 0));
            shape += hullPanel(HatchWidth, CabinHeight - HatchHeight).at(at.moved(0, HatchHeight));
            shape += rim(rectangle(HatchWidth + 1.2f, HatchHeight + 1.2f), 0.6f, 0.3f, shining(Brass.shaded(0.8f)))
                         .at(at.moved(0, HatchHeight / 2, -0.05f));
        } else {
            shape += hullPanel(side, CabinHeight, heading == WindowSide || heading == SternWindowSide).at(at);
        }
    }
    const Outline octagon = polygon(8, Apothem / maths::cos(radians(22.5f)) + Hull);
    shape += slab(octagon, 0.6f, theme().trim).yawed(22.5f).at(0, CabinFloor - 0.6f, 0);
    shape += slab(octagon, 0.6f, theme().trim.shaded(1.3f)).yawed(22.5f).at(0, CabinFloor + CabinHeight, 0);
    // Copper ribs in the cabin's corners, and a brass band under its ceiling.
    const float corner = Apothem / maths::cos(radians(22.5f)) - 0.4f;
    for (int k = 0; k < 8; ++k)
        shape += box({0.7f, CabinHeight, 0.7f}, Verdigris, 0.1f)
                     .at(Spot(0, CabinFloor + CabinHeight / 2, 0).facing(22.5f + 45.0f * float(k)).moved(0, 0, corner));
    shape +=
        lathe(8, {{corner - 0.2f, CabinFloor + CabinHeight - 1.2f}, {corner - 0.2f, CabinFloor + CabinHeight - 0.6f}},
              Brass)
            .yawed(22.5f);
    // A brass ring in the floor round the middle, where one stands to look round, and a lamp overhead.
    shape += ring(2.2f, 2.6f, 0.1f, shining(Brass), 24).laidFlat().at(0, CabinFloor + 0.05f, 0);
    shape += disc(1.6f, 0.3f, shining(Color::hex(0xffe0b0)), 16).tilted(-90).at(0, CabinFloor + CabinHeight - 0.05f, 0);
    return shape;
}

/// The rocket round the cabin: its engine section on four slate fins below, and its nose of green copper above.
Shape rocket() {
    const float r = Apothem / maths::cos(radians(22.5f)) + Hull;
    Shape shape = lathe(8, {{r * 0.8f, 5}, {r, 10}, {r, CabinFloor - 0.6f}}, Verdigris).yawed(22.5f);
    shape += lathe(8,
                   {{r, CabinFloor + CabinHeight},
                    {r * 0.82f, CabinFloor + CabinHeight + 10},
                    {r * 0.45f, CabinFloor + CabinHeight + 20},
                    {0.6f, CabinFloor + CabinHeight + 28}},
                   Verdigris)
                 .yawed(22.5f);
    for (float y : {10.0f, CabinFloor - 1.5f, CabinFloor + CabinHeight + 0.5f})
        shape += lathe(8, {{r + 0.2f, y}, {r + 0.2f, y + 1}}, Brass).yawed(22.5f);
    // A brass spire on the nose, and the builders' slate bands round the engine section.
    shape += cone(6, 0.6f, 0.05f, 6, shining(Brass)).at(0, CabinFloor + CabinHeight + 28, 0);
    for (int fin = 0; fin < 4; ++fin)
        shape += (taperedBlock({1.4f, 16, 9}, 0.4f, theme().rock) + box({1.6f, 1, 9.4f}, Brass, 0.1f).at(0, 0.5f, 0))
                     .at(0, 0, r * 0.85f + 3)
                     .yawed(45 + 90.0f * float(fin));
    // Two engine bells under the ship.
    for (float x : {-3.5f, 3.5f})
        shape += cone(12, 3, 1.4f, 4.6f, theme().trim).at(x, 1.2f, 0) +
                 ring(2.6f, 3.1f, 0.4f, Brass, 16).laidFlat().at(x, 1.3f, 0);
    // Round windows on the outside, where the cabin's windows are.
    for (float heading : {WindowSide, SternWindowSide})
        shape += ring(2.4f, 3, 0.5f, Brass, 16)
                     .at(Spot(0, CabinFloor + WindowHeight, 0).facing(heading).moved(0, 0, Apothem + Hull + 0.5f));
    return shape;
}

// The launch site

void buildLaunchSite(Prop& world) {
    Terrain land = episode3::ground({0, 40}, 420, 59);
    land.pad({0, 0, 0}, 60, 60).pad({GantryX, 0, 20}, 30, 60);
    land.path({{20, 0, 185}, {28, 0, 140}, {38, 0, 104}, {GantryX + 4, 0, 64}, {GantryX + 4, 0, 44}}, 9);
    // Nothing grows between the way and the ship.
    land.keepClear({20, 180}, {4, 0}, 34).keepClear({28, 140}, {GantryX, 0}, 26).keepClear({38, 104}, {GantryX, 0}, 24);
    world.decorate(episode3::dress(land, 40));
    // The pad: slate flags in a copper ring, scorched in the middle.
    world.decorate(buildings::paving(46, 46, theme().path).at(0, 0.02f, 0));
    world.decorate(ring(24, 25.5f, 0.5f, Verdigris, 32).laidFlat().at(0, 0.3f, 0));
    world.decorate(disc(12, 0.1f, theme().trim.shaded(0.7f), 24).laidFlat().at(0, 0.12f, 0));
    // The inlet beyond the ship, frozen, and the far shore's falls.
    world.decorate(box({900, 0.4f, 260}, glass(episode3::Ice, 0.6f), 0.1f).at(0, -6, -330));
    world.decorate(landforms::cliff(180, 60, 59).at(-160, -6, -470) + landforms::cliff(200, 70, 60).at(150, -6, -480));
    world.decorate(episode3::frozenFall(30, 50, 59).at(-150, 52, -440) +
                   episode3::frozenFall(24, 60, 60).at(140, 62, -450));
    for (int i = 0; i < 6; ++i)
        world.decorate(episode3::fir(i + 1).scaled(1.2f), Spot(-70.0f - 14 * float(i % 3), 0, 90 - 22 * float(i)));
    world.decorate(episode3::drift(30, 2).at(-38, 0, 30) + episode3::drift(24, 3).at(30, 0, -40));
    episode3::horizon(world, north, 59);
    for (const char* name : {"WindParticles", "WindParticles (1)"}) {
        const bool second = std::string_view(name).ends_with(")");
        // Round the launch site, and well clear of the ship, so that no snow falls in its cabin.
        world.attach(name, {}, {second ? -120.0f : 110.0f, 8, second ? 30.0f : 100.0f})
            .object()
            .add<ParticleSystem>(episode3::snowfall(60));
    }
}

/// The gantry: a slate tower with a stair up its side to a platform level with the hatch, a roof of green copper over
/// the platform, the console that runs out the stairway, and two arms that hold the ship until it lifts.
void buildGantry(Prop& world) {
    world.decorate(episode3::drumTower(7, CabinFloor - 1), {GantryX + 2, 0, 0});
    world.decorate(slab(rectangle(22, 18), 1, theme().stone).at(GantryX, CabinFloor - 1, 0));
    world.decorate(episode3::copperBand(22).at(GantryX, CabinFloor - 1.5f, -9.1f));
    for (float x : {-10.0f, 10.0f})
        for (float z : {-8.0f, 8.0f})
            world.decorate(box({0.8f, 12, 0.8f}, theme().trim, 0.1f).at(GantryX + x, CabinFloor + 6, z));
    world.decorate(cone(4, 16, 4, 5, Verdigris).yawed(45).at(GantryX, CabinFloor + 12, 0));
    world.decorate(buildings::railing({{PlatformEdge + 0.5f, CabinFloor, 9},
                                       {GantryX + 10.5f, CabinFloor, 9},
                                       {GantryX + 10.5f, CabinFloor, -9},
                                       {PlatformEdge + 0.5f, CabinFloor, -9}},
                                      Brass));
    // The stair from the snow up the tower's south face.
    for (int step = 0; step < 24; ++step)
        world.decorate(block({6, 1, 1.3f}, theme().stone, 0.08f), {GantryX + 4, float(step), 40 - 1.25f * float(step)});
    // A brass rail up its open side, on posts.
    world.decorate(rod({GantryX + 7.2f, 3.5f, 41}, {GantryX + 7.2f, CabinFloor + 3, 9}, 0.25f, Brass));
    for (int post = 0; post < 5; ++post) {
        const float step = 4.5f + 4.5f * float(post);
        world.decorate(rod({GantryX + 7.2f, step, 40 - 1.25f * step}, {GantryX + 7.2f, step + 3.2f, 40 - 1.25f * step},
                           0.18f, Verdigris));
    }

    // The console at the platform's edge, its key facing whoever stands on the platform.
    const Spot console = Spot(PlatformEdge + 4, CabinFloor, -3).facing(west);
    world.decorate(episode3::stele(4, 7), console);
    const Spot keyAt = console.moved(0, 5, -0.6f);
    world.decorate(episode3::keySleeve(0.8f), keyAt);
    // A stair glyph over the key: the steps that it runs out.
    for (int s = 0; s < 3; ++s)
        world.decorate(box({0.6f, 0.25f + 0.35f * float(s), 0.1f}, shining(Brass), 0.02f),
                       keyAt.moved(-0.6f + 0.6f * float(s), 1.6f + 0.17f * float(s), -0.1f));
    Prop& key = world.place("buttonPath", episode3::key(0.8f), keyAt);
    accentSpentWhen(key, [] { return Level59::animateStairs; });

    // The arms reach from the tower to the hull, and swing back as the ship lifts.
    for (int i = 0; i < 2; ++i) {
        const float y = CabinFloor - 6 - 9.0f * float(i), length = GantryX - 6 - (Apothem + Hull);
        Prop& arm = world.place(i == 0 ? "open1" : "open2",
                                box({length, 1.4f, 1.6f}, Verdigris, 0.2f).at(-length / 2, 0, 0) +
                                    box({1.2f, 2.4f, 3.6f}, Brass, 0.2f).at(-length, 0, 0),
                                {GantryX - 6, y, i == 0 ? 4.0f : -4.0f});
        arm.swings(i == 0 ? 80.0f : -80.0f, Vec3::up).untouchable();
    }
}

/// The stairway that the console runs out from the platform to the hatch, in four spans that grow from where they
/// start. The logic grows them by their scale, at which they look as built when it reaches its full size.
void buildStairway(Scene& scene) {
    const float span = (PlatformEdge - StairEnd) / 4;
    for (int i = 0; i < 4; ++i) {
        const Shape deck = box({span + 0.1f, 0.5f, 5}, theme().stone, 0.05f).at(-span / 2, -0.25f, 0) +
                           box({span + 0.1f, 0.3f, 0.3f}, Brass, 0.05f).at(-span / 2, 2.6f, 2.4f) +
                           box({span + 0.1f, 0.3f, 0.3f}, Brass, 0.05f).at(-span / 2, 2.6f, -2.4f) +
                           box({0.3f, 2.6f, 0.3f}, Verdigris, 0.05f).at(-span, 1.3f, 2.4f) +
                           box({0.3f, 2.6f, 0.3f}, Verdigris, 0.05f).at(-span, 1.3f, -2.4f);
        scene.place(numbered("path", i + 1), deck, {PlatformEdge - span * float(i), CabinFloor, 0})
            .unit(Level59::StairScale)
            .startsScaled(Vec3::one * 0.001f)
            .untouchable();
    }
}

// The ship

View& buildShip(Scene& scene, Prop& ship) {
    ship.decorate(rocket() + cabin());
    // The shakers carry every view of the ship; they tremble about the cabin's middle, and rest there.
    const auto shaker = [&](std::string_view name, float size, int seed) -> Prop& {
        Prop& prop = scene.place(name, {}, {0, CabinFloor, 0});
        prop.moves([=](float v) {
            const float a = 6.2831853f * v;
            return Spot(size * maths::sin(a * 3 + float(seed)), size * maths::sin(a * 5), size * maths::cos(a * 4));
        });
        return prop.untouchable();
    };
    shaker("empShaker3", 0.25f, 3);
    shaker("empShaker2", 0.18f, 2);
    shaker("empShaker1", 0.1f, 1);

    View& cabinView = scene.view("camShip", {0, CabinFloor, 0}, {-10, CabinFloor + 10, 0});

    // The hatch's doors: the upper rises into the ceiling and the lower sinks into the floor; both close together.
    const Spot hatch = wall(DoorSide, 0, 0).moved(0, 0, -0.35f);
    const Shape half = box({HatchWidth + 0.6f, HatchHeight / 2, 0.5f}, theme().rock, 0.1f) +
                       episode3::copperBand(HatchWidth + 0.4f).at(0, -0.5f, -0.3f);
    scene.place("door1", half.at(0, 0, 0), hatch.moved(0, HatchHeight * 1.25f + 0.2f, 0))
        .glides({0, -HatchHeight / 2 - 0.2f, 0})
        .untouchable();
    scene.place("door2", half.at(0, 0, 0), hatch.moved(0, -HatchHeight / 4 - 0.2f, 0))
        .glides({0, HatchHeight / 2 + 0.2f, 0})
        .untouchable();
    return cabinView;
}

/// The keypad by the hatch, and its two plates: the keys that shut the hatch, by arrows that meet, and those that
/// open it, by arrows that part.
void buildKeypad(Prop& ship, View& cabin) {
    Prop& pad = ship.place("empButtons", props::panel({6.6f, 3.6f}), wall(KeypadSide, 10.5f, -0.5f));
    pad.untouchable();
    for (int i = 0; i < 10; ++i) {
        const Vec3 at{-2.4f + 1.2f * float(i % 5), 0.6f - 1.2f * float(i / 5), -0.05f};
        pad.decorate(episode3::keySleeve(0.45f).at(at));
        Prop& key = pad.place(numbered("btn", i + 1), episode3::key(0.45f), at);
        key.from(cabin);
        accentSpentWhen(key, [] { return Level59::door1->direction < 0; });
    }
    const auto plate = [&](std::span<const int> keys, bool closing, float y) {
        std::vector<int> on(10, 0);
        for (const int k : keys) on[std::size_t(k)] = 1;
        const Shape arrows = (glyphs::chevron(shining(Brass)).rolled(closing ? 90 : -90).at(-0.7f, 0, 0) +
                              glyphs::chevron(shining(Brass)).rolled(closing ? -90 : 90).at(0.7f, 0, 0));
        const Shape door = box({0.25f, 2, 0.05f}, shining(Brass), 0.01f);
        const Shape diagram =
            (closing ? arrows + door : arrows + door.at(-1.6f, 0) + door.at(1.6f, 0)).scaled(0.7f).at(-4.2f, 0) +
            clues::pattern(5, 2, on, theme().ink).at(0.6f, 0);
        ship.decorate(clues::plaque(diagram.scaled(0.6f), 0.4f), wall(KeypadSide, y, -0.5f));
    };
    plate(Level59::closeDoorsButtons, true, 6.6f);
    plate(Level59::openDoorsButtons, false, 3.6f);
}

/// The engine board: a handle on each half of it with a float over it that rises when the engines wake, and between
/// them a plate with the marks on which the two handles stand.
void buildEngines(Prop& ship, View& cabin) {
    for (int i = 0; i < 2; ++i) {
        const std::string n = std::to_string(i + 1);
        Prop& board = ship.attach("engineBoard" + n, props::panel({3.4f, 11.4f}).at(0, 5.7f, 0),
                                  wall(EngineSide, 0.5f, i == 0 ? -3.6f : 3.6f));
        board.untouchable();
        View& view = board.closeUp("camEngine" + n, {4, 11}, Spot(0, 5.2f, 0));
        cabin.zoom(i == 0 ? "lever1Zoom" : "lever3Zoom");
        const float travel = std::min(board.fingerTravel(0.3f, Spot(0, 5, -0.2f), Vec3::down), 6.0f);
        const float top = 4.5f + travel / 2;
        board.decorate(props::groove({0, -travel}, 6), {0, top, 0});
        for (int notch = 0; notch < 6; ++notch)
            board.decorate(box({0.5f, 0.12f, 0.1f}, shining(Brass), 0.02f),
                           {-1.1f, top - travel * float(notch) / 5, -0.05f});
        Prop& handle = board.place("engineHandle" + n, props::handle({0, -travel}, {1.2f, 1.2f}), {0, top, -0.1f});
        handle.slides({0, -travel, 0}).from(view).touch(0.4f);
        // The float in its glass tube over the handle.
        board.decorate(box({1, 2.8f, 0.8f}, glass(episode3::Ice, 0.45f), 0.1f).at(0, 8.6f, -0.5f) +
                       box({1.2f, 0.3f, 1}, Brass, 0.05f).at(0, 7.1f, -0.5f) +
                       box({1.2f, 0.3f, 1}, Brass, 0.05f).at(0, 10.1f, -0.5f));
        board.place("engineRiser" + n, box({0.7f, 0.6f, 0.5f}, shining(Color::hex(0xffb060)), 0.05f), {0, 7.6f, -0.5f})
            .glides({0, 2.1f, 0})
            .untouchable();
    }
    // Between the boards, the marks: of six notches, the second on one handle and the fifth on the other.
    std::vector<int> on(12, 0);
    on[std::size_t(Level59::engineLeversHotspot[0] * 2)] = 1;
    on[std::size_t(Level59::engineLeversHotspot[1] * 2 + 1)] = 1;
    const Shape flame = glyphs::triangle(shining(Brass)).scaled(0.8f).rolled(180);
    ship.decorate(clues::plaque(clues::pattern(2, 6, on, theme().ink).scaled(0.7f) + flame.at(0, -2.8f, 0), 0.4f),
                  wall(EngineSide, 6, 0));
}

/// The start panel under its slate cover, which slides up once the hatch is shut and the engines are awake; beside
/// it the two figures of its keys: for the launch, and for the landing, all six.
void buildStartPanel(Prop& ship, View& cabin) {
    Prop& panel = ship.place("empStart", props::panel({8.6f, 4.4f}), wall(StartSide, 6.5f, 0));
    panel.untouchable();
    for (int i = 0; i < 6; ++i) {
        const Vec3 at{-3.5f + 1.25f * float(i), 0.9f, -0.05f};
        panel.decorate(episode3::keySleeve(0.45f).at(at));
        Prop& key = panel.place(numbered("startB", i + 1), episode3::key(0.45f), at);
        key.from(cabin);
        accentSpentWhen(key, [] { return Level59::wasStamped(Level59::empAnim2); });
    }
    panel.decorate(episode3::keySleeve(0.9f).at(0, -1.2f, -0.05f));
    panel.place("buttonFly", episode3::key(0.9f), {0, -1.2f, -0.05f}).from(cabin);
    ship.place("hiderBtn", box({9.2f, 5, 0.4f}, theme().rock, 0.15f) + episode3::copperBand(9).at(0, -1.6f, -0.25f),
               wall(StartSide, 8.7f, 0).moved(0, 0, -1.3f))
        .glides({0, 5.4f, 0})
        .touch();
    // Its figures: an arrow up over the launch's keys, and one down over the landing's. They hang under the panel,
    // for the cover stands over it once it has slid up.
    const auto figure = [&](const clues::Values& on, bool up, float across) {
        const Shape arrow = glyphs::arrow(shining(Brass)).rolled(up ? 0 : 180).scaled(0.9f).at(0, 1.4f, 0);
        ship.decorate(clues::plaque(arrow + clues::pattern(6, 1, on, theme().ink).scaled(0.65f).at(0, -0.4f, 0), 0.3f),
                      wall(StartSide, 1.7f, across));
    };
    figure(Level59::takeOffPattern, true, -2.3f);
    figure(clues::Values{1, 1, 1, 1, 1, 1}, false, 2.3f);
}

/// The course dials, each on its own plate, and between them the chart of the way down: the moon, and the two hands.
void buildCourse(Prop& ship, View& cabin) {
    for (int i = 0; i < 2; ++i) {
        const std::string n = std::to_string(i + 1);
        Prop& plate =
            ship.attach("coursePlate" + n, props::panel({4.4f, 4.4f}), wall(CourseSide, 6, i == 0 ? -3.4f : 3.4f));
        plate.untouchable();
        plate.closeUp("camRoto" + n, {6.5f, 6.5f});
        plate.decorate(clues::ticks(8, 1.9f, shining(Brass)).at(0, 0, -0.05f));
        Prop& dial = plate.place("roto" + n, props::dial(1.6f, Vec3::down), {0, 0, -0.05f});
        dial.touch(0.3f);
        accentSpentWhen(dial, [] { return Level59::wasStamped(Level59::empAnim2); });
    }
    cabin.zoom("lever4Zoom");
    cabin.zoom("lever2Zoom");
    // The hands point as the dials must, which turn against the clock as their numbers rise.
    const auto hand = [](int mark) { return clues::dial(8, float((8 - mark) % 8), theme().ink); };
    const Shape chart = disc(0.8f, 0.05f, shining(Snow), 16).at(0, 1.8f) +
                        hand(Level59::rotatorIndexes[0]).scaled(1.4f).at(-1, -0.4f) +
                        hand(Level59::rotatorIndexes[1]).scaled(1.4f).at(1, -0.4f);
    ship.decorate(clues::plaque(chart, 0.4f), wall(CourseSide, 11.4f, 0));
}

void buildWindows(Prop& ship, View& cabin) {
    for (float heading : {WindowSide, SternWindowSide}) {
        Prop& frame = ship.attach(heading == WindowSide ? "windowFrame" : "sternWindow",
                                  ring(2.4f, 3, 0.4f, Brass, 16) + disc(2.45f, 0.05f, glass(episode3::Ice, 0.18f), 16),
                                  wall(heading, WindowHeight));
        frame.untouchable();
        if (heading == WindowSide) {
            frame.closeUp("camWindow", {6, 6});
            cabin.zoom("windowZoom");
        }
    }
    // Lockers and a bench, for a crew that is not aboard.
    ship.decorate(block({7, 6, 2.4f}, theme().wood, 0.15f) + box({7.2f, 0.3f, 2.6f}, Brass, 0.05f).at(0, 6, 0),
                  wall(LockerSide, 0, 0).moved(0, 0, -1.4f));
    ship.decorate(block({6, 2.6f, 2}, theme().wood.shaded(0.8f), 0.1f), wall(SternWindowSide, 0, 0).moved(0, 0, -1.2f));
}

/// The flames under the bells, the dust of the climb and the landing, and the blast at the touch-down.
void buildParticles(Scene& scene) {
    for (const auto& [name, x] : {std::pair{"engine1", -3.5f}, std::pair{"engine2", 3.5f}}) {
        // They burn through the climb and die down as the ship coasts into the night.
        ParticleSettings flame{.rate = 70,
                               .duration = 36,
                               .loop = false,
                               .lifetime = 1.4f,
                               .area = {1.4f, 0.3f, 1.4f},
                               .velocity = {0, -16, 0},
                               .scatter = 4,
                               .startSize = 2.6f,
                               .endSize = 7,
                               .startColor = Color::hex(0xffc070),
                               .endColor = Color::hex(0x807060, 0)};
        scene.attach(name, {}, {x, 0.8f, 0}).object().add<ParticleSystem>(flame);
    }
    ParticleSettings climb{.rate = 60,
                           .lifetime = 1.6f,
                           .area = {70, 4, 70},
                           .velocity = {0, -110, 0},
                           .startSize = 0.5f,
                           .endSize = 0.3f,
                           .startColor = Color::white.withAlpha(0.8f),
                           .endColor = Color::white.withAlpha(0),
                           .additive = true};
    scene.attach("starDust2", {}, {0, 110, 0}).object().add<ParticleSystem>(climb);
    ParticleSettings descent = climb;
    descent.velocity = {0, 90, 0};
    scene.attach("starDust1", {}, {0, -70, 0}).object().add<ParticleSystem>(descent);
    ParticleSettings dust{.rate = 90,
                          .lifetime = 3,
                          .area = {16, 1, 16},
                          .velocity = {0, 2, 0},
                          .scatter = 9,
                          .startSize = 3,
                          .endSize = 10,
                          .startColor = Color::hex(0xd8dde6, 0.8f),
                          .endColor = Color::hex(0xd8dde6, 0)};
    scene.attach("KadSletisPartikli", {}, {0, 1, 0}).object().add<ParticleSystem>(dust);
}

// The moon

void buildMoon(Scene& scene) {
    // Far below at first, and beyond the fog, it comes up to meet the ship.
    Prop& moon = scene.place("moon", landforms::moon(600, Snow), {0, -606, 0});
    moon.moves([](float v) { return Spot(0, -9000 * (1 - v) * (1 - v), 0); }).untouchable();

    Prop& floor = scene.place("moonFloor", {}, {0, 0, 0});
    Terrain land({.center = {0, 0}, .radius = 380, .roughness = 0.8f, .hills = 20, .seed = 591});
    land.pad({0, 0, 0}, 50).pad({60, 0, -10}, 40).pad({130, 0, -40}, 40);
    Shape ground = land.shape().painted(Color::hex(0xdfe4ec));
    Random random{59};
    for (int i = 0; i < 14; ++i) {
        const float angle = random.range(0, 360);
        const float distance = random.range(70, 300);
        const float size = random.range(8, 22);
        ground += landforms::crater(size, i)
                      .painted(Color::hex(0xaab2c4))
                      .at(Spot().yawed(angle).moved(0, -0.3f, distance).position);
    }
    // Boulders strewn over the plain to either side of the way out from the ship, which stays clear.
    for (int i = 0; i < 16; ++i) {
        const float angle = i % 2 == 0 ? random.range(20, 90) : random.range(125, 190);
        const float distance = random.range(30, 220);
        const float size = random.range(0.6f, 1.8f);
        ground += nature::rock(i % 6 + 1)
                      .painted(Color::hex(0x8e96aa))
                      .scaled(size)
                      .at(Spot().yawed(angle).moved(0, 0, distance).position);
    }
    ground += nature::rock(3).scaled(2).at(40, 0, 30) + nature::rock(5).scaled(3).at(-50, 0, -60);
    // The coast's world, far off in the black.
    ground += landforms::planet(160, episode3::frost.water, episode3::frost.ground, 3).at(landforms::inSky(104, 14));
    floor.decorate(ground);
    floor.moves([](float v) { return Spot(0, -60 * (1 - v), 0); }).untouchable();
    for (const auto& [name, at] :
         {std::pair{"engine1 (1)", Vec3{150, 4, 40}}, std::pair{"engine1 (2)", Vec3{-120, 4, -130}}})
        floor.attach(name, {}, at).object().add<ParticleSystem>(episode3::snowfall(70));
}

} // namespace

template <>
void buildLevelScene<59>() {
    Scene scene(59, Level59::bindings, Level59::zooms, dusk());
    Prop& world = scene.place("world");
    world.moves([](float v) { return Spot(0, -FallDepth * v * v, 0); }).untouchable();
    buildLaunchSite(world);
    buildGantry(world);
    buildStairway(scene);

    Prop& ship = scene.place("spaceShit");
    ship.untouchable();
    View& cabin = buildShip(scene, ship);
    buildKeypad(ship, cabin);
    buildEngines(ship, cabin);
    buildStartPanel(ship, cabin);
    buildCourse(ship, cabin);
    buildWindows(ship, cabin);
    for (int i = 0; i < 6; ++i) {
        // The clamps round the ship's foot, which let go at the launch.
        const float heading = 60.0f * float(i);
        Prop& clamp = ship.place(numbered("celling", i + 1),
                                 box({2, 4, 2.4f}, theme().trim, 0.2f).at(0, 2, 0) +
                                     box({2.2f, 0.6f, 2.6f}, Brass, 0.1f).at(0, 4, 0),
                                 Spot(0, 6, 0).facing(heading).moved(0, 0, 11.5f));
        clamp.swings(50, Vec3::right, {0, 0, 0}).untouchable();
    }
    buildParticles(scene);
    buildMoon(scene);

    // The views of the walk, all of the ship.
    View& start = scene.view("camMain", {20, 0, 175}, {12, 26, 0});
    View& near1 = scene.view("camAdvance1", {28, 0, 140}, {18, 24, 0});
    View& near2 = scene.view("camAdvance2", {38, 0, 104}, {36, 16, 0});
    View& foot = scene.view("camAdvance3", {GantryX + 4, 0, 64}, {GantryX + 2, 10, 20});
    scene.via("camVia1", {GantryX + 4, 12, 44}, {GantryX + 4, 14, 30});
    scene.via("camVia2", {GantryX + 4, 24, 25}, {GantryX + 4, 28, 10});
    View& platform = scene.view("camInside", {GantryX + 9, CabinFloor, 7}, {30, CabinFloor + 4, -2});
    View& consoleView = scene.view("camPanel", {PlatformEdge + 15, CabinFloor, -3}, {30, CabinFloor + 4, -2});
    scene.via("camVias", {Apothem + 4, CabinFloor + 11, 0}, {-10, CabinFloor + 10, 0});
    start.zoom("go1Zoom");
    near1.zoom("go2Zoom");
    near2.zoom("go3Zoom");
    foot.zoom("go4Zoom", {GantryX + 4, 0, 46});
    platform.zoom("goClickZoom", {PlatformEdge + 9, CabinFloor, -3});
    scene["world.buttonPath"].from(consoleView);
    Prop& aboard = consoleView.zoom("goShipZoom", {StairEnd + 3, CabinFloor, 0});
    // The way across can be taken once the stairway is most of the way out, and looks so.
    accentSpentWhen(aboard, [] { return !Level59::stairsPassable(); });

    // Out on the moon.
    View& moonView = scene.view("camMoon", {Apothem + 42, 0, 0}, {Apothem + 130, 10, -30});
    scene.view("camMoon2", {130, 0, -40}, {0, 30, 0});
    cabin.zoom("outZoom", {Apothem + 3, CabinFloor, 0});
    moonView.zoom("outZoom2");

    // The chase views of the flight: round the ship in the climb, and down round it to the landing.
    Prop& landing = scene.place("empAnim2", {}, {0, CabinFloor, 0});
    landing.moves([](float v) { return Spot(0, -10 * v, 0).yawed(200 * v); }).untouchable();
    Prop& climb = scene.place("empAnim1", {}, {0, CabinFloor, 0});
    climb.moves([](float v) { return Spot(0, 30 * v, 0).yawed(-40 * v); }).untouchable();
    scene.via("camAnim1", {64, 6, 64}, {0, 20, 0});
    scene.via("camTEST", {0, CabinFloor + 60, 80}, {0, CabinFloor, 0});
    scene.finish();
}

} // namespace tolvane
