#include "levels/episode4/119/Level119.h"
#include "levels/episode4/119/Scene119.h"
#include "scenery/Accent.h"
#include "scenery/Scenery.h"
#include "scenery/episodes/Episode4.h"
#include "scenery/shapes/Glyphs.h"

#include <string>

// The tables of the pistons and the pillars that follow them, which every storey's stairs are made of.
namespace tolvane::temple119 {

using namespace solids;
using namespace episode4;
using L = Level119;

Model pillarModel(float width, float depth) {
    return touchable(box({width, 12, depth - 0.1f}, theme().stone.shaded(0.95f), 0.1f) +
                         box({width - 0.4f, 0.15f, depth - 0.4f}, Moss, 0.05f).at(0, 6.05f, 0),
                     0);
}

Prop& buildPistonTable(Scene& scene, Prop& temple, View& from, const TableFace& face, const Spot& at, Vec3 mark) {
    Prop& base =
        temple.place(face.base, box({8, 6, 5}, theme().stone.shaded(0.85f), 0.15f), temple.local(at.moved(0, 3, 0)));
    base.untouchable();
    // The table's middle rises once the panel is solved, and its slab slides off the four pistons.
    Prop& middle = base.place(face.middle, box({7, 1, 4}, theme().wood.shaded(0.8f), 0.1f), Spot(0, 2.6f, 0));
    middle.slides({0, 0.8f, 0}).untouchable();
    middle.place(face.slab, box({7.2f, 0.5f, 4.2f}, theme().stone, 0.1f), {0, 0.8f, 0})
        .slides({0, 0, 4.6f})
        .untouchable();
    // Seen from the floor, over the table's near edge, and low enough that a handle drawn up rises across the view.
    View& control = base.closeUp(face.camera, {11, 8}, Spot(0, 4.2f, 0).tilted(40));
    from.zoom(face.zoom, mark);
    for (int i = 0; i < 4; ++i) {
        const float x = -2.6f + 1.73f * float(i);
        // Under the slab each handle's cap lies flush with the middle's top.
        Prop& piston = middle.place(numbered(face.piston, i),
                                    touchable(box({1, 1.2f, 1}, theme().stone.shaded(1.1f), 0.1f) +
                                                  box({1.1f, 0.3f, 1.1f}, Accent, 0.1f).at(0, 0.55f, 0),
                                              0.2f),
                                    {x, -0.2f, -0.4f});
        // Each handle keeps under the finger that draws it up.
        piston.from(control).touchShape();
        const Prop* held = &piston;
        piston.moves([held](float value) { return Vec3{0, held->fingerReach(L::PistonGain, value), 0}; });
        middle.decorate(glyphs::pips(i + 1, Gold).scaled(0.5f).laidFlat(), {x, 0.52f, 1.2f});
    }
    scene.view(face.cinema, base.world(Spot(0, 0, -10)).position - Vec3::up * 2, base.world(Spot(0, 4, 0)).position);
    return base;
}

} // namespace tolvane::temple119
