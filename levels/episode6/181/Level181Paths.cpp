/*
 * Runs the puzzle loop between the crank, the revolving panels and the hint sign. A correct crank
 * turn brings a panel to the front, the panel's buttons write a path into its steps, and the mover
 * then walks that path cell by cell. A solved path turns the sign to the next hint, which
 * evaluateCrank needs before it accepts the next phase, and the third path opens the slab with two
 * tiles. Progress lives in I1Phase, in BRotator and BHintRotator and in the slab's stamp.
 */
#include "engine/scene/Time.h"
#include "levels/episode6/181/Level181.h"

#include "levels/common/Mechanics.h"

#include <algorithm>

namespace tolvane {
namespace {

constexpr int NoCell = -1;
constexpr float MoverSpeed = 0.2f, ButtonSpeed = 6, CrankReturnSpeed = 2;

} // namespace

// Panels are const, yet their steps, playing flag and counters are written through them, so a row
// refers to shared state such as B1Steps. Cells are numbered along the rows from 0: on the 4-wide
// panel, 9 is column 1 of row 2.
const std::array<Level181::PathPanel, 3> Level181::pathPanels{{
    {3, {0, 2}, B1ButtonList, B1PosList, B1HintHighlightList, B1Mover, B1Steps, B1Playing, B1Current, B1CurrentSymbol},
    {3,
     {4, 2, 0},
     B2ButtonList,
     B2PosList,
     B2HintHighlightList,
     B2Mover,
     B2Steps,
     B2Playing,
     B2Current,
     B2CurrentSymbol},
    {4,
     {9, 15, 6, 0},
     B3ButtonList,
     B3PosList,
     B3HintHighlightList,
     B3Mover,
     B3Steps,
     B3Playing,
     B3Current,
     B3CurrentSymbol},
}};

void Level181::initPaths() {
    hotspots1 = regularHotspots(1);
    I1Change = 0;
    I1Phase = 0;
    setAxis(I1Rotator, Vec3::up, RepeatMode::Repeat);
    setHighlight(I1ButtonList, ButtonGlow);
    for (const PathPanel& panel : pathPanels) {
        panel.playing = false;
        resetPath(panel);
        setHighlight(panel.buttons, ButtonGlow);
        setHighlight(panel.highlights, TileShade);
        setHighlight(panel.mover, TileShade);
    }
}

void Level181::updatePaths() {
    // Movers run first, so that a path finished in this update closes its panel before usable is
    // set.
    for (int panel = 0; panel < std::ssize(pathPanels); ++panel) runMover(panel);
    setUsable({BigTile0Pickup, BigTile3Pickup}, isAtEnd(PuzzleSlabI1));
    for (int panel = 0; panel < std::ssize(pathPanels); ++panel) {
        setUsable(pathPanels[panel].buttons, isPanelOpen(panel));
        springBack(pathPanels[panel].buttons, ButtonSpeed);
    }
}

// Letting go of the crank spends its turns, whether they were right or not.
void Level181::evaluateCrank() {
    if (I1Rotator->focused) return;
    moveTowardsHotspot(I1Rotator, hotspots1[0], CrankReturnSpeed * Time::delta());
    // Taken before the phase check so that the turns are spent even when no phase is left. The
    // comparison below is strict: for turns of 2, exactly 2 fails and 2.1 passes; for -2 it takes
    // less than -2.
    const float turned = std::exchange(I1Change, 0);
    if (I1Phase == std::ssize(crankPhases)) return;

    const CrankPhase& phase = crankPhases[I1Phase];
    const bool farEnough = phase.turns > 0 ? turned > float(phase.turns) : turned < float(phase.turns);
    if (!farEnough || !areSetTo(I1ButtonList, phase.pattern) || !closeEnough(BHintRotator->current, phase.hintValue))
        return;
    ++I1Phase;
    BRotator->max = phase.panelValue;
    unstamp(BRotator);
    stampNow(BRotator, phase.speed, 1);
    solveAndShow(phase.quest, camI1Cinema);
}

// At the front, and not yet rewarded.
bool Level181::isPanelOpen(int panel) {
    if (!closeEnough(BRotator->current, crankPhases[panel].panelValue)) return false;
    if (panel == 0) return BHintRotator->max == 1 && BHintRotator->current == 0;
    // The 0.5 is the max that rewardPath copies from the second phase's hintValue. The test is
    // exact, so the two must stay equal.
    return panel == 1 ? BHintRotator->max == 0.5f : !wasStamped(PuzzleSlabI1);
}

void Level181::pressPathButton(int index) {
    const PathPanel& panel = pathPanels[index];
    const bool hintAtRest = index == 2 || closeEnough(BHintRotator->current, crankPhases[index].hintValue);
    if (panel.playing || !isPanelOpen(index) || !hintAtRest) return;
    if (const int button = pressAnyButton(panel.buttons, ButtonSpeed); button >= 0) enterMove(panel, button);
}

// A move off the grid starts the run as the play button does, and so does the last move for which there is room.
void Level181::enterMove(const PathPanel& panel, int button) {
    const auto next = std::ranges::find(panel.steps, NoCell);
    panel.playing = true;
    // playing is already true here, so leaving at this point starts the run. The test for the
    // first slot also guards the read of next - 1 when the steps have been used up.
    if (button == Play || next == panel.steps.begin() || next == panel.steps.end()) return;

    const int right = (button == Right) - (button == Left), down = (button == Down) - (button == Up);
    const int cell = cellBeside(*(next - 1), right, down, panel.width, panel.width);
    if (cell < 0) return;
    *next = cell;
    panel.playing = next + 1 == panel.steps.end();
}

void Level181::runMover(int index) {
    const PathPanel& panel = pathPanels[index];
    moveTowardsLocalPosition(panel.mover, panel.cells[panel.current], MoverSpeed);
    // Its value never changes, so its sound would fade.
    if (panel.playing) panel.mover->slideStoppedTime = LevelTime::time;

    if (panel.playing && closeEnoughLocalPosition(panel.mover, panel.cells[panel.current], 0.0001f) && !stepOn(panel)) {
        panel.playing = false;
        if (panel.currentSymbol == std::ssize(panel.symbolCells))
            rewardPath(index);
        else
            resetPath(panel);
    }
    lightFirst(panel.highlights, panel.currentSymbol);
}

// Counts the symbol under the mover and sends it on. False at the end of its path.
bool Level181::stepOn(const PathPanel& panel) {
    // With symbol cells {0, 2}, reaching 0 and then 2 takes currentSymbol from 0 to 1 to 2.
    // Reaching 2 first gives -1, which no symbol equals, so the path stays failed until resetPath.
    for (int symbol = 0; symbol < std::ssize(panel.symbolCells); ++symbol)
        if (panel.symbolCells[symbol] == panel.current)
            panel.currentSymbol = panel.currentSymbol == symbol ? symbol + 1 : -1;

    auto step = std::ranges::find_if(panel.steps, [](int cell) { return cell != NoCell; });
    if (step != panel.steps.end()) *step++ = NoCell;
    if (step == panel.steps.end() || *step == NoCell) return false;
    panel.current = *step;
    return true;
}

// The first two panels bring up the crank's next hint, and the last the tiles.
void Level181::rewardPath(int panel) {
    if (panel == 2) {
        stampNow(PuzzleSlabI1, 1, 1);
        showResult(camI1);
        return;
    }
    BHintRotator->max = crankPhases[panel + 1].hintValue;
    unstamp(BHintRotator);
    stampNow(BHintRotator, 1, 1);
    solveAndShow(panel == 0 ? Quest::SolvePuzzleB1 : Quest::SolvePuzzleB2, camBCinema);
}

void Level181::resetPath(const PathPanel& panel) {
    std::ranges::fill(panel.steps, NoCell);
    panel.steps[0] = panel.current = panel.startCell();
    panel.currentSymbol = 0;
}

} // namespace tolvane
