#include "levels/episode4/131/Level131.h"

#include "core/SaveBlock.h"
#include "levels/common/Mechanics.h"

#include <algorithm>

namespace tolvane {
namespace {

using islands::Far, islands::Near;
/// Doors, rocks and the hatch are heard across the whole plateau.
constexpr float PlateauFar = 1000;
/// The falls under the separators are heard a little further than a machine.
constexpr float FallsFar = 150, FallsVolume = 0.05f;

/// A plate or a panel's button darkens while it is picked; a door's button glows as it goes down, and its line is
/// dark until it is lit.
constexpr float PickShade = -0.6f, PressGlow = 0.8f, LineShade = -0.8f;
/// A plate turns toward its new turn at three quarters of a turn a second.
constexpr float PlateTurnSpeed = 3;
/// A door's button goes down or comes up, and a line lights or goes dark, in a fifth of a second.
constexpr float PressSpeed = 5;

/// Headings of the walk along a maze's pipe.
enum Heading { Up, Right, Down, Left, Blocked };

/// The heading after passing a plate of this kind and these turns, for each heading with which the walk enters it.
Heading across(int kind, int turns, Heading heading) {
    if (kind == Level131::Straight) {
        const bool upright = turns % 2 == 0;
        if (upright) return heading == Up || heading == Down ? heading : Blocked;
        return heading == Right || heading == Left ? heading : Blocked;
    }
    if (kind != Level131::Bent) return Blocked;
    // A bent pipe joins two sides: with no turn the bottom and the right, each turn a quarter on, clockwise.
    static constexpr Heading table[4][4] = {
        {Right, Blocked, Blocked, Down},
        {Left, Down, Blocked, Blocked},
        {Blocked, Up, Left, Blocked},
        {Blocked, Blocked, Right, Up},
    };
    return table[turns & 3][heading];
}

} // namespace

const Level131::Maze Level131::mazes[4] = {
    {AplateList, APuzzleValues, APuzzleCurrent, APuzzleCurrentRot, 3, 2, 0, 1, -1, -1, {}, WaterSeparator0},
    {CplateList, CPuzzleValues, CPuzzleCurrent, CPuzzleCurrentRot, 4, 2, 0, 1, -1, -1, CTurningPlaces, WaterSeparator2},
    {EplateList, EPuzzleValues, EPuzzleCurrent, EPuzzleCurrentRot, 4, 3, 0, 2, -1, -1, ETurningPlaces, WaterSeparator4},
    {GplateList, GPuzzleValues, GPuzzleCurrent, GPuzzleCurrentRot, 6, 4, 1, 0, 2, 3, GTurningPlaces, Gframe},
};

const Level131::Lift Level131::lifts[3] = {
    {elevator0, BelevatorButtonList, BElevatorPuzzleValues, BElevatorPuzzleCorrect, BElevatorPuzzleCurrent,
     BElevatorCamSwap, camBlift, &camPlateau01, Quest::SolvePuzzleBElevator},
    {elevator1, DelevatorButtonList, DElevatorPuzzleValues, DElevatorPuzzleCorrect, DElevatorPuzzleCurrent,
     DElevatorCamSwap, camDlift, &camPlateau02, Quest::SolvePuzzleDElevator},
    {elevator2, FelevatorButtonList, FElevatorPuzzleValues, FElevatorPuzzleCorrect, FElevatorPuzzleCurrent,
     FElevatorCamSwap, camFlift, nullptr, Quest::SolvePuzzleFElevator},
};

const Level131::LineBoard Level131::boards[3] = {
    {BbuttonList, BlineList, BPuzzleLines, BPuzzleCorrect, BPuzzleCurrent, BPuzzleDirection, BPuzzleLastIndex, B,
     zoomBroom, Quest::SolvePuzzleB},
    {DbuttonList, DlineList, DPuzzleLines, DPuzzleCorrect, DPuzzleCurrent, DPuzzleDirection, DPuzzleLastIndex, D,
     zoomDroom, Quest::SolvePuzzleD},
    {FbuttonList, FlineList, FPuzzleLines, FPuzzleCorrect, FPuzzleCurrent, FPuzzleDirection, FPuzzleLastIndex, F,
     zoomFlever, Quest::SolvePuzzleF},
};

void Level131::init() {
    initLevel();
    initQuests(quests, quests);
    camMain->cameraType = CameraType::Fixed;
    camDdoor->cameraType = CameraType::LookX50;
    camPlateau01->cameraType = CameraType::LookX200;
    camPlateau02->cameraType = CameraType::LookX150;
    CameraControls::pushCamera(camMain);
    initItems(itemKinds);
    initState();
    ending.init();
    arrange();
    initSounds();
}

void Level131::initState() {
    ending = PortalEnding::islands(portal, portalEnergy, portalKeyTarget, portalKeyPlaced, camThroughPortal,
                                   Items::PortalKey);
    APuzzleCurrent = AStartPlaces;
    APuzzleCurrentRot = AStartTurns;
    CPuzzleCurrent = CStartPlaces;
    CPuzzleCurrentRot = CStartTurns;
    EPuzzleCurrent = EStartPlaces;
    EPuzzleCurrentRot = EStartTurns;
    GPuzzleCurrent = GStartPlaces;
    GPuzzleCurrentRot = GStartTurns;
    for (const Lift& lift : lifts)
        for (std::size_t button = 0; button < lift.places.size(); ++button) lift.places[button] = int(button);
    for (const LineBoard& board : boards) {
        std::ranges::fill(board.current, -1);
        std::ranges::fill(board.direction, 0);
        board.lastIndex = -1;
    }
    swap.reset();
    BElevatorCamSwap = DElevatorCamSwap = FElevatorCamSwap = false;
    hotspots1 = regularHotspots(1);
}

void Level131::arrange() {
    leverHandlePlaced->visible = false;
    portalKeyPickUp->usable = false;
    setUsable({zoomBdoor, zoomBroom, zoomDdoor, zoomDroom, zoomFdoor, zoomFlever, zoomG, zoomPortal}, false);

    // Place k of a maze is where its plate k stands in the scene, all taken before any plate moves; then each plate
    // goes to the place on which it starts. The plate without a pipe cannot be picked, and does not darken.
    for (const Maze& maze : mazes) {
        std::vector<Vec3> places;
        places.reserve(maze.plates.size());
        for (const Element* plate : maze.plates) places.push_back(plate->gameObject->position());
        for (std::size_t i = 0; i < maze.plates.size(); ++i) {
            maze.plates[i]->gameObject->setPosition(places[std::size_t(maze.places[i])]);
            if (maze.values[i] != -1) maze.plates[i]->animateMaterialTo = PickShade;
        }
    }
    for (const Lift& lift : lifts) setHighlight(lift.buttons, PickShade);
    for (const LineBoard& board : boards) {
        setHighlight(board.buttons, PressGlow);
        setHighlight(board.lines, LineShade);
    }

    setUsable({note2, note3, note2rockDebris}, false);
    note2rockHandle->dragPriority = true;
}

void Level131::initSounds() {
    for (const Maze& maze : mazes) setActivateSound(maze.plates, AudioLib::stoneClickShort);
    for (const Lift& lift : lifts) setActivateSound(lift.buttons, AudioLib::stoneClickShort);
    for (const LineBoard& board : boards) setActivateSound(board.buttons, AudioLib::stoneClick);
    leverHandlePlaced->soundSlide = loopingSound(AudioLib::rockSlide_07_T3, Near, Far, 0.3f);
    note2rockDebris->soundActivate = soundOnce(AudioLib::rockHit, Near, PlateauFar);
    for (Element* door : {B, D, F}) door->soundSlide = loopingSound(AudioLib::stoneSlide, Near, PlateauFar);
    for (Element* car : {elevator0, elevator1, elevator2})
        car->soundSlide = loopingSound(AudioLib::weirdMotor, Near, Far);
    for (Element* falls : {WaterSeparator0, WaterSeparator1, WaterSeparator2, WaterSeparator3, WaterSeparator4, C})
        falls->soundLoop = loopingSound(AudioLib::waterfallLoop, Near, FallsFar, FallsVolume);
    Gframe->soundSlide = loopingSound(AudioLib::stoneSlide, Near, PlateauFar);
    note2rockHandle->soundSlide = loopingSound(AudioLib::stoneSlide, Near, PlateauFar);
    NoteHatch->soundSlide = loopingSound(AudioLib::stoneSlide, Near, PlateauFar, 0.3f);

    using islands::leaves, islands::stone;
    initMovementSounds({
        leaves(nullptr, camMain),
        stone(camMain, camPlateau00),
        stone(camPlateau00, camA),
        stone(camPlateau00, camBdoor),
        leaves(camBdoor, camBroom),
        leaves(camBroom, camBlift),
        stone(camPlateau01, camC),
        stone(camPlateau01, camDdoor),
        stone(camDdoor, camDroom),
        stone(camDroom, camDlift),
        stone(camPlateau02, camE),
        stone(camPlateau02, camFdoor),
        stone(camFdoor, camFlever),
        stone(camFlever, camFlift),
        stone(camFlever, camG),
        stone(camFlift, camPortal),
        stone(camPortal, camThroughPortal),
    });
}

// Taps

void Level131::onTap() {
    followZooms(zooms);
    takeAndPlaceItems();
    tapPlatesAndButtons();
    for (const LineBoard& board : boards) pressLineButtons(board);
    if (note2rockDebris->focused) {
        stampNow(note2rockDebris, 2);
        note2rockDebris->usable = false;
        note2->usable = true;
    }
}

void Level131::takeAndPlaceItems() {
    pickUp(portalKeyPickUp, Items::PortalKey, Quest::SolvePuzzleG_GetPortalKey);
    if (pickUp(handlePickupCol, Items::Handle, Quest::GetHandle)) handlePickupCol->usable = false;
    ending.placeKey(Quest::PlacePortalKey);
    // The handle goes onto the lever where its stand is touched; the placed handle then takes the lever's drags.
    if (usingItem(Items::Handle) && handleFw->hit) {
        CameraControls::removeUsedItem();
        leverHandlePlaced->visible = true;
        solveQuest(Quest::PlaceHandle);
    }
}

bool Level131::atAnEnd(const Element* car) {
    return closeEnough(car->current, 0) || closeEnough(car->current, 1);
}

void Level131::tapPlatesAndButtons() {
    for (const Maze& maze : mazes)
        swap.tap(maze.plates, maze.places,
                 {.mayPick = [&maze](int plate) { return maze.values[std::size_t(plate)] != -1; }});
    // A panel's buttons stay where they are while their lift travels.
    for (const Lift& lift : lifts)
        if (atAnEnd(lift.car)) swap.tap(lift.buttons, lift.places);
}

// A press continues the path being drawn, or begins one at either of its ends; any other press clears the board.
void Level131::pressLineButtons(const LineBoard& board) {
    const int pressed = Elements(board.buttons).focusedIndex();
    if (pressed < 0) return;
    int& last = board.lastIndex;
    stampNow(board.buttons[std::size_t(pressed)], PressSpeed);
    if (last != -1) stampNow(board.buttons[std::size_t(last)], -PressSpeed);
    for (std::size_t line = 0; line < board.lineEnds.size(); ++line) {
        const LineEnd& ends = board.lineEnds[line];
        if ((ends[0] == pressed && ends[1] == last) || (ends[0] == last && ends[1] == pressed))
            stampNow(board.lines[line], PressSpeed);
    }

    bool matched = false, completed = false;
    for (std::size_t j = 0; j < board.paths.size(); ++j) {
        const std::vector<int>& path = board.paths[j];
        const int n = int(path.size());
        int& head = board.current[j];
        int& direction = board.direction[j];
        if (last == -1 && head == -1 && direction == 0) {
            if (pressed == path.front()) {
                direction = 1;
                head = 0;
                matched = true;
            } else if (pressed == path.back()) {
                direction = -1;
                head = n - 1;
                matched = true;
            }
            continue;
        }
        if (head == -1 || last != path[std::size_t(head)]) continue;
        const int next = head + direction;
        if (next < 0 || next >= n || pressed != path[std::size_t(next)]) continue;
        matched = true;
        if (next != 0 && next != n - 1) {
            head = next;
        } else {
            // A finished path leaves no button down: the next path begins afresh.
            stampNow(board.buttons[std::size_t(pressed)], -PressSpeed);
            head = -1;
            completed = true;
        }
    }
    last = completed ? -1 : pressed;
    if (!matched) clearBoard(board);

    bool allDrawn = true;
    for (std::size_t j = 0; j < board.paths.size(); ++j) allDrawn = allDrawn && isComplete(board, int(j));
    if (allDrawn && !wasStamped(board.door)) {
        stampNow(board.door, 1, 0.5f);
        board.opens->usable = true;
        solveQuest(board.quest);
    }
}

void Level131::clearBoard(const LineBoard& board) {
    board.lastIndex = -1;
    std::ranges::fill(board.direction, 0);
    std::ranges::fill(board.current, -1);
    stampAll(board.lines, -PressSpeed);
    stampAll(board.buttons, -PressSpeed);
}

// Drags

void Level131::onDrag(InteractionEventType type) {
    dragLever(type);
    dragRock(type);
}

void Level131::dragLever(InteractionEventType type) {
    if (leverHandlePlaced->focused && leverHandlePlaced->visible)
        stateOffset(leverHandlePlaced, CameraControls::difference.x * DragGain, type == InteractionEventType::DragEnd);
}

// Once pulled nearly all the way the rock is left alone until it is let go.
void Level131::dragRock(InteractionEventType type) {
    if (note2rockHandle->focused && note2rockHandle->current < 0.9f)
        stateOffset(note2rockHandle, CameraControls::difference.y * DragGain, type == InteractionEventType::DragEnd);
}

// Frames

void Level131::onUpdate() {
    ending.update();
    if (portal->focused) ending.leave();
    swap.update();
    updateMazes();
    for (LiftName which : {LiftB, LiftD, LiftF}) {
        if (!swap.isExchanging()) rideLift(which);
        bringHome(which);
    }
    updateLever();
    updateRock();
    openNoteHatch();
}

void Level131::turnArrivals(Element* picked, Element* partner) {
    for (const Maze& maze : {mazes[MazeC], mazes[MazeE], mazes[MazeG]}) {
        if (Elements(maze.plates).indexOf(picked) < 0) continue;
        for (const Element* arrived : {picked, partner}) {
            const int plate = Elements(maze.plates).indexOf(arrived);
            if (plate < 0) continue;
            if (std::ranges::find(maze.turningPlaces, maze.places[std::size_t(plate)]) == maze.turningPlaces.end())
                continue;
            int& turns = maze.turns[std::size_t(plate)];
            turns = (turns + 1) % 4;
        }
        return;
    }
}

Vec3 Level131::restTurn(MazeName maze, int plate) {
    return restTurn(maze, mazes[maze].values[std::size_t(plate)], mazes[maze].turns[std::size_t(plate)]);
}

Vec3 Level131::restTurn(MazeName maze, int kind, int turns) {
    const float t = float(turns);
    switch (maze) {
    case MazeA: return {0, -90 * t, -90};
    case MazeC: return {0, 180 - 90 * t, 0};
    case MazeE: return kind == Straight ? Vec3{0, 90 - 90 * t, -90} : Vec3{0, -90 * t, -90};
    case MazeG: return {90 * t - 90, 180, 0};
    }
    return {};
}

bool Level131::IsMazeSolved(std::span<const int> squarePuzzleCurrent, std::span<const int> squareValues,
                            std::span<const int> squareRotations, int rowsNum, int colsNum, int startColumnIndex,
                            int exitColumnIndex) {
    if (rowsNum == 0) return startColumnIndex == exitColumnIndex;
    if (startColumnIndex == colsNum || startColumnIndex == -1) return false;
    int row = rowsNum - 1, column = startColumnIndex;
    Heading heading = Up;
    // Every plate joins two sides, so the walk meets each place at most once.
    for (int steps = 0; steps <= rowsNum * colsNum; ++steps) {
        const int plate = PieceSwap::pieceOn(squarePuzzleCurrent, row * colsNum + column);
        if (plate < 0) return false;
        heading = across(squareValues[std::size_t(plate)], squareRotations[std::size_t(plate)], heading);
        switch (heading) {
        case Up: --row; break;
        case Down: ++row; break;
        case Right: ++column; break;
        case Left: --column; break;
        case Blocked: return false;
        }
        if (row == -1) return column == exitColumnIndex;
        if (column == colsNum || column == -1 || row == rowsNum) return false;
    }
    return false;
}

bool Level131::isSolved(const Maze& maze) {
    const auto walks = [&](int entry, int exit) {
        return IsMazeSolved(maze.places, maze.values, maze.turns, maze.rows, maze.columns, entry, exit);
    };
    return walks(maze.entry, maze.exit) && (maze.entry2 < 0 || walks(maze.entry2, maze.exit2));
}

// The maze's test reads the places and turns that the logic keeps, not where the plates are seen: the water runs once
// the last exchange has ended, while the plates may still be turning.
void Level131::updateMazes() {
    for (MazeName which : {MazeA, MazeC, MazeE, MazeG}) {
        const Maze& maze = mazes[which];
        for (std::size_t i = 0; i < maze.plates.size(); ++i)
            moveTowardsLocalRotation(maze.plates[i], restTurn(which, int(i)), PlateTurnSpeed);
        if (wasStamped(maze.solvedMark) || swap.isExchanging() || !isSolved(maze)) continue;
        switch (which) {
        case MazeA:
            CameraControls::showActionCamera(camAcinematic, 1.5f, 0.5f, 0.5f);
            stampAll({WaterSeparator0, WaterfallAnimatedDoor0, WaterfallAnimatedDoor1}, 1, 1);
            zoomBdoor->usable = true;
            solveQuest(Quest::SolvePuzzleA);
            break;
        case MazeC:
            CameraControls::showActionCamera(camCcinematic, 1.5f, 0.5f, 0.5f);
            stampAll({WaterSeparator2, WaterfallAnimatedDoor2, WaterfallAnimatedDoor3}, 1, 1);
            zoomDdoor->usable = true;
            solveQuest(Quest::SolvePuzzleC);
            break;
        case MazeE:
            CameraControls::showActionCamera(camEcinematic, 1.5f, 0.5f, 0.5f);
            stampAll({WaterSeparator4, WaterfallAnimatedDoor4, WaterfallAnimatedDoor5}, 1, 1);
            zoomFdoor->usable = true;
            solveQuest(Quest::SolvePuzzleE);
            break;
        case MazeG:
            stampNow(Gframe, 1, 0.5f);
            portalKeyPickUp->usable = true;
            break;
        }
    }
}

bool Level131::showsNumbers(const Lift& lift, std::span<const int> wanted) {
    for (std::size_t place = 0; place < lift.places.size(); ++place) {
        const int button = PieceSwap::pieceOn(lift.places, int(place));
        if (button < 0 || wanted[place] == -1) continue;
        if (lift.values[std::size_t(button)] != wanted[place]) return false;
    }
    return true;
}

// The right numbers send a lift resting below up; broken at the top, they bring it down again. The first two lifts
// show the plateau that they reach as they arrive; the third leaves the player standing in it. A lift carries the
// player, so the way back cannot leave it while it travels: it is shut from the lift's own view as the lift sets off,
// and opened again once the lift is home.
void Level131::rideLift(LiftName which) {
    const Lift& lift = lifts[which];
    if (which == LiftF && CameraControls::getCurrentCamera() != camFlift) return;
    Element* car = lift.car;
    const bool atBottom = closeEnough(car->current, 0), atTop = closeEnough(car->current, 1);
    if (showsNumbers(lift, lift.code)) {
        if (atBottom) {
            stampNow(car, 1);
            lift.arriving = true;
            CameraControls::limitCameraStackFromHere();
            if (which == LiftF) zoomPortal->usable = true;
            solveQuest(lift.quest);
        } else if (atTop && lift.arriving) {
            if (lift.top) CameraControls::pushCamera(*lift.top);
            CameraControls::limitCameraStackFromHere();
            lift.arriving = false;
        }
    } else if (atTop) {
        stampNow(car, -1);
        if (which == LiftF)
            zoomPortal->usable = false;
        else
            CameraControls::pushCamera(lift.inside, nullptr, 1, false, true);
        CameraControls::limitCameraStackFromHere();
    }
}

// Home again, a lift that brought the player down lets the way back go as far as the plateau that it left: all the
// way for the first, three views back for the others, to the plateau below. The lever's rides carry no one.
void Level131::bringHome(LiftName which) {
    const Lift& lift = lifts[which];
    Element* car = lift.car;
    if (!wasStamped(car) || car->direction >= 0 || !isAtStart(car)) return;
    unstamp(car);
    if (CameraControls::getCurrentCamera() != lift.inside) return;
    if (which == LiftB)
        CameraControls::unlockCameraStackLimit();
    else
        CameraControls::limitCameraStackFromHere(3);
}

// Let go, the lever settles at either end; set over, it sends the third lift, and the maze it carries, up or down.
void Level131::updateLever() {
    if (leverHandlePlaced->focused) return;
    moveTowardsHotspot(leverHandlePlaced, pickHotspot(leverHandlePlaced, hotspots1), LevelTime::deltaTime * 0.5f);
    if (CameraControls::getCurrentCamera() != camFlever) return;
    const float lever = leverHandlePlaced->current;
    if (lever > 0.5f && closeEnough(elevator2->current, 0)) {
        stampNow(elevator2, 1);
        zoomFlift->usable = false;
        zoomG->usable = true;
        CameraControls::showActionCamera(camFlever, 1, 0, 0.5f);
    } else if (lever < 0.5f && closeEnough(elevator2->current, 1)) {
        stampNow(elevator2, -1);
        zoomFlift->usable = true;
        zoomG->usable = false;
        CameraControls::showActionCamera(camFlever, 1, 0, 0.5f);
    }
}

// Let go past half way, the rock rolls off and leaves its debris over the note; short of that it settles back.
void Level131::updateRock() {
    if (note2rockHandle->focused) return;
    moveTowardsHotspot(note2rockHandle, pickHotspot(note2rockHandle, hotspots1), LevelTime::deltaTime * 0.5f);
    if (note2rockHandle->current > 0.5f && note2rockHandle->usable) {
        stampNow(note2rockHandle, 1);
        note2rockHandle->usable = false;
        note2rockDebris->usable = true;
    }
}

// Another arrangement of the second lift's numbers opens the hatch over the third note, whatever the lift does.
void Level131::openNoteHatch() {
    if (wasStamped(NoteHatch) || !showsNumbers(lifts[LiftD], noteValuesCorrect)) return;
    stampNow(NoteHatch, 1);
    note3->usable = true;
}

// The save

void Level131::fields(SaveBlock& block) {
    swap.fields(block, {AplateList, CplateList, EplateList, GplateList, BelevatorButtonList, DelevatorButtonList,
                        FelevatorButtonList});
    for (const Maze& maze : mazes) {
        block.permutation(maze.places);
        block.ranged(maze.turns, 0, 3);
    }
    // The plate without a pipe never rises first.
    block.require(swap.swap1 != CplateList[7], "the plate without a pipe was picked");
    for (const Lift& lift : lifts) block.permutation(lift.places);
    block.fields(BElevatorCamSwap, DElevatorCamSwap, FElevatorCamSwap);
    for (const LineBoard& board : boards) {
        // A head lies on its path.
        std::size_t path = 0;
        block.array(board.current, [&](int& head) { block.optionalIndex(head, int(board.paths[path++].size())); });
        block.ranged(board.direction, -1, 1);
        block.optionalIndex(board.lastIndex, int(board.buttons.size()));
        int drawing = -1;
        for (std::size_t j = 0; j < board.paths.size(); ++j) {
            const int head = board.current[j], direction = board.direction[j];
            if (head == -1) continue;
            block.require(direction != 0, "a path drawn from neither end");
            const int n = int(board.paths[j].size());
            block.require(direction == 1 ? head < n - 1 : head > 0, "a path drawn to its end and not finished");
            block.require(drawing == -1, "two paths drawn at once");
            drawing = int(j);
        }
        const int atHead =
            drawing < 0 ? -1 : board.paths[std::size_t(drawing)][std::size_t(board.current[std::size_t(drawing)])];
        block.require(board.lastIndex == atHead, "the button pressed last is not where the path stands");
    }
    cameraLockField(block);
}

} // namespace tolvane
