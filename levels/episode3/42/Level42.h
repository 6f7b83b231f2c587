#pragma once

#include "engine/render/ParticleSystem.h"
#include "levels/common/Elements.h"
#include "levels/common/PortalEnding.h"
#include "levels/episode3/42/LevelBase42.h"

#include <array>

namespace tolvane {

class SaveBlock;

/// A frozen fall above the inlet, where the builders hauled stone up a cliff of slate by copper pulleys. Two pulleys
/// pulled apart open the gate into the court; a disc found up the ladders opens the first door of the cliff and rides
/// down a track on the second, held by four rings that must be pulled out one after another; four columns in the court
/// set to their steps raise the key's holder in the chamber behind it; and three levers raise the steps of a stair to
/// the portal. Pumping the third column long enough lifts a hidden door that keeps the third note.
class Level42 : public LevelBase42 {
public:
    enum class Items { Weight, PortalKey };

    struct Quest {
        static constexpr QuestName OpenDoor{"OpenDoor"}, PlaceDisc{"PlaceDisc"}, DiscPuzzle{"DiscPuzzle"},
            ColumnPuzzle{"ColumnPuzzle"}, RaiseStepsAndUseKey{"RaiseStepsAndUseKey"};
    };
    static constexpr std::string_view quests[] = {Quest::OpenDoor, Quest::PlaceDisc, Quest::DiscPuzzle,
                                                  Quest::ColumnPuzzle, Quest::RaiseStepsAndUseKey};
    static inline const ItemTable itemKinds{
        {Items::Weight, "Weight", {0, 0, 0, -132.3f, 86.4f, 49.431f, 12.5f}, item_Weight},
        {Items::PortalKey, "PortalKey", {0, 0, 0, -27.7f, 39.1f, -64.44f, 13.5f}, item_Portal},
    };
    /// The ways that always lead to the same view; the way up the stair waits for its steps.
    static inline const Zooms zooms{
        {courtyardZoom, camCourtyard, {}, 2},
        {upStairsZoom, camStairsTop, {camLaddersVia1, camLaddersVia2}, 1.5f},
        {rightDoorZoom, camRightDoor, {}, 2},
        {insideRightZoom, camHint, {}, 2},
    };
    static constexpr float StairsSpeed = 2;

    /// A pulley let go past this runs to its end by itself; before it, it stays where it was let go.
    static constexpr float PulleyCatchesAt = 0.5f;
    /// Once both pulleys have passed this, the gate opens.
    static constexpr float PulleyOpensAt = 0.83f;
    /// Drag gains: the pulleys are pulled apart, the left one to the left.
    static constexpr float PulleyGain = 0.75f, ColumnGain = -0.5f, SmallDoorGain = 0.75f;
    /// Each ring's gain: the first and third are pulled out to the right, the second and fourth to the left.
    static constexpr std::array<float, 4> RingGains{0.75f, -0.75f, 0.75f, -0.75f};
    /// A ring below this stands in the disc's way.
    static constexpr float RingHoldsBelow = 0.2f;
    /// Where the disc comes to rest in front of each ring, on the way down from 0 to the bottom at 1.
    static constexpr std::array<float, 4> sliderMins{0.005f, 0.18f, 0.365f, 0.545f};
    /// The disc falls faster and faster, by this much a second each second.
    static constexpr float RingFallAcceleration = 3;
    /// Past this the disc is at the bottom and the door it rides on opens.
    static constexpr float RingAtBottom = 0.95f;
    /// The steps of the columns, of the stairs and the rests of the levers.
    static inline const Hotspots hotspots3 = regularHotspots(2), hotspots4 = regularHotspots(3),
                                 hotspots5 = regularHotspots(4);
    /// The step of `hotspots5` on which each column must stand for the holder to rise, by the column's number.
    static constexpr std::array<int, 4> ColumnSteps{2, 3, 1, 4};
    /// The step of `hotspots4` on which each stair must stand for the way up, by the stair's number.
    static constexpr std::array<int, 3> StairSteps{1, 2, 3};
    /// A column not held glides to its nearest step at this speed; a stair at this.
    static constexpr float ColumnGlide = 0.4f, StairGlide = 0.4f;
    /// A lever held past these raises or lowers its stair at `StairSpeed` a second.
    static constexpr float LeverRaisesAbove = 0.6f, LeverLowersBelow = 0.4f, StairSpeed = 0.5f;
    /// The small door of the holder past this frees the key.
    static constexpr float SmallDoorOpensAt = 0.7f;
    /// The hidden door stays shut for the first `PumpSlack` units of pumping, then rises by `PumpGain` a unit; past
    /// `SecretDoorOpensAt` it opens by itself.
    static constexpr float PumpSlack = 30, PumpGain = 0.025f, SecretDoorOpensAt = 0.65f;
    /// The placed key's vane swings each way for this long.
    static constexpr float VaneSpeed = 0.3f;

    /// The levers, their drag zones and the stairs that they move, by the same index.
    static inline ElementList leverStairsList, leverZoomList, leverMoveStair;

    /// The opening flight has been asked for; a restore does not fly again.
    static inline bool startCamWasTriggered = false;
    static inline float ringMoverVelocity = 0;
    /// The pointer's travel gathered while pumping the third column, in pointer units.
    static inline float totalPumped = 0;

    /// Made from the bindings whenever it is asked for, so that the rules also run without the start of the scene.
    static PortalEnding portalEnding();
    static void init();
    static void onTap();
    static void onDrag(InteractionEventType type);
    static void onUpdate();
    static void fields(SaveBlock& block);

    /// Where the disc is falling to from where it is: the stop before the first ring at or ahead of it that is
    /// pushed in, or the bottom.
    static float ringMoverTarget();
    static bool columnsSet();
    static bool stairsSet();

private:
    static void initSounds();
    static void pullPulley(Element* pulley, Element* area, float gain, bool commit, bool released);
    static void pump(bool commit);
    static void startFlight();
    static void fallTheRingMover();
    static void openTheRingDoor();
    static void openTheGate();
    static void swingTheVane();
    static void workTheStairs();
    static void settleTheColumns();
    static void openTheSmallDoor();

    /// The snow that the first right door shakes down as it opens.
    static inline Ref<ParticleSystem> pParticlesSnowDrop;
};

} // namespace tolvane
