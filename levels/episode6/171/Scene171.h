#pragma once

#include "scenery/Scenery.h"
#include "scenery/Way.h"

// A mesa at dawn, split by a gorge. The way leads south: the tutorial's hand shows the lever from the north.
namespace tolvane::scene171 {

inline constexpr float GateZ = -62, LeverZ = -96, GorgeZ = -128, CrossZ = -166, TempleZ = -246;
inline constexpr float BridgeLength = 54, TempleDepth = 56;

/// The land and the sky, and all that stands along the way without being part of a puzzle.
void buildGrounds(Scene& scene);

} // namespace tolvane::scene171
