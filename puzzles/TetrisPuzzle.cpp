/*
 * Runs a board of bricks that are turned or slid until they cover the registered cells. Pointer
 * events move the focused brick as far as its surroundings allow. Update events bring the bricks
 * that are not held to a stop or a node, and then test for the solution. That test and the search
 * for free cells read `points` rather than the objects' positions; a brick's new cells are entered
 * there once it has arrived.
 */
#include "puzzles/TetrisPuzzle.h"

#include "core/LevelBase.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "puzzles/MotionSound.h"
#include "puzzles/SaveFields.h"

#include <algorithm>

namespace tolvane {
namespace {

constexpr int Quarters = 4;
constexpr float Clockwise = -1;
constexpr int TurnAttempts = 4;
// The probes are scaled by 100 in the world and the box is given by half its size: a collider of
// size 0.01 reaches 0.01 * 50 = 0.5 units to each side of its centre.
constexpr float ProbeHalfScale = 50;

constexpr Cell InHand{-1, -1};
constexpr float NodeRadius = 0.1f;
constexpr float AlongAxis = 0.9f; ///< The least cosine between a drag and the way to the next node.
constexpr float LeastDrag = 0.0005f;
constexpr float SlidePerPointerUnit = 6, SettleSpeed = 5;
constexpr float RestBeforePause = 0.2f;

// A quarter takes the arm (x, y) to (-y, x), which is clockwise because rows count downwards:
// about pivot (2, 2), cell (3, 2) goes to (2, 3). Adding a full turn makes backward steps
// positive, so -1 becomes 3 quarters. This covers the differences between two stops, which run
// from -3 to 3.
Cell turnedAbout(Cell pivot, Cell cell, int quarters) {
    Cell arm{cell.x - pivot.x, cell.y - pivot.y};
    for (int turned = 0; turned < (quarters + Quarters) % Quarters; ++turned) arm = {-arm.y, arm.x};
    return pivot + arm;
}

/// The drag's share along the screen axis that it follows most.
Vec3 selectOrthogonalDirection(Vec3 drag) {
    // The strict comparison drops the ways that go against the drag, and a tie goes to the earlier
    // way. A drag of (3, -1) yields (3, 0).
    Vec3 best;
    for (const Vec3 way : {Vec3::up, Vec3::left, Vec3::down, Vec3::right})
        if (dot(way, drag) > length(best)) best = way * dot(way, drag);
    return best;
}

// The x axis points at the player, so a move within the plane of the board has no share of it.
Vec3 mouseToPuzzleSpace(Vec3 drag) {
    return {0, drag.x, -drag.y};
}

void cellAsPoint(SaveBlock& block, Cell& cell) {
    constexpr float Depth = 0;
    cellAsVector(block, cell);
    fixedField(block)(Depth);
}

} // namespace

// `points` refers to the caller's grid, which must outlive the puzzle and is changed by it.
// `hotspotLast` starts at 0 for all bricks, so the cells passed in must describe them at that
// stop.
TetrisPuzzle::TetrisPuzzle(ElementGrid nodes, ElementList pieces, ElementList handles, ElementGrid probes,
                           Grid<Cell>& cells)
    : hotspots5(LevelBase::regularHotspots(Quarters)), grid(std::move(nodes)), bricks(std::move(pieces)),
      sliders(std::move(handles)), colliders(std::move(probes)), points(cells), hotspotLast(bricks.size()) {
    for (int brick = 0; brick < std::ssize(bricks); ++brick)
        if (turns(brick)) CameraControls::setElementAxis(bricks[brick], Vec3::right, RepeatMode::Repeat);
}

void TetrisPuzzle::process(InteractionEventType type) {
    if (solved) return;
    animating = false;
    if (type == InteractionEventType::Up) return;

    if (type != InteractionEventType::Update) {
        for (int brick = 0; brick < std::ssize(bricks); ++brick) {
            if (turns(brick) && bricks[brick]->focused) turn(type, brick);
            if (!slides(brick) || !sliders[brick]->focused) continue;
            slide(brick);
            if (type == InteractionEventType::DragEnd) pauseMotionSound(*sliders[brick]);
        }
        return;
    }
    for (int brick = 0; brick < std::ssize(bricks); ++brick) {
        if (turns(brick) && !bricks[brick]->focused) snap(brick);
        if (slides(brick) && !sliders[brick]->focused) settle(brick);
    }
    // An empty list passes this test, so the solution must be registered before the first Update.
    // A sliding brick in the hand covers nothing and cannot complete the board until it has
    // settled.
    solved = std::ranges::all_of(solutions, [this](Cell cell) { return isCovered(cell); });
}

// Finds by halving how much of the finger's turn is free.
void TetrisPuzzle::turn(InteractionEventType type, int brick) {
    Element* element = bricks[brick];
    const float before = element->current;
    const float change = LevelBase::dragRotate(type, element, true, Clockwise);
    const auto showAt = [&](float share) {
        // The probes must stand at the tried angle before `isBlocked` measures them.
        LevelBase::stateSet(element, before + change * share, false);
        CameraControls::forceDisplayElementSync(element);
    };

    // The whole drag is tried first and, if it is free, ends the search. Blocked at 1, free at
    // 0.5, blocked at 0.75 and free at 0.625 leaves 0.625: four attempts find the limit to an
    // eighth of the drag.
    float freeShare = 0, share = 1, step = 0.5f;
    for (int attempt = 0; attempt < TurnAttempts && freeShare < 1; ++attempt, step /= 2) {
        showAt(share);
        const bool blocked = isBlocked(brick);
        if (!blocked) freeShare = share;
        share += blocked ? -step : step;
    }
    // The last attempt may have shown a blocked angle, so the best free one is shown again. If
    // none was free, this is the angle before the drag.
    showAt(freeShare);
}

bool TetrisPuzzle::isBlocked(int brick) const {
    // Only the objects of other bricks block. The brick's own colliders, and whatever else the box
    // touches, are passed over.
    for (const Element* probe : colliders[brick]) {
        const BoxCollider& box = *probe->gameObject->get<BoxCollider>();
        const OrientedBox space{box.worldBounds().center(), box.size * ProbeHalfScale, probe->gameObject->rotation()};
        for (const Collider* touched : Physics::overlapBox(space))
            for (const Element* other : bricks)
                if (other != bricks[brick] && other->gameObject == &touched->object()) return true;
    }
    return false;
}

void TetrisPuzzle::snap(int brick) {
    Element* element = bricks[brick];
    const int stop = LevelBase::pickHotspotIndex(element, hotspots5);
    // From stop 3 to stop 0 this is -3, which `turnedAbout` takes as one quarter forward.
    const int quarters = stop - hotspotLast[brick];
    if (!isHotspotIndexValid(brick, quarters))
        return LevelBase::stateSet(element, hotspots5[hotspotLast[brick]].position);

    // Cells and stop change together, since the one describes the other. On later frames the
    // difference is 0 and the cells stay as they are. The first cell turns onto itself, so the
    // pivot holds while the loop overwrites the list.
    if (LevelBase::selectedHotspot(element, hotspots5) == stop) {
        for (Cell& cell : points[brick]) cell = turnedAbout(points[brick].front(), cell, quarters);
        hotspotLast[brick] = stop;
    }
    LevelBase::moveTowardsHotspot(element, hotspots5[stop], LevelTime::deltaTime);
}

// Tests the cells at the end of the turn, not those swept on the way, which the probes watch
// during the drag.
bool TetrisPuzzle::isHotspotIndexValid(int brick, int quarters) const {
    return std::ranges::all_of(points[brick], [&](Cell cell) {
        const Cell turned = turnedAbout(points[brick].front(), cell, quarters);
        return hasCell(grid, turned.y, turned.x) && !isCovered(turned, brick);
    });
}

void TetrisPuzzle::slide(int brick) {
    const SceneObject& object = *bricks[brick]->gameObject;
    // The brick now covers no cell, so the node it left does not count as taken when it is dragged
    // back. `settle` enters a cell again.
    points[brick].front() = InHand;

    const std::optional<Cell> next = neighbourIndex(object, mouseToPuzzleSpace(slideDirection(object.position())));
    if (!next) {
        timeSliderNotMoving += LevelTime::deltaTime;
        if (timeSliderNotMoving > RestBeforePause) pauseMotionSound(*sliders[brick]);
    } else if (!isCovered(*next)) {
        const Vec3 way = nodeAt(*next).localPosition() - object.localPosition();
        const Vec3 drag = CameraControls::differenceFrame;
        const float along = std::abs(way.z) > std::abs(way.y) ? drag.y : drag.x;
        // The step ends at the node at the latest, so one event carries the brick no further than
        // that. A drag of 0.05 gives 0.05 * 6 = 0.3 units.
        moveWithHandle(brick, *next, std::abs(along) * SlidePerPointerUnit);
        if (playMotionSound(*sliders[brick])) timeSliderNotMoving = 0;
    }
}

// Between two nodes a brick keeps to the axis along which it left.
Vec3 TetrisPuzzle::slideDirection(Vec3 position) {
    const Vec3 drag = CameraControls::differenceFrame;
    // Near a node the way is chosen afresh. Further out only the axis is kept, not the sign, so
    // the brick can also be dragged back.
    if (isAtNode(position)) return nodeDir = selectOrthogonalDirection(drag);
    if (std::abs(nodeDir.x) > std::abs(nodeDir.y) && std::abs(drag.x) > LeastDrag) return {drag.x, 0, 0};
    if (std::abs(nodeDir.x) < std::abs(nodeDir.y) && std::abs(drag.y) > LeastDrag) return {0, drag.y, 0};
    return {};
}

void TetrisPuzzle::settle(int brick) {
    const SceneObject& object = *bricks[brick]->gameObject;
    const Cell node = nearestNodeIndex(object.position());
    moveWithHandle(brick, node, SettleSpeed * LevelTime::deltaTime);
    // The cell is entered as soon as the brick is within the radius; later calls still draw it to
    // the exact centre.
    if (isAtNode(object.position())) points[brick].front() = node;
}

void TetrisPuzzle::moveWithHandle(int brick, Cell node, float step) {
    SceneObject& object = *bricks[brick]->gameObject;
    object.setPosition(moveTowards(object.position(), nodeAt(node).position(), step));
    sliders[brick]->gameObject->setPosition(object.position());
}

Cell TetrisPuzzle::nearestNodeIndex(Vec3 position) const {
    const auto distanceTo = [&](Cell node) { return distance(nodeAt(node).position(), position); };
    Cell nearest;
    for (int y = 0; y < rowCount(grid); ++y)
        for (int x = 0; x < columnCount(grid); ++x)
            if (distanceTo({x, y}) < distanceTo(nearest)) nearest = {x, y};
    return nearest;
}

bool TetrisPuzzle::isAtNode(Vec3 position) const {
    return distance(nodeAt(nearestNodeIndex(position)).position(), position) < NodeRadius;
}

// Takes the nearest node within about 26 degrees of the direction, which rules out the diagonal
// neighbours of an evenly spaced grid, at 45 degrees. The result is empty if no node lies that
// way, as at the border.
std::optional<Cell> TetrisPuzzle::neighbourIndex(const SceneObject& item, Vec3 direction) const {
    std::optional<Cell> nearest;
    float nearestDistance = Infinity;
    for (int y = 0; y < rowCount(grid); ++y) {
        for (int x = 0; x < columnCount(grid); ++x) {
            const Vec3 offset = nodeAt({x, y}).localPosition() - item.localPosition();
            // Rounding must not put the brick's own node ahead of it.
            if (nearlyEqual(offset, Vec3::zero) || dot(normalized(offset), normalized(direction)) <= AlongAxis)
                continue;
            if (length(offset) >= nearestDistance) continue;
            nearest = {x, y};
            nearestDistance = length(offset);
        }
    }
    return nearest;
}

bool TetrisPuzzle::isCovered(Cell cell, int exceptBrick) const {
    for (int brick = 0; brick < std::ssize(points); ++brick)
        if (brick != exceptBrick && std::ranges::count(points[brick], cell) > 0) return true;
    return false;
}

void TetrisPuzzle::fields(SaveBlock& block) {
    const auto fixed = fixedField(block);
    block.grid(grid, fixed);
    block.array(bricks, fixed);
    block.array(sliders, fixed);
    // Loading writes through the reference into the caller's grid. A brick that was saved in the
    // hand is accepted without a cell, and `settle` gives it one.
    block.jagged(points, [&](Cell& cell) {
        cellAsPoint(block, cell);
        block.require(cell == InHand || hasCell(grid, cell.y, cell.x), "a brick lies off its board");
    });
    block.array(solutions, [&](Cell cell) { fixed(Vec3{float(cell.x), float(cell.y), 0}); });
    block.fields(animating, solved, nodeDir);
    block.ranged(hotspotLast, 0, Quarters);
    block.field(timeSliderNotMoving);
    block.array(colliders, [&](const ElementList& probes) {
        fixed(!probes.empty());
        for (Element* probe : probes) fixed(probe);
    });
}

} // namespace tolvane
