#pragma once

#include "engine/math/Functions.h"
#include "levels/episode2/30/Level30.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode2.h"

// The parts of the stone circles' scene: the clearing with its rings, the two temples, and the way to the portal.
namespace tolvane::place15 {

using L = Level30;

/// The hub stands at the origin; the first view stands behind it, and stop 2 of the rings looks straight ahead.
inline constexpr float StartR = 46;
/// The knoll beside the way in, from which the clearing is first seen: how far to the right, and how high.
inline constexpr float KnollX = 10, KnollTop = 8;
/// The rings' inner and outer radii, the first ring innermost.
inline constexpr float Ring1In = 4.2f, Ring1Out = 8.2f, Ring2In = 8.8f, Ring2Out = 13.4f, Ring3In = 14,
                       Ring3Out = 18.6f;
/// Where the columns stand on their rings, and how high: the first ring's step never moves.
inline constexpr float Column1R = 6.2f, Column2R = 11.1f, Column3R = 16.3f;
inline constexpr float Step1 = 3.2f, Column2Low = 2.6f, Column2Rise = 4, Column3Low = 2.6f, Column3Rise = 7.2f;
/// The temples and the terrace round the clearing, and the door of the key.
inline constexpr float TempleR = 38, PlinthHeight = Step1 + Column2Low + Column2Rise, TerraceR = 27,
                       TerraceHeight = Column3Low + Column3Rise, KeyDoorR = 28;
inline constexpr Color Beam = Color::hex(0x7dffc8);

/// The bearing of a ring's stop, clockwise from straight ahead as seen from above: stop 2 lies ahead, stop 6 behind.
inline float bearing(int stop) {
    return 45.0f * float(stop) - 90;
}
/// A place `r` out from the hub on a bearing, facing out from it: its x runs clockwise round the hub.
inline Spot radial(float r, float degrees, float y = 0) {
    const float a = degrees * float(M_PI) / 180;
    return onWay(r * maths::sin(a), y, -r * maths::cos(a)).yawed(degrees);
}
inline Vec3 out(float r, float degrees, float y = 0) {
    return radial(r, degrees, y).position;
}

/// A station of a beam gate: its riser, the button before it, and the beam across the button that must be off for
/// the button to raise the riser. `number` tells the station by its pips. Returns the close-up's frame.
struct StationNames {
    std::string_view riserHolder, riser, buttonHolder, button, beam;
};
Prop& station(Scene& scene, const StationNames& names, const Spot& at, int number, const View& touchedFrom);

/// A carving of the columns lined up as steps towards the place that bears it, `steps` of them.
Shape stairFigure(int steps);

void buildLeftTemple(Scene& scene, View& centre);
void buildRightTemple(Scene& scene, View& centre);
void buildKeyDoor(Scene& scene, View& centre);
void buildTerrace(Scene& scene, View& centre);
void buildPots(Scene& scene, View& start, View& centre);

} // namespace tolvane::place15
