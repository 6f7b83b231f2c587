/*
 * Lets two edges be chosen on each six-sided tile and sends a ball along the links that result. A
 * tap changes Selected0 and Selected1, showLinks turns these into visible elements, and search
 * reads that visibility, so showLinks has to run between a change of edges and a search. The nodes
 * that search reaches, in the order it finds them, are what startBall copies into BallPath. The
 * save fields work directly on the same members.
 */
#include "levels/episode6/191/LinkPanel191.h"

#include "core/SaveBlock.h"

#include <algorithm>

namespace tolvane {
namespace {

constexpr float HighlightSpeed = 4;
constexpr int SearchPasses = 10;
/// More than any board's route or list of tiles.
constexpr int LongestList = 256;

/// Edges beyond the board's tiles are dropped.
void edgeListField(SaveBlock& block, std::vector<int>& edges) {
    int count = int(edges.size());
    block.ranged(count, -1, LongestList);
    // A count of -1 or 0 skips the loop and leaves the edges as they were.
    for (int tile = 0, dropped = 0; tile < count; ++tile)
        block.optionalIndex(tile < std::ssize(edges) ? edges[tile] : dropped, LinkPanel191::EdgeCount);
}

} // namespace

void LinkPanel191::init(const ElementList& linkElements, const ElementList& edgeButtons) {
    *this = {};
    // The lists are kept by address, so they must outlive the panel.
    nodes = &linkElements;
    buttons = &edgeButtons;
    Selected0.assign(linkElements.size() / LinkCount, NoEdge);
    Selected1 = Selected0;
    BallPath.reserve(LongestList);
    reached.reserve(LongestList);
    setHighlight(edgeButtons, ButtonGlow);
    setHighlight(linkElements, TileShade);
}

void LinkPanel191::showLinks() const {
    for (std::size_t node = 0; node < nodes->size(); ++node) {
        // The table holds each pair once, while the choice may be in either order: edges 4 and 1
        // on tile 3 show link 7, {1, 4}, at node 73.
        const auto [a, b] = links[node % LinkCount];
        const int first = Selected0[node / LinkCount], second = Selected1[node / LinkCount];
        (*nodes)[node]->visible = (a == first && b == second) || (b == first && a == second);
    }
}

void LinkPanel191::tapButtons() {
    const int edge = Elements(*buttons).focusedIndex();
    if (edge < 0) return;
    Element* button = (*buttons)[edge];
    const bool on = button->current >= 0.5f;
    // A button that is still on its way down counts as off. No link joins an edge to itself, so the tile would vanish.
    if (!on && hasEdge(SelectedTile, edge)) return;
    for (int* chosen : {&Selected0[SelectedTile], &Selected1[SelectedTile]}) {
        // Switching off looks for the slot with this edge, switching on for an empty slot. With
        // both slots taken, a further edge changes nothing.
        if (*chosen != (on ? edge : NoEdge)) continue;
        *chosen = on ? NoEdge : edge;
        LevelBase::stampNow(button, on ? -HighlightSpeed : HighlightSpeed);
        return;
    }
}

int LinkPanel191::tappedTile() const {
    const int node = Elements(*nodes).focusedIndex();
    return node < 0 ? -1 : node / LinkCount;
}

void LinkPanel191::select(int tile) {
    if (tile < 0 || tile == SelectedTile) return;
    stampAll(linksOf(SelectedTile), -HighlightSpeed);
    SelectedTile = tile;
    stampAll(linksOf(tile), HighlightSpeed);
    for (int edge = 0; edge < EdgeCount; ++edge)
        LevelBase::stampNow((*buttons)[edge], hasEdge(tile, edge) ? HighlightSpeed : -HighlightSpeed);
}

void LinkPanel191::highlightFirstTile() const {
    if (!LevelBase::wasStamped(nodes->front())) stampAll(linksOf(SelectedTile), HighlightSpeed);
}

bool LinkPanel191::search(std::initializer_list<int> starts, int goal, std::span<const Ways> ways,
                          std::span<const int> stops) {
    const auto isReached = [&](int node) { return std::ranges::count(reached, node) > 0; };
    // Stops are tested first because shows() indexes the list, which cannot be done with Exit at
    // -1. Exit therefore has to be among the stops wherever it can be visited.
    const auto visit = [&](int node) {
        if (!isReached(node) && (std::ranges::count(stops, node) > 0 || shows(node))) reached.push_back(node);
    };
    reached.clear();
    std::ranges::for_each(starts, visit);
    // One pass follows a chain of ways listed in order right to its end, but a chain listed
    // backwards by a single step, so such a chain gets ten steps at most.
    for (int pass = 0; pass < SearchPasses; ++pass)
        for (const auto& [from, to] : ways)
            if (isReached(from)) std::ranges::for_each(to, visit);
    return isReached(goal);
}

void LinkPanel191::startBall(std::span<const int> route) {
    ++BallPhase;
    BallPathPhase = 0;
    BallPath.assign(route.begin(), route.end());
}

void LinkPanel191::edgeFields(SaveBlock& block) {
    edgeListField(block, Selected0);
    edgeListField(block, Selected1);
    for (std::size_t tile = 0; tile < Selected0.size(); ++tile)
        block.require(Selected0[tile] == NoEdge || Selected0[tile] != Selected1[tile], "an edge is linked to itself");
}

void LinkPanel191::routeField(SaveBlock& block, int lowestNode, int highestNode) {
    int count = int(BallPath.size());
    block.ranged(count, -1, LongestList);
    BallPath.resize(std::max(count, 0));
    for (int& node : BallPath) block.ranged(node, lowestNode, highestNode);
}

void LinkPanel191::routeIndexField(SaveBlock& block) {
    // Must follow routeField, which sets the length used as the bound. The length itself is
    // allowed, as the index stands there once no way is left.
    block.ranged(BallPathPhase, 0, int(BallPath.size()));
}

} // namespace tolvane
