#pragma once

#include "core/Item.h"
#include "core/Zoom.h"
#include "engine/render/ParticleSystem.h"
#include "levels/common/Elements.h"
#include "levels/common/PortalEnding.h"
#include "levels/episode2/23/LevelBase23.h"

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace tolvane {

class SaveBlock;

/// The serpent temple in the hillside over the pool. Stone snakes lie on grids cut in its doors and floors: turned head
/// by head and sent off together by a stone button, each crawls one cell a push and grows as it goes, and a board is
/// solved when every snake has found its own mark. Two boards open the temple's doors; a knife, a liana and a column
/// handle open its cave; a lever wheel winds up the liana door; three lid handles uncover the last boards on the
/// plateau, where two more snakes lift the pool's wheels out of the water and three rotators send the last snake up its
/// track to lift the third. Turned to one mark, the wheels give up the portal's key.
class Level23 : public LevelBase23 {
public:
    // The two gears are named after the places that they come from, as their pick-ups are.
    enum class Items { Knife, Liana, Handle, Key, rotator2, rotator3 };
    enum class Direction { Down, Left, Up, Right };

    struct Quest {
        static constexpr QuestName GetKnife{"GetKnife"}, GetHandle{"GetHandle"}, GetLiana{"GetLiana"},
            SnakePuzzle1{"SnakePuzzle1"}, OpenCaveDoor{"OpenCaveDoor"}, OpenCaveDoor2{"OpenCaveDoor2"},
            GetGear1{"GetGear1"}, SnakePuzzle2{"SnakePuzzle2"}, GetGear2{"GetGear2"}, OpenPuzzleLids{"OpenPuzzleLids"},
            SnakePuzzle3{"SnakePuzzle3"}, SnakePuzzle4{"SnakePuzzle4"}, MovingSnake{"MovingSnake"},
            GetPortalKey{"GetPortalKey"}, UsePortalKey{"UsePortalKey"};
    };
    static constexpr std::string_view quests[] = {
        Quest::GetKnife,      Quest::GetHandle,    Quest::GetLiana,     Quest::SnakePuzzle1, Quest::OpenCaveDoor,
        Quest::OpenCaveDoor2, Quest::GetGear1,     Quest::SnakePuzzle2, Quest::GetGear2,     Quest::OpenPuzzleLids,
        Quest::SnakePuzzle3,  Quest::SnakePuzzle4, Quest::MovingSnake,  Quest::GetPortalKey, Quest::UsePortalKey};

    static inline const ItemTable itemKinds{
        {Items::Knife, "Knife", {0.05f, 0, 0, 332.71f, -39.61f, 40.1f, 16}, knife},
        {Items::Liana, "Liana", {0, 0, 0, 0, 0, 0, 10}, lianaUp},
        {Items::Handle, "Handle", {0, 0, 0, -39.5f, -38.9f, 143.1f, 15}, handleBridgeLeft},
        {Items::Key, "Key", {0, 0, 0, 53.6f, 184.1f, -91.91901f, 15}, item_portalKey},
        {Items::rotator2, "rotator2", {-0.02f, 0.04f, -0.04f, -176.7f, 88.93f, -10.8f, 38}, rotator2},
        {Items::rotator3, "rotator3", {-0.02f, 0.04f, -0.04f, -176.7f, 88.93f, -10.8f, 38}, rotator3},
    };

    /// The ways from view to view, as the temple's zoom targets lead.
    static inline const Zooms zooms{
        {stepsFirstZoom, camStepsFirst, {}, 1},
        {doorFirstZoom, camStairsMiddle, {}, 1},
        {handleTreeZoom, camHandleTree, {camTreeStartVia1}, 1},
        {doorFirst2Zoom, camDoorFirst, {camDoor1Via1}, 1},
        {caveEnterZoom, camCaveEnter, {}, 1},
        {caveInsideZoom, camCaveInside, {}, 1},
        {doorSecondZoom, camHintGatesSquares, {camHintGatesSquaresVia1}, 1.3f},
        {doorGatesHintZoom, camDoorSecond, {}, 1.3f},
        {caveExitZoom, camCaveExit, {}, 1},
        {cave1Zoom, camCave1, {}, 1},
        {doorThreeZoom, camDoorThree, {}, 1},
        {doorFourZoom, camDoorFour, {camDoorFourVia0, camDoorFourVia1, camDoorFourVia2}, 1},
        {topPlatoZoom, camTopPlato, {camTopPlatoVia1, camTopPlatoVia2}, 1},
        {circleRotPuzzleZoom, camCircleRotPuzzle, {}, 1},
        {topPuzzleLeftZoom, camTopPuzzleLeft, {}, 1},
        {topPuzzleMiddleZoom, camTopPuzzleMiddle, {}, 1},
        {topPuzzleRightZoom, camTopPuzzleRight, {}, 1},
        {jumpZoomEnd, camJumpEnd, {}, 1},
        {jumpZoom, camJumpDoor, {}, 1},
        {puzzleCaveZoom, camCave1Puzzle, {}, 1},
    };

    // The snake boards

    static constexpr int Rows = 9, Columns = 7, Cells = Rows * Columns;
    /// What a cell holds: 0 nothing, 1 a wall, snake n's head 10 n, its body 11 n and its mark 10 n + 100.
    static constexpr int WallCell = 1, TargetCode = 100;
    using Grid = std::array<int, Cells>;
    /// The boards as they start, row by row from the top, each snake's head on its start cell.
    // clang-format off
    static constexpr std::array<Grid, 4> startingGrids{{
        {  1,   1,   1,   1,   1,   1,   1,
            1,  10,   0,   0,   0,  20,   1,
            1,   0,   0,   0,   0,   0,   1,
            1,   0,   0,   0,   0,   0,   1,
            1,   0,   0,   1,   0,   0,   1,
            1,   0,   0,   0,   0,   0,   1,
            1,   0,   0,   0,   0,   0,   1,
            1,   0, 110,   0, 120,   0,   1,
            1,   1,   1,   1,   1,   1,   1},
        {  1,   1,   1,   1,   1,   1,   1,
            1,  10,   0,  20,   0,  30,   1,
            1,   0,   0,   0,   0,   0,   1,
            1,   0,   0,   0,   0,   0,   1,
            1,   0,   0,   1,   0,   0,   1,
            1,   0,   0,   0,   0,   0,   1,
            1,   0,   0,   0,   0,   0,   1,
            1, 120,   0, 130,   0, 110,   1,
            1,   1,   1,   1,   1,   1,   1},
        {  1,   1,   1,   1,   1,   1,   1,
            1,   0,   0,   0,   0,   0,   1,
            1,   0,   0,   0,   0,   0,   1,
            1,   0,   0,   0,   0,   0,   1,
            1,  10,   0,   1,   0,   0,   1,
            1,  30,   0,   0,   0,   0,   1,
            1,  20,   0,   0,   0,   0,   1,
            1, 110,   0, 130,   0, 120,   1,
            1,   1,   1,   1,   1,   1,   1},
        {  1,   1,   1,   1,   1,   1,   1,
            1,   0,   0,   0,  10,   0,   1,
            1,   0,   1,   0,   0,   0,   1,
            1,   0,   0,   0,   0,   0,   1,
            1,   0,   0,   1, 120, 130,   1,
            1,   0,   0,   1,   1,   1,   1,
            1,   0,   0,   0,   0,  20,   1,
            1, 110,   0,  30,   0,   0,   1,
            1,   1,   1,   1,   1,   1,   1},
    }};
    // clang-format on
    /// Walls and heads: what a board holds that a good move keeps.
    static constexpr std::array<int, 4> startingActiveParts{31, 32, 32, 36};
    static constexpr float SNAKE_SPEED = 6, SNAKE_TO_TRAVEL = 2.75f;
    /// A failed move waits this long before its board starts over.
    static constexpr float ResetDelay = 0.5f;

    /// One snake board as it stands.
    struct SnakeContext {
        Grid grid{};
        /// Each snake's id and the cells of its body, oldest first.
        std::vector<std::pair<int, std::vector<int>>> snakeGridTails;
        ElementList snakeHeadList;
        std::vector<ElementList> snakeTailList;
        std::vector<std::vector<Vec3>> snakeTailsForwards;
        std::vector<float> snakeAmountToTravel;
        std::array<std::optional<Hotspot>, 3> nextHeadHotspot;
        int numOfActiveParts = 0;
        std::vector<Direction> directionOffset;
        std::vector<Vec3> originalSnakePositions;
        std::vector<std::vector<Vec3>> originalTailsPositions;
        bool isFinished = false;

        /// Its block of the save, whose arrays must have the lengths that the level's start gave them.
        void fields(SaveBlock& block);
    };
    static std::array<SnakeContext, 4> contexts;
    /// The board whose view was reached last: the head turns, grid steps and moves act on it.
    static inline int currentContextIndex = 0;
    static inline Element* lastFrameCamera = nullptr;
    static inline Hotspots hotspot4;

    /// Each board's button, and the view from which it is pressed.
    static Element* startButton(int context);
    static Element* boardView(int context);

    // The plateau's last snake, its rotators and the pool

    static inline ElementList lastSnake;
    static inline float lastSnakeMax = 0;
    /// How far the last snake gets: to `LastSnakeStops[k]` when the first k rotators turn its way.
    static constexpr std::array<float, 4> LastSnakeStops{0.05f, 0.26f, 0.53f, 1};
    /// The way that each rotator must spin for the snake to pass it: the first one back, the gears forward.
    static constexpr std::array<int, 3> RotatorWays{-1, 1, 1};
    static constexpr float RotatorTopSpeed = 0.8f, RotatorKeepsSpinning = 0.5f;
    static inline std::array<float, 3> rotatorDirections{};
    static inline bool isPoolRotationDone = false;
    /// The pool's wheels as they start, large, medium and small.
    static constexpr std::array<float, 3> WheelStarts{0.25f, 0.75f, 0.5f};
    /// The wheels' notches: each is drawn to the large wheel's nearest notch.
    static constexpr float WheelNotch = 0.125f;

    // The cave's columns, the liana door and the plateau's lids

    /// The columns open the cave door standing at these quarters, either way round.
    static constexpr std::array<float, 2> ColumnAnswer{0.75f, 0.25f};
    /// The lid handles open the lids standing at these, or the first and last the other way round.
    static constexpr std::array<float, 3> LidAnswer{0.75f, 1, 0.25f};
    static constexpr float LianaDoorOpens = 0.55f;

    /// A dark ring that neither hums nor lights: the key lowers the draw bridge to it, and the jump through it leads
    /// out once `dEnd` has run.
    static inline PortalEnding portal;
    static inline float dEnd = -1, dReset = -1;
    /// Kept in the save and nothing more.
    static inline Vec3 initialWheelVector, leverWheelPosition;
    static inline float lastMove = 0;

    static void init();
    static void onDrag(InteractionEventType type);
    static void onTap();
    static void onUpdate();
    static void fields(SaveBlock& block);

    static void initSnakes(int snakeIndex, const ElementList& headList, std::vector<Direction> offsets,
                           const std::vector<ElementList>& tailList);
    static void restartSnakes(int contextIndex, bool setSnakeTransforms);
    static void updateGrid(const std::vector<int>& newSnakeTails);
    static Hotspot getNextHotspot4(const Element* element);
    static Direction getForwardDirection(int snakeId);

private:
    static void initSounds();

    static void trackTheCamera();
    static void turnTheLeverWheel(InteractionEventType type);
    static void moveTheColumns(InteractionEventType type);
    static void settleTheColumns();
    static void settleTheLids();
    static void spinTheRotators(InteractionEventType type);
    static void turnThePoolWheels(InteractionEventType type);
    static void poolWheelsInPlay();
    static void startTheLastSnake();
    static void runTheRotators();
    static void pressStartButtons();
    static void turnTappedHeads();
    static void takeTheItems();
    static void useTheItems();
    static void rewardFinishedBoards();
    static void turnAndMoveTheSnakes();
    static void liftWheel(Element* lift, Element* wheel, Element* actionCamera, QuestName quest);

    static inline Ref<ParticleSystem> pParticlesFallingSand1, pParticlesFallingSand2, pParticlesFallingSand3;
    static inline Ref<SceneObject> bigCircle, smallCircle;
};

} // namespace tolvane
