#pragma once

#include "levels/common/PieceSwap.h"
#include "levels/common/PortalEnding.h"
#include "levels/episode5/159/LevelBase159.h"

#include <array>
#include <span>
#include <vector>

namespace tolvane {

class SaveBlock;

/// Three panels of lines behind the stone door open the way to the laser and its control panel. The panel's four
/// buttons turn the cone of shields before the beam and open one teleport pad each: to the portal's island, to the
/// cliffs, to the houses on stilts and to the ferry landing. Three light grids on three islands, joined by ferries that
/// follow their cranks, lead to the blue crystal; three sliding boards in the houses, reached over a drawbridge that
/// needs keys on its bases, lead to the red one; three counting grids on the cliffs, joined by pumped elevators, lead
/// to the portal's key. The crystals colour the beam for the shields' receivers, and a fourth receiver on the cone,
/// lit by any beam, opens the pad to the third page.
class Level159 : public LevelBase159 {
public:
    enum class Items {
        PortalKey,
        CrystalBlue,
        CrystalRed,
        HandleC1,
        HandleC2,
        HandleC3,
        HandleF1,
        HandleF2,
        HandleF3,
        Key0,
        Key1
    };

    struct Quest {
        static constexpr QuestName SolvePuzzleSetA{"SolvePuzzleSetA"},
            SolveLaserPuzzleForIslands{"SolveLaserPuzzleForIslands"},
            SolvePuzzleIsland1_GetHandle1{"SolvePuzzleIsland1-GetHandle1"},
            PlaceHandle1_SolvePuzzleIsland2_GetHandle2{"PlaceHandle1-SolvePuzzleIsland2-GetHandle2"},
            PlaceHandle2_SolvePuzzleIsland3_GetHandle3{"PlaceHandle2-SolvePuzzleIsland3-GetHandle3"},
            PlaceHandle3_GetBlueCrystal{"PlaceHandle3-GetBlueCrystal"},
            PlaceBlueCrystal_SolveLaserPuzzleForHouse{"PlaceBlueCrystal-SolveLaserPuzzleForHouse"},
            SolvePuzzleHouse1_GetKey1{"SolvePuzzleHouse1-GetKey1"},
            PlaceKey1_SolvePuzzleHouse2_GetKey2{"PlaceKey1-SolvePuzzleHouse2-GetKey2"},
            PlaceKey2_SolvePuzzleHouse3_GetRedCrystal{"PlaceKey2-SolvePuzzleHouse3-GetRedCrystal"},
            PlaceRedCrystal_SolveLaserPuzzleForCliffs{"PlaceRedCrystal-SolveLaserPuzzleForCliffs"},
            SolvePuzzleCliffs1_GetHandle1{"SolvePuzzleCliffs1-GetHandle1"},
            PlaceHandle1_SolvePuzzleCliffs2_GetHandle2{"PlaceHandle1-SolvePuzzleCliffs2-GetHandle2"},
            PlaceHandle2_SolvePuzzleCliffs3_GetHandle3{"PlaceHandle2-SolvePuzzleCliffs3-GetHandle3"},
            PlaceHandle3_GetPortalKey{"PlaceHandle3-GetPortalKey"}, OpenTeleportToPortal{"OpenTeleportToPortal"},
            PlacePortalKey{"PlacePortalKey"};
    };
    static constexpr std::string_view quests[] = {Quest::SolvePuzzleSetA,
                                                  Quest::SolveLaserPuzzleForIslands,
                                                  Quest::SolvePuzzleIsland1_GetHandle1,
                                                  Quest::PlaceHandle1_SolvePuzzleIsland2_GetHandle2,
                                                  Quest::PlaceHandle2_SolvePuzzleIsland3_GetHandle3,
                                                  Quest::PlaceHandle3_GetBlueCrystal,
                                                  Quest::PlaceBlueCrystal_SolveLaserPuzzleForHouse,
                                                  Quest::SolvePuzzleHouse1_GetKey1,
                                                  Quest::PlaceKey1_SolvePuzzleHouse2_GetKey2,
                                                  Quest::PlaceKey2_SolvePuzzleHouse3_GetRedCrystal,
                                                  Quest::PlaceRedCrystal_SolveLaserPuzzleForCliffs,
                                                  Quest::SolvePuzzleCliffs1_GetHandle1,
                                                  Quest::PlaceHandle1_SolvePuzzleCliffs2_GetHandle2,
                                                  Quest::PlaceHandle2_SolvePuzzleCliffs3_GetHandle3,
                                                  Quest::PlaceHandle3_GetPortalKey,
                                                  Quest::OpenTeleportToPortal,
                                                  Quest::PlacePortalKey};

    static inline const ItemTable itemKinds{
        {Items::PortalKey, "PortalKey", {0, 0, 0, -28, -22, -144, 14}, PortalKeyPickup},
        {Items::CrystalBlue, "CrystalBlue", {0, 0, 0, -28, -22, -144, 14}, CrystalBluePickup},
        {Items::CrystalRed, "CrystalRed", {0, 0, 0, -28, -22, -144, 14}, CrystalRedPickup},
        {Items::HandleC1, "HandleC1", {0, 0, 0, 40, 200, 6, 3}, HandleC1Pickup},
        {Items::HandleC2, "HandleC2", {0, 0, 0, 40, 200, 6, 3}, HandleC2Pickup},
        {Items::HandleC3, "HandleC3", {0, 0, 0, 40, 200, 6, 3}, HandleC3Pickup},
        {Items::HandleF1, "HandleF1", {0, 0, 0, 40, 200, 6, 3}, HandleF1Pickup},
        {Items::HandleF2, "HandleF2", {0, 0, 0, 40, 200, 6, 3}, HandleF2Pickup},
        {Items::HandleF3, "HandleF3", {0, 0, 0, 40, 200, 6, 3}, HandleF3Pickup},
        {Items::Key0, "Key0", {0, 0, 0, -28, -22, -144, 12}, key0Pickup},
        {Items::Key1, "Key1", {0, 0, 0, -28, -22, -144, 12}, key1Pickup},
    };

    static constexpr float ZoomSpeed = 2;
    static inline const Zooms zooms{
        {zoomFirst, camFirst},
        {zoomSecond, camSecond},
        {zoomStoneDoor, camStoneDoor},
        {zoomPathway, camPathway},
        {zoomLaser, camLaser},
        {zoomControlPanel, camControlPanel},
        {zoomLaserCrystal, camLaserCrystal},
        {zoomA1, camA1},
        {zoomA2, camA2},
        {zoomA3, camA3},
        {zoomF1, camF1},
        {zoomF2, camF2},
        {zoomF3, camF3},
        {zoomC1, camC1},
        {zoomC2, camC2},
        {zoomC3, camC3},
        {zoomCrystalBlue, camCrystalBlue},
        {zoomCrystalWhite, camCrystalWhite},
        {zoomFerry1, camFerry1},
        {zoomFerry2, camFerry2},
        {zoomFerry3, camFerry3},
        {zoomFerryIsland2, camFerryIsland2},
        {zoomFerryIsland3, camFerryIsland3},
        {zoomFerryIsland4, camFerryIsland4},
        {zoomSkyPanel, camSkyPanel},
        {zoomSkyCross, camSkyCross},
        {zoomPortal, camPortal},
        {zoomCliffLvl1, camCliffLvl1},
        {zoomCliffLvl2, camCliffLvl2},
        {zoomCliffsEnd, camCliffsEnd},
        {zoomCliffElevator1, camCliffElevator1},
        {zoomCliffElevator2, camCliffElevator2},
        {zoomCliffElevator3, camCliffElevator3},
        {zoomTeleport, camTeleport, {viaTeleport1, viaTeleport2}, 4},
        {zoomControl, camControl, {viaControl0, viaControl1}, 4},
        {zoomSky1, camSky1, {viaSkyL1, viaSkyL2}},
        {zoomSky2, camSky2, {viaSkyC1}},
        {zoomSky3, camSky3, {viaSkyR1, viaSkyR2}},
        {zoomCliffLvl3, camCliffLvl3, {viaCliff1}},
    };

    /// A line panel: fifteen buttons in five rows of three, button 3r + c, and a laser line for each pair of
    /// neighbours, straight or diagonal. Each row of a table names the two buttons that its line joins.
    using Lines = std::array<std::array<int, 2>, 38>;
    static constexpr int LineColumns = 3;
    static constexpr Lines A1PuzzleLines{{{0, 1},   {1, 2},  {0, 3},   {1, 4},   {2, 5},   {3, 4},   {4, 5},  {3, 6},
                                          {4, 7},   {5, 8},  {6, 7},   {7, 8},   {6, 9},   {7, 10},  {8, 11}, {9, 10},
                                          {10, 11}, {9, 12}, {10, 13}, {11, 14}, {12, 13}, {13, 14}, {1, 3},  {2, 4},
                                          {4, 6},   {5, 7},  {7, 9},   {8, 10},  {10, 12}, {11, 13}, {0, 4},  {1, 5},
                                          {3, 7},   {4, 8},  {6, 10},  {7, 11},  {9, 13},  {10, 14}}};
    static constexpr Lines A2PuzzleLines{{{0, 1},   {1, 2},  {0, 3},   {1, 4},   {2, 5},   {3, 4},   {4, 5},  {3, 6},
                                          {4, 7},   {5, 8},  {6, 7},   {7, 8},   {6, 9},   {7, 10},  {8, 11}, {9, 10},
                                          {10, 11}, {9, 12}, {10, 13}, {11, 14}, {12, 13}, {13, 14}, {0, 4},  {1, 5},
                                          {3, 7},   {4, 8},  {6, 10},  {7, 11},  {9, 13},  {10, 14}, {1, 3},  {2, 4},
                                          {4, 6},   {5, 7},  {7, 9},   {8, 10},  {10, 12}, {11, 13}}};
    static constexpr Lines A3PuzzleLines = A2PuzzleLines;
    /// The lines that must be lit, every other one dark.
    static constexpr int A1PuzzleCorrect[] = {23, 24, 25, 26, 27, 28};
    static constexpr int A2PuzzleCorrect[] = {0, 1, 8, 13, 20, 21};
    static constexpr int A3PuzzleCorrect[] = {0, 1, 4, 5, 6, 10, 11, 15, 16, 17, 20, 21};

    /// A tap on an island grid lights the eight cells around it (column step, row step), never the cell itself.
    static constexpr int IslandPuzzleOffsets[8][2] = {{0, 1}, {0, -1}, {1, 0},  {-1, 0},
                                                      {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
    /// F1 and F2 are four cells by four, cell 4r + c; F3 five wide and four high, cell 5r + c.
    static constexpr int F1Width = 4, F2Width = 4, F3Width = 5, IslandRows = 4;
    static constexpr int F1PuzzleCorrect[] = {1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 13, 14};
    static constexpr int F2PuzzleCorrect[] = {1, 2, 3, 4, 6, 9, 11, 13, 14};
    static constexpr int F3PuzzleCorrect[] = {2, 3, 4, 6, 7, 9, 11, 12, 13, 14, 19};
    /// The tiles of F2 and F3 that shield the cell beneath them, and that a tap may pick.
    static constexpr int F2Blocker = 12, F3Blockers[] = {15, 16};

    /// The lit cells that each column and each row of a cliff grid must count; cell 2r + c, 3r + c, 4r + c.
    static constexpr int C1PuzzleCorrectCol[] = {2, 1}, C1PuzzleCorrectRow[] = {2, 1};
    static constexpr int C2PuzzleCorrectCol[] = {1, 1, 2}, C2PuzzleCorrectRow[] = {2, 1, 1};
    static constexpr int C3PuzzleCorrectCol[] = {2, 3, 1, 2}, C3PuzzleCorrectRow[] = {2, 2, 2, 2};

    /// The cell on which each slider tile of a house board must end; -1 for the others.
    static constexpr int H1PuzzleCorrect[] = {0, -1, 1, -1, -1, 3, 7, -1, -1};
    static constexpr int H2PuzzleCorrect[] = {3, 2, -1, 7, 4, -1, -1, -1, -1};
    static constexpr int H3PuzzleCorrect[] = {12, -1, -1, -1, 10, -1, -1, -1, 5, -1, -1, -1, 0, -1, -1, -1};
    /// The step (column, row) of each push direction, which turns a quarter after every push.
    static constexpr int HousePuzzleOffsets[4][2] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
    /// What each tile of a house board is: a gap, a slider that the pushes move, or a loose tile moved by hand.
    enum Kind { Gap = 0, Slider = 1, Loose = 2 };
    static constexpr int H1PuzzleValues[] = {1, 0, 1, 0, 2, 1, 1, 0, 0};
    static constexpr int H2PuzzleValues[] = {1, 1, 2, 1, 1, 2, 0, 0, 0};
    static constexpr int H3PuzzleValues[] = {1, 0, 0, 2, 1, 0, 2, 0, 1, 0, 2, 0, 1, 0, 0, 2};
    /// For each direction the cells in the order a push visits them, those farthest along it first.
    static constexpr int H1PuzzlePosIndexOrder[4][9] = {{6, 7, 8, 3, 4, 5, 0, 1, 2},
                                                        {2, 5, 8, 1, 4, 7, 0, 3, 6},
                                                        {0, 1, 2, 3, 4, 5, 6, 7, 8},
                                                        {0, 3, 6, 1, 4, 7, 2, 5, 8}};
    static constexpr auto& H2PuzzlePosIndexOrder = H1PuzzlePosIndexOrder;
    static constexpr int H3PuzzlePosIndexOrder[4][16] = {{12, 13, 14, 15, 8, 9, 10, 11, 4, 5, 6, 7, 0, 1, 2, 3},
                                                         {3, 7, 11, 15, 2, 6, 10, 14, 1, 5, 9, 13, 0, 4, 8, 12},
                                                         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
                                                         {0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15}};

    /// The colour of beam that each receiver of each shield wants.
    enum class Beam { White, Blue, Red };
    static constexpr Beam ShieldColours[3][3] = {{Beam::White, Beam::White, Beam::White},
                                                 {Beam::Blue, Beam::White, Beam::Blue},
                                                 {Beam::White, Beam::Red, Beam::Blue}};
    /// Where the cone turns for each control button: a shield, or the page's receiver, before the beam.
    static constexpr float ConeStops[] = {0, 0.333f, 0.666f, 1};

    /// One house board and what belongs to it.
    struct HouseBoard {
        const ElementList& tiles;
        const ElementList& lights;
        Element* button;
        Element* reset;
        Element* lock;
        Element* reward;
        std::vector<int>& current;
        std::span<const int> correct;
        std::span<const int> kinds;
        std::vector<Vec3>& positions;
        std::span<const int> order; ///< The four visiting orders, row after row.
        int& phase;
        int width;

        int tileOn(int cell) const;
        bool solved() const;
    };
    static HouseBoard boardH1();
    static HouseBoard boardH2();
    static HouseBoard boardH3();

    static PortalEnding portalEnding();
    static void init();
    static void initState();
    static void arrange();
    static void onTap();
    static void onDrag(InteractionEventType type);
    static void onUpdate();
    static void fields(SaveBlock& block);

    /// Whether the cell of an island grid lies under one of its blockers, which no tap can light.
    static bool underBlocker(int grid, int cell);
    /// The beam's colour has been waiting long enough since the crystal was last set or taken.
    static bool crystalSettled();

    static inline std::vector<Hotspot> hotspots1, hotspots2;
    /// One exchange of tiles for every board: island tiles lift by 0.02 and their partners by 0.01 out of the board.
    static inline PieceSwap swap{
        {.space = PieceSwap::Space::Local,
         .speed = 2,
         .lift = {.direction = -Vec3::up, .axis = PieceSwap::LiftAxis::Local, .picked = 0.02f, .partner = 0.01f}}};
    static inline std::vector<int> F2PuzzleCurrent, F3PuzzleCurrent;
    static inline std::vector<int> H1PuzzleCurrent, H2PuzzleCurrent, H3PuzzleCurrent;
    static inline std::vector<Vec3> H1PuzzlePositions, H2PuzzlePositions, H3PuzzlePositions;
    static inline int H1PuzzlePhase = 0, H2PuzzlePhase = 0, H3PuzzlePhase = 0;
    /// The key on each of the three bases: 0, 1, or -1 for none.
    static inline std::vector<int> HSetKeysPositions;
    /// When the running fade began, 0 for none; the view it leads to, until pushed; whether the last frame stood on
    /// one of the pads' destinations.
    static inline float teleportTime = 0;
    static inline bool teleportBacktrack = false;
    static inline Element* teleportTarget = nullptr;
    static inline Ref<SceneObject> teleportParticle1;

private:
    static void initSounds();
    static void initMovementSteps();

    static void tapPickUps();
    static void tapSockets();
    static void tapCrystals();
    static void tapKeys();
    static void tapLinePanels();
    static void tapIslands();
    static void tapCliffs();
    static void tapHouseBoard(const HouseBoard& board);
    static void tapControlButtons();
    static void tapPads();

    static void runLinePanels();
    static void runIslands();
    static void runCliffChecks();
    static void runHouseBoard(const HouseBoard& board);
    static void runControlPanel();
    static void runFerries();
    static void runElevators();
    static void runCameraStack();
    static void runHouseHandle();
    static void runTeleport();
    static void runNote3();
};

} // namespace tolvane
