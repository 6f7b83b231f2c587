#pragma once

#include "levels/common/PieceSwap.h"
#include "levels/common/PortalEnding.h"
#include "levels/episode5/148/LevelBase148.h"

#include <array>
#include <span>

namespace tolvane {

class SaveBlock;

/// A harbour of the lagoon, crossed by a boat that sails one way between its docks. The paddle from the cave sets the
/// boat going; at the houses' dock three doors open on their sliding tiles, the first giving a fishing rod and the
/// third a spinner that raises the drawbridge, which lets the boat on. The rod, set on its stand, catches three parts
/// of a fish and the third page; the fish on the fourth house's door open the way to a crane whose stack of four cubes,
/// set in order, frees the portal's key. Four coins laid on four poles at the last dock bring the portal's island in.
class Level148 : public LevelBase148 {
public:
    enum class Items { PortalKey, BoatPaddle, Fish0, Fish1, Fish2, Rod, Coin };

    struct Quest {
        static constexpr QuestName GetBoatPaddle_PlaceBoatPaddle{"GetBoatPaddle-PlaceBoatPaddle"},
            SailToDock2{"SailToDock2"}, SolveHousePuzzle1_GetFishingRod{"SolveHousePuzzle1-GetFishingRod"},
            SolveHousePuzzle2{"SolveHousePuzzle2"}, SolveHousePuzzle3_RaiseBridge{"SolveHousePuzzle3-RaiseBridge"},
            SailToDock1_PlaceFishingRod{"SailToDock1-PlaceFishingRod"}, GetAllFishParts{"GetAllFishParts"},
            SailToDock3_PlaceFishParts{"SailToDock3-PlaceFishParts"},
            SolveBoxesPuzzle_GetPortalKey{"SolveBoxesPuzzle-GetPortalKey"},
            SailToDock4_SolvePortalPuzzle{"SailToDock4-SolvePortalPuzzle"}, PlacePortalKey{"PlacePortalKey"};
    };
    static constexpr std::string_view quests[] = {Quest::GetBoatPaddle_PlaceBoatPaddle,
                                                  Quest::SailToDock2,
                                                  Quest::SolveHousePuzzle1_GetFishingRod,
                                                  Quest::SolveHousePuzzle2,
                                                  Quest::SolveHousePuzzle3_RaiseBridge,
                                                  Quest::SailToDock1_PlaceFishingRod,
                                                  Quest::GetAllFishParts,
                                                  Quest::SailToDock3_PlaceFishParts,
                                                  Quest::SolveBoxesPuzzle_GetPortalKey,
                                                  Quest::SailToDock4_SolvePortalPuzzle,
                                                  Quest::PlacePortalKey};

    /// Where along its one path the boat lies at each dock. The fifth is never a stop: the boat sails past it.
    static constexpr float boatDockCurrents[] = {0, 0.2f, 0.4f, 0.6f, 0.8f, 1};
    static constexpr int LastDock = 5;
    /// The docks by their numbers above: the boat's own, the island's, the houses', the crane's and the portal's.
    static constexpr int BoatDock = 0, IslandDock = 1, HousesDock = 2, CraneDock = 3, PortalDock = 5;

    /// A coin wanted (1) or not (0) on each slot of the poles; pole p carries slots 4p to 4p + 3.
    static constexpr int portalPuzzleCorrect[] = {0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0};
    static constexpr int SlotsPerPole = 4;

    /// The house doors' panels. A cell counts along the rows from the first; entry c of a `...Correct` table is 1
    /// where cell c must be lit. Entry t of a `...Values` table is the kind of tile t: 0 plain, 1 a marker that lights
    /// the cell one row further from where it arrives, 2 one that lights the cell one row back.
    static constexpr int houseDoorPuzzleCorrect1[] = {0, 0, 0, 1, 1, 1, 1, 0, 0};
    static constexpr int houseDoorPuzzleCorrect2[] = {0, 0, 0, 1, 1, 1, 1, 1, 1};
    static constexpr int houseDoorPuzzleCorrect3[] = {1, 1, 1, 1, 0, 0, 0, 0, 0, 1, 1, 0, 1, 1, 1, 1};
    static constexpr int houseDoorPuzzleValues1[] = {0, 0, 0, 0, 0, 0, 1, 0, 0};
    static constexpr int houseDoorPuzzleValues2[] = {0, 0, 0, 0, 0, 0, 1, 0, 0};
    static constexpr int houseDoorPuzzleValues3[] = {0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0};
    static constexpr int Plain = 0, LightsNextRow = 1, LightsRowBefore = 2;

    /// A finished crane stack in each column: cube numbers from the bottom slot up, -1 where a slot stays empty. Column
    /// c holds slots 4c (the bottom) to 4c + 3.
    static constexpr int boxesPuzzleCorrect1[] = {0, 2, 3, 1, -1, -1, -1, -1, -1, -1, -1, -1};
    static constexpr int boxesPuzzleCorrect2[] = {-1, -1, -1, -1, 0, 2, 3, 1, -1, -1, -1, -1};
    static constexpr int boxesPuzzleCorrect3[] = {-1, -1, -1, -1, -1, -1, -1, -1, 0, 2, 3, 1};
    static constexpr int CubeCount = 4, LevelsPerColumn = 4, NoCube = -1;
    /// How far the grabber goes down for the slot of each level of a column, from the bottom.
    static constexpr float grabberDepths[] = {1, 0.6666f, 0.3333f, 0};

    /// The rod's aim (x, y) that catches each fish, in pairs, and the third page.
    static constexpr float fishCorrectValues[] = {0.88f, 0.21f, 0.94f, 0.65f, 0.1f, 0.93f};
    static constexpr float note3CorrectValues[] = {0.41f, 0};
    /// How near the aim must be, along each of its two axes.
    static constexpr float CatchReach = 0.1f;
    static constexpr Vec2 StartAim{0.2f, 0.5f};
    /// The ripples of the fish, which go still once their fish is caught.
    static constexpr std::string_view fishRipples[] = {"WaterRipple (7)", "WaterRipple (9)", "WaterRipple (8)"};

    /// Where the float rests in its parent with the rod aimed at 0.2 on both axes, and how far it is cast across the
    /// water and out from the shore by the whole of each axis of the aim.
    static constexpr Vec3 FloatRest{381.7f, 6.3f, -440};
    static constexpr float FloatReachAcross = 60, FloatReachOut = 160;
    /// The float's place in its parent for an aim, given its own right and up axes in the world, as the rod casts it.
    static Vec3 floatAt(Vec2 aim, Vec3 right, Vec3 up);

    static inline const ItemTable itemKinds{
        {Items::PortalKey, "PortalKey", {0, 0, 0, 208, -202, 36, 14}, PortalKeyPickup},
        {Items::BoatPaddle, "BoatPaddle", {0, 0, 0, -77, 57, -99, 4}, BoatPaddlePickup},
        {Items::Fish0, "Fish0", {-0.052f, 0, 0.055f, -9, -173, -356, 11}, fish0Pickup},
        {Items::Fish1, "Fish1", {0, 0, 0, -23, -190, -353, 11}, fish1Pickup},
        {Items::Fish2, "Fish2", {0, 0, 0, -23, -190, -353, 14}, fish2Pickup},
        {Items::Rod, "Rod", {0.09f, 0, -0.41f, -28, -22, -144, 4.3f}, fishingRodPickup},
        {Items::Coin, "Coin", {0, 0, 0, 208, -202, 36, 20}, I2CoinPickup0},
    };
    /// Every way is walked at the same brisk pace.
    static constexpr float ZoomSpeed = 3;
    static inline const Zooms zooms{
        {zoomCave, camCave, {}, ZoomSpeed},
        {zoomPaddles, camPaddles, {}, ZoomSpeed},
        {zoomDock, camDock, {viaDock0}, ZoomSpeed},
        {zoomBoat, camBoat, {}, ZoomSpeed},
        {zoomI1Dock, camI1Dock, {}, ZoomSpeed},
        {zoomP1Dock, camP1Dock, {}, ZoomSpeed},
        {zoomP4Dock, camP4Dock, {}, ZoomSpeed},
        {zoomI1, camI1, {}, ZoomSpeed},
        {zoomP1, camP1, {}, ZoomSpeed},
        {zoomP2Room, camP2Room, {}, ZoomSpeed},
        {zoomP2, camP2, {}, ZoomSpeed},
        {zoomP2Fishing, camP2Fishing, {}, ZoomSpeed},
        {zoomP3, camP3, {}, ZoomSpeed},
        {zoomSpinner, camSpinner, {}, ZoomSpeed},
        {zoomP4, camP4, {}, ZoomSpeed},
        {zoomP5, camP5, {viaP5_0}, ZoomSpeed},
        {zoomI2Dock, camI2Dock, {}, ZoomSpeed},
        {zoomI2Left, camI2Left, {viaI2Left0}, ZoomSpeed},
        {zoomI2Right, camI2Right, {viaI2Right0}, ZoomSpeed},
        {zoomPortal, camPortal, {}, ZoomSpeed},
    };

    /// One of the house doors and its panel of sliding tiles.
    struct HouseDoor {
        Element* door;
        const ElementList& tiles;      ///< By tile number.
        const ElementList& highlights; ///< By cell.
        const ElementList& buttons;    ///< The reset, then up, left, right and down.
        std::span<int> cells;          ///< The cell on which each tile stands.
        std::span<const int> values;
        std::span<const int> correct;
        int width;
        /// The markers that the reset brings home, the first at once and the second, where there is one, once the first
        /// has arrived; a marker's home is the cell of its own number.
        int firstMarker;
        int secondMarker;
        Element* opens;
        QuestName quest;

        /// The tile chosen to move: the one of highest number that stands selected.
        int selectedTile() const;
        /// Whether every cell shows what it must.
        bool solved() const;
        /// Whether every button is up and no tile of the level is on its way.
        bool ready() const;
    };
    static HouseDoor houseDoor1();
    static HouseDoor houseDoor2();
    static HouseDoor houseDoor3();

    /// Made from the bindings whenever it is asked for, so that the rules also run without the start of the scene.
    static PortalEnding portalEnding();
    static void init();
    static void initState();
    /// What the start changes in the scene: ways, pick-ups and placed items not yet there, the coins on the first
    /// pole, the cubes on their slots, highlights, the spinner's axis and the ripples of the fish.
    static void arrange();
    static void onTap();
    static void onDrag(InteractionEventType type);
    static void onUpdate();
    static void fields(SaveBlock& block);

    /// Sets each cube where its slot holds it: on the mark of that slot, or under the grabber that carries it.
    static void stackTheCubes();

    /// The stops of the boat's lever, the fishing handle, the poles and the spinner.
    static inline Hotspots hotspots1;
    /// The dock at which the boat lies, or to which it sails.
    static inline int boatCurrentIndex = 0;
    static inline std::array<int, 16> portalPuzzleCurrent{};
    /// Every house door moves its tiles with the one exchange: they glide between their cells in their door and dip
    /// into it on the way, the marker twice as deep as the tile it passes. Buttons start each exchange; no tile waits.
    static inline PieceSwap swap{
        {.space = PieceSwap::Space::Local,
         .lift = {.direction = Vec3::down, .axis = PieceSwap::LiftAxis::Local, .picked = 0.02f, .partner = 0.01f},
         .picks = false}};
    static inline std::array<int, 9> doorPuzzleCurrent1{}, doorPuzzleCurrent2{};
    static inline std::array<int, 16> doorPuzzleCurrent3{};
    /// The trolley's column: 0, 0.5 or 1.
    static inline float grabberXCurrent = 0;
    /// The cube on each slot of the crane's columns, or `NoCube`; and the cube that the crane holds.
    static inline std::array<int, 12> boxesPuzzleCurrent{};
    static inline int boxesPuzzlePickedCubeIndex = NoCube;
    static inline float fishingRodXCurrent = 0, fishingRodYCurrent = 0;
    /// The ripples of the fish as the scene has them; a scene may leave any of them out.
    static inline std::array<Ref<SceneObject>, 3> fishRippleObjects;

private:
    static void initSounds();

    static void sail();
    static void releaseHouseButtons();
    static void openHouseDoors();
    static void runPoles();
    static void raiseTheBridge();
    static void runCrane();
    static void checkTheStacks();
    static void fish();
    static void aimTheRod();
    static void cast();
    static void uncoverNote2();

    static void placeFish();
    static void moveCoins();
    static void chooseBoatDirection();
    static void tapHouseDoor(const HouseDoor& house);
    /// Starts the exchange that brings the marker back to its own cell, unless it is there.
    static void bringHome(const HouseDoor& house, int marker);
    static void pressCraneButtons();
    static void grab();
};

} // namespace tolvane
