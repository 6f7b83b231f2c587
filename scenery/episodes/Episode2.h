#pragma once

#include "scenery/Effects.h"
#include "scenery/Scene.h"
#include "scenery/shapes/Shape.h"
#include "scenery/world/Terrain.h"

/// The second world of the road: a drowned forest of old temples, built of green-black basalt inlaid with jade, half
/// sunk in still, deep pools under a humid sky. Vines hang from every lintel, water falls from the cliffs, and a warm
/// sun hangs low in the haze. Every level of episode 2 starts from this theme and this kit, and changes only what makes
/// its own place.
namespace tolvane::episode2 {

/// Green-black basalt with jade courses, dark canopy and deep green water under an apricot haze.
inline constexpr Theme jungle{
    .ground = Color::hex(0x4d5a34),
    .path = Color::hex(0x8f8a6a),
    .rock = Color::hex(0x3a4440),
    .stone = Color::hex(0x55645c),
    .trim = Color::hex(0x2b3531),
    .panel = Color::hex(0x1f2826),
    .ink = Color::hex(0xcfe8c8),
    .metal = Color::hex(0xa88a52),
    .wood = Color::hex(0x4a3a2a),
    .foliage = Color::hex(0x2f6a3a),
    .blossom = Color::hex(0xe07a4a),
    .crystal = Color::hex(0x4fc49a),
    .water = Color::hex(0x1f5a52),
    .zenith = Color::hex(0x6d9a98),
    .horizon = Color::hex(0xf2c89a),
    .sun = {0.74f, 0.56f, 0.38f},
    .skyLight = {0.5f, 0.6f, 0.56f},
    .groundLight = {0.36f, 0.42f, 0.32f},
    .sunDirection = {-0.5f, 0.36f, 0.79f},
    .fogDensity = 0.0042f,
    .clouds = 0.5f,
    .stars = 0,
};

/// The jade that the temple builders set into their basalt, and the bronze of their fittings.
inline constexpr Color Jade = Color::hex(0x52c29a);
inline constexpr Color Bronze = Color::hex(0xb08a4e);

// The building kit. Shapes stand on y = 0 and face the viewer, who looks along z.

/// The eye over waves that the forest's builders carve everywhere, one unit across.
Shape waterEye(Color color = Jade);
/// A run of water eyes, `width` long, on a dark band.
Shape eyeBand(float width, Color color = Jade);
/// A wall of squared basalt blocks with a jade course under a moss-capped coping.
Shape wall(float width, float height, float depth = 4);
/// A stepped shrine of three receding tiers, each with a jade course and a dark doorway, about `width` across.
Shape shrine(float width, float height);
/// Two piers and a corbelled lintel round an opening of this size, with the eye band over it.
Shape gateway(float width, float height);
/// A standing slab with a sunk face, for signs and clues.
Shape stele(float width, float height);
/// A round column of drums with a square capital, `height` high.
Shape column(float height, float radius = 1.6f);
/// Broken column drums lying half in the water.
Shape fallenColumn(float length, int seed = 1);
/// Vines hung from a ledge at the origin, `width` along it and falling `drop`; by their seed some are in leaf alone,
/// some bear pale orchids and some orange flowers.
Shape vines(float width, float drop, int seed = 1);
/// A broad-leaved forest tree with buttress roots, about 30 by 40.
Shape canopyTree(int seed = 1);
/// Water falling from a lip at y = 0 for `height`, with a white plume where it lands.
Shape waterfall(float width, float height);
/// Daylight let down through the canopy into a court: a pale shaft leaning `lean` along x as it falls from `height`
/// onto the bright patch it throws at the origin, `width` across.
Shape sunShaft(float width, float height, float lean = 0);
/// Roots that the forest has crept over a ledge at the origin and down its face towards the viewer's side, `width`
/// along it and reaching `drop` down.
Shape roots(float width, float drop, int seed = 1);
/// A bronze bowl on a short foot in which jade fire burns: tongues of flame, pale at their heart, the halo that they
/// throw round them and the pool of their light on the floor, `raised` below its foot. `scale` shrinks it all together.
Shape fireBowl(float scale = 1, float raised = 0);
/// The flames that lick up out of a fire bowl of this scale and fade as they rise, emitted where its coals lie: what
/// makes its fire move.
ParticleSettings jadeFlames(float scale = 1);
/// How high over its foot a fire bowl's coals lie, and over the floor those of a lamp stand.
inline constexpr float FireBowlCoals = 4, LampStandCoals = 1.2f + FireBowlCoals * 0.8f;
/// A fire bowl on a low plinth of dark stone, to stand in the corner of a room.
Shape lampStand();
/// A lamp stand on the floor at `at`, with its flames.
void lampStand(Scene& scene, const Spot& at);
/// What keeps a roofed hall from lying in the dark, for a room `width` across between the inner faces of its side walls
/// and `depth` from its doorway at z = 0 to the inner face of its back wall, `height` to its ceiling: a line of jade at
/// the foot of its walls, and roots that have found their way in over the back wall.
Shape litHall(float width, float depth, float height, int seed = 1);
/// A runner of paving worn paler than the floor round it, `width` by `length` and centred on the origin, that leads the
/// eye across a dark room.
Shape runner(float width, float length);

/// The names of a portal's parts, which every level of this world binds at the scene's root.
struct PortalParts {
    std::string_view portal = "Portal", front = "prednji", back = "zadnji", socket = "portalKeyHit",
                     placedKey = "item_portalKeyPlaced", through = "camPortalFinish";
    /// Whether the ring itself is what leads out: then it is touched across its opening too, so that a tap on the lit
    /// light within it finds the ring. Where the light is what leads out, the level makes its faces touchable instead.
    bool ringLeadsOut = false;
};
/// The forest's portal: a ring of basalt on a dais with its two faces of energy, the way through it, and before it a
/// post whose socket takes the key, all touched from `from`. Returns the ring.
Prop& portal(View& from, const Spot& at, const PortalParts& parts = {});
/// Grit and moss that a door shakes from its lintel as it opens, along `width`, for `seconds`.
ParticleSettings fallingGrit(float width, float seconds, float rate = 60);
/// The mist that lies over the forest's pools.
ParticleSettings mist(Vec3 reach);

// The land and the sky.

/// Dark forest floor; callers add pads, paths and pools before `dress`.
Terrain ground(Vec2 center, float radius, int seed);
/// The terrain's surface with ferns, moss, stones and `trees` forest trees.
Shape dress(const Terrain& land, int trees = 40);
/// Karst towers veiled in haze all round, a great waterfall falling from the tallest at this heading, and the low sun
/// behind the haze. The nearer towers stand in a ring round `middle`, which a place that reaches far from its origin
/// moves to its own middle, so that none of them rises inside it.
void sky(Scene& scene, float heading, int seed = 1, Vec2 middle = {});

/// A lantern of the builders, `height` to its knob: a basalt shaft, a chamber in which jade burns between four posts,
/// and a roof capped with moss and a bronze knob.
Shape stoneLantern(float height, int seed = 1);

} // namespace tolvane::episode2
