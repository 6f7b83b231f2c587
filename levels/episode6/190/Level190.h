#pragma once

#include "levels/common/PortalEnding.h"
#include "levels/common/TileSwap.h"
#include "levels/episode6/190/LevelBase190.h"

namespace tolvane {

/// The Key Works: one key is cast, made smaller and larger and at last copied, until two of them are heavy enough to
/// lift the portal's. Number panels guard the scaler, and counter panels the cloner.
class Level190 : public LevelBase190 {
public:
    enum class Items { PortalKey, KeySmall, KeyMed, KeyLarge };
    enum KeySize : int { NoKey = -1, Small, Medium, Large };
    static constexpr int KeySizes = 3;

    struct Quest {
        static constexpr QuestName SolvePuzzleI1_GetKey{"SolvePuzzleI1-GetKey"},
            PlaceKeyI2_SolvePuzzleI2{"PlaceKeyI2-SolvePuzzleI2"}, SolvePuzzleA1{"SolvePuzzleA1"},
            SolvePuzzleA2{"SolvePuzzleA2"}, SolvePuzzleA3{"SolvePuzzleA3"},
            UseScaler_SolvePuzzleI4{"UseScaler-SolvePuzzleI4"}, SolvePuzzleB1{"SolvePuzzleB1"},
            SolvePuzzleB2{"SolvePuzzleB2"}, SolvePuzzleB3{"SolvePuzzleB3"},
            SolvePuzzleI5_CloneKeys{"SolvePuzzleI5-CloneKeys"},
            UseScaler_SolvePuzzleI5_GetPK{"UseScaler-SolvePuzzleI5-GetPK"}, PlacePortalKey{"PlacePortalKey"};
    };
    static constexpr std::string_view quests[] = {Quest::SolvePuzzleI1_GetKey,
                                                  Quest::PlaceKeyI2_SolvePuzzleI2,
                                                  Quest::SolvePuzzleA1,
                                                  Quest::SolvePuzzleA2,
                                                  Quest::SolvePuzzleA3,
                                                  Quest::UseScaler_SolvePuzzleI4,
                                                  Quest::SolvePuzzleB1,
                                                  Quest::SolvePuzzleB2,
                                                  Quest::SolvePuzzleB3,
                                                  Quest::SolvePuzzleI5_CloneKeys,
                                                  Quest::UseScaler_SolvePuzzleI5_GetPK,
                                                  Quest::PlacePortalKey};

    /// Either of these sets of tiles makes the first machine cast its key.
    static constexpr int I1Answers[2][6] = {{1, 0, 1, 1, 0, 0}, {0, 1, 1, 0, 1, 0}};
    /// The cloner's tiles are two equal sets of this many.
    static constexpr int I5SetSize = 4;
    /// The steps of the pillars' way up. A key is worth one more than its size.
    static constexpr int PillarSteps = 5;

    /// The number on the first slot, plus or minus those on the others, must make the result.
    struct Equation {
        char operation;
        std::vector<int> slots;
        int result;
    };
    struct NumberPanel {
        std::vector<int> numbers; ///< Of each tile.
        std::vector<Equation> equations;
    };
    static const NumberPanel A1, A2, A3;

    /// A square of tiles, which count their arrivals on the marked cells.
    struct CounterPanel {
        int width;
        std::vector<int> values; ///< 1 for a tile that can be selected and counts.
        std::vector<int> markedCells;
        std::vector<int> targets; ///< The count that each cell asks for; -1 where a blank belongs.
    };
    static const CounterPanel B1, B2, B3;
    enum CounterButton : int { MoveUp, MoveLeft, MoveRight, MoveDown, ResetCounts };
    static constexpr int HighestCount = 2;

    /// The place of each tile.
    static inline std::array<int, 4> A1Current, B1Current;
    static inline std::array<int, 6> A2Current, A3Current;
    static inline std::array<int, 8> I5Current;
    static inline std::array<int, 9> B2Current, B3Current;
    static inline std::array<int, 4> B1CurrentSum;
    static inline std::array<int, 9> B2CurrentSum, B3CurrentSum;

    static constexpr Items keyItem(int size) { return Items(int(Items::KeySmall) + size); }

    static inline const ItemTable itemKinds{
        {Items::PortalKey, "PortalKey", keyPose(), PortalKeyPickup},
        {Items::KeySmall, "KeySmall", keyPose(), KeyScalerS},
        {Items::KeyMed, "KeyMed", keyPose(), KeyScalerM},
        {Items::KeyLarge, "KeyLarge", keyPose(), KeyScalerL},
    };
    static inline const Zooms zooms{
        {zoomA1, camA1},
        {zoomA2, camA2},
        {zoomA3, camA3},
        {zoomB1, camB1},
        {zoomB2, camB2},
        {zoomB3, camB3},
        {zoomCross, camCross},
        {zoomCrossA, camCrossA},
        {zoomCrossB, camCrossB},
        {zoomCrossI, camCrossI},
        {zoomCrossPortal, camCrossPortal},
        {zoomI1, camI1},
        {zoomI2, camI2},
        {zoomI3, camI3},
        {zoomI4, camI4},
        {zoomI5, camI5},
        {zoomI6, camI6},
        {zoomPortal, camPortal},
    };

    static void init();
    static void onTap();
    static void onDrag(InteractionEventType type);
    static void onUpdate();
    static void fields(SaveBlock& block);

private:
    /// A counter panel with its elements and its state.
    struct Counters {
        const CounterPanel& rules;
        const ElementList& tiles;
        const ElementList& buttons;
        std::span<int> current, currentSum;
        int& selected;
    };
    /// What belongs to the keys of one size.
    struct KeyElements {
        Element* onTray; ///< Also the model of the item.
        Element *panelHole, *inPanel, *panelMarker;
        std::array<Element*, 2> onPillar;
    };

    static void initSounds();

    // The keys and their machines
    static void initKeys();
    static KeyElements keyElements(int size);
    static void updateToggleMachine();
    static void takeFirstKey();
    static void insertFirstKey();
    static void updateKeyMachine();
    static void tapNoteLock();
    static bool isScalerReady();
    static void tapTray();
    static void updateScaler();
    static void tapKeyPanel();
    static void updateKeyPanel();
    static void tapClonerSlots();
    static void updateCloner();
    static void tapPillar();
    static void updatePillars();

    // The panels
    static void initPanels();
    static std::array<Counters, 3> counterPanels();
    static void updateSwap();
    static bool areClonerTilesInOrder();
    static void updateNumberPanels();
    static void tapCounterPanel(const Counters& panel);
    static void moveSelectedTile(const Counters& panel, int cell);
    static void countArrival(const Counters& panel);
    static bool countsMatch(const Counters& panel);
    static void updateCounterPanels();
    static void showCounts(const Counters& panel, std::initializer_list<Elements> dotsOfCountingTiles);

    static inline PortalEnding portal;
    static inline TileSwap swap;
    static inline Hotspots hotspots1, hotspots2, hotspots5;
    /// The sizes of the keys on the scaler's tray and on the pillar.
    static inline int I3Current, I6Current0, I6Current1;
    static inline int B1Selected, B2Selected, B3Selected;
};

} // namespace tolvane
