#pragma once

#include "levels/common/Elements.h"
#include "levels/episode3/46/LevelBase46.h"
#include "puzzles/AimPuzzle.h"
#include "puzzles/MinePuzzle.h"

#include <array>
#include <optional>
#include <vector>

namespace tolvane {

class SaveBlock;

/// The harbour pilots' hamlet under the sea cliffs: a walled yard between two lookout towers, a street of snow beyond
/// its gate with two houses and two side rooms on its forks, and a lift up the cliff to the portal.
///
/// The entrance door slides down into its sill at a pull, and the ladders inside lead over the tower's bridge to a
/// board of studs and lamps: each ring of lamps lights one lamp for each stud pressed within it, and opens the hatch
/// when every ring is full. Down through the hatch hangs the gate's key, and the way out by the side door. The key
/// opens the gate into the street. On its left fork a handle opens a side room whose table of pointers gives a key like
/// a bow; the right fork's side room opens with that key, and its table gives a copper hexagon, which opens the second
/// house. There a table lifts its cover off a larger table, which gives the portal key. The left house is shut by a
/// lock of two bolts on a turning wheel; within, two more boards of studs give the triangle that opens the lift. The
/// lift rises while its lever is held up, to the ledge of the portal.
///
/// Every pointer of the three last tables aimed at a capsule of two opens the drawer by the portal key's niche.
class Level46 : public LevelBase46 {
public:
    enum class Items { Key, Hex, Triangle, FrontKey, PortalKey };

    struct Quest {
        static constexpr QuestName OpenDoor{"OpenDoor"}, SolveMine1{"SolveMine1"}, PlaceDoorKey{"PlaceDoorKey"},
            GetBowtie{"GetBowtie"}, GetHex{"GetHex"}, SolveAim3{"SolveAim3"}, SolveAim4GetKey{"SolveAim4GetKey"},
            OpenDoorMechanism{"OpenDoorMechanism"}, SolveMine2{"SolveMine2"},
            SolveMine3GetTriangle{"SolveMine3GetTriangle"}, PlaceTriangleUseKey{"PlaceTriangleUseKey"};
    };
    static constexpr std::string_view quests[] = {Quest::OpenDoor,
                                                  Quest::SolveMine1,
                                                  Quest::PlaceDoorKey,
                                                  Quest::GetBowtie,
                                                  Quest::GetHex,
                                                  Quest::SolveAim3,
                                                  Quest::SolveAim4GetKey,
                                                  Quest::OpenDoorMechanism,
                                                  Quest::SolveMine2,
                                                  Quest::SolveMine3GetTriangle,
                                                  Quest::PlaceTriangleUseKey};

    static inline const ItemTable itemKinds{
        {Items::Key, "Key", {0, 0, 0, -32.9f, 33, 22.8f, 17}, item_key},
        {Items::Hex, "Hex", {0, 0, 0, 36.13f, -122.2f, -0.7f, 20}, item_hex},
        {Items::Triangle, "Triangle", {0, 0, 0, -38.6f, 24.6f, -150.1f, 16.5f}, item_triangle},
        {Items::FrontKey, "FrontKey", {0, 0, 0, -57, -107.5f, 100, 22}, item_keyPlacedStart},
        {Items::PortalKey, "PortalKey", {0, 0, 0, -13, -10.5f, -45.3f, 15}, item_portalKey},
    };

    /// The ways, each from the view in which its target is seen.
    static inline const Zooms zooms{
        {p1aZoom, camMiddle2, {camChooseStart}, 1.3f},
        {startLeftZoom, camDoorLeft, {}, 2},
        {startRightZoom, camDoorRight, {}, 2},
        {startMidZoom, camMiddleDoor, {}, 2},
        {goInStartLeftZoom, camTopBridge, {camLaddersBottom, camLaddersTop, camLaddersTurn}, 1},
        {startPuzzleZoom, camPuzzleOne, {}, 2},
        {topGoDownZoom, camBottom2Door, {camLadders2Via, camLadders2Top, camLadders2Bot}, 1},
        {startRightOutZoom, camMiddle2, {}, 1},
        {sRZoom1, camUpReverse2, {camLadders2Bot, camLadders2Top, camUpReverse}, 1},
        {upReverse1Zoom, camTower1BottomReverse, {camTowerReverse1, camLaddersTop, camLaddersBottom}, 1},
        {bottom1ReverseZoom, camMiddle2, {}, 1},
        {goMiddleZoom, camMid, {camMiddleVia}, 1.3f},
        {goLeftZoom, camFork2, {}, 2},
        {houseLDoorZoom, camRightDoor, {}, 2},
        {houseRDoorZoom, camHouseLDoor, {}, 2},
        {goRightZoom, camFork0, {}, 2},
        {right1Zoom, camHouseRDoor, {}, 2},
        {right2Zoom, camRoomRDoor, {}, 2},
        {goElevatorZoom, camDoorElev, {}, 2},
        {elevInsideZoom, camInElevator, {}, 2},
        {goInHouseZoom, camP1b, {}, 2},
        {p1bZoom, camP1b, {}, 1},
        {roomLItemZoom, camRoomLItem, {}, 1},
        {houseLZoom, camHouseL, {}, 1},
        {p2aZoom, camP2a, {}, 1},
        {p3aZoom, camP3a, {}, 1},
        {houseLItemZoom, camHouseLItem, {}, 1},
        {goInHouse2Zoom, camP2b, {camP2bVia1}, 2},
        {roomRItemZoom, camRoomRItem, {}, 1},
        {houseRZoom, camHouseR, {}, 1},
        {p3bZoom, camP3b, {}, 1},
        {p4bZoom, camP4b, {}, 1},
        {houseRItemZoom, camHouseRItem, {}, 1},
        {portalZoom, camPortal, {}, 1},
    };

    /// A board of studs and rings of lamps, upright, in its own units with x to the right and y up. A stud counts for
    /// a ring when it lies within the reach of the ring's middle: the distance from the first stud to the first
    /// ring's lamp, and a unit more. `rings` are the lamps of each ring, as many as it needs studs; `answer` numbers,
    /// from 1, studs that fill every ring at once.
    struct MineBoard {
        std::vector<Vec2> studs;
        std::vector<std::vector<Vec2>> rings;
        std::vector<int> answer;
    };
    /// The studs stand on a square grid of this pitch.
    static constexpr float StudPitch = 2;
    static const std::array<MineBoard, 3> mineBoards;
    static Vec2 ringMiddle(const MineBoard& board, std::size_t ring);
    static float reach(const MineBoard& board);

    /// A table of pointers and capsules, in its own units with x to the right and y away from the player. A pointer
    /// at 0 points to the left, and turns counter-clockwise, seen from above, as its value rises. `answer` and
    /// `secret` name for each pointer the capsule that it aims at: every capsule full, and every pointer on a
    /// capsule of two.
    struct AimBoard {
        std::vector<Vec2> pointers;
        std::vector<float> starts;
        std::vector<Vec2> capsules;
        std::vector<int> heights;
        std::vector<int> answer;
        std::vector<int> secret;
    };
    static const std::array<AimBoard, 4> aimBoards;
    /// The value at which a pointer of the table aims from `from` at `to`, in [0, 1).
    static float bearing(Vec2 from, Vec2 to);

    /// The wheel of the house's lock rests on sevenths of a turn; the bolts draw only on the first. Let go above
    /// this, a bolt, the handle or the entrance door goes the rest of the way by itself.
    static constexpr float LetGoAt = 0.7f;
    /// The side room's door swings once the handle is past this.
    static constexpr float HandleOpensAt = 0.95f;
    /// Held below this, the lift's lever drives it up, above `LeverDown` down; the lever springs back to the middle.
    static constexpr float LeverUp = 0.4f, LeverDown = 0.6f;

    static inline std::optional<MinePuzzle> minePuzzle1, minePuzzle2, minePuzzle3;
    static inline std::optional<AimPuzzle> aimPuzzle1, aimPuzzle2, aimPuzzle3, aimPuzzle4;
    static inline Hotspots hotspots3, hotspots7;

    static void init();
    /// What play changes, as the level starts.
    static void initState();
    static void onEveryEvent(InteractionEventType type);
    static void onDrag(InteractionEventType type);
    static void onTap();
    static void onUpdate();
    static void fields(SaveBlock& block);

    static MinePuzzle& mine(int number);
    static AimPuzzle& aim(int number);
    static const ElementList& aimPointers(int number);
    static const ElementList& aimCapsules(int number);
    /// The lamps of one ring of a board.
    static ElementList mineLamps(int number, std::size_t ring);

private:
    static void initSounds();
    static void buildPuzzles();
    static void pullTheEntranceDoor(InteractionEventType type);
    static void turnTheHandle(InteractionEventType type);
    static void workTheLock(InteractionEventType type);
    static void driveTheLift(InteractionEventType type);
    static void pickUpItems();
    static void useItems();
    static void rewardSolvedPuzzles();
    static void settle();
    static void openTheDrawer();
};

} // namespace tolvane
