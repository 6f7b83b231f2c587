/*
 * Runs the drum puzzle, in which tiles in eight slots lead a beam along a tree of segments until
 * the goal lights and the portal key is released. placeTile and liftTile record the tiles in
 * bigPuzzleCurrent, and updateDrum works out the beam from that array every frame.
 */
#include "engine/scene/Time.h"
#include "levels/episode6/181/Level181.h"

#include "levels/common/Mechanics.h"

namespace tolvane {
namespace {

constexpr int Empty = 0;
constexpr float KeyTurnsPerSecond = 0.2f, BeamSpeed = 4;

} // namespace

void Level181::initDrum() {
    bigPuzzleCurrent = {3, 0, 0, 0, 0, 0, 4, 0};
    for (std::size_t slot = 0; slot < bigPuzzleCurrent.size(); ++slot) {
        // A slot is usable only while empty, and its tile is visible only while filled; placeTile
        // and liftTile keep this pairing.
        BigSlotList[slot]->usable = bigPuzzleCurrent[slot] == Empty;
        BigTilePlacedList[slot]->visible = bigPuzzleCurrent[slot] != Empty;
    }
    setHighlight(BigTilePlacedList, TileShade);
    setHighlight(BigLaserList, TileShade);
    setHighlight(BigFakeLines, TileShade);
    setAxis(BigSlab, Vec3::forward, RepeatMode::Repeat);
    PortalKeyPickup->repeatMode = RepeatMode::Repeat;
}

void Level181::idleDrum() {
    stampOnce(BigFakeLines);
    // The idle spin stops once the key is stamped, so it does not overwrite that movement.
    if (!wasStamped(PortalKeyPickup)) stateSet(PortalKeyPickup, KeyTurnsPerSecond * Time::now());
}

void Level181::updateDrum() {
    for (std::size_t slot = 0; slot < bigPuzzleCurrent.size(); ++slot)
        if (const int tile = bigPuzzleCurrent[slot]; tile != Empty)
            BigTilePlacedList[slot]->gameObject->setLocalRotation(Quat::euler(0, tileAngles[tile], 0));

    if (isAtEnd(BigLaserList[GoalSegment])) stampOnce(BigParent, 1, 0.5f);
    PortalKeyPickup->usable = isAtEnd(BigParent);

    stampOnce(BigLaser00);
    for (std::size_t i = 1; i < std::size(segments); ++i) {
        const auto [parent, slot, tile] = segments[i];
        // Waiting for the parent's end makes the beam advance piece by piece. Segment 15 traces
        // back through 14, 9, 8, 6 and 2, so slots 0, 1, 3, 4, 5 and 7 need tiles 4, 2, 3, 1, 4
        // and 3.
        const bool lit = isAtEnd(BigLaserList[parent]) && bigPuzzleCurrent[slot] == tile;
        stampNow(BigLaserList[i], lit ? BeamSpeed : -BeamSpeed);
    }
}

bool Level181::placeTile() {
    const int slot = Elements(BigSlotList).focusedIndex();
    const Item* item = CameraControls::selectedItem();
    // The portal key's number is 0, the same as Empty, so it must never be stored in a slot.
    if (slot < 0 || !item || usingItem(Items::PortalKey)) return false;
    bigPuzzleCurrent[slot] = item->itemId;
    BigTilePlacedList[slot]->visible = true;
    BigSlotList[slot]->usable = false;
    CameraControls::removeUsedItem();
    return true;
}

// With a full inventory the tile stays.
void Level181::liftTile() {
    const int slot = Elements(BigTilePlacedList).focusedIndex();
    if (slot < 0) return;
    Element* placed = BigTilePlacedList[slot];
    if (const int tile = bigPuzzleCurrent[slot]; tile != Empty && !takeBack(Items(tile), placed)) return;
    placed->visible = false;
    BigSlotList[slot]->usable = true;
    bigPuzzleCurrent[slot] = Empty;
}

} // namespace tolvane
