#include "levels/common/Mechanics.h"
#include "levels/episode6/177/Level177.h"

// The battery machine, and the two things that take its batteries: the excavator and the hidden container.
namespace tolvane {
namespace {

Elements excavatorBays() {
    return Elements(Level177::BatteryPlaced_List).first(Level177::BatteryCount);
}

Elements secretBays() {
    return Elements(Level177::BatteryPlaced_List).last(Level177::BatteryCount);
}

bool usesBatteryOn(const Element* target) {
    return LevelBase::usingItem(Level177::Items::Battery) && target->hit;
}

/// Uses up the selected battery in the first empty bay. Returns that bay, or -1.
int fillBay(Elements bays) {
    CameraControls::removeUsedItem();
    for (int bay = 0; bay < std::ssize(bays); ++bay) {
        if (bays[bay]->visible) continue;
        bays[bay]->visible = true;
        LevelBase::stampNow(bays[bay], 1, 0.5f);
        return bay;
    }
    return -1;
}

} // namespace

struct Level177::BatteryPair {
    const ElementList& halves;
    std::optional<float> ringAfterwards; ///< Where its payout turns the first ring.

    /// Sets both halves moving until they reach the value.
    void driveTo(float value, float delay) const {
        for (Element* half : halves) {
            half->max = value;
            unstamp(half);
            stampNow(half, 1, delay);
        }
    }
};

const Level177::BatteryPair Level177::batteryPairs[] = {
    {BatterySplitA_List, 0.25f}, {BatterySplitB_List, 0.75f}, {BatterySplitC_List, {}}};

const Level177::BatteryPair* Level177::activePair() {
    for (const BatteryPair& pair : batteryPairs)
        if (pair.halves[0]->visible) return &pair;
    return nullptr;
}

void Level177::updateBatteryMachine() {
    const auto isReady = [] {
        return !BatteryPickup->visible &&
               pickHotspotIndex(ATMRing_0, hotspots8) == pickHotspotIndex(ATMRing_1, hotspots8);
    };
    // Unless the machine is ready, the handle knows no stop but its first, and springs back.
    snapReleased(ATMHandle_List, HotspotSpan(hotspots1).first(isReady() ? 2 : 1));
    snapReleased(ATMRing_List, hotspots8);
    const BatteryPair* pair = activePair();
    if (isAtEnd(ATMHandle_0) && isReady() && pair && pair->halves[0]->max == ChargedValue) pair->driveTo(1, 0);
    payOutBattery();
}

// The door opens for a pair that has arrived behind it, and the pair becomes the battery in the tray.
void Level177::payOutBattery() {
    const BatteryPair* pair = activePair();
    const bool arrived = pair && isAtEnd(pair->halves[0]);
    const bool pays = arrived && isAtEnd(BatteryATMDoor);
    if (pays) {
        setVisible(pair->halves, false);
        BatteryPickup->visible = true;
        if (pair->ringAfterwards) stateSet(ATMRing_0, *pair->ringAfterwards);
    }
    stampNow(BatteryATMDoor, arrived && !pays ? 1 : -1);
}

void Level177::placeCrystal() {
    if (!placeAnyItem({Items::Crystal0, Items::Crystal1, Items::Crystal2}, CrystalPlaceTarget, ATMCrystalPlaced))
        return;
    stampNow(ATMHook, 1, 0.5f);
    if (const BatteryPair* pair = activePair()) pair->driveTo(ChargedValue, 0.5f);
}

void Level177::takeBattery() {
    if (!pickUp(BatteryPickup, Items::Battery)) return;
    ATMCrystalPlaced->visible = false;
    if (!BatterySplitC_0->visible) return solveQuest(Quest::SolveBigPuzzle_GetBatteries);
    stampNow(ATMHook, -1);
    CrystalPlaceTarget->usable = true;
}

void Level177::loadExcavator() {
    if (!usesBatteryOn(BatterTarget)) return;
    if (const int bay = fillBay(excavatorBays()); bay >= 0) stampNow(ExLight_List[bay], 1, 1.5f);
}

void Level177::updateExcavator() {
    constexpr float DrillSpeed = 0.3f, DrillDelay = 0.5f;
    ExHandle->usable = allVisible(excavatorBays());
    snapReleased(ExHandle, hotspots1);
    if (isAtEnd(ExHandle) && stampOnce(Excavator, DrillSpeed, DrillDelay)) {
        stampNow(ExcavatorDrill, DrillSpeed, DrillDelay);
        stampAll(Rubble_List, DrillSpeed, DrillDelay);
        solveAndShow(Quest::PlaceBatteries_StartDrilling, camExcavatorCinema, 2.5f);
    }
    zoomBridge->usable = isAtEnd(Rubble_9);
    if (!isAtEnd(Excavator)) return;
    unstamp(Excavator);
    Excavator->current = DrillingValue;
    stampNow(Excavator, -0.5f);
}

// A knock counts only when the container has stopped rocking from the last one.
void Level177::knockOnSecretContainer() {
    if (SuperSecretContainer->focused && !wasStamped(SuperSecretContainer)) {
        const bool opens = ++ssCurrent >= SecretKnocks;
        if (opens) SuperSecretContainer->usable = false;
        stampNow(opens ? SuperSecretDoor : SuperSecretContainer);
    }
    SSBatterySlot->usable = isAtEnd(SuperSecretDoor);
}

void Level177::updateSecretContainer() {
    if (isAtEnd(SuperSecretContainer)) resetToStart(SuperSecretContainer);
    zoomSS->usable = isAtEnd(SuperSecretDoor);
}

bool Level177::placeSecretBattery() {
    if (!usesBatteryOn(SSBatterySlot)) return false;
    fillBay(secretBays());
    if (allVisible(secretBays())) stampOnce(SSWaterfall_2);
    return true;
}

// It is taken as itself: taking it as the machine's battery would hide one that waits there.
void Level177::takeSecretBatteryBack() {
    for (Element* battery : secretBays()) {
        if (!battery->hit || !battery->visible || !CameraControls::takeItem(battery, Items::Battery)) continue;
        resetToStart(battery);
    }
}

} // namespace tolvane
