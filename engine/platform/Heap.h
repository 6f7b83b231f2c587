#pragma once

namespace engine {

/// Keeps freed memory for the next use, where the C library would return it to the system. A software renderer takes
/// and frees megabytes in every frame in small pieces, and fetching those anew can cost more than the work itself. Only
/// large blocks go back to the system as they are freed.
void keepFreedMemory();

} // namespace engine
