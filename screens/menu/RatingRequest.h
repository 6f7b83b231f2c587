#pragma once

#include "screens/Style.h"

namespace tolvane {

/// The dialog "RateNowScreen", switched off, with its "RateButton" and "SkipButton".
SceneObject& addRatingRequest(SceneObject& canvas, style::Action rate, style::Action skip);

} // namespace tolvane
