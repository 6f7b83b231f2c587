#pragma once

#include "levels/episode6/177/Level177.h"
#include "scenery/Scenery.h"
#include "scenery/props/Battery.h"
#include "scenery/world/Weathering.h"

/// What the files of the quarry's scene share.
namespace tolvane::scene177 {

inline constexpr float FloorHeight = 30;
inline constexpr float MiddleY = -FloorHeight, BottomY = -2 * FloorHeight;
/// The middle of the lift's floor when it is at the top.
inline constexpr Vec3 Shaft{-17, 0, 140};
/// Where the player stands on the three floors.
inline const Spot Yard{Shaft.x, 0, 70}, Ledge = Spot(-36, MiddleY, 184).facing(-18),
                                        Pit = Spot(-1, BottomY, 170).facing(32);
/// In the pit's frame: the line of the excavator and the bridge, and the two banks of the river.
inline constexpr float RoadX = 12, NearBank = 92, FarBank = 134;

inline constexpr Color Rust = Color::hex(0x9c5540), Teal = Color::hex(0x4c8890), Soot = Color::hex(0x333a44);

/// Rises gently from 0 to 1 while an element's value goes from `start` to `end`.
inline float during(float start, float end, float value) {
    return smoothStep(0, 1, inverseLerp(start, end, value));
}

/// A sawn block of bedded slate, standing on y = 0.
Shape slateBlock(Vec3 size, int seed, int mostBeds = 6);
/// A lattice girder from point to point.
Shape girder(Vec3 from, Vec3 to, float width, Color color = Rust);
/// A gate of bars on y = 0.
Shape grille(float width, float height, Color color = Rust);
Shape oreCart(int seed);
void buildQuarry(Scene& scene);

Shape wire(const std::vector<Vec2>& points);
Model liftKey();
Model crystal();
/// Three bays side by side on a panel, and the place of each.
Shape batteryRack();
Vec2 batteryBay(int bay);

/// Panels 1 to 3, each with the tap that leads to it.
props::Stand buildLaserPanel(View& from, int number, const Spot& spot);
void buildBatteryMachine(View& from, const Spot& spot);
void buildCannon(View& from, const Spot& spot);
void buildExcavator(View& pit);
void buildLift(View& yard);
/// Which of the lift's bases hold a key, move by move, for the third note.
Shape keyMovesClue();

} // namespace tolvane::scene177
