#pragma once

#include "levels/common/PortalEnding.h"
#include "levels/episode4/124/LevelBase124.h"

#include <array>
#include <span>
#include <vector>

namespace tolvane {

class SaveBlock;

/// The terraced isle: four boards of turning stones whose hidden paths must be walked tile by tile, three stands of
/// discs on rods, a key panel at the foot of the terraces that raises the stone stairs as far as its keys allow, a
/// boulder that shuts the way down behind the player on the upper terrace, a lever in the hall that shows how the last
/// stand's discs must lie, and a lift that carries the player from the hall back down to the foot of the stairs, where
/// the portal's key waits at the top of the raised stairs.
class Level124 : public LevelBase124 {
public:
    enum class Items { Key1, Key2, Rod1, Rod2, Rod3, Handle, PortalKey };

    struct Quest {
        static constexpr QuestName SolvePathPuzzle1_GetKey1{"SolvePathPuzzle1-GetKey1"},
            SolveHanoiPuzzle1_GetRod1{"SolveHanoiPuzzle1-GetRod1"}, ActivateStairs{"ActivateStairs"},
            SolvePathPuzzle2_GetRod2{"SolvePathPuzzle2-GetRod2"}, SolveHanoiPuzzle2{"SolveHanoiPuzzle2"},
            SolvePathPuzzle3_GetRod3{"SolvePathPuzzle3-GetRod3"},
            ActivateHanoiHint_SolveHanoiPuzzle3_GetHandle{"ActivateHanoiHint-SolveHanoiPuzzle3-GetHandle"},
            PlaceHandle{"PlaceHandle"}, SolvePathPuzzle4_GetKey2{"SolvePathPuzzle4-GetKey2"},
            UseElevator{"UseElevator"}, GetPortalKey_PlacePortalKey{"GetPortalKey-PlacePortalKey"};
        /// Closed as the rods go in, though no hint belongs to them.
        static constexpr QuestName PlaceRod1{"PlaceRod1"}, PlaceRod2{"PlaceRod2"}, PlaceRod3{"PlaceRod3"};
    };
    static constexpr std::string_view quests[] = {Quest::SolvePathPuzzle1_GetKey1,
                                                  Quest::SolveHanoiPuzzle1_GetRod1,
                                                  Quest::ActivateStairs,
                                                  Quest::SolvePathPuzzle2_GetRod2,
                                                  Quest::SolveHanoiPuzzle2,
                                                  Quest::SolvePathPuzzle3_GetRod3,
                                                  Quest::ActivateHanoiHint_SolveHanoiPuzzle3_GetHandle,
                                                  Quest::PlaceHandle,
                                                  Quest::SolvePathPuzzle4_GetKey2,
                                                  Quest::UseElevator,
                                                  Quest::GetPortalKey_PlacePortalKey};

    using Paths = std::vector<std::vector<int>>;
    /// The hidden paths of each board, as tiles of its list in the order in which they must be tapped.
    static inline const Paths pathPuzzleCorrect1{{1, 4, 7, 8}};
    static inline const Paths pathPuzzleCorrect2{{1, 9, 11, 7, 4, 8, 12, 14}};
    static inline const Paths pathPuzzleCorrect3{{1, 3, 7, 5, 9, 8, 16, 17}, {1, 3, 7, 5, 9, 11, 10, 2, 14, 15}};
    static inline const Paths pathPuzzleCorrect4{{1, 2, 3, 11, 7},   {1, 2, 3, 11, 10},    {1, 5, 13, 9, 6},
                                                 {1, 5, 13, 17, 12}, {22, 20, 21, 15, 19}, {22, 20, 16, 18, 14, 4},
                                                 {22, 20, 16, 8}};
    /// The stack, from the bottom, that solves each stand; and the middle rod's stack that, with disc 2 carried
    /// between the outer rods, bares the third page (-1: whatever lies there).
    static constexpr std::array<int, 2> hanoiPuzzleCorrect1{1, 0};
    static constexpr std::array<int, 3> hanoiPuzzleCorrect2{0, 1, 2};
    static constexpr std::array<int, 4> hanoiPuzzleCorrect3{2, 1, 0, 3};
    static constexpr std::array<int, 4> hanoiPuzzleCorrectNote{0, 3, 1, -1};
    /// So many carries of disc 2 in a row between the outer rods, and one more, bare the page.
    static constexpr int NoteCarries = 3;

    static inline const ItemTable itemKinds{
        {Items::Key1, "Key1", {0, 0, 0, -193, -6, -33, 20}, keyPickup00},
        {Items::Key2, "Key2", {0, 0, 0, -193, -6, -33, 20}, keyPickup01},
        {Items::Rod1, "Rod1", {0.267f, 0.179f, 0.2f, 192, 33, -40, 6}, B2rod0Pickup},
        {Items::Rod2, "Rod2", {0.267f, 0.179f, 0.2f, 192, 33, -40, 6}, B2rod1Pickup},
        {Items::Rod3, "Rod3", {0.267f, 0.179f, 0.2f, 192, 33, -40, 5}, B3rod0Pickup},
        {Items::Handle, "Handle", {0, 0, 0, -200, -7, -30, 25}, handlePickup},
        {Items::PortalKey, "PortalKey", {0, 0, 0, -33, 36, -65, 7.5f}, portalKeyPickup},
    };
    static inline const Zooms zooms{
        {zoomA1, camA1},
        {zoomB1, camB1},
        {zoomStairs00, camStairs00},
        {zoomPlateau00, camPlateau00},
        {zoomPortal, camPortal},
        {zoomCross00, camCross00, {viaCross00, viaCross01, viaCross02}},
        {zoomA2, camA2},
        {zoomB2, camB2},
        {zoomStairs01, camStairs01},
        {zoomPlateau01, camPlateau01, {viaPlateau00}},
        {zoomA3, camA3, {viaA3_0}},
        {zoomB3, camB3},
        {zoomHouseLever, camHouseLever, {viaHouseLever0}},
        {zoomHouse, camHouse, {viaHouse00}},
        {zoomA4, camA4},
        // The lift's view is left again by the same way, however the player came back to it.
        {zoomLiftPortal, camLiftPortal, {}, 2, true},
    };

    static void init();
    static void processEvent(InteractionEventType type);
    static void fields(SaveBlock& block);
    /// The whole of the start that play changes, as `init` sets it after the scene is bound.
    static void initState();
    /// What the start sets on the elements: what is hidden, what answers no touch yet, the tiles' axes, the discs on
    /// their first rods.
    static void arrange();

    /// One path board: its tiles, its paths and their counters, its reset, its door and what the door keeps.
    struct PathBoard {
        const ElementList& tiles;
        const Paths& paths;
        std::span<int> counters;
        int& reset;
        float& resetTime;
        Element* door;
        Element* prize;
        /// The tiles that no path uses and that never answer: the first, and on the last board also the last.
        std::vector<Element*> fixed;
    };
    static PathBoard pathBoard(int number);
    /// One stand of discs: its rods' stacks and slots, its discs, and what its rods need.
    struct DiscPuzzle {
        std::vector<std::vector<int>>& stacks;
        const std::vector<ElementList*>& slots;
        const ElementList& discs;
        std::span<const int> solved;
        std::vector<Element*> rods;
        /// By rod: the placed rod that must stand for the rod to answer, or none.
        std::vector<Element*> needs;
        Element* door;
    };
    static DiscPuzzle discPuzzle(int number);
    /// The disc on top of a rod and its slot, or -1 and -1.
    static std::pair<int, int> topOf(const std::vector<int>& rod);
    /// Whether one rod of the stand holds its solved stack.
    static bool isSolved(const DiscPuzzle& puzzle);

    static inline Hotspots hotspots1, hotspots2;
    static inline std::array<int, 1> pathPuzzleCurrent1{}, pathPuzzleCurrent2{};
    static inline std::array<int, 2> pathPuzzleCurrent3{};
    static inline std::array<int, 7> pathPuzzleCurrent4{};
    static inline int pathPuzzleReset1 = 0, pathPuzzleReset2 = 0, pathPuzzleReset3 = 0, pathPuzzleReset4 = 0;
    static inline float pathPuzzleResetTime1 = 0, pathPuzzleResetTime2 = 0, pathPuzzleResetTime3 = 0,
                        pathPuzzleResetTime4 = 0;
    static inline Element* discToSwap = nullptr;
    static inline Vec3 discToSwapStartPos, discToSwapDestPos;
    static inline int discToSwapPosI = 0, discToSwapPosJ = 0;
    static inline bool discSwap = false;
    static inline float discSwapTime = 0;
    static inline Element* discSwapCamera = nullptr;
    static inline std::vector<std::vector<int>> hanoiPuzzleCurrent1, hanoiPuzzleCurrent2, hanoiPuzzleCurrent3;
    static inline std::vector<ElementList*> hanoiSlots1, hanoiSlots2, hanoiSlots3;
    static inline bool b3hintOn = false;
    static inline float boulderFallTime = 0;
    static inline int noteCounter = 0;
    static inline PortalEnding ending;

    /// The rise and the set-down of a carried disc, in its half second, and how high it is lifted.
    static constexpr float CarryRise = 0.3f, CarrySetDown = 0.7f, CarryLift = 4;
    /// The lift's speeds, up and down, stamped and compared as they are.
    static constexpr float LiftUp = 0.1f, LiftDown = -0.1f;

    static void initSounds();

private:
    /// The boards and stands as the place starts, and the shutters of the hint, so that a frame looks along them
    /// without building them anew.
    static inline std::vector<PathBoard> pathBoards;
    static inline std::vector<DiscPuzzle> discPuzzles;
    static inline ElementList hintShutters;
    static void onTap();
    static void onDrag(InteractionEventType type);
    static void onUpdate();

    static void takeItems();
    static void placeLiftHandle();
    static void placeRods();
    static void placeAndTakeKeys();
    static void tapPathTiles(const PathBoard& board);
    static void tapRods(int number);
    static void moveRock();

    static void dragStairsLever(InteractionEventType type);
    static void dragHintLever(InteractionEventType type);

    static void settleStairs();
    static void turnPathTiles(const PathBoard& board);
    static void carryDisc();
    static void checkDiscPuzzles();
    static void checkNoteStack();
    static void dropTheBoulder();
    static void showHint();
    static void runLift();
    static void setPanelLocks();
};

} // namespace tolvane
