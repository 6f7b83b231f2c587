#pragma once

#include "engine/render/ParticleSystem.h"
#include "levels/common/Elements.h"
#include "levels/common/PortalEnding.h"
#include "levels/episode1/5/LevelBase5.h"

#include <array>
#include <optional>

namespace tolvane {

class SaveBlock;

/// The cistern court: a stand of 25 stones outside lowers the bridge over the moat and unbars the door; four keys, each
/// bringing the next out of the stone, raise a pillar of three drums out of the cistern, which three levers turn until
/// the east gate opens; five stone screws, set in the table's twelve sockets in one figure or another, run the upper
/// bridge out to the portal and open the key's case. Either checkerboard on the stand opens a flap over the third
/// note.
class Level5 : public LevelBase5 {
public:
    enum class Items { bp1, bp2, bp3, bp4, bp5, Key };

    struct Quest {
        static constexpr QuestName OpenBridge{"OpenBridge"}, OpenDoor{"OpenDoor"}, GetScrewHallway{"GetScrewHallway"},
            GetScrewWater{"GetScrewWater"}, GetScrewDevice{"GetScrewDevice"}, GetScrewTop{"GetScrewTop"},
            PressKey1{"PressKey1"}, PressKey2{"PressKey2"}, PressKey3{"PressKey3"}, PressKey4{"PressKey4"},
            SolveSlider{"SolveSlider"}, GetScrew5{"GetScrew5"}, ComboBridge{"ComboBridge"}, ComboKey{"ComboKey"},
            PlaceKey{"PlaceKey"};
    };
    static constexpr std::string_view quests[] = {
        Quest::OpenBridge,  Quest::OpenDoor,  Quest::GetScrewHallway, Quest::GetScrewWater, Quest::GetScrewDevice,
        Quest::GetScrewTop, Quest::PressKey1, Quest::PressKey2,       Quest::PressKey3,     Quest::PressKey4,
        Quest::SolveSlider, Quest::GetScrew5, Quest::ComboBridge,     Quest::ComboKey,      Quest::PlaceKey};
    /// The quest that taking each screw closes, in the order of `item_bpList`.
    static constexpr QuestName screwQuests[] = {Quest::GetScrew5, Quest::GetScrewDevice, Quest::GetScrewHallway,
                                                Quest::GetScrewWater, Quest::GetScrewTop};

    static inline const ItemTable itemKinds{
        {Items::bp1, "bp1", {-0.01f, -0.15f, 0, -83.3f, 502.2f, 0, 26}, item_bp1},
        {Items::bp2, "bp2", {-0.01f, -0.15f, 0, -83.3f, 502.2f, 0, 26}, item_bp2},
        {Items::bp3, "bp3", {-0.01f, -0.15f, 0, -83.3f, 502.2f, 0, 26}, item_bp3},
        {Items::bp4, "bp4", {-0.01f, -0.15f, 0, -83.3f, 502.2f, 0, 26}, item_bp4},
        {Items::bp5, "bp5", {-0.01f, -0.15f, 0, -83.3f, 502.2f, 0, 26}, item_bp5},
        {Items::Key, "Key", {0, 0, 0, 165.1f, 127.2f, 42.8f, 25}, item_chestKeyPickup},
    };

    /// Every way is walked at the pace of one unit of its length a second, and the short one to the last key a little
    /// slower.
    static inline const Zooms zooms{
        {machine3Zoom, camMachine3, {}, 1},
        {camEnterZoom, camEnter, {}, 1},
        {camPotteryZoom, camPottery, {}, 1},
        {tableZoom, camTable, {}, 1},
        {camRightSideZoom, camRightSide, {}, 1},
        {camLeftTunnelZoom, camLeftTunnel, {}, 1},
        {camLeftOutZoom, camLeftOut, {}, 1},
        {camStairsZoom, camStairs, {}, 1},
        {camLeftOutMachineZoom, camLeftOutMachine, {}, 1},
        {camChestZoom, camChest, {}, 1},
        {camOutRightSideZoom, camOutRightSide, {}, 1},
        {camUpZoom, camUp, {camUpVia1, camUpVia2}, 1},
        {camTopZoom, camTop, {camTopVia}, 1},
        {camB4Zoom, camB4, {}, 0.8f},
        {bridgeZoom, camBridge, {}, 1},
    };

    /// The stand's figures, five rows of five in the order of `gList`: 1 pressed, 0 released, 2 either.
    using ButtonMask = std::array<int, 25>;
    static constexpr ButtonMask correctMaskFrontDoor{0, 1, 1, 1, 0, 0, 1, 0, 1, 1, 0, 1, 0,
                                                     2, 1, 1, 1, 2, 2, 1, 1, 0, 2, 0, 1};
    static constexpr ButtonMask correctMaskFrontBridge{0, 2, 2, 2, 0, 0, 2, 0, 2, 2, 0, 2, 0,
                                                       1, 1, 2, 2, 1, 1, 1, 2, 0, 1, 0, 1};
    static constexpr ButtonMask correctMaskSecret1{1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1,
                                                   0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1};
    static constexpr ButtonMask correctMaskSecret2{0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0,
                                                   1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0};
    static constexpr int StandColumns = 5;

    /// The sockets, in the order of `bpPlacementList`, that must hold a screw, and no others.
    static constexpr std::array weightsCorrectMaskBridge{0, 3, 5, 6, 8};
    static constexpr std::array weightsCorrectMaskKey{0, 1, 2, 7, 10};
    static constexpr int TableColumns = 4, TableRows = 3;

    /// The drums from the top, with the lever that turns each and the stop on which it opens the east gate.
    static inline ElementList pillarSegments, pillarLevers;
    static constexpr int PillarStops = 4;
    static constexpr std::array pillarAnswer{3, 2, 1};

    /// Per socket, the screw that stands in it.
    static inline std::array<Element*, 12> placedWeightsMeshes{};
    /// Per key, whether it has been pressed.
    static inline std::array<bool, 4> bsClicked{};

    static inline PortalEnding portalEnding;
    static void init();
    static void onTap();
    static void onDrag(InteractionEventType type);
    static void onUpdate();
    static void fields(SaveBlock& block);

    /// Whether every stone of the stand rests as the figure asks.
    static bool matches(const ButtonMask& mask);
    /// Whether the screws stand in the sockets of the figure, and in no others.
    static bool screwsStandIn(std::span<const int> sockets);
    /// The stop on which a drum rests, or -1 while it turns.
    static int restingStop(const Element* segment);
    /// The screw element of the item in use, or none.
    static Element* getSelectedBp();

private:
    static void initSounds();
    static void initPortal();

    static void takeScrew();
    static void placeScrew();
    static void pressKeys();
    static void pullPillarLevers();
    static void placeTheKey();

    static void turnPillar();
    static void settlePillar();
    static void pushKeysOut();
    static void openFrontDoor();
    static void lowerOutsideBridge();
    static void openFlap();
    static void runUpperBridge();
    static void openKeyCase();

    static inline Hotspots hotspots2, pillarHotspots;
    static inline std::array<std::optional<Hotspot>, 3> pillarNextHotspots;
    static inline Ref<ParticleSystem> pParticlesSand;
};

} // namespace tolvane
