#pragma once

#include "levels/common/PortalEnding.h"
#include "levels/common/SandsHints.h"
#include "levels/episode6/188/LevelBase188.h"

namespace tolvane {

class SaveBlock;

/// A platform travels to two islands, whose puzzles raise the towers that power the control stand at the start. The
/// same stand hides the way to a third island, and from there into the secret level.
class Level188 : public LevelBase188 {
public:
    enum class Items { PortalKey, NoteRock };
    enum Station { Start, AreaA, AreaB, SecretArea, StationCount };

    struct Quest {
        static constexpr QuestName SolvePuzzleI1{"SolvePuzzleI1"}, TeleportToA{"TeleportToA"},
            SolvePuzzleA1{"SolvePuzzleA1"}, SolvePuzzleA2{"SolvePuzzleA2"}, SolvePuzzleA3{"SolvePuzzleA3"},
            TeleportToB{"TeleportToB"}, SolvePuzzleB1{"SolvePuzzleB1"}, SolvePuzzleB2{"SolvePuzzleB2"},
            SolvePuzzleB3{"SolvePuzzleB3"}, TeleportToStart_SolveControlPuzzle{"TeleportToStart-SolveControlPuzzle"},
            SolvePuzzleI2_GetPortalKey{"SolvePuzzleI2-GetPortalKey"}, PlacePortalKey{"PlacePortalKey"};
    };
    static constexpr std::string_view quests[] = {Quest::SolvePuzzleI1,
                                                  Quest::TeleportToA,
                                                  Quest::SolvePuzzleA1,
                                                  Quest::SolvePuzzleA2,
                                                  Quest::SolvePuzzleA3,
                                                  Quest::TeleportToB,
                                                  Quest::SolvePuzzleB1,
                                                  Quest::SolvePuzzleB2,
                                                  Quest::SolvePuzzleB3,
                                                  Quest::TeleportToStart_SolveControlPuzzle,
                                                  Quest::SolvePuzzleI2_GetPortalKey,
                                                  Quest::PlacePortalKey};

    /// A bar across the slider's track.
    struct Obstacle {
        float start; ///< On its own track.
        float stopsSliderAt;
    };
    static constexpr Obstacle I1Obstacles[] = {{0.25f, 0.55f}, {0.75f, 0.3f}, {0.5f, 0.15f}, {0.25f, 0}};

    /// From each position of the route mover, where a step up, right, down and left leads.
    static constexpr int I2Moves[13][4] = {
        {0, 1, 6, 0},  {1, 1, 12, 0}, {2, 3, 7, 2},  {3, 3, 5, 2},    {4, 5, 4, 4},    {3, 5, 5, 4},   {0, 7, 6, 6},
        {2, 7, 10, 6}, {8, 9, 8, 8},  {9, 9, 11, 8}, {7, 11, 10, 10}, {9, 11, 11, 10}, {1, 12, 12, 12}};
    static constexpr int I2Start = 12, I2Goal = 4;

    /// A square of cells, counted in rows from the upper left, into whose columns tokens are pushed from below.
    struct DropGrid {
        struct Connection {
            int start, colour, end;
        };

        int side;
        std::span<int> cells;                    ///< Zero, or a colour.
        std::span<const Connection> connections; ///< One for each colour.
        Element* const& handle;
        const Hotspots& columns;
        const ElementList& buttons; ///< Push, one for each colour, and clear.
        const ElementList& symbols; ///< All cells in the first colour, then in the next.

        int colourCount() const { return int(connections.size()); }
    };
    static const DropGrid dropGrids[3];

    /// Buttons and lamps. A lamp switches over when all the buttons round it are down, and they then pop out.
    struct NeighbourPanel {
        struct Rule {
            int frame;
            std::vector<int> buttons;
        };

        const ElementList& buttons;
        const ElementList& frames;
        bool hasReset; ///< The last button, in the last frame.
        std::vector<Rule> rules;
        std::vector<int> target; ///< The frames that must be lit.
    };
    static const NeighbourPanel neighbourPanels[3];

    /// The frames of the control stand in the order in which their beams must meet, either way round.
    static constexpr int controlCycle[] = {0, 2, 1, 3};

    /// The values of the control stand's frames that light one of its hints.
    using HintPose = sands::HintPose;
    static constexpr const auto& hintPoses = sands::hintPoses;
    /// The symbols of the monuments, in the order in which the beam must strike them.
    static constexpr int secretSequence[] = {5, 2, 8, 13, 10, 7, 0, 4, 11, 14, 9, 3, 6, 12, 15, 10, 1, 3};
    static constexpr int SecretLength = int(std::size(secretSequence));
    static constexpr int SecretLevelId = 193;

    static inline std::array<int, 9> A1Current, A2Current;
    static inline std::array<int, 25> A3Current;
    static inline int I1Selected, I2Current, TravelCurrent, ControlSelected, SSCurrent;

    static inline const ItemTable itemKinds{
        {Items::PortalKey, "PortalKey", keyPose(), PortalKeyPickup},
        {Items::NoteRock, "NoteRock", keyPose(4), NoteStonePickUp},
    };
    static inline const Zooms zooms{
        {zoomPortalCross, camPortalCross},
        {zoomI1Cross, camI1Cross, {viaI1Cross0, viaI1Cross1, viaI1Cross2, viaI1Cross3}, 4},
        {zoomControl, camControl},
        {zoomI1, camI1},
        {zoomI2, camI2, {viaI2_0}},
        {zoomTravel0, camTravel0},
        {zoomA1Cross, camA1Cross},
        {zoomA1, camA1},
        {zoomA2, camA2},
        {zoomA3, camA3},
        {zoomB1Cross, camB1Cross},
        {zoomB2Cross, camB2Cross},
        {zoomB1, camB1},
        {zoomB2, camB2, {viaB2_0, viaB2_1}},
        {zoomB3, camB3, {viaB3_0, viaB3_1}},
        {zoomPortal, camPortal},
        {zoomSS1, camSS1, {viaSS0, viaSS1, viaSS2, viaSS3}},
        {zoomSSLaser, camSSLaser},
        {zoomSSLeft, camSSTemplePath, {viaSSL0, viaSSL1, viaSSL2}},
        {zoomSSRight, camSSTemplePath, {viaSSR0, viaSSR1, viaSSR2}},
        {zoomSSTemple0, camSSTemple0, {viaSS4, viaSS5, viaSS6, viaSS7}},
    };

    static void init();
    static void onTap();
    static void onDrag(InteractionEventType type);
    static void onUpdate();
    static void fields(SaveBlock& block);

private:
    static void initCameras();
    static void initSounds();
    static void initState();
    static void initControls();

    static void followRoutes();

    static void updateObstacleTrack();
    static void updatePlatform();
    static void chooseStation();
    static bool beamsCloseTheCycle(int step);
    static void updateControlStand();
    static void selectControlFrame();
    static void updateRouteMover();
    static void stepRouteMover();
    static void updateCliffNote();
    static void tossStone();

    static void updateDropGrids();
    static void tapDropGrids();
    static void updateNeighbourPanels();
    static void tapNeighbourPanels();

    static void updateSecretHints();
    static void followSecretSequence();
    static void enterHangar();
    static void fadeIntoSecretLevel();

    static inline PortalEnding portal;
    static inline Hotspots hotspots1, hotspots2, hotspots4, hotspots8;
    /// When the hangar was entered; zero before that.
    static inline float secretLevelLoadTime;
};

} // namespace tolvane
