#pragma once

#include "levels/episode6/175/Level175.h"
#include "scenery/Scenery.h"
#include "scenery/props/Battery.h"
#include "scenery/world/Weathering.h"

/// What the files of Listening Hill's scene share. The round house stands on the origin.
namespace tolvane::scene175 {

inline constexpr float RoofHeight = 30;
/// The middle of the scorched ring in which the capsule lands.
inline constexpr Vec3 LandingGround{-9, -6.5f, -90};

/// The sign of what lies behind the left, centre or right door.
Shape doorEmblem(int door, Paint paint);
Model doorDisc();
void buildDiscPedestal(View& chamber, const Spot& spot);

/// Returns the view of the gate, through which the garden is seen once it is open.
View& buildRingGate(Scene& scene, const Spot& spot);
void buildRingStand(View& from, const Spot& spot);
/// Stands 1 to 3, each with the tap that leads to it.
props::Stand buildMarkerStand(View& from, int number, const Spot& spot);
/// A stone with the pattern that this stand must show for the third note.
Shape noteStone(int number);

void buildSatelliteControl(View& roof, const Spot& spot);
/// The dish, its beam, and the capsule that waits under a balloon.
void buildCapsule(Scene& scene, View& mound);

} // namespace tolvane::scene175
