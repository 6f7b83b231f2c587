/*
 * Input events and frame updates are turned into progress along a chain: a solved board opens its
 * hint door, the handle there is pulled, bones move, and the next zoom becomes usable; three
 * columns then open the temple door. Progress sits in the elements' stamps, committed values and
 * usable flags and in the three boards. The one-time steps are guarded by stamps, since onUpdate()
 * tests the same conditions again and again. init() has to run before the event, update and save
 * methods, because it binds the elements and creates the boards.
 */
#include "levels/episode3/53/Level53.h"

#include "core/SaveBlock.h"
#include "levels/common/Gestures.h"
#include "levels/common/PortalEnding.h"
#include "levels/common/Rewards.h"
#include "levels/common/Sounds.h"

namespace tolvane {
namespace {

Sound once(const SoundEffect& effect, float maxDistance = Sound::DEFAULT_MAX_DISTANCE) {
    return Sound(effect, false, Sound::DEFAULT_MIN_DISTANCE, maxDistance, 1);
}

/// A board's wanted pairs as its studs.
ElementGrid pairsOf(const ElementList& studs, const Level53::Pairs& pairs) {
    // Studs are numbered from 1 but the list starts at 0, so the pair {4, 1} becomes studs[3] and
    // studs[0]. A number must lie between 1 and the list's size; 0 would wrap round to a huge
    // index.
    ElementGrid grid;
    for (const auto& [first, second] : pairs)
        grid.push_back({studs[std::size_t(first - 1)], studs[std::size_t(second - 1)]});
    return grid;
}

} // namespace

// Each caller gets a new object by value and drops it after one call, so nothing can be remembered
// in the object itself from one event to the next.
PortalEnding Level53::portalEnding() {
    return PortalEnding::coast(portalGate, zadnji, placeKey, portalKeyPlaced, camPortalFinish, Items::PortalKey);
}

void Level53::init() {
    // This has to come first: the calls below read the element pointers and stud lists that it
    // fills.
    initLevel();
    initQuests(quests, quests);
    setCameraType({camMaw, camObstacle2, camObstacle3}, CameraType::LookX50);
    initItems(itemKinds);

    buttonConnectPuzzle1.emplace(p1bList, pairsOf(p1bList, RequiredPairs[0]), p1Reset);
    buttonConnectPuzzle2.emplace(p2bList, pairsOf(p2bList, RequiredPairs[1]), p2Reset);
    buttonConnectPuzzle3.emplace(p3bList, pairsOf(p3bList, RequiredPairs[2]), p3Reset);

    // pullHandle() makes the three zooms usable again, one for each stretch, and openTheSecret()
    // hands note3 to its reward.
    setUsable({obstacle2Zoom, obstacle3Zoom, templeOutsideZoom, note3}, false);
    setVisible({zadnji, portalKeyPlaced}, false);
    // The portal's light is a template under its energy; it follows the placed key, even after a restore.
    portalEnding().init();

    // The bones of the second and third stretches lie across the path and are dragged back to 0.
    for (Element* bone : {bone21, bone22, bone31, bone32}) stateSet(bone, 1, true);
    CameraControls::pushCamera(camMain);

    initSounds();
    initFootsteps(zooms, {
                             {nullptr, camMain, AudioLib::snowWalkDeep},
                             {camMain, camMaw, AudioLib::snowWalkDeep},
                             {camMaw, camP1, AudioLib::snowWalk},
                             {camMaw, camObstacle2, AudioLib::snowWalk},
                             {camObstacle2, camP2, AudioLib::snowWalk},
                             {camObstacle2, camObstacle3, AudioLib::snowRockWalk},
                             {camObstacle3, camP3, AudioLib::snowWalk},
                             {camObstacle3, camTempleOutside, AudioLib::snowRockWalk},
                             {camTempleOutside, camBonePuzzle, AudioLib::snowWalk},
                             {camBonePuzzle, camBone1, AudioLib::snowWalk},
                             {camBone1, camBone2, AudioLib::snowWalk},
                             {camBone2, camTempleDoor, AudioLib::snowWalk},
                             {camBonePuzzle, camMover1, AudioLib::snowWalk},
                             {camMover1, camMover2, AudioLib::snowWalk},
                             {camMover2, camMover3, AudioLib::snowWalk},
                             {camMover3, camTempleInside, AudioLib::snowWalk},
                             {camMover2, camTempleDoor, AudioLib::snowWalk},
                             {camMover1, camBone2, AudioLib::snowWalk},
                             {camTempleDoor, camTempleInside, AudioLib::snowWalk},
                             {camTempleInside, camPortal, AudioLib::snowWalk},
                         });
}

void Level53::initSounds() {
    setSlideSound({note3Hider, p1hintDoor, p1handle, p2hintDoor, p2handle, p3hintDoor, p3handle},
                  AudioLib::rockSlide_04_T3);
    setActivateSound({p1Reset, p2Reset, p3Reset}, AudioLib::rockDragShort);
    for (const ElementList* studs : {&p1bList, &p2bList, &p3bList})
        for (Element* stud : *studs) stud->soundCustom = once(AudioLib::rockDragShort);
    // The two bones of a pair start after the same delay of 0.5, and just one of each pair gets a
    // sound here: bone11, bone22 and bone31.
    setSlideSound({bone11, column1, column2, column3}, AudioLib::rockSlide_05_T3);
    for (Element* bone : {bone22, bone31}) bone->soundSlide = once(AudioLib::rockSlide_05_T3, 500);
    templeDoor->soundActivate = once(AudioLib::doorLarge_01_T3, 500);
    explode1->soundActivate = once(AudioLib::branch);
}

// The index must be 0, 1 or 2 and is not checked. The first star follows the table's pointer and
// the second opens the optional, which is empty until init() has run.
ButtonConnectPuzzle& Level53::board(int index) {
    std::optional<ButtonConnectPuzzle>* boards[] = {&buttonConnectPuzzle1, &buttonConnectPuzzle2,
                                                    &buttonConnectPuzzle3};
    return **boards[index];
}

void Level53::onEveryEvent(InteractionEventType type) {
    for (int i = 0; i < 3; ++i) board(i).process(type);
}

void Level53::onTap() {
    followZooms(zooms);
    // This way is kept out of the zooms table because it has a condition: the door must already be
    // stamped.
    if (templeInsideZoom->focused && wasStamped(templeDoor))
        CameraControls::pushCamera(camTempleInside, nullptr, TempleInsideSpeed);

    // The key's bone lies under a heap: the first tap scatters the heap and bares the bone.
    if (keyPickup->focused) pickUp(keyPickup, Items::PortalKey, Quest::GetKey);
    if (explodeBones->focused) {
        for (Element* piece : {explode3, explode2, explode1}) stampNow(piece, 1, 0);
        explodeBones->visible = false;
    }
    portalEnding().enterIfTapped();
    portalEnding().placeKey(Quest::UseKey);
}

void Level53::onDrag(InteractionEventType type) {
    const bool commit = type == InteractionEventType::DragEnd;
    for (const Stretch& stretch : stretches) pullHandle(stretch, commit);
    for (Element* column : columnList)
        if (column->focused) stateOffset(column, CameraControls::difference.y * ColumnGain, commit);
}

// A handle moves only once its hint door stands open; let go past three quarters it drags its bones off the path.
void Level53::pullHandle(const Stretch& stretch, bool commit) {
    Element* handle = stretch.handle;
    if (handle->focused && wasStamped(stretch.hintDoor) && !isAnimating(stretch.hintDoor))
        stateOffset(handle, CameraControls::difference.x * HandleGain, commit);
    // The test reads the committed value, so a drag still under way does not count, and exactly
    // 0.75 is not enough. The handle's own stamp lets the steps below run once.
    if (handle->commited <= HandleMovesAt || wasStamped(handle)) return;
    stampNow(handle, 1, 0);
    // The first stretch moves its parts in direction 1; the others use -1, because init() set
    // their bones to 1 and they must return to 0.
    for (const Moved& moved : stretch.moved) stampNow(moved.element, moved.direction, moved.delay);
    reward({.camera = stretch.actionCamera, .duration = 2});
    handle->usable = false;
    stretch.nextZoom->usable = true;
    solveQuest(stretch.quest);
}

void Level53::onUpdate() {
    openTheSecret();
    for (int i = 0; i < 3; ++i)
        if (board(i).isSolved() && !wasStamped(stretches[std::size_t(i)].hintDoor))
            stampNow(stretches[std::size_t(i)].hintDoor, 1, 0);
    settleTheColumns();
    portalEnding().update();
}

// Every stud of the second or the third board joined to every other opens the hider by the temple door.
void Level53::openTheSecret() {
    // Each stud pairs with all the others and each pair counts once: 8 studs give 8 * 7 / 2 = 28
    // lines, 11 give 55. The early return needs both boards to fall short, so either full board is
    // enough.
    const auto everyPair = [](int studs) { return studs * (studs - 1) / 2; };
    if (buttonConnectPuzzle2->connectedPairCount() != everyPair(int(p2bList.size())) &&
        buttonConnectPuzzle3->connectedPairCount() != everyPair(int(p3bList.size())))
        return;
    // A board may stay full for many frames, so the reward depends on what stampNow() returns.
    if (!stampNow(note3Hider, 1, 0)) return;
    reward({.camera = camTempleDoor, .duration = 2, .opens = {note3}});
}

bool Level53::columnsSet() {
    for (std::size_t i = 0; i < columnList.size(); ++i) {
        const Element* column = columnList[i];
        // Index i ties the list to columnCorrect: the columns must stand on stops 4, 2 and 3,
        // which are 1, 0.5 and 0.75. The nearest stop alone does not show that a column has come
        // to rest, hence the other two tests.
        if (column->focused || pickHotspotIndex(column, hotspot4) != columnCorrect[i] || isAnimating(column))
            return false;
    }
    return true;
}

// A column let go glides to its nearest stop; with all three on theirs, the temple door opens.
void Level53::settleTheColumns() {
    // The answer is taken before the glide below, so it describes the columns as this frame found
    // them.
    const bool set = columnsSet();
    // A held column is left to onDrag(). For the others the step grows with the frame time: 0.02
    // seconds at speed 2 gives 0.04.
    for (Element* column : columnList)
        if (!column->focused)
            moveTowardsHotspot(column, pickHotspot(column, hotspot4), ColumnGlide * LevelTime::deltaTime);
    if (!set || wasStamped(templeDoor)) return;
    reward({.door = templeDoor,
            .doorDelay = 0.5f,
            .camera = camTempleDoorAction,
            .delay = 0.25f,
            .quest = Quest::OpenPortalGate});
}

// The boards go through the block in the order 1, 2, 3, and they must exist by then, so init()
// comes before this.
void Level53::fields(SaveBlock& block) {
    for (int i = 0; i < 3; ++i) board(i).fields(block);
}

} // namespace tolvane
