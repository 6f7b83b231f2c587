#pragma once

#include "levels/common/PortalEnding.h"
#include "levels/episode6/175/LevelBase175.h"

namespace tolvane {

class SaveBlock;

/// A disc opens one of a round house's three doors. Ring locks guard the disc, marker stands guard the roof, and the
/// control up there calls down the capsule with the portal's key.
class Level175 : public LevelBase175 {
public:
    enum class Items { PortalKey, Battery0, Battery1, Disc };
    enum RingButton { NextRing, TurnRing };
    enum StandButton { SwitchRange, MoveLeft, MoveUp, MoveDown, MoveRight };

    /// The door's value for each pointer unit of a drag on its handle.
    static constexpr float DoorDrag = 0.4f;
    struct Quest {
        static constexpr QuestName GetBattery0{"GetBattery0"}, SolvePuzzleI1{"SolvePuzzleI1"},
            SolvePuzzleI2_GetDisc{"SolvePuzzleI2-GetDisc"}, PlaceDisc_GetBattery1{"PlaceDisc-GetBattery1"},
            TurnDisc_SolvePuzzleA1{"TurnDisc-SolvePuzzleA1"}, SolvePuzzleA2{"SolvePuzzleA2"},
            SolvePuzzleA3{"SolvePuzzleA3"}, PlaceBatteries_PullLevers{"PlaceBatteries-PullLevers"},
            GetPortalKey{"GetPortalKey"}, PlacePortalKey{"PlacePortalKey"};
    };
    static constexpr std::string_view quests[] = {Quest::GetBattery0,
                                                  Quest::SolvePuzzleI1,
                                                  Quest::SolvePuzzleI2_GetDisc,
                                                  Quest::PlaceDisc_GetBattery1,
                                                  Quest::TurnDisc_SolvePuzzleA1,
                                                  Quest::SolvePuzzleA2,
                                                  Quest::SolvePuzzleA3,
                                                  Quest::PlaceBatteries_PullLevers,
                                                  Quest::GetPortalKey,
                                                  Quest::PlacePortalKey};

    /// A stand's square grid. In a pattern, '1' is a lit tile; rows run from the top.
    struct Grid {
        int side;
        std::string_view solution, notePattern;
    };
    // clang-format off
    static constexpr Grid grids[] = {
        {4, "0000" "1110" "0010" "0010",             "1000" "1000" "1000" "1111"},
        {5, "00100" "01110" "01111" "01110" "00000", "00100" "00100" "11111" "00100" "00100"},
        {5, "11111" "11011" "11111" "01110" "01010", "00100" "00100" "11111" "10001" "10001"},
    };
    // clang-format on
    /// For each of a stand's buttons, the columns and rows by which it moves a marker.
    static constexpr std::array<int, 2> buttonSteps[] = {{0, 0}, {-1, 0}, {0, -1}, {0, 1}, {1, 0}};

    static inline std::array<int, 3> I1Current;
    static inline std::array<int, 5> I2Current;
    static inline int A1CurrentPos0, A2CurrentPos0, A2CurrentPos1, A3CurrentPos0, A3CurrentPos1, A3CurrentPos2;

    static inline const ItemTable itemKinds{
        {Items::PortalKey, "PortalKey", keyPose(), PortalKeyPickup},
        {Items::Battery0, "Battery0", {0, 0, 0, -6, 63, -144, 15}, BatteryPickup0},
        {Items::Battery1, "Battery1", {0, 0, 0, -6, 63, -144, 15}, BatteryPickup1},
        {Items::Disc, "Disc", {0, 0, 0, -52, 160, 0, 3.2f}, DiskPickup},
    };
    static inline const Zooms zooms{
        {zoomI1, camI1, {viaLeft1, viaLeft2, viaLeft3, viaLeft4}, 3},
        {zoomI2, camI2},
        {zoomA1, camA1},
        {zoomA2, camA2},
        {zoomA3, camA3},
        {zoomDisk, camDisk},
        {zoomEnter, camEnter, {viaEnter1, viaEnter2}},
        {zoomMound, camMound, {viaMound1}},
        {zoomRoof, camRoof, {viaRight7, viaRight8}},
        {zoomRoom1, camRoom1, {viaRight1, viaRight2}, 3},
        {zoomRoom2, camRoom2, {viaRight3, viaRight4, viaRight5, viaRight6}},
        {zoomPortal, camPortal},
        {zoomCapsule, camCapsule},
    };

    static void init();
    static void onTap();
    static void onDrag(InteractionEventType type);
    static void onUpdate();
    static void fields(SaveBlock& block);

private:
    /// Rings that open a gate once all stand at zero. One button selects the next ring, and the other turns it.
    struct RingLock {
        const ElementList &rings, &rotators, &buttons;
        std::span<int> steps;
        int& selected;
        int stepCount; ///< The last step is a full turn, from which a ring starts again at zero.
        Element* gate;
    };
    /// Lights the square of cells around it: those next to it at range 0, those two away at range 1.
    struct Marker {
        int &cell, &range;
        Element *mover, *nearLook, *farLook;
    };
    struct Stand {
        const Grid& grid;
        const ElementList &tiles, &buttons;
        std::vector<Marker> markers;
        int& selected;
        Element *door, *cinema, *zoomBeyond;
        QuestName quest;
    };

    static void initSounds();
    static void initRingLocks();
    static void initStands();

    static void updateDoors();
    static void updateCapsule();
    static void placeBattery(Element* target, Element* placed);

    static std::array<RingLock, 2> ringLocks();
    static void updateRingLocks();
    static bool turnRings(const RingLock& lock);
    static void tapRingLock(const RingLock& lock);

    static void updateStand(const Stand& stand);
    static bool isLit(const Stand& stand, int cell);
    static bool shows(const Stand& stand, std::string_view pattern);
    static void pressStandButton(const Stand& stand);
    static void selectMarker(const Stand& stand);
    static void openNoteSlab();

    static inline PortalEnding portal;
    static inline Hotspots hotspots1, hotspots2, hotspots3, hotspots5;
    static inline int I1CurrentRing, I2CurrentRing;
    static inline int A1CurrentRange0, A2CurrentRange0, A2CurrentRange1, A3CurrentRange0, A3CurrentRange1,
        A3CurrentRange2;
    static inline int A1Selected, A2Selected, A3Selected;
    static inline std::vector<Stand> stands;
};

} // namespace tolvane
