#pragma once

#include "scenery/Theme.h"
#include "scenery/shapes/Shape.h"

/// The large things of a place, from its cliffs and waters to what hangs in its sky.
namespace tolvane::landforms {

/// Both have a level top at y = 0, whose ragged rim lies between 0.9 and 1.3 radii out, and reach `height` down from
/// it. A mesa's foot is up to twice as wide as its top.
Shape mesa(float radius, float height, int seed = 1, Color top = theme().ground);
Shape floatingIsland(float radius, float height, int seed = 1, Color top = theme().ground);
/// A wall of rock columns along x, standing on y = 0. Its face is at about z = 0, and it is 0.6 of its height deep.
Shape cliff(float width, float height, int seed = 1, Color top = theme().ground);
/// These stand on y = 0.
Shape mountain(float radius, float height, int seed = 1, bool snowy = false);
Shape spire(float radius, float height, int seed = 1);
/// A rim of this radius, an eighth of it high, to lay on level ground.
Shape crater(float radius, int seed = 1);

/// Sheets at y = 0. The default reaches the horizon.
Shape water(float radius = 2600, Color color = theme().water);
Shape water(float width, float depth, Color color = theme().water);
/// Pours over a lip at the origin towards -z, and lands in foam `height` below and 4 units out.
Shape waterfall(float width, float height, Color color = theme().water);

/// Around the origin, and about twice as long as its radius.
Shape cloud(float radius, int seed = 1);
/// Billows at about y = 0, out to the horizon.
Shape cloudSea(int seed = 1);

enum class Skyline { Mountains, SnowyMountains, Hills, Mesas, Spires };
/// Two ranges all round the origin, the nearer at this distance, with their feet below y = 0. About 4,000 triangles.
Shape skyline(Skyline kind, int seed = 1, float distance = 750, float height = 190);

/// A place in the sky, 2,200 units away: `bearing` runs clockwise from z, and `elevation` up from the horizon. A
/// radius of 100 to 350 looks well there.
Vec3 inSky(float bearing, float elevation);
/// These lie around the origin, beyond the fog, and their night side fades into the sky. Don't turn them.
Shape moon(float radius, Color color = theme().ink);
Shape planet(float radius, Color sea, Color land, int seed = 1);
Shape ringedPlanet(float radius, Color color = theme().blossom);

} // namespace tolvane::landforms
