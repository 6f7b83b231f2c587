#pragma once

namespace tolvane {

/// Defines all scenes that are no levels.
void defineScreens();

} // namespace tolvane
