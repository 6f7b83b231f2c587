/*
 * Runs level 171 as a chain of steps in which each opens the way to the next. Dragging and tapping
 * only move things or switch buttons, while the update looks at the resulting positions and
 * patterns in each frame and decides what has been solved. A step is marked by stamping the
 * element it sets going, and that stamp also keeps it from happening twice. Three hints are drawn
 * afresh in every update, from the camera, the handles and two stored times.
 */
#include "levels/episode6/171/Level171.h"

#include "engine/math/Functions.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "levels/common/Mechanics.h"
#include "shell/ingame/InGameUI.h"

namespace tolvane {

void Level171::init() {
    // Must come first, since the calls after it use the element pointers and lists that it fills.
    initLevel();
    initQuests(quests, quests);
    camCross->cameraType = CameraType::LookX50;
    CameraControls::pushCamera(camMain);
    initItems(itemKinds);
    portal = PortalEnding::of<Level171>();
    portal.init();
    initSounds();

    itemInInventoryTime = itemSelectedTime = 0;
    hotspots1 = regularHotspots(1);
    hotspots12 = regularHotspots(12);

    // Each of these is unlocked by a step: the lever by the door, the cross by the bridge, and the
    // temple by the buttons.
    setUsable({zoomLever, zoomCross, zoomTemple}, false);
    setHighlight(Button_List, ButtonGlow);
    setAxis(HexRotator, Vec3::forward);
    // The images are switched on for good here and hidden by an alpha of 0 instead. The two drag
    // hints are switched off once their step is solved.
    for (Image* hint :
         {InGameUI::tutorialDragDown, InGameUI::tutorialDragRight, InGameUI::tutorialItem, InGameUI::tutorialPlaceKey})
        hint->object().setActive(true);
}

void Level171::initSounds() {
    setSlideSound(Door, AudioLib::T6_lowLoop01);
    setSlideSound(leverRotator, AudioLib::T6_highLoop01);
    setSlideSound(HiddenInteact, AudioLib::T6_lowLoop02);
    setSlideSound({HexRotator, PuzzleSlabR}, AudioLib::T6_midLoop02);
    setSlideSound(BridgeSegment_0, AudioLib::T6_lowLoop02, Everywhere);
    setSlideSound(Door1, AudioLib::T6_lowLoop01, Everywhere);
    setActivateSound(Button_List, AudioLib::T6_button);
    initFootsteps(zooms, {
                             {nullptr, camMain, AudioLib::sandW},
                             {zoomDoor, AudioLib::sandW},
                             {zoomLever, AudioLib::stoneWalk},
                             {zoomCross, AudioLib::stoneWalk},
                             {zoomHint, AudioLib::stoneWalk},
                             {zoomPuzzle, AudioLib::stoneWalk},
                             {zoomTemple, AudioLib::stoneWalk},
                             {zoomRoom, AudioLib::stoneWalk},
                             {camPortal, camThroughPortal, AudioLib::stoneWalk},
                         });
}

void Level171::onDrag(InteractionEventType type) {
    dragHandle(type, leverTarget0, leverRotator, LeverDrag);
    // The disc can't be turned until the lever has brought up the mechanism that carries it.
    if (wasStamped(HiddenInteact)) dragDial(type, HexRotator);
    pullDoor(type);
}

void Level171::onUpdate() {
    portal.update();
    // The disc settles before raiseBridge reads its position, so the bar shows the settled value
    // in the same frame.
    snapReleased(HexRotator, hotspots12);
    raiseBridge();
    if (!leverTarget0->focused) snapToHotspot(leverRotator, hotspots1, 2);
    raiseMechanism();
    openTemple();
    uncoverNote();
    showDoorHint();
    showLeverHint();
    showKeyHints();
}

void Level171::onTap() {
    followZooms(zooms);
    portal.enterIfTapped();
    pickUp(PortalKeyPickup, Items::PortalKey);
    portal.placeKey(Quest::GetPortalKey_PlacePortalKey);
    toggleButtons(Button_List);
}

// Let go about halfway down, the door runs on by itself.
void Level171::pullDoor(InteractionEventType type) {
    if (!dragHandle(type, DoorHandleCol, Door, DoorDrag)) return;
    // The threshold is tested first, so a door let go too early isn't stamped and can be pulled
    // again.
    if (Door->commited <= 0.45f || !stampNow(Door)) return;
    Door->usable = false;
    zoomLever->usable = true;
    solveQuest(Quest::OpenDoor);
    InGameUI::tutorialDragDown->object().setActive(false);
}

// The bar shows how far the disc has been turned; when it is full the mechanism has done its work.
void Level171::raiseBridge() {
    HexBar->current = HexRotator->current;
    // Only the width changes: with the disc at a half, the scale is 0.5, 1, 1.
    HexBar->gameObject->setLocalScale(lerp(Vec3{0, 1, 1}, Vec3::one, HexBar->current));
    // The first segment stands for the whole bridge, as all segments are stamped together just
    // below. The bar is updated above this line and so goes on following the disc afterwards.
    if (!closeEnough(HexBar->current, 1) || wasStamped(BridgeSegment_0)) return;
    stampAll(BridgeSegment_List, 0.7f, 0.5f);
    // Sends the mechanism back the way it came, against the 1 with which raiseMechanism brought it
    // up.
    stampNow(HiddenInteact, -1);
    zoomCross->usable = true;
    CameraControls::showActionCamera(CameraControls::getCurrentCamera(), 2);
    solveQuest(Quest::RotateDisc);
}

void Level171::raiseMechanism() {
    if (leverRotator->current <= 0.9f || !stampOnce(HiddenInteact, 1, 0.5f)) return;
    CameraControls::showActionCamera(CameraControls::getCurrentCamera(), 1);
    solveQuest(Quest::PullHandle);
    InGameUI::tutorialDragRight->object().setActive(false);
}

void Level171::openTemple() {
    // Either all twelve buttons match or all twelve are opposite, so 0, 1, 0 at the start is as
    // good as 1, 0, 1 if the rest is reversed too.
    if (!showsPatternOrInverse(Button_List, buttonsCorrect) || !stampOnce(Door1, 1, 1)) return;
    zoomTemple->usable = true;
    solveAndShow(Quest::SolveButtonsPuzzle, camPuzzleCinema);
}

// The second pattern counts only with the lever put back, which may be done last, and far from the panel.
void Level171::uncoverNote() {
    if (showsPatternOrInverse(Button_List, notePattern) && isAtStart(leverRotator)) {
        const bool watching = CameraControls::getCurrentCamera() == camPuzzle;
        // The stamp has to be the first operand, or the slab would not move for a player already
        // at the panel. That player needs no change of camera, and gets the shorter delay.
        if (stampOnce(PuzzleSlabR, 1, watching ? 0.5f : 1) && !watching) showResult(camPuzzle);
    }
    // Set in every update, outside the condition, so the note can't be used while the slab is
    // still moving.
    note3->usable = isAtEnd(PuzzleSlabR);
}

void Level171::showDoorHint() {
    // The camera counts as current while the view may still be on its way, so the real distance is
    // checked as well.
    const bool arrived =
        CameraControls::getCurrentCamera() == camDoor &&
        distance(CameraControls::mainCamera->object().position(), camDoor->gameObject->position()) < 20;
    // The hint fades as the door moves: 0.3 is left at a half, and nothing from about 0.72 on.
    animateTutorialObject(InGameUI::tutorialDragDown, Door->gameObject->position() + Vec3{0, 16, 0}, {0, -8, 0},
                          arrived ? clamp01(1 - 1.4f * Door->current) : 0);
}

void Level171::showLeverHint() {
    const CameraControls::EscapeCamera& view = CameraControls::cameraStack.back();
    const bool wanted = view.reference == camLever && selectedHotspot(leverRotator, hotspots1) != 1;
    // The first factor waits 0.25 after the camera was entered and is full at 0.75. The second
    // fades the hint as the lever is pulled.
    const float alpha = clamp01((LevelTime::time - view.timestamp) * 2 - 0.5f) * clamp01(1 - leverRotator->current);
    animateTutorialObject(InGameUI::tutorialDragRight, leverRotator->gameObject->position() + Vec3{2, 6.35f, 0},
                          {-4, 0, 0}, wanted ? alpha : 0);
}

// The slot blinks until the key is selected, and then the socket pulses.
void Level171::showKeyHints() {
    const float now = Time::now();
    const bool carried = CameraControls::inventory[0].has_value(), selected = usingItem(Items::PortalKey);
    const bool atPortal = CameraControls::getCurrentCamera() == camPortal;
    animateTutorialObjectScale(InGameUI::tutorialPlaceKey, PortalKeyTarget->gameObject->position() + Vec3{0, -0.25f, 0},
                               atPortal && selected ? clamp01((now - itemSelectedTime) * 5) : 0);

    // Each time keeps moving along while its condition is false, and stands still once it holds,
    // so the difference to now tells how long it has held. The pulse at the socket reaches full
    // strength 0.2 after the key is selected.
    if (!carried) itemInInventoryTime = now;
    if (!selected) itemSelectedTime = now;
    const float blink = lerp(0, 0.5f + 0.5f * maths::sin(6 * now), now - itemInInventoryTime);
    InGameUI::tutorialItem->color = Color::white.withAlpha(carried && !selected ? blink : 0);
}

void Level171::fields(SaveBlock& block) {
    block.fields(itemInInventoryTime, itemSelectedTime);
    // The engine's clock starts anew with the program, so the stored times may lie far in its future.
    if (block.loading()) itemInInventoryTime = itemSelectedTime = Time::now();
}

} // namespace tolvane
