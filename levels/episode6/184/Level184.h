/*
 * Gathers the fixed data of level 184 and the state that changes in play, all of it static, so the
 * level needs no object. Boards and sum paths are described as data, while the Current arrays, the
 * paths and bikeCurrent say how far the player has come and are handed to the save block by
 * fields. The tables refer to scene elements that the base class declares. init sets the changing
 * state before the other handlers use it.
 */
#pragma once

#include "levels/common/PortalEnding.h"
#include "levels/common/TileSwap.h"
#include "levels/episode6/184/LevelBase184.h"
#include "levels/episode6/184/SumPath.h"

namespace tolvane {

/// A bike that rides one way past four stations. Boards of weighted tiles power it and raise the toll gates; paths that
/// must add up lead to the laser that lowers the drawbridge.
class Level184 : public LevelBase184 {
public:
    enum class Items { PortalKey, Key, Battery0, Battery1 };

    struct Quest {
        static constexpr QuestName OpenContainer_GetBattery0{"OpenContainer-GetBattery0"},
            SolvePuzzleI1{"SolvePuzzleI1"}, SolvePuzzleI2_GetBattery1{"SolvePuzzleI2-GetBattery1"},
            PlaceBatteries_RideBike1{"PlaceBatteries-RideBike1"}, SolvePuzzleA1{"SolvePuzzleA1"},
            SolvePuzzleA2{"SolvePuzzleA2"}, SolvePuzzleA3{"SolvePuzzleA3"}, RideBike2{"RideBike2"},
            SolvePuzzleB1{"SolvePuzzleB1"}, SolvePuzzleB2_GetKey{"SolvePuzzleB2-GetKey"},
            PlaceKey_SolvePuzzleB3{"PlaceKey-SolvePuzzleB3"}, SolveLaserPuzzle{"SolveLaserPuzzle"},
            RideBike3{"RideBike3"}, SolvePuzzleI3_GetPortalKey{"SolvePuzzleI3-GetPortalKey"},
            PlacePortalKey{"PlacePortalKey"};
    };
    // The list repeats the names in Quest in the order of play, so a new quest has to be entered
    // in both places.
    static constexpr std::string_view quests[] = {Quest::OpenContainer_GetBattery0,
                                                  Quest::SolvePuzzleI1,
                                                  Quest::SolvePuzzleI2_GetBattery1,
                                                  Quest::PlaceBatteries_RideBike1,
                                                  Quest::SolvePuzzleA1,
                                                  Quest::SolvePuzzleA2,
                                                  Quest::SolvePuzzleA3,
                                                  Quest::RideBike2,
                                                  Quest::SolvePuzzleB1,
                                                  Quest::SolvePuzzleB2_GetKey,
                                                  Quest::PlaceKey_SolvePuzzleB3,
                                                  Quest::SolveLaserPuzzle,
                                                  Quest::RideBike3,
                                                  Quest::SolvePuzzleI3_GetPortalKey,
                                                  Quest::PlacePortalKey};

    // Positions along the bike's track, indexed by bikeCurrent. They serve both as the bound of a
    // ride and as the mark of arrival, so the two cannot drift apart.
    static constexpr float bikeStations[] = {0, 0.33f, 0.66f, 1};
    static constexpr float RideHandleFactor = 0.8f, ContainerDoorFactor = 0.4f;
    static constexpr int Note3Taps = 4;

    /// Tiles with weights, on slots that form four groups. Each group must carry something, and compare with the others
    /// as the rule says.
    struct Board {
        // Tray marks slots that belong to no group: a tile lying there adds to no sum.
        static constexpr int Groups = 4, Tray = -1;
        struct Comparison {
            // Both are group numbers from 0 to 3, and equal sums do not satisfy the comparison.
            int lighter, heavier;
        };

        // The index is the tile and the value is its slot, so {0, 3, 2, 1} puts tile 1 in slot 3.
        bool isSolvedBy(std::span<const int> slotOfTile) const;

        // The weights go by tile and the groups by slot, so a weight moves with its tile while a
        // group stays in place.
        std::vector<int> weights, groupOfSlot;
        std::vector<Comparison> rule;
    };
    static const Board I1Board, I2Board, I3Board, A1Board, A2Board, A3Board;

    static constexpr int B1Weights[] = {1, 2, 3, 3, 1, 2, 2, 1, 1}, B2Weights[] = {1, 2, 1, 3, 1, 2, 1, 2, 2};
    // One weight for each button: nine for B1 and B2, sixteen here. They must follow the numbering
    // of the buttons.
    static constexpr int B3Weights[] = {1, 3, 3, 1, 2, 2, 2, 1, 2, 3, 1, 1, 1, 2, 1, 2};
    static constexpr SumPath::Rules B1Rules{3, B1Weights, 7}, B2Rules{3, B2Weights, 12}, B3Rules{4, B3Weights, 18};

    // Each array is as long as its board's list of weights, and initBoards gives it its starting
    // order.
    static inline std::array<int, 4> I1Current, I3Current, A1Current;
    static inline std::array<int, 8> I2Current, A2Current;
    static inline std::array<int, 16> A3Current;
    static inline SumPath B1Path, B2Path, B3Path;
    /// The station to which the bike was last sent.
    static inline int bikeCurrent;

    static inline const ItemTable itemKinds{
        {Items::PortalKey, "PortalKey", keyPose(), PortalKeyPickup},
        {Items::Key, "Key", {0, 0, 0, -20, 13, -38, 22}, key0Pickup},
        {Items::Battery0, "Battery0", {0, 0, 0, 50, 0, 144, 18}, BatteryPickup0},
        {Items::Battery1, "Battery1", {0, 0, 0, 50, 0, 144, 18}, BatteryPickup1},
    };
    // States where a zoom leads, not whether it is open. For the gated ones that is decided anew
    // in each update, by offerStations, updateBoards and updatePaths.
    static inline const Zooms zooms{
        {zoomBike, camBike},
        {zoomI1, camI1},
        {zoomI2Cross, camI2Cross, {viaI2Cross0, viaI2Cross1, viaI2Cross2}},
        {zoomI2, camI2},
        {zoomI3, camI3},
        {zoomA2Cross, camA2Cross, {viaA2Cross0, viaA2Cross1, viaA2Cross2}},
        {zoomA1, camA1},
        {zoomA2, camA2},
        {zoomA3, camA3},
        {zoomB1, camB1},
        {zoomB1Cross, camB1Cross},
        {zoomB2, camB2},
        {zoomB3, camB3, {viaB3_0, viaB3_1}},
        {zoomB3Door, camB3Door},
        {zoomLaser, camLaser},
        {zoomBattery, camBattery},
        {zoomPortal, camPortal, {viaPortal0, viaPortal1, viaPortal2}},
    };

    static void init();
    static void onTap();
    static void onDrag(InteractionEventType type);
    static void onUpdate();
    static void fields(SaveBlock& block);

private:
    static void initSounds();
    static void initWalks();
    static void initLaser();
    static void initBoards();

    static void tapBoards();
    static void updateBoards();
    static void updatePaths();
    static void placeBattery();
    static bool isRoadOpen();
    static void updateRideHandle();
    static void offerStations();
    static void updateLaserTargets();
    static void updateSecretTree();
    static void tapNoteCovers();

    static inline PortalEnding portal;
    static inline TileSwap swap;
    static inline Hotspots hotspots1;
};

} // namespace tolvane
