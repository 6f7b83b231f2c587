#include "levels/episode4/122/Level122.h"
#include "levels/episode4/122/Scene122.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode4.h"
#include "scenery/world/Weathering.h"

// The two great plants north of the seed garden: behind the spear plant on the left a rock keeps the second note, and
// under the right one a heap of leaves keeps the islands' second secret leaf for whoever brings a shovel.
namespace tolvane::garden122 {

using namespace solids;
using namespace episode4;
using L = Level122;

namespace {

constexpr float Cross1Z = Layout::Cross1Z, GardenX = 86;
constexpr float PlantsZ = Cross1Z + 44, LeftX = GardenX + 1, RightX = GardenX - 14;

/// A tall plant of spear-shaped leaves that fan out from its foot, `height` tall.
Shape spearPlant(float height, Color color) {
    Shape shape;
    for (int i = 0; i < 7; ++i) {
        const float lean = -36 + 12 * float(i);
        shape += taperedBlock({0.7f, height * (0.7f + 0.05f * float(i % 3)), 0.2f}, 0.1f,
                              color.shaded(0.8f + 0.05f * float(i)))
                     .rolled(lean)
                     .yawed(float(i) * 25);
    }
    return shape;
}

} // namespace

void buildPlants(Scene& scene, View& cross) {
    View& plants = scene.view("camCrossPlants", ahead(GardenX - 6, 0, Cross1Z + 16), ahead(GardenX - 6, 5, PlantsZ));
    // Past the well, as far round to the right as the crossing looks, toward the plants behind it.
    cross.zoom("zoomCrossPlants", ahead(GardenX + 26, 0, Cross1Z + 14));

    // The spear plant on the left, the rock behind it, and the second note under the rock.
    const Vec3 left = ahead(LeftX, 0, PlantsZ);
    View& leftView = scene.view("camPlantLeft", ahead(LeftX - 2, 0, PlantsZ - 14), left + Vec3{0, 3, 0});
    plants.zoom("zoomPlantLeft", ahead(LeftX - 2, 0, PlantsZ - 10));
    const Spot leftAt = Spot(left).seenFrom(leftView.eye());
    scene.decorate(capped(block({9, 0.8f, 7}, theme().stone.shaded(0.8f)), Moss, -Infinity, 0.9f), leftAt);
    scene.place("SpearPlantNote2", spearPlant(9, Moss.shaded(1.3f)), leftAt.moved(0, 0.8f, -1.5f))
        .swings(-50, Vec3::forward)
        .untouchable();
    scene.place("rockNote2", mossyRock(5, 0.5f), leftAt.moved(1, 0.8f, 1)).glides({3.5f, 0, 0}).untouchable();
    scene.place("note2", props::note(), leftAt.moved(1, 0.9f, 1).tilted(85)).from(leftView).touchShape();
    scene.place("note2Target", {}, leftAt.moved(0.5f, 3, -0.5f)).from(leftView).touch({7, 6, 5});

    // The right plant, with its heap of leaves at its foot, a little pool and a flower on it.
    const Vec3 right = ahead(RightX, 0, PlantsZ);
    View& rightView = scene.view("camPlantRight", ahead(RightX + 2, 0, PlantsZ - 14), right + Vec3{0, 3, 0});
    plants.zoom("zoomPlantRight", ahead(RightX + 2, 0, PlantsZ - 10));
    const Spot rightAt = Spot(right).seenFrom(rightView.eye());
    scene.decorate(spearPlant(11, Crimson), rightAt.moved(0, 0, 3));
    Prop& heap = scene.place("SSheap", roughened(ball(2.9f, Rust, 1).scaled({1, 0.5f, 1}), {0.5f, 0.3f, 0.5f}, 7),
                             rightAt.moved(0, 0, -1));
    heap.glides({0, -2.6f, 0}).untouchable();
    heap.place("SSwater", disc(0.8f, 0.05f, theme().water, 10).tilted(90), {1.6f, 0.8f, -0.6f}).untouchable();
    heap.place("SSflower", rod({0, 0, 0}, {0, 1.4f, 0}, 0.08f, Moss) + ball(0.35f, Gold).at(0, 1.5f),
               {-1.2f, 1.2f, -0.4f})
        .untouchable();
    scene.place("SSSymbol_2", leafMark(1.3f).laidFlat(), rightAt.moved(0, 0.2f, -1))
        .untouchable()
        .item(L::itemKinds[L::Items::LeafSymbol]);
    scene.place("SSplantTarget", {}, rightAt.moved(0, 1, -1)).from(rightView).touch({5, 3, 5});
    // The shovel comes out of a note, and is never seen lying in the garden.
    scene.place("SpadeInventory", spade(), rightAt.moved(0, -20, 0)).untouchable().item(L::itemKinds[L::Items::Shovel]);
}

} // namespace tolvane::garden122
