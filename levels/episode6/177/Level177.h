#pragma once

#include "levels/common/PortalEnding.h"
#include "levels/episode6/177/LevelBase177.h"

namespace tolvane {

class SaveBlock;

/// A mine on three floors. Laser panels give up the lift's keys, a cannon cuts crystals from the rock, a machine turns
/// them into batteries, and the batteries drive the excavator that clears the bridge to the portal.
class Level177 : public LevelBase177 {
public:
    enum class Items { PortalKey, Key0, Key1, Crystal0, Crystal1, Crystal2, Battery };

    struct Quest {
        static constexpr QuestName SolvePuzzleI0_GetPortalKey{"SolvePuzzleI0-GetPortalKey"},
            SolvePuzzleI1{"SolvePuzzleI1"}, SolvePuzzleA1_GetKey0{"SolvePuzzleA1-GetKey0"},
            PlaceKey0_GoToMiddleFloor{"PlaceKey0-GoToMiddleFloor"}, SolvePuzzleA2_GetKey1{"SolvePuzzleA2-GetKey1"},
            SolveLaserCutterPuzzle_GetCrystals{"SolveLaserCutterPuzzle-GetCrystals"},
            SolveBigPuzzle_GetBatteries{"SolveBigPuzzle-GetBatteries"},
            PlaceKey1_GoToBottomFloor{"PlaceKey1-GoToBottomFloor"}, SolvePuzzleA3{"SolvePuzzleA3"},
            PlaceBatteries_StartDrilling{"PlaceBatteries-StartDrilling"}, PlacePortalKey{"PlacePortalKey"};
    };
    static constexpr std::string_view quests[] = {Quest::SolvePuzzleI0_GetPortalKey,
                                                  Quest::SolvePuzzleI1,
                                                  Quest::SolvePuzzleA1_GetKey0,
                                                  Quest::PlaceKey0_GoToMiddleFloor,
                                                  Quest::SolvePuzzleA2_GetKey1,
                                                  Quest::SolveLaserCutterPuzzle_GetCrystals,
                                                  Quest::SolveBigPuzzle_GetBatteries,
                                                  Quest::PlaceKey1_GoToBottomFloor,
                                                  Quest::SolvePuzzleA3,
                                                  Quest::PlaceBatteries_StartDrilling,
                                                  Quest::PlacePortalKey};
    static inline const ItemTransformOffset liftKeyPose = keyPose(22), crystalPose{0, 0, 0, -26, -176, -146, 10},
                                            batteryPose{0, 0, 0, -18, 201, -146, 20};

    /// The orders in which the panels' lasers must meet their switches.
    /// A container bolt's value for each pointer unit of the drag.
    static constexpr float BoltDrag = 1;
    static constexpr int A1Order[] = {0, 1, 2}, A2Order[] = {0, 2, 1, 0}, A3Order[] = {0, 2, 1, 3, 1, 2, 0};

    /// A light of the control desk comes on when the lever has rested so long on its stop.
    struct DeskLight {
        int stop;
        int seconds;
    };
    static constexpr DeskLight deskLights[] = {{1, 1}, {1, 2}, {2, 1}, {2, 2}, {2, 3}};

    /// The bases that a key visits for the third note, while the other key stays on the first.
    static constexpr int note3Bases[] = {1, 2, 1};
    static constexpr int SecretKnocks = 5;
    static constexpr int BatteryCount = 3;
    /// How far the halves of a battery move when a crystal is put in for them.
    static constexpr float ChargedValue = 0.4f;
    /// The excavator has reached the rubble at this value, and backs away from there when it is done.
    static constexpr float DrillingValue = 0.14f;

    static inline const ItemTable itemKinds{
        {Items::PortalKey, "PortalKey", keyPose(), PortalKeyPickup},
        {Items::Key0, "Key0", liftKeyPose, keyPickup0},
        {Items::Key1, "Key1", liftKeyPose, keyPickup1},
        {Items::Crystal0, "Crystal0", crystalPose, ATMCrystal0Pickup},
        {Items::Crystal1, "Crystal1", crystalPose, ATMCrystal1Pickup},
        {Items::Crystal2, "Crystal2", crystalPose, ATMCrystal2Pickup},
        {Items::Battery, "Battery", batteryPose, BatteryPickup},
    };
    static inline const Zooms zooms{
        {zoomBridge, camBridge, {viaPortal1}},
        {zoomA1, camA1},
        {zoomA2, camA2},
        {zoomA3, camA3},
        {zoomBatteryATM, camBatteryATM},
        {zoomElevator, camElevator},
        {zoomLaser, camLaser},
        {zoomContainer, camContainer},
        {zoomCrystals, camCrystals},
        {zoomDoorCtrl, camDoorCtrl},
        {zoomExcavator, camExcavator, {viaExcavator1}},
        {zoomRoom1, camRoom1},
        {zoomRoom2, camRoom2},
        {zoomRoom3, camRoom3},
        {zoomPortal, camPortal},
        {zoomSS, camSS},
    };

    static void init();
    static void onTap();
    static void onDrag(InteractionEventType type);
    static void onUpdate();
    static void fields(SaveBlock& block);

protected:
    static inline int A1CurrentPhase, A2CurrentPhase, A3CurrentPhase;

private:
    static void initCameras();
    static void initSounds();
    static void initState();
    static void initElements();

    static void takePickups();
    static void uncoverNote2();

    static void updateContainerLock();
    static void updateControlDesk();
    static void updateLaserPanels();
    static void updateCannon();

    static void updateLift();
    static void pressLiftButton();
    static bool placeLiftKey();
    static void takeLiftKeyBack();
    static void updateNote3();

    /// The halves of one battery, one on each ring.
    struct BatteryPair;
    static const BatteryPair* activePair();
    static void updateBatteryMachine();
    static void payOutBattery();
    static void placeCrystal();
    static void takeBattery();
    static void loadExcavator();
    static void updateExcavator();
    static void knockOnSecretContainer();
    static void updateSecretContainer();
    static bool placeSecretBattery();
    static void takeSecretBatteryBack();

    static const BatteryPair batteryPairs[BatteryCount];

    static inline PortalEnding portal;
    static inline Hotspots hotspots1, hotspots2, hotspots8;
    /// When the lever was last away from its middle stop and from its far one, on the application's clock.
    static inline float I1HoverTime1, I1HoverTime2;
    static inline bool elevatorFlag; ///< The lift is under way.
    static inline float elevatorTarget;
    static inline int note3Phase;
    static inline int ssCurrent; ///< Knocks on the hidden container.

    // Play never changes these, but they have their places in the save.
    static inline int swapIndex;
    static inline Element* swapCamera;
    static inline std::array<int, 3> A1PuzzleCurrent, A2PuzzleCurrent;
    static inline std::array<int, 4> A3PuzzleCurrent;
};

} // namespace tolvane
