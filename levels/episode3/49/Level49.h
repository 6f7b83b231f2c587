#pragma once

#include "engine/render/ParticleSystem.h"
#include "levels/common/Elements.h"
#include "levels/common/PortalEnding.h"
#include "levels/episode3/49/LevelBase49.h"
#include "puzzles/GridInputPuzzle.h"
#include "puzzles/SwapRotatorPuzzle.h"

#include <array>
#include <optional>

namespace tolvane {

class SaveBlock;

/// A signal station on a headland of the frozen coast, where the builders kept their beacon codes. A keypad on the
/// landing's door opens the stair to the station's yard; on either side a lever lifts a lid from a keypad whose code
/// swings a bridge across to a lamp house, and two levers on its doors let one in. In the right house three boards of
/// slate tiles, whose edges must meet the colours of the turners between them, lower its ceiling and then open the
/// niche of the stone that brings the portal down; in the left, two keypads together lower its ceiling, above which a
/// lever in the keepers' seat gives up the portal's key. The portal stands under the beacon's lamp.
class Level49 : public LevelBase49 {
public:
    enum class Items { PortalDowner, PortalKey };

    struct Quest {
        static constexpr QuestName OpenFirstDoor{"OpenFirstDoor"}, LeftTempleDoor{"LeftTempleDoor"},
            KeypadLeft{"KeypadLeft"}, KeypadRight{"KeypadRight"}, TakeKey{"TakeKey"},
            RightTempleDoor{"RightTempleDoor"}, SolvePuzzle1{"SolvePuzzle1"}, SolvePuzzle2{"SolvePuzzle2"},
            TakePortalDowner{"TakePortalDowner"}, UseKey{"UseKey"};
    };
    static constexpr std::string_view quests[] = {
        Quest::OpenFirstDoor,   Quest::LeftTempleDoor, Quest::KeypadLeft,   Quest::KeypadRight,      Quest::TakeKey,
        Quest::RightTempleDoor, Quest::SolvePuzzle1,   Quest::SolvePuzzle2, Quest::TakePortalDowner, Quest::UseKey};
    static inline const ItemTable itemKinds{
        {Items::PortalDowner, "PortalDowner", {0, 0, 0, 26.18f, -114.4f, 84.4f, 18}, item_PortalDowner},
        {Items::PortalKey, "PortalKey", {0, 0, 0, -38.88f, 32.764f, -68.16801f, 19}, item_PortalKey},
    };
    static inline const Zooms zooms{
        {doorStartZoom, camDoor1, {}, 2.7f},
        {startTopZoom, camSquare, {camStairsVia1, camStairsVia2}, 2.7f},
        {templeRightUpZoom, camRightInside, {camRightTopVia1, camRightTopVia2}, 2},
        {templeLeftUpZoom, camLeftInside, {camLeftTopVia1, camLeftTopVia2}, 2},
        {tRightInsideUpZoom, camRightTop, {camRightInsideVia1, camRightInsideVia2}, 1.5f},
        {tLeftTopZoom, camLeftTop, {camLeftInsideVia1, camLeftInsideVia2}, 1.5f},
        {portalKeysZoom, camPortal, {}, 3},
        {buttonsLeftZoom, camButtonsLeftZoom, {}, 2},
        {buttonsRightZoom, camButtonsRightZoom, {}, 2},
        {overRightZoom, camDoorRight, {}, 3},
        {overLeftZoom, camDoorLeft, {}, 3},
        {tRightInsideLZoom, camRightInsideP1, {}, 3},
        {tLeftPuzzleRightZoom, camRightRight, {}, 3},
        {tLeftColumnRightZoom, camColumnRight, {}, 3},
        {tLeftColumnLeftZoom, camColumnLeft, {}, 3},
        {tLeftPuzzleLeftZoom, camLeftLeft, {}, 3},
        {tRightInsideRZoom, camRightInsideP2, {}, 3},
        {centerRightZoom, camRight, {camRightVia}, 3},
        {centerLeftZoom, camLeft, {camLeftVia}, 3},
        {portalZoom, camPortalClose, {}, 3},
    };

    /// A keypad's code: [row][column], 1 for a key pressed in. Each keypad also takes the code's exact negative.
    using Code = GridInputPuzzle::Pattern;
    /// The start door's, the right lid's, the left lid's, the left house's panel's and its column's.
    static inline const std::array<Code, 5> codes{
        Code{{1, 0, 1}, {0, 0, 1}, {1, 0, 0}},
        Code{{1, 0, 1}, {1, 0, 1}, {0, 1, 0}},
        Code{{1, 0, 0, 1}, {0, 1, 1, 0}, {1, 0, 0, 1}, {1, 0, 0, 1}},
        Code{{1, 1, 0, 1}, {1, 0, 1, 0}, {0, 1, 0, 0}, {1, 1, 0, 0}},
        Code{{1, 1, 0, 0}, {1, 1, 1, 1}, {0, 0, 0, 0}, {0, 1, 1, 0}},
    };
    /// The keys of each keypad, [row][column]; the column's rows run from its highest keys down.
    static ElementGrid keypadKeys(int keypad);

    using Colors = SwapRotatorPuzzle::TileColors;
    using Pair = SwapRotatorPuzzle::RotatorColors;
    static constexpr SwapColors M = SwapColors::Mustard, B = SwapColors::Burgundy;
    /// One board of the right house: its tiles' edges (up, down, left, right) in the order of its tiles, the colours of
    /// its turners, and how it starts.
    struct Board {
        int width, height;
        Grid<Colors> tiles;
        Grid<Pair> horizontal, vertical;
        Grid<int> startTiles, startHorizontal, startVertical;
    };
    static const std::array<Board, 3> boards;
    /// A board's elements: its cells' anchors and its tiles in the order of its tiles, and its turners, each [y][x].
    struct BoardElements {
        ElementGrid cells, tiles, horizontal, vertical;
    };
    static BoardElements boardElements(int board);

    /// The lid levers and the door levers catch past this, once let go; the board's lever past its own.
    static constexpr float LeverCatchesAt = 0.75f;
    /// How far each lever goes for the finger's travel down the screen.
    static constexpr float LidGain = 1, DoorLeverGain = 0.75f, BoardLeverGain = 0.6f, ThroneGain = -0.75f;
    /// With one keypad of the left house or the first board solved, its ceiling creeps this far and waits.
    static constexpr float CeilingWaitsAt = 0.1f, CeilingCreep = 0.1f;
    /// The secret: the first board of turners' bottom left one held between its stops for this long.
    static constexpr float BalanceBand = 0.2f, BalanceMiddle = 0.25f, BalanceNeeded = 3, BalanceDecay = 0.2f;

    /// The start door's, the right lid's, the left lid's, and the left house's panel and column.
    static inline std::optional<GridInputPuzzle> gridInputPuzzle0, gridInputPuzzle1, gridInputPuzzle2, gridInputPuzzle3,
        gridInputPuzzle4;
    /// The right house's boards, in the order in which they open.
    static inline std::optional<SwapRotatorPuzzle> swapRotatorPuzzle1, swapRotatorPuzzle2, swapRotatorPuzzle3;
    /// Seconds for which the secret's turner has been held between its stops, less what has run off since.
    static inline float balanceCounter = 0;

    /// Made from the bindings whenever it is asked for, so that the rules also run without the start of the scene.
    static PortalEnding portalEnding();
    static void init();
    /// The start of the level's rules: its quests, items, keypads, boards and the flags that they read.
    static void setUpRules();
    static void onEveryEvent(InteractionEventType type);
    static void onDrag(InteractionEventType type);
    static void onTap();
    static void onUpdate();
    static void fields(SaveBlock& block);

    /// The keypads and boards as the level starts; the tests build them on bare elements too.
    static void buildPuzzles();
    static GridInputPuzzle& keypad(int index);
    static SwapRotatorPuzzle& board(int index);

private:
    static void initSounds();
    static void pullLidLever(Element* lever, Element* grip, Element* lid, Element* holder, Element* camera,
                             Element* zone, int keypad, bool commit);
    static void pullDoorLever(Element* lever, float gain, bool commit);
    static void openDoubleDoor(Element* lever1, Element* lever2, Element* door1, Element* door2, Element* zone,
                               QuestName quest);
    static void pullBoardLever(bool commit);
    static void pullThroneLever(bool commit);
    static void answerKeypads();
    static void lowerTheLeftCeiling();
    static void answerBoards();
    static void keepBalance();

    static inline Ref<ParticleSystem> pParticlesSnowDrop, pParticlesSnowDrop2;
};

} // namespace tolvane
