/*
 * Runs a level of gardens around a library whose nine sliding plates decide where a walk leads.
 * Taps and drags change the tables and start the elements moving; each update then glides the
 * elements towards what the tables say and lets pressed buttons out again, which opens the way for
 * the next tap. Solved puzzles release items, and these open the door, complete the library panel
 * and the last panel, and lead to the portal. Saves hold no tables: `fields` settles the elements
 * before saving, and after loading the first update rebuilds the tables from them before anything
 * else moves.
 */
#include "levels/episode4/126/Level126.h"

#include "core/SaveBlock.h"
#include "levels/common/Gestures.h"
#include "levels/common/Sounds.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tolvane {
namespace {

using islands::Far, islands::Near;
/// The pillar's debris and the garden locks are heard from the far end of their gardens.
constexpr float AcrossTheGarden = 1000;
constexpr float ButtonGlowTo = 0.8f;

} // namespace

// `initState` assigns `ending` anew, so `ending.init` has to follow it. `arrange` comes after
// `initState` too, because it reads `squareValues` to tell which plates may be picked.
void Level126::init() {
    initLevel();
    initQuests(quests, quests);
    camMainHall->cameraType = CameraType::LookX100;
    setCameraType({camGarden1, camGardenA2}, CameraType::LookX50);
    CameraControls::pushCamera(camMain);
    initItems(itemKinds);
    initState();
    ending.init();
    initSounds();
    arrange();
}

void Level126::initState() {
    ending = PortalEnding::islands(portal, portalEnergy, portalKeyTarget, portalKeyPlaced, camThroughPortal,
                                   Items::PortalKey);
    // The garden's portal has a sparkle of its own.
    ending.effect = "PortalParticlesT4Level126";
    hotspots4 = regularHotspots(4);
    // The index is the plate and the value is its cell. `plateIn` gives the opposite direction.
    squarePuzzleCurrent = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    squareValues = squareValuesStart;
    squareRotations = {};
    swap.reset();
    // Clears a read-back that `fields` has asked for, so a load must set the flag after this has
    // run.
    readBackDue = false;
    pacmanPuzzleCurrent1 = pacmanPuzzleStart1;
    pacmanPuzzleCurrent2 = pacmanPuzzleStart2;
    pacmanPuzzleCurrent3 = pacmanPuzzleStart3;
    pacmanPuzzlePositionIndex1 = pacmanPuzzlePositionIndex2 = pacmanPuzzlePositionIndex3 = 0;
    for (int which = 0; which < 3; ++which) {
        // The puzzle is a const bundle of references, so these assignments write the level's own
        // fields for the puzzle.
        const RocketPuzzle puzzle = rocketPuzzle(which);
        puzzle.node = puzzle.startNode;
        puzzle.heading = puzzle.startHeading;
        puzzle.movesLeft = puzzle.moves;
        puzzle.turnsLeft = puzzle.turns;
    }
    // The cameras that a walk passes inside a plate's maze, by the end at which it enters and then
    // by plate: 0 for end A, 1 for end B, as `walkThePanel` defines them. A plate without a list
    // adds no stops to the walk.
    mazeCameras = {};
    mazeCameras[0][3] = {camViaLevelD1, camViaLevelD2, camViaLevelD3};
    mazeCameras[1][3] = {camViaLevelD4, camViaLevelD5, camViaLevelD6};
    mazeCameras[0][5] = {camViaLevelE3};
    mazeCameras[1][5] = {camViaLevelE6};
    mazeCameras[0][6] = {camViaLevelB1, camViaLevelB2, camViaLevelB3};
    mazeCameras[1][6] = {camViaLevelB4, camViaLevelB5, camViaLevelB6};
    mazeCameras[0][7] = {camViaLevelA1, camViaLevelA2, camViaLevelA3};
    mazeCameras[1][7] = {camViaLevelA4, camViaLevelA5, camViaLevelA6};
    mazeCameras[0][8] = {camViaLevelC1, camViaLevelC2, camViaLevelC3};
    mazeCameras[1][8] = {camViaLevelC4, camViaLevelC5, camViaLevelC6};
}

void Level126::arrange() {
    setVisible({DoorKeyPlaced, PuzzlePiecePlaced, LibraryPlate_Placed1, LibraryPlate_Placed2}, false);
    setUsable({portalKeyPickUp, LibraryPlatePickUp, LibraryPlate2PickUp, MainHallZoom}, false);

    // Plate p stands in cell p at the start, and its maze with it.
    for (std::size_t p = 0; p < 9; ++p) {
        // These homes must be taken before any plate or maze moves. `rebuildThePanel` later finds
        // each maze's cell by comparing its position with them.
        cellPlatePositions[p] = LibraryPlate_List[p]->gameObject->position();
        cellMazePositions[p] = LibraryLevel_List[p]->gameObject->position();
        if (squareValues[p] != Fixed) LibraryPlate_List[p]->animateMaterialTo = TileShade;
    }
    setHighlight(LibraryPlate_PlacedList, TileShade);

    for (Element* rotator : PieceRotate_List) {
        CameraControls::setElementAxis(rotator, {0, 0, -1}, RepeatMode::Repeat);
        // A rotator's state counts whole turns, so 0.5 is two quarter turns, the 2 that
        // `updateRotators` would read.
        stateSet(rotator, 0.5f, true);
    }
    for (const ElementList* buttons : {&Pacman1Button_List, &Pacman2Button_List, &Pacman3Button_List})
        setHighlight(*buttons, ButtonGlowTo);
    // The second and third path puzzles stay shut until `solvePathPuzzle` has seen the one before
    // them solved.
    setUsable(Pacman2Button_List, false);
    setUsable(Pacman3Button_List, false);
    for (const ElementList* buttons : {&GoButtonAList, &ResetButtonAList, &RotateButtonAList})
        setHighlight(*buttons, ButtonGlowTo);
    for (const ElementList* dials : {&GoCountAList, &RotCountAList}) setAxis(*dials, {0, 0, -1}, RepeatMode::Repeat);
    // The second and third rocket puzzles wait for the one before in the same way. `note2` waits
    // for the broken pillar and `note3` for the hint panel.
    setUsable({GoButtonA2, GoButtonA3, ResetButtonA2, ResetButtonA3, RotateButtonA2, RotateButtonA3, note2, note3},
              false);
    setHighlight({HintButton1, HintButton2, plateRotL, plateRotR}, ButtonGlowTo);
}

void Level126::initSounds() {
    for (Element* doorSwitch : DoorSwitch_List)
        doorSwitch->soundSlide = loopingSound(AudioLib::rockSlide_04_T3, Near, Far);
    for (Element* plate : LibraryPlate_List) plate->soundActivate = soundOnce(AudioLib::stoneClickShort, Near, Far);
    for (const ElementList* buttons : {&Pacman1Button_List, &Pacman2Button_List, &Pacman3Button_List, &GoButtonAList,
                                       &ResetButtonAList, &RotateButtonAList})
        for (Element* button : *buttons) button->soundActivate = soundOnce(AudioLib::stoneClick, Near, Far);
    for (Element* rotator : PieceRotate_List) rotator->soundSlide = soundOnce(AudioLib::gear, Near, Far);
    for (Element* debris : note2PillarDebrisList)
        debris->soundActivate = soundOnce(AudioLib::rockHit, Near, AcrossTheGarden);
    HintButtonPanel2Door->soundSlide = loopingSound(AudioLib::stoneSlide, Near, Far);
    for (Element* button : {HintButton1, HintButton2, plateRotL, plateRotR})
        button->soundActivate = soundOnce(AudioLib::stoneClick, Near, Far);
    for (Element* sliding : {PuzzleDoor, PuzzlePlateB3, PuzzlePanelC, PuzzlePlateA3})
        sliding->soundSlide = loopingSound(AudioLib::stoneSlide, Near, Far);
    for (Element* lock : {PuzzleLockA3, PuzzleLockA2, PuzzleLockB2, PuzzleLockB3})
        lock->soundSlide = loopingSound(AudioLib::stoneSlide, Near, AcrossTheGarden);
    // This loop belongs to the exchanges of plates: `showThePlates` mutes it at every update in
    // which none is running.
    LibraryPanel->soundLoop = loopingSound(AudioLib::earthquake, Near, Far);

    // Each entry joins two cameras with the sound of moving between them; the null one stands for
    // no camera before `camMain`.
    std::vector<CameraPairSound> steps;
    const auto stone = [&steps](Element* from, Element* to) { steps.push_back(islands::stone(from, to)); };
    stone(nullptr, camMain);
    stone(camMain, camGarden1);
    stone(camGarden1, camStatue);
    stone(camGarden1, camPuzzleDoor);
    stone(camPuzzleDoor, camMainHall);
    stone(camMainHall, camPortal);
    stone(camMainHall, camLibrary);
    stone(camLibrary, camLibraryPanel);
    stone(camGardenA, camGardenA2);
    stone(camGardenA2, camPuzzleA1);
    stone(camGardenA2, camPuzzleA2);
    stone(camGardenA2, camPuzzleA3);
    stone(camGardenB1, camPuzzleB1);
    stone(camGardenB1, camGardenB2);
    stone(camGardenB2, camPuzzleB2);
    stone(camGardenB2, camPuzzleB3);
    stone(camGardenC, camPuzzleC);
    stone(camPortal, camThroughPortal);
    // Walks over the panel start at `camLibrary`, so their ends and the stops inside the mazes are
    // each paired with it.
    for (Element* reached : {camGardenA, camGardenB1, camGardenC, camHiddenRoom, camNote3L, camNote3R})
        stone(camLibrary, reached);
    for (const ElementList* mazes :
         {&camViaLevelDList, &camViaLevelEList, &camViaLevelBList, &camViaLevelAList, &camViaLevelCList})
        for (Element* via : *mazes) stone(camLibrary, via);
    initMovementSounds(std::move(steps));
}

void Level126::processEvent(InteractionEventType type) {
    switch (type) {
    case InteractionEventType::Up: onTap(); break;
    case InteractionEventType::Update: onUpdate(); break;
    case InteractionEventType::Drag:
    case InteractionEventType::DragEnd: onDrag(type); break;
    }
}

void Level126::onDrag(InteractionEventType type) {
    dragDoorSwitches(type);
    dragRotators(type);
}

// Every handler is called for every tap and finds out for itself whether the tap was meant for it.
// Plates are placed and exchanged before `followThePanel`, so that a walk sees the panel as this
// tap leaves it.
void Level126::onTap() {
    followZooms(zooms);
    takeItems();
    ending.placeKey(Quest::PlacePortalKey);
    placeDoorKey();
    placeThePiece();
    // The tap that puts a garden plate on the panel picks no plate.
    if (!placeLibraryPlates()) tapPlates();
    followThePanel();
    turnTheCentre();
    for (int which = 0; which < 3; ++which) tapPathPuzzle(which);
    for (int which = 0; which < 3; ++which) tapRocketPuzzle(which);
    breakThePillar();
    pressHintButtons();
}

void Level126::onUpdate() {
    // The flag is read and cleared in one step, so the read-back runs once. It must come before
    // the updates below: they move tokens, marks and dials towards the tables, which until then do
    // not match the restored scene.
    if (std::exchange(readBackDue, false)) {
        rebuildThePanel();
        for (int which = 0; which < 3; ++which) readBackPathPuzzle(which);
        for (int which = 0; which < 3; ++which) readBackRocketPuzzle(which);
    }
    ending.update();
    if (portal->focused) ending.leave();
    closeGardenQuests();
    updateDoor();
    swap.update();
    showThePlates();
    updateRotators();
    for (int which = 0; which < 3; ++which) updatePathPuzzle(which);
    for (int which = 0; which < 3; ++which) updateRocketPuzzle(which);
    settleTurnButtons();
}

// An item whose slot cannot be found stays where it lies, and its quest with it.
void Level126::takeItems() {
    pickUp(portalKeyPickUp, Items::PortalKey, Quest::PlacePuzzlePiece_SolveFinalPuzzle_GetPortalKey);
    pickUp(DoorKeyPickUp, Items::DoorKey, Quest::GetDoorKey);
    pickUp(PuzzlePiecePickUp, Items::PuzzlePiece, Quest::PlaceLibraryPlates_SolvePuzzlePiecePath_GetPuzzlePiece);
    pickUp(LibraryPlatePickUp, Items::LibraryPlate1, Quest::SolveRightPuzzle3_GetLibraryPlate1);
    pickUp(LibraryPlate2PickUp, Items::LibraryPlate2, Quest::SolveLeftPuzzle3_GetLibraryPlate2);
}

// A garden's way is found once: standing there on does not count as progress again.
void Level126::closeGardenQuests() {
    // The quest depends on where the camera stands and not on how it came there, so this needs no
    // call from the walk itself.
    const Element* here = CameraControls::getCurrentCamera();
    const struct {
        Element* garden;
        QuestName quest;
    } gardens[] = {
        {camGardenB1, Quest::SolveRightPath},
        {camGardenA, Quest::SolveLeftPath},
        {camGardenC, Quest::SolveUpPath},
    };
    for (const auto& [garden, quest] : gardens)
        if (here == garden && isQuestOpen(quest)) solveQuest(quest);
}

// The door and the notes.

void Level126::dragDoorSwitches(InteractionEventType type) {
    for (std::size_t j = 0; j < DoorSwitch_List.size(); ++j) {
        Element* doorSwitch = DoorSwitch_List[j];
        if (!doorSwitch->focused) continue;
        // The first four switches follow the drag and the rest go against it: a vertical
        // difference of 0.1 moves switch 0 by 0.06 and switch 4 by -0.06.
        const float sign = j < 4 ? 1.0f : -1.0f;
        stateOffset(doorSwitch, sign * 0.6f * CameraControls::difference.y, type == InteractionEventType::DragEnd);
    }
}

// Codes count quarters of a switch's range, so code 3 asks for 0.75. The comparison is exact: a
// switch still gliding at 0.74 does not match, and neither does one that is held.
bool Level126::doorSwitchesMatch(std::span<const int, 8> code) {
    for (std::size_t j = 0; j < DoorSwitch_List.size(); ++j) {
        const Element* doorSwitch = DoorSwitch_List[j];
        if (doorSwitch->focused || doorSwitch->current * 4 != float(code[j])) return false;
    }
    return true;
}

void Level126::updateDoor() {
    // A switch that is let go glides to its hotspot. The step grows with the frame time, so the
    // speed does not depend on the frame rate.
    for (Element* doorSwitch : DoorSwitch_List)
        if (!doorSwitch->focused)
            moveTowardsHotspot(doorSwitch, pickHotspot(doorSwitch, hotspots4), LevelTime::deltaTime * 0.5f);

    // The key can be used only while no switch is held or stands above its code, because
    // `placeDoorKey` makes the code the switch's new upper limit. With code 2, a switch at 0.5 or
    // lower lets the key in and one at 0.75 keeps it out.
    bool keyFits = true;
    for (std::size_t j = 0; j < DoorSwitch_List.size(); ++j) {
        const Element* doorSwitch = DoorSwitch_List[j];
        if (doorSwitch->focused || doorSwitch->current * 4 > float(firstPuzzleCorrect[j])) keyFits = false;
    }
    DoorKeyTarget->usable = keyFits;

    // The right code without the key opens nothing. The door's stamp makes the opening and its
    // quest happen once, although this runs at every update.
    if (!doorSwitchesMatch(firstPuzzleCorrect) || !DoorKeyPlaced->visible || wasStamped(PuzzleDoor)) return;
    stampNow(PuzzleDoor, 1);
    MainHallZoom->usable = true;
    solveQuest(Quest::PlaceDoorKey_SolveFirstPuzzle);
}

// The key holds each switch at its code: from then on a switch raised as far as it goes stands right.
void Level126::placeDoorKey() {
    if (!itemUsedOn(Items::DoorKey, DoorKeyTarget)) return;
    CameraControls::removeUsedItem();
    DoorKeyPlaced->visible = true;
    // The limit is the code in quarters: code 3 gives 0.75. The key's target is usable only while
    // every switch is at or below its code.
    for (std::size_t j = 0; j < DoorSwitch_List.size(); ++j)
        DoorSwitch_List[j]->max = float(firstPuzzleCorrect[j]) * 0.25f;
}

// The pillar cracks at the first tap and breaks at the second, which bares the note.
void Level126::breakThePillar() {
    if (!note2Target->focused) return;
    // The stamps on the two pieces of debris serve as the count of taps, so no separate counter is
    // kept.
    if (!wasStamped(note2PillarDebris0)) {
        stampNow(note2PillarDebris0, 2);
    } else if (!wasStamped(note2PillarDebris1)) {
        stampNow(note2PillarDebris1, 2);
        note2Target->usable = false;
        note2->usable = true;
    }
}

// Each button goes in at a tap and out at the next. The panel opens when the second goes in while the first is in;
// the first, going in, lets the second out again.
void Level126::pressHintButtons() {
    // Both depths are read before either button is stamped, so the tap is judged by how the
    // buttons stood when it came. With the first at 0 and the second at 1, a tap on the first
    // sends it in and the second out.
    const float button1 = HintButton1->current, button2 = HintButton2->current;
    if (HintButton1->focused) {
        stampNow(HintButton1, button1 < 0.5f ? 5 : -5);
        if (button2 > 0.5f) stampNow(HintButton2, -5);
    }
    if (HintButton2->focused) {
        stampNow(HintButton2, button2 < 0.5f ? 5 : -5);
        if (button1 > 0.5f) {
            stampNow(HintButtonPanel2Door, 1);
            note3->usable = true;
        }
    }
}

// The path puzzles.

Level126::PathPuzzle Level126::pathPuzzle(int which) {
    // Gathers one puzzle's elements, tables and live state, so that the same code can play all
    // three. The values are matched by position and must keep the order of the fields in
    // `PathPuzzle`. `node` and `visits` refer to the level's own data, so writing through the
    // result changes the level.
    switch (which) {
    case 0:
        return {Pacman1,
                Pacman1Loc_List,
                Pacman1Flake_List,
                Pacman1Button_List,
                pacmanPuzzleStart1,
                pacmanPuzzlePaths1,
                pacmanPuzzleCurrent1,
                pacmanPuzzlePositionIndex1,
                1,
                2};
    case 1:
        return {Pacman2,
                Pacman2Loc_List,
                Pacman2Flake_List,
                Pacman2Button_List,
                pacmanPuzzleStart2,
                pacmanPuzzlePaths2,
                pacmanPuzzleCurrent2,
                pacmanPuzzlePositionIndex2,
                2,
                3};
    default:
        return {Pacman3,
                Pacman3Loc_List,
                Pacman3Flake_List,
                Pacman3Button_List,
                pacmanPuzzleStart3,
                pacmanPuzzlePaths3,
                pacmanPuzzleCurrent3,
                pacmanPuzzlePositionIndex3,
                2,
                3};
    }
}

// Buttons 0 to 3 are the directions and button 4 is the reset. The paths give the next node for
// each node and direction, or a negative number where there is no way.
void Level126::tapPathPuzzle(int which) {
    const PathPuzzle puzzle = pathPuzzle(which);
    // The next step is taken once every button is back at rest.
    if (std::ranges::any_of(puzzle.buttons, [](const Element* button) { return !closeEnough(button->current, 0); }))
        return;
    for (int direction = 0; direction < 4; ++direction) {
        Element* button = puzzle.buttons[std::size_t(direction)];
        if (!button->focused) continue;
        stampNow(button, 5);
        const int next = puzzle.paths[std::size_t(puzzle.node)][std::size_t(direction)];
        // The button has been stamped already, so it goes in and comes out even when the token
        // cannot move.
        if (next < 0) continue;
        // A node at its limit cannot be entered again. In the first puzzle a node with 1 visit may
        // be entered and then has 2, which makes it full. The exit has no limit and no count, and
        // testing for it first keeps its number from being used as an index into the visits.
        if (next != puzzle.exit() && puzzle.visits[std::size_t(next)] > puzzle.mostVisitsToEnter) continue;
        puzzle.node = next;
        if (next != puzzle.exit()) ++puzzle.visits[std::size_t(next)];
    }
    const bool allVisited =
        std::ranges::all_of(puzzle.visits, [&](int visits) { return visits == puzzle.visitsWanted; });
    // Reaching the exit early solves nothing; every node must also have exactly the visits wanted.
    if (puzzle.node == puzzle.exit() && allVisited) solvePathPuzzle(which);
    // The reset restores only the tables. `updatePathPuzzle` then brings the token and the marks
    // back.
    if (Element* reset = puzzle.buttons[4]; reset->focused) {
        stampNow(reset, 5);
        std::ranges::copy(puzzle.start, puzzle.visits.begin());
        puzzle.node = 0;
    }
}

// `tapPathPuzzle` calls this again at later taps while the token still stands solved at the exit.
// The stamp on the lock or plate makes the camera, the quest and the unlocking happen once.
void Level126::solvePathPuzzle(int which) {
    switch (which) {
    case 0:
        if (wasStamped(PuzzleLockB2)) return;
        CameraControls::showActionCamera(camPuzzleB1Cinema, 2, 0.5f, 0.5f);
        stampNow(PuzzleLockB2, 1, 1);
        solveQuest(Quest::SolveRightPuzzle1);
        setUsable(Pacman2Button_List, true);
        break;
    case 1:
        if (wasStamped(PuzzleLockB3)) return;
        CameraControls::showActionCamera(camPuzzleB2Cinema, 2, 0.5f, 0.5f);
        stampNow(PuzzleLockB3, 1, 1);
        solveQuest(Quest::SolveRightPuzzle2);
        setUsable(Pacman3Button_List, true);
        break;
    default:
        // No quest is solved here: the quest of the third puzzle is tied to picking up the plate,
        // in `takeItems`.
        if (wasStamped(PuzzlePlateB3)) return;
        stampNow(PuzzlePlateB3, 1, 0.5f);
        LibraryPlatePickUp->usable = true;
        break;
    }
}

// Shows the tables in the scene and also sets the pace of play: a button stays in until the token
// has arrived, and `tapPathPuzzle` takes no step before all buttons are out.
void Level126::updatePathPuzzle(int which) {
    const PathPuzzle puzzle = pathPuzzle(which);
    for (std::size_t i = 0; i < puzzle.marks.size(); ++i) {
        const float visits = float(puzzle.visits[i]);
        stateTowards(puzzle.marks[i], visits * puzzle.markPerVisit(), 1);
    }
    const Element* at = puzzle.nodes[std::size_t(puzzle.node)];
    moveTowardsPosition(puzzle.token, at, 10);
    if (!closeEnoughPosition(puzzle.token, at, 0.1f)) return;
    // Only a button that is fully in is sent back. After a blocked step the token is already in
    // place, so the button returns as soon as it is in.
    for (Element* button : puzzle.buttons)
        if (closeEnough(button->current, 1)) stampNow(button, -10);
}

// The rocket puzzles.

Level126::RocketPuzzle Level126::rocketPuzzle(int which) {
    // Works as `pathPuzzle` does: matched by position, with node, heading, moves left and turns
    // left referring to the level's fields.
    switch (which) {
    case 0:
        return {FishA1,
                FishALoc_List,
                GoButtonA1,
                RotateButtonA1,
                ResetButtonA1,
                GoCountA1,
                RotCountA1,
                rocketPuzzlePaths1,
                rocketPuzzleStartPos1,
                rocketPuzzleStartRot1,
                rocketPuzzleEndPos1,
                rocketPuzzleMaxPos1,
                rocketPuzzleMaxRot1,
                rocketPuzzlePosIndex1,
                rocketPuzzleRotIndex1,
                rocketPuzzlePosCount1,
                rocketPuzzleRotCount1};
    case 1:
        return {FishA2,
                FishA2Loc_List,
                GoButtonA2,
                RotateButtonA2,
                ResetButtonA2,
                GoCountA2,
                RotCountA2,
                rocketPuzzlePaths2,
                rocketPuzzleStartPos2,
                rocketPuzzleStartRot2,
                rocketPuzzleEndPos2,
                rocketPuzzleMaxPos2,
                rocketPuzzleMaxRot2,
                rocketPuzzlePosIndex2,
                rocketPuzzleRotIndex2,
                rocketPuzzlePosCount2,
                rocketPuzzleRotCount2};
    default:
        return {FishA3,
                FishA3Loc_List,
                GoButtonA3,
                RotateButtonA3,
                ResetButtonA3,
                GoCountA3,
                RotCountA3,
                rocketPuzzlePaths3,
                rocketPuzzleStartPos3,
                rocketPuzzleStartRot3,
                rocketPuzzleEndPos3,
                rocketPuzzleMaxPos3,
                rocketPuzzleMaxRot3,
                rocketPuzzlePosIndex3,
                rocketPuzzleRotIndex3,
                rocketPuzzlePosCount3,
                rocketPuzzleRotCount3};
    }
}

void Level126::tapRocketPuzzle(int which) {
    const RocketPuzzle puzzle = rocketPuzzle(which);
    // Nothing is accepted while one of the three buttons is in or moving, so turns, moves and
    // resets cannot overlap.
    if (!closeEnough(puzzle.turn->current, 0) || !closeEnough(puzzle.go->current, 0) ||
        !closeEnough(puzzle.reset->current, 0))
        return;
    if (puzzle.turn->focused) {
        stampNow(puzzle.turn, 5);
        // Headings run from 0 to 3 and wrap: a turn from 3 leads to 0. With no turns left the
        // button still moves, but the heading stays.
        if (puzzle.turnsLeft > 0) {
            puzzle.heading = (puzzle.heading + 1) % 4;
            --puzzle.turnsLeft;
        }
    }
    if (puzzle.go->focused) {
        stampNow(puzzle.go, 5);
        // A move follows the current heading. One that leads nowhere leaves the rocket in place
        // and costs no move.
        const int next = puzzle.paths[std::size_t(puzzle.node)][std::size_t(puzzle.heading)];
        if (next >= 0 && puzzle.movesLeft > 0) {
            puzzle.node = next;
            --puzzle.movesLeft;
        }
    }
    if (puzzle.reset->focused) {
        stampNow(puzzle.reset, 5);
        puzzle.node = puzzle.startNode;
        puzzle.heading = puzzle.startHeading;
        puzzle.movesLeft = puzzle.moves;
        puzzle.turnsLeft = puzzle.turns;
    }
    // Only the node counts at the goal; the heading and the moves or turns left over do not
    // matter.
    if (puzzle.node == puzzle.goal) solveRocketPuzzle(which);
}

// As with the path puzzles, later taps with the rocket at the goal come here again and the stamps
// turn them away. The third puzzle's quest likewise waits for its plate to be picked up.
void Level126::solveRocketPuzzle(int which) {
    switch (which) {
    case 0:
        if (wasStamped(PuzzleLockA2)) return;
        CameraControls::showActionCamera(camPuzzleA1Cinema, 2, 0.5f, 0.5f);
        stampNow(PuzzleLockA2, 1, 1);
        solveQuest(Quest::SolveLeftPuzzle1);
        setUsable({GoButtonA2, ResetButtonA2, RotateButtonA2}, true);
        break;
    case 1:
        if (wasStamped(PuzzleLockA3)) return;
        CameraControls::showActionCamera(camPuzzleA2Cinema, 2, 0.5f, 0.5f);
        stampNow(PuzzleLockA3, 1, 1);
        solveQuest(Quest::SolveLeftPuzzle2);
        setUsable({GoButtonA3, ResetButtonA3, RotateButtonA3}, true);
        break;
    default:
        if (wasStamped(PuzzlePlateA3)) return;
        stampNow(PuzzlePlateA3, 1, 0.5f);
        LibraryPlate2PickUp->usable = true;
        break;
    }
}

void Level126::updateRocketPuzzle(int which) {
    const RocketPuzzle puzzle = rocketPuzzle(which);
    const Element* at = puzzle.nodes[std::size_t(puzzle.node)];
    moveTowardsPosition(puzzle.rocket, at, 10);
    const bool arrived = closeEnoughPosition(puzzle.rocket, at, 0.1f);
    // Each button waits for the motion that it caused: go for the rocket's arrival, turn for its
    // facing, and reset for both.
    if (arrived && closeEnough(puzzle.go->current, 1)) stampNow(puzzle.go, -10);

    // A heading is a number of quarter turns, so heading 3 faces 270 degrees.
    const Vec3 facing{float(puzzle.heading) * 90, 0, 0};
    moveTowardsLocalRotation(puzzle.rocket, facing, 2);
    const bool turned = closeEnoughLocalRotation(puzzle.rocket, facing, 1);
    if (turned && closeEnough(puzzle.turn->current, 1)) stampNow(puzzle.turn, -10);
    if (arrived && turned && closeEnough(puzzle.reset->current, 1)) stampNow(puzzle.reset, -10);

    // A used move or turn takes a part of the dial's turn, so that the last one still leaves a part unused.
    stateTowards(puzzle.moveDial, float(puzzle.moves - puzzle.movesLeft) / float(puzzle.moves + 1), 1);
    // With 3 turns allowed, one spent shows 1/4 and all three show 3/4. `readBackRocketPuzzle`
    // divides by the same part to count them again, so the two formulas must change together.
    stateTowards(puzzle.turnDial, float(puzzle.turns - puzzle.turnsLeft) / float(puzzle.turns + 1), 1);
}

// The library.

int Level126::plateIn(int cell) {
    return PieceSwap::pieceOn(squarePuzzleCurrent, cell);
}

// A garden plate fits on any plate of the panel, and always makes the same one a piece of the path.
bool Level126::placeLibraryPlates() {
    // The tap has to land on one of the panel's plates. The result tells `onTap` whether the tap
    // was used up here.
    if (std::ranges::none_of(LibraryPlate_List, &Element::hit)) return false;
    if (usingItem(Items::LibraryPlate1)) {
        CameraControls::removeUsedItem();
        LibraryPlate_Placed1->visible = true;
        // The new kind is no longer `Fixed`, so the plate can now be picked and walked over,
        // whichever plate the tap landed on.
        squareValues[FirstPlatedPlate] = PlatedBend;
        LibraryLevel_5_block->visible = false;
    } else if (usingItem(Items::LibraryPlate2)) {
        CameraControls::removeUsedItem();
        LibraryPlate_Placed2->visible = true;
        squareValues[SecondPlatedPlate] = Straight;
        LibraryLevel_3_block->visible = false;
    } else {
        return false;
    }
    return true;
}

// A fixed plate cannot be picked, but any plate may be the picked one's partner. The mazes trade places at once; the
// plates glide.
void Level126::tapPlates() {
    const PieceSwap::Rules rules{
        .mayPick = [](int plate) { return squareValues[std::size_t(plate)] != Fixed; },
        .raises =
            [](int plate) {
                // The element that rises when a plate is picked: where a garden plate has been put
                // on, that one rises in place of the plate under it. `rebuildThePanel` has to
                // lower both sorts for this reason.
                switch (squareValues[std::size_t(plate)]) {
                case PlatedBend: return LibraryPlate_Placed1;
                case Straight: return LibraryPlate_Placed2;
                default: return LibraryPlate_List[std::size_t(plate)];
                }
            },
    };
    if (!swap.tap(LibraryPlate_List, squarePuzzleCurrent, rules)) return;
    // A maze has the same index in its list as its plate, so the exchanged plates give the mazes
    // that must trade places.
    const Elements plates(LibraryPlate_List);
    SceneObject& picked = *LibraryLevel_List[std::size_t(plates.indexOf(swap.swap1))]->gameObject;
    SceneObject& partner = *LibraryLevel_List[std::size_t(plates.indexOf(swap.swap2))]->gameObject;
    const Vec3 at = picked.position();
    picked.setPosition(partner.position());
    partner.setPosition(at);
}

void Level126::turnTheCentre() {
    if (!closeEnough(plateRotL->current, 0) || !closeEnough(plateRotR->current, 0)) return;
    // The turns are stored by plate, not by cell. They go with a plate that is moved away, and the
    // buttons turn whichever plate stands in the centre now.
    int& turns = squareRotations[std::size_t(plateIn(CentreCell))];
    if (plateRotL->focused) {
        stampNow(plateRotL, 5);
        // Three quarter turns forward equal one back and never give a negative number: 0 becomes
        // 3.
        turns = (turns + 3) % 4;
    }
    if (plateRotR->focused) {
        stampNow(plateRotR, 5);
        turns = (turns + 1) % 4;
    }
}

// These buttons come out as soon as they are fully in, without waiting for the plate to finish its
// turn.
void Level126::settleTurnButtons() {
    for (Element* button : {plateRotL, plateRotR})
        if (closeEnough(button->current, 1)) stampNow(button, -5);
}

void Level126::showThePlates() {
    for (std::size_t p = 0; p < 9; ++p) {
        const float turns = float(squareRotations[p]);
        moveTowardsLocalRotation(LibraryPlate_List[p], {turns * 90, 0, 0}, 4);
        // The maze is set to its quarter at once while the plate glides. The plate turns about its
        // first angle and the maze, tilted by -90, about its third, so the same number of turns is
        // written differently for the two.
        LibraryLevel_List[p]->gameObject->setLocalEulerAngles({-90, 0, turns * 90});
    }
    // The loop or its source may be missing, and then there is nothing to mute.
    if (const auto& rumble = LibraryPanel->soundLoop; rumble && rumble->source)
        rumble->source->mute = !swap.isExchanging();
}

// Works only from the given tables and the camera lists and moves nothing itself. A plate's path
// has just two ends, so entering at one settles where the walk goes on.
Level126::Walk Level126::walkThePanel(std::span<const int, 9> cells, std::span<const int, 9> kinds,
                                      std::span<const int, 9> turns) {
    // Sides and headings alike, clockwise from the top: a walk heading up leaves through the top and enters the next
    // cell at its bottom.
    enum { Top, Right, Bottom, Left };
    Walk walk;
    int row = StartCell / 3, column = StartCell % 3, heading = Top;
    // A walk that is blocked ends at the last camera it passed inside a maze. If it passed none,
    // it has no destination and `followThePanel` leaves the view where it is.
    const auto stop = [&walk] {
        if (!walk.via.empty()) walk.destination = walk.via.back();
        return walk;
    };
    // With `shortened`, the last stop is dropped, so the camera goes to the destination straight
    // from the stop before.
    const auto reach = [&walk](Element* destination, bool shortened) {
        if (shortened && !walk.via.empty()) walk.via.pop_back();
        walk.destination = destination;
        return walk;
    };
    for (;;) {
        // The edges are tested before a cell number is made. Otherwise row 1, column 3 would give
        // 1 * 3 + 3 = 6, the first cell of the row below, instead of the way out to `camGardenB1`.
        if (row < 0) return column == 1 ? reach(camGardenC, false) : stop();
        if (row > 2) return stop();
        // The top right cell ends the walk on arrival, whatever plate stands there.
        if (row == 0 && column == 2) return reach(camHiddenRoom, false);
        if (column > 2) return row == 1 ? reach(camGardenB1, false) : row == 2 ? reach(camNote3R, true) : stop();
        if (column < 0) return row == 1 ? reach(camGardenA, false) : row == 2 ? reach(camNote3L, true) : stop();

        const auto plate = std::size_t(std::ranges::find(cells, row * 3 + column) - cells.begin());
        // A cell that no plate claims gives an index past the end, which is tested before it is
        // used on the kinds.
        if (plate >= cells.size() || kinds[plate] == Fixed) return stop();
        // Unturned, end A is at the bottom, and each turn moves it one side clockwise. A straight
        // has end B opposite; a bend has it three sides further, so an unturned bend joins bottom
        // (2) and right ((2 + 3) % 4 = 1).
        const int endA = (Bottom + turns[plate]) % 4;
        const int endB = kinds[plate] == Straight ? (endA + 2) % 4 : (endA + 3) % 4;
        // The walk enters at the side opposite to its heading. Take a bend turned once: end A is
        // left (3) and end B is bottom (2). A walk heading up enters at the bottom, which is end
        // B, so it uses camera list 1 and leaves to the left.
        const int entered = (heading + 2) % 4;
        if (entered != endA && entered != endB) return stop();
        const ElementList& cameras = mazeCameras[entered == endA ? 0 : 1][plate];
        walk.via.insert(walk.via.end(), cameras.begin(), cameras.end());
        heading = entered == endA ? endB : endA;
        // Steps to the neighbouring cell. The result may lie outside the panel, which the tests at
        // the top of the loop sort out.
        row += heading == Top ? -1 : heading == Bottom ? 1 : 0;
        column += heading == Left ? -1 : heading == Right ? 1 : 0;
    }
}

void Level126::followThePanel() {
    if (!LibraryLevelsZoom->focused) return;
    // The walk is worked out anew at each tap, so no route is stored that an exchange or a turn
    // could make stale.
    const Walk walk = walkThePanel(squarePuzzleCurrent, squareValues, squareRotations);
    if (walk.destination) CameraControls::pushCamera(walk.destination, walk.via, 1.5f);
}

// The save keeps no table of the panel: everything it needs stands in the scene. A garden plate shows on its plate,
// each maze stands in its plate's cell, turned as the plate is, from the moment of an exchange on; a plate caught half
// way through one is put down in its cell, and a picked plate, which the save does not keep picked, sinks back.
void Level126::rebuildThePanel() {
    // The kinds start from the first layout, and a garden plate that is visible then changes its
    // own entry, as `placeLibraryPlates` did.
    squareValues = squareValuesStart;
    if (LibraryPlate_Placed1->visible) squareValues[FirstPlatedPlate] = PlatedBend;
    if (LibraryPlate_Placed2->visible) squareValues[SecondPlatedPlate] = Straight;
    swap.reset();

    // Within a tenth of the nearest other cell's distance, and a degree of a quarter turn.
    float spacing = std::numeric_limits<float>::max();
    // The smallest distance between two homes sets the scale, so the tolerance suits the size of
    // the scene and no maze can match two cells.
    for (std::size_t a = 0; a < 9; ++a)
        for (std::size_t b = a + 1; b < 9; ++b)
            spacing = std::min(spacing, distance(cellMazePositions[a], cellMazePositions[b]));
    std::array<int, 9> cells{}, turns{};
    for (std::size_t p = 0; p < 9; ++p) {
        const SceneObject& maze = *LibraryLevel_List[p]->gameObject;
        // A maze that is near no home gets the cell number 9, which makes the check of the sorted
        // cells fail.
        const auto cell = std::ranges::find_if(
            cellMazePositions, [&](Vec3 home) { return distance(maze.position(), home) < spacing * 0.1f; });
        cells[p] = int(cell - cellMazePositions.begin());
        // It stays -1 if the maze faces none of the four quarters. Mazes are read and not plates,
        // because they are set at once and so are never caught between two quarters by a glide.
        turns[p] = -1;
        for (int turn = 0; turn < 4; ++turn)
            if (closeEnoughLocalRotation(LibraryLevel_List[p], {-90, 0, float(turn) * 90}, 1)) turns[p] = turn;
    }
    // Sorting shows whether each cell is taken exactly once: two mazes in cell 4, or one in cell
    // 9, cannot give 0 to 8.
    std::array<int, 9> sorted = cells;
    std::ranges::sort(sorted);
    const bool soundPanel =
        sorted == std::array{0, 1, 2, 3, 4, 5, 6, 7, 8} && std::ranges::none_of(turns, [](int t) { return t < 0; });
    if (!soundPanel) return putThePanelAtItsStart();
    squarePuzzleCurrent = cells;
    squareRotations = turns;
    // The plates follow the mazes: each is put straight into its cell and turned to its quarter,
    // with no glide left to finish.
    for (std::size_t p = 0; p < 9; ++p) {
        LibraryPlate_List[p]->gameObject->setPosition(cellPlatePositions[std::size_t(cells[p])]);
        LibraryPlate_List[p]->gameObject->setLocalEulerAngles({float(turns[p]) * 90, 0, 0});
    }
    // A positive direction marks an element that was rising or raised as picked; the negative
    // speed sends it down again.
    for (Element* raised : {LibraryPlate_Placed1, LibraryPlate_Placed2})
        if (raised->direction > 0) stampNow(raised, -PieceSwap::PickSpeed);
    for (Element* plate : LibraryPlate_List)
        if (plate->direction > 0) stampNow(plate, -PieceSwap::PickSpeed);
}

// A panel that no play can have left is laid out as it started, with the garden plates where they were put.
void Level126::putThePanelAtItsStart() {
    // Tables and scene are reset together, since positions alone would leave walks following the
    // old tables. `squareValues` is left as it is, so garden plates already put on still count.
    squarePuzzleCurrent = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    squareRotations = {};
    for (std::size_t p = 0; p < 9; ++p) {
        LibraryPlate_List[p]->gameObject->setPosition(cellPlatePositions[p]);
        LibraryPlate_List[p]->gameObject->setLocalEulerAngles({0, 0, 0});
        LibraryLevel_List[p]->gameObject->setPosition(cellMazePositions[p]);
        LibraryLevel_List[p]->gameObject->setLocalEulerAngles({-90, 0, 0});
    }
}

// The last panel.

void Level126::dragRotators(InteractionEventType type) {
    for (std::size_t j = 0; j < PieceRotate_List.size(); ++j) {
        Element* rotator = PieceRotate_List[j];
        if (!rotator->focused) continue;
        // Once the piece is in place, the rotators it covers, those with an entry other than -1,
        // can no longer be turned.
        if (PuzzlePiecePlaced->visible && finalPuzzlePieceCorrect[j] != -1) continue;
        dragRotate(type, rotator, true, 1, 20);
    }
}

// The piece fits only while the rotators under it stand at their zero turn, at rest.
void Level126::placeThePiece() {
    if (!itemUsedOn(Items::PuzzlePiece, PuzzlePieceTarget)) return;
    // Rotators marked -1 lie outside the piece and are not tested. A failed test returns before
    // the item is removed, so the player keeps the piece and can try again.
    for (std::size_t j = 0; j < PieceRotate_List.size(); ++j)
        if (finalPuzzlePieceCorrect[j] != -1 &&
            !closeEnough(PieceRotate_List[j]->current * 4, float(finalPuzzlePieceCorrect[j])))
            return;
    CameraControls::removeUsedItem();
    PuzzlePiecePlaced->visible = true;
}

void Level126::updateRotators() {
    bool right = true;
    for (std::size_t j = 0; j < PieceRotate_List.size(); ++j) {
        Element* rotator = PieceRotate_List[j];
        if (!rotator->focused)
            moveTowardsHotspot(rotator, pickHotspot(rotator, hotspots4), LevelTime::deltaTime * 0.5f);
        const float turn = rotator->current * 4;
        const int wanted = finalPuzzleCorrect[j];
        // A wanted value of 0 or more names the quarter at which the rotator must stand. A
        // negative one names a quarter that is forbidden: with -2, a turn of 2 or 1.5 fails, since
        // both are within 0.9 of 2, while 1 and 3 pass.
        const bool stands = wanted >= 0 ? closeEnough(turn, float(wanted)) : !closeEnough(turn, float(-wanted), 0.9f);
        if (!stands || rotator->focused) right = false;
    }
    // The rotators count only with the piece in place, and the panel's stamp lets this happen
    // once. The key's quest is left to `takeItems`.
    if (!right || !PuzzlePiecePlaced->visible || wasStamped(PuzzlePanelC)) return;
    stampNow(PuzzlePanelC, 1);
    portalKeyPickUp->usable = true;
}

// The garden puzzles' play is kept in their pieces: each node's mark shows its visits, the token stands on its node, a
// rocket on its node and facing its heading, and the dials show the moves and turns spent. Saved in the middle of a
// step, they are first put where the step takes them, so that a game left and resumed goes on where it was.
void Level126::settleTheGardenPuzzles() {
    // The values are those that `updatePathPuzzle` and `updateRocketPuzzle` glide towards, set
    // here without the glide. The read-back accepts a token only within 0.1 of a node and a mark
    // only within 0.01 of a whole number of visits, so a half-finished step would make it start
    // the puzzle afresh.
    for (int which = 0; which < 3; ++which) {
        const PathPuzzle puzzle = pathPuzzle(which);
        for (std::size_t i = 0; i < puzzle.marks.size(); ++i)
            stateSet(puzzle.marks[i], float(puzzle.visits[i]) * puzzle.markPerVisit(), true);
        puzzle.token->gameObject->setPosition(puzzle.nodes[std::size_t(puzzle.node)]->gameObject->position());
    }
    for (int which = 0; which < 3; ++which) {
        const RocketPuzzle puzzle = rocketPuzzle(which);
        puzzle.rocket->gameObject->setPosition(puzzle.nodes[std::size_t(puzzle.node)]->gameObject->position());
        puzzle.rocket->gameObject->setLocalEulerAngles({float(puzzle.heading) * 90, 0, 0});
        stateSet(puzzle.moveDial, float(puzzle.moves - puzzle.movesLeft) / float(puzzle.moves + 1), true);
        stateSet(puzzle.turnDial, float(puzzle.turns - puzzle.turnsLeft) / float(puzzle.turns + 1), true);
    }
}

namespace {

/// The node on which a token stands, or -1 where it stands on none.
int nodeUnder(const Element* token, const ElementList& nodes) {
    // The first node close enough wins, so nodes have to lie well over 0.1 apart for the answer to
    // be clear.
    for (std::size_t n = 0; n < nodes.size(); ++n)
        if (LevelBase::closeEnoughPosition(token, nodes[n], 0.1f)) return int(n);
    return -1;
}

/// The whole number of parts that a value shows, each `part` long, or -1 where it stands between two.
int partsShown(float value, float part) {
    // With parts of 0.25, a value of 0.5 shows 2. A value of 0.3 rounds to 1 part, but 0.25 is
    // 0.05 away, more than the 0.01 allowed, so the result is -1.
    const float parts = std::round(value / part);
    return LevelBase::closeEnough(value, parts * part, 0.01f) ? int(parts) : -1;
}

} // namespace

// Every node holds at least the visits it started with and at most those wanted, and the token stands on the node it
// entered last, which that entry has raised; node 0 starts full, so a token there has not moved since the start. A
// puzzle that no play can leave so starts afresh.
void Level126::readBackPathPuzzle(int which) {
    const PathPuzzle puzzle = pathPuzzle(which);
    // The visits are gathered in a copy, so the level's own counts stay untouched until everything
    // has been checked.
    std::vector<int> visits(puzzle.visits.size());
    bool sound = true;
    for (std::size_t i = 0; i < visits.size(); ++i) {
        visits[i] = partsShown(puzzle.marks[i]->current, puzzle.markPerVisit());
        sound = sound && visits[i] >= puzzle.start[i] && visits[i] <= puzzle.visitsWanted;
    }
    const int node = nodeUnder(puzzle.token, puzzle.nodes);
    // Standing on node 0 and having changed visits exclude each other: a token on node 3 with all
    // visits as at the start is refused, and so is one on node 0 with a visit added. `node >= 0`
    // is tested before the node is used as an index, and the exit, which has no count, skips that
    // look-up.
    const bool moved = !std::ranges::equal(visits, puzzle.start);
    sound = sound && node >= 0 && (node == 0) != moved &&
            (node == 0 || node == puzzle.exit() || visits[std::size_t(node)] > puzzle.start[std::size_t(node)]);
    // Only the tables are reset; the updates that follow bring the token and marks back to them.
    if (!sound) {
        std::ranges::copy(puzzle.start, puzzle.visits.begin());
        puzzle.node = 0;
        return;
    }
    std::ranges::copy(visits, puzzle.visits.begin());
    puzzle.node = node;
}

void Level126::readBackRocketPuzzle(int which) {
    const RocketPuzzle puzzle = rocketPuzzle(which);
    const int node = nodeUnder(puzzle.rocket, puzzle.nodes);
    int heading = -1;
    // The four headings are 90 degrees apart and the tolerance is 1, so at most one can fit. If
    // none does, -1 remains and the puzzle starts over.
    for (int h = 0; h < 4; ++h)
        if (closeEnoughLocalRotation(puzzle.rocket, {float(h) * 90, 0, 0}, 1)) heading = h;
    // With 5 moves a part is 1/6: a dial at 2/6 shows 2 moves spent and leaves 3. A full dial
    // would show 6, more than the 5 there are, and is refused below.
    const int moved = partsShown(puzzle.moveDial->current, 1.0f / float(puzzle.moves + 1));
    const int turned = partsShown(puzzle.turnDial->current, 1.0f / float(puzzle.turns + 1));
    // One unreadable value resets all four fields, so a node is never combined with moves or turns
    // that do not belong to it.
    if (node < 0 || heading < 0 || moved < 0 || moved > puzzle.moves || turned < 0 || turned > puzzle.turns) {
        puzzle.node = puzzle.startNode;
        puzzle.heading = puzzle.startHeading;
        puzzle.movesLeft = puzzle.moves;
        puzzle.turnsLeft = puzzle.turns;
        return;
    }
    puzzle.node = node;
    puzzle.heading = heading;
    puzzle.movesLeft = puzzle.moves - moved;
    puzzle.turnsLeft = puzzle.turns - turned;
}

// The level's own block is empty: all of its progress lies in the elements, from which the panel's tables and the
// garden puzzles' play are read back once the core has restored them.
void Level126::fields(SaveBlock& block) {
    // Loading only sets the flag, because the elements are not restored yet at this point; the
    // next `onUpdate` does the reading. Saving changes the scene itself, finishing steps that are
    // still under way.
    if (block.loading())
        readBackDue = true;
    else
        settleTheGardenPuzzles();
}

} // namespace tolvane
