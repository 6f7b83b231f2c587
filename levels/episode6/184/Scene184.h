#pragma once

#include "levels/episode6/184/Level184.h"
#include "scenery/Scenery.h"
#include "scenery/world/Weathering.h"

/// What the files of the toll road's scene share.
namespace tolvane::scene184 {

inline constexpr Color Maple = Color::hex(0xc23f36), Mustard = Color::hex(0xd6c04a), Asphalt = Color::hex(0x585c66),
                       Soot = Color::hex(0x30343c), Chrome = Color::hex(0xc4ccd2), Spruce = Color::hex(0x44705c);

/// The road runs north, so a place on it is given by its z.
inline constexpr float Stations[] = {0, 122, 268, 535};
inline constexpr float RoadHalfWidth = 9, NearRim = 400, FarRim = 464;
/// The middle of the road, heading along it.
Spot road(float z);

inline const solids::Outline TowerKeyOutline{{-0.9f, 1.2f}, {0.9f, 1.2f}, {0.9f, -0.3f}, {0, -1.3f}, {-0.9f, -0.3f}};

/// A band of slanting stripes on a wall.
Shape stripes(float width, float height, Color light = theme().ink, Color dark = Maple);
/// A round board on a post, with a glyph on it.
Shape roadSign(const Shape& glyph);
Shape trafficCone();
/// A light that lies under the face of its mount until its value brings it out by `travel`.
Prop& popUpLight(Prop& mount, std::string_view name, const Shape& lens, const Spot& spot, float travel);

void buildLand(Scene& scene);
/// Returns the rider's view.
View& buildBike(View& start);
void buildCrossing(View& bike);

// A puzzle's name is the part that its objects' names share, such as "A2".

/// The size of the panel that the tiles of this puzzle need, and the tiles on such a panel.
Vec2 boardSize(std::string_view name);
void addBoard(Prop& panel, const std::string& name);
/// The same for a path puzzle.
Vec2 pathSize(const SumPath::Rules& rules);
void addPath(Prop& panel, const std::string& name, const SumPath::Rules& rules, const int& sum);

/// A stand under a small roof, with the tap that leads to it from `from`. With `shut`, it starts behind its shutter.
props::Stand kiosk(View& from, const std::string& name, const Spot& inWorld, Vec2 panelSize, bool shut = false);
props::Stand boardKiosk(View& from, const std::string& name, const Spot& inWorld, bool shut = false);

} // namespace tolvane::scene184
