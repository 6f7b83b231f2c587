#pragma once

#include "engine/ui/Image.h"
#include "shell/EngineNames.h"

/// The menu's pictures, painted when its scene is built.
namespace tolvane::artwork {

/// A round view of hills with a portal, a different one for each number.
SpritePtr vista(int number);
/// Three sheets of paper, of which the first `found` are written on.
SpritePtr notes(int found);
SpritePtr checkBadge();

} // namespace tolvane::artwork
