#pragma once

#include "levels/episode2/27/Level27.h"
#include "scenery/Scenery.h"
#include "scenery/episodes/Episode2.h"
#include "scenery/world/Buildings.h"

#include <span>

// The parts of the ravine's scene, one file for each side of the gorge.
namespace tolvane::place27 {

using L = Level27;

// The gorge runs east and west: the north bank at 0, the south cliff's top at `Cliff`, the water far below. North is
// +z and east +x.
inline constexpr float NorthEdge = 40, SouthEdge = -40, Water = -40, Cliff = 54;
/// The middle tower's galleries and its roof, and half its side.
inline constexpr float Gallery1 = 18, Gallery2 = 36, Roof = 54, MainHalf = 10;
/// The tower of handles to the west, the tower of the crossbow to the east, and the key stone on the cliff.
inline constexpr float WestX = -80, EastX = 80, KeyStoneZ = -86;
/// The court of the portal, on the cliff beyond the drawbridge.
inline constexpr float CourtX = 90, PortalZ = -104;
/// Where the player stands first, at the landing's west end where the old road comes in, and the landing before the
/// gorge.
inline constexpr float StartX = -80, StartZ = 110, LandingZ = 68;
/// The crossbow's tier on the east tower, and the crossbow on it.
inline constexpr float TierNorthZ = -2, TierSouthZ = -16, CrossbowX = EastX - 4, CrossbowZ = -10;
/// Where the target is: the crane's aim at it, and how far along the bolt's line it stands; and how far out the bolt
/// flies, so that its head, 4.2 ahead of it, comes to rest a little short of the target instead of in it.
inline constexpr Vec2 TargetAim{-8, 7};
inline constexpr float TargetDistance = 30, BoltFlight = TargetDistance - 6.5f;
/// The cliff's drawbridge, which falls across to the tier once the target is struck.
inline constexpr float BridgeX = EastX + 8;
/// The decks that swing up across the gorge.
inline constexpr float DeckWidth = 9, DeckDepth = 1.6f;
/// A block, and the pitch of the slots in a row of seven, top to bottom.
inline constexpr float BlockSize = 1.5f, SlotPitch = 2.3f;

/// A block of the temple builders, with the water eye on its face.
Shape blockShape(float size = BlockSize);
/// A socket in a wall that a block fits.
Shape socketShape(float size = BlockSize);
/// Where a slot takes its touch, about the socket: a fingertip's breadth over the socket's face.
inline constexpr Vec3 SlotTouch{1.8f, 1.8f, 0.4f};
inline constexpr float SlotTouchOut = -0.4f;
/// How far out of the socket a block set in it stands.
inline constexpr float SetBlockOut = -BlockSize / 2 + 0.2f;
/// A block set in a slot takes its touches over the slot's whole touch as well as over itself, so that where its
/// sides show, seen at a slant, they are not taken by the slot behind them.
Prop& touchedOverItsSlot(Prop& block);
/// Seven cells down a narrow band, filled where the figure sets its blocks: how each tower names itself.
Shape figureBand(std::span<const int> figure, float pitch = 1.5f);
/// A pair's track as its builders drew it: the groove, and where its two handles stand, the first (a square) from the
/// near end and the second (a diamond) from the far end, at so many of `steps` stops.
Shape pairFigure(float length, int steps, int first, int second, bool upright);
/// A ring of `steps` stops, stop 0 at the top and the rest clockwise, with the answer's stops marked.
Shape ringFigure(float radius, int steps, std::span<const int> stops);

/// The views from the middle tower from which the decks lead on.
struct Heads {
    View& west;
    View& east;
    View& south;
};

/// Returns the view at the head of the swinging bridge.
View& buildNorthBank(Scene& scene);
Heads buildMiddleTower(Scene& scene, View& bridgeHead);
void buildTowerOfHandles(Scene& scene, View& head);
void buildTowerOfTheCrossbow(Scene& scene, View& head);
void buildKeyStone(Scene& scene, View& head);
void buildCourt(Scene& scene);

} // namespace tolvane::place27
