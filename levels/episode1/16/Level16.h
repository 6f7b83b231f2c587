#pragma once

#include "levels/common/Elements.h"
#include "levels/common/PortalEnding.h"
#include "levels/episode1/16/LevelBase16.h"

#include <array>
#include <span>
#include <vector>

namespace tolvane {

class SaveBlock;

/// The salt pass: six stands of spinning tiles that are pressed in to stop them, bridges that two handles and the
/// stands let down, two turning buttons set in the pass's right-hand bridge with three handles, four rods that open the
/// portal's door once a stick, a cup and a ball are mounted on the third, and the portal on the terrace above. Another
/// setting of the rods opens a flap over the third note.
class Level16 : public LevelBase16 {
public:
    enum class Items { Puzzle2BridgeKey, RotButton1, RotButton2, Stick, BallPlacement, Ball, Key };

    struct Quest {
        static constexpr QuestName OpenBridge1{"OpenBridge1"}, SolveRot1{"SolveRot1"}, GetBridgeKey{"GetBridgeKey"},
            UseBridgeKey{"UseBridgeKey"}, SolveRot2{"SolveRot2"}, SolveRot4{"SolveRot4"},
            GetRotButtons{"GetRotButtons"}, SolveBridgePuzzle{"SolveBridgePuzzle"}, SolveRot7{"SolveRot7"},
            GetBall{"GetBall"}, SolveRot5{"SolveRot5"}, GetBallPlacement{"GetBallPlacement"}, SolveRot8{"SolveRot8"},
            GetStick{"GetStick"}, GetKey{"GetKey"}, OpenPortalDoor{"OpenPortalDoor"}, UseKey{"UseKey"};
    };
    static constexpr std::string_view quests[] = {
        Quest::OpenBridge1,    Quest::SolveRot1,        Quest::GetBridgeKey,      Quest::UseBridgeKey, Quest::SolveRot2,
        Quest::SolveRot4,      Quest::GetRotButtons,    Quest::SolveBridgePuzzle, Quest::SolveRot7,    Quest::GetBall,
        Quest::SolveRot5,      Quest::GetBallPlacement, Quest::SolveRot8,         Quest::GetStick,     Quest::GetKey,
        Quest::OpenPortalDoor, Quest::UseKey,
    };

    static inline const ItemTable itemKinds{
        {Items::Puzzle2BridgeKey,
         "Puzzle2BridgeKey",
         {0.1f, 0.15f, 0, -26.98f, 53.8f, 94.3f, 15},
         item_puzzle2BridgeKeyPickup},
        {Items::RotButton1, "RotButton1", {-0.01f, 0.1f, 0, -83.3f, 142.2f, 0, 3}, item_rotButton1Pickup},
        {Items::RotButton2, "RotButton2", {-0.01f, 0.1f, 0, -83.3f, 142.2f, 0, 3}, item_rotButton2Pickup},
        {Items::Stick, "Stick", {0.02f, -0.033f, 0, -83.3f, 142.2f, 0, 23}, item_stick},
        {Items::BallPlacement, "BallPlacement", {-0.01f, -0.099f, 0, -83.3f, 142.2f, 0, 30}, item_ballPlacement},
        {Items::Ball, "Ball", {-0.01f, -0.027f, 0, -83.3f, 142.2f, 0, 35}, item_ball},
        {Items::Key, "Key", {0, 0, 0, 165.1f, 127.2f, 42.8f, 25}, item_chestKeyPickup},
    };

    /// The portal's way is followed only once its door is open: see `onTap`.
    static inline const Zooms zooms{
        {left1Zoom, camLeft1, {}, 1},
        {left2Zoom, camLeft2, {}, 1.3f},
        {frontLeverZoom, camFrontLever, {}, 1},
        {leftForwardZoom, camLeftForward, {}, 1},
        {leftLeftZoom, camLeftLeft, {}, 1},
        {puzzle1Zoom, camPuzzle1, {}, 1.3f},
        {puzzle2Zoom, camPuzzle2, {}, 1},
        {puzzle4Zoom, camPuzzle4, {}, 1},
        {frontStepsZoom, camFrontSteps, {}, 1.6f},
        {stepsButtonsZoom, camStepsButtons, {}, 1.3f},
        {stepsHintZoom, camStepsHint, {}, 2},
        {puzzleBridgeRightZoom, camPuzzleBridgeRight, {}, 1},
        {right1Zoom, camRight1, {}, 1},
        {puzzle5Zoom, camPuzzle5, {}, 1.3f},
        {puzzle7Zoom, camPuzzle7, {}, 1.3f},
        {puzzle8Zoom, camPuzzle8, {}, 1.3f},
        {stepsUpZoom, camStepsUp, {}, 2},
        {portalZoom, camPortal, {}, 1},
    };

    /// How far a pressed tile sinks into its stand, and a turning button rises out of its bridge, in their parents'
    /// units.
    static constexpr float PushDepth = 0.02f;
    /// The tiles turn this much of a full turn a second, and settle as fast.
    static constexpr float TileSpeed = 0.2f;
    /// Seconds after its press at which a returning tile springs back out, and a delayed one goes in.
    static constexpr float ReturnAfter = 2, DelayFor = 1;

    /// The cells of each stand, counted from 1 along its rows from the upper left, that must be pressed in with their
    /// marks upright. Fixed cells among them are never checked.
    static constexpr int StandColumns = 5, SmallStandColumns = 3;
    static constexpr std::array p1Answer{2, 6, 7, 11, 16, 21};
    static constexpr std::array p2Answer{5, 9, 10, 11, 12, 13, 14, 16, 17, 18, 19, 21, 22, 23, 24};
    static constexpr std::array p4Answer{2, 3, 4, 6, 7, 9, 11, 12, 14, 16, 18, 19, 21, 22, 23};
    static constexpr std::array p5Answer{1, 2, 3, 4, 5, 6, 7, 9};
    static constexpr std::array p7Answer{1, 2, 3, 4, 7, 8, 9, 10, 11, 14, 15, 16, 17, 19, 22, 23};
    static constexpr std::array p8Answer{3, 4, 9, 10, 15, 19, 20, 22, 23, 24};

    /// The fields of each stand's tiles, by their cells.
    static constexpr std::array<Element**, 25> p1Cells{
        &p1b1,  &sp1b2, &p1b3,   &p1b4,  &p1b5,  &p1b6,  &p1b7,  &p1b8,   &p1b9,  &p1b10, &sp1b11, &p1b12, &p1b13,
        &p1b14, &p1b15, &sp1b16, &p1b17, &p1b18, &p1b19, &p1b20, &sp1b21, &p1b22, &p1b23, &p1b24,  &p1b25};
    static constexpr std::array<Element**, 25> p2Cells{
        &p2b1,   &np2b2, &p2b3,   &np2b4,  &p2b5,  &p2b6,  &p2b7,  &p2b8,   &sp2b9, &p2b10,  &p2b11, &p2b12, &p2b13,
        &np2b14, &p2b15, &sp2b16, &sp2b17, &p2b18, &p2b19, &p2b20, &sp2b21, &p2b22, &sp2b23, &p2b24, &np2b25};
    static constexpr std::array<Element**, 25> p4Cells{
        &np4b1,  &sp4b2, &sp4b3,  &p4b4,  &p4b5,  &sp4b6, &p4b7,   &p4b8,  &np4b9,  &p4b10, &p4b11, &np4b12, &p4b13,
        &sp4b14, &p4b15, &sp4b16, &p4b17, &p4b18, &p4b19, &np4b20, &p4b21, &sp4b22, &p4b23, &p4b24, &p4b25};
    static constexpr std::array<Element**, 9> p5Cells{&p5b1,  &p5b2, &rp5b3, &rsp5b4, &sp5b5,
                                                      &sp5b6, &p5b7, &np5b8, &sp5b9};
    static constexpr std::array<Element**, 25> p7Cells{
        &p7b1,  &p7b2,  &p7b3,  &p7b4,  &p7b5,   &np7b6, &p7b7,   &p7b8,  &p7b9,  &p7b10, &p7b11, &p7b12, &p7b13,
        &p7b14, &p7b15, &p7b16, &p7b17, &np7b18, &p7b19, &np7b20, &p7b21, &p7b22, &p7b23, &p7b24, &p7b25};
    static constexpr std::array<Element**, 25> p8Cells{
        &p8b1,  &rp8b2,  &rp8b3, &p8b4,   &rp8b5, &p8b6,   &rp8b7, &np8b8,  &rp8b9, &p8b10,  &p8b11, &rp8b12, &rp8b13,
        &p8b14, &np8b15, &p8b16, &rp8b17, &p8b18, &np8b19, &p8b20, &rp8b21, &p8b22, &sp8b23, &p8b24, &rp8b25};

    /// The stops of the two bridge handles that let the first bridge down.
    static constexpr std::array bridge1Answer{0.75f, 0.5f};
    /// The stops of `handle1` to `handle3` that, with both turning buttons pressed in upright, let the right bridge
    /// down; they start at 0, 0.5 and 1.
    static constexpr std::array handlesAnswer{0.5f, 1.0f, 0.0f};
    static constexpr std::array handlesStart{0.0f, 0.5f, 1.0f};
    /// The rods that open the portal's door, and the two settings that open the flap over the third note.
    static constexpr std::array rodsAnswer{0.75f, 0.5f, 0.75f, 1.0f};
    static constexpr std::array<std::array<float, 4>, 2> rodsSecrets{
        {{1, 0.75f, 0.5f, 0.25f}, {0.75f, 0.5f, 0.25f, 0}}};
    /// The key lever lets the second bridge down once it is let go past this.
    static constexpr float KeyLeverOpensAt = 0.65f;
    /// How far each drag moves its handle: a pull upwards raises the handles and rods, and a pull down the key lever.
    static constexpr float BridgeHandleFactor = -0.4f, HandleFactor = -0.7f, RodFactor = -0.7f, KeyLeverFactor = 0.3f;

    /// One tile's timed move: a returning tile that springs out, or a delayed one that goes in.
    struct EffectElement {
        float remainingDelay = 0;
        Element* reference = nullptr;
        Vec3 originalPosition;
    };

    static inline PortalEnding portalEnding;
    static void init();
    static void onTap();
    static void onDrag(InteractionEventType type);
    static void onUpdate();
    static void fields(SaveBlock& block);

    /// Turns and settles the tiles of one stand for this frame. True when every tile of its answer is pressed in and
    /// upright.
    static bool rotateButtons(const ElementList& buttons, const ElementList& buttonsToValidate,
                              std::span<const Vec3> originalPositions);
    /// A tap on a tile of this stand: it goes in, or comes out again.
    static void handleButtonInput(const ElementList& buttons, std::span<const Vec3> originalPositions, bool changeY);
    static void checkIfRightBridgeDone();

    /// The letters before a tile's stand and cell: "n" fixed, "s" upright either way up, "r" springs back, "d" goes
    /// in late.
    static std::string_view kindOf(const Element* tile);
    static std::string_view kindOf(std::string_view path);
    static bool isKind(const Element* tile, char kind);
    /// Whether the tile stands pressed in, away from its place of rest by more than half its travel, whatever a
    /// restored pose has done to the last digits.
    static bool isPushed(const Element* tile, Vec3 restPosition);
    /// Whether it stands upright, or for a symmetric tile either way up.
    static bool isUpright(const Element* tile);

    /// A stand of tiles, with the rest positions of its tiles, its answer, its view and what it opens.
    struct Board {
        ElementList& tiles;
        std::vector<Vec3>& rest;
        ElementList& answer;
        Element*& camera;
        Element*& guard;
    };
    static std::array<Board, 7> boards();

    static inline Hotspots hotspot3, hotspot4;
    static inline std::vector<EffectElement> delayElements, returnElements;
    static inline bool tookOneRotButton = false;
    static inline ElementList p1, p1ElementsToValidate, p2, p2ElementsToValidate, p4, p4ElementsToValidate, p5,
        p5ElementsToValidate, p7, p7ElementsToValidate, p8, p8ElementsToValidate, p9, p9ElementsToValidate;
    static inline std::vector<Vec3> p1OrigianlPositions, p2OrigianlPositions, p4OrigianlPositions, p5OrigianlPositions,
        p7OrigianlPositions, p8OrigianlPositions, p9OrigianlPositions;
    static inline int numOfPlacedRod2Items = 0;

private:
    static void initBoards();
    static void initSounds();
    static void initFootstepsOfThePass();

    static void runBoards(const Element* view);
    static void runTimedMoves(std::vector<EffectElement>& moves, bool pushIn);
    static void settleHandles();
    static void openBridge1();
    static void openPortalDoor();
    static void openFlap();
    static void extendBridgeTo8(const Element* view);

    static void takeItems();
    static void useItems();
    static void mountOnRod();
    static void tapTiles(const Element* view);
    static void placeTheKey();
};

} // namespace tolvane
