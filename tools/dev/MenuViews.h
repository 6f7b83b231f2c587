#pragma once

#include <string>

namespace tolvane {

/// Writes a picture of each screen of the menu as a returning player meets it: the intro, every page of the level
/// selector, the notes and the outro. The data folder that is set must be empty.
void writeMenuViews(const std::string& folder);

} // namespace tolvane
