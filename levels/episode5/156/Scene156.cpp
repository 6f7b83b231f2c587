#include "engine/math/Functions.h"
#include "levels/episode5/156/Level156.h"
#include "scenery/Accent.h"
#include "scenery/Ambience.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode5.h"

// The court hidden behind the oasis: at night the palms and the pool of the oasis stand before a wall of red cliff,
// where a slab of pale stone closes a gate and sinks into its footing when it is dragged down. Behind it lies a round
// court under an open dome of brass ribs, the stars through it, a pool in its middle. Beyond the pool a tall pedestal
// keeps a button, a little door and, behind the door, a slide with a handle; between the pillars' drums on either
// side the first world rises with its moon, and the handle trades it for Tolvane and its four moons.
namespace tolvane {
namespace {

using namespace solids;
using namespace episode5;

using L = Level156;

/// The night of the secret: a deep blue sky thick with stars, no moon but the court's own lamps and the pale light
/// of the sky, the sand cold blue and the brass warm. The fill stays high, so that every control reads as by day.
constexpr Theme starlight = [] {
    Theme colors = lagoonAt({.zenith = Color::hex(0x0b1438),
                             .horizon = Color::hex(0x3c4f86),
                             .sun = {0.78f, 0.84f, 1.04f},
                             .skyLight = {0.62f, 0.66f, 0.98f},
                             .groundLight = {0.6f, 0.6f, 0.8f},
                             .sunDirection = {-0.3f, 0.74f, 0.6f},
                             .fogDensity = 0.0016f,
                             .clouds = 0.05f});
    colors.water = Color::hex(0x1a6f80);
    colors.stars = 1;
    return colors;
}();
constexpr Color LampLight = Color::hex(0xffc46e);

constexpr float Water = -3;
constexpr float StartZ = 92, OasisZ = 70, GateZ = 30, CourtZ = -10, PedestalZ = -24;
constexpr float DoorWidth = 10, DoorHeight = 14;
/// The court's ring of columns, its height, and the pillars' drums either side of the pedestal.
constexpr float CourtRadius = 30, CourtHeight = 26, DrumX = 8.5f, DrumHeight = 8;
/// The pillars rise this far out of their drums, the planets above them.
constexpr float PillarRise = 12, PlanetRadius = 2, SunkTop = 1;

/// A lamp in a brass cage on a post, lit for the night.
Shape lamp(float height) {
    return box({0.5f, height, 0.5f}, theme().wood, 0.05f).at(0, height / 2) +
           prism(6, 0.7f, 0.25f, Brass).at(0, height) + prism(6, 0.5f, 1.2f, shining(LampLight)).at(0, height + 0.25f) +
           cone(6, 0.8f, 0.1f, 0.6f, SeaGreen).at(0, height + 1.45f);
}

void buildLand(Scene& scene) {
    Terrain land = episode5::ground({0, 20}, 200, 14);
    land.pad(ahead(0, 0, StartZ - 10), 50, 40).pad(ahead(0, 0, GateZ + 10), 40, 24).pad(ahead(0, 0, CourtZ), 80, 80);
    land.path({ahead(-8, 0, StartZ), ahead(-3, 0, OasisZ - 14), ahead(0, 0, GateZ + 2)});
    scene.decorate(episode5::dress(land, 20));
    episode5::sky(scene, south, Water, 14);
    ambience::birds(scene, onWay(0, 80, CourtZ), 40, Color::hex(0x1a2240));
    // The pool of the oasis, its palms over it.
    scene.decorate(plate(polygon(16, 12), 0.1f, Shallows.shaded(0.6f), 0).laidFlat().scaled({1.4f, 1, 1}) +
                       rim(polygon(16, 12.6f), 1.2f, 0.3f, theme().path).laidFlat().scaled({1.4f, 1, 1}),
                   onWay(10, 0.05f, OasisZ));
    for (const auto& [x, z] :
         {std::pair{18.0f, OasisZ + 6}, std::pair{-20.0f, OasisZ - 2}, std::pair{26.0f, OasisZ - 10}})
        scene.decorate(palm(int(z) & 3, 0.9f), onWay(x, 0, z).yawed(x * 9));
}

/// The oasis by night, and the cliff behind it, in which the gate of the court is cut.
View& buildOasis(Scene& scene) {
    View& start = scene.view("camMain", ahead(-8, 0, StartZ), ahead(0, 9, GateZ));
    const Spot at = onWay(0, 0, GateZ);
    scene.place("StoneCliff_2", cliff(60, 34, 20, 4).at(DoorWidth / 2 + 3 + 30, 0).withMirror(), at).untouchable();
    Prop& footing =
        scene.place("DoorFooter", gateway(DoorWidth + 0.4f, DoorHeight) + block({DoorWidth + 6, 1, 5}, Coral), at);
    footing.untouchable();
    View& entrance = scene.view("camEntrance", ahead(0, 0, GateZ + 26), ahead(0, 7.5f, GateZ));
    Prop& door = footing.place("Door", block({DoorWidth, DoorHeight, 1.4f}, Sandstone));
    door.decorate(shellMark(3, shining(Brass)), {0, DoorHeight - 4, -0.75f});
    for (float y : {8.0f, 5.5f, 3.0f}) door.decorate(glyphs::chevron(Brass).rolled(180).scaled(2), {0, y, -0.8f});
    door.from(entrance).touch();
    door.slidesThenRuns({0, -DoorHeight + 0.6f, 0}, door.fingerTravel(L::DoorGain, {}, Vec3::down), 0.6f);
    for (const float x : {-9.0f, 9.0f}) scene.decorate(lamp(7), onWay(x, 0, GateZ + 6));
    start.zoom("zoomEntrance", ahead(-3, 0, GateZ + 40));
    scene.via("zoomEntrance", 0, ahead(-6, View::EyeHeight, OasisZ + 8), ahead(0, 8, GateZ));
    scene.via("zoomEntrance", 1, ahead(-2, View::EyeHeight, OasisZ - 16), ahead(0, 8, GateZ));
    for (int i = 2; i <= 3; ++i)
        scene
            .place(numbered("BGCliff", i), cliff(80, 40 + 8 * float(i), 30, 20 + i),
                   onWay(-70 + 140 * float(i - 2), -2, CourtZ - 30).yawed(i == 2 ? 60 : -60))
            .untouchable();
    entrance.zoomArea("zoomIn", onWay(0, DoorHeight / 2, GateZ), {DoorWidth, DoorHeight, 2});
    return entrance;
}

/// The round court under its open dome: a ring of sandstone columns, brass ribs meeting at an open ring over the
/// pool, and the stars between them.
void buildCourt(Scene& scene) {
    const Spot middle = onWay(0, 0, CourtZ);
    scene.place("Plane", buildings::roundPaving(CourtRadius, Sandstone.shaded(0.85f)), middle.moved(0, 0.1f, 0))
        .untouchable();
    scene
        .place("Circle", ring(CourtRadius - 3, CourtRadius - 1.6f, 0.3f, Brass, 40).laidFlat(),
               middle.moved(0, 0.3f, 0))
        .untouchable();
    Shape columns;
    for (int i = 0; i < 14; ++i) {
        const float angle = 360.0f * float(i) / 14;
        // The gate's side stays open.
        if (i == 6 || i == 7) continue;
        columns += buildings::pillar(CourtHeight, 1.6f, Sandstone).at(0, 0, CourtRadius).yawed(angle + 180 / 14.0f);
    }
    scene.decorate(columns, middle);
    scene.decorate(ring(CourtRadius - 1.5f, CourtRadius + 1.5f, 2, SeaGreen, 40).laidFlat().at(0, CourtHeight, 0),
                   middle);
    // The ribs of the dome, open between them, meet at a ring over the pool.
    Shape ribs = ring(5, 6.2f, 0.8f, Brass, 24).laidFlat().at(0, CourtHeight + 16, 0);
    for (int i = 0; i < 8; ++i) {
        std::vector<Vec3> arc;
        for (int k = 0; k <= 8; ++k) {
            const float t = float(k) / 8, r = CourtRadius - (CourtRadius - 5.6f) * maths::sin(t * 1.5708f);
            arc.push_back(Vec3{0, CourtHeight + 16 * maths::sin(t * 1.5708f), r});
        }
        ribs += tube(arc, 0.6f, Brass).yawed(45.0f * float(i) + 22.5f);
    }
    scene.decorate(ribs, middle);
    scene
        .place("CenterPool",
               ring(5.6f, 6.8f, 1.4f, Sandstone, 28).laidFlat() +
                   disc(5.8f, 0.2f, {theme().water, Surface::Water}, 28).laidFlat().at(0, 0.9f, 0),
               middle.moved(0, 0.1f, -18))
        .untouchable();
    scene.place("Icosphere", ball(1.2f, shining(Brass), 2), middle.moved(0, 2.6f, -18)).untouchable();
    scene.place("Cube", block({3, 3, 3}, Coral), onWay(-20, 0, CourtZ + 14).yawed(30)).untouchable();
    for (const float x : {-22.0f, 22.0f}) scene.decorate(lamp(8), onWay(x, 0, CourtZ + 6));
    scene.emit(effects::motes({40, 20, 40}, LampLight), middle.moved(0, 8, 0));
}

/// A pillar in its drum, and the planet that turns above it. The drum hides the pillar and its planet while it is down.
Prop& pillar(Scene& scene, std::string_view name, float x) {
    const Spot at = onWay(x, 0, PedestalZ - 8);
    scene.decorate(ring(3.6f, 4.6f, DrumHeight, Sandstone, 20).laidFlat() +
                       ring(3.5f, 4.8f, 0.6f, Brass, 20).laidFlat().at(0, DrumHeight - 0.6f, 0),
                   at);
    Prop& column = scene.place(name,
                               prism(12, 2.2f, PillarRise, Sandstone).at(0, SunkTop - PillarRise) +
                                   disc(2.6f, 0.6f, Brass, 16).laidFlat().at(0, SunkTop, 0),
                               at);
    column.slides({0, PillarRise, 0}).untouchable();
    return column;
}

/// The tall pedestal beyond the pool: its button, its little door, and the slide with the handle behind the door; the
/// two pillars on either hand with the first world and Tolvane.
void buildPedestal(Scene& scene, View& inside) {
    const Spot at = onWay(0, 0, PedestalZ);
    View& centre = scene.view("camCenter", ahead(0, 0, PedestalZ + 24), ahead(0, 9, PedestalZ));
    Prop& pedestal =
        scene.place("PedastalTall",
                    taperedBlock({6, 9, 4}, 0.85f, Sandstone) + box({6.6f, 0.8f, 4.6f}, SeaGreen, 0.1f).at(0, 9) +
                        shellMark(1.8f, shining(Brass)).at(0, 10.4f, -2.4f) + block({7, 0.8f, 5}, Coral),
                    at);
    pedestal.untouchable();
    // The little door before the slide's opening lifts into the pedestal.
    pedestal.decorate(rim(rectangle(4.4f, 2.2f), 0.3f, 0.3f, SeaGreen), {0, 6.2f, -2.05f});
    Prop& door =
        scene.place("PedastalTallDoor", block({4, 1.8f, 0.3f}, Sandstone.shaded(0.9f)), at.moved(0, 5.3f, -2.2f));
    door.slides({0, 1.9f, 0}).untouchable();
    // The slide runs out of the opening towards the viewer, the handle on it.
    Prop& slide = scene.place("pedastalSlider", block({6.4f, 0.4f, 3}, theme().wood), at.moved(0, 5.5f, 0));
    slide.slides({0, 0, -2.6f}).from(centre).untouchable();
    const float travel = std::min(slide.fingerTravel(L::HandleGain, {}, Vec3::right), 5.2f);
    slide.decorate(box({travel + 0.8f, 0.12f, 0.4f}, theme().panel, 0.02f), {0, 0.25f, -0.8f});
    Prop& handle = slide.place("Handle", props::handle({travel, 0}, {1, 1}), Spot(-travel / 2, 0.3f, -0.8f));
    handle.slides({travel, 0, 0}).from(centre);
    Prop& button = scene.place("Button", props::button(0.8f), at.moved(0, 3.4f, -2.1f));
    pedestal.decorate(props::buttonFrame(0.8f), {0, 3.4f, -1.95f});
    button.slides({0, 0, 0.3f}).from(centre);
    accentSpentWhen(button, [] { return L::Button->stamp >= 0; });

    Prop& earth = pillar(scene, "EarthPillar", -DrumX);
    Prop& globe = earth.place("Earth", landforms::planet(PlanetRadius, Color::hex(0x2a6fc0), Color::hex(0x5aa04a), 3),
                              {0, SunkTop + 0.4f + PlanetRadius, 0});
    globe.swings(360, Vec3::down).untouchable();
    globe.place("Moon", landforms::moon(0.45f, Color::hex(0xd8d8d0)), {PlanetRadius + 0.9f, 0.6f, 0}).untouchable();

    Prop& tolvane = pillar(scene, "TolvanePillar", DrumX);
    Prop& planet =
        tolvane.place("TolvanePlanet", landforms::planet(PlanetRadius, Color::hex(0x1fb1ae), Color::hex(0xe0a060), 5),
                      {0, SunkTop + 0.4f + PlanetRadius, 0});
    planet.swings(360, Vec3::down).untouchable();
    planet.place("Tmoon0", landforms::moon(0.5f, Shell), {PlanetRadius + 0.6f, 0.4f, 0}).untouchable();
    planet.place("Tmoon1", landforms::moon(0.4f, Ochre), {-PlanetRadius - 0.7f, -0.3f, 0}).untouchable();
    Prop& outer = planet.place("moonEmpty", {}, {});
    outer.swings(360, Vec3::down).untouchable();
    outer.place("Tmoon2", landforms::moon(0.35f, Coral), {0, 0.8f, PlanetRadius + 0.9f}).untouchable();
    outer.place("Tmoon3", landforms::moon(0.3f, Shallows), {0, -0.6f, -PlanetRadius - 1.1f}).untouchable();

    inside.zoom("zoomCenter", ahead(0, 0, PedestalZ + 25));
}

} // namespace

template <>
void buildLevelScene<156>() {
    Scene scene(156, Level156::bindings, Level156::zooms, starlight);
    buildLand(scene);
    buildOasis(scene);
    View& inside = scene.view("camIn", ahead(0, 0, GateZ - 6), ahead(0, 9, PedestalZ));
    buildCourt(scene);
    buildPedestal(scene, inside);
    scene.finish();
}

} // namespace tolvane
