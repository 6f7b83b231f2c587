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

    static constexpr std::string_view quests[] = {"SolvePuzzleI0-GetPortalKey",
                                                  "SolvePuzzleI1",
                                                  "SolvePuzzleA1-GetKey0",
                                                  "PlaceKey0-GoToMiddleFloor",
                                                  "SolvePuzzleA2-GetKey1",
                                                  "SolveLaserCutterPuzzle-GetCrystals",
                                                  "SolveBigPuzzle-GetBatteries",
                                                  "PlaceKey1-GoToBottomFloor",
                                                  "SolvePuzzleA3",
                                                  "PlaceBatteries-StartDrilling",
                                                  "PlacePortalKey"};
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

    static void init();
    static void processEvent(InteractionEventType type);
    static void fields(SaveBlock& block);

protected:
    static inline int A1CurrentPhase, A2CurrentPhase, A3CurrentPhase;

private:
    static void initCameras();
    static void initSounds();
    static void initState();
    static void initElements();

    static void onDrag(InteractionEventType type);
    static void onUpdate();
    static void onTap();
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
