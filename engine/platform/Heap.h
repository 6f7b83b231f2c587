#pragma once

namespace engine {

/// Keeps freed memory for the next use, where the C library would return it to the system. A software renderer takes
/// and frees megabytes in every frame in small pieces, and fetching those anew can cost more than the work itself. Only
/// large blocks go back to the system as they are freed.
void keepFreedMemory();

/// Lets go of the pages of the code that only runs as the program starts, where the system allows it: every level
/// builds its tables then, and that code, linked in one place, stays mapped for the whole game. Called once the first
/// scene is loaded; anything in it that runs again is read back in from the program's file.
void releaseStartCode();

} // namespace engine
