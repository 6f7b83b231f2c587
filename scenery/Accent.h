#pragma once

#include "scenery/Prop.h"

#include <functional>

// What can be touched has the accent colour. A bound prop keeps it only while its element can be used: what waits to
// become usable, or can never again be, shows its accent toned down to a plain grey.
namespace tolvane {

/// Gives the prop's accent to its element's usability, as every bound prop that has an accent does.
void accentFollowsUse(Prop& prop);

/// Its accent also goes once `spent` says that touching it can change nothing any more, although it still answers.
/// `spent` reads the level's state, as the scene's reveals do.
void accentSpentWhen(Prop& prop, std::function<bool()> spent);

} // namespace tolvane
