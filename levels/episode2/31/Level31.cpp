#include "levels/episode2/31/Level31.h"

#include "core/SaveBlock.h"
#include "engine/scene/Time.h"
#include "levels/common/Gestures.h"
#include "levels/common/PortalEnding.h"
#include "levels/common/Rewards.h"
#include "levels/common/Sounds.h"

#include <algorithm>
#include <cmath>

namespace tolvane {
namespace {

Ref<ParticleSystem> stoppedParticles(std::string_view name) {
    const SceneObject* object = SceneObject::find(name);
    ParticleSystem* particles = object ? object->get<ParticleSystem>() : nullptr;
    // The foam and the sand belong to the moment a lift rises or a sliding door opens, not to the level's start.
    if (particles) particles->stop();
    return particles;
}

void play(const Ref<ParticleSystem>& particles) {
    if (particles) particles->play();
}

void giveSound(Element* element, const SoundEffect& effect, float minDistance = 50, float maxDistance = 70) {
    element->soundSlide = soundOnce(effect, minDistance, maxDistance);
}

// The flights go back from the top down, half a second apart.
void closeStairs(const ElementList& flights) {
    for (std::size_t k = 0; k < flights.size(); ++k)
        LevelBase::stampNow(flights[flights.size() - 1 - k], -1, 0.5f * float(k));
}

bool allDiscs(auto&& test) {
    return std::ranges::all_of(Level31::LRotationList, test) && std::ranges::all_of(Level31::L2RotationList, test);
}

} // namespace

void Level31::init() {
    initLevel();
    initQuests(quests, quests);
    initItems(itemKinds);
    stairsSlot = {-1, -1, -1};
    levelTime = 0;

    for (Element* lever : lList) lever->dragPriority = true;
    camBottom->cameraType = CameraType::LookX100;
    setCameraType({camBottomLeft, camMain, camBottomRight}, CameraType::LookX50);

    // The discs turn about their own up axis and wrap round; each set starts off every figure that it answers.
    hotspots4 = regularHotspots(4);
    for (Element* disc : LRotationList) CameraControls::setElementAxis(disc, {0, 1, 0}, RepeatMode::Repeat);
    for (Element* disc : L2RotationList) CameraControls::setElementAxis(disc, {0, 1, 0}, RepeatMode::Repeat);
    for (int i = 0; i < 6; ++i) stateSet(LRotationList[i], hotspots4[(2 * (i / 2) + 1) % 4].position);
    for (int i = 0; i < 6; ++i) stateSet(L2RotationList[i], hotspots4[(i + 5) % 4].position);

    setVisible({doorZoomTemple, gateZoomBridgeLeftPuzzle, item_portalKeyPlaced, zadnji}, false);
    setUsable({button, portalZoom, gateZoomBridge, item_portalKey, note3}, false);
    // The portal's light is a template under its front energy; it follows the placed key, even after a restore.
    portalEnding = PortalEnding::forest(Portal, prednji, zadnji, portalKeyHit, item_portalKeyPlaced, camPortalFinish,
                                        Items::Portalkey);
    portalEnding.init();

    leftFoam = stoppedParticles("LeftFoam");
    rightFoam = stoppedParticles("RightFoam");
    pParticlesSand1 = stoppedParticles("FallingSand");
    pParticlesSand2 = stoppedParticles("FallingSand (1)");

    setHighlight(gList, 1);
    setVisible(item_keyPlacedList, false);

    initSounds();
    initFootsteps(zooms, {
                             {nullptr, camMain, AudioLib::stoneWalk},
                             {camMain, camBridge2, AudioLib::stoneRun},
                             {camMain, camBridgeCon1, AudioLib::stoneWalk},
                             {camBridge2, camBottom, AudioLib::stoneRun},
                             {camBottom, camGateOutside, AudioLib::stoneRun},
                             {camBridge2, camBridgeCon2, AudioLib::stoneWalk},
                             {camBottom, camBottomLeft, AudioLib::grassWalk},
                             {camBottom, camBottomRight, AudioLib::grassWalk},
                             {camBottomLeft, camBottomLeftUp, AudioLib::stoneRun},
                             {camBottomRight, camBottomRightUp, AudioLib::stoneRun},
                             {camGateOutside, camGate, AudioLib::stoneWalk},
                         });
    CameraControls::pushCamera(camMain);
}

void Level31::initSounds() {
    for (Element* disc : LRotationList) giveSound(disc, AudioLib::gear);
    for (Element* disc : L2RotationList) giveSound(disc, AudioLib::gear);
    for (Element* button : gList) button->soundActivate = soundOnce(AudioLib::stoneClick, 50, 70);
    for (Element* slab : {FirstLid, keyDoors, SlidingDoorLeft, SlidingDoorRight})
        giveSound(slab, AudioLib::stoneCaseSlide);
    for (Element* slab : {button, l1, l2, note3Lid}) giveSound(slab, AudioLib::stoneSlide);
    giveSound(bridge, AudioLib::hugeStoneSlide, 70, 120);
    for (Element* lift : {LeftLift, RightLift}) giveSound(lift, AudioLib::stoneBlockWater, 50, 120);
    for (Element* stone : {stairL1, stairR1, door}) giveSound(stone, AudioLib::hugeStoneSlide);
    for (Element* key : item_keyPlacedList) key->soundActivate = soundOnce(AudioLib::stoneScrew, 50, 70);
}

void Level31::onDrag(InteractionEventType type) {
    dragHandle(type, l1, {0, LeverGain});
    dragHandle(type, l2, {0, LeverGain});
    for (Element* disc : LRotationList)
        if (disc->focused) dragRotate(type, disc, true, 1, 20);
    for (Element* disc : L2RotationList)
        if (disc->focused) dragRotate(type, disc, true, 1, 20);
    dragHandle(type, button, {0, SlabGain});
}

void Level31::onTap() {
    const Element* view = CameraControls::cameraStack.back().reference;
    if (!stairTapIgnored()) followZooms(zooms);
    takeStairKeys();
    placeStairKeys();
    takeStairKeysBack();
    toggleDoorButtons(view);
    pickUp(item_portalKey, Items::Portalkey, Quest::GetPortalKey);
    placePortalKey();
    portalEnding.enterIfTapped();
}

// While a flight of stairs is still coming out, the way up it waits.
bool Level31::stairTapIgnored() {
    return (gateZoomLeftStairs->focused && isAnimating(stairL1)) ||
           (gateZoomRightStairs->focused && isAnimating(stairR1));
}

// Either key is a stair key. A key is only gone from the scene once the inventory has taken it.
void Level31::takeStairKeys() {
    for (int k = 0; k < 2; ++k) {
        Element* key = item_KeyList[k];
        if (key->focused && CameraControls::takeItem(key, Items::StairKey))
            solveQuest(k == 1 ? Quest::GetKey1 : Quest::GetKey2);
    }
}

void Level31::placeStairKeys() {
    for (int k = 0; k < 3; ++k) {
        if (!keyAreaList[k]->hit || !usingItem(Items::StairKey) || stairsSlot[k] != -1) continue;
        stairsSlot[k] = 1;
        CameraControls::removeUsedItem();
        item_keyPlacedList[k]->visible = true;
        keyAreaList[k]->usable = false;
    }
}

// A key taken back out of a full inventory stays in its slot.
void Level31::takeStairKeysBack() {
    for (int k = 0; k < 3; ++k) {
        Element* placed = item_keyPlacedList[k];
        if (!placed->focused || !CameraControls::takeItem(placed, Items::StairKey)) continue;
        stairsSlot[k] = -1;
        keyAreaList[k]->usable = true;
    }
}

// The buttons answer only to a player standing before the door, and are set for good once it opens.
void Level31::toggleDoorButtons(const Element* view) {
    if (wasStamped(door) || view != camGateOutside) return;
    for (Element* button : gList)
        if (button->focused) stampNow(button, button->current < 0.5f ? 2 : -2);
}

void Level31::placePortalKey() {
    if (portalEnding.placeKey(Quest::UsePortalKey)) item_portalKey->visible = false;
}

void Level31::onUpdate() {
    levelTime += LevelTime::deltaTime;
    raiseLift(l1, LeftLift, camActionLeftColumn, leftFoam, Quest::PullLever1);
    raiseLift(l2, RightLift, camActionRightColumn, rightFoam, Quest::PullLever2);
    rightStairs();
    leftStairs();
    pushBridge();
    if (wasStamped(bridge)) gateZoomBridge->usable = true;
    settleDiscs();
    checkDiscs();
    checkDoor();
    portalEnding.update();
}

// A lever pulled past its catch raises its lift at once, while still held, and runs home by itself; let go before
// it, it springs back.
void Level31::raiseLift(Element* lever, Element* lift, Element* closeUp, const Ref<ParticleSystem>& foam,
                        QuestName quest) {
    if (wasStamped(lift)) return;
    if (lever->current > LeverCatchesAt) {
        stampNow(lever, 1);
        reward({.door = lift, .camera = closeUp});
        play(foam);
        lever->usable = false;
        solveQuest(quest);
    } else if (!lever->focused) {
        stateTowards(lever, 0, LeverSpringBack, true, false);
    }
}

// The right stairs need keys in both of their slots, and follow every change at once.
void Level31::rightStairs() {
    const bool open = item_keyPlaced2->visible && item_keyPlaced3->visible;
    gateZoomRightStairs->usable = open;
    if (open && SlidingDoorRight->current < 1) {
        if (stampNow(SlidingDoorRight, 1)) play(pParticlesSand2);
        stampNow(stairR1, 1, 1);
    } else if (!open && SlidingDoorRight->current > 0) {
        stampNow(SlidingDoorRight, -1, 1.5f);
        closeStairs(stairRList);
    }
}

// The left stairs turn only once their door has come fully open or fully closed.
void Level31::leftStairs() {
    const bool open = item_keyPlaced1->visible;
    gateZoomLeftStairs->usable = open;
    if (open && SlidingDoorLeft->current == 0) {
        if (stampNow(SlidingDoorLeft, 1)) play(pParticlesSand1);
        stampNow(stairL1, 1, 1);
    } else if (!open && SlidingDoorLeft->current == 1) {
        stampNow(SlidingDoorLeft, -1, 1.5f);
        closeStairs(stairLList);
    }
}

// The slab stays where it is let go; pushed past its catch it runs home and the bridge slides out over the lagoon.
void Level31::pushBridge() {
    if (button->current <= SlabCatchesAt || wasStamped(bridge)) return;
    stampNow(button, 1);
    button->usable = false;
    setVisible({doorZoomTemple, gateZoomBridgeLeftPuzzle}, true);
    reward({.door = bridge, .doorDelay = 1, .camera = camBridgeCon1ActionCam, .quest = Quest::SolvePuzzle1});
}

void Level31::settleDiscs() {
    const float step = LevelTime::deltaTime * DiscSettle;
    allDiscs([step](Element* disc) {
        if (!disc->focused) moveTowardsHotspot(disc, pickHotspot(disc, hotspots4), step);
        return true;
    });
}

bool Level31::showsTurns(const ElementList& discs, const Turns& turns) {
    for (std::size_t k = 0; k < turns.size(); ++k)
        if (discs[k]->current != turns[k][0] && discs[k]->current != turns[k][1]) return false;
    return true;
}

void Level31::checkDiscs() {
    if (!wasStamped(FirstLid) && showsTurns(LRotationList, firstSetOpens)) {
        stampNow(FirstLid, 1);
        button->usable = true;
    }
    if (!wasStamped(keyDoors) && showsTurns(L2RotationList, secondSetOpens)) {
        stampNow(keyDoors, 1);
        item_portalKey->usable = true;
    }
    if (!wasStamped(note3Lid) && showsTurns(LRotationList, noteSetsOpen) && showsTurns(L2RotationList, noteSetsOpen)) {
        reward({.door = note3Lid, .camera = camActionNote3, .opens = {note3}});
    }
}

bool Level31::CheckIfButtonsAreSolved(std::span<const int> indexes) {
    bool result = true;
    for (int i = 0; i < std::ssize(gList); ++i) {
        const float v = gList[i]->current;
        const bool listed = std::ranges::find(indexes, i) != indexes.end();
        if ((listed && v == 1) || (!listed && v == 0) || (v != 0 && v != 1)) result = false;
    }
    return result;
}

void Level31::checkDoor() {
    if (wasStamped(door) ||
        !(CheckIfButtonsAreSolved(correctPuzzleIndexes) || CheckIfButtonsAreSolved(correctPuzzleIndexesAlt)))
        return;
    reward({.door = door,
            .camera = camGateOutside,
            .duration = 0.2f,
            .quest = Quest::SolveDoorPuzzle,
            .opens = {portalZoom}});
}

// The slots are indexed by their entries, so only the game's own three, each empty or holding a key, are read back.
void Level31::fields(SaveBlock& block) {
    int count = int(stairsSlot.size());
    block.field(count);
    block.require(count == int(stairsSlot.size()), "the temple has three key slots");
    std::array<int, 3> slots = stairsSlot;
    for (int& slot : slots) {
        block.field(slot);
        block.require(slot == -1 || slot == 1, "a key slot is neither empty nor holding a key");
    }
    float time = levelTime;
    block.field(time);
    block.require(time >= 0, "the level's clock runs backwards");
    stairsSlot = slots;
    levelTime = time;
}

} // namespace tolvane
