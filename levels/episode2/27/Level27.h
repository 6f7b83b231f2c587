#pragma once

#include "levels/common/Elements.h"
#include "levels/episode2/27/LevelBase27.h"

#include <array>
#include <span>
#include <vector>

namespace tolvane {

class SaveBlock;

/// The ravine of three towers. Sliding handles in facing pairs and two rings of turning handles raise the pillars that
/// carry two of the six blocks and move the start bridge; the blocks, set in a row of seven slots at the spinners, open
/// the three tower bridges one after another and come back after each; set in the three rows of the key stone in the
/// towers' three figures at once, they free the portal's key. A crossbow on a turning mount, aimed across the gorge,
/// opens the door to the portal when its bolt strikes the target. A second setting of the left handles opens the lid
/// over the third note.
class Level27 : public LevelBase27 {
public:
    enum class Items { BlockKey, PortalKey };

    struct Quest {
        static constexpr QuestName SolveLeftPuzzle{"SolveLeftPuzzle"}, GetKey1{"GetKey1"}, OpenBridge1{"OpenBridge1"},
            Tower1Puzzle{"Tower1Puzzle"}, GetKey2{"GetKey2"}, OpenBridge3{"OpenBridge3"}, GetKey3{"GetKey3"},
            OpenBridge2{"OpenBridge2"}, Tower2Puzzle{"Tower2Puzzle"}, GetKey4{"GetKey4"}, GetKey6{"GetKey6"},
            Crossbow{"Crossbow"}, GetKey5{"GetKey5"}, GetPortalKey{"GetPortalKey"}, UsePortalKey{"UsePortalKey"};
    };
    /// All open from the start, in the order of their hints.
    static constexpr std::string_view quests[] = {
        Quest::SolveLeftPuzzle, Quest::GetKey1,  Quest::OpenBridge1, Quest::Tower1Puzzle, Quest::GetKey2,
        Quest::OpenBridge3,     Quest::GetKey3,  Quest::OpenBridge2, Quest::Tower2Puzzle, Quest::GetKey4,
        Quest::GetKey6,         Quest::Crossbow, Quest::GetKey5,     Quest::GetPortalKey, Quest::UsePortalKey};
    /// The quest closed by taking each block, from the first.
    static constexpr QuestName blockQuests[] = {Quest::GetKey1, Quest::GetKey2, Quest::GetKey3,
                                                Quest::GetKey4, Quest::GetKey5, Quest::GetKey6};

    /// Every block is taken as the one kind; the pieces and the blocks handed back from the slots alike.
    static inline const ItemTable itemKinds{
        {Items::BlockKey, "BlockKey", {0, 0, -0.05f, -155.1f, -106.6f, -18.2f, 17}, item_keyPiece1},
        {Items::PortalKey,
         "PortalKey",
         {0.001f, 0.009f, 0.01f, -10.146f, -83.65701f, -72.79301f, 16.4415f},
         item_portalKey},
    };

    /// The ways, walked at one unit of their length a second. The crossbow's two views are reached otherwise: from one
    /// to the other the view is exchanged rather than stacked, so that back leaves the mount at once.
    static inline const Zooms zooms{
        {startPuzzleZoom, camPuzzle1, {}, 1},
        {startZoom, camStartMiddle, {}, 1},
        {startHintZoom, camPuzzle1Hint, {}, 1},
        {bridgeZoom, cambridgeStart, {}, 1},
        {bridgeStartAcrossZoom, camTowerMainBottom, {}, 1},
        {bridgeRotatorPuzzleZoom, camBridgeRotatorPuzzle, {}, 1},
        {upstairs1Zoom, camUpstairs2, {camUpstairs1, camUpstairs1Via1, camUpstairs1Via2}, 1},
        {tower1OutsideZoom, cam1Tower1, {}, 1},
        {upstairs2Zoom, camUpstairs4, {camUpstairs3, camUpstairs3Via1, camUpstairs3Via2}, 1},
        {tower2OutsideZoom, cam1Tower2, {}, 1},
        {upstairs3Zoom, cam1Tower3, {camUpstairs5, camUpstairs5Via1, camUpstairs5Via2}, 1},
        {tower1GoToZoom, cam2Tower1, {}, 1},
        {tower1InsideKeyZoom, cam4Tower1, {}, 1},
        {tower1InsidePuzzleZoom, cam3Tower1, {}, 1},
        {tower1InsideHintZoom, cam5Tower1, {}, 1},
        {tower2GoToZoom, cam2Tower2, {}, 1},
        {tower2CrossbowZoom, camCrossbow, {cam5Tower2}, 1},
        {tower2PuzzleZoom, cam3Tower2, {}, 1},
        {tower2HintZoom, cam4Tower2, {}, 1},
        {tower3GoToZoom, cam2Tower3, {}, 1},
        {tower3ColumnZoom, camRotatingTower3, {}, 1},
        {overCrossbowWalkZoom, camCrossbowEnd, {camCrossbowMiddle, camCrossbowMiddle2}, 1},
    };

    // The handles. A stop index counts from 0 along the handle's track; an answer gives one per handle, in list order.

    static inline const Hotspots hotspot4 = regularHotspots(4), hotspot6 = regularHotspots(6),
                                 hotspot10 = regularHotspots(10), hotspot12 = regularHotspots(12);
    static constexpr std::array<int, 8> startPuzzleCorrect[] = {{1, 3, 1, 0, 3, 1, 0, 4}, {0, 1, 3, 1, 4, 0, 1, 3}};
    static constexpr std::array<int, 4> secondPuzzleCorrectA[] = {{1, 0, 1, 0}};
    static constexpr std::array<int, 6> secondPuzzleCorrectB[] = {{1, 0, 1, 1, 0, 1}};
    /// Where the rings' handles stand as the level starts, as stops of `hotspot10`: between their own stops.
    static constexpr std::array<int, 4> thirdPuzzleStartA = {2, 3, 4, 8};
    static constexpr std::array<int, 2> thirdPuzzleStartB = {1, 2};
    static constexpr std::array<int, 4> thirdPuzzleCorrectA[] = {
        {0, 2, 8, 9}, {2, 8, 9, 0}, {8, 9, 0, 2}, {9, 0, 2, 8}};
    static constexpr std::array<int, 2> thirdPuzzleCorrectB[] = {{3, 5}, {5, 3}};
    /// The left handles' second setting, which opens the lid over the third note.
    static constexpr std::array<int, 4> secretPuzzleCorrectA[] = {{3, 0, 0, 3}};
    static constexpr std::array<int, 6> secretPuzzleCorrectB[] = {{0, 1, 2, 2, 1, 0}};

    /// How close the two handles of a pair may come on their shared track, and the ring handles on their rings.
    static constexpr float StartSpacing = 0.15f, LeftASpacing = 0.13f, LeftBSpacing = 0.25f, RingASpacing = 0.04f,
                           RingBSpacing = 0.1f;
    /// The drag's `difference` times these moves a pair: the start and left B handles up and down, left A sideways.
    static constexpr float StartGain = 0.5f, LeftAGain = 0.6f, LeftBGain = 0.5f;
    /// A let-go handle glides to its stop at this much of its track a second.
    static constexpr float GlideSpeed = 0.6f;

    // The blocks. A slot row holds -1 for an empty slot and 1 for a filled one.

    static constexpr int Empty = -1, Filled = 1;
    using SlotRow = std::array<int, 7>;
    /// The figures of the three towers, as slot indexes from 0: each opens its tower's bridge from the spinners' row,
    /// and the three together, one in each row of the key stone, free the portal's key.
    static constexpr std::array<int, 1> tower1BlockSlots = {0};
    static constexpr std::array<int, 3> tower2BlockSlots = {2, 4, 5};
    static constexpr std::array<int, 2> tower3BlockSlots = {1, 3};
    /// The slot of the key stone's second row in which the third block rests as the level starts.
    static constexpr int RestingBlockSlot = 6;
    /// Blocks that opened a bridge are handed back after this long.
    static constexpr float ReturnDelay = 2.5f;

    static inline SlotRow blockSlotsDown, blockSlotsUp1, blockSlotsUp2, blockSlotsUp3;
    /// On the level's clock: when the last batch of blocks was taken off the spinners' row, or -1.
    static inline float dTakeItems = -1;
    /// The placed blocks of that batch that are still to come back.
    static inline ElementList itemsToTake;

    // The crossbow.

    /// The mount's turn as the level starts, in world Euler angles, and its aim from there in crane degrees.
    static constexpr Vec3 CrossbowStartAngles{-10, -160, 0};
    static constexpr Vec2 CrossbowStartAim{20, 10};
    /// How far the mount turns either way, in yaw and in pitch.
    static constexpr Vec2 AimLeast{-22, -30}, AimMost{22, 30};
    /// The bolt's values: drawn back, and flown.
    static constexpr float ArrowDrawn = 0.18f, ArrowFlown = 0.5f;
    /// How far ahead of the bolt the target is looked for, in every frame.
    static constexpr float BoltReach = 15;
    /// From this far round the charger wheel the bow is spanned and the shot armed; the puller reloads from as far.
    static constexpr float ArmedAt = 0.9f;
    /// True from the moment the charger spanned the bow until the puller reloads it.
    static inline bool fire = false;

    /// Kept in the save and read by nothing else.
    static inline float elapsedTime = 0, elapsedTime2 = 0;
    static inline std::vector<int> c3;
    static inline bool moveBridge = false;
    static inline int moveBridgeIndex = 0;
    static inline Element* lastBridgeCamera = nullptr;
    /// The last drag's `difference`, zero once it ends; saved and read by nothing else.
    static inline float diffX = 0, diffY = 0;
    static inline Quat _lookRotation{0, 0, 0, 0};
    static inline Vec3 _direction{}, TargetRot{};

    static void init();
    static void onTap();
    static void onDrag(InteractionEventType type);
    static void onUpdate();
    static void fields(SaveBlock& block);

    /// Whether the ray along the bolt's up axis meets the target within the bolt's reach, as the shot looks for it.
    static bool boltSeesTarget();
    /// Whether the handles stand at the stops of one of the answers: each at the stop nearest its committed value.
    template <std::size_t N, std::size_t Rows>
    static bool checkHandlePuzzle(Elements handles, const std::array<int, N> (&answers)[Rows], const Hotspots& stops) {
        for (const std::array<int, N>& answer : answers) {
            bool matches = true;
            for (std::size_t j = 0; j < N; ++j) matches = matches && pickHotspotIndex(handles[j], stops) == answer[j];
            if (matches) return true;
        }
        return false;
    }
    /// Whether the row is filled in exactly the figure's slots.
    static bool SlotsFilled(const SlotRow& row, std::span<const int> figure);
    /// Whether the three rows of the key stone hold the three figures between them, each in one row; the other slots
    /// are not looked at.
    static bool keyStoneHoldsTheFigures();

private:
    static void initSounds();
    static void navigate();

    // Handles
    static void dragHandles(InteractionEventType type);
    static void DragHandle(Element* first, Element* second, float moveDelta, float spacing, bool commit);
    static void MoveHandlesTowardsHotspot(Element* first, Element* second, const Hotspots& stops);
    static void dragRotatingHandle(InteractionEventType type, const ElementList& handles, float spacing);
    static void MoveRotatingHandlesTowardsHotspot(const ElementList& handles, const Hotspots& stops);
    static void startPuzzle();
    static void leftPuzzle();
    static void rightPuzzle();
    static void noteLid();

    // Blocks
    static void takePortalKey();
    static void placePortalKey();
    static void takeBlocks();
    static void PutItemInSlot(const ElementList& slots, const ElementList& placed, SlotRow& row);
    static void TakeItemFromSlot(const ElementList& placed, SlotRow& row);
    static void TakeAllItemsInSlotList(const ElementList& placed, SlotRow& row);
    static void bridgeCamera(int n, float showDuration);
    static void openKeyStone();
    static void openBridges();
    static void returnBlocks();

    // Crossbow
    static void RotateCrossbowWheel(InteractionEventType type, Element* wheel);
    static void crossbow();
    static void aimFreely(bool free);
};

} // namespace tolvane
