#pragma once

#include "levels/common/PieceSwap.h"
#include "levels/common/PortalEnding.h"
#include "levels/episode4/117/LevelBase117.h"

#include <array>
#include <span>

namespace tolvane {

class SaveBlock;

/// A tower on the lake, reached by boat. The boat's panel of ten tiles on a two-faced flip panel sends the boat to the
/// dock once its marked tiles stand in order; a cabin inside the tower rides to the floor that the gears on its panel
/// choose: the basement with two boards of glyph prisms (the second gives a key), the first floor with two memory
/// panels (the second gives a gear), the second floor with a third that the key unlocks (it gives the last gear), and
/// the top, open to the sky, where the portal's key lies. The portal rides with the cabin.
class Level117 : public LevelBase117 {
public:
    enum class Items { GearOne, GearTwo, GearThree, Key, PortalKey };

    struct Quest {
        static constexpr QuestName SolveBoatPuzzle{"SolveBoatPuzzle"}, GetGearOne{"GetGearOne"},
            DescendElevatorBasement{"DescendElevatorBasement"}, SolveBasementPuzzleOne{"SolveBasementPuzzleOne"},
            SolveBasementPuzzleTwo_GetKey{"SolveBasementPuzzleTwo-GetKey"},
            AscendElevatorFloor1{"AscendElevatorFloor1"}, SolveMemoryPuzzleOne{"SolveMemoryPuzzleOne"},
            SolveMemoryPuzzleTwo_GetGearTwo{"SolveMemoryPuzzleTwo-GetGearTwo"},
            AscendElevatorFloor2_PlaceKey{"AscendElevatorFloor2-PlaceKey"},
            SolveMemoryPuzzleThree_GetGearThree{"SolveMemoryPuzzleThree-GetGearThree"},
            AscendElevatorFloor3{"AscendElevatorFloor3"}, GetPortalKey_PlacePortalKey{"GetPortalKey-PlacePortalKey"};
    };
    static constexpr std::string_view quests[] = {Quest::SolveBoatPuzzle,
                                                  Quest::GetGearOne,
                                                  Quest::DescendElevatorBasement,
                                                  Quest::SolveBasementPuzzleOne,
                                                  Quest::SolveBasementPuzzleTwo_GetKey,
                                                  Quest::AscendElevatorFloor1,
                                                  Quest::SolveMemoryPuzzleOne,
                                                  Quest::SolveMemoryPuzzleTwo_GetGearTwo,
                                                  Quest::AscendElevatorFloor2_PlaceKey,
                                                  Quest::SolveMemoryPuzzleThree_GetGearThree,
                                                  Quest::AscendElevatorFloor3,
                                                  Quest::GetPortalKey_PlacePortalKey};

    static inline const ItemTable itemKinds{
        {Items::GearOne, "GearOne", {0, 0, 0, -145, -200, -63, 17}, GearPickUp_1},
        {Items::GearTwo, "GearTwo", {0, 0, 0, -145, -200, -63, 17}, GearPickUp_2},
        {Items::GearThree, "GearThree", {0, 0, 0, -145, -200, -63, 17}, GearPickUp_3},
        {Items::Key, "Key", {0, 0, 0, -15, -13, -141, 15}, keyPickUp},
        {Items::PortalKey, "PortalKey", {0, 0, 0, -30, 39, -71, 7.5f}, portalKeyPickUp},
    };

    /// The ways. Those seen from the cabin lead out only on their own floor: see `floorOf`.
    static inline const Zooms zooms{
        {BoatZoom, camBoat, {camViaPath2, camViaPath3, camViaPath4}, 2},
        {BoatEnter, camInBoat, {}, 2},
        {DockZoom, camDock, {}, 2},
        {StairsZoom, camEntrance, {camViaStairs1, camViaStairs2}, 2},
        {GroundFloorZoom, camGroundFloor, {}, 2},
        {GearZoom, camGearPanel, {}, 2},
        {Basement1, camB_Puzzle1, {}, 2},
        {Basement2, camB_Puzzle2, {}, 2},
        {MemoryR, camMemoryR, {}, 2},
        {MemoryL, camMemoryL, {}, 2},
        {MemoryTop, camMemoryTop, {}, 2},
        {PortalKeyZoom, camPortalKey, {}, 2},
        {Note3Zoom, camNote3, {}, 1},
    };

    /// The cabin's floors, as the target values of the gear train.
    struct Floor {
        static constexpr float Basement = 0, Ground = 0.25f, First = 0.5f, Second = 0.75f, Top = 1;
    };
    /// The cabin's value at a floor.
    static constexpr float cabinValueAt(float floor) { return floor * 100 / 101; }

    /// A way out of the cabin, and the floor on which its door stands. The cabin is one view on every floor, so each
    /// of these ways is followed only while the cabin stands on its floor.
    struct FloorWay {
        Element*& target;
        float floor;
    };
    static inline const FloorWay floorWays[] = {
        {Basement1, Floor::Basement}, {Basement2, Floor::Basement}, {MemoryR, Floor::First}, {MemoryL, Floor::First},
        {MemoryTop, Floor::Second},   {PortalKeyZoom, Floor::Top},  {Note3Zoom, Floor::Top},
    };

    static constexpr std::array<int, 4> basementFirstPuzzleCorrect{0, 1, 3, 2};
    static constexpr std::array<int, 9> basementSecondPuzzleCorrect{1, 7, 5, 0, 6, 4, 2, 3, 8};
    static constexpr std::array<int, 5> memoryFirstPuzzleCorrect{1, 2, 3, 0, 2};
    static constexpr std::array<int, 5> memorySecondPuzzleCorrect{1, 3, 8, 8, 2};
    static constexpr std::array<int, 4> memoryThirdPuzzleCorrect{3, 2, 1, 1};
    static constexpr std::array<int, 5> memoryFirstPuzzleHint{1, 2, 3, 0, 2};
    static constexpr std::array<int, 5> memorySecondPuzzleHint{1, 3, 8, 8, 2};
    static constexpr std::array<int, 4> memoryThirdPuzzleHint{1, 3, 0, 0};
    /// The top panel's buttons do not stand in the order of its tiles: button n carries the mark of tile
    /// `memoryTopButtonMarks`[n], so the tiles lit 1, 3, 0, 0 are answered on the buttons 3, 2, 1, 1. The scene draws
    /// the marks from this table; the other two panels' buttons carry their tiles' marks in the tiles' order.
    static constexpr std::array<int, 4> memoryTopButtonMarks{2, 0, 3, 1};
    static constexpr std::array<int, 10> squarePuzzleCorrect{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    static constexpr std::array<int, 10> squarePuzzleCorrectAlt{9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
    /// 1 for a marked tile; the two blank ones may stand anywhere.
    static constexpr std::array<int, 10> squarePuzzleValues{1, 1, 1, 1, 0, 0, 1, 1, 1, 1};
    static constexpr std::array<int, 10> squarePuzzleStart{2, 0, 1, 7, 4, 5, 9, 3, 8, 6};
    /// The slots on the fixed panel; 0 to 3 lie on the flip panel's front, 6 to 9 on its back.
    static constexpr int FixedSlotA = 4, FixedSlotB = 5;

    static void init();
    static void processEvent(InteractionEventType type);
    static void fields(SaveBlock& block);
    /// Sets the chain of placed gears turning at once, each with the gear that drives it.
    static void RefreshGears();

    /// Everything of the start that play changes, once the scene is bound: the fields and the elements.
    static void initState();
    static void arrange();

    static inline Hotspots hotspots1, hotspots4;

    // The boat's panel.
    static inline bool setupPuzzleParents = true;
    static inline Quat boatFlipRotationAtStart, boatFlipStartRotation, boatFlipFinalRotation;
    static inline float boatFlipTime = 0;
    /// The slot that each tile stands on.
    static inline std::array<int, 10> squarePuzzleCurrent = squarePuzzleStart;
    /// The selected tile, its partner, both ends of the exchange, its clock and the view of the selection: the six
    /// fields of the shared swap. Tiles are lifted up and towards the viewer, who looks at the boat's panel against the
    /// world's z, the one twice as far as the other, so that they pass clear of each other's depth.
    static inline PieceSwap swap{{.space = PieceSwap::Space::World,
                                  .speed = 2,
                                  .lift = {.direction = {0, 0.5f, 1}, .picked = 2.4f, .partner = 1.2f}}};

    // The basement's prisms: the glyph state of each, and whether a reset runs.
    static inline std::array<int, 4> basementPuzzleOneCurrent{-1, -1, -1, -1};
    static inline std::array<int, 9> basementPuzzleTwoCurrent{-1, -1, -1, -1, -1, -1, -1, -1, -1};
    static inline bool basementPuzzleReset1 = false, basementPuzzleReset2 = false;
    /// The glyph pieces of each prism, first glyphs and second glyphs: the bindings' own lists, which play never
    /// changes.
    static inline std::array<ElementList, 4> prismAFull, prismAHole;
    static inline std::array<ElementList, 9> prismBFull, prismBHole;

    // The memory panels: the next step expected (-1 while the panel takes none), and the playback of each lever.
    static inline int memoryPuzzleOneCurrent = 0, memoryPuzzleTwoCurrent = -1, memoryPuzzleThreeCurrent = -1;
    static inline int memoryPuzzleOneCurrentPhase = 0, memoryPuzzleTwoCurrentPhase = 0,
                      memoryPuzzleThreeCurrentPhase = 0;
    static inline int memoryPuzzleOneCurrentTile = 0, memoryPuzzleTwoCurrentTile = 0, memoryPuzzleThreeCurrentTile = 0;
    static inline float memoryPuzzleOneTileTime = 0, memoryPuzzleTwoTileTime = 0, memoryPuzzleThreeTileTime = 0;

    // The cabin.
    static inline float elevatorCurrent = Floor::Ground, elevatorDelay = 0, elevatorGearZoomDelay = 0;
    /// The gear on each place, base, first, second and top: 0 none, else the gear's number.
    static inline std::array<int, 4> gearPlacedCurrent{};
    static inline bool moveElevator = false;

    // The note buttons.
    static inline int noteCountL = 0, noteCountR = 0;
    static inline bool noteCountFlagL = false, noteCountFlagR = false;

    static inline PortalEnding ending;

    /// Whether the cabin stands still at this floor, with that floor as its target.
    static bool cabinStandsAt(float floor);
    /// Whether the tiles stand in one of the two accepted orders.
    static bool boatTilesSolved();
    /// The floor that the placed gears send the cabin to.
    static float gearTrainFloor();

    /// One memory panel: its elements and tables, and its fields.
    struct Memory {
        ElementList& tiles;
        ElementList& doors;
        ElementList& buttons;
        Element*& lever;
        std::span<const int> hint, correct;
        int& current;
        int& phase;
        int& tile;
        float& time;
    };
    static inline const Memory memories[] = {
        {MemoryTileR_List, MemoryDoorR_List, MemoryButtonR_List, MemoryLeverR, memoryFirstPuzzleHint,
         memoryFirstPuzzleCorrect, memoryPuzzleOneCurrent, memoryPuzzleOneCurrentPhase, memoryPuzzleOneCurrentTile,
         memoryPuzzleOneTileTime},
        {MemoryTileL_List, MemoryDoorL_List, MemoryButtonL_List, MemoryLeverL, memorySecondPuzzleHint,
         memorySecondPuzzleCorrect, memoryPuzzleTwoCurrent, memoryPuzzleTwoCurrentPhase, memoryPuzzleTwoCurrentTile,
         memoryPuzzleTwoTileTime},
        {MemoryTileTop_List, MemoryDoorTop_List, MemoryButtonTop_List, MemoryLever3, memoryThirdPuzzleHint,
         memoryThirdPuzzleCorrect, memoryPuzzleThreeCurrent, memoryPuzzleThreeCurrentPhase,
         memoryPuzzleThreeCurrentTile, memoryPuzzleThreeTileTime},
    };
    enum MemoryPanel { PanelR, PanelL, PanelTop };

    /// One board of glyph prisms.
    struct Glyphs {
        ElementList& prisms;
        ElementList& slots;
        std::span<ElementList> full, hole;
        std::span<int> state;
        std::span<const int> correct;
        Element*& reset;
        std::vector<std::reference_wrapper<Element*>> selectors;
        bool& resetting;
        Element*& solvedBy;
    };
    /// Made of the place's own fields alone, so made once.
    static const Glyphs& glyphsA();
    static const Glyphs& glyphsB();
    /// The state that a selector's glyph gives a prism in this state, or the same state where it takes none.
    static int glyphAfter(bool boardB, int state, int selector);

private:
    static void initSounds();
    static void onTap();
    static void onDrag(InteractionEventType type);
    static void onUpdate();

    // The boat.
    static void dragBoatLevers(InteractionEventType type);
    static void parentTilesBySlot();
    static void departWithTheBoat();
    static void pullTheFlipLever();
    static void flipThePanel();
    static void checkBoatTiles();
    static void tapBoatTiles();
    static void setParentOf(Element* tile, int slot);

    // The cabin.
    static void followWays();
    static void takeItems();
    static void placeGears();
    static void moveTheCabin();
    static void giveZoomsBack();
    static void settleElevatorLever();
    static void closeFloorQuests();
    static void lockTheGroundFloor();
    static float turnTheGears();
    static void startTheCabin(float floor);
    static void setCabinZoomsUsable(bool usable);
    static void shakeLeavesNote();
    static void tapNoteButtons();

    // The prisms.
    static void tapGlyphs(const Glyphs& board, bool boardB);
    static void updateGlyphs(const Glyphs& board, bool boardB);

    // The memory panels.
    static void placeKey();
    static void tapMemoryButtons(const Memory& panel, int which);
    static void playMemory(const Memory& panel);
    static void settleMemoryLever(const Memory& panel);
};

} // namespace tolvane
