#pragma once

#include "scenery/Effects.h"
#include "scenery/Scene.h"
#include "scenery/shapes/Shape.h"
#include "scenery/world/Terrain.h"

/// The third world of the road: a winter coast of the far north, where snowfields run down to frozen inlets and the
/// falls hang as ice from slate-blue cliffs. The old builders worked in slate and set copper and brass into it, long
/// since gone green; a low sun stands in a pale green sky. Every level of episode 3 starts from this theme and this
/// kit, and changes only what makes its own place.
namespace tolvane::episode3 {

/// Slate-blue rock under snow, pale ice and dark sea, copper gone green, under a pale green sky with a low sun.
inline constexpr Theme frost{
    .ground = Color::hex(0xe4ecf0),
    .path = Color::hex(0xb9c6cf),
    .rock = Color::hex(0x4f5d6e),
    .stone = Color::hex(0x6b7a8c),
    .trim = Color::hex(0x3b4656),
    .panel = Color::hex(0x263040),
    .ink = Color::hex(0xeaf6f8),
    .metal = Color::hex(0xb89a5a),
    .wood = Color::hex(0x5a4a3e),
    .foliage = Color::hex(0x2e4a44),
    .blossom = Color::hex(0xd86a4a),
    .crystal = Color::hex(0xa8e0f0),
    .water = Color::hex(0x223e52),
    .zenith = Color::hex(0x7fa4b4),
    .horizon = Color::hex(0xcfe8d2),
    .sun = {0.78f, 0.72f, 0.62f},
    .skyLight = {0.56f, 0.64f, 0.72f},
    .groundLight = {0.52f, 0.56f, 0.62f},
    .sunDirection = {0.62f, 0.22f, 0.75f},
    .fogDensity = 0.0036f,
    .clouds = 0.35f,
    .stars = 0,
};

/// The builders' copper, green with age, the brass that stayed bright under it, and the pale ice of the coast.
inline constexpr Color Verdigris = Color::hex(0x5fb09a);
inline constexpr Color Brass = Color::hex(0xc9a55a);
inline constexpr Color Ice = Color::hex(0xcdeefa);
inline constexpr Color Snow = Color::hex(0xf4f8fa);

// The building kit. Shapes stand on y = 0 and face the viewer, who looks along z.

/// A band of green copper with brass rivets, `width` long and a unit high, that the builders ran round their work.
Shape copperBand(float width);
/// A wall of dressed slate in thin courses under a copper band and a coping with snow on it.
Shape wall(float width, float height, float depth = 4);
/// Two slate piers and a lintel round an opening of this size, with the copper band over it and snow on top.
Shape gateway(float width, float height);
/// A standing slab of slate with a sunk face, for signs and clues.
Shape stele(float width, float height);
/// A square slate pillar with a copper collar and cap, `height` high.
Shape column(float height, float width = 3);
/// A steep temple front of stepped slate with a copper ridge, about `width` across.
Shape temple(float width, float height);
/// A block of clear ice, `size`, with frost on its top.
Shape iceBlock(Vec3 size);
/// A fall frozen on a cliff: columns of ice hanging from a lip at y = 0 for `height`.
Shape frozenFall(float width, float height, int seed = 1);
/// A snow-laden fir.
Shape fir(int seed = 1);

/// The names of a portal's parts, which every level of this world binds at the scene's root.
struct PortalParts {
    std::string_view portal = "portalGate", energy = "zadnji", socket = "portalKeyHit",
                     placedKey = "item_portalKeyPlaced", through = "camPortalThrough";
};
/// The coast's portal: a ring of slate bound in copper on a dais, its energy, the way through it, and before it a
/// post whose socket takes the key, all touched from `from`. Returns the ring. Its light is the template
/// "portalT3Effect", which the level lays under the energy.
Prop& portal(View& from, const Spot& at, const PortalParts& parts = {});
/// Snow that a door shakes from its lintel as it opens, along `width`, for `seconds`.
ParticleSettings snowDrop(float width, float seconds);
/// Fine snow blown over the coast.
ParticleSettings snowfall(float radius = 90);

// The land and the sky.

/// Snowfields; callers add pads, paths and inlets before `dress`.
Terrain ground(Vec2 center, float radius, int seed);
/// The terrain's surface with snow-laden firs, rocks through the snow and `trees` trees.
Shape dress(const Terrain& land, int trees = 30);
/// Snowy ranges all round, a glacier falling to the sea at this heading, and the low sun over it.
void sky(Scene& scene, float heading, int seed = 1);

} // namespace tolvane::episode3
