/*
 * Runs the key's machines, from the toggle panel that casts a medium key to the pillars that weigh
 * two keys. The tap functions move keys between the inventory and the machines, and the update
 * functions watch the animations and finish what a tap has started. Stamps set the animations
 * going and also remember what has happened, so stampOnce() often stands last in a condition: it
 * must not mark a step whose other conditions still fail. Which key lies where is held in the
 * visibility of the placed models and, for the scaler and the pillar, in the three size members.
 */
#include "levels/common/Mechanics.h"
#include "levels/episode6/190/Level190.h"

#include <algorithm>

// The way of the key: cast, turned, scaled, tried, copied and weighed.
namespace tolvane {
namespace {

/// After the crossing's door has been set going, so that the close-up of it is over first.
constexpr float KeyReturnDelay = 3.5f;

} // namespace

void Level190::initKeys() {
    I3Current = I6Current0 = I6Current1 = NoKey;
    hotspots1 = regularHotspots(1);
    // The argument counts steps, one fewer than the stops: two steps give three sizes, and five
    // give the weights 0 to 5 that updatePillars() uses as indices.
    hotspots2 = regularHotspots(KeySizes - 1);
    hotspots5 = regularHotspots(PillarSteps);
    setHighlight(I1TileList, ButtonGlow);
    setVisible({SpecialKey0Placed, SpecialKey2Placed0, SpecialKey2Placed1, note3Key}, false);
    for (int size : {Small, Medium, Large}) {
        const KeyElements key = keyElements(size);
        setVisible({key.onTray, key.inPanel, key.onPillar[0], key.onPillar[1]}, false);
        key.onTray->usable = false;
        setHighlight(key.panelMarker, TileShade);
    }
}

Level190::KeyElements Level190::keyElements(int size) {
    const KeyElements bySize[] = {
        {KeyScalerS,
         SpecialKeySmall1Target,
         SpecialKeySmall1Placed,
         I4FrameHighlightS,
         {SpecialKeySmall3Placed, SpecialKeySmall4Placed}},
        {KeyScalerM, SpecialKey1Target, SpecialKey1Placed, I4FrameHighlightM, {SpecialKey3Placed, SpecialKey4Placed}},
        {KeyScalerL,
         SpecialKeyBig1Target,
         SpecialKeyBig1Placed,
         I4FrameHighlightL,
         {SpecialKeyBig3Placed, SpecialKeyBig4Placed}},
    };
    // The size must be 0 to 2. NoKey is -1 and would read before the table, so callers rule it out
    // first.
    return bySize[size];
}

void Level190::updateToggleMachine() {
    const auto isShown = [](std::span<const int> answer) { return areSetTo(I1TileList, answer); };
    // The tiles can be changed again after a right answer, but the stamp on the frame lets the key
    // be cast a single time.
    if (std::ranges::any_of(I1Answers, isShown) && stampOnce(I1Frame, 1, 0.5f)) {
        stampNow(SpecialKey0Pickup, 1, 0.5f);
        note3Target->usable = true;
    }
    SpecialKey0Pickup->usable = isAtEnd(SpecialKey0Pickup);
}

void Level190::takeFirstKey() {
    if (!SpecialKey0Pickup->focused) return;
    takeBack(Items::KeyMed, SpecialKey0Pickup);
    solveQuest(Quest::SolvePuzzleI1_GetKey);
}

void Level190::insertFirstKey() {
    if (!usingItem(Items::KeyMed) || !I2Machine->hit || SpecialKey0Placed->visible) return;
    CameraControls::removeUsedItem();
    SpecialKey0Placed->visible = true;
}

// The machine's own stamp moves nothing: it marks that the key has been given back.
void Level190::updateKeyMachine() {
    snapReleased(I2Machine, hotspots1);
    if (isAtEnd(I2Machine) && stampOnce(DoorCross, 1, 1)) {
        zoomCross->usable = true;
        solveAndShow(Quest::PlaceKeyI2_SolvePuzzleI2, camI2Cinema);
        I2Machine->usable = false;
    }
    // The stamp comes last because it also marks the key as returned. Made before the delay was
    // over, it would keep the key from being given back at all.
    if (wasStamped(DoorCross) && timeElapsedTimer(DoorCross->stamp) > KeyReturnDelay && stampOnce(I2Machine))
        takeBack(Items::KeyMed, SpecialKey0Placed);
}

// The large key stays in its lock until the note has been taken.
void Level190::tapNoteLock() {
    if (note3->visible && placeItem(Items::KeyLarge, note3Target, note3Key)) {
        stampAll({note3Key, note3Door}, 0.5f);
        note3->usable = true;
    } else if (note3Target->hit && note3Key->visible) {
        takeBack(Items::KeyLarge, note3Key);
    } else if (note3->hit) {
        stampAll({note3Key, note3Door}, -1);
        // Making the target usable again lets a later tap reach the branch above, which returns
        // the key. With the note gone, no key is accepted here any more.
        note3Target->usable = true;
    }
}

bool Level190::isScalerReady() {
    return isAtEnd(PlaneI3) && isAtStart(I3Tray);
}

void Level190::tapTray() {
    if (!I3Tray->hit || !isScalerReady()) return;
    for (int size : {Small, Medium, Large}) {
        if (I3Current == NoKey && usingItem(keyItem(size))) {
            CameraControls::removeUsedItem();
            keyElements(size).onTray->visible = true;
            I3Current = size;
            // The handle moves to the size of the new key, because updateScaler() reads the wanted
            // size from it. Left elsewhere, it would send the key off to be scaled at once.
            stateSet(A3Handle, hotspots2[size].position);
        } else if (I3Current == size) {
            CameraControls::takeItem(keyItem(size));
            I3Current = NoKey;
        }
    }
}

// The key changes its size at the far end of the tray's way, out of sight.
void Level190::updateScaler() {
    if (!A3Handle->focused) {
        snapToHotspot(A3Handle, hotspots2, 2);
        const int chosen = pickHotspotIndex(A3Handle, hotspots2);
        if (I3Current != NoKey && I3Current != chosen) {
            stampNow(I3Tray, 2);
            // The new size counts from here on, while the tray still shows the old model until it
            // turns round below.
            I3Current = chosen;
        }
    }
    if (!wasStamped(I3Tray) || !isAtEnd(I3Tray)) return;
    stampNow(I3Tray, -2);
    for (int size : {Small, Medium, Large}) keyElements(size).onTray->visible = size == I3Current;
}

void Level190::tapKeyPanel() {
    for (int size : {Small, Medium, Large}) {
        const KeyElements key = keyElements(size);
        if (!usingItem(keyItem(size)) || !key.panelHole->hit || key.inPanel->visible) continue;
        CameraControls::removeUsedItem();
        key.inPanel->visible = true;
        stampNow(key.panelMarker);
        // The same size can be tried again. Without the reset the hole would still be at its end
        // from the last time, and updateKeyPanel() would hand the key back at once.
        resetToStart(key.panelHole);
        stampNow(key.panelHole);
    }
}

void Level190::updateKeyPanel() {
    for (int size : {Small, Medium, Large}) {
        const KeyElements key = keyElements(size);
        if (isAtEnd(key.panelHole) && key.inPanel->visible) takeBack(keyItem(size), key.inPanel);
    }
    // The markers stay set after their keys have been returned, so one key, scaled between tries,
    // can light all three.
    if (allAtEnd({I4FrameHighlightS, I4FrameHighlightM, I4FrameHighlightL}))
        openAndShow(DoorCrossB, Quest::UseScaler_SolvePuzzleI4, camI4Cinema);
    zoomCrossB->usable = isAtEnd(DoorCrossB);
}

void Level190::tapClonerSlots() {
    for (int i : {0, 1}) {
        Element *slot = SpecialKey2TargetList[i], *key = SpecialKey2PlacedList[i];
        if (placeItem(Items::KeyMed, slot, key) || !key->hit) continue;
        slot->usable = true;
        takeBack(Items::KeyMed, key);
    }
}

// It runs once, and comes back with a key in each slot.
void Level190::updateCloner() {
    const bool loaded = SpecialKey2Placed0->visible || SpecialKey2Placed1->visible;
    if (loaded && areClonerTilesInOrder() && stampOnce(I5ClonerFrame, 1, 0.5f)) setUsable(SpecialKey2PlacedList, false);
    if (!isAtEnd(I5ClonerFrame)) return;
    // Sending the frame back also ends this branch; if it stayed at its end, the slots would be
    // refilled on every update.
    stampNow(I5ClonerFrame, -2);
    setVisible(SpecialKey2PlacedList, true);
    setUsable(SpecialKey2PlacedList, true);
    setUsable(SpecialKey2TargetList, true);
    solveQuest(Quest::SolvePuzzleI5_CloneKeys);
}

// The first hook is filled first and emptied last.
void Level190::tapPillar() {
    if (!I6Pillar0->hit) return;
    int* const sizeOn[] = {&I6Current0, &I6Current1};
    for (int size : {Small, Medium, Large}) {
        if (!usingItem(keyItem(size))) continue;
        const int hook = I6Current0 == NoKey ? 0 : 1;
        CameraControls::removeUsedItem();
        *sizeOn[hook] = size;
        keyElements(size).onPillar[hook]->visible = true;
        return;
    }
    const int hook = I6Current1 == NoKey ? 0 : 1;
    // With both hooks empty this yields NoKey, and nothing is given back.
    const int size = std::exchange(*sizeOn[hook], NoKey);
    if (size != NoKey) takeBack(keyItem(size), keyElements(size).onPillar[hook]);
}

// Every step is committed, so that pillars on their way can turn back to the stop that they have just left.
void Level190::updatePillars() {
    // NoKey counts 0 and the sizes 1, 2 and 3. Two medium keys make 4, one step short; a medium
    // and a large make 5. Two large would make 6, which the limit brings back to the last stop.
    const int weight = std::min((I6Current0 + 1) + (I6Current1 + 1), PillarSteps);
    for (Element* pillar : I6PillarList) stateTowards(pillar, hotspots5[weight].position, 2);
    PortalKeyPickup->usable = isAtEnd(I6Pillar1);
}

} // namespace tolvane
