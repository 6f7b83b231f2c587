#pragma once

#include "levels/common/PortalEnding.h"
#include "levels/episode6/171/LevelBase171.h"

namespace tolvane {

class SaveBlock;

/// The tutorial: a door to pull, a lever, a disc that raises a bridge, and a panel of buttons that opens the temple.
class Level171 : public LevelBase171 {
public:
    enum class Items { PortalKey };

    struct Quest {
        static constexpr QuestName OpenDoor{"OpenDoor"}, PullHandle{"PullHandle"}, RotateDisc{"RotateDisc"},
            SolveButtonsPuzzle{"SolveButtonsPuzzle"}, GetPortalKey_PlacePortalKey{"GetPortalKey-PlacePortalKey"};
    };
    static constexpr std::string_view quests[] = {Quest::OpenDoor, Quest::PullHandle, Quest::RotateDisc,
                                                  Quest::SolveButtonsPuzzle, Quest::GetPortalKey_PlacePortalKey};
    static constexpr int buttonsCorrect[] = {0, 1, 0, 1, 1, 1, 0, 1, 0, 1, 1, 1};
    static constexpr int notePattern[] = {1, 1, 1, 1, 0, 0, 1, 1, 1, 1, 0, 0};
    /// The values for each pointer unit of a drag on the door's handle and on the lever.
    static constexpr Vec2 DoorDrag{0, 0.3f}, LeverDrag{-0.4f, 0};

    static inline const ItemTable itemKinds{
        {Items::PortalKey, "PortalKey", keyPose(), PortalKeyPickup},
    };
    static inline const Zooms zooms{
        {zoomDoor, camDoor},
        {zoomLever, camLever},
        {zoomCross, camCross},
        {zoomPuzzle, camPuzzle},
        {zoomHint, camHint},
        {zoomRoom, camPortal},
        {zoomTemple, camTemple, {viaTemple1, viaTemple2}},
    };

    static void init();
    static void onTap();
    static void onDrag(InteractionEventType type);
    static void onUpdate();
    static void fields(SaveBlock& block);

private:
    static void initSounds();

    static void pullDoor(InteractionEventType type);
    static void raiseBridge();
    static void raiseMechanism();
    static void openTemple();
    static void uncoverNote();

    static void showDoorHint();
    static void showLeverHint();
    static void showKeyHints();

    static inline PortalEnding portal;
    static inline Hotspots hotspots1, hotspots12;
    /// On the engine's clock: when the first slot was last empty, and when the key was last not selected.
    static inline float itemInInventoryTime, itemSelectedTime;
};

} // namespace tolvane
