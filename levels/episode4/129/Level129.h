#pragma once

#include "core/QuestName.h"
#include "core/Zoom.h"
#include "levels/common/PortalEnding.h"
#include "levels/episode4/129/LevelBase129.h"

#include <array>
#include <span>
#include <vector>

namespace tolvane {

class SaveBlock;

/// A temple on a wooded ridge over the lake. Below the ridge a mini tower carries two spheres that must be turned
/// until their marks stand straight; its button sets the three parts of a big sphere rolling. A teleporter carries the
/// player up to the ridge, where the temple's door slides open under a dragged handle. In the basement a wall of wires,
/// buttons and a slider must light six triangles in their order, which opens two hatches over a laser. On the floors
/// above, three boards take yellow and black stones dropped into their columns until they show their pattern, each
/// opening a blocker in the laser's way; the fourth board, at the top, frees the portal key. Once the laser runs the
/// whole way and the big sphere has rolled, the portal's stand rises on the stairs. Stair debris hides the second note
/// and the basement wall the third, behind a secret order of its triangles.
class Level129 : public LevelBase129 {
public:
    enum class Items { PortalKey };

    struct Quest {
        static constexpr QuestName SolveSpherePuzzle{"SolveSpherePuzzle"}, OpenDoor{"OpenDoor"},
            SolveBasementPuzzle{"SolveBasementPuzzle"}, SolvePuzzle1{"SolvePuzzle1"}, SolvePuzzle2{"SolvePuzzle2"},
            SolvePuzzle3{"SolvePuzzle3"}, SolvePuzzle4_GetPortalKey{"SolvePuzzle4-GetPortalKey"},
            PlacePortalKey{"PlacePortalKey"};
    };
    static constexpr std::string_view quests[] = {
        Quest::SolveSpherePuzzle, Quest::OpenDoor,     Quest::SolveBasementPuzzle,       Quest::SolvePuzzle1,
        Quest::SolvePuzzle2,      Quest::SolvePuzzle3, Quest::SolvePuzzle4_GetPortalKey, Quest::PlacePortalKey,
    };

    static inline const ItemTable itemKinds{
        {Items::PortalKey, "PortalKey", {0, 0, 0, -35, 40, -72, 7.5f}, portalKeyPickUp},
    };

    /// The door sinks with the finger pulled down its face, and once let go beyond its mark it runs open by itself.
    static constexpr float DoorGain = 0.4f, DoorOpensFrom = 0.45f;

    /// The teleporter's jump up to the ridge is the way at this speed.
    static constexpr float JumpSpeed = 2000;

    /// The ways, each tested on every tap in this order.
    static inline const Zooms zooms{
        {zoomTeleporter, camTeleporter},
        {zoomMiniTower, camMiniTower},
        {zoomRidge, camRidge, {viaRidge0}, JumpSpeed},
        {zoomTempleEntrance, camTempleEntrance},
        {zoomFloor0, camFloor0},
        {zoomFloor1, camFloor1, {viaFloor1_0, viaFloor1_1, viaFloor1_2, viaFloor1_3, viaFloor1_4}, 2.5f},
        {zoomFloorB, camFloorB, {viaFloorB_0, viaFloorB_1, viaFloorB_2, viaFloorB_3}, 2.5f},
        {zoomPuzzleBig, camPuzzleBig, {}, 3},
        {zoomFloor2, camFloor2, {viaFloor2_0, viaFloor2_1, viaFloor2_2, viaFloor2_3}, 2.5f},
        {zoomA1, camA1},
        {zoomFloor3, camFloor3, {viaFloor3_0, viaFloor3_1, viaFloor3_2, viaFloor3_3}, 2.5f},
        {zoomA2, camA2},
        {zoomFloorTop,
         camFloorTop,
         {viaFloorTop0, viaFloorTop1, viaFloorTop2, viaFloorTop3, viaFloorTop4, viaFloorTop5},
         2.5f},
        {zoomA3, camA3},
        {zoomA4, camA4},
        {zoomPortalStairs, camPortalStairs},
        {zoomPortal, camThroughPortal, {viaThroughPortal}, 1.5f},
    };

    // The wire wall. The slider, by its stop, reads one wire and drives another.
    static constexpr std::array<std::array<int, 2>, 3> basementPuzzleSliderWire{{{4, 6}, {4, 8}, {3, 0}}};
    /// Each wire's rules (feeding wire, button): a rule holds when its wire is lit, or -1, and its button is down,
    /// or -1. A wire without rules is driven by the slider.
    using WireRules = std::vector<std::vector<std::array<int, 2>>>;
    static inline const WireRules basementPuzzleWireButton{
        {}, {{0, 4}}, {{0, 2}},  {{5, 1}, {4, 5}}, {{5, 0}, {3, 5}}, {{-1, -1}}, {},       {{4, 3}},
        {}, {{2, 9}}, {{3, 10}}, {{8, 7}},         {{7, 11}},        {{1, 8}},   {{6, 6}},
    };
    /// The wire that lights each triangle, in the order in which they must light.
    static constexpr std::array<int, 6> basementPuzzleOrder{9, 10, 11, 12, 13, 14};

    // The stone boards. Cell i lies in column i mod 3 and row i div 3, and a stone dropped into column c enters at
    // cell c. Paths: where a stone falls next from each cell (-1: it stays); MovingPaths: where a sliding yellow stone
    // slides when it cannot fall; ResetPaths: the exit of each cell; Correct: 0 a yellow stone, 1 a black, -1 any.
    static constexpr std::array<int, 9> A1PuzzlePaths{3, 4, 5, 6, 7, 8, -1, -1, -1},
        A1PuzzleResetPaths{0, 1, 2, 0, 1, 2, 0, 1, 2}, A1PuzzleCorrect{0, 0, 0, 1, 1, 1, 0, 0, 0};
    static constexpr std::array<int, 9> A2PuzzlePaths{3, 4, 5, 6, 7, 8, -1, -1, -1},
        A2PuzzleResetPaths{0, 1, 2, 0, 1, 2, 0, 1, 2}, A2PuzzleCorrect{0, -1, 0, 1, 0, 1, 0, 1, 0};
    static constexpr std::array<int, 9> A3PuzzlePaths{3, -1, -1, 6, 7, 8, -1, -1, -1},
        A3PuzzleMovingPaths{1, 2, -1, -1, -1, -1, 7, 8, -1}, A3PuzzleResetPaths{0, 1, 2, 0, 1, 2, 0, 1, 2},
        A3PuzzleCorrect{-1, 0, -1, 0, -1, -1, 1, 0, 0};
    static constexpr std::array<int, 12> A4PuzzlePaths{3, 4, 5, 6, -1, 8, 9, 10, 11, -1, -1, -1},
        A4PuzzleMovingPaths{1, 2, -1, 4, 5, -1, -1, -1, -1, 10, 11, -1},
        A4PuzzleResetPaths{0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2}, A4PuzzleCorrect{0, 1, 1, 0, 0, 1, 0, -1, 1, 0, 0, 1};

    /// A stone's value: its cell while on the board, this while out of play, and -2 - e while it leaves through exit e.
    static constexpr int OutOfPlay = -1;
    /// The drop buttons of a board, by their place in its list.
    static constexpr std::size_t DropYellow = 0, DropBlack = 1, DropSliding = 2;

    /// One stone board, with what its pattern opens.
    struct Board {
        Element*& slider;
        Element*& handle;
        Element*& reset;
        Element*& spawn;
        ElementList& anchors;
        ElementList& exits;
        ElementList& yellows;
        ElementList& blacks;
        ElementList& buttons;
        std::span<int> yellowValues, blackValues;
        /// Of the yellow stones, 0 for one dropped to slide and -1 otherwise; empty on a board with no sliding stones.
        std::span<int> sliding;
        std::span<const int> paths, slidingPaths, resetPaths, correct;
        /// Stamped once, when the pattern first shows: the blocker in the laser's way, or the top board's frame.
        Element*& opens;
        Element* const* camera;
        QuestName quest;
    };
    static const Board boards[4];

    static void init();
    static void onTap();
    static void onDrag(InteractionEventType type);
    static void onUpdate();
    static void fields(SaveBlock& block);

    /// Every field that play changes, as the start sets it.
    static void initState();
    /// What the start sets on the bound elements: what is hidden or answers no touch yet, highlights, the second
    /// board's stones taken off its slider, the top board's anchors and the spheres' angles.
    static void arrange();
    static void initSounds();

    /// Whether a stone of the board stands on, or falls to, the cell.
    static bool occupied(const Board& board, int cell);
    static bool showsPattern(const Board& board);
    /// Whether the wall's element is on: its value at 1.
    static bool isOn(const Element* element);
    /// Where a released sphere comes to rest: the nearest twentieth of a turn, from its angle wrapped once.
    static int sphereRest(float angle);

    static inline Hotspots hotspots2;

    static inline std::array<int, 9> A1PuzzleCurrentWhite{}, A1PuzzleCurrentBlack{}, A2PuzzleCurrentWhite{},
        A2PuzzleCurrentBlack{};
    static inline std::array<int, 7> A3PuzzleCurrentWhite{}, A3PuzzleCurrentBlack{}, A3PuzzleCurrentWhiteMoving{};
    static inline std::array<int, 11> A4PuzzleCurrentWhite{}, A4PuzzleCurrentBlack{}, A4PuzzleCurrentWhiteMoving{};

    /// The last frame in which a drag turned a sphere.
    static inline float lastSphereMoveTime = 0;
    /// When the running fade began, 0 for none.
    static inline float teleportTime = 0;
    /// The view was the ridge in the last frame; the ridge, as it was then.
    static inline bool teleportBacktrack = false;
    static inline Element* teleportBacktrackCamera = nullptr;
    /// The spheres' angles in the world, in degrees; only z turns.
    static inline Vec3 sphereRot1, sphereRot2;
    /// How many triangles of the secret order have been tapped.
    static inline int note3Phase = 0;

    static inline PortalEnding ending;

private:
    static void initBoardSounds();
    static void initWireSounds();

    static void tapTeleportAndKey();
    static void tapMiniTowerButton();
    static void tapWireButtons();
    static void tapNotes();
    static void tapBoard(const Board& board);

    static void dragDoor(InteractionEventType type);
    static void dragSpheres();
    static void dragWireSlider(InteractionEventType type);
    static void dragSliders(InteractionEventType type);

    static void updatePortal();
    static void raisePortalStand();
    static void updateTeleport();
    static void updateSpheres();
    static void settleSphere(Element* sphere, float& angle, Element* next);
    static void updateWires();
    /// The laser's hum carries less far while the player stands at the wall.
    static void updateLaserHum();
    static void updateSliders();
    static void updateBoard(const Board& board);
    static void stepStone(const Board& board, int& value, Element* stone, int* sliding);
};

} // namespace tolvane
