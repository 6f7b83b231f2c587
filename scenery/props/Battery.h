#pragma once

#include "scenery/Model.h"

namespace tolvane::props {

/// An upright cell, 1.6 wide and 3 high round its origin.
Model battery();

} // namespace tolvane::props
