/*
 * Keeps the whole state of the level in static members and describes its like parts as table rows:
 * planetoids, symbol grids and turntables. A row owns no state; it refers to the static variables
 * and element lists, so one set of methods serves all three parts of a kind. A tap changes only
 * numbers such as a cell, a place, a face or an orientation. The update methods then move the
 * scene towards those numbers, compare them with the solutions and open what is won. Since
 * everything is static, there is one such state in the program.
 */
#pragma once

#include "levels/common/PortalEnding.h"
#include "levels/episode6/179/LevelBase179.h"

namespace tolvane {

class SaveBlock;

/// Three planetoids that a pedestal lifts and turns face by face. A carries the symbol puzzles, B the turntables, and
/// P the sockets, the handle lock and the portal.
class Level179 : public LevelBase179 {
public:
    enum class Items { PortalKey, Battery0, Battery1, Battery2, AUnlock, BUnlock, Handle0, Handle1 };

    struct Quest {
        static constexpr QuestName GetBattery0{"GetBattery0"}, RotateSphereToA1{"RotateSphereToA1"},
            SolvePuzzleA1_GetSquare{"SolvePuzzleA1-GetSquare"}, RotateSphereToA2{"RotateSphereToA2"},
            PlaceSquare_SolvePuzzleA2{"PlaceSquare-SolvePuzzleA2"},
            SolvePuzzleA3_GetBattery1{"SolvePuzzleA3-GetBattery1"}, RotateSphere_GetHandle1{"RotateSphere-GetHandle1"},
            RotateSphereToB1{"RotateSphereToB1"}, SolvePuzzleB1_GetCircle{"SolvePuzzleB1-GetCircle"},
            RotateSphereToB2{"RotateSphereToB2"}, PlaceCircle_SolvePuzzleB2{"PlaceCircle-SolvePuzzleB2"},
            SolvePuzzleB3_GetBattery2{"SolvePuzzleB3-GetBattery2"}, RotateSphere_GetHandle0{"RotateSphere-GetHandle0"},
            RotateSphere_PlaceBatteries{"RotateSphere-PlaceBatteries"},
            RotateSphere_PlaceHandles{"RotateSphere-PlaceHandles"},
            SolvePuzzleI1_GetPortalKey{"SolvePuzzleI1-GetPortalKey"}, PlacePortalKey{"PlacePortalKey"};
    };
    // Holds each constant of Quest once, in the order of declaration. Nothing ties the two
    // together, so a new quest has to be entered in both.
    static constexpr std::string_view quests[] = {Quest::GetBattery0,
                                                  Quest::RotateSphereToA1,
                                                  Quest::SolvePuzzleA1_GetSquare,
                                                  Quest::RotateSphereToA2,
                                                  Quest::PlaceSquare_SolvePuzzleA2,
                                                  Quest::SolvePuzzleA3_GetBattery1,
                                                  Quest::RotateSphere_GetHandle1,
                                                  Quest::RotateSphereToB1,
                                                  Quest::SolvePuzzleB1_GetCircle,
                                                  Quest::RotateSphereToB2,
                                                  Quest::PlaceCircle_SolvePuzzleB2,
                                                  Quest::SolvePuzzleB3_GetBattery2,
                                                  Quest::RotateSphere_GetHandle0,
                                                  Quest::RotateSphere_PlaceBatteries,
                                                  Quest::RotateSphere_PlaceHandles,
                                                  Quest::SolvePuzzleI1_GetPortalKey,
                                                  Quest::PlacePortalKey};
    static inline const ItemTransformOffset batteryPose{0, 0, 0, 30, 20, -144, 12};

    // The planetoids

    /// The pedestal's buttons: three selectors, then the ways in which the near side of a planetoid rolls.
    enum PedestalButton { SelectA, SelectP, SelectB, RollUp, RollRight, RollLeft, RollDown };
    // Runs from Idle to Turning to Settling and back to Idle. A new turn is accepted only in Idle,
    // so face and target don't change in the middle of a movement.
    enum class Phase { Idle, Turning, Settling };
    static constexpr int FaceCount = 6;
    /// Local to a control, whose z points up and whose y points at the pedestal.
    static constexpr Vec3 planetFaceAngles[FaceCount] = {{0, 0, 0},   {0, 0, 90}, {0, 0, 180},
                                                         {0, 0, 270}, {90, 0, 0}, {-90, 0, 0}};

    // The element members are references to the static pointers, not copies of them. The table can
    // therefore be built before the scene's elements are registered, and still sees the pointers
    // once they are set.
    struct Planetoid {
        Element *const &control, *const &planet;
        int& face;
        Phase& phase;
        Vec3& target;
    };
    /// By selector.
    static const Planetoid planetoids[3];

    // The symbol puzzles

    enum SymbolButton { MoveLeft, MoveUp, MoveRight, MoveDown, Reset };
    // Blank is -1 so that the step (symbol + 1) % SymbolCount leads from a blank cell to Triangle,
    // and from Pentagon, (2 + 1) % 3 = 0, to Triangle again. Only a reset brings Blank back.
    enum Symbol { Blank = -1, Triangle, Square, Pentagon, SymbolCount };
    static constexpr int A1Solution[] = {0, 1, 0, 2};
    static constexpr int A2Solution[] = {1, 0, 2, 1, 1, 0};
    // Read row by row with a width of 3: square, square, triangle; triangle, pentagon, pentagon;
    // triangle, square, square.
    static constexpr int A3Solution[] = {1, 1, 0, 0, 2, 2, 0, 1, 1};

    /// A marker walks a grid, and each cell that it enters shows the next symbol.
    struct SymbolPuzzle {
        int width;
        std::span<const int> solution;
        int& cell;
        std::span<int> symbols;
        Element* const& marker;
        // These lists are references because initLevel fills them after the table is made. The
        // symbol lists need an entry per cell, and positions one more, at the index parking().
        const ElementList &buttons, &positions, &triangles, &squares, &pentagons;

        /// Beside the first cell.
        int parking() const { return int(symbols.size()); }
        // Can be const although it changes the puzzle, because cell and symbols lead to variables
        // outside the row.
        void reset() const;
        void tap() const;
        int cellAfter(SymbolButton button) const;
        void display() const;
        bool isSolved() const;
    };
    static const SymbolPuzzle symbolPuzzles[3];

    // The turntables

    enum TurntableButton { TurnRow, TurnTable };
    static constexpr int Quarters = 4;
    static constexpr float QuarterTurn = -90;
    static constexpr int NoEntry = -1;
    // Quarter turns by tile, counted against the board and not against the table: a turn of the
    // table is added to the tiles that lie on it.
    static constexpr int B1SolutionRot[] = {0, 0}, B2SolutionRot[] = {1, 0, 2}, B3SolutionRot[] = {2, 1, 3, 2};
    /// The slot of each tile, for each orientation of the table: always the same picture.
    static constexpr int B1SolutionSlots[Quarters][Quarters] = {{1, 0}, {-1, -1}, {0, 1}, {-1, -1}};
    // Each quarter of the table takes a tile to the slot before, modulo 4: tile 0 is due in slot
    // 1, then 0, 3 and 2. The three tiles leave the fourth column at zero, and it isn't read.
    static constexpr int B2SolutionSlots[Quarters][Quarters] = {{1, 0, 3}, {0, 3, 2}, {3, 2, 1}, {2, 1, 0}};
    static constexpr int B3SolutionSlots[Quarters][Quarters] = {{3, 2, 1, 0}, {2, 1, 0, 3}, {1, 0, 3, 2}, {0, 3, 2, 1}};

    /// Tiles go from a row onto a table that turns. Places count through the row, and on through the table's slots.
    struct Turntable {
        std::array<int, Quarters> entries; ///< The place that faces the row, for each orientation.
        std::span<const int> solutionTurns;
        const int (&solutionSlots)[Quarters][Quarters];
        // Both are indexed by tile. With the three tiles of B2, places 0 to 2 are the row and 3 to
        // 6 are slots 0 to 3.
        std::span<int> places, turns;
        int& orientation;
        Element* const& rotator;
        const ElementList &buttons, &tiles, &row, &slots;

        int tileCount() const { return int(places.size()); }
        bool isFree(int place) const;
        void reset() const;
        void tap() const;
        void turn(TurntableButton button) const;
        // Returns the place unchanged when the tile can't move, so the caller can store the result
        // without a check.
        int placeAfterTap(int place) const;
        void display() const;
        // The -1 rows of B1 can't match: -1 + 2 asks for place 1 for both tiles, and two tiles
        // don't share a place.
        bool isSolved() const;
    };
    static const Turntable turntables[3];

    // The handle lock

    static constexpr int LockSteps = 6;
    static constexpr int I1Handle0Steps[LockSteps] = {1, 0, 0, 1, 1, 0};
    // Paired with I1Handle0Steps by index: (1,1), (0,1), (0,2), (1,2), (1,0), (0,0). From one step
    // to the next only one handle changes.
    static constexpr int I1Handle1Steps[LockSteps] = {1, 1, 2, 2, 0, 0};
    /// A full turn is the same angle as none.
    static constexpr int I1Handle1AltSteps[LockSteps] = {1, 1, 2, 2, 4, 4};
    // The step that is awaited, from 0 to LockSteps; LockSteps means that the lock is open and is
    // no valid index.
    static inline int I1Current;

    /// What one counter-clockwise circle adds to the flower, and the value beyond which it opens by itself.
    static constexpr float FlowerPerTurn = 0.2f, FlowerLetsGo = 0.8f;

    static inline const ItemTable itemKinds{
        {Items::PortalKey, "PortalKey", keyPose(), PortalKeyPickup},
        {Items::Battery0, "Battery0", batteryPose, Battery0Pickup},
        {Items::Battery1, "Battery1", batteryPose, Battery1Pickup},
        {Items::Battery2, "Battery2", batteryPose, Battery2Pickup},
        {Items::AUnlock, "AUnlock", keyPose(), AUnlockPickup},
        {Items::BUnlock, "BUnlock", keyPose(), BUnlockPickup},
        {Items::Handle0, "Handle0", keyPose(23), Handle0Pickup},
        {Items::Handle1, "Handle1", keyPose(23), Handle1Pickup},
    };
    static inline const Zooms zooms{
        {zoomI0Cross, camI0Cross},
        {zoomI0, camI0},
        {zoomI0Battery, camI0Battery},
        {zoomA1, camA1},
        {zoomA2, camA2},
        {zoomNote2, camNote2},
        {zoomA3, camA3},
        {zoomA3Mid, camA3Mid},
        {zoomAPickup, camAPickup},
        {zoomB1, camB1},
        {zoomB2, camB2},
        {zoomB3, camB3},
        {zoomB3Mid, camB3Mid},
        {zoomBPickup, camBPickup},
        {zoomPortal, camPortal},
        {zoomI1, camI1},
        {zoomPBat0, camPBat0},
        {zoomPBat1, camPBat1},
        {zoomPBat2, camPBat2},
        {zoomPortalEntrance, camPortalEntrance},
    };

    static void init();
    static void onTap();
    static void onDrag(InteractionEventType type);
    static void onUpdate();
    static void fields(SaveBlock& block);

private:
    static void initPortal();
    static void initSounds();
    static void initWays();
    static void initPlanetoids();
    static void initLock();

    static void takePickups();
    static void unlockDoors();
    static void updateFlower();

    static void tapPedestal();
    static void lift(int selector);
    static void startTurn(int direction);
    static void advanceTurn(const Planetoid& planetoid);
    static void offerPlaces();
    static void closeArrivalQuests();
    static void updatePlanetoids();

    static void updateSymbolPuzzles();
    static void updateTurntables();

    static void placeBattery();
    static void placeHandle();
    static bool handlesShow(int step);
    static void followLockSteps();
    static void updateLock();

    static inline PortalEnding portal;
    // Despite the numbers, hotspots1 holds the stops of Handle0Placed and hotspots4 those of
    // Handle1Placed.
    static inline Hotspots hotspots1, hotspots4;
    // When the latest phase of a turn began; all three planetoids share it.
    static inline float lastPlanetRotateTime;
    static inline int APlanetCurrentRot, BPlanetCurrentRot, PPlanetCurrentRot;
    static inline Phase APlanetRotPhase, BPlanetRotPhase, PPlanetRotPhase;
    static inline Vec3 APlanetTargetRot, BPlanetTargetRot, PPlanetTargetRot;
    static inline int A1Current, A2Current, A3Current;
    // The lengths set the number of cells, and with it parking(): 4, 6 and 9.
    static inline int A1CurrentSymbol[4], A2CurrentSymbol[6], A3CurrentSymbol[9];
    static inline int B1Current[2], B2Current[3], B3Current[4];
    static inline int B1CurrentRot[2], B2CurrentRot[3], B3CurrentRot[4];
    static inline int B1CurrentRotatorRot, B2CurrentRotatorRot, B3CurrentRotatorRot;
};

} // namespace tolvane
