#pragma once

#include "levels/common/Elements.h"
#include "levels/common/PortalEnding.h"
#include "levels/episode1/82/LevelBase82.h"

#include <array>
#include <map>
#include <vector>

namespace tolvane {

class SaveBlock;

/// The waterfall temple: a round platform in the pool below the fall turns between four temples. A triangle door lets
/// the entry bridge out to it; a handle turns it to the temple whose bridge then reaches it. Three boards of forked
/// tracks, on each of which two tokens slide together, give three stone pieces; the pieces are the gates of a token
/// maze behind which the key waits; two sliding locks open the portal temple.
class Level82 : public LevelBase82 {
public:
    enum class Items { ItemPiece1, ItemPiece2, ItemPiece3, PortalKey };

    struct Quest {
        static constexpr QuestName SolveDoor1{"SolveDoor1"}, Part1{"Part1"}, Part2{"Part2"}, Part3{"Part3"},
            PortalKey{"PortalKey"}, SolvePortalLeft{"SolvePortalLeft"}, SolvePortalRight{"SolvePortalRight"},
            PlaceKey{"PlaceKey"};
    };
    static constexpr std::string_view quests[] = {
        Quest::SolveDoor1,       Quest::Part1,    Quest::Part2, Quest::Part3, Quest::PortalKey, Quest::SolvePortalLeft,
        Quest::SolvePortalRight, Quest::PlaceKey,
    };

    static inline const ItemTable itemKinds{
        {Items::ItemPiece1, "ItemPiece1", {0, 0, 0, -40, 270, 0, 26}, item_piece1},
        {Items::ItemPiece2, "ItemPiece2", {0, 0, 0, -40, 270, 0, 20}, item_piece2},
        {Items::ItemPiece3, "ItemPiece3", {0, 0, 0, -40, 270, 0, 26}, item_piece3},
        {Items::PortalKey, "PortalKey", {0, 0, 0, -133.5f, -216.6f, 35.15f, 22}, item_portalKey},
    };

    /// The ways that are always open. The bridge's way depends on the stop the platform stands at, the portal's on
    /// both locks, and the way onto the platform is the level's own move: see `onTap`.
    static inline const Zooms zooms{
        {pTriangleZoom, camPTriangle, {}, 2},
        {temple3LadderZoom, camTemple3Ladder, {camTemple3LadderVia1}, 1.4f},
        {temple4LadderZoom, camTemple4Ladder, {camTemple4LadderVia1}, 1.4f},
        {temple1InsideZoom, camTemple1Inside, {}, 1},
        {temple1DoorZoom, camTemple1Door, {}, 1},
        {temple1LZoom, camTemple1L, {}, 1},
        {temple1RZoom, camTemple1R, {}, 1},
        {pSquareZoom, camPSquare, {}, 1},
        {pCircleZoom, camPCircle, {}, 1},
        {p2Zoom, camP2, {}, 1},
        {p3Zoom, camP3, {}, 1},
        {temple2InsideZoom, camTemple2Inside, {}, 1},
        {temple2DoorZoom, camTemple2Door, {}, 1},
        {temple2LZoom, camTemple2L, {}, 1},
        {p1Zoom, camP1, {}, 1},
        {pDragZoom, camPDrag, {}, 1},
        {potRoomZoom, camPotRoom, {camPotRoomVia1}, 1},
    };

    // Forked tracks

    /// A track's lines, each between two of its points, and for each point the lines that end there, in the order in
    /// which a drag tries them.
    struct Track {
        std::vector<std::array<int, 2>> linePoints;
        std::vector<std::vector<int>> pointLines;
        /// The number in each point's name. A point stands on a grid four cells wide, numbered from 1 row by row, so
        /// that every line is one cell long.
        std::vector<int> numbers;
    };
    /// The cell of a point by the number in its name: column, then row.
    static constexpr std::array<int, 2> cell(int number) { return {(number - 1) % 4, (number - 1) / 4}; }
    static inline const Track track1Top{
        {{2, 3}, {3, 4}, {4, 5}, {0, 2}, {1, 5}},
        {{3}, {4}, {3, 0}, {0, 1}, {1, 2}, {2, 4}},
        {1, 4, 5, 6, 7, 8},
    };
    static inline const Track track1Bottom{
        {{0, 1}, {3, 4}, {4, 5}, {5, 6}, {0, 3}, {1, 4}, {2, 6}},
        {{4, 0}, {0, 5}, {6}, {1, 4}, {1, 5, 2}, {2, 3}, {3, 6}},
        {1, 2, 4, 5, 6, 7, 8},
    };
    static inline const Track track2Top{
        {{0, 1},
         {1, 2},
         {2, 3},
         {4, 5},
         {5, 6},
         {8, 9},
         {10, 11},
         {11, 12},
         {0, 4},
         {1, 5},
         {2, 6},
         {4, 7},
         {6, 8},
         {7, 10},
         {8, 12}},
        {{0, 8},
         {0, 1, 9},
         {1, 2, 10},
         {2},
         {8, 3, 11},
         {3, 4, 9},
         {4, 10, 12},
         {11, 13},
         {12, 14, 5},
         {5},
         {6, 13},
         {6, 7},
         {7, 14}},
        {1, 2, 3, 4, 5, 6, 7, 9, 11, 12, 13, 14, 15},
    };
    static inline const Track track2Bottom{
        {{1, 2},
         {3, 4},
         {4, 5},
         {5, 6},
         {8, 9},
         {10, 11},
         {11, 12},
         {12, 13},
         {0, 3},
         {1, 5},
         {2, 6},
         {3, 7},
         {5, 8},
         {6, 9},
         {7, 10},
         {8, 12},
         {9, 13}},
        {{8},
         {9, 0},
         {0, 10},
         {8, 1, 11},
         {1, 2},
         {2, 3, 9, 12},
         {10, 3, 13},
         {11, 14},
         {12, 4, 15},
         {13, 4, 16},
         {14, 5},
         {5, 6},
         {6, 7, 15},
         {7, 16}},
        {1, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16},
    };
    static inline const Track track3Top{
        {{0, 1},
         {1, 2},
         {2, 3},
         {5, 6},
         {7, 8},
         {9, 10},
         {10, 11},
         {11, 12},
         {0, 4},
         {2, 5},
         {3, 6},
         {4, 7},
         {7, 9},
         {8, 10}},
        {{0, 8},
         {0, 1},
         {1, 2, 9},
         {2, 10},
         {8, 11},
         {3, 9},
         {3, 10},
         {11, 12, 4},
         {4, 13},
         {12, 5},
         {5, 6, 13},
         {6, 7},
         {7}},
        {1, 2, 3, 4, 5, 7, 8, 9, 10, 13, 14, 15, 16},
    };
    static inline const Track track3Bottom{
        {{0, 1}, {1, 2}, {2, 3}, {5, 6}, {6, 7}, {7, 8}, {9, 10}, {3, 4}, {4, 8}, {5, 9}, {6, 10}},
        {{0}, {0, 1}, {1, 2}, {2, 7}, {7, 8}, {9, 3}, {3, 4, 10}, {4, 5}, {5, 8}, {9, 6}, {6, 10}},
        {1, 2, 3, 4, 8, 9, 10, 11, 12, 13, 14},
    };

    /// Where a token stands on its track: on a point (`iLine` -1) or on a line (`iPoint` -1). `iClosest` is the point
    /// it is put on when let go.
    struct Walk {
        int iPoint = 0, iLine = -1, iClosest = 0;
        Vec3 movement;
    };
    /// One token on its track, with its points, its start and the point it must reach.
    struct Graph {
        const ElementList& empties;
        const Track& track;
        int start, end;
        Walk walk;
    };
    static inline Graph graph1Top{empP1UpSList, track1Top, 1, 0, {1, -1, 1, {}}},
        graph1Bottom{empP1DownSList, track1Bottom, 3, 2, {3, -1, 3, {}}},
        graph2Top{empP2UpSList, track2Top, 1, 8, {1, -1, 1, {}}},
        graph2Bottom{empP2DownSList, track2Bottom, 13, 4, {13, -1, 13, {}}},
        graph3Top{empP3UpSList, track3Top, 5, 11, {5, -1, 5, {}}},
        graph3Bottom{empP3DownSList, track3Bottom, 0, 9, {0, -1, 0, {}}};

    /// A board: its view, its two tokens on their tracks, and the piece it gives once open.
    struct Pair {
        Element*& camera;
        Element*& upper;
        Graph& top;
        Element*& lower;
        Graph& bottom;
        Element*& board;
        Element*& piece;
        Items item;
        QuestName quest;
    };
    static inline const std::array<Pair, 3> pairs{{
        {camP1, p1TokenUp, graph1Top, p1TokenDown, graph1Bottom, p1Base, item_piece2, Items::ItemPiece2, Quest::Part3},
        {camP2, p2TokenUp, graph2Top, p2TokenDown, graph2Bottom, p2Base, item_piece3, Items::ItemPiece3, Quest::Part1},
        {camP3, p3TokenUp, graph3Top, p3TokenDown, graph3Bottom, p3Base, item_piece1, Items::ItemPiece1, Quest::Part2},
    }};
    /// How far a token is asked to move for the finger's drag, along its board's up and forward axes.
    static constexpr float TokenDragFactor = 2.8f;
    /// A token arrives on a point within this distance of it.
    static constexpr float ArrivalDistance = 0.001f;
    /// Within this distance of the point it has left, a token may still turn into another of the point's lines.
    static constexpr float JunctionReach = 0.2f;

    /// Walks the token along its track by the world movement asked for, choosing at a point the line that goes most
    /// nearly the drag's way. Writes the movement made and returns the point nearest to the token on its line, or the
    /// point it stood on when no line was taken.
    static int dragAlongFork(const ElementList& grid, Element* slider, const Track& track, Vec3 localMovement,
                             int& iPoint, int& iLine, Vec3& outMoved, float turnRadius = ArrivalDistance);
    /// The point a token is let go on, from where its walk leaves it: its point, or the nearer end of its line.
    static int closestOf(const Graph& graph, const Element* token);

    // Sliding locks

    /// A piece of a lock: the disk's stop at which it slides all the way out, how far it slides otherwise, and along
    /// which screen axis, which way.
    struct LockPiece {
        float correctRotation, limit;
        char axis;
        float correction;
    };
    static constexpr std::array<LockPiece, 3> squarePieces{
        {{0.25f, 0.275f, 'x', 1}, {0.25f, 0.15f, 'x', 1}, {0.617f, 0.6f, 'y', 1}}};
    static constexpr std::array<LockPiece, 4> circlePieces{
        {{0.5f, 0.6f, 'x', 1}, {0.5f, 0.38f, 'y', 1}, {0, 0.48f, 'y', -1}, {0.63f, 0.22f, 'x', -1}}};
    /// A piece let go this far out is out for good.
    static constexpr float PieceOutAt = 0.9f;
    /// One step of a lock for a drag; true once every piece is out.
    static bool slidePuzzle(Element* puzzleBase, const ElementList& puzzlePieces, const ElementList& replacementPieces,
                            std::span<const LockPiece> pieces, InteractionEventType type);

    // The maze: where its path turns, and where the gates hold the token until their pieces are placed.
    static constexpr std::array<float, 5> mazeTurns{0.128f, 0.235f, 0.335f, 0.475f, 0.74f};
    static constexpr std::array<float, 3> mazeGates{0.077f, 0.285f, 0.81f};
    static constexpr float MazeDragFactor = 0.07f;

    /// The platform's stops whose temple a bridge reaches.
    static inline const std::map<int, Element**> bridgeAtStop{
        {1, &bridge1}, {2, &bridge3}, {4, &bridge4}, {5, &bridge2}};
    static inline const std::map<int, Element**> templeAtStop{
        {1, &camTemple1}, {2, &camTemple3}, {4, &camTemple4}, {5, &camTemple2}};

    static inline PortalEnding portalEnding;
    static void init();
    static void onTap();
    static void onDrag(InteractionEventType type);
    static void onUpdate();
    static void fields(SaveBlock& block);

    static inline bool enteringPlatform = false;
    static inline float dCameraTransition = -1;
    static inline int lockIndex = 1;
    static inline Hotspots hotspot7, hotspotPuzzle8;
    static inline std::vector<Element*> extendedBridges;
    static inline bool slidePuzzle1Solved = false, slidePuzzle2Solved = false;
    static inline float lastPlayDistanceUp = 0, lastPlayDistanceDown = 0;

    static std::array<Graph*, 6> graphs() {
        return {&graph1Top, &graph1Bottom, &graph2Top, &graph2Bottom, &graph3Top, &graph3Bottom};
    }

private:
    static void initSounds();
    static void dragMaze(InteractionEventType type);
    static void dragTriangles(InteractionEventType type);
    static void dragLocks(InteractionEventType type);
    static void dragHandleAndPlatform(InteractionEventType type);
    static void dragPair(const Pair& pair, InteractionEventType type);
    static bool pushToken(Element* token, Graph& graph, Vec3 movement, Vec3& moved);
    static void silenceTokens();
    static void turnPlatform();
    static void openTempleDoors();
};

} // namespace tolvane
