#include "levels/common/Mechanics.h"
#include "levels/episode6/180/Level180.h"

#include <algorithm>

// The two lifts, the crystal pillars, the key's panel, and the laser with the dish.
namespace tolvane {
namespace {

/// The views from the first lift to the second: going back stops at the first, which is still up.
constexpr int ViewsBetweenLifts = 4;
constexpr float DrumStep = 0.25f;

bool hasComeDownWithPlayer(const Element* lift, const Element* camera) {
    return CameraControls::getCurrentCamera() == camera && hasComeHome(lift);
}

} // namespace

void Level180::initMachines() {
    I3Current = I2ScrollTarget = note3Current = 0;
    hotspots1 = regularHotspots(1);
    hotspots4 = regularHotspots(4);
    hotspots5 = regularHotspots(5);
    initButtons({Elevator1Button, I2Button});
    initButtons(I3Button_List);
    setHighlight(I3HintHighlightList, TileShade);
    setHighlight(I2Hint_List, TileShade);
    setAxis({I1Panel, I2Panel}, Vec3::forward, RepeatMode::Repeat);
    setAxis(I2Scroll, Vec3::right);
    stateSet(Elevator2, 1);
    setVisible(laserBeamIList, false);
}

void Level180::callFirstLift() {
    if (!Elevator1Button->focused) return;
    stampNow(Elevator1Button, 4);
    if (isAtStart(Elevator1) || Elevator1->direction < 0) {
        stampNow(Elevator1, 0.4f);
        CameraControls::limitCameraStackFromHere();
        solveQuest(Quest::RideTheElevator);
    } else {
        stampNow(Elevator1, -0.4f);
    }
}

void Level180::updateFirstLift() {
    zoomCross1->usable = isAtEnd(Elevator1);
    if (hasComeDownWithPlayer(Elevator1, camElevator1)) CameraControls::unlockCameraStackLimit();
    springBack(Elevator1Button);
}

// The lever rests at its start, so the lift comes down by itself as soon as the last B stand gives it power.
void Level180::updateSecondLift() {
    if (!leverTarget0->focused) snapToHotspot(leverRotator, hotspots1, 2);
    const bool upAndPowered = isAtEnd(Elevator2) && wasStamped(B3Slab);
    if (isAtStart(leverRotator) && upAndPowered) {
        stampNow(Elevator2, -0.5f);
    } else if (isAtEnd(leverRotator) && isAtStart(Elevator2)) {
        stampNow(Elevator2, 0.5f);
        CameraControls::limitCameraStackFromHere();
    }
    if (hasComeDownWithPlayer(Elevator2, camElevator2)) CameraControls::limitCameraStackFromHere(ViewsBetweenLifts);
    zoomLaser->usable = upAndPowered;
}

void Level180::updatePillars() {
    snapReleased(I1Handle_List, hotspots4);
    snapReleased(I2handle_List, hotspots4);
    snapReleased(I1Panel, hotspots5);
    snapReleased(I2Panel, hotspots4);
    // A crystal can rise into the resting beam.
    CameraControls::invalidateLaserCache();
    raiseCrystal(I1Handle_List, I1Correct, PillarCrys1, Quest::SolvePuzzleI1, camI1Cinema);
    springBack(I2Button);
    raiseCrystal(I2handle_List, I2Correct, PillarCrys2, Quest::SolvePuzzleI2, camI2Cinema);
}

void Level180::raiseCrystal(Elements handles, std::span<const int> stops, Element* crystal, QuestName quest,
                            Element* closeUp) {
    const auto standsAt = [](const Element* handle, int stop) { return pickHotspotIndex(handle, hotspots4) == stop; };
    if (std::ranges::equal(handles, stops, standsAt)) openAndShow(crystal, quest, closeUp);
}

void Level180::turnHintDrum() {
    stateTowards(I2Scroll, float(I2ScrollTarget) * DrumStep, 1);
    if (isAtEnd(I2Scroll)) {
        I2ScrollTarget = 0;
        I2Scroll->current = 0;
    }
    for (std::size_t face = 0; face < std::size(I2LightAtFace); ++face) {
        Element* light = I2Hint_List[I2LightAtFace[face]];
        stateTowards(light, closeEnough(I2Scroll->current, float(face) * DrumStep) ? 1 : 0, 4);
        syncHighlightMaterial(light);
    }
}

void Level180::pressKeyButton(int button) {
    if (I3Current == I3Length) return;
    const bool hintIsOut = wasStamped(I3Hint);
    I3Current = button == I3Sequences[hintIsOut][I3Current] ? I3Current + 1 : 0;
    if (I3Current < I3Length) return;
    if (hintIsOut) {
        stampNow(I3Slab, 1, 0.5f);
        // Progress for the hint timer alone: the listed quest closes when the key is taken.
        CameraControls::hintHintTimestamp = LevelTime::time;
    } else {
        I3Current = 0;
        stampNow(I3Hint);
    }
}

void Level180::tapKeyPanel() {
    for (int i = 0; i < int(I3Button_List.size()); ++i)
        if (pressButton(I3Button_List[i], 8)) pressKeyButton(i);
    for (int i = 0; i < int(I3HintHighlightList.size()); ++i) {
        const bool lit = i % I3Length < I3Current || (i < I3Length && wasStamped(I3Hint));
        switchTo(I3HintHighlightList[i], lit);
    }
}

void Level180::updateKeyPanel() {
    springBack(I3Button_List, 8);
    PortalKeyPickup->usable = isAtEnd(I3Slab);
}

void Level180::updateDish() {
    const bool relayed = laserBeam->laserHit == PillarCrys1 && allAtEnd(PillarCrysList);
    if (relayed && stampOnce(Satellite, 0.5f, 1)) {
        stampNow(laserBeamI2, 0.5f, 1);
        solveAndShow(Quest::SolveLaser, camDishCinema, 2.5f);
        laserBall->usable = false;
    }
    zoomPortal->usable = isAtEnd(Satellite);
    setVisible(laserBeamIList, relayed);
}

// The beam may rest on the pillar that it hit last; only the remaining one of the three starts the sequence over.
void Level180::followNoteSequence() {
    constexpr int Length = int(std::size(note3Order));
    const auto hits = [](int step) { return laserBeam->laserHit == note3PillarList[note3Order[step % Length]]; };
    if (note3Current < Length) {
        if (hits(note3Current))
            ++note3Current;
        else if (hits(note3Current + 1))
            note3Current = 0;
        if (note3Current == Length) stampNow(note3Door);
    }
    note3->usable = isAtEnd(note3Door);
}

} // namespace tolvane
