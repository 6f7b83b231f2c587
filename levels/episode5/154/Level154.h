#pragma once

#include "levels/common/PortalEnding.h"
#include "levels/episode5/154/LevelBase154.h"

#include <array>
#include <span>
#include <vector>

namespace tolvane {

class SaveBlock;

/// A wreck on a beach. A ship's wheel on a gate lights three lamps when it and its ring, which turns only with the
/// wheel turned back, stand together at the lamps' marks; behind the gate a barrel holds an arrow. The arrow, shot from
/// the crossbow on the deck, breaks the cargo hold open, and each time it is fetched back and shot again the mast's
/// cloth shakes, until the third shot drops the third page. Below deck three tables of gears must each be turned home,
/// the last with three of its gears carried out of their places until two buttons put them back, for the cannonball;
/// on the beach three grids of prisms, walked a cell and turned a quarter at each step, free the cannon's lever. The
/// cannon blows the rocks off the chest, whose lid of nine tiles opens once every tile lies where its sign belongs.
class Level154 : public LevelBase154 {
public:
    enum class Items { PortalKey, Ball, Lever, Arrow };

    struct Quest {
        static constexpr QuestName SolveWheelPuzzle_GetArrow{"SolveWheelPuzzle-GetArrow"},
            PlaceArrow_FireCrossbow{"PlaceArrow-FireCrossbow"}, SolvePuzzleA1{"SolvePuzzleA1"},
            SolvePuzzleA2{"SolvePuzzleA2"}, SolvePuzzleA3_GetCannonball{"SolvePuzzleA3-GetCannonball"},
            SolvePuzzleB1{"SolvePuzzleB1"}, SolvePuzzleB2{"SolvePuzzleB2"},
            SolvePuzzleB3_GetLever{"SolvePuzzleB3-GetLever"},
            PlaceLever_PlaceBall_FireCannon{"PlaceLever-PlaceBall-FireCannon"},
            SolveFinalPuzzle_GetPortalKey{"SolveFinalPuzzle-GetPortalKey"}, PlacePortalKey{"PlacePortalKey"};
    };
    static constexpr std::string_view quests[] = {Quest::SolveWheelPuzzle_GetArrow,
                                                  Quest::PlaceArrow_FireCrossbow,
                                                  Quest::SolvePuzzleA1,
                                                  Quest::SolvePuzzleA2,
                                                  Quest::SolvePuzzleA3_GetCannonball,
                                                  Quest::SolvePuzzleB1,
                                                  Quest::SolvePuzzleB2,
                                                  Quest::SolvePuzzleB3_GetLever,
                                                  Quest::PlaceLever_PlaceBall_FireCannon,
                                                  Quest::SolveFinalPuzzle_GetPortalKey,
                                                  Quest::PlacePortalKey};

    static inline const ItemTable itemKinds{
        {Items::PortalKey, "PortalKey", {0, 0, 0, -28, -22, -144, 14}, PortalKeyPickUp},
        {Items::Ball, "Ball", {0, 0, 0, 127, 160, -192, 18}, CannonBallPickUp},
        {Items::Lever, "Lever", {0.29f, -0.46f, -0.2f, 18, 8, -146, 12.5f}, CannonLeverPickUp},
        {Items::Arrow, "Arrow", {0, 0, 0, 6, -62, -327, 10.3f}, BoltPickUp},
    };

    static inline const Zooms zooms{
        {zoomBarrel, camBarrel, {viaBarrel}, 3},
        {zoomBeach1, camBeach1, {viaStart}, 2},
        {zoomBeach2, camBeach2, {}, 3},
        {zoomBeach3, camBeach3, {viaCross2}, 3},
        {zoomHideout, camHideout, {viaHO1, viaHO2}, 2},
        {zoomCannon, camCannon, {viaCross1}, 3},
        {zoomGate, camGate, {}, 3},
        {zoomPieces, camPieces, {}, 3},
        {zoomPortal, camPortal, {viaPortal}, 3},
        {zoomStrand, camStrand, {}, 3},
        {zoomBelowDeck, camBelowDeck, {viaBelow1}, 3},
        {zoomCrossbow, camCrossbow, {}, 3},
        {zoomStorage, camStorage, {}, 3},
        {zoomA1, camA1, {}, 3},
        {zoomA2, camA2, {}, 3},
        {zoomA3, camA3, {}, 3},
        {zoomB1, camB1, {}, 3},
        {zoomB2, camB2, {}, 3},
        {zoomB3, camB3, {}, 3},
    };

    // The chest. Tile i carries the sign `finalPuzzleValues[i]`, and the place where tile p was laid wants the sign
    // `finalPuzzleCorrect[p]`: every tile belongs where it was laid, or where a tile of the same sign was.
    static constexpr int finalPuzzleValues[] = {0, 1, 2, 3, 4, 0, 1, 5, 2};
    static constexpr int finalPuzzleCorrect[] = {0, 1, 2, 3, 4, 0, 1, 5, 2};
    static constexpr int finalPuzzleStart[] = {7, 3, 6, 1, 4, 8, 2, 0, 5};
    static constexpr int ChestSigns = 6;

    // The wheel and its ring, in turns: each row lights its lamp when both stand at its mark together.
    struct Lamp {
        float wheel, ring;
        Element*& lamp;
        Element*& base;
    };
    static inline const Lamp lamps[] = {
        {0, 0, RudderHint_2, RudderHintBase_2},
        {0.5f, 0.5f, RudderHint_0, RudderHintBase_0},
        {0.75f, 0.75f, RudderHint_1, RudderHintBase_1},
    };
    static constexpr float RudderStart = 0.5f;

    // The gear tables: each gear's turn at the start, home at 0.
    static constexpr float A1GearStart[] = {0.5f, 0.75f, 0.25f, 0.5f};
    static constexpr float A2GearStart[] = {0.25f, 0.5f, 0.75f, 0.75f, 0.5f, 0.25f};
    static constexpr float A3GearStart[] = {0.25f, 0.5f, 0.25f, 0.75f, 0.75f, 0.25f};
    /// The three carriers of the third table, each with the gear it carries, and the depth at which it travels so
    /// that the three pass one another.
    static constexpr int A3CarriedGears[] = {0, 1, 5};
    static constexpr float A3TravelDepth[] = {0.03f, 0.035f, 0.04f};
    static constexpr int A3CarrierStart[] = {2, 0, 1};
    /// The slots whose carriers each button exchanges.
    static constexpr int A3ButtonSlots[][2] = {{0, 1}, {0, 2}};

    // The prism grids. A button walks the chosen prism one cell: 0 left, 1 up, 2 down, 3 right.
    struct Stand {
        int cell, turns;
        bool operator==(const Stand&) const = default;
    };
    struct Grid {
        int width;
        const ElementList& cells;
        const ElementList& buttons;
        ElementList prisms;
        std::vector<int*> cell, turns;
        std::vector<int> turnsPerMove;
        std::span<const Stand> solved;
        Element* door;
    };
    static constexpr Stand B1Solved[] = {{0, 0}};
    static constexpr Stand B2Solved[] = {{0, 1}, {8, 2}};
    static constexpr Stand B3Solved[] = {{2, 2}, {4, 1}, {6, 3}};
    static Grid gridB1();
    static Grid gridB2();
    static Grid gridB3();
    /// Whether every prism of the grid stands at one of its solved cells, turned as that cell asks.
    static bool isSolved(const Grid& grid);

    static PortalEnding portalEnding();
    static void init();
    /// What play changes, as the start sets it.
    static void initState();
    /// The elements as the start leaves them.
    static void arrange();
    /// The chest's tiles laid out in the order of the puzzle, on the places where the tiles were laid.
    static void layOutChest();
    static void onTap();
    static void onDrag(InteractionEventType type);
    static void onUpdate();
    static void fields(SaveBlock& block);

    static inline std::vector<Hotspot> hotspots1, hotspots4;
    static inline Element* swapElem1 = nullptr;
    static inline Element* swapElem2 = nullptr;
    static inline Vec3 swapElemDestPos1, swapElemDestPos2;
    static inline float swapTime = 0;
    static inline Element* swapCamera = nullptr;
    static inline std::vector<int> finalPuzzleCurrent;
    static inline int B1PuzzleCurrentPos = 3, B1PuzzleCurrentRot = 0;
    static inline int B2PuzzleCurrentPos0 = 3, B2PuzzleCurrentRot0 = 3, B2PuzzleCurrentPos1 = 5,
                      B2PuzzleCurrentRot1 = 0;
    static inline int B3PuzzleCurrentPos0 = 0, B3PuzzleCurrentRot0 = 2, B3PuzzleCurrentPos1 = 5,
                      B3PuzzleCurrentRot1 = 0, B3PuzzleCurrentPos2 = 8, B3PuzzleCurrentRot2 = 1;
    static inline std::vector<Vec3> A3PuzzleGearStartPos;
    static inline std::vector<int> A3PuzzleGearCurrentPos;
    static inline float A3SwapTime = 0;
    /// How often the shot arrow was fetched back; the third shot, after two, drops the third page.
    static inline int note3Counter = 0;

    /// The wheel turned by this much in a frame: turned back, it carries its ring along by as much.
    static void carryRing(float wheelChange);

    static std::array<Element*, 3> A3Carriers() { return {A3GearCtrl_0, A3GearCtrl_1, A3GearCtrl_5}; }
    static bool chestSolved();

private:
    /// The grids as the place starts, so that a frame looks along them without building them anew.
    static inline std::vector<Grid> grids;
    static void initSounds();

    // The rudder gate
    static void dragRudder(InteractionEventType type);
    static void runRudder();

    // The crossbow
    static void fetchArrowFromBarrel();
    static void fetchShotArrow();
    static void loadCrossbow();
    static void runCrossbow();
    static void runRepeatedShots();

    // The gear tables
    static void dragGears(InteractionEventType type);
    static void runGears();
    static void runCarriers();
    static void pressA3Buttons();

    // The prism grids
    static void tapGrid(const Grid& grid);
    static void runGrid(const Grid& grid, int number);

    // The cannon and the chest
    static void loadCannon();
    static void runCannon();
    static void tapChestTiles();
    static void runChestExchange();
    static void runChest();

    static void uncoverNotes();
};

} // namespace tolvane
