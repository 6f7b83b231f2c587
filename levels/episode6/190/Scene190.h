#pragma once

#include "levels/episode6/190/Level190.h"
#include "scenery/Scenery.h"
#include "scenery/world/Weathering.h"

/// What the files of level 190's scene share.
namespace tolvane::scene190 {

inline constexpr Color Salt = Color::hex(0xf1efe9), Cobalt = Color::hex(0x2c55b8), Copper = Color::hex(0xb4633f);

// Keys lie on the wall round their origin, with the bow to the left. Each size has one tooth more.

/// Four units long, whatever its size.
Shape keyPicture(int size, Paint paint, float depth = glyphs::Depth);
/// As long as the key of that size.
Shape keySign(int size, Paint paint);

// The works

Shape gear(float radius, float depth, Color color = Copper);
/// A wall 21 wide and 28 high with a keyhole to walk through, and the leaf that fills it.
Shape keyholeGate();
Shape keyholeDoor();
/// How far the leaf sinks.
inline constexpr Vec3 DoorTravel{0, -22.5f, 0};
/// The salt flat and all that is only scenery on it. Roads lead through the points of each list.
void buildFlat(Scene& scene, const std::vector<std::vector<Vec3>>& roads);
/// A hall under a saw-toothed roof, whose front is at the spot.
void buildWorkshop(Place& place, const Spot& spot, int bays, const Shape& emblem);
Shape giantKey();

// The machines and panels. Each places all its parts and returns its close-up.

View& buildCaster(Place& place, const Spot& spot);
View& buildKeyMachine(Place& place, const Spot& spot);
View& buildScaler(Place& place, const Spot& spot);
View& buildKeyPanel(Place& place, const Spot& spot);
View& buildCloner(Place& place, const Spot& spot);
View& buildPillars(Place& place, const Spot& spot);
/// `number` counts from 1.
View& buildNumberStand(Place& place, int number, const Spot& spot);
View& buildCounterStand(Place& place, int number, const Spot& spot);
/// The third counter panel, on the door to the cloner.
View& buildCounterDoor(Place& place, const Spot& spot);

/// The sign of the number panels' workshop, one unit high.
Shape sumsSign(Paint paint);

} // namespace tolvane::scene190
