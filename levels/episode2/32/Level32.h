#pragma once

#include "engine/render/ParticleSystem.h"
#include "levels/common/Elements.h"
#include "levels/episode2/32/LevelBase32.h"

#include <array>
#include <span>
#include <string_view>

namespace tolvane {

class SaveBlock;

/// The quarry in the cliff: an old stone cut of the forest where the builders' gear trains still turn on the walls.
/// Three trains of gears open the front door, the right hall door and the stairway door, each once its gears turn the
/// right ways in the right order of speed; rows of bricks pushed along grooves in the cut faces open the left hall
/// door, the lever's lid and the bridge door; behind the stairway door three truckle gears raise and sink nine stepping
/// pillars over a flooded pit, and open the chest room or the gate by the second truckle's speed. A pickaxe lies in a
/// lidded chest and breaks the planks before the window lever and the back bricks; the window lever lights the cut, and
/// a wheel lever opens the box of the portal's key. The two gears on the placed key open the lid of the third note.
class Level32 : public LevelBase32 {
public:
    enum class Items { Pickaxe, Lever, PortalKey };
    /// How a gear turns; 0 in a direction array is a gear that was never let go of.
    enum class RotDir { Up = 1, Down = 2, Left = 3, Right = 4, UpRight = 5, DownLeft = 6 };

    struct Quest {
        static constexpr QuestName RotationPuzzle1{"RotationPuzzle1"}, GetAxe{"GetAxe"}, BrickPuzzle1{"BrickPuzzle1"},
            TurnOnLights{"TurnOnLights"}, GetHandleForRotator{"GetHandleForRotator"}, BrickPuzzle3{"BrickPuzzle3"},
            RotationPuzzle2{"RotationPuzzle2"}, RotationPuzzle3{"RotationPuzzle3"}, GetPortalKey{"GetPortalKey"},
            UsePortalKey{"UsePortal Key"};
    };
    static constexpr std::string_view quests[] = {
        Quest::RotationPuzzle1,     Quest::GetAxe,       Quest::BrickPuzzle1,    Quest::TurnOnLights,
        Quest::GetHandleForRotator, Quest::BrickPuzzle3, Quest::RotationPuzzle2, Quest::RotationPuzzle3,
        Quest::GetPortalKey,        Quest::UsePortalKey};

    static inline const ItemTable itemKinds{
        {Items::Pickaxe, "Pickaxe", {0, 0, 0, -38.68f, -48, 48, 17}, item_pickaxe},
        {Items::Lever, "Lever", {0.03f, 0, -0.15f, 233.7f, 29.8f, 73.3f, 40}, item_leverPickup},
        {Items::PortalKey, "PortalKey", {0, 0, 0, 0, -93, -30, 15}, item_gateKeyPickup},
    };

    /// The ways of the quarry, in the order in which a tap tries them. The ways through doors wait for the door, and
    /// the pillars lead only onto raised pillars and only from the bridge or a neighbouring pillar (`stepReachable`).
    static inline const Zooms zooms{
        {frontDoorZoom, camFrontDoor, {}, 1},
        {templeEnterZoom, camTempleEnter, {}, 1},
        {templeHallwayDoorLeftZoom, camTempleHallwayDoorLeft, {}, 1},
        {templeHallwayDoorRightZoom, camTempleHallwayDoorRight, {}, 1},
        {templeHallwayHintZoom, camTempleHallwayHint, {}, 1},
        {enterRightZoom, camEnterRightDoors, {camEnterRightDoorVia1}, 1},
        {enterRightDoorStepsZoom, camEnterRightDoorSteps, {}, 1},
        {enterLeftZoom, camEnterLeft, {}, 1},
        {stepZoomBack, camLeftBridgePuzzle, {}, 1.5f},
        {enterLeftCornerZoom, camEnterLeftCorner, {}, 1},
        {leftRocksLeverZoom, camLeftRocksLever, {}, 1},
        {enterLeftStepFowardZoom, camEnterLeftStepFoward, {}, 1},
        {leftPuzzleHintZoom, camLeftPuzzleHint, {}, 1},
        {leftPuzzleFowardZoom, camLeftPuzzleFoward, {}, 1},
        {leftBridgePuzzleZoom, camLeftBridgePuzzle, {}, 1},
        {bridgeCrossDoorChestZoom, camBridgeCrossDoorChest, {}, 1},
        {bridgeCrossDoorChestEnterZoom, camBridgeCrossDoorChestEnter, {}, 1},
        {bridgeCrossDoorGateZoom, camBridgeCrossDoorGate, {}, 1},
        {stepZoom1, camStep1, {}, 1.5f},
        {stepZoom2, camStep2, {}, 1.5f},
        {stepZoom3, camStep3, {}, 1.5f},
        {stepZoom4, camStep4, {}, 1.5f},
        {stepZoom5, camStep5, {}, 1.5f},
        {stepZoom6, camStep6, {}, 1.5f},
        {stepZoom7, camStep7, {}, 1.5f},
        {stepZoom8, camStep8, {}, 1.5f},
        {stepZoom9, camStep9, {}, 1.5f},
    };

    // The gear trains: the ways each gear must turn, and its place in the order of their speeds (0 the slowest, 2 the
    // fastest, 1 strictly between).
    static constexpr std::array<int, 3> frontRotCorrectSpeedLevels{0, 1, 2}, firstRightRotCorrectSpeedLevels{0, 2, 1};
    static constexpr std::array<int, 4> secondRightRotCorrectSpeedLevels{2, 1, 1, 0};
    static constexpr std::array<int, 2> secretCorrectSpeedLevels{2, 0};
    static constexpr std::array<RotDir, 3> frontRotCorrectDirections{RotDir::Down, RotDir::Down, RotDir::Down},
        firstRightRotCorrectDirections{RotDir::Left, RotDir::Up, RotDir::Right};
    static constexpr std::array<RotDir, 4> secondRightRotCorrectDirections{RotDir::Up, RotDir::Down, RotDir::Up,
                                                                           RotDir::Up};
    static constexpr std::array<RotDir, 2> secretCorrectDirections{RotDir::Left, RotDir::Right};
    /// The fastest a drag sets a gear turning, in turns a second.
    static constexpr float truckleMaxSpeed = 2;
    /// How long no gear of a train may be held before the train is judged.
    static constexpr float GearSettleTime = 0.5f;

    // The brick rows: the kind of brick that each place of a solved row holds, by place from the front.
    static constexpr std::array<std::array<int, 8>, 1> firstBrickPuzzleCorrect{{{1, 1, 1, 1, 0, 0, 0, 0}}};
    static constexpr std::array<std::array<int, 8>, 2> secondBrickPuzzleCorrect{
        {{0, 1, 0, 1, 0, 1, 0, 1}, {1, 0, 1, 0, 1, 0, 1, 0}}};
    static constexpr std::array<std::array<int, 7>, 1> thirdBrickPuzzleCorrect{{{1, 0, 0, 1, 0, 1, 0}}};
    /// The kinds of the bricks, brick by brick; the current arrays give each brick's place.
    static constexpr std::array<int, 8> firstBrickGroupStart{0, 1, 1, 1, 0, 1, 0, 0},
        secondBrickGroupStart{0, 1, 0, 1, 0, 1, 0, 1};
    static constexpr std::array<int, 7> thirdBrickGroupStart{0, 1, 1, 0, 0, 1, 0};
    static constexpr std::array<int, 8> firstBrickCurrentStart{0, 1, 2, 3, 4, 5, 6, 7},
        secondBrickCurrentStart{0, 6, 2, 4, 3, 5, 1, 7};
    static constexpr std::array<int, 7> thirdBrickCurrentStart{0, 2, 3, 1, 4, 6, 5};

    /// The pillars of the pit, numbered row by row from the bridge (`step1` is 0). The first truckle turning up raises
    /// a column by its place in the order of speeds, the third turning right a row.
    using PillarSets = std::array<std::array<int, 3>, 3>;
    static constexpr PillarSets truckle0PillarsStart{{{1, 4, 7}, {0, 3, 6}, {2, 5, 8}}},
        truckle2PillarsStart{{{6, 7, 8}, {0, 1, 2}, {3, 4, 5}}};
    static constexpr int PillarColumns = 3;
    /// The pillar from which the chest room, and the one from which the gate, is reached.
    static constexpr int ChestPillar = 5, GatePillar = 7;
    static constexpr float PillarSpeed = 0.9f, DoorSpeed = 0.7f;

    /// Above this a released window lever opens the windows; at this a turned wheel opens the key box.
    static constexpr double WindowLeverThreshold = 0.8, KeyBoxThreshold = 0.45;
    static constexpr float PickaxeLidThreshold = 0.3f;

    static inline Hotspots hotspot7, hotspot6;
    static inline PillarSets truckle0Pillars{}, truckle2Pillars{};
    static inline std::array<int, 8> firstBrickPuzzleCurrent{}, firstBrickPuzzleGroup{}, secondBrickPuzzleCurrent{},
        secondBrickPuzzleGroup{};
    static inline std::array<int, 7> thirdBrickPuzzleCurrent{}, thirdBrickPuzzleGroup{};
    static inline std::array<float, 3> frontRotSpeeds{}, firstRightRotSpeeds{}, truckleRotSpeeds{};
    static inline std::array<float, 4> secondRightRotSpeeds{};
    static inline std::array<float, 2> secretRotSpeeds{};
    static inline std::array<int, 3> truckleRotSpeedOrders{};
    static inline std::array<int, 9> pillarPositions{};
    static inline bool rotationSpeedChanged = false;
    static inline Vec3 wheelPosition, initialWheelVector;
    static inline float lastAngleMove = 0;
    static inline int plankHits = 0, plankHitsBack = 0;
    static inline std::array<int, 3> truckleRotDirections{}, frontRotDirections{}, firstRightRotDirections{};
    static inline std::array<int, 4> secondRightRotDirections{};
    static inline std::array<int, 2> secretRotDirections{};
    static inline float touchedRotatorTimer = -1;

    static void init();
    static void onDrag(InteractionEventType type);
    static void onTap();
    static void onUpdate();
    static void fields(SaveBlock& block);

    /// A drag on a gear: its speed follows `difference`, and its way is set from the speed's sign when it is let go.
    static void rotateTruckle(Element* truckle, float difference, bool commit, float& rotSpeeed, int& rotDirection,
                              std::span<const RotDir> possibleRotatingDirection = {});
    /// Turns the train's gears for this frame; true when it is solved now.
    static bool HandleRotationPuzzle(const ElementList& rotList, std::span<float> rotSpeeds,
                                     std::span<const int> rotDirections, std::span<const RotDir> rotCorrectDirections,
                                     std::span<const int> rotCorrectSpeedLevels);
    static bool CorrectRotationTruckles(std::span<const float> rotSpeeds, std::span<const int> rotCorrectSpeedLevels);

    static void pushBrick(int i, int destination, const ElementList& empPushList, const ElementList& brickList,
                          std::span<int> brickCurrent);
    static int CountMovingBricks(const ElementList& empBrickList, const Hotspots& hotspots,
                                 std::span<const int> brickCurrent);
    static int UpdateBrickPuzzle(const ElementList& empPushBrickList, const ElementList& empBrickList,
                                 const ElementList& brickList, const Hotspots& hotspots, int clickedBrickDestIndex,
                                 std::span<const int> brickCurrent);
    template <std::size_t N, std::size_t Patterns>
    static bool IsBrickPuzzleSolved(std::span<const int> brickCurrent, std::span<const int> brickGroup,
                                    const std::array<std::array<int, N>, Patterns>& brickCorrect) {
        for (const auto& pattern : brickCorrect) {
            bool matches = brickCurrent.size() == N;
            for (std::size_t j = 0; matches && j < brickCurrent.size(); ++j)
                matches = brickGroup[j] == pattern[std::size_t(brickCurrent[j])];
            if (matches) return true;
        }
        return false;
    }

    static void UpdatePillarPositions();
    /// Whether a tap from `view` may lead onto pillar `i`: it stands raised, and the view is the bridge's for the first
    /// pillar or a pillar beside it in its row or column.
    static bool stepReachable(int i, const Element* view);

private:
    static void initSounds();
    static void dragGears(InteractionEventType type);
    static void dragSmallMechanisms(InteractionEventType type);
    static void dragKeyGears(InteractionEventType type);
    static void followTheWays();
    static bool wayOpen(const Zoom& way, const Element* view);
    static void tapBricks();
    static void hitPlanks();
    static void takeAndPlaceItems();
    static void updateBricks();
    static void updateGearTrains();
    static void updateTruckles();
    static void updateSmallMechanisms();
    static void updateKeyGears();

    static inline Ref<ParticleSystem> pParticlesSand1, pParticlesSand2, pParticlesSand3, pParticlesSand5,
        pParticlesSand6;
};

} // namespace tolvane
