#pragma once

#include "levels/common/PortalEnding.h"
#include "levels/episode6/173/LevelBase173.h"

namespace tolvane {

class SaveBlock;

/// A door with two handles, two panels of buttons that give up the monorail's key, and on the far side a rotator that
/// frees four handles in turn.
class Level173 : public LevelBase173 {
public:
    enum class Items { PortalKey, key0 };

    struct Quest {
        static constexpr QuestName SolvePuzzleI1{"SolvePuzzleI1"}, SolvePuzzleI2_GetKey{"SolvePuzzleI2-GetKey"},
            PlaceKey{"PlaceKey"}, SolvePuzzleI3_GetPortalKey{"SolvePuzzleI3-GetPortalKey"},
            PlacePortalKey{"PlacePortalKey"};
    };
    static constexpr std::string_view quests[] = {Quest::SolvePuzzleI1, Quest::SolvePuzzleI2_GetKey, Quest::PlaceKey,
                                                  Quest::SolvePuzzleI3_GetPortalKey, Quest::PlacePortalKey};
    static constexpr int buttonsCorrectL[] = {1, 0, 0, 1, 0, 1, 1, 0, 0, 1};
    static constexpr int buttonsCorrectR[] = {1, 1, 0, 1, 1, 1, 0, 0, 1, 1};

    /// One of the four handles round the rotator.
    struct RotatorHandle {
        float factor;
        float freedAt; ///< The rotator's value.
    };
    static constexpr RotatorHandle I3Handles[] = {{-0.8f, 0.5f}, {0.8f, 0.75f}, {0.8f, 0}, {-0.8f, 0.25f}};

    static inline const ItemTable itemKinds{
        {Items::PortalKey, "PortalKey", keyPose(13), PortalKeyPickup},
        {Items::key0, "key0", keyPose(24), key0Pickup},
    };
    static inline const Zooms zooms{
        {zoomCross0, camCross0},
        {zoomCross1, camCross1},
        {zoomOverlook, camOverlook, {viaOverlook0, viaOverlook1}},
        {zoomI1, camI1},
        {zoomRail, camRail, {viaRail0}},
        {zoomI2Cross, camI2Cross},
        {zoomI2, camI2},
        {zoomI2R, camI2R},
        {zoomMonorail, camMonorail, {viaMonorail0}},
        {zoomI3Cross, camI3Cross, {viaI3Cross0}},
        {zoomI3, camI3},
        {zoomPortal, camPortal, {viaPortal0}},
    };

    static void init();
    static void onTap();
    static void onDrag(InteractionEventType type);
    static void onUpdate();
    static void fields(SaveBlock& block);

private:
    static void initSounds();

    static void updateDoorPuzzle();
    static void updateRotatorPuzzle();
    static void updateButtonPanels();
    static void updateMonorail();
    static void snapControls();
    static void powerMonorail();
    static void driveMonorail();

    static inline PortalEnding portal;
    static inline Hotspots hotspots1, hotspots4;
    /// The rotator's turns in the running drag; negative for counter-clockwise.
    static inline float note3Current;
};

} // namespace tolvane
