#pragma once

namespace engine::drawn {

/// Draw calls and triangles handed to the renderer since they were last set to nought: unlike times, what the
/// machine's other work cannot change.
inline long draws = 0;
inline long triangles = 0;
/// The bytes of vertices and indices that the renderer holds now, and the most that it has held at once.
inline long long bytesHeld = 0;
inline long long mostBytesHeld = 0;

} // namespace engine::drawn
