#pragma once

#include "levels/episode6/176/Level176.h"
#include "scenery/Reveal.h"
#include "scenery/Scenery.h"
#include "scenery/world/Weathering.h"

/// What the files of level 176's scene share: the plan of the terraces, and the things that stand on them.
namespace tolvane::scene176 {

inline constexpr Color Ochre = Color::hex(0xc48f5f), Clay = Color::hex(0xa87658);

// Distances down the water course from a house's gate.
inline constexpr float DoorZ = 14, DomeZ = 40, BackZ = 66, StairsZ = 78, StairsFootZ = 92, SnagZ = 99, LockZ = 112;
inline constexpr float PondZ = 112, PondRadius = 35, PondDepth = 8;
/// From one terrace to the next: how far down it is, and how far the course turns at the lock.
inline constexpr float Drop = 8, Bend = 25;
inline constexpr float GateWidth = 12, GateHeight = 20;
/// The spring's machine, and the mouth in its side.
inline constexpr Vec3 Spring{27, 0, -40}, Spout = Spring + Vec3{-9.5f, 7, 0};

/// The foot of a house's gate, looking downstream. All of the house and its terrace is laid out in this frame.
Spot house(int index);
/// The foot of the lock below a house.
Spot lockBelow(int index);

// Architecture

/// A glazed band with a row of white lozenges, to mount on a wall.
Shape frieze(float width, float height = 2.2f);
/// A row of small points for the top of a wall.
Shape merlons(float width);
/// A pointed arch that stands on y = 0.
solids::Outline archOutline(float width, float height);
/// A wall 2 thick round z = 0, with a pointed opening in a tiled frame.
Shape archedWall(float width, float height, Vec2 opening, Color color = theme().stone);
/// A house with its porch, in the frame of its gate.
Shape houseWalls(float backOpening);
/// Each house has its own pattern of tiles. It rests on the walls at `DomeHeight`.
Shape tiledDome(int pattern);
inline constexpr float DomeHeight = 30;
Shape windTower(float height);
/// Its top is at y = 0.
Shape terrace(const solids::Outline& outline, float height);

// Machines. Each returns its close-up.

/// A path on a gate: the marked tile, its places and how many of them it has walked.
struct GatePath {
    int walker;
    std::span<const int> places;
    const int& walked;
};
View& buildGate(Scene& scene, int index, std::string_view door, int columns, std::initializer_list<GatePath> paths);
View& buildFirstStand(Scene& scene, const Spot& spot);
View& buildSecondStand(Scene& scene, const Spot& spot);
View& buildSpring(Scene& scene);
View& buildLock(Scene& scene, int index);
/// What to do at the spring for the third note.
Shape noteClue();

// Water

/// The channel, the water that fills it stretch by stretch, and what then blooms beside it.
void buildWaterCourse(Scene& scene);
/// The third note's way, with the views from which it is freed twice and at last taken.
void buildDriftingNote(Scene& scene, const View& firstSnag, const View& secondSnag, const View& end);
void buildPond(Scene& scene);

} // namespace tolvane::scene176
