#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace tolvane {

/// The process's memory at one moment, by kind, in megabytes.
struct MemoryParts {
    double resident = 0;
    /// The code and data of the program and its libraries, the renderer's compiler most of it.
    double mappedFiles = 0;
    /// What the heap has handed out and not yet had back, the renderer's allocations with the program's.
    double heapInUse = 0;
    /// The pages that it has taken, blocks of their own among them.
    double heapPages = 0;
    /// Of what is in use: the program's own (`operator new`, through which the renderer's compiler also allocates).
    double ownHeap = 0;
    /// Of the program's own: meshes' vertices and indices, and the pictures that it keeps for the renderer.
    double meshes = 0, pictures = 0;
    /// Of the renderer's: the vertices and indices that it holds, its textures, the shadow map and the glyphs.
    double buffers = 0, textures = 0, shadows = 0, glyphs = 0;

    static MemoryParts now();
    /// One line: where the megabytes go.
    std::string describe() const;
};

/// Looks at the process's resident memory every millisecond from a thread of its own, and keeps what it was made of
/// when it was highest, over all and while each level was loaded and first drawn.
class PeakWatch {
public:
    PeakWatch();
    ~PeakWatch();
    PeakWatch(const PeakWatch&) = delete;
    PeakWatch& operator=(const PeakWatch&) = delete;

    /// What is being loaded or drawn now; nought for neither.
    void at(int level, bool drawing);
    struct Moment {
        MemoryParts parts;
        int level = 0;
        bool drawing = false;
    };
    Moment highest();
    /// For each level, its highest moment while it was loaded or first drawn.
    std::map<int, Moment> byLevel();

private:
    void watch();

    std::atomic<int> level = 0;
    std::atomic<bool> drawing = false, stopping = false;
    std::mutex guard;
    Moment top;
    std::map<int, Moment> levels;
    std::thread thread;
};

} // namespace tolvane
