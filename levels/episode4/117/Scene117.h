#pragma once

#include "scenery/Scene.h"
#include "scenery/Theme.h"
#include "scenery/props/Controls.h"

#include <algorithm>
#include <cmath>

// The parts of the tower on the lake, each laid out by a file of its own.
namespace tolvane::tower117 {

/// A lever on a face, its grip `arm` up from its pivot: pulled over from the left to the right by a drag, with the grip
/// under the finger, as the logic takes half the finger's way across the screen for each unit of its value. `seen` is
/// the face whose close-up it is seen in, `on` itself or one that carries it.
inline Prop& lever(Place& on, const Place& seen, std::string_view name, float arm, const Spot& at, const View& from) {
    const float swing = std::min(std::abs(seen.fingerSwing(0.5f, arm, seen.local(on.world(at)))), 140.0f);
    Prop& lever = on.place(name, props::leverArm(arm) + props::leverGrip().at(0, arm), at.rolled(-swing / 2));
    lever.swings(-swing, Vec3::forward).from(from).touchShape();
    on.decorate(props::swingGroove(arm - 0.4f, -swing / 2, swing / 2), at.moved(0, 0, 0.05f));
    return lever;
}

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
