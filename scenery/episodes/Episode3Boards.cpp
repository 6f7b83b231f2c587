/*
 * Lays out a square board whose parts agree because slates, marks, anchors and stones all take
 * their positions from `StoneBoard::cell`. The arrows use only the board's span, which sets them
 * beyond its edge. The three building functions don't call one another, so they line up only when
 * the places they are given share one frame.
 */
#include "scenery/episodes/Episode3Boards.h"

#include "puzzles/MultiMovePuzzle.h"
#include "scenery/Scenery.h"
#include "scenery/episodes/Episode3.h"

namespace tolvane::episode3 {

using namespace solids;

// Centres the grid on the origin, with row 0 at the top. With 4 rows and a pitch of 2, column 0,
// row 0 lands at (-3, 3). The row count also serves as the column count, so the grid must be
// square.
Spot StoneBoard::cell(int column, int row) const {
    const int size = int(cells.size());
    return Spot((float(column) - float(size - 1) / 2) * pitch, (float(size - 1) / 2 - float(row)) * pitch, -0.5f);
}

void stoneBoardCells(Prop& holder, const StoneBoard& board, const std::string& anchorPrefix) {
    const int size = int(board.cells.size());
    const float pitch = board.pitch;
    holder.decorate(plate(board.span() + 0.4f, board.span() + 0.4f, 0.3f, theme().trim, 0.1f).at(0, 0, -0.2f));
    for (int row = 0; row < size; ++row)
        for (int column = 0; column < size; ++column) {
            const int mark = board.cells[std::size_t(row)][std::size_t(column)];
            const Spot cell = board.cell(column, row);
            // The slate is 0.18 narrower than the pitch, which leaves the backing plate showing as
            // a joint.
            holder.decorate(plate(pitch - 0.18f, pitch - 0.18f, 0.1f, theme().stone, 0.04f), cell.moved(0, 0, 0.2f));
            // The ring's outer radius stays under the stones' 0.36 of the pitch, so a stone at
            // rest covers it.
            if (mark == MultiMovePuzzle::Dot)
                holder.decorate(ring(pitch * 0.22f, pitch * 0.34f, 0.12f, shining(Brass), 20), cell.moved(0, 0, 0.05f));
            if (mark == MultiMovePuzzle::Wall)
                holder.decorate(box({pitch - 0.3f, pitch - 0.3f, 1}, theme().rock, 0.15f) +
                                    box({pitch - 0.5f, 0.2f, 0.9f}, Snow, 0.05f).at(0, pitch / 2 - 0.2f),
                                cell.moved(0, 0, -0.3f));
            // Walls get an anchor too, which keeps the numbering unbroken: on a board of 4, column
            // 2 of row 1 is 7.
            holder.place(anchorPrefix + std::to_string(row * size + column + 1), {}, cell).untouchable();
        }
}

// Names and starts are paired by index, so `names` needs at least as many entries as `starts`.
void stoneBoardStones(Place& place, const StoneBoard& board, const std::vector<std::string>& names,
                      const std::vector<Cell>& starts) {
    // Green copper pucks that come to rest on the dots.
    for (std::size_t i = 0; i < starts.size(); ++i)
        place
            .place(names[i],
                   disc(board.pitch * 0.36f, 0.7f, Verdigris, 18) +
                       disc(board.pitch * 0.2f, 0.2f, shining(Brass), 14).at(0, 0, -0.7f),
                   board.cell(starts[i].x, starts[i].y))
            .orient(Vec3::forward, Vec3::back, Vec3::up, Vec3::up)
            .untouchable();
}

void stoneBoardArrows(Place& place, const StoneBoard& board, const std::string& buttonPrefix, const View& view) {
    // One on each side of the board, pointing the way that they move every stone. Each is touched where it is drawn,
    // and not out over its frame and the face that it stands on, which a board seen from below showed.
    const float reach = board.span() / 2 + 1.3f;
    // The glyph points up at roll 0 and turns clockwise, so 90 points right.
    const struct {
        int button;
        Vec2 at;
        float roll;
    } arrows[] = {{1, {-reach, 0}, 270}, {2, {reach, 0}, 90}, {3, {0, -reach}, 180}, {4, {0, reach}, 0}};
    for (const auto& arrow : arrows) {
        place.decorate(props::buttonFrame(0.8f), Spot(arrow.at));
        place
            .place(buttonPrefix + std::to_string(arrow.button),
                   props::button(0.8f, glyphs::arrow().rolled(arrow.roll).scaled(0.8f)), Spot(arrow.at))
            .slides({0, 0, 0.3f})
            .from(view)
            .untouchable()
            .touchShape();
    }
}

} // namespace tolvane::episode3
