/*
 * Runs the first level as a chain of steps, each opening the way to the next: the gate, the two
 * locks and their bridge, the keypad and its door, then the key and the portal. Drags and taps
 * change the elements' values, and the frame's update reads those values to see whether a door,
 * flap or bridge is due. Each of these is stamped once, which keeps its reward and quest from
 * coming again. The tutorial hints are worked out anew each frame from the view, the elements and
 * two timers.
 */
#include "levels/episode1/1/Level1.h"

#include "core/SaveBlock.h"
#include "engine/math/Functions.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "levels/common/Gestures.h"
#include "levels/common/PortalEnding.h"
#include "levels/common/Rewards.h"
#include "levels/common/Sounds.h"
#include "shell/ingame/InGameUI.h"

#include <algorithm>

namespace tolvane {
namespace {

Sound loopingSlide(const SoundEffect& effect, float volume = 1) {
    return Sound(effect, true, Sound::DEFAULT_MIN_DISTANCE, Sound::DEFAULT_MAX_DISTANCE, volume);
}

// The stack must hold a camera by the time this is called; `init` pushes the first one.
const CameraControls::EscapeCamera& currentView() {
    return CameraControls::cameraStack.back();
}

bool keyInUse() {
    return LevelBase::usingItem(Level1::Items::Key);
}

} // namespace

void Level1::init() {
    initLevel();
    initItems(itemKinds);
    initQuests(quests, Quest::LowerTheGate);
    lockHotspots = regularHotspots(1);

    // Closed until their step is done: `lowerGate` opens the first, and the rewards of
    // `raiseBridge` and `openMainDoor` name the other two.
    setUsable({bridgeZoom, overBridge, climbUp}, false);
    itemInInventoryTime = itemSelectedTime = -1;

    portalEnding = PortalEnding::valley(portal, portalEnergy, placeKey, chestKey, camThroughPortal, Items::Key);
    portalEnding.init();

    setHighlight(gList, 1);
    camOverBridge->cameraType = CameraType::LookX100;
    for (Image* hint : {InGameUI::tutorialDragDown, InGameUI::tutorialDragLeft, InGameUI::tutorialDragRight,
                        InGameUI::tutorialItem, InGameUI::tutorialPlaceKey})
        if (hint) hint->object().setActive(true);

    initSounds();
    note3->usable = false;

    // The scene may lack the sand, so the pointer can stay null and is tested before each use. It
    // is stopped here because `openMainDoor` starts it.
    const SceneObject* sand = SceneObject::find("PParticlesSand");
    pParticlesSand = sand ? sand->get<ParticleSystem>() : nullptr;
    if (pParticlesSand) pParticlesSand->stop();

    initFootsteps(zooms, {
                             {nullptr, camMain, AudioLib::sandStoneWalk},
                             {bridgeZoom, AudioLib::sandStoneRun},
                             {overBridge, AudioLib::stoneRun},
                             {leftWall, AudioLib::sandWalk},
                             {rightWall, AudioLib::sandWalk},
                             {deviceZoom, AudioLib::sandStoneRun},
                             {climbUp, AudioLib::stoneRun},
                         });
    CameraControls::pushCamera(camMain);
}

void Level1::initSounds() {
    gate->soundSlide = loopingSlide(AudioLib::hugeStoneSlide);
    for (Element* lock : {doorLockL, doorLockR}) lock->soundSlide = loopingSlide(AudioLib::stoneSlide);
    b1->soundSlide = Sound(AudioLib::hugeStoneSlide, false);
    mainDoor->soundSlide = loopingSlide(AudioLib::hugeStoneSlide, 0.7f);
    flap->soundActivate = Sound(AudioLib::stoneSlide);
    setActivateSound(gList, AudioLib::stoneClick);
}

void Level1::onDrag(InteractionEventType type) {
    lowerGate(type);
    dragHandle(type, doorLockL, {1.4f, 0});
    dragHandle(type, doorLockR, {-1.4f, 0});
}

void Level1::onTap() {
    followZooms(zooms);
    portalEnding.enterIfTapped();
    if (itemKey->focused && CameraControls::takeItem(Items::Key)) solveQuest(Quest::GetKey, Quest::UseKey);
    placeTheKey();
    // The direction comes from where the glyph is now, so a tap in mid-motion turns it back once
    // it has passed the middle: at 0.6 it is sent to released, at 0.4 to pressed.
    for (Element* glyph : gList)
        if (glyph->focused) stampNow(glyph, glyph->current < 0.5f ? 2 : -2);
}

void Level1::onUpdate() {
    showLockHints();
    showGateHint();
    showKeyHints();
    openMainDoor();
    openFlap();
    // A lock that is not held drifts to the hotspot picked for it, at half its range a second. One
    // under the finger is left alone, or the drift would work against the drag.
    for (Element* lock : {doorLockL, doorLockR})
        if (!lock->focused) moveTowardsHotspot(lock, pickHotspot(lock, lockHotspots), 0.5f * LevelTime::deltaTime);
    raiseBridge();
    portalEnding.update();
}

// Let go past the middle, the gate runs down by itself; before that it stays where it was let go.
void Level1::lowerGate(InteractionEventType type) {
    // `dragHandle` stands first because it has to see each drag event, while the rest concerns the
    // end of a drag alone.
    if (!dragHandle(type, gate, {0, 0.4f}) || type != InteractionEventType::DragEnd) return;
    // Exactly 0.45 is not enough. The stamp comes last in the test, so a gate let go too early is
    // not marked as opened.
    if (gate->commited <= GateOpensAt || !stampOnce(gate)) return;
    if (InGameUI::tutorialDragDown) InGameUI::tutorialDragDown->object().setActive(false);
    gate->usable = false;
    bridgeZoom->usable = true;
    solveQuest(Quest::LowerTheGate, Quest::OpenBridge);
}

void Level1::placeTheKey() {
    portalEnding.placeKey(Quest::UseKey);
}

// The two limits leave a gap between them: a glyph at 0.5 fits neither a 1 nor a 0, so no figure
// is accepted while a glyph is halfway. The mask may not be longer than `gList`, since its index
// is used there unchecked.
bool Level1::showsMask(std::span<const int> mask) {
    for (std::size_t i = 0; i < mask.size(); ++i) {
        const float current = gList[i]->current;
        if (mask[i] == 1 ? current <= 0.9f : current >= 0.1f) return false;
    }
    return true;
}

void Level1::openMainDoor() {
    // The cheap test comes first and spares the comparison of 25 glyphs once the door is open.
    // `stampOnce` changes the door, so it must stay behind the mask test.
    if (wasStamped(mainDoor) || !showsMask(correctMask) || !stampOnce(mainDoor, 0.3f)) return;
    reward({.camera = camLookDoor, .duration = 3, .opens = {climbUp}});
    solveQuest(Quest::SolveKeypad, Quest::GetKey);
    if (pParticlesSand) pParticlesSand->play();
}

void Level1::openFlap() {
    // Any one of the four figures will do, and the flap answers just the first that is shown.
    if (wasStamped(flap) || std::ranges::none_of(secretMasks, showsMask) || !stampOnce(flap, 1, 0.25f)) return;
    reward({.camera = camActionFlap, .delay = 0.2f, .opens = {note3}});
}

void Level1::raiseBridge() {
    // Runs each frame, so the stamp is what lets the reward through a single time. Both locks must
    // be committed beyond 0.9, in whichever order they were opened.
    if (doorLockL->commited <= 0.9f || doorLockR->commited <= 0.9f || !stampOnce(b1, 0.5f)) return;
    reward({.camera = camBridge, .opens = {overBridge}});
    solveQuest(Quest::OpenBridge, Quest::SolveKeypad);
}

void Level1::showGateHint() {
    // Fades faster than the gate sinks: 0.3 is left at half way, and nothing from about 0.71 on.
    const float alpha = currentView().reference == camTop ? 0 : clamp01(1 - 1.4f * gate->current);
    animateTutorialObject(InGameUI::tutorialDragDown, handle->gameObject->position() + Vec3{2, 2, 0}, {0, -4, 0},
                          alpha);
}

// Each fades in as the view arrives at the bridge, and out as its lock opens. The left one waits for the right.
void Level1::showLockHints() {
    const CameraControls::EscapeCamera& view = currentView();
    const auto factor = [&](const Element* lock) {
        if (view.reference != camBridge || selectedHotspot(lock, lockHotspots) == 1) return 0.0f;
        // Nothing shows for the first quarter second in the view, and the hint is full at 0.75 s.
        // A lock drawn to 0.4 then leaves 0.6 of it.
        return clamp01(2 * (LevelTime::time - view.timestamp) - 0.5f) * clamp01(1 - lock->current);
    };
    const float left = factor(doorLockL), right = factor(doorLockR);
    animateTutorialObject(InGameUI::tutorialDragLeft, fwL->gameObject->position() + Vec3{-2, 2, 0}, {4, 0, 0},
                          doorLockR->current > 0.9f ? left : 0);
    animateTutorialObject(InGameUI::tutorialDragRight, fwR->gameObject->position() + Vec3{2, 2, 0}, {-4, 0, 0}, right);
}

// The first slot blinks until the key is in use, and then its place in the gate pulses.
void Level1::showKeyHints() {
    const float now = Time::now();
    const bool carried = CameraControls::inventory[0].has_value(), selected = keyInUse();
    animateTutorialObjectScale(InGameUI::tutorialPlaceKey, chestKey->gameObject->position() + Vec3{0, -0.25f, 0},
                               currentView().reference == camTop && selected ? clamp01(5 * (now - itemSelectedTime))
                                                                             : 0);
    // While the slot is empty its timer keeps up with the clock, so the time since is 0 and the
    // blink starts from nothing. Both timers are set before the early return below, so they run
    // even without the image.
    if (!carried) itemInInventoryTime = now;
    if (!selected) itemSelectedTime = now;
    if (!InGameUI::tutorialItem) return;
    // The swing grows over one second: half a second after the key is taken, it goes between 0 and
    // 0.5.
    const float blink = lerp(0, 0.5f + 0.5f * maths::sin(6 * now), clamp01(now - itemInInventoryTime));
    InGameUI::tutorialItem->color = Color::white.withAlpha(carried && !selected ? blink : 0);
}

void Level1::fields(SaveBlock& block) {
    block.fields(itemInInventoryTime, itemSelectedTime);
    // Checks the stored values, so it has to come before loading replaces them with the present
    // time.
    for (float timer : {itemInInventoryTime, itemSelectedTime})
        block.require(timer == -1 || timer >= 0, "a timer is neither idle nor running");
    // The application's clock starts anew with the program, so the stored times may lie far in its future.
    if (block.loading()) itemInInventoryTime = itemSelectedTime = Time::now();
}

} // namespace tolvane
