#pragma once

#include "levels/common/PortalEnding.h"
#include "levels/episode5/153/LevelBase153.h"

#include <array>
#include <span>
#include <vector>

namespace tolvane {

class SaveBlock;

/// Two light panels, each set with a pair of handles, free the two keys of the temple door. Behind the temple two
/// boards of pushing slabs open the way to the first laser ball, whose beam, swept over the right-hand panel of
/// buttons, raises the right rotator; two panels of buttons that turn over after every second press open the way to
/// the second ball, whose beam on the left-hand panel raises the left one. Both rotators on the final frame steer
/// three tiles on a grid of nine, and the tiles in their cells bring up the portal's key. Both beams resting on their
/// panels' dark targets at once open the door of the third page.
class Level153 : public LevelBase153 {
public:
    enum class Items { PortalKey, Rotator1, Rotator2, Key1, Key2 };

    struct Quest {
        static constexpr QuestName SolvePuzzleI1_GetKey1{"SolvePuzzleI1-GetKey1"},
            SolvePuzzleI2_GetKey2{"SolvePuzzleI2-GetKey2"}, PlaceKeys{"PlaceKeys"}, SolvePuzzleA1{"SolvePuzzleA1"},
            SolvePuzzleA2{"SolvePuzzleA2"}, SolveLaserA_GetRotatorR{"SolveLaserA-GetRotatorR"},
            SolvePuzzleB1{"SolvePuzzleB1"}, SolvePuzzleB2{"SolvePuzzleB2"},
            SolveLaserB_GetRotatorL{"SolveLaserB-GetRotatorL"},
            PlaceRotators_SolvePuzzlePK_GetPK{"PlaceRotators-SolvePuzzlePK-GetPK"}, PlacePortalKey{"PlacePortalKey"};
    };
    static constexpr std::string_view quests[] = {Quest::SolvePuzzleI1_GetKey1,
                                                  Quest::SolvePuzzleI2_GetKey2,
                                                  Quest::PlaceKeys,
                                                  Quest::SolvePuzzleA1,
                                                  Quest::SolvePuzzleA2,
                                                  Quest::SolveLaserA_GetRotatorR,
                                                  Quest::SolvePuzzleB1,
                                                  Quest::SolvePuzzleB2,
                                                  Quest::SolveLaserB_GetRotatorL,
                                                  Quest::PlaceRotators_SolvePuzzlePK_GetPK,
                                                  Quest::PlacePortalKey};

    static inline const ItemTable itemKinds{
        {Items::PortalKey, "PortalKey", {0, 0, 0, -28, -22, -144, 14}, PortalKeyPickup},
        {Items::Rotator1, "Rotator1", {0, 0, 0, -28, -22, -144, 14}, finalRotatorLPickup},
        {Items::Rotator2, "Rotator2", {0, 0, 0, -28, -22, -144, 14}, finalRotatorRPickup},
        {Items::Key1, "Key1", {0, 0, 0, -28, -22, -144, 14}, key0Pickup},
        {Items::Key2, "Key2", {0, 0, 0, -28, -22, -144, 14}, key1Pickup},
    };

    static constexpr float ZoomSpeed = 3;
    static inline const Zooms zooms{
        {zoomI1cross, camI1cross, {}, ZoomSpeed},
        {zoomI1, camI1, {}, ZoomSpeed},
        {zoomI2cross, camI2cross, {}, ZoomSpeed},
        {zoomI2, camI2, {}, ZoomSpeed},
        {zoomTempleDoor, camTempleDoor, {}, ZoomSpeed},
        {zoomTemple, camTemple, {}, ZoomSpeed},
        {zoomCross, camCross, {viaCross0}, ZoomSpeed},
        {zoomPortal, camPortal, {}, ZoomSpeed},
        {zoomA1hint, camA1hint, {viaA1hint_0}, ZoomSpeed},
        {zoomA1, camA1, {viaA1_0, viaA1_1}, ZoomSpeed},
        {zoomLeft, camLeft, {viaLeft0, viaLeft1, viaLeft2}, ZoomSpeed},
        {zoomS2, camS2, {}, ZoomSpeed},
        {zoomB1, camB1, {}, ZoomSpeed},
        {zoomB2, camB2, {}, ZoomSpeed},
        {zoomS2laser, camS2laser, {}, ZoomSpeed},
        {zoomMiddle, camMiddle, {}, ZoomSpeed},
        {zoomA2, camA2, {viaA2_0}, ZoomSpeed},
        {zoomS1, camS1, {viaS1_0}, ZoomSpeed},
        {zoomS1laser, camS1laser, {}, ZoomSpeed},
        {zoomPortalCross, camPortalCross, {}, ZoomSpeed},
    };

    /// The lights that each light panel wants lit, or wants dark with all the others lit. I1's lights stand in four
    /// columns of five, light 5c + r in row r of column c, filled from row 0; I2's in four rows of four, light c + 4r.
    static constexpr int I1PuzzleCorrect[] = {0, 5, 6, 7, 10, 11, 15, 16, 17, 18, 19};
    static constexpr int I2PuzzleCorrect[] = {0, 1, 3, 6, 9, 11, 12, 15};
    static constexpr int I1Columns = 4, I1Rows = 5, I2Size = 4;
    /// The state that each button of a button panel wants, or all of them the other way.
    static constexpr int B1PuzzleCorrect[] = {0, 1, 1, 0};
    static constexpr int B2PuzzleCorrect[] = {0, 1, 0, 0, 0, 1, 0, 1, 0};
    /// The buttons of each laser panel that must be lit, or the others alone.
    static constexpr int LaserLPuzzleCorrect[] = {0, 0, 1, 0, 0, 1, 0, 0, 0, 1};
    static constexpr int LaserRPuzzleCorrect[] = {0, 1, 0, 1, 0, 0, 1, 0, 1, 0};

    /// The kinds of the slab tiles.
    enum Kind { Filler = 0, Block = 1, Pusher = 2, Stone = 3 };
    /// The kind of each tile, and for each cell whether a block must stand on it. A1 is three cells wide and four high,
    /// cell 3r + c; A2 four by four, cell 4r + c.
    static constexpr int A1PuzzleValues[] = {0, 1, 0, 1, 0, 1, 0, 1, 0, 0, 2, 0};
    static constexpr int A2PuzzleValues[] = {3, 0, 0, 2, 0, 1, 1, 0, 0, 1, 1, 0, 0, 0, 1, 0};
    static constexpr int A1PuzzleCorrect[] = {0, 0, 1, 0, 0, 1, 0, 0, 0, 1, 0, 1};
    static constexpr int A2PuzzleCorrect[] = {1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 1};
    static constexpr int A1Width = 3, A2Width = 4;
    /// The cells of the final grid, 3r + c, on which the three moving tiles must stand, in any order.
    static constexpr int FinalPuzzleCorrect[] = {0, 2, 6};
    static constexpr int FinalWidth = 3;

    /// One board of pushing slabs.
    struct SlabBoard {
        const ElementList& tiles;
        std::span<const int> kinds;
        std::span<const int> wanted;
        std::vector<int>& layout;
        std::vector<Vec3>& places;
        bool& push;
        Element* slab;
        Element* reset;
        int width;
        int pusher;
        /// -1 on a board without one.
        int stone;

        int tileOn(int cell) const;
        bool solved() const;
    };
    static SlabBoard boardA1();
    static SlabBoard boardA2();

    static PortalEnding portalEnding();
    static void init();
    static void initState();
    static void arrange();
    static void onTap();
    static void onDrag(InteractionEventType type);
    static void onUpdate();
    static void fields(SaveBlock& block);

    /// A button of the B panels rests within 0.01 of the stop at 0 or at 1 that its committed value is nearest.
    static bool isAtHotspot(const Element* button);
    /// It rests, and its last press is more than 0.3 s old.
    static bool isSettledAtHotspot(const Element* button);

    /// The moving tile of the final grid that the button has chosen: the first whose value stands at 1, or -1 while
    /// the choice passes on.
    static int selectedFinalTile();
    static Element* finalTile(int k) { return finalTileList[std::size_t(3 + k)]; }

    static inline std::vector<Hotspot> hotspots1, hotspots3, hotspots4;
    /// Presses on a B panel since it last turned over: 0, 1 or 2.
    static inline int B1PuzzlePhase = 0, B2PuzzlePhase = 0;
    /// The cell on which each slab tile stands.
    static inline std::vector<int> A1PuzzleCurrent, A2PuzzleCurrent;
    /// The cell of each of the three moving tiles of the final grid.
    static inline std::vector<int> FinalPuzzleCurrent;
    /// The places of the cells, where the tiles stood when the level began.
    static inline std::vector<Vec3> A1PuzzleStartPositions, A2PuzzleStartPositions, FinalPuzzleStartPositions;
    /// The slab tile that is picked, on either board.
    static inline Element* swapElem1 = nullptr;
    /// When two slab tiles last changed places.
    static inline float swapTime = 0;
    /// A shove waits for the pusher to reach its cell.
    static inline bool A1PuzzlePush = false, A2PuzzlePush = false;

private:
    static void initSounds();

    static void runHandles();
    static void fillI1();
    static void runI2();
    static void checkLights();
    static void runButtonPanel(const ElementList& buttons, std::span<const int> correct, int& phase);
    static void pressButtonPanel(const ElementList& buttons, int& phase);
    static void runLaserPanel(const Element* beam, const ElementList& buttons, Element* reset);
    static void checkLaserPanels();
    static void runSlabBoard(const SlabBoard& board);
    static void shove(const SlabBoard& board);
    static void tapSlabBoard(const SlabBoard& board);
    static void resetSlabBoard(const SlabBoard& board);
    static void turnRotator(InteractionEventType type, Element* rotator, bool rows);
    static void runFinalTiles();
    static void runNote3Door();

    static void placeKeys();
    static void placeRotators();
    static void pressFinalButton();
};

} // namespace tolvane
