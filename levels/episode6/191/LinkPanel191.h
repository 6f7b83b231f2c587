#pragma once

#include "levels/common/Elements.h"

namespace tolvane {

class SaveBlock;

/// A board of six-sided tiles, each of which can join two of its edges, and the ball that rolls along those links.
///
/// A tile has one element for each link that it can show. Such an element's index in the board's list is a node.
class LinkPanel191 {
public:
    static constexpr int EdgeCount = 6, NoEdge = -1;
    static constexpr int LinkCount = 22;
    static constexpr int links[LinkCount][2] = {{-1, -1}, {-1, 4}, {-1, 5}, {-1, 0}, {-1, 1}, {-1, 2}, {-1, 3}, {1, 4},
                                                {2, 5},   {0, 3},  {3, 4},  {4, 5},  {0, 5},  {0, 1},  {1, 2},  {2, 3},
                                                {2, 4},   {3, 5},  {0, 4},  {1, 5},  {0, 2},  {1, 3}};
    /// The node of the cup in which a route ends.
    static constexpr int Exit = -1;

    /// The nodes to which the ball can go on from one node.
    struct Ways {
        int from;
        std::vector<int> to;
    };

    void init(const ElementList& linkElements, const ElementList& edgeButtons);

    void showLinks() const;
    bool shows(int node) const { return (*nodes)[node]->visible; }
    void tapButtons();
    /// The tile on which the touch began, or -1.
    int tappedTile() const;
    void select(int tile);
    void highlightFirstTile() const;
    void clear(int tile) { Selected0[tile] = Selected1[tile] = NoEdge; }

    /// Whether the shown links lead to the goal. A stop can be started from and reached whatever its tile shows.
    bool search(std::initializer_list<int> starts, int goal, std::span<const Ways> ways, std::span<const int> stops);
    /// Sets the ball going along a route, or along what the last search found.
    void startBall(std::span<const int> route);
    void startBall() { startBall(reached); }
    bool hasWayLeft() const { return BallPathPhase < std::ssize(BallPath); }

    void edgeFields(SaveBlock& block);
    void routeField(SaveBlock& block, int lowestNode, int highestNode);
    void routeIndexField(SaveBlock& block);

    std::vector<int> Selected0, Selected1; ///< The two edges of each tile.
    int SelectedTile = 0;
    int BallPhase = 0; ///< Odd while the ball rolls.
    std::vector<int> BallPath;
    int BallPathPhase = 0;

private:
    bool hasEdge(int tile, int edge) const { return Selected0[tile] == edge || Selected1[tile] == edge; }
    Elements linksOf(int tile) const { return Elements(*nodes).subspan(tile * LinkCount, LinkCount); }

    const ElementList* nodes = nullptr;
    const ElementList* buttons = nullptr;
    std::vector<int> reached;
};

} // namespace tolvane
