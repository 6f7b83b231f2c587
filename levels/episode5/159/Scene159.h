#pragma once

#include "levels/episode5/159/Level159.h"
#include "scenery/Scene.h"
#include "scenery/Scenery.h"
#include "scenery/Theme.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode5.h"

#include <functional>

// The parts of the crossing, each laid out by a file of its own. The areas that the teleport joins lie far apart on
// the lagoon, each on its own isle.
namespace tolvane::scene159 {

using namespace solids;
using namespace episode5;

inline constexpr float Water = -3;
/// Where the view stands behind the stone door.
inline constexpr float PathZ = -4;
/// Where the teleport's far areas lie: the portal's isle to the east, the cliffs to the west, the houses on stilts far
/// to the south and the ferry landing far to the north.
inline constexpr Vec3 PortalIsle{-240, 0, -60}, CliffFoot{240, 0, -60}, HouseIsle{0, 0, -270}, Landing{-210, 0, 260};
inline constexpr Vec3 Sandbar{170, 0, 190};

const Theme& theme159();

/// A light of the boards: a dark lens in a brass collar.
Shape lens(float radius);
/// Member `index` of one of the level's lists stands past `from`: the lists are made anew at each start, so they are
/// read then.
std::function<bool()> litAt(const ElementList& list, int index, float from = 0.5f);
void glowsWhen(Place& on, std::string_view name, float radius, const Spot& at, std::function<bool()> lit,
               Color color = Color::hex(0xfff0b0));
/// A pale sandstone slab on a footing of red rock, its face towards the viewer of `at`; bound when it is named.
void slab(Scene& scene, std::string_view name, Vec3 size, const Spot& at);
/// A crystal of this colour, standing on its point's foot.
Prop& crystalOn(Place& on, std::string_view name, Color color, const Spot& at);
/// A round pad that a finger takes, sea-green in a brass ring.
Prop& padMark(Place& on, std::string_view name, const Spot& at, float radius);

/// The pavilion of the laser: the control panel, the crystals' holder, the ball and the cone with its shields; and the
/// teleport's deck with its pads.
void buildMachines(Scene& scene, View& path);
void buildPortalIsland(Scene& scene);
void buildFerries(Scene& scene);
void buildCliffs(Scene& scene);
void buildHouses(Scene& scene);

} // namespace tolvane::scene159
