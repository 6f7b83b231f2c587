#pragma once

namespace engine {

/// Keeps freed memory for the next use, where the C library would return it to the system. A software renderer takes
/// and frees megabytes in every frame in small pieces, and fetching those anew can cost more than the work itself. Only
/// large blocks go back to the system as they are freed.
void keepFreedMemory();

/// Lets go of the pages of code that a new level may not run, where the system allows it: the program's own, which
/// keeps every level's code that was played since it started and the code that built the levels' tables as it did,
/// and the library of the renderer's compiler, which runs only while programs are made. Called as each scene is
/// loaded, before it is built; whatever runs again is read back in from its file, which the system still holds. Not
/// while a debugger follows the program, whose breakpoints lie in those pages.
void releaseIdleCode();

} // namespace engine
