/*
 * Steps a mover between anchors when the rotators of both cells point at each other, and turns an
 * optional panel that rearranges the passages. An Up event changes the logical state at once: a
 * rotator's target, the mover's place or the list of passages. Updates then bring the shown values
 * after it and work out animating, which holds the buttons back until mover and panel are at rest.
 * Taps on rotators are taken even then.
 */
#include "puzzles/RotatorMazePuzzle.h"

#include "puzzles/DirectionButtons.h"

#include <algorithm>

namespace tolvane {
namespace {

constexpr float moverSpeed = 10;
constexpr float panelLiftSpeed = 2;
constexpr float panelRotateSpeed = 0.5f;

/// The ways in which a rotator can point, which are also the order of the buttons.
enum Direction { Up, Right, Down, Left, DirectionCount };
constexpr Cell Steps[DirectionCount] = {StepUp, StepRight, StepDown, StepLeft};
constexpr float QuarterTurn = 0.25f;

/// A little short of a quarter, so that the fourth turn stays within the element's bounds.
constexpr float PanelStep = 0.2475f;
// Three steps come to 0.7425 and four to 0.99, so a target above this means the fourth turn.
constexpr float PanelFullTurn = 0.9f;
// The openings are numbered two to a side, clockwise: 0 and 1 above, 2 and 3 on the right, 4 and 5
// below, 6 and 7 on the left.
constexpr int OpeningCount = 8;
/// The places on the panel's rim through which the mover can come and go.
constexpr int LowerRight = 3, LowerLeft = 6, UpperLeft = 7;

bool joins(const CellPair& pair, Cell a, Cell b) {
    return (pair.from == a && pair.to == b) || (pair.from == b && pair.to == a);
}

/// Returns whether the value has arrived.
bool advance(Element* element, float target, float speed) {
    element->current = moveTowards(element->current, target, speed * LevelTime::deltaTime);
    return element->current == target;
}

} // namespace

RotatorMazePuzzle::RotatorMazePuzzle(Element* mover, Element* startEmpty, Element* endEmpty, ElementGrid empties,
                                     ElementGrid rotators, ElementList buttons, Path path)
    : RotatorMazePuzzle(mover, startEmpty, endEmpty, std::move(empties), std::move(rotators), std::move(buttons),
                        std::move(path), Panel{}) {}

RotatorMazePuzzle::RotatorMazePuzzle(Element* mover, Element* startEmpty, Element* endEmpty, ElementGrid empties,
                                     ElementGrid rotators, ElementList buttons, Path path, const Panel& panel)
    : mover(mover), startEmpty(startEmpty), endEmpty(endEmpty), moverTarget(startEmpty), empties(std::move(empties)),
      rotators(std::move(rotators)), buttons(std::move(buttons)), path(std::move(path)),
      hotspots4(LevelBase::regularHotspots(DirectionCount)), panel(panel) {
    for (const ElementList& row : this->rotators)
        for (Element* rotator : row) CameraControls::setElementAxis(rotator, Vec3::forward, RepeatMode::Repeat);
}

/// None for a place that the board does not have.
Element* RotatorMazePuzzle::anchorOf(Cell place) const {
    // The start, (-1, 0), and the exit, (0, -1), lie off the grid, so they have to be caught
    // before the lookup.
    if (place == moverStartPos) return startEmpty;
    if (place == moverEndPos) return endEmpty;
    return hasCell(empties, place.y, place.x) ? empties[place.y][place.x] : nullptr;
}

void RotatorMazePuzzle::Process(InteractionEventType type) {
    if (type == InteractionEventType::Up) tap();
    if (type == InteractionEventType::Update) update();
}

void RotatorMazePuzzle::tap() {
    // The targets are one flat list, row by row: with 4 columns, the cell at x 1, y 2 has index 2
    // * 4 + 1 = 9. An index past the twelfth entry makes at() throw.
    if (const std::optional<Cell> tapped = focusedCell(rotators))
        rotatorTarget.at(tapped->y * columnCount(rotators) + tapped->x) += QuarterTurn;
    if (!solved && !animating) pressButtons();
    moverTarget = anchorOf(moverCurrentPos);
}

void RotatorMazePuzzle::pressButtons() {
    for (Element* button : buttons) {
        // A press that still plays is not restarted, but the loop below takes its step all the
        // same.
        if (!button->focused || LevelBase::isAnimating(button)) continue;
        button->commited = 0;
        replayPress(button, 1);
    }
    for (int direction : {Up, Right, Down, Left})
        if (buttons[direction]->focused) moverCurrentPos = placeTowards(direction).value_or(moverCurrentPos);

    if (panel.button && panel.button->focused) {
        // The passages turn at once, though the panel has yet to lift. From the next update on,
        // animating keeps the buttons from acting until the panel is back.
        panelState = PanelState::Lifting;
        rotatePathAroundPanel();
    }
}

/// Where a move takes the mover, if it can be made.
std::optional<Cell> RotatorMazePuzzle::placeTowards(int direction) const {
    const Cell from = moverCurrentPos, to = from + Steps[direction];
    const Cell lastCell{columnCount(rotators) - 1, rowCount(rotators) - 1};
    const bool leaves = isRotatorInDirection(from, direction);
    // The neighbour has to point back, which is two places on in the order: for Right, 1, that is
    // (1 + 2) % 4 = 3, Left.
    const bool enters = isRotatorInDirection(to, (direction + DirectionCount / 2) % DirectionCount);
    // A maze built without a panel has this position too, but there isPanelOpen returns true
    // because outerPaths is empty.
    const bool panelGuardsEnds = panel.position == Cell{0, 0};

    // Of the four steps from here, only the one to the right lands on the board. The start has no
    // rotator, so leaves plays no part.
    if (from == moverStartPos) {
        if (enters && (!panelGuardsEnds || isPanelOpen(UpperLeft))) return to;
    } else if (from == lastCell && direction == Right) {
        if (leaves && (!panelGuardsEnds || isPanelOpen(LowerRight))) return moverEndPos;
    } else if (leaves && enters && pathExists(from, to)) {
        return to;
    }
    // A step back to the start or away from the exit ends here, as neither place has a rotator.
    return {};
}

/// False off the board.
bool RotatorMazePuzzle::isRotatorInDirection(Cell position, int direction) const {
    return hasCell(rotators, position.y, position.x) &&
           LevelBase::pickHotspotIndex(rotators[position.y][position.x], hotspots4) % DirectionCount == direction;
}

bool RotatorMazePuzzle::pathExists(Cell from, Cell to) const {
    if (!path) return true;
    return isOnPanelOutherPath(from, to) &&
           std::ranges::any_of(*path, [&](const CellPair& pair) { return joins(pair, from, to); });
}

/// Only the panel's left edge can close a passage.
bool RotatorMazePuzzle::isOnPanelOutherPath(Cell from, Cell to) const {
    // With the panel at (1, 0), a step between (0, 0) and (1, 0) asks for opening 7, and one
    // between (0, 1) and (1, 1) for opening 6.
    const Cell upper = panel.position, lower = upper + StepDown;
    if (joins({upper + StepLeft, upper}, from, to)) return isPanelOpen(UpperLeft);
    if (joins({lower + StepLeft, lower}, from, to)) return isPanelOpen(LowerLeft);
    return true;
}

/// Whether the opening that has been turned to this place on the rim is open.
bool RotatorMazePuzzle::isPanelOpen(int opening) const {
    constexpr int OpeningsPerSide = OpeningCount / DirectionCount;
    if (!panel.outerPaths) return true;
    // A quarter turn carries each opening two places on, so the lookup goes back by as many. After
    // one turn, place 7 shows the opening that began at (7 + 8 - 2) % 8 = 5. Adding 8 keeps the
    // dividend from going negative. A rotation that is near none of the four steps counts as
    // closed.
    for (int turns = 0; turns < DirectionCount; ++turns)
        if (LevelBase::closeEnough(panelTargetRotation, float(turns) * PanelStep))
            return (*panel.outerPaths)[(opening + OpeningCount - turns * OpeningsPerSide) % OpeningCount];
    return false;
}

void RotatorMazePuzzle::rotatePathAroundPanel() {
    if (!path) return;
    const Cell corner = panel.position;
    const Cell across = corner + StepRight + StepDown;
    const CellPair edges[DirectionCount] = {{corner, corner + StepRight},
                                            {corner + StepRight, across},
                                            {corner + StepDown, across},
                                            {corner, corner + StepDown}};

    // The edges are listed clockwise, so a passage moves to the next entry, and from the left edge
    // to the top. All are taken out before any goes back in; in a single loop, a passage moved
    // from the top to the right would be found there and moved again.
    bool wasJoined[DirectionCount];
    for (int i = 0; i < DirectionCount; ++i)
        wasJoined[i] =
            std::erase_if(*path, [&](const CellPair& pair) { return joins(pair, edges[i].from, edges[i].to); }) > 0;
    for (int i = 0; i < DirectionCount; ++i)
        if (wasJoined[i]) path->push_back(edges[(i + 1) % DirectionCount]);
}

void RotatorMazePuzzle::update() {
    // The panel goes first, so that animating below reflects the state it reaches in this frame.
    updatePanel();

    int k = 0;
    for (const ElementList& row : rotators)
        for (Element* rotator : row) {
            // At one turn a second, a quarter takes 0.25 seconds. k counts in the same row order
            // as the index in tap.
            rotatorCurrent[k] = moveTowards(rotatorCurrent.at(k), rotatorTarget[k], LevelTime::deltaTime);
            LevelBase::stateSet(rotator, rotatorCurrent[k++]);
        }

    LevelBase::moveTowardsPosition(mover, moverTarget, moverSpeed);
    const Vec3 position = mover->gameObject->position();
    animating = panelState != PanelState::Idle || !nearlyEqual(position, moverTarget->gameObject->position());
    if (nearlyEqual(position, endEmpty->gameObject->position())) solved = true;
}

void RotatorMazePuzzle::updatePanel() {
    switch (panelState) {
    case PanelState::Idle: break;
    case PanelState::Lifting:
        if (!advance(panel.lifter, 1, panelLiftSpeed)) break;
        panelTargetRotation = panel.rotator->current + PanelStep;
        panelState = PanelState::Rotating;
        break;
    case PanelState::Rotating:
        if (!advance(panel.rotator, panelTargetRotation, panelRotateSpeed)) break;
        // After the fourth turn, at 0.99, both values return to 0, which isPanelOpen matches as no
        // turns.
        if (panelTargetRotation > PanelFullTurn) panel.rotator->current = panelTargetRotation = 0;
        panelState = PanelState::Returning;
        break;
    case PanelState::Returning:
        if (advance(panel.lifter, 0, panelLiftSpeed)) panelState = PanelState::Idle;
        break;
    }
}

void RotatorMazePuzzle::fields(SaveBlock& block) {
    const auto fixed = fixedField(block);
    const auto fixedCell = [&](Cell cell) { fixed(float(cell.x), float(cell.y)); };
    fixedCell(moverStartPos);
    fixedCell(moverEndPos);
    block.array(rotatorCurrent);
    block.array(rotatorTarget);
    fixed(mover, startEmpty, endEmpty);
    block.grid(empties, fixed);
    block.grid(rotators, fixed);
    block.array(buttons, fixed);
    fixedCell(panel.position);
    fixed(panel.button, panel.lifter, panel.rotator);
    optionalArray(block, panel.outerPaths, fixed);
    block.field(moverTarget);
    cellAsVector(block, moverCurrentPos);
    // update dereferences moverTarget without a check, so it has to exist and agree with the
    // mover's place.
    block.require(moverTarget && moverTarget == anchorOf(moverCurrentPos), "the mover is off its board");
    block.fields(panelTargetRotation, solved, animating);
    // Without a panel button the limit is Idle, since the other states use the lifter and the
    // rotator.
    block.choice(panelState, panel.button ? PanelState::Returning : PanelState::Idle);
    cellPairs(block, path, empties);
}

} // namespace tolvane
