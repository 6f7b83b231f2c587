#pragma once

#include "levels/common/PortalEnding.h"
#include "levels/episode6/187/LevelBase187.h"

namespace tolvane {

class SaveBlock;

/// Three jigsaws that lift the mist and open the temple, a ring lock on its elevator, and on the terrace above three
/// recorders, six wheels that hold the key and a cube that rights the portal.
class Level187 : public LevelBase187 {
public:
    enum class Items { PortalKey, Key };

    struct Quest {
        static constexpr QuestName SolvePuzzleA1{"SolvePuzzleA1"}, SolvePuzzleA2_GetKey{"SolvePuzzleA2-GetKey"},
            PlaceKey_SolvePuzzleA3{"PlaceKey-SolvePuzzleA3"}, SolvePuzzleI1_RideElevator{"SolvePuzzleI1-RideElevator"},
            SolvePuzzleB1{"SolvePuzzleB1"}, SolvePuzzleB2{"SolvePuzzleB2"}, SolvePuzzleB3{"SolvePuzzleB3"},
            SolveBigPuzzle_GetPortalKey{"SolveBigPuzzle-GetPortalKey"}, SolvePuzzleI2{"SolvePuzzleI2"},
            PlacePortalKey{"PlacePortalKey"};
    };
    static constexpr std::string_view quests[] = {Quest::SolvePuzzleA1,          Quest::SolvePuzzleA2_GetKey,
                                                  Quest::PlaceKey_SolvePuzzleA3, Quest::SolvePuzzleI1_RideElevator,
                                                  Quest::SolvePuzzleB1,          Quest::SolvePuzzleB2,
                                                  Quest::SolvePuzzleB3,          Quest::SolveBigPuzzle_GetPortalKey,
                                                  Quest::SolvePuzzleI2,          Quest::PlacePortalKey};
    static constexpr float ThickFog = 0.02f, ThinFog = 0.001f;

    /// Which cells of a jigsaw piece are there. Each side, clockwise from the top, has two: its tab, and the filling of
    /// its socket.
    using Piece = std::array<int, 8>;
    static constexpr Piece A1Correct{1, 1, 1, 1, 0, 0, 0, 0};
    static constexpr Piece A2Correct[] = {
        {0, 1, 0, 0, 1, 1, 0, 1}, {0, 1, 0, 1, 0, 0, 1, 1}, {0, 0, 1, 1, 0, 1, 0, 1}, {1, 1, 0, 1, 0, 1, 0, 0}};
    static constexpr Piece A3Correct[] = {{0, 1, 0, 0, 0, 0, 0, 1}, {0, 1, 1, 1, 0, 0, 1, 1}, {0, 1, 0, 1, 0, 0, 0, 0},
                                          {1, 1, 1, 1, 1, 1, 0, 1}, {1, 1, 0, 0, 0, 1, 0, 0}, {1, 1, 0, 1, 1, 1, 1, 1},
                                          {0, 0, 0, 0, 0, 1, 0, 1}, {0, 1, 0, 0, 0, 1, 1, 1}, {0, 0, 0, 1, 0, 1, 1, 1}};
    /// A plain square.
    static constexpr Piece note3Piece{0, 1, 0, 1, 0, 1, 0, 1};

    static constexpr int RingCount = 3, SpinnerSteps = 13;
    /// The arc's lights are this much closer together than the handles' values.
    static constexpr float ArcStretch = 1.1f;
    /// The stops of the two handles, ring after ring.
    static constexpr std::array I1Correct{2, 1, 1, 8, 4, 4};

    /// Row after row.
    static constexpr int B1Correct[] = {1, 1, 0, 0, 1, 0, 0, 1, 1};
    static constexpr int B2Correct[] = {1, 0, 1, 0, 0, 1, 0, 1, 0, 0, 1, 1, 1, 1, 0, 0};
    static constexpr int B3Correct[] = {1, 0, 1, 0, 1, 1, 0, 1, 0, 0, 1, 1, 1, 0, 1, 1};

    /// A wheel has this value only while it rolls over to its first glyph.
    static constexpr int WheelGlyphs = 5;
    /// A hint glyph that passes `end` drops back by `length`: on the low loop until B3 is solved, then on the high one.
    struct HintLoop {
        float end, length;
    };
    static constexpr HintLoop LowLoop{0.3f, 0.29f}, HighLoop{0.99f, 0.3f};

    static constexpr int CubeSides = 5, SideTiles = 9;
    /// The sides before this one are shown at the handle's start, the others at its end.
    static constexpr int FirstBackSide = 2;
    /// The tiles before this one belong to no side, and are always there.
    static constexpr int FirstSideTile = 2;
    static constexpr int I2Correct[CubeSides][SideTiles] = {{0, 1, 1, 0, 0, 0, 1, 1, 1},
                                                            {1, 1, 0, 0, 1, 0, 1, 1, 0},
                                                            {1, 1, 1, 1, 0, 0, 1, 1, 0},
                                                            {1, 0, 0, 1, 0, 0, 1, 1, 1},
                                                            {0, 1, 0, 0, 1, 0, 0, 0, 0}};

    static inline const ItemTable itemKinds{
        {Items::PortalKey, "PortalKey", keyPose(14), PortalKeyPickup},
        {Items::Key, "Key", keyPose(22), keyPickup0},
    };
    static inline const Zooms zooms{
        {zoomA1, camA1},
        {zoomA2, camA2},
        {zoomA3, camA3},
        {zoomArchive, camArchive, {}, 4},
        {zoomB1, camB1},
        {zoomB2, camB2},
        {zoomB3, camB3},
        {zoomBSet, camBSet, {viaBSet1}},
        {zoomBig1, camBig1, {}, 3},
        {zoomCross1, camCross1},
        {zoomElevatorExit, camElevatorExit},
        {zoomEntrance, camEntrance, {viaEnter1, viaEnter2, viaEnter3}, 3},
        {zoomElevator, camElevator},
        {zoomPortalArea, camPortalArea},
        {zoomPortal, camPortal},
        {zoomPreBig1, camPreBig1, {viaBig1}},
        {zoomI1, camI1},
        {zoomI2, camI2},
        {zoomI2Hint, camI2Hint},
    };

    static void init();
    static void onTap();
    static void onDrag(InteractionEventType type);
    static void onUpdate();
    static void fields(SaveBlock& block);

private:
    struct Jigsaw;
    struct Recorder;

    static void initSounds();
    static void initWays();

    static void followRoutes();
    static void approachTemple();
    static void placeTempleKey();
    static void summonNoteDoor();
    static void updateNoteDoor();

    static void initJigsaws();
    static void updateJigsaws();
    static void updateThirdNote();

    static void initElevator();
    static void selectNextRing();
    static void callElevator();
    static void updateElevator();
    static void updateRingLock();
    static void settleSpinners();
    static void lightArc();

    static std::array<Recorder, 3> recorders();
    static void initRecorders();
    static void tapRecorders();
    static void updateRecorders();

    static void initWheels();
    static void dragLevers(InteractionEventType type);
    static void updateLevers();
    static void stepWheel(int wheel, bool forwards);
    static void driftHintGlyphs();
    static void updateWheels();

    static Elements tilesOf(int side);
    static void initCube();
    static void selectSide(int side);
    static void tapCube();
    static void updateCube();

    static inline PortalEnding portal;
    static inline Hotspots hotspots1, hotspots2, hotspots3, hotspots5, hotspots8, hotspots13;
    static inline int A2Current, A3Current; ///< The selected pieces.
    static inline std::array<int, 2 * RingCount> I1Current;
    static inline int I1Phase; ///< The selected ring.
    static inline std::array<int, 9> B1Current;
    static inline std::array<int, 16> B2Current, B3Current;
    static inline int B1Phase, B2Phase, B3Phase; ///< How many rows are recorded.
    static inline int I2Selected;
    static inline std::array<int, 6> BigCurrent;
};

} // namespace tolvane
