#include "levels/episode4/117/Level117.h"

#include "core/CameraControls.h"

namespace tolvane {
namespace {

/// A tile is lit and put out at this speed, a button pressed in and let out at these.
constexpr float TileSpeed = 10, PressSpeed = 5, SpringSpeed = 4;
/// The playback waits this long after the lever is pulled; a tile is lit this long, and so long dark after it, and
/// the next is lit after a short gap.
constexpr float PlaybackWait = 1, Lit = 0.3f, Dark = 0.3f, Gap = 0.1f;

} // namespace

// The key on its base unlocks the top panel, which then takes input.
void Level117::placeKey() {
    if (!usingItem(Items::Key) || !keyBase->hit || !stampNow(MemoryPuzzleTopUnlock, 1)) return;
    CameraControls::removeUsedItem();
    keyPlaced->visible = true;
    solveQuest(Quest::AscendElevatorFloor2_PlaceKey);
    memoryPuzzleThreeCurrent = 0;
    setUsable(MemoryButtonTop_List, true);
}

// A press of the button that the sequence asks for next moves on; any other starts the sequence again.
void Level117::tapMemoryButtons(const Memory& panel, int which) {
    if (panel.current == -1) return;
    for (std::size_t n = 0; n < panel.buttons.size(); ++n) {
        Element* button = panel.buttons[n];
        if (!button->focused || !closeEnough(button->current, 0)) continue;
        stampNow(button, PressSpeed);
        if (int(n) != panel.correct[std::size_t(panel.current)]) {
            panel.current = 0;
            continue;
        }
        if (++panel.current < int(panel.correct.size())) continue;
        panel.current = -1;
        switch (which) {
        case PanelR:
            memoryPuzzleTwoCurrent = 0;
            solveQuest(Quest::SolveMemoryPuzzleOne);
            CameraControls::showActionCamera(camMemoryAction, 2, 0.5f, 0.5f);
            stampNow(MemoryPuzzleLock, 1, 1);
            break;
        case PanelL:
            stampNow(MemoryPuzzleL, 1, 0.5f);
            GearPickUp_2->usable = true;
            break;
        default:
            stampNow(MemoryPuzzleTop, 1, 0.5f);
            GearPickUp_3->usable = true;
            break;
        }
        return;
    }
}

// The lever's sequence is shown one tile at a time behind the doors, which stay open while it plays.
void Level117::playMemory(const Memory& panel) {
    if (panel.time != 0 && LevelTime::time > panel.time) {
        Element* tile = panel.tiles[std::size_t(panel.hint[std::size_t(panel.tile)])];
        switch (panel.phase) {
        case 0:
            stampNow(tile, TileSpeed);
            panel.time = LevelTime::time + Lit;
            panel.phase = 1;
            break;
        case 1:
            stampNow(tile, -TileSpeed);
            panel.time = LevelTime::time + Dark;
            panel.phase = 2;
            break;
        default:
            panel.time = LevelTime::time + Gap;
            panel.phase = 0;
            panel.tile = (panel.tile + 1) % int(panel.hint.size());
            if (panel.tile == 0) {
                panel.time = 0;
                panel.lever->usable = true;
            }
            break;
        }
    }
    for (Element* door : panel.doors) stampNow(door, panel.time != 0 ? 1 : -1);
    for (Element* button : panel.buttons)
        if (closeEnough(button->current, 1)) stampNow(button, -SpringSpeed);
}

void Level117::settleMemoryLever(const Memory& panel) {
    Element* lever = panel.lever;
    if (lever->focused) return;
    if (!lever->usable) {
        stateTowards(lever, 0, 1, true, false);
        return;
    }
    moveTowardsHotspot(lever, pickHotspot(lever, hotspots1), LevelTime::deltaTime);
    if (!closeEnough(lever->current, 1)) return;
    panel.time = LevelTime::time + PlaybackWait;
    lever->usable = false;
}

} // namespace tolvane
