/*
 * Moves the balls of the three link panels. On each update a board shows its links, looks for a
 * route while its ball waits, and then rolls the ball from node to node along BallPath. BallPhase
 * tells waiting from rolling, and BallPathPhase is the position in the route. The first two boards
 * end at an exit and open a panel with a key; the third runs through three stops, turns its
 * rotators between them and finally opens the ship's door.
 */
#include "levels/common/Mechanics.h"
#include "levels/episode6/191/Level191.h"

namespace tolvane {
namespace {

constexpr int Exit = LinkPanel191::Exit;
constexpr int Waiting = 0, Rolling = 1, Arrived = 2;
constexpr float AtTarget = 0.0001f;

/// The first panel has one route, which names tiles instead of nodes.
constexpr int A1Route[] = {0, 1, Exit};

// Each entry gives a node and the nodes that can follow it. From 12, for example, the ball can go
// by 43 and 82 to the exit, or by 37, 56 and 81.
const LinkPanel191::Ways A2Ways[] = {{12, {37, 43}}, {19, {55, 62}}, {43, {82}}, {37, {56}},   {55, {36}},
                                     {62, {81}},     {56, {81}},     {36, {82}}, {82, {Exit}}, {81, {Exit}}};
constexpr int A2Stops[] = {Exit};

/// Not every join of two tiles is a way in both directions: node 15 can be entered from tile 3, but not left for it.
const LinkPanel191::Ways A3Ways[] = {
    {7, {32, 38}},
    {10, {97, 101, 108}},
    {15, {97, 101, 108}},
    {16, {74, 77, 78, 83, 85}},
    {14, {38, 32, 74, 77, 78, 83, 85}},
    {21, {32, 38, 97, 101, 108}},
    {32, {75, 78, 79, 84, 86, 21, 14}},
    {38, {55, 61, 21, 14}},
    {37, {61, 55, 75, 78, 79, 84, 86}},
    {45, {79, 85, 73, 87, 80}},
    {54, {73, 79, 80, 85, 87, 144, 150, 135}},
    {55, {37, 38, 73, 79, 80, 85, 87}},
    {61, {38, 37, 144, 150, 135}},
    {157, {103, 109, 97}},
    {73, {54, 55, 45, 101, 102, 109}},
    {74, {14, 15, 144, 143}},
    {75, {32, 37, 123, 122, 128}},
    {76, {101, 102, 109, 123, 122, 128}},
    {77, {14, 15, 101, 102, 109}},
    {78, {14, 15, 37, 32}},
    {79, {37, 32, 54, 55, 45}},
    {80, {54, 55, 45, 143, 144}},
    {81, {123, 122, 128, 143, 144}},
    {82, {143, 144, 101, 102, 109}},
    {83, {14, 16, 123, 122, 128}},
    {84, {37, 32, 101, 102, 109}},
    {85, {14, 15, 54, 55, 45}},
    {86, {37, 32, 143, 144}},
    {87, {54, 55, 45, 123, 122, 128}},
    {97, {21, 15, 167, 157}},
    {101, {21, 15, 73, 76, 77, 82, 84}},
    {102, {73, 76, 77, 82, 84, 129, 122, 121}},
    {103, {129, 122, 121, 167, 157}},
    {108, {21, 15, 129, 122, 121}},
    {109, {73, 76, 77, 82, 84, 167, 157}},
    {117, {150, 143, 167}},
    {121, {102, 103, 108, 167}},
    {122, {75, 76, 81, 83, 87, 102, 103, 108}},
    {123, {75, 76, 81, 83, 87, 150, 143}},
    {128, {75, 76, 81, 83, 87, 167}},
    {129, {102, 103, 108, 150, 143}},
    {143, {80, 81, 74, 86, 82, 117, 123, 129}},
    {144, {61, 54, 80, 81, 74, 86, 82}},
    {150, {61, 54, 117, 123, 129}},
    {157, {103, 109, 97}},
    {167, {103, 109, 97, 117, 128, 121}},
};

} // namespace

void Level191::updateKeyPanels() {
    A1.showLinks();
    // This board needs no search: two visible links prove its fixed route. showLinks comes before,
    // so that their visibility is up to date.
    if (A1.BallPhase == Waiting && allVisible({A1Hex20, A1Hex39})) A1.startBall(A1Route);
    rollBall(A1, A1Ball, A1HexList, LinkPanel191::LinkCount, A1HexStart1, panelA1);
    KeyPickup0->usable = isAtEnd(panelA1);

    A2.showLinks();
    // The search runs only while the ball waits, so the route does not change under a rolling
    // ball.
    if (A2.BallPhase == Waiting && A2.search({12, 19}, Exit, A2Ways, A2Stops)) A2.startBall();
    rollBall(A2, A2Ball, A2HexList, 1, A2HexStart1, panelA2);
    KeyPickup1->usable = isAtEnd(panelA2);
}

// Each entry of the route, times `stride`, is an index of `targets`.
void Level191::rollBall(LinkPanel191& board, Element* ball, Elements targets, int stride, Element* exit,
                        Element* panel) {
    if (board.BallPhase != Rolling || wasStamped(panel)) return;
    if (closeEnoughLocalPosition(ball, exit, AtTarget)) {
        stampNow(panel, 1, 0.5f);
        board.BallPhase = Arrived;
    } else if (board.hasWayLeft()) {
        const int node = board.BallPath[board.BallPathPhase];
        // The first board's route names tiles, so its stride of LinkCount leads from tile 1 to
        // that tile's first link. The second board's route names nodes and uses a stride of 1.
        const Element* target = node == Exit ? exit : targets[node * stride];
        moveTowardsLocalPosition(ball, target, 0.2f);
        // The index does not move past Exit. The ball keeps heading there until the exit test
        // above ends the roll in a later update.
        if (node != Exit && closeEnoughLocalPosition(ball, target, AtTarget)) ++board.BallPathPhase;
    }
}

// Each leg has two phases: its route is sought, and then the ball rolls.
void Level191::updateDoorPanel() {
    A3.showLinks();
    // Phase 3, for example, is leg 1 with the ball rolling. Phase 6 gives leg 3, which is past the
    // last stop, so nothing more is sought.
    if (const int leg = A3.BallPhase / 2; leg < std::ssize(A3Stops)) {
        const auto leadsToStop = [&](std::initializer_list<int> starts) {
            return A3.search(starts, A3Stops[leg], A3Ways, A3Stops);
        };
        // The first leg may start at any of three nodes, and each later one starts at the stop
        // where the ball lies.
        if (A3.BallPhase % 2 == Waiting && (leg == 0 ? leadsToStop({7, 10, 16}) : leadsToStop({A3Stops[leg - 1]})))
            A3.startBall();
        if (A3.BallPhase % 2 == Rolling && closeEnoughPosition(A3Ball, A3HexList[A3Stops[leg]], AtTarget)) endLeg(leg);
    }
    if (A3.BallPhase % 2 == Rolling && !wasStamped(spaceshipDoor) && A3.hasWayLeft()) {
        const Element* target = A3HexList[A3.BallPath[A3.BallPathPhase]];
        moveTowardsPosition(A3Ball, target, 20);
        if (closeEnoughPosition(A3Ball, target, AtTarget)) ++A3.BallPathPhase;
    }
    // Rotators 1 and 2 leave their start once, so their tiles can be used during the first leg.
    // Rotator 0 stays, which keeps the tile of the first stop locked.
    if (stampOnce(A3Rotator1)) stampNow(A3Rotator2);
}

// A rotator at its start shows a stop in place of its tile.
void Level191::endLeg(int leg) {
    ++A3.BallPhase;
    if (leg == 0) {
        stampNow(A3Rotator1, -1, 0.5f);
        A3HexStart0->max = 2.0f / 3;
        stampNow(A3HexStart0);
    } else if (leg == 1) {
        stampNow(A3Rotator0, 1, 0.5f);
        stampNow(A3Rotator2, -1, 0.5f);
    } else {
        stampNow(spaceshipDoor, 1, 1);
        showResult(camA3Cinema);
        return;
    }
    // The next stop now covers this tile, so the tile is cleared. leg + 1 stays in range because
    // the last leg has returned above.
    A3.clear(A3Stops[leg + 1] / LinkPanel191::LinkCount);
}

bool Level191::isTileLocked(int tile) {
    for (std::size_t leg = 0; leg < std::size(A3Stops); ++leg)
        if (A3Stops[leg] / LinkPanel191::LinkCount == tile) return isAtStart(A3RotatorList[leg]);
    return false;
}

void Level191::tapLinkPanels() {
    for (LinkPanel191* board : {&A1, &A2}) {
        // Links can change only while the ball waits. Tiles may still be selected while it rolls.
        if (board->BallPhase == Waiting) board->tapButtons();
        board->select(board->tappedTile());
        board->highlightFirstTile();
    }
    if (A3.BallPhase % 2 == Waiting) A3.tapButtons();
    // A tile hidden behind its stop cannot be selected, so the buttons cannot be aimed at it.
    if (const int tile = A3.tappedTile(); !isTileLocked(tile)) A3.select(tile);
    A3.highlightFirstTile();
}

} // namespace tolvane
