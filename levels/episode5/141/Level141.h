#pragma once

#include "levels/common/PortalEnding.h"
#include "levels/episode5/141/LevelBase141.h"

namespace tolvane {

class SaveBlock;

/// The first of the warm isles, where the player learns the gestures: a sandstone door in the cliff dragged down into
/// its footing, a lever on the quay pulled to the right to call the ferry back across the lagoon, the ferry steered
/// over by a wheel turned on its deck, and on the far shore a slab of twelve buttons that opens the temple's door,
/// where the portal's key lies at the portal's foot. Two more figures on the same buttons raise the slabs of a hint
/// and open the little door of the third page.
class Level141 : public LevelBase141 {
public:
    enum class Items { PortalKey };

    struct Quest {
        static constexpr QuestName OpenDoor{"OpenDoor"}, PullHandle{"PullHandle"}, RideTheFerry{"RideTheFerry"},
            SolveButtonsPuzzle{"SolveButtonsPuzzle"}, GetPortalKey_PlacePortalKey{"GetPortalKey-PlacePortalKey"};
    };
    static constexpr std::string_view quests[] = {Quest::OpenDoor, Quest::PullHandle, Quest::RideTheFerry,
                                                  Quest::SolveButtonsPuzzle, Quest::GetPortalKey_PlacePortalKey};

    /// Entry i belongs to button i of `Button_List`; 1 is a button pressed in. Each figure is also taken as its
    /// complement.
    static constexpr int buttonsCorrect[] = {1, 0, 1, 0, 1, 0, 0, 1, 0, 1, 0, 1};
    static constexpr int buttonsCorrectNote1[] = {1, 0, 1, 1, 0, 1, 0, 0, 1, 1, 1, 1};
    static constexpr int buttonsCorrectNote2[] = {0, 1, 1, 0, 1, 0, 1, 0, 0, 0, 1, 0};
    /// The slab's buttons stand in rows of this many, the first row at the top, each row from the left.
    static constexpr int ButtonsPerRow = 4;

    /// A door dragged down past this sinks on by itself into its footing.
    static constexpr float DoorOpensAt = 0.45f;
    /// Drag gains: the door follows the finger down, the lever to the right.
    static constexpr float DoorGain = 0.4f, LeverGain = -0.7f;
    /// A lever that passes this has called the ferry.
    static constexpr float LeverPulledAt = 0.9f;
    /// The ferry follows its wheel at this speed, from the quay at 0 to the far shore at 1.
    static constexpr float FerrySpeed = 0.5f;
    /// Where the hands of the pictures begin, from the door and from the lever's pivot, and where they go.
    static constexpr Vec3 DragDownHintFrom{0, 10, 0}, DragDownHintMove{0, -8, 0};
    static constexpr Vec3 DragRightHintFrom{2, 6.35f, 0}, DragRightHintMove{-4, 0, 0};
    /// Where the pulsing key shows, on the socket.
    static constexpr Vec3 PlaceKeyHintAt{0, -0.25f, 0};

    static inline const ItemTable itemKinds{
        {Items::PortalKey, "PortalKey", {0, 0, 0, 208, -202, 36, 14}, PortalKeyPickUp},
    };
    static inline const Zooms zooms{
        {zoomDock, camDock, {}, 2},
        {zoomCross, camCross, {}, 2},
        {zoomFerryEnd, camFerryEnd, {}, 2},
        {zoomFirstDoor, camFirstDoor, {}, 2},
        {zoomSlabL, camSlabL, {}, 2},
        {zoomSlabR, camSlabR, {}, 2},
        {zoomTemple, camTemple, {viaTemple1, viaTemple2, viaTemple3}, 4},
    };

    /// Made from the bindings whenever it is asked for, so that the rules also run without the start of the scene.
    static PortalEnding portalEnding();
    static void init();
    static void initState();
    /// What the start changes in the scene: the ways not yet open, the wheel turned, the tutorial's pictures out.
    static void arrange();
    static void onTap();
    static void onDrag(InteractionEventType type);
    static void onUpdate();
    static void fields(SaveBlock& block);

    /// Whether the buttons that are up are exactly the pattern's zeros, or exactly its ones; a button counts as up
    /// only where it rests at the top.
    static bool releasedExactlyAs(std::span<const int> pattern);

    /// The lever's two rests.
    static inline Hotspots hotspots1;
    /// On the program's clock: the last frame in which the first slot was empty, and in which the key was not in use.
    static inline float itemInInventoryTime = 0, itemSelectedTime = 0;

private:
    static void initSounds();
    static void springTheLever();
    static void callTheFerry();
    static void steerTheFerry();
    static void openTheTempleDoor();
    static void raiseTheHintSlabs();
    static void openTheNoteDoor();
    static void showHints();
};

} // namespace tolvane
