#pragma once

#include "scenery/Effects.h"
#include "scenery/Model.h"
#include "scenery/Scene.h"
#include "scenery/shapes/Shape.h"
#include "scenery/world/Terrain.h"

/// The fourth world of the road: an archipelago of temple islands on a still lake in autumn, where crimson and gold
/// maples stand among halls of dark timber on plinths of grey granite, moss grows on every step and the water lies
/// like glass under a low gold sun in a violet haze. Every level of episode 4 starts from this theme and this kit, and
/// changes only what makes its own place.
namespace tolvane::episode4 {

/// Moss and fallen leaves, grey granite and dark timber, crimson maples, still dark water, a violet sky with a low sun.
inline constexpr Theme isles{
    .ground = Color::hex(0x6a5a34),
    .path = Color::hex(0xb9b2a2),
    .rock = Color::hex(0x6b6a68),
    .stone = Color::hex(0x9d9b96),
    .trim = Color::hex(0x3a2622),
    .panel = Color::hex(0x2a2224),
    .ink = Color::hex(0xf3ece0),
    .metal = Color::hex(0x8e7452),
    .wood = Color::hex(0x5e3a2a),
    .foliage = Color::hex(0xa82a2c),
    .blossom = Color::hex(0xd8c24c),
    .crystal = Color::hex(0xf2e2a8),
    .water = Color::hex(0x2c3e4c),
    .zenith = Color::hex(0x55588a),
    .horizon = Color::hex(0xf2c7a6),
    .sun = {0.8f, 0.6f, 0.4f},
    .skyLight = {0.52f, 0.5f, 0.62f},
    .groundLight = {0.52f, 0.44f, 0.36f},
    .sunDirection = {-0.72f, 0.24f, -0.65f},
    .fogDensity = 0.003f,
    .clouds = 0.3f,
    .stars = 0,
};

/// A place's hour and weather over the islands.
using Weather = Daylight;
/// The islands' palette and buildings, lit as this place's weather lights them.
constexpr Theme islesUnder(const Weather& weather) {
    return litBy(isles, weather);
}

/// The maples' crimson and gold, the rust of the leaves that have fallen, the moss of every old stone, and the
/// lacquer red and bronze of the builders' work.
inline constexpr Color Crimson = Color::hex(0xa82a2c);
inline constexpr Color Gold = Color::hex(0xd8c24c);
inline constexpr Color Rust = Color::hex(0x8c3c26);
inline constexpr Color Moss = Color::hex(0x56683a);
inline constexpr Color Lacquer = Color::hex(0x7a2420);
inline constexpr Color Bronze = Color::hex(0x8e7452);
inline constexpr Color Granite = Color::hex(0x9d9b96);

// The building kit. Shapes stand on y = 0 and face the viewer, who looks along z. The builders of the islands laid
// plinths and walls of grey granite, raised dark timber posts and beams on them under broad roofs of dark tiles whose
// eaves turn up at their corners, and set bronze into their doors and machines; moss has grown over all of it.

/// A maple: crimson, gold or rust by its seed, its crown broad and low over a dark trunk; `scale` 1 is 26 across.
Shape maple(int seed = 1, float scale = 1);
/// A low maple shrub, 6 across.
Shape mapleShrub(int seed = 1);
/// Fallen leaves strewn over a round patch of this radius, lying flat on y = 0.
Shape leafLitter(float radius, int count, int seed = 1);
/// A granite boulder furred with moss on its top.
Shape mossyRock(int seed = 1, float scale = 1);
/// A dry-laid wall of grey granite blocks, `width` long and `height` high, under a coping of dark tiles, moss in its
/// joints: from z = depth / 2 to z = -depth / 2.
Shape wall(float width, float height, float depth = 3);
/// A broad roof of dark tiles whose eaves sweep up at the corners, over `width` by `depth`, `height` from its eaves to
/// its ridge; its eaves lie on y = 0.
Shape roof(float width, float depth, float height);
/// A temple hall: a granite plinth with steps at its front, dark timber posts and beams, lattice screens between them
/// and a broad tiled roof, `width` across, `depth` deep and `height` to its ridge.
Shape hall(float width, float depth, float height);
/// A tower of `storeys` roofs, each smaller than the one below, `width` across at its foot.
Shape pagoda(int storeys, float width);
/// A gate of two dark timber posts on granite bases, with two beams across them, the upper one sweeping up at its
/// ends, and a small tiled roof over it, round an opening of this size.
Shape gateway(float width, float height);
/// A stone of grey granite under a little tiled cap, its face framed in dark timber, for signs and clues.
Shape stele(float width, float height);
/// A granite lantern: a foot, a post, a fire box with its opening aglow, and a cap of stone.
Shape lantern(float height = 6);
/// A dark timber post on a granite base, `height` high and `width` across.
Shape post(float height, float width = 1.6f);
/// A flight of granite steps, moss at their edges, `width` wide, rising `rise` over `run` towards -z.
Shape steps(float width, float rise, float run);
/// A timber jetty on posts, `width` wide, from z = 0 to z = -length, its deck at y = 0; its posts go down `depth`.
Shape pontoon(float width, float length, float depth = 8);
/// A small hut of dark timber under a steep roof of thatch, `width` across, `depth` deep and `height` to its ridge.
Shape hut(float width, float depth, float height);
/// A wooden boat with its bow towards -z, `length` long, its gunwale at y = 0: a skiff a third as broad as it is
/// long, or a ferry as broad as `beam` where it carries more.
Shape boat(float length);
Shape boat(float length, float beam);
/// A toothed wheel of dark timber bound with bronze, on a wall: from z = 0 to z = -depth.
Shape gear(float radius, int teeth, float depth = 0.8f);
/// A round basin of granite, `radius` across, its rim at y = `height`, with still water in it.
Shape basin(float radius, float height = 2);
/// A dark timber frame round a panel of this size, with a little roof over it, for a board or a row of buttons.
Shape frame(Vec2 size);
/// A bench of granite on two feet, 6 long, its seat 1.4 high, where the islands' visitors leave their pages.
Shape bench();
/// A spade of timber and iron, 5.5 long from its blade at the origin to the top of its haft.
Shape spade();
/// The leaf of a maple in bronze, `size` long, a mark of the builders, seen face on in the plane z = 0.
Shape leafMark(float size, Paint paint = Bronze);

/// The names of a portal's parts: the ring with its key, its light, its socket and its placed key as children. A portal
/// whose `socket` has no name needs no key, and has no socket or placed key before it.
struct PortalParts {
    std::string_view portal = "portal", keyPickUp = "portalKeyPickUp", energy = "portalEnergy",
                     socket = "portalKeyTarget", placedKey = "portalKeyPlaced", through = "camThroughPortal";
    /// Whether the kit lays the dais and the socket's block under the ring, and the way through it: a portal that
    /// stands on something that turns is given its own, and its way through where the ring comes to rest.
    bool dais = true, way = true;
    /// The prop that carries the portal, where it rides on something that moves: its dais and lanterns go with it.
    Place* carriedBy = nullptr;
};
/// The islands' portal: a ring of dark timber bound in bronze, standing on a granite dais between two lanterns, with a
/// socket for the key in a granite block before its foot, all touched from `from`. Its light is the template
/// "PortalParticlesT4", which the level lays under the energy. Returns the ring; the key's pick-up is left to the
/// level, under the ring, where it lies.
Prop& portal(View& from, const Spot& at, const PortalParts& parts = {});
/// The height of the portal's dais, on which its ring stands.
inline constexpr float PortalDais = 1.2f;
/// Where the socket lies before the ring, in the ring's frame.
inline const Spot PortalSocket = Spot(0, 3.2f, -6).tilted(35);
/// The granite block before the ring's foot in which the socket is set, from the dais's foot.
Shape portalSocketBlock();
/// Leaves that drift down from the maples.
ParticleSettings fallingLeaves(float radius = 60, Color color = Crimson);

// The land and the sky.

/// An island of moss and fallen leaves; callers add pads, paths and water before `dress`.
Terrain ground(Vec2 center, float radius, int seed);
/// The terrain's surface with maples, mossy rocks and `trees` trees.
Shape dress(const Terrain& land, int trees = 30);
/// The still lake round the islands at `level`, with the far islands, their pagodas and the low sun over the water at
/// this heading.
void sky(Scene& scene, float heading, float level = -4, int seed = 1);

} // namespace tolvane::episode4
