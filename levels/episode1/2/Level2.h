#pragma once

#include "engine/render/ParticleSystem.h"
#include "levels/common/Elements.h"
#include "levels/common/PortalEnding.h"
#include "levels/episode1/2/LevelBase2.h"

#include <array>
#include <span>

namespace tolvane {

class SaveBlock;

/// The weigh house on the basin: six stone weights stand on nineteen sockets, and what stands where raises the
/// stepping blocks out of the water, opens the house, slides two niches open and lifts the lid of the key's box, which
/// wants all six at once. Four weights on the outer bridges raise a hidden step with the third note.
class Level2 : public LevelBase2 {
public:
    enum class Items { Key, Weight1, Weight2, Weight3, Weight4, Weight5, Weight6 };

    struct Quest {
        static constexpr QuestName CollectZeroBlock{"CollectZeroBlock"}, CollectFirstBlock{"CollectFirstBlock"},
            CollectSecondBlock{"CollectSecondBlock"}, OpenDoors{"OpenDoors"}, CrossToTheLeft{"CrossToTheLeft"},
            CrossToTheRight{"CrossToTheRight"}, OpenBox{"OpenBox"}, CrossToTheGate{"CrossToTheGate"};
    };
    static constexpr std::string_view quests[] = {
        Quest::CollectZeroBlock, Quest::CollectFirstBlock, Quest::CollectSecondBlock,
        Quest::OpenDoors,        Quest::CrossToTheLeft,    Quest::CrossToTheRight,
        Quest::OpenBox,          Quest::CrossToTheGate};

    static inline const ItemTransformOffset WeightPose{-0.01f, -0.15f, 0, -83.3f, 502.2f, 0, 26};
    static inline const ItemTable itemKinds{
        {Items::Key, "Key", {0, 0, 0, -66.4f, 4.4f, -152.14f, 25}, itemKey},
        {Items::Weight1, "Weight1", WeightPose, item_bp1},
        {Items::Weight2, "Weight2", WeightPose, item_bp2},
        {Items::Weight3, "Weight3", WeightPose, item_bp3},
        {Items::Weight4, "Weight4", WeightPose, item_bp4},
        {Items::Weight5, "Weight5", WeightPose, item_bp5},
        {Items::Weight6, "Weight6", WeightPose, item_bp6},
    };

    /// The ways from view to view. The way in through the door starts from the left panel by its own waypoint, and
    /// the ways over the water only while their bridges stand (`bridgeWays`).
    static inline const Zooms zooms{
        {leftPanel, camLeftPanel, {}, 1},
        {rightPanel, camRightPanel, {}, 1},
        {leftWallZoom, camLeftWall, {}, 1},
        {rightWallZoom, camRightWall, {}, 1},
        {goInside, camInside, {}, 1},
        {tableZoom, camTable, {}, 1},
        {middleStoneZoom, camMiddleStone, {}, 1},
        {leftIslandZoom, camLeftIsland, {}, 1},
        {rightIslandZoom, camRightIsland, {}, 1},
        {topZoom, camTop, {}, 1.65f},
    };

    static constexpr int SlotCount = 19, WeightCount = 6, NoWeight = -1;
    /// What the sockets drive, by their index in `cbList`.
    static constexpr std::array keyDoorSlots{0, 1, 2, 3, 4, 9};
    static constexpr int LeftCoverSlot = 5, RightCoverSlot = 6;
    static constexpr std::array doorSlots{7, 8};
    /// Bridge i, `a1` to `a9`, stands while socket FirstBridgeSlot + i holds a weight.
    static constexpr int FirstBridgeSlot = 10, BridgeCount = 9;
    static constexpr std::array secretSlots{10, 11, 16, 18};
    /// The ways over the water, and the sockets whose bridges they cross.
    struct BridgeWay {
        Element*& zoom;
        std::span<const int> slots;
    };
    static constexpr std::array<int, 1> middleStoneSlots{13}, leftIslandSlots{12}, topSlots{17};
    static constexpr std::array<int, 2> rightIslandSlots{14, 15};
    static inline const std::array<BridgeWay, 4> bridgeWays{{
        {middleStoneZoom, middleStoneSlots},
        {leftIslandZoom, leftIslandSlots},
        {rightIslandZoom, rightIslandSlots},
        {topZoom, topSlots},
    }};
    /// How far the lid of the key's box rises for each number of its sockets that hold a weight, as a share of a
    /// fifth of its way; with all six it opens.
    static constexpr std::array keyDoorTable{0.0f, 0.4f, 0.7f, 0.8f, 0.9f, 1.0f};
    /// How far the house door stands open with none, one or both of its sockets filled.
    static constexpr std::array doorOpenings{0.0f, 0.3f, 1.0f};
    /// The cover of the table opens for good once it has been let go past this.
    static constexpr float CoverOpensAt = 0.45f;

    static inline PortalEnding portalEnding;
    static void init();
    static void onTap();
    static void onDrag(InteractionEventType type);
    static void onUpdate();
    static void fields(SaveBlock& block);

    /// Per socket, the index in `item_bpList` of the weight that stands on it, or `NoWeight`.
    static inline std::array<int, SlotCount> blockSlots;
    /// `a1` to `a9`: bridge i stands on socket FirstBridgeSlot + i.
    static inline ElementList bridges;
    static inline bool goneInside = false;
    /// The secret's timer on the level clock: -1 idle, the time at which its four sockets were filled, -2 once fired.
    static inline float dSecret = -1;

    static bool filled(int slot) { return blockSlots[std::size_t(slot)] != NoWeight; }
    static int filledAmong(std::span<const int> slots);
    /// The socket on which the weight stands, or -1.
    static int slotOf(int weight);

private:
    static void initSounds();
    static void initPortal();
    static void initFootsteps();

    static void dragCover(InteractionEventType type);
    static void placeTheKey();
    static void walk();
    static int takeWeights();
    static void useSlots(int selected);
    static void takeFromSlot(int slot);

    static void raiseBridges();
    static void liftKeyDoor();
    static void moveCovers();
    static void openHouse();
    static void revealSecret();

    static inline Ref<ParticleSystem> pParticlesSand;
};

} // namespace tolvane
