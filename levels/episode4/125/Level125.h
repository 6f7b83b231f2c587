#pragma once

#include "levels/common/PortalEnding.h"
#include "levels/episode4/125/LevelBase125.h"

#include <array>
#include <span>
#include <vector>

namespace engine {
class Camera;
class Renderer;
} // namespace engine

namespace tolvane {

class SaveBlock;

/// The last of the temple islands: plateaus joined by teleports. A key opens the first teleport, to a temple whose
/// printer presses a code of nine marks into a cube mined from the quarry's ore; a cube whose code a telescope on the
/// temple's roof reads off the mountains opens one of three teleports, each to a temple of three puzzles: prism grids,
/// tiles exchanged under windows that light a figure, and linked switches. Behind each temple's puzzles a lever fires
/// its laser; the three lasers feed a freeze ray that freezes the lava before the portal and its key. Four codes of the
/// notes printed one after another open the door to the third note.
class Level125 : public LevelBase125 {
public:
    /// The block's layout: none at first, and then the level's own state. Files of both are read.
    static constexpr int saveVersion = 1, oldestSaveVersion = 0;

    enum class Items { TeleportKey1, Pickaxe, Cube1, Cube2, Cube3, PortalKey };

    struct Quest {
        static constexpr QuestName GetTeleportKey1_PlaceTeleportKey1{"GetTeleportKey1-PlaceTeleportKey1"},
            GetPickaxe{"GetPickaxe"}, GetCubes{"GetCubes"},
            MountainScan_MakeCube1_PlaceCube1{"MountainScan-MakeCube1-PlaceCube1"},
            SolveTemple2Puzzle1{"SolveTemple2Puzzle1"}, SolveTemple2Puzzle2{"SolveTemple2Puzzle2"},
            SolveTemple2Puzzle3{"SolveTemple2Puzzle3"}, PullLever1{"PullLever1"},
            MakeCube2_PlaceCube2{"MakeCube2-PlaceCube2"}, SolveTemple3Puzzle1{"SolveTemple3Puzzle1"},
            SolveTemple3Puzzle2{"SolveTemple3Puzzle2"}, SolveTemple3Puzzle3{"SolveTemple3Puzzle3"},
            PullLever2{"PullLever2"}, MakeCube3_PlaceCube3{"MakeCube3-PlaceCube3"},
            SolveTemple4Puzzle1{"SolveTemple4Puzzle1"}, SolveTemple4Puzzle2{"SolveTemple4Puzzle2"},
            SolveTemple4Puzzle3{"SolveTemple4Puzzle3"}, PullLever3{"PullLever3"}, PullLeverFinal{"PullLeverFinal"},
            GetPortalKey{"GetPortalKey"}, PlacePortalKey{"PlacePortalKey"};
    };
    static constexpr std::string_view quests[] = {
        Quest::GetTeleportKey1_PlaceTeleportKey1,
        Quest::GetPickaxe,
        Quest::GetCubes,
        Quest::MountainScan_MakeCube1_PlaceCube1,
        Quest::SolveTemple2Puzzle1,
        Quest::SolveTemple2Puzzle2,
        Quest::SolveTemple2Puzzle3,
        Quest::PullLever1,
        Quest::MakeCube2_PlaceCube2,
        Quest::SolveTemple3Puzzle1,
        Quest::SolveTemple3Puzzle2,
        Quest::SolveTemple3Puzzle3,
        Quest::PullLever2,
        Quest::MakeCube3_PlaceCube3,
        Quest::SolveTemple4Puzzle1,
        Quest::SolveTemple4Puzzle2,
        Quest::SolveTemple4Puzzle3,
        Quest::PullLever3,
        Quest::PullLeverFinal,
        Quest::GetPortalKey,
        Quest::PlacePortalKey,
    };

    /// The three cubes are one object, the cube in the printer, copied into the hand with the marks it shows.
    static inline const ItemTable itemKinds{
        {Items::TeleportKey1, "TeleportKey1", {0, 0, 0, -48, 7, -176, 60}, Teleport1KeyPickUp},
        {Items::Pickaxe, "Pickaxe", {0.101f, 0.28f, -0.226f, -138, 140, 7, 5}, PickAxePickUp},
        {Items::Cube1, "Cube1", {0, 0, 0, -48, 7, -176, 60}, CubeKeyPlaced},
        {Items::Cube2, "Cube2", {0, 0, 0, -48, 7, -176, 60}, CubeKeyPlaced},
        {Items::Cube3, "Cube3", {0, 0, 0, -48, 7, -176, 60}, CubeKeyPlaced},
        {Items::PortalKey, "PortalKey", {0, 0, 0, -29, 41, -71, 9}, portalKeyPickUp},
    };

    /// The ways, each tested on every tap in this order. The teleports leap, and the three plateau teleports lead where
    /// the cube in their slot sends them.
    static constexpr float Leap = 250;
    static inline const Zooms zooms{
        {FirstTeleportZoom, cam1TeleportPuzzle, {camViaMain1}},
        {TeleportPlatform1Zoom, camPlatoe1, {}, Leap},
        {QuarryZoom, camQuarry, {camViaQuarry1}},
        {Temple1Zoom, camTemple1, {camViaTemple1}},
        {Temple1RoofZoom, camTemple1Roof, {camViaT1Stairs0, camViaT1Stairs1, camViaT1Stairs2, camViaT1Stairs3}, 1},
        {Temple1PrinterZoom, camTemple1Printer},
        {Temple1TeleCtrlZoom, camTemple1TeleCtrl},
        {TelescopeViewerZoom, camTelescopeViewer},
        {Platoe5TeleporterZoom, camPlatoe5, {camPlatoe5Teleport}, Leap},
        {VulcanoZoom, camVulcano, {camViaLava0, camViaLava1}},
        {VulcanoHutZoom,
         camVulcanoHut,
         {camViaVulcano0, camViaVulcano1, camViaVulcano2, camViaVulcano3, camViaVulcano4}},
        {Temple2Zoom, camTemple2, {camVia2Temple0, camVia2Temple1, camVia2Temple2}, 1},
        {T2Puzzle1Zoom, camT2Puzzle1, {}, 1},
        {T2Puzzle2Zoom, camT2Puzzle2, {}, 1},
        {T2Puzzle3Zoom, camT2Puzzle3, {}, 1},
        {T2CtrlZoom, camT2Ctrl, {}, 1},
        {Temple3Zoom, camTemple3, {camVia3Temple0, camVia3Temple1, camVia3Temple2}, 1},
        {T3Puzzle1Zoom, camT3Puzzle1, {}, 1},
        {T3Puzzle2Zoom, camT3Puzzle2, {}, 1},
        {T3Puzzle3Zoom, camT3Puzzle3, {}, 1},
        {T3CtrlZoom, camT3Ctrl, {}, 1},
        {Temple4Zoom, camTemple4, {camVia4Temple0, camVia4Temple1, camVia4Temple2}, 1},
        {T4Puzzle1Zoom, camT4Puzzle1, {}, 1},
        {T4Puzzle2Zoom, camT4Puzzle2, {}, 1},
        {T4Puzzle3Zoom, camT4Puzzle3, {}, 1},
        {T4CtrlZoom, camT4Ctrl, {}, 1},
        {TeleportNoteZoom, camNotePlatoe, {camTeleportNote}, Leap},
        {PortalKeyZoom, camPortalKey, {}, 1},
        {PortalZoom, camPortal, {}, 1},
    };

    // The cubes' codes: a mark (1) or none (0) on each of the nine places of a face, row by row.
    using Code = std::array<int, 9>;
    /// The codes that open the three plateau teleports, unchanged or inverted.
    static constexpr Code cubeCodeCorrect1{1, 0, 1, 0, 0, 0, 0, 0, 1}, cubeCodeCorrect2{0, 0, 1, 0, 1, 0, 1, 0, 0},
        cubeCodeCorrect3{0, 0, 0, 0, 1, 0, 1, 1, 0};
    /// The four codes of the notes, which, printed one after another, open the door to the third note.
    static constexpr std::array<Code, 4> noteCodeCorrect{{
        {0, 1, 0, 1, 1, 1, 0, 1, 0},
        {1, 0, 1, 0, 1, 0, 1, 0, 1},
        {1, 1, 1, 0, 0, 0, 1, 1, 1},
        {1, 1, 1, 0, 1, 0, 1, 1, 1},
    }};

    /// One slot of the teleport control: where a cube goes, how it shows there, and the teleport that it opens.
    struct TeleportSlot {
        Element*& target;
        Element*& cube;
        ElementList& marks;
        Element*& zoom;
        Element*& via;
        Element*& teleport;
    };
    static const TeleportSlot teleportSlots[3];
    /// One plateau that a code leads to.
    struct Destination {
        const Code& code;
        Element*& camera;
        QuestName quest;
    };
    static const Destination destinations[3];
    /// One cube: its item and the code that the printer pressed into it.
    struct Cube {
        Items item;
        Code& code;
    };
    static const Cube cubes[3];

    /// What a solved puzzle of a temple opens: the next puzzle's lock, shown in a close-up, or the temple's stairs to
    /// its control room; and the way that it makes usable.
    struct Opening {
        Element** lock;
        Element** closeUp;
        ElementList* stairs;
        Element*& zoom;
        QuestName quest;
    };
    /// Once: opened while the lock or the first stair is unstamped.
    static void open(const Opening& opening);

    // Temple 2: grids of prisms that show 0 to 3 in quarter turns.
    static constexpr Code temple2Correct1{1, 1, 1, 1, 2, 2, 1, 2, 2}, temple2Correct2{2, 2, 1, 2, 2, 2, 1, 2, 2},
        temple2Correct3{1, 1, 1, 2, 2, 2, 2, 2, 2};
    struct PrismGrid {
        ElementList& prisms;
        Code& values;
        const Code& target;
        Element*& reset;
        Opening opening;
    };
    static const PrismGrid prismGrids[3];

    // Temple 3: tiles exchanged in slots, the first of which are windows that light segments of a figure.
    using Segments = std::vector<std::vector<int>>;
    static constexpr std::array<int, 8> temple3Correct1{1, 1, 1, 1, 1, 1, 1, 1};
    static constexpr std::array<int, 12> temple3Correct2{1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0};
    static constexpr std::array<int, 8> temple3Correct3{1, 1, 1, 1, 1, 1, 1, 0};
    /// A tile's class: tiles of one class, or of opposite ones, may be exchanged; a negative one is never picked first.
    static constexpr std::array<int, 6> temple3Values1{1, -1, 1, 1, 1, 1};
    static constexpr std::array<int, 9> temple3Values2{1, -1, -1, 1, 1, 1, 1, 2, 2},
        temple3Values3{1, -1, -1, 1, 1, 1, 1, 2, 2};
    static inline const Segments temple3Segments1{{0, 4}, {}, {0, 3, 5, 6}, {1, 2, 4, 7}, {0, 1, 2, 3}, {1, 2, 5, 6}};
    static inline const Segments temple3Segments2MirX{{0, 5, 6},    {}, {}, {5, 6, 7, 8}, {3, 8, 4}, {3, 8},
                                                      {1, 2, 6, 7}, {}, {}};
    static inline const Segments temple3Segments2MirY{{0, 1, 6},    {}, {}, {0, 1, 2, 3}, {0, 5, 10}, {0, 5},
                                                      {1, 2, 6, 7}, {}, {}};
    static inline const Segments temple3Segments2{{0, 1, 5},    {}, {}, {0, 1, 2, 3}, {3, 8, 11}, {3, 8},
                                                  {1, 2, 6, 7}, {}, {}};
    static inline const Segments temple3Segments3Rot{{1, 2, 4, 7}, {},           {}, {1, 5, 6}, {4},
                                                     {0, 4},       {1, 2, 5, 6}, {}, {}};
    static inline const Segments temple3Segments3MirX{{3, 7},       {},           {}, {1, 2, 6}, {3},
                                                      {0, 3, 5, 6}, {1, 2, 5, 6}, {}, {}};
    static inline const Segments temple3Segments3{{3, 7}, {}, {}, {2, 5, 6}, {7}, {1, 2, 4, 7}, {1, 2, 5, 6}, {}, {}};
    /// What a tile does in a window: lights its segments, or darkens them again.
    struct Window {
        const Segments& segments;
        bool darkens = false;
    };
    struct TileBoard {
        ElementList& tiles;
        std::span<int> slots;
        std::span<const int> classes;
        ElementList& figure;
        std::span<const int> target;
        std::vector<Window> windows;
        Opening opening;
    };
    static const TileBoard tileBoards[3];

    // Temple 4: switches, each of which flips some of its panel's switches.
    using Flips = std::vector<std::vector<int>>;
    static inline const Flips temple4Dependency1{{0, 1, 2}, {1, 2}, {2}}, temple4Dependency2{{1, 2}, {0, 1}, {0, 1, 2}},
        temple4Dependency3{{1, 2}, {0, 3}, {0, 1, 3}, {0, 1, 2}};
    struct SwitchPanel {
        ElementList& switches;
        const Flips& flips;
        Opening opening;
    };
    static const SwitchPanel switchPanels[3];

    /// A temple's lever, the laser that it fires, and the close-up that shows it.
    struct Lever {
        Element*& handle;
        Element*& laser;
        Element*& closeUp;
        QuestName quest;
    };
    static const Lever levers[4];
    enum LeverName { Lever1, Lever2, Lever3, FreezeRay };

    /// The telescope's pan, in pointer units, and how far a unit carries its camera.
    static constexpr float TelescopeMinX = -10, TelescopeMaxX = 15, TelescopeMinY = -7, TelescopeMaxY = 13;
    static constexpr float TelescopeReach = 20;
    /// How far a drag of the finger pulls a lever.
    static constexpr float LeverGain = 0.6f;

    static void init();
    static void onTap();
    static void onDrag(InteractionEventType type);
    static void onUpdate();
    static void fields(SaveBlock& block);

    /// Every field that play changes, as the start sets it.
    static void initState();
    /// What the start sets on the bound elements: what is hidden, what answers no touch yet, and how things turn.
    static void arrange();

    // The state of play

    static inline Hotspots hotspots1;
    static inline Code cube1Current{}, cube2Current{}, cube3Current{};
    /// The cube last put into the printer, 1 to 3, or 0 for none yet.
    static inline int currentPlacedCube = 0;
    /// Per slot of the teleport control, the cube last placed there, or -1.
    static inline std::array<int, 3> placedCubeIndex{-1, -1, -1};
    /// Per slot, the plateau that it opened, or none.
    static inline std::array<Element*, 3> teleportTarget{};
    static inline bool isPrinting = false;
    static inline std::array<bool, 4> noteCodeSolved{};

    static inline float telescopeViewerX = 0, telescopeViewerY = 0;
    static inline Vec3 telescopeCameraStartPos;
    /// The telescope's camera and the viewer that shows its picture: the camera runs only while the viewer is in sight.
    static inline Ref<engine::Camera> telescopeCamera;
    static inline Ref<engine::Renderer> telescopeViewer;

    static inline Code temple2current1{}, temple2current2{}, temple2current3{};

    static inline Element *squareSwap1 = nullptr, *squareSwap2 = nullptr, *squareSwapCamera = nullptr;
    static inline Vec3 squareSwapDestPos1, squareSwapDestPos2;
    static inline float squareSwapTime = 0;
    static inline std::array<int, 6> temple3current1{};
    static inline std::array<int, 9> temple3current2{}, temple3current3{};

    /// The level time at which the start ended, until the panels of temple 4 are given their first states; then -1.
    static inline float setupTemple4PuzzlesTime = -1;

    static inline float teleportTime = 0;
    static inline bool teleportBacktrack = false;
    static inline Element* teleportBacktrackCamera = nullptr;

    static inline Ref<SceneObject> teleportParticle1, teleportParticle2, teleportParticle3, teleportParticle4,
        teleportParticle6, teleportParticle2Pair, teleportParticle3Pair, teleportParticle4Pair;

    /// Restored from a save without the level's block: whether the panels of temple 4 have had their first states is
    /// told, at the first frame, by the restored clock.
    static inline bool temple4StartFromClock = false;
    /// A restored inventory shows each cube with the marks of the printer's cube; the next frame gives it its own.
    static inline bool cubesInHandStale = false;

    static inline PortalEnding ending;

    // The rules, which the tests call too

    /// Raises a prism of a grid as a tap does, pushing those at the distance of its old value.
    static void raisePrism(Code& values, int prism);
    static bool isSolved(const PrismGrid& grid);
    /// Lights the figure as the tiles stand; true when it shows the target.
    static bool lightFigure(const TileBoard& board);
    /// The destination that a code opens, unchanged or inverted, or -1.
    static int destinationOf(const Code& code);
    /// The note code that the printer's buttons show, unchanged or inverted, or -1.
    static int noteCodeShown();
    /// The code that a print presses into the cube: a mark wherever a button is up.
    static Code printedCode();

private:
    static void initSounds();
    static void initTelescope();
    static void runTelescopeWhileSeen();
    static void initEffects();

    // Taps
    static void takeItems();
    static void takeBlankCube();
    static void takeCubeFromSlot();
    static bool takeCubeFromPrinter();
    static void placeTeleportKey();
    static void breakOre();
    static void putCubeIntoPrinter(bool takenFromPrinter);
    static void putCubeIntoSlot();
    static void tapPrisms();
    static void tapTiles();
    static void pressSwitches();
    static void pressPrinterButtons();
    static void followPlateauTeleports();
    static void startFadeOnTeleport();
    static void breakNoteRocks();
    /// Takes a cube as an item with these marks on its copy; the printer's cube is lent for the moment.
    static bool takeCubeShowing(Items item, const Pose& from, std::span<const int> marks, bool hidePrinterCube);

    // Drags
    static void dragTelescope();
    static void dragLevers(InteractionEventType type);

    // Frames
    static void fadeTeleport();
    static void watchBacktrack();
    static void humRoofTeleporter();
    static void updateLevers();
    static void freezeLava();
    static void updatePrismGrids();
    static void animateTileSwap();
    static void checkTileBoards();
    static void checkSwitchPanels();
    static void setTemple4StartStates();
    static void runPrinter();
    static void evaluateNoteCodes();
    static void openNoteTeleport();
    static void growLasers();
    static void keepTeleportEffectsLit();
    static void showCubesInHand();
};

} // namespace tolvane
