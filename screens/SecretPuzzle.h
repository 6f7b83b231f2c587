#pragma once

namespace tolvane {

/// The toggles that guard level 20.
void buildSecretPuzzleScene();

} // namespace tolvane
