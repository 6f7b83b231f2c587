#include "levels/episode5/157/Level157.h"

#include "levels/common/Mechanics.h"

#include <algorithm>

namespace tolvane {
namespace {

bool out(const Element* button) {
    return LevelBase::closeEnough(button->current, 0);
}

/// A button on its way in already counts as in.
bool shows(const ElementList& buttons, std::span<const int> pattern, int in) {
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (out(buttons[i]) != (pattern[i] != in)) return false;
    return true;
}

} // namespace

// The doors of the three rooms open to their panel's pattern of buttons pressed in, or to its very opposite; behind
// each hangs a key, and the three keys free the lever of the counterweight.

const Level157::KeyDoor Level157::keyDoors[] = {
    {buttonB1_List, B1PuzzleButtonsCorrect, DoorB1, key1Pickup, zoomB1},
    {buttonB2_List, B2PuzzleButtonsCorrect, DoorB2, key3Pickup, zoomB2},
    {buttonB3_List, B3PuzzleButtonsCorrect, DoorB3, key2Pickup, zoomB3},
};

bool Level157::KeyDoor::opens() const {
    return shows(buttons, pattern, 1) || shows(buttons, pattern, 0);
}

void Level157::tapKeyPanels() {
    for (const KeyDoor& panel : keyDoors) toggleButtons(panel.buttons);
}

void Level157::takeKeys() {
    pickUp(key1Pickup, Items::Key1, Quest::SolvePuzzleB1_SolveKeyPuzzleB1_GetKey1);
    pickUp(key2Pickup, Items::Key2, Quest::SolvePuzzleB2_SolveKeyPuzzleB2_GetKey2);
    pickUp(key3Pickup, Items::Key3, Quest::SolvePuzzleB3_SolveKeyPuzzleB3_GetKey3);
}

void Level157::updateKeyPanels() {
    for (const KeyDoor& panel : keyDoors) {
        if (!panel.opens() || wasStamped(panel.door)) continue;
        stampNow(panel.door, 1, 0.5f);
        panel.key->usable = true;
        panel.zoom->usable = false;
    }
}

// Any key fits any hole of the board; the third sets the board and the lever's base moving.
void Level157::placeKeys() {
    if (!usingItem(Items::Key1) && !usingItem(Items::Key2) && !usingItem(Items::Key3)) return;
    for (const auto& [target, placed] :
         {std::pair{key1Target, key1Placed}, {key2Target, key2Placed}, {key3Target, key3Placed}})
        placeAnyItem({Items::Key1, Items::Key2, Items::Key3}, target, placed);
    if (allVisible({key1Placed, key2Placed, key3Placed}) && stampOnce(leverBaseKeys, 1, 0)) {
        stampNow(LeverBaseAnimated, 1, 0.5f);
        Lever->usable = true;
    }
}

void Level157::dragCounterweight(InteractionEventType type) {
    dragHandle(type, Lever, {-0.4f, 0});
    dragHandle(type, ChestHandle, PkeyChestTop, {0, -0.4f});
}

void Level157::updateCounterweight() {
    snapReleased(Lever, hotspots1, 1);
    // The counterweight goes as soon as the lever passes the last tenth of its pull.
    if (Lever->current > 0.9f && !wasStamped(counterRopeL)) {
        Lever->usable = false;
        stampAll({counterRopeL, counterRopeR, platformL, platformR, counterLockL, counterLockR}, 1, 0.5f);
        zoomChests->usable = true;
        CameraControls::showActionCamera(camLeverageCinema, 2, 0, 0.5f);
    }
    counterRopeL->gameObject->setLocalScale(lerp(Vec3{1, 1, 1}, Vec3{1, 1, 0.3f}, counterRopeL->current));
    counterRopeR->gameObject->setLocalScale(lerp(Vec3{1, 1, 1}, Vec3{1, 1, 6}, counterRopeR->current));
    if (!ChestHandle->focused) snapToHotspot(PkeyChestTop, hotspots1, 1);
    PortalKeyPickup->usable = closeEnough(PkeyChestTop->current, 1);
}

bool Level157::takePortalKey() {
    return pickUp(PortalKeyPickup, Items::PortalKey, Quest::PlaceKeys_RaiseChest_GetPortalKey);
}

} // namespace tolvane
