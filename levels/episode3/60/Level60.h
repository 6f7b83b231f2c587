#pragma once

#include "core/Zoom.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "levels/common/Elements.h"
#include "levels/episode3/60/LevelBase60.h"
#include "puzzles/JoinedRotationPuzzle.h"
#include "puzzles/SlidePuzzle.h"

#include <optional>
#include <string_view>

namespace tolvane {

class SaveBlock;

/// An old slate mine in the coast's cliffs. A cart on copper rails carries the player from gallery to gallery: two
/// boards of sliding blocks open its shed, turning track platforms choose between the main line and two branches, a
/// plank trestle gives way under it, two temples hold dial boards and a third board of blocks, two rising tracks are
/// cranked up by hand, and an elevator takes it up the shaft to the portal.
class Level60 : public LevelBase60 {
public:
    enum class Items { Handle, Key };
    /// Which list of waypoints the cart follows: the main line or one of its two branches.
    enum class Route { Standard, A, B };

    struct Quest {
        static constexpr QuestName SolveSlide1{"SolveSlide1"}, SolveSlide2{"SolveSlide2"},
            OpenCartDoorAndSetCart{"OpenCartDoorAndSetCart"}, SolveRotation1{"SolveRotation1"},
            SolveRotation2{"SolveRotation2"}, SolveRotation3AndGetPortalKey{"SolveRotation3AndGetPortalKey"},
            RiseTrack1{"RiseTrack1"}, OpenTempleGate{"OpenTempleGate"}, SolveSlide3{"SolveSlide3"},
            GetHandle{"GetHandle"}, RiseTrack2{"RiseTrack2"}, UsePortalKey{"UsePortalKey"};
    };
    static constexpr std::string_view quests[] = {
        Quest::SolveSlide1,    Quest::SolveSlide2,    Quest::OpenCartDoorAndSetCart,
        Quest::SolveRotation1, Quest::SolveRotation2, Quest::SolveRotation3AndGetPortalKey,
        Quest::RiseTrack1,     Quest::OpenTempleGate, Quest::SolveSlide3,
        Quest::GetHandle,      Quest::RiseTrack2,     Quest::UsePortalKey};
    static inline const ItemTable itemKinds{
        {Items::Handle, "Handle", {0, 0, 0, 143.2f, 20.3f, -31.8f, 15}, item_handle},
        {Items::Key, "Key", {0, 0, 0, 35.8f, -111.7f, -97.8f, 14}, portalKeyPickup},
    };

    /// The ways from view to view, in the order in which a tap is answered. Those that start in the cart are taken only
    /// where the cart stands near enough, and a few wait for a door or a rise.
    static inline const Zooms zooms{
        {firstRoomZoom, camCartLook, {}, 1},
        {puzzle1Zoom, camPuzzle1, {}, 1},
        {startBack1Zoom, camCartLook, {}, 1},
        {startBack2Zoom, camCartRight, {camCartLook}, 1},
        {startBack3Zoom, camCartLeft, {camCartLook}, 1},
        {puzzle2Zoom, camPuzzle2, {}, 1},
        {leftRotatorsTopZoom, camFirstRotators, {}, 1},
        {cartEnterZoom, camCart, {}, 1},
        {bigDoor1Zoom, camPuzzleDoor1, {}, 1},
        {firstPlatformZoom, camTopPlatformVia2, {camTopPlatformVia1}, 1},
        {firstRiserZoom, camRisingTrack1, {}, 1},
        {templeZoom, camTemple1, {}, 2},
        {templeZoomInside, camTemple1Inside, {}, 1},
        {temple1InsideLeftZoom, camTemplePuzzle1, {}, 1},
        {temple1InsideRightZoom, camRightTemple1, {}, 1},
        {temple1InsideMidZoom, camTemple1IItem, {}, 1},
        {temple2OutZoom, camTemple2Door, {}, 1},
        {temple2InZoom, camTemple2In, {}, 1},
        {temple2PuzzleZoom, camTemple2Puzzle, {}, 1},
        {temple2LaddersZoom, camPlatforms2, {camLaddersVia2, camPlatforms2Via1, camPlatforms2Via2}, 0.85f},
        {secondRiserZoom, camRisingTrack2, {}, 1},
        {bigGateOutZoom, camBigGate2, {}, 1},
        {bigGateInZoom, camBigGateInside, {camBigGateInsideVia}, 1},
        {elevatorZoom, camElevator, {camElevatorVia1}, 1},
        {beforePortZoom, camElevatorOut, {}, 1},
        {goPortZoom, camPortal, {camPortVia1, camPortVia2}, 1},
        {cartLeftZoom, camCartLeft, {}, 1},
        {cartRightZoom, camCartRight, {}, 1},
    };
    /// Whether a way is taken only from the cart, where it stands near enough.
    static bool startsInTheCart(const Element* zoom);
    /// Whether a way is open now, as far as its door or rise goes.
    static bool isOpen(const Element* zoom);

    /// Seconds for which the hint must be watched from the cart before the secret platform goes down.
    static constexpr int SECRET_LOOKING_TIME = 10;
    /// The cart has reached a waypoint within this, in world units.
    static constexpr float WaypointReach = 0.1f;
    /// The cart's speed along the rails, in units and in degrees a second.
    static constexpr float CartSpeed = 100;
    /// A stop can be reached from the cart when it lies closer than this.
    static constexpr float CartReach = 90;
    /// Turning tracks, and the stops where the cart waits for them, on the main line.
    static constexpr int StartTrackStop = 1, BranchAStop = 1, MainLineStop1 = 3, MainLineStop2 = 1, BranchBStop = 5;

    // The boards, [x][y] as the puzzles take them, by the fields of their parts. The scene lays them out and draws its
    // clues from these.
    using Fields = Grid<Element**>;
    struct PieceStart {
        Element** piece;
        int x, y;
    };
    static inline const Grid<int> Slide1Layout{
        {1, 2, 1, 2, 1}, {1, 2, 1, 2, 1}, {6, 6, 6, 6, 14}, {1, 1, 2, 1, 1}, {1, 1, 2, 1, 1}};
    static inline const Fields Slide1Anchors{
        {nullptr, &empPuzzle1_1, nullptr, &empPuzzle1_2, nullptr},
        {nullptr, &empPuzzle1_3, nullptr, &empPuzzle1_4, nullptr},
        {&empPuzzle1_5, &empPuzzle1_6, &empPuzzle1_7, &empPuzzle1_8, &empPuzzle1_9},
        {nullptr, nullptr, &empPuzzle1_10, nullptr, nullptr},
        {nullptr, nullptr, &empPuzzle1_11, nullptr, nullptr}};
    /// The slider first.
    static inline const std::vector<PieceStart> Slide1Pieces{
        {&puzzle1GoalMover, 2, 0}, {&puzzle1Mover1, 2, 1}, {&puzzle1Mover2, 2, 2}, {&puzzle1Mover3, 2, 3}};
    static inline const Grid<int> Slide2Layout{{1, 14}, {2, 6}, {2, 5}, {2, 6}, {1, 6}};
    static inline const Fields Slide2Anchors{{nullptr, &empPuzzle2_1},
                                             {&empPuzzle2_3, &empPuzzle2_2},
                                             {&empPuzzle2_4, &empPuzzle2_hole},
                                             {&empPuzzle2_5, &empPuzzle2_6},
                                             {nullptr, &empPuzzle2_7}};
    static inline const std::vector<PieceStart> Slide2Pieces{{&puzzle2GoalMover, 4, 1},
                                                             {&puzzle2Mover4, 3, 0},
                                                             {&puzzle2Mover3, 2, 0},
                                                             {&puzzle2Mover2, 1, 0},
                                                             {&puzzle2Mover1, 1, 1}};
    static inline const Grid<int> Slide3Layout{
        {6, 5, 21, 5, 14}, {2, 1, 17, 1, 2}, {2, 1, 33, 1, 2}, {2, 2, 17, 2, 2}, {1, 2, 18, 2, 1}};
    static inline const Fields Slide3Anchors{
        {&empPuzzle3_1, &empPuzzle3_5, &empPuzzle3_9, &empPuzzle3_11, &empPuzzle3_15},
        {&empPuzzle3_2, &empPuzzle3_6, nullptr, &empPuzzle3_12, &empPuzzle3_16},
        {&empPuzzle3_3, nullptr, nullptr, nullptr, &empPuzzle3_17},
        {&empPuzzle3_4, &empPuzzle3_7, nullptr, &empPuzzle3_13, &empPuzzle3_18},
        {nullptr, &empPuzzle3_8, &empPuzzle3_10, &empPuzzle3_14, nullptr}};
    static inline const std::vector<PieceStart> Slide3Pieces{
        {&puzzle3GoalMover, 0, 0}, {&puzzle3Mover1, 4, 1}, {&puzzle3Mover2, 4, 3}};
    /// Each dial board's dials row by row, and its buttons: one a column on top, the left and right of each row, and
    /// one a column below.
    static inline const Fields Rot1Dials{{&p1rot1, &p1rot2}, {&p1rot3, &p1rot4}},
        Rot1Buttons{{&p1bTop1, &p1bTop2}, {&p1bLeft1, &p1bRight1}, {&p1bLeft2, &p1bRight2}, {&p1bBot1, &p1bBot2}},
        Rot2Dials{{&p2rotLeft1, &p2rotRight1}, {&p2rotLeft2, &p2rotRight2}},
        Rot2Buttons{{&p2bTop1, &p2bTop2}, {&p2bLeft1, &p2bRight1}, {&p2bLeft2, &p2bRight2}, {&p2bBot1, &p2bBot2}},
        Rot3Dials{{&p3rotLeft1, &p3rotRight1}, {&p3rotRight2, &p3rotLeft2}, {&p3rotLeft3, &p3rotRight3}},
        Rot3Buttons{{&p3bTop1, &p3bTop2},
                    {&p3bLeft1, &p3bRight1},
                    {&p3bLeft2, &p3bRight2},
                    {&p3bLeft3, &p3bRight3},
                    {&p3bBot1, &p3bBot2}};
    /// The working copies of the layouts and pieces, which the boards hold on to.
    static inline Grid<int> slide1Layout, slide2Layout, slide3Layout;
    static inline std::vector<DragObject> slide1Pieces, slide2Pieces, slide3Pieces;
    /// The values at which each dial board opens, row by row.
    static inline const Grid<float> rot1Targets{{0.25f, 0.25f}, {0.75f, 0.75f}},
        rot2Targets{{0.75f, 0.25f}, {0.75f, 0.25f}}, rot3Targets{{0.5f, 0.25f}, {0.75f, 0.5f}, {0.5f, 0.25f}};
    using Turn = JoinedRotationPuzzle::RotationGrid;
    static inline const Grid<Turn> rot1Grid{{Turn::Normal, Turn::Normal}, {Turn::Normal, Turn::Normal}},
        rot2Grid{{Turn::Inverse, Turn::Normal}, {Turn::Normal, Turn::Inverse}},
        rot3Grid{{Turn::Inverse, Turn::Normal}, {Turn::Normal, Turn::Inverse}, {Turn::Inverse, Turn::Normal}};

    static inline Ref<SceneObject> portalEffect;
    static inline Ref<ParticleSystem> pParticlesSnowDrop;
    static inline Ref<Renderer> secretHintRenderer;
    static inline Hotspots hotspot3, hotspot6;
    static inline std::optional<SlidePuzzle> slide1, slide2, slide3;
    static inline std::optional<JoinedRotationPuzzle> rot1, rot2, rot3;
    static inline bool cartInitialMoved = false;
    static inline int currentCartWP = 0;
    static inline Route currentCartRoute = Route::Standard;
    static inline Quat camInsideCartPastFrameRot;
    static inline Vec3 camInsideCartPastFramePos;
    static inline ElementList docks;
    static inline bool slowDownForDock = false;
    static inline bool cameraRotateAnimationShown = false;
    static inline float dEnableBackButton = -1;
    static inline bool portalGateUsable = false;
    static inline int cartFallingState = 0;
    static inline float secretLookingAtHint = 0;
    static inline bool questCartSet = false;
    /// 0 after a step forward, 1 after a step back, -1 before the first step of a play.
    static inline int lastMove = -1;

    static void init();
    /// Everything that a start does once the scene is bound, but for taking the player to the first view.
    static void setUp();
    static void processEvent(InteractionEventType type);
    static void fields(SaveBlock& block);

    // The cart ride

    /// The next target on `wps` from `currentWP`; it may move the cart onto another route's list.
    static int updateWp(int currentWP, const ElementList*& wps, bool forward);
    static bool canMoveForward();
    static bool canMoveBack();
    static void rotateTracks(Elements handles, Elements tracks);
    static void moveFromCart(Element* zoomArea, Element* targetCamera, Element* viaCamera = nullptr);
    static const ElementList& routeList(Route route);
    /// The stop at which a turning track rests: 0 to 6, a full turn being 6.
    static int stopOf(const Element* track);

private:
    static void initSounds();
    static void initPuzzles();
    static void onDrag(InteractionEventType type);
    static void onTap();
    static void onUpdate(const Element* top);
    static void cameraFlight();
    static void puzzleResults();
    static void cameraLockAndSecret(const Element* top);
    static void keepCartOnTheSecretPlatform();
    static void cartStep(const Element* top);
    static void carryTheView(const Pose& before);
    static void riseTracks();
    static void developerKey();
    static void moveElevator();
};

} // namespace tolvane
