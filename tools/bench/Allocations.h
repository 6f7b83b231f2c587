#pragma once

namespace tolvane {

/// How often this thread has called `operator new`.
long allocationCount();

/// The bytes that the program holds from `operator new`, on every thread: its own heap, not the renderer's. Unlike the
/// pages that the process holds, they do not depend on what the allocator keeps.
long long heldBytes();
/// The most that it has held at once since this was last set to what it holds now.
long long mostHeldBytes();
void resetMostHeldBytes();

} // namespace tolvane
