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

    static constexpr std::string_view quests[] = {"SolvePuzzleI1", "SolvePuzzleI2-GetKey", "PlaceKey",
                                                  "SolvePuzzleI3-GetPortalKey", "PlacePortalKey"};
    static inline const std::vector<ItemTransformOffset> itemPoses{keyPose(13), keyPose(24)};
    static constexpr int buttonsCorrectL[] = {1, 0, 0, 1, 0, 1, 1, 0, 0, 1};
    static constexpr int buttonsCorrectR[] = {1, 1, 0, 1, 1, 1, 0, 0, 1, 1};

    /// One of the four handles round the rotator.
    struct RotatorHandle {
        float factor;
        float freedAt; ///< The rotator's value.
    };
    static constexpr RotatorHandle I3Handles[] = {{-0.8f, 0.5f}, {0.8f, 0.75f}, {0.8f, 0}, {-0.8f, 0.25f}};

    static void init();
    static void processEvent(InteractionEventType type);
    static void fields(SaveBlock& block);

private:
    static void initSounds();

    static void onDrag(InteractionEventType type);
    static void onUpdate();
    static void onTap();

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
