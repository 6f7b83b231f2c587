#include "levels/episode5/154/Level154.h"

#include "levels/common/Elements.h"
#include "levels/common/PushButtons.h"

#include <algorithm>

namespace tolvane {
namespace {

/// A carrier backs out of its slot for a tenth of a second, travels until 0.7 s after the press, then goes in.
constexpr float BackingOut = 0.1f, Travelling = 0.7f;
constexpr float BackOutDepth = 0.04f, CarrierSpeed = 0.25f;
constexpr float InItsSlot = 0.001f;
constexpr float ButtonSpeed = 4;

/// Whether every gear of the table stands home, tested in order up to the first that does not.
bool allHome(const ElementList& gears) {
    return std::ranges::all_of(gears, [](const Element* gear) { return LevelBase::closeEnough(gear->current, 0); });
}

/// A gear that is let go settles on its nearest quarter turn, a whole turn a second.
void settle(const ElementList& gears, LevelBase::HotspotSpan quarters) {
    for (Element* gear : gears)
        if (!gear->focused)
            LevelBase::moveTowardsHotspot(gear, LevelBase::pickHotspot(gear, quarters), LevelTime::deltaTime);
}

} // namespace

void Level154::dragGears(InteractionEventType type) {
    for (const ElementList* gears : {&A1Gear_List, &A2Gear_List, &A3Gear_List})
        for (Element* gear : *gears)
            if (gear->focused) dragRotate(type, gear, true, -1, 20);
}

// Each table home opens the next: the first lifts the wings over the second, the second opens the storage, and the
// third, its carriers in their own slots too, gives up the cannonball.
void Level154::runGears() {
    settle(A1Gear_List, hotspots4);
    if (allHome(A1Gear_List) && !wasStamped(A2Wing1)) {
        stampAll({A2Wing1, A2Wing2}, 1, 1);
        zoomA2->usable = true;
        solveQuest(Quest::SolvePuzzleA1);
        CameraControls::showActionCamera(camA1Cinema, 1.5f, 0.5f, 0.5f);
    }
    settle(A2Gear_List, hotspots4);
    if (allHome(A2Gear_List) && !wasStamped(StorageDoor)) {
        stampNow(StorageDoor, 1, 1);
        zoomStorage->usable = true;
        solveQuest(Quest::SolvePuzzleA2);
        CameraControls::showActionCamera(camA2Cinema, 1.5f, 0.5f, 0.5f);
    }
    settle(A3Gear_List, hotspots4);
    runCarriers();
    constexpr int EachInItsOwnSlot[] = {0, 1, 2};
    const bool carriersHome = std::ranges::equal(A3PuzzleGearCurrentPos, EachInItsOwnSlot);
    if (allHome(A3Gear_List) && carriersHome && !wasStamped(CannonBallPickUp)) {
        stampNow(CannonBallPickUp, 1, 1);
        CannonBallPickUp->usable = true;
        CameraControls::showActionCamera(camA3Cinema, 1.5f, 0.5f, 0.5f);
    }
    springBack(A3ButtonList, ButtonSpeed);
}

// After a press, a carrier that must move backs out of its slot, travels at a depth of its own so that it passes the
// others, and goes into its new slot.
void Level154::runCarriers() {
    const auto carriers = A3Carriers();
    const float sincePress = LevelTime::time - A3SwapTime;
    for (std::size_t k = 0; k < carriers.size(); ++k) {
        SceneObject& carrier = *carriers[k]->gameObject;
        const Vec3 at = carrier.localPosition();
        const Vec3 slot = A3PuzzleGearStartPos[std::size_t(A3PuzzleGearCurrentPos[k])];
        Vec3 aim = slot;
        if (length(at - slot) > InItsSlot) {
            if (sincePress < BackingOut)
                aim = at + Vec3::back * BackOutDepth;
            else if (sincePress < Travelling)
                aim = slot + Vec3::back * A3TravelDepth[k];
        }
        carrier.setLocalPosition(moveTowards(at, aim, CarrierSpeed * LevelTime::deltaTime));
    }
}

// A button, tapped at rest, exchanges the carriers that stand for two slots.
void Level154::pressA3Buttons() {
    for (std::size_t b = 0; b < A3ButtonList.size(); ++b) {
        if (!pressButton(A3ButtonList[b], ButtonSpeed)) continue;
        const auto holder = [](int slot) {
            return std::ranges::find(A3PuzzleGearCurrentPos, slot) - A3PuzzleGearCurrentPos.begin();
        };
        const auto first = holder(A3ButtonSlots[b][0]), second = holder(A3ButtonSlots[b][1]);
        std::swap(A3PuzzleGearCurrentPos[std::size_t(first)], A3PuzzleGearCurrentPos[std::size_t(second)]);
        A3SwapTime = LevelTime::time;
    }
}

} // namespace tolvane
