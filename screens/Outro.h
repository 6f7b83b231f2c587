#pragma once

namespace tolvane {

/// The farewell after the episode's ending.
void buildOutroScene();

} // namespace tolvane
