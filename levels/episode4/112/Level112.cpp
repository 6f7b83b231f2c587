/*
 * Runs level 112, where hexagon panels on the right and number panels on the left open gate after
 * gate, and two pairs of lasers, a lever and a dial lead to the portal's key. Taps and drags move
 * the pieces; onUpdate judges them in each frame, and a solved puzzle stamps what it moves and
 * makes the next step usable. The stamps also serve as the record of what is done, which
 * wasStamped reads back. The second pair of lasers comes first in play: it brings up the key that
 * wakes the pair by the landing.
 */
#include "levels/episode4/112/Level112.h"

#include "core/SaveBlock.h"
#include "levels/common/Crane.h"
#include "levels/common/Gestures.h"
#include "levels/common/Mechanics.h"
#include "levels/common/Sounds.h"

#include <algorithm>
#include <cmath>

namespace tolvane {
namespace {

using islands::Far, islands::Near;
/// The key base and the middle span are heard from anywhere on the bridge, the lever's pedestal from anywhere at all.
constexpr float AcrossTheBridge = 100, BridgeFar = 1000;
/// The receivers' lenses light and darken in a third of a second.
constexpr float LensSpeed = 3;

} // namespace

// Each row holds a panel's hexagons, its gate, its quest, the zoom that it opens and its right
// layouts. The layouts are laid end to end in one span, 4, 8 or 12 numbers each, so each list must
// have just as many hexagons for hexagonsSolved to cut the span in the right places.
const Level112::Hexagons Level112::hexagonPanels[3] = {
    {HexButtonF_List, Gate_bridge_R01, Quest::SolveRightPuzzleOne, BridgeR02,
     std::span(hexagonsFrontCorrect.front().data(), hexagonsFrontCorrect.size() * 4)},
    {HexButtonM_List, Gate_bridgeR02, Quest::SolveRightPuzzleTwo, BridgeR03,
     std::span(hexagonsMiddleCorrect.front().data(), hexagonsMiddleCorrect.size() * 8)},
    {HexButtonB_List, Gate_bridgeR03, Quest::SolveRightPuzzleThree, BridgeR04,
     std::span(hexagonsBackCorrect.front().data(), hexagonsBackCorrect.size() * 12)},
};

// For square i, the second member tells the cell on which it stands and the third the number it
// bears, with 0 for a blank. Only the cells change in play; the numbers stay with their squares.
const Level112::Squares Level112::squarePanels[3] = {
    {NumberButtonF_List, squaresFrontCurrent, squaresFrontValues, Gate_bridge_L01, Quest::SolveLeftPuzzleOne, BridgeL02,
     NumberSlider_1},
    {NumberButtonM_List, squaresMiddleCurrent, squaresMiddleValues, Gate_bridge_L02, Quest::SolveLeftPuzzleTwo,
     BridgeL03, NumberSlider_3},
    {NumberButtonB_List, squaresBackCurrent, squaresBackValues, Gate_bridge_L03, Quest::SolveLeftPuzzleThree, BridgeL04,
     NumberSlider_5},
};

// The order counts: initState builds the ending before ending.init() is called, and sets the
// layouts that arrange() then reads to place the hexagons and squares.
void Level112::init() {
    initLevel();
    initQuests(quests, quests);
    initItems(itemKinds);
    initState();
    ending.init();
    setCameraType(camMain, CameraType::LookX150);
    setCameraType(camBase, CameraType::LookX200);
    setCameraType({camBridge_L_04, camBridge_R_04}, CameraType::LookX100);
    setCameraType(camBridge03, CameraType::LookX360);
    setCameraType({camLaserKey, camPortal, camBridge_L_01, camBridge_L_02, camBridge_L_03, camBridge_C_01,
                   camBridge_C_02, camBridge_R_01, camBridge_R_02, camBridge_R_03, camBridge01},
                  CameraType::Fixed);
    // The level opens on this view; moveInFromTheLanding goes on to camMain after a second.
    CameraControls::pushCamera(camViaEntry, nullptr, 1);
    arrange();
    initSounds();
}

void Level112::initState() {
    ending = PortalEnding::islands(Portal, portalEnergy, PortalKeyTarget, portalKeyPlaced, camThroughPortal,
                                   Items::PortalKey);
    ending.keyStamp = 2;
    // Resting places for the dial, the hexagons and the lever: eight numbers, six sides, and the
    // lever's two ends.
    hotspots8 = regularHotspots(8);
    hotspots6 = regularHotspots(6);
    hotspots1 = regularHotspots(1);
    // The layouts in play are copies, so the start layouts stay as they are for the next init.
    hexagonsFrontCurrent = hexagonsFrontStart;
    hexagonsMiddleCurrent = hexagonsMiddleStart;
    hexagonsBackCurrent = hexagonsBackStart;
    squaresFrontCurrent = squaresFrontStart;
    squaresMiddleCurrent = squaresMiddleStart;
    squaresBackCurrent = squaresBackStart;
    swap.reset();
    safeCurrent = 0;
    safeMoved = leverMoved = startCameraMovementDone = false;
}

void Level112::arrange() {
    setVisible(keyPlaced, false);
    // updateLasers frees the first key when its base comes up, and updateSafe the portal's key
    // when the code is in.
    setUsable({keyPickUp, portalKeyFound}, false);
    // These zooms are the way past each gate. A solved panel opens the one named in its row, and
    // Bridge03Zoom opens with the middle span.
    setUsable({BridgeR02, BridgeR03, BridgeR04, BridgeL02, BridgeL03, BridgeL04, Bridge03Zoom}, false);

    // A hexagon's turn is its value in whole turns, a sixth a side; each starts some sixths off its panel's layout.
    const std::span<const int> hexagonStarts[] = {hexagonsFrontCurrent, hexagonsMiddleCurrent, hexagonsBackCurrent};
    for (int panel = 0; panel < 3; ++panel) {
        const ElementList& hexagons = hexagonPanels[panel].list;
        for (std::size_t i = 0; i < hexagons.size(); ++i) {
            CameraControls::setElementAxis(hexagons[i], Vec3::up, RepeatMode::Repeat);
            // A start of 4 gives 4 / 6, or 240 degrees. It is committed at once because
            // hexagonsSolved reads the committed value and not the current one.
            stateSet(hexagons[i], float(hexagonStarts[panel][i]) / 6.0f, true);
        }
    }

    // Cell k is where square k stands in the scene, all taken before any square moves; then each square goes to the
    // cell on which it starts.
    for (const Squares& panel : squarePanels) {
        // Without this copy a moved square would give a wrong place to the next. With cells {1,
        // 0}, square 0 goes to the place of square 1; read only then, cell 0 would be that same
        // place, and both squares would lie on it.
        std::vector<Vec3> cells;
        cells.reserve(panel.list.size());
        for (const Element* square : panel.list) cells.push_back(square->gameObject->position());
        for (std::size_t i = 0; i < panel.list.size(); ++i) {
            panel.list[i]->gameObject->setPosition(cells[std::size_t(panel.cells[i])]);
            if (panel.values[i] != 0) panel.list[i]->animateMaterialTo = SquareShade;
        }
    }

    // Lenses 1 and 3 belong to the left lasers, 2 and 4 to the right ones. The first pair's limits
    // mirror each other in their first number, -20 to 10 on the left and -10 to 20 on the right,
    // while the second pair shares one set.
    initLaser(LaserSphereL01, laserBeamL01, ReciverLens_1, camLaserL1, {-20, -10}, {10, 30},
              CameraType::LookCraneFree2InvertY);
    initLaser(LaserSphereL02, laserBeamL02, ReciverLens_3, camLaserL2, {-20, -20}, {20, 10},
              CameraType::LookCraneFree2);
    initLaser(LaserSphereR01, laserBeamR01, ReciverLens_2, camLaserR1, {-10, -10}, {20, 30},
              CameraType::LookCraneFree2InvertY);
    initLaser(LaserSphereR02, laserBeamR02, ReciverLens_4, camLaserR2, {-20, -20}, {20, 10},
              CameraType::LookCraneFree2);
    // The lasers by the landing wake with the key.
    setVisible({laserBeamL01, laserBeamR01}, false);

    CameraControls::setElementAxis(SafeLock, Vec3::back, RepeatMode::Repeat);
    stateSet(SafeLock, 0, true);

    // note2 is freed by clearTheRubble, note3 by lightNoteTargets.
    setUsable({note2, note3}, false);
    setHighlight(NoteTarget_List, -1);
}

void Level112::initLaser(Element* ball, Element* beam, Element* lens, Element* camera, Vec2 least, Vec2 most,
                         CameraType type) {
    beam->laserMaxLength = 10000;
    lens->animateMaterialTo = -1;
    // Dragging the laser's view turns the ball, and the beam with it, within these limits.
    setAimingCrane(camera, ball, least, most, type);
    ball->soundLoop = loopingSound(AudioLib::laserLoop, 5, 25, 0.3f);
    lens->soundActivate = soundOnce(AudioLib::laserDetect, Near, 250);
}

void Level112::initSounds() {
    SafeLock->soundSlide = loopingSound(AudioLib::gear, Near, Far);
    for (Element* gate : {Gate_bridge_L01, Gate_bridge_L02, Gate_bridge_L03, Gate_bridge_R01, Gate_bridgeR02,
                          Gate_bridgeR03, Gate_safe})
        gate->soundSlide = loopingSound(AudioLib::hugeStoneSlide, Near, Far);
    keyBase01->soundSlide = loopingSound(AudioLib::stoneSlide, AcrossTheBridge, BridgeFar);
    BridgeSegment_center->soundSlide = loopingSound(AudioLib::earthquake, AcrossTheBridge, BridgeFar);
    keyPlaced->soundActivate = soundOnce(AudioLib::gateStoneInsert, Near, Far);
    Lever->soundSlide = loopingSound(AudioLib::lever, Near, Far, 0.3f);
    for (Element* sliding : {SafePistons_0, SafePistons_1, SafePistons_2, BridgeHatchL})
        sliding->soundSlide = loopingSound(AudioLib::stoneSlide, Near, Far);
    for (Element* rubble : {note2rubble1, note2rubble2})
        rubble->soundActivate = soundOnce(AudioLib::rockHit, Near, Far);
    LeverPedestal->soundSlide = loopingSound(AudioLib::stoneSlide, Everywhere, 2 * Everywhere);
    for (const ElementList* hexagons : {&HexButtonF_List, &HexButtonM_List, &HexButtonB_List})
        for (Element* hexagon : *hexagons) hexagon->soundSlide = loopingSound(AudioLib::gear, Near, Far);
    for (const ElementList* squares : {&NumberButtonF_List, &NumberButtonM_List, &NumberButtonB_List})
        for (Element* square : *squares) square->soundActivate = soundOnce(AudioLib::stoneClickShort, Near, Far);

    using islands::leaves, islands::stone;
    // Each row joins two views and gives the steps heard between them; a view reached by a new way
    // needs a row here. The first row has no view before it.
    initMovementSounds({
        stone(nullptr, camViaEntry),
        stone(camViaEntry, camMain),
        stone(camMain, camLaserKey),
        stone(camMain, camBase),
        stone(camBase, camBridge_L_01),
        stone(camBridge_L_01, camBridge_L_02),
        stone(camBridge_L_02, camBridge_L_03),
        stone(camBridge_L_03, camBridge_L_04),
        stone(camBridge_L_04, camLaserL2),
        stone(camBase, camBridge_C_01),
        stone(camBridge_C_01, camBridge_C_02),
        stone(camBase, camBridge_R_01),
        stone(camBridge_R_01, camBridge_R_02),
        stone(camBridge_R_02, camBridge_R_03),
        stone(camBridge_R_03, camBridge_R_04),
        stone(camBridge_R_04, camLaserR2),
        stone(camMain, camLaserR1),
        stone(camMain, camLaserL1),
        leaves(camMain, camBridge01),
        stone(camBridge01, camBridge03),
        stone(camBridge03, camPortal),
        stone(camPortal, camThroughPortal),
    });
}

// Taps

void Level112::onTap() {
    followZooms(zooms);
    for (const Squares& panel : squarePanels) tapSquares(panel);
    takeAndPlaceItems();
    clearTheRubble();
}

void Level112::takeAndPlaceItems() {
    pickUp(keyPickUp, Items::Key);
    pickUp(portalKeyFound, Items::PortalKey);
    // stampNow comes last in the condition, so the base is stamped only when the key is in use and
    // the base is hit.
    if (usingItem(Items::Key) && keyBase->hit && stampNow(keyPlaced, 2, 0)) {
        keyBase->usable = false;
        // The pair by the landing was hidden in arrange; from here on its beams can be aimed at
        // receivers 1 and 2.
        setVisible({laserBeamL01, laserBeamR01}, true);
        CameraControls::removeUsedItem();
        keyPlaced->visible = true;
    }
    ending.placeKey(Quest::GetPortalKey_PlacePortalKey);
}

// Two taps on the rubble: the first shifts one stone, the second the other, which frees the note.
void Level112::clearTheRubble() {
    if (!note2RubbleTarget->focused) return;
    // The stamps count the taps: the else leaves the second stone for the next tap, and once both
    // are stamped the target is switched off, so that the note takes its place.
    if (!wasStamped(note2rubble1)) {
        stampNow(note2rubble1, 2, 0);
    } else if (!wasStamped(note2rubble2)) {
        stampNow(note2rubble2, 2, 0);
        note2RubbleTarget->usable = false;
        note2->usable = true;
    }
}

// Drags

void Level112::onDrag(InteractionEventType type) {
    dragHexagons(type);
    dragSafe(type);
    dragLever(type);
}

// The hexagons of a solved panel can still be turned, which changes nothing, as updateHexagons
// stops at the stamped gate.
void Level112::dragHexagons(InteractionEventType type) {
    for (const Hexagons& panel : hexagonPanels)
        for (Element* hexagon : panel.list)
            if (hexagon->focused) dragRotate(type, hexagon, true, 1, 20);
}

void Level112::dragSafe(InteractionEventType type) {
    if (SafeLock->focused) dragRotate(type, SafeLock, true, 1, 20);
}

// The lever shows the receiver of the second pillar of each pair: raised, the far one's; let down, the near one's.
void Level112::dragLever(InteractionEventType type) {
    if (!Lever->focused) return;
    const bool commit = type == InteractionEventType::DragEnd;
    // The lever is moved first and both frames then copy its current value, so the three cannot
    // drift apart. The value is committed only when the finger lets go.
    stateOffset(Lever, LeverGain * CameraControls::difference.y, commit);
    stateSet(Frame_2, Lever->current, commit);
    stateSet(Frame_4, Lever->current, commit);
    leverMoved = true;
}

// Frames

void Level112::onUpdate() {
    for (const Hexagons& panel : hexagonPanels) updateHexagons(panel);
    swap.update();
    for (const Squares& panel : squarePanels) updateSquares(panel);
    updateLasers();
    updateSafe();
    ending.update();
    if (Portal->focused) ending.leave();
    settleLever();
    moveInFromTheLanding();
    lightNoteTargets();
}

// Compares the panel with each right layout in turn; one match is enough. With 4 hexagons and 8
// numbers, the rows start at 0 and 4. A hexagon committed at 0.5 gives 0.5 * 6 = 3 and fits a 3.
// The tolerance of 0.1 is a tenth of a side, or 6 degrees.
bool Level112::hexagonsSolved(const Hexagons& panel) {
    const std::size_t count = panel.list.size();
    for (std::size_t row = 0; row + count <= panel.correct.size(); row += count) {
        bool matches = true;
        for (std::size_t j = 0; j < count && matches; ++j)
            matches = std::abs(panel.list[j]->commited * 6 - float(panel.correct[row + j])) <= 0.1f;
        if (matches) return true;
    }
    return false;
}

void Level112::updateHexagons(const Hexagons& panel) {
    for (Element* hexagon : panel.list)
        if (!hexagon->focused)
            moveTowardsHotspot(hexagon, pickHotspot(hexagon, hotspots6), LevelTime::deltaTime * SnapSpeed);
    // The gate's stamp ends the judging for good, so the quest is solved once and a later turn
    // cannot shut the gate.
    if (wasStamped(panel.door) || !hexagonsSolved(panel)) return;
    stampNow(panel.door, 1, 0.2f);
    solveQuest(panel.quest);
    panel.next->usable = true;
}

void Level112::tapSquares(const Squares& panel) {
    // Once the gate is stamped, the squares stay in their solved order.
    if (wasStamped(panel.door)) return;
    // A blank square cannot be picked first, and goes only where a numbered one is sent.
    swap.tap(panel.list, panel.cells, {.mayPick = [&panel](int square) { return panel.values[square] != 0; }});
}

// Adds up the numbers on the first half of the cells and on the second. With values {5, 3, 0, 2}
// on cells {2, 0, 3, 1}, half is 2: the first half gets 3 + 2 and the second 5 + 0, so the panel
// balances. An exchange moves numbers between the sums but never changes their total.
std::pair<int, int> Level112::squareSums(const Squares& panel) {
    const int half = int(panel.list.size()) / 2;
    int first = 0, second = 0;
    for (std::size_t i = 0; i < panel.list.size(); ++i) (panel.cells[i] < half ? first : second) += panel.values[i];
    return {first, second};
}

// The first half's share of the total: sums of 3 and 9 give 0.25, and balance gives 0.5. The
// division needs at least one numbered square on the panel.
float Level112::balanceOf(const Squares& panel) {
    const auto [first, second] = squareSums(panel);
    return float(first) / float(first + second);
}

void Level112::updateSquares(const Squares& panel) {
    const auto [first, second] = squareSums(panel);
    const float slider = panel.slider->current, toward = balanceOf(panel);
    // The slider moves by at most the frame's time, so from 0.2 to 0.5 it takes 0.3 seconds. This
    // stands before the return below, so that it still reaches the middle after the gate has
    // opened, which waits for the sums alone.
    stateSet(panel.slider, slider + std::clamp(toward - slider, -LevelTime::deltaTime, LevelTime::deltaTime), true);
    if (first != second || wasStamped(panel.door)) return;
    stampNow(panel.door, 1, 0.5f);
    solveQuest(panel.quest);
    panel.next->usable = true;
}

bool Level112::checkLasers(Element* beam1, Element* lens1, Element* trigger1, Element* beam2, Element* lens2,
                           Element* trigger2) {
    const bool on1 = beam1->laserHit == trigger1, on2 = beam2->laserHit == trigger2;
    // Both lenses are stamped before the answer is formed, so that one lights or darkens whatever
    // the other does. As the answer also needs both fully lit, a beam that only sweeps over its
    // receiver solves nothing.
    stampNow(lens1, on1 ? LensSpeed : -LensSpeed, 0);
    stampNow(lens2, on2 ? LensSpeed : -LensSpeed, 0);
    return on1 && on2 && closeEnough(lens1->current, 1) && closeEnough(lens2->current, 1);
}

void Level112::updateLasers() {
    // checkLasers stays true in every frame in which the beams rest on lit receivers, so what
    // follows hangs on the answer of stampNow as well.
    if (checkLasers(laserBeamL02, ReciverLens_3, ReciverTrigger_3, laserBeamR02, ReciverLens_4, ReciverTrigger_4) &&
        stampNow(keyBase01, 1, 1.25f)) {
        keyPickUp->usable = true;
        // The hatches are stamped with 0.25 and the base with 1.25, so the hatches lead on the way
        // up; on the way down below, the numbers change places and the base goes first.
        stampAll({BridgeHatchL, BridgeHatchR}, 1, 0.25f);
        CameraControls::showActionCamera(camBridge_C_01, 2, 0, 0.5f);
    }
    if (checkLasers(laserBeamL01, ReciverLens_1, ReciverTrigger_1, laserBeamR01, ReciverLens_2, ReciverTrigger_2) &&
        stampNow(BridgeSegment_center, 1, 1.25f)) {
        // The way onto the middle span stays open as it rises, since the safe that holds the portal's key stands on
        // it and is turned from there alone.
        Bridge03Zoom->usable = true;
        // The key has left the base by now, since this pair of beams wakes only once the key is
        // placed.
        stampNow(keyBase01, -1, 0.25f);
        stampAll({BridgeHatchL, BridgeHatchR}, -1, 1.25f);
        CameraControls::showActionCamera(camMain, 2, 0, 0.5f);
        solveQuest(Quest::GetKey_PlaceKey_RaiseBridge);
    }
}

void Level112::settleLever() {
    if (Lever->focused) return;
    // Let go at 0.3, the lever sinks to 0; at 0.7 it rises to 1. The frames settle by the same
    // rule and at the same pace.
    for (Element* part : {Lever, Frame_2, Frame_4})
        moveTowardsHotspot(part, pickHotspot(part, hotspots1), LevelTime::deltaTime);
    // Receiver 2 shows below the middle and receiver 4 above it, so at most one of them is there
    // at a time. The right laser of each pair therefore needs its own end of the lever.
    ReciverTrigger_2->visible = Lever->current < 0.5f;
    ReciverTrigger_4->visible = Lever->current > 0.5f;
    // A receiver has come or gone while the beams stood still: every beam is cast again.
    if (leverMoved && Lever->current == pickHotspot(Lever, hotspots1)->position) {
        // Cleared first, so that one drag leads to one new cast, made when the lever has come to
        // rest and not in each frame of its way.
        leverMoved = false;
        CameraControls::invalidateLaserCache();
    }
}

void Level112::moveInFromTheLanding() {
    if (startCameraMovementDone || LevelTime::time <= 1) return;
    // Set before the view is checked: a player who has left the landing within the first second is
    // not pulled to camMain later. The flag is saved, so the move is not made again after loading.
    startCameraMovementDone = true;
    if (CameraControls::getCurrentCamera() != camViaEntry) return;
    CameraControls::pushCamera(camMain, nullptr, 0.4f);
    CameraControls::limitCameraStackFromHere();
}

void Level112::lightNoteTargets() {
    const Element* left = laserBeamL02->laserHit;
    const Element* right = laserBeamR02->laserHit;
    stampNow(NoteTarget_07, left == NoteTarget_07 || right == NoteTarget_07 ? LensSpeed : -LensSpeed, 0);
    stampNow(NoteTarget_09, left == NoteTarget_09 || right == NoteTarget_09 ? LensSpeed : -LensSpeed, 0);
    // The two beams must rest on different targets, in either order; both on one target light only
    // that one. Unlike checkLasers, this does not wait until the targets are fully lit.
    const bool bothLit =
        (left == NoteTarget_07 && right == NoteTarget_09) || (left == NoteTarget_09 && right == NoteTarget_07);
    if (bothLit && !wasStamped(LeverPedestal)) {
        stampNow(LeverPedestal, 1, 1);
        CameraControls::showActionCamera(camBridge01, 1.5f, 0.5f, 0.5f);
        note3->usable = true;
    }
    // Each closes once: a quest closed again in every frame that the beam rests on its receiver would keep the hint's
    // timer from ever running out.
    if (left == ReciverTrigger_3 && isQuestOpen(Quest::LaserActivateLeverLeft))
        solveQuest(Quest::LaserActivateLeverLeft);
    if (right == ReciverTrigger_4 && isQuestOpen(Quest::LaserActivateLeverRight))
        solveQuest(Quest::LaserActivateLeverRight);
}

// The dial: each touch enters the number on which it is let go, judged in the first frame after.
bool Level112::checkSafeSolved() {
    if (SafeLock->focused) {
        safeMoved = true;
        return false;
    }
    // A full code is not judged again, which also keeps the index below within the code.
    if (!safeMoved || safeCurrent == int(safeCorrect.size())) return false;
    safeMoved = false;
    // The committed turn times 8 is the number on the dial: 0.375 gives 3. Half a number either
    // way is allowed, so the dial need not have settled on its notch yet.
    if (std::abs(SafeLock->commited * 8 - float(safeCorrect[std::size_t(safeCurrent)])) < 0.5f) {
        ++safeCurrent;
        return safeCurrent == int(safeCorrect.size());
    }
    // One wrong number clears all those before it and does not itself count as a new first one:
    // after the first number, entering that number again where another is due leaves none.
    safeCurrent = 0;
    return false;
}

void Level112::updateSafe() {
    if (!SafeLock->focused)
        moveTowardsHotspot(SafeLock, pickHotspot(SafeLock, hotspots8), LevelTime::deltaTime * SnapSpeed);
    // After the gate is stamped the dial is no longer judged, so the count stays full and the
    // pistons stay up however it is turned.
    if (!wasStamped(Gate_safe) && checkSafeSolved()) {
        stampNow(Gate_safe, 1, 0.5f);
        solveQuest(Quest::SolveSafe);
        portalKeyFound->usable = true;
    }
    // Piston k stands up while at least k + 1 numbers of the code are in.
    for (int k = 0; k < 3; ++k) {
        Element* piston = SafePistons_List[std::size_t(k)];
        const float toward = safeCurrent > k ? 1.0f : -1.0f;
        stateSet(piston, piston->current + toward * LevelTime::deltaTime, true);
    }
}

// The save

void Level112::fields(SaveBlock& block) {
    constexpr int Sixths = 6;
    // A hexagon has six sides, so its stored start runs from 0 to 5.
    block.ranged(hexagonsFrontCurrent, 0, Sixths - 1);
    block.ranged(hexagonsMiddleCurrent, 0, Sixths - 1);
    block.ranged(hexagonsBackCurrent, 0, Sixths - 1);
    const std::initializer_list<Elements> boards{NumberButtonF_List, NumberButtonM_List, NumberButtonB_List};
    elementAmong(block, swap.swap1, boards);
    elementAmong(block, swap.swap2, boards);
    block.fields(swap.swapDestPos1, swap.swapDestPos2);
    // Each cell must hold exactly one square; two on one cell would upset the sums and leave
    // another cell bare.
    block.permutation(squaresFrontCurrent);
    block.permutation(squaresMiddleCurrent);
    block.permutation(squaresBackCurrent);
    block.fields(swap.swapTime, swap.clickCamera);
    // This leaves three states for a loaded exchange: nothing picked, one square picked, or two
    // different squares changing places.
    block.require(swap.swap1 || !swap.swap2, "an exchange without its picked square");
    block.require(!swap.swap1 || swap.swap1 != swap.swap2, "a square exchanged with itself");
    // Each of the two squares may come from any of the three panels as far as elementAmong can
    // tell, so the pair is checked here to lie on one panel.
    block.require(!swap.swap2 || std::ranges::any_of(boards,
                                                     [](Elements board) {
                                                         return board.indexOf(swap.swap1) >= 0 &&
                                                                board.indexOf(swap.swap2) >= 0;
                                                     }),
                  "an exchange between two panels");
    // The upper end is the full length of the code, not one less, because the count stays there
    // once the dial is solved.
    block.ranged(safeCurrent, 0, int(safeCorrect.size()));
    block.fields(safeMoved, leverMoved, startCameraMovementDone);
    cameraLockField(block);
}

} // namespace tolvane
