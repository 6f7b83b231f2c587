#include "levels/episode4/130/Level130.h"
#include "scenery/Scenery.h"
#include "scenery/episodes/Episode4.h"
#include "scenery/world/Weathering.h"

// The islet of the menu's portal, where the islands' three hidden leaves are laid. The step before the ring has risen
// out of its footing, and carries the three leaves in their slots and the button that they uncovered. Nothing here
// answers a touch: it is the secret as the player would find it, once every leaf is home.
namespace tolvane {
namespace {

using namespace solids;
using episode4::Bronze, episode4::Crimson, episode4::Gold, episode4::Moss, episode4::Rust;

constexpr float Shore = 1.5f;
constexpr Spot RingAt{0, Shore, 20};
constexpr Vec3 StepSize{11, 3, 4};
/// The step stands before the ring's dais, risen half its height out of its footing.
constexpr Spot StepAt{0, Shore + 0.2f, 5};

/// The leaf of the islands, as the slots are cut for it and as each leaf lies in its slot.
const solids::Outline LeafOutline{{0, -1}, {-0.55f, -0.2f}, {-0.4f, 0.45f}, {0, 1}, {0.4f, 0.45f}, {0.55f, -0.2f}};

void buildIslet(Scene& scene) {
    Terrain land = episode4::ground({0, 10}, 140, 30);
    land.pad({0, Shore, 12}, 40, 34).path({{0, Shore, -30}, {0, Shore, 0}});
    scene.decorate(episode4::dress(land, 20));
    scene.place("Plane", landforms::water(1400, 300), {0, -3, 200}).untouchable();
    episode4::sky(scene, north, -4, 30);
    for (const Vec3 at : {Vec3{-26, Shore, 26}, {28, Shore, 30}, {-34, Shore, 4}})
        scene.decorate(episode4::maple(int(at.x) & 3, 0.8f), Spot(at).yawed(at.x * 3));
    scene.decorate(episode4::leafLitter(14, 60, 3), Spot(0, Shore + 0.05f, 6));
    scene.emit(episode4::fallingLeaves(40), {0, 30, 20});
}

/// The step with its three slots, a leaf in each, and the button in its socket between them.
void buildStep(Scene& scene) {
    scene
        .place("portalStep", block({StepSize.x + 2, 1.4f, StepSize.z + 2}, theme().stone.shaded(0.8f)),
               StepAt.moved(0, -1.4f, 0))
        .untouchable();
    Prop& step = scene.place("portalStepMover", block(StepSize, theme().stone), StepAt);
    step.untouchable();
    const Color leaves[] = {Crimson, Gold, Rust};
    for (int i = 0; i < 3; ++i) {
        const Spot slot{2.8f * float(i - 1), StepSize.y / 2, -StepSize.z / 2 - 0.05f};
        const std::string number = std::to_string(i + 1);
        step.place("SSSlot_" + number, plate(LeafOutline, 0.1f, theme().panel, 0).scaled(1.25f).rolled(30), slot)
            .untouchable();
        step.place("SSSymbol_" + number, plate(LeafOutline, 0.12f, shining(leaves[i]), 0).rolled(30),
                   slot.moved(0, 0, -0.08f))
            .untouchable();
    }
    step.place("SupaSecretButton", disc(1.1f, 0.8f, shining(Bronze)) + ring(1.1f, 1.5f, 0.6f, theme().panel),
               Spot(0, StepSize.y + 0.3f, 0).tilted(90))
        .untouchable();
}

void buildPortal(Scene& scene, View& view) {
    Prop& gate = episode4::portal(view, RingAt);
    gate.untouchable();
    scene["portalKeyTarget"].untouchable();
    scene["portalKeyPlaced"].untouchable();
    scene["portalEnergy"].untouchable();
    // The mark on the way up that the first teleport of the islands would have led from.
    scene.place("FirstTeleportZoom", ring(1.4f, 1.9f, 0.2f, Moss).laidFlat(), Spot(-6, Shore + 0.1f, 0)).untouchable();
}

} // namespace

template <>
void buildLevelScene<130>() {
    Scene scene(130, Level130::bindings, episode4::isles);
    buildIslet(scene);
    buildStep(scene);
    View& view = scene.view("camMain", {0, Shore, -22}, {0, Shore + 8, 12});
    buildPortal(scene, view);
    scene.finish();
}

} // namespace tolvane
