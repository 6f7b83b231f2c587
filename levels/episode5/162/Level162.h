#pragma once

#include "levels/common/PieceSwap.h"
#include "levels/common/PortalEnding.h"
#include "levels/episode5/162/LevelBase162.h"

#include <array>
#include <span>
#include <vector>

namespace tolvane {

class SaveBlock;

/// Three islands of the lagoon stand on columns that the player raises and lowers; their heights, alone and against
/// each other, decide which crossings, ladders and rooms can be reached. On the first island three frames of linked
/// columns free the first pipe, and two rooms hold a panel of ten tiles whose middle turns over and a picture of
/// twenty-five; on the second and third three frames of master columns free the second pipe, and a room of six buttons
/// pressed in their order holds the portal's key. The turned panel sets the water running along its course over the
/// islands; two pipes and a rim close its gaps, the water raises a ladder to the portal, and the key opens it.
class Level162 : public LevelBase162 {
public:
    enum class Items { PortalKey, Pipe0, Pipe1, Rim };

    struct Quest {
        static constexpr QuestName SolvePuzzleA1{"SolvePuzzleA1"}, SolvePuzzleA2{"SolvePuzzleA2"},
            SolvePuzzleA3{"SolvePuzzleA3"}, GetPipe1_PlacePipe1{"GetPipe1-PlacePipe1"},
            RaiseIsland2_SolvePuzzleB1{"RaiseIsland2-SolvePuzzleB1"}, SolvePuzzleB2{"SolvePuzzleB2"},
            RaiseIsland3_SolvePuzzleB3{"RaiseIsland3-SolvePuzzleB3"}, GetPipe2_PlacePipe2{"GetPipe2-PlacePipe2"},
            RaiseIsland1_SolvePuzzleI1{"RaiseIsland1-SolvePuzzleI1"},
            RaiseIsland1_SolvePuzzleI2_GetRim{"RaiseIsland1-SolvePuzzleI2-GetRim"},
            RaiseIsland2_SolvePuzzleI3_GetPortalKey{"RaiseIsland2-SolvePuzzleI3-GetPortalKey"},
            PlaceRim_PlacePortalKey{"PlaceRim-PlacePortalKey"};
    };
    static constexpr std::string_view quests[] = {Quest::SolvePuzzleA1,
                                                  Quest::SolvePuzzleA2,
                                                  Quest::SolvePuzzleA3,
                                                  Quest::GetPipe1_PlacePipe1,
                                                  Quest::RaiseIsland2_SolvePuzzleB1,
                                                  Quest::SolvePuzzleB2,
                                                  Quest::RaiseIsland3_SolvePuzzleB3,
                                                  Quest::GetPipe2_PlacePipe2,
                                                  Quest::RaiseIsland1_SolvePuzzleI1,
                                                  Quest::RaiseIsland1_SolvePuzzleI2_GetRim,
                                                  Quest::RaiseIsland2_SolvePuzzleI3_GetPortalKey,
                                                  Quest::PlaceRim_PlacePortalKey};

    /// Either pipe fits either gap of pipe.
    static inline const ItemTable itemKinds{
        {Items::PortalKey, "PortalKey", {0, 0, 0, -28, -22, -144, 14}, PortalKeyPickup},
        {Items::Pipe0, "Pipe0", {-0.06f, -0.26f, -0.06f, 5, 52, -78, 4.5f}, pipe0Pickup},
        {Items::Pipe1, "Pipe1", {-0.06f, -0.26f, -0.06f, 5, 52, -78, 4.5f}, pipe1Pickup},
        {Items::Rim, "Rim", {0, 0, 0, -28, -22, -144, 6}, rimPickup},
    };

    /// The ways from view to view. Those that the islands' heights open are usable only while the heights allow.
    static inline const Zooms zooms{
        {zoomOverlook, camOverlook, {viaOverlook0}, 3},
        {zoomBeach, camBeach, {}, 3},
        {zoomI1, camI1, {}, 2},
        {zoomI2, camI2, {}, 2},
        {zoomI3, camI3, {}, 2},
        {zoomA1Cross, camA1Cross, {}, 3},
        {zoomA1CrossLadder, camA1Cross, {viaA1Cross0, viaA1Cross1}, 3},
        {zoomA1, camA1, {}, 3},
        {zoomA2, camA2, {}, 3},
        {zoomA3Cross, camA3Cross, {}, 3},
        {zoomA3, camA3, {}, 3},
        {zoomIsland0Pipe, camIsland0Pipe, {}, 3},
        {zoomB1Cross, camB1Cross, {}, 3},
        {zoomB1CrossLadder, camB1Cross, {viaB1Cross0, viaB1Cross1}, 3},
        {zoomB1, camB1, {}, 3},
        {zoomB2Cross, camB2Cross, {}, 3},
        {zoomB2, camB2, {}, 3},
        {zoomIsland1Pipe, camIsland1Pipe, {}, 3},
        {zoomB3Cross, camB3Cross, {}, 3},
        {zoomB3CrossLadder, camB3Cross, {viaB3Cross0, viaB3Cross1}, 3},
        {zoomB3, camB3, {}, 3},
        {zoomIsland2Pipe, camIsland2Pipe, {}, 3},
        {zoomPortal, camPortal, {viaPortal0, viaPortal1}, 3},
    };

    /// The heights, in thirds, at which an island lets its ways be taken. The builders measured with 0.333 and 0.666,
    /// which the columns' stops meet within a hundredth.
    static constexpr float Third = 0.333f, TwoThirds = 0.666f;

    using Rows = std::vector<std::vector<int>>;

    // The panel whose middle turns over: the symbol of each tile (0 for the two blanks), and the four layouts that it
    // accepts, by slot, -1 where any tile will do. Slots 0 to 3 lie on the face shown at the start, 6 to 9 on the
    // other, 4 and 5 on the fixed frame.
    static constexpr int I1PuzzleValues[] = {1, 2, 3, 4, 0, 0, 5, 6, 2, 4};
    static constexpr int I1PuzzleCorrect1[] = {-1, 2, 3, 4, -1, -1, 5, 6, 2, 4};
    static constexpr int I1PuzzleCorrect2[] = {2, 3, 4, -1, -1, -1, 5, 6, 2, 4};
    static constexpr int I1PuzzleCorrect3[] = {5, 6, 2, 4, -1, -1, -1, 2, 3, 4};
    static constexpr int I1PuzzleCorrect4[] = {5, 6, 2, 4, -1, -1, 2, 3, 4, -1};
    static constexpr std::array<std::span<const int>, 4> I1Layouts{I1PuzzleCorrect1, I1PuzzleCorrect2, I1PuzzleCorrect3,
                                                                   I1PuzzleCorrect4};
    static constexpr int I1FaceA[] = {0, 1, 2, 3}, I1FaceB[] = {6, 7, 8, 9}, I1Fixed[] = {4, 5};
    static constexpr std::array<int, 10> I1PuzzleStart{3, 6, 1, 9, 4, 5, 8, 0, 7, 2};
    /// The middle counts as turned over once it stands further than this from its start, in degrees.
    static constexpr float I1TurnedOver = 10;

    /// The picture: tiles of equal value show the same part of it and may stand on each other's slots.
    static constexpr int I2PuzzleValues[] = {0, 1,  2,  3, 0, 4, 5,  6, 7,  8,  9,  6, 10,
                                             6, 11, 12, 7, 6, 5, 13, 0, 14, 15, 16, 0};
    static constexpr std::array<int, 25> I2PuzzleStart{20, 10, 22, 19, 4,  24, 9, 15, 8,  6, 1,  11, 23,
                                                       17, 14, 7,  16, 13, 18, 3, 0,  21, 2, 12, 5};

    /// The buttons of the second island's room, in the order in which they must go down.
    static constexpr int I3PuzzleCorrect1[] = {1, 5, 4, 3, 0, 2};

    // The linked columns: per column the cell at each height (-1 for none), the pairs of cells between which a tile
    // may move, and each tile's cell when solved.
    static inline const Rows A1PuzzleColumnIndex{{0, 1, 2}, {-1, 3, -1}, {4, 5, 6}};
    static inline const Rows A1PuzzlePosLinks{{0, 3}, {1, 3}, {2, 3}, {3, 4}, {3, 5}, {5, 6}};
    static constexpr int A1PuzzleCorrect[] = {6, 2};
    static inline const Rows A2PuzzleColumnIndex{{0, 1, 2}, {3, 4, 5}, {6, 7, 8}};
    static inline const Rows A2PuzzlePosLinks{{0, 3}, {0, 4}, {0, 5}, {1, 3}, {1, 4}, {1, 5}, {2, 3},
                                              {2, 4}, {2, 5}, {4, 7}, {4, 8}, {1, 2}, {6, 7}};
    static constexpr int A2PuzzleCorrect[] = {6, 5};
    static inline const Rows A3PuzzleColumnIndex{{0, 1, 2, 3}, {4, 5, 6, 7}, {8, 9, 10, 11}};
    static inline const Rows A3PuzzlePosLinks{{0, 4}, {0, 5},  {1, 4}, {1, 5},  {3, 4}, {3, 5},
                                              {4, 8}, {4, 10}, {6, 8}, {6, 10}, {6, 7}, {9, 10}};
    static constexpr int A3PuzzleCorrect[] = {7, 9, 1};

    // The master columns: the cells of each movable column by height, the cells of each of the master's inner columns
    // (-1 where it has none), each tile's value, and the value that each cell asks for (-1: none may end there).
    static inline const Rows B1PuzzleColumnIndex{{6, 7, 8}, {9, 10, 11}};
    static inline const Rows B1PuzzleMasterColumnIndex{{2, -1, -1}, {1, 4, -1}, {0, 3, 5}};
    static constexpr int B1PuzzleValues[] = {0, 0, 1, 2, 2, 0};
    static constexpr int B1PuzzleCorrect[] = {-1, -1, -1, -1, -1, -1, 2, 0, 0, 1, 0, 2};
    static inline const Rows B2PuzzleColumnIndex{{10, 11, 12, 13}, {14, 15, 16, 17}, {18, 19, 20, 21}};
    static inline const Rows B2PuzzleMasterColumnIndex{{3, -1, -1, -1}, {2, 6, -1, -1}, {1, 5, 8, -1}, {0, 4, 7, 9}};
    static constexpr int B2PuzzleValues[] = {0, 0, 0, 2, 1, 1, 1, 2, 3, 0};
    static constexpr int B2PuzzleCorrect[] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 3,
                                              2,  0,  -1, 1,  0,  -1, 1,  0,  2,  1,  0};
    static inline const Rows B3PuzzleColumnIndex{{14, 15, 16, 17, 18}, {19, 20, 21, 22, 23}, {24, 25, 26, 27, 28}};
    static inline const Rows B3PuzzleMasterColumnIndex{
        {0, -1, -1, -1, -1}, {3, 7, -1, -1, -1}, {2, 6, 10, -1, -1}, {1, 5, 9, 12, -1}, {0, 4, 8, 11, 13}};
    static constexpr int B3PuzzleValues[] = {2, 2, 0, 1, 3, 3, 1, 0, 4, 1, 1, 0, 0, 2};
    static constexpr int B3PuzzleCorrect[] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                              2,  2,  0,  2,  0,  1,  0,  1,  0,  3,  1,  4,  1,  3};

    static constexpr std::array<int, 2> A1PuzzleStart{1, 4}, A2PuzzleStart{8, 3};
    static constexpr std::array<int, 3> A3PuzzleStart{0, 5, 8};
    static constexpr std::array<int, 6> B1PuzzleStart{0, 3, 2, 1, 4, 5};
    static constexpr std::array<int, 10> B2PuzzleStart{0, 4, 7, 2, 1, 5, 8, 6, 3, 9};
    static constexpr std::array<int, 14> B3PuzzleStart{2, 6, 4, 1, 3, 7, 5, 8, 0, 9, 12, 11, 13, 10};

    /// A drag progress at which a tile rests in its cell; at 1 or beyond, and below 0, it has moved on.
    static constexpr float AtRest = 0.5f;
    /// The middle column of the islands, held between its stops at two thirds and the top for this long, opens the
    /// doors of the third page.
    static constexpr float Note3Low = 0.766f, Note3High = 0.9f, Note3Hold = 4;

    /// A frame of three columns that slide up and down, and tiles that move between linked cells on them.
    struct LinkedPuzzle {
        const ElementList& columns;
        const ElementList& cells;
        const ElementList& tiles;
        const Rows& columnIndex;
        const Rows& links;
        std::span<const int> correct;
        std::span<int> current;
        std::span<float> x, y;
        const Hotspots& stops;
        /// How much of its height a column follows the finger by, for a unit of the pointer.
        float columnGain;
    };
    static LinkedPuzzle puzzleA1();
    static LinkedPuzzle puzzleA2();
    static LinkedPuzzle puzzleA3();

    /// A frame of a master column, whose carrier holds inner columns of cells, and movable columns beside it on a
    /// mover; tiles of values move sideways into the cell that faces them.
    struct MasterPuzzle {
        const ElementList& columns; ///< The master first, then the movable columns.
        Element* carrier;
        Element* mover;
        const ElementList& cells;
        const ElementList& tiles;
        const Rows& columnIndex;
        const Rows& masterIndex;
        std::span<const int> values;
        std::span<const int> required;
        std::span<int> current;
        std::span<float> x;
        const Hotspots& stops;
    };
    /// The master columns' frames follow the finger by this much of their height, for a unit of the pointer.
    static constexpr float MasterColumnGain = 0.5f;
    static MasterPuzzle puzzleB1();
    static MasterPuzzle puzzleB2();
    static MasterPuzzle puzzleB3();

    static PortalEnding portalEnding();
    static void init();
    static void initState();
    static void initSounds();
    /// What the start changes in the scene: the ways, pieces and notes not yet open, the panels' layouts, highlights.
    static void arrange();
    static void onTap();
    static void onDrag(InteractionEventType type);
    static void onUpdate();
    static void fields(SaveBlock& block);

    /// One exchange serves both panels of tiles: the turning panel's tiles trade places in the world, since the face
    /// that carries them turns, and the picture's in their frame. Both rise along the world's z on the way.
    static inline PieceSwap swap{
        {.space = PieceSwap::Space::World,
         .lift = {.direction = Vec3::forward, .axis = PieceSwap::LiftAxis::World, .picked = 0.6f, .partner = 0.3f}}};

    static inline Hotspots hotspots1, hotspots3, hotspots4, hotspots5;

    /// Entry t is the slot on which tile t stands.
    static inline std::array<int, 10> I1PuzzleCurrent = I1PuzzleStart;
    static inline std::array<int, 25> I2PuzzleCurrent = I2PuzzleStart;
    /// The level time at which the running turn of the panel's middle began; 0 while none runs.
    static inline float I1FlipTime = 0;
    /// Kept in the save for its place there; nothing in play reads it.
    static inline int I3PuzzleCurrent = 0;
    /// The cell of each tile, and its drag progress sideways and up and down.
    static inline std::array<int, 2> A1PuzzleCurrent = A1PuzzleStart, A2PuzzleCurrent = A2PuzzleStart;
    static inline std::array<int, 3> A3PuzzleCurrent = A3PuzzleStart;
    static inline std::array<float, 2> A1PuzzleCurrentX, A1PuzzleCurrentY, A2PuzzleCurrentX, A2PuzzleCurrentY;
    static inline std::array<float, 3> A3PuzzleCurrentX, A3PuzzleCurrentY;
    static inline std::array<int, 6> B1PuzzleCurrent = B1PuzzleStart;
    static inline std::array<int, 10> B2PuzzleCurrent = B2PuzzleStart;
    static inline std::array<int, 14> B3PuzzleCurrent = B3PuzzleStart;
    static inline std::array<float, 6> B1PuzzleCurrentX;
    static inline std::array<float, 10> B2PuzzleCurrentX;
    static inline std::array<float, 14> B3PuzzleCurrentX;
    /// When the hold of the middle island column for the third page last began again.
    static inline float note3Time = 0;

    /// The water effects, found by name; they are no elements and follow the outlets' markers.
    static inline Ref<SceneObject> fountainParticle0, fountainParticle1, fountainParticle2;
    /// Asks the next frame to give each tile of the turning panel the parent of its slot.
    static inline bool I1SetupPuzzleParents = true;
    /// The middle as it was authored, the pose from which its next turn starts, and the pose where it ends.
    static inline Quat I1FlipRotationAtStart, I1FlipStartRotation, I1FlipFinalRotation;

    /// Whether the panel's middle stands turned over.
    static bool I1TurnedOverNow();
    /// The first gap of the water course that is still open: 0 and 1 for the pipes, 2 for the rim; -1 with all three
    /// closed.
    static int firstOpenGap();
    /// The cell of a linked puzzle's tile from its column and height, and the neighbour on a side, or -1.
    struct Cell {
        int column = -1, row = -1;
        bool inMaster = false;
    };
    static Cell locate(const Rows& rows, int cell);
    static Cell locate(const MasterPuzzle& puzzle, int cell);
    static int stopOf(const Element* column, const Hotspots& stops);
    static bool solved(const LinkedPuzzle& puzzle);
    static bool solved(const MasterPuzzle& puzzle);

private:
    static void followFountains();
    static void raiseIslands();
    static void openIslandWays();
    static void seatI1Tiles();
    static void pullI1Handle();
    static void turnI1Middle();
    static void checkI1();
    static void checkI2();
    static void runI3();
    static void startTheWater();
    static void letTheWaterThrough(Element* camera);
    static void openFirstGap();
    static void holdForNote3();

    static void dragLinked(InteractionEventType type, const LinkedPuzzle& puzzle);
    static void runLinked(const LinkedPuzzle& puzzle);
    static void dragMaster(InteractionEventType type, const MasterPuzzle& puzzle);
    static void runMaster(const MasterPuzzle& puzzle);
    static void rewardColumns();

    static void placePieces();
    static void tapI1();
    static void tapI2();
};

} // namespace tolvane
