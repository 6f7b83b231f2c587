#include "levels/episode4/119/Level119.h"
#include "levels/episode4/119/Scene119.h"
#include "scenery/Accent.h"
#include "scenery/Scenery.h"
#include "scenery/episodes/Episode4.h"
#include "scenery/props/Controls.h"
#include "scenery/shapes/Glyphs.h"

#include <optional>
#include <string>

// The turntables of button columns: four columns stand sunk in a round granite table, each carrying a row of buttons on
// its outer face. Swept round, the table brings each column to the front; drawn up half way a column bares its
// buttons, and once they show its pattern, or the very opposite, it rises the rest of the way and stays. A stele
// beside each table shows every column's pattern: a filled dot for a button pressed in, a ring for one left out.
namespace tolvane::temple119 {

using namespace solids;
using namespace episode4;

namespace {

constexpr float TableRadius = 4.6f, TableHeight = 2.4f, ColumnRadius = 2.9f, ColumnWidth = 1.9f;
/// The buttons stand this far apart down a column's face.
constexpr float ButtonPitch = 1.25f;
/// At home each column's head stands this far out of the table, to be taken and drawn up; its buttons lie sunk.
constexpr float Head = 1.1f;

float columnHeight(int buttons) {
    return float(buttons) * ButtonPitch + 0.8f;
}

/// A stele of the columns' patterns: a row of dots a column, under the column's sign where it has one.
Shape patternStele(const ColumnsFace& face) {
    const int perColumn = int(face.pattern.size()) / 4;
    const float height = float(perColumn) * 1.1f + 3.4f;
    Shape figure = plate(rectangle(7.4f, height), 0.2f, theme().panel, 0.04f);
    for (int c = 0; c < 4; ++c) {
        const float x = -2.7f + 1.8f * float(c);
        if (face.signs)
            figure += glyphs::symbol(face.signs[c], Gold).scaled(0.9f).at(x, height / 2 - 1, -0.25f);
        else
            figure += glyphs::pips(c + 1, Gold).scaled(0.7f).at(x, height / 2 - 1, -0.25f);
        for (int b = 0; b < perColumn; ++b) {
            const bool in = face.pattern[std::size_t(c * perColumn + b)] == 1;
            const Shape dot = in ? glyphs::dot(theme().ink) : glyphs::hollowDot(theme().ink);
            figure += dot.scaled(0.7f).at(x, height / 2 - 2.3f - 1.1f * float(b), -0.25f);
        }
    }
    return stele(8.4f, height + 4) + figure.at(0, 2 + height / 2, -0.8f);
}

} // namespace

View& buildColumns(Scene& scene, View& from, const ColumnsFace& face, const Spot& at, const Spot& stele,
                   std::optional<Vec3> mark) {
    const int perColumn = int(face.pattern.size()) / 4;
    const float height = columnHeight(perColumn);
    // The table turns about its height; its value grows as it is swept to the right.
    Prop& table = scene.place(
        face.table,
        touchable(lathe(32, {{0, 0}, {TableRadius, 0}, {TableRadius, TableHeight}, {0, TableHeight}},
                        theme().stone.shaded(0.9f)) +
                      ring(TableRadius - 0.4f, TableRadius, 0.1f, Accent, 32).laidFlat().at(0, TableHeight + 0.05f, 0),
                  0.1f),
        at);
    table.orient(Vec3::back, Vec3::up);
    View& close = table.closeUp(face.camera, {11, height + TableHeight + Head + 1},
                                Spot(0, TableHeight + height / 2, -ColumnRadius));
    if (mark)
        from.zoom(face.zoom, *mark);
    else
        from.zoom(face.zoom);
    for (int c = 0; c < 4; ++c) {
        // Column c stands a quarter turn on from the one before, its buttons facing out.
        const float angle = 90.0f * float(c);
        const Vec2 outward = onCircle(1, angle);
        const Spot spot =
            Spot(outward.x * ColumnRadius, TableHeight + Head - height, -outward.y * ColumnRadius).yawed(-angle);
        Prop& column = table.place(
            numbered(face.column, c),
            touchable(
                box({ColumnWidth, height, ColumnWidth}, theme().wood.shaded(0.8f), 0.1f) +
                    box({ColumnWidth + 0.1f, 0.3f, ColumnWidth + 0.1f}, Accent, 0.05f).at(0, height / 2 - 0.15f, 0),
                0.1f),
            spot.moved(0, height / 2, 0));
        // Half way it stands clear of the table with all its buttons; the rest of the way it rises a little more,
        // done.
        column
            .moves([height](float value) {
                return Vec3{0, value <= 0.5f ? 2 * height * value : height + 1.2f * (value - 0.5f) * 2, 0};
            })
            .from(close);
        if (face.signs)
            column
                .place(numbered(face.sign, c), glyphs::symbol(face.signs[c], Gold).scaled(1.1f).laidFlat(),
                       {0, height / 2 + 0.05f, 0})
                .untouchable();
        column.place(numbered(face.target, c), box({0.6f, 0.3f, 0.6f}, Bronze, 0.05f), {0, height / 2 + 0.2f, 0.5f})
            .untouchable();
        for (int b = 0; b < perColumn; ++b) {
            const int number = c * perColumn + b;
            const float y = height / 2 - 1.2f - ButtonPitch * float(b);
            Prop& base = column.place(face.buttonBaseName(number), box({1.2f, 1, 0.2f}, theme().stone, 0.04f),
                                      {0, y, -ColumnWidth / 2 - 0.1f});
            base.untouchable();
            base.place(face.buttonName(number), props::button(0.42f), Spot(0, 0, -0.1f))
                .slides({0, 0, 0.25f})
                .from(close);
        }
    }
    scene.decorate(patternStele(face), stele);
    return close;
}

} // namespace tolvane::temple119
