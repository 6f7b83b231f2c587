/*
 * Runs a puzzle whose state is one array, blockSlots, which tells for each of nineteen sockets
 * which of six weights stands there. Taps change that array; onUpdate then derives the bridges,
 * niche covers, lid and house door from it anew, so taking a weight away undoes what it held open.
 * The table cover and the secret step are the exceptions and stay once triggered. init must run
 * before the other handlers, since it fills the element pointers, the lists indexed by socket and
 * weight, and the camera stack that walk reads.
 */
#include "levels/episode1/2/Level2.h"

#include "core/SaveBlock.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Time.h"
#include "levels/common/Gestures.h"
#include "levels/common/PortalEnding.h"
#include "levels/common/Rewards.h"
#include "levels/common/Sounds.h"
#include "shell/audio/AudioPlayer.h"

#include <algorithm>

namespace tolvane {
namespace {

// Takes the largest distance before the smallest, the reverse of looping, so a lone 80 sets
// maxDistance.
Sound once(const SoundEffect& effect, float maxDistance = Sound::DEFAULT_MAX_DISTANCE,
           float minDistance = Sound::DEFAULT_MIN_DISTANCE) {
    return Sound(effect, false, minDistance, maxDistance);
}

// The smallest distance comes first here: 20, 60 means a minDistance of 20 and a maxDistance of
// 60.
Sound looping(const SoundEffect& effect, float minDistance = Sound::DEFAULT_MIN_DISTANCE,
              float maxDistance = Sound::DEFAULT_MAX_DISTANCE) {
    return Sound(effect, true, minDistance, maxDistance);
}

// Weight indices run from 0 to 5, so 0 gives Weight1 and 5 gives Weight6. The weights must stay
// consecutive in Items and in the order of item_bpList.
Level2::Items weightItem(int weight) {
    return Level2::Items(int(Level2::Items::Weight1) + weight);
}

/// The quest that a weight closes when it is first picked up from where it lies.
QuestName questOfWeight(Level2::Items item) {
    using Quest = Level2::Quest;
    switch (item) {
    case Level2::Items::Weight3: return Quest::CollectSecondBlock;
    case Level2::Items::Weight4: return Quest::CrossToTheRight;
    case Level2::Items::Weight5: return Quest::CollectFirstBlock;
    case Level2::Items::Weight6: return Quest::CrossToTheLeft;
    // Weight1 and Weight2 get an empty name, which takeWeights passes over; the quest of Weight2
    // closes when it leaves a socket instead.
    default: return {};
    }
}

} // namespace

// The slots must be indices from 0 to 18, which is not checked here. Callers compare the result
// with the length of the same span to ask whether all are filled.
int Level2::filledAmong(std::span<const int> slots) {
    return int(std::ranges::count_if(slots, filled));
}

// Meant for indices 0 to 5: NoWeight would match the first empty socket. A weight stands on one
// socket at most, so the first match is the only one.
int Level2::slotOf(int weight) {
    const auto found = std::ranges::find(blockSlots, weight);
    return found == blockSlots.end() ? -1 : int(found - blockSlots.begin());
}

void Level2::init() {
    initLevel();
    initItems(itemKinds);
    initQuests(quests, quests);

    // These members are static and would keep their values from an earlier visit, so they are set
    // back before the starting weights go on.
    goneInside = false;
    dSecret = -1;
    blockSlots.fill(NoWeight);
    // Copies the pointers, so it must come after initLevel. a1 lands at index 0 and answers to
    // socket 10, a9 at index 8 and answers to socket 18.
    bridges = {a1, a2, a3, a4, a5, a6, a7, a8, a9};

    camMiddleStone->cameraType = CameraType::LookX200;
    camInside->cameraType = CameraType::LookX100;
    initPortal();

    // Two weights stand on their sockets from the start: one on the key's box, one on the table under its cover.
    const auto standOn = [](int weight, int slot) {
        // Array and pose are set together: the array drives the puzzle, the pose only places the
        // model.
        blockSlots[std::size_t(slot)] = weight;
        item_bpList[std::size_t(weight)]->gameObject->setPose(cbList[std::size_t(slot)]->gameObject->pose());
    };
    standOn(1, 0);
    // Weight1 stands on socket 17, which is cb18, so a8 is up and the way to camTop is open at the
    // start.
    standOn(0, 17);

    // Each becomes usable later: goInside in openHouse, item_bp1 in dragCover, item_bp5 and
    // item_bp3 in moveCovers, itemKey in liftKeyDoor, note3 in revealSecret, and note1 once
    // note2Rock is tapped.
    setUsable({goInside, item_bp1, item_bp5, item_bp3, itemKey, note3, note1}, false);
    initSounds();

    const SceneObject* sand = SceneObject::find("PParticlesSand");
    pParticlesSand = sand ? sand->get<ParticleSystem>() : nullptr;
    // The sand is optional: without the object the pointer is null, so dragCover tests it again
    // before playing.
    if (pParticlesSand) pParticlesSand->stop();

    initFootsteps();
    CameraControls::pushCamera(camMain);
}

void Level2::initPortal() {
    portalEnding = PortalEnding::valley(portal, portalEnergy, placeKey, chestKey, camThroughPortal, Items::Key);
    portalEnding.init();
}

void Level2::initSounds() {
    for (Element* weight : item_bpList) weight->soundActivate = Sound(AudioLib::stoneScrew);
    for (Element* bridge : {a1, a2}) bridge->soundActivate = once(AudioLib::stoneBlockWater);
    for (Element* bridge : {a3, a4, a5}) bridge->soundActivate = once(AudioLib::stoneBlockWater, 80);
    for (Element* bridge : {a6, a7, a8, a9, secretBridge}) bridge->soundActivate = once(AudioLib::stoneBlockWater, 120);
    coverLeft->soundSlide = looping(AudioLib::stoneCaseSlide, 20, 60);
    coverRight->soundSlide = looping(AudioLib::stoneCaseSlide, 20, 70);
    keyDoor->soundSlide = once(AudioLib::stoneCaseSlide);
    door1->soundSlide = once(AudioLib::hugeStoneSlide);
    tableCover->soundSlide = once(AudioLib::stoneCaseSlide);
    // A pebble let fall into the well, far down.
    Cylinder->soundCustom = once(AudioLib::stoneDrop, Sound::DEFAULT_MAX_DISTANCE, 0.6f);
    note2Rock->soundActivate = once(AudioLib::stoneDrop);
}

void Level2::initFootsteps() {
    tolvane::initFootsteps(zooms, {
                                      {nullptr, camMain, AudioLib::sandWalk},
                                      {camMain, camLeftPanel, AudioLib::sandWalk},
                                      {camMain, camRightPanel, AudioLib::sandWalk},
                                      {camMain, camRightWall, AudioLib::sandRun},
                                      {camLeftPanel, camRightWall, AudioLib::sandWalk},
                                      {camLeftPanel, camLeftWall, AudioLib::sandWalk},
                                      {camMain, camLeftWall, AudioLib::sandRun},
                                      {camMain, camInside, AudioLib::stoneRun},
                                      {camLeftPanel, camInside, AudioLib::stoneRun},
                                      {camInside, camTable, AudioLib::stoneWalk},
                                      {camInside, camMiddleStone, AudioLib::stoneRun},
                                      {camTable, camMiddleStone, AudioLib::stoneWalk},
                                      {camMiddleStone, camLeftIsland, AudioLib::stoneRun},
                                      {camMiddleStone, camRightIsland, AudioLib::stoneRun},
                                      {camMiddleStone, camTop, AudioLib::stoneRun},
                                  });
}

void Level2::onDrag(InteractionEventType type) {
    dragCover(type);
}

// Let go past the middle, the cover slides off by itself and frees the weight on the table.
void Level2::dragCover(InteractionEventType type) {
    if (!latch->focused) return;
    // Dragging towards negative y opens the cover: a difference of -1 gives an offset of 0.2.
    stateOffset(tableCover, -0.2f * CameraControls::difference.y, type == InteractionEventType::DragEnd);
    // stampOnce comes second so that its single use is not spent below the threshold. Exactly 0.45
    // still counts as closed.
    if (tableCover->commited <= CoverOpensAt || !stampOnce(tableCover)) return;
    latch->usable = false;
    item_bp1->usable = true;
    if (pParticlesSand) pParticlesSand->play();
}

void Level2::onTap() {
    portalEnding.enterIfTapped();
    if (itemKey->focused && CameraControls::takeItem(Items::Key)) solveQuest(Quest::OpenBox);
    placeTheKey();
    if (note2Rock->focused && stampOnce(note2Rock)) {
        note2Rock->usable = false;
        note1->usable = true;
    }
    walk();
    // takeWeights runs first, so a weight tapped straight off its socket has already emptied it,
    // and useSlots finds nothing there to take again.
    useSlots(takeWeights());
    // The well on the quay holds nothing for the player, but answers a tap with the splash of what falls in.
    if (Cylinder->focused && Cylinder->soundCustom) AudioPlayer::play(Cylinder->soundCustom);
}

void Level2::placeTheKey() {
    portalEnding.placeKey(Quest::CrossToTheGate);
}

void Level2::walk() {
    for (const Zoom& zoom : zooms) {
        // goInside is left out because its path depends on the present camera; it is handled after
        // the loop.
        if (!zoom.target->focused || zoom.target == goInside) continue;
        const auto gate =
            std::ranges::find_if(bridgeWays, [&](const BridgeWay& way) { return way.zoom == zoom.target; });
        // A target without an entry in bridgeWays is open. The right island needs sockets 14 and
        // 15: with one filled, 1 < 2 and the tap moves no camera.
        if (gate != bridgeWays.end() && filledAmong(gate->slots) < std::ssize(gate->slots)) continue;
        CameraControls::pushCamera(zoom.camera, ElementList(zoom.via.begin(), zoom.via.end()), zoom.speed);
    }
    if (!goInside->focused) return;
    // From the left panel the way in passes the door's jamb first.
    if (CameraControls::cameraStack.back().reference == camLeftPanel)
        CameraControls::pushCamera(camInside, camLeftPanelVia, 0.75f);
    else
        CameraControls::pushCamera(camInside);
    if (goneInside) return;
    goneInside = true;
    solveQuest(Quest::OpenDoors);
}

/// Takes a tapped weight, and returns the index of the weight in use, or -1.
int Level2::takeWeights() {
    int selected = -1;
    for (int weight = 0; weight < WeightCount; ++weight) {
        Element* element = item_bpList[std::size_t(weight)];
        const Items item = weightItem(weight);
        if (element->focused && CameraControls::takeItem(item)) {
            // The model stops taking touches once its weight is carried. After it is set down, the
            // player takes it back by tapping the socket.
            element->usable = false;
            // A weight that a cover has made usable again may be standing on a socket: it leaves the socket empty.
            if (const int slot = slotOf(weight); slot >= 0) {
                blockSlots[std::size_t(slot)] = NoWeight;
                if (item == Items::Weight2) solveQuest(Quest::CollectZeroBlock);
            } else if (const QuestName quest = questOfWeight(item); !quest.empty()) {
                solveQuest(quest);
            }
        }
        // Asked for every weight, whether or not it was tapped; should several be in use, the
        // highest index wins.
        if (usingItem(item)) selected = weight;
    }
    return selected;
}

// With no weight in use (-1), a tap on a filled socket takes its weight. With one in use, an empty
// socket that is hit receives it, and filled sockets are left alone.
void Level2::useSlots(int selected) {
    for (int slot = 0; slot < SlotCount; ++slot) {
        Element* socket = cbList[std::size_t(slot)];
        int& standing = blockSlots[std::size_t(slot)];
        if (selected < 0) {
            if (socket->focused && standing != NoWeight) takeFromSlot(slot);
        } else if (socket->hit && standing == NoWeight) {
            standing = selected;
            Element* weight = item_bpList[std::size_t(selected)];
            weight->gameObject->setPose(socket->gameObject->pose());
            weight->visible = true;
            CameraControls::removeUsedItem();
            // Stops after one socket: selected still names the same weight, which a second hit
            // would set down twice, and fields refuses such a state.
            return;
        }
    }
}

void Level2::takeFromSlot(int slot) {
    int& standing = blockSlots[std::size_t(slot)];
    // Copied first, because standing is a reference that is overwritten below, while the quest
    // test still needs the old index.
    const int weight = standing;
    if (!CameraControls::takeItem(weightItem(weight))) return;
    standing = NoWeight;
    if (weight == 1) solveQuest(Quest::CollectZeroBlock);
}

void Level2::onUpdate() {
    // The timer starts only from -1, so it does not restart while the four weights stay put. Once
    // started it no longer looks at the sockets: lifting a weight afterwards does not stop the
    // reveal.
    if (filledAmong(secretSlots) == std::ssize(secretSlots) && dSecret == -1) stampTimer(dSecret);
    raiseBridges();
    liftKeyDoor();
    moveCovers();
    openHouse();
    revealSecret();
    portalEnding.update();
}

// A bridge rises as soon as its socket holds a weight and sinks as soon as it is empty; the first two, and the
// second of the pair to the right island, rise where only a view from above shows them.
void Level2::raiseBridges() {
    for (int i = 0; i < BridgeCount; ++i) {
        Element* bridge = bridges[std::size_t(i)];
        if (!filled(FirstBridgeSlot + i)) {
            stampNow(bridge, -1);
            continue;
        }
        const bool seenFromAbove = bridge == a1 || bridge == a2 || bridge == a6;
        // This runs on each update, so the reward hangs on the result of stampNow too; without
        // that test the overview would be called up again as long as the weight stands.
        if (!stampNow(bridge, 1, seenFromAbove ? 0.5f : 0) || !seenFromAbove) continue;
        reward({.camera = bridge == a1 ? camOverview1 : camOverview2});
    }
}

// Each weight on the box lifts its lid a little, as a promise; with all six it opens.
void Level2::liftKeyDoor() {
    const int count = filledAmong(keyDoorSlots);
    const bool open = count == std::ssize(keyDoorSlots);
    itemKey->usable = open;
    // The table covers counts 0 to 5 only; six takes the other branch and so never indexes past
    // its end. One weight gives 0.2 * 0.4 = 0.08, five give 0.2, six give 1.
    stateTowards(keyDoor, open ? 1 : 0.2f * keyDoorTable[std::size_t(count)], 1);
}

void Level2::moveCovers() {
    const auto cover = [](Element* lid, int slot, Element* weight) {
        // The weight's usable flag changes only along with the lid. Setting it on each update
        // would undo the false that takeWeights leaves after a pickup.
        if (stampNow(lid, filled(slot) ? 1 : -1)) weight->usable = filled(slot);
    };
    cover(coverLeft, LeftCoverSlot, item_bp5);
    cover(coverRight, RightCoverSlot, item_bp3);
}

void Level2::openHouse() {
    const int count = filledAmong(doorSlots);
    // One filled socket leaves the door at 0.3 with goInside still unusable, and taking a weight
    // back from an open door returns it to that state.
    stateTowards(door1, doorOpenings[std::size_t(count)], 1);
    goInside->usable = count == std::ssize(doorSlots);
}

void Level2::revealSecret() {
    if (!waitForTimer(dSecret, 1, true)) return;
    reward({.door = secretBridge, .direction = 0.5f, .camera = camSecret, .opens = {note3}});
    // Set to -2 and not to -1, from which onUpdate would start the timer again while the sockets
    // are still full.
    dSecret = -2;
}

void Level2::fields(SaveBlock& block) {
    block.field(goneInside);
    // The house's own count: a save with another was not written by this level.
    int count = SlotCount;
    block.field(count);
    block.require(count == SlotCount, "the sockets are of another number");
    // The range is -1 to 5, since weightItem later turns the value into an Items without checking
    // it.
    for (int& weight : blockSlots) block.ranged(weight, NoWeight, WeightCount - 1);
    // NoWeight is left out of this test, as many sockets share it: six weights leave at least
    // thirteen of the nineteen empty.
    for (int weight = 0; weight < WeightCount; ++weight)
        block.require(std::ranges::count(blockSlots, weight) <= 1, "a weight stands on two sockets");
    block.field(dSecret);
    // A value between the legal states, such as -0.5, is refused, and so is NaN, for which all
    // three comparisons are false.
    block.require(dSecret == -1 || dSecret == -2 || dSecret >= 0,
                  "the secret's timer is neither idle, running nor spent");
}

} // namespace tolvane
