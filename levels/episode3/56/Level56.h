#pragma once

#include "levels/common/Elements.h"
#include "levels/episode3/56/LevelBase56.h"
#include "puzzles/AdjacentCubesPuzzle.h"

#include <array>
#include <optional>
#include <string>

namespace tolvane {

class SaveBlock;

/// A ship of the builders frozen into a lead of the inlet. The player rows out to it, goes aboard and through its hold,
/// whose door opens to a board of copper cubes that must be set in groups of the sizes shown beside it; a second board
/// on deck opens the chest with the key, the helm must be let go at the four bearings that its hands show, and the
/// ladders that then drop lead up the mast to a third board that gives the portal key. The key opens the plank door to
/// the sunken court on the ice, whose temple door carries the fourth board, and the portal stands behind it. The helm
/// let go at the four bearings again, in the order of the mast's flags, frees the third note.
class Level56 : public LevelBase56 {
public:
    enum class Items { Key, PortalKey };

    struct Quest {
        static constexpr QuestName SolvePuzzle1{"SolvePuzzle1"}, SolvePuzzle2AndGetKey{"SolvePuzzle2AndGetKey"},
            SolveKormilo{"SolveKormilo"}, SolvePuzzle3AndGetPortalKey{"SolvePuzzle3AndGetPortalKey"}, UseKey{"UseKey"},
            SolvePuzzle4{"SolvePuzzle4"}, UsePortalKey{"UsePortalKey"};
    };
    static constexpr std::string_view quests[] = {
        Quest::SolvePuzzle1, Quest::SolvePuzzle2AndGetKey, Quest::SolveKormilo, Quest::SolvePuzzle3AndGetPortalKey,
        Quest::UseKey,       Quest::SolvePuzzle4,          Quest::UsePortalKey};

    static inline const ItemTable itemKinds{
        {Items::Key, "Key", {0, 0, 0, 307.56f, -97, 94.7f, 11}, item_key},
        {Items::PortalKey, "PortalKey", {0, 0, 0, -13.868f, 123.014f, 398.382f, 19}, item_portalKey},
    };

    /// The ways that always lead to the same view. The way up the mast starts from either side of the quarterdeck, and
    /// takes the stair of that side.
    static inline const Zooms zooms{
        {boardsZoom, camBoards, {}, 1},
        {goInShipZoom, camBarrelLook, {camIn1Via}, 1.5f},
        {afterBarrelZoom, camRotateBarrel, {camBarrelVia}, 2},
        {beforeDoor1Zoom, camLookDoor1Puzzle, {}, 2},
        {door1Zoom, camDoor1Puzzle, {}, 2},
        {shipDeckZoom, camShipDeck, {camShipDeckVia1, camShipDeckVia2}, 1.2f},
        {upFirstLeftZoom, camDeckLeft, {}, 2.2f},
        {upFirstRightZoom, camDeckRight, {}, 2.2f},
        {p2Zoom, camP2, {}, 1.5f},
        {chestZoom, camChest, {}, 1},
        {shipUpper2Zoom, camTopLeft, {}, 2.2f},
        {shipUpperZoom, camTopRight, {}, 2.2f},
        {wheelZoom, camWheel, {}, 1.5f},
        {forkZoom, camDeckRightKey, {}, 1},
        {dropDownZoom, camSunken1, {}, 1},
        {sunken1Zoom, camP4, {camSunkenVia}, 2},
        {goPortalZoom, camPortal, {camPortVia}, 2},
    };

    /// What a board's cell holds as the level starts: free, a cube, or no floor at all.
    static constexpr int Free = AdjacentCubesPuzzle::Free, Cube = AdjacentCubesPuzzle::Occupied, Blocked = 2;

    /// One of the four boards: its cells, the sizes of groups that open it, and how its clue shows them: one figure of
    /// cubes a group, as many as there are cubes.
    struct BoardPlan {
        int number;
        Grid<int> layout;
        std::vector<int> solution;
        std::vector<int> figures;
    };
    static inline const std::array<BoardPlan, 4> boards{
        BoardPlan{1, {{1, 0, 1}, {0, 0, 0}, {1, 0, 1}}, {2, 2}, {2, 2}},
        BoardPlan{2, {{0, 1, 1, 2}, {2, 2, 0, 1}, {1, 2, 2, 1}, {1, 2, 2, 0}}, {1, 1, 1, 3}, {1, 1, 1, 3}},
        BoardPlan{3, {{1, 1, 1, 1}, {0, 0, 0, 0}, {0, 0, 0, 0}, {1, 1, 1, 1}}, {2, 2, 4}, {2, 2, 4}},
        BoardPlan{4,
                  {{1, 1, 1, 1, 1}, {0, 2, 0, 2, 0}, {1, 0, 1, 0, 1}, {0, 2, 0, 2, 0}, {1, 1, 1, 1, 1}},
                  {1, 3, 3, 3},
                  {1, 3, 3, 3, 3}},
    };
    /// A cell's name on its board: blocked cells are counted X1, X2 and so on in reading order, every other one is S
    /// and its place in reading order, from 1.
    static std::string cellLabel(const BoardPlan& board, int row, int column);
    /// The names of a cell's anchor and of its tap target.
    static std::string anchorName(const BoardPlan& board, int row, int column);
    static std::string selectName(const BoardPlan& board, int row, int column);
    static const ElementList& cubesOf(int number);
    static const ElementList& dialsOf(int number);

    /// The helm's four bearings, in the order in which the movers that show them are stamped, and the order in which
    /// they free the third note. A bearing is met within this much of the wheel's value.
    static constexpr float YellowBearing = 0.92f, RedBearing = 0.1f, GreenBearing = 0.8f, OrangeBearing = 0.63f;
    static constexpr std::array<float, 4> secretBearings{GreenBearing, YellowBearing, OrangeBearing, RedBearing};
    static constexpr float BearingTolerance = 0.03f;
    /// A let-go helm turns back to rest at this many turns a second, and the hands of a wrong try at this.
    static constexpr float WheelReturn = 0.5f, HintReturn = 1.5f;

    /// The boat: each frame of rowing adds to its pull, and its speed is the pull times the frame's time, up to a
    /// limit; let go, it coasts and slows. The oars turn this many times as far as the boat goes.
    static constexpr float SpeedMax = 0.065f, RowingPull = 10, Drag = -0.1f, OarTurns = 13;
    /// Past this the boat comes alongside on its own.
    static constexpr float BoatArrives = 0.95f, BoatGlide = 0.02f;
    /// The chest's lid follows the finger up at this gain, and opens by itself when let go past this.
    static constexpr float LidGain = -0.5f, LidOpensAt = 0.3f;

    static inline std::optional<AdjacentCubesPuzzle> cubesPuzzle1, cubesPuzzle2, cubesPuzzle3, cubesPuzzle4;
    static inline Hotspots hotspots2;
    static inline float acceleration = 0, velocity = 0, step = 0, speedMax = SpeedMax;
    static inline bool resetWheelHints = false;
    static inline int secretWheelCount = 0;

    static void init();
    /// What play changes, as the level starts.
    static void initState();
    static void onEveryEvent(InteractionEventType type);
    static void onTap();
    static void onDrag(InteractionEventType type);
    static void onUpdate();
    static void fields(SaveBlock& block);

    static AdjacentCubesPuzzle& board(int number);

private:
    static void initSounds();
    static void buildBoards();
    static void row();
    static void pullTheLid(InteractionEventType type);
    static void turnTheHelm(InteractionEventType type);
    static void letGoOfTheHelm(float bearing);
    static void openBoards();
    static void coast();
    static void settleTheHelm();
};

} // namespace tolvane
