/*
 * Moves pieces from cell to cell and turns bars, with `puzzleLayout` as the shared record of which
 * cells are open. Drag events move the focused pieces and bars; updates settle the pieces and the
 * released bars. A piece asks the layout and the cells of the pieces whether it may enter, while a
 * bar feels for colliders and rewrites its marks in the layout when it is not held. `process` does
 * not notice the win by itself: the caller has to ask `isSolved`, which then freezes the board.
 */
#include "puzzles/SlidePuzzle.h"

#include "core/LevelBase.h"
#include "engine/io/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "puzzles/SaveFields.h"

#include <fmt/core.h>

#include <algorithm>

namespace tolvane {
namespace {

constexpr CellDrag::Axis AlongX{0, -1}, AlongY{1, 1};
// All eight marks together: 2 * 128 - 1 = 255.
constexpr int AllMarks = 2 * SlidePuzzle::BlockerBPivot - 1;

/// The stops 0 and 4 of a bar are the same angle, reached from either side.
constexpr int FullTurn = 4;
constexpr float BarWorldScale = 100;
constexpr float SweepLength = 100;
constexpr float SweepDegreesPerTurn = -200;
constexpr int MaxSweepHits = 128;
/// A released bar feels ahead as if it turned at this speed.
constexpr float ProbeSpeed = 5;
constexpr float BarTolerance = 0.02f;

} // namespace

// Layout and pieces are kept as references, so both must outlive the puzzle. `dragSounds` gets one
// entry for each piece here and is later walked with the same index, so the pieces must be in
// place already and keep their number.
SlidePuzzle::SlidePuzzle(Grid<int>& puzzleLayout, const ElementGrid& positionsElements,
                         std::vector<DragObject>& objects, Element* slider, float dragSpeed)
    : puzzleLayout(puzzleLayout), objects(objects), slider(slider), board(positionsElements, AlongX, AlongY, dragSpeed),
      dragSounds(objects.size()) {}

SlidePuzzle::SlidePuzzle(Grid<int>& puzzleLayout, const ElementGrid& positionsElements,
                         std::vector<DragObject>& objects, Element* slider, const ElementList& rotationBlockers,
                         float dragSpeed)
    : SlidePuzzle(puzzleLayout, positionsElements, objects, slider, dragSpeed) {
    hotspot4 = LevelBase::regularHotspots(FullTurn);
    rotBlockers = std::vector<RotBlocker>();
    // Elements are handed out in the order in which bars are found, not by letter: in a layout
    // with only the B marks, that bar takes the first element. `at` throws when there are too few.
    for (RotBlocker bar : {findBar(BlockerA, BlockerAPivot), findBar(BlockerB, BlockerBPivot)}) {
        if (bar.xPivot < 0) continue;
        bar.element = rotationBlockers.at(rotBlockers->size());
        rotBlockers->push_back(std::move(bar));
    }
}

SlidePuzzle::RotBlocker SlidePuzzle::findBar(GridMark arm, GridMark pivot) const {
    RotBlocker bar{.blockerType = arm};
    for (int x = 0; x < rowCount(puzzleLayout); ++x)
        for (int y = 0; hasCell(puzzleLayout, x, y); ++y) {
            if (!(puzzleLayout[x][y] & (arm | pivot))) continue;
            bar.x.push_back(x);
            bar.y.push_back(y);
            if (puzzleLayout[x][y] & pivot) bar.xPivot = x, bar.yPivot = y;
        }
    // The list holds the pivot and both arms, so five marked cells give a size of 2.
    bar.size = (int(bar.x.size()) - 1) / 2;
    return bar;
}

std::span<SlidePuzzle::RotBlocker> SlidePuzzle::bars() {
    return rotBlockers ? *rotBlockers : std::span<RotBlocker>();
}

bool SlidePuzzle::canMoveToPlace(const DragObject& piece, Cell cell) const {
    if (!hasCell(puzzleLayout, cell.x, cell.y)) return false;
    const int marks = puzzleLayout[cell.x][cell.y];
    const bool open = marks & (piece.dragElement == slider ? SliderPath : Empty);
    const bool covered = marks >= BlockerA && marks <= BlockerBPivot;
    return open && !covered && std::ranges::find(objects, cell, &DragObject::cell) == objects.end();
}

void SlidePuzzle::process(InteractionEventType type) {
    if (alreadySolved) return;
    if (type == InteractionEventType::Update)
        update();
    else if (type != InteractionEventType::Up)
        drag(type);
}

void SlidePuzzle::drag(InteractionEventType type) {
    for (DragObject& piece : objects)
        if (piece.dragElement->focused) board.drag(piece, [&](Cell cell) { return canMoveToPlace(piece, cell); });

    for (RotBlocker& bar : bars()) {
        if (!bar.element->focused) continue;
        bar.returnToLastHotspot = false;
        const float move = LevelBase::dragRotate(type, bar.element, false);
        // The turn has already been applied, so a hit is answered by taking the same amount back
        // and committing it.
        if (!hitSomething(bar, move)) LevelBase::stateOffset(bar.element, -move, true);
    }
}

void SlidePuzzle::update() {
    for (std::size_t i = 0; i < objects.size(); ++i) dragSounds[i].update(objects[i].dragElement);
    if (Input::wentDown(Key('O'))) printGrid();
    for (const DragObject& piece : objects) board.settle(piece);
    for (RotBlocker& bar : bars()) {
        // A held bar keeps the marks of the cells it covered before it was seized; they are
        // rewritten only after it is let go.
        if (bar.element->focused) continue;
        updateBlockers(bar);
        settleBar(bar);
    }
}

/// Whether the bar touches something, as it stands or a little further on.
bool SlidePuzzle::hitSomething(const RotBlocker& bar, float move) {
    const SceneObject& object = *bar.element->gameObject;
    const BoxCollider& collider = *object.get<BoxCollider>();
    const auto hitsAt = [&](Quat rotation) {
        std::array<RayHit, MaxSweepHits> buffer;
        const OrientedBox box{collider.worldBounds().center(), collider.size * (BarWorldScale / 2), rotation};
        return std::ranges::any_of(Physics::boxCastAll(box, object.up(), buffer, SweepLength),
                                   [&](const RayHit& hit) { return isObstacle(hit.object, bar); });
    };
    // A move of 0.05 is cut to 0.01 and becomes -2 degrees, so the bar never feels further than
    // two degrees from where it stands, however fast the drag is.
    const float turn = clamp(move, -RotBlocker::HIT_MAX_MOVE, RotBlocker::HIT_MAX_MOVE) * SweepDegreesPerTurn;
    return hitsAt(object.rotation() * Quat::euler(0, turn, 0)) || hitsAt(object.rotation());
}

// Only pieces and the other bar can stop a bar; hits on itself or on anything else are ignored.
bool SlidePuzzle::isObstacle(const SceneObject* object, const RotBlocker& bar) {
    const Element* element = ElementReference::of(*object);
    return element != bar.element && (std::ranges::count(objects, element, &DragObject::dragElement) > 0 ||
                                      std::ranges::count(bars(), element, &RotBlocker::element) > 0);
}

void SlidePuzzle::updateBlockers(RotBlocker& bar) {
    // All old marks go before new ones are set, since old and new cells can overlap. Only the
    // arm's bit is removed, so the pivot and the marks of the other bar stay.
    for (std::size_t i = 0; i < bar.x.size(); ++i) puzzleLayout[bar.x[i]][bar.y[i]] &= ~bar.blockerType;

    const bool alongY = LevelBase::pickHotspotIndex(bar.element, hotspot4) % 2 == 1;
    int slot = 0;
    for (int reach = 1; reach <= bar.size; ++reach)
        for (int offset : {reach, -reach}) {
            const Cell cell = Cell{bar.xPivot, bar.yPivot} + (alongY ? Cell{0, offset} : Cell{offset, 0});
            // An arm that reaches over the edge fills fewer slots. The entries left at the end
            // name old cells, and clearing those again next time changes nothing.
            if (!hasCell(puzzleLayout, cell.x, cell.y)) continue;
            puzzleLayout[cell.x][cell.y] |= bar.blockerType;
            bar.x[slot] = cell.x;
            bar.y[slot++] = cell.y;
        }
}

/// A released bar turns to the nearest stop. Where that way is barred, it goes back the way it came.
void SlidePuzzle::settleBar(RotBlocker& bar) {
    Element* element = bar.element;
    const int nearest = LevelBase::pickHotspotIndex(element, hotspot4);
    const float way = element->current > hotspot4[nearest].position ? 1 : -1;
    const bool hit = hitSomething(bar, way * ProbeSpeed * LevelTime::deltaTime);
    // This has to happen before the bar moves below, because the change between frames tells
    // whether the bar has come to rest.
    const float previous = std::exchange(bar.lastFrameCurrent, element->current);

    const bool crossedTheWrap =
        (bar.lastHotspot == 0 && nearest == FullTurn - 1) || (bar.lastHotspot == FullTurn && nearest == 0);
    if (hit && crossedTheWrap) {
        // A bar that rested at 0 and was turned back to 0.8 is nearest to stop 3. If it is barred
        // there, stop 0 becomes stop 4, and it returns by 0.2 of a turn up to 1 instead of by 0.8
        // down to 0.
        bar.lastHotspot = FullTurn - bar.lastHotspot;
        bar.returnToLastHotspot = true;
        Log::warning(fmt::format("Switching to {}", bar.lastHotspot));
    }
    // A bar that has hardly moved since the last frame turns back if it touches something.
    // Otherwise the nearest stop is remembered as its resting place, unless it is still on its way
    // back.
    if (LevelBase::closeEnough(element->current, previous, BarTolerance)) {
        if (hit)
            bar.returnToLastHotspot = true;
        else if (!bar.returnToLastHotspot)
            bar.lastHotspot = nearest;
    }

    const Hotspot& stop = hotspot4[bar.returnToLastHotspot ? bar.lastHotspot : nearest];
    LevelBase::moveTowardsHotspot(element, stop, LevelTime::deltaTime);
    if (LevelBase::closeEnough(element->current, stop.position, BarTolerance)) bar.returnToLastHotspot = false;
    element->commited = element->current;
}

bool SlidePuzzle::isSolved() {
    for (const DragObject& piece : objects)
        if (piece.dragElement == slider && !slider->focused && (puzzleLayout[piece.currentX][piece.currentY] & Goal))
            alreadySolved = true;
    return alreadySolved;
}

void SlidePuzzle::printGrid() const {
    for (int x = 0; x < rowCount(board.positions); ++x) {
        std::string line;
        for (int y = 0; hasCell(board.positions, x, y); ++y) {
            const Vec3 at = board.anchorOf({x, y});
            line += fmt::format("i: {}j: {}pos: ({:.3f}, {:.3f}, {:.3f})", x, y, at.x, at.y, at.z);
        }
        Log::info(line);
    }
    Log::info("-------------------");
}

void SlidePuzzle::fields(SaveBlock& block) {
    const auto fixed = fixedField(block);
    block.jagged(board.positions, plainField(block));
    block.array(objects, [&](DragObject& piece) {
        fixed(piece.dragElement);
        piece.placeFields(block, board.positions);
    });
    fixed(slider);
    block.field(board.dragSpeed);
    optionalArray(block, rotBlockers, [&](RotBlocker& bar) { barFields(block, bar); });
    block.jagged(puzzleLayout, [&](int& marks) { block.ranged(marks, 0, AllMarks); });
    block.field(alreadySolved);
    // All positions are stored before all the times. One loop over both would interleave them and
    // change the order of the save.
    block.array(dragSounds, [&](DragSound& sound) { block.field(sound.lastFramePos); });
    block.array(dragSounds, [&](DragSound& sound) { block.field(sound.standingStillFor); });
    board.ringFields(block);
}

void SlidePuzzle::barFields(SaveBlock& block, RotBlocker& bar) const {
    // These lists are range-checked and not fixed, because `updateBlockers` rewrites them in play.
    // It also uses them as indices without a check of its own.
    block.indices(bar.x, rowCount(puzzleLayout));
    block.indices(bar.y, columnCount(puzzleLayout));
    fixedField(block)(bar.xPivot, bar.yPivot, bar.size, bar.element, bar.blockerType);
    block.field(bar.lastFrameCurrent);
    block.ranged(bar.lastHotspot, 0, FullTurn);
    block.field(bar.returnToLastHotspot);
}

} // namespace tolvane
