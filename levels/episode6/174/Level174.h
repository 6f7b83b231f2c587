#pragma once

#include "levels/common/PortalEnding.h"
#include "levels/common/TileSwap.h"
#include "levels/episode6/174/LevelBase174.h"

namespace tolvane {

/// Two boards of sums in a meadow give the dial that opens a spaceship. Inside, two panels of paths give the portal's
/// key, and a lift leads up to the portal.
class Level174 : public LevelBase174 {
public:
    enum class Items { PortalKey, Key0, I2Rotator };

    struct Quest {
        static constexpr QuestName SolvePuzzleI1_GetKey0{"SolvePuzzleI1-GetKey0"},
            PlaceKey0_SolvePuzzleA1{"PlaceKey0-SolvePuzzleA1"},
            SolvePuzzleA2_GetI2Rotator{"SolvePuzzleA2-GetI2Rotator"},
            PlaceI2Rotator_SolvePuzzleI2{"PlaceI2Rotator-SolvePuzzleI2"}, SolvePuzzleB1{"SolvePuzzleB1"},
            SolvePuzzleB2_GetPortalKey{"SolvePuzzleB2-GetPortalKey"}, SolvePuzzleI3{"SolvePuzzleI3"},
            PlacePortalKey{"PlacePortalKey"};
    };
    static constexpr std::string_view quests[] = {Quest::SolvePuzzleI1_GetKey0,
                                                  Quest::PlaceKey0_SolvePuzzleA1,
                                                  Quest::SolvePuzzleA2_GetI2Rotator,
                                                  Quest::PlaceI2Rotator_SolvePuzzleI2,
                                                  Quest::SolvePuzzleB1,
                                                  Quest::SolvePuzzleB2_GetPortalKey,
                                                  Quest::SolvePuzzleI3,
                                                  Quest::PlacePortalKey};

    /// The values of the tiles in each area must add up to that area's sum.
    struct SumBoard {
        std::span<const int> values, areaOfPlace, sums;

        bool isSolvedBy(std::span<const int> placeOfTile) const;
    };
    static constexpr int A1PuzzleValues[] = {0, 2, 3, 2, 1, 1};
    static constexpr int A1PosToArea[] = {0, 1, 0, 2, 2, 2};
    static constexpr int A1PuzzleCorrect[] = {3, 2, 4};
    static constexpr int A2PuzzleValues[] = {2, 2, 1, 2, 3, 1, 2, 0, 1, 3};
    static constexpr int A2PosToArea[] = {1, 0, 0, 0, 2, 2, 2, 2, 3, 3};
    static constexpr int A2PuzzleCorrect[] = {5, 2, 6, 4};
    static constexpr SumBoard A1Board{A1PuzzleValues, A1PosToArea, A1PuzzleCorrect};
    static constexpr SumBoard A2Board{A2PuzzleValues, A2PosToArea, A2PuzzleCorrect};

    /// The buttons of each path in the order of pressing. They stand in rows of three.
    static constexpr int B1PuzzleCorrect[] = {7, 3, 1, 5, 2};
    static constexpr int B2PuzzleCorrect1[] = {9, 10, 11, 8, 5, 4};
    static constexpr int B2PuzzleCorrect2[] = {2, 1, 0, 3, 7};
    /// The two buttons that each laser joins. The first panel is the second without its last row.
    using Link = std::array<int, 2>;
    static constexpr Link B2Paths[] = {{0, 1},  {1, 2},  {0, 3},  {0, 4},  {1, 3},  {1, 4},  {1, 5}, {2, 4},
                                       {2, 5},  {3, 4},  {4, 5},  {3, 6},  {3, 7},  {4, 6},  {4, 7}, {4, 8},
                                       {5, 7},  {5, 8},  {6, 7},  {7, 8},  {6, 9},  {6, 10}, {7, 9}, {7, 10},
                                       {7, 11}, {8, 10}, {8, 11}, {9, 10}, {10, 11}};
    static constexpr std::span<const Link> B1Paths{B2Paths, 20};

    /// The clockwise turns of each of the dial's phases.
    static constexpr int I2Turns[] = {1, -3, 1};
    static constexpr int I2Phases = int(std::size(I2Turns));
    /// For each handle of the lift's door, the place on which the first tile frees it.
    static constexpr int I3HandlePlaces[] = {1, 2};

    static inline std::array<int, 6> A1PuzzleCurrent;
    static inline std::array<int, 10> A2PuzzleCurrent;
    static inline int I2PuzzlePhase;

    static inline const ItemTable itemKinds{
        {Items::PortalKey, "PortalKey", keyPose(), PortalKeyPickup},
        {Items::Key0, "Key0", {0, 0, 0, -5, 180, 22, 20}, key0Pickup},
        {Items::I2Rotator, "I2Rotator", {0, -0.2f, 0, -45, 40, 0, 17}, I2RotatorPickup},
    };
    static inline const Zooms zooms{
        {zoomCrossBuilding, camCrossBuilding, {viaCrossBuilding0}},
        {zoomI1, camI1, {viaI1_0}},
        {zoomCrossSpaceship, camCrossSpaceship},
        {zoomI2, camI2, {viaI2_0}},
        {zoomDoor, camDoor},
        {zoomGardenPath, camGardenPath, {viaGardenPath0, viaGardenPath1}},
        {zoomA2, camA2, {viaA2_0}},
        {zoomA1, camA1},
        {zoomInsideCross, camInsideCross},
        {zoomBcross, camBcross, {viaBcross0}},
        {zoomB1, camB1},
        {zoomB2, camB2},
        {zoomI3, camI3},
        {zoomElevator, camElevator},
        {zoomPortal, camPortal, {viaPortal0}},
    };

    static void init();
    static void onTap();
    static void onDrag(InteractionEventType type);
    static void onUpdate();
    static void fields(SaveBlock& block);

private:
    static void initSounds();
    static void initPuzzles();

    static void updateTable();
    static void unlockTempleDoor();
    static void moveTiles();
    static void updateSumBoards();
    static void countTurns(float change);
    static void updateShipDoor();
    static void tapPathPanels();
    static void updateLiftDoor();
    static void tapLiftButtons();
    static void updateLift();

    static inline PortalEnding portal;
    static inline TileSwap swap;
    static inline Hotspots hotspots1;
    static inline std::array<int, 3> I3PuzzleCurrent;
    static inline float I2PuzzleCurrent; ///< Turns made in this phase and this touch.
    static inline int B1PuzzleCurrent, B2PuzzleCurrent1, B2PuzzleCurrent2;
};

} // namespace tolvane
