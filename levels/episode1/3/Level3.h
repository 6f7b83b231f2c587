#pragma once

#include "engine/render/ParticleSystem.h"
#include "levels/common/Elements.h"
#include "levels/common/PortalEnding.h"
#include "levels/episode1/3/LevelBase3.h"

#include <array>

namespace tolvane {

class SaveBlock;

/// The cliff stair: four stone handles raise the great door, a ladder mends the broken flight inside, a pad of 25
/// stones that each turn their left neighbour too opens the upper court, and a cog opens the last door before the
/// portal. Another setting of the handles opens a flap over the third note.
class Level3 : public LevelBase3 {
public:
    enum class Items { BrokenStair, DoorKey, Key };

    struct Quest {
        static constexpr QuestName AdjustLevers{"AdjustLevers"}, CrossBridge{"CrossBridge"}, SolveKeyPad{"SolveKeyPad"},
            GetKey{"GetKey"}, UseKey{"UseKey"};
    };
    static constexpr std::string_view quests[] = {Quest::AdjustLevers, Quest::CrossBridge, Quest::SolveKeyPad,
                                                  Quest::GetKey, Quest::UseKey};

    static inline const ItemTable itemKinds{
        {Items::BrokenStair, "BrokenStair", {0.11f, -0.37f, 0, -31, -24.3f, -142.7f, 6}, item_Ladders},
        {Items::DoorKey, "DoorKey", {-0.01f, -0.15f, 0, -83.3f, 502.2f, 0, 26}, item_Cog},
        {Items::Key, "Key", {0, 0, 0, -40.221f, 21.802f, -171.73f, 25}, item_Key},
    };

    /// Every way is walked at the pace of one unit of its length a second.
    static inline const Zooms zooms{
        {leftZoom, camLeft, {camLeftVia}, 1}, {rightZoom, camRight, {camRightVia}, 1},
        {forwardZoom, camForward, {}, 1},     {leftSlider, camLeftSlider, {}, 1},
        {rightSlider, camRightSlider, {}, 1}, {inZoom, camIn, {}, 1},
        {buttonsZoom, camButtons, {}, 1},     {stairOneZoom, camStairOne, {}, 1},
        {stairTwoZoom, camStairTwo, {}, 1},   {stairThreeZoom, camStairThree, {}, 1},
        {holeZoom, camHole, {}, 1},           {doorZoom1, camDoorOne, {}, 1},
        {puzzleZoom, camPuzzle, {}, 1},       {doorZoom2, camDoorTwo, {}, 1},
        {doorZoom3, camDoorThree, {}, 1},
    };

    /// The stops of `leftOneHandle`, `rightOneHandle`, `rightTwoHandle` and `leftTwoHandle` that raise the door.
    static constexpr std::array correctMainDoorPositions{0.25f, 0.5f, 0.75f, 0.75f};
    /// The stones of the pad, in the order of `d1sList`, that stay dark in one answer; in the other they alone shine.
    static constexpr std::array correctPuzzleIndexes{0, 4, 5, 9, 10, 11, 12, 13, 14, 15, 19, 20, 24};
    static constexpr std::array correctPuzzleIndexesAlt{1, 2, 3, 6, 7, 8, 16, 17, 18, 21, 22, 23};
    /// The handles in the order of the answers, and the setting of the same four that opens the flap.
    static inline ElementList handleList;
    static constexpr std::array flapPositions{0.0f, 0.0f, 1.0f, 1.0f};
    /// How much of a handle's travel one pointer unit upwards covers, in the order of the answers.
    static constexpr std::array handleFactors{0.21f, 0.21f, 0.23f, 0.25f};
    static constexpr int HandleStops = 4;
    static constexpr int PadColumns = 5;

    static inline PortalEnding portalEnding;
    static void init();
    static void onTap();
    static void onDrag(InteractionEventType type);
    static void onUpdate();
    static void fields(SaveBlock& block);

    /// Whether every stone rests, dark where the mask lists it and shining elsewhere.
    static bool checkIfButtonsAreSolved(std::span<const int> mask);
    /// The stones that a tap on stone `index` turns: itself, and its left neighbour unless it stands in the first
    /// column.
    static std::vector<int> turnedBy(int index);

private:
    static void initSounds();
    static void initPortal();

    static void tapPad();
    static void takeCog();
    static void returnCog();
    static void mendStair();
    static void fitCog();
    static void placeTheKey();

    static void snapHandles();
    static void raiseDoor();
    static void openFlap();
    static void openUpperCourt();

    static inline Hotspots handleHotspots;
    static inline Ref<ParticleSystem> pParticlesSand;
};

} // namespace tolvane
