#pragma once

#include "levels/episode6/191/Level191.h"
#include "scenery/Reveal.h"
#include "scenery/Scenery.h"
#include "scenery/world/Weathering.h"

/// What the files of the lava harbour's scene share.
namespace tolvane::scene191 {

inline constexpr float LavaLevel = -13;
inline constexpr Color Lava = Color::hex(0xff5a2a), Ember = Color::hex(0xff7a55), Obsidian = Color::hex(0x2e2838);

inline constexpr Vec3 Start{0, 16, -214}, Crossing{0, 0, -160}, RingCentre{0, 62, 112}, CannonFoot{56, 18, -84};
/// The ring faces the cannon, and the tower the way from the crossing.
inline const Spot Ring = Spot(RingCentre).seenFrom(CannonFoot), Cannon = Spot(CannonFoot).facing(-16),
                  Tower = Spot(-62, 0, -74).facing(-37);
/// Where the side of the ship meets the quay: before the view of its panels, and at the gangway.
inline constexpr Vec3 Mooring{14, 0, 0}, Gangway{-2, 0, 0};

/// With an edge at the top. Edges count clockwise from that one.
solids::Outline hexagon(float radius);
/// An iron bowl of embers on a six-sided post.
Shape brazier(float height);

void buildLand(Scene& scene);
/// These return the view in which one arrives.
View& buildTower(Scene& scene);
View& buildCannon(Scene& scene);
void buildRing(Scene& scene);
void buildConsole(View& from, const Spot& spot);
/// Its panels are worked from the first view, and it is boarded from the second.
void buildShip(View& atMooring, View& atGangway);

/// The bays on the ship's side, and the panels in them.
inline constexpr Vec2 LinkPanelSize{8.6f, 11.6f};
inline constexpr Vec3 LinkPanelCentre{0, 12, -1.4f};
void buildLinkPanel(Prop& panel, int number);
Model berthKey();
solids::Outline berthKeyOutline();

} // namespace tolvane::scene191
