#pragma once

namespace engine {

/// Keeps freed memory for the next use, where the C library would return it to the system. A software renderer takes
/// and frees megabytes in every frame, as does each scene, and fetching those anew can cost more than the work itself.
void keepFreedMemory();

} // namespace engine
