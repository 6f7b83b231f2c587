#pragma once

#include "scenery/Scene.h"
#include "scenery/Theme.h"

// The parts of the bridge between the isles, each laid out by a file of its own.
namespace tolvane::bridge112 {

/// A grey, windy noon after rain: the sun a pale disc in high cloud, the lake pewter and the far isles blue.
Theme windyNoon();

/// Where the way stands, from the landing at the north to the portal's isle at the south.
struct Layout {
    /// The strait lies deep below the shore; the bridge's base and side spans stand above it at the deck's height, and
    /// the middle span starts a little lower and rises level with the shore.
    static constexpr float Water = -11, Deck = -8, CentreLow = -9;
    /// The landing on the shore, and the bridge's near end below it.
    static constexpr float StartZ = 64, LandingZ = 52, ShoreZ = 30;
    /// The receivers on the pillars in the strait: the near pair, which the lasers of the landing reach, and the far
    /// pair, which those at the side spans' ends reach; the height of their middles, and how far the lever moves the
    /// frame of the second of each pair.
    static constexpr float ReceiverNearX = 19.5f, ReceiverNearZ = -10, ReceiverFarX = 12, ReceiverFarZ = -40;
    static constexpr float ReceiverHeight = 14, FrameTravel = 5;
    /// The side spans' middles, and where the spans end at the south; the base lies across their north ends.
    static constexpr float SpanX = 24, SpanNorthZ = 20, SpanSouthZ = -96;
    /// The middle span starts past the base's south edge, so that it rises clear of it.
    static constexpr float CentreNorthZ = SpanNorthZ - 2.5f;
};

/// The shore, the lake and its sky.
void buildLake(Scene& scene);
/// The landing where the level starts: the way in from the pontoon, the two lasers that the key wakes on their
/// platforms to either side, and the key's stand between them. Returns the view from the landing.
View& buildLanding(Scene& scene);
/// The four pillars in the strait with their receivers.
void buildPillars(Scene& scene);
/// The stairs down from the landing to the bridge's base, the base and the three spans on their piers, the lasers at
/// the side spans' far ends, and the key base that rises out of the middle span through its two hatches. Returns the
/// view from the base.
View& buildSpans(Scene& scene);
/// The lever's pedestal at the shore's edge, the path round to it from the landing, and the way from it over the lever
/// onto the risen middle span. Returns the view on the span.
View& buildLever(Scene& scene, View& start);
/// The left span's three gates with their panels of squares, and the walk marks from the base to the first and from
/// each to the next; the span's end must have its view by then.
void buildSquareGates(Scene& scene, View& base);
/// The same for the right span's three gates with their panels of hexagons.
void buildHexagonGates(Scene& scene, View& base);
/// The lasers, in the order of their glasses on the pillars: the near left's, the near right's, the far left's and the
/// far right's.
enum class Laser { NearLeft, NearRight, FarLeft, FarRight };
/// The sign that a laser carries on its back and its brow, and that its own glass carries on its pane, so that each
/// laser shows which glass it must find: gold on both faces of a bronze plate two across.
Shape laserSign(Laser laser);
/// A gate's leaf rises this far, clear over the heads of those who walk under it.
inline constexpr float GateRise = 15;
/// The dial safe on the middle span, which it rides, and the walk mark to it from the view of the key's well.
void buildSafe(Scene& scene, Prop& centre, View& nearKey);

} // namespace tolvane::bridge112
