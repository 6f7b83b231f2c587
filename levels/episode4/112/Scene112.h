#pragma once

#include "scenery/Scene.h"
#include "scenery/Theme.h"

// The parts of the bridge between the isles, each laid out by a file of its own.
namespace tolvane::bridge112 {

/// A grey, windy noon after rain: the sun a pale disc in high cloud, the lake pewter and the far isles blue.
Theme windyNoon();

/// Where the way stands, from the landing at the north to the portal's isle at the south.
struct Layout {
    static constexpr float Water = -3;
    /// The landing on the shore, and the bridge's near end below it.
    static constexpr float StartZ = 64, LandingZ = 52, ShoreZ = 30;
    /// The receivers on the pillars in the strait: the near pair, which the lasers of the landing reach, and the far
    /// pair, which those at the side spans' ends reach; the height of their middles, and how far the lever moves the
    /// frame of the second of each pair.
    static constexpr float ReceiverNearX = 19.5f, ReceiverNearZ = -10, ReceiverFarX = 10, ReceiverFarZ = -40;
    static constexpr float ReceiverHeight = 14, FrameTravel = 5;
};

/// The shore, the lake and its sky.
void buildLake(Scene& scene);
/// The landing where the level starts: the way in from the pontoon, the two lasers that the key wakes on their
/// platforms to either side, and the key's stand between them. Returns the view from the landing.
View& buildLanding(Scene& scene);
/// The four pillars in the strait with their receivers.
void buildPillars(Scene& scene);

} // namespace tolvane::bridge112
