#include "levels/episode5/154/Scene154.h"
#include "scenery/Accent.h"
#include "scenery/Reveal.h"

#include <string>

namespace tolvane {

using namespace solids;
using namespace episode5;
using namespace scene154;

namespace {

constexpr float PanelHeight = 9;

/// A prism seen from the front: a wedge whose point shows the way it faces.
Shape wedge(float size, Paint paint) {
    const float h = size * 0.9f;
    return slab({{-size / 2, -h / 2}, {size / 2, -h / 2}, {0, h / 2}}, 0.6f, paint, 0.06f).tilted(-90).at(0, 0, -0.65f);
}

/// The way a prism faces after so many quarter turns: each turns it a quarter against the clock.
Shape facing(const Shape& shape, int turns) {
    return shape.rolled(-90.0f * float(turns));
}

struct GridLook {
    int number, width;
    float pitch;
    std::vector<std::string> prisms;
    /// Each prism's element, whose value shows whether it is the chosen one.
    std::vector<Element* const*> chosen;
    std::vector<L::Stand> starts;
    /// The quarter turns that each step gives each prism, as the logic has them: one against the clock, three with it.
    std::vector<int> turnsPerStep;
    std::span<const L::Stand> solved;
    std::vector<std::string> hints;
};

Vec3 cellAt(int cell, int width, float pitch) {
    const float middle = float(width - 1) / 2;
    return {(float(cell % width) - middle) * pitch, (middle - float(cell / width)) * pitch, -0.3f};
}

View& buildGrid(Scene& scene, const GridLook& look, const Spot& at, const View& pieces) {
    const std::string n = std::to_string(look.number);
    const float side = float(look.width) * look.pitch;
    Prop& stand = scene.place("B" + n + "Puzzle",
                              taperedBlock({side + 2.6f, PanelHeight + side / 2 + 1.2f, 2.4f}, 0.92f, Sandstone) +
                                  box({side + 3.2f, 0.7f, 3}, SeaGreen, 0.06f).at(0, PanelHeight + side / 2 + 1.2f),
                              at);
    stand.untouchable();
    Prop& panel =
        stand.place("B" + n + "Panel", plate(side + 1.6f, side + 5, 0.3f, theme().panel, 0.05f).at(0, -2.1f, 0.2f),
                    Spot(0, PanelHeight, -1.3f));
    panel.orient(Vec3::up, towardsViewer, Vec3::forward, Vec3::up).untouchable();
    View& close = panel.closeUp("camB" + n, {side + 2.2f, side + 5.6f}, Spot(0, -2.1f, 0));
    for (int cell = 0; cell < look.width * look.width; ++cell)
        panel
            .place(
                "B" + n + "Tile_" + std::to_string(cell),
                plate(look.pitch * 0.9f, look.pitch * 0.9f, 0.1f, theme().ground.shaded(0.85f), 0.02f).at(0, 0, 0.25f),
                Spot(cellAt(cell, look.width, look.pitch)))
            .untouchable();
    // The marks of the cells where the prisms must come to rest, each pointing the way its prism must face.
    const float size = look.pitch * 0.7f;
    for (std::size_t h = 0; h < look.hints.size(); ++h) {
        Shape marks;
        const std::size_t first = look.hints.size() == 1 ? 0 : h;
        const std::size_t last = look.hints.size() == 1 ? look.solved.size() : h + 1;
        for (std::size_t s = first; s < last; ++s) {
            const L::Stand& stand2 = look.solved[s];
            const Vec3 c = cellAt(stand2.cell, look.width, look.pitch);
            marks += facing(rim({{-size * 0.55f, -size * 0.45f}, {size * 0.55f, -size * 0.45f}, {0, size * 0.5f}},
                                0.14f, 0.1f, theme().ink),
                            stand2.turns)
                         .at(c.x, c.y, -0.2f);
        }
        panel.place(look.hints[h], marks, {}).untouchable();
    }
    // Each prism carries on its face the way that it turns at every step, and the chosen one stands in a bright ring
    // on its cell, which goes with it as it walks.
    for (std::size_t p = 0; p < look.prisms.size(); ++p) {
        const bool clockwise = look.turnsPerStep[p] == 3;
        const Shape prismShape =
            wedge(size, Accent) + glyphs::turnArrow(clockwise, Shell).scaled(size * 0.32f).at(0, -size * 0.1f, -1.3f);
        const Shape chosenRing =
            rim(rectangle(look.pitch * 0.86f, look.pitch * 0.86f), 0.16f, 0.2f, shining(Shell)).at(0, 0, 0.05f);
        Prop& prism =
            panel.place(look.prisms[p], prismShape, Spot(cellAt(look.starts[p].cell, look.width, look.pitch)));
        // A tap on the ring, while it shows, is a tap on its prism.
        prism.from(close).touchShape(prismShape + chosenRing);
        growWith(prism.attach(look.prisms[p] + "Chosen", chosenRing), *look.chosen[p], 0.05f, 1);
    }
    // Four arrows under the grid: left, up, down and right.
    const Vec2 pad[] = {{-1, 0}, {0, 1}, {0, -1}, {1, 0}};
    const float padY = -side / 2 - 2.4f;
    for (int k = 0; k < 4; ++k) {
        const Spot spot(pad[k].x * 1.15f, padY + pad[k].y * 1.1f, -0.2f);
        Prop& base = panel.place("B" + n + "ButtonBase_" + std::to_string(k), props::buttonFrame(0.45f), spot);
        base.untouchable();
        const float roll = k == 0 ? -90 : k == 1 ? 0 : k == 2 ? 180 : 90;
        base.place("B" + n + "Button_" + std::to_string(k),
                   props::button(0.45f, glyphs::arrow(Shell).rolled(roll).scaled(0.5f)), Spot(0, 0, -0.05f))
            .from(close);
    }
    (void)pieces;
    return close;
}

} // namespace

void scene154::buildPieces(Scene& scene, View& beach3) {
    View& pieces = scene.view("camPieces", ahead(60, 0, -10), ahead(58, 7, -40));
    beach3.zoom("zoomPieces", ahead(33, 0, -22));
    const Vec3 eye = ahead(60, 0, -10);
    const auto standAt = [&eye](float x, float z) { return onWay(x, 0, z).seenFrom(eye); };
    buildGrid(
        scene,
        {1, 2, 2.6f, {"B1Prism"}, {&L::B1Prism}, {{3, 0}}, L::gridB1().turnsPerMove, L::B1Solved, {"B1PanelHint"}},
        standAt(50, -38), pieces);
    pieces.zoom("zoomB1");
    buildGrid(scene,
              {2,
               3,
               2.3f,
               {"B2Prism_0", "B2Prism_1"},
               {&L::B2Prism_0, &L::B2Prism_1},
               {{3, 3}, {5, 0}},
               L::gridB2().turnsPerMove,
               L::B2Solved,
               {"B2Hint_0", "B2Hint_1"}},
              standAt(60, -40), pieces);
    pieces.zoom("zoomB2");
    buildGrid(scene,
              {3,
               3,
               2.3f,
               {"B3Prism_0", "B3Prism_1", "B3Prism_2"},
               {&L::B3Prism_0, &L::B3Prism_1, &L::B3Prism_2},
               {{0, 2}, {5, 0}, {8, 1}},
               L::gridB3().turnsPerMove,
               L::B3Solved,
               {"B3Hint_0"}},
              standAt(70, -38), pieces);
    pieces.zoom("zoomB3");
    // Before the second and third stand two slabs each, which the grid before them sinks into the sand.
    for (const auto& [name, x, z, side] : {std::tuple{"B2SlabDoorL", 60.0f, -40.0f, -1.0f},
                                           {"B2SlabDoorR", 60.0f, -40.0f, 1.0f},
                                           {"B3SlabDoorL", 70.0f, -38.0f, -1.0f},
                                           {"B3SlabDoorR", 70.0f, -38.0f, 1.0f}}) {
        const Spot front = standAt(x, z);
        scene.place(name, block({4.1f, 14.6f, 0.8f}, Coral), front.moved(side * 2.05f, 0, -1.9f))
            .glides({0, -15, 0})
            .untouchable();
    }
    // The lever waits in a box on a table by the first stand, whose lid the third grid opens.
    const Spot table = standAt(44, -28);
    scene
        .place("Table",
               box({7, 0.6f, 5}, theme().wood, 0.08f).at(0, 5, 0) +
                   box({0.6f, 5, 0.6f}, theme().wood, 0).at(3, 2.5f, 2).withMirror() +
                   box({0.6f, 5, 0.6f}, theme().wood, 0).at(3, 2.5f, -2).withMirror() +
                   rim(rectangle(5.6f, 3.4f), 0.3f, 1.6f, SeaGreen).laidFlat().at(0, 6.9f, 0),
               table)
        .untouchable();
    scene.place("LeverHolderDoor", box({5.8f, 0.3f, 3.6f}, Brass, 0.05f).at(0, 0, 1.8f), table.moved(0, 7, -1.8f))
        .swings(-115, Vec3::right)
        .untouchable();
    scene.place("CannonLeverPickUp", props::handle({2, 0}, {1.2f, 1.2f}).shape, table.moved(0, 6, 0).tilted(90))
        .from(pieces)
        .touch(0.4f)
        .item(L::itemKinds[L::Items::Lever]);
    scene.via("camB1Cinema", ahead(56, 14, -6), standAt(60, -40).moved(0, 8, 0).position);
    scene.via("camB2Cinema", ahead(62, 14, -12), standAt(70, -38).moved(0, 8, 0).position);
}

} // namespace tolvane
