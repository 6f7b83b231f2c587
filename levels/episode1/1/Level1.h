#pragma once

#include "engine/render/ParticleSystem.h"
#include "levels/common/Elements.h"
#include "levels/common/PortalEnding.h"
#include "levels/episode1/1/LevelBase1.h"

namespace tolvane {

class SaveBlock;

/// The first world: a gate to drag down, two locks that raise a bridge, a keypad of 25 glyphs before the main door, and
/// the portal on the roof. Four more keypad figures open a flap over the third note.
class Level1 : public LevelBase1 {
public:
    enum class Items { Key };

    struct Quest {
        static constexpr QuestName LowerTheGate{"LowerTheGate"}, OpenBridge{"OpenBridge"}, SolveKeypad{"SolveKeypad"},
            GetKey{"GetKey"}, UseKey{"UseKey"};
    };
    static constexpr std::string_view quests[] = {Quest::LowerTheGate, Quest::OpenBridge, Quest::SolveKeypad,
                                                  Quest::GetKey, Quest::UseKey};
    static inline const ItemTable itemKinds{
        {Items::Key, "Key", {0, 0, 0, -118.7f, -151.4f, -22, 25}, itemKey},
    };
    /// Every way is walked at the pace of one unit of its length a second.
    static inline const Zooms zooms{
        {bridgeZoom, camBridge, {}, 1},   {overBridge, camOverBridge, {}, 1}, {deviceZoom, camDevice, {}, 1},
        {rightWall, camWallRight, {}, 1}, {leftWall, camWallLeft, {}, 1},     {climbUp, camTop, {camTopVia1}, 1},
    };

    /// Five rows of five, in the order of `gList`: 1 is a pressed glyph.
    static constexpr int correctMask[] = {0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 1, 1, 1, 0, 0, 1, 0, 1, 0, 1, 1, 0, 1, 1};
    /// One spiral, a quarter turn clockwise from each to the next.
    static constexpr int secret1Mask[] = {1, 1, 1, 1, 1, 1, 0, 0, 0, 1, 1, 0, 1, 0, 1, 0, 0, 1, 0, 1, 1, 0, 1, 1, 1};
    static constexpr int secret2Mask[] = {1, 0, 1, 1, 1, 0, 0, 0, 0, 1, 1, 1, 1, 0, 1, 1, 0, 0, 0, 1, 1, 1, 1, 1, 1};
    static constexpr int secret3Mask[] = {1, 1, 1, 0, 1, 1, 0, 1, 0, 0, 1, 0, 1, 0, 1, 1, 0, 0, 0, 1, 1, 1, 1, 1, 1};
    static constexpr int secret4Mask[] = {1, 1, 1, 1, 1, 1, 0, 0, 0, 1, 1, 0, 1, 1, 1, 1, 0, 0, 0, 0, 1, 1, 1, 0, 1};
    static constexpr std::span<const int> secretMasks[] = {secret1Mask, secret2Mask, secret3Mask, secret4Mask};

    /// The gate opens once it has been let go past this.
    static constexpr float GateOpensAt = 0.45f;

    static inline PortalEnding portalEnding;
    static void init();
    static void onTap();
    static void onDrag(InteractionEventType type);
    static void onUpdate();
    static void fields(SaveBlock& block);

    /// Whether the glyphs have settled on the figure: pressed where it has a 1, released where it has a 0.
    static bool showsMask(std::span<const int> mask);

private:
    static void initSounds();

    static void lowerGate(InteractionEventType type);
    static void placeTheKey();
    static void openMainDoor();
    static void openFlap();
    static void raiseBridge();

    static void showGateHint();
    static void showLockHints();
    static void showKeyHints();

    static inline Hotspots lockHotspots;
    static inline Ref<ParticleSystem> pParticlesSand;
    /// On the application's clock: when the first slot was last empty, and when the key was last not in use.
    static inline float itemInInventoryTime = -1, itemSelectedTime = -1;
};

} // namespace tolvane
