/*
 * Moves circle and triangle cubes between eight stacks until they match a fixed pattern, which
 * opens Door0. A tap drops the cube in use or lifts the topmost one, recording the change in
 * I1Current. updateStacks then redraws the slots from that array, so it has to be filled by
 * initStacks before the first update.
 */
#include "levels/episode6/189/Level189.h"

#include "levels/common/Mechanics.h"

#include <algorithm>

namespace tolvane {

void Level189::initStacks() {
    // The start holds five circles and five triangles, exactly what I1Correct needs, so the two
    // arrays have to be changed together.
    I1Current = {2, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0, 1, 1, 1, 0, 1, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    setVisible(I1CubeList, false);
    setUsable(I1CubeList, false);
}

void Level189::tapStacks() {
    const int stack = Elements(I1TargetList).focusedIndex();
    if (stack < 0) return;
    if (usingItem(Items::I1Cube0))
        dropCube(stack, CircleCube);
    else if (usingItem(Items::I1Cube1))
        dropCube(stack, TriangleCube);
    else
        liftCube(stack);
}

void Level189::dropCube(int stack, int cube) {
    // The search runs upwards, so a cube lands in the lowest free slot; on a full stack the loop
    // ends without using up the item.
    for (int slot = stack * StackHeight; slot < (stack + 1) * StackHeight; ++slot) {
        if (I1Current[slot] != NoCube) continue;
        CameraControls::removeUsedItem();
        I1CubeList[slot]->visible = true;
        I1Current[slot] = cube;
        return;
    }
}

void Level189::liftCube(int stack) {
    for (int slot = (stack + 1) * StackHeight - 1; slot >= stack * StackHeight; --slot) {
        if (I1Current[slot] == NoCube) continue;
        const bool circle = I1Current[slot] == CircleCube;
        Element* pickup = circle ? I1CubePickup0 : I1CubePickup1;
        // The item flies to its slot from where its pickup stands.
        pickup->gameObject->setPose(I1CubeList[slot]->gameObject->pose());
        pickup->visible = false;
        // The slot is emptied only if takeItem succeeds; otherwise the cube stays in the stack.
        if (CameraControls::takeItem(circle ? Items::I1Cube0 : Items::I1Cube1)) {
            I1CubeList[slot]->visible = false;
            I1Current[slot] = NoCube;
        }
        return;
    }
}

void Level189::updateStacks() {
    for (std::size_t slot = 0; slot < I1Current.size(); ++slot) {
        I1CubeList[slot]->visible = I1Current[slot] != NoCube;
        I1CubeCircleList[slot]->visible = I1Current[slot] == CircleCube;
        I1CubeTriangleList[slot]->visible = I1Current[slot] == TriangleCube;
    }
    if (I1Current == I1Correct) openAndShow(Door0, Quest::SolvePuzzleI1, camMain);
    zoomCross0->usable = isAtEnd(Door0);

    // A stack can be touched up to one cube above its top.
    constexpr float targetHeights[] = {0.2f, 0.4f, 0.6f, 0.8f, 1};
    for (int stack = 0; stack < StackCount; ++stack) {
        // The number of cubes picks the height: three cubes leave one slot empty, and index 4 - 1
        // = 3 gives 0.8.
        const auto empty = std::ranges::count(std::span(I1Current).subspan(stack * StackHeight, StackHeight), NoCube);
        I1TargetList[stack]->gameObject->setLocalScale({StackTargetWidth, 1, targetHeights[StackHeight - empty]});
    }
}

} // namespace tolvane
