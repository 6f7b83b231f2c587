/*
 * Runs a level of linked puzzles, in which each solved part frees the next. Timed rows of buttons
 * lead from two open boards to two covered ones and then to four stones pressed in order, while
 * four knight boards work the front door and turning rotators steer two chains of beams to their
 * targets. Taps and drags only start things: they stamp elements, set clocks and stamp timers,
 * which onUpdate then carries on frame by frame. init must fill the lists and counters before
 * anything else runs, since the boards, sounds and beams are built from them. The state is held in
 * the level's own members, and fields passes it through the save block with checks on its ranges.
 */
#include "levels/episode1/17/Level17.h"

#include "core/SaveBlock.h"
#include "engine/math/Random.h"
#include "engine/scene/Time.h"
#include "levels/common/Elements.h"
#include "levels/common/Gestures.h"
#include "levels/common/PortalEnding.h"
#include "levels/common/Rewards.h"
#include "levels/common/Sounds.h"
#include "levels/common/TurnSteps.h"

#include <algorithm>

namespace tolvane {
namespace {

Sound looping(const SoundEffect& effect, float minDistance = Sound::DEFAULT_MIN_DISTANCE,
              float maxDistance = Sound::DEFAULT_MAX_DISTANCE, float volume = 1) {
    return Sound(effect, true, minDistance, maxDistance, volume);
}

const Element* currentCamera() {
    return CameraControls::getCurrentCamera();
}

// The number of rows goes through the block and must then equal the board's own number, so a save
// made for a board of another shape does not pass. The same is done below for the row flags.
void timedBoardFields(SaveBlock& block, const Level17::TimedBoard& board) {
    int rows = int(board.rows.size());
    block.field(rows);
    block.require(rows == int(board.rows.size()), "a board has another number of rows");
    for (const ElementList& row : board.rows) ownElementList(block, row);
    for (const ElementList* list : {&board.correct, &board.active, &board.inactive}) ownElementList(block, *list);
    // The clock counts rows, not seconds, and -1 means that the board is not running. A board of
    // three rows may thus hold -1 or 0 to 4.
    block.field(board.time);
    // Its clock runs from the first row to just past the last.
    block.require(board.time == -1 || (board.time >= 0 && board.time <= float(board.rows.size()) + 1),
                  "a board's clock is outside its rows");
    int count = int(board.done.size());
    block.field(count);
    block.require(count == int(board.done.size()), "a board has another number of rows done");
    for (std::size_t i = 0; i < board.done.size(); ++i) {
        // The flag passes through a local bool and is stored back, so that a value read from the
        // block reaches the list.
        bool done = board.done[i];
        block.field(done);
        board.done[i] = done;
    }
}

// A timer holds -1 while it is not running, and otherwise a stamp of zero or later.
void timer(SaveBlock& block, float& timestamp) {
    block.field(timestamp);
    block.require(timestamp == -1 || timestamp >= 0, "a timer has a negative stamp");
}

} // namespace

std::array<KnightBoard, 4> Level17::boards() {
    return knights::fourBoards<Level17>();
}

// The boards stand in the order p1, p2, p3, p5, and their place here is the number that
// rightButtons and solveTimedBoard go by, so board 3 is p5. A fresh array is made at each call,
// yet what is written through it lasts, because a board refers to the level's own lists and clock.
// The last entry is the cover that must be off before the lever starts the board; null means there
// is none.
std::array<Level17::TimedBoard, 4> Level17::timedBoards() {
    return {{
        {p1, p1CorrectElements, p1Active, p1Inactive, p1Time, p1DoneElements, p1start, camPuzzle1, nullptr},
        {p2, p2CorrectElements, p2Active, p2Inactive, p2Time, p2DoneElements, p2start, camPuzzle2, nullptr},
        {p3, p3CorrectElements, p3Active, p3Inactive, p3Time, p3DoneElements, p3start, camPuzzle3, p3Lid},
        {p5, p5CorrectElements, p5Active, p5Inactive, p5Time, p5DoneElements, p5start, camPuzzle5, p5Lid},
    }};
}

// The order of the steps counts: the stops come before the rotators that are set to them, the
// rotators and beam lists before setLasers, and the boards and sequence stones before initSounds,
// which walks their lists.
void Level17::init() {
    initLevel();
    initItems(itemKinds);
    // Every quest is open from the start; the help takes them in the order of the list.
    initQuests(quests, quests);
    solvedCrossTheBridge = solvedRLasers = solvedBLasers = false;
    sequenceButtonsTargetHotspots.fill(nullptr);
    hotspots4 = regularHotspots(4);
    hotspots5 = regularHotspots(5);

    initTimedBoards();
    initKnightBoards();

    sequenceButtons = {seqb1, seqb2, seqb3, seqb4};
    // The stones cannot be pressed until the last timed board is solved and onUpdate raises them.
    for (Element* button : sequenceButtons) {
        button->usable = false;
        button->animateMaterialTo = 1;
    }
    ksSolved = pSolved = currentSequence = 0;
    // Two ways stay shut at first: onUpdate opens templeEnterZoom once the front door is fully
    // open, and tapSequence opens templeMidStartZoom once the stones were pressed in order.
    setUsable({templeMidStartZoom, templeEnterZoom}, false);

    bLaserRotations = {b1, b2, b3, b4};
    rLaserRotations = {r1, r2};
    // The rotators start a quarter, a half or three quarters off, never on the beam's way. The game's own generator
    // draws them, so that a run from one seed builds the same temple.
    for (const ElementList* rotators : {&bLaserRotations, &rLaserRotations})
        for (Element* rotator : *rotators) {
            CameraControls::setElementAxis(rotator, {0, 0, 1}, RepeatMode::Repeat);
            // The first and last stops are left out of the draw. With five stops, below(3) gives 0
            // to 2, and adding one gives stop 1, 2 or 3.
            const int stop = Random::shared().below(int(hotspots4.size()) - 2) + 1;
            stateSet(rotator, hotspots4[std::size_t(stop)].position, true);
        }
    // The order of the beams matters: setLasers takes the next to last one in each list as the
    // beam that reaches the target, with its miss after it.
    bLasers = {laserB1, laserB2, laserB2Miss, laserB3, laserB3Miss, laserB4, laserB4Miss, laserB5, laserB5Miss};
    rLasers = {laserR1, laserR2, laserR2Miss, laserR3, laserR3Miss};
    setHighlight({targetBActive, targetRActive, targetNoteActive}, -1);
    // The beams are worked out once here from the drawn stops; later this happens only when a
    // rotator comes to rest.
    setLasers();

    setCameraType({camStep1, camStep2, camStep3}, CameraType::LookX50);
    setCameraType({camLaserRight, camTempleMiddleStart, camTempleEnter}, CameraType::LookX100);
    setCameraType({camLaserMid, camTempleEnter2}, CameraType::LookX200);
    camButtonsPuzzle->cameraType = CameraType::LookX360;

    // All three timers start out idle.
    dEndGate = dActivateSequenceButtons = dResetSequence = -1;
    secretLaserShootingTime = 0;
    // The third note can be taken only after the beam has rested long enough on the note's target,
    // see watchNoteTarget.
    note3->usable = false;

    portalEnding = PortalEnding::valley(portal, portalEnergy, placeKey, chestKey, camThroughPortal, Items::Key,
                                        "PortalParticlesLevel17");
    portalEnding.init();
    initSounds();

    const SceneObject* sand = SceneObject::find("PParticlesSand");
    // The sand may be absent from the scene; the pointer is then null, and solveBoard checks it
    // again before playing.
    pParticlesSand = sand ? sand->get<ParticleSystem>() : nullptr;
    if (pParticlesSand) pParticlesSand->stop();

    initFootsteps(zooms, {
                             {nullptr, camMain, AudioLib::sandRun},
                             {camMain, camChessPuzzle1, AudioLib::sandRun},
                             {camMain, camChessPuzzle2, AudioLib::sandRun},
                             {camMain, camFrontSteps, AudioLib::sandStoneRun},
                             {camFrontSteps, camChessPuzzle3, AudioLib::stoneRun},
                             {camFrontSteps, camChessPuzzle4, AudioLib::stoneRun},
                             {camFrontSteps, camTempleEnter, AudioLib::stoneRun},
                             {camTempleEnter, camPuzzle1, AudioLib::stoneWalk},
                             {camTempleEnter, camPuzzle2, AudioLib::stoneWalk},
                             {camTempleEnter, camPuzzle3, AudioLib::stoneRun},
                             {camTempleEnter, camPuzzle5, AudioLib::stoneRun},
                             {camTempleEnter, camButtonsPuzzle, AudioLib::stoneWalk},
                             {camButtonsPuzzle, camTempleMiddleStart, AudioLib::stoneWalk},
                             {camTempleMiddleStart, camStep1, AudioLib::stoneWalk},
                             {camStep1, camStep2, AudioLib::stoneWalk},
                             {camStep2, camStep3, AudioLib::stoneWalk},
                             {camStep3, camStep4, AudioLib::stoneWalk},
                             {camStep4, camTempleEnter2, AudioLib::stoneWalk},
                             {camTempleEnter2, camLaserLeft, AudioLib::stoneRun},
                             {camTempleEnter2, camLaserRight, AudioLib::stoneRun},
                             {camTempleEnter2, camLaserMid, AudioLib::stoneRun},
                             {camLaserRight, camLaserMid, AudioLib::stoneRun},
                             {camLaserMid, camEnd, AudioLib::stoneWalk},
                         });
    CameraControls::pushCamera(camMain);
}

// Every row needs one active and one inactive light, because doPuzzle indexes both lists by row
// and startPuzzle takes the first of each without a check.
void Level17::initTimedBoards() {
    p1 = {{p1r1b1}, {p1r2b1}, {p1r3b1}};
    p1Active = {p1a1, p1a2, p1a3};
    p1Inactive = {p1i1, p1i2, p1i3};
    p2 = {{p2r1b1, p2r1b2}, {p2r2b1, p2r2b2}};
    p2Active = {p2a1, p2a2};
    p2Inactive = {p2i1, p2i2};
    p3 = {{p3r1b1, p3r1b2, p3r1b3}, {p3r2b1, p3r2b2, p3r2b3}, {p3r3b1, p3r3b2, p3r3b3}};
    p3Active = {p3a1, p3a2, p3a3};
    p3Inactive = {p3i1, p3i2, p3i3};
    p5 = {{p5r1b1, p5r1b2, p5r1b3}, {p5r2b1, p5r2b2, p5r2b3}, {p5r3b1, p5r3b2, p5r3b3}, {p5r4b1, p5r4b2, p5r4b3}};
    p5Active = {p5a1, p5a2, p5a3, p5a4};
    p5Inactive = {p5i1, p5i2, p5i3, p5i4};
    const std::array<TimedBoard, 4> all = timedBoards();
    for (std::size_t b = 0; b < all.size(); ++b) {
        const TimedBoard& board = all[b];
        board.correct.clear();
        // rightButtons holds, for each board and row, the place of the right button within that
        // row, so correct ends up with exactly one button per row, in row order.
        for (std::size_t row = 0; row < board.rows.size(); ++row)
            board.correct.push_back(board.rows[row][std::size_t(rightButtons[b][row])]);
        board.time = -1;
        board.done.assign(board.correct.size(), false);
        setVisible(board.active, false);
        for (const ElementList& row : board.rows) setHighlight(row, 1);
    }
}

// Gathers the four boards' parts into arrays by board number, so that one loop can lay them all
// from their plans. The lists are passed by address, as lay fills the level's own members.
void Level17::initKnightBoards() {
    const std::array<Elements, 4> figures{k1oList, k2oList, k3oList, k4oList};
    const std::array<Elements, 4> glows{k1GlowList, k2GlowList, k3GlowList, k4GlowList};
    k1TargetElementsHints = k1TargetList;
    k2TargetElementsHints = k2TargetList;
    k3TargetElementsHints = k3TargetList;
    k4TargetElementsHints = k4TargetList;
    // The dim markers begin with the second target. The first two boards have three of them and
    // the last two have four.
    k1TargetElementsHintsInactive = {k1Target2Inactive, k1Target3Inactive, k1Target4Inactive};
    k2TargetElementsHintsInactive = {k2Target2Inactive, k2Target3Inactive, k2Target4Inactive};
    k3TargetElementsHintsInactive = {k3Target2Inactive, k3Target3Inactive, k3Target4Inactive, k3Target5Inactive};
    k4TargetElementsHintsInactive = {k4Target2Inactive, k4Target3Inactive, k4Target4Inactive, k4Target5Inactive};
    std::array<ElementList*, 4> squares{&k1Elements, &k2Elements, &k3Elements, &k4Elements};
    std::array<ElementList*, 4> lights{&k1GlowElements, &k2GlowElements, &k3GlowElements, &k4GlowElements};
    std::array<ElementList*, 4> targets{&k1TargetElements, &k2TargetElements, &k3TargetElements, &k4TargetElements};
    std::array<Element**, 4> current{&k1CurrentElement, &k2CurrentElement, &k3CurrentElement, &k4CurrentElement};
    for (std::size_t b = 0; b < 4; ++b)
        knights::lay(boardPlans[b], figures[b], glows[b], *squares[b], *lights[b], *targets[b], *current[b]);
    // The boards' lists are spans of the lists above, so they are taken once those are made.
    for (const KnightBoard& board : boards()) {
        // The dim markers of the later targets show from the start.
        setVisible(board.barring, true);
        // The board is started only after its squares, glows and targets are laid.
        board.start();
    }
}

void Level17::initSounds() {
    // A board's list can have null entries, so each figure is checked before it gets a sound.
    for (const ElementList* figures : {&k1Elements, &k2Elements, &k3Elements, &k4Elements})
        for (Element* figure : *figures)
            if (figure) figure->soundActivate = Sound(AudioLib::stoneClickShort);
    // The glows of one move click a few tenths of a second apart.
    for (const ElementList* glows : {&k1GlowElements, &k2GlowElements, &k3GlowElements, &k4GlowElements})
        for (std::size_t i = 0; i < glows->size(); ++i) {
            Element* glow = (*glows)[i];
            if (!glow) continue;
            if (i % 6 == 0) glow->soundActivate = Sound::delayed(AudioLib::stoneClickShort, 0.1f, 0.2f);
            if (i % 6 == 3) glow->soundActivate = Sound::delayed(AudioLib::stoneClickShort, 0.25f, 0.35f);
        }
    for (Element* lid : {k2Lid, k3Lid, puzzleRot1_Lid, puzzleRot2_Lid, puzzleRot5_Lid})
        lid->soundSlide = looping(AudioLib::stoneCaseSlide, 50, 70, 0.6f);
    frontDoor->soundSlide = looping(AudioLib::hugeStoneSlide);
    for (Element* lever : {p1start, p2start, p3start, p5start}) lever->soundSlide = looping(AudioLib::stoneSlide, 0, 3);
    for (const TimedBoard& board : timedBoards()) {
        for (Element* light : board.active) light->soundActivate = Sound(AudioLib::lightSignalLong, 0.3f);
        for (const ElementList& row : board.rows)
            for (Element* button : row) button->soundActivate = Sound(AudioLib::stoneClick);
    }
    p3Lid->soundSlide = looping(AudioLib::stoneCaseSlide, 30, 55);
    p5Lid->soundSlide = looping(AudioLib::stoneCaseSlide, 50, 100, 0.6f);
    for (Element* button : sequenceButtons) button->soundActivate = Sound(AudioLib::stoneClick);
    for (Element* door : {door2Left, door2Right}) door->soundSlide = looping(AudioLib::hugeStoneSlide, 15, 40);
    for (Element* stone : {step1r3piece1, step1r2piece1, step2r1piece3, step2r3piece2, step3r3piece2, step3r2piece1,
                           step4r2piece1, step4r1piece1})
        stone->soundActivate = Sound(AudioLib::rocksSink, 0.7f);
    for (Element* rotator : {r1, r2, b1, b2, b3, b4}) rotator->soundSlide = looping(AudioLib::stoneSlide);
    for (Element* beam : {laserOriginB, laserOriginR, laserR2, laserR3Miss, laserR3, laserB2Miss, laserB2, laserB3,
                          laserB4, laserB4Miss, laserB5Miss, laserB5})
        beam->soundLoop = looping(AudioLib::laserLoop, 5, 15);
    doorLastLeft->soundSlide = looping(AudioLib::hugeStoneSlide);
    for (Element* target : {targetRActive, targetBActive}) target->soundActivate = Sound(AudioLib::laserDetect);
    noteRock->soundActivate = Sound(AudioLib::stoneDrop2, 0.8f);
    targetNoteActive->soundActivate = Sound(AudioLib::laserDetect, false, 50, 130);
    flap->soundSlide = looping(AudioLib::stoneCaseSlide);
}

// Drags

void Level17::onDrag(InteractionEventType type) {
    // Every lever is offered the drag, whichever board is in view; only the start below is tied to
    // the board's camera.
    for (const TimedBoard& board : timedBoards()) dragHandle(type, board.lever, {0, LeverGain});
    if (type != InteractionEventType::DragEnd) return;
    // A lever let go past three quarters starts its board, once the board's cover is off.
    for (const TimedBoard& board : timedBoards()) {
        if (currentCamera() != board.camera || !board.lever->focused) continue;
        // The lever must be past the mark, not just on it, and a board without a cover needs no
        // more. A lever that falls short is left alone here, and onUpdate brings it back to 0 once
        // it is let go.
        if (board.lever->current <= LeverStartsAbove || (board.cover && !wasStamped(board.cover))) continue;
        startPuzzle(board);
    }
}

// Lights the first row, clears the flags of an earlier run and sets the clock to 0, which makes
// onUpdate call doPuzzle for this board.
void Level17::startPuzzle(const TimedBoard& board) {
    setVisible(board.active, false);
    setVisible(board.inactive, true);
    board.active[0]->visible = true;
    board.inactive[0]->visible = false;
    stampNow(board.lever, 1);
    // While the board runs its lever is not usable, which also keeps onUpdate from drawing it back
    // to 0. doPuzzle gives it back when the clock runs out.
    board.lever->usable = false;
    board.done.assign(board.done.size(), false);
    board.time = 0;
}

// Taps

bool Level17::wayIsOpen() {
    // Only the zoom into the last room is held back; its door is stamped some time after both beam
    // targets are lit.
    if (endLastRoomZoom->focused) return wasStamped(doorLastLeft);
    return true;
}

// Handles a tap in order, and a tap on a knight board still under its lid ends the handling, so
// neither the rotators nor the portal see it.
void Level17::onTap() {
    if (noteRock->focused) stampNow(noteRock);
    if (wayIsOpen()) followZooms(zooms);
    // The exchange gives the old value and sets the flag in one step, so the quest is solved at
    // the first tap only.
    if (templeEnter2Zoom->focused && !std::exchange(solvedCrossTheBridge, true)) solveQuest(Quest::CrossTheBridge);

    // Two stones of each step sink under a foot; the third carries the view on.
    const std::array<std::pair<Element*, ElementList*>, 8> sinking{{
        {step1r2Area, &step1r2pieceList},
        {step1r3Area, &step1r3pieceList},
        {step2r1Area, &step2r1pieceList},
        {step2r3Area, &step2r3pieceList},
        {step3r2Area, &step3r2pieceList},
        {step3r3Area, &step3r3pieceList},
        {step4r1Area, &step4r1pieceList},
        {step4r2Area, &step4r2pieceList},
    }};
    for (const auto& [area, stones] : sinking) {
        if (!area->focused) continue;
        stampAll(*stones);
        // This area is hidden once its stones have sunk.
        if (area == step2r1Area) area->visible = false;
    }
    // The key closes its quest once it is in hand: with a full bag it stays on its stone.
    pickUp(item_chestKeyPickup, Items::Key, Quest::GetKey);

    tapSequence();
    if (!tapKnightBoards()) return;
    for (Element* rotator : bLaserRotations) turnSteps::tap(rotator, hotspots4);
    for (Element* rotator : rLaserRotations) turnSteps::tap(rotator, hotspots4);
    portalEnding.enterIfTapped();
    portalEnding.placeKey(Quest::UseKey);
}

// The stones must be pressed in the order of the list, and currentSequence is the place of the
// next one. After the first two it is 2, so pressing the fourth, place 3, does not match and
// resets the row, while the third moves it on to 3.
void Level17::tapSequence() {
    const int pressed = Elements(sequenceButtons).focusedIndex();
    if (pressed < 0) return;
    Element* button = sequenceButtons[std::size_t(pressed)];
    if (pressed == currentSequence) {
        currentSequence = pressed + 1;
        // A stone first raised is held at a quarter and does not move under the press; once the row has been reset,
        // a press takes it all the way.
        stampNow(button, 1);
        if (currentSequence == int(sequenceButtons.size())) {
            reward({.camera = camActionTempleEnterDoor, .duration = 2});
            stampAll({door2Left, door2Right}, 1, 1);
            // The way on opens together with the doors; it was shut in init.
            templeMidStartZoom->usable = true;
            solveQuest(Quest::SolveSequence);
        }
        return;
    }
    // After a wrong stone the whole row goes in and takes no presses until onUpdate, half a second
    // later, raises it again and sets currentSequence back to 0.
    stampTimer(dResetSequence);
    for (Element* stone : sequenceButtons) {
        stampNow(stone, 1);
        stone->usable = false;
    }
}

/// False when the view is on a board still under its lid, which takes the whole tap.
bool Level17::tapKnightBoards() {
    // The cameras must stand in the same order as boards(), as the place found here is used for
    // both.
    const std::array<Element*, 4> cameras = boardCameras();
    const auto at = std::ranges::find(cameras, currentCamera());
    if (at == cameras.end()) return true;
    const std::size_t b = std::size_t(at - cameras.begin());
    // Boards 0 and 3 are open from the start. Solving board 0 opens the lid of board 1, and
    // solving board 3 opens that of board 2.
    if ((b == 1 && !wasStamped(k2Lid)) || (b == 2 && !wasStamped(k3Lid))) return false;
    if (boards()[b].tap()) solveBoard(b);
    return true;
}

void Level17::solveBoard(std::size_t board) {
    switch (board) {
    case 0:
        reward({.door = k2Lid,
                .doorDelay = 0.75f,
                .camera = camActionChessPuzzle1,
                .duration = 2.5f,
                .delay = 0.25f,
                .quest = Quest::SolveKnight1});
        break;
    case 3:
        reward({.door = k3Lid,
                .doorDelay = 0.74f,
                .camera = camActionChessPuzzle2,
                .duration = 2.5f,
                .delay = 0.25f,
                .quest = Quest::SolveKnight4});
        break;
    // Boards 1 and 2 come here in either order. ksSolved counts them, and onUpdate moves the front
    // door to half that number: 0.5 after one, 1 after both.
    default:
        // The second of the two boards beside the door opens it the rest of the way; the first sets the sand running.
        if (++ksSolved == 1 && pParticlesSand) pParticlesSand->play();
        reward({.camera = board == 1 ? camActionChessPuzzle4 : camActionChessPuzzle3, .duration = 2, .delay = 0.25f});
        solveQuest(board == 1 ? Quest::SolveKnight2 : Quest::SolveKnight3);
        break;
    }
}

// Frames

bool Level17::doPuzzle(const TimedBoard& board) {
    board.time += Time::delta() / SecondsPerRow;
    // The whole part of the clock is the live row: at 1.4 the second row is lit, whatever the
    // number of buttons in it.
    const int live = int(board.time);
    for (int i = 0; i < int(board.rows.size()); ++i) {
        const std::size_t row = std::size_t(i);
        if (i == live) {
            const ElementList& buttons = board.rows[row];
            for (Element* button : buttons) {
                // Once one button of the row is pressed in, the others no longer count, so a wrong
                // press cannot be mended within the same run.
                const bool taken =
                    std::ranges::any_of(buttons, [](const Element* b) { return b->current > PressedAbove; });
                if (!button->focused || taken) continue;
                stampNow(button, 1);
                // A wrong button is pressed in like the right one but leaves the row not done, so
                // the run fails only when the clock ends.
                board.done[row] = std::ranges::find(board.correct, button) != board.correct.end();
            }
            board.active[row]->visible = true;
            board.inactive[row]->visible = false;
        } else {
            board.active[row]->visible = false;
            board.inactive[row]->visible = true;
        }
    }
    if (board.time <= float(board.rows.size())) return false;
    // The lever goes back and can be used again before the result is known; solveTimedBoard locks
    // it when the board was solved.
    stampNow(board.lever, -1);
    board.lever->usable = true;
    board.time = -1;
    if (std::ranges::all_of(board.done, [](bool done) { return done; })) return true;
    // After a failed run the buttons that went in come out again, ready for the next try. After a
    // solved one they stay in.
    for (const ElementList& row : board.rows)
        for (Element* button : row)
            if (button->current > PressedAbove) stampNow(button, -1);
    return false;
}

// The first two boards can be solved in either order, and the second of them opens the third. The
// third uncovers the fourth, and the fourth starts the timer that raises the sequence stones.
void Level17::solveTimedBoard(std::size_t board) {
    const TimedBoard solved = timedBoards()[board];
    solved.lever->usable = false;
    if (board < 2) {
        stampNow(board == 0 ? puzzleRot1_Lid : puzzleRot2_Lid);
        // Counted before the comparison, so the hard boards open on the second solved board,
        // whichever it is.
        if (++pSolved == 2) enableHardPuzzles();
        solveQuest(board == 0 ? Quest::SolveTimer1 : Quest::SolveTimer2);
    } else if (board == 2) {
        stampNow(puzzleRot3_Lid);
        reward({.camera = camActionPuzzle5, .duration = 2, .delay = 0.5f, .quest = Quest::SolveTime3});
        stampNow(p5Lid, 1, 0.75f);
    } else {
        reward({.door = puzzleRot5_Lid, .camera = camActionButtonsPuzzle, .duration = 2, .delay = 0.5f});
        stampTimer(dActivateSequenceButtons);
        solveQuest(Quest::SolveTimer5);
    }
}

void Level17::enableHardPuzzles() {
    // The solved board is still in view, since its clock runs only there, so the camera tells from
    // which of the two places the lid is shown.
    if (currentCamera() == camPuzzle1) reward({.camera = camActionPuzzle3Near, .duration = 2});
    if (currentCamera() == camPuzzle2) reward({.camera = camActionPuzzle3Far, .duration = 2});
    stampNow(p3Lid, 1, 1.5f);
}

// Builds each chain of beams anew: all are hidden, the first is lit, and each link then lights the
// next beam, or the one that goes aside, according to its rotator's stop.
void Level17::setLasers() {
    const auto chain = [](Element* first, const ElementList& beams, std::size_t links, Element* target,
                          Element* actionCamera, bool& solved, QuestName quest) {
        setVisible(beams, false);
        first->visible = true;
        // Both chains share the table beamLinks: links 0 to 3 belong to the chain from laserB1,
        // and links 4 and 5 to the one from laserR1.
        const std::size_t from = first == laserB1 ? 0 : 4;
        for (std::size_t i = from; i < from + links; ++i) {
            const BeamLink& link = beamLinks[i];
            // A link whose incoming beam is dark lights nothing, so a rotator turned wrongly
            // darkens all that follows it. This needs the links to stand in the order of the
            // beam's path.
            if (!link.before->visible) continue;
            // The values are compared exactly, so a link's values must equal stops a rotator comes
            // to rest on. A rotator still between stops lights neither beam.
            if (link.rotator->current == link.onValue) link.on->visible = true;
            if (link.rotator->current == link.asideValue) link.aside->visible = true;
        }
        // Of the nine beams in bLasers this is place 7, laserB5, and of the five in rLasers place
        // 3, laserR3. The rest runs only if stampNow reports that it stamped the target.
        if (!beams[beams.size() - 2]->visible || !stampNow(target, 1)) return;
        reward({.camera = actionCamera, .duration = 2});
        // Whichever target is lit second finds both stamped and starts the timer for the last
        // doors.
        if (wasStamped(targetBActive) && wasStamped(targetRActive)) stampTimer(dEndGate);
        if (!std::exchange(solved, true)) solveQuest(quest);
    };
    // A chain whose first rotator is not usable is passed over, and its beams stay as they are.
    if (b1->usable) chain(laserB1, bLasers, 4, targetBActive, camActionTargetB, solvedBLasers, Quest::SolveBLasers);
    if (r1->usable) chain(laserR1, rLasers, 2, targetRActive, camActionTargetR, solvedRLasers, Quest::SolveRLasers);
}

void Level17::turnRotators() {
    const float step = Time::delta();
    for (const ElementList* rotators : {&rLaserRotations, &bLaserRotations})
        for (Element* rotator : *rotators) {
            // A rotator at rest is skipped, so the beams are worked out once on its arrival and
            // not in every frame.
            if (rotator->current == rotator->target) continue;
            turnSteps::move(rotator, step);
            if (rotator->current == rotator->target) setLasers();
        }
}

void Level17::settleSequence() {
    const float step = Time::delta() * 0.3f;
    for (std::size_t i = 0; i < sequenceButtons.size(); ++i) {
        // Taken by reference, so that clearing it below clears the level's own entry. A null entry
        // means the stone has nowhere to go and is left alone.
        const Hotspot*& stop = sequenceButtonsTargetHotspots[i];
        if (!stop) continue;
        moveTowardsHotspot(sequenceButtons[i], stop, step);
        if (sequenceButtons[i]->current == stop->position) stop = nullptr;
    }
}

// Measures how long laserB3Miss stays lit without a break. When it goes dark the time falls back
// to 0, so separate short spells do not add up.
void Level17::watchNoteTarget() {
    if (!laserB3Miss->visible) {
        if (secretLaserShootingTime != 0) stampNow(targetNoteActive, -1);
        secretLaserShootingTime = 0;
        return;
    }
    // Zero marks the first frame of a spell, so this check must come before the time is added.
    if (secretLaserShootingTime == 0) stampNow(targetNoteActive, 0.1f);
    secretLaserShootingTime += Time::delta();
    // The time keeps growing past the limit, so stampOnce is what keeps the reward from being
    // given in each later frame.
    if (secretLaserShootingTime >= SecretSeconds && stampOnce(flap, 1, 0.5f)) {
        reward({.camera = camChessPuzzle2, .duration = 2, .delay = 0.25f, .opens = {note3}});
    }
}

void Level17::onUpdate() {
    settleSequence();
    const std::array<TimedBoard, 4> all = timedBoards();
    for (std::size_t b = 0; b < all.size(); ++b)
        if (currentCamera() == all[b].camera && all[b].time > -1 && doPuzzle(all[b])) solveTimedBoard(b);
    turnRotators();
    if (timerActive(dEndGate) && waitForTimer(dEndGate, 2.5f, true)) {
        // Stamping the left door is also what wayIsOpen waits for before it lets the view into the
        // last room.
        stampAll({doorLastRight, doorLastLeft}, 1, 0.75f);
        reward({.camera = camActionLaserMidDoor, .duration = 2});
    }
    if (timerActive(dResetSequence) && waitForTimer(dResetSequence, 0.5f, true)) {
        currentSequence = 0;
        for (std::size_t i = 0; i < sequenceButtons.size(); ++i) {
            Element* stone = sequenceButtons[i];
            // The lower bound is raised, so the stone comes back only to its raised height, and
            // the upper bound is 1, so the next press can take it all the way in.
            boundsSet(stone, SequenceRaised, 1);
            stampNow(stone, -1);
            // settleSequence moves the stone to this stop over the following frames and then
            // clears the entry.
            sequenceButtonsTargetHotspots[i] = &hotspots5[1];
            stone->usable = true;
        }
    }
    if (timerActive(dActivateSequenceButtons) && waitForTimer(dActivateSequenceButtons, 0.75f, true))
        for (Element* stone : sequenceButtons) {
            // With its upper bound at the raised height, the stone comes up and stops there.
            stone->max = SequenceRaised;
            stampNow(stone, SequenceRaised);
            stone->usable = true;
        }
    // The front door opens half way for each of the two boards beside it.
    stateTowards(frontDoor, float(ksSolved) * 0.5f, 0.25f, true, false);
    // The way into the temple opens only when the door stands fully open, and the second test
    // keeps this from being done again.
    if (frontDoor->current == 1 && !templeEnterZoom->usable) templeEnterZoom->usable = true;
    // A lever neither held nor running its board sinks back to 0, so a half drag has to be begun
    // again.
    for (const TimedBoard& board : all)
        if (!board.lever->focused && board.lever->usable) stateTowards(board.lever, 0, 1, true, false);
    watchNoteTarget();
    portalEnding.update();
}

void Level17::fields(SaveBlock& block) {
    for (const TimedBoard& board : timedBoards()) timedBoardFields(block, board);
    for (const KnightBoard& board : boards()) board.fields(block);
    for (const ElementList* list : {&sequenceButtons, &bLaserRotations, &rLaserRotations, &bLasers, &rLasers})
        ownElementList(block, *list);
    // Both counters end at 2, one for each of the two boards they count. currentSequence may equal
    // the number of stones, which is its value once all were pressed in order.
    block.ranged(ksSolved, 0, 2);
    block.ranged(pSolved, 0, 2);
    block.ranged(currentSequence, 0, int(sequenceButtons.size()));
    for (float* stamp : {&dEndGate, &dActivateSequenceButtons, &dResetSequence}) timer(block, *stamp);
    block.field(secretLaserShootingTime);
    block.require(secretLaserShootingTime >= 0, "the beam rested on the note's target for a negative time");
    block.fields(solvedCrossTheBridge, solvedRLasers, solvedBLasers);
}

} // namespace tolvane
