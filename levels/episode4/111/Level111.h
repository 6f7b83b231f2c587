#pragma once

#include "levels/common/PortalEnding.h"
#include "levels/episode4/111/LevelBase111.h"

namespace tolvane {

class SaveBlock;

/// The first of the temple islands, where the player learns the gestures: a gate in the island's wall lifted by its
/// grip, a lever on a granite pillar pulled aside so that the pillar rises and bares a disc, the disc turned until its
/// groove runs with the causeway so that a bridge rises out of the lake, and on the far islet a post of twelve buttons
/// that opens the temple's upper hall, where the portal's key lies at the portal's foot. A second figure on the same
/// buttons opens the post's little door and its note.
class Level111 : public LevelBase111 {
public:
    enum class Items { PortalKey };

    struct Quest {
        static constexpr QuestName OpenDoor{"OpenDoor"}, PullHandle{"PullHandle"}, RaiseBridge{"RaiseBridge"},
            SolveButtonsPuzzle{"SolveButtonsPuzzle"}, GetPortalKey_PlacePortalKey{"GetPortalKey-PlacePortalKey"};
    };
    static constexpr std::string_view quests[] = {Quest::OpenDoor, Quest::PullHandle, Quest::RaiseBridge,
                                                  Quest::SolveButtonsPuzzle, Quest::GetPortalKey_PlacePortalKey};

    /// Entry i belongs to button i of `buttonList`; 1 is a button pressed in. Each figure is also taken as its exact
    /// negative.
    static constexpr int buttonsCorrect[] = {1, 1, 1, 0, 0, 0, 0, 0, 0, 1, 1, 1};
    static constexpr int buttonsCorrectNote[] = {1, 1, 1, 1, 0, 1, 1, 0, 1, 1, 1, 1};
    /// The panel's buttons stand in rows of this many, the first row at the top, each row from the left.
    static constexpr int ButtonsPerRow = 4;

    /// A gate lifted past this runs on by itself to the top.
    static constexpr float DoorOpensAt = 0.45f;
    /// Drag gains: the gate follows the finger up, the lever aside.
    static constexpr float DoorGain = -0.4f, LeverGain = -1.4f;
    /// Where the hands of the pictures begin, from the gate's grip and from the lever's pivot, and where they go.
    static constexpr Vec3 DragUpHintFrom{0, 2, 0}, DragUpHintMove{0, 4, 0};
    static constexpr Vec3 DragRightHintFrom{2, 6.35f, 0}, DragRightHintMove{-4, 0, 0};
    /// Where the pulsing key shows, on the socket.
    static constexpr Vec3 PlaceKeyHintAt{0, -0.25f, 0};
    /// The disc starts off its stops, and settles on the nearest before it can be turned.
    static constexpr float DiscStart = 0.1f;

    static inline const ItemTable itemKinds{
        {Items::PortalKey, "PortalKey", {0, 0, 0, -35, 40, -72, 7.5f}, portalKeyPickUp},
    };
    static inline const Zooms zooms{
        {zoomDoor1, camDoor1, {}, 2},       {zoomDoor2, camDoor2, {camBridge3}, 2},
        {zoomPuzzle1, camPuzzle1, {}, 2},   {zoomPuzzle2, camPuzzle2, {camBridge, camBridge2}, 2},
        {zoomPuzzle2R, camPuzzle2R, {}, 1}, {zoomPuzzle2L, camPuzzle2L, {}, 1},
        {zoomPortal, camPortal, {}, 2},
    };

    /// Made from the bindings whenever it is asked for, so that the rules also run without the start of the scene.
    static PortalEnding portalEnding();
    static void init();
    static void onTap();
    static void onDrag(InteractionEventType type);
    static void onUpdate();
    static void fields(SaveBlock& block);

    /// The lever's two rests, and the disc's stops every eighth of a turn.
    static inline Hotspots hotspots1, hotspots8;
    /// On the program's clock: the last frame in which the first slot was empty, and in which the key was not in use.
    static inline float itemInInventoryTime = 0, itemSelectedTime = 0;

private:
    static void initSounds();
    static void springTheLever();
    static void raiseThePillar();
    static void turnTheDisc();
    static void openThePortalDoor();
    static void openTheNoteDoor();
    static void showHints();
};

} // namespace tolvane
