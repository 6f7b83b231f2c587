#pragma once

#include "levels/common/PieceSwap.h"
#include "levels/common/PortalEnding.h"
#include "levels/episode5/151/LevelBase151.h"

#include <span>
#include <vector>

namespace tolvane {

class SaveBlock;

/// A ferry hung from a cable carries the view from the landing out to four islands, one station at a time. On the
/// first island three sliders of dotted tiles, each tile counting up as it leaves a plus tile's cell, open the way to a
/// spinner that swings the wooden gate on the cable open; on the second four little doors guard the portal's key, and a
/// handle pulled against a disc's marks opens three more before the key of the third island's door, and the third
/// page. Behind that door three boards of dotted tiles, where a tile that jumps over another takes one of its dots,
/// free the lever that opens the big door to the fourth island. There three discs go into their slots beside three
/// rows of buttons, and the buttons set right raise the portal.
class Level151 : public LevelBase151 {
public:
    enum class Items { PortalKey, Disc1, Disc2, Disc3, Key, Lever };

    struct Quest {
        static constexpr QuestName GetDisc1{"GetDisc1"}, SolvePuzzleA1{"SolvePuzzleA1"}, SolvePuzzleA2{"SolvePuzzleA2"},
            SolvePuzzleA3{"SolvePuzzleA3"}, OpenBigDoor1{"OpenBigDoor1"}, RideFerry2_GetDisc2{"RideFerry2-GetDisc2"},
            SolvePuzzleI1_GetPortalKey{"SolvePuzzleI1-GetPortalKey"}, SolvePuzzleI2_GetKey{"SolvePuzzleI2-GetKey"},
            RideFerry3_PlaceKey{"RideFerry3-PlaceKey"}, SolvePuzzleB1{"SolvePuzzleB1"}, SolvePuzzleB2{"SolvePuzzleB2"},
            SolvePuzzleB3_GetLever{"SolvePuzzleB3-GetLever"}, PlaceLever_OpenBigDoor2{"PlaceLever-OpenBigDoor2"},
            RideFerry4_GetDisc3{"RideFerry4-GetDisc3"}, PlaceDiscs_SolveFinalPuzzle{"PlaceDiscs-SolveFinalPuzzle"},
            PlacePortalKey{"PlacePortalKey"};
    };
    static constexpr std::string_view quests[] = {Quest::GetDisc1,
                                                  Quest::SolvePuzzleA1,
                                                  Quest::SolvePuzzleA2,
                                                  Quest::SolvePuzzleA3,
                                                  Quest::OpenBigDoor1,
                                                  Quest::RideFerry2_GetDisc2,
                                                  Quest::SolvePuzzleI1_GetPortalKey,
                                                  Quest::SolvePuzzleI2_GetKey,
                                                  Quest::RideFerry3_PlaceKey,
                                                  Quest::SolvePuzzleB1,
                                                  Quest::SolvePuzzleB2,
                                                  Quest::SolvePuzzleB3_GetLever,
                                                  Quest::PlaceLever_OpenBigDoor2,
                                                  Quest::RideFerry4_GetDisc3,
                                                  Quest::PlaceDiscs_SolveFinalPuzzle,
                                                  Quest::PlacePortalKey};

    static inline const ItemTable itemKinds{
        {Items::PortalKey, "PortalKey", {0, 0, 0, -28, -22, -144, 14}, PortalKeyPickup},
        {Items::Disc1, "Disc1", {0, 0, 0, -31, 35, 20, 6.5f}, I3Disc0Pickup},
        {Items::Disc2, "Disc2", {0, 0, 0, -31, 35, 20, 6.5f}, I3Disc1Pickup},
        {Items::Disc3, "Disc3", {0, 0, 0, -31, 35, 20, 6.5f}, I3Disc2Pickup},
        {Items::Key, "Key", {0, 0, 0, -28, -22, -144, 12}, keyPickup},
        {Items::Lever, "Lever", {0.2f, -0.28f, -0.48f, -28, -22, -144, 14}, leverPickup},
    };

    static constexpr float ZoomSpeed = 2;
    static inline const Zooms zooms{
        {zoomIsland0, camIsland0, {}, ZoomSpeed},
        {zoomDisc0Pickup, camDisc0Pickup, {}, ZoomSpeed},
        {zoomCableCar, camCableCar, {}, ZoomSpeed},
        {zoomIsland1, camIsland1, {}, ZoomSpeed},
        {zoomA1, camA1, {}, ZoomSpeed},
        {zoomA2, camA2, {}, ZoomSpeed},
        {zoomA3cross, camA3cross, {}, ZoomSpeed},
        {zoomA3, camA3, {}, ZoomSpeed},
        {zoomAspinner, camAspinner, {}, ZoomSpeed},
        {zoomIsland2, camIsland2, {viaIsland2_0}, ZoomSpeed},
        {zoomI1, camI1, {}, ZoomSpeed},
        {zoomI2, camI2, {}, ZoomSpeed},
        {zoomIsland3, camIsland3, {}, ZoomSpeed},
        {zoomIsland3door, camIsland3door, {}, ZoomSpeed},
        {zoomIsland3lever, camIsland3lever, {}, ZoomSpeed},
        {zoomBcross0, camBcross0, {}, ZoomSpeed},
        {zoomBcross1, camBcross1, {}, ZoomSpeed},
        {zoomB1, camB1, {}, ZoomSpeed},
        {zoomB2, camB2, {}, ZoomSpeed},
        {zoomB3, camB3, {}, ZoomSpeed},
        {zoomIsland4, camIsland4, {}, ZoomSpeed},
        {zoomIsland4door, camIsland4door, {}, ZoomSpeed},
        {zoomI3, camI3, {}, ZoomSpeed},
        {zoomPortal, camPortal, {}, ZoomSpeed},
    };

    /// The ferry's stations along its cable: the landing and the four islands.
    static constexpr float ferryStations[] = {0, 0.25f, 0.5f, 0.75f, 1};
    static constexpr int Landing = 0, Island1 = 1, Island2 = 2, Island3 = 3, Island4 = 4;

    /// The dots that a tile shows for each sum: a slider tile's nine in three rows of three, a board tile's five as a
    /// centre (0) and four corners. A tile with the sum s shows s + 1 of them.
    static inline const std::vector<std::vector<int>> APuzzleDotsOrder{{4},
                                                                       {0, 8},
                                                                       {0, 4, 8},
                                                                       {0, 2, 6, 8},
                                                                       {0, 2, 4, 6, 8},
                                                                       {0, 2, 3, 5, 6, 8},
                                                                       {0, 2, 3, 4, 5, 6, 8},
                                                                       {0, 1, 2, 3, 5, 6, 7, 8},
                                                                       {0, 1, 2, 3, 4, 5, 6, 7, 8}};
    static inline const std::vector<std::vector<int>> BPuzzleDotsOrder{
        {0}, {1, 2}, {0, 1, 2}, {1, 2, 3, 4}, {0, 1, 2, 3, 4}};
    static constexpr int ASumMost = 8, BSumMost = 4;

    /// The sliders. A tile's value is its place along the slider, cell k lying at k / n. Entry t of `...Values` is
    /// non-zero where tile t can be moved; `...CorrectSum` names the sum that must stand at the value of the same
    /// index in `...CorrectOffset`, -1 where nothing is asked.
    static constexpr float A1PuzzleStartOffsets[] = {0, 0.5f, 1};
    static constexpr int A1PuzzleValues[] = {0, 2, 1};
    static constexpr int A1PuzzleCorrectSum[] = {-1, -1, 3};
    static constexpr float A1PuzzleCorrectOffset[] = {-1, -1, 0};
    static constexpr float A2PuzzleStartOffsets[] = {0, 0.3333f, 0.6666f, 1};
    static constexpr int A2PuzzleValues[] = {0, 2, 1, 1};
    static constexpr int A2PuzzleCorrectSum[] = {-1, 2, -1, 2};
    static constexpr float A2PuzzleCorrectOffset[] = {-1, 0.33333f, -1, 1};
    static constexpr float A3PuzzleStartOffsets[] = {0, 0, 0, 3.0f / 7, 4.0f / 7, 0, 2.0f / 7, 1};
    static constexpr int A3PuzzleStartSum[] = {0, 0, 0, 0, 0, 2, 1, 2};
    static constexpr int A3PuzzleValues[] = {0, 0, 0, 2, 3, 1, 1, 1};
    static constexpr int A3PuzzleCorrectSum[] = {-1, -1, -1, -1, -1, 2, 1, 0};
    static constexpr float A3PuzzleCorrectOffset[] = {-1, -1, -1, -1, -1, 5.0f / 7, 6.0f / 7, 1};

    /// The boards. Entry t of `...Values` is 0 for a blank tile; `...CorrectSums` names the sum wanted on each place,
    /// -1 for none; a jump line is two end places and the place between them.
    static constexpr int B1PuzzleValues[] = {0, 1, 1};
    static constexpr int B2PuzzleValues[] = {1, 0, 1, 1, 1, 0};
    static constexpr int B3PuzzleValues[] = {1, 0, 1, 0, 1, 0, 1, 0, 1};
    static constexpr int B1StartSums[] = {0, 1, 2};
    static constexpr int B2StartSums[] = {2, 0, 2, 0, 1, 0};
    static constexpr int B3StartSums[] = {1, 0, 1, 0, 4, 0, 1, 0, 1};
    static constexpr int B1PuzzleCorrectSums[] = {3, -1, 0};
    static constexpr int B2PuzzleCorrectSums[] = {-1, 2, 1, 1, 1, -1};
    static constexpr int B3PuzzleCorrectSums[] = {2, -1, 2, -1, 0, -1, 2, -1, 2};
    struct JumpLine {
        int end1, end2, middle;
    };
    static constexpr JumpLine B1SwapIndex[] = {{0, 2, 1}};
    static constexpr JumpLine B2SwapIndex[] = {{0, 4, 2}, {1, 5, 3}};
    static constexpr JumpLine B3SwapIndex[] = {{0, 6, 3}, {1, 7, 4}, {2, 8, 5}, {0, 2, 1}, {3, 5, 4}, {6, 8, 7}};

    /// The buttons of each row of the final puzzle that must be in.
    static constexpr int FinalPuzzleCorrect1[] = {0, 1, 1, 0, 0, 0, 0, 1};
    static constexpr int FinalPuzzleCorrect2[] = {1, 0, 0, 0, 1, 1, 0, 0};
    static constexpr int FinalPuzzleCorrect3[] = {0, 0, 0, 1, 1, 0, 1, 0};
    /// Where the handle stands for each row to take taps: row 0 at its start, row 1 at its end, row 2 half way.
    static constexpr float finalRowHandle[] = {0, 1, 0.5f};

    /// The disc's marks of the handle puzzle: the first, second and third doors', and the third page's.
    static constexpr float I2Door0Mark = 0.125f, I2Door1Mark = 0.875f, I2Door2Mark = 0.375f, Note3Mark = 0.75f;
    static constexpr int Note3Steps = 5;

    /// One slider of dotted tiles: its tiles, its cells, and which tile does what.
    struct Slider {
        const ElementList& tiles;
        const std::vector<Hotspot>& cells;
        int n;
        std::vector<int> dotTiles;
        std::vector<const ElementList*> dots;
        std::vector<Element*> flashes;
        float dotFactor;
        int plusTile, minusTile;     ///< -1 where there is none
        std::vector<int> movedTiles; ///< The plus and minus tiles that the finger moves.
        float moveFactor;
        Element* reset;
        std::span<const float> startOffsets;
        std::span<const int> correctSum;
        std::span<const float> correctOffset;
        std::vector<Vec3>& startPositions;
        std::vector<int>& currentSum;
        std::vector<int>& previousIndex;
        std::span<const int> startSums; ///< Empty where every tile starts at 0.

        bool solved() const;
        void showDots() const;
        void resetTiles() const;
    };
    static Slider sliderA1();
    static Slider sliderA2();
    static Slider sliderA3();

    /// One board of tiles that jump over one another.
    struct Board {
        const ElementList& tiles;
        Element* reset;
        Element* reward;
        std::span<const int> values;
        std::span<const int> startSums;
        std::span<const int> correctSums;
        std::span<const JumpLine> jumps;
        std::vector<int>& currentSum;
        std::vector<int>& places;
        std::vector<Vec3>& startPositions;
        const std::vector<ElementList>& dots;

        bool solved() const;
    };
    static Board boardB1();
    static Board boardB2();
    static Board boardB3();

    static PortalEnding portalEnding();
    static void init();
    static void initState();
    static void arrange();
    static void onTap();
    static void onDrag(InteractionEventType type);
    static void onUpdate();
    static void fields(SaveBlock& block);

    static inline std::vector<Hotspot> hotspots1, hotspots2, hotspots3, hotspots7, hotspots8;

    /// As two tiles of a board have changed places.
    static void jumpFinished(Element* picked, Element* partner);
    /// One exchange serves the three boards. A tile of the second board rises out of its board as it jumps, and the
    /// others, whose boards face the other way, sink out of theirs.
    static inline PieceSwap swap{
        {.space = PieceSwap::Space::Local,
         .lift = {.direction = Vec3::down, .axis = PieceSwap::LiftAxis::Local, .picked = 0.02f, .partner = 0.01f},
         .finished = [](Element* picked, Element* partner) { jumpFinished(picked, partner); }}};

    /// The station the ferry is bound for.
    static inline float ferryCurrent = 0;
    static inline std::vector<Vec3> A1PuzzleStartPositions, A2PuzzleStartPositions, A3PuzzleStartPositions;
    static inline std::vector<int> A1PuzzleCurrentSum, A2PuzzleCurrentSum, A3PuzzleCurrentSum;
    /// The trap of the first door puzzle: armed, pulling the first door shut, or spent.
    static inline int I1PuzzleFlag = 0;
    /// Set while the pulled handle has acted, until it is let go.
    static inline int I2PuzzleFlag = 0;
    static inline std::vector<ElementList> B1TileDots, B2TileDots, B3TileDots;
    static inline std::vector<int> B1PuzzleCurrentSum, B1PuzzleCurrent, B2PuzzleCurrentSum, B2PuzzleCurrent,
        B3PuzzleCurrentSum, B3PuzzleCurrent;
    static inline std::vector<Vec3> B1PuzzleStartPositions, B2PuzzleStartPositions, B3PuzzleStartPositions;
    /// For each slider tile, the cell it came from before its latest move. The save has room for as many as the
    /// board of the same number has tiles.
    static inline std::vector<int> A1PuzzlePreviousIndex, A2PuzzlePreviousIndex, A3PuzzlePreviousIndex;
    static inline int note3Counter = 0;

    static bool ferryAtRest();
    static int ferryStation();

private:
    /// The sliders as the place starts, so that a frame looks along them without building them anew.
    static inline std::vector<Slider> sliders;
    static void initSounds();

    static void dragSlider(InteractionEventType type, const Slider& slider);
    static void runSlider(const Slider& slider);
    static void resetSlider(const Slider& slider);
    static void runBoard(const Board& board);
    static void tapBoard(const Board& board);

    static void runLever();
    static void runSpinner();
    static void runFerry();
    static void runDoorsI1();
    static void runDoorsI2();
    static void runFinalPuzzle();
    static void runNote3();

    static void placeItems();
    static void placeDisc();
    static void uncoverNotes();
    static void pressFerryButtons();
    static void pressFinalButtons();
};

} // namespace tolvane
