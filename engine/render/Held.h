#pragma once

#include <atomic>

namespace engine::held {

/// The bytes that each kind of thing holds now, so that the benchmark can tell where the memory goes while a level is
/// built and drawn. Atomic, since it reads them from a thread of its own.
inline std::atomic<long long> meshBytes = 0;    ///< Meshes' vertices and indices on the program's side.
inline std::atomic<long long> pictureBytes = 0; ///< Pictures kept by the program for the renderer.
inline std::atomic<long long> textureBytes = 0; ///< Pictures and their mipmaps in the renderer, and those drawn into.
inline std::atomic<long long> shadowBytes = 0;  ///< The shadow map.
inline std::atomic<long long> glyphBytes = 0;   ///< The texture of painted glyphs.

/// One thing's part of a count, given back as it goes.
class Share {
public:
    explicit Share(std::atomic<long long>& count) : count(&count) {}
    Share(const Share& other) : count(other.count) { set(other.bytes); }
    Share& operator=(const Share& other) {
        if (this != &other) {
            set(0);
            count = other.count;
            set(other.bytes);
        }
        return *this;
    }
    ~Share() { set(0); }

    void set(long long now) {
        *count += now - bytes;
        bytes = now;
    }

private:
    std::atomic<long long>* count;
    long long bytes = 0;
};

} // namespace engine::held
