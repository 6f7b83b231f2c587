#pragma once

#include "levels/common/PieceSwap.h"
#include "levels/common/PortalEnding.h"
#include "levels/episode4/116/LevelBase116.h"

#include <array>

namespace tolvane {

class SaveBlock;

/// A fishing village on a lagoon: a plank laid to a house, a turning table top with the portal key on it, two boards of
/// triangles behind the pontoon, a keyhole that swings the bridge, a wall of sliders in the beach hut, a second keyhole
/// that swings the dock to the portal; and a heap that a shovel from a note uncovers, with the first leaf under it.
class Level116 : public LevelBase116 {
public:
    enum class Items { KeyBridge, KeyDock, Plank, PortalKey, Shovel, LeafSymbol };

    struct Quest {
        static constexpr QuestName GetPlank{"GetPlank"}, PlacePlank{"PlacePlank"}, GetPortalKey{"GetPortalKey"},
            SolveBridgePuzzleOne{"SolveBridgePuzzleOne"},
            SolveBridgePuzzleTwo_GetBridgeKey{"SolveBridgePuzzleTwo-GetBridgeKey"}, PlaceBridgeKey{"PlaceBridgeKey"},
            SolveDockPuzzle_GetDockKey{"SolveDockPuzzle-GetDockKey"}, PlaceDockKey{"PlaceDockKey"},
            PlacePortalKey{"PlacePortalKey"};
    };
    static constexpr std::string_view quests[] = {Quest::GetPlank,
                                                  Quest::PlacePlank,
                                                  Quest::GetPortalKey,
                                                  Quest::SolveBridgePuzzleOne,
                                                  Quest::SolveBridgePuzzleTwo_GetBridgeKey,
                                                  Quest::PlaceBridgeKey,
                                                  Quest::SolveDockPuzzle_GetDockKey,
                                                  Quest::PlaceDockKey,
                                                  Quest::PlacePortalKey};

    using Marks = std::array<int, 8>;
    /// The mark of each triangle, by its place in its board's list (1 = marked).
    static constexpr Marks trianglePuzzleValues1{0, 1, 0, 0, 1, 0, 1, 0};
    static constexpr Marks trianglePuzzleValues2{0, 1, 1, 1, 1, 0, 1, 1};
    /// The mark wanted on each place: board 1's, board 2's that frees the bridge key, and board 2's that bares the
    /// note.
    static constexpr Marks trianglePuzzleCorrect1{0, 0, 1, 1, 0, 0, 0, 1};
    static constexpr Marks trianglePuzzleCorrect2{1, 1, 0, 0, 1, 1, 1, 1};
    static constexpr Marks trianglePuzzleNote{1, 1, 1, 1, 0, 1, 0, 1};
    /// The places next to each place, on both boards: a marked triangle goes only to a neighbouring place.
    static inline const std::array<std::vector<int>, 8> trianglePuzzlePath{
        {{1}, {0, 2, 4}, {1, 3, 6}, {2}, {1, 6, 5}, {4}, {2, 7, 4}, {6}}};
    /// The rest pose of each place, as Euler angles of the triangle in its board.
    static constexpr std::array<Vec3, 8> trianglePlaceAngles{{{-1, 180, 90},
                                                              {0.5f, 0, -90},
                                                              {180, 0.5f, 0},
                                                              {0, 1, -180},
                                                              {180, -0.5f, -180},
                                                              {0, -1, 0},
                                                              {-0.5f, 0, 90},
                                                              {1, 180, -90}}};
    /// Where each slider must rest, in thirds.
    static constexpr std::array<int, 4> slidersPuzzleCorrect{3, 0, 2, 1};
    /// The icon in a note that gives the shovel.
    static constexpr std::string_view ShovelIcon = "icon_shovel";

    static inline const ItemTable itemKinds{
        {Items::KeyBridge, "KeyBridge", {0, 0, 0, -193, -6, -33, 16}, BridgeKeyPickUp},
        {Items::KeyDock, "KeyDock", {0, 0, 0, -193, -6, -33, 16}, DockKeyPickUp},
        {Items::Plank, "Plank", {0, 0, 0, 145, 77, 7, 5.5f}, plankPickUp},
        {Items::PortalKey, "PortalKey", {0, 0, 0, -48, -112, 23, 12.5f}, portalKeyPickUp},
        {Items::Shovel, "Shovel", {0, 0, 0, -48, -112, 23, 2}, SpadeInventory},
        {Items::LeafSymbol, "LeafSymbol", {0, 0, 0, -48, -112, 23, 4}, SSSymbol_1},
    };
    static inline const Zooms zooms{
        {BeachZoom, camBeach, {camViaBeach1, camViaBeach2}, 4},
        {BridgeKeyZoom, camBridgeKey, {}, 3},
        {BridgeZoom, camBridge, {camViaBridge1, camViaBridge2}, 3},
        {DockZoom, camDockKey, {camViaBeach3}, 3},
        {HutZoom, camHut, {camViaHut1}, 3},
        {PlankHouseZoom, camPlankHouse, {camViaHouse1}, 3},
        {TableZoom, cam_Table, {}, 3},
        {PortalZoom, camPortal, {}, 3},
        {PontoonZoom, camTrianglePath, {camViaPontoon0, camViaPontoon1, camViaPontoon2}, 3},
        {Puzzle1Zoom, camPuzzle1, {}, 3},
        {Puzzle2Zoom, camPuzzle2, {}, 3},
        {SliderZoom, camSlider, {}, 3},
        {Triangle1Zoom, camTriangle1, {}, 3},
        {Triangle2Zoom, camTriangle2, {}, 3},
        {zoom01, cam_02, {cam_01}, 3},
    };

    static void init();
    static void processEvent(InteractionEventType type);
    static void fields(SaveBlock& block);

    /// The whole of the start that play changes: every field, as `init` sets it after the scene is bound.
    static void initState();
    /// What the start sets on the elements: what is hidden, what answers no touch yet, and where things stand.
    static void arrange();

    /// One selection for both boards, which the triangles are lifted off along the world's x to pass each other.
    static inline PieceSwap swap{{.space = PieceSwap::Space::World,
                                  .speed = 2,
                                  .lift = {.direction = Vec3::right, .picked = 2, .partner = 1},
                                  .turns = true}};
    /// The place that each triangle stands on, by its place in its board's list.
    static inline Marks trianglePuzzleCurrent1{}, trianglePuzzleCurrent2{};
    /// The rest rotation of each place. The two boards share the one table, and the save writes it for each.
    static inline std::array<Quat, 8> triangleRotations1{};
    static inline std::array<Quat, 8>& triangleRotations2 = triangleRotations1;
    /// Which key went into the bridge's keyhole and into the dock's: 1 the bridge's, 2 the dock's, 0 none yet.
    static inline std::array<int, 2> keyPlacedCurrent{};
    /// One use of the shovel that misses the heap is forgiven after it is taken.
    static inline bool shovelClickFlag = true;

    static inline Hotspots hotspots3, hotspots8;
    static inline PortalEnding ending;

    /// Whether a board's marks stand as the pattern asks.
    static bool showsPattern(const Marks& values, const Marks& current, const Marks& pattern);

private:
    static void onTap();
    static void onDrag(InteractionEventType type);
    static void onUpdate();
    static void initSounds();

    static void takeItems();
    static void placeItems();
    static void useShovel();
    static void takeLeaf();
    static void tapTriangles();
    static void moveRockOffNote();

    static void leaveThroughPortal();
    static void turnTableTop();
    static void checkTrianglePatterns();
    static void settleSliders();
    static void giveShovelFromNote();
    static void putLeafAway();
};

} // namespace tolvane
