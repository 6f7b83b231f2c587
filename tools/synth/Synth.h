#pragma once

#include <string>

namespace tolvane {

/// Writes every effect and every track of the sound table under the data folder. The result is the same each time.
bool synthesiseSounds(const std::string& dataFolder);

} // namespace tolvane
