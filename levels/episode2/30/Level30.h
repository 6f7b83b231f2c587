#pragma once

#include "engine/render/ParticleSystem.h"
#include "levels/common/Elements.h"
#include "levels/common/PortalEnding.h"
#include "levels/episode2/30/LevelBase30.h"

#include <array>

namespace tolvane {

class SaveBlock;

/// The stone circles deep in the forest: three rings set in the ground round one hub, each turned by a stone handle
/// placed on the hub. Two rings carry columns that a lever raises where a ring stands at its sixth stop; set so, the
/// rings and columns open a climb into the right temple, a door over the portal key, and covers over the climb to the
/// portal door. Three beam gates guard the handles and the door: an indicator walks over their stations, switching off
/// one beam at a time, and a finger held on a station's button while its beam is off raises that station's stone.
class Level30 : public LevelBase30 {
public:
    /// The first three are the rings' handles, in the order of their rings.
    enum class Items { Circle1, Circle2, Circle3, PortalKey };

    struct Quest {
        static constexpr QuestName GetHandle1{"GetHandle1"}, PlaceHandle1{"PlaceHandle1"}, GetHandle2{"GetHandle2"},
            PlaceHandle2{"PlaceHandle2"}, RaiseStatue2{"RaiseStatue2"}, GetHandle3{"GetHandle3"},
            PlaceHandle3{"PlaceHandle3"}, RaiseStatue3{"RaiseStatue3"}, GetPortalKey{"GetPortalKey"},
            SolvePortalDoorPuzzle{"SolvePortalDoorPuzzle"}, UsePortalKey{"UsePortalKey"};
    };
    static constexpr std::string_view quests[] = {
        Quest::GetHandle1,  Quest::PlaceHandle1, Quest::GetHandle2,   Quest::PlaceHandle2, Quest::RaiseStatue2,
        Quest::GetHandle3,  Quest::PlaceHandle3, Quest::RaiseStatue3, Quest::GetPortalKey, Quest::SolvePortalDoorPuzzle,
        Quest::UsePortalKey};

    static inline const ItemTable itemKinds{
        {Items::Circle1, "Circle1", {0, 0, 0, -61.5f, -156, -139, 14}, item_rotatingHandle1},
        {Items::Circle2, "Circle2", {0, 0, 0, -125.89f, 10.4f, 0, 22}, item_rotatingHandle2},
        {Items::Circle3, "Circle3", {0, 0, 0, -56.7f, -170, 1.2f, 30}, item_rotatingHandle3},
        {Items::PortalKey, "PortalKey", {0, 0, 0, -1.936f, -17.655f, -75.703f, 17.6f}, item_portalKey},
    };

    /// The ways that are always walked alike. The lever's way, and the two climbs, depend on where they start.
    static inline const Zooms zooms{
        {startZoom, camCenter, {}, 1},
        {backStartZoom, camMain, {}, 1},
        {handleZoom, camLever, {}, 1},
        {portalPieceZoom, camPortalPiece, {camPortalPieceVia}, 1},
        {templeLeftZoom, camInsideLeft, {}, 1},
        {rotatorZoom, camCenter, {camBackMidVia1, camBackMidVia2}, 0.5f},
        {templeHintZoom, camHint1, {}, 1},
        {templeLeft1Zoom, cam1Puzzle1, {}, 1},
        {templeLeft2Zoom, cam2Puzzle1, {}, 1},
        {templeLeft3Zoom, cam3Puzzle1, {}, 1},
        {templeLeft4Zoom, cam4Puzzle1, {}, 1},
        {templeLeft5Zoom, cam5Puzzle1, {}, 1},
        {templeLeft6Zoom, cam6Puzzle1, {}, 1},
        {templeRightItemZoom, camItemRightTemple, {}, 1},
        {templeRight1Zoom, cam1Puzzle2, {}, 1},
        {templeRight3Zoom, cam3Puzzle2, {}, 1},
        {templeRight4Zoom, cam4Puzzle2, {}, 1},
        {templeRight6Zoom, cam6Puzzle2, {}, 1},
        {portalDoorZoom, camPortal, {}, 1},
        {portalPuzzle1Zoom, camPortalPuzzle1, {}, 1},
        {portalPuzzle2Zoom, camPortalPuzzle2, {}, 1},
        {portalPuzzle3Zoom, camPortalPuzzle3, {}, 1},
        {portalPuzzle4Zoom, camPortalPuzzle4, {}, 1},
        {portalPuzzle5Zoom, camPortalPuzzle5, {}, 1},
        {portalPuzzle6Zoom, camPortalPuzzle6, {}, 1},
    };
    /// The two climbs from the first ring's column, laid out by the scene: into the right temple, and up to the portal
    /// door.
    static inline const Zoom climbToRightTemple{
        climbColumnsZoom, caminsideRight, {camClimb0, camClimb1, camClimb2, camClimb3}, 0.6f};
    static inline const Zoom climbToPortalDoor{
        climbColumnsZoom,
        camCenterDoor,
        {camPortalClimb0, camPortalClimb1, camPortalClimb2, camPortalClimb3, camPortalClimb4},
        0.5f};

    /// Where the rings must stand, in eighths of a turn, ring 1 first. The lever raises a ring's column at its stop.
    static constexpr int ColumnStop = 5;
    static constexpr std::array<int, 2> RightTempleStops{4, 4};
    static constexpr std::array<int, 3> KeyDoorStops{1, 1, 1}, PortalClimbStops{2, 2, 2};
    /// Where the second and third rings start.
    static constexpr float SecondCircleStart = 0.125f, ThirdCircleStart = 0.875f;
    /// Rates in turns a second: the hand of the left temple's clock, and the two arrows of the right temple.
    static constexpr float ClockRate = 0.025f, ArrowRate = 0.03f;
    /// The number of the station that each position of a gate's indicator switches off, the indicator's first
    /// position first: the clock hand's six, each hint arrow's four, and the portal door pointer's six.
    static constexpr std::array<int, 6> LeftTempleStations{6, 3, 5, 2, 1, 4}, PortalDoorStations{3, 5, 6, 4, 2, 1};
    static constexpr std::array<int, 4> RightTempleLeftStations{11, 7, 1, 5}, RightTempleRightStations{2, 6, 12, 8};
    /// The portal door's position at each stop of the sweeping pointer, sweeping out and back.
    static constexpr std::array<int, 6> SweepOut{0, 0, 2, 2, 2, 5}, SweepBack{1, 1, 3, 3, 4, 5};

    static inline Hotspots hotspots8, hotspots6, hotspots5, hotspots4;
    static inline ElementList puzzle1cameras, puzzle1areas, puzzle2cameras, puzzle2areas, portalPuzzleareas;
    /// Each gate's stations by the position of its indicator: beams, risers and buttons.
    static inline ElementList LeftTempleLasers, LeftTempleRisers, LeftTempleButtons;
    static inline ElementList RightTempleLasersLeft, RightTempleRisersLeft, RightTempleButtonsLeft;
    static inline ElementList RightTempleLasersRight, RightTempleRisersRight, RightTempleButtonsRight;
    static inline ElementList PortalDoorLasers, PortalDoorRisers, PortalDoorButtons;

    /// May the second ring turn forward and back, and the third.
    static inline std::array<bool, 4> canRotate{true, true, true, true};
    /// The sense in which the portal door's pointer sweeps.
    static inline bool direction = true;
    static inline Element *lastFrameLaserFirstHit = nullptr, *lastFrameLaserSecondHit = nullptr;
    /// Whether an arrow of the right temple was held in the last frame.
    static inline bool leftHintUsed = false, rightHintUsed = false;

    static inline PortalEnding portalEnding;
    static void init();
    static void onDrag(InteractionEventType type);
    static void onTap();
    static void onUpdate();
    static void fields(SaveBlock& block);

    /// The stop of a ring, of a hand or of an arrow, by the nearest of these stops.
    static int stopOf(const Element* element, const Hotspots& stops);
    /// Column raised: stamped, rising or risen. Settled: risen.
    static bool raised(const Element* column);
    static bool settled(const Element* column);
    /// The station of the portal door that the sweeping pointer selects.
    static int portalDoorStation();

    /// One step of a beam gate, in a general form: the station's beam is off, and its button held raises its riser.
    /// True when `numb` risers are up.
    static bool ClockPuzzle(const ElementList& lasers, const ElementList& buttons, const ElementList& risers,
                            int clockPosition, int numb);

private:
    static void initSounds();
    static void takeAndPlaceItems();
    static void followTheWays();
    static void climb();
    static void developerKeys();

    static void lightTheColumns();
    static void showTheClimb();
    static void BlockRotation(Element* rotator, Element* circle, int index1, int index2);
    static void RotateCircles(Element* handle, Element* circle);
    static void pullTheLever();
    static void openTheKeyDoor();
    static void openTheTopCovers();

    static void pressButtons();
    static void leftTempleGate();
    static void rightTempleGate();
    static void turnTheArrows();
    static void portalDoorGate();
    static void sweepThePointer();
    static void openTheThirdNote();

    static inline Ref<ParticleSystem> pParticlesSand1, pParticlesSand2, pParticlesSand3;
};

} // namespace tolvane
