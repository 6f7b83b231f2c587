#pragma once

#include "shell/recorder/TestRecorder.h"

#include <optional>

namespace tolvane {

// A step is one line: the x and y of each of its points, its delay and its control, with commas between.

std::string formatStep(const RecordedStep& step);
/// None when any line is no step.
std::optional<std::vector<RecordedStep>> parseSteps(std::string_view text);

} // namespace tolvane
