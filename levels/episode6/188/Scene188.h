#pragma once

#include "levels/common/SceneSandsHints.h"
#include "levels/episode6/188/Level188.h"
#include "scenery/Scenery.h"

/// What the files of level 188's scene share.
namespace tolvane::scene188 {

using sands::poseStone;

/// The symbols of the platform's stations, on its buttons and on whatever belongs to them.
inline constexpr int StationSigns[] = {6, 20, 12, 3};
inline constexpr Color Moss = Color::hex(0x7f9c7c);

// The faces of the puzzles. Each places its whole stand.

props::Stand obstacleStand(Scene& scene, const Spot& spot);
props::Stand routeStand(Scene& scene, const Spot& spot);
/// `number` counts from 1.
props::Stand dropGridStand(Scene& scene, int number, const Spot& spot);
props::Stand neighbourStand(Scene& scene, int number, const Spot& spot);
/// The buttons on the platform.
void travelConsole(Prop& platform, const Spot& spot);

struct ControlStand {
    View& view;
    Vec3 receiver; ///< Where the towers' beams meet.
};
ControlStand controlStand(Scene& scene, const Spot& spot);

/// A light that lies just inside the prop's face and comes out as its value rises. It is an object of its own, because
/// the highlight of these elements would darken it.
void addRisingLight(Prop& prop, const Shape& light);

/// Strews an island's level top, apart from a lane along the z axis of `dock` that is `lane` wide.
struct Planting {
    Vec2 centre;
    float radius, lane;
    int count, seed;
};
void plant(Scene& scene, const Spot& dock, const std::vector<Shape>& kinds, const Planting& how);
/// A worn track through points on level ground.
Shape track(const std::vector<Vec2>& points, float width = 7);

void buildSecretIsland(Scene& scene, const Spot& dock);

} // namespace tolvane::scene188
