/*
 * Runs the level as static callbacks over shared element state. Drags change the values of the
 * rings and the puzzle controls; the frame update then compares each control's value with that of
 * the frame before and raises or sinks its stones. Taps move the camera, collect items and place
 * them, and the update reads the flags they leave to open the next step. The start must run first,
 * since it fills the tables, the ring list and the last values that the other methods use.
 */
#include "levels/episode2/37/Level37.h"

#include "core/SaveBlock.h"
#include "engine/io/Log.h"
#include "engine/scene/Time.h"
#include "levels/common/Gestures.h"
#include "levels/common/PortalEnding.h"
#include "levels/common/Rewards.h"
#include "levels/common/Sounds.h"

#include <algorithm>
#include <cmath>
#include <fmt/core.h>

namespace tolvane {
namespace {

using Items = Level37::Items;

Sound sound(const SoundEffect& effect, bool loop, float volume) {
    return Sound(effect, loop, Sound::DEFAULT_MIN_DISTANCE, Sound::DEFAULT_MAX_DISTANCE, volume);
}

// Takes a single element as well as a whole list, and the sound set-up passes both.
void stoneSlide(Elements elements) {
    for (Element* element : elements) element->soundSlide = sound(AudioLib::stoneSlide, true, 0.6f);
}

// The threshold lies just short of the end and matches the one for raised stones in
// movingPuzzleSolved, so both tests agree on what counts as up.
bool up(const Element* mover) {
    return mover->current > 0.95f;
}

/// Whether a stone's open window around `place` meets the stretch that a control swept from `from` to `to`.
bool meets(float place, float from, float to) {
    // This is an overlap test of two open stretches, so a fast move cannot jump a stone. With a
    // place of 0.25 the window runs from 0.23 to 0.27, and a step from 0.20 to 0.30 meets it
    // although neither end lies inside. A control at rest, with both ends at 0.25, meets it too.
    return std::min(from, to) < place + Level37::Window && std::max(from, to) > place - Level37::Window;
}

/// A turning control goes the short way round: a step of more than half a turn crossed the wrap from 1 to 0.
bool sweptOver(float place, float from, float to, bool turns) {
    if (!turns || std::abs(to - from) <= 0.5f) return meets(place, from, to);
    const float low = std::min(from, to), high = std::max(from, to);
    // The path over the wrap is split in two, from the higher value up to 1 and from 0 up to the
    // lower one. A step from 0.97 to 0.03 therefore meets a place at 1.0 but not those at 0.91 or
    // 0.09, which the control did not pass.
    return meets(place, high, 1) || meets(place, 0, low);
}

} // namespace

void Level37::init() {
    initLevel();
    initQuests(quests, quests);
    initItems(itemKinds);

    // The working tables start as plain copies of the constants, and fields later insists that the
    // two still agree.
    puzzle1MoverPos = Puzzle1Places;
    puzzle2MoverPos = Puzzle2Places;
    puzzle3MoverPos = Puzzle3Places;
    puzzle4MoverPos = Puzzle4Places;
    puzzle5MoverPos = Puzzle5Places;
    hotspot9 = regularHotspots(9);

    keyConnectors = {empDoorPortal_doorPortal_empHolder_keyConnectorLeft,
                     empDoorPortal_doorPortal_empHolder_keyConnectorRight,
                     empDoorPortal_doorPortal_empHolder_keyConnectorBottom};
    // The list order is left, right, bottom. RingStarts and the drag direction in turnTheRings
    // both depend on that index.
    for (std::size_t k = 0; k < keyConnectors.size(); ++k) {
        keyConnectors[k]->repeatMode = RepeatMode::Repeat;
        stateSet(keyConnectors[k], RingStarts[k], true);
    }

    for (auto [camera, crane] :
         {std::pair{camGroundFloor, empCamGroundFloor}, std::pair{camFirstFloorMain, empCamFirstFloorMain},
          std::pair{camSecondFloor, empCamSecondFloor}}) {
        camera->cameraType = CameraType::LookCraneHorizontal;
        camera->cameraCrane = crane;
    }

    // The planks' visibility is the record of the repair: mendTheLadder sets it, and the frame
    // update makes the upward zoom usable once both are shown.
    setVisible({ladderWoodReveal1, ladderWoodReveal2}, false);
    laddersGroundFixGoUpZoom->usable = false;
    // The portal's light is a template under its front energy; it follows the placed key, even after a restore.
    closePortalWithItsEffect(Portal, prednji);
    setVisible({item_keyConnected, key1Show, key2Show, key3Show, keyPlacerHit, zadnji, prednji, PortalKeyPlacer,
                keyPlacer1, portal, portalKeyHit},
               false);
    // These stay out of reach until their puzzle is done: the third key part waits for the shaken
    // branch and the plank for the first rotator.
    setUsable({item_Key3, item_ladderPiecePickup1}, false);
    item_Key1->usable = true;
    setUsable({item_PortalKey, note3}, false);

    // The repeat mode is more than a drag setting, since activatePuzzle reads it to decide whether
    // a large step went over the wrap. A new turning control needs it as well.
    puzzle1Rotator->repeatMode = RepeatMode::Repeat;
    puzzle2Rotator->repeatMode = RepeatMode::Repeat;
    // The start of 0.625 lies between the windows around 0.59 and 0.75, so taking hold of the
    // rotator raises no stone before it moves.
    stateSet(puzzle2Rotator, 0.625f, true);
    empP4Int->repeatMode = RepeatMode::Repeat;
    empP4Int->dragPriority = true;
    stateSet(empP4Int, 0, true);
    // Taken after the starts above are set, so that the first update sweeps from where each
    // control really stands and not from a value left in these statics.
    lastValues = {puzzle1Rotator->current, puzzle2Rotator->current, puzzle3Interactable->current, empP4Int->current,
                  doorLever->current};

    setVisible({camFirstFloorWalkUpstairsZoom, secondFloorDoorGoUpZoom}, false);
    for (Element* joint : keyConnectorAnimationList) joint->animateMaterialTo = -0.6f;
    glower->animateMaterialTo = glower2->animateMaterialTo = -0.1f;

    // The sand that the tower sheds: one fall as the key is joined, the other as it turns in the door.
    for (auto [effect, name] :
         {std::pair{&pParticlesSand1, "FallingSand2"}, std::pair{&pParticlesSand2, "FallingSand2 (1)"}}) {
        // A missing effect leaves the pointer null, and both places that play the sand check for
        // that. The first pointer belongs to the key's placing in the door, the second to the
        // joining of its parts.
        const SceneObject* found = SceneObject::find(name);
        *effect = found ? found->get<ParticleSystem>() : nullptr;
        if (*effect) (*effect)->stop();
    }
    // The count is static, so a new start has to clear it or the branch would keep earlier taps.
    branchClick = 0;

    initSounds();
    registerPortalSounds(Portal, PortalKeyPlacer, prednji);
    CameraControls::pushCamera(camMain);
}

void Level37::initSounds() {
    setActivateSound(ladderWoodRevealList, AudioLib::putLadderPlank);
    stoneSlide(puzzle1Rotator);
    stoneSlide(puzzle1MoverList);
    branchDoorOpener->soundSlide = sound(AudioLib::stoneCaseSlide, true, 0.6f);
    stoneSlide(puzzle2Rotator);
    stoneSlide(puzzle2MoverList);
    for (Element* leaf : leafList) leaf->soundActivate = sound(AudioLib::leaf, false, 0.5f);
    doorFirstFloor->soundSlide = sound(AudioLib::woodDoorSlide, false, 1);
    stoneSlide(keyConnectors);
    stoneSlide(puzzle3Interactable);
    stoneSlide(puzzle3MoverList);
    doorSecondFloor->soundSlide = sound(AudioLib::woodDoorSlide, false, 1);
    shakeBranch->soundGrab = sound(AudioLib::shakeBranch, false, 1);
    stoneSlide(puzzle4MoverList);
    stoneSlide(puzzle4Interactable);
    item_PortalKey->soundActivate = sound(AudioLib::waterRise, false, 1);
    for (Element* shown : {key1Show, key2Show, key3Show})
        shown->soundActivate = sound(AudioLib::stoneClick, false, 0.65f);
    stoneSlide(keyConnectorAnimationList);
    doorPortal->soundSlide = sound(AudioLib::woodDoorSlide, false, 1);
    note3Liana->soundActivate = sound(AudioLib::leaf, false, 1);

    const SoundEffect &grass = AudioLib::grassWalk, &ladder = AudioLib::laddersWalk, &wood = AudioLib::woodWalk;
    // Each row pairs two views with the steps for the way between them. The start calls this
    // before it pushes camMain, so the row that begins with null is already in place for that
    // first view.
    initFootsteps(zooms, {
                             {nullptr, camMain, grass},
                             {camMain, camGroundFloor, grass},
                             {camGroundFloor, camPuzzleGroundFloor, grass},
                             {camGroundFloor, camKeyConnector, grass},
                             {camGroundFloor, camLadderGround, grass},
                             {camLadderGround, camFirstFloorMain, ladder},
                             {camFirstFloorMain, camFirstFloorPuzzle, wood},
                             {camFirstFloorMain, camFirstFloorDoor, wood},
                             {camGroundFloor, camFirstFloorMain, ladder},
                             {camFirstFloorMain, camSecondFloor, ladder},
                             {camFirstFloorDoor, camFirstFloorBranch, wood},
                             {camFirstFloorBranch, camFirstFloorBranchOnTop, wood},
                             {camSecondFloor, camTopFloor, wood},
                             {camTopFloor, camPortalDoor, wood},
                             {camSecondFloor, camSecondFloorDoor, wood},
                             {camSecondFloorDoor, camSecondFloorBranch, wood},
                             {camSecondFloorBranch, camColumnPuzzle, wood},
                             {camSecondFloorBranch, camSecondFloorBranchShake, wood},
                             {camSecondFloor, camPuzzleSecondFloor, wood},
                         });
}

// Every helper checks the focus of its own controls, so all four can be offered each event.
void Level37::onDrag(InteractionEventType type) {
    turnTheRings(type);
    turnTheControls(type);
    turnTheLeaves(type);
    pullTheLever(type);
}

void Level37::turnTheRings(InteractionEventType type) {
    // The bottom ring, index 2, turns with the opposite sign from the left and right ones.
    for (std::size_t k = 0; k < keyConnectors.size(); ++k)
        if (keyConnectors[k]->focused) dragRotate(type, keyConnectors[k], true, k == 2 ? 1 : -1, 5);
}

void Level37::turnTheControls(InteractionEventType type) {
    const bool commit = type == InteractionEventType::DragEnd;
    for (Element* rotator : {puzzle1Rotator, puzzle2Rotator})
        if (rotator->focused) dragRotate(type, rotator, true, -1, 5);
    // The slider takes its offset from the whole drag and commits it only at the end of the drag.
    // The column below commits on each event instead, because its offset is a speed times the
    // frame time: a difference of -1 over 0.02 seconds adds 0.0034, and these small steps must add
    // up.
    if (puzzle3Interactable->focused) stateOffset(puzzle3Interactable, CameraControls::difference.x * -0.25f, commit);
    // The column turns the faster the further the finger is held from where it went down.
    if (puzzle4Interactable->usable && puzzle4Interactable->focused)
        stateOffset(empP4Int, CameraControls::difference.x * -0.17f * LevelTime::deltaTime, true);
}

// Each release on the leaves parts the next of five, until the last shows what hangs behind them.
void Level37::turnTheLeaves(InteractionEventType type) {
    if (!leafZoom->focused || type != InteractionEventType::DragEnd) return;
    // The stamps on the leaves are the only counter. The fourth leaf is tested first because the
    // fifth release also has to switch the zoom off.
    if (wasStamped(leaf4)) {
        stampNow(leaf5, 2);
        leafZoom->usable = false;
        return;
    }
    // The chain looks from the latest leaf back to the first: with leaves 1 and 2 stamped it picks
    // leaf 3, and with none stamped it falls through to leaf 1.
    stampNow(wasStamped(leaf3) ? leaf4 : wasStamped(leaf2) ? leaf3 : wasStamped(leaf1) ? leaf2 : leaf1, 2);
}

void Level37::pullTheLever(InteractionEventType type) {
    // The lever answers only between two stamps: the portal door's, given when the joined key is
    // placed, and the creeper's, given once the lever puzzle is solved.
    if (!wasStamped(doorPortal) || wasStamped(note3Liana) || !doorLever->focused) return;
    const bool commit = type == InteractionEventType::DragEnd;
    stateOffset(doorLever, CameraControls::difference.x * -0.5f, commit);
    if (commit) Log::info(fmt::format("{}", doorLever->current));
}

void Level37::onTap() {
    walkTheLadders();
    followZooms(zooms);
    // Both are hidden until placeThePortalKey shows them, so the level's end depends on that step.
    if (prednji->focused || zadnji->focused) CameraControls::finishLevel(camPortalFinish);
    pickUp(item_PortalKey, Items::PortalKey, Quest::GetPortalKey);
    placeThePortalKey();
    // Each tap swings the branch towards its other end, by the half it is in now, and counts once.
    // The update makes the branch unusable when the count reaches BranchTapsToDrop, which is also
    // the highest count that the save accepts.
    if (shakeBranch->focused) {
        ++branchClick;
        stampNow(shakeBranch, shakeBranch->current < 0.5f ? 2 : -2);
    }
    pickUp(item_ladderPiecePickup1, Items::Ladder1, Quest::GetLadderPiece1);
    // The focus is tested first so that other taps do not try to take the plank. If taking it
    // fails, the spot stays usable and the quest open.
    if (pickupLadderHit->focused && CameraControls::takeItem(Items::Ladder2)) {
        pickupLadderHit->usable = false;
        solveQuest(Quest::GetLadderPiece2);
    }
    mendTheLadder();
    takeAndPlaceKeyParts();
}

void Level37::walkTheLadders() {
    if (laddersGroundZoom->focused) {
        // With both planks in place the foot of the ladder is skipped and the camera climbs
        // straight to the first floor; otherwise it stops at the foot, where the gaps can be
        // mended.
        if (allVisible(ladderWoodRevealList))
            CameraControls::pushCamera(camFirstFloorMain, camLadderGroundHelpList, 1.3f);
        else
            CameraControls::pushCamera(camLadderGround);
    }
    for (Element* down : {laddersGoGroundZoom, laddersGoGroundFloorZoom, laddersTopLevelGoDownZoom})
        if (down->focused) CameraControls::back();
}

// Either plank fits either gap; the ladder is whole with the second.
void Level37::mendTheLadder() {
    if (!usingItem(Items::Ladder1) && !usingItem(Items::Ladder2)) return;
    for (std::size_t k = 0; k < laddersFixHitList.size(); ++k) {
        Element* plank = ladderWoodRevealList[k];
        // A gap that already has its plank is passed over, so an item is never spent on it.
        if (!laddersFixHitList[k]->hit || plank->visible) continue;
        plank->visible = true;
        CameraControls::removeUsedItem();
        // Index 1 - k is the other gap, which works only while there are exactly two: filling gap
        // 0 looks at plank 1, and the reverse.
        if (ladderWoodRevealList[1 - k]->visible) solveQuest(Quest::PutLadderPieces);
        // One item fills one gap, so the search ends with the first plank set.
        return;
    }
}

void Level37::takeAndPlaceKeyParts() {
    pickUp(item_Key1, Items::Key1, Quest::GetKey1);
    pickUp(item_Key2, Items::Key2, Quest::GetKey2);
    pickUp(item_Key3, Items::Key3, Quest::GetKey3);
    // The parts may be placed in any order. Showing them is all that is recorded here, and
    // joinTheKey acts in the update once it sees all three.
    for (auto [part, shown] :
         {std::pair{Items::Key1, key1Show}, std::pair{Items::Key2, key2Show}, std::pair{Items::Key3, key3Show}})
        if (itemUsedOn(part, keyConnectorHit)) {
            shown->visible = true;
            CameraControls::removeUsedItem();
        }
    pickUp(item_keyConnected, Items::KeyConnected, Quest::AssembleKey);
    if (!itemUsedOn(Items::KeyConnected, keyPlacerHit)) return;
    keyPlacer1->visible = true;
    keyPlacerHit->visible = false;
    portalKeyHit->visible = true;
    // This stamp does more than move the door: pullTheLever and the fifth puzzle in runPuzzles
    // both wait for it.
    stampNow(doorPortal, 1);
    if (pParticlesSand1) pParticlesSand1->play();
    CameraControls::removeUsedItem();
    reward({.camera = camPortalDoor, .duration = 0.4f, .quest = Quest::PlaceKey});
}

void Level37::placeThePortalKey() {
    if (!itemUsedOn(Items::PortalKey, portalKeyHit)) return;
    // Showing these is what lets a tap on the portal finish the level, so it happens only when the
    // portal key is used on its spot.
    setVisible({PortalKeyPlacer, prednji, zadnji, portal}, true);
    CameraControls::removeUsedItem();
    keepPortalEffectLit(PortalKeyPlacer);
    solveQuest(Quest::UsePortalKey);
}

void Level37::onUpdate() {
    // The hotspot is compared by address, so the pointers must come from hotspot9 itself; a copy
    // of the list would never match. A ring still in the hand counts as soon as its chosen stop is
    // the first.
    if (std::ranges::all_of(keyConnectors,
                            [](const Element* ring) { return pickHotspot(ring, hotspot9) == &hotspot9.front(); }))
        keyPlacerHit->visible = true;
    runPuzzles();
    // A ring under the finger is left alone, and once let go it glides to its stop; without the
    // focus test the two would pull against each other.
    for (Element* ring : keyConnectors)
        if (!ring->focused) moveTowardsHotspot(ring, pickHotspot(ring, hotspot9), LevelTime::deltaTime * 0.5f);
    if (allVisible(ladderWoodRevealList)) laddersGroundFixGoUpZoom->usable = true;
    joinTheKey();
    dropTheThirdPart();
    keepPortalEffectLit(PortalKeyPlacer);
}

void Level37::activatePuzzle(const Element* control, const ElementList& movers, std::span<const float> places,
                             float from) {
    // The loop below uses one index for both lists, so unequal lengths would read past the shorter
    // one.
    if (movers.size() != places.size()) {
        Log::error("function actiatePuzzle has wrong parameters!");
        return;
    }
    const bool turns = control->repeatMode == RepeatMode::Repeat;
    // One frame can raise several stones: with the first puzzle's table, a step from 0.40 to 0.60
    // meets the windows around 0.42 and 0.59. Stones outside the step are left as they are, which
    // is how an answer builds up.
    for (std::size_t i = 0; i < movers.size(); ++i)
        if (sweptOver(places[i], from, control->current, turns)) stampNow(movers[i], 2);
}

void Level37::resetPuzzle(const ElementList& movers, float value) {
    for (Element* mover : movers) stampNow(mover, value);
}

// The loop runs over the answer, so there must be at least as many movers as answers. A stone
// between 0.05 and 0.95 counts as neither up nor down, and the puzzle is not solved until it has
// finished moving. The parameter hides the helper function of the same name.
bool Level37::movingPuzzleSolved(const ElementList& movers, std::span<const bool> up) {
    for (std::size_t i = 0; i < up.size(); ++i)
        if (up[i] ? !(movers[i]->current > 0.95f) : !(movers[i]->current < 0.05f)) return false;
    return true;
}

// While a control is held, the stones that it passes rise; let go, all of its stones sink.
void Level37::runPuzzles() {
    // The element held and the element whose value selects the stones are separate because of the
    // column: its handle takes the finger while empP4Int carries the turn. For the other four they
    // are the same.
    const auto hold = [](Element* held, const Element* selects, const ElementList& movers,
                         std::span<const float> places, float from) {
        if (held->focused)
            activatePuzzle(selects, movers, places, from);
        else
            resetPuzzle(movers, -2);
    };

    // This solved state keeps itself: while all the stones are up, the sinking in the other branch
    // is not run, so they stay up and the test goes on holding.
    if (std::ranges::all_of(puzzle1MoverList, up)) {
        stampNow(branchDoorOpener, 1);
        item_ladderPiecePickup1->usable = true;
        puzzle1Rotator->usable = false;
    } else {
        hold(puzzle1Rotator, puzzle1Rotator, puzzle1MoverList, puzzle1MoverPos, lastValues[0]);
    }

    // The answer has stones 1, 5 and 6 up, which are neighbours across the wrap. Taking hold at
    // 0.85 and turning up past 1 to 0.27 passes 0.91, 0.09 and 0.25 and nothing else. Once the
    // door is stamped the test fails for good, and the other branch lets the stones sink.
    if (!wasStamped(doorFirstFloor) && movingPuzzleSolved(puzzle2MoverList, Puzzle2Answer)) {
        reward({.door = doorFirstFloor, .doorDelay = 0.5f, .camera = camFirstFloorPuzzleAction});
        camFirstFloorWalkUpstairsZoom->visible = true;
        puzzle2Rotator->usable = false;
        solveQuest(Quest::SolveSecondRotator);
    } else {
        hold(puzzle2Rotator, puzzle2Rotator, puzzle2MoverList, puzzle2MoverPos, lastValues[1]);
    }

    // Stones 4 to 6 lie at 0.51, 0.59 and 0.68, so a hold from 0.47 to 0.70 gives the answer.
    // Starting at 0.44 would also raise stone 3, whose window reaches 0.45.
    if (!wasStamped(doorSecondFloor) && movingPuzzleSolved(puzzle3MoverList, Puzzle3Answer)) {
        reward({.door = doorSecondFloor, .doorDelay = 0.5f, .camera = camSecondFloorAction});
        secondFloorDoorGoUpZoom->visible = true;
        puzzle3Interactable->usable = false;
        solveQuest(Quest::SolveSlider);
    } else {
        hold(puzzle3Interactable, puzzle3Interactable, puzzle3MoverList, puzzle3MoverPos, lastValues[2]);
    }

    // The handle's own stamp marks this puzzle as solved. Only stones 3 to 5, at 0.5, 0.41 and
    // 0.33, stay down, so the hold can run from 0.54 up over the wrap to 0.28.
    if (!wasStamped(puzzle4Interactable) && movingPuzzleSolved(puzzle4MoverList, Puzzle4Answer)) {
        stampNow(puzzle4Interactable, 1);
        item_PortalKey->usable = true;
        empP4Int->usable = false;
        puzzle4Interactable->usable = false;
        stampNow(item_PortalKey, 1);
    } else {
        hold(puzzle4Interactable, empP4Int, puzzle4MoverList, puzzle4MoverPos, lastValues[3]);
    }

    // The lever wakes with the portal door, and its answer lets the creeper that hides the third note fall.
    if (wasStamped(doorPortal)) {
        // The order of the branches is turned round here, with the solved case last. Stones 3 and
        // 4 are wanted, so a hold from 0.40 to 0.80 passes 0.5 and 0.75 and leaves the other three
        // down.
        if (wasStamped(note3Liana) || !movingPuzzleSolved(puzzle5MoverList, puzzle5Correct)) {
            hold(doorLever, doorLever, puzzle5MoverList, puzzle5MoverPos, lastValues[4]);
        } else {
            doorLever->usable = false;
            reward({.door = note3Liana, .camera = camPuzzleSecondFloor, .opens = {note3}});
        }
    }

    // This must come after all five puzzles. Stored any earlier, the sweep would shrink to the
    // present value and a quick drag would skip stones.
    lastValues = {puzzle1Rotator->current, puzzle2Rotator->current, puzzle3Interactable->current, empP4Int->current,
                  doorLever->current};
}

void Level37::joinTheKey() {
    if (!allVisible({key1Show, key2Show, key3Show})) return;
    stampAll({keyConnectorAnimation1, keyConnectorAnimation2, keyConnectorAnimation3, glower, glower2}, 2);
    // Hiding the three parts makes the test at the top fail from the next frame on, so the key is
    // joined once.
    setVisible({key1Show, key2Show, key3Show}, false);
    stampAll({key1Show, key2Show, key3Show}, 0.1f);
    keyConnectorHit->usable = false;
    // The joined key can be picked up from now on, by the tap handling in takeAndPlaceKeyParts.
    item_keyConnected->visible = true;
    if (pParticlesSand2) pParticlesSand2->play();
}

void Level37::dropTheThirdPart() {
    if (branchClick != BranchTapsToDrop) return;
    stampNow(item_Key3, 1, 0.5f);
    // The part was made unusable at the start, so the shaking is what first lets it be taken.
    item_Key3->usable = true;
    shakeBranch->usable = false;
}

void Level37::fields(SaveBlock& block) {
    ownElementList(block, keyConnectors);
    // The upper bound is the count at which the branch stops taking taps, so both must change
    // together.
    block.ranged(branchClick, 0, BranchTapsToDrop);
    // The tables are the level's own: only the very ones that its start made are taken back.
    const auto table = [&block](auto& places, const auto& made) {
        const std::size_t count = block.length(places.size());
        block.require(count == places.size(), "a table of stone places has another length");
        for (std::size_t i = 0; i < count; ++i) {
            // The value goes through a local copy, so one that fails the check never reaches the
            // table.
            float place = places[i];
            block.field(place);
            // The comparison is exact, so after a change to one of the place constants, a save
            // that holds the old value is refused here.
            block.require(place == made[i], "a table of stone places differs from the level's own");
        }
    };
    table(puzzle1MoverPos, Puzzle1Places);
    table(puzzle2MoverPos, Puzzle2Places);
    table(puzzle3MoverPos, Puzzle3Places);
    table(puzzle4MoverPos, Puzzle4Places);
    table(puzzle5MoverPos, Puzzle5Places);
}

} // namespace tolvane
