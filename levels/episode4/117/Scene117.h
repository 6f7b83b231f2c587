#pragma once

#include "scenery/Scene.h"
#include "scenery/Theme.h"
#include "scenery/props/Controls.h"

#include <algorithm>
#include <cmath>

// The parts of the tower on the lake, each laid out by a file of its own.
namespace tolvane::tower117 {

/// A handle in a groove on a face, drawn from `at` along `way` of the face's frame by a drag, with the grip under the
/// finger all the way: the logic takes half of a pointer unit for each unit of the handle's value, so the groove is as
/// long as two pointer units are seen there. The groove has a notch at either end, where the handle rests. `seen` is
/// the face whose close-up it is seen in, `on` itself or one that carries it.
inline Prop& slider(Place& on, const Place& seen, std::string_view name, const Spot& at, Vec3 way, const View& from) {
    const float travel = seen.fingerReach(0.5f, 1, seen.local(on.world(at)), way);
    const Vec2 path{way.x * travel, way.y * travel};
    on.decorate(props::groove(path, 2), at);
    return on.place(name, props::handle(path, {1.3f, 1.1f}), at.moved(0, 0, -0.05f)).from(from);
}

/// Where the boat lies moored at the pontoon, the middle of what rides across the lake; the ride's view starts from it.
inline constexpr float BoatX = -22, BoatZ = -8;

/// A still evening: the sun low behind the tower, rose on the water and the haze violet over the far islands.
Theme lakeEvening();

/// The shore, the lake and its sky.
void buildLake(Scene& scene);
/// The landing where the level starts, the path down to the pontoon, and the boat with its panel of tiles and its
/// two levers. Returns the view from the landing.
View& buildBoat(Scene& scene);
/// The crossing's view, the dock and the tower with its floors, its cabin and the portal that rides in it.
void buildTower(Scene& scene, View& boat);

} // namespace tolvane::tower117

namespace tolvane::tower117 {

/// The three memory panels: R and L facing each other across the first floor's landing at `firstFloor`, Top on the
/// second floor's at `secondFloor`. Each shows its sequence on a row of tiles behind doors, and takes it on buttons
/// that carry the tiles' marks: R's and L's in the tiles' order, Top's in the order of the logic's table of marks,
/// which is why the top panel's lit tiles are answered on other buttons than their places.
void buildMemoryPanels(Scene& scene, const Spot& firstFloor, const Spot& secondFloor);

} // namespace tolvane::tower117
