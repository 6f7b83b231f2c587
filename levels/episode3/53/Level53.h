#pragma once

#include "levels/common/Elements.h"
#include "levels/common/PortalEnding.h"
#include "levels/episode3/53/LevelBase53.h"
#include "puzzles/ButtonConnectPuzzle.h"

#include <array>
#include <optional>

namespace tolvane {

class SaveBlock;

/// A whalers' bay on the frozen coast, where the ribs and jaws of great whales lie across the shore path as gates.
/// Three link boards are set in slate along the shore: each, once its studs are joined in the right rings, opens a
/// hint door on a handle that drags a pair of bones aside and frees the next stretch. Before a temple of whalebone
/// and copper three columns must stand at their set heights to open its door; inside, the portal key lies in a bone
/// under a heap of bones. Joining every stud of the second or third board to every other opens a hider by the temple
/// door that keeps the third note.
class Level53 : public LevelBase53 {
public:
    enum class Items { PortalKey };

    struct Quest {
        static constexpr QuestName FinishPuzzle1AndMoveBones{"FinishPuzzle1AndMoveBones"},
            FinishPuzzle2AndMoveBones{"FinishPuzzle2AndMoveBones"},
            FinishPuzzle3AndMoveBones{"FinishPuzzle3AndMoveBones"}, OpenPortalGate{"OpenPortalGate"}, GetKey{"GetKey"},
            UseKey{"UseKey"};
    };
    static constexpr std::string_view quests[] = {Quest::FinishPuzzle1AndMoveBones,
                                                  Quest::FinishPuzzle2AndMoveBones,
                                                  Quest::FinishPuzzle3AndMoveBones,
                                                  Quest::OpenPortalGate,
                                                  Quest::GetKey,
                                                  Quest::UseKey};
    static inline const ItemTable itemKinds{
        {Items::PortalKey, "PortalKey", {0, 0, 0, 35.8f, -111.7f, -97.8f, 22.5f}, item_portalKey},
    };
    /// The ways that always lead to the same view; the way into the temple waits for its door.
    static inline const Zooms zooms{
        {mawZoom, camMaw, {camMawVia1}, 1},
        {p1Zoom, camP1, {camP1Via1}, 0.5f},
        {obstacle2Zoom, camObstacle2, {camObstacle2Via1, camObstacle2Via2}, 1.2f},
        {p2Zoom, camP2, {}, 1},
        {obstacle3Zoom, camObstacle3, {}, 1.4f},
        {p3Zoom, camP3, {}, 1.1f},
        {templeOutsideZoom, camTempleOutside, {camTempleOutsideVia1}, 1.6f},
        {bonePuzzleZoom, camBonePuzzle, {}, 1},
        {portalZoom, camPortal, {}, 1.7f},
        {column1MoveZoom, camMover1, {}, 1.5f},
        {column1MidZoom, camBone1, {}, 1.5f},
        {column2MoveZoom, camMover2, {}, 1.5f},
        {column2MidZoom, camBone2, {}, 1.5f},
        {column3MoveZoom, camMover3, {}, 1.5f},
        {column3MidZoom, camTempleDoor, {}, 1.5f},
    };
    static constexpr float TempleInsideSpeed = 1.6f;

    /// The pairs of studs that each board wants joined, by the studs' numbers from 1; every other line is wrong.
    /// The first board's four make one ring; the second board asks for the same ring of its first four and has four
    /// studs more that belong to nothing; the third asks for two rings through its first stud.
    using Pairs = std::vector<std::array<int, 2>>;
    static inline const std::array<Pairs, 3> RequiredPairs{
        Pairs{{1, 2}, {2, 3}, {3, 4}, {4, 1}},
        Pairs{{1, 2}, {2, 3}, {3, 4}, {4, 1}},
        Pairs{{1, 2}, {2, 3}, {3, 4}, {4, 1}, {1, 9}, {9, 10}, {10, 11}, {11, 1}},
    };

    /// What a board's solving opens and what its handle, pulled, moves.
    struct Moved {
        Element*& element;
        float direction, delay;
    };
    struct Stretch {
        Element*& hintDoor;
        Element*& handle;
        Element*& actionCamera;
        std::vector<Moved> moved;
        Element*& nextZoom;
        QuestName quest;
    };
    static inline const std::array<Stretch, 3> stretches{
        Stretch{p1hintDoor,
                p1handle,
                camP1Action,
                {{bone11, 1, 0.5f}, {bone12, 1, 0.5f}, {snowRov1, 1, 0.6f}, {snowRov2, 1, 0.6f}},
                obstacle2Zoom,
                Quest::FinishPuzzle1AndMoveBones},
        Stretch{p2hintDoor,
                p2handle,
                camP2Action,
                {{bone21, -1, 0.5f}, {bone22, -1, 0.5f}},
                obstacle3Zoom,
                Quest::FinishPuzzle2AndMoveBones},
        Stretch{p3hintDoor,
                p3handle,
                camP3Action,
                {{bone31, -1, 0.5f}, {bone32, -1, 0.5f}},
                templeOutsideZoom,
                Quest::FinishPuzzle3AndMoveBones},
    };
    /// A handle follows the finger to the right at this gain, and let go past `HandleMovesAt` it drags the bones.
    static constexpr float HandleGain = -0.5f, HandleMovesAt = 0.75f;

    /// The columns' five stops, 0 to 1 by quarters, and the stop on which each column must stand.
    static inline const Hotspots hotspot4 = regularHotspots(4);
    static constexpr std::array<int, 3> columnCorrect{4, 2, 3};
    /// A column rises as the finger does, at this gain, and a column let go glides to its nearest stop at this speed.
    static constexpr float ColumnGain = -0.3f, ColumnGlide = 2;

    static inline std::optional<ButtonConnectPuzzle> buttonConnectPuzzle1, buttonConnectPuzzle2, buttonConnectPuzzle3;

    /// Made from the bindings whenever it is asked for, so that the rules also run without the start of the scene.
    static PortalEnding portalEnding();
    static void init();
    static void onEveryEvent(InteractionEventType type);
    static void onTap();
    static void onDrag(InteractionEventType type);
    static void onUpdate();
    static void fields(SaveBlock& block);

    /// The board of this stretch, from 0.
    static ButtonConnectPuzzle& board(int index);
    /// Every column is let go, standing on its own stop by its committed value, and still.
    static bool columnsSet();

private:
    static void initSounds();
    static void pullHandle(const Stretch& stretch, bool commit);
    static void openTheSecret();
    static void settleTheColumns();
};

} // namespace tolvane
