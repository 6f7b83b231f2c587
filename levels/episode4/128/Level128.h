#pragma once

#include "levels/common/PortalEnding.h"
#include "levels/episode4/128/LevelBase128.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace tolvane {

class SaveBlock;

/// The two moving islands. From the crossing a control panel's two levers bring the islands in from the lake. Island A
/// carries three slider boards, on which a picked piece walks along the board's grooves to an empty tile, and rides a
/// sliding handle from one groove to another; island B three wave boards, whose four buttons push every loose tile one
/// cell their way, and whose blockers are moved by hand to build the walls that stop them. The last board of each
/// island gives a key, and a zip line carries the player home with it; both keys open the vault of the portal key. The
/// second note lies in a cube that a button opens, the third behind a door that a statue turned five times opens.
class Level128 : public LevelBase128 {
public:
    enum class Items { KeyA, KeyB, PortalKey };

    struct Quest {
        static constexpr QuestName MoveIslandA{"MoveIslandA"}, SolveLeftPuzzle1{"SolveLeftPuzzle1"},
            SolveLeftPuzzle2{"SolveLeftPuzzle2"}, SolveLeftPuzzle3_GetKeyA{"SolveLeftPuzzle3-GetKeyA"},
            MoveIslandB{"MoveIslandB"}, SolveRightPuzzle1{"SolveRightPuzzle1"}, SolveRightPuzzle2{"SolveRightPuzzle2"},
            SolveRightPuzzle3_GetKeyB{"SolveRightPuzzle3-GetKeyB"}, PlaceKeys_GetPortalKey{"PlaceKeys-GetPortalKey"},
            PlacePortalKey{"PlacePortalKey"};
    };
    static constexpr std::string_view quests[] = {Quest::MoveIslandA,
                                                  Quest::SolveLeftPuzzle1,
                                                  Quest::SolveLeftPuzzle2,
                                                  Quest::SolveLeftPuzzle3_GetKeyA,
                                                  Quest::MoveIslandB,
                                                  Quest::SolveRightPuzzle1,
                                                  Quest::SolveRightPuzzle2,
                                                  Quest::SolveRightPuzzle3_GetKeyB,
                                                  Quest::PlaceKeys_GetPortalKey,
                                                  Quest::PlacePortalKey};

    static inline const ItemTable itemKinds{
        {Items::KeyA, "KeyA", {0, 0, 0, -193, -6, -33, 16}, AKeyPickUp},
        {Items::KeyB, "KeyB", {0, 0, 0, -193, -6, -33, 16}, BKeyPickUp},
        {Items::PortalKey, "PortalKey", {0, 0, 0, -35, 40, -72, 7.5f}, portalKeyPickUp},
    };

    /// The ways, each tested on every tap in this order.
    static inline const Zooms zooms{
        {BridgeZoom, camBridge},
        {RoomZoom, camRoom, {camViaRoom1, camViaRoom2, camViaRoom3}, 1.5f},
        {PortalZoom, camPortal, {camViaPortal1}},
        {IslandCrossZoom, camIslandCross},
        {IslandCtrlZoom, camIslandCtrl, {camViaCtrl1}},
        {IslandAZoom, camIslandA},
        {PuzzleA1Zoom, camPuzzleA1, {camViaA1, camViaA2}, 1.5f},
        {PuzzleA2Zoom, camPuzzleA2, {camViaA3}, 1.5f},
        {PuzzleA3Zoom, camPuzzleA3, {}, 1.5f},
        {IslandBZoom, camIslandB},
        {PuzzleB1Zoom, camPuzzleB1, {camViaB1, camViaB2}, 1.5f},
        {PuzzleB2Zoom, camPuzzleB2, {camViaB3}, 1.5f},
        {PuzzleB3Zoom, camPuzzleB3, {}, 1.5f},
    };

    // The wave boards of island B. A tile is a blocker (-1), a blank (0) or a numbered tile; a cell asks for a number,
    // or for nothing (-1). Cells 0 to the number of blockers less one are the blockers' parking places beside the grid,
    // the rest run along the rows. Each button pushes towards its side, and takes its source cells nearest that side
    // first, so that a row of tiles behind a blank moves up together.
    static constexpr std::array<int, 4> rightPuzzleButtonOffsetX{-1, 0, 0, 1}, rightPuzzleButtonOffsetY{0, -1, 1, 0};
    static constexpr std::array<int, 5> rightPuzzle1Values{-1, 0, 1, 0, 2}, rightPuzzle1Correct{-1, 1, 2, -1, -1};
    static constexpr std::array<std::array<int, 4>, 4> rightPuzzle1MoveIndex{
        {{1, 3, 2, 4}, {1, 2, 3, 4}, {3, 4, 1, 2}, {2, 4, 1, 3}}};
    static constexpr int rightPuzzle1RowsCount = 2, rightPuzzle1ColumnsCount = 2, rightPuzzle1BlockersCount = 1;
    static constexpr std::array<int, 10> rightPuzzle2Values{-1, 0, 0, 1, 0, 0, 2, 0, 0, 3},
        rightPuzzle2Correct{-1, -1, -1, -1, -1, -1, -1, 1, 3, 2};
    static constexpr std::array<std::array<int, 9>, 4> rightPuzzle2MoveIndex{{{1, 4, 7, 2, 5, 8, 3, 6, 9},
                                                                              {1, 2, 3, 4, 5, 6, 7, 8, 9},
                                                                              {7, 8, 9, 4, 5, 6, 1, 2, 3},
                                                                              {3, 6, 9, 2, 5, 8, 1, 4, 7}}};
    static constexpr int rightPuzzle2RowsCount = 3, rightPuzzle2ColumnsCount = 3, rightPuzzle2BlockersCount = 1;
    static constexpr std::array<int, 19> rightPuzzle3Values{-1, -1, -1, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 3, 4, 0, 0},
        rightPuzzle3Correct{-1, -1, -1, -1, -1, -1, 3, -1, -1, 2, -1, -1, 4, -1, -1, 1, -1, -1, -1};
    static constexpr std::array<std::array<int, 16>, 4> rightPuzzle3MoveIndex{
        {{3, 7, 11, 15, 4, 8, 12, 16, 5, 9, 13, 17, 6, 10, 14, 18},
         {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18},
         {18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3},
         {18, 14, 10, 6, 17, 13, 9, 5, 16, 12, 8, 4, 15, 11, 7, 3}}};
    static constexpr int rightPuzzle3RowsCount = 4, rightPuzzle3ColumnsCount = 4, rightPuzzle3BlockersCount = 3;

    // The slider boards of island A. A tile is empty (-1) or a piece with its number; a cell asks for a number, or for
    // nothing (-1). The first cells ride on the handle; each other cell lists the cells its grooves join, in the order
    // in which a walk looks for its way, and at each of the handle's three stops the end of its row meets one cell.
    using Tracks = std::vector<std::vector<int>>;
    using SliderPairs = std::array<std::array<int, 2>, 3>;
    static constexpr std::array<int, 9> leftPuzzle1Values{-1, -1, -1, 0, 1, 2, 3, -1, -1},
        leftPuzzle1Correct{3, 1, 2, -1, -1, -1, -1, -1, -1};
    static inline const Tracks leftPuzzle1Paths{{1}, {0, 2}, {1}, {4}, {3}, {6}, {5}, {8}, {7}};
    static constexpr SliderPairs leftPuzzle1SliderPaths{{{2, 3}, {2, 5}, {2, 7}}};
    static constexpr std::array<int, 9> leftPuzzle2Values{-1, -1, -1, -1, 1, 0, 0, 2, 3},
        leftPuzzle2Correct{2, 1, 3, -1, -1, -1, -1, -1, -1};
    static inline const Tracks leftPuzzle2Paths{{1}, {0, 2}, {1}, {5}, {6}, {3, 6, 7}, {4, 5, 8}, {5}, {6}};
    static constexpr SliderPairs leftPuzzle2SliderPaths{{{2, 3}, {2, 5}, {2, 7}}};
    static constexpr std::array<int, 13> leftPuzzle3Values{-1, -1, -1, -1, 0, 0, 1, -1, 2, 0, 3, 4, 0},
        leftPuzzle3Correct{4, 1, 2, 3, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    static inline const Tracks leftPuzzle3Paths{{1}, {0, 2}, {1, 3},     {2},  {5},      {4, 6}, {5, 9},
                                                {},  {9},    {6, 8, 12}, {11}, {10, 12}, {9, 11}};
    static constexpr SliderPairs leftPuzzle3SliderPaths{{{3, 4}, {3, 7}, {3, 10}}};

    /// A picked tile darkens, a pressed button glows.
    static constexpr float PickShade = -0.6f, ButtonGlow = 0.8f;
    /// A picked tile is lit and put down again at this speed, a button goes down and up at this one.
    static constexpr float PickSpeed = 10, ButtonSpeed = 5;
    /// An exchange runs its clock to this, resting for the first tenth; the slider boards' run twice as fast.
    static constexpr float SwapEnd = 1.1f, SwapRest = 0.1f;
    /// A wave tile glides to its cell at this speed in its board's space.
    static constexpr float WaveGlide = 0.2f;
    /// A slider handle follows the finger across the screen at this much a pointer unit.
    static constexpr float HandleGain = 0.6f;

    /// One wave board: its pieces, its tables and its state.
    struct WaveBoard {
        ElementList& tiles;
        ElementList& buttons;
        int rows, columns, blockers;
        std::span<const int> values;
        std::span<const int> correct;
        std::array<std::span<const int>, 4> moveIndex;
        std::span<int> current;
        std::vector<Vec3>& startPositions;
        Element*& marker;
        Element*& camera;
    };
    static const WaveBoard waveBoards[3];

    /// One slider board: its pieces, its tables and its state.
    struct SliderBoard {
        ElementList& tiles;
        Element*& handle;
        Element*& board;
        int handleCells;
        std::span<const int> values;
        std::span<const int> correct;
        const Tracks& paths;
        const SliderPairs& sliderPaths;
        std::span<int> current;
        std::vector<int>& path;
        Element*& marker;
        Element*& camera;
    };
    static const SliderBoard sliderBoards[3];

    static void init();
    static void onTap();
    static void onDrag(InteractionEventType type);
    static void onUpdate();
    static void fields(SaveBlock& block);

    /// Every field that play changes, as the start sets it.
    static void initState();
    /// What the start sets on the bound elements: what is hidden or answers no touch yet, the highlights, the cells'
    /// places and the zip cameras' axes.
    static void arrange();

    /// The tile that stands in a cell, or -1.
    static int tileIn(std::span<const int> current, int cell);
    static bool isSolved(const WaveBoard& board);
    static bool isSolved(const SliderBoard& board);
    /// The way of a piece along the grooves and the handle's one join, the start cell left out; none when there is
    /// none. The first way found in the grooves' order wins, not the shortest.
    static std::optional<std::vector<int>> FindPath(const Tracks& paths, int extraPath1, int extraPath2, int startPos,
                                                    int endPoss, std::vector<int> path, std::vector<int> used);
    /// Whether an exchange of two tiles is under way.
    static bool exchanging() { return squareSwap2 != nullptr; }

    static inline Hotspots hotspots1, hotspots2;
    /// Asks the next frame to hang every slider tile under its handle or its board, by its cell.
    static inline bool setupPuzzleParents = true;

    // The one exchange of two tiles that both islands' boards use. While none runs, `squareSwap1` is the picked wave
    // tile; `squareSwapCamera` is the view in which the last tile was picked.
    static inline Element *squareSwap1 = nullptr, *squareSwap2 = nullptr;
    static inline Vec3 squareSwapDestPos1, squareSwapDestPos2;
    static inline float squareSwapTime = 0;
    static inline Element* squareSwapCamera = nullptr;

    static inline std::vector<Vec3> rightPuzzle1StartPositions, rightPuzzle2StartPositions, rightPuzzle3StartPositions;
    static inline std::array<int, 5> rightPuzzle1Current{};
    static inline std::array<int, 10> rightPuzzle2Current{};
    static inline std::array<int, 19> rightPuzzle3Current{};

    /// The picked slider piece, and while it walks the walking piece.
    static inline Element* leftPuzzleSwap = nullptr;
    static inline std::array<int, 9> leftPuzzle1Current{}, leftPuzzle2Current{};
    static inline std::array<int, 13> leftPuzzle3Current{};
    /// The cells that the walking piece has still to enter, the next first.
    static inline std::vector<int> leftPuzzle1Path, leftPuzzle2Path, leftPuzzle3Path;

    static inline PortalEnding ending;

private:
    static void initSounds();

    static void dragLevers(InteractionEventType type);
    static void dragHandles(InteractionEventType type);

    static void takePickups();
    static void placeKeys();
    static void tapWaveBoard(const WaveBoard& board);
    static void tapZipLines();
    static void tapSliderBoard(const SliderBoard& board);
    static void tapNotes();

    static void setUpPuzzleParents();
    static void updateLevers();
    static void updateExchange();
    static void dropSliderPick();
    static void updateWaveBoard(int number);
    static void updateZipArrivals();
    static void updateSliderBoard(int number);
};

} // namespace tolvane
