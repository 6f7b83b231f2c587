#include "levels/episode4/127/Level127.h"
#include "levels/episode4/127/Scene127.h"
#include "scenery/Accent.h"
#include "scenery/Scenery.h"
#include "scenery/episodes/Episode4.h"

#include <string>
#include <utility>

// The balances: a beam of dark timber on a granite post, a pan hung from either end, and in front of them four bronze
// cradles for the weights, each weight marked with its load in gold pips. A tap on a cradle or a pan picks the weight
// that lies there, and a second puts it where the tap lands; the beam leans with the loads.
namespace tolvane::houses127 {

using namespace solids;
using namespace episode4;
using L = Level127;

namespace {

/// How far the beam leans either way from level, for the largest difference of the loads.
constexpr float Lean = 18;
constexpr float BeamY = 6.4f, BeamHalf = 4.2f, PanDrop = 3.2f;
/// The beam stands this far behind the cradles' row, so that a pan that comes down passes behind the weights there.
constexpr float BeamZ = 1.3f;
/// A pan's four places lie in two rows, the first two weights side by side before its chains and the next two behind
/// them, each a drum's width apart, so that no two weights on a pan touch, nor its rim or its chains.
constexpr float PlaceX = 0.75f, PlaceZ = 0.42f;
/// A weight stands on the pan's dish, not in it.
constexpr float PanTop = 0.26f;

/// A weight: a bronze drum, larger the heavier, with its load in gold pips on its face.
Shape weightShape(int load) {
    const float radius = 0.5f + 0.06f * float(load);
    return disc(radius, 0.7f, Bronze, 14).at(0, radius, 0.35f) +
           glyphs::pips(load, shining(Gold)).scaled(0.6f).at(0, radius, -0.37f);
}

/// A pan on three chains, its dish `PanDrop` under the hook.
Shape panShape() {
    Shape shape = disc(1.9f, 0.25f, Bronze, 18).tilted(90).at(0, -PanDrop, 0) +
                  ring(1.7f, 1.95f, 0.35f, Accent, 18).tilted(90).at(0, -PanDrop + 0.05f, 0);
    for (const float x : {-1.6f, 1.6f}) shape += rod({0, 0, 0}, {x, -PanDrop, 0}, 0.05f, theme().trim);
    return shape;
}

} // namespace

void layBalance(Prop& balance, int number, View& view) {
    const L::Balance& scale = L::balances[number - 1];
    const std::string b = "B" + std::to_string(number);
    // The post and the table that carries the cradles.
    balance.decorate(block({10, 1.2f, 4}, theme().stone) +
                     block({0.8f, BeamY, 0.8f}, theme().stone.shaded(0.9f)).at(0, 1.2f, BeamZ));
    // The beam leans from `-Lean` to `Lean` as its value runs from 0 to 1; the second balance's the other way.
    const float lean = scale.reversed ? -Lean : Lean;
    Prop& beam = balance.place(b + "lever", box({2 * BeamHalf + 0.6f, 0.5f, 0.5f}, theme().trim, 0.05f),
                               Spot(0, BeamY, BeamZ).rolled(-lean));
    beam.swings(2 * lean, towardsViewer).untouchable();
    for (const auto& [side, x] : {std::pair{"left", -BeamHalf}, std::pair{"right", BeamHalf}}) {
        // The pans hang level, turning back against the beam.
        Prop& pan = beam.place(b + side, panShape(), Spot(x, 0, 0).rolled(lean));
        pan.swings(-2 * lean, towardsViewer).untouchable();
        const std::string placed = b + "weightPlaced" + (std::string_view(side) == "left" ? "1_" : "2_");
        for (int k = 0; k < L::PanPlaces; ++k)
            pan.place(placed + std::to_string(k), {},
                      {k % 2 == 0 ? -PlaceX : PlaceX, -PanDrop + PanTop, k < 2 ? -PlaceZ : PlaceZ})
                .untouchable();
        pan.place(b + side + "Col", {}, {0, -PanDrop + 0.6f, 0}).from(view).touch({4.2f, 2.2f, 4.2f});
    }
    // Under each pan the table shows in gold pips the load that the pan must carry, half of all: on its front, and on
    // a low tablet standing on it under the pan, where a view from above the table sees them too. The tablet stands
    // lower than the pan comes down.
    for (const float x : {-BeamHalf, BeamHalf}) {
        balance.decorate(glyphs::pips(scale.maxSum / 2, shining(Gold)).scaled(0.75f), {x, 0.6f, -2.05f});
        balance.decorate(block({2, 0.6f, 0.3f}, theme().stone.shaded(1.1f)) +
                             glyphs::pips(scale.maxSum / 2, shining(Gold)).scaled(0.6f).at(0, 0.3f, -0.17f),
                         {x, 1.2f, 0.6f});
    }
    // The second balance's right pan carries a granite block of two loads, fixed to it at the back on the right, the
    // place that its three weights never reach.
    if (scale.fixedRightLoad > 0)
        balance.scene()[b + "right"].decorate(
            block({1.2f, 1.1f, 0.6f}, theme().stone) +
                glyphs::pips(scale.fixedRightLoad, Gold).scaled(0.5f).at(0, 0.55f, -0.32f),
            {0.85f, -PanDrop + PanTop, PlaceZ + 0.03f});
    for (int place = 0; place < L::StoragePlaces; ++place) {
        const Spot cradle{(float(place) - 1.5f) * 1.9f, 1.2f, -1.2f};
        balance.decorate(ring(0.5f, 0.75f, 0.2f, Accent, 14).tilted(90).at(0, 0.05f, 0), cradle);
        balance.place(b + "weightPosition" + std::to_string(place), {}, cradle).from(view).touch({1.6f, 1.8f, 1.6f});
    }
    // The logic's lists are filled only once the level starts; the table of loads is there already.
    for (std::size_t weight = 0; weight < scale.values.size(); ++weight)
        balance
            .place(b + "weight" + std::to_string(weight + 1), weightShape(scale.values[weight]),
                   {(float(weight) - 1.5f) * 1.9f, 1.2f, -1.2f})
            .untouchable();
}

} // namespace tolvane::houses127
