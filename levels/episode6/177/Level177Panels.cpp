#include "engine/scene/Time.h"
#include "levels/common/Mechanics.h"
#include "levels/episode6/177/Level177.h"

// The container's lock, the control desk, the three laser panels and the cannon.
namespace tolvane {
namespace {

/// A laser on a handle, which must meet the panel's switches in their order.
struct LaserPanel {
    Elements switches;
    const Element* handle;
    const Element* laser;
    std::span<const int> order;
    int& phase;
    Elements hints;
    Element* opening; ///< What the solved panel opens,
    Element* prize;   ///< and what can be touched then.

    /// True in the frame in which it is solved.
    bool update() const {
        const bool complete = phase == std::ssize(order);
        if (!complete) followLaser();
        const bool solved = complete && stampOnce(opening, 1, 0.5f);
        prize->usable = LevelBase::isAtEnd(opening);
        lightFirst(hints, phase);
        return solved;
    }

    // The beam may cross empty space on its way, but not rest in it.
    void followLaser() const {
        const Element* hit = laser->laserHit;
        if (hit == switches[order[phase]]) {
            ++phase;
        } else if (phase > 0 && hit != switches[order[phase - 1]]) {
            if (hit || LevelBase::isAtStart(handle) || LevelBase::isAtEnd(handle)) phase = 0;
        }
    }
};

} // namespace

void Level177::updateContainerLock() {
    snapReleased(ContainerHandle_List, hotspots2);
    ContainerButton->usable =
        pickHotspotIndex(ContainerHandle_0, hotspots2) == 2 && pickHotspotIndex(ContainerHandle_1, hotspots2) == 2;
    if (closeEnough(ContainerButton->current, 1)) stampOnce(ContainerDoor, 1, 0.5f);
    PortalKeyPickup->usable = isAtEnd(ContainerDoor);
}

// Each light is two objects: a dark one, and the lit twin that takes its place.
void Level177::updateControlDesk() {
    snapReleased(HandleControl, hotspots2);
    const float now = Time::now();
    const int leverStop = pickHotspotIndex(HandleControl, hotspots2);
    if (leverStop != 1) I1HoverTime1 = now;
    if (leverStop != 2) I1HoverTime2 = now;

    constexpr int LightCount = std::size(deskLights);
    for (int i = 0; i < LightCount; ++i) {
        const auto [stop, seconds] = deskLights[i];
        Element *dark = DoorCtrlLight_List[i], *lit = DoorCtrlLight_List[i + LightCount];
        if (now - (stop == 1 ? I1HoverTime1 : I1HoverTime2) > float(seconds)) stampOnce(dark, 4);
        lit->visible = isAtEnd(dark);
        dark->visible = !lit->visible;
    }
    if (allAtEnd({DoorCtrlLight_1, DoorCtrlLight_4}) && stampOnce(DoorRoom1)) solveQuest(Quest::SolvePuzzleI1);
    zoomRoom1->usable = isAtEnd(DoorRoom1);
}

void Level177::updateLaserPanels() {
    for (const ElementList* switches : {&A1Switch_List, &A2Switch_List, &A3Switch_List})
        snapReleased(*switches, hotspots1);
    // Switches slide into beams that have not moved.
    CameraControls::invalidateLaserCache();

    const LaserPanel top{A1Switch_List,  A1LaserHandle, A1Laser, A1Order,
                         A1CurrentPhase, A1HintList,    A1Slab,  keyPickup0};
    const LaserPanel middle{A2Switch_List,  A2LaserHandle, A2Laser, A2Order,
                            A2CurrentPhase, A2HintList,    A2Slab,  keyPickup1};
    const LaserPanel bottom{A3Switch_List,  A3LaserHandle, A3Laser,       A3Order,
                            A3CurrentPhase, A3HintList,    DoorExcavator, zoomExcavator};
    top.update();
    middle.update();
    if (!bottom.update()) return;
    solveAndShow(Quest::SolvePuzzleA3, camA3Cinema);
}

void Level177::updateCannon() {
    Element* const crystals[] = {ATMCrystal0Pickup, ATMCrystal1Pickup, ATMCrystal2Pickup};
    if (const int struck = Elements(CrystalHit_List).indexOf(laserBeam->laserHit); struck >= 0)
        stampOnce(crystals[struck], 1, 0.5f);
    for (Element* crystal : crystals) {
        if (crystal->usable || isAtStart(crystal)) continue;
        crystal->usable = true;
        AudioPlayer::play(*crystal->soundCustom);
    }
}

} // namespace tolvane
