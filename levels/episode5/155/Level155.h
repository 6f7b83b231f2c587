#pragma once

#include "levels/common/PieceSwap.h"
#include "levels/common/PortalEnding.h"
#include "levels/episode5/155/LevelBase155.h"

#include <span>
#include <vector>

namespace tolvane {

class SaveBlock;

/// Under the palm isle lies a hall. Three turning rings on the beach free a lever that sends the lift down to it; there
/// a tile counting its dots frees two pump handles, and each pumps a side lift up to a gallery of three boards of
/// dotted tiles. On the left boards a tile counts the tiles of its group, and their end gives the key of the panel of
/// twelve rings beside the great palm; on the right a tile counts its steps from the sun tiles in its line, and their
/// end gives the portal's key. The rings set right bend the palm, and its trunk, broken through, opens the way to the
/// portal.
class Level155 : public LevelBase155 {
public:
    enum class Items { PortalKey, Lever, Handle1, Handle2, Key };

    struct Quest {
        static constexpr QuestName SolvePuzzleI1_GetLever{"SolvePuzzleI1-GetLever"},
            PlaceLever_PullLever{"PlaceLever-PullLever"}, SolvePuzzleI2_GetHandles{"SolvePuzzleI2-GetHandles"},
            PlaceRightHandle_RiseRightElevator{"PlaceRightHandle-RiseRightElevator"}, SolvePuzzleB1{"SolvePuzzleB1"},
            SolvePuzzleB2{"SolvePuzzleB2"}, SolvePuzzleB3_GetPortalKey{"SolvePuzzleB3-GetPortalKey"},
            PlaceLeftHandle_RiseLeftElevator{"PlaceLeftHandle-RiseLeftElevator"}, SolvePuzzleA1{"SolvePuzzleA1"},
            SolvePuzzleA2{"SolvePuzzleA2"}, SolvePuzzleA3_GetKey{"SolvePuzzleA3-GetKey"},
            PlaceKey_SolvePuzzleI3{"PlaceKey-SolvePuzzleI3"}, PlacePortalKey{"PlacePortalKey"};
    };
    static constexpr std::string_view quests[] = {Quest::SolvePuzzleI1_GetLever,
                                                  Quest::PlaceLever_PullLever,
                                                  Quest::SolvePuzzleI2_GetHandles,
                                                  Quest::PlaceRightHandle_RiseRightElevator,
                                                  Quest::SolvePuzzleB1,
                                                  Quest::SolvePuzzleB2,
                                                  Quest::SolvePuzzleB3_GetPortalKey,
                                                  Quest::PlaceLeftHandle_RiseLeftElevator,
                                                  Quest::SolvePuzzleA1,
                                                  Quest::SolvePuzzleA2,
                                                  Quest::SolvePuzzleA3_GetKey,
                                                  Quest::PlaceKey_SolvePuzzleI3,
                                                  Quest::PlacePortalKey};

    static inline const ItemTable itemKinds{
        {Items::PortalKey, "PortalKey", {0, 0, 0, -28, -22, -144, 14}, PortalKeyPickup},
        {Items::Lever, "Lever", {0.205f, -0.291f, -0.5f, -28, -22, -144, 14}, LeverPickup},
        {Items::Handle1, "Handle1", {0, 0, 0, -3, -243, -37, 5}, handle0Pickup},
        {Items::Handle2, "Handle2", {0, 0, 0, -3, -243, -37, 5}, handle1Pickup},
        {Items::Key, "Key", {0, 0, 0, -43, 18, -168, 11}, keyPickup},
    };

    static inline const Zooms zooms{
        {zoomElevator, camElevator, {}, 3},
        {zoomI1, camI1, {}, 3},
        {zoomUnderground, camUnderground, {}, 3},
        {zoomElevatorL, camElevatorL, {viaElevatorL0, viaElevatorL1}, 2},
        {zoomPedestal, camPedestal, {}, 2},
        {zoomPalm, camPalm, {viaPalm0}, 2},
        {zoomCross, camCross, {viaCross0}, 2},
        {zoomA1cross, camA1cross, {}, 2},
        {zoomA1, camA1, {}, 2},
        {zoomA2cross, camA2cross, {viaA2cross0}, 2},
        {zoomA2, camA2, {}, 2},
        {zoomA3cross, camA3cross, {viaA3cross0}, 2},
        {zoomA3, camA3, {}, 2},
        {zoomB1cross, camB1cross, {}, 2},
        {zoomB1, camB1, {}, 2},
        {zoomB2cross, camB2cross, {viaB2cross0}, 2},
        {zoomB2, camB2, {}, 2},
        {zoomB3cross, camB3cross, {viaB3cross0}, 2},
        {zoomB3, camB3, {}, 2},
        {zoomPortal, camPortal, {viaPortal0, viaPortal1}, 2},
        {zoomElevatorR, camElevatorR, {viaElevatorR0}, 2},
        {zoomI2, camI2, {viaI2_0}, 2},
    };

    /// For a count of 0 to 9, which of a tile's nine dots, three rows of three, are shown.
    static inline const std::vector<std::vector<int>> PuzzlesDotsOrder{{},
                                                                       {4},
                                                                       {0, 8},
                                                                       {0, 4, 8},
                                                                       {0, 2, 6, 8},
                                                                       {0, 2, 4, 6, 8},
                                                                       {0, 2, 3, 5, 6, 8},
                                                                       {0, 2, 3, 4, 5, 6, 8},
                                                                       {0, 1, 2, 3, 5, 6, 7, 8},
                                                                       {0, 1, 2, 3, 4, 5, 6, 7, 8}};
    /// The counting tile's five dots for its count of 0 to 4: it shows one more than it counts.
    static inline const std::vector<std::vector<int>> IPuzzleDotsOrder{
        {2}, {0, 4}, {0, 2, 4}, {0, 1, 3, 4}, {0, 1, 2, 3, 4}};
    static constexpr int DotsMost = 9, CounterMost = 4;

    /// The left boards. A tile of kind 1 carries dots and 0 is blank; a dotted tile shows the size of the group it
    /// last joined, and `...CorrectSum` asks a count of each place, row by row.
    static constexpr int A1PuzzleValues[] = {1, 0, 0, 1, 1, 0};
    static constexpr int A1PuzzleStartSum[] = {1, 0, 0, 1, 1, 0};
    static constexpr int A1PuzzleStartCurrent[] = {0, 1, 2, 3, 4, 5};
    static constexpr int A1PuzzleCorrectSum[] = {3, 0, 0, 3, 3, 0};
    static constexpr int A2PuzzleValues[] = {1, 0, 1, 0, 0, 0, 1, 0, 1};
    static constexpr int A2PuzzleStartSum[] = {1, 0, 1, 0, 0, 0, 1, 0, 1};
    static constexpr int A2PuzzleStartCurrent[] = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    static constexpr int A2PuzzleCorrectSum[] = {4, 0, 2, 0, 0, 0, 2, 0, 3};
    static constexpr int A3PuzzleValues[] = {1, 0, 0, 1, 0, 1, 0, 0, 0, 0, 1, 0, 1, 0, 0, 1};
    static constexpr int A3PuzzleStartSum[] = {1, 0, 0, 1, 0, 1, 0, 0, 0, 0, 1, 0, 1, 0, 0, 1};
    static constexpr int A3PuzzleStartCurrent[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    static constexpr int A3PuzzleCorrectSum[] = {6, 0, 2, 0, 0, 4, 0, 0, 5, 0, 2, 0, 0, 3, 0, 0};

    /// The right boards. Kind 2 is a sun tile, which adds its distance to each dotted tile in its row and column, and 3
    /// the moon tile, which takes it away; `...Correct` asks a count of each place, 0 where no dotted tile may stand.
    static constexpr int Blank = 0, Dotted = 1, Sun = 2, Moon = 3;
    static constexpr int B1PuzzleValues[] = {0, 0, 0, 1, 2, 1, 0, 0, 0};
    static constexpr int B1PuzzleCorrect[] = {0, 0, 2, 0, 0, 0, 0, 1, 0};
    static constexpr int B2PuzzleValues[] = {0, 1, 1, 0, 0, 2, 2, 0, 0, 0, 0, 0, 0, 1, 1, 0};
    static constexpr int B2PuzzleCorrect[] = {3, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, 5};
    static constexpr int B3PuzzleValues[] = {1, 0, 0, 0, 1, 0, 0, 2, 0, 0, 1, 0, 3, 0, 1, 0, 0, 2, 0, 0, 1, 0, 0, 0, 1};
    static constexpr int B3PuzzleCorrect[] = {0, 0, 2, 0, 6, 0, 0, 0, 0, 0, 6, 0, 2,
                                              0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1};
    /// The sun and moon tiles of each right board, in the order in which they count.
    static constexpr int B1Sources[] = {4};
    static constexpr int B2Sources[] = {5, 6};
    static constexpr int B3Sources[] = {7, 17, 12};

    /// A sun's reach: (column offset, row offset, weight) for each distance out along its row and column.
    struct Offset {
        int dc, dr, w;
    };
    static std::vector<Offset> offsetsTo(int farthest);
    static inline const std::vector<Offset> B1PuzzleOffsets = offsetsTo(2), B2PuzzleOffsets = offsetsTo(3),
                                            B3PuzzleOffsets = offsetsTo(4);

    /// The start turn of each of the beach's rings and of the palm panel's, a quarter a step.
    static constexpr float I1Start[] = {0.5f, 0.25f, 0.75f};
    static constexpr float I3Start[] = {0, 0.75f, 0, 0.25f, 0.25f, 0, 0.25f, 0, 0.75f, 0.5f, 0.25f, 0};

    /// One board of dotted tiles: its tiles, its shape and its tables.
    struct Grid {
        const ElementList& tiles;
        int width, height;
        std::span<const int> values;
        std::vector<int>& current;
        std::vector<int>& currentSum;
        std::vector<ElementList>& tileDots;
        std::span<const int> correct;
        Element* guard; ///< Stamped as the board is solved; its tiles then answer no more.
        Element* reset; ///< The left boards' reset button; none on the right.
        std::vector<Vec3>* startPositions;
        std::span<const int> startSum;
        std::span<const int> sources; ///< The right boards' sun and moon tiles.
        const std::vector<Offset>* offsets;

        bool isLeft() const { return reset != nullptr; }
        int tileOn(int position) const;
        bool solved() const;
        void showDots() const;
    };
    static Grid gridA1();
    static Grid gridA2();
    static Grid gridA3();
    static Grid gridB1();
    static Grid gridB2();
    static Grid gridB3();
    /// The six boards, gathered as the place starts so that a frame looks along them without building them anew.
    static const std::vector<Grid>& grids() { return boards; }

    static PortalEnding portalEnding();
    static void init();
    static void initState();
    static void arrange();
    static void onTap();
    static void onDrag(InteractionEventType type);
    static void onUpdate();
    static void fields(SaveBlock& block);

    static inline std::vector<Hotspot> hotspots1, hotspots4;

    /// As two tiles have changed places: the board of the moved tile counts again.
    static void exchangeFinished(Element* picked, Element* partner);
    /// One exchange serves the seven boards; the counting tile rises toward the player, the others out of their boards.
    static inline PieceSwap swap{
        {.space = PieceSwap::Space::Local,
         .speed = 2,
         .lift = {.direction = Vec3::down, .axis = PieceSwap::LiftAxis::Local, .picked = 0.02f, .partner = 0.01f},
         .finished = [](Element* picked, Element* partner) { exchangeFinished(picked, partner); }}};

    /// The counting board's places of its tiles; a fourth entry, which no tile has, stays 3.
    static inline std::vector<int> I2PuzzleCurrent;
    static inline int I2PuzzleCurrentSum = 2;
    static inline std::vector<Vec3> I2PuzzleStartPositions;
    static inline std::vector<int> A1PuzzleCurrent, A1PuzzleCurrentSum, A2PuzzleCurrent, A2PuzzleCurrentSum,
        A3PuzzleCurrent, A3PuzzleCurrentSum;
    static inline std::vector<Vec3> A1PuzzleStartPositions, A2PuzzleStartPositions, A3PuzzleStartPositions;
    static inline std::vector<ElementList> A1PuzzleTileDots, A2PuzzleTileDots, A3PuzzleTileDots;
    static inline std::vector<int> B1PuzzleCurrent, B1PuzzleCurrentSum, B2PuzzleCurrent, B2PuzzleCurrentSum,
        B3PuzzleCurrent, B3PuzzleCurrentSum;
    static inline std::vector<ElementList> B1PuzzleTileDots, B2PuzzleTileDots, B3PuzzleTileDots;
    /// When the palm panel last stood still at one of its heights.
    static inline float note3Time = 0;
    /// The panel must keep moving this long for the page's door to open.
    static constexpr float Note3Wait = 4;

    /// The main lift sent up again: the way back is free once it is home.
    static constexpr float ElevatorReturn = -0.2f;
    /// The depths of the way back while a side lift is raised, and while it stands at the hall. At the hall the way
    /// back reaches the main lift's own view, as the main lift's hold does: its lever is the only way up to the beach.
    static constexpr int RightRaisedLock = 5, LeftRaisedLock = 4, HallLock = 2;

    static void countGroup(const Grid& grid, int moved);
    static void countDistances(const Grid& grid);
    static void countI2();

private:
    static inline std::vector<Grid> boards;
    static void initSounds();

    static void runI1();
    static void runLever();
    static void runI3();
    static void runSideElevator(Element* handle, Element* reset, Element* elevator, Element* camera, int raisedLock,
                                Element* zoom, QuestName quest);
    static void runI2();
    static void runGrid(const Grid& grid);
    static void runNote3();

    static void pump(InteractionEventType type, Element* handle, Element* elevator, Element* reset);
    static void placeItems();
    static void tapI2();
    static void tapGrid(const Grid& grid);
    static void pressSideReset(Element* reset);
    static void breakTrunk();
};

} // namespace tolvane
