#pragma once

#include "levels/episode4/125/Level125.h"
#include "scenery/Effects.h"
#include "scenery/Scene.h"
#include "scenery/Theme.h"

// The isles under the volcano: a main plateau and five more, each on an island of its own, and the sea between them.
namespace tolvane::volcano125 {

/// A late afternoon under ash: the sun low and red through the volcano's smoke, the haze warm and brown over the sea,
/// and the rock dark with old lava.
Theme underTheAsh();

/// Where the places stand. The way runs south from the start, toward the volcano.
namespace at {
inline constexpr float Water = -3;

/// The plateaus' tops, each the middle of its flat ground. The start is the main plateau; the first plateau carries
/// temple 1 and the quarry; the second, third and fourth carry temples 2, 3 and 4; the fifth lies at the volcano's
/// foot, with the freeze ray's hut, the lava field and the portal beyond it; the note plateau is off to the west.
inline constexpr Vec3 MainPlateau{0, 0, 0}, Plateau1{0, 6, -150}, Plateau2{-170, 10, -330}, Plateau3{30, 14, -420},
    Plateau4{220, 10, -320}, Plateau5{0, 8, -600}, NotePlateau{-250, 6, -110};
/// The volcano's summit, beyond the fifth plateau.
inline constexpr Vec3 Summit{0, 200, -900};
inline constexpr float VolcanoRadius = 190;
/// Each plateau's flat top reaches this far round its middle before its cliffs fall to the sea.
inline constexpr float PlateauRadius = 60;

/// The temples of plateaus 2, 3 and 4. Each plateau's view stands by its arrival teleport `ArrivalOffset` north of its
/// middle, looking south; the temple's site lies `TempleOffset` south of the middle and faces that view, and the
/// temple takes at most `TempleWidth` across and `TempleDepth` behind its site, and rises no more than `TempleHeight`.
inline constexpr float ArrivalOffset = 36, TempleOffset = 16, TempleWidth = 48, TempleDepth = 48, TempleHeight = 40;
inline constexpr Vec3 plateau(int number) {
    return number == 2 ? Plateau2 : number == 3 ? Plateau3 : Plateau4;
}
/// Where the temple of plateau 2, 3 or 4 stands, its front to the plateau's view.
inline Spot templeSite(int number) {
    const Vec3 middle = plateau(number);
    return Spot(middle.x, middle.y, middle.z - TempleOffset).facing(south);
}

/// The freeze ray's column stands in the open beside the volcano's hut, on the fifth plateau. Its three gems take the
/// three temples' beams: laser 1 of temple 2 ends on `Gem1`, laser 2 of temple 3 on `Gem2` and laser 3 of temple 4 on
/// `Gem3`, each beam aimed from where its laser stands once it has fired (lasers 2 and 3 sink by 5 as their beams
/// start). The gems' colliders stop the beams, and nothing else stands in their way from the temples' roofs.
inline constexpr Vec3 FreezeRayColumn{Plateau5.x + 26, Plateau5.y, Plateau5.z + 6};
inline constexpr float GemHeight = 14, GemSpacing = 2.4f;
inline constexpr Vec3 Gem1{FreezeRayColumn.x - GemSpacing, FreezeRayColumn.y + GemHeight, FreezeRayColumn.z},
    Gem2{FreezeRayColumn.x, FreezeRayColumn.y + GemHeight + 1.2f, FreezeRayColumn.z},
    Gem3{FreezeRayColumn.x + GemSpacing, FreezeRayColumn.y + GemHeight, FreezeRayColumn.z};
inline constexpr Vec3 gem(int laser) {
    return laser == 1 ? Gem1 : laser == 2 ? Gem2 : Gem3;
}
} // namespace at

/// The whole place, every object that the level binds in its place.
void buildPlace(Scene& scene);

/// The sea round the islands, the islands themselves with their cliffs, the smoking volcano and the sky.
void buildLand(Scene& scene);
/// The main plateau where the level starts, with the teleport key and the first teleport. Returns the start's view.
View& buildStart(Scene& scene);
/// The first plateau, where the first teleport arrives: its view, the first note's rock and the quarry with the
/// pickaxe, the ore and the blank cubes. Returns the plateau's view.
View& buildFirstPlateau(Scene& scene);
/// Temple 1 on the first plateau: the printer, the teleport control with its three slots and teleports, the door to
/// the note teleport, and on its roof the telescope and the teleporter to the fifth plateau.
void buildTemple1(Scene& scene, View& plateau1);
/// The view of plateau 2, 3 or 4, as its teleport arrives there, with the plateau's own teleport and its pot.
View& buildPlateau(Scene& scene, int number);
/// The fifth plateau at the volcano's foot: the hut with the freeze ray and its column, the lava field, the portal and
/// its key beyond it.
void buildVolcano(Scene& scene);
/// The note plateau, off to the west, with the third note.
void buildNotePlateau(Scene& scene);

/// The telescope's picture: how much of the view it takes in, its pixels and its size in its frame.
inline constexpr float TelescopeFieldOfView = 12;
inline constexpr int PictureWidth = 480, PictureHeight = 320;
inline constexpr Vec2 PictureSize{6.6f, 4.4f};

/// A teleport's ring of dark timber bound in bronze, standing on its granite disc; its middle is `RingHeight` up.
Shape teleportRing();
inline constexpr float RingHeight = 7, RingRadius = 5.5f;
/// The shimmer of an open teleport.
ParticleSettings shimmer(Color color);
/// A face of nine places, a gold disc on each that the code marks, as the cubes and the mountains show them.
Shape codeFace(const Level125::Code& code, float size, Paint paint);

} // namespace tolvane::volcano125
