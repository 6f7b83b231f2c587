#pragma once

#include "levels/common/PortalEnding.h"
#include "levels/episode6/188/LevelBase188.h"

namespace tolvane {

class SaveBlock;

/// A platform travels to two islands, whose puzzles raise the towers that power the control stand at the start. The
/// same stand hides the way to a third island, and from there into the secret level.
class Level188 : public LevelBase188 {
public:
    enum class Items { PortalKey, NoteRock };
    enum Station { Start, AreaA, AreaB, SecretArea, StationCount };

    static constexpr std::string_view quests[] = {"SolvePuzzleI1",
                                                  "TeleportToA",
                                                  "SolvePuzzleA1",
                                                  "SolvePuzzleA2",
                                                  "SolvePuzzleA3",
                                                  "TeleportToB",
                                                  "SolvePuzzleB1",
                                                  "SolvePuzzleB2",
                                                  "SolvePuzzleB3",
                                                  "TeleportToStart-SolveControlPuzzle",
                                                  "SolvePuzzleI2-GetPortalKey",
                                                  "PlacePortalKey"};
    static inline const std::vector<ItemTransformOffset> itemPoses{keyPose(), keyPose(4)};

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
    struct HintPose {
        int hint;
        float frames[4];
    };
    static constexpr HintPose hintPoses[] = {
        {0, {0.875f, 0.375f, 0.125f, 0.625f}}, {0, {0.375f, 0.875f, 0.625f, 0.125f}}, {1, {0.75f, 0.25f, 0, 0.5f}},
        {2, {0.125f, 0.625f, 0.875f, 0.375f}}, {3, {0.5f, 0.125f, 0.25f, 0.75f}},     {4, {0.625f, 0.5f, 0.375f, 0}}};
    /// The symbols of the monuments, in the order in which the beam must strike them.
    static constexpr int secretSequence[] = {5, 2, 8, 13, 10, 7, 0, 4, 11, 14, 9, 3, 6, 12, 15, 10, 1, 3};
    static constexpr int SecretLength = int(std::size(secretSequence));
    static constexpr int SecretLevelId = 193;

    static inline std::array<int, 9> A1Current, A2Current;
    static inline std::array<int, 25> A3Current;
    static inline int I1Selected, I2Current, TravelCurrent, ControlSelected, SSCurrent;

    static void init();
    static void processEvent(InteractionEventType type);
    static void fields(SaveBlock& block);

private:
    static void initCameras();
    static void initSounds();
    static void initState();
    static void initControls();

    static void onDrag(InteractionEventType type);
    static void onUpdate();
    static void onTap();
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
