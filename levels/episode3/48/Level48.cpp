/*
 * Runs the rules of one level over scene elements: tables describe ten boards, initBoards turns
 * them into puzzle objects, and handlers for taps, drags and updates act on them. Taps move the
 * camera and take or place items, drags move levers, dials and drums, and onUpdate reads the
 * resulting states and solved boards to open the next door, view or item. Progress lives mostly in
 * the elements, as stamped, visible, usable and current, so most one-time steps are guarded by a
 * stamp. init must come before events, updates and saving, because the board accessors dereference
 * optionals that initBoards fills.
 */
#include "levels/episode3/48/Level48.h"

#include "core/SaveBlock.h"
#include "engine/scene/Time.h"
#include "levels/common/Gestures.h"
#include "levels/common/PortalEnding.h"
#include "levels/common/Rewards.h"
#include "levels/common/Sounds.h"

namespace tolvane {
namespace {

using Studs = Level48::Studs;

// Rates that springBack multiplies by the frame's time, so a larger number brings the element to
// its stop sooner.
constexpr float LeverReturn = 2, LiftSettle = 0.2f, GearSettle = 1, DialSettle = 0.5f;
// Between LowLever and HighLever lies a dead band in which neither the lift nor the gears move.
// The lever's rest, the middle one of its stops, has to stay inside the band, or a released lever
// would come to rest in a driving position.
constexpr float LowLever = 0.4f, HighLever = 0.6f, LeverAtTop = 0.01f;
// Past this point onUpdate takes the lever out of the player's hand and finishes its travel.
constexpr float BottomLeverSetsOff = 0.7f;
constexpr float CoverPeek = 0.2f, GateAjar = 0.1f;
constexpr float SnowClears = 2;

// Cuts a flat list into rows by integer division: with size 3, entry 5 goes to row 5 / 3 = 1, as
// its last cell. The list must hold at least size * size elements, since the index is not checked;
// further entries are ignored.
ElementGrid rowsOf(const ElementList& list, int size) {
    ElementGrid grid(static_cast<std::size_t>(size));
    for (int i = 0; i < size * size; ++i) grid[std::size_t(i / size)].push_back(list[std::size_t(i)]);
    return grid;
}

// The tables store the addresses of the element pointers, and the pointers themselves are read
// here, so they must be bound before the boards are built.
ShapesPuzzle::Lights lights(const Studs& lines) {
    ElementGrid grid;
    for (const auto& line : lines) {
        // A line without studs still adds an empty row, which keeps the index of each later line
        // equal to its row or column on the board.
        ElementList& studs = grid.emplace_back();
        for (Element** stud : line) studs.push_back(*stud);
    }
    return grid;
}

} // namespace

// clang-format off
const std::array<Level48::TileBoard, 5> Level48::tileBoards{
    TileBoard{3, &newP1_List, {}, {}, {{}, {&p1Show1_1}, {}}, {{}, {&p1Show1_2}, {}}, false},
    TileBoard{3, &newP2_List,
              {{}, {&p2Show2_Top1, &p2Show2_Top2}, {}}, {{}, {&p2Show2_Bot1, &p2Show2_Bot2}, {}},
              {{&p1Show1_Left1}, {&p1Show1_Left2}, {}}, {{&p1Show1_Right1}, {&p1Show1_Right2}, {}}},
    TileBoard{4, &newP3_List,
              {{&p3Show1_Top1}, {&p3Show1_Top2}, {&p3Show1_Top3}, {&p3Show1_Top4}},
              {{&p3Show1_Bot1}, {&p3Show1_Bot2}, {&p3Show1_Bot3}, {&p3Show1_Bot4}},
              {{}, {&p3Show1_Left1, &p3Show1_Left2}, {&p3Show1_Left3, &p3Show1_Left4}, {}},
              {{}, {&p3Show1_Right1, &p3Show1_Right2}, {&p3Show1_Right3, &p3Show1_Right4}, {}}},
    TileBoard{5, &newP4_List,
              {{}, {&p4show3_Top1, &p4show3_Top2, &p4show3_Top3}, {}, {&p4show3_Top4, &p4show3_Top5}, {&p4show3_Top6}},
              {{}, {&p4show3_Bot1, &p4show3_Bot2, &p4show3_Bot3}, {}, {&p4show3_Bot4, &p4show3_Bot5}, {&p4show3_Bot6}},
              {{}, {&p4show3_Left1}, {&p4show3_Left2, &p4show3_Left3, &p4show3_Left4}, {&p4show3_Left5, &p4show3_Left6}, {}},
              {{}, {&p4show3_Right1}, {&p4show3_Right2, &p4show3_Right3, &p4show3_Right4}, {&p4show3_Right5, &p4show3_Right6}, {}}},
    TileBoard{5, &newP5_List,
              {{}, {&p6show3_Top1, &p6show3_Top2, &p6show3_Top3}, {}, {&p6show3_Top4, &p6show3_Top5, &p6show3_Top6}, {&p6show3_Top7}},
              {{}, {&p6show3_Bot1, &p6show3_Bot2, &p6show3_Bot3}, {}, {&p6show3_Bot4, &p6show3_Bot5, &p6show3_Bot6}, {&p6show3_Bot7}},
              {{}, {&p6show3_Left1, &p6show3_Left2}, {&p6show3_Left3, &p6show3_Left4, &p6show3_Left5}, {&p6show3_Left6}, {&p6show3_Left7}},
              {{}, {&p6show3_Right1, &p6show3_Right2}, {&p6show3_Right3, &p6show3_Right4, &p6show3_Right5}, {&p6show3_Right6}, {&p6show3_Right7}}},
};

// On each board the bricks have together exactly as many cells as the solution, for example 4 + 4
// + 2 + 1 + 1 + 1 = 13 on the fourth. Covering the solution therefore leaves no room for an
// overlap or for a brick lying outside it; keep the two counts equal when changing a board. A
// brick here has either a handle and a single cell, or probes and several cells.
const std::array<Level48::BrickBoard, 5> Level48::brickBoards{
    BrickBoard{3, &empP1_List,
               {{&p1L, nullptr, {&r1blocker1, &r1blocker2}, {{1, 1}, {1, 2}, {2, 2}}},
                {&p1Square, &sliderClick1, {}, {{2, 1}}}},
               {{0, 0}, {0, 1}, {1, 0}, {1, 1}}},
    BrickBoard{4, &empP2_List,
               {{&p2L1, nullptr, {&r2blocker1, &r2blocker2}, {{0, 1}, {0, 2}, {1, 2}}},
                {&p2L2, nullptr, {&r3blocker1, &r3blocker2}, {{2, 1}, {2, 0}, {3, 0}}},
                {&p2Square1, &sliderClick2, {}, {{0, 3}}},
                {&p2Square2, &sliderClick3, {}, {{2, 3}}}},
               {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {0, 2}, {1, 2}, {2, 2}, {3, 2}}},
    BrickBoard{4, &empP3_List,
               {{&p3T, nullptr, {&r5blocker1, &r5blocker2}, {{1, 1}, {1, 2}, {0, 2}, {2, 2}}},
                {&p3Line, nullptr, {&r4blocker1}, {{3, 1}, {3, 2}}},
                {&p3Square1, &sliderClick4, {}, {{1, 3}}},
                {&p3Square2, &sliderClick5, {}, {{3, 3}}}},
               {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {0, 2}, {1, 2}, {2, 2}, {3, 2}}},
    BrickBoard{5, &empP4_List,
               {{&p4T1, nullptr, {&r7blocker1, &r7blocker2}, {{1, 3}, {2, 3}, {1, 2}, {1, 4}}},
                {&p4T2, nullptr, {&r8blocker1, &r8blocker2}, {{3, 1}, {4, 0}, {4, 1}, {4, 2}}},
                {&p4Line, nullptr, {&r6blocker1}, {{4, 3}, {3, 3}}},
                {&p4Square1, &p4sqr1Click, {}, {{0, 0}}},
                {&p4Square2, &p4sqr2Click, {}, {{3, 4}}},
                {&p4Square3, &p4sqr3Click, {}, {{4, 4}}}},
               {{2, 0}, {3, 0}, {4, 0}, {3, 1}, {4, 1}, {1, 2}, {0, 3}, {1, 3}, {2, 3}, {3, 3}, {4, 3}, {0, 4}, {1, 4}}},
    BrickBoard{5, &empP5_List,
               {{&p5T1, nullptr, {&lastBlockerT1, &lastBlockerT2}, {{3, 1}, {4, 0}, {4, 1}, {4, 2}}},
                {&p5Line1, nullptr, {&lastBlocker1}, {{1, 3}, {0, 3}}},
                {&p5Line2, nullptr, {&lastBlocker2}, {{4, 3}, {3, 3}}},
                {&p5Square1, &p5sqr1Click, {}, {{0, 0}}},
                {&p5Square2, &p5sqr2Click, {}, {{3, 4}}},
                {&p5Square3, &p5sqr3Click, {}, {{4, 4}}}},
               {{3, 0}, {4, 0}, {3, 1}, {4, 1}, {3, 2}, {4, 2}, {1, 3}, {2, 3}, {3, 3}, {4, 3}, {1, 4}}},
};
// clang-format on

ShapesPuzzle& Level48::shapePuzzle(int index) {
    // Index 0 gives shapePuzzle1, and the index must be from 0 to 4. The first star follows the
    // pointer and the second opens the optional, which must already have been filled by
    // initBoards.
    std::optional<ShapesPuzzle>* boards[] = {&shapePuzzle1, &shapePuzzle2, &shapePuzzle3, &shapePuzzle4, &shapePuzzle5};
    return **boards[index];
}

// Follows the same rules as shapePuzzle: a zero-based index up to 4, and boards that have been
// built.
TetrisPuzzle& Level48::tetrisPuzzle(int index) {
    std::optional<TetrisPuzzle>* boards[] = {&tetrisPuzzle1, &tetrisPuzzle2, &tetrisPuzzle3, &tetrisPuzzle4,
                                             &tetrisPuzzle5};
    return **boards[index];
}

// Returns a reference, so that initState and onDrag can write the flag through it. The index, 0 to
// 3, is also the drum's place in rotatorKeyHintList, and the two orders must agree.
bool& Level48::dialTouched(int index) {
    bool* flags[] = {&rotatorKey1HintClicked, &rotatorKey2HintClicked, &rotatorKey3HintClicked,
                     &rotatorKey4HintClicked};
    return *flags[index];
}

// Each call makes a new object, so nothing that has to last from one event to the next can be kept
// in the returned value itself.
PortalEnding Level48::portalEnding() {
    return PortalEnding::coast(portalGate, zadnji, portalKeyPlace, portalKeyPlaced, camThroughPortal, Items::PortalKey);
}

// initState has to be part of this, since it builds the boards that the handlers use. Calling it
// again puts the level's own counters, flags and boards back to their start.
void Level48::init() {
    initLevel();
    initQuests(quests, quests);
    setCameraType(camStart, CameraType::LookX150);
    setCameraType(camBasement, CameraType::LookX50);
    initItems(itemKinds);
    initState();
    // The portal's light is a template under its energy; it follows the placed key, even after a restore.
    portalEnding().init();
    CameraControls::pushCamera(camMain);
    initSounds();
    initMovementSounds({
        CameraPairSound::steps(nullptr, camMain, AudioLib::snowWalkDeep),
        CameraPairSound::steps(camMain, camStart, AudioLib::snowRunDeep),
        CameraPairSound::steps(camStart, camPlank, AudioLib::snowWalkDeep),
        CameraPairSound::steps(camStart, camUp3, AudioLib::rockRun),
        CameraPairSound::steps(camUp3, camPuzzle1, AudioLib::rockRun),
        CameraPairSound::steps(camPuzzle1, camPuzzle2, AudioLib::snowRunDeep),
        CameraPairSound::steps(camPuzzle2, camStairsBroken, AudioLib::rockRun),
        CameraPairSound::steps(camStairsBroken, camPuzzle3, AudioLib::rockRun),
        CameraPairSound::steps(camPuzzle3, camTop, AudioLib::rockRun),
        CameraPairSound::steps(camTop, camPuzzle4, AudioLib::rockWalk),
        CameraPairSound::steps(camPuzzle4, camGear, AudioLib::rockWalk),
        CameraPairSound::steps(camTop, camPuzzle5, AudioLib::rockWalk),
        CameraPairSound::steps(camTop, camGear, AudioLib::rockWalk),
        CameraPairSound::steps(camStart, camRightVia2, AudioLib::rockRun),
        CameraPairSound::steps(camRightVia2, camDoorRight, AudioLib::rockRun),
        CameraPairSound::steps(camDoorRight, camElevator, AudioLib::snowRockRun),
        CameraPairSound::steps(camElevator, camBasement, AudioLib::rockWalk),
        CameraPairSound::steps(camBasement, camTetris2, AudioLib::rockWalk),
        CameraPairSound::steps(camBasement, camTetris3, AudioLib::rockWalk),
        CameraPairSound::steps(camBasement, camBasementMid, AudioLib::rockWalk),
        CameraPairSound::steps(camElevator, camMiddleBasement, AudioLib::rockWalk),
        CameraPairSound::steps(camMiddleBasement, camLeftbasement, AudioLib::rockWalk),
        CameraPairSound::steps(camMiddleBasement, camRightbasement, AudioLib::rockWalk),
        CameraPairSound::steps(camStart, camRightlever, AudioLib::snowRunDeep),
        CameraPairSound::steps(camStart, camLeftLever, AudioLib::snowRunDeep),
        CameraPairSound::steps(camStart, camPortal, AudioLib::snowRunDeep),
        CameraPairSound::steps(camPortal, camThroughPortal, AudioLib::rockWalk),
        CameraPairSound::steps(camStart, camLeftVia3, AudioLib::snowWalkDeep),
        CameraPairSound::steps(camStart, camRightViaUp3, AudioLib::snowWalkDeep),
    });
}

void Level48::initState() {
    // Stays locked until liftTheBasementCover has taken the cover off.
    leverBottom->usable = false;
    // The plank is released by the cleared snow, the gear by the fifth tile board and the portal
    // key by the drums. The fourth item, item_Key, is not locked here.
    setUsable({item_Plank, item_GearPickup, item_PortalKeyPickup}, false);
    initBoards();
    // Each of these views is opened later by the step that clears its way: most by a solved board,
    // afterPlankZoom by placing the plank and basemenMiddletZoom by the key in its place.
    setUsable({leftTowerDoorZoom, floor1Zoom, afterPlankZoom, towerUpZoom, upLeftZoom, upMiddleZoom, upRightZoom,
               goLiftZoom, portalZoom, basemenMiddletZoom},
              false);
    setVisible({zadnji, keyPlaced}, false);
    note3->usable = false;
    timeGoingLeftLever = 0;

    // The argument counts the gaps, so there is one stop more than the number given: 2 gives three
    // stops, of which springBack uses the middle one as the lift lever's rest.
    hotspots3 = regularHotspots(2);
    hotspots7 = regularHotspots(6);
    // The key dial's eight stops stand a little closer than sevenths, so that its last falls short of a full turn.
    hotspots8 = regularHotspots(7);
    // Stop i lies at i * 0.1415, which puts the last at 7 * 0.1415 = 0.9905, where true sevenths
    // would reach 1.
    for (std::size_t i = 0; i < hotspots8.size(); ++i) hotspots8[i] = {float(i) * 0.1415f, 0.01f};
    hotspots9 = regularHotspots(8);
    // The dial starts on its third stop, at 2 * 0.1415 = 0.283.
    currentToHotspot(rotatorKey1, hotspots8[2]);
    // The drums stand between their stops until they are first turned.
    const float drumsAtStart[] = {0.1f, 0.4f, 0.3f, 0.7f};
    // With stops an eighth apart, 0.1 lies between 0 and 0.125, and 0.4 between 0.375 and 0.5. The
    // list must not be longer than drumsAtStart, which has four entries.
    for (std::size_t i = 0; i < rotatorKeyHintList.size(); ++i) stateSet(rotatorKeyHintList[i], drumsAtStart[i]);
    // dragLift keeps adding to the gears' state without a bound, so these elements repeat instead
    // of stopping at the end of a turn.
    for (Element* turning :
         {gearLeft, gearMiddlePlaced, gearRight, rotatorKeyHint1, rotatorKeyHint2, rotatorKeyHint3, rotatorKeyHint4})
        turning->repeatMode = RepeatMode::Repeat;
    // While its flag is false, springBack leaves a drum where it stands instead of drawing it to a
    // stop.
    for (int i = 0; i < 4; ++i) dialTouched(i) = false;
    // The middle gear's visibility is more than looks: dragLift reads it to tell whether the gear
    // has been placed.
    setVisible({plankPlaced, gearMiddlePlaced, portalKeyPlaced}, false);
}

// Builds the puzzle objects from the tables, pairing them by index, so the order of the pointers
// below must match the order of the boards. emplace replaces a board that already exists, which
// makes a second call start afresh.
void Level48::initBoards() {
    std::optional<ShapesPuzzle>* tiles[] = {&shapePuzzle1, &shapePuzzle2, &shapePuzzle3, &shapePuzzle4, &shapePuzzle5};
    for (std::size_t k = 0; k < tileBoards.size(); ++k) {
        const TileBoard& board = tileBoards[k];
        ShapesPuzzle& puzzle = tiles[k]->emplace(rowsOf(*board.cells, board.size));
        // A board without column studs passes no value at all for top and bottom. Its tables for
        // them are empty, with no line for any column, unlike a board whose columns merely include
        // some empty lines.
        if (board.hasColumnStuds)
            puzzle.registerSolution(lights(board.top), lights(board.bottom), lights(board.left), lights(board.right));
        else
            puzzle.registerSolution(std::nullopt, std::nullopt, lights(board.left), lights(board.right));
    }
    std::optional<TetrisPuzzle>* bricks[] = {&tetrisPuzzle1, &tetrisPuzzle2, &tetrisPuzzle3, &tetrisPuzzle4,
                                             &tetrisPuzzle5};
    for (std::size_t k = 0; k < brickBoards.size(); ++k) {
        const BrickBoard& board = brickBoards[k];
        ElementList pieces, handles;
        ElementGrid probes;
        // A reference into static storage, because the board goes on changing these cells in
        // place; a local copy would be gone when this method returns. Clearing first keeps the
        // bricks of an earlier run from piling up.
        Grid<Cell>& cells = brickCells[k];
        cells.clear();
        for (const Brick& brick : board.bricks) {
            pieces.push_back(*brick.brick);
            // Bricks without a handle still take a slot, as a null, so that pieces, handles,
            // probes and cells share one index for each brick.
            handles.push_back(brick.handle ? *brick.handle : nullptr);
            ElementList& own = probes.emplace_back();
            for (Element** probe : brick.probes) own.push_back(*probe);
            cells.push_back(brick.cells);
        }
        bricks[k]->emplace(rowsOf(*board.nodes, board.size), pieces, handles, probes, cells);
        bricks[k]->value().registerSolution(board.solution);
    }
}

// Only attaches sounds to elements; the stamps and state changes made by the other methods are
// what set them off. The calls read the bound elements, so they must follow initLevel in init.
void Level48::initSounds() {
    setSlideSound(note3Hider, AudioLib::rockSlide_04_T3);
    for (Element* heap : snowList) heap->soundActivate = Sound(AudioLib::clearSnow, 0.3f);
    plankPlaced->soundActivate = soundOnce(AudioLib::plank, 100, 200);
    setSlideSound(p1L, AudioLib::rockSlide_03_T3);
    setActivateSound(doorRight1, AudioLib::doorLarge_01_T3);
    setActivateSound(gearMiddlePlaced, AudioLib::useSmall_01_T3);
    gearLeft->soundSlide = soundOnce(AudioLib::steeringWheel, 50, 100);
    elevator->soundSlide = soundOnce(AudioLib::weirdMotor, 50, 100);
    setSlideSound(p2LList, AudioLib::rockSlide_03_T3);
    setSlideSound({p3Line, p3T}, AudioLib::rockSlide_03_T3);
    // The cover comes off at the bottom of the lift, and is heard wherever one is.
    setSlideSound(bottomHider, AudioLib::rockSlide_05_T3, Everywhere);
    setSlideSound(leverBottom, AudioLib::rockSlide_04_T3);
    towerLeft->soundSlide = soundOnce(AudioLib::rockSlide_05_T3, 50, 500);
    setActivateSound(doorLeft1, AudioLib::doorLarge_01_T3);
    setActivateSound(newP1_List, AudioLib::buttonActivate);
    setActivateSound(doorTower1, AudioLib::doorLarge_01_T3);
    setActivateSound(newP2_List, AudioLib::buttonActivate);
    setActivateSound(doorTower2, AudioLib::doorLarge_01_T3);
    setActivateSound(newP3_List, AudioLib::buttonActivate);
    setSlideSound(handle2door1, AudioLib::rockSlide_04_T3);
    setActivateSound(newP4_List, AudioLib::buttonActivate);
    setActivateSound(newP5_List, AudioLib::buttonActivate);
    setSlideSound(doorPuzzleTop, AudioLib::rockSlide_05_T3);
    setActivateSound(keyPlaced, AudioLib::useSmall_01_T3);
    setSlideSound(keyPlaced, AudioLib::rockSlide_03_T3);
    setActivateSound(doorLift, AudioLib::doorLarge_01_T3);
    setSlideSound(rotatorKey1, AudioLib::rockSlide_07_T3);
    setSlideSound(rightRiser, AudioLib::rockSlide_05_T3);
    setSlideSound(rotatorKeyHintList, AudioLib::steeringWheel);
    setSlideSound({p4T1, p4T2, p4Line, p5T1, p5Line1, p5Line2}, AudioLib::rockSlide_03_T3);
    // Covers the bricks that have a handle, straight from the tables. Bricks without one get their
    // slide sounds by name above, so a new one must be added there by hand.
    for (const BrickBoard& board : brickBoards)
        for (const Brick& brick : board.bricks)
            if (brick.handle) (*brick.handle)->soundCustom = Sound(AudioLib::rockSlide_03_T3, false);
    // openTheGate moves both wings in the same call, so a sound on the left one serves for the
    // pair.
    doorLeft->soundActivate = soundOnce(AudioLib::doorLarge_01_T3, 50, 500);
}

// Passes each event to all ten boards without looking at the current view, so it is left to the
// boards to tell which events concern them.
void Level48::onEveryEvent(InteractionEventType type) {
    for (int k = 0; k < 5; ++k) shapePuzzle(k).process(type);
    for (int k = 0; k < 5; ++k) tetrisPuzzle(k).process(type);
}

// Several ifs in a row rather than a choice: each control is moved only while it has the focus.
// commit is true for the event that ends the drag, and until then the levers' and drums' offsets
// are passed as provisional.
void Level48::onDrag(InteractionEventType type) {
    const bool commit = type == InteractionEventType::DragEnd;
    if (leverBottom->focused) stateOffset(leverBottom, CameraControls::difference.y, commit);
    if (leverLiftZoom->focused) dragLift(commit);
    if (rotatorKey1->focused) dragRotate(type, rotatorKey1, true, -1, 20);
    for (int i = 0; i < 4; ++i) {
        Element* drum = rotatorKeyHintList[std::size_t(i)];
        if (!drum->focused) continue;
        stateOffset(drum, CameraControls::difference.y, commit);
        // From now on springBack may draw this drum to a stop once it is let go.
        dialTouched(i) = true;
    }
}

// The lever drives the lift and its gears only while the middle gear is in place; held at the top of its travel for
// long enough in one pull, it slides the cover off the third note.
void Level48::dragLift(bool commit) {
    // Read once, so that the hold, the lift and the gears all go by the same answer within one
    // call.
    const bool geared = gearMiddlePlaced->visible;
    if (!wasStamped(note3Hider)) {
        // Tests the lever where the previous event left it, since this event's offset is applied
        // further down. Leaving the top during a pull pauses the count without clearing it: three
        // seconds there, a dip, and two more seconds reach SecretHold.
        if (leverElevator->current < LeverAtTop && geared) timeGoingLeftLever += engine::Time::delta();
        if (timeGoingLeftLever >= SecretHold) {
            stampNow(note3Hider, 1);
            note3->usable = true;
            timeGoingLeftLever = 0;
        }
    }
    // Letting go forfeits the time gathered, so short pulls do not add up to the hold.
    if (commit) timeGoingLeftLever = 0;

    // The lever's own offset follows the drag and is committed at its end, whereas the lift below
    // commits each step at once, because every call adds a new piece of travel. At dt 0.02 that
    // piece is 0.02 * 0.2 = 0.004.
    stateOffset(leverElevator, -CameraControls::difference.x, commit);
    const float lever = leverElevator->current, dt = LevelTime::deltaTime;
    if (lever > HighLever && geared)
        stateOffset(elevator, dt * LiftSpeed, true);
    else if (lever < LowLever && geared)
        stateOffset(elevator, -dt * LiftSpeed, true);

    // A low lever turns the gears forwards and a high one backwards, against the sign of the
    // lift's step. In the dead band the result is exactly 0, so the comparison below needs no
    // tolerance.
    const float turn = lever < LowLever ? dt * GearSpeed : lever > HighLever ? -dt * GearSpeed : 0;
    if (turn == 0) return;
    // The left gear follows the lever even without the middle gear, which shows the player that
    // the train is broken there; the other two need it in place.
    stateSet(gearLeft, gearLeft->current + turn);
    if (!geared) return;
    stateSet(gearMiddlePlaced, gearMiddlePlaced->current + turn);
    stateSet(gearRight, gearRight->current + turn);
}

void Level48::onTap() {
    // Until the tower has risen, its two ways end at the brink of its pit.
    const bool risen = wasStamped(towerLeft);
    // The addresses compared are those of the bindings, not of the elements they point to, so
    // zoom.target has to refer to the same variable as the name beside it.
    for (const Zoom& zoom : zooms) {
        const bool toTower = &zoom.target == &towerLeftZoom || &zoom.target == &towerRightZoom;
        if (zoom.target->focused && (risen || !toTower))
            CameraControls::pushCamera(zoom.camera, ElementList(zoom.via.begin(), zoom.via.end()), zoom.speed);
    }
    // Before the rise the loop above skips the two tower targets and these shorter ways serve
    // them; afterwards it is the other way round. A tap on either target thus never starts both
    // routes.
    if (!risen) followZooms(towerPitWays);
    tapItems();
    portalEnding().enterIfTapped();
    tapSnow();
}

void Level48::tapItems() {
    // Once the plank has been taken, the view that led to it is closed.
    if (pickUp(item_Plank, Items::Plank, Quest::PickUpPlank)) plankZoom->usable = false;
    pickUp(item_GearPickup, Items::Gear, Quest::SolvePuzzle5TakeGear);
    pickUp(item_Key, Items::Key);
    pickUp(item_PortalKeyPickup, Items::PortalKey, Quest::SolveCypherTakeKey);

    // The item leaves the inventory before the place is locked, and locking it keeps the step from
    // being repeated. This is also what opens the way across the stairs.
    if (plankPlace->focused && usingItem(Items::Plank)) {
        CameraControls::removeUsedItem();
        afterPlankZoom->usable = true;
        plankPlaced->visible = true;
        plankPlace->usable = false;
        solveQuest(Quest::PlacePlank);
    }
    if (gearPlace->focused && usingItem(Items::Gear)) {
        CameraControls::removeUsedItem();
        solveQuest(Quest::PlaceGear);
        // This switches on the lift, since dragLift drives it only while the middle gear is
        // visible.
        gearMiddlePlaced->visible = true;
    }
    if (leftTopPlacement->focused && usingItem(Items::Key)) {
        CameraControls::removeUsedItem();
        keyPlaced->visible = true;
        // The stamp starts the key's movement and is also what onUpdate waits on before it opens
        // the lift's middle door.
        stampNow(keyPlaced, 1);
        solveQuest(Quest::PullHandlePlaceKey);
    }
    portalEnding().placeKey(Quest::UseKey);
}

// One tap clears one heap, and only once the last has settled.
void Level48::tapSnow() {
    // The heaps go in the order 1, 2, 3. A second tap finds snow1 stamped and snow2 not, so the
    // middle branch runs; with all three stamped no branch fits and the tap does nothing.
    if (!snowMove->focused || isAnimating(snow1) || isAnimating(snow2) || isAnimating(snow3)) return;
    if (wasStamped(snow1) && wasStamped(snow2) && !wasStamped(snow3))
        stampNow(snow3, SnowClears);
    else if (wasStamped(snow1) && !wasStamped(snow2))
        stampNow(snow2, SnowClears);
    else if (!wasStamped(snow1))
        stampNow(snow1, SnowClears);
}

// Works from states rather than events, so the same conditions are met again on later frames. The
// steps below therefore either guard themselves with a stamp or set a value that may be set again.
void Level48::onUpdate() {
    if (leverBottom->current > BottomLeverSetsOff) {
        // Taking the lever away comes with the stamp, so the player cannot pull it back while it
        // finishes. liftTheBasementCover makes it usable just once, behind its own stamp, and so
        // does not undo this on the next frame.
        leverBottom->usable = false;
        stampNow(leverBottom, 1);
    }
    // Waits for the key to come to rest, so that the door does not open while the key is still
    // moving.
    if (wasStamped(keyPlaced) && !isAnimating(keyPlaced)) {
        stampNow(doorLift, 1);
        basemenMiddletZoom->usable = true;
    }
    openWhatBoardsSolve();
    liftTheBasementCover();
    // The lever must have finished its travel first. The test of towerLeft keeps the scene from
    // starting again, and the same stamp is what onTap reads as the tower having risen.
    if (wasStamped(leverBottom) && !isAnimating(leverBottom) && !wasStamped(towerLeft)) {
        reward({.door = towerLeft,
                .direction = 0.4f,
                .camera = camTowersAction,
                .duration = 3,
                .opens = {towerLeftZoom, towerRightZoom}});
    }
    keepToTheLift();
    springBack();
    readTheCypher();
    openTheGate();
    // The plank can be taken only after the last heap has settled, not as soon as it is tapped.
    if (wasStamped(snow1) && wasStamped(snow2) && wasStamped(snow3) && !isAnimating(snow1) && !isAnimating(snow2) &&
        !isAnimating(snow3)) {
        snowMove->usable = false;
        item_Plank->usable = true;
    }
    portalEnding().update();
}

// What each solved board opens, once.
void Level48::openWhatBoardsSolve() {
    // stampNow comes last in the condition because it acts as well as answers: it must not run
    // before the board is solved, and it is true only for the call that sets the stamp, so the
    // quest closes once.
    if (shapePuzzle1->solved && stampNow(doorLeft1, 1)) {
        leftTowerDoorZoom->usable = true;
        solveQuest(Quest::SolvePuzzle1);
    }
    if (shapePuzzle2->solved && stampNow(doorTower1, 1)) {
        floor1Zoom->usable = true;
        solveQuest(Quest::SolvePuzzle2);
    }
    if (shapePuzzle3->solved && stampNow(doorTower2, 1)) {
        setUsable({towerUpZoom, upLeftZoom, upMiddleZoom, upRightZoom}, true);
        solveQuest(Quest::SolvePuzzle3);
    }
    // Here the door is handed to reward, which moves it along with the camera, so its stamp is
    // tested beforehand instead of being set in the condition.
    if (shapePuzzle4->solved && !wasStamped(doorPuzzleTop)) {
        reward({.door = doorPuzzleTop,
                .direction = 0.5f,
                .doorDelay = 1,
                .camera = camActionUp,
                .duration = 1,
                .quest = Quest::SolvePuzzle4});
    }
    if (shapePuzzle5->solved && !wasStamped(handle2door1) && !wasStamped(handle2door2)) {
        stampNow(handle2door1, 1);
        reward({.door = handle2door2, .camera = camPuz5Action, .duration = 1, .opens = {item_GearPickup}});
    }
    // The bricks may still be moving when the board counts as solved, so the door waits for them.
    if (tetrisPuzzle1->solved && !tetrisPuzzle1->animating && stampNow(doorRight1, 1)) {
        goLiftZoom->usable = true;
        solveQuest(Quest::SolveTetris1);
    }
}

// Either basement board alone lifts the cover a little; both lift it off the lever.
void Level48::liftTheBasementCover() {
    const bool second = tetrisPuzzle2->solved, third = tetrisPuzzle3->solved;
    const auto peek = [](QuestName quest, Element* actionCamera) {
        // A cover still at 0 means that this is the first time. The test must come before
        // stateTowards, which moves the cover off 0 and so silences the camera and the quest on
        // later frames.
        if (bottomHider->current == 0) {
            reward({.camera = actionCamera, .duration = 1, .quest = quest});
        }
        stateTowards(bottomHider, CoverPeek, CoverPeek, true, false);
    };
    if (second && !third) peek(Quest::SolveTetris2, camActionBottom1);
    if (third && !second) peek(Quest::SolveTetris3, camActionBottom2);
    // The stamp check makes everything below run once, after both boards have come to rest.
    if (!second || !third || tetrisPuzzle2->animating || tetrisPuzzle3->animating || wasStamped(bottomHider)) return;
    // The board solved first has closed its quest through peek, so the one solved last is told by
    // the view the player is in. If the second board is solved first and the third completes the
    // pair from camTetris3, SolveTetris3 closes here. From any other view the cover still comes
    // off, without a scene.
    const Element* camera = CameraControls::getCurrentCamera();
    if (camera == camTetris2) {
        reward({.camera = camActionBottom1, .duration = 2.5f, .quest = Quest::SolveTetris2});
    } else if (camera == camTetris3) {
        reward({.camera = camActionBottom2, .duration = 2.5f, .quest = Quest::SolveTetris3});
    }
    stampNow(bottomHider, 0.4f);
    leverBottom->usable = true;
}

// The back button keeps to the lift until it rests at the top of its shaft.
void Level48::keepToTheLift() {
    // Stop 0 is the top of the shaft. The limit is set or lifted anew on each update, so leaving
    // the lift's view also lifts it.
    if (CameraControls::getCurrentCamera() == camElevator && selectedHotspot(elevator, hotspots7) != 0)
        CameraControls::limitCameraStackFromHere();
    else
        CameraControls::unlockCameraStackLimit();
}

void Level48::springBack() {
    const float dt = LevelTime::deltaTime;
    // The lift, its lever and the gears are left alone while the lever is held, as they would
    // otherwise work against dragLift. From either end the lever has 0.5 to go, which takes 0.5 /
    // 2 = 0.25 seconds.
    if (!leverLiftZoom->focused) {
        moveTowardsHotspot(leverElevator, hotspots3[1], dt * LeverReturn);
        // The lift goes to the stop picked for its present place, so releasing the lever between
        // two floors does not leave it hanging there.
        moveTowardsHotspot(elevator, pickHotspot(elevator, hotspots7), dt * LiftSettle);
        for (Element* gear : {gearLeft, gearMiddlePlaced, gearRight})
            moveTowardsHotspot(gear, pickHotspot(gear, hotspots7), dt * GearSettle);
    }
    if (!rotatorKey1->focused) moveTowardsHotspot(rotatorKey1, pickHotspot(rotatorKey1, hotspots8), dt * DialSettle);
    for (int i = 0; i < 4; ++i) {
        Element* drum = rotatorKeyHintList[std::size_t(i)];
        // An untouched drum keeps its starting place between two stops.
        if (!drum->focused && dialTouched(i)) moveTowardsHotspot(drum, pickHotspot(drum, hotspots9), dt * DialSettle);
    }
}

// All four drums must stand on their numbers at once; the first that does not ends the check. With
// stops an eighth apart, the code 6, 7, 4, 1 means 0.75, 0.875, 0.5 and 0.125.
void Level48::readTheCypher() {
    for (std::size_t i = 0; i < cypherCode.size(); ++i)
        if (selectedHotspot(rotatorKeyHintList[i], hotspots9) != cypherCode[i]) return;
    stampNow(rightRiser, 1);
    item_PortalKeyPickup->usable = true;
    // Locking the drums keeps the code standing, so this part is reached again on later updates
    // and has to bear being repeated.
    setUsable({rotatorKey1, rotatorKeyHint1, rotatorKeyHint2, rotatorKeyHint3, rotatorKeyHint4}, false);
}

// The gate's wings open a crack for the first of the tower's boards, and all the way for the second. Which of the two
// quests closes goes by the face from which the board was solved.
void Level48::openTheGate() {
    // Adding the two flags makes the order of solving irrelevant: either board alone gives 1, and
    // both give 2.
    const int solved = int(tetrisPuzzle4->solved) + int(tetrisPuzzle5->solved);
    const auto announce = [] {
        reward({.camera = camGateAction, .duration = 0.7f});
        solveQuest(CameraControls::getCurrentCamera() == camLeftLever ? Quest::SolveTetrisLeft
                                                                      : Quest::SolveTetrisRight);
    };
    if (solved == 2) {
        // Announced before the stamps are set, since afterwards this condition could no longer
        // hold.
        if (!wasStamped(doorLeft) && !wasStamped(doorRight)) announce();
        stampNow(doorLeft, 1);
        stampNow(doorRight, 1);
        portalZoom->usable = true;
    } else if (solved == 1) {
        // Both wings at 0 mark the first frame with one board solved; the moves below take them
        // off 0, so the scene plays once. They are aimed at 0.1 again on each update until the
        // second board is solved.
        if (doorLeft->current == 0 && doorRight->current == 0) announce();
        stateTowards(doorLeft, GateAjar, 1, true, false);
        stateTowards(doorRight, GateAjar, 1, true, false);
    }
}

// Hands over what this class keeps beside the elements: the boards, the touched flags of the drums
// and the time of the lever's hold. The boards must have been built first, as the accessors open
// their optionals without a check.
void Level48::fields(SaveBlock& block) {
    for (int k = 0; k < 5; ++k) shapePuzzle(k).fields(block);
    for (int k = 0; k < 5; ++k) tetrisPuzzle(k).fields(block);
    block.fields(rotatorKey1HintClicked, rotatorKey2HintClicked, rotatorKey3HintClicked, rotatorKey4HintClicked);
    block.field(timeGoingLeftLever);
}

} // namespace tolvane
