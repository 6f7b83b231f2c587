/*
 * Runs the fifth level: taps and drags change the state of its elements, and a per-frame update
 * watches that state and sets off what follows. The tap handler records its results in shared
 * static tables of pressed keys, filled sockets and drum goals. The update then moves keys and
 * drums towards their stops and compares the stand's stones and the drums with their answers.
 * Stamps on elements are the memory of what has already run, so a mechanism's stamp is tested
 * before it is started. The init method must come first, since it fills the hotspots and lists
 * that the handlers index.
 */
#include "levels/episode1/5/Level5.h"

#include "core/SaveBlock.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Time.h"
#include "levels/common/Gestures.h"
#include "levels/common/PortalEnding.h"
#include "levels/common/Rewards.h"
#include "levels/common/Sounds.h"

#include <algorithm>

namespace tolvane {
namespace {

// Volume comes before the distances here but after them in Sound, so that callers can set it
// alone: looping(effect, 1, 50, 120) becomes Sound(effect, true, 50, 120, 1).
Sound looping(const SoundEffect& effect, float volume = 1, float minDistance = Sound::DEFAULT_MIN_DISTANCE,
              float maxDistance = Sound::DEFAULT_MAX_DISTANCE) {
    return Sound(effect, true, minDistance, maxDistance, volume);
}

/// An answer table as the level writes it: its length and its values. Only the level's own is read back, since the
/// level never changes one, and an answer taken from a file would disagree with the clues in the scene.
template <std::size_t N>
void answerTable(SaveBlock& block, const std::array<int, N>& table) {
    int count = int(N);
    // The length goes first and is checked before any value is read, so a table of another length
    // is refused at the count.
    block.field(count);
    block.require(count == int(N), "an answer table has another length");
    // Starting from a copy lets one loop serve both ways: on saving it writes the level's values,
    // on loading it overwrites the copy, which is then compared with the table.
    std::array<int, N> stored = table;
    for (int& value : stored) block.field(value);
    block.require(stored == table, "an answer differs from the level's own");
}

constexpr float ButtonSpeed = 2, KeySpeed = 0.2f, DrumSpeed = 0.5f;

} // namespace

void Level5::init() {
    initLevel();
    initItems(itemKinds);
    initQuests(quests, quests);

    // These tables are static and outlive one run of the level, so they have to be emptied here or
    // a restart would begin with old screws, pressed keys and drum goals.
    placedWeightsMeshes.fill(nullptr);
    bsClicked.fill(false);
    hotspots2 = regularHotspots(2);
    pillarHotspots = regularHotspots(PillarStops);
    pillarNextHotspots.fill(std::nullopt);
    pillarSegments = {pillarTop, pillarMiddle, pillarDown};
    pillarLevers = {leverOne, leverTwo, leverThree};

    camEnter->cameraType = CameraType::LookX100;
    // Each of these is released later by its own step: the chest way by runUpperBridge, the right
    // side by turnPillar, the keys by pressKeys, the chest key by openKeyCase and the third note
    // by openFlap.
    setUsable({camChestZoom, camOutRightSideZoom, b2, b3, b4, item_chestKeyPickup, note3}, false);
    setHighlight(gList, 1);
    initPortal();
    note2->usable = false;
    initSounds();

    // The sand is optional: without the object the pointer stays null, and both this method and
    // lowerOutsideBridge test it before use. It is stopped here so that it runs only once the
    // bridge comes down.
    const SceneObject* sand = SceneObject::find("PParticlesSand");
    pParticlesSand = sand ? sand->get<ParticleSystem>() : nullptr;
    if (pParticlesSand) pParticlesSand->stop();

    initFootsteps(zooms, {
                             {nullptr, camMain, AudioLib::sandStoneWalk},
                             {machine3Zoom, AudioLib::sandStoneRun},
                             {bridgeZoom, AudioLib::sandStoneWalk},
                             {camEnterZoom, AudioLib::stoneRun},
                             {camPotteryZoom, AudioLib::stoneWalk},
                             {camStairsZoom, AudioLib::stoneRun},
                             {camLeftTunnelZoom, AudioLib::stoneWalk},
                             {camLeftOutZoom, AudioLib::stoneRun},
                             {camLeftOutMachineZoom, AudioLib::stoneWalk},
                             {tableZoom, AudioLib::stoneRun},
                             {camRightSideZoom, AudioLib::stoneRun},
                             {camUpZoom, AudioLib::stoneRun},
                             {camB4Zoom, AudioLib::stoneWalk},
                             {camTopZoom, AudioLib::stoneRun},
                             {camOutRightSideZoom, AudioLib::stoneRun},
                             {camChestZoom, AudioLib::stoneRun},
                         });
    CameraControls::pushCamera(camMain);
}

void Level5::initPortal() {
    portalEnding = PortalEnding::valley(portal, portalEnergy, placeKey, chestKey, camThroughPortal, Items::Key);
    portalEnding.init();
}

void Level5::initSounds() {
    setActivateSound(gList, AudioLib::stoneClick);
    for (Element* slab : {doorRight, bridgeOutside, rightBridge_DoorR})
        slab->soundSlide = looping(AudioLib::hugeStoneSlide);
    for (Element* key : bList) key->soundSlide = looping(AudioLib::stoneSlide, 0.6f);
    rotatingPillar->soundActivate = Sound(AudioLib::stoneBlockWater, false, 70, 130);
    for (Element* lever : pillarLevers) lever->soundSlide = looping(AudioLib::lever, 0.6f);
    leverFive->soundSlide = looping(AudioLib::stoneCaseSlide);
    setActivateSound(item_bpList, AudioLib::stoneScrew);
    upBridge->soundSlide = looping(AudioLib::hugeStoneSlide, 1, 50, 120);
    keyCoverLid->soundSlide = looping(AudioLib::stoneCaseSlide);
    for (Element* lid : {note2coverLid, note2Lever}) lid->soundSlide = looping(AudioLib::stoneSlide);
    flap->soundSlide =
        Sound(AudioLib::stoneCaseSlide, false, Sound::DEFAULT_MIN_DISTANCE, Sound::DEFAULT_MAX_DISTANCE, 0.5f);
}

// The fifth lever keeps where it is let go; let go past the middle, it runs down by itself, once.
void Level5::onDrag(InteractionEventType type) {
    if (!dragHandle(type, leverFive, {0, 0.5f})) return;
    // The drag is given the range 0 to 0.5, so 0.45 leaves a little room before its end: let go at
    // 0.46 the lever runs on and is locked, let go at 0.3 it stays and can be dragged again.
    if (leverFive->commited > 0.45f && stampOnce(leverFive)) leverFive->usable = false;
}

void Level5::onTap() {
    // The way in opens once the door is unbarred and the bridge is down.
    if (!camEnterZoom->focused || (wasStamped(doorLeftLock) && wasStamped(bridgeOutside))) followZooms(zooms);
    toggleButtons(gList, ButtonSpeed);
    if (note2Lever->focused && stampOnce(note2Lever)) {
        stampNow(note2coverLid, 1, 0.95f);
        note2->usable = true;
    }
    portalEnding.enterIfTapped();
    placeTheKey();
    takeScrew();
    placeScrew();
    if (item_chestKeyPickup->focused) CameraControls::takeItem(Items::Key);
    pressKeys();
    pullPillarLevers();
    runUpperBridge();
    openKeyCase();
}

void Level5::placeTheKey() {
    portalEnding.placeKey(Quest::PlaceKey);
}

// A screw comes back from its socket as it came from where it was found. With no room for it, it stays in its socket.
void Level5::takeScrew() {
    // The list index doubles as the item's enum value, so item_bpList and screwQuests must keep
    // the order of bp1 to bp5 in Items.
    const int k = Elements(item_bpList).focusedIndex();
    if (k < 0 || !CameraControls::takeItem(Items(k))) return;
    solveQuest(screwQuests[k]);
    if (Items(k) == Items::bp3) pickupNarrow->usable = false;
    const auto socket = std::ranges::find(placedWeightsMeshes, item_bpList[k]);
    // A screw found in no socket was picked up from its first place, and there is nothing to give
    // back. Otherwise the socket's marker is shown again and its entry cleared: a screw from
    // socket 3 frees entry 3.
    if (socket == placedWeightsMeshes.end()) return;
    bpPlacementList[socket - placedWeightsMeshes.begin()]->visible = true;
    *socket = nullptr;
}

Element* Level5::getSelectedBp() {
    // The chest key comes after the screws in Items and lies beyond this list, so using it gives
    // null and placeScrew does nothing.
    for (int k = 0; k < std::ssize(item_bpList); ++k)
        if (usingItem(Items(k))) return item_bpList[k];
    return nullptr;
}

void Level5::placeScrew() {
    Element* screw = getSelectedBp();
    if (!screw) return;
    for (int i = 0; i < std::ssize(bpPlacementList); ++i) {
        Element* socket = bpPlacementList[i];
        if (!socket->hit) continue;
        CameraControls::removeUsedItem();
        // The screw takes over the whole transform of the socket's marker, which is then hidden in
        // its place. The index i is what the figures are later checked against, so bpPlacementList
        // may not be longer than placedWeightsMeshes.
        screw->gameObject->setPosition(socket->gameObject->position());
        screw->gameObject->setRotation(socket->gameObject->rotation());
        screw->gameObject->setLocalScale(socket->gameObject->localScale());
        screw->usable = screw->visible = true;
        socket->visible = false;
        placedWeightsMeshes[i] = screw;
        return;
    }
}

// Each key, pressed, lets the next come out of its stone, and the view goes to it.
void Level5::pressKeys() {
    static constexpr QuestName pressed[] = {Quest::PressKey1, Quest::PressKey2, Quest::PressKey3, Quest::PressKey4};
    const int k = Elements(bList).focusedIndex();
    if (k < 0) return;
    const int last = int(bList.size()) - 1;
    // The last key shows no view of its own here, because pushKeysOut turns the camera to the
    // pillar once that key is in. Keeping k below last also keeps the camera array of three within
    // bounds.
    if (k < last) reward({.camera = std::array{camActionB2, camActionB3, camB4}[k], .duration = 2, .delay = 1});
    // The first key has no key before it to drive it in pushKeysOut, so it is sent in directly;
    // the others are moved there once bsClicked is set.
    if (k == 0) stampNow(b1, 1);
    bsClicked[k] = true;
    bList[k]->usable = false;
    if (k < last) bList[k + 1]->usable = true;
    solveQuest(pressed[k]);
}

// A lever turns its drum on by a quarter; one tapped while its drum still turns does nothing.
void Level5::pullPillarLevers() {
    if (!wasStamped(rotatingPillar) || wasStamped(rightBridge_DoorL)) return;
    const int s = Elements(pillarLevers).focusedIndex();
    // A goal that is still set means the drum is turning. It is cleared in turnPillar on arrival,
    // and from then on the lever answers again.
    if (s < 0 || pillarNextHotspots[s]) return;
    Element* segment = pillarSegments[s];
    const int stop = restingStop(segment);
    // At rest a drum stands on stops 0 to 3, since turnPillar turns stop 4 back into 0, so stop +
    // 1 stays within the list. From stop 3 the goal is stop 4, the full turn.
    pillarNextHotspots[s] = stop >= 0 ? pillarHotspots[stop + 1] : *pickHotspot(segment, pillarHotspots);
    stampNow(pillarLevers[s], pillarLevers[s]->current < 0.5f ? 1 : -1);
}

bool Level5::screwsStandIn(std::span<const int> sockets) {
    for (int i = 0; i < std::ssize(placedWeightsMeshes); ++i)
        if ((placedWeightsMeshes[i] != nullptr) != (std::ranges::find(sockets, i) != sockets.end())) return false;
    return true;
}

void Level5::runUpperBridge() {
    // The stamp keeps the bridge from running again when the screws are moved on. That matters
    // because the bridge and key figures share only socket 0, so the other four screws have to be
    // taken out for the second one.
    if (wasStamped(upBridge) || !screwsStandIn(weightsCorrectMaskBridge)) return;
    reward({.door = upBridge,
            .direction = 0.5f,
            .camera = camActionUpBridge,
            .duration = 2.5f,
            .quest = Quest::ComboBridge,
            .opens = {camChestZoom}});
}

void Level5::openKeyCase() {
    if (wasStamped(keyCoverLid) || !screwsStandIn(weightsCorrectMaskKey)) return;
    reward({.door = keyCoverLid,
            .doorDelay = 0.75f,
            .camera = camPottery,
            .duration = 3,
            .quest = Quest::ComboKey,
            .opens = {item_chestKeyPickup}});
}

void Level5::onUpdate() {
    if (wasStamped(rotatingPillar) && !wasStamped(rightBridge_DoorL)) {
        // Settling goes first, so that a drum left without a goal gets one and moves in the same
        // frame.
        settlePillar();
        turnPillar();
    }
    if (!wasStamped(rotatingPillar)) pushKeysOut();
    openFrontDoor();
    lowerOutsideBridge();
    openFlap();
    portalEnding.update();
}

int Level5::restingStop(const Element* segment) {
    // The comparison is exact, so a drum counts as resting only when its state holds the very
    // value of a stop. Anything in between gives -1, however close.
    const auto stop = std::ranges::find(pillarHotspots, segment->current, &Hotspot::position);
    return stop == pillarHotspots.end() ? -1 : int(stop - pillarHotspots.begin());
}

// A save made while a drum turned brings it back between two stops with nowhere to go, and its lever would never
// answer again: it finishes the quarter turn that it had begun.
void Level5::settlePillar() {
    for (int s = 0; s < std::ssize(pillarSegments); ++s) {
        Element* segment = pillarSegments[s];
        if (pillarNextHotspots[s] || restingStop(segment) >= 0) continue;
        const auto left = std::ranges::find(pillarHotspots, segment->commited, &Hotspot::position);
        // The committed value is the stop that the drum left. With it on stop 1 and the current
        // value between stops 1 and 2, the drum goes on to stop 2. The last stop is ruled out
        // because nothing follows it.
        const bool begun = left != pillarHotspots.end() && left + 1 != pillarHotspots.end() &&
                           segment->current > segment->commited && segment->current < (left + 1)->position;
        if (begun) {
            pillarNextHotspots[s] = *(left + 1);
            continue;
        }
        // Otherwise to the nearest stop, from where it stands, so that the stop is not counted as reached already.
        segment->commited = segment->current;
        pillarNextHotspots[s] = *pickHotspot(segment, pillarHotspots);
    }
}

void Level5::turnPillar() {
    for (int s = 0; s < std::ssize(pillarSegments); ++s) {
        Element* segment = pillarSegments[s];
        if (pillarNextHotspots[s])
            moveTowardsHotspot(segment, *pillarNextHotspots[s], LevelTime::deltaTime * DrumSpeed);
        const int stop = restingStop(segment);
        if (stop < 0) continue;
        // A whole turn is the first stop again.
        if (stop == PillarStops) stateSet(segment, pillarHotspots.front().position);
        pillarNextHotspots[s].reset();
    }
    for (int s = 0; s < std::ssize(pillarSegments); ++s)
        if (restingStop(pillarSegments[s]) != pillarAnswer[s]) return;
    reward({.camera = camActionRightBridge, .duration = 2, .opens = {camOutRightSideZoom}});
    // This stamp ends the drum phase: onUpdate stops turning the drums and pullPillarLevers
    // ignores the levers from here on.
    stampNow(rightBridge_DoorL, 1);
    stampNow(rightBridge_DoorR, 1);
    if (stampOnce(downBridge, 1, 0.5f)) solveQuest(Quest::SolveSlider);
}

// Each key that is in calls the next out, or on in once it has been pressed; the last sets the pillar rising.
void Level5::pushKeysOut() {
    const float step = KeySpeed * LevelTime::deltaTime;
    for (int k = 0; k < 3; ++k) {
        // Key k must be both pressed and nearly in before key k + 1 moves. The flag alone would
        // start the next key at the tap, while this one was still on its way.
        if (!bsClicked[k] || bList[k]->current < 0.9f) continue;
        Element* key = bList[k + 1];
        // Stop 1 is out of the stone and stop 2 is pressed in. A key tapped before it has come
        // fully out simply changes its goal from 1 to 2.
        moveTowardsHotspot(key, hotspots2[bsClicked[k + 1] ? 2 : 1], step);
    }
    if (!bsClicked[3] || b4->current < 0.9f) return;
    reward({.door = rotatingPillar, .direction = 0.5f, .camera = camActionRotatingPillar, .duration = 3});
    CameraControls::shakeCamera(1);
}

bool Level5::matches(const ButtonMask& mask) {
    for (std::size_t i = 0; i < mask.size(); ++i) {
        const float value = gList[i]->current;
        // A stone halfway, at 0.5, satisfies neither 1 nor 0, so a figure cannot match while a
        // stone that it asks about is moving. A 2 is passed over.
        if ((mask[i] == 1 && value <= 0.9f) || (mask[i] == 0 && value >= 0.1f)) return false;
    }
    return true;
}

void Level5::openFrontDoor() {
    if (wasStamped(doorLeft) || !matches(correctMaskFrontDoor)) return;
    reward({.camera = camActionDoor});
    stampAll({doorLeft, doorRight, doorLeftLock}, 1, 0.5f);
    if (stampOnce(doorRightLock, 1, 0.5f)) solveQuest(Quest::OpenDoor);
}

void Level5::lowerOutsideBridge() {
    // No stone is asked to be pressed by this figure and released by the door's, so one setting of
    // the stand can satisfy both, and they may also be solved in either order.
    if (wasStamped(bridgeOutside) || !matches(correctMaskFrontBridge)) return;
    reward({.camera = camActionBridge});
    if (!stampOnce(bridgeOutside, 1, 0.5f)) return;
    solveQuest(Quest::OpenBridge);
    if (pParticlesSand) pParticlesSand->play();
}

void Level5::openFlap() {
    if (wasStamped(flap) || (!matches(correctMaskSecret1) && !matches(correctMaskSecret2))) return;
    reward({.camera = camPottery, .duration = 2, .delay = 0.5f});
    if (stampOnce(flap, 1, 0.5f)) note3->usable = true;
}

void Level5::fields(SaveBlock& block) {
    // The order of the calls is the layout of the saved block, and saving and loading share it, so
    // moving or adding a field changes what older saves are read as.
    for (const ButtonMask* mask :
         {&correctMaskFrontDoor, &correctMaskFrontBridge, &correctMaskSecret1, &correctMaskSecret2})
        answerTable(block, *mask);
    // An empty socket is written as the element after the last, which reads back as none.
    block.array(placedWeightsMeshes);
    if (block.loading())
        for (Element* screw : placedWeightsMeshes) {
            block.require(!screw || Elements(item_bpList).indexOf(screw) >= 0, "a socket holds what is no screw");
            // Taking a screw clears only the first socket found for it, so a second entry would
            // stay filled and spoil the figures.
            block.require(!screw || std::ranges::count(placedWeightsMeshes, screw) == 1,
                          "a screw stands in two sockets");
        }
    answerTable(block, weightsCorrectMaskBridge);
    answerTable(block, weightsCorrectMaskKey);
    // Drum goals are not written, which is why settlePillar has to find one for a drum that was
    // saved between stops.
    block.array(bsClicked);
}

} // namespace tolvane
