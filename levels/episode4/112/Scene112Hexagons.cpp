#include "levels/episode4/112/Level112.h"
#include "levels/episode4/112/Scene112.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode4.h"

#include <cmath>
#include <numbers>

// The right span's three gates, each with a panel of hexagons on its door. Every hexagon carries a bronze mark and has
// a gold notch above it; the panel is right when every mark stands as the notch shows it. Most marks are arrows, which
// stand one way only; the middle panel's fifth hexagon carries three spokes, and the back panel's fourth and seventh a
// bar through the middle, which stand as well turned by a third or by half.
namespace tolvane::bridge112 {

using namespace solids;
using namespace episode4;

namespace {

constexpr float Deck = Layout::Deck, SpanX = Layout::SpanX, NorthZ = Layout::SpanNorthZ;
constexpr float GateHeight = 12, Pitch = 2.4f, RowPitch = 2.9f, Radius = 1.05f, Columns = 4;

struct Panel {
    const char* gate;
    const char* board;
    const char* prefix;
    int digits;
    int count;
    const char* camera;
    float z; ///< From the span's north end.
};
constexpr Panel Panels[] = {
    {"Gate_bridge_R01", "HexPanel01", "HexButtonF_", 1, 4, "camBridge_R_01", 16},
    {"Gate_bridgeR02", "HexPanel02", "HexButtonM_", 1, 8, "camBridge_R_02", 46},
    {"Gate_bridgeR03", "HexPanel03", "HexButtonB_", 2, 12, "camBridge_R_03", 76},
};

/// How many ways round a hexagon's mark looks the same: the sixths by which it may stand off and still be right.
int symmetryOf(int panel, int hexagon) {
    if (panel == 1 && hexagon == 4) return 3;
    if (panel == 2 && (hexagon == 3 || hexagon == 6)) return 2;
    return 1;
}

Shape mark(int ways) {
    const Paint ink = Bronze;
    if (ways == 1)
        return rod({0, -0.5f, -0.55f}, {0, 0.45f, -0.55f}, 0.12f, ink, 6) +
               plate(polygon(3, 0.32f), 0.1f, ink, 0).at(0, 0.55f, -0.4f);
    Shape spokes;
    for (int k = 0; k < ways; ++k) {
        const float angle = float(k) * 2 * std::numbers::pi_v<float> / float(ways);
        spokes += rod({0, 0, -0.55f}, {0.75f * maths::sin(angle), 0.75f * maths::cos(angle), -0.55f}, 0.12f, ink, 6);
    }
    return spokes + disc(0.2f, 0.1f, ink, 12).at(0, 0, -0.4f);
}

} // namespace

void buildHexagonGates(Scene& scene, View& base) {
    View* views[3]{};
    for (int p = 0; p < 3; ++p) {
        const Panel& panel = Panels[p];
        const int rows = panel.count / int(Columns);
        const float z = NorthZ - panel.z, gateWidth = Columns * Pitch + 2;
        const Spot at = onWay(SpanX, Deck, z);
        scene.decorate(gateway(gateWidth + 1, GateHeight + GateRise + 1), at);
        View& view = scene.view(panel.camera, ahead(SpanX, Deck, z + 7 + gateWidth / 2), ahead(SpanX, Deck + 5, z));
        Prop& door = scene.place(panel.gate, plate(gateWidth, GateHeight, 0.6f, theme().wood).at(0, GateHeight / 2),
                                 at.moved(0, 0, 0.3f));
        door.glides({0, GateRise, 0}).untouchable();
        views[p] = &view;
        // The board leans back to face the eye of one who stands before the gate, so that a hexagon turns in the
        // plane in which it is seen.
        const float lean = maths::atan2(View::EyeHeight - 5.5f, 7 + gateWidth / 2);
        const float out = 0.6f + (float(rows) * RowPitch + 0.4f) / 2 * maths::sin(lean);
        Prop& board =
            door.place(panel.board, plate(Columns * Pitch + 0.6f, float(rows) * RowPitch + 0.4f, 0.3f, theme().panel),
                       Spot(0, 5.5f, -out).tilted(lean * 180 / std::numbers::pi_v<float>));
        board.untouchable();
        for (int k = 0; k < panel.count; ++k) {
            const float x = (float(k % int(Columns)) - (Columns - 1) / 2) * Pitch;
            const float y = (float(rows - 1) / 2 - float(k / int(Columns))) * RowPitch - 0.2f;
            board.decorate(plate(polygon(3, 0.22f), 0.1f, Gold, 0), {x, y + Radius + 0.2f, -0.3f});
            // The logic turns a hexagon about its own up, and counts a turn against the clock as positive: its up
            // points away from the viewer.
            board
                .place(numbered(panel.prefix, k, panel.digits),
                       plate(polygon(6, Radius), 0.4f, theme().stone) + rim(polygon(6, Radius), 0.14f, 0.45f, Accent) +
                           mark(symmetryOf(p, k)),
                       Spot(x, y, -0.3f))
                .orient(Vec3::up, Vec3::forward)
                .from(view)
                .touchShape();
        }
    }
    base.zoom("BridgeR01");
    for (int p = 0; p < 3; ++p) views[p]->zoom(numbered("BridgeR", p + 2, 2));
}

} // namespace tolvane::bridge112
