#pragma once

#include "levels/common/LagoonTiles.h"
#include "levels/common/PieceSwap.h"
#include "levels/common/PortalEnding.h"
#include "levels/episode5/144/LevelBase144.h"

#include <array>

namespace tolvane {

class SaveBlock;

/// A beach below three sandstone rocks and their temple. Eight paddles on the right rock's door open the way to the
/// beach, where a winch hauls up a barrel that breaks and frees a hammer; the hammer breaks the planks before the
/// middle rock, where a table's drawer opens once its three paddles are raised and gives a master paddle. On the left
/// rock two boards of tiles, set right, raise buttons that move the parts of their doors into place; behind them the
/// master paddle, laid on its stand, shows on ten buttons the figures of two frames of five paddles, which free the
/// portal's key. A third figure on the same paddles lights a beam that opens the third page's door, two taps draw out
/// the stairs to the second page, and nine presses of three hidden buttons free the first of the lagoon's secret tiles
/// in the drawer.
class Level144 : public LevelBase144 {
public:
    enum class Items { PortalKey, Paddle, Hammer, SecretTile };

    struct Quest {
        static constexpr QuestName SolveRightPuzzle{"SolveRightPuzzle"}, PullBarrel_GetHammer{"PullBarrel-GetHammer"},
            BreakPlanksWithHammer{"BreakPlanksWithHammer"}, OpenChest_GetPaddle{"OpenChest-GetPaddle"},
            SolveLeftPuzzle1{"SolveLeftPuzzle1"}, SolveLeftPuzzle2{"SolveLeftPuzzle2"}, PlacePaddle{"PlacePaddle"},
            SolvePortalKeyPuzzle_GetPortalKey{"SolvePortalKeyPuzzle-GetPortalKey"}, PlacePortalKey{"PlacePortalKey"};
    };
    static constexpr std::string_view quests[] = {
        Quest::SolveRightPuzzle,      Quest::PullBarrel_GetHammer,
        Quest::BreakPlanksWithHammer, Quest::OpenChest_GetPaddle,
        Quest::SolveLeftPuzzle1,      Quest::SolveLeftPuzzle2,
        Quest::PlacePaddle,           Quest::SolvePortalKeyPuzzle_GetPortalKey,
        Quest::PlacePortalKey};

    /// Entry i belongs to paddle i of `B1PaddleList`. The door opens where every paddle stands the other way: at 1
    /// where the entry is 0, and at 0 where it is 1.
    static constexpr int rightPuzzleCorrect[] = {0, 1, 1, 0, 1, 0, 0, 1};
    /// The figures of the two frames that hold the portal's key, entry i for paddle i; each frame also takes its
    /// figure's complement. The master paddle shows them on the hint buttons.
    static constexpr int portalKeyPuzzleCorrectLeft[] = {1, 0, 1, 1, 0};
    static constexpr int portalKeyPuzzleCorrectRight[] = {0, 0, 1, 0, 1};
    /// What each place of a tile board is worth: entry p for place p. Read by a tile's number, they also say which tile
    /// may be picked first: one whose entry is 0 may not.
    static constexpr int leftPuzzleValues1[] = {0, 1};
    static constexpr int leftPuzzleValues2[] = {0, 0, 1};
    /// The figure that lights the beam: 0 is a paddle down, 1 raised. Its complement lights it too.
    static constexpr int Note3PuzzleCorrectLeft[] = {0, 0, 1, 1, 1};
    static constexpr int Note3PuzzleCorrectRight[] = {1, 1, 0, 0, 0};
    /// The hidden buttons in the order in which they must be pressed, by their numbers in `SSbuttonList`.
    static constexpr int SecretPuzzleCorrect[] = {2, 0, 1, 2, 0, 1, 2, 0, 1};

    /// The beam runs along the right frame from beyond `B2PaddleR0`, at the height of a raised paddle, so that the
    /// first raised paddle from that end stops it and the lowered ones let it pass. The complement of the beam's
    /// figure both lights it and lays it on `B2PaddleR2`, which it must rest on for this long to open the third page's
    /// door.
    static constexpr float BeamRestTime = 3;

    /// How far each press of a board's buttons moves its door's parts, and where those parts open the door.
    static constexpr float FirstMoverStep = 0.25f, SecondMoverStep = 0.2f;
    static constexpr float FirstMoverOpensAt = 0.75f, SecondMoverLOpensAt = 0.8f, SecondMoverROpensAt = 0.4f;
    /// The second board's buttons move both its parts while its last tile stands on this place, and the right one
    /// alone on any other where they are awake.
    static constexpr int SecondBoardBothPartsPlace = 0;
    /// A latch or the handle of the chest gives way by this much of its travel for each unit of the finger.
    static constexpr float ChestGain = -0.4f;
    /// The second board's covers stand larger than the first's.
    static constexpr float SecondCoverScale = 1.264972f;
    /// The secret tile shows in its slot for this long before it leaves the hand.
    static constexpr float SecretTileShownFor = 0.5f;

    static inline const ItemTable itemKinds{
        {Items::PortalKey, "PortalKey", {0, 0, 0, 208, -202, 36, 14}, PortalKeyPickup},
        {Items::Paddle, "Paddle", {0.236f, 0.023f, -0.168f, 30, 38, -90, 19.5f}, B2MasterPaddlePickup},
        {Items::Hammer, "Hammer", {-0.23f, -0.32f, 0, 65, -60, -65, 13}, HammerPickup},
        {Items::SecretTile, "SecretTile", {0, 0, 0, -48, -112, 23, 4}, SStile0},
    };
    static inline const Zooms zooms{
        {zoomPetraL, camPetraL}, {zoomPetraM, camPetraM},   {zoomPetraRhint, camPetraRhint},
        {zoomPetraR, camPetraR}, {zoomPetraL1, camPetraL1}, {zoomPetraL2, camPetraL2},
        {zoomB2L, camB2L},       {zoomB2M, camB2M},         {zoomB2R, camB2R},
        {zoomMiddle, camMiddle}, {zoomPuzzleC, camPuzzleC}, {zoomPortal, camPortal},
        {zoomBeach, camBeach},   {zoomWinch, camWinch},
    };

    /// Made from the bindings whenever it is asked for, so that the rules also run without the start of the scene.
    static PortalEnding portalEnding();
    static void init();
    static void initState();
    /// What the start changes in the scene: the ways and items not yet open, the right door's paddles as they stand,
    /// the winch's axis, the highlights, the beam and the secret tile.
    static void arrange();
    static void onTap();
    static void onDrag(InteractionEventType type);
    static void onUpdate();
    static void fields(SaveBlock& block);

    /// The tiles of both boards trade places in their door's space, dipping into the door as they pass.
    static inline PieceSwap swap{
        {.space = PieceSwap::Space::Local,
         .lift = {.direction = Vec3::down, .axis = PieceSwap::LiftAxis::Local, .picked = 0.02f, .partner = 0.01f}}};
    /// Entry k is the place on which tile k of the board stands.
    static inline std::array<int, 2> leftPuzzleCurrent1{0, 1};
    static inline std::array<int, 3> leftPuzzleCurrent2{0, 1, 2};
    static inline bool startCameraMovementDone = false;
    /// Where the parts of the two tile doors are bound.
    static inline float leftPuzzleMoverCurrent = 0, leftPuzzleMoverCurrentL = 0, leftPuzzleMoverCurrentR = 0;
    /// Once the handle has been drawn with all three paddles raised, it runs to whichever end it is let go nearer.
    static inline bool tableHandleFlag = false;
    /// The last frame in which the lit beam did not rest on `B2PaddleR2`.
    static inline float note3LastHitTime = 0;
    /// How many of the hidden buttons have been pressed right in a row.
    static inline int secretPhase = 0;
    /// The two rests of the chest paddles and of the table's handle.
    static inline Hotspots hotspots1;

private:
    static void initSounds();
    static std::uint8_t& secretTileByte();
    /// Shows a figure on the hint buttons: pair k stands one way for a 1 and the other for a 0.
    static void showOnHintButtons(std::span<const int> figure);
    static void flipPaddles(Elements paddles);

    static void moveInFromTheOpening();
    static void keepTheOpeningBehind();
    static void settleChestPaddles();
    static void limitAndSettleTheHandle();
    static void openTheRightDoor();
    static void haulTheBarrel();
    static void runFirstBoard();
    static void runSecondBoard();
    static void openKeyFrames();
    static void lightTheBeam();
    static void timeTheBeam();
    static void sendTheSecretTileAway();

    static void strikeThePlanks();
    static void layTheMasterPaddle();
    static void breakTheBarrel();
    static void flipTheMasterPaddle();
    static void tapBoard(Elements tiles, std::span<int> places, std::span<const int> values, const Element* door);
    static void pressFirstBoardButtons();
    static void pressSecondBoardButtons();
    static void drawOutTheStairs();
    static void takeTheSecretTile();
    static void pressHiddenButtons();
};

} // namespace tolvane
