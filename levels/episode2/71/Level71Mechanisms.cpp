/*
 * Turns drags, taps and frames into movement of the lift, dial, wheel, bolt, levers and arrow
 * boards. Drag handlers move their element or add speed, and for the lift, dial and wheel an
 * update method carries this on each frame or lets it run back once the focus is gone. The dial
 * gathers signs in selectedPhoneHints and starts a timer at the fourth, after which compareCodes
 * opens what the code belongs to. Results leave as stamps on doors and covers, which other
 * handlers read as their conditions.
 */
#include "engine/scene/Time.h"
#include "levels/common/Rewards.h"
#include "levels/episode2/71/Level71.h"
#include "shell/audio/AudioPlayer.h"

#include <algorithm>
#include <cmath>

// The lift and its dial, the rotor room, the bolt of the lower door, the hint levers and the arrow boards.
namespace tolvane {
namespace {

using Type = InteractionEventType;

/// A lever pulled home: the view shows what it uncovered, and the lever has done its work.
void pulledHome(Element* lever, Element* view, Element* hider, QuestName quest) {
    // The reward gets only a view and no door, so the cover is stamped separately. Clearing usable
    // then stops hintLevers from moving the lever again.
    reward({.camera = view, .transition = 0.8f});
    LevelBase::stampNow(hider, 1, 0);
    lever->usable = false;
    LevelBase::solveQuest(quest);
}

} // namespace

// The arrow boards. A pressed stone lights the lamps along its arrow to the board's edge, and only a lit stone may be
// pressed next; a dark one sends the board back to its start.

void Level71::tapBoards() {
    if (!wasStamped(item1Hider) && handleArrowPuzzle(p1bList, p1hList, puzzle1, 3)) stampNow(item1Hider, 1, 0.5f);
    if (!wasStamped(item3Hider) && handleArrowPuzzle(p2bList, p2hList, puzzle2, 4)) stampNow(item3Hider, 1, 0.5f);
    if (!wasStamped(item2Hider) && handleArrowPuzzle(p3bList, p3hList, puzzle3, 5)) {
        stampNow(item2Hider, 1, 0.5f);
        solveQuest(Quest::Puzzle4);
    }
}

// Lamps are put out before the pressed stone is judged, so a wrong press leaves only the start
// lamp burning. On the first board, 3 wide, stone 6 (Start | Up) lights 6, 3 and 0; stone 0
// (Right) lights 0, 1 and 2; stone 2 (Down) lights 2, 5 and 8; stone 8 is End and returns true.
bool Level71::handleArrowPuzzle(const ElementList& arrows, const ElementList& hints, std::span<const int> directions,
                                int size) {
    const int cells = int(arrows.size());
    for (int i = 0; i < cells; ++i) {
        Element* stone = arrows[std::size_t(i)];
        if (!stone->focused) continue;
        for (int j = 0; j < cells; ++j) {
            if (!(directions[std::size_t(j)] & Start)) stampNow(hints[std::size_t(j)], -2, 0);
            Element* other = arrows[std::size_t(j)];
            if (stampNow(other, -1, 0) && other->current == 1) AudioPlayer::play(stone->soundCustom);
        }
        const int cell = directions[std::size_t(i)];
        // The loop above has already told this lamp to go out, so the test relies on current still
        // holding its lit value; if it dropped at once, only the start stone could be pressed.
        if (!(cell & Start) && hints[std::size_t(i)]->current <= 0.5f) continue;
        stampNow(stone, 2, 0);
        AudioPlayer::play(stone->soundCustom);
        const auto light = [&](int k) { stampNow(hints[std::size_t(k)], 1, 0); };
        if (cell & Up)
            for (int k = i; k >= 0; k -= size) light(k);
        if (cell & Right)
            for (int k = i; k < cells; ++k) {
                // k % size is 0 at the start of a row, so the run stops before it spills into the
                // next one. The k != i part lets a stone in the first column light its own lamp.
                if (k != i && k % size == 0) break;
                light(k);
            }
        if (cell & Down)
            for (int k = i; k < cells; k += size) light(k);
        if (cell & Left)
            for (int k = i; k >= 0; --k) {
                light(k);
                if (k % size == 0) break;
            }
        if (cell & End) return true;
    }
    return false;
}

// Drags.

void Level71::driveLever(InteractionEventType type) {
    if (leverElevator->focused) stateOffset(handle, CameraControls::difference.x * -2, type == Type::DragEnd);
}

void Level71::dial(InteractionEventType type) {
    if (!elevatorDownZoom->focused || CameraControls::getCurrentCamera() != camElevator2) return;
    const float r = dragRotate(type, elevatorRotator, false, 1, 20);
    stateOffset(elevatorRotator, -r, true);
    if (type != Type::DragEnd || selectedPhoneHints.size() > 3) return;
    for (int i = 0; i < int(hintPositions.size()); ++i) {
        if (std::abs(hintPositions[std::size_t(i)] - elevatorRotator->current) >= DialCatch) continue;
        // The row is chosen by the size before push_back, so the first sign lights row 0. A dial
        // let go at 0.36 is 0.02 from the second sign at 0.34, which stores 1 and lights lamp 4;
        // at 0.25 no sign is within 0.05 and nothing is entered.
        Element* lamp = phoneHints[selectedPhoneHints.size()][std::size_t(phoneHintIndexes[std::size_t(i)])];
        lamp->visible = true;
        unstamp(lamp);
        stampNow(lamp, 1.5f, 0);
        selectedPhoneHints.push_back(i);
        if (selectedPhoneHints.size() == 4) stampTimer(dDoPhone);
        break;
    }
}

void Level71::rotor(InteractionEventType type) {
    if (!roto1->focused || CameraControls::getCurrentCamera() != camRotator) return;
    const float c = dragRotate(type, roto1, false, 1, 20);
    stateOffset(roto1, c, true);
    // The wheel drives the first ring, and each ring the next once it runs fast enough.
    rotoauto1Rotation = std::clamp(c * 0.4f + rotoauto1Rotation, -1.0f, 1.0f);
    // With a steady c of 0.1 the first ring gains 0.04 a call and reaches 0.2 after about five;
    // only then does the second begin to gain, at 0.02 a call.
    if (std::abs(rotoauto1Rotation) >= 0.2f) rotoauto2Rotation = std::clamp(c * 0.2f + rotoauto2Rotation, -1.0f, 1.0f);
    if (std::abs(rotoauto2Rotation) >= 0.4f) rotoauto3Rotation = std::clamp(c * 0.1f + rotoauto3Rotation, -1.0f, 1.0f);
}

// The bolt runs along a track of three legs: across, up, and across again.
void Level71::bolt(InteractionEventType type) {
    if (!door1Mover->focused || !door1Mover->usable) return;
    const Vec3 moved = CameraControls::differenceFrame;
    // The leg is chosen from the value before the move, so a drag that crosses 0.25 or 0.75
    // finishes on its old axis and changes over with the next event.
    const float value = door1Mover->current;
    if (value < 0.25f)
        stateOffset(door1Mover, moved.x * 0.2f, true);
    else if (value > 0.25f && value < 0.75f)
        stateOffset(door1Mover, moved.y * 0.17f, true);
    else
        stateOffset(door1Mover, moved.x * 0.2f, true);
    if (type == Type::DragEnd && door1Mover->current > 0.95f) stampNow(door3, 1, 0);
}

void Level71::hintLevers(InteractionEventType type) {
    const Vec3 moved = CameraControls::differenceFrame;
    struct Lever {
        Element* lever;
        float pull;
        Element* view;
        Element* hider;
        QuestName quest;
    };
    const Lever levers[] = {
        {leverHint1, moved.y * -0.35f, camHAction, hint1Hider, Quest::Hint1},
        {leverHint2, moved.y * -0.35f, camHint2, hint2Hider, Quest::Hint2},
        {leverHint3, moved.x * 0.42f, camHint3, hint3Hider, Quest::Hint3},
    };
    for (const Lever& lever : levers) {
        if (!lever.lever->focused || !lever.lever->usable) continue;
        // The third lever stands behind the third board's cover until the board is solved.
        if (lever.lever == leverHint3 && item2Hider->current <= 0.6f) continue;
        stateOffset(lever.lever, lever.pull, true);
        if (type == Type::DragEnd && lever.lever->current > 0.95f)
            pulledHome(lever.lever, lever.view, lever.hider, lever.quest);
    }
}

void Level71::secretLever(InteractionEventType type) {
    if (!leverSecret->focused || !leverSecret->usable || !wasStamped(hiderLeverElevator)) return;
    stateOffset(leverSecret, CameraControls::differenceFrame.x * 1.1f, true);
    if (type != Type::DragEnd || leverSecret->current <= 0.95f) return;
    // The way to the lowest landing opens for good, and the car runs down to it.
    boundsSet(elevatorGo, 0, 1);
    stampNow(elevatorGo, -0.5f, 0);
    leverSecret->usable = false;
    solveQuest(Quest::SecretBasement);
}

// Frames.

void Level71::updateRotor() {
    // This comes before the view test, so the quest is counted even if the player has left the
    // wheel by then; checkCircular lets it through once.
    if (wasStamped(interactDoor1) && checkCircular) {
        checkCircular = false;
        solveQuest(Quest::Circular);
    }
    if (CameraControls::getCurrentCamera() != camRotator) {
        rotoauto1Rotation = rotoauto2Rotation = rotoauto3Rotation = 0;
        return;
    }
    stateOffset(rotoauto1, rotoauto1Rotation * LevelTime::deltaTime, true);
    stateOffset(rotoauto2, rotoauto2Rotation * LevelTime::deltaTime, true);
    stateOffset(rotoauto3, rotoauto3Rotation * LevelTime::deltaTime, true);
    // From full speed the rings run down in 1, 2 and 4 seconds. The first drops below 0.99 about a
    // hundredth of a second after release, so in practice the door opens while the wheel is still
    // held.
    if (!roto1->focused) {
        const float dt = engine::Time::delta();
        rotoauto1Rotation = moveTowards(rotoauto1Rotation, 0, 1 * dt);
        rotoauto2Rotation = moveTowards(rotoauto2Rotation, 0, 0.5f * dt);
        rotoauto3Rotation = moveTowards(rotoauto3Rotation, 0, 0.25f * dt);
    }
    if (std::abs(rotoauto1Rotation) > 0.99f && std::abs(rotoauto2Rotation) > 0.99f &&
        std::abs(rotoauto3Rotation) > 0.99f)
        stampNow(interactDoor1, 1, 0);
}

void Level71::updateLift() {
    const float dt = engine::Time::delta();
    if (leverElevator->focused) {
        if (handle->current > 0.55f)
            stateOffset(elevatorGo, LiftSpeed * dt, true);
        else if (handle->current < 0.45f)
            stateOffset(elevatorGo, -LiftSpeed * dt, true);
    } else {
        stateTowards(handle, 0.5f, 1.5f, true);
        moveTowardsHotspot(elevatorGo, pickHotspot(elevatorGo, hotspot4), LiftSettleSpeed * dt);
    }
    if (std::abs(elevatorGo->current) <= 0.01f) unstamp(elevatorGo);
}

void Level71::updateDial() {
    if (!elevatorDownZoom->focused) {
        const float value = elevatorRotator->current;
        // The dial takes the shorter way home. From 0.84 it runs on to 1 in about 0.1 seconds and
        // is then set to 0, the same place one turn on.
        if (value >= 0.5f) {
            stateTowards(elevatorRotator, 1, DialReturnSpeed, true);
            if (elevatorRotator->current >= 1) stateSet(elevatorRotator, 0, true);
        } else if (value > 0) {
            stateTowards(elevatorRotator, 0, DialReturnSpeed, true);
        }
    }
    if (!phoneStampReset && LevelTime::time > phoneStampDelay + 1.5f) {
        for (std::size_t k = 0; k < phoneHints.size(); ++k)
            for (std::size_t j = 0; j < phoneHints[k].size(); ++j) {
                // A new code may be begun while the old lamps fade, so the lamps of its signs are
                // spared: with sign 1 entered first, lamp 4 of row 0 stays visible.
                const bool entered =
                    selectedPhoneHints.size() > k && int(j) == phoneHintIndexes[std::size_t(selectedPhoneHints[k])];
                if (!entered) phoneHints[k][j]->visible = false;
            }
        phoneStampReset = true;
    }
    if (waitForTimer(dDoPhone, 0.75f, true)) compareCodes();
}

void Level71::compareCodes() {
    for (const ElementList& row : phoneHints)
        for (Element* lamp : row)
            if (lamp->visible && !isAnimating(lamp)) stampNow(lamp, -2, 0);
    // Codes are sign positions, not lamps: 0, 1, 0, 3 shows as lamps 1, 4, 1 and 3. All four must
    // match in order.
    const auto entered = [](const Code& code) { return std::ranges::equal(selectedPhoneHints, code); };
    if (entered(phoneSolution1) && !wasStamped(elevator1HiderDoor)) {
        reward({.door = elevator1HiderDoor, .camera = camActionEl1, .transition = 0.8f});
    }
    if (entered(phoneSolution2) && !wasStamped(elevator2HiderDoor)) {
        reward({.door = elevator2HiderDoor, .camera = camActionEl2, .transition = 0.8f});
    }
    if (entered(phoneSolution3) && !wasStamped(hiderLeverElevator)) {
        reward({.door = hiderLeverElevator, .doorDelay = 0.5f, .camera = camActionEl3, .transition = 0.8f});
    }
    if (entered(phoneSolutionSecret) && !wasStamped(note3Hider)) {
        reward({.door = note3Hider, .doorDelay = 0.5f, .camera = camSecretAction, .duration = 2, .delay = 0.25f});
    }
    phoneStampReset = false;
    phoneStampDelay = LevelTime::time;
    // Cleared only after the last comparison; until then the dial takes no further sign, as four
    // are stored.
    selectedPhoneHints.clear();
}

} // namespace tolvane
