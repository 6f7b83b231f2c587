#pragma once

#include "engine/render/ParticleSystem.h"
#include "levels/common/Elements.h"
#include "levels/common/PortalEnding.h"
#include "levels/episode2/31/LevelBase31.h"

#include <array>
#include <optional>

namespace tolvane {

class SaveBlock;

/// The terraced temple in the lagoon: two sets of six stone discs turned by circling the finger, the first freeing a
/// slab that pushes a bridge out over the water, the second opening the doors over the portal key; two spring levers
/// that raise the lifts at the temple's flanks; two stair keys for three slots, which bring out the stairs to the
/// upper floors; five buttons on the temple's door; and the portal beyond it. Both sets at once in a second figure open
/// the lid over the third note.
class Level31 : public LevelBase31 {
public:
    enum class Items { StairKey, Portalkey };

    struct Quest {
        static constexpr QuestName SolvePuzzle1{"SolvePuzzle1"}, GetPortalKey{"GetPortalKey"}, GetKey2{"GetKey2"},
            GetKey1{"GetKey1"}, PullLever1{"PullLever1"}, PullLever2{"PullLever2"}, SolveDoorPuzzle{"SolveDoorPuzzle"},
            UsePortalKey{"UsePortalKey"};
    };
    static constexpr std::string_view quests[] = {Quest::SolvePuzzle1,    Quest::GetPortalKey, Quest::GetKey2,
                                                  Quest::GetKey1,         Quest::PullLever1,   Quest::PullLever2,
                                                  Quest::SolveDoorPuzzle, Quest::UsePortalKey};
    static inline const ItemTable itemKinds{
        {Items::StairKey, "StairKey", {0, 0, 0, -40.2f, -162.3f, -27.8f, 34}, item_Key1},
        {Items::Portalkey, "Portalkey", {0, 0, 0, -52, 23, -158, 25}, item_portalKey},
    };
    static inline const Zooms zooms{
        {gateZoomMain, camBridge2, {}, 1},
        {gateZoomFirstRight, camBridgeCon1, {camBridgeVia}, 0.4f},
        {gateZoomBridge, camBridge2, {}, 1},
        {gateZoomBridgeLeftPuzzle, camBridgeCon2, {}, 1},
        {doorZoomTemple, camBottom, {camVia}, 1},
        {gateZoomTempleLeft, camBottomLeft, {}, 1},
        {gateZoomTempleRight, camBottomRight, {}, 1},
        {gateZoomTempleFront, camGateOutside, {}, 1},
        {gateZoomLeftStairs, camBottomLeftUp, {camBottomLeftVia}, 1},
        {gateZoomRightStairs, camBottomRightUp, {camBottomRightVia}, 1},
        {portalZoom, camGate, {}, 1},
    };

    /// A disc's turn, in fractions of a full turn, for each disc of a set in its numeric order; a disc with two
    /// entries is accepted in either, since its carving reads the same half a turn round.
    using Turns = std::array<std::array<float, 2>, 6>;
    /// What the first set shows to open the lid over the slab, and the second to open the doors over the portal key.
    static constexpr Turns firstSetOpens{{{0, 0}, {0, 0.5f}, {0, 0}, {0, 0}, {0, 0.5f}, {0, 0}}};
    static constexpr Turns secondSetOpens{
        {{0.75f, 0.75f}, {0, 0.5f}, {0.25f, 0.25f}, {0.75f, 0.75f}, {0, 0.5f}, {0.25f, 0.25f}}};
    /// Both sets at once, each of them showing this, open the lid over the third note.
    static constexpr Turns noteSetsOpen{
        {{0.75f, 0.75f}, {0.25f, 0.75f}, {0.25f, 0.25f}, {0.75f, 0.75f}, {0.25f, 0.75f}, {0.25f, 0.25f}}};

    /// The door opens on the buttons that stand at 0 in one of these figures, all the others at 1.
    static constexpr int correctPuzzleIndexes[] = {0, 2};
    static constexpr int correctPuzzleIndexesAlt[] = {1, 3, 4};

    /// A lever pulled past this raises its lift; released before it, it springs back.
    static constexpr float LeverCatchesAt = 0.6f, LeverGain = -0.5f, LeverSpringBack = 2;
    /// The slab has no spring: past this it runs home and pushes the bridge out.
    static constexpr float SlabCatchesAt = 0.9f, SlabGain = 1;
    /// A released disc settles on its nearest quarter at this much of a turn a second.
    static constexpr float DiscSettle = 0.5f;

    static inline Hotspots hotspots4;
    /// One entry a key slot: -1 while it is empty, 1 while a stair key stands in it.
    static inline std::array<int, 3> stairsSlot{-1, -1, -1};
    /// The frame times of every frame since the level began, earlier visits included.
    static inline float levelTime = 0;

    static inline PortalEnding portalEnding;
    static void init();
    static void onTap();
    static void onDrag(InteractionEventType type);
    static void onUpdate();
    static void fields(SaveBlock& block);

    /// Whether every button is at rest, those named at 0 and the others at 1.
    static bool CheckIfButtonsAreSolved(std::span<const int> indexes);
    /// Whether the discs of a set rest exactly on the turns of the figure.
    static bool showsTurns(const ElementList& discs, const Turns& turns);

private:
    static void initSounds();
    static void takeStairKeys();
    static void placeStairKeys();
    static void takeStairKeysBack();
    static void toggleDoorButtons(const Element* view);
    static void takePortalKey();
    static void placePortalKey();
    static bool stairTapIgnored();
    static void raiseLift(Element* lever, Element* lift, Element* closeUp, const Ref<ParticleSystem>& foam,
                          QuestName quest);
    static void rightStairs();
    static void leftStairs();
    static void pushBridge();
    static void settleDiscs();
    static void checkDiscs();
    static void checkDoor();

    /// Foam at the foot of the lifts, and the sand that the stairs' sliding doors shake loose.
    static inline Ref<ParticleSystem> leftFoam, rightFoam, pParticlesSand1, pParticlesSand2;
};

} // namespace tolvane
