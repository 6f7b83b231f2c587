#pragma once

namespace tolvane {

/// What shows between the menu and a level.
void buildAdsScene();

} // namespace tolvane
