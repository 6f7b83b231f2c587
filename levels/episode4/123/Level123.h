#pragma once

#include "core/QuestName.h"
#include "core/Zoom.h"
#include "levels/common/PieceSwap.h"
#include "levels/common/PortalEnding.h"
#include "levels/episode4/123/LevelBase123.h"

#include <array>
#include <span>
#include <vector>

namespace tolvane {

class SaveBlock;

/// An acropolis over the lake. At the river three pistons raise the river pillars into stairs up to the teleport key;
/// the key, set in its turning pedestal, opens the teleport to the acropolis or to the portal's lift. The acropolis's
/// left and right doors open to two panels of eight switches; behind the left lie three boards of plates to be
/// exchanged until the marked rows and columns add up, behind the right three boards of prisms turned by buttons. The
/// third of each frees a key; the two keys, on their two pedestals, raise the water and the lift. In the basement two
/// panels of buttons pressed in order free the portal key. A rock hides the first note, a floating pillar the second,
/// and the third rides the lift.
class Level123 : public LevelBase123 {
public:
    enum class Items { KeyTeleport, KeyWater, KeyElevator, PortalKey };

    struct Quest {
        static constexpr QuestName GetKeyTeleport{"GetKeyTeleport"}, Teleport{"Teleport"},
            SolveLeftPuzzleDoor{"SolveLeftPuzzleDoor"}, SolveLeftPuzzle1{"SolveLeftPuzzle1"},
            SolveLeftPuzzle2{"SolveLeftPuzzle2"}, SolveLeftPuzzle3_GetKeyElevator{"SolveLeftPuzzle3-GetKeyElevator"},
            SolveRightPuzzleDoor{"SolveRightPuzzleDoor"}, SolveRightPuzzle1{"SolveRightPuzzle1"},
            SolveRightPuzzle2{"SolveRightPuzzle2"}, SolveRightPuzzle3_GetKeyWater{"SolveRightPuzzle3-GetKeyWater"},
            SolveFinalPuzzle1{"SolveFinalPuzzle1"}, SolveFinalPuzzle2_GetPortalKey{"SolveFinalPuzzle2-GetPortalKey"},
            PlacePortalKey{"PlacePortalKey"};
    };
    static constexpr std::string_view quests[] = {Quest::GetKeyTeleport,       Quest::Teleport,
                                                  Quest::SolveLeftPuzzleDoor,  Quest::SolveLeftPuzzle1,
                                                  Quest::SolveLeftPuzzle2,     Quest::SolveLeftPuzzle3_GetKeyElevator,
                                                  Quest::SolveRightPuzzleDoor, Quest::SolveRightPuzzle1,
                                                  Quest::SolveRightPuzzle2,    Quest::SolveRightPuzzle3_GetKeyWater,
                                                  Quest::SolveFinalPuzzle1,    Quest::SolveFinalPuzzle2_GetPortalKey,
                                                  Quest::PlacePortalKey};

    static inline const ItemTable itemKinds{
        {Items::KeyTeleport, "KeyTeleport", {0, 0, 0, 164, -8, -34, 15.5f}, TeleportKeyPickUp},
        {Items::KeyWater, "KeyWater", {0, 0, 0, 164, -8, -34, 15.5f}, WaterKeyPickUp},
        {Items::KeyElevator, "KeyElevator", {0, 0, 0, 164, -8, -34, 15.5f}, ElevatorKeyPickUp},
        {Items::PortalKey, "PortalKey", {0, 0, 0, -29, 41, -71, 7.5f}, portalKeyPickUp},
    };

    /// The teleport's two jumps are the ways at speed 150.
    static constexpr float JumpSpeed = 150;

    /// The ways, each tested on every tap in this order.
    static inline const Zooms zooms{
        {AcroEnterZoom,
         camAcroEnter,
         {camViaStairs1, camViaStairs2, camViaStairs3, camViaStairs4, camViaStairs5, camViaStairs6}},
        {CrossroadZoom, camCrossroad},
        {RiverZoom, camRiver, {camViaCrossroad1}},
        {TeleportZoom, camTeleport},
        {TeleportKeyZoom, camTeleportKey},
        {RiverKeyZoom, camRiverKey},
        {RiverCtrlZoom, camRiverCtrl, {camViaRiver1, camViaRiver2}},
        {AcroStartZoom, camAcroStart, {}, JumpSpeed},
        {TeleportNoteZoom, camTeleportNote, {}, JumpSpeed},
        {AcroMiddleZoom, camAcroMiddle},
        {AcroLeftZoom, camAcroLeft},
        {AcroRightZoom, camAcroRight},
        {RoomLZoom, camRoomL},
        {RoomRZoom, camRoomR},
        {Shapes1Zoom, camShapes1},
        {Shapes2Zoom, camShapes2},
        {Shapes3Zoom, camShapes3},
        {Sudoku1Zoom, camSudoku1},
        {Sudoku2Zoom, camSudoku2},
        {Sudoku3Zoom, camSudoku3},
        {PortalZoom, camPortal},
        {BasementZoom, camBasement, {camViaBasement1, camViaBasement2}},
        {Mirror2Zoom, camMirror2},
        {Mirror3Zoom, camMirror3},
    };

    // The river stairs: each piston's height in thirds.
    static constexpr std::array<int, 3> pistonStairsCorrect{1, 2, 3};
    // The door panels: switch i slides along (doorInputX[i], doorInputY[i]) of the drag, the eight ways of a compass
    // from straight up, turning by an eighth from each switch to the next; each door opens with its switches thus.
    static constexpr std::array<int, 8> doorInputX{0, 1, 1, 1, 0, -1, -1, -1}, doorInputY{1, 1, 0, -1, -1, -1, 0, 1};
    static constexpr std::array<int, 8> doorSwitchLCorrect{0, 1, 0, 1, 0, 1, 0, 1},
        doorSwitchRCorrect{1, 0, 1, 1, 1, 0, 1, 1};

    // The sum boards. Each plate carries a value; position p of a board of C columns lies in column p mod C and row p
    // div C. A marked line's sum must reach its target (-1: any sum), shown by its symbol (-1: none).
    static constexpr std::array<int, 4> sudokuPuzzleValues1{1, 0, 2, 2}, sudokuPuzzleStart1{1, 0, 2, 3};
    static constexpr std::array<int, 2> sudokuPuzzleCorrectColumn1{3, -1}, sudokuPuzzleCorrectRow1{-1, 4},
        sudokuPuzzleSymbolIndexColumn1{0, -1}, sudokuPuzzleSymbolIndexRow1{-1, 1};
    static constexpr std::array<int, 9> sudokuPuzzleValues2{1, 2, 0, 1, 1, 1, 3, 0, 0},
        sudokuPuzzleStart2{0, 2, 3, 1, 4, 8, 7, 6, 5};
    static constexpr std::array<int, 3> sudokuPuzzleCorrectColumn2{5, 3, -1}, sudokuPuzzleCorrectRow2{-1, 3, -1},
        sudokuPuzzleSymbolIndexColumn2{2, 0, -1}, sudokuPuzzleSymbolIndexRow2{-1, 1, -1};
    static constexpr std::array<int, 12> sudokuPuzzleValues3{1, 2, 2, 2, 0, 1, 0, 1, 0, 0, 1, 2},
        sudokuPuzzleStart3{0, 8, 2, 7, 4, 11, 6, 3, 1, 10, 9, 5};
    static constexpr std::array<int, 3> sudokuPuzzleCorrectColumn3{3, 4, 5}, sudokuPuzzleSymbolIndexColumn3{0, 1, 2};
    static constexpr std::array<int, 4> sudokuPuzzleCorrectRow3{5, 3, -1, 3}, sudokuPuzzleSymbolIndexRow3{3, 4, -1, 5};

    // The prism boards: each prism shows face 0, 1 or 2; each button turns its prisms one face on or back.
    static constexpr std::array<int, 4> prismPuzzleStart1{1, 2, 2, 0}, prismPuzzleCorrect1{0, 1, 0, 2},
        prismPuzzleStart2{2, 1, 0, 0}, prismPuzzleCorrect2{0, 2, 1, 1};
    static constexpr std::array<int, 6> prismPuzzleStart3{0, 1, 2, 0, 1, 2}, prismPuzzleCorrect3{0, 1, 1, 2, 0, 2};
    static constexpr std::array<int, 4> prismPuzzleButtonValues1{-1, -1, 1, 1};
    static constexpr std::array<int, 8> prismPuzzleButtonValues2{-1, -1, 1, 1, 1, 1, -1, -1},
        prismPuzzleButtonValues3{-1, -1, 1, 1, 1, 1, -1, -1};
    using Effects = std::vector<std::vector<int>>;
    static inline const Effects prismPuzzleButtonEffect1{{0, 1}, {2, 3}, {0, 2}, {1, 3}};
    static inline const Effects prismPuzzleButtonEffect2{{0, 1}, {2, 3}, {0, 2}, {1, 3},
                                                         {2, 3}, {0, 1}, {1, 3}, {0, 2}};
    static inline const Effects prismPuzzleButtonEffect3{{0, 1}, {4, 5}, {0, 2, 4}, {1, 3, 5},
                                                         {4, 5}, {0, 1}, {1, 3, 5}, {0, 2, 4}};

    // The basement panels: the order of their buttons.
    static constexpr std::array<int, 4> finalPuzzleCorrect2{2, 3, 0, 1};
    static constexpr std::array<int, 6> finalPuzzleCorrect3{2, 0, 1, 4, 5, 3};

    /// A panel's state: the right presses so far, or one of these while it springs back.
    static constexpr int PanelWrong = -1, PanelResetting = -2, PanelReleasing = -3;

    /// One sum board: its plates, their values and positions, its lines' sums, targets and symbols, and what its
    /// solution starts (its guard: stamped once solved), closes, shows and frees.
    struct SumBoard {
        ElementList& plates;
        std::span<const int> values;
        std::span<int> positions;
        std::span<int> columnSums, rowSums;
        std::span<const int> columnTargets, rowTargets, columnSymbols, rowSymbols;
        ElementList& symbols;
        Element*& guard;
        QuestName quest;
        Element*& camera;
        Element** frees;
    };
    static const SumBoard sumBoards[3];

    /// One prism board.
    struct PrismBoard {
        ElementList& prisms;
        ElementList& buttons;
        std::span<int> states;
        std::span<const int> targets, steps;
        const Effects& effects;
        Element*& guard;
        QuestName quest;
        Element*& camera;
        Element** frees;
    };
    static const PrismBoard prismBoards[3];

    /// One basement panel: its buttons, the order they want, its reset button, its state and the element that is
    /// stamped once it is solved.
    struct SequencePanel {
        ElementList& buttons;
        std::span<const int> order;
        Element*& reset;
        int& state;
        Element*& guard;
    };
    static const SequencePanel sequencePanels[2];

    static void init();
    static void onTap();
    static void onDrag(InteractionEventType type);
    static void onUpdate();
    static void fields(SaveBlock& block);

    /// Every field that play changes, as the start sets it.
    static void initState();
    /// What the start sets on the bound elements: what is hidden or answers no touch yet, where the plates stand, the
    /// prisms' axes and the highlights.
    static void arrange();

    /// Whether the board's marked lines all add up, from the sums of this frame.
    static bool sumsRight(const SumBoard& board);
    static bool prismsRight(const PrismBoard& board);
    static bool stairsRight();
    static bool doorRight(const ElementList& switches, std::span<const int> pattern);
    /// The overlay's opacity this far into a teleport's fade.
    static float fadeAlpha(float elapsed);

    static inline Hotspots hotspots1, hotspots3;

    /// One exchange for the plates of all three sum boards: the two glide in the world, both pushed along the world's
    /// left as they go, the picked one twice as far, so that they pass.
    static inline PieceSwap swap{
        {.space = PieceSwap::Space::World,
         .speed = 2,
         .lift = {.direction = Vec3::left, .axis = PieceSwap::LiftAxis::World, .picked = 2, .partner = 1}}};

    static inline std::array<int, 4> sudokuPuzzleCurrent1{};
    static inline std::array<int, 9> sudokuPuzzleCurrent2{};
    static inline std::array<int, 12> sudokuPuzzleCurrent3{};
    static inline std::array<int, 2> sudokuPuzzleColumnSum1{}, sudokuPuzzleRowSum1{};
    static inline std::array<int, 3> sudokuPuzzleColumnSum2{}, sudokuPuzzleRowSum2{}, sudokuPuzzleColumnSum3{};
    static inline std::array<int, 4> sudokuPuzzleRowSum3{};
    static inline std::array<int, 4> prismPuzzleCurrent1{}, prismPuzzleCurrent2{};
    static inline std::array<int, 6> prismPuzzleCurrent3{};
    /// Kept in the save for its place there; nothing plays with it.
    static inline int finalPuzzleCurrent1 = 0;
    static inline int finalPuzzleCurrent2 = 0, finalPuzzleCurrent3 = 0;

    static inline Ref<SceneObject> teleportParticle, teleportParticle2;
    static inline bool teleportParticleActive = false;
    /// When the running fade began, 0 for none.
    static inline float teleportTime = 0;
    /// The view was one of the teleport's arrivals in the last frame.
    static inline bool teleportBacktrack = false;
    /// Where the second particles stand from the lift, as the scene has them.
    static inline Vec3 teleportParticle2Offset;

    static inline PortalEnding ending;

private:
    static void initSounds();

    static void takePickups();
    static void placeTeleportKey();
    static void placeOrTakeBackKeys();
    static void tapTeleport();
    static void tapSumBoard(const SumBoard& board);
    static void tapPrismBoard(const PrismBoard& board);
    static void tapSequencePanel(const SequencePanel& panel);
    static void tapNotes();

    static void dragPistonsAndSwitches(InteractionEventType type);

    static void driftPillars();
    static void updatePedestals();
    static void updateStairs();
    static void updateDoor(const ElementList& switches, std::span<const int> pattern, Element* door, QuestName quest,
                           Element* room);
    static void updateSumBoard(const SumBoard& board);
    static void updatePrismBoard(const PrismBoard& board);
    static void updateSequencePanel(const SequencePanel& panel);
    static void updateTeleport();
    static void dropNote2Pillar();
    static void updateTeleportPedestal();

    /// Takes back the key that stands on a pedestal, where `placed` shows it. The key that went there comes back: the
    /// pedestal's own key when that one is out of hand and out of its puzzle, and otherwise the other.
    static void takeBackKey(Element* placed, Items own, Items other);
};

} // namespace tolvane
