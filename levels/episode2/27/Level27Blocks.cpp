#include "levels/episode2/27/Level27.h"

#include "levels/common/Gestures.h"
#include "levels/common/PortalEnding.h"
#include "levels/common/Rewards.h"

#include <algorithm>

namespace tolvane {
namespace {

bool contains(std::span<const int> figure, int slot) {
    return std::ranges::find(figure, slot) != figure.end();
}

bool holds(const Level27::SlotRow& row, std::span<const int> figure) {
    return std::ranges::all_of(figure, [&row](int slot) { return row[std::size_t(slot)] == Level27::Filled; });
}

} // namespace

void Level27::takePortalKey() {
    if (wasStamped(portalKeyOpener)) pickUp(item_portalKey, Items::PortalKey, Quest::GetPortalKey);
}

// The key in its socket shows the portal, and the portal takes the last tap.
void Level27::placePortalKey() {
    if (!itemUsedOn(Items::PortalKey, PortalKeyHitZoom)) return;
    setVisible({item_portalKeyPlaced, prednji, zadnji}, true);
    Gate->usable = true;
    solveQuest(Quest::UsePortalKey);
    CameraControls::removeUsedItem();
    keepPortalEffectLit(item_portalKeyPlaced);
}

// Each block is one of its own: the one tapped is taken. The third rests in the key stone as the level starts; taking
// it frees its slot.
void Level27::takeBlocks() {
    const int taken = pickUpOneOf(item_keyPieceList, Items::BlockKey);
    if (taken < 0) return;
    solveQuest(blockQuests[std::size_t(taken)]);
    if (item_keyPieceList[std::size_t(taken)] == item_keyPiece3) blockSlotsUp2[RestingBlockSlot] = Empty;
}

// A slot takes a block only while nothing shows in it: a block that is still to be handed back fills it until then.
void Level27::PutItemInSlot(const ElementList& slots, const ElementList& placed, SlotRow& row) {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (!slots[i]->focused || row[i] != Empty || placed[i]->visible) continue;
        row[i] = Filled;
        placed[i]->visible = true;
        CameraControls::removeUsedItem();
    }
}

// A block taken from its slot by hand is no longer one to hand back.
void Level27::TakeItemFromSlot(const ElementList& placed, SlotRow& row) {
    for (std::size_t i = 0; i < placed.size(); ++i) {
        if (!placed[i]->focused || !CameraControls::takeItem(placed[i], Items::BlockKey)) continue;
        row[i] = Empty;
        std::erase(itemsToTake, placed[i]);
    }
}

bool Level27::SlotsFilled(const SlotRow& row, std::span<const int> figure) {
    for (std::size_t i = 0; i < row.size(); ++i)
        if ((row[i] == Filled) != contains(figure, int(i))) return false;
    return true;
}

// The row is emptied at once, and its blocks are handed back a little later, when the last batch's timer runs out.
void Level27::TakeAllItemsInSlotList(const ElementList& placed, SlotRow& row) {
    stampTimer(dTakeItems);
    ElementList batch;
    for (std::size_t i = 0; i < row.size(); ++i) {
        if (row[i] != Filled) continue;
        row[i] = Empty;
        batch.push_back(placed[i]);
    }
    itemsToTake = batch;
}

void Level27::bridgeCamera(int n, float showDuration) {
    Element* const cameras[] = {camAction1, camAction2, camAction3};
    if (n >= 1 && n <= 3) reward({.camera = cameras[n - 1], .duration = showDuration + 0.2f});
}

bool Level27::keyStoneHoldsTheFigures() {
    const std::span<const int> figures[] = {tower1BlockSlots, tower2BlockSlots, tower3BlockSlots};
    // The figures given to the first, second and third row, counted from 1.
    constexpr int assignments[6][3] = {{1, 2, 3}, {1, 3, 2}, {2, 3, 1}, {2, 1, 3}, {3, 1, 2}, {3, 2, 1}};
    const SlotRow* rows[] = {&blockSlotsUp1, &blockSlotsUp2, &blockSlotsUp3};
    return std::ranges::any_of(assignments, [&](const int(&assignment)[3]) {
        for (std::size_t r = 0; r < 3; ++r)
            if (!holds(*rows[r], figures[assignment[r] - 1])) return false;
        return true;
    });
}

// Once the key stone holds the three figures, its first three slots of every row are locked, and it turns aside to
// free the portal's key.
void Level27::openKeyStone() {
    if (!keyStoneHoldsTheFigures()) return;
    for (const ElementList* list : {&portalPuzzleList, &portalPuzzleThirdSideList, &portalPuzzleSecondSideList,
                                    &item_s1PlacedKeyList, &item_s2PlacedKeyList, &item_s3PlacedKeyList})
        setUsable(std::span(*list).first(3), false);
    if (stampNow(portalKeyOpener, 1, 0.5f)) reward({.camera = camRotatingTower3});
}

void Level27::openBridges() {
    struct Bridge {
        Element* bridge;
        std::span<const int> figure;
        Element* goTo;
        QuestName quest;
    };
    const Bridge bridges[] = {{bridge1, tower1BlockSlots, tower1GoToZoom, Quest::OpenBridge1},
                              {bridge2, tower2BlockSlots, tower2GoToZoom, Quest::OpenBridge2},
                              {bridge3, tower3BlockSlots, tower3GoToZoom, Quest::OpenBridge3}};
    for (int n = 1; n <= 3; ++n) {
        const Bridge& b = bridges[n - 1];
        if (!SlotsFilled(blockSlotsDown, b.figure) || wasStamped(b.bridge)) continue;
        bridgeCamera(n, 1.2f);
        if (stampNow(b.bridge, 0.8f)) solveQuest(b.quest);
        b.goTo->visible = true;
        TakeAllItemsInSlotList(item_rotatorPlacedList, blockSlotsDown);
    }
}

// Each block of the batch comes back once, and only while it still shows in a slot that nothing has filled since: one
// taken back by hand meanwhile has come already.
void Level27::returnBlocks() {
    if (!waitForTimer(dTakeItems, ReturnDelay, true)) return;
    dTakeItems = -1;
    std::erase_if(itemsToTake, [](Element* placed) {
        const std::size_t slot =
            std::size_t(std::ranges::find(item_rotatorPlacedList, placed) - item_rotatorPlacedList.begin());
        if (!placed->visible || slot >= blockSlotsDown.size() || blockSlotsDown[slot] != Empty) return true;
        return CameraControls::takeItem(placed, Items::BlockKey);
    });
}

} // namespace tolvane
