#pragma once

#include "scenery/Scenery.h"

/// A round conservatory in the rain. The lift rides a ram in its middle, and swings to four terraces on either hand.
namespace tolvane::glasshouse {

inline constexpr int Floors = 4;
inline constexpr float CarRadius = 11, TerraceRadius = 27;

/// The lift's place at a floor, counted from 0, and the middle of that floor's terrace; both face away from the ram.
Spot landing(int floor);
Spot terrace(int floor);

/// Signs, mounted on a wall. A leaf is one unit long and points up.
Shape leafSign(Paint paint);
/// A leaf for a button that is on, and a bud for one that is off.
Shape leafOrBud(bool on);
/// The lift's buttons are the two columns of this plant, whose places are one unit apart.
Shape stem(Paint paint);
/// A tile of the drum, round its origin, whose arrow is turned as for this value.
Model arrowTile(int value);
/// A strand of leaves that hangs from the origin.
Shape creeper(float length, int seed);

inline constexpr float TerrariumBaseHeight = 5.4f;
Shape terrariumBase();
/// Seeds 0 to 4 give different plants, before a mossy wall.
Shape glassCase(int seed);

void buildTower(Scene& scene);
void buildDrumFloor(Scene& scene, View& view);
void buildTerrariumFloor(Scene& scene, View& view);
void buildBeetleFloor(Scene& scene, View& view);

} // namespace tolvane::glasshouse
