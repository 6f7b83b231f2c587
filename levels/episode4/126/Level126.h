#pragma once

#include "levels/common/PieceSwap.h"
#include "levels/common/PortalEnding.h"
#include "levels/episode4/126/LevelBase126.h"

#include <array>
#include <span>

namespace tolvane {

class SaveBlock;

/// A walled garden with a main hall and a library. Eight switches and a key open the door from the first garden into
/// the hall, which holds the portal and the way to the library. There a panel of nine plates, each carrying a small
/// maze, is rearranged and turned, and a tap sends the view along the path that the mazes make: into the right garden
/// with its three path puzzles, the left garden with its three rocket puzzles, the hidden room with the puzzle piece,
/// the upper garden with the last panel, or to one of two views of the third note. Each side garden gives a plate
/// that makes one of the panel's fixed plates a piece of the path; the last panel gives the portal's key.
class Level126 : public LevelBase126 {
public:
    enum class Items { DoorKey, LibraryPlate1, LibraryPlate2, PuzzlePiece, PortalKey };

    struct Quest {
        static constexpr QuestName GetDoorKey{"GetDoorKey"},
            PlaceDoorKey_SolveFirstPuzzle{"PlaceDoorKey-SolveFirstPuzzle"}, SolveRightPath{"SolveRightPath"},
            SolveRightPuzzle1{"SolveRightPuzzle1"}, SolveRightPuzzle2{"SolveRightPuzzle2"},
            SolveRightPuzzle3_GetLibraryPlate1{"SolveRightPuzzle3-GetLibraryPlate1"}, SolveLeftPath{"SolveLeftPath"},
            SolveLeftPuzzle1{"SolveLeftPuzzle1"}, SolveLeftPuzzle2{"SolveLeftPuzzle2"},
            SolveLeftPuzzle3_GetLibraryPlate2{"SolveLeftPuzzle3-GetLibraryPlate2"},
            PlaceLibraryPlates_SolvePuzzlePiecePath_GetPuzzlePiece{
                "PlaceLibraryPlates-SolvePuzzlePiecePath-GetPuzzlePiece"},
            SolveUpPath{"SolveUpPath"},
            PlacePuzzlePiece_SolveFinalPuzzle_GetPortalKey{"PlacePuzzlePiece-SolveFinalPuzzle-GetPortalKey"},
            PlacePortalKey{"PlacePortalKey"};
    };
    static constexpr std::string_view quests[] = {Quest::GetDoorKey,
                                                  Quest::PlaceDoorKey_SolveFirstPuzzle,
                                                  Quest::SolveRightPath,
                                                  Quest::SolveRightPuzzle1,
                                                  Quest::SolveRightPuzzle2,
                                                  Quest::SolveRightPuzzle3_GetLibraryPlate1,
                                                  Quest::SolveLeftPath,
                                                  Quest::SolveLeftPuzzle1,
                                                  Quest::SolveLeftPuzzle2,
                                                  Quest::SolveLeftPuzzle3_GetLibraryPlate2,
                                                  Quest::PlaceLibraryPlates_SolvePuzzlePiecePath_GetPuzzlePiece,
                                                  Quest::SolveUpPath,
                                                  Quest::PlacePuzzlePiece_SolveFinalPuzzle_GetPortalKey,
                                                  Quest::PlacePortalKey};

    static inline const ItemTable itemKinds{
        {Items::DoorKey, "DoorKey", {0, -0.1f, -0.08f, 230, -180, 23, 18}, DoorKeyPickUp},
        {Items::LibraryPlate1, "LibraryPlate1", {0, 0, 0, 138, 105, -15, 14.5f}, LibraryPlatePickUp},
        {Items::LibraryPlate2, "LibraryPlate2", {0, 0, 0, 138, 105, -15, 14.5f}, LibraryPlate2PickUp},
        {Items::PuzzlePiece, "PuzzlePiece", {0, 0, -0.015f, -6, 107, 41, 3.5f}, PuzzlePiecePickUp},
        {Items::PortalKey, "PortalKey", {0, 0, 0, -29, 41, -71, 7.5f}, portalKeyPickUp},
    };

    /// The ways. The three side gardens, the hidden room and the two views of the third note have none: only the
    /// library's panel leads there.
    static inline const Zooms zooms{
        {Garden1Zoom, camGarden1, {}, 1},
        {StatueZoom, camStatue, {}, 2},
        {PuzzleDoorZoom, camPuzzleDoor, {camViaGarden1, camViaGarden2}, 1},
        {MainHallZoom, camMainHall, {}, 1},
        {PortalZoom, camPortal, {camViaMainHall1, camViaMainHall2}, 2},
        {LibraryZoom, camLibrary, {camViaMainHall3, camViaMainHall4, camViaMainHall5, camViaMainHall6}, 1.5f},
        {LibraryPanelZoom, camLibraryPanel, {}, 1},
        {GardenA2Zoom, camGardenA2, {}, 2},
        {PuzzleA1Zoom, camPuzzleA1, {}, 2},
        {PuzzleA2Zoom, camPuzzleA2, {}, 2},
        {PuzzleA3Zoom, camPuzzleA3, {}, 2},
        {GardenB2Zoom, camGardenB2, {}, 2},
        {PuzzleB1Zoom, camPuzzleB1, {}, 2},
        {PuzzleB2Zoom, camPuzzleB2, {}, 2},
        {PuzzleB3Zoom, camPuzzleB3, {}, 2},
        {PuzzleCZoom, camPuzzleC, {camViaC1, camViaC2}, 2},
        {PieceZoom, camPiece, {}, 1},
    };

    // The door.

    /// The code of each switch in quarters of its travel: 0.5, 0.75, 0, 0.25, 0.25, 0, 0.75 and 0.5.
    static constexpr std::array<int, 8> firstPuzzleCorrect{2, 3, 0, 1, 1, 0, 3, 2};

    // The right garden's path puzzles: the visits that each node starts with, and the node that each of the four
    // directions leads to from each node (-1 for a wall), the exit last.

    static constexpr std::array<int, 9> pacmanPuzzleStart1{2, 0, 1, 0, 0, 1, 0, 1, 1};
    static constexpr std::array<int, 16> pacmanPuzzleStart2{3, 1, 2, 2, 2, 0, 2, 1, 2, 1, 2, 1, 1, 1, 2, 1};
    static constexpr std::array<int, 20> pacmanPuzzleStart3{3, 1, 1, 1, 2, 1, 2, 1, 1, 1, 2, 0, 2, 2, 1, 1, 2, 2, 0, 1};
    using Node = std::array<int, 4>;
    static constexpr std::array<Node, 10> pacmanPuzzlePaths1{{
        {-1, -1, -1, 1},
        {-1, 0, 4, 2},
        {-1, 1, -1, -1},
        {-1, -1, 6, 4},
        {1, 3, -1, 5},
        {-1, 4, 8, -1},
        {3, -1, -1, 7},
        {-1, 6, -1, 8},
        {5, 7, 9, -1},
        {-1, -1, -1, -1},
    }};
    static constexpr std::array<Node, 17> pacmanPuzzlePaths2{{
        {-1, -1, 4, 1},
        {-1, 0, 5, 2},
        {-1, 1, 6, -1},
        {-1, -1, 7, -1},
        {0, -1, 8, -1},
        {1, -1, 9, 6},
        {2, 5, -1, -1},
        {3, -1, 11, -1},
        {4, -1, 12, -1},
        {5, -1, 13, 10},
        {-1, 9, 14, 11},
        {7, 10, 15, -1},
        {8, -1, -1, 13},
        {9, 12, -1, -1},
        {10, -1, -1, 15},
        {11, 14, 16, -1},
        {-1, -1, -1, -1},
    }};
    static constexpr std::array<Node, 21> pacmanPuzzlePaths3{{
        {-1, -1, 4, 1},   {-1, 0, 5, 2},    {-1, 1, -1, 3},   {-1, 2, 7, -1},   {0, -1, 8, 5},    {1, 4, 9, -1},
        {-1, -1, 10, 7},  {3, 6, 11, -1},   {4, -1, 12, 9},   {5, 8, 13, -1},   {6, -1, -1, 11},  {7, 10, 15, -1},
        {8, -1, 16, -1},  {9, -1, -1, 14},  {-1, 13, 18, -1}, {11, -1, -1, -1}, {12, -1, -1, 17}, {-1, 16, -1, 18},
        {14, 17, -1, 19}, {-1, 18, 20, -1}, {-1, -1, -1, -1},
    }};

    // The left garden's rocket puzzles: start node, start heading, goal, moves and turns.

    static constexpr int rocketPuzzleStartPos1 = 6, rocketPuzzleStartRot1 = 3, rocketPuzzleEndPos1 = 0,
                         rocketPuzzleMaxPos1 = 6, rocketPuzzleMaxRot1 = 2;
    static constexpr int rocketPuzzleStartPos2 = 7, rocketPuzzleStartRot2 = 0, rocketPuzzleEndPos2 = 1,
                         rocketPuzzleMaxPos2 = 4, rocketPuzzleMaxRot2 = 5;
    static constexpr int rocketPuzzleStartPos3 = 0, rocketPuzzleStartRot3 = 3, rocketPuzzleEndPos3 = 7,
                         rocketPuzzleMaxPos3 = 3, rocketPuzzleMaxRot3 = 4;
    static constexpr std::array<Node, 9> rocketPuzzlePaths1{{
        {-1, -1, 3, 1},
        {-1, 0, -1, 2},
        {-1, 1, 5, -1},
        {0, -1, -1, -1},
        {-1, -1, 7, 5},
        {2, 4, 8, -1},
        {-1, -1, -1, 7},
        {4, 6, -1, 8},
        {5, 7, -1, -1},
    }};
    static constexpr std::array<Node, 9> rocketPuzzlePaths2{{
        {-1, -1, 3, 1},
        {-1, 0, -1, 2},
        {-1, 1, 5, -1},
        {0, -1, 6, -1},
        {-1, -1, 7, -1},
        {2, -1, 8, -1},
        {3, -1, -1, 7},
        {4, 6, -1, 8},
        {5, 7, -1, -1},
    }};
    static constexpr std::array<Node, 9> rocketPuzzlePaths3{{
        {-1, -1, 3, 1},
        {-1, 0, -1, 2},
        {-1, 1, 5, -1},
        {0, -1, 6, 4},
        {-1, 3, -1, -1},
        {2, -1, 8, -1},
        {3, -1, -1, 7},
        {-1, 6, -1, 8},
        {5, 7, -1, -1},
    }};

    // The last panel: the rotators that the piece needs at their zero turn and then holds (0; -1 for a free one), and
    // what each must show: 0 its zero turn, -n any turn but n.

    static constexpr std::array<int, 8> finalPuzzlePieceCorrect{-1, 0, -1, 0, 0, -1, 0, -1};
    static constexpr std::array<int, 8> finalPuzzleCorrect{-1, 0, -3, 0, 0, 0, 0, 0};

    // The library's panel.

    /// The kinds of plates: a fixed one, a bend, the bend that carries the first garden plate, and the straight piece
    /// that the second makes.
    enum Kind { Fixed = -1, Bend = 0, PlatedBend = 1, Straight = 2 };
    static constexpr std::array<int, 9> squareValuesStart{Fixed, Fixed, Fixed, Fixed, Fixed, Fixed, Bend, Bend, Bend};
    /// The plates that the garden plates go on, whichever cell they stand in.
    static constexpr int FirstPlatedPlate = 3, SecondPlatedPlate = 5;
    static constexpr int CentreCell = 4, StartCell = 7;

    /// Where the panel's path leads: a garden, the hidden room, a view of the note, or the last of its via cameras;
    /// none when the first plate stops it.
    struct Walk {
        Element* destination = nullptr;
        ElementList via;
    };
    /// The path that these plates make, from the bottom middle cell upwards.
    static Walk walkThePanel(std::span<const int, 9> cells, std::span<const int, 9> kinds,
                             std::span<const int, 9> turns);

    static void init();
    static void processEvent(InteractionEventType type);
    static void fields(SaveBlock& block);

    /// Everything of the start that play changes, once the scene is bound: the fields and the elements.
    static void initState();
    static void arrange();

    static inline Hotspots hotspots4;

    /// Entry p is the cell of plate p.
    static inline std::array<int, 9> squarePuzzleCurrent{0, 1, 2, 3, 4, 5, 6, 7, 8};
    static inline std::array<int, 9> squareValues = squareValuesStart;
    static inline std::array<int, 9> squareRotations{};
    /// The selected plate, its partner, both ends of the exchange, its clock and the view of the selection.
    static inline PieceSwap swap{{.space = PieceSwap::Space::World,
                                  .speed = 2,
                                  .lift = {.direction = {0, 1, -1}, .picked = 0.2f, .partner = 0.1f}}};
    /// The via cameras of each plate's maze, entered at its first end and at its second.
    static inline std::array<std::array<ElementList, 9>, 2> mazeCameras;
    /// Where each cell holds its plate and its maze, as the start found them.
    static inline std::array<Vec3, 9> cellPlatePositions, cellMazePositions;
    /// Set by a restore: the panel's tables and the garden puzzles' play are read back from the plates, mazes, tokens,
    /// marks and dials in the next frame, once the core has put them where they were.
    static inline bool readBackDue = false;

    static inline std::array<int, 9> pacmanPuzzleCurrent1 = pacmanPuzzleStart1;
    static inline std::array<int, 16> pacmanPuzzleCurrent2 = pacmanPuzzleStart2;
    static inline std::array<int, 20> pacmanPuzzleCurrent3 = pacmanPuzzleStart3;
    static inline int pacmanPuzzlePositionIndex1 = 0, pacmanPuzzlePositionIndex2 = 0, pacmanPuzzlePositionIndex3 = 0;

    static inline int rocketPuzzlePosIndex1 = 0, rocketPuzzleRotIndex1 = 0, rocketPuzzlePosCount1 = 0,
                      rocketPuzzleRotCount1 = 0;
    static inline int rocketPuzzlePosIndex2 = 0, rocketPuzzleRotIndex2 = 0, rocketPuzzlePosCount2 = 0,
                      rocketPuzzleRotCount2 = 0;
    static inline int rocketPuzzlePosIndex3 = 0, rocketPuzzleRotIndex3 = 0, rocketPuzzlePosCount3 = 0,
                      rocketPuzzleRotCount3 = 0;

    static inline PortalEnding ending;

    /// One path puzzle of the right garden.
    struct PathPuzzle {
        Element*& token;
        ElementList& nodes;
        ElementList& marks;
        ElementList& buttons; ///< The four directions, then the reset.
        std::span<const int> start;
        std::span<const Node> paths;
        std::span<int> visits;
        int& node;
        int mostVisitsToEnter;
        int visitsWanted;
        int exit() const { return int(paths.size()) - 1; }
        /// How far a node's mark turns for each visit.
        float markPerVisit() const { return 1.0f / float(visitsWanted); }
    };
    static PathPuzzle pathPuzzle(int which);

    /// One rocket puzzle of the left garden.
    struct RocketPuzzle {
        Element*& rocket;
        ElementList& nodes;
        Element*& go;
        Element*& turn;
        Element*& reset;
        Element*& moveDial;
        Element*& turnDial;
        std::span<const Node> paths;
        int startNode, startHeading, goal, moves, turns;
        int& node;
        int& heading;
        int& movesLeft;
        int& turnsLeft;
    };
    static RocketPuzzle rocketPuzzle(int which);

    /// The plate that stands in a cell.
    static int plateIn(int cell);
    /// Whether every switch of the door stands at its code, at rest.
    static bool doorSwitchesMatch(std::span<const int, 8> code);

private:
    static void initSounds();
    static void onTap();
    static void onDrag(InteractionEventType type);
    static void onUpdate();

    static void takeItems();
    static void closeGardenQuests();

    // The door and the notes.
    static void dragDoorSwitches(InteractionEventType type);
    static void updateDoor();
    static void placeDoorKey();
    static void breakThePillar();
    static void pressHintButtons();

    // The path and rocket puzzles.
    static void tapPathPuzzle(int which);
    static void updatePathPuzzle(int which);
    static void solvePathPuzzle(int which);
    static void tapRocketPuzzle(int which);
    static void updateRocketPuzzle(int which);
    static void solveRocketPuzzle(int which);

    // The library.
    static bool placeLibraryPlates();
    static void tapPlates();
    static void turnTheCentre();
    static void followThePanel();
    static void showThePlates();
    static void settleTurnButtons();
    static void rebuildThePanel();
    static void putThePanelAtItsStart();

    // What the garden puzzles know, kept in their pieces across a save.
    static void settleTheGardenPuzzles();
    static void readBackPathPuzzle(int which);
    static void readBackRocketPuzzle(int which);

    // The last panel.
    static void dragRotators(InteractionEventType type);
    static void placeThePiece();
    static void updateRotators();
};

} // namespace tolvane
