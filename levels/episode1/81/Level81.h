#pragma once

#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "levels/common/Elements.h"
#include "levels/episode1/81/LevelBase81.h"

#include <array>
#include <vector>

namespace tolvane {

class SaveBlock;

/// The old builders' workshop deep in the salt mine: three cubes on plinths, in each of which a token runs along the
/// grooves of the faces and two buttons choose its way at every fork; a penta under the sand wakes the first, the
/// second gives up a hexagon that opens the third, and the third holds the portal key. The key also lights the fuse
/// of a charge laid against a rock pile, and the blast opens the way to the third note.
class Level81 : public LevelBase81 {
public:
    enum class Items { Penta, Hex, PortalKey };

    struct Quest {
        static constexpr QuestName TakePenta{"TakePenta"}, PlacePenta{"PlacePenta"}, SolveCube1{"SolveCube1"},
            SolveCube2{"SolveCube2"}, TakeSixtaandPlaceSixta{"TakeSixtaandPlaceSixta"},
            SolveCube3andKey{"SolveCube3andKey"}, PlacePortal{"PlacePortal"};
    };
    static constexpr std::string_view quests[] = {
        Quest::TakePenta,
        Quest::PlacePenta,
        Quest::SolveCube1,
        Quest::SolveCube2,
        Quest::TakeSixtaandPlaceSixta,
        Quest::SolveCube3andKey,
        Quest::PlacePortal,
    };

    static inline const ItemTable itemKinds{
        {Items::Penta, "Penta", {0, 0, 0, -58.6f, 252.1f, 28.9f, 46}, item_penta},
        {Items::Hex, "Hex", {-0.04f, 0.12f, 0, 64.9f, 75.3f, -106.29f, 36}, item_hex},
        {Items::PortalKey, "PortalKey", {0, 0, 0, -32.8f, 34.79f, -157.15f, 23}, item_portalKey},
    };

    /// The ways of the mine. Those that a door bars, or that lead elsewhere once the hexagon is in, are followed only
    /// as `wayIsOpen` allows.
    static inline const Zooms zooms{
        {rightZoom, camRight, {camLRVia1}, 1},
        {temple1DoorZoom, camTemple1Door, {}, 1},
        {temple1Zoom, camTemple1, {}, 1},
        {p1Zoom, camP1, {}, 1},
        {fork1Zoom, camFork1, {}, 1},
        {rocksZoom, camRocks, {}, 1},
        {secretZoom, camSecret, {}, 1},
        {hop1Zoom, camHop1, {camHop1Via1, camHop1Via2}, 1},
        {hop2Zoom, camHop2, {camHop2Via1}, 1},
        {hop3Zoom, camHop3, {camHop3Via1}, 1},
        {temple2Zoom, camTemple2, {camTemple2Via1}, 1},
        {p2Zoom, camP2, {}, 1},
        {fork2Zoom, camFork2, {}, 1},
        {fork3Zoom, camFork3, {}, 1},
        {temple3DoorZoom, camTemple3Door, {camTemple3DoorVia1, camTemple3DoorVia2}, 2},
        {temple3Zoom, camTemple3, {}, 1},
        {p3Zoom, camHexPlace, {}, 1},
        {p3Zoom, camP3, {}, 1},
        {portalZoom, camPortal, {}, 1},
    };

    /// One cube: a track of waypoints over its faces and the token's progress along it. Segments 0 and 1 hold the
    /// start twice; the even ones from 2 on are the main line, each from the end of the one before; the odd ones
    /// from 3 on are dead ends that leave from the fork where the even one before them ends.
    class CubePuzzle {
    public:
        CubePuzzle() = default;
        CubePuzzle(std::vector<ElementList> paths, std::array<int, 4> btnSolution, int currentPath, int currentPoint,
                   bool isMoving, bool isMovingBack)
            : paths(std::move(paths)), btnSolution(btnSolution), currentPath(currentPath), currentPoint(currentPoint),
              isMoving(isMoving), isMovingBack(isMovingBack) {}

        std::vector<ElementList> paths;
        /// At the fork that ends even segment k, entry k / 2 is the button that leads on along the main line.
        std::array<int, 4> btnSolution{};
        int currentPath = 0, currentPoint = 0;
        bool isMoving = false, isMovingBack = false, ballRotating = false, solved = false;

        const Element* goal() const { return paths.back().back(); }
        void fields(SaveBlock& block);
    };

    /// The three tracks, by the numbers of their waypoints (`S9b` of the third cube is 21), segment by segment.
    static constexpr int S9b = 21;
    static inline const std::vector<std::vector<int>> tracks[3] = {
        {{0, 0},
         {0, 0},
         {0, 1, 2, 3},
         {3, 4, 5, 6},
         {3, 7, 8, 9},
         {9, 10, 11},
         {9, 12, 13, 14, 15},
         {15, 16},
         {15, 17}},
        {{0, 0},
         {0, 0},
         {0, 1, 2, 3, 4},
         {4, 5, 6, 7},
         {4, 8, 9},
         {9, 10, 11},
         {9, 12, 13},
         {13, 14, 15},
         {13, 16, 17, 18, 19}},
        {{0, 0},
         {0, 0},
         {0, 1, 2},
         {2, 3, 4, 5, 6},
         {2, 7, 8},
         {8, 9, S9b, 10, 11, 12},
         {8, 13, 14},
         {14, 15, 16},
         {14, 17, 18, 19, 20}},
    };
    /// At each cube's four forks, the button that sends the token on along the main line.
    static constexpr std::array<std::array<int, 4>, 3> solutions{{{0, 1, 0, 1}, {0, 1, 0, 1}, {0, 0, 0, 0}}};
    /// The waypoints at which the token turns on the spot before it leaves them.
    static inline const std::vector<int> turningPoints[3] = {
        {1, 5, 8, 10, 13, 14}, {1, 3, 6, 8, 10, 12, 14, 18}, {1, 3, 5, 7, 9, 10, 11, 13, 15, 17, 19}};
    /// The waypoint of a cube, by its number.
    static Element* waypoint(int cube, int number);

    static constexpr float MAX_UP_TILT = 80, MAX_DOWN_TILT = -20;
    /// The token runs this many world units a second, arrives within the first distance of a waypoint and has won
    /// within the second of the goal.
    static constexpr float TokenSpeed = 4, ArrivedWithin = 0.05f, GoalWithin = 0.1f;
    /// At a turning point the token turns on the spot at this pace until it is within `TurnedWithin` of the next
    /// waypoint's bearing.
    static constexpr float TurnDegreesPerSecond = 132, TurnedWithin = 3;
    /// The charge's cord burns through in 1 / `FuseSpeed` seconds, and its glowing texture runs to `FuseBurntAt`.
    static constexpr float FuseSpeed = 0.21f, FuseBurntAt = 0.5f;

    static void init();
    static void onTap();
    static void onDrag(InteractionEventType type);
    static void onUpdate();
    static void fields(SaveBlock& block);

    /// The token one step along: true in the one frame in which it reaches the goal.
    static bool runCube(InteractionEventType type, Element* ball, const ElementList& intersectionButtons,
                        CubePuzzle& puzzle, const ElementList& cubeRotationPoints);
    /// A vertical drag in a cube's view tilts it about the cube, within the limits.
    static void doPuzzleCamera(float& tilt);

    static inline float p1YTilt = 0, p2YTilt = 0, p3YTilt = 0;
    static CubePuzzle cube1, cube2, cube3;
    static inline ElementList cube1RotationPoints, cube2RotationPoints, cube3RotationPoints;
    static inline bool empP1Animating = true, empP2Animating = true, empP3Animating = false;
    static inline float textureOffsetSpeed = 0.105f, textureOffset = 0;
    /// The key has gone into the portal in this play: taken out and put back, it opens no quest again.
    static inline bool hintCheck = false;
    static inline float fuseCurrent = 0;

    static inline Ref<ParticleSystem> TNTDustEffect, TNTFuseEffect;
    /// The cord's own copy of its material, so that its glow runs along this cord alone.
    static inline Material* TNTLineMat = nullptr;

private:
    static void initSounds();
    static bool wayIsOpen(const Zoom& way);
    static void takeAndPlace();
    static void portalSocket();
    static void solvedCubes();
    static void swayCube(Element* container, bool animating);
    static void burnFuse();
    static void showCordOffset();
};

} // namespace tolvane
