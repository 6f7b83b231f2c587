#include "levels/episode4/125/Level125.h"
#include "levels/episode4/125/Scene125TempleKit.h"
#include "levels/episode4/125/Scene125Temples.h"
#include "scenery/Accent.h"
#include "scenery/Scenery.h"
#include "scenery/episodes/Episode4.h"
#include "scenery/props/Controls.h"

// The temple of prisms on the second plateau, lacquered crimson: three boards of nine square prisms, each with no pip,
// one, two and three on the four fields of its end, the one at its top being the one that counts. Over each prism the
// board shows in gold the pips that must come to its top, and under the prisms a plate shows the rule: a tap turns a
// prism on by a field, and a prism that showed one or two turns on those as many places away along its row and its
// column as well.
namespace tolvane::volcano125 {

using namespace solids;
using namespace episode4;
using L = Level125;

namespace {

constexpr TempleLook Look{Granite.shaded(0.8f), Lacquer, Color::hex(0x3a3036), Gold, TempleLook::Crown::Hall};

/// Cells of the grid, round the grid's middle, which stands over the board's middle.
constexpr Vec2 Pitch{2.9f, 3.0f};
constexpr float GridY = 1.6f, PrismSize = 2, TargetY = 1.15f, PrismY = -0.3f;
/// The rule plate and the reset button share the row under the grid.
constexpr float FootY = -4.6f;

/// A prism's end: four fields parted by bronze lines from its middle to its corners, field k holding k pips (field 0
/// a ring) k quarter turns back from the top, so that the prism turned on by k quarters shows k pips at its top.
Model prismModel() {
    const float r = PrismSize / 2;
    Shape shape = box({PrismSize, PrismSize, 0.5f}, shining(Lacquer), 0.06f).at(0, 0, -0.25f);
    for (const float corner : {45.0f, 135.0f, 225.0f, 315.0f})
        shape += stroke({{0, 0}, polar(r * 1.3f, corner)}, 0.07f, 0.05f, shining(Bronze)).at(0, 0, -0.5f);
    for (int field = 0; field < 4; ++field) {
        const float toward = -90 * float(field);
        const Vec2 at = polar(r * 0.6f, toward);
        const Shape mark = field == 0 ? glyphs::hollowDot(shining(Gold)).scaled(0.3f)
                                      : glyphs::pips(field, shining(Gold)).scaled(0.5f);
        shape += mark.rolled(toward).at(at.x, at.y, -0.52f);
    }
    shape += rim(rectangle(PrismSize, PrismSize), 0.12f, 0.54f, Accent);
    return touchable(shape);
}

/// The rule: on a little grid, a prism of one pip with a plus on the cells one away, and one of two pips with a plus
/// on the cells two away, each tapped prism rimmed in gold with a plus of its own.
Shape ruleFace() {
    Shape rule = plate(rectangle(6.2f, 2.8f), 0.2f, theme().panel.shaded(0.8f), 0.04f);
    const auto mini = [](int pips, int tapped) {
        Shape grid;
        constexpr float Cell = 0.78f;
        for (int c = 0; c < 9; ++c) {
            const Vec2 at = gridCell(c, 3, 3, {Cell, Cell});
            const int r = c / 3, k = c % 3, tr = tapped / 3, tk = tapped % 3;
            const bool pushed = (r == tr && std::abs(k - tk) == pips) || (k == tk && std::abs(r - tr) == pips);
            if (c == tapped) {
                grid += box({0.66f, 0.66f, 0.08f}, Lacquer, 0.02f).at(at.x, at.y, -0.04f);
                grid += rim(rectangle(0.72f, 0.72f), 0.06f, 0.1f, Gold).at(at.x, at.y, -0.05f);
                grid += glyphs::pips(pips, Gold).scaled(0.3f).at(at.x, at.y, -0.1f);
            } else {
                grid += box({0.66f, 0.66f, 0.06f}, theme().stone.shaded(0.5f), 0.02f).at(at.x, at.y, -0.03f);
                if (pushed) grid += glyphs::sign('+', Gold).scaled(0.42f).at(at.x, at.y, -0.08f);
            }
        }
        return grid;
    };
    rule += mini(1, 4).at(-1.55f, 0, -0.2f);
    rule += mini(2, 0).at(1.55f, 0, -0.2f);
    return rule;
}

/// One board on its face: the back plate, the prisms with their targets, the rule and the reset button.
View& buildBoard(Prop& panel, int number, const Vec2& frameSize, const Spot& centre = {}) {
    const std::string p = std::to_string(number);
    const L::PrismGrid& grid = L::prismGrids[number - 1];
    panel.decorate(props::panel({temple::PanelWidth, temple::PanelHeight}));
    View& close = panel.closeUp("camT2Puzzle" + p, frameSize, centre);
    for (int i = 0; i < 9; ++i) {
        const Vec2 cell = gridCell(i, 3, 3, Pitch) + Vec2{0, GridY};
        // Over the top of each prism, what must come there.
        panel.decorate(
            plate(rectangle(1.5f, 0.7f, 0.15f), 0.08f, theme().panel.shaded(0.4f), 0.02f) +
                glyphs::row(std::vector<Shape>(std::size_t(grid.target[std::size_t(i)]), glyphs::dot(shining(Gold))),
                            1.4f)
                    .scaled(0.4f)
                    .at(0, 0, -0.1f),
            {cell.x, cell.y + TargetY, -0.02f});
        panel.place(numbered("T2P" + p + "Prism_", i), prismModel(), {cell.x, cell.y + PrismY, -0.05f})
            .orient(Vec3::forward, towardsViewer)
            .from(close)
            .touch({PrismSize * 0.96f, PrismSize * 0.96f, 0.6f});
    }
    panel.decorate(ruleFace(), {-1.4f, FootY, -0.02f});
    panel
        .place("T2P" + p + "ResetButton", props::button(0.75f, glyphs::turnArrow(false).scaled(0.7f)),
               {3.6f, FootY, -0.1f})
        .slides({0, 0, 0.3f})
        .from(close)
        .touch(0.1f);
    panel.untouchable();
    return close;
}

} // namespace

void buildTemple2(Scene& scene, View& plateau, const Spot& site) {
    const Temple temple = buildTempleShell(scene, plateau, site, 2, Look);
    buildBoard(scene.place("T2PuzzlePanel1", {}, temple.standFace[0]), 1,
               {temple::PanelWidth + 1, temple::PanelHeight + 1});
    buildBoard(scene.place("T2PuzzlePanel2", {}, temple.standFace[1]), 2,
               {temple::PanelWidth + 1, temple::PanelHeight + 1});
    // The stele comes out of the face with its step, toward the one who looks at it.
    View& third = buildBoard(temple.firstStep.place("T2PuzzlePanel3", {}, temple.steleFace), 3, temple::SteleFrame,
                             Spot(0, -temple::SteleFrameDrop));
    leadUp(scene, temple, third);
    for (int p = 1; p <= 3; ++p) {
        const std::string n = std::to_string(p);
        Element* const& opened = p == 1 ? L::T2Puzzle2Lock : p == 2 ? L::T2Puzzle3Lock : L::Temple2Stairs_00;
        accentSpentOnceOpened(scene, {{"T2P" + n + "ResetButton"}}, opened);
        // A prism that shows three is held there: neither a tap nor a neighbour turns it on until its grid starts
        // over, and its rim goes grey to say so.
        const L::Code& values = L::prismGrids[p - 1].values;
        for (int i = 0; i < 9; ++i)
            accentSpentWhen(scene[numbered("T2P" + n + "Prism_", i)],
                            [&values, &opened, i] { return opened->stamp >= 0 || values[std::size_t(i)] == 3; });
    }
}

} // namespace tolvane::volcano125
