#include "engine/math/Functions.h"
#include "levels/episode6/184/Scene184.h"
#include "scenery/Reveal.h"

#include <algorithm>

// The boards of weighted tiles, the path panels, and the kiosks that hold them.
namespace tolvane::scene184 {
namespace {

using namespace solids;
using Board = Level184::Board;

/// At this unit, tiles that change places just clear those that stay.
constexpr float PanelUnit = 36;
constexpr float SignGap = 1.25f;

/// A board's slots lie in a grid, with room for a sign between one group and the next.
struct Layout {
    std::string_view name;
    const Board& board;
    int columns, rows;
    int groupColumns, groupRows;
    float tile;
    bool showsCorners = false; ///< Its weights are counted in corners instead of pips.

    Vec2 pitch() const { return {tile + (groupColumns > 1 ? 0.2f : 0), tile + (groupRows > 1 ? 0.2f : 0)}; }
    Vec2 groupSize() const { return {pitch().x * float(groupColumns), pitch().y * float(groupRows)}; }
    Vec2 gap() const { return Vec2{1, 1} * (groupColumns * groupRows > 1 ? SignGap + 0.4f : SignGap); }

    Vec2 cell(int index) const {
        const int column = index % columns, row = index / columns;
        const int across = columns / groupColumns, down = rows / groupRows;
        return gridCell(index, columns, rows, pitch()) +
               gridCell(row / groupRows * across + column / groupColumns, across, down, gap());
    }
    /// Slots count along the rows, but down each pair where the groups are upright pairs.
    Vec2 place(int slot) const {
        const bool inPairs = groupRows > groupColumns;
        return cell(inPairs ? slot / 4 * 4 + slot % 2 * 2 + slot / 2 % 2 : slot);
    }
    Vec2 centreOf(int group) const {
        Vec2 sum;
        for (int i = 0; i < columns * rows; ++i)
            if (board.groupOfSlot[i] == group) sum += place(i);
        return sum / float(groupColumns * groupRows);
    }
};

const Layout Layouts[] = {
    {"I1", Level184::I1Board, 4, 1, 1, 1, 1.6f},       {"I2", Level184::I2Board, 4, 2, 1, 1, 1.6f},
    {"I3", Level184::I3Board, 2, 2, 1, 1, 2.4f, true}, {"A1", Level184::A1Board, 2, 2, 1, 1, 2.4f},
    {"A2", Level184::A2Board, 2, 4, 1, 2, 2},          {"A3", Level184::A3Board, 4, 4, 2, 2, 1.7f},
};

const Layout& layoutOf(std::string_view name) {
    return *std::ranges::find(Layouts, name, &Layout::name);
}

/// Only the faces that look at the viewer, for what is too thin to show its sides.
Shape frontOf(const Shape& shape) {
    Shape front;
    for (const Shape::Triangle& face : shape.triangles()) {
        const auto& [a, b, c] = face.corners;
        if (normalized(cross(b - a, c - a)).z < -0.5f) front.add(face);
    }
    return front;
}

Model weightTile(const Layout& layout, int weight) {
    const Outline outline = rectangle(layout.tile, layout.tile, layout.tile * 0.08f);
    if (weight == 0) return touchable(plate(outline, 0.05f, Soot, 0) + rim(outline, 0.06f, 0.08f, Accent));
    Shape face = frontOf(glyphs::pips(weight, props::tileInk())).scaled(layout.tile * 0.75f);
    if (layout.showsCorners) {
        const Outline corners = polygon(weight, layout.tile * 0.31f);
        face = plate(corners, 0.03f, Maple, 0);
        for (Vec2 corner : corners) face += disc(0.16f, 0.06f, props::tileInk(), 10).at(Spot(corner));
    }
    return props::tile(outline, face);
}

/// Between two groups, with its point towards the lighter.
Shape lessThan(Vec2 lighter, Vec2 heavier) {
    const Vec2 way = lighter - heavier;
    return stroke({{-0.42f, -0.28f}, {0, 0.26f}, {0.42f, -0.28f}}, 0.17f, 0.06f, shining(Energy))
        .rolled(degrees(maths::atan2(way.x, way.y)))
        .at(Spot((lighter + heavier) / 2));
}

/// The outline of a group, and the plus that adds up its tiles.
Shape groupMark(const Layout& layout) {
    const Vec2 size = layout.groupSize() + Vec2{0.5f, 0.5f};
    const Shape plus = disc(0.3f, 0.34f, theme().panel, 12) + glyphs::sign('+').scaled(0.5f).at(0, 0, -0.34f);
    return rim(rectangle(size.x, size.y, 0.25f), 0.09f, 0.05f, theme().ink) + plus;
}

/// One pip is less than three: the key to every board's signs.
Shape legend() {
    const auto sample = [](int pips) {
        return rim(rectangle(1, 1, 0.1f), 0.05f, 0.04f, theme().ink) + glyphs::pips(pips).scaled(0.7f);
    };
    return sample(1).at(-1.2f, 0) + lessThan({-1, 0}, {1, 0}).scaled(0.8f) + sample(3).at(1.2f, 0);
}

constexpr float CellPitch = 2.1f, Margin = 1.1f, Header = 3;

Shape chequeredFlag() {
    Shape flag = plate(0.08f, 1.2f, 0.05f, theme().ink, 0).at(-0.45f, -0.25f);
    for (int i = 0; i < 12; ++i)
        flag += plate(0.22f, 0.22f, 0.05f, (i + i / 4) % 2 ? theme().ink : Soot.shaded(0.4f), 0)
                    .at(Spot(gridCell(i, 4, 3, {0.22f, 0.22f})));
    return frontOf(flag);
}

/// Streets between the cells, which enter at the first and leave at the last.
Shape streets(int width) {
    const float reach = CellPitch * float(width - 1) / 2, beyond = reach + 1.3f;
    Shape shape;
    for (int i = 0; i < width; ++i) {
        const Shape street =
            plate(2 * reach, 0.5f, 0.015f, Asphalt.shaded(1.2f), 0).at(0, CellPitch * float(i) - reach);
        shape += street + street.rolled(90);
    }
    return shape + glyphs::arrow(shining(Energy)).rolled(90).scaled(0.9f).at(-beyond - 0.15f, reach) +
           chequeredFlag().at(beyond + 0.2f, -reach + 0.2f);
}

/// The lights that count the sum, and beside the target's numeral the sum so far, which turns red when it is too large.
void addCounter(Prop& panel, const std::string& name, const SumPath::Rules& rules, const int& sum, const Spot& at) {
    const int rows = rules.target > 9 ? 2 : 1, columns = rules.target / rows;
    for (int i = 0; i < rules.target; ++i) {
        const Vec2 cell = gridCell(i, columns, rows, {0.8f, 0.8f});
        panel.decorate(frontOf(disc(0.33f, 0.06f, Soot.shaded(0.4f), 12)), at.moved(cell.x, cell.y - 0.75f));
        popUpLight(panel, numbered("panel" + name + "Hint", i, rows), disc(0.27f, 0.03f, Energy, 12),
                   at.moved(cell.x, cell.y - 0.75f), 0.08f);
    }
    panel.decorate(glyphs::sign('/').at(-0.2f, 0) + glyphs::numeral(rules.target).at(0.8f, 0) +
                       chequeredFlag().at(2.3f, 0.2f),
                   at.moved(0, 0.85f));
    int most = 0;
    for (int weight : rules.weights) most += weight;
    for (int shown = 0; shown <= most; ++shown) {
        const Color color = shown > rules.target ? Color::hex(0xff6a5c) : Energy;
        showWhile(panel.attach("Sum", frontOf(glyphs::numeral(shown, shining(color))), at.moved(-1.2f, 0.85f)), sum,
                  shown, shown);
    }
}

} // namespace

// The glow is an object of its own, which the element's darkening highlight leaves alone.
Prop& popUpLight(Prop& mount, std::string_view name, const Shape& lens, const Spot& spot, float travel) {
    Prop& light = mount.place(name, {}, spot).slides({0, 0, -travel});
    light.attach("Glow", frontOf(lens.painted(shining(Energy)))).castsNoShadow();
    return light;
}

Vec2 boardSize(std::string_view name) {
    const Layout& layout = layoutOf(name);
    const Vec2 corner = layout.cell(layout.columns - 1);
    return corner * 2 + Vec2{1, 1} * (layout.tile + 1.2f);
}

void addBoard(Prop& panel, const std::string& name) {
    const Layout& layout = layoutOf(name);
    const int count = layout.columns * layout.rows;
    panel.orient(Vec3::down, towardsViewer).unit(PanelUnit);
    for (int i = 0; i < count; ++i) {
        panel.decorate(props::tileBed(rectangle(layout.tile, layout.tile, 0.1f)), layout.place(i));
        panel.place(numbered(name + "Tile", i, count > 10 ? 2 : 1), weightTile(layout, layout.board.weights[i]),
                    layout.place(i));
    }
    for (const auto [lighter, heavier] : layout.board.rule)
        panel.decorate(lessThan(layout.centreOf(lighter), layout.centreOf(heavier)));
    for (int group = 0; layout.groupColumns * layout.groupRows > 1 && group < Board::Groups; ++group)
        panel.decorate(groupMark(layout), layout.centreOf(group));

    const Vec2 size = boardSize(name);
    if (layout.board.groupOfSlot.back() == Board::Tray)
        panel.decorate(plate(size.x - 0.6f, 0.16f, 0.5f, theme().metal), {0, layout.place(count - 1).y - 1});
    if (name == "I1") panel.decorate(clues::plaque(legend().scaled(1.2f), 0.4f), {0, size.y / 2 + 2, 0.3f});
}

Vec2 pathSize(const SumPath::Rules& rules) {
    const float side = CellPitch * float(rules.width);
    return {side + 2 * Margin, side + Header + 1.2f};
}

void addPath(Prop& panel, const std::string& name, const SumPath::Rules& rules, const int& sum) {
    const int count = int(rules.weights.size()), digits = count > 10 ? 2 : 1;
    const Spot grid{0, -Header / 2 - 0.2f};
    panel.decorate(streets(rules.width), grid);
    for (int i = 0; i < count; ++i) {
        const Vec2 cell = gridCell(i, rules.width, rules.width, {CellPitch, CellPitch});
        const Spot at = grid.moved(cell.x, cell.y);
        panel.decorate(frontOf(disc(0.94f, 0.04f, Soot.shaded(0.5f))), at);
        popUpLight(panel, numbered(name + "BFrame", i, digits), ring(0.76f, 0.94f, 0.02f, Energy), at, 0.06f)
            .place(numbered(name + "Button", i, digits),
                   props::button(0.7f, frontOf(glyphs::pips(rules.weights[i], Soot)).scaled(0.9f)));
    }
    addCounter(panel, name, rules, sum, {0, pathSize(rules).y / 2 - Header / 2 - 0.3f});
}

props::Stand kiosk(View& from, const std::string& name, const Spot& inWorld, Vec2 panelSize, bool shut) {
    // The striped band over the panel rises with it, and stays in the picture.
    constexpr float Awning = 2.2f;
    const std::string door = "PuzzleDoor" + name;
    const props::Stand stand = props::stand(
        from, {"PuzzleStand" + name, "PuzzleSlab" + name, "panel" + name, "cam" + name, shut ? door : std::string()},
        from.local(inWorld), panelSize, Awning);
    if (!shut) stand.body.place(door);
    const float width = panelSize.x + 1;
    stand.slab.decorate(box({width, 1.6f, 1.6f}, theme().stone).at(0, 0.8f, 0.6f) +
                            stripes(width, 0.9f).at(0, 0.9f, -0.2f) +
                            buildings::gableRoof(width + 2.4f, 4, 2.4f, Maple).at(0, 1.6f, 0.4f),
                        {0, panelSize.y / 2 + 0.5f});
    // Wider than the panel, since the bike stops some way off.
    from.zoomArea("zoom" + name, stand.panel.world({0, 0, -2}), {width + 2, panelSize.y + 8, 2});
    return stand;
}

props::Stand boardKiosk(View& from, const std::string& name, const Spot& inWorld, bool shut) {
    const props::Stand stand = kiosk(from, name, inWorld, boardSize(name), shut);
    addBoard(stand.panel, name);
    // The last board's tiles hang from the slab, and pass each other along its x axis.
    if (name == "I3") stand.slab.orient(Vec3::left, towardsViewer).unit(PanelUnit);
    return stand;
}

} // namespace tolvane::scene184
