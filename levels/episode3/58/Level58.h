#pragma once

#include "engine/render/ParticleSystem.h"
#include "levels/common/Elements.h"
#include "levels/episode3/58/LevelBase58.h"
#include "puzzles/DragMovePuzzle.h"
#include "puzzles/LaserReflectionPuzzle.h"

#include <array>
#include <optional>
#include <string>

namespace tolvane {

class SaveBlock;

/// A shelf of the coast where the builders set their mirrors. The first door carries a board of mirrors that must lead
/// a beam into its goal; behind it, on a platform, the first temple keeps two more boards and the key of the right
/// laser. Set into its lens, that laser shines, and turned by its lever it melts the frozen stairs and lights the first
/// of three column lasers, whose setters carry the beam from column to column and open the laser door. Beyond it two
/// columns hold a pair of boards that raise the bridge to the left laser, which charges the receiver of the last
/// bridge; over it a rotating column turns four boards to the player, one after another, and lowers the way to the
/// portal. The second temple's three marker boards open its door and the cage of the portal key. Both lasers turned on
/// the ice tree between them burst it, and the way past the columns then leads to a page of its own.
class Level58 : public LevelBase58 {
public:
    enum class Items { Key1, Key };

    struct Quest {
        static constexpr QuestName SolveLaser1{"SolveLaser1"}, SolveLaser2{"SolveLaser2"},
            SolveLaser3AndGetKey{"SolveLaser3AndGetKey"}, UseKeyAndMeltIce{"UseKeyAndMeltIce"},
            OpenLaserDoor{"OpenLaserDoor"}, SolveLaser3DLeft{"SolveLaser3DLeft"},
            SolveLaser3DRight{"SolveLaser3DRight"}, OpenLaserBridge{"OpenLaserBridge"}, SolveMove1{"SolveMove1"},
            SolveMove2{"SolveMove2"}, SolveMove3AndGetPortalKey{"SolveMove3AndGetPortalKey"},
            SolveLaser6{"SolveLaser6"}, SolveLaser7{"SolveLaser7"}, SolveLaser8{"SolveLaser8"},
            SolveLaser9{"SolveLaser9"}, UsePortalKey{"UsePortalKey"};
    };
    static constexpr std::string_view quests[] = {Quest::SolveLaser1,
                                                  Quest::SolveLaser2,
                                                  Quest::SolveLaser3AndGetKey,
                                                  Quest::UseKeyAndMeltIce,
                                                  Quest::OpenLaserDoor,
                                                  Quest::SolveLaser3DLeft,
                                                  Quest::SolveLaser3DRight,
                                                  Quest::OpenLaserBridge,
                                                  Quest::SolveMove1,
                                                  Quest::SolveMove2,
                                                  Quest::SolveMove3AndGetPortalKey,
                                                  Quest::SolveLaser6,
                                                  Quest::SolveLaser7,
                                                  Quest::SolveLaser8,
                                                  Quest::SolveLaser9,
                                                  Quest::UsePortalKey};

    static inline const ItemTable itemKinds{
        {Items::Key1, "Key1", {0, 0, 0, -73.3f, -109.7f, 101.3f, 21}, item_Key1},
        {Items::Key, "Key", {0, 0, 0, -20.366f, 134.627f, 42.53f, 18}, item_portalKey},
    };

    /// The ways that always lead to the same view.
    static inline const Zooms zooms{
        {startLeftZoom, leftVia1, {camMainVia}, 1},
        {startRightZoomUp, rightFrozenStairs, {rightVia2}, 2},
        {startForwardZoom, middleVia1, {}, 1.2f},
        {startLeftUpZoom, camDoor1, {leftVia2}, 2.1f},
        {startRightZoom, rightVia1, {camRightVia}, 1},
        {startMiddleZoom, middleVia3, {bridgeVia}, 2.4f},
        {firstPlatformLeftZoom, camTempleFront, {camPlatform2Via0, camPlatform2Via1}, 2},
        {firstPlatformRightZoom, camLaser1, {camPlatformLaserVia, camPlatformLaserVia2}, 2},
        {templeInZoom, camTempleInside, {}, 1},
        {templeInLeftZoom, camTemplePuzzle1, {}, 1},
        {templeInRightZoom, camTemple1Action1, {}, 1},
        {templeInItemZoom, camTempleItem, {}, 1},
        {column1Zoom, camLaser1Column, {}, 2.1f},
        {column1MoveForwardZoom, camLaserBetwenColumns, {}, 2.1f},
        {columnBetwenZoom, camLaserBetwenColumns, {}, 2.1f},
        {column2Zoom, camLaser2Column, {}, 2.1f},
        {temple2Zoom, camTemple2Door, {}, 2.1f},
        {column3DCloseZoom, cam3DMain, {}, 2.1f},
        {column3DLeftZoom, camColumnLeft, {}, 2.1f},
        {column3DRightZoom, camColumnRight, {}, 2.1f},
        {temple2LeftZoom, camEasy1, {}, 1},
        {temple2RightZoom, camEasy2, {}, 1},
        {temple2PortalKeyZoom, camPortalKey, {}, 1},
        {firstPlatformZoom, camPlatform1, {}, 1},
    };

    // The laser boards. Every grid is [x][y]: x the row from the top, y the column from the left.

    struct Mirror {
        int x, y;
        int sides;
    };
    struct LaserBoardPlan {
        int number;
        Grid<int> marks;
        /// The number of each cell's tap target, 0 where pieces cannot go.
        Grid<int> areas;
        std::vector<Mirror> mirrors;
        LaserReflectionPuzzle::ShooterElement start, end;
        bool usable;
        /// Its areas stop short of the last row of the frame.
        int areaRows;
    };
    static const std::array<LaserBoardPlan, 9> laserBoards;

    /// The names of a board's parts: its mirrors, the targets of its cells and the marks of their places.
    static std::string mirrorName(int board, int piece);
    static std::string areaName(int board, int area);
    /// Inside the frame a board's marks are counted in reading order; round the frame, clockwise from the top left.
    static std::string markerName(int board, int x, int y);
    static Element* bound(std::string_view name);
    static LaserReflectionPuzzle& laser(int board);
    /// The ice that hides a board's frozen mirror; none for a board without one.
    static const ElementList* iceOf(int board);

    // The marker boards of the second temple: grids [x][y], x the column and y the row.

    struct DragBoardPlan {
        int number;
        Grid<int> layout;
        Grid<const char*> anchors;
        std::vector<DragMovePuzzle::DragActivation> activations;
        Element*& slider;
        int startX, startY;
        float dragSpeed;
    };
    /// Built at each start, for they name the elements of that start.
    static std::array<DragBoardPlan, 3> dragBoards();
    static DragMovePuzzle& drag(int board);

    /// The right laser's turn that aims it at each of its marks, and the left laser's. Values of the lever.
    static constexpr float RightAtStairs = 0.2f, RightAtColumn = 0.5f, RightAtTree = 0.8f;
    static constexpr float LeftAtTree = 0.25f, LeftAtBridge = 0.75f;
    /// The setters' windows: the values between which each column lights the next.
    static constexpr float Setter1Above = 0.66f, Setter1Below = 0.13f;
    static constexpr float Setter2From = 0.42f, Setter2To = 0.87f;
    static constexpr float Setter3From = 0.16f, Setter3To = 0.6f;
    /// The turn of the last setter that opens the laser door, and the stops at which each setter throws its beam.
    static constexpr float DoorSetting = 0.25f;
    static constexpr std::array<float, 3> setterAims{0.75f, 0.5f, DoorSetting};
    /// Gains of the finger on the temple door, the levers and the setters.
    static constexpr float DoorGain = 0.6f, DoorOpensAbove = 0.6f, LeverGain = -0.6f, SetterGain = 0.2f;
    /// How long the beams must rest on what they melt or charge.
    static constexpr float StairsMelt = 0.9f, TreeBursts = 0.7f, ReceiverCharged = 0.9f;
    static constexpr float TreeShrink = 55, TreeScale = 100, SecretOpensAbove = 0.1f;

    static inline std::optional<LaserReflectionPuzzle> laserPuzzle1, laserPuzzle2, laserPuzzle3, laserPuzzle4,
        laserPuzzle5, laserPuzzle6, laserPuzzle7, laserPuzzle8, laserPuzzle9;
    static inline std::optional<DragMovePuzzle> dragPuzzle1, dragPuzzle2, dragPuzzle3;
    /// What the boards change in place.
    static inline std::array<LaserReflectionPuzzle::Pieces, 9> laserPieces;
    static inline std::array<Grid<int>, 3> dragLayouts;

    static inline Ref<ParticleSystem> pParticlesSnowDrop, pShockWave;
    static inline Hotspots hotspot4;
    static inline bool cameraRotateAnimationShown = false;
    static inline float dEnableBackButton = 0;
    static inline float dStampDoor1 = -1, dLastBridge = -1, dRemoveSlipCamera = -1;
    static inline float iceStairsHitAmount = 0, secretTreeHitAmount = 0;
    static inline bool lasersTurnedOnAtStart = false, lasersWereOnForOneFrame = false;
    static inline bool portalGateUsable = false;
    static inline bool questSolvedLaser4 = false, questSolvedLaser6 = false, questSolvedLaser7 = false,
                       questSolvedLaser8 = false;
    /// A restored level shows no beam on a board whose beam was taken away once its work was done.
    static inline bool clearSpentBeams = false;

    static void init();
    /// What play changes, as the level starts.
    static void initState();
    static void initLaserPuzzles();
    static void initDragPuzzles();
    static void onEveryEvent(InteractionEventType type);
    static void onDrag(InteractionEventType type);
    static void onTap();
    static void onUpdate();
    static void fields(SaveBlock& block);

    /// The secret has burst the tree far enough for the way to the page.
    static bool secretOpen() { return explode1->current > SecretOpensAbove; }

private:
    static void initSounds();
    static void followConditionalWays();
    static void useKeys();
    static void burstTheTree();
    static void showFirstFrameBeams();
    static void dropPicksElsewhere();
    static void runTempleBoards();
    static void meltTheStairs();
    static void runColumnBeams();
    static void runColumnBoards();
    static void chargeTheBridge();
    static void runRotatingColumn();
    static void runMarkerBoards();
};

} // namespace tolvane
