#pragma once

#include "levels/common/PortalEnding.h"
#include "levels/episode6/182/LevelBase182.h"

namespace tolvane {

class SaveBlock;

/// Four pumped launchers between sea stacks, three panels of dotted tiles, a laser that opens a hangar, and three
/// ships with stacks of cubes.
class Level182 : public LevelBase182 {
public:
    enum class Items { PortalKey };
    enum class Move { Left, Up, Down, Right, Reset };

    struct DotTile {
        int slot, sum;
    };
    /// A panel's slots count along its rows from the top left.
    struct DotRules {
        int columns;
        std::vector<Move> buttons;
        std::vector<DotTile> start, goal;
    };
    /// A shell's slots count up its columns from the bottom left.
    struct StackRules {
        int height;
        std::vector<int> startSlots, startTurns;
        std::vector<int> goal; ///< The turn for each slot, or `Empty`.
    };
    static constexpr int Empty = -1;

    struct Quest {
        static constexpr QuestName Jump1{"Jump1"}, SolvePuzzleA1_Jump2{"SolvePuzzleA1-Jump2"},
            SolvePuzzleA2{"SolvePuzzleA2"}, SolvePuzzleA3{"SolvePuzzleA3"}, SolveLaserPuzzle{"SolveLaserPuzzle"},
            Jump3{"Jump3"}, SolvePuzzleB1{"SolvePuzzleB1"}, SolvePuzzleB2{"SolvePuzzleB2"},
            SolvePuzzleB3_GetPortalKey{"SolvePuzzleB3-GetPortalKey"}, Jump4_PlacePortalKey{"Jump4-PlacePortalKey"};
    };
    static constexpr std::string_view quests[] = {Quest::Jump1,
                                                  Quest::SolvePuzzleA1_Jump2,
                                                  Quest::SolvePuzzleA2,
                                                  Quest::SolvePuzzleA3,
                                                  Quest::SolveLaserPuzzle,
                                                  Quest::Jump3,
                                                  Quest::SolvePuzzleB1,
                                                  Quest::SolvePuzzleB2,
                                                  Quest::SolvePuzzleB3_GetPortalKey,
                                                  Quest::Jump4_PlacePortalKey};

    static constexpr int DotRows = 3, MostDots = 9;
    /// What a tile gains by crossing the line under a row, whichever way it goes.
    static constexpr int crossingGains[] = {1, -2};
    /// For each number, the dots that show it.
    static const std::array<std::vector<int>, MostDots + 1> dotsMapping;
    static const std::array<DotRules, 3> dotRules;
    static const std::array<StackRules, 3> stackRules;
    static constexpr int requiredHits[] = {2, 4, 3};

    static constexpr int LauncherCount = 4;
    /// A handle's travel for each pointer unit, and the share of its bar that a whole stroke fills.
    static constexpr float PumpDrag = 0.4f, PumpGain = 0.3f;
    /// So many bars' worth of pumping at the last launcher blow its rider up to the third note.
    static constexpr float Note3Pressure = 2.5f;

    static inline int A1Selected, A2Selected, A3Selected;
    /// Twice the hits on each target, less one while the beam is on it.
    static inline std::array<int, 3> LaserCurrent;
    static inline int B1Selected, B2Selected, B3Selected; ///< The lifted cube, or -1.

    static inline const ItemTable itemKinds{
        {Items::PortalKey, "PortalKey", keyPose(), PortalKeyPickup},
    };
    static inline const Zooms zooms{
        {zoomA1, camA1},
        {zoomA2, camA2},
        {zoomA3, camA3},
        {zoomB1, camB1, {}, 3},
        {zoomB2, camB2, {}, 3},
        {zoomB3, camB3, {}, 3},
        {zoomLaser, camLaser},
        {zoomPlatoe, camPlatoe, {viaLaser1, viaLaser2}},
        {zoomJump1, camJump1},
        {zoomJump2, camJump2},
        {zoomJump3, camJump3, {viaJump1, viaJump2}},
        {zoomJump4, camJump4},
        {zoomHangar, camHangar, {}, 3},
        {zoomPortal, camPortal},
        {zoomA2Cross, camA2Cross},
    };

    static void init();
    static void onTap();
    /// The only drag of the level is the pumping of a launcher.
    static void onDrag(InteractionEventType type);
    static void onUpdate();
    static void fields(SaveBlock& block);

private:
    struct DotPanel;
    struct Shell;
    struct Launcher;

    static void initSounds();
    static void countLaserHits(int index);
    static void updateLaser();

    static Launcher launcher(int index);
    static void initLaunchers();
    static void showPressure();
    static void updateLaunchers();
    static void landOrReturn(int index);
    static void rideToNote();
    static void tapLaunchers();

    static std::array<DotPanel, 3> dotPanels();
    static void initDotPanels();
    static void updateDotPanels();
    static void tapDotPanels();
    static void dotPanelFields(SaveBlock& block);

    static std::array<Shell, 3> shells();
    static void initShells();
    static void updateShells();
    static void tapShells();
    static void shellFields(SaveBlock& block);

    static inline PortalEnding portal;

    static inline std::array<int, 1> A1CurrentPos, A1CurrentSum;
    static inline std::array<int, 3> A2CurrentPos, A2CurrentSum, A3CurrentPos, A3CurrentSum;

    static inline std::array<int, 4> B1Current, B1CurrentRot;
    static inline std::array<int, 7> B2Current;
    static inline std::array<int, 8> B2CurrentRot; ///< Saves hold one turn more than there are cubes.
    static inline std::array<int, 9> B3Current, B3CurrentRot;

    static inline std::array<bool, LauncherCount> jumpLanded;
    static inline std::array<float, LauncherCount> jumpLandTime;
    static inline float jumpLand4Note3Current;
};

} // namespace tolvane
