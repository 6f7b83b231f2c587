#pragma once

#include "levels/common/PortalEnding.h"
#include "levels/common/TileSwap.h"
#include "levels/episode6/176/LevelBase176.h"

namespace tolvane {

/// Two discs start a spring, whose water is led through three gates, three houses and two locks to the portal's pond.
class Level176 : public LevelBase176 {
public:
    enum class Items { PortalKey, BigDisc0, BigDisc1 };

    struct Quest {
        static constexpr QuestName SolvePuzzleI1_GetDisc0{"SolvePuzzleI1-GetDisc0"}, SolvePuzzleA1{"SolvePuzzleA1"},
            SolvePuzzleI2_GetDisc1{"SolvePuzzleI2-GetDisc1"}, PlaceDiscs_SolveBigPuzzle{"PlaceDiscs-SolveBigPuzzle"},
            SolvePuzzleWI1{"SolvePuzzleWI1"}, SolvePuzzleA2{"SolvePuzzleA2"}, GetPortalKey{"GetPortalKey"},
            SolvePuzzleWI2{"SolvePuzzleWI2"}, SolvePuzzleA3{"SolvePuzzleA3"}, PlacePortalKey{"PlacePortalKey"};
    };
    static constexpr std::string_view quests[] = {Quest::SolvePuzzleI1_GetDisc0, Quest::SolvePuzzleA1,
                                                  Quest::SolvePuzzleI2_GetDisc1, Quest::PlaceDiscs_SolveBigPuzzle,
                                                  Quest::SolvePuzzleWI1,         Quest::SolvePuzzleA2,
                                                  Quest::GetPortalKey,           Quest::SolvePuzzleWI2,
                                                  Quest::SolvePuzzleA3,          Quest::PlacePortalKey};

    /// The marked tiles of the gates, and the places over which they must walk.
    static constexpr int A1Walker = 1, A2Walker = 2, A3Walker1 = 2, A3Walker2 = 0;
    static constexpr int A1Path[] = {1, 3, 2, 0, 5, 4};
    static constexpr int A2Path1[] = {2, 4, 1, 3, 7, 5}, A2Path2[] = {5, 0, 3, 7};
    static constexpr int A3Path1[] = {2, 5, 8, 7, 4, 3, 1}, A3Path2[] = {0, 1, 2, 4, 6, 7, 8, 5};

    /// The stop of each rotator in each of a stand's stages.
    static constexpr int StandStages = 2, RotatorStops = 8, AnyStop = -1;
    static constexpr int I1Stage0Targets[] = {5, 1, AnyStop}, I1Stage1Targets[] = {AnyStop, 3, 7};
    static constexpr int I2Stage0Targets[] = {4, 4, 0, 0}, I2Stage1Targets[] = {2, 6, 2, 6};

    /// The values of `bigPuzzleInput`.
    static constexpr int OppositeSenses = 0, SameSense = 1;
    /// The way in which each disc must turn in each stage, as the sign of its change of value.
    static constexpr int DiscStages = 3, Clockwise = -1, Anticlockwise = 1;
    static constexpr int discSenses[DiscStages][2] = {
        {Clockwise, Clockwise}, {Clockwise, Anticlockwise}, {Anticlockwise, Anticlockwise}};
    static constexpr float TurnsPerStage = 2;
    /// More turns than this in one touch wash the third note out of the spring.
    static constexpr int Note3Turns = 5;
    static constexpr int CubeStops = 4;

    static inline std::array<int, 6> A1PuzzleCurrent;
    static inline std::array<int, 9> A2PuzzleCurrent, A3PuzzleCurrent;
    /// How many places of each path have been walked in a row.
    static inline int A1PuzzlePhase, A2PuzzlePhase1, A2PuzzlePhase2, A3PuzzlePhase1, A3PuzzlePhase2;
    static inline int I1PuzzleCurrent, I2PuzzleCurrent;
    static inline int bigPuzzlePhase, bigPuzzleInput;

    static inline const ItemTable itemKinds{
        {Items::PortalKey, "PortalKey", keyPose(), PortalKeyPickup},
        {Items::BigDisc0, "BigDisc0", {0, 0, 0, -28, -22, 40, 6}, BigDisc0Pickup},
        {Items::BigDisc1, "BigDisc1", {0, 0, 0, -28, -22, 40, 6}, BigDisc1Pickup},
    };
    static inline const Zooms zooms{
        {zoomBig, camBig},
        {zoomA1, camA1},
        {zoomI1, camI1, {viaI1_0, viaI1_1}},
        {zoomHab1, camHab1},
        {zoomA2, camA2},
        {zoomI2, camI2, {viaI2_0, viaI2_1}},
        {zoomW1, camW1},
        {zoomW1Cross, camW1Cross, {viaW1Cross0}},
        {zoomHab2, camHab2},
        {zoomA3, camA3},
        {zoomPedestal, camPedestal, {viaPedestal0, viaPedestal1}},
        {zoomW2, camW2},
        {zoomW2Cross, camW2Cross},
        {zoomHab3, camHab3},
        {zoomPortal, camPortal},
    };

    static void init();
    static void onTap();
    static void onDrag(InteractionEventType type);
    static void onUpdate();
    static void fields(SaveBlock& block);

private:
    using Stops = std::span<const int>;

    static void initSounds();
    static void initGates();
    static void initWaterworks();

    static void unlockWhatHasOpened();
    static void openHouses();

    // The gates
    static void tapFirstGate();
    static void tapSecondGate();
    static void tapThirdGate();

    // The stands, the spring and its water
    static void updateStand(Elements rotators, Elements lamps, Element* slab, int& stage, Stops first, Stops second);
    static void placeDisc(Element* target, Element* placed);
    static void turnDisc(InteractionEventType type, int index);
    static void updateSpring();
    static void runWater();
    static bool updateLock(Element* pole, Element* plug, Elements cubes, Element* released);
    static void updateLocks();
    static void driftNote();

    static inline PortalEnding portal;
    static inline TileSwap swap;
    static inline Hotspots hotspots1, hotspots4, hotspots8;
    static inline float note3Current;
};

} // namespace tolvane
