#pragma once

#include "levels/common/PortalEnding.h"
#include "levels/episode4/114/LevelBase114.h"

#include <array>
#include <span>
#include <vector>

namespace tolvane {

class SaveBlock;

namespace level114 {
using Path = std::array<int, 4>;
/// The cell that each direction leads to from each cell of a square grid, the cell itself at an edge: 0 is the
/// previous row, 1 the next column, 2 the next row and 3 the previous column.
template <int N>
constexpr std::array<Path, N * N> squareGridPath() {
    std::array<Path, N * N> rows{};
    for (int c = 0; c < N * N; ++c) {
        const int row = c / N, column = c % N;
        rows[std::size_t(c)] = {row > 0 ? c - N : c, column < N - 1 ? c + 1 : c, row < N - 1 ? c + N : c,
                                column > 0 ? c - 1 : c};
    }
    return rows;
}
} // namespace level114

/// The magnet grove. Stairs climb from the entrance to a crossroad; the three flights on the left carry the arrow
/// grids, whose pieces step the way they point when the round button is pressed, and the three on the right the magnet
/// grids, whose magnets draw and push each other along their lines. The first arrow grid's key starts the big magnet
/// machine, which opens the way underground; the small magnet from the pool, set on the grove's slider, pulls the grove
/// gate open, and the pickaxe in the grove breaks the two boulders that hold stones on the big-magnet panel. Set right,
/// the panel's magnets lift the way past the pool to the portal, whose key the last magnet grid gives.
class Level114 : public LevelBase114 {
public:
    enum class Items { SmallMagnet, Pickaxe, Key, PortalKey };

    struct Quest {
        static constexpr QuestName GetSmallMagnet{"GetSmallMagnet"}, SolveLeftPuzzleOne{"SolveLeftPuzzleOne"},
            SolveLeftPuzzleTwo{"SolveLeftPuzzleTwo"}, SolveLeftPuzzleThree_GetKey{"SolveLeftPuzzleThree-GetKey"},
            SolveRightPuzzleOne{"SolveRightPuzzleOne"}, SolveRightPuzzleTwo{"SolveRightPuzzleTwo"},
            SolveRightPuzzleThree_GetPortalKey{"SolveRightPuzzleThree-GetPortalKey"},
            PlaceSmallMagnet{"PlaceSmallMagnet"},
            SolveSmallMagnetPuzzle_GetPickaxe{"SolveSmallMagnetPuzzle-GetPickaxe"}, PlaceKey{"PlaceKey"},
            BreakBoulders{"BreakBoulders"}, SolveUndergroundMagnetsPuzzle{"SolveUndergroundMagnetsPuzzle"},
            PlacePortalKey{"PlacePortalKey"};
    };
    static constexpr std::string_view quests[] = {Quest::GetSmallMagnet,
                                                  Quest::SolveLeftPuzzleOne,
                                                  Quest::SolveLeftPuzzleTwo,
                                                  Quest::SolveLeftPuzzleThree_GetKey,
                                                  Quest::SolveRightPuzzleOne,
                                                  Quest::SolveRightPuzzleTwo,
                                                  Quest::SolveRightPuzzleThree_GetPortalKey,
                                                  Quest::PlaceSmallMagnet,
                                                  Quest::SolveSmallMagnetPuzzle_GetPickaxe,
                                                  Quest::PlaceKey,
                                                  Quest::BreakBoulders,
                                                  Quest::SolveUndergroundMagnetsPuzzle,
                                                  Quest::PlacePortalKey};

    static inline const ItemTable itemKinds{
        {Items::SmallMagnet, "SmallMagnet", {-0.06f, -0.05f, -0.05f, -55, 214, 15, 2.5f}, MagnetPickUp},
        {Items::Pickaxe, "Pickaxe", {0.101f, 0.28f, -0.226f, -138, 140, 7, 5}, PickAxePickUp},
        {Items::Key, "Key", {0, 0, 0, 164, -8, -34, 15.5f}, keyPickUp},
        {Items::PortalKey, "PortalKey", {0, 0, 0, -29, 41, -71, 7.5f}, portalKeyPickUp},
    };

    static inline const Zooms zooms{
        {Entrance, camEntrance, {camViaStairsMain}},
        {StairsZoom, camStairs},
        {StairsR1, camStairsR1, {viaStairsR1}},
        {StairsR2, camStairsR2},
        {StairsR3, camStairsR3},
        {StairsL1, camStairsL1, {viaStairsL1}},
        {StairsL2, camStairsL2},
        {StairsL3, camStairsL3},
        {Crossroad, camCrossroad},
        {GroveLever, camGrove01},
        {GroveEnter, camGrove03, {camGrove02}},
        {BigMagnet, camMagnet02, {camMagnet01}},
        {Underground, camUGStart, {camUGEnter}},
        {UndergroundPanel, camUGPanel},
        {Rock01aZoom, camUGRock01, {camUGDown}},
        {Rock01bZoom, camUGRock01, {camUGDown}},
        {Rock02Zoom, camUGRock02},
        {PortalZoom, camPortal, {camViaPool0, camViaPool1, camViaPool2, camViaPool3}},
        {PortalNote, camNote, {camViaPool0, camViaPool1, camViaNote}},
    };

    // The arrow grids.

    using Path = level114::Path;

    /// 1 where a piece must stand, 0 where none may.
    static constexpr std::array<int, 4> leftPuzzleOneGridCorrect{0, 0, 1, 1};
    static constexpr std::array<int, 4> leftPuzzleOneGridStart{0, -1, -1, 1};
    static constexpr std::array<Path, 4> leftPuzzleOneGridPath = level114::squareGridPath<2>();
    static constexpr std::array<int, 2> leftPuzzleOneRotationStart{0, 3};
    static constexpr std::array<int, 9> leftPuzzleTwoGridCorrect{0, 0, 1, 0, 1, 0, 1, 0, 0};
    static constexpr std::array<int, 9> leftPuzzleTwoGridStart{0, 1, -1, -1, -1, -1, -1, -1, 2};
    static constexpr std::array<Path, 9> leftPuzzleTwoGridPath = level114::squareGridPath<3>();
    static constexpr std::array<int, 3> leftPuzzleTwoRotationStart{2, 1, 3};
    static constexpr std::array<int, 16> leftPuzzleThreeGridCorrect{0, 0, 0, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 0, 0, 0};
    static constexpr std::array<int, 16> leftPuzzleThreeGridStart{0,  1,  -1, -1, -1, -1, 2,  -1,
                                                                  -1, -1, -1, -1, 3,  -1, -1, -1};
    static constexpr std::array<Path, 16> leftPuzzleThreeGridPath = level114::squareGridPath<4>();
    static constexpr std::array<int, 4> leftPuzzleThreeRotationStart{2, 1, 1, 1};

    // The big-magnet panel: the slot that each of its nine objects needs, -1 for any.

    static constexpr std::array<int, 9> bigMagnetsCorrect{-1, -1, -1, 1, 7, -1, 4, -1, -1};
    static constexpr std::array<int, 9> bigMagnetsCorrectNote{-1, -1, -1, 2, 7, -1, 5, -1, -1};
    /// What each object is: a magnet, a stone, or nothing.
    enum Kind { Empty = 0, Magnet = 1, Stone = 2 };
    static constexpr std::array<int, 9> bigMagnetsValuesStart{Empty, Stone,  Empty, Magnet, Magnet,
                                                              Empty, Magnet, Stone, Empty};

    // The magnet grids.

    enum class MagnetPuzzleTypes : std::int32_t { Grid = 0, MovableMagnet = 1, StaticMagnet = 2, Blocker = 3 };

    /// One magnet grid: its elements, what each is, how its positions join, where it wants its magnet, the steps it
    /// refuses, where each element stands and points, and the step that runs.
    struct MagnetPuzzle {
        ElementList elements;
        std::vector<MagnetPuzzleTypes> types;
        std::vector<Path> gridPath;
        std::vector<std::array<int, 2>> correct;
        std::vector<std::array<int, 2>> blocked;
        std::vector<int> current;
        std::vector<int> rotationCurrent;
        Element* swap1 = nullptr;
        Element* swap2 = nullptr;
        Vec3 swapDestPos1;
        Vec3 swapDestPos2;
        float swapTime = 0;
        Element* clickCamera = nullptr;

        /// The element that stands on a position.
        int elementOn(int position) const;
    };

    /// What each magnet grid opens and closes, and how its blocker is carried.
    struct MagnetGrid {
        MagnetPuzzle& record;
        Element*& wall;
        Element*& opens;
        QuestName quest;
        bool refusesBlockedSteps;
        bool liftsTheBlocker;
        std::span<const int> rotationStart;
    };
    static MagnetGrid magnetGrid(int which);

    /// Each magnet grid's tables: what stands on each position at the start, how the positions join, and the
    /// element that must come to a position.
    using Types = MagnetPuzzleTypes;
    static constexpr std::array<Types, 6> magnetPuzzleOneTypes{
        Types::MovableMagnet, Types::Grid, Types::Grid, Types::Grid, Types::StaticMagnet, Types::StaticMagnet};
    static constexpr std::array<Path, 6> magnetPuzzleOneGridPath{
        {{1, 0, 5, 0}, {2, 1, 0, 1}, {2, 3, 1, 4}, {3, 3, 3, 2}, {4, 4, 4, 4}, {5, 5, 5, 5}}};
    static constexpr std::array<int, 2> magnetPuzzleOneCorrect{0, 3};
    static constexpr std::array<Types, 8> magnetPuzzleTwoTypes{
        Types::Blocker, Types::Grid,          Types::Grid,         Types::MovableMagnet,
        Types::Grid,    Types::MovableMagnet, Types::StaticMagnet, Types::StaticMagnet};
    static constexpr std::array<Path, 8> magnetPuzzleTwoGridPath{{{1, 0, 4, 2},
                                                                  {1, 1, 0, 1},
                                                                  {2, 0, 3, 7},
                                                                  {2, 3, 6, 3},
                                                                  {4, 5, 4, 3},
                                                                  {5, 5, 5, 4},
                                                                  {6, 6, 6, 6},
                                                                  {7, 7, 7, 7}}};
    static constexpr std::array<int, 2> magnetPuzzleTwoCorrect{3, 1};
    static constexpr std::array<Types, 8> magnetPuzzleThreeTypes{
        Types::Blocker,      Types::MovableMagnet, Types::Grid, Types::Grid,
        Types::StaticMagnet, Types::MovableMagnet, Types::Grid, Types::StaticMagnet};
    static constexpr std::array<Path, 8> magnetPuzzleThreeGridPath{{{0, 0, 6, 5},
                                                                    {1, 1, 2, 1},
                                                                    {1, 2, 3, 2},
                                                                    {2, 3, 4, 3},
                                                                    {4, 4, 4, 4},
                                                                    {5, 0, 5, 2},
                                                                    {0, 6, 7, 6},
                                                                    {7, 7, 7, 7}}};
    static constexpr std::array<int, 2> magnetPuzzleThreeCorrect{5, 6};

    static constexpr std::array<int, 6> magnetPuzzleOneRotationStart{0, 0, 0, 0, 0, 0};
    static constexpr std::array<int, 8> magnetPuzzleTwoRotationStart{0, 0, 0, 0, 0, 0, 0, 0};
    static constexpr std::array<int, 8> magnetPuzzleThreeRotationStart{0, 2, 0, 0, 0, 0, 0, 0};

    /// One arrow grid, its elements, tables and state.
    struct ArrowGrid {
        ElementList& cells;
        ElementList& pieces;
        Element*& circleButton;
        Element*& cubeButton;
        ElementList& resetTiles;
        Element*& wall;
        Element*& opens;
        QuestName quest;
        std::span<const int> correct;
        std::span<const int> start;
        std::span<const Path> path;
        std::span<const int> rotationStart;
        std::span<int> gridCurrent;
        std::span<int> rotationCurrent;
        std::span<int> moved;
        int& currentMovingIndex;
        int& restartPhase;
        int cellCount() const { return int(cells.size()); }
    };
    static ArrowGrid arrowGrid(int which);

    static void init();
    static void processEvent(InteractionEventType type);
    static void fields(SaveBlock& block);

    /// Everything of the start that play changes, once the scene is bound: the fields, then the elements.
    static void initState();
    static void arrange();

    /// Whether every object of the panel that an arrangement places stands in its slot.
    static bool arrangementHolds(std::span<const int, 9> arrangement);

    static inline Hotspots hotspots4, hotspots1;

    static inline bool smallMagnetPullDoor = false;
    static inline float floorShardHitTime = 0;

    static inline std::array<int, 4> leftPuzzleOneGridCurrent = leftPuzzleOneGridStart;
    static inline std::array<int, 2> leftPuzzleOneRotationCurrent = leftPuzzleOneRotationStart;
    static inline std::array<int, 2> leftPuzzleOneMoved{};
    static inline int leftPuzzleOneCurrentMovingIndex = -1, leftPuzzleOneRestartPhase = 0;
    static inline std::array<int, 9> leftPuzzleTwoGridCurrent = leftPuzzleTwoGridStart;
    static inline std::array<int, 3> leftPuzzleTwoRotationCurrent = leftPuzzleTwoRotationStart;
    static inline std::array<int, 3> leftPuzzleTwoMoved{};
    static inline int leftPuzzleTwoCurrentMovingIndex = -1, leftPuzzleTwoRestartPhase = 0;
    static inline std::array<int, 16> leftPuzzleThreeGridCurrent = leftPuzzleThreeGridStart;
    static inline std::array<int, 4> leftPuzzleThreeRotationCurrent = leftPuzzleThreeRotationStart;
    static inline std::array<int, 4> leftPuzzleThreeMoved{};
    static inline int leftPuzzleThreeCurrentMovingIndex = -1, leftPuzzleThreeRestartPhase = 0;

    /// The selected socket, the one it exchanges with, the pillars that go with them, where each of the four ends,
    /// the icon that shows the selection, the exchange's clock and the view of the selection.
    static inline Element *panelFirstMagnet = nullptr, *panelSecondMagnet = nullptr;
    static inline Vec3 panelFirstMagnetDestPosition, panelSecondMagnetDestPosition;
    static inline Element *firstBigMagnet = nullptr, *secondBigMagnet = nullptr;
    static inline Vec3 firstBigMagnetDestPosition, secondBigMagnetDestPosition;
    static inline Element* panelHighlighted = nullptr;
    static inline std::array<int, 9> bigMagnetsValues = bigMagnetsValuesStart;
    /// Entry i is the slot in which object i stands.
    static inline std::array<int, 9> bigMagnetsCurrent{0, 1, 2, 3, 4, 5, 6, 7, 8};
    static inline float swapMagnetsTime = 0;
    static inline Element* firstMagnetClickCamera = nullptr;
    static inline std::array<Element*, 9> bigMagnetsHighlight{};

    static MagnetPuzzle magnetPuzzleOne, magnetPuzzleTwo, magnetPuzzleThree;

    static inline PortalEnding ending;

    /// Where each magnet grid's positions lie on its wall, and the panel's slots for sockets and pillars, as the start
    /// found them.
    static inline std::array<std::vector<Vec3>, 3> magnetPlaces;
    static inline std::array<Vec3, 9> socketSlots, pillarSlots;
    /// Set by a restore: the grids and the panel are read back from their pieces in the next frame, once the core
    /// has put them where they were.
    static inline bool rebuildDue = false;

    /// The direction in which a piece or magnet points, from its start direction and its turn.
    static int directionOf(const Element* piece, int startDirection);

private:
    static void initSounds();
    static void onTap();
    static void onDrag(InteractionEventType type);
    static void onUpdate();

    static void turnOnward(Element* piece);
    static void turnAQuarter(Element* piece);

    static void updateArrowGrid(int which);
    static void tapArrowGrid(int which);
    static void updateMagnetGrid(int which);
    static void tapMagnetGrid(int which);
    static void scanMagnets(MagnetGrid grid);

    static void dragGroveHandle(InteractionEventType type);
    static void updateGrove();
    static void useItems();
    static void breakBoulder(Element* lastStage, Element* icon, Element* otherIcon, int freedObject);
    static void updatePanel();
    static void tapPanel();
    static void notes();

    /// As the game is saved: the step under way of a sweep, a magnet grid or the panel, carried to its end.
    static void finishSweep(int which);
    static void finishMagnetStep(int which);
    static void finishExchange();

    static void rebuild();
    static void rebuildArrowGrid(int which);
    static void rebuildMagnetGrid(int which);
    static void rebuildPanel();
};

} // namespace tolvane
