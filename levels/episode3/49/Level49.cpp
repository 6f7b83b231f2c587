/*
 * Runs a puzzle level in which solved keypads, tile boards and pulled levers open the way to a
 * stone and a key, and these two lead to the closing portal. The init step builds the puzzles and
 * locks what must be earned; after that, input events feed the puzzles and move the levers, while
 * the update step polls the puzzles for solutions and answers them. Progress is remembered mostly
 * as stamps on scene elements, which the handlers test first so that a solved puzzle is not
 * answered again on later frames. Usable flags chain the stages, so one stage's answer is what
 * unlocks the next. The puzzles live in optionals that are dereferenced without a check, so they
 * must be built before events, updates or saving reach them.
 */
#include "levels/episode3/49/Level49.h"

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

// The near distance stays at its default; only the far one can be set, as for the bridges and
// ceilings at 500 and the portal column at 1000.
Sound once(const SoundEffect& effect, float maxDistance = Sound::DEFAULT_MAX_DISTANCE) {
    return Sound(effect, false, Sound::DEFAULT_MIN_DISTANCE, maxDistance);
}

// Stops the particles at start-up so that they can be started later by a ceiling. A missing object
// or component gives a null reference, which playSnow skips.
Ref<ParticleSystem> stoppedSnow(const char* name) {
    const SceneObject* object = SceneObject::find(name);
    ParticleSystem* particles = object ? object->get<ParticleSystem>() : nullptr;
    if (particles) particles->stop();
    return particles;
}

void playSnow(const Ref<ParticleSystem>& first, const Ref<ParticleSystem>& second) {
    for (const Ref<ParticleSystem>& snow : {first, second})
        if (snow) snow->play();
}

// Compares the camera itself, so standing at a neighbouring or parent view does not count.
bool atView(const Element* camera) {
    return CameraControls::getCurrentCamera() == camera;
}

// Checks that the quest is still open, so callers may ask again for one that was settled earlier,
// as happens when the second keypad of the left house follows the first.
void solveOnce(QuestName quest) {
    if (LevelBase::isQuestOpen(quest)) LevelBase::solveQuest(quest);
}

} // namespace

// A board opens with its width and height, and the grids after them must agree: width - 1
// horizontal turners to a row, and height - 1 rows of width vertical ones. The 3 by 3 board thus
// has three rows of two and two rows of three. The last three grids are the starting state given
// to setState. The starting tiles are a permutation: {1, 0, 2} exchanges the first two and leaves
// the third at its own number.
const std::array<Level49::Board, 3> Level49::boards{
    Board{3,
          1,
          {{Colors{M, M, M, M}, Colors{B, B, B, B}, Colors{M, M, M, M}}},
          {{Pair{M, B}, Pair{B, M}}},
          {},
          {{1, 0, 2}},
          {{0, 1}},
          {}},
    Board{2,
          2,
          {{Colors{M, M, M, M}, Colors{B, B, B, B}}, {Colors{B, B, B, B}, Colors{M, M, M, M}}},
          {{Pair{M, B}}, {Pair{B, M}}},
          {{Pair{M, B}, Pair{B, M}}},
          {{0, 3}, {2, 1}},
          {{0}, {1}},
          {{1, 0}}},
    Board{3,
          3,
          {{Colors{M, B, M, B}, Colors{M, B, B, M}, Colors{M, M, M, M}},
           {Colors{B, M, M, B}, Colors{B, B, B, B}, Colors{B, B, B, B}},
           {Colors{M, M, M, M}, Colors{B, B, B, B}, Colors{M, M, M, M}}},
          {{Pair{B, B}, Pair{M, M}}, {Pair{B, B}, Pair{B, B}}, {Pair{M, B}, Pair{B, M}}},
          {{Pair{B, B}, Pair{B, B}, Pair{M, B}}, {Pair{M, M}, Pair{B, B}, Pair{B, M}}},
          {{0, 4, 5}, {7, 1, 2}, {8, 3, 6}},
          {{0, 1}, {1, 1}, {0, 0}},
          {{0, 1, 0}, {1, 1, 1}}},
};

// Returns the keys in the row layout that the puzzle is built from. Indices follow the order of
// codes, and anything outside 0 to 3 falls through to the column.
ElementGrid Level49::keypadKeys(int keypad) {
    const auto rows = [](const ElementList& keys, int width) {
        ElementGrid grid;
        // Cuts the flat list into rows: nine keys at width 3 give rows starting at 0, 3 and 6. The
        // list's size must be a multiple of the width, or the last row would read past its end.
        for (std::size_t i = 0; i < keys.size(); i += std::size_t(width))
            grid.emplace_back(keys.begin() + std::ptrdiff_t(i), keys.begin() + std::ptrdiff_t(i) + width);
        return grid;
    };
    switch (keypad) {
    case 0: return rows(p0bList, 3);
    case 1: return rows(p1bList, 3);
    case 2: return rows(p2bList, 4);
    case 3: return rows(pTLbList, 4);
    default: {
        // The column's keys are numbered from its foot, so its top row holds the highest numbers.
        ElementGrid grid = rows(columnbList, 4);
        // Reverses the rows only, not the keys within them: {0..3}, {4..7} becomes {4..7}, {0..3}.
        std::ranges::reverse(grid);
        return grid;
    }
    }
}

// Gives the scene elements in the same shape as the matching entry of boards: cells, tiles,
// horizontal turners, then vertical turners. The two tables are paired by position, so a change of
// order here must be matched there.
Level49::BoardElements Level49::boardElements(int board) {
    switch (board) {
    case 0:
        return {{{empRP1_1, empRP1_2, empRP1_3}},
                {{moverRP1_1, moverRP1_2, moverRP1_3}},
                {{rotatorRP1_1, rotatorRP1_2}},
                {}};
    case 1:
        // The turners' numbers do not follow the rows: 4 sits in the top row, 2 in the bottom one,
        // and 1 and 3 are the vertical pair.
        return {{{empRP2_1, empRP2_2}, {empRP2_3, empRP2_4}},
                {{moverRP2_1, moverRP2_2}, {moverRP2_3, moverRP2_4}},
                {{rotatorRP2_4}, {rotatorRP2_2}},
                {{rotatorRP2_1, rotatorRP2_3}}};
    default:
        return {{{empRP3_1, empRP3_2, empRP3_3}, {empRP3_4, empRP3_5, empRP3_6}, {empRP3_7, empRP3_8, empRP3_9}},
                {{moverRP3_1, moverRP3_2, moverRP3_3},
                 {moverRP3_4, moverRP3_5, moverRP3_6},
                 {moverRP3_7, moverRP3_8, moverRP3_9}},
                {{rotatorRP3_1, rotatorRP3_2}, {rotatorRP3_6, rotatorRP3_7}, {rotatorRP3_11, rotatorRP3_12}},
                {{rotatorRP3_3, rotatorRP3_4, rotatorRP3_5}, {rotatorRP3_8, rotatorRP3_9, rotatorRP3_10}}};
    }
}

// Takes an index from 0 to 4 with no range check, and needs buildPuzzles to have filled the
// optional.
GridInputPuzzle& Level49::keypad(int index) {
    std::optional<GridInputPuzzle>* all[] = {&gridInputPuzzle0, &gridInputPuzzle1, &gridInputPuzzle2, &gridInputPuzzle3,
                                             &gridInputPuzzle4};
    return **all[index];
}

// Counts from 0 while the members count from 1, so index 0 is swapRotatorPuzzle1.
SwapRotatorPuzzle& Level49::board(int index) {
    std::optional<SwapRotatorPuzzle>* all[] = {&swapRotatorPuzzle1, &swapRotatorPuzzle2, &swapRotatorPuzzle3};
    return **all[index];
}

// Creates the puzzles afresh, replacing earlier ones, and so also resets their usable flags; the
// locks at the end must therefore come after the loops.
void Level49::buildPuzzles() {
    std::optional<GridInputPuzzle>* pads[] = {&gridInputPuzzle0, &gridInputPuzzle1, &gridInputPuzzle2,
                                              &gridInputPuzzle3, &gridInputPuzzle4};
    for (int i = 0; i < 5; ++i) {
        GridInputPuzzle& pad = pads[i]->emplace(keypadKeys(i));
        const Code& code = codes[std::size_t(i)];
        pad.RegisterSolution(code);
        // The inverse pattern is accepted too: for a code of 0, 1, 1 the keypad is also solved by
        // 1, 0, 0. This relies on key states being just 0 and 1.
        pad.RegisterSolution(mapped(code, [](int in) { return 1 - in; }));
    }
    std::optional<SwapRotatorPuzzle>* all[] = {&swapRotatorPuzzle1, &swapRotatorPuzzle2, &swapRotatorPuzzle3};
    for (int i = 0; i < 3; ++i) {
        const Board& rules = boards[std::size_t(i)];
        const BoardElements parts = boardElements(i);
        // A board without vertical turners still has one empty row of their colours.
        const Grid<Pair> vertical = rules.vertical.empty() ? Grid<Pair>{{}} : rules.vertical;
        SwapRotatorPuzzle& board =
            all[i]->emplace(parts.tiles, worldPositions(parts.cells), parts.horizontal, parts.vertical, rules.tiles,
                            rules.horizontal, vertical, regularHotspots(2));
        // The rules given to the constructor describe the pieces; this puts them in their
        // scrambled starting positions.
        board.setState(rules.startTiles, rules.startHorizontal, rules.startVertical);
    }
    // Keypads 1 and 2 wait for their lid levers. Keypad 0 and the two of the left house are not
    // locked here.
    gridInputPuzzle1->usable = gridInputPuzzle2->usable = false;
    // The first board waits for its lever and the second for the first board's solution. The third
    // has no lock of its own here; the zoom leading up from the right house is opened by solving
    // the second.
    swapRotatorPuzzle1->usable = swapRotatorPuzzle2->usable = false;
}

// Builds a new value on each call, so nothing stored in the returned object itself lasts from one
// call to the next; the callers share only the elements passed in.
PortalEnding Level49::portalEnding() {
    return PortalEnding::coast(portalGate, zadnji, portalKeyPlace, portalKeyPlaced, camPortalInside, Items::PortalKey);
}

// The rules come before the portal ending, because setUpRules hides the placed key and the
// ending's light follows that key.
void Level49::init() {
    initLevel();
    setUpRules();
    // The portal's light is a template under its energy; it follows the placed key, even after a restore.
    portalEnding().init();
    pParticlesSnowDrop = stoppedSnow("T3SnowDrop");
    pParticlesSnowDrop2 = stoppedSnow("T3SnowDrop2");
    CameraControls::pushCamera(camAnimationStart, {}, 1);

    initSounds();
    initFootsteps(zooms, {
                             {nullptr, camAnimationStart, AudioLib::snowWalk},
                             {camAnimationStart, camDoor1, AudioLib::snowWalk},
                             {camDoor1, camSquare, AudioLib::rockRun},
                             {camSquare, camPortal, AudioLib::rockWalk},
                             {camSquare, camRight, AudioLib::rockWalk},
                             {camRight, camDoorRight, AudioLib::rockWalk},
                             {camDoorRight, camRightInside, AudioLib::rockWalk},
                             {camRightInside, camRightInsideP1, AudioLib::rockWalk},
                             {camRightInside, camRightInsideP2, AudioLib::rockWalk},
                             {camRightInside, camRightTop, AudioLib::rockWalk},
                             {camSquare, camLeft, AudioLib::rockWalk},
                             {camLeft, camDoorLeft, AudioLib::rockWalk},
                             {camDoorLeft, camLeftInside, AudioLib::rockWalk},
                             {camLeftInside, camLeftLeft, AudioLib::rockWalk},
                             {camLeftInside, camColumnLeft, AudioLib::rockWalk},
                             {camLeftInside, camRightRight, AudioLib::rockWalk},
                             {camLeftInside, camColumnRight, AudioLib::rockWalk},
                             {camLeftInside, camLeftInsideVia2, AudioLib::rockWalk},
                             {camLeftInsideVia2, camLeftInsideVia1, AudioLib::rockWalk},
                             {camLeftInsideVia1, camLeftTop, AudioLib::rockWalk},
                             {camPortal, camPortalClose, AudioLib::rockWalk},
                             {camPortalClose, camPortalInside, AudioLib::rockWalk},
                         });
}

// Puts the level in its unsolved state. Whatever is made unusable or invisible here needs a
// handler further down that turns it back on, or the player cannot get past it.
void Level49::setUpRules() {
    initQuests(quests, quests);
    balanceCounter = 0;
    initItems(itemKinds);
    buildPuzzles();
    setCameraType({camSquare, camRightInside, camLeftInside}, CameraType::LookX50);
    setCameraType({camColumnRight, camColumnLeft}, CameraType::LookCraneHorizontal);
    camColumnRight->cameraCrane = empCamColumnRight;
    camColumnLeft->cameraCrane = empCamColumnLeft;
    setVisible({buttonsRightZoom, buttonsLeftZoom}, false);
    // The stone and the key wait in their niche and their seat until the third board and the seat's lever free them.
    setUsable({note3, item_PortalDowner, item_PortalKey}, false);
    setVisible({portalDownerPlaced, portalKeyPlaced, zadnji}, false);
    // These zooms are the gates between stages. Six are opened directly by a keypad, a pair of
    // door levers or the left ceiling, the right house's upper one through a reward, and the
    // portal's by the moving column.
    setUsable({startTopZoom, overRightZoom, overLeftZoom, templeRightUpZoom, templeLeftUpZoom, tRightInsideUpZoom,
               tLeftTopZoom, portalZoom},
              false);
    doorKeyLeft->dragPriority = true;
}

void Level49::initSounds() {
    note3Hider->soundSlide = once(AudioLib::rockSlide_04_T3);
    // Only the first leaf of each double door has a sound, since openDoubleDoor stamps both leaves
    // together and two copies would overlap.
    setActivateSound({doorStart, bigDoorRight1, bigDoorLeft1}, AudioLib::doorLarge_01_T3);
    for (const ElementList* keys : {&p0bList, &p1bList, &p2bList, &pTLbList, &columnbList})
        setActivateSound(*keys, AudioLib::rockDragShort);
    setSlideSound(
        {lid1Lever, lid2Lever, leveBigDR1, leveBigDR2, leveBigDL1, leveBigDL2, leverPuzzleLeft, doorKey1, doorKeyLeft},
        AudioLib::rockSlide_04_T3);
    setSlideSound({lidPuzzle1, lidPuzzle2, leftPuzzleHider, rightPuzzleHider}, AudioLib::rockSlide_02_T3);
    setSlideSound({buttonPuzzle1Holder, buttonPuzzle2Holder}, AudioLib::rockSlide_05_T3);
    for (Element* bridge : {bridgeRight, bridgeLeft}) bridge->soundSlide = once(AudioLib::rockSlide_05_T3, 500);
    setSlideSound(rotatorRP1_List, AudioLib::rockSlide_07_T3);
    setSlideSound(rotatorRP2_List, AudioLib::rockSlide_07_T3);
    setSlideSound(rotatorRP3_List, AudioLib::rockSlide_07_T3);
    for (Element* ceiling : {cellingRight, cellingLeft}) ceiling->soundSlide = once(AudioLib::weirdMotor, 500);
    portalDownerPlaced->soundActivate = once(AudioLib::useSmall_01_T3);
    portalColumn->soundSlide = once(AudioLib::rockSlide_05_T3, 1000);
}

// Passes the event to all eight puzzles, including those not yet usable. Solutions are not looked
// at here but polled in onUpdate.
void Level49::onEveryEvent(InteractionEventType type) {
    for (std::optional<GridInputPuzzle>* pad :
         {&gridInputPuzzle0, &gridInputPuzzle1, &gridInputPuzzle2, &gridInputPuzzle3, &gridInputPuzzle4})
        (*pad)->Process(type);
    for (std::optional<SwapRotatorPuzzle>* board : {&swapRotatorPuzzle1, &swapRotatorPuzzle2, &swapRotatorPuzzle3})
        (*board)->process(type);
}

// Every lever is measured from where it was last let go, and catches only on its release.
void Level49::onDrag(InteractionEventType type) {
    // Other drag events only move a lever; the release also commits its position, and the catch
    // tests read the committed value.
    const bool commit = type == InteractionEventType::DragEnd;
    pullLidLever(lid1Lever, lid1LeverZoom, lidPuzzle1, buttonPuzzle1Holder, camButtonsRightZoom, buttonsRightZoom, 1,
                 commit);
    pullLidLever(lid2Lever, lid2LeverZoom, lidPuzzle2, buttonPuzzle2Holder, camButtonsLeftZoom, buttonsLeftZoom, 2,
                 commit);
    pullDoorLever(leveBigDR1, DoorLeverGain, commit);
    // The negated gain makes the second lever of a pair answer to the opposite vertical drag, so
    // the two are pulled apart or together rather than the same way.
    pullDoorLever(leveBigDR2, -DoorLeverGain, commit);
    pullDoorLever(leveBigDL1, DoorLeverGain, commit);
    pullDoorLever(leveBigDL2, -DoorLeverGain, commit);
    pullBoardLever(commit);
    // Runs after the levers, so the release that catches the second lever of a pair opens its
    // doors within the same event.
    openDoubleDoor(leveBigDR1, leveBigDR2, bigDoorRight1, bigDoorRight2, templeRightUpZoom, Quest::RightTempleDoor);
    openDoubleDoor(leveBigDL1, leveBigDL2, bigDoorLeft1, bigDoorLeft2, templeLeftUpZoom, Quest::LeftTempleDoor);
    pullThroneLever(commit);
}

// The stamp on the lid marks the lever as done, and the focus is tested on the grip rather than on
// the lever that moves. Once caught, the lever lifts the lid, brings out the holder, moves the
// camera to the buttons and unlocks the keypad with the given index.
void Level49::pullLidLever(Element* lever, Element* grip, Element* lid, Element* holder, Element* camera, Element* zone,
                           int keypadIndex, bool commit) {
    if (wasStamped(lid) || !grip->focused) return;
    stateOffset(lever, CameraControls::difference.y * LidGain, commit);
    // A committed value exactly at the limit does not catch; it must be beyond it.
    if (lever->commited <= LeverCatchesAt) return;
    stampNow(lid, 1);
    stampNow(lever, 1);
    stampNow(holder, 1, 1);
    CameraControls::pushCamera(camera, {}, 1);
    zone->visible = true;
    keypad(keypadIndex).usable = true;
}

// Stamps only its own lever. Whether the door opens is left to openDoubleDoor, which needs both,
// so the pair can be pulled in either order.
void Level49::pullDoorLever(Element* lever, float gain, bool commit) {
    if (wasStamped(lever) || !lever->focused) return;
    stateOffset(lever, CameraControls::difference.y * gain, commit);
    if (lever->commited > LeverCatchesAt) stampNow(lever, 1);
}

void Level49::pullBoardLever(bool commit) {
    if (!leverPuzzleLeft->focused) return;
    stateOffset(leverPuzzleLeft, CameraControls::difference.y * BoardLeverGain, commit);
    // The cover over the first board rides up with the lever.
    leftPuzzleHider->current = leverPuzzleLeft->current / 2;
    if (leverPuzzleLeft->commited <= LeverCatchesAt) return;
    // Stamps the cover along with the lever so that both finish their movement and the cover no
    // longer depends on the drag.
    stampAll({leverPuzzleLeft, leftPuzzleHider});
    leverPuzzleLeft->usable = false;
    swapRotatorPuzzle1->usable = true;
}

// Called on drag events for both houses, and does nothing until both levers have been stamped.
void Level49::openDoubleDoor(Element* lever1, Element* lever2, Element* door1, Element* door2, Element* zone,
                             QuestName quest) {
    if (!wasStamped(lever1) || !wasStamped(lever2)) return;
    stampNow(door1, 1, 0.25f);
    // The result of stamping the second leaf decides whether the rest runs, which keeps later drag
    // events from solving the quest again.
    if (!stampNow(door2, 1, 0.25f)) return;
    zone->usable = true;
    solveQuest(quest);
}

// Frees the key for pickUp, which onTap calls; the key is not taken here.
void Level49::pullThroneLever(bool commit) {
    if (wasStamped(doorKeyLeft) || !doorKeyLeft->focused) return;
    stateOffset(doorKeyLeft, CameraControls::difference.y * ThroneGain, commit);
    if (doorKeyLeft->commited <= LeverCatchesAt) return;
    stampNow(doorKeyLeft, 1);
    item_PortalKey->usable = true;
}

// Item use comes after the pickups, and placing the key comes last. The stone is consumed only
// when it is the item in use and its place has the focus.
void Level49::onTap() {
    followZooms(zooms);
    portalEnding().enterIfTapped();
    pickUp(item_PortalDowner, Items::PortalDowner, Quest::TakePortalDowner);
    pickUp(item_PortalKey, Items::PortalKey, Quest::TakeKey);
    if (usingItem(Items::PortalDowner) && portalDownerPlace->focused) {
        // Besides showing the stone, this visibility is the condition onUpdate reads before
        // opening the portal zoom.
        portalDownerPlaced->visible = true;
        // The column sinks at half the usual pace.
        stampNow(portalColumn, 0.5f);
        CameraControls::removeUsedItem();
    }
    portalEnding().placeKey(Quest::UseKey);
}

// Polls the puzzles once per update, so a solution is noticed here whichever event completed it.
void Level49::onUpdate() {
    keepBalance();
    answerKeypads();
    answerBoards();
    // Opens the zoom while the column is still moving, not once it has come to rest.
    if (portalDownerPlaced->visible && isAnimating(portalColumn)) portalZoom->usable = true;
    portalEnding().update();
}

// Turned back and forth before it settles, the bottom row's left turner of the last board can be kept balanced
// between its stops; held there long enough, it frees the third note.
void Level49::keepBalance() {
    const float dt = LevelTime::deltaTime;
    // Time counts up at one per second inside the band and drains at BalanceDecay per second
    // outside it, so a short slip costs part of the held time instead of all of it. The floor
    // stops the drain at zero: 0.1 held less 0.3 drained gives 0, not -0.2.
    if (closeEnough(rotatorRP3_11->current, BalanceMiddle, BalanceBand))
        balanceCounter += dt;
    else
        balanceCounter = std::max(balanceCounter - BalanceDecay * dt, 0.0f);
    // stampOnce lets the note be freed a single time, although the counter may stay above the
    // limit for many frames.
    if (balanceCounter > BalanceNeeded && stampOnce(note3Hider)) note3->usable = true;
}

// The stamp on the door or bridge is tested before the solution, so an answered keypad has no
// further effect. The two bridges open their zooms without solving a quest.
void Level49::answerKeypads() {
    if (!wasStamped(doorStart) && gridInputPuzzle0->IsSolved()) {
        stampNow(doorStart, 1, 0.1f);
        startTopZoom->usable = true;
        solveQuest(Quest::OpenFirstDoor);
    }
    if (!wasStamped(bridgeRight) && gridInputPuzzle1->IsSolved()) {
        overRightZoom->usable = true;
        stampNow(bridgeRight, 1);
    }
    if (!wasStamped(bridgeLeft) && gridInputPuzzle2->IsSolved()) {
        overLeftZoom->usable = true;
        stampNow(bridgeLeft, 1);
    }
    // Unlike the others, this call repeats until the ceiling is stamped, because a single solved
    // keypad has to move it gradually over many frames.
    if (!wasStamped(cellingLeft)) lowerTheLeftCeiling();
}

// Each keypad of the left house brings the ceiling down a little; with both, it comes all the way. The quest of a
// keypad is solved when it settles, wherever the player stands by then, and its view is shown only from where it
// can be seen.
void Level49::lowerTheLeftCeiling() {
    const bool panel = gridInputPuzzle3->IsSolved(), column = gridInputPuzzle4->IsSolved();
    // Handled first so that two solved keypads skip the waiting height. The stamp made here also
    // ends the calls from answerKeypads, so this branch runs once.
    if (panel && column) {
        playSnow(pParticlesSnowDrop, pParticlesSnowDrop2);
        stampNow(cellingLeft, 0.5f, 0.5f);
        tLeftTopZoom->usable = true;
        // From any other view no camera is shown, but both quests are still settled below.
        if (atView(camLeftLeft))
            reward({.camera = camLeftLeftAction, .duration = 2});
        else if (atView(camColumnRight))
            reward({.camera = camColumnRightAction, .duration = 2});
        // If the panel was solved earlier, its quest is already closed and only the column's is
        // solved now; if both were found solved together, both are settled.
        solveOnce(Quest::KeypadLeft);
        solveOnce(Quest::KeypadRight);
        return;
    }
    if (!panel && !column) return;
    // A ceiling still at 0 marks the first frame after one keypad is solved. The creep below then
    // moves it off 0, so the snow, the camera and the quest are not repeated; this test must stay
    // ahead of that call.
    if (cellingLeft->current == 0) {
        playSnow(pParticlesSnowDrop, pParticlesSnowDrop2);
        reward({.camera = panel ? camLeftLeftAction : camColumnRightAction, .duration = 2});
        solveOnce(panel ? Quest::KeypadLeft : Quest::KeypadRight);
    }
    stateTowards(cellingLeft, CeilingWaitsAt, CeilingCreep);
}

// Answers the boards in order, with the right ceiling as shared state: the first board lets it
// creep to its waiting height, and the second sends it the rest of the way.
void Level49::answerBoards() {
    if (swapRotatorPuzzle1->isSolved()) {
        // The creep stops once the ceiling is stamped, otherwise it would keep pulling it back
        // towards the waiting height after the second board is solved.
        if (!wasStamped(cellingRight)) stateTowards(cellingRight, CeilingWaitsAt, CeilingCreep);
        // The first board stays solved over many frames, so stampOnce limits the unlocking of the
        // second board and the reward to one time.
        if (stampOnce(rightPuzzleHider, 1, 0.5f)) {
            leverPuzzleLeft->usable = false;
            swapRotatorPuzzle2->usable = true;
            reward({.camera = camRightInsideAction,
                    .duration = 0.65f,
                    .delay = 0.65f,
                    .transition = 1.1f,
                    .quest = Quest::SolvePuzzle1});
        }
    }
    // The ceiling is handed to the reward as its door, and its stamp is what keeps this reward
    // from being given again.
    if (!wasStamped(cellingRight) && swapRotatorPuzzle2->isSolved()) {
        reward({.door = cellingRight,
                .direction = 0.5f,
                .doorDelay = 0.75f,
                .camera = canCellingAction2,
                .duration = 2,
                .delay = 0.65f,
                .quest = Quest::SolvePuzzle2,
                .opens = {tRightInsideUpZoom}});
    }
    // The third board's answer is the stone: it slides the niche open and makes the item takeable,
    // with the quest left to the pickup.
    if (!wasStamped(doorKey1) && swapRotatorPuzzle3->isSolved()) {
        stampNow(doorKey1, 1);
        item_PortalDowner->usable = true;
    }
}

// Covers the puzzles' own state and the balance time. The keypads come first, then the boards,
// then the counter; keeping that order keeps the block's layout stable.
void Level49::fields(SaveBlock& block) {
    for (std::optional<GridInputPuzzle>* pad :
         {&gridInputPuzzle0, &gridInputPuzzle1, &gridInputPuzzle2, &gridInputPuzzle3, &gridInputPuzzle4})
        (*pad)->fields(block);
    for (std::optional<SwapRotatorPuzzle>* board : {&swapRotatorPuzzle1, &swapRotatorPuzzle2, &swapRotatorPuzzle3})
        (*board)->fields(block);
    block.field(balanceCounter);
    // Matches the floor kept by keepBalance, so a counter produced by play passes. A value that is
    // not a number fails as well, since its comparison with 0 is false.
    block.require(balanceCounter >= 0, "the balance is held for less than no time");
}

} // namespace tolvane
