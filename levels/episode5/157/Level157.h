#pragma once

#include "levels/common/PieceSwap.h"
#include "levels/common/PortalEnding.h"
#include "levels/episode5/157/LevelBase157.h"

#include <cstdint>
#include <span>
#include <vector>

namespace tolvane {

class SaveBlock;

/// A shore with a tiki house, a boat, a cannon and a temple behind the falls. Three paddles set the house moving,
/// which bares the first boards for the hammer; beyond them a ramp held by logs leads down to three panels that drop
/// lights into their columns, and the last gives the boat's key. The boat crosses to the temple, where a board of
/// turning discs gives a valve, and the valve fills three gauges in the right order for a cannonball. Fired from the
/// shore, the ball blasts the temple's inner doors open, and a shaft leads down to the portal's room. There five
/// rotators clear a tile's track and open the falls onto three slab puzzles of numbered tiles and three doors of
/// nine buttons, whose keys release the counterweight that lifts the chest of the portal's key.
class Level157 : public LevelBase157 {
public:
    enum class Items { PortalKey, CannonBall, Hammer, Key0, Key1, Key2, Key3, Valve, SecretTile, PKTile };

    struct Quest {
        static constexpr QuestName SolvePuzzleI1{"SolvePuzzleI1"},
            GetHammer_BreakPlanks1_BreakRampLogs{"GetHammer-BreakPlanks1-BreakRampLogs"},
            SolvePuzzleA1{"SolvePuzzleA1"}, SolvePuzzleA2{"SolvePuzzleA2"},
            SolvePuzzleA3_GetKey0{"SolvePuzzleA3-GetKey0"},
            PlaceKey0_RideBoat_BreakPlanks2{"PlaceKey0-RideBoat-BreakPlanks2"},
            SolvePuzzleI2_GetValve{"SolvePuzzleI2-GetValve"},
            PlaceValve_SolvePuzzleI3_GetCannonBall{"PlaceValve-SolvePuzzleI3-GetCannonBall"},
            PlaceCannonBall_UseCannon{"PlaceCannonBall-UseCannon"}, BreakPlanks3_ClimbDown{"BreakPlanks3-ClimbDown"},
            SolvePuzzleI4{"SolvePuzzleI4"},
            SolvePuzzleB1_SolveKeyPuzzleB1_GetKey1{"SolvePuzzleB1-SolveKeyPuzzleB1-GetKey1"},
            SolvePuzzleB2_SolveKeyPuzzleB2_GetKey2{"SolvePuzzleB2-SolveKeyPuzzleB2-GetKey2"},
            SolvePuzzleB3_SolveKeyPuzzleB3_GetKey3{"SolvePuzzleB3-SolveKeyPuzzleB3-GetKey3"},
            PlaceKeys_RaiseChest_GetPortalKey{"PlaceKeys-RaiseChest-GetPortalKey"}, PlacePortalKey{"PlacePortalKey"};
    };
    static constexpr std::string_view quests[] = {Quest::SolvePuzzleI1,
                                                  Quest::GetHammer_BreakPlanks1_BreakRampLogs,
                                                  Quest::SolvePuzzleA1,
                                                  Quest::SolvePuzzleA2,
                                                  Quest::SolvePuzzleA3_GetKey0,
                                                  Quest::PlaceKey0_RideBoat_BreakPlanks2,
                                                  Quest::SolvePuzzleI2_GetValve,
                                                  Quest::PlaceValve_SolvePuzzleI3_GetCannonBall,
                                                  Quest::PlaceCannonBall_UseCannon,
                                                  Quest::BreakPlanks3_ClimbDown,
                                                  Quest::SolvePuzzleI4,
                                                  Quest::SolvePuzzleB1_SolveKeyPuzzleB1_GetKey1,
                                                  Quest::SolvePuzzleB2_SolveKeyPuzzleB2_GetKey2,
                                                  Quest::SolvePuzzleB3_SolveKeyPuzzleB3_GetKey3,
                                                  Quest::PlaceKeys_RaiseChest_GetPortalKey,
                                                  Quest::PlacePortalKey};

    static inline const ItemTable itemKinds{
        {Items::PortalKey, "PortalKey", {0, 0, 0, -28, -22, -144, 14}, PortalKeyPickup},
        {Items::CannonBall, "CannonBall", {0, 0, 0, -28, -22, -144, 14}, CannonballPickup},
        {Items::Hammer, "Hammer", {0.113f, -0.164f, -0.235f, 32, -205, -37, 8}, HammerPickup},
        {Items::Key0, "Key0", {0, 0, 0, -28, -22, -144, 11}, key0PickUp},
        {Items::Key1, "Key1", {0, 0, 0, -28, -22, -144, 11}, key1Pickup},
        {Items::Key2, "Key2", {0, 0, 0, -28, -22, -144, 11}, key2Pickup},
        {Items::Key3, "Key3", {0, 0, 0, -28, -22, -144, 11}, key3Pickup},
        {Items::Valve, "Valve", {0, 0, 0, -28, -22, -144, 13}, valvePickup},
        {Items::SecretTile, "SecretTile", {0, 0, 0, -48, -112, 23, 4}, SStile1},
        {Items::PKTile, "PKTile", {0, 0, 0, -28, -22, -144, 33.5f}, PortalKeyTilePickup},
    };

    /// The ways, in the order in which a tap tries them.
    static inline const Zooms zooms{
        {zoomTikkiHouse, camTikkiHouse},
        {zoomI1Door, camI1Door},
        {zoomHammer, camHammer},
        {zoomI1, camI1},
        {zoomRamp, camRamp},
        {zoomAcross, camAcross, {viaAcross0}},
        {zoomA1, camA1},
        {zoomA2, camA2},
        {zoomA3, camA3, {viaA3_0}},
        {zoomCannonCross, camCannonCross, {viaCannonCross0}},
        {zoomBoat, camBoat},
        {zoomCannon, camCannon},
        {zoomPlanks, camPlanks},
        {zoomIcross, camIcross},
        {zoomI2, camI2},
        {zoomI3, camI3},
        {zoomShaft, camShaft},
        {zoomPortalRoom, camPortalRoom, {viaPortalRoom0, viaPortalRoom1, viaPortalRoom2}},
        {zoomPortal, camPortal},
        {zoomI4crossR, camI4cross, {viaI4cross_1}},
        {zoomI4, camI4},
        {zoomBcross, camBcross},
        {zoomB1Door, camB1Door},
        {zoomB1, camB1},
        {zoomB2Door, camB2Door},
        {zoomB2, camB2},
        {zoomB3Door, camB3Door},
        {zoomB3, camB3},
        {zoomChestsCross, camChestsCross},
        {zoomChests, camChests},
        {zoomLeverage, camLeverage},
    };

    // The drop panels: cell k is column k % 4 and row k / 4, lights entering at row 0 and settling toward row 3.

    static constexpr int Columns = 4, Cells = 16;
    static constexpr int A1PuzzleCorrect[Cells] = {0, 0, 1, 0, 1, 0, 1, 0, 1, 1, 1, 0, 1, 1, 1, 1};
    static constexpr int A2PuzzleCorrect[Cells] = {1, 1, 0, 0, 1, 0, 1, 1, 0, 1, 1, 1, 1, 0, 0, 0};
    static constexpr int A3PuzzleCorrect[Cells] = {1, 0, 1, 1, 0, 1, 0, 1, 0, 0, 1, 0, 1, 1, 1, 0};
    /// The tiles of the two later panels that hold a falling light one row up; the rest only trade places with them.
    static constexpr int A2Stoppers[] = {3};
    static constexpr int A3Stoppers[] = {6, 9};

    // The temple's slab puzzles: for each tile the numbers of its cells, its range of places, and for each place the
    // columns that a tile lying there covers.

    static constexpr int B1PuzzleCorrect[] = {0, 4, 1};
    static constexpr int B2PuzzleCorrect[] = {2, 2, 4, 1};
    static constexpr int B3PuzzleCorrect[] = {1, 4, 4, 3, 3};
    static inline const std::vector<std::vector<int>> B1PuzzleValues{{1, 1}, {2, 0}, {0, 1}};
    static inline const std::vector<std::vector<int>> B2PuzzleValues{{0, 2}, {2, 1}, {0, 1}, {1, 2}};
    static inline const std::vector<std::vector<int>> B3PuzzleValues{{1, 2}, {2, 1, 1}, {1, 2, 2}, {1, 2}};
    static inline const std::vector<std::vector<int>> B1PuzzleMinMaxPos{{0, 1}, {2, 3}, {4, 5}};
    static inline const std::vector<std::vector<int>> B2PuzzleMinMaxPos{{0, 2}, {3, 5}, {6, 8}, {9, 11}};
    static inline const std::vector<std::vector<int>> B3PuzzleMinMaxPos{{0, 3}, {4, 6}, {7, 9}, {10, 13}};
    static inline const std::vector<std::vector<int>> B1PuzzleColumnIndex{{0, 1}, {1, 2}, {0, 1},
                                                                          {1, 2}, {0, 1}, {1, 2}};
    static inline const std::vector<std::vector<int>> B2PuzzleColumnIndex{
        {0, 1}, {1, 2}, {2, 3}, {0, 1}, {1, 2}, {2, 3}, {0, 1}, {1, 2}, {2, 3}, {0, 1}, {1, 2}, {2, 3}};
    static inline const std::vector<std::vector<int>> B3PuzzleColumnIndex{
        {0, 1},    {1, 2},    {2, 3},    {3, 4}, {0, 1, 2}, {1, 2, 3}, {2, 3, 4},
        {0, 1, 2}, {1, 2, 3}, {2, 3, 4}, {0, 1}, {1, 2},    {2, 3},    {3, 4}};
    /// The doors' nine buttons: 1 pressed in. The opposite pattern opens the door as well.
    static constexpr int B1PuzzleButtonsCorrect[] = {1, 1, 0, 1, 0, 1, 0, 0, 1};
    static constexpr int B2PuzzleButtonsCorrect[] = {1, 0, 1, 0, 0, 1, 0, 0, 1};
    static constexpr int B3PuzzleButtonsCorrect[] = {1, 0, 1, 0, 1, 0, 1, 1, 0};

    /// Where the turning discs' tiles start, a slot each.
    static constexpr int I2PuzzleStart[] = {6, 10, 3, 9, 0, 2};
    /// Where the five rotators that bar the tile's track start, in fifths of a turn.
    static constexpr float I4RotatorStart[] = {0.2f, 0.8f, 0.6f, 0.4f, 0.2f};

    static PortalEnding portalEnding();
    static void init();
    /// What play changes, as a new play starts: a restore then reads the save block into it.
    static void initState();
    /// What the story opens, shut as it starts, and how the parts light and turn.
    static void arrange();
    static void onTap();
    static void onDrag(InteractionEventType type);
    static void onUpdate();
    static void fields(SaveBlock& block);

    static inline Hotspots hotspots1, hotspots4, hotspots5;

    /// One exchange serves the two panels with stoppers; a tile rises out of its panel towards the player, who looks
    /// along the panel's depth.
    static inline PieceSwap swap{
        {.space = PieceSwap::Space::Local,
         .speed = 2,
         .lift = {.direction = Vec3::back, .axis = PieceSwap::LiftAxis::Local, .picked = 0.02f, .partner = 0.01f}}};
    /// The cell that each tile of the two later panels stands on.
    static inline std::vector<int> A2PuzzleCurrent, A3PuzzleCurrent;

    // The temple's machines: the paddles behind the first door, the turning discs and the valve's gauges, the
    // rotators by the portal, the slab puzzles and the button doors, the key board and the counterweight.

    static inline int I1PuzzlePhase0 = 0, I1PuzzlePhase1 = 0, I1PuzzlePhase2 = 0;
    static inline std::vector<int> I2PuzzleCurrent;
    static inline float I3ResetTime = 0;
    static inline std::vector<int> B1PuzzleCurrentPos, B2PuzzleCurrentPos, B3PuzzleCurrentPos;
    static inline std::vector<int> B1PuzzleCurrentRot, B2PuzzleCurrentRot, B3PuzzleCurrentRot;

    /// How often each paddle must be flipped, out and back counting one each, before its lamp lights.
    static constexpr int I1PaddleFlips[] = {3, 1, 5};
    /// A disc's four stops, a quarter turn each.
    static constexpr int I2Stops = 4;
    /// At each stop of its disc, the slot that faces a junction: of disc 1 the one toward disc 0, of disc 2 the one
    /// toward disc 0, and of disc 0 the ones toward disc 1 and toward disc 2. Slot s lies on disc s / 4.
    struct FacingSlots {
        int s1, s2, b, a;
    };
    static constexpr FacingSlots I2FacingSlots[I2Stops] = {{7, 8, 1, 2}, {4, 9, 2, 3}, {5, 10, 3, 0}, {6, 11, 0, 1}};
    /// A whole turn of the valve the filling way, clockwise, fills the lit gauge by this much.
    static constexpr float I3FillPerTurn = -0.4f;
    /// The gauges run dry for this long after one was last seen filled out of turn.
    static constexpr float I3DrainTime = 1;
    /// How far along its track the tile gets while this rotator is off its zero.
    static constexpr float I4BlockedAt(int rotator) { return float(4 - rotator) / 5 - 0.1f; }

    /// The stop that a disc stands at, or is settling to, of its four.
    static int I2StopOf(const Element* disc);
    /// The tile lying in a slot, or -1.
    static int I2TileIn(int slot);
    /// Tiles 0 and 1 on disc 0, 2 and 3 on disc 1, 4 and 5 on disc 2.
    static bool I2Solved();
    /// The lit channel of the valve's gauges, or -1 while the light moves.
    static int I3FedChannel();
    static float I4TrackLimit();

    /// One slab of numbered tiles with its controls and tables.
    struct TileSums {
        const ElementList &tiles, &positions;
        Element *const &slab, *const &hintSlab, *const &left, *const &right, *const &rotate;
        std::vector<int>&position, &rotation;
        std::span<const int> correct;
        const std::vector<std::vector<int>>&values, &minMaxPos, &columnIndex;

        std::vector<int> columnSums() const;
        bool solved() const;
        /// The tile that stands raised, or -1.
        int selectedTile() const;
    };
    static const TileSums tileSums[3];
    /// A door of nine buttons and the key that it holds.
    struct KeyDoor {
        const ElementList& buttons;
        std::span<const int> pattern;
        Element *const &door, *const &key, *const &zoom;

        bool opens() const;
    };
    static const KeyDoor keyDoors[3];

    /// `initState` and `arrange` give the machines their start (their arrays, lamps, axes, sounds and what is not
    /// yet usable); this then sets whatever more they keep, last of `initState`, so that a restore resets it too.
    static void initTemple();
    /// The saved state of the machines, from the paddles' phases to the slab tiles' turns, in the order of the save.
    static void templeFields(SaveBlock& block);

    static void dragI1(InteractionEventType type);
    static void dragI2(InteractionEventType type);
    /// Turns the valve on its seat; returns the turn of this event, which the page's door behind the falls answers.
    static float dragValve(InteractionEventType type);
    static void dragI4(InteractionEventType type);
    static void dragCounterweight(InteractionEventType type);

    static void updateI1();
    static void updateI2();
    static void updateI3();
    static void updateI4();
    static void updateCounterweight();
    static void updateBPuzzles();
    static void updateKeyPanels();

    /// True when the tap took the portal's key, or the cannonball.
    static bool takePortalKey();
    static bool takeCannonball();
    static void takeValve();
    static void takeKeys();
    static void placeValve();
    static void placeKeys();
    static void tapI2Button();
    static void tapI3Button();
    static void tapBPuzzles();
    static void tapKeyPanels();

    /// The byte of the player's save that remembers this place's secret tile.
    static std::uint8_t& secretTileByte();

    /// How long the secret tile shows in the hand before it goes to the tile board's keeping.
    static constexpr float SecretTileShownFor = 0.5f;

private:
    static void initSounds();

    static void solveI1();
    static void releaseCannonball();
    static void tapTileSums(const TileSums& board);
    static void updateTileSums(const TileSums& board);

    static void dragCannonLever(InteractionEventType type);
    static void note3OnValveTurn(float turned);

    static void updateDropPanels();
    static void updateBoat();
    static void updateCannon();
    static void updateClimbDown();
    static void updateSecretTile();

    static void takeItems();
    static void useItems();
    static void useHammer();
    static void breakSecretChest();
    static void loadCannon();
    static void placeKey0();
    static void tapDropPanels();
    static void tapBoat();
    static void tapNote2();
    static void takeSecretTile();
};

} // namespace tolvane
