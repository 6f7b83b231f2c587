#pragma once

#include "levels/common/PortalEnding.h"
#include "levels/episode5/150/LevelBase150.h"

#include <span>

namespace tolvane {

class SaveBlock;

/// Two islands in the lagoon that levers raise out of the shallows. A machete clears the grass before the small
/// island's first slab; its pattern and the big island's give two keys, which open the doors of a handle that, worked
/// up and down in the right order, frees the lever of the small island. Raised, the small island shows the third slab,
/// whose gear, set turning in the big island's panel and sent to the top and the bottom in the right directions, lifts
/// the big island's lever. Raised, the big island opens on three stick panels, the last of which frees the portal's
/// key.
class Level150 : public LevelBase150 {
public:
    enum class Items { PortalKey, Key1, Key2, Lever, Machette, Gear };

    struct Quest {
        static constexpr QuestName GetMachette_UseMachette{"GetMachette-UseMachette"},
            SolvePuzzleA1_GetKey1{"SolvePuzzleA1-GetKey1"}, SolvePuzzleA2_GetKey2{"SolvePuzzleA2-GetKey2"},
            PlaceKeys_SolveLeverPuzzle_GetLever{"PlaceKeys-SolveLeverPuzzle-GetLever"},
            PlaceLever_RaiseLeftIsland{"PlaceLever-RaiseLeftIsland"}, SolvePuzzleA3_GetGear{"SolvePuzzleA3-GetGear"},
            PlaceGear_SolveGearPuzzle{"PlaceGear-SolveGearPuzzle"}, RaiseRightIsland{"RaiseRightIsland"},
            SolvePuzzleB1{"SolvePuzzleB1"}, SolvePuzzleB2{"SolvePuzzleB2"},
            SolvePuzzleB3_GetPortalKey{"SolvePuzzleB3-GetPortalKey"}, PlacePortalKey{"PlacePortalKey"};
    };
    static constexpr std::string_view quests[] = {Quest::GetMachette_UseMachette,
                                                  Quest::SolvePuzzleA1_GetKey1,
                                                  Quest::SolvePuzzleA2_GetKey2,
                                                  Quest::PlaceKeys_SolveLeverPuzzle_GetLever,
                                                  Quest::PlaceLever_RaiseLeftIsland,
                                                  Quest::SolvePuzzleA3_GetGear,
                                                  Quest::PlaceGear_SolveGearPuzzle,
                                                  Quest::RaiseRightIsland,
                                                  Quest::SolvePuzzleB1,
                                                  Quest::SolvePuzzleB2,
                                                  Quest::SolvePuzzleB3_GetPortalKey,
                                                  Quest::PlacePortalKey};

    /// The sticks of each stick panel that must show, by their places in its list; all others stay hidden.
    static constexpr int B1PuzzleCorrect[] = {0, 1, 2, 3, 4, 5, 6, 7};
    static constexpr int B2PuzzleCorrect[] = {0, 1, 3, 4, 5, 6};
    static constexpr int B3PuzzleCorrect[] = {1, 3, 5, 6, 8, 10};
    /// The tiles of each slab that must be lit, or else exactly the others.
    static constexpr int A1PuzzleCorrect[] = {1, 2, 3, 5, 6, 7};
    static constexpr int A2PuzzleCorrect[] = {1, 2, 3, 4, 5, 6, 10, 11, 12, 13, 14, 15};
    static constexpr int A3PuzzleCorrect[] = {1, 2, 3, 4, 6, 8, 10, 11, 12, 13, 15, 17, 19, 20, 21, 22, 24, 26};
    /// For each tile of a slab, the button whose state it shows: the tiles of a slab's face run the other way round
    /// from its buttons in some rows.
    static constexpr int A1PuzzleButtonIndex[] = {0, 1, 2, 3, 6, 7, 4, 5};
    static constexpr int A2PuzzleButtonIndex[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 15, 16, 17, 12, 13, 14, 9, 10, 11};
    static constexpr int A3PuzzleButtonIndex[] = {0,  1, 2,  3,  4,  5,  6,  7,  8,  15, 16, 17, 12, 13,
                                                  14, 9, 10, 11, 20, 19, 18, 23, 22, 21, 26, 25, 24};

    /// How far a drag moves each control for each unit of the pointer: the levers across, the slabs round, the handle
    /// up.
    static constexpr float LeverGain = -0.4f, SlabGain = 0.2f, HandleGain = -0.4f;
    /// The handle's rests, in the order that frees the lever.
    static constexpr float handleRests[] = {1, 0, 0.5f, 0, 1};
    /// One of the gear's two routes that lift the lever base: the end of the mover visited, and the way the gear turns
    /// there. The other route turns the other way at each visit.
    struct GearVisit {
        float mover;
        int direction;
    };
    static constexpr GearVisit gearRoute[] = {{1, -1}, {0, 1}, {1, 1}};
    /// Where the wheels' marks must stand, in turns, to open the door before the third page: the lower wheel's within
    /// `LowerMarkReach` of a whole turn, the upper's between `UpperMarkFrom` and `UpperMarkTo`.
    static constexpr float LowerMarkReach = 0.05f, UpperMarkFrom = 0.49f, UpperMarkTo = 0.59f;

    static inline const ItemTable itemKinds{
        {Items::PortalKey, "PortalKey", {0, 0, 0, 208, -202, 36, 14}, PortalKeyPickUp},
        {Items::Key1, "Key1", {0, 0, 0, 208, -202, 36, 10}, keyPickup},
        {Items::Key2, "Key2", {0, 0, 0, 208, -202, 36, 10}, key2Pickup},
        {Items::Lever, "Lever", {0.225f, -0.32f, -0.557f, 208, -202, 36, 14}, Lever2PickUp},
        {Items::Machette, "Machette", {0.093f, -0.145f, -0.089f, 24, 12, -145, 7}, MachettePickUp},
        {Items::Gear, "Gear", {0, 0, 0, -28, -22, -235, 16.5f}, GearPickUp},
    };

    static inline const Zooms zooms{
        {zoomA1, camA1, {}, 3},
        {zoomA2, camA2, {}, 3},
        {zoomA3, camA3, {}, 3},
        {zoomB2, camB2, {}, 3},
        {zoomB3, camB3, {}, 3},
        {zoomI2, camI2, {}, 3},
        {zoomI3, camI3, {viaIsland1, viaIsland2}, 2},
        {zoomBigIsland, camBigIsland, {viaSea2}, 3},
        {zoomEntranceBig, camEntranceBig, {viaSea2}, 3},
        {zoomInsideBig, camInsideBig, {}, 3},
        {zoomControl1, camControl1, {}, 3},
        {zoomControl2, camControl2, {}, 3},
        {zoomCross2, camCross2, {viaRoad1}, 3},
        {zoomCross, camCross, {}, 3},
        {zoomInsideSmall, camInsideSmall, {viaSea1}, 3},
        {zoomWeeds, camWeeds, {viaSea1}, 3},
        {zoomPortal, camPortal, {}, 3},
    };

    /// One slab of buttons and tiles, turned by its handle, whose platform rises with the reward once the tiles show
    /// the pattern or exactly its negative.
    struct PatternSlab {
        const ElementList& buttons;
        const ElementList& tiles;
        std::span<const int> buttonOfTile;
        std::span<const int> correct;
        const ElementList& handles;
        Element* slab;
        const Hotspots& stops;
        float snapSpeed;
        Element* platform;
        Element* pillar; ///< Rises with the platform, where there is one.
        Element* reward;

        bool solved() const;
    };
    static PatternSlab slabA1();
    static PatternSlab slabA2();
    static PatternSlab slabA3();

    /// One stick panel: each target owns a group of sticks, and each tap shows the next of the tapped group by the
    /// panel's shared phase.
    struct StickPanel {
        const ElementList& targets;
        const ElementList& sticks;
        std::span<const int> correct;
        int& phase;
        int groupSize;
        Element* reset;
        Element* lock; ///< Once it moves, the panel is spent.

        bool solved() const;
    };
    static StickPanel panelB1();
    static StickPanel panelB2();
    static StickPanel panelB3();

    /// The gear's phase after a frame in which the mover stands low or high with the gear turning this way.
    static int nextGearPhase(int phase, bool low, bool high, int direction);

    static PortalEnding portalEnding();
    static void init();
    static void initState();
    /// What the start changes in the scene: ways, pick-ups and placed items not yet there, highlights, axes, sticks.
    static void arrange();
    static void onTap();
    static void onDrag(InteractionEventType type);
    static void onUpdate();
    static void fields(SaveBlock& block);

    /// The stops of the two island levers; of the first two slabs and the handle; of the third slab.
    static inline Hotspots hotspots1, hotspots2, hotspots3;
    /// Where the gear's mover goes: 0, 0.5 or 1.
    static inline float moverCurrent = 0.5f;
    static inline int phaseB1 = 0, phaseB2 = 0, phaseB3 = 0;
    static inline int handlePuzzlePhase = 0;
    /// The way the placed gear turns: 1 or -1.
    static inline int gearDirection = 1;
    static inline int gearPuzzlePhase = 0;

private:
    static void initSounds();

    static void raiseIslands();
    static void runSlabs();
    static void runGear();
    static void runSticks();
    static void runHandle();
    static void uncoverNotes();
    static void openNote3();

    static void placeKeys();
    static void placeLever();
    static void cutGrass();
    static void pressSlabButtons();
    static void pressMoverButtons();
    static void tapSticks();
};

} // namespace tolvane
