#pragma once

#include "levels/common/Elements.h"
#include "levels/common/PortalEnding.h"
#include "levels/episode3/45/LevelBase45.h"

#include <array>
#include <optional>

namespace tolvane {

class SaveBlock;

/// A mountain path above the frozen coast, where the builders hung stick frames of copper and slate on the cliff and
/// balanced them with weights. A board of three sliders frees the first small weight; the first frame, four sticks on
/// pull handles, gives a stick that levers a rock off the path to the balcony. The second frame, balanced with
/// weights, gives two ice picks that are set into a wall to climb down it. A disc of seven sliders, turned by two
/// buttons, hides the key of a door, behind which the third frame waits; it opens the way down to the fourth frame,
/// which holds the portal key at the foot of the descent. The first frame's sticks, set as a hook hangs, lower the
/// hook that takes the three weights and opens the hider of the third note.
class Level45 : public LevelBase45 {
public:
    enum class Items { Stick, Pick1, Pick2, Weight1, Weight1n2, Weight3, Key, PortalKey };

    struct Quest {
        static constexpr QuestName OpenDoor{"OpenDoor"}, SolvePuzzle1{"SolvePuzzle1"}, MoveRock{"MoveRock"},
            PickUpWeights{"PickUpWeights"}, SolvePuzzle2{"SolvePuzzle2"}, UsePicks{"UsePicks"},
            GetDoorKey{"GetDoorKey"}, SolvePuzzle3{"SolvePuzzle3"}, GetKey{"GetKey"}, UseKey{"UseKey"};
    };
    static constexpr std::string_view quests[] = {
        Quest::OpenDoor, Quest::SolvePuzzle1, Quest::MoveRock,     Quest::PickUpWeights, Quest::SolvePuzzle2,
        Quest::UsePicks, Quest::GetDoorKey,   Quest::SolvePuzzle3, Quest::GetKey,        Quest::UseKey};

    static inline const ItemTable itemKinds{
        {Items::Stick, "Stick", {0, 0, 0, 59.1f, 106.1f, 108.9f, 8}, item_stick},
        {Items::Pick1, "Pick1", {0, 0, 0, -55.58f, -74.7f, 67.4f, 8}, item_pick1},
        {Items::Pick2, "Pick2", {0, 0, 0, -55.58f, -74.7f, 67.4f, 8}, item_pick2},
        {Items::Weight1, "Weight1", {0, 0, 0, -68.2f, 11.2f, -154.59f, 10.5f}, item_w1},
        {Items::Weight1n2, "Weight1n2", {0, 0, 0, -68.2f, 11.2f, -154.59f, 10.5f}, item_w1n2},
        {Items::Weight3, "Weight3", {0, 0, 0, -68.2f, 11.2f, -154.59f, 9.5f}, item_w3},
        {Items::Key, "Key", {0, 0, 0, 179.93f, -26.9f, -12.1f, 13.5f}, item_key},
        {Items::PortalKey, "PortalKey", {0, 0, 0, -6.09f, -26, -54.03f, 14}, item_portalKey},
    };

    /// The ways from view to view. The way to the first fork waits for the slider board, the balcony for the rock, the
    /// climb down for the picks, and the way past the third frame for that frame.
    static inline const Zooms zooms{
        {p1aZoom, camP1a, {}, 1},
        {fork1Zoom, camFork1, {}, 1.2f},
        {p1Zoom, camP1, {}, 1},
        {rocksZoom, camRocks, {}, 1.6f},
        {balconyZoom, camBalconyVia1, {}, 1},
        {jump1Zoom, camBalcony, {camBalconyVia3, camBalconyVia4}, 1.2f},
        {fork2Zoom, camFork2, {}, 1},
        {p2Zoom, camP2, {}, 1.1f},
        {wallDescentZoom, camWallDescent, {}, 1},
        {pick1SpotZoom, camPick1Spot, {}, 1},
        {pick2SpotZoom, camFork3, {camPick2Spot}, 1},
        {p3Zoom, camP3, {camP3Via1}, 1.6f},
        {fork5Zoom, camFork5, {camFork5Via1, camFork5Via2}, 1},
        {groundZoom, camGround, {camGroundVia1}, 1.5f},
        {p4Zoom, camP4, {camP4Via1}, 1.6f},
        {p2aZoom, camP2a, {}, 1.5f},
        {portalZoom, camPortal, {}, 1},
    };

    /// One stick frame on the cliff: rows of sticks that slide between evenly spaced levels, each pulled by its handle
    /// or weighed down by the weights on its slots, a small one a level and a large one three. A frame is balanced
    /// when every stick rests on the level that its solution names, or, without one, when all rest on one level.
    class WeightsPuzzle {
    public:
        /// [row][slot] of the tap areas, and [row][slot][size] of the weights shown on them, small first.
        using SlotGrid = std::vector<std::vector<Element*>>;
        using WeightGrid = std::vector<std::vector<std::array<Element*, 2>>>;

        WeightsPuzzle(ElementList handles, SlotGrid slots, WeightGrid weights, ElementList sticks, int numLevels,
                      std::vector<int> startingPositions, int largeWeightEnum, std::vector<int> solution);

        /// True only when a tap placed the weight in use, which the level then takes out of the inventory.
        bool Process(InteractionEventType type, int usingWeightEnum);
        bool IsSolved() const { return IsLogicSolved() && !IsSomethingAnimating(); }
        /// Gives back every weight on the frame. One that a full inventory refuses stays on its slot.
        void TakeAllWeights();
        void fields(SaveBlock& block);

        /// The level on which this row's stick rests, by its committed value.
        int levelOf(std::size_t row) const;
        /// Where the weights on a row take its stick.
        int targetLevel(std::size_t row) const;

        Hotspots levels;
        ElementList handles;
        ElementList sticks;
        SlotGrid slots;
        WeightGrid weights;
        int largeWeightEnum;
        std::vector<int> solution;
        std::vector<std::vector<int>> placedWeights;
        std::vector<int> startingPositions;

    private:
        bool IsLogicSolved() const;
        bool IsSomethingAnimating() const;
        /// Gives the slot's weight back; false, and the weight stays, when the inventory is full.
        bool takeBack(std::size_t row, std::size_t slot, bool sound);
        void place(std::size_t row, std::size_t slot, int weight);
        Element* shown(std::size_t row, std::size_t slot, int weight) const;
    };

    /// The four frames' rules, as their scene draws them too.
    struct FrameRules {
        int numLevels;
        std::vector<int> startingPositions;
        std::vector<int> solution;
    };
    static inline const std::array<FrameRules, 4> frameRules{
        FrameRules{5, {2, 3, 4, 1}, {}},
        FrameRules{6, {2, 5, 0}, {}},
        FrameRules{5, {2, 0, 1}, {4, 1, 4}},
        FrameRules{5, {0, 3, 1, 0}, {0, 1, 5, 1}},
    };
    static constexpr int LargeWeight = int(Items::Weight3);
    static constexpr int SmallWeightLevels = 1, LargeWeightLevels = 3;

    /// The five stops of every slider, and the stops of the first board's three and of the disc's seven that open
    /// their doors.
    static inline Hotspots doorSliderHotspots, doorRotatorHotspots, secretHotspots;
    static constexpr std::array<int, 3> firstBoardCode{2, 1, 4};
    static constexpr std::array<int, 7> discCode{3, 0, 3, 2, 1, 4, 1};
    /// The hook comes down when the first frame's two middle sticks are pulled all the way down and its outer two
    /// stand at the top.
    static constexpr std::array<bool, 4> hookPattern{false, true, true, false};
    /// A slider follows the finger sideways at this gain; a pull follows it up and down at this one.
    static constexpr float TokenGain = -0.75f, PullGain = 0.5f;

    static inline std::optional<WeightsPuzzle> weightsPuzzle1, weightsPuzzle2, weightsPuzzle3, weightsPuzzle4;
    static inline std::vector<ElementList> secretVisuals;
    static inline std::vector<int> placedSecretWeights;
    static inline int doorRotatorPuzzleCurrentHotspot = 5;

    /// Made from the bindings whenever it is asked for, so that the rules also run without the start of the scene.
    static PortalEnding portalEnding();
    static void init();
    /// What play changes, as the level starts.
    static void initState();
    static void onEveryEvent(InteractionEventType type);
    static void fields(SaveBlock& block);

    static WeightsPuzzle& frame(int index);
    /// The weight in use, or -1.
    static int selectedWeight();
    /// The first pick is gone from the frame once its pick-up is hidden, which the save keeps.
    static bool firstPickTaken() { return !item_pick1->visible; }

    static void onTap();
    static void onDrag(InteractionEventType type);
    static void onUpdate();

private:
    static void initSounds();
    static void routeToFrames(InteractionEventType type);
    static void takeRewards();
    static void tapPicks();
    static void tapDiscButtons();
    static void tapSecretSlot();
    static void updateTokens();
    static void updateDisc();
    static void updateSecret();
};

} // namespace tolvane
