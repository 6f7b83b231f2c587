#include "levels/episode4/123/Level123.h"

#include "core/SaveBlock.h"
#include "engine/math/Random.h"
#include "engine/ui/Image.h"
#include "levels/common/Gestures.h"
#include "levels/common/Sounds.h"
#include "levels/common/TeleportFade.h"
#include "shell/ingame/InGameUI.h"

#include <algorithm>
#include <climits>

namespace tolvane {
namespace {

using islands::Far, islands::Near;
/// The lift, the doors, the rocks and the teleport's hum carry across the whole acropolis.
constexpr float AcropolisFar = 1000;

/// A plate that can be picked darkens while it is; a line's symbol lights when its sum is right; buttons glow as they
/// go down.
constexpr float PlateShade = -0.8f, SymbolGlow = -2, ButtonGlowing = 0.8f;
/// Plates rise as they are picked and sink as they are let go in a tenth of a second; buttons go down in a fifth and
/// spring back in a quarter; a line's symbol turns in a third.
constexpr float ButtonDown = 5, ButtonUp = -4, SymbolTurn = 3;
/// The teleport key's pedestal turns by two stops for each circle of the finger, against it.
constexpr float PedestalTurn = -2, PedestalDeadZone = 20;
/// Each piston's height follows the finger up the screen; each switch along its own way.
constexpr float PistonGain = -0.4f, SwitchGain = 0.7f;
/// The floating pillars go round their drift every five seconds, note 2's pillar bobs through its first 0.3.
constexpr float PillarDrift = 0.2f, NotePillarBob = 0.08f, NotePillarBobTop = 0.3f;
/// A panel's buttons stay down this long after a wrong press before all spring back.
constexpr float PanelHold = 0.5f;

bool inHand(Level123::Items item) {
    return std::ranges::any_of(CameraControls::inventory,
                               [&](const auto& slot) { return slot && slot->itemId == int(item); });
}

/// The key is out of its puzzle and out of the hand: it stands on one of the two pedestals.
bool onAPedestal(Level123::Items item) {
    return !LevelBase::itemObjects[std::size_t(item)]->visible && !inHand(item);
}

/// Each cinema of a solved board or panel: two seconds, half a second after the solution, blending over half a
/// second.
void showSolved(Element* camera) {
    CameraControls::showActionCamera(camera, 2, 0.5f, 0.5f);
}

} // namespace

const Level123::SumBoard Level123::sumBoards[3] = {
    {SuPlate1_List, sudokuPuzzleValues1, sudokuPuzzleCurrent1, sudokuPuzzleColumnSum1, sudokuPuzzleRowSum1,
     sudokuPuzzleCorrectColumn1, sudokuPuzzleCorrectRow1, sudokuPuzzleSymbolIndexColumn1, sudokuPuzzleSymbolIndexRow1,
     Sudoku1Symbol_List, Sudoku2_Base, Quest::SolveLeftPuzzle1, camSudoku1Cinema, nullptr},
    {SuPlate2_List, sudokuPuzzleValues2, sudokuPuzzleCurrent2, sudokuPuzzleColumnSum2, sudokuPuzzleRowSum2,
     sudokuPuzzleCorrectColumn2, sudokuPuzzleCorrectRow2, sudokuPuzzleSymbolIndexColumn2, sudokuPuzzleSymbolIndexRow2,
     Sudoku2Symbol_List, Sudoku3_Base, Quest::SolveLeftPuzzle2, camSudoku2Cinema, nullptr},
    {SuPlate3_List,
     sudokuPuzzleValues3,
     sudokuPuzzleCurrent3,
     sudokuPuzzleColumnSum3,
     sudokuPuzzleRowSum3,
     sudokuPuzzleCorrectColumn3,
     sudokuPuzzleCorrectRow3,
     sudokuPuzzleSymbolIndexColumn3,
     sudokuPuzzleSymbolIndexRow3,
     Sudoku3Symbol_List,
     Sudoku2Panel,
     {},
     camSudoku3Cinema,
     &ElevatorKeyPickUp},
};

const Level123::PrismBoard Level123::prismBoards[3] = {
    {Prism1_List, SButton1_List, prismPuzzleCurrent1, prismPuzzleCorrect1, prismPuzzleButtonValues1,
     prismPuzzleButtonEffect1, Shapes2Base, Quest::SolveRightPuzzle1, camShapes1Cinema, nullptr},
    {Prism2_List, SButton2_List, prismPuzzleCurrent2, prismPuzzleCorrect2, prismPuzzleButtonValues2,
     prismPuzzleButtonEffect2, Shapes3_Base, Quest::SolveRightPuzzle2, camShapes2Cinema, nullptr},
    {Prism3_List,
     SButton3_List,
     prismPuzzleCurrent3,
     prismPuzzleCorrect3,
     prismPuzzleButtonValues3,
     prismPuzzleButtonEffect3,
     Shapes2_Panel,
     {},
     camShapes3Cinema,
     &WaterKeyPickUp},
};

const Level123::SequencePanel Level123::sequencePanels[2] = {
    {MButton2_List, finalPuzzleCorrect2, MButton2Reset, finalPuzzleCurrent2, Mirror3_Base},
    {MButton3_List, finalPuzzleCorrect3, MButton3Reset, finalPuzzleCurrent3, Mirror3_Panel},
};

void Level123::init() {
    initLevel();
    initQuests(quests, quests);
    setCameraType({camCrossroad, camRiver, camAcroMiddle, camRoomL, camRoomR, camBasement}, CameraType::LookX50);
    camAcroEnter->cameraType = CameraType::LookX100;
    CameraControls::pushCamera(camMain);
    initItems(itemKinds);
    initState();
    ending.init();
    arrange();
    initSounds();
}

void Level123::initState() {
    ending = PortalEnding::islands(portal, portalEnergy, portalKeyTarget, portalKeyPlaced, camThroughPortal,
                                   Items::PortalKey);
    swap.reset();
    sudokuPuzzleCurrent1 = sudokuPuzzleStart1;
    sudokuPuzzleCurrent2 = sudokuPuzzleStart2;
    sudokuPuzzleCurrent3 = sudokuPuzzleStart3;
    for (const SumBoard& board : sumBoards) {
        std::ranges::fill(board.columnSums, 0);
        std::ranges::fill(board.rowSums, 0);
    }
    prismPuzzleCurrent1 = prismPuzzleStart1;
    prismPuzzleCurrent2 = prismPuzzleStart2;
    prismPuzzleCurrent3 = prismPuzzleStart3;
    finalPuzzleCurrent1 = finalPuzzleCurrent2 = finalPuzzleCurrent3 = 0;
    teleportTime = 0;
    teleportBacktrack = false;
    teleportParticleActive = false;
    hotspots1 = regularHotspots(1);
    hotspots3 = regularHotspots(3);
}

void Level123::arrange() {
    setVisible({TeleportKeyPlaced, ElevatorKeyPlaced, WaterKeyPlaced, portalKeyPlaced}, false);
    setUsable({ElevatorKeyPickUp, WaterKeyPickUp, TeleportKeyPlaced, portalKeyPickUp}, false);
    setUsable({RiverKeyZoom, AcroStartZoom, RoomLZoom, RoomRZoom, BasementZoom, PortalZoom, Mirror3Zoom}, false);

    teleportParticle = SceneObject::find("TeleportParticles");
    teleportParticle2 = SceneObject::find("TeleportParticles2");
    if (teleportParticle) teleportParticle->setActive(false);

    // Each pillar starts its drift somewhere in its first half, so that they do not drift in step.
    for (Element* pillar : FloatingPillarList) pillar->current = Random::shared().range(0, 0.5f);
    Teleport1->usable = false;

    // Position p of a board is where its plate p stands in the scene, all taken before any plate moves; then each
    // plate goes to the position on which it starts. An empty plate never darkens, since it is never picked.
    for (const SumBoard& board : sumBoards) {
        std::vector<Vec3> places;
        places.reserve(board.plates.size());
        for (const Element* plate : board.plates) places.push_back(plate->gameObject->position());
        for (std::size_t i = 0; i < board.plates.size(); ++i) {
            board.plates[i]->gameObject->setPosition(places[std::size_t(board.positions[i])]);
            if (board.values[i] != 0) board.plates[i]->animateMaterialTo = PlateShade;
        }
        setHighlight(board.symbols, SymbolGlow);
    }
    // A prism shows face s at a third of a turn times s about its back, round and round.
    for (const PrismBoard& board : prismBoards) {
        setHighlight(board.buttons, ButtonGlowing);
        setAxis(board.prisms, Vec3::back, RepeatMode::Repeat);
    }
    for (const SequencePanel& panel : sequencePanels) {
        setHighlight(panel.buttons, ButtonGlowing);
        panel.reset->animateMaterialTo = ButtonGlowing;
    }
    for (Element* lever : DoorLSwitchList) lever->dragPriority = true;
    for (Element* lever : DoorRSwitchList) lever->dragPriority = true;
    setUsable({note1, note2}, false);

    if (teleportParticle2)
        teleportParticle2Offset = teleportParticle2->position() - PortalElevator->gameObject->position();
}

void Level123::initSounds() {
    portal->soundLoop = loopingSound(AudioLib::portalAmbience, Near, Far);
    portalEnergy->soundActivate = soundOnce(AudioLib::portalOpen, Near, Far);
    for (Element* piston : PistonMid_List) piston->soundSlide = loopingSound(AudioLib::stoneSlide, Near, Far, 0.6f);
    for (const ElementList* panel : {&DoorLSwitchList, &DoorRSwitchList})
        for (Element* lever : *panel) lever->soundSlide = soundOnce(AudioLib::rockSlide_04_T3, Near, Far);
    for (const SumBoard& board : sumBoards)
        for (Element* plate : board.plates)
            plate->soundSlide = loopingSound(AudioLib::stoneSlideInOut, Near, Far, 0.3f);
    for (const PrismBoard& board : prismBoards)
        for (Element* button : board.buttons) button->soundActivate = soundOnce(AudioLib::stoneClick, Near, Far);
    for (const SequencePanel& panel : sequencePanels)
        for (Element* button : panel.buttons) button->soundActivate = soundOnce(AudioLib::stoneClick, Near, Far);
    for (Element* panel : {Mirror2_Panel, Sudoku2Panel, Shapes2_Panel})
        panel->soundSlide = loopingSound(AudioLib::stoneSlide, Near, Far, 0.6f);
    PortalElevator->soundSlide = loopingSound(AudioLib::hugeStoneSlide, Near, AcropolisFar, 0.6f);
    for (Element* door : {AcroDoorR, AcroDoorL})
        door->soundSlide = loopingSound(AudioLib::stoneCaseSlide, Near, AcropolisFar, 0.6f);
    for (Element* base : {Sudoku1_Base, Sudoku2_Base, Sudoku3_Base, Shapes1_Base, Shapes2Base, Shapes3_Base,
                          Mirror2_Base, Mirror3_Base})
        base->soundSlide = loopingSound(AudioLib::stoneCaseSlide, Near, Far, 0.6f);
    for (Element* placed : {TeleportKeyPlaced, ElevatorKeyPlaced, WaterKeyPlaced})
        placed->soundActivate = soundOnce(AudioLib::stoneClick, Near, Far);
    FloatingBase11Debris->soundActivate = soundOnce(AudioLib::rockHit, Near, AcropolisFar);
    FloatingPillarNote2Debris->soundActivate = soundOnce(AudioLib::stonePillarsHitCrash2, Near, AcropolisFar);
    Teleport1->soundLoop = loopingSound(AudioLib::portalAmbience, 150, 250);
    for (Element* teleport : {Teleport2, TeleportNote})
        teleport->soundLoop = loopingSound(AudioLib::portalAmbience, Near, 150);
    WaterLvl->soundActivate = soundOnce(AudioLib::waterFill, 150, 250);
    rockNote1->soundActivate = soundOnce(AudioLib::shakeBranch, Near, Far);
    Mirror3_Panel->soundSlide = loopingSound(AudioLib::stoneCaseSlide, Near, Far);
    TeleportKeyBase->soundSlide = loopingSound(AudioLib::stoneSlide, Near, Far, 0.3f);

    using islands::leaves, islands::stone;
    initMovementSounds({
        leaves(nullptr, camMain),           leaves(camMain, camCrossroad),    leaves(camCrossroad, camRiver),
        stone(camRiver, camRiverCtrl),      stone(camRiver, camRiverKey),     leaves(camCrossroad, camTeleportKey),
        leaves(camCrossroad, camTeleport),  stone(camTeleport, camAcroStart), stone(camAcroStart, camAcroEnter),
        stone(camAcroEnter, camAcroMiddle), stone(camAcroEnter, camAcroLeft), stone(camAcroLeft, camRoomL),
        stone(camRoomL, camSudoku1),        stone(camRoomL, camSudoku2),      stone(camRoomL, camSudoku3),
        stone(camAcroEnter, camAcroRight),  stone(camAcroRight, camRoomR),    stone(camRoomR, camShapes1),
        stone(camRoomR, camShapes2),        stone(camRoomR, camShapes3),      stone(camAcroMiddle, camPortal),
        stone(camAcroMiddle, camBasement),  stone(camBasement, camMirror2),   stone(camBasement, camMirror3),
        stone(camPortal, camThroughPortal),
    });
}

// Taps

void Level123::onTap() {
    followZooms(zooms);
    takePickups();
    ending.placeKey(Quest::PlacePortalKey);
    placeTeleportKey();
    placeOrTakeBackKeys();
    tapTeleport();
    for (const SumBoard& board : sumBoards) tapSumBoard(board);
    for (const PrismBoard& board : prismBoards) tapPrismBoard(board);
    for (const SequencePanel& panel : sequencePanels) tapSequencePanel(panel);
    tapNotes();
}

void Level123::takePickups() {
    pickUp(portalKeyPickUp, Items::PortalKey, Quest::SolveFinalPuzzle2_GetPortalKey);
    pickUp(TeleportKeyPickUp, Items::KeyTeleport, Quest::GetKeyTeleport);
    pickUp(ElevatorKeyPickUp, Items::KeyElevator, Quest::SolveLeftPuzzle3_GetKeyElevator);
    pickUp(WaterKeyPickUp, Items::KeyWater, Quest::SolveRightPuzzle3_GetKeyWater);
}

// The key in its pedestal opens the teleport, and the teleport's light comes on.
void Level123::placeTeleportKey() {
    if (!itemUsedOn(Items::KeyTeleport, TeleportKeyBase)) return;
    setUsable({AcroStartZoom, Teleport1}, true);
    CameraControls::removeUsedItem();
    showSolved(camTeleportCinema);
    TeleportKeyPlaced->visible = true;
    if (teleportParticle) teleportParticle->setActive(true);
    teleportParticleActive = true;
}

// Either key fits either pedestal. A pedestal that holds a key already takes no second one, which would be lost: the
// key stays in hand.
void Level123::placeOrTakeBackKeys() {
    if (usingItem(Items::KeyElevator) || usingItem(Items::KeyWater)) {
        for (const auto& [base, placed] :
             {std::pair{ElevatorKeyBase, ElevatorKeyPlaced}, std::pair{WaterKeyBase, WaterKeyPlaced}}) {
            if (!base->hit || placed->visible) continue;
            CameraControls::removeUsedItem();
            placed->visible = true;
            return;
        }
    }
    if (ElevatorKeyPlaced->hit && ElevatorKeyPlaced->visible)
        takeBackKey(ElevatorKeyPlaced, Items::KeyElevator, Items::KeyWater);
    if (WaterKeyPlaced->hit && WaterKeyPlaced->visible)
        takeBackKey(WaterKeyPlaced, Items::KeyWater, Items::KeyElevator);
}

// Which key went onto which pedestal is kept nowhere; but a key out of its puzzle and out of the hand stands on a
// pedestal, so a pedestal whose own key stands on neither holds the other.
void Level123::takeBackKey(Element* placed, Items own, Items other) {
    const Items key = onAPedestal(own) || !onAPedestal(other) ? own : other;
    takeBack(key, placed);
}

void Level123::tapTeleport() {
    if (AcroStartZoom->focused) {
        solveQuest(Quest::Teleport);
        teleportTime = LevelTime::time;
    }
    if (TeleportNoteZoom->focused) teleportTime = LevelTime::time;
}

// A first tap picks a plate that carries a value; a tap on another plate of the same board sends the two to each
// other's places, and the selected plate again drops it.
void Level123::tapSumBoard(const SumBoard& board) {
    if (wasStamped(board.guard)) return;
    swap.tap(board.plates, board.positions,
             {.mayPick = [&board](int plate) { return board.values[std::size_t(plate)] != 0; }});
}

// A button that stands up goes down, and turns each of its prisms a face on or back, never past the first or the last.
void Level123::tapPrismBoard(const PrismBoard& board) {
    for (std::size_t b = 0; b < board.buttons.size(); ++b) {
        Element* button = board.buttons[b];
        if (!button->focused || !closeEnough(button->current, 0)) continue;
        stampNow(button, ButtonDown);
        for (int prism : board.effects[b]) {
            int& state = board.states[std::size_t(prism)];
            state = std::clamp(state + board.steps[b], 0, 2);
        }
    }
}

// A panel takes presses while it is unsolved and not springing back: the right next button counts, any other makes
// all that are down spring back, and so does the reset button.
void Level123::tapSequencePanel(const SequencePanel& panel) {
    if (wasStamped(panel.guard) || panel.state < 0) return;
    for (std::size_t b = 0; b < panel.buttons.size(); ++b) {
        Element* button = panel.buttons[b];
        if (!button->focused || !closeEnough(button->current, 0)) continue;
        stampNow(button, ButtonDown);
        if (int(b) != panel.order[std::size_t(panel.state)]) {
            panel.state = PanelWrong;
            break;
        }
        if (std::size_t(panel.state) + 1 < panel.order.size()) {
            ++panel.state;
            continue;
        }
        if (&panel == &sequencePanels[0]) {
            solveQuest(Quest::SolveFinalPuzzle1);
            stampNow(Mirror3_Base, 1, 1);
            Mirror3Zoom->usable = true;
            showSolved(camMirror2Cinema);
        } else {
            stampNow(Mirror3_Panel, 1, 0.5f);
            portalKeyPickUp->usable = true;
        }
        break;
    }
    if (panel.reset->focused && closeEnough(panel.reset->current, 0)) {
        stampNow(panel.reset, ButtonDown);
        panel.state = PanelResetting;
    }
}

void Level123::tapNotes() {
    if (rockNote1->focused && !wasStamped(rockNote1)) {
        stampNow(rockNote1, 2);
        note1->usable = true;
    }
    if (note2Target->focused && !wasStamped(FloatingBase11Debris)) {
        stampNow(FloatingBase11Debris, 2);
        stampNow(FloatingPillarNote2, 2, 1);
    }
}

// Drags

void Level123::onDrag(InteractionEventType type) {
    dragPistonsAndSwitches(type);
    if (TeleportKeyBase->focused && TeleportKeyPlaced->visible)
        dragRotate(type, TeleportKeyBase, true, PedestalTurn, PedestalDeadZone);
}

void Level123::dragPistonsAndSwitches(InteractionEventType type) {
    const bool commit = type == InteractionEventType::DragEnd;
    const Vec3 drag = CameraControls::difference;
    for (Element* piston : PistonMid_List)
        if (piston->focused) stateOffset(piston, drag.y * PistonGain, commit);
    for (const ElementList* panel : {&DoorLSwitchList, &DoorRSwitchList})
        for (std::size_t i = 0; i < panel->size(); ++i)
            if (Element* lever = (*panel)[i]; lever->focused)
                stateOffset(lever, (drag.x * float(doorInputX[i]) + drag.y * float(doorInputY[i])) * SwitchGain,
                            commit);
}

// Frames

void Level123::onUpdate() {
    ending.update();
    if (portal->focused) ending.leave();
    driftPillars();
    updatePedestals();
    updateStairs();
    updateDoor(DoorLSwitchList, doorSwitchLCorrect, AcroDoorL, Quest::SolveLeftPuzzleDoor, RoomLZoom);
    updateDoor(DoorRSwitchList, doorSwitchRCorrect, AcroDoorR, Quest::SolveRightPuzzleDoor, RoomRZoom);
    swap.update();
    for (const SumBoard& board : sumBoards) updateSumBoard(board);
    for (const PrismBoard& board : prismBoards) updatePrismBoard(board);
    for (const SequencePanel& panel : sequencePanels) updateSequencePanel(panel);
    updateTeleport();
    dropNote2Pillar();
    updateTeleportPedestal();
    if (teleportParticle2)
        teleportParticle2->setPosition(PortalElevator->gameObject->position() + teleportParticle2Offset);
}

// The floating pillars drift round and round; note 2's pillar bobs until the rock under it is knocked away.
void Level123::driftPillars() {
    for (Element* pillar : FloatingPillarList) {
        pillar->current += LevelTime::deltaTime * PillarDrift;
        if (pillar->current > 1) pillar->current = 0;
    }
    if (!wasStamped(FloatingBase11Debris)) {
        FloatingPillarNote2->current += LevelTime::deltaTime * NotePillarBob;
        if (FloatingPillarNote2->current > NotePillarBobTop) FloatingPillarNote2->current = 0;
    }
}

// One key on the pedestals raises the water and the path, and opens the way down to the basement; both raise the lift
// to the portal, which closes that way. Each part only moves back where it has moved at all, so that a start with no
// key stirs no water.
void Level123::updatePedestals() {
    const int placed = int(ElevatorKeyPlaced->visible) + int(WaterKeyPlaced->visible);
    BasementZoom->usable = placed == 1;
    PortalZoom->usable = placed == 2;
    const auto drive = [](Element* part, bool raised) {
        if (raised)
            stampNow(part, 0.5f);
        else if (wasStamped(part))
            stampNow(part, -0.5f);
    };
    drive(WaterLvl, placed > 0);
    drive(PortalElevator, placed == 2);
    drive(ElevatorPath, placed > 0);
}

// A piston let go settles on the nearest third; its river pillar follows it, and the stairs stand while each piston is
// at its own height.
void Level123::updateStairs() {
    for (std::size_t i = 0; i < PistonMid_List.size(); ++i) {
        Element* piston = PistonMid_List[i];
        if (!piston->focused) snapToHotspot(piston, hotspots3, 1);
        stateSet(RiverPillarList[i], piston->current, true);
    }
    RiverKeyZoom->usable = stairsRight();
}

bool Level123::stairsRight() {
    for (std::size_t i = 0; i < PistonMid_List.size(); ++i)
        if (std::abs(PistonMid_List[i]->current * 3 - float(pistonStairsCorrect[i])) >= 0.01f) return false;
    return true;
}

bool Level123::doorRight(const ElementList& switches, std::span<const int> pattern) {
    for (std::size_t i = 0; i < switches.size(); ++i)
        if (!closeEnough(switches[i]->current, float(pattern[i]))) return false;
    return true;
}

void Level123::updateDoor(const ElementList& switches, std::span<const int> pattern, Element* door, QuestName quest,
                          Element* room) {
    for (Element* lever : switches)
        if (!lever->focused) snapToHotspot(lever, hotspots1, 1);
    if (!doorRight(switches, pattern) || wasStamped(door)) return;
    solveQuest(quest);
    stampNow(door);
    room->usable = true;
}

bool Level123::sumsRight(const SumBoard& board) {
    for (std::size_t c = 0; c < board.columnSums.size(); ++c)
        if (board.columnTargets[c] != -1 && board.columnSums[c] != board.columnTargets[c]) return false;
    for (std::size_t r = 0; r < board.rowSums.size(); ++r)
        if (board.rowTargets[r] != -1 && board.rowSums[r] != board.rowTargets[r]) return false;
    return true;
}

// The lines' sums are counted afresh in every frame, also once solved, and each marked line's symbol shows whether its
// sum is right. A solution counts once no plate is picked, so only after the last exchange has ended.
void Level123::updateSumBoard(const SumBoard& board) {
    const std::size_t columns = board.columnSums.size();
    std::ranges::fill(board.columnSums, 0);
    std::ranges::fill(board.rowSums, 0);
    for (std::size_t i = 0; i < board.plates.size(); ++i) {
        const std::size_t p = std::size_t(board.positions[i]);
        board.columnSums[p % columns] += board.values[i];
        board.rowSums[p / columns] += board.values[i];
    }
    const auto show = [&board](int symbol, int sum, int target) {
        if (symbol >= 0)
            stampNow(board.symbols[std::size_t(symbol)], sum == target || target == -1 ? SymbolTurn : -SymbolTurn);
    };
    for (std::size_t c = 0; c < columns; ++c) show(board.columnSymbols[c], board.columnSums[c], board.columnTargets[c]);
    for (std::size_t r = 0; r < board.rowSums.size(); ++r)
        show(board.rowSymbols[r], board.rowSums[r], board.rowTargets[r]);
    if (!sumsRight(board) || wasStamped(board.guard) || swap.isPicked()) return;
    if (!board.quest.empty()) solveQuest(board.quest);
    stampNow(board.guard, 1, 1);
    showSolved(board.camera);
    if (board.frees) (*board.frees)->usable = true;
}

bool Level123::prismsRight(const PrismBoard& board) {
    for (std::size_t k = 0; k < board.states.size(); ++k)
        if (board.states[k] != board.targets[k]) return false;
    return true;
}

// Buttons that are down spring back; each prism turns straight toward its face, a face in a sixth of a second; the
// solution counts by the faces asked for, before the prisms have finished turning.
void Level123::updatePrismBoard(const PrismBoard& board) {
    for (Element* button : board.buttons)
        if (closeEnough(button->current, 1)) stampNow(button, ButtonUp);
    for (std::size_t k = 0; k < board.prisms.size(); ++k)
        stateTowards(board.prisms[k], float(board.states[k]) / 3, 2, false);
    if (!prismsRight(board) || wasStamped(board.guard)) return;
    if (!board.quest.empty()) solveQuest(board.quest);
    stampNow(board.guard, 1, 1);
    showSolved(board.camera);
    if (board.frees) (*board.frees)->usable = true;
}

// The reset button comes back up once it is down; after a wrong press or a reset, the buttons wait half a second and
// then all spring back together; the panel takes presses again once all are up.
void Level123::updateSequencePanel(const SequencePanel& panel) {
    if (panel.state == PanelResetting && closeEnough(panel.reset->current, 1)) {
        stampNow(panel.reset, ButtonUp);
        panel.state = PanelWrong;
    }
    if (panel.state == PanelWrong) {
        const bool settled = std::ranges::all_of(panel.buttons, [](const Element* button) {
            return LevelTime::time > button->stamp + PanelHold &&
                   (closeEnough(button->current, 0) || closeEnough(button->current, 1));
        });
        if (settled) {
            stampAll(panel.buttons, ButtonUp);
            panel.state = PanelReleasing;
        }
    }
    if (panel.state == PanelReleasing &&
        std::ranges::all_of(panel.buttons, [](const Element* button) { return closeEnough(button->current, 0); }))
        panel.state = 0;
}

float Level123::fadeAlpha(float elapsed) {
    return TeleportFade::alpha(elapsed);
}

// The teleport's jump, and the way back to the teleport from either arrival, are hidden by a fade to black. Leaving an
// arrival for any other view fades nothing.
void Level123::updateTeleport() {
    TeleportFade::update(teleportTime);
    const Element* view = CameraControls::getCurrentCamera();
    if (view == camAcroStart || view == camTeleportNote) {
        teleportBacktrack = true;
        return;
    }
    if (teleportBacktrack && view == camTeleport) teleportTime = LevelTime::time;
    teleportBacktrack = false;
}

void Level123::dropNote2Pillar() {
    if (!closeEnough(FloatingPillarNote2->current, 1) || wasStamped(FloatingPillarNote2Debris)) return;
    stampNow(FloatingPillarNote2Debris);
    note2->usable = true;
}

// Let go, the pedestal settles on the nearer of its two stops: at 0 the teleport leads to the acropolis, at 1 to the
// portal's lift, and between them nowhere.
void Level123::updateTeleportPedestal() {
    if (!TeleportKeyBase->focused) snapToHotspot(TeleportKeyBase, hotspots1, 1);
    const bool keyIn = TeleportKeyPlaced->visible;
    AcroStartZoom->usable = keyIn && closeEnough(TeleportKeyBase->current, 0);
    TeleportNoteZoom->usable = keyIn && closeEnough(TeleportKeyBase->current, 1);
}

// Save

void Level123::fields(SaveBlock& block) {
    block.field(teleportParticleActive);
    swap.fields(block, {SuPlate1_List, SuPlate2_List, SuPlate3_List});
    for (const SumBoard& board : sumBoards) block.permutation(board.positions);
    // Each sum is counted again in the next frame; a saved one can be no more than all the board's values.
    for (const SumBoard& board : sumBoards) {
        int most = 0;
        for (int value : board.values) most += value;
        block.ranged(board.columnSums, 0, most);
        block.ranged(board.rowSums, 0, most);
    }
    for (const PrismBoard& board : prismBoards) block.ranged(board.states, 0, 2);
    block.ranged(finalPuzzleCurrent1, 0, 0);
    for (const SequencePanel& panel : sequencePanels)
        block.ranged(panel.state, PanelReleasing, int(panel.order.size()) - 1);
    block.field(teleportTime);
    block.require(teleportTime >= 0, "a fade that began before the level");
    block.fields(teleportBacktrack, teleportParticle2Offset);
    if (block.loading() && teleportParticle) teleportParticle->setActive(teleportParticleActive);
}

} // namespace tolvane
