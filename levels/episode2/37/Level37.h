#pragma once

#include "engine/render/ParticleSystem.h"
#include "levels/common/Elements.h"
#include "levels/episode2/37/LevelBase37.h"

#include <array>

namespace tolvane {

class SaveBlock;

/// The tower temple that rises out of the canopy: a ground floor, two floors and a roof, joined by ladders and climbs.
/// Five mover puzzles: while a control is held, each stone whose place in its puzzle's table the control passes rises,
/// and all sink again when it is let go, so an answer is built in one hold. Two rotators, a slider, a column turned by
/// its handle and the lever on the portal door. A ladder is mended with two planks, a key is joined from three parts on
/// its station, three rings on the portal door turn to their stops, and the portal key opens the way home.
class Level37 : public LevelBase37 {
public:
    enum class Items { Ladder1, Ladder2, Key1, Key2, Key3, KeyConnected, PortalKey };

    struct Quest {
        static constexpr QuestName GetLadderPiece1{"GetLadderPiece1"}, GetLadderPiece2{"GetLadderPiece2"},
            PutLadderPieces{"PutLadderPieces"}, GetKey2{"GetKey2"}, SolveSecondRotator{"SolveSecondRotator"},
            GetKey1{"GetKey1"}, SolveSlider{"SolveSlider"}, GetKey3{"GetKey3"}, GetPortalKey{"GetPortalKey"},
            AssembleKey{"AssembleKey"}, PlaceKey{"PlaceKey"}, UsePortalKey{"UsePortalKey"};
    };
    static constexpr std::string_view quests[] = {
        Quest::GetLadderPiece1,    Quest::GetLadderPiece2, Quest::PutLadderPieces, Quest::GetKey2,
        Quest::SolveSecondRotator, Quest::GetKey1,         Quest::SolveSlider,     Quest::GetKey3,
        Quest::GetPortalKey,       Quest::AssembleKey,     Quest::PlaceKey,        Quest::UsePortalKey};

    static inline const ItemTable itemKinds{
        {Items::Ladder1, "Ladder1", {-0.06f, 0, 0, 0, 0, 0, 6}, item_ladderPiecePickup1},
        {Items::Ladder2, "Ladder2", {0, 0, 0, 50, -37, 0, 0.2f}, item_ladderPiecePickup2},
        {Items::Key1, "Key1", {0, 0.08f, 0, -27.6f, -6.22f, -62.52f, 13}, item_Key1},
        {Items::Key2, "Key2", {0.18f, -0.17f, 0.01f, -11.47f, -29.6f, -62.39f, 15}, item_Key2},
        {Items::Key3, "Key3", {0.06f, 0, 0, -29.8f, 102.6f, 48.3f, 13.5f}, item_Key3},
        {Items::KeyConnected, "KeyConnected", {-0.01f, 0, -0.07f, -40.9f, 710.8f, 267.4f, 10}, item_keyConnected},
        {Items::PortalKey, "PortalKey", {0, 0, 0, -51.93f, -2.698f, -87.687f, 15}, item_PortalKey},
    };

    /// The ways up and down the tower. The foot of the broken ladder and the ways back down are the logic's own.
    static inline const Zooms zooms{
        {GroundZoom, camGroundFloor, {}, 1},
        {laddersGroundFixGoUpZoom, camFirstFloorMain, {camLadderGroundHelp1, camLadderGroundHelp2}, 1},
        {ladderFirstFloorGoUpZoom, camSecondFloor, {camLadderHelp1, camLadderHelp2}, 1.3f},
        {laddersTopFloorZoom, camTopFloor, {camTopFloor1}, 1.3f},
        {portalZoom, camPortalDoor, {}, 1},
        {puzzleGroundFloorZoom, camPuzzleGroundFloor, {}, 1},
        {keyConnectorZoom, camKeyConnector, {}, 1},
        {firstFloorPuzzleZoom, camFirstFloorPuzzle, {}, 1},
        {secondFloorPuzzleZoom, camPuzzleSecondFloor, {}, 1},
        {firstFloorDoorZoom, camFirstFloorDoor, {}, 1},
        {camFirstFloorWalkUpstairsZoom,
         camFirstFloorBranch,
         {camFirstFloorGoUpstairsHelp1, camFirstFloorGoUpstairsHelp2},
         1.4f},
        {camBranch1Zoom, camFirstFloorBranchOnTop, {}, 1},
        {secondFloorDoorZoom, camSecondFloorDoor, {}, 1},
        {secondFloorDoorGoUpZoom, camSecondFloorBranch, {camSecondFloorClmbHelp}, 1.4f},
        {secondBranchShakeBranchZoom, camSecondFloorBranchShake, {}, 1},
        {secondBranchPuzzleZoom, camColumnPuzzle, {}, 1},
    };

    /// Where each stone of a puzzle stands on its control's turn or travel, stone 1 first: the control raises a stone
    /// while its value lies within `Window` of that place.
    static constexpr std::array<float, 6> Puzzle1Places{0.25f, 0.42f, 0.59f, 0.75f, 0.91f, 0.09f};
    static constexpr std::array<float, 6> Puzzle2Places = Puzzle1Places;
    static constexpr std::array<float, 7> Puzzle3Places{0.24f, 0.34f, 0.43f, 0.51f, 0.59f, 0.68f, 0.79f};
    static constexpr std::array<float, 12> Puzzle4Places{0.66f, 0.58f, 0.5f, 0.41f, 0.33f, 0.25f,
                                                         0.16f, 0.08f, 1.0f, 0.91f, 0.83f, 0.75f};
    static constexpr std::array<float, 5> Puzzle5Places{0, 0.25f, 0.5f, 0.75f, 1};
    static constexpr float Window = 0.02f;

    /// The stones that each answer has up, stone 1 first; all others are down.
    static constexpr std::array<bool, 6> Puzzle1Answer{true, true, true, true, true, true};
    static constexpr std::array<bool, 6> Puzzle2Answer{true, false, false, false, true, true};
    static constexpr std::array<bool, 7> Puzzle3Answer{false, false, false, true, true, true, false};
    static constexpr std::array<bool, 12> Puzzle4Answer{true, true, false, false, false, true,
                                                        true, true, true,  true,  true,  true};
    static constexpr std::array<bool, 5> puzzle5Correct{false, false, true, true, false};

    /// Where each door ring starts, left, right and bottom; its stops lie a ninth of a turn apart, and all three
    /// open the key's place at stop 0.
    static constexpr std::array<float, 3> RingStarts{0.3f, 0.77f, 0.5f};
    /// The taps on the branch that shake the third key part loose.
    static constexpr int BranchTapsToDrop = 3;

    /// The tables that the save keeps, as `init` makes them.
    static inline std::array<float, 6> puzzle1MoverPos, puzzle2MoverPos;
    static inline std::array<float, 7> puzzle3MoverPos;
    static inline std::array<float, 12> puzzle4MoverPos;
    static inline std::array<float, 5> puzzle5MoverPos;
    static inline ElementList keyConnectors;
    static inline Hotspots hotspot9;
    static inline int branchClick = 0;

    static void init();
    static void onTap();
    static void onDrag(InteractionEventType type);
    static void onUpdate();
    static void fields(SaveBlock& block);

    /// Raises each stone whose window the control's value has passed since the last frame, `from` to its value now;
    /// a table of another length than the stones raises nothing.
    static void activatePuzzle(const Element* control, const ElementList& movers, std::span<const float> places,
                               float from);
    static void resetPuzzle(const ElementList& movers, float value);
    /// Whether exactly the stones of the answer are up and all others down.
    static bool movingPuzzleSolved(const ElementList& movers, std::span<const bool> up);

private:
    static void initSounds();
    static void walkTheLadders();
    static void mendTheLadder();
    static void takeAndPlaceKeyParts();
    static void placeThePortalKey();
    static void turnTheRings(InteractionEventType type);
    static void turnTheControls(InteractionEventType type);
    static void turnTheLeaves(InteractionEventType type);
    static void pullTheLever(InteractionEventType type);
    static void runPuzzles();
    static void joinTheKey();
    static void dropTheThirdPart();

    /// Each control's value at the end of the last frame, puzzle 1 first.
    static inline std::array<float, 5> lastValues{};
    static inline Ref<ParticleSystem> pParticlesSand1, pParticlesSand2;
};

} // namespace tolvane
