#pragma once

#include "tools/dev/Play.h"

#include <string>

namespace tolvane {

/// Plays the level's walkthrough and, at each puzzle that it names with its clue, draws one sheet: the puzzle's view
/// framed in white, then the views that show its clue, as the place stands then. Beside each sheet "ID-NN.txt" asks
/// its question, with the words of the notes that belong to the clue, and "ID-answers.txt" keeps the answers apart,
/// so that the sheets can be shown to someone who is to find them.
PlayResult writeClueSheets(int levelId, const std::string& folder);

} // namespace tolvane
