/*
 * Turns a block of four panels about the tapped button and records the result in the caller's own
 * grid. A tap picks the block and starts a chain of states that the updates drive: lifting,
 * rotating, lowering, then waiting again or solved. rotX and rotY name the block throughout, and
 * further taps are ignored until the chain ends. Resting positions and rotations belong to the
 * cells, not to the panels, so exchanging pointers in the grid is what moves a panel for good.
 */
#include "puzzles/RotatingSwapPuzzle.h"

#include "core/LevelBase.h"
#include "puzzles/SaveFields.h"

#include <algorithm>

namespace tolvane {
namespace {

constexpr float liftTime = 0.25f;
constexpr float rotateTime = 0.5f;
constexpr float liftHeight = 0.01f;
constexpr float ButtonSpeed = 3;
constexpr float TurnDegrees = 90;

} // namespace

// The resting places are read once, here, so the panels must already stand at rest in their cells.
RotatingSwapPuzzle::RotatingSwapPuzzle(ElementGrid& panels, ElementGrid buttons, ElementList solutionPanels,
                                       const std::vector<Cell>& solutions)
    : panels(panels), buttons(std::move(buttons)), solutionPanels(std::move(solutionPanels)),
      initialPositions(localPositions(panels)),
      initialRotations(mapped(panels, [](const Element* panel) { return panel->gameObject->localRotation(); })) {
    for (Cell cell : solutions) this->solutions.push_back({cell.x, cell.y});
    for (const ElementList& row : this->buttons)
        for (Element* button : row) button->animateMaterialTo = 1;
}

std::array<Cell, 4> RotatingSwapPuzzle::turningCells() const {
    // The order runs clockwise from the upper left, and rotate relies on it to pass the panels on.
    return {{{rotX, rotY}, {rotX + 1, rotY}, {rotX + 1, rotY + 1}, {rotX, rotY + 1}}};
}

void RotatingSwapPuzzle::Process(InteractionEventType type) {
    if (type == InteractionEventType::Up && state == State::Waiting && usable) startTurn();
    if (type != InteractionEventType::Update) return;
    if (state == State::Lifting)
        lift();
    else if (state == State::Rotating)
        rotate();
    else if (state == State::Lowering)
        lower();
}

void RotatingSwapPuzzle::startTurn() {
    const std::optional<Cell> tapped = focusedCell(buttons);
    if (!tapped) return;
    rotX = tapped->x;
    rotY = tapped->y;
    LevelBase::stampNow(turningButton(), ButtonSpeed);
    liftTimer = 0;
    state = State::Lifting;
}

void RotatingSwapPuzzle::lift() {
    liftTimer += LevelTime::deltaTime;
    if (liftTimer > liftTime) {
        liftTimer = liftTime;
        rotateTimer = 0;
        state = State::Rotating;
    }
    SetLiftPos(liftTimer / liftTime);
}

void RotatingSwapPuzzle::rotate() {
    // The turn is shown before the timer grows, so its share does not exceed 1. At 0.25 of the 0.5
    // seconds the block stands at 45 degrees.
    SetRotation(rotateTimer / rotateTime);
    rotateTimer += LevelTime::deltaTime;
    if (rotateTimer <= rotateTime) return;
    rotateTimer = rotateTime;
    // SetLiftPos leaves rotations alone, so this is the step that undoes the quarter turn before
    // the panels change cells.
    SetRotation(0);

    const std::array<Cell, 4> cells = turningCells();
    // With panels A, B, C and D clockwise from the upper left, D is carried in first and the cells
    // become D, A, B, C. The last swap only hands back the spare pointer to D.
    Element* carried = panelAt(cells.back());
    for (Cell cell : cells) std::swap(carried, panelAt(cell));
    // Or this frame would show the panels back over their old cells.
    SetLiftPos(1);
    state = State::Lowering;
}

void RotatingSwapPuzzle::lower() {
    liftTimer -= LevelTime::deltaTime;
    if (liftTimer < 0) {
        liftTimer = 0;
        // The board is checked only here, so even an arrangement that is right from the start
        // needs a finished turn.
        state = CheckIsSolved() ? State::Solved : State::Waiting;
    }
    SetLiftPos(liftTimer / liftTime);
    LevelBase::stampNow(turningButton(), -ButtonSpeed);
}

/// Holds the turning block's panels over their cells, from 0 for resting to 1 for lifted.
void RotatingSwapPuzzle::SetLiftPos(float height) {
    for (Cell cell : turningCells())
        panelAt(cell)->gameObject->setLocalPosition(initialPositions[cell.y][cell.x] +
                                                    Vec3::left * (height * liftHeight));
}

/// Shows the lifted block at this share of its turn.
void RotatingSwapPuzzle::SetRotation(float rotation) {
    const SceneObject& hub = *turningButton()->gameObject;
    const Quat turn = Quat::angleAxis(rotation * TurnDegrees, hub.forward());
    // Position and rotation go back to the lifted, unturned pose first, because the turn below is
    // measured from there. Otherwise each frame would add its angle to the last one's.
    SetLiftPos(1);
    for (Cell cell : turningCells()) {
        SceneObject& panel = *panelAt(cell)->gameObject;
        panel.setLocalRotation(initialRotations[cell.y][cell.x]);
        panel.setPose({hub.position() + turn * (panel.position() - hub.position()), turn * panel.rotation()});
    }
}

// Any listed cell will do for any solution panel, but one that stands elsewhere fails the board.
// Other panels are not considered.
bool RotatingSwapPuzzle::CheckIsSolved() const {
    for (int y = 0; y < rowCount(panels); ++y)
        for (int x = 0; x < columnCount(panels); ++x)
            if (std::ranges::count(solutionPanels, panels[y][x]) > 0 &&
                std::ranges::count(solutions, std::array{x, y}) == 0)
                return false;
    return true;
}

void RotatingSwapPuzzle::fields(SaveBlock& block) {
    const auto fixed = fixedField(block);
    block.field(usable);
    panelFields(block);
    block.grid(buttons, fixed);
    block.array(solutionPanels, fixed);
    block.grid(solutions, fixed);
    block.grid(initialPositions, plainField(block));
    block.grid(initialRotations, plainField(block));
    block.fields(liftTimer, rotateTimer);
    block.require(liftTimer >= 0 && liftTimer <= liftTime && rotateTimer >= 0 && rotateTimer <= rotateTime,
                  "a turn has run over its time");
    block.index(rotX, columnCount(buttons));
    block.index(rotY, rowCount(buttons));
    block.choice(state, State::Solved);
}

void RotatingSwapPuzzle::panelFields(SaveBlock& block) {
    ElementList built, stored;
    block.grid(panels, [&](Element*& panel) {
        built.push_back(panel);
        block.field(panel);
        stored.push_back(panel);
    });
    // A permutation lets panels change cells, but not appear twice or come from outside the board.
    block.require(std::ranges::is_permutation(built, stored), "a panel is missing from its board");
}

} // namespace tolvane
