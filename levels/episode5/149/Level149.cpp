#include "levels/episode5/149/Level149.h"

#include "core/SaveBlock.h"
#include "levels/common/Gestures.h"
#include "levels/common/Mechanics.h"
#include "levels/common/Sounds.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace tolvane {
namespace {

/// The plank over the second page and the rock over the first are heard across the temple; the rope and the table
/// that rises on the island from anywhere in the lagoon.
constexpr float NoteFar = 1000;
/// A part is heard whole near it and fades out by the next view.
constexpr float Near = 50, Far = 70;

/// A hinged door follows the finger by this much of its travel for each unit; the trap door is pulled up, so its
/// drag runs the other way. Let go, a door settles at half its travel a second.
constexpr float DoorGain = 0.3f, TrapDoorGain = -0.3f, DoorSettle = 0.5f;
/// Past this, a dragged door stays open for good.
constexpr float DoorOpens = 0.9f;
/// The water rises or falls this much of its whole height in a second.
constexpr float WaterSpeed = 0.3f;
/// Buttons go in and come out in a quarter of a second; a cell of a path lights in a quarter.
constexpr float ButtonSpeed = 4, CellSpeed = 4;
/// An island is picked and let go in a tenth of a second; its line shows in a fifth.
constexpr float IslandSpeed = 10, LineSpeed = 5;
/// A dial turns half a turn a second.
constexpr float DialSpeed = 0.5f;
/// The rope's anchor end hangs this long once the anchor pulls it down, and its handle end until then.
constexpr Vec3 RopeLongest{1, 1, 11.5f};
/// The floor-3 doors are roots of the scene, at its usual scale, and fold flat as they open.
constexpr Vec3 DoorShut{100, 100, 100}, DoorFolded{100, 0, 100};
/// A look at what a solution opened: how long, after how long, and how it blends in and out.
constexpr float LookFor = 1.5f, LookAfter = 0.5f, LookBlend = 0.5f;

bool isIn(const Element* button) {
    return LevelBase::closeEnough(button->current, 1);
}

bool isShown(const Element* line) {
    return LevelBase::closeEnough(line->current, 1);
}

} // namespace

PortalEnding Level149::portalEnding() {
    return PortalEnding::lagoonOf<Level149>();
}

int Level149::Board::tileOn(int slot) const {
    return PieceSwap::pieceOn(current, slot);
}

int Level149::Board::valueOn(int cell) const {
    const int slot = cellSlots[std::size_t(cell)];
    if (slot == NoTile) return Plain;
    const int tile = tileOn(slot);
    return tile < 0 ? Plain : values[std::size_t(tile)];
}

Level149::Board Level149::leftBoard() {
    return {P1tileList,
            P1highlightList,
            floor1LeftPuzzleValues,
            floor1LeftPuzzleTiles,
            floor1LeftPuzzlePaths,
            floor1LeftPuzzleCurrent,
            floor1LeftPuzzleHighlights,
            2,
            P1highlightEnd,
            nullptr,
            P2DoorL};
}

Level149::Board Level149::rightBoard() {
    return {P2tileList,
            P2highlightList,
            floor1RightPuzzleValues,
            floor1RightPuzzleTiles,
            floor1RightPuzzlePaths,
            floor1RightPuzzleCurrent,
            floor1RightPuzzleHighlights,
            8,
            P2highlightEnd,
            nullptr,
            HandleLock};
}

Level149::Board Level149::floor2Board() {
    return {P3tileList,
            P3hightlighList,
            floor2PuzzleValues,
            floor2PuzzleTiles,
            floor2PuzzlePaths,
            floor2PuzzleCurrent,
            floor2PuzzleHighlights,
            14,
            P3highlightEnd1,
            P3highlightEnd0,
            floor2Door2};
}

bool Level149::IslandPuzzle::solved() const {
    return std::ranges::equal(drawn, wanted);
}

Level149::IslandPuzzle Level149::islandPuzzle1() {
    return {buttonI1_List, I1lineList, islandPuzzleLines1, islandPuzzleMaxCount1, islandPuzzleLineCount1};
}

Level149::IslandPuzzle Level149::islandPuzzle2() {
    return {buttonI2_List, I2lineList, islandPuzzleLines2, islandPuzzleMaxCount2, islandPuzzleLineCount2};
}

bool Level149::note3PatternShown() {
    const auto shownExactly = [](const ElementList& lines, std::span<const int> wanted) {
        for (std::size_t line = 0; line < lines.size(); ++line)
            if (isShown(lines[line]) != (std::ranges::find(wanted, int(line)) != wanted.end())) return false;
        return true;
    };
    return shownExactly(I1lineList, note3Correct1) && shownExactly(I2lineList, note3Correct2);
}

void Level149::init() {
    initLevel();
    initQuests(quests, quests);
    setCameraType(camIsland, CameraType::LookX50);
    setCameraType(camMiddle, CameraType::LookX100);
    CameraControls::pushCamera(camMain);
    initItems(itemKinds);
    // The portal stays dark until the key is in; its light is a template under its energy.
    portalEnding().init();
    initSounds();
    initState();
    arrange();
}

void Level149::initState() {
    hotspots1 = regularHotspots(1);
    swap.reset();
    std::iota(floor1LeftPuzzleCurrent.begin(), floor1LeftPuzzleCurrent.end(), 0);
    floor1LeftPuzzleHighlights.fill(Unlit);
    std::iota(floor1RightPuzzleCurrent.begin(), floor1RightPuzzleCurrent.end(), 0);
    floor1RightPuzzleHighlights.fill(Unlit);
    std::ranges::copy(floor2StartLayout, floor2PuzzleCurrent.begin());
    floor2PuzzleHighlights.fill(Unlit);
    sliderACurrent = sliderBCurrent = 0;
    islandPuzzleSelected = nullptr;
    islandPuzzleLineCount1.fill(0);
    islandPuzzleLineCount2.fill(0);
}

void Level149::arrange() {
    setUsable({zoomMiddle, zoomFloor1, zoomFloor2, zoomFloor3, zoomPortal, zoomFloor1Inside, zoomP2, zoomP3, zoomIsland,
               zoomI2, zoomI4},
              false);
    setVisible({PortalKeyPlaced, anchorPlaced, chestKeyPlaced, HandlePlaced, key0Placed, key1Placed}, false);
    setUsable({PortalKeyPickup, chestKeyPickup, HandlePickup, key1Pickup, key2Pickup}, false);
    setHighlight(waterButtonList, 1);
    setHighlight({P1tile6, P2tile08, P2tile09, P3tile02, P3tile08, P3tile10, P3tile18}, TileShade);
    for (const ElementList* family : {&buttonI1_List, &buttonI2_List, &P1highlightList, &P2highlightList,
                                      &P3hightlighList, &I1lineList, &I2lineList})
        setHighlight(*family, TileShade);
    setHighlight({buttonI3a, buttonI3b, buttonI3Left, buttonI3Right}, 1);
    setHighlight({sliderI3a, sliderI3b}, -0.8f);
    for (Element* dial : {sliderI3aEmpty, sliderI3bEmpty})
        CameraControls::setElementAxis(dial, Vec3::down, RepeatMode::Repeat);
    scrambleTheFloor(floor2PuzzleCurrent);
    Empty->target = StartWater;
    stateSet(Empty, StartWater, true);
    setHighlight({P1highlightEnd, P2highlightEnd, P3highlightEnd1, P3highlightEnd0}, -0.7f);
    setUsable({note1, note2, note3}, false);
}

void Level149::scrambleTheFloor(std::span<const int> layout) {
    // Every place is noted before any tile moves, so that each tile takes the place of another as built.
    std::vector<Vec3> places;
    for (const Element* tile : P3tileList) places.push_back(tile->gameObject->position());
    for (std::size_t tile = 0; tile < P3tileList.size(); ++tile)
        P3tileList[tile]->gameObject->setPosition(places[std::size_t(layout[tile])]);
}

void Level149::initSounds() {
    setActivateSound({HandlePlaced, key1Placed, key0Placed}, AudioLib::woodPlace);
    trapDoor->soundSlide = soundOnce(AudioLib::dragL, Near, Far);
    ChestTop->soundSlide = soundOnce(AudioLib::treasureChest, Near, Far);
    for (Element* door : {floor1Door, floor2Door1, floor2Door2, floor3Door})
        door->soundSlide = soundOnce(AudioLib::dragL, Near, Far);
    P2DoorL->soundSlide = soundOnce(AudioLib::smallDoorWood, Near, Far);
    for (Element* lock : {HandleLock, HandleLockUp}) lock->soundSlide = soundOnce(AudioLib::dragS, Near, Far);
    anchorHook->soundSlide = soundOnce(AudioLib::ropeSlide, Everywhere, Far);
    for (Element* door : {I3Door0, I3Door1}) door->soundSlide = soundOnce(AudioLib::dragS, Near, Far);
    for (Element* dial : {sliderI3aEmpty, sliderI3bEmpty}) dial->soundSlide = soundOnce(AudioLib::rotS, Near, Far);
    I2DoorL->soundSlide = soundOnce(AudioLib::smallDoorWood, Everywhere, Far);
    Table2->soundSlide = soundOnce(AudioLib::dragL, Everywhere, Far);
    Empty->soundSlide = soundOnce(AudioLib::waterLoop, Near, Far);
    for (const ElementList* buttons : {&waterButtonList, &buttonI1_List, &buttonI2_List})
        setActivateSound(*buttons, AudioLib::press);
    setActivateSound(I1lineList, AudioLib::laserDetectOn);
    setActivateSound(I2lineList, AudioLib::laserDetectOn);
    setActivateSound({P1tile6, P2tile08, P2tile09, P3tile02, P3tile08, P3tile10, P3tile18, buttonI3a, buttonI3b,
                      buttonI3Left, buttonI3Right},
                     AudioLib::press);
    note1Rock->soundActivate = soundOnce(AudioLib::rockDragShort, Near, NoteFar);
    for (Element* plank : {note2Floor0, note2Floor1}) plank->soundActivate = soundOnce(AudioLib::plank, Near, NoteFar);
    note3Door->soundSlide = soundOnce(AudioLib::dragM, Near, Far);

    const auto steps = &CameraPairSound::steps;
    initMovementSounds({
        steps(nullptr, camMain, AudioLib::woodW),
        steps(camMain, camMiddle, AudioLib::woodW),
        steps(camMiddle, camChest, AudioLib::woodW),
        steps(camMiddle, camTrapDoor, AudioLib::woodW),
        steps(camTrapDoor, camPortal, AudioLib::woodW),
        steps(camMain, camFloor1, AudioLib::woodW),
        steps(camFloor1, camFloor1Inside, AudioLib::woodW),
        steps(camFloor1Inside, camP1, AudioLib::woodW),
        steps(camFloor1Inside, camP2, AudioLib::woodW),
        steps(camMain, camFloor2, AudioLib::woodW),
        steps(camFloor2, camP3, AudioLib::woodW),
        steps(camP3, camIsland, AudioLib::sandW),
        steps(camIsland, camI1, AudioLib::sandW),
        steps(camIsland, camIslandMiddle, AudioLib::sandW),
        steps(camIsland, camI2, AudioLib::sandW),
        steps(camMain, camFloor3, AudioLib::woodW),
        steps(camFloor3, camI4, AudioLib::woodW),
        steps(camI4, camI3, AudioLib::woodW),
        steps(camPortal, camThroughPortal, AudioLib::woodW),
    });
}

// Drags

// Only the trap door with its handle on it, and the two floor doors by their handles, follow the finger.
void Level149::onDrag(InteractionEventType type) {
    const bool commit = type == InteractionEventType::DragEnd;
    const float drag = CameraControls::difference.y;
    if (trapDoor->focused && HandlePlaced->visible) stateOffset(trapDoor, drag * TrapDoorGain, commit);
    if (floor1DoorHandle->focused) stateOffset(floor1Door, drag * DoorGain, commit);
    if (floor3DoorHandle->focused) stateOffset(floor3Door, drag * DoorGain, commit);
}

// Frames

void Level149::onUpdate() {
    portalEnding().update();
    // The raft starts at the first floor's height, its button pressed in as the level opens.
    if (!wasStamped(waterButton2)) stampNow(waterButton2, 1);
    swap.update();
    raiseTheRope();
    openTheDialDoors();
    moveTheWater();
    settleTheDoors();
    passTheBoards();
    turnTheDials();
    checkTheIslands();
    uncoverTheNotes();
}

// The anchor's weight pulls its end of the rope down over the hinge and lifts the handle's end.
void Level149::raiseTheRope() {
    ropeAnchor->gameObject->setLocalScale(lerp(Vec3::one, RopeLongest, ropeAnchor->current));
    ropeHandle->gameObject->setLocalScale(lerp(RopeLongest, Vec3::one, ropeHandle->current));
}

void Level149::openTheDialDoors() {
    for (Element* door : {I3Door0, I3Door1}) door->gameObject->setLocalScale(lerp(DoorShut, DoorFolded, door->current));
}

// The water goes to the height of the button that is in; while none is fully in, it holds still. A floor's way opens
// only once the water stands at its height.
void Level149::moveTheWater() {
    for (std::size_t button = waterButtonList.size(); button-- > 0;)
        if (isIn(waterButtonList[button])) {
            Empty->target = waterLevels[button];
            break;
        }
    stateTowards(Empty, Empty->target, WaterSpeed, true, false);
    Element* const ways[] = {zoomFloor3, zoomFloor2, zoomFloor1, zoomMiddle};
    for (std::size_t button = 0; button < waterButtonList.size(); ++button)
        ways[button]->usable = isIn(waterButtonList[button]) && closeEnough(Empty->current, waterLevels[button]);
    stateSet(water, Empty->current == 0 ? 1.0f : 0.0f, true);
}

// A hinged door let go settles shut or open; once past most of its travel it opens for good, and its way with it.
void Level149::settleTheDoors() {
    if (!trapDoor->focused)
        moveTowardsHotspot(trapDoor, pickHotspot(trapDoor, hotspots1), DoorSettle * LevelTime::deltaTime);
    if (trapDoor->current > DoorOpens && !zoomPortal->usable) {
        trapDoor->usable = false;
        stampNow(trapDoor, 1);
        zoomPortal->usable = true;
    }
    struct FloorDoor {
        Element* handle;
        Element* door;
        Element* opens;
    };
    for (const FloorDoor& floor :
         {FloorDoor{floor1DoorHandle, floor1Door, zoomFloor1Inside}, FloorDoor{floor3DoorHandle, floor3Door, zoomI4}}) {
        if (!floor.handle->focused)
            moveTowardsHotspot(floor.door, pickHotspot(floor.door, hotspots1), DoorSettle * LevelTime::deltaTime);
        if (floor.door->current <= DoorOpens || wasStamped(floor.door)) continue;
        floor.handle->usable = false;
        stampNow(floor.door, 1);
        floor.opens->usable = true;
    }
}

Level149::Reached Level149::lightPath(const Board& board) {
    std::ranges::fill(board.highlights, Unlit);
    Reached reached;
    const auto valueOr = [&board](int cell, int carried) {
        const int value = board.valueOn(cell);
        return value == Plain ? carried : value;
    };
    board.highlights[std::size_t(board.startCell)] = valueOr(board.startCell, Up);
    const auto stepFrom = [&](int cell, int direction) {
        const int next = board.paths[std::size_t(cell)][direction];
        if (next == Exit) reached.exit = true;
        if (next == SecondExit) reached.secondExit = true;
        if (next < 0) return;
        board.highlights[std::size_t(next)] = valueOr(next, board.highlights[std::size_t(cell)]);
    };
    // The path may run on over several cells in one sweep and back over lit ones; as many sweeps as cells reach
    // every cell that it can.
    const int count = int(board.cells.size());
    for (int sweep = 0; sweep < count; ++sweep)
        for (int cell = 0; cell < count; ++cell) {
            const int direction = board.highlights[std::size_t(cell)];
            if (direction >= Up && direction <= Left) {
                stepFrom(cell, direction);
            } else if (direction == Split) {
                stepFrom(cell, Up);
                stepFrom(cell, Down);
            }
        }
    for (int cell = 0; cell < count; ++cell)
        stampNow(board.cells[std::size_t(cell)], board.highlights[std::size_t(cell)] == Unlit ? -CellSpeed : CellSpeed);
    stampNow(board.exitMarker, reached.exit ? CellSpeed : -CellSpeed);
    if (board.secondExitMarker) stampNow(board.secondExitMarker, reached.secondExit ? CellSpeed : -CellSpeed);
    return reached;
}

// The paths stay lit once their boards are solved; each board opens what it opens once. No path is traced while two
// tiles trade places.
void Level149::passTheBoards() {
    if (swap.isExchanging()) return;
    const Board left = leftBoard();
    if (lightPath(left).exit && !wasStamped(P2DoorL)) {
        stampAll({P2DoorL, P2DoorR}, 1, 1);
        CameraControls::showActionCamera(camP1Cinema, LookFor, LookAfter, LookBlend);
        zoomP2->usable = true;
        solveQuest(Quest::SolveFloor1PuzzleLeft);
    }
    const Board right = rightBoard();
    if (lightPath(right).exit && right.highlights[2] != Unlit && !wasStamped(HandleLock)) {
        stampAll({HandleLock, HandleLockUp});
        key1Pickup->usable = true;
    }
    const Board floor2 = floor2Board();
    const Reached reached = lightPath(floor2);
    if (reached.exit && reached.secondExit && floor2.highlights[3] != Unlit && floor2.highlights[16] != Unlit &&
        !wasStamped(floor2Door2)) {
        stampNow(floor2Door2, 1, 1);
        zoomIsland->usable = true;
        solveQuest(Quest::SolveFloor2Puzzle);
    }
}

// The step buttons spring back; each dial follows its value, and a dial that has come round a whole turn starts from
// nought again, as one that goes back past nought starts from a whole turn.
void Level149::turnTheDials() {
    for (Element* button : {buttonI3Left, buttonI3Right})
        if (isIn(button)) stampNow(button, -ButtonSpeed);
    stateTowards(sliderI3aEmpty, sliderACurrent, DialSpeed, true, false);
    stateTowards(sliderI3bEmpty, sliderBCurrent, DialSpeed, true, false);
    struct Dial {
        Element* dial;
        float& value;
    };
    const Dial dials[] = {{sliderI3aEmpty, sliderACurrent}, {sliderI3bEmpty, sliderBCurrent}};
    for (const Dial& dial : dials)
        if (closeEnough(dial.dial->current, 1) && closeEnough(dial.value, 1)) dial.dial->current = dial.value = 0;
    for (const Dial& dial : dials)
        if (closeEnough(dial.dial->current, 0) && dial.value > 0.5f) dial.dial->current = 1;
    const bool opened = std::ranges::any_of(dialSolutions, [](float at) {
        return closeEnough(sliderI3aEmpty->current, at) && closeEnough(sliderI3bEmpty->current, at);
    });
    if (opened && !wasStamped(I3Door0)) {
        stampAll({I3Door0, I3Door1});
        key2Pickup->usable = true;
    }
}

// The first island puzzle opens the way to the second, which raises the table with the chest's key; a selection is
// dropped as the player leaves the islands' views.
void Level149::checkTheIslands() {
    if (islandPuzzle1().solved() && !wasStamped(I2DoorL)) {
        stampAll({I2DoorL, I2DoorR}, 1, 1);
        CameraControls::showActionCamera(camI1Cinema, LookFor, LookAfter, LookBlend);
        zoomI2->usable = true;
        solveQuest(Quest::SolveIslandPuzzleLeft);
    }
    if (islandPuzzle2().solved() && !wasStamped(Table2)) {
        stampAll({Table2, Pedastal}, 1, 1);
        CameraControls::showActionCamera(camI2Cinema, LookFor, LookAfter, LookBlend);
        chestKeyPickup->usable = true;
    }
    const Element* camera = CameraControls::getCurrentCamera();
    if (islandPuzzleSelected && camera != camI1 && camera != camI2) {
        stampNow(islandPuzzleSelected, -IslandSpeed);
        islandPuzzleSelected = nullptr;
    }
}

// The rock and the planks give way at a touch, before the finger lifts. The third page's door opens for a pattern of
// lines drawn across both island puzzles; seen from the second, the view turns to the first to show it.
void Level149::uncoverTheNotes() {
    if (note1Rock->focused) {
        stampNow(note1Rock, 2);
        note1Rock->usable = false;
        note1->usable = true;
    }
    for (auto [plank, other] : {std::pair{note2Floor0, note2Floor1}, std::pair{note2Floor1, note2Floor0}}) {
        if (!plank->focused) continue;
        stampNow(plank, 2);
        plank->usable = false;
        if (wasStamped(other)) note2->usable = true;
    }
    if (!note3PatternShown() || wasStamped(note3Door)) return;
    if (CameraControls::getCurrentCamera() == camI2) {
        stampNow(note3Door, 1, 0.5f);
        CameraControls::showActionCamera(camI1, 2, 0, 0.5f);
    } else {
        stampNow(note3Door, 1);
    }
    note3->usable = true;
}

// Taps

void Level149::onTap() {
    followZooms(zooms);
    portalEnding().enterIfTapped();
    // Nothing here is handed out that a full hand refuses: the hand never holds more than three things at once.
    pickUp(PortalKeyPickup, Items::PortalKey, Quest::RaiseWaterFloor0_PlaceChestKey_GetPK);
    pickUp(anchorPickup, Items::Anchor, Quest::RaiseWaterFloor0_GetAnchor);
    pickUp(chestKeyPickup, Items::ChestKey, Quest::SolveIslandPuzzleRight_GetChestKey);
    pickUp(HandlePickup, Items::Handle, Quest::RaiseWaterFloor3_PlaceAnchor_GetHandle);
    pickUp(key1Pickup, Items::Key1, Quest::SolveFloor1PuzzleRight_GetKey1);
    pickUp(key2Pickup, Items::Key2, Quest::SolveFloor3Puzzle_GetKey2);
    portalEnding().placeKey(Quest::PlaceHandle_PlacePortalKey);
    // The anchor hung on its hook pulls the rope over the hinge, which lowers the handle within reach.
    if (itemUsedOn(Items::Anchor, anchorHook)) {
        CameraControls::removeUsedItem();
        HandlePickup->usable = true;
        setUsable({anchorTarget, anchorHook}, false);
        anchorPlaced->visible = true;
        stampAll({anchorHook, handleHook, ropeAnchor, ropeHandle});
    }
    if (itemUsedOn(Items::ChestKey, chestKeyTarget)) {
        CameraControls::removeUsedItem();
        PortalKeyPickup->usable = true;
        chestKeyTarget->usable = false;
        chestKeyPlaced->visible = true;
        stampNow(chestKeyPlaced, 1);
        stampNow(ChestTop, 1, 1);
    }
    // With its handle on it the trap door can be pulled up.
    if (itemUsedOn(Items::Handle, trapDoor)) {
        CameraControls::removeUsedItem();
        HandlePlaced->visible = true;
    }
    placeKeys();
    pressWaterButtons();
    for (const Board& board : {leftBoard(), rightBoard(), floor2Board()}) tapBoard(board);
    chooseDial();
    if (buttonI3Right->focused) stepDial(DialStep);
    if (buttonI3Left->focused) stepDial(-DialStep);
    tapIslands(islandPuzzle1());
    tapIslands(islandPuzzle2());
}

// Either key fits either lock, in either order; the second opens the door to the second floor's board.
void Level149::placeKeys() {
    struct Lock {
        Element* target;
        Element* placed;
        Element* other;
    };
    for (const Lock& lock : {Lock{key0Target, key0Placed, key1Placed}, Lock{key1Target, key1Placed, key0Placed}}) {
        if (!placeAnyItem({Items::Key1, Items::Key2}, lock.target, lock.placed)) continue;
        if (lock.other->visible && !wasStamped(floor2Door1)) {
            stampNow(floor2Door1, 1);
            zoomP3->usable = true;
            solveQuest(Quest::RaiseWaterFloor2_PlaceKeys);
        }
    }
}

// A pressed button pushes the others out.
void Level149::pressWaterButtons() {
    const int pressed = Elements(waterButtonList).focusedIndex();
    if (pressed < 0) return;
    stampAll(waterButtonList, -ButtonSpeed);
    stampNow(waterButtonList[std::size_t(pressed)], ButtonSpeed);
}

// Only a tile that turns the path can be lifted; it trades places with any other tile of its board.
void Level149::tapBoard(const Board& board) {
    if (wasStamped(board.lock)) return;
    swap.tap(board.tiles, board.current,
             {.mayPick = [&board](int tile) { return board.values[std::size_t(tile)] != Plain; }});
}

// Of the two selectors, the one pressed in names the dial that the arrows turn.
void Level149::chooseDial() {
    if (buttonI3a->focused) {
        stampAll({buttonI3a, sliderI3a}, ButtonSpeed);
        stampAll({buttonI3b, sliderI3b}, -ButtonSpeed);
    }
    if (buttonI3b->focused) {
        stampAll({buttonI3a, sliderI3a}, -ButtonSpeed);
        stampAll({buttonI3b, sliderI3b}, ButtonSpeed);
    }
}

// An arrow turns the chosen dial by an eighth, but never onto the place half a turn from the other dial; it answers
// only while both dials rest.
void Level149::stepDial(float step) {
    if (!closeEnough(sliderI3aEmpty->current, sliderACurrent) || !closeEnough(sliderI3bEmpty->current, sliderBCurrent))
        return;
    stampNow(step > 0 ? buttonI3Right : buttonI3Left, ButtonSpeed);
    const auto turn = [step](float& value, float other) {
        const float next = value + step;
        if (closeEnough(next, other + 0.5f) || closeEnough(next, other - 0.5f)) return;
        value = next > 1 ? next - 1 : next < 0 ? next + 1 : next;
    };
    if (isIn(buttonI3b))
        turn(sliderBCurrent, sliderACurrent);
    else if (isIn(buttonI3a))
        turn(sliderACurrent, sliderBCurrent);
}

// A tap picks an island, and a tap on a second draws the line between them; an island given more lines than its
// number asks for puts out every line of its puzzle.
void Level149::tapIslands(const IslandPuzzle& puzzle) {
    const int island = Elements(puzzle.islands).focusedIndex();
    if (island < 0) return;
    Element* tapped = puzzle.islands[std::size_t(island)];
    if (islandPuzzleSelected == tapped) {
        stampNow(tapped, -IslandSpeed);
        islandPuzzleSelected = nullptr;
        return;
    }
    if (!islandPuzzleSelected) {
        islandPuzzleSelected = tapped;
        stampNow(tapped, IslandSpeed);
        return;
    }
    stampNow(islandPuzzleSelected, -IslandSpeed);
    const int other = Elements(puzzle.islands).indexOf(islandPuzzleSelected);
    for (std::size_t line = 0; line < puzzle.joins.size(); ++line) {
        const auto& join = puzzle.joins[line];
        if (!((join[0] == island && join[1] == other) || (join[0] == other && join[1] == island))) continue;
        if (puzzle.drawn[std::size_t(island)] == puzzle.wanted[std::size_t(island)] ||
            puzzle.drawn[std::size_t(other)] == puzzle.wanted[std::size_t(other)]) {
            stampAll(puzzle.lines, -LineSpeed);
            std::ranges::fill(puzzle.drawn, 0);
        } else {
            ++puzzle.drawn[std::size_t(island)];
            ++puzzle.drawn[std::size_t(other)];
            stampNow(puzzle.lines[line], LineSpeed);
        }
    }
    islandPuzzleSelected = nullptr;
}

void Level149::fields(SaveBlock& block) {
    swap.fields(block, {P1tileList, P2tileList, P3tileList});
    block.permutation(floor1LeftPuzzleCurrent);
    block.ranged(floor1LeftPuzzleHighlights, Unlit, Left);
    block.permutation(floor1RightPuzzleCurrent);
    block.ranged(floor1RightPuzzleHighlights, Unlit, Left);
    block.permutation(floor2PuzzleCurrent);
    block.ranged(floor2PuzzleHighlights, Unlit, Split);
    block.fields(sliderACurrent, sliderBCurrent);
    // A dial stands on an eighth of a turn, or at the whole turn on its way round to nought.
    const auto onAStep = [](float value) {
        for (int step = 0; step <= 8; ++step)
            if (closeEnough(value, float(step) * DialStep)) return value >= 0 && value <= 1;
        return false;
    };
    block.require(onAStep(sliderACurrent) && onAStep(sliderBCurrent), "a dial between its steps");
    elementAmong(block, islandPuzzleSelected, {buttonI1_List, buttonI2_List});
    constexpr int MostLines = 3;
    block.ranged(islandPuzzleLineCount1, 0, MostLines);
    block.ranged(islandPuzzleLineCount2, 0, MostLines);
}

} // namespace tolvane
