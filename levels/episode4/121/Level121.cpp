/*
 * Runs an island level in which a slider and a spinner handle choose between three doors, behind
 * which lie a lock of turning rings, a weight puzzle in three rounds and the portal. Taps and
 * drags mostly change the state of elements, and the frame update then reads that state, moves
 * things on, opens doors and closes quests. Weights are never moved as objects: each spot and
 * stack slot has its own element, and showing one while hiding another is what moves a weight. The
 * level's state is therefore spread over element visibility, stamps and positions plus a few
 * static fields, which are saved at the end.
 */
#include "levels/episode4/121/Level121.h"

#include "core/SaveBlock.h"
#include "levels/common/Crane.h"
#include "levels/common/Gestures.h"
#include "levels/common/Sounds.h"
#include "shell/audio/AudioLib.h"

#include "engine/math/Scalar.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tolvane {
namespace {

using islands::Far, islands::Near;
constexpr float AcrossTheIsland = 1000;
/// A lifted weight rises and sinks fast; the values' pillars rise half their height a second.
constexpr float WeightLift = 10, ValueSpeed = 0.5f;

// Placing a weight does not care which of the four is in hand, so they are asked for together.
bool anyWeightInUse() {
    using Items = Level121::Items;
    return LevelBase::usingItem(Items::Weight1) || LevelBase::usingItem(Items::Weight2) ||
           LevelBase::usingItem(Items::Weight3) || LevelBase::usingItem(Items::Weight4);
}

/// The highest weight of stack i, or -1 for an empty stack.
int topOf(int stack) {
    return Level121::stackHeight(stack) - 1;
}

} // namespace

// Built anew at each call, so nothing that must last may be kept in the returned object itself.
PortalEnding Level121::portalEnding() {
    return PortalEnding::islands(portal, portalEnergy, portalKeyTarget, portalKeyPlaced, camThroughPortal,
                                 Items::PortalKey);
}

// The state is set up before the scene is arranged, because arranging walks the weight stacks
// through spans that are only filled there.
void Level121::init() {
    initLevel();
    initQuests(quests, quests);
    setCameraType({camMain, camTriRoom}, CameraType::LookX100);
    // The laser's aim: degrees of yaw from -10 to 30 and of pitch from -30 to 10.
    setAimingCrane(camLaser, LaserSphere, {-10, -30}, {30, 10});
    CameraControls::pushCamera(camMain);
    initItems(itemKinds);
    portalEnding().init();
    initSounds();
    initState();
    arrange();
}

void Level121::initState() {
    weightToSwap = weightSwapCamera = nullptr;
    rightPuzzleCurrentPuzzle = 0;
    rightPuzzleHintTime = -1;
    note3ColumnIndex = 0;
    hotspots1 = regularHotspots(1);
    hotspots2 = regularHotspots(2);
    hotspots3 = regularHotspots(3);
    hotspots4 = regularHotspots(4);
    // The spans look into the level's own lists and own nothing, so those lists must not be
    // resized afterwards. The slots run from the bottom of a stack to its top.
    pillarWeight = {std::span<Element* const>(weightPlaced1_List), std::span<Element* const>(weightPlaced2_List),
                    std::span<Element* const>(weightPlaced3_List)};
}

void Level121::arrange() {
    setVisible({portalKeyPlaced}, false);
    setVisible(weightPlacedList, false);
    for (std::span<Element* const> stack : pillarWeight) setVisible(stack, false);
    setUsable({portalKeyPickUp, zoomLroom, zoomRroom, zoomPortal, zoomLpillar, zoomRpillar}, false);
    // Repeating axes make a full turn look the same as none, which lets the rings wrap between 1
    // and 0 without a visible jump.
    setAxis(doorRhintList, {0, 0, 1}, RepeatMode::Repeat);
    setAxis(doorLrotateList, {0, 0, -1}, RepeatMode::Repeat);
    setHighlight(doorLbuttonList, 0.8f);
    setHighlight(weightPlacedList, -0.6f);
    for (std::span<Element* const> stack : pillarWeight) setHighlight(stack, -0.6f);
    setVisible({laserBeam1, laserBeam2}, false);
    for (Element* beam : laserBeamList) beam->laserMaxLength = 10000;
    setHighlight({ReceiverLens, CrystalL, CrystalR}, -1);
    setUsable({note2, note3}, false);
}

void Level121::initSounds() {
    portal->soundLoop = loopingSound(AudioLib::portalAmbience, Near, Far);
    portalEnergy->soundActivate = soundOnce(AudioLib::portalOpen, Near, Far);
    LaserSphere->soundLoop = loopingSound(AudioLib::laserLoop, 5, 25, 0.3f);
    for (Element* handle : {sliderHandle, spinnerHandle, winchHandleL, winchHandleR})
        handle->soundSlide = loopingSound(AudioLib::lever, Near, Far, 0.3f);
    spinner->soundSlide = soundOnce(AudioLib::stoneSlide, Near, Far, 0.3f);
    // The three great doors are heard at full strength out to a hundred, and no further: a fall-off that ended before
    // it began would carry them across the whole island.
    for (Element* door : {doorTriL, doorTriM, doorTriR})
        door->soundSlide = loopingSound(AudioLib::hugeStoneSlide, 100, 100, 0.7f);
    for (Element* door : {doorL, doorR}) door->soundSlide = loopingSound(AudioLib::hugeStoneSlide, Near, Far, 0.6f);
    for (const ElementList* pillars : {&pillarLList, &puzzleRpillarList})
        for (Element* pillar : *pillars) pillar->soundSlide = loopingSound(AudioLib::stoneSlide, Near, Far, 0.6f);
    for (const ElementList* turning : {&doorLrotateList, &doorRhintList})
        for (Element* part : *turning) part->soundSlide = loopingSound(AudioLib::stoneSlideInOut, Near, Far, 0.6f);
    for (Element* button : doorLbuttonList) button->soundActivate = soundOnce(AudioLib::stoneClick, Near, Far);
    for (const ElementList* weights :
         {&weightPlacedList, &weightPlaced1_List, &weightPlaced2_List, &weightPlaced3_List})
        for (Element* weight : *weights) weight->soundActivate = soundOnce(AudioLib::ballPlacement, Near, Far, 0.4f);
    for (Element* heavy : {portalKeyChest, pillarL, pillarR})
        heavy->soundSlide = soundOnce(AudioLib::rockSlide_05_T3, Near, AcrossTheIsland);
    note3Rock->soundSlide = soundOnce(AudioLib::stoneSlide, Near, AcrossTheIsland);
    for (Element* rubble : {pillarL_1, pillarL_2})
        rubble->soundActivate = soundOnce(AudioLib::stonePillarDrop, Near, AcrossTheIsland);

    using islands::leaves;
    initMovementSounds({
        leaves(nullptr, camMain),
        leaves(camMain, camLaser),
        leaves(camMain, camPortalKey),
        islands::stone(camMain, camTriRoom),
        leaves(camTriRoom, camTriPuzzle),
        leaves(camTriPuzzle, camPortal),
        leaves(camTriRoom, camRroom),
        leaves(camRroom, camRpuzzle),
        leaves(camTriRoom, camLroom),
        leaves(camLroom, camLpuzzle),
        leaves(camLpuzzle, camLpillar),
        leaves(camRroom, camRpillar),
        leaves(camPortal, camThroughPortal),
    });
}

// Taps.

void Level121::onTap() {
    // Each handler checks for itself whether its own elements were tapped, so all of them run on
    // every tap. A weight in hand is placed before the lifted weights are looked at.
    followZooms(zooms);
    takeItems();
    portalEnding().placeKey(Quest::PlacePortalKey);
    placeWeight();
    pressLockButtons();
    tapWeights();
    clearRubble();
}

void Level121::takeItems() {
    pickUp(portalKeyPickUp, Items::PortalKey, Quest::RaiseRecievers_LaserHit_GetPortalKey);
    // The first two weights lie apart, and close their quest together.
    if (pickUp(weightPickUp1, Items::Weight1) && !weightPickUp2->visible) solveQuest(Quest::GetWeight1_GetWeight2);
    // Whichever of the two is taken second finds the other one already gone and closes the quest,
    // so the order of taking them is free.
    if (pickUp(weightPickUp2, Items::Weight2) && !weightPickUp1->visible) solveQuest(Quest::GetWeight1_GetWeight2);
    pickUp(weightPickUp3, Items::Weight3, Quest::GetWeight3);
    pickUp(weightPickUp4, Items::Weight4, Quest::GetWeight4);
}

int Level121::stackHeight(int stack) {
    // The search runs from the top slot down and stops at the first visible weight, so the height
    // is that slot's number plus one: slots 0 and 1 filled give 2. It relies on stacks having no
    // gaps, which holds because weights are only added at the height and only taken from the top.
    const std::span<Element* const> slots = pillarWeight[std::size_t(stack)];
    for (int slot = int(slots.size()) - 1; slot >= 0; --slot)
        if (slots[std::size_t(slot)]->visible) return slot + 1;
    return 0;
}

void Level121::putDownLifted() {
    // Stamping with the opposite speed sinks the weight again. With nothing lifted this does
    // nothing, so callers need not check first.
    if (weightToSwap) stampNow(weightToSwap, -WeightLift, 0);
    weightToSwap = nullptr;
}

void Level121::lift(Element* weight) {
    weightToSwap = weight;
    stampNow(weight, WeightLift, 0);
    // The view is remembered so that the frame update can put the weight down once the player has
    // left it.
    weightSwapCamera = CameraControls::getCurrentCamera();
}

// Any weight from the slots goes on an empty spot or on top of a pillar's stack; the item's own number is forgotten.
void Level121::placeWeight() {
    if (!anyWeightInUse()) return;
    for (std::size_t k = 0; k < weightResetTargetList.size(); ++k) {
        if (!weightResetTargetList[k]->hit || weightPlacedList[k]->visible) continue;
        CameraControls::removeUsedItem();
        weightPlacedList[k]->visible = true;
        putDownLifted();
        // One tap spends one item, so the search ends at the first free spot that was hit.
        break;
    }
    for (int i = 0; i < 3; ++i) {
        // The item is asked for again for each pillar, because the loop above or an earlier pillar
        // may have used it up.
        if (!anyWeightInUse() || !weightPillarTargetList[std::size_t(i)]->hit) continue;
        const int height = stackHeight(i);
        // A full stack takes no fifth weight: the item stays in hand.
        if (height >= StackSize) continue;
        CameraControls::removeUsedItem();
        pillarWeight[std::size_t(i)][std::size_t(height)]->visible = true;
        putDownLifted();
    }
}

void Level121::tapWeights() {
    // Once the right door has been set off the weights are fixed, so the solved stacks can no
    // longer be taken apart.
    if (wasStamped(doorR)) return;
    for (std::size_t k = 0; k < weightResetTargetList.size(); ++k) {
        if (!weightResetTargetList[k]->focused) continue;
        Element* spot = weightPlacedList[k];
        // The first tap lifts a weight and the second moves it. An empty spot with nothing lifted
        // does nothing.
        if (!weightToSwap) {
            if (spot->visible) lift(spot);
            continue;
        }
        // The pointer is copied first, because putting the weight down clears the shared one.
        Element* lifted = weightToSwap;
        putDownLifted();
        // Tapping the lifted weight's own spot, or one already taken, only puts it down. Otherwise
        // one element is shown and the other hidden, which keeps the number of weights the same.
        if (lifted != spot && !spot->visible) {
            spot->visible = true;
            lifted->visible = false;
        }
    }
    for (int i = 0; i < 3; ++i) {
        if (!weightPillarTargetList[std::size_t(i)]->focused) continue;
        const std::span<Element* const> stack = pillarWeight[std::size_t(i)];
        // Only the top weight can be lifted, which keeps the stacks free of gaps. With two weights
        // top is 1, so a weight brought here goes into slot 2.
        const int top = topOf(i);
        if (!weightToSwap) {
            if (top >= 0) lift(stack[std::size_t(top)]);
            continue;
        }
        Element* lifted = weightToSwap;
        putDownLifted();
        // A full stack takes no fifth weight: the lifted one only goes down where it was.
        if ((top == -1 || lifted != stack[std::size_t(top)]) && top + 1 < StackSize) {
            stack[std::size_t(top + 1)]->visible = true;
            lifted->visible = false;
        }
    }
}

// Each button turns its rotator one step, the first five back and the other five on, once it has come back out.
void Level121::pressLockButtons() {
    for (std::size_t i = 0; i < doorLbuttonList.size(); ++i) {
        Element* button = doorLbuttonList[i];
        // A button that is still moving is ignored, so a quick second tap does not count as
        // another step.
        if (!button->focused || !closeEnough(button->current, 0)) continue;
        stampNow(button, 5, 0);
        // Buttons i and i + 5 share a ring: button 2 turns ring 2 back and button 7 turns it on.
        const std::size_t r = i % 5;
        Element* rotator = doorLrotateList[r];
        // The two outer rings use a different set of stops from the three between them, so the
        // number of steps in a turn differs from ring to ring.
        const Hotspots& stops = r == 0 || r == 4 ? hotspots3 : hotspots4;
        const int k = pickHotspotIndex(rotator, stops);
        const int n = i < 5 ? k - 1 : k + 1;
        const int last = int(stops.size()) - 1;
        if (n < 0) {
            // Back from the first stop: round through the full turn to the last step.
            rotator->target = stops[std::size_t(last - 1)].position;
            // Starting again from the full turn lets the ring run backwards to its new target
            // instead of forwards across the whole circle.
            rotator->current = 1;
        } else if (n > last) {
            // The last stop is the same position as the first, so the ring restarts at 0 and moves
            // on to stop 1.
            rotator->current = 0;
            rotator->target = stops[1].position;
        } else {
            rotator->target = stops[std::size_t(n)].position;
        }
    }
}

void Level121::clearRubble() {
    if (!Note2RubbleTarget->focused) return;
    // The rubble takes two taps, one for each piece. Only the second frees the note, and it also
    // switches the target off, so no third tap can arrive.
    if (!wasStamped(pillarL_2)) {
        stampNow(pillarL_2, 2, 0);
    } else if (!wasStamped(pillarL_1)) {
        stampNow(pillarL_1, 2, 0);
        note2->usable = true;
        Note2RubbleTarget->usable = false;
    }
}

// Drags.

void Level121::onDrag(InteractionEventType type) {
    // Movement goes into the handle throughout the drag, but the new state is only committed when
    // the drag ends.
    const bool commit = type == InteractionEventType::DragEnd;
    // The two handles exclude each other: the slider moves until the spinner has been set off, and
    // the spinner's handle only from then on.
    if (sliderHandle->focused && !wasStamped(spinner)) stateOffset(sliderHandle, -CameraControls::difference.x, commit);
    if (spinnerHandle->focused && wasStamped(spinner))
        stateOffset(spinnerHandle, -CameraControls::difference.x, commit);
    if (winchHandleL->focused) {
        dragRotate(type, winchHandleL, true, -1, 20);
        pillarL->current = winchHandleL->current;
        // The first beam's hit decides whether the laser chain runs, and this pillar has just
        // moved, so a hit kept from before would be stale. The right pillar needs no such step,
        // since its height is compared directly.
        CameraControls::invalidateLaserCache();
    }
    if (winchHandleR->focused) {
        dragRotate(type, winchHandleR, true, -1, 20);
        pillarR->current = winchHandleR->current;
    }
}

// Frames.

void Level121::onUpdate() {
    if (portal->focused) portalEnding().leave();
    portalEnding().update();
    // The slider runs before the spinner's handle, so whenever the handle finds the slider at its
    // end the spinner already has its stamp, from which the left room's delay is counted.
    runSlider();
    runSpinnerHandle();
    turnLeftLock();
    runLaserChain();
    followNote3Order();
    runRightPuzzle();
}

void Level121::runSlider() {
    if (sliderHandle->focused) return;
    // A released handle glides to a stop chosen from its list, so it does not stay between two
    // positions.
    moveTowardsHotspot(sliderHandle, pickHotspot(sliderHandle, hotspots1), LevelTime::deltaTime * 2);
    if (!wasStamped(spinner) && closeEnough(sliderHandle->current, 1)) {
        stampNow(spinner, 1, 0);
        CameraControls::showActionCamera(camTriPuzzleCinemaL, 1.5f, 1, 0.5f);
    }
}

void Level121::runSpinnerHandle() {
    // While the handle is held, the doors and zooms keep their last state; they are only decided
    // again after release.
    if (spinnerHandle->focused) return;
    moveTowardsHotspot(spinnerHandle, pickHotspot(spinnerHandle, hotspots2), LevelTime::deltaTime * 2);
    // The left room belongs to the handle's position 0, so it also needs the slider at its end and
    // a second and a half since the spinner was set off. Positions 0.5 and 1 need no further
    // condition, as the handle can only be dragged after that.
    zoomLroom->usable = closeEnough(spinnerHandle->current, 0) && closeEnough(sliderHandle->current, 1) &&
                        LevelTime::time > spinner->stamp + 1.5f;
    zoomPortal->usable = closeEnough(spinnerHandle->current, 0.5f);
    zoomRroom->usable = closeEnough(spinnerHandle->current, 1);
    // The doors follow the zooms: turning the handle away closes one door as another opens, so at
    // most one of them is told to open.
    stampNow(doorTriL, zoomLroom->usable ? 1 : -1, 0);
    stampNow(doorTriM, zoomPortal->usable ? 1 : -1, 0);
    stampNow(doorTriR, zoomRroom->usable ? 1 : -1, 0);
    if (zoomLroom->usable && isQuestOpen(Quest::DoorControlLeft)) solveQuest(Quest::DoorControlLeft);
    if (zoomRroom->usable && isQuestOpen(Quest::DoorControlRight)) solveQuest(Quest::DoorControlRight);
    if (zoomPortal->usable && isQuestOpen(Quest::DoorControlMiddle)) solveQuest(Quest::DoorControlMiddle);
}

void Level121::turnLeftLock() {
    for (Element* rotator : doorLrotateList) {
        const float step = LevelTime::deltaTime;
        const float gap = rotator->target - rotator->current;
        // A ring moves at one full turn a second. Within the last step it is set to the target
        // exactly, so it cannot swing past it and back.
        rotator->current = std::abs(gap) <= step ? rotator->target : rotator->current + std::copysign(step, gap);
        if (closeEnough(rotator->current, rotator->target)) {
            rotator->commited = rotator->target;
            // A ring that has come to the full turn is folded back to 0, target included.
            // Otherwise the comparison below would read a full turn as the ring's number of steps
            // instead of as step 0.
            if (rotator->target == 1) rotator->current = rotator->target = rotator->commited = 0;
        }
    }
    for (Element* button : doorLbuttonList)
        if (closeEnough(button->current, 1)) stampNow(button, -5, 0);

    // Each of the lock's four combinations raises its own pillar, in whatever order they are
    // found.
    for (std::size_t i = 0; i < pillarLList.size(); ++i) {
        bool matches = true;
        // The target is compared, not the current position, so a combination counts as soon as its
        // last button is pressed, while the ring may still be turning. A target of 0.75 on a ring
        // of four steps reads as 3.
        for (std::size_t j = 0; j < doorLrotateList.size(); ++j)
            matches = matches &&
                      closeEnough(float(leftPuzzleCorrect[i][j]), doorLrotateList[j]->target * float(RotatorSteps[j]));
        if (!matches || wasStamped(pillarLList[i])) continue;
        CameraControls::showActionCamera(i < 2 ? camLpuzzleCinematicL1L2 : camLpuzzleCinematicL3L4, 2, 0.5f, 0.5f);
        stampNow(pillarLList[i], 1, 1);
        solveQuest(leftPuzzleQuests[i]);
    }

    if (!std::ranges::all_of(pillarLList, [](const Element* pillar) { return wasStamped(pillar); })) return;
    stampNow(doorL, 1, 3);
    zoomLpillar->usable = true;
    // The door is stamped again in every frame, so this wait depends on a repeated stamp leaving
    // the first time in place.
    if (LevelTime::time > doorL->stamp + 8) {
        // The four pillars sink back into the floor once the door is open, without a sound.
        for (Element* pillar : pillarLList) {
            if (pillar->soundSlide && pillar->soundSlide->source) pillar->soundSlide->source->mute = true;
            stampNow(pillar, -1, 0);
        }
    }
}

void Level121::runLaserChain() {
    // Losing the first crystal puts the rest of the chain out, so the beams have to be built up
    // again from there.
    if (laserBeam0->laserHit != CrystalL) {
        setVisible({laserBeam1, laserBeam2}, false);
        stampNow(CrystalL, -3, 0);
    } else if (!wasStamped(portalKeyChest)) {
        laserBeam1->visible = true;
        stampNow(CrystalL, 3, 0);
        // The second crystal is reached by height alone: the right pillar must be raised past its
        // limit while the first crystal is still hit.
        if (pillarR->current > CrystalRRaised) {
            laserBeam2->visible = true;
            stampNow(CrystalR, 3, 0);
            stampNow(ReceiverLens, 3, 0);
            // Stamping the chest ends this branch for good, so the camera and the key are set off
            // only once, and lowering the pillars later takes nothing back.
            stampNow(portalKeyChest, 1, 1);
            stampNow(chestDoor, 1, 2);
            CameraControls::showActionCamera(camPortalKeyCinematic, 3, 0, 0.5f);
            portalKeyPickUp->usable = true;
        } else {
            laserBeam2->visible = false;
            stampNow(CrystalR, -3, 0);
        }
    }
    // The beams stay for a second so that the lit chain can be seen, and are then switched off
    // together.
    if (wasStamped(portalKeyChest) && LevelTime::time > portalKeyChest->stamp + 1) setVisible(laserBeamList, false);
}

// The lock pillars, held in the right order, move the rock from the third note; a pillar held twice over counts once.
void Level121::followNote3Order() {
    // The order is the second, fourth, first and third pillar, and the index counts how many of
    // the first three are done. A wrong pillar sets it back to 0, but the one just counted is
    // ignored, because a hold lasts over many frames.
    int state = note3ColumnIndex;
    const bool held[] = {pillarL1->focused, pillarL2->focused, pillarL3->focused, pillarL4->focused};
    if (state == 0 && held[1]) state = 1;
    if (state == 1) {
        if (held[0] || held[2])
            state = 0;
        else if (held[3])
            state = 2;
    }
    if (state == 2) {
        if (held[0])
            state = 3;
        else if (held[1] || held[2])
            state = 0;
    }
    if (state == 3) {
        // The index stays at 3 after success, so the rock's stamp is what keeps it from being
        // moved twice.
        if (held[1] || held[3]) {
            state = 0;
        } else if (held[2] && !wasStamped(note3Rock)) {
            stampNow(note3Rock, 1, 0);
            note3->usable = true;
        }
    }
    note3ColumnIndex = state;
}

std::array<int, 3> Level121::rightPuzzleValues() {
    const std::size_t p = std::size_t(rightPuzzleCurrentPuzzle);
    // Each weight on a stack adds that stack's three effects to the round's starting values. A
    // start of 2 and an effect of 3 with two weights give 2 + 2 * 3 = 8; the other stacks add
    // theirs on top, and an effect may touch more than one value.
    std::array<int, 3> values{rightPuzzleStart[p][0], rightPuzzleStart[p][1], rightPuzzleStart[p][2]};
    for (std::size_t i = 0; i < 3; ++i)
        for (std::size_t k = 0; k < 3; ++k) values[k] += stackHeight(int(i)) * rightPuzzleEffect[p][i][k];
    return values;
}

void Level121::runRightPuzzle() {
    // Leaving the view puts a lifted weight back down, so it cannot be moved by a tap in another
    // place.
    if (weightToSwap && weightSwapCamera != CameraControls::getCurrentCamera()) putDownLifted();
    const std::size_t p = std::size_t(rightPuzzleCurrentPuzzle);
    // The values are worked out anew from the visible weights in each frame, so no running total
    // has to be kept in step with taps or saves.
    const std::array<int, 3> values = rightPuzzleValues();
    bool solved = true;
    for (std::size_t k = 0; k < 3; ++k) {
        // The pillars stand in tenths: a value of 7 is 0.7 of the way up, which whole numbers alone would round away.
        stateTowards(puzzleRpillarList[k], float(values[k]) / ValueScale, ValueSpeed, true, false);
        // The whole values are compared, not the heights of the pillars, so a round is solved
        // before the pillars have finished moving.
        solved = solved && closeEnough(float(values[k]), float(rightPuzzleCorrect[p][k]));
    }
    if (solved && !wasStamped(doorR)) {
        CameraControls::showActionCamera(camRpuzzleCinematic, 1.5f, 0, 0.5f);
        solveQuest(rightPuzzleQuests[p]);
        if (p == 2) {
            // After the third round the number stays at 2, and the door's stamp is what keeps the
            // quest from being solved again.
            stampNow(doorR, 1, 0.5f);
            zoomRpillar->usable = true;
        } else {
            // The weights are cleared only half a second later, while the round's number goes up
            // at once, so in between the old stacks are already counted with the new round's
            // numbers.
            rightPuzzleHintTime = LevelTime::time + 0.5f;
            ++rightPuzzleCurrentPuzzle;
        }
    }
    for (Element* hint : doorRhintList)
        hint->current = moveTowards(hint->current, hint->target, LevelTime::deltaTime * 0.3f);
    // The value -1 means that no change of round is waiting. It is restored first, so the reset
    // below runs once for each solved round.
    if (rightPuzzleHintTime != -1 && rightPuzzleHintTime < LevelTime::time) {
        rightPuzzleHintTime = -1;
        // The hints turn a third of the way for the second round and two thirds for the third; the
        // number has already been raised when this is read.
        for (Element* hint : doorRhintList) hint->target = rightPuzzleCurrentPuzzle == 1 ? 0.3333f : 0.6666f;
        for (std::span<Element* const> stack : pillarWeight) setVisible(stack, false);
        // All the floor weights are shown, whether or not they were there before. That gives the
        // right number because a round cannot be reached with weights still to be found only if
        // the puzzle's solutions need them all.
        setVisible(weightPlacedList, true);
        // Every weight goes back to its spot, the lifted one too: kept lifted, it would stand for a fifth weight.
        weightToSwap = nullptr;
    }
}

// The save.

void Level121::fields(SaveBlock& block) {
    // A lifted weight may stand on the floor or in one of the stacks, so the list it is checked
    // against holds both.
    ElementList weights = weightPlacedList;
    for (std::span<Element* const> stack : pillarWeight) weights.insert(weights.end(), stack.begin(), stack.end());
    elementAmong(block, weightToSwap, {weights});
    block.field(weightSwapCamera);
    // The stacks are the level's own lists, written member by member after their count.
    block.jagged(pillarWeight, [&](Element* member) {
        // The member goes through a copy, so a differing element in the save is rejected instead
        // of replacing one of the level's own.
        Element* stored = member;
        block.field(stored);
        block.require(stored == member, "a weight stack differs from the level's own");
    });
    block.index(rightPuzzleCurrentPuzzle, 3);
    block.field(rightPuzzleHintTime);
    // Apart from the -1, only times from zero up are accepted; a value that is not a number fails
    // both comparisons and is refused as well.
    block.require(rightPuzzleHintTime == -1 || rightPuzzleHintTime >= 0, "the next puzzle's time is no time");
    // Both indices are held to their ranges, 0 to 2 for the round above and 0 to 3 here, since the
    // round's number is used directly to look up the puzzle tables.
    block.index(note3ColumnIndex, 4);
}

} // namespace tolvane
