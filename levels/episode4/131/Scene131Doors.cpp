#include "levels/episode4/131/Scene131.h"
#include "scenery/Accent.h"
#include "scenery/Scenery.h"
#include "scenery/episodes/Episode4.h"
#include "scenery/props/Controls.h"

#include <array>

// The doors' boards: bronze studs on a slab of granite joined by pale grooves. Each press that follows a neighbouring
// stud inks the groove between them; a door opens once every path that its board hides has been drawn. The first
// board shows only the grooves of its two paths; the other two are whole grids, and a stele beside each shows its
// paths.
namespace tolvane::falls131 {

using namespace solids;
using namespace episode4;
using L = Level131;

namespace {

/// The numbers in the studs' and grooves' names, by their places in the logic's lists: the first board's studs stand
/// on a grid of three by three whose middle is empty, and are named by their cells.
constexpr std::array<int, 8> BButtonNames{0, 1, 2, 3, 5, 6, 7, 8};
constexpr std::array<int, 6> BLineNames{1, 2, 4, 7, 9, 10};
constexpr std::array<int, 12> DButtonNames{0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14};
constexpr std::array<int, 17> DLineNames{0, 1, 3, 4, 5, 7, 8, 10, 11, 12, 14, 15, 17, 18, 19, 21, 22};
constexpr std::array<int, 20> FButtonNames{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 20, 21, 22, 23};

constexpr float StudPitch = 2.3f, StudRadius = 0.62f;
/// The grooves are pale until a path inks them.
constexpr Color Groove = Color::hex(0xe6dcc0);

/// The studs of a board, as its paths use them all.
int studCount(L::BoardName board) {
    int count = 0;
    for (const std::vector<int>& path : L::boards[board].paths) count += int(path.size());
    return count;
}

struct Grid {
    int columns, rows;
};

Grid gridOf(L::BoardName board) {
    switch (board) {
    case L::BoardB: return {3, 3};
    case L::BoardD: return {3, 4};
    case L::BoardF: return {4, 5};
    }
    return {};
}

/// The cell of the grid on which stud `k` of the board's list stands.
int cellOf(L::BoardName board, int k) {
    return board == L::BoardB ? BButtonNames[std::size_t(k)] : k;
}

Vec2 studAt(L::BoardName board, int k) {
    const Grid grid = gridOf(board);
    return gridCell(cellOf(board, k), grid.columns, grid.rows, {StudPitch, StudPitch});
}

std::string studName(L::BoardName board, int k) {
    switch (board) {
    case L::BoardB: return numbered("Bbutton", BButtonNames[std::size_t(k)]);
    case L::BoardD: return numbered("Dbutton", DButtonNames[std::size_t(k)], 2);
    case L::BoardF: return numbered("Fbutton", FButtonNames[std::size_t(k)], 2);
    }
    return {};
}

std::string lineName(L::BoardName board, int j) {
    switch (board) {
    case L::BoardB: return numbered("Bline", BLineNames[std::size_t(j)], 2);
    case L::BoardD: return numbered("Dline", DLineNames[std::size_t(j)], 2);
    case L::BoardF: return numbered("Fline", j, 2);
    }
    return {};
}

/// A groove from one stud to the other, in the plane of the board.
Shape groove(Vec2 from, Vec2 to, float width, float depth, Paint paint) {
    const Vec2 middle = (from + to) * 0.5f;
    const bool across = from.y == to.y;
    const float length = across ? std::abs(to.x - from.x) : std::abs(to.y - from.y);
    const Vec3 size = across ? Vec3{length, width, depth} : Vec3{width, length, depth};
    return box(size, paint, 0.03f).at(middle.x, middle.y, 0);
}

} // namespace

Shape boardPaths(L::BoardName which) {
    const L::LineBoard& board = L::boards[which];
    const Grid grid = gridOf(which);
    const float width = float(grid.columns) * 1.3f + 0.6f, height = float(grid.rows) * 1.3f + 0.6f;
    Shape figure = plate(rectangle(width, height), 0.1f, theme().panel, 0.05f);
    const auto dot = [&](int k) {
        const Vec2 at = gridCell(cellOf(which, k), grid.columns, grid.rows, {1.3f, 1.3f});
        return Vec3{at.x, at.y, -0.1f};
    };
    for (int k = 0; k < studCount(which); ++k)
        figure += disc(0.22f, 0.08f, theme().ink.shaded(0.8f)).tilted(90).at(dot(k));
    // Each path a stroke of gold, from a ring at one end to a ring at the other.
    for (const std::vector<int>& path : board.paths) {
        for (std::size_t i = 0; i + 1 < path.size(); ++i) {
            const Vec3 a = dot(path[i]), b = dot(path[i + 1]);
            figure += groove({a.x, a.y}, {b.x, b.y}, 0.24f, 0.06f, Gold).at(0, 0, -0.14f);
        }
        for (int end : {path.front(), path.back()})
            figure += rim(polygon(16, 0.36f), 0.1f, 0.08f, Gold).at(dot(end) + Vec3{0, 0, -0.1f});
    }
    return figure;
}

void layLineBoard(Scene& scene, L::BoardName which, Prop& door, View& close, float face) {
    const L::LineBoard& board = L::boards[which];
    const Grid grid = gridOf(which);
    const float width = float(grid.columns) * StudPitch + 1.2f, height = float(grid.rows) * StudPitch + 1.2f;
    door.decorate(box({width, height, 0.2f}, theme().stone.shaded(0.8f), 0.05f).at(0, 0, face - 0.1f));
    for (int j = 0; j < int(board.lineEnds.size()); ++j) {
        const Vec2 a = studAt(which, board.lineEnds[std::size_t(j)][0]),
                   b = studAt(which, board.lineEnds[std::size_t(j)][1]);
        // Each groove runs between the two studs' frames, so that a stud pressed home meets none of them.
        const Vec2 along = (b - a) * (1 / length(b - a)), inset = along * (StudRadius + 0.2f);
        door.place(lineName(which, j), groove(a + inset, b - inset, 0.42f, 0.12f, Groove), Spot(0, 0, face - 0.26f))
            .from(close)
            .untouchable();
    }
    for (int k = 0; k < studCount(which); ++k) {
        const Vec2 at = studAt(which, k);
        door.decorate(props::buttonFrame(StudRadius), {at.x, at.y, face - 0.22f});
        door.place(studName(which, k), props::button(StudRadius), Spot(at.x, at.y, face - 0.35f)).from(close);
    }
    // Once the door has begun to open, its studs draw and clear as before but open nothing more.
    std::vector<std::string> studs;
    for (int k = 0; k < studCount(which); ++k) studs.push_back(studName(which, k));
    accentSpentOnceOpened(scene, {studs}, board.door);
}

} // namespace tolvane::falls131
