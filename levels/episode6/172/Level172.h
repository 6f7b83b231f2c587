#pragma once

#include "levels/common/PortalEnding.h"
#include "levels/common/TileSwap.h"
#include "levels/episode6/172/LevelBase172.h"

namespace tolvane {

/// Three boards of tiles to swap, and three cubes that turn a totem from a table.
class Level172 : public LevelBase172 {
public:
    struct Quest {
        static constexpr QuestName SolvePuzzleA1{"SolvePuzzleA1"}, SolvePuzzleA2_GetCube1{"SolvePuzzleA2-GetCube1"},
            SolvePortalPuzzle_GetCube2{"SolvePortalPuzzle-GetCube2"}, GetCube0_PlaceCubes{"GetCube0-PlaceCubes"},
            SolvePillarPuzzle_GetPortalKey{"SolvePillarPuzzle-GetPortalKey"}, PlacePortalKey{"PlacePortalKey"};
    };
    static constexpr std::string_view quests[] = {
        Quest::SolvePuzzleA1,       Quest::SolvePuzzleA2_GetCube1,         Quest::SolvePortalPuzzle_GetCube2,
        Quest::GetCube0_PlaceCubes, Quest::SolvePillarPuzzle_GetPortalKey, Quest::PlacePortalKey};

    enum class Items { PortalKey, Cube0, Cube1, Cube2 };
    static inline const ItemTable itemKinds{
        {Items::PortalKey, "PortalKey", keyPose(), PortalKeyPickup},
        {Items::Cube0, "Cube0", keyPose(), CubeKeyPickup0},
        {Items::Cube1, "Cube1", {0, 0, 0, -28, -22, -54, 14}, CubeKeyPickup1},
        {Items::Cube2, "Cube2", {0, 0, 0, -28, -22, 126, 14}, CubeKeyPickup2},
    };

    static inline const Zooms zooms{
        {zoomCross, camCross},
        {zoomA1, camA1},
        {zoomA2, camA2},
        {zoomPortalDoor, camPortalDoor},
        {zoomGardenDoorL, camGardenDoor, {viaLeft1, viaLeft2, viaLeft3, viaLeft4}, 4},
        {zoomGardenDoorR, camGardenDoor, {viaRight1, viaRight2, viaRight3, viaRight4}, 4},
        {zoomPortal, camPortal},
    };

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
    static void onTap();
    static void onDrag(InteractionEventType type);
    static void onUpdate();
    static void fields(SaveBlock& block);

private:
    static void initSounds();
    static void initBoards();
    static void initCubes();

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
