#pragma once

#include "levels/common/Elements.h"
#include "levels/common/PortalEnding.h"
#include "levels/episode2/24/LevelBase24.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace tolvane {

class SaveBlock;

/// The walled garden temple of the forest: a flooded court where eight carved cubes are built into a grid of three by
/// three by three to match the figures cut in the garden's walls, three pillars whose four stone rotators turn in
/// quarters under a row of buttons, and a riser of four stone snakes that climbs out of the water with the portal's
/// key. Each figure opens something: a cross the right door cube, a mesh the left, the last one the portal door, and
/// a secret one the lid over the third note.
class Level24 : public LevelBase24 {
public:
    enum class Items { Cube1, Cube2, Cube3, Cube4, Cube5, Cube6, Cube7, Cube8, PortalKey };

    struct Quest {
        static constexpr QuestName RotatorPuzzle1{"RotatorPuzzle1"}, RotatorPuzzle2{"RotatorPuzzle2"},
            RotatorPuzzle3{"RotatorPuzzle3"}, GetPortalKey{"GetPortalKey"},
            TakeCubesInLeftTemple{"TakeCubesInLeftTemple"}, TakeCubesInRightTemple{"TakeCubesInRightTemple"},
            GetCrossPuzzleCube{"GetCrossPuzzleCube"}, GetWeirdPuzzleCube{"GetWeirdPuzzleCube"},
            OpenFinalDoor{"OpenFinalDoor"}, UsePortalKey{"UsePortalKey"};
    };
    static constexpr std::string_view quests[] = {Quest::RotatorPuzzle1,        Quest::RotatorPuzzle2,
                                                  Quest::RotatorPuzzle3,        Quest::GetPortalKey,
                                                  Quest::TakeCubesInLeftTemple, Quest::TakeCubesInRightTemple,
                                                  Quest::GetCrossPuzzleCube,    Quest::GetWeirdPuzzleCube,
                                                  Quest::OpenFinalDoor,         Quest::UsePortalKey};

    static ItemTransformOffset cubePose() { return {0, 0, 0, 0, 180, 0, 9}; }
    static inline const ItemTable itemKinds{
        {Items::Cube1, "Cube1", cubePose(), item_cube1},
        {Items::Cube2, "Cube2", cubePose(), item_cube2},
        {Items::Cube3, "Cube3", cubePose(), item_cube3},
        {Items::Cube4, "Cube4", cubePose(), item_cube4},
        {Items::Cube5, "Cube5", cubePose(), item_cube5},
        {Items::Cube6, "Cube6", cubePose(), item_cube6},
        {Items::Cube7, "Cube7", cubePose(), item_cube7},
        {Items::Cube8, "Cube8", cubePose(), item_cube8},
        {Items::PortalKey, "PortalKey", {0.1f, 0.09f, 0.28f, 0, 0, -86.967f, 16}, item_PortalKey},
    };

    /// The ways of the garden. From the second wall's back the way to its front goes back the way it came, and its
    /// two back targets only go back; the logic follows those itself.
    static inline const Zooms zooms{
        {hint1Zoom, camHint1, {}, 1.75f},
        {templeZoom, camTempleFront, {}, 3},
        {hint2Zoom, camHint2, {}, 2},
        {hint2RightZoom, camHint2Behind, {camHint2Right}, 2},
        {hint2LeftZoom, camHint2Behind, {camHint2Left}, 2},
        {templeInsideZoom, camTempleInside, {}, 1},
        {portalDoorZoom, camPortalDoor, {}, 1},
        {portalZoom, camPortal, {}, 1},
        {firstPuzzleZoom, camPuzzle1, {}, 1},
        {secondPuzzleZoom, camPuzzle2, {}, 1},
        {thirdPuzzleZoom, camPuzzle3, {}, 1},
        {fourthPuzzleZoom, camFourthPuzzle, {}, 1},
        {leftCenterZoom, camLeftPiece, {}, 1},
        {rightCenterZoom, camRightPiece, {}, 1},
    };

    // The cube grid: layer, row and column; layer 0 stands on the floor holders, columns run along the world's +x
    // and rows along its -z, at a pitch of `CubePitch`, each cube resting `CubeRest` above what it stands on.
    static constexpr int Size = 3;
    static constexpr float CubePitch = 5, CubeRest = 2;
    using Grid = std::array<std::array<std::array<Element*, Size>, Size>, Size>;
    static inline Grid cubes{};
    static inline std::array<Element*, 6> elementsOnExtra{};
    static inline std::array<int, 9> testfloor0{};

    /// A figure of the grid: its three layers from the bottom, each its rows 0, 1 and 2 as "abc/def/ghi", with "#"
    /// for a cube and "." for an empty cell.
    using Pattern = std::array<std::string_view, Size>;
    static constexpr bool hasCube(const Pattern& pattern, int layer, int row, int column) {
        return pattern[std::size_t(layer)][std::size_t(row * 4 + column)] == '#';
    }
    static constexpr Pattern correctCross[] = {
        {".../.#./...", ".../###/...", ".../.#./..."}, {".../.../.#.", ".../.../###", ".../.../.#."},
        {".#./.../...", "###/.../...", ".#./.../..."}, {".../.#./...", ".#./.#./.#.", ".../.#./..."},
        {".../..#/...", "..#/..#/..#", ".../..#/..."}, {".../#../...", "#../#../#..", ".../#../..."},
    };
    static constexpr Pattern correctMesh[] = {
        {".../#../...", ".../###/...", ".../#.#/#.."},
        {".../.../.#.", ".#./.#./.#.", ".#./.../.##"},
        {".../..#/...", ".../###/...", "..#/#.#/..."},
        {".#./.../...", ".#./.#./.#.", "##./.../.#."},
    };
    static constexpr Pattern correctEnd{"..#/.#./##.", ".../.#./#..", ".../#../#.."};
    static constexpr Pattern correctSecret[] = {
        {"#.#/.../#.#", "#.#/.../..#", "..#/.../..."},
        {"#.#/.../#.#", "..#/.../#.#", ".../.../..#"},
        {"#.#/.../#.#", "#.#/.../#..", "#../.../..."},
        {"#.#/.../#.#", "#../.../#.#", ".../.../#.."},
    };

    enum class Direction { ERROR, UP, RIGHT, LEFT, FORWARD, BACK };

    // The rotator pillars and the riser.

    /// A button that turns two rotators, or moves two snakes, one stop forward (`up`) or back.
    struct RotButton {
        Element* button;
        Element* rot1;
        Element* rot2;
        bool up;
    };
    /// The wiring of a row of buttons, by numbers: the button, the two rotators or snakes that it moves, and which way.
    struct Wire {
        int button, rot1, rot2;
        bool up;
    };
    static constexpr Wire firstPuzzleWiring[] = {{1, 1, 3, true},  {2, 2, 4, true},  {3, 2, 1, true},
                                                 {4, 3, 4, true},  {5, 2, 4, false}, {6, 1, 3, false},
                                                 {7, 3, 4, false}, {8, 2, 1, false}};
    static constexpr Wire secondPuzzleWiring[] = {{1, 1, 3, true},  {2, 1, 2, true},  {3, 3, 4, true}, {4, 2, 4, false},
                                                  {5, 1, 3, false}, {6, 3, 4, false}, {7, 1, 2, false}};
    static constexpr Wire thirdPuzzleWiring[] = {
        {1, 1, 4, false}, {2, 1, 3, true},  {3, 2, 4, true},  {4, 1, 2, true},   {5, 3, 4, true}, {6, 1, 4, true},
        {7, 2, 4, false}, {8, 1, 3, false}, {9, 3, 4, false}, {10, 1, 2, false}, {11, 2, 3, true}};
    static constexpr Wire lastPuzzleWiring[] = {{1, 2, 3, true},  {2, 1, 4, true},  {3, 1, 2, true},  {4, 3, 4, true},
                                                {5, 1, 4, false}, {6, 2, 3, false}, {7, 3, 4, false}, {8, 1, 2, false}};
    using Target = std::optional<Hotspot>;
    using Targets = std::array<Target, 4>;

    static inline Hotspots hotspots4, hotspots5;
    static inline std::vector<RotButton> firstPuzzle, secondPuzzle, thirdPuzzle, lastPuzzleButtons;
    static inline Targets firstPuzzleNextHotspots, secondPuzzleNextHotspots, thirdPuzzleNextHotspots,
        lastPuzzleNextHotspots;
    /// Where each pillar's rotators start, as the stops of a quarter turn.
    static constexpr std::array<float, 4> firstPuzzleStart{0.25f, 0.5f, 0.25f, 0.5f},
        secondPuzzleStart{0, 0.25f, 0.5f, 0.75f}, thirdPuzzleStart{0.5f, 0.75f, 0.25f, 0},
        lastPuzzleStart{0.75f, 0.5f, 0, 1};
    /// The stop index, modulo four, of each rotator in a solved pillar.
    static inline const std::vector<std::vector<int>> rotator1Solutions{{0, 0, 0, 0}}, rotator2Solutions{{0, 0, 0, 0}},
        rotator3Solutions{{0, 0, 0, 0}};
    /// The snakes' heights that open the riser's doors.
    static constexpr std::array<float, 4> lastSnakePuzzleSolution{0, 0.2f, 0.8f, 1};
    static inline int currentLockedSnakeIndex = -1;

    // The rest of the garden.

    /// Whether Cube7 and Cube8 are still to be taken from the left temple.
    static inline std::array<bool, 2> leftTempleCubes{true, true};
    static inline bool hiderCheck = false;

    static inline PortalEnding portalEnding;
    static void init();
    static void onTap();
    static void onUpdate();
    static void fields(SaveBlock& block);

    // The grid.

    /// A tap's taking or placing of a cube.
    static void Build();
    static void checkIfCubesCorrect();
    /// Each component to its nearest whole number, halves to the even one.
    static Vec3 getZeroOneVector(Vec3 input);
    static Direction getDirection(Vec3 vector);
    static bool vector3Equal(Vec3 a, Vec3 b);
    static Element* getCubeForSceneObject(const SceneObject* object);
    /// Puts `selectedCube` into the cell beside `targetedCube` on the side `dir`, if it is free and in the grid.
    static bool updateGridElement(Element* targetedCube, Element* selectedCube, Direction dir);
    /// Whether the grid's occupancy is that of the figure.
    static bool matches(const Pattern& pattern);

    // The pillars and the riser.

    static void rotateRotators(const ElementList& rotators, Targets& targetHotspots);
    static Hotspot setNextHotspot4(const Hotspot& currentHotspot, bool increment);
    static void handleRotationButton(const RotButton& button, Targets& nextHotspots);
    static bool checkRotatorSolution(const ElementList& rotators,
                                     const std::vector<std::vector<int>>& correctPositions);
    /// The number that ends an element's name, which numbers it in its list from 1.
    static int numberOf(const Element* element);

private:
    static void initSounds();
    static void followTheWays(const Element* view);
    static void tapHiders();
    static void placeTheKey();
    static void pressLocks();
    static void pressRotatorButtons(const std::vector<RotButton>& buttons, Targets& targets);
    static void pressRiserButtons();
    static void solvePillar(const ElementList& rotators, const std::vector<std::vector<int>>& answer, Element* latch,
                            const ElementList& buttons, Element* camera, Element* laser, QuestName quest,
                            Element* nextSnake);
    static void raiseTheRiser();
    static void takeCube(int value);
    static bool placeOnGrid(Element* selectedCube);
    static void placeOnFloor(Element* selectedCube);
    static void placeOnSpareSpot(Element* selectedCube);
    /// Where a cube in that cell stands, from the floor holder under it.
    static Vec3 cellPosition(int layer, int row, int column);
    /// A restore brings back where the cubes stand and how the stones are turned, and not the grid, the spare spots
    /// or the stops that the stones are on their way to: they are read back from the scene in the first frame.
    static void rebuildFromTheScene();
    static void rebuildTargets();
    static inline bool rebuildDue = false;
};

} // namespace tolvane
