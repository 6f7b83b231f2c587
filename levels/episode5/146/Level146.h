#pragma once

#include "levels/common/PortalEnding.h"
#include "levels/episode5/146/LevelBase146.h"

#include <array>
#include <span>

namespace tolvane {

class SaveBlock;

/// Stairs in three flights up a sandstone hill. Four sliders by the first flight either lower it into a basement,
/// where four rotators open the chest with the portal's key, or raise it to the second plateau. There a ball rolled
/// into its hole through a turning channel fills the pool, and three balls rolled the same way open the door to the
/// first gear box, whose knob, rested at the ends of its lanes in the right order, frees a handle. Laid on the second
/// flight and pulled, the handle raises it to the third plateau; the second gear box raises the third flight, and the
/// third opens the door to the portal. A hidden order of rests on the second knob opens the third page's hiding place.
class Level146 : public LevelBase146 {
public:
    enum class Items { PortalKey, Handle };

    struct Quest {
        static constexpr QuestName MakeStairsDown_SolveBasementPuzzle_GetPortalKey{
            "MakeStairsDown-SolveBasementPuzzle-GetPortalKey"},
            MakeStairsUp_SolveRotatorPuzzle1{"MakeStairsUp-SolveRotatorPuzzle1"},
            SolveRotatorPuzzle2{"SolveRotatorPuzzle2"},
            SolveGearShiftPuzzle1_GetHandle{"SolveGearShiftPuzzle1-GetHandle"},
            PlaceHandle_ClimbUp{"PlaceHandle-ClimbUp"}, SolveGearShiftPuzzle2{"SolveGearShiftPuzzle2"},
            SolveGearShiftPuzzle3_PlacePortalKey{"SolveGearShiftPuzzle3-PlacePortalKey"};
    };
    static constexpr std::string_view quests[] = {Quest::MakeStairsDown_SolveBasementPuzzle_GetPortalKey,
                                                  Quest::MakeStairsUp_SolveRotatorPuzzle1,
                                                  Quest::SolveRotatorPuzzle2,
                                                  Quest::SolveGearShiftPuzzle1_GetHandle,
                                                  Quest::PlaceHandle_ClimbUp,
                                                  Quest::SolveGearShiftPuzzle2,
                                                  Quest::SolveGearShiftPuzzle3_PlacePortalKey};

    /// The stops of the four sliders of `I1SliderList`, 0 to 3, that raise the first flight, and those that lower it.
    static constexpr int stairsUpCorrect[] = {0, 1, 2, 3};
    static constexpr int stairsDownCorrect[] = {3, 2, 1, 0};
    /// The stops of the basement rotators of `I2rotatorList`, 0 to 6, that open the chest.
    static constexpr int stairsUnderCorrect[] = {5, 5, 2, 0};
    /// The third page's order of rests on the second knob, in three groups of one row each; a rest's code is that of
    /// `note3Codes`. The last code of each group begins the next, so the knob hands over while it rests.
    static constexpr int note3Correct1[1][2] = {{1, 3}};
    static constexpr int note3Correct2[1][3] = {{3, 2, 4}};
    static constexpr int note3Correct3[1][2] = {{4, 0}};

    /// The inventory poses of the key and the handle.
    static inline const ItemTable itemKinds{
        {Items::PortalKey, "PortalKey", {0, 0, 0, -31, -273, -213, 14}, PortalKeyPickup},
        {Items::Handle, "Handle", {0, 0, 0, 29, -202, -36, 3.5f}, handlePickup},
    };
    static inline const Zooms zooms{
        {zoomI1, camI1, {}, 3},
        {zoomStairs1, camStairs1, {}, 3},
        {zoomPlateau2, camPlateau2, {viaPlateau2_0}, 3},
        {zoomI2, camI2, {}, 3},
        {zoomStairs2, camStairs2, {}, 3},
        {zoomI4, camI4, {}, 3},
        {zoomI3, camI3, {}, 3},
        {zoomP1, camP1, {}, 3},
        {zoomPlateau3, camPlateau3, {}, 3},
        {zoomP2, camP2, {}, 3},
        {zoomStairs3, camStairs3, {}, 3},
        {zoomP2hint, camP2hint, {}, 3},
        {zoomP3, camP3, {viaP3_0}, 3},
        {zoomPortal, camPortal, {}, 3},
    };

    /// A straight lane of a gear box: the knob runs from `from` at 0 to `to` at 1, moved by this frame's drag along
    /// one axis times `gain`. The drag points against the finger, so a lane of negative gain runs up or to the right
    /// on the screen, and one of positive gain down or to the left.
    struct Lane {
        Element*& from;
        Element*& to;
        bool horizontal;
        float gain;
    };
    /// Resting at the end of `lane` lights `lamp`, unless `before` is still dark, which puts out every lamp of the box.
    struct LampRule {
        int lane;
        Element*& lamp;
        Element** before;
    };
    /// One gear box: its knob, lanes and lamps, in the order of its lamp rules, which is the order of its solution.
    struct GearBox {
        Element*& knob;
        std::span<const Lane> lanes;
        std::span<const LampRule> lamps;
        const ElementList& allLamps;
    };
    static const std::array<GearBox, 3> gearBoxes;
    /// The code of each lane's end on the second knob, -1 for an end that has none.
    static constexpr int note3Codes[] = {0, 1, -1, 2, 3, -1, 4};

    /// The drag gains: the sliders and the rotators follow the finger up and down, the hint slider sideways, the
    /// placed handle downwards.
    static constexpr float SliderGain = 0.6f, RotatorGain = 0.4f, HintSliderGain = -0.4f, HandleGain = 0.7f;
    /// Let go, sliders, rotators and the handle glide to their nearest stop at this speed.
    static constexpr float SettleSpeed = 0.5f;
    /// Balls and knobs let go roll or slide to the nearer end at this speed.
    static constexpr float RollSpeed = 2;
    /// A ball's channel that is not lined up lets it go only this far.
    static constexpr float BlockedAt = 0.2f;
    /// The view leaves the opening this long after the level opens, and walks on at this speed.
    static constexpr float OpeningMoveAt = 1, OpeningMoveSpeed = 2;

    static PortalEnding portalEnding();
    static void init();
    static void initState();
    /// What the start changes in the scene: the ways and pick-ups not yet open, the axes and first settings of the
    /// sliders, rotators and steps, and the lamps.
    static void arrange();
    static void onTap();
    static void onDrag(InteractionEventType type);
    static void onUpdate();
    static void fields(SaveBlock& block);

    /// The stops of the handle, the sliders, the one-ball rotator, the basement rotators and the three-ball rotator.
    static inline Hotspots hotspots1, hotspots3, hotspots4, hotspots6, hotspots8;
    static inline bool startCameraMovementDone = false;
    /// The one ball's stage, 0 on the way to the hole and 1 beyond it, and its progress along the stage.
    static inline int rotatorPuzzlePhase1 = 0;
    static inline float rotatorPuzzleCurrent1 = 0;
    /// The same for each of the three balls of `I4BallList`.
    static inline std::array<int, 3> rotatorPuzzlePhase2{};
    static inline std::array<float, 3> rotatorPuzzleCurrent2{};
    /// The lane of each gear box's knob and its place along it; the third knob starts on the lane from its junction.
    static inline std::array<int, 3> gearShiftPuzzlePhase{0, 0, 3};
    static inline std::array<float, 3> gearShiftPuzzleCurrent{};
    /// How far each row of the third page's groups has been followed.
    static inline std::array<int, 1> note3Phase1{}, note3Phase2{}, note3Phase3{};

    /// Whether every element stands at its stop of `code`, exactly as it is now, held or not.
    static bool showStops(Elements elements, std::span<const int> code, int intervals);
    /// The code at which the second knob rests, or -1.
    static int note3Code();

private:
    static void initSounds();

    static void makeTheOpeningMove();
    static void settleStairSliders();
    static void moveTheFirstStairs();
    static void settleBasementRotators();
    static void openTheChest();
    static void runOneBallPuzzle();
    static void runThreeBallPuzzle();
    static void runGearBox(int box);
    static void gearBoxResult(int box);
    static void pullTheHandle();
    static void pushTheRock();
    static void followTheThirdPage();

    static void dragBall(Element* ball, int phase, float& progress, bool linedUp, float change);
    static void rollBall(const Element* ball, int& phase, float& progress);
    static void dragKnob(int box);
    static void placeTheHandle();
};

} // namespace tolvane
