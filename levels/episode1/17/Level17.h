#pragma once

#include "engine/render/ParticleSystem.h"
#include "levels/common/Elements.h"
#include "levels/common/KnightBoard.h"
#include "levels/common/PortalEnding.h"
#include "levels/episode1/17/LevelBase17.h"

#include <array>

namespace tolvane {

class SaveBlock;

/// The storm temple on the lake: four knight boards open its front door, four boards of buttons that stay live for a
/// moment each and four stones pressed in their order open the inner door, stepping stones cross the flooded hall, and
/// a blue and a red beam turned onto their targets open the last room, where the portal stands.
class Level17 : public LevelBase17 {
public:
    enum class Items { Key };

    struct Quest {
        static constexpr QuestName SolveKnight1{"SolveKnight1"}, SolveKnight4{"SolveKnight4"},
            SolveKnight3{"SolveKnight3"}, SolveKnight2{"SolveKnight2"}, SolveTimer1{"SolveTimer1"},
            SolveTimer2{"SolveTimer2"}, SolveTime3{"SolveTime3"}, SolveTimer5{"SolveTimer5"},
            SolveSequence{"SolveSequence"}, GetKey{"GetKey"}, CrossTheBridge{"CrossTheBridge"},
            SolveRLasers{"SolveRLasers"}, SolveBLasers{"SolveBLasers"}, UseKey{"UseKey"};
    };
    static constexpr std::string_view quests[] = {
        Quest::SolveKnight1,   Quest::SolveKnight4, Quest::SolveKnight3, Quest::SolveKnight2,  Quest::SolveTimer1,
        Quest::SolveTimer2,    Quest::SolveTime3,   Quest::SolveTimer5,  Quest::SolveSequence, Quest::GetKey,
        Quest::CrossTheBridge, Quest::SolveRLasers, Quest::SolveBLasers, Quest::UseKey,
    };

    static inline const ItemTable itemKinds{
        {Items::Key, "Key", {0, 0, 0, -3.53f, -52.8f, -137.2f, 33}, item_chestKeyPickup},
    };

    /// The way from the shore to the last room. The way into the temple opens with its door, the way over the stones
    /// with the inner door, and the last room once its doors have begun to open: see `wayIsOpen`.
    static inline const Zooms zooms{
        {chessPuzzle1Zoom, camChessPuzzle1, {}, 1},
        {chessPuzzle2Zoom, camChessPuzzle2, {}, 1},
        {frontStepsZoom, camFrontSteps, {}, 1},
        {chessPuzzle3Zoom, camChessPuzzle3, {}, 1},
        {chessPuzzle4Zoom, camChessPuzzle4, {}, 1},
        {templeEnterZoom, camTempleEnter, {}, 1},
        {puzzle1Zoom, camPuzzle1, {}, 1},
        {puzzle2Zoom, camPuzzle2, {}, 1},
        {puzzle3Zoom, camPuzzle3, {}, 1},
        {puzzle5Zoom, camPuzzle5, {}, 1},
        {buttonsZoom, camButtonsPuzzle, {}, 1},
        {templeMidStartZoom, camTempleMiddleStart, {}, 1},
        {templeEnter2Zoom, camTempleEnter2, {}, 1},
        {laserLeftZoom, camLaserLeft, {}, 1},
        {laserRightZoom, camLaserRight, {}, 1},
        {laserMidZoom, camLaserMid, {}, 1},
        {endLastRoomZoom, camEnd, {}, 1},
        {step1r1Area, camStep1, {}, 1},
        {step2r2Area, camStep2, {}, 1},
        {step3r1Area, camStep3, {}, 1},
        {step4r3Area, camStep4, {}, 1},
    };

    /// A knight board: the square its knight starts on, its targets in their order, and the squares it lacks.
    using BoardPlan = knights::Plan;
    static constexpr int Squares = knights::Squares;
    static constexpr std::array<BoardPlan, 4> boardPlans{{
        {15, {3, 2, 18, 19, 0}, {0, 0, 0}},
        {8, {3, 16, 5, 13, 0}, {4, 6, 14}},
        {12, {10, 1, 11, 14, 9}, {3, 8, 18}},
        {8, {13, 7, 18, 9, 3}, {1, 5, 0}},
    }};
    /// The boards in the order of their fields, each with the camera from which it is played.
    static std::array<KnightBoard, 4> boards();
    static std::array<Element*, 4> boardCameras() {
        return {camChessPuzzle1, camChessPuzzle4, camChessPuzzle3, camChessPuzzle2};
    }

    /// A board of buttons whose rows light one after the other: in each lit row the right button must be pressed.
    struct TimedBoard {
        std::vector<ElementList>& rows;
        ElementList& correct;
        ElementList& active;
        ElementList& inactive;
        float& time; ///< In rows: the lit row is its whole part. -1 while the board waits for its lever.
        std::vector<bool>& done;
        Element* lever;
        Element* camera;
        Element* cover; ///< Stamped before the lever can start it, or none.
    };
    static std::array<TimedBoard, 4> timedBoards();
    /// The right button of each row of boards 1, 2, 3 and 5, counted from 0.
    static constexpr std::array<std::array<int, 4>, 4> rightButtons{{
        {0, 0, 0, -1},
        {0, 1, -1, -1},
        {2, 0, 0, -1},
        {2, 1, 1, 2},
    }};
    static constexpr float SecondsPerRow = 1.5f, PressedAbove = 0.1f, LeverStartsAbove = 0.75f, LeverGain = 0.4f;

    /// Where each rotator must stand for its beam to go on, and where it sends the beam aside instead: a quarter turn
    /// per tap, a whole turn being none.
    struct BeamLink {
        Element*& rotator;
        Element*& before;
        float onValue;
        Element*& on;
        float asideValue;
        Element*& aside;
    };
    static inline const std::array<BeamLink, 6> beamLinks{{
        {b1, laserB1, 0, laserB2, 0.75f, laserB2Miss},
        {b2, laserB2, 0, laserB3, 0.25f, laserB3Miss},
        {b3, laserB3, 0, laserB4, 0.75f, laserB4Miss},
        {b4, laserB4, 0, laserB5, 0.25f, laserB5Miss},
        {r1, laserR1, 0, laserR2, 0.25f, laserR2Miss},
        {r2, laserR2, 0, laserR3, 0.75f, laserR3Miss},
    }};
    /// Seconds the blue beam must rest on the note's target without a break.
    static constexpr float SecretSeconds = 10;
    static constexpr float SequenceRaised = 0.25f;
    /// Which of the three stones of each row of the flooded hall carries, from the left as one crosses: the others
    /// sink under a foot.
    static constexpr std::array<int, 4> carryingStone{0, 1, 0, 2};

    static inline PortalEnding portalEnding;
    static void init();
    static void onTap();
    static void onDrag(InteractionEventType type);
    static void onUpdate();
    static void fields(SaveBlock& block);

    static void setLasers();

    static inline Hotspots hotspots4, hotspots5;
    static inline std::array<const Hotspot*, 4> sequenceButtonsTargetHotspots{};
    static inline Ref<ParticleSystem> pParticlesSand;

    static inline std::vector<ElementList> p1, p2, p3, p5;
    static inline ElementList p1CorrectElements, p1Active, p1Inactive, p2CorrectElements, p2Active, p2Inactive,
        p3CorrectElements, p3Active, p3Inactive, p5CorrectElements, p5Active, p5Inactive;
    static inline float p1Time = -1, p2Time = -1, p3Time = -1, p5Time = -1;
    static inline std::vector<bool> p1DoneElements, p2DoneElements, p3DoneElements, p5DoneElements;

    static inline Element *k1CurrentElement, *k2CurrentElement, *k3CurrentElement, *k4CurrentElement;
    static inline ElementList k1TargetElements, k1TargetElementsHints, k1TargetElementsHintsInactive, k1Elements,
        k1GlowElements, k2TargetElements, k2TargetElementsHints, k2TargetElementsHintsInactive, k2Elements,
        k2GlowElements, k3TargetElements, k3TargetElementsHints, k3TargetElementsHintsInactive, k3Elements,
        k3GlowElements, k4TargetElements, k4TargetElementsHints, k4TargetElementsHintsInactive, k4Elements,
        k4GlowElements;

    static inline ElementList sequenceButtons, bLaserRotations, rLaserRotations, bLasers, rLasers;
    static inline int ksSolved = 0, pSolved = 0, currentSequence = 0;
    static inline float dEndGate = -1, dActivateSequenceButtons = -1, dResetSequence = -1;
    static inline float secretLaserShootingTime = 0;
    static inline bool solvedCrossTheBridge = false, solvedRLasers = false, solvedBLasers = false;

private:
    static void initTimedBoards();
    static void initKnightBoards();
    static void initSounds();

    static bool wayIsOpen();
    static bool tapKnightBoards();
    static void tapSequence();
    static void solveBoard(std::size_t board);
    static void solveTimedBoard(std::size_t board);
    static void startPuzzle(const TimedBoard& board);
    static bool doPuzzle(const TimedBoard& board);
    static void enableHardPuzzles();
    static void turnRotators();
    static void settleSequence();
    static void watchNoteTarget();
};

} // namespace tolvane
