#pragma once

#include "levels/common/PortalEnding.h"
#include "levels/episode5/161/LevelBase161.h"

#include <span>
#include <vector>

namespace tolvane {

class SaveBlock;

/// The last crossing of the lagoon before its end, by night. Three discs on a panel in the high cave, turned into one
/// of two arrangements, shift a cliff off a glyph; a board of sixteen tiles worked through a window of four opens the
/// huge clam on the beach and the cave under its shell. Under the slab three islands turn on a spinner: each shows a
/// picture built row by row, and the third keeps the clam's handle in a box. Off the low cave three panels drop tiles
/// down their columns onto raised pegs, and the last frees the knife. With handle and knife the giant clam opens on
/// the portal's key; a board of four layers of nine opens the way to the portal, whose tile, shut into the clam, gives
/// the third page.
class Level161 : public LevelBase161 {
public:
    enum class Items { PortalKey, Handle, Knife, PKTile };

    struct Quest {
        static constexpr QuestName SolvePuzzleDiscs{"SolvePuzzleDiscs"}, SolvePuzzleCoords{"SolvePuzzleCoords"},
            SolvePuzzleA1{"SolvePuzzleA1"}, SolvePuzzleA2{"SolvePuzzleA2"},
            SolvePuzzleA3_GetHandle{"SolvePuzzleA3-GetHandle"}, SolvePuzzleB1{"SolvePuzzleB1"},
            SolvePuzzleB2{"SolvePuzzleB2"}, SolvePuzzleB3_GetKnife{"SolvePuzzleB3-GetKnife"},
            PlaceHandleAndKnife_OpenShell_GetPK{"PlaceHandleAndKnife-OpenShell-GetPK"},
            SolveFinalPuzzle{"SolveFinalPuzzle"}, PlacePortalKey{"PlacePortalKey"};
    };
    static constexpr std::string_view quests[] = {
        Quest::SolvePuzzleDiscs, Quest::SolvePuzzleCoords,       Quest::SolvePuzzleA1,
        Quest::SolvePuzzleA2,    Quest::SolvePuzzleA3_GetHandle, Quest::SolvePuzzleB1,
        Quest::SolvePuzzleB2,    Quest::SolvePuzzleB3_GetKnife,  Quest::PlaceHandleAndKnife_OpenShell_GetPK,
        Quest::SolveFinalPuzzle, Quest::PlacePortalKey};

    static inline const ItemTable itemKinds{
        {Items::PortalKey, "PortalKey", {0, 0, 0, -28, -22, -144, 14}, PortalKeyPickUp},
        {Items::Handle, "Handle", {0, 0, 0, -48, 20, -350, 3.5f}, ClamHandlePickUp},
        {Items::Knife, "Knife", {0.316f, 0.292f, 0.274f, -45, -258, 106, 3}, ClamKnifePickUp},
        {Items::PKTile, "PKTile", {0, 0, 0, -28, -22, -144, 14}, PortalKeyTilePickup},
    };

    static constexpr float ZoomSpeed = 2;
    static inline const Zooms zooms{
        {zoomASet, camASet, {}, ZoomSpeed},
        {zoomB1, camB1, {}, ZoomSpeed},
        {zoomB2, camB2, {}, ZoomSpeed},
        {zoomB3, camB3, {}, ZoomSpeed},
        {zoomBig1, camBig1, {}, ZoomSpeed},
        {zoomBig2, camBig2, {viaBig2}, ZoomSpeed},
        {zoomBeach, camBeach, {viaBeach1, viaBeach2}, ZoomSpeed},
        {zoomShellCave, camShellCave, {viaBeach3, viaBeach4}, ZoomSpeed},
        {zoomShellUnder, camShellUnder, {viaShellCave1, viaShellCave2}, ZoomSpeed},
        {zoomI2, camI2, {}, ZoomSpeed},
        {zoomCaveHigh, camCaveHigh, {viaCaveH1}, ZoomSpeed},
        {zoomCaveLow, camCaveLow, {viaCaveL1, viaCaveL2}, ZoomSpeed},
        {zoomValley, camValley, {}, ZoomSpeed},
        {zoomCross1, camCross1, {}, ZoomSpeed},
        {zoomCross2, camCross2, {viaCross1}, ZoomSpeed},
        {zoomClam, camClam, {}, ZoomSpeed},
        {zoomPortal, camPortal, {}, ZoomSpeed},
        {zoomSpinner, camSpinner, {}, ZoomSpeed},
        {zoomBig2Hint, camBig2Hint, {}, ZoomSpeed},
    };

    /// The two arrangements of the discs that shift the cliff: each disc's turn, a third of a turn a step.
    static constexpr float DiscsPuzzleCorrect1[] = {0, 0, 0};
    static constexpr float DiscsPuzzleCorrect2[] = {0.666f, 0, 0.333f};
    /// The coordinates board, tile 4r + c, 1 where a tile is turned (or, as well, everywhere else).
    static constexpr int CoordsPuzzleCorrect[] = {0, 1, 0, 0, 0, 1, 1, 1, 1, 1, 0, 1, 0, 1, 1, 0};
    /// Four layers of nine, row by row (or its inverse throughout).
    static constexpr int FinalPuzzleCorrect[] = {1, 1, 1, 1, 0, 1, 0, 1, 1, 0, 1, 0, 0, 1, 1, 0, 0, 1,
                                                 1, 1, 1, 1, 0, 0, 1, 1, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1};
    static constexpr int FinalLayers = 4, FinalCells = 9;
    /// The islands' pictures, four rows each, 1 where a tile is set.
    static constexpr int A1PuzzleCorrect[] = {0, 0, 1, 0, 0, 0, 1, 0};
    static constexpr int A2PuzzleCorrect[] = {0, 0, 1, 0, 0, 1, 0, 1, 1, 0, 0, 0, 0, 1, 0, 1};
    static constexpr int A3PuzzleCorrect[] = {0, 1, 0, 1, 0, 0, 0, 0, 1, 0, 1, 0, 0, 1, 0, 1};
    static constexpr int ARows = 4;
    /// The drop panels, 1 where a cell must stay empty and 0 where a tile must come to rest.
    static constexpr int B1PuzzleCorrect[] = {1, 0, 1, 0, 1, 0, 1, 0, 0};
    static constexpr int B2PuzzleCorrect[] = {0, 1, 0, 1, 0, 1, 1, 1, 1};
    static constexpr int B3PuzzleCorrect[] = {0, 1, 1, 0, 0, 1, 0, 1, 1, 0, 1, 1, 1, 1, 0, 0, 0, 0, 1, 0};
    /// The columns of each drop panel, the cell where tiles enter first.
    static inline const std::vector<std::vector<int>> B1PuzzleRows{{0, 3, 6}, {1, 4, 7}, {2, 5, 8}};
    static inline const std::vector<std::vector<int>> B2PuzzleRows{{0, 3, 6}, {1, 4, 7}, {2, 5, 8}};
    static inline const std::vector<std::vector<int>> B3PuzzleRows{
        {0, 4, 8, 12, 16}, {1, 5, 9, 13, 17}, {2, 6, 10, 14, 18}, {3, 7, 11, 15, 19}};

    /// Where the discs stand as the level starts: none of the two arrangements.
    static constexpr float DiscsPuzzleStart[] = {0.333f, 0.666f, 0};

    /// One island's picture: a row of toggles, a go button that copies them into the next tile row, and a reset.
    struct Island {
        const ElementList& buttons;
        const ElementList& tiles;
        Element* extractor;
        Element* go;
        Element* reset;
        int& rowsSet;
        std::span<const int> correct;
        /// The third island's go turns the row before over as it sets the next.
        bool turnsPreviousRow;

        int width() const { return int(buttons.size()); }
        bool solved() const;
    };
    static Island islandA1();
    static Island islandA2();
    static Island islandA3();

    /// One drop panel: its cells' tiles and pegs, its columns, its buttons and what it must show.
    struct DropPanel {
        const ElementList& tiles;
        const ElementList& pegs;
        const std::vector<std::vector<int>>& columns;
        Element* drop;
        Element* reset;
        std::span<const int> correct;

        bool blocked(int cell) const;
        bool solved() const;
    };
    static DropPanel panelB1();
    static DropPanel panelB2();
    static DropPanel panelB3();

    /// The coordinates board's tile that window clicker d stands for, with the window at its quadrant.
    static int coordsTile(int d) { return d % 2 + 4 * (d / 2) + 2 * CoordsPuzzleCurrentX + 8 * CoordsPuzzleCurrentY; }
    /// The final board's layer that its handle selects.
    static int finalLayer();

    static PortalEnding portalEnding();
    static void init();
    static void initState();
    static void arrange();
    static void onTap();
    static void onDrag(InteractionEventType type);
    static void onUpdate();
    static void fields(SaveBlock& block);

    static inline std::vector<Hotspot> hotspots1, hotspots2, hotspots3;

    static inline float DiscsPuzzleArrowCurrent = 0;
    static inline std::vector<float> DiscsPuzzleCurrent;
    static inline int CoordsPuzzleCurrentX = 0, CoordsPuzzleCurrentY = 0;
    static inline std::vector<int> FinalPuzzleCurrent;
    static inline int A1PuzzleCurrent = 0, A2PuzzleCurrent = 0, A3PuzzleCurrent = 0;

private:
    static void initSounds();

    static void runClam();
    static void runSpinner();
    static void runDiscs();
    static void runCoords();
    static void runFinalPuzzle();
    static void runIsland(const Island& island);
    static void runPanel(const DropPanel& panel);
    static void runNote3();

    static void pickUps();
    static void useItems();
    static void uncoverNotes();
    static void pressDiscButtons();
    static void pressCoordsButtons();
    static void pressFinalClickers();
    static void pressIsland(const Island& island);
    static void pressPanel(const DropPanel& panel);
};

} // namespace tolvane
