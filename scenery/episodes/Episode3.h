#pragma once

#include "scenery/Effects.h"
#include "scenery/Model.h"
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
    .ground = Color::hex(0xe8eef2),
    .path = Color::hex(0xb4c2d0),
    .rock = Color::hex(0x4a5a70),
    .stone = Color::hex(0x5f7088),
    .trim = Color::hex(0x334056),
    .panel = Color::hex(0x1e2838),
    .ink = Color::hex(0xeaf6f8),
    .metal = Color::hex(0xc9a55a),
    .wood = Color::hex(0x5a4a3e),
    .foliage = Color::hex(0x24403e),
    .blossom = Color::hex(0xc8643c),
    .crystal = Color::hex(0xa8e0f0),
    .water = Color::hex(0x1c3448),
    .zenith = Color::hex(0x46627e),
    .horizon = Color::hex(0xd2ecc8),
    .sun = {0.86f, 0.74f, 0.58f},
    .skyLight = {0.5f, 0.6f, 0.7f},
    .groundLight = {0.5f, 0.56f, 0.64f},
    .sunDirection = {0.74f, 0.15f, 0.66f},
    .fogDensity = 0.0034f,
    .clouds = 0.2f,
    .stars = 0,
};

/// The builders' copper, green with age, the brass that stayed bright under it, and the pale ice of the coast.
inline constexpr Color Verdigris = Color::hex(0x5fb09a);
inline constexpr Color Brass = Color::hex(0xc9a55a);
inline constexpr Color Ice = Color::hex(0xcdeefa);
inline constexpr Color Snow = Color::hex(0xf4f8fa);

// The building kit. Shapes stand on y = 0 and face the viewer, who looks along z. The builders of the coast raised
// rough slabs of slate on end and worked copper into machines among them: drums, wheels, hoops and pipes, green with
// age, with brass where hands wore it bright.

/// A row of `count` full pips, each `scale` across, the way the builders counted on their boards and stones.
Shape pips(int count, float scale, Paint paint = Brass);
/// A strap of green copper with brass rivets, `width` long and a unit high, that the builders bound their work with.
Shape copperBand(float width);
/// A toothed wheel of copper with a brass hub, on a wall: from z = 0 to z = -depth. With a bore, it is an open rim.
Shape gear(float radius, int teeth, float depth = 0.6f, Color color = Verdigris, float bore = 0);
/// Great slabs of slate set on end side by side, of uneven height, clamped with copper, snow on their tops and drifted
/// at their feet.
Shape wall(float width, float height, float depth = 4);
/// A round slate tower bound in copper hoops under a cone of green copper, `height` to its eaves.
Shape drumTower(float radius, float height);
/// Two drum towers round an opening of this size, with a copper beam across them whose wheels work what it closes.
Shape gateway(float width, float height);
/// A rough slab of slate on a snow bank, its face framed in copper, for signs and clues.
Shape stele(float width, float height);
/// An eight-sided slate pillar bound in copper hoops under a copper cone, `height` high.
Shape column(float height, float width = 3);
/// The builders' rotunda: a slate drum ringed with buttresses under a ribbed copper dome and its lantern, flanked by
/// two drum towers, about `width` across.
Shape temple(float width, float height);
/// A copper winch housing on a slate foot, with its wheel on the side that faces `side` (-1 left, 1 right).
Shape winch(float side);
/// A key of a keypad that stands proud of its brass sleeve when out and sinks into it when pressed in.
Model key(float radius);
/// The brass sleeve that a `key` sinks into.
Shape keySleeve(float radius);
/// The drawing and touch of a page that a pot keeps, the pot's find: folded small enough to lie within the narrowest
/// pot's foot, and touched within it, so that neither the page nor its touch stands out through the pot's wall while
/// the pot is whole.
void pageInPot(Prop& page);
/// A block of clear ice, `size`, round the origin like a box, with frost on its top.
Shape iceBlock(Vec3 size);
/// A fall frozen on a cliff: columns of ice hanging from a lip at y = 0 for `height`.
Shape frozenFall(float width, float height, int seed = 1);
/// The deep blue ice of a glacier, seen from under it.
inline constexpr Color GlacierBlue = Color::hex(0x3f7cab);
/// A wall of glacier ice from inside: blue slabs of uneven height that the light comes through, frost on their tops
/// and icicles under their lip, `width` by `height` and `depth` thick.
Shape iceWall(float width, float height, float depth = 3, int seed = 1);
/// A slab of clear blue ice sealing an opening of this size, with its frost and cracks, from z = 0 to z = -depth: what
/// it keeps stays dimly seen through it.
Shape iceSeal(float width, float height, float depth = 0.6f);
/// A snow-laden fir.
Shape fir(int seed = 1);
/// A bank of drifted snow, `width` long.
Shape drift(float width, int seed = 1);

/// The names of a portal's parts, which every level of this world binds at the scene's root.
struct PortalParts {
    std::string_view portal = "portalGate", energy = "zadnji", socket = "portalKeyHit",
                     placedKey = "item_portalKeyPlaced", through = "camPortalThrough";
};
/// The coast's portal: a ring inside a great copper wheel on a dais, its energy, the way through it, and before it a
/// post whose socket takes the key, all touched from `from`. Returns the ring. Its light is the template
/// "portalT3Effect", which the level lays under the energy.
Prop& portal(View& from, const Spot& at, const PortalParts& parts = {});
/// The same without the post: the ring in its wheel on the dais, its energy and the way through, for a place that sets
/// its key elsewhere. The socket and placed key of `parts` are not used.
Prop& portalRing(View& from, const Spot& at, const PortalParts& parts = {});
/// The same ring carried by a prop that moves it, as a column that lowers the portal: its dais, drums and wheel ride on
/// `carrier`, and `at` is in the carrier's frame. The dais bears no drift. The way through leads into the ring where
/// the carrier has brought it at the end of its way, and not where it hung at first.
Prop& portalRingOn(Prop& carrier, View& from, const Spot& at, const PortalParts& parts = {});
/// The height of the portal's dais, on which its ring stands.
inline constexpr float PortalDais = 1.4f;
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

// A portal that is only seen.

/// The post before the portal's ring, whose slanted top holds the key's socket: it stands `PortalPostAt` from the
/// ring's foot, and its socket lies at `PortalSocketOnPost` on it.
Shape portalPost();
inline constexpr Vec3 PortalPostAt{0, 0, -11};
inline const Spot PortalSocketOnPost = Spot(0, 5.6f, -0.8f).tilted(40);
/// The dais and the drums that carry the ring's wheel, with snow drifted on it.
Shape portalDais();
/// The ring in its great wheel, as it stands on the dais, `PortalDais` up; its energy lies at `props::PortalCentre`.
Shape portalRingShape();

} // namespace tolvane::episode3

namespace tolvane::episode3 {

/// The ranges, the glacier and the sea of `sky` on any place, for a land that moves with all that is seen of it.
void horizon(Place& place, float heading, int seed = 1);

} // namespace tolvane::episode3

namespace tolvane::episode3 {

/// A drawbridge of planks on two copper stringers, `width` wide, from its hinge at z = 0 to its far end at z = `span`,
/// its deck between y = -0.4 and 0.4: seams across its planks, copper bands at both ends and a low copper rail along
/// each side, so that it is seen for a bridge whether it lies across a chasm or stands raised on its hinge.
Shape drawbridge(float width, float span);

} // namespace tolvane::episode3

namespace tolvane::episode3 {

/// A heap of shovelled snow, `width` across and `height` high, from its foot at y = 0: white on top and blue-grey on
/// its flanks, on a ring of trodden snow, so that it stands out from the snowfield that it lies on.
Shape snowHeap(float width, float height, int seed = 1);
/// The builders' stores along a hall's wall, `width` long, backed at z = 0 and standing out to z = -4: slate shelves on
/// copper brackets with chests, jars and coils of rope, and crates and a barrel at their foot.
Shape stores(float width, int seed = 1);
/// A pilots' boat laid up for the winter, `length` long along z: its tarred hull upturned on two trestles, with a
/// copper strip along its keel and snow on its bottom; its keel stands 0.3 of its length high.
Shape upturnedBoat(float length, int seed = 1);
/// A copper brazier on three legs, its coals glowing, as the builders kept in their halls under the snow.
Shape brazier();
/// A square slate bastion, battered at its foot and bound in copper, under a flat parapet of copper-capped merlons with
/// a brass brazier-cage at its middle, `width` a side and `height` to its parapet: the harbour builders' tower, square
/// where the inland drums are round.
Shape bastion(float width, float height);
/// Two bastions round an opening of this size, joined by a slate lintel that has one great copper wheel set in its
/// middle: a harbour gate, unlike the drum towers' gateway.
Shape bastionGate(float width, float height);
/// Two raw slabs of slate leaning to one another round an opening of this size, under a lintel slab hung with ice: the
/// oldest gates of the coast, raised before the builders knew copper but for one band across the lintel.
Shape slabGate(float width, float height, int seed = 1);
/// Two square slate piers round an opening of this size under a slate lintel, and on the lintel a bell-cote roofed in
/// copper whose brass bell the pilots rang to bring the boats in through fog: the gate of a hamlet by the sea.
Shape bellGate(float width, float height);
/// Two eight-sided copper-capped columns round an opening of this size under a stepped slate pediment with a brass
/// sun in its gable: the way into a court of the builders' later years.
Shape columnGate(float width, float height);

} // namespace tolvane::episode3
