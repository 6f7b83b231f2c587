#include "levels/episode4/119/Level119.h"
#include "levels/episode4/119/Scene119.h"
#include "scenery/Accent.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode4.h"
#include "scenery/props/Fixtures.h"

// What lies along the way beside the puzzles: the rock over the first note in the Low court and the heap of leaves
// over the islands' third secret leaf beside it, the spear plant of the Mid court whose five petals fall one a tap
// before the little door of the second note opens under it, the pots, and the round maples of the terraces.
namespace tolvane::temple119 {

using namespace solids;
using namespace episode4;
using L = Level119;

void buildFinds(Scene& scene) {
    const View& lowCourt = scene.destination("TempleLowZoom");
    const View& midCourt = scene.destination("TempleMidZoom");
    const View& highCourt = scene.destination("HighEnterZoom");
    const float lowZ = Layout::LowZ, midY = Layout::MidY;

    // The first note lies under a mossy rock in the Low court's far right corner, which rolls off it at a tap. The
    // page's edge shows from under the rock's left side, which is seen past the table of pistons from the court's
    // gate; the rock takes the touches on that edge until it has rolled away.
    const Spot rock = onWay(14.5f, 0, lowZ - 4);
    const Vec3 page{-3.6f, 0.1f, 0.2f};
    scene.place("rockNote1", touchable(mossyRock(7, 0.9f), 0), rock)
        .touch({2.2f, 0.8f, 2.7f}, page)
        .slides({5, 0, 0})
        .from(lowCourt);
    scene.place("note1", props::note(), rock.moved(page.x, page.y, page.z).tilted(90)).from(lowCourt);

    // The leaf heap in the court's far left corner, beyond the panel, keeps the third secret leaf; only a shovel moves
    // it.
    const Spot heap = onWay(-13, 0, lowZ - 7);
    scene.place("heap001", leafLitter(4, 30, 119), heap.moved(0, 0.05f, 0)).untouchable();
    scene
        .place("SSheap", touchable(ball(2.2f, Rust) + leafLitter(2.4f, 20, 7).at(0, 1.6f, 0), 0),
               heap.moved(0, 1.9f, 0))
        .moves([](float value) {
            // The shovel lifts it clear of the litter round it, carries it aside over the leaves and sets it down
            // beyond them, a little deeper in the court's moss.
            constexpr float Lift = 0.7f, Aside = 6.5f, Settled = -0.2f;
            if (value < 0.25f) return Vec3{0, Lift * value / 0.25f, 0};
            if (value < 0.8f) return Vec3{Aside * (value - 0.25f) / 0.55f, Lift, 0};
            return Vec3{Aside, Lift + (Settled - Lift) * (value - 0.8f) / 0.2f, 0};
        })
        .from(lowCourt);
    // The leaf lies flat under the heap, which sits sunk into the litter far enough to hide every lobe of it until it
    // is pushed off into the court.
    scene.place("SSSymbol_3", touchable(leafMark(1.4f, Gold), 0.1f), heap.moved(0, 0.08f, 0).tilted(90))
        .from(lowCourt)
        .item(L::itemKinds[L::Items::LeafSymbol]);
    scene.unseen({"SpadeInventory", "HighStairCtrlZoom"});

    // In the Mid court's far left corner the spear plant stands over a heap of rubble; each tap on the rubble shakes
    // one of its five petals down, and the fifth opens the little door in the terrace's wall under it.
    const Spot plant = onWay(-13.5f, midY, -37);
    Prop& spear = scene.place("spearPlantNote2", cone(6, 0.4f, 0.1f, 7, theme().wood.shaded(0.7f)), plant);
    spear.untouchable();
    for (int p = 0; p < 5; ++p) {
        const float angle = 72.0f * float(p);
        spear
            .place(numbered("petal", p), ball(0.9f, Crimson).scaled({0.4f, 1.4f, 0.9f}),
                   Spot(0, 4.6f + 0.35f * float(p), 0).yawed(angle).moved(0.9f, 0, 0).rolled(-30))
            .slides({0.6f, -4.4f - 0.35f * float(p), 0})
            .untouchable();
    }
    scene
        .place("note2RubbleTarget", touchable(mossyRock(4, 0.35f) + mossyRock(5, 0.25f).at(1.2f, 0, 0.6f), 0.2f),
               plant.moved(0.3f, 0, 0.3f))
        .from(midCourt);
    // The little door bears a page, as the islands mark where a note is kept.
    Prop& noteDoor = scene.place("StairsMidNoteDoor", box({2.2f, 2.8f, 0.4f}, theme().stone.shaded(0.8f), 0.05f),
                                 onWay(-17.9f, midY + 1.4f, -39).yawed(-90));
    noteDoor.decorate(props::noteSign().scaled(1.1f), {0, 0.2f, -0.21f});
    noteDoor.slides({0, 2.8f, 0}).untouchable();
    scene.place("note2", props::note(), onWay(-18.35f, midY + 1.4f, -39).yawed(-90)).from(midCourt);

    // Round maples on the terraces, and the pots along the way.
    scene.place("ForestBall1", maple(4, 0.6f), onWay(-26, midY, -30)).untouchable();
    scene.place("ForestBall2", maple(6, 0.55f), onWay(28, Layout::HighY, Layout::HighZ + 10)).untouchable();
    props::pot(scene, "Pot20", onWay(-8, 0, lowZ + 14)).from(lowCourt);
    props::pot(scene, "Pot21", onWay(8, 0, lowZ + 10)).from(lowCourt);
    props::pot(scene, "Pot30", onWay(4, midY, -21)).from(midCourt);
    props::pot(scene, "Pot31", onWay(10.5f, midY, -45)).from(midCourt);
    props::pot(scene, "Pot32", onWay(15, midY, -45)).from(midCourt);
    props::pot(scene, "Pot40", onWay(6, Layout::HighY + 4, Layout::ChasmZ - 34)).from(highCourt);
}

} // namespace tolvane::temple119
