#include "levels/episode5/157/Level157.h"

#include "levels/common/Mechanics.h"

#include <algorithm>

namespace tolvane {

// Three turntables of four slots, and a button that passes tiles across the two places where the side discs meet the
// middle one.

int Level157::I2StopOf(const Element* disc) {
    // A disc let go near a whole turn is still on its way to the stop where it started; that stop is its first.
    return pickHotspotIndex(disc, hotspots4) % I2Stops;
}

int Level157::I2TileIn(int slot) {
    const auto found = std::ranges::find(I2PuzzleCurrent, slot);
    return found == I2PuzzleCurrent.end() ? -1 : int(found - I2PuzzleCurrent.begin());
}

bool Level157::I2Solved() {
    const auto on = [](int tile, int disc) { return I2PuzzleCurrent[std::size_t(tile)] / I2Stops == disc; };
    return on(0, 0) && on(1, 0) && on(2, 1) && on(3, 1) && on(4, 2) && on(5, 2);
}

void Level157::dragI2(InteractionEventType type) {
    if (wasStamped(I2Lock0)) return;
    for (Element* disc : I2DiscList)
        if (disc->focused) dragRotate(type, disc, true, 1, 20);
}

void Level157::updateI2() {
    snapReleased(I2DiscList, hotspots4, 1);
    for (std::size_t tile = 0; tile < I2TileList.size(); ++tile)
        I2TileList[tile]->gameObject->setPose(I2SlotList[std::size_t(I2PuzzleCurrent[tile])]->gameObject->pose());
    springBack(I2Button);
    if (I2Solved() && !wasStamped(I2Lock0)) {
        stampNow(I2Lock0, 1, 0.5f);
        stampNow(I2Lock1, 1, 0.5f);
        valvePickup->usable = true;
    }
}

void Level157::tapI2Button() {
    if (wasStamped(I2Lock0) || !pressButton(I2Button)) return;
    const FacingSlots side1 = I2FacingSlots[I2StopOf(I2Disc1)], side2 = I2FacingSlots[I2StopOf(I2Disc2)],
                      middle = I2FacingSlots[I2StopOf(I2Disc0)];
    // Both junctions are read before either passes a tile.
    const int s1 = I2TileIn(side1.s1), s2 = I2TileIn(side2.s2), b = I2TileIn(middle.b), a = I2TileIn(middle.a);
    const auto pass = [](int from, int to, int toSlot, int fromSlot) {
        if (from >= 0 && to < 0)
            I2PuzzleCurrent[std::size_t(from)] = toSlot;
        else if (from < 0 && to >= 0)
            I2PuzzleCurrent[std::size_t(to)] = fromSlot;
    };
    pass(s1, b, middle.b, side1.s1);
    pass(s2, a, middle.a, side2.s2);
}

void Level157::takeValve() {
    pickUp(valvePickup, Items::Valve, Quest::SolvePuzzleI2_GetValve);
}

} // namespace tolvane
