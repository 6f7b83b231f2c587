#pragma once

#include "scenery/Scenery.h"

// Two red buttes above the clouds, and the monorail between them.
namespace tolvane::scene173 {

inline constexpr Vec3 CourtDoor{-10, 0, 116}, NearStation{30, 0, 140}, FarStation{30, 0, 300};

/// The buttes and the sky, and all that stands on them without being part of a puzzle.
void buildGrounds(Scene& scene);

} // namespace tolvane::scene173
