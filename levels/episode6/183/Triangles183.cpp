/*
 * Lets the player press three points and lights the triangles between them until three goal shapes
 * have been shown. I1Pressed holds the chosen points, with -1 for a free slot. Taps fill or free
 * its slots, and the update draws once all three buttons are down, then compares the lit triangles
 * with the goals.
 */
#include "levels/episode6/183/Level183.h"

#include "levels/common/Mechanics.h"

#include <algorithm>

// Nine points in three rows, and between them four cells that their diagonals cut into sixteen triangles.
namespace tolvane {
namespace {

struct Combination {
    std::array<int, 3> points;
    std::vector<int> triangles;
};

// Points and triangles are numbered row by row. Points 0, 1 and 4 enclose half of the first cell,
// which is its upper quarter 0 and its right quarter 3.
const Combination combinations[] = {
    {{0, 1, 3}, {0, 2}},
    {{0, 1, 4}, {0, 3}},
    {{0, 3, 4}, {2, 6}},
    {{1, 3, 4}, {3, 6}},
    {{1, 2, 4}, {1, 4}},
    {{1, 2, 5}, {1, 5}},
    {{1, 4, 5}, {4, 7}},
    {{2, 4, 5}, {5, 7}},
    {{3, 4, 6}, {8, 10}},
    {{3, 4, 7}, {8, 11}},
    {{6, 7, 3}, {10, 14}},
    {{6, 7, 4}, {11, 14}},
    {{4, 5, 7}, {9, 12}},
    {{4, 5, 8}, {9, 13}},
    {{7, 8, 4}, {12, 15}},
    {{7, 8, 5}, {13, 15}},
    {{0, 2, 4}, {0, 1, 3, 4}},
    {{3, 5, 1}, {3, 4, 6, 7}},
    {{3, 5, 7}, {8, 9, 11, 12}},
    {{6, 8, 4}, {11, 12, 14, 15}},
    {{0, 4, 6}, {2, 6, 8, 10}},
    {{1, 7, 3}, {3, 6, 8, 11}},
    {{1, 7, 5}, {4, 7, 9, 12}},
    {{2, 4, 8}, {5, 7, 9, 13}},
    {{0, 2, 8}, {0, 3, 4, 1, 5, 7, 9, 13}},
    {{0, 2, 6}, {1, 4, 3, 0, 2, 6, 8, 10}},
    {{6, 8, 0}, {2, 6, 8, 10, 11, 14, 12, 15}},
    {{6, 8, 2}, {14, 11, 15, 12, 13, 9, 7, 5}},
};

bool lightsExactly(Elements triangles, const std::vector<int>& shape) {
    // A triangle that is lit but not wanted fails the test just as a missing one does.
    for (int i = 0; i < int(triangles.size()); ++i)
        if ((triangles[i]->current > 0.5f) != (std::ranges::count(shape, i) > 0)) return false;
    return true;
}

} // namespace

void Level183::tapTrianglePanel() {
    const Elements points = Elements(I1ButtonList).first(I1PointCount);
    const int point = points.focusedIndex();
    const auto freeSlot = std::ranges::find(I1Pressed, -1);
    // With all three slots taken, taps on points do nothing until the slots are emptied.
    if (point >= 0 && freeSlot != I1Pressed.end()) {
        // Its slot says whether a point is pressed: its value does not while it still sinks.
        if (const auto slot = std::ranges::find(I1Pressed, point); slot != I1Pressed.end()) {
            stampNow(points[point], -4);
            *slot = -1;
        } else if (points[point]->current < 0.5f) {
            stampNow(points[point], 4);
            *freeSlot = point;
        }
    }

    if (!pressButton(I1Button9)) return;
    releasePoints(points);
    stampAll(I1TriangleList, -4);
}

void Level183::updateTrianglePanel() {
    // The test for -1 has to come first, as it keeps a free slot from being used as an index.
    if (std::ranges::all_of(I1Pressed, [](int point) { return point >= 0 && isAtEnd(I1ButtonList[point]); }))
        drawTriangle();
    for (std::size_t i = 0; i < I1HintList.size(); ++i)
        if (lightsExactly(I1TriangleList, I1Shapes[i])) stampOnce(I1HintList[i]);
    if (std::ranges::all_of(I1HintList, wasStamped)) stampOnce(PuzzleSlabI1, 1, 0.5f);
    PortalKeyPickup->usable = isAtEnd(PuzzleSlabI1);
    springBack(I1Button9);
}

void Level183::drawTriangle() {
    for (const auto& [points, triangles] : combinations)
        if (std::ranges::is_permutation(points, I1Pressed))
            for (int triangle : triangles) stampNow(I1TriangleList[triangle], 4);
    releasePoints(I1ButtonList);
}

// Silently, or they would all click at once.
void Level183::releasePoints(Elements buttons) {
    for (Element* button : buttons) stampSilently(button, -4);
    I1Pressed.fill(-1);
}

} // namespace tolvane
