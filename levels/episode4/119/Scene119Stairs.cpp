#include "levels/episode4/119/Level119.h"
#include "levels/episode4/119/Scene119.h"
#include "scenery/Accent.h"
#include "scenery/Reveal.h"
#include "scenery/Scenery.h"
#include "scenery/episodes/Episode4.h"
#include "scenery/shapes/Glyphs.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>

// The tables of the pistons and the pillars that follow them, which every storey's stairs are made of.
namespace tolvane::temple119 {

using namespace solids;
using namespace episode4;
using L = Level119;

Model pillarModel(float width, float depth, int pips) {
    Shape shape = box({width, 12, depth - 0.1f}, theme().stone.shaded(0.95f), 0.1f) +
                  box({width - 0.4f, 0.15f, depth - 0.4f}, Moss, 0.05f).at(0, 6.05f, 0);
    // The pips of the piston that raises it, on its top, where the floor or the step before it is looked over.
    if (pips > 0) shape += glyphs::pips(pips, Gold).scaled(depth * 0.55f).laidFlat().at(0, 6.14f, 0);
    return touchable(shape, 0);
}

Shape gaugeModel(std::span<const float> marks, float width) {
    const float top = marks.back() + 0.15f;
    Shape gauge = box({width, top, 0.22f}, theme().panel, 0.03f).at(0, top / 2, 0);
    // The last notch, all the way up, runs longest; the one at the foot is where the cap stands down.
    for (std::size_t k = 0; k < marks.size(); ++k) {
        const bool last = k + 1 == marks.size();
        gauge += box({last ? width + 0.5f : width + 0.3f, 0.1f, 0.26f}, Gold, 0.01f).at(0, marks[k], 0);
    }
    return gauge;
}

Shape drawnUpSign(Paint paint, int count) {
    Shape sign;
    for (int k = 0; k < count; ++k) sign += glyphs::chevron(paint).at(0, (float(k) - float(count - 1) / 2) * 0.45f);
    return sign;
}

void signDrawnUp(Prop& piston, Element* const& moved, float capTop, float capWidth, float reach, bool beforeCap) {
    // On the cap's top, which is what the close-up sees of it, pointing away, which the view shows as up.
    piston.decorate(drawnUpSign(theme().ink).scaled(capWidth * 0.7f).laidFlat().at(0, capTop + 0.01f, 0));
    // No wider than the cap, so that it never stands over a neighbour's; where the pistons stand close, before it. A
    // tap, which a cap seems to ask for, sees the sign rise from the cap as far as the piston is drawn, as a finger
    // that draws it would: the piston is dragged up, not pressed.
    showOnTap(piston
                  .attach(std::string(piston.name()) + "Way", drawnUpSign(shining(Accent)).scaled(capWidth),
                          beforeCap ? Spot(0, capTop + 0.25f, -capWidth / 2 - 0.3f) : Spot(0, capTop + 0.8f, 0))
                  .untouchable(),
              moved, moved, Vec3::up * reach);
}

Prop& buildPistonTable(Scene& scene, Prop& temple, View& from, const TableFace& face, const Spot& at, Vec3 mark) {
    Prop& base =
        temple.place(face.base, box({8, 6, 5}, theme().stone.shaded(0.85f), 0.15f), temple.local(at.moved(0, 3, 0)));
    base.untouchable();
    // The table's middle rises once the panel is solved, and its lid slides off the four pistons and their gauges.
    Prop& middle = base.place(face.middle, box({7, 1, 4}, theme().wood.shaded(0.8f), 0.1f), Spot(0, 2.6f, 0));
    middle.slides({0, 0.8f, 0}).untouchable();
    // Seen from the floor, over the table's near edge, and low enough that a handle drawn up rises across the view.
    View& control = base.closeUp(face.camera, {11, 8}, Spot(0, 4.2f, 0).tilted(40));
    from.zoom(face.zoom, mark);
    // Down, each cap stands a little proud of the middle's top, so that the pistons show before they are drawn. The
    // pistons and their gauges stand in the middle of the top, clear of its ends: a piston drawn all the way up leans
    // out in the close-up, which looks down on it, and one at the very end would seem to rise past the table's edge.
    constexpr float Pitch = 1.5f, CapTop = 0.78f, GaugeWidth = 0.18f, CapHalf = 0.55f;
    constexpr float Centred = (CapHalf - GaugeWidth / 2 - Pitch / 2) / 2;
    float lidOn = 0;
    for (int i = 0; i < 4; ++i) {
        const float x = Pitch * (float(i) - 1.5f) + Centred;
        // The shaft reaches down into the table far enough that no piston drawn all the way up shows its foot.
        Prop& piston = middle.place(numbered(face.piston, i),
                                    touchable(box({1, 4, 1}, theme().stone.shaded(1.1f), 0.1f).at(0, CapTop - 2.3f, 0) +
                                                  box({1.1f, 0.3f, 1.1f}, Accent, 0.1f).at(0, CapTop - 0.15f, 0),
                                              0.2f),
                                    {x, 0, -0.4f});
        // Each handle keeps under the finger that draws it up.
        piston.from(control).touchShape();
        const Prop* held = &piston;
        piston.moves([held](float value) { return Vec3{0, held->fingerReach(L::PistonGain, value), 0}; });
        signDrawnUp(piston, *face.pistons[std::size_t(i)], CapTop, 1.1f, piston.fingerReach(L::PistonGain, 1));
        // Beside each piston a gauge notched where its cap stands at each quarter of its travel, from down to all the
        // way up, and before it the pips of the pillar of the stairs that it raises, the nearest one pip.
        std::array<float, 5> marks{};
        for (int k = 0; k < 5; ++k)
            marks[std::size_t(k)] = CapTop - 0.5f + piston.fingerReach(L::PistonGain, float(k) / 4);
        middle.decorate(gaugeModel(marks, GaugeWidth), {x + Pitch / 2, 0.5f, -0.4f});
        lidOn = std::max(lidOn, 0.5f + marks.back() + 0.15f);
        middle.decorate(glyphs::pips(i + 1, Gold).scaled(0.8f).laidFlat(), {x, 0.52f, -1.45f});
    }
    // The lid lies on the gauges' tops over the pistons, until the panel is right.
    middle.place(face.slab, box({8, 0.5f, 4.2f}, theme().stone, 0.1f), {0, lidOn + 0.25f, 0})
        .slides({0, 0, 4.6f})
        .untouchable();
    scene.view(face.cinema, base.world(Spot(0, 0, -10)).position - Vec3::up * 2, base.world(Spot(0, 4, 0)).position);
    return base;
}

} // namespace tolvane::temple119
