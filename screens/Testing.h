#pragma once

namespace tolvane {

/// The scene "Testing": the test recorder's home.
void buildTestingScene();

} // namespace tolvane
