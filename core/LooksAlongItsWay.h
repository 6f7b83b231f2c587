#pragma once

#include "engine/scene/Component.h"
#include "shell/EngineNames.h"

namespace tolvane {

/// On a waypoint that looks where its way leads, as one on a stair looks up it: whoever walks the way back passes it
/// looking the other way, down the stair, instead of walking backwards with eyes on the sky.
class LooksAlongItsWay : public Component {};

} // namespace tolvane
