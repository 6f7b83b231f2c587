#pragma once

#include "engine/render/ParticleSystem.h"
#include "levels/common/Elements.h"
#include "levels/common/PortalEnding.h"
#include "levels/episode2/21/LevelBase21.h"

#include <array>

namespace tolvane {

class SaveBlock;

/// The first temple of the drowned forest, where the player learns the gestures: a gate dragged down, a lever held
/// over while a bridge climbs out of the pool, a stand of 25 glyphs that answers the carving on the island's wall (or
/// its exact negative), and the portal on the temple's roof. A third figure on the stand opens the lid over the third
/// note.
class Level21 : public LevelBase21 {
public:
    enum class Items { PortalKey };

    struct Quest {
        static constexpr QuestName OpenDoor{"OpenDoor"}, UseLever{"UseLever"}, EnterCombination{"EnterCombination"},
            GetKey{"GetKey"}, UseKey{"UseKey"};
    };
    static constexpr std::string_view quests[] = {Quest::OpenDoor, Quest::UseLever, Quest::EnterCombination,
                                                  Quest::GetKey, Quest::UseKey};
    static inline const ItemTable itemKinds{
        {Items::PortalKey, "PortalKey", {0, 0, 0, 24.672f, -90.56f, -68.865f, 16.305f}, item_portalKey},
    };
    /// Every way is walked at the pace of one unit of its length a second.
    static inline const Zooms zooms{
        {bridgeZoom, camBridge, {}, 1},   {islandZoom, camIsland, {}, 1}, {symbolsZoom, camWallRight, {}, 1},
        {deviceZoom, camWallLeft, {}, 1}, {doorZoom, camTop, {}, 1},
    };

    /// A figure of the stand: entry k - 1 belongs to the glyph numbered k, five rows of five from the top left; 1 is
    /// a glyph pressed home.
    using Mask = std::array<int, 25>;
    /// The door's figure and its exact negative: either opens it.
    static constexpr Mask correctMasks[] = {
        {0, 0, 1, 0, 0, 1, 0, 1, 0, 1, 1, 0, 0, 0, 1, 1, 1, 0, 1, 1, 0, 1, 1, 1, 0},
        {1, 1, 0, 1, 1, 0, 1, 0, 1, 0, 0, 1, 1, 1, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 1},
    };
    /// The figure that opens the lid over the third note.
    static constexpr Mask correctSecretMasks[] = {
        {0, 0, 1, 0, 0, 0, 1, 1, 1, 0, 1, 1, 0, 1, 1, 0, 1, 1, 1, 0, 0, 0, 1, 0, 0},
    };

    /// A gate let go past this runs open by itself; before it, it stays where it was let go.
    static constexpr float DoorOpensAt = 0.4f;
    /// Drag gains: the gate follows the finger down, the lever to the right.
    static constexpr float DoorGain = 0.5f, HandleGain = 0.95f;
    /// With the lever held over all the way, the bridge climbs this much of its travel a second.
    static constexpr float BridgeClimb = 0.35f;
    /// Past this the bridge is up: it runs the rest of the way by itself, and the island can be reached.
    static constexpr float BridgeUpAt = 0.5f;
    /// Where the hands of the first two pictures begin, from the gate and from the lever, and where they go.
    static constexpr Vec3 DragDownHintFrom{3.5f, 3.5f, 0}, DragDownHintMove{0, -4, 0};
    static constexpr Vec3 DragRightHintFrom{2, 6.35f, 0}, DragRightHintMove{-4, 0, 0};
    /// Where the pulsing key shows, above the socket.
    static constexpr Vec3 PlaceKeyHintAt{0, 0.35f, 0};

    static inline PortalEnding portalEnding;
    static void init();
    static void onTap();
    static void onDrag(InteractionEventType type);
    static void onUpdate();
    static void fields(SaveBlock& block);

    /// Whether the 25 glyphs have come to rest on one of the figures: pressed where it has a 1, up where it has a 0. A
    /// glyph on its way matches none.
    static bool CheckButtons(std::span<const Mask> masks);

    /// On the level's clock: the last frame in which the first slot was empty, and in which the key was not in use.
    static inline float itemInInventoryTime = -1, itemSelectedTime = -1;

private:
    static void initSounds();
    static void placeTheKey();
    static void openDoor();
    static void raiseBridge();
    static void openFinalDoor();
    static void openNoteLid();
    static void showHints();

    /// The sand that the final door shakes from its lintel.
    static inline Ref<ParticleSystem> pParticlesFallingSand2;
};

} // namespace tolvane
