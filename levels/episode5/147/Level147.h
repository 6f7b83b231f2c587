#pragma once

#include "levels/common/LagoonTiles.h"
#include "levels/common/PortalEnding.h"
#include "levels/episode5/147/LevelBase147.h"

#include <array>
#include <span>

namespace tolvane {

class SaveBlock;

/// The lagoon's hub of the secret. A dial frees the first key and a panel of bonded pieces the second; both keys open
/// the chest with the axe, whose two blows fell a tree into a bridge. A second dial opens the saw's temple, whose panel
/// frees the saw that fells the next tree; the plank leads on to the oasis, where a third panel frees the scissors. The
/// risers lower the drawbridge to the island, the button panel raises the portal's key, and the scissors in their
/// machine fell the last tree before the portal. Behind a tree that the scissors cut stands a door that opens only for
/// the three secret tiles of the lagoon; beyond it nine rotators and a lever open the way into the secret level.
class Level147 : public LevelBase147 {
public:
    enum class Items { PortalKey, Key1, Key2, Plank, Saw, Scissors, Axe };

    struct Quest {
        static constexpr QuestName SolveDialPuzzle1_GetKey{"SolveDialPuzzle1-GetKey"},
            SolveSlasherPuzzle1_GetKey{"SolveSlasherPuzzle1-GetKey"}, PlaceKeys_GetAxe{"PlaceKeys-GetAxe"},
            UseAxe{"UseAxe"}, SolveDialPuzzle2{"SolveDialPuzzle2"},
            SolveSlasherPuzzle2_GetSaw{"SolveSlasherPuzzle2-GetSaw"}, UseSaw{"UseSaw"},
            GetPlank_UsePlank{"GetPlank-UsePlank"}, SolveSlasherPuzzle3_GetScissors{"SolveSlasherPuzzle3-GetScissors"},
            SolveRiserPuzzle1{"SolveRiserPuzzle1"}, SolveRiserPuzzle2_GetPortalKey{"SolveRiserPuzzle2-GetPortalKey"},
            UseScissors_PlacePortalKey{"UseScissors-PlacePortalKey"};
    };
    static constexpr std::string_view quests[] = {Quest::SolveDialPuzzle1_GetKey,
                                                  Quest::SolveSlasherPuzzle1_GetKey,
                                                  Quest::PlaceKeys_GetAxe,
                                                  Quest::UseAxe,
                                                  Quest::SolveDialPuzzle2,
                                                  Quest::SolveSlasherPuzzle2_GetSaw,
                                                  Quest::UseSaw,
                                                  Quest::GetPlank_UsePlank,
                                                  Quest::SolveSlasherPuzzle3_GetScissors,
                                                  Quest::SolveRiserPuzzle1,
                                                  Quest::SolveRiserPuzzle2_GetPortalKey,
                                                  Quest::UseScissors_PlacePortalKey};

    static inline const ItemTable itemKinds{
        {Items::PortalKey, "PortalKey", {0, 0, 0, -31, -273, -213, 14}, PortalKeyPickUp},
        {Items::Key1, "Key1", {0, 0, 0, 208, -202, 36, 12}, key1PickUp},
        {Items::Key2, "Key2", {0, 0, 0, 208, -202, 36, 12}, key2PickUp},
        {Items::Plank, "Plank", {0, 0, 0, -28, 200, -144, 3}, PlankPickUp},
        {Items::Saw, "Saw", {0, 0, 0, 20, -22, -144, 4}, SawPickUp},
        {Items::Scissors, "Scissors", {0.3f, -0.26f, 0, -26, 187, -57, 2.5f}, ScissorsPickUp},
        {Items::Axe, "Axe", {0, 0, 0, 0, 23, 27, 7}, Axe},
    };

    /// The ways of the shore, and last those of the hidden area behind the secret door.
    static inline const Zooms zooms{
        {zoomLeft, camLeft, {}, 3},
        {zoomRight, camRight, {}, 3},
        {zoomChest, camChest, {}, 3},
        {zoomAxeBridge, camAxeBridge, {}, 3},
        {zoomBrokenBridge, camBrokenBridge, {viaWaterRoad2, viaWaterRoad3}, 3},
        {zoomDrawBridge, camDrawBridge, {}, 3},
        {zoomSawTree, camSawTree, {}, 5},
        {zoomScissorTree, camScissorTree, {}, 3},
        {zoomSawBeach, camSawBeach, {viaAxeBridge1, viaAxeBridge2}, 3},
        {zoomSawTemple, camSawTemple, {viaSaw1}, 5},
        {zoomSaw, camSaw, {}, 3},
        {zoomSlabI1, camSlabI1, {}, 3},
        {zoomSlabP1, camSlabP1, {}, 3},
        {zoomSlabP2, camSlabP2, {}, 3},
        {zoomSlabI3, camSlabI3, {}, 3},
        {zoomSlabI4, camSlabI4, {}, 3},
        {zoomSlabP3, camSlabP3, {viaOasis2}, 3},
        {zoomWaterfallRoad, camWaterfallRoad, {viaWaterRoad0, viaWaterRoad1}, 5},
        {zoomOasis, camOasis, {}, 6},
        {zoomPortalKey, camPortalKey, {}, 3},
        {zoomIsland, camIsland, {viaOasis1}, 3},
        {zoomPortal, camPortal, {viaPortal1, viaPortal2}, 3},
        {zoomSecretDoor, camSecretDoor, {viaSecretDoor0, viaSecretDoor1}, 3},
        {zoomSecretCross, camSecretCross, {}, 3},
        {zoomSecret0, camSecret0, {}, 3},
        {zoomSecret1, camSecret1, {}, 3},
        {zoomSecret2, camSecret2, {}, 3},
        {zoomSecret3, camSecret3, {}, 3},
        {zoomSecret4, camSecret4, {}, 3},
    };

    /// The secret tiles of the lagoon, by their bytes in the player's episode data.
    static constexpr int T5_CUSTOM_DATA_TILE_1 = LagoonTiles::T5_CUSTOM_DATA_TILE_1,
                         T5_CUSTOM_DATA_TILE_2 = LagoonTiles::T5_CUSTOM_DATA_TILE_2,
                         T5_CUSTOM_DATA_TILE_3 = LagoonTiles::T5_CUSTOM_DATA_TILE_3;
    /// The id of the lagoon's secret level, into which the hidden portal leads.
    static constexpr int SecretLevelId = 156;

    // The panels of bonded pieces. Each has three columns; cell c lies in row c / 3 and column c % 3. A row of a layout
    // holds the piece in the cell, or for a solved layout 1 where the cell wants a marked piece, and then the cell's
    // bonds up, right, down and left.
    using Row = std::array<int, 5>;
    static constexpr int Columns = 3;
    static constexpr int Up = 1, Right = 2, Down = 3, Left = 4;

    static constexpr std::array<Row, 9> slasherPuzzleStart1{{{0, 0, 0, 0, 0},
                                                             {1, 0, 0, 0, 0},
                                                             {2, 0, 0, 0, 0},
                                                             {3, 0, 1, 1, 0},
                                                             {4, 0, 0, 1, 1},
                                                             {5, 0, 0, 0, 0},
                                                             {6, 1, 1, 0, 0},
                                                             {7, 1, 0, 0, 1},
                                                             {8, 0, 0, 0, 0}}};
    static constexpr std::array<Row, 9> slasherPuzzleStart2{{{0, 0, 1, 1, 0},
                                                             {1, 0, 0, 1, 1},
                                                             {2, 0, 0, 0, 0},
                                                             {3, 1, 1, 1, 0},
                                                             {4, 1, 0, 1, 1},
                                                             {5, 0, 0, 0, 0},
                                                             {6, 1, 1, 0, 0},
                                                             {7, 1, 0, 0, 1},
                                                             {8, 0, 0, 0, 0}}};
    static constexpr std::array<Row, 12> slasherPuzzleStart3{{{0, 0, 1, 1, 0},
                                                              {1, 0, 1, 1, 1},
                                                              {2, 0, 0, 1, 1},
                                                              {3, 1, 1, 0, 0},
                                                              {4, 1, 1, 0, 1},
                                                              {5, 1, 0, 1, 1},
                                                              {6, 0, 0, 0, 0},
                                                              {7, 0, 0, 0, 0},
                                                              {8, 1, 0, 1, 0},
                                                              {9, 0, 0, 0, 0},
                                                              {10, 0, 0, 0, 0},
                                                              {11, 1, 0, 0, 0}}};
    static constexpr std::array<Row, 9> slasherPuzzleCorrect1{{{1, 0, 0, 0, 0},
                                                               {0, 0, 0, 0, 0},
                                                               {1, 0, 0, 0, 0},
                                                               {0, 0, 0, 0, 0},
                                                               {0, 0, 0, 0, 0},
                                                               {0, 0, 0, 0, 0},
                                                               {1, 0, 0, 0, 0},
                                                               {0, 0, 0, 0, 0},
                                                               {1, 0, 0, 0, 0}}};
    static constexpr std::array<Row, 9> slasherPuzzleCorrect2{{{1, 0, 0, 1, 0},
                                                               {0, 0, 0, 0, 0},
                                                               {0, 0, 0, 0, 0},
                                                               {1, 1, 0, 0, 0},
                                                               {1, 0, 0, 0, 0},
                                                               {1, 0, 0, 0, 0},
                                                               {0, 0, 0, 0, 0},
                                                               {1, 0, 0, 0, 0},
                                                               {1, 0, 0, 0, 0}}};
    static constexpr std::array<Row, 12> slasherPuzzleCorrect3{{{1, 0, 0, 0, 0},
                                                                {1, 0, 0, 0, 0},
                                                                {1, 0, 0, 0, 0},
                                                                {1, 0, 0, 0, 0},
                                                                {0, 0, 0, 0, 0},
                                                                {1, 0, 0, 1, 0},
                                                                {0, 0, 0, 0, 0},
                                                                {1, 0, 0, 0, 0},
                                                                {1, 1, 0, 0, 0},
                                                                {1, 0, 0, 0, 0},
                                                                {0, 0, 0, 0, 0},
                                                                {0, 0, 0, 0, 0}}};
    /// Per piece: 1 for a marked piece, which a tap picks, 0 for a plain one.
    static constexpr int slasherPuzzleValues1[] = {0, 0, 0, 1, 1, 0, 1, 1, 0};
    static constexpr int slasherPuzzleValues2[] = {1, 1, 0, 1, 1, 0, 1, 1, 0};
    static constexpr int slasherPuzzleValues3[] = {1, 1, 1, 1, 1, 1, 0, 0, 1, 0, 0, 1};

    /// The arms that show each piece's bonds, up, right, down and left, none where the piece has no bond that way.
    using Arms = std::array<Element**, 4>;
    static constexpr std::array<Arms, 9> slasherPuzzleEdges1{{{},
                                                              {},
                                                              {},
                                                              {nullptr, &P1Kiddy3_1, &P1Kiddy3_0, nullptr},
                                                              {nullptr, nullptr, &P1Kiddy4_0, &P1Kiddy4_1},
                                                              {},
                                                              {&P1Kiddy6_0, &P1Kiddy6_1, nullptr, nullptr},
                                                              {&P1Kiddy7_0, nullptr, nullptr, &P1Kiddy7_1},
                                                              {}}};
    static constexpr std::array<Arms, 9> slasherPuzzleEdges2{{{nullptr, &P2Kiddy0_1, &P2Kiddy0_0, nullptr},
                                                              {nullptr, nullptr, &P2Kiddy1_0, &P2Kiddy1_1},
                                                              {},
                                                              {&P2Kiddy3_0, &P2Kiddy3_1, &P2Kiddy3_2, nullptr},
                                                              {&P2Kiddy4_0, nullptr, &P2Kiddy4_2, &P2Kiddy4_1},
                                                              {},
                                                              {&P2Kiddy6_0, &P2Kiddy6_1, nullptr, nullptr},
                                                              {&P2Kiddy7_0, nullptr, nullptr, &P2Kiddy7_1},
                                                              {}}};
    static constexpr std::array<Arms, 12> slasherPuzzleEdges3{{{nullptr, &P3Kiddy00_0, &P3Kiddy00_1, nullptr},
                                                               {nullptr, &P3Kiddy01_2, &P3Kiddy01_1, &P3Kiddy01_0},
                                                               {nullptr, nullptr, &P3Kiddy02_1, &P3Kiddy02_0},
                                                               {&P3Kiddy03_1, &P3Kiddy03_0, nullptr, nullptr},
                                                               {&P3Kiddy04_1, &P3Kiddy04_2, nullptr, &P3Kiddy04_0},
                                                               {&P3Kiddy05_1, nullptr, &P3Kiddy05_2, &P3Kiddy05_0},
                                                               {},
                                                               {},
                                                               {&P3Kiddy08_0, nullptr, &P3Kiddy08_2, nullptr},
                                                               {},
                                                               {},
                                                               {&P3Kiddy11_0, nullptr, nullptr, nullptr}}};

    /// A splitter cuts every bond across one line of its panel: the bond on one side of each cell along the line, and
    /// the bond on the other side of each cell across it.
    struct Cut {
        int side;
        std::array<int, 4> cells;
        int count;
    };
    struct Splitter {
        Element*& button;
        Cut first, second;
    };

    /// One panel of bonded pieces, its tables and its buttons.
    struct Panel {
        const ElementList& pieces;
        std::span<const Row> start;
        std::span<const Row> correct;
        std::span<Row> current;
        std::span<const int> values;
        std::span<const Arms> arms;
        std::span<const Vec3> cells;
        Element*& reset;
        std::array<Splitter, 2> splitters;
        /// Stamped once the panel is solved: its reward given, its pieces spent.
        Element*& marker;

        int cellCount() const { return int(current.size()); }
        int rows() const { return cellCount() / Columns; }
        bool marked(int piece) const { return values[std::size_t(piece)] == 1; }
        /// The cell that holds the piece, or -1.
        int cellOf(int piece) const;
        bool solved() const;
        /// Whether the reset and both splitters are up.
        bool buttonsAtRest() const;
        /// The bond arm of a piece on one side of it, or none.
        Element* arm(int piece, int side) const;
    };
    static Panel panel1();
    static Panel panel2();
    static Panel panel3();

    /// The two heights that the risers must show in turn, one for each riser, and what each press adds.
    static constexpr float riserPuzzle1Correct1[] = {0.8f, 0.2f, 0.6f};
    static constexpr float riserPuzzle1Correct2[] = {0.2f, 0.6f, 0.8f};
    static constexpr float RiserStep = 0.2f;
    /// The orders in which the button panel's risers must be completed, one for each pin; a riser is complete at its
    /// third press.
    static constexpr std::array<int, 4> I4PuzzleCorrect1{0, 3, 1, 2}, I4PuzzleCorrect2{1, 2, 0, 3},
        I4PuzzleCorrect3{2, 0, 3, 1};
    static constexpr float I4RiserStep = 0.35f;
    /// The stop of eight on which each secret rotator must rest, in the order of the rotators' numbers.
    static constexpr int SecretPuzzleCorrect[] = {5, 3, 2, 0, 4, 3, 1, 6, 7};

    static PortalEnding portalEnding();
    static void init();
    static void initState();
    /// What the start changes in the scene: locked ways, pick-ups and placed items not yet there, highlights, the
    /// secret tiles that the player has found, the cells of the panels.
    static void arrange();
    static void onTap();
    static void onDrag(InteractionEventType type);
    static void onUpdate();
    static void fields(SaveBlock& block);

    /// Whether the player has found the lagoon's secret tile of this byte, in any play.
    static bool tileFound(int byte);
    static bool selected(const Element* piece) { return piece->direction == 10; }

    static inline Hotspots hotspots1, hotspots2, hotspots8;
    static inline std::array<Row, 9> slasherPuzzleCurrent1{}, slasherPuzzleCurrent2{};
    static inline std::array<Row, 12> slasherPuzzleCurrent3{};
    /// Where each cell of the panels lies in its panel: where the piece of the same number stands as the scene is
    /// built.
    static inline std::array<Vec3, 9> slasherPuzzlePositions1{}, slasherPuzzlePositions2{};
    static inline std::array<Vec3, 12> slasherPuzzlePositions3{};
    static inline float lastSwapTime = 0;
    /// The piece that the player picked, whose group waits to be moved, and the view in which it was picked.
    static inline Element* swapElem = nullptr;
    static inline Element* swapCamera = nullptr;
    static inline int dialPhase1 = 0, dialPhase2 = 0, riser1Phase = 0;
    static inline int I4PuzzlePhase1 = 0, I4PuzzlePhase2 = 0, I4PuzzlePhase3 = 0;
    /// When the player stepped into the secret portal, 0 before; and whether the way into the secret level has been
    /// taken, after which the portal stays shut.
    static inline float secretLevelLoadTime = 0;
    static inline bool secretLevelEntered = false;

private:
    static void initSounds();
    static void showFoundTiles();

    static void tapPanel(const Panel& panel);
    static void pick(const Panel& panel, int piece);
    static void moveGroup(const Panel& panel, int piece);
    static void deselectAll(const Panel& panel);
    static void runPanel(const Panel& panel, int number);
    static void rewardPanel(int number);

    static void useItems();
    static void pressRisers();
    static void pressI4Buttons();
    static void pressNotePost();

    static void runChest();
    static void runDials();
    static void runSaw();
    static void runRisers();
    static void runI4();
    static void runScissors();
    static void breakNote2Post();

    static void cutSecretTree();
    static void enterSecretPortal();
    static void dragSecretArea(InteractionEventType type);
    static void runSecretArea();
};

} // namespace tolvane
