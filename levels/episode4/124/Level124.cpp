/*
 * Runs level 124, where tile paths, discs on rods, levers and keys open the way to one another and
 * at last to a portal. processEvent sends taps, drags and frame updates to three handlers: taps
 * and drags act on what the player touches, and the update moves things towards their targets and
 * opens what has been earned. pathBoard and discPuzzle gather the parts of one puzzle, so that the
 * same code serves all boards. What they hand out refers to the level's own counters and stacks,
 * so changes made through them last. The same state is saved and loaded by fields.
 */
#include "levels/episode4/124/Level124.h"

#include "core/SaveBlock.h"
#include "engine/math/Functions.h"
#include "levels/common/Mechanics.h"
#include "shell/audio/AudioPlayer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tolvane {
namespace {

using islands::Far, islands::Near;
constexpr float AcrossTheIsle = 1000;
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
/// A tile tapped in its path turns a third one way and stays; a wrong one turns a third the other way.
constexpr float TurnInOrder = 0.333f, TurnWrong = 0.666f;
/// A lifted disc lights up, and darkens as it is set down.
constexpr float DiscGlow = -0.6f;
// Stamped with a plus sign when a disc is picked and with a minus sign when it is set down.
constexpr float Lifted = 10;

Vec3 positionOf(const Element* element) {
    return element->gameObject->position();
}

// A tile's turn wraps round, so 0 and 1 are the same pose. Both count as rest, because a reset
// sends tiles to whichever of the two is nearer.
bool atRest(const Element* tile) {
    return LevelBase::closeEnough(tile->current, 0) || LevelBase::closeEnough(tile->current, 1);
}

} // namespace

// Gathers what one path board works with. Counters, reset state and reset time refer to the
// level's fields, which is why tapPathTiles can change them through a const, temporary board. Any
// number other than 1, 2 or 3 gives the fourth board.
Level124::PathBoard Level124::pathBoard(int number) {
    switch (number) {
    case 1:
        return {A1rotateList, pathPuzzleCorrect1, pathPuzzleCurrent1, pathPuzzleReset1, pathPuzzleResetTime1,
                A1Door,       keyPickup00,        {A1rotateList[0]}};
    case 2:
        return {A2rotateList, pathPuzzleCorrect2, pathPuzzleCurrent2, pathPuzzleReset2, pathPuzzleResetTime2,
                A2Door,       B2rod1Pickup,       {A2rotateList[0]}};
    case 3:
        return {A3rotateList, pathPuzzleCorrect3, pathPuzzleCurrent3, pathPuzzleReset3, pathPuzzleResetTime3,
                A3Door,       B3rod0Pickup,       {A3rotateList[0]}};
    default:
        // Two tiles are fixed here, the first and number 23, where each other board fixes only its
        // first. Fixed tiles are kept from being usable.
        return {A4rotateList,         pathPuzzleCorrect4,
                pathPuzzleCurrent4,   pathPuzzleReset4,
                pathPuzzleResetTime4, A4Door,
                keyPickup01,          {A4rotateList[0], A4rotateList[23]}};
    }
}

// Gathers one stand of discs and rods. The stacks refer to the level's fields, so a move made on a
// local DiscPuzzle lasts. In the list before the door, null marks a rod that takes taps from the
// start; otherwise the rod takes none until the named element is visible.
Level124::DiscPuzzle Level124::discPuzzle(int number) {
    switch (number) {
    case 1:
        return {hanoiPuzzleCurrent1,    hanoiSlots1,        B1discList, hanoiPuzzleCorrect1,
                {B1target0, B1target1}, {nullptr, nullptr}, B1door};
    case 2:
        // The needs run crosswise to their names: rod 0 waits for B2rod1Placed and rod 1 for
        // B2rod0Placed. placeRods pairs targets and elements the same way, so the two must change
        // together.
        return {hanoiPuzzleCurrent2,
                hanoiSlots2,
                B2discList,
                hanoiPuzzleCorrect2,
                {B2target0, B2target1, B2target2},
                {B2rod1Placed, B2rod0Placed, nullptr},
                doorTriM};
    default:
        return {hanoiPuzzleCurrent3,
                hanoiSlots3,
                B3discList,
                hanoiPuzzleCorrect3,
                {B3target0, B3target1, B3target2},
                {nullptr, B3rod0Placed, nullptr},
                B3door};
    }
}

// initState must come before arrange, which reads the stacks and slots to put the discs in place,
// and before ending.init, since it assigns a new ending.
void Level124::init() {
    initLevel();
    initQuests(quests, quests);
    camMain->cameraType = CameraType::LookX50;
    camPlateau00->cameraType = CameraType::LookX100;
    camPlateau01->cameraType = CameraType::LookX50;
    camHouse->cameraType = CameraType::LookX50;
    camCross00->cameraType = CameraType::LookX100;
    CameraControls::pushCamera(camMain);
    initItems(itemKinds);
    initState();
    ending.init();
    setUsable({zoomPlateau00, zoomPlateau01}, false);
    initSounds();
    arrange();
}

void Level124::initState() {
    // Both lists are cleared before filling, so a second start does not double the boards. They
    // can be gathered before the state below is reset because they refer to it and hold no copies
    // of it.
    pathBoards.clear();
    for (int number = 1; number <= 4; ++number) pathBoards.push_back(pathBoard(number));
    discPuzzles.clear();
    for (int number = 1; number <= 3; ++number) discPuzzles.push_back(discPuzzle(number));
    hintShutters = {B3hint0, B3hint1, B3hint2, B3hint3, B3hint4, B3hint5, B3hint6, B3hint7, HintDoor1, HintDoor2};
    ending = PortalEnding::islands(portal, portalEnergy, portalKeyTarget, portalKeyPlaced, camThroughPortal,
                                   Items::PortalKey);
    hotspots1 = regularHotspots(1);
    hotspots2 = regularHotspots(2);
    pathPuzzleCurrent1 = pathPuzzleCurrent2 = {};
    pathPuzzleCurrent3 = {};
    pathPuzzleCurrent4 = {};
    // A reset state of 0 means that the board takes taps, -1 that a wrong tile was tapped and the
    // delay is running, and -2 that the tiles are turning back.
    pathPuzzleReset1 = pathPuzzleReset2 = pathPuzzleReset3 = pathPuzzleReset4 = 0;
    pathPuzzleResetTime1 = pathPuzzleResetTime2 = pathPuzzleResetTime3 = pathPuzzleResetTime4 = 0;
    discToSwap = discSwapCamera = nullptr;
    discToSwapPosI = discToSwapPosJ = 0;
    discToSwapStartPos = discToSwapDestPos = {};
    discSwap = false;
    discSwapTime = 0;
    // Each inner list is a rod from the bottom up, holding disc numbers or -1 for an empty slot:
    // {1, 2, 0} has disc 1 at the bottom and disc 0 on top. A rod has as many slots as its stand
    // has discs, so a rod that lacks the carried disc has room for it. tapRods relies on this when
    // it writes to the slot above the top.
    hanoiPuzzleCurrent1 = {{0, 1}, {-1, -1}};
    hanoiPuzzleCurrent2 = {{-1, -1, -1}, {-1, -1, -1}, {1, 2, 0}};
    hanoiPuzzleCurrent3 = {{-1, -1, -1, -1}, {-1, -1, -1, -1}, {1, 3, 0, 2}};
    hanoiSlots1 = {&B1slotLList, &B1slotRList};
    hanoiSlots2 = {&B2slotLList, &B2slotMList, &B2slotRList};
    hanoiSlots3 = {&B3slotLList, &B3slotMList, &B3slotRList};
    b3hintOn = false;
    boulderFallTime = 0;
    noteCounter = 0;
}

void Level124::arrange() {
    setVisible({keyPlaced00, keyPlaced01, keyPlaced02, B2rod0Placed, B2rod1Placed, B3rod0Placed, handlePlaced,
                portalKeyPlaced},
               false);
    // Each of these becomes usable where it is earned, such as keyPickup00 when the first path
    // board is complete.
    setUsable({keyPickup00, keyPickup01, B2rod0Pickup, B2rod1Pickup, B3rod0Pickup, handlePickup, portalKeyPickup},
              false);
    setUsable({zoomPlateau00, zoomPlateau01}, false);
    for (int number = 1; number <= 4; ++number) {
        const PathBoard board = pathBoard(number);
        for (Element* tile : board.tiles)
            CameraControls::setElementAxis(tile, {0, 0, -1}, RepeatMode::Repeat, NaN, NaN);
        // The fixed tiles lose only their taps; they still get an axis, as turnPathTiles handles
        // them with the others.
        setUsable(board.fixed, false);
    }
    for (int number = 1; number <= 3; ++number) {
        const DiscPuzzle puzzle = discPuzzle(number);
        for (Element* disc : puzzle.discs) disc->animateMaterialTo = DiscGlow;
        // The discs stand where the slots of their first rods are, whatever their places in the scene.
        for (std::size_t i = 0; i < puzzle.stacks.size(); ++i)
            for (std::size_t j = 0; j < puzzle.stacks[i].size(); ++j)
                if (const int d = puzzle.stacks[i][j]; d >= 0)
                    puzzle.discs[std::size_t(d)]->gameObject->setPosition(positionOf((*puzzle.slots[i])[j]));
    }
    // moveRock makes note2 usable, and checkNoteStack note3.
    setUsable({note2, note3}, false);
}

// Gives the elements their sounds, reusing the puzzle descriptions so that all tiles and discs are
// covered. AcrossTheIsle takes the place of Far for events that should be heard from a distance,
// such as the boulder or the stairs.
void Level124::initSounds() {
    portal->soundLoop = loopingSound(AudioLib::portalAmbience, Near, Far);
    portalEnergy->soundActivate = soundOnce(AudioLib::portalOpen, Near, Far);
    RockMover->soundSlide = soundOnce(AudioLib::shakeBranch, Near, AcrossTheIsle);
    for (int number = 1; number <= 4; ++number)
        for (Element* tile : pathBoard(number).tiles)
            tile->soundSlide = soundOnce(AudioLib::stoneSlideInOut, Near, Far);
    for (int number = 1; number <= 3; ++number)
        for (Element* disc : discPuzzle(number).discs) disc->soundSlide = soundOnce(AudioLib::stoneSlide, Near, Far);
    for (Element* lever : {handle, handlePlaced}) lever->soundSlide = loopingSound(AudioLib::lever, Near, Far, 0.3f);
    for (Element* hint : {B3hint0, B3hint1, B3hint2, B3hint3, B3hint4, B3hint5, B3hint7})
        hint->soundSlide = loopingSound(AudioLib::stoneSlideInOut, Near, Far, 0.5f);
    B3hint6->soundSlide = soundOnce(AudioLib::stoneCaseSlide, Near, Far);
    tunnelLift->soundSlide = loopingSound(AudioLib::weirdMotor, Near, Far);
    stairs->soundSlide = soundOnce(AudioLib::earthquake, Near, AcrossTheIsle);
    doorTriM->soundSlide = soundOnce(AudioLib::stoneCaseSlide, Near, AcrossTheIsle);
    for (Element* door : {A1Door, A2Door, A3Door, A4Door, B1door, B3door})
        door->soundSlide = soundOnce(AudioLib::rockSlide_04_T3, Near, Far);
    // These carry across the isle. A nearest distance beyond the farthest would leave them at full strength
    // everywhere, so they fade as the other far sounds do.
    for (Element* door : {HintDoor1, HintDoor2, B3doorNote3})
        door->soundSlide = soundOnce(AudioLib::rockSlide_04_T3, Near, AcrossTheIsle);
    for (Element* rod : {B2rod0Placed, B2rod1Placed, B3rod0Placed})
        rod->soundActivate = Sound(AudioLib::stoneCubePut, 0.5f);
    for (Element* placed : {keyPlaced00, keyPlaced01, keyPlaced02, handlePlaced})
        placed->soundActivate = soundOnce(AudioLib::stoneClick, Near, Far);
    rockBlock->soundCustom = soundOnce(AudioLib::iceExplosion, Near, AcrossTheIsle);

    using islands::leaves, islands::stone;
    initMovementSounds({
        leaves(nullptr, camMain),
        leaves(camMain, camA1),
        leaves(camMain, camB1),
        leaves(camMain, camStairs00),
        stone(camStairs00, camPlateau00),
        leaves(camPlateau00, camPortal),
        leaves(camPlateau00, camCross00),
        leaves(camCross00, camA2),
        leaves(camCross00, camB2),
        leaves(camB2, camStairs01),
        leaves(camStairs01, camPlateau01),
        stone(camPlateau01, camA3),
        stone(camPlateau01, camB3),
        stone(camPlateau01, camHouseLever),
        stone(camHouseLever, camHouse),
        stone(camHouse, camLiftPortal),
        stone(camHouse, camA4),
        stone(camLiftPortal, camStairs00),
        stone(camPortal, camThroughPortal),
    });
}

void Level124::processEvent(InteractionEventType type) {
    switch (type) {
    case InteractionEventType::Up: onTap(); break;
    case InteractionEventType::Update: onUpdate(); break;
    case InteractionEventType::Drag:
    case InteractionEventType::DragEnd: onDrag(type); break;
    }
}

// Each step checks for itself whether the tap concerns it. Rods are placed before rods are tapped,
// so a rod set up by this tap already counts as visible in tapRods, where an empty rod does
// nothing unless a disc is picked.
void Level124::onTap() {
    followZooms(zooms);
    takeItems();
    ending.placeKey(Quest::GetPortalKey_PlacePortalKey);
    placeLiftHandle();
    placeRods();
    placeAndTakeKeys();
    for (int number = 1; number <= 4; ++number) tapPathTiles(pathBoard(number));
    for (int number = 1; number <= 3; ++number) tapRods(number);
    moveRock();
}

void Level124::onDrag(InteractionEventType type) {
    dragStairsLever(type);
    dragHintLever(type);
    if (handlePlaced->focused)
        stateOffset(handlePlaced, CameraControls::difference.y * 0.5f, type == InteractionEventType::DragEnd);
}

// carryDisc must come before checkDiscPuzzles: it clears discToSwap when a disc lands, and the
// check refuses to judge while that is set. A door thus opens in the same frame in which the disc
// comes to rest.
void Level124::onUpdate() {
    ending.update();
    if (portal->focused) ending.leave();
    settleStairs();
    for (const PathBoard& board : pathBoards) turnPathTiles(board);
    carryDisc();
    checkDiscPuzzles();
    checkNoteStack();
    dropTheBoulder();
    showHint();
    // The house can be entered only with HintDoor1 shut and the hint lever home, so not while the
    // hint is shown.
    zoomHouse->usable = closeEnough(HintDoor1->current, 0) && closeEnough(handle->current, 0);
    runLift();
    setPanelLocks();
}

void Level124::takeItems() {
    pickUp(portalKeyPickup, Items::PortalKey);
    pickUp(keyPickup00, Items::Key1, Quest::SolvePathPuzzle1_GetKey1);
    pickUp(keyPickup01, Items::Key2, Quest::SolvePathPuzzle4_GetKey2);
    pickUp(B2rod0Pickup, Items::Rod1, Quest::SolveHanoiPuzzle1_GetRod1);
    pickUp(B2rod1Pickup, Items::Rod2, Quest::SolvePathPuzzle2_GetRod2);
    pickUp(B3rod0Pickup, Items::Rod3, Quest::SolvePathPuzzle3_GetRod3);
    pickUp(handlePickup, Items::Handle, Quest::ActivateHanoiHint_SolveHanoiPuzzle3_GetHandle);
}

void Level124::placeLiftHandle() {
    if (!usingItem(Items::Handle) || !liftPanelTarget->hit || handlePlaced->visible) return;
    CameraControls::removeUsedItem();
    handlePlaced->visible = true;
    solveQuest(Quest::PlaceHandle);
}

void Level124::placeRods() {
    // Either rod fits either place on the second stand. The place tapped, not the item, decides
    // which rod appears and which quest is solved: Rod2 used on B2target1 shows B2rod0Placed and
    // solves PlaceRod1.
    const bool stand2Rod = usingItem(Items::Rod1) || usingItem(Items::Rod2);
    const auto place = [](Element* placed, QuestName quest) {
        stampNow(placed, 1);
        CameraControls::removeUsedItem();
        placed->visible = true;
        solveQuest(quest);
    };
    if (stand2Rod && B2target1->hit && !wasStamped(B2rod0Placed)) {
        place(B2rod0Placed, Quest::PlaceRod1);
    } else if (stand2Rod && B2target0->hit && !wasStamped(B2rod1Placed)) {
        place(B2rod1Placed, Quest::PlaceRod2);
    }
    if (usingItem(Items::Rod3) && B3target1->hit && !wasStamped(B3rod0Placed)) place(B3rod0Placed, Quest::PlaceRod3);
}

// A placed key's target records which key it is, so that the same key comes back out of its slot.
void Level124::placeAndTakeKeys() {
    bool placed = false;
    for (const auto& [item, id] : {std::pair{Items::Key1, 1}, std::pair{Items::Key2, 2}}) {
        if (placed || !usingItem(item)) continue;
        // Only an empty slot takes the key. If the tapped slot is full, nothing is placed, and the
        // second half takes out the key that lies there.
        for (std::size_t k = 0; k < keyTargetList.size(); ++k) {
            if (!keyTargetList[k]->hit || keyPlacedList[k]->visible) continue;
            CameraControls::removeUsedItem();
            keyPlacedList[k]->visible = true;
            keyPlacedList[k]->target = float(id);
            placed = true;
            break;
        }
    }
    // Without this return the same tap would take the new key out again, since its slot is hit and
    // the key is now visible.
    if (placed) return;
    for (std::size_t k = 0; k < keyTargetList.size(); ++k) {
        Element* key = keyPlacedList[k];
        if (!keyTargetList[k]->hit || !key->visible) continue;
        const auto takeBack = [key](Element* pickup, Items item) {
            pickup->gameObject->setPosition(key->gameObject->position());
            pickup->gameObject->setRotation(key->gameObject->rotation());
            CameraControls::takeItem(item);
        };
        if (key->target == 1) takeBack(keyPickup00, Items::Key1);
        if (key->target == 2) takeBack(keyPickup01, Items::Key2);
        key->visible = false;
        key->target = 0;
    }
}

// Judges a tapped tile against all the paths of the board at once. A counter tells how many tiles
// of its path are done and so indexes the next one: with a path of 3, 7, 8 and a counter of 1,
// tile 7 is expected. The tile is right if any unfinished path expects it. Taps are ignored once
// the door is stamped or while a reset is under way.
void Level124::tapPathTiles(const PathBoard& board) {
    if (wasStamped(board.door) || board.reset != 0) return;
    const int k = Elements(board.tiles).focusedIndex();
    if (k < 0) return;
    Element* tile = board.tiles[std::size_t(k)];
    bool inOrder = false;
    for (std::size_t l = 0; l < board.paths.size(); ++l) {
        const std::vector<int>& path = board.paths[l];
        if (board.counters[l] < int(path.size()) && path[std::size_t(board.counters[l])] == k) inOrder = true;
    }
    tile->usable = false;
    if (!inOrder) {
        // Since 0 and 1 look the same, starting from 1 makes the tile travel down to 0.666, a
        // third of a turn the other way, without a visible jump.
        tile->current = 1;
        tile->target = TurnWrong;
        // The turn takes about a third of a second, so the wrong tile then stands still for the
        // rest of the second.
        board.resetTime = LevelTime::time + 1;
        board.reset = -1;
        return;
    }
    // After a reset the tile may stand at 1. From there it would run back by two thirds of a turn
    // instead of forward by one.
    tile->current = 0;
    tile->target = TurnInOrder;
    bool complete = true;
    for (std::size_t l = 0; l < board.paths.size(); ++l) {
        const std::vector<int>& path = board.paths[l];
        // Each path that expects this tile moves on, so a tile shared by two paths can advance
        // both.
        if (board.counters[l] < int(path.size()) && path[std::size_t(board.counters[l])] == k) ++board.counters[l];
        complete = complete && board.counters[l] == int(path.size());
    }
    if (!complete) return;
    stampNow(board.door, 1, 1);
    board.prize->usable = true;
}

// A wrong tile undoes the board: a second later every tile turns back to its rest, and the board answers again once
// all have come to rest.
void Level124::turnPathTiles(const PathBoard& board) {
    const auto timeHasCome = [&board](const Element*) { return LevelTime::time > board.resetTime; };
    if (board.reset == -1 && std::ranges::all_of(board.tiles, timeHasCome)) {
        for (Element* tile : board.tiles) {
            // Each tile goes to its nearer end: a right one returns from 0.333 to 0, the wrong one
            // from 0.666 to 1, so both retrace their own third of a turn. Tiles not tapped stand
            // at 0 or 1 already and stay there.
            tile->target = tile->current > 0.5f ? 1.0f : 0.0f;
            tile->usable = true;
        }
        std::ranges::fill(board.counters, 0);
        // The loop above made the fixed tiles usable too, so they are shut off again.
        setUsable(board.fixed, false);
        board.reset = -2;
    } else if (board.reset == -2 && std::ranges::all_of(board.tiles, atRest)) {
        board.reset = 0;
    }
    // Runs in every reset state, at one full turn a second.
    for (Element* tile : board.tiles) tile->current = moveTowards(tile->current, tile->target, LevelTime::deltaTime);
}

// Finds the highest filled slot and its disc, searching from the top: {1, 3, -1, -1} gives slot 1
// and disc 3. An empty rod gives -1 for both, so the slot plus 1 is the next free one in either
// case.
std::pair<int, int> Level124::topOf(const std::vector<int>& rod) {
    for (int j = int(rod.size()) - 1; j >= 0; --j)
        if (rod[std::size_t(j)] >= 0) return {j, rod[std::size_t(j)]};
    return {-1, -1};
}

// Handles the discs in two taps: the first picks a rod's top disc, the second sets it down or
// starts its carry to another rod. Any disc may go on any other; only the final order counts.
void Level124::tapRods(int number) {
    const DiscPuzzle puzzle = discPuzzle(number);
    // No rod answers while a disc is on its way. The first two stands freeze once their door is
    // stamped, but the third stays in play, as checkNoteStack looks for another arrangement of its
    // discs.
    if (discSwap || (number != 3 && wasStamped(puzzle.door))) return;
    for (std::size_t k = 0; k < puzzle.rods.size(); ++k) {
        if (!puzzle.rods[k]->focused || (puzzle.needs[k] && !puzzle.needs[k]->visible)) continue;
        std::vector<int>& rod = puzzle.stacks[k];
        const auto [j, d] = topOf(rod);
        if (discToSwap) {
            const int carried = Elements(puzzle.discs).indexOf(discToSwap);
            // A disc of another stand stays where it is, picked, until its own stand is tapped or left.
            if (carried < 0) return;
            // Tapping the rod that the disc was picked from sets it down again and leaves
            // noteCounter as it was.
            if (d >= 0 && puzzle.discs[std::size_t(d)] == discToSwap) {
                stampNow(discToSwap, -Lifted);
                discToSwap = nullptr;
                return;
            }
            discToSwapDestPos = positionOf((*puzzle.slots[k])[std::size_t(j + 1)]);
            stampNow(discToSwap, -Lifted);
            // The stacks take the new layout at once, while the disc still travels. discToSwap
            // stays set until it lands and holds the door checks back until then.
            rod[std::size_t(j + 1)] = carried;
            puzzle.stacks[std::size_t(discToSwapPosI)][std::size_t(discToSwapPosJ)] = -1;
            discSwapTime = 0;
            discSwap = true;
            if (number == 3) {
                // Counts carries of disc 2 straight from one outer rod to the other. Carrying
                // another disc, or going to or from the middle rod, sets the count back to 0.
                const bool outer = (discToSwapPosI == 2 && k == 0) || (discToSwapPosI == 0 && k == 2);
                noteCounter = carried == 2 && outer ? noteCounter + 1 : 0;
            }
        } else if (d >= 0) {
            discToSwap = puzzle.discs[std::size_t(d)];
            discToSwapPosI = int(k);
            discToSwapPosJ = j;
            discToSwapStartPos = positionOf(discToSwap);
            stampNow(discToSwap, Lifted);
            // The view is kept so that carryDisc can set the disc down when the player leaves it.
            discSwapCamera = CameraControls::getCurrentCamera();
        }
        return;
    }
}

// A carried disc rises, crosses to its rod and sinks onto its slot in half a second.
void Level124::carryDisc() {
    if (discSwap) {
        // The time runs from 0 to 1 over the whole carry. The last step may pass 1, where clamp01
        // keeps the disc exactly on its slot. The three stages need CarryRise and CarrySetDown in
        // rising order between 0 and 1.
        discSwapTime += 2 * LevelTime::deltaTime;
        const float t = discSwapTime;
        const Vec3 start = discToSwapStartPos, end = discToSwapDestPos, up = Vec3::up * CarryLift;
        Vec3 at;
        if (t < CarryRise)
            at = lerp(start, start + up, clamp01(t / CarryRise));
        else if (t < CarrySetDown)
            at = lerp(start + up, end + up, clamp01((t - CarryRise) / (CarrySetDown - CarryRise)));
        else
            at = lerp(end + up, end, clamp01((t - CarrySetDown) / (1 - CarrySetDown)));
        discToSwap->gameObject->setPosition(at);
        if (discSwapTime > 1) {
            discToSwap = nullptr;
            discSwap = false;
        }
    } else if (discToSwap && CameraControls::getCurrentCamera() != discSwapCamera) {
        // A disc that is merely picked goes down when the view changes, while a carry already
        // begun is finished in any view.
        stampNow(discToSwap, -Lifted);
        discToSwap = nullptr;
    }
}

// The right order may stand on any rod of the stand. It is compared slot by slot from the bottom,
// empty slots included.
bool Level124::isSolved(const DiscPuzzle& puzzle) {
    return std::ranges::any_of(puzzle.stacks,
                               [&](const std::vector<int>& rod) { return std::ranges::equal(rod, puzzle.solved); });
}

void Level124::checkDiscPuzzles() {
    // A carried disc has already arrived in the data, so nothing is judged until it has landed or
    // the pick has been dropped.
    if (discToSwap) return;
    if (isSolved(discPuzzles[0]) && !wasStamped(B1door)) {
        stampNow(B1door, 1, 0.5f);
        B2rod0Pickup->usable = true;
    }
    if (isSolved(discPuzzles[1]) && !wasStamped(doorTriM)) {
        solveQuest(Quest::SolveHanoiPuzzle2);
        stampNow(doorTriM, 1, 0.5f);
        zoomPlateau01->usable = true;
    }
    if (isSolved(discPuzzles[2]) && !wasStamped(B3door)) {
        stampNow(B3door, 1, 0.5f);
        handlePickup->usable = true;
    }
}

// Opens B3doorNote3 when two things hold at once: the middle rod matches hanoiPuzzleCorrectNote,
// where -1 accepts anything, and noteCounter is above NoteCarries. The door therefore needs one
// carry more than NoteCarries, all in a row.
void Level124::checkNoteStack() {
    const std::vector<int>& middle = hanoiPuzzleCurrent3[1];
    for (std::size_t j = 0; j < middle.size(); ++j)
        if (hanoiPuzzleCorrectNote[j] != -1 && middle[j] != hanoiPuzzleCorrectNote[j]) return;
    if (noteCounter <= NoteCarries || wasStamped(B3doorNote3)) return;
    stampNow(B3doorNote3, 1, 0.5f);
    note3->usable = true;
}

void Level124::dragStairsLever(InteractionEventType) {
    if (!handle00->focused) return;
    // The keys decide how far the lever goes: to the full stop with both keyPlaced00 and
    // keyPlaced01 in, to the half stop with keyPlaced02 alone.
    const float limit = keyPlaced00->visible && keyPlaced01->visible ? 1.0f : keyPlaced02->visible ? 0.5f : 0.0f;
    const float next = handle00->current - 0.3f * CameraControls::differenceFrame.y;
    // A step that would reach the limit is dropped whole, not shortened: with a limit of 0.5 and
    // the lever at 0.48, a step of 0.03 changes nothing. settleStairs covers the remaining bit
    // after release.
    if (next >= limit) return;
    stateSet(handle00, next);
    stateSet(stairs, next);
}

void Level124::settleStairs() {
    if (!handle00->focused) {
        const Hotspot* rest = pickHotspot(handle00, hotspots2);
        moveTowardsHotspot(handle00, rest, LevelTime::deltaTime);
        moveTowardsHotspot(stairs, rest, LevelTime::deltaTime);
        // Both tests look at the stop the lever is heading for, not at where it is now. They
        // exclude each other: zoomPlateau00 opens at the half stop and the portal key at the full
        // one.
        zoomPlateau00->usable = closeEnough(rest->position, 0.5f);
        portalKeyPickup->usable = closeEnough(rest->position, 1);
    }
    if (stairs->current > 0.4f && isQuestOpen(Quest::ActivateStairs)) solveQuest(Quest::ActivateStairs);
}

void Level124::dragHintLever(InteractionEventType type) {
    if (handle->focused && !b3hintOn)
        stateOffset(handle, -CameraControls::difference.x, type == InteractionEventType::DragEnd);
}

// Pulled over, the lever opens the hall's shutters on the way the last stand's discs must lie, for a few seconds.
void Level124::showHint() {
    // All times count from the stamp of B3hint0, which is stamped together with the other
    // shutters. The lever starts home after 3 seconds and needs half a second for its full range;
    // after 4 the shutters close and the lever takes drags again. The gap matters: were the lever
    // still past 0.9 when b3hintOn is cleared, the hint would start over.
    const bool goingBack = b3hintOn && LevelTime::time >= B3hint0->stamp + 3;
    const Hotspot home{0, 0};
    const Hotspot* rest = handle->focused || goingBack ? &home : pickHotspot(handle, hotspots1);
    moveTowardsHotspot(handle, rest, 2 * LevelTime::deltaTime);
    if (handle->commited > 0.9f && !b3hintOn) {
        stampAll(hintShutters, 1);
        b3hintOn = true;
    }
    if (b3hintOn && LevelTime::time > B3hint0->stamp + 4) {
        stampAll(hintShutters, -1);
        b3hintOn = false;
    }
}

// Two seconds after the player first stands on the upper terrace, the boulder comes down over the stairs behind.
void Level124::dropTheBoulder() {
    if (CameraControls::getCurrentCamera() == camPlateau01 && !wasStamped(rockBlock)) {
        // A time of 0 means that this view has not been reached yet. The first frame here starts
        // the clock and limits the camera stack.
        if (boulderFallTime == 0) {
            boulderFallTime = LevelTime::time;
            CameraControls::limitCameraStackFromHere();
        } else if (LevelTime::time > boulderFallTime + 2) {
            stampNow(rockBlock, 0.7f, 1.5f);
            CameraControls::showActionCamera(camPlateau01RockCinematic, 2.5f, 1, 0.5f);
            zoomStairs01->usable = false;
        }
    }
    // usable serves as a flag: it is cleared on the first frame past 0.7, so the crash sounds
    // once.
    if (wasStamped(rockBlock) && rockBlock->current > 0.7f && rockBlock->usable) {
        rockBlock->usable = false;
        if (rockBlock->soundCustom) AudioPlayer::play(*rockBlock->soundCustom);
    }
}

// The handle set to its far stop sends the lift down the shaft, and back to its near stop brings it up to the hall.
void Level124::runLift() {
    if (handlePlaced->focused) return;
    moveTowardsHotspot(handlePlaced, pickHotspot(handlePlaced, hotspots1), LevelTime::deltaTime);
    const float heading = tunnelLift->direction;
    // Stop and heading are tested together, so a handle resting at 1 stamps the lift once and not
    // in every frame. The same holds for the stop at 0 below.
    if (closeEnough(handlePlaced->current, 1) && (heading == 1 || heading == LiftDown)) {
        stampNow(tunnelLift, LiftUp);
        stampNow(tunnelExit, LiftUp);
        CameraControls::limitCameraStackFromHere();
        solveQuest(Quest::UseElevator);
    } else if (closeEnough(handlePlaced->current, 0) && heading == LiftUp) {
        stampNow(tunnelLift, LiftDown);
        stampNow(tunnelExit, LiftDown);
    }
    // currentAtStamp tells where the lift stood when it was last sent. If that was away from 0,
    // the lift has come back and is not just about to leave. Setting it to 0 below makes this run
    // once for each return.
    if (closeEnough(tunnelLift->current, 0) && !closeEnough(tunnelLift->currentAtStamp, 0)) {
        // Back at the hall the way back opens three views, to the terrace, but never past the terrace that the boulder
        // shut, however the lift's view was reached.
        CameraControls::limitCameraStackFromHere(3);
        const auto& stack = CameraControls::cameraStack;
        // With camPlateau01 at depth 4 the lock index becomes at least 5, and a higher one stays.
        // If that view is not in the stack, only the call above counts.
        for (std::size_t depth = 0; depth < stack.size(); ++depth)
            if (stack[depth].reference == camPlateau01)
                CameraControls::cameraStackLockIndex = std::max(CameraControls::cameraStackLockIndex, int(depth) + 1);
        tunnelLift->currentAtStamp = 0;
    }
}

void Level124::setPanelLocks() {
    // These tests mirror the limit in dragStairsLever: the first lock is stamped 1 when the lever
    // may reach at least the half stop, the second when it may reach the full one. A change to the
    // rule belongs in both places.
    const bool both = keyPlaced00->visible && keyPlaced01->visible;
    stampNow(MainPanelLock1, both || keyPlaced02->visible ? 1 : -1);
    stampNow(MainPanelLock2, both ? 1 : -1);
}

void Level124::moveRock() {
    if (!RockMover->focused || wasStamped(RockMover)) return;
    stampNow(RockMover, 2);
    note2->usable = true;
}

// Describes the saved state once for both directions: the same calls write a save and read one
// back, so their order fixes its layout. The checks at the end run only on loading.
void Level124::fields(SaveBlock& block) {
    for (int number = 1; number <= 4; ++number) {
        const PathBoard board = pathBoard(number);
        const std::size_t count = block.length(board.counters.size());
        for (std::size_t l = 0; l < count; ++l) block.ranged(board.counters[l], 0, int(board.paths[l].size()));
    }
    for (int* reset : {&pathPuzzleReset1, &pathPuzzleReset2, &pathPuzzleReset3, &pathPuzzleReset4})
        block.ranged(*reset, -2, 0);
    block.fields(pathPuzzleResetTime1, pathPuzzleResetTime2, pathPuzzleResetTime3, pathPuzzleResetTime4);
    elementAmong(block, discToSwap, {B1discList, B2discList, B3discList});
    block.fields(discToSwapStartPos, discToSwapDestPos);
    // These ranges fit the largest stand, three rods of four slots. The tighter check against the
    // disc's own stand follows below.
    block.ranged(discToSwapPosI, 0, 2);
    block.ranged(discToSwapPosJ, 0, 3);
    block.fields(discSwap, discSwapTime, discSwapCamera);
    for (int number = 1; number <= 3; ++number) {
        const DiscPuzzle puzzle = discPuzzle(number);
        const int discs = int(puzzle.discs.size());
        // An entry is -1 for an empty slot or a disc number, so the third stand takes -1 to 3.
        block.jagged(puzzle.stacks, [&](int& disc) { block.ranged(disc, -1, discs - 1); });
    }
    // The slots are the rods' own, which the start laid out: a save names them and can name nothing else.
    for (int number = 1; number <= 3; ++number) {
        const DiscPuzzle puzzle = discPuzzle(number);
        int rows = int(puzzle.slots.size());
        block.field(rows);
        // A stored count of -1 skips the slots of this stand, and those laid out at the start stay
        // in use.
        block.require(rows == -1 || rows == int(puzzle.slots.size()), "a stand has another number of rods");
        if (rows == -1) continue;
        for (ElementList* row : puzzle.slots)
            for (Element* slot : *row) {
                // Only a copy is handed over, so loading compares the stored slot with the level's
                // and never replaces it.
                Element* stored = slot;
                block.field(stored);
                block.require(stored == slot, "a disc's slot is none of its rod's");
            }
    }
    block.fields(b3hintOn, boulderFallTime);
    block.ranged(noteCounter, 0, std::numeric_limits<int>::max());
    cameraLockField(block);
    if (!block.loading()) return;

    // Every disc lies once on its stand, on a rod without gaps; a selection lies where it was picked up, unless it is
    // on its way.
    for (int number = 1; number <= 3; ++number) {
        const DiscPuzzle puzzle = discPuzzle(number);
        std::vector<int> seen(puzzle.discs.size());
        for (const std::vector<int>& rod : puzzle.stacks)
            for (std::size_t j = 0; j < rod.size(); ++j) {
                if (rod[j] >= 0) ++seen[std::size_t(rod[j])];
                // A rod {1, -1, 0, -1} fails at its third slot. topOf looks only for the highest
                // disc, so play would never fill such a gap while a disc lies above it.
                block.require(j == 0 || rod[j] < 0 || rod[j - 1] >= 0, "a disc floats over an empty slot");
            }
        block.require(std::ranges::all_of(seen, [](int times) { return times == 1; }), "a disc is lost or doubled");
        const int picked = Elements(puzzle.discs).indexOf(discToSwap);
        if (picked < 0) continue;
        // This check comes first because the next one uses both numbers as indexes into the
        // stacks.
        block.require(discToSwapPosI < int(puzzle.stacks.size()) && discToSwapPosJ < int(puzzle.stacks[0].size()),
                      "a disc was picked off a rod that its stand lacks");
        // During a carry tapRods has already emptied the slot the disc came from, so the match is
        // asked for only while the disc is merely picked.
        block.require(discSwap || puzzle.stacks[std::size_t(discToSwapPosI)][std::size_t(discToSwapPosJ)] == picked,
                      "the picked disc is not where it was picked up");
    }
    // carryDisc moves discToSwap without testing it for null whenever discSwap is set.
    block.require(!discSwap || discToSwap, "a carry without a disc");
}

} // namespace tolvane
