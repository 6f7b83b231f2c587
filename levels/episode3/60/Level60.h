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
        static constexpr std::string_view SolveSlide1 = "SolveSlide1", SolveSlide2 = "SolveSlide2",
                                          OpenCartDoorAndSetCart = "OpenCartDoorAndSetCart",
                                          SolveRotation1 = "SolveRotation1", SolveRotation2 = "SolveRotation2",
                                          SolveRotation3AndGetPortalKey = "SolveRotation3AndGetPortalKey",
                                          RiseTrack1 = "RiseTrack1", OpenTempleGate = "OpenTempleGate",
                                          SolveSlide3 = "SolveSlide3", GetHandle = "GetHandle",
                                          RiseTrack2 = "RiseTrack2", UsePortalKey = "UsePortalKey";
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

    // The boards, [x][y] as the puzzles take them. The clues in the scene are drawn from these.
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
    /// 0 after a step forward, 1 after a step back; a new play of the level keeps the last one's.
    static inline int lastMove = -1;

    static void init();
    /// Everything that a start does once the scene is bound.
    static void setUp();
    static void processEvent(InteractionEventType type);
    static void fields(SaveBlock& block);

    // The cart ride

    /// The next target on `wps` from `currentWP`; it may move the cart onto another route's list.
    static int updateWp(int currentWP, const ElementList*& wps, bool forward);
    static bool canMoveForward();
    static bool canMoveBack();
    static void rotateTracks(const ElementList& handles, const ElementList& tracks);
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
