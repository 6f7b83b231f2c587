#include "levels/episode2/21/Level21.h"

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

namespace tolvane {
namespace {

Sound slide(const SoundEffect& effect, bool loop, float volume = 1) {
    return Sound(effect, loop, Sound::DEFAULT_MIN_DISTANCE, Sound::DEFAULT_MAX_DISTANCE, volume);
}

const CameraControls::EscapeCamera& currentView() {
    return CameraControls::cameraStack.back();
}

bool keyInUse() {
    return LevelBase::usingItem(Level21::Items::PortalKey);
}

} // namespace

void Level21::init() {
    initLevel();
    initItems(itemKinds);
    initQuests(quests, quests);
    itemInInventoryTime = itemSelectedTime = -1;

    setUsable({bridgeZoom, islandZoom, doorZoom}, false);
    // The portal's light is a template under its front energy; it follows the placed key, even after a restore.
    portalEnding = PortalEnding::forest(Portal, prednji, zadnji, portalKeyHit, item_portalKeyPlaced, camPortalFinish,
                                        Items::PortalKey);
    portalEnding.exit = PortalEnding::Exit::Ring;
    portalEnding.init();
    setVisible({zadnji, item_portalKeyPlaced}, false);
    note3->usable = false;

    for (Image* hint :
         {InGameUI::tutorialDragDown, InGameUI::tutorialDragRight, InGameUI::tutorialItem, InGameUI::tutorialPlaceKey})
        if (hint) hint->object().setActive(true);
    setHighlight(gList, 2);
    camIsland->cameraType = CameraType::LookX100;
    stateOffset(bridge, 0.1f, true);

    const SceneObject* sand = SceneObject::find("FallingSand2");
    pParticlesFallingSand2 = sand ? sand->get<ParticleSystem>() : nullptr;
    if (pParticlesFallingSand2) pParticlesFallingSand2->stop();

    initSounds();
    initFootsteps(zooms, {
                             {nullptr, camMain, AudioLib::grassWalk},
                             {camMain, camBridge, AudioLib::grassRun},
                             {camBridge, camIsland, AudioLib::stoneRun},
                             {camIsland, camWallRight, AudioLib::grassWalk},
                             {camIsland, camWallLeft, AudioLib::grassWalk},
                             {camIsland, camTop, AudioLib::stoneGrassRun},
                         });
    CameraControls::pushCamera(camMain);
}

void Level21::initSounds() {
    handle->soundSlide = slide(AudioLib::lever, true, 0.6f);
    bridge->soundSlide = slide(AudioLib::hugeStoneSlide, false);
    door->soundSlide = slide(AudioLib::hugeStoneSlide, true);
    finalDoor->soundSlide = slide(AudioLib::hugeStoneSlide, true, 0.7f);
    note3Lid->soundSlide = slide(AudioLib::stoneSlide, true, 0.7f);
    setActivateSound(gList, AudioLib::stoneClick);
}

void Level21::onDrag(InteractionEventType type) {
    dragHandle(type, door, {0, DoorGain});
    dragHandle(type, handle, {-HandleGain, 0});
}

void Level21::onTap() {
    followZooms(zooms);
    toggleButtons(gList, 2);
    pickUp(item_portalKey, Items::PortalKey, Quest::GetKey);
    placeTheKey();
    portalEnding.enterIfTapped();
}

void Level21::onUpdate() {
    showHints();
    openDoor();
    raiseBridge();
    openFinalDoor();
    openNoteLid();
    portalEnding.update();
}

void Level21::placeTheKey() {
    portalEnding.placeKey(Quest::UseKey);
}

// Let go past its catch, the gate runs down by itself and leaves the way to the pool open.
void Level21::openDoor() {
    if (wasStamped(door)) door->usable = false;
    if (door->focused || door->commited <= DoorOpensAt || !stampNow(door, 1)) return;
    solveQuest(Quest::OpenDoor);
    bridgeZoom->usable = true;
}

// The bridge climbs only while the lever is held over; let go, the lever springs back, never slower than a fifth of
// its travel a second, unless the bridge has caught and is running up by itself.
void Level21::raiseBridge() {
    const float dt = LevelTime::deltaTime;
    if (handle->focused) {
        if (handle->current > 0 && !wasStamped(bridge)) stateOffset(bridge, handle->current * BridgeClimb * dt, true);
    } else if (!wasStamped(bridge) || bridge->current > 0.85f) {
        stateOffset(handle, -2 * std::max(0.1f, handle->current) * dt, true);
    }
    if (bridge->current <= BridgeUpAt || islandZoom->usable || !stampNow(bridge, 0.6f)) return;
    reward({.camera = camBridge, .duration = 1, .quest = Quest::UseLever, .opens = {islandZoom}});
}

bool Level21::CheckButtons(std::span<const Mask> masks) {
    return std::ranges::any_of(masks, [](const Mask& mask) {
        for (std::size_t k = 0; k < gList.size(); ++k) {
            const float current = gList[k]->current;
            if (!(current > 0.9f && mask[k] == 1) && !(current < 0.1f && mask[k] == 0)) return false;
        }
        return true;
    });
}

void Level21::openFinalDoor() {
    if (wasStamped(finalDoor) || !CheckButtons(correctMasks)) return;
    reward({.door = finalDoor,
            .direction = 0.5f,
            .camera = camGateAction,
            .quest = Quest::EnterCombination,
            .opens = {doorZoom}});
    if (pParticlesFallingSand2) pParticlesFallingSand2->play();
}

void Level21::openNoteLid() {
    if (wasStamped(note3Lid) || !CheckButtons(correctSecretMasks)) return;
    reward({.door = note3Lid, .camera = camWallLeft, .duration = 0.5f, .opens = {note3}});
}

void Level21::showHints() {
    const float time = LevelTime::time;
    const CameraControls::EscapeCamera& view = currentView();
    const bool atTop = view.reference == camTop;

    // The first hand drags the gate down until it is most of the way; the second pulls the lever over at the pool,
    // once the view has settled there, and goes for good once the bridge has caught.
    const float rightAlpha = view.reference == camBridge && !islandZoom->usable && !handle->focused
                                 ? clamp01(2 * (time - view.timestamp) - 0.5f)
                                 : 0;
    animateTutorialObject(InGameUI::tutorialDragDown, door->gameObject->position() + DragDownHintFrom, DragDownHintMove,
                          atTop ? 0 : clamp01(1 - 1.4f * door->current));
    animateTutorialObject(InGameUI::tutorialDragRight, handle->gameObject->position() + DragRightHintFrom,
                          DragRightHintMove, rightAlpha);

    // On the roof, the socket pulses once the key is in use; it reads the time that the last frame left.
    const bool carried = CameraControls::inventory[0].has_value(), selected = keyInUse();
    animateTutorialObjectScale(InGameUI::tutorialPlaceKey, portalKeyHit->gameObject->position() + PlaceKeyHintAt,
                               atTop && selected ? clamp01((time - itemSelectedTime) * 5) : 0);
    if (!carried) itemInInventoryTime = time;
    if (!selected) itemSelectedTime = time;

    // The first slot fades in over a second once the key is in it, and then pulses until the key is taken up.
    if (!InGameUI::tutorialItem) return;
    const float pulse = lerp(0, 0.5f * maths::sin(6 * time) + 0.5f, clamp01(time - itemInInventoryTime));
    InGameUI::tutorialItem->color = Color::white.withAlpha(!carried || selected ? 0 : pulse);
}

void Level21::fields(SaveBlock& block) {
    block.fields(itemInInventoryTime, itemSelectedTime);
    for (float timer : {itemInInventoryTime, itemSelectedTime})
        block.require(timer == -1 || timer >= 0, "a hint's time is neither unset nor on the level's clock");
}

} // namespace tolvane
