#pragma once

#include "levels/common/PortalEnding.h"
#include "levels/episode4/113/LevelBase113.h"

#include <array>
#include <vector>

namespace tolvane {

class SaveBlock;

/// A temple of three storeys that rides up and down its island's cliff on a handle at a panel before it. At the top, an
/// amphora whose three turning bands are set straight gives the first key; a key in the panel's lowest slot lets the
/// temple down to its middle storey, where three amphorae turned by taps give the second key and free three more, of
/// which the last turns all three, for the portal key. Keys in the panel's two upper slots let the temple down to the
/// bottom, whose door is pulled open by its handle: six amphorae broken in their order there open the bars before the
/// portal. Keys in the slots of the two maples, once they are turned aside, open the hollow of the third page.
class Level113 : public LevelBase113 {
public:
    enum class Items { Key1, Key2, PortalKey };

    struct Quest {
        static constexpr QuestName SolveTopPuzzle_GetKey1{"SolveTopPuzzle-GetKey1"}, PlaceKey1{"PlaceKey1"},
            SolveMiddleLeftPuzzle_GetKey2{"SolveMiddleLeftPuzzle-GetKey2"},
            SolveMiddleRightPuzzle_GetPortalKey{"SolveMiddleRightPuzzle-GetPortalKey"}, PlaceKey2{"PlaceKey2"},
            SolveBottomPuzzle{"SolveBottomPuzzle"}, PlacePortalKey{"PlacePortalKey"};
    };
    static constexpr std::string_view quests[] = {Quest::SolveTopPuzzle_GetKey1,
                                                  Quest::PlaceKey1,
                                                  Quest::SolveMiddleLeftPuzzle_GetKey2,
                                                  Quest::SolveMiddleRightPuzzle_GetPortalKey,
                                                  Quest::PlaceKey2,
                                                  Quest::SolveBottomPuzzle,
                                                  Quest::PlacePortalKey};

    /// The top amphora's bands in eighths of a turn: entry 0 the top band's, 1 the middle's, 2 the bottom's.
    static constexpr std::array<int, 3> topPuzzleCorrect{0, 0, 0};
    /// The quarter turns of the middle storey's amphorae, by their places in their rows.
    static constexpr std::array<int, 3> middleLeftPuzzleCorrect{0, 0, 0}, middleRightPuzzleCorrect{0, 0, 0};
    /// The order in which the bottom storey's amphorae must break, as places in `amphoraBreakList`.
    static constexpr std::array<int, 6> bottomPuzzleCorrect{0, 1, 2, 3, 4, 5};
    /// Where the bands start, in eighths (bottom, middle, top), and the amphorae, in quarters.
    static constexpr std::array<int, 3> topPuzzleStart{2, 4, 5}, middleLeftPuzzleStart{0, 3, 2},
        middleRightPuzzleStart{3, 0, 2};
    /// The temple's three stops, from the top storey's down to the bottom's.
    static constexpr float TopStop = 1, MiddleStop = 0.5f, BottomStop = 0;
    /// A maple turned this far is turned aside for good.
    static constexpr float TreeTurned = 0.49f;

    static inline const ItemTable itemKinds{
        {Items::Key1, "Key1", {0, 0, 0, 165, -11, -36, 20}, key00PickUp},
        {Items::Key2, "Key2", {0, 0, 0, 165, -11, -36, 20}, keyPickUp01},
        {Items::PortalKey, "PortalKey", {0, 0, 0, -30, 40, -72, 7.5f}, portalKeyPickUp},
    };
    static inline const Zooms zooms{
        {zoomTemple1Door, cam_zoomTemple1Door, {}, 2},
        {zoomTemple1, cam_zoomTemple1, {}, 2},
        {zoomTemple2Door, cam_zoomTemple2Door, {}, 2},
        {zoomTemple2, cam_zoomTemple2, {}, 2},
        {zoomTemple2amphoraL, cam_zoomTemple2amphoraL, {}, 2},
        {zoomTemple2amphoraR, cam_zoomTemple2amphoraR, {}, 2},
        {zoomTemple3Door, cam_zoomTemple3Door, {}, 2},
        {zoomTemple3, cam_zoomTemple3, {camVia_zoomTemple3}, 2},
        {zoomPortal, cam_zoomPortal, {}, 2},
        {zoomPanel, cam_zoomPanel, {}, 2},
    };

    static void init();
    static void onTap();
    static void onDrag(InteractionEventType type);
    static void onUpdate();
    static void fields(SaveBlock& block);

    /// The whole of the start that play changes: every field, as `init` sets it after the scene is bound.
    static void initState();
    /// What the start sets on the elements: what is hidden, what answers no touch yet, and where things stand.
    static void arrange();

    /// How far down the handle may go with the keys that the panel's slots hold now.
    static float handleLimit();
    /// Whether an amphora that a tap turns has come to rest.
    static bool atRest(const Element* amphora) { return amphora->current == amphora->target; }

    static inline Hotspots hotspots8, hotspots4, hotspots2;
    static inline ElementList amphoraBreakList;
    static inline std::vector<ElementList> amphoraBreakChildList;

    static inline std::array<int, 3> topPuzzleCurrent{}, middleLeftPuzzleCurrent{}, middleRightPuzzleCurrent{};
    static inline int bottomPuzzleCurrent = 0;
    /// What each key slot holds (the panel's three, then the right maple's and the left's): 0 nothing, 1 the first
    /// key, 2 the second.
    static inline std::array<int, 5> keyPlacedCurrent{};
    /// The bottom storey's reset: 0 idle, 1 asked for, 2 blocks going out, 3 pieces coming back, 4 blocks going back.
    static inline int resetPuzzleBottomPhase = 0;

    static inline PortalEnding ending;

private:
    static void initSounds();

    static void takeItems();
    static void placeOrTakeKeys();
    static void tapMiddleAmphorae();
    static void breakAmphora();
    static void openGardenNote();
    static void openTreeNote();

    static void dragHandle(InteractionEventType type);
    static void settleHandle();
    static void settleTopBands();
    static void turnMiddleAmphorae();
    static void settleTempleDoor();
    static void resetBrokenAmphorae();
    static void turnPanelLocks();
};

} // namespace tolvane
