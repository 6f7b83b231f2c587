#pragma once

#include "engine/render/ParticleSystem.h"
#include "levels/common/Elements.h"
#include "levels/common/PortalEnding.h"
#include "levels/episode3/41/LevelBase41.h"

#include <array>
#include <span>

namespace tolvane {

class SaveBlock;

/// The first place of the northern coast, where the player learns the gestures: a gate dragged down, two handles pulled
/// aside that raise two blocks of ice into a way across the frozen inlet, a keypad of eight buttons on the temple's
/// column that opens its doors, and a chest whose wheel lid opens the drawer with the portal's key. Two more figures,
/// one on the keypad and one on the buttons that the turned pillar shows, free the third note.
class Level41 : public LevelBase41 {
public:
    enum class Items { PortalKey };

    struct Quest {
        static constexpr QuestName LowerTheGate{"LowerTheGate"}, RaiseBridge{"RaiseBridge"}, SolveKeypad{"SolveKeypad"},
            GetKey{"GetKey"}, UseKey{"UseKey"};
    };
    static constexpr std::string_view quests[] = {Quest::LowerTheGate, Quest::RaiseBridge, Quest::SolveKeypad,
                                                  Quest::GetKey, Quest::UseKey};
    static inline const ItemTable itemKinds{
        {Items::PortalKey, "PortalKey", {0, 0, 0, 35.8f, -111.7f, -97.8f, 23}, item_portalKey},
    };
    /// The ways that always lead to the same view; the way over the ice depends on the blocks.
    static inline const Zooms zooms{
        {bridgeZoom, camBeforeBridge, {}, 1},
        {templeLeftZoom, camTempleLeftZoom, {}, 1},
        {templeRightZoom, camTempleRightZoom, {}, 1},
        {templeZoom, camFinalDoor, {}, 1.5f},
        {templeDoorZoom, camTempleInside, {}, 1},
        {chestZoom, camTempleInsideChest, {}, 1},
        {portalZoom, camPortal, {}, 1},
    };

    /// A figure of eight buttons: entry j belongs to button j of its row, counted from the first; 1 is a button
    /// pressed in.
    using Mask = std::array<int, 8>;
    /// Each figure is accepted as it stands and as its exact negative.
    static constexpr Mask correctMasks[] = {{1, 0, 0, 1, 1, 0, 0, 1}, {0, 1, 1, 0, 0, 1, 1, 0}};
    /// On the keypad, after the doors are open: the pillar turns and shows its second row.
    static constexpr Mask secretMask1[] = {{1, 1, 1, 0, 1, 0, 1, 1}, {0, 0, 0, 1, 0, 1, 0, 0}};
    /// On the second row: the column turns and gives up the third note.
    static constexpr Mask secretMask2[] = {{1, 1, 0, 1, 0, 1, 1, 1}, {0, 0, 1, 0, 1, 0, 0, 0}};

    /// A gate let go past this sinks the rest of its way by itself; before it, it stays where it was let go.
    static constexpr float GateOpensAt = 0.7f;
    /// A handle pulled past half its way runs to its end by itself, and its block of ice rises.
    static constexpr float HandleCatchesAt = 0.5f;
    /// A wheel lid turned past this opens the drawer.
    static constexpr float LidOpensAt = 0.7f;
    /// Drag gains: the gate follows the finger down, the handles aside.
    static constexpr float GateGain = 0.5f, HandleGain = 1.1f;
    /// Where the hands of the pictures begin, from the gate and from each handle, and where they go.
    static constexpr Vec3 DragDownHintFrom{3.5f, 3.5f, 0}, DragDownHintMove{0, -4, 0};
    static constexpr Vec3 DragLeftHintFrom{-2, 6.35f, 0}, DragLeftHintMove{4, 0, 0};
    static constexpr Vec3 DragRightHintFrom{2, 6.35f, 0}, DragRightHintMove{-4, 0, 0};
    /// Where the pulsing key shows, beside the socket.
    static constexpr Vec3 PlaceKeyHintAt{-0.32f, -0.2f, 0};

    /// Made from the bindings whenever it is asked for, so that the rules also run without the start of the scene.
    static PortalEnding portalEnding();
    static void init();
    static void onTap();
    static void onDrag(InteractionEventType type);
    static void onUpdate();
    static void fields(SaveBlock& block);

    /// Whether the buttons have come to rest on one of the figures: in where it has a 1, out where it has a 0. A
    /// button on its way matches none.
    static bool checkButtons(const ElementList& buttons, std::span<const Mask> masks);

    /// On the level's clock: the last frame in which the first slot was empty, and in which the key was not in use.
    static inline float itemInInventoryTime = 0, itemSelectedTime = 0;

private:
    static void initSounds();
    static void pullHandle(Element* handle, Element* zone, Element* block, const Element* otherBlock);
    static void crossTheIce();
    static void placeTheKey();
    static void lowerTheGate();
    static void openTheChest();
    static void openTheDoors();
    static void turnThePillar();
    static void showHints();

    /// The snow that the opening doors shake from the temple's lintel.
    static inline Ref<ParticleSystem> pParticlesSnowDrop;
};

} // namespace tolvane
