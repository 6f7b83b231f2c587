/*
 * Runs the rules of three kinds of board, each fed with events through `process` until `solved` is
 * set, after which further events change nothing. Pillar and riser boards turn drags into element
 * states, let released pieces settle on a stop during Update and compare the stops with the
 * registered solution, which must therefore be registered before events arrive. The drop board
 * hides tapped ice, lets `drop` move what stood above it on the following Updates, and has
 * `matchCounts` judge the cubes in the first frame without movement. `animating` holds that
 * verdict back while pieces are on their way.
 */
#include "levels/episode3/52/Level52.h"

#include "core/SaveBlock.h"
#include "puzzles/SaveFields.h"

#include <algorithm>
#include <cmath>

namespace tolvane {
namespace {

// DragEnd counts too, so the movement that comes with the release is still applied.
bool isDrag(InteractionEventType type) {
    return type == InteractionEventType::Drag || type == InteractionEventType::DragEnd;
}

Vec3 worldPosition(const Element* element) {
    return element->gameObject->position();
}

bool isEnd(Level52::Orientation kind) {
    return kind == Level52::Orientation::Left || kind == Level52::Orientation::Right;
}

// Compares enum values, so the four corner kinds must stay in one run, LowerRight (3) to UpperLeft
// (6); a kind inserted between them would pass as a corner.
bool isCorner(Level52::Orientation kind) {
    return int(kind) >= int(Level52::Orientation::LowerRight) && int(kind) <= int(Level52::Orientation::UpperLeft);
}

} // namespace

// Pillar boards

Level52::PillarsPuzzle::PillarsPuzzle(ElementList tubes, ElementList rectangles)
    : hotspots5(regularHotspots(4)), hotspots3(regularHotspots(2)), tubes(std::move(tubes)),
      rectangles(std::move(rectangles)) {
    for (Element* tube : this->tubes) tube->repeatMode = RepeatMode::Repeat;
}

// One rule per column: the tube's stop, then the block's, so {3, 1} wants the tube at stop 3 and
// the block at stop 1. An empty rule leaves its column free, and a single entry checks only the
// tube. With no rules at all the first check would open the board.
void Level52::PillarsPuzzle::registerSolution(std::vector<std::vector<int>> rules) {
    solutions = std::move(rules);
}

void Level52::PillarsPuzzle::process(InteractionEventType type) {
    if (solved) return;
    animating = false;
    if (isDrag(type)) {
        for (std::size_t i = 0; i < tubes.size(); ++i) {
            if (!rectangles[i]->focused) continue;
            Vec3 change = CameraControls::differenceFrame;
            // The cap comes before the direction test and can change its outcome: a drag of (0.3,
            // 0.4) shrinks to (0.024, 0.032), whose sides differ by only 0.008, less than
            // `Clearly`, so nothing moves.
            if (length(change) > MaxFrameDrag) change = normalized(change) * MaxFrameDrag;
            const float across = std::abs(change.x), upright = std::abs(change.y);
            // A drag that is neither clearly sideways nor clearly upright moves nothing.
            if (across > upright && across - upright > Clearly)
                stateOffset(tubes[i], change.x * TubeGain, true);
            else if (upright > across && upright - across > Clearly)
                stateOffset(rectangles[i], change.y, true);
            animating = true;
        }
    }
    if (type == InteractionEventType::Update) {
        for (std::size_t i = 0; i < tubes.size(); ++i) {
            // Focus sits on the block but holds the tube as well, so neither is pulled to a stop
            // while the player has hold of the column.
            if (!rectangles[i]->focused) {
                moveTowardsHotspot(tubes[i], pickHotspot(tubes[i], hotspots5), LevelTime::deltaTime * Settle);
                moveTowardsHotspot(rectangles[i], pickHotspot(rectangles[i], hotspots3), LevelTime::deltaTime * Settle);
            }
            if (selectedHotspot(tubes[i], hotspots5) == -1 || selectedHotspot(rectangles[i], hotspots3) == -1)
                animating = true;
        }
    }
    // Events other than drags and Updates arrive here with `animating` cleared. A piece between
    // stops then reports -1, which equals no stop in a rule, so a half-turned column still fails.
    if (type != InteractionEventType::Up && animating) return;
    solved = true;
    for (std::size_t i = 0; i < solutions.size() && i < tubes.size(); ++i) {
        const std::vector<int>& rule = solutions[i];
        if (!rule.empty() && rule[0] != selectedHotspot(tubes[i], hotspots5)) solved = false;
        if (rule.size() > 1 && rule[1] != selectedHotspot(rectangles[i], hotspots3)) solved = false;
    }
}

void Level52::PillarsPuzzle::fields(SaveBlock& block) {
    block.array(tubes, fixedField(block));
    block.array(rectangles, fixedField(block));
    block.jagged(solutions, fixedField(block));
    block.fields(solved, animating);
}

// Riser boards

Level52::BoxPuzzle::BoxPuzzle(ElementList risers) : hotspots4(regularHotspots(3)), risers(std::move(risers)) {
    for (Element* riser : this->risers) riser->dragPriority = true;
}

void Level52::BoxPuzzle::registerSolution(std::vector<int> rules) {
    solutions = std::move(rules);
}

void Level52::BoxPuzzle::process(InteractionEventType type) {
    if (solved) return;
    // Unlike the pillars, risers read `difference` rather than `differenceFrame`, and pass true to
    // `stateOffset` only when the drag ends.
    if (isDrag(type))
        for (Element* riser : risers)
            if (riser->focused)
                stateOffset(riser, CameraControls::difference.y * Gain, type == InteractionEventType::DragEnd);
    if (type != InteractionEventType::Update) return;
    for (Element* riser : risers)
        if (!riser->focused) moveTowardsHotspot(riser, pickHotspot(riser, hotspots4), LevelTime::deltaTime * Settle);
    // A riser held between two stops also counts here, so the board is not judged until every
    // riser rests on one.
    animating =
        std::ranges::any_of(risers, [&](const Element* riser) { return selectedHotspot(riser, hotspots4) == -1; });
    if (animating) return;
    solved = true;
    // Indexes the solution by riser, so it needs at least as many entries as there are risers.
    for (std::size_t i = 0; i < risers.size(); ++i)
        if (selectedHotspot(risers[i], hotspots4) != solutions[i]) solved = false;
}

void Level52::BoxPuzzle::fields(SaveBlock& block) {
    block.array(risers, fixedField(block));
    block.array(solutions, fixedField(block));
    block.fields(solved, animating);
}

// Drop boards

Level52::DropPuzzle::DropPuzzle(ElementGrid grid, ElementList breakables, ElementList cubes, ElementList blocks,
                                std::vector<Orientation> matches, Element* reset, Element* hider, float distMin)
    : grid(std::move(grid)), breakables(std::move(breakables)), cubes(std::move(cubes)), blocks(std::move(blocks)),
      reset(reset), hider(hider), distMin(distMin), distDiagonalMin(std::sqrt(distMin * distMin * 2)),
      matches(std::move(matches)) {
    // Start places and mark directions are taken once, here, so the cubes must already stand and
    // be turned as the level wants them. Falling changes only positions, which keeps the
    // directions valid.
    for (const Element* cube : this->cubes) initialPosCubes.push_back(worldPosition(cube));
    for (Element* breakable : this->breakables) {
        initialPosBreakables.push_back(worldPosition(breakable));
        breakable->soundCustom = Sound(AudioLib::breakSmall, false);
    }
    for (std::size_t i = 0; i < this->cubes.size(); ++i) {
        const SceneObject& object = *this->cubes[i]->gameObject;
        orientations.push_back(markDirection(this->matches[i], object.up(), object.forward()));
    }
}

// Corner marks are the sum of two axes: with up (0, 1, 0) and forward (0, 0, 1), LowerRight gives
// (0, 0.707, -0.707). A middle cube gets only one of its two ends, which is why `matchCounts`
// ignores the sign for it.
Vec3 Level52::DropPuzzle::markDirection(Orientation kind, Vec3 up, Vec3 forward) {
    Vec3 mark;
    switch (kind) {
    case Orientation::Left: mark = -up; break;
    case Orientation::Right:
    case Orientation::Middle: mark = up; break;
    case Orientation::LowerRight: mark = up - forward; break;
    case Orientation::LowerLeft: mark = -up - forward; break;
    case Orientation::UpperRight: mark = up + forward; break;
    case Orientation::UpperLeft: mark = forward - up; break;
    }
    return normalized(mark);
}

// A corner wants three because it belongs to a two by two group: two neighbours beside it and one
// across the diagonal.
int Level52::DropPuzzle::wantedMatches(Orientation kind) {
    if (isEnd(kind)) return 1;
    return kind == Orientation::Middle ? 2 : 3;
}

void Level52::DropPuzzle::process(InteractionEventType type) {
    if (solved) return;
    if (type == InteractionEventType::Up) {
        // No reset while pieces fall. The return keeps the same tap from also breaking ice.
        if (reset->focused && !isAnimating(reset) && !animating) {
            stampNow(reset, 2);
            stampNow(hider, 2);
            return;
        }
        for (Element* breakable : breakables) {
            if (!breakable->focused) continue;
            // Clearing `usable` is what empties the cell: `drop` neither moves such ice nor counts
            // it as an obstacle.
            breakable->usable = breakable->visible = false;
            AudioPlayer::play2D(breakable->soundCustom);
            animating = true;
        }
    }
    if (type != InteractionEventType::Update) return;
    if (reset->commited == 1 && !isAnimating(reset)) stampNow(reset, -3);
    // The board is built anew while the cover hides it.
    if (hider->commited == 1 && !isAnimating(hider)) {
        stampNow(hider, -3);
        // The rebuild does not set `animating`, so the restored board is neither dropped nor
        // judged until a tap breaks ice again.
        setUsable(breakables, true);
        setVisible(breakables, true);
        for (std::size_t i = 0; i < cubes.size(); ++i) cubes[i]->gameObject->setPosition(initialPosCubes[i]);
        for (std::size_t i = 0; i < breakables.size(); ++i)
            breakables[i]->gameObject->setPosition(initialPosBreakables[i]);
    }
    if (!animating) return;
    // Cleared first, then set again by `drop` if anything moved; the marks are counted only when
    // both calls leave it false.
    animating = false;
    drop(cubes, animating);
    drop(breakables, animating);
    if (animating) return;
    const std::vector<int> counts = matchCounts();
    solved = true;
    for (std::size_t i = 0; i < cubes.size(); ++i)
        if (counts[i] != wantedMatches(matches[i])) solved = false;
}

void Level52::DropPuzzle::drop(const ElementList& droppers, bool& motion) {
    const auto within = [](const Element* element, Vec3 place, float reach) {
        return distance(worldPosition(element), place) < reach;
    };
    // A dropper handled before the one beneath it finds the cell still taken and waits a frame.
    // The lower one reports motion meanwhile, so the board is not judged too early.
    for (Element* dropper : droppers) {
        if (!dropper->usable) continue;
        bool blocked = false;
        for (const std::vector<Element*>& row : grid)
            for (const Element* cell : row) {
                const Vec3 place = worldPosition(cell);
                const Vec3 below = worldPosition(dropper) - place;
                const float gap = length(below);
                if (dot(normalized(below), Vec3::up) <= Upright) continue;
                // Keeps only cells at most one step straight below. The gap shrinks during the
                // fall, so the target stays eligible until it is reached, and only then does the
                // next cell come within range.
                if (!closeEnough(gap, distMin) && gap >= distMin) continue;
                const bool taken =
                    blocked ||
                    std::ranges::any_of(
                        cubes, [&](const Element* cube) { return cube != dropper && within(cube, place, Nearby); }) ||
                    std::ranges::any_of(breakables,
                                        [&](const Element* ice) {
                                            return ice != dropper && ice->usable && within(ice, place, Nearby);
                                        }) ||
                    std::ranges::any_of(blocks, [&](const Element* stone) { return within(stone, place, Nearby); });
                // A taken cell blocks the dropper for the rest of this frame's search, even if a
                // later cell is free.
                blocked = true;
                if (taken) continue;
                SceneObject& object = *dropper->gameObject;
                object.setPosition(moveTowards(object.position(), place, LevelTime::deltaTime * FallSpeed));
                motion = true;
                blocked = false;
            }
    }
}

// A mark meets another cube when that cube's mark points back at it from the next cell: ends with ends, a middle with
// the end of its own kind on either side, corners with corners, also across the diagonal.
std::vector<int> Level52::DropPuzzle::matchCounts() const {
    std::vector<int> counts(cubes.size(), 0);
    for (std::size_t i = 0; i < cubes.size(); ++i)
        for (std::size_t j = 0; j < cubes.size(); ++j) {
            if (cubes[i] == cubes[j]) continue;
            const Vec3 between = worldPosition(cubes[j]) - worldPosition(cubes[i]);
            const float gap = length(between);
            // Close to 1 when the mark of cube j points back at cube i. Only j's mark is tested,
            // but the pair is visited both ways round, so two ends each reach their count of one
            // only if both face each other.
            const float facing = dot(normalized(between), -orientations[j]);
            const SceneObject& own = *cubes[i]->gameObject;
            // Tells on which side of cube i, along its own up axis, the other lies. A Left end's
            // mark points down that axis, so its middle must lie at -1; a Right end's must lie at
            // +1.
            const float side = dot(own.rotation().inverse() * normalized(between), Vec3::up) < 0 ? -1.0f : 1.0f;
            const Orientation a = matches[i], b = matches[j];
            const bool beside = closeEnough(gap, distMin, Meets);
            if (isEnd(a) && isEnd(b)) {
                if (facing > Upright && beside) ++counts[i];
            } else if ((a == Orientation::Middle && b == Orientation::Middle) ||
                       (a == Orientation::Left && b == Orientation::Middle && side < 0) ||
                       (a == Orientation::Right && b == Orientation::Middle && side > 0) ||
                       (a == Orientation::Middle && b == Orientation::Left && side > 0) ||
                       (a == Orientation::Middle && b == Orientation::Right && side < 0)) {
                // Either sign will do, since a middle's mark shows just one of its ends. An end
                // turned away would still count for the middle, but the side test gives that end
                // nothing in return.
                if (std::abs(facing) > Upright && beside) ++counts[i];
            } else if (isCorner(a) && isCorner(b) && facing > Corner) {
                // Beside each other, a diagonal mark meets the line between the cubes at 45
                // degrees, giving 0.707, just above `Corner`; across the diagonal it gives 1.
                if (beside || closeEnough(gap, distDiagonalMin, Meets)) ++counts[i];
            }
        }
    return counts;
}

void Level52::DropPuzzle::fields(SaveBlock& block) {
    block.grid(grid, fixedField(block));
    block.array(breakables, fixedField(block));
    block.array(cubes, fixedField(block));
    block.array(blocks, fixedField(block));
    fixedField(block)(reset, hider);
    // The start places go along with the current state, since a later reset puts the pieces back
    // there. The cubes' kinds are not included and come from the constructor alone.
    block.array(orientations);
    block.array(initialPosCubes);
    block.array(initialPosBreakables);
    block.fields(distMin, distDiagonalMin, solved, animating);
}

} // namespace tolvane
