#pragma once

#include "levels/episode6/189/Level189.h"
#include "scenery/Scenery.h"

/// What the parts of level 189's scene share.
namespace tolvane::scene189 {

/// The observatory and the planet's three sides lie so far apart that none is seen from another.
inline constexpr Vec3 MeadowOrigin{-6000, 0, 6000}, MinesOrigin{0, 0, 6000}, IceOrigin{6000, 0, 6000};

void buildTelescope(Scene& scene, View& cross, const Spot& eyepiece);
void buildKeyMaker(View& cross, const Spot& spot);
void buildPortal(View& cross, const Spot& spot);
/// Each of these is built in the current theme.
void buildMeadow(Scene& scene);
void buildMines(Scene& scene);
void buildIce(Scene& scene);

/// The key's outline with the symbols that a pattern has on some of its tiles, and the other tiles left blank.
Shape keyDiagram(const Level189::KeyPattern& pattern, std::initializer_list<int> tiles);
/// A standing stone with two of the symbols that bring out the third note.
Shape noteTablet(std::initializer_list<int> tiles);
/// The piece that becomes this tile of the key.
void placeKeyPiece(Place& place, int tile, Level189::Items item, const Spot& spot);

/// A light that waits behind a face and comes through it as its element's value rises.
Prop& placeLamp(Place& face, std::string_view name, const Shape& light, const Spot& spot);
/// Lifts a tile as it is selected, and with it a bright edge that lay behind the face.
void makeSelectable(Prop& tile, const solids::Outline& outline);
inline constexpr float TileLift = 0.2f;
/// A dark tile with an accent edge.
Model darkTile(const solids::Outline& outline);

/// The round stone on which a teleport begins or ends.
Shape teleportPad();

} // namespace tolvane::scene189
