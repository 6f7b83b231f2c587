#pragma once

#include "engine/render/ParticleSystem.h"
#include "levels/common/Elements.h"
#include "levels/episode3/51/LevelBase51.h"
#include "puzzles/GridInputPuzzle.h"
#include "puzzles/RotatingSwapPuzzle.h"

#include <array>
#include <optional>

namespace tolvane {

class SaveBlock;

/// A thaw gorge of the frozen coast, where meltwater falls through copper sluices on either side. Two lasers on turning
/// mounts in the gorge walls freeze a fall in their cold beam and melt it in their hot one. Two small keypads at the
/// foot of the walls raise the ladders to the lasers; two gears, one under the ice of the first left fall and one on
/// the right laser, turn the winches that raise the bridge. Over it two slate keypads open the sluices of the back
/// falls, whose water fills the basin before the portal, and two dam wheels drain the sluice basins, the left one
/// freeing the left laser's turning lever. Two rooms of turning panels give the key of the right room and the portal's
/// key, and with both back falls frozen the way over the basin leads to the portal. The ice pick that the portal
/// frees climbs the frozen first fall to the third note.
class Level51 : public LevelBase51 {
public:
    enum class Items { GearLeft, GearRight, Key, Lever, PortalKey, PickPlaced };

    struct Quest {
        static constexpr QuestName SolveKeypadLeft{"SolveKeypadLeft"}, TakeGearLeft{"TakeGearLeft"},
            SolveKeypadRight{"SolveKeypadRight"}, TakeGearRight{"TakeGearRight"}, OpenBridge{"OpenBridge"},
            TakeHandle{"TakeHandle"}, SolveKeypadLeft2{"SolveKeypadLeft2"}, SolveKeypadRight2{"SolveKeypadRight2"},
            SolvePuzzle1{"SolvePuzzle1"}, TakeDoorKey{"TakeDoorKey"}, TakeKey{"TakeKey"}, UseKey{"UseKey"};
    };
    static constexpr std::string_view quests[] = {
        Quest::SolveKeypadLeft, Quest::TakeGearLeft, Quest::SolveKeypadRight, Quest::TakeGearRight,
        Quest::OpenBridge,      Quest::TakeHandle,   Quest::SolveKeypadLeft2, Quest::SolveKeypadRight2,
        Quest::SolvePuzzle1,    Quest::TakeDoorKey,  Quest::TakeKey,          Quest::UseKey};

    static inline const ItemTable itemKinds{
        {Items::GearLeft, "GearLeft", {0, 0, 0, -168.5f, -154.8f, -51, 7}, item_gearPickupLeft},
        {Items::GearRight, "GearRight", {0, 0, 0, -168.5f, -154.8f, -51, 9}, item_gearRightPickup},
        {Items::Key, "Key", {0, 0, 0, -57.5f, -123.1f, -62.2f, 18}, item_Key},
        {Items::Lever, "Lever", {0, 0, 0, 24.9f, -186.3f, -227.8f, 13}, item_LeverLeft},
        {Items::PortalKey, "PortalKey", {0, 0, 0, -25.495f, 100.191f, -160.275f, 17.5f}, item_Portalkey},
        {Items::PickPlaced, "PickPlaced", {0, 0, 0, -133.993f, 207.585f, 114.024f, 35.74088f}, item_pickPlaced},
    };

    /// The ways that always lead to the same view; the way over the bridge waits for it, and the climbs for the pick.
    static inline const Zooms zooms{
        {startLeftZoom, camBottomleft, {}, 2},
        {puzzle1LeftZoom, camPuzzle1Left, {}, 2},
        {laddersLeftZoom, camLeftLaser, {camLeftLadderVia1, camLeftLadderVia2}, 1.5f},
        {gearPickupZoom, camGearPickup, {}, 2},
        {startLeftMechZoom, camLeftMechaStart, {}, 2},
        {startRightMechZoom, camRightMechaStart, {}, 2},
        {startRightZoom, camBottomRight, {}, 2},
        {puzle1RightZoom, camPuzzle1Right, {}, 2},
        {laddersRightZoom, camRightLaser, {camRightLadderVia1, camRightLadderVia2}, 1.5f},
        {afterBridgeForwardZoom, camOverBridge2, {}, 2},
        {afterBridgeLeftZoom, camOverLeftChoose, {}, 2},
        {afterBridgeRightZoom, camOverRightChoose, {}, 2},
        {leftButtonsZoom, camPrijepis1, {}, 2},
        {rightButtonsZoom, camPrijepis2, {}, 2},
        {rightRotatorZoom, camRightWheel, {}, 2},
        {rightHintBoxZoom, camRightHint, {}, 2},
        {leftHintBoxZoom, camLeftHint, {}, 2},
        {leftRotatorZoom, camLeftWheel, {}, 2},
        {portalZoom, camPortal, {camPortalVia}, 2},
        {portalRightZoom, camRightDoor, {}, 2},
        {portalLeftZoom, camLeftDoor, {}, 2},
        {insideRightZoom, camRotator3, {}, 2},
        {insideLeftZoom, camLeftInside, {}, 2},
        {insideLeftLeftZoom, camLeftRotator, {}, 2},
        {insideLeftMidZoom, camKey, {}, 2},
        {topGoZoom, camNote3, {}, 2},
        {insideLeftRightZoom, camRightRotator, {}, 2},
    };

    /// A frozen first fall, climbed with the ice pick in hand, in two pitches.
    static inline const Zooms climbs{
        {climbPickZoom, camClimb1, {}, 2},
        {climbPick2Zoom, camClimb2, {camClimbVia}, 1.5f},
    };

    /// A fall of meltwater that a cold beam freezes and a hot one melts. The ice grows piece by piece while it freezes,
    /// and the water's noise dies with it.
    class Waterfall {
    public:
        enum class WaterfallState { Liquid, Freezing, Frozen, Melting };
        static constexpr float stateChangeTime = 0.6f;

        Waterfall(ElementList iceElements, std::vector<Ref<ParticleSystem>> waterfall, Element* waterSoundSource,
                  bool startsWithWaterOn, bool startsFrozen);

        void TurnOn();
        void TurnOff();
        bool Freeze();
        bool Melt();
        bool IsOn() const { return waterOn; }
        bool IsFrozen() const { return state == WaterfallState::Frozen || state == WaterfallState::Melting; }
        void Process(InteractionEventType type);
        void fields(SaveBlock& block);

        std::vector<Ref<ParticleSystem>> waterfall;
        float stateChangeTimer = 0;
        WaterfallState state = WaterfallState::Liquid;
        ElementList iceElements;
        Element* waterSoundSource = nullptr;
        bool waterOn = false;

    private:
        /// The falling water runs while the sluice is open and the fall is not ice.
        void showTheWater();
        void setVolume(float share) const;
    };

    /// One of the places a laser's head can point at: while the head's value lies strictly inside (from, to), the beam
    /// meets it. `timer` is the entry of `laserTimeOnWaterfall` that counts the beam's time on it.
    struct Target {
        float from, to;
        int timer;
    };
    /// The left head, from its first fall round to the ice over the second note.
    static constexpr Target LeftL1{0.9f, 2, 0}, LeftL2{0.47f, 0.57f, 1}, LeftL3{0.17f, 0.25f, 2},
        LeftNote2{-1, 0.01f, 2};
    static constexpr Target RightR1{0.9f, 2, 3}, RightR2{0.33f, 0.44f, 4}, RightR3{-1, 0.05f, 5};
    static constexpr float TIME_NEEDED_TO_ACTIVATE = 0.5f;
    /// A hot/cold lever below this burns, above `ColdAbove` freezes, and between them is off.
    static constexpr float HotBelow = 0.1f, ColdAbove = 0.9f;
    /// Where the right laser rests as the level starts: turned off, between its middle and its first fall.
    static constexpr float RightLaserStart = 0.7f, RightHotColdStart = 0.5f;
    /// A wheel turned past this locks; a dam wheel opens its dam; the left door, lifted past it, opens the room.
    static constexpr float WheelLocksAt = 0.8f, DamOpensAt = 0.8f, DoorOpensAt = 0.8f;
    /// The bridge can be crossed above this.
    static constexpr float BridgeUpAbove = 0.9f;
    /// A full circle of the finger turns a wheel by this much; the left door rises by this much of the finger's way up.
    static constexpr float WheelGain = -1.25f, DoorGain = 0.4f;
    /// The hot/cold levers follow the finger up and down by this much, and the turning levers sideways by one.
    static constexpr float HotColdGain = 2, TurnGain = -1;

    /// Button patterns of the keypads, [row][column], 1 pressed; each keypad also takes the exact negative.
    static inline const GridInputPuzzle::Pattern KeypadLeft2{{1, 1, 1}, {0, 0, 0}, {1, 0, 1},
                                                             {1, 0, 1}, {0, 0, 0}, {1, 1, 1}};
    static inline const GridInputPuzzle::Pattern KeypadRight2{{0, 0, 0}, {0, 1, 0}, {1, 0, 1},
                                                              {1, 0, 1}, {0, 1, 0}, {0, 0, 0}};
    static inline const GridInputPuzzle::Pattern KeypadLeft{{0, 1, 0}, {0, 1, 0}};
    static inline const GridInputPuzzle::Pattern KeypadRight{{1, 1, 0}, {1, 0, 1}};
    static GridInputPuzzle::Pattern inverse(const GridInputPuzzle::Pattern& pattern);

    /// The panel boards, [row][column], and the cells ({column, row}) on which their marked panels must stand.
    static inline ElementGrid panels1, panels2, panels3;
    static inline const std::vector<Cell> Solution1{{2, 0}, {1, 1}}, Solution2{{2, 0}, {1, 1}, {2, 1}},
        Solution3{{2, 1}, {1, 2}, {2, 2}, {3, 3}};
    /// The ringed panels of each board, which must come to stand on those cells.
    using Panels = std::vector<Element**>;
    static inline const Panels SolutionPanels1{&rotator1_7, &rotator1_9},
        SolutionPanels2{&rotator2_2, &rotator2_8, &rotator2_9},
        SolutionPanels3{&rotator3_3, &rotator3_6, &rotator3_8, &rotator3_13};
    static ElementList elementsOf(const Panels& panels);

    static inline Ref<SceneObject> portalEffect;
    /// The opening flight has been asked for; a restore does not fly again.
    static inline bool startCamWasTriggered = false;
    static inline std::optional<RotatingSwapPuzzle> rotatingSwap1, rotatingSwap2, rotatingSwap3;
    static inline std::optional<GridInputPuzzle> gridInputPuzzle1, gridInputPuzzle2, gridInputPuzzle3, gridInputPuzzle4;
    static inline std::optional<Waterfall> waterfallL1, waterfallL2, waterfallL3, waterfallR1, waterfallR2, waterfallR3;
    /// Where the basin's water before the portal rises to: a half for each back fall that runs.
    static inline float portalWaterHeight = 0;
    static inline std::array<float, 6> laserTimeOnWaterfall{};
    static inline bool L3ActionCameraFreezeShown = false, R3ActionCameraFreezeShown = false;
    static inline const Hotspots hotspot3 = regularHotspots(2);

    static void init();
    /// All that the start sets up once the scene is bound.
    static void build();
    static void onEveryEvent(InteractionEventType type);
    static void onTap();
    static void onDrag(InteractionEventType type);
    static void onUpdate();
    static void fields(SaveBlock& block);

    /// The six falls in the order of their laser timers.
    static std::array<Waterfall*, 6> waterfalls();

private:
    static void initSounds();
    static void initMovement();
    static void useItems();
    static void climb();
    static void turnWheel(Element* wheel, Element* gearPlaced, Element* gearExist, const Element* otherWheel);
    static void turnGearWithWheel(InteractionEventType type, Element* wheel, Element* gearPlaced, Element* gearExist);
    static void turnDam(InteractionEventType type, Element* wheel, Element* dam);
    static void raiseTheBridge();
    static void showBeams(Element* hotCold, Element* hot, Element* cold);
    static void aimLasers();
    /// The beam's time on one target, and whether it has burnt (-1) or frozen (+1) it long enough; 0 when neither.
    static int laserOn(const Target& target, float head, const Element* hotCold);
    static void showStartIce();
    static void showDamWater();
    static void fillThePortalBasin();
};

} // namespace tolvane
