#pragma once

#include "levels/common/LagoonTiles.h"
#include "levels/common/PieceSwap.h"
#include "levels/common/PortalEnding.h"
#include "levels/episode5/160/LevelBase160.h"

#include <array>
#include <span>

namespace tolvane {

class SaveBlock;

/// A cove under a cliff on a grey morning of rain. A door swings open on a hut whose panel of nine tiles, set to three
/// figures in turn, opens a trapdoor down to a cave. In the cave three boards of tiles are worked by a master tile that
/// steps over its grid and grips the tiles beside it: they raise a ladder, open a pair of slabs and free an arrow.
/// Three more boards of tiles that link as they meet open each other's slabs and free a key. Two planks bridge a gap
/// to a crossbow, whose arrow bursts a barrel that holds the portal's key; the key opens the portal's door, or the lid
/// of a chest in which the last of the lagoon's secret tiles lies.
class Level160 : public LevelBase160 {
public:
    enum class Items { PortalKey, Arrow, Key, Plank1, Plank2, SecretTile };

    /// The boards of linked tiles are played B1, B3, B2, and their quests named after the order of play: the third
    /// board closes the second quest, and the key that the second board frees closes the third.
    struct Quest {
        static constexpr QuestName GetPlank1{"GetPlank1"}, SolvePuzzleI1{"SolvePuzzleI1"},
            SolvePuzzleA1{"SolvePuzzleA1"}, SolvePuzzleA2{"SolvePuzzleA2"},
            SolvePuzzleA3_GetArrow{"SolvePuzzleA3-GetArrow"}, SolvePuzzleB1{"SolvePuzzleB1"},
            SolvePuzzleB2{"SolvePuzzleB2"}, SolvePuzzleB3_GetKey{"SolvePuzzleB3-GetKey"}, GetPlank2{"GetPlank2"},
            PlacePlanks_FireCrossbow{"PlacePlanks-FireCrossbow"},
            GetPortalKey_PlaceKey_PlacePortalKey{"GetPortalKey-PlaceKey-PlacePortalKey"};
    };
    static constexpr std::string_view quests[] = {Quest::GetPlank1,
                                                  Quest::SolvePuzzleI1,
                                                  Quest::SolvePuzzleA1,
                                                  Quest::SolvePuzzleA2,
                                                  Quest::SolvePuzzleA3_GetArrow,
                                                  Quest::SolvePuzzleB1,
                                                  Quest::SolvePuzzleB2,
                                                  Quest::SolvePuzzleB3_GetKey,
                                                  Quest::GetPlank2,
                                                  Quest::PlacePlanks_FireCrossbow,
                                                  Quest::GetPortalKey_PlaceKey_PlacePortalKey};

    /// The planks' pick-ups count from 0 and their items from 1.
    static inline const ItemTable itemKinds{
        {Items::PortalKey, "PortalKey", {0, 0, 0, -28, -22, -144, 14}, PortalKeyPickup},
        {Items::Arrow, "Arrow", {0, 0, 0, 15, -192, -32, 9}, ArrowPickup},
        {Items::Key, "Key", {0, 0, 0, -28, -22, -144, 10}, key0Pickup},
        {Items::Plank1, "Plank1", {0, 0, 0, 57, 68, -105, 2.5f}, Plank0Pickup},
        {Items::Plank2, "Plank2", {0, 0, 0, 57, 68, -105, 2.5f}, Plank1Pickup},
        {Items::SecretTile, "SecretTile", {0, 0, 0, -48, -112, 23, 4}, SStile2},
    };

    static constexpr float ZoomSpeed = 2;
    static inline const Zooms zooms{
        {zoomCross, camCross, {}, ZoomSpeed},
        {zoomBarrels, camBarrels, {}, ZoomSpeed},
        {zoomHouseDoor, camHouseDoor, {}, ZoomSpeed},
        {zoomHouseInside, camHouseInside, {}, ZoomSpeed},
        {zoomI1, camI1, {}, ZoomSpeed},
        {zoomCaveCross, camCaveCross, {viaCaveCross0, viaCaveCross1}, ZoomSpeed},
        {zoomPlank0, camPlank0, {viaPlank0_0, viaPlank0_1}, ZoomSpeed},
        {zoomPlank1, camPlank1, {}, ZoomSpeed},
        {zoomCrossbow, camCrossbow, {}, ZoomSpeed},
        {zoomA1Cross, camA1Cross, {viaA1Cross0, viaA1Cross1}, ZoomSpeed},
        {zoomA1, camA1, {}, ZoomSpeed},
        {zoomA2Cross, camA2Cross, {viaA2Cross0}, ZoomSpeed},
        {zoomA2, camA2, {}, ZoomSpeed},
        {zoomA3, camA3, {}, ZoomSpeed},
        {zoomB1Cross, camB1Cross, {}, ZoomSpeed},
        {zoomB2Cross, camB2Cross, {}, ZoomSpeed},
        {zoomB3Cross, camB3Cross, {}, ZoomSpeed},
        {zoomB1, camB1, {}, ZoomSpeed},
        {zoomB2, camB2, {}, ZoomSpeed},
        {zoomB3, camB3, {}, ZoomSpeed},
        {zoomPlankPickup, camPlankPickup, {}, ZoomSpeed},
        {zoomPortalCliff, camPortalCliff, {}, ZoomSpeed},
        {zoomPortal, camPortal, {}, ZoomSpeed},
    };

    /// The hut's panel: the kind (0, 1 or 2) of tile m, and the three figures, each the kind wanted on every slot.
    /// A tile of kind 0 is plain and cannot be picked first.
    static constexpr int I1PuzzleValues[] = {1, 1, 1, 0, 2, 2, 0, 0, 0};
    static constexpr int I1PuzzleCorrect1[] = {2, 0, 1, 0, 1, 0, 1, 0, 2};
    static constexpr int I1PuzzleCorrect2[] = {1, 0, 1, 1, 0, 2, 0, 0, 2};
    static constexpr int I1PuzzleCorrect3[] = {0, 0, 1, 0, 1, 1, 2, 2, 0};
    static constexpr std::array<std::span<const int>, 3> I1Figures{I1PuzzleCorrect1, I1PuzzleCorrect2,
                                                                   I1PuzzleCorrect3};

    /// The cells that the loose tiles of the first two master boards must cover, in any order, and the cell that each
    /// tile of the third must stand on.
    static constexpr int A1PuzzleCorrect[] = {6, 7};
    static constexpr int A2PuzzleCorrect[] = {2, 4, 7, 8, 11};
    static constexpr int A3PuzzleCorrect[] = {12, 6, 9, 5, 3};
    static constexpr int A1PuzzleStart[] = {0, 5}, A2PuzzleStart[] = {1, 3, 5, 6, 8},
                         A3PuzzleStart[] = {13, 1, 6, 3, 11};
    static constexpr int A1PuzzleMasterStart = 4, A2PuzzleMasterStart = 7, A3PuzzleMasterStart = 12;

    /// The cells that the linked tiles must cover, in any order, and where they start.
    static constexpr int B1PuzzleCorrect[] = {0, 3, 7, 8};
    static constexpr int B2PuzzleCorrect[] = {2, 4, 5, 7, 10, 11};
    static constexpr int B3PuzzleCorrect[] = {0, 1, 4, 11, 14, 15};
    static constexpr int B1PuzzleStartCurrent[] = {2, 4, 6, 8};
    static constexpr int B2PuzzleStartCurrent[] = {0, 2, 4, 6, 8, 10};
    static constexpr int B3PuzzleStartCurrent[] = {0, 3, 5, 10, 12, 15};

    /// The rocks before the third page must be pushed in this many steps, in their order.
    static constexpr int Note3Rocks = 3;
    /// The secret tile shows in its slot for this long before it leaves the hand.
    static constexpr float SecretTileShownFor = 0.5f;
    /// A master board's buttons run down in a sixth of a second and back, its grip in a third, its reset in a quarter;
    /// a linked board's buttons and its tiles' rise in a quarter, its markers light in a third.
    static constexpr float MasterButtonSpeed = 6, GripSpeed = 3, ResetSpeed = 4;
    static constexpr float LinkedButtonSpeed = 4, SelectSpeed = 4, MarkerSpeed = 3;
    /// Tiles glide to their cells at this speed in their board's space.
    static constexpr float TileGlide = 0.1f;
    /// The house door follows the finger by this much of its swing for a unit of the pointer, and settles at this.
    static constexpr float DoorGain = 0.4f, DoorSettle = 2;
    static constexpr float DoorOpenEnough = 0.8f;

    /// A grid of cells numbered row by row. Its sides: 0 a row back, 1 a column on, 2 a row on, 3 a column back.
    struct Grid {
        int width, height;
        int cells() const { return width * height; }
        /// The cell beside `cell` on `side`, or -1 beyond the edge; no row runs on into the next.
        int neighbour(int cell, int side) const;
    };
    /// The side towards which each direction button moves: a column back, a row back, a row on, a column on.
    static constexpr int ButtonSides[] = {3, 0, 2, 1};

    /// A board of loose tiles and a master tile with an arm on each side.
    struct MasterBoard {
        Grid grid;
        const ElementList& tiles;
        const ElementList& cells;
        std::span<int> places;
        int& master;
        Element* masterTile;
        const ElementList& arms;
        const ElementList& buttons;
        Element* reset;
        std::span<const int> startPlaces;
        int startMaster;
    };
    /// A board of tiles that link as they meet, each with a marker on each side.
    struct LinkedBoard {
        Grid grid;
        const ElementList& tiles;
        const ElementList& cells;
        std::span<int> places;
        std::span<const ElementList* const> markers;
        const ElementList& buttons;
        std::span<const int> startPlaces;
    };
    static MasterBoard boardA1();
    static MasterBoard boardA2();
    static MasterBoard boardA3();
    static LinkedBoard boardB1();
    static LinkedBoard boardB2();
    static LinkedBoard boardB3();

    /// Made from the bindings whenever it is asked for, so that the rules also run without the start of the scene.
    static PortalEnding portalEnding();
    static void init();
    static void initState();
    /// What the start changes in the scene: the ways and items not yet open, the highlights and the secret tile.
    static void arrange();
    static void onTap();
    static void onDrag(InteractionEventType type);
    static void onUpdate();
    static void fields(SaveBlock& block);

    /// The hut's tiles trade places in their frame, hopping out of it along its z as they pass.
    static inline PieceSwap swap{
        {.space = PieceSwap::Space::Local,
         .lift = {.direction = Vec3::forward, .axis = PieceSwap::LiftAxis::Local, .picked = 0.02f, .partner = 0.01f}}};
    /// Entry m is the slot on which tile m of the hut's panel stands.
    static inline std::array<int, 9> I1PuzzleCurrent{0, 1, 2, 3, 4, 5, 6, 7, 8};
    /// The cell of each loose tile of a master board, and of its master tile.
    static inline std::array<int, 2> A1PuzzleCurrent{0, 5};
    static inline std::array<int, 5> A2PuzzleCurrent{1, 3, 5, 6, 8};
    static inline std::array<int, 5> A3PuzzleCurrent{13, 1, 6, 3, 11};
    static inline int A1PuzzleMasterCurrent = 4, A2PuzzleMasterCurrent = 7, A3PuzzleMasterCurrent = 12;
    /// The cell of each tile of a linked board.
    static inline std::array<int, 4> B1PuzzleCurrent{2, 4, 6, 8};
    static inline std::array<int, 6> B2PuzzleCurrent{0, 2, 4, 6, 8, 10};
    static inline std::array<int, 6> B3PuzzleCurrent{0, 3, 5, 10, 12, 15};
    /// For each tile of a linked board its four side markers: the bindings' own lists.
    static inline std::array<const ElementList*, 4> B1PuzzleMasterTiles{};
    static inline std::array<const ElementList*, 6> B2PuzzleMasterTiles{};
    static inline std::array<const ElementList*, 6> B3PuzzleMasterTiles{};
    /// How many of the rocks before the third page have been pushed in their order.
    static inline int note3Phase = 0;
    /// The two rests of the house door, shut and open.
    static inline Hotspots hotspots1;

    /// The tile of a linked board that is chosen: the last of those whose last stamp raised it and that stands above
    /// half way. -1 for none.
    static int selectedTile(const LinkedBoard& board);
    /// Whether the board's buttons all rest: none further than a hundredth from 0.
    static bool buttonsAtRest(const ElementList& buttons);

private:
    static void initSounds();
    static std::uint8_t& secretTileByte();

    static void runHutPanel();
    static void settleHouseDoor();
    static void sendTheSecretTileAway();
    static void springBackRocks();

    static void placeKeys();
    static void fireCrossbow();
    static void layPlanks();
    static void tapHutPanel();
    static void uncoverNotes();
    static void takeTheSecretTile();

    // The master boards.
    static void pressMasterButtons(const MasterBoard& board);
    static void moveMaster(const MasterBoard& board, int side);
    static void toggleGrip(const MasterBoard& board);
    static void runMasterBoard(const MasterBoard& board);
    static void rewardMasterBoards();
    static void resetMasterBoard(const MasterBoard& board);

    // The linked boards.
    static void tapLinkedBoard(const LinkedBoard& board);
    static void moveBlock(const LinkedBoard& board, int selected, int side);
    static void runLinkedBoard(const LinkedBoard& board);
    static void rewardLinkedBoards();
};

} // namespace tolvane
