#pragma once

namespace tolvane {

/// The numbering of a square lattice of lights: its nodes, the edges between them, and a stub beyond each outer node.
///
/// They lie on a grid of cells, counted in rows from the upper left. Nodes have an odd column and an odd row; cells
/// with both even are the gaps between the edges, and have no number.
struct Lattice {
    struct Cell {
        int column = 0, row = 0;

        constexpr Cell operator+(Cell step) const { return {column + step.column, row + step.row}; }
    };
    static constexpr Cell Up{0, -1}, Left{-1, 0}, Right{1, 0}, Down{0, 1};

    constexpr int cellsAcross() const { return 2 * nodesAcross + 1; }
    constexpr int count() const { return nodesAcross * (bandSize() + 1); }

    /// -1 outside the lattice.
    constexpr int indexAt(Cell cell) const {
        if (cell.column < 0 || cell.row < 0 || cell.column >= cellsAcross() || cell.row >= cellsAcross()) return -1;
        return cell.row / 2 * bandSize() + (cell.row % 2 == 0 ? cell.column / 2 : nodesAcross + cell.column);
    }
    constexpr Cell cellOf(int index) const {
        const int band = index / bandSize(), rest = index % bandSize();
        return rest < nodesAcross ? Cell{2 * rest + 1, 2 * band} : Cell{rest - nodesAcross, 2 * band + 1};
    }
    /// The gaps are counted in rows too.
    constexpr Cell gap(int number) const { return {number % (nodesAcross + 1) * 2, number / (nodesAcross + 1) * 2}; }

    constexpr bool isNode(int index) const {
        return index >= 0 && index < count() && cellOf(index).column % 2 == 1 && cellOf(index).row % 2 == 1;
    }
    /// The edge or stub on that side of a node, the node at that end of an edge, or -1.
    constexpr int beside(int index, Cell side) const { return indexAt(cellOf(index) + side); }

    /// The lights in a row of upright edges and the row of nodes below it.
    constexpr int bandSize() const { return nodesAcross + cellsAcross(); }

    int nodesAcross;
};

} // namespace tolvane
