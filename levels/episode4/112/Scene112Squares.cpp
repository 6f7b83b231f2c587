#include "levels/episode4/112/Level112.h"
#include "levels/episode4/112/Scene112.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode4.h"
#include "scenery/shapes/Glyphs.h"

#include <algorithm>

// The left span's three gates, each with a panel of squares on its door: the squares stand in two halves either side of
// a bronze rule, the numbered ones carrying one to four pips, and a marker on a bar above shows which half weighs
// more, resting on the notch in the middle once the two weigh the same.
namespace tolvane::bridge112 {

using namespace solids;
using namespace episode4;
using L = Level112;

namespace {

constexpr float Deck = Layout::Deck, SpanX = Layout::SpanX, NorthZ = Layout::SpanNorthZ;
constexpr float GateHeight = 12, Pitch = 1.5f, SquareSize = 1.05f, Rule = 0.6f;
/// The squares are thin slabs, so that the two that trade places clear their neighbours as soon as they leave them.
constexpr float SquareDepth = 0.1f;

struct Panel {
    const char* gate;
    const char* board;
    const char* prefix;
    int digits;
    int rows;
    const char* slider;
    const char* camera;
    float z; ///< From the span's north end.
};
constexpr Panel Panels[] = {
    {"Gate_bridge_L01", "SquarePanelF", "NumberButtonF_", 1, 2, "NumberSlider_1", "camBridge_L_01", 16},
    {"Gate_bridge_L02", "SquarePanelM", "NumberButtonM_", 2, 3, "NumberSlider_3", "camBridge_L_02", 46},
    {"Gate_bridge_L03", "SquarePanelB", "NumberButtonB_", 2, 4, "NumberSlider_5", "camBridge_L_03", 76},
};

/// Cell k of a panel: the first half's cells fill its left side row by row from the top, the second half's its right.
Vec3 cellAt(int k, int count, int rows) {
    const int half = count / 2, columns = half / rows;
    const int side = k < half ? 0 : 1, within = k % half;
    const float column = float(within % columns), row = float(within / columns);
    const float x =
        (column - float(columns - 1) / 2) * Pitch + (side == 0 ? -1 : 1) * (float(columns) * Pitch / 2 + Rule);
    return {x, (float(rows - 1) / 2 - row) * Pitch, -0.3f};
}

Shape numberOn(int value) {
    return value == 0 ? Shape{} : glyphs::pips(value, props::tileInk()).scaled(0.62f);
}

Model square(int value) {
    const Outline outline = rectangle(SquareSize, SquareSize, SquareSize * 0.08f);
    Model model(plate(outline, SquareDepth, theme().ink, 0.03f) + rim(outline, 0.08f, SquareDepth + 0.02f, Accent) +
                numberOn(value).at(0, 0, -SquareDepth));
    model.touchedByShape = true;
    return model;
}

} // namespace

void buildSquareGates(Scene& scene, View& base) {
    const std::span<const int> values[] = {L::squaresFrontValues, L::squaresMiddleValues, L::squaresBackValues};
    View* views[3]{};
    for (int p = 0; p < 3; ++p) {
        const Panel& panel = Panels[p];
        const int count = int(values[p].size());
        const float z = NorthZ - panel.z;
        const Spot at = onWay(-SpanX, Deck, z);
        // Each gate is as wide as its panel needs, and no narrower than the span.
        const float columnsWidth = float(count / 2 / panel.rows) * Pitch;
        const float gateWidth = std::max(7.0f, 2 * columnsWidth + 2 * Rule + 2);
        scene.decorate(gateway(gateWidth + 1, GateHeight + GateRise + 1), at);
        View& view = scene.view(panel.camera, ahead(-SpanX, Deck, z + 7 + gateWidth / 2), ahead(-SpanX, Deck + 5, z));
        Prop& door = scene.place(panel.gate, plate(gateWidth, GateHeight, 0.6f, theme().wood).at(0, GateHeight / 2),
                                 at.moved(0, 0, 0.3f));
        door.glides({0, GateRise, 0}).untouchable();
        Prop& board =
            door.place(panel.board,
                       plate(2 * columnsWidth + 2 * Rule + 1, float(panel.rows) * Pitch + 1, 0.3f, theme().panel) +
                           plate(0.15f, float(panel.rows) * Pitch + 0.6f, 0.1f, Bronze).at(0, 0, -0.3f),
                       {0, 5, -0.6f});
        board.untouchable();
        for (int k = 0; k < count; ++k)
            board
                .place(numbered(panel.prefix, k, panel.digits), square(values[p][std::size_t(k)]),
                       Spot(cellAt(k, count, panel.rows)))
                // An exchange lifts the squares along their own forward, which must point out of the panel.
                .orient(Vec3::forward, Vec3::back)
                .from(view);
        // The balance: a bar over the panel, its notch in the middle, and a marker that runs from the right end, where
        // the second half holds all, to the left end, where the first does.
        const float barY = float(panel.rows) * Pitch / 2 + 1.2f, travel = columnsWidth + Rule;
        board.decorate(box({2 * travel + 0.6f, 0.25f, 0.2f}, Bronze) +
                           plate(polygon(3, 0.3f), 0.1f, Gold, 0).rolled(180).at(0, 0.45f, -0.1f),
                       {0, barY, -0.3f});
        board.place(panel.slider, box({0.5f, 0.8f, 0.4f}, theme().ink), {travel, barY, -0.5f})
            .slides({-2 * travel, 0, 0})
            .untouchable();
        views[p] = &view;
    }
    base.zoom("BridgeL01");
    for (int p = 0; p < 3; ++p) views[p]->zoom(numbered("BridgeL", p + 2, 2));
}

} // namespace tolvane::bridge112
