#pragma once

#include "levels/episode6/186/Level186.h"
#include "scenery/Scenery.h"

/// What the files of the last valley's scene share.
namespace tolvane::valley {

inline constexpr Vec3 RingCentre{0, 0, 200}, Dais{0, 3, 146}, Forecourt{44, 0, 226}, LastDoor{35, 12, 298};
inline constexpr float PoolRadius = 31;

/// A tree so full of blossom that even its shaded side is bright.
Shape blossomTree(int seed, Color petals = theme().blossom);

/// The great crystal, its four pillars and the desk that works them.
void buildRing(Scene& scene, View& cross);
/// The last handle and the last portal, and what the finale brings into the sky.
void buildLastDoor(Scene& scene, View& cross);
/// The stand at which the four sights of the way are remembered.
View& buildSymbolStand(Scene& scene, const Spot& spot);

/// The four sights, each as the stand expects it.
int lanternCount();
int cupCount();
std::span<const int> shardHeights();
Shape lastMark();
/// "Look here": the sign at a sight, and over its window on the stand.
Shape sightSign(int sight);

Shape doorSign();
/// Where the crystal's beam meets the last door.
Vec3 lastKeystone();
/// A lid in the floor, which sinks away. It takes every touch from the view that is meant for what lies below.
void addHatch(Scene& scene, std::string_view name, Vec3 centre, float radius, const View& view);

} // namespace tolvane::valley
