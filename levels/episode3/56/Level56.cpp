/*
 * Runs the level through static functions over shared scene elements: it sets the start state,
 * turns taps and drags into moves, and opens further ways as puzzles are solved. init must come
 * first, since it builds the four cube boards that onEveryEvent, onUpdate and fields dereference.
 * The input handlers stamp elements and set flags; onUpdate reads these and plays out what follows
 * over time. The boat's pull and speed pass between row and coast, and the state of the helm's
 * hands between letGoOfTheHelm and settleTheHelm.
 */
#include "levels/episode3/56/Level56.h"

#include "core/SaveBlock.h"
#include "engine/scene/Time.h"
#include "levels/common/Gestures.h"
#include "levels/common/PortalEnding.h"
#include "levels/common/Rewards.h"
#include "levels/common/Sounds.h"

#include <algorithm>

namespace tolvane {
namespace {

Sound once(const SoundEffect& effect, float maxDistance = Sound::DEFAULT_MAX_DISTANCE) {
    return Sound(effect, false, Sound::DEFAULT_MIN_DISTANCE, maxDistance);
}

const Element* currentView() {
    return CameraControls::getCurrentCamera();
}

/// The element bound under this last name.
Element* bound(std::string_view name) {
    // Compares only what follows the last dot of a path, and the first match wins, so a last name
    // shared by two bindings would hide the later one. An unbound name gives null.
    for (const Binding& binding : Level56::bindings) {
        const std::string_view path = binding.path;
        const std::size_t dot = path.rfind('.');
        if ((dot == std::string_view::npos ? path : path.substr(dot + 1)) == name) return *binding.field;
    }
    return nullptr;
}

} // namespace

// On board 2, with four columns, row 1 column 2 is free and gives 1 * 4 + 2 + 1, so S7. Row 2
// column 1 is blocked, the fourth such cell after places 4, 5 and 6, so X4. Blocked cells still
// use up their place, which is why S4 to S6 do not occur there. The width is taken from the first
// row, so the rows must be equally long.
std::string Level56::cellLabel(const BoardPlan& board, int row, int column) {
    const int columns = int(board.layout.front().size());
    if (board.layout[std::size_t(row)][std::size_t(column)] != Blocked)
        return "S" + std::to_string(row * columns + column + 1);
    int blocked = 0;
    for (int cell = 0; cell <= row * columns + column; ++cell)
        if (board.layout[std::size_t(cell / columns)][std::size_t(cell % columns)] == Blocked) ++blocked;
    return "X" + std::to_string(blocked);
}

std::string Level56::anchorName(const BoardPlan& board, int row, int column) {
    return "empP" + std::to_string(board.number) + cellLabel(board, row, column);
}

std::string Level56::selectName(const BoardPlan& board, int row, int column) {
    return "p" + std::to_string(board.number) + cellLabel(board, row, column) + "Select";
}

// The number runs from 1 to 4 and indexes the array directly, here as in dialsOf and board.
const ElementList& Level56::cubesOf(int number) {
    const ElementList* cubes[] = {&p1MovableBaseList, &p2MovableBaseList, &p3MovableBaseList, &p4MovableBaseList};
    return *cubes[number - 1];
}

const ElementList& Level56::dialsOf(int number) {
    const ElementList* dials[] = {&p1MovableList, &p2MovableList, &p3MovableList, &p4MovableList};
    return *dials[number - 1];
}

// Valid only after buildBoards has filled the optional, as it is dereferenced without a test.
AdjacentCubesPuzzle& Level56::board(int number) {
    std::optional<AdjacentCubesPuzzle>* puzzles[] = {&cubesPuzzle1, &cubesPuzzle2, &cubesPuzzle3, &cubesPuzzle4};
    return **puzzles[number - 1];
}

void Level56::init() {
    // Goes first: the calls below work on the element fields and lists, which must be set by then.
    initLevel();
    initQuests(quests, quests);
    setCameraType(camShipDeck, CameraType::LookX100);
    setCameraType(camBarrelLook, CameraType::LookX50);
    initItems(itemKinds);
    initState();
    // The portal's light is a template under its energy; it follows the placed key, even after a restore. The portal
    // takes a tap only once the key is in.
    closePortalWithItsEffect(portalGate, zadnji, "portalT3Effect");
    CameraControls::pushCamera(camBoat);

    initSounds();
    registerPortalSounds(portalGate, portalKeyPlaced, zadnji);
    initFootsteps(zooms, {
                             {nullptr, camBoat, AudioLib::rockWalk},
                             {camBoat, camBoards, AudioLib::rockWalk},
                             {camBoards, camBarrelLook, AudioLib::rockWalk},
                             {camBarrelLook, camRotateBarrel, AudioLib::rockWalk},
                             {camRotateBarrel, camLookDoor1Puzzle, AudioLib::rockWalk},
                             {camLookDoor1Puzzle, camDoor1Puzzle, AudioLib::rockWalk},
                             {camDoor1Puzzle, camShipDeck, AudioLib::rockWalk},
                             {camShipDeck, camDeckRightKey, AudioLib::rockWalk},
                             {camShipDeck, camDeckLeft, AudioLib::rockWalk},
                             {camDeckLeft, camP2, AudioLib::rockWalk},
                             {camDeckLeft, camTopLeft, AudioLib::rockWalk},
                             {camShipDeck, camDeckRight, AudioLib::rockWalk},
                             {camDeckRight, camTopRight, AudioLib::rockWalk},
                             {camTopRight, camWheel, AudioLib::rockWalk},
                             {camTopLeft, camWheel, AudioLib::rockWalk},
                             {camTopLeft, camP3, AudioLib::rockWalk},
                             {camTopRight, camP3, AudioLib::rockWalk},
                             {camP2, camChest, AudioLib::rockWalk},
                             {camDeckRight, camP2, AudioLib::rockWalk},
                             {camDeckRightKey, camSunken1, AudioLib::rockWalk},
                             {camSunken1, camP4, AudioLib::rockWalk},
                             {camP4, camPortal, AudioLib::rockRun},
                             {camPortal, camPortalFinish, AudioLib::rockWalk},
                         });
}

void Level56::initState() {
    setVisible({keyPlaced, portalKeyPlaced, zadnji}, false);
    // These are the level's locks, each lifted by its own step: boardsZoom by the boat's arrival,
    // shipDeckZoom by board 1, chestZoom and the two pots by board 2, item_key by the chest's lid,
    // mastZoom by the helm, item_portalKey by board 3, dropDownZoom and sunken1Zoom by the placed
    // key, goPortalZoom by board 4 and note3 by the secret bearings.
    setUsable({item_key, item_portalKey, boardsZoom, shipDeckZoom, chestZoom, mastZoom, dropDownZoom, sunken1Zoom,
               goPortalZoom, pot2, pot7, note3},
              false);
    buildBoards();
    acceleration = velocity = step = 0;
    speedMax = SpeedMax;
    // What floats in the lead bobs for ever, each at its own pace.
    for (Element* floating : {floater1, floater2, barrelfloat, debris1, debris2})
        floating->repeatMode = RepeatMode::Repeat;
    stampNow(floater1, 0.4f);
    stampNow(floater2, 0.6f);
    stampNow(barrelfloat, 0.7f);
    stampNow(debris1, 0.4f);
    stampNow(debris2, 0.4f);
    resetWheelHints = false;
    hotspots2 = regularHotspots(1);
    // The oars move 13 times as far as the boat, about 12.35 by the time it is at 0.95, so their
    // motion has to repeat past its end.
    for (Element* turning : {oarPlaced, oar, wheel}) turning->repeatMode = RepeatMode::Repeat;
    secretWheelCount = 0;
}

void Level56::buildBoards() {
    for (const BoardPlan& plan : boards) {
        ElementGrid anchors, selects;
        for (int i = 0; i < int(plan.layout.size()); ++i) {
            anchors.emplace_back();
            selects.emplace_back();
            for (int j = 0; j < int(plan.layout[std::size_t(i)].size()); ++j) {
                // The grids take one entry for every cell, blocked ones too, so that they keep the
                // layout's shape; a name without a binding leaves a null entry.
                anchors.back().push_back(bound(anchorName(plan, i, j)));
                selects.back().push_back(bound(selectName(plan, i, j)));
            }
        }
        std::optional<AdjacentCubesPuzzle>* puzzles[] = {&cubesPuzzle1, &cubesPuzzle2, &cubesPuzzle3, &cubesPuzzle4};
        std::optional<AdjacentCubesPuzzle>& puzzle = *puzzles[plan.number - 1];
        // emplace replaces a puzzle left from an earlier start, so its solution has to be
        // registered again afterwards.
        puzzle.emplace(std::move(anchors), std::move(selects), cubesOf(plan.number), dialsOf(plan.number), plan.layout);
        puzzle->registerSolution(plan.solution);
    }
}

void Level56::initSounds() {
    note3Hider->soundSlide = once(AudioLib::rockSlide_04_T3);
    empBoat->soundSlide = once(AudioLib::boat, 1000);
    note2Mover->soundActivate = once(AudioLib::clearSnow);
    for (Element* door : {door, p2Door, doorPlanks}) door->soundActivate = once(AudioLib::doorLarge_01_T3);
    for (int number = 1; number <= 4; ++number)
        for (Element* cube : cubesOf(number)) cube->soundActivate = once(AudioLib::rockDragShort);
    for (Element* slab : {p3Board, doorTemple}) slab->soundSlide = once(AudioLib::rockSlide_05_T3);
    chestTop->soundSlide = once(AudioLib::woodDrag);
    keyPlaced->soundActivate = once(AudioLib::useSmall_01_T3);
    keyPlaced->soundSlide = once(AudioLib::rockSlide_03_T3);
    laddersDropper->soundSlide = once(AudioLib::rockSlide_05_T3, 500);
    wheel->soundSlide = once(AudioLib::steeringWheel);
}

void Level56::onEveryEvent(InteractionEventType type) {
    for (int number = 1; number <= 4; ++number) board(number).process(type);
}

void Level56::onDrag(InteractionEventType type) {
    if (oarsMove->focused && empBoat->current < 1) row();
    // Comes after row(), which also runs for the event that ends the drag and would otherwise
    // leave fresh pull behind. The speed is kept, and coast() slows it from there.
    if (type == InteractionEventType::DragEnd && oarsMove->focused) acceleration = 0;
    pullTheLid(type);
    turnTheHelm(type);
}

// Each frame that the oars are held adds to the pull; the speed is the pull over that same frame, so that it grows
// with every stroke until it reaches the boat's limit.
void Level56::row() {
    const float frame = LevelTime::deltaTime;
    acceleration += frame * RowingPull;
    // With frames of 0.02 the pull grows by 0.2 a frame and the speed by 0.004, so the limit of
    // 0.065 is met on the 17th frame. The pull goes on growing after that, hence the cap below.
    if (velocity < speedMax) velocity = acceleration * frame;
    if (velocity > speedMax) velocity = speedMax;
    step = velocity * frame;
    stateOffset(empBoat, step, true);
    stateOffset(oarPlaced, step * OarTurns, true);
    stateOffset(oar, step * OarTurns, true);
}

void Level56::pullTheLid(InteractionEventType type) {
    if (!chestHandlePull->focused) return;
    const bool commit = type == InteractionEventType::DragEnd;
    // Added to the committed value, not the current one, so the moves within one drag do not pile
    // up. The gain is negative: a difference of -0.7 lifts a closed lid to 0.35, enough to open on
    // release, while a lid let go at 0.3 or less stays there for the next pull.
    stateSet(chestTop, chestTop->commited + LidGain * CameraControls::difference.y, commit);
    if (!commit || chestTop->current <= LidOpensAt) return;
    chestHandlePull->focused = chestHandlePull->usable = false;
    stampNow(chestTop, 1);
    item_key->usable = true;
}

void Level56::turnTheHelm(InteractionEventType type) {
    if (!wheel->focused) return;
    dragRotate(type, wheel, true, -1, 20);
    // The bearing is read after dragRotate, so it includes the last move of the drag.
    if (type == InteractionEventType::DragEnd && wheel->focused) letGoOfTheHelm(wheel->current);
}

// Before the ladders are down, each bearing sets its hand on the mast, and a wrong one sends all four back; after,
// the four bearings in the flags' order free the note.
void Level56::letGoOfTheHelm(float bearing) {
    // The closest two bearings, 0.80 and 0.92, lie 0.12 apart, four times the tolerance, so one
    // release cannot meet two of them.
    const auto near = [&](float wanted) { return closeEnough(bearing, wanted, BearingTolerance); };
    if (!wasStamped(laddersDropper)) {
        for (auto [wanted, mover] : {std::pair{YellowBearing, yellowMover}, std::pair{RedBearing, redMover},
                                     std::pair{GreenBearing, greenMover}, std::pair{OrangeBearing, orangeMover}}) {
            if (!near(wanted)) continue;
            // A bearing already shown, or whose hand is still moving, counts as a wrong try: the
            // break leads to the reset below.
            if (wasStamped(mover) || isAnimating(mover)) break;
            stampNow(mover, 2);
            return;
        }
        // Only clears the stamps and raises the flag; settleTheHelm turns the hands back over the
        // following updates.
        for (Element* mover : {yellowMover, redMover, greenMover, orangeMover}) unstamp(mover);
        resetWheelHints = true;
        return;
    }
    // The count is tested first, so that the array is not read past its end once all four are met.
    // A wrong bearing here leaves the count as it is: 0.80, a miss, then 0.92 makes two.
    if (secretWheelCount < int(secretBearings.size()) && near(secretBearings[std::size_t(secretWheelCount)])) {
        ++secretWheelCount;
        if (secretWheelCount == int(secretBearings.size())) {
            note3->usable = true;
            stampNow(note3Hider, 1);
        }
    }
}

void Level56::onTap() {
    followZooms(zooms);
    // The way up the mast climbs the stair of the side one stands on.
    if (mastZoom->focused && currentView() == camTopLeft)
        CameraControls::pushCamera(camP3, {camTopVia2, camLaddersBottom, camLaddersVia1, camLaddersVia2}, 1.3f);
    else if (mastZoom->focused && currentView() == camTopRight)
        CameraControls::pushCamera(camP3, {camTopVia1, camLaddersBottom, camLaddersVia1, camLaddersVia2}, 2);
    pickUp(item_key, Items::Key, Quest::SolvePuzzle2AndGetKey);
    pickUp(item_portalKey, Items::PortalKey, Quest::SolvePuzzle3AndGetPortalKey);
    if (usingItem(Items::Key) && keyPlaceZoom->focused) {
        CameraControls::removeUsedItem();
        stampNow(keyPlaced, 1.3f);
        keyPlaced->visible = true;
        keyPlaceZoom->usable = false;
    }
    if (note2Move->focused) {
        note2Move->usable = false;
        stampNow(note2Mover, 1);
    }
    if (usingItem(Items::PortalKey) && portalKeyPlace->focused) {
        CameraControls::removeUsedItem();
        setVisible({portalKeyPlaced, zadnji}, true);
        portalGate->usable = true;
        portalKeyPlace->usable = false;
        keepPortalEffectLit(portalKeyPlaced);
        solveQuest(Quest::UsePortalKey);
    }
    // The gate's focus alone is not enough; the placed key must show as well.
    if (portalGate->focused && portalKeyPlaced->visible) CameraControls::finishLevel(camPortalFinish);
}

void Level56::onUpdate() {
    openBoards();
    // While the oars are held, row() drives the boat, and coasting as well would move it twice and
    // eat into the pull.
    if (!oarsMove->focused) coast();
    settleTheHelm();
    // The planks wait until the key has finished its motion. stampOnce stands last so that it is
    // not reached earlier, and its result lets the block run a single time.
    if (wasStamped(keyPlaced) && !isAnimating(keyPlaced) && stampOnce(doorPlanks, 1)) {
        setUsable({dropDownZoom, sunken1Zoom}, true);
        solveQuest(Quest::UseKey);
    }
    keepPortalEffectLit(portalKeyPlaced);
}

void Level56::openBoards() {
    // A solved board still waits for its cubes to come to rest before anything opens.
    const auto opens = [](int number) { return board(number).solved && !board(number).animating; };
    if (opens(1) && stampOnce(door, 1)) {
        shipDeckZoom->usable = true;
        solveQuest(Quest::SolvePuzzle1);
    }
    if (opens(2)) {
        stampOnce(p2Door, 1);
        setUsable({pot2, pot7, chestZoom}, true);
    }
    if (opens(3)) {
        stampOnce(p3Board, 1);
        // This runs on every update while the board stays solved, so usability follows visibility;
        // setting it to true would make a hidden key usable again. The quests of boards 2 and 3
        // are left to pickUp in onTap.
        item_portalKey->usable = item_portalKey->visible;
    }
    if (opens(4) && stampOnce(doorTemple, 1)) {
        goPortalZoom->usable = true;
        solveQuest(Quest::SolvePuzzle4);
    }
}

// Let go, the boat keeps its way and slows; near the ship it comes alongside by itself, and the oars are shipped.
void Level56::coast() {
    const float frame = LevelTime::deltaTime;
    if (velocity > 0) {
        // The braking builds up from 0 to about -0.1 over one second. From full speed, 0.065, that
        // second takes off 0.05, and the remaining 0.015 goes in another 0.15 seconds. The floor
        // of 0 below keeps the boat from drifting back.
        if (acceleration > Drag) acceleration += frame * Drag;
        velocity = std::max(velocity + acceleration * frame, 0.0f);
        step = velocity * frame;
        stateOffset(empBoat, step, true);
    }
    // Stands outside the speed test, so a boat that has already stopped past this point still
    // arrives.
    if (empBoat->current > BoatArrives) {
        stampNow(empBoat, BoatGlide);
        oarsMove->usable = false;
        boardsZoom->usable = true;
    }
}

void Level56::settleTheHelm() {
    // A free helm below 0.5 heads for the first hotspot, any other for the second: let go at 0.1
    // it takes entry 0, at 0.92 entry 1.
    if (!wheel->focused)
        moveTowardsHotspot(wheel, hotspots2[wheel->current < 0.5f ? 0 : 1], LevelTime::deltaTime * WheelReturn);
    Element* const movers[] = {yellowMover, redMover, greenMover, orangeMover};
    // The flag stays up across updates until all four hands are back at the first hotspot.
    if (resetWheelHints) {
        for (Element* mover : movers) moveTowardsHotspot(mover, hotspots2[0], LevelTime::deltaTime * HintReturn);
        if (std::ranges::all_of(movers, [](const Element* mover) { return selectedHotspot(mover, hotspots2) == 0; }))
            resetWheelHints = false;
    }
    // The ladders wait for all four stamps and for the helm to be back at the first hotspot; their
    // own stamp keeps the reward from coming twice.
    const bool allSet = std::ranges::all_of(movers, [](const Element* mover) { return wasStamped(mover); });
    if (selectedHotspot(wheel, hotspots2) != 0 || !allSet || wasStamped(laddersDropper)) return;
    reward({.door = laddersDropper, .direction = 0.7f, .camera = camTopRight, .duration = 2, .opens = {mastZoom}});
    for (Element* mover : movers) unstamp(mover);
    resetWheelHints = true;
    solveQuest(Quest::SolveKormilo);
}

// Needs the boards built. hotspots2 is not among the values, since initState sets it anew. The
// count runs from 0 to 4, where 4 means that note3 has been freed.
void Level56::fields(SaveBlock& block) {
    for (int number = 1; number <= 4; ++number) board(number).fields(block);
    block.fields(acceleration, velocity, step, speedMax);
    block.fields(resetWheelHints);
    block.ranged(secretWheelCount, 0, int(secretBearings.size()));
}

} // namespace tolvane
