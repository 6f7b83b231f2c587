#pragma once

#include "levels/common/PortalEnding.h"
#include "levels/episode4/121/LevelBase121.h"

#include <array>
#include <span>

namespace tolvane {

class SaveBlock;

/// An island of three doors. A slider in the three-door room sets a spinner turning, and the spinner's handle opens
/// one of the doors at each of its stops: the left room, the portal and the right room. In the left room ten buttons
/// turn five rotators; each of four figures raises a pillar, and the four raised open the left door. In the right room
/// four weights are stacked on three pillars until three values stand at their marks, three times over, and the right
/// door opens. Beyond the doors two winches raise two crystals, the laser on the hub is aimed at the left one, and
/// the beam, passed on to a lens, opens the chest of the portal key.
class Level121 : public LevelBase121 {
public:
    enum class Items { Weight1, Weight2, Weight3, Weight4, PortalKey };

    struct Quest {
        static constexpr QuestName GetWeight1_GetWeight2{"GetWeight1-GetWeight2"}, DoorControlLeft{"DoorControlLeft"},
            GetWeight3{"GetWeight3"}, SolveLeftPuzzle1{"SolveLeftPuzzle1"}, SolveLeftPuzzle2{"SolveLeftPuzzle2"},
            SolveLeftPuzzle3{"SolveLeftPuzzle3"}, SolveLeftPuzzle4{"SolveLeftPuzzle4"},
            DoorControlRight{"DoorControlRight"}, GetWeight4{"GetWeight4"}, SolveRightPuzzle1{"SolveRightPuzzle1"},
            SolveRightPuzzle2{"SolveRightPuzzle2"}, SolveRightPuzzle3{"SolveRightPuzzle3"},
            RaiseRecievers_LaserHit_GetPortalKey{"RaiseRecievers-LaserHit-GetPortalKey"},
            DoorControlMiddle{"DoorControlMiddle"}, PlacePortalKey{"PlacePortalKey"};
    };
    static constexpr std::string_view quests[] = {Quest::GetWeight1_GetWeight2,
                                                  Quest::DoorControlLeft,
                                                  Quest::GetWeight3,
                                                  Quest::SolveLeftPuzzle1,
                                                  Quest::SolveLeftPuzzle2,
                                                  Quest::SolveLeftPuzzle3,
                                                  Quest::SolveLeftPuzzle4,
                                                  Quest::DoorControlRight,
                                                  Quest::GetWeight4,
                                                  Quest::SolveRightPuzzle1,
                                                  Quest::SolveRightPuzzle2,
                                                  Quest::SolveRightPuzzle3,
                                                  Quest::RaiseRecievers_LaserHit_GetPortalKey,
                                                  Quest::DoorControlMiddle,
                                                  Quest::PlacePortalKey};
    static constexpr QuestName leftPuzzleQuests[] = {Quest::SolveLeftPuzzle1, Quest::SolveLeftPuzzle2,
                                                     Quest::SolveLeftPuzzle3, Quest::SolveLeftPuzzle4};
    static constexpr QuestName rightPuzzleQuests[] = {Quest::SolveRightPuzzle1, Quest::SolveRightPuzzle2,
                                                      Quest::SolveRightPuzzle3};

    /// The left lock's four figures, pillar by pillar: the step of each of the five rotators. Rotators 1 and 5 have
    /// three steps, the three between them four.
    static constexpr int leftPuzzleCorrect[4][5] = {
        {0, 3, 3, 3, 1},
        {2, 2, 0, 3, 0},
        {0, 3, 1, 1, 0},
        {0, 0, 0, 3, 1},
    };
    static constexpr int RotatorSteps[5] = {3, 4, 4, 4, 3};
    /// The right room's three puzzles: the three values as each begins, and where they must stand.
    static constexpr int rightPuzzleStart[3][3] = {{7, 7, 7}, {7, 7, 5}, {8, 8, 8}};
    static constexpr int rightPuzzleCorrect[3][3] = {{6, 6, 5}, {5, 5, 7}, {5, 5, 6}};
    /// What one weight on pillar i adds to each of the three values, puzzle by puzzle.
    static constexpr int rightPuzzleEffect[3][3][3] = {
        {{-1, 0, 0}, {0, -1, 0}, {0, 0, -1}},
        {{-1, 0, 1}, {0, -1, 0}, {1, 0, -1}},
        {{-1, 0, 0}, {0, -1, 0}, {-1, -1, -1}},
    };
    /// The values stand on their pillars in tenths of the pillars' rise.
    static constexpr float ValueScale = 10;
    /// Each weight pillar holds this many.
    static constexpr int StackSize = 4;
    /// The order of lock pillars that moves the rock off the third note.
    static constexpr int note3Order[] = {2, 4, 1, 3};
    /// The right crystal takes the beam only when its pillar stands above this.
    static constexpr float CrystalRRaised = 0.9f;

    static inline const ItemTable itemKinds{
        {Items::Weight1, "Weight1", {0.2f, -0.09f, 0.01f, 4, -51, 182, 12.5f}, weightPickUp1},
        {Items::Weight2, "Weight2", {0.2f, -0.09f, 0.01f, 4, -51, 182, 12.5f}, weightPickUp2},
        {Items::Weight3, "Weight3", {0.2f, -0.09f, 0.01f, 4, -51, 182, 12.5f}, weightPickUp3},
        {Items::Weight4, "Weight4", {0.2f, -0.09f, 0.01f, 4, -51, 182, 12.5f}, weightPickUp4},
        {Items::PortalKey, "PortalKey", {0, 0, 0, -15, 140, -124, 7.5f}, portalKeyPickUp},
    };
    static inline const Zooms zooms{
        {zoomTriRoom, camTriRoom, {viaTriRoom1}, 2},
        {zoomPortalKey, camPortalKey, {}, 2},
        {zoomLaser, camLaser, {}, 2},
        {zoomRroom, camRroom, {viaRroom1}, 2},
        {zoomLroom, camLroom, {viaLroom1}, 2},
        {zoomPortal, camPortal, {viaPortal1, viaPortal2, viaPortal3}, 2},
        {zoomTriPuzzle, camTriPuzzle, {}, 2},
        {zoomLpillar, camLpillar, {}, 2},
        {zoomLpuzzle, camLpuzzle, {}, 2},
        {zoomRpuzzle, camRpuzzle, {}, 2},
        {zoomRpillar, camRpillar, {}, 2},
    };

    static PortalEnding portalEnding();
    static void init();
    static void onTap();
    static void onDrag(InteractionEventType type);
    static void onUpdate();
    static void fields(SaveBlock& block);

    /// The whole of the start that play changes: every field, as `init` sets it after the scene is bound.
    static void initState();
    /// What the start sets on the elements: what is hidden, what answers no touch yet, axes and highlights.
    static void arrange();
    static void initSounds();

    static inline Hotspots hotspots1, hotspots2, hotspots3, hotspots4;
    /// The weight lifted to be moved, a spot or a slot of a stack, and the view it was lifted in.
    static inline Element *weightToSwap = nullptr, *weightSwapCamera = nullptr;
    /// The three stacks of the right room, lowest slot first: the lists themselves.
    static inline std::array<std::span<Element* const>, 3> pillarWeight{};
    static inline int rightPuzzleCurrentPuzzle = 0;
    static inline float rightPuzzleHintTime = -1;
    static inline int note3ColumnIndex = 0;

    /// How many weights stand on stack i.
    static int stackHeight(int stack);
    /// The three values of the right puzzle as the stacks stand.
    static std::array<int, 3> rightPuzzleValues();

private:
    static void takeItems();
    static void placeWeight();
    static void pressLockButtons();
    static void tapWeights();
    static void clearRubble();

    static void runSlider();
    static void runSpinnerHandle();
    static void turnLeftLock();
    static void runLaserChain();
    static void followNote3Order();
    static void runRightPuzzle();

    static void putDownLifted();
    static void lift(Element* weight);
};

} // namespace tolvane
