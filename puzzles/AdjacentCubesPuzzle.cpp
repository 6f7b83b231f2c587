/*
 * Each update either turns the dials, while no cube is picked, or carries the picked cube one step
 * along its trip, and then counts the groups afresh from where the cubes are. Taps fill in
 * `source`, `id` and later `target`; travel() follows them and clears all three when the cube
 * lands. The groups are compared with the solution once no cell is chosen and the dials have come
 * to rest.
 */
#include "puzzles/AdjacentCubesPuzzle.h"

#include "core/LevelBase.h"
#include "engine/io/Log.h"
#include "puzzles/SaveFields.h"

#include <algorithm>

namespace tolvane {
namespace {

constexpr int DialMarks = 6;
constexpr float OutDistance = 2;
constexpr float DentSpeed = 10, CrossingSpeed = 17;
// The square of 0.1 units, as it is compared with squared distances.
constexpr float ArrivalSquared = 0.01f;
/// How far the squared distance of two neighbours may be from that of two anchors.
constexpr float SpacingTolerance = 1;

float squaredDistance(Vec3 a, Vec3 b) {
    return dot(a - b, a - b);
}

} // namespace

// The sizes come from `this->buttons` because the parameter of that name has been moved from by
// then. This needs `buttons` to stay declared before `adjacents` and `counts`.
AdjacentCubesPuzzle::AdjacentCubesPuzzle(ElementGrid grid, ElementGrid selects, ElementList buttons,
                                         ElementList rotators, Grid<int> layout)
    : layout(std::move(layout)), grid(std::move(grid)), selects(std::move(selects)), buttons(std::move(buttons)),
      rotators(std::move(rotators)), adjacents(this->buttons.size()), counts(this->buttons.size()),
      hotspots7(LevelBase::regularHotspots(DialMarks)) {
    for (Element* cube : this->buttons) cube->animateMaterialTo = 1;
}

void AdjacentCubesPuzzle::process(InteractionEventType type) {
    if (solved) return;
    // In the Outdent state the flag keeps what turnDials() left, so it stays false while a picked
    // cube comes out and waits for its target.
    if (state != DentedState::Outdent) animating = true;
    if (type == InteractionEventType::Update) update();
    if (type != InteractionEventType::Up) return;
    if (id == NoCube)
        pickCube();
    else if (target == NoCell)
        pickTarget();
}

void AdjacentCubesPuzzle::pickCube() {
    const std::optional<Cell> tapped = focusedCell(selects);
    if (animating || !tapped) return;
    source = *tapped;
    // A landed cube is not snapped to its anchor and may rest almost 0.1 short of it. The search
    // allows the same distance as glide(), or such a cube could not be picked again. If the cell
    // is empty, `id` stays NoCube and the next tap replaces `source`.
    for (int cube = 0; cube < int(buttons.size()); ++cube)
        if (squaredDistance(buttons[cube]->gameObject->position(), anchorOf(source).position()) < ArrivalSquared)
            id = cube;
}

void AdjacentCubesPuzzle::pickTarget() {
    // A tap on the picked cube sends it back to its own cell, which `layout` still holds as
    // Occupied and the second test would refuse.
    if (buttons[id]->focused)
        target = source;
    else if (const auto tapped = focusedCell(selects); tapped && layout[tapped->y][tapped->x] == Free)
        target = *tapped;
}

void AdjacentCubesPuzzle::update() {
    if (id == NoCube)
        turnDials();
    else
        travel();
    // Runs after the dials, which therefore follow the counts of the update before. In the update
    // that lands a cube `animating` is still true, so the solution waits until the dials have met
    // the new counts.
    countGroups();
    if (!animating && source == NoCell && target == NoCell) solved = groupsMatch();
}

void AdjacentCubesPuzzle::turnDials() {
    animating = false;
    for (std::size_t cube = 0; cube < rotators.size(); ++cube) {
        // A group of 8 gives each of its cubes the count 7, which is shown at the last mark, 5.
        const int mark = std::min(counts[cube], DialMarks - 1);
        if (LevelBase::selectedHotspot(rotators[cube], hotspots7) != mark) animating = true;
        LevelBase::moveTowardsHotspot(rotators[cube], hotspots7[mark], LevelTime::deltaTime);
    }
}

Vec3 AdjacentCubesPuzzle::outPoint(Cell cell) const {
    return anchorOf(cell).position() - anchorOf(cell).forward() * OutDistance;
}

/// This frame's step of the picked cube. Returns whether it is near enough.
bool AdjacentCubesPuzzle::glide(Vec3 destination, float speed) {
    SceneObject& cube = *buttons[id]->gameObject;
    cube.setPosition(moveTowards(cube.position(), destination, speed * LevelTime::deltaTime));
    return squaredDistance(cube.position(), destination) < ArrivalSquared;
}

void AdjacentCubesPuzzle::travel() {
    switch (state) {
    case DentedState::Outdent:
        LevelBase::stampNow(buttons[id], 1);
        // A target may be tapped while the cube is still coming out; it is kept until the cube
        // gets there.
        if (glide(outPoint(source), DentSpeed) && target != NoCell) state = DentedState::Move;
        break;
    case DentedState::Move:
        if (glide(outPoint(target), CrossingSpeed)) state = DentedState::Indent;
        break;
    case DentedState::Indent:
        LevelBase::stampNow(buttons[id], -1);
        if (!glide(anchorOf(target).position(), DentSpeed)) break;
        // Free comes first: when a cube returns to its own cell, both lines write the same entry,
        // and it must end as Occupied.
        layout[source.y][source.x] = Free;
        layout[target.y][target.x] = Occupied;
        id = NoCube;
        source = target = NoCell;
        state = DentedState::Outdent;
        break;
    }
}

void AdjacentCubesPuzzle::countGroups() {
    const int cubeCount = int(buttons.size());
    const float spacing = squaredDistance(anchorOf({0, 0}).position(), anchorOf({1, 0}).position());
    for (int cube = 0; cube < cubeCount; ++cube) {
        adjacents[cube].clear();
        for (int other = 0; other < cubeCount; ++other) {
            const float apart =
                squaredDistance(buttons[cube]->gameObject->position(), buttons[other]->gameObject->position());
            // With anchors 2 apart, neighbours give 4 and diagonal cubes 8, which is too far off.
            // A cube that has come straight out by 2 adds 4 to the square, so it has left its
            // group.
            if (other != cube && std::abs(apart - spacing) < SpacingTolerance) adjacents[cube].push_back(other);
        }
    }
    for (int cube = 0; cube < cubeCount; ++cube) {
        counted.clear();
        gather(cube);
        counts[cube] = int(counted.size()) - 1;
    }
}

void AdjacentCubesPuzzle::gather(int cube) {
    // Neighbours list each other, so without this test the recursion would never end.
    if (std::ranges::count(counted, cube) > 0) return;
    counted.push_back(cube);
    for (int neighbour : adjacents[cube]) gather(neighbour);
}

bool AdjacentCubesPuzzle::groupsMatch() const {
    if (!solutions) return false;
    const auto isWanted = [this](int others) { return std::ranges::count(*solutions, others + 1) > 0; };
    const auto occurs = [this](int size) { return std::ranges::count(counts, size - 1) > 0; };
    // Sizes are compared, not how often they occur: for the solution {2, 3}, two pairs and one
    // group of three match as well. `counts` leaves out the cube itself, hence the 1 added or
    // taken away.
    return std::ranges::all_of(counts, isWanted) && std::ranges::all_of(*solutions, occurs);
}

void AdjacentCubesPuzzle::fields(SaveBlock& block) {
    const auto fixed = fixedField(block);
    block.grid(grid, fixed);
    block.array(buttons, fixed);
    block.array(rotators, fixed);
    block.grid(selects, fixed);
    block.indices(counts, int(buttons.size()));
    block.grid(layout, plainField(block));
    optionalArray(block, solutions, fixed);
    block.fields(animating, solved);
    tripFields(block);
    adjacencyFields(block);
}

void AdjacentCubesPuzzle::tripFields(SaveBlock& block) {
    block.optionalIndex(id, int(buttons.size()));
    for (Cell* cell : {&source, &target}) {
        block.fields(cell->y, cell->x);
        // Cells index the grids unchecked during a trip, so a loaded one must be on the board.
        block.require(*cell == NoCell || hasCell(grid, cell->y, cell->x), "a cell lies off its board");
    }
    block.choice(state, DentedState::Indent);
    // Without a picked cube `source` may still name an empty cell that was tapped, so only
    // `target` is tested then.
    block.require(id == NoCube ? target == NoCell : source != NoCell, "a cube's trip has no beginning");
    block.require(state == DentedState::Outdent || target != NoCell, "a cube's trip has no end");
}

void AdjacentCubesPuzzle::adjacencyFields(SaveBlock& block) {
    const int cubeCount = int(buttons.size());
    const std::string label = block.loading() ? "L" : "WL";
    fixedField(block)(cubeCount);
    Log::info(label + " " + std::to_string(cubeCount));
    for (std::vector<int>& neighbours : adjacents) {
        block.list(neighbours, cubeCount, [&](int& cube) { block.index(cube, cubeCount); });
        Log::info(label + "2 " + std::to_string(neighbours.size()));
    }
}

} // namespace tolvane
