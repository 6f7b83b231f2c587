#pragma once

#include "levels/common/Elements.h"
#include "levels/common/PortalEnding.h"
#include "levels/episode1/4/LevelBase4.h"

#include <array>

namespace tolvane {

class SaveBlock;

/// The sun stones: two stone balls that cast a beam each. The small one's beam on its target raises the stair to a
/// panel of five levers, which open a box with the third of four stone plugs; the big one's beam on its target runs a
/// bridge out from a cliff. The four plugs screwed into a wall beyond the bridge open it on the portal's key. The big
/// beam also lifts a receiver while it lies on its target; caught on the receiver's eye, it opens a flap over the third
/// note.
class Level4 : public LevelBase4 {
public:
    enum class Items { PuzzlePieceOne, PuzzlePieceTwo, PuzzlePieceThree, PuzzlePieceFour, Key };

    struct Quest {
        static constexpr QuestName TakeScrew2{"TakeScrew2"}, OpenBridge{"OpenBridge"}, TakeScrew1{"TakeScrew1"},
            OpenUpBridge{"OpenUpBridge"}, SolveLevers{"SolveLevers"}, TakeScrew4{"TakeScrew4"}, TakeKey{"TakeKey"},
            GetKey{"GetKey"}, PlaceKey{"PlaceKey"};
    };
    /// In the order of the hints, which is also the order in which they are opened.
    static constexpr std::string_view quests[] = {Quest::TakeScrew2,   Quest::OpenBridge,  Quest::TakeScrew1,
                                                  Quest::OpenUpBridge, Quest::SolveLevers, Quest::TakeScrew4,
                                                  Quest::TakeKey,      Quest::GetKey,      Quest::PlaceKey};
    /// The order in which they open, which is the order of their hints: the levers, which stand on the same way as
    /// the first plug, come before the bridge.
    static constexpr std::string_view openOrder[] = {Quest::TakeScrew2,  Quest::OpenBridge,   Quest::TakeScrew1,
                                                     Quest::SolveLevers, Quest::OpenUpBridge, Quest::TakeScrew4,
                                                     Quest::TakeKey,     Quest::GetKey,       Quest::PlaceKey};

    static inline const ItemTransformOffset PiecePose{-0.01f, -0.15f, 0, -83.3f, 502.2f, 0, 26};
    static inline const ItemTable itemKinds{
        {Items::PuzzlePieceOne, "PuzzlePieceOne", PiecePose, item_puzzlePieceOne},
        {Items::PuzzlePieceTwo, "PuzzlePieceTwo", PiecePose, item_puzzlePieceTwo},
        {Items::PuzzlePieceThree, "PuzzlePieceThree", PiecePose, item_puzzlePieceThree},
        {Items::PuzzlePieceFour, "PuzzlePieceFour", PiecePose, item_puzzlePieceFour},
        {Items::Key, "Key", {0, 0, 0, 165.1f, 127.2f, 42.8f, 25}, item_chestKeyWall},
    };
    static constexpr std::array pieceItems{Items::PuzzlePieceOne, Items::PuzzlePieceTwo, Items::PuzzlePieceThree,
                                           Items::PuzzlePieceFour};

    static inline const Zooms zooms{
        {bigBallSelectZoom, camBigBall, {camBallVia}, 1},
        {smallBallSelectZoom, camSmallBall, {}, 1},
        {leftZoom, camLeft, {}, 1.5f},
        {leversZoom, camLevers, {}, 1},
        {boxZoom, camBox, {}, 1},
        {stairsZoom, camUpVia1, {}, 1},
        {overBridgeZoom, camBridge, {}, 1},
        {puzzleZoom, camPuzzle, {}, 1},
        {chestZoom, camChest, {}, 1},
        {ladders, camUp, {camUpVia2}, 1},
    };

    /// The stops of `leverOne` to `leverFive` that open the box: 1 is pulled down.
    static constexpr std::array leverAnswer{1.0f, 0.0f, 1.0f, 1.0f, 0.0f};
    /// How much of its travel a pointer unit downwards gives the cover, and a lever.
    static constexpr float CoverDrag = 0.4f, LeverDrag = 0.9f;
    /// The cover slides open by itself once it has been let go past this.
    static constexpr float CoverOpensAt = 0.45f;
    /// Only over this much of its rise does the bridge carry anyone.
    static constexpr float BridgeCrossableAt = 0.5f;
    /// The receiver rises as fast as the beam lifts it, and sinks slowly once the beam has left its target.
    static constexpr float ReceiverRise = 1, ReceiverSink = 0.1f;
    /// The limits of the balls' cranes, in degrees of world yaw and pitch; the big ball turns all the way round.
    static constexpr float SmallYawLeast = 166, SmallYawMost = 315, SmallPitchLeast = 330, SmallPitchMost = 355;
    static constexpr float BigPitchLeast = 320, BigPitchMost = 345;
    static constexpr float LaserLength = 10000;
    static constexpr int PieceCount = 4;

    static inline ElementList levers, puzzlePlacements;
    /// How many plugs sit in the wall.
    static inline int placedPuzzlePieces = 0;

    static inline PortalEnding portalEnding;
    static void init();
    static void onTap();
    static void onDrag(InteractionEventType type);
    static void onUpdate();
    static void fields(SaveBlock& block);

    /// Whether every lever rests on its stop of the answer.
    static bool leversShowAnswer();
    /// The plug selected in the inventory, or none.
    static Element* getUsedItem();

private:
    static void initSounds();
    static void initPortal();
    static void initBalls();

    static void slideCover(InteractionEventType type);
    static void placeTheKey();
    static void placePieces();
    static void seat(Element* piece, const Element* placement);

    static void snapLevers();
    static void checkLevers();
    static void followBigBeam();
    static void catchNoteBeam();
    static void followSmallBeam();
    static void checkIfPuzzleIsCompleted();

    static inline Hotspots hotspots1;
};

} // namespace tolvane
