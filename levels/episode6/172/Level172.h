#pragma once

#include "levels/common/PortalEnding.h"
#include "levels/common/TileSwap.h"
#include "levels/episode6/172/LevelBase172.h"

namespace tolvane {

/// Three boards of tiles to swap, and three cubes that turn a totem from a table.
class Level172 : public LevelBase172 {
public:
    enum class Items { PortalKey, Cube0, Cube1, Cube2 };

    static constexpr std::string_view quests[] = {
        "SolvePuzzleA1",       "SolvePuzzleA2-GetCube1",         "SolvePortalPuzzle-GetCube2",
        "GetCube0-PlaceCubes", "SolvePillarPuzzle-GetPortalKey", "PlacePortalKey"};
    static inline const std::vector<ItemTransformOffset> itemPoses{
        keyPose(), keyPose(), {0, 0, 0, -28, -22, -54, 14}, {0, 0, 0, -28, -22, 126, 14}};

    /// The motif on each tile of the second stand; 0 is the blank, which rests in the rotator.
    static constexpr int A2PuzzleValues[] = {1, 1, 2, 3, 4, 3, 2, 0};
    /// For each place: the motif, and how many steps it is turned.
    static constexpr int A2PuzzleCorrect[] = {1, 1, 2, 3, 4, 3, 2, 0};
    static constexpr int A2PuzzleCorrectRot[] = {0, 0, 0, 0, 0, 4, 2, 0};
    static constexpr int RotatorPlace = 7;
    static constexpr int TurnSteps = 6;
    static constexpr float TurnStep = -60;
    /// The place of each of the door's shapes.
    static constexpr std::array PortalPuzzleCorrect{2, 0, 1};
    /// For the third note: the stop of each cube, and the order in which they are then touched.
    static constexpr int note3Stops[] = {2, 1, 3};
    static constexpr int note3Order[] = {1, 0, 2};

    static inline std::array<int, 7> A1PuzzleCurrent;
    static inline std::array<int, 8> A2PuzzleCurrent, A2PuzzleCurrentRot;
    static inline std::array<int, 3> PortalPuzzleCurrent;

    static void init();
    static void processEvent(InteractionEventType type);
    static void fields(SaveBlock& block);

private:
    static void initSounds();
    static void initBoards();
    static void initCubes();

    static void onDrag(InteractionEventType type);
    static void onUpdate();
    static void onTap();

    static bool turnInRotator();
    static void openSecondStand();
    static bool isA2Solved();
    static void updateSecondStand();
    static void updatePortalDoor();
    static void updateCubes();
    static void followNoteSequence();
    static void placeCube();

    static inline PortalEnding portal;
    static inline TileSwap swap;
    static inline Hotspots hotspots4;
    static inline int note3Current;
};

} // namespace tolvane
