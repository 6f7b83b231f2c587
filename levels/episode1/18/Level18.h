#pragma once

#include "levels/common/Elements.h"
#include "levels/common/PortalEnding.h"
#include "levels/episode1/18/LevelBase18.h"

#include <array>
#include <optional>
#include <span>

namespace tolvane {

class SaveBlock;

/// The hall under the mountain at the valley's end: four balls whose beams the player steers across six boards of
/// targets, three boxes of nine swinging lights, two lock keys that slide in one lock beside a lever, and the portal
/// that leaves the valley.
class Level18 : public LevelBase18 {
public:
    enum class Items { Key1, Key2, Key };

    struct Quest {
        static constexpr QuestName SolveSmallLeft{"SolveSmallLeft"}, SolveSmallRight{"SolveSmallRight"},
            SolveLightBC{"SolveLightBC"}, GetKey1{"GetKey1"}, GetKey2{"GetKey2"}, SolveLightA1{"SolveLightA1"},
            SolveLightA2{"SolveLightA2"}, SolveLightA3{"SolveLightA3"}, GetKey{"GetKey"}, OpenDoor{"OpenDoor"},
            SolveBigLeft{"SolveBigLeft"}, SolveBigRight{"SolveBigRight"}, SolveLeftAndRight{"SolveLeftAndRight"},
            SolveDual{"SolveDual"}, UseKey{"UseKey"};
    };
    static constexpr std::string_view quests[] = {
        Quest::SolveSmallLeft, Quest::SolveSmallRight, Quest::SolveLightBC,      Quest::GetKey1,   Quest::GetKey2,
        Quest::SolveLightA1,   Quest::SolveLightA2,    Quest::SolveLightA3,      Quest::GetKey,    Quest::OpenDoor,
        Quest::SolveBigLeft,   Quest::SolveBigRight,   Quest::SolveLeftAndRight, Quest::SolveDual, Quest::UseKey,
    };

    static inline const ItemTable itemKinds{
        {Items::Key1, "Key1", {-0.01f, -0.21f, 0, -83.3f, 502.2f, 0, 34}, item_keyPickup1},
        {Items::Key2, "Key2", {-0.01f, -0.21f, 0, -83.3f, 502.2f, 0, 34}, item_keyPickup2},
        {Items::Key, "Key", {0, 0, 0, 165.1f, 127.2f, 42.8f, 25}, item_chestKeyPickup},
    };

    /// The ways that a door or a cover bars are followed only once it has begun to open: see `wayIsOpen`.
    static inline const Zooms zooms{
        {templeEnterZoom, camTempleEnter, {}, 1},
        {smallBallLeftZoom, camSmallBallLeft, {}, 1},
        {smallBallRightZoom, camSmallBallRight, {}, 1},
        {secondRoomZoom, camSecondRoom, {}, 1},
        {laserLeftPuzzleMachineZoom, camLaserLeftPuzzleMachine, {}, 1},
        {laserLeftPuzzleZoom, camLaserLeftPuzzle, {}, 1},
        {rightRotLasersMachineZoom, camDoubleLaser, {}, 1},
        {secondRoomFrontLockZoom, camSecondRoomFrontLock, {}, 1},
        {thirdRoomZoom, camThirdRoom, {camThirdRoomVia}, 1},
        {bigBallLeftZoom, camBigBallLeft, {}, 1},
        {bigBallRightZoom, camBigBallRight, {}, 1},
        {portalEndZoom, camPortal, {}, 1},
    };

    // The light boxes: which of the nine parts must swing wide at once, member 1 first.
    using Mask = std::array<bool, 9>;
    static constexpr Mask a1CorrectMask{true, false, true, true, true, false, false, false, true};
    static constexpr Mask a2CorrectMask{false, true, false, false, true, false, false, true, true};
    static constexpr Mask a3CorrectMask{false, false, true, false, true, false, true, false, true};
    static constexpr Mask bCorrectMask{false, false, false, true, true, true, false, false, false};
    static constexpr Mask cCorrectMask{false, true, false, false, true, false, false, true, false};

    /// A part at rest: its swing began so long ago that it has died away.
    static constexpr float AtRest = -10000;
    /// How much slower the parts of boxes B and C swing than those of box A.
    static constexpr float SlowBoxes = 0.4f;
    /// A part shows its lit form while its swing is wider than this part of the full width.
    static constexpr float LitAbove = 0.2f;
    /// The widest swing, in turns either way.
    static constexpr float SwingWidth = 0.17f;
    /// A swing started at 0, `t` seconds on: from -1 to 1 of the full width.
    static float swing(float t);

    /// One board: the beam must visit its targets in order; its switches open locks, here or on another board.
    /// With a single list of locks, switch j opens its member j; with more, switch j opens all of list j.
    struct Board {
        Element*& laser;
        const ElementList& targets;
        const ElementList* switches;
        std::vector<ElementList> locks;
        Element*& cutter;
    };
    /// The big right board's shutters turn round the clock, each a quarter turn behind the one before: at a value of
    /// its element, a shutter covers its target when value - `shutterLag` is a whole number.
    static constexpr std::array<float, 3> shutterLag{0, 0.25f, 0.5f};

    /// The six boards, in the order in which they are played each frame.
    static std::array<Board, 6> boards();
    /// The boards as bound to this start of the hall, made once so that a frame allocates nothing.
    static inline std::optional<std::array<Board, 6>> played;

    /// One frame of a board under the beam's end. True while the beam rests on the last target with the one before
    /// it lit: the board is complete.
    static bool handleCutterPuzzleNeo(Element* laserHit, const ElementList& targets, const ElementList* triggers,
                                      std::span<const ElementList> toTrigger, Element* cutterBoard);
    /// The drag step of one light box: a drag on a part starts it swinging, the wider the longer the drag.
    static void handleLightPuzzle(const ElementList& elements, std::span<float> stamps, bool commit);
    /// Whether exactly the parts of the answer show their lit forms.
    static bool showsAnswer(const ElementList& lit, const Mask& mask);

    /// The lock key in use, as its scene item, or none.
    static Element* getSelectedKey();

    static inline PortalEnding portalEnding;
    static void init();
    static void onDrag(InteractionEventType type);
    static void onTap();
    static void onUpdate();
    static void fields(SaveBlock& block);

    static inline Hotspots hotspot3;
    static inline Vec3 lastDragFrameTouchPosition;
    /// When each part's swing began, on the application's clock.
    static inline std::array<float, 9> alStamps, blStamps, clStamps;
    static inline int alTimeSolved = 0;
    static inline bool didLeftLastCutter = false, didRightLastCutter = false;
    /// When the end receivers lit, on the level's clock, or -1.
    static inline float dInvalidateLasers = -1;
    static inline bool solvedEndLeft = false, solvedEndRight = false;

private:
    static void initBoards();
    static void initSounds();

    static bool wayIsOpen();
    static void takeAndPlaceKeys();
    static void playBoards();
    static void lightEyes();
    static void checkAnswers();
    static void swingBoxes();
    static void snapKeysAndLever();
    static void openDoorsAndChest();
    static void recastMovedBeams();
};

} // namespace tolvane
