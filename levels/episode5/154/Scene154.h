#pragma once

#include "levels/episode5/154/Level154.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode5.h"

/// What the parts of level 154's scene share.
namespace tolvane::scene154 {

using L = Level154;

/// The beach runs south from the landing; the wreck lies across its far end, broadside on.
inline constexpr float StartZ = 74;
/// The wreck's hull: its near side, its far side, its ends, and its deck.
inline constexpr float HullNear = -56, HullFar = -112, HullLeft = 4, HullRight = 64, Deck = 16;
/// The inner wall of the hold, behind which the storage lies.
inline constexpr float Bulkhead = -84;

/// The dark of the signs burnt into pale wood and stone.
inline constexpr Color SignInk = Color::hex(0x3a2a22);

/// A gear of the builders' tables: brass teeth round a teak hub, an arrow on its face that points up when it is home.
Shape gear(float radius);

View& buildBeach(Scene& scene);
void buildCannonAndChest(Scene& scene, View& beach);
View& buildGate(Scene& scene, View& beach2);
void buildPieces(Scene& scene, View& beach3);
void buildShip(Scene& scene, View& strand);

} // namespace tolvane::scene154
