#pragma once

#include "engine/render/ParticleSystem.h"
#include "scenery/Theme.h"

namespace tolvane {

/// Defines the effects that the game makes by name: a broken pot's smoke, laser hits and the portal's sparkle.
void defineEffectTemplates();

} // namespace tolvane

/// Settings for a `ParticleSystem`, in world units.
namespace tolvane::effects {

/// A soft column, about `size` wide and four times as high.
ParticleSettings steam(float size = 5, Color color = Color::white);
ParticleSettings sparks(Color color = Energy);
/// Specks of light that drift within this distance of the object: pollen, fireflies, embers.
ParticleSettings motes(Vec3 reach = {60, 12, 60}, Color color = Color::hex(0xfff4d0));
/// The mist at the foot of a waterfall of this width.
ParticleSettings spray(float width = 10);
/// Snow, petals or leaves that sink 40 units from a sheet of this radius.
ParticleSettings flakes(float radius = 80, Color color = Color::white);
/// What a door shakes from its lintel as it opens, along `width`, for `seconds`: grains of this size that shrink as
/// they fall and fade into `fadesInto`.
ParticleSettings lintelDust(float width, float seconds, float rate, float size, Color color, Color fadesInto);

} // namespace tolvane::effects
