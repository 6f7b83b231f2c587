/*
 * Turns drags, taps and frames into the progress of one level: the gate, the ice bridge, the
 * keypad, the chest and the portal. init() has to run first, since it binds the elements, shuts
 * the later ways and puts the first view on the camera stack. onDrag() and onTap() move elements,
 * and onUpdate() looks at where the gate, the lid and the buttons rest and opens what follows.
 * Progress is read from the elements' own values, usable flags and stamps, while two hint timers
 * are saved beside them.
 */
#include "levels/episode3/41/Level41.h"

#include "core/SaveBlock.h"
#include "engine/math/Functions.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "levels/common/Gestures.h"
#include "levels/common/PortalEnding.h"
#include "levels/common/Rewards.h"
#include "levels/common/Sounds.h"
#include "shell/ingame/InGameUI.h"

#include <algorithm>
#include <cmath>

namespace tolvane {
namespace {

// Without a second argument the sound keeps the default reach; the ice blocks and the temple doors
// pass 500 instead.
Sound once(const SoundEffect& effect, float maxDistance = Sound::DEFAULT_MAX_DISTANCE) {
    return Sound(effect, false, Sound::DEFAULT_MIN_DISTANCE, maxDistance);
}

// The stack must not be empty, as back() has nothing to return then; init() sees to that by
// pushing camDoor1 before the first update.
const Element* currentView() {
    return CameraControls::cameraStack.back().reference;
}

bool keyInUse() {
    return LevelBase::usingItem(Level41::Items::PortalKey);
}

} // namespace

// Reads the bound pointers at the moment of the call, so initLevel() must have run. Each caller
// uses the result for one call and drops it.
PortalEnding Level41::portalEnding() {
    return PortalEnding::coast(portalGate, zadnji, portalKeyHit, item_portalKeyPlaced, camPortalThrough,
                               Items::PortalKey);
}

void Level41::init() {
    // Comes before everything else here, because the lines below dereference the pointers and walk
    // the lists that it fills.
    initLevel();
    initQuests(quests, quests);
    initItems(itemKinds);
    item_portalKeyPlaced->visible = false;
    setHighlight(pList, 2);
    setHighlight(p1_List, 2);
    for (Image* hint : {InGameUI::tutorialDragDown, InGameUI::tutorialDragLeft, InGameUI::tutorialDragRight,
                        InGameUI::tutorialItem, InGameUI::tutorialPlaceKey})
        if (hint) hint->object().setActive(true);
    // Ways shut until their step is done: lowerTheGate() opens bridgeZoom, pullHandle() opens
    // overBridgeZoom and templeZoom, and the reward in openTheDoors() opens templeDoorZoom.
    setUsable({bridgeZoom, overBridgeZoom, overBridge2Zoom, templeZoom1, templeZoom, templeDoorZoom}, false);
    // The key lies in the drawer, out of reach until the wheel lid has opened it.
    item_portalKey->usable = false;
    // The portal's light is a template under its energy; it follows the placed key, even after a restore.
    portalEnding().init();
    const SceneObject* snow = SceneObject::find("T3SnowDrop");
    pParticlesSnowDrop = snow ? snow->get<ParticleSystem>() : nullptr;
    // Held back here so that the snow falls when openTheDoors() plays it. The scene may lack the
    // object, hence the null test in both places.
    if (pParticlesSnowDrop) pParticlesSnowDrop->stop();
    setCameraType({camTemple, camTempleInside}, CameraType::LookX50);
    note3->usable = false;
    CameraControls::pushCamera(camDoor1);

    initSounds();
    initFootsteps(zooms, {
                             {nullptr, camDoor1, AudioLib::snowWalkDeep},
                             {camDoor1, camBeforeBridge, AudioLib::snowWalkDeep},
                             {camBeforeBridge, camTemple, AudioLib::snowWalk},
                             {camTemple, camTempleLeftZoom, AudioLib::snowWalkDeep},
                             {camTemple, camTempleRightZoom, AudioLib::snowWalkDeep},
                             {camTemple, camFinalDoor, AudioLib::rockRun},
                             {camFinalDoor, camTempleInside, AudioLib::rockWalk},
                             {camTempleInside, camTempleInsideChest, AudioLib::rockWalk},
                             {camTempleInside, camPortal, AudioLib::rockWalk},
                             {camPortal, camPortalThrough, AudioLib::rockWalk},
                         });
}

void Level41::initSounds() {
    for (ElementList* keypad : {&pList, &p1_List})
        for (Element* button : *keypad) button->soundActivate = once(AudioLib::rockDragShort);
    for (Element* stone : {doorEntrance, pillarRotator, columnRight})
        stone->soundSlide = once(AudioLib::rockSlide_05_T3);
    for (Element* handle : {handleLeft, handleRight}) handle->soundSlide = once(AudioLib::lever_01_T3);
    for (Element* ice : {iceBlock1, iceBlock2}) ice->soundActivate = once(AudioLib::lvl43batchLake_T3, 500);
    templeDoors->soundSlide = once(AudioLib::rockSlide_05_T3, 500);
    wheelLid->soundSlide = once(AudioLib::weirdMotor);
    drawer->soundSlide = once(AudioLib::rockSlide_04_T3);
}

void Level41::onDrag(InteractionEventType type) {
    const bool commit = type == InteractionEventType::DragEnd;
    // The gate commits its offset on DragEnd alone, so lowerTheGate(), which reads commited, waits
    // for the release. The handles take the frame's difference and commit on every call, so each
    // small step adds to the last.
    if (doorEntrance->focused) stateOffset(doorEntrance, CameraControls::difference.y * GateGain, commit);
    if (handleLeftZoom->focused && handleLeftZoom->usable)
        stateOffset(handleLeft, CameraControls::differenceFrame.x * HandleGain, true);
    if (handleRightZoom->focused && handleRightZoom->usable)
        stateOffset(handleRight, CameraControls::differenceFrame.x * -HandleGain, true);
    // Each handle passes its own block first and the other's second, so whichever is pulled last
    // finds the other block stamped.
    pullHandle(handleLeft, handleLeftZoom, iceBlock1, iceBlock2);
    pullHandle(handleRight, handleRightZoom, iceBlock2, iceBlock1);
    // The drawer follows the lid's turn; on the release the lid keeps where it was let go.
    if (wheelLid->focused) stateOffset(drawer, dragRotate(type, wheelLid, true, -1, 20), true);
}

// Past half its way a handle runs to its end and its block of ice rises; the second block up makes the way across.
void Level41::pullHandle(Element* handle, Element* zone, Element* block, const Element* otherBlock) {
    if (handle->current <= HandleCatchesAt) return;
    stampNow(handle, 1);
    // The block is stamped before the other one is asked about, so it rises even when it is the
    // first. Left handle first: iceBlock1 goes up and iceBlock2 is unstamped, so no quest is
    // solved; the right handle then raises iceBlock2, finds iceBlock1 stamped and opens the
    // temple's way.
    if (stampNow(block, 1) && wasStamped(otherBlock)) {
        solveQuest(Quest::RaiseBridge);
        templeZoom->usable = true;
    }
    // Shutting the zone also stops onDrag() from moving the handle back, and moves the hint on
    // from the left handle to the right.
    handle->usable = zone->usable = false;
    if (handle == handleLeft) overBridgeZoom->usable = true;
}

void Level41::onTap() {
    followZooms(zooms);
    crossTheIce();
    if (pickUp(item_portalKey, Items::PortalKey, Quest::GetKey)) item_portalKey->usable = false;
    placeTheKey();
    portalEnding().enterIfTapped();
    toggleButtons(pList, 2);
    // Before the pillar has turned, the second row lies hidden behind the column and takes no taps.
    if (wasStamped(pillarRotator)) toggleButtons(p1_List, 2);
}

// With only the first block up the way ends on the ice; with both, it runs on to the temple.
void Level41::crossTheIce() {
    if (!overBridgeZoom->focused || handleLeftZoom->focused || handleRightZoom->focused) return;
    // The left handle's pull is what makes overBridgeZoom usable, so iceBlock1 is already up and
    // the second block alone decides.
    if (wasStamped(iceBlock2))
        CameraControls::pushCamera(camTemple, camIce2, 1);
    else
        CameraControls::pushCamera(camIce1, {}, 1);
}

void Level41::placeTheKey() {
    portalEnding().placeKey(Quest::UseKey);
}

void Level41::onUpdate() {
    showHints();
    lowerTheGate();
    openTheChest();
    openTheDoors();
    turnThePillar();
    portalEnding().update();
}

void Level41::lowerTheGate() {
    // Let go at 0.6 the gate stays put; at 0.75 it passes and is stamped. The stamp also keeps the
    // quest from being solved again on later frames, as commited stays past the limit.
    if (doorEntrance->commited <= GateOpensAt || !stampNow(doorEntrance, 1)) return;
    solveQuest(Quest::LowerTheGate);
    doorEntrance->usable = false;
    bridgeZoom->usable = true;
}

void Level41::openTheChest() {
    // The lid's usable flag doubles as the mark that this has been done, so it is cleared as soon
    // as the limit is passed.
    if (wheelLid->commited <= LidOpensAt || !wheelLid->usable) return;
    wheelLid->usable = false;
    stampNow(wheelLid, 1);
    stampNow(drawer, 1);
    // A key that is not visible stays out of reach, so the open drawer never offers a hidden one.
    item_portalKey->usable = item_portalKey->visible;
}

void Level41::openTheDoors() {
    // With the stamp tested first, the keypad can go on to other figures without the reward being
    // given again.
    if (wasStamped(templeDoors) || !checkButtons(pList, correctMasks)) return;
    stampNow(templeDoors, 0.5f, 0.3f);
    solveQuest(Quest::SolveKeypad);
    if (pParticlesSnowDrop) pParticlesSnowDrop->play();
    reward({.camera = camGateAction, .duration = 2, .opens = {templeDoorZoom}});
}

// Only once the doors stand open do the two further figures mean anything.
void Level41::turnThePillar() {
    if (!templeDoorZoom->usable) return;
    if (!wasStamped(pillarRotator)) {
        // The same keypad is read again for a new figure. From the doors' 1,0,0,1,1,0,0,1 to
        // 1,1,1,0,1,0,1,1 four buttons differ: the second, third, fourth and seventh.
        if (checkButtons(pList, secretMask1)) stampNow(pillarRotator, 1);
    } else if (checkButtons(p1_List, secretMask2) && stampNow(columnRight, 1)) {
        note3->usable = true;
    }
}

// True when any one mask fits every button. A list may hold at most eight buttons, the length of a
// Mask, and an empty list would fit the first mask, so the lists must be filled beforehand.
bool Level41::checkButtons(const ElementList& buttons, std::span<const Mask> masks) {
    return std::ranges::any_of(masks, [&](const Mask& mask) {
        for (std::size_t j = 0; j < buttons.size(); ++j) {
            const float current = buttons[j]->current;
            // For a 1 in the mask 0.95 fits; for a 0 it is 0.05 that fits. A button at 0.5 fails
            // both.
            if (!(current > 0.9f && mask[j] == 1) && !(current < 0.1f && mask[j] == 0)) return false;
        }
        return true;
    });
}

void Level41::showHints() {
    const float time = LevelTime::time;
    const Element* view = currentView();
    // The hand fades as the gate sinks: at 0.5 it shows at 0.3, and by about 0.71, just past
    // GateOpensAt, it is gone.
    animateTutorialObject(InGameUI::tutorialDragDown, doorEntrance->gameObject->position() + DragDownHintFrom,
                          DragDownHintMove, view == camDoor1 ? clamp01(1 - 1.4f * doorEntrance->current) : 0);
    const bool atHandles = view == camBeforeBridge;
    animateTutorialObject(InGameUI::tutorialDragLeft, handleLeft->gameObject->position() + DragLeftHintFrom,
                          DragLeftHintMove, atHandles && handleLeftZoom->usable ? 1 : 0);
    animateTutorialObject(InGameUI::tutorialDragRight, handleRight->gameObject->position() + DragRightHintFrom,
                          DragRightHintMove, atHandles && handleRightZoom->usable && !handleLeftZoom->usable ? 1 : 0);
    const bool atPortal = view == camPortal, carried = CameraControls::inventory[0].has_value(), selected = keyInUse();
    animateTutorialObjectScale(InGameUI::tutorialPlaceKey, portalKeyHit->gameObject->position() + PlaceKeyHintAt,
                               atPortal && selected ? clamp01((time - itemSelectedTime) * 5) : 0);
    // Each timer is set to the present while its condition is unmet and then stands still, so the
    // time since it is how long the condition has held. The fades above and below start near zero
    // for that reason.
    if (!carried) itemInInventoryTime = time;
    if (!selected) itemSelectedTime = time;

    // At the portal the first slot fades in over a second once the key is in it, and then pulses until it is taken up.
    if (!InGameUI::tutorialItem) return;
    // Half a second after the key arrives the pulse reaches 0.5 at most; from one second on it
    // swings between 0 and 1.
    const float pulse = lerp(0, 0.5f + 0.5f * maths::sin(6 * time), clamp01(time - itemInInventoryTime));
    InGameUI::tutorialItem->color = Color::white.withAlpha(carried && !selected && atPortal ? pulse : 0);
}

void Level41::fields(SaveBlock& block) {
    block.fields(itemInInventoryTime, itemSelectedTime);
    // Checked after block.fields, so the timers are judged as that call leaves them. A negative,
    // infinite or NaN time fails, while the starting 0 passes.
    for (float timer : {itemInInventoryTime, itemSelectedTime})
        block.require(std::isfinite(timer) && timer >= 0, "a hint's time is not on the level's clock");
}

} // namespace tolvane
