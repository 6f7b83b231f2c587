#pragma once

#include "levels/common/PieceSwap.h"
#include "levels/common/PortalEnding.h"
#include "levels/episode4/122/LevelBase122.h"

#include <array>
#include <span>
#include <vector>

namespace tolvane {

class SaveBlock;

/// A temple garden. Three boards of tiles, exchanged two at a time and turned by flip buttons, each open a pot: the
/// second and third keys and the second leaf key. Three water channels, whose stoppers are exchanged with their open
/// plugs until the water reaches an outlet within what the spring gives, each open a flower: the sword, the first key
/// and the first leaf key. A lever drains the pool, two wells let a bucket down and up again, the water makes the vines
/// wall and the first garden grow, the sword cuts the vines, the three keys open the seed chest and a winch raises the
/// stairs of the second garden. The two leaf keys raise the portal's key. The second note lies behind a plant and a
/// rock, the third behind a hatch that the winch opens when it is turned on and on one way; a shovel from a note digs
/// up the second leaf of the islands' secret.
class Level122 : public LevelBase122 {
public:
    enum class Items {
        Handle,
        Key1,
        Key2,
        Key3,
        Leaf1,
        Leaf2,
        BucketFull,
        BucketEmpty,
        LeafSeed,
        Sword,
        PortalKey,
        Shovel,
        LeafSymbol
    };

    struct Quest {
        static constexpr QuestName DrainPool{"DrainPool"},
            GetHandle_PlaceHandle_GetBucket{"GetHandle-PlaceHandle-GetBucket"},
            SolvePuzzleA1_GetSword{"SolvePuzzleA1-GetSword"}, UseSword{"UseSword"},
            SolvePuzzleA2_GetKey1{"SolvePuzzleA2-GetKey1"}, UseBucketA{"UseBucketA"},
            SolvePuzzleA3_GetLeaf1{"SolvePuzzleA3-GetLeaf1"}, SolvePuzzleB1_GetKey2{"SolvePuzzleB1-GetKey2"},
            SolvePuzzleB2_GetKey3{"SolvePuzzleB2-GetKey3"}, PlaceKeys_GetSeedling{"PlaceKeys-GetSeedling"},
            PlaceSeedling{"PlaceSeedling"}, FillBucket{"FillBucket"}, UseBucketB{"UseBucketB"},
            SolveSecondStairPuzzle{"SolveSecondStairPuzzle"}, SolvePuzzleB3_GetLeaf2{"SolvePuzzleB3-GetLeaf2"},
            PlaceLeafs_GetPortalKey_PlacePortalKey{"PlaceLeafs-GetPortalKey-PlacePortalKey"};
    };
    static constexpr std::string_view quests[] = {Quest::DrainPool,
                                                  Quest::GetHandle_PlaceHandle_GetBucket,
                                                  Quest::SolvePuzzleA1_GetSword,
                                                  Quest::UseSword,
                                                  Quest::SolvePuzzleA2_GetKey1,
                                                  Quest::UseBucketA,
                                                  Quest::SolvePuzzleA3_GetLeaf1,
                                                  Quest::SolvePuzzleB1_GetKey2,
                                                  Quest::SolvePuzzleB2_GetKey3,
                                                  Quest::PlaceKeys_GetSeedling,
                                                  Quest::PlaceSeedling,
                                                  Quest::FillBucket,
                                                  Quest::UseBucketB,
                                                  Quest::SolveSecondStairPuzzle,
                                                  Quest::SolvePuzzleB3_GetLeaf2,
                                                  Quest::PlaceLeafs_GetPortalKey_PlacePortalKey};

    static inline const ItemTable itemKinds{
        {Items::Handle, "Handle", {0.15f, -0.07f, -0.35f, 158, -9, 20, 9}, wellHandlePickup},
        {Items::Key1, "Key1", {-0.03f, 0.03f, -0.23f, 3, -32, -145, 12}, keyPickup01},
        {Items::Key2, "Key2", {0, 0, -0.025f, -56, -125, -157, 12}, keyPickup02},
        {Items::Key3, "Key3", {0, 0, -0.025f, -56, -125, -157, 12}, keyPickup03},
        {Items::Leaf1, "Leaf1", {0.015f, -0.025f, -0.025f, -60, -103, -121, 11}, keyLeafPickup0},
        {Items::Leaf2, "Leaf2", {0.015f, -0.025f, -0.025f, -60, -103, -121, 11}, keyLeafPickup1},
        {Items::BucketFull, "BucketFull", {0.05f, -0.27f, 0.015f, -84, -33, 70, 9.5f}, bucketFullPickup},
        {Items::BucketEmpty, "BucketEmpty", {0.05f, -0.27f, 0.015f, -84, -33, 70, 9.5f}, bucketEmptyPickup},
        {Items::LeafSeed, "LeafSeed", {-0.022f, -0.095f, -0.185f, 252, 39, -38, 4}, seedling},
        {Items::Sword, "Sword", {-0.45f, -0.24f, 0, -43, 35, -45, 12.5f}, sword},
        {Items::PortalKey, "PortalKey", {0, 0, 0, -29, 41, -71, 7.5f}, portalKeyPickup},
        {Items::Shovel, "Shovel", {0, 0, 0, -48, -112, 23, 2}, SpadeInventory},
        {Items::LeafSymbol, "LeafSymbol", {0, 0, 0, -48, -112, 23, 4}, SSSymbol_2},
    };

    /// The ways, each tested on every tap in this order.
    static inline const Zooms zooms{
        {zoomBigFlower, camBigFlower},
        {zoomCross1, camCross1},
        {zoomCross2, camCross2},
        {zoomCrossB1, camCrossB1, {viaCrossB1}},
        {zoomCross3, camCross3, {viaCross3}},
        {zoomCrossPool, camCrossPool},
        {zoomWell1Handle, camWell1handle, {viaWellPool1, viaWellPool2}},
        {zoomHouse, camHouse, {viaHouse1, viaHouse2}},
        {zoomPortal, camPortal},
        {zoomPool, camPool, {viaPool1}},
        {zoomA1, camA1, {viaA1}},
        {zoomVines, camVines, {viaVines}},
        {zoomA2, camA2},
        {zoomS1, camS1, {viaS1}},
        {zoomA3, camA3, {viaA3_1, viaA3_2}},
        {zoomB1, camB1},
        {zoomCrossB2, camCrossB2},
        {zoomB2, camB2},
        {zoomCrossGarden, camCrossGarden},
        {zoomCrossWell, camCrossWell},
        {zoomCrossPlants, camCrossPlants},
        {zoomPlantStairs, camPlantStairs},
        {zoomWell2handle, camWell2handle},
        {zoomSeeds, camSeeds},
        {zoomPlantLeft, camPlantLeft},
        {zoomPlantRight, camPlantRight},
        {zoomB3, camB3},
    };

    // The tile boards. A tile of -1 cannot be picked first; the slot of each tile, by its place in its board's list;
    // its turns about its x and z axes in degrees, 0 or 180.
    static constexpr std::array<int, 4> B1StartValues{0, -1, 0, -1}, B1StartPos{2, 0, 1, 3}, B1StartRotX{180, 0, 0, 0},
        B1StartRotZ{0, 0, 0, 0};
    static constexpr std::array<int, 4> B2StartValues{-1, 0, 0, 0}, B2StartPos{3, 2, 1, 0}, B2StartRotX{0, 180, 0, 180},
        B2StartRotZ{0, 0, 180, 0};
    static constexpr std::array<int, 6> B3StartValues{0, -1, 0, 0, 0, 0}, B3StartPos{3, 2, 4, 5, 1, 0},
        B3StartRotX{180, 0, 180, 0, 180, 180}, B3StartRotZ{0, 0, 0, 180, 0, 180};
    /// The layouts that the first two boards accept, one row each: -1 takes any tile in any turn.
    using Rows4 = std::array<std::array<int, 4>, 2>;
    static constexpr Rows4 B1PuzzleCorrectPos{{{0, -1, 2, -1}, {0, -1, 2, -1}}};
    static constexpr Rows4 B1PuzzleCorrectRotX{{{0, -1, 0, -1}, {0, -1, 180, -1}}};
    static constexpr Rows4 B1PuzzleCorrectRotZ{{{0, -1, 0, -1}, {0, -1, 0, -1}}};
    using Rows4x4 = std::array<std::array<int, 4>, 4>;
    static constexpr Rows4x4 B2PuzzleCorrectPos{{{-1, 1, 2, 3}, {-1, 1, 2, 3}, {-1, 1, 3, 2}, {-1, 1, 3, 2}}};
    static constexpr Rows4x4 B2PuzzleCorrectRotX{{{-1, 0, 180, 0}, {-1, 0, 180, 0}, {-1, 0, 0, 180}, {-1, 0, 0, 180}}};
    static constexpr Rows4x4 B2PuzzleCorrectRotZ{
        {{-1, 0, 180, 0}, {-1, 180, 180, 0}, {-1, 0, 0, 180}, {-1, 180, 0, 180}}};
    /// The third board: the slots of tiles 0 and 1, and the turns that each slot wants of the tiles 2 to 5.
    static constexpr std::array<int, 6> B3PuzzleCorrectPos{0, 1, -2, -2, -2, -2};
    static constexpr std::array<int, 6> B3PuzzleCorrectRotX{0, -1, 180, 0, 180, 0};
    static constexpr std::array<int, 6> B3PuzzleCorrectRotZ{0, -1, 180, 0, 0, 180};

    // The water channels. Each plug is a stopper (0) or an open plug (-1), which cannot be picked first; each slot
    // governs one channel piece, or two, or none (-1).
    using Network = std::vector<std::vector<int>>;
    static constexpr std::array<int, 2> A1PuzzleValues{0, -1};
    static constexpr std::array<int, 2> A1PuzzleBlocksIndex{-1, 2};
    static constexpr float A1PuzzleMaxLength = 7;
    static inline const Network A1PuzzlePaths{{1, 6}, {2}, {3}, {4}, {5}, {}, {7}, {8}, {9}, {-1}};
    static inline const Network A1PuzzlePathDependencies{{}, {}, {}, {}, {}, {}, {}, {}, {4}, {}};
    static inline const Network A1PuzzlePathDependencyBlockers{{}, {}, {}, {}, {}, {}, {}, {}, {1}, {}};

    static constexpr std::array<int, 6> A2PuzzleValues{0, 0, -1, -1, -1, -1};
    static constexpr std::array<int, 6> A2PuzzleBlocksIndex{-1, -1, 14, 12, 6, 4};
    static constexpr std::array<int, 6> A2PuzzleBlocksIndexAlt{-1, -1, 21, 13, 18, 4};
    static constexpr float A2PuzzleMaxLength = 13;
    static inline const Network A2PuzzlePaths{{1, 10}, {2},  {4},  {},   {5},  {6},     {7},  {8},  {9, 20}, {-1}, {11},
                                              {12},    {13}, {14}, {15}, {16}, {9, 17}, {18}, {19}, {},      {21}, {3}};
    static inline const Network A2PuzzlePathDependencies{{}, {}, {}, {}, {}, {}, {}, {}, {}, {19}, {},
                                                         {}, {}, {}, {}, {}, {}, {}, {}, {}, {},   {}};
    static inline const Network A2PuzzlePathDependencyBlockers{{}, {}, {}, {}, {}, {}, {}, {}, {}, {4}, {},
                                                               {}, {}, {}, {}, {}, {}, {}, {}, {}, {},  {}};

    static constexpr std::array<int, 9> A3PuzzleValues{0, 0, 0, -1, -1, -1, -1, -1, -1};
    static constexpr std::array<int, 9> A3PuzzleBlocksIndex{-1, -1, -1, 17, 8, 22, 4, 15, 14};
    static constexpr std::array<int, 9> A3PuzzleBlocksIndexAlt{-1, -1, -1, 11, 19, 6, 24, 15, 14};
    static constexpr float A3PuzzleMaxLength = 10.8f;
    static inline const Network A3PuzzlePaths{{1, 13},  {14},     {3, 26},  {4},  {5},      {6},  {7},  {},
                                              {9},      {10, 11}, {-1},     {12}, {21, 27}, {15}, {2},  {16},
                                              {21, 28}, {18},     {19, 10}, {20}, {3, 29},  {22}, {23}, {24},
                                              {25},     {},       {8},      {},   {17},     {}};
    static inline const Network A3PuzzlePathDependencies = Network(30);
    static inline const Network A3PuzzlePathDependencyBlockers = Network(30);

    /// How fast the channels give their water back once it has stopped short, in channel lengths a second.
    static constexpr float A1DrainSpeed = 3, A2DrainSpeed = 4, A3DrainSpeed = 4;

    /// The icon in a note that gives the shovel.
    static constexpr std::string_view ShovelIcon = "icon_shovel";

    /// One tile board: its tiles, its state, its pot and what the pot holds, and its flip buttons.
    struct Board {
        ElementList& tiles;
        std::span<int> values, pos, rotX, rotZ;
        Element*& pot;
        Element*& reward;
        /// Turned by the tiles of the board: those of the third, but for its first, stand a quarter turn about y.
        float turnedY;
    };
    static const Board boards[3];

    /// A flip button of a board: it turns the tiles on its slots by half a turn about their x or their z axis. The
    /// first tile of the third board stands across the others, and turns about the other axis.
    struct Flip {
        int board;
        Element*& button;
        std::span<const int> slots;
        bool aboutZ;
    };
    static constexpr int B1FlipSlots[] = {1, 3}, B2FlipHorizontalSlots[] = {2, 3}, B2FlipVerticalSlots[] = {1, 3},
                         B3FlipHorizontalSlots[] = {2, 3}, B3FlipVerticalSlots[] = {1, 3, 5};
    /// In the order in which a tap tries them, each after its board's tiles.
    static const Flip flips[5];

    /// One water channel: its pieces, plugs, button and flower, its tables and its run.
    struct Channels {
        ElementList& water;
        ElementList& plugs;
        Element*& button;
        Element*& flower;
        Element*& reward;
        std::span<const int> values, blocksIndex, blocksIndexAlt;
        const Network &paths, dependencies, blockers;
        float maxLength, drainSpeed;
        /// The third channel's spring slows with a third of what is left to give.
        bool slowSpring;
        std::span<int> current;
        std::span<float> lengths;
        float& currentSum;
        std::vector<int>& currentWaterList;
        std::vector<int>& backtrackWaterList;
        bool& waterInProgress;
        bool& waterOn;
        float& waterOffTime;
    };
    static const Channels channels[3];

    static void init();
    static void onTap();
    static void onDrag(InteractionEventType type);
    static void onUpdate();
    static void fields(SaveBlock& block);

    /// Every field that play changes, as the start sets it.
    static void initState();
    /// What the start sets on the bound elements: what is hidden or answers no touch yet, where the tiles stand and how
    /// long each channel piece is.
    static void arrange();

    static inline Hotspots hotspots1, hotspots8;
    /// One use of the shovel that misses the heap is forgiven after it is taken.
    static inline bool shovelClickFlag = true;
    /// One exchange for the tiles of all three boards and the plugs of all three channels. The two glide in the
    /// world and dip into their board along its down, the picked one twice as deep, for a little over half a second.
    static inline PieceSwap swap{
        {.space = PieceSwap::Space::World,
         .speed = 2,
         .lift = {.direction = Vec3::down, .axis = PieceSwap::LiftAxis::Local, .picked = 0.04f, .partner = 0.02f}}};

    static inline std::array<int, 4> B1Values{}, B1PuzzleCurrentPos{}, B1PuzzleCurrentRotX{}, B1PuzzleCurrentRotZ{};
    static inline std::array<int, 4> B2Values{}, B2PuzzleCurrentPos{}, B2PuzzleCurrentRotX{}, B2PuzzleCurrentRotZ{};
    static inline std::array<int, 6> B3Values{}, B3PuzzleCurrentPos{}, B3PuzzleCurrentRotX{}, B3PuzzleCurrentRotZ{};

    static inline std::array<int, 2> A1PuzzleCurrent{};
    static inline std::array<float, 10> A1PuzzleLengths{};
    static inline float A1CurrentSum = 0;
    static inline std::vector<int> A1CurrentWaterList, A1BacktrackWaterList;
    static inline bool A1WaterInProgress = false, A1WaterOn = false;
    static inline float A1WaterOffTime = 0;

    static inline std::array<int, 6> A2PuzzleCurrent{};
    static inline std::array<float, 22> A2PuzzleLengths{};
    static inline float A2CurrentSum = 0;
    static inline std::vector<int> A2CurrentWaterList, A2BacktrackWaterList;
    static inline bool A2WaterInProgress = false, A2WaterOn = false;
    static inline float A2WaterOffTime = 0;

    static inline std::array<int, 9> A3PuzzleCurrent{};
    static inline std::array<float, 30> A3PuzzleLengths{};
    static inline float A3CurrentSum = 0;
    static inline std::vector<int> A3CurrentWaterList, A3BacktrackWaterList;
    static inline bool A3WaterInProgress = false, A3WaterOn = false;
    static inline float A3WaterOffTime = 0;

    /// How many steps of the winch's turn toward the third note have been made in a row.
    static inline int note3Phase = 0;

    static inline PortalEnding ending;

    /// Whether the board's slots and turns stand in one of its accepted layouts.
    static bool isSolved(int board);
    /// The slot that governs a channel piece, or -1.
    static int gateOf(const Channels& channel, int piece);
    /// Whether water may enter the piece: no slot governs it, or the plug in that slot is open.
    static bool mayEnter(const Channels& channel, int piece);

private:
    static void initSounds();

    static void takePickups();
    static void placeLeafKey(Element* target, Element* placed, Element* other);
    static void placeKeysAndHandle();
    static void useItemsOnGardens();
    static void takeLeafSymbol();
    static void tapBuckets();
    static void tapBoards();
    static void tapChannels();
    static void moveNote2Cover();

    static void dragLeverAndCranks(InteractionEventType type);
    static void dragWinch(InteractionEventType type);
    static void countNote3Steps();

    static void showScales();
    static void drainOrFillPool();
    static void updateBoard(int board);
    static void updateGardens();
    static void updateChannel(const Channels& channel);
    static void fillChannel(const Channels& channel);
    static void drainChannel(const Channels& channel);
    static void giveShovelFromNote();
    static void putLeafSymbolAway();

    /// Takes a bucket out of a well, where it hangs as `placed`: it is shown full or empty by `water`.
    static bool takeBucketFrom(Element* placed, Element* water);
    /// Hangs the bucket in hand in a well.
    static void hangBucketIn(Element* placed, Element* water);
    /// The empty bucket comes back into the hand from where it was poured.
    static void takeEmptyBucketAt(Element* where);
};

} // namespace tolvane
