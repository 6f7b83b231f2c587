#pragma once

namespace tolvane {

/// How often this thread has called `operator new`.
long allocationCount();

} // namespace tolvane
