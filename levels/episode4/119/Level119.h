#pragma once

#include "levels/common/PieceSwap.h"
#include "levels/common/PortalEnding.h"
#include "levels/episode4/119/LevelBase119.h"

#include <array>
#include <span>

namespace tolvane {

class SaveBlock;

/// A temple on three storeys, Low and Mid by the water and High on the bluff. Each storey has a panel of sixteen
/// squares, a few of them marked with one or two pips, and a prism by every cell that counts the marked squares
/// pointing at it: a square points at the cells as many cells away as its pips, along its row and its column. Squares
/// are exchanged two at a time until each cell holds what the panel wants; the Low and Mid panels then raise their
/// storey's pistons, which stand as stairs at the right heights, and the High panel opens the High temple. The Mid and
/// High storeys each have four button columns on a turntable, pulled out half way to press their buttons; the Mid
/// columns wait for the key in the box, and open the way to the lever, whose bridge leads up to the High temple. A
/// handle fitted to the last piston there lifts the way to the portal. The second note lies under a plant shaken petal
/// by petal, the third behind the High panel's reference square, which opens when the prism of its cell shows six; a
/// shovel from a note digs up the third leaf of the islands' secret.
class Level119 : public LevelBase119 {
public:
    enum class Items { Key, PortalKey, Handle, Shovel, LeafSymbol };

    struct Quest {
        static constexpr QuestName SolveSquarePuzzle1{"SolveSquarePuzzle1"}, GetPortalKey{"GetPortalKey"},
            SolveSquarePuzzle2{"SolveSquarePuzzle2"}, GetKey{"GetKey"}, PlaceKey{"PlaceKey"},
            SolveButtonsPuzzle1_PullLever{"SolveButtonsPuzzle1-PullLever"}, SolveSquarePuzzle3{"SolveSquarePuzzle3"},
            MakeStairs{"MakeStairs"}, SolveButtonsPuzzle2_GetHandle{"SolveButtonsPuzzle2-GetHandle"},
            PlaceHandle_PullHandleUp{"PlaceHandle-PullHandleUp"}, PlacePortalKey{"PlacePortalKey"};
    };
    static constexpr std::string_view quests[] = {Quest::SolveSquarePuzzle1,
                                                  Quest::GetPortalKey,
                                                  Quest::SolveSquarePuzzle2,
                                                  Quest::GetKey,
                                                  Quest::PlaceKey,
                                                  Quest::SolveButtonsPuzzle1_PullLever,
                                                  Quest::SolveSquarePuzzle3,
                                                  Quest::MakeStairs,
                                                  Quest::SolveButtonsPuzzle2_GetHandle,
                                                  Quest::PlaceHandle_PullHandleUp,
                                                  Quest::PlacePortalKey};

    static inline const ItemTable itemKinds{
        {Items::Key, "Key", {0, 0, 0, 164, -8, -34, 15.5f}, MidKeyPickUp},
        {Items::PortalKey, "PortalKey", {0, 0, 0, -29, 41, -71, 7.5f}, portalKeyPickUp},
        {Items::Handle, "Handle", {-0.37f, -0.1f, -0.19f, -59, -73, 14.5f, 10}, HandlePickUp},
        {Items::Shovel, "Shovel", {0, 0, 0, -48, -112, 23, 2}, SpadeInventory},
        {Items::LeafSymbol, "LeafSymbol", {-0.24f, -0.19f, 0.033f, -48, -112, 23, 4}, SSSymbol_3},
    };

    /// The ways, each tested on every tap in this order.
    static inline const Zooms zooms{
        {TempleLowZoom, camLowEnter, {camPathLow1, camPathLow2, camPathLow3, camPathLow4, camPathLow5}, 4},
        {TempleMidZoom, camMidEnter, {camPathMid1, camPathMid2, camPathMid3, camPathMid4, camPathMid5}, 4},
        {TempleHighZoom, camPathHigh3, {camPathHigh1, camPathHigh2}, 3},
        {HighEnterZoom, camHighEnter, {camPathHigh4}},
        {LowRoom1Zoom, camLowStairCtrl, {camLowRoom1}},
        {LowSquaresZoom, camLowSquares, {camLowRoom1}},
        {MidColumnsZoom, camMidColumns},
        {MidRoom1Zoom, camMidStairCtrl},
        {MidRoom2Zoom, camMidRoom2},
        {MidStairsZoom, camMidStairs},
        {MidHiddenZoom, camMidHidden},
        {MidSquaresZoom, camMidSquares},
        {MidExitZoom, camMidExit},
        {LeverZoom, camLever},
        {HighColumnsZoom, camHighColumns},
        {HighExitZoom, camHighExit},
        {HighLvl2Zoom, camHighLvl2, {camHighViaStairs1, camHighViaStairs2}, 1},
        {HighSquaresZoom, camHighSquares},
        {HighStairsZoom, camHighStairs},
        {HighRoomZoom, camHighStairCtrl, {camHighViaRoom}},
        {PortalZoom, camPortal},
    };
    /// The Low stairs lead down to the way out while every piston is down, and up into the second room while they
    /// stand as its stairs; otherwise nowhere.
    static inline const Zooms lowStairsWays{
        {LowStairsZoom, camLowExit, {camLowStairs}},
        {LowStairsZoom, camLowRoom2, {camLowStairs}},
    };

    // The square panels. A cell c is row c / 4 and column c % 4; squares and prisms go by their place in their lists.

    using Cells = std::array<int, 16>;
    /// The pips of each square, by square.
    static constexpr Cells squarePuzzleValues1{0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    static constexpr Cells squarePuzzleValues2{0, 0, 1, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 1, 0};
    static constexpr Cells squarePuzzleValues3{2, 0, 0, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 0, 0, 2};
    /// The pips that each cell must hold, by cell.
    static constexpr Cells squarePuzzleCorrect1{0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0};
    static constexpr Cells squarePuzzleCorrect2{2, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0};
    static constexpr Cells squarePuzzleCorrect3{1, 0, 1, 0, 0, 0, 0, 2, 0, 0, 0, 1, 0, 2, 1, 0};

    /// One panel: its squares and prisms, its tables and state, how many faces its prisms have, what keeps its squares
    /// from taps once it has done its work (none for the High one, whose squares stay free), and what its solving
    /// stamps.
    struct Panel {
        ElementList& squares;
        ElementList& prisms;
        const Cells& values;
        const Cells& correct;
        Cells& current;
        Cells& prismValues;
        int faces;
        Element** locksTaps;
        Element*& solvedBy;
    };
    static const Panel panels[3];

    // The stairs, in quarters of a piston's travel below and in thirds above.

    static constexpr std::array<int, 4> stairsPuzzleCorrect1{1, 2, 3, 4};
    static constexpr std::array<int, 4> stairsPuzzleCorrect2{1, 2, 3, 4};
    static constexpr std::array<int, 4> stairsPuzzleCorrectHidden2{4, 3, 2, 1};
    /// Pistons 2, 3 and 4 of the High stairs, then the handle's piston 1.
    static constexpr std::array<int, 4> stairsPuzzleCorrect3{3, 2, 1, 3};
    /// Which High piston each High pillar follows; -1 for none.
    static constexpr std::array<int, 9> highPillarPiston{-1, 1, 2, 1, 1, 3, -1, -1, 4};

    // The button columns: 1 asks for a pressed button. Column k holds the Mid buttons 4 k to 4 k + 3 and the High
    // buttons 8 k to 8 k + 7.

    static constexpr std::array<int, 16> buttonsPuzzleCorrect1{0, 0, 1, 1, 1, 1, 0, 1, 1, 1, 0, 0, 1, 0, 0, 1};
    static constexpr std::array<int, 32> buttonsPuzzleCorrect2{1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 0, 0, 0, 1, 0, 1,
                                                               0, 1, 1, 1, 0, 1, 0, 0, 1, 1, 1, 1, 0, 1, 1, 0};

    /// How far a drag of one pointer unit draws a Low or Mid piston, a High one, and the lever.
    static constexpr float PistonGain = 0.4f, HighPistonGain = 0.7f, LeverGain = 1.4f;

    /// The icon in a note that gives the shovel.
    static constexpr std::string_view ShovelIcon = "icon_shovel";
    /// The leaf is shown in the hand for this long, and then goes into the player's book.
    static constexpr float LeafShownFor = 0.5f;

    static void init();
    static void onTap();
    static void onDrag(InteractionEventType type);
    static void onUpdate();
    static void fields(SaveBlock& block);

    /// Every field that play changes, as the start sets it.
    static void initState();
    /// What the start sets on the bound elements: what is hidden or answers no touch yet, axes and highlights.
    static void arrange();

    /// The marked squares pointing at each cell, from where the squares stand.
    static Cells countPointers(int panel);
    /// Whether every square stands where its pips are wanted.
    static bool isSolved(int panel);

    static inline Hotspots hotspots1, hotspots2, hotspots3, hotspots4;
    /// One use of the shovel that misses the heap is forgiven after it is taken.
    static inline bool shovelClickFlag = true;
    /// One exchange for the squares of all three panels. The two glide in the world and sink into the panel on the
    /// way, the picked one twice as deep, for a little over half a second.
    static inline PieceSwap swap{
        {.space = PieceSwap::Space::World,
         .speed = 2,
         .lift = {.direction = Vec3::down, .axis = PieceSwap::LiftAxis::Local, .picked = 0.02f, .partner = 0.01f}}};
    static inline Cells squarePuzzleCurrent1{}, squarePuzzleCurrent2{}, squarePuzzleCurrent3{};
    static inline Cells prismValues1{}, prismValues2{}, prismValues3{};

    static inline PortalEnding ending;

private:
    static void initSounds();

    static void followStairs();
    static void takePickups();
    static void placeKeyAndHandle();
    static void takeLeafSymbol();
    static void pressButtons();
    static void uncoverNotes();

    static void dragPistons(InteractionEventType type);
    static void dragColumns(InteractionEventType type);

    static void updatePanel(int panel);
    static void updateStairs();
    static void updateColumns(bool high);
    static void updateLever();
    static void openNote3();
    static void giveShovelFromNote();
    static void putLeafSymbolAway();
};

} // namespace tolvane
