#pragma once

#include "levels/common/PieceSwap.h"
#include "levels/common/PortalEnding.h"
#include "levels/episode5/149/LevelBase149.h"

#include <array>
#include <span>

namespace tolvane {

class SaveBlock;

/// A stepped temple standing in the lagoon at the top of the spring tide. The raft's four buttons set the water at one
/// of four heights, and each height lets the raft reach one part of the temple: the chest and the trap door at the
/// lowest, the three floors above. The first floor's two path boards free a key, the third floor's two dials the
/// second; both keys open the second floor's board, which leads out to an island of two line puzzles that raise the
/// chest's key. The anchor hung on its hook lowers the handle that lifts the trap door to the portal.
class Level149 : public LevelBase149 {
public:
    enum class Items { PortalKey, Key1, Key2, Anchor, ChestKey, Handle };

    struct Quest {
        static constexpr QuestName SolveFloor1PuzzleLeft{"SolveFloor1PuzzleLeft"},
            SolveFloor1PuzzleRight_GetKey1{"SolveFloor1PuzzleRight-GetKey1"},
            RaiseWaterFloor0_GetAnchor{"RaiseWaterFloor0-GetAnchor"},
            RaiseWaterFloor3_PlaceAnchor_GetHandle{"RaiseWaterFloor3-PlaceAnchor-GetHandle"},
            SolveFloor3Puzzle_GetKey2{"SolveFloor3Puzzle-GetKey2"},
            RaiseWaterFloor2_PlaceKeys{"RaiseWaterFloor2-PlaceKeys"}, SolveFloor2Puzzle{"SolveFloor2Puzzle"},
            SolveIslandPuzzleLeft{"SolveIslandPuzzleLeft"},
            SolveIslandPuzzleRight_GetChestKey{"SolveIslandPuzzleRight-GetChestKey"},
            RaiseWaterFloor0_PlaceChestKey_GetPK{"RaiseWaterFloor0-PlaceChestKey-GetPK"},
            PlaceHandle_PlacePortalKey{"PlaceHandle-PlacePortalKey"};
    };
    static constexpr std::string_view quests[] = {Quest::SolveFloor1PuzzleLeft,
                                                  Quest::SolveFloor1PuzzleRight_GetKey1,
                                                  Quest::RaiseWaterFloor0_GetAnchor,
                                                  Quest::RaiseWaterFloor3_PlaceAnchor_GetHandle,
                                                  Quest::SolveFloor3Puzzle_GetKey2,
                                                  Quest::RaiseWaterFloor2_PlaceKeys,
                                                  Quest::SolveFloor2Puzzle,
                                                  Quest::SolveIslandPuzzleLeft,
                                                  Quest::SolveIslandPuzzleRight_GetChestKey,
                                                  Quest::RaiseWaterFloor0_PlaceChestKey_GetPK,
                                                  Quest::PlaceHandle_PlacePortalKey};

    static inline const ItemTable itemKinds{
        {Items::PortalKey, "PortalKey", {0, 0, 0, -32, -38, -137, 14}, PortalKeyPickup},
        {Items::Key1, "Key1", {0, 0, 0, 208, -202, 36, 10}, key1Pickup},
        {Items::Key2, "Key2", {0, 0, 0, 208, -202, 36, 10}, key2Pickup},
        {Items::Anchor, "Anchor", {-0.13f, 0.34f, 0, 208, -202, 36, 5}, anchorPickup},
        {Items::ChestKey, "ChestKey", {-0.24f, -0.05f, -0.06f, -56, -49, -224, 7.5f}, chestKeyPickup},
        {Items::Handle, "Handle", {0, 0, 0, -52, -130, -107, 3.2f}, HandlePickup},
    };

    /// Every way is walked briskly, but the way down to the portal slowly, through the trap door.
    static constexpr float ZoomSpeed = 3, PortalWaySpeed = 1;
    static inline const Zooms zooms{
        {zoomFloor1, camFloor1, {}, ZoomSpeed},
        {zoomFloor2, camFloor2, {}, ZoomSpeed},
        {zoomFloor3, camFloor3, {}, ZoomSpeed},
        {zoomMiddle, camMiddle, {}, ZoomSpeed},
        {zoomChest, camChest, {}, ZoomSpeed},
        {zoomTrapDoor, camTrapDoor, {}, ZoomSpeed},
        {zoomFloor1Inside, camFloor1Inside, {}, ZoomSpeed},
        {zoomP1, camP1, {}, ZoomSpeed},
        {zoomP2, camP2, {}, ZoomSpeed},
        {zoomP3, camP3, {viaP3_0}, ZoomSpeed},
        {zoomI4, camI4, {}, ZoomSpeed},
        {zoomI3, camI3, {viaI3_0}, ZoomSpeed},
        {zoomIsland, camIsland, {}, ZoomSpeed},
        {zoomI1, camI1, {}, ZoomSpeed},
        {zoomI2, camI2, {}, ZoomSpeed},
        {zoomIslandMiddle, camIslandMiddle, {}, ZoomSpeed},
        {zoomPortal, camPortal, {viaPortal0, viaPortal1}, PortalWaySpeed},
    };

    /// The four heights of the water, by the button that sets each, and the way that each lets the raft take: the
    /// lowest bares the temple's middle, the others the first, second and third floor.
    static constexpr float waterLevels[] = {1, 0.66f, 0.33f, 0};
    static constexpr float StartWater = 0.33f;

    /// The path boards. Directions run up, right, down and left; a tile's value is the direction in which it sends the
    /// path on, `Plain` for a tile that lets it pass straight, and `Split` for the one that sends it both up and down.
    /// A cell's slot is the place of the tile that lies on it, `NoTile` for a bare cell; a cell's neighbour is
    /// `Stops` off the board's edge, or one of the exits.
    static constexpr int Up = 0, Right = 1, Down = 2, Left = 3, Split = 4, Plain = -1, NoTile = -1;
    static constexpr int Stops = -1, Exit = -2, SecondExit = -3, Unlit = -1;

    static constexpr int floor1LeftPuzzleValues[] = {-1, -1, -1, -1, -1, -1, 1};
    static constexpr int floor1LeftPuzzleTiles[] = {0, 1, 2, 3, 5, 4};
    static constexpr int floor1LeftPuzzlePaths[][4] = {{-1, 1, 2, -1}, {-1, -2, 3, 0}, {0, 3, -1, -1},
                                                       {1, 4, 5, 2},   {2, -1, -1, 3}, {3, -1, -1, -1}};
    static constexpr int floor1RightPuzzleValues[] = {-1, -1, -1, -1, -1, -1, -1, -1, 2, 1, -1, -1, -1};
    static constexpr int floor1RightPuzzleTiles[] = {0, 1, -1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    static constexpr int floor1RightPuzzlePaths[][4] = {
        {-1, 1, 4, -1}, {-1, 2, 5, 0},   {-1, 3, 6, 1},   {-1, -1, 7, 2},  {0, 5, 8, -1},
        {1, 6, 9, 4},   {2, 7, 10, 5},   {3, -1, 11, 6},  {4, 9, -1, -1},  {5, 10, 12, 8},
        {6, 11, 13, 9}, {7, -1, -2, 10}, {9, 13, -1, -1}, {10, -2, -1, 12}};
    static constexpr int floor2PuzzleValues[] = {-1, -1, 1,  -1, -1, -1, -1, -1, 1, -1,
                                                 4,  -1, -1, -1, -1, -1, -1, -1, 1, -1};
    static constexpr int floor2PuzzleTiles[] = {0,  1,  2,  -1, 3,  4,  5,  6,  7,  8,  9,
                                                10, 11, 12, 13, 14, -1, 15, 16, 17, 18, 19};
    static constexpr int floor2PuzzlePaths[][4] = {
        {-1, 1, 4, -1},   {-1, 2, 5, 0},    {-1, 3, 6, 1},    {-1, -2, 7, 2},   {0, 5, 9, -1},    {1, 6, 10, 4},
        {2, 7, 11, 5},    {3, 8, 12, 6},    {-2, -1, 13, 7},  {4, 10, 14, -1},  {5, 11, 15, 9},   {6, 12, 16, 10},
        {7, 13, 17, 11},  {8, -1, 18, 12},  {9, 15, -1, -1},  {10, 16, 19, 14}, {11, 17, 20, 15}, {12, 18, 21, 16},
        {13, -1, -3, 17}, {15, 20, -1, -1}, {16, 21, -1, 19}, {17, -3, -1, 20}};
    /// The floor's tiles as the temple's builders left them scrambled: the slot on which each tile lies at the start.
    static constexpr int floor2StartLayout[] = {0, 8, 16, 10, 4, 5, 11, 7, 1, 9, 3, 6, 12, 13, 14, 19, 2, 18, 17, 15};

    /// The island puzzles: line j joins the two islands of row j, and each island wants so many lines ending at it.
    static constexpr int islandPuzzleLines1[][2] = {{1, 3}, {3, 4}, {2, 4}, {0, 2}, {1, 4}, {1, 2}, {1, 0}};
    static constexpr int islandPuzzleMaxCount1[] = {1, 1, 1, 2, 1};
    static constexpr int islandPuzzleLines2[][2] = {{0, 2}, {2, 4}, {1, 2}, {2, 3}, {0, 3}, {0, 1}, {1, 4}, {3, 4}};
    static constexpr int islandPuzzleMaxCount2[] = {1, 2, 3, 1, 1};
    /// The lines, and only these, that open the third page's door: of the first puzzle, and of the second.
    static constexpr int note3Correct1[] = {6, 1};
    static constexpr int note3Correct2[] = {3, 5, 6};

    /// The dials step by an eighth of a turn; both standing at a quarter, or both at three quarters, open the doors.
    static constexpr float DialStep = 0.125f;
    static constexpr float dialSolutions[] = {0.25f, 0.75f};

    /// One path board: its tiles and cells, its tables, where the path starts and the exits that it may reach.
    struct Board {
        const ElementList& tiles;
        const ElementList& cells;
        std::span<const int> values;
        std::span<const int> cellSlots;
        std::span<const int[4]> paths;
        std::span<int> current;
        std::span<int> highlights;
        int startCell;
        /// The markers of the first and the second exit; a board with one exit has no second.
        Element* exitMarker;
        Element* secondExitMarker;
        /// Stamped once the board is solved, after which its tiles take no taps.
        Element* lock;

        /// The tile that lies on a slot, or -1.
        int tileOn(int slot) const;
        /// The direction that the tile on a cell gives the path, or `Plain` for a bare cell or a plain tile.
        int valueOn(int cell) const;
    };
    static Board leftBoard();
    static Board rightBoard();
    static Board floor2Board();
    /// Which exits the path reached in this frame's pass.
    struct Reached {
        bool exit = false, secondExit = false;
    };
    /// Lights the path from the start cell, as the tiles now lie.
    static Reached lightPath(const Board& board);

    /// The island puzzles: islands, lines, the counts they want and those drawn.
    struct IslandPuzzle {
        const ElementList& islands;
        const ElementList& lines;
        std::span<const int[2]> joins;
        std::span<const int> wanted;
        std::span<int> drawn;
        bool solved() const;
    };
    static IslandPuzzle islandPuzzle1();
    static IslandPuzzle islandPuzzle2();
    /// Whether exactly the third page's lines are shown.
    static bool note3PatternShown();

    static PortalEnding portalEnding();
    static void init();
    static void initState();
    /// What the start changes in the scene: ways and pick-ups not yet there, highlights, the dials' axes, the floor's
    /// tiles scrambled and the water at its start height.
    static void arrange();
    static void onTap();
    static void onDrag(InteractionEventType type);
    static void onUpdate();
    static void fields(SaveBlock& block);

    /// Moves each tile to where the tile of its start slot stands in the scene as built.
    static void scrambleTheFloor(std::span<const int> layout);

    /// The two stops, shut and open, at which the temple's hinged doors settle.
    static inline Hotspots hotspots1;
    /// One exchange serves the three boards; the lifted tile dips twice as far as the one it trades places with.
    static inline PieceSwap swap{
        {.space = PieceSwap::Space::Local,
         .lift = {.direction = Vec3::down, .axis = PieceSwap::LiftAxis::Local, .picked = 0.02f, .partner = 0.01f}}};
    static inline std::array<int, 7> floor1LeftPuzzleCurrent{};
    static inline std::array<int, 6> floor1LeftPuzzleHighlights{};
    static inline std::array<int, 13> floor1RightPuzzleCurrent{};
    static inline std::array<int, 14> floor1RightPuzzleHighlights{};
    static inline std::array<int, 20> floor2PuzzleCurrent{};
    static inline std::array<int, 22> floor2PuzzleHighlights{};
    static inline float sliderACurrent = 0, sliderBCurrent = 0;
    static inline Element* islandPuzzleSelected = nullptr;
    static inline std::array<int, 5> islandPuzzleLineCount1{}, islandPuzzleLineCount2{};

private:
    static void initSounds();

    static void raiseTheRope();
    static void openTheDialDoors();
    static void moveTheWater();
    static void settleTheDoors();
    static void passTheBoards();
    static void turnTheDials();
    static void checkTheIslands();
    static void uncoverTheNotes();

    static void placeKeys();
    static void pressWaterButtons();
    static void tapBoard(const Board& board);
    static void chooseDial();
    static void stepDial(float step);
    static void tapIslands(const IslandPuzzle& puzzle);
};

} // namespace tolvane
