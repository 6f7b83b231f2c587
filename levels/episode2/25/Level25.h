#pragma once

#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "levels/common/Elements.h"
#include "levels/episode2/25/LevelBase25.h"

#include <array>
#include <span>
#include <vector>

namespace tolvane {

class SaveBlock;

/// The pyramid temple at the end of the forest's first stretch: four stepped levels that turn on columns outside, three
/// floors inside with boards of nine stones whose slider keeps one layout per stop and whose panels show in turn the
/// layouts that open them, two gate keys that open the pyramid's heart, and above it two gravity machines that tip
/// their stones once their centre pieces are back. A handle raises the portal's key. Level 2 held just off its home,
/// with the others at rest, opens the lid over the third note.
class Level25 : public LevelBase25 {
public:
    enum class Items { CenterPiece1, CenterPiece2, GateKey1, GateKey2, Key };

    struct Quest {
        static constexpr QuestName SolveFloor1Puzzle{"SolveFloor1Puzzle"}, MoveRotator4{"MoveRotator4"},
            GetKey1{"GetKey1"}, GetKey2{"GetKey2"}, UseKey{"UseKey"}, GetPortalKey{"GetPortalKey"},
            UseGravityMachine1Piece{"UseGravityMachine1Piece"},
            // The second machine's quest is spelt so in every save and hint.
            UseGravitymachine2Piece{"UseGravitymachine2Piece"}, UsePortalKey{"UsePortalKey"};
    };
    static constexpr std::string_view quests[] = {Quest::SolveFloor1Puzzle,
                                                  Quest::MoveRotator4,
                                                  Quest::GetKey1,
                                                  Quest::GetKey2,
                                                  Quest::UseKey,
                                                  Quest::GetPortalKey,
                                                  Quest::UseGravityMachine1Piece,
                                                  Quest::UseGravitymachine2Piece,
                                                  Quest::UsePortalKey};

    static inline const ItemTable itemKinds{
        {Items::CenterPiece1,
         "CenterPiece1",
         {-0.01f, 0.02f, 0, -1.663f, -94.715f, -24.336f, 11.903f},
         item_gravityMachinePiecePickup1},
        {Items::CenterPiece2,
         "CenterPiece2",
         {-0.01f, 0.02f, 0, -1.663f, -94.715f, -24.336f, 11.903f},
         item_gravityMachinePiecePickup2},
        {Items::GateKey1, "GateKey1", {0, 0, 0, -28.3f, 203.48f, -28.64f, 14}, key1},
        {Items::GateKey2, "GateKey2", {0, 0, 0, -28.3f, 203.48f, -28.64f, 14}, key2},
        {Items::Key, "Key", {0, 0, 0, 25.185f, -119.876f, -69.019f, 17}, item_portalKey},
    };

    /// The ways of the temple. The floors' middle views open with their boards, and the stair to the gravity rooms
    /// with the pyramid's heart; the climb itself depends on the turns and is the logic's own.
    static inline const Zooms zooms{
        {column1Zoom, camColumn1, {}, 1},
        {leftBridgeZoom, camLeftBridgeAcross, {camLeftbridge}, 1.5f},
        {rightBridgeZoom, camColumn2, {}, 1.5f},
        {column3Zoom, camColumn3, {}, 1},
        {templeInFrontZoom, camInfrontTemple, {}, 2},
        {floor1InsideLeftZoom, camTempleFloor1InsideLeft, {}, 1},
        {floor1InsideMiddleZoom, camTempleFloor1InsideColumn, {}, 1},
        {floor1InsideRightZoom, camTempleFloor1InsideRight, {}, 1},
        {floor2InsideLeftZoom, camTempleFloor2InsideLeft, {}, 1},
        {floor2InsideMidZoom, camTempleFloor2InsideMidKey, {}, 1},
        {floor2InsideRightZoom, camTempleFloor2InsideRight, {}, 1},
        {floor3InsideLeftZoom, camTempleFloor3InsideLeft, {}, 1},
        {floor3InsideMiddleZoom, camTempleFloor3InsideMidKey, {}, 1},
        {floor3InsideRightZoom, camTempleFloor3InsideRight, {}, 1},
        {insideTopFloorZoom,
         cam1GravityRoom2,
         {camTempleTopFloorDownstairsInside, camTempleTopFloorUpstairsInside},
         0.85f},
        {gravityRoom1Zoom, camGravityRoom1, {cam1GravityRoomHelp2}, 1},
        {gravityRoom5Zoom, cam1GravityRoom5, {}, 1},
        {gravityRoom8BackZoom, cam1GravityRoom5, {}, 1},
        {gravityRoom4BackZoom, cam1GravityRoom5, {cam1GravityRoomHelpLeft5}, 1},
        {gravityRoom3Zoom, cam1GravityRoom3, {cam2GravityRoom2}, 1},
        {gravityRoom4Zoom, cam1GravityRoom4, {cam1GravityRoomHelpLeft5}, 1},
        {gravityRoom8Zoom, cam1GravityRoom8, {}, 1},
        {gravityRoom6Zoom, cam1GravityRoom6, {cam1GravityRoomHelpRight5}, 1},
        {gravityRoom7Zoom, cam3GravityRoom4, {cam2GravityRoom4Via}, 1},
        {gravityRoom9Zoom, camGravityRoom9, {cam3GravityRoom8}, 1},
        {portalZoom, camPortal, {}, 1},
    };

    // The floor boards. A layout is nine stones, row by row as the floor's tiles are numbered; 1 is a raised stone.
    static constexpr int Cells = 9;
    using Layout = std::array<int, Cells>;
    using Layouts = std::vector<Layout>;

    /// What the three panels show in turn, one layout a second. Panel 2 has no stones for cells 2 and 5.
    static constexpr Layout floor1HintLayouts[] = {{1, 1, 1, 0, 0, 0, 0, 0, 0},
                                                   {0, 0, 0, 1, 1, 1, 0, 0, 0},
                                                   {0, 0, 0, 0, 0, 0, 1, 1, 1}},
                            floor2HintLayouts[] = {{0, 0, 0, 0, 1, 0, 1, 0, 0},
                                                   {1, 0, 0, 0, 1, 0, 0, 0, 0},
                                                   {0, 0, 1, 0, 1, 0, 0, 0, 0},
                                                   {0, 0, 0, 0, 1, 0, 0, 0, 1}},
                            floor3HintLayouts[] = {{1, 1, 1, 0, 1, 0, 0, 0, 0},
                                                   {0, 0, 1, 0, 1, 1, 0, 0, 1},
                                                   {0, 0, 0, 0, 1, 0, 1, 1, 1},
                                                   {1, 0, 0, 1, 1, 0, 1, 0, 0}};
    /// Panel 2's seven stones, as the cells that they show.
    static constexpr int panel2Cells[] = {0, 1, 3, 4, 6, 7, 8};

    /// One stored layout per stop of the floor's slider.
    static inline Layouts floor1BoardLayouts, floor2BoardLayouts, floor3BoardLayouts;
    static inline Hotspots hotspot2, hotspot3;
    /// The stop whose layout each floor's stones show, or -1 before the first frame.
    static inline int lastHotspotSlider1 = -1, lastHotspotSlider2 = -1, lastHotspotSlider3 = -1;
    static inline float hintTimestamp = -1;

    // The pyramid: four levels, each turned by a column outside; turns are in whole turns and not wrapped.
    static constexpr std::array<float, 4> StartTurns{0, 0.5f, 0.25f, 0.75f};
    static inline std::vector<float> templeRotationTarget, templeRotationCurrent;
    static inline ElementList pyramidLevels, pyramidCameras, pyramidViaCameras;
    /// Since when level 2 has been held at the secret turn, or -1.
    static inline float timer = -1;
    /// The turn of level 2, held, with the others at home, that opens the third note's lid.
    static constexpr float SecretTurn = 0.04f;

    // The gravity machines.
    static inline bool isGravMachine1Enabled = false, isGravMachine2Enabled = false;
    /// Whether each machine's first start is still to come.
    static inline bool pieceCheck = true, pieceCheckTwo = true;

    /// Kept in the save for the files that carry them; the temple reads neither.
    static inline float lastSliderTargetPos = 0;
    static inline bool handleMovingRight = true;

    static void init();
    static void onTap();
    static void onDrag(InteractionEventType type);
    static void onUpdate();
    static void fields(SaveBlock& block);

    /// Puts every value that play changes back to the temple's start; `init` begins with it.
    static void resetState();

    /// Whether the layouts at the stops, read on from the current one, repeat the panel's layouts in their cyclic
    /// order, starting from the one that the current stop (`buttons`) shows.
    static bool CheckBoardSolution(std::span<const Layout> board, std::span<const Layout> hints,
                                   std::span<const int> buttons, int sliderPosition);
    /// The stop of a slider with `stops` stops that a value falls to: the nearest, which is the one it settles at.
    static int stopIndex(float value, int stops);
    /// Where a released turn settles: the nearest quarter, a midpoint going to the even quarter.
    static float settledTurn(float turn);
    /// The move of `turn` towards its quarter in one frame of `deltaTime`.
    static float settleStep(float turn, float deltaTime);
    /// Which level the climb enters, by the targets: 0 to 2 a floor, 3 the top, -1 nowhere.
    static int climbTo(std::span<const float> targets);
    /// Whether the turns hold the secret: levels 1, 3 and 4 at home, level 2 at the secret turn.
    static bool secretHeld(std::span<const float> turns);
    /// Whether the turns other than level 2's stand at home, which the secret's bars wait for.
    static bool othersAtHome(std::span<const float> turns);

    static void ShowNextHint();

private:
    static void initSounds();
    static void dragSliders(InteractionEventType type);
    static void settleSliders();
    static void tapTiles();
    static void settleTurns();
    static void climb();
    static void checkSecret();
    static void pickUpPieces();
    static void placePieces();
    static void runMachines();
    static void spinPieces();
    static void lockMachineViews();
    static void setGateKey(Element* holder, Element* shown, Element* other);
    static void openCentralDoor();
    static void raisePortalKey();
    static void placeTheKey();

    static inline std::array<Ref<ParticleSystem>, 2> pParticlesOrange, pParticlesRed;
    static inline Ref<ParticleSystem> pFallingSand;
    static inline SceneObject *waterfall1 = nullptr, *waterfall2 = nullptr;
};

} // namespace tolvane
