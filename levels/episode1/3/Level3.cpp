/*
 * Runs the level's puzzles from three entry points: drags move the handles, taps take, use and
 * turn things, and the update compares the resting handles and stones with the answers. Progress
 * is read back from the scene itself: stamps on the doors, the flap and the rock, with a few
 * usable and visible flags, record what is done and gate what comes next. The stamp on `doorOne`,
 * for one, freezes the pad and lets the cog be fitted. `init` has to come first, since it fills
 * the handle list and the hotspots that the other methods read.
 */
#include "levels/episode1/3/Level3.h"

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

Sound looping(const SoundEffect& effect, float minDistance = Sound::DEFAULT_MIN_DISTANCE,
              float maxDistance = Sound::DEFAULT_MAX_DISTANCE) {
    return Sound(effect, true, minDistance, maxDistance);
}

template <ItemId Id>
bool usedOn(Id item, const Element* target) {
    return LevelBase::usingItem(item) && target->hit;
}

/// An answer table as the level writes it: its length and its values. Only the level's own is read back, since a save
/// can hold no other, and an answer taken from a file would outlive this level and disagree with its clues.
template <class T, std::size_t N>
void answerTable(SaveBlock& block, const std::array<T, N>& table) {
    // The length goes ahead of the values and is checked before they are read, so a table of
    // another size stops here. The four door stops, for example, are stored as 4 and then four
    // floats.
    int count = int(N);
    block.field(count);
    block.require(count == int(N), "an answer table has another length");
    // Starting from the level's own values lets one loop serve both ways: a save writes them out,
    // a load overwrites them and is then compared.
    std::array<T, N> stored = table;
    for (T& value : stored) block.field(value);
    block.require(stored == table, "an answer differs from the level's own");
}

} // namespace

void Level3::init() {
    initLevel();
    initItems(itemKinds);
    initQuests(quests, Quest::AdjustLevers);
    // The slot shows a ladder of length 6 in place of the one of length 13 that leans in the hall.
    itemAltObjects[int(Items::BrokenStair)] = item_LadderInventory;
    handleHotspots = regularHotspots(HandleStops);
    // This order is shared by index with `correctMainDoorPositions`, `flapPositions` and
    // `handleFactors`; a change here has to be made in all three.
    handleList = {leftOneHandle, rightOneHandle, rightTwoHandle, leftTwoHandle};

    // These flags are read as state later: `onTap` opens the upper flight by the visibility of
    // `repairedStair`, and `fitCog` brings back `doorZoom3`.
    setVisible({doorZoom3, chestKeyPlaced, doorKeyPlaced, repairedStair}, false);
    setUsable({inZoom, keyPlacement1}, false);
    initPortal();
    setHighlight(d1sList, 1);
    // The step of 1000 far exceeds a handle's whole travel of 1, so the handle stands on its stop
    // at once instead of gliding there.
    moveTowardsHotspot(leftOneHandle, handleHotspots[1], 1000);
    // `note2` is freed when its rock is tapped away, `note3` by the reward for the flap.
    setUsable({note2, note3}, false);
    initSounds();

    // The sand may be absent from the scene, so the pointer is tested here and again before it is
    // played.
    const SceneObject* sand = SceneObject::find("PParticlesSand");
    pParticlesSand = sand ? sand->get<ParticleSystem>() : nullptr;
    if (pParticlesSand) pParticlesSand->stop();

    // The first row has no zoom and names its camera directly; the other fifteen match the rows of
    // `zooms` one for one.
    initFootsteps(zooms, {
                             {nullptr, camMain, AudioLib::stoneWalk},
                             {forwardZoom, AudioLib::sandRun},
                             {leftSlider, AudioLib::sandRun},
                             {rightSlider, AudioLib::sandRun},
                             {leftZoom, AudioLib::sandRun},
                             {rightZoom, AudioLib::sandRun},
                             {inZoom, AudioLib::stoneRun},
                             {buttonsZoom, AudioLib::sandRun},
                             {stairOneZoom, AudioLib::stoneRun},
                             {stairTwoZoom, AudioLib::stoneWalk},
                             {stairThreeZoom, AudioLib::stoneWalk},
                             {holeZoom, AudioLib::sandRun},
                             {doorZoom1, AudioLib::sandRun},
                             {puzzleZoom, AudioLib::sandWalk},
                             {doorZoom2, AudioLib::sandWalk},
                             {doorZoom3, AudioLib::sandRun},
                         });
    CameraControls::pushCamera(camMain);
}

void Level3::initPortal() {
    portalEnding =
        PortalEnding::valley(portal, portalEnergy, portalPlacement, chestKeyPlaced, camThroughPortal, Items::Key);
    portalEnding.init();
}

void Level3::initSounds() {
    for (Element* handle : handleList) handle->soundSlide = looping(AudioLib::stoneSlide);
    repairedStair->soundActivate = Sound(AudioLib::putWoodenLadder);
    // Half of the stones click a little later, so that a pair that turns together is heard as two.
    for (std::size_t k = 0; k < d1sList.size(); ++k)
        d1sList[k]->soundActivate = k % 2 == 0 ? Sound::delayed(AudioLib::stoneClick, 0, 0.2f)
                                               : Sound::delayed(AudioLib::stoneClick, 0.2f, 0.4f);
    door->soundSlide = looping(AudioLib::hugeStoneSlide, 150, 151);
    wallDoor->soundSlide = looping(AudioLib::stoneCaseSlide);
    for (Element* slider : {doorOne, doorTwo}) slider->soundSlide = looping(AudioLib::hugeStoneSlide);
    doorKeyPlaced->soundActivate = Sound(AudioLib::stoneScrew);
    noteRock->soundActivate = Sound(AudioLib::stoneDrop);
    flap->soundActivate = Sound(AudioLib::stoneCaseSlide, 0.5f);
}

void Level3::onDrag(InteractionEventType type) {
    // The horizontal factor is zero, so a sideways drag leaves the handles where they are.
    for (std::size_t i = 0; i < handleList.size(); ++i) dragHandle(type, handleList[i], {0, handleFactors[i]});
}

void Level3::onTap() {
    if (noteRock->focused && stampOnce(noteRock)) {
        noteRock->usable = false;
        note2->usable = true;
    }
    // The upper flight is broken until the ladder mends it.
    if (!stairTwoZoom->focused || repairedStair->visible) followZooms(zooms);
    portalEnding.enterIfTapped();
    if (item_Key->focused && CameraControls::takeItem(Items::Key)) solveQuest(Quest::GetKey, Quest::UseKey);
    placeTheKey();
    tapPad();
    if (item_Ladders->focused) CameraControls::takeItem(Items::BrokenStair);
    takeCog();
    returnCog();
    mendStair();
    fitCog();
}

void Level3::placeTheKey() {
    portalEnding.placeKey(Quest::UseKey);
}

// Stones are numbered row by row from 0, five to a row. A tap on 7 turns 7 and 6; a tap on 5 turns
// 5 alone, because 4 ends the row before.
std::vector<int> Level3::turnedBy(int index) {
    if (index % PadColumns == 0) return {index};
    return {index, index - 1};
}

// Once the upper court is open the pad keeps its figure.
void Level3::tapPad() {
    if (wasStamped(doorOne)) return;
    const int tapped = Elements(d1sList).focusedIndex();
    if (tapped < 0) return;
    // The direction comes from where a stone is now, even in mid-turn: at 0.3 it is sent towards
    // 1, at 0.7 back towards 0.
    for (int k : turnedBy(tapped)) stampNow(d1sList[k], d1sList[k]->current < 0.5f ? 2 : -2);
}

// The cog holds the case shut; drawn out, it lets the case slide open.
void Level3::takeCog() {
    // The focus test stands first because `takeItem` acts as well as answers; if the cog is not
    // taken, the case stays shut.
    if (!item_Cog->focused || !CameraControls::takeItem(Items::DoorKey)) return;
    stampNow(wallDoor, 1);
    keyPlacement1->usable = true;
}

// Undoes each step of `takeCog`, so the cog can be drawn out and put back repeatedly. Once
// `fitCog` has used the cog up, there is none to return and the case stays open.
void Level3::returnCog() {
    if (!usedOn(Items::DoorKey, keyPlacement1)) return;
    CameraControls::removeUsedItem();
    stampNow(wallDoor, -1);
    item_Cog->visible = true;
    keyPlacement1->usable = false;
}

void Level3::mendStair() {
    if (!usedOn(Items::BrokenStair, repairArea)) return;
    CameraControls::removeUsedItem();
    repairedStair->visible = true;
    repairArea->visible = false;
    solveQuest(Quest::CrossBridge);
}

// Until the upper court is open the socket turns nothing, and the cog stays in hand.
void Level3::fitCog() {
    if (!usedOn(Items::DoorKey, keyPlacement2) || !wasStamped(doorOne)) return;
    CameraControls::removeUsedItem();
    setVisible({doorKeyPlaced, doorZoom3}, true);
    stampNow(doorTwo, 1);
}

// The handles settle before the door and the flap are judged, so both see this frame's positions.
void Level3::onUpdate() {
    snapHandles();
    raiseDoor();
    openFlap();
    openUpperCourt();
    portalEnding.update();
}

void Level3::snapHandles() {
    // A held handle is skipped, or the snapping would pull against the finger. Scaling by the
    // frame time keeps the speed at half the travel a second at any frame rate.
    for (Element* handle : handleList)
        if (!handle->focused)
            moveTowardsHotspot(handle, pickHotspot(handle, handleHotspots), 0.5f * LevelTime::deltaTime);
}

// Each handle on its stop lifts the door a little, as a promise; with all four it rises for good.
void Level3::raiseDoor() {
    int right = 0;
    // Exact comparison of floats works here because the stops are quarters, which binary fractions
    // hold without rounding.
    for (std::size_t i = 0; i < handleList.size(); ++i) right += handleList[i]->commited == correctMainDoorPositions[i];
    if (right == int(handleList.size())) {
        if (!stampOnce(door)) return;
        reward({.camera = camMain, .opens = {inZoom}});
        solveQuest(Quest::AdjustLevers, {Quest::CrossBridge, Quest::SolveKeyPad});
    } else if (!wasStamped(door)) {
        // With three handles right the door aims for 0.25 * 3 / 4 = 0.1875 of its way. With none
        // right it drops back to 0 at the faster rate. After the stamp this branch is closed, so
        // moving the handles on to the flap's setting cannot lower the door.
        stateTowards(door, 0.25f * float(right) / float(handleList.size()), right > 0 ? 0.2f : 1);
    }
}

void Level3::openFlap() {
    for (std::size_t i = 0; i < handleList.size(); ++i)
        if (handleList[i]->commited != flapPositions[i]) return;
    if (!stampOnce(flap, 1, 0.5f)) return;
    reward({.camera = camDoorThree, .duration = 2, .opens = {note3}});
}

// A listed stone must be exactly 0 and an unlisted one exactly 1, so a stone still turning fails
// any mask. For the first answer, stone 0 is listed and must read 0, while stone 1 is not and must
// read 1.
bool Level3::checkIfButtonsAreSolved(std::span<const int> mask) {
    for (int k = 0; k < std::ssize(d1sList); ++k) {
        const float value = d1sList[k]->current;
        if (value != 0 && value != 1) return false;
        if ((value == 1) == (std::ranges::count(mask, k) > 0)) return false;
    }
    return true;
}

// Runs each frame until `doorOne` is stamped; from then on the first test returns, so the reward
// and the quest step are not repeated.
void Level3::openUpperCourt() {
    if (wasStamped(doorOne)) return;
    if (!checkIfButtonsAreSolved(correctPuzzleIndexes) && !checkIfButtonsAreSolved(correctPuzzleIndexesAlt)) return;
    reward({.camera = camPuzzleAction, .duration = 2});
    if (!stampOnce(doorOne, 1, 0.75f)) return;
    solveQuest(Quest::SolveKeyPad, Quest::GetKey);
    if (pParticlesSand) pParticlesSand->play();
}

// The order of these calls is the order of the tables in the save. Changing an answer makes saves
// written with the old one fail the check.
void Level3::fields(SaveBlock& block) {
    answerTable(block, correctMainDoorPositions);
    answerTable(block, correctPuzzleIndexes);
    answerTable(block, correctPuzzleIndexesAlt);
}

} // namespace tolvane
