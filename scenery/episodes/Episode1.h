#pragma once

#include "scenery/Effects.h"
#include "scenery/Scene.h"
#include "scenery/shapes/Shape.h"
#include "scenery/world/Terrain.h"

#include <functional>
#include <span>

/// The first world of the road: a high valley of banded amber sandstone, dark junipers and wind-cut terraces under a
/// turquoise sky, with a white sun low in the south. Every level of episode 1 starts from this theme and this kit, and
/// changes only what makes its own place.
namespace tolvane::episode1 {

/// Honey stone with rust courses, dark junipers and turquoise glaze. A level copies it and changes what is its own.
inline constexpr Theme valley{
    .ground = Color::hex(0xc9a26a),
    .path = Color::hex(0xead2a0),
    .rock = Color::hex(0xb8693f),
    .stone = Color::hex(0xe6c48c),
    .trim = Color::hex(0x8e4a30),
    .panel = Color::hex(0x3b3440),
    .ink = Color::hex(0xf7ead0),
    .metal = Color::hex(0x9c8060),
    .wood = Color::hex(0x6e4a34),
    .foliage = Color::hex(0x3f6a4e),
    .blossom = Color::hex(0xc74f6e),
    .crystal = Color::hex(0x5cc6bd),
    .water = Color::hex(0x2f9aa6),
    .zenith = Color::hex(0x2a9bb4),
    .horizon = Color::hex(0xf6d9a6),
    .sun = {0.6f, 0.5f, 0.36f},
    .skyLight = {0.55f, 0.64f, 0.68f},
    .groundLight = {0.66f, 0.56f, 0.44f},
    .sunDirection = {0.3f, 0.55f, -0.78f},
    .fogDensity = 0.0019f,
    .clouds = 0.2f,
    .stars = 0,
};

/// The glaze of the tiles that the valley's builders set into their stone.
inline constexpr Color Glaze = Color::hex(0x2fa8a0);

// The building kit. Shapes stand on y = 0 and face the viewer, who looks along z.

/// The squared spiral that the valley carves on its lintels, one unit across.
Shape meander(Color color = Glaze);
/// A run of meanders, `width` long, on a plain band.
Shape meanderBand(float width, Color color = Glaze);
/// A thick wall that leans back a little, with rust courses and a stepped parapet.
Shape wall(float width, float height, float depth = 4);
/// A square tower of three receding stages with flat roofs.
Shape steppedTower(float width, float height);
/// Two piers and a deep lintel with a meander band round an opening of this size.
Shape gateway(float width, float height);
/// A standing slab with a carved face, for signs and clues.
Shape stele(float width, float height);
/// A flight of steps up the face of a terrace, `rise` high and `run` deep.
Shape terraceSteps(float width, float rise, float run);
/// A long cloth hung from a wall face at the origin, its top bar at y = 0: rust with a glazed meander and a forked
/// tail.
Shape banner(float width, float drop, Color color = theme().trim);
/// A market stall against a wall face at the origin: a counter of stone with jars on it, under a striped awning,
/// `width` wide and reaching about 5 out towards the viewer.
Shape stall(float width, int seed = 1);
/// A rounded, dark juniper, about 10 by 14.
Shape juniper(int seed = 1);
/// A wind-carved butte whose layers show, about `radius` across.
Shape butte(float radius, float height, int seed = 1);
/// The banded face of a gorge cut into the valley floor: its rim lies along y = 0 and it drops `depth`, facing the
/// viewer, with a lip of ground-coloured stone along the rim so that the edge reads from afar.
Shape gorgeWall(float width, float depth, int seed = 1);

/// The stone before a portal that carries its key's socket, in the portal's frame, and where on it the socket lies.
Shape portalKeyStand();
/// The stand with a well in its top, deep enough for the back of a key that is pushed into its socket.
Shape recessedPortalKeyStand();
Spot portalKeySocket();

/// The names a level gives the parts of its portal that the logic moves, and where they hang.
struct PortalParts {
    std::string_view socket = "placeKey", placedKey = "chestKey";
    /// The energy and the placed key are parts of the ring; else they stand in the scene where the ring would carry
    /// them.
    bool carried = true;
};
/// The valley's portal: the ring with its energy, the way through it, and the stand whose socket takes the key, all
/// touched from `from`. Returns the ring.
Prop& portalRing(View& from, const Spot& at, const PortalParts& parts = {});
/// The same ring for a place where nothing is touched, whose parts stand in the scene under their own names rather
/// than under "portalGate". Returns the holder that they are placed from.
Prop& standingPortalRing(Scene& scene, const Spot& at);
/// The sand that a door shakes from its lintel as it opens, along `width`, for `seconds`.
ParticleSettings fallingSand(float width, float seconds, float rate = 70);

// The knight boards that the valley's builders set into floors and walls.

/// A knight of the boards, about 1.6 high, standing on y = 0.
Shape knightFigure(Color color);

/// What makes one board: its number names its parts ("k1", "k1o7", "k1Target2"), and both lists end at their first 0.
struct KnightBoardLayout {
    int number = 1;
    std::string_view camera;
    std::span<const int> targets; ///< In the order in which the knight must reach them.
    std::span<const int> holes;   ///< The squares that the board lacks.
    bool inFloor = false;         ///< A knight on a floor stands up out of it; on a wall it is carved in relief.
    Color hole = Color::hex(0x1d2227);
    /// The name of a square's glow.
    std::function<std::string(int square)> glow;
    /// The board says its rule by its look alone: the target due holds the knight's shadow, and each target not due
    /// yet is a dim frame that counts its turn, in place of the cross.
    bool countedTargets = false;
};
/// A board of four rows of five squares set into a floor or a wall whose face `face` is, square 1 at the upper left as
/// its view sees it: the lit squares that the knight may step onto, knights and target rings on its squares, with a
/// dark cross on each target that is not due yet where the level has one, and the targets' order in pips beside them.
/// Returns the board's close-up.
View& knightBoard(Scene& scene, const KnightBoardLayout& layout, const Spot& face);

// The land and the sky.

/// Sandy ground with the scrub, stones and junipers of the valley; callers add pads and paths before `dress`.
Terrain ground(Vec2 center, float radius, int seed);
/// The terrain's surface with scrub, stones and `trees` junipers.
Shape dress(const Terrain& land, int trees = 40);
/// Banded buttes all round, and the valley's great stone arch on the horizon at this heading, where the road leads.
void sky(Scene& scene, float heading, int seed = 1);

} // namespace tolvane::episode1
