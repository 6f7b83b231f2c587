/*
 * Runs four pump-driven launchers from one table of their parts. Dragging a handle fills its bar,
 * a full bar moves the safety, and a safety at its end makes the button usable; pressing that
 * empties the bar, sends the safety back and starts the flight. updateLaunchers() watches the
 * flight's first element and calls landOrReturn() while it is at its end. The last launcher also
 * keeps a pressure total of its own, with which rideToNote() starts a different ride.
 */
#include "levels/common/Mechanics.h"
#include "levels/episode6/182/Level182.h"

// The four launchers: pumping fills a bar, a full bar uncovers the button, and the button throws the view across.
namespace tolvane {
namespace {

constexpr int LastLauncher = Level182::LauncherCount - 1;
constexpr float FlightSpeed = 0.5f;
/// For a move between two cameras that stand in the same place.
constexpr float AtOnce = 100;

} // namespace

struct Level182::Launcher {
    Element *handle, *bar, *safety, *button;
    const ElementList& flight;
    QuestName quest;
};

Level182::Launcher Level182::launcher(int index) {
    // Built anew on each call so that it reads the element pointers as they are now; a static
    // table would keep the values of the first call. Index 0 is the launcher numbered 1.
    const Launcher launchers[] = {
        {J1Handle, J1Bar, J1Safety, J1Button, J1Anim_List, Quest::Jump1},
        {J2Handle, J2Bar, J2Safety, J2Button, J2Anim_List, Quest::SolvePuzzleA1_Jump2},
        {J3Handle, J3Bar, J3Safety, J3Button, J3Anim_List, Quest::Jump3},
        {J4Handle, J4bar, J4Safety, J4Button, J4Anim_List, {}},
    };
    return launchers[index];
}

void Level182::initLaunchers() {
    jumpLanded = {};
    jumpLandTime = {};
    jumpLand4Note3Current = 0;
    setHighlight({J1Button, J2Button, J3Button, J4Button}, 1);
}

void Level182::onDrag(InteractionEventType type) {
    for (int i = 0; i < LauncherCount; ++i) {
        const Launcher pad = launcher(i);
        if (!pad.handle->focused) continue;
        const float stroke =
            stateOffset(pad.handle, CameraControls::difference.y * PumpDrag, type == InteractionEventType::DragEnd);
        // Only a positive stroke pumps, so the handle's way back leaves the bar alone.
        if (stroke <= 0) continue;
        stateOffset(pad.bar, PumpGain * stroke, true);
        if (i == LastLauncher) jumpLand4Note3Current += PumpGain * stroke;
    }
}

void Level182::showPressure() {
    for (Element* bar : {J1Bar, J2Bar, J3Bar, J4bar}) bar->gameObject->setLocalScale({100, 100, 100 * bar->current});
}

void Level182::updateLaunchers() {
    for (int i = 0; i < LauncherCount; ++i) {
        const Launcher pad = launcher(i);
        returnReleased(pad.handle);
        if (isAtEnd(pad.bar) && isAtStart(pad.safety)) stampNow(pad.safety);
        pad.button->usable = isAtEnd(pad.safety);
        if (isAtEnd(pad.flight.front())) landOrReturn(i);
    }
}

// Going back from the landing place puts the player on the sled again, which then flies home.
void Level182::landOrReturn(int index) {
    if (!jumpLanded[index]) {
        jumpLanded[index] = true;
        // Kept so that a jump camera still current just after this push isn't taken for the player
        // going back.
        jumpLandTime[index] = LevelTime::time;
        CameraControls::pushCamera(camJumpLandList[index], nullptr, AtOnce);
    } else if (LevelTime::time > jumpLandTime[index] + 1 && CameraControls::getCurrentCamera() == camJumpList[index]) {
        jumpLanded[index] = false;
        CameraControls::unlockCameraStackLimit();
        stampAll(launcher(index).flight, -FlightSpeed);
    }
}

void Level182::rideToNote() {
    if (jumpLand4Note3Current > Note3Pressure) {
        // Cleared at once, or the next call would start the ride again.
        jumpLand4Note3Current = 0;
        stampNow(note3Anim_2, 0.3f, 0.5f);
        CameraControls::pushCamera(camNote3, nullptr, AtOnce);
        CameraControls::limitCameraStackFromHere();
    }
    if (isAtEnd(note3Anim_2)) {
        // The limit set when the ride began comes off before back() is called, and the reset below
        // keeps this block from running again on the next call.
        CameraControls::unlockCameraStackLimit();
        CameraControls::back();
        resetToStart(note3Anim_2);
    }
}

void Level182::tapLaunchers() {
    for (int i = 0; i < LauncherCount; ++i) {
        const Launcher pad = launcher(i);
        if (!pressButton(pad.button)) continue;
        // With the bar at 0, updateLaunchers() won't send the safety to its end again until the
        // player has pumped anew.
        stateSet(pad.bar, 0);
        stampNow(pad.safety, -1);
        CameraControls::limitCameraStackFromHere();
        stampAll(pad.flight, FlightSpeed);
        if (i == LastLauncher)
            jumpLand4Note3Current = 0;
        else
            solveQuest(pad.quest);
    }
}

} // namespace tolvane
