#pragma once

#include <atomic>

namespace engine::drawn {

/// Draw calls and triangles handed to the renderer since they were last set to nought: unlike times, what the
/// machine's other work cannot change.
inline long draws = 0;
inline long triangles = 0;
/// Of those, the ones drawn into the shadow map.
inline long shadowTriangles = 0;
/// The bytes of vertices and indices that the renderer holds now; atomic, as the benchmark reads it from a thread of
/// its own.
inline std::atomic<long long> bytesHeld = 0;

} // namespace engine::drawn
