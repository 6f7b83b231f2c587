#pragma once

#include "engine/render/ParticleSystem.h"
#include "levels/common/Elements.h"
#include "levels/common/PortalEnding.h"
#include "levels/episode2/36/LevelBase36.h"

#include <array>

namespace tolvane {

class SaveBlock;

/// The water-mill temple on the weir: a lever that slides a block off the piece of a mask, a row of three handles on
/// the weir's crown that frees the portal's key, a board of 25 buttons behind the mask that answers the five eyes
/// carved on it (or their negative), and the great wheel, free once the board is solved, that winds the cover off the
/// way to the portal. A further setting of the handles opens the lid over the third note.
class Level36 : public LevelBase36 {
public:
    enum class Items { PuzzlePieceOne, Key };

    struct Quest {
        static constexpr QuestName PullLever{"PullLever"}, GetScrew{"GetScrew"}, UnlockKey{"UnlockKey"},
            GetKey{"GetKey"}, OpenPuzzle{"OpenPuzzle"}, SolvePuzzle{"SolvePuzzle"}, LowerWall{"LowerWall"},
            UseKey{"UseKey"};
    };
    static constexpr std::string_view quests[] = {Quest::PullLever, Quest::GetScrew,   Quest::UnlockKey,
                                                  Quest::GetKey,    Quest::OpenPuzzle, Quest::SolvePuzzle,
                                                  Quest::LowerWall, Quest::UseKey};
    static inline const ItemTable itemKinds{
        {Items::PuzzlePieceOne, "PuzzlePieceOne", {0, 0, 0, -28.3f, 203.48f, -28.64f, 34.58f}, item_puzzlePieceOne},
        {Items::Key, "Key", {0.001f, 0.009f, 0.02f, -23.796f, 1.413f, -67.871f, 16.305f}, item_portalKey},
    };
    /// The board's view opens only while the mask's lid is off, and the portal's once the cover is wound away.
    static inline const Zooms zooms{
        {middleZoom, camMiddle, {}, 1},
        {camLeftCircleZoom, camLeftCircle, {}, 1},
        {camRightCircleZoom, camRightCircle, {}, 1},
        {camMiddleCircleZoom, camMiddleCircle, {}, 1.5f},
        {portalZoom, camPortal, {}, 1.5f},
        {boardZoom, camBoard, {}, 1},
    };

    /// The handles' stops, a quarter of their travel apart.
    static inline Hotspots handleHotspots;
    /// The settings of the three handles, in their order along the row, that free the key: either will do.
    static constexpr std::array<float, 3> correctHandlePositions{0.75f, 0.5f, 1},
        correctHandlePositionsAlt{1, 0.5f, 0.75f};
    /// The settings, as stops of the handles, that open the lid over the third note.
    static constexpr std::array<std::array<int, 3>, 2> secretCorrect{{{1, 2, 3}, {3, 2, 1}}};
    /// The buttons of the board, as places in `gList`, that stand apart from the other twenty in the answer.
    static constexpr int correctPuzzleIndexes[] = {0, 4, 12, 20, 24};
    static constexpr int correctPuzzleIndexesAlt[] = {1,  2,  3,  5,  6,  7,  8,  9,  10, 11,
                                                      13, 14, 15, 16, 17, 18, 19, 21, 22, 23};

    /// Drag gains: the single lever follows the finger to the right, the handles down.
    static constexpr float LeverGain = 0.5f, HandleGain = 1.35f;
    /// A lever let go past this completes by itself; held past the second it completes while held.
    static constexpr float LeverCatch = 0.45f, LeverHeldHome = 0.95f;
    /// A full clockwise turn of the wheel winds the cover this far; past `CoverOpenAt` it runs the rest by itself.
    static constexpr float CoverPerTurn = 0.25f, CoverOpenAt = 0.75f;

    /// The handles as the save holds them: the secret setting is read off these.
    static inline ElementList handleList;
    /// What the wheel's drag leaves behind; kept in the save.
    static inline Vec3 initialWheelVector, leverwheelPosition;
    static inline float lastAngleMove = 0;

    static inline PortalEnding portalEnding;
    static void init();
    static void onTap();
    static void onDrag(InteractionEventType type);
    static void onUpdate();
    static void fields(SaveBlock& block);

    /// Whether every stone rests on the stop that one of the rows names for it. A stone on its way matches no row.
    static bool CheckStones(std::span<Element* const> stones, std::span<const std::array<int, 3>> correctPositions);
    /// Whether the buttons in the mask rest up and all the others pressed home.
    static bool CheckIfButtonsAreSolved(std::span<const int> mask);

private:
    static void initSounds();
    static void pullLever();
    static void snapHandles();
    static void freeTheKey();
    static void placeThePiece();
    static void placeTheKey();
    static void checkBoard();
    static void checkCover();
    static void checkSecret();

    /// The sand that the board shakes from the mill's beams as it turns.
    static inline Ref<ParticleSystem> pParticlesSand1;
};

} // namespace tolvane
