#pragma once

#include "engine/render/ParticleSystem.h"
#include "levels/common/Elements.h"
#include "levels/common/PortalEnding.h"
#include "levels/episode3/52/LevelBase52.h"
#include "puzzles/Grid.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace tolvane {

class SaveBlock;

/// The builders' last stronghold on the coast, a walled town of slate on a fjord's head, reached over three bridges.
/// Two side gates hold pillar boards that open the front gate to the court, where four turning columns must be
/// brought into line to open the first temple. Its drop boards, on which ice is broken so that marked copper cubes fall
/// together, open its inner rooms and give the triangle of the side temple, whose board opens the walkway to a fourth
/// board and to a tower of three laser rings. The rings lit, a lever lifts the great gate to the temple yard, whose
/// fifth board is the door of the upper temple; its two riser boards give the key to the bell tower, and the bell rung
/// three times opens the portal's door. Two pull handles open the way up the ladders to a door of four slabs, and
/// opened four times it leads to the lever that raises the portal key.
class Level52 : public LevelBase52 {
public:
    enum class Items { Triangle, BellKey, PortalKey };

    struct Quest {
        static constexpr QuestName SolveFirstDoorLeftPuzzle{"SolveFirstDoorLeftPuzzle"},
            SolveFirstDoorRightPuzzle{"SolveFirstDoorRightPuzzle"}, SolveRotatingPillar{"SolveRotatingPillar"},
            SolveDropPuzzle1{"SolveDropPuzzle1"}, SolveDropPuzzle2AndGetTriangle{"SolveDropPuzzle2AndGetTriangle"},
            GetPortalKey{"GetPortalKey"}, SolveDropPuzzle3{"SolveDropPuzzle3"}, SolveDropPuzzle4{"SolveDropPuzzle4"},
            OpenLaserDoor{"OpenLaserDoor"}, SolveDropPuzzle5{"SolveDropPuzzle5"}, SolveBoxPuzzle1{"SolveBoxPuzzle1"},
            SolveBoxPuzzle2AndGetBellKey{"SolveBoxPuzzle2AndGetBellKey"}, OpenPortalDoor{"OpenPortalDoor"},
            UseKey{"UseKey"};
    };
    static constexpr std::string_view quests[] = {Quest::SolveFirstDoorLeftPuzzle,
                                                  Quest::SolveFirstDoorRightPuzzle,
                                                  Quest::SolveRotatingPillar,
                                                  Quest::SolveDropPuzzle1,
                                                  Quest::SolveDropPuzzle2AndGetTriangle,
                                                  Quest::GetPortalKey,
                                                  Quest::SolveDropPuzzle3,
                                                  Quest::SolveDropPuzzle4,
                                                  Quest::OpenLaserDoor,
                                                  Quest::SolveDropPuzzle5,
                                                  Quest::SolveBoxPuzzle1,
                                                  Quest::SolveBoxPuzzle2AndGetBellKey,
                                                  Quest::OpenPortalDoor,
                                                  Quest::UseKey};

    static inline const ItemTable itemKinds{
        {Items::Triangle, "Triangle", {-0.114f, -0.12f, 0.033f, 16.53f, -89.025f, -133.292f, 20}, item_tri},
        {Items::BellKey, "BellKey", {0, 0, 0, 29.936f, -74.747f, -131.158f, 20}, item_keyBell},
        {Items::PortalKey, "PortalKey", {0, 0, 0, -22.118f, -20.396f, -58.16f, 22}, item_portalKey},
    };

    /// The ways from view to view. The way to the portal from the bell tower waits for the end door, so it is not here.
    static inline const Zooms zooms{
        {startClick1Zoom, camBridge, {camStartVia1}, 4},
        {startClick2Zoom, camBridge2, {camBridge1}, 4},
        {startClick3Zoom, camGates, {camBridge3}, 2},
        {startUpZoom, camFrontal, {}, 2},
        {startLeftZoom, camFrontLeft, {}, 2},
        {startRightZoom, camFrontRight, {}, 2},
        {startLeftInsideZoom, camPuzzleStartLeft, {}, 2},
        {startRightInsideZoom, camPuzzleStartRight, {}, 2},
        {startMidZoom, camCentral, {camStartMidVia}, 2},
        {templeSideZoom, camTempleSideFront, {camTempleSideVia1, camTempleSideVia2}, 2},
        {courtRightZoom, camRightDoor, {camRightVia0, camRightVia}, 2.3f},
        {upStairsStartZoom, camUp1, {}, 3},
        {templeFrontZoom, camTemple1Door, {}, 2},
        {columnCenterZoom, camColumn, {}, 2},
        {upStairs2Zoom, camUp2, {camUpVia1, camUpVia2}, 2},
        {goBellZoom, camBellDoor, {camBellVia1, camBellVia2}, 1.5f},
        {bellInZoom, camBell, {camLaddersVia1, camLaddersVia2}, 1.5f},
        {goTopDoorZoom, camBigDoor, {}, 1.5f},
        {portalZoom, camPortal, {}, 1.5f},
        {goInTopZoom, camTopIn, {}, 2},
        {goRotators1Zoom, camInsideTop, {}, 2},
        {goRotatorsZoom, camRisers1, {}, 2},
        {hint1TopGoZoom, canHintBack, {}, 2},
        {goRotators2Zoom, camRisers2, {camViaInsideTop}, 2},
        {hint2TopGoZoom, canHintBack2, {}, 2},
        {keyMidTopZoom, camTopKey, {}, 2},
        {templeSideInZoom, camTempleInsideSmall, {}, 2},
        {templeSideWindowsZoom, camWindowsInside, {}, 2},
        {puzzle3Zoom, camPuzzle3, {}, 2},
        {walkway1Zoom, camOutVia1, {camOutVia0}, 2},
        {walkway0Zoom, camOutVia3, {camOutVia2}, 2},
        {walkway2Zoom, camPuzzle4, {camOutVia4}, 2},
        {towerZoom, camTowerOut, {camTowerVia}, 2},
        {towerInZoom, camTowerInterior, {camTowerOutVia}, 2},
        {towerRotoZoom, camGrabbers, {}, 2},
        {towerInLaserZoom, camLaserTower, {}, 2},
        {goTempleYardZoom, camTempleInside, {camTempleInsideVia}, 2},
        {t1InsideGoZoom, camTemple1Inside, {}, 2},
        {t1HandleZoom, camHandle2, {}, 2},
        {t1InsideLeftZoom, camt1InsideLeftVia, {}, 2},
        {t1PuzzleLeftZoom, camt1InsideLeft, {}, 2},
        {t1InsideRightZoom, camt1InsideRight, {camt1InsideRightVia}, 2},
        {insideLaddersZoom, camLaddersUp2, {camLaddersUp1}, 2},
        {topBridgeZoom, camDoorSecret, {}, 2},
        {secretZoom, camPortalKey, {}, 1},
    };
    /// The way from the bell tower to the portal, once the end door stands this far open.
    static inline const Zoom portalFromBell{portal2Zoom, camPrePortal, {}, 2};
    static constexpr float EndDoorPassable = 0.9f;

    /// Two columns of a pillar board: a slate tube that turns between five stops and a copper block on it that slides
    /// between three. A sideways drag on the block turns the tube, an upright one slides the block.
    class PillarsPuzzle {
    public:
        PillarsPuzzle(ElementList tubes, ElementList rectangles);
        void registerSolution(std::vector<std::vector<int>> solutions);
        void process(InteractionEventType type);
        void fields(SaveBlock& block);

        Hotspots hotspots5, hotspots3;
        ElementList tubes, rectangles;
        std::vector<std::vector<int>> solutions;
        bool solved = false, animating = false;

        /// A frame's drag that is longer than this counts only this far, in its own direction.
        static constexpr float MaxFrameDrag = 0.04f, TubeGain = -0.55f, Clearly = 0.01f, Settle = 0.5f;
    };

    /// A row of risers, each slid up and down between four stops; solved when each rests at its own.
    class BoxPuzzle {
    public:
        explicit BoxPuzzle(ElementList risers);
        void registerSolution(std::vector<int> solutions);
        void process(InteractionEventType type);
        void fields(SaveBlock& block);

        Hotspots hotspots4;
        ElementList risers;
        std::vector<int> solutions;
        bool solved = false, animating = false;

        static constexpr float Gain = -0.5f, Settle = 0.5f;
    };

    /// An upright board of cells, full from the start: ice blocks that a tap breaks, marked copper cubes, and fixed
    /// stones. What stands on a broken block falls, cell by cell, until the cell below is taken. The board opens once
    /// every cube's mark meets as many others as its kind asks: an end one, a middle two, a corner three.
    class DropPuzzle {
    public:
        enum class Orientation : int { Left, Right, Middle, LowerRight, LowerLeft, UpperRight, UpperLeft };

        DropPuzzle(ElementGrid grid, ElementList breakables, ElementList cubes, ElementList blocks,
                   std::vector<Orientation> matches, Element* reset, Element* hider, float distMin);
        void process(InteractionEventType type);
        /// One frame of falling for each of the droppers that still stands; sets `motion` when one moved.
        void drop(const ElementList& droppers, bool& motion);
        void fields(SaveBlock& block);

        /// Where a cube's mark points, from its kind and its object's up and forward axes; unit length, or zero.
        static Vec3 markDirection(Orientation kind, Vec3 up, Vec3 forward);
        /// How many others each cube's mark meets, the cubes standing where they are.
        std::vector<int> matchCounts() const;
        /// How many a cube of this kind must meet.
        static int wantedMatches(Orientation kind);

        ElementGrid grid;
        ElementList breakables, cubes, blocks;
        Element* reset;
        Element* hider;
        std::vector<Vec3> orientations, initialPosCubes, initialPosBreakables;
        float distMin, distDiagonalMin;
        bool solved = false, animating = false;
        std::vector<Orientation> matches;

        static constexpr float FallSpeed = 7, Upright = 0.95f, Nearby = 0.1f, Meets = 0.05f, Corner = 0.7f;
    };
    using Orientation = DropPuzzle::Orientation;

    /// What a drop board holds as the level starts, row by row from the top: "." an ice block, "#" a stone, and a
    /// cube as its number and the way its mark points ("u", "d", "l", "r", "ul", "ur", "dl", "dr"; for a middle cube,
    /// the end at which an end cube of the left kind meets it).
    struct DropPlan {
        int number;
        std::vector<std::vector<std::string_view>> rows;
    };
    static inline const std::array<DropPlan, 5> dropPlans{
        DropPlan{1,
                 {
                     {".", "2dl"},
                     {"4dr", "."},
                     {"3ur", "1ul"},
                     {".", "."},
                 }},
        DropPlan{2,
                 {
                     {".", "3dl"},
                     {"4dr", "."},
                     {".", "."},
                     {"2ur", "1ul"},
                     {".", "#"},
                 }},
        DropPlan{3,
                 {
                     {"3r", "4l", "#"},
                     {".", ".", "1l"},
                     {"#", ".", "."},
                     {"2r", ".", "."},
                     {".", "5l", "."},
                     {"#", ".", "."},
                 }},
        DropPlan{4,
                 {
                     {".", ".", ".", "."},
                     {".", ".", ".", "."},
                     {"9r", "#", ".", "."},
                     {".", "#", "#", "10l"},
                     {".", "7l", "8r", "."},
                     {".", "#", "1d", "."},
                     {".", "6d", ".", "."},
                     {".", ".", "2u", "."},
                     {".", "4u", "3r", "5l"},
                 }},
        DropPlan{5,
                 {
                     {"1r", ".", ".", "6r", ".", "."},
                     {".", ".", ".", ".", ".", "#"},
                     {".", "7l", ".", ".", "13r", "5l"},
                     {"#", ".", ".", "#", ".", "."},
                     {"4d", ".", "10d", ".", ".", "."},
                     {".", ".", ".", "11r", ".", "."},
                     {"15u", "#", "2u", ".", ".", "."},
                     {"8u", "12d", ".", ".", "#", "."},
                     {".", "14u", "3u", ".", "9l", "."},
                 }},
    };
    /// One cell of a plan: an ice block, a cube or a stone, and which of the board's list it is.
    struct PlannedCell {
        enum class Holds { Ice, Cube, Stone } holds;
        int index;                ///< In the board's breakables, cubes or blocks.
        std::pair<int, int> mark; ///< For a cube: where its mark points, across and up the board.
    };
    static PlannedCell plannedCell(const DropPlan& plan, int row, int column);

    /// Each board's cells, ice, cubes and stones, and the kinds of its cubes, in the order of the puzzle's lists.
    struct DropParts {
        ElementGrid cells;
        ElementList breakables, cubes, blocks;
        std::vector<Orientation> kinds;
        Element* reset;
        Element* hider;
    };
    static DropParts dropParts(int number);
    /// The same by the names under which the scene places them.
    struct DropNames {
        std::vector<std::vector<std::string>> cells;
        std::vector<std::string> breakables, cubes, blocks;
        std::vector<Orientation> kinds;
        std::string reset, hider;
    };
    static DropNames dropNames(int number);
    /// The up and forward axes that give a cube of this kind a mark along `mark`, in a board whose right is `across`.
    static std::pair<Vec3, Vec3> cubeAxes(Orientation kind, std::pair<int, int> mark, Vec3 across);

    /// The pillar boards: start values of tubes and blocks, and the stop of each at which the board opens.
    struct PillarPlan {
        std::array<float, 3> tubeStarts, blockStarts;
        std::vector<std::vector<int>> solution;
    };
    static inline const std::array<PillarPlan, 2> pillarPlans{
        PillarPlan{{1, 0.25f, 0.5f}, {0.5f, 0.5f, 0}, {{1, 1}, {2, 0}, {1, 2}}},
        PillarPlan{{1, 0.25f, 0.5f}, {0.5f, 0.5f, 0}, {{3, 1}, {0, 0}, {1, 2}}},
    };
    static inline const std::array<std::vector<int>, 2> riserSolutions{
        std::vector<int>{3, 1, 3, 3, 1, 3, 3, 1, 3},
        std::vector<int>{3, 2, 1, 3, 2, 1, 3, 2, 1},
    };
    /// The court's four columns start at these stops of five, and open the temple once they stand alike.
    static constexpr std::array<int, 4> columnStarts{1, 0, 3, 2};

    /// Gains and thresholds of what is dragged.
    static constexpr float GateGain = 0.5f, OpensAt = 0.7f, TempleDoorGain = 0.4f, RingGain = -0.5f, LeverGain = -0.5f,
                           PortalLeverGain = -0.5f, HandleGain = 0.5f, HandlePulledAt = 0.7f;
    static constexpr float LeverOpensAt = 0.97f, LeverClosesBelow = 0.9f, RingsMeet = 0.1f, SecretLayerOpen = 0.5f;
    static constexpr int BellRings = 3, SecretOpenings = 4;

    static inline std::optional<PillarsPuzzle> pillarsPuzzle1, pillarsPuzzle2;
    static inline std::optional<DropPuzzle> dropPuzzle1, dropPuzzle2, dropPuzzle3, dropPuzzle4, dropPuzzle5;
    static inline std::optional<BoxPuzzle> boxPuzzle1, boxPuzzle2;
    static inline Hotspots hotspots5, hotspots4;
    /// The snow that the front gate, the first temple's door and the end door shake down as they open.
    static inline Ref<ParticleSystem> snowFront, snowTemple, snowEnd;
    static inline int bellClickCount = 0, solvedSecretCount = 0;
    static inline bool columnSolved = false, finishedPillarsPuzzle1 = false, finishedPillarsPuzzle2 = false,
                       openedLaserDoors = false;

    /// Made from the bindings whenever it is asked for, so that the rules also run without the start of the scene.
    static PortalEnding portalEnding();
    static void init();
    /// What play changes, as the level starts, after the bindings.
    static void initState();
    static void onEveryEvent(InteractionEventType type);
    static void onDrag(InteractionEventType type);
    static void onTap();
    static void onUpdate();
    static void fields(SaveBlock& block);

    static DropPuzzle& dropBoard(int number);

private:
    static void initSounds();
    static void buildPuzzles();
    static void openFrontGate();
    static void pullHandles();
    static void openSolvedBoards();
    static void turnColumns();
    static void lightRings();
    static void liftLaserGate();
    static void ringBell();
    static void openEndDoor();
    static void openSecretDoor();
    static void dragSecretDoor(bool commit);
};

} // namespace tolvane
