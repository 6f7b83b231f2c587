#pragma once

#include "levels/common/PortalEnding.h"
#include "levels/common/TileSwap.h"
#include "levels/episode6/185/LevelBase185.h"
#include "levels/episode6/185/PathPanel.h"

namespace tolvane {

/// Two levers part the waters, and a lift leads up to a platform that is turned over to reach the puzzles of each face.
class Level185 : public LevelBase185 {
public:
    enum class Items { PortalKey, Key0, Key1, Lever0, Lever1 };

    struct Quest {
        static constexpr QuestName GetLever0{"GetLever0"}, SolvePuzzleI1_GetLever1{"SolvePuzzleI1-GetLever1"},
            PlaceLevers_PullLevers{"PlaceLevers-PullLevers"}, SolvePuzzleA1{"SolvePuzzleA1"},
            SolvePuzzleA2{"SolvePuzzleA2"}, SolvePuzzleA3_GetKey0{"SolvePuzzleA3-GetKey0"},
            FlipToSideB_WalkToB1{"FlipToSideB-WalkToB1"}, SolvePuzzleB1{"SolvePuzzleB1"},
            SolvePuzzleB2{"SolvePuzzleB2"}, SolvePuzzleB3_GetPortalKey{"SolvePuzzleB3-GetPortalKey"},
            SolvePuzzleI2_GetKey1{"SolvePuzzleI2-GetKey1"}, FlipToSideA_WalkToBigPuzzle{"FlipToSideA-WalkToBigPuzzle"},
            PlaceKeys_SolvePuzzleBig{"PlaceKeys-SolvePuzzleBig"}, PlacePortalKey{"PlacePortalKey"};
    };
    static constexpr std::string_view quests[] = {Quest::GetLever0,
                                                  Quest::SolvePuzzleI1_GetLever1,
                                                  Quest::PlaceLevers_PullLevers,
                                                  Quest::SolvePuzzleA1,
                                                  Quest::SolvePuzzleA2,
                                                  Quest::SolvePuzzleA3_GetKey0,
                                                  Quest::FlipToSideB_WalkToB1,
                                                  Quest::SolvePuzzleB1,
                                                  Quest::SolvePuzzleB2,
                                                  Quest::SolvePuzzleB3_GetPortalKey,
                                                  Quest::SolvePuzzleI2_GetKey1,
                                                  Quest::FlipToSideA_WalkToBigPuzzle,
                                                  Quest::PlaceKeys_SolvePuzzleBig,
                                                  Quest::PlacePortalKey};

    /// For the third note, the platform's lever is held half-way this many seconds.
    static constexpr int HalfWayWait = 5;
    /// A spring lever's value for each pointer unit of the drag.
    static constexpr float LeverDrag = 0.4f;

    /// Tiles lie in the gaps of a lattice, and light the edges that their symbols point at.
    struct LineBoard {
        Lattice lattice;
        std::span<const int> symbols; ///< By tile.
        std::span<const int> target;  ///< The lights that must be on.
    };
    /// The sides of its tile that a symbol lights.
    static std::span<const Lattice::Cell> sidesOf(int symbol);

    static constexpr int A1Values[] = {4, 0, 0, 0, 5, 0, 0, 0, 3};
    static constexpr int A2Values[] = {0, 3, 0, 0, 1, 3, 4, 1, 0};
    static constexpr int A3Values[] = {4, 0, 2, 0, 4, 4, 0, 3, 0, 1, 4, 0, 0, 0, 6, 0};
    static constexpr int A1Target[] = {0, 3, 4, 5, 8, 12, 15};
    static constexpr int A2Target[] = {0, 3, 4, 5, 8, 10, 11, 12, 14};
    static constexpr int A3Target[] = {0, 4, 6, 7, 8, 10, 11, 12, 14, 15, 16, 18, 22, 26, 27, 28, 31};
    static constexpr LineBoard A1{{2}, A1Values, A1Target}, A2{{2}, A2Values, A2Target}, A3{{3}, A3Values, A3Target};

    /// A marked cube must lie on this slot, with these half turns.
    struct CubeGoal {
        int slot, rotX, rotY;
    };
    struct CubeBoard {
        std::span<const int> marks; ///< By cube.
        std::span<const CubeGoal> goals;
    };
    static constexpr int B1Values[] = {1, 1, 0, 1, 0, 1};
    static constexpr int B2Values[] = {1, 1, 1, 0, 0, 1, 0, 1};
    static constexpr int B3Values[] = {1, 1, 0, 1, 0, 1, 0, 0};
    static constexpr CubeGoal B1Goals[] = {{0, 0, 1}, {2, 0, 0}, {3, 0, 1}, {4, 0, 1}};
    static constexpr CubeGoal B2Goals[] = {{3, 0, 1}, {4, 0, 1}, {5, 0, 0}, {6, 0, 0}, {7, 0, 1}};
    static constexpr CubeGoal B3Goals[] = {{2, 1, 1}, {4, 0, 0}, {5, 1, 0}, {6, 1, 0}};
    static constexpr CubeBoard B1{B1Values, B1Goals}, B2{B2Values, B2Goals}, B3{B3Values, B3Goals};

    static constexpr int I1Target[] = {0, 4, 5, 6, 7, 8, 12, 16, 17, 18, 21, 26, 27, 28, 32};
    static constexpr int I2Target[] = {0,  5,  6,  7,  9,  10, 11, 14, 15, 16, 20, 21, 22, 24, 29, 31,
                                       32, 33, 34, 35, 37, 39, 41, 42, 44, 45, 46, 48, 49, 50, 53};
    static constexpr PathPanel::Plan I1Plan{{3}, I1Target}, I2Plan{{4}, I2Target};

    /// The big puzzle's sliders are pushed towards each other in pairs, each by up to its own length in marks.
    static constexpr int BigRows = 3, BigMarks = 4;
    static constexpr int BigTarget[] = {2, 3, 3, 3, 4, 1};

    static inline std::array<int, 9> A1Current, A2Current;
    static inline std::array<int, 16> A3Current;
    /// `RotY` is a half turn about a cube's x axis, and `RotX` one about its z axis.
    static inline std::array<int, 6> B1Current, B1CurrentRotX, B1CurrentRotY;
    static inline std::array<int, 8> B2Current, B2CurrentRotX, B2CurrentRotY, B3Current, B3CurrentRotX, B3CurrentRotY;
    static inline PathPanel I1, I2;

    static inline const ItemTable itemKinds{
        {Items::PortalKey, "PortalKey", keyPose(), PortalKeyPickup},
        {Items::Key0, "Key0", keyPose(22), keyPickup0},
        {Items::Key1, "Key1", keyPose(22), keyPickup1},
        {Items::Lever0, "Lever0", {0.33f, -0.5f, 0, -28, -22, -144, 14}, lever0Pickup},
        {Items::Lever1, "Lever1", {0.33f, -0.5f, 0, -28, -22, -144, 14}, lever1Pickup},
    };
    static inline const Zooms zooms{
        {zoomI1, camI1},
        {zoomLeverPickup, camLeverPickup},
        {zoomLeverCross, camLeverCross, {viaLeverCross0, viaLeverCross1}},
        {zoomLeverL, camLeverL},
        {zoomLeverR, camLeverR},
        {zoomElevator, camElevator},
        {zoomFlipperCross, camFlipperCross},
        {zoomFlipper, camFlipper},
        {zoomA1Cross, camA1Cross, {viaAB1Cross0}},
        {zoomA1, camA1},
        {zoomA2, camA2},
        {zoomA2Cross, camA2Cross},
        {zoomA3, camA3},
        {zoomB1Cross, camB1Cross, {viaAB1Cross0}},
        {zoomB1, camB1},
        {zoomB2, camB2},
        {zoomB2Cross, camB2Cross},
        {zoomI2, camI2},
        {zoomB3, camB3},
        {zoomBig, camBig},
        {zoomPortal, camPortal},
        {zoomNote3, camNote3},
    };

    static void init();
    static void onTap();
    static void onDrag(InteractionEventType type);
    static void onUpdate();
    static void fields(SaveBlock& block);

private:
    static void initSounds();
    static void initWayUp();

    static void placeLever();
    static void updateWater();
    static void driveElevator();
    static void updateElevator();
    static void turnPlatform(float direction, float min, float max);
    static bool isHeldHalfWay();
    static void updateFlipper();
    static void updateHalfWayStop();
    static void closeWalkingQuests();

    static void initBoards();
    static void updateLineBoards();
    static void updateCubeBoards();
    static void tapLineBoards();
    static void tapCubeBoards();

    static void initBigPuzzle();
    static void placeKey();
    static void dragBigHandles(InteractionEventType type);
    static void chooseBigRow();
    static void updateBigPuzzle();
    static void coupleBigHandles();
    static int stopOf(const Element* slider) { return pickHotspotIndex(slider, hotspots4); }

    static inline PortalEnding portal;
    static inline TileSwap swap;
    static inline Hotspots hotspots1, hotspots2, hotspots4;
    static inline int BigCurrentRow;
    static inline bool BigHandlesMoving;
    static inline float flipperNote3Time; ///< When the platform's lever was last outside its middle band.
    static inline std::array<Ref<SceneObject>, 3> risingStream;
};

} // namespace tolvane
