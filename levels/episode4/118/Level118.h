#pragma once

#include "levels/common/PortalEnding.h"
#include "levels/episode4/118/LevelBase118.h"

namespace tolvane {

class SaveBlock;

/// The second of the temple islands, a court with three ways from its entrance. On the right three levers set to a
/// code lift a door before a pedestal that holds a key; on the left three stone circles, each turned onto its mark,
/// raise a ball in its shaft until, at the top, it opens the door of a side room. There the key goes into the base of a
/// spinner, which can then be turned all the way round: its gears set two props of rock moving and open the way to
/// the portal, whose own key waits in the court.
class Level118 : public LevelBase118 {
public:
    enum class Items { Key, PortalKey };

    struct Quest {
        static constexpr QuestName GetPortalKey{"GetPortalKey"},
            SolveRightPuzzleDoor_GetKey{"SolveRightPuzzleDoor-GetKey"}, SolveLeftPuzzleDoor{"SolveLeftPuzzleDoor"},
            PlaceKey_SolveLeftPuzzleIndoor{"PlaceKey-SolveLeftPuzzleIndoor"}, PlacePortalKey{"PlacePortalKey"};
        /// The name under which the levers' door is closed. It is none of the level's quests, so closing it closes
        /// nothing: the key behind the door closes the right way's quest.
        static constexpr QuestName SolvePuzzleRightDoor{"SolvePuzzleRightDoor"};
    };
    static constexpr std::string_view quests[] = {Quest::GetPortalKey, Quest::SolveRightPuzzleDoor_GetKey,
                                                  Quest::SolveLeftPuzzleDoor, Quest::PlaceKey_SolveLeftPuzzleIndoor,
                                                  Quest::PlacePortalKey};

    /// The lever code in quarters, entry i for lever i of `LeverList`.
    static constexpr int rightPuzzleDoorCorrect[] = {3, 2, 1};
    /// How far each solved circle of `CircleList` raises the ball, from where it rests.
    static constexpr float circlesPuzzleBallOffsets[] = {0.17f, 0.16f, 0.52f};
    static constexpr float BallRest = 0.15f;
    /// Where each circle starts, in sixteenths of a turn.
    static constexpr int circleStarts[] = {1, 10, 4};

    /// Sideways drags move the levers; the middle one answers the other way.
    static constexpr float LeverGain = -0.6f;
    /// The spinner stops here until the key is in its base, and at the end of its turn afterwards.
    static constexpr float SpinnerHeld = 0.45f, SpinnerFree = 1;
    /// Let go past this, the spinner sets the rocks moving.
    static constexpr float SpinnerDone = 0.9f;
    /// Springs, in units a second: the levers, the circles, the ball's glide and the pedestal.
    static constexpr float LeverSpring = 1, CircleSpring = 0.2f, BallGlide = 0.6f, PedestalSpring = 0.2f;
    /// The pedestal turns to its half and then slides up by vertical drags.
    static constexpr float PedestalTurned = 0.5f, PedestalGain = -0.6f;

    static inline const ItemTable itemKinds{
        {Items::Key, "Key", {0, 0, 0, -193, -6, -33, 16}, keyPickUp},
        {Items::PortalKey, "PortalKey", {0, 0, 0, -35, 40, -72, 7.5f}, portalKeyPickUp},
    };
    static inline const Zooms zooms{
        {EntryZoom, camEntrance, {}, 5},
        {RightZoom, camRight, {camViaRight1, camViaRight2, camViaRight3, camViaRight4}, 3},
        {CenterZoom, camCenter, {camViaCenter1, camViaCenter2, camViaCenter3}, 2},
        {LeftZoom, camLeft, {camViaLeft1, camViaLeft2}, 2},
        {PortalZoom, camPortal, {}, 2},
        {BallZoom, camBall, {camViaBall}, 2},
        {EnterZoom, camRoomLeft, {}, 2},
    };

    /// Made from the bindings whenever it is asked for, so that the rules also run without the start of the scene.
    static PortalEnding portalEnding();
    static void init();
    /// What `init` sets after the scene is bound, its views and sounds aside.
    static void initState();
    static void onTap();
    static void onDrag(InteractionEventType type);
    static void onUpdate();
    static void fields(SaveBlock& block);

    /// The rests of the levers and the pedestal every quarter, and the circles' every sixteenth of a turn.
    static inline Hotspots hotspots4, hotspots16;
    /// Per circle of `CircleList`: it has come to rest on its mark and is locked there.
    static inline bool circlesDone[3] = {};
    static inline bool keyPickedUp = false;

    /// The ball's height for the circles done so far: it rises only by the leading run of done circles.
    static float ballTarget();
    /// The spinner's stop: at its half until the key is in.
    static float spinnerLimit();

private:
    static void initSounds();
    static void springTheLevers();
    static void openTheLeversDoor();
    static void settleTheCircles();
    static void raiseTheBall();
    static void releaseTheRocks();
    static void settleThePedestal();
    static void dragThePedestal(InteractionEventType type);
    static void placeTheKey();
};

} // namespace tolvane
