#include "levels/common/Mechanics.h"
#include "levels/episode6/182/Level182.h"

#include <algorithm>

// The ships' stacks of cubes. A cube that is set down turns its whole column over.
namespace tolvane {
namespace {

constexpr int NoCube = -1;
constexpr float LiftSpeed = 4, CubeSpeed = 40;
/// How far a cube that changes columns comes out of its shell, in parts of the height of a slot: far enough that it
/// turns in front of the stacks that it passes and of those that turn as it lands.
constexpr float Lift = 1.4f;

// A cube that changes columns comes out of the shell towards the viewer, crosses in front of the other stacks and goes
// back in on its new column. Only one is out at a time, so that cubes that a reset sends home wait their turns instead
// of crossing each other; `mayLeave` says whether this one may come out now. Returns whether it is out.
bool moveCube(Element* cube, const Element* slot, Vec3 out, float pitch, bool mayLeave) {
    SceneObject& object = *cube->gameObject;
    const Vec3 at = object.position(), goal = slot->gameObject->position();
    const float height = dot(at - goal, out), lift = Lift * pitch, near = 1e-4f * pitch;
    const Vec3 over = goal + out * height;
    const float step = CubeSpeed * LevelTime::deltaTime;
    if (distance(at, over) > pitch * 0.5f && height < lift * 0.999f) {
        if (height <= near && !mayLeave) return false;
        object.setPosition(at + out * std::min(step, lift - height));
    } else if (height > near && distance(at, over) > near) {
        object.setPosition(moveTowards(at, over, step));
    } else {
        LevelBase::moveTowardsPosition(cube, slot, CubeSpeed);
    }
    return dot(object.position() - goal, out) > near;
}

} // namespace

const std::array<Level182::StackRules, 3> Level182::stackRules{{
    {4, {0, 1, 4, 5}, {0, 0, 0, 0}, {0, 0, -1, -1, 1, 1, -1, -1}},
    {5, {0, 1, 2, 5, 6, 10, 11}, {0, 0, 0, 1, 1, 0, 0, 0}, {1, 1, -1, -1, -1, 0, -1, -1, -1, -1, 0, 0, 0, 0, -1}},
    {5, {0, 1, 2, 5, 10, 11, 12, 15, 16}, {1, 1, 1, 0, 0, 0, 0, 1, 1}, {0, 0, 0,  -1, -1, 1, -1, -1, -1, -1,
                                                                        1, 1, -1, -1, -1, 1, 1,  1,  -1, -1}},
}};

struct Level182::Shell {
    const StackRules& rules;
    Elements cubes, columns, slots;
    Element *resetButton, *view;
    std::span<int> positions, turns;
    int& lifted;

    void restack() const {
        std::ranges::copy(rules.startSlots, positions.begin());
        std::ranges::copy(rules.startTurns, turns.begin());
    }

    int columnOf(int cube) const { return positions[cube] / rules.height; }

    int topCube(int column) const {
        int top = NoCube;
        for (int cube = 0; cube < std::ssize(cubes); ++cube)
            if (columnOf(cube) == column && (top == NoCube || positions[cube] > positions[top])) top = cube;
        return top;
    }

    bool isSolved() const {
        for (std::size_t cube = 0; cube < cubes.size(); ++cube)
            if (turns[cube] != rules.goal[positions[cube]]) return false;
        return true;
    }

    void letGo() const {
        if (lifted != NoCube) stampNow(cubes[lifted], -LiftSpeed);
        lifted = NoCube;
    }

    void setDown(int column, int top) const {
        const int slot = top == NoCube ? column * rules.height : positions[top] + 1;
        if (slot / rules.height != column) return;
        positions[lifted] = slot;
        letGo();
        for (int cube = 0; cube < std::ssize(cubes); ++cube)
            if (columnOf(cube) == column) turns[cube] = 1 - turns[cube];
    }

    void tap() const {
        if (pressButton(resetButton)) {
            restack();
            letGo();
        }
        const int column = columns.focusedIndex();
        if (column < 0) return;
        const int top = topCube(column);
        if (top == lifted) {
            letGo();
        } else if (lifted != NoCube) {
            setDown(column, top);
        } else {
            lifted = top;
            stampNow(cubes[top], LiftSpeed);
        }
    }

    void show() const {
        const Vec3 first = slots[0]->gameObject->position();
        const float pitch = distance(first, slots[1]->gameObject->position());
        // Out of the shell is across its stacks and its columns, on the side from which it is seen.
        Vec3 out = normalized(
            cross(slots[1]->gameObject->position() - first, slots[rules.height]->gameObject->position() - first));
        if (dot(out, view->gameObject->position() - first) < 0) out = -out;
        const auto isOut = [&](std::size_t cube) {
            const Vec3 goal = slots[positions[cube]]->gameObject->position();
            return dot(cubes[cube]->gameObject->position() - goal, out) > 1e-4f * pitch;
        };
        bool busy = false;
        for (std::size_t cube = 0; cube < cubes.size(); ++cube) busy = busy || isOut(cube);
        for (std::size_t cube = 0; cube < cubes.size(); ++cube) {
            const bool wasOut = isOut(cube);
            if (moveCube(cubes[cube], slots[positions[cube]], out, pitch, !busy) && !wasOut) busy = true;
            moveTowardsLocalRotation(cubes[cube], {0, 0, 180 * float(turns[cube])}, 10);
        }
    }
};

std::array<Level182::Shell, 3> Level182::shells() {
    return {{
        {stackRules[0], B1Cube_List, B1Col_List, B1Position_List, B1Reset, camB1, B1Current, B1CurrentRot, B1Selected},
        {stackRules[1], B2Cube_List, B2Col_List, B2Pos_List, B2Reset, camB2, B2Current, B2CurrentRot, B2Selected},
        {stackRules[2], B3Cube_List, B3Col_List, B3Pos_List, B3Reset, camB3, B3Current, B3CurrentRot, B3Selected},
    }};
}

void Level182::initShells() {
    for (const Shell& shell : shells()) {
        shell.restack();
        shell.lifted = NoCube;
        setHighlight(shell.cubes, TileShade);
        setHighlight(shell.resetButton, 1);
    }
    stateSet(ShipDoorB1, 1);
}

void Level182::updateShells() {
    const auto all = shells();
    for (const Shell& shell : all) {
        springBack(shell.resetButton);
        shell.show();
    }

    const auto openShip = [](const Shell& key, Element* door, Element* zoom, QuestName quest, Element* cinema) {
        if (key.isSolved()) openAndShow(door, quest, cinema);
        zoom->usable = isAtEnd(door);
    };
    openShip(all[0], ShipDoorB2, zoomB2, Quest::SolvePuzzleB1, camB1Cinema);
    openShip(all[1], ShipDoorB3, zoomB3, Quest::SolvePuzzleB2, camB2Cinema);
    if (all[2].isSolved()) stampOnce(PortalKeyPickup, 1, 0.5f);
    PortalKeyPickup->usable = isAtEnd(PortalKeyPickup);
}

void Level182::tapShells() {
    for (const Shell& shell : shells()) shell.tap();
}

void Level182::shellFields(SaveBlock& block) {
    for (const Shell& shell : shells()) block.indices(shell.positions, shell.rules.goal.size());
    for (const Shell& shell : shells()) block.indices(shell.turns, 2);
    for (const Shell& shell : shells()) block.optionalIndex(shell.lifted, shell.positions.size());
}

} // namespace tolvane
