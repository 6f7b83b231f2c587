/*
 * Runs a level in which a handle moves a temple to one of three stops, each opening the way to
 * another floor with its own puzzle. Keys won on the floors go into slots that decide how far down
 * the handle may go, or into two further slots that free a note. Taps and drags change counts and
 * positions, while the frame update settles what is moving and tests for solutions. A stamp on a
 * door, set of bars or note marks it as done, so the same event does not fire twice.
 */
#include "levels/episode4/113/Level113.h"

#include "core/SaveBlock.h"
#include "levels/common/Gestures.h"
#include "levels/common/Sounds.h"
#include "levels/common/TurnSteps.h"
#include "shell/audio/AudioPlayer.h"

#include <algorithm>

namespace tolvane {
namespace {

using islands::Far, islands::Near;
constexpr float AcrossTheIsland = 1000;

/// Gains of the drags: the handle follows the finger's frame by frame, the rest its whole way from where it went down.
constexpr float HandleGain = 0.4f, BandGain = 0.3f, DoorGain = 0.3f, TreeGain = -0.1f;
/// A band settles at a fifth of a turn a second, the handle and the temple at their whole way.
constexpr float BandSpeed = 0.2f;

/// A tap's quarter turn. An amphora at rest is sent on to the stop after its own; one still turning, to the stop after
/// the one it is turning to, so that it shows the quarters that its count holds. A turn past the whole wraps as it
/// arrives.
void turnOnAQuarter(Element* amphora, int& count, LevelBase::HotspotSpan quarters) {
    // The count moves at the tap, ahead of the stone. From count 3 it wraps to 0 while the target
    // goes on to a whole turn, which turnOn brings back to 0. The branch for a turning amphora is
    // reached from the right row, where a tap on the last one also turns its neighbours.
    count = (count + 1) % 4;
    if (Level113::atRest(amphora))
        turnSteps::setNext(amphora, quarters);
    else
        amphora->target += 0.25f;
}

/// A turn a second. Arriving, exactly or beyond the stop, puts the amphora on it and commits it there: one that waited
/// for a step beyond would keep its old stop, and every later tap would send it back to the same.
void turnOn(Element* amphora, float step) {
    // The second test comes after the step, so the frame that reaches the stop also commits it.
    // With a target of 0.75, a step from 0.74 to 0.756 is put back to exactly 0.75; a target of 1
    // ends at 0.
    if (amphora->current < amphora->target) amphora->current += step;
    if (amphora->current < amphora->target) return;
    const float stop = amphora->target >= 1 ? amphora->target - 1 : amphora->target;
    amphora->current = amphora->target = amphora->commited = stop;
}

/// Every amphora of the row at rest and on its count.
bool rowSolved(const ElementList& row, const std::array<int, 3>& current, const std::array<int, 3>& correct) {
    // The counts alone are not enough: they are right from the moment of the tap, and the doors
    // would open while the last amphora was still turning.
    for (std::size_t i = 0; i < row.size(); ++i)
        if (current[i] != correct[i] || !Level113::atRest(row[i])) return false;
    return true;
}

} // namespace

// The order matters. initState creates the ending that ending.init then works on, and arrange
// places bands and amphorae from the counts that initState has set.
void Level113::init() {
    initLevel();
    initQuests(quests, quests);
    initItems(itemKinds);
    initState();
    ending.init();
    camMain->cameraType = CameraType::LookX50;
    cam_zoomTemple2->cameraType = CameraType::LookX150;
    cam_zoomTemple3->cameraType = CameraType::LookX250;
    CameraControls::pushCamera(camMain);
    initSounds();
    arrange();
}

void Level113::initState() {
    ending = PortalEnding::islands(portal, portalEnergy, portalKeyTarget, portalKeyPlaced, camThroughPortal,
                                   Items::PortalKey);
    keyPlacedCurrent = {0, 0, 0, 0, 0};
    topPuzzleCurrent = topPuzzleStart;
    middleLeftPuzzleCurrent = middleLeftPuzzleStart;
    middleRightPuzzleCurrent = middleRightPuzzleStart;
    // Counts the amphorae broken so far in the right order, and so is also the index of the next
    // one due.
    bottomPuzzleCurrent = 0;
    resetPuzzleBottomPhase = 0;
    // Eighths serve the bands of the top floor, quarters the amphorae of the middle floor, and
    // halves the handle.
    hotspots8 = regularHotspots(8);
    hotspots4 = regularHotspots(4);
    hotspots2 = regularHotspots(2);
    amphoraBreakList = {amphoraBreak01_0, amphoraBreak02_0, amphoraBreak03_0,
                        amphoraBreak04_0, amphoraBreak05_0, amphoraBreak06_0};
    // Runs parallel to amphoraBreakList: breakAmphora uses one index for an amphora and for its
    // pieces, so both lists must keep the same order.
    amphoraBreakChildList = {amphoraBreak01_List, amphoraBreak02_List, amphoraBreak03_List,
                             amphoraBreak04_List, amphoraBreak05_List, amphoraBreak06_List};
}

void Level113::arrange() {
    setVisible({keyPlaced00, keyPlaced01, keyPlaced02, keyPlaced03, keyPlaced04}, false);
    setUsable({key00PickUp, keyPickUp01, portalKeyPickUp}, false);
    // The right row stays out of reach until the left row is solved, which turnMiddleAmphorae
    // answers by making it usable.
    setUsable({amphoraR0, amphoraR1, amphoraR2, zoomTemple2amphoraR}, false);
    // The handle and the temple start from the same value and are moved by the same amounts from
    // then on, which keeps them in step.
    stateSet(handle00, TopStop, true);
    stateSet(templeMove, TopStop, true);
    for (Element* lock : {PanelLock1, PanelLock2}) lock->min = 0.05f;
    portalKeyTarget->usable = false;
    // Start positions are listed from the bottom band up, whereas topPuzzleCorrect is read from
    // the top band down. A start of 3 puts a band at 3 * 0.125 = 0.375 of a turn.
    Element* const bands[] = {amphoraSlideBot00, amphoraSlideMid00, amphoraSlideTop00};
    for (std::size_t k = 0; k < 3; ++k)
        stateSet(CameraControls::setElementAxis(bands[k], Vec3::forward, RepeatMode::Repeat),
                 float(topPuzzleCurrent[k]) * 0.125f, true);
    // A count is a number of quarter turns, so 3 stands at 0.75. Position and count must agree
    // here, because later taps advance both without comparing them.
    for (std::size_t k = 0; k < 3; ++k) {
        stateSet(CameraControls::setElementAxis(amphoraLList[k], Vec3::forward, RepeatMode::Repeat),
                 float(middleLeftPuzzleCurrent[k]) * 0.25f, true);
        stateSet(CameraControls::setElementAxis(amphoraRList[k], Vec3::forward, RepeatMode::Repeat),
                 float(middleRightPuzzleCurrent[k]) * 0.25f, true);
    }
    setUsable({note2, note3}, false);
    for (Element* tree : {treeLeft, treeRight}) {
        tree->dragPriority = true;
        tree->max = 0.5f;
    }
}

void Level113::initSounds() {
    for (Element* placed : {keyPlaced00, keyPlaced01, keyPlaced02})
        placed->soundActivate = soundOnce(AudioLib::gateStoneInsert, Near, Far);
    // The last two slots are the ones that free the tree's note and not the ones that steer the
    // handle; their sound is given the wider range.
    for (Element* placed : {keyPlaced03, keyPlaced04})
        placed->soundActivate = soundOnce(AudioLib::gateStoneInsert, Near, AcrossTheIsland);
    note3Area->soundSlide = loopingSound(AudioLib::stoneCaseSlide, Near, AcrossTheIsland);
    handle00->soundSlide = loopingSound(AudioLib::earthquake, Near, Far, 0.6f);
    templeMove->soundSlide = loopingSound(AudioLib::stoneCaseSlide, Near, Far, 0.6f);
    for (Element* stand : amphoraStandList)
        stand->soundSlide = loopingSound(AudioLib::rockSlide_05_T3, Near, AcrossTheIsland);
    for (Element* band : {amphoraSlideBot00, amphoraSlideMid00, amphoraSlideTop00})
        band->soundSlide = loopingSound(AudioLib::stoneSlide, Near, Far, 0.6f);
    amphoraPrisonBars00->soundSlide = loopingSound(AudioLib::rockSlide_05_T3, Near, AcrossTheIsland);
    for (const ElementList* row : {&amphoraLList, &amphoraRList})
        for (Element* amphora : *row) amphora->soundSlide = loopingSound(AudioLib::stoneClickLong, Near, Far, 0.6f);
    temple3Door->soundSlide = loopingSound(AudioLib::earthquake, Near, Far, 0.6f);
    amphoraPrisonBars01->soundSlide = loopingSound(AudioLib::rockSlide_05_T3, Near, AcrossTheIsland);
    for (Element* amphora : amphoraBreakList) amphora->soundCustom = soundOnce(AudioLib::jarBreak, Near, Far);
    for (Element* block : {amhporaResetL, amhporaResetR})
        block->soundSlide = loopingSound(AudioLib::stoneSlide, Near, Far);
    for (Element* tree : {treeLeft, treeRight})
        tree->soundSlide = loopingSound(AudioLib::woodDrag, Near, AcrossTheIsland);
    gardenNote2->soundSlide = loopingSound(AudioLib::shakeBranch, Near, Far);

    using islands::leaves, islands::stone;
    initMovementSounds({
        leaves(nullptr, camMain),
        leaves(camMain, cam_zoomPanel),
        leaves(camMain, cam_zoomTemple1Door),
        stone(cam_zoomTemple1Door, cam_zoomTemple1),
        stone(cam_zoomPanel, cam_zoomTemple1Door),
        stone(cam_zoomPanel, cam_zoomTemple2Door),
        stone(cam_zoomTemple2Door, cam_zoomTemple2),
        stone(cam_zoomTemple2, cam_zoomTemple2amphoraL),
        stone(cam_zoomTemple2, cam_zoomTemple2amphoraR),
        leaves(cam_zoomPanel, cam_zoomTemple3Door),
        stone(cam_zoomTemple3Door, cam_zoomTemple3),
        stone(cam_zoomTemple3, cam_zoomPortal),
        stone(cam_zoomPortal, camThroughPortal),
    });
}

// The lower pair is tested first, as it allows the most. Slots {1, 2, 0, 0, 0} allow the bottom
// stop, {0, 0, 2, 0, 0} the middle one, and {1, 0, 0, 0, 0} still only the top, since one key of
// the pair opens nothing.
float Level113::handleLimit() {
    if (keyPlacedCurrent[0] != 0 && keyPlacedCurrent[1] != 0) return BottomStop;
    if (keyPlacedCurrent[2] != 0) return MiddleStop;
    return TopStop;
}

// ---- Drags ----

void Level113::onDrag(InteractionEventType type) {
    // These drags are measured from where the finger went down, so they are committed only as the
    // drag ends. Committing during the drag would add the whole way again with each event.
    const bool commit = type == InteractionEventType::DragEnd;
    dragHandle(type);
    for (Element* band : {amphoraSlideBot00, amphoraSlideMid00, amphoraSlideTop00})
        if (band->focused) stateOffset(band, CameraControls::difference.x * BandGain, commit);
    if (temple3DoorHandle->focused) stateOffset(temple3Door, CameraControls::difference.y * DoorGain, commit);
    // The maples turn aside only once the portal key's stand is open, and stay turned.
    for (Element* tree : {treeLeft, treeRight})
        if (tree->focused && tree->current < TreeTurned && portalKeyPickUp->usable)
            stateOffset(tree, CameraControls::difference.x * TreeGain, commit);
}

// The handle goes down only as far as the keys in the panel let it; it may always go back up, even from a stop below
// what the keys now allow, as when a key has been taken out under it.
void Level113::dragHandle(InteractionEventType) {
    if (!handle00->focused) return;
    const float candidate = handle00->current + CameraControls::differenceFrame.y * HandleGain;
    // Values fall as the handle goes down. A move is refused only if it is both at or past the
    // limit and not upward. With a limit of 0.5 and the handle left at 0.2, a move to 0.3 passes
    // although it is still past the limit, and one to 0.1 does not.
    if (candidate <= handleLimit() && candidate <= handle00->current) return;
    // Committed at once, unlike the other drags, because the next candidate is built from the
    // current value plus one frame's movement.
    stateSet(handle00, candidate, true);
    stateSet(templeMove, candidate, true);
}

// ---- Frames ----

void Level113::onUpdate() {
    settleHandle();
    settleTopBands();
    turnMiddleAmphorae();
    settleTempleDoor();
    resetBrokenAmphorae();
    ending.update();
    if (portal->focused) ending.leave();
    turnPanelLocks();
}

// While the handle is held nothing here runs, so the doors keep the state they had. After release
// they follow the stop that was picked, not the arrival, so a door may be usable while the temple
// is still closing in on it.
void Level113::settleHandle() {
    if (handle00->focused) return;
    const Hotspot* stop = pickHotspot(handle00, hotspots2);
    moveTowardsHotspot(handle00, stop, LevelTime::deltaTime);
    moveTowardsHotspot(templeMove, stop, LevelTime::deltaTime);
    zoomTemple1Door->usable = closeEnough(stop->position, TopStop);
    zoomTemple2Door->usable = closeEnough(stop->position, MiddleStop);
    zoomTemple3Door->usable = closeEnough(stop->position, BottomStop);
}

void Level113::settleTopBands() {
    for (Element* band : {amphoraSlideBot00, amphoraSlideMid00, amphoraSlideTop00})
        if (!band->focused) moveTowardsHotspot(band, pickHotspot(band, hotspots8), LevelTime::deltaTime * BandSpeed);
    // Stands after the loop so that the bands go on settling once the door is open, while the
    // solution is no longer tested.
    if (wasStamped(amphoraDoorL00)) return;
    const auto inPlace = [](const Element* band, int correct) {
        // Compares the committed position, so a band merely passing the right place under a finger
        // does not count. A commit of 0.375 gives 3; the margin of 0.1 absorbs rounding and is far
        // less than the step of 1 between stops.
        return std::abs(band->commited * 8 - float(correct)) < 0.1f;
    };
    if (!inPlace(amphoraSlideTop00, topPuzzleCorrect[0]) || !inPlace(amphoraSlideMid00, topPuzzleCorrect[1]) ||
        !inPlace(amphoraSlideBot00, topPuzzleCorrect[2]))
        return;
    // The stamp on amphoraDoorL00 is also what ends the test above, so this happens once.
    stampAll({amphoraDoorL00, amphoraDoorR00, amphoraStand00}, 1, 0.5f);
    key00PickUp->usable = true;
    CameraControls::showActionCamera(cam_zoomTemple1, 1, 0, 0.5f);
}

// The amphorae are moved before the rows are tested, so a row can be solved in the very frame in
// which its last amphora arrives. Solving the left row hands out the second key and opens the
// right row; solving the right one frees the portal key.
void Level113::turnMiddleAmphorae() {
    for (const ElementList* row : {&amphoraLList, &amphoraRList})
        for (Element* amphora : *row) turnOn(amphora, LevelTime::deltaTime);
    if (!wasStamped(amphoraDoorL01) && rowSolved(amphoraLList, middleLeftPuzzleCurrent, middleLeftPuzzleCorrect)) {
        CameraControls::showActionCamera(camFloor2Cinema, 3.5f, 0.5f, 0.5f);
        stampNow(camCinema, 1, 2);
        stampAll({amphoraDoorL01, amphoraDoorR01, amphoraStand01}, 1, 1);
        stampNow(amphoraPrisonBars00, 1, 2.5f);
        setUsable({keyPickUp01, amphoraR0, amphoraR1, amphoraR2, zoomTemple2amphoraR}, true);
    }
    if (!wasStamped(amphoraDoorL02) && rowSolved(amphoraRList, middleRightPuzzleCurrent, middleRightPuzzleCorrect)) {
        // The action camera is the one already in use, so the view stays where the player is.
        CameraControls::showActionCamera(CameraControls::getCurrentCamera(), 1, 0, 0.5f);
        stampAll({amphoraDoorL02, amphoraDoorR02, amphoraStand02}, 1, 0.5f);
        portalKeyPickUp->usable = true;
    }
}

// A released door goes to the nearer end: left at 0.6 it opens fully, at 0.4 it falls shut. The
// way in follows the same half mark and is usable before the door has stopped.
void Level113::settleTempleDoor() {
    if (temple3DoorHandle->focused) return;
    const bool open = temple3Door->current > 0.5f;
    stateTowards(temple3Door, open ? 1.0f : 0.0f, 1);
    zoomTemple3->usable = open;
}

// Undoes a wrong attempt over several frames. Phase 1 sends the two blocks in, 2 waits for them
// and calls the pieces back, 3 waits for the pieces and sends the blocks out, and 4 waits for that
// and clears the attempt. Phase 0 is idle. Both blocks are stamped alike, so watching the left one
// is enough.
void Level113::resetBrokenAmphorae() {
    const auto everyPiece = [](auto&& each) {
        for (const ElementList& pieces : amphoraBreakChildList)
            for (Element* piece : pieces) each(piece);
    };
    switch (resetPuzzleBottomPhase) {
    case 1:
        resetPuzzleBottomPhase = 2;
        stampAll({amhporaResetL, amhporaResetR}, 1, 0);
        break;
    case 2:
        if (!closeEnough(amhporaResetL->current, 1)) break;
        resetPuzzleBottomPhase = 3;
        everyPiece([](Element* piece) { stampNow(piece, -1, 0); });
        break;
    case 3: {
        bool whole = true;
        everyPiece([&whole](const Element* piece) { whole = whole && closeEnough(piece->current, 0); });
        if (!whole) break;
        resetPuzzleBottomPhase = 4;
        stampAll({amhporaResetL, amhporaResetR}, -1, 0);
        break;
    }
    case 4:
        if (!closeEnough(amhporaResetL->current, 0)) break;
        resetPuzzleBottomPhase = 0;
        bottomPuzzleCurrent = 0;
        // breakAmphora passes over stamped amphorae, so the stamps have to go before a new
        // attempt. They go last, when pieces and blocks are back at 0.
        everyPiece([](Element* piece) { unstamp(piece); });
        break;
    default: break;
    }
}

// Mirrors the conditions of handleLimit: the first lock gives way when the middle stop or a lower
// one is allowed, the second only for the bottom stop. A change to one method needs the same
// change in the other.
void Level113::turnPanelLocks() {
    const bool lowerPair = keyPlacedCurrent[0] != 0 && keyPlacedCurrent[1] != 0;
    stampNow(PanelLock1, lowerPair || keyPlacedCurrent[2] != 0 ? -1.0f : 1.0f, 0);
    stampNow(PanelLock2, lowerPair ? -1.0f : 1.0f, 0);
}

// ---- Taps ----

void Level113::onTap() {
    followZooms(zooms);
    takeItems();
    if (portalKeyTarget->usable) ending.placeKey(Quest::PlacePortalKey);
    placeOrTakeKeys();
    tapMiddleAmphorae();
    breakAmphora();
    openGardenNote();
    // Comes after placeOrTakeKeys, so the tap that sets the second of the two keys also opens the
    // note.
    openTreeNote();
}

void Level113::takeItems() {
    pickUp(key00PickUp, Items::Key1, Quest::SolveTopPuzzle_GetKey1);
    pickUp(keyPickUp01, Items::Key2, Quest::SolveMiddleLeftPuzzle_GetKey2);
    pickUp(portalKeyPickUp, Items::PortalKey, Quest::SolveMiddleRightPuzzle_GetPortalKey);
}

// Either key fits any of the five slots, one key a tap; a tap on a slot that holds a key takes it back.
void Level113::placeOrTakeKeys() {
    for (const Items key : {Items::Key1, Items::Key2}) {
        if (!usingItem(key)) continue;
        for (std::size_t k = 0; k < keyTargetList.size(); ++k) {
            // A filled slot is passed over here even with a key in hand, so the tap falls through
            // to the second loop, which takes the held key out.
            if (!keyTargetList[k]->hit || keyPlacedCurrent[k] != 0) continue;
            CameraControls::removeUsedItem();
            keyPlacedList[k]->visible = true;
            // Only the first three slots, which steer the handle, fulfil the quest; a key in one
            // of the last two does not.
            if (k < 3) solveQuest(key == Items::Key1 ? Quest::PlaceKey1 : Quest::PlaceKey2);
            keyPlacedCurrent[k] = key == Items::Key1 ? 1 : 2;
            // Leaving here is essential: the slot is still hit and now filled, so the loop below
            // would take the key straight back.
            return;
        }
    }
    for (std::size_t k = 0; k < keyTargetList.size(); ++k) {
        if (!keyTargetList[k]->hit || keyPlacedCurrent[k] == 0) continue;
        // The slot is emptied only if takeBack reports success; otherwise the key stays in place
        // and in the count.
        if (takeBack(keyPlacedCurrent[k] == 1 ? Items::Key1 : Items::Key2, keyPlacedList[k])) keyPlacedCurrent[k] = 0;
    }
}

void Level113::tapMiddleAmphorae() {
    if (!wasStamped(amphoraDoorL01))
        for (std::size_t i = 0; i < 3; ++i)
            if (amphoraLList[i]->focused && atRest(amphoraLList[i]))
                turnOnAQuarter(amphoraLList[i], middleLeftPuzzleCurrent[i], hotspots4);
    if (wasStamped(amphoraDoorL02)) return;
    // The last of the right row turns all three.
    const bool all = amphoraR2->focused && atRest(amphoraR2);
    // The flag is read before the loop, since turning an amphora changes whether it is at rest. A
    // tap on the last one takes counts {0, 1, 3} to {1, 2, 0}; it meets both conditions itself but
    // is turned once.
    for (std::size_t i = 0; i < 3; ++i)
        if ((amphoraRList[i]->focused && atRest(amphoraRList[i])) || all)
            turnOnAQuarter(amphoraRList[i], middleRightPuzzleCurrent[i], hotspots4);
}

void Level113::breakAmphora() {
    // Nothing can be broken once the bars have opened, nor during a reset, when the pieces are on
    // their way back.
    if (wasStamped(amphoraPrisonBars01) || resetPuzzleBottomPhase != 0) return;
    for (std::size_t i = 0; i < amphoraBreakList.size(); ++i) {
        Element* amphora = amphoraBreakList[i];
        if (!amphora->focused || wasStamped(amphora)) continue;
        AudioPlayer::play(amphora->soundCustom);
        for (Element* piece : amphoraBreakChildList[i]) stampNow(piece, 2, 0);
        // The bound is tested first, so the list is not read past its end. A wrong amphora breaks
        // as well, but starts the reset, which puts the count back to 0 for the whole row.
        if (bottomPuzzleCurrent < std::ssize(bottomPuzzleCorrect) &&
            int(i) == bottomPuzzleCorrect[std::size_t(bottomPuzzleCurrent)])
            ++bottomPuzzleCurrent;
        else
            resetPuzzleBottomPhase = 1;
    }
    // Reached by other taps too; only a full count goes on. The stamp on the bars then closes this
    // method, and the portal key's place becomes usable.
    if (bottomPuzzleCurrent != std::ssize(bottomPuzzleCorrect)) return;
    stampNow(amphoraPrisonBars01, 1, 1);
    CameraControls::showActionCamera(cam_zoomTemple3, 2, 0.5f, 0.5f);
    portalKeyTarget->usable = true;
    solveQuest(Quest::SolveBottomPuzzle);
}

void Level113::openGardenNote() {
    if (!gardenNote2->focused || wasStamped(gardenNote2)) return;
    stampNow(gardenNote2, 2, 0);
    note2->usable = true;
}

// Needs both keys in the last two slots at once, which leaves none in the panel, so the handle may
// not go below its top stop meanwhile. Once opened, the note stays so even if the keys are taken
// out again.
void Level113::openTreeNote() {
    if (!keyPlaced03->visible || !keyPlaced04->visible || wasStamped(note3Area)) return;
    stampNow(note3Area, 1, 0);
    note3->usable = true;
}

// ---- Save ----

void Level113::fields(SaveBlock& block) {
    block.ranged(topPuzzleCurrent, 0, 7);
    block.ranged(middleLeftPuzzleCurrent, 0, 3);
    block.ranged(middleRightPuzzleCurrent, 0, 3);
    // The upper bound is the size itself and not the last index, because the count reaches it when
    // the puzzle is solved.
    block.ranged(bottomPuzzleCurrent, 0, int(bottomPuzzleCorrect.size()));
    block.ranged(keyPlacedCurrent, 0, 2);
    // There is one of each key, so no two slots hold the same.
    for (const int key : {1, 2}) block.require(std::ranges::count(keyPlacedCurrent, key) <= 1, "a key is in two slots");
    // These are the phases that resetBrokenAmphorae handles. Any other value would rest in its
    // default case without returning to 0, and breakAmphora would stay closed.
    block.ranged(resetPuzzleBottomPhase, 0, 4);
}

} // namespace tolvane
