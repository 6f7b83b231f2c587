#pragma once

#include "engine/render/ParticleSystem.h"
#include "levels/common/Elements.h"
#include "levels/common/PortalEnding.h"
#include "levels/episode1/6/LevelBase6.h"

#include <array>

namespace tolvane {

class SaveBlock;

/// The weighing yard: four machines of a lever and three switches each read out a number on their dials, and the
/// numbers open the yard's doors. A block slides from the second machine, a door of four spinners opens the court, a
/// cover gives up the first machine's missing switch, a stamper presses a lens, two clamps open the right tower, whose
/// conduit lets a laser shine across to the left tower, and the lens there sends it down onto the key's compartment.
class Level6 : public LevelBase6 {
public:
    enum class Items { Key, Block2x, LensMaterial, Lens };

    struct Quest {
        static constexpr QuestName OpenFlap{"OpenFlap"}, OpenSecondMachine{"OpenSecondMachine"},
            OpenRotations{"OpenRotations"}, SolveRotations{"SolveRotations"}, GetMachinePart{"GetMachinePart"},
            OpenStamper{"OpenStamper"}, GetLens{"GetLens"}, StampLens{"StampLens"}, OpenRightDoor{"OpenRightDoor"},
            EnableLaser{"EnableLaser"}, SetLaserHeight{"SetLaserHeight"}, OpenLeftDoor{"OpenLeftDoor"},
            SetLens{"SetLens"}, OpenKeyContainer{"OpenKeyContainer"}, GetKey{"GetKey"}, PlaceKey{"PlaceKey"};
    };
    static constexpr std::string_view quests[] = {
        Quest::OpenFlap,       Quest::OpenSecondMachine, Quest::OpenRotations,  Quest::SolveRotations,
        Quest::GetMachinePart, Quest::OpenStamper,       Quest::GetLens,        Quest::StampLens,
        Quest::OpenRightDoor,  Quest::EnableLaser,       Quest::SetLaserHeight, Quest::OpenLeftDoor,
        Quest::SetLens,        Quest::OpenKeyContainer,  Quest::GetKey,         Quest::PlaceKey};

    static inline const ItemTable itemKinds{
        {Items::Key, "Key", {0, 0, 0, 165.1f, 127.2f, 42.8f, 25}, item_chestKeyFloor},
        {Items::Block2x,
         "Block2x",
         {0.20882f, 0.66764f, -0.39594f, -155.678f, 142.2f, 39.75999f, 40.83676f},
         item_weightPickup},
        {Items::LensMaterial,
         "LensMaterial",
         {-0.05f, 0.17f, -0.39f, -37.032f, 173.572f, 123.643f, 7.713497f},
         item_lensMaterialPickup},
        {Items::Lens, "Lens", {0, -0.07f, 0.06f, -33.765f, 310.96f, -382.405f, 19.24f}, item_lensPickup},
    };

    /// Every way is walked at the pace of one unit of its length a second.
    static inline const Zooms zooms{
        {machine1Zoom, camMachine1, {}, 1},
        {machine2Zoom, camMachine2, {}, 1},
        {machine3Zoom, camMachine3, {}, 1},
        {machine4Zoom, camMachine4, {}, 1},
        {frontDoorZoom, camFrontDoor, {}, 1},
        {leftTowerDoorZoom, camLeftTowerDoor, {}, 1},
        {rightTowerDoorZoom, camRightTowerDoor, {}, 1},
        {bottomLeftTower, camLeftTowerInside, {}, 1},
        {climbLeftTower, camLeftTowerTop, {}, 1},
        {insideZoom, camInside, {}, 1},
        {bottomRightTower, camRightTowerInside, {}, 1},
        {climbRightTower, camRightTowerTop, {}, 1},
        {chestZoom, camTreasure, {}, 1},
        {insideLeftZoom, camInsideLeft, {}, 1},
        {insideRightZoom, camInsideRight, {}, 1},
        {leftMachineHintZoom, camLeftMachineHint, {}, 1},
        {conduitZoom, camRightTowerTopConduit, {}, 1},
    };

    static constexpr int MachineCount = 4;
    /// What the four machines must read for something to open; `Any` where a machine does not count.
    static constexpr int Any = -1;
    using Reading = std::array<int, MachineCount>;
    static constexpr Reading hintFlapOpensAt{Any, Any, 3, Any};
    static constexpr Reading slotsOpenAt{Any, 1, 1, Any};
    static constexpr Reading coverOpensAt{Any, Any, 3, 2};
    static constexpr Reading stamperOpensAt{2, 2, Any, Any};
    static constexpr Reading noteFlapOpensAt{3, 3, 3, 3};
    static bool reads(const Reading& values, const Reading& wanted);

    /// Switch k of a machine counts only with the lever on its stop, and then gives its number; a later switch wins.
    static constexpr std::array<float, 3> switchLeverStops{1, 0.5f, 0};
    static constexpr std::array<int, 3> switchValues{3, 2, 1};
    static constexpr float LeverNear = 0.2f;

    /// The spinners of the front door, and the stop of eight on which each starts; all must come to rest on one.
    static constexpr int SpinnerStops = 8, SpinnerOpenStop = 2;
    static constexpr std::array<int, 4> spinnerStartStops{0, 2, 4, 6};

    /// The conduit's four sliders, in the order of `elementList`: where they start and where they let the light by.
    static constexpr std::array<float, 4> conduitStart{0.77f, 0.9f, 0.2f, 0.05f};
    static constexpr std::array<float, 4> conduitTargets{0, 0.5891f, 0.5891f, 0.384f};
    static constexpr float ConduitTolerance = 0.03f;

    /// The heights of the laser's pyramid at which its beam meets the lens on the left tower.
    static constexpr float LaserHeightLow = 0.61f, LaserHeightHigh = 0.74f;
    /// Where the left tower's viewer and its head stand when the beam meets the lens and the lens sends it onto the
    /// target. The scene is built round them: at the start neither does.
    static constexpr float LeftViewerAim = 0.3f, LeftTopAim = 0.05f;
    static constexpr float LeftTopStart = 0.88f;

    static inline PortalEnding portalEnding;
    static void init();
    static void processEvent(InteractionEventType type);
    static void fields(SaveBlock& block);

    /// Drives one machine, `l1`, `r1`, `r2`, `r3` and `weight`, for one event, and returns what it reads.
    static int handleNewMachine(const std::array<Element*, 5>& machine, InteractionEventType type);

    static inline std::array<Element*, 5> mn1, mn2, mn3, mn4;
    static inline std::array<Element*, 4> doorSpinners;
    /// On the level's clock, so that what they open stays open across a restart; negative while idle.
    static inline float openLaserTimestamp = -1, rightDoorTimestamp = -1, buttonTimestamp = -1, smashTimestamp = -1,
                        openButtonTimestamp = -1;
    static inline bool solvedSetLaserHeight = false, solvedOpenLeftDoor = false;

private:
    static void initSounds();
    static void initPortal();

    static void onDrag(InteractionEventType type, Vec2 difference);
    static void turnSpinners(InteractionEventType type, Vec2 difference);
    static void setConduit(InteractionEventType type, Vec2 difference);
    static void openLeftTower(InteractionEventType type, Vec2 difference);

    static void onTap();
    static void placeTheKey();
    static void useItems();

    static void onUpdate(const Reading& values);
    static void snapClamps();
    static void openByMachines(const Reading& values);
    static void raiseLaser();
    static void runStamper();
    static void runTimers();
    static void shineLaser();
    static void lightDoorHints(const Reading& values);
    static void snapSpinners();

    static inline Hotspots doorSpinnerHotspots, lHotspots, rHotspots, sliderHotspots;
    static inline Ref<ParticleSystem> pParticlesSand, pParticlesSand1;
};

} // namespace tolvane
