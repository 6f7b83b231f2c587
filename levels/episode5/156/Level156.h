#pragma once

#include "levels/episode5/156/LevelBase156.h"

namespace tolvane {

/// The lagoon's secret court, without items, quests, pages or a portal: a door dragged down opens the way in, and a
/// button opens the tall pedestal, which slides out a handle and raises the pillar of the first world with its moon.
/// The handle then trades that pillar for the pillar of Tolvane and its moons, and back. The planets turn all the
/// while. Nothing finishes here: the player leaves by the menu, and the court is never restored from a save.
class Level156 : public LevelBase156 {
public:
    static inline const Zooms zooms{
        {zoomEntrance, camEntrance, {viaMain0, viaMain1}},
        {zoomIn, camIn, {}, 1},
        {zoomCenter, camCenter, {}, 1},
    };
    /// Drag gains: the door follows the finger down, the handle to the right.
    static constexpr float DoorGain = 0.5f, HandleGain = -0.5f;
    /// Let go, the door and the handle glide to their nearer end at these speeds a second.
    static constexpr float DoorGlide = 2, HandleGlide = 1;
    /// The pillars and the pedestal move at this speed a second; a pillar that rises waits this long for the other.
    static constexpr float PillarSpeed = 0.7f, RiseDelay = 1;
    /// The planets turn this much of a whole turn a second, the outer moons of Tolvane the other way round.
    static constexpr float PlanetTurn = 0.05f, OuterMoonsTurn = -0.1f;

    /// The two ends of the door and of the handle.
    static inline Hotspots hotspots1;

    static void init();
    static void onTap();
    static void onDrag(InteractionEventType type);
    static void onUpdate();

private:
    static void initSounds();
    static void swapThePillars();
    static void turnThePlanets();
    static void openThePedestal();
};

} // namespace tolvane
