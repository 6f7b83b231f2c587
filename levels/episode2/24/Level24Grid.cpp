/*
 * Keeps the grid of cubes in step with the scene and rewards the figures built in it. Build
 * handles each tap: with no cube in use it takes the focused one, otherwise it tries to lay the
 * cube in use against another, then on the floor, then on a spare spot. The static arrays cubes
 * and elementsOnExtra say where cubes stand, and each move must change both the array and the
 * cube's pose. After a load rebuildFromTheScene fills the arrays again from those poses.
 */
#include "engine/io/Log.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "levels/common/Rewards.h"
#include "levels/episode2/24/Level24.h"

#include <algorithm>
#include <cmath>

// The court's grid of cubes: taken with an empty hand, and laid with a cube in hand on a floor holder, against a face
// of a cube already in the grid, or aside on a spare spot.
namespace tolvane {
namespace {

// Used for laying and for recognising a cube alike: layOn adds it, and rebuildFromTheScene expects
// it, so the two must stay equal or cubes would be lost from the grid after a load.
constexpr Vec3 RestOnTop{0, Level24::CubeRest, 0};

// Tells Build whether the cube is still to be laid, since placeOnFloor returns nothing and only
// removes the used item when it succeeds.
bool stillInUse(int value) {
    return LevelBase::usingItem(value);
}

/// The cube lies where its holder or spot is, turned as it is and resting on it, and can be seen.
void layOn(Element* cube, const SceneObject& place, Vec3 offset) {
    cube->gameObject->setRotation(place.rotation());
    cube->gameObject->setPosition(place.position() + offset);
    cube->visible = true;
}

std::string_view nameOf(Level24::Direction direction) {
    switch (direction) {
    case Level24::Direction::UP: return "UP";
    case Level24::Direction::RIGHT: return "RIGHT";
    case Level24::Direction::LEFT: return "LEFT";
    case Level24::Direction::FORWARD: return "FORWARD";
    case Level24::Direction::BACK: return "BACK";
    case Level24::Direction::ERROR: break;
    }
    return "ERROR";
}

/// The first cell, in layer, row and column order, that holds the cube.
bool findCell(const Element* cube, int& layer, int& row, int& column) {
    // When the cube is not found, all three outputs are left at 3, past the end of the grid, so
    // they may be read only after a true result. A null cube never matches an empty cell.
    for (layer = 0; layer < Level24::Size; ++layer)
        for (row = 0; row < Level24::Size; ++row)
            for (column = 0; column < Level24::Size; ++column)
                if (cube && Level24::cubes[std::size_t(layer)][std::size_t(row)][std::size_t(column)] == cube)
                    return true;
    return false;
}

Element*& cell(int layer, int row, int column) {
    return Level24::cubes[std::size_t(layer)][std::size_t(row)][std::size_t(column)];
}

// A cube's index in item_cubeList is also its Items value, so the list must keep the enum's order.
// With eight cubes the loop ends at 7, so a PortalKey in use, value 8, counts as no cube: -1.
int valueInUse() {
    int inUse = -1;
    for (int value = 0; value < int(Level24::item_cubeList.size()); ++value)
        if (LevelBase::usingItem(value)) inUse = value;
    return inUse;
}

} // namespace

void Level24::Build() {
    const int inUse = valueInUse();
    if (inUse < 0) {
        for (int value = 0; value < int(item_cubeList.size()); ++value)
            if (item_cubeList[std::size_t(value)]->focused) takeCube(value);
        // Taking a cube away can complete a figure too, because matches allows no extra cubes.
        checkIfCubesCorrect();
        return;
    }
    Element* selectedCube = item_cubeList[std::size_t(inUse)];
    if (placeOnGrid(selectedCube)) return;
    if (stillInUse(inUse)) placeOnFloor(selectedCube);
    if (stillInUse(inUse)) placeOnSpareSpot(selectedCube);
}

void Level24::takeCube(int value) {
    Element* cube = item_cubeList[std::size_t(value)];
    int layer = 0, row = 0, column = 0;
    const bool inGrid = findCell(cube, layer, row, column);
    // A cube with another on top of it is held down by it.
    if (inGrid && layer < Size - 1 && cell(layer + 1, row, column)) return;

    if (CameraControls::takeItem(Items(value))) {
        if (cube == item_cube5) rightCenterZoom->usable = false;
        if (cube == item_cube4) leftCenterZoom->usable = false;
        if (inGrid) {
            cell(layer, row, column) = nullptr;
            return;
        }
        // A cube from the grid or a spare spot returns before the quests below, so these are
        // solved only by taking a cube from its place in the garden.
        for (Element*& spot : elementsOnExtra)
            if (spot == cube) {
                spot = nullptr;
                return;
            }
        switch (Items(value)) {
        case Items::Cube4: solveQuest(Quest::GetWeirdPuzzleCube); break;
        case Items::Cube5: solveQuest(Quest::GetCrossPuzzleCube); break;
        case Items::Cube6: solveQuest(Quest::TakeCubesInRightTemple); break;
        case Items::Cube7:
        case Items::Cube8:
            leftTempleCubes[Items(value) == Items::Cube7 ? 0 : 1] = false;
            if (!leftTempleCubes[0] && !leftTempleCubes[1]) solveQuest(Quest::TakeCubesInLeftTemple);
            break;
        default: break;
        }
        return;
    }
    // No room in hand: a cube taken from the grid is set aside on the first free spare spot.
    if (!inGrid) return;
    // If all six spots are full, the cube stays in its cell. The index runs over both arrays, so
    // lastPuzzleExtraSpotList must have a spot for every entry of elementsOnExtra.
    for (std::size_t s = 0; s < elementsOnExtra.size(); ++s) {
        if (elementsOnExtra[s]) continue;
        elementsOnExtra[s] = cube;
        layOn(cube, *lastPuzzleExtraSpotList[s]->gameObject, RestOnTop);
        cell(layer, row, column) = nullptr;
        return;
    }
}

bool Level24::placeOnGrid(Element* selectedCube) {
    static const LayerMask solid = ~layerMask("ItemSlot", "Item", "Area", "ScreenQuad", "Note", "Secret");
    const int inUse = valueInUse();
    for (Element* cube : item_cubeList) {
        if (!cube->focused || !stillInUse(inUse) || std::ranges::find(elementsOnExtra, cube) != elementsOnExtra.end())
            continue;
        // The focused cube only shows that the tap met a cube; the ray decides which cube and
        // which face the new one goes against.
        const Ray ray = CameraControls::mainCamera->screenPointToRay(CameraControls::customMouseInput().xy());
        const std::optional<RayHit> hit = Physics::rayCast(ray, Infinity, solid);
        if (!hit) continue;
        // Rounding absorbs small errors: (0.02, 0.99, 0) becomes (0, 1, 0), which is UP. A slanted
        // (0.7, 0.7, 0) becomes (1, 1, 0), which is no side, and is refused.
        const Vec3 n = getZeroOneVector(hit->normal);
        Element* targetedCube = getCubeForSceneObject(hit->object);
        // The cell is claimed first, and a refusal changes nothing, so the cube is moved only once
        // the grid has accepted it.
        if (!updateGridElement(targetedCube, selectedCube, getDirection(n))) continue;
        selectedCube->gameObject->setRotation(hit->object->rotation());
        selectedCube->gameObject->setPosition(hit->object->position() + CubePitch * n);
        selectedCube->visible = true;
        CameraControls::removeUsedItem();
        checkIfCubesCorrect();
        return true;
    }
    return false;
}

void Level24::placeOnFloor(Element* selectedCube) {
    for (std::size_t k = 0; k < lastPuzzlePlacerHolderList.size(); ++k) {
        // Holders are listed row by row: k = 5 gives row 1, column 2. cellPosition relies on the
        // same order.
        const int row = int(k) / Size, column = int(k) % Size;
        // A holder that already carries a cube takes no second one.
        if (!lastPuzzlePlacerHolderList[k]->focused || testfloor0[k] != -1 || cell(0, row, column)) continue;
        layOn(selectedCube, *lastPuzzlePlacerHolderList[k]->gameObject, RestOnTop);
        CameraControls::removeUsedItem();
        cell(0, row, column) = selectedCube;
        checkIfCubesCorrect();
        return;
    }
}

// The grid does not change here, so no figure is checked.
void Level24::placeOnSpareSpot(Element* selectedCube) {
    for (std::size_t s = 0; s < lastPuzzleExtraSpotList.size(); ++s) {
        if (!lastPuzzleExtraSpotList[s]->focused || elementsOnExtra[s]) continue;
        layOn(selectedCube, *lastPuzzleExtraSpotList[s]->gameObject, RestOnTop);
        elementsOnExtra[s] = selectedCube;
        CameraControls::removeUsedItem();
        return;
    }
}

Vec3 Level24::getZeroOneVector(Vec3 input) {
    const auto nearest = [](float x) {
        const float down = std::floor(x), fraction = x - down;
        // std::round takes halves away from zero, so they are handled apart: 0.5 has an even
        // floor, 0, and stays there, while 1.5 has floor 1 and goes up to 2.
        if (fraction != 0.5f) return std::round(x);
        return std::fmod(down, 2.0f) == 0 ? down : down + 1;
    };
    return {nearest(input.x), nearest(input.y), nearest(input.z)};
}

Level24::Direction Level24::getDirection(Vec3 vector) {
    const std::pair<Vec3, Direction> sides[] = {{Vec3::up, Direction::UP},
                                                {Vec3::right, Direction::RIGHT},
                                                {Vec3::left, Direction::LEFT},
                                                {Vec3::forward, Direction::FORWARD},
                                                {Vec3::back, Direction::BACK}};
    for (const auto& [side, direction] : sides)
        if (vector3Equal(vector, side)) return direction;
    // Straight down ends here too, so no cube can be laid against the underside of another.
    return Direction::ERROR;
}

bool Level24::vector3Equal(Vec3 a, Vec3 b) {
    const Vec3 d = a - b;
    // The length is squared, so vectors less than 0.01 apart count as equal.
    return dot(d, d) < 0.0001f;
}

Element* Level24::getCubeForSceneObject(const SceneObject* object) {
    for (const auto& layer : cubes)
        for (const auto& row : layer)
            for (Element* cube : row)
                if (cube && cube->gameObject == object) return cube;
    return nullptr;
}

bool Level24::updateGridElement(Element* targetedCube, Element* selectedCube, Direction dir) {
    // A ray that met no cube of the grid has nothing to lay the cube against.
    if (dir == Direction::ERROR || !targetedCube) return false;
    int layer = -1, row = -1, column = -1;
    for (int l = 0; l < Size; ++l)
        for (int r = 0; r < Size; ++r)
            for (int c = 0; c < Size; ++c)
                if (cell(l, r, c) == targetedCube) layer = l, row = r, column = c;
    if (layer < 0) return false;

    switch (dir) {
    case Direction::UP: ++layer; break;
    case Direction::RIGHT: ++column; break;
    case Direction::LEFT: --column; break;
    // Rows run along -z, so a step forward lowers the row.
    case Direction::FORWARD: --row; break;
    case Direction::BACK: ++row; break;
    case Direction::ERROR: return false;
    }
    // No direction lowers the layer, so only its top needs a test. Nothing asks for a cube
    // underneath: one laid against a side may hang over an empty cell.
    if (layer >= Size || row < 0 || row >= Size || column < 0 || column >= Size) return false;
    if (cell(layer, row, column)) return false;
    cell(layer, row, column) = selectedCube;
    Log::info(std::string(nameOf(dir)));
    return true;
}

// Only occupancy counts, not which cube fills a cell, and the figure is not turned or shifted, so
// each accepted placing needs its own Pattern.
bool Level24::matches(const Pattern& pattern) {
    for (int l = 0; l < Size; ++l)
        for (int r = 0; r < Size; ++r)
            for (int c = 0; c < Size; ++c)
                if (hasCube(pattern, l, r, c) != (cell(l, r, c) != nullptr)) return false;
    return true;
}

// The stamps keep a figure from being rewarded twice. The cube counts set an order: the cross
// needs five and opens item_cube5, the mesh needs seven and opens item_cube4, and the last and
// secret figures need all eight.
void Level24::checkIfCubesCorrect() {
    const auto anyOf = [](std::span<const Pattern> patterns) {
        return std::ranges::any_of(patterns, [](const Pattern& pattern) { return matches(pattern); });
    };
    if (!wasStamped(rightDoorCube2) && anyOf(correctCross)) {
        reward({.door = rightDoorCube2,
                .doorDelay = 0.75f,
                .camera = camRightPieceAction,
                .duration = 2,
                .delay = 0.25f,
                .opens = {item_cube5}});
    }
    if (!wasStamped(leftDoorCube1) && anyOf(correctMesh)) {
        reward({.door = leftDoorCube1,
                .doorDelay = 0.75f,
                .camera = camLeftPieceAction,
                .duration = 2,
                .delay = 0.25f,
                .opens = {item_cube4}});
    }
    if (!wasStamped(portalDoor) && matches(correctEnd)) {
        reward({.door = portalDoor,
                .doorDelay = 0.75f,
                .camera = camPortalDoorAction,
                .delay = 0.25f,
                .quest = Quest::OpenFinalDoor,
                .opens = {portalDoorZoom}});
    }
    if (!wasStamped(note3Lid) && anyOf(correctSecret)) {
        reward({.door = note3Lid, .camera = camHint1, .opens = {note3}});
    }
}

Vec3 Level24::cellPosition(int layer, int row, int column) {
    const SceneObject& holder = *lastPuzzlePlacerHolderList[std::size_t(row * Size + column)]->gameObject;
    // For layer 2 the height above the holder is 2 + 5 * 2 = 12, the same as laying one cube on
    // the floor and two more on top.
    return holder.position() + RestOnTop + Vec3{0, CubePitch * float(layer), 0};
}

void Level24::rebuildFromTheScene() {
    cubes = {};
    elementsOnExtra.fill(nullptr);
    // Loose enough for small differences in a restored position, yet far below the pitch of 5, so
    // a cube cannot match two neighbouring cells.
    constexpr float Near = 0.5f;
    for (Element* cube : item_cubeList) {
        // A cube in hand is hidden; one that still lies where the garden keeps it stands in no cell.
        if (!cube->visible) continue;
        const Vec3 at = cube->gameObject->position();
        for (int l = 0; l < Size; ++l)
            for (int r = 0; r < Size; ++r)
                for (int c = 0; c < Size; ++c)
                    if (distance(at, cellPosition(l, r, c)) < Near) cell(l, r, c) = cube;
        for (std::size_t s = 0; s < elementsOnExtra.size(); ++s)
            if (distance(at, lastPuzzleExtraSpotList[s]->gameObject->position() + RestOnTop) < Near)
                elementsOnExtra[s] = cube;
    }
    rebuildTargets();
}

} // namespace tolvane
