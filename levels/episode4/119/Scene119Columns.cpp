#include "core/ControllerRig.h"
#include "levels/episode4/119/Level119.h"
#include "levels/episode4/119/Scene119.h"
#include "scenery/Accent.h"
#include "scenery/Reveal.h"
#include "scenery/Scenery.h"
#include "scenery/episodes/Episode4.h"
#include "scenery/props/Controls.h"
#include "scenery/shapes/Glyphs.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

// The turntables of button columns: four columns stand sunk in a round granite table, each carrying its buttons in
// two rows on its outer face. Swept round, the table brings each column to the front; drawn up half way by its head a
// column bares its buttons, and once they show its pattern, or the very opposite, it rises the rest of the way and
// stays. A stele beside each table shows every column's pattern in the same rows: a filled dot for a button pressed
// in, a ring for one left out.
namespace tolvane::temple119 {

using namespace solids;
using namespace episode4;

namespace {

// The measures of a table built at its full size; `ColumnsFace::size` scales them all.
constexpr float TableHeight = 2.4f, ColumnDepth = 1.2f;
/// The buttons stand this far apart along a row and down a column's face, in two rows.
constexpr float ButtonPitch = 1.3f, RowPitch = 1.6f;
constexpr int Rows = 2;
/// Wide enough for a fingertip on the squattest screen, where the close-up shows the column smallest.
constexpr float ButtonRadius = 0.5f;
/// At home each column's head stands about this far out of the table, to be taken and drawn up; its buttons lie sunk.
constexpr float Head = 1.1f;
/// How far a drag of one pointer unit draws a column out, as the logic has it.
constexpr float ColumnGain = 0.3f;

struct ColumnShape {
    int perRow;
    float width, height, radius, tableRadius;
};

/// At the full size, times `size`.
ColumnShape columnShape(int buttons, float size) {
    const int perRow = buttons / Rows;
    const float width = float(perRow) * ButtonPitch + 0.4f, half = width / 2;
    // Set a quarter turn apart, the columns' slabs clear each other once they stand further out than half their width.
    const float radius = std::max(2.9f, half + ColumnDepth / 2 + 0.3f);
    const float corner = std::sqrt((radius + ColumnDepth / 2) * (radius + ColumnDepth / 2) + half * half);
    return {perRow, width * size, (float(Rows) * RowPitch + 1.6f) * size, radius * size, (corner + 0.5f) * size};
}

/// A stele of the columns' patterns: a block of dots a column, two rows as on the column, under the column's sign
/// where it has one, else its pips; the four blocks stand two over two.
Shape patternStele(const ColumnsFace& face) {
    const int perColumn = int(face.pattern.size()) / 4, perRow = perColumn / Rows;
    const float pitch = perRow > 2 ? 1.1f : 1.0f, block = float(perRow) * pitch + 1.1f,
                blockHeight = float(Rows) * pitch + 2.75f;
    const float width = 2 * block + 0.6f, height = 2 * blockHeight + 0.6f;
    Shape figure = plate(rectangle(width, height), 0.2f, theme().panel, 0.04f);
    for (int c = 0; c < 4; ++c) {
        const float x = (float(c % 2) - 0.5f) * block, top = height / 2 - 0.5f - float(c / 2) * blockHeight;
        // Each block is framed in timber as a column's face is, its sign over its rows of dots as over the buttons.
        const float frameHeight = blockHeight - 0.3f;
        figure += rim(rectangle(block - 0.3f, frameHeight), 0.12f, 0.06f, theme().wood.shaded(1.1f))
                      .at(x, top + 0.15f - frameHeight / 2, -0.22f);
        if (face.signs)
            figure += glyphs::symbol(face.signs[c], Gold).scaled(1.1f).at(x, top - 0.8f, -0.25f);
        else
            figure += glyphs::pips(c + 1, Gold).scaled(1.6f).at(x, top - 0.85f, -0.25f);
        for (int b = 0; b < perColumn; ++b) {
            const bool in = face.pattern[std::size_t(c * perColumn + b)] == 1;
            const Shape dot = in ? glyphs::dot(theme().ink) : glyphs::hollowDot(theme().ink);
            const float dx = (float(b % perRow) - float(perRow - 1) / 2) * pitch;
            figure += dot.scaled(0.95f).at(x + dx, top - 2.2f - pitch * float(b / perRow), -0.25f);
        }
    }
    return stele(width + 1, height + 4) + figure.at(0, 2 + height / 2, -0.8f);
}

/// A button of the columns, built at `size` of its full size, depth and all, so that it stays inside the drum while
/// its column is sunk.
Model scaledButton(float size) {
    Model button = props::button(ButtonRadius);
    button.shape = std::move(button.shape).scaled(size);
    button.touchBox.reset();
    return button;
}

/// Chevrons either way, left and right: what a swipe across turns.
Shape swipeSign(Paint paint) {
    const Shape chevron = glyphs::chevron(paint).rolled(90);
    return chevron.at(0.35f, 0) + chevron.rolled(180).at(-0.35f, 0);
}

} // namespace

View& buildColumns(Scene& scene, View& from, const ColumnsFace& face, const Spot& at, const Spot& stele,
                   std::optional<Vec3> mark) {
    const int perColumn = int(face.pattern.size()) / 4;
    const float size = face.size;
    const ColumnShape shape = columnShape(perColumn, size);
    const float height = shape.height, tableHeight = TableHeight * size, head = Head * size;
    const float columnDepth = ColumnDepth * size, buttonPitch = ButtonPitch * size, rowPitch = RowPitch * size;
    // The table's drum goes down into the floor as far as the columns sunk in it reach, so that no column's foot
    // shows under it where the floor ends.
    const float below = height - head - tableHeight + 0.3f * size;
    // The table turns about its height; its value grows as it is swept to the right.
    Prop& table = scene.place(
        face.table,
        lathe(32, {{0, -below}, {shape.tableRadius, -below}, {shape.tableRadius, tableHeight}, {0, tableHeight}},
              theme().stone.shaded(0.9f)) +
            ring(shape.tableRadius - 0.4f * size, shape.tableRadius, 0.1f * size, Accent, 32)
                .laidFlat()
                .at(0, tableHeight + 0.05f * size, 0),
        at);
    // Touched just where it is seen, so that neither the table nor a column takes what the other shows, nor the table
    // what stands beside it.
    table.orient(Vec3::back, Vec3::up).touchShape();
    // The drum goes round by a swipe across it: chevrons either way on its top between the columns, one pair of which
    // always faces the viewer, and a tap on it, which turns nothing, beats bigger ones before it. They keep inside its
    // rim, which the Mid table's collar slides down round.
    for (int k = 0; k < 4; ++k) {
        const float angle = 45 + 90.0f * float(k);
        const Vec2 outward = onCircle(shape.tableRadius - 1.15f * size, angle);
        const Spot top = Spot(outward.x, tableHeight + 0.02f * size, -outward.y).yawed(-angle);
        table.decorate(swipeSign(Gold).scaled(0.9f * size).laidFlat(), top);
        if (face.wayBehind)
            table.decorate(glyphs::triangle(Gold).scaled(0.6f * size).laidFlat(), top.moved(0, 0, -0.7f * size));
    }
    showOnTap(scene
                  .attach(std::string(face.table) + "Way", swipeSign(shining(Accent)).scaled(1.6f * size),
                          table.world(Spot(0, tableHeight + 0.9f * size, -shape.tableRadius - 0.4f * size)))
                  .untouchable(),
              *face.turntable);
    // The close-up stands as far off as lets a column drawn half way out keep its head under the finger and bare its
    // buttons: the further off, the more of the table a pointer unit spans. So the smaller the table is built, the
    // nearer its close-up stands.
    const float sunk = height - head, distance = 2 * ColumnGain * sunk / worldUnitsPerPointerUnit(1);
    const Spot front(0, tableHeight + height / 2, -shape.radius);
    View& close = table.closeUp(face.camera, {0.9f * distance, height + tableHeight + head + size}, front);
    if (mark)
        from.zoom(face.zoom, *mark);
    else
        from.zoom(face.zoom);
    const float travel = table.fingerTravel(ColumnGain, front);
    const float drawn = travel / 2, headOut = height - drawn;
    for (int c = 0; c < 4; ++c) {
        // Column c stands a quarter turn on from the one before, its buttons facing out.
        const float angle = 90.0f * float(c);
        const Vec2 outward = onCircle(1, angle);
        const Spot spot =
            Spot(outward.x * shape.radius, tableHeight + headOut - height, -outward.y * shape.radius).yawed(-angle);
        Prop& column = table.place(
            numbered(face.column, c),
            box({shape.width, height, columnDepth}, theme().wood.shaded(0.8f), 0.1f * size) +
                box({shape.width + 0.1f * size, 0.3f * size, columnDepth + 0.1f * size}, Accent, 0.05f * size)
                    .at(0, height / 2 - 0.13f * size, 0),
            spot.moved(0, height / 2, 0));
        // Touched just where it is seen, and by the bronze head on top too, which is what the finger takes to draw
        // the column up.
        const Shape cap = box({0.6f, 0.3f, 0.6f}, Bronze, 0.05f).scaled(size);
        column.touchShape();
        column.touchShape(cap.at(0, height / 2 + 0.2f * size, 0));
        // Half way it stands clear of the table with all its buttons, as far as the finger drew it; the rest of the way
        // it rises a little more, done.
        column
            .moves([travel, drawn, size](float value) {
                return Vec3{0, value <= 0.5f ? travel * value : drawn + 1.2f * size * (value - 0.5f) * 2, 0};
            })
            .from(close);
        // The column's sign, or its pips, stands on its face over its buttons, as the stele shows it over its dots.
        const Spot mark(0, height / 2 - 0.75f * size, -columnDepth / 2 - 0.06f * size);
        if (face.signs)
            column.place(numbered(face.sign, c), glyphs::symbol(face.signs[c], Gold).scaled(0.8f * size), mark)
                .untouchable();
        else
            column.decorate(glyphs::pips(c + 1, Gold).scaled(0.6f * size), mark);
        column.place(numbered(face.target, c), cap, {0, height / 2 + 0.2f * size, 0}).untouchable();
        // Drawn up, never pressed: chevrons up on either side of the sign, and a tap on the column, which moves
        // nothing, beats bigger ones over its head.
        for (const float side : {-1.0f, 1.0f})
            column.decorate(
                drawnUpSign(Gold).scaled(0.5f * size),
                {side * (shape.width / 2 - 0.45f * size), height / 2 - 0.75f * size, -columnDepth / 2 - 0.06f * size});
        showOnTap(column
                      .attach(std::string(column.name()) + "Way", drawnUpSign(shining(Accent)).scaled(1.4f * size),
                              Spot(0, height / 2 + 1.3f * size, -columnDepth / 2))
                      .untouchable(),
                  *face.columns[std::size_t(c)]);
        // So are the stone plates of its buttons, which stand out of its face.
        Shape plates;
        for (int b = 0; b < perColumn; ++b) {
            const int number = c * perColumn + b;
            const float x = (float(b % shape.perRow) - float(shape.perRow - 1) / 2) * buttonPitch;
            const float y = height / 2 - 2 * size - rowPitch * float(b / shape.perRow);
            const Shape plate = box({1.2f, 1.3f, 0.2f}, theme().stone, 0.04f).scaled(size);
            const float z = -columnDepth / 2 - 0.1f * size;
            Prop& base = column.place(face.buttonBaseName(number), plate, {x, y, z});
            base.untouchable();
            plates += plate.at(x, y, z);
            // Just its round face, so that the column's wood round it still takes the drag that draws the column.
            touchedAsDrawn(base.place(face.buttonName(number), scaledButton(size), Spot(0, 0, -0.1f * size)))
                .slides({0, 0, 0.25f * size})
                .from(close);
        }
        column.touchShape(plates);
    }
    scene.decorate(patternStele(face).scaled(size), stele);
    return close;
}

} // namespace tolvane::temple119
