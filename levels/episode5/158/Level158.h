#pragma once

#include "levels/episode5/158/LevelBase158.h"

namespace tolvane {

/// The lagoon's end, without items, quests or a save block of its own: the beach of its last morning, a few places to
/// look round, the log's last pages lying about, and a lever before the portal that wakes it when it is thrown. Swung
/// up and down three times, the lever also shifts the rock beside it, under which the hidden page lies. The first
/// three pages are the core's to take, the others the level's.
class Level158 : public LevelBase158 {
public:
    static inline const Zooms zooms{
        {zoomBridge, camBridge, {viaMain1}},
        {zoomBeach, camBeach},
        {zoomBush, camBush},
        {zoomJunk, camJunk, {viaTrail1}},
        {zoomGate, camGate, {viaTrail2}},
    };
    /// The lever's value for each pointer unit of the drag, to the right.
    static constexpr float LeverGain = -0.5f;
    /// The lever back at its rest goes at this speed a second.
    static constexpr float LeverReturn = 2;
    /// A lever past this has woken the portal.
    static constexpr float PortalOpensAt = 0.9f;
    /// A swing counts on crossing above the first and back below the second.
    static constexpr float SwingUpAt = 0.6f, SwingDownAt = 0.4f;
    /// Crossings of the lever, up and down by turns from the rest, that shift the rock: the third swing up.
    static constexpr int SwingsToShiftTheRock = 5;
    /// Where the portal's light is laid under its energy, in the energy's own frame.
    static constexpr Vec3 PortalLightAt{0, 0, 0.0399f};

    /// The lever's two rests.
    static inline Hotspots hotspots1;
    /// How many crossings the lever has made, up and down by turns from the rest; no save keeps it.
    static inline int note3Count = 0;

    static void init();
    static void onTap();
    static void onDrag(InteractionEventType type);
    static void onUpdate();

private:
    static void layThePortalLight();
    static void springTheLever();
    static void openThePortal();
    static void countTheSwings();
    static void shiftTheRock();
    static void leaveThroughThePortal();
};

} // namespace tolvane
