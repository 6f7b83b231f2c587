#pragma once

#include "engine/render/ParticleSystem.h"
#include "levels/common/Elements.h"
#include "levels/episode3/55/LevelBase55.h"
#include "puzzles/MazePuzzle.h"

#include <array>
#include <optional>
#include <span>

namespace tolvane {

class SaveBlock;

/// A labyrinth cut into a sea cliff, where each gate of the way in carries a maze: a stone that slides until a wall
/// stops it. The first gate opens on a fork, where ice keeps a handle that opens the cover of the second gate's
/// buttons; beyond it a third maze frees one key and a column of ice keeps the other, and both open the gate of the
/// inner court. There two copper discs carry shapes that must be turned to the marks shown on the portal's gate, which
/// then opens on the portal and on a slate column whose four faces carry the last maze, round which the portal key
/// waits. The placed key carries a fifth maze, small and unlooked for, that uncovers the third note.
class Level55 : public LevelBase55 {
public:
    enum class Items { Pick, Handle, Key1, Key2, PortalKey };

    struct Quest {
        static constexpr QuestName SolvePuzzle1{"SolvePuzzle1"}, GetHandle{"GetHandle"}, SolvePuzzle2{"SolvePuzzle2"},
            GetKey1{"GetKey1"}, GetKey2{"GetKey2"}, UseKey1AndKey2{"UseKey1AndKey2"},
            SolveRotationLeft{"SolveRotationLeft"}, SolveRotationRight{"SolveRotationRight"},
            GetPortalKey{"GetPortalKey"}, UsePortalKey{"UsePortalKey"};
    };
    static constexpr std::string_view quests[] = {
        Quest::SolvePuzzle1, Quest::GetHandle,      Quest::SolvePuzzle2,      Quest::GetKey1,
        Quest::GetKey2,      Quest::UseKey1AndKey2, Quest::SolveRotationLeft, Quest::SolveRotationRight,
        Quest::GetPortalKey, Quest::UsePortalKey};
    static inline const ItemTable itemKinds{
        {Items::Pick, "Pick", {0, 0, 0, -13.867f, -13.067f, -135.704f, 5.41402f}, item_Pick},
        {Items::Handle, "Handle", {0, 0, 0, -58, -129.9f, -34.4f, 11}, item_handle},
        {Items::Key1, "Key1", {0, 0, 0, -118.6f, 51.7f, 107.6f, 10.5f}, item_key1},
        {Items::Key2, "Key2", {0, 0, 0, -118.6f, 51.7f, 107.6f, 10.5f}, item_key2},
        {Items::PortalKey, "PortalKey", {0, 0, 0, 45.736f, -140.012f, -75.873f, 8}, item_portalKey},
    };
    /// The ways that always lead to the same view; the placed key's close view waits for the key.
    static inline const Zooms zooms{
        {puzzle1Zoom, camPuzzle1, {}, 2},
        {fork1Zoom, camFork1, {}, 2},
        {fork1LZoom, camFork1L, {camFork1LVia1}, 2},
        {puzzle2Zoom, camPuzzle2, {}, 2},
        {fork2Zoom, camFork2, {camFork2Via1}, 2},
        {puzzle3Zoom, camPuzzle3, {camPuzzle3Via1, camPuzzle3Via2}, 2},
        {key2Zoom, camKey2, {camKey2Via1}, 2},
        {keysGateZoom, camKeysGate, {camKeysGateVia1, camKeysGateVia2}, 2},
        {fork3Zoom, camFork3, {camFork3Via1, camFork3Via2}, 2.5f},
        {fork3LZoom, camFork3L, {camFork3LVia1}, 2.5f},
        {fork3RZoom, camFork3R, {camFork3RVia1}, 2.5f},
        {hintGateZoom, camHintGate, {}, 2},
        {puzzle5Zoom, camPuzzle5, {camPortalVia1}, 2},
        {portalZoom, camPortal, {camPortalVia1}, 2},
    };

    /// One of the mazes as the builders laid it out: its cells, where the stone starts and where it is let out, and
    /// its walls, each named by the cell on its left or above it.
    struct MazePlan {
        int rows, columns;
        Cell start, end;
        bool wrapsInX;
        std::span<const Cell> wallsRight, wallsBelow;
    };
    static constexpr Cell Maze2Right[] = {{2, 1}, {0, 3}}, Maze2Below[] = {{4, 0}, {0, 1}, {4, 2}};
    static constexpr Cell Maze6Right[] = {{0, 1}}, Maze6Below[] = {{4, 0}, {0, 3}};
    static constexpr Cell Maze3Right[] = {{0, 0}, {1, 1}, {2, 2}, {1, 5}, {2, 6}},
                          Maze3Below[] = {{1, 0}, {4, 1}, {0, 3}, {3, 3}, {4, 3}, {0, 5}, {2, 5}};
    static constexpr Cell Maze5Right[] = {{6, 0}, {8, 0}, {14, 0}, {0, 1}, {4, 1},  {10, 1}, {0, 2},
                                          {8, 2}, {4, 3}, {6, 3},  {9, 3}, {12, 3}, {14, 3}},
                          Maze5Below[] = {{13, 0}, {5, 1}, {10, 1}};
    static constexpr MazePlan Maze1{3, 3, {0, 2}, {2, 0}, false, {}, {}};
    static constexpr MazePlan Maze2{5, 5, {0, 4}, {2, 1}, false, Maze2Right, Maze2Below};
    static constexpr MazePlan Maze6{5, 5, {4, 4}, {0, 3}, false, Maze6Right, Maze6Below};
    static constexpr MazePlan Maze3{7, 5, {4, 2}, {1, 6}, false, Maze3Right, Maze3Below};
    static constexpr MazePlan Maze5{4, 16, {2, 1}, {10, 2}, true, Maze5Right, Maze5Below};
    /// The column maze's sixteen columns run round its four faces, four to a face.
    static constexpr int ColumnsPerFace = 4;

    /// The number of each maze's cell (x, y) in its family of anchors, as the builders numbered them from 1.
    static constexpr int maze1Slot(Cell cell) { return 3 * cell.y + cell.x + 1; }
    static constexpr int maze2Slot(Cell cell) { return 5 * cell.y + cell.x + 1; }
    static constexpr int maze3Slot(Cell cell) { return 5 * cell.y + cell.x + 1; }
    /// The secret maze is numbered down its columns from the lower right.
    static constexpr int maze6Slot(Cell cell) { return 25 - 5 * cell.x - cell.y; }
    /// The column maze's faces carry sixteen anchors each, row by row.
    static constexpr int maze5Slot(Cell cell) {
        return 16 * (cell.x / ColumnsPerFace) + 4 * cell.y + cell.x % ColumnsPerFace + 1;
    }
    static Element* maze1Anchor(Cell cell) { return empP1SlotList[std::size_t(maze1Slot(cell) - 1)]; }
    static Element* maze2Anchor(Cell cell) { return empP2SlotList[std::size_t(maze2Slot(cell) - 1)]; }
    static Element* maze3Anchor(Cell cell) { return empP3SlotList[std::size_t(maze3Slot(cell) - 1)]; }
    static Element* maze6Anchor(Cell cell) { return empPSList[std::size_t(maze6Slot(cell) - 1)]; }
    static Element* maze5Anchor(Cell cell) { return empP5SlotList[std::size_t(maze5Slot(cell) - 1)]; }

    /// The two shapes of each disc, in the order of the tables below.
    enum class FinalPuzzleShapes { Square, Circle, Triangle, Pentagon };
    /// Eight marks round each disc; the ninth is the first again.
    static inline const Hotspots finalPuzzleHotspots = regularHotspots(8);
    /// A shape let go glides to its nearest mark at this much of a turn a second.
    static constexpr float finalPuzzleSnapSpeed = 0.5f;
    /// The two shapes of one disc never come nearer to each other than this much of a turn.
    static constexpr float finalPuzzleRotateBuffer = 0.09375f;
    static constexpr std::array<int, 4> finalPuzzleStartingPositions{0, 7, 7, 4};
    static constexpr std::array<int, 4> finalPuzzleSolution{4, 1, 3, 7};
    /// The first disc solved opens the portal's gate this far, after this long, at this speed.
    static constexpr float HintGateOpening = 0.2f, HintGateDelay = 0.75f, HintGateSpeed = 0.25f;
    /// The cover of the second maze's buttons opens once it is drawn down this far.
    static constexpr float CoverOpensAt = 0.75f, CoverGain = 0.5f;

    static inline std::optional<MazePuzzle> mazePuzzle1, mazePuzzle2, mazePuzzle3, mazePuzzle5, mazePuzzle6;
    static inline bool finalPuzzleSolved = false, squareCircleSolved = false, pentaTriangleSolved = false;
    /// Seconds before the gate's hint opening begins, and where it goes; -1 when it is not under way.
    static inline float finalPuzzleDoorDelay = 0, finalPuzzleDoorPosition = -1;

    /// Each shape's angle holder, which carries its angle, and the shape that shows it, by `FinalPuzzleShapes`.
    static std::array<Element*, 4> holders();
    static std::array<Element*, 4> shapes();
    /// The other shape of the same disc.
    static constexpr int partnerOf(int shape) { return shape ^ 1; }
    /// Whether two angles, in turns, lie closer than the buffer, the short way round.
    static bool tooClose(float a, float b);
    /// Turns a shape by this much of a turn, unless that brings it too near its partner.
    static void turnShape(FinalPuzzleShapes shape, float change, bool commit);

    static void init();
    /// What play changes, as the level starts: the mazes and discs, and what is locked or hidden.
    static void initState();
    static void onEveryEvent(InteractionEventType type);
    static void onTap();
    static void onDrag(InteractionEventType type);
    static void onUpdate();
    static void fields(SaveBlock& block);

private:
    static void initMazes();
    static void initRotators();
    static void initSounds();
    static void breakTheIce();
    static void breakTheColumn();
    static void placeTheKeys();
    static void placeThePortalKey();
    static void openTheKeysGate();
    static void openTheSecret();
    static void openTheMazeGates();
    static void drawTheCover(InteractionEventType type);
    static void turnTheShapes(InteractionEventType type);
    static void settleTheShapes();
    static void checkTheDiscs();
    static void startTheHintOpening();
    static void moveTheGate();

    static inline Ref<ParticleSystem> pParticlesSnowDrop;
};

} // namespace tolvane
