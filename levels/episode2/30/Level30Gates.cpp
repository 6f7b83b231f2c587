#include "levels/common/Rewards.h"
#include "levels/episode2/30/Level30.h"

#include <cmath>

namespace tolvane {
namespace {

/// A button is down, and a riser up, past this.
constexpr float Down = 0.9f, Up = 0.9f;
/// A button goes down in half a second and comes back as fast; a riser rises in one.
constexpr float ButtonSpeed = 2, RiserSpeed = 1;

/// The position of an indicator that has come full round counts as its first.
int wrapped(int stop, int count) {
    return stop == count ? 0 : stop;
}

int countUp(Elements risers) {
    int up = 0;
    for (const Element* riser : risers)
        if (riser->current > Up) ++up;
    return up;
}

/// The station's beam is off while the indicator stands at it; a finger resting on its button then raises its riser.
void runStation(const ElementList& lasers, const ElementList& buttons, const ElementList& risers, int station) {
    setVisible(lasers, true);
    lasers[std::size_t(station)]->visible = false;
    const Element* button = buttons[std::size_t(station)];
    if (button->focused && button->current < 0.1f) LevelBase::stampNow(risers[std::size_t(station)], RiserSpeed);
}

void releaseButtons(Elements buttons) {
    for (Element* button : buttons)
        if (button->current > Down) LevelBase::stampNow(button, -ButtonSpeed);
}

} // namespace

// The gate in a general form. The level runs its three gates in place, each with its own reward.
bool Level30::ClockPuzzle(const ElementList& lasers, const ElementList& buttons, const ElementList& risers,
                          int clockPosition, int numb) {
    setVisible(lasers, true);
    lasers[std::size_t(clockPosition)]->visible = false;
    if (buttons[std::size_t(clockPosition)]->focused && buttons[std::size_t(clockPosition)]->current < 0.1f)
        stampNow(risers[std::size_t(clockPosition)], RiserSpeed);
    releaseButtons(buttons);
    return countUp(risers) == numb;
}

void Level30::pressButtons() {
    for (const ElementList* buttons : {&lTButtonList, &rTButtonList, &portalButtonList})
        for (Element* button : *buttons)
            if (button->focused) stampNow(button, button->current < 0.5f ? ButtonSpeed : -ButtonSpeed);
}

// The clock's hand walks round the six stations once in forty seconds and keeps walking; when all six stones stand,
// the clock opens on the second handle and its buttons stay down.
void Level30::leftTempleGate() {
    const int station = wrapped(stopOf(arrowPuzzle1, hotspots6), 6);
    runStation(LeftTempleLasers, LeftTempleButtons, LeftTempleRisers, station);
    const bool opened = wasStamped(wallClock);
    if (!opened) releaseButtons(LeftTempleButtons);
    if (countUp(LeftTempleRisers) != 6 || opened) {
        stateOffset(arrowPuzzle1, ClockRate * LevelTime::deltaTime, true);
        return;
    }
    for (Element* button : LeftTempleButtons) {
        button->usable = false;
        stampNow(button, ButtonSpeed);
    }
    stampNow(wallClock, 1);
    const int seen = Elements(puzzle1cameras).indexOf(CameraControls::getCurrentCamera());
    if (seen >= 0) reward({.camera = camPuz1ActionList[std::size_t(seen)]});
}

// Each arrow walks over its side's four stations; when all eight stones stand, the doors on the third handle open.
void Level30::rightTempleGate() {
    const int left = wrapped(stopOf(arrowHinftLeft, hotspots4), 4),
              right = wrapped(stopOf(arrowHintRight, hotspots4), 4);
    runStation(RightTempleLasersLeft, RightTempleButtonsLeft, RightTempleRisersLeft, left);
    runStation(RightTempleLasersRight, RightTempleButtonsRight, RightTempleRisersRight, right);
    releaseButtons(rTButtonList);
    if (countUp(rTRiserList) != 8) return;
    stampNow(circle2DoorLeft, 1);
    if (!stampNow(circle2DoorRight, 1)) return;
    setUsable(rTButtonList, false);
    const Element* view = CameraControls::getCurrentCamera();
    Element* action = camItemRightTemple;
    for (auto [closeUp, shot] : {std::pair{cam1Puzzle2, camPuz2Action1}, std::pair{cam3Puzzle2, camPuz2Action2},
                                 std::pair{cam4Puzzle2, camPuz2Action3}, std::pair{cam6Puzzle2, camPuz2Action4}})
        if (view == closeUp) action = shot;
    reward({.camera = action});
}

// The two arrows turn alike; one held stands still, and let go it takes the other's bearing.
void Level30::turnTheArrows() {
    const float change = ArrowRate * LevelTime::deltaTime;
    const auto turn = [change](const Element* collider, bool& used, Element* arrow, const Element* other) {
        if (collider->focused) {
            used = true;
        } else if (used) {
            used = false;
            stateSet(arrow, other->commited, true);
        } else {
            stateOffset(arrow, change, true);
        }
    };
    turn(arrowHintLeftCollider, leftHintUsed, arrowHinftLeft, arrowHintRight);
    turn(arrowHintRightCollider, rightHintUsed, arrowHintRight, arrowHinftLeft);
}

int Level30::portalDoorStation() {
    const int stop = stopOf(rotatingHint, hotspots5);
    return (direction ? SweepOut : SweepBack)[std::size_t(stop)];
}

// The pointer rises on its centre, sweeps over the six marks, sinks, and sweeps back; the mark of the station whose
// beam is off lights. When all six stones stand, the door to the portal opens.
void Level30::portalDoorGate() {
    const int station = portalDoorStation();
    for (std::size_t h = 0; h < PortalDoorLasers.size(); ++h) {
        PortalDoorLasers[h]->visible = int(h) != station;
        stampNow(rhList[h], int(h) == station ? 2 : -2);
    }
    const Element* button = PortalDoorButtons[std::size_t(station)];
    if (button->focused && button->current < 0.1f) stampNow(PortalDoorRisers[std::size_t(station)], RiserSpeed);
    releaseButtons(PortalDoorButtons);
    if (countUp(PortalDoorRisers) != 6) return sweepThePointer();

    if (!stampNow(door, 0.7f, 0.5f)) return;
    setUsable(PortalDoorButtons, false);
    unstamp(rotatingHint);
    reward({.camera = camCenterDoor, .delay = 0.5f});
    portalDoorZoom->visible = true;
    if (pParticlesSand3) pParticlesSand3->play();
    solveQuest(Quest::SolvePortalDoorPuzzle);
}

void Level30::sweepThePointer() {
    stampNow(rotatingHintCenter, 0.45f);
    if (rotatingHintCenter->current == 1) stampNow(rotatingHint, direction ? 0.06f : -0.06f);
    if (rotatingHint->current != (direction ? 1.0f : 0.0f)) return;
    stampNow(rotatingHintCenter, -0.7f);
    if (rotatingHintCenter->current == 0) direction = !direction;
}

// The secret of the right temple: the left arrow on its first mark while the right one stands a quarter turn on.
void Level30::openTheThirdNote() {
    if (wasStamped(note3Lid)) return;
    const float left = arrowHinftLeft->current, right = arrowHintRight->current;
    if (std::abs(left - 0.5f) <= 0.375f || right <= 0.125f || right >= 0.375f) return;
    reward({.door = note3Lid, .camera = caminsideRight, .duration = 0.7f, .opens = {note3}});
}

} // namespace tolvane
