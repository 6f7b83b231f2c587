#include "engine/math/Functions.h"
#include "levels/episode6/192/Level192.h"
#include "scenery/Scenery.h"
#include "scenery/world/Weathering.h"

// An islet in a mirror sea, where one of Oda's pips has had the time to become a tree.
namespace tolvane {
namespace {

constexpr float Shore = 2.2f;
constexpr Spot GateSpot{13, Shore, 4}, TreeSpot{-14, Shore - 0.3f, 3};

/// The water is clear, and what shows in it is a second world hung under the first.
Shape reflection(const Shape& shape) {
    return shape.scaled({1, -1, 1});
}

Shape islet() {
    const Shape sand = solids::lathe(14, {{36, 0}, {32, 1}, {0, 1}}, theme().path);
    const Shape turf = solids::lathe(14, {{31, 1}, {28, Shore}, {0, Shore}}, theme().ground);
    Shape shape = mottled(roughened(sand + turf, {1.6f, 0, 1.6f}, 192));
    shape += strewn({nature::grass(1), nature::flowers(1), nature::grass(2), nature::flowers(2, theme().crystal)}, 110,
                    6, 27)
                 .at(0, Shore);
    shape += nature::rock(2).at(-30, 0.5f, -14) + nature::reeds(1).at(29, 0.5f, -17) + nature::reeds(2).at(-24, 1, -22);
    return shape + buildings::bench().yawed(-15).at(-13, Shore, -7);
}

void buildSea(Scene& scene) {
    scene.decorate(landforms::water().painted({theme().zenith.withAlpha(0.5f), Surface::Veil}));
    for (int i = 0; i < 7; ++i)
        scene.decorate(nature::steppingStone(i + 1).scaled({0.7f, 0.12f, 0.7f}),
                       {5 - 4 * maths::sin(float(i) * 0.5f), 0.25f, -39 - 7.5f * float(i)});
    int seed = 0;
    for (Vec2 at : {Vec2{-12, -66}, {-16, -59}, {-9, -75}, {17, -56}, {22, -50}, {-24, -44}})
        scene.decorate(nature::lilyPad(++seed), {at.x, 0.1f, at.y});

    const Shape far = landforms::skyline(landforms::Skyline::Hills, 192, 1300, 90) +
                      landforms::moon(150).at(landforms::inSky(18, 27));
    scene.decorate(far + reflection(far));
}

/// It stands open, with its key in the plinth. Returns all that is seen of it.
Shape buildPortal(Scene& scene) {
    constexpr Spot Socket{0, 2.6f, -2.6f};
    Prop& gate = scene.place("Portal", props::portalGate(), GateSpot);
    gate.place("PortalEnergy", props::portalEnergy(), props::PortalCentre).castsNoShadow();
    gate.place("PortalKeyTarget", solids::disc(1.7f, 1, theme().trim, 6), Socket.moved(0, 0.8f, 0.6f));
    gate.place("PortalKeyPlaced", props::portalKey().shape, Socket.moved(0, 0.8f, -0.5f));
    scene.via("camThroughPortal", gate.world(props::PortalCentre));
    return props::portalGate() + props::portalEnergy().at(props::PortalCentre);
}

} // namespace

template <>
void buildLevelScene<192>() {
    Scene scene(192, Level192::bindings, themes::afterglow);
    buildSea(scene);

    const Shape tree = nature::pearTree(3).scaled(1.35f), land = islet();
    scene.place("Tree3", tree, TreeSpot);
    const Shape gate = buildPortal(scene);
    scene.decorate(land + reflection(land + tree.at(TreeSpot) + gate.at(GateSpot)));
    scene.emit(effects::motes({30, 16, 30}), {0, 20, -10});

    scene.view("camMain", {0, 3, -98}, {0, 16, 0});
    scene.finish();
}

} // namespace tolvane
