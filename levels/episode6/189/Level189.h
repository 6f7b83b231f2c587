#pragma once

#include "core/SaveBlock.h"
#include "levels/common/PortalEnding.h"
#include "levels/episode6/189/LevelBase189.h"

namespace tolvane {

/// A telescope that sends the player to three sides of a planet, each of which yields a piece of the portal's key.
class Level189 : public LevelBase189 {
public:
    enum class Items { PortalKey, PortalKeyPart1, PortalKeyPart2, PortalKeyPart3, I1Cube0, I1Cube1 };

    struct Quest {
        static constexpr QuestName SolvePuzzleI1{"SolvePuzzleI1"},
            SelectPlanetSideA_EnterTeleport{"SelectPlanetSideA-EnterTeleport"}, SolvePuzzleA1{"SolvePuzzleA1"},
            SolvePuzzleA2{"SolvePuzzleA2"}, SolvePuzzleA3_GetPortalPiece1{"SolvePuzzleA3-GetPortalPiece1"},
            SelectPlanetSideB_EnterTeleport{"SelectPlanetSideB-EnterTeleport"}, SolvePuzzleB1{"SolvePuzzleB1"},
            SolvePuzzleB2{"SolvePuzzleB2"}, SolvePuzzleB3_GetPortalPiece3{"SolvePuzzleB3-GetPortalPiece3"},
            SelectPlanetSideC_EnterTeleport{"SelectPlanetSideC-EnterTeleport"}, SolvePuzzleC1{"SolvePuzzleC1"},
            SolvePuzzleC2{"SolvePuzzleC2"}, SolvePuzzleC3_GetPortalPiece0{"SolvePuzzleC3-GetPortalPiece0"},
            PlacePortalPieces_SolvePuzzlePK_GetPK{"PlacePortalPieces-SolvePuzzlePK-GetPK"},
            PlacePortalKey{"PlacePortalKey"};
    };
    static constexpr std::string_view quests[] = {Quest::SolvePuzzleI1,
                                                  Quest::SelectPlanetSideA_EnterTeleport,
                                                  Quest::SolvePuzzleA1,
                                                  Quest::SolvePuzzleA2,
                                                  Quest::SolvePuzzleA3_GetPortalPiece1,
                                                  Quest::SelectPlanetSideB_EnterTeleport,
                                                  Quest::SolvePuzzleB1,
                                                  Quest::SolvePuzzleB2,
                                                  Quest::SolvePuzzleB3_GetPortalPiece3,
                                                  Quest::SelectPlanetSideC_EnterTeleport,
                                                  Quest::SolvePuzzleC1,
                                                  Quest::SolvePuzzleC2,
                                                  Quest::SolvePuzzleC3_GetPortalPiece0,
                                                  Quest::PlacePortalPieces_SolvePuzzlePK_GetPK,
                                                  Quest::PlacePortalKey};

    // The hall: eight stacks, each listed from the bottom up.

    static constexpr int StackCount = 8, StackHeight = 4;
    static constexpr int NoCube = 0, CircleCube = 1, TriangleCube = 2;
    using Stacks = std::array<int, StackCount * StackHeight>;
    static constexpr Stacks I1Correct{1, 0, 0, 0, 1, 1, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0,
                                      2, 2, 2, 0, 2, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0};
    static constexpr float StackTargetWidth = 1.7f;
    static inline Stacks I1Current;

    // The planet

    /// The markers of the three sides that can be visited.
    static constexpr int MarkerA = 3, MarkerB = 1, MarkerC = 0;
    /// The marker nearest to the crosshair.
    static int PlanetIndex();
    /// Keeps the largest component alone.
    static Vec3 NearestWorldAxis(Vec3 v);

    // Side A: lines to be laid across tiles.

    /// The segments of a tile, which are also its panel's buttons.
    enum Segment { Centre, UpArm, RightArm, DownArm, LeftArm, SegmentsPerTile };
    struct Link {
        int entry, exit;
    };
    struct LinePanel {
        const ElementList &tiles, &lines, &buttons;
        int& selected;
        int columns;
        std::span<const Link> links;
    };
    static const LinePanel linePanels[3];
    /// The lit segments that are joined to this one, itself included while it is lit, as bits by segment.
    static std::uint64_t joinedTo(const LinePanel& panel, int segment);

    // Side B: numbers to be shown as dice, top row first.

    static constexpr int B1Correct[] = {2, 1, 3}, B2Correct[] = {7, 8, 5, 6}, B3Correct[] = {9, 1, 7, 4, 6};
    static constexpr bool B3Subtracts(int row) { return row % 2 == 1; }

    // Side C: grids whose cells are dialled.

    static constexpr int DialSteps = 8;
    struct DialGrid {
        Element *const &dial, *const &resetButton;
        const ElementList &cells, &hints;
        int &row, &column;
        /// For each row or column: the eighth of a turn, counter-clockwise from the top, that chooses it.
        std::span<const int> readings;
        std::span<const int> correct;
    };
    static const DialGrid dialGrids[3];
    /// The turntable's value at which each grid faces the player.
    static constexpr float turntableStops[] = {0.83f, 0.5f, 0.17f};
    /// The nearest stop, counting a turn to the negative side from the other end of the circle.
    static int getRotatorIndex(const ConstraintState* state, HotspotSpan hotspots);

    // The key: for each of its four tiles, a flag for each symbol.

    static constexpr int KeyTiles = 4, KeySymbols = 8;
    using KeyPattern = std::array<int, KeyTiles * KeySymbols>;
    static constexpr KeyPattern pkPuzzleCorrect{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0,
                                                0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0};
    static constexpr KeyPattern note3Correct{0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1,
                                             0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0};
    static int symbolOn(const KeyPattern& pattern, int tile);

    static inline const ItemTable itemKinds{
        {Items::PortalKey, "PortalKey", keyPose(), PortalKeyPickup},
        {Items::PortalKeyPart1, "PortalKeyPart1", {0.22f, -0.1f, 0, -28, -22, -144, 14}, PortalKeyPartPickup0},
        {Items::PortalKeyPart2, "PortalKeyPart2", {0, -0.4f, 0, -28, -22, -144, 14}, PortalKeyPartPickup1},
        {Items::PortalKeyPart3, "PortalKeyPart3", {0, 0.2f, 0, -28, -22, -144, 14}, PortalKeyPartPickup3},
        {Items::I1Cube0, "I1Cube0", {0.12f, -0.22f, 0, -28, -22, -100, 18}, I1CubePickup0},
        {Items::I1Cube1, "I1Cube1", {0.12f, -0.22f, 0, -28, -22, -100, 18}, I1CubePickup1},
    };
    static inline const Zooms zooms{
        {zoomI1L, camI1L},
        {zoomI1R, camI1R},
        {zoomCross0, camCross0},
        {zoomPortalCross, camPortalCross, {viaPortalCross0}},
        {zoomSelectorCross, camSelectorCross, {viaSelectorCross0}},
        {zoomSelector, camSelector},
        {zoomMachine, camMachine},
        {zoomB1, camB1},
        {zoomB2, camB2},
        {zoomB3, camB3},
        {zoomCrossB2, camCrossB2},
        {zoomA1, camA1, {viaA1_0, viaA1_1, viaA1_2}},
        {zoomA2, camA2, {viaA2_0, viaA2_1, viaA2_2}},
        {zoomA3, camA3},
        {zoomCSelector, camCSelector},
        {zoomC, camC},
        {zoomPortal, camPortal},
    };

    static void init();
    static void onTap();
    static void onDrag(InteractionEventType type);
    static void onUpdate();
    static void fields(SaveBlock& block);

private:
    struct Side;
    struct SumTable;
    static const Side sides[3];
    static const SumTable sumTables[2];

    static void initSounds();
    static void followRoutes();

    static void initStacks();
    static void tapStacks();
    static void dropCube(int stack, int cube);
    static void liftCube(int stack);
    static void updateStacks();

    static void initTelescope();
    static void dragSphere();
    static void settleSphere();
    static void updateTelescope();
    static void updateSelectorHint(int marker);
    static void tapTeleport();
    static void runTeleport();
    static void updateTeleport();

    static void initLinePanels();
    static void tapLinePanel(const LinePanel& panel);
    static void updateLinePanels();

    static void initDotTables();
    static void dragPillars(InteractionEventType type);
    static void enterOperand(const SumTable& table);
    static void updatePillars();
    static void updateNumberPillar(Element* pillar, const ElementList& boxes, HotspotSpan stops);
    static void checkDotTables();

    static void initDialGrids();
    static void dragGridDials(InteractionEventType type);
    static void tapResetButton(const DialGrid& grid);
    static void returnGridControls();
    static void updateTurntable();
    static bool updateDialGrid(const DialGrid& grid);
    static void updateSideC();

    static void initKeyMaker();
    static void tapKeyAndPieces();
    static bool takeKeyFromTray();
    static void takeKeyFromPortal();
    static void returnKeyToTray();
    static void placeKeyInPortal();
    static void layPiece(Items piece, Element* placed);
    static void sendTrayIn();
    static void tapKeyMaker();
    static void updateKeyMaker();
    static void showPortalEnergy(bool shown);
    static void updateNote3();

    static inline PortalEnding portal;
    static inline Hotspots hotspots1, hotspots2, hotspots3, hotspots4, hotspots5, hotspots8;

    static inline float teleportTime;      ///< When the running teleport began; zero for none.
    static inline bool teleportBacktrack;  ///< The view was a side's arrival in the last frame.
    static inline Element* teleportTarget; ///< The arrival to which the view is still to jump.
    static inline Ref<SceneObject> teleportParticle1;
    static inline int A1Selected, A2Selected, A3Selected;
    /// Operands, and rows and columns; -1 while they are not set.
    static inline int B2Selected0, B2Selected1, B3Selected0, B3Selected1;
    static inline int C1Selected0, C1Selected1, C2Selected0, C2Selected1, C3Selected0, C3Selected1;
    static inline float CTarget;
    static inline KeyPattern pkCurrent;
    static inline int pkSelectedTile;
};

} // namespace tolvane
