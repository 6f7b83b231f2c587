#pragma once

#include "engine/render/ParticleSystem.h"
#include "levels/common/Elements.h"
#include "levels/common/PortalEnding.h"
#include "levels/episode2/29/LevelBase29.h"

#include <array>
#include <initializer_list>

namespace tolvane {

class SaveBlock;

/// A figure of a panel of push stones: entry k - 1 belongs to the stone numbered k; 1 asks for it pressed, 0 for it up.
template <std::size_t Count>
using StoneMask = std::array<int, Count>;

/// The figure that presses the stones of these numbers.
template <std::size_t Count>
constexpr StoneMask<Count> pressing(std::initializer_list<int> numbers) {
    StoneMask<Count> mask{};
    for (int number : numbers) mask[std::size_t(number - 1)] = 1;
    return mask;
}
/// The figure that presses every stone but these.
template <std::size_t Count>
constexpr StoneMask<Count> pressingAllBut(std::initializer_list<int> numbers) {
    StoneMask<Count> mask = pressing<Count>(numbers);
    for (int& entry : mask) entry = 1 - entry;
    return mask;
}

/// A gorge of the forest with two dry falls. A figure pressed into the wheel of 24 stones starts the right or the left
/// fall; its water floats a log bridge, whose two loose logs are dragged into line, over to that side's temple. The
/// right temple's ten rings, turned home, raise the crank handle; the left temple's three geared rings, driven by a
/// dial onto their mark, raise the zipline's trolley. With the handle on the right winch and both winches wound, the
/// trolley rides the cable over to the lift tower, whose panel of 22 stones sends the lift to its four stops: the
/// lever that opens the portal's door, the room of the key, and the portal at the top. A seventeenth-stone figure on
/// the same panel opens the lid over the third note.
class Level29 : public LevelBase29 {
public:
    enum class Items { Handle, Zipline, PortalKey };

    struct Quest {
        static constexpr QuestName SolveRightPuzzle{"SolveRightPuzzle"}, MoveTrunksRight{"MoveTrunksRight"},
            GetHandle{"GetHandle"}, SolveLeftPuzzle{"SolveLeftPuzzle"}, MoveTrunksLeft{"MoveTrunksLeft"},
            GetZipLine{"GetZipLine"}, UseHandle{"UseHandle"}, UseZipLine{"UseZipLine"}, GetPortalKey{"GetPortalKey"},
            OpenPortalDoor{"OpenPortalDoor"}, UsePortalKey{"UsePortalKey"};
    };
    static constexpr std::string_view quests[] = {
        Quest::SolveRightPuzzle, Quest::MoveTrunksRight, Quest::GetHandle,    Quest::SolveLeftPuzzle,
        Quest::MoveTrunksLeft,   Quest::GetZipLine,      Quest::UseHandle,    Quest::UseZipLine,
        Quest::GetPortalKey,     Quest::OpenPortalDoor,  Quest::UsePortalKey,
    };
    static inline const ItemTable itemKinds{
        {Items::Handle, "Handle", {0, 0, 0, 43, -101, 85, 20}, handleItem},
        {Items::Zipline, "Zipline", {0.06f, -0.16f, 0, 7, -17, 107, 20}, ziplinePickUp},
        {Items::PortalKey, "PortalKey", {0, 0, 0, -56.044f, -22.494f, -58.271f, 15.147f}, item_portalKey},
    };

    /// The ways from view to view. The logs' steps show as their logs come into line, the stops' as the lift stands at
    /// them.
    static inline const Zooms zooms{
        {startLeftZoom, camStartLeft, {}, 1},
        {startRightZoom, camStartRigt, {}, 1},
        {startUpZoom, camMiddle, {}, 1},
        {tearPuzzleZoom, camTearPuzzle, {}, 1},
        {sliderZoom, camZiplineOverview, {}, 1},
        {ziplineMiddleZoom, camZipline, {}, 1},
        {ziplineLeftZoom, camZiplineLeft, {}, 1},
        {ziplineRightZoom, camZiplineRight, {}, 1},
        {rightTempleZoom, camRightLogs, {}, 0.8f},
        {firstLogRZoom, camRightLogs2, {}, 1},
        {secondLogRZoom, camRightLogs3, {}, 1},
        {thirdLogRZoom, camRightLogs4, {}, 1},
        {rightTempleinsideZoom, camRightTempleInside, {}, 1},
        {leftTempleZoom, camLeftLogs, {}, 0.8f},
        {firstLogZoom, camLeftLogs2, {}, 1},
        {secondLogZoom, camLeftlogs3, {}, 1},
        {thirdLogZoom, camLeftLogs4, {}, 1},
        {leftTempleInsideZoom, camLeftTempleInside, {}, 1},
        {liftHintZoom, camLiftHint, {}, 1},
        {liftPuzzleZoom, camLiftPuzzle, {}, 1},
        {floor2Zoom, camHandle, {}, 1},
        {floor3Zoom, camKeyRoom, {}, 1},
        {floor4Zoom, camPortal, {}, 1},
    };

    template <std::size_t Count>
    using Mask = StoneMask<Count>;
    using WheelMask = Mask<24>;
    using PanelMask = Mask<22>;
    // The lift's panel: each group sends the lift to one stop; the secret opens the lid over the third note.
    static constexpr PanelMask correctMaskLift0 = pressing<22>({15, 16, 17}),
                               correctMaskLift0a = pressing<22>({12, 16, 21}),
                               correctMaskLift0b = pressing<22>({4, 8, 13}),
                               correctMaskLift0c = pressing<22>({5, 6, 7}),
                               correctMaskLift0d = pressing<22>({2, 6, 10}),
                               correctMaskLift1 = pressing<22>({8, 11, 12, 13, 15, 16}),
                               correctMaskLift2 = pressing<22>({3, 6, 10, 11, 12}),
                               correctMaskLift3 = pressing<22>({15, 16, 19, 20}),
                               correctMaskLift3a = pressing<22>({7, 11, 12, 16}),
                               correctMaskLift3b = pressing<22>({6, 10, 11, 15}),
                               secretCorrect = pressingAllBut<22>({6, 10, 12, 15, 16});
    static constexpr PanelMask stop0Masks[] = {correctMaskLift0, correctMaskLift0a, correctMaskLift0b,
                                               correctMaskLift0c, correctMaskLift0d};
    static constexpr PanelMask stop1Masks[] = {correctMaskLift1};
    static constexpr PanelMask stop2Masks[] = {correctMaskLift2};
    static constexpr PanelMask stop3Masks[] = {correctMaskLift3, correctMaskLift3a, correctMaskLift3b};
    static constexpr PanelMask secretMasks[] = {secretCorrect};
    /// The groups in the order in which the panel is read: the first that it shows decides the stop.
    static constexpr std::array<std::span<const PanelMask>, 4> stopMasks{stop0Masks, stop1Masks, stop2Masks,
                                                                         stop3Masks};

    // The wheel: each group starts one fall.
    static constexpr WheelMask correctMask = pressing<24>({12, 17, 22}), correctMask2 = pressing<24>({10, 11, 12}),
                               correctMask3 = pressing<24>({12, 13, 14}),
                               correctMaskLeft = pressing<24>({12, 14, 17, 18, 19}),
                               correctMaskLeft2 = pressing<24>({11, 12, 16, 21, 22}),
                               correctMaskLeft3 = pressing<24>({3, 4, 8, 12, 13});
    static constexpr WheelMask rightFallMasks[] = {correctMask, correctMask2, correctMask3};
    static constexpr WheelMask leftFallMasks[] = {correctMaskLeft, correctMaskLeft2, correctMaskLeft3};

    /// Where the lift stands at each stop, 0 at the foot of the tower and 1 at its top. The lift stops on these very
    /// numbers, and its stop's way shows only while it stands exactly on one.
    static constexpr std::array<float, 4> LiftStops{0, 0.33f, 0.66f, 1};
    /// The lift's share of its travel a second.
    static constexpr float LiftSpeed = 0.15f;
    /// A stone counts as pressed above the first, and as up below the second.
    static constexpr float PressedAbove = 0.9f, UpBelow = 0.1f;
    /// A stone goes down or up at this much of its travel a second.
    static constexpr float ButtonSpeed = 2;

    /// Drag gains, on the finger's sideways travel: the logs, the lever and the left temple's dial.
    static constexpr float LogGain = 0.1f, LeverGain = 0.5f, DialGain = 0.25f;
    /// A log lies in line with the bridge strictly between these; the left third log is caught a little earlier.
    static constexpr float LogInLineFrom = 0.35f, LeftThirdLogFrom = 0.3f, LogInLineTo = 0.65f;
    /// Where a log is seen to lie in line, and where the finger leaves it.
    static constexpr float LogSetInLine = 0.38f;
    /// Held past this, the lever opens the portal's door; a winch wound past it catches.
    static constexpr float LeverHome = 0.95f, WinchWound = 0.95f;

    /// The left temple's rings rest on sixteenths of a turn; the mark is the twelfth.
    static constexpr int LeftRingMark = 12;
    /// How high the riser in the left temple's floor stands with none, the first, or the first two rings on the mark.
    static constexpr std::array<float, 3> RiserSteps{0, 0.33f, 0.66f};
    /// The dial's windows: a ring turns forward while the dial stands within `DialWindow` of its first number, and
    /// back within it of its second.
    struct Drive {
        Element*& ring;
        float forward, backward;
    };
    static inline const std::array<Drive, 3> drives{{
        {leftTemplePuzzle1, 0.15f, 0.65f},
        {leftTemplePuzzle2, 0.25f, 0.55f},
        {leftTemplePuzzle3, 0.32f, 0.46f},
    }};
    static constexpr float DialWindow = 0.03f;
    /// Where the rings start: the right ones alternately, from the first; the left ones in their order.
    static constexpr float RightRingsStartEven = 0.66f, RightRingsStartOdd = 0.33f;
    static constexpr std::array<float, 3> LeftRingsStart{0.33f, 0.6f, 0};

    /// The trolley's pace along the cable, the wait before it sets off, and when the view steps off at the tower.
    static constexpr float RideSpeed = 0.65f, RideDelay = 1, RideArrives = 2.55f;
    /// A fall pours fast at first, and settles after this long.
    static constexpr float FallSettles = 3.5f;

    static inline Hotspots hotspots6, hotspots16;
    static inline ElementList floors;
    /// The two effects of each fall: its curtain, which pours fast at first, and its spray.
    static inline std::array<Ref<ParticleSystem>, 2> pParticlesWaterfallLeft, pParticlesWaterfallRight;

    // What the level's block saves.
    /// On the level's clock: when the ride began; -1 before it, -2 once it has arrived.
    static inline float liftTimer = -1;
    /// On the level's clock: when each fall began to pour; -1 once it has settled, or before.
    static inline float waterfallRightSlowdownTimer = -1, waterfallLeftSlowdownTimer = -1;
    /// The stop that the panel chose last, 0 to 3.
    static inline int floor = 0;

    static inline PortalEnding portalEnding;
    static void init();
    static void onTap();
    static void onDrag(InteractionEventType type);
    static void onUpdate();
    static void fields(SaveBlock& block);

    /// Whether the stones rest as the mask asks: pressed for a 1, up for a 0. A stone on its way matches nothing.
    static bool IsCorrect(std::span<Element* const> buttons, std::span<const int> correctList);
    /// Whether the panel shows one of the masks; they are tried in their order.
    static bool checkButtonsTemplate(std::span<Element* const> buttons, std::span<const PanelMask> masks);
    static bool checkButtonsTemplate(std::span<Element* const> buttons, std::span<const WheelMask> masks);
    /// Lets every stone of the panel up, and sends the view to the lift's own.
    static void ResetLiftButtons();
    /// Shows the way off the lift at this stop, and hides the others'.
    static void LiftArea(Element* floor);
    /// Drives one ring of the left temple as the dial says.
    static void Rotator(Element* first, float value1, float value2);

private:
    static void initSounds();
    static void developerRide();
    static void lockTheRide(const Element* view);
    static void releaseTheWheel(const Element* view);
    static void pullTheLever();
    static void windTheWinches();
    static void rideTimer();
    static void moveTheLift();
    static void startTheFall(bool right);
    static void showTheFalls();
    static void placeTheLogs(bool right);
    static void settleTheFalls();
    static void turnLeftTemple(const Element* view);
    static void turnRightTemple();
    static void openTheSecret();
    static void releaseSilently(Elements buttons);

    /// Whether each fall, left and right, shows its water and is heard; a restored level shows it again.
    static inline std::array<bool, 2> fallShown{};
};

} // namespace tolvane
