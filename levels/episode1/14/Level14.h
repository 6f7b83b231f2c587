#pragma once

#include "levels/common/Elements.h"
#include "levels/common/PortalEnding.h"
#include "levels/episode1/14/LevelBase14.h"

#include <array>

namespace tolvane {

class SaveBlock;

/// The mill stairs: a quarter of water mills climbing a hillside in three terraces. A pickaxe breaks a cracked wall
/// before a lever, which opens the lid of the first mill; its two rotors, set right, raise the broad stairs. Beyond
/// them three more mills, each with two rotors, turn on the great lens, and the three rings of a ball cage, all set to
/// their marks, send the ball up to meet its beam. Then the bridge to the key chest runs out: sixteen buttons in four
/// rows open its lid, and another figure opens a flap over the third note.
class Level14 : public LevelBase14 {
public:
    enum class Items { PickAxe, Key };

    struct Quest {
        static constexpr QuestName GetPickaxe{"GetPickaxe"}, GetKey{"GetKey"}, OpenLid1{"OpenLid1"},
            SolveWind1{"SolveWind1"}, BreakWall{"BreakWall"}, SolveWind2{"SolveWind2"}, BreakPillars{"BreakPillars"},
            SolveRotations{"SolveRotations"}, UseKey{"UseKey"};
    };
    /// All are open from the start, in this order, which is that of their hints: the key's hint comes second, though
    /// the chest that holds it is reached last.
    static constexpr std::string_view quests[] = {
        Quest::GetPickaxe, Quest::GetKey,       Quest::OpenLid1,       Quest::SolveWind1, Quest::BreakWall,
        Quest::SolveWind2, Quest::BreakPillars, Quest::SolveRotations, Quest::UseKey,
    };
    static inline const ItemTable itemKinds{
        {Items::PickAxe, "PickAxe", {-0.17f, 0.53f, -0.2567689f, -70.146f, -42.682f, -315.782f, 10}, item_pick},
        {Items::Key, "Key", {0, 0, 0, 165.1f, 127.2f, 42.8f, 25}, item_chestKeyPickUp},
    };

    /// The stairs and the bridge bar two of these ways until they are in place: see `wayIsOpen`.
    static inline const Zooms zooms{
        {downRightSteps, camDownRightUp, {}, 1},
        {downRightPuzzle, camDownRightPuzzle, {camDownRightPuzzleVia}, 0.6f},
        {chest, camChest, {}, 1},
        {machine3Zoom, camMachine3, {}, 1},
        {downLeftUp, camDownLeftUp, {}, 1},
        {middle, camMiddle, {}, 1},
        {middleLeft, camLeftMiddleLever, {camLeftMiddleLeverVia}, 1},
        {middleAfterSteps, camMiddleAfterSteps, {}, 1},
        {machine4Zoom, camMachine4, {}, 1},
        {steps, camStepsUp, {}, 1},
        {topDoor, camDoor, {}, 1},
        {topZoom, camTop, {camTopVia}, 1},
        {machine2Zoom, camMachine2, {}, 1},
        {topMiddle, camTopMiddle, {}, 0.5f},
        {machine1Zoom, camMachine1, {}, 1},
        {topLeft, camTopLeft, {}, 1},
        {leftPuzzle, camLeftPuzzle, {camLeftPuzzleVia}, 1},
        {airPuzzle_1, camAirPuzzle_1, {}, 1},
    };

    /// A rotor turns a sixth at a tap. Its stops are counted clockwise from straight up, as its viewer sees it.
    static constexpr int Stops = 6;
    /// The stops of a mill's two rotors that set it going, either way round: the first mill raises the stairs, the
    /// other three together light the lens.
    static constexpr std::array<int, 2> firstMillStops{0, 5}, lensMillStops{0, 2};
    /// Every ring of the ball cage stands on its mark, the stop 0.
    static constexpr int ringStop = 0;

    /// The lever opens the first mill's lid once it has been drawn past this.
    static constexpr float LeverOpensAt = 0.6f;
    /// How far the lever moves for each pointer unit of a downward drag.
    static constexpr float LeverFactor = 1;
    /// Taps on the chest's buttons count only while the finger has drifted less than this sideways.
    static constexpr float ButtonDrift = 0.5f;
    /// From the moment that both the ball and the lens are done until the bridge runs out, in seconds.
    static constexpr float BridgeWait = 3.5f;
    /// How fast the view at the ball cage goes round it, in degrees for each pointer unit held and second.
    static constexpr float OrbitSpeed = 40;

    /// The chest's buttons in rows of four, row 1 first, in the order of `k1bList` to `k4bList`: 1 pressed.
    static constexpr std::array<int, 16> keyPattern{1, 0, 1, 0, 0, 0, 0, 1, 0, 1, 1, 0, 0, 1, 0, 0};
    /// Every row of the figure that opens the flap over the third note.
    static constexpr std::array<int, 4> secretRow{1, 1, 1, 0};

    static inline PortalEnding portalEnding;
    static void init();
    static void onTap();
    static void onDrag(InteractionEventType type);
    static void onUpdate();
    static void fields(SaveBlock& block);

    static void setNextHotspot7(Element* element);
    /// The ball's check, made at a press of its button. It closes the rings' quest when they are right.
    static bool checkIfRotationCorrect(const ElementList& elements);
    static bool checkIfMachine1Correct();
    /// Closes the lens's quest the first time that it holds.
    static bool checkIfLaserRotationCorrect();
    static void stampKeyIfKeyChestSolved();
    static void stampKeyIfSecretSolved();

    /// The value rounded to two decimals, halves to even, as the mills' checks read their rotors.
    static float twoDecimals(float value);
    /// The chest's buttons row by row, k1b1 first.
    static std::array<Element*, 16> chestButtons();

    static inline Hotspots hotspots7;
    static inline ElementList ball1r, laserr;
    /// The level time at which the ball and the lens were both done, or -1.
    static inline float dShowKeyCamera = -1;
    static inline bool solvedWind2 = false;

private:
    static void initSounds();

    static bool wayIsOpen();
    static void orbitTheCage();
    static void pullLever(InteractionEventType type);
    static void breakWithThePickaxe();
    static void turnTheBall();
    static void turnRotors();
    static void raiseStairs();
    static void lightTheLens();
    static void revealTheChest();
};

} // namespace tolvane
