#include "engine/math/Functions.h"
#include "levels/episode5/140/Level140.h"
#include "scenery/Ambience.h"
#include "scenery/Scenery.h"
#include "scenery/episodes/Episode5.h"
#include "scenery/world/Weathering.h"

// The builders' yard on a beach of the lagoon, where what their isles are made of waits to be taken across: nine rings
// of portals of as many makes, each with its key, and one set up whole; casks stacked by the score, a ferry at the dock
// with its wheel and the lever that calls it, a key stand, chests, a temple with its slab of doors, huts and palms.
// It is seen from the top of the beach, and nothing here answers a touch.
namespace tolvane {
namespace {

using namespace solids;
using namespace episode5;

constexpr float Water = -3, ShoreZ = 70, YardZ = 28, RingsZ = 52;

/// A ring of this make: its size, the lean it stands at, and whether the builders have let its light in yet.
struct RingMake {
    const char* number;
    float scale;
    Spot at;
};

Shape keyOnSocket(float scale) {
    return props::portalKey().shape.scaled(scale);
}

/// The rings of every make stand in two rows along the yard, the largest at the back, waiting to be shipped.
void buildRings(Scene& scene) {
    const RingMake makes[] = {
        {"0", 0.42f, Spot(-34, 0, RingsZ - 8).facing(28)},  {"1", 0.46f, Spot(-24, 0, RingsZ + 2).facing(20)},
        {"2", 0.5f, Spot(-13, 0, RingsZ + 10).facing(10)},  {"3", 0.4f, Spot(24, 0, RingsZ + 10).facing(-10)},
        {"4", 0.44f, Spot(34, 0, RingsZ + 2).facing(-20)},  {"5", 0.48f, Spot(43, 0, RingsZ - 8).facing(-28)},
        {"6", 0.36f, Spot(-44, 0, RingsZ - 20).facing(36)}, {"7", 0.38f, Spot(50, 0, RingsZ - 20).facing(-36)},
    };
    for (const auto& [number, scale, at] : makes) {
        Prop& ring = scene.place(std::string("PortalV_") + number, props::portalGate().scaled(scale), at);
        ring.place(std::string("PortalEnergyV_") + number, props::portalEnergy().scaled(scale),
                   props::PortalCentre * scale + Vec3{0, 0, -0.05f})
            .castsNoShadow();
        ring.place(std::string("PortalKey_") + number, keyOnSocket(scale * 1.6f),
                   Spot(0, 2.1f * scale + 0.9f, -6 * scale));
    }
    // The newest make is still without its light, and lies on its back on trestles until it is finished.
    const Shape trestle =
        block({1, 3, 1}, theme().wood).at(-3, 0).withMirror() + block({7.5f, 0.6f, 1.2f}, theme().wood).at(0, 3);
    scene.decorate(trestle.at(0, 0, -4) + trestle.at(0, 0, 4), {5, 0, RingsZ + 24});
    scene
        .place("PortalV_8", props::portalGate().scaled(0.42f),
               Spot(5, 4.8f, RingsZ + 24).tilted(-90).moved(0, 0, -5.6f))
        .place("PortalKey_8", keyOnSocket(1.1f), Spot(0, 1.4f, -3.2f));
}

/// The one that is set up whole stands in the middle of the yard, lit, with its key in the socket.
void buildPortal(Scene& scene) {
    constexpr Spot Socket{0, 2.6f, -2.6f};
    Prop& gate = scene.place("Portal", props::portalGate().scaled(0.7f), Spot(5, 0, RingsZ - 6));
    gate.place("PortalEnergy", props::portalEnergy().scaled(0.7f), props::PortalCentre * 0.7f + Vec3{0, 0, -0.05f})
        .castsNoShadow();
    gate.place("PortalKeyTarget", disc(1.3f, 0.7f, theme().trim, 6).tilted(90), Socket.moved(0, 0.4f, -1.6f));
    gate.place("PortalKeyPlaced", keyOnSocket(1), Socket.moved(0, 0.9f, -2.2f));
}

/// A cask of pale staves bound with brass, on its bottom head, with its top head, its bung and its hoops as parts; the
/// older casks, whose numbers begin with one, have a second pair of hoops and a brass tag.
void placeCask(Scene& scene, const std::string& name, const Spot& spot, bool older) {
    constexpr float Height = 4.6f;
    const Color wood = Sandstone.shaded(0.9f), hoop = older ? Brass.shaded(0.8f) : Brass;
    Prop& cask = scene.place(
        name, lathe(12, {{1.45f, 0.3f}, {1.75f, 1.2f}, {1.9f, 2.3f}, {1.75f, 3.4f}, {1.45f, Height - 0.3f}}, wood),
        spot);
    cask.place(name + "_0", disc(1.5f, 0.3f, wood.shaded(0.8f), 12));
    cask.place(name + "_7", disc(1.45f, 0.3f, wood.shaded(0.85f), 12), Spot(0, Height - 0.3f, 0));
    cask.place(name + "_8A", prism(6, 0.28f, 0.3f, theme().wood.shaded(0.7f)), Spot(0.6f, Height, 0.4f));
    const float hoops[] = {0.8f, 2.3f, 3.8f};
    for (int i = 0; i < 3; ++i) {
        const float radius = i == 1 ? 1.93f : 1.68f;
        cask.place(name + "_" + std::to_string(i + 1) + "A",
                   ring(radius - 0.05f, radius + 0.08f, 0.3f, hoop, 12).laidFlat(), Spot(0, hoops[i], 0));
    }
    if (!older) return;
    for (int i = 2; i <= 3; ++i) {
        const float y = i == 2 ? 1.6f : 3.05f, radius = 1.86f;
        cask.place(name + "_" + std::to_string(i) + "B",
                   ring(radius - 0.04f, radius + 0.06f, 0.18f, hoop, 12).laidFlat(), Spot(0, y, 0));
    }
    cask.place(name + "_9B", plate(0.8f, 0.5f, 0.08f, Brass, 0.02f), Spot(0, 2.6f, -1.95f));
}

/// The casks stand two deep on either side of the yard, the older ones by the temple and the newer by the dock, and
/// the last of each lot apart, by the water.
void stackCasks(Scene& scene) {
    const auto lot = [&](int first, Vec3 start, float facing, bool older) {
        for (int i = 0; i < 7; ++i) {
            const Vec3 offset{float(i % 4) * 4.1f + (i < 4 ? 0 : 2.05f), i < 4 ? 0 : 4.65f, 0};
            placeCask(scene, "barrel" + std::to_string(first + i),
                      Spot(start + Quat::euler(0, facing, 0) * offset).facing(float(i) * 23), older);
        }
    };
    lot(11, {-34, 0, YardZ + 8}, 110, true);
    lot(21, {24, 0, YardZ - 4}, -70, false);
    placeCask(scene, "barrel18", Spot(-20, 0, ShoreZ - 10).facing(40), true);
    placeCask(scene, "barrel28", Spot(20, 0, ShoreZ - 4).facing(-30), false);
}

/// The ferry lies at the dock, its wheel up on its deck; the lever on the dock's end calls it back across.
void buildDock(Scene& scene) {
    constexpr float DockX = 34;
    scene.place("Dock", jetty(8, 40), Spot(DockX, Water + 2.2f, ShoreZ - 6).facing(south));
    Prop& ferry = scene.place("Ferry", episode5::ferry(18, 9), Spot(DockX + 10, Water + 1.4f, ShoreZ + 14).facing(-8));
    Prop& wheel = ferry.place("SpinnerWheel",
                              ring(1.9f, 2.4f, 0.35f, Brass, 16) + prism(8, 0.5f, 0.4f, SeaGreen).tilted(90) +
                                  block({0.4f, 3.8f, 0.4f}, theme().wood).at(0, -1.9f),
                              Spot(0, 3.8f, -3).facing(180));
    wheel.place("SpinnerHandle", prism(8, 0.25f, 1.4f, theme().wood).tilted(90), Spot(0, 2.15f, -0.6f));
    ferry.decorate(block({0.6f, 3.8f, 0.6f}, SeaGreen).at(0, 0, -3));
    Prop& lever =
        scene.place("Lever_base", block({2.6f, 1.6f, 2}, SeaGreen), Spot(DockX - 3, Water + 2.2f, ShoreZ + 26));
    lever.place("Lever", props::leverArm(4), Spot(0, 1.2f).rolled(-20));
    scene.place("Post", mooring(5), {DockX + 4.5f, Water + 2.2f, ShoreZ + 30});
    scene.place("Post2", mooring(6), {DockX - 4.5f, Water + 2.2f, ShoreZ + 10});
}

/// A chest of sea-green planks bound with brass.
Shape chest(float width, Color paint) {
    const float depth = width * 0.6f, height = width * 0.55f;
    Shape shape = block({width, height, depth}, paint) +
                  block({width + 0.2f, 0.6f, depth + 0.2f}, paint.shaded(0.85f)).at(0, height);
    for (float x : {-width / 3, width / 3}) shape += block({0.3f, height + 0.7f, depth + 0.3f}, Brass).at(x, 0);
    return shape + block({0.7f, 0.9f, 0.2f}, Brass).at(0, height - 0.6f, -depth / 2 - 0.1f);
}

/// The fittings that go with the rings: the key stand, the key waiting on the table, chests, pedestals and plants.
void buildFittings(Scene& scene) {
    Prop& stand = scene.place("KeyBasePedastal", props::pedestal(5, 1.6f), {-8, 0, YardZ});
    Prop& base = stand.place("keyBase", plate(polygon(6, 1.4f), 0.3f, theme().panel).tilted(40), Spot(0, 5.6f, -0.2f));
    base.place("keyPlaced", props::portalKey().shape.tilted(40), Spot(0, 0.3f, -0.5f));

    constexpr float TableTop = 4.2f;
    const Shape leg = block({0.6f, TableTop - 0.5f, 0.6f}, theme().wood).at(3.6f, 0).withMirror();
    scene.place("Table",
                block({8.6f, 0.5f, 4.4f}, theme().wood).at(0, TableTop - 0.5f) + leg.at(0, 0, 1.6f) +
                    leg.at(0, 0, -1.6f),
                Spot(12, 0, YardZ - 4).facing(-12));
    scene.place("keyPickup", props::portalKey().shape.tilted(90),
                Spot(12.6f, TableTop + 0.25f, YardZ - 4.4f).facing(30));

    scene.place("chest", chest(4.6f, SeaGreen), Spot(-17, 0, YardZ + 4).facing(20));
    scene.place("chest2", chest(3.8f, SeaGreen.shaded(1.2f)), Spot(-13.5f, 0, YardZ + 9).facing(-10));
    scene.place("Pedastal", props::pedestal(3), {18, 0, YardZ + 6});
    scene.place("PedastalAlt", props::pedestal(4, 1.4f), {22, 0, YardZ + 10});
    scene.place("PedastalTall", props::pedestal(7, 1.2f), {-2, 0, YardZ + 12});
    const Vec2 plants[] = {{-4, YardZ - 6}, {20, YardZ}, {-25, YardZ + 14}};
    for (int i = 0; i < 3; ++i)
        scene.place("PottedPlant" + std::to_string(i + 1), nature::pottedPlant(i + 2, Coral),
                    {plants[i].x, 0, plants[i].y});
}

/// The temple of the yard, with its slab of two doors before it, and two doorways in the walls of its court.
void buildTemple(Scene& scene) {
    constexpr float TempleX = -44, TempleZ = 96;
    scene.place("Temple1", temple(46, 40, 36), Spot(TempleX, 0, TempleZ).facing(24));
    Prop& slab = scene.place("PuzzleSlab", stele(8, 11), Spot(-26, 0, RingsZ + 22).facing(20));
    slab.place("PuzzleSlabDoorL", plate(3.4f, 6, 0.4f, SeaGreen), Spot(-1.8f, 5.5f, -0.9f));
    slab.place("PuzzleSlabDoorR", plate(3.4f, 6, 0.4f, SeaGreen), Spot(1.8f, 5.5f, -0.9f));
    scene.place("PuzzleSlabInside", plate(6.6f, 5.6f, 0.2f, theme().panel) + shellMark(2.6f).at(0, 0, -0.15f),
                Spot(-26, 5.5f, RingsZ + 22).facing(20).moved(0, 0, -0.5f));

    scene.place("wall3", episode5::wall(26, 7), Spot(-58, 0, RingsZ + 8).facing(70));
    scene.place("wallDoor5", episode5::wall(10, 7) + episode5::wall(10, 7).at(-18, 0),
                Spot(-46, 0, RingsZ + 32).facing(24));
    Prop& footer = scene.place("DoorFooter", props::doorFrame(6, 9), Spot(-55, 0, RingsZ + 28).facing(24));
    footer.place("Door", props::door(3, 9).at(1.5f, 0), Spot(-3, 0, -0.6f).yawed(70));
    Prop& footer2 = scene.place("DoorFooter2", props::doorFrame(6, 9), Spot(-50, 0, RingsZ - 2).facing(70));
    footer2.place("Door2", props::door(6, 9), Spot(0, 0, 0));
}

/// Two open huts of palm thatch, where the builders sit out the noon.
Shape openHut(float width, float depth, float height) {
    Shape shape;
    for (float x : {-width / 2 + 0.6f, width / 2 - 0.6f})
        for (float z : {-depth / 2 + 0.6f, depth / 2 - 0.6f})
            shape += block({0.8f, height, 0.8f}, theme().wood).at(x, 0, z);
    return shape + thatchRoof(width + 2, depth + 2, height * 0.45f).at(0, height);
}

void buildHuts(Scene& scene) {
    scene.place("OpenHutBig", openHut(16, 12, 9), Spot(52, 0, YardZ + 30).facing(-30));
    scene.place("OpenHutSmall", openHut(10, 8, 7), Spot(-58, 0, YardZ + 10).facing(40));
}

/// A palm of the yard, its crown of fronds apart from its trunk.
void plantPalm(Scene& scene, int number, Vec3 at, float lean) {
    constexpr float Height = 24;
    std::vector<Vec3> trunk;
    for (int i = 0; i <= 6; ++i) {
        const float t = float(i) / 6;
        trunk.push_back({lean * t * t, Height * t, 0});
    }
    Shape crown;
    for (int i = 0; i < 8; ++i)
        crown += nature::leaf(11, 2.4f, 50 + 8 * float(i % 3), theme().foliage).tilted(30).yawed(45 * float(i));
    const std::string name = "palm1_" + std::to_string(number);
    Prop& palm = scene.place(name, tube(trunk, 0.7f, theme().wood, 7), Spot(at).facing(float(number) * 70));
    palm.place("palmleaves1_" + std::to_string(number), crown + ball(1, theme().wood.shaded(0.7f)),
               Spot(lean, Height, 0));
}

void buildShore(Scene& scene) {
    Terrain land = episode5::ground({0, 40}, 220, 140);
    land.basin({30, Water, ShoreZ + 90}, 96, 10).pad({0, 0, RingsZ}, 66, 70).pad({0, 0, -12}, 14);
    scene.place("Plane", episode5::dress(land, 12)).untouchable();
    for (const Vec3 patch : {Vec3{-10, 0, 10}, {14, 0, 8}, {-30, 0, 40}})
        scene.decorate(shells(9, 20, int(patch.x)), Spot(patch).moved(0, 0.05f, 0));
    episode5::sky(scene, north, Water, 140);
    scene.emit(spray(50), {30, Water + 1, ShoreZ + 60});
    ambience::birds(scene, {0, 70, ShoreZ + 40}, 20, Shell);

    // The three far cliffs close the lagoon on either hand and far ahead, and the same three again stand behind them
    // in the haze.
    const Spot cliffs[] = {Spot(-170, Water, 150).facing(-50), Spot(175, Water, 170).facing(45),
                           Spot(-40, Water, 330).facing(-8)};
    for (int i = 0; i < 3; ++i) {
        const std::string name = "BGCliff" + std::to_string(i + 1);
        scene.place(name, cliff(120, 46 + 8 * float(i % 2), 30, i + 1), cliffs[i]);
        scene.place(name + "_backup", cliff(130, 40, 30, i + 4), cliffs[i].moved(50, 0, 80));
    }
    scene.place("StoneCliff_1", cliff(60, 34, 24, 7), Spot(-92, 0, 70).facing(-70));
    scene.place("StoneCliff_2", cliff(50, 28, 24, 8), Spot(96, 0, 50).facing(70));

    const struct {
        const char* name;
        Shape shape;
        Spot at;
    } things[] = {
        {"rockLime1", nature::rock(1, Shell.shaded(0.9f)).scaled(0.5f), Spot(-28, 0, 12).facing(20)},
        {"rockLime2", nature::rock(2, Shell.shaded(0.85f)).scaled(0.4f), Spot(30, 0, 14).facing(-40)},
        {"rockLime3", nature::rock(3, Sandstone).scaled(0.45f), Spot(-6, 0, ShoreZ - 2).facing(70)},
        {"sandRock1", seaRock(1, 0.7f), Spot(-40, Water + 1, ShoreZ + 14)},
        {"sandRock2", seaRock(2, 0.6f), Spot(8, Water + 1, ShoreZ + 22).facing(50)},
        {"sandRock3", seaRock(3, 0.5f), Spot(-16, Water + 1, ShoreZ + 30).facing(10)},
        {"sandRock4", seaRock(4, 0.9f), Spot(64, Water, ShoreZ + 40).facing(-60)},
        {"sandRock5", seaRock(5, 1.2f), Spot(-60, Water, ShoreZ + 40).facing(-30)},
        {"starFish1", starfish(2.2f, Coral), Spot(-5, 0.05f, -8).facing(20)},
        {"starFish2", starfish(1.6f, Ochre), Spot(7, 0.05f, -2).facing(-15)},
        {"starFish3", starfish(1.9f, Coral.shaded(1.1f)), Spot(-14, 0.05f, YardZ - 8).facing(50)},
        {"grass1", shrub(1), {-22, 0, 2}},
        {"grass2", shrub(2), {24, 0, 0}},
        {"leaves1", nature::leaf(9, 3, 80, theme().foliage.shaded(0.8f)).tilted(84), Spot(-12, 0.1f, 4).facing(60)},
        {"leaves2", nature::leaf(7, 2.6f, 76, theme().foliage.shaded(0.8f)).tilted(84),
         Spot(10, 0.1f, 14).facing(-120)},
    };
    for (const auto& [name, shape, at] : things) scene.place(name, shape, at);
    plantPalm(scene, 1, {-30, 0, -6}, 6);
    plantPalm(scene, 2, {36, 0, 22}, -7);
    plantPalm(scene, 3, {-6, 0, ShoreZ + 2}, 5);
}

} // namespace

template <>
void buildLevelScene<140>() {
    Scene scene(140, Level140::bindings, episode5::lagoon);
    buildShore(scene);
    buildRings(scene);
    buildPortal(scene);
    stackCasks(scene);
    buildDock(scene);
    buildFittings(scene);
    buildTemple(scene);
    buildHuts(scene);
    // The yard is overseen from the builders' lookout at the top of the beach.
    constexpr float Lookout = 16;
    Shape lookout = block({12, 0.8f, 10}, theme().wood).at(0, Lookout - 0.8f);
    for (const Vec2 post : {Vec2{-5.4f, -4.4f}, {5.4f, -4.4f}, {-5.4f, 4.4f}, {5.4f, 4.4f}})
        lookout += block({0.8f, Lookout - 0.8f, 0.8f}, theme().wood.shaded(0.8f)).at(post.x, 0, post.y);
    scene.decorate(lookout, {0, 0, -16});
    scene.view("camMain", {0, Lookout, -18}, {4, 0, RingsZ});
    scene.finish();
}

} // namespace tolvane
