#pragma once

#include "levels/episode6/187/Level187.h"
#include "scenery/Scenery.h"
#include "scenery/world/Weathering.h"

/// A temple in a misty bamboo valley, and the terrace on the crag behind it.
namespace tolvane::mistTemple {

using namespace solids;

inline constexpr Color Slate = Color::hex(0x4b525c);
inline constexpr Vec3 TempleDoor{0, 0, 90};
/// The middle of the terrace's edge, where the elevator arrives.
inline constexpr Vec3 Terrace{0, 80, 187};

/// White plaster in a red frame, with a band of lattice under its top beam. It is 1.2 thick and alike on both sides.
Shape screenWall(float width, float height);
/// Slate over a red fascia.
Shape roof(float width, float depth, float height);
Shape stoneLantern();
Shape bambooClump(int seed);
/// A soft upright patch of mist round the origin.
Shape wisp(float width, float height, float density);
/// A light, drawn flat, that lies sunk in what the element is mounted on and comes out as the element's value rises.
/// It is an object of its own, since these elements' highlights darken them.
void addLight(Prop& element, const Shape& light);

void buildJigsawStands(View& cross);
/// Returns the view of the door.
View& buildJigsawDoor(Scene& scene);
void buildElevator(Scene& scene);
void buildTerrace(Scene& scene);
/// These are laid out before the view.
void buildRecorders(View& view);
void buildWheels(View& view);
void buildPortalCourt(View& view);

/// What the wheel shows at this value.
Shape wheelGlyph(int wheel, int value, Paint paint);

} // namespace tolvane::mistTemple
