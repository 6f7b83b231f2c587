#pragma once

#include "scenery/Effects.h"
#include "scenery/Model.h"
#include "scenery/Scene.h"
#include "scenery/shapes/Shape.h"
#include "scenery/world/Terrain.h"

/// The fifth world of the road: a lagoon of coral sand isles in turquoise shallows, walled by cliffs of red sandstone
/// banded in ochre, where palms lean over the water and the builders raised stepped temples of pale sandstone with
/// timber painted sea-green and fittings of brass, under a high noon sun and a deep blue sky of towering white cloud.
/// Every level of episode 5 starts from this theme and this kit, and changes only what makes its own place.
namespace tolvane::episode5 {

/// White coral sand, red and pale sandstone, sea-green paint and brass, palm green, turquoise water, a deep blue sky.
inline constexpr Theme lagoon{
    .ground = Color::hex(0xe6d3a3),
    .path = Color::hex(0xf3e8cc),
    .rock = Color::hex(0xb9573f),
    .stone = Color::hex(0xdcae84),
    .trim = Color::hex(0x1f6a72),
    .panel = Color::hex(0x1d3338),
    .ink = Color::hex(0xfff7e6),
    .metal = Color::hex(0xcf9f3e),
    .wood = Color::hex(0x9a7454),
    .foliage = Color::hex(0x3c9a48),
    .blossom = Color::hex(0xee5f78),
    .crystal = Color::hex(0xa4f2e2),
    .water = Color::hex(0x1fb1ae),
    .zenith = Color::hex(0x1b57a8),
    .horizon = Color::hex(0xc2ecf2),
    .sun = {1.05f, 0.95f, 0.8f},
    .skyLight = {0.42f, 0.58f, 0.7f},
    .groundLight = {0.72f, 0.63f, 0.5f},
    .sunDirection = {0.42f, 0.78f, -0.46f},
    .fogDensity = 0.0016f,
    .clouds = 0.6f,
    .stars = 0,
};

/// A place's hour over the lagoon, where it is not the high noon of the first isle.
using Hour = Daylight;
/// The lagoon's palette and buildings, lit as this place's hour lights them.
constexpr Theme lagoonAt(const Hour& hour) {
    return litBy(lagoon, hour);
}

/// The red sandstone of the cliffs and its ochre bands, the pale sandstone that the builders dressed, their sea-green
/// paint and brass, the dry palm thatch of their roofs, the white of shells and the turquoise of the shallows.
inline constexpr Color Coral = Color::hex(0xb9573f);
inline constexpr Color Ochre = Color::hex(0xe09a4e);
inline constexpr Color Sandstone = Color::hex(0xdcae84);
inline constexpr Color SeaGreen = Color::hex(0x1f6a72);
inline constexpr Color Brass = Color::hex(0xcf9f3e);
inline constexpr Color Thatch = Color::hex(0xc6a265);
inline constexpr Color Shell = Color::hex(0xf7efe0);
inline constexpr Color Shallows = Color::hex(0x5fd6c8);

// The building kit. Shapes stand on y = 0 and face the viewer, who looks along z. The builders of the lagoon cut pale
// sandstone into blocks and stepped terraces, banded their walls with a course of red stone, painted their timber
// sea-green against the salt, set brass into their doors and machines, and thatched their roofs with palm.

/// The head of the builders' brass axe, its flat face to the viewer and its edge curving out to the right of the haft
/// that it sits on at its left, `length` from the haft to the edge.
Shape axeHead(float length);

/// A coconut palm leaning over the water by its seed; `scale` 1 is about 30 high.
Shape palm(int seed = 1, float scale = 1);
/// A low clump of sea grass and a flowering shrub.
Shape shrub(int seed = 1);
/// Shells and coral pieces strewn over a round patch of this radius, lying on y = 0.
Shape shells(float radius, int count, int seed = 1);
/// A five-armed starfish lying on the sand, `size` across.
Shape starfish(float size, Color color = Coral);
/// A boulder of red sandstone banded in ochre, worn round by the sea.
Shape seaRock(int seed = 1, float scale = 1);
/// A cliff of red sandstone in ochre bands, `width` wide and `height` high, its face towards -z, its foot on y = 0.
Shape cliff(float width, float height, float depth = 14, int seed = 1);
/// A wall of pale sandstone blocks with a course of red stone and a sea-green coping, `width` long and `height` high:
/// from z = depth / 2 to z = -depth / 2. The red course is the third from the foot, or `redCourse`; none for -1.
Shape wall(float width, float height, float depth = 3, int redCourse = 2);
/// A roof of palm thatch over sea-green rafters, `width` by `depth`, `height` from its eaves to its ridge.
Shape thatchRoof(float width, float depth, float height);
/// A stepped temple: three terraces of pale sandstone, a row of columns at its top and a flat roof under a thatched
/// crest, `width` across, `depth` deep and `height` to its crest; its door is left to the level, at its front.
Shape temple(float width, float depth, float height);
/// A gate of two sandstone pylons under a lintel with the builders' shell on it, round an opening of this size.
Shape gateway(float width, float height);
/// A stone of pale sandstone in a sea-green frame, for signs and clues; its face is at z = -0.6.
Shape stele(float width, float height);
/// A jetty of timber on posts, `width` wide, from z = 0 to z = -length, its deck at y = 0, with a rope along it.
Shape jetty(float width, float length, float depth = 8);
/// A flat ferry of planks with a sea-green rail and a bench across its stern, its deck at y = 0, bow towards +z.
Shape ferry(float length, float beam);
/// A hut on stilts under a palm-thatch roof, its floor `height` up.
Shape stiltHut(float width, float depth, float height = 4);
/// A sea-green post wound with rope, for moorings and rails.
Shape mooring(float height = 4);
/// The builders' mark: a scallop shell in brass, `size` across, seen face on in the plane z = 0.
Shape shellMark(float size, Paint paint = Brass);

/// The names of a portal's parts, as episode 5's levels bind them under the ring; a portal that wakes without a key
/// names no socket and no placed key.
struct PortalParts {
    std::string_view portal = "Portal", keyPickUp = "PortalKeyPickUp", energy = "PortalEnergy",
                     socket = "PortalKeyTarget", placedKey = "PortalKeyPlaced", through = "camThroughPortal";
};
/// The lagoon's portal: a ring of pale sandstone banded in sea-green and brass, on a stepped dais between two palms
/// in pots, with the socket for the key in a block before its foot, all touched from `from`. Its light is the
/// template "PortalParticlesT5", which the level lays under the energy. Returns the ring. A portal that rides on
/// something that moves, such as a statue that turns, has its dais built on `carrier`, so that dais and ring go
/// together, and the way through it where the carrier brings it.
Prop& portal(View& from, const Spot& at, const PortalParts& parts = {}, Prop* carrier = nullptr);
/// The height of the portal's dais, on which its ring stands.
inline constexpr float PortalDais = 1.6f;
/// Where the socket lies before the ring, in the ring's frame.
inline const Spot PortalSocket = Spot(0, 3.2f, -6).tilted(35);

/// Spray that drifts off the shallows in the sun.
ParticleSettings spray(float radius = 40);

// The land and the sky.

/// An isle of coral sand; callers add pads, paths and water before `dress`.
Terrain ground(Vec2 center, float radius, int seed);
/// The terrain's surface with palms, shrubs, sea rocks and shells, and `trees` palms.
Shape dress(const Terrain& land, int trees = 24);
/// The lagoon round the isles at `level`, its shallows pale over the sand, the reef's line of surf, sea stacks of red
/// sandstone, and at this heading the high isle of the builders' great stepped temple.
void sky(Scene& scene, float heading, float level = -3, int seed = 1);

} // namespace tolvane::episode5
