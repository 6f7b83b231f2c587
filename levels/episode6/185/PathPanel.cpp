/*
 * Runs a puzzle in which button presses extend a line of light or take it back, and opens a slab
 * when the lit set matches the plan. The line's state is `current` with `path`, while the
 * highlights show it; tap changes both together, and update only reads the highlights to judge the
 * solution. init has to come first, since it fills `path` with the -1 that marks its end.
 */
#include "levels/episode6/185/PathPanel.h"

#include "levels/common/Mechanics.h"

#include <algorithm>

namespace tolvane {
namespace {

constexpr float LightSpeed = 4;

} // namespace

void PathPanel::init() {
    startOver();
    prize->usable = false;
    setHighlight(highlights, TileShade);
    initButtons(buttons);
    initButtons(resetButton);
    setSlideSound(slab, AudioLib::T6_lowLoop02);
}

void PathPanel::startOver() {
    current = plan.startNode();
    path.fill(-1);
}

int PathPanel::pathLength() const {
    // The first -1 ends the path: {4, 9, -1, ...} has length 2. A full path has no -1, and the
    // search then yields 100.
    return int(std::ranges::find(path, -1) - path.begin());
}

bool PathPanel::isSolved() const {
    // The binary search needs plan.target in ascending order. A light counts as lit from half-way
    // through its fade.
    for (int light = 0; light < plan.lattice.count(); ++light)
        if (isLit(light) != std::ranges::binary_search(plan.target, light)) return false;
    return true;
}

void PathPanel::update() const {
    if (stampOnce(highlights[Entrance])) LevelBase::stampNow(highlights[plan.startNode()]);
    springBack(buttons);
    springBack(resetButton);
    if (isSolved()) stampOnce(slab, 1, 0.5f);
    prize->usable = LevelBase::isAtEnd(slab);
}

void PathPanel::tap() {
    if (const int direction = pressAnyButton(buttons); direction >= 0) {
        if (current >= 0)
            step(direction);
        else
            stepBackIn(direction);
    }
    if (!pressButton(resetButton)) return;
    // First, so that `current` is the start node when the loop below spares it.
    startOver();
    for (int light = 0; light < plan.lattice.count(); ++light)
        if (light != Entrance && light != current) LevelBase::stampNow(highlights[light], -LightSpeed);
}

// A dark edge leads on, and the last lit one leads back. A node that the line has crossed before stays lit.
void PathPanel::step(int direction) {
    // Edges and nodes share one numbering: one cell on is an edge, two cells on a node, or -1
    // where the edge is a stub. An edge that is still fading is neither at its start nor at its
    // end, so a press towards it does nothing.
    const int edge = plan.lattice.beside(current, Directions[direction]);
    const int next = plan.lattice.beside(edge, Directions[direction]);
    const int length = pathLength();

    if (LevelBase::isAtStart(highlights[edge]) && length < std::ssize(path)) {
        LevelBase::stampNow(highlights[edge], LightSpeed);
        if (next >= 0) LevelBase::stampNow(highlights[next], LightSpeed);
        // Leaving through a stub makes `current` -1, which sends the next press to stepBackIn.
        path[length] = std::exchange(current, next);
    } else if (LevelBase::isAtEnd(highlights[edge]) && length > 0 && next == path[length - 1]) {
        LevelBase::stampNow(highlights[edge], -LightSpeed);
        if (std::ranges::count(path, current) == 0) LevelBase::stampNow(highlights[current], -LightSpeed);
        current = std::exchange(path[length - 1], -1);
    }
}

// The entrance is always lit, but the line never left by it.
void PathPanel::stepBackIn(int direction) {
    int& last = path[pathLength() - 1];
    // Directions lists opposites symmetrically, so button 0 (Up) gives entry 3 (Down), and 1
    // (Left) gives 2 (Right).
    const Lattice::Cell outwards = Directions[std::ssize(Directions) - 1 - direction];
    const int stub = plan.lattice.beside(last, outwards);
    if (stub == Entrance || plan.lattice.beside(stub, outwards) >= 0 || !isLit(stub)) return;
    LevelBase::stampNow(highlights[stub], -LightSpeed);
    current = std::exchange(last, -1);
}

void PathPanel::currentField(SaveBlock& block) {
    block.field(current);
    block.require(current == -1 || plan.lattice.isNode(current), "a line ends beside its nodes");
}

void PathPanel::pathField(SaveBlock& block) {
    block.array(path);
    const int length = pathLength();
    for (int i = 0; i < std::ssize(path); ++i)
        block.require(i < length ? plan.lattice.isNode(path[i]) : path[i] == -1, "a line runs beside its nodes");
    // stepBackIn reads the last entry of the path, so a line that has left needs at least one.
    // `current` must already be loaded here.
    block.require(current >= 0 || length > 0, "a line has left without a step");
}

} // namespace tolvane
