#pragma once

#include "levels/common/PieceSwap.h"
#include "levels/common/PortalEnding.h"
#include "levels/episode4/127/LevelBase127.h"

#include <array>
#include <span>
#include <vector>

namespace tolvane {

class SaveBlock;

/// The island of the four houses. The houses stand in two pairs on two great stone bases, which the main switch moves
/// up and down, one pair against the other until the gear couples them, and only with both pairs up do the bridges
/// join the roofs. In the houses lie the blob boards, whose carrier tiles, exchanged with empty slot tiles, gather up
/// the blobs of the slots that they land on; the balances, whose weights must lie equal on both pans at a fixed total;
/// and the cube tracks, along which a cube is dragged and carried across by turntables. The boards open the houses'
/// inner doors and give the triangle, the circle, the square and the gear; the shapes open the houses' doors, and the
/// gear couples the bases. The second note lies in a plant pot that is pulled up, the third behind a stone whose
/// wheels turn with the last track's turntables.
class Level127 : public LevelBase127 {
public:
    // Scoped: the island has a scene object named Circle as well.
    enum class Items { Circle, Gear, Square, Triangle, PortalKey };

    struct Quest {
        static constexpr QuestName SolvePuzzleC1{"SolvePuzzleC1"}, SolvePuzzleA1{"SolvePuzzleA1"},
            SolvePuzzleA2_GetTriangle{"SolvePuzzleA2-GetTriangle"}, MoveBridge1{"MoveBridge1"},
            SolvePuzzleB1_GetCircle{"SolvePuzzleB1-GetCircle"}, MainSwitch{"MainSwitch"},
            SolvePuzzleC2_GetSquare{"SolvePuzzleC2-GetSquare"}, PlaceCircle{"PlaceCircle"},
            SolvePuzzleB2{"SolvePuzzleB2"}, PlaceTriangle{"PlaceTriangle"}, SolvePuzzleA3{"SolvePuzzleA3"},
            GetPortalKey{"GetPortalKey"}, PlaceSquare{"PlaceSquare"}, SolvePuzzleB3_GetGear{"SolvePuzzleB3-GetGear"},
            PlaceGear{"PlaceGear"}, ActivatePondLever{"ActivatePondLever"},
            WalkToPortal_PlacePortalKey{"WalkToPortal-PlacePortalKey"};
    };
    static constexpr std::string_view quests[] = {Quest::SolvePuzzleC1,
                                                  Quest::SolvePuzzleA1,
                                                  Quest::SolvePuzzleA2_GetTriangle,
                                                  Quest::MoveBridge1,
                                                  Quest::SolvePuzzleB1_GetCircle,
                                                  Quest::MainSwitch,
                                                  Quest::SolvePuzzleC2_GetSquare,
                                                  Quest::PlaceCircle,
                                                  Quest::SolvePuzzleB2,
                                                  Quest::PlaceTriangle,
                                                  Quest::SolvePuzzleA3,
                                                  Quest::GetPortalKey,
                                                  Quest::PlaceSquare,
                                                  Quest::SolvePuzzleB3_GetGear,
                                                  Quest::PlaceGear,
                                                  Quest::ActivatePondLever,
                                                  Quest::WalkToPortal_PlacePortalKey};

    static inline const ItemTable itemKinds{
        {Items::Circle, "Circle", {0, 0, 0, -193, -6, -33, 12.5f}, circlePickup},
        {Items::Gear, "Gear", {0, 0, 0, 169, 128, -115, 20}, gearPickUp},
        {Items::Square, "Square", {0, 0, 0, -193, -6, -33, 11}, squarePickup},
        {Items::Triangle, "Triangle", {0, 0, 0, -193, -6, -33, 12.5f}, trianglePickup},
        {Items::PortalKey, "PortalKey", {0, 0, 0, -29, 41, -71, 7.5f}, portalKeyPickUp},
    };

    /// The ways, each tested on every tap in this order.
    static inline const Zooms zooms{
        {zoomX1, camX1},
        {zoomPanel, camPanel},
        {zoomCross00, camCross00},
        {zoomH1Door, camH1Door},
        {zoomH2Door, camH2Door},
        {zoomCross01, camCross01},
        {zoomH2A3, camH2A3},
        {zoomH1Floor, camH1Floor},
        {zoomH1A2, camH1A2},
        {zoomH1Roof, camH1Roof, {viaH1Roof0, viaH1Roof1}},
        {zoomH1Lever, camH1Lever},
        {zoomH2Roof, camH2Roof},
        {zoomH2RoofAlt, camH2Roof, {viaH2Roof0}},
        {zoomH2Pond, camH2Pond},
        {zoomH4Roof, camH4Roof, {viaH4Roof0}},
        {zoomH4X2, camH4X2},
        {zoomH3Roof, camH3Roof, {viaH3Roof0}},
        {zoomH3B1, camH3B1},
        {zoomPortal, camPortal, {viaPortal0, viaPortal1}},
        {zoomH3Door, camH3Door},
        {zoomH4Door, camH4Door},
        {zoomPortalKey, camPortalKey, {viaPortalKey0}},
        {zoomH3B1Alt, camH3B1, {viaH3Roof0alt}},
        {zoomH4X2Alt, camH4X2, {viaH4X2}},
        // The switch opens this way to the first house's lever while the house is down, as it does the other two,
        // and its waypoint and its footsteps are there; without a row here it led nowhere.
        {zoomH1LeverAlt, camH1Lever, {viaH1LeverAlt0}},
        {zoomH3B2, camH3B2},
        {zoomH4B3, camH4B3},
    };

    // The blob boards. A tile starts as a carrier that takes so many blobs, or as an empty slot tile (-1); in play a
    // tile that has been exchanged is used (-2). Each slot lists the blobs that a carrier landing on it may take, in
    // the order in which it takes them.
    static constexpr int EmptySlot = -1, Used = -2;
    using SlotBlobs = std::vector<std::vector<int>>;
    static constexpr std::array<int, 4> A1StartValues{2, 1, -1, -1};
    static inline const SlotBlobs A1PuzzleBlobs{{}, {}, {0}, {1, 2}};
    static constexpr std::array<int, 6> A2StartValues{2, 3, -1, -1, -1, -1};
    static inline const SlotBlobs A2PuzzleBlobs{{}, {}, {3, 4}, {3, 4}, {4, 1, 2, 0}, {1, 2}};
    static constexpr std::array<int, 12> A3StartValues{1, 2, 1, 3, -1, -1, -1, -1, -1, -1, -1, -1};
    static inline const SlotBlobs A3PuzzleBlobs{
        {}, {}, {}, {}, {5, 6}, {3, 6}, {3}, {3, 4}, {0}, {0, 1, 2}, {1, 2, 3, 4, 5, 6}, {1, 5}};
    /// A blob that a carrier has taken rests on it, this far out of the board: so it never lies where it started, even
    /// where the carrier lands right on the blob's start.
    static constexpr float BlobRise = 0.015f;
    /// A blob glides at this speed in its board's space; the tiles go home from a reset at this speed in the world.
    static constexpr float BlobSpeed = 0.1f, TileHomeSpeed = 20;

    // The balances: the load of each weight, the total that both pans must carry together, and a load fixed to the
    // right pan. Places 0 to 3 are the storage positions, 4 to 7 the left pan's, 8 to 11 the right pan's.
    static constexpr std::array<int, 3> B1Values{1, 2, 3};
    static constexpr int B1MaxSum = 6;
    static constexpr std::array<int, 3> B2Values{1, 2, 3};
    static constexpr int B2MaxSum = 8, B2FixedRightLoad = 2;
    static constexpr std::array<int, 4> B3Values{1, 2, 3, 4};
    static constexpr int B3MaxSum = 10;
    /// A cube's value follows the finger up and down the screen at this much a pointer unit, a lever's across it and
    /// the plant pot's up it at this much.
    static constexpr float CubeGain = 0.5f, LeverGain = 1.4f;
    static constexpr int StoragePlaces = 4, PanPlaces = 4, LeftPan = 4, RightPan = 8, Places = 12;
    /// The stops of the last track's turntables, each an eighth of a turn, at which the note stone's wheels open it.
    static constexpr int TurntableStops = 8;
    static constexpr std::array<int, 3> NoteOpeningStops{4, 4, 1};

    /// One blob board: its pieces, its tables and its state.
    struct BlobBoard {
        ElementList& tiles;
        ElementList& starts;
        ElementList& blobs;
        ElementList& blobStarts;
        Element*& reset;
        std::span<const int> startValues;
        const SlotBlobs& slotBlobs;
        std::span<int> values;
        std::span<int> current;
        std::span<Vec3> blobPositions;
        bool& resetting;
        /// Out of the board, in its space: the way the tiles rise to pass each other, and the blobs rest on a carrier.
        Vec3 outOfBoard;
    };
    static const BlobBoard blobBoards[3];

    /// One balance: its weights and places, its beam and pans, its tables and its state.
    struct Balance {
        ElementList& weights;
        ElementList& storage;
        ElementList& leftPlaces;
        ElementList& rightPlaces;
        Element*& leftCol;
        Element*& rightCol;
        Element*& beam;
        Element*& left;
        Element*& right;
        std::span<const int> values;
        int maxSum;
        int fixedRightLoad;
        /// The second balance's beam leans the other way for the same loads.
        bool reversed;
        std::span<int> current;
        std::span<Element*> targets;
    };
    static const Balance balances[3];

    static void init();
    static void onTap();
    static void onDrag(InteractionEventType type);
    static void onUpdate();
    static void fields(SaveBlock& block);

    /// Every field that play changes, as the start sets it.
    static void initState();
    /// What the start sets on the bound elements: what is hidden or answers no touch yet, where the houses stand, the
    /// turntables' axes and where the blobs and weights start.
    static void arrange();

    /// The stop of an element among these, and whether it rests on it.
    static int stopOf(const Element* element, std::span<const Hotspot> stops);
    static bool rests(const Element* element, std::span<const Hotspot> stops);
    /// The element of a balance's place.
    static Element* placeElement(const Balance& balance, int place);
    /// The weight of a balance on a place, or -1.
    static int weightOn(const Balance& balance, int place);
    /// The loads of a balance's two pans, the fixed one included.
    static int leftLoad(const Balance& balance);
    static int rightLoad(const Balance& balance);
    /// Whether a blob still lies where it started.
    static bool blobAtStart(const BlobBoard& board, int blob);
    static bool isSolved(const BlobBoard& board);

    static inline Hotspots hotspots1, hotspots5, hotspots8, hotspots9;
    /// The cubes' parents are no part of a save: the next frame puts each cube back on the turntable of its stop.
    static inline bool setupPuzzleParents = true;

    /// One pick for the blob tiles and the weights, and one exchange for the tiles: the two glide in the world, lifted
    /// out of their board on the way, the picked one twice as far, for a little over half a second.
    static inline PieceSwap swap{
        {.space = PieceSwap::Space::World,
         .speed = 2,
         .lift = {.direction = Vec3::down, .axis = PieceSwap::LiftAxis::Local, .picked = 0.02f, .partner = 0.01f}}};

    static inline std::array<int, 4> A1CurrentValues{}, A1PuzzleCurrent{};
    static inline bool A1ResetPuzzle = false;
    static inline std::array<Vec3, 3> A1BlobPositions{};
    static inline std::array<int, 6> A2CurrentValues{}, A2PuzzleCurrent{};
    static inline bool A2ResetPuzzle = false;
    static inline std::array<Vec3, 5> A2BlobPositions{};
    static inline std::array<int, 12> A3CurrentValues{}, A3PuzzleCurrent{};
    static inline bool A3ResetPuzzle = false;
    static inline std::array<Vec3, 7> A3BlobPositions{};

    static inline std::array<int, 3> B1PuzzleCurrent{};
    static inline std::array<Element*, 3> B1PuzzleTargets{};
    static inline std::array<int, 3> B2PuzzleCurrent{};
    static inline std::array<Element*, 3> B2PuzzleTargets{};
    static inline std::array<int, 4> B3PuzzleCurrent{};
    static inline std::array<Element*, 4> B3PuzzleTargets{};

    static inline PortalEnding ending;

private:
    static void initSounds();

    static void takePickups();
    static void useItems();
    static void tapBlobBoards();
    static void tapBalances();
    static void tapStorage(const Balance& balance, int place);
    static void tapPan(const Balance& balance, int first);

    static void dragTracks(InteractionEventType type);
    static void dragLevers(InteractionEventType type);

    static void setUpPuzzleParents();
    /// Whether the first track's cube stands on one of its turntable's stops; the second's turntable under its cube.
    static bool onTurntableX1();
    static Element* turntableUnderX2();
    static void updateZoomsBetweenRoofs();
    static void updateTrackX1();
    static void updateTrackX2();
    static void updateMainSwitch();
    static void updateExchange();
    static void updateBlobBoard(const BlobBoard& board);
    static void updateBridgeLevers();
    static void updateBalance(const Balance& balance);
    static void updateNote2();
    static void updateNoteWheels();
    static void updateGears();

    /// As an exchange ends, the carrier takes what blobs it can of the slot that it landed on, and both are used.
    static void finishExchange(Element* picked, Element* partner);
};

} // namespace tolvane
