#pragma once

#include "engine/render/ParticleSystem.h"
#include "levels/common/Elements.h"
#include "levels/episode3/47/LevelBase47.h"
#include "puzzles/RotatorPuzzle.h"
#include "puzzles/SequencePuzzle.h"

#include <array>
#include <optional>
#include <string>

namespace tolvane {

class SaveBlock;

/// A bell road up the side of a frozen fall, where the builders rang their way from gate to gate. The first door
/// answers the two-stroke peal that its own bell swings; the second the peal of the shape laid on it, circle or
/// triangle; two great levers open the gate to the upper terrace. There, two levers open the left chapel, below which
/// four levers turn the rings of the great bell; in the right chapel, behind a fall of ice broken in three blows, a
/// table replays the peal of any shape laid on it, and the bell controller, given all three peals, gives up the
/// portal's key. A gate of ten dials keeps the bell's rope, and four strokes of the bell shake the snow off the way to
/// the portal.
class Level47 : public LevelBase47 {
public:
    enum class Items { CirclePickup, TriPickup, SquarePickup, PortalKey };
    /// The shape that lies on the table of peals.
    enum class Shape { Circle, Triangle, Square };

    struct Quest {
        static constexpr QuestName SolveBell1{"SolveBell1"}, SolveBell2Circle{"SolveBell2Circle"},
            SolveBell2Triangle{"SolveBell2Triangle"}, OpenGate{"OpenGate"}, BreakIce{"BreakIce"},
            Bell3Triangle{"Bell3Triangle"}, Bell3Square{"Bell3Square"}, Bell3Circle{"Bell3Circle"},
            SolveBigBellColor{"SolveBigBellColor"}, SolveDoorPuzzle{"SolveDoorPuzzle"},
            RingBellUseKey{"RingBellUseKey"};
    };
    static constexpr std::string_view quests[] = {
        Quest::SolveBell1,        Quest::SolveBell2Circle, Quest::SolveBell2Triangle, Quest::OpenGate,
        Quest::BreakIce,          Quest::Bell3Triangle,    Quest::Bell3Square,        Quest::Bell3Circle,
        Quest::SolveBigBellColor, Quest::SolveDoorPuzzle,  Quest::RingBellUseKey};

    static inline const ItemTable itemKinds{
        {Items::CirclePickup, "CirclePickup", {0, 0, 0, 18.6f, -53.6f, -149.3f, 17}, item_CirclePickup},
        {Items::TriPickup, "TriPickup", {0, 0, 0, 150, 129.5f, 30.7f, 17}, item_TriPickup},
        {Items::SquarePickup, "SquarePickup", {0, 0, 0, 150, 129.5f, 30.7f, 17}, item_SquarePickup},
        {Items::PortalKey, "PortalKey", {0, 0, 0, 0, -2, 115.19f, 24}, item_portalKeyPickup},
    };

    static inline const Zooms zooms{
        {platform1LeftZoom, camFirstMid, {}, 1.8f},
        {goThirdGateZoom, camBigDoor, {camBigDoorVia1}, 1.6f},
        {platform1RightZoom, camPlatform1, {camFirstVia}, 1},
        {bells1Zoom, camBells, {}, 1.4f},
        {door2Zoom, camGate1, {}, 2.1f},
        {upPlatformZoom, camTopPlatform, {}, 2},
        {topPlatformZoom, camBigGatePuzzle, {}, 1},
        {leftTempleZoom, camLeftGateTemple, {}, 2},
        {rightTempleZoom, camRightGateTemple, {}, 2},
        {leftTempleInsideZoom, camLeftbellRotator, {camLaddersDown, camLaddersUp}, 1},
        {goInsideRightTempleZoom, camRightTempleInside, {}, 1},
        {rightTempleLeftZoom, camRightTempleInsidePuzzle, {}, 1},
        {rightTempleRightZoom, camRightTempleHint, {}, 1},
        {bellRingZoom, camRingBell, {}, 1},
        {portalZoom, camPortal, {camPortalVia}, 1},
    };

    /// The peals, as the presses of the left (0) and right (1) bell: the first door's, and each shape's.
    static constexpr std::array<int, 4> FirstDoorPeal{1, 1, 0, 1}, CirclePeal{0, 1, 1, 0}, TrianglePeal{1, 1, 0, 1},
        SquarePeal{0, 0, 1, 1};
    /// The first door forgets a wrong peal after this many presses.
    static constexpr int FirstDoorForgetsAfter = 4;
    /// The great bell's rings have seven places, and their levers three.
    static constexpr int RingPlaces = 7;
    /// Where the rings start, as places.
    static constexpr std::array<int, 4> RingStarts{1, 3, 5, 0};
    /// Held to one side, a lever turns its ring this much a second; let go, the ring eases onto a place at the second
    /// speed and the lever springs back at the third.
    static constexpr float RingTurn = 0.3f, RingSettle = 0.2f, RingLeverReturn = 1;
    /// The lever's bands: below the first it turns its ring up, above the second down.
    static constexpr float RingLeverLow = 0.2f, RingLeverHigh = 0.8f;
    /// How far the ring levers go for the finger's travel across the screen, and the door levers for its travel down.
    static constexpr float RingLeverGain = -0.5f, LeverGain = 0.9f;
    /// A door lever catches past this once let go.
    static constexpr float LeverCatchesAt = 0.75f;
    /// Three squares in a row on the table of peals move the slab from the third note.
    static constexpr std::string_view SecretSequence = "sss";

    static inline Ref<ParticleSystem> pParticlesSnowDrop;
    static inline Hotspots bellHotspots, bellHandleHotspots;
    static inline std::optional<SequencePuzzle> sequencePuzzle1, sequencePuzzleCircle, sequencePuzzleTriangle,
        sequencePuzzleSquare, sequencePuzzleCircleRight, sequencePuzzleTriangleRight, sequencePuzzleSquareRight;
    static inline std::optional<RotatorPuzzle> matchRotatorPuzzle;
    /// The press of the table's replay: -1 before a shape was laid, 4 once its peal has been played.
    static inline int animationCount = -1;
    static inline Shape shape = Shape::Circle;
    /// The letters of the shapes last laid on the table, as far as they begin the secret.
    static inline std::string secretSequence;

    static void init();
    /// The level's rules as it starts: quests, views, items, puzzles and the elements' first states.
    static void setUpRules();
    static void onEveryEvent(InteractionEventType type);
    static void onDrag(InteractionEventType type);
    static void onTap();
    static void onUpdate();
    static void fields(SaveBlock& block);

    /// The ring levers and their rings, in the order in which they are worked.
    static std::array<std::pair<Element*, Element*>, 4> ringPairs();
    /// The controller's puzzle of each shape.
    static SequencePuzzle& controllerPuzzle(Shape shape);

private:
    static void initSounds();
    static void forwardToPuzzles(InteractionEventType type);

    static void pullLever(Element* lever, float gain, bool commit);
    static void workRingLevers(bool commit);
    static void settleRing(Element* ring);
    static void ringFirstDoorBell();
    static void layOnSecondDoor();
    static void placeOnSecondDoor(Items item, Element* placed, Element* hint, Element* otherHint);
    static void layOnTable();
    static void lightControllerBell();
    static void breakIce();
    static void ringGreatBell();
    static void resetRope();
    static void placePortalKey();

    static void answerSecondDoor();
    static void answerController();
    static void replayPeal();
    static void answerFirstDoor();
    static void settleRingsAndLevers();
    static void alignRings();
    static void checkSecret(char newChar);
};

} // namespace tolvane
