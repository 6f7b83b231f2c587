#include "scenery/episodes/Episode2Glade.h"

#include "engine/math/Functions.h"
#include "engine/math/Random.h"
#include "scenery/Ambience.h"
#include "scenery/Scenery.h"
#include "scenery/episodes/Episode2.h"
#include "scenery/world/Landforms.h"
#include "scenery/world/Nature.h"
#include "scenery/world/Weathering.h"

// Off the road, behind a fall of vines, a pool lies still under the canopy, and on its island the builders laid one of
// their own to rest. They set lanterns all the way to the grave, and something still keeps them burning.
namespace tolvane::episode2 {
namespace {

using namespace solids;

constexpr float WaterLevel = -1.5f, JettyTop = 0.6f, IslandTop = 0.8f;
constexpr Vec3 Shore{0, 0, -4}, Grave{2, IslandTop, 72}, Island{2, 0, 70};
constexpr float IslandRadius = 21;
/// The jetty of the lanterns reaches from the left of the shore into the pool.
constexpr float JettyX = -12, JettyNear = 4, JettyFar = 47, JettyWidth = 13;
/// The paper lanterns that float on the pool glow warmer than the builders' jade.
constexpr Color Paper = Color::hex(0xffc27a);
const Color Moss = Color::hex(0x557a36);

/// A lantern of paper on a raft of bark, left afloat on the pool.
Shape paperLantern(int seed) {
    Random random{std::uint64_t(seed) * 3571};
    const float size = random.range(0.9f, 1.25f);
    Shape shape = disc(1.2f, 0.25f, theme().wood, 7).laidFlat() +
                  box({1.1f, 1.3f, 1.1f}, shining(Paper), 0.15f).at(0, 0.15f) +
                  box({1.25f, 0.2f, 1.25f}, theme().wood, 0.05f).at(0, 1.45f);
    shape += ball(1.8f, glow(Paper, 0.12f), 1).at(0, 0.8f);
    return shape.scaled(size).yawed(random.range(0, 90));
}

void buildLand(Scene& scene) {
    Terrain land = ground({0, 60}, 210, 20);
    land.pad(Shore, 30, 24);
    land.basin({Island.x, WaterLevel, 66}, 56, 7);
    land.keepClear({Shore.x, Shore.z}, {Grave.x, Grave.z + 30}, 30);
    scene.decorate(dress(land, 70));
    scene.decorate(landforms::water(150, 140), {Island.x, WaterLevel, 66});
    sky(scene, north, 5);

    // The landing at the pool's edge, where the vines part, and two columns that mark the way across the water.
    scene.decorate(buildings::paving(22, 14), Shore + Vec3{0, 0.05f, 4});
    scene.decorate(nature::reeds(2).at(-22, -0.5f, 12) + nature::reeds(5).at(15, -0.5f, 14) +
                   nature::fern(7).at(9, 0, 5) + nature::flowers(4).at(-8, 0, 8));
    scene.decorate(column(21) + vines(4, 9, 12).at(0, 21, -1.8f), {15, 0, 9});
    scene.decorate(fallenColumn(10, 3).yawed(-30), {22, 0.4f, 4});
    scene.decorate(fallenColumn(8, 7).yawed(70), {-27, 0.4f, 6});
    scene.decorate(nature::fern(2).at(-10, 0, 4) + nature::fern(4).at(13, 0, 2) + nature::fern(6).at(-16, 0, -6) +
                   nature::boulders(3).at(26, 0, 14) + nature::flowers(2).at(-4, 0, 6));
}

/// The jetty of the lanterns: two rows of them on the left, and a taller one at its end on a drum of an old column.
void buildLanterns(Scene& scene) {
    const float length = JettyFar - JettyNear, middle = (JettyNear + JettyFar) / 2;
    scene.decorate(block({JettyWidth, JettyTop - WaterLevel + 5, length}, theme().trim),
                   {JettyX, WaterLevel - 5, middle});
    scene.decorate(buildings::paving(JettyWidth - 1.6f, length - 1.6f), {JettyX, JettyTop + 0.02f, middle});
    scene.decorate(eyeBand(length - 4).yawed(-90).at(JettyWidth / 2 + 0.05f, JettyTop - 1.4f, 0) +
                       eyeBand(JettyWidth - 3).yawed(180).at(0, JettyTop - 1.4f, length / 2 + 0.05f),
                   {JettyX, 0, middle});
    int seed = 0;
    for (const float side : {-1.0f, 1.0f})
        for (const float z : {33.5f, 40.0f}) {
            const float height = 7.5f + 0.5f * float(seed % 2);
            scene.decorate(stoneLantern(height, ++seed), {JettyX + side * 4.6f, JettyTop, z});
        }
    constexpr float Drum = 3;
    scene
        .place("Cylinder",
               prism(10, 1.9f, Drum, theme().stone.shaded(0.95f), 0.2f) +
                   ring(1.9f, 2.05f, 0.4f, Jade.shaded(0.8f), 20).laidFlat().at(0, Drum - 0.6f) +
                   stoneLantern(9.5f, 9).at(0, Drum),
               {JettyX, JettyTop, JettyFar - 2.5f})
        .untouchable();
    scene.emit(effects::motes({12, 6, 24}, Jade.shaded(1.3f)), {JettyX, 5, middle + 4});
}

/// The way across the water: stepping stones from the landing to the island, a lantern on a stone to each side.
void buildCauseway(Scene& scene) {
    for (int i = 0; i < 8; ++i) {
        const float z = 14 + 4.6f * float(i);
        scene.decorate(nature::steppingStone(i + 1).scaled({1.1f, 1, 0.9f}),
                       {3 + 1.2f * maths::sin(float(i) * 0.9f), WaterLevel - 0.2f, z});
    }
    for (int i = 0; i < 2; ++i)
        for (const float x : {10.0f}) {
            const Vec3 at{x, WaterLevel, 26 + 14 * float(i)};
            scene.decorate(prism(6, 1.9f, 1.8f, theme().trim, 0.2f) + stoneLantern(6, 20 + i).at(0, 1.8f), at);
        }
    // Paper lanterns, left on the water by whoever came before.
    constexpr Vec2 Afloat[] = {{-12, 54}, {16, 28},  {22, 46}, {-22, 60}, {28, 62},  {-6, 48},
                               {14, 58},  {-30, 44}, {34, 36}, {24, 84},  {-20, 82}, {-2, 24}};
    int seed = 0;
    for (const Vec2 at : Afloat) {
        ++seed;
        ambience::floating(scene, paperLantern(seed), Spot(at.x, WaterLevel + 0.1f, at.y), 0.25f,
                           3.5f + 0.4f * float(seed % 4));
    }
    scene.emit(mist({90, 3, 70}), {Island.x, WaterLevel + 2.5f, 60});
}

/// The key sockets in the grave's sides: a bronze plate in each, and in it a key of jade laid flat, the shape of the
/// keys that open the road's portals.
void buildKeySockets(Scene& scene, const Spot& tomb) {
    const struct {
        std::string_view root, connector;
        Spot at;
    } sockets[] = {
        {"empKeyConnectorLeft", "keyConnectorLeft", tomb.moved(-2.8f, 1.5f, 0).facing(east)},
        {"empKeyConnectorRight", "keyConnectorRight", tomb.moved(2.8f, 1.5f, 0).facing(west)},
        {"empKeyConnectorBottom", "keyConnectorBottom", tomb.moved(0, 1.5f, -5.55f)},
    };
    for (const auto& [root, connector, at] : sockets) {
        const std::string path = std::string(root) + ".001";
        scene.place(root, {}, at).untouchable();
        scene
            .place(path, disc(1.25f, 0.2f, Bronze, 8) + ring(1.25f, 1.5f, 0.25f, theme().trim, 8),
                   at.moved(0, 0, -0.1f))
            .untouchable();
        scene
            .place(path + "." + std::string(connector),
                   props::portalKey().shape.scaled(0.55f).painted(shining(Jade.shaded(1.1f))), at.moved(0, 0, -0.3f))
            .untouchable();
    }
}

/// The island, and on it the grave under the great tree: a tomb on its plinth, the stele at its head, and lanterns
/// round it.
void buildGrave(Scene& scene, std::string_view offering, bool tablet) {
    const Shape mound = solids::lathe(16,
                                      {{IslandRadius + 4, WaterLevel - 4},
                                       {IslandRadius, WaterLevel + 0.6f},
                                       {IslandRadius - 4, IslandTop},
                                       {0, IslandTop}},
                                      theme().ground);
    scene.decorate(mottled(roughened(mound, {1.2f, 0.2f, 1.2f}, 20)) +
                       strewn({nature::grass(1), nature::fern(3), nature::flowers(2), nature::grass(4)}, 60, 9, 17)
                           .at(0, IslandTop),
                   Island);
    scene.decorate(canopyTree(4).scaled(1.5f), Island + Vec3{9, IslandTop, 17});
    scene.decorate(nature::reeds(1).at(-18, WaterLevel, -6) + nature::reeds(3).at(19, WaterLevel, -2) +
                       nature::lilyPad(1).at(-12, WaterLevel + 0.05f, -22) +
                       nature::lilyPad(3).at(15, WaterLevel + 0.05f, -21),
                   Island);

    // The plinth in two steps, the tomb with its jade course, and its lid.
    const Spot tomb = Spot(Grave).moved(0, 1.6f, 0);
    scene.decorate(block({13, 0.8f, 19}, theme().trim) + block({10.5f, 0.8f, 16.5f}, theme().stone).at(0, 0.8f), Grave);
    Shape body =
        block({5.4f, 2.6f, 11}, theme().stone) + box({5.6f, 0.3f, 11.2f}, Jade.shaded(0.85f), 0.05f).at(0, 1.9f);
    body += capped(taperedBlock({6.2f, 0.9f, 11.8f}, 0.82f, theme().trim).at(0, 2.6f), Moss, 3.3f);
    body += eyeBand(4.4f).scaled(0.8f).at(0, 0.9f, -5.55f);
    body += nature::flowers(3).scaled(0.6f).at(-1.2f, 3.5f, -2) + nature::flowers(5).scaled(0.5f).at(1, 3.5f, 3);
    scene.decorate(body, tomb);
    buildKeySockets(scene, tomb);

    // At its head the stele with the watching eye, and roots that the tree has laid over it.
    const Spot head = Spot(Grave).moved(0, 1.6f, 7.5f);
    scene.decorate(stele(7, 10) + waterEye().scaled(4.2f).at(0, 6.6f, -0.8f) + vines(5, 4, 14).at(-0.5f, 10.9f, -0.8f),
                   head);
    for (const float x : {-5.6f, 5.6f}) scene.decorate(stoneLantern(8.5f, 30 + int(x)), head.moved(x, 0, -1.5f));
    for (const float x : {-7.2f, 7.2f}) scene.decorate(stoneLantern(5.5f, 40 + int(x)), Spot(Grave).moved(x, 0.8f, -6));
    scene.emit(effects::motes({20, 8, 22}, Jade.shaded(1.3f)), Spot(Grave).moved(0, 6, 0));

    // Before the grave, what was left for its keeper.
    const Spot before = Spot(Grave).moved(0, 0, -10);
    if (tablet) {
        Shape lines;
        for (int row = 0; row < 4; ++row)
            lines += box({2.6f - 0.4f * float(row % 2), 0.14f, 0.1f}, Jade, 0).at(0, 2.3f - 0.45f * float(row), -0.26f);
        scene
            .place(offering,
                   block({3.6f, 0.6f, 1.6f}, theme().trim) +
                       (plate(3.2f, 2.8f, 0.4f, theme().stone) + lines).tilted(-12).at(0, 0.6f),
                   before)
            .untouchable();
    } else {
        const Shape bowl = cone(8, 0.3f, 0.55f, 0.4f, Bronze);
        scene
            .place(offering,
                   block({3.4f, 2, 2.4f}, theme().stone) + box({3.6f, 0.3f, 2.6f}, theme().trim, 0.08f).at(0, 2) +
                       bowl.at(-1, 2.3f, -0.3f) + nature::flowers(6).scaled(0.45f).at(1, 2.3f, 0.2f) +
                       fireBowl(0.28f).at(0.1f, 2.3f, 0.5f),
                   before)
            .untouchable();
    }
}

/// The far shore: a shrine half sunk in the pool, and a fall off the cliff on the right.
void buildFarShore(Scene& scene) {
    scene.decorate(shrine(34, 34) + vines(12, 9, 21).at(-4, 15, -8), Spot(-42, WaterLevel - 3, 124).yawed(18));
    scene.decorate(landforms::cliff(50, 30, 6).at(0, 0, 6) + waterfall(9, 28).at(-6, 28, -4),
                   Spot(56, WaterLevel, 112).yawed(-30));
    scene.decorate(fallenColumn(12, 5).yawed(40), {-24, WaterLevel + 0.4f, 100});
    scene.decorate(column(15).at(-32, 0, 0) + column(11).at(-26, 0, 6), {0, WaterLevel - 1, 104});
    ambience::birds(scene, Spot(0, 70, 140), 60, theme().trim);
}

} // namespace

GladeViews glade(Scene& scene, std::string_view offering, bool tablet) {
    buildLand(scene);
    buildLanterns(scene);
    buildCauseway(scene);
    buildGrave(scene, offering, tablet);
    buildFarShore(scene);

    View& shore = scene.view("camMain", Shore, ShoreLookAt);
    View& lanterns = scene.view("camLanterns", LanternStand, {JettyX - 1, 5, JettyFar - 4});
    View& grave = scene.view("camGrave", GraveStand, Grave + Vec3{0, 3.5f, 0});
    // High over the glade, where its builders would have seen it whole.
    scene.place("Empty", {}, Island + Vec3{0, 30, 0}).untouchable();
    scene.via("Camera", {0, 44, -46}, Grave);
    return {shore, lanterns, grave};
}

} // namespace tolvane::episode2
