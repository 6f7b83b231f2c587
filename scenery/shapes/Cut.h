#pragma once

#include "scenery/shapes/Solids.h"

namespace tolvane {

/// What a convex outline, laid on the wall at `centre`, cuts out of a picture; moved to the origin. This makes the
/// pieces of a jigsaw.
Shape cutOut(const Shape& picture, const solids::Outline& outline, Vec2 centre);

} // namespace tolvane
