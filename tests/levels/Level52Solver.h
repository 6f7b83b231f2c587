#pragma once

#include "levels/episode3/52/Level52.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

// A solver for the drop boards, from what a player sees: the board as its plan lays it out and the marks as they are
// drawn. It tries what breaking ice can bring about, column by column, and asks the board itself which cubes meet.
namespace tolvane::drop52 {

inline constexpr float Pitch = 3;

/// Each board stands in a plane of its own, its rows one pitch apart, the first at the top.
inline Vec3 cellPlace(int number, int row, int column) {
    return {float(column) * Pitch, -float(row) * Pitch, float(number) * 100};
}

/// The cells of ice to break, as row and column of the plan.
using Breaks = std::vector<std::pair<int, int>>;
using Solutions = std::vector<Breaks>;

namespace detail {

/// One way that a column can come to rest: the row of each of its cubes, and the fewest breaks that bring it about.
struct Settled {
    std::vector<std::pair<int, int>> cubeRows; // cube index, row
    Breaks breaks;
};

/// What stands on broken ice falls until it meets a stone, the floor or what has fallen before it.
inline std::vector<Settled> columnOutcomes(const Level52::DropPlan& plan, int column) {
    using Holds = Level52::PlannedCell::Holds;
    const int rows = int(plan.rows.size());
    std::vector<int> ice;
    for (int row = 0; row < rows; ++row)
        if (Level52::plannedCell(plan, row, column).holds == Holds::Ice) ice.push_back(row);
    std::map<std::vector<std::pair<int, int>>, Breaks> best;
    for (unsigned mask = 0; mask < (1u << ice.size()); ++mask) {
        Breaks breaks;
        for (std::size_t k = 0; k < ice.size(); ++k)
            if (mask >> k & 1) breaks.push_back({ice[k], column});
        std::vector<std::pair<int, int>> cubeRows;
        int floor = rows;
        for (int row = rows - 1; row >= 0; --row) {
            const Level52::PlannedCell cell = Level52::plannedCell(plan, row, column);
            if (cell.holds == Holds::Stone) {
                floor = row;
                continue;
            }
            if (std::ranges::find(breaks, std::pair{row, column}) != breaks.end()) continue;
            --floor;
            if (cell.holds == Holds::Cube) cubeRows.push_back({cell.index, floor});
        }
        std::ranges::sort(cubeRows);
        const auto known = best.find(cubeRows);
        if (known == best.end() || known->second.size() > breaks.size()) best[cubeRows] = breaks;
    }
    std::vector<Settled> outcomes;
    for (auto& [cubeRows, breaks] : best) outcomes.push_back({cubeRows, breaks});
    return outcomes;
}

} // namespace detail

/// Every way to open the board that differs in where its cubes come to rest, each with its fewest breaks. The board's
/// cubes are moved while it searches, and put back where they stood.
inline Solutions solve(const Level52::DropPlan& plan, Level52::DropPuzzle& board) {
    const int columns = int(plan.rows[0].size());
    std::vector<std::vector<detail::Settled>> outcomes;
    for (int column = 0; column < columns; ++column) outcomes.push_back(detail::columnOutcomes(plan, column));
    std::vector<int> cubeColumn(board.cubes.size(), -1);
    for (int row = 0; row < int(plan.rows.size()); ++row)
        for (int column = 0; column < columns; ++column) {
            const Level52::PlannedCell cell = Level52::plannedCell(plan, row, column);
            if (cell.holds == Level52::PlannedCell::Holds::Cube) cubeColumn[std::size_t(cell.index)] = column;
        }
    std::vector<Vec3> start;
    for (const Element* cube : board.cubes) start.push_back(cube->gameObject->position());

    Solutions solutions;
    std::vector<const detail::Settled*> chosen;
    // The cubes of the columns chosen so far stand where they settle, the others far away; a cube whose neighbours'
    // columns are all chosen must already meet as many as it wants.
    const auto holds = [&](int lastSettled) {
        for (std::size_t i = 0; i < board.cubes.size(); ++i)
            board.cubes[i]->gameObject->setPosition({1000 + float(i) * 50, 1000, 0});
        for (std::size_t column = 0; column < chosen.size(); ++column)
            for (auto [cube, row] : chosen[column]->cubeRows)
                board.cubes[std::size_t(cube)]->gameObject->setPosition(cellPlace(plan.number, row, int(column)));
        const std::vector<int> counts = board.matchCounts();
        for (std::size_t i = 0; i < counts.size(); ++i)
            if (cubeColumn[i] <= lastSettled && counts[i] != Level52::DropPuzzle::wantedMatches(board.matches[i]))
                return false;
        return true;
    };
    const auto search = [&](auto& self, int column) -> void {
        if (column == columns) {
            if (!holds(columns)) return;
            Breaks breaks;
            for (const detail::Settled* settled : chosen)
                breaks.insert(breaks.end(), settled->breaks.begin(), settled->breaks.end());
            solutions.push_back(breaks);
            return;
        }
        for (const detail::Settled& settled : outcomes[std::size_t(column)]) {
            chosen.push_back(&settled);
            if (column == 0 || holds(column - 1)) self(self, column + 1);
            chosen.pop_back();
        }
    };
    search(search, 0);
    for (std::size_t i = 0; i < board.cubes.size(); ++i) board.cubes[i]->gameObject->setPosition(start[i]);
    return solutions;
}

} // namespace tolvane::drop52
