#pragma once

#include "scenery/props/Fixtures.h"

/// The puzzles of level 185. A stand is named by its puzzle: "A1", "B3", "I2".
namespace tolvane::scene185 {

props::Stand lineStand(Place& place, const Spot& spot, int number);
props::Stand cubeStand(Place& place, const Spot& spot, int number);
props::Stand pathStand(Place& place, const Spot& spot, int number);

/// The gate before the portal, whose leaf carries the big puzzle. Returns the view of that.
View& sliderGate(Place& place, const Spot& spot);
Model gateKey();

/// The emblems of the platform's two sides, one unit across.
Shape sideSign(bool sideB, Paint paint);

} // namespace tolvane::scene185
