#pragma once

#include "levels/common/PortalEnding.h"
#include "levels/common/TileSwap.h"
#include "levels/episode6/180/LevelBase180.h"

namespace tolvane {

/// Two rows of tile stands lead to two crystals and to a laser, whose beam turns the dish that holds the portal.
class Level180 : public LevelBase180 {
public:
    enum class Items { PortalKey };

    struct Quest {
        static constexpr QuestName RideTheElevator{"RideTheElevator"}, SolvePuzzleA1{"SolvePuzzleA1"},
            SolvePuzzleA2{"SolvePuzzleA2"}, SolvePuzzleA3{"SolvePuzzleA3"}, SolvePuzzleI1{"SolvePuzzleI1"},
            SolvePuzzleI2{"SolvePuzzleI2"}, SolvePuzzleB1{"SolvePuzzleB1"}, SolvePuzzleB2{"SolvePuzzleB2"},
            SolvePuzzleB3{"SolvePuzzleB3"}, SolveLaser{"SolveLaser"},
            SolvePuzzleI3_GetPortalKey{"SolvePuzzleI3-GetPortalKey"}, PlacePortalKey{"PlacePortalKey"};
    };
    static constexpr std::string_view quests[] = {Quest::RideTheElevator,
                                                  Quest::SolvePuzzleA1,
                                                  Quest::SolvePuzzleA2,
                                                  Quest::SolvePuzzleA3,
                                                  Quest::SolvePuzzleI1,
                                                  Quest::SolvePuzzleI2,
                                                  Quest::SolvePuzzleB1,
                                                  Quest::SolvePuzzleB2,
                                                  Quest::SolvePuzzleB3,
                                                  Quest::SolveLaser,
                                                  Quest::SolvePuzzleI3_GetPortalKey,
                                                  Quest::PlacePortalKey};

    using Pair = std::array<int, 2>;
    /// The first and the second number of each tile of the A stands. Turning a tile exchanges them.
    static constexpr Pair A1Values[] = {{1, 2}, {1, 2}, {1, 3}};
    static constexpr Pair A2Values[] = {{1, 2}, {1, 3}, {1, 3}, {1, 3}};
    static constexpr Pair A3Values[] = {{1, 2}, {1, 3}, {1, 3}, {1, 3}, {1, 3}, {1, 3}, {1, 3}, {1, 3}, {1, 3}};
    /// The first number on one place must equal the second number on the other, which is to its left or above it.
    static constexpr Pair A1Links[] = {{1, 0}, {2, 1}};
    static constexpr Pair A2Links[] = {{1, 0}, {3, 2}, {2, 0}, {3, 1}};
    static constexpr Pair A3Links[] = {{1, 0}, {2, 1}, {4, 3}, {5, 4}, {7, 6}, {8, 7},
                                       {3, 0}, {6, 3}, {4, 1}, {7, 4}, {5, 2}, {8, 5}};
    enum ModeButton { ExchangeMode, TurnMode };

    /// The place and the turn that each tile of the B stands must have. Tile t never leaves row t.
    static constexpr int AnyTurn = -1;
    static constexpr int B1Correct[] = {0, 4, 8}, B1CorrectRot[] = {AnyTurn, 0, 0};
    static constexpr int B2Correct[] = {0, 4, 8, 10, 14}, B2CorrectRot[] = {0, 0, 0, 0, 0};
    static constexpr int B3Correct[] = {0, 5, 8, 13, 18, 23}, B3CorrectRot[] = {0, 0, 0, 0, 0, 0};
    enum SteeringButton { PreviousPlace, TurnTile, NextPlace };

    /// The stop of each handle on the two pillars.
    static constexpr int HandleStops = 5;
    /// A drum handle's value for each pointer unit of the drag.
    static constexpr float HandleDrag = 0.4f;
    static constexpr int I1Correct[] = {4, 2, 3, 0, 1};
    static constexpr int I2Correct[] = {2, 3, 4, 1};
    /// The light that is on at each face of the hint drum.
    static constexpr int I2LightAtFace[] = {1, 3, 2, 4};

    /// The presses that bring out the hint, and those that then raise the key.
    static constexpr int I3Length = 5;
    static constexpr int I3Sequences[2][I3Length] = {{0, 3, 2, 2, 1}, {3, 3, 1, 2, 0}};

    /// The beam to the dish shortens as the dish turns.
    static constexpr Vec3 DishBeamScale{66.317f, 171.6f, 171.6f}, TurnedDishBeamScale{63.5f, 171.6f, 171.6f};
    /// The pillars that the laser must hit for the third note.
    static constexpr int note3Order[] = {0, 5, 3};

    static inline std::array<int, 3> A1Current, A1CurrentRot, B1Current, B1CurrentRot;
    static inline std::array<int, 4> A2Current, A2CurrentRot;
    static inline std::array<int, 9> A3Current, A3CurrentRot;
    static inline std::array<int, 5> B2Current, B2CurrentRot;
    static inline std::array<int, 6> B3Current, B3CurrentRot;
    static inline int B1Selected, B2Selected, B3Selected;
    static inline int I3Current, I2ScrollTarget, note3Current, ssCurrent;
    static inline TileSwap swap;

    /// What a solved stand gives.
    struct Reward {
        Element* guard;
        float delay;
        QuestName quest;
        Element* closeUp;
        Element* zoom; ///< Usable once the guard is out of the way.
    };
    struct MatchingStand {
        Elements tiles, buttons;
        std::span<int> places, turns;
        std::span<const Pair> values, links;
        Reward reward;
    };
    struct SlidingStand {
        Elements tiles, buttons, markers;
        std::span<int> places, turns;
        int& selected;
        std::span<const int> wantedPlaces, wantedTurns;
        Reward reward;

        int rowLength() const { return int(markers.size() / tiles.size()); }
    };
    static std::array<MatchingStand, 3> matchingStands();
    static std::array<SlidingStand, 3> slidingStands();

    static inline const ItemTable itemKinds{
        {Items::PortalKey, "PortalKey", keyPose(), PortalKeyPickup},
    };
    static inline const Zooms zooms{
        {zoomA1, camA1},
        {zoomA2, camA2},
        {zoomA3, camA3},
        {zoomB1, camB1},
        {zoomB2, camB2},
        {zoomB3, camB3},
        {zoomI1, camI1},
        {zoomI2, camI2},
        {zoomI3, camI3},
        {zoomElevator1, camElevator1},
        {zoomElevator2, camElevator2},
        {zoomLaser, camLaser},
        {zoomASet, camASet, {viaASet0, viaASet1, viaASet2}},
        {zoomBuild1, camBuild1},
        {zoomPlatoe, camPlatoe},
        {zoomPortal, camPortal},
        {zoomCross1, camCross1},
        {zoomCross2, camCross2, {viaCross}},
        {zoomDish, camDish, {viaDish5}},
        {zoomDishPath, camDishPath, {viaDish1, viaDish2, viaDish3}},
    };

    static void init();
    static void onTap();
    static void onDrag(InteractionEventType type);
    static void onUpdate();
    static void fields(SaveBlock& block);

private:
    static void initSounds();
    static void initFootstepSounds();
    static void initStands();
    static void initMachines();

    static void moveCamera();
    static void tapFlower();
    static void restFlower();

    static void giveReward(const Reward& reward, bool solved);
    static void chooseMode(const MatchingStand& stand);
    static void tapTile(const MatchingStand& stand);
    static void update(const MatchingStand& stand);
    static void selectTile(const SlidingStand& stand);
    static void steerTile(const SlidingStand& stand);
    static void update(const SlidingStand& stand);

    static void callFirstLift();
    static void updateFirstLift();
    static void updateSecondLift();
    static void updatePillars();
    static void raiseCrystal(Elements handles, std::span<const int> stops, Element* crystal, QuestName quest,
                             Element* closeUp);
    static void turnHintDrum();
    static void pressKeyButton(int button);
    static void tapKeyPanel();
    static void updateKeyPanel();
    static void updateDish();
    static void followNoteSequence();

    static inline PortalEnding portal;
    static inline Hotspots hotspots1, hotspots4, hotspots5;
};

} // namespace tolvane
